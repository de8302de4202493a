// The fibre creep store and the fibres and history of a study point.
#include <gtest/gtest.h>

#include <vector>

#include "../BD/BaseTest.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Retrait_fluage_date/FB00_RET_FLUAG_FIB_MOD.hpp"
#include "Retrait_fluage_date/FB0_GESTION_RET_FLUAGE_MOD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace {

using namespace FB00_RET_FLUAG_FIB_MOD;

FB00_PE_FIB POINT(std::int32_t num, std::int32_t lignes, double base) {
  FB00_PE_FIB pe;
  pe.NUM_PE = num;
  std::vector<double> v(std::size_t(lignes) * 12);
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = base + double(k);
  FB00_PE_FIB_FIXER_EFF(pe, lignes, 12, v);
  return pe;
}

TEST(FB00_STORE, SlotsTakeEachNumberOnceAndRefuseWhenFull) {
  FB00_BAR_FIB b;
  int ier = -1;
  FB00_TAB_PE_FIB_ALLOUER(b, 0, ier);
  EXPECT_EQ(ier, -1);  // no slots, status untouched
  FB00_PE_FIB_AJOUTER_NUM_PE(b, 5, ier);
  EXPECT_EQ(ier, FB00_COMPLET);
  FB00_TAB_PE_FIB_ALLOUER(b, 2, ier);
  EXPECT_EQ(ier, 0);
  FB00_PE_FIB_AJOUTER_NUM_PE(b, 7, ier);
  FB00_PE_FIB_AJOUTER_NUM_PE(b, 7, ier);
  FB00_PE_FIB_AJOUTER_NUM_PE(b, 9, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(FB00_I_PE(b, 7), 1);
  EXPECT_EQ(FB00_I_PE(b, 9), 2);
  EXPECT_EQ(FB00_I_PE(b, 4), 0);
  FB00_PE_FIB_AJOUTER_NUM_PE(b, 11, ier);
  EXPECT_EQ(ier, FB00_COMPLET);
  EXPECT_EQ(FB00_I_PE(b, 11), 0);
  // Positions outside: reading 2, storing 1, the record unchanged.
  FB00_PE_FIB pe = POINT(3, 2, 0);
  FB00_LIRE_PE_FIBRE(b, pe, 3, ier);
  EXPECT_EQ(ier, 2);
  FB00_FIXER_PE_FIBRE(b, POINT(3, 2, 0), 0, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(b.PE_EFFET_FIB[0].NUM_PE, 7);
}

TEST(FB00_STORE, FibreTablesWithoutRowsAndZeroedOutputs) {
  FB00_PE_FIB pe;
  FB00_PE_FIB_FIXER_EFF(pe, 0, 12, {});
  EXPECT_EQ(pe.NB_FIB, 0);
  EXPECT_EQ(pe.NB_VAL, 12);
  EXPECT_TRUE(pe.EFF.empty());
  std::int32_t l = -1, c = -1;
  std::vector<double> sortie(6, 9.0);
  FB00_PE_FIB_LIRE_EFF(pe, l, c, sortie, 2);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(sortie, std::vector<double>(6, 0.0));
}

class MagasinBase : public qor_test_bd::BaseTest {};

TEST_F(MagasinBase, ABarRecordTravelsThroughTheBase) {
  FB00_BAR_FIB b;
  int ier = 0;
  FB00_TAB_PE_FIB_ALLOUER(b, 3, ier);
  b.ACTIF = true;
  FB00_FIXER_PE_FIBRE(b, POINT(12, 4, 0.5), 1, ier);
  FB00_FIXER_PE_FIBRE(b, POINT(14, 4, 100.5), 2, ier);
  FB00_PE_FIB_FIXER_NUM_PE(b.PE_EFFET_FIB[2], 15);  // a slot without fibre table
  FB00_BAR_FIB_ECRIRE_EN_BD(b, 6, ier);
  ASSERT_EQ(ier, 0);
  FB00_BAR_FIB lu;
  bool existe = false;
  FB00_BAR_FIB_LIRE_EN_BD(lu, 6, existe, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(existe);
  EXPECT_TRUE(lu.ACTIF);
  ASSERT_EQ(lu.NB_PE, 3);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(lu.PE_EFFET_FIB[k].NUM_PE, b.PE_EFFET_FIB[k].NUM_PE);
    EXPECT_EQ(lu.PE_EFFET_FIB[k].EFF, b.PE_EFFET_FIB[k].EFF);
  }
  EXPECT_EQ(lu.PE_EFFET_FIB[2].NUM_PE, 15);
  EXPECT_EQ(lu.PE_EFFET_FIB[2].NB_FIB, 0);
  // A key that is not stored: nothing, no failure.
  FB00_BAR_FIB_LIRE_EN_BD(lu, 7, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lu.NB_PE, 0);
}

// The stored record read slot by slot in its documented order: the flag and
// the slot count, then per slot its number, row count, column count and its
// values column by column (none for a slot without table).
TEST_F(MagasinBase, TheStoredRecordIsFlagCountThenEachSlotByColumns) {
  FB00_BAR_FIB b;
  int ier = 0;
  FB00_TAB_PE_FIB_ALLOUER(b, 2, ier);
  b.ACTIF = true;
  FB00_PE_FIB pe;
  FB00_PE_FIB_FIXER_NUM_PE(pe, 12);
  FB00_PE_FIB_FIXER_EFF(pe, 2, 3, std::vector<double>{11, 21, 12, 22, 13, 23});  // (i, j) = 10 i + j
  FB00_FIXER_PE_FIBRE(b, pe, 1, ier);
  FB00_PE_FIB_FIXER_NUM_PE(b.PE_EFFET_FIB[1], 15);
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { FB00_BAR_FIB_ECRIRE_EN_BD(b, 4, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+FIB_FLUAGE", 4);
  EXPECT_TRUE(r.L());
  EXPECT_EQ(r.I(), 2);
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{12, 2, 3}));
  EXPECT_EQ(r.Ds(2), (std::vector<double>{11, 21}));
  EXPECT_EQ(r.Ds(2), (std::vector<double>{12, 22}));
  EXPECT_EQ(r.Ds(2), (std::vector<double>{13, 23}));
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{15, 0, 0}));
  EXPECT_EQ(r.mots(), mots);
}

TEST_F(MagasinBase, ADamagedCountIsRefusedNotAllocated) {
  // A record claiming two billion slots.
  int slot = QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1, iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, "+FIB_FLUAGE", iv);
  ASSERT_EQ(iv, 0);
  VLD_OUVERTURE_S_ENTITE(slot, 3, VLD_COM_MOD::ACCES_MISE_A_JOUR, iv);
  bool actif = true;
  std::int32_t n = 2000000000;
  VLD_MODULE::GEN_TRANSFERT_LOGIC_1(actif, iv);
  VLD_MODULE::GEN_TRANSFERT_INT_1(n, iv);
  VLD_FERMETURE_S_ENTITE(iv);
  VLD_FERMETURE_CONNEXION(slot, iv);
  ASSERT_EQ(iv, 0);
  FB00_BAR_FIB lu;
  bool existe = false;
  int ier = 0;
  FB00_BAR_FIB_LIRE_EN_BD(lu, 3, existe, ier);
  EXPECT_EQ(ier, FB00_RET_FLUAG_FIB_MOD::FB00_BD);
  EXPECT_EQ(lu.NB_PE, 0);
}

// Fibres and history of study points, on a model of 2 bars and 4 points.
class Fibres : public ::testing::Test {
 protected:
  void SetUp() override {
    MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE = 4;
    MDL_MODELE_MOD::MDL_NB_BAR = 2;
    MDL_MODELE_MOD::MDL_NB_COORD = 2;
    FB00_NB_FIB_PE.reset();
  }
  void TearDown() override {
    FB00_NB_FIB_PE.reset();
    FB00_TAB_BAR_FIB_VIDER(FB00_TAB_FIB);
    MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE = 0, MDL_MODELE_MOD::MDL_NB_BAR = 0, MDL_MODELE_MOD::MDL_NB_COORD = 0;
  }
  int definir(std::int32_t point, std::int32_t n = 2) {
    std::vector<double> SI{1, 2}, YI{0.3, -0.15}, ZI{9, 9};
    int ier = 0;
    FB0_GESTION_RET_FLUAGE_MOD::FB0_GERE_FIBRES_SE(1, 1, point, 2, n, SI, YI, ZI, ier);
    return ier;
  }
  int histoire(int mode, std::int32_t point, std::vector<std::vector<double>>& h, std::int32_t& n) {
    FB0_GESTION_RET_FLUAGE_MOD::Historique H;
    for (std::size_t c = 0; c < 9; ++c) H[c] = h[c];
    int ier = 0;
    FB0_GESTION_RET_FLUAGE_MOD::FB0_GERE_FLUAGE_SE(mode, 1, point, n, H, ier);
    return ier;
  }
};

TEST_F(Fibres, StatusesBeforeAndOutside) {
  EXPECT_EQ(definir(1), 3);  // the store not started
  int ier = 0;
  FB0_GESTION_RET_FLUAGE_MOD::FB0_INIT_GESTION_FIBRES(ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(definir(0), 2);
  EXPECT_EQ(definir(5), 2);
  std::int32_t n = 7;
  FB0_GESTION_RET_FLUAGE_MOD::FB0_GERE_FIBRES_SE(-1, 2, 1, 0, n, {}, {}, {}, ier);
  EXPECT_EQ(ier, 4);  // bar 2 never received fibres
  EXPECT_EQ(n, 0);
}

TEST_F(Fibres, StepsAddCreepAndStressAndReplaceTheLawState) {
  int ier = 0;
  FB0_GESTION_RET_FLUAGE_MOD::FB0_INIT_GESTION_FIBRES(ier);
  ASSERT_EQ(definir(3), 0);
  std::int32_t n = 0;
  std::vector<double> SI(2), YI(2), ZI(2, -1.0);
  FB0_GESTION_RET_FLUAGE_MOD::FB0_GERE_FIBRES_SE(0, 1, 3, 0, n, SI, YI, ZI, ier);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(SI, (std::vector<double>{1, 2}));
  EXPECT_EQ(YI, (std::vector<double>{0.3, -0.15}));
  EXPECT_EQ(ZI, (std::vector<double>{-1, -1}));  // plane: z neither stored nor read
  std::vector<std::vector<double>> pas(9, std::vector<double>{1.0, 2.0});
  EXPECT_EQ(histoire(2, 3, pas, n), 0);
  pas[3] = {5.0, 6.0};
  EXPECT_EQ(histoire(2, 3, pas, n), 0);
  std::vector<std::vector<double>> lu(9, std::vector<double>(2, -1));
  EXPECT_EQ(histoire(0, 3, lu, n), 0);
  EXPECT_EQ(lu[0], (std::vector<double>{2, 4}));  // DFI added twice
  EXPECT_EQ(lu[8], (std::vector<double>{2, 4}));  // CTI added twice
  EXPECT_EQ(lu[3], (std::vector<double>{5, 6}));  // PF3 replaced
  // A redefinition clears the history.
  ASSERT_EQ(definir(3), 0);
  EXPECT_EQ(histoire(0, 3, lu, n), 0);
  EXPECT_EQ(lu[0], (std::vector<double>{0, 0}));
  // A point with a count of 0 has no table: status 20; another bar's point 4.
  ASSERT_EQ(definir(3, 0), 0);
  EXPECT_EQ(histoire(0, 3, lu, n), 20);
  EXPECT_EQ(histoire(0, 2, lu, n), 4);
  // Arrays shorter than the fibre count are refused.
  ASSERT_EQ(definir(3), 0);
  std::vector<std::vector<double>> court(9, std::vector<double>(1));
  EXPECT_EQ(histoire(1, 3, court, n), 10);
}

}  // namespace
