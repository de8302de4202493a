// A case the traffic engine refuses is refused alone: the run's other cases
// are computed and stored, and the refusal names the word and the value
// behind it. LM3's vehicle placed off its lane's axis (EXCENTREMENT) or
// edge (POSVS) must fit in one lane with its offset: a 3 m vehicle 0.5 m
// off the axis needs 3 + 2 x 0.5 = 4 m.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace {

using essai_surch::abscisses_listees;
using essai_surch::memes_chiffres;
using essai_surch::proches;

class CasRefuses : public essai_surch::Lancement {
 protected:
  int code = -1;
  std::string console;
  // The run of `donnees` and the values it listed.
  std::vector<double> valeurs(const std::string& donnees) {
    std::map<std::string, listing_resultats::Bloc> b;
    code = EXECUTER(donnees, b, console);
    return abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
  }
};

// A simple span of 20 m in eight bars (enough objects for the run to share
// them among threads), zones of 3.5 m and 6 m; `cas` the cases, numbered
// from 1; the reaction maximum of case 1 at the first support and its
// moment maximum at mid-span read back.
std::string travee(const std::string& cas, const std::string& execution = "EXECUTER SURCH\n") {
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\n" << essai_surch::poutre({0, 2.5, 5, 7.5, 10, 12.5, 15, 17.5, 20}, 2)
    << "TOUT SX 6. IZ 3. VY 1. WY 1.\n" << essai_surch::BETON
    << "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 9 DY\nTABLIER CLASSE 1 CLASSE CLASSEOPT 1\nPARAMETRE 0.25\nBARRE 1 A 8\n"
    << "ZONES\n1 LARG 3.5\n2 LARG 6.0\nEUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n" << cas << execution
    << "EXTRAIRE SURCH 1 MAXIMUM APPUI 1\nSOIT V1 FY\nEXTRAIRE SURCH 1 MAXIMUM BARRE 4 SECTION 2 EFFORT\nSOIT V2 MZ\n"
    << essai_surch::lister_valeurs(2);
  return o.str();
}

const std::string LM1 = "SURCH 1 'LM1'\nREACTIONS FY\nEFFORT MZ\nZONE 1\nLM1 CARAC\n";
std::string lm3(int n, const std::string& zone, const std::string& place) {
  return "SURCH " + std::to_string(n) + " 'LM3'\nREACTIONS FY\nEFFORT MZ\nZONE " + zone + "\nLM3 VS6 " + place +
         " OPTION3\n";
}

// LM1 in the 3.5 m zone: one lane of 3 m and 0.5 m of remaining area. The
// support's maximum by hand: the tandem's axles at 0.2 and 1.4 m, 300 x
// (19.8 + 18.6) / 20 = 576, and the distributed loads up to where the line
// falls to 0.01 of its peak (19.8 m), (9 x 3 + 2.5 x 0.5) x 9.999 = 282.47175:
// 858.47175. An LM3 case beside it that the engine refuses (its vehicle 0.5
// m off the axis of a 3.5 m lane, 7010; 0.5 m from the edge of a 3 m lane,
// 7020) took LM1 with it: nothing stored, whichever case came first. Now LM1 is stored as it is alone, with or without the
// placements listed (the run on one thread, or shared among threads).
TEST_F(CasRefuses, ARefusedCaseIsRefusedAlone) {
  const std::vector<double> seul = valeurs(travee(LM1));
  ASSERT_EQ(code, 0) << console;
  ASSERT_EQ(seul.size(), 3u);
  EXPECT_TRUE(proches(seul[0], 858.47175, 1e-9)) << seul[0];
  struct Refus {
    std::string zone, place, texte;
  };
  const Refus refus[] = {
      {"1", "EXCENTREMENT 0.5",
       "EXCENTREMENT 0.5 : le vehicule special de 3.00 m a 0.5 m de l'axe de sa voie y demande 4.00 m (3.00 + 2 x "
       "0.5), la plus large voie de ses zones en a 3.50"},
  };
  for (const Refus& r : refus)
    for (const bool premier : {false, true})
      for (const char* execution : {"EXECUTER SURCH\n", "EXECUTER SURCH POSITION\n"}) {
        // The refused case first (case 1 then LM1 as case 2, read back), or second.
        std::string cas = premier ? lm3(1, r.zone, r.place) + LM1 : LM1 + lm3(2, r.zone, r.place);
        if (premier) cas.replace(cas.find("SURCH 1 'LM1'"), 13, "SURCH 2 'LM1'");
        std::string d = travee(cas, execution);
        if (premier)
          for (std::size_t p = d.find("EXTRAIRE SURCH 1"); p != std::string::npos; p = d.find("EXTRAIRE SURCH 1", p))
            d.replace(p, 16, "EXTRAIRE SURCH 2");
        const std::vector<double> x = valeurs(d);
        const std::string quoi = r.place + " zone " + r.zone + (premier ? " first " : " second ") + execution;
        EXPECT_EQ(code, 1) << quoi;
        ASSERT_EQ(x.size(), 3u) << quoi << console;
        EXPECT_TRUE(memes_chiffres(x[0], seul[0])) << quoi;
        EXPECT_TRUE(memes_chiffres(x[1], seul[1])) << quoi;
        const std::string n = premier ? "1" : "2";
        EXPECT_NE(console.find("erreur : surcharge :         " + n + " , appui 1 : effet refuse par le moteur de trafic ("),
                  std::string::npos)
            << quoi << console;
        EXPECT_NE(console.find(r.texte + ") ; ce cas n'est pas calcule, les autres le sont"), std::string::npos)
            << quoi << console;
        // Said once, at the first object; its results not stored.
        EXPECT_EQ(console.find("erreur : surcharge :         " + n + " , barre"), std::string::npos) << quoi;
      }
}

// On a grillage, where the vehicle's place across the deck counts: in the
// 6 m zone (two lanes of 3 m) the same vehicle 0.5 m off a lane's axis, or
// 0.5 m from its edge, is refused (7020 "deport excessif"); LM1 beside it
// is computed and stored.
TEST_F(CasRefuses, AnOffsetBeyondItsLaneIsRefusedOnAGrillage) {
  const std::string tete = "LISTING 'donnees.lis'\n" + essai_surch::grillage_deux_poutres(-3.0, 3.0) +
                           "1 A 4 IX 0.0005 IY 0.0005 VZ 0.125 WZ 0.125\n5 A 12 IX 0.1 IY 0.3 VZ 0.6 WZ 0.6\n"
                           "13 A 22 IX 0.0005 IY 0.02 VZ 0.5 WZ 0.5\n" +
                           essai_surch::BETON +
                           "APPUI\n1 NOEUD 6 DZ\n2 NOEUD 10 DZ\n3 NOEUD 11 DZ\n4 NOEUD 15 DZ\nTABLIER CLASSE 1 CLASSE "
                           "CLASSEOPT 1\nPARAMETRE 0.5\nBARRE 1 A 4\nZONES\n1 LARG 3.5\n2 LARG 6.0\nEUROCODE\nCLASSE 1 "
                           "COEFFS TANDEMS 1. DENSITES 1.\n";
  const std::string lm1 = "SURCH 1\nREACTIONS FZ\nZONE 2\nLM1 CARAC\n";
  const std::string fin = "EXECUTER SURCH\nEXTRAIRE SURCH 1 MAXIMUM APPUI 1\nSOIT V1 FZ\n" + essai_surch::lister_valeurs(1);
  const std::vector<double> seul = valeurs(tete + lm1 + fin);
  ASSERT_EQ(code, 0) << console;
  ASSERT_EQ(seul.size(), 2u);
  for (const auto& [place, texte] :
       {std::pair{"EXCENTREMENT 0.5", "EXCENTREMENT 0.5 : le vehicule special de 3.00 m a 0.5 m de l'axe de sa voie y "
                                      "demande 4.00 m (3.00 + 2 x 0.5), la plus large voie de ses zones en a 3.00"},
        std::pair{"POSVS 0.5", "POSVS 0.5 : le vehicule special de 3.00 m a 0.5 m du bord de sa voie y demande 3.50 m "
                               "(3.00 + 0.5), la plus large voie de ses zones en a 3.00"}}) {
    const std::vector<double> x =
        valeurs(tete + lm1 + "SURCH 2\nREACTIONS FZ\nZONE 2\nLM3 VS6 " + place + " OPTION3\n" + fin);
    EXPECT_EQ(code, 1) << place;
    ASSERT_EQ(x.size(), 2u) << place << console;
    EXPECT_TRUE(memes_chiffres(x[0], seul[0])) << place;
    EXPECT_NE(console.find(std::string("erreur : surcharge :         2 , appui 1 : effet refuse par le moteur de "
                                       "trafic (") + texte + ") ; ce cas n'est pas calcule, les autres le sont"),
              std::string::npos)
        << place << console;
  }
}

// The rule's edge: in the 3.5 m zone (one lane of its width) VS6 (3 m)
// takes EXCENTREMENT up to (3.5 - 3) / 2 = 0.25 m.
TEST_F(CasRefuses, AnOffsetUpToTheLaneWidthIsTaken) {
  for (const auto& [place, refuse] : {std::pair{"EXCENTREMENT 0.25", false}, std::pair{"EXCENTREMENT 0.26", true}}) {
    // The LM3 case read back too: stored when taken, not at all when refused.
    std::string d = travee(LM1 + lm3(2, "1", place));
    d.insert(d.find("FERMER"), "EXTRAIRE SURCH 2 MAXIMUM APPUI 1\nSOIT W1 FY\n");
    valeurs(d);
    EXPECT_EQ(code, refuse ? 1 : 0) << place << console;
    EXPECT_EQ(console.find("effet refuse par le moteur de trafic") != std::string::npos, refuse) << place;
    EXPECT_EQ(console.find("resultat non en base de donnees") != std::string::npos, refuse) << place << console;
  }
}

}  // namespace
