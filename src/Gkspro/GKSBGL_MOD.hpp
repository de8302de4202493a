// GKSBGL_MOD: the BGL pen-plotter driver (output module 5).
//
// Plotter commands, one per line (a mnemonic and integer arguments), on the
// workstation's connection unit: "IN", "GW 20 1 0 18" and the mode "DE 2"
// at open; pens "NP", line modes "LM 0" / "LM 1" with dash patterns "SD";
// relative moves "MV" (pen up) and "DR" (pen down) in plotter units (integer
// 3 per real 7), cut into pieces of at most 32766; polygons the plotter
// fills itself ("FP" spacing and angle, "OC" before each contour, "CC")
// when they have at most integer 6 contours, integer 7 points in all and
// integer 8 in one, else filled by the kernel in lines (the capability
// entries 12 to 14 switched at each primitive's attributes); "MC 1000 0" at
// a clear and the close, "GW 21 1 0 18" at the close. Two workstations.
#pragma once

#include <array>
#include <cstdint>

#include "Gkspro/GKSMODS_MOD.hpp"

namespace GKSBGL_MOD {

constexpr int NB_FENTES = 2;

struct PosteBGL {
  int COULEUR_PRIM_OLD = -1, NB_ELEMENT_TRAIT_OLD = -1, PAS_OLD = -1, ANGLE_OLD = -1;
  std::array<int, 11> LG_ELEMENT_TRAIT_OLD{};  // [1..10]
};

struct TableBGL {
  GKSMODS_MOD::Postes POSTES{NB_FENTES};
  GKSMODS_MOD::CouleursPlumes COULEURS{NB_FENTES, 16};
  std::array<PosteBGL, NB_FENTES + 1> POSTE{};
  GKSNCOOR_MOD::Capacites CAPA{};
  bool PREMIER_APPEL = true;
  float ECHELLE = 0;
  GKSMODS_MOD::Plume PLUME{-1, -1, 'U'};  // the move's letter: U "MV", D "DR", O "OC"
  int IX_PLUME = 0, IY_PLUME = 0;
  GKSMODS_MOD::Sommets SOMMETS;
};
extern TableBGL GKSX_BGL_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_BGL_P_PRIMITIVE(int& code);

}  // namespace GKSBGL_MOD
