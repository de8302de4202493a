// QOR_S2_BARRES: mass blocks of bars and nodes (see the header).
#include "Noyau_double/QOR_S2_BARRES.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"

namespace QOR_S2_BARRES {

namespace {

// NDL of the problem types that carry masses; 0 for the others.
int LOC_NDL(VUES::VueK KB) {
  switch (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)) {
    case QOR_TYPE_PB::PB_PLAN: return 3;
    case QOR_TYPE_PB::PB_ESPACE: return 6;
    default: return 0;
  }
}

// Entry (i, j, b) of a block table MR(n, n, 3), 0-based.
std::size_t LOC_IJB(int n, int i, int j, int b) { return std::size_t((b * n + j) * n + i); }

}  // namespace

bool S2_BAR_ENTREE_MR_LOC(const SourceMasses& source, int barre, int entree, std::span<double> mr_loc,
                          std::span<double> mrd_loc, std::span<double> exc, VUES::VueK KB, VUES::VueV WB) {
  const int n = LOC_NDL(KB);
  std::fill(mr_loc.begin(), mr_loc.end(), 0.0);
  std::fill(mrd_loc.begin(), mrd_loc.end(), 0.0);
  if (n == 0) return false;
  const int dim = n == 3 ? 2 : 3, m = 2 * n;
  std::fill(exc.begin(), exc.begin() + 2 * dim, 0.0);
  // The entry's matrix (2 NDL square), on the stack: this is called for
  // every entry of every bar.
  std::array<double, 12 * 12> tab{};
  const std::span<double> a(tab.data(), std::size_t(m * m));
  if (source.lire_masse_barre(barre, entree, m, a, dim, exc) == 1) return false;
  QOR_R2_BARRES::R2_CONDENSER_ARTICULATIONS(barre, n, a, KB, WB);
  auto A = [&](int i, int j) { return a[std::size_t(j * m + i)]; };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      mr_loc[LOC_IJB(n, i, j, 0)] = A(i, j);
      mr_loc[LOC_IJB(n, i, j, 1)] = A(i, n + j);
      mr_loc[LOC_IJB(n, i, j, 2)] = A(n + i, n + j);
    }
  for (int k = 0; k < n; ++k) {
    mrd_loc[LOC_IJB(n, k, k, 0)] = A(k, k) + A(k, n + k);
    mrd_loc[LOC_IJB(n, k, k, 2)] = A(n + k, n + k) + A(n + k, k);
  }
  return true;
}

void S2_BAR_MR_LOC(const SourceMasses& source, int barre, std::span<double> mr_loc, std::span<double> mrd_loc,
                   std::span<double> exc, int& ier, VUES::VueK KB, VUES::VueV WB) {
  (void)ier;
  const int n = LOC_NDL(KB);
  if (n == 0) return;
  std::fill(mr_loc.begin(), mr_loc.end(), 0.0);
  std::fill(mrd_loc.begin(), mrd_loc.end(), 0.0);
  std::vector<double> mr(mr_loc.size()), mrd(mrd_loc.size());
  for (int d = 1; d <= source.nb_masses_barre(barre); ++d) {
    if (!S2_BAR_ENTREE_MR_LOC(source, barre, d, mr, mrd, exc, KB, WB)) {
      // The bar left the store between the two questions: no mass.
      std::fill(mr_loc.begin(), mr_loc.end(), 0.0);
      std::fill(mrd_loc.begin(), mrd_loc.end(), 0.0);
      return;
    }
    for (std::size_t i = 0; i < mr.size(); ++i) mr_loc[i] += mr[i], mrd_loc[i] += mrd[i];
  }
}

void S2_NOEUD_MR_LOC(const SourceMasses& source, int barre, std::span<double> mr_loc,
                     std::span<const bool> deja_assemble, int& ier, VUES::VueK KB) {
  std::array<int, 2> noeuds{0, 0};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(noeuds, barre, KB);
  const int n = LOC_NDL(KB);
  if (n == 0) return;
  ier = 0;
  for (int bout = 0; bout < 2; ++bout) {
    std::array<double, 6 * 6> tab{};
    const std::span<double> m(tab.data(), std::size_t(n * n));
    const int noeud = noeuds[std::size_t(bout)];
    const bool deja = noeud >= 1 && std::size_t(noeud) <= deja_assemble.size() && deja_assemble[std::size_t(noeud - 1)];
    if (noeud >= 1 && !deja && source.lire_masse_noeud(noeud, n, m) == 1) std::fill(m.begin(), m.end(), 0.0);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        mr_loc[LOC_IJB(n, i, j, 2 * bout)] = m[std::size_t(j * n + i)];
        mr_loc[LOC_IJB(n, i, j, 1)] = 0.0;
      }
  }
}

}  // namespace QOR_S2_BARRES
