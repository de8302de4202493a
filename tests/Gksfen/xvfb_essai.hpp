// A virtual X server of the tests: Xvfb on a display number of its own,
// started and stopped by its process id.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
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
  // Starts the server on the first free display from 44; false when Xvfb is
  // not installed or does not start.
  bool demarrer() {
    const std::string xvfb = PROGRAMME("Xvfb");
    if (xvfb.empty()) return false;
    for (int n = 44; n < 90 && pid_ <= 0; ++n) {
      if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
          std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
        continue;
      const std::string ecran = ":" + std::to_string(n);
      std::vector<std::string> a = {xvfb, ecran, "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (auto& s : a) argv.push_back(s.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t f;
      posix_spawn_file_actions_init(&f);
      posix_spawn_file_actions_addopen(&f, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_adddup2(&f, 1, 2);
      pid_t pid = 0;
      const int e = posix_spawn(&pid, xvfb.c_str(), &f, nullptr, argv.data(), environ);
      posix_spawn_file_actions_destroy(&f);
      if (e != 0) return false;
      for (int k = 0; k < 100; ++k) {  // at most 5 s for its socket
        int etat = 0;
        if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
          // The socket may be another server's, started at the same moment:
          // ours must still be running.
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          if (::waitpid(pid, &etat, WNOHANG) == pid) break;
          pid_ = pid;
          ecran_ = ecran;
          return true;
        }
        if (::waitpid(pid, &etat, WNOHANG) == pid) break;  // that number was taken: the next one
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (pid_ <= 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
      }
    }
    return pid_ > 0;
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
