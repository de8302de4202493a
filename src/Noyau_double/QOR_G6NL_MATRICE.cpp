// The special-bar test of the run drivers.
#include "Noyau_double/QOR_G6NL_MATRICE.hpp"

#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"

namespace QOR_G6NL_MATRICE {

bool QOR_G6NL_EXISTE_SPECIAL(VUES::VueK KB, VUES::VueV WB, int* OPT_BARRE) {
  (void)WB;  // the family is kept in the bar's integer words
  if (OPT_BARRE) *OPT_BARRE = 0;
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB)) continue;
    if (QOR_C0_CARAS::C0_BAR_FAMILLE(ib, KB) != QOR_C0_CARAS::FAMILLE_SPECIALE) continue;
    if (OPT_BARRE) *OPT_BARRE = ib;
    return true;
  }
  return false;
}

}  // namespace QOR_G6NL_MATRICE
