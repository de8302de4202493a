// Per-bar study-point lists: counting-sort build and stable sort by abscissa.
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"

namespace QOR_M8_PTS_BARRES {
namespace {

using namespace QOR_M1_STRUCTURE;

// First word F of the table; 0 when it does not exist.
std::int32_t M8_PREMIER(VUES::VueK KB) {
  const std::int32_t base = KB.lire(D_BASE_PTS_BARRES);
  return base > 0 ? base + 1 : 0;
}

// Counting sort of the points by bar into the compressed layout; within a bar
// the points come in increasing number.
void LOC_CONSTRUIRE_TABS_PAR_BARRE(VUES::VueK KB) {
  const std::int32_t F = M8_PREMIER(KB);
  if (F <= 0) return;
  const int nb_barres = QOR_M5_BARRES::QOR_M5_BAR_MAX(KB);
  const int nb_points = QOR_M7_POINTS::M7_POINTS_MAX(KB);
  std::vector<std::int32_t> TAB_NPE_BARRE(std::size_t(nb_barres) + 1, 0);
  auto barre_de = [&](int p) {
    const int h = QOR_M7_POINTS::M7_POINT_ID_BARRE(p, KB);
    return (h >= 1 && h <= nb_barres) ? h : 0;
  };
  for (int p = 1; p <= nb_points; ++p)
    if (const int h = barre_de(p)) ++TAB_NPE_BARRE[h];
  // Absolute start pointers: the first list begins right after the pointers.
  std::int32_t debut = F + nb_barres + 1;
  for (int b = 1; b <= nb_barres + 1; ++b) {
    KB(F + b - 1) = debut;
    if (b <= nb_barres) debut += TAB_NPE_BARRE[b];
  }
  std::fill(TAB_NPE_BARRE.begin(), TAB_NPE_BARRE.end(), 0);
  for (int p = 1; p <= nb_points; ++p) {
    const int h = barre_de(p);
    if (h == 0) continue;
    KB(KB.lire(F + h - 1) + TAB_NPE_BARRE[h]) = p;
    ++TAB_NPE_BARRE[h];
  }
}

// Sorts n point numbers from KB(debut) by absolute abscissa. The sort is
// stable, as a bubble sort that swaps only strictly greater neighbours: ties
// keep their order in the list.
void LOC_CLASSER_POINTS(std::int32_t debut, int n, std::vector<std::pair<double, int>>& travail,
                        VUES::VueK KB, VUES::VueV WB) {
  travail.clear();
  bool classes = true;
  for (int j = 0; j < n; ++j) {
    const int p = KB.lire(debut + j);
    travail.emplace_back(QOR_M7_POINTS::M7_POINT_X_ABSOLU(p, KB, WB), p);
    classes = classes && !(j > 0 && travail[std::size_t(j)].first < travail[std::size_t(j) - 1].first);
  }
  if (classes) return;  // already in order (the sort would leave it as it is)
  std::stable_sort(travail.begin(), travail.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int j = 0; j < n; ++j) KB(debut + j) = travail[std::size_t(j)].second;
}

}  // namespace

void M8_PTS_BAR_ACTUALISER(VUES::VueK KB, VUES::VueV WB) {
  if (QOR_M7_POINTS::M7_POINTS_MAX(KB) <= 0) return;
  const std::int32_t F = M8_PREMIER(KB);
  if (F <= 0) return;
  if (KB.lire(D_PTS_BARRES_A_JOUR) == 0) {
    LOC_CONSTRUIRE_TABS_PAR_BARRE(KB);
    KB(D_PTS_BARRES_A_JOUR) = 1;
  }
  std::vector<std::pair<double, int>> travail;
  const int nb_barres = QOR_M5_BARRES::QOR_M5_BAR_MAX(KB);
  for (int b = 1; b <= nb_barres; ++b) {
    const int n = M8_PTS_BAR_NOMBRE(b, KB);
    if (n > 1 && QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB))
      LOC_CLASSER_POINTS(KB.lire(F + b - 1), n, travail, KB, WB);
  }
}

int M8_PTS_BAR_NOMBRE(int rang, VUES::VueK KB) {
  const std::int32_t F = M8_PREMIER(KB);
  if (F <= 0 || rang < 1 || rang > QOR_M5_BARRES::QOR_M5_BAR_MAX(KB)) return 0;
  return std::max(0, KB.lire(F + rang) - KB.lire(F + rang - 1));
}

void M8_PTS_BAR_TABLEAU(std::span<int> numeros, int rang, VUES::VueK KB) {
  const int n = std::min<int>(M8_PTS_BAR_NOMBRE(rang, KB), int(numeros.size()));
  if (n <= 0) return;
  const std::int32_t debut = KB.lire(M8_PREMIER(KB) + rang - 1);
  for (int j = 0; j < n; ++j) numeros[j] = KB.lire(debut + j);
}

}  // namespace QOR_M8_PTS_BARRES
