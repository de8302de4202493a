// Normal stresses at the extreme fibres: sigma = N/A - y Mz/Iz + z My/Iy
// with the V fibre at +V and the W fibre at -W, worked by hand per problem
// type.
#include "Modele/MDL_CONTR_CALCUL_CTR_SE_MOD.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Modele/MDL_MODELE_MOD.hpp"

namespace {

using MDL_CONTR_CALCUL_CTR_SE_MOD::MDL_CONTR_CALCUL_CTR_SE;

struct Cas {
  const char* nom;
  int type;
  std::vector<double> cara, eff, vw, attendu;
};

TEST(MDL_CONTR_CALCUL_CTR_SE_MOD, FibreStressesByProblemType) {
  const Cas cas[] = {
      // N = 10, Mz = 2, 1/A = 0.5, 1/Iz = 4, V = 0.3, W = 0.2:
      // 5 - 0.3 * 8 = 2.6 at V, 5 + 0.2 * 8 = 6.6 at W.
      {"plane frame", 210, {0.5, 4}, {10, 99, 2}, {0.3, 0.2}, {2.6, 6.6}},
      // Grid, My = 2, 1/Iy = 4: no axial term whatever Mx and 1/A hold.
      {"grid", 220, {7, 4}, {123, 99, 2}, {0.3, 0.2}, {2.4, -1.6}},
      // Space frame, N only: every corner N/A.
      {"space frame, N", 310, {0.25, 3, 5}, {8, 0, 0, 0, 0, 0}, {0.1, 0.2, 0.3, 0.4}, {2, 2, 2, 2}},
      // My only (= 2, 1/Iy = 3): Vz corners +0.2 * 6, Wz corners -0.4 * 6.
      {"space frame, My", 310, {0.25, 3, 5}, {0, 7, 7, 7, 2, 0}, {0.1, 0.2, 0.3, 0.4}, {1.2, 1.2, -2.4, -2.4}},
      // Mz only (= 1, 1/Iz = 5): Vy corners -0.1 * 5, Wy corners +0.3 * 5.
      {"space frame, Mz", 310, {0.25, 3, 5}, {0, 0, 0, 0, 0, 1}, {0.1, 0.2, 0.3, 0.4}, {-0.5, 1.5, -0.5, 1.5}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    MDL_MODELE_MOD::MDL_TYPE_PB = c.type;
    std::array<double, 6> ctr;
    ctr.fill(-999);
    MDL_CONTR_CALCUL_CTR_SE(c.cara, c.eff, c.vw, std::span<double>(ctr).first(c.attendu.size()));
    for (std::size_t k = 0; k < c.attendu.size(); ++k) EXPECT_NEAR(ctr[k], c.attendu[k], 1e-12) << k;
    for (std::size_t k = c.attendu.size(); k < ctr.size(); ++k) EXPECT_EQ(ctr[k], -999) << "written past " << k;
  }
  MDL_MODELE_MOD::MDL_TYPE_PB = 0;
}

// Every effort at once on a space frame, shear and torsion included: each
// corner against sigma(y, z) = N/A - y Mz/Iz + z My/Iy at y = +Vy or -Wy,
// z = +Vz or -Wz. N = 6, My = 2, Mz = 3, 1/A = 0.5, 1/Iy = 4, 1/Iz = 5.
TEST(MDL_CONTR_CALCUL_CTR_SE_MOD, SpaceFrameCornersFollowTheBendingFormula) {
  MDL_MODELE_MOD::MDL_TYPE_PB = 310;
  const double N = 6, My = 2, Mz = 3, invA = 0.5, invIy = 4, invIz = 5;
  const double Vy = 0.1, Vz = 0.2, Wy = 0.3, Wz = 0.4;
  auto sigma = [&](double y, double z) { return N * invA - y * Mz * invIz + z * My * invIy; };
  const std::vector<double> cara = {invA, invIy, invIz}, eff = {N, 11, 12, 13, My, Mz}, vw = {Vy, Vz, Wy, Wz};
  std::array<double, 4> ctr{};
  MDL_CONTR_CALCUL_CTR_SE(cara, eff, vw, ctr);
  const double attendu[4] = {sigma(Vy, Vz), sigma(-Wy, Vz), sigma(Vy, -Wz), sigma(-Wy, -Wz)};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(ctr[std::size_t(k)], attendu[k], 1e-12) << k;
  // The same numbers worked out: 3.1, 9.1, -1.7, 4.3.
  EXPECT_NEAR(ctr[0], 3.1, 1e-12);
  EXPECT_NEAR(ctr[1], 9.1, 1e-12);
  EXPECT_NEAR(ctr[2], -1.7, 1e-12);
  EXPECT_NEAR(ctr[3], 4.3, 1e-12);
  MDL_MODELE_MOD::MDL_TYPE_PB = 0;
}

}  // namespace
