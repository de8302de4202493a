// QORERR_MOD: the numbered messages of the program.
//
// QORERR prints a numbered French message (warning or error) on the console
// and, when one is open, in the error file, followed by the context of the
// command being decoded or run (line number, action, command). It counts the
// warnings and errors for the summary after each decoding pass and for the
// program's exit code. The texts live in the catalogue (QORERR_CATALOGUE):
// for a number, the first entry whose parameter range and status range hold
// the call's values is printed; a number that has entries but none for the
// values prints nothing; a number without any entry prints the line
// "erreur : message non repertorie ier1,ier2,ier,icode" with the values.
//
// Module data:
//   context     line number (0: none), action number, command text, and the
//               load-case/phasing context number of message 1043
//   channels    FCB_IERR = {6 console, 65 error file}; the error file state
//               (1 closed, 2 open) and its name
//   counters    warnings and errors of the current decoding pass and of the run
//   mode        MODE_NORMAL prints; MODE_SILENCIEUX prints and counts nothing
//
// Used by every subsystem above the database engine; the reader sets the
// context, the error-file command opens the error file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QORERR_MOD {

enum Severite : int { SEV_AUCUNE = 0, SEV_ATTENTION = 1, SEV_ERREUR = 2 };
enum ModeMessage : int { MODE_SILENCIEUX = 0, MODE_NORMAL = 1 };
enum EtatFichierErreur : int { FICH_ERREUR_FERME = 1, FICH_ERREUR_OUVERT = 2 };
enum Canal : int { CANAL_CONSOLE = 1, CANAL_FICHIER = 2 };
enum Statut : int { QORERR_OK = 0, QORERR_ECHEC_OUVERTURE = 1 };

// Output units of the two channels: (1) the console, (2) the error file.
extern int FCB_IERR[3];  // FCB_IERR[1], FCB_IERR[2]; [0] unused

// ---- the message routine -----------------------------------------------------
// Prints message `numero`. For several messages the text is chosen by `param`
// or by the incoming value of `ier`; `texte` (its first `lg` characters, all
// of it when lg < 0) completes some messages. Sets ier to 0 on return.
void QORERR(int numero, int param, int& ier, std::string_view texte = {}, int lg = -1);

// Numbers of objects for a message that names several in one line: sorted,
// each once, runs of consecutive numbers written "a A b" ("1 A 3, 7").
std::string QORERR_LISTE_NUMEROS(std::vector<std::int32_t> numeros);
// The same for a list that may be long: its first `montres` pieces (in
// order; a piece is a number alone or a run "a A b", never cut), then
// " ... (n en tout)", n the count of its numbers, when there are more.
std::string QORERR_LISTE_NUMEROS_COUPEE(std::vector<std::int32_t> numeros, std::size_t montres = 20);
// The word of a results kind 1..15 that the messages name it by
// ("chargement", "combinaison", ..., "incendie"), without trailing blanks;
// empty for any other kind.
std::string QORERR_MOT_GENRE(int genre);

// A service whose owner is not in the program: message 2190 "erreur : <quoi>
// non disponible dans cette version" (2191, a warning, when `attention`), and
// ier = QORERR_NON_DISPONIBLE.
inline constexpr int QORERR_NON_DISPONIBLE = 2190;
void QOR_NON_DISPONIBLE(std::string_view quoi, int& ier, bool attention = false);

// The message routine with its status given by value: for a caller whose
// code only chooses the text (or is printed), and whose own status the
// message must not clear.
void QORERR_SIGNALER(int numero, int param, int code = 0, std::string_view texte = {}, int lg = -1);

// Whether message `numero` prints a text for these values (a call that
// selects no entry, or an empty one, prints and counts nothing).
bool QORERR_A_TEXTE(int numero, int param, int code);
// The calls so far whose values selected no text (they printed and counted
// nothing), and the last one's values: what a computation that stops with
// no message of its own meant to say.
struct AppelSansTexte {
  int numero = 0, param = 0, statut = 0;
};
std::uint64_t QORERR_NB_SANS_TEXTE();
AppelSansTexte QORERR_DERNIER_SANS_TEXTE();

// A failed check of what cannot happen (QOR_VERIFIER): message 1197, an error.
void QORERR_ERREUR_INTERNE(std::string_view rapport);

// Builds the lines message `numero` would print (without the context lines)
// and its severity; false when no text is printed. Used by QORERR and tests.
bool QORERR_TEXTE(int numero, int param, int statut, std::string_view texte, std::string& lignes,
                  int& severite);

// Writes a text of the traffic engine, unchanged, on each active channel.
void QOR_ECRITURE_MSGERREUR_DORMEL(std::string_view texte, int lg = -1);
// Writes one line on each active channel (progress lines of the runs). The
// console copy is left out at display level 470 when console_si_affichage.
void QORERR_ECRIRE_CANAUX(std::string_view ligne);

// ---- context --------------------------------------------------------------------
// After its text a message shows the line at fault, then the context line
//   " --- Fichier : <name> --- Ligne :<I6> action :<I5> ---"
// (the file part only for a line of a data file, the whole line only when
// there is a line number). The reader tells the line at each message through
// the source it installs; a context set by the setters below (a run's
// instruction) is used instead until the reader reads its next line.
struct LigneSource {
  std::string fichier;  // data file of the line ("" at the console)
  int ligne = 0;        // its number in that file (0: no line)
  std::string texte;    // the line as read (Windows-1252)
};
using SourceLigne = bool (*)(LigneSource&);
void QORERR_FIXER_SOURCE_LIGNE(SourceLigne f);
// The reader read a new line: its source names the line again.
void QORERR_REPRENDRE_SOURCE();
// Line number of the data file for the next messages (0: no line context).
void QORERR_FIXER_LIGNE(int ligne);
// Action number printed with the line (the instruction of a run).
void QORERR_FIXER_ACTION(int action);
// Text of the current command (empty: none).
void QORERR_FIXER_COMMANDE(std::string_view texte);
// Data file of the line (empty: none).
void QORERR_FIXER_FICHIER(std::string_view nom);
// Number of the load case (> 0) or minus the phasing number (< 0) being
// defined; the next message 1043 is preceded by "erreur : definition du
// chargement :" / "erreur : definition du phasage :" and clears it.
void QORERR_FIXER_NUM_CONTEXTE(int numero);
void QORERR_EFFACER_CONTEXTE();

// ---- mode, channels, counters ------------------------------------------------------
void QORERR_FIXER_MODE(int mode);
int QORERR_MODE();
// While it lives, the messages of the thread that made it print and count
// nothing, as in MODE_SILENCIEUX (a thread computing beside the main one,
// whose messages the main thread gives when it computes the same again).
class QORERR_SILENCE_FIL {
 public:
  QORERR_SILENCE_FIL();
  ~QORERR_SILENCE_FIL();
  QORERR_SILENCE_FIL(const QORERR_SILENCE_FIL&) = delete;
  QORERR_SILENCE_FIL& operator=(const QORERR_SILENCE_FIL&) = delete;

 private:
  bool avant_;
};
// Warnings are not printed on the channel while supprimer is true.
void QORERR_SUPPRIMER_ATTENTIONS(int canal, bool supprimer);
// Counters of the current decoding pass (reset by QORERR_RAZ_COMPTEURS_PASSE)
// and of the whole run.
int QORERR_NB_ATTENTIONS_PASSE();
int QORERR_NB_ERREURS_PASSE();
int QORERR_NB_ATTENTIONS();
int QORERR_NB_ERREURS();
void QORERR_RAZ_COMPTEURS_PASSE();
void QORERR_RAZ_COMPTEURS();
// Writes the warnings-and-errors summary of the pass on the console, the
// error file and the listing unit given (0: none), then resets the pass counters.
void QORERR_BILAN_PASSE(int unite_listing);

// The error file keeps the first QORERR_MAX_MESSAGES_FICHIER messages of the
// file (the console shows them all); the others are counted, and their count
// is written (message 1119) before the pass summary and when the file closes.
inline constexpr int QORERR_MAX_MESSAGES_FICHIER = 100;

// Message 1120: the named file (UTF-8, as on the disk) could not be opened,
// with the cause of the last failed opening of a unit (the disk full, the
// file-size limit, the system's reason); message 1165 when the opening was
// refused by the kind of file at the name.
void QORERR_OUVERTURE_IMPOSSIBLE(std::string_view nom);
// Message 1165, an error: a file not written because its name is that of a
// link, a folder or another kind of file that is left as it is; `refus`
// (UTF-8) names it and says what it is ("c.ps est un lien symbolique").
void QORERR_ECRITURE_REFUSEE(std::string_view refus);
// Flushes the files of the units and reports each write that failed on a
// listing, the error file or another sequential file (message 1118, an
// error, with the file and the system's reason), and each file written
// whole that could not take its name when its unit was closed (message
// MSG_FICHIER_NON_REMPLACE, an error: the name and why; what stood there is
// kept). Called after each command, with each pass summary and before the
// exit code is decided.
inline constexpr int MSG_FICHIER_NON_REMPLACE = 2330;
void QORERR_VERIFIER_ECRITURES();

// ---- error file -------------------------------------------------------------------------
// Opens (creates, or appends to when ajout) the named error file on
// FCB_IERR[2] and writes its heading "RAPPEL DES MESSAGES D'ERREUR" when it
// is new. Status 0 or QORERR_ECHEC_OUVERTURE.
void QOR_OUVRIR_FICH_ERREUR(std::string_view nom, bool ajout, int& ier);
// Closes the error file (state 1).
void QOR_FERMER_FICH_ERREUR();
int QORERR_ETAT_FICH_ERREUR();
std::string QORERR_NOM_FICH_ERREUR();

// Last code of the database engine, printed by message 1048 and by the line
// of unlisted numbers. Set by the start-up once the engine is there.
using LireCodeVeld = int (*)();
void QORERR_FIXER_SOURCE_CODE_VELD(LireCodeVeld f);
// The engine's own account of its last failure (what failed and why, in
// words), printed after the engine's code. Set by the start-up.
using LireTexteVeld = std::string (*)();
void QORERR_FIXER_SOURCE_TEXTE_VELD(LireTexteVeld f);

}  // namespace QORERR_MOD
