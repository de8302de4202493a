// UTI_MOD: the text utilities of the graphics library and of its drivers.
//
// Texts are byte strings of a fixed declared length, blank-padded: the
// declared length is the size of the view or span handed in, positions count
// from 1, and a blank is the byte 32 and nothing else. The routines upper-case
// a text, read integers and reals from text, write integers and reals into
// text fields, give the significant length of a text and the position where
// the bare file name of a path starts. They keep no state between calls, do
// no input or output and report problems only through their results.
//
// Paths: a directory separator is the backslash or the slash (names read from
// the graphics files may use either); UTI_CHEMIN_SYSTEME turns a name into the
// path the system opens.
//
// Callers: the graphics parameter file and its lookups (significant length,
// bare name), the drivers and input devices (integer writers, for command
// texts and temporary file names). The readers and the real writer have no
// caller in the program yet.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace UTI_MOD {

// ---- length and file names ---------------------------------------------------
// Significant length of CHAINE: from its last position down while above m, the
// position of the first non-blank character; m when there is none; the
// declared length itself when it is at most m. Callers pass m = 1 (a blank
// name has length 1) or m = 0 (a blank text has length 0).
int UTI_F_TAILLE_CHAINE_SANS_ESPACE(std::string_view CHAINE, int m);
// Start of the bare file name of NOMFIC before position p (in/out): p <= 0 is
// taken as the declared length; p moves down until it reaches 0 or a
// separator and then one up. The character at the starting position itself is
// not examined. Result 1 when the name has no directory part.
void UTI_QL_DEBUT_NOM_FIC(std::string_view NOMFIC, int& p);
// True for the two directory separators, backslash and slash.
bool UTI_SEPARATEUR(char c);
// The name as the system opens it: every backslash becomes a slash.
std::string UTI_CHEMIN_SYSTEME(std::string_view nom);

// ---- case --------------------------------------------------------------------
// Every byte a..z of the whole text becomes A..Z; nothing else changes.
void UTI_CV_TEXTE_MIN_MAJ(std::span<char> CHAINE);

// ---- integers ----------------------------------------------------------------
// Reads an integer: leading blanks skipped, an optional "-" (with the blanks
// after it), then digits up to the first other character. Returns the number
// of digits read (0: no integer; "+" is no sign); the value in N.
int UTI_CV_TEXTE_ENTIER(std::string_view CHAINE, int& N);
// The same over the first P characters of an array of characters.
int UTI_CV_CAR_ENTIER(std::span<const char> CAR, int P, int& N);
// Writes N into positions 1..|LG|: right-justified when LG > 0, left-justified
// when LG < 0, blank-filled. Returns the number of characters of N, or minus
// that number with |LG| asterisks when it does not fit (LG = 0 writes
// nothing). Positions after |LG| are not touched.
int UTI_CV_ENTIER_TEXTE(int N, std::span<char> CHAINE, int LG);
// Writes N from position p on ("-" first when negative) followed by a blank;
// p returns as the position of that blank.
void UTI_CV_ENTIER_TEXTE_POS(int N, int& p, std::span<char> CHAINE);
// Writes the digits of N backwards from position p (its last digit at p), then
// "-" when negative; p returns as the position before the first character.
void UTI_CV_ENTIER_TEXTE_POS_ARRIERE(int N, int& p, std::span<char> CHAINE);

// ---- reals -------------------------------------------------------------------
// Status codes of the real readers.
enum StatutReel : int {
  REEL_LU = 0,               // X written
  REEL_LONGUEUR = 1,         // length below 1 or above 20
  REEL_VIDE = 2,             // nothing after the sign, or a point with no digit around it
  REEL_CARACTERE = 3,        // a character that belongs to no part of the number
  REEL_SANS_MANTISSE = 4,    // no mantissa digit before the first other character
  REEL_EXPOSANT_VIDE = 5,    // the exponent letter or its sign ends the text
  REEL_EXPOSANT_GRAND = 6,   // exponent magnitude above 64
};
// Reads the whole text (1 to 20 characters, no blank allowed) as a real:
// [sign] digits [. digits] [E|D|e|d [sign] digits]. Returns a StatutReel.
int UTI_CV_TEXTE_REEL_S(std::string_view CHAINE, float& X);
// The same on the first min(N, 20) characters of an array (N <= 0: code 1).
int UTI_CV_CAR_REEL_S(std::span<const char> CAR, int N, float& X);
// Writes X into the W characters of CHAINE with D decimals: E = 0 the fixed
// form Fw.D, E > 0 the scientific form 1PEw.D with E exponent digits, E < 0
// the general form 1PGw.D with |E| exponent digits; a field wider than 24
// takes its last 24 characters after blanks. Returns W (0 when W <= 0).
int UTI_CV_REEL_TEXTE(float X, std::span<char> CHAINE, int W, int D, int E);
// The format text of the real writer: "(F10.3)", "(1PE12.4)", "(1PE12.4E3)",
// "(1PG10.3E1)" (no exponent width when |e| is 2).
std::string FORMAT_REEL(int w, int d, int e);
// The field of W characters for the value zero: "0." and D zeros (at most
// one shown) where the fixed form puts them, the exponent part blank.
void TRAITE_REEL_0(std::span<char> CHAINE, int W, int D, int E);

}  // namespace UTI_MOD
