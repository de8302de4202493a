// A program directory of a test's own whose sparse solver program is a
// stand-in: it writes one line per start (the count of its arguments, two a
// system) and runs the real program of the runtime directory on them. Used
// to see how many starts a computation makes.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace essai_feu {

struct SolveurCompteur {
  std::filesystem::path rep, compte;
  // The directory `r` (created), the program directory to give.
  explicit SolveurCompteur(std::filesystem::path r) : rep(std::move(r)), compte(rep / "lancements.txt") {
    namespace fs = std::filesystem;
    fs::create_directories(rep / "ressources/mumpssolver/bin");
    const fs::path prog = rep / "ressources/mumpssolver/bin/mumpssolver";
    std::ofstream f(prog);
    f << "#!/bin/sh\necho \"$#\" >> '" << compte.string() << "'\nexec '" << QOR_RUNTIME_DIR
      << "/ressources/mumpssolver/bin/mumpssolver' \"$@\"\n";
    f.close();
    fs::permissions(prog, fs::perms::owner_all);
  }
  ~SolveurCompteur() {
    std::error_code ec;
    std::filesystem::remove_all(rep, ec);
  }
  // The starts since the last call, their argument counts joined by ";".
  std::string lancements() {
    std::ifstream f(compte);
    std::string ligne, tout;
    while (std::getline(f, ligne)) tout += ligne + ";";
    f.close();
    std::filesystem::remove(compte);
    return tout;
  }
  // The starts counted since this directory was made.
  int total() {
    const std::string l = lancements();
    vus += int(std::count(l.begin(), l.end(), ';'));
    return vus;
  }
  // The count started again from here.
  void remettre_a_zero() {
    lancements();
    vus = 0;
  }

 private:
  int vus = 0;
};

}  // namespace essai_feu
