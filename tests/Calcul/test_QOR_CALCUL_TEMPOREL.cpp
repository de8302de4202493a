// The time history under an accelerogram through the program: a mass m on a
// column clamped at its foot (H = 4 m, E I = 16 800 kN m2, k = 3 E I / H^3,
// one massed degree of freedom, no damping) under a ground acceleration
// step a from t = 0. The head moves as u(t) = -(a / w^2)(1 - cos w t): its
// largest excursion is twice the static one, 2 a / w^2, the base shear and
// moment twice m a and m a H. The column itself has no mass, so at every
// step its efforts are those of the static force k u at its head: the unit
// force case of the same file times k u (beam theory: shear P, base moment
// P H, no moment at the head).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;
namespace L = QOR_RESU_LIRE_BD_MOD;
namespace R = QOR_RESU_RESULTATS;

constexpr double H = 4.0, EI = 2.1e8 * 8e-5, MASSE = 10.0, AG = 2.0, DT = 0.01;
constexpr int NB_PAS = 81;  // 0.8 s, beyond the period 0.708 s
constexpr double V = 0.1, I = 8e-5;  // extreme fibre distance, inertia

const double K = 3 * EI / (H * H * H), W2 = K / MASSE;

// The data: a generalised stress 2 Mz on the column; the accelerograms of
// `entetes` (number, title, pivots), all the same step, run first (the run
// itself must set up the bars' study points), then the unit force case.
std::string donnees(const std::vector<std::string>& entetes, const std::string& resultats = "") {
  std::string acc = "AX";
  for (int i = 0; i < NB_PAS; ++i) acc += i == 0 ? " 2." : ", 2.";
  std::string d =
      "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
      "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\n"
      "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n"
      "  SECTION RELATIF 0, 0.5, 1\nMASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nCONTRG 7 'double moment'\nTOUT MZ 2\n";
  for (const std::string& e : entetes)
    d += "ACCELEROGRAMME " + e + "\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" + acc + "\n";
  return d + "EXECUTER ACCELEROGRAMME\nCHARG 1 'force unite'\nNOEUD 2 FX 1\nEXECUTER\n" + resultats + "FINIR\n";
}

// Section k of bar 1 in the results of (kind, case): minima (or values) and
// maxima by position.
struct Section {
  double x = 0;
  std::vector<double> n, x_max;
};
Section section(int type, int cas, int k, std::int32_t& nse) {
  Section s;
  s.n.assign(12, 0.0);
  s.x_max.assign(12, 0.0);
  std::int32_t rang = 0;
  int ier = 0;
  L::SortiesBarre sorties;
  sorties.xe = &s.x;
  sorties.resun = s.n;
  sorties.resux = s.x_max;
  L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, 1, rang, cas, type, k, nse, ier, sorties);
  EXPECT_EQ(ier, 0) << "section " << k << " of kind " << type;
  return s;
}

// The step record of one kind of history 1 at step p, read and found.
TG::TIM_GEN_T_EFFET_STR PAS(int type, int p) {
  TG::TIM_GEN_T_EFFET_STR r;
  bool existe = false;
  int ier = 0;
  TG::TIM_GEN_T_LIRE_EN_BD(r, 1, type, existe, ier, p);
  EXPECT_TRUE(existe && ier == 0) << "kind " << type << ", step " << p;
  return r;
}

}  // namespace

class TemporelProgramme : public essai_calcul::ProgrammeCalcul {
 protected:
  // The envelopes of histories 1 and 2 from the open base (both must exist).
  void deux_enveloppes(TG::TIM_GEN_ENV_STR& e1, TG::TIM_GEN_ENV_STR& e2) {
    bool existe = false;
    int ier = 0;
    TG::TIM_GEN_ENV_LIRE_EN_BD(e1, 1, existe, ier);
    ASSERT_TRUE(existe);
    TG::TIM_GEN_ENV_LIRE_EN_BD(e2, 2, existe, ier);
    ASSERT_TRUE(existe);
  }
};

TEST_F(TemporelProgramme, ColumnUnderAGroundAccelerationStep) {
  DONNEES("f.qor", donnees({"1 'echelon'", "2 'echelon, concomitances' EFFORT TY REACTIONS FX",
                            "3 'echelon, moment d appui' REACTIONS MZ", "4 'echelon, pivot absent' REACTIONS FZ",
                            "5 'echelon, effort seul' EFFORT TY"}));
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();

  // The unit force at the head: shear 1, base moment H, none at the head.
  std::int32_t nse = 0;
  const Section s1 = section(R::RES_CHARGEMENT, 1, 1, nse);
  ASSERT_EQ(nse, 3);
  const Section s3 = section(R::RES_CHARGEMENT, 1, 3, nse);
  EXPECT_NEAR(std::abs(s1.n[1]), 1.0, 1e-9);
  EXPECT_NEAR(std::abs(s1.n[2]), H, 1e-9);
  EXPECT_NEAR(s3.n[2], 0.0, 1e-9);
  // Its fibre stresses at the foot: M v / I (no normal force).
  EXPECT_NEAR(std::abs(s1.n[3]), H * V / I, 1e-6 * H * V / I);
  EXPECT_NEAR(std::abs(s1.n[4]), H * V / I, 1e-6 * H * V / I);

  // Every step: the head's displacement, and the column's efforts at its
  // foot (column 1) and head (column 2) those of the force k u.
  double umin = 1e30, umax = -1e30;
  for (int p = 1; p <= NB_PAS; ++p) {
    SCOPED_TRACE(p);
    const auto dva = PAS(TG::EFF_DVA, p), f = PAS(TG::EFF_FORCE_B, p), ctr = PAS(TG::EFF_CTR_B, p),
               press = PAS(TG::EFF_PRESS_B, p), cg = PAS(TG::EFF_CTRG_B, p);
    ASSERT_TRUE(dva.TAB_DVA && f.TAB_FORCE_B && ctr.TAB_CTR_B && press.TAB_PRESS_B && cg.TAB_CTRG_B);
    const double t = (p - 1) * DT, u = (*dva.TAB_DVA)(4, 1), ku = K * u;
    EXPECT_NEAR(f.TEMPS, t, 1e-12);
    const TG::Table3& F = *f.TAB_FORCE_B;
    ASSERT_EQ(F.n1, 3);
    ASSERT_EQ(F.n2, 2);
    for (int c = 1; c <= 3; ++c) {
      EXPECT_NEAR(F(c, 1, 1), ku * s1.n[std::size_t(c - 1)], 1e-6 * MASSE * AG * H) << "foot " << c;
      EXPECT_NEAR(F(c, 2, 1), ku * s3.n[std::size_t(c - 1)], 1e-6 * MASSE * AG * H) << "head " << c;
      EXPECT_EQ(F(c, 1, 2), F(c, 1, 1));  // both passes alike
    }
    // Stresses: those of the force k u at both fibres; no foundation, no
    // pressure; the generalised stress 2 Mz at both ends.
    const TG::Table3& S = *ctr.TAB_CTR_B;
    ASSERT_EQ(S.n1, 2);
    ASSERT_EQ(S.n2, 2);
    for (int c = 1; c <= 2; ++c) EXPECT_NEAR(S(c, 1, 1), ku * s1.n[std::size_t(2 + c)], 1e-6 * MASSE * AG * H * V / I);
    for (double x : press.TAB_PRESS_B->v) EXPECT_EQ(x, 0.0);
    const TG::Table3& G = *cg.TAB_CTRG_B;
    ASSERT_EQ(G.n1, 1);
    EXPECT_NEAR(G(1, 1, 1), 2 * F(3, 1, 1), 1e-9 * MASSE * AG * H);
    EXPECT_NEAR(G(1, 2, 1), 2 * F(3, 2, 1), 1e-9 * MASSE * AG * H);
    // The bar's displacements at its ends, in global axes (the bar runs
    // along y, its own x): the clamped foot's, zero (but for the support's
    // penalty), and the head node's.
    const auto dep = PAS(TG::EFF_DEPLA_B, p);
    ASSERT_TRUE(dep.TAB_DEPLA_B);
    for (int c = 1; c <= 3; ++c) {
      EXPECT_NEAR((*dep.TAB_DEPLA_B)(c, 1, 1), 0.0, 1e-6 * 2 * AG / W2) << c;
      EXPECT_NEAR((*dep.TAB_DEPLA_B)(c, 2, 1), (*dva.TAB_DVA)(3 + c, 1), 1e-12 * (1 + std::abs(u))) << c;
    }
    umin = std::min(umin, u);
    umax = std::max(umax, u);
  }
  // The step response: twice the static displacement, never on the other side.
  const double u2 = 2 * AG / W2;
  EXPECT_NEAR(umin, -u2, 0.005 * u2);
  EXPECT_NEAR(umax, 0.0, 1e-12);

  // The envelope published as a results record of kind 14: the head's
  // displacement between -2 a / w^2 and 0; the base moment reaching
  // 2 m a H at the foot, half of it at mid-height, none at the head.
  std::vector<double> n(3), x(3);
  std::int32_t num = 2, rang = 0;
  int ier = 0;
  L::QOR_RESU_LIRE_RESU_1NOEUD(L::PAR_NUMERO, num, rang, 1, R::RES_HISTOIRE, n, x, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(n[0], umin);
  EXPECT_EQ(x[0], umax);
  const double m_pied = 2 * MASSE * AG * H;
  const Section e1 = section(R::RES_HISTOIRE, 1, 1, nse);
  ASSERT_EQ(nse, 3);
  const Section e2 = section(R::RES_HISTOIRE, 1, 2, nse);
  const Section e3 = section(R::RES_HISTOIRE, 1, 3, nse);
  EXPECT_NEAR(std::max(-e1.n[2], e1.x_max[2]), m_pied, 0.005 * m_pied);
  EXPECT_NEAR(std::min(-e1.n[2], e1.x_max[2]), 0.0, 1e-9 * m_pied);
  EXPECT_NEAR(std::max(-e2.n[2], e2.x_max[2]), m_pied / 2, 0.005 * m_pied);
  EXPECT_NEAR(std::max(std::abs(e3.n[2]), std::abs(e3.x_max[2])), 0.0, 1e-6 * m_pied);
  EXPECT_NEAR(std::max(-e1.n[1], e1.x_max[1]), 2 * MASSE * AG, 0.005 * 2 * MASSE * AG);
  EXPECT_NEAR(e2.x, H / 2, 1e-6);
  // Fibre stresses 2 m a H v / I at the foot; the generalised stress twice
  // the moment (position 11: after 3 efforts, 2 stresses, 3 displacements,
  // 2 pressures).
  const double s_pied = m_pied * V / I;
  EXPECT_NEAR(std::max(-e1.n[3], e1.x_max[3]), s_pied, 0.005 * s_pied);
  EXPECT_NEAR(std::max(-e1.n[10], e1.x_max[10]), 2 * m_pied, 0.01 * m_pied);

  // History 2, the same step with the bar pivot Ty: each extreme of a bar
  // end keeps the values of the step that gave it. The head's velocity
  // is then that of the largest excursion (nearly 0) where the plain
  // envelope keeps its own extremes +-a / w; the node envelope is the same
  // in both modes.
  TG::TIM_GEN_ENV_STR e_1, e_2;
  bool existe = false;
  TG::TIM_GEN_ENV_LIRE_EN_BD(e_1, 1, existe, ier);
  ASSERT_TRUE(existe);
  TG::TIM_GEN_ENV_LIRE_EN_BD(e_2, 2, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(e_2.PIVOTS, (std::array<std::int32_t, 3>{0, 1, 2}));
  const double w = std::sqrt(W2), v_max = AG / w;
  EXPECT_NEAR(e_1.TAB_VITES_B_ENV(1, 2, 1), v_max, 0.02 * v_max);
  EXPECT_NEAR(e_1.TAB_VITES_B_ENV(1, 2, 2), -v_max, 0.02 * v_max);
  // The slot of the peak: the maximum of Ty when the unit force gives a
  // negative shear (u < 0), else the minimum.
  const int pic = s3.n[1] < 0 ? 1 : 2, repos = 3 - pic;
  for (int j : {1, 2}) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(e_2.TAB_FORCE_B_ENV(2, j, pic), e_1.TAB_FORCE_B_ENV(2, j, pic), 1e-12 * m_pied);
    EXPECT_LT(std::abs(e_2.TAB_VITES_B_ENV(1, j, pic)), 0.1 * v_max);
    // The other extreme is the state at rest of step 1 (Ty = 0 is never
    // passed strictly): its whole set 0.
    EXPECT_EQ(e_2.TAB_FORCE_B_ENV(2, j, repos), 0.0);
    EXPECT_EQ(e_2.TAB_FORCE_B_ENV(3, j, repos), 0.0);
    EXPECT_EQ(e_2.TAB_VITES_B_ENV(1, j, repos), 0.0);
  }
  // The foot's moment goes with its shear.
  EXPECT_NEAR(e_2.TAB_FORCE_B_ENV(3, 1, pic), e_2.TAB_FORCE_B_ENV(2, 1, pic) * s1.n[2] / s1.n[1], 1e-9 * m_pied);
  EXPECT_EQ(e_2.TAB_DVA_ENV.v, e_1.TAB_DVA_ENV.v);
  // History 5, the bar pivot Ty alone: its bars as history 2's, its
  // supports, with no pivot of their own, keeping each component's extreme
  // (FX reaching 2 m a), as in the plain envelope.
  TG::TIM_GEN_ENV_STR e_5;
  TG::TIM_GEN_ENV_LIRE_EN_BD(e_5, 5, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(e_5.PIVOTS, (std::array<std::int32_t, 3>{0, 0, 2}));
  EXPECT_EQ(e_5.TAB_FORCE_B_ENV.v, e_2.TAB_FORCE_B_ENV.v);
  EXPECT_EQ(e_5.TAB_REAC_ENV.v, e_1.TAB_REAC_ENV.v);
  EXPECT_NEAR(std::max(std::abs(e_5.TAB_REAC_ENV(1, 1)), std::abs(e_5.TAB_REAC_ENV(1, 2))), 2 * MASSE * AG,
              0.005 * 2 * MASSE * AG);

  // History 3, the support pivot Mz (a plane frame's third reaction): one
  // extreme of the foot is the set of the peak moment 2 m a H, whose shear
  // is that moment over H, the other the state at rest.
  TG::TIM_GEN_ENV_STR e_3;
  TG::TIM_GEN_ENV_LIRE_EN_BD(e_3, 3, existe, ier);
  ASSERT_TRUE(existe);
  const int j = std::abs(e_3.TAB_REAC_ENV(3, 1)) > std::abs(e_3.TAB_REAC_ENV(3, 2)) ? 1 : 2;
  EXPECT_NEAR(std::abs(e_3.TAB_REAC_ENV(3, j)), m_pied, 0.005 * m_pied);
  EXPECT_NEAR(std::abs(e_3.TAB_REAC_ENV(1, j)), std::abs(e_3.TAB_REAC_ENV(3, j)) / H, 1e-9 * m_pied);
  for (int c = 1; c <= 3; ++c) EXPECT_NEAR(e_3.TAB_REAC_ENV(c, 3 - j), 0.0, 1e-9 * m_pied) << c;
  // Its bars, with no pivot of their own, keep each component's extreme.
  EXPECT_EQ(e_3.TAB_FORCE_B_ENV.v, e_1.TAB_FORCE_B_ENV.v);
  EXPECT_EQ(e_3.TAB_VITES_B_ENV.v, e_1.TAB_VITES_B_ENV.v);
  EXPECT_EQ(e_3.TAB_DEPLA_B_DVA_ENV.v, e_1.TAB_DEPLA_B_DVA_ENV.v);
  // History 4, a support pivot Fz, which a plane frame lacks: said, and
  // passed over: the plain envelope of history 1.
  EXPECT_NE(sortie_.find("attention : composante : Fz ignoree"), std::string::npos) << sortie_;
  TG::TIM_GEN_ENV_STR e_4;
  TG::TIM_GEN_ENV_LIRE_EN_BD(e_4, 4, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(e_4.PIVOTS, (std::array<std::int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(e_4.TAB_REAC_ENV.v, e_1.TAB_REAC_ENV.v);
}

// A bar pivot that names no component of a plane frame (an effort or a
// displacement along z or about x or y, a third stress or pressure, an
// undefined generalised stress) is refused before any step; a grid keeps
// rx, z, ry.
TEST_F(TemporelProgramme, ABarPivotOutsideTheStructureIsRefused) {
  TG::TIM_GEN_ENV_STR e;
  TG::TIM_GEN_ENV_ALLOUER_ENV(e, 3, 2, 2, 1, 1, 2, 0);
  for (std::int32_t p : {3, 4, 5, 9, 13, 14, 15, 19, 21, -1}) {
    e.PIVOTS = {0, 0, p};
    EXPECT_EQ(TG::TIM_GEN_ENV_CUMULER(e, TG::TIM_GEN_T_EFFET_STR{}), TG::TIM_PIVOT_INVALIDE) << p;
  }
  for (std::int32_t p : {0, 1, 2, 6, 7, 8, 11, 12, 16, 17, 18}) {
    e.PIVOTS = {0, 0, p};
    EXPECT_EQ(TG::TIM_GEN_ENV_CUMULER(e, TG::TIM_GEN_T_EFFET_STR{}), TG::TIM_OK) << p;
  }
  e.grille = true;
  for (std::int32_t p : {3, 4, 5}) {
    e.PIVOTS = {0, 0, p};
    EXPECT_EQ(TG::TIM_GEN_ENV_CUMULER(e, TG::TIM_GEN_T_EFFET_STR{}), TG::TIM_OK) << p;
  }
  e.PIVOTS = {0, 0, 6};
  EXPECT_EQ(TG::TIM_GEN_ENV_CUMULER(e, TG::TIM_GEN_T_EFFET_STR{}), TG::TIM_PIVOT_INVALIDE);
}

// The rows of numbers that follow the first line holding `entete` after
// `debut` in the listing, up to the next heading (a line naming the time,
// an object or a new history); page headers and blank lines are passed over.
static std::vector<std::vector<double>> LIGNES(const std::string& l, std::size_t debut, const std::string& entete,
                                               std::size_t& fin) {
  std::vector<std::vector<double>> rows;
  std::size_t p = l.find(entete, debut);
  if (p == std::string::npos) return rows;
  p = l.find('\n', p) + 1;
  while (p < l.size()) {
    const std::size_t e = l.find('\n', p);
    const std::string ligne = l.substr(p, e - p);
    const bool titre = ligne.find("Temps") != std::string::npos || ligne.find("Barre :") != std::string::npos ||
                       ligne.find("Sollicitation") != std::string::npos ||
                       (ligne.find("HISTORIQUE :") != std::string::npos && ligne.find("(suite)") == std::string::npos);
    if (titre) break;
    std::istringstream in(ligne);
    std::vector<double> r;
    for (double v; in >> v;) r.push_back(v);
    if (!r.empty() && in.eof()) rows.push_back(r);
    p = e + 1;
  }
  fin = p;
  return rows;
}

// The listing of the history: per bar its efforts, fibre stresses,
// pressures and generalised stress against time at its foot and head; with
// no object named, the node tables step by step.
TEST_F(TemporelProgramme, HistoryListingOfTheColumn) {
  DONNEES("f.qor", donnees({"1 'echelon'"}, "LISTING 'f.lis'\nRESULTATS\nHISTO 1 BARRE 1 EFFORT CONTR PRESS CONTRG\n"
                                            "RESULTATS\nHISTO 1 DEPLA\n"));
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  const std::string l = essai_calcul::LIRE(dir_ / "f.lis");
  std::size_t fin = 0;
  const auto efforts = LIGNES(l, 0, "   Mz", fin);
  ASSERT_EQ(efforts.size(), std::size_t(NB_PAS)) << l;
  const auto efforts_tete = LIGNES(l, fin, "   Mz", fin);
  ASSERT_EQ(efforts_tete.size(), std::size_t(NB_PAS));
  const auto ctr = LIGNES(l, fin, " Ctr Wy", fin);
  ASSERT_EQ(ctr.size(), std::size_t(NB_PAS));
  LIGNES(l, fin, " Ctr Wy", fin);
  const auto press = LIGNES(l, fin, "   Py", fin);
  ASSERT_EQ(press.size(), std::size_t(NB_PAS));
  LIGNES(l, fin, "   Py", fin);
  const auto cg = LIGNES(l, fin, "contrainte gen", fin);
  ASSERT_EQ(cg.size(), std::size_t(NB_PAS));
  double mmax = 0;
  for (std::size_t p = 0; p < efforts.size(); ++p) {
    SCOPED_TRACE(p);
    ASSERT_EQ(efforts[p].size(), 5u);  // t, x, N, Ty, Mz
    ASSERT_EQ(ctr[p].size(), 4u);      // t, x, two fibres
    ASSERT_EQ(cg[p].size(), 3u);       // t, x, the definition 7
    EXPECT_NEAR(efforts_tete[p][1], H, 1e-4);
    const double m = efforts[p][4];
    mmax = std::max(mmax, std::abs(m));
    // Five figures printed (both sides rounded): M v / I at both fibres,
    // 2 M, no pressure.
    const double pic = 2 * MASSE * AG * H;
    EXPECT_NEAR(std::abs(ctr[p][2]), std::abs(m) * V / I, 2e-4 * pic * V / I);
    EXPECT_NEAR(std::abs(ctr[p][3]), std::abs(m) * V / I, 2e-4 * pic * V / I);
    EXPECT_NEAR(cg[p][2], 2 * m, 4e-4 * pic);
    EXPECT_EQ(press[p][2], 0.0);
  }
  EXPECT_NEAR(mmax, 2 * MASSE * AG * H, 0.005 * 2 * MASSE * AG * H);

  // Tables by step: at each step its time and the node lines (foot at
  // rest, head).
  std::vector<double> u;
  std::size_t p = l.find("HISTORIQUE :", fin);
  for (int s = 0; s < NB_PAS; ++s) {
    p = l.find("Temps :", p);
    ASSERT_NE(p, std::string::npos) << s;
    const auto noeuds = LIGNES(l, p, "DX", fin);
    ASSERT_EQ(noeuds.size(), 2u) << s;
    EXPECT_EQ(noeuds[0][1], 0.0);
    u.push_back(noeuds[1][1]);
    p = fin;
  }
  EXPECT_NEAR(*std::min_element(u.begin(), u.end()), -2 * AG / W2, 0.005 * 2 * AG / W2);
}

// Two such columns side by side under the same ground step: column 1-2 on a
// rigid clamp (support 1), column 3-4 on an elastic support turned by
// a = 30 degrees (support 2, stiff along its own axes). Each column is a
// massless bar under its head mass, so at every step the horizontal
// reaction at its foot balances the mass's absolute inertia,
// FX = m (u'' + a_g); on the clamped column that is also -k u with
// k = 3 E I / H^3; no vertical mass: FY = 0; the foot moment of the head
// force, MZ = -H FX. In the inclined support's axes (x' along the angle)
// the reactions are (c FX + s FY, -s FX + c FY, MZ); the rigid support has
// no axes of its own and keeps the global ones.
TEST_F(TemporelProgramme, ReactionsStepByStepAndInTheSupportsAxes) {
  const double a = std::numbers::pi / 6, c = std::cos(a), s = std::sin(a);
  std::string acc = "AX";
  for (int i = 0; i < NB_PAS; ++i) acc += i == 0 ? " 2." : ", 2.";
  DONNEES("f.qor",
          "STRUCTURE 4 2 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\n3 5. 0.\n4 5. 4.\nBARRE\n1 1 2\n2 3 4\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 3 ANGLE 0.5235987755982988 DIAGONALE 1E7 1E10 1E10\n"
          "SECTIONS\n  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nNOEUD 4 DIAGONALE 10. 0. 0.\n"
          "ACCELEROGRAMME 1 'echelon'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" + acc + "\n"
          "EXECUTER ACCELEROGRAMME\nLISTING 'f.lis'\nRESULTATS\nHISTO 1 APPUI GLOBAL\n"
          "RESULTATS\nHISTO 1 APPUI LOCAL DEPLA\nFINIR\n");
  // The axes word is taken by the request (GLOBAL was left to the next
  // line, an error) and the switches after it are read.
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();

  // The stored reactions of every step (global axes), against the balance
  // of each column; kept for the listing.
  std::vector<std::array<double, 6>> R;
  const double pic = 2 * MASSE * AG;
  for (int p = 1; p <= NB_PAS; ++p) {
    SCOPED_TRACE(p);
    const auto dva = PAS(TG::EFF_DVA, p), reac = PAS(TG::EFF_REAC, p);
    ASSERT_TRUE(dva.TAB_DVA && reac.TAB_REAC);
    EXPECT_NEAR(reac.TEMPS, (p - 1) * DT, 1e-12);
    const TG::Table3& t = *reac.TAB_REAC;
    ASSERT_EQ(t.n1, 6);
    std::array<double, 6> r{};
    for (int k = 0; k < 6; ++k) r[std::size_t(k)] = t(k + 1, 1);
    const TG::Table3& d = *dva.TAB_DVA;
    const double u2 = d(4, 1), a2 = d(4, 3), a4 = d(10, 3);
    EXPECT_NEAR(r[0], -K * u2, 1e-9 * pic);
    EXPECT_NEAR(r[0], MASSE * (a2 + AG), 1e-6 * pic);
    EXPECT_NEAR(r[1], 0.0, 1e-9 * pic);
    EXPECT_NEAR(r[2], -H * r[0], 1e-9 * pic * H);
    EXPECT_NEAR(r[3], MASSE * (a4 + AG), 1e-6 * pic);
    EXPECT_NEAR(r[4], 0.0, 1e-6 * pic);
    EXPECT_NEAR(r[5], -H * r[3], 1e-6 * pic * H);
    R.push_back(r);
  }
  // The response is that of the step: the clamped foot's shear reaches
  // twice m a_g.
  double fmax = 0;
  for (const auto& r : R) fmax = std::max(fmax, r[0]);
  EXPECT_NEAR(fmax, pic, 0.005 * pic);

  // Five figures printed: each value within one unit of the fifth.
  const auto proche = [&](double lu, double attendu, const char* quoi) {
    EXPECT_NEAR(lu, attendu, 1e-4 * std::max(std::abs(attendu), 1e-3 * pic)) << quoi;
  };
  const std::string l = essai_calcul::LIRE(dir_ / "f.lis");
  const std::size_t h1 = l.find("HISTORIQUE :"), h2 = l.find("RESULTATS DE L HISTORIQUE :        1 --- echelon\n",
                                                             h1 + 1);
  ASSERT_NE(h2, std::string::npos) << l;
  // A support's history against time: N rows of t, FX, FY, MZ.
  const auto historique_appui = [&](std::size_t debut, int appui, std::size_t& fin) {
    const std::size_t p = l.find("Appui :         " + std::to_string(appui), debut);
    EXPECT_NE(p, std::string::npos) << appui;
    return LIGNES(l, p, "Temps", fin);
  };
  // Request 1, the switch alone: the supports named, one history each, in
  // global axes; no node named, none asked: no node table.
  std::size_t fin = 0;
  EXPECT_EQ(l.substr(h1, h2 - h1).find("Noeud"), std::string::npos);
  for (int appui : {1, 2}) {
    SCOPED_TRACE(appui);
    const auto rows = historique_appui(h1, appui, fin);
    ASSERT_EQ(rows.size(), std::size_t(NB_PAS));
    ASSERT_LT(fin, h2);
    for (std::size_t p = 0; p < rows.size(); ++p) {
      ASSERT_EQ(rows[p].size(), 4u) << p;
      for (int k = 0; k < 3; ++k) proche(rows[p][std::size_t(k + 1)], R[p][std::size_t(3 * (appui - 1) + k)], "global");
    }
  }

  // Request 2, the supports in their own axes and displacements: the node
  // tables and the reactions by time step (the displacements are not
  // dropped for having named the supports), then each support's history.
  const auto local = [&](const std::array<double, 6>& r, int k) {
    return k == 0 ? c * r[3] + s * r[4] : k == 1 ? -s * r[3] + c * r[4] : r[5];
  };
  const std::string entete = std::string("  Appui") + std::string(26, ' ') + "FX";
  std::size_t p = h2;
  for (int pas = 0; pas < NB_PAS; ++pas) {
    SCOPED_TRACE(pas);
    p = l.find(entete, p);
    ASSERT_NE(p, std::string::npos);
    const auto rows = LIGNES(l, p, "FX", fin);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 4u);
    EXPECT_EQ(rows[0][0], 1.0);
    EXPECT_EQ(rows[1][0], 2.0);
    for (int k = 0; k < 3; ++k) {
      proche(rows[0][std::size_t(k + 1)], R[std::size_t(pas)][std::size_t(k)], "rigid");
      proche(rows[1][std::size_t(k + 1)], local(R[std::size_t(pas)], k), "inclined");
    }
    p = fin;
  }
  EXPECT_NE(l.find("  Noeud", h2), std::string::npos);
  EXPECT_LT(l.find("  Noeud", h2), l.find(entete, h2));
  const auto rigide = historique_appui(h2, 1, fin);
  const auto incline = historique_appui(h2, 2, fin);
  ASSERT_EQ(rigide.size(), std::size_t(NB_PAS));
  ASSERT_EQ(incline.size(), std::size_t(NB_PAS));
  for (std::size_t q = 0; q < rigide.size(); ++q) {
    SCOPED_TRACE(q);
    for (int k = 0; k < 3; ++k) {
      proche(rigide[q][std::size_t(k + 1)], R[q][std::size_t(k)], "rigid");
      proche(incline[q][std::size_t(k + 1)], local(R[q], k), "inclined");
    }
  }
  // The clamped foot's peak in the listing: 2 m a_g, by hand.
  double lu = 0;
  for (const auto& r : rigide) lu = std::max(lu, r[1]);
  EXPECT_NEAR(lu, pic, 0.005 * pic);
}

// ---- input a time history cannot run on: refused with its message -----------------------

namespace {

// The column of the tests above without its accelerogram: masses, no run.
const std::string COLONNE =
    "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
    "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
    "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
    "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\n";
const std::string TROIS_PAS = "PASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\nAX 2., 2., 2.\n";
// A span of 10 m in two bars of steel (their mass from the density), the
// deck of the dynamic convoys.
const std::string TRAVEE =
    "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n"
    "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\n"
    "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"
    "SECTIONS\n  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT\nTABLIER\nBARRE 1 A 2\n";

}  // namespace

// Each case: its data, the message it must give, and no history stored
// under the number (the envelope of history 1 is absent). A message that
// begins with "attention" is a warning: the program ends with status 0.
TEST_F(TemporelProgramme, InputThatCannotRunIsRefusedWithItsMessage) {
  const std::string pont = [] {
    std::string d = "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n"
                    "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 "
                    "ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"
                    "SECTIONS\n  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT\n";
    return d;
  }();
  const std::string convoi = "CONVOI 1 'essieu'\nAXES GLOBAL FY -1\nESSIEUX\n1 ABSCISSE 0. POIDS 100. CONTACT 0.2 0.2 "
                             "DECALAGES 0\nCONVOI 2 'vide'\nAXES GLOBAL FY -1\n";
  std::string amorti_99 = COLONNE;
  amorti_99.replace(amorti_99.find("POISSON 0.3\n"), 12, "POISSON 0.3 AMORTISSEMENT 99\n");
  struct Cas {
    const char* nom;
    std::string donnees, message;
  };
  const std::vector<Cas> cas = {
      {"accelerogram 0", COLONNE + "ACCELEROGRAMME 0 'zero'\n" + TROIS_PAS + "EXECUTER ACCELEROGRAMME\n",
       "erreur, definition accelerogramme : numero nul ou negatif (a partir de 1) :         0"},
      // Three rows at 1E308 s: the third instant would be infinite.
      {"step beyond the reals", COLONNE + "ACCELEROGRAMME 1 'grand'\nPASTEMPS 1E308 METHODE 1\nACCELERATIONS LISTER\n"
                                          "AX 2., 2., 2.\nEXECUTER ACCELEROGRAMME 1\n",
       "temps au-dela des reels : 1e+308 s x 3 lignes"},
      {"history named, not defined", COLONNE + "EXECUTER 5 ACCELEROGRAMME\n",
       "erreur, calcul temporel : accelerogramme         5 non defini : ignore"},
      // None stored of the run's kind: nothing to integrate, never a run
      // said finished.
      {"no accelerogram stored", COLONNE + "EXECUTER ACCELEROGRAMME\n",
       "erreur, calcul temporel : aucun accelerogramme (ACCELEROGRAMME) en base de donnees : rien a integrer"},
      {"no forced load stored", COLONNE + "EXECUTER DYNAMIQUE\n",
       "erreur, calcul temporel : aucun chargement force (DYNAMIQUE CHARG) en base de donnees : rien a integrer"},
      {"no dynamic convoy stored", pont + "TABLIER\nBARRE 1 A 2\n" + convoi + "EXECUTER DYNAMIQUE CONVOI\n",
       "erreur, calcul temporel : aucun convoi dynamique (DYNAMIQUE CONVOI) en base de donnees : rien a integrer"},
      {"no bar", "STRUCTURE 2 1 1\nOPTIONS PLAN\nNOEUD\n1 0. 0.\n2 0. 4.\nAPPUI\n1 NOEUD 1 DX DY RZ\n"
                 "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nACCELEROGRAMME 1 'a'\n" + TROIS_PAS + "EXECUTER ACCELEROGRAMME\n",
       "erreur, calcul temporel : structure sans barre"},
      {"mode 0", COLONNE + "DYNAMIQUE CHARG 1 'h'\nPASTEMPS 0.01 DUREE 0.1 MODE 0\nBARRE 1 FX 2.\nEXECUTER DYNAMIQUE 1\n",
       "numero de mode nul ou negatif (les modes sont numerotes a partir de 1) :         0"},
      // No frequency, no mode, phase 0: F(t) = sin 0 = 0 at every instant.
      {"forced load zero throughout", COLONNE + "DYNAMIQUE CHARG 1 'h'\nPASTEMPS 0.01 DUREE 0.1\nBARRE 1 FX 2.\n"
                                                "EXECUTER DYNAMIQUE 1\n",
       "charge forcee         1 nulle a tout instant : donner sa frequence (FREQUENCES) ou un mode (MODE)"},
      // A material naming a damping that was never given, with no damping
      // at all and beside a definition that exists: the bar and the number.
      {"material damping 99, none defined",
       amorti_99 + "ACCELEROGRAMME 1 'a'\n" + TROIS_PAS + "EXECUTER ACCELEROGRAMME\n",
       "erreur, calcul temporel : barre         1 : son materiau nomme l amortissement        99 non defini"},
      {"material damping 99, damping 1 defined",
       amorti_99 + "AMORTISSEMENT 1 RAYLEIGH MASSES 0.1 BETAK 0.001\nACCELEROGRAMME 1 'a'\n" + TROIS_PAS +
           "EXECUTER ACCELEROGRAMME\n",
       "erreur, calcul temporel : barre         1 : son materiau nomme l amortissement        99 non defini"},
      {"convoy without a deck", pont + convoi + "DYNAMIQUE CONVOI 1 'sans tablier'\nCONVOI 1 VITESSES 10. PASTEMPS 0.01\n"
                                              "EXECUTER DYNAMIQUE CONVOI 1\n",
       "erreur, calcul temporel : pas de tablier (TABLIER) pour les convois dynamiques"},
      // A convoy still not defined when the run reads it: refused there,
      // named with its dynamic convoy, printed whole.
      {"convoy not defined", pont + "TABLIER\nBARRE 1 A 2\n" + convoi +
                                 "DYNAMIQUE CONVOI 1 'c'\nCONVOI 2147483647 VITESSES 10. PASTEMPS 0.01\n"
                                 "EXECUTER DYNAMIQUE CONVOI 1\n",
       "erreur, calcul temporel : convoi dynamique         1 : convoi 2147483647 non defini (CONVOI) : rien n est "
       "integre"},
      {"convoy without axles", pont + "TABLIER\nBARRE 1 A 2\n" + convoi +
                                   "DYNAMIQUE CONVOI 1 'vide'\nCONVOI 2 VITESSES 10. PASTEMPS 0.01\n"
                                   "EXECUTER DYNAMIQUE CONVOI 1\n",
       "erreur, calcul temporel : convoi         2 sans essieu"},
      // 100,000 steps of the column, each about ten blocks: more than the
      // 786,432 blocks of the shipped base; 1,000,000 steps: more step
      // numbers than the base has.
      {"more steps than the base holds", COLONNE + "DYNAMIQUE CHARG 1 'long'\nPASTEMPS 0.001 DUREE 100. FREQUENCES 1.\n"
                                                   "BARRE 1 FX 2.\nEXECUTER DYNAMIQUE 1\n",
       "historique         1 : 100000 pas ranges x "},
      {"more steps than step numbers", COLONNE + "DYNAMIQUE CHARG 1 'long'\nPASTEMPS 0.001 DUREE 1000. FREQUENCES 1.\n"
                                                 "BARRE 1 FX 2.\nEXECUTER DYNAMIQUE 1\n",
       "1000000 pas ranges, au plus 786432 numeros de pas dans la base : ranger le dernier pas seulement (NON)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DONNEES("f.qor", c.donnees + "FINIR\n");
    // An error ends the program with status 1, a warning alone with 0.
    EXPECT_EQ(EXECUTER({"f.qor"}), c.message.starts_with("attention") ? 0 : 1) << sortie_;
    EXPECT_NE(sortie_.find(c.message), std::string::npos) << sortie_;
    ouvrir_base();
    TG::TIM_GEN_ENV_STR e;
    bool existe = true;
    int ier = 0;
    TG::TIM_GEN_ENV_LIRE_EN_BD(e, 1, existe, ier);
    EXPECT_FALSE(existe);
    fermer_base();
    for (const char* f : {"BASEIND", "BASEDAT"}) std::filesystem::remove(dir_ / f);
  }
}

// A word out of place in DYNAMIQUE is named with the words expected there,
// and the rest of the command is read with it and dropped, never as other
// commands; what was read before it is kept. A forced load left with no
// force (no bar read, or only components the frame does not carry, named
// when read) is not integrated: a history at rest is no result.
TEST_F(TemporelProgramme, AWordOutOfPlaceInDynamiqueAndAForcedLoadOfNothing) {
  const std::string pont = TRAVEE + "CONVOI 1 'essieu'\nAXES GLOBAL FY -1\nESSIEUX\n1 ABSCISSE 0. POIDS 100.\n";
  const std::string rien = "charge forcee         1 : aucune force sur la structure : rien a integrer";
  struct Cas {
    const char* nom;
    std::string donnees;
    std::vector<std::string> dits;  // each said once
    bool integree;                  // the history stored
    int code;                       // the program's exit status
  };
  const std::vector<Cas> cas = {
      {"NON after MODE", COLONNE + "DYNAMIQUE CHARG 1 'h'\nPASTEMPS 0.01 DUREE 0.1 FREQUENCES 1. NON\n"
                                   "COEF 1. PSI 0.\nBARRE 1 FX 2.\nEXECUTER DYNAMIQUE 1\n",
       {"erreur, definition chargement dynamique : charge forcee 1 : mot NON mal place (attendu : PASTEMPS, DUREE, "
        "FREQUENCES, MODE, METHODE, BARRE, PSI, COEF) : la suite de la commande est sautee",
        rien},
       false, 1},
      // The error on the command's second line: its first line is kept.
      {"word on the bar line", COLONNE + "DYNAMIQUE CHARG 1 'h'\nPASTEMPS 0.01 DUREE 0.1 FREQUENCES 1.\n"
                                         "BARRE 1 FX 2. OUI\nEXECUTER DYNAMIQUE 1\n",
       {"charge forcee 1 : mot OUI mal place"}, true, 1},
      {"convoy run", pont + "DYNAMIQUE CONVOI 1 'c'\nCONVOI 1 PASTEMPS 0.5 VITESSES 1. NON\nDUREE 3.\n"
                            "EXECUTER DYNAMIQUE CONVOI 1\n",
       {"erreur, definition chargement dynamique : convoi dynamique 1 : mot NON mal place (attendu : CONVOI, DUREE, "
        "PASTEMPS, VITESSES, VALEUR, METHODE) : la suite de la commande est sautee"},
       true, 1},
      {"out of the plane", COLONNE + "DYNAMIQUE CHARG 1 'h'\nPASTEMPS 0.01 DUREE 0.1 FREQUENCES 1.\n"
                                     "BARRE 1 FZ 2. MX 1.\nEXECUTER DYNAMIQUE 1\n",
       {"attention : valeur sans effet : charge forcee 1, BARRE 1, FZ MX (une ossature plane ne porte que FX, FY, MZ "
        ": aucune force sur ces barres)",
        rien},
       false, 1},
      {"partly out of the plane", COLONNE + "DYNAMIQUE CHARG 1 'h'\nPASTEMPS 0.01 DUREE 0.1 FREQUENCES 1.\n"
                                            "BARRE 1 FX 2. MY 1.\nEXECUTER DYNAMIQUE 1\n",
       {"attention : valeur sans effet : charge forcee 1, BARRE 1, MY (une ossature plane ne porte que FX, FY, MZ)"},
       true, 0},
      {"no bar", COLONNE + "DYNAMIQUE CHARG 1 'h'\nPASTEMPS 0.01 DUREE 0.1 FREQUENCES 1.\nEXECUTER DYNAMIQUE 1\n",
       {"charge forcee 1 sans barre chargee", rien}, false, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const char* f : {"BASEIND", "BASEDAT"}) std::filesystem::remove(dir_ / f);
    DONNEES("f.qor", c.donnees + "FINIR\n");
    EXPECT_EQ(EXECUTER({"f.qor"}), c.code) << sortie_;
    for (const std::string& d : c.dits) EXPECT_EQ(essai_qor::COMPTER(sortie_, d), 1u) << d << "\n" << sortie_;
    // Nothing of the command read as another command.
    EXPECT_EQ(sortie_.find("pas une commande"), std::string::npos) << sortie_;
    EXPECT_EQ(sortie_.find("(attendu : DE)"), std::string::npos) << sortie_;
    ouvrir_base();
    TG::TIM_GEN_ENV_STR e;
    bool existe = false;
    int ier = 0;
    TG::TIM_GEN_ENV_LIRE_EN_BD(e, 1, existe, ier);
    EXPECT_EQ(existe, c.integree);
    fermer_base();
  }
}

// Rayleigh's mass term takes the node masses: the column's head mass of
// 10 t alone (its bar has no density), k = 3 E I / H^3 = 787.5 kN/m,
// w = 8.8741 rad/s; MASSES 0.88741 = 2 xi w gives xi = 5 %, and the step of
// 2 m/s2 peaks at (m a / k)(1 + exp(-pi xi / sqrt(1 - xi^2))) = 0.025397 x
// 1.85447 = 0.047098 m (0.050794 undamped). The history's reactions hold the
// elastic force alone: FX = -k u at every step, while m (a + a_g) = -k u -
// alpha m v differs from it by the damping force.
TEST_F(TemporelProgramme, RayleighMassTermTakesTheNodeMassReactionsAreElastic) {
  std::string acc = "AX";
  for (int i = 0; i < NB_PAS; ++i) acc += i == 0 ? " 2." : ", 2.";
  const double alpha = 0.887412;
  DONNEES("f.qor",
          "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5\nAMORTISSEMENT 1 RAYLEIGH MASSES 0.887412\nMATERIAU 1 'ACIER'\n"
          "YOUNG 2.1E8 POISSON 0.3 AMORTISSEMENT 1\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\n"
          "SECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\nMASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\n"
          "ACCELEROGRAMME 1 'echelon'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" + acc +
              "\nEXECUTER ACCELEROGRAMME\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  double umax = 0, ecart = 0;
  for (int p = 1; p <= NB_PAS; ++p) {
    SCOPED_TRACE(p);
    const auto dva = PAS(TG::EFF_DVA, p), reac = PAS(TG::EFF_REAC, p);
    ASSERT_TRUE(dva.TAB_DVA && reac.TAB_REAC);
    const TG::Table3& d = *dva.TAB_DVA;
    const double u = d(4, 1), v = d(4, 2), a = d(4, 3), fx = (*reac.TAB_REAC)(1, 1);
    EXPECT_NEAR(fx, -K * u, 1e-6 * MASSE * AG);
    EXPECT_NEAR(MASSE * (a + AG), -K * u - alpha * MASSE * v, 1e-6 * MASSE * AG);
    umax = std::max(umax, std::abs(u));
    ecart = std::max(ecart, std::abs(fx - MASSE * (a + AG)));
  }
  const double pic = MASSE * AG / K * (1 + std::exp(-std::numbers::pi * 0.05 / std::sqrt(1 - 0.05 * 0.05)));
  EXPECT_NEAR(umax, pic, 0.005 * pic);
  EXPECT_GT(ecart, 0.05 * MASSE * AG);  // the damping force is there, and not in the reactions
}

// A history asked for when none is stored says so, as for every family
// (before, the listing gave nothing and said nothing); with one stored, a
// number that is not stored says the same.
TEST_F(TemporelProgramme, AHistoryNotStoredIsSaid) {
  DONNEES("f.qor", COLONNE + "RESULTATS HISTO 1 NOEUD 2 DEPLA\nFIN\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, ":         1 ne sont pas en base de donnees"), 1u) << sortie_;
  DONNEES("f.qor", COLONNE + "ACCELEROGRAMME 1 'a'\n" + TROIS_PAS +
                       "EXECUTER ACCELEROGRAMME\nRESULTATS HISTO 2 NOEUD 2 DEPLA\nFIN\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, ":         2 ne sont pas en base de donnees"), 1u) << sortie_;
}

// A dynamic convoy given without a speed crosses at the record's 1 m/s,
// with the warning that says so: one axle of 100 kN on the 10 m span, the
// history from 0 to L / v = 10 s at steps of 0.5 s (21 lines), the axle at
// midspan at 5 s with the quasi-static deflection P L^3 / (48 EI) = 0.12401 m
// (at 1 m/s the span, 7.3 Hz, follows the axle to within 0.1 %).
TEST_F(TemporelProgramme, AConvoyWithoutSpeedCrossesAtOneMetrePerSecond) {
  DONNEES("f.qor",
          "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\n"
          "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"
          "SECTIONS\n  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT\nTABLIER\nBARRE 1 A 2\n"
          "CONVOI 1 'essieu'\nAXES GLOBAL FY -1\nESSIEUX\n1 ABSCISSE 0. POIDS 100.\n"
          "DYNAMIQUE CONVOI 1 'lent'\nCONVOI 1 PASTEMPS 0.5\nEXECUTER DYNAMIQUE CONVOI 1\n"
          "LISTING 'f.lis'\nRESULTATS\nHISTO 1 NOEUD 2 DEPLA\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention, definition chargement dynamique : convoi dynamique         1 "
                                           "sans vitesse (VITESSES) : 1 m/s"),
            1u)
      << sortie_;
  std::size_t fin = 0;
  const auto lignes = LIGNES(essai_calcul::LIRE(dir_ / "f.lis"), 0, "Temps", fin);
  ASSERT_EQ(lignes.size(), 21u);
  EXPECT_DOUBLE_EQ(lignes.back()[0], 10.0);
  ASSERT_EQ(lignes[10].size(), 4u);
  EXPECT_DOUBLE_EQ(lignes[10][0], 5.0);
  EXPECT_NEAR(lignes[10][2], -100.0 * 1000.0 / (48 * EI), 1e-3 * 0.12401);
}

// A dynamic convoy may name a convoy defined after it, before the run: it
// is stored, the warning says when the convoy must exist, and the run
// reads it. The one axle of 100 kN at 1 m/s on the 10 m span (as above):
// at 5 s, at midspan, P L^3 / (48 EI) = 0.12401 m, whichever comes first.
TEST_F(TemporelProgramme, ADynamicConvoyMayNameAConvoyDefinedAfterIt) {
  const std::string& pont = TRAVEE;
  const std::string convoi = "CONVOI 1 'essieu'\nAXES GLOBAL FY -1\nESSIEUX\n1 ABSCISSE 0. POIDS 100.\n";
  const std::string dynamique = "DYNAMIQUE CONVOI 1 'lent'\nCONVOI 1 VITESSES 1. PASTEMPS 0.5\nFIN\n";
  const std::string apres = "EXECUTER DYNAMIQUE CONVOI 1\nLISTING 'f.lis'\nRESULTATS\nHISTO 1 NOEUD 2 DEPLA\nFINIR\n";
  const std::string avertissement =
      "attention, definition chargement dynamique : convoi dynamique         1 : convoi 1 pas encore defini (CONVOI) "
      ": il doit l etre avant EXECUTER DYNAMIQUE CONVOI";
  for (const bool convoi_d_abord : {true, false}) {
    SCOPED_TRACE(convoi_d_abord);
    for (const char* f : {"BASEIND", "BASEDAT"}) std::filesystem::remove(dir_ / f);
    DONNEES("f.qor", pont + (convoi_d_abord ? convoi + dynamique : dynamique + convoi) + apres);
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, avertissement), convoi_d_abord ? 0u : 1u) << sortie_;
    std::size_t fin = 0;
    const auto lignes = LIGNES(essai_calcul::LIRE(dir_ / "f.lis"), 0, "Temps", fin);
    ASSERT_EQ(lignes.size(), 21u);
    ASSERT_EQ(lignes[10].size(), 4u);
    EXPECT_DOUBLE_EQ(lignes[10][0], 5.0);
    EXPECT_NEAR(lignes[10][2], -100.0 * 1000.0 / (48 * EI), 1e-3 * 0.12401);
  }
}

// A bar carrying an axle has, at its ends, the forces of the axle it
// carries. The deck of two bars of 5 m (numbered 11 and 12) rests on a
// support at each of its three nodes, so the axle's shares go straight
// into the supports and the deck does not move: each bar's end forces are
// those of a simply supported span under the part of the footprint it
// carries. One axle of 100 kN, its footprint 0.6 m long, at 1 m/s: at t
// its load is uniform over [t - 0.6, t] along the deck (what lies before
// the deck is not yet on it). A part of resultant R at a from the bar's
// origin (L = 5), of component c R in the bar's axes: c R (1 - a / L) just
// after the origin, -c R a / L just before the end (the action of the
// origin side on the end side), no moment at either end; nothing on a bar
// the axle is not on. At 5.5 s the footprint straddles the middle node.
// The plane frame loads along -Y (Ty), the space frame along -Z (Tz), the
// deck rising at 3 in 4 along -Y: 0.6 of the weight along its axis (N),
// 0.8 across it (Ty).
TEST_F(TemporelProgramme, ABarCarryingAnAxleHasItsForces) {
  struct Cas {
    const char* nom;
    std::string structure, axes;
    int ndl;
    std::vector<std::pair<int, double>> forces;  // component, its share of the weight
    int moment;
    std::string masses = "";  // beside the bars' (the rising deck's nodes are all held)
  };
  const std::string suite =
      "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n"
      "SECTIONS\n  EFFORT DEPLA 11 A 12\n  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT\n";
  const std::vector<Cas> cas = {
      {"plane frame",
       "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n11 1 2\n12 2 3\n"
       "CARAC\nTOUT SX 0.01 IZ 8E-5\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n",
       "FY -1", 3, {{1, 0.0}, {2, 1.0}}, 3},
      {"space frame",
       "STRUCTURE 3 2 3\nOPTIONS ESPACE\nNBPTE 10\nNOEUD\n1 0. 0. 0.\n2 5. 0. 0.\n3 10. 0. 0.\nBARRE\n11 1 2\n12 2 3\n"
       "CARAC\nTOUT SX 0.01 IX 1E-4 IY 8E-5 IZ 2E-5 IP 1E-4\n"
       "APPUI\n1 NOEUD 1 DX DY DZ RX\n2 NOEUD 2 DZ\n3 NOEUD 3 DY DZ\n",
       "FZ -1", 6, {{1, 0.0}, {2, 0.0}, {3, 1.0}}, 5},
      {"rising deck",
       "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 4. 3.\n3 8. 6.\nBARRE\n11 1 2\n12 2 3\n"
       "CARAC\nTOUT SX 0.01 IZ 8E-5\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DX DY\n3 NOEUD 3 DX DY\n",
       "FY -1", 3, {{1, 0.6}, {2, 0.8}}, 3, "NOEUD 2 DIAGONALE 0. 0. 1.\n"},
  };
  constexpr double P = 100.0, IMPACT = 0.6, LB = 5.0, V = 1.0, DT_C = 0.5;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const char* f : {"BASEIND", "BASEDAT"}) std::filesystem::remove(dir_ / f);
    DONNEES("f.qor", c.structure + suite + c.masses + "TABLIER\nBARRE 11 A 12\nCONVOI 1 'essieu'\nAXES GLOBAL " + c.axes +
                         "\nESSIEUX\n1 ABSCISSE 0. POIDS 100. CONTACT 0.6 0.6 DECALAGES 0\n"
                         "DYNAMIQUE CONVOI 1 'lent'\nCONVOI 1 VITESSES 1. PASTEMPS 0.5\nEXECUTER DYNAMIQUE CONVOI 1\n"
                         "FINIR\n");
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    ouvrir_base();
    for (int p = 1; p <= 21; ++p) {
      SCOPED_TRACE(p);
      const double t = (p - 1) * DT_C, u = std::max(V * t - IMPACT, 0.0), w = V * t;
      const auto f = PAS(TG::EFF_FORCE_B, p);
      ASSERT_TRUE(f.TAB_FORCE_B);
      for (int b = 1; b <= 2; ++b) {
        SCOPED_TRACE(b);
        const double x0 = LB * (b - 1), a1 = std::max(u, x0), a2 = std::min(w, x0 + LB);
        const double R = a2 > a1 ? P * (a2 - a1) / IMPACT : 0.0, a = (a1 + a2) / 2 - x0;
        const int row = c.ndl * (b - 1);
        // (the supports' stiff springs let the nodes move by some P / 1.5E11:
        // 1E-5 of P along a bar's axis)
        for (const auto& [k, part] : c.forces) {
          EXPECT_NEAR((*f.TAB_FORCE_B)(row + k, 1, 1), part * R * (1 - a / LB), 1e-3) << k;
          EXPECT_NEAR((*f.TAB_FORCE_B)(row + k, 2, 1), -part * R * a / LB, 1e-3) << k;
        }
        EXPECT_NEAR((*f.TAB_FORCE_B)(row + c.moment, 1, 1), 0.0, 1e-5);
        EXPECT_NEAR((*f.TAB_FORCE_B)(row + c.moment, 2, 1), 0.0, 1e-5);
      }
    }
    fermer_base();
  }
}

// The room a step takes: the column (2 nodes of 3 equations, one bar, one
// support, no generalised stress) writes kinds 7 and 8 (u, v, a and K u,
// C v, M a: 36 reals each), 1 (3 reactions x 3 passes), 2, 3, 9 and 10
// (3 components x 2 ends x 3 passes) and 4, 5 (2 fibres x 2 ends x 3
// passes); each record has a 64-byte head and takes whole blocks.
TEST(TailleHistoire, OneStepAndTheRefusals) {
  const TG::TaillePas p = TG::TIM_GEN_TAILLE_PAS(3, 2, 6, 1, 1, 0, 1024);
  EXPECT_EQ(p.octets, 2 * (64 + 288) + (64 + 72) + 4 * (64 + 144) + 2 * (64 + 96));
  EXPECT_EQ(p.blocs, 9);
  // A space frame: 6 components, 4 fibres, two generalised stresses; each
  // record over whole blocks of 4,096 bytes.
  const TG::TaillePas q = TG::TIM_GEN_TAILLE_PAS(6, 3, 20000 / 6, 1000, 0, 2, 1024);
  EXPECT_EQ(q.blocs, 2 * ((64 + 48 * 3333 + 4095) / 4096) + 4 * ((64 + 48000 * 6 + 4095) / 4096) +
                         2 * ((64 + 48000 * 4 + 4095) / 4096) + (64 + 96000 + 4095) / 4096);

  namespace T1 = TIM1_RESOL_MOD;
  T1::TailleHistoire t;
  t.dt = 0.01;
  t.nb_pas = 1000;
  t.neq = 6;
  t.pas = {1000, 10};
  t.blocs_libres = 10000;
  t.max_numero = 262144;
  t.disque_libre = 1e9;
  t.memoire = 1e6;
  t.memoire_libre = 1e9;
  EXPECT_EQ(T1::TIM1_TAILLE_REFUSEE(t), "");  // 10,000 blocks, exactly the room
  struct Cas {
    const char* nom;
    std::function<void(T1::TailleHistoire&)> changer;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {"one block short", [](auto& x) { x.blocs_libres = 9999; },
       "1000 pas ranges x 1 ko = 1 Mo, la base n'a que 41 Mo libres (9999 blocs)"},
      {"last step only", [](auto& x) { x.blocs_libres = 10, x.tous_pas = false; }, ""},
      {"disk", [](auto& x) { x.disque_libre = 999999; }, "le disque n'a que 1e+03 ko libres"},
      {"memory", [](auto& x) { x.memoire_libre = 5e5; }, "1 Mo de memoire pour 6 equations, 500 ko disponibles"},
      {"step numbers", [](auto& x) { x.max_numero = 999; }, "1000 pas ranges, au plus 999 numeros de pas"},
      {"infinite instants", [](auto& x) { x.dt = 1e306; }, "pas de temps 1e+306 s x 1000 pas : instants au-dela"},
      {"infinite step", [](auto& x) { x.dt = INFINITY; }, "pas de temps inf s"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    T1::TailleHistoire x = t;
    c.changer(x);
    const std::string r = T1::TIM1_TAILLE_REFUSEE(x);
    if (c.texte.empty())
      EXPECT_EQ(r, "");
    else
      EXPECT_NE(r.find(c.texte), std::string::npos) << r;
  }
  // A history that may run but will store more than 1 GB of the base is
  // said at its start. The footbridge of 31 nodes of 6 equations, 30 bars
  // and 2 supports: its node tables 2 x 8 x 6 x 186 = 2 x 8,928 bytes, its
  // reactions 288, its four bar tables 8,640 each, its two fibre tables
  // 5,760 each, each record with a head of 64 bytes over whole blocks of
  // 4,096: 2 x 3 + 1 + 4 x 3 + 2 x 2 = 23 blocks, 94.2 kB of the base
  // (64.8 kB of values) a step; 12,000 steps 1.13 GB. 10,000 steps (942 MB)
  // or the last step only say nothing.
  const TG::TaillePas passerelle = TG::TIM_GEN_TAILLE_PAS(6, 3, 186, 30, 2, 0, 1024);
  EXPECT_EQ(passerelle.blocs, 23);
  EXPECT_EQ(passerelle.octets, 2 * (64 + 8928) + (64 + 288) + 4 * (64 + 8640) + 2 * (64 + 5760));
  T1::TailleHistoire g = t;
  g.nb_pas = 12000;
  g.pas = passerelle;
  g.octets_bloc = 4096;
  EXPECT_EQ(T1::TIM1_TAILLE_GRANDE(g),
            "12000 pas ranges x 94.2 ko = 1.13 Go de la base (64.8 ko de valeurs par pas) : ranger le dernier pas "
            "seulement avec EXECUTER ... NON");
  g.nb_pas = 10000;
  EXPECT_EQ(T1::TIM1_TAILLE_GRANDE(g), "");
  g.nb_pas = 12000, g.tous_pas = false;
  EXPECT_EQ(T1::TIM1_TAILLE_GRANDE(g), "");
}

// The base a run of the shipped files makes holds a real history: a deck
// grillage of 5 girders x 1,000 stations (5,000 nodes of 6 equations, 5,995
// bars, 100 supports), each step about 12.1 MB (kinds 7 and 8: 2 x 6
// tables of 30,000 reals; four bar kinds of 5,995 x 6 components x 6;
// two fibre kinds of x 4), 200 steps stored whole: 2.4 GB, within the free
// blocks of the base the tiny run leaves. The same history on a disk with
// 1 GB free is still refused, with the disk's figures.
TEST_F(TemporelProgramme, TheShippedBaseHoldsADeckHistoryStoredWhole) {
  DONNEES("f.qor", COLONNE + "ACCELEROGRAMME 1 'echelon'\n" + TROIS_PAS + "EXECUTER ACCELEROGRAMME 1\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  std::int32_t etat = 0;
  std::array<std::int32_t, 10> base{};
  int e = 0;
  VLD_ETAT_BASE(1, etat, base, e);
  fermer_base();
  ASSERT_EQ(e, 0);
  ASSERT_EQ(base[3], 1024);  // words of a block
  const std::int64_t libres = std::int64_t(base[4]) - base[5];
  const TG::TaillePas pas = TG::TIM_GEN_TAILLE_PAS(6, 3, 30000, 5995, 100, 0, base[3]);
  EXPECT_NEAR(double(pas.octets), 12.1e6, 0.05e6);
  namespace T1 = TIM1_RESOL_MOD;
  T1::TailleHistoire t;
  t.dt = 0.01;
  t.nb_pas = 200;
  t.tous_pas = true;
  t.neq = 30000;
  t.pas = pas;
  t.blocs_libres = libres;
  t.octets_bloc = 4 * std::int64_t(base[3]);
  t.max_numero = VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE;
  t.disque_libre = 1e12;
  t.memoire = 1e8;
  t.memoire_libre = 1e10;
  EXPECT_EQ(T1::TIM1_TAILLE_REFUSEE(t), "") << libres << " blocs libres";
  t.disque_libre = 1e9;
  EXPECT_NE(T1::TIM1_TAILLE_REFUSEE(t).find("200 pas ranges x 12.1 Mo = 2.42 Go, le disque n'a que 1 Go libres"),
            std::string::npos)
      << T1::TIM1_TAILLE_REFUSEE(t);
}

// A harmonic force P sin(W t), W = 2 pi f, at the head of the massless
// column (mass m at the head, k = 3 E I / H^3), given its frequency and no
// mode: from rest, undamped, u(t) = (P / k) / (1 - r^2) (sin W t - r sin w t)
// with r = W / w. The load is q = 2 kN/m on the bar in global axes: half of
// q H at each end, P = 4 kN at the head.
TEST_F(TemporelProgramme, ForcedLoadAtItsOwnFrequencyWithoutAMode) {
  constexpr double Q = 2.0, F = 1.0, DT_F = 0.005;
  DONNEES("f.qor", COLONNE + "DYNAMIQUE CHARG 1 'harmonique'\nPASTEMPS 0.005 DUREE 1. FREQUENCES 1.\nBARRE 1 FX 2.\n"
                             "EXECUTER DYNAMIQUE 1\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("sans frequence ni mode"), std::string::npos) << sortie_;
  ouvrir_base();
  const double P = Q * H / 2, w = std::sqrt(W2), W = 2 * std::numbers::pi * F, r = W / w;
  const double amp = P / K / (1 - r * r);
  double umax = 0;
  for (int p = 1; p <= 200; ++p) {
    SCOPED_TRACE(p);
    const auto dva = PAS(TG::EFF_DVA, p);
    ASSERT_TRUE(dva.TAB_DVA);
    const double t = (p - 1) * DT_F, u = (*dva.TAB_DVA)(4, 1);
    EXPECT_NEAR(u, amp * (std::sin(W * t) - r * std::sin(w * t)), 0.01 * amp);
    umax = std::max(umax, std::abs(u));
  }
  EXPECT_GT(umax, amp);  // it moves, beyond the static amplitude
}

// NON keeps the last step alone, under step 1, and the envelope of every
// step; the next EXECUTER without the word stores every step again.
// Accelerograms 1 and 2 are the same step of 2 m/s2.
TEST_F(TemporelProgramme, LastStepOnlyAndTheSwitchOfTheNextRun) {
  std::string acc = "AX";
  for (int i = 0; i < NB_PAS; ++i) acc += i == 0 ? " 2." : ", 2.";
  std::string d = COLONNE;
  for (int n : {1, 2})
    d += "ACCELEROGRAMME " + std::to_string(n) + " 'echelon'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" + acc + "\n";
  DONNEES("f.qor", d + "EXECUTER ACCELEROGRAMME 1 NON\nEXECUTER ACCELEROGRAMME 2\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  TG::TIM_GEN_T_EFFET_STR r;
  bool existe = false;
  int ier = 0;
  TG::TIM_GEN_T_LIRE_EN_BD(r, 1, TG::EFF_DVA, existe, ier, 1);
  ASSERT_TRUE(existe);
  EXPECT_NEAR(r.TEMPS, (NB_PAS - 1) * DT, 1e-12);  // the last step
  TG::TIM_GEN_T_LIRE_EN_BD(r, 1, TG::EFF_DVA, existe, ier, 2);
  EXPECT_FALSE(existe);
  const auto dernier = PAS(TG::EFF_DVA, 1);
  TG::TIM_GEN_T_EFFET_STR r2;
  TG::TIM_GEN_T_LIRE_EN_BD(r2, 2, TG::EFF_DVA, existe, ier, NB_PAS);
  ASSERT_TRUE(existe);
  EXPECT_EQ(r2.TAB_DVA->v, dernier.TAB_DVA->v);
  TG::TIM_GEN_ENV_STR e1, e2;
  deux_enveloppes(e1, e2);
  if (HasFatalFailure()) return;
  EXPECT_EQ(e1.NB_PAS, 1);
  EXPECT_EQ(e2.NB_PAS, NB_PAS);
  EXPECT_EQ(e1.TAB_DVA_ENV.v, e2.TAB_DVA_ENV.v);
  EXPECT_EQ(e1.TAB_FORCE_B_ENV.v, e2.TAB_FORCE_B_ENV.v);
  // The head's excursion reaches twice the static one in both.
  EXPECT_NEAR(e1.TAB_DVA_ENV(4, 1, 2), -2 * AG / W2, 0.005 * 2 * AG / W2);
  // The last step kept alone is the whole record of that step: its nodal
  // forces and its bar tables (both slots) as the run storing every step
  // wrote them.
  for (int type : {TG::EFF_FDVA, TG::EFF_FORCE_B, TG::EFF_DEPLA_B, TG::EFF_ACCEL_B, TG::EFF_CTR_B}) {
    SCOPED_TRACE(type);
    TG::TIM_GEN_T_EFFET_STR a, b;
    TG::TIM_GEN_T_LIRE_EN_BD(a, 1, type, existe, ier, 1);
    ASSERT_TRUE(existe);
    TG::TIM_GEN_T_LIRE_EN_BD(b, 2, type, existe, ier, NB_PAS);
    ASSERT_TRUE(existe);
    for (const auto t : {&TG::TIM_GEN_T_EFFET_STR::TAB_FDVA, &TG::TIM_GEN_T_EFFET_STR::TAB_FORCE_B,
                         &TG::TIM_GEN_T_EFFET_STR::TAB_DEPLA_B, &TG::TIM_GEN_T_EFFET_STR::TAB_ACCEL_B,
                         &TG::TIM_GEN_T_EFFET_STR::TAB_CTR_B}) {
      ASSERT_EQ(bool(a.*t), bool(b.*t));
      if (a.*t) {
        EXPECT_EQ((a.*t)->v, (b.*t)->v);
      }
    }
  }
  // The nodal forces of that step: K u at the head is the column's stiffness
  // 3 E I / H^3 times its displacement (the head's rotation free and
  // massless), and with no damping K u + M a balances the ground's -m a.
  const TG::TIM_GEN_T_EFFET_STR f = PAS(TG::EFF_FDVA, 1);
  ASSERT_TRUE(f.TAB_FDVA);
  const double u = (*dernier.TAB_DVA)(4, 1);
  EXPECT_NEAR((*f.TAB_FDVA)(4, 1), K * u, 1e-6 * K * std::abs(u));
  EXPECT_NEAR((*f.TAB_FDVA)(4, 1) + (*f.TAB_FDVA)(4, 3), -MASSE * AG, 1e-6 * MASSE * AG);
}

// A history whose steps are not stored (NON) folds each step straight into
// its envelope, with no step table; the same history stored step by step
// folds its step records: both envelopes are the same to the bit, every
// table (nodes, supports, the column's efforts, displacements, velocities,
// accelerations, stresses, pressures and generalised stresses at its first
// and last study points). Hand values: the head between 0 (at
// rest) and -2 a / w^2, the foot's moment up to 2 m a H.
TEST_F(TemporelProgramme, EnvelopeOfStepsNotStoredIsThatOfTheStoredSteps) {
  std::string d = donnees({"1 'echelon'", "2 'echelon'"});
  const std::string tous = "EXECUTER ACCELEROGRAMME\n";
  d.replace(d.find(tous), tous.size(), "EXECUTER ACCELEROGRAMME 1 NON\nEXECUTER ACCELEROGRAMME 2\n");
  DONNEES("f.qor", d);
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  TG::TIM_GEN_ENV_STR e1, e2;
  deux_enveloppes(e1, e2);
  if (HasFatalFailure()) return;
  EXPECT_EQ(e1.NB_PAS, 1);
  EXPECT_EQ(e2.NB_PAS, NB_PAS);
  const struct {
    const char* nom;
    TG::Table3 TG::TIM_GEN_ENV_STR::*t;
  } tables[] = {{"noeuds", &TG::TIM_GEN_ENV_STR::TAB_DVA_ENV},
                {"appuis", &TG::TIM_GEN_ENV_STR::TAB_REAC_ENV},
                {"efforts", &TG::TIM_GEN_ENV_STR::TAB_FORCE_B_ENV},
                {"deplacements, vitesses, accelerations", &TG::TIM_GEN_ENV_STR::TAB_DEPLA_B_DVA_ENV},
                {"accelerations", &TG::TIM_GEN_ENV_STR::TAB_ACCEL_B_ENV},
                {"vitesses", &TG::TIM_GEN_ENV_STR::TAB_VITES_B_ENV},
                {"contraintes", &TG::TIM_GEN_ENV_STR::TAB_CTR_B_ENV},
                {"pressions", &TG::TIM_GEN_ENV_STR::TAB_PRESS_B_ENV},
                {"contraintes generalisees", &TG::TIM_GEN_ENV_STR::TAB_CTRG_B_ENV}};
  for (const auto& [nom, t] : tables) {
    SCOPED_TRACE(nom);
    const TG::Table3 &a = e1.*t, &b = e2.*t;
    ASSERT_EQ(a.n1, b.n1);
    ASSERT_EQ(a.n2, b.n2);
    ASSERT_EQ(a.v.size(), b.v.size());
    ASSERT_FALSE(a.v.empty());
    EXPECT_EQ(std::memcmp(a.v.data(), b.v.data(), a.v.size() * sizeof(double)), 0);
  }
  const double umax = 2 * AG / W2, mmax = 2 * MASSE * AG * H;
  EXPECT_NEAR(e1.TAB_DVA_ENV(4, 1, 1), 0.0, 1e-3 * umax);
  EXPECT_NEAR(e1.TAB_DVA_ENV(4, 1, 2), -umax, 0.005 * umax);
  const double pied = std::max(std::abs(e1.TAB_FORCE_B_ENV(3, 1, 1)), std::abs(e1.TAB_FORCE_B_ENV(3, 1, 2)));
  EXPECT_NEAR(pied, mmax, 0.005 * mmax);
  // The head's velocity and acceleration tables: those of the bar table's planes.
  for (std::int32_t x = 1; x <= 2; ++x) {
    EXPECT_EQ(e1.TAB_VITES_B_ENV(1, 2, x), e1.TAB_DEPLA_B_DVA_ENV(1, 2, 2 + 3 * (x - 1)));
    EXPECT_EQ(e1.TAB_ACCEL_B_ENV(1, 2, x), e1.TAB_DEPLA_B_DVA_ENV(1, 2, 3 + 3 * (x - 1)));
  }
  EXPECT_NE(e1.TAB_ACCEL_B_ENV(1, 2, 1), e1.TAB_ACCEL_B_ENV(1, 2, 2));
}

// HISTO n BARRE b lists bar b alone (its user number), under the load term
// the runs store, K*U.
TEST_F(TemporelProgramme, HistoryOfTheBarNamed) {
  std::string acc = "AX";
  for (int i = 0; i < 5; ++i) acc += i == 0 ? " 2." : ", 2.";
  DONNEES("f.qor",
          "STRUCTURE 4 2 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\n3 5. 0.\n4 5. 4.\nBARRE\n1 1 2\n7 3 4\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 3 DX DY RZ\nSECTIONS\n  EFFORT DEPLA TOUT\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nNOEUD 4 DIAGONALE 10. 0. 0.\n"
          "ACCELEROGRAMME 1 'echelon'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" + acc + "\n"
          "EXECUTER ACCELEROGRAMME\nLISTING 'f.lis'\nRESULTATS\nHISTO 1 BARRE 7 EFFORT\n"
          "LISTING 'g.lis'\nRESULTATS\nHISTO 1 EFFORT\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  const auto barres = [](const std::string& l) {
    std::vector<int> b;
    for (std::size_t p = l.find("Barre :"); p != std::string::npos; p = l.find("Barre :", p + 1))
      b.push_back(std::stoi(l.substr(p + 7, 10)));
    return b;
  };
  const std::string l = essai_calcul::LIRE(dir_ / "f.lis"), g = essai_calcul::LIRE(dir_ / "g.lis");
  EXPECT_EQ(barres(l), std::vector<int>{7}) << l;
  EXPECT_EQ(barres(g), (std::vector<int>{1, 7})) << g;  // no bar named: every bar
  EXPECT_NE(l.find("Sollicitation  :  K*U"), std::string::npos) << l;
  EXPECT_EQ(l.find("K*DU"), std::string::npos);
}

// A space frame: a bar leaning in x, y and z (its axes turned every way)
// carrying a mass at its free end under ground steps along x, y and z. At
// every step its displacements at its last study point (its free end), in
// global axes, are those of the end node, all six components.
TEST_F(TemporelProgramme, SpaceBarEndDisplacementsInGlobalAxes) {
  std::string acc;
  for (const char* d : {"AX", "AY", "AZ"}) {
    acc += d;
    for (int i = 0; i < 21; ++i) acc += i == 0 ? " 2." : ", 2.";
    acc += "\n";
  }
  DONNEES("f.qor",
          "STRUCTURE 2 1 1\nOPTIONS ESPACE\nNBPTE 10\nNOEUD\n1 0. 0. 0.\n2 1. 2. 3.\nBARRE\n1 1 2\n"
          "CARAC\nTOUT SX 0.01 IX 1E-4 IY 8E-5 IZ 2E-5 IP 1E-4\n"
          "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 10. 10. 0.1 0.1 0.1\n"
          "ACCELEROGRAMME 1 'echelons'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" + acc +
          "EXECUTER ACCELEROGRAMME\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  double umax = 0;
  for (int p = 2; p <= 21; ++p) {
    SCOPED_TRACE(p);
    const auto dva = PAS(TG::EFF_DVA, p), dep = PAS(TG::EFF_DEPLA_B, p);
    ASSERT_TRUE(dva.TAB_DVA && dep.TAB_DEPLA_B);
    ASSERT_EQ(dep.TAB_DEPLA_B->n1, 6);
    for (int c = 1; c <= 6; ++c) {
      const double n = (*dva.TAB_DVA)(6 + c, 1);
      EXPECT_NEAR((*dep.TAB_DEPLA_B)(c, 2, 1), n, 1e-9 * (1e-3 + std::abs(n))) << c;
      umax = std::max(umax, std::abs(n));
    }
  }
  EXPECT_GT(umax, 1e-4);  // it moves
}

// The switch is the forced loads' too (their own copy): NON keeps the last
// of the 20 steps alone, under step 1.
TEST_F(TemporelProgramme, ForcedLoadLastStepOnly) {
  DONNEES("f.qor", COLONNE + "DYNAMIQUE CHARG 1 'harmonique'\nPASTEMPS 0.005 DUREE 0.1 FREQUENCES 1.\nBARRE 1 FX 2.\n"
                             "EXECUTER DYNAMIQUE 1 NON\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  EXPECT_NEAR(PAS(TG::EFF_DVA, 1).TEMPS, 19 * 0.005, 1e-12);
  TG::TIM_GEN_T_EFFET_STR r;
  bool existe = true;
  int ier = 0;
  TG::TIM_GEN_T_LIRE_EN_BD(r, 1, TG::EFF_DVA, existe, ier, 2);
  EXPECT_FALSE(existe);
}

// A cantilever of 4,200 bars (enough for the steps' per-bar passes to share
// slices of bars among threads) under five steps of ground acceleration,
// the last step alone stored: the run on one processor and on four gives
// the same bits in every table of the envelope and of the stored step.
TEST_F(TemporelProgramme, ManyBarsGiveTheSameBitsOnOneAndOnFourProcessors) {
  const std::vector<int> cpus = essai_calcul::PROCESSEURS(4);
  if (cpus.size() < 2) GTEST_SKIP() << "one processor only";
  DONNEES("f.qor", essai_calcul::CONSOLE_BARRES(4200, false) +
                       "ACCELEROGRAMME 1 'impulsion'\nPASTEMPS 0.01 METHODE 1\n"
                       "ACCELERATIONS LISTER\nAY 0., 2., 4., 2., 0.\nEXECUTER ACCELEROGRAMME NON\nFINIR\n");
  struct Resultat {
    TG::TIM_GEN_ENV_STR env;
    std::vector<TG::TIM_GEN_T_EFFET_STR> pas;
  };
  const auto executer = [&](std::size_t n) {
    const int r = essai_calcul::SUR_PROCESSEURS(cpus, n, [&] { return EXECUTER({"f.qor"}); });
    EXPECT_EQ(r, 0) << sortie_;
    Resultat res;
    ouvrir_base();
    bool existe = false;
    int ier = 0;
    TG::TIM_GEN_ENV_LIRE_EN_BD(res.env, 1, existe, ier);
    EXPECT_TRUE(existe && ier == 0);
    for (int type : {TG::EFF_DEPLA_B, TG::EFF_FORCE_B, TG::EFF_CTR_B, TG::EFF_ACCEL_B, TG::EFF_VITES_B})
      res.pas.push_back(PAS(type, 1));
    return res;
  };
  const Resultat un = executer(1), plusieurs = executer(cpus.size());
  const auto memes = [](const TG::Table3& a, const TG::Table3& b) {
    return a.v.size() == b.v.size() && std::memcmp(a.v.data(), b.v.data(), a.v.size() * sizeof(double)) == 0;
  };
  EXPECT_EQ(un.env.NB_PAS, 1);  // the last step alone, under step 1
  for (auto t : {&TG::TIM_GEN_ENV_STR::TAB_DVA_ENV, &TG::TIM_GEN_ENV_STR::TAB_REAC_ENV,
                 &TG::TIM_GEN_ENV_STR::TAB_FORCE_B_ENV, &TG::TIM_GEN_ENV_STR::TAB_DEPLA_B_DVA_ENV,
                 &TG::TIM_GEN_ENV_STR::TAB_ACCEL_B_ENV, &TG::TIM_GEN_ENV_STR::TAB_VITES_B_ENV,
                 &TG::TIM_GEN_ENV_STR::TAB_CTR_B_ENV}) {
    ASSERT_FALSE((un.env.*t).v.empty());
    EXPECT_TRUE(memes(un.env.*t, plusieurs.env.*t));
  }
  const auto tables = {&TG::TIM_GEN_T_EFFET_STR::TAB_DEPLA_B, &TG::TIM_GEN_T_EFFET_STR::TAB_FORCE_B,
                       &TG::TIM_GEN_T_EFFET_STR::TAB_CTR_B, &TG::TIM_GEN_T_EFFET_STR::TAB_ACCEL_B,
                       &TG::TIM_GEN_T_EFFET_STR::TAB_VITES_B};
  for (std::size_t k = 0; k < tables.size(); ++k) {
    SCOPED_TRACE(k);
    const auto t = *(tables.begin() + std::ptrdiff_t(k));
    ASSERT_TRUE(un.pas[k].*t && plusieurs.pas[k].*t);
    EXPECT_TRUE(memes(*(un.pas[k].*t), *(plusieurs.pas[k].*t)));
  }
}
