// QOR_PILOTES_MOD: the run kinds, the dispatch of a run to its driver, and
// the frame that every driver shares.
//
// The run command EXECUTE ends a decoding pass with a run kind; the principal
// loop resets the work block, reads the decoding state back and hands the run
// here. QOR_PILOTE_CALCUL looks the kind up in its table of drivers
// (PIL_TABLE_PILOTES, in the .cpp: one row {kind, driver} per driver built)
// and calls the driver with a Contexte. A kind without a row answers message
// 2190 ("calcul de type N non disponible dans cette version"), counted as an
// error; decoding then resumes and the program ends with a non-zero code.
//
// The frame (the steps every driver takes around its own analysis):
//   banners      PIL_BANNIERE: console (unless display level 470), error file
//   stack        PIL_INITIALISER_PILE: the computation stack, at the kernel
//                origins, made one empty stack up to the end of the block
//   structure    PIL_LIRE_STRUCTURE: "+k" read into it in the driver's mode;
//                the top after the structure is noted (Cadre::sommet)
//   refusals     PIL_REFUSER_SPECIALE (an active special bar, message 1130),
//                LOC_OK_DECOLL (an active support lifted off),
//                PIL_REFUSER_GRILLE (a grid, for the dynamic runs)
//   release      PIL_LIBERER: the top back to the top after the structure
//   failure      PIL_MESSAGE_ECHEC: the driver's message with the step's code
//                (1131 for a code the message has no text for), status 2
//   cases        PIL_BOUCLE_CAS: the load-case drivers' walk over their cases
// Drivers and the statuses they return: 0 success (decoding resumes), 2
// failure, 4 success and end of the program (EXECUTE given in drawing mode).
// A failure ends the run, not the session: the principal loop counts it as
// an error and resumes decoding as after a success; it ends the program
// normally on 4.
//
// Adding a driver: its module in this folder with the entry named by its
// run kind, and one row in PIL_TABLE_PILOTES that calls it with the
// Contexte's views; it uses the frame's steps below. Keeps no state.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_PILOTES_MOD {

// Run kinds returned by a decoding pass (2 ends the program).
enum TypeCalcul : int {
  CALCUL_CHARGES = 1,
  CALCUL_FIN = 2,
  CALCUL_SURCHARGES = 3,
  CALCUL_MODES = 4,
  CALCUL_CRITIQUE = 5,
  CALCUL_ACCELEROGRAMME = 6,
  CALCUL_SPECTRE = 7,
  CALCUL_CONVOI = 8,
  CALCUL_FORCE = 9,
  CALCUL_FEU = 10,
  CALCUL_PHASAGES = 11,
  CALCUL_RESSORTS = 12,
  CALCUL_RESSORTS_PHASAGES = 13,
};

// Driver statuses.
enum Statut : int { PILOTE_OK = 0, PILOTE_ECHEC = 2, PILOTE_FIN = 4 };

// Run status codes of the load-case drivers (the texts of messages 2026,
// 2126, 2156 and 2176; codes 10, 12 and 13 are warnings).
enum CodeCalcul : int {
  CODE_MEMOIRE = 1,
  CODE_BD = 2,
  CODE_CABLES = 3,
  CODE_INSTABLE = 4,
  CODE_CAR = 5,
  CODE_ENVELOPPES = 6,
  CODE_STRUCTURE_VIDE = 7,
  CODE_SUITE_PHASAGES = 8,
  CODE_AUTOMATE = 9,
  CODE_FICHIER_ERREUR = 10,
  CODE_LISTE_EXTERNE = 11,
  CODE_CHARGEMENT_ABSENT = 12,
  CODE_PHASAGE_ABSENT = 13,
  CODE_DATE = 18,  // a date step of a phasing (its message given)
};

// Status of the plain stiffness build that met an active special bar, as
// the phase executor passes it on.
constexpr int CODE_BARRE_SPECIALE = 10;

// A failed step whose message is already given (the driver only fails).
constexpr int PIL_DEJA_SIGNALE = -1;

// Messages of the run frame: an active special bar refuses the run; a run
// ended by a failure the driver's message has no text for (its code, or the
// reason in words).
inline constexpr int PIL_MSG_BARRE_SPECIALE = 1130, PIL_MSG_ECHEC = 1131;

// Display level at which the load-case drivers add their memory report.
constexpr int AFFICHAGE_MEMOIRE = 11;

// What the principal loop hands a driver: the run kind, the whole work block
// (WA and VA the same reals), the character table, the KA index of the
// external list zone (the integer copy of the run list, of the reader's list
// capacity), and the factors of K that a run keeps for the runs after it
// (the modal run's, which the spectral run's static solves take on the same
// structure; the principal loop's, none when null).
struct Contexte {
  int type_calcul = 0;
  CAR_MOD::TabCar* CAR = nullptr;
  VUES::VueV WA, VA;
  VUES::VueK KA;
  std::int32_t zone_liste = 0;
  QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr;
};

// Runs kind `type_calcul` on the prepared work block. ier: the driver's
// status (PILOTE_OK also after a kind without driver, its message counted).
void QOR_PILOTE_CALCUL(int type_calcul, std::int32_t origine_liste_entiers, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                       VUES::VueK KA, int& ier, QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr);

// ---- the frame ---------------------------------------------------------------------------
// The computation stack of a run: the kernel's views at the start indices of
// the computation stack, its first byte in the block, and the top after the
// structure.
struct Cadre {
  VUES::VueV WB;  // reals from the start of the computation stack (WB = VB)
  VUES::VueK KB;  // integers from the same start
  std::int32_t octet = 0;    // first byte of the stack in the block
  std::int32_t sommet = 0;   // top after the structure (bytes of the stack)
};

// The computation stack's views from the kernel origins of the decoding
// state. False (c untouched) when the origins lie outside the block.
bool PIL_CADRE(VUES::VueV VA, VUES::VueK KA, Cadre& c);

// A line on the console unless the display level is 470.
void PIL_ECRIRE_CONSOLE(std::string_view ligne);
// A line in the error file when one is open (whatever the display level).
void PIL_ECRIRE_FICHIER(std::string_view ligne);
// Opening or closing banners: on the console the text (framed by lines of
// eight blanks when cadre_console), in the error file the text framed by
// empty lines.
void PIL_BANNIERE(std::string_view console, std::string_view fichier, bool cadre_console);

// Makes the computation stack an empty stack of (bytes of the block - first
// byte + 1) bytes with the block's user value. Status of VAKA_MOD.
void PIL_INITIALISER_PILE(VUES::VueK KA, const Cadre& c, int& ier);
// Reads the structure from "+k" into the stack in `mode` (17 fixed loads and
// nonlinear springs, 18 moving loads, 19 modes, 20 critical loads, 21 time
// histories, 22 spectra, 23 fire) and notes the top after it in c.sommet.
// ier: 0, CODE_MEMOIRE (no room in the kernel), CODE_BD, or
// PIL_DEJA_SIGNALE after message 1131 for another refusal of the reader.
void PIL_LIRE_STRUCTURE(int mode, VUES::VueV VA, VUES::VueK KA, Cadre& c, int& ier);
// Brings the stack's top back to the top after the structure.
void PIL_LIBERER(const Cadre& c);

// The opening of a run on the stored structure: the computation stack from
// the kernel origins (CODE_MEMOIRE when they lie outside the block), made an
// empty stack (PIL_INITIALISER_PILE's status), the structure read in `mode`
// (PIL_LIRE_STRUCTURE's statuses); each step only after the ones before
// succeeded. No message of its own.
void PIL_OUVRIR(int mode, VUES::VueV VA, VUES::VueK KA, Cadre& c, int& ier);
// The bars and supports of the structure in the stack activated as it holds
// them (ier: the activation's status, which says why it fails); then, after
// a success, an active support lifted off refuses the run: message 3013/5
// and false (the driver ends there, failed, before any matrix and without
// its closing banner). True otherwise.
bool PIL_ACTIVER(VUES::VueK KA, const Cadre& c, int& ier);
// The opening of the eigenmode and spectrum runs: PIL_OUVRIR, then
// PIL_ACTIVER after its success. False: the run refused for a support lifted
// off (said). True otherwise, ier 0 or the failed step's status.
bool PIL_PROLOGUE(int mode, VUES::VueV VA, VUES::VueK KA, Cadre& c, int& ier);

// True when the structure (activated) has no active support: a run whose
// solve then fails says that, once, instead of the solver's own messages.
bool PIL_SANS_APPUI();

// True when an active bar of the structure in the stack is special; then
// message 1130 names the bar (user number) and `calcul`, the run refused.
bool PIL_REFUSER_SPECIALE(const Cadre& c, std::string_view calcul);

// True when the structure is a grid, which has no masses and no geometric
// stiffness: the eigenmode, spectrum, time-history and critical-load runs
// are refused before anything is read, with message `numero`, sub-number
// `param`, that names the grid.
bool PIL_REFUSER_GRILLE(int numero, int param);

// True when the uplift treatment is on and some active support is lifted
// off (its word at TGA_L0DCOL + i of KA non-zero). The moving-load,
// eigenmode and critical-load drivers refuse the run then (message 3013 with
// parameter 5, status 1) before building any matrix.
bool LOC_OK_DECOLL(VUES::VueK KA);

// The linear dynamic runs (modes, spectra, time histories) keep the active
// supports that may lift off (SOULEVEMENT) and the foundation bars with a
// threshold (SEUILS) two-way, at their elastic stiffness: said once, naming
// them (message 3013 with parameter 14), nothing when there are none.
// `appuis` false leaves the supports out (a run that refuses them).
void PIL_SIGNALER_DEUX_SENS(VUES::VueK KA, const Cadre& c, bool appuis);

// The driver's failure message `numero` (2026, 2126, ...) with parameter
// `param` (a case number, or 0) and run status code `code`; a code the
// message has no text for (as the catalogue says) goes to message 1131 with
// the code, so that no failure ends unsaid.
void PIL_MESSAGE_ECHEC(int numero, std::int32_t param, int code);

// At display level 11: the stack's size and high-water mark in MiB in the
// error file.
void PIL_RAPPORT_MEMOIRE(const Cadre& c);

// Ctrl-C stops the run before case `numero` (a safe point: what is stored
// is whole): true after message 1131 says so; the driver then ends with
// status 2, and the principal loop goes back to the prompt.
bool PIL_INTERROMPRE(std::int32_t numero);

// The work file of unit 80 closed and deleted (end of a load-case run).
void PIL_FERMER_UNITE_80();

// Status of a successful run: 4 when EXECUTE closed the drawing mode, else 0.
int PIL_STATUT_FIN();

// ---- the load-case drivers ---------------------------------------------------------------
// Their first steps: the computation stack from the kernel origins, the run
// list read back with "+k" (structure reader, mode 10), then the list of
// cases (PIL_LISTE_CAS). code: 0, CODE_MEMOIRE, CODE_BD, CODE_LISTE_EXTERNE,
// or PIL_DEJA_SIGNALE after the reader's refusal (message 1131).
std::vector<std::int32_t> PIL_DEBUT_CAS(bool phasage, VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste,
                                        Cadre& c, int& code);
// The explicit list of EXECUTE (its reals truncated toward zero, `quoi`
// naming them in the message of a value no integer holds); empty when
// EXECUTE named none.
std::vector<std::int32_t> PIL_LISTE_EXPLICITE(VUES::VueV VA, std::string_view quoi);
// The run's case numbers, also copied into the external list zone (KA index
// zone_liste; 0: none): the explicit list of EXECUTE (reals truncated toward
// zero) or every stored load case (phasage false) or phasing, in the order
// the lister gives them. code: 0, CODE_BD, or CODE_LISTE_EXTERNE when more
// are stored than the zone holds.
std::vector<std::int32_t> PIL_LISTE_CAS(bool phasage, VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste,
                                        int& code);
// The walk of the load-case drivers (fixed loads, nonlinear springs) over
// their cases, in order: for each, annoncer(numero) writes its console
// line, then a case that is not stored (load case, or phasing when
// `phasage`) is named by the driver's message `msg_absent` ("chargement : n
// non defini", a warning) and passed over while the others run: the cases
// are independent records, and one number mistyped, or defined further on
// in the data, must cost neither the other cases their results nor the
// session its reading. executer(numero, code) runs one case, saying its own
// failure; a non-zero code ends the walk with it (a failed lookup ends it
// with CODE_BD, Ctrl-C before a case with PIL_DEJA_SIGNALE after
// PIL_INTERROMPRE's message). Returns the cases run.
std::vector<std::int32_t> PIL_BOUCLE_CAS(std::span<const std::int32_t> cas, bool phasage, int msg_absent,
                                         const std::function<void(std::int32_t)>& annoncer,
                                         const std::function<void(std::int32_t, int&)>& executer, int& code);
// An integer right-aligned in w columns (the Iw of the error-file lines).
std::string PIL_I(std::int32_t n, int w);

}  // namespace QOR_PILOTES_MOD
