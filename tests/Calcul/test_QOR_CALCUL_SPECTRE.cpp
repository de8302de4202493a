// The response-spectrum run through the program: a mass m on a clamped
// column (one massed degree of freedom) under a flat spectrum Sa must give
// the top displacement Sa / w^2 with w^2 = 3 EI / (m H^3), the base shear
// m Sa, the base moment m Sa H and the fibre stresses m Sa H v / I; a mass free in x and y on a square
// column, loaded along x and y with the coefficients (1, 0.3), gives the
// two base shears m Sa and 0.3 m Sa, turned by the spectrum's angle.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Dynamique/SPEC_TABSPEC_SPECTRE_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace S = SPEC_TABSPEC_SPECTRE_BD_MOD;

constexpr double H = 4.0, EI = 2.1e8 * 8e-5, MASSE = 10.0, SA = 2.0;

S::Tableau combine(int cas, int famille) {
  S::Tableau t;
  bool trouve = false;
  int ier = 0;
  S::SPEC_TABSPEC_COMB_LIRE_EN_BD(t, cas, famille, trouve, ier);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(ier, 0);
  return t;
}

}  // namespace

class SpectreProgramme : public essai_calcul::ProgrammeCalcul {};

TEST_F(SpectreProgramme, OscillateurSimple) {
  DONNEES("f.qor",
          "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nEXECUTER MODE\n"
          "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 2. AY 2.\nPERIODE 10. AX 2. AY 2.\n"
          "SPECTRE 5 CQC SPECTRE 1 VALEUR X 1. REGLE3\n"
          "EXECUTER SPECT 5\nLISTING 'f.lis'\nRESULTATS\nSPECT 5\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const double w2 = 3 * EI / (MASSE * H * H * H);
  const S::Tableau u = combine(5, S::SPEC_DEPLA_NOEUDS);
  ASSERT_EQ(u.n1, 2);
  EXPECT_NEAR(u(2, 1), SA / w2, 1e-6 * SA / w2);
  EXPECT_NEAR(combine(5, S::SPEC_ACCEL_NOEUDS)(2, 1), SA, 1e-6 * SA);
  const S::Tableau r = combine(5, S::SPEC_REACTIONS);
  ASSERT_EQ(r.n1, 1);
  EXPECT_NEAR(r(1, 1), MASSE * SA, 1e-6 * MASSE * SA);
  EXPECT_NEAR(r(1, 3), MASSE * SA * H, 1e-6 * MASSE * SA * H);
  EXPECT_NEAR(combine(5, S::SPEC_FORCES_NOEUDS)(2, 1), MASSE * SA, 1e-6 * MASSE * SA);
  const S::Tableau f = combine(5, S::SPEC_EFFORTS_BARRES);
  ASSERT_EQ(f.n3, 2);
  EXPECT_NEAR(std::abs(f(1, 2, 1)), MASSE * SA, 1e-6 * MASSE * SA);  // shear at the foot
  // Extreme-fibre stresses at the foot: M v / I = m Sa H x 0.1 / 8e-5.
  const S::Tableau c = combine(5, S::SPEC_CONTRAINTES);
  ASSERT_EQ(c.n2, 2);
  const double sigma = MASSE * SA * H * 0.1 / 8e-5;
  EXPECT_NEAR(c(1, 1, 1), sigma, 1e-6 * sigma);
  EXPECT_NEAR(c(1, 2, 1), sigma, 1e-6 * sigma);
  EXPECT_NEAR(c(1, 1, 2), 0.0, 1e-6 * sigma);  // no moment at the free top
  std::vector<std::int32_t> cas;
  int ier = 0;
  S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
  EXPECT_EQ(cas, std::vector<std::int32_t>{5});
  // The listing: the case's heading and the support's base shear m Sa.
  const std::string lis = essai_qor::LIRE(dir_ / "f.lis");
  EXPECT_NE(lis.find("--- RESULTATS SPECTRE :        5 ---"), std::string::npos) << lis;
  const auto appui = lis.find("Appui");
  ASSERT_NE(appui, std::string::npos) << lis;
  EXPECT_NE(lis.find("20.000", appui), std::string::npos) << lis;
}

// The shipped example: a straight deck on two piers, whose longitudinal and
// vertical modes have no transverse participation and the reverse. Case 10
// (1 x, 0.3 y) and case 11 (0.3 x, 1 y) combined inside each mode must then
// give ux(11) = 0.3 ux(10) and uy(10) = 0.3 uy(11) at every deck node; the
// two piers, symmetric, carry equal shears.
TEST_F(SpectreProgramme, ExemplePontTroisTravees) {
  const std::string source = std::string(QOR_SOURCE_DIR) + "/examples/spectre.qor";
  std::ifstream f(source);
  std::stringstream t;
  t << f.rdbuf();
  DONNEES("spectre.qor", t.str());
  ASSERT_EQ(EXECUTER({"spectre.qor"}), 0) << sortie_;
  ouvrir_base();
  const S::Tableau u10 = combine(10, S::SPEC_DEPLA_NOEUDS), u11 = combine(11, S::SPEC_DEPLA_NOEUDS);
  ASSERT_EQ(u10.n1, 13);
  for (int n = 2; n <= 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_GT(u10(n, 1), 1e-4);
    EXPECT_GT(u11(n, 2), 1e-4);
    EXPECT_NEAR(u11(n, 1), 0.3 * u10(n, 1), 1e-6 * u10(n, 1));
    EXPECT_NEAR(u10(n, 2), 0.3 * u11(n, 2), 1e-6 * u11(n, 2));
  }
  const S::Tableau r10 = combine(10, S::SPEC_REACTIONS);
  EXPECT_NEAR(r10(3, 1), r10(4, 1), 1e-6 * r10(3, 1));
  std::vector<std::int32_t> cas;
  int ier = 0;
  S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
  EXPECT_EQ(cas, (std::vector<std::int32_t>{10, 11}));
}

// The command: a row inherits the accelerations its line does not give; an
// EN spectrum with its horizontal part only is refused (1201) and not
// stored. A period beyond the table takes the last row's acceleration, with
// one warning naming the spectral case.
TEST_F(SpectreProgramme, CommandeEtPeriodeHorsTable) {
  DONNEES("f.qor",
          "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nEXECUTER MODE\n"
          "SPECTRE 7 ACCELERATIONS\nPERIODE 0.1 AX 1. AY 2. AZ 3.\nPERIODE 0.2 AX 4.\n"
          "SPECTRE 8 EUROCODE HORIZONTALE AX 2.\n"
          "SPECTRE 6 CQC SPECTRE 7 LINEAIRE\n"
          "EXECUTER SPECT 6\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 1) << sortie_;
  EXPECT_NE(sortie_.find("toutes les composantes par direction non definies"), std::string::npos) << sortie_;
  const auto hors = sortie_.find("periode hors de la table");
  ASSERT_NE(hors, std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("periode hors de la table", hors + 1), std::string::npos);
  ouvrir_base();
  SP1_SPECTRE_MOD::SPECTRE_STR s;
  bool trouve = false;
  int ier = 0;
  SP1_SPECTRE_MOD::SP1_SPECTRE_LIRE_EN_BD(s, 7, trouve, ier);
  ASSERT_TRUE(trouve);
  ASSERT_EQ(s.NB_PERIODE, 2);
  EXPECT_EQ(s.TAB_T_ACC[0], (SP1_SPECTRE_MOD::T_ACC_STR{0.1, {1, 2, 3}}));
  EXPECT_EQ(s.TAB_T_ACC[1], (SP1_SPECTRE_MOD::T_ACC_STR{0.2, {4, 2, 3}}));
  SP1_SPECTRE_MOD::SP1_SPECTRE_LIRE_EN_BD(s, 8, trouve, ier);
  EXPECT_FALSE(trouve);
  // T = 2 pi sqrt(m H^3 / 3 EI) = 0.708 s, beyond 0.2 s: Sa = 4 (plain sum, one mode).
  const double w2 = 3 * EI / (MASSE * H * H * H);
  EXPECT_NEAR(combine(6, S::SPEC_DEPLA_NOEUDS)(2, 1), 4.0 / w2, 1e-6 * 4.0 / w2);
}
