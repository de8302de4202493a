// Bar characteristics command (44) and the update of the bars of a block:
// the kernel's section law, the fibre record and the fire section.
#include <map>

#include "MODELE_ESSAI.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;


class Caras : public Modele {
 protected:
  // a structure with bars 1..4 between nodes 1..5
  void structure(int code_type) {
    EXPECT_EQ(executer("<5> 10 10 2\n<7> <" + std::to_string(code_type) + ">\n<98> 40\n"), "");
    executer("<20>\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n");
  }
  LoiBarre loi(int u) { return MDL_LIRE_LOI_BARRE(barre(u), WB(), KB()); }
  MDL_BAR_FIBRE_MOD::BAR_FIB fibre(int u) {
    MDL_BAR_FIBRE_MOD::BAR_FIB f;
    int ier = 0;
    MDL_BAR_FIBRE_MOD::MDL_LIRE_BAR_FIBRE(MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB, f, barre(u), ier);
    return f;
  }
  static std::vector<double> debut(const std::array<double, 27>& a, int n) { return {a.begin(), a.begin() + n}; }
};

TEST_F(Caras, PlaneConstantLawAndFibres) {
  structure(8);
  const auto sortie = executer("<44>\n1 <36> 0.12 <37> 0.1 <41> 0.0016 <56> 0.2 <58> 0.3\n");
  EXPECT_EQ(sortie, "");
  const auto l = loi(1);
  EXPECT_EQ(l.ier, 0);
  EXPECT_EQ(l.type, (std::array<int, 4>{1, 0, 1, 0}));
  EXPECT_EQ(debut(l.g1, 4), (std::vector<double>{0.12, 0.1, 0.0016, 0}));
  const auto f = fibre(1);
  EXPECT_TRUE(f.ACTIF);
  EXPECT_EQ(*f.VW, (std::vector<double>{0.2, 0.3}));
}

TEST_F(Caras, ItemsAbsentFromThePlaneAreWarned) {
  structure(8);
  const auto sortie = executer("<44>\n1 <36> 1 <561> 2 <42> 3 <38> 4 <37> 0.5 <41> 0.1\n");
  for (const char* nom : {"Ip", "Exty", "Sz"})
    EXPECT_EQ(compter(sortie, std::string("attention : caracteristique : ") + nom), 1) << nom;
  EXPECT_EQ(debut(loi(1).g1, 3), (std::vector<double>{1, 0.5, 0.1}));
}

TEST_F(Caras, SpaceTorsionCentreFromExtzAlone) {
  structure(10);
  executer("<44>\n1 <36> 1 <37> 2 <38> 3 <39> 4 <40> 5 <41> 6 <561> 7 <43> 0.25\n");
  const auto l = loi(1);
  EXPECT_EQ(l.type, (std::array<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(debut(l.g1, 9), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 0, 0.25}));
}

TEST_F(Caras, ParabolicSpaceLawFillsEverything) {
  structure(10);
  std::string ligne = "<44>\n<34> <46> 1";
  std::vector<double> attendu;
  std::vector<double> fibres;
  int station = 0;
  for (const char* s : {"<47>", "<48>", "<49>"}) {
    ligne += std::string(" ") + s;
    int item = 0;
    for (int code : {36, 37, 38, 39, 40, 41, 561, 42, 43}) {
      const double v = station + (++item);  // inverse parabolas that stay positive
      ligne += " <" + std::to_string(code) + "> " + std::to_string(int(v));
      attendu.push_back(v);
    }
    for (int code : {56, 57, 58, 59}) {
      const double v = 100 + 10 * station + code - 55;
      ligne += " <" + std::to_string(code) + "> " + std::to_string(int(v));
      fibres.push_back(v);
    }
    ++station;
  }
  EXPECT_EQ(executer(ligne + "\n"), "");
  const auto l = loi(1);
  EXPECT_EQ(l.type, (std::array<int, 4>{1, 1, 4, 0}));
  for (size_t k = 0; k < attendu.size(); ++k) EXPECT_NEAR(l.g1[k], attendu[k], 1e-12 * attendu[k]) << k;
  EXPECT_EQ(*fibre(1).VW, fibres);
}

TEST_F(Caras, LinearDirectionIsRememberedForTheNextList) {
  structure(8);
  executer("<44>\n<34> <45> <15> 1 <47> <36> 1 <37> 1 <41> 1 <49> <36> 2 <37> 2 <41> 8\n"
           "2 <47> <36> 1 <37> 1 <41> 1 <49> <36> 2 <37> 2 <41> 8\n");
  for (int u : {1, 2}) {
    const auto l = loi(u);
    EXPECT_EQ(l.type, (std::array<int, 4>{1, 0, 3, 0})) << u;
    EXPECT_EQ(debut(l.g1, 8), (std::vector<double>{1, 1, 1, 0, 2, 2, 8, 0})) << u;
  }
}

TEST_F(Caras, SpaceFoundationZones) {
  structure(10);
  executer("<44>\n<35> 1 <36> 1 <39> 2 <40> 3 <41> 4 <561> 5\n"
           "<55> 1 <50> 11 <51> 12 <52> 13 <53> 14 <54> 4\n<55> 2 <50> 21 <51> 22 <52> 23 <53> 24 <54> 9\n");
  const auto l = loi(1);
  EXPECT_EQ(l.ier, 0);
  EXPECT_EQ(l.type[0], 2);
  EXPECT_EQ(l.type[3], 2);
  const std::vector<double> zones(l.g2.begin() + 11, l.g2.begin() + 21);
  // the last zone ends at the bar's end: its abscissa is not kept
  EXPECT_EQ(zones, (std::vector<double>{11, 12, 13, 14, 4, 21, 22, 23, 24, 0}));
  EXPECT_EQ(std::vector<double>(l.g2.begin(), l.g2.begin() + 5), (std::vector<double>{1, 2, 3, 4, 5}));
  // no pressure condition was given: zones 1 and 2 do not set one
  EXPECT_EQ(l.g2[9], 0);
  EXPECT_EQ(l.g2[10], 0);
}

// Zone 3 of a plane frame used to share its given-flags with the pressure
// flags of items 95 and 96.
TEST_F(Caras, ZoneThreeDoesNotSetAPressureCondition) {
  structure(8);
  executer("<44>\n<35> 1 <36> 1 <41> 2\n<55> 1 <50> 1 <51> 2 <54> 3\n<55> 2 <50> 3 <51> 4 <54> 6\n"
           "<55> 3 <50> 5 <51> 6 <54> 9\n");
  const auto l = loi(1);
  EXPECT_EQ(l.type[3], 3);
  EXPECT_EQ(l.g2[4], 0);  // positive pressure flag
  EXPECT_EQ(l.g2[5], 0);  // negative pressure flag
  EXPECT_EQ(std::vector<double>(l.g2.begin() + 6, l.g2.begin() + 15), (std::vector<double>{1, 2, 3, 3, 4, 6, 5, 6, 0}));
}

// Zone slots beyond zone 33 (plane frames) would reach the threshold slots:
// the block is refused rather than mixing them.
TEST_F(Caras, ZoneBeyondTheSlotsIsRefused) {
  structure(8);
  const auto sortie = executer("<44>\n<35> 1 <36> 1 <41> 2\n<55> 34 <50> 1 <51> 2 <54> 3\n");
  EXPECT_EQ(compter(sortie, "erreur : definition des caracteristiques d'element, erreur de syntaxe"), 1);
  EXPECT_EQ(loi(1).type[0], 0);
  executer("<44>\n<35> 1 <36> 1 <41> 2\n<55> 33 <50> 1 <51> 2 <54> 3\n");
  EXPECT_EQ(loi(1).type[3], 33);
}

TEST_F(Caras, ThresholdsAndPressureFlags) {
  structure(8);
  executer("<44>\n<35> 1 <36> 1 <41> 2\n<544> <95> <50> 100 <51> -3\n<55> 1 <50> 1 <51> 2 <54> 3\n<55> 2 <50> 3 <51> 4 "
           "<54> 6\n");
  const auto l = loi(1);
  EXPECT_EQ(l.g2[2], 100);  // fx
  EXPECT_EQ(l.g2[3], 0);    // fy -3: not stored
  EXPECT_EQ(l.g2[4], 1.0);  // active under positive pressure
  EXPECT_EQ(l.g2[5], 0.0);
}

TEST_F(Caras, FoundationWithoutSxKeepsTheBarsSx) {
  structure(8);
  executer("<44>\n<35> 1 <36> 7 <41> 2\n<55> 1 <50> 1 <51> 2 <54> 3\n");
  const auto sortie = executer("<44>\n<35> 1 <41> 5\n<55> 1 <50> 1 <51> 2 <54> 3\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des caracteristiques de la barre :"), 1);
  const auto l = loi(1);
  EXPECT_EQ(l.g2[0], 7);
  EXPECT_EQ(l.g2[1], 5);
}

TEST_F(Caras, SpecialBlocks) {
  structure(10);
  // first row 73 (displacements, NDL values), then row 540 (NDL + 1 values)
  const auto sortie = executer("<44>\n<545> 2, 3 <73> 1 2 3 4 5 6\n<540> 1 2 3 4 5 6 7\n<6>\n");
  EXPECT_EQ(sortie, "");
  for (int u : {2, 3}) {
    const auto l = loi(u);
    EXPECT_EQ(l.type[0], 3) << u;
    EXPECT_EQ(l.tab_special[0], 1);   // row 1, column 1
    EXPECT_EQ(l.tab_special[24], 7);  // row 1, column 7
    EXPECT_EQ(l.tab_special[3], 1);   // row 4, column 1
    EXPECT_EQ(l.tab_special[23], 6);  // row 4, column 6
  }
  EXPECT_EQ(loi(1).type[0], 0);
}

TEST_F(Caras, TooManySpecialValuesStopTheCommand) {
  structure(10);
  executer("<44>\n<545> 2 <540> 1 2 3 4 5 6 7 8\n");
  ASSERT_EQ(statuts.size(), 1u);
  EXPECT_EQ(statuts[0], 10);
  EXPECT_EQ(loi(2).type[0], 0);
}

TEST_F(Caras, RedefiningOneConstantKeepsTheOthers) {
  structure(10);
  executer("<44>\n1 <36> 1 <37> 2 <38> 3 <39> 4 <40> 5 <41> 6 <561> 7 <56> 0.1 <57> 0.2 <58> 0.3 <59> 0.4\n");
  const auto sortie = executer("<44>\n1 <41> 60\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des caracteristiques de la barre :"), 1);
  EXPECT_EQ(debut(loi(1).g1, 7), (std::vector<double>{1, 2, 3, 4, 5, 60, 7}));
  EXPECT_EQ(*fibre(1).VW, (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
}

TEST_F(Caras, NewKindOfLawReplacesTheOld) {
  structure(8);
  executer("<44>\n1 <36> 1 <37> 2 <41> 3 <56> 0.5 <58> 0.5\n");
  const auto sortie = executer("<44>\n<34> <45> <14> 1 <47> <36> 5 <49> <36> 6\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition du type de la barre :"), 1);
  const auto l = loi(1);
  EXPECT_EQ(l.type, (std::array<int, 4>{1, 0, 2, 0}));
  EXPECT_EQ(debut(l.g1, 8), (std::vector<double>{5, 0, 0, 0, 6, 0, 0, 0}));
  EXPECT_FALSE(fibre(1).ACTIF);
}

TEST_F(Caras, AllBarsFormLeavesOtherKindsOfLaw) {
  structure(8);
  executer("<44>\n<34> <46> 2 <47> <36> 1 <48> <36> 2 <49> <36> 3 <56> 1\n");
  executer("<44>\n<11> <36> 9 <56> 0.4 <58> 0.6\n");
  EXPECT_EQ(loi(2).type[2], 4);
  EXPECT_EQ(loi(2).g1[0], 1);
  EXPECT_EQ(*fibre(2).VW, (std::vector<double>{0, 0, 0, 0, 1, 0}));
  for (int u : {1, 3, 4}) {
    EXPECT_EQ(loi(u).type, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(loi(u).g1[0], 9);
    EXPECT_EQ(*fibre(u).VW, (std::vector<double>{0.4, 0.6}));
  }
}

TEST_F(Caras, ParabolicPlaneFibresAtThreeStations) {
  structure(8);
  executer("<44>\n<34> <46> 1 <47> <36> 1 <56> 1 <58> 2 <48> <36> 1 <56> 3 <58> 4 <49> <36> 1 <56> 5 <58> 6\n");
  EXPECT_EQ(*fibre(1).VW, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Caras, NewBarsFollowTheActivationMode) {
  structure(8);
  MDL_MODE_ACTIVATION = 1;
  executer("<44>\n9 <36> 1\n");
  ASSERT_GT(barre(9), 0);
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_BAR(barre(9)));
}

TEST_F(Caras, BlockEndsOnAKeywordThatOpensNone) {
  structure(8);
  executer("<44>\n1 <36> 1\n<6>\n7 1 1\n");
  EXPECT_GT(noeud(7), 0);
}

// The fire subsystem behind the entries: sections 1 (0.8 x 0.5) and rebar 3.
class CarasFeu : public Caras {
 protected:
  std::map<int, MDL_VOISINS_MOD::EnregFeuBarre> feu;
  void SetUp() override {
    Caras::SetUp();
    auto& v = MDL_VOISINS_MOD::VOISINS();
    v.FEU_LIRE_BAR_SECTION.installer([this](std::int32_t b, MDL_VOISINS_MOD::EnregFeuBarre& e) { e = feu[b]; });
    v.FEU_FIXER_BAR_SECTION.installer([this](const MDL_VOISINS_MOD::EnregFeuBarre& e, std::int32_t b, int& ier) {
      feu[b] = e;
      ier = 0;
    });
    v.FEU_TAB_BAR_FIB_ECRIRE_EN_BD.installer([](std::int32_t, int& ier) { ier = 0; });
    v.SEC_TAILLES_SECTION.installer([](std::int32_t n, double& p1, double& p2, int& ier) {
      ier = n == 1 ? 0 : 1;
      p1 = n == 1 ? 0.8 : 0, p2 = n == 1 ? 0.5 : 0;
    });
    v.ARM_ARMATURE_RECHERCHE.installer([](std::int32_t n, int& ier) { ier = n == 3 ? 0 : 1; });
    // The fire data follow the bars: characteristics without fire data clear
    // the bar's fire record.
    MDL_VOISINS_MOD::MDL_ABONNER_BARRES({nullptr, nullptr, [this](std::int32_t b, int& ier) {
                                           feu[b] = {};
                                           ier = 0;
                                         }});
  }
};

TEST_F(CarasFeu, FireSectionGivesTheFibres) {
  structure(8);
  const auto sortie = executer("<44>\n1 <100> 1 <204> 3\n2 <100> 5\n");
  const auto& e = feu[barre(1)];
  EXPECT_TRUE(e.actif);
  EXPECT_EQ(e.num_section, 1);
  EXPECT_EQ(e.armatures, (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(fibre(1).ACTIF);
  EXPECT_EQ(*fibre(1).VW, (std::vector<double>{0.4, 0.4}));
  EXPECT_EQ(compter(sortie, "erreur, section  feu non definie :"), 1);
  // a block of another kind empties the bar's fire record
  executer("<44>\n1 <36> 2\n");
  EXPECT_FALSE(feu[barre(1)].actif);
  EXPECT_TRUE(feu[barre(1)].armatures.empty());
}

TEST_F(CarasFeu, OmittedNumberKeepsTheBarsOwn) {
  structure(10);
  executer("<44>\n1 <100> 1 <204> 3\n");
  executer("<44>\n1 <100> 1\n");
  EXPECT_EQ(feu[barre(1)].armatures, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(*fibre(1).VW, (std::vector<double>{0.25, 0.4, 0.25, 0.4}));
}

}  // namespace

// Without the fire data in the program, a characteristics block with fire
// data says so once and defines nothing of it; other blocks are not touched.
TEST_F(Caras, FireDataWithoutTheFireSubsystemIsReported) {
  structure(8);
  const auto sortie = executer("<44>\n1 <100> 1 <204> 3\n2 <36> 1\n");
  EXPECT_EQ(compter(sortie, "erreur : sections incendie non disponible dans cette version"), 1) << sortie;
  EXPECT_GT(barre(2), 0);
}
