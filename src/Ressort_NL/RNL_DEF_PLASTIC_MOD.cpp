// The plastic state of the nonlinear springs: counts, tables and the
// sub-entity of "+RNL0".
#include "Ressort_NL/RNL_DEF_PLASTIC_MOD.hpp"

#include <algorithm>
#include <string_view>

#include "BD/BD_NUM_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace RNL_DEF_PLASTIC_MOD {
namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_CONNEXION = "+RNL0";
// Bounds of what this program stores: at most 6 degrees of freedom per node;
// a bar count beyond the engine's largest sub-entity list is no structure's.
constexpr std::int32_t NDL_MAX = 6;

void RNL_COPIER(const Table& source, Table* cible, std::int32_t& lignes, std::int32_t& colonnes) {
  lignes = source.n1;
  colonnes = source.n2;
  if (cible == nullptr) return;
  for (std::int32_t j = 1; j <= std::min(source.n2, cible->n2); ++j)
    for (std::int32_t i = 1; i <= std::min(source.n1, cible->n1); ++i) (*cible)(i, j) = source(i, j);
}

void RNL_LIRE_TABLE(const std::optional<Table>& t, std::int32_t& lignes, std::int32_t& colonnes, Table* cible) {
  lignes = colonnes = 0;
  if (t) RNL_COPIER(*t, cible, lignes, colonnes);
}

bool RNL_FORME(const std::optional<Table>& t, std::int32_t ndl, std::int32_t nbar) {
  return t && t->n1 == ndl && t->n2 == nbar && t->n3 == 1;
}

// The NDL rows of a table, row k holding component k of bars 1 to NBAR: one
// transfer each, in both directions.
void RNL_LIGNES(Table& t, ENR::Transferts& tr) {
  for (std::int32_t k = 1; k <= t.n1; ++k)
    tr.reels_section(VLD_MODULE::Tableau1<double>(t.v.data() + (k - 1), t.n2, t.n1));
}

// The record: its two counts, then the rows of its three tables when both
// counts are positive. Counts outside what this program writes (a damaged
// base) are refused before any table is sized from them.
void RNL_DECRIRE(RNL_DEF_PLASTIC_STR& r, ENR::Transferts& t) {
  t.entier(r.NDL).entier(r.NBAR);
  if (t.lecture()) {
    t.verifier(r.NDL <= NDL_MAX && r.NBAR <= BD_NUM_MOD::BD_NUM_MAX);
    if (!t) return;
    Table vide;
    vide.dimensionner(std::max(r.NDL, 0), std::max(r.NBAR, 0));
    r.TAB_DEF_PL = r.TAB_DEF_FN = r.TAB_PRESSN = vide;
  }
  if (r.NDL <= 0 || r.NBAR <= 0) return;
  RNL_LIGNES(*r.TAB_DEF_PL, t);
  RNL_LIGNES(*r.TAB_DEF_FN, t);
  RNL_LIGNES(*r.TAB_PRESSN, t);
}

}  // namespace

void RNL_DEF_PLASTIC_VIDER(RNL_DEF_PLASTIC_STR& r) { r = RNL_DEF_PLASTIC_STR{}; }

void RNL_FIXER_PARAM(RNL_DEF_PLASTIC_STR& r, std::optional<std::int32_t> lignes,
                     std::optional<std::int32_t> colonnes) {
  if (lignes) r.NDL = *lignes;
  if (colonnes) r.NBAR = *colonnes;
}

void RNL_LIRE_PARAM(const RNL_DEF_PLASTIC_STR& r, std::int32_t* lignes, std::int32_t* colonnes) {
  if (lignes != nullptr) *lignes = r.NDL;
  if (colonnes != nullptr) *colonnes = r.NBAR;
}

void RNL_FIXER_TAB_DEF_PL(RNL_DEF_PLASTIC_STR& r, const Table& t) { r.TAB_DEF_PL = t; }
void RNL_FIXER_TAB_DEF_FN(RNL_DEF_PLASTIC_STR& r, const Table& t) { r.TAB_DEF_FN = t; }
void RNL_FIXER_TAB_PRESSN(RNL_DEF_PLASTIC_STR& r, const Table& t) { r.TAB_PRESSN = t; }

void RNL_LIRE_TAB_DEF_PL(const RNL_DEF_PLASTIC_STR& r, std::int32_t& lignes, std::int32_t& colonnes, Table* t) {
  RNL_LIRE_TABLE(r.TAB_DEF_PL, lignes, colonnes, t);
}
void RNL_LIRE_TAB_DEF_FN(const RNL_DEF_PLASTIC_STR& r, std::int32_t& lignes, std::int32_t& colonnes, Table* t) {
  RNL_LIRE_TABLE(r.TAB_DEF_FN, lignes, colonnes, t);
}
void RNL_LIRE_TAB_PRESSN(const RNL_DEF_PLASTIC_STR& r, std::int32_t& lignes, std::int32_t& colonnes, Table* t) {
  RNL_LIRE_TABLE(r.TAB_PRESSN, lignes, colonnes, t);
}

// The tables travel only with both counts positive; a record whose tables do
// not have that shape is refused before the base is touched, since a row
// shorter or longer than NBAR would make the stored state unreadable.
void RNL_ECRIRE_EN_BD(const RNL_DEF_PLASTIC_STR& r, std::int32_t numero, int& ier) {
  const bool tables = r.NDL > 0 && r.NBAR > 0;
  if (tables && !(RNL_FORME(r.TAB_DEF_PL, r.NDL, r.NBAR) && RNL_FORME(r.TAB_DEF_FN, r.NDL, r.NBAR) &&
                  RNL_FORME(r.TAB_PRESSN, r.NDL, r.NBAR)))
    return void(ier = RNL_INCOMPLET);
  // The transfers take non-const tables; writing leaves them unchanged.
  RNL_DEF_PLASTIC_STR copie = r;
  const auto s = ENR::ENR_ECRIRE(NOM_CONNEXION, numero, [&](ENR::Transferts& t) { RNL_DECRIRE(copie, t); });
  ier = s == ENR::ENR_OK ? RNL_OK : RNL_ECHEC_BD;
}

void RNL_LIRE_EN_BD(RNL_DEF_PLASTIC_STR& r, std::int32_t numero, bool& existe, int& ier) {
  RNL_DEF_PLASTIC_VIDER(r);
  RNL_DEF_PLASTIC_STR lu;
  const auto s = ENR::ENR_LIRE(NOM_CONNEXION, numero, [&](ENR::Transferts& t) { RNL_DECRIRE(lu, t); }, existe);
  ier = s == ENR::ENR_OK ? RNL_OK : RNL_ECHEC_BD;
  if (s != ENR::ENR_OK) existe = false;
  if (existe) r = std::move(lu);
}

}  // namespace RNL_DEF_PLASTIC_MOD
