// The node, support and bar tables of records made field by field: their
// exact lines (the numbers as a Fortran compiler writes them with the same
// edit descriptors), envelopes with their concomitance lines, the choice of
// objects and the "non defini" rows, the bar families of the option mask and
// the tables of generalised stresses.
#include "EnregistrementEssai.hpp"
#include "ListeEssai.hpp"

namespace {

using namespace essai_liste;

// A plane-frame envelope: node 10 active, 20 inactive, -30 not defined;
// support 5 on node 10; bar 1 with a section holding efforts and stresses and
// one holding efforts only, bar 2 without results. The node digit 3 (Dy
// governs), the support digit 0, the bar code 4 (Mz governs).
Enregistrement ENVELOPPE_PLANE() {
  Enregistrement e;
  e.type_pb = 210;
  e.noeuds = {{10, true, {-1.5, -0.25, 0.001, 2.0, 0.0, 0.002}},
              {20, false, {0, 0, 0, 1, 1, 1}},
              {-30, false, {}}};
  e.appuis = {{5, true, 1, {-100, 0, 12.5, 100, 50, 25}}};
  e.barres = {{1, true, true,
               {{0.0, {1, 2, 3, 4, 5}, {-10, -1, -2, -3.5, 5e-10}, {10, 1, 2, 3.5, 1e6}},
                {4.0, {1, 2, 3}, {-20, -2, -4}, {20, 2, 4}}}},
              {2, true, false, {}}};
  e.titre = "env";
  e.concomitance = 403;
  return e;
}

class Tables : public Liste {};

TEST_F(Tables, EnvelopeOfAPlaneFrame) {
  ENVELOPPE_PLANE().stocker(5, 4);
  const auto lu = lister("<102> <107> 4 <6> <23> <20> <99> <105>\n");
  EXPECT_EQ(console_lue, "");
  const std::vector<std::string> attendu = {
      " --- RESULTATS DE L'ENVELOPPE :        4 ---",
      "",
      " Titre : env",
      "  ",
      " ==> Resultats concomitants des extrema du deplacement Dy",
      "    Noeud        Dx          Dy          Rz",
      "         10 Min -1.5000     -.25000     0.10000E-02",
      "            Max  2.0000      0.0000     0.20000E-02",
      "",
      "    Appui    Noeud        Fx          Fy          Mz",
      "          5         10 Min -100.00      0.0000      12.500    ",
      "                       Max  100.00      50.000      25.000    ",
      "",
      " ==> Resultats concomitants des extrema de l'effort Mz",
      "    Barre   Abscisse      N            Ty           Mz         Ctr Vy      Ctr Wy   ",
      "          1      0.000 Min  -10.000      -1.0000      -2.0000      -3.5000       0.0000    ",
      "                       Max   10.000       1.0000       2.0000       3.5000      0.10000E+07",
      "          1      4.000 Min  -20.000      -2.0000      -4.0000    ",
      "                       Max   20.000       2.0000       4.0000    ",
      "",
      "",
  };
  EXPECT_EQ(lu, attendu);
}

// Requested numbers: an inactive node whose number is positive is printed, a
// node stored negative and a missing one are "non defini", a duplicate is
// listed twice; a support that is not in the record is "non defini ou non
// active"; the incoherence line stands above the heading.
TEST_F(Tables, RequestedNumbersAndIncoherentConcomitances) {
  Enregistrement e = ENVELOPPE_PLANE();
  e.titre = "";
  e.concomitance = 11;
  e.stocker(5, 2);
  const auto lu = lister("<102> <107> 2 <6> 20, 30, 40, 10, 10 <23> 5, 7\n");
  const std::vector<std::string> attendu = {
      " --- RESULTATS DE L'ENVELOPPE :        2 ---",
      "  ",
      " ==> ATTENTION : resultats comportant des incoherences sur les concomitances",
      "    Noeud        Dx          Dy          Rz",
      "         20 Min  0.0000      0.0000      0.0000    ",
      "            Max  1.0000      1.0000      1.0000    ",
      "         30          non defini",
      "         40          non defini",
      "         10 Min -1.5000     -.25000     0.10000E-02",
      "            Max  2.0000      0.0000     0.20000E-02",
      "         10 Min -1.5000     -.25000     0.10000E-02",
      "            Max  2.0000      0.0000     0.20000E-02",
      "",
      " ==> ATTENTION : resultats comportant des incoherences sur les concomitances",
      "    Appui    Noeud        Fx          Fy          Mz",
      "          5         10 Min -100.00      0.0000      12.500    ",
      "                       Max  100.00      50.000      25.000    ",
      "          7          non defini ou non active",
      "",
      "",
  };
  EXPECT_EQ(lu, attendu);
}

}  // namespace
