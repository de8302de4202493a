// GKSLIRP_MOD: the readers of the graphics configuration files.
//
// Every text file of the graphics library (the parameter file, the driver
// descriptions, the line-style file, the pattern list, the font and marker
// tables, the message files) is read as free-format lists, one list per read,
// each read starting at the next line of the file:
//   - values are separated by blanks, by a comma with optional blanks around
//     it, or by the end of a line; a line without a value is passed over and
//     a list goes on over the following lines until it has all its values;
//     what follows the last value needed, on that line, is ignored;
//   - an integer is an optionally signed string of digits; a real may be
//     written with or without point and exponent (E or D);
//   - a text is enclosed in apostrophes or quotation marks (a doubled
//     delimiter stands for one), or written plainly and then ends at the
//     first blank, comma or slash;
//   - a slash ends the list and leaves its remaining items unchanged; an empty
//     value between two commas leaves its item unchanged; r*v stands for r
//     copies of v (r* for r empty values);
//   - a value that cannot be read as its item's kind, or the end of the file
//     before the list is complete, is a read error.
// The files are sequential units of the program's unit table (UNITES_MOD).
//
// The two readers below fill the driver table of GKSPRED_MOD from the
// parameter file and from a driver description file; they return the number
// of the section that failed.
#pragma once

#include <string>

namespace GKSLIRP_MOD {

// One free-format read: starts at the next line of the unit and takes the
// items in order. After a read error every later item is left unchanged and
// ok() is false. Items after a slash are left unchanged (ok() stays true).
class Liste {
 public:
  explicit Liste(int unite) : unite_(unite) {}
  Liste& entier(int& v);
  Liste& reel(float& v);
  // A text of at most longueur_max characters (cut beyond), trailing blanks
  // dropped: a blank-padded text of that length.
  Liste& texte(std::string& v, std::size_t longueur_max = 1024);
  bool ok() const { return ok_; }

 private:
  enum Jeton { VALEUR, NUL, BARRE, ERREUR };
  Jeton suivant();
  bool lire_valeur();
  int unite_;
  std::string ligne_;
  std::size_t pos_ = 0;
  bool charge_ = false, apres_valeur_ = false, barre_ = false, ok_ = true;
  std::string jeton_;
  bool cite_ = false;
  int repetitions_ = 0;
  bool repete_nul_ = false;
};

// Reads one line of the unit as exactly 80 characters (blank-padded, cut
// beyond column 80). False at the end of the file or on a unit not open.
bool GKSX_LIRP_LIRE_LIGNE_80(int unite, std::string& ligne);

// Reads the open parameter file into GKSPRED_MOD's data: the unit list, the
// driver list (at most max_pilotes kept), the four primitive-file names and
// the eight paths. erreur: 0, -2 unit list, -3 driver list, -4 primitive
// files, 300 more drivers than max_pilotes.
void GKSX_LIRP_P_LIRE_LISTE_PILOTE(int unite, int& erreur, int max_pilotes);
// Reads sections 1 to 9 of an open description file into slot s of the
// driver table (output module, category, bundles, miscellaneous
// parameters). erreur: 0 or the number of the section that failed (-12..-20).
void GKSX_LIRP_P_LIRE_PILOTE(int unite, int& erreur, int s);
// Sections 3 to 6 (bundles) and 7 to 9 (miscellaneous parameters).
void GKSX_LIRP_P_LIRE_TABLE_GROUPAGE(int unite, int& erreur, int s);
void GKSX_LIRP_P_LIRE_DIVERS_PARAMETRES(int unite, int& erreur, int s);
// Section 10 (logical input devices) into slot s; erreur 0 or -21.
void GKSX_LIRP_P_LIRE_ENTREE(int unite, int& erreur, int s);

}  // namespace GKSLIRP_MOD
