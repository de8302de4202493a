// The moving-load run through the program, as an engineer runs it: a
// two-span beam of 2 x 20 m under a single moving axle and a constant
// distributed load, its envelopes listed by RESULTATS and checked against
// beam theory (Mueller-Breslau lines, pattern loading), and the concomitant
// values against a static run of the same structure with the load placed
// where the extreme puts it; the failures named; and the shipped example.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>

#include "LancementSurch.hpp"

namespace fs = std::filesystem;

namespace {

using essai_qor::LIRE;
using essai_surch::proches;
using listing_resultats::Bloc;

// The displacements of a section: its second table (after the efforts).
const listing_resultats::Section* deplacements(const Bloc& b, int barre, double x) {
  const listing_resultats::Section* r = nullptr;
  for (const auto& s : b.barres)
    if (s.barre == barre && std::abs(s.x - x) < 1e-3) r = &s;
  return r;
}

class Execution : public essai_surch::Lancement {};

// Two spans of 20 m; sections at 7L/16 = 8.75 m and at the middle support.
const std::string STRUCTURE = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 20, 40}, 3) +
                              "TOUT SX 6. IZ 3. VY 1. WY 1.\n" + essai_surch::BETON + R"(SECTIONS CUMULER
EFFORT DEPLA 1
SECTION ABSOLU 8.75
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
3 NOEUD 3 DY
)";

// The deck: one sidewalk zone of 2 m; a single axle of 100; the sidewalk load.
const std::string SURCHARGES = R"(TABLIER CLASSE 1
PARAMETRE 0.25
BARRE 1, 2
ZONES
1 LARG 2.0 VOIES 1
CONVOI 1 'essieu de 100'
FILE 1
ESSIEUX
1 ABSCISSE 0. POIDS 100. CONTACT 0. 0.
SURCH 1 'essieu'
EFFORT MZ
ZONE 1
CONVOI 1 DIRECTION 3 PASCALCUL 0.05
SURCH 2 'trottoir'
EFFORT MZ
ZONE 1
TROTTOIR RELAXATION 0.
EXECUTER SURCH
CHARG 1 'essieu sur la section'
BARRE 1 CONCENTREE ABSCISSE 8.75 FY -100.
CHARG 2 'travee 1 chargee'
BARRE 1 UNIFORME FY -0.3
CHARG 3 'travee 2 chargee'
BARRE 2 UNIFORME FY -0.3
EXECUTER CHARG
RESULTATS SURCH 1, 2 APPUI TOUT BARRE TOUT
RESULTATS SURCH 1, 2 BARRE TOUT DEPLA
RESULTATS CHARG TOUT APPUI TOUT BARRE TOUT
RESULTATS CHARG TOUT BARRE TOUT DEPLA
FINIR
)";

// q: the French-rule sidewalk load, 0.15 per m2 over the 2 m zone (an
// Eurocode sidewalk load would take the run to the traffic engine).
constexpr double L = 20.0, P = 100.0, q = 0.3;
// The listing's five significant digits.
constexpr double LISTE = 1e-4;
// Distributed loads integrate the lines sampled at the deck's step (0.25 m):
// the cubic lines of a continuous beam to a few 1e-4.
constexpr double INTEGRATION = 5e-4;

TEST_F(Execution, TwoSpanBeamUnderAnAxleAndADistributedLoad) {
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(STRUCTURE + SURCHARGES, b, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  ASSERT_TRUE(b.count("X1") && b.count("X2") && b.count("C1") && b.count("C2") && b.count("C3")) << console;
  const Bloc &x1 = b["X1"], &x2 = b["X2"];

  // The axle: the sagging moment at a = 8.75 with the axle on the section,
  // P (a (L - a)/L + (a/L) M_B(a)), M_B(a) = -a (L^2 - a^2)/(4 L^2) (sagging
  // is negative in the program's convention).
  const double a = 8.75;
  const double ligne = a * (L - a) / L - (a / L) * a * (L * L - a * a) / (4 * L * L);
  const auto* s = x1.section(1, a);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->v.size(), 3u);  // N, Ty, Mz
  EXPECT_TRUE(proches(s->v[2], -P * ligne, LISTE));
  // Its concomitant values: those of the static run with the axle there.
  const auto* c1 = b["C1"].section(1, a);
  ASSERT_NE(c1, nullptr);
  EXPECT_TRUE(proches(s->v[2], c1->v[2], LISTE));
  const auto *d1 = deplacements(x1, 1, a), *dc1 = deplacements(b["C1"], 1, a);
  ASSERT_TRUE(d1 && dc1 && d1 != s && dc1 != c1);
  const double fleche = std::abs(dc1->v[1]);
  for (int k : {1, 2}) EXPECT_TRUE(proches(d1->v[std::size_t(k)], dc1->v[std::size_t(k)], 1e-3, fleche)) << k;
  // The hogging moment over the middle support: P L / (6 sqrt 3), the axle
  // at L / sqrt 3 (on the positions' step of 0.05 m).
  const auto* m = x1.section(1, L);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(proches(m->max[2], P * L / (6 * std::sqrt(3.0)), LISTE));
  // The middle support carries the whole axle at most; an end support
  // lifts by the largest support-moment effect of the other span.
  EXPECT_TRUE(proches(x1.appuis_max.at(2)[1], P, LISTE));
  EXPECT_TRUE(proches(x1.appuis.at(1)[1], -P / (6 * std::sqrt(3.0)), LISTE));

  // The distributed load (pattern loading): at 7L/16 the largest sagging
  // moment loads span 1 alone, -49 q L^2/512, with the shear 0 there; the
  // largest hogging one span 2 alone, 7 q L^2/256.
  const auto* t = x2.section(1, a);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(proches(t->v[2], -49 * q * L * L / 512, INTEGRATION));
  EXPECT_TRUE(proches(t->v[1], 0.0, INTEGRATION, q * L));
  EXPECT_TRUE(proches(t->max[2], 7 * q * L * L / 256, INTEGRATION));
  // Concomitants: the static runs with span 1, then span 2, loaded.
  const auto *c2 = b["C2"].section(1, a), *c3 = b["C3"].section(1, a);
  ASSERT_TRUE(c2 && c3);
  for (int k : {1, 2}) {
    EXPECT_TRUE(proches(t->v[std::size_t(k)], c2->v[std::size_t(k)], INTEGRATION, q * L)) << k;
    EXPECT_TRUE(proches(t->max[std::size_t(k)], c3->v[std::size_t(k)], INTEGRATION, q * L)) << k;
  }
  const auto *d2 = deplacements(x2, 1, a), *dc2 = deplacements(b["C2"], 1, a), *dc3 = deplacements(b["C3"], 1, a);
  ASSERT_TRUE(d2 && dc2 && dc3);
  for (int k : {1, 2}) {
    EXPECT_TRUE(proches(d2->v[std::size_t(k)], dc2->v[std::size_t(k)], 1e-3, std::abs(dc2->v[1]))) << k;
    EXPECT_TRUE(proches(d2->max[std::size_t(k)], dc3->v[std::size_t(k)], 1e-3, std::abs(dc3->v[1]))) << k;
  }
  // Over the middle support both spans: q L^2/8; its reaction 10 q L/8; the
  // end support 7 q L/16 at most, -q L/16 at least.
  EXPECT_TRUE(proches(x2.section(1, L)->max[2], q * L * L / 8, INTEGRATION));
  EXPECT_TRUE(proches(x2.appuis_max.at(2)[1], 10 * q * L / 8, INTEGRATION));
  EXPECT_TRUE(proches(x2.appuis_max.at(1)[1], 7 * q * L / 16, INTEGRATION));
  EXPECT_TRUE(proches(x2.appuis.at(1)[1], -q * L / 16, INTEGRATION, q * L));
  // The listing says which effect the others accompany.
  EXPECT_NE(LIRE(dir_ / "donnees.lis").find("concomitants des extrema de l'effort Mz"), std::string::npos);
}

TEST_F(Execution, CasesThatCannotBeRunAreNamed) {
  // A case not stored is named as an error; the two cases that exist run
  // (the Eurocode model takes the run to the traffic engine).
  std::string donnees = STRUCTURE + R"(TABLIER
BARRE 1, 2
ZONES
1 LARG 7.0
SURCH 1 'A(l)'
ZONE 1
REPARTIE
SURCH 2 'LM1'
ZONE 1
LM1
EXECUTER SURCH 1, 2
EXECUTER SURCH 7
RESULTATS SURCH 1 APPUI TOUT
FINIR
)";
  std::map<std::string, Bloc> b;
  std::string console;
  EXECUTER(donnees, b, console);
  EXPECT_EQ(console.find("non disponible dans cette version"), std::string::npos) << console;
  EXPECT_NE(console.find("calcul par le moteur de trafic"), std::string::npos) << console;
  EXPECT_NE(console.find("la surcharge :         7 n'est pas definie"), std::string::npos) << console;
  EXPECT_TRUE(b.count("X1")) << console;
  // Moving-load commands before the structure: the structure is asked for.
  std::string avant = "TABLIER\nBARRE 1\n" + STRUCTURE + "FINIR\n";
  EXECUTER(avant, b, console);
  EXPECT_NE(console.find("structure non definie"), std::string::npos) << console;
}

// A case of the traffic engine (LM1 here) names its loaded zones: without
// ZONE, or with ZONE TOUT (which lists none), the run stops on it and says
// which word it lacks; with ZONE 1 it runs. On a 20 m span, one lane of
// 3 m, the deck's traffic class 2 (alpha_Q 0.9, alpha_q 0.7): the midspan
// moment 0.9 x 300 x (20 - 1.2)/2 + 0.7 x 9 x 3 x 20^2/8 = 3483 kN.m.
TEST_F(Execution, AnEngineCaseWithoutZoneNamesTheWordZone) {
  const std::string structure = essai_surch::travee_simple(20, 10) + R"(TABLIER BARRE 1
ZONES 1 LARG 3.0 VOIES 1
SURCH 1 'LM1'
EFFORT MZ
)";
  const std::string fin = "LM1 CARAC\nEXECUTER SURCH\nRESULTATS SURCH 1 BARRE\nFINIR\n";
  for (const char* zone : {"", "ZONE\n", "ZONE TOUT\n"}) {
    SCOPED_TRACE(zone);
    std::map<std::string, Bloc> b;
    std::string console;
    EXPECT_NE(EXECUTER(structure + zone + fin, b, console), 0) << console;
    EXPECT_NE(console.find("Cas non programme : aucune zone definie pour surch : 1"), std::string::npos) << console;
    EXPECT_NE(console.find("nomme ses zones chargees : ZONE et leurs numeros"), std::string::npos) << console;
    EXPECT_FALSE(b.count("X1")) << console;
  }
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(structure + "ZONE 1\n" + fin, b, console), 0) << console;
  EXPECT_EQ(console.find("aucune zone definie"), std::string::npos) << console;
  ASSERT_TRUE(b.count("X1") && b["X1"].section(1, 10.)) << console;
  EXPECT_TRUE(proches(b["X1"].section(1, 10.)->v.back(), -3483.0, LISTE));
}

// A span whose supports are springs: a reaction line of an elastic support
// is its spring's force, the supports stiff enough to be the rigid ones. On
// a 20 m span (two bars of 10 m) on its ends, one lane of 3 m, the deck's
// traffic class 1 (alpha 1): each end's reaction at most 300 x ((1 - 0.2/20)
// + (1 - 1.4/20)) = 576 (the tandem's contacts of 0.4 m on the deck, its
// axles 1.2 m apart) plus 9 x 3 x 20/2 = 270 over the span, 846 kN; at
// least 0 (the line never changes sign). Either support elastic, or both
// (the run used to stop, with no reason, unless the first was rigid).
TEST_F(Execution, ElasticSupportsGiveTheirSpringsForces) {
  struct Cas {
    const char *premier, *second;
  };
  for (const Cas c : {Cas{"DIAGONALE 1e9 1e9 0", "DIAGONALE 0 1e9 0"}, Cas{"DIAGONALE 1e9 1e9 0", "DY"},
                      Cas{"DX DY", "DIAGONALE 0 1e9 0"}}) {
    SCOPED_TRACE(std::string(c.premier) + " / " + c.second);
    const std::string donnees = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 10, 20}, 2) +
                                "TOUT SX 6.5 IZ 4.2 VY 0.9 WY 1.6\n" + essai_surch::BETON + "APPUI\n1 NOEUD 1 " +
                                c.premier + "\n2 NOEUD 3 " + c.second + R"(
TABLIER CLASSE 1 CLASSE CLASSEOPT 1
BARRE 1 A 2
ZONES
1 LARG 3.0
SURCH 1 'LM1'
REACTIONS FY
ZONE 1
LM1 CARAC
EXECUTER SURCH
RESULTATS SURCH 1 APPUI TOUT
FINIR
)";
    std::map<std::string, Bloc> b;
    std::string console;
    EXPECT_EQ(EXECUTER(donnees, b, console), 0) << console;
    EXPECT_EQ(console.find("calcul arrete avant sa fin"), std::string::npos) << console;
    ASSERT_TRUE(b.count("X1")) << console;
    for (const int a : {1, 2}) {
      SCOPED_TRACE(a);
      ASSERT_TRUE(b["X1"].appuis.count(a) && b["X1"].appuis_max.count(a)) << console;
      EXPECT_TRUE(proches(b["X1"].appuis_max.at(a)[1], 846.0, LISTE));
      EXPECT_NEAR(b["X1"].appuis.at(a)[1], 0.0, 1e-6);
    }
  }
}

// A grid deck of three lines 3 m apart, spans of 10 m, its deck the middle
// line, on supports at the lines' ends whose lines make the angle t with
// the axis's normal (the side lines' ends moved by 3 tan t along the
// axis, joined by end cross beams): the run says a skew deck's support
// lines with their angle (each load goes to the axis at its own abscissa,
// e tan t from where it stands along the span for those supports), and
// says nothing of a square deck.
std::string trois_files(double biais) {
  const double d = 3.0 * std::tan(biais * std::acos(-1.0) / 180.0);
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE 6 7 6\nOPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\n3 " << d
    << " 3.\n4 " << 10 + d << " 3.\n5 " << -d << " -3.\n6 " << 10 - d
    << " -3.\nBARRE\n1 1 2\n2 3 4\n3 5 6\n4 5 1\n5 1 3\n6 6 2\n7 2 4\nCARAC\nTOUT IX 0.1 IY 0.5 VZ 0.5 WZ 0.5\n"
    << essai_surch::BETON << "APPUI\n1 NOEUD 1 DZ\n2 NOEUD 2 DZ\n3 NOEUD 3 DZ\n4 NOEUD 4 DZ\n5 NOEUD 5 DZ\n6 NOEUD 6 DZ\n"
    << "TABLIER CLASSE 1 CLASSE CLASSEOPT 1\nBARRE 1\nZONES\n1 LARG 6.0\n";
  return o.str();
}

// Two girders 4 m apart, the second's nodes moved by 4 tan t along the
// span, cross beams joining them: the support lines 1-3 and 2-4 at t.
std::string deux_poutres(double biais) {
  const double d = 4.0 * std::tan(biais * std::acos(-1.0) / 180.0);
  std::ostringstream o;
  o << std::setprecision(15) << "LISTING 'donnees.lis'\nSTRUCTURE 6 7 4\nOPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\n"
    << "3 20. 0.\n4 " << d << " 4.\n5 " << 10 + d << " 4.\n6 " << 20 + d << " 4.\n"
    << "BARRE\n1 1 2\n2 2 3\n3 4 5\n4 5 6\n5 1 4\n6 2 5\n7 3 6\nCARAC\nTOUT IX 0.3 IY 0.5 VZ 0.5 WZ 0.5\n"
    << essai_surch::BETON << "APPUI\n1 NOEUD 1 DZ RX\n2 NOEUD 3 DZ\n3 NOEUD 4 DZ\n4 NOEUD 6 DZ\n"
    << "TABLIER CLASSE 1 CLASSE CLASSEOPT 1\nBARRE 1, 2\nZONES\n1 LARG 3.0\n";
  return o.str();
}

// A straight deck of two spans of 10 m on the axis, its end supports on it,
// its middle one on a single bearing 2 m off the axis at the end of a
// cross beam: that bearing is alone on its line, square to the axis (it
// was paired with an end support 10 m away along the deck: "79 degres").
// A grillage with girders at +-3 m on end supports, cross beams every 5 m
// (as the manual's grid decks): square lines.
const std::string DROIT_UN_APPAREIL =
    "LISTING 'donnees.lis'\nSTRUCTURE 4 3 3\nOPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\n4 10. 2.\n"
    "BARRE\n1 1 2\n2 2 3\n3 2 4\nCARAC\nTOUT IX 2. IY 3. VZ 1. WZ 1.\n" +
    essai_surch::BETON +
    "APPUI\n1 NOEUD 1 RX DZ\n2 NOEUD 3 RX DZ\n3 NOEUD 4 DZ\nTABLIER CLASSE 1 CLASSE CLASSEOPT 1\nBARRE 1 A 2\n"
    "ZONES\n1 LARG 3.0\n";
const std::string GRILLAGE_DROIT = "LISTING 'donnees.lis'\n" + essai_surch::grillage_deux_poutres(-3.0, 3.0) +
                                   "TOUT IX 0.01 IY 0.3 VZ 0.5 WZ 0.5\n" + essai_surch::BETON +
                                   "APPUI\n1 NOEUD 6 DZ\n2 NOEUD 10 DZ\n3 NOEUD 11 DZ\n4 NOEUD 15 DZ\n"
                                   "TABLIER CLASSE 1 CLASSE CLASSEOPT 1\nBARRE 1 A 4\nZONES\n1 LARG 6.0\n";

TEST_F(Execution, ASkewDecksSupportLinesAreSaid) {
  struct Cas {
    const char* nom;
    std::string donnees;
    const char* dit;  // what the warning says, or none
  };
  const Cas cas[] = {
      {"three lines at 30 degrees", trois_files(30.0), "fait 30 degres"},  // both lines, 3-5 and 4-6
      {"three lines, square", trois_files(0.0), nullptr},
      {"two girders at 80.1 degrees", deux_poutres(80.1), "la ligne des appuis 1 et 3 fait 80 degres"},
      {"two girders at 45 degrees", deux_poutres(45.0), "la ligne des appuis 1 et 3 fait 45 degres"},
      // Cross beams within a degree of the deck's line run along it: no line.
      {"two girders at 89.99 degrees", deux_poutres(89.99), nullptr},
      {"a straight deck, one bearing off the axis", DROIT_UN_APPAREIL, nullptr},
      {"a square grillage", GRILLAGE_DROIT, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::map<std::string, Bloc> b;
    std::string console;
    EXPECT_EQ(EXECUTER(c.donnees + "SURCH 1 'LM1'\nREACTIONS FZ\nZONE 1\nLM1 CARAC\nEXECUTER SURCH\nFINIR\n", b, console),
              0)
        << console;
    const std::size_t a = console.find("attention : tablier biais : ");
    if (c.dit) {
      ASSERT_NE(a, std::string::npos) << console;
      EXPECT_NE(console.find(std::string(c.dit) + " avec la normale a l'axe du tablier", a), std::string::npos)
          << console;
    } else {
      EXPECT_EQ(a, std::string::npos) << console;
    }
  }
}

// A convoy wider than a zone it loads is placed there by no file: the zone
// is named with the convoy as an error, the case computed on its other zones
// or not at all. On the 20 m span: two zones of 2 m and 3.5 m, a user
// convoy of 3 m with one axle of 100 at 8.75 m: 100 x 8.75 x 11.25 / 20 =
// 492.19 by its file in the wide zone (a plane frame: one file), Bc (2.5 m)
// refused in the narrow one.
TEST_F(Execution, ALoadThatCannotBePlacedIsAnError) {
  const std::string structure = essai_surch::travee_simple(20, 8.75) + R"(TABLIER CLASSE 1
PARAMETRE 0.25
BARRE 1
ZONES
1 LARG 2.0
2 LARG 3.5
CONVOI 1 'large' LARG 3.0
ESSIEUX
1 ABSCISSE 0. POIDS 100.
)";
  struct Ligne {
    const char *cas, *message;
    bool calcule;
    double moment;
  };
  const Ligne lignes[] = {
      {"ZONE 1\nCONVOI 1 PASCALCUL 0.25\n", "convoi 1 de largeur 3.000 m plus large que la zone 1 (2.000 m)", false, 0},
      {"ZONE 1, 2\nCONVOI 1 PASCALCUL 0.25\n", "convoi 1 de largeur 3.000 m plus large que la zone 1 (2.000 m)", true,
       100 * 8.75 * 11.25 / 20},
      {"ZONE 2\nCONVOI 1 PASCALCUL 0.25\n", nullptr, true, 100 * 8.75 * 11.25 / 20},
      {"ZONE 1\nCAMION\n", "convoi de code 1 de largeur 2.500 m plus large que la zone 1 (2.000 m)", false, 0},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.cas);
    std::map<std::string, Bloc> b;
    std::string console;
    const int r = EXECUTER(structure + "SURCH 1 'convoi'\nEFFORT MZ\n" + l.cas +
                               "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT\nFINIR\n",
                           b, console);
    EXPECT_EQ(r, l.message ? 1 : 0) << console;
    if (l.message) {
      EXPECT_NE(console.find(std::string(" erreur : surcharge :         1 , ") + l.message), std::string::npos)
          << console;
    }
    EXPECT_EQ(b.count("X1") != 0, l.calcule) << console;
    if (!l.calcule || !b.count("X1")) continue;
    const auto* x = b["X1"].section(1, 8.75);
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(proches(x->v.back(), -l.moment, LISTE));
  }
}

// The weights of LM1's tandems and distributed loads are not the engine's to
// take: refused, named, and the case as without them; the remaining area's
// weight is refused for LM1 too (only LM3 has one).
TEST_F(Execution, WeightsWithoutEffectAreRefused) {
  const std::string base = STRUCTURE + "TABLIER CLASSE 1\nBARRE 1, 2\nZONES\n1 LARG 3.0\nSURCH 1 'LM1'\nEFFORT MZ\nZONE 1\n";
  const std::string fin = "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT\nFINIR\n";
  std::map<std::string, Bloc> sans;
  std::string console;
  ASSERT_EQ(EXECUTER(base + "LM1 CARAC\n" + fin, sans, console), 0) << console;
  ASSERT_TRUE(sans.count("X1")) << console;
  for (const char* poids : {"POIDS1 2.0", "POIDS2 0.5, 0.5", "POIDS3 2."}) {
    SCOPED_TRACE(poids);
    std::map<std::string, Bloc> b;
    EXPECT_EQ(EXECUTER(base + "LM1 " + poids + " CARAC\n" + fin, b, console), 1) << console;
    EXPECT_NE(console.find("erreur : poids refuse"), std::string::npos) << console;
    ASSERT_TRUE(b.count("X1")) << console;
    const auto *a = sans["X1"].section(1, 8.75), *c = b["X1"].section(1, 8.75);
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a->v, c->v);
    EXPECT_EQ(a->max, c->max);
  }
}

TEST_F(Execution, ForcingTheTrafficEngineLastsOnePass) {
  // DORMEL forces the runs of its decoding pass through the traffic engine
  // (the run says so); the next pass (after EXECUTER) and NODORMEL release it.
  const std::string donnees = STRUCTURE + R"(TABLIER
BARRE 1, 2
ZONES
1 LARG 7.0
SURCH 1 'A(l)'
ZONE 1
REPARTIE
DORMEL
EXECUTER SURCH 1
EXECUTER SURCH 1
DORMEL
NODORMEL
EXECUTER SURCH 1
RESULTATS SURCH 1 APPUI TOUT
FINIR
)";
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(donnees, b, console), 0) << console;
  const std::string avis = "calcul par le moteur de trafic";
  const auto premier = console.find(avis);
  ASSERT_NE(premier, std::string::npos) << console;
  EXPECT_EQ(console.find(avis, premier + 1), std::string::npos) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  EXPECT_TRUE(b.count("X1")) << console;
}

}  // namespace

namespace {

// The support moments of a three-span beam (spans L1, L2, L3, constant EI)
// for a unit downward load at s along the deck, by the three-moment
// equation; hogging negative.
std::pair<double, double> moments_appuis(double L1, double L2, double L3, double s) {
  double RB = 0, RC = 0;
  if (s <= L1) {
    const double a = s, b = L1 - a;
    RB = a * b * (L1 + a) / L1;
  } else if (s <= L1 + L2) {
    const double a = s - L1, b = L2 - a;
    RB = a * b * (L2 + b) / L2;
    RC = a * b * (L2 + a) / L2;
  } else {
    const double a = s - L1 - L2, b = L3 - a;
    RC = a * b * (L3 + b) / L3;
  }
  // 2 (L1 + L2) MB + L2 MC = -RB ; L2 MB + 2 (L2 + L3) MC = -RC
  const double a11 = 2 * (L1 + L2), a12 = L2, a22 = 2 * (L2 + L3), det = a11 * a22 - a12 * a12;
  return {(-RB * a22 + RC * a12) / det, (-RC * a11 + RB * a12) / det};
}

TEST_F(Execution, ShippedExampleThreeSpanDeck) {
  std::map<std::string, Bloc> b;
  std::string console;
  const std::string donnees = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "charges_mobiles.qor");
  ASSERT_FALSE(donnees.empty());
  std::ofstream(dir_ / "donnees.qor") << donnees;
  std::ofstream(dir_ / "reponses.txt") << "\n";
  ASSERT_EQ(essai_qor::LANCER_QOR(dir_, {"donnees.qor"}, (dir_ / "reponses.txt").string(), dir_ / "sortie.txt", 120), 0);
  console = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  b = listing_resultats::lire(LIRE(dir_ / "charges_mobiles.lis"));
  ASSERT_TRUE(b.count("X1") && b.count("X2") && b.count("X3")) << console;

  // A(l) over support 2: the lobes of the support moment's line beyond the
  // case's threshold (1 % of its largest ordinate), every set of them
  // loaded at the density of its length, 0.23 + 36/(L + 12) t/m2, over the
  // 7 m of the two lanes of a first-class bridge (coefficient 1).
  const double L1 = 20, L2 = 25, L3 = 20, h = 0.005;
  std::vector<double> v;
  double vmax = 0;
  for (double s = 0; s <= L1 + L2 + L3 + 1e-9; s += h) {
    v.push_back(moments_appuis(L1, L2, L3, s).first);
    vmax = std::max(vmax, std::abs(v.back()));
  }
  const double t = 0.01 * vmax;
  std::vector<std::pair<double, double>> lobes;  // (length, area) of each hogging lobe
  for (std::size_t k = 0; k < v.size();) {
    if (v[k] >= -t) {
      ++k;
      continue;
    }
    double lg = 0, aire = 0;
    for (; k + 1 < v.size() && v[k + 1] < -t; ++k) lg += h, aire += 0.5 * h * (v[k] + v[k + 1]);
    ++k;
    lobes.emplace_back(lg, -aire);
  }
  ASSERT_EQ(lobes.size(), 2u);  // spans 1 and 2 (span 3 raises it)
  double attendu = 0;
  for (int m = 1; m < 4; ++m) {
    double lg = 0, aire = 0;
    for (int k = 0; k < 2; ++k)
      if (m & (1 << k)) lg += lobes[std::size_t(k)].first, aire += lobes[std::size_t(k)].second;
    attendu = std::max(attendu, aire * (0.23 + 36.0 / (lg + 12.0)));
  }
  attendu *= 7.0;
  const auto* s = b["X2"].section(1, 20.0);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(proches(s->max[2], attendu, 2e-3)) << s->max[2] << " vs " << attendu;
  // The trucks and the tank give hogging moments there too.
  EXPECT_GT(b["X1"].section(1, 20.0)->max[2], 0.0);
  EXPECT_GT(b["X3"].section(1, 20.0)->max[2], 0.0);
}

}  // namespace
