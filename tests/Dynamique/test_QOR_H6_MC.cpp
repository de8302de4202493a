// The conditioned mass system MC: a plane frame of two bars, fixed at node
// 1, lumped bar masses and a node mass. With a right-hand side M a (a chosen,
// zero on the blocked directions), MC gives a back on the massed directions;
// a massless direction has a unit diagonal (its solution is its load); a
// blocked direction has its load zeroed and its solution 0.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../Noyau_elements/ZoneElements.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

TEST(MasseConditionnee, RendLesAccelerationsEtLesDirectionsSansMasse) {
  ZoneElements z(210, 3, 2, 1);
  z.chaine_deux_barres();
  z.appui_rigide(1, 1, {true, true, true});
  MP_MASSE_P_MOD::MASSE_P store;
  for (int b = 1; b <= 2; ++b) {
    MP_MASSE_P_MOD::BAR_MP r;
    r.NUM_BAR = b;
    for (int i : {1, 2, 4, 5}) r.TAB_MP_BAR_MP[0].MAT_MASSES[std::size_t((i - 1) * 12 + i - 1)] = 0.5 * b;
    store.TAB_BAR_MP.push_back(r);
  }
  MP_MASSE_P_MOD::NOEUD_MP p;
  p.NUM_NOEUD = 3;
  p.MAT_MASSES[0] = p.MAT_MASSES[7] = 4.0;
  store.TAB_NOEUD_MP.push_back(p);
  MP_MASSE_P_MOD::SourceMassesMP source(store);
  bool ok = false;
  int ier = -1, barre = 0;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, barre, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  QOR_H6_MATRICE::QOR_H6_MAT_MC_CONSTRUIRE(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);

  // a: 1, 2 on the translations of nodes 2 and 3; loads M a, and 5 on the
  // rotation of node 3 (no mass); 9 on a blocked direction of node 1.
  const std::vector<double> a{0, 0, 0, 1, 2, 0, 3, 4, 0};
  std::vector<double> f(9);
  QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(a, f, z.KB, z.WB);
  EXPECT_DOUBLE_EQ(f[6], (0.5 * 2 + 4.0) * 3);  // node 3: bar 2's half and the node mass
  f[8] = 5.0;
  f[1] = 9.0;
  QOR_H6_MATRICE::QOR_H6_ANNULE_APPUIS(f, z.KB, z.WB);
  EXPECT_EQ(f[1], 0.0);
  QOR_N6_MATRICE::N6_MAT_MC_MAZ_SECOND_MEMBRE(z.KB, z.WB);
  for (int n = 1; n <= 3; ++n)
    QOR_N6_MATRICE::N6_MAT_MC_ASSEMBLE_VECTEUR(n, std::span<const double>(f).subspan(std::size_t(3 * (n - 1)), 3), z.KB,
                                               z.WB);
  bool sain = false;
  QOR_H6_MATRICE::QOR_H6_MAT_MC_RESOUDRE(ier, sain, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(sain);
  std::array<double, 3> dn{};
  for (int n = 1; n <= 3; ++n) {
    QOR_N6_MATRICE::GEN_MAT_DN(dn, n, z.KB, z.WB);
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(dn[std::size_t(k)], a[std::size_t(3 * (n - 1) + k)], 1e-12) << n << k;
  }
  EXPECT_NEAR(dn[2], 5.0, 1e-12);
}
