#include "Noyau_double/POL_POLYNOMES_5.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Base/TEXTE_MOD.hpp"

using namespace POL_POLYNOMES_5;

namespace {
POLYNOME_5 De(std::vector<double> c) {
  POLYNOME_5 p;
  GEN_COPIER_TABLEAU(p, c);
  return p;
}
void AttendCoeffs(const POLYNOME_5& p, std::vector<double> c) {
  ASSERT_EQ(POL_DEGRE(p), int(c.size()) - 1);
  for (size_t i = 0; i < c.size(); ++i) EXPECT_DOUBLE_EQ(POL_COEFF(p, int(i)), c[i]) << "i=" << i;
}
const POLYNOME_5 X = POL_X;
}  // namespace

TEST(POL_POLYNOMES_5, DegreeOverflowGivesTheErrorValueThatPropagates) {
  EXPECT_TRUE(POL_EN_ERREUR(POL_UNITAIRE(6)));
  EXPECT_TRUE(POL_EN_ERREUR(POL_UNITAIRE(-1)));
  AttendCoeffs(POL_UNITAIRE(0), {1.0});
  EXPECT_TRUE(POL_EN_ERREUR(POL_UNITAIRE(5) * X));
  EXPECT_TRUE(POL_EN_ERREUR(POL_UNITAIRE(3) * POL_UNITAIRE(3)));
  EXPECT_TRUE(POL_EN_ERREUR(GEN_PUISSANCE(POL_UNITAIRE(2), 3)));
  EXPECT_TRUE(POL_EN_ERREUR(GEN_PUISSANCE(X, -1)));
  EXPECT_TRUE(POL_EN_ERREUR(GEN_PUISSANCE(POL_ERREUR, 0)));
  EXPECT_TRUE(POL_EN_ERREUR(POL_PRIMITIVE(POL_UNITAIRE(5))));
  EXPECT_TRUE(POL_EN_ERREUR(De({1, 2, 3, 4, 5, 6, 7})));
  // Sums and products with scalars keep the error.
  EXPECT_TRUE(POL_EN_ERREUR(POL_ERREUR + 1.0));
  EXPECT_TRUE(POL_EN_ERREUR(2 - POL_ERREUR));
  EXPECT_TRUE(POL_EN_ERREUR(-POL_ERREUR));
  EXPECT_TRUE(POL_EN_ERREUR(0.0 * POL_ERREUR));
  EXPECT_TRUE(POL_EN_ERREUR(X + POL_ERREUR));
  EXPECT_TRUE(POL_EN_ERREUR(POL_DERIVEE(POL_ERREUR)));
  // Observed only through the interface.
  EXPECT_EQ(POL_VALEUR(POL_ERREUR, 3.0), 18014398509481984.0);
  EXPECT_EQ(POL_COEFF(POL_ERREUR, 0), 0.0);
  EXPECT_TRUE(POL_TAB_COEFFS(POL_ERREUR).empty());
  EXPECT_TRUE(POL_ERREUR == (X * POL_UNITAIRE(5)));
}

TEST(POL_POLYNOMES_5, ConsumersRefuseAPolynomialInError) {
  EXPECT_NO_THROW(POL_VERIFIER(POL_UNITAIRE(5), "essai"));
  EXPECT_THROW(POL_VERIFIER(POL_UNITAIRE(5) * X, "essai"), TEXTE_MOD::ArretProgramme);
}

TEST(POL_POLYNOMES_5, PowersAndProducts) {
  AttendCoeffs(GEN_PUISSANCE(X + 1.0, 3), {1, 3, 3, 1});
  AttendCoeffs(GEN_PUISSANCE(X + 1.0, 0), {1});
  AttendCoeffs((2.0 - X) * (X + 3), {6, -1, -1});
  // 0.0 * P is the zero polynomial; the zero polynomial times P keeps DEGRE(P).
  AttendCoeffs(0.0 * (X * X), {0});
  POLYNOME_5 z = POLYNOME_5{} * (X * X);
  EXPECT_EQ(POL_DEGRE(z), 2);
  EXPECT_EQ(POL_COEFF(z, 2), 0.0);
}

TEST(POL_POLYNOMES_5, SumsTrimOnlyEqualDegrees) {
  const POLYNOME_5 x2 = X * X;
  AttendCoeffs((x2 + X) - (x2 + X), {0});
  AttendCoeffs(x2 - (x2 + X), {0, -1});
  AttendCoeffs(x2 + (1.0 - x2), {1});
  const POLYNOME_5 x3 = x2 * X;
  AttendCoeffs(x3 + (X - x3), {0, 1});
  // Different degrees: no trimming, the higher degree is kept.
  AttendCoeffs(X + 2, {2, 1});
  AttendCoeffs(3 - X, {3, -1});
}

TEST(POL_POLYNOMES_5, CalculusCleaningAndValues) {
  AttendCoeffs(POL_PRIMITIVE(De({2.0})), {0, 2});
  AttendCoeffs(POL_PRIMITIVE(POLYNOME_5{}), {0});
  AttendCoeffs(POL_PRIMITIVE(De({1, 2, 3})), {0, 1, 1, 1});
  AttendCoeffs(POL_DERIVEE(De({5.0})), {0});
  AttendCoeffs(POL_DERIVEE(De({1, 1, 1, 1})), {1, 2, 3});
  POLYNOME_5 p = De({1, 1e-12, 1e-12});
  POL_NETTOYER(p, 1e-9);
  AttendCoeffs(p, {1});
  p = De({1e-12, 1, 1e-12});
  POL_NETTOYER(p, 1e-9);
  AttendCoeffs(p, {1e-12, 1});
  AttendCoeffs(De({1.0, 2.0, 0.0, 0.0}), {1, 2});
  AttendCoeffs(De({0.0}), {0});
  EXPECT_DOUBLE_EQ(POL_VALEUR(De({1, -2, 0, 1}), 2.0), 1 - 4 + 8);
  EXPECT_EQ(POL_COEFF(X, -1), 0.0);
  EXPECT_EQ(POL_COEFF(X, 2), 0.0);
}

TEST(POL_POLYNOMES_5, Equality) {
  EXPECT_TRUE(POLYNOME_5{} == 0.0);
  EXPECT_TRUE(POLYNOME_5{} == 0);
  EXPECT_FALSE(X == 0.0);
  EXPECT_FALSE(X == 1);
  POLYNOME_5 c;
  GEN_COPIER_ENTIER(c, 4);
  EXPECT_TRUE(c == 4.0);
  EXPECT_TRUE(De({1, 2}) == X * 2.0 + 1.0);
}
