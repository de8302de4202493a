// QOR_SAV_COMMONS_MOD: the module data saved with the decoding state, and the
// preparation of a run.
//
// Sub-entity 1 of "+j" is the module data of every subsystem that a later
// decoding pass (or a saved project) needs, in a fixed order of rows; the
// first group (rows 1 to 16) is what a run reads back:
//   1 base number  2 connection level  3 reader line length  4 BD_NUM_MAX
//   5 run variant  6 run kind  7 structure sizes (11)  8 error-file name (3)
//   9 units 5, 81, 80, 6  10 error-file state  11 message channels (2)
//   12 message routine (2)  13 prompt: flag, 2 positions, 1024 characters
//   14 conversion widths (3)  15 uplift flag and origin
//   16 token state: last number, then 10 integers
// then rows 17 to 50: calculation options (16), P, computation origins (4),
// listing-file name (3), a model setting, the reader's tables (96 integers,
// rows 22 to 32), the listing page layout (15), drawing output, project
// flags and name, drawing settings, cables, run settings.
// Rows added after that layout (51: the moving loads' tables for the traffic
// engine; 52: the cables' relaxation in equivalent time of heat treatment;
// 53: the drawing parameters that row 42 leaves out, the frame's background
// and the menus' sizes and fonts) travel each in its own sub-entity of "+j"
// (4 for row 51, 5 for row 52, 6 for row 53), so that a state saved before a
// row lacks that row alone: its owner then takes its fresh state, and the
// rows saved with it are read as they were.
// The rows are a table (QOR_SAV_RANGEES): each row has its fixed size in
// words and one transfer routine serving both directions, so the order and
// the sizes cannot differ between writer and reader. The data of a row belong
// to its owner (the reader, the listing layout, the messages, the model, the
// projects, the parameters); a row whose owner sits above this folder
// (drawing, cables, modes, buckling, time histories, fire) is filled by that
// owner through QOR_SAV_INSTALLER_RANGEE (the drawing rows by the drawing
// session that is alive). In a program without that owner (the tests of the
// lower folders) the row is a placeholder that writes a fresh program's
// values and reads into nothing, so that the stored layout never changes.
// An owner whose row points into CAR (the drawing's output-file names) puts
// its texts there before a save and takes them back once CAR is restored
// (QOR_SAV_INSTALLER_TEXTES).
//
// Names of the error and listing files travel as (maximum length, length,
// start in CAR): they are copied into zones of CAR reserved at the first save.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_SAV_COMMONS_MOD {

// ---- module data ---------------------------------------------------------------------
// Recorded by the run command before it saves: variant (1 plain, 2 the drawing
// mode was closed for the run) and run kind.
inline std::int32_t QOR_SAV_VARIANTE_EXEC = 1;
inline std::int32_t QOR_SAV_GENRE_EXEC = 0;

// A file name kept in CAR.
struct NomDansCar {
  std::int32_t lg_max = 1024;
  std::int32_t lg = 0;
  std::int32_t debut = 0;  // 0: no zone reserved yet
};
inline NomDansCar SAV_NOM_ERREUR, SAV_NOM_LISTING;
// Error-file state saved with the data (1 closed, 2 open).
inline std::int32_t SAV_ETAT_FICH_ERREUR = 1;
// Units of the console input, the listing, the scratch file and the screen.
inline std::int32_t SAV_UNITES[4] = {UNITES_MOD::UNITE_CONSOLE_ENTREE, UNITES_MOD::UNITE_LISTING,
                                     UNITES_MOD::UNITE_SCRATCH_80, UNITES_MOD::UNITE_CONSOLE};

// Origins of the computation zones (set by the start-up's zone split and by
// the run preparation): a real origin, the kernel's real array in VA, its
// integer array in KA, and the kernel zone's first byte.
struct OriginesCalcul {
  std::int32_t reel = 0, reel_noyau = 0, entier_noyau = 0, octet_noyau = 0;
};
inline OriginesCalcul QOR_ORIGINES_CALCUL;

// The reader's work files: unit and record length (0: not open).
inline std::int32_t SAV_UNITE_TOLMBCL = UNITES_MOD::UNITE_TOLMBCL, SAV_LGREC_TOLMBCL = 0;
inline std::int32_t SAV_UNITE_TOLMLST = UNITES_MOD::UNITE_TOLMLST, SAV_LGREC_TOLMLST = 0;

enum Statut : int {
  SAV_OK = 0,
  SAV_BLOC_INSUFFISANT = 1,  // the saved work block does not fit the current one
  SAV_ECHEC_BD = 2,          // the database engine failed
  SAV_FICHIERS_CAR = 3,      // work files not reopened, or no room in CAR
};

// ---- the rows -------------------------------------------------------------------------------
// Their numbers, in the stored order (RJ_: a row of "+j").
enum Rangee : int {
  RJ_BASE = 1,                     // base number
  RJ_NIVEAU_CONNEXION = 2,         // connection level
  RJ_LG_LIGNE = 3,                 // reader line length
  RJ_NUM_MAX = 4,                  // BD_NUM_MAX
  RJ_VARIANTE_EXEC = 5,            // run variant
  RJ_GENRE_EXEC = 6,               // run kind
  RJ_DIMENSIONS = 7,               // structure sizes
  RJ_NOM_ERREUR = 8,               // error-file name
  RJ_UNITES = 9,                   // units of input, listing, scratch file, screen
  RJ_ETAT_FICH_ERREUR = 10,        // error-file state
  RJ_CANAUX = 11,                  // message channels
  RJ_MESSAGES = 12,                // message routine
  RJ_PROMPT = 13,                  // prompt
  RJ_LARGEURS = 14,                // conversion widths
  RJ_DECOLLEMENT = 15,             // uplift flag and origin
  RJ_JETON = 16,                   // token state
  RJ_OPTIONS_CALCUL = 17,          // calculation options
  RJ_POINTS_ETUDE = 18,            // number of study points
  RJ_ORIGINES = 19,                // computation origins
  RJ_NOM_LISTING = 20,             // listing-file name
  RJ_ACTIVATION = 21,              // a model setting
  RJ_LECTEUR = 22,                 // rows 22 to 32: the reader's tables
  RJ_PAGES = 33,                   // listing page layout
  RJ_SORTIE_DESSIN = 34,           // drawing output
  RJ_DRAPEAUX_PROJET = 35,         // project flags
  RJ_NOM_PROJET = 36,              // project name
  RJ_MODE_DESSIN = 37,             // the drawing mode is open
  RJ_ENVIRONNEMENT_DESSIN = 38,    // drawing environment
  RJ_COULEURS_DESSIN = 39,         // drawing drivers, colours and line types
  RJ_REGLAGES_DESSIN = 40,         // drawing settings
  RJ_CADRE_DESSIN = 41,            // frame and title sizes
  RJ_VUE_DESSIN = 42,              // current view and text sizes
  RJ_MENUS_DESSIN = 43,            // drawing menus
  RJ_CABLES = 44,                  // number of cables
  RJ_MODES = 45,                   // eigenmode run settings
  RJ_FLAMBEMENT = 46,              // critical-load run settings
  RJ_HISTOIRES = 47,               // time-history settings
  RJ_FEU = 48,                     // fire run settings
  RJ_FEU_ANALYSE = 49,             // fire analysis settings
  RJ_FEU_SECANTE = 50,             // the relative tolerance of the hot secant characteristics
  RJ_SURCHARGES = 51,              // moving-load tables of the traffic engine (sub-entity 4)
  RJ_RELAX_TEMPS_EQUIVALENT = 52,  // cables' relaxation in equivalent time (sub-entity 5)
  RJ_MENUS_DESSIN_TAILLES = 53,    // drawing background, menus' text sizes and fonts (sub-entity 6)
};
// Transfer of one row into (sens 0) or from (sens 1) the open sub-entity;
// false at the first failing transfer, ier the engine status
// (SAV_ECHEC_TRANSFERT).
using TransfertRangee = std::function<bool(int sens, int& ier)>;
inline constexpr int SAV_ECHEC_TRANSFERT = -1;
struct RangeeEtat {
  int numero;                 // 1..53, the stored order
  int nb_mots;                // fixed size in 4-byte words (int, logical, character 1; real 2);
                              // an added row: the size of its owner's fresh state
  const char* proprietaire;   // the owner of the data
  TransfertRangee transfert;
  std::function<void()> fraiche = {};  // an added row not saved: its owner's fresh state
};
// The last row of the first group (what a run reads back).
inline constexpr int DERNIERE_RANGEE_1ER_GROUPE = RJ_JETON;
// Rows of sub-entity 1; the added rows, in sub-entity 4.
inline constexpr int NB_RANGEES = RJ_FEU_SECANTE;
inline constexpr int PREMIERE_RANGEE_AJOUTEE = RJ_SURCHARGES;
inline constexpr int DERNIERE_RANGEE_AJOUTEE = RJ_MENUS_DESSIN_TAILLES;
// The sub-entity of "+j" holding an added row.
constexpr int SAV_SOUS_ENTITE_RANGEE(int numero) { return 4 + numero - PREMIERE_RANGEE_AJOUTEE; }
// The rows in their stored order.
const std::vector<RangeeEtat>& QOR_SAV_RANGEES();
// An owner above this folder installs the transfer of its row (its data, its
// order of values, the row's size) and, for an added row, what its owner
// takes when a saved state lacks the row. False when the row is not one of
// the rows waiting for such an owner.
bool QOR_SAV_INSTALLER_RANGEE(int numero, TransfertRangee transfert, std::function<void()> fraiche = {});
// The placeholder transfers back (tests).
void QOR_SAV_RANGEES_PAR_DEFAUT();

// Texts of an owner above this folder that its row locates in CAR: put
// there before a save (false: no room in CAR, the save fails with
// SAV_FICHIERS_CAR), taken back after a restore once CAR holds the saved
// characters. One pair per row; empty functions: none.
struct TextesCar {
  std::function<bool(CAR_MOD::TabCar&)> vers_car;
  std::function<void(const CAR_MOD::TabCar&)> depuis_car;
};
// Installs the pair of row `numero` (a row waiting for an owner above this
// folder, as for QOR_SAV_INSTALLER_RANGEE) and returns the pair it replaces.
TextesCar QOR_SAV_INSTALLER_TEXTES(int numero, TextesCar textes);
// Every installed vers_car in row order (ier 0 or SAV_FICHIERS_CAR), every
// depuis_car.
void QOR_SAV_TEXTES_VERS_CAR(CAR_MOD::TabCar& CAR, int& ier);
void QOR_SAV_TEXTES_DEPUIS_CAR(const CAR_MOD::TabCar& CAR);

// ---- transfers ----------------------------------------------------------------------------
// All module data into (sens 0) or from (sens 1) the open sub-entity. ier:
// the engine status (0, or -1 at the first failing transfer).
void QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(int sens, int& ier);
// The first group only.
void LOC_SAV_TRANSFERT_1ER_COMMON(int sens, int& ier);
// The added row `numero` into (sens 0) or from (sens 1) the open sub-entity
// (its own, SAV_SOUS_ENTITE_RANGEE); a saved state without it: the row's
// owner takes its fresh state (QOR_SAV_RANGEE_AJOUTEE_ABSENTE), every added
// row at once for QOR_SAV_RANGEES_AJOUTEES_ABSENTES.
void QOR_SAV_ECRILECT_RANGEE_AJOUTEE(int numero, int sens, int& ier);
void QOR_SAV_RANGEE_AJOUTEE_ABSENTE(int numero);
void QOR_SAV_RANGEES_AJOUTEES_ABSENTES();

// What is wrong, in the user's terms, with the module data just read back
// ("" when this program can have written them), once the work memory and the
// character table restored with them are known: `octets_bloc` the size of
// the block they come back in, `sommet` the top of the restored memory in
// bytes, `sommet_car` that of CAR. Checked: the base number and connection
// level, the reader's work files, the computation origins (the kernel zone
// above the restored memory, inside the block), the uplift table inside the
// restored memory, the names kept in CAR, the model's data (with the kernel
// zone's size), the reader's state.
std::string SAV_ETAT_INCOHERENCE(std::int64_t octets_bloc, std::int64_t sommet, std::int64_t sommet_car);

// Copies the open error file's and listing file's names into their zones of
// CAR (reserving the zones the first time). Status 0 or SAV_FICHIERS_CAR.
void SAV_NOMS_VERS_CAR(CAR_MOD::TabCar& CAR, int& ier);
// A name kept in CAR ("" when its length is 0).
std::string SAV_NOM(const NomDansCar& n, const CAR_MOD::TabCar& CAR);

// ---- run preparation ------------------------------------------------------------------------
// After the run start has reset the whole block (one work-memory stack at
// KA(1)) and emptied CAR: reads the first group back, reserves the uplift
// words, the current-word area in CAR, the error file's name, the run list
// (reals at the list origin, then as many integers: their first index is
// returned in origine_liste_entiers) and one real; the kernel origins become
// the top of the stack. Status 0, SAV_ECHEC_BD or SAV_FICHIERS_CAR.
void QOR_SAV_LECTURE_DATA_BD_POUR_EXEC(std::int32_t& origine_liste_entiers, VUES::VueV VA, VUES::VueK KA,
                                       CAR_MOD::TabCar& CAR, int& ier);

}  // namespace QOR_SAV_COMMONS_MOD
