// EFF_15D_GEN: effects on surfaces of one line and one transverse function.
#include "Dormel/EFF_15D_GEN.hpp"

#include <algorithm>
#include <cmath>

#include "Dormel/EFF_1D.hpp"
#include "Dormel/EFF_2D_LIN.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"

namespace EFF_15D_GEN {

namespace ERR = TRQ_ERR_ERREURS;

namespace {

// Builds SI_LIGNES from the surface SI and the deck's first transverse
// function; false (a code stored) when it cannot.
bool LOC_LIGNES(const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI* P_SI, TRQ_INF_SI::TRQ_T_SI& SI_LIGNES) {
  if (P_SI == nullptr || L.P_TABLIER == nullptr) return false;
  const TRQ_INF_SI::TRQ_T_SI& SI = *P_SI;
  const TRQ_TAB::TRQ_T_TABLIER& T = *L.P_TABLIER;
  const TRQ_REP_TRANS::TRQ_T_REP_TRANS* F = T.REP_TRANS.FONCTIONS.empty() ? nullptr : &T.REP_TRANS.FONCTIONS.front();
  const int nx = std::min(SI.NB_X_LI_CST, SI.P_Z_LI_CST.LIGNES());
  if (F == nullptr || F->NB_COEF_TRANS < 2 || F->P_COEF_TRANS.TAILLE() < F->NB_COEF_TRANS || nx < 1 ||
      SI.P_Z_LI_CST.COLONNES() < 1 || !(T.Y_MAX > T.Y_MIN)) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_NB_FONCTIONS_REP);
    return false;
  }
  const int ny = F->NB_COEF_TRANS;
  const bool fait = TRQ_MEM::MEM_OBTENIR([&] {
    TRQ_INF_SI::LOC_VIDER_SI(SI_LIGNES);
    SI_LIGNES.NUM_SI = SI.NUM_SI;
    SI_LIGNES.TYPE_SI = TRQ_INF_SI::SI_2D_QUELCONQUE;
    SI_LIGNES.NB_LI = ny;
    SI_LIGNES.NB_X_LI_CST = nx;
    SI_LIGNES.PAS_X_LI_CST = SI.PAS_X_LI_CST;
    SI_LIGNES.P_X_LI_CST = SI.P_X_LI_CST;
    SI_LIGNES.P_Y_LI.DIMENSIONNER(ny);
    SI_LIGNES.P_Z_LI_CST.DIMENSIONNER(nx, ny);
    double cmax = 0.0;
    const std::span<const double> ligne = SI.P_Z_LI_CST.COLONNE(1);
    for (int k = 1; k <= ny; ++k) {
      const double c = F->P_COEF_TRANS(k);
      cmax = std::max(cmax, std::abs(c));
      SI_LIGNES.P_Y_LI(k) = T.Y_MIN + (k - 1) * (T.Y_MAX - T.Y_MIN) / (ny - 1);
      for (int i = 1; i <= nx; ++i) SI_LIGNES.P_Z_LI_CST(i, k) = c * ligne[static_cast<std::size_t>(i - 1)];
    }
    // The zero tolerance follows the largest ordinate, as when lines are valued.
    SI_LIGNES.SEUIL_LI_CST = SI.SEUIL_LI_CST * cmax;
  });
  if (!fait || !SI.P_TAB_LI_VAR.PRESENT() || SI.P_TAB_LI_VAR.TAILLE() < 1) return fait;
  // The host's line too, times each coefficient: the point wheels read it
  // where they stand, and a contact on a jump takes its exact integral.
  const TRQ_INF_SI::TRQ_T_LI_VAR& v = SI.P_TAB_LI_VAR(1);
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(v.NB_PTS_LI_VAR, 0)), v.P_X_LI_VAR.VALEURS().size(),
                                  v.P_Z_LI_VAR.VALEURS().size()});
  if (n == 0) return fait;
  TRQ_MEM::TabR2 z;
  if (!TRQ_MEM::MEM_OBTENIR([&] { z.DIMENSIONNER(static_cast<int>(n), ny); })) return false;
  for (int k = 1; k <= ny; ++k)
    for (std::size_t i = 0; i < n; ++i) z(static_cast<int>(i) + 1, k) = F->P_COEF_TRANS(k) * v.P_Z_LI_VAR.VALEURS()[i];
  TRQ_INF_SI::INF_LI_VAR_VALUER(SI_LIGNES, v.P_X_LI_VAR.VALEURS().first(n), z);
  return true;
}

// Runs EFFET on the lines of the surface in place of the surface itself.
template <class Effet>
void LOC_CALCULER(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& W, Effet effet) {
  if (!LOC_LIGNES(L, L.P_SI, W.SI_LIGNES)) return;
  TRQ_INF_SI::TRQ_T_SI* surface = L.P_SI;
  L.P_SI = &W.SI_LIGNES;
  effet(L, W.SURFACE);
  L.P_SI = surface;
}

}  // namespace

namespace {

// On a surface, the loads placed by the last surface computation valued on
// the lines of SI.
void LOC_CONCO_SURFACE(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                       double& EFFET_MIN, TRQ_T_TRAVAIL& W) {
  EFFET_MAX = EFFET_MIN = 0.0;
  if (LOC_LIGNES(L, &SI, W.SI_LIGNES))
    EFF_2D_LIN::EFF_CAL_EFFET_CONCO_2D(L, W.SI_LIGNES, EFFET_MAX, EFFET_MIN, W.SURFACE);
}

}  // namespace

const TRQ_INF_SI::TRQ_T_SI* EFF_15D_LIGNES(const TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL) {
  return LOC_LIGNES(L, L.P_SI, TRAVAIL.SI_LIGNES) ? &TRAVAIL.SI_LIGNES : nullptr;
}

void EFF_CAL_EFFET_15D_GEN_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL) {
  LOC_CALCULER(L, TRAVAIL, EFF_2D_LIN::EFF_CAL_EFFET_2D_LIN_EC1);
}
void EFF_CAL_EFFET_15D_GEN_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL) {
  LOC_CALCULER(L, TRAVAIL, EFF_2D_LIN::EFF_CAL_EFFET_2D_LIN_F61_REP);
}
void EFF_CAL_EFFET_15D_GEN_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL) {
  LOC_CALCULER(L, TRAVAIL, EFF_2D_LIN::EFF_CAL_EFFET_2D_LIN_F61_CAM);
}

void EFF_CAL_EFFET_CONCO_15D_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                 double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL) {
  if (L.TYPE_SI_CALCUL == 1)
    EFF_1D::EFF_CAL_EFFET_CONCO_1D_EC1(L, SI, EFFET_MAX, EFFET_MIN, TRAVAIL.LIGNE);
  else
    LOC_CONCO_SURFACE(L, SI, EFFET_MAX, EFFET_MIN, TRAVAIL);
}
void EFF_CAL_EFFET_CONCO_15D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                     double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL) {
  if (L.TYPE_SI_CALCUL == 1)
    EFF_1D::EFF_CAL_EFFET_CONCO_1D_F61_REP(L, SI, EFFET_MAX, EFFET_MIN, TRAVAIL.LIGNE);
  else
    LOC_CONCO_SURFACE(L, SI, EFFET_MAX, EFFET_MIN, TRAVAIL);
}
void EFF_CAL_EFFET_CONCO_15D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                     double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL) {
  if (L.TYPE_SI_CALCUL == 1)
    EFF_1D::EFF_CAL_EFFET_CONCO_1D_F61_CAM(L, SI, EFFET_MAX, EFFET_MIN, TRAVAIL.LIGNE);
  else
    LOC_CONCO_SURFACE(L, SI, EFFET_MAX, EFFET_MIN, TRAVAIL);
}

}  // namespace EFF_15D_GEN
