// Starting a child program with posix_spawn and waiting for it.
#include "autres/QOR_PROCESSUS.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace {

// Waits for child `pid` for at most `delai` seconds (polled, the pause
// doubling from 1 ms to 10 ms); at the bound the child is killed and waited
// for. 0, ETIMEDOUT or the errno of the wait.
int QOR_ATTENDRE_BORNE(pid_t pid, int& etat, double delai) {
  using horloge = std::chrono::steady_clock;
  const auto fin = horloge::now() + std::chrono::duration_cast<horloge::duration>(std::chrono::duration<double>(delai));
  std::chrono::microseconds pause(1000);
  for (;;) {
    const pid_t r = ::waitpid(pid, &etat, WNOHANG);
    if (r == pid) return 0;
    if (r < 0 && errno != EINTR) return errno;
    if (horloge::now() >= fin) {
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &etat, 0) < 0)
        if (errno != EINTR) break;
      return ETIMEDOUT;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(2 * pause, std::chrono::microseconds(10000));
  }
}

}  // namespace

int QOR_LANCER_PROGRAMME(const std::string& programme, const std::vector<std::string>& arguments,
                         const std::string& journal, int& etat, double delai) {
  etat = 0;
  posix_spawn_file_actions_t actions;
  if (int e = posix_spawn_file_actions_init(&actions)) return e;
  const char* sortie = journal.empty() ? "/dev/null" : journal.c_str();
  int e = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (!e) e = posix_spawn_file_actions_addopen(&actions, 1, sortie, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!e) e = posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(programme.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (!e) e = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (e) return e;
  if (delai > 0) return QOR_ATTENDRE_BORNE(pid, etat, delai);
  while (::waitpid(pid, &etat, 0) < 0)
    if (errno != EINTR) return errno;
  return 0;
}

bool QOR_PROGRAMME_EXECUTABLE(const std::string& chemin) {
  std::error_code ec;
  return !chemin.empty() && ::access(chemin.c_str(), X_OK) == 0 && !std::filesystem::is_directory(chemin, ec);
}

QOR_REPERTOIRE_ECHANGE::QOR_REPERTOIRE_ECHANGE() {
  std::string modele = std::string(QOR_PREFIXE_ECHANGE) + "XXXXXX";
  if (::mkdtemp(modele.data()) == nullptr) {
    erreur_ = errno != 0 ? errno : EIO;
    return;
  }
  chemin_ = modele;
}

QOR_REPERTOIRE_ECHANGE::~QOR_REPERTOIRE_ECHANGE() {
  if (chemin_.empty()) return;
  std::error_code ec;  // nothing to do about a folder that will not go
  std::filesystem::remove_all(chemin_, ec);
}
