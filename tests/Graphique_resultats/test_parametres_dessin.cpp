// The drawing mode opened without PARAMDESSIN, run by the program on a
// 10 m simply supported beam under q = 10 kN/m: it takes the drawing
// parameters of qor.par as PARAMDESSIN would and says so once, so that its
// frame, title band and moment diagram are those of the same data with
// PARAMDESSIN (read back from the saved PostScript by ghostscript).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../Calcul/PROGRAMME_CALCUL.hpp"
#include "../Graphique/VUES_ESSAI.hpp"

namespace {

namespace fs = std::filesystem;

// Study sections at 0, L/4, L/2, 3L/4 and L: M(L/4) / M(L/2) = 3/4 for the
// parabola qx(L - x)/2.
const std::string POUTRE =
    "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 10. 0.\nBARRE\n1 1 2\n"
    "CARAC\nTOUT SX 1. IZ 1. VY 1. WY 1.\nMATERIAU 1 'B'\nYOUNG 3E7 POISSON 0.2\nMATERIAUX\nTOUT MATERIAU 1\n"
    "SECTIONS EFFORT TOUT SECTION RELATIF 0, 0.25, 0.5, 0.75, 1\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\nCHARG 1 'q = 10'\nBARRE 1 UNIFORME FY -10\nEXECUTER\n";
const std::string DESSIN = "DESSIN\nTRACEUR 15 'p.ps' COULEUR\nGEOMETRIE\nEFFORT MZ CHARG 1 COULEUR 3\nSAUVER\n";
const std::string AVIS = "attention : DESSIN sans PARAMDESSIN : parametres de dessin de qor.par pris";

class SansParametres : public essai_calcul::ProgrammeCalcul {
 protected:
  void SetUp() override {
    ProgrammeCalcul::SetUp();
    if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
    ::setenv("DISPLAY", "", 1);
  }
  // The strokes of the drawing saved by the data, run in a folder of its own.
  std::vector<essai_vues::Trait> dessiner(const std::string& dossier, const std::string& donnees) {
    const fs::path d = dir_ / dossier;
    fs::create_directories(d);
    std::ofstream(d / "d.qor") << donnees;
    EXPECT_EQ(essai_qor::LANCER_QOR(d, {"d.qor"}, {}, d / "sortie.txt", 120), 0);
    sorties_.push_back(essai_qor::LIRE(d / "sortie.txt"));
    return essai_vues::lire_traits(d / "p.ps");
  }
  std::vector<std::string> sorties_;
};

bool NOIR(const essai_vues::Trait& t) { return t.rgb == std::array<double, 3>{0, 0, 0}; }
bool ROUGE(const essai_vues::Trait& t) { return t.rgb == std::array<double, 3>{1, 0, 0}; }

}  // namespace

// Without PARAMDESSIN the frame is drawn in black (the frame colour of
// qor.par), the diagram spans the beam (not a vertical line) with the
// parabola's ordinates, and every stroke is the one PARAMDESSIN gives; the
// warning is said at the first opening only.
TEST_F(SansParametres, LeModeDessinPrendLesParametresDeQorPar) {
  const auto sans = dessiner("sans", POUTRE + DESSIN + "EXECUTER\n" + DESSIN + "FINIR\n");
  const auto avec = dessiner("avec", POUTRE + "PARAMDESSIN\n" + DESSIN + "FINIR\n");
  ASSERT_EQ(sorties_.size(), 2u);
  EXPECT_EQ(essai_qor::COMPTER(sorties_[0], AVIS), 1u) << sorties_[0];
  EXPECT_EQ(essai_qor::COMPTER(sorties_[1], AVIS), 0u) << sorties_[1];

  // The frame: a closed black outline of five points round most of the page.
  const auto cadre = std::count_if(sans.begin(), sans.end(), [](const auto& t) {
    if (!NOIR(t) || t.pts.size() != 5 || std::hypot(t.pts[0][0] - t.pts[4][0], t.pts[0][1] - t.pts[4][1]) > 0.01)
      return false;
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const auto& q : t.pts) x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]), y0 = std::min(y0, q[1]), y1 = std::max(y1, q[1]);
    return x1 - x0 > 300 && y1 - y0 > 300;
  });
  EXPECT_GE(cadre, 1) << "no frame drawn";

  // The diagram: the red curve of five points, its ends on the beam.
  std::vector<std::array<double, 2>> m;
  for (const auto& t : sans)
    if (ROUGE(t) && t.pts.size() == 5) m = t.pts;
  ASSERT_EQ(m.size(), 5u) << "no moment diagram of five points";
  const double portee = m[4][0] - m[0][0];
  EXPECT_GT(std::abs(portee), 100) << "the 10 m beam is not drawn along its length";
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(m[std::size_t(k)][0] - m[0][0], portee * k / 4, 0.2) << k;
  const double base = m[0][1], milieu = m[2][1] - base;
  EXPECT_GT(std::abs(milieu), 10);
  EXPECT_NEAR((m[1][1] - base) / milieu, 0.75, 0.01);
  EXPECT_NEAR((m[3][1] - base) / milieu, 0.75, 0.01);

  // The same drawing as with PARAMDESSIN, stroke for stroke (the drawing
  // saved after the second opening comes after the first in the file).
  ASSERT_GE(sans.size(), avec.size());
  for (std::size_t k = 0; k < avec.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(sans[k].rgb, avec[k].rgb);
    ASSERT_EQ(sans[k].pts.size(), avec[k].pts.size());
    for (std::size_t j = 0; j < avec[k].pts.size(); ++j) {
      EXPECT_NEAR(sans[k].pts[j][0], avec[k].pts[j][0], 1e-6);
      EXPECT_NEAR(sans[k].pts[j][1], avec[k].pts[j][1], 1e-6);
    }
  }
}

// PARAMDESSIN after a DESSIN that took the section reads it again from its
// start (the parameter file stands past it then): nothing is said, and the
// drawing saved after it (the mode closed by EXECUTER and opened again) is,
// stroke for stroke, the one of the same data with PARAMDESSIN first.
TEST_F(SansParametres, ParamdessinApresDessinRelitLaSectionDepuisSonDebut) {
  const auto apres = dessiner("apres", POUTRE + DESSIN + "PARAMDESSIN\nEXECUTER\n" + DESSIN + "FINIR\n");
  const auto avec = dessiner("avec", POUTRE + "PARAMDESSIN\n" + DESSIN + "FINIR\n");
  ASSERT_EQ(sorties_.size(), 2u);
  EXPECT_EQ(essai_qor::COMPTER(sorties_[0], AVIS), 1u) << sorties_[0];
  EXPECT_EQ(essai_qor::COMPTER(sorties_[0], "erreur :"), 0u) << sorties_[0];
  ASSERT_EQ(apres.size(), avec.size());
  for (std::size_t k = 0; k < avec.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(apres[k].rgb, avec[k].rgb);
    ASSERT_EQ(apres[k].pts.size(), avec[k].pts.size());
    for (std::size_t j = 0; j < avec[k].pts.size(); ++j) {
      EXPECT_NEAR(apres[k].pts[j][0], avec[k].pts[j][0], 1e-6);
      EXPECT_NEAR(apres[k].pts[j][1], avec[k].pts[j][1], 1e-6);
    }
  }
}
