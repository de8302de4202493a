// Ordinary bar stiffness on explicit plane data, against the textbook matrices
// of a prismatic beam (Euler-Bernoulli and Timoshenko), the propped forms of a
// hinged end, and a numerical inverse of the coupled eccentric-torsion
// flexibility.
#include "Noyau_double/QOR_R2_BARRES.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ElementsOutils.hpp"

using namespace QOR_R2_BARRES;

namespace {

constexpr double E = 3.0e7, G = 1.2e7;

// Element (i, j) of block b of a block table.
double Bloc(const std::vector<double>& mr, int ndl, int i, int j, int b) {
  return mr[size_t((i - 1) + ndl * (j - 1) + ndl * ndl * (b - 1))];
}

// Plane coefficients of a prismatic bar; As = 0 leaves out shear deformation.
struct Plan {
  double A, B, C;
};
Plan Prismatique(double L, double I, double As) {
  const double s = As > 0 ? 1.0 / (G * As * L) : 0.0;
  return {L / (3 * E * I) + s, L / (6 * E * I) - s, L / (3 * E * I) + s};
}

// The full 2 NDL matrix from the three blocks.
std::vector<double> Complete(const std::vector<double>& mr, int ndl) {
  const int n = 2 * ndl;
  std::vector<double> k(size_t(n * n));
  for (int i = 1; i <= ndl; ++i)
    for (int j = 1; j <= ndl; ++j) {
      k[size_t((i - 1) * n + (j - 1))] = Bloc(mr, ndl, i, j, 1);
      k[size_t((i - 1) * n + ndl + j - 1)] = Bloc(mr, ndl, i, j, 2);
      k[size_t((ndl + j - 1) * n + i - 1)] = Bloc(mr, ndl, i, j, 2);
      k[size_t((ndl + i - 1) * n + ndl + j - 1)] = Bloc(mr, ndl, i, j, 3);
    }
  return k;
}

}  // namespace

// Textbook plane-frame matrix, with and without shear deformation: with
// Phi = 12 EI/(G As L^2), k_vv = 12EI/(L^3 (1+Phi)), k_vr = 6EI/(L^2 (1+Phi)),
// k_rr = (4+Phi)EI/(L (1+Phi)), k_rr' = (2-Phi)EI/(L (1+Phi)).
TEST(QOR_R2_BARRES, PlaneFrameMatchesTimoshenkoBeam) {
  const double L = 4.0, I = 2e-3, S = 0.05;
  for (double As : {0.0, 0.04, 0.004}) {
    SCOPED_TRACE(As);
    const Plan p = Prismatique(L, I, As);
    MAT2 MS, MR;
    double K = 0;
    int ier = -1;
    R2_PLAN_MS_MR(p.A, p.B, p.C, L / (E * S), false, false, MS, K, MR, ier);
    ASSERT_EQ(ier, 0);
    std::vector<double> mr(27);
    R2_MR_LOC_PLAN(210, L, K, MR, mr);
    const double phi = As > 0 ? 12 * E * I / (G * As * L * L) : 0.0;
    const double EI = E * I, d = 1 + phi;
    const double kvv = 12 * EI / (L * L * L * d), kvr = 6 * EI / (L * L * d);
    const double krr = (4 + phi) * EI / (L * d), krr2 = (2 - phi) * EI / (L * d);
    const double tol = 1e-9 * kvv * L * L;
    const double oo[3][3] = {{E * S / L, 0, 0}, {0, kvv, kvr}, {0, kvr, krr}};
    const double oe[3][3] = {{-E * S / L, 0, 0}, {0, -kvv, kvr}, {0, -kvr, krr2}};
    const double ee[3][3] = {{E * S / L, 0, 0}, {0, kvv, -kvr}, {0, -kvr, krr}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        EXPECT_NEAR(Bloc(mr, 3, i, j, 1), oo[i - 1][j - 1], tol) << i << "," << j;
        EXPECT_NEAR(Bloc(mr, 3, i, j, 2), oe[i - 1][j - 1], tol) << i << "," << j;
        EXPECT_NEAR(Bloc(mr, 3, i, j, 3), ee[i - 1][j - 1], tol) << i << "," << j;
      }
  }
}

// Propped forms: a hinge at the origin leaves 3EI/L^3, 3EI/L^2, 3EI/L; a hinge
// at the end mirrors them; hinges at both ends leave the axial terms only.
TEST(QOR_R2_BARRES, HingesGiveProppedCantileverTerms) {
  const double L = 5.0, I = 1e-3, S = 0.02, EI = E * I;
  const Plan p = Prismatique(L, I, 0.0);
  MAT2 MS, MR;
  double K = 0;
  int ier = -1;
  std::vector<double> mr(27);

  R2_PLAN_MS_MR(p.A, p.B, p.C, L / (E * S), true, false, MS, K, MR, ier);
  ASSERT_EQ(ier, 0);
  R2_MR_LOC_PLAN(210, L, K, MR, mr);
  const double tol = 1e-9 * EI;
  EXPECT_NEAR(Bloc(mr, 3, 2, 2, 1), 3 * EI / (L * L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 3, 3, 1), 0.0, tol);
  EXPECT_NEAR(Bloc(mr, 3, 2, 3, 1), 0.0, tol);
  EXPECT_NEAR(Bloc(mr, 3, 3, 3, 3), 3 * EI / L, tol);
  EXPECT_NEAR(Bloc(mr, 3, 2, 3, 2), 3 * EI / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 3, 2, 2), 0.0, tol);
  EXPECT_NEAR(Bloc(mr, 3, 3, 3, 2), 0.0, tol);
  EXPECT_NEAR(Bloc(mr, 3, 2, 3, 3), -3 * EI / (L * L), tol);

  R2_PLAN_MS_MR(p.A, p.B, p.C, L / (E * S), false, true, MS, K, MR, ier);
  R2_MR_LOC_PLAN(210, L, K, MR, mr);
  EXPECT_NEAR(Bloc(mr, 3, 3, 3, 1), 3 * EI / L, tol);
  EXPECT_NEAR(Bloc(mr, 3, 2, 3, 1), 3 * EI / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 3, 3, 3), 0.0, tol);

  R2_PLAN_MS_MR(p.A, p.B, p.C, L / (E * S), true, true, MS, K, MR, ier);
  R2_MR_LOC_PLAN(210, L, K, MR, mr);
  for (int b = 1; b <= 3; ++b)
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        if (!(i == 1 && j == 1)) {
          EXPECT_EQ(Bloc(mr, 3, i, j, b), 0.0);
        }
  EXPECT_DOUBLE_EQ(Bloc(mr, 3, 1, 1, 2), -E * S / L);
}

// A grid bar: torsion GJ/L in place of EA/L and the couplings between w and the
// rotation about y with reversed signs.
TEST(QOR_R2_BARRES, GridReversesCouplingSigns) {
  const double L = 3.0, I = 4e-3, J = 1e-3, EI = E * I;
  const Plan p = Prismatique(L, I, 0.0);
  MAT2 MS, MR;
  double K = 0;
  int ier = -1;
  R2_PLAN_MS_MR(p.A, p.B, p.C, L / (G * J), false, false, MS, K, MR, ier);
  ASSERT_EQ(ier, 0);
  std::vector<double> mr(27);
  R2_MR_LOC_PLAN(220, L, K, MR, mr);
  const double tol = 1e-9 * EI;
  EXPECT_NEAR(Bloc(mr, 3, 1, 1, 1), G * J / L, tol);
  EXPECT_NEAR(Bloc(mr, 3, 2, 2, 1), 12 * EI / (L * L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 2, 3, 1), -6 * EI / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 3, 2, 1), -6 * EI / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 2, 3, 2), -6 * EI / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 3, 2, 2), 6 * EI / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 2, 3, 3), 6 * EI / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 3, 3, 3, 2), 2 * EI / L, tol);
}

// Space frame: plane 1 (about y) on w and ry with negative couplings, plane 2
// (about z) on v and rz with positive ones; nothing couples the two groups.
TEST(QOR_R2_BARRES, SpaceFrameSpreadsBothPlanes) {
  const double L = 6.0, Iy = 3e-3, Iz = 1e-3, S = 0.04, J = 2e-3;
  const Plan py = Prismatique(L, Iy, 0.0), pz = Prismatique(L, Iz, 0.0);
  MAT2 MS1, MR1, MS2, MR2;
  double Kt = 0, Ka = 0;
  int ier = -1;
  R2_PLAN_MS_MR(py.A, py.B, py.C, L / (G * J), false, false, MS1, Kt, MR1, ier);
  R2_PLAN_MS_MR(pz.A, pz.B, pz.C, L / (E * S), false, false, MS2, Ka, MR2, ier);
  MAT6 X;
  X(1, 1) = Ka;
  X(2, 2) = Kt;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      X(2 + i, 2 + j) = MR1(i, j);
      X(4 + i, 4 + j) = MR2(i, j);
    }
  std::vector<double> mr(108);
  R2_MR_LOC_ESPACE(L, X, mr);
  const double tol = 1e-9 * E * Iy;
  EXPECT_NEAR(Bloc(mr, 6, 1, 1, 1), E * S / L, tol);
  EXPECT_NEAR(Bloc(mr, 6, 4, 4, 1), G * J / L, tol);
  EXPECT_NEAR(Bloc(mr, 6, 4, 4, 2), -G * J / L, tol);
  EXPECT_NEAR(Bloc(mr, 6, 2, 2, 1), 12 * E * Iz / (L * L * L), tol);
  EXPECT_NEAR(Bloc(mr, 6, 2, 6, 1), 6 * E * Iz / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 6, 3, 3, 1), 12 * E * Iy / (L * L * L), tol);
  EXPECT_NEAR(Bloc(mr, 6, 3, 5, 1), -6 * E * Iy / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 6, 3, 5, 2), -6 * E * Iy / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 6, 5, 3, 2), 6 * E * Iy / (L * L), tol);
  EXPECT_NEAR(Bloc(mr, 6, 5, 5, 2), 2 * E * Iy / L, tol);
  EXPECT_NEAR(Bloc(mr, 6, 2, 6, 3), -6 * E * Iz / (L * L), tol);
  for (int b = 1; b <= 3; ++b)
    for (int i : {1, 2, 6})
      for (int j : {3, 4, 5}) {
        EXPECT_EQ(Bloc(mr, 6, i, j, b), 0.0);
        EXPECT_EQ(Bloc(mr, 6, j, i, b), 0.0);
      }
  // The full matrix is symmetric and annihilates the six rigid-body motions.
  const auto k = Complete(mr, 6);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(k[size_t(i * 12 + j)], k[size_t(j * 12 + i)], tol);
  const double rigides[3][12] = {
      {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0},          // translation along z
      {0, 0, 0, 0, -1, 0, 0, 0, L, 0, -1, 0},        // rotation about y: w = -ry x
      {0, 0, 0, 0, 0, 1, 0, L, 0, 0, 0, 1},          // rotation about z: v = rz x
  };
  for (const auto& u : rigides)
    for (int i = 0; i < 12; ++i) {
      double f = 0;
      for (int j = 0; j < 12; ++j) f += k[size_t(i * 12 + j)] * u[j];
      EXPECT_NEAR(f, 0.0, 1e-6 * E * Iy);
    }
}

// Singular plane flexibilities and non-positive axial flexibilities are
// refused with a zero result.
TEST(QOR_R2_BARRES, RefusesSingularPlane) {
  struct Cas {
    const char* id;
    double A, B, C, D;
  } cas[] = {
      {"A zero", 0.0, 1.0, 1.0, 1.0},
      {"C negative", 1.0, 0.5, -1.0, 1.0},
      {"AC = B^2", 2.0, 2.0, 2.0, 1.0},
      {"AC < B^2", 1.0, 2.0, 1.0, 1.0},
      {"AC - B^2 lost to rounding", 1.0, 1.0 - 1e-15, 1.0, 1.0},
      {"D zero", 2.0, 1.0, 2.0, 0.0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    MAT2 MS, MR;
    double K = 9;
    int ier = 0;
    R2_PLAN_MS_MR(c.A, c.B, c.C, c.D, false, false, MS, K, MR, ier);
    EXPECT_EQ(ier, R2_FLEXIBILITE_SINGULIERE);
    EXPECT_EQ(K, 0.0);
    for (double v : MR.v) EXPECT_EQ(v, 0.0);
    for (double v : MS.v) EXPECT_EQ(v, 0.0);
  }
  // A hinge at an end makes the flexibility of the other end the only one.
  MAT2 MS, MR;
  double K = 0;
  int ier = -1;
  R2_PLAN_MS_MR(2.0, 2.0, 4.0, 1.0, true, false, MS, K, MR, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(MR(2, 2), 0.25);
  EXPECT_EQ(MR(1, 1), 0.0);
}

// Eccentric torsion: without hinges the 5 x 5 stiffness is the inverse of the
// coupled flexibility; with a hinge it is the inverse of the flexibility with
// the released moment's row and column removed (static condensation).
TEST(QOR_R2_BARRES, EccentricTorsionInvertsCoupledFlexibility) {
  // A tapered-like plane pair (A != C) and a non-zero eta = g f K_t - h.
  const double Kt = 2.0e4;
  const double g = 1.5e-5, f = -0.8e-5, h = 3.0e-9;
  const double Ay = 2.0e-4, By = 0.7e-4, Cy = 1.6e-4;
  const double Az = 5.0e-4, Bz = 2.0e-4, Cz = 4.5e-4;
  struct Cas {
    const char* id;
    bool ao_y, ae_y, ao_z, ae_z;
    int libere;  // index (1..5) of the released moment, 0 for none
  } cas[] = {
      {"no hinge", false, false, false, false, 0},
      {"origin released about y", true, false, false, false, 2},
      {"end released about z", false, false, false, true, 5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    MAT2 MSy, Ry, MSz, Rz;
    double K = 0;
    int ier = -1;
    R2_PLAN_MS_MR(Ay, By, Cy, 1.0, c.ao_y, c.ae_y, MSy, K, Ry, ier);
    ASSERT_EQ(ier, 0);
    R2_PLAN_MS_MR(Az, Bz, Cz, 1.0, c.ao_z, c.ae_z, MSz, K, Rz, ier);
    ASSERT_EQ(ier, 0);
    MAT5 MS, MR;
    R2_EXC_MS_MR(MSy, Ry, MSz, Rz, Kt, g, f, h, false, MS, MR, ier);
    ASSERT_EQ(ier, 0);
    // Independent reference: invert the flexibility (reduced by the released
    // moment) by Gauss-Jordan elimination.
    std::vector<int> garde;
    for (int i = 1; i <= 5; ++i)
      if (i != c.libere) garde.push_back(i);
    const int n = int(garde.size());
    std::vector<double> fl(size_t(n * n));
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) fl[size_t(i * n + j)] = MS(garde[size_t(i)], garde[size_t(j)]);
    EXPECT_DOUBLE_EQ(MS(1, 1), 1.0 / Kt);
    EXPECT_DOUBLE_EQ(MS(2, 4), h);
    EXPECT_DOUBLE_EQ(MS(1, 5), -f);
    const auto inv = ElementsOutils::Inverse(fl, n);
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j) {
        double ref = 0.0;
        auto pi = std::find(garde.begin(), garde.end(), i);
        auto pj = std::find(garde.begin(), garde.end(), j);
        if (pi != garde.end() && pj != garde.end())
          ref = inv[size_t((pi - garde.begin()) * n + (pj - garde.begin()))];
        EXPECT_NEAR(MR(i, j), ref, 1e-9 * std::abs(inv[0]) + 1e-9 * std::abs(ref))
            << i << "," << j;
        EXPECT_EQ(MR(i, j), MR(j, i));
      }
  }
}

// Zero coupling values reproduce the uncoupled planes and torsion.
TEST(QOR_R2_BARRES, EccentricTorsionWithZeroCouplingIsUncoupled) {
  MAT2 MSy, Ry, MSz, Rz;
  double K = 0;
  int ier = -1;
  R2_PLAN_MS_MR(2e-4, 1e-4, 2e-4, 1.0, false, true, MSy, K, Ry, ier);
  R2_PLAN_MS_MR(3e-4, 1.5e-4, 3e-4, 1.0, false, false, MSz, K, Rz, ier);
  MAT5 MS, MR;
  R2_EXC_MS_MR(MSy, Ry, MSz, Rz, 500.0, 0.0, 0.0, 0.0, true, MS, MR, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(MR(1, 1), 500.0);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      EXPECT_DOUBLE_EQ(MR(1 + i, 1 + j), Ry(i, j));
      EXPECT_DOUBLE_EQ(MR(3 + i, 3 + j), Rz(i, j));
      EXPECT_EQ(MR(1 + i, 3 + j), 0.0);
    }
}
