// The fixture of the tests that run the program on data files: a fresh
// working directory per test; the base the program left there can be opened
// in this process (the engine sized as qor.par sizes it).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
#include "Lib_principal/QOR_LECFICHPARAM.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace essai_calcul {

namespace fs = std::filesystem;
using essai_qor::LIRE;

class ProgrammeCalcul : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_calcul_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fermer_base();
    fs::remove_all(dir_);
  }

  int EXECUTER(std::vector<std::string> args, const std::string& entree = {}) {
    fermer_base();
    const fs::path sortie = dir_ / "sortie.txt";
    const int r = essai_qor::LANCER_QOR(dir_, std::move(args), entree.empty() ? entree : (dir_ / entree).string(),
                                        sortie, 120);
    EXPECT_NE(r, -2);
    sortie_ = LIRE(sortie);
    return r;
  }
  void DONNEES(const std::string& nom, const std::string& texte) { std::ofstream(dir_ / nom) << texte; }

  // The working base, or a project's pair of files (name.qoi, name.qod).
  void ouvrir_base(const std::string& ind = "BASEIND", const std::string& dat = "BASEDAT") {
    int mo = 0, taille = 0, ier = 0;
    std::ifstream par(std::string(QOR_RUNTIME_DIR) + "/qor.par", std::ios::binary);
    QOR_LECFICHPARAM_MOD::QOR_LIRE_ENTETE_PARAM(par, mo, taille, ier);
    ASSERT_EQ(ier, 0);
    ancien_ = fs::current_path();
    fs::current_path(dir_);
    ouverte_ = true;
    // The engine's tables sized as the program sized them (another test of
    // the process may have sized them otherwise).
    VLD_DEPART_A_FROID();
    VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
    VLD_DEPART_A_FROID_0(taille);
    VLD_DEPART_A_FROID();
    QOR_PARAMETRES_MOD::BD_NUM_BASE = 1;
    QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = 1;
    VLD_OUVERTURE_BASE(false, 1, 61, int(ind.size()), ind, 62, int(dat.size()), dat, ier);
    ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  }
  void fermer_base() {
    if (!ouverte_) return;
    VLD_DEPART_A_FROID();
    fs::current_path(ancien_);
    ouverte_ = false;
  }

  fs::path dir_, ancien_;
  bool ouverte_ = false;
  std::string sortie_;
};

}  // namespace essai_calcul
