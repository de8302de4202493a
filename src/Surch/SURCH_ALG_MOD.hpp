// SURCH_ALG_MOD: the generalised distributed load record and its store "+ALG".
//
// A generalised distributed load ("A(l)" load whose law the user gives) is a
// moving load whose density depends on the loaded length: a law of couples
// (loaded length X, density D), the direction tables that turn the density
// into load components, the nominal lane width V0 and the transverse
// coefficients of the French rules. The command fills one record and writes
// it under the load number; the moving-load run and the listing read it back.
// The module keeps no record.
//
// The couples stand in the order they were appended (the command appends
// them by strictly increasing length); the table grows by blocks of 10, a
// table read back has exactly its couples. Direction tables as the convoys'
// (SURCH_DIRECTION_MOD), with NDL shared by both and holding the size of the
// table set last; a size other than 3 or 6 stores only that size and the flag,
// and reading into a table of another size leaves it as it was.
//
// Stored record, in this order: title (count, characters), NDL, the two
// flags, the six global then six local components, V0, the coefficients
// (count, values), the count of couples, their lengths, their densities.
// Statuses (SURCH_BD_MOD): 0, 1 a table could not be made, 2 the base failed
// or the record read back is not one this program writes. Nothing prints.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace SURCH_ALG_MOD {

struct SURCH_COUPLE_XD {
  double X = 0;  // loaded length (m)
  double D = 0;  // density for that loaded length
};

struct SURCH_ALG {
  std::vector<char> TITRE;  // NB_CAR_TITRE is its size
  bool EST_DIR_GLO = false;
  bool EST_DIR_LOC = false;
  std::int32_t NDL = 0;
  std::array<double, 6> TAB_COEFF_DIR_GLO{};
  std::array<double, 6> TAB_COEFF_DIR_LOC{};
  double V0 = 0;  // nominal lane width (m), 0 when not given
  std::vector<double> TAB_COEFF_TRANS_RF;
  std::int32_t NB_COUPLE_XD = 0;
  std::vector<SURCH_COUPLE_XD> TAB_COUPLE_XD;  // its size is the capacity
};

inline constexpr std::size_t SURCH_ALG_BLOC = 10;

void SURCH_ALG_VIDER(SURCH_ALG& a);
void SURCH_ALG_FIXER_TITRE(SURCH_ALG& a, std::span<const char> titre);
void SURCH_ALG_LIRE_TITRE(const SURCH_ALG& a, std::int32_t& lg, std::span<char> titre = {});

// ---- direction tables, V0, coefficients ------------------------------------------------------
void SURCH_ALG_FIXER_TAB_COEF_DIR_GLO(SURCH_ALG& a, std::span<const double> tab);
void SURCH_ALG_FIXER_TAB_COEF_DIR_LOC(SURCH_ALG& a, std::span<const double> tab);
// The flag; the table zero when the flag is false, else filled by its own size (3 or 6).
void SURCH_ALG_LIRE_TAB_COEF_DIR_GLO(const SURCH_ALG& a, bool& est, std::span<double> tab);
void SURCH_ALG_LIRE_TAB_COEF_DIR_LOC(const SURCH_ALG& a, bool& est, std::span<double> tab);
void SURCH_ALG_FIXER_V0(SURCH_ALG& a, double v0);
double SURCH_ALG_LIRE_V0(const SURCH_ALG& a);
void SURCH_ALG_FIXER_TAB_COEFF_TRANS_RF(SURCH_ALG& a, std::span<const double> c);
void SURCH_ALG_LIRE_TAB_COEFF_TRANS_RF(const SURCH_ALG& a, std::int32_t& nb, std::span<double> c = {});

// ---- couples ------------------------------------------------------------------------------------
inline SURCH_COUPLE_XD SURCH_ALG_DEFINIR_COUPLE_XD(double x, double d) { return {x, d}; }
// Appends the couple; ok false (nothing appended) when memory runs short.
void SURCH_ALG_AJOUTER_COUPLE_XD(SURCH_ALG& a, const SURCH_COUPLE_XD& c, bool& ok);
// The count; with `couples`, set to (0, 0) then given the first couples.
void SURCH_ALG_TAB_COUPLE_XD(const SURCH_ALG& a, std::int32_t& nb, std::span<SURCH_COUPLE_XD> couples = {});
// Couple k (1..NB_COUPLE_XD); (0, 0) for another rank.
SURCH_COUPLE_XD SURCH_ALG_COUPLE_XD_DE_RANG(const SURCH_ALG& a, std::int32_t k);

// ---- store --------------------------------------------------------------------------------------
void SURCH_ALG_ECRIRE_EN_BD(SURCH_ALG& a, std::int32_t numero, int& ier);
// The stored load when there is one (the record emptied first); when there is
// none the record stays as it was.
void SURCH_ALG_LIRE_EN_BD(SURCH_ALG& a, std::int32_t numero, bool& existe, int& ier);
void SURCH_ALG_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> numeros, int& ier);

}  // namespace SURCH_ALG_MOD
