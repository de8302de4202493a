// Lines of a moving-load case the case cannot read, through the program:
// each is refused alone, naming what was expected, and the case goes on at
// the next line; what the case keeps without effect is said (a surface no
// computation reads, an effect of the bars replaced by another).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LancementSurch.hpp"

namespace {

using essai_surch::abscisses_listees;
using essai_surch::proches;

class LignesRefusees : public essai_surch::Lancement {};

// A 10 m span in two bars, one 3 m zone, LM1 at the recommended factors
// (alpha = 1): mid-span MZ min = -(300 x 2 x 2.2 + 27 x 10^2 / 8) = -1657.5
// (the tandem's axles 0.6 m either side of mid-span, ordinates 2.5 - 0.3;
// the 9 kN/m2 across 3 m over the whole span).
std::string poutre(const std::string& surface) {
  return "LISTING 'donnees.lis'\n" + essai_surch::poutre({0., 5., 10.}, 2) +
         "TOUT SX 1. IZ 1.\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"
         "SECTIONS EFFORT TOUT SECTION RELATIF 0, 1\n"
         "MATERIAU 1 'c'\nYOUNG 30000000. POISSON 0.2 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
         "TABLIER CLASSE 1 CLASSE CLASSEOPT 1\nBARRE 1, 2\nZONES\n1 LARG 3.0\n"
         "EUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n"
         "SURCH 1 'avec SURFACE'\nEFFORT MZ\n" +
         surface +
         "ZONE 1\nLM1\n"
         "SURCH 2 'sans SURFACE'\nEFFORT MZ\nZONE 1\nLM1\n"
         "EXECUTER SURCH\n"
         "EXTRAIRE SURCH 1 MINIMUM BARRE 1 SECTION 2 EFFORT\nSOIT V1 MZ\n"
         "EXTRAIRE SURCH 2 MINIMUM BARRE 1 SECTION 2 EFFORT\nSOIT V2 MZ\n" +
         essai_surch::lister_valeurs(2);
}

// A list written with blanks (Y 0. 1.) stops at its first value: the next
// number is refused as typed, naming what was expected there, the rest of the line
// skipped, and ZONE 1 and LM1 on the next lines stay the case's, which
// computes as the case without a surface. Each case holding a surface says
// at its run that no computation reads it (1156); the other says nothing.
TEST_F(LignesRefusees, ALineTheCaseCannotReadIsRefusedAloneAndTheSurfaceIsSaidUnread) {
  const struct {
    const char* surface;
    const char* refus;  // the refusal expected (none: "")
  } lignes[] = {
      {"SURFACE MZ\nY 0. 1.\n", "erreur : mot non attendu : 1. (fin de ligne attendue ; une liste separe ses valeurs "
                               "par des virgules)"},
      {"SURFACE MZ\nBARRE 1, 2\nY 0., 1.\n", ""},
  };
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.surface);
    std::map<std::string, listing_resultats::Bloc> b;
    std::string console;
    const int code = EXECUTER(poutre(l.surface), b, console);
    EXPECT_EQ(code, *l.refus ? 1 : 0) << console;
    if (*l.refus) {
      EXPECT_NE(console.find(std::string(l.refus) + "\n"), std::string::npos) << console;
    }
    EXPECT_EQ(essai_qor::COMPTER(console, "mot non attendu"), *l.refus ? 1u : 0u) << console;
    EXPECT_EQ(console.find("pas une commande"), std::string::npos) << console;
    EXPECT_EQ(essai_qor::COMPTER(console, "attention : valeur sans effet : surcharge 1, SURFACE"), 1u) << console;
    EXPECT_EQ(console.find("surcharge 2, SURFACE"), std::string::npos) << console;
    const std::vector<double> x = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
    ASSERT_EQ(x.size(), 3u) << console;
    // The engine's placement on its step gives the closed form to 3e-5.
    EXPECT_TRUE(proches(x[0], -1657.5, 1e-4)) << x[0];
    EXPECT_TRUE(proches(x[0], x[1], 1e-12)) << x[0] << " " << x[1];
  }
}

// A 20 m span, LM4 constant (5 kN/m2 over a 3 m zone): mid-span Mz =
// 15 x 20^2 / 8 = 750. A case studies one effect of the bars, one component
// or all: EFFORT NX MZ refuses MZ saying so (the case goes on with NX);
// EFFORT NX EFFORT MZ keeps MZ, the last, and says that NX does nothing;
// EFFORT alone studies them all. The case's definition names the effort as
// the results tables do (N, Ty, Mz; not the force Fx).
TEST_F(LignesRefusees, ACaseStudiesOneEffectOfTheBarsAndSaysSo) {
  const struct {
    const char* effet;
    const char* message;   // the console line expected (none: "")
    const char* etude;     // LISTER SURCH's bar line
    bool mz;               // Mz studied: its extreme at mid-span
  } lignes[] = {
      {"EFFORT NX MZ",
       "erreur : mot non attendu : MZ (fin de ligne attendue ; un cas etudie une composante des barres (EFFORT MZ) ou "
       "toutes (EFFORT seul))",
       "Extrema de l'effort : N ", false},
      {"EFFORT NX EFFORT MZ",
       "attention : valeur sans effet : surcharge 1, effets EFFORT NX et EFFORT MZ (un effet des barres par cas : le "
       "dernier donne compte ; EFFORT seul etudie tous les efforts)",
       "Extrema de l'effort : Mz", true},
      {"EFFORT", "", "Extrema de toutes les composantes etudiees", true},
  };
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.effet);
    const std::string d = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0., 10., 20.}, 2) +
                          "TOUT SX 1. IZ 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8\nMATERIAUX\nTOUT MATERIAU 1\n"
                          "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\nSECTIONS EFFORT TOUT SECTION RELATIF 0, 1\n"
                          "TABLIER BARRE 1, 2\nZONES 1 LARG 3.\nSURCH 1 'foule'\n" +
                          std::string(l.effet) + "\nZONE 1\nLM4 CONSTANTE\nEXECUTER SURCH\nLISTER SURCH\n" +
                          (l.mz ? "EXTRAIRE SURCH 1 MINIMUM BARRE 1 SECTION 2 EFFORT\nSOIT V1 MZ\n" +
                                      essai_surch::lister_valeurs(1)
                                : std::string("FINIR\n"));
    std::map<std::string, listing_resultats::Bloc> b;
    std::string console;
    EXECUTER(d, b, console);
    if (*l.message) {
      EXPECT_NE(console.find(std::string(l.message) + "\n"), std::string::npos) << console;
    }
    EXPECT_EQ(essai_qor::COMPTER(console, "surcharge 1, effets"), l.mz && *l.message ? 1u : 0u) << console;
    EXPECT_EQ(console.find("pas une commande"), std::string::npos) << console;
    const std::string lis = essai_qor::LIRE(dir_ / "donnees.lis");
    EXPECT_NE(lis.find(" . Etude des barres : " + std::string(l.etude)), std::string::npos) << lis;
    if (l.mz) {
      const std::vector<double> x = abscisses_listees(lis);
      ASSERT_EQ(x.size(), 2u) << console;
      EXPECT_TRUE(proches(x[0], -750.0, 1e-3)) << x[0];
    }
  }
}

}  // namespace
