// MP_MASSE_P_MOD: the mass store (see the header).
#include "Dynamique/MP_MASSE_P_MOD.hpp"

#include <algorithm>

namespace MP_MASSE_P_MOD {

void MP_MASSE_P_VIDER(MASSE_P& store) {
  store.TAB_BAR_MP.clear();
  store.TAB_BAR_MP.shrink_to_fit();
  store.TAB_NOEUD_MP.clear();
  store.TAB_NOEUD_MP.shrink_to_fit();
}

int MP_MASSE_P_NB_BAR_MP(const MASSE_P& store) { return int(store.TAB_BAR_MP.size()); }
int MP_MASSE_P_NB_NOEUD_MP(const MASSE_P& store) { return int(store.TAB_NOEUD_MP.size()); }

int MP_RECHERCH_NUM_BAR_MP(const MASSE_P& store, int barre) {
  for (std::size_t i = 0; i < store.TAB_BAR_MP.size(); ++i)
    if (store.TAB_BAR_MP[i].NUM_BAR == barre) return int(i) + 1;
  return 0;
}

int MP_RECHERCH_NUM_NOEUD_MP(const MASSE_P& store, int noeud) {
  for (std::size_t i = 0; i < store.TAB_NOEUD_MP.size(); ++i)
    if (store.TAB_NOEUD_MP[i].NUM_NOEUD == noeud) return int(i) + 1;
  return 0;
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

}  // namespace MP_MASSE_P_MOD
