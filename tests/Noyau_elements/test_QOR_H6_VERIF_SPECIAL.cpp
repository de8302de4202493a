// The special-bar mass check of a nonlinear time history: the plastic degree
// of freedom k of a special bar, along the bar's own axes, must carry mass at
// both bar ends (the bar's own lumped mass at that end, plus the end node's
// concentrated mass, row k of their matrices turned to the bar's axes and
// summed) or be blocked there by active rigid supports in every global
// direction it moves along. Two bars 1-2 and 2-3 along a line at 36 degrees;
// bar 2 is the one listed, its plastic freedom its transverse
// displacement, along (-sin, cos) in global axes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "ZoneElements.hpp"

namespace {

using Mat3 = std::array<double, 9>;  // a node's 3 x 3 mass matrix, column-major

// Bars carry a lumped translational mass m_bar (m_bar / 2 at each end, u and
// v); nodes carry the matrices given.
class Source : public QOR_S2_BARRES::SourceMasses {
 public:
  std::map<int, double> m_bar{};
  std::map<int, Mat3> noeuds{};
  int nb_masses_barre(int b) const override { return m_bar.count(b) ? 1 : 0; }
  int lire_masse_barre(int b, int, int n, std::span<double> a, int, std::span<double>) const override {
    const auto it = m_bar.find(b);
    if (it == m_bar.end()) return 1;
    for (int i : {0, 1, 3, 4}) a[std::size_t(i * n + i)] = it->second / 2;
    return 0;
  }
  int lire_masse_noeud(int noeud, int n, std::span<double> m) const override {
    const auto it = noeuds.find(noeud);
    if (it == noeuds.end()) return 1;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) m[std::size_t(j * n + i)] = it->second[std::size_t(j * 3 + i)];
    return 0;
  }
};

Mat3 Diag(double a, double b, double c) { return {a, 0, 0, 0, b, 0, 0, 0, c}; }

const double CO = std::cos(std::numbers::pi / 5), SI = std::sin(std::numbers::pi / 5);

// m (d d' - d x' - x d'), d the bars' transverse direction and x their axis
// (global axes): turned to the bars' axes its transverse row is (-m, m, 0),
// which sums to zero.
Mat3 RangeeTransversaleNulle(double m) {
  const double d[3] = {-SI, CO, 0}, x[3] = {CO, SI, 0};
  Mat3 r{};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) r[std::size_t(j * 3 + i)] = m * (d[i] * d[j] - d[i] * x[j] - x[i] * d[j]);
  return r;
}

enum class Appui { rigide, rigide_inactif, elastique };
struct AppuiCas {
  int noeud;
  Appui sorte;
  std::vector<bool> bloque;  // rigid supports
};

struct Cas {
  const char* nom;
  int type = 210;
  std::map<int, double> m_bar{};
  std::map<int, Mat3> noeuds{};
  std::vector<AppuiCas> appuis{};
  std::vector<int> liste{0, 2};  // bar 2's plastic freedom: v
  bool barre2_inactive = false;
  int ier = 0, barre = 0;
};

void Verifier(const Cas& c) {
  SCOPED_TRACE(c.nom);
  ZoneElements z(c.type, 3, 2, 3);
  for (int n = 1; n <= 3; ++n) z.noeud(n, {(n - 1) * 3.0 * CO, (n - 1) * 3.0 * SI});
  Section s;
  s.Sx = 0.01;
  s.Iz = s.Iy = 1e-4;
  s.Ix = 1e-4;
  z.barre(1, 1, 2, 2e8, 8e7, s);
  z.barre(2, 2, 3, 2e8, 8e7, s, 0, 0, !c.barre2_inactive);
  int j = 0;
  for (const AppuiCas& a : c.appuis) {
    ++j;
    if (a.sorte == Appui::elastique) {
      z.appui_elastique(j, a.noeud, {1e6, 0, 1e6, 0, 0, 1e6});
      continue;
    }
    z.appui_rigide(j, a.noeud, a.bloque);
    if (a.sorte == Appui::rigide_inactif) {
      int ier = -1;
      QOR_G3_APPUIS::QOR_G3_APPUI_DESACTIVER(j, ier, z.KB);
      ASSERT_EQ(ier, 0);
    }
  }
  Source src;
  src.m_bar = c.m_bar;
  src.noeuds = c.noeuds;
  int ier = 0, barre = 0;
  QOR_H6_MATRICE::LOC_VERIF_BAR_SPECIAL(&src, c.liste, ier, barre, z.KB, z.WB);
  EXPECT_EQ(ier, c.ier);
  EXPECT_EQ(barre, c.barre);
}

constexpr int ECHEC = QOR_H6_MATRICE::H6_DDL_PLASTIQUE_SANS_MASSE;

}  // namespace

TEST(QorH6VerifSpecial, TableDesCas) {
  const std::vector<bool> v_bloque{false, true, false}, u_bloque{true, false, false}, uv_bloque{true, true, false};
  const std::vector<Cas> cas{
      {.nom = "node masses in the plastic direction at both ends", .noeuds = {{2, Diag(5, 5, 0)}, {3, Diag(5, 5, 0)}}},
      // The transverse direction of a bar at 36 degrees takes 0.65 of a
      // mass along Y; for a bar along Y it would take none.
      {.nom = "node masses along Y only", .noeuds = {{2, Diag(0, 5, 0)}, {3, Diag(0, 5, 0)}}},
      {.nom = "no mass, no support", .ier = ECHEC, .barre = 2},
      {.nom = "no mass, rigid supports blocking u and v at both ends",
       .appuis = {{2, Appui::rigide, uv_bloque}, {3, Appui::rigide, uv_bloque}}},
      {.nom = "no mass, a support at the end node only",
       .appuis = {{3, Appui::rigide, uv_bloque}},
       .ier = ECHEC,
       .barre = 2},
      // The transverse freedom moves along X and Y: blocking one leaves it.
      {.nom = "supports blocking v only",
       .appuis = {{2, Appui::rigide, v_bloque}, {3, Appui::rigide, v_bloque}},
       .ier = ECHEC,
       .barre = 2},
      {.nom = "supports blocking u only",
       .appuis = {{2, Appui::rigide, u_bloque}, {3, Appui::rigide, u_bloque}},
       .ier = ECHEC,
       .barre = 2},
      // An inactive support is in neither K nor M: the freedom would float.
      {.nom = "inactive rigid supports do not hold",
       .appuis = {{2, Appui::rigide_inactif, uv_bloque}, {3, Appui::rigide_inactif, uv_bloque}},
       .ier = ECHEC,
       .barre = 2},
      {.nom = "an inactive and an active support at one node: the active one holds",
       .noeuds = {{2, Diag(1, 1, 0)}},
       .appuis = {{3, Appui::rigide_inactif, uv_bloque}, {3, Appui::rigide, uv_bloque}}},
      {.nom = "elastic supports never hold",
       .appuis = {{2, Appui::elastique, {}}, {3, Appui::elastique, {}}},
       .ier = ECHEC,
       .barre = 2},
      {.nom = "an elastic then a rigid support at one node: the rigid one holds",
       .noeuds = {{2, Diag(1, 1, 0)}},
       .appuis = {{3, Appui::elastique, {}}, {3, Appui::rigide, uv_bloque}}},
      {.nom = "only row k in the bar's axes counts",
       .noeuds = {{2, RangeeTransversaleNulle(4)}, {3, RangeeTransversaleNulle(4)}},
       .ier = ECHEC,
       .barre = 2},
      {.nom = "the bar's own lumped mass, turned to global axes", .m_bar = {{2, 6.0}}},
      {.nom = "another bar's mass at the shared node does not count",
       .m_bar = {{1, 6.0}},
       .noeuds = {{3, Diag(1, 1, 0)}},
       .ier = ECHEC,
       .barre = 2},
      {.nom = "exactly 1.0e-10 still needs a support",
       .noeuds = {{2, Diag(1e-10, 1e-10, 0)}, {3, Diag(1e-10, 1e-10, 0)}},
       .ier = ECHEC,
       .barre = 2},
      {.nom = "1.1e-10 passes", .noeuds = {{2, Diag(1.1e-10, 1.1e-10, 0)}, {3, Diag(1.1e-10, 1.1e-10, 0)}}},
      {.nom = "a negative sum counts by its size", .noeuds = {{2, Diag(-1, -1, 0)}, {3, Diag(-1, -1, 0)}}},
      {.nom = "bars listed 0 are not examined", .liste = {0, 0}},
      {.nom = "an inactive listed bar is not examined", .barre2_inactive = true},
      {.nom = "bar 1 fails first", .noeuds = {{3, Diag(5, 5, 0)}}, .liste = {2, 2}, .ier = ECHEC, .barre = 1},
      {.nom = "a plastic freedom outside 1..NDL is refused", .liste = {0, 4}, .ier = ECHEC, .barre = 2},
      {.nom = "grid: the bar's own mass counts as zero", .type = 220, .m_bar = {{2, 6.0}}, .ier = ECHEC, .barre = 2},
      {.nom = "grid: node masses count", .type = 220, .noeuds = {{2, Diag(0, 5, 0)}, {3, Diag(0, 5, 0)}}},
  };
  for (const Cas& c : cas) Verifier(c);
}

// A pier along Y whose plastic freedom is its shear along its local y, that
// is global -X: a head mass along X holds it, one along Y (the pier's axis)
// does not; a foot support must block X.
TEST(QorH6VerifSpecial, PileVerticale) {
  struct Ligne {
    const char* nom;
    Mat3 tete;
    std::vector<bool> pied;
    int ier;
  };
  for (const Ligne& l : {Ligne{"mass along X, foot blocked in X", Diag(800, 0, 0), {true, false, false}, 0},
                         Ligne{"mass along Y only", Diag(0, 800, 0), {true, true, true}, ECHEC},
                         Ligne{"foot blocked in Y and Z only", Diag(800, 0, 0), {false, true, true}, ECHEC}}) {
    SCOPED_TRACE(l.nom);
    ZoneElements z(210, 2, 1, 1);
    z.noeud(1, {0.0, 0.0});
    z.noeud(2, {0.0, 6.0});
    Section s;
    s.Sx = 0.01;
    s.Iz = 1e-4;
    z.barre(1, 1, 2, 2e8, 8e7, s);
    z.appui_rigide(1, 1, l.pied);
    Source src;
    src.noeuds = {{2, l.tete}};
    const std::vector<int> liste{2};
    int ier = 0, barre = 0;
    QOR_H6_MATRICE::LOC_VERIF_BAR_SPECIAL(&src, liste, ier, barre, z.KB, z.WB);
    EXPECT_EQ(ier, l.ier);
    EXPECT_EQ(barre, l.ier == 0 ? 0 : 1);
  }
}

// Without a store the check fails with the bar number left as it was; the
// build of M runs the check only when the list is given, and the list comes
// from the special bars' yield data.
TEST(QorH6VerifSpecial, SansMagasinEtDansLaConstructionDeM) {
  ZoneElements z(210, 3, 2, 0);
  z.chaine_deux_barres();
  const std::vector<int> liste{0, 2};
  int ier = 0, barre = 77;
  QOR_H6_MATRICE::LOC_VERIF_BAR_SPECIAL(nullptr, liste, ier, barre, z.KB, z.WB);
  EXPECT_EQ(ier, ECHEC);
  EXPECT_EQ(barre, 77);

  Source src;
  src.m_bar = {{1, 2.0}};  // bar 2 and its nodes have no mass of their own
  bool ok = false;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&src, ok, ier, barre, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(ok);
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&src, ok, ier, barre, z.KB, z.WB, std::span<const int>(liste));
  EXPECT_EQ(ier, ECHEC);
  EXPECT_EQ(barre, 2);
  src.noeuds = {{2, Diag(0, 1, 0)}, {3, Diag(0, 1, 0)}};
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&src, ok, ier, barre, z.KB, z.WB, std::span<const int>(liste));
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(barre, 0);
}
