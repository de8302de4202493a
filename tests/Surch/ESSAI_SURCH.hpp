// Test fixture of the moving-load definitions: the model fixture (decoding
// block, kernel zone, dictionary, console fed from a text) with base 1 open in
// a fresh working directory, the moving-load commands in the dispatch, the
// traffic engine's bridge tables emptied, and a small structure of the
// problem type asked for: two bars of 30 m (1-2, 2-3).
#pragma once

#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Modele/MODELE_ESSAI.hpp"
#include "Surch/SURCH_0_MOD.hpp"
#include "Surch/SURCH_ALG_MOD.hpp"
#include "Surch/SURCH_COMMANDES.hpp"
#include "Surch/SURCH_CONV_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORSI_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"
#include "Surch/SURCH_EU_MOD.hpp"
#include "Surch/SURCH_INSTALLER_MOD.hpp"
#include "Surch/SURCH_LISTER_SURCH.hpp"
#include "Surch/SURCH_TABLIER_MOD.hpp"

namespace essai_surch {

using namespace essai_modele;

class Surch : public Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    base_.ouvrir("qor_surch_");
    for (const auto& c : SURCH_TABLE_COMMANDES()) autres.push_back(c);
    SURCH_INSTALLER_MOD::SURCH_VIDER_ETAT();
  }
  void TearDown() override {
    SURCH_INSTALLER_MOD::SURCH_VIDER_ETAT();
    Modele::TearDown();
    base_.fermer();
  }

  // The two-bar structure of the problem type (PLAN, GRILLE or ESPACE).
  void structure(const std::string& type = "PLAN") {
    const std::string m = executer("STRUCTURE 3 2 3\nOPTIONS " + type +
                                   "\nNBPTE 20\nNOEUD\n1 0 0\n2 30 0\n3 60 0\nBARRE\n1 1 2\n2 2 3\n");
    ASSERT_EQ(m, "");
  }

  // The stored records.
  SURCH_TABLIER_MOD::SURCH_TABLIER tablier(bool attendu = true) {
    SURCH_TABLIER_MOD::SURCH_TABLIER t;
    bool existe = false;
    int ier = -1;
    SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_EN_BD(t, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu);
    return t;
  }
  SURCH_0_MOD::SURCH_0_STR surcharge(std::int32_t n, bool attendu = true) {
    SURCH_0_MOD::SURCH_0_STR s;
    bool existe = false;
    int ier = -1;
    SURCH_0_MOD::SURCH_0_LIRE_EN_BD(s, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << n;
    return s;
  }
  SURCH_CONV_MOD::SURCH_CONVOI convoi(std::int32_t n, bool attendu = true) {
    SURCH_CONV_MOD::SURCH_CONVOI c;
    bool existe = false;
    int ier = -1;
    SURCH_CONV_MOD::SURCH_CONV_LIRE_EN_BD(c, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << n;
    return c;
  }
  SURCH_ALG_MOD::SURCH_ALG repartie(std::int32_t n, bool attendu = true) {
    SURCH_ALG_MOD::SURCH_ALG a;
    bool existe = false;
    int ier = -1;
    SURCH_ALG_MOD::SURCH_ALG_LIRE_EN_BD(a, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << n;
    return a;
  }
  static std::string texte(const std::vector<char>& t) { return std::string(t.begin(), t.end()); }

  // The moving-load listing of the slots given (9 deck, 10 convoys, 11
  // cases, 13 distributed loads) and numbers (all when none) on a file
  // without page headers; its lines, the messages in `messages`, the status
  // in `statut`.
  std::vector<std::string> lister(std::initializer_list<int> slots, std::vector<double> numeros = {}) {
    for (int s = 1; s <= 25; ++s) DEC_MOD::TVD_ICLE(s) = 0;
    for (int s : slots) DEC_MOD::TVD_ICLE(s) = 1;
    ::testing::internal::CaptureStdout();
    auto r = lister_dans_fichier((base_.chemin() / "liste.lis").string(), [&](int unite) {
      SURCH_LISTER_SURCH(unite, std::int32_t(numeros.size()), numeros, 2000, CAR_MOD::CAR, KA(), statut);
    });
    messages = ::testing::internal::GetCapturedStdout();
    return r;
  }
  int statut = -1;
  std::string messages;
  qor_test_bd::RepertoireBase base_;
};

}  // namespace essai_surch
