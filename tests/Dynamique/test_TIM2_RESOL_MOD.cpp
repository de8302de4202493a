// The convoy on the deck: the deck chain (in order, a bar out of order, a
// reversed bar, a failed read), the footprint of an axle cut by the deck
// elements and shared by the lever rule (inside one element, centred on a
// node, straddling the deck's start and end, off the deck), the impact
// floor, the shift of the footprints behind the convoy, the loads of a
// convoy summing to its weight, and the local coefficients turned bar by
// bar.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "Dynamique/TIM2_RESOL_MOD.hpp"

using namespace TIM2_RESOL_MOD;

namespace {

struct BarreTest {
  std::int32_t n1, n2;
  double L;
};

// Readers over a table of bars; bar 99 cannot be read (code 44030). The
// turn is a rotation by the bar's angle in the plane (angle = bar number x
// 10 degrees), the third component kept.
LectureBarres lecture(const std::map<std::int32_t, BarreTest>& barres) {
  LectureBarres l;
  l.geometrie = [barres](std::int32_t b, std::int32_t& n1, std::int32_t& n2, double& L) {
    const auto it = barres.find(b);
    if (it == barres.end()) return n1 = n2 = 0, L = 0.0, 44030;
    n1 = it->second.n1, n2 = it->second.n2, L = it->second.L;
    return 0;
  };
  l.tourner = [](std::int32_t b, std::span<const double> loc, std::span<double> glb) {
    const double a = b * 10.0 * M_PI / 180.0;
    glb[0] = std::cos(a) * loc[0] - std::sin(a) * loc[1];
    glb[1] = std::sin(a) * loc[0] + std::cos(a) * loc[1];
    for (std::size_t k = 2; k < loc.size(); ++k) glb[k] = loc[k];
  };
  return l;
}

// A deck of n equal elements of length h, bars 1..n from node 1 to n + 1.
CHAINE_TABLIER tablier(int n, double h) {
  std::map<std::int32_t, BarreTest> b;
  std::vector<std::int32_t> liste;
  for (int i = 1; i <= n; ++i) b[i] = {i, i + 1, h}, liste.push_back(i);
  CHAINE_TABLIER c;
  std::int32_t fautive = -1;
  EXPECT_EQ(LOC_NOEUDS_TAB(liste, lecture(b), c, fautive), TIM2_OK);
  return c;
}

double somme(const std::vector<PartElement>& p) {
  double s = 0;
  for (const auto& e : p) s += e.part1 + e.part2;
  return s;
}

}  // namespace

TEST(Tim2Tablier, ChaineEtAbscisses) {
  const std::map<std::int32_t, BarreTest> b{{10, {1, 2, 4.0}}, {11, {2, 3, 6.0}}, {12, {3, 4, 5.0}},
                                            {20, {3, 2, 6.0}}};
  CHAINE_TABLIER c;
  std::int32_t fautive = 0;
  ASSERT_EQ(LOC_NOEUDS_TAB(std::vector<std::int32_t>{10, 11, 12}, lecture(b), c, fautive), TIM2_OK);
  EXPECT_EQ(c.NUMS_NOEUDS, (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(c.TAB_XL, (std::vector<double>{0.0, 4.0, 10.0, 15.0}));
  EXPECT_EQ(c.LONG_TABLIER, 15.0);
  struct Cas {
    std::vector<std::int32_t> barres;
    int statut;
    std::int32_t fautive;
  };
  const Cas cas[] = {
      {{10, 12, 11}, TIM2_CHAINE_ROMPUE, 12},  // listed out of order
      {{10, 20, 12}, TIM2_CHAINE_ROMPUE, 20},  // bar 20 runs from node 3 back to 2: reversed
      {{10, 99}, 44030, 99},                   // a bar the kernel cannot read
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(LOC_NOEUDS_TAB(k.barres, lecture(b), c, fautive), k.statut);
    EXPECT_EQ(fautive, k.fautive);
  }
  // A single reversed bar is a deck that runs the other way.
  ASSERT_EQ(LOC_NOEUDS_TAB(std::vector<std::int32_t>{20}, lecture(b), c, fautive), TIM2_OK);
  EXPECT_EQ(c.NUMS_NOEUDS, (std::vector<std::int32_t>{3, 2}));
}

// Deck nodes at 0, 10, 20, 30 (three elements of 10).
TEST(Tim2Tablier, EmpreinteEtLevier) {
  const std::vector<double> X{0, 10, 20, 30};
  struct Cas {
    const char* quoi;
    double c, I;
    std::vector<PartElement> attendu;
  };
  const Cas cas[] = {
      // inside element 1 at 3 m: lever 0.3
      {"inside one element", 3.0, 1.0, {{1, 0.7, 0.3}}},
      // centred on node 2, I = 4 < L / 2: node 2 gets 1 - I/(4L) = 0.9, each neighbour I/(8L) = 0.05
      {"centred on a node", 10.0, 4.0, {{1, 0.05, 0.45}, {2, 0.45, 0.05}}},
      // from -1 to 1: the half on the deck, at 0.5 m
      {"straddling the start", 0.0, 2.0, {{1, 0.5 * 0.95, 0.5 * 0.05}}},
      // from 29 to 31: the half beyond the last node is lost
      {"straddling the end", 30.0, 2.0, {{3, 0.5 * 0.05, 0.5 * 0.95}}},
      {"before the deck", -2.0, 2.0, {}},
      {"from the last node on", 31.0, 2.0, {}},
      // over three elements, from 5 to 25: quarters of the weight
      {"over three elements", 15.0, 20.0, {{1, 0.25 * 0.25, 0.25 * 0.75}, {2, 0.25, 0.25}, {3, 0.25 * 0.75, 0.25 * 0.25}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    const auto p = TIM2_PARTS_ESSIEU(X, k.c, k.I);
    ASSERT_EQ(p.size(), k.attendu.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_EQ(p[i].k, k.attendu[i].k);
      EXPECT_NEAR(p[i].part1, k.attendu[i].part1, 1e-14);
      EXPECT_NEAR(p[i].part2, k.attendu[i].part2, 1e-14);
    }
  }
  // The shares sum to the fraction of the footprint on the deck.
  EXPECT_NEAR(somme(TIM2_PARTS_ESSIEU(X, 10.0, 4.0)), 1.0, 1e-14);
  EXPECT_NEAR(somme(TIM2_PARTS_ESSIEU(X, 0.5, 2.0)), 0.75, 1e-14);
}

// Lc shorter than the span of the footprints: every axle moved back by
// hi - lo - Lc; Lc covering them: no shift.
TEST(Tim2Tablier, Decalage) {
  CONVOI_DYN c;
  c.LONGUEUR = 4.0;
  c.ESSIEUX = {{0.0, 1, 2.0}, {4.0, 1, 2.0}};  // footprints from -1 to 5: span 6
  EXPECT_DOUBLE_EQ(TIM2_DECALAGE(c), 2.0);
  c.LONGUEUR = 8.0;
  EXPECT_DOUBLE_EQ(TIM2_DECALAGE(c), 0.0);
}

// Two axles of 100 and 50 (impact 0: taken as 0.1) with the head at 23 on a
// deck of three 10 m elements, global coefficients (0, -1, 0), load factor
// 1.2: each axle by the lever rule at 23 and 21 (x = 0 and 2), and the
// nodal loads sum to -1.2 x 150. The same convoy with local coefficients
// (0, -1, 0) in bars turned by 10, 20, 30 degrees: each piece's load along
// its bar's turned axis.
TEST(Tim2Tablier, ChargesDuConvoi) {
  const CHAINE_TABLIER t = tablier(3, 10.0);
  std::map<std::int32_t, BarreTest> b;
  for (int i = 1; i <= 3; ++i) b[i] = {i, i + 1, 10.0};
  CONVOI_DYN c;
  c.LONGUEUR = 5.0;
  c.ESSIEUX = {{0.0, 100.0, 0.0}, {2.0, 50.0, 0.0}};
  c.OK_GLO = true;
  c.COEF_GLO = {0, -1, 0, 0, 0, 0};
  std::vector<double> R(12, 7.0);
  bool prepare = false;
  double r = -1;
  LOC_CONSTRUIRE_R_TAB(t, 23.0, c, 1.2, prepare, r, R, 3, lecture(b));
  EXPECT_TRUE(prepare);
  EXPECT_EQ(r, 0.0);
  // axle 1 at 23: node 3 0.7, node 4 0.3; axle 2 at 21: node 3 0.9, node 4 0.1
  const std::vector<double> attendu{0, 0, 0, 0, 0, 0, 0, -1.2 * (70 + 45), 0, 0, -1.2 * (30 + 5), 0};
  for (std::size_t i = 0; i < R.size(); ++i) EXPECT_NEAR(R[i], attendu[i], 1e-9) << i;
  double total = 0;
  for (std::size_t n = 0; n < 4; ++n) total += R[3 * n + 1];
  EXPECT_NEAR(total, -1.2 * 150.0, 1e-9);

  c.OK_LOC = true;
  c.COEF_LOC = {0, -1, 0, 0, 0, 0};
  LOC_CONSTRUIRE_R_TAB(t, 23.0, c, 1.0, prepare, r, R, 3, lecture(b));
  const double a = 30.0 * M_PI / 180.0;  // both axles act on element 3 (bar 3)
  EXPECT_NEAR(R[6], 115.0 * std::sin(a), 1e-9);
  EXPECT_NEAR(R[7], -115.0 * std::cos(a), 1e-9);
  EXPECT_NEAR(R[9], 35.0 * std::sin(a), 1e-9);
  // Neither set: nothing.
  c.OK_LOC = c.OK_GLO = false;
  LOC_CONSTRUIRE_R_TAB(t, 23.0, c, 1.0, prepare, r, R, 3, lecture(b));
  for (double v : R) EXPECT_EQ(v, 0.0);
}

// Step counts: deck 30, convoy 10, speed 4, dt 0.25: (10 + 40) / 1 + 1 = 51;
// a duration of 3 with dt 0.25: 12; a duration with dt below 1e-4: 1; no
// advance: no step.
TEST(Tim2Tablier, NombreDePas) {
  EXPECT_EQ(TIM2_NB_PAS(0.0, 0.25, 1.0, 30.0, 10.0), 51);
  EXPECT_EQ(TIM2_NB_PAS(3.0, 0.25, 1.0, 30.0, 10.0), 12);
  // Durations and steps written in decimals: 0.3 / 0.1 falls just under 3 in
  // binary, and must still give 3 steps, not 2.
  EXPECT_EQ(TIM2_NB_PAS(0.3, 0.1, 1.0, 30.0, 10.0), 3);
  EXPECT_EQ(TIM2_NB_PAS(0.7, 0.1, 1.0, 30.0, 10.0), 7);
  EXPECT_EQ(TIM2_NB_PAS(0.35, 0.1, 1.0, 30.0, 10.0), 3);
  EXPECT_EQ(TIM2_NB_PAS(0.0, 0.1, 0.1, 0.3, 0.0), 4);  // 0.3 / 0.1 just under 3, one more
  EXPECT_EQ(TIM2_NB_PAS(1.0, 1e-5, 1e-5, 30.0, 10.0), 1);
  EXPECT_EQ(TIM2_NB_PAS(0.0, 0.25, 0.0, 30.0, 10.0), 0);
}
