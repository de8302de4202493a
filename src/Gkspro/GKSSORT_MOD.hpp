// GKSSORT_MOD: the output primitives of the graphics kernel.
//
// Polyline, polymarker, fill area (single polygons and polygon groups), text,
// the generalised drawing primitive, escape and the text-extent enquiry. Each
// primitive takes its points in world coordinates, checks the state and the
// point count, then sends one copy to every active workstation in order of
// activation: the copy goes into the polyline buffer, is converted to the
// workstation's device coordinates with its clipping rectangle set, and the
// driver is called with the primitive's function code. While an input
// request runs (the echo routines draw from inside it), output goes to the
// request's workstation alone, given in WC or, with coordinate type 2, in DC.
//
// Module data: the input-in-progress flag, the coordinate type (1 after
// opening), the display modes of ordinary output (1 after opening) and of
// echoes (0 at program start), the state saved by a polygon group.
#pragma once

#include <array>
#include <string_view>

namespace GKSSORT_MOD {

// Procedure 12, rule 33; fewer than 2 points: error 100.
void GKS_POLYLIGNE(int n, const float* x, const float* y);
// Procedure 13, rule 33; fewer than 1 point: error 100.
void GKS_POLYMARQUE(int n, const float* x, const float* y);
// Procedure 15; fewer than 3 points: error 100. Inside a polygon group the
// polygon is added to the group (one buffer line), otherwise rule 33 and drawn.
void GKS_POLYGONE(int n, const float* x, const float* y);
// Procedure 15, rule 33: saves the state, state 5, empties the buffer.
void GKS_DEBUT_POLYGONES();
// Procedure 15, rule 48: draws the group (function code 6) and restores the state.
void GKS_FIN_POLYGONES();
// Procedure 17, rule 33; the identifier and record are not used.
void GKS_GDP(int n, const float* x, const float* y, int identificateur);
// Procedure 14, rule 33.
void GKS_TEXTE(float x, float y, std::string_view texte);
// Procedure 11, rule 27: no escape is supported (error 180).
void GKS_ECHAPPER(int fonction);
// Enquiry, rule 35, workstation open and of an output category: the four
// corners of the extent rectangle and the concatenation point.
void GKS_QL_EMPRISE_TEXTE(int id, float x, float y, std::string_view texte, int& erreur, float& cx, float& cy,
                          std::array<float, 4>& ex, std::array<float, 4>& ey);
// 2: output during a request is in DC; any other value: in WC.
void GKS_FX_TYPE_COORDONNEES(int type);
// Into the echo mode while a request runs, else into the primitive mode.
void GKS_FX_MODE_AFFICHAGE(int mode);

// ---- internal -------------------------------------------------------------------
void GKSX_SORT_P_SORTIE_TOUS_POSTES(int n, const float* x, const float* y, int code);
void GKSX_SORT_P_SORTIE_POSTE(int i, int n, const float* x, const float* y, int code);
void GKSX_SORT_P_SORTIE_ENTREE_EN_COURS(int n, const float* x, const float* y, int code);
void GKSX_SORT_P_FX_ENTREE_EN_COURS(bool en_cours);
bool GKSX_SORT_F_ENTREE_EN_COURS();
// The display mode the renderers send: 1 copy or 2 exclusive-or.
int GKSX_SORT_F_MODE_AFFICHAGE();

}  // namespace GKSSORT_MOD
