// MP_MASSE_P_MOD: the mass store (see the header).
#include "Dynamique/MP_MASSE_P_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <stdexcept>
#include <string_view>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace MP_MASSE_P_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_MASSES = "+MP0";
constexpr std::int32_t CLE_MASSES = 1;

// Room for the nb bars a record announces, taken at once in reading. A
// bar's entry in memory is far larger than its least stored form: room
// beyond RESERVE_LECTURE_MAX bars is not taken ahead (the table then grows
// as the bars are read), nor any when memory is short.
constexpr std::int32_t RESERVE_LECTURE_MAX = 1 << 18;
void MP_RESERVER_LECTURE(std::vector<BAR_MP>& table, std::int32_t nb) {
  try {
    table.reserve(std::size_t(std::clamp(nb, 0, RESERVE_LECTURE_MAX)));
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
}

// The record, the same walk in both directions (sizes read before the
// tables they size). A count is bounded by what one record can hold: a bar at
// least its number and its count of masses, a node its number and its 6 x 6
// reals. A bar is two transfers: its number and count of masses, then the
// reals of its entries one after the other (each 12 x 12, then 3 x 2, by
// columns).
void MP_DECRIRE(MASSE_P& store, ENR::Transferts& t) {
  constexpr std::size_t REELS_ENTREE = 144 + 6;
  std::int32_t nb = std::int32_t(store.TAB_BAR_MP.size());
  if (!t.compte(nb, 2).verifier(nb >= 0)) return;
  if (t.lecture()) {
    store.TAB_BAR_MP.clear();
    MP_RESERVER_LECTURE(store.TAB_BAR_MP, nb);
  }
  std::array<std::int32_t, 2> tete{};
  std::array<double, 2 * REELS_ENTREE> reels{};
  for (std::int32_t i = 0; i < nb && t; ++i) {
    if (t.lecture()) store.TAB_BAR_MP.emplace_back();
    BAR_MP& b = store.TAB_BAR_MP[std::size_t(i)];
    tete = {b.NUM_BAR, b.NB_MP};
    if (!t.entiers(tete).verifier(tete[1] >= 0 && tete[1] <= 2)) return;
    b.NUM_BAR = tete[0];
    b.NB_MP = tete[1];
    const std::size_t n = std::size_t(b.NB_MP);
    if (!t.lecture())
      for (std::size_t j = 0; j < n; ++j) {
        const MASSE_BAR_MP& e = b.TAB_MP_BAR_MP[j];
        double* r = std::copy(e.MAT_MASSES.begin(), e.MAT_MASSES.end(), &reels[j * REELS_ENTREE]);
        std::copy(e.EXC.begin(), e.EXC.end(), r);
      }
    if (n > 0 && !t.reels(std::span<double>(reels.data(), n * REELS_ENTREE))) return;
    if (t.lecture())
      for (std::size_t j = 0; j < n; ++j) {
        MASSE_BAR_MP& e = b.TAB_MP_BAR_MP[j];
        const double* r = &reels[j * REELS_ENTREE];
        std::copy_n(r, e.MAT_MASSES.size(), e.MAT_MASSES.begin());
        std::copy_n(r + e.MAT_MASSES.size(), e.EXC.size(), e.EXC.begin());
      }
  }
  std::int32_t nn = std::int32_t(store.TAB_NOEUD_MP.size());
  if (!t.compte(nn, 1 + 2 * 36).verifier(nn >= 0)) return;
  store.TAB_NOEUD_MP.resize(std::size_t(nn));
  for (NOEUD_MP& p : store.TAB_NOEUD_MP) t.entier(p.NUM_NOEUD).reels(p.MAT_MASSES);  // 6 x 6 by columns
}

// The first nb records of `table` by number; a table that moved or shrank
// is indexed from its first record.
template <class T, class Numero>
void LOC_COMPLETER_INDEX(const std::vector<T>& table, IndexNumeros& index, Numero numero) {
  if (index.table != table.data() || index.nb > table.size()) {
    index.rang.clear();
    index.nb = 0;
    index.table = table.data();
  }
  for (; index.nb < table.size(); ++index.nb) index.rang.try_emplace(numero(table[index.nb]), int(index.nb) + 1);
}

template <class T, class Numero>
int LOC_RANG(const std::vector<T>& table, IndexNumeros& index, int num, Numero numero) {
  for (int essai = 0; essai < 2; ++essai) {
    LOC_COMPLETER_INDEX(table, index, numero);
    const auto it = index.rang.find(num);
    if (it == index.rang.end()) return 0;
    if (numero(table[std::size_t(it->second - 1)]) == num) return it->second;
    index.nb = table.size() + 1;  // a stale hit: indexed anew once
  }
  return 0;
}

int LOC_NUM_BAR(const BAR_MP& b) { return b.NUM_BAR; }
int LOC_NUM_NOEUD(const NOEUD_MP& n) { return n.NUM_NOEUD; }

}  // namespace

void MP_MASSE_P_INDEXER(const MASSE_P& store) {
  store.INDEX_BAR = IndexNumeros{};
  store.INDEX_NOEUD = IndexNumeros{};
  LOC_COMPLETER_INDEX(store.TAB_BAR_MP, store.INDEX_BAR, LOC_NUM_BAR);
  LOC_COMPLETER_INDEX(store.TAB_NOEUD_MP, store.INDEX_NOEUD, LOC_NUM_NOEUD);
}

void MP_MASSE_P_ECRIRE_EN_BD(MASSE_P& store, int& ier) {
  const auto s = ENR::ENR_ECRIRE(NOM_MASSES, CLE_MASSES, [&](ENR::Transferts& t) { MP_DECRIRE(store, t); });
  ier = s == ENR::ENR_OK ? MP_OK : MP_ECHEC_BD;
}

void MP_MASSE_P_LIRE_EN_BD(MASSE_P& store, bool& existe, int& ier) {
  MP_MASSE_P_VIDER(store);
  MASSE_P lu;
  const auto s = ENR::ENR_LIRE(NOM_MASSES, CLE_MASSES, [&](ENR::Transferts& t) { MP_DECRIRE(lu, t); }, existe);
  ier = s == ENR::ENR_OK ? MP_OK : MP_ECHEC_BD;
  if (s != ENR::ENR_OK) existe = false;
  if (existe) store = std::move(lu);
}

void MP_MASSE_P_VIDER(MASSE_P& store) {
  MP_MASSE_P_VIDER_BAR(store);
  MP_MASSE_P_VIDER_NOEUD(store);
}

int MP_MASSE_P_NB_BAR_MP(const MASSE_P& store) { return int(store.TAB_BAR_MP.size()); }
int MP_MASSE_P_NB_NOEUD_MP(const MASSE_P& store) { return int(store.TAB_NOEUD_MP.size()); }

int MP_RECHERCH_NUM_BAR_MP(const MASSE_P& store, int barre) {
  return LOC_RANG(store.TAB_BAR_MP, store.INDEX_BAR, barre, LOC_NUM_BAR);
}

int MP_RECHERCH_NUM_NOEUD_MP(const MASSE_P& store, int noeud) {
  return LOC_RANG(store.TAB_NOEUD_MP, store.INDEX_NOEUD, noeud, LOC_NUM_NOEUD);
}

int MP_NB_MASS(const MASSE_P& store, int barre) {
  const int rang = MP_RECHERCH_NUM_BAR_MP(store, barre);
  return rang == 0 ? 0 : store.TAB_BAR_MP[std::size_t(rang - 1)].NB_MP;
}

void MP_MASSE_P_LIRE_PARAM_BAR_MP(const MASSE_P& store, int barre, int entree, int& ier, int n,
                                  std::span<double> mat, int dim, std::span<double> exc) {
  const int rang = MP_RECHERCH_NUM_BAR_MP(store, barre);
  if (rang == 0) {
    ier = 1;
    return;
  }
  const BAR_MP& b = store.TAB_BAR_MP[std::size_t(rang - 1)];
  std::fill(mat.begin(), mat.begin() + n * n, 0.0);
  std::fill(exc.begin(), exc.begin() + 2 * dim, 0.0);
  if (entree < 1 || entree > std::min(b.NB_MP, 2)) return;
  const MASSE_BAR_MP& e = b.TAB_MP_BAR_MP[std::size_t(entree - 1)];
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) mat[std::size_t(j * n + i)] = e.MAT_MASSES[std::size_t(j * 12 + i)];
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < dim; ++i) exc[std::size_t(c * dim + i)] = e.EXC[std::size_t(c * 3 + i)];
}

void MP_MASSE_P_LIRE_PARAM_NOEUD_MP(const MASSE_P& store, int noeud, int& ier, int k, std::span<double> mat) {
  const int rang = MP_RECHERCH_NUM_NOEUD_MP(store, noeud);
  if (rang == 0) {
    ier = 1;
    return;
  }
  const NOEUD_MP& p = store.TAB_NOEUD_MP[std::size_t(rang - 1)];
  for (int j = 0; j < k; ++j)
    for (int i = 0; i < k; ++i) mat[std::size_t(j * k + i)] = p.MAT_MASSES[std::size_t(j * 6 + i)];
}

void MP_VIDER_BAR(BAR_MP& r) { r = BAR_MP{}; }

void MP_MASSE_P_VIDER_BAR(MASSE_P& store) {
  store.TAB_BAR_MP.clear();
  store.TAB_BAR_MP.shrink_to_fit();
}

void MP_MASSE_P_VIDER_NOEUD(MASSE_P& store) {
  store.TAB_NOEUD_MP.clear();
  store.TAB_NOEUD_MP.shrink_to_fit();
}

void MP_MASSE_P_FIXER_BAR_MP(BAR_MP& r, int barre, int& ier, int entree, int n, std::span<const double> mat,
                             int dim, std::span<const double> exc) {
  r.NUM_BAR = barre;
  ier = MP_OK;
  if (entree == 0) return;
  if (entree != 1 && entree != 2) return void(ier = MP_INDICE_INVALIDE);
  MASSE_BAR_MP& e = r.TAB_MP_BAR_MP[std::size_t(entree - 1)];
  if (!mat.empty())
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) e.MAT_MASSES[std::size_t(j * 12 + i)] = mat[std::size_t(j * n + i)];
  if (!exc.empty())
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < dim; ++i) e.EXC[std::size_t(j * 3 + i)] = exc[std::size_t(j * dim + i)];
}

void MP_MASSE_P_LIRE_BAR_MAT_MP(const MASSE_P& store, int rang, int entree, int n, std::span<double> mat, int dim,
                                std::span<double> exc, int& ier) {
  if (rang < 1 || rang > MP_MASSE_P_NB_BAR_MP(store)) return void(ier = 1);
  if (ier != 0) return;
  int e = 0;
  MP_MASSE_P_LIRE_PARAM_BAR_MP(store, store.TAB_BAR_MP[std::size_t(rang - 1)].NUM_BAR, entree, e, n, mat, dim, exc);
}

void MP_MASSE_P_MODIFIER_BAR_MP_AU_MASSE_P(MASSE_P& store, const BAR_MP& r, int barre) {
  const int k = MP_RECHERCH_NUM_BAR_MP(store, barre);
  if (k == 0) return;
  store.TAB_BAR_MP[std::size_t(k - 1)] = r;
  if (r.NUM_BAR != barre) store.INDEX_BAR = IndexNumeros{};  // renumbered: indexed anew
}

void MP_MASSE_P_CUMULER_BAR_MP_AU_MASSE_P(MASSE_P& store, const BAR_MP& r, int barre, int i, int k, int& ier) {
  constexpr double TOLERANCE_EXC = 1e-6;
  ier = MP_OK;
  const int rang = MP_RECHERCH_NUM_BAR_MP(store, barre);
  if (rang == 0 || store.TAB_BAR_MP[std::size_t(rang - 1)].NUM_BAR != r.NUM_BAR) return void(ier = MP_CUMUL_NUMERO);
  BAR_MP& st = store.TAB_BAR_MP[std::size_t(rang - 1)];
  if (i < 1 || k < 1 || i > r.NB_MP || k > st.NB_MP) return void(ier = MP_CUMUL_INDICE);
  MASSE_BAR_MP& cible = st.TAB_MP_BAR_MP[std::size_t(k - 1)];
  const MASSE_BAR_MP& apport = r.TAB_MP_BAR_MP[std::size_t(i - 1)];
  const bool sans_exc = std::all_of(cible.EXC.begin(), cible.EXC.end(), [](double v) { return std::abs(v) <= TOLERANCE_EXC; });
  bool memes = true;
  for (std::size_t j = 0; j < 6; ++j) memes = memes && std::abs(cible.EXC[j] - apport.EXC[j]) <= TOLERANCE_EXC;
  if (!sans_exc && !memes) return void(ier = MP_INDICE_INVALIDE);
  for (std::size_t j = 0; j < 144; ++j) cible.MAT_MASSES[j] += apport.MAT_MASSES[j];
  cible.EXC = apport.EXC;
}

bool MP_MASSE_P_RESERVER_BAR(MASSE_P& store, std::size_t nb) {
  auto& t = store.TAB_BAR_MP;
  if (t.capacity() - t.size() >= nb) return true;
  try {
    t.reserve(std::max(t.size() + nb, 2 * t.size()));  // geometric, as one record at a time
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

void MP_MASSE_P_AJOUTER_BAR_MP_AU_MASSE_P(MASSE_P& store, const BAR_MP& r, bool& ajoute) {
  ajoute = true;
  try {
    store.TAB_BAR_MP.push_back(r);  // geometric growth: each record copied O(1) times
  } catch (const std::bad_alloc&) {
    ajoute = false;
  }
}

void MP_MASSE_P_GET_MAT_MASSES(int n, std::span<const double> triangle, std::array<double, 36>& mat) {
  std::size_t j = 0;
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= i; ++k, ++j) {
      mat[std::size_t((k - 1) * 6 + i - 1)] = triangle[j];
      mat[std::size_t((i - 1) * 6 + k - 1)] = triangle[j];
    }
}

void MP_MASSE_P_FIXER_NOEUD_MP(NOEUD_MP& r, int noeud, int k, std::span<const double> mat) {
  r.NUM_NOEUD = noeud;
  if (mat.empty()) return;
  for (int j = 0; j < k; ++j)
    for (int i = 0; i < k; ++i) r.MAT_MASSES[std::size_t(j * 6 + i)] = mat[std::size_t(j * k + i)];
}

void MP_MASSE_P_LIRE_NOEUD_MAT_MP(const MASSE_P& store, int rang, int& ier, int k, std::span<double> mat) {
  if (rang < 1 || rang > MP_MASSE_P_NB_NOEUD_MP(store)) return void(ier = 1);
  if (ier != 0) return;
  const NOEUD_MP& r = store.TAB_NOEUD_MP[std::size_t(rang - 1)];
  for (int j = 0; j < k; ++j)
    for (int i = 0; i < k; ++i) mat[std::size_t(j * k + i)] = r.MAT_MASSES[std::size_t(j * 6 + i)];
}

void MP_MASSE_P_MODIFIER_NOEUD_MP_AU_MASSE_P(MASSE_P& store, const NOEUD_MP& r, int noeud) {
  const int k = MP_RECHERCH_NUM_NOEUD_MP(store, noeud);
  if (k == 0) return;
  store.TAB_NOEUD_MP[std::size_t(k - 1)] = r;
  if (r.NUM_NOEUD != noeud) store.INDEX_NOEUD = IndexNumeros{};
}

void MP_MASSE_P_CUMULER_NOEUD_MP_AU_MASSE_P(MASSE_P& store, const NOEUD_MP& r, int noeud, int& ier) {
  const int k = MP_RECHERCH_NUM_NOEUD_MP(store, noeud);
  if (k == 0 || store.TAB_NOEUD_MP[std::size_t(k - 1)].NUM_NOEUD != r.NUM_NOEUD) return void(ier = 1);
  ier = MP_OK;
  NOEUD_MP& st = store.TAB_NOEUD_MP[std::size_t(k - 1)];
  for (std::size_t j = 0; j < 36; ++j) st.MAT_MASSES[j] += r.MAT_MASSES[j];
}

void MP_MASSE_P_AJOUTER_NOEUD_MP_AU_MASSE_P(MASSE_P& store, const NOEUD_MP& r, bool& ajoute) {
  ajoute = true;
  try {
    store.TAB_NOEUD_MP.push_back(r);
  } catch (const std::bad_alloc&) {
    ajoute = false;
  }
}

int SourceMassesMP::lire_masse_barre(int barre, int entree, int n, std::span<double> a, int dim,
                                     std::span<double> exc) const {
  int ier = 0;
  MP_MASSE_P_LIRE_PARAM_BAR_MP(store_, barre, entree, ier, n, a, dim, exc);
  return ier;
}

int SourceMassesMP::lire_masse_noeud(int noeud, int n, std::span<double> m) const {
  int ier = 0;
  MP_MASSE_P_LIRE_PARAM_NOEUD_MP(store_, noeud, ier, n, m);
  return ier;
}

void MP_CONSTRUIRE_M(bool& ok_masse, int& barre, int& ier, VUES::VueK KB, VUES::VueV WB,
                     std::optional<std::span<const int>> ddl_plastiques) {
  MASSE_P store;
  bool existe = false;
  int e = 0;
  MP_MASSE_P_LIRE_EN_BD(store, existe, e);
  if (!existe || e != 0) MP_MASSE_P_VIDER(store);
  SourceMassesMP source(store);
  ok_masse = false;
  QRN_NOYAU_COMPATIBILITE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok_masse, ier, barre, KB, WB, ddl_plastiques);
}

}  // namespace MP_MASSE_P_MOD
