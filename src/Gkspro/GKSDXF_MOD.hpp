// GKSDXF_MOD: the DXF driver (output module 7).
//
// Writes an ASCII DXF file (one group code or one value per line) on the
// workstation's connection unit. The entities are spooled while the drawing
// is made, into a file made with mkstemp in the graphics library's temporary
// directory; at close the HEADER (from the template of text 1, whose lines
// "?Xm", "?XM", "?Ym", "?YM" become the extents), the TABLES (line types
// LT1..LT4 and the user types LT-1, LT-2... of the line-style file, the
// layers, the STANDARD text style, empty VIEW, UCS, DWGMGR), an empty BLOCKS
// section and the ENTITIES section with the spooled entities follow each
// other, then "EOF". When no spool file can be made, the header goes at once
// with the driver's extents (reals 3 to 6) and the entities straight after.
//
// Entities: POLYLINE / VERTEX / SEQEND (colour 62, widths 40 and 41, line
// type 6 "LT<n>") for segments, polylines, outlines and the boundaries of
// clipped fill areas (flag 70 = 1 closed), POINT for dot markers. Each goes to
// a layer chosen by its primitive kind (1 lines, 2 outlines, 3 solid, 4
// pattern, 5 hatch, 6 text strokes, 7 markers, 8 any), its colour and its
// kind parameter (line type, style index, font, marker type), from the layer
// file of text 2 (records: name, kind word LI CO PL MO HA TE MA TO, colour or
// -1, parameter or -1); without it, the seven default layers "LIGNE-x-x"...
// Reals are written fixed-point in a field of integer 5 characters with
// integer 6 decimals, x plus real 3 and y plus real 5.
//
// Errors (P_ERREUR_GKS): 42 a second DXF workstation, -100 header template,
// -103 layer file, -108 a layer record of an unknown kind.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Gkspro/GKSMODS_MOD.hpp"

namespace GKSDXF_MOD {

constexpr int MAX_CALQUES = 100;

struct Calque {
  std::string NOM;
  int TYPE = 0, COUL = -1, PARAM = -1;
};

struct TableDXF {
  GKSMODS_MOD::Postes POSTES{1};
  bool PREMIER_APPEL = true;
  std::array<int, 2> FORMAT_REEL{9, 3};  // width, decimals
  bool POLYLIGNE_OUVERTE = false;
  std::array<Calque, MAX_CALQUES + 1> CALQUES{};  // [1..NB_CALQ]
  int NB_CALQ = 0;
  std::array<int, 9> CALQ_DEBUT{}, CALQ_FIN{};  // by kind 1..8
  int TYPE_PRIM = 1, CALQ_COURANT = 1;
  int NB_POINTS_DECOUPE = -2;
  std::array<float, 2> POINT_DECOUPE{};
  float X_MIN_CLIP = 0, Y_MIN_CLIP = 0, X_MAX_CLIP = 0, Y_MAX_CLIP = 0;
  // The spool: its file (nullptr in direct mode) and its name.
  std::FILE* SPOOL = nullptr;
  std::string NOM_SPOOL;
};
extern TableDXF GKSX_DXF_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_DXF_P_PRIMITIVE(int& code);

// A real in the real layout (w asterisks when it does not fit).
std::string GKSX_DXF_F_REEL(float v);

}  // namespace GKSDXF_MOD
