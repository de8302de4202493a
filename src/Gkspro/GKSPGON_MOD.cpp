// GKSPGON_MOD: the fill-area attributes (see the header).
#include "Gkspro/GKSPGON_MOD.hpp"

#include "Gkspro/GKSMSG_MOD.hpp"

namespace GKSPGON_MOD {

namespace {
using namespace GKSMSG_MOD;
AttributsPolygone A;
}  // namespace

void GKS_FX_INDEX_POLYGONE(int index) {
  if (GKSX_MSG_FIXER(PROC_INDEX_POLYGONE, index > 0, 80)) A.INDEX = index;
}
void GKS_FX_STYLE_POLYGONE(int style) {
  if (GKSX_MSG_FIXER(PROC_STYLE_POLYGONE, true, 0)) A.STYLE = style;
}
void GKS_FX_MOTIF_HACHURE(int index_style) {
  if (GKSX_MSG_FIXER(PROC_MOTIF_HACHURE, index_style != 0, 84)) A.INDEX_STYLE = index_style;
}
void GKS_FX_COULEUR_POLYGONE(int couleur) {
  if (GKSX_MSG_FIXER(PROC_COULEUR_POLYGONE, couleur >= 0, 92)) A.COULEUR = couleur;
}
void GKS_FX_TAILLE_MOTIF(float largeur, float hauteur) {
  if (GKSX_MSG_FIXER(PROC_TAILLE_MOTIF, largeur > 0 && hauteur > 0, 87)) A.TAILLE_MOTIF = {largeur, hauteur};
}
void GKS_FX_REFERENCE_MOTIF(float x, float y) {
  if (GKSX_MSG_FIXER(PROC_REFERENCE_MOTIF, true, 0)) A.REFERENCE_MOTIF = {x, y};
}

void GKS_QL_INDEX_POLYGONE(int& erreur, int& index) { GKSX_MSG_QL(erreur, index, A.INDEX); }
void GKS_QL_STYLE_POLYGONE(int& erreur, int& style) { GKSX_MSG_QL(erreur, style, A.STYLE); }
void GKS_QL_MOTIF_HACHURE(int& erreur, int& index_style) { GKSX_MSG_QL(erreur, index_style, A.INDEX_STYLE); }
void GKS_QL_COULEUR_POLYGONE(int& erreur, int& couleur) { GKSX_MSG_QL(erreur, couleur, A.COULEUR); }
void GKS_QL_TAILLE_MOTIF(int& erreur, float& lx, float& ly, float& hx, float& hy) {
  if (GKSX_MSG_ENQUETE_OUVERT()) {
    lx = A.TAILLE_MOTIF[0];
    ly = 0;
    hx = 0;
    hy = A.TAILLE_MOTIF[1];
  }
  erreur = F_ERREUR_GKS();
}
void GKS_QL_REFERENCE_MOTIF(int& erreur, float& x, float& y) {
  if (GKSX_MSG_ENQUETE_OUVERT()) {
    x = A.REFERENCE_MOTIF[0];
    y = A.REFERENCE_MOTIF[1];
  }
  erreur = F_ERREUR_GKS();
}

void GKSX_PGON_P_INIT_POLYGONE() { A = AttributsPolygone{}; }
void GKSX_PGON_P_FX_ASPECT_POLYGONE(int style, int index_style, int couleur) {
  A.ASPECT = {style, index_style, couleur};
}
void GKSX_PGON_P_QL_ASPECT_POLYGONE(int& style, int& index_style, int& couleur) {
  style = A.ASPECT[0];
  index_style = A.ASPECT[1];
  couleur = A.ASPECT[2];
}
void GKSX_PGON_P_QL_ATTRIBUT_POLYGONE(AttributsPolygone& a) { a = A; }

}  // namespace GKSPGON_MOD
