// GKSHPL_MOD: the HPGL pen-plotter driver (output module 6).
//
// Writes HP-GL commands, one per line, on the workstation's connection unit:
// at open and at every clear the initialisation "IN;", "PS" (the plotting
// area's size), "IP" (its corners P1 P2 in plotter units: reals 3 to 6 of
// the description times integers 3 and 4 per real 7), "RO" (integer 5, the
// rotation), "SC;", "PA" to P1, "WU0;" after the pen colour file is loaded,
// "PR;"; then only pen selections "SP" and relative moves "PU" / "PD", each
// cut into steps of at most 32767 units. Everything else (line types, thick
// lines, fills, markers but the dot, text) comes from the kernel's software
// rendering as segments. One workstation at a time (GKS error 42 beyond).
#pragma once

#include <cstdint>
#include <string>

#include "Gkspro/GKSMODS_MOD.hpp"

namespace GKSHPL_MOD {

struct TableHPL {
  GKSMODS_MOD::Postes POSTES{1};
  GKSMODS_MOD::CouleursPlumes COULEURS{1, 31};
  bool PREMIER_APPEL = true;
  int COULEUR_PRIM_OLD = -1;
  float ECHELLE_X = 0, ECHELLE_Y = 0;
  GKSMODS_MOD::Plume PLUME;
  int IX_PLUME = 0, IY_PLUME = 0;
};
extern TableHPL GKSX_HPL_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_HPL_P_PRIMITIVE(int& code);

// The nearest integer to x times s, reached by steps of at most 32767.
int GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(float x, float s);
// The steps of a relative move of (dx, dy) units, none above 32767.
void GKSX_HPL_P_PAS(int dx, int dy, std::string& lignes, char commande);

}  // namespace GKSHPL_MOD
