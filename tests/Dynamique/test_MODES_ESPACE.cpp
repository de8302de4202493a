// A space-frame cantilever of square section through the whole chain: K from
// the kernel's bars, M from the mass store's consistent bar terms, modes by
// inverse iteration. Bending in x-y and in x-z must give the same first
// frequency 1.8751^2 / (2 pi L^2) sqrt(EI / m) (a repeated frequency): the
// mass terms of the rotation about y follow the stiffness's sign convention.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "../Noyau_elements/ZoneElements.hpp"
#include "Dynamique/MPR_MASSES_MODALES_GEN_MOD.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

TEST(ModesEspace, ConsoleCarreeFrequencesEgalesDansLesDeuxPlans) {
  const int nel = 10;
  const double Lt = 5.0, h = Lt / nel, E = 2.1e11, G = 8e10, a = 0.1, rho = 7850;
  const double S = a * a, I = a * a * a * a / 12, mbar = rho * S;
  ZoneElements z(310, nel + 1, nel, 1);
  for (int n = 1; n <= nel + 1; ++n) z.noeud(n, {(n - 1) * h, 0.0, 0.0});
  Section sec;
  sec.Sx = S;
  sec.Iy = sec.Iz = I;
  sec.Ix = 0.141 * a * a * a * a;
  for (int b = 1; b <= nel; ++b) z.barre(b, b, b + 1, E, G, sec);
  z.appui_rigide(1, 1, {true, true, true, true, true, true});
  std::vector<int> lst(nel + 1);
  for (int i = 0; i <= nel; ++i) lst[std::size_t(i)] = i;
  int ier = -1, nb = 0;
  QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  QOR_G6_MATRICE::QOR_G6_MAT_KC_CONSTRUIRE(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);

  MP_MASSE_P_MOD::MASSE_P store;
  const std::array<double, 3> m3{mbar, mbar, mbar}, j3{rho * 2 * I, rho * 2 * I, rho * 2 * I};
  for (int b = 1; b <= nel; ++b) {
    MP_MASSE_P_MOD::BAR_MP r;
    r.NUM_BAR = b;
    for (int i = 1; i <= 12; ++i)
      for (int j = 1; j <= 12; ++j)
        r.TAB_MP_BAR_MP[0].MAT_MASSES[std::size_t((j - 1) * 12 + i - 1)] =
            MPR_MASSES_MODALES_GEN_MOD::MPR_MASSE_MODALE_GEN_3D(i, j, h, 1.0, m3, j3);
    store.TAB_BAR_MP.push_back(r);
  }
  MP_MASSE_P_MOD::SourceMassesMP source(store);
  bool ok = false;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, nb, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(ok);

  // The operators bound to the kernel: the support blocks node 1 whole.
  QOR_D1_RESOL::Operateurs op = QOR_D1_RESOL::QOR_D1_OPERATEURS_NOYAU(1, z.KB, z.WB);
  for (int d = 0; d < 6; ++d) EXPECT_EQ(op.bloque[std::size_t(d)], 1);
  EXPECT_EQ(op.bloque[6], 0);
  QOR_D1_RESOL::Parametres par;
  par.itmax = 60;
  QOR_D1_RESOL::Modes modes;
  QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 2, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(modes.nb_mode_calc, 2);
  const double f = 1.87510 * 1.87510 / (2 * std::numbers::pi * Lt * Lt) * std::sqrt(E * I / mbar);
  // Ten consistent elements: within 1e-4 in both planes.
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(1.0 / modes.periode[std::size_t(k)], f, 1e-4 * f) << k;
}
