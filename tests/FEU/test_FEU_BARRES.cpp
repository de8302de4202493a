// The fire sections of the bars: the characteristics command sets the
// per-bar table and its records through the fire data's installer, a bar
// given other characteristics stops being a fire bar, and the material
// check after MATERIAUX refuses a fire bar whose material is not its
// section's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "ESSAI_FEU.hpp"
#include "SOLVEUR_COMPTEUR.hpp"
#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"
#include "FEU/FEU_INSTALLER_MOD.hpp"
#include "FEU/QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD.hpp"
#include "FEU/FEU_VERIF_CST_MATERIAU_MOD.hpp"
#include "Materiau/MAT_COMMANDES.hpp"
#include "Materiau/MAT_INSTALLER_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/QOR_ALEATOIRE_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"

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

// A bar's fire activation works within the context it is given: a context
// whose fire iterations run keeps the law the kernel holds, any other gives
// the bar its section's law, however the two are interleaved; while a fire
// case's binding lives the activation service goes through the case's
// context, and after it through the run's again.
//
// Section 1, a 0.6 x 0.3 rectangle in a plane frame (its height along y):
// A = 0.6 x 0.3 = 0.18 m2, Iz = 0.3 x 0.6^3 / 12 = 0.0054 m4,
// shear area 5/6 A = 0.15 m2. The law set by hand beforehand: A = 0.5.
TEST_F(Barres, ActivationDansLeContexteDuCalcul) {
  namespace QRN = QRN_NOYAU_COMPATIBILITE;
  using QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL;
  ASSERT_EQ(executer("CARAC\n1 SECTION 1\n2 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n"), "");
  const int b = barre(1);
  // The kernel's law of bar b as (A, shear area, Iz).
  const auto loi = [&] {
    MDL_MODELE_MOD::LoiBarre l = MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(b, WB(), KB());
    EXPECT_EQ(l.ier, 0);
    std::array<double, 9> c{};
    int ier = -1;
    QRN::QRN_CARA_RDM_BAR_FEU(210, 0, l.type, l.g1, l.g2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], ier);
    EXPECT_EQ(ier, 0);
    return std::array<double, 3>{c[0], c[1], c[5]};
  };
  const auto poser_A = [&](double A) {
    MDL_MODELE_MOD::LoiBarre l = MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(b, WB(), KB());
    std::array<double, 9> c{};
    int ier = -1;
    QRN::QRN_CARA_RDM_BAR_FEU(210, 0, l.type, l.g1, l.g2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], ier);
    c[0] = A;
    QRN::QRN_CARA_RDM_BAR_FEU(210, 1, l.type, l.g1, l.g2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], ier);
    QRN::QRN_CARA_RDM_BAR(1, b, l.type, l.modules, l.g1, l.g2, l.special, l.tab_special, WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
  };
  const auto activer = [&](FEU_CONTEXTE_CALCUL& contexte) {
    MDL_VOISINS_MOD::MateriauBarre m;
    int code = -1;
    FEU_INSTALLER_MOD::FEU_ACTIVER_BARRE(contexte, b, WB(), KB(), m, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(m.materiau, 1);  // the section's material, whatever the context
    EXPECT_EQ(m.E, 3e7);
  };
  FEU_CONTEXTE_CALCUL iterant, froid;
  iterant.ITERATION_EN_COURS = true;
  poser_A(0.5);
  activer(iterant);
  EXPECT_NEAR(loi()[0], 0.5, 1e-12);
  activer(froid);
  EXPECT_NEAR(loi()[0], 0.18, 1e-12);
  EXPECT_NEAR(loi()[1], 0.15, 1e-12);
  EXPECT_NEAR(loi()[2], 0.0054, 1e-12);
  poser_A(0.5);
  activer(iterant);
  EXPECT_NEAR(loi()[0], 0.5, 1e-12);
  // Through the service: bound to the iterating context, then not.
  const auto service = [&] {
    MDL_VOISINS_MOD::MateriauBarre m;
    int code = -1;
    MDL_VOISINS_MOD::VOISINS().FEU_ACTIVER_BARRE(b, WB(), KB(), m, code);
    EXPECT_EQ(code, 0);
  };
  {
    const FEU_INSTALLER_MOD::FEU_LIAISON_ACTIVATION liaison(iterant);
    service();
    EXPECT_NEAR(loi()[0], 0.5, 1e-12);
  }
  service();
  EXPECT_NEAR(loi()[0], 0.18, 1e-12);
}

// The bars of a perimeter section share its constants through the
// activation service, which holds the run's context: two bars, one start of
// the solver program. A fire case's binding brings a context of its own
// (its bars solve the section once more); after it the run's context is
// back (nothing solved again). The area by hand: 0.3 x 0.6 = 0.18 m2.
TEST_F(Barres, ActivationsPartagentLesConstantesDuContexte) {
  essai_feu::SolveurCompteur compteur(std::filesystem::current_path() / "programme_compteur");
  const auto lancements = [&] { return compteur.total(); };
  QOR_CHN_MOD::QOR_CHN_INITIALISER((compteur.rep / "qor").string(), 0, "");
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  SEC_SECTION_MOD::SEC_SECTION_STR s;
  SEC_SECTION_MOD::SEC_VIDER(s);
  s.TYPE_SECTION = SEC_SECTION_MOD::SEC_PERIMETRE, s.PAS_MAILLAGE = 0.05, s.NUM_MATERIAU = 1;
  s.POINT_COORD = {0, 0, 1, 0.3, 0, 1, 0.3, 0.6, 1, 0, 0.6, 1};
  int ier = -1;
  SEC_SECTION_MOD::SEC_ECRIRE_EN_BD(s, 2, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(executer("CARAC\n1, 2 SECTION 2\n"), "");
  compteur.remettre_a_zero();
  const auto activer = [&](int u) {
    MDL_VOISINS_MOD::MateriauBarre m;
    int code = -1;
    MDL_VOISINS_MOD::VOISINS().FEU_ACTIVER_BARRE(barre(u), WB(), KB(), m, code);
    EXPECT_EQ(code, 0);
    MDL_MODELE_MOD::LoiBarre l = MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(barre(u), WB(), KB());
    std::array<double, 9> c{};
    QRN_NOYAU_COMPATIBILITE::QRN_CARA_RDM_BAR_FEU(210, 0, l.type, l.g1, l.g2, c[0], c[1], c[2], c[3], c[4], c[5],
                                                  c[6], c[7], c[8], ier);
    EXPECT_NEAR(c[0], 0.18, 1e-9);
  };
  activer(1);
  activer(2);
  EXPECT_EQ(lancements(), 1);
  {
    QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL cas;
    const FEU_INSTALLER_MOD::FEU_LIAISON_ACTIVATION liaison(cas);
    activer(1);
    activer(2);
    EXPECT_EQ(lancements(), 2);
  }
  activer(1);
  EXPECT_EQ(lancements(), 2);
  QOR_CHN_MOD::QOR_CHN_INITIALISER(std::string(QOR_RUNTIME_DIR) + "/qor", 0, "");
}
