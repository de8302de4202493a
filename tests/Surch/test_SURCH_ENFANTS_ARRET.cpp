// A moving-load run killed while its child processes compute: the children
// die with it (none is left holding the run directory's lock), and a run
// started at once in the same directory is not refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
#include "LancementSurch.hpp"

namespace {

namespace fs = std::filesystem;

// The children of process pid (its main thread's).
std::vector<pid_t> enfants(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> r;
  for (pid_t p = 0; f >> p;) r.push_back(p);
  return r;
}

// Whether process pid has ended (gone, or a zombie: its files are closed).
bool fini(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  if (!f) return true;
  std::string ligne;
  std::getline(f, ligne);
  const auto p = ligne.rfind(')');
  return p == std::string::npos || p + 2 >= ligne.size() || ligne[p + 2] == 'Z' || ligne[p + 2] == 'X';
}

class EnfantsArret : public essai_surch::Lancement {};

TEST_F(EnfantsArret, ChildrenDieWithTheKilledRunAndFreeTheDirectory) {
  // A 40-span beam of 10 m under a two-axle convoy moved by 0.2 mm: many
  // objects, each long enough for the run to be caught among its children.
  std::vector<double> abscisses;
  for (int i = 0; i <= 40; ++i) abscisses.push_back(10.0 * i);
  std::string t = "LISTING 'donnees.lis'\n";
  {
    const int n = int(abscisses.size());
    t += "STRUCTURE " + std::to_string(n) + " " + std::to_string(n - 1) + " " + std::to_string(n) +
         "\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n";
    for (int i = 0; i < n; ++i) t += std::to_string(i + 1) + " " + std::to_string(abscisses[std::size_t(i)]) + " 0.\n";
    t += "BARRE\n";
    for (int b = 1; b < n; ++b) t += std::to_string(b) + " " + std::to_string(b) + " " + std::to_string(b + 1) + "\n";
    t += "CARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n" + essai_surch::BETON + "APPUI\n1 NOEUD 1 DX DY\n";
    for (int i = 2; i <= n; ++i) t += std::to_string(i) + " NOEUD " + std::to_string(i) + " DY\n";
    t += "TABLIER CLASSE 1\nPARAMETRE 0.25\nBARRE 1 A " + std::to_string(n - 1) + "\nZONES\n1 LARG 3.0\n";
  }
  t += "CONVOI 1 'c'\nESSIEUX\n1 ABSCISSE 0. POIDS 100. CONTACT 0. 0.\n2 ABSCISSE 5. POIDS 100. CONTACT 0. 0.\n"
       "SURCH 1 'c'\nEFFORT MZ\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.0002\nEXECUTER SURCH\nFINIR\n";
  ::setenv("QOR_PROCESSUS_EFFETS", "3", 1);
  essai_qor::SessionQor run(dir_, dir_ / "sortie.txt");
  ::unsetenv("QOR_PROCESSUS_EFFETS");
  ASSERT_TRUE(run.lancee());
  run.ecrire(t);
  std::vector<pid_t> fils;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (fils.empty() && std::chrono::steady_clock::now() < limite) {
    fils = enfants(run.pid());
    if (fils.empty()) ::usleep(5000);
  }
  ASSERT_FALSE(fils.empty()) << essai_qor::LIRE(dir_ / "sortie.txt");
  ::kill(run.pid(), SIGKILL);
  EXPECT_EQ(run.fin(10), 128 + SIGKILL);
  // Within half a second every child has ended.
  const auto delai = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  for (pid_t p : fils) {
    while (!fini(p) && std::chrono::steady_clock::now() < delai) ::usleep(2000);
    EXPECT_TRUE(fini(p)) << p;
  }
  // The directory is free: a run started now is not refused.
  std::ofstream(dir_ / "vide.qor") << "FINIR\n";
  const int r = essai_qor::LANCER_QOR(dir_, {"vide.qor"}, "", dir_ / "second.txt", 60);
  const std::string console = essai_qor::LIRE(dir_ / "second.txt");
  EXPECT_EQ(r, 0) << console;
  EXPECT_EQ(console.find("Execution active deja en cours"), std::string::npos) << console;
}

}  // namespace
