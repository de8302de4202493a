// TRQ_EFF: selection, preparation and dispatch of the effect requests.
#include "Dormel/TRQ_EFF.hpp"

#include <iterator>
#include <unordered_map>

#include "Dormel/EFF_15D_GEN.hpp"
#include "Dormel/EFF_15D_MON.hpp"
#include "Dormel/EFF_1D.hpp"
#include "Dormel/EFF_2D_GEN.hpp"
#include "Dormel/EFF_2D_LIN.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Dormel/UTI_LI.hpp"

namespace TRQ_EFF {

namespace ERR = TRQ_ERR_ERREURS;

namespace {

// References of a request.
struct Requete {
  TRQ_CHT::TRQ_T_CHARGEMENT* CHARGEMENT = nullptr;
  TRQ_TAB::TRQ_T_TABLIER* TABLIER = nullptr;
  TRQ_INF_SI::TRQ_T_SI* SI = nullptr;
  int NUM_SI = 0;
  int CODE = 0;
};

// Clears the results of a loading before a computation.
void LOC_INIT_ZERO_EFFETS(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  L.EFFET_MAX = {0.0, 0.0, 0.0};
  L.EFFET_MIN = {0.0, 0.0, 0.0};
  L.NB_MV_MAX = L.NB_MV_MIN = 0;
  // Where the loads were placed: nothing of an earlier computation is kept
  // (a lane model the new one does not retain, a surface placement after a
  // line computation).
  for (TRQ_CHT::TRQ_T_MODELE_VOIE& M : L.P_TABLE_MV)
    for (TRQ_CHT::TRQ_T_EFFET_MV* e : {&M.EFFET_MAX_MV, &M.EFFET_MIN_MV}) {
      *e = TRQ_CHT::TRQ_T_EFFET_MV{};
      e->SENS_MV = 1;  // as a lane model is defined
    }
  L.POSE_MAX = L.POSE_MIN = TRQ_CHT::TRQ_T_POSE{};
  for (TRQ_BCR_BANDES::TRQ_T_EFFET_BCR* e : {&L.BANDE.EFFET_MAX, &L.BANDE.EFFET_MIN}) {
    e->NB_ZONES_CHARGEES = 0;
    TRQ_BCR_BANDES::LOC_VIDER_EFFET_BCR(*e);
  }
}

// Deck and surface NUM_SI of the loading (2020 when the surface is absent).
bool LOC_TABLIER_SI(Requete& R, int NUM_SI) {
  R.TABLIER = nullptr;
  R.SI = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(R.CHARGEMENT->NUM_TABLIER, R.TABLIER);
  if (R.TABLIER != nullptr) TRQ_TAB::TAB_DONNER_SI(*R.TABLIER, NUM_SI, R.SI);
  if (R.SI == nullptr) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_NUM_SI);
    return false;
  }
  TRQ_CHT::CHT_ASSOCIER_TABLIER_SI(*R.CHARGEMENT, R.TABLIER, R.SI);
  return true;
}

// The effect routine of the class and computation type. A Eurocode loading
// whose special vehicle has lateral limits goes to the general routines.
void LOC_DISPATCHER(int CLASSE, int t, TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_CONTEXTE& C) {
  const bool limites = CLASSE == CLASSE_EC1 && L.VS.ID_VS != 0 && L.VS.OPT_Y_LIM_VS;
  if (CLASSE == CLASSE_AUCUNE) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_MODELE_NON_CALCULE);
  } else if (t == 1) {
    if (CLASSE == CLASSE_EC1)
      EFF_1D::EFF_CAL_EFFET_1D_EC1(L, C.SURFACES.LIGNE);
    else if (CLASSE == CLASSE_F61_REP)
      EFF_1D::EFF_CAL_EFFET_1D_F61_REP(L, C.SURFACES.LIGNE);
    else
      EFF_1D::EFF_CAL_EFFET_1D_F61_CAM(L, C.SURFACES.LIGNE);
  } else if ((t == 2 || t == 3) && !limites) {
    if (CLASSE == CLASSE_EC1)
      EFF_15D_MON::EFF_CAL_EFFET_15D_MON_EC1(L, C.SURFACES);
    else if (CLASSE == CLASSE_F61_REP)
      EFF_15D_MON::EFF_CAL_EFFET_15D_MON_F61_REP(L, C.SURFACES);
    else
      EFF_15D_MON::EFF_CAL_EFFET_15D_MON_F61_CAM(L, C.SURFACES);
  } else if (t >= 2 && t <= 4) {
    if (CLASSE == CLASSE_EC1)
      EFF_15D_GEN::EFF_CAL_EFFET_15D_GEN_EC1(L, C.SURFACES);
    else if (CLASSE == CLASSE_F61_REP)
      EFF_15D_GEN::EFF_CAL_EFFET_15D_GEN_F61_REP(L, C.SURFACES);
    else
      EFF_15D_GEN::EFF_CAL_EFFET_15D_GEN_F61_CAM(L, C.SURFACES);
  } else if (t == 5 && !limites) {
    if (CLASSE == CLASSE_EC1)
      EFF_2D_LIN::EFF_CAL_EFFET_2D_LIN_EC1(L, C.SURFACES.SURFACE);
    else if (CLASSE == CLASSE_F61_REP)
      EFF_2D_LIN::EFF_CAL_EFFET_2D_LIN_F61_REP(L, C.SURFACES.SURFACE);
    else
      EFF_2D_LIN::EFF_CAL_EFFET_2D_LIN_F61_CAM(L, C.SURFACES.SURFACE);
  } else if (t == 5 || t == 6) {
    if (CLASSE == CLASSE_EC1)
      EFF_2D_GEN::EFF_CAL_EFFET_2D_GEN_EC1(L, C.SURFACES.SURFACE);
    else if (CLASSE == CLASSE_F61_REP)
      EFF_2D_GEN::EFF_CAL_EFFET_2D_GEN_F61_REP(L, C.SURFACES.SURFACE);
    else
      EFF_2D_GEN::EFF_CAL_EFFET_2D_GEN_F61_CAM(L, C.SURFACES.SURFACE);
  } else {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_EFFET);
  }
}

}  // namespace

int LOC_CLASSE_CHARGEMENT(int CODE) {
  if (TRQ_CHT::CHT_EST_CODE_EC1(CODE)) return CLASSE_EC1;
  if (TRQ_CHT::CHT_EST_REPARTIE_F61(CODE)) return CLASSE_F61_REP;
  if (TRQ_CHT::CHT_EST_CAMION_F61(CODE)) return CLASSE_F61_CAM;
  return CLASSE_AUCUNE;
}

void TRQ_EFF_CALCULER_EFFET(TRQ_T_CONTEXTE& CONTEXTE, double& EFFET_MAX, double& EFFET_MIN,
                            std::optional<int> NUM_CHARGEMENT, std::optional<int> NUM_SI) {
  EFFET_MAX = EFFET_MIN = 0.0;
  CONTEXTE.GRILLE_MIN_NUMERO = 0;  // a minimum set aside is another computation's
  ERR::TRQ_ERR_INITIALISER();
  if (NUM_CHARGEMENT) TRQ_CHT::TRQ_CHT_SELECTIONNER_CHARGEMENT(*NUM_CHARGEMENT);
  if (ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() > 0) return;
  Requete R;
  R.NUM_SI = NUM_SI.value_or(1);
  TRQ_CHT::TRQ_CHT_VALIDER_CHARGEMENT(R.NUM_SI);
  if (ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() > 0) return;
  R.CHARGEMENT = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  if (R.CHARGEMENT == nullptr) return;
  TRQ_CHT::TRQ_T_CHARGEMENT& L = *R.CHARGEMENT;
  if (L.ETAT == TRQ_CHT::ETAT_ECHEC) return;
  LOC_INIT_ZERO_EFFETS(L);
  if (!LOC_TABLIER_SI(R, R.NUM_SI)) return;
  TRQ_CHT::CHT_CALCULER_AXES_VOIES(*R.SI);
  TRQ_CHT::CHT_INITIALISER_CALCULS_LI(L, *R.TABLIER, *R.SI, CONTEXTE.LI_CAMION);
  const int t = TRQ_CHT::CHT_DONNER_TYPE_SI_CALCUL(L, *R.SI);
  R.CODE = L.CODE_CHARGE;
  if (t < 1 || t > 6) return;
  if (ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() == 0) LOC_DISPATCHER(LOC_CLASSE_CHARGEMENT(R.CODE), t, L, CONTEXTE);
  if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) {
    L.ETAT = TRQ_CHT::ETAT_ECHEC;
    return;
  }
  TRQ_CHT::CHT_LIRE_EFFETS(EFFET_MAX, EFFET_MIN);
  L.ETAT = TRQ_CHT::ETAT_CALCULE;
  L.TYPE_SI_CALCUL = t;
}

void TRQ_EFF_CALCULER_EFFET_GRILLES(TRQ_T_CONTEXTE& CONTEXTE, int NUM_CHARGEMENT, int NUM_SI, double& EFFET_MAX,
                                    double& EFFET_MIN, std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2>& PLACEMENTS,
                                    int& NB_GRILLES) {
  // Grid g: the plain one (0), then those of the jumps (g - 1), known once
  // the plain grid's computation has placed the loading's trucks.
  std::vector<TRQ_CHT::TRQ_T_GRILLE_POSITIONS> grilles;
  std::size_t nb = 0;
  // The loading as the best grid of each extreme left it (its poses, trucks
  // and lines, which the concomitant values read): in the loading itself
  // (ICI) while it is the last computed, else set aside in one of two
  // slots before the next grid is computed (a slot's first use copied, the
  // later ones exchanged with the loading: the loading as any grid left it
  // is where the next starts from, as it is in turn). At the end the
  // maximum's is put back in the loading and the minimum's, when another
  // grid's, left in CONTEXTE.GRILLE_MIN; no grid is computed again.
  constexpr int ICI = -1;
  std::array<TRQ_CHT::TRQ_T_CHARGEMENT*, 2> cases{&CONTEXTE.MEILLEURE_GRILLE, &CONTEXTE.GRILLE_MIN};
  std::array<bool, 2> remplie{false, false};
  std::array<int, 2> ou{ICI, ICI};
  std::array<std::size_t, 2> meilleure{0, 0};
  CONTEXTE.GRILLE_MIN_NUMERO = 0;
  const auto mettre_de_cote = [&](TRQ_CHT::TRQ_T_CHARGEMENT& L) {
    if (ou[0] != ICI && ou[1] != ICI) return true;
    // A slot that holds no other extreme's best.
    const int k = ou[0] == 0 || ou[1] == 0 ? 1 : 0;
    if (remplie[static_cast<std::size_t>(k)]) {
      std::swap(*cases[static_cast<std::size_t>(k)], L);
    } else if (!TRQ_MEM::MEM_OBTENIR([&] { *cases[static_cast<std::size_t>(k)] = L; })) {
      return false;
    }
    remplie[static_cast<std::size_t>(k)] = true;
    for (int& o : ou)
      if (o == ICI) o = k;
    return true;
  };
  const auto calculer = [&](std::size_t g, double& a, double& b) {
    TRQ_CHT::TRQ_CHT_SELECTIONNER_CHARGEMENT(NUM_CHARGEMENT);
    if (TRQ_CHT::TRQ_T_CHARGEMENT* L = TRQ_CHT::CHT_DONNER_CHARGEMENT()) {
      if (g > 0 && !mettre_de_cote(*L)) return false;
      const TRQ_CHT::TRQ_T_GRILLE_POSITIONS p = g == 0 ? TRQ_CHT::TRQ_T_GRILLE_POSITIONS{} : grilles[g - 1];
      L->DECALAGE_LI_CAM = p.DECALAGE;
      L->APRES_SAUT = p.APRES;
    }
    // The grids after the plain one change only the trucks' positions.
    EFF_2D_LIN::EFF_2D_LIN_REPRENDRE_REPARTIE(CONTEXTE.SURFACES.SURFACE, g > 0);
    TRQ_EFF_CALCULER_EFFET(CONTEXTE, a, b, NUM_CHARGEMENT, NUM_SI);
    EFF_2D_LIN::EFF_2D_LIN_REPRENDRE_REPARTIE(CONTEXTE.SURFACES.SURFACE, false);
    if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() != 0) return false;
    if (g == 0)
      if (const TRQ_CHT::TRQ_T_CHARGEMENT* L = TRQ_CHT::CHT_DONNER_CHARGEMENT()) {
        grilles = TRQ_CHT::CHT_GRILLES_SAUTS(*L);
        nb = grilles.size();
      }
    return true;
  };
  const auto garder = [&](int e, std::size_t g) {
    if (const TRQ_CHT::TRQ_T_CHARGEMENT* L = TRQ_CHT::CHT_DONNER_CHARGEMENT())
      PLACEMENTS[static_cast<std::size_t>(e)] = TRQ_CHT::CHT_DONNER_PLACEMENT(*L, e == 0, CONTEXTE.REPARTIE_POSEE);
    meilleure[static_cast<std::size_t>(e)] = g;
    ou[static_cast<std::size_t>(e)] = ICI;
  };
  const bool fait = UTI_LI::UTI_LI_EXTREMES_GRILLES(nb, calculer, garder, EFFET_MAX, EFFET_MIN);
  NB_GRILLES = static_cast<int>(nb);
  TRQ_CHT::TRQ_CHT_SELECTIONNER_CHARGEMENT(NUM_CHARGEMENT);
  TRQ_CHT::TRQ_T_CHARGEMENT* L = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  if (!fait || L == nullptr) return;
  if (ou[0] != ICI) {
    // The maximum's loading put back; the last grid's goes to its slot.
    const int k = ou[0];
    std::swap(*L, *cases[static_cast<std::size_t>(k)]);
    ou[1] = ou[1] == k ? ICI : ou[1] == ICI ? k : ou[1];
    ou[0] = ICI;
  }
  if (meilleure[1] == meilleure[0] || ou[1] == ICI) return;
  if (ou[1] == 0) std::swap(CONTEXTE.MEILLEURE_GRILLE, CONTEXTE.GRILLE_MIN);
  CONTEXTE.GRILLE_MIN_NUMERO = NUM_CHARGEMENT;
}

namespace {

// The sum of the three parts of an extreme, in the order of CHT_LIRE_EFFETS.
double LOC_SOMME(const std::array<double, 3>& E) { return E[0] + E[1] + E[2]; }

}  // namespace

void TRQ_EFF_AFFINER_EFFET(TRQ_T_CONTEXTE& CONTEXTE, int NUM_CHARGEMENT, double& EFFET_MAX, double& EFFET_MIN,
                           std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2>& PLACEMENTS, int& NB_VALEURS) {
  NB_VALEURS = 0;
  TRQ_CHT::TRQ_CHT_SELECTIONNER_CHARGEMENT(NUM_CHARGEMENT);
  TRQ_CHT::TRQ_T_CHARGEMENT* L = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  if (L == nullptr || L->ETAT != TRQ_CHT::ETAT_CALCULE || L->P_SI == nullptr || L->P_TABLIER == nullptr ||
      LOC_CLASSE_CHARGEMENT(L->CODE_CHARGE) != CLASSE_EC1)
    return;
  TRQ_CHT::TRQ_T_CHARGEMENT& L_MIN =
      CONTEXTE.GRILLE_MIN_NUMERO == NUM_CHARGEMENT ? CONTEXTE.GRILLE_MIN : *L;
  // The surface the computation placed the vehicles on, and the weight of
  // its effects on a line.
  const int t = L->TYPE_SI_CALCUL;
  const TRQ_INF_SI::TRQ_T_SI* si = t >= 2 && t <= 4 ? EFF_15D_GEN::EFF_15D_LIGNES(*L, CONTEXTE.SURFACES) : L->P_SI;
  if (si == nullptr || t < 1 || t > 6) return;
  const double poids = t == 1 ? EFF_1D::EFF_1D_POIDS_TRANSVERSAL(*L) : 1.0;
  for (const bool maxi : {true, false}) {
    TRQ_CHT::TRQ_T_CHARGEMENT& C = maxi ? *L : L_MIN;
    const std::array<double, 3> avant = maxi ? C.EFFET_MAX : C.EFFET_MIN;
    NB_VALEURS += TRQ_CHT::CHT_AFFINER_VEHICULES(
        C, maxi, poids, [&](const TRQ_CHA::TRQ_T_CAMION& T, int SENS, double X, double Y0) {
          return EFF_1D::EFF_1D_VALEUR_CAMION(C, *si, T, SENS, X, Y0, CONTEXTE.SURFACES.LIGNE.LI_CAMION, true);
        },
        t == 1 ? nullptr : si);
    const std::array<double, 3>& apres = maxi ? C.EFFET_MAX : C.EFFET_MIN;
    if (apres == avant) continue;
    (maxi ? EFFET_MAX : EFFET_MIN) = LOC_SOMME(apres);
    PLACEMENTS[maxi ? 0 : 1] = TRQ_CHT::CHT_DONNER_PLACEMENT(C, maxi, CONTEXTE.REPARTIE_POSEE);
  }
}

namespace {

// The concomitant effects on surface R.SI of loading L as placed (type 1
// when the main computation was on a line, else the type of the second
// surface: the loads placed by the main computation are re-applied).
void LOC_CONCOMITANT(TRQ_T_CONTEXTE& CONTEXTE, TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, int classe,
                     double& EFFET_MAX, double& EFFET_MIN) {
  const int t = L.TYPE_SI_CALCUL == 1 ? 1 : TRQ_CHT::CHT_DONNER_TYPE_SI_CALCUL(L, SI);
  if (t >= 1 && t <= 4) {
    if (classe == CLASSE_EC1)
      EFF_15D_GEN::EFF_CAL_EFFET_CONCO_15D_EC1(L, SI, EFFET_MAX, EFFET_MIN, CONTEXTE.SURFACES);
    else if (classe == CLASSE_F61_REP)
      EFF_15D_GEN::EFF_CAL_EFFET_CONCO_15D_F61_REP(L, SI, EFFET_MAX, EFFET_MIN, CONTEXTE.SURFACES);
    else
      EFF_15D_GEN::EFF_CAL_EFFET_CONCO_15D_F61_CAM(L, SI, EFFET_MAX, EFFET_MIN, CONTEXTE.SURFACES);
  } else if (t == 5 || t == 6) {
    if (classe == CLASSE_EC1)
      EFF_2D_GEN::EFF_CAL_EFFET_CONCO_2D_EC1(L, SI, EFFET_MAX, EFFET_MIN, CONTEXTE.SURFACES.SURFACE);
    else if (classe == CLASSE_F61_REP)
      EFF_2D_GEN::EFF_CAL_EFFET_CONCO_2D_F61_REP(L, SI, EFFET_MAX, EFFET_MIN, CONTEXTE.SURFACES.SURFACE);
    else
      EFF_2D_GEN::EFF_CAL_EFFET_CONCO_2D_F61_CAM(L, SI, EFFET_MAX, EFFET_MIN, CONTEXTE.SURFACES.SURFACE);
  }
}

}  // namespace

void TRQ_EFF_CALCULER_EFFET_CONCOMITANT(TRQ_T_CONTEXTE& CONTEXTE, double& EFFET_MAX, double& EFFET_MIN,
                                        std::optional<int> NUM_SI) {
  EFFET_MAX = EFFET_MIN = 0.0;
  ERR::TRQ_ERR_INITIALISER();
  Requete R;
  R.CHARGEMENT = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  if (R.CHARGEMENT == nullptr || R.CHARGEMENT->ETAT != TRQ_CHT::ETAT_CALCULE) return;
  TRQ_CHT::TRQ_T_CHARGEMENT& L = *R.CHARGEMENT;
  R.NUM_SI = NUM_SI.value_or(2);
  TRQ_CHT::TRQ_CHT_VALIDER_CHARGEMENT(R.NUM_SI);
  if (ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() > 0) return;
  if (!LOC_TABLIER_SI(R, R.NUM_SI)) return;
  const int classe = LOC_CLASSE_CHARGEMENT(L.CODE_CHARGE);
  if (classe == CLASSE_AUCUNE) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_EFFET_CONCOMITANT);
    return;
  }
  LOC_CONCOMITANT(CONTEXTE, L, *R.SI, classe, EFFET_MAX, EFFET_MIN);
  // The minimum's loads as its own grid placed them, when another grid's
  // than the maximum's: its loading in place for its value.
  if (CONTEXTE.GRILLE_MIN_NUMERO != L.NUMERO || ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
  double a = 0.0;
  std::swap(L, CONTEXTE.GRILLE_MIN);
  TRQ_CHT::CHT_ASSOCIER_TABLIER_SI(L, R.TABLIER, R.SI);
  EFF_2D_LIN::EFF_2D_LIN_CONCOMITANT_MINIMUM(CONTEXTE.SURFACES.SURFACE, true);
  LOC_CONCOMITANT(CONTEXTE, L, *R.SI, classe, a, EFFET_MIN);
  EFF_2D_LIN::EFF_2D_LIN_CONCOMITANT_MINIMUM(CONTEXTE.SURFACES.SURFACE, false);
  std::swap(L, CONTEXTE.GRILLE_MIN);
}

namespace {

// Where each record of the state copied from lies in the copy.
struct Renvois {
  std::unordered_map<const void*, void*> a;
  template <class T>
  void lister(std::list<T>& de, std::list<T>& vers) {
    for (auto i = de.begin(), j = vers.begin(); i != de.end() && j != vers.end(); ++i, ++j) a[&*i] = &*j;
  }
  template <class T>
  void suivre(T*& p) const {
    if (p == nullptr) return;
    const auto i = a.find(p);
    p = i == a.end() ? nullptr : static_cast<T*>(i->second);
  }
};

// A deck's copy: its surfaces and transverse functions, their cursors at
// rest (a cursor only lives inside a walk of the list).
void LOC_COPIER_TABLIER(const TRQ_TAB::TRQ_T_TABLIER& de, TRQ_TAB::TRQ_T_TABLIER& vers) {
  vers.NUM_TABLIER = de.NUM_TABLIER;
  vers.X_ORIGINE = de.X_ORIGINE;
  vers.PARAM_2 = de.PARAM_2;
  vers.Y_MIN = de.Y_MIN;
  vers.Y_MAX = de.Y_MAX;
  vers.SURFACES.SURFACES = de.SURFACES.SURFACES;
  vers.SURFACES.COURANTE = vers.SURFACES.SURFACES.end();
  vers.REP_TRANS.FONCTIONS = de.REP_TRANS.FONCTIONS;
  vers.REP_TRANS.COURANTE = vers.REP_TRANS.FONCTIONS.end();
  vers.REP_TRANS.NB_COEF_MAX = de.REP_TRANS.NB_COEF_MAX;
  vers.NB_REP_TRANS = de.NB_REP_TRANS;
  vers.NB_COEF_MAX = de.NB_COEF_MAX;
}

void LOC_SUIVRE_CHARGEMENT(const Renvois& r, TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  for (TRQ_CHT::TRQ_T_MODELE_VOIE& M : L.P_TABLE_MV) {
    r.suivre(M.PTR_REPARTIE);
    for (TRQ_CHT::TRQ_T_CAM_MV& c : M.P_CAM_MV) r.suivre(c.PTR_CAMION);
  }
  for (TRQ_CHT::TRQ_T_CAM_CHT& c : L.P_CAM_CHT) r.suivre(c.PTR_CAMION);
  for (TRQ_CHT::TRQ_T_REP_CHT& c : L.P_REP_CHT) r.suivre(c.PTR_REPARTIE);
  for (TRQ_CHT::TRQ_T_POSE* p : {&L.POSE_MAX, &L.POSE_MIN})
    for (TRQ_CHT::TRQ_T_VEHICULE_POSE& v : p->VEHICULES) r.suivre(v.CAMION);
  r.suivre(L.VS.P_VS);
  r.suivre(L.TS.PTR_TS);
  r.suivre(L.UDL.PTR_UDL);
  r.suivre(L.AR.PTR_AR);
  r.suivre(L.PTR_REPARTIE_F61);
  r.suivre(L.PTR_CAMION_F61);
  r.suivre(L.P_TABLIER);
  r.suivre(L.P_SI);
}

}  // namespace

void TRQ_EFF_COPIER_ETAT(TRQ_T_ETAT& COPIE) {
  TRQ_CHA::TRQ_T_CATALOGUE& cat = TRQ_CHA::CHA_CATALOGUE();
  TRQ_CHT::TRQ_T_ETAT_CHARGEMENTS& cht = TRQ_CHT::CHT_ETAT();
  TRQ_TAB::TRQ_T_ETAT_TABLIERS& tab = TRQ_TAB::TAB_ETAT();
  COPIE.REGISTRE = {};
  COPIE.PARAMETRES = TRQ_STD_STANDARD::STD_PARAMETRES();
  COPIE.CATALOGUE = cat;
  COPIE.CHARGEMENTS = cht;
  COPIE.TABLIERS.TABLIERS.clear();
  for (const TRQ_TAB::TRQ_T_TABLIER& t : tab.TABLIERS) LOC_COPIER_TABLIER(t, COPIE.TABLIERS.TABLIERS.emplace_back());
  Renvois r;
  r.lister(cat.CAMIONS, COPIE.CATALOGUE.CAMIONS);
  r.lister(cat.REPARTIES, COPIE.CATALOGUE.REPARTIES);
  r.lister(cht.CHARGEMENTS, COPIE.CHARGEMENTS.CHARGEMENTS);
  r.lister(tab.TABLIERS, COPIE.TABLIERS.TABLIERS);
  for (auto i = tab.TABLIERS.begin(), j = COPIE.TABLIERS.TABLIERS.begin(); i != tab.TABLIERS.end(); ++i, ++j)
    r.lister(i->SURFACES.SURFACES, j->SURFACES.SURFACES);
  r.a[&cht.PSEUDO_CAMION] = &COPIE.CHARGEMENTS.PSEUDO_CAMION;
  r.suivre(COPIE.CHARGEMENTS.COURANT);
  for (TRQ_CHT::TRQ_T_CHARGEMENT& L : COPIE.CHARGEMENTS.CHARGEMENTS) LOC_SUIVRE_CHARGEMENT(r, L);
}

TRQ_T_LIAISON::TRQ_T_LIAISON(TRQ_T_CONTEXTE& CONTEXTE) {
  TRQ_T_ETAT* e = CONTEXTE.ETAT.get();
  if (e == nullptr) return;
  lie_ = true;
  registre_ = TRQ_ERR_ERREURS::TRQ_ERR_LIER(&e->REGISTRE);
  catalogue_ = TRQ_CHA::CHA_LIER(&e->CATALOGUE);
  chargements_ = TRQ_CHT::CHT_LIER(&e->CHARGEMENTS);
  tabliers_ = TRQ_TAB::TAB_LIER(&e->TABLIERS);
  parametres_ = TRQ_STD_STANDARD::STD_LIER(&e->PARAMETRES);
}

TRQ_T_LIAISON::~TRQ_T_LIAISON() {
  if (!lie_) return;
  TRQ_ERR_ERREURS::TRQ_ERR_LIER(registre_);
  TRQ_CHA::CHA_LIER(catalogue_);
  TRQ_CHT::CHT_LIER(chargements_);
  TRQ_TAB::TAB_LIER(tabliers_);
  TRQ_STD_STANDARD::STD_LIER(parametres_);
}

void TRQ_EFF_LIRE_MV(int I, int* NUM_VOIE, bool* DEUX_VOIES) {
  TRQ_CHT::TRQ_T_CHARGEMENT* L = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  if (L == nullptr || I < 1 || I > static_cast<int>(L->P_TABLE_MV.size())) return;
  const TRQ_CHT::TRQ_T_MODELE_VOIE& M = L->P_TABLE_MV[static_cast<std::size_t>(I - 1)];
  if (NUM_VOIE) *NUM_VOIE = M.NUM_VOIE;
  if (DEUX_VOIES) *DEUX_VOIES = M.DEUX_VOIES;
}

}  // namespace TRQ_EFF
