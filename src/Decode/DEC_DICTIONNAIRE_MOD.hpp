// DEC_DICTIONNAIRE_MOD: the keyword dictionary of the command language.
//
// The program knows commands and items by their codes only; the words come
// from the dictionary section of the parameter file: a record holding the
// number N of word records, then N records "<code> <word> [V]" (V marks a
// database-variable word). Several words may name one code (abbreviations);
// one word names one code. Words match exactly after folding case and accents,
// the ligature "oe" counting as its two letters (no prefix matching).
//
// The table is an open-addressing hash on the folded word, built once at
// start-up, kept outside the work block (runs never touch it). Lookups make
// no allocation.
//
// Loaded by the parameter-file reading of the start-up; read by the tokenizer
// and by whoever prints a command word.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

namespace DEC_DICTIONNAIRE_MOD {

enum Statut : int {
  DICO_OK = 0,
  DICO_COMPTE = 1,      // count record missing or not a number >= 0
  DICO_ENREG = 2,       // a word record is malformed or missing (line in ligne_erreur)
  DICO_DOUBLON = 3,     // a word appears twice
  DICO_CODE = 4,        // code outside 1..32767
  DICO_LONGUE = 5,      // a record of more than 1024 characters (line in ligne_erreur)
};

// Reads the count record and the N word records from the open stream (the
// parameter file, positioned after its header records), replacing the
// dictionary. Text after the word (and after V) on a record is a comment.
// Words are UTF-8 (or Windows-1252) on file. On failure the dictionary is
// empty, ier tells why, and ligne_erreur the 1-based record (of this section)
// at fault.
void DEC_CHARGER_DICTIONNAIRE(std::istream& fich, int& ier);
// The same from a text holding the section (tests, tools).
void DEC_CHARGER_DICTIONNAIRE_TEXTE(std::string_view texte, int& ier);
extern int ligne_erreur;

// Empties the dictionary.
void DEC_VIDER_DICTIONNAIRE();
// Adds one word (Windows-1252) for a code; DICO_DOUBLON when the folded word
// already names a code.
void DEC_AJOUTER_MOT(std::string_view mot, int code, bool variable, int& ier);

// Code of a word (Windows-1252, any case and accents); 0 when unknown.
// variable is set to true when the word is a database-variable word.
int DEC_CODE_MOT(std::string_view mot, bool& variable);
inline int DEC_CODE_MOT(std::string_view mot) {
  bool v;
  return DEC_CODE_MOT(mot, v);
}
// First word (as loaded) of a code; empty when the code has none.
std::string_view DEC_MOT_CODE(int code);
// True when some word of the code is a database-variable word.
bool DEC_CODE_VARIABLE(int code);
// Number of words loaded.
int DEC_NB_MOTS();

}  // namespace DEC_DICTIONNAIRE_MOD
