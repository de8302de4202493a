// A fire case read into the drawing tables: its legend is the title its
// run gave it, which begins with how the case ended when it did not end
// computed. A plain concrete bar, 0.30 x 0.60 m, 5 m, its section held at
// 1200 degrees, where concrete has no strength left: the case fails at its
// first section step; held at 20 degrees, it is computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../Graphique/VUES_ESSAI.hpp"
#include "LectureEssai.hpp"

namespace {

namespace LR = DS1_LECTURE_RESULTATS_MOD;

std::string BARRE(int theta) {
  const std::string t = std::to_string(theta);
  return "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\n"
         "NOEUD\n1 0. 0.\n2 5. 0.\nBARRE\n1 1 2\n"
         "CARAC\n1 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n"
         "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
         "MATERIAU 1 'C30'\nYOUNG FEU EC2 KPA FCK 30\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
         "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
         "MATERIAUX\n1 MATERIAU 1\n"
         "EXPOSITION 1 TEMPERATURE " + t + "\n"
         "SECTION 1 'POUTRE 30x60'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.1\n"
         "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\nCARAC\n1 SECTION 1\n"
         "CHARG 1 'sans charge'\nNOEUD 2 FX 0\n"
         "FEU 1 'uniforme' FINLISTE 0 TEMPERATURE " + t + "\nINCEN 1 'R0' FEU 1 CHARG 1\n"
         "EXECUTER INCEN\nFINIR\n";
}

class Incendie : public essai_lecture::LectureResultats {};

// The failed case's legend carries its mark, the bar and the reason, in the
// 80 characters a legend holds; the computed case's is its own title.
TEST_F(Incendie, TheLegendOfAFailedCaseSaysSo) {
  struct Cas {
    int theta, code;
    std::string legende;
  };
  for (const Cas& c : {Cas{1200, 1, "RUINE barre 1 : caracteristiques secantes nulles - R0 - feu 1 : 0 min"},
                       Cas{20, 0, "R0 - feu 1 : 0 min"}}) {
    SCOPED_TRACE(c.theta);
    DONNEES("donnees.qor", BARRE(c.theta));
    ASSERT_EQ(EXECUTER({"donnees.qor"}), c.code) << sortie_;
    ouvrir_base();
    modele(210, 2, 1, 2);
    ASSERT_EQ(lire(LR::FAM_FEU, 1, 0), 0);
    EXPECT_EQ(legende(), c.legende);
    fermer_base();
  }
}

// A reinforced-concrete beam 0.30 x 0.60 m on two supports, 6 m cut into
// 12 bars, under ISO 834 for 60 minutes on its sides and soffit: under
// w = 20 kN/m it holds (INCEN 1), under 80 kN/m bar 6 at mid-span gives way
// (INCEN 11, "RUINE barre 6 : caracteristiques secantes nulles"), its last
// state a beam fallen by hundreds of metres.
std::string POUTRE_FEU() {
  std::ostringstream d;
  d << "ERREUR 'p.err'\nLISTING 'p.lis'\nSTRUCTURE 13 12 2\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n";
  for (int n = 1; n <= 13; ++n) d << n << ' ' << 0.5 * (n - 1) << " 0.\n";
  d << "BARRE\n";
  for (int b = 1; b <= 12; ++b) d << b << ' ' << b << ' ' << b + 1 << '\n';
  d << "CARAC\nTOUT SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 13 DY\n"
       "MATERIAU 1 'BETON C30/37'\nYOUNG FEU EC2 KPA FCK 30 SIGNE NON\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
       "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
       "MATERIAUX\nTOUT MATERIAU 1\nEXPOSITION 1 EXPO1\nEXPOSITION 2 EXPO3\n"
       "SECTION 1 'POUTRE 30x60'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.1\n"
       "EXPOSITION WY 1 VY 1 WZ 1 VZ 2\nTYPEACIER 1 'HA20' ACIERS2 0.02 YOUNG 2E8 BARREAU 500000\n"
       "CLASSE NX ACIERFEU CHAUD\nARMATURES 1 'POUTRE'\nTYPEACIER 1 POSITION 1 LOCAL Y -0.25 Z -0.10\n"
       "TYPEACIER 1 POSITION 1 LOCAL Y -0.25 Z 0.\nTYPEACIER 1 POSITION 1 LOCAL Y -0.25 Z 0.10\n"
       "CARAC\nTOUT SECTION 1 ARMATURES 1\nCHARG 1 'w = 20 kN/m'\nBARRE TOUT UNIFORME FY -20\n"
       "CHARG 11 'w = 80 kN/m'\nBARRE TOUT UNIFORME FY -80\n"
       "FEU 1 'ISO 834 - 60 min' FINLISTE 60 TEMPERATURE 20\n"
       "INCEN 1 'R60 w = 20 kN/m' FEU 1 CHARG 1\nINCEN 11 'R60 w = 80 kN/m' FEU 1 CHARG 11\n"
       "EXECUTER CHARG\nEXECUTER INCEN\nPARAMDESSIN\nDESSIN\n";
  return d.str();
}

using Point = std::array<double, 2>;

// The strokes of a colour (red 3, cyan 7, green 4) in the drawing zone:
// above the legend box (0.025 m over the frame's bottom, 1 cm above the
// page's edge; 72 / 0.0254 points a metre), where the curves' samples are.
std::vector<std::vector<Point>> TRAITS(const std::vector<essai_vues::Trait>& t, std::array<double, 3> rgb) {
  constexpr double BAS = (0.01 + 0.025) * 72 / 0.0254;
  std::vector<std::vector<Point>> r;
  for (const auto& s : t)
    if (s.rgb == rgb && std::all_of(s.pts.begin(), s.pts.end(), [](const auto& p) { return p[1] > BAS; }))
      r.emplace_back(s.pts.begin(), s.pts.end());
  return r;
}
// The height of the box of those strokes.
double HAUTEUR(const std::vector<std::vector<Point>>& t) {
  double y0 = 1e300, y1 = -1e300;
  for (const auto& s : t)
    for (const auto& p : s) y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
  return y1 - y0;
}

// The failed case's last state drawn beside the cold case's (red, the
// first: the class's scale) and the held fire case's (blue, at that
// scale): the beam (green) and both curves stay exactly as drawn without
// it, the failed one (cyan) at a scale of its own, its largest value as
// long as the first curve's (not thousands of times); the legend, four
// entries in six lines, keeps every label and the failed case's mark and
// reason whole, "(echelle propre)" after them, the titles giving way for
// it (the held case's on one line instead of two).
TEST_F(Incendie, UnCasRuineNeChangePasLEchelleDesAutres) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  ::setenv("DISPLAY", "", 1);
  DONNEES("f.qor", POUTRE_FEU() +
                       "TRACEUR 15 'seul.ps' COULEUR\nGEOMETRIE\nDEPLA CHARG 1 COULEUR 3\nDEPLA INCEN 1 COULEUR 5\n"
                       "EFFORT MZ CHARG 1 COULEUR 8\nSAUVER\nTRACEUR 15 'ruine.ps' COULEUR\nDEPLA INCEN 11 COULEUR 7\nSAUVER\nFINIR\n");
  EXECUTER({"f.qor"});
  ASSERT_NE(essai_qor::COMPTER(sortie_, "barre :         6 caracteristiques secantes nulles"), 0u) << sortie_;
  const auto seul = essai_vues::lire_traits(dir_ / "seul.ps"), ruine = essai_vues::lire_traits(dir_ / "ruine.ps");
  const std::array<double, 3> ROUGE{1, 0, 0}, BLEU{0, 0, 1}, VERT{0, 0.63, 0}, CYAN{0, 1, 1};
  for (const auto& rgb : {ROUGE, BLEU, VERT}) {
    const auto a = TRAITS(seul, rgb), b = TRAITS(ruine, rgb);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      ASSERT_EQ(a[k].size(), b[k].size());
      for (std::size_t j = 0; j < a[k].size(); ++j) {
        EXPECT_NEAR(a[k][j][0], b[k][j][0], 1e-6) << k << " " << j;
        EXPECT_NEAR(a[k][j][1], b[k][j][1], 1e-6) << k << " " << j;
      }
    }
  }
  const double h1 = HAUTEUR(TRAITS(seul, ROUGE)), h11 = HAUTEUR(TRAITS(ruine, CYAN));
  ASSERT_GT(h1, 1.0);
  EXPECT_GT(h11, 0.3 * h1);
  EXPECT_LT(h11, 3 * h1);

  // The legend, read glyph by glyph.
  const std::string lu = (dir_ / "lu.txt").string();
  const std::string c = "/usr/bin/python3 '" + std::string(QOR_SOURCE_DIR) +
                        "/tests/IHM_principal/lecteurs/lire_textes.py' '" + (dir_ / "ruine.ps").string() +
                        "' --legende > '" + lu + "' 2>&1";
  if (std::system("/usr/bin/python3 -c 'import numpy, PIL' > /dev/null 2>&1") != 0) return;
  ASSERT_EQ(std::system(c.c_str()), 0) << essai_qor::LIRE(lu);
  std::istringstream in(essai_qor::LIRE(lu));
  std::string mot, texte;
  while (in >> mot) texte += (texte.empty() ? "" : " ") + mot;
  std::transform(texte.begin(), texte.end(), texte.begin(), [](unsigned char x) { return char(std::tolower(x)); });
  SCOPED_TRACE(texte);
  for (const char* e : {"depla charg 1 ", "depla incen 1 ", "effort mz charg 1 ",
                        "depla incen 11 ruine barre 6 : caracteristiques secantes nulles (echelle propre)"})
    EXPECT_NE(texte.find(e), std::string::npos) << e;
}

}  // namespace
