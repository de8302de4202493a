// The principal influence lines of a studied section, all its blocks in one
// request, against the closed forms of a simply supported beam (span L,
// section at a, b = L - a): bending moment x b / L before the section and
// a (L - x) / L after it, its peak a b / L standing on the section itself;
// shear x / L and (L - x) / L on either side, a jump of 1 at the section;
// deflection at the section under a unit load at x, x b (L^2 - b^2 - x^2) /
// (6 E I L) before it (Maxwell's reciprocity, the deflection line of a load
// at the section); axial displacement at the section under a unit axial
// force at x, min(x, a) / (E S). The blocks not asked for stay empty and
// every block falls to 0 at the deck's end (two points there, a jump) and
// is 0 just past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../Noyau_facade/ZoneFacade.hpp"
#include "Surch/LI_CALCUL_LI_PRINCIPALES_MOD.hpp"

namespace {

namespace LI = LI_CALCUL_LI_PRINCIPALES_MOD;

constexpr double L = 10.0, A = 3.0, B = L - A, E = 3e10, S = 0.5, I = 0.05, PAS = 0.5;

// A span of `portee` on `nb` equal bars, bar i from node i to node i + 1
// (from node i + 1 to node i where `contre` says so): pin on node 1, roller
// on the last, stiffness built.
struct Poutre : ZoneFacade {
  explicit Poutre(int nb = 1, std::vector<bool> contre = {}, double portee = L) {
    contre.resize(std::size_t(nb), false);
    EXPECT_EQ(creer(210, nb + 1, nb, 2), 0);
    for (int i = 1; i <= nb + 1; ++i) noeud(i, {portee * (i - 1) / nb, 0.0});
    for (int b = 1; b <= nb; ++b) {
      const bool c = contre[std::size_t(b - 1)];
      barre(b, c ? b + 1 : b, c ? b : b + 1, E, 0.4 * E, {S, 0.0, I});
    }
    appui_rigide(1, 1, {1, 1, 0});
    appui_rigide(2, nb + 1, {0, 1, 0});
    int ier = -1;
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, WB, WB, KB, ier);
    EXPECT_EQ(ier, 0);
  }
};

const std::vector<int> ILOC = {1, 1, 0}, IGLO = {0, 1, 0};

// The lines of the blocks `demande` at section x of bar `num` of the deck
// `barres` of z, sampled at `pas` (the deck's point count in npts_max); no
// instability.
::testing::AssertionResult lignes_section(Poutre& z, const std::vector<int>& barres, int num, double x,
                                          const std::vector<char>& demande, LI::T_FAMILLE_LI& f, int& npts_max,
                                          double pas = PAS) {
  int ier = -1;
  LI::LI_INIT_LI_PRINCIPALES(pas, barres, npts_max, z.WB, z.WB, z.KB, ier);
  if (ier != 0) return ::testing::AssertionFailure() << "deck refused: " << ier;
  bool instable = true;
  int equation = -1;
  LI::LI_CALCUL_LI_PRINCIPALES(LI::OBJ_SECTION, num, x, demande, pas, barres, ILOC, IGLO, 3, npts_max, f, instable,
                               equation, z.WB, z.WB, z.KB, ier);
  if (ier != 0 || instable) return ::testing::AssertionFailure() << "lines refused: " << ier;
  return ::testing::AssertionSuccess();
}

TEST(LiCalculLiPrincipales, SimpleBeamSectionAgainstClosedForms) {
  Poutre z;
  // Blocks: 1..3 the efforts, 4..6 the global displacements, 7..8 the
  // displacements in the bar's axes; block 4 and block 8 not asked for.
  LI::T_FAMILLE_LI f;
  int npts_max = 0;
  ASSERT_TRUE(lignes_section(z, {1}, 1, A, {1, 1, 1, 0, 1, 1, 1, 0}, f, npts_max));
  EXPECT_EQ(npts_max, 21);
  EXPECT_TRUE(f.colonne(4, 2).empty());
  EXPECT_TRUE(f.colonne(8, 1).empty());
  ASSERT_EQ(f.npts, int(f.TAB_S.size()));
  // The section stands on two points brought onto it, then the closing
  // points: the deck's end again, and one just past it.
  const auto& s = f.TAB_S;
  const auto section = std::find(s.begin(), s.end(), A);
  ASSERT_NE(section, s.end());
  const std::size_t g = std::size_t(section - s.begin()), d = g + 1;
  EXPECT_EQ(s[d], A);
  EXPECT_EQ(s.front(), 0.0);
  const std::size_t fin = std::size_t(f.npts) - 1 - std::size_t(LI::POINTS_FERMETURE);
  EXPECT_NEAR(s[fin], L, 1e-12);
  EXPECT_EQ(s[fin + 1], s[fin]);
  EXPECT_GT(s.back(), L);

  const auto moment = f.colonne(3, 2), tranchant = f.colonne(2, 2);
  const auto fleche = f.colonne(5, 8), axial = f.colonne(7, 1);
  const double EI = E * I, ES = E * S;
  const double echelle_fleche = A * B * (L * L - B * B - A * A) / (6 * EI * L);
  for (std::size_t j = 0; j <= fin; ++j) {
    SCOPED_TRACE(s[j]);
    const double x = s[j];
    const bool avant = j <= g;
    EXPECT_NEAR(moment[j], avant ? x * B / L : A * (L - x) / L, 1e-9);
    EXPECT_NEAR(std::abs(tranchant[j]), avant ? x / L : (L - x) / L, 1e-9);
    const double delta = avant ? x * B * (L * L - B * B - x * x) / (6 * EI * L)
                               : A * (L - x) * (L * L - A * A - (L - x) * (L - x)) / (6 * EI * L);
    // The two points brought onto the section carry each side's own value
    // of the curved deflection line (a cubic, extended to the section from
    // four points of its side); a rigid support is a stiff spring (about
    // 1e14 here), whose give adds 1/k to the axial line (a part in 1e5).
    EXPECT_NEAR(fleche[j], delta, 1e-6 * echelle_fleche);
    EXPECT_NEAR(axial[j], std::min(x, A) / ES, 1e-4 * A / ES);
  }
  EXPECT_NEAR(moment[g], A * B / L, 1e-12);
  EXPECT_NEAR(moment[d], A * B / L, 1e-12);
  EXPECT_NEAR(std::abs(tranchant[g] - tranchant[d]), 1.0, 1e-12);
  for (int b : {1, 2, 3, 5, 6, 7}) {
    EXPECT_EQ(f.colonne(b, 1)[fin + 1], 0.0) << b;
    EXPECT_EQ(f.colonne(b, 1).back(), 0.0) << b;
  }
  // The axial line does not vanish at the deck's end: it falls there.
  EXPECT_NEAR(axial[fin], A / ES, 1e-4 * A / ES);
  EXPECT_EQ(moment.back(), 0.0);
  // Only the ranks the cases load are computed: local 1 and 2, global 2.
  for (int r : {3, 4, 5, 6, 7, 9, 10, 11, 12})
    for (double v : f.colonne(3, r)) EXPECT_EQ(v, 0.0) << r;
}

// A span of L on two bars whose second runs against the deck (from node 3
// at L back to node 2 at L / 2): its points go from its end node, and a
// section x from its origin stands at L - x along the deck. At a bar's end
// (its origin at the deck's end, its end at the junction) and inside it,
// the section's line jumps exactly there (two points at its abscissa along
// the deck): the moment peaks at a (L - a) / L on both, the shear jumps by
// 1, as on a bar that runs along the deck.
TEST(LiCalculLiPrincipales, SectionOfABarAgainstTheDeck) {
  Poutre z(2, {false, true});
  // The section's abscissa on bar 2 and where it stands along the deck.
  for (const double x : {L / 2, 0.0, 1.5}) {
    SCOPED_TRACE(x);
    LI::T_FAMILLE_LI f;
    int npts_max = 0;
    ASSERT_TRUE(lignes_section(z, {1, 2}, 2, x, {1, 1, 1}, f, npts_max));
    ASSERT_EQ(f.BARRE_LE_LONG, (std::vector<char>{1, 0}));
    const double a = L - x;
    const auto& s = f.TAB_S;
    const auto section = std::find(s.begin(), s.end(), a);
    ASSERT_NE(section, s.end());
    const std::size_t g = std::size_t(section - s.begin()), d = g + 1;
    ASSERT_LT(d, s.size());
    EXPECT_EQ(s[d], a);
    const auto moment = f.colonne(3, 2), tranchant = f.colonne(2, 2);
    EXPECT_NEAR(std::abs(moment[g]), a * (L - a) / L, 1e-9);
    EXPECT_NEAR(std::abs(moment[d]), a * (L - a) / L, 1e-9);
    EXPECT_NEAR(std::abs(tranchant[g] - tranchant[d]), 1.0, 1e-9);
  }
}

// Two continuous spans of Lc (supports at 0, Lc, 2 Lc) on four bars of Lc / 2:
// the moment's line at a section of span 1 is curved (the support's
// moment, -xi (Lc^2 - xi^2) / (4 Lc^2) for a unit load at xi in span 1, its
// mirror in span 2, weighs it by a / Lc), so the value each side takes on
// the section must be the line's own there, not its chord's extension over
// the kernel's thousandth of the bar. M(a; xi) = M0(a; xi) + a / Lc M_B(xi),
// at a section inside bar 1 and at the node between bars 1 and 2 read
// from either bar (bar 1's end, bar 2's origin); the peak a (Lc - a) / Lc +
// a / Lc M_B(a) on both points of the section, every other point on the line.
TEST(LiCalculLiPrincipales, CurvedLineTakesItsOwnValueOnTheSection) {
  constexpr double Lc = 10.0;
  struct Continue : ZoneFacade {
    Continue() {
      EXPECT_EQ(creer(210, 5, 4, 3), 0);
      for (int i = 1; i <= 5; ++i) noeud(i, {Lc / 2 * (i - 1), 0.0});
      for (int b = 1; b <= 4; ++b) barre(b, b, b + 1, E, 0.4 * E, {S, 0.0, I});
      appui_rigide(1, 1, {1, 1, 0});
      appui_rigide(2, 3, {0, 1, 0});
      appui_rigide(3, 5, {0, 1, 0});
      int ier = -1;
      Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, WB, WB, KB, ier);
      EXPECT_EQ(ier, 0);
    }
  };
  const auto M_B = [&](double xi) {
    const double u = xi <= Lc ? xi : 2 * Lc - xi;
    return -u * (Lc * Lc - u * u) / (4 * Lc * Lc);
  };
  const auto ligne = [&](double a, double xi) {
    const double m0 = xi > Lc ? 0.0 : xi <= a ? xi * (Lc - a) / Lc : a * (Lc - xi) / Lc;
    return m0 + a / Lc * M_B(xi);
  };
  const struct {
    int barre;
    double x, a;  // on the bar, along the deck
  } sections[] = {{1, 1.5, 1.5}, {1, Lc / 2, Lc / 2}, {2, 0.0, Lc / 2}, {2, 2.0, Lc / 2 + 2.0}};
  for (const auto& sec : sections) {
    SCOPED_TRACE(::testing::Message() << "bar " << sec.barre << " at " << sec.x);
    Continue z;
    LI::T_FAMILLE_LI f;
    int npts_max = 0;
    int ier = -1;
    const std::vector<int> barres = {1, 2, 3, 4};
    LI::LI_INIT_LI_PRINCIPALES(PAS, barres, npts_max, z.WB, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    bool instable = true;
    int equation = -1;
    const std::vector<char> demande = {1, 1, 1};
    LI::LI_CALCUL_LI_PRINCIPALES(LI::OBJ_SECTION, sec.barre, sec.x, demande, PAS, barres, ILOC, IGLO, 3, npts_max, f,
                                 instable, equation, z.WB, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    const auto& s = f.TAB_S;
    const auto moment = f.colonne(3, 2);
    const std::size_t fin = std::size_t(f.npts) - 1 - std::size_t(LI::POINTS_FERMETURE);
    int sur_section = 0;
    for (std::size_t j = 0; j <= fin; ++j) {
      SCOPED_TRACE(s[j]);
      EXPECT_NEAR(moment[j], ligne(sec.a, s[j]), 1e-7);
      if (s[j] == sec.a) ++sur_section;
    }
    EXPECT_GE(sur_section, 2) << "the section's two sides";
  }
}

// A span of 300 m on two bars of 150 m, the section at the first bar's end
// (x = 150 exactly): the kernel's section, moved inside its bar by a
// distance its end's abscissa can hold (1e-14 alone rounds to the end
// itself there, a dislocation on the node: no line), peaks at 150 x 150 /
// 300 = 75 on its two points, the shear jumping by 1.
TEST(LiCalculLiPrincipales, SectionAtTheEndOfALongBar) {
  constexpr double Ll = 300.0;
  Poutre z(2, {}, Ll);
  LI::T_FAMILLE_LI f;
  int npts_max = 0;
  ASSERT_TRUE(lignes_section(z, {1, 2}, 1, Ll / 2, {1, 1, 1}, f, npts_max, 5.0));
  const auto& s = f.TAB_S;
  const auto moment = f.colonne(3, 2), tranchant = f.colonne(2, 2);
  std::vector<std::size_t> sur;
  for (std::size_t j = 0; j < s.size(); ++j)
    if (s[j] == Ll / 2) sur.push_back(j);
  ASSERT_GE(sur.size(), 2u);
  for (const std::size_t j : sur) EXPECT_NEAR(moment[j], 75.0, 1e-6) << j;
  EXPECT_NEAR(std::abs(tranchant[sur.front()] - tranchant[sur.back()]), 1.0, 1e-9);
}

}  // namespace
