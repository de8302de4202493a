// The fixture of the screen driver's input and echo tests: the kernel
// opened, without a display, and a window workstation 1 of the shipped
// screen description (800 x 600 pixels).
#pragma once

#include <cstdlib>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "noyau_essai.hpp"

namespace qor_test_gks {

class FenetreSansEcran : public Noyau {
 protected:
  static constexpr int H = 600;  // client height of the window
  void SetUp() override {
    ::setenv("DISPLAY", "", 1);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    Noyau::SetUp();
    ::testing::internal::CaptureStdout();  // the layer says once that there is no display
    GKSPOST2_MOD::GKS_OUVRIR_POSTE(1, 101, 1);  // a unit with no file: no connection file
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    ASSERT_EQ(poste().HAUTEUR, H);
  }
  void TearDown() override {
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    Noyau::TearDown();
  }
  static int slot() { return GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT; }
  static GKSWIN_MOD::Poste& poste() { return GKSWIN_MOD::GKSX_WIN_G.POSTES[std::size_t(slot())]; }
};

}  // namespace qor_test_gks
