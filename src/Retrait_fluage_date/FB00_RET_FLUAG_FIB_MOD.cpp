// The fibre creep store: records by value and their database record.
#include "Retrait_fluage_date/FB00_RET_FLUAG_FIB_MOD.hpp"

#include <algorithm>
#include <new>
#include <string_view>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace FB00_RET_FLUAG_FIB_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_BD = "+FIB_FLUAGE";
// Bounds of a record read back: slots of a bar, values of a study point.
constexpr std::int32_t NB_PE_MAX = 1000000;
constexpr std::int64_t NB_VALEURS_PE_MAX = 64 * 64;

bool FB00_DANS(std::int32_t i, std::int32_t n) { return i >= 1 && i <= n; }

// The record of one bar: its flag and slot count, then each study point's
// number, its two extents and its values column by column. Counts read back
// are bounded (slots of a bar, values of a study point) before they size.
void FB00_DECRIRE(FB00_BAR_FIB& b, ENR::Transferts& t) {
  t.logique(b.ACTIF).entier(b.NB_PE);
  if (t.lecture()) {
    if (!t.verifier(b.NB_PE >= 0 && b.NB_PE <= NB_PE_MAX)) return;
    b.PE_EFFET_FIB.assign(std::size_t(b.NB_PE), FB00_PE_FIB{});
  }
  for (std::int32_t k = 1; k <= b.NB_PE && t; ++k) {
    FB00_PE_FIB& pe = b.PE_EFFET_FIB[std::size_t(k - 1)];
    std::int32_t lignes = pe.EFF.empty() ? 0 : pe.NB_FIB, colonnes = pe.EFF.empty() ? 0 : pe.NB_VAL;
    t.entier(pe.NUM_PE).entier(lignes).entier(colonnes);
    if (t.lecture()) {
      if (!t.verifier(lignes >= 0 && colonnes >= 0 && std::int64_t(lignes) * colonnes <= NB_VALEURS_PE_MAX)) return;
      pe.NB_FIB = lignes, pe.NB_VAL = colonnes;
      pe.EFF.assign(lignes > 0 && colonnes > 0 ? std::size_t(lignes) * std::size_t(colonnes) : 0, 0.0);
    }
    if (std::int64_t(lignes) * colonnes < 1) continue;
    for (std::int32_t j = 1; j <= colonnes; ++j) t.reels(std::span<double>(&pe.eff(1, j), std::size_t(lignes)));
  }
}

// Deep copy of one record (a bar or a study point), status 10 when it cannot
// be allocated (the target then empty).
template <class R>
void FB00_COPIER(const R& source, R& cible, int& ier) {
  ier = FB00_OK;
  if (&source == &cible) return;
  try {
    cible = source;
  } catch (const std::bad_alloc&) {
    cible = R{};
    ier = FB00_COPIE;
  }
}

// Element i (1..n) of a record array copied out: 0; 1 no array; 2 outside.
template <class R>
void FB00_LIRE_ELEMENT(const std::vector<R>& v, std::int32_t n, R& sortie, std::int32_t i, int& ier) {
  ier = FB00_OK;
  sortie = R{};
  if (v.empty()) return void(ier = 1);
  if (!FB00_DANS(i, std::min<std::int32_t>(n, std::int32_t(v.size())))) return void(ier = 2);
  FB00_COPIER(v[std::size_t(i - 1)], sortie, ier);
}

// Element i (1..n) replaced by a copy: 0; 1 outside; 10 allocation.
template <class R>
void FB00_FIXER_ELEMENT(std::vector<R>& v, std::int32_t n, const R& entree, std::int32_t i, int& ier) {
  if (!FB00_DANS(i, std::min<std::int32_t>(n, std::int32_t(v.size())))) return void(ier = 1);
  FB00_COPIER(entree, v[std::size_t(i - 1)], ier);
}

// nb empty records and their count, when nb > 0 (status untouched
// otherwise): 0, or 1 when they cannot be allocated.
template <class R>
void FB00_ALLOUER(std::vector<R>& v, std::int32_t& n, std::int32_t nb, int& ier) {
  if (nb <= 0) return;
  try {
    v.assign(std::size_t(nb), R{});
    n = nb;
    ier = FB00_OK;
  } catch (const std::bad_alloc&) {
    ier = FB00_ALLOCATION;
  }
}

}  // namespace

// ---- emptying and creating ----------------------------------------------------------

void FB00_PE_FIB_VIDER(FB00_PE_FIB& pe) { pe = FB00_PE_FIB{}; }
void FB00_BAR_EFFET_FIB_VIDER(FB00_BAR_FIB& b) { b = FB00_BAR_FIB{}; }
void FB00_TAB_BAR_FIB_VIDER(FB00_TAB_BAR_FIB& t) { t = FB00_TAB_BAR_FIB{}; }

void FB00_TAB_PE_FIB_ALLOUER(FB00_BAR_FIB& b, std::int32_t nb, int& ier) {
  FB00_BAR_EFFET_FIB_VIDER(b);
  FB00_ALLOUER(b.PE_EFFET_FIB, b.NB_PE, nb, ier);
}

void FB00_TAB_BAR_FIB_ALLOUER(FB00_TAB_BAR_FIB& t, std::int32_t nb, int& ier) {
  FB00_TAB_BAR_FIB_VIDER(t);
  FB00_ALLOUER(t.BAR_EFFET_FIB, t.NB_BAR, nb, ier);
}

// ---- reading and storing by copy --------------------------------------------------

void FB00_LIRE_BAR_FIBRE(const FB00_TAB_BAR_FIB& t, FB00_BAR_FIB& b, std::int32_t i, int& ier) {
  FB00_LIRE_ELEMENT(t.BAR_EFFET_FIB, t.NB_BAR, b, i, ier);
}

void FB00_FIXER_BAR_FIBRE(FB00_TAB_BAR_FIB& t, const FB00_BAR_FIB& b, std::int32_t i, int& ier) {
  FB00_FIXER_ELEMENT(t.BAR_EFFET_FIB, t.NB_BAR, b, i, ier);
}

void FB00_LIRE_PE_FIBRE(const FB00_BAR_FIB& b, FB00_PE_FIB& pe, std::int32_t i, int& ier) {
  FB00_LIRE_ELEMENT(b.PE_EFFET_FIB, b.NB_PE, pe, i, ier);
}

void FB00_FIXER_PE_FIBRE(FB00_BAR_FIB& b, const FB00_PE_FIB& pe, std::int32_t i, int& ier) {
  FB00_FIXER_ELEMENT(b.PE_EFFET_FIB, b.NB_PE, pe, i, ier);
}

void FB00_BAR_FIB_COPIER(const FB00_BAR_FIB& source, FB00_BAR_FIB& cible, int& ier) {
  FB00_COPIER(source, cible, ier);
}

void FB00_PE_FIB_COPIER(const FB00_PE_FIB& source, FB00_PE_FIB& cible, int& ier) {
  FB00_COPIER(source, cible, ier);
}

// ---- fields -----------------------------------------------------------------------------

std::int32_t FB00_FIB_NB_PE(const FB00_BAR_FIB& b) { return b.NB_PE; }
void FB00_PE_FIB_FIXER_ACTIF(FB00_BAR_FIB& b, bool actif) { b.ACTIF = actif; }
void FB00_PE_FIB_LIRE_ACTIF(const FB00_BAR_FIB& b, bool& actif) { actif = b.ACTIF; }
void FB00_PE_FIB_FIXER_NUM_PE(FB00_PE_FIB& pe, std::int32_t num) { pe.NUM_PE = num; }
std::int32_t FB00_PE_FIB_LIRE_NUM_PE(const FB00_PE_FIB& pe) { return pe.NUM_PE; }

std::int32_t FB00_I_PE(const FB00_BAR_FIB& b, std::int32_t num) {
  const std::int32_t n = std::min<std::int32_t>(b.NB_PE, std::int32_t(b.PE_EFFET_FIB.size()));
  for (std::int32_t k = 1; k <= n; ++k)
    if (b.PE_EFFET_FIB[std::size_t(k - 1)].NUM_PE == num) return k;
  return 0;
}

void FB00_PE_FIB_AJOUTER_NUM_PE(FB00_BAR_FIB& b, std::int32_t num, int& ier) {
  ier = FB00_COMPLET;
  const std::int32_t n = std::min<std::int32_t>(b.NB_PE, std::int32_t(b.PE_EFFET_FIB.size()));
  for (std::int32_t k = 1; k <= n; ++k) {
    FB00_PE_FIB& pe = b.PE_EFFET_FIB[std::size_t(k - 1)];
    if (pe.NUM_PE == 0) pe.NUM_PE = num;  // the free slot is tested first
    if (pe.NUM_PE == num) return void(ier = FB00_OK);
  }
}

void FB00_PE_FIB_FIXER_EFF(FB00_PE_FIB& pe, std::int32_t lignes, std::int32_t colonnes, std::span<const double> eff) {
  pe.NB_FIB = std::max(lignes, 0), pe.NB_VAL = std::max(colonnes, 0);
  pe.EFF.clear();
  if (pe.NB_FIB > 0 && pe.NB_VAL > 0) {
    const std::size_t n = std::size_t(pe.NB_FIB) * std::size_t(pe.NB_VAL);
    pe.EFF.assign(eff.begin(), eff.begin() + std::ptrdiff_t(std::min(n, eff.size())));
    pe.EFF.resize(n, 0.0);
  }
}

void FB00_PE_FIB_LIRE_EFF(const FB00_PE_FIB& pe, std::int32_t& lignes, std::int32_t& colonnes, std::span<double> opt,
                          std::int32_t lignes_opt) {
  lignes = pe.EFF.empty() ? 0 : pe.NB_FIB;
  colonnes = pe.EFF.empty() ? 0 : pe.NB_VAL;
  if (opt.empty()) return;
  std::fill(opt.begin(), opt.end(), 0.0);
  if (lignes_opt < lignes) return;  // an output too small receives nothing
  for (std::int32_t j = 1; j <= colonnes; ++j)
    for (std::int32_t i = 1; i <= lignes; ++i) {
      const std::size_t k = std::size_t(j - 1) * std::size_t(lignes_opt) + std::size_t(i - 1);
      if (k < opt.size()) opt[k] = pe.eff(i, j);
    }
}

// ---- database record "+FIB_FLUAGE" ---------------------------------------------------

void FB00_BAR_FIB_ECRIRE_EN_BD(const FB00_BAR_FIB& b, std::int32_t cle, int& ier) {
  FB00_BAR_FIB copie = b;  // the transfers take their variables by reference
  const auto s = ENR::ENR_ECRIRE(NOM_BD, cle, [&](ENR::Transferts& t) { FB00_DECRIRE(copie, t); });
  ier = s == ENR::ENR_OK ? int(FB00_OK) : int(FB00_BD);
}

void FB00_BAR_FIB_LIRE_EN_BD(FB00_BAR_FIB& b, std::int32_t cle, bool& existe, int& ier) {
  FB00_BAR_EFFET_FIB_VIDER(b);
  const auto s = ENR::ENR_LIRE(NOM_BD, cle, [&](ENR::Transferts& t) { FB00_DECRIRE(b, t); }, existe);
  ier = s == ENR::ENR_OK ? int(FB00_OK) : int(FB00_BD);
  if (s != ENR::ENR_OK) FB00_BAR_EFFET_FIB_VIDER(b);  // nothing half read stays
}

void FB00_TAB_BAR_FIB_LIRE_EN_BD(FB00_TAB_BAR_FIB& t, std::int32_t i, bool& existe, int& ier) {
  existe = false;
  ier = FB00_OK;
  if (!FB00_DANS(i, std::min<std::int32_t>(t.NB_BAR, std::int32_t(t.BAR_EFFET_FIB.size())))) return;
  FB00_BAR_FIB_LIRE_EN_BD(t.BAR_EFFET_FIB[std::size_t(i - 1)], i, existe, ier);
}

void FB00_RECHERCH_NUM_BD(std::int32_t& trouve, int sens, std::int32_t cle, int& ier) {
  const auto s = ENR::ENR_RECHERCHER(NOM_BD, cle, sens, trouve);
  ier = s == ENR::ENR_OK ? int(FB00_OK) : s == ENR::ENR_QUESTION ? int(FB00_BD_RECHERCHE) : int(FB00_BD);
}

}  // namespace FB00_RET_FLUAG_FIB_MOD
