// What the materials give the load cases and the phasing through the
// model's entries: a bar's material data read and stored, the phasing's
// material table loaded and emptied, the modulus of a concrete at its age
// from that table (checked against the law worked by hand).
#include <gtest/gtest.h>

#include <tuple>

#include "ESSAI_MATERIAU.hpp"
#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"

namespace {

using namespace essai_materiau;
using MAT_MATERIAU_MOD::AGE_NON_DEFINI;

class MateriauxPhasage : public Materiaux {
 protected:
  // Material 3: BPEL 91 concrete (law 1), fc28 35 MPa, nu 0.2, 25 kN/m3,
  // alpha 1e-5.
  void beton() {
    MAT_MATERIAU_MOD::MAT_MATERIAU_STR r;
    MAT_MATERIAU_MOD::MAT_MATERIAU_FIXER_PARAM(
        r, {.LOI_YOUNG = 1, .FC28 = 35, .POIDS_VOLUMIQUE = 25, .POISSON = 0.2, .DILATATION = 1e-5});
    int ier = -1;
    MAT_MATERIAU_MOD::MAT_MATERIAU_ECRIRE_EN_BD(r, 3, ier);
    ASSERT_EQ(ier, 0);
  }
  struct Module {
    double E = -1, Nu = -1, Ro = -1, Temp = -1;
    int lr = -1, lf = -1, ier = -1;
  };
  Module module(std::int32_t materiau, double age) {
    Module m;
    MDL_VOISINS_MOD::VOISINS().MAT_MODULE_PHASAGE(materiau, age, AGE_NON_DEFINI, m.E, m.Nu, m.Ro, m.Temp, m.lr, m.lf,
                                                  m.ier);
    return m;
  }
};

TEST_F(MateriauxPhasage, EntriesAreInstalled) {
  const auto& v = MDL_VOISINS_MOD::VOISINS();
  EXPECT_TRUE(v.MAT_LECT_MATERIAU_BAR.installee());
  EXPECT_TRUE(v.MAT_TAB_PHASAGE_CHARGER.installee());
  EXPECT_TRUE(v.MAT_TAB_PHASAGE_VIDER.installee());
  EXPECT_TRUE(v.MAT_MODULE_PHASAGE.installee());
}

// E at 7 days from the loaded table: 11000 fcj^0.333333 with
// fcj = 35 x 7 / (4.76 + 0.83 x 7) = 23.179 MPa: 31363.36 MPa; at 28 days
// 11000 x 35^0.333333 = 35981.69 MPa.
TEST_F(MateriauxPhasage, ModulusAtTheAgeOfTheConcrete) {
  portique(1);
  beton();
  auto& v = MDL_VOISINS_MOD::VOISINS();
  int ier = -1;
  v.MAT_TAB_PHASAGE_CHARGER(ier);
  ASSERT_EQ(ier, 0);
  Module m = module(3, 7);
  EXPECT_EQ(m.ier, 0);
  EXPECT_NEAR(m.E, 31363.360920194616, 1e-8);
  EXPECT_EQ(m.Nu, 0.2);
  EXPECT_EQ(m.Ro, 25);
  EXPECT_EQ(m.Temp, 1e-5);
  EXPECT_EQ(m.lr, 0);
  EXPECT_EQ(m.lf, 0);
  EXPECT_NEAR(module(3, 28).E, 35981.68676957578, 1e-8);
  // a material that is not in the table
  EXPECT_EQ(module(4, 7).ier, 2);
  // emptied: no material any more
  v.MAT_TAB_PHASAGE_VIDER();
  EXPECT_EQ(module(3, 7).ier, 2);
}

// A bar's material data: none assigned (read 2, store 4), bar 0 (1), then
// assigned, stored and read back.
TEST_F(MateriauxPhasage, MaterialOfABar) {
  portique(2);
  auto& v = MDL_VOISINS_MOD::VOISINS();
  MDL_VOISINS_MOD::MateriauBarre m{};
  int ier = -1;
  v.MAT_LECT_MATERIAU_BAR(0, 1, m, ier);
  EXPECT_EQ(ier, 2);
  v.MAT_LECT_MATERIAU_BAR(2, 1, m, ier);
  EXPECT_EQ(ier, 4);
  v.MAT_LECT_MATERIAU_BAR(0, 0, m, ier);
  EXPECT_EQ(ier, 1);
  VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_FIXER_PARAM(VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT, 1,
                                               {.DEFINI = true, .NUM_MAT = 3});
  m = {3, 30000, 0.2, 25, 1e-5, 14, 3};
  v.MAT_LECT_MATERIAU_BAR(2, 1, m, ier);
  EXPECT_EQ(ier, 0);
  MDL_VOISINS_MOD::MateriauBarre r{};
  v.MAT_LECT_MATERIAU_BAR(0, 1, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(std::tie(r.materiau, r.E, r.Nu, r.Ro, r.Temp, r.date, r.age),
            std::make_tuple(3, 30000.0, 0.2, 25.0, 1e-5, 14.0, 3.0));
}

}  // namespace
