// GKSPGON_MOD: the fill-area attributes of the GKS state list.
//
// Bundle index, interior style (0 hollow, 1 solid, 2 pattern, 3 hatch), style
// index (hatch or pattern number), colour index, pattern size and reference
// point, with three aspect source flags (interior style, style index,
// colour). Initial values: index 1, style 0, style index 1, colour 1, pattern
// size 1.0 by 1.0, reference point (0, 0), flags 1. Errors: 8, 80 index, 84
// style index 0, 87 pattern size not above 0, 92 colour index.
#pragma once

#include <array>

namespace GKSPGON_MOD {

struct AttributsPolygone {
  int INDEX = 1, STYLE = 0, INDEX_STYLE = 1, COULEUR = 1;
  std::array<float, 2> TAILLE_MOTIF{1, 1};
  std::array<float, 2> REFERENCE_MOTIF{0, 0};
  std::array<int, 3> ASPECT{1, 1, 1};  // interior style, style index, colour
};

void GKS_FX_INDEX_POLYGONE(int index);
void GKS_FX_STYLE_POLYGONE(int style);
void GKS_FX_MOTIF_HACHURE(int index_style);
void GKS_FX_COULEUR_POLYGONE(int couleur);
void GKS_FX_TAILLE_MOTIF(float largeur, float hauteur);
void GKS_FX_REFERENCE_MOTIF(float x, float y);
void GKS_QL_INDEX_POLYGONE(int& erreur, int& index);
void GKS_QL_STYLE_POLYGONE(int& erreur, int& style);
void GKS_QL_MOTIF_HACHURE(int& erreur, int& index_style);
void GKS_QL_COULEUR_POLYGONE(int& erreur, int& couleur);
// The width and height vectors (width, 0) and (0, height).
void GKS_QL_TAILLE_MOTIF(int& erreur, float& lx, float& ly, float& hx, float& hy);
void GKS_QL_REFERENCE_MOTIF(int& erreur, float& x, float& y);

void GKSX_PGON_P_INIT_POLYGONE();
void GKSX_PGON_P_FX_ASPECT_POLYGONE(int style, int index_style, int couleur);
void GKSX_PGON_P_QL_ASPECT_POLYGONE(int& style, int& index_style, int& couleur);
void GKSX_PGON_P_QL_ATTRIBUT_POLYGONE(AttributsPolygone& a);

}  // namespace GKSPGON_MOD
