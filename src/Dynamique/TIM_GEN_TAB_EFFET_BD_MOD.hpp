// TIM_GEN_TAB_EFFET_BD_MOD: the result tables of the time histories (under
// accelerograms, convoys or forced loads): the step records, the envelope
// and the run description of a history, in the database.
//
// - Step record: the node tables of a step (TAB_DVA: u, v, a; TAB_FDVA:
//   K u, C v, M a; NDL rows per node rank), the support reactions and the
//   bar tables at the bars' first and last study points. Stored one kind at
//   a time under "+TEF" + the kind (characters 5-8) + the history number
//   (characters 11-20), sub-entity = the step number (from 1).
// - Envelope "+TEF0" (sub-entity = the history): the head (step count, time
//   step, NBMAX_PE, pivots, title) and nine tables whose last index is the
//   extreme: 1 the largest value over the steps (created at -1e20), 2 the
//   smallest (+1e20). TIM_GEN_ENV_CUMULER folds a step into it in memory,
//   element by element (every step, the last one included); a run folds a
//   step it does not write straight from its own values (PlisBarres).
// - Run description "+TRF0" (sub-entity = the history): output flags, the
//   study-point count of every bar and their abscissae, listed bars, nodes.
//
// Bar tables of a step: (row, end, pass) with row (b - 1) w + c for
// component c of internal bar b (w = NDL for displacements, velocities,
// accelerations and efforts, 2 DIM - 2 for stresses and pressures, the
// generalised-stress count for those), end 1 the first study point, 2 the
// last, pass 1..3 (both passes of a step hold the same values). Reactions:
// (NDL (s - 1) + c, pass).
// Statuses: 0, 1 a step number below 1 or extents that disagree, 2 the
// database refused the transfer.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"

namespace TIM_GEN_TAB_EFFET_BD_MOD {

using Table3 = BD_VOISINS_RESULTATS_MOD::Table3;

// Kinds of the step records.
enum TypeEffet : int {
  EFF_REAC = 1,
  EFF_DEPLA_B = 2,
  EFF_FORCE_B = 3,
  EFF_CTR_B = 4,
  EFF_PRESS_B = 5,
  EFF_CTRG_B = 6,
  EFF_DVA = 7,
  EFF_FDVA = 8,
  EFF_ACCEL_B = 9,
  EFF_VITES_B = 10,
};

enum Statut : int { TIM_OK = 0, TIM_INCOHERENT = 1, TIM_ECHEC_BD = 2 };

struct TIM_GEN_T_EFFET_STR {
  std::int32_t NUM_PAS = 0;
  double TEMPS = 0.0;
  std::int32_t NBMAX_PE = 0;
  std::array<std::int32_t, 3> PIVOTS{};
  std::vector<char> TITRE;
  std::optional<Table3> TAB_DVA, TAB_FDVA;  // (NDL x node ranks, 3)
  std::optional<Table3> TAB_DEPLA_B, TAB_VITES_B, TAB_ACCEL_B, TAB_FORCE_B;
  std::optional<Table3> TAB_REAC;  // (NDL x supports, passes)
  std::optional<Table3> TAB_CTR_B, TAB_PRESS_B, TAB_CTRG_B;
};

// Empties the record (tables and title released; NUM_PAS kept).
void TIM_GEN_T_VIDER(TIM_GEN_T_EFFET_STR& r);
// The step, its time and the node tables (copies; TAB_FDVA keeps 3 columns).
void TIM_GEN_T_FIXER_EFFET_STR(TIM_GEN_T_EFFET_STR& r, std::int32_t num_pas, double temps, const Table3* dva,
                               const Table3* fdva);

// One pass of the bar tables and reactions: each table given (rows, ends)
// goes to slot `indice` (1..3) of the record's (rows, ends, 3) table, created
// at the first pass; reactions (rows) go to column `indice` of TAB_REAC.
// Status 1 when the record holds the table with other extents.
struct TablesBarres {
  const Table3 *force = nullptr, *depla = nullptr, *accel = nullptr, *vites = nullptr;
  std::span<const double> reac;
  const Table3 *ctrg = nullptr, *ctr = nullptr, *press = nullptr;
};
void TIM_GEN_T_FIXER_EFFET_INDICE(TIM_GEN_T_EFFET_STR& r, int indice, const TablesBarres& t, int& ier);

// The table of one kind written under the history and the step (status 1
// for a step below 1, nothing written; 2 refused); read back (absent:
// existe false).
void TIM_GEN_T_ECRIRE_EN_BD(const TIM_GEN_T_EFFET_STR& r, std::int32_t num_histo, int type_effet, int& ier,
                            std::int32_t num_pas);
void TIM_GEN_T_LIRE_EN_BD(TIM_GEN_T_EFFET_STR& r, std::int32_t num_histo, int type_effet, bool& existe, int& ier,
                          std::int32_t num_pas);
// Every kind the record holds, in the order 7, 8, 1, 2, 9, 10, 3, 4, 5, 6.
void TIM_GEN_T_ECRIRE_TOUT_EN_BD(const TIM_GEN_T_EFFET_STR& r, std::int32_t num_histo, int& ier, std::int32_t num_pas);

// What the records of one step take in the database (every kind a step
// writes, for a model of `neq` node equations, NDL `ndl`, dimension `dim`,
// `nb_barres` bars, `nb_appuis` supports and `nb_ctrg` generalised
// stresses): bytes, and blocks of `mots_bloc` 4-byte words.
struct TaillePas {
  std::int64_t octets = 0, blocs = 0;
};
TaillePas TIM_GEN_TAILLE_PAS(int ndl, int dim, std::int64_t neq, std::int64_t nb_barres, std::int64_t nb_appuis,
                             std::int64_t nb_ctrg, std::int64_t mots_bloc);

// ---- the envelope ---------------------------------------------------------------------------

struct TIM_GEN_ENV_STR {
  std::int32_t NB_PAS = 0;
  double PAS_TEMPS = 0.0;
  std::int32_t NBMAX_PE = 0;
  std::array<std::int32_t, 3> PIVOTS{};
  std::vector<char> TITRE;
  bool alloue = false;
  Table3 TAB_DVA_ENV;          // (NDL NN, 3, 2)
  Table3 TAB_DEPLA_B_DVA_ENV;  // (NDL NB, NP, 3 x 2): k = quantity + 3 (extreme - 1)
  Table3 TAB_ACCEL_B_ENV, TAB_VITES_B_ENV, TAB_FORCE_B_ENV;  // (NDL NB, NP, 2)
  Table3 TAB_REAC_ENV;                                        // (NDL NS, 2)
  Table3 TAB_CTR_B_ENV, TAB_PRESS_B_ENV;                      // ((2 DIM - 2) NB, NP, 2)
  Table3 TAB_CTRG_B_ENV;                                      // (NB max(NG, 1), NP, 2)
  // The counts the tables were made for (set by TIM_GEN_ENV_ALLOUER_ENV,
  // not stored): what the pivot mode decodes its codes with.
  int ndl = 0, dim = 0, nb_barres = 0, nb_ctrg = 0;
  bool grille = false;  // NDL 3: a grid (rx, z, ry), else a plane frame (x, y, rz)
};

void TIM_GEN_ENV_VIDER(TIM_GEN_ENV_STR& e);
// The nine tables at their initial values (-1e20 maxima, +1e20 minima).
void TIM_GEN_ENV_ALLOUER_ENV(TIM_GEN_ENV_STR& e, int ndl, int dim, int nb_noeuds, int nb_appuis, int nb_barres,
                             int nb_pe, int nb_ctrg);
// Folds the tables the step record holds (slot 1 of its bar tables and
// reactions) into the envelope; NaN values are passed over. The node table
// is folded element by element, always. The others by the mode of PIVOTS:
// - plain (all three 0): element by element max and min;
// - pivot (any not 0): the support pivot p, a space component (1..6: Fx,
//   Fy, Fz, Mx, My, Mz) which a plane frame or a grid must have, drives
//   each support's reactions: when that component of the step is strictly
//   above the stored maximum (below the minimum) the support's NDL
//   reactions of the step replace those of extreme 1 (2); the bar pivot code P does the same for
//   each bar end with its whole set of values (efforts, displacements,
//   velocities, accelerations, stresses, pressures, generalised stresses):
//   P = c efforts, 6 + c stresses, 10 + c displacements, 16 + c pressures,
//   20 + k the k-th generalised stress, with c a space component (1..6: x,
//   y, z, rx, ry, rz) for efforts and displacements, which a plane frame or
//   a grid must have; P = 0 leaves the bars as they are.
// Status 0, or TIM_PIVOT_INVALIDE for a bar code outside those families
// (nothing folded).
inline constexpr int TIM_PIVOT_INVALIDE = 3;
// noeuds_plies: the run has folded the step's node values itself
// (TIM_GEN_ENV_PLIER_NOEUDS), the node table is passed over.
int TIM_GEN_ENV_CUMULER(TIM_GEN_ENV_STR& e, const TIM_GEN_T_EFFET_STR& pas, bool noeuds_plies = false);
// Folds a step's node values straight from its state vectors (NEQ each;
// the displacements of the equations marked in `bloque` taken as 0), as
// TIM_GEN_ENV_CUMULER folds the node table made of them: one pass, no
// table. False (nothing folded) when the envelope's node table is not of
// NEQ rows.
bool TIM_GEN_ENV_PLIER_NOEUDS(TIM_GEN_ENV_STR& e, std::span<const double> u, std::span<const double> v,
                              std::span<const double> a, std::span<const char> bloque);
// A step not written, folded straight into a plain envelope (no pivot:
// TIM_GEN_ENV_SIMPLE) from the run's own values, with no step record made:
// the planes of each bar family (row r, study-point column c of the first
// `colonnes`, at (r - 1) + (c - 1) n1 of its planes), the same values,
// NaN passed over, as TIM_GEN_ENV_CUMULER folds from the step's tables.
// The velocities and accelerations go to the bar-displacement table's
// planes only: TIM_GEN_ENV_COMPLETER gives their own tables before the
// envelope is written.
struct PlansBarres {
  double* hi = nullptr;  // maxima
  double* lo = nullptr;  // minima
  std::size_t n1 = 0;
};
struct PlisBarres {
  PlansBarres force, depla, vites, accel, ctr, press, ctrg;
  std::int32_t colonnes = 0;
};
bool TIM_GEN_ENV_SIMPLE(const TIM_GEN_ENV_STR& e);
PlisBarres TIM_GEN_ENV_PLIS_BARRES(TIM_GEN_ENV_STR& e);
// A NaN leaves both extremes (std::max and std::min keep their first
// argument); no test, so that the folds of a row are vectorised.
inline void TIM_GEN_PLIER(const PlansBarres& p, std::size_t i, double x) {
  p.hi[i] = std::max(p.hi[i], x);
  p.lo[i] = std::min(p.lo[i], x);
}
// The step's support reactions (NDL per support) into a plain envelope.
void TIM_GEN_ENV_PLIER_APPUIS(TIM_GEN_ENV_STR& e, std::span<const double> reac);
// The bar velocity and acceleration tables set from the bar-displacement
// table's planes, which fold the same values in every mode.
void TIM_GEN_ENV_COMPLETER(TIM_GEN_ENV_STR& e);
void TIM_GEN_ENV_ECRIRE_EN_BD(const TIM_GEN_ENV_STR& e, std::int32_t num_histo, int& ier);
void TIM_GEN_ENV_LIRE_EN_BD(TIM_GEN_ENV_STR& e, std::int32_t num_histo, bool& existe, int& ier);
// Whether history n has an envelope, and its step count.
void TIM_GEN_RECHERCHE_EN_BD(std::int32_t num_histo, bool& existe, std::int32_t& nb_pas, int& ier);
// The numbers of the histories that have an envelope, ascending: nb their
// count, the first liste.size() of them in the list (the rest 0).
void TIM_GEN_RESU_RECHERCHE_LST_EN_BD(std::int32_t& nb, std::span<std::int32_t> liste, int& ier);
// The envelope as the results writers and the extraction take it.
void TIM_GEN_ENV_VERS_VOISINS(const TIM_GEN_ENV_STR& e, BD_VOISINS_RESULTATS_MOD::EnveloppeHistoire& v);

// ---- the run description --------------------------------------------------------------------

struct TIM_GEN_RESU_STR {
  std::array<bool, 8> OK_RESU{};  // displacements, velocities, accelerations, efforts, reactions, stresses,
                                  // pressures, generalised stresses
  std::vector<std::int32_t> TAB_NB_PE_BAR;
  Table3 TAB_XS_BAR;  // (bar, point)
  std::vector<std::int32_t> TAB_NUM_BAR_RESU, TAB_NUM_NOD_RESU;
};
void TIM_GEN_RESU_VIDER(TIM_GEN_RESU_STR& r);
void TIM_GEN_RESU_ECRIRE_EN_BD(const TIM_GEN_RESU_STR& r, std::int32_t num_histo, int& ier);
void TIM_GEN_RESU_LIRE_EN_BD(TIM_GEN_RESU_STR& r, std::int32_t num_histo, bool& existe, int& ier);

// Installs the entries through which the results writers and the
// extraction read the envelopes and the run descriptions.
void TIM_GEN_INSTALLER_VOISINS();

}  // namespace TIM_GEN_TAB_EFFET_BD_MOD
