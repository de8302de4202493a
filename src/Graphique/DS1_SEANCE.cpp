// The drawing session's end.
#include "Graphique/DS1_SEANCE.hpp"

namespace DS1_SEANCE {

Seance::~Seance() { DS1_ECHO_MOD::DS1_RETIRER_ECHO(); }

}  // namespace DS1_SEANCE
