// A virtual X server of the tests: Xvfb on a display number of its own,
// started and stopped by its process id.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace qor_test_x11 {

inline std::string PROGRAMME(const std::string& nom) {
  for (const char* d : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
    if (::access((std::string(d) + nom).c_str(), X_OK) == 0) return std::string(d) + nom;
  return {};
}

class Xvfb {
 public:
  // Starts the server on a free display, which the server itself chooses
  // and takes (its lock file is made atomically, so two tests starting at
  // the same moment never share one) and writes to a pipe once ready;
  // false when Xvfb is not installed or does not start within 10 s.
  bool demarrer() {
    const std::string xvfb = PROGRAMME("Xvfb");
    if (xvfb.empty() || pid_ > 0) return pid_ > 0;
    int p[2];
    if (::pipe(p) != 0) return false;
    std::vector<std::string> a = {xvfb, "-displayfd", std::to_string(p[1]), "-screen", "0", "1024x768x24",
                                  "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t f;
    posix_spawn_file_actions_init(&f);
    posix_spawn_file_actions_addclose(&f, p[0]);
    posix_spawn_file_actions_addopen(&f, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&f, 1, 2);
    pid_t pid = 0;
    const int e = posix_spawn(&pid, xvfb.c_str(), &f, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&f);
    ::close(p[1]);
    if (e != 0) {
      ::close(p[0]);
      return false;
    }
    // The display number, a line; nothing (the server ended) or no line
    // within the bound: not started.
    std::string lu;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (lu.find('\n') == std::string::npos && std::chrono::steady_clock::now() < limite) {
      pollfd q{p[0], POLLIN, 0};
      if (::poll(&q, 1, 100) <= 0) continue;
      char t[32];
      const ssize_t n = ::read(p[0], t, sizeof t);
      if (n <= 0) break;
      lu.append(t, std::size_t(n));
    }
    ::close(p[0]);
    if (lu.find('\n') == std::string::npos || lu.find_first_of("0123456789") != 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
      return false;
    }
    pid_ = pid;
    ecran_ = ":" + lu.substr(0, lu.find_first_not_of("0123456789"));
    return true;
  }
  void arreter() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  const std::string& ecran() const { return ecran_; }
  ~Xvfb() { arreter(); }

 private:
  pid_t pid_ = 0;
  std::string ecran_;
};

}  // namespace qor_test_x11
