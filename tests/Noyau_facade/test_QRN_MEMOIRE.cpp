// Kernel facade: kernel memory given back. What lived above the new top is
// forgotten with it, so that nothing reads memory the next allocations reuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ZoneFacade.hpp"

namespace {

constexpr double E = 3e10, SX = 0.5, IZ = 0.05;

std::int32_t sommet(VUES::VueK KB) {
  std::int32_t taille = 0, s = 0, haut = 0, util = 0;
  int ier = -1;
  VAKA_MOD::VAKA_INFORMATIONS(taille, s, haut, util, KB, ier);
  EXPECT_EQ(ier, 0);
  return s;
}

// A cantilever of length 2 from node 1, clamped there (support 1), on a
// structure of nb_noeuds nodes 2 apart and nb_appuis supports.
void console(ZoneFacade& z, int nb_noeuds, int nb_appuis) {
  ASSERT_EQ(z.creer(210, nb_noeuds, 1, nb_appuis), 0);
  for (int n = 1; n <= nb_noeuds; ++n) z.noeud(n, {2.0 * (n - 1), 0});
  z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
  z.appui_rigide(1, 1, {1, 1, 1});
}

// The cantilever with a node 3 that has no bar and a support that enters K
// only once active, so that the second build needs a longer profile and
// takes new tables above the top read after the first.
TEST(QrnMemoire, TablesAboveTheTopAreForgotten) {
  ZoneFacade z;
  console(z, 3, 2);
  int ier = -1, noeud = 3;
  std::vector<int> dirs = {1, 1, 1};
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 2, noeud, dirs, z.KB, ier);
  ASSERT_EQ(ier, 0);
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  const std::int32_t haut = sommet(z.KB);
  const std::int32_t profil = z.KB.lire(20);

  Q::QRN_SAUV_LECT_2ND_MEMBRE(1, z.WB, z.WB, z.KB, ier);  // the copies above the top
  ASSERT_EQ(ier, 0);
  int etat = 1;
  Q::QRN_ACTIVATION_APPUI(1, 2, etat, z.KB, ier);
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_NE(z.KB.lire(20), profil);  // K's profile taken anew, above the top

  Q::QRN_LIBERER_MEMOIRE(haut, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(sommet(z.KB), haut);
  // Descriptor words 32 and 33, the saved copies, are cleared; a recall
  // answers 4, nothing saved.
  EXPECT_EQ(z.KB.lire(32), 0);
  EXPECT_EQ(z.KB.lire(33), 0);
  Q::QRN_SAUV_LECT_2ND_MEMBRE(0, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 4);
  Q::QRN_SAUV_LECT_2ND_MEMBRE(2, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 4);
  // K whose profile went no longer exists: a solution answers 3, K never
  // built, until the next build takes new tables.
  int cond = -1, eq = -1;
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, 3);
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  const std::vector<double> f = {0, -1000, 0};
  Q::QRN_CHARGE_NOEUD(2, f, z.WB, z.KB, ier);
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, 0);
  // Tip deflection P l^3 / (3 E I), l = 2. The clamp is a penalty p of 1e5
  // times K's largest diagonal term, E SX / l: its own give adds
  // P (1 + l^2) / p, 3.8e-6 of the deflection.
  std::vector<double> d(3);
  Q::QRN_LECT_DEPLA_NOEUD(2, d, z.WB, z.KB, ier);
  const double fl = 1000 * 8.0 / (3 * E * IZ);
  EXPECT_NEAR(d[1], -fl, 1e-5 * fl);
}

// Tables below the top stay as they are.
TEST(QrnMemoire, TablesBelowTheTopAreKept) {
  ZoneFacade z;
  console(z, 2, 1);
  int ier = -1;
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, z.WB, z.WB, z.KB, ier);
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  Q::QRN_SAUV_LECT_2ND_MEMBRE(1, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  std::vector<int> mots(40);
  for (int k = 1; k <= 40; ++k) mots[std::size_t(k - 1)] = z.KB.lire(k + 6);
  Q::QRN_LIBERER_MEMOIRE(sommet(z.KB), z.KB, ier);
  EXPECT_EQ(ier, 0);
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(z.KB.lire(k + 6), mots[std::size_t(k - 1)]) << "word " << k + 6;
  Q::QRN_SAUV_LECT_2ND_MEMBRE(0, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
}

}  // namespace
