// DEC_LECTEUR_MOD: the reader's input stack, line reading and prompt.
//
// Lines come from a stack of input levels. Level 1 is the console (unit 5):
// prompt "> Nouvelle commande ?", GNU readline with history when standard
// input is a terminal, plain reads otherwise. Each reading command pushes a
// data file on unit 10 + level; at its end the level is closed and popped and
// reading goes on in the level below, after the reading command's line.
// A level can also read from the drawing window (unit -1) through a source
// that the drawing mode installs.
//
// Layout (sizes from the parameter file, reserved by DEC_INITIALISER_LECTEUR):
//  - KA: the level table, NIV_LG_ENTREE words per level (DEC_MOD::MotNiveau),
//    the variable table, the external list zone; VA: the list area and the
//    variable values;
//  - CAR: one line buffer per level, the name slot of each level, the
//    current-word area, the text area, the subtitle area, the user-variable
//    names.
// Data files are UTF-8 (Windows-1252 accepted); CR before LF is dropped.
// A line longer than the buffer is refused whole with a message (never cut).
//
// Used by the start-up (initialisation, command-line file), the principal
// decoder (reading command, line numbers) and the project restore (reopening
// the stacked files after a run; keeping the current stack over a project
// opening).
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DEC_LECTEUR_MOD {

// Sizes of the reader zone, records 7 and 9 to 12 of the parameter file.
struct ParamLecteur {
  std::int32_t lg_ligne = 1024;          // line length (record 7)
  std::int32_t nb_max_niveaux = 10;      // input-stack levels, console included (record 9)
  std::int32_t capacite_liste = 10000;   // reals of the list area (record 10)
  std::int32_t lg_liste_externe = 10000; // integers of the external list zone (record 11)
  std::int32_t nb_max_variables = 200;   // variables (record 12)
  std::int32_t lg_max_texte = 256;       // longest text (record 12)
  std::int32_t lg_max_mot = 64;          // longest word (record 12)
};

enum Statut : int {
  LECT_OK = 0,
  LECT_MEMOIRE = 1,   // the reader zone or CAR is too small for the tables
  LECT_PARAM = 2,     // a size is out of range
};

// The record of the parameter file (7, 9, 10, 11 or 12) whose value in p
// is outside its range, 0 when every size is valid. The ranges keep every
// table size within 32 bits.
int DEC_ENREG_PARAM_INVALIDE(const ParamLecteur& p);

// Reserves the reader's tables in the reader zone (KA/VA views of the zone,
// with its work-memory header; VAKA_ALLOCATION mode 1) and in CAR (mode 1),
// and sets level 1 = console. Called once CAR is dimensioned, after the
// parameter-file header records. Resets the token state and the variables.
void DEC_INITIALISER_LECTEUR(const ParamLecteur& p, VUES::VueV VA, VUES::VueK KA, int& ier);

// The views of the reader zone given at initialisation (handlers pass their
// own VA/KA; the reader keeps these for its own tables).
VUES::VueV DEC_VA();
VUES::VueK DEC_KA();

// ---- input stack ----------------------------------------------------------
// Puts a line in level 1's buffer, to be decoded before anything else is read
// (read position 0). Used for the command-line line and for lines handed over
// by the drawing menus.
void DEC_DEPOSER_LIGNE(std::string_view ligne_cp1252, int& ier);
// Pushes a data file as a new level (the command-line data file and the
// reading command). The name is Windows-1252, trailing blanks dropped (the
// drawing mode's reading line ends its name with one). A relative name that the working directory does not hold
// is looked for beside the data file being read; the name found is kept in
// the level's slot. ier: ERR_FICHIER_ABSENT, ERR_FICHIER_OUVERTURE,
// ERR_PILE_PLEINE (message 1063 parameter 1 then), each after its message.
void DEC_EMPILER_FICHIER(std::string_view chemin, int& ier);
// Pushes a level that reads its lines from the drawing window (unit -1);
// ERR_PILE_PLEINE after message 1063 parameter 1 when the stack is full.
void DEC_EMPILER_FENETRE(int& ier);
// Closes and pops the level on top (never the console level).
void DEC_DEPILER_NIVEAU();
// Quotes a path for a command line the program builds: 'a''b' for a'b.
std::string DEC_CITER(std::string_view texte);
// Number of levels in use (1 = console only).
int DEC_NB_NIVEAUX();
// True, after message 1117 (parameter 2), when a file about to be written
// (the listing, the error file; its name as on the disk, UTF-8) is a data
// file being read at some level, or a work file of the run.
bool DEC_ECRITURE_REFUSEE(std::string_view nom);
// Closes every data file and leaves the console level only.
void DEC_VIDER_PILE();
// The signal (SIGHUP, SIGTERM) that ended the console input at the prompt,
// 0 when none did.
int DEC_SIGNAL_FIN_ENTREE();
// Reopens the data files of the stack after the decoding state came back
// from the database, each positioned after its count of lines read. Status 0,
// or 1 when a file is missing or cannot be opened (the level is dropped).
void DEC_ROUVRIR_PILE_FICHIERS(int& ier);

// What is wrong, in the user's terms, with the reader's state just read back
// from a base ("" when this program can have written it): its tables must lie
// in the work memory restored with it (nb_entiers integers and nb_reels reals
// from the first, past the memory's header), its areas in the character
// table (its first sommet_car characters), its counts within their
// capacities.
std::string DEC_ETAT_INCOHERENCE(std::int64_t nb_entiers, std::int64_t nb_reels, std::int64_t sommet_car);

// The input stack as it stands, kept aside while the decoding state is
// replaced by a project's (opening a project restores its model and
// definitions; reading goes on from where the opening command was read):
// the levels' words, lines and file names, the open files, the current token
// with the current-word and text areas.
struct PileLecture {
  std::vector<std::array<std::int32_t, DEC_MOD::NIV_LG_ENTREE>> niveaux;
  std::vector<std::string> lignes, noms;
  std::vector<std::unique_ptr<std::ifstream>> fichiers;
  DEC_MOD::EtatLecteur jeton;
  std::string zone_mot, zone_texte;
  std::int32_t en_attente = 0, pos_chaine = 0, lg_chaine = 0;
};
// Takes the stack aside: its files move into the result (none left open).
PileLecture DEC_PRENDRE_PILE();
// Puts a stack taken aside back over the reader's tables as they are now
// (a restored state has the same layout); levels beyond the room of the
// tables are closed, lines and names are cut to their slots.
void DEC_REMETTRE_PILE(PileLecture&& pile);

// The reading command (its keyword pending): consumes the keyword, takes a
// quoted path and pushes the file; the rest of the current line is dropped.
// A missing path or file gives a message and status ERR_* (the principal
// decoder goes on with the next line).
void DEC_COMMANDE_LIRE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);

// ---- console --------------------------------------------------------------
// Replaces the console input (tests, scripted runs); nullptr restores the
// standard input. With a replacement no readline is used.
void DEC_FIXER_CONSOLE(std::istream* entree);
// Source of lines of the drawing window (unit -1 levels): returns false at
// the end of its input. Installed by the drawing mode.
void DEC_FIXER_SOURCE_FENETRE(std::function<bool(std::string&)> source);
// Sets the prompt shown at the next console read (the continuation prompt
// when empty) and leaves the current line as it is: what follows a ";" is
// still read before a new line (grammar code -11).
void DEC_FIXER_PROMPT_SUIVANT(std::string_view texte = {});
// Prompt texts.
inline constexpr std::string_view DEC_PROMPT_COMMANDE = "> Nouvelle commande ?";
inline constexpr std::string_view DEC_PROMPT_SUITE = "> Suite de la commande ?";

// ---- messages -----------------------------------------------------------------
// Message 1096 for a reader error (DEC_MOD::ErreurLecteur) with a text
// completing it ("mot inconnu : xyz"), after recording the current line
// number for the message context.
void DEC_SIGNALER(int erreur, std::string_view texte);

// ---- line reading (used by the tokenizer) ----------------------------------
// Makes sure the current level's line has characters left; reads a new line
// when it is used up (popping ended data files); the line number of each
// line read becomes the line of the next messages. fin_entree is set at the
// end of the console input. ier: a reader error after its message.
// On return the line is CAR(debut .. debut + lg - 1) and the read position
// is the level's NIV_POSITION word.
void QOR_LECTURELIGNECAR(bool& fin_entree, int& ier);
// The current level's line: CAR(debut .. debut + lg - 1), read position pos
// (characters consumed; lg: all scanned, lg + 1: its end given).
void DEC_LIGNE_COURANTE(std::int32_t& debut, std::int32_t& lg, std::int32_t& pos);
void DEC_FIXER_POSITION(std::int32_t pos);
// True when the last token read is the first of its line (a line read after
// the token before it; what follows a ";" is not a new line).
bool DEC_JETON_DEBUT_LIGNE();
// The characters of the current line after the last token read.
std::string DEC_RESTE_LIGNE();
// True while lines come from the console (no data file is being read).
bool DEC_LECTURE_CONSOLE();
// The commands of the data files still open that will never be read (the
// run ends): their lines are read to their ends, and the count of those
// that hold a command (not blank, not a comment "!" or REM), with the first
// such line's number in its file and its text. 0 when there are none.
struct LignesNonLues {
  std::int32_t nb = 0;
  std::int32_t premiere = 0;
  std::string texte;
};
LignesNonLues DEC_LIGNES_NON_LUES();

}  // namespace DEC_LECTEUR_MOD

// Tells whether a file exists (name: its first lg characters).
void QOR_EXISTENCEFICHIER(int lg, std::string_view nom, bool& existe);
// Current line number of the input on top of the stack (0 at the console
// before any line).
void QOR_NUMLIGNEFICHLECTURE(std::int32_t& num, VUES::VueK KA);
// The next messages name the line of the current token (the line the
// decoding of a command starts from, a syntax error), even when the token
// is still pending; a context set by a run is dropped.
void QOR_SAUVER_PARAM_ERREUR(VUES::VueK KA);
// Called by the tokenizer for each token read (its TypeJeton): the line of
// the next messages follows the tokens.
void DEC_NOTER_JETON(int type);
// Switches the echo of the continuation prompt on or off.
void QOR_ACTIVATION_ECRITURE_PROMPT(bool actif);
// Writes a prompt: the given text (or the continuation prompt when empty)
// is shown at the next console read, and the next token comes from a new
// line (the rest of the current line is dropped). Used for questions.
void QOR_ECRITURE_PROMPT(std::string_view texte = {});
// The line the reader is at for the command decoders: the line of the last
// token taken, or the line before it while the current token was read ahead
// (the first of a new line, still pending). numero is its number in its file
// (0 for a line the program put in), texte the line as read; false before
// any line. The load-case decoder records it with each instruction.
bool DEC_LIGNE_EN_COURS(std::int32_t& numero, std::string& texte);
// Change counter of the prompt buffer (grows each time a line is read).
std::int32_t QOR_NUMORDREMODIFICATIONPROMPT();
// The prompt buffer (the text of the command read so far, at most 1024
// characters): its length, and at most lg_max of its characters copied
// into texte (lg_max 0: length only).
void QOR_RECUPPROMPTCOURANT(int lg_max, int& lg, char* texte);
