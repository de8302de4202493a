// The heat-treatment values that the material command and Young's modulus by
// age take from creep and shrinkage by date, installed for the tests of the
// folder as the program installs them at start-up.
#include <gtest/gtest.h>

#include "ESSAI_MATERIAU.hpp"
#include "Retrait_fluage_date/FB_INSTALLER_MOD.hpp"

namespace essai_materiau {

void ESSAI_INSTALLER_ETUVAGE() { FB_INSTALLER_MOD::FB_INSTALLER_ETUVAGE(); }

namespace {

class Etuvage : public ::testing::Environment {
 public:
  void SetUp() override { ESSAI_INSTALLER_ETUVAGE(); }
};

const auto* const ENV = ::testing::AddGlobalTestEnvironment(new Etuvage);

}  // namespace

}  // namespace essai_materiau
