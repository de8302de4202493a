// MP_MASSE_P_MOD: the mass store (see the header).
#include "Dynamique/MP_MASSE_P_MOD.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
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
template <class T>
void MP_RESERVER_LECTURE(std::vector<T>& table, std::int32_t nb) {
  try {
    table.reserve(std::size_t(std::clamp(nb, 0, RESERVE_LECTURE_MAX)));
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
}

constexpr std::size_t REELS_ENTREE = 144 + 6;  // an entry's matrix, then its eccentricities

// The bars' part of the record in reading: the count, bounded by what one
// record can hold (a bar at least its number and its count of masses), then
// per bar its number, its count of masses (0 to 2) and the reals of its
// entries one after the other (each 12 x 12, then 3 x 2, by columns), two
// transfers a bar. `debut(nb)` is told the count; `prendre(numero, nb_mp,
// reels)` takes each bar as it is read. False when the walk stopped.
template <class Debut, class Prendre>
bool MP_LIRE_BARRES(ENR::Transferts& t, Debut debut, Prendre prendre) {
  std::int32_t nb = 0;
  if (!t.compte(nb, 2).verifier(nb >= 0)) return false;
  debut(nb);
  std::array<std::int32_t, 2> tete{};
  std::array<double, 2 * REELS_ENTREE> reels{};
  for (std::int32_t i = 0; i < nb; ++i) {
    if (!t.entiers(tete).verifier(tete[1] >= 0 && tete[1] <= 2)) return false;
    const std::size_t n = std::size_t(tete[1]) * REELS_ENTREE;
    if (n > 0 && !t.reels(std::span<double>(reels.data(), n))) return false;
    prendre(tete[0], tete[1], std::span<const double>(reels.data(), n));
  }
  return true;
}

// The bars' part of the record in writing, the layout MP_LIRE_BARRES reads:
// the count, then per bar its head (number, count of masses) and the reals
// of its entries, two transfers a bar. `tete(i)` gives bar i's head,
// `reels(i, r)` fills its entries' reals (150 a mass). False when the walk
// stopped.
template <class Tete, class Reels>
bool MP_ECRIRE_BARRES(ENR::Transferts& t, std::int32_t nb, Tete tete, Reels reels) {
  t.compte(nb, 2);
  std::array<std::int32_t, 2> h{};
  std::array<double, 2 * REELS_ENTREE> r{};
  for (std::int32_t i = 0; i < nb; ++i) {
    h = tete(i);
    if (!t.entiers(h).verifier(h[1] >= 0 && h[1] <= 2)) return false;
    const std::size_t n = std::size_t(h[1]) * REELS_ENTREE;
    reels(i, std::span<double>(r.data(), n));
    if (n > 0 && !t.reels(std::span<double>(r.data(), n))) return false;
  }
  return true;
}

// The nodes' part of the record, both directions: the count (a node at least
// its number and its 6 x 6 reals), then per node its number and its matrix
// (6 x 6 by columns).
void MP_DECRIRE_NOEUDS(std::vector<NOEUD_MP>& noeuds, ENR::Transferts& t) {
  std::int32_t nn = std::int32_t(noeuds.size());
  if (!t.compte(nn, 1 + 2 * 36).verifier(nn >= 0)) return;
  noeuds.resize(std::size_t(nn));
  for (NOEUD_MP& p : noeuds) t.entier(p.NUM_NOEUD).reels(p.MAT_MASSES);
}

// The record, the same layout in both directions (sizes read before the
// tables they size): the bars, then the nodes.
void MP_DECRIRE(MASSE_P& store, ENR::Transferts& t) {
  if (t.lecture()) {
    store.TAB_BAR_MP.clear();
    const bool lu = MP_LIRE_BARRES(
        t, [&](std::int32_t nb) { MP_RESERVER_LECTURE(store.TAB_BAR_MP, nb); },
        [&](std::int32_t numero, std::int32_t nb_mp, std::span<const double> reels) {
          BAR_MP& b = store.TAB_BAR_MP.emplace_back();
          b.NUM_BAR = numero;
          b.NB_MP = nb_mp;
          for (std::size_t j = 0; j < std::size_t(nb_mp); ++j) {
            MASSE_BAR_MP& e = b.TAB_MP_BAR_MP[j];
            const double* r = reels.data() + j * REELS_ENTREE;
            std::copy_n(r, e.MAT_MASSES.size(), e.MAT_MASSES.begin());
            std::copy_n(r + e.MAT_MASSES.size(), e.EXC.size(), e.EXC.begin());
          }
        });
    if (lu) MP_DECRIRE_NOEUDS(store.TAB_NOEUD_MP, t);
    return;
  }
  const auto& barres = store.TAB_BAR_MP;
  const bool ecrites = MP_ECRIRE_BARRES(
      t, std::int32_t(barres.size()),
      [&](std::int32_t i) { return std::array<std::int32_t, 2>{barres[std::size_t(i)].NUM_BAR, barres[std::size_t(i)].NB_MP}; },
      [&](std::int32_t i, std::span<double> r) {
        for (std::size_t j = 0; j * REELS_ENTREE < r.size(); ++j) {
          const MASSE_BAR_MP& e = barres[std::size_t(i)].TAB_MP_BAR_MP[j];
          std::copy(e.EXC.begin(), e.EXC.end(), std::copy(e.MAT_MASSES.begin(), e.MAT_MASSES.end(), &r[j * REELS_ENTREE]));
        }
      });
  if (!ecrites) return;
  MP_DECRIRE_NOEUDS(store.TAB_NOEUD_MP, t);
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

namespace {
// Entry i of r added onto entry k of the stored record st (statuses of
// MP_MASSE_P_CUMULER_BAR_MP_AU_MASSE_P but 1).
void MP_CUMULER_BAR(BAR_MP& st, const BAR_MP& r, int i, int k, int& ier) {
  constexpr double TOLERANCE_EXC = 1e-6;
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
}  // namespace

void MP_MASSE_P_CUMULER_BAR_MP_AU_MASSE_P(MASSE_P& store, const BAR_MP& r, int barre, int i, int k, int& ier) {
  ier = MP_OK;
  const int rang = MP_RECHERCH_NUM_BAR_MP(store, barre);
  if (rang == 0 || store.TAB_BAR_MP[std::size_t(rang - 1)].NUM_BAR != r.NUM_BAR) return void(ier = MP_CUMUL_NUMERO);
  MP_CUMULER_BAR(store.TAB_BAR_MP[std::size_t(rang - 1)], r, i, k, ier);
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

void SourceMassesStockees::lire_en_bd(bool& existe, int& ier) {
  *this = SourceMassesStockees{};
  SourceMassesStockees lu;
  const auto s = ENR::ENR_LIRE(
      NOM_MASSES, CLE_MASSES,
      [&](ENR::Transferts& t) {
        const bool barres = MP_LIRE_BARRES(
            t,
            [&](std::int32_t nb) { MP_RESERVER_LECTURE(lu.barres_, nb); },
            [&](std::int32_t numero, std::int32_t nb_mp, std::span<const double> reels) { lu.ajouter(numero, nb_mp, reels); });
        if (barres) MP_DECRIRE_NOEUDS(lu.noeuds_.TAB_NOEUD_MP, t);
      },
      existe);
  ier = s == ENR::ENR_OK ? MP_OK : MP_ECHEC_BD;
  if (s != ENR::ENR_OK) existe = false;
  if (!existe) return;
  *this = std::move(lu);
  MP_MASSE_P_INDEXER(noeuds_);
}

void SourceMassesStockees::ecrire_en_bd(int& ier) {
  const auto s = ENR::ENR_ECRIRE(NOM_MASSES, CLE_MASSES, [&](ENR::Transferts& t) {
    const bool ecrites = MP_ECRIRE_BARRES(
        t, std::int32_t(barres_.size()),
        [&](std::int32_t i) { return std::array<std::int32_t, 2>{barres_[std::size_t(i)].numero, barres_[std::size_t(i)].nb_mp}; },
        [&](std::int32_t i, std::span<double> r) { deplier(barres_[std::size_t(i)], r); });
    if (ecrites) MP_DECRIRE_NOEUDS(noeuds_.TAB_NOEUD_MP, t);
  });
  ier = s == ENR::ENR_OK ? MP_OK : MP_ECHEC_BD;
}

void SourceMassesStockees::ajouter(int numero, int nb_mp, std::span<const double> reels) {
  Barre b;
  b.numero = numero;
  b.nb_mp = nb_mp;
  for (std::size_t j = 0; j < std::size_t(nb_mp); ++j) {
    Entree& e = b.entrees[j];
    const double* r = reels.data() + j * REELS_ENTREE;
    e.premier = termes_.size();
    garder_termes(r);
    e.fin = termes_.size();
    std::copy_n(r + 144, 6, e.exc.begin());
  }
  rang_.try_emplace(numero, barres_.size());  // the first record of a number
  barres_.push_back(b);
}

void SourceMassesStockees::garder_termes(const double* m) {
  // A term is kept when any bit of it is set: -0.0 is kept as it was. Rows
  // of 8 terms with no bit set (most of a lumped matrix) are passed at once.
  for (std::size_t p = 0; p < 144; p += 8) {
    std::uint64_t bits = 0;
    for (std::size_t q = p; q < p + 8; ++q) bits |= std::bit_cast<std::uint64_t>(m[q]);
    if (bits == 0) continue;
    for (std::size_t q = p; q < p + 8; ++q)
      if (std::bit_cast<std::uint64_t>(m[q]) != 0) termes_.push_back({std::uint8_t(q), m[q]});
  }
}

SourceMassesStockees::Barre SourceMassesStockees::compacter(const BAR_MP& r) {
  Barre b;
  b.numero = r.NUM_BAR;
  b.nb_mp = r.NB_MP;
  for (std::size_t j = 0; j < 2; ++j) {
    Entree& e = b.entrees[j];
    const auto& m = r.TAB_MP_BAR_MP[j].MAT_MASSES;
    e.premier = termes_.size();
    garder_termes(m.data());
    e.fin = termes_.size();
    e.exc = r.TAB_MP_BAR_MP[j].EXC;
  }
  return b;
}

void SourceMassesStockees::deplier_entree(const Entree& e, double* matrice, double* exc) const {
  for (std::size_t k = e.premier; k < e.fin; ++k) matrice[termes_[k].position] = termes_[k].valeur;
  std::copy(e.exc.begin(), e.exc.end(), exc);
}

void SourceMassesStockees::deplier(const Barre& b, std::span<double> reels) const {
  std::fill(reels.begin(), reels.end(), 0.0);
  for (std::size_t j = 0; j < 2 && (j + 1) * REELS_ENTREE <= reels.size(); ++j) {
    double* r = reels.data() + j * REELS_ENTREE;
    deplier_entree(b.entrees[j], r, r + 144);
  }
}

void SourceMassesStockees::indexer() {
  rang_.clear();
  for (std::size_t i = 0; i < barres_.size(); ++i) rang_.try_emplace(barres_[i].numero, i);
}

int SourceMassesStockees::rang_barre(int numero) const {
  const auto it = rang_.find(numero);
  return it == rang_.end() ? 0 : int(it->second) + 1;
}

BAR_MP SourceMassesStockees::barre_rang(int rang) const {
  BAR_MP r;
  const Barre& b = barres_[std::size_t(rang - 1)];
  r.NUM_BAR = b.numero;
  r.NB_MP = b.nb_mp;
  for (std::size_t j = 0; j < 2; ++j)
    deplier_entree(b.entrees[j], r.TAB_MP_BAR_MP[j].MAT_MASSES.data(), r.TAB_MP_BAR_MP[j].EXC.data());
  return r;
}

bool SourceMassesStockees::reserver_barres(std::size_t nb) {
  if (barres_.capacity() - barres_.size() >= nb) return true;
  try {
    barres_.reserve(std::max(barres_.size() + nb, 2 * barres_.size()));
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

bool SourceMassesStockees::ajouter_barre(const BAR_MP& r) {
  try {
    const Barre b = compacter(r);
    barres_.push_back(b);
    rang_.try_emplace(b.numero, barres_.size() - 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void SourceMassesStockees::modifier_barre(const BAR_MP& r, int numero) {
  const int rang = rang_barre(numero);
  if (rang == 0) return;
  barres_[std::size_t(rang - 1)] = compacter(r);
  if (r.NUM_BAR != numero) indexer();  // renumbered: each number's first record anew
}

void SourceMassesStockees::cumuler_barre(const BAR_MP& r, int numero, int i, int k, int& ier) {
  ier = MP_OK;
  const int rang = rang_barre(numero);
  if (rang == 0 || barres_[std::size_t(rang - 1)].numero != r.NUM_BAR) return void(ier = MP_CUMUL_NUMERO);
  BAR_MP st = barre_rang(rang);
  MP_CUMULER_BAR(st, r, i, k, ier);
  if (ier == MP_OK) barres_[std::size_t(rang - 1)] = compacter(st);
}

const SourceMassesStockees::Barre* SourceMassesStockees::barre(int numero) const {
  const auto it = rang_.find(numero);
  return it == rang_.end() ? nullptr : &barres_[it->second];
}

int SourceMassesStockees::nb_masses_barre(int numero) const {
  const Barre* b = barre(numero);
  return b == nullptr ? 0 : b->nb_mp;
}

int SourceMassesStockees::lire_masse_barre(int numero, int entree, int n, std::span<double> a, int dim,
                                           std::span<double> exc) const {
  const Barre* b = barre(numero);
  if (b == nullptr) return 1;
  std::fill(a.begin(), a.begin() + n * n, 0.0);
  std::fill(exc.begin(), exc.begin() + 2 * dim, 0.0);
  if (entree < 1 || entree > std::min(b->nb_mp, 2)) return 0;
  const Entree& e = b->entrees[std::size_t(entree - 1)];
  for (std::size_t k = e.premier; k < e.fin; ++k) {
    const int i = termes_[k].position % 12, j = termes_[k].position / 12;
    if (i < n && j < n) a[std::size_t(j * n + i)] = termes_[k].valeur;
  }
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < dim; ++i) exc[std::size_t(c * dim + i)] = e.exc[std::size_t(c * 3 + i)];
  return 0;
}

int SourceMassesStockees::lire_masse_noeud(int noeud, int n, std::span<double> m) const {
  int ier = 0;
  MP_MASSE_P_LIRE_PARAM_NOEUD_MP(noeuds_, noeud, ier, n, m);
  return ier;
}

void MP_CONSTRUIRE_M(bool& ok_masse, int& barre, int& ier, VUES::VueK KB, VUES::VueV WB,
                     std::optional<std::span<const int>> ddl_plastiques) {
  SourceMassesStockees source;
  bool existe = false;
  int e = 0;
  source.lire_en_bd(existe, e);
  MP_CONSTRUIRE_M(source, ok_masse, barre, ier, KB, WB, ddl_plastiques);
}

void MP_CONSTRUIRE_M(const SourceMassesStockees& source, bool& ok_masse, int& barre, int& ier, VUES::VueK KB,
                     VUES::VueV WB, std::optional<std::span<const int>> ddl_plastiques) {
  ok_masse = false;
  QRN_NOYAU_COMPATIBILITE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok_masse, ier, barre, KB, WB, ddl_plastiques);
}

}  // namespace MP_MASSE_P_MOD
