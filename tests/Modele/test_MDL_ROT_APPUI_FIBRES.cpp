// Support reactions in the support's axes, and fibre distances along a bar.
#include <numbers>

#include "MODELE_ESSAI.hpp"
#include "Modele/MDL_ROT_APPUI_MOD.hpp"
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"

namespace {

using namespace essai_modele;

class ReactionsLocales : public Modele {};

TEST_F(ReactionsLocales, QuarterTurnByProblemType) {
  struct Cas {
    const char* options;
    int type;
    const char* appui;
    std::vector<double> global, local;
  } cas[] = {
      {"PLAN", 210, "DIAGONALE 1 1 1", {1, 2, 3}, {2, -1, 3}},
      {"GRILLE", 220, "DIAGONALE 1 1 1", {1, 2, 3}, {3, 2, -1}},
      {"ESPACE", 310, "DIAGONALE 1 1 1 1 1 1", {1, 2, 3, 4, 5, 6}, {2, -1, 3, 5, -4, 6}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    executer(std::string("STRUCTURE 3 2 2\nOPTIONS ") + c.options + "\nAPPUI\n1 NOEUD 1 ANGLE 1.5707963267948966 " +
             c.appui + "\n");
    auto r = c.global;
    int ier = -1;
    MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_LOC(c.type, appui(1), r, KB(), WB(), ier);
    EXPECT_EQ(ier, 0);
    for (size_t k = 0; k < r.size(); ++k) EXPECT_NEAR(r[k], c.local[k], 1e-14) << k;
    MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_GLOB(c.type, appui(1), r, KB(), WB(), ier);
    for (size_t k = 0; k < r.size(); ++k) EXPECT_NEAR(r[k], c.global[k], 1e-14) << k;
  }
}

TEST_F(ReactionsLocales, ZeroAngleAndRigidSupport) {
  executer("STRUCTURE 3 2 2\nOPTIONS PLAN\nAPPUI\n1 NOEUD 1 DIAGONALE 1 1 1\n2 NOEUD 2 DX\n");
  std::vector<double> r{1, 2, 3};
  int ier = -1;
  MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_LOC(210, appui(1), r, KB(), WB(), ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(r, (std::vector<double>{1, 2, 3}));
  MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_LOC(210, appui(2), r, KB(), WB(), ier);
  EXPECT_EQ(ier, 43040);
  EXPECT_EQ(r, (std::vector<double>{1, 2, 3}));
}

TEST(FibresLeLongDeLaBarre, InterpolationByLaw) {
  using QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR;
  struct Cas {
    std::array<int, 4> type;
    int D;
    std::vector<double> vw;
    double x;
    std::vector<double> attendu;
  } cas[] = {
      {{1, 0, 2, 0}, 2, {0.5, 0.5, 1.5, 1.5}, 0.5, {1.0, 1.0}},              // linear
      {{1, 0, 4, 0}, 2, {1, 1, 2, 2, 1, 1}, 0.0, {1, 1}},                    // parabola a=1 m=2 c=1
      {{1, 0, 4, 0}, 2, {1, 1, 2, 2, 1, 1}, 0.5, {2, 2}},
      {{1, 0, 4, 0}, 2, {1, 1, 2, 2, 1, 1}, 1.0, {1, 1}},
      {{1, 0, 4, 0}, 2, {0, 0, 1, 1, 4, 4}, 0.25, {0.25, 0.25}},             // x*x*4: (0,0),(0.5,1),(1,4)
      {{1, 0, 1, 0}, 3, {1, 2, 3, 4}, 0.7, {1, 2, 3, 4}},                    // constant
      {{2, 0, 0, 3}, 3, {1, 2, 3, 4}, 0.3, {1, 2, 3, 4}},                    // foundation
      {{1, 0, 3, 0}, 2, {1, 1, 3, 3}, 2.0, {5, 5}},                          // extrapolated
  };
  for (const auto& c : cas) {
    std::vector<double> r(c.attendu.size(), -7);
    QOR_BAR_CALC_FIB_VW_CONTR(c.type, c.D, c.vw, c.x, r);
    for (size_t k = 0; k < r.size(); ++k) EXPECT_DOUBLE_EQ(r[k], c.attendu[k]) << c.type[2] << " x=" << c.x;
  }
  // special bars and unknown forms leave the caller's array
  for (std::array<int, 4> t : {std::array<int, 4>{3, 0, 0, 0}, std::array<int, 4>{1, 0, 7, 0}}) {
    std::vector<double> r{-7, -7};
    QOR_BAR_CALC_FIB_VW_CONTR(t, 2, std::vector<double>{1, 2, 3, 4, 5, 6}, 0.5, r);
    EXPECT_EQ(r, (std::vector<double>{-7, -7}));
  }
}

}  // namespace
