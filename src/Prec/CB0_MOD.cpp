// CB0_MOD: the cable tension-state table.
#include "Prec/CB0_MOD.hpp"

#include <algorithm>
#include <new>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace CB0_MOD {

std::int32_t NB_CABLES_CB0 = 0;
CB0_TABLE CB0_PRINCIPAL;

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_CB0 = "+++++++Cb0";

bool LOC_ALLOUER_POINT_SUP_A_CB0(CB0_TABLE& t) {
  try {
    if (!t.TAB_CABLE) t.TAB_CABLE.emplace(CB0_BLOC);
    else if (std::size_t(std::max(t.NB_CAB, 0)) >= t.TAB_CABLE->size()) t.TAB_CABLE->resize(t.TAB_CABLE->size() + CB0_BLOC);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void LOC_ENTREE(CB0_CABLE& e, ENR::Transferts& t) {
  t.entier(e.NUM_CABLE).entier(e.ETAT_TENSION).reel(e.RAPPORT_PERTES).entier(e.OK_INJECTE);
  t.entier(e.NB_PT_TAB).entier(e.NUM_DISPO_PREC).entiers(e.ETAT_TAB);
}

// The table: its count of cables and the largest count of points, then
// each cable's entry. A stored count is checked against the engine's bounds
// before it sizes the table; `entrees` tells the walk reached the entries.
void LOC_DECRIRE(CB0_TABLE& t, ENR::Transferts& tr, bool& entrees) {
  // Only the entries the table holds: a count beyond its storage is bounded.
  std::int32_t nb = t.TAB_CABLE ? std::min<std::int32_t>(std::max(t.NB_CAB, 0), std::int32_t(t.TAB_CABLE->size())) : 0;
  std::int32_t nb_max = t.NB_PT_CAB_MAX;
  if (!tr.entier(nb).entier(nb_max).borne(nb, 10)) return;
  entrees = true;
  if (tr.lecture()) t.TAB_CABLE.emplace(std::size_t(std::max(nb, 0)));
  for (std::int32_t i = 0; i < nb && tr; ++i) LOC_ENTREE((*t.TAB_CABLE)[std::size_t(i)], tr);
  if (!tr.lecture() || !tr) return;
  t.NB_CAB = std::max(nb, 0);
  t.NB_PT_CAB_MAX = nb_max;
}

template <class F>
void LOC_CHAMPS(CB0_CABLE& e, const ChampsCB0& c, F f) {
  f(e.NUM_CABLE, c.num);
  f(e.ETAT_TENSION, c.etat);
  f(e.RAPPORT_PERTES, c.rapport);
  f(e.OK_INJECTE, c.injecte);
  f(e.NB_PT_TAB, c.nb_pt);
  f(e.NUM_DISPO_PREC, c.dispo);
  f(e.ETAT_TAB, c.etat_tab);
}

}  // namespace

void CB0_VIDER_CABLE_CB0(CB0_CABLE& e) { e = CB0_CABLE{}; }

void CB0_FIXER_CABLE_CB0(CB0_CABLE& e, const ChampsCB0& c) {
  LOC_CHAMPS(e, c, VLD_ENREGISTREMENT_MOD::ENR_FIXER_SI);
}

void CB0_LIRE_CHAMP_CABLE_CB0(const CB0_CABLE& e, const ChampsCB0& c) {
  LOC_CHAMPS(const_cast<CB0_CABLE&>(e), c, VLD_ENREGISTREMENT_MOD::ENR_RENDRE_SI);
}

void CB0_AJOUTER_CAB_CB0(CB0_TABLE& t, const CB0_CABLE& e, bool& ok) {
  ok = LOC_ALLOUER_POINT_SUP_A_CB0(t);
  if (!ok) return;
  (*t.TAB_CABLE)[std::size_t(t.NB_CAB)] = e;
  ++t.NB_CAB;
  t.NB_PT_CAB_MAX = std::max(t.NB_PT_CAB_MAX, e.NB_PT_TAB);
}

void CB0_COPIER_CABLE_DANS_CB0(CB0_TABLE& t, const CB0_CABLE& e, std::int32_t index) {
  if (!t.TAB_CABLE || index < 1 || std::size_t(index) > t.TAB_CABLE->size()) return;
  (*t.TAB_CABLE)[std::size_t(index - 1)] = e;
  t.NB_PT_CAB_MAX = std::max(t.NB_PT_CAB_MAX, e.NB_PT_TAB);
}

void CB0_LIRE_CABLE_CB0(const CB0_TABLE& t, CB0_CABLE& e, std::int32_t index, int& ier) {
  if (!t.TAB_CABLE || index < 1 || index > t.NB_CAB || std::size_t(index) > t.TAB_CABLE->size()) return void(ier = 1);
  ier = 0;
  e = (*t.TAB_CABLE)[std::size_t(index - 1)];
}

std::int32_t CB0_NB_CAB(const CB0_TABLE& t) { return t.NB_CAB; }
std::int32_t CB0_NB_PT_CAB_MAX(const CB0_TABLE& t) { return t.NB_PT_CAB_MAX; }
std::size_t CB0_CAPACITE(const CB0_TABLE& t) { return t.TAB_CABLE ? t.TAB_CABLE->size() : 0; }

std::int32_t CB0_NUMINT_CABLE_CB0(const CB0_TABLE& t, std::int32_t num) {
  if (!t.TAB_CABLE) return 0;
  const std::int32_t n = std::min<std::int32_t>(t.NB_CAB, std::int32_t(t.TAB_CABLE->size()));
  for (std::int32_t i = 0; i < n; ++i)
    if ((*t.TAB_CABLE)[std::size_t(i)].NUM_CABLE == num) return i + 1;
  return 0;
}
std::int32_t CB0_NUMINTPREC_CABLE(const CB0_TABLE& t, std::int32_t num) { return CB0_NUMINT_CABLE_CB0(t, num); }

void CB0_LIRE_TAB_NUMCABLE_CB0(const CB0_TABLE& t, std::span<std::int32_t> nums, int& ier) {
  if (!t.TAB_CABLE) return void(ier = 1);
  ier = 0;
  const std::size_t n = std::min({std::size_t(std::max(t.NB_CAB, 0)), nums.size(), t.TAB_CABLE->size()});
  for (std::size_t i = 0; i < n; ++i) nums[i] = (*t.TAB_CABLE)[i].NUM_CABLE;
}

void CB0_LIRE_TAB_CABLE_CB0(const CB0_TABLE& t, std::span<CB0_CABLE> entrees, int& ier) {
  if (!t.TAB_CABLE) return void(ier = 1);
  ier = 0;
  const std::size_t n = std::min({std::size_t(std::max(t.NB_CAB, 0)), entrees.size(), t.TAB_CABLE->size()});
  std::copy_n(t.TAB_CABLE->begin(), n, entrees.begin());
}

void CB0_VIDER_CB0(CB0_TABLE& t, int& ier) {
  ier = 0;
  t = CB0_TABLE{};
}

// Status 2 when the engine fails to open or close, or on the counts; 1 inside an entry.
void CB0_ECRIRE_EN_BD(const CB0_TABLE& t, int& ier) {
  CB0_TABLE copie = t;  // the transfers take their values by reference
  bool entrees = false;
  const auto s = ENR::ENR_ECRIRE(NOM_CB0, 1, [&](ENR::Transferts& tr) { LOC_DECRIRE(copie, tr, entrees); });
  ier = s == ENR::ENR_ECHEC && entrees ? 1 : VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s);
}

// Status 2 when the engine fails to open, ask or close; 1 when a count or an
// entry cannot be read or the storage cannot be had (the table then empty).
void CB0_LIRE_EN_BD(CB0_TABLE& t, bool& existe, int& ier) {
  t = CB0_TABLE{};
  bool entrees = false;
  const auto s = ENR::ENR_LIRE(NOM_CB0, 1, [&](ENR::Transferts& tr) { LOC_DECRIRE(t, tr, entrees); }, existe);
  const bool lecture = s == ENR::ENR_ECHEC || s == ENR::ENR_REFUS || s == ENR::ENR_MEMOIRE;
  ier = lecture ? 1 : VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s, false, existe);
  if (lecture) t = CB0_TABLE{};
}

}  // namespace CB0_MOD
