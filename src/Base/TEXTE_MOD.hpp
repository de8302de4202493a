// TEXTE_MOD: text at the program's edges, and the program's stop.
//
// Inside the program every text is single-byte Windows-1252, one character per
// byte, so fixed widths, the character table and the database hold. Data files
// and console input arrive as UTF-8 (a line that is not valid UTF-8 is taken as
// Windows-1252); listings, the error file and the console are written as UTF-8.
// This module owns the two conversions and the console writer. It has no data.
//
// A fatal condition (memory exhausted, start-up failure) throws ArretProgramme;
// only the program entry catches it, closes the files and sets the exit code.
#pragma once

#include <iosfwd>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace TEXTE_MOD {

// ---- conversions ----------------------------------------------------------
// UTF-8 to Windows-1252. Characters with no Windows-1252 form become '?'.
// When the input is not valid UTF-8 it is returned unchanged (taken as 1252).
std::string UTF8_VERS_CP1252(std::string_view utf8);
// Windows-1252 to UTF-8. The five undefined bytes map to U+FFFD.
std::string CP1252_VERS_UTF8(std::string_view cp1252);
// True when every byte is plain ASCII: the text is then the same in both
// codes and needs no conversion.
bool TEXTE_ASCII(std::string_view t);
// A real in a message, six significant digits as printf's %g gives them
// ("1.5e-10", "0.05", "240000").
std::string TEXTE_REEL(double x);
// A count in a message, at `chiffres` significant digits ("%.6g" for 6): its
// figure, or "plus de <au_plus>" when no double holds it (an overflow to
// infinity, or NaN), so that no message says "inf mailles".
std::string TEXTE_COMPTE(double n, double au_plus, int chiffres = 6);
// Upper case without accents, byte by byte on Windows-1252 ("é" -> "E",
// "œ" -> "O"), for keyword matching.
char MAJUSCULE_SANS_ACCENT(char c);
std::string MAJUSCULES_SANS_ACCENTS(std::string_view cp1252);

// The text with its control characters made visible: a byte below 32 other
// than TAB becomes "^" and a letter ("^[" for ESC), DEL "^?". What a data
// file holds never reaches the terminal as a control sequence.
std::string TEXTE_AFFICHABLE(std::string_view cp1252);
// Reads one line of a text file whatever its line ends: LF, CR LF or a lone
// CR; the end is not kept. False at the end of the stream (nothing read).
bool LIRE_LIGNE_TEXTE(std::istream& f, std::string& ligne);
// Skips the UTF-8 byte-order mark that some editors put at the start of a
// file; called once the file is opened.
void SAUTER_MARQUE_UTF8(std::istream& f);

// ---- console --------------------------------------------------------------
// Writes one Windows-1252 line (a newline is added) to standard output as UTF-8
// and flushes it. Standard output is the program's console window.
void ECRIRE_CONSOLE(std::string_view ligne);
// True when standard input is a terminal: questions and "press Enter" waits
// happen only then; otherwise the safe answer is taken at once.
bool CONSOLE_INTERACTIVE();

// ---- stop -----------------------------------------------------------------
// Thrown to end the program on a fatal condition; code is the exit code.
struct ArretProgramme : std::runtime_error {
  int code;
  ArretProgramme(int code_sortie, const std::string& raison)
      : std::runtime_error(raison), code(code_sortie) {}
};
// Thrown where an allocation the program cannot go without fails: what it
// was for. Caught with every other std::bad_alloc where the program stops
// with its numbered message (exit code 2).
struct MemoireEpuisee : std::bad_alloc {
  std::string quoi;
  explicit MemoireEpuisee(std::string pour) : quoi(std::move(pour)) {}
  const char* what() const noexcept override { return quoi.c_str(); }
};

}  // namespace TEXTE_MOD
