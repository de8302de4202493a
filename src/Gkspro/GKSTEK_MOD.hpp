// GKSTEK_MOD: the Tektronix terminal driver (output module 10).
//
// Builds the byte stream of a terminal in its Tektronix 4010 mode: at open
// ESC [ ? 3 8 h (the terminal's Tektronix mode), six SYN, GS ESC 1, ESC FF
// (erase) and ESC ; (small characters); a move GS and a four-byte address
// (high Y, low Y, high X, low X of a 4096 grid, integers 5 and 7 added), a
// visible vector the next address; ESC FF at a clear; two NUL and
// ESC [ ? 3 8 l at the close. Everything reaches it as segments. The bytes
// are handed one by one to the byte routine, which keeps them (the last
// stream since the open); at the close the whole stream is written on the
// workstation's connection (the plotter file), one record ended by a line
// feed. One shared state: a second open re-initialises it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Gkspro/GKSMODS_MOD.hpp"

namespace GKSTEK_MOD {

struct TableTEK {
  int IX_COURANT = 0, IY_COURANT = 0;
  std::string OCTETS;  // the bytes handed over since the last open
};
extern TableTEK GKSX_TEK_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_TEK_P_PRIMITIVE(int& code);
// The four address bytes of a pixel point (offsets of integers 5 and 7).
std::array<unsigned char, 4> GKSX_TEK_F_CODE_POSITION(int ix, int iy, int dx, int dy);

}  // namespace GKSTEK_MOD
