// Eccentric ends and lists in the structure drawing of a plane frame: the
// bar is drawn between its eccentric points with a segment from each node,
// read back from PostScript against the hand geometry; a box holding only
// an eccentric end finds nothing in a pick but collects the bar when both
// drawn ends are inside; the list kinds restrict what is drawn to the
// listed bars, supports or nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_STRUCTURE_MOD.hpp"
#include "VUES_ESSAI.hpp"

namespace {

namespace B = DS1_X2B_MOD;

// Plane frame: nodes 1 (0, 0), 2 (4, 0), 3 (4, 3); bar 1 (1-2) with both
// ends 0.5 above its nodes; bar 2 (2-3) plain; supports 1 at node 1 and 2 at
// node 3.
class Excentrements : public essai_vues::Vues {
 protected:
  void SetUp() override {
    essai_vues::Vues::SetUp();
    if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
    executer(
        "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0 0\n2 4 0\n3 4 3\nBARRE\n1 1 2\n2 2 3\n"
        "EXCENTREMENT\n1 ORIGINE 0 0.5 EXTREMITE 0 0.5\nAPPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 3 DX DY RZ\n");
    seance.cadre.DS1_REPERE_VISIBLE = false;
    seance.cadre.DS1_LEGENDE_VISIBLE = false;
    seance.parametres.DS1_STR_ICOUL[3] = 7;  // bars
    seance.parametres.DS1_STR_ICOUL[4] = 3;  // eccentric segments
  }
  // Zone coordinates of a user point (the window set by the last drawing).
  std::array<double, 2> zone(double x, double y) {
    const std::size_t k = 1;
    const double rx =
        (seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN) / (seance.vue.DSC_XC1[k] - seance.vue.DSC_XC0[k]);
    const double ry =
        (seance.vue.DS1_YUSER_MAX - seance.vue.DS1_YUSER_MIN) / (seance.vue.DSC_YC1[k] - seance.vue.DSC_YC0[k]);
    return {seance.vue.DSC_XC0[k] + (x - seance.vue.DS1_XUSER_MIN) / rx,
            seance.vue.DSC_YC0[k] + (y - seance.vue.DS1_YUSER_MIN) / ry};
  }
  std::pair<int, std::vector<double>> chercher(int mode, double x0, double y0, double x1, double y1,
                                               int genre = 0, std::vector<double> liste = {}) {
    const auto a = zone(x0, y0), b = zone(x1, y1);
    const std::array<double, 4> boite{a[0], a[1], b[0], b[1]};
    std::vector<double> t(8, 0);
    int n = 0;
    DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                 seance.rappels, mode, genre, int(liste.size()), liste.data(), false, boite.data(), n,
                                 t.data(), WB(), KB());
    t.resize(mode == 1 ? 1 : std::size_t(std::max(n, 0)));
    return {n, t};
  }
};

// The strokes by colour: the bars' two (bar 1 at the eccentric points, bar
// 2 between its nodes), the two eccentric segments from the nodes of bar 1,
// all at one scale.
TEST_F(Excentrements, LaBarreJointSesPointsExcentres) {
  const auto p = ouvrir_fichier("exc.ps");
  B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, WB(), KB());
  const std::array<double, 4> zero{};
  int t = 0, n = 0;
  double x[4] = {};
  DS1_DESSINDONNEESDEJAPROJETEES(seance, 0, zero.data(), t, x, n, WB(), KB(), CAR_MOD::CAR);
  fermer_fichier();
  std::map<std::array<double, 3>, std::vector<essai_vues::Trait>> groupes;
  for (const auto& tr : traits(p))
    if (tr.pts.size() == 2) groupes[tr.rgb].push_back(tr);
  // Two colours hold exactly two 2-point strokes: bars and segments, told
  // apart by their lengths (4 and 3 units against 0.5 and 0.5).
  std::vector<std::vector<essai_vues::Trait>> paires;
  for (const auto& [rgb, ts] : groupes)
    if (ts.size() == 2) paires.push_back(ts);
  ASSERT_EQ(paires.size(), 2u);
  auto longueur = [](const essai_vues::Trait& tr) {
    return std::hypot(tr.pts[1][0] - tr.pts[0][0], tr.pts[1][1] - tr.pts[0][1]);
  };
  if (longueur(paires[0][0]) < longueur(paires[1][0])) std::swap(paires[0], paires[1]);
  const auto& barres = paires[0];
  const auto& segments = paires[1];
  // Scale from bar 2 (3 units long): bar 1 is 4 units, each segment 0.5.
  const double s = longueur(barres[1]) / 3;
  EXPECT_NEAR(longueur(barres[0]), 4 * s, 0.15);
  for (const auto& seg : segments) {
    EXPECT_NEAR(longueur(seg), 0.5 * s, 0.15);
    // Vertical: the eccentricity is along Y.
    EXPECT_NEAR(seg.pts[0][0], seg.pts[1][0], 0.1);
  }
  // Bar 1 lies 0.5 above the line of nodes 1 and 2: its height above the
  // lower end of bar 2 (node 2).
  const double y2 = std::min(barres[1].pts[0][1], barres[1].pts[1][1]);
  EXPECT_NEAR(barres[0].pts[0][1] - y2, 0.5 * s, 0.15);
  EXPECT_NEAR(barres[0].pts[1][1] - y2, 0.5 * s, 0.15);
}

// A pick box around bar 1's eccentric origin (0, 0.5), away from every
// node: nothing; a box over bar 1's drawn ends but not its nodes collects
// it in mode 2; its nodes are where they are (mode 3).
TEST_F(Excentrements, LesBoitesVoientLesPointsDessines) {
  ouvrir_fichier("boites.ps");
  int nt = 0;
  double xt = 0;
  DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                               seance.rappels, -1, 0, 0, nullptr, false, nullptr, nt, &xt, WB(), KB());
  EXPECT_EQ(chercher(1, -0.1, 0.4, 0.1, 0.6), (std::pair{0, std::vector<double>{0}}));
  EXPECT_EQ(chercher(2, -0.1, 0.3, 4.1, 0.7), (std::pair{1, std::vector<double>{1}}));
  EXPECT_EQ(chercher(3, -0.1, 0.3, 4.1, 0.7).first, 0);
  EXPECT_EQ(chercher(3, -0.1, -0.1, 4.1, 0.1), (std::pair{2, std::vector<double>{1, 2}}));
  // A box across bar 2's middle (4, 1.5) gives the bar.
  EXPECT_EQ(chercher(1, 3.9, 1.4, 4.1, 1.6), (std::pair{23, std::vector<double>{2}}));
}

// List kinds: bars listed draw those bars, their nodes and the supports
// there; supports listed draw their nodes and no bar; nodes listed draw the
// listed nodes that end a drawn bar.
TEST_F(Excentrements, LesListesRestreignentLeDessin) {
  ouvrir_fichier("listes.ps");
  int nt = 0;
  double xt = 0;
  DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                               seance.rappels, -1, 0, 0, nullptr, false, nullptr, nt, &xt, WB(), KB());
  const double tout[4] = {-1, -1, 5, 4};
  EXPECT_EQ(chercher(3, tout[0], tout[1], tout[2], tout[3], 23, {2}).second, (std::vector<double>{2, 3}));
  EXPECT_EQ(chercher(2, tout[0], tout[1], tout[2], tout[3], 23, {2}).second, (std::vector<double>{2}));
  EXPECT_EQ(chercher(3, tout[0], tout[1], tout[2], tout[3], 22, {2}).second, (std::vector<double>{3}));
  EXPECT_EQ(chercher(2, tout[0], tout[1], tout[2], tout[3], 22, {2}).first, 0);
  EXPECT_EQ(chercher(3, tout[0], tout[1], tout[2], tout[3], 21, {1, 3}).second, (std::vector<double>{1, 3}));
  EXPECT_EQ(chercher(2, tout[0], tout[1], tout[2], tout[3], 21, {1, 3}).first, 0);
  // A bar not built (display state 0) hides its nodes unless another bar
  // carries them, or a support shown stands there (a phasing shown that
  // built the support first): support 2, on node 3, keeps it; not built
  // either, node 3 goes.
  B::MOT_BARRE(seance.format, KB(), 2) = 7;
  EXPECT_EQ(chercher(3, tout[0], tout[1], tout[2], tout[3]).second, (std::vector<double>{1, 2, 3}));
  B::MOT_APPUI(seance.format, KB(), 2) = 2;
  EXPECT_EQ(chercher(3, tout[0], tout[1], tout[2], tout[3]).second, (std::vector<double>{1, 2}));
  // A bar the selection hides (its word negative) hides its nodes and the
  // supports there, whatever their state.
  B::MOT_BARRE(seance.format, KB(), 2) = -1007;
  B::MOT_APPUI(seance.format, KB(), 2) = 1002;
  EXPECT_EQ(chercher(3, tout[0], tout[1], tout[2], tout[3]).second, (std::vector<double>{1, 2}));
}

}  // namespace
