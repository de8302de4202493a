// Ctrl-C during a run: noted by the handler, read by the drivers.
#include "autres/QOR_INTERRUPTION_MOD.hpp"

#include <unistd.h>

namespace QOR_INTERRUPTION_MOD {

namespace {

volatile std::sig_atomic_t DEMANDE = 0;

// Only what a handler may do: the flag and one write. SA_RESETHAND has put
// the system's handler back for the next Ctrl-C.
extern "C" void INTERRUPTION_SIGNAL(int) {
  DEMANDE = 1;
  constexpr char ligne[] =
      "\n Interruption demandee : le calcul s'arrete apres le cas en cours (Ctrl-C de nouveau : fin du programme)\n";
  const ssize_t r = ::write(STDOUT_FILENO, ligne, sizeof ligne - 1);
  (void)r;
}

}  // namespace

GardeCalcul::GardeCalcul() {
  DEMANDE = 0;
  struct sigaction a {};
  a.sa_handler = INTERRUPTION_SIGNAL;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESETHAND | SA_RESTART;
  ::sigaction(SIGINT, &a, &ancien_);
}

GardeCalcul::~GardeCalcul() { ::sigaction(SIGINT, &ancien_, nullptr); }

bool INTERRUPTION_DEMANDEE() { return DEMANDE != 0; }
void INTERRUPTION_OUBLIER() { DEMANDE = 0; }

}  // namespace QOR_INTERRUPTION_MOD
