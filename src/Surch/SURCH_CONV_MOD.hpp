// SURCH_CONV_MOD: the user convoy record and its store "+CONVOI".
//
// A convoy is one vehicle described axle by axle (SURCH_ESSIEU_MOD), with a
// title, its direction tables, the maximum number of vehicles in one file and
// of loadable lanes, its encumbrance and the transverse coefficients of the
// French rules. The convoy command fills one record and writes it under the
// convoy number; the moving-load reading, the convoy time history and the
// listing read it back by number. The module keeps no record.
//
// Direction tables: the factors that turn an axle's weight into the load
// components of a node, in the global axes or in the bars' local axes
// (Fx, Fy, Mz on a plane frame; Mx, Fz, My on a grid; the six on a space
// frame). The record holds six components per system of axes: a table of 3
// values goes to components 1, 2 and 6 (3, 4, 5 being 0) and is read back
// from them; a table of 6 one to one. NDL is the size given (0 before any);
// a false flag means the table of those axes is not part of the load and
// reads as zeros.
//
// Stored record, in this order: the title (count, characters), NDL, the two
// flags, the six global then the six local components, NB_CAMIONS_FILE,
// NB_VOIES_CHARGEES_MAX, LONG_ENCOMBREMENT, LARG_ENCOMBREMENT,
// LARGEUR_DEFINIE, the coefficients (count, values), NB_ESSIEU and per axle
// its number, abscissa, weight, two contact dimensions, wheel count and wheel
// positions. A record whose NDL is not 0, 3 or 6 is refused on reading.
// Statuses (SURCH_BD_MOD): 0, 1 a table could not be made, 2 the base failed
// or the record read back is not one this program writes. Nothing prints.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Surch/SURCH_ESSIEU_MOD.hpp"

namespace SURCH_CONV_MOD {

using SURCH_ESSIEU_MOD::SURCH_ESSIEU;

struct SURCH_CONVOI : SURCH_ESSIEU_MOD::SURCH_TABLE_ESSIEUX {
  std::vector<char> TITRE;
  bool EST_DIR_GLO = false;
  bool EST_DIR_LOC = false;
  std::int32_t NDL = 0;  // 0, 3 or 6: size of the tables given
  std::array<double, 6> COEFFS_DIRS_GLO{};
  std::array<double, 6> COEFFS_DIRS_LOC{};
  std::int32_t NB_CAMIONS_FILE = 0;
  std::int32_t NB_VOIES_CHARGEES_MAX = 0;  // below 1: every lane may be loaded
  double LONG_ENCOMBREMENT = 0;
  double LARG_ENCOMBREMENT = 0;
  bool LARGEUR_DEFINIE = false;  // the user gave the width
  std::vector<double> COEFFS_TRANS_RF;
};

// Status of a direction table of a wrong size, or read with a size other
// than the one it was given with.
inline constexpr int SURCH_CONV_DIMENSION = 1;

void SURCH_CONV_VIDER(SURCH_CONVOI& c);
// Deep copy; the target's axle table has exactly NB_ESSIEU entries.
void SURCH_CONV_COPIER(const SURCH_CONVOI& source, SURCH_CONVOI& cible, int& ier);

// ---- direction tables ----------------------------------------------------------------------
// 3 or 6 values: NDL, the flag and the six components set; any other size:
// status SURCH_CONV_DIMENSION and nothing changed.
void SURCH_CONV_FIXER_TABCOEF_DIR_GLO(SURCH_CONVOI& c, std::span<const double> tab, int& ier);
void SURCH_CONV_FIXER_TABCOEF_DIR_LOC(SURCH_CONVOI& c, std::span<const double> tab, int& ier);
// The flag and the table read with NDL values (zeros when the flag is
// false); status SURCH_CONV_DIMENSION (table left as it was) when tab does
// not have NDL values or NDL is neither 3 nor 6 with the flag set.
void SURCH_CONV_LIRE_TABCOEF_DIR_GLO(const SURCH_CONVOI& c, bool& est, std::span<double> tab, int& ier);
void SURCH_CONV_LIRE_TABCOEF_DIR_LOC(const SURCH_CONVOI& c, bool& est, std::span<double> tab, int& ier);

// ---- axles --------------------------------------------------------------------------------
std::int32_t SURCH_CONV_NB_ESSIEU(const SURCH_CONVOI& c);
void SURCH_CONV_SOUMETTRE_ESSIEU(SURCH_CONVOI& c, const SURCH_ESSIEU& e, bool& ok);
void SURCH_CONV_AJOUTER_ESSIEU(SURCH_CONVOI& c, const SURCH_ESSIEU& e, bool& ok);
void SURCH_CONV_LIRE_ESSIEU(const SURCH_CONVOI& c, SURCH_ESSIEU& e, std::int32_t i);
void SURCH_CONV_FIXER_ESSIEU(SURCH_CONVOI& c, const SURCH_ESSIEU& e, std::int32_t i);
void SURCH_CONV_LIRE_TAB_ESSIEU_DS_CONV(const SURCH_CONVOI& c, const SURCH_ESSIEU_MOD::TableauxEssieux& a, int& ier);
// Whether the stored convoy `numero` is the same taken in the opposite
// order, each axle's wheels placed symmetrically about its axis (exact
// equalities). Not stored: false; no axle: true.
bool SURCH_CONV_SYMETRIE(std::int32_t numero);

// ---- store ----------------------------------------------------------------------------------
void SURCH_CONV_ECRIRE_EN_BD(SURCH_CONVOI& c, std::int32_t numero, int& ier);
// Empties the record, then reads the stored convoy when there is one.
void SURCH_CONV_LIRE_EN_BD(SURCH_CONVOI& c, std::int32_t numero, bool& existe, int& ier);
// The count of stored convoys and the first min(count, capacite) numbers.
void SURCH_CONV_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> numeros, int& ier);

}  // namespace SURCH_CONV_MOD
