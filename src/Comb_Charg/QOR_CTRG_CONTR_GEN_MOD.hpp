// QOR_CTRG_CONTR_GEN_MOD: generalised-stress definitions, their record and
// their storage under "+Cont_Gen".
//
// A generalised stress is a linear form of a bar's effort components that
// the user defines per bar: at a section at abscissa x of a bar of length L
// (s = x / L, 0 when L <= 0) its value is
//     sum over m = 1..n of C(m) x effort(m), plus C(n + 1)
// with n = 3 (plane frame 210: Fx Fy Mz; grid 220: Mx Fz My) or 6 (space
// frame 310: Fx Fy Fz Mx My Mz), the last coefficient being the constant
// term Ct. A bar's type says how many sets of n + 1 coefficients it holds:
//   0  none (no value on the bar)     2  one set, constant
//   3  origin, extremity: C = A + (E - A) s
//   4  origin, middle, extremity: C = A + b s + a s^2 with
//      a = 2 (E - 2 M + A), b = E - A - a (C = A, M, E at s = 0, 0.5, 1)
// Coefficient m of set l (l = 0 first) is at position l (n + 1) + m.
//
// Record CONT_GEN_STR (one value per definition; the module owns none):
//   TITRE            title characters (absent or empty: no title)
//   TYPE_PB          problem type when written (0 in an empty record)
//   NB_BAR           bars covered: entries 1..NB_BAR of the lists
//   LST_TYP_CONTRG   type per internal bar (capacity may exceed NB_BAR)
//   LST_BAR          coefficients per internal bar (capacity likewise)
// Lists built bar by bar and coefficient by coefficient grow by 20 entries
// and keep their contents; readers allocate exactly the stored counts.
//
// Stored record "+Cont_Gen" (base BD_NUM_BASE, slot BD_NIVEAU_CONNEXION + 1,
// sub-entity = definition number 1..262,144), transfers in order: title
// length t; t characters; TYPE_PB; NB_BAR; NB_BAR types; per bar its count c
// then c coefficients.
//
// Statuses: 0 success; 1 an allocation failed or a search found nothing;
// 2 a database failure (the engine keeps its code for its error printer).
// Flags of the growth family: true on success, false on an allocation
// failure. The module prints no message.
//
// Used by the definition command, the table of requested generalised
// stresses, the definition listing, and (through the results writers'
// entries) the computations of the other subsystems.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace QOR_CTRG_CONTR_GEN_MOD {

enum Statut : int { CTRG_OK = 0, CTRG_ECHEC = 1, CTRG_ECHEC_BD = 2 };

// Largest definition number (the largest key of the base).
inline constexpr std::int32_t CTRG_NUM_MAX = 262144;
// Growth step of the lists.
inline constexpr std::int32_t CTRG_PAS = 20;

struct CTRG_BAR_STR {
  std::int32_t NB_COEFFS = 0;
  std::optional<std::vector<double>> LST_COEFFS_BAR;  // capacity may exceed NB_COEFFS
};

struct CONT_GEN_STR {
  std::optional<std::vector<char>> TITRE;
  std::int32_t TYPE_PB = 0;
  std::int32_t NB_BAR = 0;
  std::optional<std::vector<std::int32_t>> LST_TYP_CONTRG;
  std::optional<std::vector<CTRG_BAR_STR>> LST_BAR;
};

// ---- storage ---------------------------------------------------------------------------------
// Writes the record as definition `numero`, replacing a stored one. Status 0
// or 2 (on a failure nothing of the new record is left stored).
void QOR_CTRG_ECRIRE_EN_BD(const CONT_GEN_STR& r, std::int32_t numero, int& ier);
// Empties the record, then reads definition `numero` when it is stored
// (existe true). Status 0 or 2 (the record then partly filled).
void QOR_CTRG_LIRE_EN_BD(CONT_GEN_STR& r, std::int32_t numero, bool& existe, int& ier);
// Count of stored definitions; `liste` receives the first size(liste) numbers
// in increasing order. Status 0 or 2.
void QOR_CTRG_RECHERCHE_EN_BD(std::int32_t& nb, std::span<std::int32_t> liste, int& ier);
// Stored number from `numero`: direction 1 itself, 2 the first at or above,
// 3 the first above. Status 0 found, 1 none, 2 database failure.
void QOR_CTRG_RECHERCH_NUM_BD(std::int32_t& trouve, int direction, std::int32_t numero, int& ier);
// Frees every list; NB_BAR and TYPE_PB 0.
void QOR_CTRG_VIDER(CONT_GEN_STR& r);

// ---- sizing -------------------------------------------------------------------------------------
// Both lists re-created with max(n, 0) zero types and empty bars; NB_BAR = n.
// Status 0 or 1.
void QOR_CTRG_ALLOUER_NB_BAR(CONT_GEN_STR& r, std::int32_t n, int& ier);
// Room for bar NB_BAR + 1 in both lists (NB_BAR unchanged).
void QOR_CTRG_ALLOUER_BARRE_SUP_AU_CONT_GEN_STR(CONT_GEN_STR& r, bool& ok);
// Bar `barre`'s list freed, then c zero coefficients appended one at a time
// (c < 1: only the freeing, the flag left as it was).
void QOR_CTRG_CREER_NCOEFFS(CONT_GEN_STR& r, std::int32_t barre, std::int32_t c, bool& ok);

// ---- accessors (bar: an internal bar number within the lists) --------------------------------------
std::int32_t QOR_CTRG_LIRE_NB_COEFFS(const CONT_GEN_STR& r, std::int32_t barre);
// Coefficients of a type for n components: 2 -> n+1, 3 -> 2n+2, 4 -> 3n+3, else 0.
constexpr std::int32_t QOR_CTRG_NB_COEFFS(std::int32_t type, std::int32_t n) {
  return type >= 2 && type <= 4 ? (type - 1) * (n + 1) : 0;
}
constexpr std::int32_t QOR_CTRG_MAX_COEFFS(std::int32_t n) { return 3 * n + 3; }
// Effort components of a problem type: 3 for 210 and 220, 6 for 310.
constexpr std::int32_t QOR_CTRG_NB_EFFORTS(std::int32_t type_pb) { return 3 * (type_pb / 100) - 3; }
void QOR_CTRG_FIXER_TITRE(CONT_GEN_STR& r, std::span<const char> titre);
// Length of the title (0 when absent); `titre` receives its first
// size(titre) characters (blanks when there is no title).
void QOR_CTRG_LIRE_TITRE(const CONT_GEN_STR& r, std::int32_t& lg, std::span<char> titre = {});
void QOR_CTRG_FIXER_PARAM(CONT_GEN_STR& r, std::optional<std::int32_t> type_pb, std::optional<std::int32_t> nb_bar);
void QOR_CTRG_LIRE_PARAM(const CONT_GEN_STR& r, std::int32_t* type_pb, std::int32_t* nb_bar);
// Capacity of the type list (0 when absent); `liste` receives its first
// entries (zeros when absent).
void QOR_CTRG_LIRE_LST_TYP_CONTRG(const CONT_GEN_STR& r, std::int32_t& lg, std::span<std::int32_t> liste = {});
void QOR_CTRG_FIXER_TYP_CONTRG(CONT_GEN_STR& r, std::int32_t barre, std::int32_t type);
// The bar's type; 0 when the type list is absent or shorter.
std::int32_t QOR_CTRG_TYP_CONTRG(const CONT_GEN_STR& r, std::int32_t barre);
// Coefficients 1..size(tab) of the bar (0 beyond what it holds).
void QOR_CTRG_LIRE_TABCOEF(const CONT_GEN_STR& r, std::int32_t barre, std::span<double> tab);
void QOR_CTRG_FIXER_COEF(CONT_GEN_STR& r, std::int32_t barre, std::int32_t j, double valeur);

// ---- what every reader computes ---------------------------------------------------------------------
// The n + 1 coefficients C of a bar of type `type` at s = x / L, from its
// stored coefficients `tab` (at least QOR_CTRG_NB_COEFFS(type, n)); zeros
// for a type that holds none or coefficients short of its count (the
// formula above, which the results layer keeps for every reader).
void QOR_CTRG_COEFFS_ABSCISSE(std::int32_t type, std::int32_t n, std::span<const double> tab, double s,
                              std::span<double> C);
// The generalised stress of a section: sum of C(m) x efforts(m) + C(n + 1).
double QOR_CTRG_VALEUR(std::span<const double> C, std::span<const double> efforts);

}  // namespace QOR_CTRG_CONTR_GEN_MOD
