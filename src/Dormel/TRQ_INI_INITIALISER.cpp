// TRQ_INI_INITIALISER: the engine's start-up, in the order its tables depend on.
#include "Dormel/TRQ_INI_INITIALISER.hpp"

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/TRQ_TAB.hpp"

namespace TRQ_INI_INITIALISER {

void TRQ_INI_INITIALISER_DORMEL() {
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_TAB::TAB_INITIALISER();
  TRQ_CHA::CHA_INITIALISER();
  TRQ_STD_STANDARD::STD_INITIALISER();
  TRQ_CHT::CHT_INITIALISER();
}

}  // namespace TRQ_INI_INITIALISER
