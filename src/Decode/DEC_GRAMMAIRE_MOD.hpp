// DEC_GRAMMAIRE_MOD: the grammar-table interpreter of the command decoders.
//
// A command's grammar is a table TAB_SEQS of 16-bit codes cut into sequences
// (PT_SEQS: 1-based first position of each sequence, then one past the end).
// Positive codes are keyword codes; negative codes are control codes:
//   -1 s v     TVD_ICLE(s) := v                (v < 0: TDM_ITDIM(-v))
//   -2 s n     read up to n numbers into TVD_X(s), TVD_X(s+1) ... (n = 0: up to
//              the real dimension); stops at the first non-number (pending)
//              A slot written -k d means TDM_ITDIM(k) + d (for -2 only when
//              TDM_ITDIM(k) > 0); a slot <= 0 stores nothing. A count -k
//              means TDM_ITDIM(k) numbers, as does a value -k of -1.
//   -3         a list of numbers into the list area when one follows
//   -4         a quoted text into the text area (DEC_POS_CHAINE/DEC_LG_CHAINE)
//   -5         a title: the texts and numbers that follow, joined
//   -6 p       go on at position p
//   -7 d       re-arm code d of each alternative of the following choice (-16)
//   -8 n m     choice of n alternatives of m codes; first code = guard:
//              k > 0 keyword k (consumed), -1 any keyword, -2 a number,
//              -3 a number or list opener, -4 a text (not consumed),
//              -10 end of line or input (consumed), -18 a comma (consumed);
//              after a keyword guard, -12 -k raises TVD_IMSG(last code of
//              the alternative) when TDM_ITDIM(k) = 0 and -16 marks a
//              once-only alternative
//              (written -17 when taken; a -17 alternative does not match);
//              no match: go on after the choice; -8 0 m only reads a token
//   -9 c       end with case c, the token staying pending; the position stays
//              on the -9
//   -10        (as a step) nothing
//   -11        continuation prompt for the next console line (what follows a
//              ";" on the current line is still read first)
//   -13        give the current token back (pending := 1)
//   -14 a b    slot offset := trunc(b + a * TVD_X(1)) for later -1 and -2;
//              TVD_X(2) := max(TVD_X(1), TVD_X(2))
//   -15 c      syntax error, see DEC_DECODAGE_GLOBAL_LIGNES
//    0         nothing
// The table is working data: once-only marks are written into it.
//
// Used by every command handler.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DEC_GRAMMAIRE_MOD {
// A grammar for DEC_DECOD_GLB_LIGN_BIS: its sequence starts and its codes.
struct Grammaire {
  std::span<const std::int16_t> pt_seqs;
  std::span<std::int16_t> tab_seqs;
};
// Registers grammar number n (the table is the caller's, kept alive).
void DEC_ENREGISTRER_GRAMMAIRE(int numero, Grammaire g);
// A watch over the lines that continue a command: called with the keyword
// code that begins a line read by the interpreter (the command's first line
// is read before), before the table takes it. It returns 0 to let the table
// go on, or a case c: the interpreter then ends with case c, the keyword
// left pending (the command ends there and the keyword starts the next
// one). One watch at a time, in place for the life of a GardeLignes (a
// handler's), so a command that reads no line sees no watch of another.
using FonctionGarde = std::function<int(int code)>;
class GardeLignes {
 public:
  explicit GardeLignes(FonctionGarde f);
  ~GardeLignes();
  GardeLignes(const GardeLignes&) = delete;
  GardeLignes& operator=(const GardeLignes&) = delete;

 private:
  FonctionGarde avant_;
};
// Grammar number of the result-extraction item.
constexpr int DEC_GRAMMAIRE_EXTRACTION = 43;
// Its slots: the result kind, the result word, the extreme (MAX 2, MIN 1);
// the case number, the object, the section or point, the generalised stress,
// the mode.
enum SlotsExtraction : int {
  EXTRACTION_ICLE_TYPE = 1, EXTRACTION_ICLE_MOT = 2, EXTRACTION_ICLE_EXTREME = 4, EXTRACTION_NB_ICLE = 4,
  EXTRACTION_X_CAS = 1, EXTRACTION_X_OBJET = 2, EXTRACTION_X_SECTION = 3, EXTRACTION_X_CONTR_G = 4,
  EXTRACTION_X_MODE = 5, EXTRACTION_NB_X = 5,
};
// Keyword codes used by a grammar table (positive codes at step and guard
// positions), for checks against the dictionary.
void DEC_CODES_MOTS_GRAMMAIRE(std::span<const std::int16_t> tab_seqs, std::span<std::int32_t> codes,
                              int& nb);
}  // namespace DEC_GRAMMAIRE_MOD

// Interprets TAB_SEQS from `position` (1-based, in/out) pulling tokens through
// DEC_DECODAGE_SECONDAIRE_FICH (a new one only when DEC_NB_MOTS_EN_ATTENTE is
// 0), until an end code gives the case.
//   nb_seq, PT_SEQS   the sequences (nb_seq + 1 starts)
//   nb_icle (out)     number of integer-slot settings
//   ICLE              integer slots (TVD_ICLE); never cleared
//   nb_x (in/out)     in: highest X slot that may be filled (0: all); later
//                     indices go to that last one; out: numbers read
//   X                 real slots (TVD_X); never cleared
//   nb_msg (in/out)   in: entries of IMSG cleared at entry; out: flags raised
//   IMSG              message flags (TVD_IMSG)
//   cas (out)         case reached
//   ier (out)         0; a reader error number when the input fails; 100
//                     after message 1096: a keyword step met by another
//                     keyword, a text or an invalid token, or a list that
//                     cannot be read (the input was bad and was reported).
// At entry: status, slot count and list count 0. On a syntax error (-15 c,
// or a keyword step met by a number or the end of the line: status 0) the
// rest of the line is skipped (its end stays pending), the line is recorded
// for the command's message, and the case is the last code of the sequence
// holding the position.
// A slot outside ICLE, X or IMSG is never written (message 1096, ERR_SLOT).
void DEC_DECODAGE_GLOBAL_LIGNES(std::int32_t& position, int nb_seq, std::span<const std::int16_t> PT_SEQS,
                                std::span<std::int16_t> TAB_SEQS, std::int32_t& nb_icle,
                                std::span<std::int32_t> ICLE, std::int32_t& nb_x, std::span<double> X,
                                std::int32_t& nb_msg, std::span<std::int32_t> IMSG, std::int32_t& cas,
                                CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);

// The token at which the interpreter's last syntax case was taken, as the
// messages print it (a word, a number, 'fin de ligne'): what a command
// names when it says which word was misplaced.
const std::string& DEC_JETON_SYNTAXE();

// The same interpreter on a registered grammar (inline items): starts at
// position 1 with all X slots usable; the message flags of the command
// around the item are left as they are.
void DEC_DECOD_GLB_LIGN_BIS(std::int32_t& cas, int numero, std::span<std::int32_t> ICLE, std::span<double> X,
                            CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);
