// The fixture of the tests that run the program on data files: a fresh
// working directory per test; the base the program left there can be opened
// in this process (the engine sized as qor.par sizes it).
#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
#include "Lib_principal/QOR_LECFICHPARAM.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace essai_calcul {

namespace fs = std::filesystem;
using essai_qor::LIRE;

// The first `max` processors this process may run on.
inline std::vector<int> PROCESSEURS(std::size_t max) {
  cpu_set_t permis;
  CPU_ZERO(&permis);
  std::vector<int> cpus;
  if (::sched_getaffinity(0, sizeof permis, &permis) != 0) return cpus;
  for (int c = 0; c < CPU_SETSIZE && cpus.size() < max; ++c)
    if (CPU_ISSET(c, &permis)) cpus.push_back(c);
  return cpus;
}

// f() run with this process (and the programs it starts) on the first n
// processors of `cpus`; the former set restored after.
template <class F>
auto SUR_PROCESSEURS(const std::vector<int>& cpus, std::size_t n, F f) {
  cpu_set_t avant, s;
  CPU_ZERO(&avant);
  CPU_ZERO(&s);
  EXPECT_EQ(::sched_getaffinity(0, sizeof avant, &avant), 0);
  for (std::size_t k = 0; k < n && k < cpus.size(); ++k) CPU_SET(cpus[k], &s);
  EXPECT_EQ(::sched_setaffinity(0, sizeof s, &s), 0);
  auto r = f();
  ::sched_setaffinity(0, sizeof avant, &avant);
  return r;
}

// A plane steel cantilever of nb bars of 1 cm, clamped at node 1, along x
// or up y, with a study section at both ends of every bar and the masses of
// its bars: the data up to its masses.
inline std::string CONSOLE_BARRES(int nb, bool verticale) {
  std::ostringstream d;
  d << "STRUCTURE " << nb + 1 << ' ' << nb << " 1\nOPTIONS PLAN\nNBPTE " << 2 * nb << "\nNOEUD\n";
  for (int n = 1; n <= nb + 1; ++n)
    d << n << ' ' << (verticale ? 0.0 : 0.01 * (n - 1)) << ' ' << (verticale ? 0.01 * (n - 1) : 0.0) << '\n';
  d << "BARRE\n";
  for (int b = 1; b <= nb; ++b) d << b << ' ' << b << ' ' << b + 1 << '\n';
  d << "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78 "
       "ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1 A "
    << nb << "\n  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT\n";
  return d.str();
}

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

  // Results record n of a family (QOR_RESU_RESULTATS::RES_PHASAGE...) of
  // the base opened.
  static QOR_RESU_RESULTATS::RESU_STR resultats(int famille, std::int32_t n) {
    QOR_RESU_RESULTATS::RESU_STR r;
    int ier = -1;
    QOR_RESU_RESULTATS::RESU_LIRE_BD(famille, n, r, ier);
    EXPECT_EQ(ier, 0) << "record " << n << " of family " << famille;
    return r;
  }

  fs::path dir_, ancien_;
  bool ouverte_ = false;
  std::string sortie_;
};

}  // namespace essai_calcul
