// The listing of a solved structure, compared line by line with the page
// written by hand from beam theory; the page breaks of a long listing.
#include "EnregistrementEssai.hpp"
#include "ListeEssai.hpp"

namespace {

using namespace essai_liste;

// Two equal spans L = 8 on three simple supports (pin at node 1, rollers at
// nodes 2 and 3), uniform load q = 10 downwards on both spans. Continuous
// beam theory (Euler-Bernoulli, axial and shear deformation left out):
//   reactions        R1 = R3 = 3qL/8 = 30,  R2 = 10qL/8 = 100
//   span moment      9qL^2/128 = 45 at x = 3L/8 = 3 from each end support
//   support moment   qL^2/8 = 80 over the middle support
//   shear            V(x) = R1 - q x: 30, 0 at x = 3, -50 at the middle support
//   end rotations    -+qL^3/(48 EI); EI chosen so that they are 1e-3.
// The listing gives the action of the part of a bar on its origin side on
// the part on its end side: Ty = +V, and Mz = -M for the sagging moment M
// (a hogging moment over the middle support lists +80).
constexpr double L = 8.0, q = 10.0;
constexpr double I = 1.0, A = 1.0e3;
constexpr double EI = q * L * L * L / 48.0 / 1.0e-3;

class PoutreListee : public Liste {
 protected:
  // The beam, study sections at 3L/8 of bar 1 and 5L/8 of bar 2 (besides
  // the ends of both), loaded and stored as load case 1.
  void poutre(const std::string& titre) {
    ASSERT_EQ(executer("STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0 0\n2 8 0\n3 16 0\nBARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX " +
                       std::to_string(A) + " IZ " + std::to_string(I) +
                       "\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
                       "SECTIONS EFFORT 1\nSECTION 0.375\nEFFORT 2\nSECTION 0.625\nNOEUD\n"),
              "");
    for (int b = 1; b <= 2; ++b) modules_barre(b, EI / I, EI / I / 2.6);
    for (int a = 1; a <= 3; ++a) activer_appui(a);
    debut_charge({1, 2});
    for (int b = 1; b <= 2; ++b) charge_uniforme(b, {0, -q, 0, 0, -q, 0});
    resoudre_ecrire(1, titre);
  }
};

TEST_F(PoutreListee, TwoSpanBeamPageWrittenByHand) {
  poutre("charge repartie");
  const auto lu = lister("RESULTATS CHARG 1 NOEUD APPUI BARRE\n");
  EXPECT_EQ(console_lue, "");
  const std::vector<std::string> attendu = {
      " --- RESULTATS DU CHARGEMENT :        1 ---",
      "",
      " Titre : charge repartie",
      "  ",
      "    Noeud        Dx          Dy          Rz",
      "          1      0.0000      0.0000     -.10000E-02",
      "          2      0.0000      0.0000      0.0000    ",
      "          3      0.0000      0.0000     0.10000E-02",
      "",
      "    Appui    Noeud        Fx          Fy          Mz",
      "          1          1      0.0000      30.000      0.0000    ",
      "          2          2      0.0000      100.00      0.0000    ",
      "          3          3      0.0000      30.000      0.0000    ",
      "",
      "    Barre   Abscisse      N            Ty           Mz      ",
      "          1      0.000       0.0000       30.000       0.0000    ",
      "          1      3.000       0.0000       0.0000      -45.000    ",
      "          1      8.000       0.0000      -50.000       80.000    ",
      "",
      "          2      0.000       0.0000       50.000       80.000    ",
      "          2      5.000       0.0000       0.0000      -45.000    ",
      "          2      8.000       0.0000      -30.000       0.0000    ",
      "",
      "",
  };
  // Forces to 1e-3 of qL; the rotations and the supports' settlements into
  // their stiff springs to 1e-6 (the rotations are 1e-3).
  COMPARER_PAGE(attendu, lu, 2e-3);
  for (int i : {6, 7, 8}) COMPARER_LIGNE(attendu[size_t(i - 1)], lu.at(size_t(i - 1)), 1e-6, i);
}

}  // namespace

// A listing longer than its page: every page starts with the header, then
// the case heading with "   (suite)" and the heading of the table under
// way; a Min/Max pair is never cut by a break.
namespace {

using namespace essai_liste;

class Pages : public Liste {
 protected:
  // An envelope of 30 nodes numbered 101.., each with minima -k and maxima +k.
  void enveloppe_longue() {
    Enregistrement e;
    for (int k = 1; k <= 30; ++k) e.noeuds.push_back({100 + k, true, {-1.0 * k, 0, 0, 1.0 * k, 0, 0}});
    e.appuis = {{1, true, 1, {0, 0, 0, 1, 2, 3}}, {2, true, 30, {0, 0, 0, 4, 5, 6}}};
    e.titre = "longue";
    e.stocker(5, 3);
  }
};

TEST_F(Pages, HeaderCaseHeadingWithSuiteAndTableHeadingOnEveryPage) {
  enveloppe_longue();
  const auto lu = lister("RESULTATS ENV 3 NOEUD APPUI\n", true, 20);
  const std::string cas = " --- RESULTATS DE L'ENVELOPPE :        3 ---";
  const std::string noeuds = "    Noeud        Dx          Dy          Rz";
  const std::string appuis = "    Appui    Noeud        Fx          Fy          Mz";
  std::vector<size_t> pages;
  for (size_t i = 0; i < lu.size(); ++i)
    if (lu[i].find("PROGRAMME QOR Version") != std::string::npos) pages.push_back(i);
  ASSERT_GE(pages.size(), 4u);
  // Page 1: the heading as written first, its title, then the node table.
  EXPECT_EQ(lu.at(pages[0] + 3), cas);
  EXPECT_EQ(lu.at(pages[0] + 5), " Titre : longue");
  EXPECT_EQ(lu.at(pages[0] + 7), noeuds);
  for (size_t p = 1; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const size_t i = pages[p];
    EXPECT_EQ(lu.at(i).front(), '\f');  // the page-break character opens a page of the file
    EXPECT_NE(lu.at(i).find("- Page"), std::string::npos);
    EXPECT_EQ(lu.at(i + 3), cas + "   (suite)");
    EXPECT_EQ(lu.at(i + 4), "");
    EXPECT_EQ(lu.at(i + 5), " Titre : longue");
    EXPECT_EQ(lu.at(i + 6), "  ");
    const std::string& tableau = lu.at(i + 7);
    EXPECT_TRUE(tableau == noeuds || tableau == appuis) << tableau;
    // No page holds more than its 20 lines under the header.
    const size_t fin = p + 1 < pages.size() ? pages[p + 1] : lu.size();
    EXPECT_LE(fin - i - 3, 20u);
    // A Max line never opens the rows of a page.
    EXPECT_EQ(lu.at(i + 8).find("Max"), std::string::npos) << lu.at(i + 8);
  }
  // Every node row once, in order, under the node heading; the support rows
  // under the support heading.
  int suivant = 101;
  std::string tableau;
  for (const auto& l : lu) {
    if (l == noeuds || l == appuis) tableau = l;
    if (l.find(" Min ") == std::string::npos) continue;
    const int n = std::atoi(l.c_str());
    if (n >= 101) {
      EXPECT_EQ(n, suivant++) << l;
      EXPECT_EQ(tableau, noeuds);
    } else {
      EXPECT_EQ(tableau, appuis) << l;
    }
  }
  EXPECT_EQ(suivant, 131);
}

}  // namespace
