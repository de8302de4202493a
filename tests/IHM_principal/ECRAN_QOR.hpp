// The program run at the console on a display of its own (Xvfb), in a run
// folder of its own; xdotool acts on its window "QOR".
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../Gksfen/xvfb_essai.hpp"

namespace essai_qor {

// A run folder of the test's own (its name from `prefixe` and the process),
// the display restored after the test, an X server the test may start.
class DossierEcran : public ::testing::Test {
 protected:
  explicit DossierEcran(const std::string& prefixe) : prefixe_(prefixe) {}
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / (prefixe_ + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const char* d = std::getenv("DISPLAY");
    ecran_ = d ? d : "";
  }
  void TearDown() override {
    ::setenv("DISPLAY", ecran_.c_str(), 1);
    serveur_.arreter();
    std::filesystem::remove_all(dir_);
  }
  std::string prefixe_;
  std::filesystem::path dir_;
  std::string ecran_;
  qor_test_x11::Xvfb serveur_;
};

class SourisProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    xdotool_ = qor_test_x11::PROGRAMME("xdotool");
    if (xdotool_.empty() || !serveur_.demarrer()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
    const char* d = std::getenv("DISPLAY");
    ancien_ = d ? d : "";
    ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
    dir_ = std::filesystem::temp_directory_path() / ("qor_souris_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    sortie_ = dir_ / "sortie.txt";
    pret_ = true;
  }
  void TearDown() override {
    if (!pret_) return;
    ::setenv("DISPLAY", ancien_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  // xdotool on the program's window (found by its name, waited for); its
  // output in x.txt.
  bool fenetre(const std::string& action) const {
    const std::string c = xdotool_ + " search --sync --name '^QOR$' " + action + " > '" + (dir_ / "x.txt").string() +
                          "' 2>&1";
    return std::system(c.c_str()) == 0;
  }
  qor_test_x11::Xvfb serveur_;
  std::string xdotool_, ancien_;
  std::filesystem::path dir_, sortie_;
  bool pret_ = false;
};

}  // namespace essai_qor
