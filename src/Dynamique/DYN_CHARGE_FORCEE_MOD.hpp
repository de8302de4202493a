// DYN_CHARGE_FORCEE_MOD: the forced (harmonic) loads and their store "+MP4".
//
// A forced load is a set of line loads on listed bars (entries of bars, each
// with six values per unit length in global or in each bar's axes) whose
// common intensity varies as F(t) = sum_k COEF(k) sin(PHI(k) + 2 pi f t);
// f is FREQ when positive, else the frequency of the natural mode MODE,
// whose shape also gives the nodal forces their signs. The run lasts
// NB_PAS_TEMPS = trunc(TEMPS / PAS_TEMPS) steps with the scheme METHODE.
// The command DYNAMIQUE fills and stores it; the forced-load time-history
// run reads it back.
//
// Storage: one sub-entity of "+MP4" per forced load, keyed by its number:
// ENTIER_RESERVE, MODE (integers), FREQ, the counts and values of PHI and
// COEF, PAS_TEMPS, TEMPS, METHODE, ALPHA_METHODE, NB_BAR_CHARGEE_ALLOUE, the
// three PIVOTS, the title's length and characters, the number of entries
// and per entry its bar count and numbers, its axes flag and its six
// values. Database statuses: 0, or 2 at the engine's first failure.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace DYN_CHARGE_FORCEE_MOD {

inline constexpr int DCF_OK = 0;
inline constexpr int DCF_ECHEC_BD = 2;
// The entry table grows by this many entries.
inline constexpr std::int32_t DCF_PAS_TABLE = 25;

struct BAR_CHARGEE_STR {
  std::vector<std::int32_t> LST_NUM_BAR;  // user bar numbers
  bool OK_REPERE_GLOBAL = true;           // false: each bar's own axes
  std::array<double, 6> FORCE_LIN{};      // per unit length, one per nodal direction
};

struct CHARGE_FORCEE_STR {
  std::int32_t ENTIER_RESERVE = 0;
  std::int32_t MODE = 0;  // natural mode giving the signs and frequency; 0 none
  double FREQ = 0.0;      // Hz; replaces the mode's when positive
  std::vector<double> PHI{0.0};
  std::vector<double> COEF{1.0};
  double PAS_TEMPS = 0.0;
  double TEMPS = 0.0;
  std::int32_t METHODE = 1;
  double ALPHA_METHODE = 0.0;
  std::int32_t NB_BAR_CHARGEE_ALLOUE = 0;
  std::array<std::int32_t, 3> PIVOTS{0, 0, 0};
  std::string TITRE;
  std::int32_t NB_LST_BAR_CHARGEE = 0;       // entries in use
  std::vector<BAR_CHARGEE_STR> TAB_BAR_CHARGEE;  // capacity: its size
};

struct ParamForcee {
  std::optional<std::int32_t> MODE{};
  std::optional<double> FREQ{};
  std::optional<double> PAS_TEMPS{};
  std::optional<double> TEMPS{};
};

void DYN_CHARGE_FORCEE_VIDER(CHARGE_FORCEE_STR& r);
void DYN_CHARGE_FORCEE_FIXER_PARAM(CHARGE_FORCEE_STR& r, const ParamForcee& p);
void DYN_CHARGE_FORCEE_FIXER_METHODE(CHARGE_FORCEE_STR& r, std::optional<std::int32_t> methode,
                                     std::optional<double> alpha);
void DYN_CHARGE_FORCEE_LIRE_METHODE(const CHARGE_FORCEE_STR& r, std::int32_t& methode, double& alpha);
void DYN_CHARGE_FORCEE_FIXER_PHI(CHARGE_FORCEE_STR& r, std::span<const double> v);
void DYN_CHARGE_FORCEE_FIXER_COEF(CHARGE_FORCEE_STR& r, std::span<const double> v);
const std::vector<double>& DYN_CHARGE_FORCEE_LIRE_PHI(const CHARGE_FORCEE_STR& r);
const std::vector<double>& DYN_CHARGE_FORCEE_LIRE_COEF(const CHARGE_FORCEE_STR& r);
std::int32_t DYN_CHARGE_FORCEE_NB_PHI(const CHARGE_FORCEE_STR& r);
std::int32_t DYN_CHARGE_FORCEE_NB_COEF(const CHARGE_FORCEE_STR& r);
std::int32_t DYN_CHARGE_FORCEE_MODE(const CHARGE_FORCEE_STR& r);
double DYN_CHARGE_FORCEE_FREQ(const CHARGE_FORCEE_STR& r);
double DYN_CHARGE_FORCEE_PAS_TEMPS(const CHARGE_FORCEE_STR& r);
// trunc(TEMPS / PAS_TEMPS) when PAS_TEMPS > 0, else 0 (NaN included).
std::int32_t DYN_CHARGE_FORCEE_NB_PAS_TEMPS(const CHARGE_FORCEE_STR& r);
void DYN_CHARGE_FORCEE_FIXER_PIVOTS(CHARGE_FORCEE_STR& r, std::int32_t p1, std::int32_t p2, std::int32_t p3);
void DYN_CHARGE_FORCEE_LIRE_PIVOTS(const CHARGE_FORCEE_STR& r, std::int32_t& p1, std::int32_t& p2,
                                   std::int32_t& p3);
void DYN_CHARGE_FORCEE_FIXER_TITRE(CHARGE_FORCEE_STR& r, const std::string& titre);
const std::string& DYN_CHARGE_FORCEE_LIRE_TITRE(const CHARGE_FORCEE_STR& r);

// ---- the loaded-bar entries ----------------------------------------------------
// A non-empty list replaces the entry's; a flag or values given replace its.
void DYN_FIXER_TAB_BAR_CHARGEE(BAR_CHARGEE_STR& e, std::span<const std::int32_t> barres = {},
                               std::optional<bool> global = {}, const std::array<double, 6>* valeurs = nullptr);
// Appends a copy of e, the table growing by 25 entries when full.
void DYN_CHARGE_FORCEE_AJOUTER_BAR_CHARGEE(CHARGE_FORCEE_STR& r, const BAR_CHARGEE_STR& e, bool& ok);
std::int32_t DYN_CHARGE_FORCEE_NB_LST_BAR_CHARGEE(const CHARGE_FORCEE_STR& r);
// Entry i (1-based, up to the table's capacity): its bar numbers; nullptr
// for any other i.
const std::vector<std::int32_t>* DYN_CHARGE_FORCEE_LIRE_LST_NUM_BAR(const CHARGE_FORCEE_STR& r, std::int32_t i);
// Entry i's axes flag and values; flag true and zeros for any other i.
void DYN_CHARGE_FORCEE_LIRE_PARAM_BAR(const CHARGE_FORCEE_STR& r, std::int32_t i, bool& global,
                                      std::array<double, 6>& valeurs);

// ---- the store --------------------------------------------------------------------
void DYN_CHARGE_FORCEE_ECRIRE_EN_BD(const CHARGE_FORCEE_STR& r, std::int32_t numero, int& ier);
// Clears r to its defaults, then reads forced load `numero` (existe false,
// ier 0 when not stored).
void DYN_CHARGE_FORCEE_LIRE_EN_BD(CHARGE_FORCEE_STR& r, std::int32_t numero, bool& existe, int& ier);
// Whether forced load `numero` is stored (its history's results take the
// same number as an accelerogram's or a dynamic convoy's). Status as above.
bool DYN_CHARGE_FORCEE_EXISTE(std::int32_t numero, int& ier);
void DYN_CHARG_FORCE_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros,
                                     int& ier);

}  // namespace DYN_CHARGE_FORCEE_MOD
