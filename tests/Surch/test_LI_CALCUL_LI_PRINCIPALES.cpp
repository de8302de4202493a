// The principal influence lines of a studied section, all its blocks in one
// request, against the closed forms of a simply supported beam (span L,
// section at a, b = L - a): bending moment x b / L before the section and
// a (L - x) / L after it, its peak a b / L standing on the section itself;
// shear x / L and (L - x) / L on either side, a jump of 1 at the section;
// deflection at the section under a unit load at x, x b (L^2 - b^2 - x^2) /
// (6 E I L) before it (Maxwell's reciprocity, the deflection line of a load
// at the section); axial displacement at the section under a unit axial
// force at x, min(x, a) / (E S). The blocks not asked for stay empty and
// every block ends 0 just past the deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../Noyau_facade/ZoneFacade.hpp"
#include "Surch/LI_CALCUL_LI_PRINCIPALES_MOD.hpp"

namespace {

namespace LI = LI_CALCUL_LI_PRINCIPALES_MOD;

constexpr double L = 10.0, A = 3.0, B = L - A, E = 3e10, S = 0.5, I = 0.05, PAS = 0.5;

// One bar of span L: pin on node 1, roller on node 2, stiffness built.
struct Poutre : ZoneFacade {
  Poutre() {
    EXPECT_EQ(creer(210, 2, 1, 2), 0);
    noeud(1, {0.0, 0.0});
    noeud(2, {L, 0.0});
    barre(1, 1, 2, E, 0.4 * E, {S, 0.0, I});
    appui_rigide(1, 1, {1, 1, 0});
    appui_rigide(2, 2, {0, 1, 0});
    int ier = -1;
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, WB, WB, KB, ier);
    EXPECT_EQ(ier, 0);
  }
};

TEST(LiCalculLiPrincipales, SimpleBeamSectionAgainstClosedForms) {
  Poutre z;
  const std::vector<int> barres = {1}, ILOC = {1, 1, 0}, IGLO = {0, 1, 0};
  int npts_max = 0, ier = -1;
  LI::LI_INIT_LI_PRINCIPALES(PAS, barres, npts_max, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(npts_max, 21);
  // Blocks: 1..3 the efforts, 4..6 the global displacements, 7..8 the
  // displacements in the bar's axes; block 4 and block 8 not asked for.
  const std::vector<char> demande = {1, 1, 1, 0, 1, 1, 1, 0};
  LI::T_FAMILLE_LI f;
  bool instable = true;
  int equation = -1;
  LI::LI_CALCUL_LI_PRINCIPALES(LI::OBJ_SECTION, 1, A, demande, PAS, barres, ILOC, IGLO, 3, npts_max, f, instable,
                               equation, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_FALSE(instable);
  EXPECT_TRUE(f.colonne(4, 2).empty());
  EXPECT_TRUE(f.colonne(8, 1).empty());
  ASSERT_EQ(f.npts, int(f.TAB_S.size()));
  // The section stands on two points brought onto it, then the closing point.
  const auto& s = f.TAB_S;
  const auto section = std::find(s.begin(), s.end(), A);
  ASSERT_NE(section, s.end());
  const std::size_t g = std::size_t(section - s.begin()), d = g + 1;
  EXPECT_EQ(s[d], A);
  EXPECT_EQ(s.front(), 0.0);
  EXPECT_NEAR(s[std::size_t(f.npts) - 2], L, 1e-12);
  EXPECT_GT(s.back(), L);

  const auto moment = f.colonne(3, 2), tranchant = f.colonne(2, 2);
  const auto fleche = f.colonne(5, 8), axial = f.colonne(7, 1);
  const double EI = E * I, ES = E * S;
  const double echelle_fleche = A * B * (L * L - B * B - A * A) / (6 * EI * L);
  for (std::size_t j = 0; j + 1 < std::size_t(f.npts); ++j) {
    SCOPED_TRACE(s[j]);
    const double x = s[j];
    const bool avant = j <= g;
    EXPECT_NEAR(moment[j], avant ? x * B / L : A * (L - x) / L, 1e-9);
    EXPECT_NEAR(std::abs(tranchant[j]), avant ? x / L : (L - x) / L, 1e-9);
    const double delta = avant ? x * B * (L * L - B * B - x * x) / (6 * EI * L)
                               : A * (L - x) * (L * L - A * A - (L - x) * (L - x)) / (6 * EI * L);
    // The two points brought onto the section carry each side's straight
    // extension of the curved deflection line (over a segment of 0.5, a few
    // parts in ten thousand); a rigid support is a stiff spring (about 1e14
    // here), whose give adds 1/k to the axial line (a part in 1e5).
    const bool sur_section = j == g || j == d;
    EXPECT_NEAR(fleche[j], delta, (sur_section ? 1e-3 : 1e-6) * echelle_fleche);
    EXPECT_NEAR(axial[j], std::min(x, A) / ES, 1e-4 * A / ES);
  }
  EXPECT_NEAR(moment[g], A * B / L, 1e-12);
  EXPECT_NEAR(moment[d], A * B / L, 1e-12);
  EXPECT_NEAR(std::abs(tranchant[g] - tranchant[d]), 1.0, 1e-12);
  for (int b : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(f.colonne(b, 1).back(), 0.0) << b;
  EXPECT_EQ(moment.back(), 0.0);
  // Only the ranks the cases load are computed: local 1 and 2, global 2.
  for (int r : {3, 4, 5, 6, 7, 9, 10, 11, 12})
    for (double v : f.colonne(3, r)) EXPECT_EQ(v, 0.0) << r;
}

}  // namespace
