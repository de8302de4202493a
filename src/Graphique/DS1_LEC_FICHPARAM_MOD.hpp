// DS1_LEC_FICHPARAM_MOD: the drawing parameters of the parameter file.
//
// The drawing section of qor.par (65 records, one value a record, the
// line-style records two) gives the frame margins, character and marker
// sizes and marker types of the screen (entry 0) and of files (entry 1), the
// default size of result diagrams, the line width and type of colour
// indices 1 to 16, the colours of the frame, the structure and the result
// families, the frame's background, and the menus' text heights, fonts and
// button height. Everything is 0 until the section has been read, but the
// line types, solid (1).
//
// State: the values read, in the drawing session (ParametresDessin). Single
// thread only.
#pragma once

#include <array>
#include <istream>

namespace DS1_LEC_FICHPARAM_MOD {

// Solid lines until the section is read: 0 is no line type of the library.
inline constexpr std::array<int, 257> TRAITS_PLEINS = [] {
  std::array<int, 257> t{};
  t.fill(1);
  return t;
}();

struct ParametresDessin {
  // Records 1 to 28: [0] the screen, [1] files.
  std::array<double, 2> DR1_XMGEXT{}, DR1_XMGINT{}, DR1_XCRTR{}, DR1_YCRTR{};    // margins, title characters (cm)
  std::array<double, 2> DS3_XCARMN{}, DS3_YCARMN{}, DS3_XCARMX{}, DS3_YCARMX{};  // character sizes
  std::array<double, 2> DS1_MRQ_XTLART{}, DS1_MRQ_XTLNED{}, DS1_MRQ_XTLAPP{};    // marker sizes
  std::array<int, 2> DS1_MRQ_IMQNED{}, DS1_MRQ_IMQAPP{}, DS1_MRQ_IMQART{};       // marker types
  double DS1_CFF_TLEDEF = 0;                                                     // record 29
  // Records 30 to 45: width factor and line type of colour index i (1..16
  // read; index 0 unused).
  std::array<int, 257> CHR_IEPCL{}, CHR_ITYCL = TRAITS_PLEINS;
  int DR1_ICOUL_CADRE = 0;                 // record 46
  std::array<int, 9> DS1_STR_ICOUL{};      // records 47 to 54, entries 1..8
  std::array<int, 6> DS1_RES_ICOUL{};      // records 55 to 59, entries 2, 3, 1, 4, 5
  int DR1_ICOULFOND = 0;                   // record 60 less 1 (0: the frame is not filled)
  std::array<double, 3> DS1_MNU_HTEXTE{};  // records 61, 62 (entries 1, 2)
  std::array<int, 3> DS1_MNU_IPOLICE{};    // records 63, 64 (entries 1, 2)
  double DS1_MNU_HBOUTON = 0;              // record 65
  // Where the section starts in the parameter file (-1: not read yet), so
  // that each reading takes it from its start.
  std::streampos DEBUT_SECTION = -1;

  bool operator==(const ParametresDessin&) const = default;
};

inline constexpr int NB_ENREGISTREMENTS = 65;

// Reads the 65 records from the stream at its position. statut 0; 1 a
// value that is no number of its kind (reading stops there); 2 the section
// cut short by the end of the file; 3 a record longer than qor.par's limit
// (reading stops there; `enreg`, when given, gets its rank in the section).
// The values read before a failure stay; those not reached keep their
// previous values.
void DS1_LECTURE_PARAMDESSIN(ParametresDessin& parametres, std::istream& f, int& statut, int* enreg = nullptr);

// The same from a numbered unit of the file service, from the section's
// start each time (the first reading notes where it starts, at the unit's
// position then); status 1 when the unit is not open, and for a record
// longer than the file's limit, said on the console by its number in the
// file as at start-up.
void DS1_LECTURE_PARAMDESSIN_FICHPARAM(ParametresDessin& parametres, int unite, int& statut);

// True while no value of the section has been taken (not read, and none
// brought back by a saved state): every value as at the start.
bool DS1_PARAMETRES_VIDES(const ParametresDessin& parametres);

}  // namespace DS1_LEC_FICHPARAM_MOD
