// Result curves drawn into a PostScript file and read back by ghostscript:
// the two-span beam (2 x 10 m, q = 10 kN/m), its moment diagram from a
// record holding the hand values Mz(x) = -(3qL/8 x - q x^2/2) (qL^2/8 =
// 125 kN.m over the middle support) and its deformed shape from node
// displacements. Measured in the file: an ordinate over the bar's drawn
// length equals coefficient x value over the bar's length, to the file's
// resolution; a node of the deformed shape is offset by coefficient x its
// displacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "../Gksfen/xvfb_essai.hpp"
#include "../Graphique/VUES_ESSAI.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "Graphique/DS1_CENTRAGE_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_DEFORMEE_EFFORTS_MOD.hpp"
#include "Graphique/DS1_DESSIN_RESULTATS_MOD.hpp"
#include "Graphique/DS1_ECHO_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_LECTURE_RESULTATS_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

namespace R = QOR_RESU_RESULTATS;
namespace LR = DS1_LECTURE_RESULTATS_MOD;
namespace C = DS1_DEFORMEE_EFFORTS_MOD;
namespace fs = std::filesystem;

constexpr double q = 10.0, Lt = 10.0;
double Mz1(double x) { return -(3 * q * Lt / 8 * x - q * x * x / 2); }
constexpr int COULEUR = 5;

class Dessins : public essai_vues::Vues {
 protected:
  void SetUp() override {
    essai_vues::Vues::SetUp();
    executer("STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\nBARRE\n1 1 2\n2 2 3\n"
             "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n");
    ASSERT_EQ(MDL_MODELE_MOD::MDL_NB_BAR, 2);
    stocker();
  }
  // Load case 1: the nodes' displacements (node 2 still, the ends turning
  // by -/+ theta and, for the drawing, moved by (0.01, -0.02) and (0, 0.03));
  // per bar four sections (0, 3.75, 5, 10) holding N, Ty, Mz.
  void stocker() {
    R::RESU_STR r;
    int ier = 0;
    R::RESU_NOUVEAU(210, 1, 3, 3, 2, r, ier);
    ASSERT_EQ(ier, 0);
    auto v = R::RESU_POINTEURS_GENERAUX(r);
    const double d[3][3] = {{0.01, -0.02, -0.001}, {0, 0, 0}, {0, 0.03, 0.001}};
    for (int n = 1; n <= 3; ++n) {
      v.nums_ext_neds[std::size_t(n - 1)] = n;
      for (int c = 1; c <= 3; ++c) v.depla_neds(c, n) = d[n - 1][c - 1];
    }
    const double xs[] = {0.0, 3.75, 5.0, 10.0};
    for (int b = 1; b <= 2; ++b) {
      v.nums_ext_bars[std::size_t(b - 1)] = b;
      R::RESU_ALLOC_RES_BAR(r, b, 4);
      for (int k = 1; k <= 4; ++k) {
        R::RESU_POINTER_SE(r, k);
        R::RESU_ALLOC_RES_SE(r, xs[k - 1], 3, 1);
        auto s = R::RESU_POINTEURS_RES_SE(r);
        s.codage[0] = 7;
        const double x = b == 1 ? xs[k - 1] : Lt - xs[k - 1];
        s.premier[2] = Mz1(x);
      }
    }
    R::RESU_FIXER_TITRE(std::span<const char>("poutre", 6), r);
    R::RESU_MAJ_PROLOGUE(r, 1, true, 0, 0, 0);
    R::RESU_ECRIRE_BD(1, 1, r, ier);
    ASSERT_EQ(ier, 0);
  }
  LR::Sorties lire(int code) {
    LR::Contexte ctx;
    ctx.VB = WB();
    ctx.KB = KB();
    ctx.table_barres = seance.format.DS1_GES_IBARRE;
    LR::Sorties s;
    int ier = -1;
    LR::DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(1, 1, code, s, ctx, ier);
    EXPECT_EQ(ier, 0);
    return s;
  }
  // The drawing saved: the file's workstation closed and its file flushed;
  // the points of the strokes in the curve's colour (the last drawn), in
  // PostScript points.
  std::vector<std::array<double, 2>> points_courbe(const fs::path& f) {
    fermer_fichier();
    UNITES_MOD::FERMER(std::abs(seance.postes.DS1_IWD_IWTRA[2]));
    std::vector<std::array<double, 2>> pts;
    for (const auto& t : traits_courbe(traits(f))) pts.insert(pts.end(), t.pts.begin(), t.pts.end());
    return pts;
  }
  // The strokes of the curve drawn last: the last colour but the frame's
  // (the legend, laid out once the picture is drawn, writes its texts in
  // the frame's colour, black), in the drawing zone (the legend's sample,
  // in the legend box below it, left out).
  static std::vector<essai_vues::Trait> traits_courbe(const std::vector<essai_vues::Trait>& tous) {
    constexpr double NOIR_[3] = {0, 0, 0}, BAS = (0.01 + 0.025) * 72 / 0.0254;
    const auto noir = [&](const essai_vues::Trait& t) { return std::equal(t.rgb.begin(), t.rgb.end(), NOIR_); };
    const auto d = std::find_if(tous.rbegin(), tous.rend(), [&](const auto& t) { return !noir(t); });
    std::vector<essai_vues::Trait> r;
    if (d == tous.rend()) return r;
    for (const auto& t : tous)
      if (t.rgb == d->rgb && std::any_of(t.pts.begin(), t.pts.end(), [](const auto& q) { return q[1] > BAS; }))
        r.push_back(t);
    return r;
  }
  // The point of pts nearest (x, y), and its distance.
  static std::array<double, 2> pres(const std::vector<std::array<double, 2>>& pts, double x, double y, double& d) {
    d = 1e30;
    std::array<double, 2> m{};
    for (const auto& p : pts)
      if (std::hypot(p[0] - x, p[1] - y) < d) d = std::hypot(p[0] - x, p[1] - y), m = p;
    return m;
  }
};

}  // namespace

// The moment diagram at the coefficient that fits 125 kN.m in the window:
// with the scale s of the file (points per metre, from the bar's drawn
// length), the value point at abscissa x of span 1 stands coefficient x
// Mz(x) x s above or below the bar, at x s along it; span 2 mirrors span 1;
// the diagram closes onto the bar at both ends. The file's resolution is a
// tenth of a point.
TEST_F(Dessins, MomentDiagramOrdinatesAreTheHandValuesTimesTheCoefficient) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  const fs::path f = ouvrir_fichier("moments.ps");
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB());
  const LR::Sorties s = lire(3);
  ASSERT_NEAR(s.VAL_MAX, 125.0, 1e-12);
  double coef = 0;
  DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                            seance.rappels, s.VAL_MAX, seance.vue.DS1_CFF_TLEDSS[5], coef, WB(), KB());
  ASSERT_GT(coef, 0.0);
  int point = 0;
  C::DESSIN_SELECTION_EFFORTS(seance, 0, COULEUR, 1, coef, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  DS1_X2B_MOD::DS1_X2B_RESTAURER_SOMMET(sommet, KB());
  const auto pts = points_courbe(f);
  ASSERT_GE(pts.size(), 8u);
  // The bar's ends in the file: the leftmost and rightmost points (the
  // diagram is 0 at both end supports), on the bar's line.
  const auto gauche = *std::min_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const auto droite = *std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  EXPECT_NEAR(gauche[1], droite[1], 0.11);
  const double echelle = (droite[0] - gauche[0]) / (2 * Lt), y0 = gauche[1];
  ASSERT_GT(echelle, 1.0);
  const double tol = 0.15;  // points
  for (double x : {0.0, 3.75, 5.0, 10.0, 13.75, 15.0, 20.0}) {
    SCOPED_TRACE(x);
    const double m = x <= Lt ? Mz1(x) : Mz1(2 * Lt - x);
    double d = 0;
    pres(pts, gauche[0] + x * echelle, y0 + coef * m * echelle, d);
    EXPECT_LT(d, tol);
  }
  // Over the middle support: the ordinate qL^2/8 and the bar beneath it.
  double d = 0;
  pres(pts, gauche[0] + Lt * echelle, y0, d);
  EXPECT_LT(d, tol);
  EXPECT_GT(coef * 125.0 * echelle, 10.0);  // a visible diagram
}

// The value of one point written at it (mode 3): point 4, the fourth
// result point of bar 1 (x = 10, 125 kN.m over the support), a marker and
// its value; a point beyond the last writes nothing. A bar hidden by the drawing table
// draws nothing of its diagram.
TEST_F(Dessins, PointValueAndHiddenBar) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  const fs::path f = ouvrir_fichier("valeur.ps");
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB());
  LR::Sorties s = lire(3);
  int point = 4;
  C::DESSIN_SELECTION_EFFORTS(seance, 3, COULEUR, 1, 0.01, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  point = 99;
  C::DESSIN_SELECTION_EFFORTS(seance, 3, COULEUR, 1, 0.01, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  // Bar 1 hidden: only bar 2's diagram, right of the middle support.
  KB()(s.LPBR) = -std::abs(KB()(s.LPBR));
  point = 0;
  C::DESSIN_SELECTION_EFFORTS(seance, 0, COULEUR, 1, 0.01, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  DS1_X2B_MOD::DS1_X2B_RESTAURER_SOMMET(sommet, KB());
  fermer_fichier();
  UNITES_MOD::FERMER(std::abs(seance.postes.DS1_IWD_IWTRA[2]));
  const auto tous = traits(f);
  ASSERT_FALSE(tous.empty());
  std::vector<std::array<double, 2>> pts;
  for (const auto& tr : tous)
    if (tr.rgb == tous.back().rgb && tr.pts.size() >= 2) pts.insert(pts.end(), tr.pts.begin(), tr.pts.end());
  ASSERT_FALSE(pts.empty());
  // Bar 2's diagram: from the support at x = 10 to the end at 20, all its
  // points at or right of its start.
  const auto gauche = *std::min_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const auto droite = *std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const double echelle = (droite[0] - gauche[0]) / Lt;
  double d = 0;
  const auto sommet_appui = pres(pts, gauche[0], gauche[1] - 0.01 * 125.0 * echelle, d);  // bar 2's start
  EXPECT_LT(d, 0.15);
  // The label (a marker and the value's strokes in the text colour) stands
  // at that point, drawn once: the point beyond the last drew nothing.
  std::size_t pres_du_point = 0;
  for (const auto& tr : tous)
    if (tr.rgb != tous.back().rgb)
      for (const auto& q : tr.pts)
        if (std::hypot(q[0] - sommet_appui[0], q[1] - sommet_appui[1]) < 60.0) {
          ++pres_du_point;
          break;
        }
  EXPECT_GT(pres_du_point, 3u);
}

// Picking (mode 2): a box about the value point over the middle support
// (x = 10, 0.01 x 125 above the bar) finds point 4, the fourth result point
// of bar 1; a box away from the diagram finds nothing. The box is in the
// drawing zone's coordinates, as the cursor gives it.
TEST_F(Dessins, PickingAValuePoint) {
  ouvrir_fichier("pique.ps");
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB());
  const LR::Sorties s = lire(3);
  int point = -1;
  // The window is framed by the first picking call; the zone's scale after it.
  const std::array<double, 4> rien{};
  C::DESSIN_SELECTION_EFFORTS(seance, 2, COULEUR, 1, 0.01, s.LPBR, s.RSBR, rien.data(), point, WB(), KB());
  double rx = 0, ry = 0;
  DS1_CALCULCOORDECRANUSER(seance.vue, seance.postes, rx, ry);
  ASSERT_GT(rx, 0.0);
  const std::size_t o = std::size_t(DS1_X2A_MOD::DS1_SORTIE(seance.postes) - 1);
  auto zone = [&](double x, double y, double r) {
    const double zx = seance.vue.DSC_XC0[o] + (x - seance.vue.DS1_XUSER_MIN) / rx;
    const double zy = seance.vue.DSC_YC0[o] + (y - seance.vue.DS1_YUSER_MIN) / ry;
    return std::array<double, 4>{zx - r / rx, zy - r / ry, zx + r / rx, zy + r / ry};
  };
  auto boite = zone(10.0, 1.25, 0.05);
  C::DESSIN_SELECTION_EFFORTS(seance, 2, COULEUR, 1, 0.01, s.LPBR, s.RSBR, boite.data(), point, WB(), KB());
  EXPECT_EQ(point, 4);
  boite = zone(5.0, 3.0, 0.05);
  C::DESSIN_SELECTION_EFFORTS(seance, 2, COULEUR, 1, 0.01, s.LPBR, s.RSBR, boite.data(), point, WB(), KB());
  EXPECT_EQ(point, 0);
  DS1_X2B_MOD::DS1_X2B_RESTAURER_SOMMET(sommet, KB());
}

// The deformed shape at the coefficient 0, which draws at 50: node 1 moved
// by (0.01, -0.02) and node 3 by (0, 0.03) are drawn 50 times their
// displacements from their places; node 2 stays.
TEST_F(Dessins, DeformedShapeNodesOffsetByTheirDisplacementsTimesTheCoefficient) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  const fs::path f = ouvrir_fichier("deformee.ps");
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB());
  const LR::Sorties s = lire(0);
  int point = 0;
  C::DS1_DESSINDEFORMEE(seance, 0, COULEUR, 1, 0.0, s.DPNED, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  DS1_X2B_MOD::DS1_X2B_RESTAURER_SOMMET(sommet, KB());
  const auto pts = points_courbe(f);
  ASSERT_GE(pts.size(), 4u);
  // Node 1 drawn at (0.5, -1), node 2 at (10, 0), node 3 at (20, 1.5).
  const auto n1 = *std::min_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const auto n3 = *std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const double echelle = (n3[0] - n1[0]) / (20.0 - 0.5);
  ASSERT_GT(echelle, 1.0);
  double d = 0;
  const auto n2 = pres(pts, n1[0] + 9.5 * echelle, n1[1] + 1.0 * echelle, d);
  EXPECT_LT(d, 0.15);
  EXPECT_NEAR(n3[1] - n2[1], 1.5 * echelle, 0.15);
  EXPECT_NEAR(n1[1] - n2[1], -1.0 * echelle, 0.15);
}

// The displacements of one point written at it (mode 3): point 4 is node 3
// (each bar has its two nodes only: the record holds no displacement at the
// sections), drawn at (20, 0) + 50 x (0, 0.03) = (20, 1.5), node 1 at
// (0.5, -1); its two labels (Dx, Dy) stand at it in the text colour, Dy a
// line below Dx. A point beyond the last writes nothing.
TEST_F(Dessins, DeformedShapePointDisplacementsWrittenAtIt) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  const fs::path f = ouvrir_fichier("deformee_valeur.ps");
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB());
  const LR::Sorties s = lire(0);
  for (int p : {4, 99}) {
    int point = p;
    C::DS1_DESSINDEFORMEE(seance, 3, COULEUR, 1, 50.0, s.DPNED, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  }
  int point = 0;
  C::DS1_DESSINDEFORMEE(seance, 0, COULEUR, 1, 50.0, s.DPNED, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  DS1_X2B_MOD::DS1_X2B_RESTAURER_SOMMET(sommet, KB());
  fermer_fichier();
  UNITES_MOD::FERMER(std::abs(seance.postes.DS1_IWD_IWTRA[2]));
  const auto tous = traits(f);
  ASSERT_FALSE(tous.empty());
  std::vector<std::array<double, 2>> courbe;
  for (const auto& tr : tous)
    if (tr.rgb == tous.back().rgb) courbe.insert(courbe.end(), tr.pts.begin(), tr.pts.end());
  ASSERT_GE(courbe.size(), 4u);
  const auto n1 = *std::min_element(courbe.begin(), courbe.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const auto n3 = *std::max_element(courbe.begin(), courbe.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const double echelle = (n3[0] - n1[0]) / (20.0 - 0.5);
  ASSERT_GT(echelle, 1.0);
  EXPECT_NEAR(n3[1] - n1[1], (1.5 - -1.0) * echelle, 0.15);
  // Text strokes (the page's frame and title block aside, far from the
  // nodes): the two labels within 5 m of node 3, Dx on its line and Dy a
  // line below; none near nodes 1 and 2 (10 m and more away).
  const double x2 = n1[0] + 9.5 * echelle;  // node 2 drawn at (10, 0)
  const auto n2 = *std::min_element(courbe.begin(), courbe.end(),
                                    [&](auto& a, auto& b) { return std::abs(a[0] - x2) < std::abs(b[0] - x2); });
  std::size_t ligne = 0, dessous = 0;
  for (const auto& tr : tous) {
    if (tr.rgb == tous.back().rgb) continue;
    for (const auto& q : tr.pts) {
      EXPECT_GT(std::hypot(q[0] - n1[0], q[1] - n1[1]), 3.0 * echelle);
      EXPECT_GT(std::hypot(q[0] - n2[0], q[1] - n2[1]), 3.0 * echelle);
    }
    const auto& q = tr.pts.front();
    if (std::hypot(q[0] - n3[0], q[1] - n3[1]) > 5.0 * echelle) continue;
    if (std::abs(q[1] - n3[1]) < 0.5 * echelle)
      ++ligne;
    else if (q[1] < n3[1])
      ++dessous;
  }
  EXPECT_GT(ligne, 5u);
  EXPECT_GT(dessous, 5u);
}

// The count of a curve's points (mode 6): the diagram's 4 sections on each
// of the 2 bars, 8; the deformed shape's two nodes a bar, 4. A number that
// names none of them (0, one past the count, a negative one on a single
// curve, the ends of the integers) writes nothing in mode 3 on either; the
// last point is written (its marker and value in the text colour).
TEST_F(Dessins, CurvePointsCountedAndNumbersOffTheCurveDrawNothing) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  const fs::path f = ouvrir_fichier("hors.ps");
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB());
  const LR::Sorties e = lire(3), d = lire(0);
  int n = 0;
  C::DESSIN_SELECTION_EFFORTS(seance, C::MODE_NB_POINTS, COULEUR, 1, 0.01, e.LPBR, e.RSBR, nullptr, n, WB(), KB());
  EXPECT_EQ(n, 8);
  n = 0;
  C::DS1_DESSINDEFORMEE(seance, C::MODE_NB_POINTS, COULEUR, 1, 50.0, d.DPNED, d.LPBR, d.RSBR, nullptr, n, WB(), KB());
  EXPECT_EQ(n, 4);
  constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
  for (int p : {0, 9, -1, MAX, MIN}) {
    int point = p;
    C::DESSIN_SELECTION_EFFORTS(seance, 3, COULEUR, 1, 0.01, e.LPBR, e.RSBR, nullptr, point, WB(), KB());
  }
  for (int p : {0, 5, -1, MAX, MIN}) {
    int point = p;
    C::DS1_DESSINDEFORMEE(seance, 3, COULEUR, 1, 50.0, d.DPNED, d.LPBR, d.RSBR, nullptr, point, WB(), KB());
  }
  fermer_fichier();
  UNITES_MOD::FERMER(std::abs(seance.postes.DS1_IWD_IWTRA[2]));
  const std::size_t rien = traits(f).size();
  const fs::path g = ouvrir_fichier("dernier.ps");
  int point = 8;
  C::DESSIN_SELECTION_EFFORTS(seance, 3, COULEUR, 1, 0.01, e.LPBR, e.RSBR, nullptr, point, WB(), KB());
  DS1_X2B_MOD::DS1_X2B_RESTAURER_SOMMET(sommet, KB());
  fermer_fichier();
  UNITES_MOD::FERMER(std::abs(seance.postes.DS1_IWD_IWTRA[2]));
  EXPECT_GT(traits(g).size(), rien + 1);
}

namespace {

std::size_t COMPTER_TEXTE(const std::string& s, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) ++n;
  return n;
}

void DESSIN_RESULTAT(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier) {
  DS1_DESSIN_RESULTATS_MOD::DS1_DESSIN_DEFORMEEEFFORTSCONTR(*essai_vues::SEANCE_COURANTE, CAR, VA, KA, WB, KB, ier);
}

// The command through the model fixture's reader: its five words.
class CommandeEnDessin : public Dessins {
 protected:
  void SetUp() override {
    Dessins::SetUp();
    using namespace QOR_MOTS_CLES;
    for (int code : {MOT_DEPLA, MOT_EFFORT, MOT_CONTR, MOT_PRESS, MOT_CONTRG})
      autres.push_back({code, DESSIN_RESULTAT});
  }
  // The result records of the drawing format: code, family, coefficient,
  // colour, numbers.
  struct Enreg {
    int type, code, famille;
    double coef;
    int couleur;
    std::vector<int> numeros;
  };
  std::vector<Enreg> enregistrements() {
    std::vector<Enreg> r;
    for (std::int32_t i = seance.format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(WB()(i + 1))) {
      const int t = int(WB()(i));
      if (t != DS1_X2B_MOD::ENR_EFFORTS && t != DS1_X2B_MOD::ENR_DEFORMEE) continue;
      Enreg e{t, int(WB()(i + 4)), int(WB()(i + 5)), WB()(i + 6), int(WB()(i + 7)), {}};
      for (int k = 0; k < int(WB()(i + 8)); ++k) e.numeros.push_back(KB()(std::int32_t(WB()(i + 9)) + k));
      r.push_back(e);
    }
    return r;
  }
};

}  // namespace

// EFFORT MZ CHARG 1: the diagram drawn at the coefficient of the moments'
// class (its largest ordinate coefficient x 125 kN.m), one record of kind 4
// with code 3, family 1, that coefficient, the default colour and case 1; a
// case not stored in the list is said (1076) and passed over, left out of
// the record (the redraws would say it again each time); a given
// coefficient serves the command and stays for the class.
TEST_F(CommandeEnDessin, MomentDiagramCommandAndItsRecord) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  const fs::path f = ouvrir_fichier("commande.ps");
  std::string sortie = executer("EFFORT MZ CHARG 1, 7\n");
  EXPECT_NE(sortie.find("erreur : graphique, verifier les donnees demandees"), std::string::npos) << sortie;
  auto e = enregistrements();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].type, DS1_X2B_MOD::ENR_EFFORTS);
  EXPECT_EQ(e[0].code, 3);
  EXPECT_EQ(e[0].famille, 1);
  EXPECT_EQ(e[0].numeros, (std::vector<int>{1}));
  EXPECT_EQ(COMPTER_TEXTE(sortie, "verifier les donnees demandees"), 1u) << sortie;
  sortie = executer("EFFORT MZ CHARG 7\n");
  EXPECT_EQ(COMPTER_TEXTE(sortie, "verifier les donnees demandees"), 1u) << sortie;
  EXPECT_EQ(enregistrements().size(), 1u) << "no record of a case that was not read";
  {  // the redraw reads the cases read, and says nothing
    DS1_DESSIN_RESULTATS_MOD::DS1_INSTALLER_DESSIN_RESULTATS(seance);
    ::testing::internal::CaptureStdout();
    int type = 0, nb = 0;
    double x = 0;
    DS1_DESSINDONNEESDEJAPROJETEES(seance, 0, nullptr, type, &x, nb, WB(), KB(), CAR_MOD::CAR);
    const std::string r = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(COMPTER_TEXTE(r, "verifier les donnees demandees"), 0u) << r;
  }
  EXPECT_EQ(e[0].couleur, seance.parametres.DS1_RES_ICOUL[2]);
  const double coef = e[0].coef;
  EXPECT_EQ(coef, seance.vue.DS1_CFF_CFPDSS[5]);
  EXPECT_EQ(seance.vue.DS1_CFF_RMXDSS[5], 125.0);
  const auto pts = points_courbe(f);
  ASSERT_GE(pts.size(), 8u);
  const auto gauche = *std::min_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const auto droite = *std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
  const auto haut = *std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[1] < b[1]; });
  const double echelle = (droite[0] - gauche[0]) / (2 * Lt);
  EXPECT_NEAR(haut[1] - gauche[1], coef * 125.0 * echelle, 0.15);
  EXPECT_NEAR(haut[0] - gauche[0], Lt * echelle, 0.15);

  ouvrir_vues();
  sortie = executer("EFFORT MZ COEF 0.02 CHARG 1\nCONTRG 2.9 CHARG 1 COULEUR 7\nDEPLA CHARG\n");
  e = enregistrements();
  ASSERT_EQ(e.size(), 3u) << sortie;
  EXPECT_EQ(e[0].coef, 0.02);
  EXPECT_EQ(seance.vue.DS1_CFF_CFPDSS[5], 0.02);
  EXPECT_EQ(e[1].code, 22);
  EXPECT_EQ(e[1].couleur, 7);
  EXPECT_EQ(e[2].type, DS1_X2B_MOD::ENR_DEFORMEE);
  EXPECT_TRUE(e[2].numeros.empty());
}

// Each drawing takes its own scale unless the user fixes one: the erase of
// the screen (EFFACER) leaves a class's computed coefficient to the next
// drawing, which computes it from its own values (the same as drawn first);
// a coefficient given (COEF) stays for the class after the erase.
TEST_F(CommandeEnDessin, AfterAnEraseEachDrawingTakesItsOwnScale) {
  ouvrir_ecran();
  executer("EFFORT MZ CHARG 1\n");
  const double calcule = seance.vue.DS1_CFF_CFPDSS[5];
  ASSERT_GT(calcule, 0.0);
  seance.vue.DS1_CFF_CFPDSS[5] = 3 * calcule;  // as another case's would have fixed it
  DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(seance, 1, CAR_MOD::CAR, WB(), KB());
  EXPECT_EQ(seance.vue.DS1_CFF_CFPDSS[5], 0.0);
  executer("EFFORT MZ CHARG 1\n");
  ASSERT_FALSE(enregistrements().empty());
  EXPECT_DOUBLE_EQ(enregistrements().back().coef, calcule);
  executer("EFFORT MZ COEF 0.02 CHARG 1\n");
  DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(seance, 1, CAR_MOD::CAR, WB(), KB());
  EXPECT_EQ(seance.vue.DS1_CFF_CFPDSS[5], 0.02);
  executer("EFFORT MZ CHARG 1\n");
  ASSERT_FALSE(enregistrements().empty());
  EXPECT_EQ(enregistrements().back().coef, 0.02);
}

// Syntax: an effort without its component, a component the plane frame has
// not, a stress word of a plane frame in a space-frame form, no family:
// message 1071 and no record.
TEST_F(CommandeEnDessin, SyntaxErrorsDrawNothing) {
  ouvrir_vues();
  for (const char* ligne : {"EFFORT CHARG 1\n", "EFFORT MX CHARG 1\n", "CONTR SIGMA1 CHARG 1\n", "DEPLA DY 1\n",
                            "EFFORT MZ COULEUR CHARG 1\n"}) {
    SCOPED_TRACE(ligne);
    const std::string sortie = executer(ligne);
    EXPECT_NE(sortie.find("erreur : dessin des efforts ou des deplacements, erreur de syntaxe"), std::string::npos)
        << sortie;
    EXPECT_TRUE(enregistrements().empty());
  }
}

// The redraw replays the record with the routines installed for it: the
// same diagram, stroke for stroke, drawn again from the base.
TEST_F(CommandeEnDessin, RedrawReplaysTheDiagram) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  DS1_DESSIN_RESULTATS_MOD::DS1_INSTALLER_DESSIN_RESULTATS(seance);
  const fs::path f = ouvrir_fichier("redessin.ps");
  executer("EFFORT MZ CHARG 1\n");
  ASSERT_EQ(enregistrements().size(), 1u);
  int type = 0, nb = 0;
  double x = 0;
  DS1_DESSINDONNEESDEJAPROJETEES(seance, 0, nullptr, type, &x, nb, WB(), KB(), CAR_MOD::CAR);
  fermer_fichier();
  UNITES_MOD::FERMER(std::abs(seance.postes.DS1_IWD_IWTRA[2]));
  const auto courbe = traits_courbe(traits(f));
  // Two spans, three strokes each (those of no length left out by the
  // file), once by the command and once by the redraw.
  ASSERT_GE(courbe.size(), 8u);
  ASSERT_EQ(courbe.size() % 2, 0u);
  const std::size_t n = courbe.size() / 2;
  for (std::size_t k = 0; k < n; ++k) {
    ASSERT_EQ(courbe[k].pts.size(), courbe[k + n].pts.size()) << k;
    for (std::size_t j = 0; j < courbe[k].pts.size(); ++j) {
      EXPECT_NEAR(courbe[k].pts[j][0], courbe[k + n].pts[j][0], 0.11) << k;
      EXPECT_NEAR(courbe[k].pts[j][1], courbe[k + n].pts[j][1], 0.11) << k;
    }
  }
}

// A plane frame's first stress (CONTR VY, code 4) is scaled as a stress
// (class 6), by the drawing and by the zoom of the stresses' scale: ZOOM
// CONTR COEF gives its record the new coefficient; the moments' zoom
// leaves it alone and changes the moment diagram's record only.
TEST_F(CommandeEnDessin, FirstStressOfAPlaneFrameTakesTheStressScale) {
  ouvrir_ecran();
  const std::string sortie = executer("CONTR VY COEF 0.25 CHARG 1\nEFFORT MZ COEF 0.02 CHARG 1\n");
  auto e = enregistrements();
  ASSERT_EQ(e.size(), 2u) << sortie;
  EXPECT_EQ(e[0].code, 4);
  EXPECT_EQ(seance.vue.DS1_CFF_CFPDSS[6], 0.25);
  EXPECT_EQ(e[0].coef, 0.25);
  executer("ZOOM CONTR COEF 0.5\n");
  e = enregistrements();
  EXPECT_EQ(e[0].coef, 0.5);
  EXPECT_EQ(e[1].coef, 0.02);
  executer("ZOOM EFFORT MZ COEF 0.03\n");
  e = enregistrements();
  EXPECT_EQ(e[0].coef, 0.5);
  EXPECT_EQ(e[1].coef, 0.03);
}

namespace {

// The echo area of the result drawings, as the centring's drag reads it.
std::vector<double> echo(const DS1_SEANCE::Seance& seance, std::size_t n) {
  const auto& t = seance.courbes.DS1_SVH_SVECHO;
  return {t.begin(), t.begin() + std::ptrdiff_t(n)};
}

// A box of half-side r (user units) about the user point (x, y), in the
// coordinates of the drawing zone, as the cursor gives it.
std::array<double, 4> boite_zone(DS1_SEANCE::Seance& seance, double x, double y, double r) {
  double rx = 0, ry = 0;
  DS1_CALCULCOORDECRANUSER(seance.vue, seance.postes, rx, ry);
  const std::size_t o = std::size_t(DS1_X2A_MOD::DS1_SORTIE(seance.postes) - 1);
  const double zx = seance.vue.DSC_XC0[o] + (x - seance.vue.DS1_XUSER_MIN) / rx;
  const double zy = seance.vue.DSC_YC0[o] + (y - seance.vue.DS1_YUSER_MIN) / ry;
  return {zx - r / rx, zy - r / ry, zx + r / rx, zy + r / ry};
}

// The drag's echo of the picked curve (echo kind) with the cursor at the
// user point (R, S): the scale it leaves.
double glisser(DS1_SEANCE::Seance& seance, int genre, float R, float S) {
  const auto& T = seance.courbes;
  const auto& p = T.DS1_SVH_PTECHO;
  DS1_ECHO_MOD::CourbeEcho c{p[0], p[1], p[2], p[3], p[4], T.DS1_SVH_PASECHO, T.DS1_SVH_COEFECHO,
                             {T.DS1_SVH_SVECHO.begin(), T.DS1_SVH_SVECHO.end()}};
  DS1_ECHO_MOD::DS1_FIXER_COURBE_ECHO(seance.echo, &c);
  DS1_INIT_ENV_MOD::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0, 0, genre, 15, 0);
  DS1_ECHO_MOD::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL,
                                              seance.cadre, 1, 0, 0, R, S);
  DS1_ECHO_MOD::GKS_AFFICHER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre);
  DS1_ECHO_MOD::DS1_FIXER_COURBE_ECHO(seance.echo, nullptr);
  return c.K;
}

void attendre_proche(const std::vector<double>& lu, const std::vector<double>& attendu) {
  ASSERT_EQ(lu.size(), attendu.size());
  for (std::size_t k = 0; k < lu.size(); ++k) EXPECT_NEAR(lu[k], attendu[k], 1e-9) << k;
}

}  // namespace

// The moment diagram's echo (mode 4): the stride 2 (abscissa, value), the
// coefficient drawn at; per bar a header (4 points, the projected first
// end, the unit vector along the bar: the plane view draws x and y as they
// are) and the raw values at the sections, Mz(x) = -(37.5 x - 5 x^2) by
// hand; the end mark after the second bar. Nothing is drawn. Then the pick
// (mode 2) over the middle support leaves its point for the echo: the bar's
// line at x = 10, its direction, the value 125; the drag's echo at 2.5 above
// it gives the scale 2.5 / 125.
TEST_F(Dessins, DiagramEchoHoldsEachBarsLineAndRawValues) {
  ouvrir_fichier("echo.ps");
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB());
  const LR::Sorties s = lire(3);
  int point = 0;
  C::DESSIN_SELECTION_EFFORTS(seance, 4, COULEUR, 1, 0.01, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  const auto& S = seance.courbes;
  EXPECT_EQ(S.DS1_SVH_PASECHO, 2);
  EXPECT_EQ(S.DS1_SVH_COEFECHO, 0.01);
  attendre_proche(echo(seance, 27), {4, 0,  0, 1, 0, 0, 0,   3.75, -70.3125, 5, -62.5, 10, 125,
                             4, 10, 0, 1, 0, 0, 125, 3.75, -39.0625, 5, -62.5, 10, 0,   0});

  const std::array<double, 4> rien{};
  C::DESSIN_SELECTION_EFFORTS(seance, 2, COULEUR, 1, 0.01, s.LPBR, s.RSBR, rien.data(), point, WB(), KB());
  const std::array<double, 4> boite = boite_zone(seance, 10.0, 1.25, 0.05);
  C::DESSIN_SELECTION_EFFORTS(seance, 2, COULEUR, 1, 0.01, s.LPBR, s.RSBR, boite.data(), point, WB(), KB());
  ASSERT_EQ(point, 4);
  attendre_proche({S.DS1_SVH_PTECHO.begin(), S.DS1_SVH_PTECHO.end()}, {10, 0, 1, 0, 125});
  DS1_X2B_MOD::DS1_X2B_RESTAURER_SOMMET(sommet, KB());

  EXPECT_NEAR(glisser(seance, DS1_INIT_ENV_MOD::ECHO_DIAGRAMME, 10.0f, 2.5f), 2.5 / 125, 1e-9);
}

// The deformed shape's echo at the coefficient 0 (drawn at 50): stride 4
// (place, displacement), per bar its points after their count (its two
// nodes: the record holds no displacement at the sections); node 1 at
// (0, 0) moved by (0.01, -0.02), node 2 at (10, 0) still, node 3 at (20, 0)
// moved by (0, 0.03); the end mark after the second block. The pick of node
// 3's deformed place (point 4) leaves its place and displacement; the drag
// to (20, 2.4) gives the scale 2.4 / 0.03 = 80.
TEST_F(Dessins, DeformedShapeEchoHoldsPlacesAndDisplacements) {
  ouvrir_fichier("echo_deformee.ps");
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB());
  const LR::Sorties s = lire(0);
  int point = 0;
  C::DS1_DESSINDEFORMEE(seance, 4, COULEUR, 1, 0.0, s.DPNED, s.LPBR, s.RSBR, nullptr, point, WB(), KB());
  const auto& S = seance.courbes;
  EXPECT_EQ(S.DS1_SVH_PASECHO, 4);
  EXPECT_EQ(S.DS1_SVH_COEFECHO, 50.0);
  attendre_proche(echo(seance, 19), {2, 0, 0, 0.01, -0.02, 10, 0, 0, 0, 2, 10, 0, 0, 0, 20, 0, 0, 0.03, 0});

  const std::array<double, 4> rien{};
  C::DS1_DESSINDEFORMEE(seance, 2, COULEUR, 1, 50.0, s.DPNED, s.LPBR, s.RSBR, rien.data(), point, WB(), KB());
  const std::array<double, 4> boite = boite_zone(seance, 20.0, 1.5, 0.05);
  C::DS1_DESSINDEFORMEE(seance, 2, COULEUR, 1, 50.0, s.DPNED, s.LPBR, s.RSBR, boite.data(), point, WB(), KB());
  ASSERT_EQ(point, 4);
  attendre_proche({S.DS1_SVH_PTECHO.begin(), S.DS1_SVH_PTECHO.begin() + 4}, {20, 0, 0, 0.03});
  DS1_X2B_MOD::DS1_X2B_RESTAURER_SOMMET(sommet, KB());

  EXPECT_NEAR(glisser(seance, DS1_INIT_ENV_MOD::ECHO_DEFORMEE, 20.0f, 2.4f), 80.0, 1e-4);
}
// Drawn while the output is a file (as a save draws), the moment diagram's
// scale comes from the file's own drawing zone: the largest value, 125
// kN.m, measures the drawn length of the moments' class on the page (1.5 cm
// by the shipped parameters, 3 cm with MAXIMUM 3), whatever the size of the
// screen's zone (here twice the file's).
TEST_F(CommandeEnDessin, ScaleOfADrawingToAFileFollowsTheFilesZone) {
  if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  struct Cas {
    const char* ligne;
    double cm;
  };
  int n = 0;
  for (const Cas& c : {Cas{"EFFORT MZ CHARG 1\n", 1.5}, Cas{"EFFORT MZ MAXIMUM 3 CHARG 1\n", 3.0}}) {
    SCOPED_TRACE(c.ligne);
    const fs::path f = ouvrir_fichier("zone" + std::to_string(++n) + ".ps");
    seance.vue.DS1_CFF_CFPDSS[5] = seance.vue.DS1_CFF_RMXDSS[5] = 0;
    seance.vue.DSC_XC0[0] = 0;
    seance.vue.DSC_XC1[0] = 2 * (seance.vue.DSC_XC1[1] - seance.vue.DSC_XC0[1]);
    seance.postes.DS1_PRM_IDEV = 2;
    executer(c.ligne);
    seance.postes.DS1_PRM_IDEV = 1;
    const auto pts = points_courbe(f);
    ASSERT_GE(pts.size(), 8u);
    const auto gauche = *std::min_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
    const auto haut = *std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a[1] < b[1]; });
    EXPECT_NEAR((haut[1] - gauche[1]) * 2.54 / 72, c.cm, 0.005);  // a tenth of a point
  }
}

// The centring tool on the moment diagram drawn in the window: the
// operator presses the button on the value point over the middle support
// (125 kN.m drawn at 0.01, 1.25 above the bar), drags to 2.5 above the bar
// there and releases. The drag's echo redraws the diagram at the scale that
// brings that point under the cursor, 2.5 / 125 = 0.02 to a pixel, and the
// tool's line carries it; read back by the decoder, the line gives the
// moments' record that scale. The events come from the window driver's
// event source, then from xdotool on a real X11 window under Xvfb.
class Centrage : public CommandeEnDessin {
 protected:
  void TearDown() override {
    GKSC_FENETRE_MOD::GKSC_DELAI_ATTENTE_MS = -1;
    CommandeEnDessin::TearDown();
    serveur_.arreter();
  }
  void centrer_a_la_souris(bool x11) {
    DS1_DESSIN_RESULTATS_MOD::DS1_INSTALLER_DESSIN_RESULTATS(seance);
    executer("EFFORT MZ COEF 0.01 CHARG 1\n");
    ASSERT_EQ(enregistrements().size(), 1u);
    double l = 0, h = 0;
    int lt = 0, ht = 0;
    QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(seance.postes.DS1_IPLT[0], l, h, lt, ht);
    ASSERT_GT(lt, 1);
    const int fenetre = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
    // A user point to the window's pixel, through the screen's drawing zone
    // (display metres).
    double rx = 0, ry = 0;
    DS1_CALCULCOORDECRANUSER(seance.vue, seance.postes, rx, ry);
    auto pixel = [&](double x, double y) {
      const double dx = seance.vue.DSC_XC0[0] + (x - seance.vue.DS1_XUSER_MIN) / rx;
      const double dy = seance.vue.DSC_YC0[0] + (y - seance.vue.DS1_YUSER_MIN) / ry;
      return std::array<int, 2>{int(std::lround(dx / l * (lt - 1))), ht - 1 - int(std::lround(dy / h * (ht - 1)))};
    };
    const auto a = pixel(10.0, 1.25), b = pixel(10.0, 2.5);
    if (x11) {
      const std::string w = std::to_string(GKSC_FENETRE_MOD::GKSC_FENETRE_X11(fenetre));
      for (const auto& [p, bouton] : {std::pair{a, "mousedown"}, std::pair{b, "mouseup"}}) {
        int etat = 0;
        ASSERT_EQ(QOR_LANCER_PROGRAMME(essai_vues::programme("xdotool"),
                                       {"mousemove", "--sync", "--window", w, std::to_string(p[0]),
                                        std::to_string(p[1]), bouton, "1"},
                                       "", etat),
                  0);
      }
    } else {
      GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(fenetre, a[0], a[1], 0);
      GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(fenetre, a[0], a[1], 1);
      GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(fenetre, b[0], b[1], 0);
      GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(fenetre, b[0], b[1], -1);
    }
    // The mouse loop's state: the window's own transformation first.
    QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(seance.postes.DS1_PRM_ITRN[0][1]);
    BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(seance.postes.DS1_PRM_IPOSTE[0]);
    BEK_TRNS_MOD::BEK_CHANGER_PRIORITE(seance.postes.DS1_PRM_IPOSTE[0], seance.postes.DS1_PRM_IPOSTE[0], 2);
    int lg = 0;
    std::string ligne;
    DS1_CENTRAGE_MOD::DS1_SAISIECOURBESOURISCENTRAGE(seance.courbes_centrage, seance.courbes, seance.echo,
                                                     seance.relais, seance.postes, seance.fenetre,
                                                     DS1_RECHERCHE_DESSIN(seance, WB(), KB(), CAR_MOD::CAR), lg, ligne);
    BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(seance.postes.DS1_PRM_ITRN[0][1]);
    QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(seance.postes.DS1_PRM_IPOSTE[0]);
    EXPECT_EQ(ligne, "centr effort MZ   coef  0.2E-01");
    EXPECT_EQ(lg, 31);
    const double pas = ry * h / (ht - 1);  // user units a pixel
    EXPECT_NEAR(seance.courbes.DS1_SVH_COEFECHO, 2.5 / 125, pas / 125);
    executer(ligne + "\n");
    const auto e = enregistrements();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].coef, 0.02);
  }
  qor_test_x11::Xvfb serveur_;
};

TEST_F(Centrage, FromTheWindowDriversEventSource) {
  ouvrir_ecran();
  GKSC_FENETRE_MOD::GKSC_DELAI_ATTENTE_MS = -1;
  centrer_a_la_souris(false);
}

TEST_F(Centrage, WithXdotoolInARealWindow) {
  if (essai_vues::programme("xdotool").empty() || !serveur_.demarrer())
    GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  ouvrir_ecran(serveur_.ecran());
  ASSERT_TRUE(GKSC_FENETRE_MOD::GKSC_AFFICHAGE());
  GKSC_FENETRE_MOD::GKSC_DELAI_ATTENTE_MS = 5000;  // a test that goes wrong ends, never hangs
  centrer_a_la_souris(true);
}
