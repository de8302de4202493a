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
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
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
  // The child moves to `dir` first (relative names then open there); the
  // test's own directory is left alone, so runs may be started from threads.
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  const std::string stdin_ = entree.empty() ? std::string("/dev/null") : entree;
  posix_spawn_file_actions_addopen(&fa, 0, stdin_.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = 0;
  const int r = posix_spawn(&pid, QOR.c_str(), &fa, nullptr, argv.data(), environ);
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

// A run of qor fed through a pipe, so that a test can act on it between two
// commands (lower its file-size limit, ...). Output into the file `sortie`.
class SessionQor {
 public:
  SessionQor(const fs::path& dir, const fs::path& sortie) : sortie_(sortie) {
    int p[2];
    if (::pipe(p) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, p[0], 0);
    posix_spawn_file_actions_addclose(&fa, p[1]);
    posix_spawn_file_actions_addopen(&fa, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::string qor = QOR;
    char* argv[] = {qor.data(), nullptr};
    const fs::path ancien = fs::current_path();
    fs::current_path(dir);
    if (posix_spawn(&pid_, QOR.c_str(), &fa, nullptr, argv, environ) != 0) pid_ = -1;
    fs::current_path(ancien);
    posix_spawn_file_actions_destroy(&fa);
    ::close(p[0]);
    entree_ = p[1];
  }
  ~SessionQor() { fin(10); }
  bool lancee() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Command lines for the program.
  void ecrire(const std::string& lignes) {
    if (entree_ >= 0) (void)::write(entree_, lignes.data(), lignes.size());
  }
  // Waits until `texte` appears in the output (at most `delai_s` seconds: a
  // bound that only catches a hang, whatever the machine's load).
  bool attendre(const std::string& texte, int delai_s = 120) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(delai_s);
    while (std::chrono::steady_clock::now() < limite) {
      std::ifstream f(sortie_, std::ios::binary);
      const std::string vu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      if (vu.find(texte) != std::string::npos) return true;
      ::usleep(20000);
    }
    return false;
  }
  // Ends the input and waits for the end of the run (killed after `delai_s`
  // seconds: -1); the exit code.
  int fin(int delai_s = 120) {
    if (entree_ >= 0) ::close(entree_);
    entree_ = -1;
    if (pid_ <= 0) return -2;
    int statut = 0;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(delai_s);
    while (::waitpid(pid_, &statut, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > limite) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &statut, 0);
        pid_ = -1;
        return -1;
      }
      ::usleep(20000);
    }
    pid_ = -1;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
  }

 private:
  fs::path sortie_;
  pid_t pid_ = -1;
  int entree_ = -1;
};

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

// The whole content of a file ("" when it cannot be read).
inline std::string LIRE(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A digest of a file's bytes and length, read 1 MiB at a time: an index
// file's reserved room (hundreds of MB, holes mostly) is compared without
// being held in memory.
inline std::size_t EMPREINTE(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::string bloc(std::size_t(1) << 20, '\0');
  std::size_t h = 0, n = 0;
  while (f) {
    f.read(bloc.data(), std::streamsize(bloc.size()));
    const std::streamsize lu = f.gcount();
    if (lu <= 0) break;
    h = h * 1000003u ^ std::hash<std::string_view>{}(std::string_view(bloc.data(), std::size_t(lu)));
    n += std::size_t(lu);
  }
  return h ^ (n * 0x9e3779b97f4a7c15ULL);
}

// Occurrences of `quoi` in `texte`.
inline size_t COMPTER(const std::string& texte, const std::string& quoi) {
  size_t n = 0;
  for (size_t p = texte.find(quoi); p != std::string::npos; p = texte.find(quoi, p + 1)) ++n;
  return n;
}

// Processor time (clock ticks, user and system) of a process, -1 when gone.
inline long TEMPS_PROCESSUS(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string l;
  if (!std::getline(f, l)) return -1;
  std::istringstream in(l.substr(l.rfind(')') + 2));
  std::string etat;
  long x = 0, utime = 0, stime = 0;
  in >> etat;
  for (int k = 0; k < 10; ++k) in >> x;
  in >> utime >> stime;
  return utime + stime;
}

// Waits until a process has settled: its processor time grows by at most a
// tick over a whole second (a loaded machine may take longer than any fixed
// pause to draw a window). Gives up after `limite_s` seconds, so a process
// that never settles still shows as busy in the measure that follows.
// Returns its processor time then, -1 when it is gone.
inline long ATTENDRE_REPOS(pid_t pid, int limite_s = 60) {
  long avant = TEMPS_PROCESSUS(pid);
  for (int k = 0; k < limite_s && avant >= 0; ++k) {
    ::sleep(1);
    const long maintenant = TEMPS_PROCESSUS(pid);
    if (maintenant < 0 || maintenant - avant <= 1) return maintenant;
    avant = maintenant;
  }
  return avant;
}

}  // namespace essai_qor
