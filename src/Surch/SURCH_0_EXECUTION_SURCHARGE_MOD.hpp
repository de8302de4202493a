// SURCH_0_EXECUTION_SURCHARGE_MOD: the moving-load run over the supports and
// the study sections of the bars.
//
// Each support, then each study section of each active bar, is studied once:
// its principal influence lines are computed (one solve per effect on the
// factorised stiffness), then every case of the run is evaluated on them
// (SURCH_1_CALCUL_EFFORT_EXTREM). The minima and maxima are kept in memory,
// support by support and section by section with the cases innermost, until
// SURCH_0_ECRIT_RESU_SE_BD_MOD writes one results record per case. The run
// is linear in (supports + sections) x cases.
//
// A section (or support) where a case cannot be computed is named with the
// case (message 3021) and the run fails: nothing is stored for any case.
//
// Every object is first read from the kernel (supports, study points,
// fibres, pressures, generalised stresses), then studied in order: the main
// thread prints its console line, reports its lines (message 3012 stops the
// run there, the small-pivot warning 1994 once) and runs the traffic engine
// on them. The lines of the objects after the first that solves lines (it
// factorises K) are computed by a producer thread, at most a few objects
// ahead (QOR_LIGNES_AVANCE in the environment: how many; 0, every object's
// lines on the main thread when it is reached), while the main thread runs
// the engine: the two overlap, with the same results, messages and order.
// A run of many objects given several processors has the lines and the
// loads of its objects computed by the threads of the process's pool, each
// thread taking the next object within a window beyond the one reported,
// its lines on a kernel lines work area of its own (QRN_LIGNES_FIL), its
// loads on its own copy of the traffic engine's state, the main thread reporting them in the
// objects' order and computing itself, with its messages, any object a
// thread could not; as many threads as the processors the run may use.
// The run announces its lines to the kernel, which then solves K once per
// equation of the deck's nodes rather than once per line when the lines are
// more (QOR_LIGNES_RECIPROQUES=0 in the environment: one solve per line).
//
// Positions of a section (Resultats::U of them): NDL efforts, 2 DIM - 2 fibre
// stresses, NDL displacements, 2 DIM - 2 foundation pressures. A point that
// keeps efforts studies them and, when its bar's fibres are active, the
// fibre stresses; one that keeps displacements studies them and, on a bar
// on an elastic foundation, the pressures. A stress or a pressure is a
// linear form of the section's lines and gets its extremes on its own
// combined line; so is a generalised stress (the constant term of its
// definition left out: a moving load has no part in it), studied at points
// that keep efforts on the bars its definition covers. A rigid support studies its blocked directions, an elastic
// one its directions with stiffness (R = -K u on its node's lines).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Surch/SURCH_0_CALCUL_EXCENTREMENT_MOD.hpp"
#include "Surch/SURCH_LECTURE_SURCH_DORMEL_MOD.hpp"
#include "Surch/SURCH_LECTURE_SURCH_QOR_MOD.hpp"

namespace SURCH_0_EXECUTION_SURCHARGE_MOD {

// Statuses.
enum Statut : int {
  EXE_OK = 0,
  EXE_ECHEC = 1,  // its message given
};

// One study section: its bar (internal number), abscissa, coding words, and
// per case (flag, NVAL minima, NVAL maxima). Flag -1: no value for the case.
struct Section {
  std::int32_t barre = 0;
  double x = 0;
  std::int32_t nval = 0;
  std::vector<std::int32_t> codage;
  std::vector<std::int32_t> drapeaux;  // per case
  std::vector<double> valeurs;         // per case: nval minima then nval maxima
};

struct Resultats {
  int ndl = 3, dim = 2, U = 10, ncode = 1;
  int ncas = 0, nsup = 0, nbar = 0;
  std::vector<double> appuis;           // per support, per case: NDL minima then NDL maxima
  std::vector<std::int32_t> noeuds_appuis;  // internal node of each support
  std::vector<Section> sections;        // in bar order, then abscissa order
  std::vector<std::int32_t> nb_sections_barre;  // per bar (internal number)
  std::int32_t nb_points = 0;           // study sections in all
  std::vector<QOR_RESU_RESULTATS::CONTR_G_STR> contr_g;  // the generalised stresses studied: number, title
  // Asked by Donnees::positions: per case, the listing's lines of where the
  // loads of each object's extremes were placed (by the traffic engine, or
  // the trucks and loaded zones of the own path), after a line saying how
  // to read them.
  std::vector<std::vector<std::string>> positions;
  // Per case, 1 when it was refused at an object (message 3021 given): it
  // is not computed further nor stored; the other cases are.
  std::vector<char> refuses;
};

// What the run is given.
struct Donnees {
  double pas_li = 0.5;                  // step of the influence lines along the deck
  std::vector<int> barres_tablier;      // internal numbers of the deck bars, in deck order
  const SURCH_LECTURE_SURCH_QOR_MOD::Lecture* lecture = nullptr;
  SURCH_LECTURE_SURCH_QOR_MOD::Structure structure;
  double y_min = 0, y_max = 0;          // transverse bounds of the deck's zones (traffic engine)
  SURCH_LECTURE_SURCH_DORMEL_MOD::Choix chemins;  // the path of each case
  // The deck bars' eccentricity coefficients (space frame with loads placed
  // across the deck; empty otherwise).
  SURCH_0_CALCUL_EXCENTREMENT_MOD::Excentrements excentrements;
  // The stored generalised stresses (numbers increasing) and their
  // definitions: each studied at the sections of the bars it covers.
  std::vector<std::int32_t> nums_cont_gen;
  std::vector<QOR_CTRG_CONTR_GEN_MOD::CONT_GEN_STR> cont_gen;
  // Where the loads were placed, kept for the listing (Resultats::positions):
  // the run then computes every object on the main thread (the same engine
  // on the same data: the same extremes).
  bool positions = false;
};

// The stored generalised-stress definitions, in increasing number. False on
// a failed database read (message given).
bool SURCH_LIRE_CONT_GEN(std::vector<std::int32_t>& numeros, std::vector<QOR_CTRG_CONTR_GEN_MOD::CONT_GEN_STR>& defs);

// The run. WA, WB, KB: the kernel's zone, with the stiffness built and a load
// case started. ier: a Statut.
void SURCH_0_EXECUTION_SURCH(const Donnees& d, Resultats& r, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB, int& ier);

// Whether the next run lists where the loads were placed (EXECUTER SURCH
// POSITION); each EXECUTER sets it.
void SURCH_FIXER_POSITIONS(bool oui);
bool SURCH_POSITIONS_DEMANDEES();

// The listing of where the loads were placed (Resultats::positions), case
// after case, on the listing unit `unite`; nothing when none were kept.
void SURCH_LISTER_POSITIONS(int unite, const Resultats& r, const SURCH_LECTURE_SURCH_QOR_MOD::Lecture& l,
                            CAR_MOD::TabCar& CAR, VUES::VueK KA);

}  // namespace SURCH_0_EXECUTION_SURCHARGE_MOD
