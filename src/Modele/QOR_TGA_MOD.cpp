// QOR_TGA_MOD: see the header for the uplift table.
#include "Modele/QOR_TGA_MOD.hpp"

#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace QOR_TGA_MOD {

bool TGA_APPUI_DECOLLABLE(VUES::VueK KA) {
  if (!TGA_OK_DCOL()) return false;
  const std::int32_t l0 = TGA_L0DCOL();
  for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_APPUI; ++i) {
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(i)) continue;
    if (KA(l0 + i) != 0) return true;
  }
  return false;
}

}  // namespace QOR_TGA_MOD
