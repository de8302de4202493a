// Starting a child program with posix_spawn and waiting for it.
#include "autres/QOR_PROCESSUS.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

int QOR_LANCER_PROGRAMME(const std::string& programme, const std::vector<std::string>& arguments,
                         const std::string& journal, int& etat) {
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
  while (::waitpid(pid, &etat, 0) < 0)
    if (errno != EINTR) return errno;
  return 0;
}
