// MAT_MATERIAU_MOD: the material record, its storage under "+MATERIAU" and
// the material table type.
//
// A material is a numbered record: a title, 44 scalars (elastic constants,
// the codes of its Young's modulus, shrinkage and creep laws, heat-treatment
// data, law multipliers, ACI B3 data, fire data, a damping number), six
// per-fibre tables of environment values and the heat-treatment history.
// This header is the one place where the codes are fixed (listed below,
// named by CodeLoi, CodeUnite and CodeConductivite).
//
// Module data: none kept between calls (the connection is opened and closed
// within each database routine). A record owns its title and its seven
// tables; every copy is deep. An empty record has no title, no tables and
// every scalar at its default (MAT_MATERIAU_VIDER).
//
// Used by the material commands, the material listing, the table loading and
// lookup (MAT_LECT_MAT_MOD), Young's modulus by age, and later by the phasing,
// creep, cables and fire.
//
// Codes of the record:
//   LOI_YOUNG   0 modulus given in MODULE_YOUNG; 101/102/103 the same in
//               MPa, t/m2, kN/m2; families of three codes (MPa, t/m2, kN/m2):
//               1 BPEL 91, 5 BPEL 91 lightweight concrete, 9 CEB90,
//               13 AFREM/BHP without silica fume, 17 with silica fume, 22 EC2,
//               26 EC2 BHP1, 30 EC2 BHP2, 34 fib 2010, 38 ACI B3,
//               47 EN 1992-1-2 in fire; -N user law N (MODULE_YOUNG holds the
//               value given with it); any other value: no law
//   LOI_RETRAIT 0 none; base codes 1, 5, 9, 13, 17, 22, 26, 30, 34, 38 (the
//               laws above, 22 EC2 drying) compute the final shrinkage of
//               each fibre; base + 3 takes it from TAB_PARAM_RETRAIT; -N user
//               law N (its value is TAB_PARAM_RETRAIT(1))
//   LOI_FLUAGE  0 none; 1, 5, 9, 13, 17, 22, 26, 30, 34, 38; -N user law N
//               (its value is TEMPS_EQUIVALENT)
//   UNITE       101 MPa, 102 t/m2, 103 kN/m2, 100 not stated, 0 empty record
//   CIMENT      0..3: CEB90 N SL R RS; EC2 family and fib 2010 N S R R;
//               ACI B3 1..3: I II III
//   FEU_LOI_CONDUCTIVITE 22 EC2, 44 EC2 national annex, 46 national annex
//               for high-strength concrete, below 1 the user's FEU_CONDUCTIVITE
//   FEU_GRANULAT 0 calcareous, 1 siliceous
// Strengths FC28 and FCP are in MPa whatever the unit.
//
// Storage: sub-entity <number> of "+MATERIAU", 60 transfers in the order of
// the record's fields (MAT_MATERIAU_STR below): title count and characters;
// UNITE, LOI_YOUNG, LOI_RETRAIT, LOI_FLUAGE; FC28, FCP, LAMBDA_THERMIQUE,
// TPA, DELTA_THETA; TRAITEMENT_THERMIQUE, FLUAGE_NON_LINEAIRE; POIDS_VOLUMIQUE,
// POIDS_VOLUMIQUE_SEC, POISSON, DILATATION; CIMENT; MODULE_YOUNG,
// TEMPS_EQUIVALENT; SIGNE_FLUAGE; each per-fibre table as its count and its
// values; the count n of heat-history columns and 2n values column by
// column; the six COEF_; NUM_AMORTISSEMENT; ACCELERATION and the six B3_;
// FEU_DEFINI; FEU_LOI_CONDUCTIVITE; FEU_CONDUCTIVITE, FEU_PONDERATION_EC2;
// FEU_GRANULAT; FEU_TENEUR_EAU, FEU_EMISSIVITE, FEU_CHALEUR_SPECIFIQUE,
// FEU_MASSE_VOLUMIQUE; FEU_MASSE_VOLUMIQUE_CSTE, FEU_TRACTION. No version
// word: an absent title or table is a count of 0, read back as present and
// empty; a negative count read is taken as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace MAT_MATERIAU_MOD {

// The undefined age or date (days).
inline constexpr double AGE_NON_DEFINI = -100000001.0;

// ---- the codes of the record -----------------------------------------------------------
// First code of each law family (LOI_YOUNG: the family's codes in MPa, t/m2,
// kN/m2; LOI_RETRAIT and LOI_FLUAGE: the law itself).
enum CodeLoi : std::int32_t {
  LOI_AUCUNE = 0,
  LOI_BPEL = 1,          // BPEL 91
  LOI_BPEL_LEGER = 5,    // BPEL 91, lightweight concrete
  LOI_CEB90 = 9,
  LOI_AFREM = 13,        // AFREM/BHP without silica fume
  LOI_AFREM_FUMEE = 17,  // AFREM/BHP with silica fume
  LOI_EC2 = 22,
  LOI_EC2_BHP1 = 26,
  LOI_EC2_BHP2 = 30,
  LOI_FIB2010 = 34,
  LOI_ACI_B3 = 38,
  LOI_EC2_FEU = 47,      // EN 1992-1-2 in fire (Young's modulus only)
};
// A shrinkage law code plus this takes the final shrinkage from TAB_PARAM_RETRAIT.
inline constexpr std::int32_t LOI_RETRAIT_DONNE = 3;
// UNITE, and the LOI_YOUNG codes of a modulus given in a stated unit.
enum CodeUnite : std::int32_t { UNITE_NON_DITE = 100, UNITE_MPA = 101, UNITE_TM2 = 102, UNITE_KNM2 = 103 };
// FEU_LOI_CONDUCTIVITE (below 1: the user's FEU_CONDUCTIVITE).
enum CodeConductivite : std::int32_t { COND_EC2 = 22, COND_EC2_AN = 44, COND_EC2_AN_BHP = 46 };

// The first code of the family of a LOI_YOUNG code (0 when the code has no law).
constexpr std::int32_t MAT_FAMILLE_LOI(std::int32_t loi) {
  constexpr std::int32_t PREMIERS[] = {LOI_BPEL,     LOI_BPEL_LEGER, LOI_CEB90,    LOI_AFREM,
                                       LOI_AFREM_FUMEE, LOI_EC2,     LOI_EC2_BHP1, LOI_EC2_BHP2,
                                       LOI_FIB2010,  LOI_ACI_B3,     LOI_EC2_FEU};
  for (std::int32_t p : PREMIERS)
    if (loi >= p && loi < p + 3) return p;
  return LOI_AUCUNE;
}
// The stress unit of a LOI_YOUNG code: 101, 102, 103 (a law's first code is
// in MPa, its second in t/m2, its third in kN/m2), 0 when the code has none
// (a modulus given without a unit word, a user law).
constexpr std::int32_t MAT_UNITE_LOI(std::int32_t loi) {
  if (loi >= UNITE_MPA && loi <= UNITE_KNM2) return loi;
  const std::int32_t premier = MAT_FAMILLE_LOI(loi);
  return premier == LOI_AUCUNE ? 0 : UNITE_MPA + (loi - premier);
}
// Its name as the listings write it ("" for 0).
constexpr const char* MAT_NOM_UNITE(std::int32_t unite) {
  return unite == UNITE_MPA ? "MPa" : unite == UNITE_TM2 ? "t/m2" : unite == UNITE_KNM2 ? "kN/m2" : "";
}

// ---- the record ------------------------------------------------------------------------
// Fields in their stored order; the default is the value of an empty record.
struct MAT_MATERIAU_STR {
  std::optional<std::string> TITRE;  // Windows-1252 characters, no length limit
  std::int32_t UNITE = 0;
  std::int32_t LOI_YOUNG = 0;
  std::int32_t LOI_RETRAIT = 0;
  std::int32_t LOI_FLUAGE = 0;
  double FC28 = 0;              // MPa: fc28 (French laws) or fck
  double FCP = 0;               // MPa: strength at the end of the heat cure
  double LAMBDA_THERMIQUE = 0;  // thermal loss coefficient of the heat treatment
  double TPA = 0;               // days: equivalent plateau of the heat treatment
  double DELTA_THETA = 0;       // Theta max - Theta 0 of the heat treatment
  bool TRAITEMENT_THERMIQUE = false;
  bool FLUAGE_NON_LINEAIRE = false;
  double POIDS_VOLUMIQUE = 0;
  double POIDS_VOLUMIQUE_SEC = 0;  // t/m3 (lightweight concrete law)
  double POISSON = 0;
  double DILATATION = 0;
  std::int32_t CIMENT = 0;
  double MODULE_YOUNG = 0;
  double TEMPS_EQUIVALENT = 0;  // 1 creep in equivalent time; user creep law: its value
  std::int32_t SIGNE_FLUAGE = 0;  // 1 tension and compression, 2 compression only
  // Per fibre (2 values in plane frames and grids, 4 in space frames).
  std::optional<std::vector<double>> TAB_PARAM_RETRAIT;          // final shrinkage strain
  std::optional<std::vector<double>> TAB_RATIO_AS_SUR_ABETON;    // passive steel / concrete area
  std::optional<std::vector<double>> TAB_HYGROMETRIE;            // ambient humidity, %
  std::optional<std::vector<double>> TAB_RAYON_MOYEN_BPEL;       // mean radius, cm
  std::optional<std::vector<double>> TAB_RAYON_MOYEN_EN;         // notional size 2Ac/u, mm
  std::optional<std::vector<double>> TAB_EAU_ABSORBE_BET_LEGER;  // absorbed water, l/m3
  // Heat history: 2 rows x n columns stored column by column (t1, Theta1, t2, ...).
  std::optional<std::vector<double>> TAB_TPI_THETAI;
  double COEF_MODULE_YOUNG = 1;
  double COEF_RETRAIT_ENDOGENE = 1;
  double COEF_RETRAIT_DESSICATION = 1;
  double COEF_FLUAGE_PROPRE = 1;
  double COEF_FLUAGE_DESSICATION = 1;
  double COEF_FLUAGE_CINETIQUE = 1;
  std::int32_t NUM_AMORTISSEMENT = 0;
  double ACCELERATION = 1;
  double B3_COEF_FORME = 1;
  double B3_PARAM_CURE = 1;
  double B3_TEMPS_CURE = 0;  // days
  double B3_EAU = 0;         // kg/m3
  double B3_CIMENT = 0;      // kg/m3
  double B3_AGREGATS = 0;    // kg/m3
  bool FEU_DEFINI = false;
  std::int32_t FEU_LOI_CONDUCTIVITE = -1;
  double FEU_CONDUCTIVITE = 0;
  double FEU_PONDERATION_EC2 = 0;
  std::int32_t FEU_GRANULAT = 0;
  double FEU_TENEUR_EAU = 0;
  double FEU_EMISSIVITE = 0;
  double FEU_CHALEUR_SPECIFIQUE = 0;  // J/(kg K), 0 none
  double FEU_MASSE_VOLUMIQUE = 0;     // kg/m3
  bool FEU_MASSE_VOLUMIQUE_CSTE = false;
  bool FEU_TRACTION = false;
};

// The 44 scalars in the order of the accessors' arguments (which differs from
// the stored order for ACCELERATION / NUM_AMORTISSEMENT and the fire fields
// 35 to 38). ParamMateriau holds every value (MAT_MATERIAU_LIRE_PARAM);
// ParamMateriauOpt the values to set, the others left out
// (MAT_MATERIAU_FIXER_PARAM(r, {.POISSON = 0.2})).
template <class T>
using Valeur = T;
template <template <class> class W>
struct ParamMateriauT {
  W<std::int32_t> UNITE{};                // 1
  W<std::int32_t> LOI_YOUNG{};            // 2
  W<std::int32_t> LOI_RETRAIT{};          // 3
  W<std::int32_t> LOI_FLUAGE{};           // 4
  W<double> FC28{};                       // 5
  W<double> FCP{};                        // 6
  W<double> LAMBDA_THERMIQUE{};           // 7
  W<double> TPA{};                        // 8
  W<double> DELTA_THETA{};                // 9
  W<bool> TRAITEMENT_THERMIQUE{};         // 10
  W<bool> FLUAGE_NON_LINEAIRE{};          // 11
  W<double> POIDS_VOLUMIQUE{};            // 12
  W<double> POIDS_VOLUMIQUE_SEC{};        // 13
  W<double> POISSON{};                    // 14
  W<double> DILATATION{};                 // 15
  W<std::int32_t> CIMENT{};               // 16
  W<double> MODULE_YOUNG{};               // 17
  W<double> TEMPS_EQUIVALENT{};           // 18
  W<std::int32_t> SIGNE_FLUAGE{};         // 19
  W<double> COEF_MODULE_YOUNG{};          // 20
  W<double> COEF_RETRAIT_ENDOGENE{};      // 21
  W<double> COEF_RETRAIT_DESSICATION{};   // 22
  W<double> COEF_FLUAGE_PROPRE{};         // 23
  W<double> COEF_FLUAGE_DESSICATION{};    // 24
  W<double> COEF_FLUAGE_CINETIQUE{};      // 25
  W<double> ACCELERATION{};               // 26
  W<std::int32_t> NUM_AMORTISSEMENT{};    // 27
  W<double> B3_COEF_FORME{};              // 28
  W<double> B3_PARAM_CURE{};              // 29
  W<double> B3_TEMPS_CURE{};              // 30
  W<double> B3_EAU{};                     // 31
  W<double> B3_CIMENT{};                  // 32
  W<double> B3_AGREGATS{};                // 33
  W<bool> FEU_DEFINI{};                   // 34
  W<std::int32_t> FEU_LOI_CONDUCTIVITE{}; // 35
  W<std::int32_t> FEU_GRANULAT{};         // 36
  W<double> FEU_CONDUCTIVITE{};           // 37
  W<double> FEU_PONDERATION_EC2{};        // 38
  W<double> FEU_TENEUR_EAU{};             // 39
  W<double> FEU_EMISSIVITE{};             // 40
  W<double> FEU_CHALEUR_SPECIFIQUE{};     // 41
  W<double> FEU_MASSE_VOLUMIQUE{};        // 42
  W<bool> FEU_MASSE_VOLUMIQUE_CSTE{};     // 43
  W<bool> FEU_TRACTION{};                 // 44

  bool operator==(const ParamMateriauT&) const = default;
};
using ParamMateriau = ParamMateriauT<Valeur>;
using ParamMateriauOpt = ParamMateriauT<std::optional>;

// The material table: NB_MAT records, slot i (from 1) is TAB_MAT[i - 1], in
// the order of the number list of the last loading (MT0_MOD).
struct MAT_TAB_MATERIAU_STR {
  std::int32_t NB_MAT = 0;
  std::vector<MAT_MATERIAU_STR> TAB_MAT;
};

enum Statut : int {
  MAT_OK = 0,
  MAT_MEMOIRE = 1,       // an allocation failed; an index outside the table
  MAT_NON_TROUVE = 1,    // (search) no stored number found
  MAT_ECHEC_BD = 2,      // the database engine failed
};

// ---- record operations ---------------------------------------------------------------------
// Back to an empty record.
void MAT_MATERIAU_VIDER(MAT_MATERIAU_STR& r);
// dest := a deep copy of r; dest ends with a title and seven tables, empty
// where r had none.
void MAT_MATERIAU_COPIER(const MAT_MATERIAU_STR& r, MAT_MATERIAU_STR& dest);
// lg := title length (0 when absent); opt_titre, when given, receives the
// title (blanks when there is none) over its own size.
void MAT_MATERIAU_LIRE_TITRE(const MAT_MATERIAU_STR& r, std::int32_t& lg, std::span<char> opt_titre = {});
void MAT_MATERIAU_FIXER_TITRE(MAT_MATERIAU_STR& r, std::string_view titre);
void MAT_MATERIAU_LIRE_PARAM(const MAT_MATERIAU_STR& r, ParamMateriau& p);
ParamMateriau MAT_MATERIAU_PARAM(const MAT_MATERIAU_STR& r);
void MAT_MATERIAU_FIXER_PARAM(MAT_MATERIAU_STR& r, const ParamMateriauOpt& p);
// Every scalar of p into r.
void MAT_MATERIAU_FIXER_PARAM_TOUS(MAT_MATERIAU_STR& r, const ParamMateriau& p);

// Per-fibre tables and the heat history: nb := count (0 when absent; the
// number of columns for the history); the array, when given, receives the
// values over its own size (zeros where the table has none).
void MAT_MATERIAU_LIRE_TAB_PARAM_RETRAIT(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt = {});
void MAT_MATERIAU_LIRE_TAB_RATIO_AS_SUR_ABETON(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt = {});
void MAT_MATERIAU_LIRE_TAB_HYGROMETRIE(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt = {});
void MAT_MATERIAU_LIRE_TAB_RAYON_MOYEN_BPEL(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt = {});
void MAT_MATERIAU_LIRE_TAB_RAYON_MOYEN_EN(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt = {});
void MAT_MATERIAU_LIRE_TAB_EAU_ABSORBE_BET_LEGER(const MAT_MATERIAU_STR& r, std::int32_t& nb,
                                                 std::span<double> opt = {});
void MAT_MATERIAU_LIRE_TAB_TPI_THETAI(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt = {});
// Each replaces the table by a copy of the array (0 values allowed); the
// history is given column by column, 2 x n values.
void MAT_MATERIAU_FIXER_TAB_PARAM_RETRAIT(MAT_MATERIAU_STR& r, std::span<const double> v);
void MAT_MATERIAU_FIXER_TAB_RATIO_AS_SUR_ABETON(MAT_MATERIAU_STR& r, std::span<const double> v);
void MAT_MATERIAU_FIXER_TAB_HYGROMETRIE(MAT_MATERIAU_STR& r, std::span<const double> v);
void MAT_MATERIAU_FIXER_TAB_RAYON_MOYEN_BPEL(MAT_MATERIAU_STR& r, std::span<const double> v);
void MAT_MATERIAU_FIXER_TAB_RAYON_MOYEN_EN(MAT_MATERIAU_STR& r, std::span<const double> v);
void MAT_MATERIAU_FIXER_TAB_EAU_ABSORBE_BET_LEGER(MAT_MATERIAU_STR& r, std::span<const double> v);
void MAT_MATERIAU_FIXER_TAB_TPI_THETAI(MAT_MATERIAU_STR& r, std::span<const double> v);

// The six per-fibre tables by rank 0..5 in the stored order (TAB_PARAM_RETRAIT,
// TAB_RATIO_AS_SUR_ABETON, TAB_HYGROMETRIE, TAB_RAYON_MOYEN_BPEL,
// TAB_RAYON_MOYEN_EN, TAB_EAU_ABSORBE_BET_LEGER).
inline constexpr int MAT_NB_TABLES_FIBRE = 6;
std::optional<std::vector<double>>& MAT_TABLE_FIBRE(MAT_MATERIAU_STR& r, int k);
const std::optional<std::vector<double>>& MAT_TABLE_FIBRE(const MAT_MATERIAU_STR& r, int k);

// Creates, on a record whose arrays are absent, each array whose size is
// given (a negative size counts as 0), in the order title,
// TAB_RATIO_AS_SUR_ABETON, TAB_HYGROMETRIE, TAB_RAYON_MOYEN_BPEL,
// TAB_RAYON_MOYEN_EN, TAB_EAU_ABSORBE_BET_LEGER, history columns. Status 0,
// or MAT_MEMOIRE when a creation fails.
struct TaillesMateriau {
  std::optional<std::int32_t> titre, ratio, hygrometrie, rayon_bpel, rayon_en, eau, colonnes_tpi;
};
void MAT_MATERIAU_ALLOUER(MAT_MATERIAU_STR& r, const TaillesMateriau& tailles, int& ier);

// ---- database ------------------------------------------------------------------------------
// Writes r as material `numero` (1 to the engine's largest key), replacing a
// stored one; absent title and tables are first created empty in r. Status 0
// or MAT_ECHEC_BD; a failed write leaves no partial record in the base.
void MAT_MATERIAU_ECRIRE_EN_BD(MAT_MATERIAU_STR& r, std::int32_t numero, int& ier);
// Empties r and reads material `numero`: existe false and status 0 when none
// is stored (r stays empty); MAT_ECHEC_BD on a database failure.
void MAT_MATERIAU_LIRE_EN_BD(MAT_MATERIAU_STR& r, std::int32_t numero, bool& existe, int& ier);
// The same into slot i of the table; i outside 1..NB_MAT: existe false,
// status 0, nothing read.
void MAT_TAB_MATERIAU_LIRE_EN_BD(MAT_TAB_MATERIAU_STR& t, std::int32_t i, std::int32_t numero, bool& existe, int& ier);
// A stored material number from `debut` by the engine's search modes (1 the
// number itself, 2 the smallest at or above, 3 the smallest above). Status 0
// found, MAT_NON_TROUVE none, MAT_ECHEC_BD database failure.
void MAT_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t debut, int& ier);
// The stress unit the model's data are in, as its materials state it: the
// unit (UNITE_MPA..UNITE_KNM2) of the lowest-numbered stored material other
// than `sauf` whose modulus has one (a law's, or a number's unit word), its
// number in `numero`; 0 (numero 0) when none states one or the base fails.
std::int32_t MAT_UNITE_DES_DONNEES(std::int32_t sauf, std::int32_t& numero);

// ---- table operations -----------------------------------------------------------------------
void MAT_TAB_MATERIAU_VIDER(MAT_TAB_MATERIAU_STR& t);
// Empties t; n >= 1: NB_MAT := n empty records (status 0, or MAT_MEMOIRE);
// n <= 0: t stays empty and ier is not touched.
void MAT_TAB_MATERIAU_ALLOUER(MAT_TAB_MATERIAU_STR& t, std::int32_t n, int& ier);
// r := a copy of slot i; status MAT_MEMOIRE (r empty) when t has no slot i.
void MAT_LIRE_TAB_MAT(const MAT_TAB_MATERIAU_STR& t, MAT_MATERIAU_STR& r, std::int32_t i, int& ier);

}  // namespace MAT_MATERIAU_MOD
