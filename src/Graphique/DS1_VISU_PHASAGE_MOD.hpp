// DS1_VISU_PHASAGE_MOD: the step-by-step display of a construction phasing
// on the drawing, and the display of stored load cases.
//
// A phasing chosen by the user (the top phasing) is replayed instruction by
// instruction: the bars and supports it activates and the cables it
// tensions are shown built in this step (phasing digit 3) and then built
// (1), the loads of its load instructions drawn and kept in the drawing
// list, a line of the command echo box naming the instruction (whole), the
// phasing, the data-file line and the date, and the legend the step's
// caption. Step commands advance by instructions,
// by days, to a rank, a saved state, a date or the end; a target behind the
// position replays from the first instruction. A phasing that continues
// others (SUITE) replays them first, each in a row of the display's table;
// the instruction counter is shared by all rows.
//
// State (kept from one command to the next, in the drawing session, single
// thread): the rows (number, calling row, rows it still waits for; the
// table grows when a continuation needs a row), the position, the current
// date, the prompt title, the echo line, the end flag the mouse-menu loop
// reads and resets, the load colour. Built again with the drawing format.
//
// What the display needs of the drawing views and the window comes through
// DS1_ENVIRONNEMENT_PHASAGE.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Graphique/DS1_DESSIN_SELECTIONCHARGE.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// The drawing views and the window, as the phasing and load-case displays
// use them.
class DS1_ENVIRONNEMENT_PHASAGE {
 public:
  virtual ~DS1_ENVIRONNEMENT_PHASAGE() = default;
  // The load drawing's context (tables, scale slots, output).
  virtual DS1_CONTEXTE_CHARGES& CHARGES() = 0;
  // The phasing digit of bars, supports (internal numbers) or cables (user
  // numbers) of the list, every object when the list is empty; codes of the
  // management tables: bars and cables -10 digit 1, -11 digit 0, -12 digit
  // 3, -14 3 to 1 and 2 to 0; supports -7, -8, -9, -11 the same.
  virtual void MAJ_BARRES(int code, std::span<const double> liste) = 0;
  virtual void MAJ_APPUIS(int code, std::span<const double> liste) = 0;
  virtual void MAJ_CABLES(int code, std::span<const double> liste) = 0;
  // Clears the drawing window, its frame and title drawn again.
  virtual void EFFACER_ECRAN() = 0;
  // The structure in the drawing: its record added to the drawing list
  // when the list has none (a VISU given before any GEOMETRIE).
  virtual void STRUCTURE_AU_DESSIN() = 0;
  // Clears the drawing window and redraws everything from the drawing list.
  virtual void EFFACER_REDESSINER() = 0;
  // A line in the command echo box (the console without the window's menus).
  virtual void ECHO(std::string_view ligne) = 0;
  // Appends a record to the drawing list (its link word set there); false
  // when there is no room.
  virtual bool AJOUTER_ENREGISTREMENT(std::span<const double> mots) = 0;
  // The next legend line: colour, result family, number, drawing item code, text.
  virtual void LEGENDE(int couleur, int famille, std::int32_t numero, int code, std::string_view texte) = 0;
  // The next click analysis opens the display's result menu.
  virtual void MENU_RESULTATS_SUIVANT() = 0;
};

namespace DS1_VISU_PHASAGE_MOD {

// Kinds of the drawing-list records written here.
inline constexpr int ENREG_DESSIN_CHARGE = 10, ENREG_LEGENDE_CHARGE = 11;

// One row of the display's table.
struct LignePhasage {
  std::int32_t num = 0;      // phasing; 0 free; negated once it has reached its end
  int appelant = 0;          // calling row (1-based), 0 for row 1
  int attente = 0;           // rows filled by its continuations not yet at their end
};

// The display's state in a drawing session.
struct Phasage {
  std::vector<LignePhasage> TAB_PHASAGES_VISU;
  std::int32_t NUM_PHASAGE_VISU = 0;    // top phasing, 0 none
  int RANG_COURANT = 0;                 // row being replayed (1-based), 0 before row 1
  std::int32_t NUM_INSTR_COURANTE = 1;  // next instruction of every row
  double DATE_COURANTE = 0;
  std::int32_t DERNIER_RANG = 0;        // rank of the last instruction of row 1 executed
  bool REPRISE_DEBUT = false;
  std::string TPRMPT;                   // prompt title of the last instruction that had one
  std::string LIGNE_ECHO;
  int FIN_PHASAGE_VISU = 0;             // 10 when a replayed phasing has reached its end
  int ICOUL = 13;                       // colour of the load drawings
  // The caption of the step shown (its phasing, the last instruction carried
  // out), which each redraw writes first in the legend; empty when no step
  // is shown.
  std::int32_t LEGENDE_PHASAGE = 0;
  std::string LEGENDE_ETAPE;
};

// Modes of a step command.
enum ModePas : int {
  PAS_RANG = 1, PAS_DATE = 2, PAS_ETAT = 3, PAS_FIN = 4, PAS_UN = 5, PAS_N = 6, PAS_JOURS = 7,
};

// Chooses phasing n (par_etat: the phasing that saves state n, then goes
// to that state): every bar, support and cable hidden, the screen erased;
// a phasing chosen puts the structure in the drawing, so that each step
// shows what it builds. Each step shown is drawn again on an erased
// screen, its caption alone in the legend.
void DS1_PHASAGE_CHOISIR(Phasage& phasage, DS1_ENVIRONNEMENT_PHASAGE& env, std::int32_t n, bool par_etat, int couleur);
// One step command of the mode, with its value (rank, date, state, count, days).
void DS1_PHASAGE_AVANCER(Phasage& phasage, DS1_ENVIRONNEMENT_PHASAGE& env, int mode, double valeur);
// Leaves the display: everything shown again, no phasing current.
void DS1_PHASAGE_QUITTER(Phasage& phasage, DS1_ENVIRONNEMENT_PHASAGE& env);

}  // namespace DS1_VISU_PHASAGE_MOD

// Builds the display's table from the phase records stored (one row each),
// forgets the current phasing. statut: that of the count of the records.
void DS1_VISUALISATIONPHASAGE(DS1_VISU_PHASAGE_MOD::Phasage& phasage, int& statut);

// The command of code 324 (its keyword read): the lines of the display
// (choose, step, leave, load cases) until a line begins with another word,
// which stays for the principal decoder.
void DS1_VISUALISATION_DEF_PHASAGE(DS1_VISU_PHASAGE_MOD::Phasage& phasage, DS1_ENVIRONNEMENT_PHASAGE& env,
                                   CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA);

// The loads of stored load cases (count < 1: every stored case) with a
// legend line each, in the colour; each legend and instruction appended to
// the drawing list. Failures by message 1109.
void DS1_VISUALISATIONCHARGE(DS1_ENVIRONNEMENT_PHASAGE& env, int ICOUL, int ICOMP, int IVAL, int nb,
                             const double* liste);
