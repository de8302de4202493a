// GKSLIGN_MOD: the polyline attributes of the GKS state list.
//
// Bundle index, line type, colour index and line width scale factor, with
// their three aspect source flags (type, colour, width: 0 the bundle value
// applies, any other value the individual one). Setting stores only; each
// driver call resolves the effective values afresh (GKSDETA_MOD). Initial
// values (GKS opening): index 1, type 1, colour 1, factor 1.0, flags 1.
// Errors: 8 GKS closed, 60 index not above 0, 63 type 0, 65 negative factor,
// 92 negative colour index.
#pragma once

#include <array>

namespace GKSLIGN_MOD {

struct AttributsLigne {
  int INDEX = 1, TYPE = 1, COULEUR = 1;
  float FACTEUR = 1;
  std::array<int, 3> ASPECT{1, 1, 1};  // type, colour, width
};

void GKS_FX_INDEX_LIGNE(int index);
void GKS_FX_TYPE_LIGNE(int type);
void GKS_FX_FACTEUR_LIGNE(float facteur);
void GKS_FX_COULEUR_LIGNE(int couleur);
void GKS_QL_INDEX_LIGNE(int& erreur, int& index);
void GKS_QL_TYPE_LIGNE(int& erreur, int& type);
void GKS_QL_FACTEUR_LIGNE(int& erreur, float& facteur);
void GKS_QL_COULEUR_LIGNE(int& erreur, int& couleur);

void GKSX_LIGN_P_INIT_LIGNE();
void GKSX_LIGN_P_FX_ASPECT_LIGNE(int type, int couleur, int facteur);
void GKSX_LIGN_P_QL_ASPECT_LIGNE(int& type, int& couleur, int& facteur);
void GKSX_LIGN_P_QL_ATTRIBUT_LIGNE(AttributsLigne& a);

}  // namespace GKSLIGN_MOD
