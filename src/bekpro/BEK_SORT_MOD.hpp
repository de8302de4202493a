// BEK_SORT_MOD: output primitives, text and their attributes in the drawing
// layer.
//
// A polyline, fill area, polymarker or text given in world coordinates is
// drawn once into every active transformation of the layer, in the order of
// the input priority list: for each, the layer activates its workstation in
// the kernel, selects the kernel's normalisation transformation of the same
// number and its clipping, draws and deactivates the workstation again. The
// attribute setters hand their value to the kernel, which keeps it; every
// aspect source flag is individual (set when the layer opens). Text is
// upright: the character up vector (0, 1) is given before each text output.
//
// The output loop does O(1) work per active transformation and allocates
// nothing; the kernel skips a transformation or clipping that did not change.
//
// Module data: the character up vector of the layer.
#pragma once

#include <array>
#include <string_view>

namespace BEK_SORT_MOD {

// Attribute setters (no state check of their own: the kernel checks).
void BEK_FX_TYPE_LIGNE(int type);
void BEK_FX_FACTEUR_LIGNE(float facteur);
void BEK_FX_COULEUR_LIGNE(int couleur);
void BEK_FX_STYLE_POLYGONE(int style);
void BEK_FX_COULEUR_POLYGONE(int couleur);
void BEK_FX_TYPE_MARQUE(int type);
void BEK_FX_FACTEUR_MARQUE(float facteur);
void BEK_FX_COULEUR_MARQUE(int couleur);
void BEK_FX_POLICE_TEXTE(int police, int precision);
void BEK_FX_FACTEUR_TEXTE(float expansion);
void BEK_FX_COULEUR_TEXTE(int couleur);
void BEK_FX_HAUTEUR_TEXTE(float hauteur);

// Primitives: n points X(1..n), Y(1..n) in world coordinates.
void BEK_POLYLIGNE(int n, const float* x, const float* y);
void BEK_POLYGONE(int n, const float* x, const float* y);
void BEK_POLYMARQUE(int n, const float* x, const float* y);
// The text at its whole length (trailing blanks included).
void BEK_TEXTE(float x, float y, std::string_view texte);
// The extent of the text drawn at (x, y) in the world coordinates of
// transformation t, with the current text attributes: concatenation point
// and the four corners. Masked: an error is recorded, never written.
void BEK_QL_EMPRISE_TEXTE(int t, float x, float y, std::string_view texte, float& cx, float& cy,
                          std::array<float, 4>& ex, std::array<float, 4>& ey);

// Internal routines.
using Primitive = void (*)(int n, const float* x, const float* y);
void BEK_SORT_P_SORTIE(Primitive primitive, int n, const float* x, const float* y);
void BEK_ATXT_P_GKS_TEXTE(float x, float y, std::string_view texte);
void BEK_ATXT_P_INIT_TEXTE();

}  // namespace BEK_SORT_MOD
