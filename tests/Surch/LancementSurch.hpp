// The program run on a data file of moving loads, as an engineer runs it,
// for the tests of the moving-load run: a scratch folder per test, the
// listing's results blocks read back, and the comparison of two values.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../Exemples/ListingResultats.hpp"
#include "../IHM_principal/LANCER_QOR.hpp"

namespace essai_surch {

namespace fs = std::filesystem;

class Lancement : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_surch_run_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Runs the data; the listing's blocks, the console and the return code.
  int EXECUTER(const std::string& donnees, std::map<std::string, listing_resultats::Bloc>& blocs,
               std::string& console) {
    std::ofstream(dir_ / "donnees.qor") << donnees;
    std::ofstream(dir_ / "reponses.txt") << "\n";
    const int r =
        essai_qor::LANCER_QOR(dir_, {"donnees.qor"}, (dir_ / "reponses.txt").string(), dir_ / "sortie.txt", 120);
    console = essai_qor::LIRE(dir_ / "sortie.txt");
    blocs = listing_resultats::lire(essai_qor::LIRE(dir_ / "donnees.lis"));
    return r;
  }
  fs::path dir_;
};

// a and b agree within `rel` of the larger of their magnitudes and `echelle`.
inline ::testing::AssertionResult proches(double a, double b, double rel, double echelle = 0) {
  if (std::abs(a - b) <= rel * std::max({std::abs(a), std::abs(b), echelle})) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

}  // namespace essai_surch
