// The zoom by two points and the zoom undo table: the factor and relative
// centre of a box computed by hand, undo and redo walking the table, five
// zooms kept, nothing to undo or redo said and the view left alone.
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "menus_essai.hpp"

namespace {

using namespace essai_menus;
using namespace DS1_ZOOM_MOD;

std::string ANNULER(DS1_SEANCE::Seance& seance, int mode, int& lg) {
  std::string l(120, 'x');
  DS1_LECTURETABCOMMAND_UNDOREDOZOOM(seance.zooms, seance.relais, mode, lg, l);
  EXPECT_EQ(l.substr(23), std::string(97, 'x'));  // only the first 23 written
  return l.substr(0, 23);
}

TEST_F(Menus, UneBoiteDeDeuxClicsDonneSonFacteurEtSonCentre) {
  struct Cas {
    double x1, y1, x2, y2, x0, x1z, y0, y1z;
    const char* ligne;
    double facteur;
  };
  // (0.1, 0.2)-(0.3, 0.9) in the unit zone: width 0.2, factor 1 / 0.2 = 5,
  // centre (0.2, 0.55). In the zone 0.1..0.5 x 0.05..0.25 a box 0.1 wide
  // from (0.15, 0.1) to (0.25, 0.2): factor 0.4 / 0.1 = 4, centre
  // ((0.2 - 0.1) / 0.4, (0.15 - 0.05) / 0.2) = (0.25, 0.5). Same x: the
  // box 1 wide, factor the zone width.
  for (const Cas& c : std::vector<Cas>{{0.1, 0.2, 0.3, 0.9, 0, 1, 0, 1, "zoom  5.00000  0.20000  0.55000", 5},
                                       {0.25, 0.2, 0.15, 0.1, 0.1, 0.5, 0.05, 0.25, "zoom  4.00000  0.25000  0.50000", 4},
                                       {0.3, 0.2, 0.3, 0.6, 0, 0.8, 0, 1, "zoom  0.80000  0.37500  0.40000", 0.8}}) {
    double f = 0;
    const std::string l = DS1_LIGNE_ZOOMAVEC2POINTS(c.x1, c.y1, c.x2, c.y2, c.x0, c.x1z, c.y0, c.y1z, f);
    EXPECT_EQ(l, c.ligne);
    EXPECT_EQ(l.size(), 31u);
    EXPECT_NEAR(f, c.facteur, 1e-12);
  }
}

TEST_F(Menus, LeZoomParDeuxPointsEnvoieSaLigneEtEnregistreSonFacteur) {
  cliquer(0.1, 0.2);
  cliquer(0.3, 0.9);
  DS1_ZOOMAVEC2POINTS(seance.zooms, seance.relais, seance.postes, seance.fenetre, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "zoom  5.00000  0.20000  0.55000; ");
  EXPECT_EQ(derniere_commande(), "zoom  5.00000  0.20000  0.55000");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], std::make_pair(4, 0x6040));
  EXPECT_EQ(points[1], std::make_pair(256, 0x5040));
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 1);
  EXPECT_NEAR(seance.zooms.UND_TABUND[1], 5, 1e-12);
  // A cancelled click: a blank line, nothing recorded.
  for (int annule = 0; annule < 2; ++annule) {
    points.clear();
    if (annule == 1) cliquer(0.1, 0.1);
    annuler();
    DS1_ZOOMAVEC2POINTS(seance.zooms, seance.relais, seance.postes, seance.fenetre, bloc.KA(), CAR_MOD::CAR);
    EXPECT_EQ(ligne(), " ; ");
    EXPECT_EQ(seance.zooms.UND_NBZOOM, 1);
  }
}

TEST_F(Menus, AnnulerEtRefaireParcourentLaTable) {
  for (double f : {2.0, 4.0, 1.5}) DS1_REMPLITAB_UNDOZOOM(seance.zooms, 0, f);
  int lg = 0;
  // 1 / 1.5 = 0.666666..., five decimals.
  EXPECT_EQ(ANNULER(seance, 0, lg), "zoom    0.66666 0.5 0.5");
  EXPECT_EQ(lg, 23);
  EXPECT_EQ(ANNULER(seance, 0, lg), "zoom    0.25000 0.5 0.5");
  EXPECT_EQ(ANNULER(seance, 1, lg), "zoom    4.00000 0.5 0.5");
  EXPECT_EQ(ANNULER(seance, 1, lg), "zoom    1.50000 0.5 0.5");
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 3);
  // Nothing more to redo: a blank and a message, the table as it was.
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(ANNULER(seance, 1, lg), std::string(23, ' '));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), " aucun zoom a refaire\n");
  EXPECT_EQ(lg, 1);
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 3);
  EXPECT_EQ(seance.zooms.UND_NBREDO, 0);
  // Three undos, then a fourth past the start.
  for (int i = 0; i < 3; ++i) ANNULER(seance, 0, lg);
  EXPECT_EQ(lg, 23);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(ANNULER(seance, 0, lg), std::string(23, ' '));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), " aucun zoom a defaire\n");
  EXPECT_EQ(lg, 1);
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 0);
  EXPECT_EQ(seance.zooms.UND_NBREDO, 3);
}

TEST_F(Menus, CinqZoomsSeulementSAnnulent) {
  for (double f : {2.0, 3.0, 4.0, 5.0, 8.0, 10.0}) DS1_REMPLITAB_UNDOZOOM(seance.zooms, 0, f);
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 5);
  EXPECT_EQ(seance.zooms.UND_TABUND[1], 3.0);
  EXPECT_EQ(seance.zooms.UND_TABUND[5], 10.0);
  int lg = 0;
  const char* attendus[] = {"zoom    0.10000 0.5 0.5", "zoom    0.12500 0.5 0.5", "zoom    0.20000 0.5 0.5",
                            "zoom    0.25000 0.5 0.5", "zoom    0.33333 0.5 0.5"};
  for (const char* a : attendus) EXPECT_EQ(ANNULER(seance, 0, lg), a);
  ANNULER(seance, 0, lg);
  EXPECT_EQ(lg, 1);
}

TEST_F(Menus, UnNouveauZoomOteCeQuiAvaitEteAnnule) {
  DS1_REMPLITAB_UNDOZOOM(seance.zooms, 0, 2.0);
  DS1_REMPLITAB_UNDOZOOM(seance.zooms, 0, 4.0);
  int lg = 0;
  ANNULER(seance, 0, lg);  // the zoom by 4 undone
  DS1_REMPLITAB_UNDOZOOM(seance.zooms, 0, 3.0);
  // The zoom by 4 belongs to a view that is gone: nothing to redo.
  EXPECT_EQ(ANNULER(seance, 1, lg), std::string(23, ' '));
  EXPECT_EQ(lg, 1);
  EXPECT_EQ(ANNULER(seance, 0, lg), "zoom    0.33333 0.5 0.5");
  EXPECT_EQ(ANNULER(seance, 0, lg), "zoom    0.50000 0.5 0.5");
  // After a clear neither undo nor redo has anything.
  DS1_REMPLITAB_UNDOZOOM(seance.zooms, 1, 0);
  ANNULER(seance, 0, lg);
  EXPECT_EQ(lg, 1);
  ANNULER(seance, 1, lg);
  EXPECT_EQ(lg, 1);
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 0);
  // A mode other than 0 and 1 records nothing.
  DS1_REMPLITAB_UNDOZOOM(seance.zooms, 2, 7.0);
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 0);
}

TEST_F(Menus, UneDilatationSAnnuleParSonInverse) {
  DS1_REMPLITAB_UNDOZOOM(seance.zooms, 0, -4.0);
  int lg = 0;
  EXPECT_EQ(ANNULER(seance, 0, lg), "zoom y  0.25000 0.5 0.5");
  EXPECT_EQ(ANNULER(seance, 1, lg), "zoom y  4.00000 0.5 0.5");
}

}  // namespace

namespace {

using namespace essai_menus;
using namespace DS1_ZOOM_MOD;

// A drawing 10 x 5 in its units; the horizontal track from 0.05 to 0.35
// (0.3 long), the vertical one from 0.05 up to 0.25 (0.2 long).
class Curseurs : public Menus {
 protected:
  DS1_XMNF_MOD::Defil D{};
  void SetUp() override {
    Menus::SetUp();
    seance.etendue.DS1_XMIN_DESSIN = 0;
    seance.etendue.DS1_XMAX_DESSIN = 10;
    seance.etendue.DS1_YMIN_DESSIN = 0;
    seance.etendue.DS1_YMAX_DESSIN = 5;
    D[7] = 0.05;
    D[8] = 0.35;
    D[6] = 0.05;
    D[5] = 0.25;
  }
  void vue(double x0, double x1, double y0, double y1) {
    seance.vue.DS1_XUSER_MIN = x0;
    seance.vue.DS1_XUSER_MAX = x1;
    seance.vue.DS1_YUSER_MIN = y0;
    seance.vue.DS1_YUSER_MAX = y1;
  }
};

TEST_F(Curseurs, LaPositionRelativeDuCentreDUnCurseur) {
  vue(2.5, 7.5, 1, 4);
  struct Cas {
    double debut, longueur, attendu;
  };
  // Horizontal: centre 0.15 from the track's start = 5 units; (5 - 2.5) / 5.
  // At the start: 0.075 = 2.5 units, the view's left edge.
  for (const Cas& c : std::vector<Cas>{{0.125, 0.15, 0.5}, {0.05, 0.15, 0.0}, {0.2, 0.15, 1.0}}) {
    D[11] = c.debut;
    D[16] = c.longueur;
    double x = -1, y = -1;
    DS1_CALCUL_COEFFXY_ZOOM(seance.vue, seance.etendue, seance.postes, seance.fenetre, 1, x, y, D);
    EXPECT_NEAR(x, c.attendu, 1e-12) << c.debut;
    EXPECT_EQ(y, -1);
  }
  // Vertical: centre 0.1 up the track = 2.5 units; (2.5 - 1) / 3.
  D[10] = 0.09;
  D[15] = 0.12;
  double x = -1, y = -1;
  DS1_CALCUL_COEFFXY_ZOOM(seance.vue, seance.etendue, seance.postes, seance.fenetre, 2, x, y, D);
  EXPECT_NEAR(y, 0.5, 1e-12);
  // A drawing wider than 100000 units: the centre, the cursors left.
  seance.etendue.DS1_XMAX_DESSIN = 2e5;
  const auto avant = D;
  DS1_CALCUL_COEFFXY_ZOOM(seance.vue, seance.etendue, seance.postes, seance.fenetre, 3, x, y, D);
  EXPECT_EQ(x, 0.5);
  EXPECT_EQ(y, 0.5);
  EXPECT_EQ(D, avant);
}

TEST_F(Curseurs, LesCurseursSuiventLaVue) {
  double x = 0, y = 0;
  // The whole drawing in view: both cursors fill their tracks.
  vue(0, 10, 0, 5);
  DS1_CALCUL_COEFFXY_ZOOM(seance.vue, seance.etendue, seance.postes, seance.fenetre, 3, x, y, D);
  EXPECT_NEAR(D[11], 0.05, 1e-12);
  EXPECT_NEAR(D[16], 0.3, 1e-12);
  EXPECT_NEAR(D[10], 0.05, 1e-12);
  EXPECT_NEAR(D[15], 0.2, 1e-12);
  // The right half and the lower fifth: 0.15 from 0.2; 0.04 from 0.05.
  vue(5, 10, 0, 1);
  DS1_CALCUL_COEFFXY_ZOOM(seance.vue, seance.etendue, seance.postes, seance.fenetre, 3, x, y, D);
  EXPECT_NEAR(D[11], 0.2, 1e-12);
  EXPECT_NEAR(D[16], 0.15, 1e-12);
  EXPECT_NEAR(D[10], 0.05, 1e-12);
  EXPECT_NEAR(D[15], 0.04, 1e-12);
  // A view narrower than a spacing unit (0.4 / 150) at the right edge: the
  // cursor keeps the unit and ends at the track's end; a view wider than
  // the drawing: the whole track.
  const double pas = 0.4 / 150;
  vue(9.99999, 10, -2, 8);
  DS1_CALCUL_COEFFXY_ZOOM(seance.vue, seance.etendue, seance.postes, seance.fenetre, 3, x, y, D);
  EXPECT_NEAR(D[16], pas, 1e-12);
  EXPECT_NEAR(D[11], 0.35 - pas, 1e-12);
  EXPECT_NEAR(D[15], 0.2, 1e-12);
  EXPECT_NEAR(D[10], 0.05, 1e-12);
}

}  // namespace
