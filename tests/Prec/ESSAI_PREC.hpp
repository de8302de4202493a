// Test fixture of the cable commands: the model fixture (decoding block,
// kernel zone, dictionary, console fed from a text) with base 1 open in a
// fresh working directory and the cable commands in the dispatch.
#pragma once

#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Modele/MODELE_ESSAI.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_COMMANDES.hpp"

namespace essai_prec {

using namespace essai_modele;

class Prec : public Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    base_.ouvrir("qor_prec_");
    for (const auto& c : PREC_TABLE_COMMANDES()) autres.push_back(c);
  }
  void TearDown() override {
    Modele::TearDown();
    base_.fermer();
  }

  // The problem type the cable command reads (no structure needed).
  void type_probleme(int t) { MDL_MODELE_MOD::MDL_TYPE_PB = t; }

  CBL_MOD::CBL_CABLE cable(std::int32_t num, bool attendu = true) {
    CBL_MOD::CBL_CABLE c;
    bool existe = false;
    int ier = -1;
    CBL_MOD::CBL_LIRE_EN_BD(c, num, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << num;
    return c;
  }
  PRC_MOD::PRC_DISPOSITIF dispositif(std::int32_t num, bool attendu = true) {
    PRC_MOD::PRC_DISPOSITIF d;
    bool existe = false;
    int ier = -1;
    PRC_MOD::PRC_LIRE_EN_BD(d, num, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << num;
    return d;
  }
  static std::string titre(const std::optional<std::vector<char>>& t) {
    return t ? std::string(t->begin(), t->end()) : std::string("<absent>");
  }

  qor_test_bd::RepertoireBase base_;
};

}  // namespace essai_prec
