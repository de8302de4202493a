// The coefficients of a generalised-stress definition along a bar, by type:
// constant, linear from the origin to the end, and the parabola through the
// origin, mid-length and end values (checked against Lagrange's form at
// x = 0.25: 0.375 C0 + 0.75 Cm - 0.125 C1). Another type leaves them as they
// were. And the definitions a run reads once.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Dynamique/QOR_DYN_RESU_MOD.hpp"

TEST(CoefficientsContrG, ConstantLineaireParabolique) {
  // Plane frame: three effort factors and a constant per set.
  const std::vector<double> T2{1, 2, 3, 4};
  const std::vector<double> T3{1, 0, 0, 10, 3, 0, 0, 20};
  const std::vector<double> T4{1, 0, 0, 0, 3, 0, 0, 1, 2, 0, 0, 4};
  struct Cas {
    int type;
    const std::vector<double>* T;
    double x;
    std::array<double, 4> C;
  } cas[] = {
      {2, &T2, 0.7, {1, 2, 3, 4}},
      {3, &T3, 0.0, {1, 0, 0, 10}},
      {3, &T3, 1.0, {3, 0, 0, 20}},
      {3, &T3, 0.25, {1.5, 0, 0, 12.5}},
      {4, &T4, 0.0, {1, 0, 0, 0}},
      {4, &T4, 0.5, {3, 0, 0, 1}},
      {4, &T4, 1.0, {2, 0, 0, 4}},
      {4, &T4, 0.25, {0.375 * 1 + 0.75 * 3 - 0.125 * 2, 0, 0, 0.75 * 1 - 0.125 * 4}},
      {5, &T4, 0.5, {-1, -1, -1, -1}},
  };
  for (const Cas& c : cas) {
    std::array<double, 4> C{-1, -1, -1, -1};
    QOR_DYN_RESU_MOD::LOC_COEFFS_CONT_GEN(c.type, 3, *c.T, c.x, C);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(C[std::size_t(j)], c.C[std::size_t(j)], 1e-12) << c.type << " " << c.x;
  }
}

// The definitions read once for a run: all of them in order; their owner
// absent says so (2190) and gives none; a definition that cannot be read is
// a failure, never an empty list taken for "no definitions".
TEST(DefinitionsContrG, ReadOnceOwnerAbsentOrFailing) {
  namespace V = BD_VOISINS_RESULTATS_MOD;
  V::BD_VOISINS_RESULTATS_DESINSTALLER();
  int ier = -1;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(QOR_DYN_RESU_MOD::QOR_DYN_CTRG_DEFINITIONS(ier).empty());
  const std::string absent = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_NE(absent.find("contraintes generalisees"), std::string::npos) << absent;

  int echec = 0;
  V::VOISINS().QOR_CTRG_RECHERCHE_EN_BD.installer([](std::vector<std::int32_t>& n, int& e) { n = {3, 7}, e = 0; });
  V::VOISINS().QOR_CTRG_LIRE_EN_BD.installer([&echec](std::int32_t n, V::DefinitionContrG& d, bool& trouve, int& e) {
    d.numero = n, trouve = true, e = n == 7 ? echec : 0;
  });
  const auto defs = QOR_DYN_RESU_MOD::QOR_DYN_CTRG_DEFINITIONS(ier);
  EXPECT_EQ(ier, 0);
  ASSERT_EQ(defs.size(), 2u);
  EXPECT_EQ(defs[1].numero, 7);
  echec = 2;
  EXPECT_TRUE(QOR_DYN_RESU_MOD::QOR_DYN_CTRG_DEFINITIONS(ier).empty());
  EXPECT_EQ(ier, 2);
  V::BD_VOISINS_RESULTATS_DESINSTALLER();
}
