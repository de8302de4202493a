// Fixture of the folder's commands: the model fixture's reader, console and
// zones, a base open in a private directory, the folder's command table, and
// the problem type's component map as the options command sets it.
#pragma once

#include <gtest/gtest.h>

#include "../Modele/MODELE_ESSAI.hpp"
#include "CombEssai.hpp"
#include "Comb_Charg/CMB_COMMANDES.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace essai_comb {


class CommandeEssai : public essai_modele::Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    base_.ouvrir(4096);
    const auto t = CMB_TABLE_COMMANDES();
    autres.assign(t.begin(), t.end());
    QORERR_MOD::QORERR_FIXER_MODE(QORERR_MOD::MODE_NORMAL);
  }
  void TearDown() override {
    base_.fermer();
    Modele::TearDown();
  }
  // The problem type and its component map (entries 7 to 12, 14, 16).
  static void type_pb(int t) {
    static const int carte[3][8] = {{1, 2, 0, 0, 0, 3, 0, 4}, {0, 0, 2, 1, 3, 0, 0, 4}, {1, 2, 3, 4, 5, 6, 1, 7}};
    const int i = t == 210 ? 0 : t == 220 ? 1 : 2;
    const int entrees[8] = {7, 8, 9, 10, 11, 12, 14, 16};
    for (int k = 0; k < 8; ++k) DEC_MOD::TDM_ITDIM(entrees[k]) = carte[i][k];
    MDL_MODELE_MOD::MDL_TYPE_PB = t;
    MDL_MODELE_MOD::MDL_NB_COORD = t == 310 ? 3 : 2;
    MDL_MODELE_MOD::MDL_NB_DDL = t == 310 ? 6 : 3;
  }
  qor_test_resu::BaseEssai base_;
};

}  // namespace essai_comb
