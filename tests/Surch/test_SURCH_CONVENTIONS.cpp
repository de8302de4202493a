// The conventions of the moving loads that the command reference states,
// run through the program against hand values: the ULS envelope of
// combinations that adds a moving load (a plain envelope does not), the
// standard vehicles' axles, weights and contacts on a simple span, the
// trucks of a file at their length or more, the support table's heading,
// LM1's tandems side by side on a plane frame, and the lever rule of a
// convoy crossing in a time history.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "LancementSurch.hpp"

namespace {

using essai_qor::LIRE;
using essai_surch::proches;
using listing_resultats::Bloc;

class Conventions : public essai_surch::Lancement {};

constexpr double L = 20.0;
// The listing's five significant digits.
constexpr double LISTE = 1e-4;

// A simple span of 20 m (plane frame), its moment studied at midspan.
const std::string TRAVEE = essai_surch::travee_simple(L, 10.0);

// The midspan moment of the minimum of case `cas` (a sagging moment is
// negative on a plane frame).
double mi_travee(std::map<std::string, Bloc>& b, const std::string& cas) {
  const auto* s = b[cas].section(1, 10.);
  return s ? s->v.back() : NAN;
}

TEST_F(Conventions, UlsEnvelopeOfCombinationsAddsTheMovingLoad) {
  // G = 10 kN/m: -500 kN.m at midspan. LM1 on one lane of 3 m, traffic
  // class 2 (alpha_Q 0.9, alpha_q 0.7): 0.9 x 300 x 18.8/2 + 0.7 x 9 x 3 x
  // 400/8 = 3483 kN.m, less the threshold's 0.01^2 of its distributed part.
  const std::string d = TRAVEE + R"(TABLIER
PARAMETRE 0.25
BARRE 1
ZONES
1 LARG 3.0
CHARG 1 'G'
BARRE 1 UNIFORME FY -10.
SURCH 1 'LM1'
EFFORT MZ
ZONE 1
LM1 CARAC
EXECUTER CHARG
EXECUTER SURCH
ENV 2 COMB 'ELU'
EFFORT MZ
CHARG 1 1.35 1.35
SURCH 1 0. 1.35
ENV 3 'enveloppe simple'
EFFORT MZ
CHARG 1 1.35
SURCH 1 1.35
RESULTATS ENV 2, 3 BARRE 1
FINIR
)";
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(d, b, console), 0) << console;
  const double lm1 = 0.9 * 300 * (L - 1.2) / 2 + 0.7 * 9 * 3 * L * L / 8 * (1 - 1e-4);
  ASSERT_TRUE(b.count("E2") && b.count("E3")) << console;
  // The envelope of combinations adds both where the moving load worsens,
  // leaves it out elsewhere.
  EXPECT_TRUE(proches(mi_travee(b, "E2"), -1.35 * (500 + lm1), LISTE));
  EXPECT_TRUE(proches(b["E2"].section(1, 10.)->max.back(), -1.35 * 500, LISTE));
  // A plain envelope keeps the worse of its terms.
  EXPECT_TRUE(proches(mi_travee(b, "E3"), -1.35 * lm1, LISTE));
}

TEST_F(Conventions, StandardVehiclesOnASimpleSpan) {
  // Midspan moment line x/2, (L - x)/2. By hand, the vehicles at their
  // worst, on one zone of 4.5 m (one file; bridge class 1, bt = 1):
  //  Mc80: 72 t spread over 4.9 m centred: 72 (L/4 - 4.9/8) = 315.9 t.m;
  //  Bt: two axles of 16 t 1.35 m apart: 2 x 16 x (10 - 0.675)/2 = 149.2;
  //  Me120: two axles of 33 t 1.8 m apart: 2 x 33 x (10 - 0.9)/2 = 300.3;
  //  LM2: one axle of beta 0.8 x 400 kN, contact 0.35 m on the apex:
  //    320 x (5 - 0.35/8) = 1586.0 kN.m;
  //  LM3 alone, axles 1.5 m apart straddling midspan: VS1 (4 x 150 kN, at
  //    0.75 and 2.25 m each side) 150 x (9.25 + 7.75) = 2550 kN.m; VS10
  //    (10 x 240 kN, out to 6.75 m) 240 x (50 - 18.75) = 7500 kN.m.
  const std::string d = TRAVEE + R"(TABLIER CLASSE 1
PARAMETRE 0.1
BARRE 1
ZONES
1 LARG 4.5
SURCH 1 'Mc80'
EFFORT MZ
ZONE 1
VEH5 PASCALCUL 0.05
SURCH 2 'Bt'
EFFORT MZ
ZONE 1
VEH4 PASCALCUL 0.05
SURCH 3 'Me120'
EFFORT MZ
ZONE 1
VEH8 PASCALCUL 0.05
SURCH 4 'LM2'
EFFORT MZ
ZONE 1
LM2
SURCH 5 'VS1'
EFFORT MZ
ZONE 1
LM3 VS1
OPTION3
SURCH 6 'VS10'
EFFORT MZ
ZONE 1
LM3 VS10
OPTION3
EXECUTER SURCH
RESULTATS SURCH TOUT APPUI BARRE
FINIR
)";
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(d, b, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  const struct {
    const char* cas;
    double moment;
  } cas[] = {{"X1", 72 * (L / 4 - 4.9 / 8)},       {"X2", 2 * 16 * (10 - 0.675) / 2},
             {"X3", 2 * 33 * (10 - 0.9) / 2},      {"X4", 0.8 * 400 * (5 - 0.35 / 8)},
             {"X5", 150 * (9.25 + 7.75)},          {"X6", 240 * 31.25}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_TRUE(proches(mi_travee(b, c.cas), -c.moment, LISTE));
  }
  // The support table of a moving-load case says its values are each
  // component's own extreme.
  EXPECT_NE(LIRE(dir_ / "donnees.lis")
                .find(" ==> Extrema de chaque composante des reactions, chacun pour lui-meme (valeurs non "
                      "concomitantes)\n    Appui    Noeud"),
            std::string::npos);
}

TEST_F(Conventions, TrucksOfAFileStandAtTheirLengthOrMore) {
  // Two spans of 20 m, one axle of 100 kN, FILE 2 LONGUEUR 10: the hogging
  // moment over the middle support, line (L/4) xi (1 - xi^2) in each span,
  // its peak at xi = 1/sqrt 3: each truck on its span's peak, 16.9 m apart
  // (10 m or more): 2 x 100 x 5 x 0.57735 x (2/3) = 384.90; one truck 192.45.
  const std::string structure = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 20, 40}, 3) +
                                "TOUT SX 6. IZ 3. VY 1. WY 1.\n" + essai_surch::BETON + R"(SECTIONS EFFORT 1
SECTION RELATIF 1
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
3 NOEUD 3 DY
TABLIER CLASSE 1
PARAMETRE 0.1
BARRE 1, 2
ZONES
1 LARG 3.0 VOIES 1
CONVOI 1 'essieu de 100'
)";
  const std::string cas = R"( LONGUEUR 10.
ESSIEUX
1 ABSCISSE 0. POIDS 100. CONTACT 0. 0.
SURCH 1 'essieux'
EFFORT MZ
ZONE 1
CONVOI 1 DIRECTION 3 PASCALCUL 0.05
EXECUTER SURCH
RESULTATS SURCH 1 BARRE 1
FINIR
)";
  const double pic = 100 * 5 / std::sqrt(3.0) * (2.0 / 3);
  for (const auto& [file, moment] : {std::pair{"FILE 2", 2 * pic}, std::pair{"FILE 1", pic}}) {
    SCOPED_TRACE(file);
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(structure + file + cas, b, console), 0) << console;
    ASSERT_TRUE(b.count("X1") && b["X1"].section(1, 20.)) << console;
    EXPECT_TRUE(proches(b["X1"].section(1, 20.)->max.back(), moment, LISTE));
  }
}

TEST_F(Conventions, TandemsOfTwoLanesSideBySideOnAPlaneFrame) {
  // Two lanes of 3 m at the recommended values (alpha = 1): on a plane
  // frame both lanes have the same line, the tandems stand together at
  // midspan: (300 + 200) x 18.8/2 + (9 + 2.5) x 3 x 400/8 = 6425 kN.m, the
  // distributed part less the threshold's 0.01^2.
  const std::string d = TRAVEE + R"(TABLIER CLASSE CLASSEOPT 1
PARAMETRE 0.25
BARRE 1
ZONES
1 LARG 6.0
EUROCODE
CLASSE 1 COEFFS TANDEMS 1. DENSITES 1.
SURCH 1 'LM1'
EFFORT MZ
ZONE 1
LM1 CARAC
EXECUTER SURCH
RESULTATS SURCH 1 BARRE 1
FINIR
)";
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(d, b, console), 0) << console;
  EXPECT_TRUE(proches(mi_travee(b, "X1"), -(500 * (L - 1.2) / 2 + 11.5 * 3 * L * L / 8 * (1 - 1e-4)), LISTE));
}

TEST_F(Conventions, AConvoyInATimeHistoryLoadsTheNodesOfItsBar) {
  // A span of 20 m in two bars, one axle of 100 kN crossing slowly: its
  // weight goes to the nodes of the bar it stands on by the lever rule, so
  // the middle of bar 1 sees at most half the midspan moment,
  // (0 + 100 x 20/4)/2 = 250 kN.m, not the 100 x 5 x 15/20 = 375 of a static
  // line (the crossing's dynamics and the 0.1 m contact within 0.3 %).
  const std::string d = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 10, 20}, 2) + R"(TOUT SX 1. IZ 1.
AMORTISSEMENT 1 RAYLEIGH MASSES 0.5
MATERIAU 1 'ACIER'
YOUNG 2.1E8 POISSON 0.3 POIDSVOL 0.1 ACCELERATION 10. AMORTISSEMENT 1
MATERIAUX
TOUT MATERIAU 1
APPUI
1 NOEUD 1 DX DY
2 NOEUD 3 DY
SECTIONS
EFFORT DEPLA 1 A 2
SECTION RELATIF 0, 0.5, 1
MASSES
BARRE TOUT
TABLIER
BARRE 1 A 2
CONVOI 1 'essieu'
AXES GLOBAL FY -1
ESSIEUX
1 ABSCISSE 0. POIDS 100. CONTACT 0. 0.1 DECALAGES 0
EXECUTER MODE
DYNAMIQUE CONVOI 1 'essieu lent'
EFFORT MZ
CONVOI 1 VITESSES 1. PASTEMPS 0.05
EXECUTER DYNAMIQUE CONVOI 1
ENV 1 'pics'
HISTO 1 1.
RESULTATS ENV 1 BARRE
FIN
)";
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(d, b, console), 0) << console;
  ASSERT_TRUE(b.count("E1") && b["E1"].section(1, 5.) && b["E1"].section(1, 10.)) << console;
  EXPECT_TRUE(proches(b["E1"].section(1, 5.)->v.back(), -250.0, 3e-3));
  EXPECT_TRUE(proches(b["E1"].section(1, 10.)->v.back(), -500.0, 3e-3));
}

}  // namespace
