// GKSKYO_MOD: the Kyocera page-printer driver (output module 4).
//
// PRESCRIBE commands in dots, one per line with a blank before it, on the
// workstation's connection unit: "!R! RES; UNIT D;", the orientation "SPO P;"
// or "SPO L;" (integer 5), "SPD" pen diameters, "MAP" moves and "DAP" drawn
// moves (x shifted by the margin, real 3; y turned over with the height of
// the drawing, reals 5 and 6), "PAGE;" at a clear, "EXIT;" at the close. The
// kernel draws everything else as segments; the printer is black and white,
// its greys from the spacing of fill lines (colour index + 1 dots). One
// shared state: a second open re-initialises it.
#pragma once

#include <array>
#include <cstdint>

#include "Gkspro/GKSMODS_MOD.hpp"

namespace GKSKYO_MOD {

struct TableKYO {
  std::array<float, 2> ROUGE{}, VERT{}, BLEU{};              // as set
  std::array<float, 2> ROUGE_KYO{}, VERT_KYO{}, BLEU_KYO{};  // realised
  int DECALAGE_X = 0, HAUTEUR_PAGE = 0, DIAMETRE_PLUME = 1;
  int X_COURANT = 0, Y_COURANT = 0;
};
extern TableKYO GKSX_KYO_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_KYO_P_PRIMITIVE(int& code);

}  // namespace GKSKYO_MOD
