// Where the lanes and the critical positions were placed (EXECUTER SURCH
// POSITION), run by the program and read from its listing: a 20 m
// two-girder grillage with two LM1 lanes, the placement found by the lever
// rule, and a 20 m beam with one lane; then a run without the word lists
// nothing of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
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
    std::istringstream f(lis);
    bool cas = false, dans_objet = false, dedans = false;
    Voie* v = nullptr;
    const std::regex r_ext("^   " + composante + (maxi ? "  Max " : "  Min ") + "\\s*(\\S+)");
    const std::regex r_voie(
        R"(modele de voie\s+(\d+) : zone\s+(\d+) voie\s+(\d+)\s+axe y =\s*(\S+)(?:\s+sens (\d))?\s+effet camions\s+(\S+)\s+repartie\s+(\S+))");
    const std::regex r_cam(R"(camion\s+1 : x =\s*(\S+)\s+y bord =\s*(\S+))");
    const std::regex r_rep(R"(longueur chargee\s+(\S+) : \[(\S+), (\S+)\])");
    const std::regex r_ar(R"(aire restante : effet\s+(\S+))");
    std::smatch m;
    for (std::string l; std::getline(f, l);) {
      if (l.find("--- POSITIONS DES CHARGES DE LA SURCHARGE :        1 ---") != std::string::npos) cas = true;
      if (!cas) continue;
      if (!l.empty() && l[0] == ' ' && l.size() > 1 && l[1] != ' ') {
        dans_objet = l == " " + objet;
        dedans = false;
        continue;
      }
      if (!dans_objet) continue;
      if (l.rfind("   ", 0) == 0 && l.size() > 3 && l[3] != ' ') {
        dedans = std::regex_search(l, m, r_ext);
        if (dedans) e.valeur = std::stod(m[1]);
        continue;
      }
      if (!dedans) continue;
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
  const Extremum e = LIRE(lis, "barre 6 abscisse 5.000", "effort 3", true);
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
  const Extremum n = LIRE(lis, "barre 6 abscisse 5.000", "effort 3", false);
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
      EXPECT_NE(seul.find(" barre " + std::to_string(barre) + " abscisse " + x + "\n   effort 3  Max"), std::string::npos)
          << barre << " " << x;
}

TEST_F(Positions, UneVoieSurUnePoutre) {
  // Mid-span moment of a 20 m span (line x / 2 up to 5 at mid-span; Mz of
  // a sagging beam negative): the lane on the 3 m zone (-1.5..1.5), lane
  // position 1, axis 0, the tandem's axles either side of mid-span,
  // -300 x 9.4 = -2820 kN.m, the distributed load -9 x 3 x 50 = -1350 over
  // the span; -4170 in all. The maximum loads nothing.
  const std::string lis = EXECUTER(std::string(POUTRE) + "EXECUTER SURCH POSITION\n");
  const Extremum e = LIRE(lis, "barre 1 abscisse 10.000", "effort 3", false);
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
  EXPECT_TRUE(LIRE(lis, "barre 1 abscisse 10.000", "effort 3", true).aucune) << lis;
}

}  // namespace
