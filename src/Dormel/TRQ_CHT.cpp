// TRQ_CHT: the loading list, definition, modification, selection,
// validation, the accessors, the loadable zones, the attached loads, the
// French-rule loads and the preparation of a computation (lane axes, truck
// lines).
#include "Dormel/TRQ_CHT.hpp"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <limits>
#include <list>
#include <numeric>
#include <utility>

#include "Dormel/ORDRE.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/UTI_LI.hpp"

namespace TRQ_CHT {

namespace ERR = TRQ_ERR_ERREURS;

namespace {

// The run's loadings, else the thread's own. The band pseudo-truck: one
// wheel of nothing, one vehicle per file, symmetric.
TRQ_T_ETAT_CHARGEMENTS GLB_ETAT;
thread_local TRQ_T_ETAT_CHARGEMENTS* GLB_LIE = nullptr;

// Empties a loading to its values at definition: everything it owns is
// released, the kept components stay, and it keeps its number.
void LOC_VIDER_CHARGEMENT(TRQ_T_CHARGEMENT& L, int NUMERO) {
  TRQ_T_CHARGEMENT garde;
  garde.TYPE_REGLE = L.TYPE_REGLE;
  garde.NB_VOIES_CHARGEES = L.NB_VOIES_CHARGEES;
  garde.MODE_CAMION = L.MODE_CAMION;
  garde.NB_PTS_LI_CAM = L.NB_PTS_LI_CAM;
  garde.TYPE_SI_CALCUL = L.TYPE_SI_CALCUL;
  garde.LONG_DIFFUSION = L.LONG_DIFFUSION;
  garde.X_DEB_LI_CAM = L.X_DEB_LI_CAM;
  garde.BANDE = std::move(L.BANDE);
  garde.NUMERO = NUMERO;
  garde.VS.DEMI_LONGUEUR_EXCLUE = TRQ_STD_STANDARD::TRQ_STD_DEMI_LONGUEUR_EXCLUE();
  L = std::move(garde);
}

// Capacity of a table that grows by blocks: BLOC·(n div BLOC) + BLOC.
std::size_t CHT_CAPACITE(int n, int BLOC) { return static_cast<std::size_t>(BLOC * (std::max(n, 0) / BLOC) + BLOC); }

bool CHT_EST_DANS(int code, int debut, int fin, int pas) {
  return code >= debut && code <= fin && (code - debut) % pas == 0;
}

}  // namespace

// ---- codes ----------------------------------------------------------------------------------------

bool CHT_EST_MODELE_EC1(int CODE) { return CHT_EST_DANS(CODE, 6010, 6100, 10); }
bool CHT_EST_CODE_EC1(int CODE) { return CHT_EST_MODELE_EC1(CODE) || CHT_EST_DANS(CODE, 5220, 5250, 10); }
bool CHT_EST_MODELE_EC1_CALCULE(int CODE) {
  return CODE == 6010 || CODE == 6020 || CODE == 6030 || CODE == 6070 || CODE == 6080 ||
         CODE == 6040 || CHT_EST_DANS(CODE, 5220, 5250, 10);
}

// ---- the list -------------------------------------------------------------------------------------

TRQ_T_ETAT_CHARGEMENTS* CHT_LIER(TRQ_T_ETAT_CHARGEMENTS* E) { return std::exchange(GLB_LIE, E); }
TRQ_T_ETAT_CHARGEMENTS& CHT_ETAT() { return GLB_LIE ? *GLB_LIE : GLB_ETAT; }

void CHT_INITIALISER() {
  TRQ_T_ETAT_CHARGEMENTS& e = CHT_ETAT();
  e.CHARGEMENTS.clear();
  e.COURANT = nullptr;
  TRQ_CHA::TRQ_T_CAMION& p = e.PSEUDO_CAMION;
  p = TRQ_CHA::TRQ_T_CAMION{};
  p.ID_CAMION = 0;
  p.NB_ROUES = 1;
  p.NB_VEHICULES_FILE = 1;
  p.NB_FILES_MAX = 1;
  p.SYMETRIQUE = true;
  p.P_ROUE.DIMENSIONNER(1);
  p.P_EXT_ROUE.DIMENSIONNER(1);
}

TRQ_T_CHARGEMENT* LOC_DONNER_CHARGEMENT(int NUMERO) {
  for (TRQ_T_CHARGEMENT& L : CHT_ETAT().CHARGEMENTS)
    if (L.NUMERO == NUMERO) return &L;
  return nullptr;
}

TRQ_T_CHARGEMENT* CHT_DONNER_CHARGEMENT() { return CHT_ETAT().COURANT; }

void TRQ_CHT_DEFINIR_CHARGEMENT(int NUMERO, int CODE, const TRQ_CHT_DEFINITION& OPT) {
  const int tablier = OPT.NUM_TABLIER.value_or(1);
  TRQ_T_CHARGEMENT* L = LOC_DONNER_CHARGEMENT(NUMERO);
  if (L == nullptr && !TRQ_MEM::MEM_OBTENIR([&] { L = &CHT_ETAT().CHARGEMENTS.emplace_back(); })) return;
  LOC_VIDER_CHARGEMENT(*L, NUMERO);
  CHT_ETAT().COURANT = L;
  L->CODE_CHARGE = CODE;
  L->NUM_TABLIER = tablier;
  if (OPT.NB_VOIES_CHARGEES) L->NB_VOIES_CHARGEES = *OPT.NB_VOIES_CHARGEES;
  if (OPT.TYPE_COMBINAISON) L->TYPE_COMBINAISON = *OPT.TYPE_COMBINAISON;
  // The counts and widths first, so that they follow their zones in the sort.
  LOC_NB_VOIE_ZC(*L, OPT.OPT_NB_MAX_VOIE_ZC, OPT.OPT_LARGEUR_VOIE_ZC);
  LOC_Y_LIM_ZC(*L, OPT.OPT_Y_ZC);
  if (OPT.V0_F61) {
    L->V0_F61 = *OPT.V0_F61;
    L->OPT_V0_F61 = true;
  }
  LOC_DEFINIR_CHARGE_F61(OPT.ID_CAMION_UTIL, OPT.COEF_DEGRESSIFS, OPT.DENSITE);
}

namespace {

// Argument 10: the special vehicle changes. The first truck of the lane
// models that was the old vehicle becomes the new one. The reference to the
// old vehicle is dropped as well, so that the next validation activates the
// new one (a reference left set would keep the old vehicle in use).
void LOC_CHANGER_VS(TRQ_T_CHARGEMENT& L, int ID, bool STANDARD) {
  bool fait = false;
  for (int i = 0; i < std::min(L.NB_MV, static_cast<int>(L.P_TABLE_MV.size())) && !fait; ++i) {
    TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(i)];
    for (int k = 0; k < std::min(M.NB_CAM_MV, static_cast<int>(M.P_CAM_MV.size())) && !fait; ++k) {
      TRQ_T_CAM_MV& c = M.P_CAM_MV[static_cast<std::size_t>(k)];
      if (c.ID_CAMION == L.VS.ID_VS && c.EST_TYPE_STANDARD == STANDARD) {
        c.ID_CAMION = ID;
        fait = true;
      }
    }
  }
  L.VS.ID_VS = ID;
  L.VS.EST_STANDARD_VS = STANDARD;
  L.VS.P_VS = nullptr;
  L.VALIDE = false;
  L.ETAT = ETAT_NON_CALCULE;
}

template <class T>
void CHT_SI(const std::optional<T>& v, T& champ) {
  if (v) champ = *v;
}

}  // namespace

void TRQ_CHT_MODIFIER_CHARGEMENT(const TRQ_CHT_MODIFICATION& M) {
  if (M.NUMERO) {
    CHT_ETAT().COURANT = LOC_DONNER_CHARGEMENT(*M.NUMERO);
  }
  if (CHT_ETAT().COURANT == nullptr) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_CHARGEMENT_NUMERO);
    return;
  }
  TRQ_T_CHARGEMENT& L = *CHT_ETAT().COURANT;
  CHT_SI(M.CODE_CHARGE, L.CODE_CHARGE);
  if (M.NUM_TABLIER) {
    L.NUM_TABLIER = *M.NUM_TABLIER;
    L.ETAT = ETAT_NON_CALCULE;
    L.VALIDE = false;
  }
  LOC_NB_VOIE_ZC(L, M.OPT_NB_MAX_VOIE_ZC, M.OPT_LARGEUR_VOIE_ZC);
  LOC_Y_LIM_ZC(L, M.OPT_Y_ZC);
  CHT_SI(M.LONG_DIFFUSION, L.LONG_DIFFUSION);
  CHT_SI(M.TYPE_COMBINAISON, L.TYPE_COMBINAISON);
  CHT_SI(M.CLASSE_PONT, L.CLASSE_PONT);
  CHT_SI(M.EST_STANDARD_F61, L.EST_STANDARD_F61);
  if (CHT_EST_MODELE_EC1(L.CODE_CHARGE)) {
    CHT_SI(M.CLASSE_TRAFIC, L.CLASSE_TRAFIC);
    if (L.CODE_CHARGE == TRQ_STD_STANDARD::CHG_LM3) {
      CHT_SI(M.COEF_VS, L.VS.COEF_VS);
      if (M.DEPORT_VS) {
        L.VS.DEPORT_VS = *M.DEPORT_VS;
        L.VS.OPT_DEPORT_VS = true;
      }
      CHT_SI(M.DEMI_LONGUEUR_EXCLUE, L.VS.DEMI_LONGUEUR_EXCLUE);
      if (M.ID_VS) LOC_CHANGER_VS(L, *M.ID_VS, M.EST_STANDARD_VS.value_or(true));
      CHT_SI(M.MODE_POSITION_VS, L.VS.MODE_POSITION_VS);
      CHT_SI(M.OPTION_VS, L.VS.OPTION_VS);
      CHT_SI(M.NUM_VOIE_VS_1, L.VS.NUM_VOIE_VS[0]);
      CHT_SI(M.NUM_VOIE_VS_2, L.VS.NUM_VOIE_VS[1]);
      CHT_SI(M.EST_STANDARD_VS, L.VS.EST_STANDARD_VS);
    }
    CHT_SI(M.COEF_TS, L.TS.COEF_TS);
    CHT_SI(M.MODE_POSITION_TS, L.TS.MODE_POSITION_TS);
    CHT_SI(M.COEF_UDL, L.UDL.COEF_UDL);
    CHT_SI(M.COEF_AR, L.AR.COEF_AR);
  }
  CHT_SI(M.OPTION_F61, L.OPTION_F61);
  if (M.V0_F61) {
    L.V0_F61 = *M.V0_F61;
    L.OPT_V0_F61 = true;
  }
  LOC_DEFINIR_CHARGE_F61(M.OPTION_F61, M.COEF_DEGRESSIFS, M.DENSITE);
  if (M.OPT_EC1_VS_Y_LIM) {
    if (M.OPT_EC1_VS_Y_LIM->size() != 2) {
      ERR::ERR_STOCKER_ERREUR(ERR::ERR_DIM_Y_LIM_VS);
      return;
    }
    L.VS.Y_LIM_VS = {(*M.OPT_EC1_VS_Y_LIM)[0], (*M.OPT_EC1_VS_Y_LIM)[1]};
    L.VS.OPT_Y_LIM_VS = true;
  }
  CHT_SI(M.MODE_CAMION, L.MODE_CAMION);
}

void TRQ_CHT_SELECTIONNER_CHARGEMENT(int NUMERO) {
  CHT_ETAT().COURANT = LOC_DONNER_CHARGEMENT(NUMERO);
  if (CHT_ETAT().COURANT == nullptr) ERR::ERR_STOCKER_ERREUR(ERR::ERR_CHARGEMENT_NUMERO);
}

void TRQ_CHT_SUPPRIMER_CHARGEMENT(int NUMERO) {
  auto it = std::find_if(CHT_ETAT().CHARGEMENTS.begin(), CHT_ETAT().CHARGEMENTS.end(),
                         [&](const TRQ_T_CHARGEMENT& L) { return L.NUMERO == NUMERO; });
  if (it == CHT_ETAT().CHARGEMENTS.end()) return;
  if (CHT_ETAT().COURANT == &*it) CHT_ETAT().COURANT = nullptr;
  CHT_ETAT().CHARGEMENTS.erase(it);
}

// ---- validation -------------------------------------------------------------------------------

namespace {

// The quick path of an already validated Eurocode loading: the truck records
// are shared by loadings, so their rows in this loading and their exclusion
// are written again before every computation. A vehicle keeps the
// distributed load off its surroundings only where the loading has one:
// without it (LMF3, LMF3B) the gap it would clear does not lengthen the
// vehicle, and the vehicles of a file stand their own length apart.
void LOC_RAFRAICHIR_EC1(TRQ_T_CHARGEMENT& L) {
  for (int r = 1; r <= L.NB_CAM_CHT; ++r)
    if (TRQ_CHA::TRQ_T_CAMION* c = L.P_CAM_CHT[static_cast<std::size_t>(r - 1)].PTR_CAMION) {
      c->INDICE_CHARGEMENT = r;
      c->EXCLUSION_ACTIVE = c->EXCLUSION_UDL && L.UDL.CODE_UDL != 0;
    }
  if (L.VS.ID_VS == 0 || L.VS.P_VS == nullptr) return;
  L.VS.P_VS->EXCLUSION_ACTIVE = L.TYPE_COMBINAISON != 4;
  if (L.VS.P_VS->EXCLUSION_ACTIVE) TRQ_CHA::CHA_CALCULER_XI_ROUES_EXCLUSION(*L.VS.P_VS, L.VS.DEMI_LONGUEUR_EXCLUE);
}

}  // namespace

void TRQ_CHT_VALIDER_CHARGEMENT(int NUM_SI) {
  if (CHT_ETAT().COURANT == nullptr) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_VERIFICATION_CHARGEMENT);
    return;
  }
  TRQ_T_CHARGEMENT& L = *CHT_ETAT().COURANT;
  if (L.NB_ZC == 0) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_ZC_NON_DEFINIES);
    L.VALIDE = false;
    L.ETAT = ETAT_NON_CALCULE;
    return;
  }
  bool tablier_valide = false;
  TRQ_TAB::TAB_VALIDER_TABLIER(L.NUM_TABLIER, NUM_SI, tablier_valide);
  if (L.VALIDE && tablier_valide) {
    if (L.TYPE_REGLE == REGLE_EC1) LOC_RAFRAICHIR_EC1(L);
    return;
  }
  L.VALIDE = false;
  L.NB_MV = L.NB_VOIES_CHARGEES;
  if (L.CODE_CHARGE == 0) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_CHARGEMENT_TYPE);
  } else if (CHT_EST_CODE_EC1(L.CODE_CHARGE)) {
    L.TYPE_REGLE = REGLE_EC1;
    // Models the engine does not compute are refused with their code rather
    // than computed as nothing: the fatigue models without a load (LMF1,
    // LMF2, LMF4, LMF5).
    if (!CHT_EST_MODELE_EC1_CALCULE(L.CODE_CHARGE)) {
      ERR::ERR_STOCKER_ERREUR(ERR::ERR_MODELE_NON_CALCULE);
      L.VALIDE = false;
      return;
    }
    LOC_VALIDER_CHARGEMENT_EC1(L);
    if (ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() > 0) {
      L.VALIDE = false;
      return;
    }
    L.VALIDE = true;
    LOC_GENERER_MV_CHARGEMENT_EC1(L);
    LOC_INITIALISER_CHARGEMENT_EC1(L);
  } else {
    L.TYPE_REGLE = REGLE_F61;
    // A French-rule loading computes one truck or one distributed load: a
    // code that attached neither (no class, or a user truck without id) is
    // refused here rather than computed as nothing.
    if (L.NB_CAM_CHT == 0 && L.NB_REP_CHT != 1) {
      ERR::ERR_STOCKER_ERREUR(ERR::ERR_MODELE_NON_CALCULE);
    } else {
      LOC_VALIDER_CHARGEMENT_F61(L);
      LOC_GENERER_MV_CHARGEMENT_F61(L);
    }
  }
  LOC_VERIFIER_LARGEURS(L);
  LOC_INIT_IMPACT_X(L);
  L.VALIDE = ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() == 0;
}

// ---- accessors ----------------------------------------------------------------------------------

void TRQ_CHT_DONNER_ELEMENTS_CHARGEMENT(TRQ_CHT_ELEMENTS& E, std::optional<int> NUMERO) {
  const TRQ_T_CHARGEMENT* L = NUMERO ? LOC_DONNER_CHARGEMENT(*NUMERO) : CHT_ETAT().COURANT;
  if (L == nullptr) {
    E.EXISTE = false;
    E.CODE_CHARGE = 0;
    E.NUM_TABLIER = 0;
    return;
  }
  E.EXISTE = true;
  E.CODE_CHARGE = L->CODE_CHARGE;
  E.NUM_TABLIER = L->NUM_TABLIER;
  E.NB_MV = L->NB_MV;
  E.LONG_DIFFUSION = L->LONG_DIFFUSION;
  if (CHT_EST_MODELE_EC1(L->CODE_CHARGE)) {
    E.CLASSE_TRAFIC = L->CLASSE_TRAFIC;
    E.COEF_VS = L->VS.COEF_VS;
    E.DEPORT_VS = L->VS.DEPORT_VS;
    E.DEMI_LONGUEUR_EXCLUE = L->VS.DEMI_LONGUEUR_EXCLUE;
    E.ID_VS = L->VS.ID_VS;
    E.MODE_POSITION_VS = L->VS.MODE_POSITION_VS;
    E.OPTION_VS = L->VS.OPTION_VS;
    E.NUM_VOIE_VS_1 = L->VS.NUM_VOIE_VS[0];
    E.NUM_VOIE_VS_2 = L->VS.NUM_VOIE_VS[1];
    E.EST_STANDARD_VS = L->VS.EST_STANDARD_VS;
    E.OPT_Y_LIM_VS = L->VS.OPT_Y_LIM_VS;
    E.COEF_TS = L->TS.COEF_TS;
    E.MODE_POSITION_TS = L->TS.MODE_POSITION_TS;
    E.COEF_UDL = L->UDL.COEF_UDL;
    E.COEF_AR = L->AR.COEF_AR;
  } else {
    E.CLASSE_PONT = L->CLASSE_PONT;
  }
  E.NB_ZC = L->NB_ZC;
  E.OPT_YZC.DIMENSIONNER(2, L->NB_ZC);
  for (int i = 1; i <= L->NB_ZC; ++i) {
    E.OPT_YZC(1, i) = L->P_ZC[static_cast<std::size_t>(i - 1)].Y_MIN;
    E.OPT_YZC(2, i) = L->P_ZC[static_cast<std::size_t>(i - 1)].Y_MAX;
  }
}

void CHT_DONNER_ELEMENTS_CHARGEMENT(TRQ_CHT_BLOCS& B) {
  B = TRQ_CHT_BLOCS{};
  if (CHT_ETAT().COURANT == nullptr) return;
  TRQ_T_CHARGEMENT& L = *CHT_ETAT().COURANT;
  if (CHT_EST_CODE_EC1(L.CODE_CHARGE)) {
    B.UDL = &L.UDL;
    B.VS = &L.VS;
    B.TS = &L.TS;
    B.AR = &L.AR;
  } else {
    B.PTR_REPARTIE_F61 = L.PTR_REPARTIE_F61;
  }
  B.NB_CAMIONS_FILE = L.NB_CAMIONS_FILE;
}

void TRQ_CHT_DONNER_NB_MV_EFFET(int& NB_MV_MAX, int& NB_MV_MIN) {
  NB_MV_MAX = CHT_ETAT().COURANT ? CHT_ETAT().COURANT->NB_MV_MAX : 0;
  NB_MV_MIN = CHT_ETAT().COURANT ? CHT_ETAT().COURANT->NB_MV_MIN : 0;
}

TRQ_T_EFFET_MV* CHT_DONNER_EFFETS_MV(bool MAXI, int I) {
  if (CHT_ETAT().COURANT == nullptr) return nullptr;
  TRQ_T_CHARGEMENT& L = *CHT_ETAT().COURANT;
  const int nb = MAXI ? L.NB_MV_MAX : L.NB_MV_MIN;
  if (I < 1 || I > nb || I > static_cast<int>(L.P_TABLE_MV.size())) return nullptr;
  TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(I - 1)];
  return MAXI ? &M.EFFET_MAX_MV : &M.EFFET_MIN_MV;
}

void CHT_ASSOCIER_TABLIER_SI(TRQ_T_CHARGEMENT& L, TRQ_TAB::TRQ_T_TABLIER* TABLIER, TRQ_INF_SI::TRQ_T_SI* SI) {
  L.P_TABLIER = TABLIER;
  L.P_SI = SI;
}

void CHT_DONNER_TABLIER_SI(const TRQ_T_CHARGEMENT& L, TRQ_TAB::TRQ_T_TABLIER*& TABLIER, TRQ_INF_SI::TRQ_T_SI*& SI) {
  TABLIER = L.P_TABLIER;
  SI = L.P_SI;
}

void CHT_LIRE_EFFETS(double& EFFET_MAX, double& EFFET_MIN) {
  EFFET_MAX = EFFET_MIN = 0.0;
  if (CHT_ETAT().COURANT == nullptr) return;
  EFFET_MAX = CHT_ETAT().COURANT->EFFET_MAX[0] + CHT_ETAT().COURANT->EFFET_MAX[1] + CHT_ETAT().COURANT->EFFET_MAX[2];
  EFFET_MIN = CHT_ETAT().COURANT->EFFET_MIN[0] + CHT_ETAT().COURANT->EFFET_MIN[1] + CHT_ETAT().COURANT->EFFET_MIN[2];
}

// ---- loadable zones ----------------------------------------------------------------------------

namespace {

// The zones created by the first zone operation that receives data.
bool LOC_CREER_ZONES(TRQ_T_CHARGEMENT& L, int n) {
  if (L.NB_ZC == 0) {
    LOC_ALLOUER_ZONE_CHARGEABLE(L.P_ZC, n);
    if (static_cast<int>(L.P_ZC.size()) < n) return false;
    L.NB_ZC = n;
    LOC_VIDER_ZC(L);
    return true;
  }
  if (n != L.NB_ZC) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_NB_ZC);
    return false;
  }
  return true;
}

}  // namespace

void LOC_ALLOUER_ZONE_CHARGEABLE(std::vector<TRQ_T_ZONE_CHARGEABLE>& P_TAB_ZC, int n) {
  if (static_cast<int>(P_TAB_ZC.size()) >= n && n > 0) return;
  std::vector<TRQ_T_ZONE_CHARGEABLE> neuf;
  if (!TRQ_MEM::MEM_OBTENIR([&] { neuf.resize(static_cast<std::size_t>(std::max(n, 0))); })) return;
  P_TAB_ZC.swap(neuf);
}

void LOC_VIDER_ZC(TRQ_T_CHARGEMENT& L) {
  for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    z.Y_AXE_MIN_ZC = z.Y_AXE_MAX_ZC = z.LARGEUR_BANDE = z.LARGEUR_BANDE_FIN = z.COEF_VOIE = 0.0;
    z.RANG_ZC = z.NB_BANDES_ZC = z.NB_VOIES_CALCUL_ZC = z.NB_VOIES_BAS_ZC = z.DECALAGE_BANDES_ZC = 0;
    z.OPT_ZC_UNE_VOIE = false;
  }
}

void LOC_NB_VOIE_ZC(TRQ_T_CHARGEMENT& L, const std::optional<std::vector<int>>& OPT_NB_MAX_VOIE_ZC,
                    const std::optional<std::vector<double>>& OPT_LARGEUR_VOIE_ZC) {
  if (!OPT_NB_MAX_VOIE_ZC) return;
  const int n = static_cast<int>(OPT_NB_MAX_VOIE_ZC->size());
  if (!LOC_CREER_ZONES(L, n)) return;
  for (int i = 0; i < n; ++i) L.P_ZC[static_cast<std::size_t>(i)].NB_VOIES_ZC = (*OPT_NB_MAX_VOIE_ZC)[static_cast<std::size_t>(i)];
  if (!OPT_LARGEUR_VOIE_ZC) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_LARGEUR_VOIE_ZC);
    return;
  }
  if (static_cast<int>(OPT_LARGEUR_VOIE_ZC->size()) != n) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_NB_ZC);
    return;
  }
  for (int i = 0; i < n; ++i)
    L.P_ZC[static_cast<std::size_t>(i)].LARGEUR_VOIE = (*OPT_LARGEUR_VOIE_ZC)[static_cast<std::size_t>(i)];
}

void LOC_Y_LIM_ZC(TRQ_T_CHARGEMENT& L, const std::optional<TRQ_MEM::TabR2>& OPT_Y_ZC) {
  if (!OPT_Y_ZC) return;
  const int n = OPT_Y_ZC->COLONNES();
  if (!LOC_CREER_ZONES(L, n)) return;
  std::vector<double> y_min;
  std::vector<std::int32_t> num;
  std::vector<int> nb_voies;
  std::vector<double> largeur;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        y_min.resize(static_cast<std::size_t>(n));
        num.resize(static_cast<std::size_t>(n));
        nb_voies.resize(static_cast<std::size_t>(n));
        largeur.resize(static_cast<std::size_t>(n));
      }))
    return;
  for (int i = 1; i <= n; ++i) {
    num[static_cast<std::size_t>(i - 1)] = i;
    y_min[static_cast<std::size_t>(i - 1)] = (*OPT_Y_ZC)(1, i);
  }
  ORDRE::ORD_TRI_RANG_DOUBLES(y_min, num);
  for (int j = 0; j < n; ++j) {
    nb_voies[static_cast<std::size_t>(j)] = L.P_ZC[static_cast<std::size_t>(j)].NB_VOIES_ZC;
    largeur[static_cast<std::size_t>(j)] = L.P_ZC[static_cast<std::size_t>(j)].LARGEUR_VOIE;
  }
  for (int i = 0; i < n; ++i) {
    TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(i)];
    const int k = num[static_cast<std::size_t>(i)];
    z.Y_MIN = (*OPT_Y_ZC)(1, k);
    z.Y_MAX = (*OPT_Y_ZC)(2, k);
    z.RANG_ZC = k;
    z.NB_VOIES_ZC = nb_voies[static_cast<std::size_t>(k - 1)];
    z.LARGEUR_VOIE = largeur[static_cast<std::size_t>(k - 1)];
    if (!(z.Y_MAX > z.Y_MIN)) z.NB_VOIES_ZC = 0;
  }
}

void LOC_VERIFIER_LARGEURS(TRQ_T_CHARGEMENT& L) {
  double b = 0.0, c = 0.0;
  for (const TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) b = std::max(b, z.Y_MAX - z.Y_MIN);
  const int nb = std::min(L.NB_MV, static_cast<int>(L.P_TABLE_MV.size()));  // code 0: no table
  for (int i = 0; i < nb; ++i) c = std::max(c, L.P_TABLE_MV[static_cast<std::size_t>(i)].LARGEUR_NECESSAIRE);
  if (c > b + 0.001) {
    ERR::ERR_STOCKER_ERREUR(ERR::AVERT_LARGEUR_CHARGEABLE);
    L.ETAT = ETAT_ECHEC;
  }
}

// ---- attached loads ---------------------------------------------------------------------------

void LOC_ALLOUER_TABLE_CAM_CHT(std::vector<TRQ_T_CAM_CHT>& P_CAM_CHT, int n) {
  if (static_cast<int>(P_CAM_CHT.size()) >= n) return;
  TRQ_MEM::MEM_OBTENIR([&] { P_CAM_CHT.resize(CHT_CAPACITE(n, 10)); });
}

void LOC_ALLOUER_TABLE_REP_CHT(std::vector<TRQ_T_REP_CHT>& P_REP_CHT, int n) {
  if (static_cast<int>(P_REP_CHT.size()) >= n) return;
  TRQ_MEM::MEM_OBTENIR([&] { P_REP_CHT.resize(CHT_CAPACITE(n, 5)); });
}

void LOC_ASSOCIER_CAMION(TRQ_T_CHARGEMENT& L, TRQ_CHA::TRQ_T_CAMION& CAMION, int& RANG) {
  RANG = LOC_DONNER_INDICE_CAMION(L, CAMION);
  if (RANG != 0) return;
  const int r = L.NB_CAM_CHT + 1;
  LOC_ALLOUER_TABLE_CAM_CHT(L.P_CAM_CHT, r);
  if (static_cast<int>(L.P_CAM_CHT.size()) < r) return;
  L.P_CAM_CHT[static_cast<std::size_t>(r - 1)].PTR_CAMION = &CAMION;
  L.NB_CAM_CHT = r;
  RANG = r;
}

void LOC_ASSOCIER_REPARTIE(TRQ_T_CHARGEMENT& L, TRQ_CHA::TRQ_T_REPARTIE& REPARTIE) {
  const int n = L.NB_REP_CHT + 1;
  LOC_ALLOUER_TABLE_REP_CHT(L.P_REP_CHT, n);
  if (static_cast<int>(L.P_REP_CHT.size()) < n) return;
  L.P_REP_CHT[static_cast<std::size_t>(n - 1)].PTR_REPARTIE = &REPARTIE;
  L.NB_REP_CHT = n;
}

int LOC_DONNER_INDICE_CAMION(const TRQ_T_CHARGEMENT& L, const TRQ_CHA::TRQ_T_CAMION& CAMION) {
  if (CAMION.ID_CAMION == 0) return 0;
  for (int r = 1; r <= L.NB_CAM_CHT; ++r) {
    const TRQ_CHA::TRQ_T_CAMION* c = L.P_CAM_CHT[static_cast<std::size_t>(r - 1)].PTR_CAMION;
    if (c != nullptr && c->ID_CAMION == CAMION.ID_CAMION) return r;
  }
  return 0;
}

void CHT_ALLOUER_TABLE_CAMION_EFFET(std::vector<TRQ_T_CAM_EFFET>& P_TAB_CAM_EFFET, int n) {
  if (static_cast<int>(P_TAB_CAM_EFFET.size()) >= n) return;
  std::vector<TRQ_T_CAM_EFFET> neuf;
  if (TRQ_MEM::MEM_OBTENIR([&] { neuf.resize(static_cast<std::size_t>(std::max(n, 0))); })) P_TAB_CAM_EFFET.swap(neuf);
}

void LOC_DONNER_PAS_REEL(double L, double H, double& PAS_REEL, int& NOMBRE, double F) {
  if (H < 0.001) {
    NOMBRE = 1;
    PAS_REEL = 0.0;
    return;
  }
  const double q = L / H;
  const int k = q > 1e9 ? 1000000000 : static_cast<int>(q);
  NOMBRE = L - F * H > k * H ? k + 1 : k;
  if (NOMBRE < 2) NOMBRE = 1;
  PAS_REEL = L / NOMBRE;
}

void CHT_DONNER_PSEUDO_CAMION_BANDE(TRQ_CHA::TRQ_T_CAMION*& CAMION) { CAMION = &CHT_ETAT().PSEUDO_CAMION; }

// ---- Eurocode loadings -----------------------------------------------------------------------

void LOC_IDENTIFER_CHARGES_EC1(TRQ_T_CHARGEMENT& L) {
  const int code = L.CODE_CHARGE;
  if (code != 6040) {
    L.VS.ID_VS = 0;
    L.VS.OPT_Y_LIM_VS = false;
  }
  L.UDL.CODE_UDL = L.AR.CODE_AR = (code == 6010 || code == 6040) ? 5210 : 0;
  switch (code) {
    case 6010: L.TS.CODE_TS = 4210; break;
    case 6020: L.TS.CODE_TS = 4220; L.NB_VOIES_CHARGEES = 1; break;
    case 6030: L.TS.CODE_TS = 4230; L.NB_VOIES_CHARGEES = 1; break;
    case 6040:
      if (L.TYPE_COMBINAISON == 4) {
        L.TS.CODE_TS = 0;
        L.UDL.CODE_UDL = L.AR.CODE_AR = 0;
      } else {
        L.TS.CODE_TS = 4210;
      }
      break;
    case 6070:
    case 6080: L.TS.CODE_TS = 4240; L.NB_VOIES_CHARGEES = 1; break;
    case 5220:
    case 5230:
    case 5240:
    case 5250:
      L.TS.CODE_TS = 0;
      L.UDL.CODE_UDL = code;
      L.AR.CODE_AR = 0;
      L.NB_VOIES_CHARGEES = L.NB_ZC;
      L.NB_MV = L.NB_VOIES_CHARGEES;
      break;
    default: break;
  }
}

namespace {

// The special vehicle of an LM3 loading: its row, its place in the lane,
// the width it needs (two lanes when no lane holds it), its lateral band.
// False when the loadable width cannot take a lane (7010).
bool LOC_VALIDER_VS(TRQ_T_CHARGEMENT& L) {
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_CAMION(L.VS.EST_STANDARD_VS, L.VS.ID_VS, L.VS.P_VS);
  if (L.VS.P_VS == nullptr) return true;
  const TRQ_CHA::TRQ_T_CAMION& V = *L.VS.P_VS;
  int rang = 0;
  LOC_ASSOCIER_CAMION(L, *L.VS.P_VS, rang);
  if (rang < 1) return true;
  TRQ_T_CAM_CHT& r = L.P_CAM_CHT[static_cast<std::size_t>(rang - 1)];
  r.DEPORT_CAM = L.VS.OPT_DEPORT_VS ? L.VS.DEPORT_VS : V.DEPORT;
  r.MODE_POSITION_CAM = L.VS.MODE_POSITION_VS == -1 ? V.MODE_POSITION_Y : L.VS.MODE_POSITION_VS;
  r.LIBRE_VOIE = L.VS.MODE_POSITION_VS == 1;  // placed LIBRE2
  const double w = 2 * std::abs(r.DEPORT_CAM) + V.LARGEUR;
  double lmax = 0.0, zmax = 0.0;
  for (const TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    lmax = std::max(lmax, z.LARGEUR_VOIE);
    zmax = std::max(zmax, std::abs(z.Y_MAX - z.Y_MIN));
  }
  bool large = lmax < w;
  if (zmax < 5.4 && large) {
    for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) z.LARGEUR_VOIE = std::min(std::abs(z.Y_MAX - z.Y_MIN), w);
    large = false;
  }
  if (static_cast<double>(TRQ_STD_STANDARD::TRQ_STD_LARGEUR_NOMINALE_VOIE_EC1()) > zmax) {
    ERR::ERR_STOCKER_ERREUR(ERR::AVERT_LARGEUR_CHARGEABLE);
    return false;
  }
  L.VS.OPT_VS_LARGE = large;
  r.DEUX_VOIES_CAM = large;
  if (L.TYPE_COMBINAISON == 4) L.NB_VOIES_CHARGEES = large ? 2 : 1;
  if (L.VS.OPT_Y_LIM_VS) {
    L.VS.Y_AXE_MIN_VS = L.VS.Y_LIM_VS[0] + V.LARGEUR / 2;
    L.VS.Y_AXE_MAX_VS = L.VS.Y_LIM_VS[1] - V.LARGEUR / 2;
    L.VS.NUM_ZC_VS = 0;
    for (int i = 1; i <= L.NB_ZC && L.VS.NUM_ZC_VS == 0; ++i) {
      const TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(i - 1)];
      if (z.Y_MIN <= L.VS.Y_LIM_VS[0] + 0.001 && z.Y_MAX >= L.VS.Y_LIM_VS[1] - 0.001) L.VS.NUM_ZC_VS = i;
    }
    if (L.VS.NUM_ZC_VS == 0) ERR::ERR_STOCKER_ERREUR(ERR::ERR_Y_LIM_VS);
  }
  return true;
}

}  // namespace

void LOC_VALIDER_CHARGEMENT_EC1(TRQ_T_CHARGEMENT& L) {
  LOC_IDENTIFER_CHARGES_EC1(L);
  if (!LOC_VALIDER_VS(L)) return;
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_CAMION(true, L.TS.CODE_TS, L.TS.PTR_TS);
  if (L.TS.PTR_TS != nullptr) {
    int rang = 0;
    LOC_ASSOCIER_CAMION(L, *L.TS.PTR_TS, rang);
    if (rang >= 1) {
      TRQ_T_CAM_CHT& r = L.P_CAM_CHT[static_cast<std::size_t>(rang - 1)];
      const bool lm2 = L.CODE_CHARGE == 6020 || L.CODE_CHARGE == 6030;
      r.DEPORT_CAM = lm2 ? 0.0 : L.TS.PTR_TS->DEPORT;
      r.MODE_POSITION_CAM = lm2 ? 3 : L.TS.MODE_POSITION_TS;
      // LM2's axle stands anywhere across its lane; a tandem placed LIBRE2 too.
      r.LIBRE_VOIE = lm2 || r.MODE_POSITION_CAM == 1;
    }
  }
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_REPARTIE(true, L.UDL.CODE_UDL, L.UDL.PTR_UDL);
  if (L.UDL.PTR_UDL != nullptr) {
    // Attached once, as the French-rule loads (a row per validation would
    // pile up rows of the same load).
    const bool attachee = std::any_of(L.P_REP_CHT.begin(), L.P_REP_CHT.begin() + L.NB_REP_CHT,
                                      [&](const TRQ_T_REP_CHT& r) { return r.PTR_REPARTIE == L.UDL.PTR_UDL; });
    if (!attachee) LOC_ASSOCIER_REPARTIE(L, *L.UDL.PTR_UDL);
    if (L.AR.CODE_AR == 5210) L.AR.PTR_AR = L.UDL.PTR_UDL;
  }
  if (ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() > 0) return;
  int somme = 0;
  for (int i = 0; i < L.NB_ZC; ++i) {
    TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(i)];
    if (z.NB_VOIES_ZC == 0) {
      double b = 0.0;
      int c = 0;
      TRQ_STD_STANDARD::TRQ_STD_PARTAGER_ZONE_TYPE_EC(z.Y_MAX - z.Y_MIN, b, c);
      z.NB_VOIES_ZC = c;
      if (z.LARGEUR_VOIE < 0.001) z.LARGEUR_VOIE = b;
      somme += c;
    } else {
      somme += z.NB_VOIES_ZC;
    }
  }
  if (L.NB_VOIES_CHARGEES == 0) L.NB_VOIES_CHARGEES = somme;
  TRQ_STD_STANDARD::TRQ_STD_LIRE_COEF_COMBI_EC1(L.TYPE_COMBINAISON, L.TS.COEF_TS, L.UDL.COEF_UDL);
}

void LOC_ALLOUER_TABLE_CAMION_MV(std::vector<TRQ_T_CAM_MV>& P_CAM_MV, int n) {
  if (static_cast<int>(P_CAM_MV.size()) >= n && !P_CAM_MV.empty()) return;
  TRQ_MEM::MEM_OBTENIR([&] { P_CAM_MV.resize(CHT_CAPACITE(n, 10)); });
}

void TRQ_CHT_DEFINIR_MODELE_VOIE(int I, int NUM_VOIE, const std::vector<int>& TAB_ID_CAMION,
                                 const std::vector<bool>& TAB_EST_TYPE_STANDARD, int CODE_REP, std::optional<int> NUM_ZC,
                                 const std::vector<double>* OPT_COEF_CAM, const std::vector<double>* OPT_F61_COEF_REP) {
  if (CHT_ETAT().COURANT == nullptr) return;
  TRQ_T_CHARGEMENT& L = *CHT_ETAT().COURANT;
  if (I < 1 || I > L.NB_MV || I > static_cast<int>(L.P_TABLE_MV.size())) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_NUM_MV);
    return;
  }
  L.ETAT = ETAT_NON_CALCULE;
  L.VALIDE = false;
  TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(I - 1)];
  const int n = static_cast<int>(TAB_ID_CAMION.size());
  M.NUM_VOIE = NUM_VOIE;
  M.NUM_ZC_MV = NUM_ZC.value_or(0);
  M.CODE_REP = CODE_REP;
  M.NB_CAM_MV = n;
  M.LARGEUR_NECESSAIRE = 0.0;
  M.COEF_REP = {0.0, 0.0};
  M.OPT_COEF_REP = {false, false};
  M.AVEC_VS = M.POSITION_BORD = false;
  LOC_ALLOUER_TABLE_CAMION_MV(M.P_CAM_MV, n);
  if (static_cast<int>(M.P_CAM_MV.size()) < n) return;
  for (int j = 0; j < n; ++j) {
    TRQ_T_CAM_MV& c = M.P_CAM_MV[static_cast<std::size_t>(j)];
    c.ID_CAMION = TAB_ID_CAMION[static_cast<std::size_t>(j)];
    c.EST_TYPE_STANDARD = TAB_EST_TYPE_STANDARD[static_cast<std::size_t>(j)];
    if (c.ID_CAMION == L.VS.ID_VS && c.EST_TYPE_STANDARD == L.VS.EST_STANDARD_VS) M.AVEC_VS = true;
    c.COEF_CAM = 0.0;
    c.COEF_CAM_DONNE = c.SECONDE_VOIE = false;
    c.INDICE_CAM_CHT = 0;
  }
  if (OPT_F61_COEF_REP != nullptr && !OPT_F61_COEF_REP->empty()) {
    M.OPT_COEF_REP[0] = true;
    M.COEF_REP[0] = (*OPT_F61_COEF_REP)[0];
    if (OPT_F61_COEF_REP->size() >= 2) {
      M.COEF_REP[1] = (*OPT_F61_COEF_REP)[1];
      M.OPT_COEF_REP[1] = true;
    }
  }
  if (OPT_COEF_CAM != nullptr) {
    if (static_cast<int>(OPT_COEF_CAM->size()) != n) {
      ERR::ERR_STOCKER_ERREUR(ERR::ERR_DIM_COEF_CAMIONS);
      return;
    }
    for (int j = 0; j < n; ++j) {
      M.P_CAM_MV[static_cast<std::size_t>(j)].COEF_CAM = (*OPT_COEF_CAM)[static_cast<std::size_t>(j)];
      M.P_CAM_MV[static_cast<std::size_t>(j)].COEF_CAM_DONNE = true;
    }
  }
  for (TRQ_T_EFFET_MV* e : {&M.EFFET_MAX_MV, &M.EFFET_MIN_MV}) {
    e->Y_EFFET_MV = e->EFFET_CAM_MV = e->EFFET_REP_MV = 0.0;
    e->NUM_ZC_EFFET = e->IB1_MV = e->NB_CAM_PLACES = 0;
    e->SENS_MV = 1;
    std::vector<TRQ_T_CAM_EFFET>().swap(e->P_TAB_CAM_EFFET);
  }
}

void LOC_GENERER_MV_CHARGEMENT_EC1(TRQ_T_CHARGEMENT& L) {
  if (std::abs(L.VS.NUM_VOIE_VS[0] - L.VS.NUM_VOIE_VS[1]) > 1) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_VOIES_VS);
    return;
  }
  const int s = std::min(L.VS.NUM_VOIE_VS[0], L.VS.NUM_VOIE_VS[1]);
  L.NB_MV = L.VS.OPT_VS_LARGE ? L.NB_VOIES_CHARGEES - 1 : L.NB_VOIES_CHARGEES;
  LOC_ALLOUER_TABLE_MV(L.P_TABLE_MV, L.NB_MV);
  const int code = L.CODE_CHARGE;
  if (code == 6010 || code == 6020 || code == 6030 || code == 6040) {
    int nb_q = 4;
    TRQ_STD_STANDARD::TRQ_STD_LIRE_DIM_ALPHA_QI(nullptr, &nb_q);
    for (int i = 1, k = 1; k <= L.NB_VOIES_CHARGEES; ++i) {
      std::vector<int> ids;
      std::vector<bool> std_;
      int pas = 1;
      if (k == s && L.VS.ID_VS != 0) {
        ids.push_back(L.VS.ID_VS);
        std_.push_back(L.VS.EST_STANDARD_VS);
        if (L.TS.CODE_TS != 0) {
          ids.push_back(L.TS.CODE_TS);
          std_.push_back(true);
        }
        pas = L.VS.OPT_VS_LARGE ? 2 : 1;
      } else if (k <= nb_q) {
        ids.push_back(L.TS.CODE_TS);
        std_.push_back(true);
      }
      TRQ_CHT_DEFINIR_MODELE_VOIE(i, k, ids, std_, L.UDL.CODE_UDL);
      k += pas;
    }
  } else if (code == 6070 || code == 6080) {
    const std::vector<int> ids = code == 6070 ? std::vector<int>{L.TS.CODE_TS} : std::vector<int>{L.TS.CODE_TS, L.TS.CODE_TS};
    const std::vector<bool> std_(ids.size(), true);
    const std::vector<double> coef = code == 6070 ? std::vector<double>{120.0} : std::vector<double>{120.0, 36.0};
    for (int k = 1; k <= L.NB_VOIES_CHARGEES; ++k) TRQ_CHT_DEFINIR_MODELE_VOIE(k, k, ids, std_, 0, {}, &coef);
  } else if (CHT_EST_DANS(code, 5220, 5250, 10)) {
    for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
      z.NB_VOIES_ZC = 1;
      z.LARGEUR_VOIE = z.Y_MAX - z.Y_MIN;
    }
    for (int k = 1; k <= L.NB_ZC; ++k) TRQ_CHT_DEFINIR_MODELE_VOIE(k, k, {}, {}, L.UDL.CODE_UDL);
  }
  // Defining the lane models clears the validation; the entry has validated
  // the loading and sets it again.
  L.VALIDE = true;
}

void LOC_INITIALISER_CHARGEMENT_EC1(TRQ_T_CHARGEMENT& L) {
  LOC_RAFRAICHIR_EC1(L);
  const int c = L.CLASSE_TRAFIC;
  for (int i = 0; i < std::min(L.NB_MV, static_cast<int>(L.P_TABLE_MV.size())); ++i) {
    TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(i)];
    const int v = M.NUM_VOIE;
    M.DEUX_VOIES = false;
    M.PTR_REPARTIE = nullptr;
    if (M.CODE_REP != 0) TRQ_CHA::CHA_DONNER_REPARTIE(M.CODE_REP, M.PTR_REPARTIE);
    M.CAMIONS_SYMETRIQUES = true;
    M.POSITION_BORD = false;
    double w = 0.0;
    for (int t = 0; t < M.NB_CAM_MV; ++t) {
      TRQ_T_CAM_MV& cm = M.P_CAM_MV[static_cast<std::size_t>(t)];
      TRQ_CHA::TRQ_T_CAMION* T = nullptr;
      TRQ_CHA::CHA_DONNER_CAMION(cm.ID_CAMION, T, cm.EST_TYPE_STANDARD);
      if (T == nullptr) {
        ERR::ERR_STOCKER_ERREUR(ERR::ERR_ID_CAMION);
        return;
      }
      cm.PTR_CAMION = T;
      cm.INDICE_CAM_CHT = T->INDICE_CHARGEMENT;
      if (!T->SYMETRIQUE) M.CAMIONS_SYMETRIQUES = false;
      if (T->ID_CAMION == L.VS.ID_VS) M.DEUX_VOIES = L.VS.OPT_VS_LARGE;
      const TRQ_T_CAM_CHT* R = cm.INDICE_CAM_CHT >= 1 && cm.INDICE_CAM_CHT <= L.NB_CAM_CHT
                                   ? &L.P_CAM_CHT[static_cast<std::size_t>(cm.INDICE_CAM_CHT - 1)]
                                   : nullptr;
      const int mode = R ? R->MODE_POSITION_CAM : 0;
      if (mode == 2) {
        w = std::max(w, 2 * std::abs(R->DEPORT_CAM) + T->LARGEUR);
      } else {
        w = std::max(w, T->LARGEUR);
        if (mode == 1 || mode == 3) M.POSITION_BORD = true;
      }
    }
    // A special vehicle over two lanes followed by its tandem: the tandem of
    // the second lane joins the file (it may stand beside the first one).
    if (M.DEUX_VOIES && M.NB_CAM_MV == 2) {
      TRQ_T_CAM_MV seconde = M.P_CAM_MV[1];
      double aQ2 = 0, Q2 = 0, aq2 = 0, q2 = 0;
      TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(2, c, aQ2, Q2, aq2, q2);
      seconde.SECONDE_VOIE = true;
      seconde.COEF_CAM = aQ2 * Q2 * L.TS.COEF_TS;
      if (!TRQ_MEM::MEM_OBTENIR([&] {
            M.P_CAM_MV.resize(2);
            M.P_CAM_MV.push_back(seconde);
          }))
        return;
      M.NB_CAM_MV = 3;
    } else if (!M.DEUX_VOIES && M.NB_CAM_MV == 3) {
      M.NB_CAM_MV = 2;
    }
    M.LARGEUR_NECESSAIRE = w;
    double aQ = 0, Q = 0, aq = 0, q = 0, aQ2 = 0, Q2 = 0, aq2 = 0, q2 = 0;
    TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(v, c, aQ, Q, aq, q);
    if (M.DEUX_VOIES) TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(v + 1, c, aQ2, Q2, aq2, q2);
    if (M.PTR_REPARTIE != nullptr && !M.OPT_COEF_REP[0]) {
      if (M.CODE_REP == 5210) {
        M.COEF_REP[0] = aq * q * L.UDL.COEF_UDL;
        M.COEF_REP[1] = M.DEUX_VOIES ? aq2 * q2 * L.UDL.COEF_UDL : 0.0;
        if (M.DEUX_VOIES) M.OPT_COEF_REP[1] = true;
      } else if (CHT_EST_DANS(M.CODE_REP, 5220, 5250, 10)) {
        M.COEF_REP[0] = 1.0;
      } else {
        ERR::ERR_STOCKER_ERREUR(ERR::ERR_ID_REPARTIE);
      }
      M.OPT_COEF_REP[0] = true;
    }
    for (int t = 0; t < M.NB_CAM_MV; ++t) {
      TRQ_T_CAM_MV& cm = M.P_CAM_MV[static_cast<std::size_t>(t)];
      if (cm.COEF_CAM_DONNE) continue;
      const int id = cm.PTR_CAMION->ID_CAMION;
      if (id == L.TS.CODE_TS) {
        if (cm.SECONDE_VOIE) {
          cm.COEF_CAM = aQ2 * Q2 * L.TS.COEF_TS;
        } else if (L.CODE_CHARGE == 6020 || L.CODE_CHARGE == 6030) {
          double beta = 0.0, Qa = 0.0;
          TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM2(L.CODE_CHARGE, c, beta, Qa);
          cm.COEF_CAM = Qa * L.TS.COEF_TS * beta;
        } else {
          cm.COEF_CAM = Q * L.TS.COEF_TS * aQ;
        }
        cm.COEF_CAM_DONNE = true;
      } else if (id == L.VS.ID_VS) {
        const bool hors = L.VS.EST_STANDARD_VS && (id < 4010 || id > 4180);
        cm.COEF_CAM = hors ? L.VS.COEF_VS * 9.81 : L.VS.COEF_VS;
        cm.COEF_CAM_DONNE = true;
      }
    }
  }
  if (CHT_EST_DANS(L.CODE_CHARGE, 5220, 5250, 10)) {
    L.AR.Q_AR = L.AR.COEF_AR = 0.0;
  } else {
    int r = 4;
    TRQ_STD_STANDARD::TRQ_STD_LIRE_DIM_ALPHA_QI(nullptr, &r);
    double aQ = 0, Q = 0, aq = 0, q = 0;
    TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(r, c, aQ, Q, aq, q);
    L.AR.Q_AR = aq * q * L.UDL.COEF_UDL;
    L.AR.COEF_AR = 1.0;
  }
}

// ---- French-rule loads -----------------------------------------------------------------------

bool CHT_EST_CAMION_F61(int CODE) {
  return CHT_EST_DANS(CODE, 1010, 1090, 10) || (CODE >= 1100 && CODE <= 1104) || CHT_EST_DANS(CODE, 2010, 2080, 10) ||
         CODE == 3010 || CODE == 3020 || CODE == 7001 || (CODE >= 7010 && CODE <= 7012) ||
         (CODE >= 7020 && CODE <= 7022) || (CODE >= 7030 && CODE <= 7032);
}

bool CHT_EST_REPARTIE_F61(int CODE) { return CHT_EST_DANS(CODE, 5010, 5080, 10); }

namespace {

// The standard degressive coefficients of ID in bridge class CLASSE (at most five).
std::vector<double> LOC_COEF_STANDARD(int ID, int CLASSE) {
  std::array<double, 5> t{};
  int nb = 0;
  TRQ_STD_STANDARD::TRQ_STD_DONNER_DEGRESSIVITE(ID, nb, t, CLASSE);
  return {t.begin(), t.begin() + std::clamp(nb, 0, 5)};
}

}  // namespace

void LOC_DEFINIR_CHARGE_F61(std::optional<int> ID_CAMION_UTIL, const std::optional<std::vector<double>>& COEF_DEGRESSIFS,
                            const std::optional<TRQ_MEM::TabR2>& DENSITE) {
  if (CHT_ETAT().COURANT == nullptr) return;
  TRQ_T_CHARGEMENT& L = *CHT_ETAT().COURANT;
  if (CHT_EST_CAMION_F61(L.CODE_CHARGE)) {
    if (L.CODE_CHARGE == 1100) {
      L.EST_STANDARD_F61 = false;
      L.OPTION_F61 = ID_CAMION_UTIL.value_or(0);
      if (ID_CAMION_UTIL && *ID_CAMION_UTIL == 0) {
        ERR::ERR_STOCKER_ERREUR(ERR::ERR_ID_UTIL_CAMION);
        return;
      }
    } else {
      L.EST_STANDARD_F61 = true;
      L.OPTION_F61 = L.CODE_CHARGE;
    }
    TRQ_CHA::CHA_VERIFIER_ACTIVATION_CAMION(L.EST_STANDARD_F61, L.OPTION_F61, L.PTR_CAMION_F61);
    if (L.PTR_CAMION_F61 == nullptr) return;
    int rang = 0;
    LOC_ASSOCIER_CAMION(L, *L.PTR_CAMION_F61, rang);
    const std::vector<double> coef = COEF_DEGRESSIFS ? *COEF_DEGRESSIFS : LOC_COEF_STANDARD(L.OPTION_F61, L.CLASSE_PONT);
    TRQ_CHA::CHA_INIT_DEGRESSIVITE_CAMION(*L.PTR_CAMION_F61, coef);
  } else if (CHT_EST_REPARTIE_F61(L.CODE_CHARGE)) {
    L.OPTION_F61 = L.CODE_CHARGE;
    L.EST_STANDARD_F61 = true;
    TRQ_CHA::CHA_VERIFIER_ACTIVATION_REPARTIE(true, L.OPTION_F61, L.PTR_REPARTIE_F61);
    if (L.PTR_REPARTIE_F61 == nullptr) return;
    // Attached once: a modification that attached it again would leave two
    // rows, and the loading would no longer be read as a distributed one.
    const bool attachee = std::any_of(L.P_REP_CHT.begin(), L.P_REP_CHT.begin() + L.NB_REP_CHT,
                                      [&](const TRQ_T_REP_CHT& r) { return r.PTR_REPARTIE == L.PTR_REPARTIE_F61; });
    if (!attachee) LOC_ASSOCIER_REPARTIE(L, *L.PTR_REPARTIE_F61);
    const std::vector<double> coef = COEF_DEGRESSIFS ? *COEF_DEGRESSIFS : LOC_COEF_STANDARD(L.OPTION_F61, L.CLASSE_PONT);
    TRQ_CHA::CHA_INIT_DEGRESSIVITE_REPARTIE(*L.PTR_REPARTIE_F61, coef);
    if (DENSITE) TRQ_CHA::CHA_INIT_DENSITE_REPARTIE(*L.PTR_REPARTIE_F61, *DENSITE);
  }
}

void LOC_VALIDER_CHARGEMENT_F61(TRQ_T_CHARGEMENT& L) {
  int somme = 0;
  for (int i = 0; i < L.NB_ZC; ++i) {
    TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(i)];
    if (z.NB_VOIES_ZC != 0) {
      somme += z.NB_VOIES_ZC;
      continue;
    }
    const double largeur = z.Y_MAX - z.Y_MIN;
    double lv = 0.0;
    int n = 0;
    TRQ_STD_STANDARD::TRQ_STD_PARTAGER_ZONE_TYPE_FR(largeur, lv, n);
    z.NB_VOIES_ZC = n;
    somme += n;
    if (z.LARGEUR_VOIE < 0.001 && n > 0) z.LARGEUR_VOIE = largeur / n;
  }
  if (L.NB_VOIES_CHARGEES == 0) L.NB_VOIES_CHARGEES = somme;
  // Lane coefficient of each zone: the class's (or the caller's) reference
  // width over the lane width of the French split of the zone's lane.
  for (int i = 0; i < L.NB_ZC; ++i) {
    TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(i)];
    double w = 0.0;
    int k = 0;
    const bool v0 = L.OPT_V0_F61 && L.V0_F61 != 0.0;
    if (L.CODE_CHARGE == 5060 || L.CODE_CHARGE == 5080) {
      z.COEF_VOIE = 1.0;
    } else if (L.CODE_CHARGE == 5070) {
      TRQ_STD_STANDARD::TRQ_STD_PARTAGER_ZONE_TYPE_FR60(z.LARGEUR_VOIE, w, k);
      z.COEF_VOIE = k < 1 ? 0.0 : (v0 ? L.V0_F61 / (w * k) : 1.0 / k);
    } else {
      double a = 0.0;
      TRQ_STD_STANDARD::TRQ_STD_PARTAGER_ZONE_TYPE_FR(z.LARGEUR_VOIE, w, k, L.CLASSE_PONT, &a);
      if (k < 1)
        z.COEF_VOIE = 0.0;
      else if (v0)
        z.COEF_VOIE = L.V0_F61 / (w * k);
      else
        z.COEF_VOIE = L.OPT_V0_F61 ? 1.0 / k : a / k;
    }
  }
}

void LOC_GENERER_MV_CHARGEMENT_F61(TRQ_T_CHARGEMENT& L) {
  L.NB_VOIES_CHARGEES = std::min(L.NB_VOIES_CHARGEES, LOC_DONNER_NB_MAX_VOIE_CHARGE_F61(L));
  LOC_ALLOUER_TABLE_MV(L.P_TABLE_MV, L.NB_MV);
  if (L.CODE_CHARGE == 5080)
    for (int i = 0; i < L.NB_ZC; ++i) {
      TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(i)];
      z.NB_VOIES_ZC = 1;
      z.LARGEUR_VOIE = z.Y_MAX - z.Y_MIN;
    }
}

int LOC_DONNER_NB_MAX_VOIE_CHARGE_F61(const TRQ_T_CHARGEMENT& L) {
  const int r = L.NB_VOIES_CHARGEES;
  if (L.NB_REP_CHT == 1) {
    const TRQ_CHA::TRQ_T_REPARTIE* rep = L.P_REP_CHT[0].PTR_REPARTIE;
    if (L.CLASSE_PONT <= 1 || rep == nullptr) return r;
    return std::min(r, rep->NB_COEF_DEGRESS);
  }
  if (L.NB_CAM_CHT < 1 || L.P_CAM_CHT[0].PTR_CAMION == nullptr) return 0;
  const TRQ_CHA::TRQ_T_CAMION& c = *L.P_CAM_CHT[0].PTR_CAMION;
  if (c.ID_CAMION == 1010) return 1;
  if (c.ID_CAMION == 1020) return L.CLASSE_PONT <= 1 ? r : std::min(r, c.NB_COEF_DEGRESS);
  return c.NB_FILES_MAX > 0 ? std::min(r, c.NB_FILES_MAX) : r;
}

void LOC_ALLOUER_TABLE_MV(std::vector<TRQ_T_MODELE_VOIE>& P_TABLE_MV, int n) {
  std::vector<TRQ_T_MODELE_VOIE> neuf;
  if (TRQ_MEM::MEM_OBTENIR([&] { neuf.resize(static_cast<std::size_t>(std::max(n, 0))); })) P_TABLE_MV.swap(neuf);
}

// ---- lane axes of a computation --------------------------------------------------------------

int CHT_DONNER_TYPE_SI_CALCUL(const TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI) {
  int t = SI.TYPE_SI;
  if (L.VS.ID_VS != 0 && L.VS.OPT_Y_LIM_VS) {
    if (t == 2 || t == 3) t = 4;
    if (t == 5) t = 6;
  }
  return t;
}

namespace {

bool LOC_TYPE_LINEAIRE(int t) { return t == 1 || t == 2 || t == 3 || t == 5; }
bool LOC_TYPE_DEUX_BORDS(int t) { return t == 2 || t == 3 || t == 5; }
bool LOC_TYPE_2D(int t) { return t == 5 || t == 6; }

// Lane width of the axes: the zone's, or the width of the truck of a
// French-rule truck loading.
double LOC_LARGEUR_AXES(const TRQ_T_CHARGEMENT& L, const TRQ_T_ZONE_CHARGEABLE& z) {
  if (L.TYPE_REGLE == REGLE_F61 && L.NB_CAM_CHT > 0 && L.P_CAM_CHT[0].PTR_CAMION != nullptr)
    return L.P_CAM_CHT[0].PTR_CAMION->LARGEUR;
  return z.LARGEUR_VOIE;
}

void LOC_AXE(TRQ_T_ZONE_CHARGEABLE& z, int j, double y) {
  z.P_Y_AXE_VOIE(j) = y;
  z.Y_AXE_MIN_ZC = std::min(z.Y_AXE_MIN_ZC, y);
  z.Y_AXE_MAX_ZC = std::max(z.Y_AXE_MAX_ZC, y);
}

// Lanes laid side by side from Y_MIN (and from Y_MAX for two-edge types).
void LOC_AXES_DES_BORDS(TRQ_T_CHARGEMENT& L, int t) {
  const bool deux = LOC_TYPE_DEUX_BORDS(t);
  const bool bandes_f61 = L.TYPE_REGLE == REGLE_F61 && L.NB_REP_CHT == 1 && t == 5;
  for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    const double W = z.Y_MAX - z.Y_MIN;
    const double w = LOC_LARGEUR_AXES(L, z);
    z.Y_AXE_MIN_ZC = 1.0e20;
    z.Y_AXE_MAX_ZC = -1.0e20;
    const int taille = deux ? 2 * z.NB_VOIES_ZC : z.NB_VOIES_ZC;
    TRQ_MEM::MEM_ALLOUER_R1(z.P_Y_AXE_VOIE, taille);
    z.NB_VOIES_BAS_ZC = z.NB_VOIES_CALCUL_ZC = 0;
    if (taille <= 0 || !z.P_Y_AXE_VOIE.PRESENT() || w > W + 0.001) continue;
    for (int j = 1; j <= z.NB_VOIES_ZC && z.Y_MIN + j * w <= z.Y_MAX + 0.001; ++j) {
      LOC_AXE(z, j, z.Y_MIN + j * w - w / 2);
      z.NB_VOIES_BAS_ZC = z.NB_VOIES_CALCUL_ZC = j;
      if (bandes_f61) TRQ_BCR_BANDES::BCR_ALLOUER_TAB_EFFETS(z.P_TAB_EFFETS_BCR, j);
    }
    if (!deux) continue;
    for (int j = 1; j <= z.NB_VOIES_ZC && z.Y_MAX - j * w >= z.Y_MIN - 0.001; ++j) {
      LOC_AXE(z, z.NB_VOIES_BAS_ZC + j, z.Y_MAX - j * w + w / 2);
      z.NB_VOIES_CALCUL_ZC = z.NB_VOIES_BAS_ZC + j;
    }
  }
}

// Eurocode lanes sliding strip by strip (general surfaces).
void LOC_AXES_BANDES(TRQ_T_CHARGEMENT& L) {
  for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    const int p = std::max(z.NB_BANDES_ZC - L.N_DISCRET_UDL + 1, 0);
    z.NB_VOIES_CALCUL_ZC = z.NB_VOIES_BAS_ZC = p;
    TRQ_MEM::MEM_ALLOUER_R1(z.P_Y_AXE_VOIE, p);
    if (!z.P_Y_AXE_VOIE.PRESENT()) continue;
    for (int j = 1; j <= p; ++j) z.P_Y_AXE_VOIE(j) = z.Y_MIN + z.LARGEUR_VOIE / 2 + (j - 1) * z.LARGEUR_BANDE;
    if (z.LARGEUR_BANDE_FIN > 0.0 && p >= 2) z.P_Y_AXE_VOIE(p) = z.P_Y_AXE_VOIE(p - 1) + z.LARGEUR_BANDE_FIN;
  }
}

// French-rule lanes spread evenly across the zone (general surfaces).
void LOC_AXES_REPARTIS(TRQ_T_CHARGEMENT& L, int t) {
  for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    const double W = z.Y_MAX - z.Y_MIN;
    const double w = LOC_LARGEUR_AXES(L, z);
    if (L.NB_CAM_CHT > 0) z.LARGEUR_VOIE = w;
    if (w > W + 0.001) {
      z.NB_VOIES_BAS_ZC = z.NB_VOIES_CALCUL_ZC = 0;
      continue;
    }
    const int N = L.N_DISCRET_UDL;
    const double s = w / N, R = W - w;
    int p = 1;
    double ecart = 0.0;
    if (s / 2 > R) {
      z.NB_BANDES_ZC = N;
    } else {
      const int k = static_cast<int>(W / s);
      const int nb = std::max(W - s / 2 > k * s ? k + 1 : k, 1);
      z.NB_BANDES_ZC = nb;
      p = nb - N + 1;
      ecart = R / std::max(1, p - 1);
    }
    p = std::max(p, 0);
    z.NB_VOIES_BAS_ZC = z.NB_VOIES_CALCUL_ZC = p;
    TRQ_MEM::MEM_ALLOUER_R1(z.P_Y_AXE_VOIE, p);
    if (LOC_TYPE_2D(t)) TRQ_BCR_BANDES::BCR_ALLOUER_TAB_EFFETS(z.P_TAB_EFFETS_BCR, p);
    if (!z.P_Y_AXE_VOIE.PRESENT()) continue;
    for (int j = 1; j <= p; ++j) z.P_Y_AXE_VOIE(j) = z.Y_MIN + w / 2 + (j - 1) * ecart;
    z.Y_AXE_MIN_ZC = z.Y_MIN + w / 2;
    z.Y_AXE_MAX_ZC = z.Y_MAX - w / 2;
  }
}

// The lane factor of a French-rule loading on a line and the lanes it loads.
void LOC_COEF_VOIES_F61(TRQ_T_CHARGEMENT& L) {
  double S = 0.0;
  int bas = 0, calcul = 0;
  for (const TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    S += z.NB_VOIES_BAS_ZC * z.LARGEUR_VOIE;
    bas += z.NB_VOIES_BAS_ZC;
    calcul += z.NB_VOIES_CALCUL_ZC;
  }
  int n = 0;
  if (L.NB_REP_CHT == 1) {
    const int code = L.P_REP_CHT[0].PTR_REPARTIE ? L.P_REP_CHT[0].PTR_REPARTIE->ID_REPARTIE : 0;
    if (code == 5060 || code == 5080) {
      n = bas;
      L.COEF_REP_F61 = S;
    } else {
      n = L.NB_ZC == 0 ? 1 : std::min(calcul, L.NB_VOIES_CHARGEES);
      n = std::min(n, LOC_DONNER_NB_MAX_VOIE_CHARGE_F61(L));
      if (code == 5070) {
        L.COEF_REP_F61 = S;
      } else {
        const double a1 = L.P_REP_CHT[0].PTR_REPARTIE
                              ? TRQ_CHA::CHA_DONNER_DEGRESSIVITE_REPARTIE(*L.P_REP_CHT[0].PTR_REPARTIE, n)
                              : 1.0;
        double V = 0.0;
        int k = 0;
        TRQ_STD_STANDARD::TRQ_STD_PARTAGER_ZONE_TYPE_FR(1.0, V, k, L.CLASSE_PONT, &V);
        if (L.OPT_V0_F61) V = L.V0_F61 != 0.0 ? L.V0_F61 : (n != 0 ? S / n : 0.0);
        L.COEF_REP_F61 = a1 * n * V;
      }
    }
  } else {
    const int N = std::min(calcul, LOC_DONNER_NB_MAX_VOIE_CHARGE_F61(L));
    double meilleur = 0.0;
    const TRQ_CHA::TRQ_T_CAMION* c = L.NB_CAM_CHT > 0 ? L.P_CAM_CHT[0].PTR_CAMION : nullptr;
    for (int k = 1; k <= N && c != nullptr; ++k) {
      const double b = TRQ_CHA::CHA_DONNER_DEGRESSIVITE_CAMION(*c, k);
      if (k * b > meilleur) {
        meilleur = k * b;
        n = k;
      }
    }
    L.COEF_CAM_F61 = meilleur;
  }
  L.NB_MV_MAX = L.NB_MV_MIN = n;
}

}  // namespace

void CHT_CALCULER_AXES_VOIES(const TRQ_INF_SI::TRQ_T_SI& SI) {
  if (CHT_ETAT().COURANT == nullptr) return;
  TRQ_T_CHARGEMENT& L = *CHT_ETAT().COURANT;
  const int t = CHT_DONNER_TYPE_SI_CALCUL(L, SI);
  for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    z.LARGEUR_BANDE = z.LARGEUR_BANDE_FIN = 0.0;
    z.NB_BANDES_ZC = 0;
  }
  if (L.TYPE_REGLE == REGLE_EC1) {
    for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
      z.LARGEUR_BANDE = z.LARGEUR_VOIE / L.N_DISCRET_UDL;
      if (z.LARGEUR_BANDE <= 0.0) continue;
      const double W = z.Y_MAX - z.Y_MIN;
      int m = static_cast<int>(W / z.LARGEUR_BANDE);
      const double r = W - m * z.LARGEUR_BANDE;
      if (r >= 0.001) {
        z.LARGEUR_BANDE_FIN = r;
        ++m;
      }
      z.NB_BANDES_ZC = m;
      const int s = LOC_TYPE_DEUX_BORDS(t) ? 2 * m : m;
      if (LOC_TYPE_2D(t))
        TRQ_BCR_BANDES::BCR_ALLOUER_TAB_EFFETS(z.P_TAB_EFFETS_BCR, s);
      else
        TRQ_MEM::MEM_ALLOUER_R1(z.P_POND_BCR, s);
    }
  }
  if (LOC_TYPE_LINEAIRE(t))
    LOC_AXES_DES_BORDS(L, t);
  else if (L.TYPE_REGLE == REGLE_EC1)
    LOC_AXES_BANDES(L);
  else
    LOC_AXES_REPARTIS(L, t);
  if (L.TYPE_REGLE == REGLE_F61 && t == 1) LOC_COEF_VOIES_F61(L);
  int T = 0;
  for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    const double d = z.Y_MAX - LOC_LARGEUR_AXES(L, z) - z.Y_MIN;
    if (std::abs(d) <= 0.001) {
      z.OPT_ZC_UNE_VOIE = true;
      z.NB_VOIES_ZC = z.NB_VOIES_CALCUL_ZC = z.NB_VOIES_BAS_ZC = 1;
    } else {
      z.OPT_ZC_UNE_VOIE = false;
      if (d < 0) z.NB_VOIES_ZC = z.NB_VOIES_CALCUL_ZC = z.NB_VOIES_BAS_ZC = 0;
    }
    T += z.NB_VOIES_ZC;
  }
  L.NB_VOIES_CHARGEES = std::min(L.NB_VOIES_CHARGEES, T);
}

// ---- truck lines of a computation ------------------------------------------------------------

namespace {

// The lines of truck T at lateral position Y on the loading's surface, into
// LIGNE_1 (direction 1) and LIGNE_2 (direction 2) as the direction mode asks.
void LOC_LI_CAMION(TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL, const TRQ_T_CHARGEMENT& L, const TRQ_CHA::TRQ_T_CAMION& T,
                   double Y, std::span<double> LIGNE_1, std::span<double> LIGNE_2,
                   TRQ_TAB::TRQ_T_SOMMES_LI_CAMION* SOMMES = nullptr) {
  if (L.P_TABLIER == nullptr || L.P_SI == nullptr) return;
  int P = 3;
  const double h = L.P_SI->PAS_X_LI_CST;
  for (int w = 1; w <= T.NB_ROUES && w <= T.P_ROUE.TAILLE(); ++w)
    P += static_cast<int>((T.P_ROUE(w).IMPACT_X + 2 * L.LONG_DIFFUSION) / h + 1.0);
  if (L.MODE_CAMION == 0 || L.MODE_CAMION == 1)
    TRQ_TAB::TAB_CALCULER_LI_CAMION(TRAVAIL, *L.P_TABLIER, T, L.LONG_DIFFUSION, L.NB_PAS_SI, 1, L.X_DEB_LI_CAM[0], Y, P,
                                    L.NB_PTS_LI_CAM[0], LIGNE_1, L.P_SI, nullptr, SOMMES, L.APRES_SAUT);
  if (L.MODE_CAMION == 2 || (L.MODE_CAMION == 0 && !T.SYMETRIQUE))
    TRQ_TAB::TAB_CALCULER_LI_CAMION(TRAVAIL, *L.P_TABLIER, T, L.LONG_DIFFUSION, L.NB_PAS_SI, 2, L.X_DEB_LI_CAM[1], Y, P,
                                    L.NB_PTS_LI_CAM[1], LIGNE_2, L.P_SI, nullptr, SOMMES, L.APRES_SAUT);
}

}  // namespace

void CHT_GENERER_LI_LONG_CAMION(TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL, const TRQ_CHA::TRQ_T_CAMION& CAMION,
                                double Y, std::span<double> LIGNE_1, std::span<double> LIGNE_2,
                                TRQ_TAB::TRQ_T_SOMMES_LI_CAMION* SOMMES) {
  if (CHT_ETAT().COURANT != nullptr) LOC_LI_CAMION(TRAVAIL, *CHT_ETAT().COURANT, CAMION, Y, LIGNE_1, LIGNE_2, SOMMES);
}

std::vector<TRQ_T_GRILLE_POSITIONS> CHT_GRILLES_SAUTS(const TRQ_T_CHARGEMENT& L) {
  std::vector<TRQ_T_GRILLE_POSITIONS> r;
  const TRQ_INF_SI::TRQ_T_SI* SI = L.P_SI;
  if (SI == nullptr || L.P_TABLIER == nullptr || !SI->P_TAB_LI_VAR.PRESENT() || SI->NB_LI < 1 ||
      SI->P_TAB_LI_VAR.TAILLE() < SI->NB_LI)
    return r;
  // The jumps and kinks of the surface's lines, in their own abscissae.
  std::vector<double> sauts, plis;
  double x_debut = 0.0;
  for (int k = 1; k <= SI->NB_LI; ++k) {
    const TRQ_INF_SI::TRQ_T_LI_VAR& v = SI->P_TAB_LI_VAR(k);
    if (v.NB_PTS_LI_VAR < 1 || v.P_X_LI_VAR.VALEURS().empty()) return r;
    x_debut = v.P_X_LI_VAR.VALEURS()[0];
    sauts.insert(sauts.end(), v.SAUTS.begin(), v.SAUTS.end());
    plis.insert(plis.end(), v.PLIS.begin(), v.PLIS.end());
  }
  for (std::vector<double>* t : {&sauts, &plis}) {
    std::sort(t->begin(), t->end());
    t->erase(std::unique(t->begin(), t->end()), t->end());
  }
  const double c = L.NB_PAS_SI * SI->PAS_X_LI_CST;
  if ((sauts.empty() && plis.empty()) || !(c > 0.0)) return r;
  // Each point wheel, and each end of each contact, at the first position of
  // its direction's grid (the plain one), in the lines' abscissae; and each
  // contact's centre.
  std::vector<double> points, ponctuels, centres;
  for (int k = 1; k <= 2; ++k) {
    if (L.NB_PTS_LI_CAM[static_cast<std::size_t>(k - 1)] < 1) continue;
    if ((L.MODE_CAMION == 1 && k == 2) || (L.MODE_CAMION == 2 && k == 1)) continue;
    const double x0 = L.X_DEB_LI_CAM[static_cast<std::size_t>(k - 1)] - L.DECALAGE_LI_CAM - L.P_TABLIER->X_ORIGINE + x_debut;
    for (int j = 0; j < L.NB_CAM_CHT; ++j) {
      const TRQ_CHA::TRQ_T_CAMION* T = L.P_CAM_CHT[static_cast<std::size_t>(j)].PTR_CAMION;
      if (T == nullptr) continue;
      const bool inverse = k == 2 && !T->SYMETRIQUE;
      for (int w = 1; w <= T->NB_ROUES && w <= T->P_EXT_ROUE.TAILLE(); ++w) {
        const TRQ_CHA::TRQ_T_EXT_ROUE& e = T->P_EXT_ROUE(w);
        const double m = x0 + (inverse ? e.DX_AR : e.DX_AV);
        const double lx = std::max(e.IMPACT_X_EFF, TRQ_TAB::LONGUEUR_PONCTUELLE);
        if (lx <= TRQ_TAB::LONGUEUR_PONCTUELLE) {
          ponctuels.push_back(m);
          points.push_back(m);
        } else {
          points.push_back(m - 0.5 * lx);
          points.push_back(m + 0.5 * lx);
          centres.push_back(m);
        }
      }
    }
  }
  r = UTI_LI::UTI_LI_GRILLES_SAUTS(points, ponctuels, sauts, c);
  if (plis.empty()) return r;
  centres.insert(centres.end(), points.begin(), points.end());
  const std::vector<TRQ_T_GRILLE_POSITIONS> p = UTI_LI::UTI_LI_GRILLES_PLIS(centres, plis, c, r);
  r.insert(r.end(), p.begin(), p.end());
  return r;
}

void LOC_ALLOUER_TABLE_CHT_CAM_ZC(TRQ_MEM::Tab1<TRQ_T_CHT_CAM_ZC>& P_CHT_CAM_ZC, int n) {
  if (P_CHT_CAM_ZC.PRESENT() && P_CHT_CAM_ZC.TAILLE() >= n) return;
  TRQ_MEM::MEM_OBTENIR([&] { P_CHT_CAM_ZC.DIMENSIONNER(n); });
}

void LOC_ALLOUER_LI_CAM_ZC(TRQ_T_CHT_CAM_ZC& ZC, int n, int TAILLE_1, int TAILLE_2) {
  if (ZC.P_TAB_LI_CAM.PRESENT() && ZC.P_TAB_LI_CAM.TAILLE() < n) ZC.P_TAB_LI_CAM.LIBERER();
  if (!ZC.P_TAB_LI_CAM.PRESENT() && !TRQ_MEM::MEM_OBTENIR([&] { ZC.P_TAB_LI_CAM.DIMENSIONNER(n); })) return;
  for (int q = 1; q <= n; ++q) {
    TRQ_MEM::MEM_ALLOUER_R1(ZC.P_TAB_LI_CAM(q).P_Z_LI_CAM_ALLER, TAILLE_1);
    TRQ_MEM::MEM_ALLOUER_R1(ZC.P_TAB_LI_CAM(q).P_Z_LI_CAM_RETOUR, TAILLE_2);
  }
}

void LOC_TABULER_LI_LONG_CAMION_EC1_2D(TRQ_T_CHARGEMENT& L, const TRQ_CHA::TRQ_T_CAMION& CAMION,
                                       TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL) {
  const int r = CAMION.INDICE_CHARGEMENT;
  if (r == 0) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_INDICE_CAMION);
    return;
  }
  TRQ_TAB::TRQ_T_SOMMES_LI_CAMION sommes;  // the truck's sums along the deck, for every lateral position
  for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
    double a = z.Y_MIN, b = z.Y_MAX;
    if (CAMION.ID_CAMION == L.VS.ID_VS && CAMION.STANDARD == L.VS.EST_STANDARD_VS && L.VS.OPT_Y_LIM_VS) {
      a = L.VS.Y_LIM_VS[0];
      b = L.VS.Y_LIM_VS[1];
    }
    const double R = b - CAMION.LARGEUR - a;
    const double p = z.LARGEUR_BANDE;
    const int m = p > 0.0 ? static_cast<int>(std::max(1.0, R / p + 1.0)) : 1;
    const double pas = m > 1 ? R / (m - 1) : p;
    if (r > z.P_CHT_CAM_ZC.TAILLE()) continue;
    TRQ_T_CHT_CAM_ZC& ligne = z.P_CHT_CAM_ZC(r);
    LOC_ALLOUER_LI_CAM_ZC(ligne, m, L.NB_PTS_LI_CAM[0], L.NB_PTS_LI_CAM[1]);
    if (!ligne.P_TAB_LI_CAM.PRESENT()) return;
    ligne.NB_POS_Y = m;
    ligne.Y_POS_1 = a;
    ligne.PAS_Y = pas;
    for (int q = 1; q <= m; ++q)
      LOC_LI_CAMION(TRAVAIL, L, CAMION, a + (q - 1) * pas, ligne.P_TAB_LI_CAM(q).P_Z_LI_CAM_ALLER.VALEURS(),
                    ligne.P_TAB_LI_CAM(q).P_Z_LI_CAM_RETOUR.VALEURS(), &sommes);
  }
}

void CHT_INITIALISER_CALCULS_LI(TRQ_T_CHARGEMENT& L, TRQ_TAB::TRQ_T_TABLIER& TABLIER, TRQ_INF_SI::TRQ_T_SI& SI,
                                TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL) {
  const int t = CHT_DONNER_TYPE_SI_CALCUL(L, SI);
  L.X_DEB_LI_CAM = {TABLIER.X_ORIGINE, TABLIER.X_ORIGINE};
  L.NB_PTS_LI_CAM = {0, 0};
  const double c = L.NB_PAS_SI * SI.PAS_X_LI_CST;
  const double h = 0.5 * c;
  if (c <= 0.0) return;
  for (int k = 1; k <= 2; ++k) {
    if ((L.MODE_CAMION == 1 && k == 2) || (L.MODE_CAMION == 2 && k == 1)) continue;
    for (int j = 0; j < L.NB_CAM_CHT; ++j) {
      TRQ_CHA::TRQ_T_CAMION* T = L.P_CAM_CHT[static_cast<std::size_t>(j)].PTR_CAMION;
      if (T == nullptr) continue;
      const double longueur = T->LONGUEUR + (T->EXCLUSION_ACTIVE ? 2 * L.VS.DEMI_LONGUEUR_EXCLUE : 0.0);
      double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
      TRQ_CHA::CHA_CALCULER_LIMITES_ROUES_CAMION(*T, k, xmin, xmax, ymin, ymax);
      xmin -= L.LONG_DIFFUSION;
      xmax += L.LONG_DIFFUSION;
      T->NB_PAS_LONG = static_cast<int>((longueur + h + T->ESPACEMENT_MIN) / c);
      const int g = xmax > 0 ? static_cast<int>((xmax + h) / c) : 0;
      const int n = static_cast<int>((h - xmin) / c) + g + SI.NB_X_LI_CST / L.NB_PAS_SI;
      L.X_DEB_LI_CAM[static_cast<std::size_t>(k - 1)] =
          std::min(L.X_DEB_LI_CAM[static_cast<std::size_t>(k - 1)], TABLIER.X_ORIGINE - g * c);
      L.NB_PTS_LI_CAM[static_cast<std::size_t>(k - 1)] = std::max(L.NB_PTS_LI_CAM[static_cast<std::size_t>(k - 1)], n);
    }
  }
  // A shifted grid starts earlier by less than a step and takes one
  // position more: it still covers the whole run.
  if (L.DECALAGE_LI_CAM != 0.0)
    for (int k = 0; k < 2; ++k)
      if (L.NB_PTS_LI_CAM[static_cast<std::size_t>(k)] > 0) {
        L.X_DEB_LI_CAM[static_cast<std::size_t>(k)] += L.DECALAGE_LI_CAM;
        ++L.NB_PTS_LI_CAM[static_cast<std::size_t>(k)];
      }
  for (TRQ_T_CAM_CHT& r : L.P_CAM_CHT) r.CAM_RETENU_MV = 0;
  if (L.TYPE_REGLE == REGLE_EC1) {
    L.NB_CAMIONS_FILE = 0;
    for (int i = 0; i < std::min(L.NB_MV, static_cast<int>(L.P_TABLE_MV.size())); ++i) {
      const TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(i)];
      if (M.NB_CAM_MV == 1 && !M.P_CAM_MV.empty() && M.P_CAM_MV[0].PTR_CAMION != nullptr &&
          !M.P_CAM_MV[0].PTR_CAMION->EXCLUSION_ACTIVE && M.P_CAM_MV[0].INDICE_CAM_CHT >= 1 &&
          M.P_CAM_MV[0].INDICE_CAM_CHT <= L.NB_CAM_CHT)
        L.P_CAM_CHT[static_cast<std::size_t>(M.P_CAM_MV[0].INDICE_CAM_CHT - 1)].CAM_RETENU_MV = 1;
      L.NB_CAMIONS_FILE = std::max(L.NB_CAMIONS_FILE, CHT_DONNER_NB_CAMION_FILE_MV(M));
    }
  } else {
    const TRQ_CHA::TRQ_T_CAMION* c1 = L.NB_CAM_CHT > 0 ? L.P_CAM_CHT[0].PTR_CAMION : nullptr;
    L.NB_CAMIONS_FILE = c1 != nullptr ? c1->NB_VEHICULES_FILE : 0;
  }
  const double Ym = (TABLIER.Y_MIN + TABLIER.Y_MAX) / 2;
  const bool zones_2d = L.TYPE_REGLE == REGLE_EC1 && t == 6 && L.NB_ZC > 0;
  if (zones_2d)
    for (TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) LOC_ALLOUER_TABLE_CHT_CAM_ZC(z.P_CHT_CAM_ZC, L.NB_CAM_CHT);
  for (int j = 0; j < L.NB_CAM_CHT; ++j) {
    TRQ_T_CAM_CHT& r = L.P_CAM_CHT[static_cast<std::size_t>(j)];
    if (r.PTR_CAMION == nullptr) continue;
    TRQ_MEM::MEM_ALLOUER_R1(r.P_Z_LI_CAM_ALLER, L.NB_PTS_LI_CAM[0]);
    TRQ_MEM::MEM_ALLOUER_R1(r.P_Z_LI_CAM_RETOUR, L.NB_PTS_LI_CAM[1]);
    if (t >= 1 && t <= 4) {
      TRQ_MEM::MEM_ALLOUER_REEL_EXT(r.X_CAM_FILE, L.NB_CAMIONS_FILE);
      LOC_LI_CAMION(TRAVAIL, L, *r.PTR_CAMION, Ym - r.PTR_CAMION->LARGEUR / 2, r.P_Z_LI_CAM_ALLER.VALEURS(),
                    r.P_Z_LI_CAM_RETOUR.VALEURS());
    } else if (zones_2d) {
      LOC_TABULER_LI_LONG_CAMION_EC1_2D(L, *r.PTR_CAMION, TRAVAIL);
    }
  }
}

void LOC_INIT_IMPACT_X(TRQ_T_CHARGEMENT& L) {
  const bool camions = CHT_EST_CAMION_F61(L.CODE_CHARGE);
  for (int j = 0; j < L.NB_CAM_CHT; ++j) {
    TRQ_CHA::TRQ_T_CAMION* T = L.P_CAM_CHT[static_cast<std::size_t>(j)].PTR_CAMION;
    if (T == nullptr) continue;
    if (camions) TRQ_CHA::TRQ_CHA_VERIFIER_CAMION(*T);
    for (int w = 1; w <= T->NB_ROUES && w <= T->P_ROUE.TAILLE() && w <= T->P_EXT_ROUE.TAILLE(); ++w)
      T->P_EXT_ROUE(w).IMPACT_X_EFF = T->P_ROUE(w).IMPACT_X + 2 * L.LONG_DIFFUSION;
  }
}

int CHT_DONNER_NB_CAMION_FILE_MV(const TRQ_T_MODELE_VOIE& M) {
  int s = 0;
  for (int k = 0; k < std::min(M.NB_CAM_MV, static_cast<int>(M.P_CAM_MV.size())); ++k)
    if (M.P_CAM_MV[static_cast<std::size_t>(k)].PTR_CAMION != nullptr)
      s += M.P_CAM_MV[static_cast<std::size_t>(k)].PTR_CAMION->NB_VEHICULES_FILE;
  return s;
}

double CHT_DONNER_Y_MEDIAN_CAMION(const TRQ_CHA::TRQ_T_CAMION& CAMION, const TRQ_T_ZONE_CHARGEABLE& ZONE, double Y_AXE,
                                  std::optional<double> DEPORT, std::optional<int> MODE, std::optional<bool> COTE) {
  const double w = CAMION.LARGEUR / 2;
  const double b = ZONE.LARGEUR_VOIE, e = b / 2, y = Y_AXE;
  const double d = DEPORT.value_or(CAMION.DEPORT);
  const int m = MODE.value_or(CAMION.MODE_POSITION_Y);
  const bool s = COTE.value_or(false);
  const bool etroite = b < CAMION.LARGEUR - 0.001;
  const double t = etroite ? (s ? y - e : y + e) : y;
  double delta = 0.0;
  if (m == 1)
    delta = s ? -(w - e) : (w - e);
  else if (m == 2)
    delta = s ? -d : d;
  else if (m == 3)
    delta = (y - t) + (s ? -(w - e + std::abs(d)) : (w - e + std::abs(d)));
  const double Y = t + delta;
  if (m == 2 || m == 3) {
    const double lo = s ? (etroite ? t - b : t - e) : y - e;
    const double hi = s ? y + e : (etroite ? t + b : t + e);
    if (lo - 0.001 > Y - w || Y + w > hi + 0.001) ERR::ERR_STOCKER_ERREUR(ERR::AVERT_DEPORT);
  }
  return Y;
}

TRQ_T_PLAGE_Y CHT_PLAGE_Y_CAMION(const TRQ_CHA::TRQ_T_CAMION& CAMION, const TRQ_T_ZONE_CHARGEABLE& ZONE, double Y_AXE,
                                 const TRQ_T_CAM_CHT& R) {
  const double e = ZONE.LARGEUR_VOIE / 2;
  if (R.LIBRE_VOIE && ZONE.LARGEUR_VOIE >= CAMION.LARGEUR - 0.001)
    return {Y_AXE - e, std::max(Y_AXE + e - CAMION.LARGEUR, Y_AXE - e)};
  const double y0 = CHT_DONNER_Y_MEDIAN_CAMION(CAMION, ZONE, Y_AXE, R.DEPORT_CAM, R.MODE_POSITION_CAM, false) -
                    CAMION.LARGEUR / 2;
  return {y0, y0};
}

bool CHT_LINEAIRE_EN_TRAVERS(const TRQ_INF_SI::TRQ_T_SI& SI) { return SI.NB_LI <= 2 || SI.P_Y_LI.TAILLE() < 3; }

double CHT_PAS_Y(const TRQ_T_PLAGE_Y& PLAGE, const TRQ_INF_SI::TRQ_T_SI& SI) {
  const double d = PLAGE.Y0_MAX - PLAGE.Y0_MIN;
  if (!(d > 0.0) || CHT_LINEAIRE_EN_TRAVERS(SI)) return 0.0;
  double ecart = std::numeric_limits<double>::infinity();
  for (int j = 2; j <= std::min(SI.NB_LI, SI.P_Y_LI.TAILLE()); ++j)
    if (const double e = std::abs(SI.P_Y_LI(j) - SI.P_Y_LI(j - 1)); e > 0.0) ecart = std::min(ecart, e);
  if (!std::isfinite(ecart)) return 0.0;
  return d / std::clamp(static_cast<int>(std::ceil(d / (ecart / 4))), 1, 64);
}

std::vector<double> CHT_FRACTIONS_Y(const TRQ_T_PLAGE_Y& PLAGE, const TRQ_INF_SI::TRQ_T_SI& SI) {
  const double d = PLAGE.Y0_MAX - PLAGE.Y0_MIN;
  if (!(d > 0.0)) return {0.0};
  const double pas = CHT_PAS_Y(PLAGE, SI);
  if (!(pas > 0.0)) return {0.0, 1.0};
  const int n = static_cast<int>(std::lround(d / pas));
  std::vector<double> f(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k <= n; ++k) f[static_cast<std::size_t>(k)] = static_cast<double>(k) / n;
  return f;
}

// ---- effect details ------------------------------------------------------------------------------

namespace {

// A real right-aligned in W characters with D decimals, W asterisks when too wide.
std::string LOC_FORMAT_F(double v, int W, int D) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%*.*f", W, D, v);
  std::string r(tampon);
  return static_cast<int>(r.size()) > W ? std::string(static_cast<std::size_t>(W), '*') : r;
}
// A real with three decimals, no padding.
std::string LOC_FIXE3(double v) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.3f", v);
  return tampon;
}
std::string LOC_FORMAT_I(long v, int W) {
  std::string r = std::to_string(v);
  if (static_cast<int>(r.size()) > W) return std::string(static_cast<std::size_t>(W), '*');
  return std::string(static_cast<std::size_t>(W) - r.size(), ' ') + r;
}

}  // namespace

void CHT_ECRIRE_DETAILS_EFFETS(std::vector<std::string>& LIGNES) {
  LIGNES.clear();
  if (CHT_ETAT().COURANT == nullptr) return;
  const TRQ_T_CHARGEMENT& L = *CHT_ETAT().COURANT;
  for (const bool maxi : {true, false}) {
    const std::array<double, 3>& E = maxi ? L.EFFET_MAX : L.EFFET_MIN;
    const int N = maxi ? L.NB_MV_MAX : L.NB_MV_MIN;
    LIGNES.emplace_back();
    LIGNES.push_back((maxi ? "MAX " : "MIN ") + std::string(47, maxi ? '=' : '-'));
    LIGNES.push_back(std::string(maxi ? "effet max" : "effet min") + "  " + LOC_FORMAT_F(E[0] + E[1] + E[2], 10, 3) +
                     "  nb MV :  " + LOC_FORMAT_I(N, 2));
    LIGNES.push_back("cam  " + LOC_FORMAT_F(E[0], 10, 3));
    LIGNES.push_back("rep  " + LOC_FORMAT_F(E[1], 10, 3));
    LIGNES.push_back("AR   " + LOC_FORMAT_F(E[2], 10, 3));
    for (int i = 1; i <= N && i <= static_cast<int>(L.P_TABLE_MV.size()); ++i) {
      const TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(i - 1)];
      const TRQ_T_EFFET_MV& R = maxi ? M.EFFET_MAX_MV : M.EFFET_MIN_MV;
      LIGNES.push_back("    Y_Axe_Voie      " + LOC_FORMAT_F(R.Y_EFFET_MV, 10, 3));
      LIGNES.push_back("    ib_ZC_1         " + LOC_FORMAT_I(R.IB1_MV, 4));
      LIGNES.push_back("    Est_Calage_Max   " + std::string(R.COTE_MV != 0 ? "T" : "F"));
    }
  }
}

// ---- where the loads of an extreme were placed ------------------------------------------------

void CHT_FUSIONNER_INTERVALLES(std::vector<std::pair<double, double>>& Z) {
  if (Z.empty()) return;
  std::sort(Z.begin(), Z.end());
  std::size_t m = 0;
  for (std::size_t i = 1; i < Z.size(); ++i) {
    if (Z[i].first <= Z[m].second)
      Z[m].second = std::max(Z[m].second, Z[i].second);
    else
      Z[++m] = Z[i];
  }
  Z.resize(m + 1);
}

namespace {

// The zones ZONES (ascending) with the stretches where the partial patches
// of strip [Y1, Y2] reach the ordinate y (their bounds linear between their
// points), merged where they touch.
void LOC_ZONES_PARTIELLES_AXE(const TRQ_T_POSE& pose, double Y1, double Y2, double y,
                              std::vector<std::pair<double, double>>& ZONES) {
  const std::size_t avant = ZONES.size();
  for (const TRQ_T_PLAQUE_PARTIELLE& p : pose.PARTIELLES) {
    if (!(p.INTENSITE > 0.0) || p.Y1 != Y1 || p.Y2 != Y2 || p.FIN > pose.POINTS_PARTIELS.size()) continue;
    // d(x) = min(y - BAS, HAUT - y), linear between the points: the
    // stretches where it is not negative.
    const auto d = [&](const TRQ_T_POINT_PARTIEL& q) { return std::min(y - q.BAS, q.HAUT - y); };
    double debut = 0.0;
    bool dedans = false;
    for (std::size_t k = p.DEBUT; k < p.FIN; ++k) {
      const TRQ_T_POINT_PARTIEL& q = pose.POINTS_PARTIELS[k];
      const double v = d(q);
      if (k > p.DEBUT) {
        const TRQ_T_POINT_PARTIEL& a = pose.POINTS_PARTIELS[k - 1];
        const double u = d(a);
        // Where the bound crosses y between the two points.
        const double x = u != v ? a.X + (q.X - a.X) * u / (u - v) : q.X;
        if (dedans && v < 0.0) {
          ZONES.emplace_back(debut, x);
          dedans = false;
        } else if (!dedans && v >= 0.0) {
          debut = u >= 0.0 ? a.X : x;
          dedans = true;
        }
      } else if (v >= 0.0) {
        debut = q.X;
        dedans = true;
      }
    }
    if (dedans && p.FIN > p.DEBUT) ZONES.emplace_back(debut, pose.POINTS_PARTIELS[p.FIN - 1].X);
  }
  if (ZONES.size() == avant) return;
  CHT_FUSIONNER_INTERVALLES(ZONES);
  // A stretch of no length (the bound touching y at a point) is none.
  ZONES.erase(std::remove_if(ZONES.begin(), ZONES.end(), [](const auto& z) { return !(z.second > z.first); }),
              ZONES.end());
}

}  // namespace

namespace {

// The lines of the distributed load of pose (a surface computation's) as
// placed: each patch of intensity, its strips side by side with the same
// intensity and zones in one line (its extent across, intensity, zones
// along the deck), then each partial patch (its extent, intensity, and at
// each of its points the abscissa and the bounds across, linear between).
std::vector<std::string> LOC_LIGNES_REPARTIE_POSEE(const TRQ_T_POSE& pose) {
  constexpr std::size_t ZONES_LIGNE = 6, POINTS_LIGNE = 4;
  std::vector<std::string> l;
  const auto plaque = [&](double y1, double y2, double q) {
    return "  y de" + LOC_FORMAT_F(y1, 9, 3) + " a" + LOC_FORMAT_F(y2, 9, 3) + "  intensite" + LOC_FORMAT_F(q, 10, 3) +
           " :";
  };
  for (std::size_t i = 0; i < pose.PLAQUES.size();) {
    const TRQ_T_PLAQUE& p = pose.PLAQUES[i];
    std::size_t j = i + 1;
    double y2 = p.Y2;
    for (; j < pose.PLAQUES.size() && pose.PLAQUES[j].Y1 == y2 && pose.PLAQUES[j].INTENSITE == p.INTENSITE &&
           pose.PLAQUES[j].X == p.X;
         ++j)
      y2 = pose.PLAQUES[j].Y2;
    if (p.INTENSITE != 0.0 && !p.X.empty()) {
      std::string t = plaque(p.Y1, y2, p.INTENSITE);
      for (std::size_t k = 0; k < p.X.size(); ++k) {
        if (k > 0 && k % ZONES_LIGNE == 0) l.push_back(std::exchange(t, "     "));
        t += " [" + LOC_FIXE3(p.X[k].first) + ", " + LOC_FIXE3(p.X[k].second) + "]";
      }
      l.push_back(std::move(t));
    }
    i = j;
  }
  for (const TRQ_T_PLAQUE_PARTIELLE& q : pose.PARTIELLES) {
    if (q.INTENSITE == 0.0 || q.FIN > pose.POINTS_PARTIELS.size() || q.FIN < q.DEBUT + 2) continue;
    std::string t = plaque(q.Y1, q.Y2, q.INTENSITE) + " partielle, x (y bas, y haut) :";
    for (std::size_t k = q.DEBUT; k < q.FIN; ++k) {
      if (k > q.DEBUT && (k - q.DEBUT) % POINTS_LIGNE == 0) l.push_back(std::exchange(t, "     "));
      const TRQ_T_POINT_PARTIEL& a = pose.POINTS_PARTIELS[k];
      t += " " + LOC_FIXE3(a.X) + " (" + LOC_FIXE3(a.BAS) + ", " + LOC_FIXE3(a.HAUT) + ")";
    }
    l.push_back(std::move(t));
  }
  if (!l.empty()) l.insert(l.begin(), "charge repartie posee, par bande (y, intensite : zones chargees en x) :");
  return l;
}

}  // namespace

TRQ_T_PLACEMENT CHT_DONNER_PLACEMENT(const TRQ_T_CHARGEMENT& L, bool MAXI, bool REPARTIE) {
  TRQ_T_PLACEMENT P;
  const TRQ_T_POSE& pose = MAXI ? L.POSE_MAX : L.POSE_MIN;
  const std::array<double, 3>& E = MAXI ? L.EFFET_MAX : L.EFFET_MIN;
  P.EFFET = E[0] + E[1] + E[2];
  P.EFFET_AR = E[2];
  // The line computations keep the loaded zones of their band (one line
  // for the whole deck), the surface ones a patch per strip or lane.
  const TRQ_BCR_BANDES::TRQ_T_EFFET_BCR& bande = MAXI ? L.BANDE.EFFET_MAX : L.BANDE.EFFET_MIN;
  for (std::size_t m = 0; m < L.P_TABLE_MV.size(); ++m) {
    const TRQ_T_EFFET_MV& R = MAXI ? L.P_TABLE_MV[m].EFFET_MAX_MV : L.P_TABLE_MV[m].EFFET_MIN_MV;
    if (R.NUM_MV_EFFET == 0 || R.NUM_ZC_EFFET == 0) continue;  // not retained
    P.DEFINI = true;
    // Placed with nothing of it loaded (the line paths place every model).
    if (R.NB_CAM_PLACES == 0 && R.EFFET_CAM_MV == 0.0 && R.EFFET_REP_MV == 0.0) continue;
    const int k = P.NB_VOIES++;
    if (k >= PLACEMENT_NB_VOIES) continue;
    TRQ_T_PLACEMENT_VOIE& V = P.VOIES[static_cast<std::size_t>(k)];
    V.MODELE = static_cast<int>(m) + 1;
    V.ZONE = R.NUM_ZC_EFFET;
    V.VOIE = R.NUM_VOIE_EFFET;
    V.Y_AXE = R.Y_EFFET_MV;
    V.EFFET_CAM = R.EFFET_CAM_MV;
    V.EFFET_REP = R.EFFET_REP_MV;
    V.NB_CAMIONS = std::min(R.NB_CAM_PLACES, static_cast<int>(R.P_TAB_CAM_EFFET.size()));
    V.SENS = V.NB_CAMIONS > 0 ? R.SENS_MV : 0;
    const TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[m];
    for (int t = 0; t < V.NB_CAMIONS && t < PLACEMENT_NB_CAMIONS; ++t) {
      const TRQ_T_CAM_EFFET& c = R.P_TAB_CAM_EFFET[static_cast<std::size_t>(t)];
      const int type = c.TYPE_CAM_EFFET;
      const double coef = type >= 1 && type <= static_cast<int>(M.P_CAM_MV.size())
                              ? M.P_CAM_MV[static_cast<std::size_t>(type - 1)].COEF_CAM
                              : 0.0;
      V.CAMIONS[static_cast<std::size_t>(t)] = {c.X_CAM_EFFET, c.Y_CAM_EFFET, coef};
    }
    // The distributed load under the lane's axis: the patch of positive
    // intensity across it (the strip, or the lane, that holds the axis),
    // else the band's loaded zones.
    if (!pose.DEFINIE && V.EFFET_REP != 0.0) {
      V.INTENSITE = M.COEF_REP[0] * bande.DENSITE;
      const int n = std::min(bande.NB_ZONES_CHARGEES, bande.P_ZONES_BCR.TAILLE());
      for (int z = 1; z <= n; ++z) {
        const TRQ_BCR_BANDES::TRQ_T_ZONE_BCR& b = bande.P_ZONES_BCR(z);
        if (V.NB_ZONES_X < PLACEMENT_NB_ZONES_X)
          V.ZONES_X[static_cast<std::size_t>(V.NB_ZONES_X)] = {b.X_DEBUT_ZONE, b.X_FIN_ZONE};
        ++V.NB_ZONES_X;
        V.LONGUEUR_CHARGEE += b.X_FIN_ZONE - b.X_DEBUT_ZONE;
      }
    }
    // Where the surface changes sign across that strip, its partial
    // patches add where they reach the axis.
    for (const TRQ_T_PLAQUE& q : pose.PLAQUES) {
      if (!(q.INTENSITE > 0.0) || V.Y_AXE < q.Y1 || V.Y_AXE > q.Y2) continue;
      V.INTENSITE = q.INTENSITE;
      std::vector<std::pair<double, double>> zones = q.X;
      LOC_ZONES_PARTIELLES_AXE(pose, q.Y1, q.Y2, V.Y_AXE, zones);
      if (zones.empty()) continue;
      V.NB_ZONES_X = static_cast<int>(zones.size());
      for (std::size_t z = 0; z < zones.size(); ++z) {
        V.LONGUEUR_CHARGEE += zones[z].second - zones[z].first;
        if (z < static_cast<std::size_t>(PLACEMENT_NB_ZONES_X)) V.ZONES_X[z] = {zones[z].first, zones[z].second};
      }
      break;
    }
  }
  // The remaining area: its intensity; on a line, its width (the zones'
  // less the lanes retained) over the band's zones.
  if (P.EFFET_AR != 0.0 && L.AR.PTR_AR != nullptr && L.UDL.PTR_UDL != nullptr) {
    if (!pose.DEFINIE) {
      P.INTENSITE_AR = L.AR.Q_AR * bande.DENSITE;
      double largeur = 0.0;
      for (const TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) largeur += z.Y_MAX - z.Y_MIN;
      for (std::size_t m = 0; m < L.P_TABLE_MV.size(); ++m) {
        const TRQ_T_EFFET_MV& R = MAXI ? L.P_TABLE_MV[m].EFFET_MAX_MV : L.P_TABLE_MV[m].EFFET_MIN_MV;
        if (R.NUM_MV_EFFET == 0 || R.NUM_ZC_EFFET < 1 || R.NUM_ZC_EFFET > static_cast<int>(L.P_ZC.size())) continue;
        largeur -= (L.P_TABLE_MV[m].DEUX_VOIES ? 2 : 1) * L.P_ZC[static_cast<std::size_t>(R.NUM_ZC_EFFET - 1)].LARGEUR_VOIE;
      }
      P.LARGEUR_AR = largeur;
    } else if (L.UDL.PTR_UDL->P_F_DENSITE.COLONNES() == 1) {
      P.INTENSITE_AR = L.AR.Q_AR * L.UDL.PTR_UDL->P_F_DENSITE(2, 1);
    }
  }
  if (REPARTIE && !TRQ_MEM::MEM_OBTENIR([&] {
        if (pose.DEFINIE) {
          P.REPARTIE = LOC_LIGNES_REPARTIE_POSEE(pose);
          return;
        }
        // A line: every lane and the remaining area over the band's zones.
        const int n = std::min(bande.NB_ZONES_CHARGEES, bande.P_ZONES_BCR.TAILLE());
        if (n < 1) return;
        std::string t = "charge repartie posee, voies et aire restante : zones chargees en x :";
        for (int z = 1; z <= n; ++z) {
          if (z > 1 && (z - 1) % 6 == 0) P.REPARTIE.push_back(std::exchange(t, "     "));
          t += " [" + LOC_FIXE3(bande.P_ZONES_BCR(z).X_DEBUT_ZONE) + ", " + LOC_FIXE3(bande.P_ZONES_BCR(z).X_FIN_ZONE) +
               "]";
        }
        P.REPARTIE.push_back(std::move(t));
      }))
    P.REPARTIE.clear();
  P.DEFINI = P.DEFINI || pose.DEFINIE;
  return P;
}

std::vector<std::string> CHT_LIGNES_PLACEMENT(const TRQ_T_PLACEMENT& P) {
  std::vector<std::string> l;
  if (!P.DEFINI) {
    l.emplace_back("positions non conservees");
    return l;
  }
  if (P.NB_VOIES == 0) l.emplace_back("aucune voie chargee");
  for (int k = 0; k < std::min(P.NB_VOIES, PLACEMENT_NB_VOIES); ++k) {
    const TRQ_T_PLACEMENT_VOIE& V = P.VOIES[static_cast<std::size_t>(k)];
    std::string t = "modele de voie " + LOC_FORMAT_I(V.MODELE, 2) + " : zone " + LOC_FORMAT_I(V.ZONE, 2) + " voie " +
                    LOC_FORMAT_I(V.VOIE, 3) + "  axe y =" + LOC_FORMAT_F(V.Y_AXE, 9, 3);
    if (V.SENS > 0) t += "  sens " + LOC_FORMAT_I(V.SENS, 1);
    t += "  effet camions" + LOC_FORMAT_F(V.EFFET_CAM, 12, 3) + "  repartie" + LOC_FORMAT_F(V.EFFET_REP, 12, 3);
    l.push_back(std::move(t));
    for (int c = 0; c < std::min(V.NB_CAMIONS, PLACEMENT_NB_CAMIONS); ++c) {
      const auto& xy = V.CAMIONS[static_cast<std::size_t>(c)];
      l.push_back("    camion " + LOC_FORMAT_I(c + 1, 2) + " : x =" + LOC_FORMAT_F(xy[0], 10, 3) + "  y bord =" +
                  LOC_FORMAT_F(xy[1], 9, 3) + "  coefficient" + LOC_FORMAT_F(xy[2], 10, 3));
    }
    if (V.NB_CAMIONS > PLACEMENT_NB_CAMIONS)
      l.push_back("    ... " + std::to_string(V.NB_CAMIONS) + " camions en tout");
    if (V.NB_ZONES_X > 0) {
      std::string z = "    charge repartie : intensite" + LOC_FORMAT_F(V.INTENSITE, 10, 3) + "  longueur chargee" +
                      LOC_FORMAT_F(V.LONGUEUR_CHARGEE, 10, 3) + " :";
      for (int i = 0; i < std::min(V.NB_ZONES_X, PLACEMENT_NB_ZONES_X); ++i) {
        const auto& ab = V.ZONES_X[static_cast<std::size_t>(i)];
        z += " [" + LOC_FIXE3(ab[0]) + ", " + LOC_FIXE3(ab[1]) + "]";
      }
      if (V.NB_ZONES_X > PLACEMENT_NB_ZONES_X) z += " ...";
      l.push_back(std::move(z));
    }
  }
  if (P.NB_VOIES > PLACEMENT_NB_VOIES) l.push_back("... " + std::to_string(P.NB_VOIES) + " voies en tout");
  if (P.EFFET_AR != 0.0) {
    std::string t = "aire restante : effet" + LOC_FORMAT_F(P.EFFET_AR, 12, 3) + "  intensite" +
                    LOC_FORMAT_F(P.INTENSITE_AR, 10, 3);
    if (P.LARGEUR_AR >= 0.0) t += "  largeur" + LOC_FORMAT_F(P.LARGEUR_AR, 9, 3);
    l.push_back(std::move(t));
  }
  l.insert(l.end(), P.REPARTIE.begin(), P.REPARTIE.end());
  return l;
}

// ---- a single vehicle of an extreme between the grid's positions ----------------------------

namespace {

// A vehicle searched: where the computation placed it and where it ends.
struct VehiculeAffine {
  const TRQ_CHA::TRQ_T_CAMION* CAMION = nullptr;
  int SENS = 1;
  double X = 0.0, Y0 = 0.0;
  double F0 = 0.0;  // its effect where it stood (before its coefficient, of the extreme's sign)
  UTI_LI::UTI_T_AFFINAGE R;  // where it now stands along, and its effect
  double Y1 = 0.0;           // where it now stands across
};

// The vehicle of lane-model record R (model M) when it stands alone there.
const TRQ_CHA::TRQ_T_CAMION* LOC_VEHICULE_SEUL(const TRQ_T_MODELE_VOIE& M, const TRQ_T_EFFET_MV& R) {
  if (M.NB_CAM_MV != 1 || M.DEUX_VOIES || R.NB_CAM_PLACES != 1 || R.P_TAB_CAM_EFFET.empty() ||
      R.P_TAB_CAM_EFFET[0].TYPE_CAM_EFFET != 1)
    return nullptr;
  const TRQ_CHA::TRQ_T_CAMION* T = M.P_CAM_MV[0].PTR_CAMION;
  if (T == nullptr || (T->EXCLUSION_ACTIVE && M.PTR_REPARTIE != nullptr)) return nullptr;
  return T;
}

}  // namespace

int CHT_AFFINER_VEHICULES(TRQ_T_CHARGEMENT& L, bool MAXI, double POIDS, const TRQ_T_VALEUR_VEHICULE& VALEUR,
                          const TRQ_INF_SI::TRQ_T_SI* SURFACE) {
  if (L.P_SI == nullptr || !(L.P_SI->PAS_X_LI_CST > 0.0)) return 0;
  const double c = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  const double signe = MAXI ? 1.0 : -1.0;
  const int nb = std::min(MAXI ? L.NB_MV_MAX : L.NB_MV_MIN, static_cast<int>(L.P_TABLE_MV.size()));
  std::vector<VehiculeAffine> faits;
  int nb_valeurs = 0;
  double delta = 0.0;  // the change of the lane models' truck effects
  TRQ_T_POSE& pose = MAXI ? L.POSE_MAX : L.POSE_MIN;
  for (int m = 0; m < nb; ++m) {
    TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m)];
    TRQ_T_EFFET_MV& R = MAXI ? M.EFFET_MAX_MV : M.EFFET_MIN_MV;
    const TRQ_CHA::TRQ_T_CAMION* T = LOC_VEHICULE_SEUL(M, R);
    if (T == nullptr || R.SENS_MV < 1 || R.SENS_MV > 2) continue;
    TRQ_T_CAM_EFFET& v = R.P_TAB_CAM_EFFET[0];
    auto f = std::find_if(faits.begin(), faits.end(), [&](const VehiculeAffine& a) {
      return a.CAMION == T && a.SENS == R.SENS_MV && a.X == v.X_CAM_EFFET && a.Y0 == v.Y_CAM_EFFET;
    });
    const double coef = M.P_CAM_MV[0].COEF_CAM;
    if (f == faits.end()) {
      // Its effect where the computation placed it, as the search reads it
      // (the grid's positions read it on their cells).
      const double f0 = coef != 0.0 ? signe * VALEUR(*T, R.SENS_MV, v.X_CAM_EFFET, v.Y_CAM_EFFET) : 0.0;
      if (coef != 0.0) ++nb_valeurs;
      VehiculeAffine a{T, R.SENS_MV, v.X_CAM_EFFET, v.Y_CAM_EFFET, f0, {}};
      a.R = UTI_LI::UTI_T_AFFINAGE{a.X, a.F0, 0};
      // The grid's positions in this direction: the search stays among them.
      const std::size_t d = static_cast<std::size_t>(a.SENS - 1);
      const double x1 = L.X_DEB_LI_CAM[d], xn = x1 + std::max(L.NB_PTS_LI_CAM[d] - 1, 0) * c;
      // A vehicle free in its lane on a surface that is not linear across
      // moves across too, within a step of the places its computation
      // tried and inside its lane, the two searches in turn.
      TRQ_T_PLAGE_Y plage{a.Y0, a.Y0};
      double pas_y = 0.0;
      const int rang = M.P_CAM_MV[0].INDICE_CAM_CHT;
      if (SURFACE != nullptr && rang >= 1 && rang <= L.NB_CAM_CHT && R.NUM_ZC_EFFET >= 1 &&
          R.NUM_ZC_EFFET <= static_cast<int>(L.P_ZC.size()) &&
          L.P_CAM_CHT[static_cast<std::size_t>(rang - 1)].LIBRE_VOIE) {
        plage = CHT_PLAGE_Y_CAMION(*T, L.P_ZC[static_cast<std::size_t>(R.NUM_ZC_EFFET - 1)], R.Y_EFFET_MV,
                                   L.P_CAM_CHT[static_cast<std::size_t>(rang - 1)]);
        pas_y = CHT_PAS_Y(plage, *SURFACE);
      }
      double y = a.Y0;
      for (int tour = 0; tour < 8 && coef != 0.0; ++tour) {
        const auto g = [&](double x) { return signe * VALEUR(*T, a.SENS, x, y); };
        // On a flat top, its middle.
        const UTI_LI::UTI_T_AFFINAGE rx = UTI_LI::UTI_LI_AFFINER_AU_MILIEU(g, x1, xn, a.R.X, a.R.F, c, 1e-6 * c);
        nb_valeurs += rx.NB_VALEURS;
        a.R.X = rx.X, a.R.F = rx.F;
        if (!(pas_y > 0.0)) break;
        const double x = a.R.X;
        const auto h = [&](double yy) { return signe * VALEUR(*T, a.SENS, x, yy); };
        const UTI_LI::UTI_T_AFFINAGE ry = UTI_LI::UTI_LI_AFFINER_MAXIMUM(
            h, std::max(y - pas_y, plage.Y0_MIN), std::min(y + pas_y, plage.Y0_MAX), y, a.R.F, 1e-6 * pas_y);
        nb_valeurs += ry.NB_VALEURS;
        a.R.F = ry.F;
        if (ry.X == y) break;  // along, it stands at its best for that place
        y = ry.X;
      }
      a.Y1 = y;
      faits.push_back(a);
      f = faits.end() - 1;
    }
    // Where it now stands (its place when nothing beat it), valued as the
    // search read it: the concomitant values read it so too.
    const double cam = coef * signe * f->R.F;
    for (TRQ_T_VEHICULE_POSE& p : pose.VEHICULES)
      if (p.CAMION == T && p.SENS == f->SENS && p.X == f->X && p.Y0 == f->Y0 && !p.EXACT)
        p.X = f->R.X, p.Y0 = f->Y1, p.EXACT = true;
    delta += cam - R.EFFET_CAM_MV;
    if (pose.DEFINIE) R.EFFET_MV += cam - R.EFFET_CAM_MV;
    R.EFFET_CAM_MV = cam;
    v.X_CAM_EFFET = f->R.X;
    v.Y_CAM_EFFET = f->Y1;
    v.EXACT = true;
  }
  if (delta != 0.0) (MAXI ? L.EFFET_MAX : L.EFFET_MIN)[0] += POIDS * delta;
  return nb_valeurs;
}

// ---- the distributed load excluded around a vehicle --------------------------------------

void CHT_PREPARER_AIRE_CUM_LI(TRQ_T_AIRE_CUM_LI& LI, std::span<const double> X, std::span<const double> Z) {
  const std::size_t n = std::min(X.size(), Z.size());
  LI.P_X_LI = X.first(n);
  LI.P_Z_LI = Z.first(n);
  if (!TRQ_MEM::MEM_OBTENIR([&] { LI.P_AIRE_CUM.assign(n, 0.0); })) {
    LI.P_X_LI = LI.P_Z_LI = {};
    return;
  }
  for (std::size_t i = 1; i < n; ++i)
    LI.P_AIRE_CUM[i] = LI.P_AIRE_CUM[i - 1] + (X[i] - X[i - 1]) * 0.5 * (Z[i] + Z[i - 1]);
}

namespace {

// Running area of the line from its first point to x (clamped to the line).
double LOC_AIRE_JUSQUA(const TRQ_T_AIRE_CUM_LI& LI, double x) {
  const std::span<const double> X = LI.P_X_LI, Z = LI.P_Z_LI;
  const std::size_t n = std::min({X.size(), Z.size(), LI.P_AIRE_CUM.size()});
  if (n < 2 || x <= X[0]) return 0.0;
  if (x >= X[n - 1]) return LI.P_AIRE_CUM[n - 1];
  // The interval [X(j), X(j + 1)] that holds x.
  const std::size_t j = static_cast<std::size_t>(std::upper_bound(X.begin(), X.begin() + static_cast<std::ptrdiff_t>(n), x) - X.begin()) - 1;
  const double d = X[j + 1] - X[j];
  const double zx = d > 0.0 ? Z[j] + (Z[j + 1] - Z[j]) * (x - X[j]) / d : Z[j];
  return LI.P_AIRE_CUM[j] + (x - X[j]) * 0.5 * (Z[j] + zx);
}

// Exclusion window of a vehicle whose forward end is X_EXCLU: [XA, XB].
void LOC_FENETRE_EXCLUSION(const TRQ_T_CHARGEMENT& L, const TRQ_CHA::TRQ_T_CAMION& CAMION, double X_EXCLU,
                           double& XA, double& XB) {
  XA = X_EXCLU - 2.0 * L.VS.DEMI_LONGUEUR_EXCLUE - CAMION.LONGUEUR;
  XB = X_EXCLU;
  if (L.P_TABLIER != nullptr && L.P_SI != nullptr && L.P_SI->NB_X_LI_CST >= 1) {
    const double x0 = L.P_TABLIER->X_ORIGINE;
    XA = std::max(XA, x0);
    XB = std::min(XB, x0 + (L.P_SI->NB_X_LI_CST - 1) * L.P_SI->PAS_X_LI_CST);
  }
}

// Lateral extent [Y1, Y2] of strip I of zone ZC: 1..m from Y_MIN upward,
// m + 1..2m the same from Y_MAX downward; strips m and 2m are the narrower
// ones when the zone has one.
void LOC_BANDE_Y(const TRQ_T_ZONE_CHARGEABLE& ZC, int I, double& Y1, double& Y2) {
  const int m = ZC.NB_BANDES_ZC;
  const double dy = ZC.LARGEUR_BANDE;
  const double fin = ZC.LARGEUR_BANDE_FIN > 0.0 ? ZC.LARGEUR_BANDE_FIN : dy;
  if (I <= m) {
    Y1 = ZC.Y_MIN + (I - 1) * dy;
    Y2 = Y1 + (I == m ? fin : dy);
  } else {
    Y2 = ZC.Y_MAX - (I - m - 1) * dy;
    Y1 = Y2 - (I == 2 * m ? fin : dy);
  }
}

}  // namespace

double CHT_INTEGRALE_LI(const TRQ_T_AIRE_CUM_LI& LI, double XA, double XB) {
  if (!(XB > XA)) return 0.0;
  return LOC_AIRE_JUSQUA(LI, XB) - LOC_AIRE_JUSQUA(LI, XA);
}

void CHT_CALCUL_EFFET_UDL_EXCLU_BANDE_0(const TRQ_T_CHARGEMENT& L, bool EST_MAX, const TRQ_CHA::TRQ_T_CAMION& CAMION,
                                        double X_EXCLU, double& EFFET_EXCLU, const TRQ_T_AIRE_CUM_LI& LI) {
  EFFET_EXCLU = 0.0;
  double xa = 0.0, xb = 0.0;
  LOC_FENETRE_EXCLUSION(L, CAMION, X_EXCLU, xa, xb);
  if (xa >= xb) return;
  const TRQ_BCR_BANDES::TRQ_T_EFFET_BCR& e = EST_MAX ? L.BANDE.EFFET_MAX : L.BANDE.EFFET_MIN;
  for (int k = 1; k <= e.NB_ZONES_CHARGEES && k <= e.P_ZONES_BCR.TAILLE(); ++k) {
    const double za = std::max(e.P_ZONES_BCR(k).X_DEBUT_ZONE, xa), zb = std::min(e.P_ZONES_BCR(k).X_FIN_ZONE, xb);
    if (za < zb) EFFET_EXCLU += CHT_INTEGRALE_LI(LI, za, zb);
  }
}

double CHT_POIDS_UDL_EXCLU(bool EST_MAX, const TRQ_CHA::TRQ_T_CAMION& CAMION, double Y_CAMION,
                           const TRQ_T_MODELE_VOIE& MV, const TRQ_T_ZONE_CHARGEABLE& ZC, int N_DISCRET,
                           bool INVERSION_VOIES, int NUM_BANDE_1, std::array<double, 2> EFFETS_LONG) {
  const double ya = Y_CAMION - CAMION.LARGEUR / 2, yb = ya + CAMION.LARGEUR;
  const int i1 = NUM_BANDE_1, iN = i1 + N_DISCRET - 1, fin = MV.DEUX_VOIES ? i1 + 2 * N_DISCRET - 1 : iN;
  const int m = ZC.NB_BANDES_ZC;
  double a1 = MV.COEF_REP[0], a2 = MV.COEF_REP[1];
  if (MV.DEUX_VOIES && INVERSION_VOIES && i1 < m) std::swap(a1, a2);
  double somme = 0.0;
  // Each strip counts by the fraction of its width that the vehicle covers.
  for (int s = std::max(i1, 1); s <= fin && s <= 2 * m && s <= ZC.P_POND_BCR.TAILLE(); ++s) {
    double y1 = 0.0, y2 = 0.0;
    LOC_BANDE_Y(ZC, s, y1, y2);
    if (!(y2 > y1)) continue;
    const double f = std::clamp((std::min(y2, yb) - std::max(y1, ya)) / (y2 - y1), 0.0, 1.0);
    if (f <= 0.0) continue;
    const double p = (s <= iN ? a1 : a2) * ZC.P_POND_BCR(s);
    const bool meme_signe = EST_MAX ? p >= 0.0 : p < 0.0;
    somme += p * f * (meme_signe ? EFFETS_LONG[0] : EFFETS_LONG[1]);
  }
  return somme;
}

void CHT_CALCUL_EFFET_UDL_EXCLU_1D_15D(const TRQ_T_CHARGEMENT& L, bool EST_MAX, const TRQ_CHA::TRQ_T_CAMION& CAMION,
                                       double X_EXCLU, double Y_CAMION, const TRQ_T_MODELE_VOIE& MV,
                                       const TRQ_T_ZONE_CHARGEABLE& ZC, bool INVERSION_VOIES, int NUM_BANDE_1,
                                       std::array<double, 2> EFFETS_LONG, double& EFFET_EXCLU) {
  EFFET_EXCLU = 0.0;
  double xa = 0.0, xb = 0.0;
  LOC_FENETRE_EXCLUSION(L, CAMION, X_EXCLU, xa, xb);
  if (xa >= xb) return;
  EFFET_EXCLU = CHT_POIDS_UDL_EXCLU(EST_MAX, CAMION, Y_CAMION, MV, ZC, L.N_DISCRET_UDL, INVERSION_VOIES,
                                    NUM_BANDE_1, EFFETS_LONG);
}

}  // namespace TRQ_CHT
