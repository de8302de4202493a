// Loads and results of the mass system MC. A cantilever of length L fixed at
// node 1 with a uniform consistent mass m per length: at node 2 only the end
// block of the bar's mass remains (node 1 is blocked), so M a = f gives by
// hand, for an axial load F, a_u = F / (m L / 3) = 3 F / (m L); for a
// transverse load P, with the block [13 m L/35, -11 m L²/210; -11 m L²/210,
// m L³/105] of determinant m² L⁴ / 1260, a_v = 12 P / (m L) and
// a_θ = 66 P / (m L²).
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "MassesOutils.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_H7_CHARGES.hpp"
#include "Noyau_double/QOR_H8_RESULTATS.hpp"
#include "Statique.hpp"

namespace {

// K is built first, as the drivers do: it gives the supports their result
// blocks.
struct Console : Statique {
  SourceCoherentePlane src;
  Console() : Statique(210, 2, 1, 1, 2) {
    noeud(1, {0.0, 0.0});
    noeud(2, {src.L = 2.5, 0.0});
    Section s;
    s.Sx = 0.01;
    s.Iz = 1e-4;
    barre(1, 1, 2, 2e8, 8e7, s);
    appui_rigide(1, 1, {true, true, true});
    point(1, 1, 1.0, 400);  // forces only
    point(2, 1, 2.0, 402);
    actualiser_points();
    EXPECT_EQ(construire(), 0);
    src.mbar = 4.0;
    bool ok = false;
    int ier = -1, barre = 0;
    QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&src, ok, ier, barre, KB, WB);
    EXPECT_EQ(ier, 0);
    QOR_H6_MATRICE::QOR_H6_MAT_MC_CONSTRUIRE(ier, KB, WB);
    EXPECT_EQ(ier, 0);
  }
};

using V3 = std::array<double, 3>;

}  // namespace

TEST(QorH7H8, MaEgalFSurUneConsole) {
  Console z;
  const double m = z.src.mbar, L = z.src.L, F = 3.0, P = 5.0;
  QOR_H7_CHARGES::QOR_H7_INIT_CHARGES(z.KB, z.WB);
  int ier = -1;
  // Two loads on node 2 are summed; node 1's load is on blocked directions.
  QOR_H7_CHARGES::QOR_H7_CHARGER_NOEUD(2, V3{F, P / 2, 0}, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  QOR_H7_CHARGES::QOR_H7_CHARGER_NOEUD(2, V3{0, P / 2, 0}, ier, z.KB, z.WB);
  QOR_H7_CHARGES::QOR_H7_CHARGER_NOEUD(1, V3{0, 0, 0}, ier, z.KB, z.WB);
  V3 a{};
  // Before the solve the reader gives the load added so far.
  QOR_H8_RESULTATS::QOR_H8_LIRE_DN(2, a, ier, z.KB, z.WB);
  EXPECT_EQ(a, (V3{F, P, 0}));
  bool sain = false;
  QOR_H6_MATRICE::QOR_H6_MAT_MC_RESOUDRE(ier, sain, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(sain);
  QOR_H8_RESULTATS::QOR_H8_LIRE_DN(2, a, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(a[0], 3 * F / (m * L), 1e-12);
  EXPECT_NEAR(a[1], 12 * P / (m * L), 1e-12);
  EXPECT_NEAR(a[2], 66 * P / (m * L * L), 1e-12);
  QOR_H8_RESULTATS::QOR_H8_LIRE_DN(1, a, ier, z.KB, z.WB);
  EXPECT_EQ(a, (V3{0, 0, 0}));
  // The support's node values (vector 1002) are its node's solution: zero.
  V3 v{9, 9, 9};
  QOR_H8_RESULTATS::QOR_H8_LIRE_VECTEUR_APPUI(1002, 1, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(v, (V3{0, 0, 0}));
}

// Refusals: node numbers outside the structure, a bad selector, a point
// without displacements, a new load case clearing the previous one.
TEST(QorH7H8, CasLimites) {
  Console z;
  int ier = -1;
  V3 a{7, 7, 7};
  for (int n : {0, 3}) {
    SCOPED_TRACE(n);
    QOR_H7_CHARGES::QOR_H7_CHARGER_NOEUD(n, V3{1, 1, 1}, ier, z.KB, z.WB);
    EXPECT_EQ(ier, 42020);
    a = {7, 7, 7};
    QOR_H8_RESULTATS::QOR_H8_LIRE_DN(n, a, ier, z.KB, z.WB);
    EXPECT_EQ(ier, 42020);
    EXPECT_EQ(a, (V3{0, 0, 0}));
  }
  QOR_H7_CHARGES::QOR_H7_CHARGER_NOEUD(2, V3{1, 2, 3}, ier, z.KB, z.WB);
  QOR_H7_CHARGES::QOR_H7_INIT_CHARGES(z.KB, z.WB);
  QOR_H8_RESULTATS::QOR_H8_LIRE_DN(2, a, ier, z.KB, z.WB);
  EXPECT_EQ(a, (V3{0, 0, 0}));

  V3 v{7, 7, 7};
  QOR_H8_RESULTATS::QOR_H8_LIRE_VECTEUR_APPUI(1004, 1, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 43070);
  EXPECT_EQ(v, (V3{0, 0, 0}));

  v = {7, 7, 7};
  QOR_H8_RESULTATS::QOR_H8_LIRE_DEPLA_POINT(1, 201, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(v, (V3{0, 0, 0}));
  QOR_H8_RESULTATS::QOR_H8_LIRE_EFFORT_POINT(2, 302, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 46070);
  QOR_H8_RESULTATS::QOR_H8_LIRE_EFFORT_POINT(3, 300, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 46020);
}

// A zone without a structure has no node capacity: 40020, a zero vector.
TEST(QorH7H8, SansStructure) {
  VUES::BlocTravail bloc(1 << 12);
  VUES::VueK KB(bloc.KA());
  VUES::VueV WB(bloc.VA());
  int ier = -1;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
  ASSERT_EQ(ier, 0);
  QOR_H7_CHARGES::QOR_H7_CHARGER_NOEUD(1, V3{1, 1, 1}, ier, KB, WB);
  EXPECT_EQ(ier, 40020);
  V3 a{7, 7, 7};
  QOR_H8_RESULTATS::QOR_H8_LIRE_DN(1, a, ier, KB, WB);
  EXPECT_EQ(ier, 40020);
  EXPECT_EQ(a, (V3{0, 0, 0}));
}
