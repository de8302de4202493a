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
  void structure(const std::string& type) {
    EXPECT_EQ(executer("STRUCTURE 10 10 2\nOPTIONS " + type + "\nNBPTE 40\n"), "");
    executer("BARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n");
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
  structure("PLAN");
  const auto sortie = executer("CARAC\n1 SX 0.12 SY 0.1 IZ 0.0016 VY 0.2 WY 0.3\n");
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
  structure("PLAN");
  const auto sortie = executer("CARAC\n1 SX 1 IP 2 EXTY 3 SZ 4 SY 0.5 IZ 0.1\n");
  for (const char* nom : {"Ip", "Exty", "Sz"})
    EXPECT_EQ(compter(sortie, std::string("attention : caracteristique : ") + nom), 1) << nom;
  EXPECT_EQ(debut(loi(1).g1, 3), (std::vector<double>{1, 0.5, 0.1}));
}

TEST_F(Caras, SpaceTorsionCentreFromExtzAlone) {
  structure("ESPACE");
  executer("CARAC\n1 SX 1 SY 2 SZ 3 IX 4 IY 5 IZ 6 IP 7 EXTZ 0.25\n");
  const auto l = loi(1);
  EXPECT_EQ(l.type, (std::array<int, 4>{1, 1, 1, 0}));
  EXPECT_EQ(debut(l.g1, 9), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 0, 0.25}));
}

TEST_F(Caras, ParabolicSpaceLawFillsEverything) {
  structure("ESPACE");
  std::string ligne = "CARAC\nVARIABLE PARABOLIQUE 1";
  std::vector<double> attendu;
  std::vector<double> fibres;
  int station = 0;
  for (const char* s : {"ORIGINE", "MILIEU", "EXTREMITE"}) {
    ligne += std::string(" ") + s;
    int item = 0;
    for (const char* mot : {"SX", "SY", "SZ", "IX", "IY", "IZ", "IP", "EXTY", "EXTZ"}) {
      const double v = station + (++item);  // inverse parabolas that stay positive
      ligne += std::string(" ") + mot + " " + std::to_string(int(v));
      attendu.push_back(v);
    }
    int fibre = 0;
    for (const char* mot : {"VY", "VZ", "WY", "WZ"}) {
      const double v = 100 + 10 * station + (++fibre);
      ligne += std::string(" ") + mot + " " + std::to_string(int(v));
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
  structure("PLAN");
  executer("CARAC\nVARIABLE LINEAIRE Z 1 ORIGINE SX 1 SY 1 IZ 1 EXTREMITE SX 2 SY 2 IZ 8\n"
           "2 ORIGINE SX 1 SY 1 IZ 1 EXTREMITE SX 2 SY 2 IZ 8\n");
  for (int u : {1, 2}) {
    const auto l = loi(u);
    EXPECT_EQ(l.type, (std::array<int, 4>{1, 0, 3, 0})) << u;
    EXPECT_EQ(debut(l.g1, 8), (std::vector<double>{1, 1, 1, 0, 2, 2, 8, 0})) << u;
  }
}

TEST_F(Caras, SpaceFoundationZones) {
  structure("ESPACE");
  executer("CARAC\nFONDATION 1 SX 1 IX 2 IY 3 IZ 4 IP 5\n"
           "ZONE 1 KFX 11 KFY 12 KFZ 13 KMX 14 ABSCISSE 4\nZONE 2 KFX 21 KFY 22 KFZ 23 KMX 24 ABSCISSE 9\n");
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
  structure("PLAN");
  executer("CARAC\nFONDATION 1 SX 1 IZ 2\nZONE 1 KFX 1 KFY 2 ABSCISSE 3\nZONE 2 KFX 3 KFY 4 ABSCISSE 6\n"
           "ZONE 3 KFX 5 KFY 6 ABSCISSE 9\n");
  const auto l = loi(1);
  EXPECT_EQ(l.type[3], 3);
  EXPECT_EQ(l.g2[4], 0);  // positive pressure flag
  EXPECT_EQ(l.g2[5], 0);  // negative pressure flag
  EXPECT_EQ(std::vector<double>(l.g2.begin() + 6, l.g2.begin() + 15), (std::vector<double>{1, 2, 3, 3, 4, 6, 5, 6, 0}));
}

// Zone slots beyond zone 33 (plane frames) would reach the threshold slots:
// the block is refused rather than mixing them.
TEST_F(Caras, ZoneBeyondTheSlotsIsRefused) {
  structure("PLAN");
  const auto sortie = executer("CARAC\nFONDATION 1 SX 1 IZ 2\nZONE 34 KFX 1 KFY 2 ABSCISSE 3\n");
  EXPECT_EQ(compter(sortie, "erreur : definition des caracteristiques d'element, erreur de syntaxe"), 1);
  EXPECT_EQ(loi(1).type[0], 0);
  executer("CARAC\nFONDATION 1 SX 1 IZ 2\nZONE 33 KFX 1 KFY 2 ABSCISSE 3\n");
  EXPECT_EQ(loi(1).type[3], 33);
}

TEST_F(Caras, ThresholdsAndPressureFlags) {
  structure("PLAN");
  executer("CARAC\nFONDATION 1 SX 1 IZ 2\nSEUILS MOINS KFX 100 KFY -3\nZONE 1 KFX 1 KFY 2 ABSCISSE 3\nZONE 2 KFX 3 KFY 4 "
           "ABSCISSE 6\n");
  const auto l = loi(1);
  EXPECT_EQ(l.g2[2], 100);  // fx
  EXPECT_EQ(l.g2[3], 0);    // fy -3: not stored
  EXPECT_EQ(l.g2[4], 1.0);  // active under positive pressure
  EXPECT_EQ(l.g2[5], 0.0);
}

// A direction (MOINS, PLUS) acts only together with a threshold. Given
// alone it is stored (the bars keep it for a threshold given later) and
// said once for the block with the bars whose law has no threshold (a
// warning); the rest of the block is kept. A zone may follow the
// thresholds on their line. Given for a bar that keeps thresholds of an
// earlier definition, it acts at once; a threshold given by a later block
// acts in the directions stored before.
TEST_F(Caras, ADirectionWithoutAThresholdIsKeptForLater) {
  const std::string texte = "attention : seuils de fondation : ";
  struct Cas {
    const char* nom;
    std::string lignes;
    std::string avis;          // the warning's text, empty when none
    std::array<double, 3> barre1, barre2;  // each bar's threshold fy and its two flags
    std::string sans_effet = {};           // the negative threshold's warning, empty when none
  } cas[] = {
      {"sur la ligne des zones", "FONDATION 1 A 2 SX 0.3 IZ 0.025 SEUILS PLUS ZONE 1 KFY 30000. ABSCISSE 1.\n",
       "barres 1 A 2, SEUILS PLUS sans seuil KFX ou KFY : sens garde, il agira avec le seuil qu'une definition "
       "suivante donnera",
       {0, 0, 1}, {0, 0, 1}},
      {"seul sur sa ligne", "FONDATION 1 A 2 SX 0.3 IZ 0.025\nSEUILS MOINS PLUS\nZONE 1 KFY 30000. ABSCISSE 1.\n",
       "barres 1 A 2, SEUILS MOINS PLUS sans seuil KFX ou KFY : sens garde, il agira avec le seuil qu'une "
       "definition suivante donnera",
       {0, 1, 1}, {0, 1, 1}},
      {"avec un seuil, une zone a la suite",
       "FONDATION 1 A 2 SX 0.3 IZ 0.025 SEUILS PLUS KFY 20 ZONE 1 KFY 30000. ABSCISSE 1.\n", "", {20, 0, 1},
       {20, 0, 1}},
      {"seuil d'une definition precedente",
       "FONDATION 2 SX 0.3 IZ 0.025 SEUILS KFY 20 ZONE 1 KFY 30000. ABSCISSE 1.\n"
       "FONDATION 1 A 2 SX 0.3 IZ 0.025\nSEUILS MOINS\nZONE 1 KFY 30000. ABSCISSE 1.\n",
       "barre 1, SEUILS MOINS sans seuil KFX ou KFY : sens garde, il agira avec le seuil qu'une definition "
       "suivante donnera",
       {0, 1, 0}, {20, 1, 0}},
      {"seuil d'une definition suivante",
       "FONDATION 1 A 2 SX 0.3 IZ 0.025\nSEUILS MOINS PLUS\nZONE 1 KFY 30000. ABSCISSE 1.\n"
       "CARAC\nFONDATION 1 A 2\nSEUILS KFY 20\nZONE 1 KFY 30000. ABSCISSE 1.\n",
       "barres 1 A 2, SEUILS MOINS PLUS sans seuil KFX ou KFY : sens garde, il agira avec le seuil qu'une "
       "definition suivante donnera",
       {20, 1, 1}, {20, 1, 1}},
      // A negative threshold is not taken: said with its value, the bars
      // keep the threshold they had (none, or 20), and a direction stays
      // for a threshold to come.
      {"seuil negatif", "FONDATION 1 A 2 SX 0.3 IZ 0.025\nSEUILS PLUS KFY -5.\nZONE 1 KFY 30000. ABSCISSE 1.\n",
       "barres 1 A 2, SEUILS PLUS sans seuil pris : sens garde, il agira avec le seuil qu'une definition suivante "
       "donnera",
       {0, 0, 1}, {0, 0, 1},
       "barres 1 A 2, SEUILS KFY -5 (seuil negatif non pris : chaque barre garde le seuil qu'elle avait, ou aucun)"},
      {"seuil negatif apres un seuil",
       "FONDATION 1 A 2 SX 0.3 IZ 0.025 SEUILS PLUS KFY 20 ZONE 1 KFY 30000. ABSCISSE 1.\n"
       "FONDATION 1 A 2 SX 0.3 IZ 0.025\nSEUILS KFY -5.\nZONE 1 KFY 30000. ABSCISSE 1.\n",
       "", {20, 0, 1}, {20, 0, 1},
       "barres 1 A 2, SEUILS KFY -5 (seuil negatif non pris : chaque barre garde le seuil qu'elle avait, ou aucun)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    MDL_MODELE_REINITIALISER();
    structure("PLAN");
    const auto sortie = executer("CARAC\n" + c.lignes);
    EXPECT_EQ(compter(sortie, "erreur"), 0) << sortie;
    EXPECT_EQ(compter(sortie, texte), c.avis.empty() ? 0 : 1) << sortie;
    if (!c.avis.empty()) {
      EXPECT_EQ(compter(sortie, texte + c.avis), 1) << sortie;
    }
    EXPECT_EQ(compter(sortie, "attention : valeur sans effet : "), c.sans_effet.empty() ? 0 : 1) << sortie;
    if (!c.sans_effet.empty()) {
      EXPECT_EQ(compter(sortie, "attention : valeur sans effet : " + c.sans_effet), 1) << sortie;
    }
    for (int u : {1, 2}) {
      SCOPED_TRACE(u);
      const auto l = loi(u);
      EXPECT_EQ(l.type[0], 2);
      EXPECT_EQ(l.g2[0], 0.3);
      EXPECT_EQ(l.g2[1], 0.025);
      EXPECT_EQ(l.g2[7], 30000);  // zone 1 KFY
      // fy, then the flags of MOINS (positive pressure) and PLUS
      EXPECT_EQ((std::array<double, 3>{l.g2[3], l.g2[4], l.g2[5]}), u == 1 ? c.barre1 : c.barre2);
    }
  }
}

TEST_F(Caras, FoundationWithoutSxKeepsTheBarsSx) {
  structure("PLAN");
  executer("CARAC\nFONDATION 1 SX 7 IZ 2\nZONE 1 KFX 1 KFY 2 ABSCISSE 3\n");
  const auto sortie = executer("CARAC\nFONDATION 1 IZ 5\nZONE 1 KFX 1 KFY 2 ABSCISSE 3\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des caracteristiques de la barre :"), 1);
  const auto l = loi(1);
  EXPECT_EQ(l.g2[0], 7);
  EXPECT_EQ(l.g2[1], 5);
}

TEST_F(Caras, SpecialBlocks) {
  structure("ESPACE");
  // first row 73 (displacements, NDL values), then row 540 (NDL + 1 values)
  const auto sortie = executer("CARAC\nSPECIALE 2, 3 DEPLA 1 2 3 4 5 6\nBETAK 1 2 3 4 5 6 7\nNOEUD\n");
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
  structure("ESPACE");
  executer("CARAC\nSPECIALE 2 BETAK 1 2 3 4 5 6 7 8\n");
  ASSERT_EQ(statuts.size(), 1u);
  EXPECT_EQ(statuts[0], 10);
  EXPECT_EQ(loi(2).type[0], 0);
}

// Bars given again by several blocks of one command: each block names its
// own bars beside its own line, the list and the line echoed agree.
TEST_F(Caras, EachBlockNamesTheBarsItRedefinesWithItsLine) {
  structure("PLAN");
  executer("CARAC\nTOUT SX 1 IZ 1\n");
  const auto sortie = executer("CARAC\n1 SX 2 IZ 2\n2 A 3 SX 3 IZ 3\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des caracteristiques de la barre :         1\n 1 SX 2 IZ 2\n"), 1)
      << sortie;
  EXPECT_EQ(compter(sortie, "attention : redefinition des caracteristiques des barres : 2 A 3\n 2 A 3 SX 3 IZ 3\n"), 1)
      << sortie;
  EXPECT_EQ(compter(sortie, "1 A 3"), 0) << sortie;
}

TEST_F(Caras, RedefiningOneConstantKeepsTheOthers) {
  structure("ESPACE");
  executer("CARAC\n1 SX 1 SY 2 SZ 3 IX 4 IY 5 IZ 6 IP 7 VY 0.1 VZ 0.2 WY 0.3 WZ 0.4\n");
  const auto sortie = executer("CARAC\n1 IZ 60\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des caracteristiques de la barre :"), 1);
  EXPECT_EQ(debut(loi(1).g1, 7), (std::vector<double>{1, 2, 3, 4, 5, 60, 7}));
  EXPECT_EQ(*fibre(1).VW, (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
}

TEST_F(Caras, NewKindOfLawReplacesTheOld) {
  structure("PLAN");
  executer("CARAC\n1 SX 1 SY 2 IZ 3 VY 0.5 WY 0.5\n");
  const auto sortie = executer("CARAC\nVARIABLE LINEAIRE Y 1 ORIGINE SX 5 EXTREMITE SX 6\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition du type de la barre :"), 1);
  const auto l = loi(1);
  EXPECT_EQ(l.type, (std::array<int, 4>{1, 0, 2, 0}));
  EXPECT_EQ(debut(l.g1, 8), (std::vector<double>{5, 0, 0, 0, 6, 0, 0, 0}));
  EXPECT_FALSE(fibre(1).ACTIF);
}

TEST_F(Caras, AllBarsFormLeavesOtherKindsOfLaw) {
  structure("PLAN");
  executer("CARAC\nVARIABLE PARABOLIQUE 2 ORIGINE SX 1 MILIEU SX 2 EXTREMITE SX 3 VY 1\n");
  executer("CARAC\nTOUT SX 9 VY 0.4 WY 0.6\n");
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
  structure("PLAN");
  executer("CARAC\nVARIABLE PARABOLIQUE 1 ORIGINE SX 1 VY 1 WY 2 MILIEU SX 1 VY 3 WY 4 EXTREMITE SX 1 VY 5 WY 6\n");
  EXPECT_EQ(*fibre(1).VW, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Caras, NewBarsFollowTheActivationMode) {
  structure("PLAN");
  MDL_MODE_ACTIVATION = 1;
  executer("CARAC\n9 SX 1\n");
  ASSERT_GT(barre(9), 0);
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_BAR(barre(9)));
}

TEST_F(Caras, BlockEndsOnAKeywordThatOpensNone) {
  structure("PLAN");
  executer("CARAC\n1 SX 1\nNOEUD\n7 1 1\n");
  EXPECT_GT(noeud(7), 0);
}

// The fire subsystem behind the entries: section 1, a rectangle 0.8 high and
// 0.5 wide (its sizes along the bar's y and z: height and width in a plane
// frame, width and height in a space frame), and rebar 3.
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
      const bool espace = MDL_MODELE_MOD::MDL_TYPE_PB == 310;
      p1 = n == 1 ? (espace ? 0.5 : 0.8) : 0, p2 = n == 1 ? (espace ? 0.8 : 0.5) : 0;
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
  structure("PLAN");
  const auto sortie = executer("CARAC\n1 SECTION 1 ARMATURES 3\n2 SECTION 5\n");
  const auto& e = feu[barre(1)];
  EXPECT_TRUE(e.actif);
  EXPECT_EQ(e.num_section, 1);
  EXPECT_EQ(e.armatures, (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(fibre(1).ACTIF);
  EXPECT_EQ(*fibre(1).VW, (std::vector<double>{0.4, 0.4}));
  EXPECT_EQ(compter(sortie, "erreur, section  feu non definie :"), 1);
  // a block of another kind empties the bar's fire record
  executer("CARAC\n1 SX 2\n");
  EXPECT_FALSE(feu[barre(1)].actif);
  EXPECT_TRUE(feu[barre(1)].armatures.empty());
}

TEST_F(CarasFeu, OmittedNumberKeepsTheBarsOwn) {
  structure("ESPACE");
  executer("CARAC\n1 SECTION 1 ARMATURES 3\n");
  executer("CARAC\n1 SECTION 1\n");
  EXPECT_EQ(feu[barre(1)].armatures, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(*fibre(1).VW, (std::vector<double>{0.25, 0.4, 0.25, 0.4}));
}

// An undefined section or rebar named by a block of several bars is said
// once per number, not once per bar: TOUT over the four bars says 5 and 7
// once each; a block that omits the section looks up each bar's own (5 on
// bars 1 and 3, 6 on bar 2, none on bar 4): 5 once and 6 once.
TEST_F(CarasFeu, AnUndefinedNumberIsSaidOncePerBlock) {
  structure("PLAN");
  auto sortie = executer("CARAC\nTOUT SECTION 5 ARMATURES 7\n");
  EXPECT_EQ(compter(sortie, "erreur, section  feu non definie :    5"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "erreur, armature feu non definie :    7"), 1) << sortie;
  for (int u : {1, 2, 3, 4}) EXPECT_EQ(feu[barre(u)].num_section, 5) << u;
  executer("CARAC\n2 SECTION 6\n4 SX 1\n");
  sortie = executer("CARAC\nTOUT ARMATURES 3\n");
  EXPECT_EQ(compter(sortie, "erreur, section  feu non definie :    5"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "erreur, section  feu non definie :    6"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "feu non definie"), 2) << sortie;
  // a new command says it again
  sortie = executer("CARAC\n1 SECTION 5\n");
  EXPECT_EQ(compter(sortie, "erreur, section  feu non definie :    5"), 1) << sortie;
}

}  // namespace

// Without the fire data in the program, a characteristics block with fire
// data says so once and defines nothing of it; other blocks are not touched.
TEST_F(Caras, FireDataWithoutTheFireSubsystemIsReported) {
  structure("PLAN");
  const auto sortie = executer("CARAC\n1 SECTION 1 ARMATURES 3\n2 SX 1\n");
  EXPECT_EQ(compter(sortie, "erreur : sections incendie non disponible dans cette version"), 1) << sortie;
  EXPECT_GT(barre(2), 0);
}
