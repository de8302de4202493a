// QOR_RESU_DEF_ECRITURE_RESULTATS_MOD: the results listings.
//
// Implements the results-listing command and everything it prints from the
// stored results records: the command reads the requests (a result family
// with its case numbers, then the objects to show) into a chained request
// list in the reader zone; the dispatch pairs each run of family requests
// with the object requests after it; the frame of one case reads its results
// record, writes the case heading as local title lines (repeated with
// "   (suite)" after every page break) and calls one table per object
// request: nodes, supports (optionally in the support's own axes), bars at
// their study sections by families of values and generalised stresses, with
// the concomitance line of envelopes above each heading.
//
// Request list (TAB_RESU_IN, seen by the listings as IFE): 4-byte integers
// taken on the reader zone's work-memory stack; position 1 is the first word
// of the list and every position stored in it is relative to that word.
//   word 1  request code (CodeDemande)       word 3    N, the count of numbers
//   word 2  position of the next record      word 4..  the N numbers
//           (0 until one is written)                   (N = 0: every number)
// A bar record (code 8) has three more words: N+4 the option mask (1 efforts,
// 2 stresses, 4 displacements, 8 pressures; 0 when a fire option replaced the
// tables), N+5 NGEN (-1 every generalised stress, 0 none), N+6 the position of
// the NGEN numbers of the generalised stresses, in a block after the record.
// The list ends with the record {22, 0}.
//
// Module data: the options that one listing command sets for the tables
// (local support axes, fire bar options). Natural and critical modes are
// listed by their owners, cable tensions by the cables' entry; the families
// whose owners are not in this version (spectral responses, time histories,
// the bars of fire cases, the section temperatures) are read by the grammar
// and answer message 2190 when they would be listed. The fire parts are the
// fire data's (BD_VOISINS_RESULTATS_MOD): the bars of a fire case with its
// fire options, the section temperatures of "FEU <fires> SECTION <sections>
// [FINLISTE <durations>]".
//
// Called by the principal decoder (command code 102, through the folder's
// command table); the tables and the dispatch are called by the tests too.
#pragma once

#include <array>
#include <cstdint>
#include <vector>
#include <string>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_RESU_DEF_ECRITURE_RESULTATS_MOD {

using VUES::VueK;
using VUES::VueV;

// ---- request codes ----------------------------------------------------------------------------
// A request for the cases of one result kind is coded by the kind.
enum CodeDemande : int {
  DEM_CHARGEMENT = QOR_RESU_RESULTATS::RES_CHARGEMENT,    // load cases
  DEM_COMBINAISON = QOR_RESU_RESULTATS::RES_COMBINAISON,  // combinations
  DEM_ETAT = QOR_RESU_RESULTATS::RES_ETAT,                // states
  DEM_PHASAGE = QOR_RESU_RESULTATS::RES_PHASAGE,          // phasings
  DEM_ENVELOPPE = QOR_RESU_RESULTATS::RES_ENVELOPPE,      // envelopes (minima and maxima)
  DEM_SURCHARGE = QOR_RESU_RESULTATS::RES_SURCHARGE,      // moving-load cases (minima and maxima)
  DEM_NOEUDS = 7,            // objects: nodes
  DEM_BARRES = 8,            //          bars (three more words)
  DEM_APPUIS = 9,            //          supports
  DEM_CABLES = 10,           //          cables
  DEM_MODES = 11,            // natural modes, listed on their own
  DEM_SPECTRES = QOR_RESU_RESULTATS::RES_SPECTRE,  // spectral responses (a second record: the modes)
  DEM_MODES_CRITIQUES = 13,  // critical modes
  DEM_HISTOIRES = QOR_RESU_RESULTATS::RES_HISTOIRE,  // time histories (their objects follow)
  DEM_INCENDIE = QOR_RESU_RESULTATS::RES_FEU,  // fire cases
  DEM_SECTIONS_FEU = 16,     // fire sections
  DEM_FEU_TEMPERATURES = 17, // fire cases of the section temperatures
  DEM_ARRET = 18,            // ends the walk of the dispatch
  DEM_RESSORTS = QOR_RESU_RESULTATS::RES_RESSORTS,  // nonlinear-spring cases
  DEM_ETAT_FEU = QOR_RESU_RESULTATS::RES_ETAT_FEU,  // states under fire (no request produces it)
  DEM_FIN = 22,              // end of the list
};

// Last-table codes: a table of the same code as the previous one of the case
// continues under it without writing its heading again.
enum DerniereTable : int {
  TABLE_AUCUNE = 0,
  TABLE_NOEUDS = 7,
  TABLE_APPUIS_LOCAUX = 8,  // reactions in the supports' axes
  TABLE_APPUIS = 9,
  TABLE_CABLES = 10,
  TABLE_FAMILLE_BARRES = 10,  // + the family 1..6
  TABLE_CONTRG = 17,
  TABLE_FEU = 15,  // the bars of a fire case: no other table continues under them
};

// The request list as the listings read it: IFE(p), p = 1.. from the list's
// first word IDEB of the integer view KA.
struct ListeDemandes {
  VueK KA;
  std::int32_t ideb = 1;
  std::int32_t operator()(std::int32_t p) const { return KA.lire(ideb + p - 1); }
};

// ---- options set by the command, read by the tables -----------------------------------------------
// Support reactions in the support's axes: set when the last support request
// of the command carried the local-axes item.
extern bool OPT_REACTIONS_LOCALES;
// The output words of the last spectral request (efforts, displacements,
// accelerations, velocities, reactions, modes, stresses, pressures,
// generalised stresses), stored with the spectral selection before listing.
extern std::array<bool, 9> OPT_SORTIES_SPECTRE;
// The bars named after the cases of the last combined spectral request.
extern std::vector<std::int32_t> OPT_BARRES_SPECTRE;
// The fire bar options of a bar request: hot characteristics; temperatures
// and stresses with their integer and their two switches (maximum, minimum).
struct OptionsFeuBarres {
  bool cara_chaud = false;
  bool temperatures = false;
  std::int32_t entier = 0;
  bool maximum = false;
  bool minimum = false;
};
extern OptionsFeuBarres OPT_FEU_BARRES;

// ---- the command --------------------------------------------------------------------------------
// The results-listing command, its keyword pending. CAR the character table;
// VA, KA the decoding block (reader zone with its work-memory stack: the
// request list is taken there and released at the end); WB, KB the kernel
// zone (the structure, for the support axes). Every failure of a request is
// reported by a numbered message and the command goes on or ends; ier is 0,
// or the reader's status when the input itself failed (the command ends).
void QOR_RESU_DEF_ECRITURE_RESULTATS(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);

// ---- dispatch and frame -------------------------------------------------------------------------
// Walks the request list and lists every case of each run of family
// requests with the object requests that follow the run. The special-family
// flags it serves are cleared.
// The natural modes of the request at pos (code 11, count, numbers; no
// number: every stored mode), each under its heading, when the stored
// table's switches ask for something. Status of the table reader or of the
// mode listing.
// The time histories of the request at pos (their numbers; none: every
// stored one) with the object item at pos_objets (0: none); reactions in
// each support's axes when the history request asked for them.
void QOR_RESU_ECRITURE_RESULTATS_HISTORIQUE(int unite, const ListeDemandes& ife, std::int32_t pos, std::int32_t pos_objets,
                                            VueK KA, VueV WB, VueK KB, CAR_MOD::TabCar& CAR, int& ier);
void QOR_RESU_ECRITURE_RESULTATS_MODE(int unite, const ListeDemandes& ife, std::int32_t pos, VueK KA,
                                      CAR_MOD::TabCar& CAR, int& ier);
// The spectral cases of the request at pos (code 12, count, numbers; none:
// every computed case) combined: the request's bars (none: every bar) and
// output words are stored as the spectral selection;
// each case under its heading "--- RESULTATS REPONSE SPECTRALE :"; a named
// case without stored effects: message 1049 (parameter 12), skipped. Status:
// the selection's or the computed cases' reader, or the last failing
// listing's.
void QOR_RESU_ECRITURE_RESULTATS_SPECTRE(int unite, const ListeDemandes& ife, std::int32_t pos, VueK KA, VueV WB,
                                         VueK KB, CAR_MOD::TabCar& CAR, int& ier);
// The spectral cases of the request at pos (code 12, count, numbers; none:
// every computed case) mode by mode: the next record holds the modes (none:
// every stored mode), the one after it the bars (none: every bar). Each mode
// under its heading "--- RESULTATS REPONSE SPECTRE :"; a case without
// per-mode effects or a mode out of range: message 1049 (parameter 12),
// skipped.
void QOR_RESU_ECRITURE_RESULTATS_SPECTRE_MODE(int unite, const ListeDemandes& ife, std::int32_t pos, VueK KA, VueV WB,
                                              VueK KB, CAR_MOD::TabCar& CAR, int& ier);
void QOR_RESU_ECRITURE_RESULTATS_FORMATES(bool& modes, bool& spectres_combines, bool& spectres_par_mode,
                                          bool& modes_critiques, const ListeDemandes& ife, VueK KA, VueV WB,
                                          VueK KB, CAR_MOD::TabCar& CAR);
// The critical modes of the request record at pos (N < 1: every stored
// mode), each under its heading "--- RESULTATS DU MODE CRITIQUE :", when the
// buckling mode table's output flags ask for something. A number that is
// not stored: message 1049 (parameter 13), skipped. Status 0, the table's
// read code, or the mode listing's.
void QOR_RESU_ECRITURE_RESULTATS_MODE_CRITIQUE(int unite, const ListeDemandes& ife, std::int32_t pos, VueK KA,
                                               CAR_MOD::TabCar& CAR, int& ier);
// The cases of one run of family records from pos_famille (in: the run's
// first record; out: the first record after it without results connection),
// each listed by the frame with the objects from pos_objets. Status 0, or 15
// after a failed database lookup (message 1048; the run went on).
void QOR_RESU_ECRITURE_RESULTATS_CHARGE_ENVELOPPE(int unite, const ListeDemandes& ife, std::int32_t& pos_famille,
                                                  std::int32_t pos_objets, VueK KA, VueV WB, VueK KB,
                                                  CAR_MOD::TabCar& CAR, int& ier);
// One case: code the request code (= result kind), numero the case. Status
// 0, or the results reader's status after message 1048 (nothing listed).
void QORL0R_ECRIRE_CHARGEMENT(int unite, int code, std::int32_t numero, const ListeDemandes& ife,
                              std::int32_t pos_objets, VueK KA, VueV WB, VueK KB, CAR_MOD::TabCar& CAR, int& ier);

// ---- tables -------------------------------------------------------------------------------------
// Structure index (1 plane frame 210, 2 grid 220, 3 space frame 310),
// components per node (3, 3, 6) and values per component block (the
// component count, twice it for kinds 5 and 6). Outputs not set for another
// problem type or kind.
void LOC_UTL_OPTIONS(int type_pb, int genre, int& indice, int& ncomp, int& nvaleurs);

// The name of component k (1-based) of a family of results for problem
// type type_pb, as the tables head its column, without the blanks around it
// ("Mz", "Fy", "Ctr Vy", ...); empty outside the family's components.
enum FamilleComposantes : int { COMP_DEPLACEMENTS, COMP_REACTIONS, COMP_EFFORTS, COMP_CONTRAINTES, COMP_PRESSIONS };
std::string RESU_NOM_COMPOSANTE(FamilleComposantes famille, int k, int type_pb);

// Each table: code the result kind; r the case's record; unite the listing
// unit; rr the frame's first free local title line (the case heading holds
// the lines before it); dernier the last-table code (in and out); pos the
// position of the object's request record in ife.
void QORL0R_LST_NOEUDS(int code, QOR_RESU_RESULTATS::RESU_STR& r, int unite, int rr, int& dernier,
                       const ListeDemandes& ife, std::int32_t pos, VueK KA, CAR_MOD::TabCar& CAR);
// WB, KB: the kernel's structure, for the support axes. The request's own
// word after its numbers says its axes (1 the supports', else global); a
// table in the supports' axes says so in its heading, and so does one in
// global axes when dire_axes (the command also asks for the supports' axes).
// dans_leurs_axes: the reactions already in the supports' axes (support,
// component), listed as they are instead of the record's turned (a spectral
// case's combined magnitudes, which turn no more than they add).
void QORL0R_LST_APPUIS(int code, QOR_RESU_RESULTATS::RESU_STR& r, int unite, int rr, int& dernier,
                       const ListeDemandes& ife, std::int32_t pos, VueK KA, VueV WB, VueK KB, CAR_MOD::TabCar& CAR,
                       bool dire_axes = false, const BD_VOISINS_RESULTATS_MOD::Table3* dans_leurs_axes = nullptr);
// `mention`: a heading line above the columns of each table (a fire case
// says about which line its moments are taken).
void QORL0R_LST_BARRES(int code, QOR_RESU_RESULTATS::RESU_STR& r, int unite, int rr, int& dernier,
                       const ListeDemandes& ife, std::int32_t pos, VueK KA, CAR_MOD::TabCar& CAR,
                       const std::string& mention = {});
// The bars of a fire case (request at pos) by the command's fire options:
// their hot characteristics, then their temperatures and stresses, listed by
// the fire listings under the case heading; the local title lines 1 to
// rr - 1 given back as they were, the later ones removed; dernier becomes
// TABLE_FEU, so a table that follows writes its heading.
void QORL0R_LST_BARRES_FEU(QOR_RESU_RESULTATS::RESU_STR& r, int unite, int rr, int& dernier,
                           const ListeDemandes& ife, std::int32_t pos, std::int32_t numero, VueK KA,
                           CAR_MOD::TabCar& CAR);
// Cable tensions of the case: none for combinations, envelopes and
// moving-load cases; otherwise listed by the cables (BD_VOISINS_RESULTATS_MOD).
void QORL0R_LST_CABLES(int code, QOR_RESU_RESULTATS::RESU_STR& r, int unite, int rr, int& dernier,
                       const ListeDemandes& ife, std::int32_t pos, std::int32_t numero, VueK KA,
                       CAR_MOD::TabCar& CAR);

// ---- concomitance -------------------------------------------------------------------------------
// The concomitance line of the bar tables for the bar concomitance code
// (prologue word 9 / 100) and the structure index; libelle receives the
// governing component's label, blank-trimmed on the left and padded to 10
// characters (10 blanks for the incoherence line and for a generalised
// stress). An empty line for a code below 1.
std::string LOC_CONCOMITANTS(int code_barre, int indice, std::string& libelle);

}  // namespace QOR_RESU_DEF_ECRITURE_RESULTATS_MOD
