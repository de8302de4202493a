// The steel design command decoded from text: parameters kept from one
// statement to the next, one-direction and two-direction computations, the
// database variables they define, the result lines, the trace, failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "CommandeEssai.hpp"
#include "Comb_Charg/CALCUL_ACIERS_BA.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"

using namespace essai_comb;

namespace {

class Aciers : public CommandeEssai {
 protected:
  void SetUp() override {
    CommandeEssai::SetUp();
    CALCUL_ACIERS_BA_MOD::FLC_REINITIALISER();
  }
  // A database variable: its value, NAN when it is undefined.
  static double variable(int code) {
    double v = 0;
    bool trouve = false, definie = false;
    DEC_LISTE_MOD::DEC_VALEUR_VARIABLE_CODE(code, v, trouve, definie);
    return trouve && definie ? v : NAN;
  }
};

// fe 500, eta 1.6, fcj 25, b 1, d 0.9, d' 0.05, gama_b 1.5, gama_s 1.15, Theta 1.
const char* MATERIAUX =
    "FE 500 ETA 1.6 FCJ 25\n"
    "LARG 1 DH1 0.9 DB1 0.05 DH2 0.9 DB2 0.05\n"
    "GAMAB 1.5 GAMAS 1.15 TEMPERATURES 1\n";

TEST_F(Aciers, OneDirectionAtTheServiceabilityState) {
  // Class 1, Ms 0.3: As = 0.3 / (z1 sigma_s) = 0.00200577 (see the sizing
  // tests for the derivation), no compression steel.
  const std::string sortie = executer(std::string("ACIERS\n") + MATERIAUX + "FISSURATION CLASSE1\nELS 0.3\nRESULTATS\nFIN\n");
  EXPECT_NEAR(variable(298), 0.00200577, 1e-8);
  EXPECT_EQ(variable(297), 0.0);
  EXPECT_EQ(compter(sortie, "  ast1, asc1 0.2005770E-02 0.000000"), 1) << sortie;
  EXPECT_EQ(statuts, (std::vector<int>{0}));
}

// Strengths in MPa go with lengths in m and moments in MN.m: a moment past
// b d2 fbu (1 x 0.9^2 x 0.85 x 25 / 1.5 = 11.475 at the ultimate state) or
// b d2 sigma_bc (0.81 x 0.6 x 25 = 12.15 at the serviceability state) is a
// moment in other units, kN.m for 300: said, the steel still sized. 0.3
// MN.m says nothing.
TEST_F(Aciers, AMomentPastWhatTheConcreteCanCarryIsSaidToBeInOtherUnits) {
  const struct {
    const char* etat;
    const char* message;
  } cas[] = {
      {"ELU 300", " attention : BAEL - moment 300 au-dela de b d2 fbu = 11.475"},
      {"FISSURATION CLASSE1\nELS 300", " attention : BAEL - moment 300 au-dela de b d2 sigma_bc = 12.15"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.etat);
    CALCUL_ACIERS_BA_MOD::FLC_REINITIALISER();
    const std::string sortie = executer(std::string("ACIERS\n") + MATERIAUX + c.etat + " EXECUTER\nFIN\n");
    EXPECT_EQ(compter(sortie, std::string(c.message) +
                                  " : moment et resistances dans d'autres unites ? (resistances en MPa : longueurs en m"
                                  " et moments en MN.m, ou mm et N.mm ; un moment en kN.m avec des m donne 1000 fois "
                                  "l'acier)\n"),
              1)
        << sortie;
    EXPECT_GT(variable(298), 0.0);  // sized all the same
  }
  CALCUL_ACIERS_BA_MOD::FLC_REINITIALISER();
  EXPECT_EQ(executer(std::string("ACIERS\n") + MATERIAUX + "ELU 0.3 EXECUTER\nFIN\n"), "");
}

TEST_F(Aciers, ParametersStayFromOneCommandToTheNext) {
  executer(std::string("ACIERS\n") + MATERIAUX + "FIN\n");
  // ELU (class 0 by default), Ms 0.2, Mu 0.3: As = 0.000776959.
  const std::string sortie = executer("ACIERS ELS MOMENT 0.2\nELU 0.3 EXECUTER\nFINIR\n");
  EXPECT_EQ(sortie, "");  // 97 computes without printing
  EXPECT_NEAR(variable(298), 0.000776959, 1e-9);
  EXPECT_EQ(variable(297), 0.0);
}

TEST_F(Aciers, AFailedSizingLeavesItsVariablesUndefined) {
  // fe never given: message 1106 with selector 3.
  std::string sortie = executer("ACIERS ELS 0.3 EXECUTER\nFIN\n");
  EXPECT_EQ(compter(sortie, "erreur : BAEL - valeur de la resistance caracteristique de l'acier incorrecte"), 1)
      << sortie;
  EXPECT_TRUE(std::isnan(variable(297)));
  EXPECT_TRUE(std::isnan(variable(298)));
  // A word the sub-language does not know: syntax error, the command goes on.
  sortie = executer(std::string("ACIERS\n") + MATERIAUX + "ELS 0.3 CHARG\nEXECUTER\nFIN\n");
  EXPECT_EQ(compter(sortie, "erreur : - calcul beton arme erreur de syntaxe"), 1) << sortie;
  // The class is 0 (ELU) and no ultimate moment was given: no steel.
  EXPECT_EQ(variable(298), 0.0);
}

TEST_F(Aciers, ASlabUnderPureTwistGetsItsMomentBothWaysOnBothFaces) {
  // Orthogonal layers, ELS nothing, ELU mxy = 0.2: M1 = M2 = +0.2 at the
  // bottom, -0.2 at the top, so every area is that of a section with
  // Mu = 0.2, Ms = 0 at ELU: mu_u = 0.2 / 11.475 = 0.0174292,
  // beta = 1 - sqrt(1 - 2 mu_u) = 0.0175832, z = 0.9 (1 - beta / 2) = 0.892088,
  // As = 0.2 / (z fsu) = 0.000515645.
  const std::string sortie = executer(std::string("ACIERS DALLE\n") + MATERIAUX +
                                      "ORIENT1 0 ORIENT2 1.5707963267948966\n"
                                      "ELS MX 0 MY 0 MXY 0\n"
                                      "ELU MX 0 MY 0 MXY 0.2\n"
                                      "RESULTATS\nFIN\n");
  for (int code : {297, 298, 299, 300}) {
    SCOPED_TRACE(code);
    EXPECT_NEAR(variable(code), 0.000515645, 1e-9);
  }
  EXPECT_NEAR(variable(305), -0.1, 1e-12);  // MT of the top pass at ELU: MYP sin cos = -0.2 / 2
  EXPECT_EQ(compter(sortie, " direction 1 as_inf1, as_sup1"), 1) << sortie;
  EXPECT_EQ(compter(sortie, " direction 2 as_inf2, as_sup2"), 1) << sortie;
}

TEST_F(Aciers, PrincipalMomentsGiveWhatTheirInitialFrameGives) {
  // mx 0.05, my 0.15, mxy 0.025 and the same tensor by its principal
  // moments: MXP = 0.1 + sqrt(0.0025 + 0.000625) = 0.155902 along
  // Psi = 1/2 atan2(0.05, -0.1) = 1.338973, MYP = 0.044098.
  const std::string debut = std::string("ACIERS DALLE\n") + MATERIAUX + "ORIENT1 0 ORIENT2 1.5707963267948966\n";
  executer(debut + "ELU MX 0.05 MY 0.15 MXY 0.025\nEXECUTER\nFIN\n");
  double initial[4];
  for (int k = 0; k < 4; ++k) initial[k] = variable(297 + k);
  const double r = std::sqrt(0.0025 + 0.000625), psi = 0.5 * std::atan2(0.05, -0.1);
  char ligne[160];
  std::snprintf(ligne, sizeof ligne, "ELU MX %.17g MY %.17g TYPECOMB %.17g\n", 0.1 + r, 0.1 - r, psi);
  executer(debut + ligne + "EXECUTER\nFIN\n");
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(variable(297 + k), initial[k], 1e-12) << k;
  EXPECT_GT(initial[3], initial[1]);  // the y direction carries the larger moment
}

TEST_F(Aciers, ParallelLayersAreRefusedOnBothPasses) {
  const std::string sortie = executer(std::string("ACIERS DALLE\n") + MATERIAUX +
                                      "ORIENT1 0.5 ORIENT2 0.5\nELU MX 0.1\nEXECUTER\nFIN\n");
  EXPECT_EQ(compter(sortie, "erreur : BAEL - directions des lits d'armatures incorrestes (teta1=teta2)"), 2)
      << sortie;
  for (int code : {297, 298, 299, 300, 305}) EXPECT_TRUE(std::isnan(variable(code))) << code;
}

TEST_F(Aciers, TheTraceOfTheData) {
  std::string sortie = executer(std::string("ACIERS\n") + MATERIAUX + "ELS 0.3 ELU 0.5\nLISTER\nFIN\n");
  EXPECT_EQ(compter(sortie, "  - materiaux -"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "   . acier fe  : 500.0000  eta :  1.600000"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "  - geometrie -"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "   . position aciers  d  : 0.9000000  d' : 0.5000000E-01"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "  - coefficients reglementaires -"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "    . FLC_ifis   : 0"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "    . ELU   : 0.5000000"), 1) << sortie;
  // Materials then moments only.
  sortie = executer("ACIERS LISTER MATERIAU EFFORT\nFIN\n");
  EXPECT_EQ(compter(sortie, "  - materiaux -"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "  - sollicitations -"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "  - geometrie -"), 0) << sortie;
}

}  // namespace

namespace {

// FISSURATION without its class changes nothing: the class given before
// stays, said with the words that set one. Ms = Mu = 0.3: class 1 sizes at
// ELS (As = 0.00200577, as above), class 0 at ELU (As = 0.000776959).
TEST_F(Aciers, CrackingWithoutItsClassKeepsTheClassAndSaysSo) {
  const struct {
    const char* lignes;
    double as;
    const char* reste;  // the class said to stay ("": nothing said)
  } cas[] = {
      {"FISSURATION CLASSE1\nFISSURATION\n", 0.00200577, "1"},
      {"FISSURATION\n", 0.000776959, "0"},
      {"FISSURATION CLASSE1\nFISSURATION CLASSE0\n", 0.000776959, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    CALCUL_ACIERS_BA_MOD::FLC_REINITIALISER();
    const std::string sortie =
        executer(std::string("ACIERS\n") + MATERIAUX + c.lignes + "ELS 0.3\nELU 0.3\nEXECUTER\nFIN\n");
    EXPECT_NEAR(variable(298), c.as, 1e-9);
    EXPECT_EQ(compter(sortie, "attention : valeur sans effet : ACIERS, FISSURATION sans classe (la classe de "
                              "fissuration reste " + std::string(c.reste) +
                                  " ; CLASSE0 dimensionne a l'ELU, CLASSE1 ou CLASSE2 a l'ELS)\n"),
              *c.reste ? 1 : 0)
        << sortie;
    EXPECT_EQ(compter(sortie, "erreur"), 0) << sortie;
  }
}

}  // namespace
