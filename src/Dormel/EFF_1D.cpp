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

TRQ_T_EFFET_1D STR_1D_F61_REP;
TRQ_T_EFFET_1D STR_1D_F61_CAM;
std::vector<TRQ_CAM::TRQ_T_CAM_LI> TAB_CAM_LI;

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

double LOC_POIDS_TRANSVERSAL(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  return L.P_TABLIER != nullptr ? TRQ_TAB::TAB_DONNER_POND_REP_TRANS(*L.P_TABLIER, 0.0, 1.0) : 1.0;
}

// Resizes a work table to n zeros; false (10 stored) when storage runs out.
template <class T>
bool LOC_TABLE(std::vector<T>& t, int n) {
  t.clear();
  return TRQ_MEM::MEM_OBTENIR([&] { t.assign(static_cast<std::size_t>(std::max(n, 0)), T{}); });
}

}  // namespace

void EFF_1D_VIDER_STR(TRQ_T_EFFET_1D& W) {
  W.NUM_MV_1D = W.NUM_ZC_1D = W.RANG_VOIE_1D = W.IB1_1D = 0;
  W.MAXI_1D = false;
  TRQ_MEM::MEM_VIDER_REEL_STR(W.EFFET_CAM_1D);
  TRQ_MEM::MEM_VIDER_REEL_STR(W.EFFET_REP_1D);
  for (TRQ_CAM::TRQ_T_CAM_LI& c : W.P_TAB_CAM_LI) TRQ_CAM::CAM_VIDER(c);
  std::vector<double>().swap(W.Y_OI_CAM);
  for (TRQ_MEM::TRQ_T_REEL_STR& a : W.AIRE_CUM_0) TRQ_MEM::MEM_VIDER_REEL_STR(a);
  for (std::vector<int>* t : {&W.TYPE_CAM_FILE, &W.POS_CAM, &W.RANG_CAM, &W.POS_CAM_RETOUR, &W.RANG_CAM_RETOUR})
    std::vector<int>().swap(*t);
}

void EFF_CAL_EFFET_1D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  TRQ_T_EFFET_1D& W = STR_1D_F61_REP;
  EFF_1D_VIDER_STR(W);
  if (L.P_SI == nullptr || L.PTR_REPARTIE_F61 == nullptr) return;
  const LigneSI ligne = LOC_PREMIERE_LIGNE(*L.P_SI);
  const int n = static_cast<int>(std::min(ligne.X.size(), ligne.Z.size()));
  if (!LOC_TABLE(W.AIRE_CUM_0, n)) return;
  std::array<TRQ_BCR_BANDES::TRQ_T_ZONE_EXT, TRQ_BCR_BANDES::BCR_NB_ZONES_EXT> zones{};
  std::array<int, 2> nb_zones{0, 0};
  TRQ_BCR_BANDES::BCR_NEV1AL(n, ligne.SEUIL, ligne.X, ligne.Z, nb_zones, zones, W.AIRE_CUM_0);
  std::vector<TRQ_MEM::TRQ_T_REEL_STR>().swap(W.AIRE_CUM_0);
  std::array<double, 2> effet{0.0, 0.0}, densite{0.0, 0.0}, longueur{0.0, 0.0};
  TRQ_BCR_BANDES::BCR_EFFETS_EXTREMES(L.PTR_REPARTIE_F61->P_F_DENSITE, zones, nb_zones, effet, densite, longueur);
  TRQ_BCR_BANDES::BCR_MEMO_ZONE(L.BANDE, zones, nb_zones);
  TRQ_BCR_BANDES::BCR_MEMO_EFFET(L.BANDE, densite, longueur, effet);
  L.EFFET_MAX[1] = effet[0] * L.COEF_REP_F61;
  L.EFFET_MIN[1] = effet[1] * L.COEF_REP_F61;
  LOC_VOIES_CHARGEES(L, true);
  const double f = LOC_POIDS_TRANSVERSAL(L);
  L.EFFET_MAX[1] *= f;
  L.EFFET_MIN[1] *= f;
}

void EFF_CAL_EFFET_1D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  TRQ_T_EFFET_1D& W = STR_1D_F61_CAM;
  EFF_1D_VIDER_STR(W);
  if (L.P_SI == nullptr || L.NB_CAM_CHT < 1 || L.P_CAM_CHT[0].PTR_CAMION == nullptr) return;
  TRQ_CHT::TRQ_T_CAM_CHT& r = L.P_CAM_CHT[0];
  const TRQ_CHA::TRQ_T_CAMION& T = *r.PTR_CAMION;
  const int NB = T.NB_VEHICULES_FILE;
  const double h = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  if (!LOC_TABLE(W.TYPE_CAM_FILE, NB) || !LOC_TABLE(W.Y_OI_CAM, NB) || !LOC_TABLE(W.POS_CAM, NB) ||
      !LOC_TABLE(W.RANG_CAM, NB) || !LOC_TABLE(W.POS_CAM_RETOUR, NB) || !LOC_TABLE(W.RANG_CAM_RETOUR, NB) ||
      !LOC_TABLE(TAB_CAM_LI, std::max(NB, 1)))
    return;
  std::fill(W.TYPE_CAM_FILE.begin(), W.TYPE_CAM_FILE.end(), 1);
  W.P_TAB_CAM_LI = std::span<TRQ_CAM::TRQ_T_CAM_LI>(TAB_CAM_LI).first(1);
  TAB_CAM_LI[0].NB_PAS_LONG = T.NB_PAS_LONG;
  TAB_CAM_LI[0].P_Z_LI_ALLER = r.P_Z_LI_CAM_ALLER.VALEURS().first(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[0], 0)), r.P_Z_LI_CAM_ALLER.VALEURS().size()));
  TAB_CAM_LI[0].P_Z_LI_RETOUR = r.P_Z_LI_CAM_RETOUR.VALEURS().first(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[1], 0)), r.P_Z_LI_CAM_RETOUR.VALEURS().size()));
  for (const bool maxi : {true, false}) {
    // The file may be absent: a placement that does not beat 0.0 on the
    // pass's side places no truck (a line of one sign has a zero minimum or
    // maximum, not the smallest effect of a truck on it).
    double e = 0.0;
    int m = 0, sens = L.MODE_CAMION == 2 ? 2 : 1;
    std::fill(W.POS_CAM.begin(), W.POS_CAM.end(), 0);
    if (L.MODE_CAMION == 0 || L.MODE_CAMION == 1) {
      int m1 = 0;
      double e1 = 0.0;
      TRQ_CAM::CAM_EV1BC1NLID(maxi, 1, NB, W.P_TAB_CAM_LI, W.TYPE_CAM_FILE, m1, e1, W.POS_CAM, W.RANG_CAM);
      if (maxi ? e1 > e : e1 < e) {
        e = e1;
        m = m1;
      }
    }
    if (L.MODE_CAMION == 2 || (L.MODE_CAMION == 0 && !T.SYMETRIQUE)) {
      int m2 = 0;
      double e2 = 0.0;
      TRQ_CAM::CAM_EV1BC1NLID(maxi, 2, NB, W.P_TAB_CAM_LI, W.TYPE_CAM_FILE, m2, e2, W.POS_CAM_RETOUR,
                              W.RANG_CAM_RETOUR);
      if (maxi ? e2 > e : e2 < e) {
        e = e2;
        m = m2;
        sens = 2;
        W.POS_CAM = W.POS_CAM_RETOUR;
      }
    }
    (maxi ? r.EFFET_MAX_CAM : r.EFFET_MIN_CAM) = e;
    (maxi ? r.SENS_MAX_CAM : r.SENS_MIN_CAM) = sens;
    (maxi ? r.NB_CAM_MAX : r.NB_CAM_MIN) = m;
    for (int k = 1; k <= m && k <= r.X_CAM_FILE.TAILLE(); ++k) {
      const double x = (W.POS_CAM[static_cast<std::size_t>(k - 1)] - 1) * h + L.X_DEB_LI_CAM[static_cast<std::size_t>(sens - 1)];
      (maxi ? r.X_CAM_FILE(k).VALEUR_1 : r.X_CAM_FILE(k).VALEUR_2) = x;
    }
  }
  L.EFFET_MAX[0] = L.COEF_CAM_F61 * r.EFFET_MAX_CAM;
  L.EFFET_MIN[0] = L.COEF_CAM_F61 * r.EFFET_MIN_CAM;
  LOC_VOIES_CHARGEES(L, false);
  const double f = LOC_POIDS_TRANSVERSAL(L);
  L.EFFET_MAX[0] *= f;
  L.EFFET_MIN[0] *= f;
}

namespace {

// Integral of the piecewise-linear line (X, Z) over [A, B] (0 outside the line).
double LOC_INTEGRALE(const LigneSI& l, double A, double B) {
  const std::size_t n = std::min(l.X.size(), l.Z.size());
  if (n == 0 || !(B > A)) return 0.0;
  std::vector<double> beta(n + 2, 0.0);
  int i_deb = 0, nb = 0, ierr = 0;
  UTI_LI::UTI_LI_BETA_VAR(A, B, l.X.first(n), beta, i_deb, nb, ierr);
  if (ierr != 0) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_INTEGRATION_VAR);
    return 0.0;
  }
  double s = 0.0;
  for (int k = 1; k <= nb; ++k) {
    const int noeud = i_deb + k - 1;
    if (noeud >= 1 && noeud <= static_cast<int>(n)) s += beta[static_cast<std::size_t>(k - 1)] * l.Z[static_cast<std::size_t>(noeud - 1)];
  }
  return s;
}

}  // namespace

void EFF_CAL_EFFET_CONCO_1D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                    double& EFFET_MIN) {
  const LigneSI ligne = LOC_PREMIERE_LIGNE(SI);
  const double f = LOC_POIDS_TRANSVERSAL(L);
  for (const bool maxi : {true, false}) {
    const TRQ_BCR_BANDES::TRQ_T_EFFET_BCR& e = maxi ? L.BANDE.EFFET_MAX : L.BANDE.EFFET_MIN;
    double aire = 0.0;
    for (int k = 1; k <= e.NB_ZONES_CHARGEES && k <= e.P_ZONES_BCR.TAILLE(); ++k)
      aire += LOC_INTEGRALE(ligne, e.P_ZONES_BCR(k).X_DEBUT_ZONE, e.P_ZONES_BCR(k).X_FIN_ZONE);
    (maxi ? EFFET_MAX : EFFET_MIN) = e.DENSITE * aire * L.COEF_REP_F61 * f;
  }
}

void EFF_CAL_EFFET_CONCO_1D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                    double& EFFET_MIN) {
  if (L.P_TABLIER == nullptr || L.NB_CAM_CHT < 1 || L.P_CAM_CHT[0].PTR_CAMION == nullptr || !(SI.PAS_X_LI_CST > 0.0))
    return;
  const TRQ_CHT::TRQ_T_CAM_CHT& r = L.P_CAM_CHT[0];
  const TRQ_CHA::TRQ_T_CAMION& T = *r.PTR_CAMION;
  int P = 3;
  for (int w = 1; w <= T.NB_ROUES && w <= T.P_ROUE.TAILLE(); ++w)
    P += static_cast<int>((T.P_ROUE(w).IMPACT_X + 2 * L.LONG_DIFFUSION) / SI.PAS_X_LI_CST + 1.0);
  const double Y = (L.P_TABLIER->Y_MIN + L.P_TABLIER->Y_MAX) / 2 - T.LARGEUR / 2;
  const double f = LOC_POIDS_TRANSVERSAL(L);
  for (const bool maxi : {true, false}) {
    const int m = maxi ? r.NB_CAM_MAX : r.NB_CAM_MIN;
    const int sens = maxi ? r.SENS_MAX_CAM : r.SENS_MIN_CAM;
    double somme = 0.0;
    for (int k = 1; k <= m && k <= r.X_CAM_FILE.TAILLE(); ++k) {
      std::array<double, 1> z{0.0};
      const double x = maxi ? r.X_CAM_FILE(k).VALEUR_1 : r.X_CAM_FILE(k).VALEUR_2;
      TRQ_TAB::TAB_CALCULER_LI_CAMION(*L.P_TABLIER, T, L.LONG_DIFFUSION, 1, sens, x, Y, P, 1, z, &SI);
      somme += z[0];
    }
    (maxi ? EFFET_MAX : EFFET_MIN) = L.COEF_CAM_F61 * somme * f;
  }
}

}  // namespace EFF_1D
