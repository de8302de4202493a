// The drawing of one load instruction of a load case or a phasing: node
// loads (code 1) and support displacements with their rotation tripods
// (code 2); concentrated, uniform and linear bar loads and deformations
// (codes 3 to 8); the temperature, gradient and self-weight labels (9 to
// 11); prestress through the cable drawing (12). Any other code draws
// nothing.
//
// Parameters PRS as the load-case decoder stores them: codes 1 and 2 the
// NDL values of a node (plane frame Fx Fy Mz, grid Mx Fz My, space frame
// three forces then three moments, or the matching displacements); codes 3
// to 8: an unused value, the abscissa mode (0 fractions of the length), the
// frame (0 local, 1 global), the NPT abscissae (NPT 1 for codes 3 and 4, 2
// for 5 to 8) and NPT blocks of NDL values.
//
// Each family of loads has a scale slot of the drawing views (1
// displacements, 14 and 15 concentrated forces and moments, 16 and 17
// distributed, 18 and 19 distributed deformations): its largest magnitude
// is raised by every instruction and its coefficient fixed by the first
// non-zero one after a reset, so that the largest load then seen is drawn
// at the slot's target length.
//
// Called by the load-case and phasing displays and by the central redraw
// (draw and picks). No module data.
#pragma once

#include <cstdint>
#include <span>

#include "Graphique/DS1_DESSIN_CABLES.hpp"
#include "Graphique/DS1_SORTIE_DESSIN.hpp"
#include "Memoire/VUES.hpp"

// Scale slots (1-based) of the load families.
inline constexpr int DS1_ECH_DEPLACEMENTS = 1, DS1_ECH_FORCES = 14, DS1_ECH_MOMENTS = 15,
                     DS1_ECH_FORCES_REP = 16, DS1_ECH_MOMENTS_REP = 17,
                     DS1_ECH_DEFORM_TRANS = 18, DS1_ECH_DEFORM_ROT = 19;
inline constexpr int DS1_NB_ECHELLES = 21;

// What the load drawing needs of the drawing views for one call.
struct DS1_CONTEXTE_CHARGES {
  DS1_SORTIE_DESSIN* sortie = nullptr;
  int ITYPE = 210;
  // Drawing-table words of the internal nodes, bars and supports (entry i-1
  // for object i; negative: outside the drawn selection) and each support's
  // internal node.
  std::span<const std::int32_t> NOEUDS, BARRES, APPUIS, NOEUD_APPUI;
  // The scale slots, DS1_NB_ECHELLES each (entry s-1 for slot s): largest
  // magnitude drawn, target length (hundredths of a zone unit), coefficient.
  double* RMX = nullptr;
  const double* TLE = nullptr;
  double* CFP = nullptr;
  // The cable drawing, for prestress (none: prestress draws nothing).
  DS1_CONTEXTE_CABLES* cables = nullptr;
  // The kernel's views, for node coordinates and bar frames.
  VUES::VueV WB;
  VUES::VueK KB;
};

// IMODE 0 draws, 1 and 2 search the box BOX (drawing-zone x0, y0, x1, y1;
// 1 crossing, 2 inside): IRES 1 when what would be drawn meets it. ICOUL
// colour (below 1 taken as 1); ICOMP 0 one resultant arrow, otherwise the
// components; IVAL non-zero writes the values (draw mode). NLIST entries of
// XLIST (user numbers), -1 every object of the kind.
void DS1_DESSIN_SELECTIONCHARGE(DS1_CONTEXTE_CHARGES& ctx, int IMODE, int ICOUL, int ICODE, int ICOMP,
                                int IVAL, const double* PRS, int NLIST, const double* XLIST,
                                const double* BOX, int& IRES);
