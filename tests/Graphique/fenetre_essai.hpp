// Fixture of the drawing window's tests: the drawing parameters shipped in
// qor.par, the drawing mode opened on the screen driver (its raster alone
// without a display, a real window under Xvfb), metres of the window
// turned into raster pixels.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../Gksfen/xvfb_essai.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_INIT_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace qor_test_fenetre {

namespace E = DS1_INIT_ENV_MOD;
namespace P = XXDS7_PIL_MOD;

inline void LIRE_PARAMETRES_LIVRES(DS1_SEANCE::Seance& seance) {
  std::ifstream f(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
  int statut = -1;
  DS1_LEC_FICHPARAM_MOD::DS1_LECTURE_PARAMDESSIN(seance.parametres, f, statut);
  ASSERT_EQ(statut, 0);
}

inline void MODES(DS1_SEANCE::Seance& seance, bool menu, bool clavier) {
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
}

class Fenetre : public ::testing::Test {
 protected:
  DS1_SEANCE::Seance seance;  // the drawing mode's state, fresh for each case
  void SetUp() override {
    ::setenv("DISPLAY", "", 1);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    QOR_CHN_MOD::QOR_CHN_INITIALISER(std::string(QOR_RUNTIME_DIR) + "/qor", 0, "");
    LIRE_PARAMETRES_LIVRES(seance);
    MODES(seance, false, false);
  }
  void TearDown() override {
    DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
    GKSETAT_MOD::GKS_ARRETER_GKS();
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    GKSC_FENETRE_MOD::GKSC_DELAI_ATTENTE_MS = -1;
    serveur_.arreter();
  }
  // Opens the drawing mode (menu flag as given); the console output dropped.
  // The frame and text transformation maps the window in metres, as the
  // frame of the drawing views lays it out.
  bool ouvrir(bool menu) {
    MODES(seance, false, false);
    bool actif = false;
    ::testing::internal::CaptureStdout();
    DS1_INIT_MOD::DS1_INIT_OUVERTURE_MODE_GRAPHIQUE(seance, false, true, CAR_MOD::CAR, {}, {}, {}, actif);
    ::testing::internal::GetCapturedStdout();
    if (!actif) return false;
    double l = 0, h = 0;
    QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(seance.postes.DS1_IPLT[0], l, h, lt_, ht_);
    largeur_ = l;
    hauteur_ = h;
    int courante = 0;
    BEK_TRNS_MOD::BEK_QL_TRANSFORMATION(courante);
    BEK_TRNS_MOD::BEK_FX_TRANSFORMATION(seance.postes.DS1_PRM_ITRN[0][0]);
    QOR_BEKGKS_IHM::BEK_FX_CLOTURE0(0, l, 0, h);
    QOR_BEKGKS_IHM::BEK_FX_FENETRE0(0, l, 0, h);
    if (courante > 0) BEK_TRNS_MOD::BEK_FX_TRANSFORMATION(courante);
    if (menu) {
      MODES(seance, true, false);
      E::DS1_INIT_MENUINTERACTIFS(seance.environnement(), DS1_REDESSIN_FENETRE(seance, CAR_MOD::CAR, {}, {}));
    }
    return true;
  }
  bool xvfb() {
    if (qor_test_x11::PROGRAMME("xdotool").empty() || !serveur_.demarrer()) return false;
    ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    GKSC_FENETRE_MOD::GKSC_DELAI_ATTENTE_MS = 5000;  // a test that goes wrong ends, never hangs
    return true;
  }
  // The window number of the screen workstation in the window layer.
  static int numero() { return GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT; }

 public:
  // Raster column and row (rows downward) of a point in metres of the window.
  int u(double x) const { return int(std::lround(x / largeur_ * (lt_ - 1))); }
  int v(double y) const { return ht_ - 1 - int(std::lround(y / hauteur_ * (ht_ - 1))); }
  // Palette index of the raster at a point in metres.
  int pixel(double x, double y) const { return GKSC_TRAME_MOD::GKSC_PIXEL(numero(), u(x), v(y)); }


 protected:
  double largeur_ = 0, hauteur_ = 0;
  int lt_ = 0, ht_ = 0;
  qor_test_x11::Xvfb serveur_;
};

}  // namespace qor_test_fenetre
