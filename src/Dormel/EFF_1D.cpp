// EFF_1D: French-rule effects on an influence line.
#include "Dormel/EFF_1D.hpp"

#include <algorithm>
#include <array>

#include "Dormel/TRQ_BCR_BANDES.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_INF_SI.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Dormel/UTI_LI.hpp"

namespace EFF_1D {

namespace {

// The first line of the surface: its abscissae, ordinates and threshold.
struct LigneSI {
  std::span<const double> X;
  std::span<const double> Z;
  double SEUIL = 0.0;
};

LigneSI LOC_PREMIERE_LIGNE(const TRQ_INF_SI::TRQ_T_SI& SI) {
  LigneSI l;
  if (SI.P_TAB_LI_VAR.PRESENT() && SI.P_TAB_LI_VAR.TAILLE() >= 1) {
    const TRQ_INF_SI::TRQ_T_LI_VAR& v = SI.P_TAB_LI_VAR(1);
    const std::size_t n = static_cast<std::size_t>(std::max(v.NB_PTS_LI_VAR, 0));
    l.X = v.P_X_LI_VAR.VALEURS().first(std::min(n, v.P_X_LI_VAR.VALEURS().size()));
    l.Z = v.P_Z_LI_VAR.VALEURS().first(std::min(n, v.P_Z_LI_VAR.VALEURS().size()));
    l.SEUIL = SI.SEUIL_LI_VAR;
  } else if (SI.P_Z_LI_CST.COLONNES() >= 1) {
    const std::size_t n = static_cast<std::size_t>(std::max(SI.NB_X_LI_CST, 0));
    l.X = SI.P_X_LI_CST.VALEURS().first(std::min(n, SI.P_X_LI_CST.VALEURS().size()));
    l.Z = SI.P_Z_LI_CST.COLONNE(1).first(std::min(n, static_cast<std::size_t>(SI.P_Z_LI_CST.LIGNES())));
    l.SEUIL = SI.SEUIL_LI_CST;
  }
  return l;
}

// The loaded lanes, zone by zone, into the lane-model rows (at most
// NB_VOIES_CHARGEES of them), with their lane value.
void LOC_VOIES_CHARGEES(TRQ_CHT::TRQ_T_CHARGEMENT& L, bool REPARTIE) {
  int l = 0;
  for (int j = 1; j <= L.NB_ZC; ++j) {
    const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(j - 1)];
    for (int v = 1; v <= z.NB_VOIES_CALCUL_ZC; ++v) {
      ++l;
      if (l > L.NB_VOIES_CHARGEES || l > static_cast<int>(L.P_TABLE_MV.size())) return;
      TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(l - 1)];
      for (TRQ_CHT::TRQ_T_EFFET_MV* e : {&M.EFFET_MAX_MV, &M.EFFET_MIN_MV}) {
        e->NUM_ZC_EFFET = j;
        e->POND_VOIE_EFFET = REPARTIE ? z.LARGEUR_VOIE : 1.0;
      }
    }
  }
}

// Resizes a work table to n zeros; false (10 stored) when storage runs out.
template <class T>
bool LOC_TABLE(std::vector<T>& t, int n) {
  t.clear();
  return TRQ_MEM::MEM_OBTENIR([&] { t.assign(static_cast<std::size_t>(std::max(n, 0)), T{}); });
}

}  // namespace

namespace {

// A direction's extreme beats the one kept beyond rounding (a tie keeps the
// first direction: the two mirror each other on a symmetric span).
bool LOC_DEPASSE(bool MAXI, double e, double E) {
  return MAXI ? UTI_LI::UTI_LI_DEPASSE(e, E) : UTI_LI::UTI_LI_DEPASSE(-e, -E);
}

}  // namespace

void EFF_1D_PLACER_FILE(const TRQ_CHT::TRQ_T_CHARGEMENT& L, bool MAXI, bool SYMETRIQUE, TRQ_T_EFFET_1D& W,
                        const PlaceurFile& PLACER, double& E, int& N, int& SENS) {
  E = 0.0;
  N = 0;
  SENS = L.MODE_CAMION == 2 ? 2 : 1;
  const std::vector<int> ordre(W.TYPE_CAM_FILE);
  if (L.MODE_CAMION == 0 || L.MODE_CAMION == 1) {
    int n = 0;
    double e = 0.0;
    PLACER(1, n, e, W.POS_CAM, W.RANG_CAM);
    if (LOC_DEPASSE(MAXI, e, E)) {
      E = e;
      N = n;
    }
  }
  if (L.MODE_CAMION == 2 || (L.MODE_CAMION == 0 && !SYMETRIQUE)) {
    const std::vector<int> ordre_1(W.TYPE_CAM_FILE);
    W.TYPE_CAM_FILE = ordre;
    int n = 0;
    double e = 0.0;
    PLACER(2, n, e, W.POS_CAM_RETOUR, W.RANG_CAM_RETOUR);
    if (LOC_DEPASSE(MAXI, e, E)) {
      E = e;
      N = n;
      SENS = 2;
      W.POS_CAM = W.POS_CAM_RETOUR;
      W.RANG_CAM = W.RANG_CAM_RETOUR;
    } else {
      // Direction 1 retained: its order of the file, not direction 2's.
      W.TYPE_CAM_FILE = ordre_1;
    }
  }
}

namespace {

// Records the placed file of one extreme in its truck row: the effect, the
// direction, the count and each vehicle's abscissa.
void LOC_NOTER_FILE(const TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_CHT::TRQ_T_CAM_CHT& r, bool MAXI, double E, int N,
                    int SENS, const TRQ_T_EFFET_1D& W) {
  const double c = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  (MAXI ? r.EFFET_MAX_CAM : r.EFFET_MIN_CAM) = E;
  (MAXI ? r.SENS_MAX_CAM : r.SENS_MIN_CAM) = SENS;
  (MAXI ? r.NB_CAM_MAX : r.NB_CAM_MIN) = N;
  for (int k = 1; k <= N && k <= r.X_CAM_FILE.TAILLE() && k <= static_cast<int>(W.POS_CAM.size()); ++k)
    (MAXI ? r.X_CAM_FILE(k).VALEUR_1 : r.X_CAM_FILE(k).VALEUR_2) =
        (W.POS_CAM[static_cast<std::size_t>(k - 1)] - 1) * c + L.X_DEB_LI_CAM[static_cast<std::size_t>(SENS - 1)];
}

}  // namespace

double EFF_1D_POIDS_TRANSVERSAL(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  return L.P_TABLIER != nullptr ? TRQ_TAB::TAB_DONNER_POND_REP_TRANS(*L.P_TABLIER, 0.0, 1.0) : 1.0;
}

void EFF_1D_VIDER_STR(TRQ_T_EFFET_1D& W) {
  W.NUM_MV_1D = W.NUM_ZC_1D = W.RANG_VOIE_1D = W.IB1_1D = 0;
  W.MAXI_1D = false;
  TRQ_MEM::MEM_VIDER_REEL_STR(W.EFFET_CAM_1D);
  TRQ_MEM::MEM_VIDER_REEL_STR(W.EFFET_REP_1D);
  // The truck lines are a view of a table another computation may have
  // reallocated since: the view is dropped, never written through (the
  // owner refills its rows before the next use).
  W.P_TAB_CAM_LI = {};
  // The tables are emptied, their storage kept for the next call (each is
  // sized and written before it is read).
  W.Y_OI_CAM.clear();
  W.AIRE_CUM_0.clear();
  W.AIRE_CUM_LI_1D.P_X_LI = W.AIRE_CUM_LI_1D.P_Z_LI = {};
  W.AIRE_CUM_LI_1D.P_AIRE_CUM.clear();
  for (std::vector<int>* t : {&W.TYPE_CAM_FILE, &W.POS_CAM, &W.RANG_CAM, &W.POS_CAM_RETOUR, &W.RANG_CAM_RETOUR})
    t->clear();
}

void EFF_CAL_EFFET_1D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TR) {
  TRQ_T_EFFET_1D& W = TR.STR_1D_F61_REP;
  EFF_1D_VIDER_STR(W);
  if (L.P_SI == nullptr || L.PTR_REPARTIE_F61 == nullptr) return;
  const LigneSI ligne = LOC_PREMIERE_LIGNE(*L.P_SI);
  const int n = static_cast<int>(std::min(ligne.X.size(), ligne.Z.size()));
  std::array<TRQ_BCR_BANDES::TRQ_T_ZONE_EXT, TRQ_BCR_BANDES::BCR_NB_ZONES_EXT> zones{};
  std::array<int, 2> nb_zones{0, 0};
  TRQ_BCR_BANDES::BCR_NEV1AL(n, ligne.SEUIL, ligne.X, ligne.Z, nb_zones, zones);
  std::array<double, 2> effet{0.0, 0.0}, densite{0.0, 0.0}, longueur{0.0, 0.0};
  TRQ_BCR_BANDES::BCR_EFFETS_EXTREMES(L.PTR_REPARTIE_F61->P_F_DENSITE, zones, nb_zones, effet, densite, longueur);
  TRQ_BCR_BANDES::BCR_MEMO_ZONE(L.BANDE, zones, nb_zones);
  TRQ_BCR_BANDES::BCR_MEMO_EFFET(L.BANDE, densite, longueur, effet);
  L.EFFET_MAX[1] = effet[0] * L.COEF_REP_F61;
  L.EFFET_MIN[1] = effet[1] * L.COEF_REP_F61;
  LOC_VOIES_CHARGEES(L, true);
  const double f = EFF_1D_POIDS_TRANSVERSAL(L);
  L.EFFET_MAX[1] *= f;
  L.EFFET_MIN[1] *= f;
}

void EFF_CAL_EFFET_1D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TR) {
  TRQ_T_EFFET_1D& W = TR.STR_1D_F61_CAM;
  EFF_1D_VIDER_STR(W);
  if (L.P_SI == nullptr || L.NB_CAM_CHT < 1 || L.P_CAM_CHT[0].PTR_CAMION == nullptr) return;
  TRQ_CHT::TRQ_T_CAM_CHT& r = L.P_CAM_CHT[0];
  const TRQ_CHA::TRQ_T_CAMION& T = *r.PTR_CAMION;
  const int NB = T.NB_VEHICULES_FILE;
  if (!LOC_TABLE(W.TYPE_CAM_FILE, NB) || !LOC_TABLE(W.POS_CAM, NB) || !LOC_TABLE(W.RANG_CAM, NB) ||
      !LOC_TABLE(W.POS_CAM_RETOUR, NB) || !LOC_TABLE(W.RANG_CAM_RETOUR, NB) ||
      !LOC_TABLE(TR.TAB_CAM_LI, std::max(NB, 1)))
    return;
  std::fill(W.TYPE_CAM_FILE.begin(), W.TYPE_CAM_FILE.end(), 1);
  W.P_TAB_CAM_LI = std::span<TRQ_CAM::TRQ_T_CAM_LI>(TR.TAB_CAM_LI).first(1);
  TR.TAB_CAM_LI[0].NB_PAS_LONG = T.NB_PAS_LONG;
  TR.TAB_CAM_LI[0].P_Z_LI_ALLER = r.P_Z_LI_CAM_ALLER.VALEURS().first(std::min<std::size_t>(
      static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[0], 0)), r.P_Z_LI_CAM_ALLER.VALEURS().size()));
  TR.TAB_CAM_LI[0].P_Z_LI_RETOUR = r.P_Z_LI_CAM_RETOUR.VALEURS().first(std::min<std::size_t>(
      static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[1], 0)), r.P_Z_LI_CAM_RETOUR.VALEURS().size()));
  for (const bool maxi : {true, false}) {
    double e = 0.0;
    int m = 0, sens = 1;
    EFF_1D_PLACER_FILE(
        L, maxi, T.SYMETRIQUE, W,
        [&](int SENS, int& n, double& E, std::span<int> POS, std::span<int> RANG) {
          TRQ_CAM::CAM_EV1BC1NLID(W.CAM, maxi, SENS, NB, W.P_TAB_CAM_LI, W.TYPE_CAM_FILE, n, E, POS, RANG);
        },
        e, m, sens);
    LOC_NOTER_FILE(L, r, maxi, e, m, sens, W);
  }
  L.EFFET_MAX[0] = L.COEF_CAM_F61 * r.EFFET_MAX_CAM;
  L.EFFET_MIN[0] = L.COEF_CAM_F61 * r.EFFET_MIN_CAM;
  LOC_VOIES_CHARGEES(L, false);
  const double f = EFF_1D_POIDS_TRANSVERSAL(L);
  L.EFFET_MAX[0] *= f;
  L.EFFET_MIN[0] *= f;
}

namespace {

void LOC_PREPARER_LIGNE_CONCO(TRQ_T_TRAVAIL& TR, const TRQ_INF_SI::TRQ_T_SI& SI) {
  const LigneSI ligne = LOC_PREMIERE_LIGNE(SI);
  TRQ_CHT::CHT_PREPARER_AIRE_CUM_LI(TR.AIRE_LI_CONCO, ligne.X, ligne.Z);
}

}  // namespace

namespace {

// The distributed load removed around vehicle T whose forward end stands
// at X, centred on Y, on the line LI: the band's density of the extreme
// times the strips it covers times the line over its window.
double LOC_UDL_EXCLUE(const TRQ_CHT::TRQ_T_CHARGEMENT& L, bool MAXI, const TRQ_CHA::TRQ_T_CAMION& T, double X,
                      double Y, const TRQ_CHT::TRQ_T_MODELE_VOIE& M, const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& Z, int IB1,
                      const TRQ_CHT::TRQ_T_AIRE_CUM_LI& LI) {
  double r = 0.0;
  TRQ_CHT::CHT_CALCUL_EFFET_UDL_EXCLU_BANDE_0(L, MAXI, T, X, r, LI);
  if (r == 0.0) return 0.0;
  const double densite = (MAXI ? L.BANDE.EFFET_MAX : L.BANDE.EFFET_MIN).DENSITE;
  return densite * r *
         TRQ_CHT::CHT_POIDS_UDL_EXCLU(MAXI, T, Y, M, Z, L.N_DISCRET_UDL, false, IB1,
                                      MAXI ? std::array<double, 2>{1.0, 0.0} : std::array<double, 2>{0.0, 1.0});
}

// Area of the line prepared by LOC_PREPARER_LIGNE_CONCO over the loaded
// zones of one extreme of a band.
double LOC_AIRE_ZONES(const TRQ_T_TRAVAIL& TR, const TRQ_BCR_BANDES::TRQ_T_EFFET_BCR& e) {
  double aire = 0.0;
  for (int k = 1; k <= e.NB_ZONES_CHARGEES && k <= e.P_ZONES_BCR.TAILLE(); ++k)
    aire += TRQ_CHT::CHT_INTEGRALE_LI(TR.AIRE_LI_CONCO, e.P_ZONES_BCR(k).X_DEBUT_ZONE, e.P_ZONES_BCR(k).X_FIN_ZONE);
  return aire;
}

}  // namespace

double EFF_1D_VALEUR_CAMION(const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI,
                            const TRQ_CHA::TRQ_T_CAMION& T, int SENS, double X, double Y,
                            TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL, bool EXACTE) {
  if (L.P_TABLIER == nullptr || !(SI.PAS_X_LI_CST > 0.0)) return 0.0;
  int P = 3;
  for (int w = 1; w <= T.NB_ROUES && w <= T.P_ROUE.TAILLE(); ++w)
    P += static_cast<int>((T.P_ROUE(w).IMPACT_X + 2 * L.LONG_DIFFUSION) / SI.PAS_X_LI_CST + 1.0);
  std::array<double, 1> z{0.0};
  TRQ_TAB::TAB_CALCULER_LI_CAMION(TRAVAIL, *L.P_TABLIER, T, L.LONG_DIFFUSION, 1, SENS, X, Y, P, 1, z, &SI, nullptr, nullptr,
                                  L.APRES_SAUT, EXACTE);
  return z[0];
}

void EFF_CAL_EFFET_CONCO_1D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                    double& EFFET_MIN, TRQ_T_TRAVAIL& TR) {
  const double f = EFF_1D_POIDS_TRANSVERSAL(L);
  LOC_PREPARER_LIGNE_CONCO(TR, SI);
  for (const bool maxi : {true, false}) {
    const TRQ_BCR_BANDES::TRQ_T_EFFET_BCR& e = maxi ? L.BANDE.EFFET_MAX : L.BANDE.EFFET_MIN;
    (maxi ? EFFET_MAX : EFFET_MIN) = e.DENSITE * LOC_AIRE_ZONES(TR, e) * L.COEF_REP_F61 * f;
  }
}

void EFF_CAL_EFFET_CONCO_1D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                    double& EFFET_MIN, TRQ_T_TRAVAIL& TR) {
  if (L.P_TABLIER == nullptr || L.NB_CAM_CHT < 1 || L.P_CAM_CHT[0].PTR_CAMION == nullptr) return;
  const TRQ_CHT::TRQ_T_CAM_CHT& r = L.P_CAM_CHT[0];
  const TRQ_CHA::TRQ_T_CAMION& T = *r.PTR_CAMION;
  const double Y = (L.P_TABLIER->Y_MIN + L.P_TABLIER->Y_MAX) / 2 - T.LARGEUR / 2;
  const double f = EFF_1D_POIDS_TRANSVERSAL(L);
  for (const bool maxi : {true, false}) {
    const int m = maxi ? r.NB_CAM_MAX : r.NB_CAM_MIN;
    const int sens = maxi ? r.SENS_MAX_CAM : r.SENS_MIN_CAM;
    double somme = 0.0;
    for (int k = 1; k <= m && k <= r.X_CAM_FILE.TAILLE(); ++k)
      somme += EFF_1D_VALEUR_CAMION(L, SI, T, sens, maxi ? r.X_CAM_FILE(k).VALEUR_1 : r.X_CAM_FILE(k).VALEUR_2, Y,
                                    TR.LI_CAMION);
    (maxi ? EFFET_MAX : EFFET_MIN) = L.COEF_CAM_F61 * somme * f;
  }
}

void EFF_CAL_EFFET_CONCO_1D_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                double& EFFET_MIN, TRQ_T_TRAVAIL& TR) {
  const double f = EFF_1D_POIDS_TRANSVERSAL(L);
  double largeur_totale = 0.0;
  for (const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) largeur_totale += z.Y_MAX - z.Y_MIN;
  const bool udl = L.UDL.PTR_UDL != nullptr;
  LOC_PREPARER_LIGNE_CONCO(TR, SI);
  for (const bool maxi : {true, false}) {
    const TRQ_BCR_BANDES::TRQ_T_EFFET_BCR& bande = maxi ? L.BANDE.EFFET_MAX : L.BANDE.EFFET_MIN;
    // The band effect of the distributed load on SI: its density of the
    // extreme over the zones of the extreme.
    const double E2 = udl ? bande.DENSITE * LOC_AIRE_ZONES(TR, bande) : 0.0;
    double total = 0.0, prise = 0.0;
    const int nb = std::min(maxi ? L.NB_MV_MAX : L.NB_MV_MIN, static_cast<int>(L.P_TABLE_MV.size()));
    for (int m = 0; m < nb; ++m) {
      const TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m)];
      const TRQ_CHT::TRQ_T_EFFET_MV& R = maxi ? M.EFFET_MAX_MV : M.EFFET_MIN_MV;
      const int z = R.NUM_ZC_EFFET;
      const double lv = z >= 1 && z <= L.NB_ZC ? L.P_ZC[static_cast<std::size_t>(z - 1)].LARGEUR_VOIE : 0.0;
      prise += (M.DEUX_VOIES ? 2 : 1) * lv;
      if (M.PTR_REPARTIE != nullptr) total += (M.COEF_REP[0] + (M.DEUX_VOIES ? M.COEF_REP[1] : 0.0)) * lv * E2;
      for (int i = 0; i < R.NB_CAM_PLACES && i < static_cast<int>(R.P_TAB_CAM_EFFET.size()); ++i) {
        const TRQ_CHT::TRQ_T_CAM_EFFET& c = R.P_TAB_CAM_EFFET[static_cast<std::size_t>(i)];
        if (c.TYPE_CAM_EFFET < 1 || c.TYPE_CAM_EFFET > M.NB_CAM_MV) continue;
        const TRQ_CHT::TRQ_T_CAM_MV& cm = M.P_CAM_MV[static_cast<std::size_t>(c.TYPE_CAM_EFFET - 1)];
        if (cm.PTR_CAMION == nullptr) continue;
        const TRQ_CHA::TRQ_T_CAMION& T = *cm.PTR_CAMION;
        total += cm.COEF_CAM *
                 EFF_1D_VALEUR_CAMION(L, SI, T, R.SENS_MV, c.X_CAM_EFFET, c.Y_CAM_EFFET, TR.LI_CAMION, c.EXACT);
        // The distributed load the vehicle removed around it.
        if (T.EXCLUSION_ACTIVE && M.PTR_REPARTIE != nullptr && z >= 1 && z <= L.NB_ZC)
          total -= LOC_UDL_EXCLUE(L, maxi, T, c.X_CAM_EFFET, c.Y_CAM_EFFET + T.LARGEUR / 2, M,
                                  L.P_ZC[static_cast<std::size_t>(z - 1)], R.IB1_MV, TR.AIRE_LI_CONCO);
      }
    }
    if (udl && L.AR.PTR_AR != nullptr) total += L.AR.Q_AR * E2 * (largeur_totale - prise);
    (maxi ? EFFET_MAX : EFFET_MIN) = total * f;
  }
}

// ---- Eurocode loadings ---------------------------------------------------------------------------

namespace {

// The first N values of a line (fewer when the line is shorter).
std::span<const double> LOC_DEBUT(const TRQ_MEM::TabR1& t, int N) {
  return t.VALEURS().first(std::min<std::size_t>(static_cast<std::size_t>(std::max(N, 0)), t.VALEURS().size()));
}

}  // namespace

void LOC_CALCULER_EFFET_MV_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_CHT::TRQ_T_MODELE_VOIE& M,
                               TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& Z, TRQ_T_EFFET_1D& W, TRQ_T_TRAVAIL& TR) {
  const bool MAXI = W.MAXI_1D;
  TRQ_CHT::TRQ_T_EFFET_MV& R_e = MAXI ? M.EFFET_MAX_MV : M.EFFET_MIN_MV;
  const double c = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  const double Ym = (L.P_TABLIER->Y_MIN + L.P_TABLIER->Y_MAX) / 2;
  double& somme_cam = MAXI ? W.EFFET_CAM_1D.VALEUR_1 : W.EFFET_CAM_1D.VALEUR_2;
  double& somme_rep = MAXI ? W.EFFET_REP_1D.VALEUR_1 : W.EFFET_REP_1D.VALEUR_2;
  R_e.NUM_ZC_EFFET = W.NUM_ZC_1D;
  R_e.NUM_VOIE_EFFET = W.RANG_VOIE_1D;
  R_e.IB1_MV = W.IB1_1D;
  // The axis of the lane the model stands on: a line's value does not depend
  // on it, but the loads are placed (and listed) where the case loads them.
  const double y_voie =
      W.RANG_VOIE_1D >= 1 && W.RANG_VOIE_1D <= Z.P_Y_AXE_VOIE.TAILLE() ? Z.P_Y_AXE_VOIE(W.RANG_VOIE_1D) : Ym;
  if (M.PTR_REPARTIE != nullptr) {
    const double x = (MAXI ? L.BANDE.EFFET_MAX.EFFET : L.BANDE.EFFET_MIN.EFFET) * Z.LARGEUR_VOIE;
    const double r1 = M.COEF_REP[0] * x, r2 = M.DEUX_VOIES ? M.COEF_REP[1] * x : 0.0;
    R_e.EFFET_REP_MV = r1 + r2;
    R_e.NUM_MV_EFFET = W.NUM_MV_1D;
    R_e.EFFET_CAM_MV = 0.0;
    R_e.Y_EFFET_MV = y_voie;
    R_e.COTE_MV = 0;
    if (MAXI) R_e.NB_CAM_PLACES = 0;
    somme_rep += r1 + r2;
  }
  const int e = M.NB_CAM_MV;
  if (e == 0) return;
  double E = 0.0;
  const TRQ_CHA::TRQ_T_CAMION* T1 = M.P_CAM_MV[0].PTR_CAMION;
  if (e == 1 && T1 != nullptr && !T1->EXCLUSION_ACTIVE) {
    // Single truck: its row's own extreme, computed once for the loading.
    const TRQ_CHT::TRQ_T_CAM_CHT& R = L.P_CAM_CHT[static_cast<std::size_t>(M.P_CAM_MV[0].INDICE_CAM_CHT - 1)];
    const double a = M.P_CAM_MV[0].COEF_CAM;
    E = a * (MAXI ? R.EFFET_MAX_CAM : R.EFFET_MIN_CAM);
    const int n = MAXI ? R.NB_CAM_MAX : R.NB_CAM_MIN;
    // Across, where its lane and its mode put it, as a file's trucks.
    const double y_m = TRQ_CHT::CHT_DONNER_Y_MEDIAN_CAMION(*T1, Z, y_voie, R.DEPORT_CAM, R.MODE_POSITION_CAM, false);
    if (TRQ_ERR_ERREURS::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
    R_e.NUM_MV_EFFET = W.NUM_MV_1D;
    R_e.NUM_ZC_EFFET = W.NUM_ZC_1D;
    R_e.SENS_MV = MAXI ? R.SENS_MAX_CAM : R.SENS_MIN_CAM;
    R_e.EFFET_CAM_MV = E;
    R_e.Y_EFFET_MV = y_voie;
    R_e.COTE_MV = 0;
    R_e.NB_CAM_PLACES = n;
    TRQ_CHT::CHT_ALLOUER_TABLE_CAMION_EFFET(R_e.P_TAB_CAM_EFFET, n);
    for (int i = 1; i <= n && i <= static_cast<int>(R_e.P_TAB_CAM_EFFET.size()) && i <= R.X_CAM_FILE.TAILLE(); ++i)
      R_e.P_TAB_CAM_EFFET[static_cast<std::size_t>(i - 1)] = {
          y_m - T1->LARGEUR / 2, MAXI ? R.X_CAM_FILE(i).VALEUR_1 : R.X_CAM_FILE(i).VALEUR_2, 1};
    somme_cam += E;
    return;
  }
  const int n1 = L.NB_PTS_LI_CAM[0], n2 = L.NB_PTS_LI_CAM[1];
  TRQ_MEM::MEM_ALLOUER_R2(TR.Z_LI_CAM_MV_ALLER, n1, e);
  TRQ_MEM::MEM_ALLOUER_R2(TR.Z_LI_CAM_MV_RETOUR, n2, e);
  if (!TR.Z_LI_CAM_MV_ALLER.PRESENT() || !TR.Z_LI_CAM_MV_RETOUR.PRESENT()) return;
  int nb = 0;
  for (int k = 1; k <= e; ++k) {
    const TRQ_CHT::TRQ_T_CAM_MV& cm = M.P_CAM_MV[static_cast<std::size_t>(k - 1)];
    const TRQ_CHA::TRQ_T_CAMION& T = *cm.PTR_CAMION;
    const TRQ_CHT::TRQ_T_CAM_CHT& R = L.P_CAM_CHT[static_cast<std::size_t>(cm.INDICE_CAM_CHT - 1)];
    const int rang = cm.SECONDE_VOIE ? W.RANG_VOIE_1D + 1 : W.RANG_VOIE_1D;
    const double y_a = rang >= 1 && rang <= Z.P_Y_AXE_VOIE.TAILLE() ? Z.P_Y_AXE_VOIE(rang) : Ym;
    const double y_m = TRQ_CHT::CHT_DONNER_Y_MEDIAN_CAMION(T, Z, y_a, R.DEPORT_CAM, R.MODE_POSITION_CAM, false);
    if (TRQ_ERR_ERREURS::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
    W.Y_OI_CAM[static_cast<std::size_t>(k - 1)] = y_m - T.LARGEUR / 2;
    for (int j = nb + 1; j <= nb + T.NB_VEHICULES_FILE && j <= static_cast<int>(W.TYPE_CAM_FILE.size()); ++j)
      W.TYPE_CAM_FILE[static_cast<std::size_t>(j - 1)] = k;
    nb += T.NB_VEHICULES_FILE;
    TRQ_CAM::TRQ_T_CAM_LI& cl = W.P_TAB_CAM_LI[static_cast<std::size_t>(k - 1)];
    cl.NB_PAS_LONG = T.NB_PAS_LONG;
    cl.P_Z_LI_ALLER = TR.Z_LI_CAM_MV_ALLER.COLONNE(k);
    cl.P_Z_LI_RETOUR = TR.Z_LI_CAM_MV_RETOUR.COLONNE(k);
    // A symmetric truck's direction-2 line is its direction-1 line (made
    // alone when both directions are tried).
    const std::span<const double> aller = LOC_DEBUT(R.P_Z_LI_CAM_ALLER, n1);
    const std::span<const double> retour = T.SYMETRIQUE && L.MODE_CAMION == 0 ? LOC_DEBUT(R.P_Z_LI_CAM_ALLER, n2)
                                                                              : LOC_DEBUT(R.P_Z_LI_CAM_RETOUR, n2);
    for (std::size_t i = 0; i < aller.size(); ++i) TR.Z_LI_CAM_MV_ALLER.COLONNE(k)[i] = cm.COEF_CAM * aller[i];
    for (std::size_t i = 0; i < retour.size(); ++i) TR.Z_LI_CAM_MV_RETOUR.COLONNE(k)[i] = cm.COEF_CAM * retour[i];
    // The distributed load that the vehicle removes around it, position by
    // position: the placement then weighs the vehicle and the removed load
    // together. Across the lane the removed part does not depend on the
    // position; along it, the line over the window cut by the loaded zones.
    if (T.EXCLUSION_ACTIVE && M.PTR_REPARTIE != nullptr) {
      const double travers =
          (MAXI ? L.BANDE.EFFET_MAX : L.BANDE.EFFET_MIN).DENSITE *
          TRQ_CHT::CHT_POIDS_UDL_EXCLU(MAXI, T, y_m, M, Z, L.N_DISCRET_UDL, false, W.IB1_1D,
                                       MAXI ? std::array<double, 2>{1.0, 0.0} : std::array<double, 2>{0.0, 1.0});
      for (const int d : {1, 2}) {
        const std::span<double> col = (d == 1 ? TR.Z_LI_CAM_MV_ALLER : TR.Z_LI_CAM_MV_RETOUR).COLONNE(k);
        const std::size_t np = d == 1 ? aller.size() : retour.size();
        for (std::size_t i = 0; i < np; ++i) {
          double r = 0.0;
          TRQ_CHT::CHT_CALCUL_EFFET_UDL_EXCLU_BANDE_0(
              L, MAXI, T, L.X_DEB_LI_CAM[static_cast<std::size_t>(d - 1)] + static_cast<double>(i) * c, r,
              W.AIRE_CUM_LI_1D);
          col[i] -= travers * r;
        }
      }
    }
  }
  nb = std::min(nb, static_cast<int>(W.TYPE_CAM_FILE.size()));
  const bool arranger = e >= 2;
  const std::span<TRQ_CAM::TRQ_T_CAM_LI> cams = W.P_TAB_CAM_LI.first(static_cast<std::size_t>(e));
  int n = 0, d = 1;
  // The file travels the other way too unless every vehicle in it reads the
  // same line both ways: reversed, a special vehicle leads with its other end.
  EFF_1D_PLACER_FILE(
      L, MAXI, M.CAMIONS_SYMETRIQUES, W,
      [&](int SENS, int& N, double& EFFET, std::span<int> POS, std::span<int> RANG) {
        TRQ_CAM::CAM_EV1BC2NLID_EC(W.CAM, arranger, MAXI, SENS, nb, cams, W.TYPE_CAM_FILE, N, EFFET, POS, RANG,
                                   M.DEUX_VOIES);
      },
      E, n, d);
  R_e.NUM_MV_EFFET = W.NUM_MV_1D;
  R_e.NUM_ZC_EFFET = W.NUM_ZC_1D;
  R_e.SENS_MV = d;
  R_e.EFFET_CAM_MV = E;
  R_e.NB_CAM_PLACES = n;
  R_e.Y_EFFET_MV = y_voie;
  R_e.COTE_MV = 0;
  TRQ_CHT::CHT_ALLOUER_TABLE_CAMION_EFFET(R_e.P_TAB_CAM_EFFET, n);
  const double x0 = L.X_DEB_LI_CAM[static_cast<std::size_t>(d - 1)];
  for (int i = 1; i <= n && i <= static_cast<int>(R_e.P_TAB_CAM_EFFET.size()); ++i) {
    const int k = W.TYPE_CAM_FILE[static_cast<std::size_t>(W.RANG_CAM[static_cast<std::size_t>(i - 1)] - 1)];
    R_e.P_TAB_CAM_EFFET[static_cast<std::size_t>(i - 1)] = {W.Y_OI_CAM[static_cast<std::size_t>(k - 1)],
                                                             x0 + (W.POS_CAM[static_cast<std::size_t>(i - 1)] - 1) * c, k};
  }
  somme_cam += E;
}

void EFF_CAL_EFFET_1D_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TR) {
  TRQ_T_EFFET_1D& W = TR.STR_1D_EC1;
  EFF_1D_VIDER_STR(W);
  if (L.P_SI == nullptr || L.P_TABLIER == nullptr) return;
  std::vector<std::array<int, 2>> voies;  // lanes already loaded per zone (maximum, minimum)
  if (!LOC_TABLE(voies, L.NB_ZC)) return;
  const TRQ_CHA::TRQ_T_REPARTIE* udl = L.UDL.PTR_UDL;
  std::array<double, 2> E{0.0, 0.0};
  double largeur_totale = 0.0;
  if (udl != nullptr) {
    const LigneSI ligne = LOC_PREMIERE_LIGNE(*L.P_SI);
    const int n = static_cast<int>(std::min(ligne.X.size(), ligne.Z.size()));
    std::array<TRQ_BCR_BANDES::TRQ_T_ZONE_EXT, TRQ_BCR_BANDES::BCR_NB_ZONES_EXT> zones{};
    std::array<int, 2> nb_zones{0, 0};
    TRQ_BCR_BANDES::BCR_NEV1AL(n, ligne.SEUIL, ligne.X, ligne.Z, nb_zones, zones);
    TRQ_CHT::CHT_PREPARER_AIRE_CUM_LI(W.AIRE_CUM_LI_1D, ligne.X, ligne.Z);
    if (udl->ID_REPARTIE != 5210 && !(udl->ID_REPARTIE >= 5220 && udl->ID_REPARTIE <= 5250)) {
      TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_TYPE_REPARTIE);
      return;
    }
    std::array<double, 2> densite{0.0, 0.0}, longueur{0.0, 0.0};
    TRQ_BCR_BANDES::BCR_EFFETS_EXTREMES(udl->P_F_DENSITE, zones, nb_zones, E, densite, longueur);
    TRQ_BCR_BANDES::BCR_MEMO_ZONE(L.BANDE, zones, nb_zones);
    TRQ_BCR_BANDES::BCR_MEMO_EFFET(L.BANDE, densite, longueur, E);
    for (TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z : L.P_ZC) {
      largeur_totale += z.Y_MAX - z.Y_MIN;
      for (int i = 1; i <= z.NB_BANDES_ZC && i <= z.P_POND_BCR.TAILLE(); ++i)
        z.P_POND_BCR(i) = (z.LARGEUR_BANDE_FIN > 0.0 && i == z.NB_BANDES_ZC) ? z.LARGEUR_BANDE_FIN : z.LARGEUR_BANDE;
    }
  }
  // Own extremes of the trucks that stand alone in a lane model.
  const int F = L.NB_CAMIONS_FILE;
  if (L.NB_CAM_CHT > 0) {
    if (!LOC_TABLE(W.Y_OI_CAM, F) || !LOC_TABLE(W.TYPE_CAM_FILE, F) || !LOC_TABLE(W.POS_CAM, F) ||
        !LOC_TABLE(W.RANG_CAM, F) || !LOC_TABLE(W.POS_CAM_RETOUR, F) || !LOC_TABLE(W.RANG_CAM_RETOUR, F) ||
        !LOC_TABLE(TR.TAB_CAM_LI, std::max(F, 1)))
      return;
    std::fill(W.TYPE_CAM_FILE.begin(), W.TYPE_CAM_FILE.end(), 1);
    W.P_TAB_CAM_LI = std::span<TRQ_CAM::TRQ_T_CAM_LI>(TR.TAB_CAM_LI).first(1);
    for (TRQ_CHT::TRQ_T_CAM_CHT& r : std::span(L.P_CAM_CHT).first(static_cast<std::size_t>(L.NB_CAM_CHT))) {
      if (r.CAM_RETENU_MV <= 0 || r.PTR_CAMION == nullptr) continue;
      const TRQ_CHA::TRQ_T_CAMION& T = *r.PTR_CAMION;
      TR.TAB_CAM_LI[0].NB_PAS_LONG = T.NB_PAS_LONG;
      TR.TAB_CAM_LI[0].P_Z_LI_ALLER = LOC_DEBUT(r.P_Z_LI_CAM_ALLER, L.NB_PTS_LI_CAM[0]);
      TR.TAB_CAM_LI[0].P_Z_LI_RETOUR = LOC_DEBUT(r.P_Z_LI_CAM_RETOUR, L.NB_PTS_LI_CAM[1]);
      for (const bool maxi : {true, false}) {
        double e = 0.0;
        int n = 0, d = 1;
        EFF_1D_PLACER_FILE(
            L, maxi, T.SYMETRIQUE, W,
            [&](int SENS, int& N, double& EFFET, std::span<int> POS, std::span<int> RANG) {
              TRQ_CAM::CAM_EV1BC2NLID(W.CAM, false, maxi, SENS, T.NB_VEHICULES_FILE, W.P_TAB_CAM_LI, W.TYPE_CAM_FILE, N,
                                      EFFET, POS, RANG);
            },
            e, n, d);
        LOC_NOTER_FILE(L, r, maxi, e, n, d, W);
      }
    }
  }
  // Placement of the lane models, zone by zone, for each extreme.
  bool places = true;
  std::array<int, 2> K{0, 0};
  for (int s = 0; s < 2 && places; ++s) {
    for (int m = 1; m <= L.NB_MV; ++m) {
      TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m - 1)];
      W.NUM_MV_1D = m;
      const int t = M.DEUX_VOIES ? 2 : 1;
      int z_pris = 0;
      const int z1 = M.NUM_ZC_MV >= 1 ? M.NUM_ZC_MV : 1, z2 = M.NUM_ZC_MV >= 1 ? M.NUM_ZC_MV : L.NB_ZC;
      for (int z = z1; z <= z2 && z <= L.NB_ZC && z_pris == 0; ++z) {
        const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& Z = L.P_ZC[static_cast<std::size_t>(z - 1)];
        if ((L.VS.NUM_ZC_VS < 1 || !M.AVEC_VS || z == L.VS.NUM_ZC_VS) &&
            M.LARGEUR_NECESSAIRE <= t * Z.LARGEUR_VOIE + 0.001 &&
            voies[static_cast<std::size_t>(z - 1)][static_cast<std::size_t>(s)] + t <= Z.NB_VOIES_ZC)
          z_pris = z;
      }
      if (z_pris == 0) {
        places = false;
        break;
      }
      int& p = voies[static_cast<std::size_t>(z_pris - 1)][static_cast<std::size_t>(s)];
      ++K[static_cast<std::size_t>(s)];
      W.IB1_1D = L.N_DISCRET_UDL * p + 1;
      W.RANG_VOIE_1D = p + 1;
      p += t;
      W.P_TAB_CAM_LI = std::span<TRQ_CAM::TRQ_T_CAM_LI>(TR.TAB_CAM_LI)
                           .first(static_cast<std::size_t>(std::clamp(TRQ_CHT::CHT_DONNER_NB_CAMION_FILE_MV(M), 0,
                                                                      static_cast<int>(TR.TAB_CAM_LI.size()))));
      W.MAXI_1D = s == 0;
      W.NUM_ZC_1D = z_pris;
      LOC_CALCULER_EFFET_MV_EC1(L, M, L.P_ZC[static_cast<std::size_t>(z_pris - 1)], W, TR);
    }
  }
  // A lane model that finds no room leaves the loading without result, and
  // says so rather than giving zero effects.
  if (!places) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::AVERT_LARGEUR_CHARGEABLE);
    return;
  }
  L.NB_MV_MAX = K[0];
  L.NB_MV_MIN = K[1];
  if (udl != nullptr && L.AR.PTR_AR != nullptr)
    for (int s = 0; s < 2; ++s) {
      double prise = 0.0;
      for (int z = 0; z < L.NB_ZC; ++z)
        prise += voies[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] * L.P_ZC[static_cast<std::size_t>(z)].LARGEUR_VOIE;
      (s == 0 ? L.EFFET_MAX : L.EFFET_MIN)[2] = L.AR.Q_AR * E[static_cast<std::size_t>(s)] * (largeur_totale - prise);
    }
  L.EFFET_MAX[0] = W.EFFET_CAM_1D.VALEUR_1;
  L.EFFET_MAX[1] = W.EFFET_REP_1D.VALEUR_1;
  L.EFFET_MIN[0] = W.EFFET_CAM_1D.VALEUR_2;
  L.EFFET_MIN[1] = W.EFFET_REP_1D.VALEUR_2;
  const double f = EFF_1D_POIDS_TRANSVERSAL(L);
  for (double& v : L.EFFET_MAX) v *= f;
  for (double& v : L.EFFET_MIN) v *= f;
}

}  // namespace EFF_1D
