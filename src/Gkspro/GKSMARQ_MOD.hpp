// GKSMARQ_MOD: the polymarker attributes of the GKS state list.
//
// Bundle index, marker type, colour index and marker size scale factor, with
// their three aspect source flags (type, colour, size). A positive marker type
// T names glyph (T mod 256) - 1 of marker font T div 256 + 1; a negative one
// glyph (|T| mod 256) - 1 of marker font T div 256 - 1 (GKSDETA_MOD). Initial
// values: index 1, type 1, colour 1, factor 1.0, flags 1. Errors: 8, 66 index
// not above 0, 69 type 0, 71 negative factor, 92 negative colour index.
#pragma once

#include <array>

namespace GKSMARQ_MOD {

struct AttributsMarque {
  int INDEX = 1, TYPE = 1, COULEUR = 1;
  float FACTEUR = 1;
  std::array<int, 3> ASPECT{1, 1, 1};  // type, colour, size
};

void GKS_FX_INDEX_MARQUE(int index);
void GKS_FX_TYPE_MARQUE(int type);
void GKS_FX_FACTEUR_MARQUE(float facteur);
void GKS_FX_COULEUR_MARQUE(int couleur);
void GKS_QL_INDEX_MARQUE(int& erreur, int& index);
void GKS_QL_TYPE_MARQUE(int& erreur, int& type);
void GKS_QL_FACTEUR_MARQUE(int& erreur, float& facteur);
void GKS_QL_COULEUR_MARQUE(int& erreur, int& couleur);

void GKSX_MARQ_P_INIT_MARQUE();
void GKSX_MARQ_P_FX_ASPECT_MARQUE(int type, int couleur, int facteur);
void GKSX_MARQ_P_QL_ASPECT_MARQUE(int& type, int& couleur, int& facteur);
void GKSX_MARQ_P_QL_ATTRIBUT_MARQUE(AttributsMarque& a);

}  // namespace GKSMARQ_MOD
