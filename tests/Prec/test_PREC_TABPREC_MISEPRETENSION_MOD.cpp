// Tension tables of a pre-tensioned tendon: the instantaneous loss deducted
// from the tension (not a loss since tensioning), the bed table stored with its flag, the release weighting
// tensions and losses by the linear bond law (coefficient x / L1 near the
// ends, pending variation -PERTE_CUMUL (1 - c)), and the release of a tendon
// never tensioned on its bed (message 1043).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "TABLES_ESSAI.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_TABPREC_MISEPRETENSION_MOD.hpp"

using namespace PREC_TABPREC_MISEPRETENSION_MOD;
namespace PT = PREC_TABPREC_MISETENSION_MOD;

namespace {

constexpr double S0 = 1200, PERTE = 20, BANC = 30, L1 = 2, L = 10;

class TablePretension : public qor_test_bd::BaseTest, public essai_prec::TablesCable {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    ASSERT_EQ(essai_prec::ECRIRE_CABLE_DROIT(8, L, 2, 4, 1), 0);
    Dispositif(true);
  }
  void Dispositif(bool pretension) {
    PRC_MOD::PRC_DISPOSITIF d;
    d.NUM_DISPO_PREC = 2;
    d.SECTION_CABLE = 93e-6;
    d.SIGMA_TENSION = S0;
    d.MODULE_EP = 195000;
    d.PERTE_INST_PRETENSION = PERTE;
    d.OK_PRETENSION = pretension;
    d.LOI_SCELLEMENT = PRC_MOD::SCELL_LINEAIRE;
    d.LG_SCELLEMENT_1 = d.LG_SCELLEMENT_2 = L1;
    int ier = 0;
    PRC_MOD::PRC_ECRIRE_EN_BD(d, ier);
  }
  // The full flag keeps the piece lengths in CB1, which the bond law needs;
  // no bar search (no structure here).
  int Construire(int mode) {
    int ier = -1;
    detail = -1;
    PREC_TABPREC_MISEPRETENSION(mode, 5, false, true, 8, 0, h, cb0, cb1, cb2, cb3, {}, {}, ier,
                                detail);
    return ier;
  }

};

}  // namespace

TEST_F(TablePretension, PerteInstantaneeEtCoupeFine) {
  ASSERT_EQ(Construire(0), PT::TAB_OK);
  // Fine step 0.5d = 0.125 on an interior trace: int(10/0.125 + 1e-5) + 1 = 81 pieces.
  ASSERT_EQ(h.NB_PT, 82);
  for (int i : {1, 40, 82}) {
    EXPECT_NEAR(Point(i)[CBJ_MOD::SIGMA_PROB], S0 - PERTE, 1e-9) << i;
    // The instantaneous loss is part of the tension at tensioning, like the
    // friction of a post-tensioned cable: no loss since tensioning yet.
    EXPECT_EQ(Point(i)[CBJ_MOD::PERTE_CUMUL], 0.0) << i;
  }
  EXPECT_TRUE(h.ETAT_PRET[1]);
  EXPECT_FALSE(h.ETAT_PRET[0]);
  EXPECT_EQ(CBJ_MOD::CBJ_SIGMA_MT_CB3(cb3), S0);
}

TEST_F(TablePretension, BancPuisRelachement) {
  ASSERT_EQ(Construire(1), PT::TAB_OK);
  EXPECT_TRUE(h.ETAT_PRET[0]);
  // The caller stores the tables of the case; here the CB3 of the bed, after
  // a loss of 30 on the bed (relaxation, say): tension and PERTE_CUMUL lower.
  for (auto& p : *cb3.TAB_POINT) {
    p[CBJ_MOD::SIGMA_PROB] -= BANC;
    p[CBJ_MOD::PERTE_CUMUL] -= BANC;
  }
  int ier = -1;
  CBJ_MOD::CBJ_ECRIRE_CB3_EN_BD(cb3, 8, CBJ_MOD::TAB_CB, 5, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(Construire(2), PT::TAB_OK);
  EXPECT_EQ(h.ETAT_PRET, (std::array<bool, 3>{true, true, true}));
  // Linear law: c(x) = min(x, L - x) / L1 up to 1; the second point and the
  // last but one take the end values (0). Points every 10/81.
  const double pasX = L / 81;
  for (int i = 1; i <= 82; ++i) {
    const double x = (i - 1) * pasX;
    double c = std::min(1.0, std::min(x, L - x) / L1);
    if (i == 2 || i == 81) c = 0;
    SCOPED_TRACE(i);
    const CBJ_MOD::POINT_CB3 p = Point(i);
    EXPECT_NEAR(p[CBJ_MOD::SIGMA_PROB], (S0 - PERTE - BANC) * c, 1e-6);
    EXPECT_NEAR(p[CBJ_MOD::PERTE_CUMUL], -BANC * c, 1e-9);
    EXPECT_NEAR(p[CBJ_MOD::VAR_SIGMA], BANC * (1 - c), 1e-9);
  }
}

TEST_F(TablePretension, RelachementSansBancEtDispositifDePostTension) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(Construire(2), PT::TAB_BANC_NON_TENDU);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("Tendre le banc avant de relacher le cable :         8"),
            std::string::npos)
      << sortie;
  Dispositif(false);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Construire(0), PT::TAB_PRETENSION);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(detail, 2);
}
