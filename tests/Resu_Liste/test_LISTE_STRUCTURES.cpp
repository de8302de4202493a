// Listings of solved structures against hand values: support reactions in a
// turned support's own axes, a grid and a space frame.
#include "ListeEssai.hpp"

namespace {

using namespace essai_liste;

class Structures : public Liste {
 protected:
  // The first numbers of the listing line that starts with the object
  // number n of the table whose heading starts with `tableau` (its number
  // columns taken out).
  static std::vector<double> valeurs(const std::vector<std::string>& lu, const std::string& tableau, int n,
                                     int colonnes_numero, double x = -1) {
    bool dedans = false;
    for (const auto& l : lu) {
      if (l.rfind(tableau, 0) == 0) dedans = true;
      if (!dedans || l.empty()) continue;
      std::istringstream s(l);
      std::vector<double> v;
      for (std::string t; s >> t;) {
        double d = 0;
        if (NOMBRE(t, d)) v.push_back(d);
      }
      if (v.empty() || v[0] != n) continue;
      if (x >= 0 && (v.size() < 2 || std::abs(v[1] - x) > 1e-3)) continue;
      return std::vector<double>(v.begin() + colonnes_numero, v.end());
    }
    ADD_FAILURE() << tableau << " " << n;
    return {};
  }
  static void proches(const std::vector<double>& lu, const std::vector<double>& attendu, double tol) {
    ASSERT_EQ(lu.size(), attendu.size());
    for (size_t k = 0; k < lu.size(); ++k) EXPECT_NEAR(lu[k], attendu[k], tol) << "colonne " << k + 1;
  }
};

// A bar from node 1 to node 2 (L = 4) on a pin at node 1 and, at node 2, an
// elastic support turned by a = 30 degrees whose only spring acts along its
// own y' axis (-sin a, cos a); a load P = 10 downwards on node 2. Statics:
// the spring force F satisfies F cos a L = P L, so F = P / cos a; support 2
// gives (-P tan a, P, 0) in global axes and (0, P / cos a, 0) in its own;
// the pin takes (P tan a, 0, 0). A rigid support has no axes of its own: its
// reactions stay in global axes.
TEST_F(Structures, ReactionsInTheAxesOfATurnedSupport) {
  const double P = 10, a = 30.0 * 3.14159265358979323846 / 180.0;
  ASSERT_EQ(executer("STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0 0\n2 4 0\nBARRE\n1 1 2\nCARAC\nTOUT SX 1 IZ 1\n"
                     "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 ANGLE " +
                     std::to_string(a) + " DIAGONALE 0 1000 0\nSECTIONS EFFORT TOUT\nSECTION 0.5\nNOEUD\n"),
            "");
  modules_barre(1, 1e5, 1e5 / 2.6);
  activer_appui(1);
  activer_appui(2);
  debut_charge({1});
  charge_noeud(2, {0, -P, 0});
  resoudre_ecrire(1);
  const std::string appuis = "    Appui    Noeud        Fx          Fy          Mz";
  auto lu = lister("RESULTATS CHARG 1 APPUI\n");
  proches(valeurs(lu, appuis, 2, 2), {-P * std::tan(a), P, 0}, 1e-4);
  proches(valeurs(lu, appuis, 1, 2), {P * std::tan(a), 0, 0}, 1e-4);
  lu = lister("RESULTATS CHARG 1 APPUI LOCAL\n");
  proches(valeurs(lu, appuis, 2, 2), {0, P / std::cos(a), 0}, 1e-4);
  proches(valeurs(lu, appuis, 1, 2), {P * std::tan(a), 0, 0}, 1e-4);
  // the global axes item gives the global values back
  lu = lister("RESULTATS CHARG 1 APPUI GLOBAL 2\n");
  proches(valeurs(lu, appuis, 2, 2), {-P * std::tan(a), P, 0}, 1e-4);
  EXPECT_EQ(console_lue, "");
}

// A grid bent like an L: bar 1 from node 1 (0, 0) to node 2 (a, 0), bar 2 from
// node 2 to node 3 (a, b), node 1 clamped, a load P downwards (-Z) on node 3;
// a = 2, b = 3, P = 10, EI = 1000, GJ = 500, no shear deformation. The
// components of a grid are (Rx, Dz, Ry) and (Mx, Fz, My).
//   clamp reactions   Mx = P b = 30, Fz = P = 10, My = -P a = -20
//   node 3            Dz = -P (a^3/3EI + b^3/3EI + a b^2/GJ) = -0.476667
//                     Rx = -(P b^2/2EI + P a b/GJ) = -0.165, Ry = P a^2/2EI = 0.02
//   node 2            Dz = -P a^3/3EI = -0.0266667, Rx = -P a b/GJ = -0.12, Ry = 0.02
//   bar 1 (local axes the global ones) at x: the action of the origin side
//   on the end side balances the load: Mx = P b = 30, Tz = P = 10,
//   My = -P (a - x): -20 at x = 0, -10 at x = 1.
TEST_F(Structures, GridAgainstHandValues) {
  const double P = 10, a = 2, b = 3, EI = 1000, GJ = 500;
  ASSERT_EQ(executer("STRUCTURE 3 2 1\nOPTIONS GRILLE\nNBPTE 10\nNOEUD\n1 0 0\n2 2 0\n3 2 3\nBARRE\n1 1 2\n2 2 3\nCARAC\nTOUT IX 1 "
                     "IY 1\nAPPUI\n1 NOEUD 1 RX DZ RY\nSECTIONS EFFORT TOUT\nSECTION 0.5\nNOEUD\n"),
            "");
  for (int k = 1; k <= 2; ++k) modules_barre(k, EI, GJ);
  activer_appui(1);
  debut_charge({1, 2});
  charge_noeud(3, {0, -P, 0});
  resoudre_ecrire(1);
  const auto lu = lister("RESULTATS CHARG 1 NOEUD APPUI BARRE 1\n");
  EXPECT_EQ(console_lue, "");
  const std::string noeuds = "    Noeud        Rx          Dz          Ry";
  proches(valeurs(lu, noeuds, 3, 1),
          {-(P * b * b / (2 * EI) + P * a * b / GJ), -P * (a * a * a / (3 * EI) + b * b * b / (3 * EI) + a * b * b / GJ),
           P * a * a / (2 * EI)},
          2e-5);
  proches(valeurs(lu, noeuds, 2, 1), {-P * a * b / GJ, -P * a * a * a / (3 * EI), P * a * a / (2 * EI)}, 2e-5);
  proches(valeurs(lu, "    Appui    Noeud        Mx          Fz          My", 1, 2), {P * b, P, -P * a}, 1e-3);
  const std::string barres = "    Barre   Abscisse      Mx           Tz           My";
  proches(valeurs(lu, barres, 1, 2, 0.0), {P * b, P, -P * a}, 1e-3);
  proches(valeurs(lu, barres, 1, 2, 1.0), {P * b, P, -P * (a - 1)}, 1e-3);
}

// A space-frame cantilever along X, L = 2, clamped at node 1, loaded at node 2
// by forces (N, Py, Pz) = (5, 3, -4) and a torque T = 6 about X; EA = 1000,
// GJ = 400, EIy = 2000, EIz = 1000, no shear deformation.
//   node 2     Dx = N L/EA = 0.01, Dy = Py L^3/3EIz = 0.008,
//              Dz = Pz L^3/3EIy = -0.0053333, Rx = T L/GJ = 0.03,
//              Ry = -Pz L^2/2EIy = 0.004, Rz = Py L^2/2EIz = 0.006
//   clamp      forces -(N, Py, Pz) = (-5, -3, 4); moments -(T, -L Pz, L Py)
//              = (-6, -8, -6)
//   bar 1      at x = 0 the action of the origin side on the end side is the
//              clamp's (tension lists N negative); at x = L/2 the moments
//              -(T, -(L/2) Pz, (L/2) Py) = (-6, -4, -3)
TEST_F(Structures, SpaceFrameAgainstHandValues) {
  const double L = 2, N = 5, Py = 3, Pz = -4, T = 6, E = 1000, G = 400;
  ASSERT_EQ(executer("STRUCTURE 2 1 1\nOPTIONS ESPACE\nNBPTE 10\nNOEUD\n1 0 0 0\n2 2 0 0\nBARRE\n1 1 2\nCARAC\nTOUT SX 1 IX 1 "
                     "IY 2 IZ 1\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\nSECTIONS EFFORT TOUT\nSECTION 0.5\nNOEUD\n"),
            "");
  modules_barre(1, E, G);
  activer_appui(1);
  debut_charge({1});
  charge_noeud(2, {N, Py, Pz, T, 0, 0});
  resoudre_ecrire(1);
  const auto lu = lister("RESULTATS CHARG 1 NOEUD 2 APPUI BARRE\n");
  EXPECT_EQ(console_lue, "");
  proches(valeurs(lu, "    Noeud        Dx          Dy          Dz          Rx          Ry          Rz", 2, 1),
          {N * L / E, Py * L * L * L / (3 * E * 1), Pz * L * L * L / (3 * E * 2), T * L / G, -Pz * L * L / (2 * E * 2),
           Py * L * L / (2 * E * 1)},
          1e-6);
  const std::vector<double> encastrement = {-N, -Py, -Pz, -T, L * Pz, -L * Py};
  proches(valeurs(lu, "    Appui    Noeud        Fx          Fy          Fz          Mx          My          Mz", 1, 2),
          encastrement, 1e-3);
  const std::string barres =
      "    Barre   Abscisse      N            Ty           Tz           Mx           My           Mz";
  proches(valeurs(lu, barres, 1, 2, 0.0), encastrement, 1e-3);
  proches(valeurs(lu, barres, 1, 2, 1.0), {-N, -Py, -Pz, -T, L / 2 * Pz, -L / 2 * Py}, 1e-3);
}

}  // namespace
