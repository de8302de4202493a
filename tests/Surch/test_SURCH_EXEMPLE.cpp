// The shipped example of the moving loads, run by the program as an
// engineer runs it and saved as a project; its listing checked against the
// page written by hand; then a second run opens the project and lists the
// same: the records and what the commands keep for the traffic engine (the
// tandem placement of the LM1 case) come back with the project.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"

namespace fs = std::filesystem;

namespace {

using essai_qor::COMPTER;
using essai_qor::LIRE;

class Exemple : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_surch_ex_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  int EXECUTER(const std::string& donnees, std::string& sortie) {
    std::ofstream(dir_ / "donnees.qor") << donnees;
    const int r = essai_qor::LANCER_QOR(dir_, {"donnees.qor"}, {}, dir_ / "sortie.txt", 120);
    sortie = LIRE(dir_ / "sortie.txt");
    return r;
  }
  // The lines of a listing from the deck's header to its end, without the
  // page headers (the header line, the general title, a blank line).
  static std::vector<std::string> CORPS(const std::string& listing) {
    std::vector<std::string> r;
    std::istringstream f(listing);
    bool dedans = false;
    int entete = 0;
    for (std::string l; std::getline(f, l);) {
      if (l.find("- Page") != std::string::npos) entete = 3;
      if (entete > 0) {
        --entete;
        continue;
      }
      if (l.find("--- DEFINITION DU TABLIER ---") != std::string::npos) dedans = true;
      if (!dedans) continue;
      if (l.find("Nom projet sauvegarde") != std::string::npos || l.find("fin d'execution") != std::string::npos) break;
      r.push_back(l);
    }
    while (!r.empty() && r.back().empty()) r.pop_back();
    return r;
  }
  fs::path dir_;
};

TEST_F(Exemple, ListingOfTheExampleAndOfItsReopenedProject) {
  std::string donnees = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "surcharges.qor");
  const std::size_t fin = donnees.rfind("FINIR");
  ASSERT_NE(fin, std::string::npos);
  donnees.replace(fin, 5, "FINIR 'pont'");
  std::string sortie;
  EXPECT_EQ(EXECUTER(donnees, sortie), 0) << sortie;
  EXPECT_EQ(sortie.find(" erreur :"), std::string::npos) << sortie;
  // The deck: 2 m then 7 m across, 9 m in all; the roadway of 7 m takes two
  // lanes of the French rules (7.002 / 3 = 2.33). The convoy: 6 m + 0.25/2
  // long, 2 x (1 + 0.5/2) = 2.5 m wide.
  const std::vector<std::string> page = {
      "        --- DEFINITION DU TABLIER ---",
      "",
      " . Classe du pont   : 1          (cf.Fascicule 61 Titre II)",
      " . Classe de trafic : 2          (cf.\xc2\xa7" "4.3.2.7 - EN 1991-2)",
      " . Calcul des lignes d'influence selon un pas de :  0.250",
      "",
      " . Profil en travers",
      "     Zone     Largeur      Voie ",
      "        1        2.0000        1",
      "        2        7.0000        2",
      "   Largeur totale :  9.0000    ",
      "",
      " . Definition des barres composant le tablier",
      "   Nombre de barres :    2",
      "   Liste des barres : ",
      "           1          2",
      "",
      " --- DEFINITION DU CONVOI :         1 ---",
      "",
      " Titre : Camion 3 essieux",
      " ",
      " . Nombre maximum de camions par file  :   2",
      " . Nombre maximum de voies chargeables :   2",
      " . Longueur d'encombrement d'un camion :  6.1250    ",
      " . Largeur  d'encombrement d'un camion :  2.5000    ",
      "",
      " . Essieu    Abscisse     Poids      ImpactL     ImpactT       YL ",
      "        1      0.0000       60.000      0.25000      0.25000    ",
      "                                                              -1.0000    ",
      "                                                               1.0000    ",
      "        2      4.5000       150.00      0.25000      0.50000    ",
      "                                                              -1.0000    ",
      "                                                               1.0000    ",
      "        3      6.0000       150.00      0.25000      0.50000    ",
      "                                                              -1.0000    ",
      "                                                               1.0000    ",
      "",
      " --- DEFINITION DE LA SURCHARGE :          1 ---",
      "",
      " Titre : LM1 sur la chaussee",
      " ",
      " . Etude des barres : Extrema de l'effort : Mz",
      " . Etude des appuis : Extrema de toutes les composantes des reactions",
      "",
      " . Liste des zones transversales chargees : ",
      "           2",
      " . Charge EN 1991.2            :  LM1 ",
      "    TS libre dans sa voie",
      "     Tandems : chacun a sa position la plus defavorable le long de sa voie (non cote a cote)",
      // The deck's traffic class 2 and the factors the example gives it
      // (EUROCODE: tandems 0.9, 0.8; distributed loads 0.7, 1.0), with the
      // loads of EN 1991-2 table 4.2.
      "     Classe de trafic : 2",
      "     Voie 1                  : alpha_Q = 0.90  Q =  300.0 kN  alpha_q = 0.70  q =  9.00 kN/m2",
      "     Voie 2                  : alpha_Q = 0.80  Q =  200.0 kN  alpha_q = 1.00  q =  2.50 kN/m2",
      "     Voie 3                  : alpha_Q = 0.80  Q =  100.0 kN  alpha_q = 1.00  q =  2.50 kN/m2",
      "     Voies 4.., aire restante:                                alpha_q = 1.00  q =  2.50 kN/m2",
      "     Charges en kN et m (tandem : 2 essieux a 1.20 m, roues a 2.00 m, contact 0.40 x 0.40 m) ;"
      " donnees en MN : VALEUR 0.001",
      "     (Seuil de prise en compte des zones positives ou negatives : 0.10000E-01)",
      " . Ponderation :  1.0000    ",
      "",
      " --- DEFINITION DE LA SURCHARGE :          2 ---",
      "",
      " Titre : Convoi utilisateur",
      " ",
      " . Etude des barres : Extrema de l'effort : Mz",
      " . Etude des appuis : Extrema de toutes les composantes des reactions",
      "",
      " . Etude de l'effet du convoi :    1 sans ponderation transversale",
      "     (Deplacement suivant un pas de :  0.500 dans les deux sens)",
      " . Ponderation :  1.0000    ",
      "",
      " --- DEFINITION DE LA SURCHARGE :          3 ---",
      "",
      " Titre : A(l) du projet",
      " ",
      " . Etude des barres : Extrema de l'effort : Mz",
      " . Etude des appuis : Extrema de toutes les composantes des reactions",
      "",
      " . Liste des zones transversales chargees : ",
      "           2",
      " . Etude de l'effet de la charge de type A(l) :         2",
      "     (Seuil de prise en compte des zones positives ou negatives : 0.10000E-01)",
      " . Ponderation :  1.0000    ",
      "",
      " --- DEFINITION DE LA CHARGE DE TYPE AL :          2 ---",
      "",
      " Titre : A(l) du projet",
      " ",
      " . Largeur nominale d'une voie :  3.5000    ",
      " ",
      " . Densite de la charge en fonction de la longueur chargee",
      "",
      "          Longueur    Densite ",
      "            0.0000       9.0000    ",
      "            30.000       6.0000    ",
      "            60.000       4.5000    ",
  };
  const auto un = CORPS(LIRE(dir_ / "surcharges.lis"));
  EXPECT_EQ(un, page);
  ASSERT_TRUE(fs::exists(dir_ / "pont.qoi"));
  // A second run opens the project and lists again.
  EXPECT_EQ(EXECUTER("PROJET 'pont'\nLISTING 'deux.lis'\nLISTER TABLIER CONVOI SURCH REPARTIE\nFINIR\n", sortie), 0)
      << sortie;
  EXPECT_EQ(CORPS(LIRE(dir_ / "deux.lis")), page);
}

}  // namespace
