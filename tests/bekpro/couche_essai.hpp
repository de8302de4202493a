// The fixture of the drawing layer's tests: the layer opened on the shipped
// graphics parameter file, its messages written on a unit of their own and
// read back line by line, no display (the screen driver's windows are
// rasters alone).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "bekpro/BEK_MSG_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace qor_test_bek {

constexpr int UNITE = 70;       // the layer's message unit
constexpr int JOURNAL = 90;     // raster journal: display 0.4 x 0.3 m
constexpr int ECRAN = 1;        // screen window driver

inline std::string PARAM() { return std::string(QOR_RUNTIME_DIR) + "/ressources/gks/param.gks"; }

struct Resultat {
  int erreur = 0, procedure = 0;
};
// The segments the raster journal recorded since it was last reset.
inline std::vector<GKSJNL_MOD::Appel> SEGMENTS() {
  std::vector<GKSJNL_MOD::Appel> r;
  for (const auto& a : GKSJNL_MOD::GKSX_JNL_G.APPELS)
    if (a.PRIMITIVE == GKSNCOOR_MOD::PR_SEGMENT) r.push_back(a);
  return r;
}

inline Resultat RESULTAT() {
  Resultat r;
  BEK_TRNS_MOD::BEK_QL_ERREUR(r.erreur, r.procedure);
  return r;
}

class Couche : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("DISPLAY", "", 1);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    fichier_ = std::filesystem::temp_directory_path() /
               ("bek_messages_" + std::to_string(::getpid()) + ".txt");
    int ier = 0;
    UNITES_MOD::OUVRIR_SEQUENTIEL(UNITE, fichier_.string(), UNITES_MOD::ACCES_ECRITURE_NEUVE, ier);
    ASSERT_EQ(ier, 0);
    lus_ = 0;
    BEK_TRNS_MOD::BEK_POST_G = {};
    GKSETAT_MOD::GKS_PARAMETRER_GKS(PARAM());
    BEK_TRNS_MOD::BEK_OUVRIR_BEK(UNITE, -1);
    ASSERT_EQ(RESULTAT().erreur, 0);
    GKSJNL_MOD::GKSJNL_REINITIALISER();
  }
  void TearDown() override {
    GKSETAT_MOD::GKS_ARRETER_GKS();
    GKSMSG_MOD::GKS_INSTALLER_TRAITER_ERREUR(nullptr);
    BEK_TRNS_MOD::BEK_POST_G = {};
    UNITES_MOD::FERMER(UNITE);
    std::filesystem::remove(fichier_);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
  }
  // The message lines written since the last call.
  std::vector<std::string> messages() {
    UNITES_MOD::VIDER(UNITE);
    std::ifstream f(fichier_);
    std::vector<std::string> r;
    std::string l;
    for (int n = 0; std::getline(f, l); ++n)
      if (n >= lus_) r.push_back(l);
    lus_ += int(r.size());
    return r;
  }
  // A workstation of the layer (the screen without a connection file).
  static int poste(int type = JOURNAL) {
    int w = 0, libre = 0;
    BEK_TRNS_MOD::BEK_TRNS_P_QL_POSTE_LIBRE(libre);  // one connection per workstation
    if (type == ECRAN) ::testing::internal::CaptureStdout();  // "no display", said once
    BEK_TRNS_MOD::BEK_OUVRIR_POSTE(type, (type == ECRAN ? 100 : 10) + libre, w);
    if (type == ECRAN) ::testing::internal::GetCapturedStdout();
    return w;
  }
  static int etat_noyau() {
    int e = 0;
    GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
    return e;
  }
  std::filesystem::path fichier_;
  int lus_ = 0;
};

}  // namespace qor_test_bek
