// Prestress as a load case: the long-term relaxation's mu0 by rho1000; a
// listed cable that does not exist stops the instruction (status 5, message
// 2001) after its entry is put in state 1, and the executor's entry clears
// that status so that the case goes on.
#include <gtest/gtest.h>

#include <vector>

#include "../BD/BaseTest.hpp"
#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "Prec/CB0_MOD.hpp"
#include "Prec/PREC_TENDRECABLES_CHARG_MOD.hpp"

namespace {

namespace P = PREC_TENDRECABLES_CHARG_MOD;

TEST(PrecontrainteCas, Mu0ByRelaxationClass) {
  struct Cas {
    double rho, mu0;
  };
  for (const Cas c : {Cas{2.5, 0.43}, Cas{2.6, 0.35}, Cas{5.0, 0.35}, Cas{7.99, 0.35}, Cas{8.0, 0.3}})
    EXPECT_DOUBLE_EQ(P::PREC_MU0(c.rho), c.mu0) << c.rho;
}

class PrecontrainteCasBase : public qor_test_bd::BaseTest {};

TEST_F(PrecontrainteCasBase, UndefinedCableStopsTheInstruction) {
  VUES::BlocTravail bloc(1 << 12);
  CB0_MOD::CB0_TABLE cb0;
  const std::vector<double> cables = {9.0};
  int ier = -1;
  testing::internal::CaptureStdout();
  P::PREC_TENDRECABLES_CHARG(1, {}, cables, cb0, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 5);
  EXPECT_NE(sortie.find("non defini"), std::string::npos) << sortie;
  ASSERT_EQ(CB0_MOD::CB0_NUMINT_CABLE_CB0(cb0, 9), 1);
  CB0_MOD::CB0_CABLE e{};
  CB0_MOD::CB0_LIRE_CABLE_CB0(cb0, e, 1, ier);
  EXPECT_EQ(e.ETAT_TENSION, 1);

  // Through the executor's entry the status above 4 is cleared.
  const std::int32_t nb_avant = CB0_MOD::NB_CABLES_CB0;
  CHGPHAS_EXECUTE_MOD::InstructionCables in;
  in.mot = CHGPHAS_CLASSE_ETAT::DCX_CABLES_EFFET;
  in.cas = 1;
  in.cables = cables;
  in.VA = in.WB = in.VB = bloc.VA();
  in.KA = in.KB = bloc.KA();
  testing::internal::CaptureStdout();
  P::PREC_PRECONTRAINTE_CAS(in, ier);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  CB0_MOD::CB0_VIDER_CB0(CB0_MOD::CB0_PRINCIPAL, ier);
  CB0_MOD::NB_CABLES_CB0 = nb_avant;
}

}  // namespace
