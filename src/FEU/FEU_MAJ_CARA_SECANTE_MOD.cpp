// FEU_MAJ_CARA_SECANTE_MOD: the hot secant results table and its record.
//
// The record of "*i", key the fire case number, in transfer order:
//   NB_BAR (int32), then for each bar, in table order:
//   NDIM NUM_BAR NUM_EXT_BAR NUM_SEC NMAILLE NACIER NPREC (7 int32),
//   KR(3) EXC_Y_THERM EXC_Z_THERM ROT_THERM TAB_DEF_BAR(3) RKR(3),
//   NEFF (int32), EFF(6) TAB_DEF_TOT(3) TAB_XYZ_EXTR(3 x 2) REPERE0(3 x 3),
//   XL HAUTEUR ALPHA E0 S0 IY0 IZ0 TAB_CARA0(16) CDG_DESSIN(2),
//   the rebars (Y Z SIG T), the tendons (ICAB; Y Z SIG T RAY_CAB), the cells
//   (Y Z SIG T TMAX).
// The counts go together, cells first, while the items follow in the order
// rebars, tendons, cells. Fixed arrays are stored whole, whatever NDIM.
#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"

#include <algorithm>
#include <new>
#include <string>

#include "BD/QOR_LST_CODES_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace FEU_MAJ_CARA_SECANTE_MOD {

namespace {

// Result kind of the fire cases, whose third connection name holds the record.
constexpr int GENRE_CAS_FEU = 15;

template <class T>
void FEU_FIXER(T& champ, const std::optional<T>& v) {
  if (v) champ = *v;
}
template <class T>
void FEU_LIRE(const T& champ, T* v) {
  if (v) *v = champ;
}

// The first n entries of `source` into `cible` (n bounded by both extents).
template <std::size_t N>
void FEU_FIXER_TABLEAU(std::array<double, N>& cible, std::span<const double> source, std::int32_t n) {
  if (source.empty() || n < 1) return;
  const std::size_t k = std::min({std::size_t(n), N, source.size()});
  std::copy_n(source.begin(), k, cible.begin());
}
template <std::size_t N>
void FEU_LIRE_TABLEAU(const std::array<double, N>& source, std::span<double> cible, std::int32_t n) {
  if (cible.empty() || n < 1) return;
  const std::size_t k = std::min({std::size_t(n), N, cible.size()});
  std::copy_n(source.begin(), k, cible.begin());
}

// The entries of EFF an NDIM fixes: 3 NDIM - 3 from NDIM 2 on.
std::int32_t FEU_NB_EFFORTS(std::int32_t ndim) { return ndim >= 2 ? 3 * ndim - 3 : 0; }

template <class T>
void FEU_ALLOUER(std::optional<std::vector<T>>& tableau, std::int32_t& compte, std::int32_t n) {
  tableau.emplace(std::size_t(std::max(n, 0)));
  compte = n;
}
template <class T>
T& FEU_ITEM(std::optional<std::vector<T>>& tableau, std::int32_t i) {
  return tableau->at(std::size_t(i - 1));
}
template <class T>
const T& FEU_ITEM(const std::optional<std::vector<T>>& tableau, std::int32_t i) {
  return tableau->at(std::size_t(i - 1));
}

}  // namespace

// ---- item records -----------------------------------------------------------------------------

void FEU_FIXER_PARAM_MAILLE(MAILLE_STR& m, std::optional<double> Y, std::optional<double> Z,
                            std::optional<double> SIG, std::optional<double> T, std::optional<double> TMAX) {
  FEU_FIXER(m.Y, Y), FEU_FIXER(m.Z, Z), FEU_FIXER(m.SIG, SIG), FEU_FIXER(m.T, T), FEU_FIXER(m.TMAX, TMAX);
}
void FEU_LIRE_PARAM_MAILLE(const MAILLE_STR& m, double* Y, double* Z, double* SIG, double* T, double* TMAX) {
  FEU_LIRE(m.Y, Y), FEU_LIRE(m.Z, Z), FEU_LIRE(m.SIG, SIG), FEU_LIRE(m.T, T), FEU_LIRE(m.TMAX, TMAX);
}
void FEU_FIXER_PARAM_ACIER(F_ACIER_STR& a, std::optional<double> Y, std::optional<double> Z,
                           std::optional<double> SIG, std::optional<double> T) {
  FEU_FIXER(a.Y, Y), FEU_FIXER(a.Z, Z), FEU_FIXER(a.SIG, SIG), FEU_FIXER(a.T, T);
}
void FEU_LIRE_PARAM_ACIER(const F_ACIER_STR& a, double* Y, double* Z, double* SIG, double* T) {
  FEU_LIRE(a.Y, Y), FEU_LIRE(a.Z, Z), FEU_LIRE(a.SIG, SIG), FEU_LIRE(a.T, T);
}
void FEU_FIXER_PARAM_PREC(F_PREC_STR& p, std::optional<std::int32_t> ICAB, std::optional<double> Y,
                          std::optional<double> Z, std::optional<double> SIG, std::optional<double> T,
                          std::optional<double> RAY_CAB) {
  FEU_FIXER(p.ICAB, ICAB), FEU_FIXER(p.Y, Y), FEU_FIXER(p.Z, Z), FEU_FIXER(p.SIG, SIG), FEU_FIXER(p.T, T);
  FEU_FIXER(p.RAY_CAB, RAY_CAB);
}
void FEU_LIRE_PARAM_PREC(const F_PREC_STR& p, std::int32_t* ICAB, double* Y, double* Z, double* SIG, double* T,
                         double* RAY_CAB) {
  FEU_LIRE(p.ICAB, ICAB), FEU_LIRE(p.Y, Y), FEU_LIRE(p.Z, Z), FEU_LIRE(p.SIG, SIG), FEU_LIRE(p.T, T);
  FEU_LIRE(p.RAY_CAB, RAY_CAB);
}

// ---- bar record -------------------------------------------------------------------------------

namespace {

// The bar record's fields with the accessors' arguments of the same names,
// in the record's order: `un` for one value, `tab` for an array of n
// entries (n from the record's ndim: ndim, 3 ndim - 3, or fixed).
template <class B, class A, class Un, class Tab>
void LOC_CHAMPS_BARRE(B& b, const A& a, std::int32_t ndim, Un un, Tab tab) {
  un(b.NDIM, a.NDIM), un(b.NUM_BAR, a.NUM_BAR), un(b.NUM_EXT_BAR, a.NUM_EXT_BAR), un(b.NUM_SEC, a.NUM_SEC);
  tab(b.KR, a.OPT_KR, ndim);
  un(b.EXC_Y_THERM, a.EXC_Y_THERM), un(b.EXC_Z_THERM, a.EXC_Z_THERM), un(b.ROT_THERM, a.ROT_THERM);
  tab(b.TAB_DEF_BAR, a.OPT_TAB_DEF_BAR, ndim);
  tab(b.RKR, a.OPT_RKR, ndim);
  un(b.NEFF, a.NEFF);
  tab(b.EFF, a.OPT_EFF, FEU_NB_EFFORTS(ndim));
  tab(b.TAB_DEF_TOT, a.OPT_TAB_DEF_TOT, ndim);
  tab(b.TAB_XYZ_EXTR, a.TAB_XYZ_EXTR, 6);
  tab(b.REPERE0, a.REPERE0, 9);
  un(b.XL, a.XL), un(b.HAUTEUR, a.HAUTEUR), un(b.ALPHA, a.ALPHA), un(b.E0, a.E0);
  un(b.S0, a.S0), un(b.IY0, a.IY0), un(b.IZ0, a.IZ0);
  tab(b.TAB_CARA0, a.OPT_TAB_CARA0, 16);
  tab(b.CDG_DESSIN, a.CDG_DESSIN, 2);
}

}  // namespace

// The arrays take the NDIM the same call sets, else the stored one.
void FEU_FIXER_PARAM_CARA_BAR(F_BAR_RESU_STR& b, const PARAM_CARA_BAR& p) {
  LOC_CHAMPS_BARRE(
      b, p, p.NDIM.value_or(b.NDIM), [](auto& champ, const auto& v) { FEU_FIXER(champ, v); },
      [](auto& champ, const auto& source, std::int32_t n) { FEU_FIXER_TABLEAU(champ, source, n); });
}

void FEU_LIRE_PARAM_CARA_BAR(const F_BAR_RESU_STR& b, const LECTURE_CARA_BAR& l) {
  LOC_CHAMPS_BARRE(
      b, l, b.NDIM, [](const auto& champ, auto* v) { FEU_LIRE(champ, v); },
      [](const auto& champ, const auto& cible, std::int32_t n) { FEU_LIRE_TABLEAU(champ, cible, n); });
}

void FEU_ALLOUER_ACIER_CARA_BAR(F_BAR_RESU_STR& b, std::int32_t n) { FEU_ALLOUER(b.TAB_ACIER, b.NACIER, n); }
void FEU_ALLOUER_PREC_CARA_BAR(F_BAR_RESU_STR& b, std::int32_t n) { FEU_ALLOUER(b.TAB_PREC, b.NPREC, n); }
void FEU_ALLOUER_MAILLE_CARA_BAR(F_BAR_RESU_STR& b, std::int32_t n) { FEU_ALLOUER(b.TAB_MAILLE, b.NMAILLE, n); }
std::int32_t FEU_NACIER_CARA_BAR(const F_BAR_RESU_STR& b) { return b.NACIER; }
std::int32_t FEU_NPREC_CARA_BAR(const F_BAR_RESU_STR& b) { return b.NPREC; }
std::int32_t FEU_NMAILLE_CARA_BAR(const F_BAR_RESU_STR& b) { return b.NMAILLE; }

void FEU_COPIER_ACIER_DANS_CARA_BAR(F_BAR_RESU_STR& b, const F_ACIER_STR& a, std::int32_t i) {
  FEU_ITEM(b.TAB_ACIER, i) = a;
}
void FEU_COPIER_PREC_DANS_CARA_BAR(F_BAR_RESU_STR& b, const F_PREC_STR& p, std::int32_t i) {
  FEU_ITEM(b.TAB_PREC, i) = p;
}
void FEU_COPIER_MAILLE_DANS_CARA_BAR(F_BAR_RESU_STR& b, const MAILLE_STR& m, std::int32_t i) {
  FEU_ITEM(b.TAB_MAILLE, i) = m;
}
void FEU_LIRE_ACIER_BAR_I(const F_BAR_RESU_STR& b, F_ACIER_STR& a, std::int32_t i) { a = FEU_ITEM(b.TAB_ACIER, i); }
void FEU_LIRE_PREC_BAR_I(const F_BAR_RESU_STR& b, F_PREC_STR& p, std::int32_t i) { p = FEU_ITEM(b.TAB_PREC, i); }
void FEU_LIRE_MAILLE_BAR_I(const F_BAR_RESU_STR& b, MAILLE_STR& m, std::int32_t i) { m = FEU_ITEM(b.TAB_MAILLE, i); }

void FEU_BAR_CARA_VIDER(F_BAR_RESU_STR& b) {
  // The end points, the frame and the counts stay: every caller sets them
  // again (setter and allocations) or discards the record.
  const auto xyz = b.TAB_XYZ_EXTR;
  const auto repere = b.REPERE0;
  const std::int32_t na = b.NACIER, np = b.NPREC, nm = b.NMAILLE;
  b = F_BAR_RESU_STR{};
  b.TAB_XYZ_EXTR = xyz, b.REPERE0 = repere;
  b.NACIER = na, b.NPREC = np, b.NMAILLE = nm;
}

// ---- table ------------------------------------------------------------------------------------

std::int32_t FEU_NB_BAR_FEU(const FEU_RESU_CARA_SECANTE& t) { return t.NB_BAR; }

void FEU_EXISTE_BAR(const FEU_RESU_CARA_SECANTE& t, std::int32_t barre, bool& trouve, std::int32_t* position) {
  trouve = false;
  if (position) *position = 0;
  if (!t.TAB_BAR_RESU_STR) return;
  const auto& tab = *t.TAB_BAR_RESU_STR;
  const std::int32_t n = std::min(t.NB_BAR, std::int32_t(tab.size()));
  for (std::int32_t i = 1; i <= n; ++i)
    if (tab[std::size_t(i - 1)].NUM_BAR == barre) {
      trouve = true;
      if (position) *position = i;
      return;
    }
}

void FEU_LIRE_F_CARA_BAR_I(const FEU_RESU_CARA_SECANTE& t, F_BAR_RESU_STR& b, std::int32_t i) {
  b = t.TAB_BAR_RESU_STR->at(std::size_t(i - 1));
}
void FEU_COPIER_BAR_DANS_F_CARA_BAR(FEU_RESU_CARA_SECANTE& t, const F_BAR_RESU_STR& b, std::int32_t i) {
  t.TAB_BAR_RESU_STR->at(std::size_t(i - 1)) = b;
}

void FEU_MODIFIER_1_BAR(std::int32_t barre, FEU_RESU_CARA_SECANTE& t, const F_BAR_RESU_STR& b, bool& trouve) {
  std::int32_t i = 0;
  FEU_EXISTE_BAR(t, barre, trouve, &i);
  if (trouve) FEU_COPIER_BAR_DANS_F_CARA_BAR(t, b, i);
}

void FEU_AJOUTER_1_BAR(FEU_RESU_CARA_SECANTE& t, const F_BAR_RESU_STR& b, bool& ok) {
  constexpr std::size_t PAS = 20;  // slots added at a time
  ok = true;
  try {
    if (!t.TAB_BAR_RESU_STR)
      t.TAB_BAR_RESU_STR.emplace(PAS);
    else if (std::size_t(std::max(t.NB_BAR, 0)) >= t.TAB_BAR_RESU_STR->size())
      t.TAB_BAR_RESU_STR->resize(t.TAB_BAR_RESU_STR->size() + PAS);  // records 1..NB_BAR keep their slots
    // The copy is made before the count grows, so a failure adds nothing.
    F_BAR_RESU_STR copie = b;
    t.TAB_BAR_RESU_STR->at(std::size_t(std::max(t.NB_BAR, 0))) = std::move(copie);
    t.NB_BAR = std::max(t.NB_BAR, 0) + 1;
  } catch (const std::bad_alloc&) {
    ok = false;
  }
}

void FEU_TAB_BAR_CARA_VIDER(FEU_RESU_CARA_SECANTE& t) {
  t.TAB_BAR_RESU_STR.reset();
  t.NB_BAR = 0;
}

// ---- database record --------------------------------------------------------------------------

namespace {

using VLD_ENREGISTREMENT_MOD::Transferts;

// 4-byte words of one stored item, bounding the counts read back.
constexpr std::int64_t MOTS_ACIER = 8, MOTS_PREC = 11, MOTS_MAILLE = 10;
// Words of a bar record without its items.
constexpr std::int64_t MOTS_BARRE = 8 * 4 + 2 * (3 + 3 + 3 + 3 + 6 + 3 + 6 + 9 + 7 + 16 + 2 + 3);

std::string FEU_NOM_ENREGISTREMENT() {
  std::string plus, moins, etoile;
  QOR_LST_CODES_MOD::LST_NOMS_CONNEXIONS(GENRE_CAS_FEU, moins, plus, nullptr, &etoile);
  return etoile;
}

// One item array: in reading it is made to the count read (even 0) before
// its items.
template <class T, class F>
void FEU_DECRIRE_ITEMS(Transferts& t, std::optional<std::vector<T>>& tableau, std::int32_t n, F decrire) {
  if (t.lecture()) tableau.emplace(std::size_t(std::max(n, 0)));
  if (!tableau) return;  // writing a record whose array was never made: its count says 0 items
  for (std::int32_t i = 0; i < n && t.ok(); ++i) decrire(t, (*tableau)[std::size_t(i)]);
}

void FEU_DECRIRE_BARRE(Transferts& t, F_BAR_RESU_STR& b) {
  t.entier(b.NDIM).entier(b.NUM_BAR).entier(b.NUM_EXT_BAR).entier(b.NUM_SEC);
  t.compte(b.NMAILLE, MOTS_MAILLE).compte(b.NACIER, MOTS_ACIER).compte(b.NPREC, MOTS_PREC);
  t.reels(b.KR).reel(b.EXC_Y_THERM).reel(b.EXC_Z_THERM).reel(b.ROT_THERM).reels(b.TAB_DEF_BAR).reels(b.RKR);
  t.entier(b.NEFF).reels(b.EFF).reels(b.TAB_DEF_TOT).reels(b.TAB_XYZ_EXTR).reels(b.REPERE0);
  t.reel(b.XL).reel(b.HAUTEUR).reel(b.ALPHA).reel(b.E0).reel(b.S0).reel(b.IY0).reel(b.IZ0);
  t.reels(b.TAB_CARA0).reels(b.CDG_DESSIN);
  if (!t.ok()) return;
  FEU_DECRIRE_ITEMS(t, b.TAB_ACIER, b.NACIER,
                    [](Transferts& u, F_ACIER_STR& a) { u.reel(a.Y).reel(a.Z).reel(a.SIG).reel(a.T); });
  FEU_DECRIRE_ITEMS(t, b.TAB_PREC, b.NPREC, [](Transferts& u, F_PREC_STR& p) {
    u.entier(p.ICAB).reel(p.Y).reel(p.Z).reel(p.SIG).reel(p.T).reel(p.RAY_CAB);
  });
  FEU_DECRIRE_ITEMS(t, b.TAB_MAILLE, b.NMAILLE, [](Transferts& u, MAILLE_STR& m) {
    u.reel(m.Y).reel(m.Z).reel(m.SIG).reel(m.T).reel(m.TMAX);
  });
}

}  // namespace

void FEU_CARA_SECAN_ECRIRE_EN_BD(const FEU_RESU_CARA_SECANTE& t, std::int32_t cle, int& ier) {
  ier = FCS_OK;
  // A record whose count exceeds what its array holds writes the records it
  // has: a count the reader could not follow is never stored.
  const std::int32_t n =
      t.TAB_BAR_RESU_STR ? std::min(t.NB_BAR, std::int32_t(t.TAB_BAR_RESU_STR->size())) : std::min(t.NB_BAR, 0);
  // The walk takes references: a copy of each record is written, the
  // caller's table stays constant, and an item count larger than the array
  // made for it is cut to the array.
  const auto statut = VLD_ENREGISTREMENT_MOD::ENR_ECRIRE(FEU_NOM_ENREGISTREMENT(), cle, [&](Transferts& w) {
    std::int32_t nb = n;
    w.entier(nb);
    for (std::int32_t i = 0; i < nb && w.ok(); ++i) {
      F_BAR_RESU_STR b = (*t.TAB_BAR_RESU_STR)[std::size_t(i)];
      const auto taille = [](const auto& tab, std::int32_t c) {
        return tab ? std::min(std::max(c, 0), std::int32_t(tab->size())) : 0;
      };
      b.NACIER = taille(b.TAB_ACIER, b.NACIER);
      b.NPREC = taille(b.TAB_PREC, b.NPREC);
      b.NMAILLE = taille(b.TAB_MAILLE, b.NMAILLE);
      FEU_DECRIRE_BARRE(w, b);
    }
  });
  if (statut != VLD_ENREGISTREMENT_MOD::ENR_OK) ier = FCS_BASE;
}

void FEU_CARA_SECAN_EFFACER_EN_BD(std::int32_t cle, int& ier) {
  ier = VLD_ENREGISTREMENT_MOD::ENR_EFFACER(FEU_NOM_ENREGISTREMENT(), cle) == VLD_ENREGISTREMENT_MOD::ENR_OK ? FCS_OK
                                                                                                   : FCS_BASE;
}

void FEU_CARA_SECAN_LIRE_EN_BD(FEU_RESU_CARA_SECANTE& t, std::int32_t cle, bool& existe, int& ier) {
  ier = FCS_OK;
  existe = false;
  FEU_TAB_BAR_CARA_VIDER(t);
  const auto statut = VLD_ENREGISTREMENT_MOD::ENR_LIRE(
      FEU_NOM_ENREGISTREMENT(), cle,
      [&](Transferts& r) {
        if (!r.compte(t.NB_BAR, MOTS_BARRE) || t.NB_BAR < 1) return;
        t.TAB_BAR_RESU_STR.emplace(std::size_t(t.NB_BAR));
        for (auto& b : *t.TAB_BAR_RESU_STR) {
          FEU_DECRIRE_BARRE(r, b);
          if (!r.ok()) return;
        }
      },
      existe);
  if (statut != VLD_ENREGISTREMENT_MOD::ENR_OK) ier = FCS_BASE;
}

}  // namespace FEU_MAJ_CARA_SECANTE_MOD
