// DEC_JETON_MOD: the tokenizer and the next-token routine.
//
// A 256-entry character-class table drives the scan of the current line:
//   blank, tab             skipped
//   letters, digits, "_"   a word: folded (case, accents) and looked up in
//                          the dictionary -> JETON_MOT, unknown -> JETON_ERREUR
//   digit, sign, point     a number [+-]d[.d][(E|D)[+-]d] -> JETON_NOMBRE;
//                          a malformed one -> JETON_ERREUR (ERR_NOMBRE)
//   "'" or '"'             a quoted text, the quote doubled inside -> JETON_TEXTE
//   "("                    an expression up to its ")" -> JETON_NOMBRE
//   "$"                    a named list -> JETON_LISTE
//   ";"                    end of command -> JETON_FIN_LIGNE
//   ","                    separator -> JETON_SEPARATEUR
//   "!"                    comment to the end of the line
// End of line -> JETON_FIN_LIGNE; end of the console input -> JETON_FIN_ENTREE.
// The scan makes no allocation: the word is folded into the current-word area
// of CAR and looked up there; texts go to the same area.
//
// The token is described by DEC_MOD::DEC_ETAT_LECTEUR (type, code, value,
// position). Used by the grammar interpreter and the principal decoder.
#pragma once

#include <cstdint>
#include <functional>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Inline codes handled by the next-token routine itself.
namespace DEC_JETON_MOD {
constexpr int DEC_CODE_COMMENTAIRE = 2000;  // the rest of the line is a comment
constexpr int DEC_CODE_ECHO = 2001;         // the rest of the line is written on the console
constexpr int DEC_CODE_AFFECTATION = 2002;  // <name> <expression>: gives a variable a value
constexpr int DEC_CODE_EXTRACTION = 2003;   // result extraction into database variables
constexpr int DEC_EXTRACTION_ECHOUEE = 1;   // status of an extraction that failed and said why

// Reads the next token of the input into the token state (reading lines as
// needed) and sets the pending count to 1. ier is 0 even for an invalid token
// (JETON_ERREUR carries its error number); non-zero only when the input itself
// fails.
void DEC_LIRE_JETON(int& ier);

// Drops the rest of the current line: the next token starts a new line.
void DEC_SAUTER_LIGNE();

// A watch over the tokens read: called once for each new token, after its
// scan, with the token state. For a handler that checks what its grammar
// lets pass (a word that takes a number, given without one). One watch at
// a time, in place for the life of an ObservateurJetons (a handler's).
using FonctionJeton = std::function<void()>;
class ObservateurJetons {
 public:
  explicit ObservateurJetons(FonctionJeton f);
  ~ObservateurJetons();
  ObservateurJetons(const ObservateurJetons&) = delete;
  ObservateurJetons& operator=(const ObservateurJetons&) = delete;

 private:
  FonctionJeton avant_;
};

// Prints message 1096 for the current token when it is an invalid token
// (JETON_ERREUR), with the offending text; returns its error number (0 if the
// token is valid).
int DEC_SIGNALER_JETON_INVALIDE();

// Result extraction of the inline item 2003 (installed by the structure
// database; until then the item reports "not available" and skips its line).
// Its status: 0 done; DEC_EXTRACTION_ECHOUEE after a failure that it has
// reported (the command being read goes on); any other value stops the
// reading and is returned.
using FonctionExtraction = std::function<void(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                                              VUES::VueV WB, VUES::VueK KB, int& ier)>;
void DEC_FIXER_EXTRACTION(FonctionExtraction f);
}  // namespace DEC_JETON_MOD

// Makes sure a token is pending (reads one when the pending count is 0) and
// handles the inline items 2000 to 2003 itself, so that callers see only the
// other tokens. WB/KB: the real and integer kernel arrays (for 2003).
void DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB,
                                  VUES::VueK KB, int& ier);
// Same, without the kernel arrays (2003 then receives empty views).
void DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);

namespace DEC_JETON_MOD {
// Reads the input up to its next command word: ends of line are passed over,
// any other token met between commands is handed to `hors_commande` (which
// deals with its line; none: it is dropped). True with the word pending in
// DEC_ETAT_LECTEUR; false at the end of the input (ier 0) or when the input
// failed (ier non-zero).
bool DEC_COMMANDE_SUIVANTE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                           int& ier, const std::function<void()>& hors_commande = {});
}  // namespace DEC_JETON_MOD
