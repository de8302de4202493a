// The point-value commands run by the program on the two-span beam (2 x 10
// m, q = 10 kN/m; qL^2/8 = 125 kN.m over the middle support), each drawing
// saved to a PostScript file of its own and read back by ghostscript: the
// numbers written on the drawing are read from their strokes and compared
// with the hand values. VALPOINT POINT writes the value of a point of the
// selected result curve; VALPOINT CHARG writes the values of drawn loads;
// AFFCHARGE draws a load as its resultant, AFFVAL as its components. The
// zoom of a scale family redraws the diagrams of that family, and of no
// other, at its coefficient.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../Calcul/PROGRAMME_CALCUL.hpp"
#include "../Graphique/TEXTE_ESSAI.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double PT = 72 / 0.0254;  // points per metre

// Load case 1: the uniform load; case 2: 5 kN/m along x and -10 along y on
// bar 1 only.
const std::string POUTRE =
    "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 20\n"
    "NOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\n"
    "BARRE\n1 1 2\n2 2 3\n"
    "CARAC\nTOUT SX 0.5 IZ 0.01 VY 0.5 WY 0.5\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
    "SECTIONS\n  EFFORT 1 A 2\n  SECTION RELATIF 0, 0.5, 1\n"
    "MATERIAU 1 'BETON'\nYOUNG 35E6\nPOISSON 0.2 POIDSVOL 25\n"
    "MATERIAUX\nTOUT MATERIAU 1\n"
    "CHARG 1 'charge uniforme'\nBARRE 1, 2 UNIFORME FY -10\n"
    "CHARG 2 'oblique'\nBARRE 1 UNIFORME FX 5 FY -10\n"
    "EXECUTER\nPARAMDESSIN\nDESSIN\n";

class ValeursPoints : public essai_calcul::ProgrammeCalcul {
 protected:
  void SetUp() override {
    ProgrammeCalcul::SetUp();
    if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
    ::setenv("DISPLAY", "", 1);
  }
  // The strokes of a saved drawing.
  struct Lecteur : essai_vues::Vues {
    using essai_vues::Vues::traits;
  };
  std::vector<essai_vues::Trait> traits(const std::string& nom) { return Lecteur::traits(dir_ / nom); }
  // The numbers written in the drawing zone (the page less its title band,
  // its legend and reference-mark strip), glyphs at most 6 mm.
  std::vector<double> nombres(const std::string& nom) {
    auto v = essai_texte::LIRE_NOMBRES(traits(nom), 0.011 * PT, 0.04 * PT, 0.199 * PT, 0.28 * PT, 0.006 * PT);
    std::sort(v.begin(), v.end());
    return v;
  }
  // The largest ordinate of the drawing's diagrams over their base line (the
  // leftmost point, where the moment of the end support is 0), in units of
  // the structure: the strokes larger than a glyph, scaled by the span's
  // drawn length (from the leftmost to the rightmost point, 20 m).
  double ordonnee(const std::string& nom) {
    std::vector<std::array<double, 2>> pts;
    for (const auto& t : traits(nom)) {
      if (t.pts.size() < 3 || t.pts.size() == 5) continue;  // not the frame
      double x0 = 1e300, x1 = -1e300;
      for (const auto& q : t.pts) x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]);
      if (x1 - x0 > 0.01 * PT) pts.insert(pts.end(), t.pts.begin(), t.pts.end());
    }
    if (pts.empty()) return 0;
    const auto g = *std::min_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
    const auto d = *std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
    double m = 0;
    for (const auto& q : pts) m = std::max(m, std::fabs(q[1] - g[1]));
    return m / ((d[0] - g[0]) / 20);
  }
  // The strokes of b that a does not have (as multisets, to a tenth of a
  // point): what a later stage of a drawing added.
  static std::vector<essai_vues::Trait> ajoutes(const std::vector<essai_vues::Trait>& a,
                                                const std::vector<essai_vues::Trait>& b) {
    using Cle = std::vector<long>;
    auto cle = [](const essai_vues::Trait& t) {
      Cle c;
      for (const auto& q : t.pts) c.push_back(std::lround(q[0] * 10)), c.push_back(std::lround(q[1] * 10));
      return c;
    };
    std::multiset<Cle> avant;
    for (const auto& t : a) avant.insert(cle(t));
    std::vector<essai_vues::Trait> r;
    for (const auto& t : b) {
      const auto it = avant.find(cle(t));
      if (it != avant.end())
        avant.erase(it);
      else
        r.push_back(t);
    }
    return r;
  }
  // The 2-point strokes of a saved drawing whose slope is dy/dx.
  std::size_t pentes(const std::string& nom, double pente) {
    std::size_t n = 0;
    for (const auto& t : traits(nom))
      if (t.pts.size() == 2) {
        const double dx = t.pts[1][0] - t.pts[0][0], dy = t.pts[1][1] - t.pts[0][1];
        if (std::fabs(dx) > 5 && std::fabs(dy / dx - pente) < 0.01) ++n;
      }
    return n;
  }
};

}  // namespace

// The moment diagram drawn, its curve selected: point 3 (the third section
// of bar 1, at the middle support) has its value written, qL^2/8 = 125; with
// no curve selected, or a point that is not a number, the command says so.
TEST_F(ValeursPoints, LaValeurDuPointEstCelleDeLaMain) {
  DONNEES("v.qor", POUTRE +
                       "TRACEUR 15 'sans.ps'\nVALPOINT POINT 3\nEFFORT MZ COEF 0.01 CHARG 1\nSAUVER\n"
                       "TRACEUR 15 'valeur.ps'\nSELECTER COURBE 1\nVALPOINT POINT 3\nSAUVER\n"
                       "VALPOINT POINT X\nFINIR\n");
  EXECUTER({"v.qor"});
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : angle de vue, erreur de syntaxe"), 2u) << sortie_;
  EXPECT_EQ(nombres("sans.ps"), std::vector<double>{});
  const double qL2_8 = 10.0 * 10.0 * 10.0 / 8;
  EXPECT_EQ(nombres("valeur.ps"), std::vector<double>{qL2_8});
}

// Points are counted over every bar of the structure, the bars that
// SELECTER hides included: with bar 1 hidden, point 2 (the middle of bar 1)
// lies on a bar not drawn, which VALPOINT says, writing nothing (on the
// moment diagram and on the deformed shape alike); point 5, the middle of
// bar 2, has its value written: 3qL/8 x L/2 - q (L/2)^2 / 2
// = 62.5 kN.m, a sagging moment (negative).
TEST_F(ValeursPoints, UnPointDUneBarreCacheeEstDit) {
  DONNEES("h.qor", POUTRE +
                       "SELECTER BARRE 2\nEFFORT MZ COEF 0.01 CHARG 1\nSELECTER COURBE 1\n"
                       "TRACEUR 15 'cachee.ps'\nVALPOINT POINT 2\nSAUVER\n"
                       "TRACEUR 15 'dessinee.ps'\nVALPOINT POINT 5\nSAUVER\n"
                       "DEPLA CHARG 1\nSELECTER COURBE 2\nVALPOINT POINT 2\nFINIR\n");
  EXECUTER({"h.qor"});
  // Said for the diagram and for the deformed shape, once each.
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : VALPOINT : point 2 sur une barre non dessinee : aucune valeur ecrite"), 2u)
      << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "barre non dessinee"), 2u) << sortie_;
  EXPECT_EQ(nombres("cachee.ps"), std::vector<double>{});
  EXPECT_EQ(nombres("dessinee.ps"), std::vector<double>{-62.5});
}

// A point that is not on the selected curve: the curve's points are 1 to
// its count (the moment diagram: 3 sections on each of the 2 bars, 6
// points; the deformed shape, whose sections keep no displacement, the two
// nodes of each bar, 4), a negative number or MAXIMUM the second curve of an
// envelope. Any other number,
// 2^31 - 1 and -2^31 (and their negations by MAXIMUM) among them, writes
// nothing and says so once, naming the point as given and the curve's
// count; the last point of each curve has its value written, without a
// word: at the end support, Mz = 0. A point of a hidden bar is named as
// given as well.
TEST_F(ValeursPoints, UnPointHorsDeLaCourbeEstDit) {
  const std::string fin = "FINIR\n";
  std::string d = POUTRE;
  d.insert(d.find("PARAMDESSIN"), "ENV 1 COMB 'e'\nEFFORT MZ\nCHARG 1 0. 1.\nCHARG 2 0. 1.\n");
  const std::string six = " hors de la courbe, qui a 6 points";
  const std::string seule =
      six + " et une seule (MAXIMUM ou un point negatif choisit la seconde courbe d'une enveloppe)";
  const struct {
    const char* donne;
    std::string dit;
  } cas[] = {
      {"99", "99" + six},
      {"7", "7" + six},
      {"0", "0" + six},
      {"2147483647", "2147483647" + six},
      {"-2147483648", "-2147483648" + seule},
      {"-5", "-5" + seule},
      {"3 MAXIMUM", "3 MAXIMUM" + seule},
      {"2147483647 MAXIMUM", "2147483647 MAXIMUM" + seule},
      {"-2147483648 MAXIMUM", "-2147483648 MAXIMUM" + six},
  };
  d += "EFFORT MZ COEF 0.01 CHARG 1\nSELECTER COURBE 1\n";
  for (const auto& c : cas) d += std::string("VALPOINT POINT ") + c.donne + "\n";
  d += "TRACEUR 15 'rien.ps'\nSAUVER\nVALPOINT POINT 6\nTRACEUR 15 'dernier.ps'\nSAUVER\n"
       "DEPLA CHARG 1\nSELECTER COURBE 2\nVALPOINT POINT 5\nVALPOINT POINT 4\n"
       "EFFORT MZ ENV 1\nSELECTER COURBE 3\nVALPOINT POINT 7 MAXIMUM\nVALPOINT POINT -6\nVALPOINT POINT 6 MINIMUM\n"
       "SELECTER BARRE 2\nSELECTER COURBE 3\nVALPOINT POINT -1\nVALPOINT POINT 2 MAXIMUM\n" +
       fin;
  DONNEES("p.qor", d);
  EXPECT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
  for (const auto& c : cas)
    EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : VALPOINT : point " + c.dit + " : aucune valeur ecrite\n"), 1u)
        << c.donne << "\n" << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "point 5 hors de la courbe, qui a 4 points : aucune valeur ecrite\n"), 1u)
      << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "point 7 MAXIMUM hors de la courbe, qui a 6 points sur chacune de ses deux "
                                        "courbes : aucune valeur ecrite\n"),
            1u)
      << sortie_;
  // With bar 1 hidden, its points on the envelope's second curve are named
  // as given too.
  for (const char* donne : {"-1", "2 MAXIMUM"})
    EXPECT_EQ(essai_qor::COMPTER(sortie_, std::string("point ") + donne + " sur une barre non dessinee"), 1u)
        << donne << "\n" << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : VALPOINT"), std::size(cas) + 4) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "runtime error"), 0u) << sortie_;
  EXPECT_EQ(nombres("rien.ps"), std::vector<double>{});
  EXPECT_EQ(nombres("dernier.ps"), std::vector<double>{0.0});
}

// The reference's example of counting: two bars whose sections keep
// efforts and displacements at 0, 0.375, 0.5 and 1 of their length. The
// moment diagram has 8 points, point 6 the section 0.375 of bar 2, 3.75 m
// from the middle support: 6.25 m from the end support, 3qL/8 x 6.25 -
// q 6.25^2 / 2 = 39.0625 kN.m, sagging (negative); the deformed shape has
// the two nodes of each bar besides, 12 points.
TEST_F(ValeursPoints, LesPointsSeComptentCommeLeDitLaReference) {
  std::string d = POUTRE;
  const std::string sections = "  EFFORT 1 A 2\n  SECTION RELATIF 0, 0.5, 1";
  d.replace(d.find(sections), sections.size(), "  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0, 0.375, 0.5, 1");
  DONNEES("r.qor", d + "EFFORT MZ COEF 0.01 CHARG 1\nSELECTER COURBE 1\nVALPOINT POINT 6\nVALPOINT POINT 9\n"
                       "TRACEUR 15 'six.ps'\nSAUVER\nDEPLA CHARG 1\nSELECTER COURBE 2\nVALPOINT POINT 13\nFINIR\n");
  EXPECT_EQ(EXECUTER({"r.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "point 9 hors de la courbe, qui a 8 points :"), 1u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "point 13 hors de la courbe, qui a 12 points :"), 1u) << sortie_;
  const auto v = nombres("six.ps");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_NEAR(v[0], -(3 * 10.0 * 10.0 / 8 * 6.25 - 10.0 * 6.25 * 6.25 / 2), 0.01);
}

// Numbers and values side by side: the node and support numbers shown, the
// value of point 1 (the end support, Mz = 0, so the point is the node)
// written. The strokes the numbers add to the diagram, and those the value
// adds to that, are told apart by drawing the three stages in three files;
// no stroke of the value lies over the box of a number's stroke.
TEST_F(ValeursPoints, LesValeursEtLesNumerosNeSeCouvrentPas) {
  DONNEES("n.qor", POUTRE +
                       "GEOMETRIE\nTRACEUR 15 'base.ps'\nEFFORT MZ COEF 0.01 CHARG 1\nSAUVER\n"
                       "NUMEROTER NOEUD TOUT APPUI TOUT\nTRACEUR 15 'numeros.ps'\nSAUVER\n"
                       "SELECTER COURBE 1\nVALPOINT POINT 1\nTRACEUR 15 'valeur.ps'\nSAUVER\nFINIR\n");
  EXECUTER({"n.qor"});
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
  const auto base = traits("base.ps"), num = traits("numeros.ps"), val = traits("valeur.ps");
  const auto numeros = ajoutes(base, num), valeur = ajoutes(num, val);
  ASSERT_GE(numeros.size(), 6u);  // three node and three support numbers at least
  ASSERT_FALSE(valeur.empty());
  for (const auto& n : numeros) {
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (const auto& q : n.pts) x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]), y0 = std::min(y0, q[1]), y1 = std::max(y1, q[1]);
    for (const auto& v : valeur)
      for (const auto& q : v.pts)
        EXPECT_FALSE(q[0] > x0 + 0.1 && q[0] < x1 - 0.1 && q[1] > y0 + 0.1 && q[1] < y1 - 0.1)
            << "value stroke point (" << q[0] << ", " << q[1] << ") inside a number's stroke box";
  }
}

// The load of case 2 drawn by its components, an arrow along x and one
// along y at each end of bar 1, without values; VALPOINT CHARG writes them,
// 5 and 10 at each end (the sign of -10 stands under the arrow's head);
// AFFCHARGE by its rank draws each end's resultant along (5, -10), slope -2
// on the page, with its components' values; AFFVAL goes back to the
// components.
TEST_F(ValeursPoints, LesChargesDessineesEtLeursValeurs) {
  DONNEES("c.qor", POUTRE +
                       "TRACEUR 15 'a.ps'\nVISU CHARG 2\nSAUVER\n"
                       "TRACEUR 15 'b.ps'\nVALPOINT CHARG 2\nSAUVER\n"
                       "TRACEUR 15 'c.ps'\nAFFCHARGE RANGCHARGE 1\nSAUVER\n"
                       "TRACEUR 15 'd.ps'\nAFFVAL CHARG TOUT\nSAUVER\n"
                       "AFFVAL COMB 1\nFINIR\n");
  EXECUTER({"c.qor"});
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : angle de vue, erreur de syntaxe"), 1u) << sortie_;
  EXPECT_EQ(nombres("a.ps"), std::vector<double>{});
  EXPECT_EQ(pentes("a.ps", -2.0), 0u);
  EXPECT_EQ(nombres("b.ps"), (std::vector<double>{5, 5, 10, 10}));
  EXPECT_EQ(pentes("b.ps", -2.0), 0u);
  EXPECT_EQ(pentes("c.ps", -2.0), 2u);
  const auto c = nombres("c.ps");
  EXPECT_EQ(std::count(c.begin(), c.end(), 5.0), 2);
  EXPECT_EQ(std::count(c.begin(), c.end(), -10.0), 2);
  EXPECT_EQ(pentes("d.ps", -2.0), 0u);
  EXPECT_EQ(nombres("d.ps"), (std::vector<double>{5, 5, 10, 10}));
}

// The moment diagram redrawn at the coefficient its family is given: EFFORT
// MZ COEF 0.02 draws qL^2/8 = 125 kN.m 2.5 m high (in units of the
// structure) over the middle support; a zoom of another family (DEPLA, or
// the shear forces of EFFORT TY) leaves it; EFFORT alone reaches the
// moments with the other efforts; a coefficient 0 changes nothing.
TEST_F(ValeursPoints, LeZoomDUneFamilleRedessineSesDiagrammes) {
  DONNEES("z.qor", POUTRE +
                       "EFFORT MZ CHARG 1\n"
                       "ZOOM EFFORT MZ COEF 0.02\nTRACEUR 15 'mz.ps'\nSAUVER\n"
                       "ZOOM DEPLA COEF 5 EFFORT TY COEF 3\nTRACEUR 15 'autres.ps'\nSAUVER\n"
                       "ZOOM EFFORT COEF 0.01\nTRACEUR 15 'groupe.ps'\nSAUVER\n"
                       "ZOOM EFFORT MOMENTS COEF 0\nTRACEUR 15 'zero.ps'\nSAUVER\nFINIR\n");
  EXECUTER({"z.qor"});
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
  const double M = 10.0 * 10.0 * 10.0 / 8;
  // The file's resolution, a tenth of a point, at the drawing's scale
  // (about 25 points per metre of the beam).
  const double tol = 0.1 / 25;
  EXPECT_NEAR(ordonnee("mz.ps"), 0.02 * M, tol);
  EXPECT_NEAR(ordonnee("autres.ps"), 0.02 * M, tol);
  EXPECT_NEAR(ordonnee("groupe.ps"), 0.01 * M, tol);
  EXPECT_NEAR(ordonnee("zero.ps"), 0.01 * M, tol);
}

// A grillage girder of two bars, 10 m between its supports, seen from its
// side (VUE 0 -1 0, X to the right, Z up), the envelope of its moment My
// under G = 1 kN/m and G + Q = 21 kN/m: at mid-span, by hand, w L^2 / 8 =
// 12.5 and 262.5, sagging, My positive (the top fibre VZ compressed), drawn
// above the bar: on the compressed side. The value of the lower curve, just
// over the bar, is written above its point, between the bar and the other
// curve, not across the bar; the upper curve's value above its own point.
TEST_F(ValeursPoints, LesValeursDUneEnveloppeDeGrillageEvitentLaBarre) {
  const std::string grillage =
      "STRUCTURE 3 2 2\nOPTIONS GRILLE\nNBPTE 20\n"
      "NOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n"
      "CARAC\nTOUT IX 0.01 IY 0.01 VZ 0.5 WZ 0.5\n"
      "MATERIAU 1 'ACIER'\nYOUNG 210E6\nPOISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
      "APPUI\n1 NOEUD 1 DZ RX\n2 NOEUD 3 DZ RX\n"
      "CHARG 1 'G'\nBARRE 1, 2 UNIFORME FZ -1\nCHARG 2 'Q'\nBARRE 1, 2 UNIFORME FZ -20\nEXECUTER\n"
      "ENV 1 COMB 'G + (0 a 1) Q'\nEFFORT MY\nCHARG 1 1. 1.\nCHARG 2 0. 1.\n"
      "PARAMDESSIN\nDESSIN\nVUE 0 -1 0\nGEOMETRIE\nEFFORT MY ENV 1 MAXIMUM 3.\nSELECTER COURBE 1\n"
      "TRACEUR 15 'base.ps'\nSAUVER\n"
      "VALPOINT POINT 2 MINIMUM\nTRACEUR 15 'min.ps'\nSAUVER\n"
      "VALPOINT POINT 2 MAXIMUM\nTRACEUR 15 'max.ps'\nSAUVER\nFINIR\n";
  DONNEES("g.qor", grillage);
  EXECUTER({"g.qor"});
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
  EXPECT_EQ(nombres("max.ps"), (std::vector<double>{12.5, 262.5}));
  // The bar: the horizontal strokes of the base drawing's zone; the upper
  // curve's point: its highest point.
  double yb = 0, x0 = 1e300, x1 = -1e300, yq = -1e300;
  for (const auto& t : traits("base.ps"))
    for (const auto& q : t.pts)
      if (q[1] > 0.04 * PT && q[1] < 0.28 * PT && q[0] > 0.011 * PT && q[0] < 0.199 * PT) {
        yq = std::max(yq, q[1]);
        if (t.pts.size() == 2 && std::fabs(t.pts[0][1] - t.pts[1][1]) < 0.01 &&
            std::fabs(t.pts[1][0] - t.pts[0][0]) > 0.05 * PT)
          yb = q[1], x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]);
      }
  ASSERT_LT(x0, x1);
  // Drawn above the bar; the lower curve's point in the ratio of the hand
  // values.
  ASSERT_GT(yq, yb + 0.02 * PT) << "sagging My not drawn above the girder";
  const double xp = (x0 + x1) / 2, yp = yb + (yq - yb) * 12.5 / 262.5;
  // The other curve's height at x: straight from the supports to its point.
  auto autre = [&](double x) { return yb + (yq - yb) * (x < xp ? (x - x0) / (xp - x0) : (x1 - x) / (x1 - xp)); };
  // What each value added (its point's mark and its digits): the lower
  // curve's clear of the bar and under the other curve, the upper curve's
  // over the lower curve's point.
  const auto bas = ajoutes(traits("base.ps"), traits("min.ps")), haut = ajoutes(traits("min.ps"), traits("max.ps"));
  ASSERT_FALSE(bas.empty());
  ASSERT_FALSE(haut.empty());
  for (const auto& t : bas)
    for (const auto& q : t.pts) {
      EXPECT_GT(q[1], yb + 0.3) << "the lower curve's value across the bar at x " << q[0];
      EXPECT_LT(q[1], autre(q[0])) << "the lower curve's value across the other curve at x " << q[0];
    }
  for (const auto& t : haut)
    for (const auto& q : t.pts) EXPECT_GT(q[1], yp + 0.3) << q[0];
}
