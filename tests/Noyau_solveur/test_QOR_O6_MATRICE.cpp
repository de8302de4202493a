// The geometric stiffness store: KG is held in K's equation order, so its
// products answer in the equation numbering and it adds into K term by term.
// Checked against a dense matrix assembled here from the bar's closed form
// N/L {6/5, L/10, 2L^2/15, -L^2/30}.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_O6_MATRICE.hpp"
#include "ZoneSolveur.hpp"

namespace {

using Mat6 = std::array<std::array<double, 6>, 6>;

Mat6 rigidite(double EA, double EI, double L) {
  const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L, e = 2 * EI / L;
  return {{{a, 0, 0, -a, 0, 0}, {0, b, c, 0, -b, c}, {0, c, d, 0, -c, e},
           {-a, 0, 0, a, 0, 0}, {0, -b, -c, 0, b, -c}, {0, c, e, 0, -c, d}}};
}

Mat6 geometrique(double N, double L) {
  const double k = N / L, a = 1.2 * k, b = k * L / 10, c = k * 2 * L * L / 15, d = -k * L * L / 30;
  return {{{0, 0, 0, 0, 0, 0}, {0, a, b, 0, -a, b}, {0, b, c, 0, -b, d},
           {0, 0, 0, 0, 0, 0}, {0, -a, -b, 0, a, -b}, {0, b, d, 0, -b, c}}};
}

std::vector<double> blocs(const Mat6& k) {
  std::vector<double> b;
  const int paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
  for (const auto& p : paires)
    for (int l = 0; l < 3; ++l)
      for (int r = 0; r < 3; ++r) b.push_back(k[std::size_t(p[0] * 3 + r)][std::size_t(p[1] * 3 + l)]);
  return b;
}

}  // namespace

TEST(QorO6Matrice, KGDansLOrdreDeKProduitsEtAjoutDansK) {
  // A chain whose node ranks jump (1-6-2-5-3-4): K takes an order of its own.
  const std::vector<std::array<std::int32_t, 2>> barres{{1, 6}, {6, 2}, {2, 5}, {5, 3}, {3, 4}};
  ZoneSolveur z(6);
  int ier = -1;
  using namespace QOR_M6_MATRICE;
  M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier);
  for (const auto& b : barres) GEN_MAJ_H_COLS(b, z.KB);
  M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  bool identite = true;
  for (std::int32_t r = 1; r <= 6; ++r) identite = identite && M6_MAT_K_RANG_INTERNE(r, z.KB) == r;
  ASSERT_FALSE(identite);
  const auto kb = blocs(rigidite(4e9, 6e7, 5.0));
  for (const auto& b : barres) GEN_ASSEMBLE_MR_BLOCS(b, kb, z.KB, z.WB);

  const Mat6 g = geometrique(-1000.0, 5.0);
  QOR_O6_MATRICE::O6_MAT_KG_ALLOUER_DEB_COLS(z.KB, ier);
  for (const auto& b : barres) QOR_O6_MATRICE::GEN_MAJ_H_COLS(b, z.KB);
  QOR_O6_MATRICE::O6_MAT_KG_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  for (const auto& b : barres) QOR_O6_MATRICE::GEN_ASSEMBLE_MR_BLOCS(b, blocs(g), z.KB, z.WB);

  // Dense KG in the equation numbering.
  const int neq = 18;
  std::vector<double> dense(neq * neq, 0.0);
  for (const auto& b : barres)
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        const int ei = 3 * (b[std::size_t(i / 3)] - 1) + i % 3, ej = 3 * (b[std::size_t(j / 3)] - 1) + j % 3;
        dense[std::size_t(ej * neq + ei)] += g[std::size_t(i)][std::size_t(j)];
      }
  std::vector<double> u(neq), kgu(neq), ref(neq, 0.0);
  for (int e = 0; e < neq; ++e) u[std::size_t(e)] = std::sin(1.0 + e);
  for (int j = 0; j < neq; ++j)
    for (int i = 0; i < neq; ++i) ref[std::size_t(i)] += dense[std::size_t(j * neq + i)] * u[std::size_t(j)];
  QOR_O6_MATRICE::QOR_O6_MAT_KG_MULTIPLIER(u, kgu, z.KB, z.WB);
  for (int e = 0; e < neq; ++e) EXPECT_NEAR(kgu[std::size_t(e)], ref[std::size_t(e)], 1e-9) << e;
  // Axial and unused directions carry nothing: 5 nodes x 2 bending terms.
  EXPECT_EQ(QOR_O6_MATRICE::QOR_O6_MAT_KG_NB_KG_NON_NUL(z.KB, z.WB), 12.0);

  // K + KG: the sum's product is the two products added.
  std::vector<double> ku(neq), kku(neq);
  QOR_M6_MAT_K_MULTIPLIER(u, ku, z.KB, z.WB);
  M6_MAT_K_AJOUTER_KG(z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  QOR_M6_MAT_K_MULTIPLIER(u, kku, z.KB, z.WB);
  for (int e = 0; e < neq; ++e) EXPECT_NEAR(kku[std::size_t(e)], ku[std::size_t(e)] + ref[std::size_t(e)], 1e-6) << e;

  // A blocked rotation at node 2 empties its row and column.
  QOR_O6_MATRICE::O6_MAT_KG_ANNULE_MR(2, std::array<bool, 3>{false, false, true}, z.KB, z.WB);
  std::vector<double> unite(neq, 0.0);
  unite[5] = 1.0;
  QOR_O6_MATRICE::QOR_O6_MAT_KG_MULTIPLIER(unite, kgu, z.KB, z.WB);
  for (double v : kgu) EXPECT_EQ(v, 0.0);
}
