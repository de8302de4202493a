// QOR_M5_BARRES: storage of the kernel bars and of their real data.
//
// The bar table (NBMAX integers, base in descriptor word 15, NBMAX in word 12)
// holds per bar rank I the base R of its 22-word record KB_BARRE, or 0 while
// bar I was never created. Record word k is KB(R + k); a word holding a WB
// address gives the index of the area's first real (0: no area).
//
//   k   content                                               at creation
//   1   type word: sign = activity, |t| = form*1000 + q      0
//   2,3 ranks of the origin and end nodes                     0
//   4   WB area of 2 reals: 1/E, 1/G                          zeros
//   5,6 capacity and WB area of the section-law reals SIK     0 (no area)
//   7   WB area of 1 real: the length                         0
//   8   hinge word: 100*end code + origin code                0
//   9   orientation code of beta (space frames)               300 if DIM=3 else 0
//   10  WB area of DIM reals: direction cosines               zeros
//   11  WB area of 1 real: beta (space frames only)           0 / no area
//   12,13 WB areas of DIM reals: origin / end eccentricity    no area
//   14-17 WB areas of NDL+1 reals: special VR_K 1..4          no area
//   18  a fifth special word, never read nor written          0
//   19-22 WB areas of NDL reals: VR_KTC, VR_KSC, VR_U0C, VR_UPC  no area
//
// The special-bar areas (14-17, 19-22) are taken by M5_BAR_PRENDRE_SPEC, or
// by a setter the first time it writes a value other than zero: an ordinary
// bar never holds special data, so it reads zeros without taking their memory.
//
// Type word: q = 100 for eccentric torsion (forms 100-400), the zone count
// 0..99 (form 500), 0 (form 600). t > 0 active; t < 0 inactive with a form;
// t = 0 no form, never active. Hinge codes per end: 0, 10 (rotations about
// local y and z released), 20 (about y), 30 (about z).
//
// Storage layer: it stores what it is given and returns what is stored. An
// absent bar (no table, rank outside 1..NBMAX, or never created) makes every
// setter do nothing and every reader give 0, false or zeros; only allocations
// set a status (40010). Array results come first in the argument list.
// Range-tested access is QOR_G4_BARRES.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace QOR_M5_BARRES {

// Section forms.
enum Forme : int {
  FORME_AUCUNE = 0,
  FORME_CONSTANTE = 100,
  FORME_LIN_Y = 200,
  FORME_LIN_Z = 300,
  FORME_PARABOLIQUE = 400,
  FORME_PSE = 500,  // elastic foundation
  FORME_SPECIALE = 600,
};

// Record words.
enum MotBarre : int {
  B_TYPE = 1,
  B_RG_ORIGINE = 2,
  B_RG_EXTREMITE = 3,
  B_IVA_MODULES = 4,
  B_CAP_SIK = 5,
  B_IVA_SIK = 6,
  B_IVA_LONGUEUR = 7,
  B_ARTICULATIONS = 8,
  B_CODE_ORIENT = 9,
  B_IVA_C_DIR = 10,
  B_IVA_BETA = 11,
  B_IVA_EXC_ORIGINE = 12,
  B_IVA_EXC_EXTREMITE = 13,
  B_IVA_VR_K1 = 14,  // VR_K 1..4 at words 14..17 (selector = word number)
  B_IVA_VR_K2 = 15,
  B_IVA_VR_FY = 16,  // VR_K 3
  B_IVA_VR_DN = 17,  // VR_K 4
  B_IVA_RESERVE = 18,
  B_IVA_KTC = 19,
  B_IVA_KSC = 20,
  B_IVA_U0C = 21,
  B_IVA_UPC = 22,
};
constexpr int NB_MOTS_BARRE = 22;

// ---- table and creation -----------------------------------------------------
// At creation: the bar table of max zeroed integers; word 15 = its base, word
// 12 = max. Status 0 or 40010.
void M5_BAR_FIXER_MAX(int max, int& ier, VUES::VueK KB);
// Word 12, the maximum number of bars. Loops over bars run 1..QOR_M5_BAR_MAX.
inline int QOR_M5_BAR_MAX(VUES::VueK KB) { return KB.lire(QOR_M1_STRUCTURE::D_MAX_BARRES); }
// Creates the record of bar I and its fixed areas (see the table above). The
// caller creates a bar only when M5_BAR_EXISTE is false. Status 0 or 40010 (at
// the first allocation that fails; areas not yet taken read as absent).
void M5_BAR_CREER(int I, int& ier, VUES::VueK KB, VUES::VueV WB);
// True when the table exists, 1 <= I <= NBMAX and bar I has a record.
bool M5_BAR_EXISTE(int I, VUES::VueK KB);

// ---- type word ----------------------------------------------------------------
// Stores -(FORME*1000 + q): the bar is left inactive. FORME not one of 100..600
// changes nothing. EXC_TORSION is read for forms 100-400, NB_ZONES for 500.
void M5_BAR_FIXER_FORME(int I, int FORME, bool EXC_TORSION, int NB_ZONES, VUES::VueK KB);
// |t| / 1000: 0 when absent or without form.
int M5_BAR_FORME(int I, VUES::VueK KB);
// |t| mod 1000 = 100.
bool M5_BAR_EST_EXC_TORSION(int I, VUES::VueK KB);
// |t| mod 100 (the form is not tested).
int M5_BAR_PSE_NBRE_ZONES(int I, VUES::VueK KB);
// Word 1 = +|t| when ACTIF, -|t| otherwise; a bar without form stays 0.
void M5_BAR_FIXER_ACTIVATION(int I, bool ACTIF, VUES::VueK KB);
// True when the bar exists and t > 0.
bool QOR_M5_BAR_EST_ACTIVE(int I, VUES::VueK KB);

// ---- node ranks -----------------------------------------------------------------
// RGS: origin and end node ranks (2 values), not tested.
void M5_BAR_FIXER_RGS_NOEUDS(int I, std::span<const int> RGS, VUES::VueK KB);
// RGS (2 values out): words 2-3; (0, 0) when absent.
void M5_BAR_RGS_NOEUDS(std::span<int> RGS, int I, VUES::VueK KB);

// ---- eccentricities: TAB_EXC is DIM x 2, column by column (TAB_EXC(d, j) at
// [(j-1)*DIM + d-1]); column 1 origin, column 2 end, global axes -------------------
// Per end: an all-zero column clears the word (an earlier area is abandoned);
// otherwise the end's area (taken on first need; 40010) receives the column.
void M5_BAR_FIXER_TAB_EXC(int I, std::span<const double> TAB_EXC, int& ier, VUES::VueK KB,
                          VUES::VueV WB);
// TAB_EXC out (2*DIM values); a column is zero when that end has no area.
void M5_BAR_TAB_EXC(std::span<double> TAB_EXC, int I, VUES::VueK KB, VUES::VueV WB);

// ---- orientation (space frames) -----------------------------------------------------
// When the bar has a beta area (space frames): word 9 = CODE_ORIENT and beta =
// BETA; otherwise nothing.
void M5_BAR_FIXER_BETA(int I, int CODE_ORIENT, double BETA, VUES::VueK KB, VUES::VueV WB);
// Word 9 (0 when absent) and beta (0 when absent or without area).
void M5_BAR_LIRE_BETA(int I, int& CODE_ORIENT, double& BETA, VUES::VueK KB, VUES::VueV WB);

// ---- geometry -------------------------------------------------------------------------
// Length L and the DIM direction cosines C_DIR.
void M5_BAR_FIXER_L_C_DIR(int I, double L, std::span<const double> C_DIR, VUES::VueK KB,
                          VUES::VueV WB);
double M5_BAR_LONGUEUR(int I, VUES::VueK KB, VUES::VueV WB);
// Fills C_DIR (at most DIM values); zeros when absent.
void M5_BAR_LIRE_C_DIR(int I, std::span<double> C_DIR, VUES::VueK KB, VUES::VueV WB);

// ---- hinges ----------------------------------------------------------------------------
// Word 8 = 100*ART_EXTREMITE + ART_ORIGINE (codes validated by the caller).
void M5_BAR_FIXER_INDICES_ARTS(int I, int ART_ORIGINE, int ART_EXTREMITE, VUES::VueK KB);
// Word 8 mod 100 and word 8 / 100; (0, 0) when absent.
void M5_BAR_LIRE_INDICES_ARTS(int I, int& ART_ORIGINE, int& ART_EXTREMITE, VUES::VueK KB);

// ---- moduli, stored as the bar interface gives them (1/E, 1/G) ---------------------------
void M5_BAR_FIXER_MODULES(int I, double INV_E, double INV_G, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_LIRE_MODULES(int I, double& INV_E, double& INV_G, VUES::VueK KB, VUES::VueV WB);

// ---- section-law reals SIK: an opaque vector owned by the bar's section law ---------------
// Stores SIK (n = SIK.size() >= 1 values). A capacity below n takes a new area
// of n zeroed reals (40010: previous vector and capacity untouched); otherwise
// the area is zeroed over its capacity and reused. Places n+1..capacity read 0.
void M5_BAR_STOCKER_SIK(int I, std::span<const double> SIK, int& ier, VUES::VueK KB,
                        VUES::VueV WB);
// Value J of the vector = VALEUR when 1 <= J <= capacity; otherwise nothing.
void M5_BAR_STOCKER_SIK_I(int I, int J, double VALEUR, VUES::VueK KB, VUES::VueV WB);
// dest(1..I2-I1+1) = values I1..I2 when 1 <= I1 <= I2 <= capacity, otherwise
// zeros; nothing when I2 < I1. dest must hold I2-I1+1 values (extra are left).
void M5_BAR_SIK_PARTIEL(std::span<double> dest, int I, int I1, int I2, VUES::VueK KB,
                        VUES::VueV WB);

// ---- special-bar data ------------------------------------------------------------------
// TAB_CARA_SPECIAL: 4 rows, NC >= NDL+1 columns, column by column (row k,
// column c at [(c-1)*4 + k-1], NC = size/4). Rows 1 and 2 (NDL+1 values) go to
// words 14 and 15, rows 3 and 4 (NDL values) to words 16 and 17.
// A setter whose area is absent takes it when a value to write is not zero,
// and leaves it absent (it reads zeros) otherwise or when the zone is full;
// M5_BAR_PRENDRE_SPEC takes them beforehand with a status.
void M5_BAR_FIXER_CARA_SPEC(int I, std::span<const double> TAB_CARA_SPECIAL, VUES::VueK KB,
                            VUES::VueV WB);
// Takes bar I's special areas still absent (words 14-17 and 19-22), zeroed.
// Status 0, or 40010 at the first that does not fit.
void M5_BAR_PRENDRE_SPEC(int I, int& ier, VUES::VueK KB, VUES::VueV WB);
// Fills every row k (NC = size/4 columns, callers pass NDL+1) from the area of
// word 13+k; zeros when absent. Rows 3 and 4 read 0 in column NDL+1.
void M5_BAR_LIRE_CARA_SPEC(int I, std::span<double> TAB_CARA_SPECIAL, VUES::VueK KB,
                           VUES::VueV WB);
// Selector to array number: 14 -> 1, 15 -> 2, 16 -> 3, 17 -> 4, else 0.
int M5_BAR_SPEC(int ISEL);
// VR_K out (NDL+1 values): array NUM (1..4); zeros for another NUM or an absent bar.
void M5_BAR_SPEC_VR_K(std::span<double> VR_K, int I, int NUM, VUES::VueK KB, VUES::VueV WB);
// NDL values of VR_FY (word 16) and VR_DN (word 17).
void M5_BAR_SPEC_FY(std::span<double> VR_FY, int I, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_SPEC_DN(std::span<double> VR_DN, int I, VUES::VueK KB, VUES::VueV WB);
// True when one of the NDL+1 first values of VR_K 1, 2, 3 or 4 is > 0.
bool M5_BAR_EST_SPECIAL(int I, VUES::VueK KB, VUES::VueV WB);

// Current spring state: the first NDL values of VR replace the area; readers
// give the NDL stored values (zeros when absent).
void M5_BAR_FIXER_KTC_CARA_SPEC(int I, std::span<const double> VR, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_FIXER_KSC_CARA_SPEC(int I, std::span<const double> VR, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_FIXER_U0C_CARA_SPEC(int I, std::span<const double> VR, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_FIXER_UPC_CARA_SPEC(int I, std::span<const double> VR, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_SPEC_KTC(std::span<double> VR_KTC, int I, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_SPEC_KSC(std::span<double> VR_KSC, int I, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_SPEC_U0C(std::span<double> VR_U0C, int I, VUES::VueK KB, VUES::VueV WB);
void M5_BAR_SPEC_UPC(std::span<double> VR_UPC, int I, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_M5_BARRES
