// Crossings of cable traces with section planes: the closed-form cubic
// solver, straight and parabolic cables cut by hand, crossings at a shared
// trace point, a cable that loops back, an arc, and traces that cannot be
// built (message 1180 naming the cable, no crossing).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Prec/CABLES_ESSAI.hpp"
#include "Composant/QOR_SPLINE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PREC_INTERSECT_CABLE_PLAN_MOD.hpp"
#include "Prec/PREC_TRACE_CABLE_MOD.hpp"

using namespace PREC_INTERSECT_CABLE_PLAN_MOD;
using PREC_TRACE_CABLE_MOD::TRACE_CABLE;
namespace SPL = QOR_SPLINE_MOD;

namespace {

// A trace from points {x, y, z, kind, φ-or-R, θ}, built.
TRACE_CABLE Trace(const std::vector<std::vector<double>>& pts, int* statut = nullptr) {
  TRACE_CABLE tr;
  tr.DIMENSIONNER(int(pts.size()));
  for (size_t k = 0; k < pts.size(); ++k) {
    const auto& p = pts[k];
    for (size_t r = 0; r < 3; ++r) tr.XYZ[3 * k + r] = p[r];
    tr.TYPES[k] = p.size() > 3 ? int(p[3]) : 0;
    tr.PHI_RAYON[k] = p.size() > 4 ? p[4] : 0.0;
    tr.THETAS[k] = p.size() > 5 ? p[5] : 0.0;
  }
  int ier = -1;
  PREC_TRACE_CABLE_MOD::PREC_CONSTRUIRE_TRACE(7, tr, ier);
  if (statut) *statut = ier;
  return tr;
}

// One cut: tables of 3 rows and 2 columns, as the transverse cuts pass them.
struct Coupe {
  int nb = -1;
  std::vector<double> pt = std::vector<double>(6, 9.0), loc = std::vector<double>(6, 9.0);
  double P(int r, int f) const { return pt[size_t(3 * (f - 1) + r - 1)]; }
  double L(int r, int f) const { return loc[size_t(3 * (f - 1) + r - 1)]; }
};
Coupe Couper(const TRACE_CABLE& tr, int type_pb, std::vector<double> point,
             std::vector<double> normale, int option = INT_AXES_LOCAUX, int code = 300) {
  Coupe c;
  const int N = type_pb == 310 ? 3 : 2;
  PREC_INTERSECT_TRACE_PLAN(type_pb, N, option, 2, tr, point, normale, code, 0.0, c.nb,
                            TAB2<double>(c.pt.data(), 3, 2), TAB2<double>(c.loc.data(), 3, 2));
  return c;
}

}  // namespace

// ---- cubic solver -------------------------------------------------------------------

TEST(RESOLUTION_EQUATION_3EMEDEGRE, Racines) {
  struct Cas {
    const char* nom;
    double A, B, C, D;
    std::vector<double> racines;
    double tol = 1e-9;
  };
  const std::vector<Cas> cas = {
      {"(x-1)(x-2)(x-3)", 1, -6, 11, -6, {1, 2, 3}},
      {"x^3 + x, p > 0", 1, 0, 1, 0, {0}},
      {"x^3 - 8, p nul", 1, 0, 0, -8, {2}},
      // p < 0 with one real root: x³ - 3x + 4 = (x + 2.1958...)(...), Cardano:
      // x = ∛(-2 + √3) + ∛(-2 - √3).
      {"x^3 - 3x + 4", 1, 0, -3, 4, {std::cbrt(-2 + std::sqrt(3.0)) + std::cbrt(-2 - std::sqrt(3.0))}},
      {"(x-1)^2 avec A = 0: une fois", 0, 1, -2, 1, {1}},
      {"x^2 - 5x + 6", 0, 1, -5, 6, {2, 3}},
      {"x^2 + 1: aucune", 0, 1, 0, 1, {}},
      {"lineaire 2x - 3", 0, 0, 2, -3, {1.5}},
      {"constante 5", 0, 0, 0, 5, {}},
      {"tout nul", 0, 0, 0, 0, {}},
      // A below |B|/1e4: the quadratic x² - 3x + 2 chooses the roots, which
      // are then those of the whole cubic near 1 and 2: 1e-5 x³ moves them
      // by about 1e-5 x³ / |f'(x)| (1e-5 and 8e-5, to first order).
      {"A negligeable", 1e-5, 1, -3, 2, {1 + 1e-5, 2 - 8e-5}, 1e-8},
      // A near-linear cubic as on a long cable segment: -5e-6 x³ + x - 4.999375
      // has the root 5 (the line alone would give 4.999375, whose residual
      // 6.25e-4 fails the test).
      {"quasi lineaire", -5e-6, 0, 1, -(1 - 5e-6 * 25) * 5, {5}},
      {"2(x+1)(x-0.5)(x-4)", 2, -7, -5, 4, {-1, 0.5, 4}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::array<double, 3> X{};
    int nb = -1;
    RESOLUTION_EQUATION_3EMEDEGRE(c.A, c.B, c.C, c.D, X, nb);
    ASSERT_EQ(nb, int(c.racines.size()));
    for (int i = 0; i < nb; ++i) {
      EXPECT_NEAR(X[size_t(i)], c.racines[size_t(i)], c.tol) << i;
      EXPECT_NEAR(((c.A * X[size_t(i)] + c.B) * X[size_t(i)] + c.C) * X[size_t(i)] + c.D, 0.0, 1e-12);
    }
  }
}

// ---- straight cables --------------------------------------------------------------------

// A straight cable parallel to a bar along x, cut at x = 4: the local offset
// along the bar is 0 and the section offsets are those of the cable. Plane
// frame: local y is global y. Space frame: local y and z are the section
// axes, so the offset keeps its length √(0.3² + 0.2²) and lies in the section.
TEST(PREC_INTERSECT_TRACE_PLAN, CableDroitParallele) {
  {
    SCOPED_TRACE("portique plan");
    const auto tr = Trace({{0, 0.3, 0}, {10, 0.3, 0}});
    const Coupe c = Couper(tr, 210, {4, 0}, {1, 0});
    ASSERT_EQ(c.nb, 1);
    EXPECT_NEAR(c.P(1, 1), 4, 1e-12);
    EXPECT_NEAR(c.P(2, 1), 0.3, 1e-12);
    EXPECT_NEAR(c.L(1, 1), 0, 1e-12);
    EXPECT_NEAR(c.L(2, 1), 0.3, 1e-12);
    EXPECT_EQ(c.L(3, 1), 0.0);  // the copied global z of a plane structure
  }
  {
    SCOPED_TRACE("ossature spatiale");
    const auto tr = Trace({{0, 0.3, -0.2}, {10, 0.3, -0.2}});
    const Coupe c = Couper(tr, 310, {4, 0, 0}, {1, 0, 0});
    ASSERT_EQ(c.nb, 1);
    EXPECT_NEAR(c.P(1, 1), 4, 1e-12);
    EXPECT_NEAR(c.P(2, 1), 0.3, 1e-12);
    EXPECT_NEAR(c.P(3, 1), -0.2, 1e-12);
    EXPECT_NEAR(c.L(1, 1), 0, 1e-12);
    EXPECT_NEAR(std::hypot(c.L(2, 1), c.L(3, 1)), std::hypot(0.3, 0.2), 1e-12);
  }
  {
    SCOPED_TRACE("axes globaux seulement");
    const auto tr = Trace({{0, 0.3, -0.2}, {10, 0.3, -0.2}});
    const Coupe c = Couper(tr, 310, {4, 0, 0}, {1, 0, 0}, 1);
    ASSERT_EQ(c.nb, 1);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(c.L(r, 1), c.P(r, 1));
  }
}

// A bar inclined at 30° in a plane frame, a straight cable 0.5 above its axis
// (offset along the bar's normal (-sin 30°, cos 30°)): cut at 3 m along the
// bar, the crossing is O + 3 d + 0.5 n and its local offsets are (0, 0.5).
TEST(PREC_INTERSECT_TRACE_PLAN, BarreInclinee) {
  const double a = std::acos(-1.0) / 6, cs = std::cos(a), sn = std::sin(a);
  const double O[2] = {1, 2};
  auto pt = [&](double s, double e) {
    return std::vector<double>{O[0] + s * cs - e * sn, O[1] + s * sn + e * cs, 0};
  };
  const auto tr = Trace({pt(-1, 0.5), pt(8, 0.5)});
  const Coupe c = Couper(tr, 210, {O[0] + 3 * cs, O[1] + 3 * sn}, {cs, sn});
  ASSERT_EQ(c.nb, 1);
  const auto attendu = pt(3, 0.5);
  EXPECT_NEAR(c.P(1, 1), attendu[0], 1e-12);
  EXPECT_NEAR(c.P(2, 1), attendu[1], 1e-12);
  EXPECT_NEAR(c.L(1, 1), 0, 1e-12);
  EXPECT_NEAR(c.L(2, 1), 0.5, 1e-12);
}

TEST(PREC_INTERSECT_TRACE_PLAN, CasDeParcours) {
  {
    SCOPED_TRACE("coupe au point de trace commun a deux segments: un seul point");
    const auto tr = Trace({{0, 1, 0}, {5, 1, 0}, {10, 1, 0}});
    const Coupe c = Couper(tr, 210, {5, 0}, {1, 0});
    EXPECT_EQ(c.nb, 1);
    EXPECT_NEAR(c.P(1, 1), 5, 1e-12);
  }
  {
    SCOPED_TRACE("cable qui n'atteint pas le plan");
    const auto tr = Trace({{0, 1, 0}, {5, 1, 0}});
    const Coupe c = Couper(tr, 210, {7, 0}, {1, 0});
    EXPECT_EQ(c.nb, 0);
    for (double v : c.pt) EXPECT_EQ(v, 0.0);
  }
  {
    SCOPED_TRACE("cable qui revient: trois passages, deux gardes");
    const auto tr = Trace({{0, 0, 0}, {5, 1, 0}, {0, 2, 0}, {5, 3, 0}});
    const Coupe c = Couper(tr, 210, {2.5, 0}, {1, 0});
    EXPECT_EQ(c.nb, 3);
    EXPECT_NEAR(c.P(1, 1), 2.5, 1e-9);
    EXPECT_NEAR(c.P(1, 2), 2.5, 1e-9);
    EXPECT_LT(c.P(2, 1), c.P(2, 2));
  }
  {
    SCOPED_TRACE("table d'une colonne: un seul point stocke");
    const auto tr = Trace({{0, 0, 0}, {5, 1, 0}, {0, 2, 0}});
    int nb = -1;
    std::vector<double> pt(3, 9.0), loc(3, 9.0);
    PREC_INTERSECT_TRACE_PLAN(210, 2, 0, 2, tr, std::vector<double>{2.5, 0},
                              std::vector<double>{1, 0}, 0, 0.0, nb, TAB2<double>(pt.data(), 3, 1),
                              TAB2<double>(loc.data(), 3, 1));
    EXPECT_EQ(nb, 2);
    EXPECT_NEAR(pt[0], 2.5, 1e-9);
  }
}

// A parabolic cable z = 4 f x (L - x)/L² in the vertical plane y = 0.4,
// defined by 13 points with both end angles given (θ = ±atan(4f/L)). The
// spline interpolates the points exactly, so a cut through a point gives the
// parabola at round-off; between points it follows the parabola to the
// interpolation error of a cubic spline, O(h⁴) with h = L/12 = 2.5 m: for
// this shallow profile well under 1e-4 m.
TEST(PREC_INTERSECT_TRACE_PLAN, CableParabolique) {
  const double L = 30.0, f = 1.2;
  auto z = [&](double x) { return 4 * f * x * (L - x) / (L * L); };
  std::vector<std::vector<double>> pts;
  for (int i = 0; i <= 12; ++i) {
    const double x = L * i / 12.0;
    pts.push_back({x, 0.4, z(x), 0, 0, 0});
  }
  pts.front()[3] = pts.back()[3] = SPL::PT_GISEMENT_PENTE;
  pts.front()[5] = std::atan(4 * f / L);
  pts.back()[5] = -std::atan(4 * f / L);
  int ier = -1;
  const auto tr = Trace(pts, &ier);
  ASSERT_EQ(ier, 0);
  struct Cas {
    double x, tol;
  };
  for (const Cas k : {Cas{7.5, 1e-12}, Cas{15, 1e-12}, Cas{0, 1e-12}, Cas{3.3, 1e-4},
                      Cas{11.1, 1e-4}, Cas{26.9, 1e-4}}) {
    SCOPED_TRACE(k.x);
    const Coupe c = Couper(tr, 310, {k.x, 0, 0}, {1, 0, 0});
    ASSERT_EQ(c.nb, 1);
    EXPECT_NEAR(c.P(1, 1), k.x, 1e-9);
    EXPECT_NEAR(c.P(2, 1), 0.4, 1e-12);
    EXPECT_NEAR(c.P(3, 1), z(k.x), k.tol);
    EXPECT_NEAR(std::hypot(c.L(2, 1), c.L(3, 1)), std::hypot(0.4, z(k.x)), k.tol);
  }
  // A horizontal cut at z = 1 (normal (0, 0, 1) through (0, 0, 1)) crosses
  // the parabola twice, at x = L/2 ± (L/2)√(1 - 1/f).
  const Coupe c = Couper(tr, 310, {0, 0, 1}, {0, 0, 1});
  ASSERT_EQ(c.nb, 2);
  const double dx = L / 2 * std::sqrt(1 - 1 / f);
  EXPECT_NEAR(c.P(1, 1), L / 2 - dx, 1e-3);
  EXPECT_NEAR(c.P(1, 2), L / 2 + dx, 1e-3);
}

// An arc of radius 2 about (8, 2, 0) (right-angle vertex at (10, 0, 0)). The
// plane through the arc's middle point M = (8 + √2, 2 - √2) crosses it there
// at round-off (M is a knot). The plane x = 9 crosses it once at the
// circle's point y = 2 - √3, 30° from the bottom: the cubic from A to M (unit
// tangents at both ends of the chord of a 45° arc) keeps within
// e = R (1 - cos(π/8) - sin²(π/8)/2) of the circle, e / cos 30° in y there.
// The vertex, which is not on the trace, gives nothing.
TEST(PREC_INTERSECT_TRACE_PLAN, ArcDeCercle) {
  const auto tr = Trace({{0, 0, 0},
                         {10, 0, 0, SPL::PT_SOMMET, 2.0},
                         {0, 0, 0, SPL::PT_ARC},
                         {0, 0, 0, SPL::PT_ARC},
                         {0, 0, 0, SPL::PT_ARC},
                         {10, 10, 0}});
  const double r2 = std::sqrt(2.0);
  const Coupe m = Couper(tr, 210, {8 + r2, 0}, {1, 0});
  ASSERT_EQ(m.nb, 1);
  EXPECT_NEAR(m.P(2, 1), 2 - r2, 1e-12);
  const Coupe c = Couper(tr, 210, {9, 0}, {1, 0});
  ASSERT_EQ(c.nb, 1);
  const double pi = std::acos(-1.0), e = 2 * (1 - std::cos(pi / 8) - 0.5 * std::pow(std::sin(pi / 8), 2));
  EXPECT_NEAR(c.P(2, 1), 2 - std::sqrt(3.0), e / std::cos(pi / 6));
  EXPECT_GT(c.P(2, 1), 0.0);
  EXPECT_LT(c.P(2, 1), 2 - r2);
  const Coupe v = Couper(tr, 210, {10.5, 0}, {1, 0});
  EXPECT_EQ(v.nb, 0);
}

// ---- traces that cannot be built ---------------------------------------------------

TEST(PREC_CONSTRUIRE_TRACE, MessageNommantLeCable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas {
    const char* nom;
    std::vector<std::vector<double>> pts;
    int statut;
    const char* texte;
  };
  const std::vector<Cas> cas = {
      {"un point", {{0, 0, 0}}, 4, "moins de deux points"},
      {"points confondus", {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}}, 5, "points confondus"},
      {"rayon trop grand",
       {{0, 0, 0}, {10, 0, 0, 6, 50}, {0, 0, 0, 7}, {0, 0, 0, 7}, {0, 0, 0, 7}, {10, 10, 0}},
       6, "arc de cercle non constructible"},
      {"cercle en tete", {{0, 0, 0, 6, 1}, {0, 0, 0, 7}, {0, 0, 0, 7}, {0, 0, 0, 7}, {5, 5, 0}},
       7, "point de cercle mal place"},
      {"coordonnee NaN", {{0, 0, 0}, {1, nan, 0}}, 8, "non numerique"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    int ier = -1;
    const auto tr = Trace(k.pts, &ier);
    EXPECT_EQ(ier, k.statut);
    std::string lignes;
    int sev = 0;
    ASSERT_TRUE(QORERR_MOD::QORERR_TEXTE(PREC_TRACE_CABLE_MOD::MSG_TRACE_IMPOSSIBLE, 7,
                                         ier - PREC_TRACE_CABLE_MOD::TRC_DECALAGE_SPLINE, {},
                                         lignes, sev));
    EXPECT_NE(lignes.find("cable :         7 trace impossible"), std::string::npos) << lignes;
    EXPECT_NE(lignes.find(k.texte), std::string::npos) << lignes;
    EXPECT_EQ(sev, QORERR_MOD::SEV_ERREUR);
  }
}

// ---- cables read from the base ------------------------------------------------------

namespace {

class CablesEnBase : public qor_test_bd::BaseTest {
 protected:
  // Cable NUM with the points {x, y, z, kind, φ-or-R}, stored in "+cab".
  void Stocker(std::int32_t num, const std::vector<std::vector<double>>& pts) {
    qor_test_cables::STOCKER_CABLE(num, pts);
  }
  Coupe CouperCable(std::int32_t num, int& ier) {
    Coupe c;
    PREC_INTERSECT_CABLE_PLAN(210, 2, INT_AXES_LOCAUX, 2, num, std::vector<double>{4, 0},
                              std::vector<double>{1, 0}, 0, 0.0, c.nb,
                              TAB2<double>(c.pt.data(), 3, 2), TAB2<double>(c.loc.data(), 3, 2),
                              ier);
    return c;
  }
};

}  // namespace

TEST_F(CablesEnBase, CableLuEtCoupe) {
  Stocker(3, {{0, 0.25, 0}, {10, 0.25, 0}});
  int ier = -1;
  const Coupe c = CouperCable(3, ier);
  EXPECT_EQ(ier, INT_OK);
  ASSERT_EQ(c.nb, 1);
  EXPECT_NEAR(c.L(2, 1), 0.25, 1e-12);
}

TEST_F(CablesEnBase, CablesSansPointDePassage) {
  Stocker(4, {{0, 0.25, 0}});
  Stocker(5, {{0, 0, 0}, {10, 0, 0, SPL::PT_SOMMET, 1.0}, {0, 0, 0, 7}, {0, 0, 0, 7}});
  struct Cas {
    std::int32_t num;
    int statut;
  };
  // 9 is not stored; 4 has one point; 5 has a vertex with too few points after it.
  for (const Cas k : {Cas{9, INT_CABLE_ABSENT}, Cas{4, INT_TROP_PEU_DE_POINTS},
                      Cas{5, PREC_TRACE_CABLE_MOD::TRC_DECALAGE_SPLINE + SPL::SPL_SINGULIER}}) {
    SCOPED_TRACE(k.num);
    int ier = -1;
    const Coupe c = CouperCable(k.num, ier);
    EXPECT_EQ(ier, k.statut);
    EXPECT_EQ(c.nb, 0);
    for (double v : c.pt) EXPECT_EQ(v, 0.0);
  }
}

// The cable of a two-span beam of 40 m (sags of 0.5, horizontal over the
// pier): its segments are nearly straight in x, with x³ coefficients of a few
// 1e-6. Every section x = 0.5, 1, ... 39.5 is crossed once; the crossing lies
// in the plane and on the trace: z is that of the segment's cubics at the
// parameter where x(s) = x, found here by bisection.
TEST(PREC_INTERSECT_TRACE_PLAN, CableDePoutreContinueCoupeEntreLesPoints) {
  const auto tr = Trace({{0, 0, 0}, {10, 0, -0.5}, {20, 0, 0.3, SPL::PT_PENTE}, {30, 0, -0.5},
                         {40, 0, 0}});
  const auto segs = SPL::SPL_SEGMENTS_TRACE(tr.XYZ, tr.T, tr.TYPES, tr.XYZ_P);
  for (int k = 1; k < 80; ++k) {
    const double x = 0.5 * k;
    SCOPED_TRACE(x);
    const Coupe c = Couper(tr, 310, {x, 0, 0}, {1, 0, 0});
    ASSERT_EQ(c.nb, 1);
    EXPECT_NEAR(c.P(1, 1), x, 1e-9);
    const auto& sg = segs[size_t(std::min(int(x / 10), 3))];
    double a = 0, b = sg.DT;
    for (int i = 0; i < 200; ++i) {
      const double m = 0.5 * (a + b);
      (sg.XYZ[0].VALEUR(m) < x ? a : b) = m;
    }
    EXPECT_NEAR(c.P(3, 1), sg.XYZ[2].VALEUR(0.5 * (a + b)), 1e-9);
  }
}
