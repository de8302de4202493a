// Reinforced-concrete sizing and slab moment transformation, against values
// re-derived by hand from the BAEL design formulas (MPa, m, MN m, m2).
#include "Comb_Charg/BA_FLEXION_SIMPLE.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace BA_FLEXION_SIMPLE;
constexpr double PI = std::numbers::pi;

struct Section {
  int classe;
  double b, d, dp, Ms, Mu;
  double fcj = 25, fe = 500, eta = 1.6, theta = 1, gama_b = 1.5, gama_s = 1.15;
};
struct Resultat {
  double As = -1, Asp = -1;
  int ier = -1;
};
Resultat dimensionner(const Section& s) {
  Resultat r;
  DIMENSION_ACIER_FLEXIONSIMPLE(s.classe, s.b, s.d, s.dp, s.fcj, s.fe, s.eta, s.theta, s.gama_b, s.gama_s, s.Ms,
                                s.Mu, r.As, r.Asp, r.ier);
  return r;
}

TEST(DIMENSION_ACIER_FLEXIONSIMPLE, SectionsSizedByHand) {
  struct {
    const char* nom;
    Section s;
    double As, Asp, tolerance;
  } cas[] = {
      // Class 1, fe 500, fcj 25, eta 1.6, b 1, d 0.9, Ms 0.3:
      //   ftj = 0.06 x 25 + 0.6 = 2.1, sigma_bc = 0.6 x 25 = 15
      //   sigma_s = min(2 x 500 / 3, 110 sqrt(1.6 x 2.1)) = min(333.3, 201.633) = 201.633
      //   alpha1 = 15 x 15 / (225 + 201.633) = 0.527385, z1 = 0.9 (1 - alpha1 / 3) = 0.741785
      //   Mr = 0.5 x 1 x 0.9 x 15 x alpha1 x z1 = 2.6406 >= 0.3: no compression steel
      //   As = 0.3 / (0.741785 x 201.633) = 0.00200577
      {"ELS class 1", {1, 1, 0.9, 0.05, 0.3, 0}, 0.00200577, 0, 1e-8},
      // Class 2 on a small section, b 0.3, d 0.45, d' 0.05, Ms 0.5:
      //   sigma_s = min(250, 90 sqrt(3.36)) = 164.973, alpha1 = 225 / (225 + 164.973) = 0.576963
      //   z1 = 0.45 (1 - alpha1 / 3) = 0.363455, Mr = 0.5 x 0.3 x 0.45 x 15 x alpha1 x z1 = 0.212322 < 0.5
      //   sigma_sc = min(225 (1 - 0.05 / (alpha1 x 0.45)), 164.973) = min(181.67, 164.973) = 164.973
      //   As' = (0.5 - 0.212322) / (164.973 x 0.40) = 0.00435948
      //   As = (0.212322 / 0.363455 + As' x 164.973) / 164.973 = 0.00790052
      {"ELS class 2, compression steel", {2, 0.3, 0.45, 0.05, 0.5, 0}, 0.00790052, 0.00435948, 1e-8},
      // An ultimate moment limits the steel stress to fsu Ms / Mu: class 1, Ms
      // 0.3, Mu 1.0 -> sigma_s = min(201.633, 434.783 x 0.3) = 130.435,
      // alpha1 = 225 / 355.435 = 0.633027, z1 = 0.9 (1 - 0.211009) = 0.710092,
      // As = 0.3 / (0.710092 x 130.435) = 0.00323902.
      {"ELS limited by Mu", {1, 1, 0.9, 0.05, 0.3, 1.0}, 0.00323902, 0, 1e-8},
      // Class 0, Theta 1, gama_b 1.5, gama_s 1.15, b 1, d 0.9, d' 0.05:
      //   fbu = 0.85 x 25 / 1.5 = 14.1667, fsu = 500 / 1.15 = 434.783, b d^2 fbu = 11.475
      // Ms 0.2, Mu 0.3: mu_u = 0.3 / 11.475 = 0.0261438, gamma = 0.3 / max(0.2, 0.1875) = 1.5;
      //   the limit (first root of the cubic alpha = 0.4478) mu_lu = 0.3025 > mu_u:
      //   beta = 1 - sqrt(1 - 2 mu_u) = 0.0264948, z = 0.9 (1 - beta / 2) = 0.888077,
      //   As = 0.3 / (0.888077 x 434.783) = 0.000776959
      {"ELU", {0, 1, 0.9, 0.05, 0.2, 0.3}, 0.000776959, 0, 1e-9},
      // Ms 3, Mu 4: mu_u = 4 / 11.475 = 0.348584, gamma = 4/3; root alpha = 0.41101,
      //   K = alpha^2 fsu / (2 (1 - alpha) 15 fbu) = 0.293415, mu_lu = K (1 - K/2) = 0.250369 < mu_u:
      //   eps_sc = 0.0035 (1 - 0.8 x 0.05 / (0.9 K)) = 0.00296984 -> 2e5 eps_sc = 594.0, min with fsu: 434.783
      //   q = 15 K fbu / fsu = 0.143407, t = sqrt(q^2 + 2q) - q = 0.41101
      //   sigma_sc2 = 15 x 15 x 4/3 (1 - 0.05 / (0.9 t)) = 259.450 -> sigma_sc = 259.450
      //   As' = (mu_u - mu_lu) 11.475 / (259.450 x 0.85) = 0.00511045
      //   As = (mu_lu 11.475 / (0.9 (1 - K/2)) + As' x 259.450) / 434.783 = 0.0116540
      // (the bisection stops within 5e-5 of the root: 1e-4 relative).
      {"ELU, compression steel", {0, 1, 0.9, 0.05, 3, 4}, 0.0116540, 0.00511045, 1.2e-6},
      // Signs do not matter: both moments by absolute value.
      {"ELU, negative moments", {0, 1, 0.9, 0.05, -3, -4}, 0.0116540, 0.00511045, 1.2e-6},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const Resultat r = dimensionner(c.s);
    EXPECT_EQ(r.ier, 0);
    EXPECT_NEAR(r.As, c.As, c.tolerance);
    EXPECT_NEAR(r.Asp, c.Asp, c.tolerance);
  }
}

TEST(DIMENSION_ACIER_FLEXIONSIMPLE, ZeroMomentsGiveZeroSteel) {
  for (int classe : {0, 1, 2}) {
    SCOPED_TRACE(classe);
    const Resultat r = dimensionner({classe, 1, 0.9, 0.05, 0, 0});
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.As, 0.0);
    EXPECT_EQ(r.Asp, 0.0);
  }
  // No ultimate moment at the ultimate state: no steel, whatever Ms.
  const Resultat r = dimensionner({0, 1, 0.9, 0.05, 0.5, 0});
  EXPECT_EQ(r.As, 0.0);
}

TEST(DIMENSION_ACIER_FLEXIONSIMPLE, DataThatCannotBeSizedGiveTheirStatus) {
  struct {
    const char* nom;
    Section s;
    int ier;
  } cas[] = {
      {"fe 0", {0, 1, 0.9, 0.05, 0.2, 0.3, 25, 0}, BA_FE},
      {"fcj 0", {1, 1, 0.9, 0.05, 0.2, 0.3, 0}, BA_FCJ},
      {"eta 0 (ELS)", {1, 1, 0.9, 0.05, 0.2, 0.3, 25, 500, 0}, BA_ETA},
      {"gama_s 0 with Mu (ELS)", {2, 1, 0.9, 0.05, 0.2, 0.3, 25, 500, 1.6, 1, 1.5, 0}, BA_GAMMA_S},
      {"Theta gama_b 0 (ELU)", {0, 1, 0.9, 0.05, 0.2, 0.3, 25, 500, 1.6, 0, 1.5, 0}, BA_THETA_GAMMA_B},
      {"gama_s 0 (ELU)", {0, 1, 0.9, 0.05, 0.2, 0.3, 25, 500, 1.6, 1, 1.5, 0}, BA_GAMMA_S},
      {"width 0", {0, 0, 0.9, 0.05, 0.2, 0.3}, BA_IMPOSSIBLE},
      // fe 50: the cubic has no root in (0, 1], mu_lu = mu_u = 0.1 / (0.01 x 14.1667) = 0.706 > 0.5
      {"no limit, mu above 0.5", {0, 1, 0.1, 0.02, 0.1 / 1.5, 0.1, 25, 50}, BA_IMPOSSIBLE},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(dimensionner(c.s).ier, c.ier);
  }
  // Without an ultimate moment gama_s plays no part at the serviceability state.
  EXPECT_EQ(dimensionner({2, 1, 0.9, 0.05, 0.2, 0, 25, 500, 1.6, 1, 1.5, 0}).ier, 0);
}

// ---- slab moments ----------------------------------------------------------------------------
MomentsPlaque plaque(double mx, double my, double mxy) {
  MomentsPlaque m;
  m.mx = mx, m.my = my, m.mxy = mxy;
  return m;
}

TEST(CALCUL_MOMENTS_M1M2MT, OrthogonalLayersTakeMxAndMyWhateverTheirOrder) {
  // Principal moments of one sign: uncracked M1 = mx, M2 = my; cracked
  // M1 = mx + |mxy|, M2 = my + |mxy| (the usual result for orthogonal
  // steel), for mx > my and for mx < my, for either sign of mxy.
  struct {
    double mx, my, mxy;
  } cas[] = {{3, 1, 0.5}, {1, 3, 0.5}, {1, 3, -0.5}, {0, 1, 0}, {1, 0, 0}};
  for (auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.mx << " " << c.my << " " << c.mxy);
    MomentsPlaque m = plaque(c.mx, c.my, c.mxy);
    int ier = -1;
    CALCUL_MOMENTS_M1M2MT_NONFISSUREE(true, false, 0, PI / 2, m, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(m.m1, c.mx, 1e-12);
    EXPECT_NEAR(m.m2, c.my, 1e-12);
    m = plaque(c.mx, c.my, c.mxy);
    CALCUL_MOMENTS_M1M2MT_FISSUREE(true, false, 0, PI / 2, m, ier);
    EXPECT_NEAR(m.m1, c.mx + std::abs(c.mxy), 1e-12);
    EXPECT_NEAR(m.m2, c.my + std::abs(c.mxy), 1e-12);
  }
}

TEST(CALCUL_MOMENTS_M1M2MT, PureTwistNeedsItsMomentBothWaysOnBothFaces) {
  // mx = my = 0, mxy = +-2: principal moments +-2 at 45 degrees; cracked
  // formulas: 2 in each direction at the bottom, -2 at the top.
  for (double t : {2.0, -2.0}) {
    for (bool face : {true, false}) {
      SCOPED_TRACE(testing::Message() << t << (face ? " bottom" : " top"));
      MomentsPlaque m = plaque(0, 0, t);
      int ier = -1;
      CALCUL_MOMENTS_M1M2MT_FISSUREE(face, false, 0, PI / 2, m, ier);
      EXPECT_EQ(ier, 0);
      const double attendu = face ? std::abs(t) : -std::abs(t);
      EXPECT_NEAR(m.m1, attendu, 1e-12);
      EXPECT_NEAR(m.m2, attendu, 1e-12);
    }
  }
}

TEST(CALCUL_MOMENTS_M1M2MT, OppositePrincipalMomentsSizeEachFaceWithItsOwn) {
  // mx 2, my 0, mxy 1: MXP = 1 + sqrt 2 at 22.5 degrees, MYP = 1 - sqrt 2 at
  // 112.5 degrees; c = cos 22.5, s = sin 22.5 (s c = 0.353553).
  const double c = std::cos(PI / 8), s = std::sin(PI / 8);
  const double mxp = 1 + std::sqrt(2.0), myp = 1 - std::sqrt(2.0);
  MomentsPlaque m = plaque(2, 0, 1);
  int ier = -1;
  // Uncracked, bottom: MXP alone, M1 = MXP c^2, M2 = MXP s^2.
  CALCUL_MOMENTS_M1M2MT_NONFISSUREE(true, false, 0, PI / 2, m, ier);
  EXPECT_NEAR(m.psi, PI / 8, 1e-12);
  EXPECT_NEAR(m.m1, mxp * c * c, 1e-12);
  EXPECT_NEAR(m.m2, mxp * s * s, 1e-12);
  // Cracked, bottom: M1 = MXP (c^2 + s c) = 2.9142, M2 = MXP (s^2 + s c) = 1.2071.
  m = plaque(2, 0, 1);
  CALCUL_MOMENTS_M1M2MT_FISSUREE(true, false, 0, PI / 2, m, ier);
  EXPECT_NEAR(m.m1, mxp * (c * c + s * c), 1e-12);
  EXPECT_NEAR(m.m2, mxp * (s * s + s * c), 1e-12);
  // Cracked, top: MYP alone at 112.5 degrees: M1 = MYP (s^2 + s c), M2 = MYP (c^2 + s c).
  m = plaque(2, 0, 1);
  CALCUL_MOMENTS_M1M2MT_FISSUREE(false, false, 0, PI / 2, m, ier);
  EXPECT_NEAR(m.m1, myp * (s * s + s * c), 1e-12);
  EXPECT_NEAR(m.m2, myp * (c * c + s * c), 1e-12);
}

TEST(CALCUL_MOMENTS_M1M2MT, TurningTheWholeProblemChangesNothing) {
  // Layers at 0 and 70 degrees under (mx, my, mxy); the same problem turned
  // by phi, given by its principal moments at Psi + phi with the layers at
  // phi and 70 degrees + phi, needs the same M1, M2 on each face.
  const double a1 = 0, a2 = 70 * PI / 180;
  for (bool face : {true, false})
    for (bool fissure : {false, true}) {
      MomentsPlaque m = plaque(1.2, -0.4, 0.7);
      int ier = -1;
      auto calcul = fissure ? CALCUL_MOMENTS_M1M2MT_FISSUREE : CALCUL_MOMENTS_M1M2MT_NONFISSUREE;
      calcul(face, false, a1, a2, m, ier);
      for (double phi : {0.3, 1.9, -2.5}) {
        SCOPED_TRACE(testing::Message() << face << fissure << phi);
        MomentsPlaque t;
        t.mxp = m.mxp, t.myp = m.myp, t.psi = m.psi + phi;
        calcul(face, true, a1 + phi, a2 + phi, t, ier);
        EXPECT_EQ(ier, 0);
        EXPECT_NEAR(t.m1, m.m1, 1e-12);
        EXPECT_NEAR(t.m2, m.m2, 1e-12);
      }
    }
}

TEST(CALCUL_MOMENTS_M1M2MT, PrincipalMomentsGivenInEitherOrder) {
  // MXP 1 at 10 degrees, MYP 3: mx = cos^2 + 3 sin^2, my = sin^2 + 3 cos^2,
  // mxy = (1 - 3) sin cos; Psi stays the direction of MXP.
  const double p = 10 * PI / 180, c = std::cos(p), s = std::sin(p);
  MomentsPlaque m;
  m.mxp = 1, m.myp = 3, m.psi = p;
  int ier = -1;
  CALCUL_MOMENTS_M1M2MT_NONFISSUREE(true, true, 0, PI / 2, m, ier);
  EXPECT_NEAR(m.mx, c * c + 3 * s * s, 1e-12);
  EXPECT_NEAR(m.my, s * s + 3 * c * c, 1e-12);
  EXPECT_NEAR(m.mxy, -2 * s * c, 1e-12);
  EXPECT_NEAR(m.psi, p, 1e-12);
  EXPECT_NEAR(m.m1, m.mx, 1e-12);
  EXPECT_NEAR(m.m2, m.my, 1e-12);
}

TEST(CALCUL_MOMENTS_M1M2MT, EqualMomentsAndParallelLayers) {
  MomentsPlaque m = plaque(2, 2, 0);
  int ier = -1;
  CALCUL_MOMENTS_M1M2MT_NONFISSUREE(true, false, 0, PI / 2, m, ier);
  EXPECT_NEAR(m.psi, PI / 4, 1e-15);
  EXPECT_NEAR(m.m1, 2, 1e-12);
  EXPECT_NEAR(m.m2, 2, 1e-12);
  m = plaque(2, 1, 0.3);
  CALCUL_MOMENTS_M1M2MT_FISSUREE(true, false, 0.4, 0.4, m, ier);
  EXPECT_EQ(ier, BA_DIRECTIONS_PARALLELES);
}

}  // namespace
