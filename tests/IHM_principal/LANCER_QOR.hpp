// Running the program qor of the build from a test, as a user runs it, and a
// small plane frame to give it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace essai_qor {

namespace fs = std::filesystem;

inline const std::string QOR = std::string(QOR_RUNTIME_DIR) + "/qor";

// Runs qor with the arguments in `dir`, standard input from the file
// `entree` (empty: /dev/null), standard output and errors into the file
// `sortie`. Returns the exit code; a run still going after `delai_s` seconds
// (0: no limit) is killed and gives -1; -2 when it cannot be started.
inline int LANCER_QOR(const fs::path& dir, std::vector<std::string> args, const std::string& entree,
                      const fs::path& sortie, int delai_s = 0) {
  args.insert(args.begin(), QOR);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  const std::string stdin_ = entree.empty() ? std::string("/dev/null") : entree;
  posix_spawn_file_actions_addopen(&fa, 0, stdin_.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  const fs::path ancien = fs::current_path();
  fs::current_path(dir);
  pid_t pid = 0;
  const int r = posix_spawn(&pid, QOR.c_str(), &fa, nullptr, argv.data(), environ);
  fs::current_path(ancien);
  posix_spawn_file_actions_destroy(&fa);
  if (r != 0) return -2;
  int statut = 0;
  bool tue = false;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(delai_s);
  while (delai_s > 0 && ::waitpid(pid, &statut, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > limite) {
      ::kill(pid, SIGKILL);
      tue = true;
      break;
    }
    ::usleep(20000);
  }
  if (delai_s <= 0 || tue) ::waitpid(pid, &statut, 0);
  if (tue) return -1;
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
}

// A plane frame: two 6 m columns, a 10 m beam, fixed feet; section
// 0.40 x 0.60 m given with its fibre distances.
inline const char* const CADRE =
    "STRUCTURE 10 10 4\n"
    "OPTIONS PLAN\n"
    "NBPTE 40\n"
    "NOEUD\n"
    "1 0. 0.\n"
    "2 10. 0.\n"
    "3 0. 6.\n"
    "4 10. 6.\n"
    "BARRE\n"
    "1 1 3\n"
    "2 3 4\n"
    "3 2 4\n"
    "CARAC\n"
    "1 A 3 SX 0.24 SY 0.20 IZ 0.0072 VY 0.30 WY 0.25\n"
    "APPUI\n"
    "1, 2 NOEUD 1, 2 DX DY RZ\n";

}  // namespace essai_qor
