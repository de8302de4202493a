// 1.35 G + 1.5 Q on a two-span beam solved through the kernel: both load
// cases are stored by the static results writer, combined by the engine, and
// the combination is checked against beam theory.
//
// Two equal spans L on three simple supports (EI, no shear deformation):
//   G, uniform q_G on both spans: R = 3qL/8, 10qL/8, 3qL/8; end rotations
//     -/+ qL^3/(48 EI); mid-span moment of span 1 qL^2/16 (sagging);
//   Q, uniform q_Q on span 1 only: middle-support moment -qL^2/16, so
//     R = 7qL/16, 10qL/16, -qL/16; rotation at node 1 -qL^3/(32 EI), at
//     node 3 -qL^3/(96 EI) (span 2 lifted by the hogging moment alone);
//     mid-span moment of span 1 7qL/16 L/2 - q L^2/8 = 3qL^2/32 (sagging).
#include <gtest/gtest.h>

#include <cmath>

#include "../BD_resultats/EcritureEssai.hpp"
#include "CombEssai.hpp"

namespace {

using namespace qor_test_ecriture;
namespace E = essai_comb;

struct PoutreCombinee : EcritureEssai, PoutreDeuxTravees {};

TEST_F(PoutreCombinee, FactoredCombinationOfTwoLoadCasesAgreesWithBeamTheory) {
  constexpr double qG = 1000.0, qQ = 2000.0, aG = 1.35, aQ = 1.5;
  construire();
  resoudre(qG, qG);
  ecrire(1, 1, "G");
  resoudre(qQ, 0.0);
  ecrire(1, 2, "Q");
  ASSERT_EQ(E::combiner(5, 1, E::Liste().terme(1, {1}, {aG}).terme(1, {2}, {aQ}).fin(), {0, 0, 0}, "ELU"), 0);
  const R::RESU_STR r = relire(2, 1);

  // Vertical reactions (penalty supports: 1e-4 relative).
  const double R_hand[3] = {aG * 3 * qG * L / 8 + aQ * 7 * qQ * L / 16, aG * 10 * qG * L / 8 + aQ * 10 * qQ * L / 16,
                            aG * 3 * qG * L / 8 - aQ * qQ * L / 16};
  for (int j = 1; j <= 3; ++j)
    EXPECT_NEAR(r.REACS_APPS[std::size_t(3 * (j - 1) + 1)], R_hand[j - 1], 1e-4 * qQ * L) << j;
  // The support defined and never activated stays negated, and zero.
  EXPECT_EQ(r.NUMS_EXT_APPS[3], -14);
  EXPECT_EQ(r.REACS_APPS[10], 0.0);

  // End rotations.
  const double th1 = -(aG * qG * L * L * L / (48 * EI) + aQ * qQ * L * L * L / (32 * EI));
  const double th3 = aG * qG * L * L * L / (48 * EI) - aQ * qQ * L * L * L / (96 * EI);
  EXPECT_NEAR(r.DEPLA_NEDS[2], th1, 1e-4 * std::abs(th1));
  EXPECT_NEAR(r.DEPLA_NEDS[8], th3, 1e-4 * std::abs(th3));

  // Mid-span of span 1: both moments sag, the fibre stresses follow them
  // (sigma_V = N/A - V Mz/Iz with N = 0).
  const auto v = E::valeurs(r, 1, 2);
  ASSERT_EQ(v.size(), 5u);
  const double M_hand = aG * qG * L * L / 16 + aQ * 3 * qQ * L * L / 32;
  EXPECT_NEAR(std::abs(v[2]), M_hand, 1e-4 * M_hand);
  EXPECT_NEAR(std::abs(v[3]), V_FIB * M_hand / IZ, 1e-4 * V_FIB * M_hand / IZ);
  EXPECT_NEAR(v[3], -V_FIB * v[2] / IZ, 1e-9 * std::abs(v[3]));
  EXPECT_EQ(std::string(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end()), "ELU");
}

}  // namespace
