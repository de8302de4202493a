// The drawing mode in a data file run as a user runs it: DESSIN opens it
// (in memory without a display, a window under Xvfb), the commands that
// follow are read from the file, a run closes it first and DESSIN after the
// run opens it again; the program ends cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../Gksfen/xvfb_essai.hpp"
#include "LANCER_QOR.hpp"

namespace fs = std::filesystem;
using essai_qor::COMPTER;
using essai_qor::LIRE;

namespace {

class Dessin : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_dessin_prog_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const char* d = std::getenv("DISPLAY");
    ecran_ = d ? d : "";
  }
  void TearDown() override {
    ::setenv("DISPLAY", ecran_.c_str(), 1);
    serveur_.arreter();
    fs::remove_all(dir_);
  }
  // Runs the data; the console output.
  std::string passer(const std::string& donnees, int& code) {
    EXPECT_FALSE(donnees.empty());
    std::ofstream(dir_ / "d.qor") << donnees;
    code = essai_qor::LANCER_QOR(dir_, {"d.qor"}, {}, dir_ / "sortie.txt", 120);
    return LIRE(dir_ / "sortie.txt");
  }
  fs::path dir_;
  std::string ecran_;
  qor_test_x11::Xvfb serveur_;
};

// The shipped example (PARAMDESSIN, DESSIN, CLAVIER, EXECUTER, DESSIN,
// FINIR), with a second PARAMDESSIN, which reads the same section again,
// and a second DESSIN while open, which does nothing.
std::string SEANCE() {
  std::string s = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "dessin.qor");
  const std::size_t p = s.find("PARAMDESSIN\nDESSIN\n");
  return p == std::string::npos ? std::string() : s.insert(p, "PARAMDESSIN\nDESSIN\n");
}

// Opened, closed by the run, opened again: the display's absence said
// once, no command refused, no error, the run done.
TEST_F(Dessin, OuvertFermeParLeCalculPuisRouvertSansEcran) {
  ::setenv("DISPLAY", "", 1);
  int code = -3;
  const std::string s = passer(SEANCE(), code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "pas d'ecran X11"), 1u) << s;
  EXPECT_EQ(COMPTER(s, "non disponible"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "fin d'execution"), 1u) << s;
}

// The same on an X display: a real window each time, nothing said of a
// missing display, a clean end.
TEST_F(Dessin, OuvertSurUnEcranXEtFermeProprement) {
  if (!serveur_.demarrer()) GTEST_SKIP() << "Xvfb absent : essai sur ecran X11 saute";
  ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
  int code = -3;
  const std::string s = passer(SEANCE(), code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "pas d'ecran"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

}  // namespace
