// The convergence test of the nonlinear time history's iterations, on
// vectors of a few nodes (NDL 3) built by hand: each row gives the
// residual, load increment, correction and step increment of every node,
// the plastic parts of one bar before and after the iteration, and whether
// the step has converged.
#include "Dynamique/TIMN1_RESOL_MOD.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using V = std::vector<double>;
constexpr int NDL = 3;
constexpr std::size_t NOEUDS = 8;

// A node's three values (x only, the others 0).
struct Noeud {
  double r = 0, p = 0, du = 0, duit = 0;
};

struct Cas {
  const char* nom;
  std::vector<std::pair<std::size_t, Noeud>> noeuds;  // node (0-based) and its values; the others all 0
  V up_prec, up;                                      // one bar: NDL x 2
  bool converge;
};

bool TESTER(const Cas& c) {
  V r(NDL * NOEUDS), p(NDL * NOEUDS), du(NDL * NOEUDS), duit(NDL * NOEUDS);
  for (const auto& [n, v] : c.noeuds) {
    r[NDL * n] = v.r, p[NDL * n] = v.p, du[NDL * n] = v.du, duit[NDL * n] = v.duit;
  }
  const V zero(2 * NDL, 0.0);
  return TIMN1_RESOL_MOD::TIMN1_TEST_CONVERGENCE(NDL, r, p, du, duit, c.up_prec.empty() ? zero : c.up_prec,
                                                 c.up.empty() ? zero : c.up);
}

}  // namespace

TEST(Timn1Convergence, CriteresParNoeudEtParBarre) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Noeud calme{0, 1, 0, 1};  // meets every criterion
  const Cas cas[] = {
      {"rien ne bouge", {}, {}, {}, true},
      // Force: a load increment of norm 2 tolerates 0.002; of 0.0005 (within
      // the tolerance) the absolute 0.001. Node 1 fails D, so F decides.
      {"force relative tenue", {{0, {0.0019, 2, 0, 1}}, {1, {0, 1, 1, 1}}}, {}, {}, true},
      {"force relative depassee", {{0, {0.0021, 2, 0, 1}}, {1, {0, 1, 1, 1}}}, {}, {}, false},
      {"force absolue tenue", {{0, {0.00099, 0.0005, 0, 1}}, {1, {0, 1, 1, 1}}}, {}, {}, true},
      {"force absolue depassee", {{0, {0.0011, 0.0005, 0, 1}}, {1, {0, 1, 1, 1}}}, {}, {}, false},
      {"reference egale a la tolerance : seuil absolu", {{0, {0.0011, double(1e-3f), 0, 1}}, {1, {0, 1, 1, 1}}}, {}, {},
       false},
      // Every node meets F or every node meets D.
      {"F au noeud 3, D au noeud 7", {{3, {1, 1, 0, 1}}, {7, {0, 1, 1, 1}}}, {}, {}, false},
      {"F aux noeuds 3 et 7, D partout", {{3, {1, 1, 0, 1}}, {7, {1, 1, 0, 1}}}, {}, {}, true},
      // Energy: |r . du| against |duit . p|, relative 1e-6, absolute 1e-5.
      {"energie absolue", {{0, {8e-6, 1, 1, 5e-7}}, {1, calme}}, {}, {}, true},
      {"energie relative tenue", {{0, {1e-6, 1e-3, 1e-6, 2e-3}}}, {}, {}, true},
      {"energie relative depassee", {{0, {3e-6, 1e-3, 1e-6, 2e-3}}}, {}, {}, false},
      // A bar whose plastic parts still move at both ends in this iteration.
      {"barre aux deux bouts", {}, {0, 0, 0, 0, 0, 0}, {2e-6, 0, 0, 0, 0, 2e-6}, false},
      {"barre a un bout", {}, {0, 0, 0, 0, 0, 0}, {2e-6, 5e-6, 0, 0, 0, 0}, true},
      {"deux composantes de 0.6e-6", {}, {0, 0, 0, 0, 0, 0}, {0.6e-6, 0.6e-6, 0, 0.6e-6, 0.6e-6, 0}, false},
      {"NaN ne fait rien echouer", {{0, {nan, nan, nan, nan}}}, {}, {0, 0, 0, nan, 0, 0}, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(TESTER(c), c.converge) << c.nom;
}
