// Bar materials command (MATERIAUX, 63): the material form and the
// constants form, the bars refused, the redefinition warnings and the growth
// of the per-bar list; the list travels with the structure ("+k").
#include <cstring>

#include "ESSAI_MATERIAU.hpp"

namespace {

using namespace essai_materiau;
using namespace VEG_BAR_MAT_MOD;
using VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;

class BarresMateriau : public Materiaux {
 protected:
  const VEG_BAR_MAT_STR& entree(int barre_ext) {
    const int i = barre(barre_ext);
    EXPECT_GE(i, 1);
    return VEG_LST_BAR_MAT.LST_BAR_MAT.at(std::size_t(i - 1));
  }
  // Material 4: a given modulus, and material 2: EC2 fck 35 (E = 22000 4.3^0.3f at 28 days).
  void materiaux() {
    ASSERT_EQ(executer("MATERIAU 4\nYOUNG 210000 POISSON 0.3 POIDSVOL 78.5 TEMPERATURE 1.2E-5 AMORTISSEMENT 3 ACCELERATION 9.81\n"
                       "MATERIAU 2\nYOUNG EC2 MPA FCK 35 POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"),
              "");
  }
};

TEST_F(BarresMateriau, EveryBarTakesAMaterialAndItsGivenConstants) {
  portique(12);
  materiaux();
  EXPECT_EQ(executer("MATERIAUX\nTOUT MATERIAU 4\n"), "");
  for (int b = 1; b <= 12; ++b) {
    const auto& e = entree(b);
    EXPECT_TRUE(e.DEFINI);
    EXPECT_EQ(e.NUM_MAT, 4);
    EXPECT_EQ(e.MODULE_YOUNG, 210000);
    EXPECT_EQ(e.POISSON, 0.3);
    EXPECT_EQ(e.POIDS_VOLUMIQUE, 78.5);
    EXPECT_EQ(e.DILATATION, 1.2e-5);
    EXPECT_EQ(e.ACCELERATION, 9.81);
    EXPECT_EQ(e.NUM_AMORTISSEMENT, 3);
    EXPECT_EQ(e.AGE_ACTIVATION, MAT_MATERIAU_MOD::AGE_NON_DEFINI);
    EXPECT_EQ(e.AGE_COURANT, MAT_MATERIAU_MOD::AGE_NON_DEFINI);
  }
  const std::string s = executer("MATERIAUX\nTOUT MATERIAU 4\n");
  EXPECT_EQ(compter(s, "attention : redefinition du materiau de la barre :"), 12) << s;
  // A material never defined (or numbered below 1) is refused, naming it:
  // the bars keep their material (given to them, the run would stop on
  // them for want of constants).
  for (const char* num : {"9", "0"}) {
    const std::string r = executer(std::string("MATERIAUX\n1, 2 MATERIAU ") + num + "\n");
    EXPECT_EQ(compter(r, std::string("erreur : materiau :") + std::string(10 - std::strlen(num), ' ') + num +
                             " non defini, materiau des barres inchange"),
              1)
        << r;
    EXPECT_EQ(compter(r, "redefinition"), 0) << r;
    EXPECT_EQ(entree(1).NUM_MAT, 4);
    EXPECT_EQ(entree(2).MODULE_YOUNG, 210000);
  }
}

TEST_F(BarresMateriau, RefusedBarNumbers) {
  portique(8);
  materiaux();
  const std::string s = executer("MATERIAUX\n3, 7, -2, 99 MATERIAU 4\n");
  EXPECT_EQ(compter(s, "erreur : numero d'element :        -2 non autorise"), 1) << s;
  EXPECT_EQ(compter(s, "erreur : barre :        99 non definie"), 1) << s;
  EXPECT_TRUE(entree(3).DEFINI);
  EXPECT_TRUE(entree(7).DEFINI);
  EXPECT_FALSE(entree(4).DEFINI);
}

TEST_F(BarresMateriau, ConstantsDetachTheBarsFromTheirMaterial) {
  portique(8);
  materiaux();
  executer("MATERIAUX\n5, 6 MATERIAU 2\n");
  const std::string r = executer("MATERIAUX\n5, 6\nYOUNG 30000\n\nPOISSON 0.2\n7 ACCELERATION\n");
  EXPECT_EQ(compter(r, "attention : redefinition du materiau de la barre :"), 2) << r;
  EXPECT_EQ(compter(r, "erreur"), 0) << r;
  for (int b : {5, 6}) {
    const auto& e = entree(b);
    EXPECT_EQ(e.NUM_MAT, 0);
    EXPECT_EQ(e.MODULE_YOUNG, 30000);
    EXPECT_EQ(e.POISSON, 0.2);
    EXPECT_EQ(e.POIDS_VOLUMIQUE, 25);  // material 2's, at age 0
    EXPECT_EQ(e.DILATATION, 1e-5);
  }
  EXPECT_EQ(entree(7).ACCELERATION, 1.0);  // the item without a number
  EXPECT_EQ(entree(7).NUM_MAT, 0);
  const std::string s = executer("MATERIAUX\n1 YOUNG 1 YOUNG 2\n2 MATERIAU 4\n");
  EXPECT_EQ(compter(s, "erreur : definition des materiaux des barres, erreur de syntaxe"), 1) << s;
  EXPECT_EQ(entree(2).NUM_MAT, 4);  // the next group was read
}

TEST_F(BarresMateriau, TheListGrowsToTheModelsBars) {
  portique(30);
  VEG_LST_BAR_MAT_VIDER(VEG_LST_BAR_MAT);
  VEG_LST_BAR_MAT_ALLOUER(VEG_LST_BAR_MAT, 20);
  VEG_LST_BAR_FIXER_NB(VEG_LST_BAR_MAT, 20);
  VEG_LST_BAR_MAT_FIXER_PARAM(VEG_LST_BAR_MAT, 20, {.DEFINI = true, .NUM_MAT = 8});
  executer("MATERIAUX\n25 YOUNG 1\n");
  EXPECT_EQ(VEG_LST_BAR_MAT.NB_BAR_ALLOUE, 130);
  EXPECT_EQ(VEG_LST_BAR_MAT.NB_BAR, 30);
  EXPECT_EQ(VEG_LST_BAR_MAT.LST_BAR_MAT[19].NUM_MAT, 8);
  EXPECT_TRUE(entree(25).DEFINI);
}

// The structure size command sizes the list; the structure saved and read
// back carries it.
TEST_F(BarresMateriau, TheListTravelsWithTheStructure) {
  portique(4);
  EXPECT_EQ(VEG_LST_BAR_MAT.NB_BAR_ALLOUE, 4);
  materiaux();
  executer("MATERIAUX\n1, 2 MATERIAU 4\n3 YOUNG 1234\n");
  int ier = 0;
  BD_ECRIRE_LIRE_STR_BD_MOD::QOR_ECRIRELIRE_STRUCTURE_BD(0, VA(), KA(), WB(), KB(), ier);
  ASSERT_EQ(ier, 0);
  VEG_LST_BAR_MAT_VIDER(VEG_LST_BAR_MAT);
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(noyau.nb_octets()), 1, KB(), ier);  // a fresh kernel zone
  BD_ECRIRE_LIRE_STR_BD_MOD::QOR_ECRIRELIRE_STRUCTURE_BD(1, VA(), KA(), WB(), KB(), ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(VEG_LST_BAR_MAT.NB_BAR, 4);
  EXPECT_EQ(entree(2).NUM_MAT, 4);
  EXPECT_EQ(entree(3).MODULE_YOUNG, 1234);
  EXPECT_FALSE(entree(4).DEFINI);
}

}  // namespace
