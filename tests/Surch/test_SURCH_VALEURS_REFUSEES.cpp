// Values of the moving-load commands out of their range, and runs too large
// for the memory, through the program: each is refused where it is given
// (message 1145 with the value and its range) or before the run starts
// (message 1149 with its figures); the session goes on after it (the
// command after the run is read, the exit code says an error, nothing is
// thrown or reported by the sanitizers). A deck 65 m long over three spans,
// as in the shipped example.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LancementSurch.hpp"

namespace {

struct Donnees {
  std::string noeuds = "1 0. 0.\n2 20. 0.\n3 45. 0.\n4 65. 0.\n";
  std::string tablier = "TABLIER CLASSE 1\nPARAMETRE 0.25\nBARRE 1, 2, 3\nZONES\n1 LARG 7.0\n";
  std::string convoi =
      "CONVOI 1 'camion'\nFILE 2\nESSIEUX\n"
      "1 ABSCISSE 0. POIDS 60. CONTACT 0.25 0.25 DECALAGES -1.0, 1.0\n"
      "2 ABSCISSE 4.5 POIDS 150. CONTACT 0.25 0.5 DECALAGES -1.0, 1.0\n";
  std::string surch = "SURCH 1 'convoi'\nEFFORT MZ\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.25\n";
  std::string repartie;

  std::string texte() const {
    return "LISTING 'donnees.lis'\nSTRUCTURE 4 3 4\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n" + noeuds +
           "BARRE\n1 1 2\n2 2 3\n3 3 4\nCARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n" + essai_surch::BETON +
           "APPUI\n1 NOEUD 1 DY\n2 NOEUD 2 DX DY\n3 NOEUD 3 DY\n4 NOEUD 4 DY\n" + tablier + convoi + repartie + surch +
           "EXECUTER SURCH\n"
           // Read after the run: the session is still there.
           "TITRE 'apres le calcul'\nLISTER NOEUD\nFINIR\n";
  }
};

struct Cas {
  const char* nom;
  void (*changer)(Donnees&);
  const char* message;  // the console line expected
};

const Cas CAS[] = {
    {"contact_long",
     [](Donnees& d) {
       d.convoi = "CONVOI 1 'c'\nESSIEUX\n1 ABSCISSE 0. POIDS 60. CONTACT 1E308 0.25 DECALAGES 0.\n";
     },
     " erreur : valeur refusee : convoi 1, CONTACT 1e+308 (de 0 a 100000)"},
    {"contact_large",
     [](Donnees& d) {
       d.convoi = "CONVOI 1 'c'\nESSIEUX\n1 ABSCISSE 0. POIDS 60. CONTACT 0.25 -0.5 DECALAGES 0.\n";
     },
     " erreur : valeur refusee : convoi 1, CONTACT -0.5 (de 0 a 100000)"},
    {"file", [](Donnees& d) { d.convoi.replace(d.convoi.find("FILE 2"), 6, "FILE 1000000"); },
     " erreur : valeur refusee : convoi 1, FILE 1000000 (entier de 1 a 1000)"},
    {"longueur_convoi", [](Donnees& d) { d.convoi.replace(d.convoi.find("FILE 2"), 6, "LONGUEUR 1E308"); },
     " erreur : valeur refusee : convoi 1, LONGUEUR 1e+308 (de 0 a 100000)"},
    {"pas_tablier_grand", [](Donnees& d) { d.tablier.replace(d.tablier.find("0.25"), 4, "1E20"); },
     " erreur : valeur refusee : tablier, PARAMETRE 1e+20 (positive et au plus 100000)"},
    {"pas_tablier_negatif", [](Donnees& d) { d.tablier.replace(d.tablier.find("0.25"), 4, "-0.5"); },
     " erreur : valeur refusee : tablier, PARAMETRE -0.5 (positive et au plus 100000)"},
    {"diffusion", [](Donnees& d) { d.tablier += "DIFFUSION 1E308\n"; },
     " erreur : valeur refusee : tablier, DIFFUSION 1e+308 (de 0 a 100000)"},
    {"largeur_negative", [](Donnees& d) { d.tablier += "2 LARG -2.0\n"; },
     " erreur : valeur refusee : tablier, zone 2, LARG -2 (de 0 a 100000)"},
    {"voies", [](Donnees& d) { d.tablier += "2 LARG 3.0 VOIES 2147483647\n"; },
     " erreur : valeur refusee : tablier, zone 2, VOIES 2147483647 (entier de 0 a 1000)"},
    // Numbers beyond what the base can number: refused where they are given.
    {"numero_surcharge", [](Donnees& d) { d.surch.replace(d.surch.find("SURCH 1"), 7, "SURCH 2147483647"); },
     " erreur : numero hors limites : surcharge 2147483647 (de 1 a 786432)"},
    {"numero_convoi", [](Donnees& d) { d.convoi.replace(d.convoi.find("CONVOI 1"), 8, "CONVOI 786433"); },
     " erreur : numero hors limites : convoi 786433 (de 1 a 786432)"},
    {"numero_repartie",
     [](Donnees& d) {
       d.repartie = "REPARTIE2 800000 'A(l)'\nLARG VOIES 3.5\nCOUPLES\n0. 9.0\n60. 4.5\n";
     },
     " erreur : numero hors limites : charge repartie 800000 (de 1 a 786432)"},
    {"axes_convoi", [](Donnees& d) { d.convoi.replace(d.convoi.find("FILE 2"), 6, "AXES GLOBAL FY 1E308"); },
     " erreur : valeur refusee : convoi 1, AXES 1e+308 (de -1e+15 a 1e+15)"},
    {"coefficients_distribution",
     [](Donnees& d) { d.tablier += "DISTRIBUTION\nBARRESDIST 1, 2 COEFFICIENTS 1E308, 1.0\n"; },
     " erreur : valeur refusee : tablier, COEFFICIENTS 1e+308 (de -1e+15 a 1e+15)"},
    {"classe_pont", [](Donnees& d) { d.tablier.replace(d.tablier.find("CLASSE 1"), 8, "CLASSE 7"); },
     " erreur : valeur refusee : tablier, CLASSE 7 (entier de 1 a 3)"},
    {"classe_trafic", [](Donnees& d) { d.tablier.replace(d.tablier.find("CLASSE 1"), 8, "CLASSE CLASSEOPT 9"); },
     " erreur : valeur refusee : tablier, CLASSEOPT 9 (entier de 1 a 3)"},
    {"direction_nulle", [](Donnees& d) { d.surch.replace(d.surch.find("DIRECTION 3"), 11, "DIRECTION 0"); },
     " erreur : valeur refusee : surcharge 1, DIRECTION 0 (entier de 1 a 3)"},
    {"pas_calcul_grand", [](Donnees& d) { d.surch.replace(d.surch.find("0.25"), 4, "1E308"); },
     " erreur : valeur refusee : surcharge 1, PASCALCUL 1e+308 (positive et au plus 100000)"},
    {"largeur_voie",
     [](Donnees& d) {
       d.repartie = "REPARTIE2 2 'A(l)'\nLARG VOIES 1E308\nCOUPLES\n0. 9.0\n60. 4.5\n";
       d.surch = "SURCH 1 'al'\nEFFORT MZ\nZONE 1\nREPARTIE2 2\n";
     },
     " erreur : valeur refusee : charge repartie 2, LARG VOIES 1e+308 (de 0 a 100000)"},
    // Sizes known at the run only. The truck's positions run over the deck
    // (65 m), the truck's length (4.5 + 0.25 / 2 m) and the longest bar at
    // each end (2 x 25 m): 119.625 / 1E-300 + 2. A deck bar 2^31 m long. The
    // lines' points: 3 bars of the longest's 25 / 1E-6 + 4 points each.
    {"pas_calcul_infime", [](Donnees& d) { d.surch.replace(d.surch.find("0.25"), 4, "1E-300"); },
     " erreur : calcul refuse, taille hors limites : surcharge 1 : 1.196e+302 positions du camion (pas 1e-300 m sur "
     "65 m de tablier), 2 camions par file, au plus 1e+07 positions"},
    {"noeud_lointain", [](Donnees& d) { d.noeuds.replace(d.noeuds.find("2 20. 0."), 8, "2 20. 2147483648."); },
     " erreur : calcul refuse, taille hors limites : barre du tablier 1 de longueur 2.147e+09 m (au plus 1e+05 m)"},
    {"pas_lignes_infime", [](Donnees& d) { d.tablier.replace(d.tablier.find("0.25"), 4, "1E-6"); },
     " erreur : calcul refuse, taille hors limites : 7.5e+07 points de lignes d'influence (pas 1e-06 m sur 65 m de "
     "tablier), au plus 1e+07"},
    // Counts no double holds (25 / 1E-320 overflows): said against their bound.
    {"pas_lignes_subnormal", [](Donnees& d) { d.tablier.replace(d.tablier.find("0.25"), 4, "1E-320"); },
     " erreur : calcul refuse, taille hors limites : plus de 1e+07 points de lignes d'influence (pas 1e-320 m "
     "sur 65 m de tablier), au plus 1e+07"},
    {"pas_calcul_subnormal", [](Donnees& d) { d.surch.replace(d.surch.find("0.25"), 4, "1E-320"); },
     " erreur : calcul refuse, taille hors limites : surcharge 1 : plus de 1e+07 positions du camion (pas 1e-320 m "
     "sur 65 m de tablier), 2 camions par file, au plus 1e+07 positions"},
};

class ValeursRefusees : public essai_surch::Lancement, public ::testing::WithParamInterface<Cas> {};

TEST_P(ValeursRefusees, RefusedWithTheirRangeAndTheSessionGoesOn) {
  Donnees d;
  GetParam().changer(d);
  std::map<std::string, listing_resultats::Bloc> b;
  std::string console;
  EXPECT_EQ(EXECUTER(d.texte(), b, console), 1) << console;
  EXPECT_NE(console.find(std::string(GetParam().message) + "\n"), std::string::npos) << console;
  // A run refused stores nothing.
  if (std::string(GetParam().message).find("calcul refuse") != std::string::npos) {
    EXPECT_EQ(console.find("sauvegarde des resultats"), std::string::npos) << console;
  }
  EXPECT_EQ(console.find("runtime error"), std::string::npos) << console;
  EXPECT_NE(console.find("fin d'execution"), std::string::npos) << console;
}

INSTANTIATE_TEST_SUITE_P(Surcharges, ValeursRefusees, ::testing::ValuesIn(CAS),
                         [](const auto& i) { return std::string(i.param.nom); });

// The edges of the ranges are taken and the run goes through: a step and a
// contact at the largest length, a file of the most trucks, the classes 3.
class Bornes : public essai_surch::Lancement {};

TEST_F(Bornes, ValuesAtTheEdgesOfTheirRangesAreTaken) {
  Donnees d;
  d.tablier = "TABLIER CLASSE 3 CLASSE CLASSEOPT 3\nPARAMETRE 100000\nDIFFUSION 0.\nBARRE 1, 2, 3\nZONES\n1 LARG 7.0\n";
  d.convoi = "CONVOI 1 'c'\nFILE 1000\nESSIEUX\n1 ABSCISSE 0. POIDS 60. CONTACT 0. 0.25 DECALAGES 0.\n";
  std::map<std::string, listing_resultats::Bloc> b;
  std::string console;
  EXPECT_EQ(EXECUTER(d.texte(), b, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  EXPECT_NE(console.find("sauvegarde des resultats"), std::string::npos) << console;
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A dynamic convoy's integration method other than 1, 2 or 3: refused with
// its value, the method before it kept (the shipped example's convoy).
TEST_F(Bornes, ADynamicConvoysMethodOutOfItsCodesIsRefused) {
  std::string donnees = essai_qor::LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "dynamique.qor");
  const std::string ligne = "CONVOI 1 VITESSES 10. PASTEMPS 0.01\n";
  const auto p = donnees.find(ligne);
  ASSERT_NE(p, std::string::npos);
  donnees.replace(p, ligne.size(), "CONVOI 1 VITESSES 10. PASTEMPS 0.01 METHODE 7\n");
  std::map<std::string, listing_resultats::Bloc> b;
  std::string console;
  EXPECT_EQ(EXECUTER(donnees, b, console), 1) << console;
  EXPECT_NE(console.find(" erreur : valeur refusee : convoi dynamique 1, METHODE 7 (1, 2 ou 3 ; methode precedente "
                         "gardee)\n"),
            std::string::npos)
      << console;
  EXPECT_EQ(console.find("runtime error"), std::string::npos) << console;
  EXPECT_NE(console.find("fin d'execution"), std::string::npos) << console;
}

}  // namespace

namespace {

// A fine step of the lines (2 mm: a section's bar then takes more points
// than the deck's count gave it) runs, and gives the simple span's closed
// form: a single axle P over a span L, the moment at mid-span P L / 4
// (sagging is negative in the program's convention).
TEST_F(Bornes, AFineStepOfTheLinesGivesTheClosedForm) {
  constexpr double L = 20.0, P = 100.0;
  const std::string donnees = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, L}, 2) +
                              "TOUT SX 6. IZ 3. VY 1. WY 1.\n" + essai_surch::BETON +
                              "SECTIONS CUMULER\nEFFORT 1\nSECTION ABSOLU 10.\n"
                              "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
                              "TABLIER CLASSE 1\nPARAMETRE 0.002\nBARRE 1\nZONES\n1 LARG 2.0 VOIES 1\n"
                              "CONVOI 1 'essieu'\nFILE 1\nESSIEUX\n1 ABSCISSE 0. POIDS 100. CONTACT 0. 0.\n"
                              "SURCH 1 'essieu'\nEFFORT MZ\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.01\n"
                              "EXECUTER SURCH\nRESULTATS SURCH 1 BARRE TOUT\nFINIR\n";
  std::map<std::string, listing_resultats::Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(donnees, b, console), 0) << console;
  ASSERT_TRUE(b.count("X1")) << console;
  const auto* s = b["X1"].section(1, L / 2);
  ASSERT_NE(s, nullptr) << console;
  ASSERT_EQ(s->v.size(), 3u);
  EXPECT_TRUE(essai_surch::proches(s->v[2], -P * L / 4, 1e-4));
}

}  // namespace
