// Data listing (18): the geometry listing of a plane frame, a grid and a
// space frame against pages written out by hand from the line layouts, and
// the command's item choice.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../Modele/MODELE_ESSAI.hpp"
#include "../Resu/ResuBase.hpp"
#include "ChgPhasSurch/CHGPHAS_DEF_CHARGE_PHASAGE.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Lib_principal/MDL_LISTER_DONNEES.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;

// n blanks
std::string B(int n) { return std::string(size_t(n), ' '); }
// A heading line of lg characters with texts at columns (the first is 1).
std::string H(int lg, std::initializer_list<std::pair<int, const char*>> textes) {
  std::string t(size_t(lg), ' ');
  for (auto [col, s] : textes) t.replace(size_t(col - 1), std::string_view(s).size(), s);
  return t;
}

// The geometry listing's material section, while the materials are not in
// the program: one warning and nothing else.
bool SEUL_AVERTISSEMENT_MATERIAUX(const std::string& messages) {
  return essai_modele::compter(messages, "attention : materiaux des barres non disponible dans cette version") == 1 &&
         essai_modele::compter(messages, "attention") == 1 && essai_modele::compter(messages, "erreur") == 0;
}

class Listing : public Modele {
 protected:
  std::string fichier;
  void SetUp() override {
    Modele::SetUp();
    // Bars are activated by the phasing (its material part succeeds here).
    MDL_VOISINS_MOD::VOISINS().CHGPHAS_ACTIVER_BARRE.installer(
        [](std::int32_t, VUES::VueV, VUES::VueK, bool& erreur) { erreur = false; });
    // The data-listing command sits above the model; the tests drive it too.
    autres = {{18, [](CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier) {
                 MDL_LISTER_DONNEES(CAR, VA, KA, WB, WB, KB);
                 ier = 0;
               }}};
    fichier = essai_modele::fichier_du_test("qor_listing_");
  }
  void TearDown() override {
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING, true);
    Modele::TearDown();
  }
  // Lists on a file, without page headers; returns the lines written.
  std::vector<std::string> lister(const std::string& commande) {
    return essai_modele::lister_dans_fichier(fichier, [&](int) { messages = executer(commande); });
  }
  std::string messages;
};


// A portal frame: columns 10 and 30, beam 20 linear along y with a hinge and
// an eccentricity at its end; a rigid and an elastic support.
TEST_F(Listing, PlaneFrame) {
  ASSERT_EQ(executer("STRUCTURE 4 3 3\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0 0\n2 0 4\n3 6 4\n4 6 0\n"
                     "BARRE\n10 1 2\n20 2 3\n30 3 4\n"
                     "CARAC\n10, 30 SX 0.2 SY 0.15 IZ 0.004 VY 0.25 WY 0.25\n"
                     "VARIABLE LINEAIRE Y 20 ORIGINE SX 0.3 IZ 0.01 EXTREMITE SX 0.2 IZ 0.005\n"
                     "ARTICULATION\n20 EXTREMITE RZ\nEXCENTREMENT\n20 EXTREMITE 0.5 0\n"
                     "APPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 4 DIAGONALE 1000 2000 3000\n"),
            "");
  const auto lu = lister("LISTER GEOMETRIE\n");
  EXPECT_TRUE(SEUL_AVERTISSEMENT_MATERIAUX(messages)) << messages;
  const std::string g0 = "  0.0000    ";
  const std::vector<std::string> attendu = {
      B(20) + "--- COORDONNEEES DES NOEUDS ---",
      "",
      " Nombre total de noeuds :    4",
      "",
      " " + H(36, {{1, "   Noeud"}, {19, "X"}, {36, "Y"}}),
      "          1   0.00000000       0.00000000    ",
      "          2   0.00000000       4.00000000    ",
      "          3   6.00000000       4.00000000    ",
      "          4   6.00000000       0.00000000    ",
      "",
      B(18) + "--- CARACTERISTIQUES DES APPUIS ---",
      "",
      " Nombre total d'appuis :    2",
      "  ",
      " " + H(47, {{1, "Appui         Noeud         Directions d'appui"}}),
      "          1          1            Dx     Dy     Rz",
      "  ",
      " " + H(58, {{1, "Appui         Noeud         Matrice de rigidite de l'appui"}}),
      "",
      std::string("          2          4          1000.0    ") + " " + g0 + " " + g0,
      B(32) + "   2000.0    " + " " + g0,
      B(44) + "   3000.0    ",
      "",
      B(15) + "--- PROPRIETES GEOMETRIQUES DES BARRES ---",
      "",
      " Nombre total de barres :    3",
      "",
      " " + H(89, {{1, "Barre"}, {12, "Noeuds"}, {32, "Art."}, {38, "Longueur"}, {51, "Exctr. Origine"},
                   {72, "Exctr. Extremite"}}),
      " " + H(87, {{32, "Or."}, {36, "Ex."}, {54, "X"}, {65, "Y"}, {76, "X"}, {87, "Y"}}),
      "         10         1         2         4.000    ",
      "         20         2         3    Rz   6.500      0.000E+00  0.000E+00  5.000E-01  0.000E+00",
      "         30         3         4         4.000    ",
      "",
      B(10) + "--- CARACTERISTIQUES MECANIQUES DES BARRES ---",
      "",
      " " + H(64, {{8, "- Caracteristiques constantes -"}}),
      " " + H(44, {{1, "Barre"}, {16, "Sx"}, {29, "Sy"}, {42, "Iz"}}),
      "         10    0.20000      0.15000      0.40000E-02",
      " " + H(64, {{8, "- Caracteristiques de type : variation lineaire en Y -"}}),
      " " + H(44, {{1, "Barre"}, {16, "Sx"}, {29, "Sy"}, {42, "Iz"}}),
      "         20 Or 0.30000       0.0000      0.10000E-01",
      B(12) + "Ex 0.20000       0.0000      0.50000E-02",
      " " + H(64, {{8, "- Caracteristiques constantes -"}}),
      " " + H(44, {{1, "Barre"}, {16, "Sx"}, {29, "Sy"}, {42, "Iz"}}),
      "         30    0.20000      0.15000      0.40000E-02",
      "",
      B(11) + "--- CARACTERISTIQUES DES BARRES ( FIBRES ) --- ",
      "",
      " " + H(64, {{8, "- Caracteristiques constantes -"}}),
      " " + H(25, {{1, "Barre"}, {12, "Vy"}, {24, "Wy"}}),
      "         10    0.25000      0.25000    ",
      "         30    0.25000      0.25000    ",
      "",
      B(18) + "--- CONSTANTES DES MATERIAUX ---",
      "",
      " " + H(69, {{1, "Barre"}, {15, "Materiau"}, {28, "E"}, {41, "Nu"}, {53, "Ro"}, {66, "Temp"}}),
      "         10   non defini",
      "         20   non defini",
      "         30   non defini",
      "",
      B(5) + "--- ACTIVATION PAR DEFAUT DE TOUT CE QUI A ETE DEFINI ---",
      "",
  };
  essai_modele::comparer_lignes(lu, attendu);
}

// A grid: bar 1 with a hinge at its origin, bar 2 on elastic foundation by
// three zones with a plastic threshold; listed by item.
TEST_F(Listing, Grid) {
  ASSERT_EQ(executer("STRUCTURE 3 2 2\nOPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 0 0\n2 5 0\n3 5 5\nBARRE\n1 1 2\n2 2 3\n"
                     "CARAC\n1 IX 0.002 SZ 0.1 IY 0.003 VZ 0.2 WZ 0.3\n"
                     "FONDATION 2 IX 0.002 IY 0.003 VZ 0.3 WZ 0.3\nSEUILS PLUS KMX 50\n"
                     "ZONE 1 KMX 10 KFZ 20 ABSCISSE 2\nZONE 2 KMX 11 KFZ 21 ABSCISSE 4\nZONE 3 KMX 12 KFZ 22 ABSCISSE 5\n"
                     "ARTICULATION\n1 ORIGINE RY\n"
                     "APPUI\n1 NOEUD 1 DZ RX RY\n2 NOEUD 3 DZ\n"),
            "");
  const auto lu = lister("LISTER NOEUD APPUI BARRE CARAC\n");
  EXPECT_EQ(messages, "");  // no material section
  const std::vector<std::string> attendu = {
      B(20) + "--- COORDONNEEES DES NOEUDS ---",
      "",
      " Nombre total de noeuds :    3",
      "",
      " " + H(36, {{1, "   Noeud"}, {19, "X"}, {36, "Y"}}),
      "          1   0.00000000       0.00000000    ",
      "          2   5.00000000       0.00000000    ",
      "          3   5.00000000       5.00000000    ",
      "",
      B(18) + "--- CARACTERISTIQUES DES APPUIS ---",
      "",
      " Nombre total d'appuis :    2",
      "  ",
      " " + H(47, {{1, "Appui         Noeud         Directions d'appui"}}),
      "          1          1            Rx     Dz     Ry",
      "          2          3                   Dz       ",
      "",
      B(15) + "--- PROPRIETES GEOMETRIQUES DES BARRES ---",
      "",
      " Nombre total de barres :    2",
      "",
      " " + H(89, {{1, "Barre"}, {12, "Noeuds"}, {32, "Art."}, {38, "Longueur"}, {51, "Exctr. Origine"},
                   {72, "Exctr. Extremite"}}),
      " " + H(87, {{32, "Or."}, {36, "Ex."}, {54, "X"}, {65, "Y"}, {76, "X"}, {87, "Y"}}),
      "          1         1         2 Ry      5.000    ",
      "          2         2         3         5.000    ",
      "",
      B(10) + "--- CARACTERISTIQUES MECANIQUES DES BARRES ---",
      "",
      " " + H(64, {{8, "- Caracteristiques constantes -"}}),
      " " + H(44, {{1, "Barre"}, {16, "Ix"}, {29, "Sz"}, {42, "Iy"}}),
      "          1    0.20000E-02  0.10000      0.30000E-02",
      " " + H(37, {{9, "- Poutres sur sol elastique -"}}),
      " " + H(76, {{1, "Barre"}, {16, "Ix"}, {29, "Iy"}, {45, "Zone"}, {65, "Kmx"}, {73, "Kfz"}}),
      "          2    0.20000E-02  0.30000E-02  1   0.000<X<   2.000    10.000   20.000",
      B(33) + " 2   2.000<X<   4.000    11.000   21.000",
      B(33) + " 3   4.000<X<   L        12.000   22.000",
      B(15) + "Ressort plastique",
      B(15) + "Seuil plastique",
      B(15) + "fmx   50.000  fz    0.000",
      B(15) + "actif si pression <0",
      "",
      B(11) + "--- CARACTERISTIQUES DES BARRES ( FIBRES ) --- ",
      "",
      " " + H(64, {{8, "- Caracteristiques constantes -"}}),
      " " + H(25, {{1, "Barre"}, {12, "Vz"}, {24, "Wz"}}),
      "          1    0.20000      0.30000    ",
      B(9) + "- Poutres sur sol elastique -",
      " " + H(25, {{1, "Barre"}, {12, "Vz"}, {24, "Wz"}}),
      "          2    0.30000      0.30000    ",
      "",
  };
  essai_modele::comparer_lignes(lu, attendu);
}

// A space frame: a column with a torsion centre and an angle beta, a
// parabolic beam with hinges and an origin eccentricity, a special bar; an
// elastic and a rigid support; an activation command.
TEST_F(Listing, SpaceFrame) {
  ASSERT_EQ(executer("STRUCTURE 3 3 2\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0 0 0\n2 0 0 4\n3 5 0 4\nBARRE\n1 1 2\n2 2 3\n3 3 1\n"
                     "CARAC\n1 SX 0.1 SY 0.08 SZ 0.08 IX 0.002 IY 0.001 IZ 0.0015 IP 0.003 EXTY 0.05"
                     " VY 0.2 VZ 0.15 WY 0.2 WZ 0.15\n"
                     "VARIABLE PARABOLIQUE 2 ORIGINE SX 1 MILIEU SX 2 EXTREMITE SX 3\n"
                     "SPECIALE 3 BETAK 1 2 3 4 5 6 7\nPENTE 1 1 1 1 1 1 1\nEFFORT 0 0 0 0 0 0\nDEPLA 0 0 0 0 0 0\n"
                     "BETA\n1 0.5\nARTICULATION\n2 ORIGINE RY EXTREMITE RZ\nEXCENTREMENT\n2 ORIGINE 0 0.1 0\n"
                     "APPUI\n1 NOEUD 1 DIAGONALE 1 2 3 4 5 6\n2 NOEUD 3 DX DY DZ RX RY RZ\n"
                     "ACTIVER APPUI 2 BARRE 1, 2\n"),
            "");
  const auto lu = lister("LISTER GEOMETRIE\n");
  EXPECT_TRUE(SEUL_AVERTISSEMENT_MATERIAUX(messages)) << messages;
  const std::string g0 = "  0.0000    ", g1 = "  1.0000    ", e0 = " 0.000E+00";
  auto zeros = [&](int n) {
    std::string r;
    for (int k = 0; k < n; ++k) r += " " + g0;
    return r;
  };
  const std::string meca =
      " " + H(96, {{1, "Barre"}, {16, "Sx"}, {29, "Sy"}, {42, "Sz"}, {55, "Ix"}, {68, "Iy"}, {81, "Iz"}, {94, "Ip"}});
  const std::vector<std::string> attendu = {
      B(20) + "--- COORDONNEEES DES NOEUDS ---",
      "",
      " Nombre total de noeuds :    3",
      "",
      " " + H(53, {{1, "   Noeud"}, {19, "X"}, {36, "Y"}, {53, "Z"}}),
      "          1   0.00000000       0.00000000       0.00000000    ",
      "          2   0.00000000       0.00000000       4.00000000    ",
      "          3   5.00000000       0.00000000       4.00000000    ",
      "",
      B(18) + "--- CARACTERISTIQUES DES APPUIS ---",
      "",
      " Nombre total d'appuis :    2",
      "  ",
      " " + H(58, {{1, "Appui         Noeud         Matrice de rigidite de l'appui"}}),
      "",
      "          1          1        " + g1 + zeros(5),
      B(32) + "   2.0000    " + zeros(4),
      B(44) + "   3.0000    " + zeros(3),
      B(56) + "   4.0000    " + zeros(2),
      B(68) + "   5.0000    " + zeros(1),
      B(81) + "  6.0000    ",
      "  ",
      " " + H(47, {{1, "Appui         Noeud         Directions d'appui"}}),
      "          2          3            Dx     Dy     Dz     Rx     Ry     Rz",
      "",
      B(15) + "--- PROPRIETES GEOMETRIQUES DES BARRES ---",
      "",
      " Nombre total de barres :    3",
      "",
      " " + H(127, {{1, "Barre"}, {12, "Noeuds"}, {34, "Art."}, {45, "Longueur"}, {58, "Beta"}, {76, "Exctr. Origine"},
                    {110, "Exctr. Extremite"}}),
      " " + H(126, {{34, "Or."}, {41, "Ex."}, {70, "X"}, {81, "Y"}, {92, "Z"}, {104, "X"}, {115, "Y"}, {126, "Z"}}),
      "          1         1         2" + B(14) + "  4.000    " + "  5.000E-01",
      std::string("          2         2         3  Ry       Rz   5.001    ") + " " + e0 + " " + e0 + "  1.000E-01" + " " + e0 + "  " +
          e0 + " " + e0 + " " + e0,
      "          3         3         1" + B(14) + "  6.403    " + " " + e0,
      "",
      B(10) + "--- CARACTERISTIQUES MECANIQUES DES BARRES ---",
      "",
      " " + H(64, {{8, "- Caracteristiques constantes -"}}),
      meca,
      "          1    0.10000      0.80000E-01  0.80000E-01  0.20000E-02  0.10000E-02  0.15000E-02  0.30000E-02"
      " Ctr. torsion   Y= 0.50000E-01 Z=  0.0000    ",
      " " + H(64, {{8, "- Caracteristiques interpolees en 3 points -"}}),
      meca,
      "          2 Or  1.0000    " + zeros(6),
      B(12) + "Mi  2.0000    " + zeros(6),
      B(12) + "Ex  3.0000    " + zeros(6),
      " " + H(64, {{8, "- Caracteristiques speciales -"}}),
      meca,
      "          3 Or  1.0000       2.0000       3.0000       4.0000       5.0000       6.0000       7.0000    ",
      "",
      B(11) + "--- CARACTERISTIQUES DES BARRES ( FIBRES ) --- ",
      "",
      " " + H(64, {{8, "- Caracteristiques constantes -"}}),
      " " + H(49, {{1, "Barre"}, {12, "Vy"}, {24, "Vz"}, {36, "Wy"}, {48, "Wz"}}),
      "          1    0.20000      0.15000      0.20000      0.15000    ",
      "",
      B(18) + "--- CONSTANTES DES MATERIAUX ---",
      "",
      " " + H(69, {{1, "Barre"}, {15, "Materiau"}, {28, "E"}, {41, "Nu"}, {53, "Ro"}, {66, "Temp"}}),
      "          1   non defini",
      "          2   non defini",
      "          3   non defini",
      "",
      B(17) + "--- LISTE DES APPUIS ACTIVES ---",
      "",
      "           2",
      "",
      B(17) + "--- LISTE DES BARRES ACTIVEES ---",
      "",
      "           1          2",
      "",
  };
  essai_modele::comparer_lignes(lu, attendu);
}

// One foundation zone: a single line ending at the bar's end.
TEST_F(Listing, OneFoundationZone) {
  ASSERT_EQ(executer("STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0 0\n2 3 0\nBARRE\n1 1 2\n"
                     "CARAC\nFONDATION 1 SX 0.5 IZ 0.02\nZONE 1 KFX 100 KFY 200 ABSCISSE 3\n"),
            "");
  const auto lu = lister("LISTER CARAC\n");
  ASSERT_GE(lu.size(), 5u);
  EXPECT_EQ(lu[2], " " + H(37, {{9, "- Poutres sur sol elastique -"}}));
  EXPECT_EQ(lu[3], " " + H(76, {{1, "Barre"}, {16, "Sx"}, {29, "Iz"}, {45, "Zone"}, {65, "Kfx"}, {73, "Kfy"}}));
  EXPECT_EQ(lu[4], "          1    0.50000      0.20000E-01  1   0.000<X<   L       100.000  200.000");
}

// Foundation values of a model in millimetres and newtons: zone ends of
// 12000 mm, stiffnesses of 30000 N/mm/mm and more, a threshold of 15000
// N/mm. Each keeps its 8 columns with the decimals it has room for (F8.3 of
// 30000 is 9 characters), and one that has no room for its integer digits
// takes the width it needs: no field of stars. The start of a zone keeps a
// blank after the zone number.
TEST_F(Listing, FoundationValuesTooWideForThreeDecimals) {
  ASSERT_EQ(executer("STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0 0\n2 20000 0\nBARRE\n1 1 2\n"
                     "CARAC\nFONDATION 1 SX 0.5 IZ 0.02\nSEUILS PLUS KFY 15000\n"
                     "ZONE 1 KFX 30000 KFY 1234567 ABSCISSE 12000\nZONE 2 KFX 100 KFY 30000000 ABSCISSE 20000\n"),
            "");
  const auto lu = lister("LISTER CARAC\n");
  ASSERT_GE(lu.size(), 10u);
  EXPECT_EQ(lu[4], "          1    0.50000      0.20000E-01  1   0.000<X<12000.00  30000.00 1234567.");
  EXPECT_EQ(lu[5], B(33) + " 2 12000.0<X<   L       100.000 30000000.");
  EXPECT_EQ(lu[6], B(15) + "Ressort plastique");
  EXPECT_EQ(lu[7], B(15) + "Seuil plastique");
  EXPECT_EQ(lu[8], B(15) + " fx    0.000  fy 15000.00");
  EXPECT_EQ(lu[9], B(15) + "actif si pression <0");
}

// The command's items: which listings run, in which order, with which list.
class ListingCommande : public Listing {
 protected:
  void SetUp() override {
    Listing::SetUp();
    // the load cases and phases are read from the base
    base.ouvrir(4096);
    const auto t = CHGPHAS_DEF_MOD::CHG_TABLE_COMMANDES();
    autres.insert(autres.end(), t.begin(), t.end());
    ASSERT_EQ(executer("STRUCTURE 3 2 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0 0\n2 1 0\nBARRE\n5 1 2\n"), "");
  }
  void TearDown() override {
    base.fermer();
    VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();  // the base's tables too: a later test starts the program
    Listing::TearDown();
  }
  qor_test_resu::BaseEssai base;
  static int titres(const std::vector<std::string>& lu, const std::string& titre) {
    int n = 0;
    for (const auto& l : lu) n += l.find(titre) != std::string::npos;
    return n;
  }
};

// The items of the command: the model's own sections; the listings of the
// subsystems not in this version each answer message 2190, counted as an
// error; a syntax error ends the command.
TEST_F(ListingCommande, Items) {
  const char* absent = " non disponible dans cette version";
  struct Cas {
    const char* commande;
    int noeuds, barres;               // node and bar section titles
    std::vector<std::string> lignes;  // lines that must be there
    std::vector<std::string> messages;
  } cas[] = {
      {"LISTER", 0, 0, {}, {}},
      {"LISTER NOEUD", 1, 0, {"          1   0.00000000       0.00000000    "}, {}},
      {"LISTER NOEUD 2, 12.7, 2", 1, 0, {"          2   1.00000000       0.00000000    ", "         12   non defini"}, {}},
      {"LISTER NOEUD TOUT BARRE 5, 6", 1, 1, {"          6     element non defini"}, {}},
      {"LISTER NOEUD NOEUD", 2, 0, {}, {}},
      {"LISTER NOEUD PHASAGE", 0, 0, {}, {"erreur : erreur de syntaxe commande : lister"}},
      {"LISTER GEOMETRIE 5", 0, 0, {}, {"erreur : erreur de syntaxe commande : lister"}},
      {"LISTER CARAC CABLE 3", 0, 0, {" --- CARACTERISTIQUES DES CABLES DE PRECONTRAINTE ---", "     3     --- Cable non defini ---"}, {}},
      {"LISTER CHARG 4 MASSES", 0, 0, {"      --- DEFINITION DU CHARGEMENT :         4 ---", B(20) + "Non defini",
                                   " Nombre total de masses aux noeuds:    0"}, {}},
      {"LISTER PHASAGE 4", 0, 0, {"      --- DEFINITION DU PHASAGE :    4 ---", B(20) + "Non defini"}, {}},
      {"LISTER MASSES", 0, 0, {" --- MASSES DYNAMIQUES NOEUDS ---", " Nombre total de masses aux noeuds:    0",
                            "--- MASSES DYNAMIQUES DES BARRES ---", " Nombre total de masses aux barres:    0"}, {}},
      // REPARTIE2, the synonym of REPARTIE, lists the same definitions.
      {"LISTER REPARTIE2 3", 0, 0, {" --- DEFINITION DE LA CHARGE DE TYPE AL :          3 ---", B(20) + "Non defini"}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.commande);
    const int erreurs = QORERR_MOD::QORERR_NB_ERREURS();
    const auto lu = lister(std::string(c.commande) + "\n");
    EXPECT_EQ(titres(lu, "--- COORDONNEEES DES NOEUDS ---"), c.noeuds);
    EXPECT_EQ(titres(lu, "--- PROPRIETES GEOMETRIQUES DES BARRES ---"), c.barres);
    EXPECT_EQ(titres(lu, "--- CARACTERISTIQUES MECANIQUES DES BARRES ---"), 0);
    for (const auto& l : c.lignes) EXPECT_NE(std::find(lu.begin(), lu.end(), l), lu.end()) << l;
    for (const auto& m : c.messages) {
      const bool syntaxe = m.find("syntaxe") != std::string::npos;
      EXPECT_EQ(compter(messages, syntaxe ? m : m + absent), 1) << messages;
    }
    EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS() - erreurs, int(c.messages.size()));
    if (c.messages.empty()) {
      EXPECT_EQ(messages, "");
    }
  }
}

// The load-case and phasing items list what the commands stored, in the
// order of the numbers given, every stored one without numbers; a base that
// cannot be read is reported (message 1092) and the next item still lists.
TEST_F(ListingCommande, LoadCasesAndPhases) {
  for (const char* d : {"CHARG 2\nNOEUD 2 FY -5\n", "CHARG 1\nNOEUD 1 FX 10\n", "PHASAGE 3\nACTIVER BARRE 1\nFIN PHASAGE\n"})
    EXPECT_EQ(compter(executer(d), "erreur") + compter(messages, "attention"), 0);
  const std::string noeuds = " " + B(8) + "- Chargements des noeuds -";
  auto lu = lister("LISTER CHARG\n");
  EXPECT_EQ(messages, "");
  ASSERT_EQ(lu.size(), 12u);
  EXPECT_EQ(lu[0], "      --- DEFINITION DU CHARGEMENT :         1 ---");
  const std::string G0 = "  0.0000    ";
  EXPECT_EQ(lu[4], "          1" + B(2) + "  10.000    " + " " + G0 + " " + G0);
  EXPECT_EQ(lu[6], "      --- DEFINITION DU CHARGEMENT :         2 ---");
  EXPECT_EQ(lu[10], "          2" + B(2) + G0 + " " + " -5.0000    " + " " + G0);
  EXPECT_EQ(titres(lu, "- Chargements des noeuds -"), 2);
  lu = lister("LISTER PHASAGE 3\n");
  EXPECT_EQ(messages, "");
  ASSERT_EQ(lu.size(), 7u);
  EXPECT_EQ(lu[0], "      --- DEFINITION DU PHASAGE :    3 ---");
  // order 1, the data line of the word (17: after the lines read before), bar 1
  EXPECT_EQ(lu[5].substr(0, 11), "          1");
  EXPECT_EQ(lu[5].substr(17), B(12) + "Activer  barres : " + B(1 + 9) + "1");
  base.fermer();
  const int erreurs = QORERR_MOD::QORERR_NB_ERREURS();
  lu = lister("LISTER CHARG 1 NOEUD 1\n");
  EXPECT_EQ(compter(messages, "erreur : lecture dans la base de donnees"), 1) << messages;
  EXPECT_GE(QORERR_MOD::QORERR_NB_ERREURS() - erreurs, 1);
  EXPECT_EQ(titres(lu, "--- COORDONNEEES DES NOEUDS ---"), 1);
  base.ouvrir(4096);
}

// After a page break the section's column headings come again.
TEST_F(ListingCommande, HeadingsRepeatAfterAPageBreak) {
  executer("STRUCTURE 40 2 1\nOPTIONS PLAN\nGENERER 30 NOEUD 1 1 0 1 0 0\n");
  int ier = 0;
  GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, UNITES_MOD::UNITE_LISTING, int(fichier.size()), fichier, CAR_MOD::CAR, ier);
  GST_GESTION_EDITION::GST_FIXER_LG_PAGE(20);
  executer("LISTER NOEUD\n");
  UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
  const auto lu = essai_modele::lignes_fichier(fichier);
  const std::string entete = " " + H(36, {{1, "   Noeud"}, {19, "X"}, {36, "Y"}});
  const int pages = titres(lu, "- Page");
  EXPECT_GE(pages, 2);
  EXPECT_EQ(std::count(lu.begin(), lu.end(), entete), pages);
  // the heading right after each page header, then node lines
  for (size_t i = 0; i + 1 < lu.size(); ++i)
    if (lu[i] == entete) {
      EXPECT_NE(lu[i + 1].find("0000000"), std::string::npos) << i;
    }
}

// The generalised-stress item lists the stored definitions; without a base
// the listing reports its database failure (message 1092).
TEST_F(ListingCommande, GeneralisedStressDefinitions) {
  this->base.fermer();  // no base at first; the test opens its own
  lister("LISTER CONTRG\n");
  EXPECT_EQ(compter(messages, "erreur : lecture dans la base de donnees"), 1) << messages;
  qor_test_resu::BaseEssai base;
  base.ouvrir(4096);
  namespace G = QOR_CTRG_CONTR_GEN_MOD;
  G::CONT_GEN_STR d;
  int ier = 0;
  G::QOR_CTRG_ALLOUER_NB_BAR(d, 1, ier);
  G::QOR_CTRG_FIXER_TYP_CONTRG(d, 1, 2);
  bool ok = true;
  G::QOR_CTRG_CREER_NCOEFFS(d, 1, 4, ok);
  G::QOR_CTRG_FIXER_COEF(d, 1, 4, 1.5);
  G::QOR_CTRG_FIXER_PARAM(d, 210, std::nullopt);
  G::QOR_CTRG_ECRIRE_EN_BD(d, 2, ier);
  ASSERT_EQ(ier, 0);
  const auto lu = lister("LISTER CONTRG 2, 3\n");
  base.fermer();
  EXPECT_EQ(messages, "");
  EXPECT_EQ(titres(lu, "--- DEFINITION DES COEFFIENTS DE LA CONTRAINTE :     2 ---"), 1);
  EXPECT_EQ(titres(lu, "--- DEFINITION DES COEFFIENTS DE LA CONTRAINTE :     3 ---"), 1);
  EXPECT_EQ(titres(lu, "                    Non defini"), 1);
  EXPECT_EQ(titres(lu, "        5   " + FMT_FORTRAN_MOD::FMT_G(0.0, 12, 5)), 1);  // bar 5, first coefficient
}

// The damping item: the definitions in number order (or those asked for, a
// number not stored passed over), the energy-method ratios when a run left
// them in force. Lines written out by hand: (5X, A15, 1X, G12.5), the ratios
// in %: the ratio of every mode weighted (0.05 x 2 -> 10 %), the rows' not.
TEST_F(ListingCommande, DampingDefinitions) {
  namespace A = MP1_AMORTISSEMENT_MOD;
  namespace E = MD1_AMORT_NRJ_MOD;
  auto lu = lister("LISTER AMORTISSEMENT\n");
  EXPECT_EQ(messages, "");
  EXPECT_EQ(titres(lu, " Nombre de definition d amortissement :    0"), 1);
  A::AMORTISSEMENT_STR r;
  A::MP1_AMORTISSEMENT_FIXER_PARAM(r, {.PONDERATION = 2.0, .ALPHA_M = 0.5, .BETA_K = 0.002, .KSI_TOUS_MODES = 0.05});
  bool ok = false;
  A::MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(r, {1234, 0.0, 0.05}, ok);
  int ier = -1;
  A::MP1_AMORTISSEMENT_ECRIRE_EN_BD(r, 3, ier);
  A::AMORTISSEMENT_STR e;
  A::MP1_AMORTISSEMENT_FIXER_PARAM(e, {.KSI_TOUS_MODES = 0.04, .OK_NRJ = true});
  A::MP1_AMORTISSEMENT_ECRIRE_EN_BD(e, 8, ier);
  E::AMORT_NRJ_STR t;
  E::MD1_AMORT_NRJ_FIXER_PARAM(t, true);
  E::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(t, {1, 0.5, 0.03}, ok);
  E::MD1_AMORT_NRJ_ECRIRE_EN_BD(t, ier);
  ASSERT_EQ(ier, 0);
  lu = lister("LISTER AMORTISSEMENT\n");
  EXPECT_EQ(messages, "");
  const std::vector<std::string> attendu{
      " --- AMORTISSEMENTS DYNAMIQUES ---",
      " ",
      " Nombre de definition d amortissement :    2",
      " ",
      "  * Numero Amortissement :     3",
      " ",
      B(5) + " .ponderation :   2.0000    ",
      " ",
      B(5) + " .alpha * [M] :  0.50000    ",
      B(5) + " .beta  * [K] :  0.20000E-02",
      " ",
      B(5) + ".fraction d amortissement tous modes       :   10.000      %",
      " ",
      B(5) + " Nombre de modes amortis directement   :   1",
      " ",
      B(5) + "    .numero mode amorti                : ***",
      B(5) + "    .fraction d amortissement du mode  :   5.0000      %",
      " ",
      " ",
      "  * Numero Amortissement :     8",
      " ",
      B(5) + " .ponderation :   1.0000    ",
      " ",
      B(5) + ".fraction d amortissement (calcul energie) :   4.0000      %",
      " ",
      B(5) + " Nombre de modes amortis directement   :   0",
      " ",
      " ",
      " * Amortissement modal moyen calcule a partir de l energie de deformation des structures amorties",
      " ",
      B(5) + "    .numero                    du mode :   1",
      B(5) + "    .periode                   du mode :  0.50000     sec",
      B(5) + "    .fraction d amortissement  du mode :   3.0000      %",
      " "};
  const auto debut = std::find(lu.begin(), lu.end(), attendu[0]);
  ASSERT_NE(debut, lu.end());
  EXPECT_EQ(std::vector<std::string>(debut, std::min(lu.end(), debut + std::ptrdiff_t(attendu.size()))), attendu);
  // Numbers asked for: 8 alone, 5 not stored; the energy ratios still listed.
  lu = lister("LISTER AMORTISSEMENT 5, 8\n");
  EXPECT_EQ(titres(lu, "* Numero Amortissement :     3"), 0);
  EXPECT_EQ(titres(lu, "* Numero Amortissement :     8"), 1);
  EXPECT_EQ(titres(lu, "du mode :   1"), 1);
}

}  // namespace
