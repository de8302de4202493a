// Where the lanes and the critical positions were placed (EXECUTER SURCH
// POSITION), run by the program and read from its listing: a 20 m
// two-girder grillage with two LM1 lanes, the placement found by the lever
// rule, and a 20 m beam with one lane; then a run without the word lists
// nothing of it. Off the traffic engine: a file of Bc trucks on a simple
// span by the rule of the resultant, two files of Bc on the grillage, and
// an A(l) envelope on two spans loading the adverse span. Every
// concomitant of a twin-girder grillage under LM1 against the value of the
// loading its extreme lists, the distributed load on the exact unfavourable
// part of the pivot's surface; the listed loadings replayed as fixed load
// cases; a vehicle listed inside the zone its case loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../Exemples/ListingResultats.hpp"
#include "../IHM_principal/LANCER_QOR.hpp"
#include "LancementSurch.hpp"
#include "PROCESSEURS.hpp"

namespace fs = std::filesystem;

namespace {

// Two girders at y = -3 and y = 3, 20 m, on their ends; the deck line in
// the axis, hinged at every node, tied to the girders by cross-beams every
// 5 m; a 6 m zone, LM1 at alpha = 1, the mid-span moment of the girders.
const char* const GRILLAGE = R"(LISTING 'sortie.lis'
STRUCTURE 15 22 4
OPTIONS GRILLE
NBPTE 100
NOEUD
 1  0.  0.
 2  5.  0.
 3 10.  0.
 4 15.  0.
 5 20.  0.
 6  0. -3.
 7  5. -3.
 8 10. -3.
 9 15. -3.
10 20. -3.
11  0.  3.
12  5.  3.
13 10.  3.
14 15.  3.
15 20.  3.
BARRE
 1  1  2
 2  2  3
 3  3  4
 4  4  5
 5  6  7
 6  7  8
 7  8  9
 8  9 10
 9 11 12
10 12 13
11 13 14
12 14 15
13  6  1
14  1 11
15  7  2
16  2 12
17  8  3
18  3 13
19  9  4
20  4 14
21 10  5
22  5 15
ARTICULATION
1 A 4 ORIGINE RY EXTREMITE RY
CARAC
1 A 4 IX 1.E-6 IY 1.E-4
5 A 12 IX 1.E-6 IY 0.2
13 A 22 IX 1.E-3 IY 0.1
MATERIAU 1 'BETON'
YOUNG 3.4E7 POISSON 0.2 POIDSVOL 25
MATERIAUX
TOUT MATERIAU 1
SECTIONS CUMULER
EFFORT 6
SECTION RELATIF 1
APPUI
1 NOEUD 6 RX DZ
2 NOEUD 10 RX DZ
3 NOEUD 11 RX DZ
4 NOEUD 15 RX DZ
TABLIER CLASSE 1 CLASSE CLASSEOPT 1
PARAMETRE 0.25
BARRE 1 A 4
ZONES
1 LARG 6.0
EUROCODE
CLASSE 1 COEFFS TANDEMS 1. DENSITES 1.
SURCH 1 'LM1 deux voies'
EFFORT MY
ZONE 1
LM1 CARAC
)";

// A 20 m beam on its ends, one 3 m zone, LM1 at alpha = 1.
const char* const POUTRE = R"(LISTING 'sortie.lis'
STRUCTURE 3 2 2
OPTIONS PLAN
NBPTE 100
NOEUD
1 0. 0.
2 10. 0.
3 20. 0.
BARRE
1 1 2
2 2 3
CARAC
TOUT SX 0.5 IZ 0.1 VY 0.5 WY 0.5
MATERIAU 1 'BETON'
YOUNG 3.4E7 POISSON 0.2 POIDSVOL 25
MATERIAUX
TOUT MATERIAU 1
SECTIONS CUMULER
EFFORT 1
SECTION RELATIF 1
APPUI
1 NOEUD 1 DX DY
2 NOEUD 3 DY
TABLIER CLASSE 1 CLASSE CLASSEOPT 1
PARAMETRE 0.25
BARRE 1 A 2
ZONES
1 LARG 3.0
EUROCODE
CLASSE 1 COEFFS TANDEMS 1. DENSITES 1.
SURCH 1 'LM1 une voie'
EFFORT MZ
ZONE 1
LM1 CARAC
)";

// One lane of a placement as the listing gives it.
struct Voie {
  int modele = 0, zone = 0, voie = 0, sens = 0;
  double y = 0, cam = 0, rep = 0, x = 0, y_bord = 0, longueur = 0, x1 = 0, x2 = 0;
  bool camion = false, repartie = false;
};
struct Extremum {
  double valeur = 0, ar = 0;
  std::vector<Voie> voies;
  bool aucune = false;
};

// The lines that place the loads of one extreme in the listing's
// placements of case `cas_num`: those under the line of `composante`'s
// maximum (or minimum) at `objet`, up to the next component or object;
// `valeur` the extreme listed, `trouve` whether the component was found.
std::vector<std::string> LIGNES_EXTREMUM(const std::string& lis, int cas_num, const std::string& objet,
                                         const std::string& composante, bool maxi, double& valeur, bool& trouve) {
  std::vector<std::string> lignes;
  std::istringstream f(lis);
  char tete[64];
  std::snprintf(tete, sizeof tete, "--- POSITIONS DES CHARGES DE LA SURCHARGE :%9d ---", cas_num);
  bool cas = false, dans_objet = false, dedans = false;
  const std::regex r_ext("^   " + composante + (maxi ? "  Max " : "  Min ") + "\\s*(\\S+)");
  std::smatch m;
  trouve = false;
  for (std::string l; std::getline(f, l);) {
    if (l.find("--- POSITIONS DES CHARGES DE LA SURCHARGE :") != std::string::npos) cas = l.find(tete) != std::string::npos;
    if (!cas) continue;
    // An object's line; the page headings between its lines (the program's
    // line, the title, the units, the case's heading) are none.
    if (l.rfind(" appui ", 0) == 0 || l.rfind(" barre ", 0) == 0) {
      dans_objet = l == " " + objet;
      dedans = false;
      continue;
    }
    if (!dans_objet) continue;
    if (l.rfind("   ", 0) == 0 && l.size() > 3 && l[3] != ' ') {
      dedans = std::regex_search(l, m, r_ext);
      if (dedans) valeur = std::stod(m[1]), trouve = true;
      continue;
    }
    if (dedans) lignes.push_back(l);
  }
  return lignes;
}

class Positions : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_surch_pos_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string EXECUTER(const std::string& donnees) {
    std::ofstream(dir_ / "donnees.qor") << donnees << "FIN\nFINIR\n";
    const int r = essai_qor::LANCER_QOR(dir_, {"donnees.qor"}, {}, dir_ / "console.txt", 120);
    EXPECT_EQ(r, 0) << essai_qor::LIRE(dir_ / "console.txt");
    return essai_qor::LIRE(dir_ / "sortie.lis");
  }
  // The maximum (or minimum) of `composante` at `objet` in the listing's
  // placements of case 1.
  static Extremum LIRE(const std::string& lis, const std::string& objet, const std::string& composante, bool maxi) {
    Extremum e;
    bool trouve = false;
    Voie* v = nullptr;
    const std::regex r_voie(
        R"(modele de voie\s+(\d+) : zone\s+(\d+) voie\s+(\d+)\s+axe y =\s*(\S+)(?:\s+sens (\d))?\s+effet camions\s+(\S+)\s+repartie\s+(\S+))");
    const std::regex r_cam(R"(camion\s+1 : x =\s*(\S+)\s+y bord =\s*(\S+))");
    const std::regex r_rep(R"(longueur chargee\s+(\S+) : \[(\S+), (\S+)\])");
    const std::regex r_ar(R"(aire restante : effet\s+(\S+))");
    std::smatch m;
    for (const std::string& l : LIGNES_EXTREMUM(lis, 1, objet, composante, maxi, e.valeur, trouve)) {
      if (std::regex_search(l, m, r_voie)) {
        e.voies.emplace_back();
        v = &e.voies.back();
        v->modele = std::stoi(m[1]);
        v->zone = std::stoi(m[2]);
        v->voie = std::stoi(m[3]);
        v->y = std::stod(m[4]);
        v->sens = m[5].matched ? std::stoi(m[5]) : 0;
        v->cam = std::stod(m[6]);
        v->rep = std::stod(m[7]);
      } else if (v && std::regex_search(l, m, r_cam)) {
        v->camion = true;
        v->x = std::stod(m[1]);
        v->y_bord = std::stod(m[2]);
      } else if (v && std::regex_search(l, m, r_rep)) {
        v->repartie = true;
        v->longueur = std::stod(m[1]);
        v->x1 = std::stod(m[2]);
        v->x2 = std::stod(m[3]);
      } else if (std::regex_search(l, m, r_ar)) {
        e.ar = std::stod(m[1]);
      } else if (l.find("aucune voie chargee") != std::string::npos) {
        e.aucune = true;
      }
    }
    return e;
  }
  fs::path dir_;
};

TEST_F(Positions, DeuxVoiesSurUnGrillagePlaceesCommeALaMain) {
  // Lever rule: a load at ordinate e goes to the girder y = -3 by
  // (3 - e) / 6. For that girder's mid-span moment (x = 10) the heavier
  // lane lies on its side, its axis at -1.5 (share 0.75), the second at
  // 1.5 (0.25); each tandem, 2.4 m wide (wheels 2 m apart, 0.4 m contact),
  // has its left edge at its axis - 1.2 and its two axles, 1.2 m apart,
  // either side of mid-span (the line 5 - 0.3 = 4.7 under each): 300 x
  // 0.75 x 9.4 = 2115 and 200 x 0.25 x 9.4 = 470 kN.m; the distributed
  // load over the span (area of the line 50): 9 x 3 x 0.75 x 50 = 1012.5
  // and 2.5 x 3 x 0.25 x 50 = 93.75; no remaining area. The grillage is
  // not exactly the lever rule: the deck line twists, so that near the
  // supports the surface under a lane falls below zero and the loaded zone
  // of each lane is a little shorter than the span, shorter under the far
  // lane (1.5 % on the near lane, 5 % on the far one's distributed load);
  // by the symmetry of the structure the zone is centred on mid-span. The
  // lanes' parts add up to the extreme listed.
  const std::string lis = EXECUTER(std::string(GRILLAGE) + "EXECUTER SURCH POSITION\n");
  ASSERT_NE(lis.find("--- POSITIONS DES CHARGES DE LA SURCHARGE :        1 ---"), std::string::npos) << lis;
  const Extremum e = LIRE(lis, "barre 6 abscisse 5.000", "effort My", true);
  ASSERT_EQ(e.voies.size(), 2u) << lis;
  struct Attendu {
    int modele;
    double y, cam, rep, ecart_rep;
  };
  double somme = e.ar;
  for (const Attendu a : {Attendu{1, -1.5, 2115.0, 1012.5, 0.015}, Attendu{2, 1.5, 470.0, 93.75, 0.05}}) {
    SCOPED_TRACE(a.modele);
    const Voie* v = nullptr;
    for (const Voie& w : e.voies)
      if (w.modele == a.modele) v = &w;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->zone, 1);
    EXPECT_NEAR(v->y, a.y, 1e-3);
    EXPECT_NEAR(v->cam, a.cam, 0.015 * a.cam);
    EXPECT_NEAR(v->rep, a.rep, a.ecart_rep * a.rep);
    ASSERT_TRUE(v->camion);
    EXPECT_NEAR(v->y_bord, a.y - 1.2, 1e-3);
    // The tandem is symmetric: placed in direction 1 only, x its front;
    // its outline is 1.6 m long (axles 1.2 apart, 0.4 contact).
    EXPECT_EQ(v->sens, 1);
    const double centre = v->x - 0.8;
    EXPECT_GE(centre, 9.4 - 1e-3);
    EXPECT_LE(centre, 10.6 + 1e-3);
    ASSERT_TRUE(v->repartie);
    EXPECT_GE(v->x1, 0.0);
    EXPECT_LT(v->x1, 2.5);
    EXPECT_NEAR(v->x1 + v->x2, 20.0, 0.01);
    EXPECT_NEAR(v->longueur, v->x2 - v->x1, 0.002);
    somme += v->cam + v->rep;
  }
  EXPECT_NEAR(e.ar, 0.0, 1e-9);
  EXPECT_NEAR(e.valeur, 3691.25, 0.015 * 3691.25);
  EXPECT_NEAR(somme, e.valeur, 1e-3 * e.valeur);
  // The minimum loads nothing (the moment's surface is positive).
  const Extremum n = LIRE(lis, "barre 6 abscisse 5.000", "effort My", false);
  EXPECT_TRUE(n.aucune || (n.voies.size() <= 2 && std::abs(n.valeur) < 1e-3 * e.valeur)) << lis;

  // Without POSITION the listing holds no placement.
  const std::string sans = EXECUTER(std::string(GRILLAGE) + "EXECUTER SURCH\n");
  EXPECT_EQ(sans.find("POSITIONS DES CHARGES"), std::string::npos);
}

TEST_F(Positions, LesExtremesRestentCeuxDuCalculParLesFils) {
  // Twenty objects (4 supports, both ends of the 8 girder bars): a run on
  // four processors hands their loads to four threads; asked for the
  // placements it computes them on its main thread alone, with the same
  // extremes to the last digit listed, and lists the placement of every
  // section.
  std::string d = GRILLAGE;
  d.replace(d.find("EFFORT 6\nSECTION RELATIF 1"), 26, "EFFORT 5 A 12\nSECTION RELATIF 0, 1");
  const auto valeurs = [](const std::string& lis) {
    std::vector<std::string> v;
    std::istringstream f(lis.substr(std::min(lis.find(" --- RESULTATS DE LA SURCHARGE"), lis.size())));
    for (std::string l; std::getline(f, l);)
      if (l.find(" Min ") != std::string::npos || l.find(" Max ") != std::string::npos) v.push_back(l);
    return v;
  };
  const essai_surch::Processeurs quatre(4);
  const std::string fils = EXECUTER(d + "EXECUTER SURCH\nRESULTATS SURCH 1 APPUI TOUT BARRE TOUT\n");
  const std::string seul = EXECUTER(d + "EXECUTER SURCH POSITION\nRESULTATS SURCH 1 APPUI TOUT BARRE TOUT\n");
  const std::vector<std::string> a = valeurs(fils), b = valeurs(seul);
  EXPECT_GE(a.size(), 2u * 20u);  // a Min and a Max line at least per object
  EXPECT_EQ(a, b);
  for (int barre = 5; barre <= 12; ++barre)
    for (const char* x : {"0.000", "5.000"})
      EXPECT_NE(seul.find(" barre " + std::to_string(barre) + " abscisse " + x + "\n   effort My  Max"), std::string::npos)
          << barre << " " << x;
}

TEST_F(Positions, UneVoieSurUnePoutre) {
  // Mid-span moment of a 20 m span (line x / 2 up to 5 at mid-span; Mz of
  // a sagging beam negative): the lane on the 3 m zone (-1.5..1.5), lane
  // position 1, axis 0, the tandem's axles either side of mid-span,
  // -300 x 9.4 = -2820 kN.m, the distributed load -9 x 3 x 50 = -1350 over
  // the span; -4170 in all. The maximum loads nothing.
  const std::string lis = EXECUTER(std::string(POUTRE) + "EXECUTER SURCH POSITION\n");
  const Extremum e = LIRE(lis, "barre 1 abscisse 10.000", "effort Mz", false);
  ASSERT_EQ(e.voies.size(), 1u) << lis;
  const Voie& v = e.voies[0];
  EXPECT_EQ(v.modele, 1);
  EXPECT_EQ(v.zone, 1);
  EXPECT_EQ(v.voie, 1);
  EXPECT_NEAR(v.y, 0.0, 1e-3);
  EXPECT_NEAR(v.cam, -2820.0, 0.005 * 2820.0);
  EXPECT_NEAR(v.rep, -1350.0, 0.005 * 1350.0);
  ASSERT_TRUE(v.camion);
  EXPECT_NEAR(v.y_bord, v.y - 1.2, 1e-3);
  EXPECT_EQ(v.sens, 1);
  const double centre = v.x - 0.8;
  EXPECT_GE(centre, 9.4 - 1e-3);
  EXPECT_LE(centre, 10.6 + 1e-3);
  ASSERT_TRUE(v.repartie);
  EXPECT_NEAR(v.longueur, 20.0, 0.5);
  EXPECT_NEAR(e.valeur, -4170.0, 0.005 * 4170.0);
  EXPECT_NEAR(v.cam + v.rep + e.ar, e.valeur, 1e-3 * 4170.0);
  EXPECT_TRUE(LIRE(lis, "barre 1 abscisse 10.000", "effort Mz", true).aucune) << lis;
}

// Off the traffic engine: one span of 30 m (or two of 20 m with
// `DEUX_TRAVEES`) on its ends, one 7 m zone (two lanes of the French rules),
// the case given at the end.
std::string TRAVEES(bool deux_travees, const std::string& section, const std::string& cas) {
  const std::string L = deux_travees ? "20." : "15.", fin = deux_travees ? "40." : "30.";
  return "LISTING 'sortie.lis'\nSTRUCTURE 3 2 " + std::string(deux_travees ? "3" : "2") +
         "\nOPTIONS PLAN\nNBPTE 100\nNOEUD\n1 0. 0.\n2 " + L + " 0.\n3 " + fin +
         " 0.\nBARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\nMATERIAU 1 'BETON'\n"
         "YOUNG 3.6E6 POISSON 0.2 POIDSVOL 2.5\nMATERIAUX\nTOUT MATERIAU 1\nSECTIONS CUMULER\nEFFORT 1\n"
         "SECTION RELATIF " + section + "\nAPPUI\n1 NOEUD 1 DX DY\n" +
         (deux_travees ? "2 NOEUD 2 DY\n3 NOEUD 3 DY\n" : "2 NOEUD 3 DY\n") +
         "TABLIER CLASSE 1\nPARAMETRE 0.25\nBARRE 1 A 2\nZONES\n1 LARG 7.0\n" + cas + "EXECUTER SURCH POSITION\n";
}

// One extreme of the own path as the listing gives it: the files of trucks
// (each truck's axles) or the lanes of a distributed load (their zones).
struct Camion {
  double x = 0;
  std::vector<double> essieux;
};
struct FileCamions {
  int rang = 0, sens = 0;
  double y = 0, coeff = 0, effet = 0;
  bool avec_y = false;
  std::vector<Camion> camions;
};
struct VoieAl {
  int rang = 0;
  double y = 0, coeff = 1, densite = 0, effet = 0, longueur = 0;
  std::vector<std::pair<double, double>> zones;
};
struct ExtremumPropre {
  double valeur = 0;
  bool trouve = false, aucun = false;
  std::vector<FileCamions> files;
  std::vector<VoieAl> voies;
};

ExtremumPropre LIRE_PROPRE(const std::string& lis, int cas_num, const std::string& objet, const std::string& composante,
                           bool maxi) {
  ExtremumPropre e;
  const std::regex r_file(
      R"(convoi : file\s+(\d+)(?:\s+y =\s*(\S+))?\s+sens (\d)\s+coefficient\s+(\S+)\s+effet camions\s+(\S+))");
  const std::regex r_cam(R"(camion\s+\d+ : x =\s*(\S+)\s+essieux :(.*))");
  const std::regex r_voie(
      R"(charge repartie : voie\s+(\d+)(?:\s+axe y =\s*(\S+))?(?:\s+coefficient\s+(\S+))?\s+densite\s+(\S+)\s+effet\s+(\S+))");
  const std::regex r_zones(R"(zones chargees : longueur chargee\s+(\S+) :(.*))");
  const std::regex r_zone(R"(\[(\S+), (\S+)\])");
  std::smatch m;
  for (const std::string& l : LIGNES_EXTREMUM(lis, cas_num, objet, composante, maxi, e.valeur, e.trouve)) {
    if (std::regex_search(l, m, r_file)) {
      FileCamions c;
      c.rang = std::stoi(m[1]);
      c.avec_y = m[2].matched;
      if (c.avec_y) c.y = std::stod(m[2]);
      c.sens = std::stoi(m[3]);
      c.coeff = std::stod(m[4]);
      c.effet = std::stod(m[5]);
      e.files.push_back(c);
    } else if (!e.files.empty() && std::regex_search(l, m, r_cam)) {
      Camion c;
      c.x = std::stod(m[1]);
      std::istringstream v(m[2].str());
      for (double a; v >> a;) c.essieux.push_back(a);
      e.files.back().camions.push_back(c);
    } else if (std::regex_search(l, m, r_voie)) {
      VoieAl v;
      v.rang = std::stoi(m[1]);
      if (m[2].matched) v.y = std::stod(m[2]);
      v.coeff = m[3].matched ? std::stod(m[3]) : 1.0;
      v.densite = std::stod(m[4]);
      v.effet = std::stod(m[5]);
      e.voies.push_back(v);
    } else if (!e.voies.empty() && std::regex_search(l, m, r_zones)) {
      e.voies.back().longueur = std::stod(m[1]);
      const std::string z = m[2].str();
      for (std::sregex_iterator it(z.begin(), z.end(), r_zone), fin; it != fin; ++it)
        e.voies.back().zones.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    } else if (l.find("aucun camion place") != std::string::npos || l.find("aucune voie chargee") != std::string::npos) {
      e.aucun = true;
    }
  }
  return e;
}

// The axle loads of a Bc truck (t), front axle first, and the axles'
// distances behind its reference point (m).
constexpr double BC_POIDS[3] = {6.0, 12.0, 12.0};
constexpr double BC_RECUL[3] = {2.25, 6.75, 8.25};
constexpr double BC_CONTACT[3] = {0.20, 0.25, 0.25};

TEST_F(Positions, UneFileDeBcSurUneTraveeSelonLaRegleDeLaResultante) {
  // A 30 m span, Bc in both directions: one file of two trucks (60 t) on
  // the axis of the plane frame. Mid-span moment (line min(x, 30 - x) / 2,
  // Mz of a sagging beam negative): by the rule of the resultant the
  // extreme has half the load, 30 t, on each side of mid-span; from the
  // third axle of the file at mid-span (axles 21, 16.5, 15 | 10.5, 6, 4.5
  // for a file going up) to the fourth there (25.5 ... 9) the moment keeps
  // 6 x 4.5 + 12 x 6.75 + 12 x 7.5 + 6 x 5.25 + 12 x 3 + 12 x 2.25 = 292.5
  // t.m. The reaction at the first support (line 1 - x / 30) takes the
  // file against it.
  const std::string lis =
      EXECUTER(TRAVEES(false, "0.5, 1", "SURCH 1 'Camions Bc'\nEFFORT MZ REACTIONS\nZONE 1\nCAMION DIRECTION 3 PASCALCUL 0.25\n"));
  ASSERT_NE(lis.find("--- POSITIONS DES CHARGES DE LA SURCHARGE :        1 ---"), std::string::npos) << lis;
  EXPECT_EQ(lis.find("positions non conservees"), std::string::npos);
  const auto milieu = [](double x) { return -std::min(x, 30.0 - x) / 2; };
  const auto reaction = [](double x) { return 1.0 - x / 30.0; };
  struct Cas {
    const char* objet;
    const char* composante;
    bool maxi;
    double (*ligne)(double);
    double attendu;  // the file's effect; 0: any (sampled positions)
  };
  for (const Cas c : {Cas{"barre 1 abscisse 15.000", "effort Mz", false, +milieu, -292.5},
                      Cas{"barre 2 abscisse 0.000", "effort Mz", false, +milieu, -292.5},
                      Cas{"appui 1", "reaction Fy", true, +reaction, 0.0}}) {
    SCOPED_TRACE(std::string(c.objet) + " " + c.composante);
    const ExtremumPropre e = LIRE_PROPRE(lis, 1, c.objet, c.composante, c.maxi);
    ASSERT_TRUE(e.trouve) << lis;
    ASSERT_EQ(e.files.size(), 1u) << lis;
    const FileCamions& f = e.files[0];
    EXPECT_FALSE(f.avec_y);  // a plane frame: the file on the axis
    // It stands for the files that fit across the 7 m zone, two of class
    // 1 (bc 1.1): 2 x 1.1.
    EXPECT_NEAR(f.coeff, 2.2, 1e-9);
    ASSERT_EQ(f.camions.size(), 2u);
    // The axles stand behind the reference point in the direction of travel,
    // trucks one truck length (10.5 m) apart; their loads on the line give
    // the file's effect, each side of mid-span at most half the load.
    const double signe = f.sens == 2 ? 1.0 : -1.0;
    EXPECT_NEAR(std::abs(f.camions[1].x - f.camions[0].x), 10.5, 1e-3);
    double effet = 0, gauche = 0, droite = 0;
    for (const Camion& t : f.camions) {
      ASSERT_EQ(t.essieux.size(), 3u);
      for (int i = 0; i < 3; ++i) {
        const double xa = t.essieux[std::size_t(i)];
        EXPECT_NEAR(xa, t.x + signe * BC_RECUL[i], 1e-3);
        EXPECT_GE(xa, -1e-3);
        EXPECT_LE(xa, 30.0 + 1e-3);
        effet += BC_POIDS[i] * c.ligne(xa);
        (xa < 15.0 ? gauche : droite) += BC_POIDS[i];
      }
    }
    EXPECT_NEAR(f.effet, f.coeff * effet, 2e-3 * f.coeff);
    if (c.attendu != 0.0) {
      EXPECT_NEAR(f.effet, f.coeff * c.attendu, 1e-3 * f.coeff);
      EXPECT_LE(gauche, 30.0);
      EXPECT_LE(droite, 30.0);
    }
    // The listed axles at their loads times the listed coefficient give the
    // extreme (the case's weighting 1).
    EXPECT_NEAR(e.valeur, f.effet, 1e-4 * std::abs(f.effet));
    // The other extreme places nothing (the lines keep one sign).
    EXPECT_TRUE(LIRE_PROPRE(lis, 1, c.objet, c.composante, !c.maxi).aucun) << lis;
  }
}

TEST_F(Positions, LesConcomitantsDUnPivotSeVerifientDepuisLesPositionsDeSesCamions) {
  // The same span, Bc, the moment as pivot at the quarter and the middle of
  // the span. At the quarter (line 0.75 x, then 0.25 (30 - x)) the rule of
  // the resultant puts an axle over the section with at most a quarter of
  // the load (15 t) on its left: the second axle of a file going down
  // (6 | 12 at 7.5, 12, 6, 12, 12) or of a file going up (12 | 12 at 7.5,
  // 6, 12, 12, 6), both 236.25 t.m for point axles, a little less with the
  // axle's contact astride the peak (12 t on 0.25 m centred there loses 12
  // x (0.75 + 0.25) x 0.25 / 8 = 0.375); the search goes between the
  // positions sampled every 0.25 m. The moment and the shear concomitant of
  // each extreme (the left part's: the first reaction less the loads on the
  // left, a contact astride the section its share) follow from the trucks
  // listed, each axle's load spread on its contact, weighted as the extreme
  // (the abscissae listed to the millimetre: a contact of 12 t on 0.25 m
  // astride the section moves the shear by 48 t a metre).
  const std::string lis = EXECUTER(TRAVEES(false, "0.25, 0.5",
                                           "SURCH 1 'Camions Bc'\nEFFORT MZ\nZONE 1\nCAMION DIRECTION 3 PASCALCUL 0.25\n") +
                                   "RESULTATS SURCH 1 BARRE 1\n");
  struct Cas {
    const char* objet;
    const char* ligne_resultats;
    double a, extreme, ecart;
  };
  for (const Cas c : {Cas{"barre 1 abscisse 7.500", R"(^\s+1\s+7\.500 Min\s+(\S+)\s+(\S+)\s+(\S+))", 7.5, -236.25, 0.375},
                      Cas{"barre 1 abscisse 15.000", R"(^\s+1\s+15\.000 Min\s+(\S+)\s+(\S+)\s+(\S+))", 15.0, -292.5, 1e-3}}) {
    SCOPED_TRACE(c.objet);
    const ExtremumPropre e = LIRE_PROPRE(lis, 1, c.objet, "effort Mz", false);
    ASSERT_EQ(e.files.size(), 1u) << lis;
    const FileCamions& f = e.files[0];
    EXPECT_GE(f.effet, f.coeff * (c.extreme - 1e-3));
    EXPECT_LE(f.effet, f.coeff * (c.extreme + c.ecart));
    double moment = 0, effort = 0;
    for (const Camion& t : f.camions)
      for (std::size_t i = 0; i < t.essieux.size() && i < 3; ++i) {
        // The axle's contact on the span, its load spread evenly: the mean
        // of the lines over it (the moment's a tent peaking at the section).
        const double w = BC_CONTACT[i], q = BC_POIDS[i] / w;
        const double x0 = std::max(t.essieux[i] - w / 2, 0.0), x1 = std::min(t.essieux[i] + w / 2, 30.0);
        if (!(x1 > x0)) continue;
        const auto aire_tente = [&](double u, double v) {  // integral of the tent over [u, v]
          const auto prim = [&](double x) {
            return x <= c.a ? (30 - c.a) / 30 * x * x / 2
                            : (30 - c.a) / 30 * c.a * c.a / 2 + c.a / 30 * (30 * (x - c.a) - (x * x - c.a * c.a) / 2);
          };
          return prim(v) - prim(u);
        };
        moment -= q * aire_tente(x0, x1);
        const double gauche = std::clamp(c.a, x0, x1) - x0;
        effort += q * ((x1 - x0) - (x1 * x1 - x0 * x0) / 60) - q * gauche;
      }
    EXPECT_NEAR(f.effet, f.coeff * moment, 2e-3 * f.coeff);
    const double poids = e.valeur / f.effet * f.coeff;
    std::smatch m;
    std::istringstream r(lis.substr(lis.find("--- RESULTATS DE LA SURCHARGE :        1 ---")));
    bool lu = false;
    for (std::string l; std::getline(r, l) && !lu;)
      if (std::regex_search(l, m, std::regex(c.ligne_resultats))) {
        lu = true;
        EXPECT_NEAR(std::stod(m[3]), e.valeur, 1e-3 * std::abs(e.valeur));
        EXPECT_NEAR(std::stod(m[2]), poids * effort, 2e-3 * std::abs(e.valeur) / 30 + poids * 48 * 5e-4) << l;
      }
    EXPECT_TRUE(lu) << lis;
  }
}

TEST_F(Positions, UneChargeAlSurDeuxTraveesChargeLaTraveeAdverse) {
  // Two spans of 20 m, A(l) = 0.23 + 36 / (L + 12) t/m2 on the loaded
  // length L, zones kept to the line's sign (threshold 1E-6). Per unit
  // density, one span loaded (w L^2 / 16 over the middle support): the
  // mid-span moment of span 1 is 3 L^2 / 32 = 37.5 (sagging: the minimum)
  // with span 1 loaded, - L^2 / 32 = -12.5 with span 2 (the maximum loads
  // the adverse span only); the first reaction 7 L / 16 = 8.75 and - L / 16
  // = -1.25; the middle reaction with both spans, 1.25 x 20 = 25.
  const std::string lis = EXECUTER(
      TRAVEES(true, "0.5", "SURCH 1 'Charge A(l)'\nEFFORT MZ REACTIONS\nZONE 1\nREPARTIE RELAXATION 1E-6\n"));
  const auto A = [](double L) { return 0.23 + 36.0 / (L + 12.0); };
  struct Cas {
    const char* objet;
    const char* composante;
    bool maxi;
    double x1, x2, aire;  // the zone loaded and the line's area over it
  };
  for (const Cas c : {Cas{"barre 1 abscisse 10.000", "effort Mz", true, 20, 40, 12.5},
                      Cas{"barre 1 abscisse 10.000", "effort Mz", false, 0, 20, -37.5},
                      Cas{"appui 1", "reaction Fy", true, 0, 20, 8.75},
                      Cas{"appui 1", "reaction Fy", false, 20, 40, -1.25},
                      Cas{"appui 3", "reaction Fy", false, 0, 20, -1.25},
                      Cas{"appui 2", "reaction Fy", true, 0, 40, 25.0}}) {
    SCOPED_TRACE(std::string(c.objet) + " " + c.composante + (c.maxi ? " max" : " min"));
    const ExtremumPropre e = LIRE_PROPRE(lis, 1, c.objet, c.composante, c.maxi);
    ASSERT_TRUE(e.trouve) << lis;
    ASSERT_EQ(e.voies.size(), 1u) << lis;
    const VoieAl& v = e.voies[0];
    ASSERT_EQ(v.zones.size(), 1u);
    EXPECT_NEAR(v.zones[0].first, c.x1, 0.01);
    EXPECT_NEAR(v.zones[0].second, c.x2, 0.01);
    EXPECT_NEAR(v.longueur, c.x2 - c.x1, 0.01);
    EXPECT_NEAR(v.densite, A(c.x2 - c.x1), 1e-4);
    // The single lane of the plane frame stands for the lanes that fit
    // across the 7 m zone, two of 3.5 m of class 1 (a1 1.0): 7 m.
    EXPECT_NEAR(v.coeff, 7.0, 1e-9);
    EXPECT_NEAR(v.effet, v.coeff * A(c.x2 - c.x1) * c.aire, 1e-3 * std::abs(v.coeff * A(c.x2 - c.x1) * c.aire));
    // The lane's listed effect is the extreme (the case's weighting 1).
    EXPECT_NEAR(e.valeur, v.effet, 1e-4 * std::abs(v.effet));
  }
  // The middle reaction has no negative zone.
  EXPECT_TRUE(LIRE_PROPRE(lis, 1, "appui 2", "reaction Fy", false).aucun) << lis;
}

TEST_F(Positions, DeuxFilesDeBcSurLeGrillage) {
  // The two-girder grillage of the first test under Bc (first class, two
  // files: coefficient bc 1.1): the files, side by side, stand at their
  // transverse positions, the nearer to the girder y = -3 first; by the
  // lever rule each file carries (3 - y) / 6 of its mid-span moment on a
  // 20 m span (line min(x, 20 - x) / 2), read from its listed axles; the
  // files' effects add up to the extreme.
  std::string d = GRILLAGE;
  d.replace(d.find("TABLIER CLASSE 1 CLASSE CLASSEOPT 1"), 35, "TABLIER CLASSE 1");
  d.erase(d.find("EUROCODE"));
  const std::string lis =
      EXECUTER(d + "SURCH 1 'Bc'\nEFFORT MY\nZONE 1\nCAMION DIRECTION 3 PASCALCUL 0.25\nEXECUTER SURCH POSITION\n");
  const ExtremumPropre e = LIRE_PROPRE(lis, 1, "barre 6 abscisse 5.000", "effort My", true);
  ASSERT_EQ(e.files.size(), 2u) << lis;
  double somme = 0;
  for (const FileCamions& f : e.files) {
    SCOPED_TRACE(f.rang);
    ASSERT_TRUE(f.avec_y);
    EXPECT_GE(f.y, -3.0);
    EXPECT_LE(f.y, 3.0);
    EXPECT_NEAR(f.coeff, 1.1, 1e-9);
    double moment = 0;
    for (const Camion& t : f.camions)
      for (std::size_t i = 0; i < t.essieux.size() && i < 3; ++i)
        if (t.essieux[i] > 0 && t.essieux[i] < 20) moment += BC_POIDS[i] * std::min(t.essieux[i], 20 - t.essieux[i]) / 2;
    EXPECT_NEAR(f.effet, f.coeff * moment * (3 - f.y) / 6, 0.015 * f.effet);
    somme += f.effet;
  }
  EXPECT_LT(e.files[0].y, e.files[1].y);
  EXPECT_GT(e.files[1].y - e.files[0].y, 2.0 - 1e-3);  // two files 2 m apart at least
  EXPECT_NEAR(somme, e.valeur, 1e-3 * e.valeur);
}

TEST_F(Positions, LesEssieuxAtteignentLesDeuxCotesDuSautDeLEffortTranchant) {
  // The same span, the shear at the origin of bar 2 (mid-span: the line
  // -x/30 before it, 1 - x/30 after, -0.5 to +0.5), every truck moved at 0.3
  // m, a step whose positions put no axle on 15 m. Minima, the axles placed
  // by hand (the maxima mirror them):
  //  tandem of two point axles of 300, 1.2 m apart: on 15 (the near side,
  //   -0.5) and 13.8 (-0.46): -288, not the -284 (or less) of an axle short
  //   of the section;
  //  Bt (16 t, 1.35 m, contacts 0.25 m): centres 14.875 and 13.525, means
  //   -0.495833 and -0.450833: -16 x 0.946667 = -15.146667;
  //  Bc (6, 12, 12 t at 2.25, 6.75, 8.25 m; contacts 0.2, 0.25, 0.25): a 12
  //   t contact ending on 15 (centre 14.875), the other 12 t at 13.375, the 6
  //   t at 8.875, the second truck ahead touching (12 t at 4.375 and 2.875,
  //   its 6 t off the span): -12 (0.495833 + 0.445833 + 0.145833 + 0.095833)
  //   - 6 x 0.295833 = -15.975 for the file, before the case's weighting.
  const std::string lis = EXECUTER(TRAVEES(false, "0.5",
                                           "CONVOI 1 'tandem' LARG 1.0\nESSIEUX\n1 ABSCISSE 0. POIDS 300.\n"
                                           "2 ABSCISSE 1.2 POIDS 300.\n"
                                           "SURCH 1 'tandem'\nEFFORT TY\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.3\n"
                                           "SURCH 2 'Bt'\nEFFORT TY\nZONE 1\nVEH4 DIRECTION 3 PASCALCUL 0.3\n"
                                           "SURCH 3 'Bc'\nEFFORT TY\nZONE 1\nCAMION DIRECTION 3 PASCALCUL 0.3\n"));
  struct Cas {
    int numero;
    bool maxi;
    double effet;
    std::vector<std::vector<double>> essieux;  // each truck's, as listed
  };
  const Cas cas[] = {
      {1, false, -288.0, {{15.0, 13.8}}},
      {1, true, 288.0, {{16.2, 15.0}}},
      {2, false, -16 * (0.495833333 + 0.450833333), {{14.875, 13.525}}},
      {3, false, -15.975, {{8.875, 13.375, 14.875}, {-1.625, 2.875, 4.375}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "cas " << c.numero << (c.maxi ? " max" : " min"));
    const ExtremumPropre e = LIRE_PROPRE(lis, c.numero, "barre 2 abscisse 0.000", "effort Ty", c.maxi);
    ASSERT_TRUE(e.trouve) << lis;
    ASSERT_EQ(e.files.size(), 1u) << lis;
    const FileCamions& f = e.files[0];
    // The file's effect by hand times the coefficient listed (the files that
    // fit across the zone, which the plane frame's file stands for).
    EXPECT_NEAR(f.effet, f.coeff * c.effet, 1e-3 * f.coeff);
    // The trucks in any order, each one's axles as listed.
    std::vector<std::vector<double>> lus;
    for (const Camion& t : f.camions) lus.push_back(t.essieux);
    std::sort(lus.begin(), lus.end());
    std::vector<std::vector<double>> attendus = c.essieux;
    std::sort(attendus.begin(), attendus.end());
    ASSERT_EQ(lus.size(), attendus.size()) << lis;
    for (std::size_t t = 0; t < lus.size(); ++t) {
      ASSERT_EQ(lus[t].size(), attendus[t].size());
      for (std::size_t i = 0; i < lus[t].size(); ++i) EXPECT_NEAR(lus[t][i], attendus[t][i], 1e-3) << t << " " << i;
    }
  }
}


// A twin-girder grillage, girders at y = -2 (bars 5 to 8) and y = 3 (bars
// 9 to 12), the deck line in the axis (bars 1 to 4), cross beams every 5 m
// (13 to 22), on the girders' ends; LM1 at alpha = 1 in a 7 m zone, the
// moment My as pivot at every section.
const std::string GRILLAGE_DECALE = "LISTING 'sortie.lis'\n" + essai_surch::grillage_deux_poutres(-2, 3) + R"(1 A 4 IX 0.004 IY 0.002 VZ 0.125 WZ 0.125
5 A 12 IX 0.05 IY 0.3 VZ 0.75 WZ 0.75
13 A 22 IX 0.01 IY 0.05 VZ 0.5 WZ 0.5
MATERIAU 1 'BETON'
YOUNG 34000000.0 POISSON 0.2 POIDSVOL 25
MATERIAUX
TOUT MATERIAU 1
SECTIONS REMPLACER
EFFORT DEPLA TOUT
SECTION RELATIF 0
1 A 12
SECTION ABSOLU 5.
1 A 12
APPUI
1 NOEUD 6 RX DZ
2 NOEUD 10 RX DZ
3 NOEUD 11 RX DZ
4 NOEUD 15 RX DZ
)";

// LM1 on the grillage, My as pivot, its placements and results listed.
const char* const LM1_GRILLAGE_DECALE = R"(TABLIER CLASSE 1 CLASSE CLASSEOPT 1
PARAMETRE 0.05
BARRE 1 A 4
ZONES
1 LARG 7.0
EUROCODE
CLASSE 1 COEFFS TANDEMS 1. DENSITES 1.
SURCH 1 'LM1 MY'
EFFORT MY
ZONE 1
LM1 CARAC
RELAXATION 1e-09
EXECUTER SURCH POSITION
RESULTATS SURCH 1 BARRE TOUT
)";

// The grillage's lines along its deck: every component of every section
// (Mx, Tz, My) under a downward unit force (FZ = -1) and under a unit moment
// about the deck's axis (MX = -1) at each abscissa of each deck bar, from a
// static load case per load (no influence line, no traffic engine). Each
// deck bar is sampled on its own, its ends a micrometre inside, so that a
// line that jumps at a node keeps both sides.
class LignesGrillage {
 public:
  static constexpr int NB_BARRES = 4, PAS_PAR_BARRE = 50;
  static constexpr double L_BARRE = 5.0;
  // Runs the load cases through `executer` (data -> listing).
  template <class Executer>
  explicit LignesGrillage(Executer executer) {
    std::ostringstream d;
    d << GRILLAGE_DECALE;
    int k = 0;
    for (const char* c : {"FZ", "MX"})
      for (int b = 1; b <= NB_BARRES; ++b)
        for (int i = 0; i <= PAS_PAR_BARRE; ++i)
          d << "CHARG " << ++k << " 'u'\nBARRE " << b << " CONCENTREE " << c << " -1. ABSCISSE ABSOLU "
            << std::clamp(L_BARRE * i / PAS_PAR_BARRE, 1e-6, L_BARRE - 1e-6) << "\n";
    d << "EXECUTER\nRESULTATS CHARG TOUT BARRE TOUT\n";
    const auto blocs = listing_resultats::lire(executer(d.str()));
    const int n = NB_BARRES * (PAS_PAR_BARRE + 1);
    for (int c = 0; c < 2; ++c)
      for (int j = 0; j < n; ++j) {
        const auto i = blocs.find("C" + std::to_string(c * n + j + 1));
        if (i == blocs.end()) continue;
        for (const listing_resultats::Section& s : i->second.barres)
          if (s.v.size() == 3) {
            auto& l = lignes_[{s.barre, std::round(s.x * 1000)}];
            l[std::size_t(c)].resize(std::size_t(n));
            for (int r = 0; r < 3; ++r) l[std::size_t(c)][std::size_t(j)][std::size_t(r)] = s.v[std::size_t(r)];
          }
      }
  }
  bool complete(int barre, double x) const {
    const auto i = lignes_.find({barre, std::round(x * 1000)});
    const std::size_t n = NB_BARRES * (PAS_PAR_BARRE + 1);
    return i != lignes_.end() && i->second[0].size() == n && i->second[1].size() == n;
  }
  // The lines of one section: per load (force, moment), per point, Mx, Tz, My.
  using Lignes = std::array<std::vector<std::array<double, 3>>, 2>;
  const Lignes& section(int barre, double xs) const { return lignes_.at({barre, std::round(xs * 1000)}); }
  // Component r (0 Mx, 1 Tz, 2 My) of the section of lines l under a
  // downward unit load at (x, y) of the deck: the force and its moment
  // about the axis, y FZ.
  static double valeur(const Lignes& l, int r, double x, double y) {
    if (x < 0 || x > NB_BARRES * L_BARRE) return 0.0;
    const int b = std::min(int(x / L_BARRE), NB_BARRES - 1);
    const double t = (x - b * L_BARRE) / L_BARRE * PAS_PAR_BARRE;
    const int i = std::min(int(t), PAS_PAR_BARRE - 1);
    const double f = t - i;
    const std::size_t j = std::size_t(b * (PAS_PAR_BARRE + 1) + i), r_ = std::size_t(r);
    const auto v = [&](int c) { return (1 - f) * l[std::size_t(c)][j][r_] + f * l[std::size_t(c)][j + 1][r_]; };
    return v(0) + y * v(1);
  }

 private:
  std::map<std::pair<int, double>, Lignes> lignes_;
};

TEST_F(Positions, LesConcomitantsDUnGrillageSontCeuxDeLaChargeDeLeurExtremum) {
  // Every extreme of the pivot My and its two concomitants (Mx, Tz), at the
  // 33 sections, recomputed from the loading the listing gives for it: each
  // lane's tandem where it stands (two axles 1.2 m apart behind the listed
  // front, wheels 2 m apart from the listed edge + 0.2, contacts 0.4 x 0.4
  // m; 300 kN an axle in lane model 1, 200 in 2), and the distributed load
  // (9 kN/m2 over the 3 m of lane model 1, 2.5 over the rest of the zone
  // -3.5..3.5) wherever the pivot's surface has the extreme's sign, as the
  // rules place it, longitudinally and transversally. Each value within
  // 5e-4 of the largest of its component at its section, and of what the
  // listed positions' rounding (half a millimetre) moves it.
  const std::string lis = EXECUTER(GRILLAGE_DECALE + LM1_GRILLAGE_DECALE);
  const listing_resultats::Bloc resultats = listing_resultats::lire(lis)["X1"];
  const LignesGrillage ligne([&](const std::string& d) { return EXECUTER(d); });
  constexpr double Y_MIN = -3.5, Y_MAX = 3.5, DX = 0.004;
  int nb = 0;
  for (const listing_resultats::Section& s : resultats.barres) {
    char nom[64];
    std::snprintf(nom, sizeof nom, "barre %d abscisse %.3f", s.barre, s.x);
    SCOPED_TRACE(nom);
    ASSERT_TRUE(ligne.complete(s.barre, s.x));
    const LignesGrillage::Lignes& l = ligne.section(s.barre, s.x);
    const auto surface = [&l](int r, double x, double y) { return LignesGrillage::valeur(l, r, x, y); };
    ASSERT_EQ(s.v.size(), 3u);
    ASSERT_EQ(s.max.size(), 3u);
    for (const bool maxi : {true, false}) {
      SCOPED_TRACE(maxi ? "max" : "min");
      const double signe = maxi ? 1.0 : -1.0;
      const Extremum e = LIRE(lis, nom, "effort My", maxi);
      // The listed pivot and concomitants of this extreme.
      const std::vector<double>& liste = maxi ? s.max : s.v;
      EXPECT_NEAR(liste[2], e.valeur, 5e-5 * std::abs(e.valeur) + 1e-9);
      for (const Voie& w : e.voies) {
        ASSERT_TRUE(w.modele == 1 || w.modele == 2);
        ASSERT_TRUE(!w.camion || w.sens == 1);  // the tandem is symmetric: direction 1 only
      }
      // The tandems' values (Mx, Tz, My), moved by dx along and dy across.
      const auto tandems = [&](double dx, double dy) {
        std::array<double, 3> v{};
        for (const Voie& w : e.voies) {
          if (!w.camion) continue;
          const double Q = w.modele == 1 ? 300.0 : 200.0;
          for (const double essieu : {w.x + dx - 0.2, w.x + dx - 1.4})
            for (const double y : {w.y_bord + dy + 0.2, w.y_bord + dy + 2.2})
              for (int r = 0; r < 3; ++r) {
                double m = 0;
                for (int k = 0; k < 40; ++k) m += surface(r, essieu - 0.2 + 0.4 * (k + 0.5) / 40, y) / 40;
                v[std::size_t(r)] += Q / 2 * m;
              }
        }
        return v;
      };
      std::array<double, 3> v = tandems(0, 0);
      // The listing's positions to half their last digit (5e-4 m): what that
      // moves, the tandems by their values moved, the lane's edges by the
      // change of density they carry where they stand in the loaded part.
      constexpr double ARRONDI = 5e-4;
      std::array<double, 3> arrondi{};
      for (const double dx : {-ARRONDI, ARRONDI})
        for (const double dy : {-ARRONDI, ARRONDI}) {
          const std::array<double, 3> u = tandems(dx, dy);
          for (int r = 0; r < 3; ++r)
            arrondi[std::size_t(r)] = std::max(arrondi[std::size_t(r)], std::abs(u[std::size_t(r)] - v[std::size_t(r)]));
        }
      // The densities across the zone: lane model 1's lane over the rest.
      double y1 = Y_MIN, y2 = Y_MIN;
      for (const Voie& w : e.voies)
        if (w.modele == 1) y1 = w.y - 1.5, y2 = w.y + 1.5;
      const std::array<std::array<double, 3>, 3> bandes{{{Y_MIN, y1, 2.5}, {y1, y2, 9.0}, {y2, Y_MAX, 2.5}}};
      // The distributed load where signe x the pivot's surface > 0: at each
      // abscissa the surface is linear across, a + b y.
      for (double x = DX / 2; x < 20.0; x += DX) {
        const double a = surface(2, x, 0.0), b = surface(2, x, 1.0) - a;
        const auto charge = [&](double y) { return signe * (a + b * y) > 0; };
        for (const auto& [ya, yb, q] : bandes) {
          double lo = ya, hi = yb;
          if (b != 0.0) {
            const double y0 = -a / b;
            if (signe * b > 0) lo = std::max(lo, y0);
            else hi = std::min(hi, y0);
          } else if (!(signe * a > 0)) {
            continue;
          }
          if (!(hi > lo)) continue;
          for (int r = 0; r < 3; ++r) {
            const double c0 = surface(r, x, 0.0), c1 = surface(r, x, 1.0) - c0;
            v[std::size_t(r)] += q * DX * (c0 * (hi - lo) + c1 * (hi * hi - lo * lo) / 2);
          }
        }
        for (const double ye : {y1, y2})
          if (ye > Y_MIN && charge(ye))
            for (int r = 0; r < 3; ++r)
              arrondi[std::size_t(r)] += (9.0 - 2.5) * ARRONDI * DX * std::abs(surface(r, x, ye));
      }
      for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r == 0 ? "Mx" : r == 1 ? "Tz" : "My");
        const double echelle = std::max(std::abs(s.v[std::size_t(r)]), std::abs(s.max[std::size_t(r)]));
        EXPECT_NEAR(liste[std::size_t(r)], v[std::size_t(r)], 5e-4 * echelle + arrondi[std::size_t(r)] + 1e-3);
        ++nb;
      }
    }
  }
  EXPECT_EQ(nb, 3 * 2 * 34);
}

}  // namespace

namespace {

// One extreme's loading as the placements list it on the traffic engine's
// path: each lane's vehicles (front x, left edge, coefficient: its axle
// load for LM1's tandem), and the distributed load as placed, strip by
// strip (across from y1 to y2 at intensity q over zones along the deck;
// a partial patch its bounds across at each of its points).
struct Tandem {
  double x = 0, y_bord = 0, coefficient = 0;
  int sens = 0;
};
struct Bande {
  double y1 = 0, y2 = 0, q = 0;
  bool partielle = false;
  std::vector<std::pair<double, double>> zones;  // partielle: none
  std::vector<std::array<double, 3>> points;     // x, y bas, y haut
};
struct Chargement {
  double valeur = 0;
  std::vector<Tandem> tandems;
  std::vector<Bande> bandes;
};

Chargement LIRE_CHARGEMENT(const std::string& lis, const std::string& objet, const std::string& composante, bool maxi) {
  Chargement c;
  bool trouve = false;
  const std::regex r_voie(R"(modele de voie\s+\d+ : .* sens (\d))");
  const std::regex r_cam(R"(camion\s+\d+ : x =\s*(\S+)\s+y bord =\s*(\S+)\s+coefficient\s+(\S+))");
  const std::regex r_bande(R"(^\s+y de\s+(\S+) a\s+(\S+)\s+intensite\s+(\S+) :(.*))");
  const std::regex r_zone(R"(\[(\S+), (\S+)\])");
  const std::regex r_point(R"((-?[0-9.]+) \((-?[0-9.]+), (-?[0-9.]+)\))");
  std::smatch m;
  int sens = 0;
  bool posee = false;
  const auto ajouter = [&](const std::string& texte) {
    Bande& b = c.bandes.back();
    const std::regex& r = b.partielle ? r_point : r_zone;
    for (std::sregex_iterator it(texte.begin(), texte.end(), r), fin; it != fin; ++it) {
      if (b.partielle)
        b.points.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
      else
        b.zones.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    }
  };
  for (const std::string& l : LIGNES_EXTREMUM(lis, 1, objet, composante, maxi, c.valeur, trouve)) {
    if (l.find("charge repartie posee") != std::string::npos) {
      posee = true;
    } else if (std::regex_search(l, m, r_voie)) {
      sens = std::stoi(m[1]);
    } else if (std::regex_search(l, m, r_cam)) {
      c.tandems.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), sens});
    } else if (posee && std::regex_search(l, m, r_bande)) {
      Bande b;
      b.y1 = std::stod(m[1]), b.y2 = std::stod(m[2]), b.q = std::stod(m[3]);
      std::string reste = m[4].str();
      b.partielle = reste.find("partielle") != std::string::npos;
      if (b.partielle) reste = reste.substr(reste.find(") :") + 3);
      c.bandes.push_back(std::move(b));
      ajouter(reste);
    } else if (posee && !c.bandes.empty() && l.rfind("           ", 0) == 0) {
      ajouter(l);  // a continuation line of the last strip
    }
  }
  EXPECT_TRUE(trouve) << objet;
  return c;
}

// The loading as the load case `numero` of the grillage's deck (bars 1 to 4
// of 5 m along X, y = 0): each load at y on the deck stands as a downward
// force and its moment about the deck's axis (FZ = -P, MX = -P y), a load
// per metre varying linearly between two abscissae cut at the bars' ends.
// The tandems moved by dx along and dy across.
std::string CAS_FIXE(int numero, const Chargement& c, double dx, double dy) {
  std::ostringstream o;
  o.precision(10);
  o << "CHARG " << numero << " 'rejoue'\n";
  // [a, b] with FZ fa..fb and MX ma..mb per metre.
  const auto lineaire = [&](double a, double b, double fa, double fb, double ma, double mb) {
    a = std::max(a, 0.0), b = std::min(b, 20.0);
    for (int barre = 1; barre <= 4; ++barre) {
      const double x1 = std::max(a, 5.0 * (barre - 1)), x2 = std::min(b, 5.0 * barre);
      if (!(x2 > x1)) continue;
      const auto en = [&](double x, double u, double v) { return b > a ? u + (v - u) * (x - a) / (b - a) : u; };
      o << "BARRE " << barre << " LINEAIRE ABSCISSE ABSOLU " << x1 - 5.0 * (barre - 1) << " "
        << x2 - 5.0 * (barre - 1) << " FZ " << en(x1, fa, fb) << " " << en(x2, fa, fb) << " MX " << en(x1, ma, mb)
        << " " << en(x2, ma, mb) << "\n";
    }
  };
  for (const Tandem& t : c.tandems)
    for (const double essieu : {t.x + dx - 0.2, t.x + dx - 1.4})
      for (const double y : {t.y_bord + dy + 0.2, t.y_bord + dy + 2.2}) {
        const double p = -t.coefficient / 2 / 0.4;  // a wheel, on a 0.4 m contact
        lineaire(essieu - 0.2, essieu + 0.2, p, p, p * y, p * y);
      }
  for (const Bande& b : c.bandes) {
    if (!b.partielle) {
      const double f = -b.q * (b.y2 - b.y1), m = -b.q * (b.y2 * b.y2 - b.y1 * b.y1) / 2;
      for (const auto& [x1, x2] : b.zones) lineaire(x1, x2, f, f, m, m);
      continue;
    }
    for (std::size_t k = 0; k + 1 < b.points.size(); ++k) {
      const auto& u = b.points[k];
      const auto& v = b.points[k + 1];
      lineaire(u[0], v[0], -b.q * (u[2] - u[1]), -b.q * (v[2] - v[1]), -b.q * (u[2] * u[2] - u[1] * u[1]) / 2,
               -b.q * (v[2] * v[2] - v[1] * v[1]) / 2);
    }
  }
  return o.str();
}

}  // namespace

// What POSITION lists for an extreme is the loading behind it, whole: each
// lane's tandem at its coefficient, and the distributed load strip by strip,
// the lanes' and the remaining area's (where the surface changes sign
// across a strip, the part of it the rules load). Replayed as a fixed load
// case on the same grillage (no influence line, no traffic engine), it
// gives the extreme and its concomitants (the remaining area once left out
// of the listing: My min at bar 9's origin -36.911 from the listed loading
// for the extreme -36.984). Within 1e-4 of each component's largest value at
// its section and what the listed positions' rounding (half a millimetre)
// moves the tandems' part.
TEST_F(Positions, LesChargementsListesRejouesEnCasFixesDonnentLesExtremes) {
  const std::string lis = EXECUTER(GRILLAGE_DECALE + LM1_GRILLAGE_DECALE);
  const listing_resultats::Bloc resultats = listing_resultats::lire(lis)["X1"];
  struct Lu {
    std::string nom;
    int barre;
    double x;
    bool maxi;
    Chargement c;
  };
  std::vector<Lu> lus;
  for (const auto& [barre, x] : std::vector<std::pair<int, double>>{{9, 0}, {9, 5}, {6, 5}, {12, 5}, {14, 0}, {17, 0}})
    for (const bool maxi : {true, false}) {
      char nom[64];
      std::snprintf(nom, sizeof nom, "barre %d abscisse %.3f", barre, x);
      lus.push_back({nom, barre, x, maxi, LIRE_CHARGEMENT(lis, nom, "effort My", maxi)});
    }
  // The fixed cases: each loading as listed, then its tandems 0.5 mm back
  // and forth, along and across.
  constexpr std::array<std::array<double, 2>, 5> ECARTS{{{0, 0}, {-5e-4, 0}, {5e-4, 0}, {0, -5e-4}, {0, 5e-4}}};
  std::string d = GRILLAGE_DECALE;
  int k = 0;
  for (const Lu& l : lus)
    for (const auto& [dx, dy] : ECARTS) d += CAS_FIXE(++k, l.c, dx, dy);
  d += "EXECUTER\nRESULTATS CHARG TOUT BARRE TOUT\n";
  const auto blocs = listing_resultats::lire(EXECUTER(d));
  k = 0;
  for (const Lu& l : lus) {
    SCOPED_TRACE(l.nom + (l.maxi ? " max" : " min"));
    EXPECT_FALSE(l.c.bandes.empty());
    for (const Tandem& t : l.c.tandems) {
      EXPECT_EQ(t.sens, 1);
      EXPECT_TRUE(t.coefficient == 300.0 || t.coefficient == 200.0) << t.coefficient;
    }
    const listing_resultats::Section* s = resultats.section(l.barre, l.x);
    ASSERT_NE(s, nullptr);
    const std::vector<double>& liste = l.maxi ? s->max : s->v;
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_NEAR(liste[2], l.c.valeur, 5e-5 * std::abs(l.c.valeur) + 1e-9);
    std::array<std::vector<double>, ECARTS.size()> rejoue;
    for (std::size_t j = 0; j < ECARTS.size(); ++j) {
      const auto b = blocs.find("C" + std::to_string(++k));
      ASSERT_NE(b, blocs.end());
      const listing_resultats::Section* r = b->second.section(l.barre, l.x);
      ASSERT_NE(r, nullptr);
      ASSERT_EQ(r->v.size(), 3u);
      rejoue[j] = r->v;
    }
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(c == 0 ? "Mx" : c == 1 ? "Tz" : "My");
      const std::size_t r = std::size_t(c);
      const double echelle = std::max(std::abs(s->v[r]), std::abs(s->max[r]));
      double arrondi = 0;
      for (std::size_t j = 1; j < ECARTS.size(); ++j) arrondi = std::max(arrondi, std::abs(rejoue[j][r] - rejoue[0][r]));
      EXPECT_NEAR(liste[r], rejoue[0][r], 1e-4 * echelle + arrondi + 1e-3);
    }
  }
}

// A vehicle is listed where its case loads it: on a line computation (a
// plane frame, or any effect that does not depend on the ordinate) its
// value is the same at any ordinate, and it was listed on the deck's axis,
// y = 0, outside the only zone the case loads. LM3's special vehicle (3 m
// wide) on zone 1 of a plane frame's deck of zones of 3.5 m (from -4.75 to
// -1.25) and 6 m: every lane axis and every vehicle listed inside zone 1.
TEST_F(Positions, UnVehiculeEstListeDansLaZoneQueSonCasCharge) {
  const std::string lis = EXECUTER(std::string(R"(LISTING 'sortie.lis'
STRUCTURE 3 2 2
OPTIONS PLAN
NBPTE 20
NOEUD
1 0. 0.
2 15. 0.
3 30. 0.
BARRE
1 1 2
2 2 3
CARAC
TOUT SX 6. IZ 3. VY 1. WY 1.
)") + essai_surch::BETON + R"(APPUI
1 NOEUD 1 DX DY
2 NOEUD 3 DY
TABLIER CLASSE 1 CLASSE CLASSEOPT 1
PARAMETRE 0.25
BARRE 1 A 2
ZONES
1 LARG 3.5
2 LARG 6.0
EUROCODE
CLASSE 1 COEFFS TANDEMS 1. DENSITES 1.
SURCH 1 'LM3'
EFFORT
REACTIONS FY
ZONE 1
LM3 VS6 OPTION3
EXECUTER SURCH POSITION
)");
  const std::regex r_axe(R"(modele de voie .* axe y =\s*(\S+))"), r_bord(R"(camion\s+\d+ : x =\s*\S+\s+y bord =\s*(\S+))");
  std::istringstream f(lis);
  std::smatch m;
  int axes = 0, bords = 0;
  for (std::string l; std::getline(f, l);) {
    if (std::regex_search(l, m, r_axe)) {
      ++axes;
      EXPECT_GE(std::stod(m[1]), -4.75 + 1.5 - 1e-3) << l;
      EXPECT_LE(std::stod(m[1]), -1.25 - 1.5 + 1e-3) << l;
    } else if (std::regex_search(l, m, r_bord)) {
      ++bords;
      EXPECT_GE(std::stod(m[1]), -4.75 - 1e-3) << l;
      EXPECT_LE(std::stod(m[1]) + 3.0, -1.25 + 1e-3) << l;
    }
  }
  EXPECT_GT(axes, 4);
  EXPECT_EQ(bords, axes);
}
