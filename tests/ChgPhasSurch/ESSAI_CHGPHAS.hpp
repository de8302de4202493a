// Fixture of the load-case and phasing tests: the model fixture (decoding
// block, kernel zone, dictionary, console) with the base open in a private
// directory, and this folder's commands CHARG and PHASAGE in its table.
#pragma once

#include <string>
#include <vector>

#include "../Modele/MODELE_ESSAI.hpp"
#include "../Resu/ResuBase.hpp"
#include "ChgPhasSurch/CHGPHAS_DEF_CHARGE_PHASAGE.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"

namespace essai_chgphas {

using essai_modele::compter;
using essai_modele::L;

class Chgphas : public essai_modele::Modele {
 protected:
  qor_test_resu::BaseEssai base;

  void SetUp() override {
    Modele::SetUp();
    base.ouvrir(8192);
    const auto t = CHGPHAS_DEF_MOD::CHG_TABLE_COMMANDES();
    autres.assign(t.begin(), t.end());
  }
  void TearDown() override {
    base.fermer();
    Modele::TearDown();
  }

  // The stored record of a load case (phase false) or phase.
  QOR_CHGPHS_STR_MOD::CHGPHS0_STR lire(int numero, bool phase, bool* existe = nullptr) {
    QOR_CHGPHS_STR_MOD::CHGPHS0_STR r;
    bool e = false;
    int ier = -1;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_LIRE_EN_BD(r, numero, phase, e, ier);
    EXPECT_EQ(ier, 0);
    if (existe) *existe = e;
    return r;
  }
  // Word codes of a stored record, in order.
  std::vector<int> mots(int numero, bool phase) {
    const auto r = lire(numero, phase);
    std::vector<int> m;
    for (int i = 0; i < r.NB_INSTR1; ++i) m.push_back((*r.TAB_STR1)[std::size_t(i)].PARAM[0]);
    return m;
  }
  const QOR_CHGPHS_STR_MOD::CHGPHS1_STR& instr(const QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r, int i) {
    return (*r.TAB_STR1)[std::size_t(i - 1)];
  }
};

}  // namespace essai_chgphas
