// GKSC_TRAME_MOD: the drawing surfaces of the window layer.
//
// Every window (numbers 1 to 10) and the printer page (number 0) is an
// indexed raster of our own: one palette index per pixel, rows counted
// downwards from the top, origin at the top left. The screen and printer
// drivers draw into it with the rules they expect of the system's graphics
// interface:
//   - a segment covers its pixels from the first end up to, not including,
//     the last (the LineTo rule); a pen wider than one pixel paints a disc of
//     that diameter around every pixel of the thin line; width 0 paints
//     nothing;
//   - a polygon is filled with the alternate (even-odd) rule, pixel centres
//     inside, then outlined with its pen; a rectangle (xmin, ymin, xmax, ymax)
//     includes its xmax and ymax pixels (without an edge it loses its right
//     column and bottom row, as the system's rectangle does);
//   - in exclusive-or mode a drawn pixel takes its index xor the colour index,
//     so that drawing twice restores it; block copies (cell arrays, pattern
//     tiles, saved zones) are not affected by the mode;
//   - the clip region is a mask: a rectangle with both bounds inside, which a
//     polygon clip narrows (their intersection);
//   - fill patterns are tiles of up to 64 x 64 pixels, painted in the hatch
//     colour through the clip region; cell arrays copy blocks of indices.
// Text is rasterised with FreeType (DejaVu faces), one bit per pixel.
//
// A surface keeps the rectangle modified since its last presentation, which
// the window module copies to the screen.
//
// Module data: the surfaces, the two fill patterns (windows, printer), the
// two current fonts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GKSC_TRAME_MOD {

constexpr int NB_NUMEROS = 11;  // 0 the printer, 1 to 10 the windows
constexpr int R2_XORPEN = 7, R2_COPYPEN = 13;

struct Rvb {
  std::uint8_t R = 0, V = 0, B = 0;
  bool operator==(const Rvb&) const = default;
};

struct Point {
  int X = 0, Y = 0;
};

struct Surface {
  int LARGEUR = 0, HAUTEUR = 0;
  std::vector<std::uint8_t> PIXELS;  // PIXELS[y * LARGEUR + x]
  std::vector<std::uint8_t> MASQUE;  // clip region, 1 inside; empty: no region
  std::vector<Rvb> PALETTE;          // the logical palette (empty: none)
  std::vector<std::uint8_t> ENCRE;   // a sheet of paper: 1 where drawn, white elsewhere; empty: a screen
  int MODE = R2_COPYPEN;
  int COULEUR_HACHURE = 0;
  // Saved zone (type 1 of GKSC_SAUVER_ZONE).
  bool ZONE_SAUVEE = false;
  int ZONE_L = 0, ZONE_H = 0;
  std::vector<std::uint8_t> ZONE;
  // Rectangle modified since the last presentation (x0 > x1: none).
  int MODIF_X0 = 1, MODIF_Y0 = 1, MODIF_X1 = 0, MODIF_Y1 = 0;
};
extern std::array<Surface, NB_NUMEROS> GKSC_SURFACES;

// ---- surfaces -------------------------------------------------------------------
// Sizes (or resizes) a surface: the old picture stays at the top left, new
// pixels take index 0; the clip region is dropped. False for a number
// outside 0 to 10.
bool GKSC_DIMENSIONNER(int numero, int largeur, int hauteur);
// Makes the surface a blank sheet of paper: every pixel white until drawn.
void GKSC_FX_PAPIER(int numero);
// Frees a surface, its palette and its saved zone.
void GKSC_LIBERER(int numero);
// Index of a pixel (0 outside the surface).
int GKSC_PIXEL(int numero, int x, int y);
// The colour of a pixel through the palette (black outside, white on a
// sheet where nothing was drawn).
Rvb GKSC_PIXEL_RVB(int numero, int x, int y);
// Takes (and forgets) the rectangle modified since the last call; false when
// nothing was drawn.
bool GKSC_PRENDRE_MODIFICATION(int numero, int& x0, int& y0, int& x1, int& y1);

// ---- palette and mode -----------------------------------------------------------
// A palette of n entries (1 to 256), all black; 0 when it cannot be made.
int GKSC_CREER_PALETTE(int numero, int n);
// One entry from three values 0 to 255; the number of entries set (1, or 0).
int GKSC_FX_COULEUR(int numero, int index, int rouge, int vert, int bleu);
void GKSC_QL_COULEUR(int numero, int index, int& rouge, int& vert, int& bleu);
// R2_COPYPEN or R2_XORPEN.
void GKSC_FX_MODE_TRACE(int numero, int mode);
// The colour in which the next pattern fill paints.
void GKSC_FX_COULEUR_HACHURE(int numero, int index);

// ---- clipping -------------------------------------------------------------------
void GKSC_FX_DECOUPAGE(int numero, int xmin, int ymin, int xmax, int ymax);
// Narrows the region to the polygon (even-odd, pixel centres inside).
void GKSC_FX_DECOUPAGE_POLYGONE(int numero, const Point* points, int nombre);

// ---- primitives ---------------------------------------------------------------------
// The pixels of a thin segment from (x0, y0) up to, not including, (x1, y1)
// (Bresenham), handed one by one.
void GKSC_PIXELS_SEGMENT(int x0, int y0, int x1, int y1, const std::function<void(int, int)>& pixel);
void GKSC_SEGMENT(int numero, int largeur, int couleur, int x1, int y1, int x2, int y2);
void GKSC_POLYLIGNE(int numero, int largeur, int couleur, const Point* points, int nombre);
void GKSC_POLYGONE(int numero, int largeur_bord, int couleur_bord, int couleur_fond, const Point* points,
                   int nombre);
void GKSC_RECTANGLE(int numero, int largeur_bord, int couleur_bord, int couleur_fond, int xmin, int ymin,
                    int xmax, int ymax);
void GKSC_POINT(int numero, int couleur, int x, int y);

// ---- fill patterns --------------------------------------------------------------------
// The pattern of the windows (number 1 to 10) or of the printer (0): width
// 1 to 64 pixels, height 1 to 64 rows, 8 values per row, each holding one
// byte of the row (most significant bit leftmost on the screen; the printer
// turns every pattern pixel into 2 x 2 pixels with the bit order mirrored).
// Returns 1, or 0 for sizes out of range.
int GKSC_CREER_MOTIF(int numero, int largeur, int hauteur, const std::int16_t* lignes);
// Paints the current pattern in the hatch colour over the rectangle, tile by
// tile from (xmin, ymin), through the clip region.
void GKSC_REMPLIR_MOTIF(int numero, int xmin, int ymin, int largeur_motif, int hauteur_motif, int xmax,
                        int ymax);

// ---- cell arrays ------------------------------------------------------------------------
// A block of largeur x hauteur pixels with its top left corner at (x, y); the
// colours are stored column by column with first dimension dim1, element
// (i, j) at (j - 1) * dim1 + (i - 1); the block takes columns col1 .. col1 +
// largeur - 1 and rows lig1 .. lig1 + hauteur - 1, the first row at the bottom
// of the block; the low byte of each value. Returns hauteur, or 0.
int GKSC_DESSINER_CELLULES(int numero, int x, int y, int dim1, int dim2, int col1, int lig1, int largeur,
                           int hauteur, const std::int16_t* couleurs);
// Reads the block back into the same elements: each pixel as the lowest
// palette index of its colour. Returns hauteur, or 0.
int GKSC_LIRE_CELLULES(int numero, int x, int y, int dim1, int dim2, int col1, int lig1, int largeur,
                       int hauteur, std::int16_t* couleurs);

// ---- saved zone -------------------------------------------------------------------------
// Type 1 saves the rectangle; type -1 puts it back at (x, y) and frees it.
void GKSC_SAUVER_ZONE(int numero, int type, int x, int y, int largeur, int hauteur);

// ---- fonts and text ---------------------------------------------------------------------
// The current font of the windows (number 1 to 10) or of the printer (0): a
// character height in pixels, a weight (700 and above bold), italic (low
// byte non-zero), a face name ("Courier" and the fixed faces take the
// monospaced face). Returns 1, or 0 when no font file loads.
int GKSC_CREER_POLICE(int numero, int hauteur, int graisse, int italique, int jeu, std::string_view face);
// Advance widths of the characters 0 to 255 (Latin-1), ascent and descent.
void GKSC_QL_LARGEURS_CAR(int numero, std::array<int, 256>& largeurs, int& ascendant, int& descendant);
// Draws the text with its top left corner at (x, y) in the colour of the
// index (exclusive-or mode combines it with what is under it). A text that
// is valid UTF-8 is read as UTF-8, any other as Latin-1.
void GKSC_TEXTE(int numero, int couleur, int x, int y, std::string_view texte);

// ---- files ------------------------------------------------------------------------------
// Writes the surface as an 8-bit RGB PNG image; false on failure.
bool GKSC_ECRIRE_PNG(int numero, const std::string& chemin);
// Reads an 8-bit RGB or RGBA PNG image (alpha dropped); false on failure.
bool GKSC_LIRE_PNG(const std::string& chemin, int& largeur, int& hauteur, std::vector<Rvb>& pixels);

}  // namespace GKSC_TRAME_MOD
