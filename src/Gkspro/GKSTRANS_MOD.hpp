// GKSTRANS_MOD: the normalisation transformations of the graphics kernel.
//
// One hundred numbered window-to-viewport mappings 0..99 from world (WC) to
// normalised device coordinates (NDC): x_ndc = ox + sx * x_wc with
// sx = (viewport width) / (window width), and likewise in y; the two axes are
// scaled independently. Transformation 0 keeps the unit window and viewport
// for ever (no setter accepts 0). The module keeps the current transformation
// (with copies of its window, viewport and scales), the clipping indicator
// (1 clip, 0 no clip), the viewport input-priority list (a permutation of
// 0..99, highest first, 0 at the top after opening) and the record of the
// workstation and indicator for which the clipping rectangle was last computed
// (workstation 0: recompute before the next primitive).
//
// Errors: 8 GKS not open, 50 transformation number, 51 rectangle with min not
// below max, 52 viewport outside the unit square, 2000 enumeration or list
// position. Setters report and change nothing; enquiries (procedure -1000)
// return the error in their first output and leave the others unset.
#pragma once

#include <array>

namespace GKSTRANS_MOD {

// A rectangle: xmin, xmax, ymin, ymax.
using Rectangle = std::array<float, 4>;
enum Borne : int { XMIN = 0, XMAX = 1, YMIN = 2, YMAX = 3 };

// ---- public routines ----------------------------------------------------------
void GKS_FX_FENETRE(int n, float xmin, float xmax, float ymin, float ymax);
void GKS_FX_CLOTURE(int n, float xmin, float xmax, float ymin, float ymax);
// Moves n just above (r = 0) or just below (r = 1) m in the priority list.
void GKS_FX_PRIORITE_ENTREE(int n, int m, int r);
void GKS_FX_TRANSFORMATION(int n);
void GKS_FX_DECOUPAGE(int indicateur);
void GKS_QL_TRANSFORMATION_COURANTE(int& erreur, int& n);
// count = 100, n = the k-th entry (k 1..100) of the priority list.
void GKS_QL_LISTE_TRANSFORMATION(int k, int& erreur, int& nombre, int& n);
void GKS_QL_MAX_TRANSFORMATION(int& erreur, int& max);
void GKS_QL_TRANSFORMATION(int n, int& erreur, Rectangle& fenetre, Rectangle& cloture);
// The indicator and, as clipping rectangle, the current viewport.
void GKS_QL_DECOUPAGE(int& erreur, int& indicateur, Rectangle& rectangle);

// ---- internal -------------------------------------------------------------------
bool GKSX_TRANS_MSG_TRANS_VALIDE(int n);   // 1..99, else error 50
bool GKSX_TRANS_MSG_TRANS0_VALIDE(int n);  // 0..99, else error 50
// Makes n current and marks the clipping rectangle out of date.
void GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(int n);
void GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(int& n);
void GKSX_TRANS_P_QL_FENETRE_COURANTE(Rectangle& r);
void GKSX_TRANS_P_QL_CLOTURE_COURANTE(Rectangle& r);
void GKSX_TRANS_P_QL_ECHELLE_WC_EN_NDC(float& sx, float& sy);
void GKSX_TRANS_P_FX_DECOUPAGE(int indicateur);
void GKSX_TRANS_P_QL_DECOUPAGE(int& indicateur);
void GKSX_TRANS_P_FX_MAJ_RECTANGLE_DECOUPAGE(int poste, int indicateur);
void GKSX_TRANS_P_QL_MAJ_RECTANGLE_DECOUPAGE(int& poste, int& indicateur);
// A number that changes whenever a window or viewport of a transformation or
// of a workstation changes: the clipping rectangles computed before another
// number are stale.
unsigned GKSX_TRANS_F_GENERATION();
void GKSX_TRANS_P_INVALIDER_DECOUPAGE();
// Position 1..100 of n in the priority list (unchanged when absent).
void GKSX_TRANS_P_QL_PRIORITE(int n, int& position);
// The first transformation of the priority list whose viewport holds the NDC
// point (bounds included); the search stops at 0. Remembers its last answer.
void GKSX_TRANS_P_QL_TRANSFORMATION_POINT(float x, float y, int& n);
// The same for every point of a stroke (count <= 0: 0).
void GKSX_TRANS_P_QL_TRANSFORMATION_LIGNE(int nombre, const float* x, const float* y, int& n);
void GKSX_TRANS_P_INIT_TRANSFORMATION();

}  // namespace GKSTRANS_MOD
