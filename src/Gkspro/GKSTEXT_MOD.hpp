// GKSTEXT_MOD: the text attributes of the GKS state list.
//
// Bundle index, font and precision (0 string, 1 character, 2 stroke), colour
// index, character expansion factor and spacing, character height (WC), up
// vector, path (0 right, 1 left, 2 up, 3 down) and alignment (horizontal 0
// normal, 1 left, 2 centre, 3 right; vertical 0 normal, 1 top, 2 cap, 3 half,
// 4 base, 5 bottom), with four aspect source flags (font and precision,
// expansion, spacing, colour). Initial values: index 1, font 1, precision 2,
// colour 1, expansion 1.0, spacing 0.0, height 0.008, up vector (0, 1), path 0,
// alignment (0, 0), flags 1. Errors: 8, 72 index, 75 font 0, 77 expansion not
// above 0, 78 height not above 0, 79 null up vector, 92 colour index.
#pragma once

#include <array>

namespace GKSTEXT_MOD {

struct AttributsTexte {
  int INDEX = 1, POLICE = 1, PRECISION = 2, COULEUR = 1;
  float EXPANSION = 1, ESPACEMENT = 0, HAUTEUR = 0.008f;
  std::array<float, 2> VECTEUR_HAUTEUR{0, 1};
  int SENS = 0;
  std::array<int, 2> ALIGNEMENT{0, 0};
  std::array<int, 4> ASPECT{1, 1, 1, 1};  // font and precision, expansion, spacing, colour
};

void GKS_FX_INDEX_TEXTE(int index);
void GKS_FX_POLICE_TEXTE(int police, int precision);
void GKS_FX_FACTEUR_TEXTE(float expansion);
void GKS_FX_ESPACEMENT_TEXTE(float espacement);
void GKS_FX_COULEUR_TEXTE(int couleur);
void GKS_FX_HAUTEUR_TEXTE(float hauteur);
void GKS_FX_VECTEUR_HAUTEUR_TEXTE(float ux, float uy);
void GKS_FX_SENS_TEXTE(int sens);
void GKS_FX_ALIGNEMENT_TEXTE(int horizontal, int vertical);
void GKS_QL_INDEX_TEXTE(int& erreur, int& index);
void GKS_QL_POLICE_TEXTE(int& erreur, int& police, int& precision);
void GKS_QL_FACTEUR_TEXTE(int& erreur, float& expansion);
void GKS_QL_ESPACEMENT_TEXTE(int& erreur, float& espacement);
void GKS_QL_COULEUR_TEXTE(int& erreur, int& couleur);
void GKS_QL_HAUTEUR_TEXTE(int& erreur, float& hauteur);
// The width enquiry returns the character height.
void GKS_QL_LARGEUR_TEXTE(int& erreur, float& largeur);
void GKS_QL_VECTEUR_HAUTEUR_TEXTE(int& erreur, float& ux, float& uy);
// The base vector (uy, -ux).
void GKS_QL_VECTEUR_BASE_TEXTE(int& erreur, float& bx, float& by);
void GKS_QL_SENS_TEXTE(int& erreur, int& sens);
void GKS_QL_ALIGNEMENT_TEXTE(int& erreur, int& horizontal, int& vertical);

void GKSX_TEXT_P_INIT_TEXTE();
void GKSX_TEXT_P_FX_ASPECT_TEXTE(const std::array<int, 4>& aspect);
void GKSX_TEXT_P_QL_ASPECT_TEXTE(std::array<int, 4>& aspect);
void GKSX_TEXT_P_QL_ATTRIBUT_TEXTE(AttributsTexte& a);

}  // namespace GKSTEXT_MOD
