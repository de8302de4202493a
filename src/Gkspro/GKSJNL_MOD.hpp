// GKSJNL_MOD: the journal driver, a metafile-like output module of the
// graphics library.
//
// Two output modules: 90 a raster journal (class 1) and 91 a vector journal
// (class 0), both of category 0 (output only). Each records every call the
// kernel and the software renderers make of it: the function codes it is
// entered with, and every call of its primitive routine with the exchange
// values of that call (entry parameter, segment in DC and in pixels,
// primitive point, display mode, colour). The raster journal also draws into
// an indexed raster of one palette index per pixel, sized at opening from the
// driver's pixel bounds (integer parameters 5 to 8); rows count upwards like
// the pixel ordinates. Its drawing rules: a segment covers the pixels from
// its first end up to, not including, its last (a zero-length segment one
// pixel); a pixel rectangle (code 2) the columns from the smaller abscissa up
// to, not including, the larger and the rows between its ordinates, both
// included; in exclusive-or mode the colour index is combined with the pixel.
// Function codes 4 to 9 and 11 go through the software renderers with the
// module's capability table (1 alone unless a caller sets more). Cell arrays
// (code 10) on the raster: drawn into the pixels of P..Q (each pixel takes
// the cell it falls in, rows upwards from P), read back from P upwards (status
// 1 when a pixel lies outside the raster), or counted in pixel columns and
// rows of P..Q.
//
// It serves the tests of the library and the headless uses of the kernel;
// recording can be switched off (the raster still draws).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSJNL_MOD {

// One recorded call: a function code (primitive 0) or a primitive call.
struct Appel {
  int FONCTION = 0, PRIMITIVE = 0, PARAM = 0, MODE = 0, COULEUR = 0, POSTE = 0;
  std::array<float, 2> X{}, Y{};  // segment (DC) or primitive point in X[0], Y[0]
  std::array<int, 2> I{}, J{};    // segment in pixels
};

struct Journal {
  bool ENREGISTRER = true;
  std::vector<Appel> APPELS;
  // Capability tables of the raster (0) and vector (1) journals.
  std::array<GKSNCOOR_MOD::Capacites, 2> CAPA{};
  // The raster: pixel (i, j) at PIXELS[(j - J0) * LARGEUR + (i - I0)].
  int I0 = 0, J0 = 0, LARGEUR = 0, HAUTEUR = 0;
  std::vector<std::uint8_t> PIXELS;
};
extern Journal GKSX_JNL_G;

// Its entries (raster and vector) are declared with the driver table
// (GKSMODUL_MOD).
// Empties the journal, blanks the raster and gives both journals the
// capability table {1}.
void GKSJNL_REINITIALISER();
// The palette index of a pixel of the raster (0 outside).
int GKSJNL_PIXEL(int i, int j);

}  // namespace GKSJNL_MOD
