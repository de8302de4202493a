// Test fixture of the cable commands: the model fixture (decoding block,
// kernel zone, dictionary, console fed from a text) with base 1 open in a
// fresh working directory and the cable commands in the dispatch.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Modele/MODELE_ESSAI.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Prec/PREC_COMMANDES.hpp"
#include "Prec/PREC_LISTER_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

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

  // The prestressing listing (cables: 1 detailed, 2 summary; devices: 1) of
  // the numbers given (all when none) on a file without page headers;
  // returns its lines, the messages in `messages`, the status in `statut`.
  std::vector<std::string> lister(int cables, int dispositifs, std::vector<double> numeros = {}) {
    DEC_MOD::TVD_ICLE(14) = cables;
    DEC_MOD::TVD_ICLE(15) = dispositifs;
    ::testing::internal::CaptureStdout();
    auto r = lister_dans_fichier((base_.chemin() / "liste.lis").string(), [&](int unite) {
      PREC_LISTER_MOD::PREC_LISTER_CABLES_PRECONTRAINTE(unite, std::int32_t(numeros.size()), numeros, CAR_MOD::CAR,
                                                        KA(), statut);
    });
    messages = ::testing::internal::GetCapturedStdout();
    return r;
  }
  int statut = -1;
  std::string messages;
  qor_test_bd::RepertoireBase base_;
};

inline void comparer(const std::vector<std::string>& lu, const std::vector<std::string>& attendu) {
  comparer_lignes(lu, attendu);
}

}  // namespace essai_prec
