// QOR_INTERRUPTION_MOD: Ctrl-C during a run.
//
// While a run goes (a `GardeCalcul` in scope), the first SIGINT does not end
// the program: it is noted, one line says so at once, and the run stops at
// its next safe point (the drivers ask INTERRUPTION_DEMANDEE between two
// cases, where everything stored is whole). The handler is then the
// system's again, so a second Ctrl-C ends the program as it always did.
// Outside a run the signal keeps its usual effect (the prompt has its own
// handlers).
#pragma once

#include <csignal>

namespace QOR_INTERRUPTION_MOD {

// The handler of a run, for the life of the object; the previous handler
// back at its end. The request of an earlier run is forgotten.
class GardeCalcul {
 public:
  GardeCalcul();
  ~GardeCalcul();
  GardeCalcul(const GardeCalcul&) = delete;
  GardeCalcul& operator=(const GardeCalcul&) = delete;

 private:
  struct sigaction ancien_ {};
};

// Ctrl-C came since the run started (it stays so after the run, until the
// next run or INTERRUPTION_OUBLIER).
bool INTERRUPTION_DEMANDEE();
void INTERRUPTION_OUBLIER();

}  // namespace QOR_INTERRUPTION_MOD
