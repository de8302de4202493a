// GKSCAL_MOD: the Calcomp plotter driver (output module 8).
//
// The plotter file is a sequence of records of 128 characters, one line each
// on the workstation's connection unit: 0x02, a blank, the command bytes,
// 0x03 and blanks; a command never straddles two records. The first record
// is the header. Commands: ".8" start of plot, ".C" colour and ".H" pen
// definitions from the two sub-files (texts 1 and 2), ".?" setting, ".I" and
// ".F" level changes, ".@" pen selection (integer 7 pens per colour, by width
// index), "-!" solid and "-" dash definitions, ".L" fills, ".>" clipping
// corners, "#" pen up, 0x22 pen down, moves (a code of a 7 by 7 table and the
// base-95 digits of the steps, in pieces of at most 32767 steps, integer 5 x
// 100 steps per metre), "!!*8" and "/" at the end of plot. Numbers are coded
// in base 95 offset by 32: HML three digits, HL two. Two workstations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Gkspro/GKSMODS_MOD.hpp"

namespace GKSCAL_MOD {

constexpr int NB_FENTES = 2;
constexpr int LONG_ENREG = 128;

struct PosteCAL {
  std::array<unsigned char, LONG_ENREG + 1> BUFFER{};  // [1..128]
  int POS_BUFFER = 1;
  int COULEUR_LIGNE_OLD = -1, TYPE_LIGNE_OLD = -1, COULEUR_REMPL_OLD = 0;
  float FACTEUR_LIGNE_OLD = 0;
  std::array<float, 4> DECOUPE_OLD{};
};

struct TableCAL {
  GKSMODS_MOD::Postes POSTES{NB_FENTES};
  std::array<PosteCAL, NB_FENTES + 1> POSTE{};
  GKSNCOOR_MOD::Capacites CAPA{};
  bool CAPA_PRETE = false;
  float X_PLUME = 0, Y_PLUME = 0;
  int NIVEAU = 0;
  int X_PAS = 0, Y_PAS = 0, PAS_MAX = 32767;
  bool PLUME_BAISSEE = false;
  std::array<float, 2> DEBUT_SURFACE{};
  GKSMODS_MOD::Sommets SOMMETS;
};
extern TableCAL GKSX_CAL_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_CAL_P_PRIMITIVE(int& code);

// The codings: HML(n) three base-95 digits, HL(n) two, each plus 32.
std::string GKSX_CAL_F_HML(int n);
std::string GKSX_CAL_F_HL(int n);
// The move commands of a displacement of (dx, dy) steps, one per sub-move.
std::vector<std::string> GKSX_CAL_F_DEPLACEMENT(int dx, int dy, int pas_max = 32767);

}  // namespace GKSCAL_MOD
