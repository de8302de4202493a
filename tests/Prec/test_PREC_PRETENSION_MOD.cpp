// Transmission coefficients of pre-tensioned tendons: the three laws at values
// worked by hand (parabolic 1 - (1 - D/L1)², linear D/L1, bilinear through R at
// L1 and 1 at L2), sheathed ends, a short tendon whose zones overlap, and the
// table of a tendon with its end rules.
#include <gtest/gtest.h>

#include <vector>

#include "Prec/PREC_PRETENSION_MOD.hpp"

using namespace PREC_PRETENSION_MOD;

namespace {

// A tendon of points at the abscissae given (pieces between them).
CBJ_MOD::CB1 Toron(const std::vector<double>& x, bool transmission = true, double gd = 0,
                   double gf = 0) {
  CBJ_MOD::CB1 t;
  for (size_t i = 0; i < x.size(); ++i) {
    CBJ_MOD::POINT_CB1 p;
    p.LONG_TRONC = i + 1 < x.size() ? x[i + 1] - x[i] : 0.0;
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(t, p, ok);
    EXPECT_TRUE(ok);
  }
  CBJ_MOD::CBJ_FIXER_CB1(t, {.ok_transmission = &transmission,
                             .non_scellee_deb = &gd,
                             .non_scellee_fin = &gf});
  return t;
}

PRC_MOD::PRC_DISPOSITIF Dispositif(int loi, double L1, double L2 = 0, double R = 0,
                                   bool pretension = true) {
  PRC_MOD::PRC_DISPOSITIF d;
  d.OK_PRETENSION = pretension;
  d.LOI_SCELLEMENT = loi;
  d.LG_SCELLEMENT_1 = L1;
  d.LG_SCELLEMENT_2 = std::max(L1, L2);
  d.COEF_SCELLEMENT = R;
  return d;
}

std::vector<double> Coefficients(const CBJ_MOD::CB1& t, const PRC_MOD::PRC_DISPOSITIF& d,
                                 int& ier, const double* gd = nullptr, const double* gf = nullptr,
                                 const bool* section = nullptr) {
  std::vector<double> c(static_cast<size_t>(CBJ_MOD::CBJ_NB_PT_CAB_CB1(t)), -1.0);
  PREC_PRETENSION_TABCOEFSCEL(t, d, c, ier, gd, gf, section);
  return c;
}

}  // namespace

TEST(PREC_PRETENSION, LoisDeTransmission) {
  struct Cas {
    const char* nom;
    int loi;
    double L1, L2, R, LTOT, X, attendu;
  };
  const Cas cas[] = {
      {"parabolic at 0", 1, 1, 1, 0, 10, 0, 0},
      {"parabolic at L1/2: 1 - 1/4", 1, 1, 1, 0, 10, 0.5, 0.75},
      {"parabolic plateau", 1, 1, 1, 0, 10, 5, 1},
      {"parabolic far end", 1, 1, 1, 0, 10, 9.5, 0.75},
      {"parabolic at the end", 1, 1, 1, 0, 10, 10, 0},
      {"linear 0.5 / 2", 2, 2, 2, 0, 10, 0.5, 0.25},
      {"linear 1 / 2", 2, 2, 2, 0, 10, 1, 0.5},
      {"linear at L1", 2, 2, 2, 0, 10, 2, 1},
      {"bilinear R·D/L1", 3, 1, 3, 0.6, 10, 0.5, 0.3},
      {"bilinear at L1", 3, 1, 3, 0.6, 10, 1, 0.6},
      {"bilinear between", 3, 1, 3, 0.6, 10, 2, 0.8},
      {"bilinear at L2", 3, 1, 3, 0.6, 10, 3, 1},
      {"short tendon, origin wins", 1, 1, 1, 0, 1.5, 0.5, 0.75},
      {"short tendon, far end wins", 1, 1, 1, 0, 1.5, 1, 0.75},
      {"zero length: 1 at once", 2, 0, 0, 0, 10, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    double v = -1;
    if (c.loi == 1) v = PREC_PRETENSION_COEFF_SCEL_PARABOL(c.L1, 0, 0, c.LTOT, c.X);
    if (c.loi == 2) v = PREC_PRETENSION_COEFF_SCEL_LINEAIRE(c.L1, 0, 0, c.LTOT, c.X);
    if (c.loi == 3) v = PREC_PRETENSION_COEFF_SCEL_BILINEAIRE(c.L1, c.L2, c.R, 0, 0, c.LTOT, c.X);
    EXPECT_NEAR(v, c.attendu, 1e-12);
  }
  // Sheathing of 2 at the origin: nothing inside, bond counted from x = 2.
  EXPECT_EQ(PREC_PRETENSION_COEFF_SCEL_LINEAIRE(2, 2, 0, 10, 1.9), 0);
  EXPECT_NEAR(PREC_PRETENSION_COEFF_SCEL_LINEAIRE(2, 2, 0, 10, 3), 0.5, 1e-12);
}

TEST(PREC_PRETENSION, TableDUnToron) {
  int ier = -1;
  const std::vector<double> x{0, 0.25, 0.5, 1, 5, 9, 9.5, 9.75, 10};
  // Parabolic, L1 = 1: the second point and the last but one take the end values.
  auto c = Coefficients(Toron(x), Dispositif(1, 1), ier);
  EXPECT_EQ(ier, 0);
  const std::vector<double> attendu{0, 0, 0.75, 1, 1, 1, 0.75, 0, 0};
  for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(c[i], attendu[i], 1e-12) << i;

  // No transmission length and no sheathing: all 1. Sheathing of 2 given as an
  // argument with L2 = 0: 0 before x = 2, 1 after.
  c = Coefficients(Toron(x), Dispositif(2, 0), ier);
  EXPECT_EQ(c, std::vector<double>(x.size(), 1.0));
  const double gd = 2, moinsUn = -1;
  c = Coefficients(Toron({0, 1, 1.5, 3, 6, 10}), Dispositif(2, 0), ier, &gd, &moinsUn);
  EXPECT_EQ(c, (std::vector<double>{0, 0, 0, 1, 1, 1}));
}

TEST(PREC_PRETENSION, CasOuToutVautUnOuZero) {
  int ier = -1;
  const std::vector<double> x{0, 1, 2, 3};
  const bool non = false;
  EXPECT_EQ(Coefficients(Toron(x), Dispositif(1, 1), ier, nullptr, nullptr, &non),
            std::vector<double>(4, 0.0));
  EXPECT_EQ(Coefficients(Toron(x), Dispositif(1, 1, 1, 0, false), ier),
            std::vector<double>(4, 1.0));
  EXPECT_EQ(Coefficients(Toron(x, false), Dispositif(1, 1), ier), std::vector<double>(4, 1.0));
  // A tendon shorter than 0.001: status 1, all 1.
  EXPECT_EQ(Coefficients(Toron({0, 0.0005}), Dispositif(1, 1), ier), std::vector<double>(2, 1.0));
  EXPECT_EQ(ier, 1);
  // Two points: both take the origin's value.
  EXPECT_EQ(Coefficients(Toron({0, 4}), Dispositif(2, 1), ier), std::vector<double>(2, 0.0));
  EXPECT_EQ(ier, 0);
}
