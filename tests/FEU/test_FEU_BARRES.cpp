// The fire sections of the bars: the characteristics command sets the
// per-bar table and its records through the fire data's installer, a bar
// given other characteristics stops being a fire bar, and the material
// check after MATERIAUX refuses a fire bar whose material is not its
// section's.
#include <gtest/gtest.h>

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "ESSAI_FEU.hpp"
#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"
#include "FEU/FEU_INSTALLER_MOD.hpp"
#include "FEU/FEU_VERIF_CST_MATERIAU_MOD.hpp"
#include "Materiau/MAT_COMMANDES.hpp"
#include "Materiau/MAT_INSTALLER_MOD.hpp"

namespace {

using namespace essai_feu;
using namespace FEU_CARA_BAR_SECT_MOD;

class Barres : public Feu {
 protected:
  void SetUp() override {
    Feu::SetUp();
    MAT_INSTALLER_MOD::MAT_INSTALLER_SERVICES();
    FEU_INSTALLER_MOD::FEU_INSTALLER_SERVICES();
    for (const auto& c : MAT_TABLE_COMMANDES()) autres.push_back(c);
    EXPECT_EQ(executer("STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 10\nBARRE\n1 1 2\n2 2 3\n"), "");
    executer(
        "SECTION 1\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1\n"
        "ARMATURES 4 TYPEACIER 1 POSITION 3\n"
        "MATERIAU 1 'C30'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 25\nMATERIAU 2 'C40'\nYOUNG 3.5E7 POISSON 0.2 POIDSVOL 25\n");
  }
  void TearDown() override {
    FEU_TAB_BAR_FIB_VIDER();
    BD_ECRIRE_LIRE_STR_BD_MOD::STR_RECORDS_PAR_DEFAUT();
    QOR_SAV_COMMONS_MOD::QOR_SAV_RANGEES_PAR_DEFAUT();
    Feu::TearDown();
  }
  // The stored record of bar u (user number).
  FEU_BAR_SEC_STR stocke(int u) {
    bool trouve = false;
    int ier = -1;
    FEU_TAB_BAR_FIB_LIRE_EN_BD(barre(u), trouve, ier);
    EXPECT_EQ(ier, 0);
    FEU_BAR_SEC_STR r;
    FEU_LIRE_BAR_SECTION(r, barre(u), ier);
    return r;
  }
};

TEST_F(Barres, CaracteristiquesDonnentLaSectionAuFeu) {
  EXPECT_EQ(BAR_CARA_FEU.NB, 2);  // sized by the structure command
  std::string m = executer("CARAC\n1 SECTION 1 ARMATURES 4\n2 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n");
  EXPECT_EQ(m, "");
  FEU_BAR_SEC_STR r = stocke(1);
  EXPECT_TRUE(r.ACTIF);
  EXPECT_EQ(r.NUM_SEC, 1);
  EXPECT_EQ(r.ARMA, std::vector<std::int32_t>{4});
  EXPECT_FALSE(stocke(2).ACTIF);
  // A section or a layout never defined is said.
  m = executer("CARAC\n2 SECTION 3 ARMATURES 5\n");
  EXPECT_NE(m.find("erreur"), std::string::npos) << m;
  // Bar 1 given plain characteristics is no fire bar any more, in the table
  // and in its record.
  executer("CARAC\n1 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n");
  EXPECT_FALSE(stocke(1).ACTIF);
  EXPECT_EQ(stocke(1).NUM_SEC, 0);
}

// The table travels with the structure "+k": written with it, read back
// into a table made anew.
TEST_F(Barres, TableAvecLaStructure) {
  executer("CARAC\n2 SECTION 1 ARMATURES 4\n");
  int ier = -1;
  BD_ECRIRE_LIRE_STR_BD_MOD::QOR_ECRIRELIRE_STRUCTURE_BD(0, VA(), KA(), WB(), KB(), ier);
  ASSERT_EQ(ier, 0);
  FEU_TAB_BAR_FIB_VIDER();
  BD_ECRIRE_LIRE_STR_BD_MOD::QOR_ECRIRELIRE_STRUCTURE_BD(10, VA(), KA(), WB(), KB(), ier);
  ASSERT_EQ(ier, 0);
  EXPECT_GE(BAR_CARA_FEU.NB, 2);
  FEU_BAR_SEC_STR r;
  FEU_LIRE_BAR_SECTION(r, barre(2), ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(r.ACTIF);
  EXPECT_EQ(r.NUM_SEC, 1);
  EXPECT_EQ(r.ARMA, std::vector<std::int32_t>{4});
  FEU_LIRE_BAR_SECTION(r, barre(1), ier);
  EXPECT_FALSE(r.ACTIF);
}

TEST_F(Barres, MateriauDeLaSection) {
  executer("CARAC\n1, 2 SECTION 1\n");
  // The section's material: nothing to say.
  EXPECT_EQ(executer("MATERIAUX\n1, 2 MATERIAU 1\n"), "");
  int ier = -1;
  FEU_VERIF_CST_MATERIAU_MOD::FEU_VERIF_CST_MATERIAU(ier);
  EXPECT_EQ(ier, 0);
  // Another material on both bars: the first bar is the one reported.
  executer("MATERIAUX\n1, 2 MATERIAU 2\n");
  ::testing::internal::CaptureStdout();
  FEU_VERIF_CST_MATERIAU_MOD::FEU_VERIF_CST_MATERIAU(ier);
  const std::string m = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 15);
  EXPECT_NE(m.find("Materiau deja defini par la section au feu          1 pour la barre :         1"),
            std::string::npos)
      << m;
  EXPECT_EQ(m.find("pour la barre :         2"), std::string::npos) << m;
}

TEST_F(Barres, SansBarreAuFeuRienADire) {
  executer("CARAC\n1, 2 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\nMATERIAUX\n1, 2 MATERIAU 2\n");
  int ier = -1;
  ::testing::internal::CaptureStdout();
  FEU_VERIF_CST_MATERIAU_MOD::FEU_VERIF_CST_MATERIAU(ier);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(ier, 0);
}

}  // namespace
