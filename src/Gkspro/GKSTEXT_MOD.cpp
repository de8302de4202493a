// GKSTEXT_MOD: the text attributes (see the header).
#include "Gkspro/GKSTEXT_MOD.hpp"

#include "Gkspro/GKSMSG_MOD.hpp"

namespace GKSTEXT_MOD {

namespace {
using namespace GKSMSG_MOD;
AttributsTexte A;
}  // namespace

void GKS_FX_INDEX_TEXTE(int index) {
  if (GKSX_MSG_FIXER(PROC_INDEX_TEXTE, index > 0, 72)) A.INDEX = index;
}
void GKS_FX_POLICE_TEXTE(int police, int precision) {
  if (!GKSX_MSG_FIXER(PROC_POLICE_TEXTE, police != 0, 75)) return;
  A.POLICE = police;
  A.PRECISION = precision;
}
void GKS_FX_FACTEUR_TEXTE(float expansion) {
  if (GKSX_MSG_FIXER(PROC_FACTEUR_TEXTE, expansion > 0, 77)) A.EXPANSION = expansion;
}
void GKS_FX_ESPACEMENT_TEXTE(float espacement) {
  if (GKSX_MSG_FIXER(PROC_ESPACEMENT_TEXTE, true, 0)) A.ESPACEMENT = espacement;
}
void GKS_FX_COULEUR_TEXTE(int couleur) {
  if (GKSX_MSG_FIXER(PROC_COULEUR_TEXTE, couleur >= 0, 92)) A.COULEUR = couleur;
}
void GKS_FX_HAUTEUR_TEXTE(float hauteur) {
  if (GKSX_MSG_FIXER(PROC_HAUTEUR_TEXTE, hauteur > 0, 78)) A.HAUTEUR = hauteur;
}
void GKS_FX_VECTEUR_HAUTEUR_TEXTE(float ux, float uy) {
  if (GKSX_MSG_FIXER(PROC_VECTEUR_HAUTEUR_TEXTE, ux != 0 || uy != 0, 79)) A.VECTEUR_HAUTEUR = {ux, uy};
}
void GKS_FX_SENS_TEXTE(int sens) {
  if (GKSX_MSG_FIXER(PROC_SENS_TEXTE, true, 0)) A.SENS = sens;
}
void GKS_FX_ALIGNEMENT_TEXTE(int horizontal, int vertical) {
  if (GKSX_MSG_FIXER(PROC_ALIGNEMENT_TEXTE, true, 0)) A.ALIGNEMENT = {horizontal, vertical};
}

void GKS_QL_INDEX_TEXTE(int& erreur, int& index) { GKSX_MSG_QL(erreur, index, A.INDEX); }
void GKS_QL_POLICE_TEXTE(int& erreur, int& police, int& precision) {
  if (GKSX_MSG_ENQUETE_OUVERT()) {
    police = A.POLICE;
    precision = A.PRECISION;
  }
  erreur = F_ERREUR_GKS();
}
void GKS_QL_FACTEUR_TEXTE(int& erreur, float& expansion) { GKSX_MSG_QL(erreur, expansion, A.EXPANSION); }
void GKS_QL_ESPACEMENT_TEXTE(int& erreur, float& espacement) { GKSX_MSG_QL(erreur, espacement, A.ESPACEMENT); }
void GKS_QL_COULEUR_TEXTE(int& erreur, int& couleur) { GKSX_MSG_QL(erreur, couleur, A.COULEUR); }
void GKS_QL_HAUTEUR_TEXTE(int& erreur, float& hauteur) { GKSX_MSG_QL(erreur, hauteur, A.HAUTEUR); }
void GKS_QL_LARGEUR_TEXTE(int& erreur, float& largeur) { GKSX_MSG_QL(erreur, largeur, A.HAUTEUR); }
void GKS_QL_VECTEUR_HAUTEUR_TEXTE(int& erreur, float& ux, float& uy) {
  if (GKSX_MSG_ENQUETE_OUVERT()) {
    ux = A.VECTEUR_HAUTEUR[0];
    uy = A.VECTEUR_HAUTEUR[1];
  }
  erreur = F_ERREUR_GKS();
}
void GKS_QL_VECTEUR_BASE_TEXTE(int& erreur, float& bx, float& by) {
  if (GKSX_MSG_ENQUETE_OUVERT()) {
    bx = A.VECTEUR_HAUTEUR[1];
    by = -A.VECTEUR_HAUTEUR[0];
  }
  erreur = F_ERREUR_GKS();
}
void GKS_QL_SENS_TEXTE(int& erreur, int& sens) { GKSX_MSG_QL(erreur, sens, A.SENS); }
void GKS_QL_ALIGNEMENT_TEXTE(int& erreur, int& horizontal, int& vertical) {
  if (GKSX_MSG_ENQUETE_OUVERT()) {
    horizontal = A.ALIGNEMENT[0];
    vertical = A.ALIGNEMENT[1];
  }
  erreur = F_ERREUR_GKS();
}

void GKSX_TEXT_P_INIT_TEXTE() { A = AttributsTexte{}; }
void GKSX_TEXT_P_FX_ASPECT_TEXTE(const std::array<int, 4>& aspect) { A.ASPECT = aspect; }
void GKSX_TEXT_P_QL_ASPECT_TEXTE(std::array<int, 4>& aspect) { aspect = A.ASPECT; }
void GKSX_TEXT_P_QL_ATTRIBUT_TEXTE(AttributsTexte& a) { a = A; }

}  // namespace GKSTEXT_MOD
