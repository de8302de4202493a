// MOD_TABMODS_MODE_PROPRE_BD_MOD: the mode table, the natural modes found by
// the last eigenmode run, kept in the database under "+MOD0".
//
// A table is a TABMODS_STR value owned by its user (the start-up, the
// eigenmode driver and its mode writer, the results command, the mode
// listing, the dynamic analyses); the database copy is the only hand-over
// between them. Each record MODE_STR holds a mode's period, participation
// factors, generalised masses and participation ratios (all directions and
// per direction 1..6, the direction being the node's degree of freedom), and
// its shape at the nodes (node x component) and at the bars (bar x component
// x point, two points: the bar's first and last study point).
//
// Invariants:
//  1. NB_MODE == MODES.size(): the records in use, in the order the mode
//     writer appended them.
//  2. NB_MODE_MAX survives emptying: the parameter file's maximum travels
//     with every stored table.
//  3. Shape arrays are owned by their record; copies are deep.
// Numbers (modes, nodes, bars, points, components) are 1-based.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"

namespace MOD_TABMODS_MODE_PROPRE_BD_MOD {

// The shape arrays (see VP_RESULTATS_PROPRES_MOD); absent when not held.
using Tableau = VP_RESULTATS_PROPRES_MOD::Tableau;

// The value of every component of a bar whose end study points carry no
// displacement (the run computed no shape for it).
inline const double MOD_FORME_ABSENTE = std::numeric_limits<double>::quiet_NaN();
// Whether bar i (internal number) of a mode's bar shapes has no shape.
bool MOD_TABMODS_BARRE_SANS_FORME(const Tableau& b, int i);

struct MODE_STR {
  double PERIODE = 0.0;  // s
  double ALPHA = 0.0;
  std::array<double, 6> ALPHAK{};
  double PSI_M_PSI = 0.0;
  std::array<double, 6> PSI_M_PSIK{};
  double TAUX_PART = 0.0;
  double CUMUL_TAUX_PART = 0.0;
  std::array<double, 6> TAUX_PARTK{};
  std::array<double, 6> CUMUL_TAUX_PARTK{};
  std::array<double, 6> CUMUL_MASSEK{};
  std::optional<Tableau> TAB_DEPLA_N;  // (node, component)
  std::optional<Tableau> TAB_DEPLA_B;  // (bar, component, point); MOD_FORME_ABSENTE: no shape
};

// The head of a table: its counts, total mass and output switches (also
// read alone from the stored table).
struct EnteteTabmods {
  int NB_MODE = 0;
  int NB_MODE_MAX = 0;
  double MASSE_TOT = 0.0;
  bool OK_SORTIE_FREQUENCE = false;
  bool OK_SORTIE_DEPLACT = false;
};

struct TABMODS_STR : EnteteTabmods {
  std::vector<MODE_STR> MODES;  // the records (MODE_STR field)
  std::vector<std::int32_t> TAB_NUM_BAR_RESU;
  std::optional<Tableau> TAB_XS_BAR;  // (bar, point)
};

enum Statut : int { MOD_OK = VP_RESULTATS_PROPRES_MOD::VP_OK, MOD_ECHEC_BD = VP_RESULTATS_PROPRES_MOD::VP_ECHEC_BD };

// ---- database record "+MOD0" ------------------------------------------------
// Stores the table, replacing the stored one. Status 0 or 2.
void MOD_TABMODS_ECRIRE_EN_BD(const TABMODS_STR& table, int& ier);
// Empties the table (NB_MODE_MAX kept), then reads the stored one if any
// (existe false, the table empty, when the read fails: status 2).
// A connection or existence failure counts as nothing stored (status 0).
void MOD_TABMODS_LIRE_EN_BD(TABMODS_STR& table, bool& existe, int& ier);
// The stored head alone (all zero when nothing is stored or the read fails,
// with the statuses of MOD_TABMODS_LIRE_EN_BD).
void MOD_TABMODS_LIRE_ENTETE_EN_BD(EnteteTabmods& entete, bool& existe, int& ier);
// The head and mode i (1..NB_MODE) of the stored table, passing over the
// shapes of the modes before it: the mode's values and, with
// `forme_si_sortie` when the table's shape switch is set, its node shape
// (its bar shape is not read). A mode number outside the table reads the
// head alone, the mode left all zero; statuses as MOD_TABMODS_LIRE_EN_BD
// (all zero when the read fails).
void MOD_TABMODS_LIRE_MODE_EN_BD(int i, bool forme_si_sortie, EnteteTabmods& entete, MODE_STR& mode, bool& existe,
                                 int& ier);
// Sets the output switches of the stored table (an absent value keeps the
// stored one), rewriting its head alone: the stored words are those of the
// table read back whole and written again. The table is first walked with
// its values passed over, its counts and extents checked as the full reader
// checks them: a table refused is left as it is (existe false, status 2);
// nothing stored: existe false, status 0.
void MOD_TABMODS_FIXER_SORTIE_EN_BD(std::optional<bool> frequence, std::optional<bool> deplact, bool& existe,
                                    int& ier);
// Whether a table is stored and, if so, its mode count (left untouched
// otherwise).
void MOD_TABMODS_RECHERCHE_EN_BD(bool& existe, int& nb_mode, int& ier);

// ---- table ------------------------------------------------------------------
void MOD_TABMODS_VIDER(TABMODS_STR& table);
// Appends a deep copy of `mode` as record NB_MODE + 1; ok false when memory
// cannot be obtained (nothing appended).
void MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(TABMODS_STR& table, const MODE_STR& mode, bool& ok);
// The same, taking the record's shapes over instead of copying them.
void MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(TABMODS_STR& table, MODE_STR&& mode, bool& ok);
// Replaces record `indice` (1..NB_MODE) by a deep copy of `mode`; a shape
// array absent from `mode` keeps the record's.
void MOD_TABMODS_MODIFIER_MODE_STR_AU_TABMODS(TABMODS_STR& table, const MODE_STR& mode, int indice);

// ---- accessors --------------------------------------------------------------
inline int MOD_TABMODS_NB_MODE(const TABMODS_STR& t) { return t.NB_MODE; }
inline int MOD_TABMODS_NB_MODE_MAX(const TABMODS_STR& t) { return t.NB_MODE_MAX; }
inline void MOD_TABMODS_FIXER_NB_MODE_MAX(TABMODS_STR& t, int n) { t.NB_MODE_MAX = n; }
inline bool MOD_TABMODS_OK_SORTIE_FREQUENCE(const TABMODS_STR& t) { return t.OK_SORTIE_FREQUENCE; }
inline bool MOD_TABMODS_OK_SORTIE_DEPLACT(const TABMODS_STR& t) { return t.OK_SORTIE_DEPLACT; }
void MOD_TABMODS_FIXER_SORTIE(EnteteTabmods& t, std::optional<bool> frequence, std::optional<bool> deplact);
inline double MOD_TABMODS_MASSE_TOT(const TABMODS_STR& t) { return t.MASSE_TOT; }
inline void MOD_TABMODS_FIXER_MASSE_TOT(TABMODS_STR& t, double m) { t.MASSE_TOT = m; }
inline double MOD_TABMODS_PERIODE(const MODE_STR& r) { return r.PERIODE; }

// A deep copy of record `i`; a new record (all zero, no shapes) when i is
// outside 1..NB_MODE. Shape arrays of the copy are always present.
void MOD_TABMODS_LIRE_MODE_STR(const TABMODS_STR& t, int i, MODE_STR& mode);

// The optional values of a record, in the record's order; a six-value field
// moves its first n values, n the span's length (at most 6).
// A scalar output is given by a non-null pointer.
struct ParamMode {
  double *PERIODE = nullptr, *ALPHA = nullptr;
  std::span<double> ALPHAK;
  double* PSI_M_PSI = nullptr;
  std::span<double> PSI_M_PSIK;
  double *TAUX_PART = nullptr, *CUMUL_TAUX_PART = nullptr;
  std::span<double> TAUX_PARTK, CUMUL_TAUX_PARTK, CUMUL_MASSEK;
};
void MOD_TABMODS_LIRE_PARAM_MODE(const MODE_STR& r, const ParamMode& sortie);
struct FixerMode {
  std::optional<double> PERIODE, ALPHA;
  std::span<const double> ALPHAK;
  std::optional<double> PSI_M_PSI;
  std::span<const double> PSI_M_PSIK;
  std::optional<double> TAUX_PART, CUMUL_TAUX_PART;
  std::span<const double> TAUX_PARTK, CUMUL_TAUX_PARTK, CUMUL_MASSEK;
  const Tableau* TAB_DEPLA_N = nullptr;  // replaces the record's whole
  const Tableau* TAB_DEPLA_B = nullptr;
};
void MOD_TABMODS_FIXER_MODE_STR(MODE_STR& r, const FixerMode& e);

// Generalised modal mass: PSI_M_PSIK(d) ALPHAK(d)^2 for direction d (0 outside
// 1..6), PSI_M_PSI ALPHA^2 without one.
double MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(const MODE_STR& r, std::optional<int> direction = std::nullopt);
double MOD_TABMODS_MASSE_MODALE_GEN(const TABMODS_STR& t, int i);

void MOD_TABMODS_FIXER_TAB_XS_BAR(TABMODS_STR& t, const Tableau& xs);
// Extents of TAB_XS_BAR (0, 0 when absent); with `xs`, its values over xs's
// own extents.
void MOD_TABMODS_LIRE_TAB_XS_BAR(const TABMODS_STR& t, int& lignes, int& colonnes, Tableau* xs = nullptr);
void MOD_TABMODS_FIXER_TAB_NUM_BAR_RESU(TABMODS_STR& t, std::span<const std::int32_t> barres);

// Node shape (node, component) and bar shape (bar, component, point) of mode
// i, copied into the caller's array at the same positions; the array is left
// as it was when the mode has no values.
void MOD_TABMODS_LIRE_TAB_DEPLA_N_MODE(const TABMODS_STR& t, int i, Tableau& a);
void MOD_TABMODS_LIRE_TAB_DEPLA_B_MODE(const TABMODS_STR& t, int i, Tableau& a);
// The node shape as a full vector: entry (n - 1) NDL + c; zeros beyond.
void MOD_TABMODS_LIRE_TAB_VDEPLAN_MODE(const TABMODS_STR& t, int i, std::span<double> v);
void MOD_TABMODS_LIRE_VDEPLAN_MODE(const MODE_STR& r, std::span<double> v);

}  // namespace MOD_TABMODS_MODE_PROPRE_BD_MOD
