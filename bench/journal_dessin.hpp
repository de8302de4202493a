// The drawing layer opened afresh on the shipped graphics configuration
// with one workstation of the raster journal (0.4 x 0.3 m); its number.
#pragma once

#include <string>

#include "Gkspro/GKSETAT_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

inline int OUVRIR_JOURNAL_DESSIN() {
  using namespace BEK_TRNS_MOD;
  GKSETAT_MOD::GKS_ARRETER_GKS();
  BEK_POST_G = {};
  GKSETAT_MOD::GKS_PARAMETRER_GKS(std::string(QOR_SOURCE_DIR) + "/share/ressources/gks/param.gks");
  BEK_OUVRIR_BEK(0, -1);
  int w = 0;
  BEK_OUVRIR_POSTE(90, 1, w);
  return w;
}
