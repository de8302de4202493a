// QOR_RESU_VOISINS_MOD: the services of the dynamics that the results
// listings call (the mode table "+MOD0" and its listing belong to the
// dynamics, a folder of the same layer). Installed at start-up by the
// program's installer; until then each answers message 2190 with a failure.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_RESU_VOISINS_MOD {

struct VoisinsModes {
  // The stored mode table: whether it exists, its mode count and its two
  // listing switches (periods, shapes); ier the reader's status.
  QOR_ENTREE_MOD::Entree<void(bool&, int&, bool&, bool&, int&)> LIRE_TABLE;
  // Sets the switches given and stores the table again; existe false when
  // no table is stored (nothing written).
  QOR_ENTREE_MOD::Entree<void(std::optional<bool>, std::optional<bool>, bool&, int&)> FIXER_SORTIE;
  // One mode in the listing: mode, unit, KA, CAR, status.
  QOR_ENTREE_MOD::Entree<void(int, int, VUES::VueK, CAR_MOD::TabCar&, int&)> LISTER_MODE;
  // The combined results of the spectral cases (every computed case when
  // the list is empty): cases, unit, KA, CAR, status.
  QOR_ENTREE_MOD::Entree<void(const std::vector<std::int32_t>&, int, VUES::VueK, CAR_MOD::TabCar&, int&)>
      LISTER_SPECTRES;
};
VoisinsModes& RESU_VOISINS_MODES();

}  // namespace QOR_RESU_VOISINS_MOD
