// The per-bar material list and its "+VEGMATERIAU" record.
#include "Materiau/VEG_BAR_MAT_MOD.hpp"

#include <algorithm>
#include <new>
#include <string_view>
#include <type_traits>

#include "Base/QOR_VERIFIER_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace VEG_BAR_MAT_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_VEG = "+VEGMATERIAU";
constexpr int CLE_LISTE = 1;
// Words of one stored entry: a logical, two integers, eight reals.
constexpr std::int64_t MOTS_ENTREE = 19;

bool VEG_DANS(const VEG_LST_BAR_MAT_STR& l, std::int32_t i) {
  return i >= 1 && i <= l.NB_BAR_ALLOUE && i <= std::int32_t(l.LST_BAR_MAT.size());
}

// Applies f(field of the entry, value of the parameters) in argument order.
template <class E, class P, class F>
void VEG_CHAMPS(E& e, P& p, F f) {
  f(e.DEFINI, p.DEFINI);
  f(e.NUM_MAT, p.NUM_MAT);
  f(e.POIDS_VOLUMIQUE, p.POIDS_VOLUMIQUE);
  f(e.POISSON, p.POISSON);
  f(e.DILATATION, p.DILATATION);
  f(e.MODULE_YOUNG, p.MODULE_YOUNG);
  f(e.DATE_ACTIVATION, p.DATE_ACTIVATION);
  f(e.AGE_ACTIVATION, p.AGE_ACTIVATION);
  f(e.AGE_COURANT, p.AGE_COURANT);
  f(e.ACCELERATION, p.ACCELERATION);
  f(e.NUM_AMORTISSEMENT, p.NUM_AMORTISSEMENT);
}

// One field of entries 1..m as one table of the engine, in either direction.
template <class T>
void VEG_COLONNE(ENR::Transferts& t, decltype(VEG_LST_BAR_MAT_STR::LST_BAR_MAT)& v, std::int32_t m,
                 T VEG_BAR_MAT_STR::*champ) {
  if (m <= 0 || !t) return;
  // One column of each type kept from transfer to transfer: every value in
  // use is set before it goes.
  static const FILS_MOD::FILS_PROPRE<std::vector<T>> propre;
  std::vector<T>& colonne = *propre;
  colonne.resize(std::size_t(m));
  // A read sets the whole column: only a write gathers it.
  if (!t.lecture())
    for (std::size_t i = 0; i < colonne.size(); ++i) colonne[i] = v[i].*champ;
  if constexpr (std::is_same_v<T, bool>) t.logiques(colonne);
  else if constexpr (std::is_same_v<T, double>) t.reels(colonne);
  else t.entiers(colonne);
  if (t.lecture() && t)
    for (std::size_t i = 0; i < colonne.size(); ++i) v[i].*champ = colonne[i];
}

// The list: its flag and two counts, then entries 1..NB_BAR field by field.
// Reading makes the list to the stored allocation (19 words at least an
// entry bound it); entries beyond NB_BAR keep their defaults.
void VEG_DECRIRE(VEG_LST_BAR_MAT_STR& l, ENR::Transferts& t) {
  bool ok_alloue = l.OK_ALLOUE;
  std::int32_t nb = l.NB_BAR, alloues = l.NB_BAR_ALLOUE;
  t.logique(ok_alloue).entier(nb).compte(alloues, MOTS_ENTREE);
  if (!t) return;
  if (t.lecture()) {
    VEG_LST_BAR_MAT_ALLOUER(l, alloues);
    l.NB_BAR = std::clamp(nb, 0, l.NB_BAR_ALLOUE);
  }
  using E = VEG_BAR_MAT_STR;
  auto& v = l.LST_BAR_MAT;
  const std::int32_t m = l.NB_BAR;
  VEG_COLONNE(t, v, m, &E::DEFINI);
  VEG_COLONNE(t, v, m, &E::NUM_MAT);
  VEG_COLONNE(t, v, m, &E::MODULE_YOUNG);
  VEG_COLONNE(t, v, m, &E::POIDS_VOLUMIQUE);
  VEG_COLONNE(t, v, m, &E::POISSON);
  VEG_COLONNE(t, v, m, &E::DILATATION);
  VEG_COLONNE(t, v, m, &E::DATE_ACTIVATION);
  VEG_COLONNE(t, v, m, &E::AGE_ACTIVATION);
  VEG_COLONNE(t, v, m, &E::AGE_COURANT);
  VEG_COLONNE(t, v, m, &E::NUM_AMORTISSEMENT);
  VEG_COLONNE(t, v, m, &E::ACCELERATION);
}

}  // namespace

void VEG_LST_BAR_MAT_ALLOUER(VEG_LST_BAR_MAT_STR& l, std::int32_t n) {
  n = std::max(n, 0);
  l.LST_BAR_MAT.assign(std::size_t(n), VEG_BAR_MAT_STR{});
  l.OK_ALLOUE = true;
  l.NB_BAR_ALLOUE = n;
}

bool VEG_OK_LST_BAR_MAT_ALLOUE(const VEG_LST_BAR_MAT_STR& l) { return l.OK_ALLOUE; }

void VEG_LST_BAR_MAT_REALLOUER(VEG_LST_BAR_MAT_STR& l, std::int32_t n, int& ier, std::optional<std::int32_t> maximum) {
  ier = VEG_OK;
  if (l.NB_BAR_ALLOUE >= n) return;
  std::int32_t c = n + 100;
  if (maximum && *maximum < c) c = *maximum;
  c = std::max(c, 0);
  if (!QOR_VERIFIER(l.NB_BAR <= std::int32_t(l.LST_BAR_MAT.size()) && l.NB_BAR <= c,
                    "materiaux des barres : entrees en service au-dela de la liste")) {
    ier = VEG_HORS_LISTE;
    return;
  }
  // The new array is built whole before the list changes.
  decltype(l.LST_BAR_MAT) nouveau;
  try {
    nouveau.assign(std::size_t(c), VEG_BAR_MAT_STR{});
  } catch (const std::bad_alloc&) {
    ier = VEG_MEMOIRE;
    return;
  }
  const std::int32_t nb = std::max(l.NB_BAR, 0);
  std::copy_n(l.LST_BAR_MAT.begin(), nb, nouveau.begin());
  l.LST_BAR_MAT = std::move(nouveau);
  l.OK_ALLOUE = true;
  l.NB_BAR_ALLOUE = c;
  l.NB_BAR = nb;
}

// Emptied in place: a list filled again takes the same storage (fresh memory
// costs the machine a page clearing, at every restore of a large model).
void VEG_LST_BAR_MAT_VIDER(VEG_LST_BAR_MAT_STR& l) {
  l.LST_BAR_MAT.clear();
  l.OK_ALLOUE = false;
  l.NB_BAR = 0;
  l.NB_BAR_ALLOUE = 0;
}

void VEG_BAR_MAT_VIDER(VEG_BAR_MAT_STR& e) { e = VEG_BAR_MAT_STR{}; }

void VEG_LST_BAR_FIXER_NB(VEG_LST_BAR_MAT_STR& l, std::int32_t n) { l.NB_BAR = n; }

std::int32_t VEG_LST_BAR_MAT_NB_BAR(const VEG_LST_BAR_MAT_STR& l) { return l.NB_BAR; }

std::int32_t VEG_LST_BAR_MAT_NB_BAR_ALLOUE(const VEG_LST_BAR_MAT_STR& l) { return l.NB_BAR_ALLOUE; }

void VEG_LST_BAR_MAT_LIRE(const VEG_LST_BAR_MAT_STR& l, std::int32_t i, VEG_BAR_MAT_STR& e, int& ier) {
  if (!VEG_DANS(l, i)) {
    e = VEG_BAR_MAT_STR{};
    ier = VEG_HORS_LISTE;
    return;
  }
  e = l.LST_BAR_MAT[std::size_t(i - 1)];
  ier = VEG_OK;
}

void VEG_LST_BAR_MAT_FIXER_PARAM(VEG_LST_BAR_MAT_STR& l, std::int32_t i, const ParamBarMatOpt& p) {
  if (VEG_DANS(l, i)) VEG_BAR_MAT_FIXER_PARAM(l.LST_BAR_MAT[std::size_t(i - 1)], p);
}

void VEG_LST_BAR_MAT_LIRE_PARAM(const VEG_LST_BAR_MAT_STR& l, std::int32_t i, ParamBarMat& p, int& ier) {
  if (!VEG_DANS(l, i)) {
    ier = VEG_INDICE;
    return;
  }
  VEG_BAR_MAT_LIRE_PARAM(l.LST_BAR_MAT[std::size_t(i - 1)], p);
  ier = VEG_OK;
}

void VEG_BAR_MAT_FIXER_PARAM(VEG_BAR_MAT_STR& e, const ParamBarMatOpt& p) {
  VEG_CHAMPS(e, p, [](auto& c, const auto& v) {
    if (v) c = *v;
  });
}

void VEG_BAR_MAT_LIRE_PARAM(const VEG_BAR_MAT_STR& e, ParamBarMat& p) {
  VEG_CHAMPS(e, p, [](const auto& c, auto& v) { v = c; });
}

void VEG_LST_BAR_MAT_ECRIRE_EN_BD(VEG_LST_BAR_MAT_STR& l, std::int32_t n, int& ier) {
  const std::int32_t alloues = l.OK_ALLOUE ? std::int32_t(l.LST_BAR_MAT.size()) : 0;
  l.NB_BAR = std::max(std::min(n, alloues), 0);
  const auto s = ENR::ENR_ECRIRE(NOM_VEG, CLE_LISTE, [&](ENR::Transferts& t) { VEG_DECRIRE(l, t); });
  ier = s == ENR::ENR_OK ? VEG_OK : VEG_ECHEC_BD;
}

void VEG_LST_BAR_MAT_LIRE_EN_BD(VEG_LST_BAR_MAT_STR& l, bool& trouve, int& ier) {
  VEG_LST_BAR_MAT_VIDER(l);
  const auto s = ENR::ENR_LIRE(NOM_VEG, CLE_LISTE, [&](ENR::Transferts& t) { VEG_DECRIRE(l, t); }, trouve);
  ier = s == ENR::ENR_OK ? VEG_OK : VEG_ECHEC_BD;
}

}  // namespace VEG_BAR_MAT_MOD
