// The weighted sum of skyline matrices on a condensed set of equations, and
// the reduced stiffness KR built from a dense matrix and solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "Noyau_double/MAT_SYMC_CIEL_CONDENSE.hpp"
#include "Noyau_double/QOR_G6R_MATRICE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6R_MATRICE.hpp"
#include "ZoneFacade.hpp"

namespace {

// ---- condensed sum --------------------------------------------------------------

// A skyline matrix with its arrays, and its dense (upper) reading.
struct Ciel {
  std::vector<double> diag, sup;
  std::vector<std::int32_t> pt;
  int n() const { return int(diag.size()); }
  int hauteur(int j) const { return j < 2 || pt[std::size_t(j)] == 0 ? 0 : pt[std::size_t(j)] - pt[std::size_t(j - 1)]; }
  // Term (i, j), i <= j: 0 above the column's profile.
  double terme(int i, int j) const {
    if (i == j) return diag[std::size_t(i - 1)];
    if (j - i > hauteur(j)) return 0.0;
    return sup[std::size_t(pt[std::size_t(j)] - (j - i) - 1)];
  }
};

// A matrix of n equations with the given column heights and random terms.
Ciel aleatoire(std::mt19937& g, const std::vector<int>& h) {
  std::uniform_real_distribution<double> u(-2.0, 2.0);
  Ciel m;
  const int n = int(h.size());
  m.pt.assign(std::size_t(n + 1), 1);
  for (int j = 2; j <= n; ++j) m.pt[std::size_t(j)] = m.pt[std::size_t(j - 1)] + h[std::size_t(j - 1)];
  m.diag.resize(std::size_t(n));
  for (double& d : m.diag) d = u(g);
  m.sup.resize(std::size_t(m.pt[std::size_t(n)] - 1));
  for (double& s : m.sup) s = u(g);
  return m;
}

std::vector<int> hauteurs(std::mt19937& g, int n) {
  std::vector<int> h(std::size_t(n), 0);
  for (int j = 2; j <= n; ++j) h[std::size_t(j - 1)] = std::uniform_int_distribution<int>(0, j - 1)(g);
  return h;
}

void additionner(const Ciel& v1, const Ciel& v2, double a1, double a2, Ciel& t,
                 const std::vector<std::int32_t>& ok) {
  t.sup.resize(std::size_t(t.n() * (t.n() - 1) / 2 + 1), 0.0);  // room for any widening
  MAT_SYMC_CIEL_CONDENSE::MAT_SYMC_CUMUL_ADDITIONNER(v1.diag, v1.sup, v1.pt, v2.diag, v2.sup, v2.pt,
                                                     a1, a2, t.diag, t.sup, t.pt, ok);
}

// The sum checked against a dense reading: T'(i, j) = T(i, j) + ok(i) ok(j)
// (a1 V1(i, j) + a2 V2(i, j)), the flagged columns as high as the highest
// of the three, the others as they were.
TEST(MatSymcCondense, RandomSumsAgainstDenseReading) {
  std::mt19937 g(12345);
  for (int essai = 0; essai < 40; ++essai) {
    SCOPED_TRACE(essai);
    const int n = 1 + essai % 13;
    const Ciel v1 = aleatoire(g, hauteurs(g, n)), v2 = aleatoire(g, hauteurs(g, n));
    Ciel t = aleatoire(g, hauteurs(g, n));
    const Ciel t0 = t;
    std::vector<std::int32_t> ok(static_cast<std::size_t>(n));
    for (auto& f : ok) f = std::uniform_int_distribution<int>(0, 2)(g);  // 2 is true too
    const double a1 = 0.75, a2 = -1.5;
    additionner(v1, v2, a1, a2, t, ok);
    EXPECT_EQ(t.pt[0], 1);
    EXPECT_EQ(t.pt[1], 1);
    for (int j = 1; j <= n; ++j) {
      const bool fj = ok[std::size_t(j - 1)] != 0;
      const int h = fj ? std::max({t0.hauteur(j), v1.hauteur(j), v2.hauteur(j)}) : t0.hauteur(j);
      EXPECT_EQ(t.hauteur(j), h) << j;
      for (int i = j - h; i <= j; ++i) {
        if (i < 1) continue;
        const bool fi = ok[std::size_t(i - 1)] != 0;
        double attendu = t0.terme(i, j);
        if (fi && fj) attendu = a1 * v1.terme(i, j) + attendu + a2 * v2.terme(i, j);
        if (i != j && fi && fj) attendu = t0.terme(i, j) + a1 * v1.terme(i, j) + a2 * v2.terme(i, j);
        EXPECT_DOUBLE_EQ(t.terme(i, j), attendu) << i << "," << j;
      }
    }
  }
}

TEST(MatSymcCondense, EmptyTarget) {
  std::mt19937 g(7);
  const Ciel v1 = aleatoire(g, {0, 1, 2, 0, 3}), v2 = aleatoire(g, {0, 0, 1, 3, 1});
  Ciel t;
  t.diag.assign(5, 0.0);
  t.pt = {1, 1, 0, 0, 0, 0};
  const std::vector<std::int32_t> ok = {1, 1, 0, 1, 1};
  additionner(v1, v2, 2.0, 3.0, t, ok);
  EXPECT_EQ(t.pt, (std::vector<std::int32_t>{1, 1, 2, 2, 5, 8}));
  EXPECT_EQ(t.diag[2], 0.0);  // unflagged diagonal stays 0
  EXPECT_DOUBLE_EQ(t.diag[3], 2.0 * v1.diag[3] + 3.0 * v2.diag[3]);
  EXPECT_DOUBLE_EQ(t.terme(2, 4), 2.0 * v1.terme(2, 4) + 3.0 * v2.terme(2, 4));
  EXPECT_EQ(t.terme(3, 4), 0.0);  // row 3 unflagged
  EXPECT_DOUBLE_EQ(t.terme(2, 5), 2.0 * v1.terme(2, 5) + 3.0 * v2.terme(2, 5));
}

TEST(MatSymcCondense, ProfileAlreadyWideEnoughIsUnchanged) {
  std::mt19937 g(3);
  const Ciel v1 = aleatoire(g, {0, 1, 1, 2}), v2 = aleatoire(g, {0, 0, 2, 1});
  Ciel t = aleatoire(g, {0, 1, 2, 3});
  const Ciel t0 = t;
  const std::vector<std::int32_t> ok(4, 1);
  additionner(v1, v2, 1.0, 1.0, t, ok);
  EXPECT_EQ(t.pt, t0.pt);
  // Zero weights: nothing changes but the flagged columns still widen.
  Ciel u = aleatoire(g, {0, 0, 0, 1});
  const Ciel u0 = u;
  additionner(v1, v2, 0.0, 0.0, u, {1, 1, 1, 0});
  EXPECT_EQ(u.hauteur(3), 2);
  EXPECT_EQ(u.hauteur(4), 1);
  EXPECT_EQ(u.terme(1, 3), 0.0);
  EXPECT_EQ(u.terme(3, 4), u0.terme(3, 4));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(u.diag[std::size_t(i - 1)], u0.diag[std::size_t(i - 1)]);
}

// ---- reduced stiffness ------------------------------------------------------------

struct ZoneKR : ZoneFacade {
  explicit ZoneKR(std::int64_t mots = 1 << 14) : ZoneFacade(mots) { EXPECT_EQ(creer(210, 1, 1, 0), 0); }
  int bloc(int k) { return KB.lire(QOR_M1_STRUCTURE::D_BLOC_KR + k); }
  int construire(int n, const std::vector<double>& a) {
    int ier = -1;
    QOR_G6R_MATRICE::QOR_G6R_MAT_K_CONSTRUIRE(n, a, ier, KB, WB);
    return ier;
  }
  // Solves KR x = b; x in place of b.
  int resoudre(std::vector<double>& b, bool& cond) {
    using namespace QOR_M6R_MATRICE;
    const int n = int(b.size());
    std::vector<std::int32_t> rangs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) rangs[std::size_t(i)] = i + 1;
    M6R_MAT_K_MAZ_SECOND_MEMBRE(KB, WB);
    M6R_MAT_K_ASSEMBLE_VECTEUR(rangs, b, KB, WB);
    int ier = -1;
    QOR_G6R_MATRICE::QOR_G6R_MAT_K_RESOUDRE(ier, cond, KB, WB);
    GEN_MAT_TAB_DN(b, rangs, KB, WB);
    return ier;
  }
  std::vector<double> diag(int n) {
    std::vector<double> d(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) d[std::size_t(i)] = WB.lire(bloc(2) + i);
    return d;
  }
};

TEST(ReducedStiffness, LayoutOfOrder3AndTheUpperTriangleOnly) {
  ZoneKR z;
  // Column by column: MAT(i, j) = 10 i + j above the diagonal; junk below.
  std::vector<double> a(9);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) a[std::size_t((j - 1) * 3 + i - 1)] = i <= j ? 10 * i + j : -99.0;
  ASSERT_EQ(z.construire(3, a), 0);
  EXPECT_EQ(QOR_M6R_MATRICE::M6R_NB_EQUATIONS(), 3);
  std::vector<int> pt(4);
  for (int j = 0; j < 4; ++j) pt[std::size_t(j)] = z.KB.lire(z.bloc(0) + j);
  EXPECT_EQ(pt, (std::vector<int>{1, 1, 2, 4}));
  EXPECT_EQ(z.WB.lire(z.bloc(1)), 12.0);
  EXPECT_EQ(z.WB.lire(z.bloc(1) + 1), 13.0);
  EXPECT_EQ(z.WB.lire(z.bloc(1) + 2), 23.0);
  EXPECT_EQ(z.diag(3), (std::vector<double>{11, 22, 33}));
  EXPECT_EQ(z.bloc(7), 1);
}

TEST(ReducedStiffness, Conditioning) {
  ZoneKR z;
  ASSERT_EQ(z.construire(3, {0, 0, 0, 0, 5, 0, 0, 0, -2}), 0);
  EXPECT_EQ(z.diag(3), (std::vector<double>{1, 5, 1}));
  EXPECT_EQ(z.construire(3, std::vector<double>(9, 0.0)), 45010);
  EXPECT_EQ(z.construire(2, {-1, 0, 0, -3}), 45010);
  EXPECT_EQ(z.diag(2), (std::vector<double>{-1, -3}));  // the unconditioned copy
  EXPECT_EQ(z.construire(0, {}), 45010);
}

TEST(ReducedStiffness, SolvesAgainstAKnownSolution) {
  ZoneKR z;
  // A symmetric positive definite 4 x 4 matrix and x = (1, -2, 3, 0.5).
  const std::vector<double> A = {4, 1, 0.5, 0, 1, 5, 1, 0.25, 0.5, 1, 6, 1, 0, 0.25, 1, 3};
  const std::vector<double> x = {1, -2, 3, 0.5};
  std::vector<double> b(4, 0.0);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) b[std::size_t(i)] += A[std::size_t(j * 4 + i)] * x[std::size_t(j)];
  ASSERT_EQ(z.construire(4, A), 0);
  bool cond = false;
  std::vector<double> s = b;
  ASSERT_EQ(z.resoudre(s, cond), 0);
  EXPECT_TRUE(cond);
  EXPECT_EQ(z.bloc(7), 0);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[std::size_t(i)], x[std::size_t(i)], 1e-13);
  // A second solve reuses the factors.
  s = b;
  ASSERT_EQ(z.resoudre(s, cond), 0);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[std::size_t(i)], x[std::size_t(i)], 1e-13);
  // A new build of the same order factorises again.
  std::vector<double> A2 = A;
  A2[0] = 8;
  ASSERT_EQ(z.construire(4, A2), 0);
  EXPECT_EQ(z.bloc(7), 1);
  s = b;
  ASSERT_EQ(z.resoudre(s, cond), 0);
  EXPECT_NEAR(8 * s[0] + s[1] + 0.5 * s[2], b[0], 1e-12);
}

TEST(ReducedStiffness, OrderOneAndRepeatedRanks) {
  ZoneKR z;
  ASSERT_EQ(z.construire(1, {4.0}), 0);
  EXPECT_EQ(z.KB.lire(z.bloc(0)), 1);
  EXPECT_EQ(z.KB.lire(z.bloc(0) + 1), 1);
  using namespace QOR_M6R_MATRICE;
  M6R_MAT_K_MAZ_SECOND_MEMBRE(z.KB, z.WB);
  const std::vector<std::int32_t> r = {1, 1};
  const std::vector<double> v = {2.0, 6.0};
  M6R_MAT_K_ASSEMBLE_VECTEUR(r, v, z.KB, z.WB);
  bool cond = false;
  int ier = -1;
  QOR_G6R_MATRICE::QOR_G6R_MAT_K_RESOUDRE(ier, cond, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  std::vector<double> x(1);
  GEN_MAT_TAB_DN(x, std::vector<std::int32_t>{1}, z.KB, z.WB);
  EXPECT_DOUBLE_EQ(x[0], 2.0);
}

TEST(ReducedStiffness, SmallPivotWarnsOnlyAtTheFactorisation) {
  ZoneKR z;
  // A pivot of 5e-11: small in absolute value, no digits lost.
  ASSERT_EQ(z.construire(2, {1.0, 0.0, 0.0, 5e-11}), 0);
  std::vector<double> b = {1.0, 5e-11};
  bool cond = true;
  ASSERT_EQ(z.resoudre(b, cond), 0);
  EXPECT_FALSE(cond);
  EXPECT_NEAR(b[1], 1.0, 1e-12);
  b = {1.0, 1e-10};
  ASSERT_EQ(z.resoudre(b, cond), 0);
  EXPECT_TRUE(cond);
  EXPECT_NEAR(b[1], 2.0, 1e-12);
}

// A factorisation that stops leaves KR partly reduced: every solve is
// refused until KR is built again.
TEST(ReducedStiffness, SingularMatrixStaysRefusedUntilRebuilt) {
  ZoneKR z;
  ASSERT_EQ(z.construire(2, {1, 1, 1, 1}), 0);
  std::vector<double> b = {3.0, 4.0};
  bool cond = true;
  EXPECT_EQ(z.resoudre(b, cond), 45020);
  EXPECT_EQ(b, (std::vector<double>{3.0, 4.0}));  // right-hand side untouched
  b = {3.0, 4.0};
  EXPECT_EQ(z.resoudre(b, cond), 45020);
  ASSERT_EQ(z.construire(2, {2, 1, 1, 2}), 0);
  b = {3.0, 3.0};
  EXPECT_EQ(z.resoudre(b, cond), 0);
  EXPECT_NEAR(b[0], 1.0, 1e-14);
}

TEST(ReducedStiffness, AreasAreReusedForOrdersNotLarger) {
  ZoneKR z;
  auto dense = [](int n) {
    std::vector<double> a(std::size_t(n * n), 0.1);
    for (int i = 0; i < n; ++i) a[std::size_t(i * n + i)] = 2.0;
    return a;
  };
  ASSERT_EQ(z.construire(6, dense(6)), 0);
  EXPECT_EQ(z.bloc(4), 7);
  EXPECT_EQ(z.bloc(5), 21);
  EXPECT_EQ(z.bloc(6), 6);
  const int sommet = z.KB.lire(2);
  ASSERT_EQ(z.construire(4, dense(4)), 0);
  EXPECT_EQ(z.KB.lire(2), sommet);
  EXPECT_EQ(z.bloc(5), 21);
  ASSERT_EQ(z.construire(7, dense(7)), 0);
  EXPECT_GT(z.KB.lire(2), sommet);
  EXPECT_EQ(z.bloc(4), 8);
  EXPECT_EQ(z.bloc(5), 28);
  EXPECT_EQ(z.bloc(6), 7);
  // A zone too small for the next order: 40010 from the allocation.
  ZoneKR petite(3000);
  EXPECT_EQ(petite.construire(100, dense(100)), 40010);
}

}  // namespace
