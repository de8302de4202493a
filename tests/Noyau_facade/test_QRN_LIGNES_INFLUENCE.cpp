// Influence lines through the facade, checked point by point against direct
// solves of a unit load standing at each point, and against the closed forms
// of a simple beam and of a two-span beam; decks with a bar given in reverse
// and with offset junctions; points, abscissae and codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ZoneFacade.hpp"

namespace {

constexpr double E = 3e10, IZ = 0.05, SX = 0.5;
const Constantes SECTION = {SX, 0.0, IZ};

// Everything a request returns.
struct Ligne {
  int ier = -1, nb_pts = 0, ind = 9, eq = 9;
  std::vector<int> deb = std::vector<int>(8, 0);
  std::vector<double> S = std::vector<double>(4000, -1.0);
  std::array<std::vector<double>, 6> A, B;
  Ligne() {
    for (auto& v : A) v.assign(2000, -7.0);
    for (auto& v : B) v.assign(2000, -7.0);
  }
};

struct Demande {
  int type_li = 5, rang = 2, num = 1, type_abs = 0;
  double x = 0.5, pas = 1.0;
  std::vector<int> barres, ix = {1, 0, 0};
  int groupe_a = 1;
  std::vector<int> ic = {0, 1, 0, 0, 0, 0};
  int groupe_b = 0;
  std::vector<int> id = {0, 0, 0, 0, 0, 0};
};

Ligne calculer(ZoneFacade& z, const Demande& d) {
  Ligne l;
  Q::QRN_CALCUL_LIGNE_INFLUENCE(d.type_li, d.rang, d.num, d.type_abs, d.x, d.pas,
                                int(d.barres.size()), d.barres, d.ix, d.groupe_a, d.ic, d.groupe_b,
                                d.id, l.nb_pts, l.deb, l.S, l.A[0], l.A[1], l.A[2], l.A[3], l.A[4],
                                l.A[5], l.B[0], l.B[1], l.B[2], l.B[3], l.B[4], l.B[5], l.ind, l.eq,
                                z.WB, z.WB, z.KB, l.ier);
  return l;
}

void construire(ZoneFacade& z) {
  int ier = -1;
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
}

// A direct solve: a unit upward force at abscissa x of bar b (from its
// origin), the effect read by `lire` afterwards.
template <class Lecture>
double charge_unite(ZoneFacade& z, int b, double x, Lecture lire) {
  int ier = -1, cond = 0, eq = 0;
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  const std::vector<double> xs = {x, 0.0}, chg = {0, 1, 0, 0, 0, 0};
  Q::QRN_CHARGE_BAR(b, 1, 1, xs, 1, chg, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, 0);
  return lire();
}

double reaction_y(ZoneFacade& z, int appui) {
  std::vector<double> v(3);
  int ier = -1;
  Q::QRN_LECT_EFFETS_APPUI(0, appui, v, z.WB, z.KB, ier);
  return v[1];
}

// Component k (0-based) of the forces (conv 1: 300, else 301) or, with
// depla, of the displacements in bar axes, of study point p.
double point(ZoneFacade& z, int p, int k, int conv, bool depla = false) {
  int ier = -1, b = 0, type = 0;
  double x = 0;
  std::vector<double> F(3), D(3);
  Q::QRN_LECT_EFFETS_PTE(p, conv, 0, b, x, type, F, D, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  return depla ? D[std::size_t(k)] : F[std::size_t(k)];
}

// Compares line ordinates with direct solves: for point j of deck bar i at
// abscissa x_bar(i, X) (X its global x coordinate from the coordinates the
// request returned in S, two per point with IX = (1, 1)).
template <class XBarre, class Lecture>
void comparer(ZoneFacade& z, const Ligne& l, const std::vector<double>& ord,
              const std::vector<int>& barres, XBarre x_barre, Lecture lire) {
  double echelle = 0;
  for (int j = 0; j < l.nb_pts; ++j) echelle = std::max(echelle, std::abs(ord[std::size_t(j)]));
  ASSERT_GT(echelle, 0.0);
  for (std::size_t i = 0; i < barres.size(); ++i) {
    const int fin = i + 1 < barres.size() ? l.deb[i + 1] : l.nb_pts + 1;
    for (int j = l.deb[i]; j < fin; ++j) {
      const double X = l.S[std::size_t(2 * (j - 1))];
      const double direct = charge_unite(z, barres[i], x_barre(int(i), X), lire);
      EXPECT_NEAR(ord[std::size_t(j - 1)], direct, 1e-6 * echelle) << "point " << j << " X " << X;
    }
  }
}

// ---- two-span beam: reaction of the middle support ---------------------------------

struct DeuxTravees : ZoneFacade {
  explicit DeuxTravees(bool inverse) {
    EXPECT_EQ(creer(210, 3, 2, 3), 0);
    for (int n = 1; n <= 3; ++n) noeud(n, {10.0 * (n - 1), 0.0});
    barre(1, 1, 2, E, 0.4 * E, SECTION);
    if (inverse)
      barre(2, 3, 2, E, 0.4 * E, SECTION);
    else
      barre(2, 2, 3, E, 0.4 * E, SECTION);
    appui_rigide(1, 1, {1, 1, 0});
    appui_rigide(2, 2, {0, 1, 0});
    appui_rigide(3, 3, {0, 1, 0});
    construire(*this);
  }
};

TEST(QrnLignesInfluence, MiddleReactionOfATwoSpanBeam) {
  for (bool inverse : {false, true}) {
    SCOPED_TRACE(inverse ? "bar 2 drawn backwards" : "bars along the deck");
    DeuxTravees z(inverse);
    Demande d;
    d.type_li = 5, d.num = 2, d.rang = 2, d.barres = {1, 2}, d.ix = {1, 1, 0};
    const Ligne l = calculer(z, d);
    ASSERT_EQ(l.ier, 0);
    EXPECT_EQ(l.nb_pts, 22);
    EXPECT_EQ(l.deb[0], 1);
    EXPECT_EQ(l.deb[1], 12);
    EXPECT_EQ(l.ind, -1);
    // Closed form: R = xi (3 - xi^2)/2 for a downward unit load, xi from the
    // end support to the middle one; the line is for an upward unit force.
    for (int j = 1; j <= l.nb_pts; ++j) {
      const double X = l.S[std::size_t(2 * (j - 1))];
      const double xi = X <= 10.0 ? X / 10.0 : (20.0 - X) / 10.0;
      EXPECT_NEAR(l.A[1][std::size_t(j - 1)], -xi * (3 - xi * xi) / 2, 1e-4) << j;
    }
    const auto x_barre = [&](int i, double X) { return i == 0 || !inverse ? X - 10.0 * i : 20.0 - X; };
    comparer(z, l, l.A[1], d.barres, x_barre, [&] { return reaction_y(z, 2); });
    // Only component 2 of group A was asked for.
    EXPECT_EQ(l.A[0][0], -7.0);
    EXPECT_EQ(l.B[1][0], -7.0);
  }
}

// ---- simple beam: moment at mid-span ------------------------------------------------

// A simple beam of length 10: bar 1 from node 1 (pin, support 1) to node 2
// (roller, support 2); the stiffness is not built.
void poutre_simple(ZoneFacade& z) {
  ASSERT_EQ(z.creer(210, 2, 1, 2), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {10, 0});
  z.barre(1, 1, 2, E, 0.4 * E, SECTION);
  z.appui_rigide(1, 1, {1, 1, 0});
  z.appui_rigide(2, 2, {0, 1, 0});
}

TEST(QrnLignesInfluence, MidSpanMomentOfASimpleBeam) {
  ZoneFacade z;
  poutre_simple(z);
  int ier = -1, max = 1, b = 1, tx = 0, tp = 1;
  double x = 0.5;
  Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
  Q::QRN_DEF_LECT_PTETUD_BAR(1, 1, b, tx, x, tp, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  construire(z);
  for (int type_li : {1, 2}) {
    SCOPED_TRACE(type_li);
    Demande d;
    d.type_li = type_li, d.num = 1, d.rang = 3, d.x = 0.5, d.barres = {1}, d.ix = {1, 1, 0};
    const Ligne l = calculer(z, d);
    ASSERT_EQ(l.ier, 0);
    ASSERT_EQ(l.nb_pts, 12);
    EXPECT_NEAR(l.S[2 * 5], 4.99, 1e-12);
    EXPECT_NEAR(l.S[2 * 6], 5.01, 1e-12);
    // Selector 301 reads a sagging moment positive: M = x (L - a)/L for a
    // downward unit load at x <= a = L/2; 300 the opposite.
    const double signe = type_li == 1 ? -1.0 : 1.0;
    for (int j = 1; j <= l.nb_pts; ++j) {
      const double X = l.S[std::size_t(2 * (j - 1))];
      const double m = X <= 5.0 ? X * 5.0 / 10.0 : (10.0 - X) * 5.0 / 10.0;
      EXPECT_NEAR(l.A[1][std::size_t(j - 1)], signe * m, 1e-6 * 2.5) << j;
    }
    comparer(z, l, l.A[1], d.barres, [](int, double X) { return X; },
             [&] { return point(z, 1, 2, type_li == 2 ? 1 : 0); });
  }
}

// ---- displacement lines ----------------------------------------------------------------

TEST(QrnLignesInfluence, NodeAndBarDisplacementLinesAreMaxwellsReciprocals) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 2, 2), 0);
  for (int n = 1; n <= 3; ++n) z.noeud(n, {6.0 * (n - 1), 0.0});
  z.barre(1, 1, 2, E, 0.4 * E, SECTION);
  z.barre(2, 2, 3, E, 0.4 * E, SECTION);
  z.appui_rigide(1, 1, {1, 1, 0});
  z.appui_rigide(2, 3, {0, 1, 0});
  int ier = -1, max = 1, b = 2, tx = 0, tp = 2;
  double x = 0.25;
  Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
  Q::QRN_DEF_LECT_PTETUD_BAR(1, 1, b, tx, x, tp, z.WB, z.KB, ier);
  construire(z);
  Demande d;
  d.barres = {1, 2}, d.ix = {1, 1, 0}, d.pas = 0.5;
  // Node 2, vertical.
  d.type_li = 6, d.num = 2, d.rang = 2;
  Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  comparer(z, l, l.A[1], d.barres, [](int i, double X) { return X - 6.0 * i; }, [&] {
    std::vector<double> v(3);
    int e = -1;
    Q::QRN_LECT_DEPLA_NOEUD(2, v, z.WB, z.KB, e);
    return v[1];
  });
  // Bar 2 at a quarter of its length, local y (= global y here).
  d.type_li = 3, d.num = 2, d.x = 0.25;
  l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  comparer(z, l, l.A[1], d.barres, [](int i, double X) { return X - 6.0 * i; },
           [&] { return point(z, 1, 1, 1, true); });
}

// ---- reversed bar with offset junctions ------------------------------------------------

// Nodes at x = 0, 10, 20; bar 1 from node 1 to node 2 with its axis 0.3
// above the nodes, bar 2 drawn from node 3 back to node 2 with its axis 0.1
// below them.
struct TablierExcentre : ZoneFacade {
  TablierExcentre() {
    EXPECT_EQ(creer(210, 3, 2, 3), 0);
    for (int n = 1; n <= 3; ++n) noeud(n, {10.0 * (n - 1), 0.0});
    excentrer(1, 1, 2, {0.0, 0.3});
    excentrer(2, 3, 2, {0.0, -0.1});
    appui_rigide(1, 1, {1, 1, 0});
    appui_rigide(2, 2, {0, 1, 0});
    appui_rigide(3, 3, {0, 1, 0});
    int ier = -1, max = 1, b = 2, tx = 0, tp = 1;
    double x = 0.25;
    Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, KB, ier);
    Q::QRN_DEF_LECT_PTETUD_BAR(1, 1, b, tx, x, tp, WB, KB, ier);
    construire(*this);
  }
  void excentrer(int num, int o, int e, std::vector<double> exc) {
    barre_inactive(num, o, e, E, 0.4 * E, SECTION);
    int ok = 1, ier = -1;
    Q::QRN_DEF_LECT_EXC_BAR(1, num, ok, exc, ok, exc, WB, KB, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(activer(num), 0);
  }
};

TEST(QrnLignesInfluence, ReversedBarWithOffsetJunctions) {
  TablierExcentre z;
  Demande d;
  d.barres = {1, 2}, d.ix = {1, 1, 0};
  d.type_li = 2, d.num = 2, d.rang = 3, d.x = 0.25;  // bar 2 at x = 17.5
  Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  // Coordinates: bar 1's axis at y = 0.3, bar 2's at y = -0.1, deck order.
  EXPECT_DOUBLE_EQ(l.S[1], 0.3);
  EXPECT_DOUBLE_EQ(l.S[2 * (l.nb_pts - 1) + 1], -0.1);
  for (int j = 2; j <= l.nb_pts; ++j) EXPECT_GE(l.S[std::size_t(2 * (j - 1))], l.S[std::size_t(2 * (j - 2))]);
  const auto x_barre = [](int i, double X) { return i == 0 ? X : 20.0 - X; };
  comparer(z, l, l.A[1], d.barres, x_barre, [&] { return point(z, 1, 2, 1); });
  // The middle reaction on the same deck.
  d.type_li = 5, d.rang = 2;
  l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  comparer(z, l, l.A[1], d.barres, x_barre, [&] { return reaction_y(z, 2); });

  // Curvilinear abscissae: increasing along the deck, the jump 0.3 + 0.1
  // between the two axes at the junction.
  d.ix = {2, 0, 0}, d.rang = 0;
  l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  const int j2 = l.deb[1];
  EXPECT_DOUBLE_EQ(l.S[0], 0.0);
  EXPECT_NEAR(l.S[std::size_t(j2 - 2)], 10.0, 1e-12);
  EXPECT_NEAR(l.S[std::size_t(j2 - 1)], 10.4, 1e-12);
  EXPECT_NEAR(l.S[std::size_t(l.nb_pts - 1)], 20.4, 1e-12);
  for (int j = 2; j <= l.nb_pts; ++j) EXPECT_GE(l.S[std::size_t(j - 1)], l.S[std::size_t(j - 2)]);
  EXPECT_EQ(l.A[1][0], -7.0);  // RANG 0: no ordinates
}

TEST(QrnLignesInfluence, JunctionJumpIsTheDistanceBetweenTheAxes) {
  // Plane frame: far-end offset (0.3, 0) of bar 1, near-end offset (0, 0.4)
  // of bar 2: a jump of 0.5.
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 2, 0), 0);
  for (int n = 1; n <= 3; ++n) z.noeud(n, {10.0 * (n - 1), 0.0});
  z.barre_inactive(1, 1, 2, E, 0.4 * E, SECTION);
  z.barre_inactive(2, 2, 3, E, 0.4 * E, SECTION);
  int ok0 = 0, ok1 = 1, ier = -1;
  std::vector<double> zero(2), e1 = {0.3, 0.0}, e2 = {0.0, 0.4};
  Q::QRN_DEF_LECT_EXC_BAR(1, 1, ok0, zero, ok1, e1, z.WB, z.KB, ier);
  Q::QRN_DEF_LECT_EXC_BAR(1, 2, ok1, e2, ok0, zero, z.WB, z.KB, ier);
  ASSERT_EQ(z.activer(1), 0);
  ASSERT_EQ(z.activer(2), 0);
  Demande d;
  d.barres = {1, 2}, d.ix = {2, 0, 0}, d.rang = 0, d.type_li = 6, d.num = 2;
  const Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  const int j2 = l.deb[1];
  EXPECT_NEAR(l.S[std::size_t(j2 - 1)] - l.S[std::size_t(j2 - 2)], 0.5, 1e-12);
}

// ---- points ----------------------------------------------------------------------------

std::vector<double> abscisses_x(const Ligne& l) {
  std::vector<double> x;
  for (int j = 0; j < l.nb_pts; ++j) x.push_back(l.S[std::size_t(j)]);
  return x;
}

TEST(QrnLignesInfluence, PointsOfABar) {
  DeuxTravees z(true);
  Demande d;
  d.barres = {1}, d.rang = 0, d.ix = {1, 0, 0}, d.type_li = 6, d.num = 1;
  // Length 10, spacing 1: 11 points 0..10, no extra point.
  Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  ASSERT_EQ(l.nb_pts, 11);
  for (int j = 0; j < 11; ++j) EXPECT_NEAR(l.S[std::size_t(j)], j, 1e-12);
  // Spacing 3: 5 points 2.5 apart.
  d.pas = 3.0;
  l = calculer(z, d);
  EXPECT_EQ(abscisses_x(l), (std::vector<double>{0, 2.5, 5, 7.5, 10}));
  // Alone, bar 2 (drawn from node 3 to node 2) runs with its deck: from x =
  // 20 to 10. After bar 1 it runs against its drawing: from x = 10 to 20.
  d.pas = 1.0, d.barres = {2};
  l = calculer(z, d);
  ASSERT_EQ(l.nb_pts, 11);
  EXPECT_NEAR(l.S[0], 20.0, 1e-12);
  EXPECT_NEAR(l.S[10], 10.0, 1e-12);
  d.barres = {1, 2};
  l = calculer(z, d);
  ASSERT_EQ(l.nb_pts, 22);
  for (int j = 0; j < 11; ++j) EXPECT_NEAR(l.S[std::size_t(11 + j)], 10.0 + j, 1e-12);
  d.barres = {1};
  // Study sections: mid-bar, at the start and at the end of bar 1.
  d.barres = {1}, d.type_li = 1, d.num = 1, d.type_abs = 0;
  d.x = 0.5;
  l = calculer(z, d);
  ASSERT_EQ(l.nb_pts, 12);
  const std::vector<double> attendu = {0, 1, 2, 3, 4, 4.99, 5.01, 6, 7, 8, 9, 10};
  for (int j = 0; j < 12; ++j) EXPECT_NEAR(l.S[std::size_t(j)], attendu[std::size_t(j)], 1e-12);
  d.x = 0.0;
  l = calculer(z, d);
  ASSERT_EQ(l.nb_pts, 12);
  EXPECT_EQ(l.S[0], 0.0);
  EXPECT_NEAR(l.S[1], 0.01, 1e-12);
  EXPECT_NEAR(l.S[11], 10.0, 1e-12);
  d.x = 1.0;
  l = calculer(z, d);
  EXPECT_NEAR(l.S[std::size_t(l.nb_pts - 2)], 9.99, 1e-12);
  EXPECT_NEAR(l.S[std::size_t(l.nb_pts - 1)], 10.0, 1e-12);
  // Absolute abscissae just outside the bar.
  d.type_abs = 1, d.x = -1e-15;
  EXPECT_EQ(calculer(z, d).ier, 0);
  d.x = -1e-13;
  EXPECT_EQ(calculer(z, d).ier, Q::LGI_ABSCISSE);
  d.x = 10.0 + 1e-13;
  EXPECT_EQ(calculer(z, d).ier, Q::LGI_ABSCISSE);
}

TEST(QrnLignesInfluence, SelectedCoordinatesInASpaceFrame) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(310, 2, 1, 0), 0);
  z.noeud(1, {0, 1, 2});
  z.noeud(2, {4, 5, 2});
  z.barre(1, 1, 2, E, 0.4 * E, {0.1, 0.0, 0.0, 0.003, 0.002, 0.001, 0.003});
  Demande d;
  d.barres = {1}, d.rang = 0, d.type_li = 6, d.num = 1, d.pas = 2.0;
  d.ix = {0, 1, 0};
  Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  ASSERT_EQ(l.nb_pts, 4);  // length 4 sqrt 2 = 5.66: n = 2
  EXPECT_DOUBLE_EQ(l.S[0], 1.0);
  EXPECT_NEAR(l.S[3], 5.0, 1e-12);
  EXPECT_EQ(l.S[4], -1.0);  // nothing more written
  d.ix = {1, 1, 0};
  l = calculer(z, d);
  EXPECT_DOUBLE_EQ(l.S[0], 0.0);
  EXPECT_DOUBLE_EQ(l.S[1], 1.0);
  EXPECT_NEAR(l.S[6], 4.0, 1e-12);
  EXPECT_NEAR(l.S[7], 5.0, 1e-12);
  // An IX of two values: the third direction counts as not asked.
  d.ix = std::vector<int>{1, 1};
  l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  EXPECT_NEAR(l.S[7], 5.0, 1e-12);
  EXPECT_EQ(l.S[8], -1.0);
}

// ---- codes --------------------------------------------------------------------------------

TEST(QrnLignesInfluence, Codes) {
  DeuxTravees z(false);
  Demande base;
  base.barres = {1, 2};
  base.type_li = 5, base.num = 2, base.rang = 2;
  struct Cas {
    const char* id;
    Demande d;
    int code;
  };
  std::vector<Cas> cas;
  auto ajouter = [&](const char* id, int code, auto modifier) {
    Demande d = base;
    modifier(d);
    cas.push_back({id, d, code});
  };
  ajouter("TYPE_LI 7", Q::LGI_TYPE, [](Demande& d) { d.type_li = 7; });
  ajouter("support beyond the table", Q::LGI_HORS_BORNES, [](Demande& d) { d.num = 4; });
  ajouter("free direction", Q::LGI_DIRECTION_LIBRE, [](Demande& d) { d.rang = 1; });
  ajouter("bar not defined", Q::LGI_HORS_BORNES, [](Demande& d) { d.type_li = 1, d.num = 3; });
  ajouter("abscissa kind 2", Q::LGI_TYPE_ABSCISSE, [](Demande& d) { d.type_li = 1, d.num = 1, d.type_abs = 2; });
  ajouter("section outside", Q::LGI_ABSCISSE, [](Demande& d) { d.type_li = 1, d.num = 1, d.x = 1.5; });
  ajouter("IC flag 2 before the group", Q::LGI_DRAPEAUX_A, [](Demande& d) { d.ic[1] = 2, d.groupe_a = 7; });
  ajouter("ID flag -1", Q::LGI_DRAPEAUX_B, [](Demande& d) { d.id[0] = -1; });
  ajouter("group A type 5", Q::LGI_GROUPE_A, [](Demande& d) { d.groupe_a = 5; });
  ajouter("group B type 4", Q::LGI_GROUPE_B, [](Demande& d) { d.groupe_b = 4; });
  ajouter("deck bar 5", Q::LGI_BARRE_HORS_BORNES, [](Demande& d) { d.barres = {1, 5}; });
  ajouter("no deck bar", Q::LGI_TABLIER_VIDE, [](Demande& d) { d.barres = {}; });
  ajouter("spacing 0.0005", Q::LGI_PAS, [](Demande& d) { d.pas = 0.0005; });
  ajouter("spacing 0.001", 0, [](Demande& d) { d.pas = 0.001, d.rang = 0, d.ix = {0, 0, 0}; });
  ajouter("component 4", 48080, [](Demande& d) { d.rang = 4; });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(calculer(z, c.d).ier, c.code);
  }
  // Two bars without a common node; a third that touches the first bar's
  // other end only.
  ZoneFacade c;
  ASSERT_EQ(c.creer(210, 5, 3, 0), 0);
  for (int n = 1; n <= 5; ++n) c.noeud(n, {1.0 * n, 0.0});
  c.barre(1, 1, 2, E, 0.4 * E, SECTION);
  c.barre(2, 3, 4, E, 0.4 * E, SECTION);
  c.barre(3, 2, 3, E, 0.4 * E, SECTION);
  Demande r = base;
  r.type_li = 6, r.num = 1, r.rang = 0;
  for (auto chaine : {std::vector<int>{1, 2}, std::vector<int>{3, 2, 3}, std::vector<int>{1, 3, 1}}) {
    r.barres = chaine;
    EXPECT_EQ(calculer(c, r).ier, Q::LGI_CHAINE_ROMPUE);
  }
  r.barres = {1, 3, 2};
  EXPECT_EQ(calculer(c, r).ier, 0);
  // An elastic support and an inactive one.
  int noeud = 3, ier = -1;
  std::vector<double> mr = {1e6, 0, 1e6, 0, 0, 1e6};
  ZoneFacade e;
  ASSERT_EQ(e.creer(210, 2, 1, 2), 0);
  e.noeud(1, {0, 0});
  e.noeud(2, {10, 0});
  e.barre(1, 1, 2, E, 0.4 * E, SECTION);
  noeud = 2;
  Q::QRN_DEF_LECT_APPUI_ELAST(1, 1, noeud, mr, e.WB, e.KB, ier);
  int etat = 1;
  Q::QRN_ACTIVATION_APPUI(1, 1, etat, e.KB, ier);
  noeud = 1;
  std::vector<int> dirs = {1, 1, 1};
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 2, noeud, dirs, e.KB, ier);
  Demande d = base;
  d.barres = {1}, d.num = 1;
  EXPECT_EQ(calculer(e, d).ier, Q::LGI_APPUI_NON_RIGIDE);
  d.num = 2;
  EXPECT_EQ(calculer(e, d).ier, Q::LGI_INACTIF);
  // An inactive deck bar.
  etat = 0;
  Q::QRN_ACTIVATION_BAR(1, 1, etat, e.WB, e.KB, ier);
  EXPECT_EQ(calculer(e, d).ier, Q::LGI_BARRE_INACTIVE);
  // Output arrays too short for the points.
  Ligne l;
  l.S.resize(3);
  Demande p = base;
  Q::QRN_CALCUL_LIGNE_INFLUENCE(5, 0, 2, 0, 0.0, 1.0, 2, p.barres, p.ix, 1, p.ic, 0, p.id,
                                l.nb_pts, l.deb, l.S, l.A[0], l.A[1], l.A[2], l.A[3], l.A[4],
                                l.A[5], l.B[0], l.B[1], l.B[2], l.B[3], l.B[4], l.B[5], l.ind,
                                l.eq, z.WB, z.WB, z.KB, l.ier);
  EXPECT_EQ(l.ier, Q::NOY_TABLEAU_COURT);
  EXPECT_EQ(l.nb_pts, 0);
  // Input arrays shorter than the request: fewer deck bars than NB_BARRES,
  // fewer component flags than NDL.
  Ligne m;
  const std::vector<int> une_barre = {1}, deux_drapeaux = {0, 1};
  Q::QRN_CALCUL_LIGNE_INFLUENCE(5, 2, 2, 0, 0.0, 1.0, 2, une_barre, p.ix, 1, p.ic, 0, p.id,
                                m.nb_pts, m.deb, m.S, m.A[0], m.A[1], m.A[2], m.A[3], m.A[4],
                                m.A[5], m.B[0], m.B[1], m.B[2], m.B[3], m.B[4], m.B[5], m.ind,
                                m.eq, z.WB, z.WB, z.KB, m.ier);
  EXPECT_EQ(m.ier, Q::NOY_TABLEAU_COURT);
  Q::QRN_CALCUL_LIGNE_INFLUENCE(5, 2, 2, 0, 0.0, 1.0, 2, p.barres, p.ix, 1, deux_drapeaux, 0,
                                p.id, m.nb_pts, m.deb, m.S, m.A[0], m.A[1], m.A[2], m.A[3],
                                m.A[4], m.A[5], m.B[0], m.B[1], m.B[2], m.B[3], m.B[4], m.B[5],
                                m.ind, m.eq, z.WB, z.WB, z.KB, m.ier);
  EXPECT_EQ(m.ier, Q::NOY_TABLEAU_COURT);
  EXPECT_EQ(m.A[1][0], -7.0);  // nothing solved, nothing written
}

}  // namespace

namespace {

// The effort-type ordinates of row 3 are the curvatures -M/(EI) of the
// reciprocal state; by reciprocity, EI times them is the effect of a unit
// imposed kink (concentrated imposed deformation) at each point, up to the
// sign of the convention, the same at every point.
TEST(QrnLignesInfluence, EffortTypeOrdinatesAgainstUnitKinks) {
  DeuxTravees z(false);
  Demande d;
  d.type_li = 5, d.num = 2, d.rang = 2, d.barres = {1, 2}, d.ix = {1, 1, 0};
  d.groupe_b = 3, d.id = {1, 0, 1, 0, 0, 0};
  const Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  double signe = 0.0, echelle = 0.0;
  std::vector<double> direct;
  for (int j = 1; j <= l.nb_pts; ++j) {
    const double X = l.S[std::size_t(2 * (j - 1))];
    const int b = X < 10.0 || j < l.deb[1] ? 1 : 2;
    int ier = -1, cond = 0, eq = 0;
    Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
    const std::vector<double> xs = {X - 10.0 * (b - 1), 0.0}, chg = {0, 0, 1, 0, 0, 0};
    Q::QRN_CHARGE_BAR(b, 11, 1, xs, 0, chg, z.WB, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
    direct.push_back(reaction_y(z, 2));
    echelle = std::max(echelle, std::abs(direct.back()));
    EXPECT_NEAR(l.B[0][std::size_t(j - 1)], 0.0, 1e-18);  // no axial force
  }
  for (int j = 1; j <= l.nb_pts; ++j) {
    const double v = l.B[2][std::size_t(j - 1)] * E * IZ;
    if (signe == 0.0 && std::abs(v) > 0.1 * echelle) signe = v * direct[std::size_t(j - 1)] > 0 ? 1.0 : -1.0;
  }
  ASSERT_NE(signe, 0.0);
  for (int j = 1; j <= l.nb_pts; ++j)
    EXPECT_NEAR(l.B[2][std::size_t(j - 1)] * E * IZ, signe * direct[std::size_t(j - 1)], 1e-6 * echelle) << j;
}

// A deck of one beam on an elastic foundation (three zones, no support):
// the node-displacement and moment lines against direct solves.
TEST(QrnLignesInfluence, BeamOnElasticFoundation) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 1, 0), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {12, 0});
  ASSERT_EQ(z.barre_fondation(1, 1, 2, E, 0.4 * E, 3,
                              {SX, IZ, 0, 0, 0, 0, 1e6, 2e6, 4.0, 1e6, 5e6, 8.0, 1e6, 3e6, 12.0}),
            0);
  int ier = -1;
  ASSERT_EQ(z.activer(1), 0);
  int max = 1, b = 1, tx = 1, tp = 1;
  double x = 5.0;
  Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
  Q::QRN_DEF_LECT_PTETUD_BAR(1, 1, b, tx, x, tp, z.WB, z.KB, ier);
  construire(z);
  Demande d;
  d.barres = {1}, d.ix = {1, 1, 0};
  d.type_li = 6, d.num = 2, d.rang = 2;
  Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  comparer(z, l, l.A[1], d.barres, [](int, double X) { return X; }, [&] {
    std::vector<double> v(3);
    int e = -1;
    Q::QRN_LECT_DEPLA_NOEUD(2, v, z.WB, z.KB, e);
    return v[1];
  });
  d.type_li = 2, d.num = 1, d.type_abs = 1, d.x = 5.0, d.rang = 3;
  d.groupe_b = 3, d.id = {0, 1, 0, 0, 0, 0};
  l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  comparer(z, l, l.A[1], d.barres, [](int, double X) { return X; },
           [&] { return point(z, 1, 2, 1); });
  // A foundation bar gives no shear row.
  for (int j = 0; j < l.nb_pts; ++j) EXPECT_EQ(l.B[1][std::size_t(j)], 0.0);
}

}  // namespace

namespace {

// ---- a space frame -----------------------------------------------------------------

// A beam of length 10 along global x in a space frame: simply supported
// (node 1 holds the three translations and the twist) or, encastre, clamped
// at node 1; node 2 holds the two transverse translations. A study point
// keeps forces at mid-span.
constexpr double IY_ESPACE = 0.05;
struct PoutreEspace : ZoneFacade {
  explicit PoutreEspace(bool encastre = false) {
    EXPECT_EQ(creer(310, 2, 1, 2), 0);
    noeud(1, {0, 0, 0});
    noeud(2, {10, 0, 0});
    barre(1, 1, 2, E, 0.4 * E, {0.5, 0.0, 0.0, 0.01, IY_ESPACE, 0.03, 0.08});
    appui_rigide(1, 1, {1, 1, 1, 1, encastre ? 1 : 0, encastre ? 1 : 0});
    appui_rigide(2, 2, {0, 1, 1, 0, 0, 0});
    int ier = -1, max = 1, b = 1, tx = 0, tp = 1;
    double x = 0.5;
    Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, KB, ier);
    Q::QRN_DEF_LECT_PTETUD_BAR(1, 1, b, tx, x, tp, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    construire(*this);
  }
  // Component k (1-based) of the forces at the study point, as kept, under
  // a unit force along global axis `axe` at abscissa x.
  double effort(double x, int axe, int k) {
    int ier = -1, cond = 0, eq = 0, b = 0, type = 0;
    Q::QRN_DEF_CHARGE(1, WB, WB, KB, ier);
    std::vector<double> xs = {x, 0.0}, chg(12, 0.0), F(6), D(6);
    chg[std::size_t(axe - 1)] = 1.0;
    Q::QRN_CHARGE_BAR(1, 1, 1, xs, 1, chg, WB, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    Q::QRN_RESOLUTION(0, cond, WB, WB, KB, ier, eq);
    double xp = 0.0;
    Q::QRN_LECT_EFFETS_PTE(1, 1, 0, b, xp, type, F, D, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    return F[std::size_t(k - 1)];
  }
};

// The mid-span bending moments of the two planes: ordinates of the moment
// about local y for transverse unit forces along z, about local z for forces
// along y; magnitude x (L - a)/L, and point by point the moment a direct
// solve of the moving unit force gives at the study point.
TEST(QrnLignesInfluence, SpaceFrameBendingLines) {
  PoutreEspace z;
  for (int rang : {5, 6}) {
    SCOPED_TRACE(rang);
    const int axe = rang == 5 ? 3 : 2;  // the force that bends about that axis
    Demande d;
    d.type_li = 2, d.num = 1, d.rang = rang, d.barres = {1}, d.ix = {1, 0, 0};
    d.groupe_a = 1, d.ic = {0, 0, 0, 0, 0, 0};
    d.ic[std::size_t(axe - 1)] = 1;
    const Ligne l = calculer(z, d);
    ASSERT_EQ(l.ier, 0);
    ASSERT_EQ(l.nb_pts, 12);
    const std::vector<double>& ord = l.A[std::size_t(axe - 1)];
    for (int j = 1; j <= l.nb_pts; ++j) {
      const double X = l.S[std::size_t(j - 1)];
      const double m = X <= 5.0 ? X * 5.0 / 10.0 : (10.0 - X) * 5.0 / 10.0;
      EXPECT_NEAR(std::abs(ord[std::size_t(j - 1)]), m, 1e-6 * 2.5) << j;
      EXPECT_NEAR(ord[std::size_t(j - 1)], z.effort(X, axe, rang), 1e-6 * 2.5) << j;
    }
    for (int k = 1; k <= 6; ++k) {
      if (k == axe) continue;
      EXPECT_EQ(l.A[std::size_t(k - 1)][0], -7.0) << k;
    }
    // Selector 301: the unit deformation of both bending components is +1,
    // so the line is the opposite of the 300 line.
    d.type_li = 1;
    const Ligne m = calculer(z, d);
    ASSERT_EQ(m.ier, 0);
    for (int j = 0; j < l.nb_pts; ++j)
      EXPECT_NEAR(m.A[std::size_t(axe - 1)][std::size_t(j)], -ord[std::size_t(j)], 1e-12);
  }
}

// Effort-type ordinates in a space frame, on the vertical reaction of the
// prop of a propped cantilever. The reciprocal state is a unit settlement of
// the prop, whose moment about y is M(x) = 3 E Iy (L - x)/L^3: row 5 is the
// curvature M/(E Iy) = 3 (L - x)/L^3 (to the penalty's accuracy), the other
// rows 0. All six rows are written, and group selector 10004 (result type 3)
// negates row 5 only, against 10003.
TEST(QrnLignesInfluence, SpaceFrameEffortTypeRows) {
  PoutreEspace z(true);
  Demande d;
  d.type_li = 5, d.num = 2, d.rang = 3, d.barres = {1}, d.ix = {1, 0, 0};
  d.groupe_a = 2, d.ic = {1, 1, 1, 1, 1, 1};
  d.groupe_b = 3, d.id = {1, 1, 1, 1, 1, 1};
  const Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  ASSERT_EQ(l.nb_pts, 11);
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k + 1);
    for (int j = 0; j < l.nb_pts; ++j) {
      const double a = l.A[std::size_t(k)][std::size_t(j)], b = l.B[std::size_t(k)][std::size_t(j)];
      const double x = l.S[std::size_t(j)];
      const double attendu = k == 4 ? 3.0 * (10.0 - x) / 1000.0 : 0.0;
      EXPECT_NEAR(std::abs(a), attendu, 1e-5 * 0.03) << j;
      EXPECT_EQ(b, k == 4 ? -a : a) << j;
    }
  }
}

// On a plane frame the lines of components 4 to 6 are never written, even
// when their flags are set.
TEST(QrnLignesInfluence, PlaneFrameWritesThreeLines) {
  DeuxTravees z(false);
  Demande d;
  d.type_li = 5, d.num = 2, d.rang = 2, d.barres = {1, 2}, d.ix = {0, 0, 0};
  d.ic = {1, 1, 1, 1, 1, 1};
  d.groupe_b = 2, d.id = {1, 1, 1, 1, 1, 1};
  const Ligne l = calculer(z, d);
  ASSERT_EQ(l.ier, 0);
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(l.A[std::size_t(k)][0], -7.0);
    EXPECT_EQ(l.B[std::size_t(k)][0], -7.0);
  }
  EXPECT_NE(l.A[2][0], -7.0);
  EXPECT_NE(l.B[2][0], -7.0);
}

}  // namespace

namespace {

// ---- decks that give no ordinates ----------------------------------------------------

// Bar 1 ordinary, bar 2 a special bar activated after the stiffness was
// built (an active special bar stops the build), bar 3 never defined.
struct TablierSpecial : ZoneFacade {
  TablierSpecial() {
    EXPECT_EQ(creer(210, 3, 3, 3), 0);
    for (int n = 1; n <= 3; ++n) noeud(n, {10.0 * (n - 1), 0.0});
    barre(1, 1, 2, E, 0.4 * E, SECTION);
    appui_rigide(1, 1, {1, 1, 0});
    appui_rigide(2, 2, {0, 1, 0});
    appui_rigide(3, 3, {1, 1, 1});
    construire(*this);
    int ier = -1, nb = 0;
    std::array<int, 2> nn = {2, 3};
    Q::QRN_DEF_LECT_NOEUDS_BAR(1, 2, nb, nn, WB, KB, ier);
    std::array<int, 4> entete = {3, 0, 0, 0};
    std::array<double, 2> modules = {E, 0.4 * E};
    std::array<double, 27> c1{};
    std::array<double, 506> c2{};
    std::vector<double> special(16);
    for (int i = 0; i < 16; ++i) special[std::size_t(i)] = i % 5 == 0 ? 1e9 : 0.0;
    bool opt = true;
    Q::QRN_CARA_RDM_BAR(1, 2, entete, modules, c1, c2, opt, special, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(activer(2), 0);
  }
};

TEST(QrnLignesInfluence, SpecialBarsAndUndefinedBars) {
  TablierSpecial z;
  Demande d;
  d.type_li = 5, d.num = 2, d.rang = 2, d.barres = {1}, d.ix = {0, 0, 0};
  const Ligne seul = calculer(z, d);
  ASSERT_EQ(seul.ier, 0);
  ASSERT_EQ(seul.nb_pts, 11);
  // A special bar after an ordinary one: code 22, the first bar's ordinates
  // written (those of the deck without the special bar), none after them.
  d.barres = {1, 2};
  Ligne l = calculer(z, d);
  EXPECT_EQ(l.ier, Q::LGI_FAMILLE);
  for (int j = 0; j < 11; ++j) EXPECT_EQ(l.A[1][std::size_t(j)], seul.A[1][std::size_t(j)]) << j;
  EXPECT_EQ(l.A[1][11], -7.0);
  // The special bar as study bar: code 100, passed on unchanged, nothing
  // solved or written.
  d.type_li = 1, d.num = 2;
  l = calculer(z, d);
  EXPECT_EQ(l.ier, 100);
  EXPECT_EQ(l.A[1][0], -7.0);
  EXPECT_EQ(l.ind, 9);
  // A deck bar never defined (16); a study bar never defined (5).
  d.type_li = 5, d.num = 2, d.barres = {1, 3};
  EXPECT_EQ(calculer(z, d).ier, Q::LGI_BARRE_NON_DEFINIE);
  d.type_li = 1, d.num = 3, d.barres = {1};
  EXPECT_EQ(calculer(z, d).ier, Q::LGI_NON_DEFINI);
}

// Ordinates asked before the global stiffness was ever built: there is
// nothing to solve on, the kernel's code 45030 is passed on and no ordinate
// is written (the points are).
TEST(QrnLignesInfluence, StiffnessNotBuilt) {
  ZoneFacade z;
  poutre_simple(z);
  Demande d;
  d.type_li = 5, d.num = 2, d.rang = 2, d.barres = {1};
  const Ligne l = calculer(z, d);
  EXPECT_EQ(l.ier, 45030);
  EXPECT_EQ(l.nb_pts, 11);
  EXPECT_EQ(l.A[1][3], -7.0);
}

// A deck on a mechanism (a pin alone): the solve meets a zero pivot, code 21
// with the equation, and no ordinate is written.
TEST(QrnLignesInfluence, SingularStiffness) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 1, 1), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {5, 0});
  z.barre(1, 1, 2, E, 0.4 * E, SECTION);
  z.appui_rigide(1, 1, {1, 1, 0});
  construire(z);
  Demande d;
  d.type_li = 6, d.num = 2, d.rang = 2, d.barres = {1};
  const Ligne l = calculer(z, d);
  EXPECT_EQ(l.ier, Q::LGI_SINGULIERE);
  EXPECT_GT(l.eq, 0);
  EXPECT_EQ(l.A[1][0], -7.0);
}

}  // namespace
