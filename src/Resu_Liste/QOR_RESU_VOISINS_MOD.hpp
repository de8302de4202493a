// QOR_RESU_VOISINS_MOD: the services of the dynamics that the results
// listings call (the mode table "+MOD0" and its listing belong to the
// dynamics, a folder of the same layer). Installed at start-up by the
// program's installer; until then each answers message 2190 with a failure.
#pragma once

#include <array>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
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
  // the list is empty): cases, unit, reactions in the supports' axes, KA,
  // KB, WB, CAR, status.
  QOR_ENTREE_MOD::Entree<void(const std::vector<std::int32_t>&, int, bool, VUES::VueK, VUES::VueK, VUES::VueV,
                              CAR_MOD::TabCar&, int&)>
      LISTER_SPECTRES;
  // The spectral output selection of the command: the nine output flags
  // (efforts, displacements, accelerations, velocities, reactions, modes,
  // stresses, pressures, generalised stresses) and the user numbers of the
  // bars to list (none: every bar), stored for the listings; status.
  QOR_ENTREE_MOD::Entree<void(const std::array<bool, 9>&, const std::vector<std::int32_t>&, int&)>
      FIXER_SORTIE_SPECTRES;
  // The computed spectral cases, ascending; ier the reader's status.
  QOR_ENTREE_MOD::Entree<void(std::vector<std::int32_t>&, int&)> CAS_SPECTRAUX;
  // The number of modes whose effects are stored for a spectral case (0:
  // none); ier the reader's status.
  QOR_ENTREE_MOD::Entree<void(std::int32_t, int&, int&)> NB_MODES_SPECTRE;
  // One mode of a spectral case in the listing: case, mode, unit, the bars
  // (user numbers; empty: every bar), reactions in the supports' axes, KA,
  // KB, WB, CAR, status.
  QOR_ENTREE_MOD::Entree<void(std::int32_t, int, int, const std::vector<std::int32_t>&, bool, VUES::VueK, VUES::VueK,
                              VUES::VueV, CAR_MOD::TabCar&, int&)>
      LISTER_MODE_SPECTRE;
};
VoisinsModes& RESU_VOISINS_MODES();

struct VoisinsHistoires {
  // The stored history numbers, ascending; ier the reader's status.
  QOR_ENTREE_MOD::Entree<void(std::vector<std::int32_t>&, int&)> NUMEROS;
  // History n: stored, its step count and its title.
  QOR_ENTREE_MOD::Entree<void(std::int32_t, bool&, std::int32_t&, std::string&, int&)> RECHERCHER;
  // The output flags 1..8 of history n (-1 keeps a flag); existe false
  // when the history has no run description.
  QOR_ENTREE_MOD::Entree<void(std::int32_t, const std::array<int, 8>&, bool&, int&)> FIXER_SORTIE;
  // The object tables of history n: unit, history, object code, user node
  // numbers, reactions in each support's axes, KA, KB, WB, CAR, status.
  QOR_ENTREE_MOD::Entree<void(int, std::int32_t, int, const std::vector<std::int32_t>&, bool, VUES::VueK,
                              VUES::VueK, VUES::VueV, CAR_MOD::TabCar&, int&)>
      LISTER;
};
VoisinsHistoires& RESU_VOISINS_HISTOIRES();

}  // namespace QOR_RESU_VOISINS_MOD
