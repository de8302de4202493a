// GKSPIXL_MOD: cell arrays (see the header).
#include "Gkspro/GKSPIXL_MOD.hpp"

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSDISP_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"

namespace GKSPIXL_MOD {

namespace {

using namespace GKSMSG_MOD;
using GKSDETA_MOD::GKSX_ATRES_G;

bool PIXL_TABLEAU_VALIDE(int dimx, int dimy, int isc, int isr, int dx, int dy) {
  if (dimx > 0 && dimy > 0 && isc > 0 && isr > 0 && dx > 0 && dy > 0 && dimx >= isc + dx - 1 && dimy >= isr + dy - 1)
    return true;
  P_ERREUR_GKS(91);
  return false;
}

// Enquiry start: rule 35 and the workstation checks; the table index or 0.
int PIXL_POSTE(int id) {
  P_FX_PROC(PROC_ENQUETE);
  if (!MSG_GKS(REGLE_POSTE_OUVERT)) return 0;
  if (!GKSPOST_MOD::GKSX_POST_MSG_POSTE_CATEG(id, {GKSPOST_MOD::POSTE_OUVERT_REQUIS, GKSPOST_MOD::POSTE_SORTIE}))
    return 0;
  return GKSPOST_MOD::GKSX_POST_F_NUM_POSTE(id);
}

}  // namespace

void GKSX_PIXL_P_INIT_MATRICE_CELLULES(float px, float py, float qx, float qy, int dimx, int dimy, int isc, int isr,
                                       int dx, int dy) {
  auto& a = GKSX_ATRES_G;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(px, py, a.COIN_P[0], a.COIN_P[1]);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(qx, qy, a.COIN_Q[0], a.COIN_Q[1]);
  a.DIM_CELLULES = {0, dimx, dimy, isc, isr, dx, dy};
}

void GKS_MATRICE_CELLULES(float px, float py, float qx, float qy, int dimx, int dimy, int isc, int isr, int dx,
                          int dy, std::int16_t* couleurs) {
  P_FX_PROC(PROC_MATRICE_CELLULES);
  if (!MSG_GKS(REGLE_SORTIE) || !PIXL_TABLEAU_VALIDE(dimx, dimy, isc, isr, dx, dy)) return;
  int nb = 0;
  GKSPOST_MOD::GKSX_POST_P_QL_NB_POSTE_ACTIF(nb);
  for (int k = 1; k <= nb; ++k) {
    int i = 0;
    GKSPOST_MOD::GKSX_POST_P_QL_POSTE_ACTIF(k, i);
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(i);
    GKSX_PIXL_P_INIT_MATRICE_CELLULES(px, py, qx, qy, dimx, dimy, isc, isr, dx, dy);
    GKSX_ATRES_G.OPERATION_CELLULES = 0;
    GKSDISP_MOD::GKSX_DISP_P_DISPATCH_CELLULES(GKSNCOOR_MOD::FC_CELLULES, i, couleurs);
  }
}

void GKS_QL_MATRICE_CELLULES(int id, float px, float py, int dimx, int dimy, int isc, int isr, int dx, int dy,
                             int& erreur, int& invalide, std::int16_t* couleurs) {
  const int i = PIXL_POSTE(id);
  if (i > 0 && PIXL_TABLEAU_VALIDE(dimx, dimy, isc, isr, dx, dy)) {
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(i);
    GKSX_PIXL_P_INIT_MATRICE_CELLULES(px, py, px, py, dimx, dimy, isc, isr, dx, dy);
    GKSX_ATRES_G.OPERATION_CELLULES = 1;
    GKSX_ATRES_G.STATUT_CELLULES = 0;
    GKSDISP_MOD::GKSX_DISP_P_DISPATCH_CELLULES(GKSNCOOR_MOD::FC_CELLULES, i, couleurs);
    invalide = GKSX_ATRES_G.STATUT_CELLULES;
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_TAILLE_MATRICE_CELLULES(int id, float px, float py, float qx, float qy, int& erreur, int& dx, int& dy) {
  const int i = PIXL_POSTE(id);
  if (i > 0) {
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(i);
    GKSX_PIXL_P_INIT_MATRICE_CELLULES(px, py, qx, qy, 1, 1, 1, 1, 1, 1);
    GKSX_ATRES_G.OPERATION_CELLULES = 2;
    std::int16_t rien = 0;
    GKSDISP_MOD::GKSX_DISP_P_DISPATCH_CELLULES(GKSNCOOR_MOD::FC_CELLULES, i, &rien);
    dx = GKSX_ATRES_G.DIM_CELLULES[5];
    dy = GKSX_ATRES_G.DIM_CELLULES[6];
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_CELLULE(int id, float px, float py, int& erreur, std::int16_t& couleur) {
  int invalide = 0;
  std::int16_t c = couleur;
  GKS_QL_MATRICE_CELLULES(id, px, py, 1, 1, 1, 1, 1, 1, erreur, invalide, &c);
  if (erreur == 0) couleur = c;
}

}  // namespace GKSPIXL_MOD
