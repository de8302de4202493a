// RNL_DEF_PLASTIC_MOD: the plastic state of the nonlinear foundation springs
// of one computed case, in memory and in the base.
//
// When a construction phasing with nonlinear springs has converged, the
// secant iteration stores the state of its springs under the phasing's
// number, so that a phasing that continues it starts from the same state and
// the static results writer adds the springs' plastic displacements and
// reactions to the phasing's results. Load cases store none.
//
// Record RNL_DEF_PLASTIC_STR: NDL rows (degrees of freedom per node, 3 or 6)
// by NBAR columns (internal bar numbers 1..NBAR), three optional tables of
// that shape, element (k, n) = component k of bar n, each 1-based:
//   TAB_DEF_PL   plastic displacement of the spring of bar n, local component k
//   TAB_DEF_FN   mean local displacement of bar n at the end of the case
//   TAB_PRESSN   reaction of the spring of bar n in local component k
// An absent table (std::nullopt) differs from a present one of zero size.
// The counts and the tables are set separately; the record is fit for
// storage when NDL or NBAR is 0, or when the three tables are present with
// shape NDL x NBAR.
//
// Base format, connection "+RNL0", sub-entity = case number, transfers in
// this order: NDL (int), NBAR (int), then, only when both are positive, the
// NDL rows of TAB_DEF_PL (NBAR reals each, row k = component k of bars 1 to
// NBAR), the rows of TAB_DEF_FN, the rows of TAB_PRESSN. Writing a number
// again replaces its state.
//
// The record belongs to its caller; the module keeps no data. Used by the
// secant iteration and, through the results writer's entry RNL_LIRE_EN_BD
// (installed by RNL_INSTALLER), by the static results writer.
#pragma once

#include <cstdint>
#include <optional>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"

namespace RNL_DEF_PLASTIC_MOD {

enum Statut : int {
  RNL_OK = 0,
  RNL_ECHEC_BD = 2,     // a database operation failed, or the stored state is not one this program writes
  RNL_INCOMPLET = 3,    // write refused: a table is absent or not NDL x NBAR (nothing stored)
};

// A table stored by columns, element (k, n) from 1 (the third extent is 1).
using Table = BD_VOISINS_RESULTATS_MOD::Table3;

struct RNL_DEF_PLASTIC_STR {
  std::int32_t NDL = 0;
  std::int32_t NBAR = 0;
  std::optional<Table> TAB_DEF_PL;
  std::optional<Table> TAB_DEF_FN;
  std::optional<Table> TAB_PRESSN;
};

// ---- counts and tables ------------------------------------------------------------------
// Frees the three tables and sets NDL = NBAR = 0.
void RNL_DEF_PLASTIC_VIDER(RNL_DEF_PLASTIC_STR& r);
// Stores each count given.
void RNL_FIXER_PARAM(RNL_DEF_PLASTIC_STR& r, std::optional<std::int32_t> lignes = std::nullopt,
                     std::optional<std::int32_t> colonnes = std::nullopt);
// Returns NDL and NBAR into the outputs given.
void RNL_LIRE_PARAM(const RNL_DEF_PLASTIC_STR& r, std::int32_t* lignes = nullptr, std::int32_t* colonnes = nullptr);
// The record's own copy of the table given (its shape included).
void RNL_FIXER_TAB_DEF_PL(RNL_DEF_PLASTIC_STR& r, const Table& t);
void RNL_FIXER_TAB_DEF_FN(RNL_DEF_PLASTIC_STR& r, const Table& t);
void RNL_FIXER_TAB_PRESSN(RNL_DEF_PLASTIC_STR& r, const Table& t);
// The table's extents (0 and 0 when it is absent) and, when `t` is given,
// element (i, j) of the record's table into element (i, j) of `t` for every
// (i, j) that both hold.
void RNL_LIRE_TAB_DEF_PL(const RNL_DEF_PLASTIC_STR& r, std::int32_t& lignes, std::int32_t& colonnes,
                         Table* t = nullptr);
void RNL_LIRE_TAB_DEF_FN(const RNL_DEF_PLASTIC_STR& r, std::int32_t& lignes, std::int32_t& colonnes,
                         Table* t = nullptr);
void RNL_LIRE_TAB_PRESSN(const RNL_DEF_PLASTIC_STR& r, std::int32_t& lignes, std::int32_t& colonnes,
                         Table* t = nullptr);

// ---- the base ---------------------------------------------------------------------------
// Writes the record under case `numero`: RNL_OK, RNL_INCOMPLET (nothing
// written) or RNL_ECHEC_BD (the former state of the number, if any, stays).
void RNL_ECRIRE_EN_BD(const RNL_DEF_PLASTIC_STR& r, std::int32_t numero, int& ier);
// Empties the record, then reads the state of case `numero` when one is
// stored (existe true). A missing state is no failure. On RNL_ECHEC_BD the
// record is left empty.
void RNL_LIRE_EN_BD(RNL_DEF_PLASTIC_STR& r, std::int32_t numero, bool& existe, int& ier);

}  // namespace RNL_DEF_PLASTIC_MOD
