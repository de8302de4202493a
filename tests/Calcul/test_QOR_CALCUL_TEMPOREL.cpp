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

#include <cmath>
#include <string>
#include <vector>

#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;
namespace L = QOR_RESU_LIRE_BD_MOD;
namespace R = QOR_RESU_RESULTATS;

constexpr double H = 4.0, EI = 2.1e8 * 8e-5, MASSE = 10.0, AG = 2.0, DT = 0.01;
constexpr int NB_PAS = 81;  // 0.8 s, beyond the period 0.708 s

const double K = 3 * EI / (H * H * H), W2 = K / MASSE;

// The data: the accelerogram runs first (the run itself must set up the
// bars' study points), then the unit force case.
std::string donnees(const std::string& execution, const std::string& avant = "") {
  std::string acc = "AX";
  for (int i = 0; i < NB_PAS; ++i) acc += i == 0 ? " 2." : ", 2.";
  return "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
         "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\n"
         "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n"
         "  SECTION RELATIF 0, 0.5, 1\nMASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\n" +
         avant + "ACCELEROGRAMME 1 'echelon'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" + acc + "\n" +
         execution + "CHARG 1 'force unite'\nNOEUD 2 FX 1\nEXECUTER\nFINIR\n";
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

}  // namespace

class TemporelProgramme : public essai_calcul::ProgrammeCalcul {};

TEST_F(TemporelProgramme, ColumnUnderAGroundAccelerationStep) {
  DONNEES("f.qor", donnees("EXECUTER ACCELEROGRAMME\n"));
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

  // Every step: the head's displacement, and the column's efforts at its
  // foot (column 1) and head (column 2) those of the force k u.
  double umin = 1e30, umax = -1e30;
  for (int p = 1; p <= NB_PAS; ++p) {
    SCOPED_TRACE(p);
    TG::TIM_GEN_T_EFFET_STR dva, f;
    bool existe = false;
    int ier = 0;
    TG::TIM_GEN_T_LIRE_EN_BD(dva, 1, TG::EFF_DVA, existe, ier, p);
    ASSERT_TRUE(existe && dva.TAB_DVA);
    TG::TIM_GEN_T_LIRE_EN_BD(f, 1, TG::EFF_FORCE_B, existe, ier, p);
    ASSERT_TRUE(existe && f.TAB_FORCE_B);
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
}
