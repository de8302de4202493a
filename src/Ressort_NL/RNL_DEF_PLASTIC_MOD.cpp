// The plastic state of the nonlinear springs: counts, tables and the
// sub-entity of "+RNL0".
#include "Ressort_NL/RNL_DEF_PLASTIC_MOD.hpp"

#include <algorithm>
#include <string_view>

#include "BD/BD_NUM_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace RNL_DEF_PLASTIC_MOD {
namespace {

constexpr std::string_view NOM_CONNEXION = "+RNL0";
constexpr int ACCES_LECTURE = 3;
constexpr int ACCES_ECRITURE = 4;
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
bool RNL_TRANSFERER_LIGNES(Table& t, int& ier) {
  for (std::int32_t k = 1; k <= t.n1; ++k) {
    VLD_MODULE::Tableau1<double> ligne(t.v.data() + (k - 1), t.n2, t.n1);
    if (!BD_NUM_MOD::BD_TRANSFERER(ligne, ier, RNL_ECHEC_BD)) return false;
  }
  return true;
}

bool RNL_OUVRIR(int slot, int& ier) {
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(BD_NUM_MOD::BD_NUM_BASE, slot, NOM_CONNEXION, iv);
  return BD_NUM_MOD::BD_VERIFIER(iv, ier, RNL_ECHEC_BD);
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
  ier = RNL_OK;
  const bool tables = r.NDL > 0 && r.NBAR > 0;
  if (tables && !(RNL_FORME(r.TAB_DEF_PL, r.NDL, r.NBAR) && RNL_FORME(r.TAB_DEF_FN, r.NDL, r.NBAR) &&
                  RNL_FORME(r.TAB_PRESSN, r.NDL, r.NBAR)))
    return void(ier = RNL_INCOMPLET);
  const int slot = BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1;
  if (!RNL_OUVRIR(slot, ier)) return;
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(slot, numero, ACCES_ECRITURE, iv);
  if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, RNL_ECHEC_BD)) return;
  VLD_MODULE::GardeSousEntite gs;
  std::int32_t ndl = r.NDL, nbar = r.NBAR;
  if (!BD_NUM_MOD::BD_TRANSFERER(ndl, ier, RNL_ECHEC_BD)) return;
  if (!BD_NUM_MOD::BD_TRANSFERER(nbar, ier, RNL_ECHEC_BD)) return;
  if (tables) {
    // The transfers take non-const tables; writing leaves them unchanged.
    Table pl = *r.TAB_DEF_PL, fn = *r.TAB_DEF_FN, pr = *r.TAB_PRESSN;
    if (!RNL_TRANSFERER_LIGNES(pl, ier) || !RNL_TRANSFERER_LIGNES(fn, ier) || !RNL_TRANSFERER_LIGNES(pr, ier))
      return;
  }
  gs.valider(iv);
  if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, RNL_ECHEC_BD)) return;
  gc.fermer(iv);
  BD_NUM_MOD::BD_VERIFIER(iv, ier, RNL_ECHEC_BD);
}

// Counts outside what this program writes (a damaged base) are refused
// before any table is sized from them.
void RNL_LIRE_EN_BD(RNL_DEF_PLASTIC_STR& r, std::int32_t numero, bool& existe, int& ier) {
  ier = RNL_OK;
  existe = false;
  RNL_DEF_PLASTIC_VIDER(r);
  const int slot = BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1;
  if (!RNL_OUVRIR(slot, ier)) return;
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  VLD_EXISTENCE_S_ENTITE(slot, numero, existe, iv);
  if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, RNL_ECHEC_BD)) return void(existe = false);
  if (existe) {
    VLD_OUVERTURE_S_ENTITE(slot, numero, ACCES_LECTURE, iv);
    if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, RNL_ECHEC_BD)) return void(existe = false);
    VLD_MODULE::GardeSousEntite gs;
    RNL_DEF_PLASTIC_STR lu;
    bool ok = BD_NUM_MOD::BD_TRANSFERER(lu.NDL, ier, RNL_ECHEC_BD) &&
              BD_NUM_MOD::BD_TRANSFERER(lu.NBAR, ier, RNL_ECHEC_BD);
    if (ok && (lu.NDL > NDL_MAX || lu.NBAR > BD_NUM_MOD::BD_NUM_MAX)) {
      ier = RNL_ECHEC_BD;
      ok = false;
    }
    if (ok) {
      Table t;
      t.dimensionner(std::max(lu.NDL, 0), std::max(lu.NBAR, 0));
      lu.TAB_DEF_PL = lu.TAB_DEF_FN = lu.TAB_PRESSN = t;
      if (lu.NDL > 0 && lu.NBAR > 0)
        ok = RNL_TRANSFERER_LIGNES(*lu.TAB_DEF_PL, ier) && RNL_TRANSFERER_LIGNES(*lu.TAB_DEF_FN, ier) &&
             RNL_TRANSFERER_LIGNES(*lu.TAB_PRESSN, ier);
    }
    if (!ok) return void(existe = false);
    gs.valider(iv);
    if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, RNL_ECHEC_BD)) return void(existe = false);
    r = std::move(lu);
  }
  gc.fermer(iv);
  if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, RNL_ECHEC_BD)) {
    existe = false;
    RNL_DEF_PLASTIC_VIDER(r);
  }
}

}  // namespace RNL_DEF_PLASTIC_MOD
