// GKSHP2_MOD: the HP-GL/2 driver (output module 12), for page printers that
// take HP-GL/2 framed in PCL.
//
// Each page: ESC E, ESC %-1B, "BPIN" on the output file; then the drawing
// stream "IP" (corners P1 P2), "RO", "SC", "PA" to P1, the palette, "PR", and
// the drawing: pen selections "SP", line types "UL1"/"LT1,"/"LT", widths "PW",
// fill types "FT", "RF1," patterns, "FT11,1;", "FT3,", input windows "IW"
// (the kernel's clip, the printer clipping), relative moves "PU"/"PD" with
// the pen-down pairs of a polyline chained in one instruction, polygons in
// polygon mode ("PM", "PM1", "PM2", "FP"). The drawing is spooled in a file
// made with mkstemp in the graphics library's temporary directory so that
// the plot size "PS" (from the input windows) can precede it; the page is
// copied out, and the spool removed, at close and at a clear. Without a
// spool file the drawing goes straight to the output and no "PS" is written.
// The page ends with "PU" then ESC %0A ESC E (integer 7 = 1) or "PG;".
// Colours (integer 6): 1 the driver defines the pens' colours ("NP", "PC")
// and a colour index is the pen; 0 the palette file's pens realise the
// nearest colours. Two workstations at a time (GKS error 42 beyond).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Gkspro/GKSMODS_MOD.hpp"

namespace GKSHP2_MOD {

constexpr int NB_FENTES = 2;
constexpr int TYPE_OUBLIE = -1000000;

struct PosteHP2 {
  std::FILE* SPOOL = nullptr;
  std::string NOM_SPOOL;
  bool PAGE_VIDE = true;
  int X_MIN_CLIP = 0, Y_MIN_CLIP = 0, X_MAX_CLIP = 0, Y_MAX_CLIP = 0;
  int COULEUR_PRIM_OLD = -1, TYPE_LIGNE_OLD = TYPE_OUBLIE, STYLE_REMPLISSAGE_OLD = -1, COULEUR_MOTIF_OLD = -1;
  float FACTEUR_LIGNE_OLD = -1;
  std::array<int, 4> DECOUPE_OLD{};  // xmin, ymin, xmax, ymax (pixels)
};

struct TableHP2 {
  GKSMODS_MOD::Postes POSTES{NB_FENTES};
  GKSMODS_MOD::CouleursPlumes COULEURS{NB_FENTES, 31};
  std::array<PosteHP2, NB_FENTES + 1> POSTE{};
  bool PREMIER_APPEL = true;
  float ECHELLE_X = 0, ECHELLE_Y = 0;
  char ETAT = ';';    // ';' no chain, '0' a chain to begin, '1' begun, ',' written
  std::string PAIRE;  // the pending pair of a chain
  GKSMODS_MOD::Plume PLUME;
  int IX_PLUME = 0, IY_PLUME = 0;
  std::array<float, 2> DEBUT_POLYGONE{};
  GKSMODS_MOD::Sommets SOMMETS;
};
extern TableHP2 GKSX_HP2_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_HP2_P_PRIMITIVE(int& code);

}  // namespace GKSHP2_MOD
