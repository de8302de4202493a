// GKSPSC_MOD: the PostScript and Encapsulated PostScript driver (output
// module 2).
//
// Writes a PostScript program as text lines on the workstation's connection
// unit (the caller opens and closes the file). At open the prologue sub-file
// (text 1 of the description) is copied line by line (80 characters kept,
// trailing blanks and empty lines dropped), then "1 10 div dup scale": the
// output unit is a tenth of a point, 720 units per real 7 metres; device
// coordinates x, y become NINT((real 3 + x) U), NINT((real 5 + y) U). Reals 8
// to 10 (rotation in degrees, translation in metres) give an "RT" line. Every
// drawing line ends with a procedure name the prologue defines: RG/HS colour,
// SD dash, LW width, FM/FF fill mode, CL clip, SP page, RT placement; ML
// segment, PS open run, NP/PC/ST/EF fill areas, PM dots, FP font, AC text.
// Paths are written as integer displacements (previous point minus next),
// then the last point and the count, so the prologue rebuilds them from the
// end. An attribute is written only when it differs from what the file last
// got; writing a clip rectangle forgets them all, a clear forgets the clip.
//
// Integer 5 = 1 keeps a bounding box (the union of the clip rectangles
// written, in points) and writes it in the trailer; its prologue announces
// "%%BoundingBox: (atend)". A drawing with nothing clipped gives the box
// 0 0 0 0 (a valid empty box).
//
// Colours: the colour sub-file (text 2) "RGB" or "HSB" then one entry of
// three percentages per colour index (integer 2 of them). Text in a driver
// font (font type 10): the font list (text 3) names, by font number, a font
// file (PostScript name, M1 units per em, M2 cap height, M3 descent, n and
// the widths); characters beyond ASCII are written as octal escapes of their
// ISO Latin-1 codes, the prologue re-encoding the fonts.
//
// Errors (P_ERREUR_GKS): 42 every slot taken (2 slots), -100 prologue,
// -101/-106 colour sub-file, -102 font list, 72 font not listed or blank
// name, -104 font file, -109 its metrics or widths.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Gkspro/GKSMODS_MOD.hpp"

namespace GKSPSC_MOD {

constexpr int NB_FENTES = 2;
constexpr int NB_COULEURS = 257;  // colour indexes 0..256

// The state of one workstation (slot).
struct PostePSC {
  float METRE_EN_UNITES = 0;
  std::array<float, NB_COULEURS> ROUGE{}, VERT{}, BLEU{};
  std::string MODE_COULEUR = "RG";
  int COULEUR_PRIM_OLD = -1, TYPE_LIGNE_OLD = -1, STYLE_MOTIF_OLD = -1;
  float FACTEUR_LIGNE_OLD = 0;
  std::array<int, 4> DECOUPE_OLD{-1, -1, -1, -1};  // xmin, xmax, ymin, ymax (units)
  bool PAGE_VIDE = true;
  int X_MIN_CLIP = 0, Y_MIN_CLIP = 0, X_MAX_CLIP = 0, Y_MAX_CLIP = 0;
  bool BOITE_VIDE = true;
  int POLICE_OLD = 0;
  std::array<int, 3> MATRICE_OLD{-1, -1, -1};
};

// The loaded font (shared by the slots).
struct PolicePSC {
  std::string NOM = "Courier";
  int M1 = 1000, M2 = 558, M3 = 250;
  std::array<std::int16_t, 256> LARGEUR = [] {
    std::array<std::int16_t, 256> l{};
    l.fill(600);
    return l;
  }();
  int CHARGEE = 0;  // font number loaded, 0 none
};

struct TablePSC {
  GKSMODS_MOD::Postes POSTES{NB_FENTES};
  std::array<PostePSC, NB_FENTES + 1> POSTE{};
  PolicePSC POLICE;
  bool TRACE_OUVERT = false;
  int NB_DEPLACEMENTS = 0, NB_CONTOURS = -1;
  std::array<int, 2> DERNIER_POINT{};
};
extern TablePSC GKSX_PSC_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_PSC_P_PRIMITIVE(int& code);

// The colour sub-file: index < 0 loads the whole table into the current
// slot; index k >= 0 returns entry k in percent and changes nothing.
int GKSX_PSC_F_CHARGE_COULEUR(int index, int& r, int& v, int& b);
// The point line: the integers, X before Y, blank-separated, then the name.
std::string GKSX_PSC_F_LIGNE_POINTS(const int* x, const int* y, int n, std::string_view nom);
// The pattern line of the current fill pattern ("<hex> c r FM").
std::string GKSX_PSC_F_LIGNE_MOTIF();
// A string in a PostScript literal: "(", ")" and "\" escaped, bytes beyond
// ASCII as octal escapes; pieces of at most 79 source characters, each
// followed by "\" (the lines written between "(\" and the placing line).
std::vector<std::string> GKSX_PSC_F_PIECES_TEXTE(std::string_view texte);

}  // namespace GKSPSC_MOD
