// A full disk for a test, without mounting one: the body runs in a child
// process whose files may not grow beyond `octets` (RLIMIT_FSIZE; a write
// past it fails with EFBIG, the signal it would send ignored). True when
// the child ended normally with the body's answer true.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace essai_disque {

inline bool DISQUE_LIMITE(rlim_t octets, const std::function<bool()>& corps) {
  const pid_t fils = ::fork();
  if (fils < 0) return false;
  if (fils == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit lim{octets, octets};
    ::setrlimit(RLIMIT_FSIZE, &lim);
    ::_exit(corps() ? 0 : 1);
  }
  int statut = 0;
  ::waitpid(fils, &statut, 0);
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

}  // namespace essai_disque
