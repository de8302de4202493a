// The fixture of the graphics kernel tests: the kernel opened on the shipped
// parameter file, the journal drivers, and a recording error hook.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPOST2_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"

namespace qor_test_gks {

constexpr int TRAME = 90;    // raster journal
constexpr int VECTEUR = 91;  // vector journal

inline std::vector<std::pair<int, int>>& ERREURS() {
  static std::vector<std::pair<int, int>> e;
  return e;
}

inline void CROCHET(int& erreur, int& procedure, int&) { ERREURS().emplace_back(erreur, procedure); }

inline std::string PARAM() { return std::string(QOR_RUNTIME_DIR) + "/ressources/gks/param.gks"; }

// The kernel opened; workstations are given a window (0..1, 0..0.75) NDC on a
// viewport (0..0.2, 0..0.15) m, so NDC to DC multiplies by 0.2; transformation
// 1 maps WC (0..100, 0..75) on that window, so 1 WC = 0.002 m = 8 pixels of
// the raster journal (pixel 0.25 mm).
class Noyau : public ::testing::Test {
 protected:
  void SetUp() override {
    GKSMSG_MOD::GKS_INSTALLER_TRAITER_ERREUR(CROCHET);
    GKSETAT_MOD::GKS_PARAMETRER_GKS(PARAM());
    GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    GKSJNL_MOD::GKSJNL_REINITIALISER();
    ERREURS().clear();
  }
  void TearDown() override {
    GKSETAT_MOD::GKS_ARRETER_GKS();
    GKSMSG_MOD::GKS_INSTALLER_TRAITER_ERREUR(nullptr);
  }
  static void ouvrir(int id, int type, bool activer = true) {
    GKSPOST2_MOD::GKS_OUVRIR_POSTE(id, id, type);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    GKSPOST_MOD::GKS_FX_FENETRE_POSTE(id, 0, 1, 0, 0.75f);
    GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(id, 0, 0.2f, 0, 0.15f);
    if (activer) GKSPOST_MOD::GKS_ACTIVER_POSTE(id);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  }
  static void transformation_1() {
    GKSTRANS_MOD::GKS_FX_FENETRE(1, 0, 100, 0, 75);
    GKSTRANS_MOD::GKS_FX_CLOTURE(1, 0, 1, 0, 0.75f);
    GKSTRANS_MOD::GKS_FX_TRANSFORMATION(1);
  }
  // The recorded primitive calls of one code.
  static std::vector<GKSJNL_MOD::Appel> appels(int primitive) {
    std::vector<GKSJNL_MOD::Appel> r;
    for (const auto& a : GKSJNL_MOD::GKSX_JNL_G.APPELS)
      if (a.PRIMITIVE == primitive) r.push_back(a);
    return r;
  }
};

}  // namespace qor_test_gks
