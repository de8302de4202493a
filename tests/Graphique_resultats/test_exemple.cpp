// The shipped example of result drawings, run by the program without a
// display: the moment diagram, deformed shape and shear diagram of the
// two-span beam, then its first three modes, drawn with no message; a case
// or a mode that is not stored is said and the session goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Graphique/TEXTE_ESSAI.hpp"
#include "../Graphique/VUES_ESSAI.hpp"
#include "LectureEssai.hpp"

namespace {

std::string exemple(const std::string& nom = "dessin_resultats") {
  std::ifstream f(std::string(QOR_SOURCE_DIR) + "/examples/" + nom + ".qor");
  std::stringstream t;
  t << f.rdbuf();
  return t.str();
}

class ExempleDessin : public essai_lecture::LectureResultats {};

}  // namespace

TEST_F(ExempleDessin, ResultsDrawnWithoutAnyMessage) {
  ::setenv("DISPLAY", "", 1);
  DONNEES("dessin_resultats.qor", exemple());
  ASSERT_EQ(EXECUTER({"dessin_resultats.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "\n attention :"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "non disponible"), 0u) << sortie_;
}

TEST_F(ExempleDessin, MissingResultsAreSaidAndTheSessionGoesOn) {
  ::setenv("DISPLAY", "", 1);
  std::string d = exemple();
  d.insert(d.rfind("FINIR"), "EFFORT MZ CHARG 9\nDEPLA MODE 99\nDEPLA FLAMB 1\nEFFORT CHARG 1\n");
  DONNEES("f.qor", d);
  EXECUTER({"f.qor"});
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : graphique, verifier les donnees demandees"), 2u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : les resultats mode critique :         1 ne sont pas en base"),
            1u)
      << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : dessin des efforts ou des deplacements, erreur de syntaxe"), 1u)
      << sortie_;
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos) << sortie_;
}

// The shipped LM1 grillage and modes examples, their results drawn after
// their runs: the moving-load cases' envelopes of the grid's moments MY and
// MX (minimum and maximum curves), the deformed shape of their extremes, and
// the first three modes: nothing said.
TEST_F(ExempleDessin, ShippedExamplesDrawTheirResults) {
  ::setenv("DISPLAY", "", 1);
  const struct {
    const char* nom;
    const char* lignes;
  } cas[] = {{"grillage_lm1", "PARAMDESSIN\nDESSIN\nEFFORT MY SURCH 1, 2\nEFFORT MX SURCH 1\nDEPLA SURCH 1\n"},
             {"modes", "PARAMDESSIN\nDESSIN\nDEPLA MODE 1 A 3\nDEPLA DY MODE 1\n"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string d = exemple(c.nom);
    d.insert(d.rfind("FINIR"), c.lignes);
    DONNEES(std::string(c.nom) + ".qor", d);
    ASSERT_EQ(EXECUTER({std::string(c.nom) + ".qor"}), 0) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, "\n attention :"), 0u) << sortie_;
  }
}

// With the drawing mode closed (here: after the run, which closed it) the
// result drawing words skip their line with a warning, so that what follows
// them on it ("CHARG 2 ...") is never read as a command of its own; CONTRG
// keeps its meaning of the generalised-stress definition.
TEST_F(ExempleDessin, ResultWordsOutsideTheDrawingModeSkipTheirLine) {
  ::setenv("DISPLAY", "", 1);
  std::string d = exemple();
  const std::string lignes = "EFFORT MZ CHARG 2 TITRE 'ne doit pas exister'\nDEPLA CHARG 3\nCONTR VY CHARG 1\nPRESS PX CHARG 1\n"
                             "LISTER CHARG\n";
  // Between the modes' run, which closed the drawing mode, and the DESSIN
  // that opens it again.
  d.insert(d.rfind("DESSIN\n"), lignes);
  DONNEES("h.qor", d);
  EXECUTER({"h.qor"});
  // A load case 2 made of the rest of the line would be listed by LISTER
  // CHARG with its title.
  EXPECT_EQ(essai_qor::COMPTER(essai_qor::LIRE(dir_ / "h.lis"), "ne doit pas exister"), 0u);
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : DEPLA, EFFORT, CONTR et PRESS dessinent dans le mode dessin "
                                        "seulement : ligne ignoree"),
            4u)
      << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "non disponible"), 0u) << sortie_;
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos) << sortie_;
}

// The shipped footbridge (30 m simply supported, 15 bars): its first three
// modes drawn after its run and saved one a page. On page n the deformed
// nodes stand off the span's line by k sin(n pi x / L), the closed form of a
// simply supported beam's modes (k set by the node of largest sine), x read
// along the drawn span, whose supports stay on the line; the frequencies of
// the listing are n^2 pi / (2 L^2) sqrt(EI / m) = 4.51 n^2 Hz by hand.
TEST_F(ExempleDessin, FootbridgeModesFollowTheSine) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  ::setenv("DISPLAY", "", 1);
  DONNEES("passerelle.qor", exemple("passerelle"));
  ASSERT_EQ(EXECUTER({"passerelle.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "\n attention :"), 0u) << sortie_;
  const double L = 30.0, pi = std::acos(-1.0);
  const double f1 = pi / (2 * L * L) * std::sqrt(2.1e8 * 0.02 / (78.5 * 0.08 / 10));
  const std::string lis = essai_qor::LIRE(dir_ / "passerelle.lis");
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // The listing's frequency of mode n.
    const std::size_t m = lis.find("--- RESULTATS DU MODE PROPRE :        " + std::to_string(n));
    ASSERT_NE(m, std::string::npos) << lis;
    const std::size_t q = lis.find("Frequence    :", m);
    ASSERT_NE(q, std::string::npos);
    EXPECT_NEAR(std::stod(lis.substr(q + 14, 14)), n * n * f1, 2e-3 * n * n * f1);
  }
  const auto tous = essai_vues::lire_traits(dir_ / "passerelle.ps");
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // The curve's strokes (red, colour 3) that join another one: the bars
    // (15 of them); the legend's sample stands alone.
    std::vector<std::array<double, 2>> bouts;
    for (const auto& t : tous)
      if (t.page == n && t.rgb == std::array<double, 3>{1, 0, 0} && t.pts.size() >= 2)
        for (const auto& p : {t.pts.front(), t.pts.back()}) bouts.push_back(p);
    std::vector<std::array<double, 2>> noeuds;
    auto joint = [&](std::size_t i) {
      for (std::size_t j = 0; j < bouts.size(); ++j)
        if (j / 2 != i / 2 && std::hypot(bouts[i][0] - bouts[j][0], bouts[i][1] - bouts[j][1]) < 0.2) return true;
      return false;
    };
    for (std::size_t i = 0; i + 1 < bouts.size(); i += 2)
      if (joint(i) || joint(i + 1)) noeuds.insert(noeuds.end(), {bouts[i], bouts[i + 1]});
    ASSERT_GE(noeuds.size(), 30u);
    const auto gauche = *std::min_element(noeuds.begin(), noeuds.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
    const auto droite = *std::max_element(noeuds.begin(), noeuds.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
    EXPECT_NEAR(gauche[1], droite[1], 0.15);
    const double echelle = (droite[0] - gauche[0]) / L;
    ASSERT_GT(echelle, 1.0);
    // The offset of the node at x, and the scale k from the largest sine.
    auto ecart = [&](double x) {
      double d = 1e30, y = 0;
      for (const auto& p : noeuds)
        if (std::abs(p[0] - (gauche[0] + x * echelle)) < d) d = std::abs(p[0] - (gauche[0] + x * echelle)), y = p[1];
      EXPECT_LT(d, 0.5) << x;
      return y - gauche[1];
    };
    double xr = 0;
    for (int j = 0; j <= 15; ++j)
      if (std::abs(std::sin(n * pi * 2 * j / L)) > std::abs(std::sin(n * pi * xr / L))) xr = 2 * j;
    const double k = ecart(xr) / std::sin(n * pi * xr / L);
    EXPECT_GT(std::abs(k), 10.0);  // points: a visible shape
    for (int j = 0; j <= 15; ++j) EXPECT_NEAR(ecart(2 * j), k * std::sin(n * pi * 2 * j / L), 0.2 + 3e-3 * std::abs(k)) << j;
  }
}

// The deck's moment envelope drawn with its extreme values: the example runs
// with no message and its encapsulated PostScript is one drawing that
// ghostscript renders. The four values it writes are read back from their
// strokes, each whole (two labels written over each other read as neither):
// by hand, for the two spans of 20 m under w = 150 (G) and 180 kN/m (G + Q),
// w L^2 / 8 = 7500 and 9000 over the middle support, and at 3L/8 of the end
// supports 9 w L^2 / 128 = 4218.75 and 5062.5, sagging (negative, the sign
// of the program's moments); the example's header gives the same values.
TEST_F(ExempleDessin, LEnveloppeDuTablierEtSesValeursExtremes) {
  ::setenv("DISPLAY", "", 1);
  const std::string d = exemple("enveloppe_dessin");
  DONNEES("enveloppe_dessin.qor", d);
  ASSERT_EQ(EXECUTER({"enveloppe_dessin.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "\n attention :"), 0u) << sortie_;
  const std::string eps = essai_qor::LIRE(dir_ / "enveloppe_dessin.eps");
  EXPECT_EQ(essai_qor::COMPTER(eps, "%!PS-Adobe-3.0 EPSF-3.0"), 1u);
  if (essai_vues::programme("gs").empty()) return;
  const std::string c = essai_vues::programme("gs") + " -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" +
                        (dir_ / "enveloppe_dessin.eps").string() + "' > '" + (dir_ / "gs.txt").string() + "' 2>&1";
  EXPECT_EQ(std::system(c.c_str()), 0) << essai_qor::LIRE(dir_ / "gs.txt");
  EXPECT_EQ(essai_qor::LIRE(dir_ / "gs.txt").find("Error"), std::string::npos);
  const double L = 20, G = 150, GQ = 180;
  std::vector<double> main = {-9 * GQ * L * L / 128, -9 * G * L * L / 128, G * L * L / 8, GQ * L * L / 8};
  constexpr double PT = 72 / 0.0254;  // points per metre
  // The values are written with their decimals (the supports' circles in a
  // row would read as a word of their own); a marker next to a value reads
  // as an unknown glyph beside it.
  std::vector<double> lu;
  for (std::string m :
       essai_texte::LIRE_MOTS(essai_vues::lire_traits(dir_ / "enveloppe_dessin.eps"), 0, 0, PT, PT, 0.006 * PT)) {
    m = m.substr(m.find_first_not_of('?') == std::string::npos ? m.size() : m.find_first_not_of('?'));
    while (!m.empty() && m.back() == '?') m.pop_back();
    if (m.find('.') != std::string::npos && m.find_first_not_of("0123456789.-") == std::string::npos)
      lu.push_back(std::stod(m));
  }
  std::sort(lu.begin(), lu.end());
  EXPECT_EQ(lu, main);
  // The header's values, as it writes them (decimal comma).
  std::string entete;
  std::istringstream lignes(d);
  for (std::string l; std::getline(lignes, l);)
    if (l.rfind("REM", 0) == 0) entete += l + "\n";
  for (const char* v : {"-4218,75", "-5062,50", "7500", "9000"}) EXPECT_NE(entete.find(v), std::string::npos) << v;
  EXPECT_EQ(entete.find(" 4219"), std::string::npos) << entete;
}
