// TRQ_CHT: start-up of the loading list (empty until the loadings are built).
#include "Dormel/TRQ_CHT.hpp"

namespace TRQ_CHT {

void CHT_INITIALISER() {}

}  // namespace TRQ_CHT
