// Test fixture of the results-record tests: a private working directory with
// base 1 open on BASEIND / BASEDAT, at a capacity the test chooses (small
// enough to fill up when a test needs a full base).
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "Veld/VELD.hpp"
#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace qor_test_resu {

// A private working directory with base 1 open at a chosen key capacity (a
// multiple of 256), closed and removed again by fermer().
class BaseEssai {
 public:
  void ouvrir(std::int32_t capacite) {
    namespace fs = std::filesystem;
    ancien_ = fs::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    rep_ = fs::temp_directory_path() /
           ("qor_resu_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(rep_);
    fs::create_directories(rep_);
    fs::current_path(rep_);
    VLD_DEPART_A_FROID();
    VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
    VLD_PARAMETRES_MOD::VLD_PAR_MAX_CLES = capacite;
    VLD_PARAMETRES_MOD::VLD_PAR_MAX_DICO = capacite / 2;
    VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE = 262144;
    VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC = 262144;
    VLD_COM_MOD::VLD_COM_ALLOUER_VELD_INI();
    QOR_PARAMETRES_MOD::BD_NUM_BASE = 1;
    QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = 1;
    int ier = 0;
    VLD_OUVERTURE_BASE(true, 1, 61, 7, "BASEIND", 62, 7, "BASEDAT", ier);
    ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  }
  void fermer() {
    VLD_DEPART_A_FROID();
    std::filesystem::current_path(ancien_);
    std::error_code ec;
    std::filesystem::remove_all(rep_, ec);
  }

 private:
  std::filesystem::path ancien_, rep_;
};

// True when sub-entity n is stored under the connection `nom`.
inline bool stocke(const std::string& nom, std::int32_t n) {
  int ier = 0;
  VLD_OUVERTURE_CONNEXION(1, 9, nom, int(nom.size()), ier);
  if (ier != 0) return false;
  bool oui = false;
  VLD_EXISTENCE_S_ENTITE(9, n, oui, ier);
  VLD_FERMETURE_CONNEXION(9, ier);
  return oui;
}

// Fills the base with one-block sub-entities of "+REMPLI" until it is full,
// then erases one of them: exactly one key is left free.
inline void remplir_sauf_une_cle() {
  int ier = 0;
  VLD_OUVERTURE_CONNEXION(1, 9, "+REMPLI", 7, ier);
  ASSERT_EQ(ier, 0);
  for (std::int32_t n = 1;; ++n) {
    VLD_OUVERTURE_S_ENTITE(9, n, 4, ier);
    ASSERT_EQ(ier, 0);
    std::int32_t v = n;
    VLD_TRANSFERT_ENTIER(&v, 1, ier);
    VLD_FERMETURE_S_ENTITE(ier);
    if (ier != 0) break;
    ASSERT_LT(n, 100000);
  }
  VLD_OUVERTURE_S_ENTITE(9, 1, 2, ier);
  ASSERT_EQ(ier, 0);
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(9, ier);
  ASSERT_EQ(ier, 0);
}

// While it lives, every write to the data file fails (the file seen
// read-only); reads still work.
class EcrituresCassees {
 public:
  EcrituresCassees() : fd_(VK_DESCRIPTEUR(62)), sauve_(::dup(fd_)) {
    const int ro = ::open("BASEDAT", O_RDONLY);
    ::dup2(ro, fd_);
    ::close(ro);
  }
  ~EcrituresCassees() {
    ::dup2(sauve_, fd_);
    ::close(sauve_);
  }
  EcrituresCassees(const EcrituresCassees&) = delete;
  EcrituresCassees& operator=(const EcrituresCassees&) = delete;

 private:
  int fd_, sauve_;
};

class ResuBase : public ::testing::Test {
 protected:
  // Key capacity of the base.
  virtual std::int32_t capacite() { return 4096; }
  void SetUp() override { base_.ouvrir(capacite()); }
  void TearDown() override { base_.fermer(); }
  BaseEssai base_;
};

}  // namespace qor_test_resu
