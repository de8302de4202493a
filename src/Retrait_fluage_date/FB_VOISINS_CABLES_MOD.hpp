// FB_VOISINS_CABLES_MOD: the tendon losses that the date update runs, owned
// by the cable subsystem above, reached through entries its installer fills
// (the tests install their own):
//   - CB0_NB_CAB_STRUCTURE: the structure's cable count; without the cable
//     subsystem no cable can have been defined, so its absent answer is 0;
//   - PREC_ACTIONCABLE_PRISECPTEPERTES: applies the pending losses above
//     twice the threshold to the current load case; Z out: the largest loss
//     left pending;
//   - PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX: the losses by elastic
//     shortening under the last solved case and by relaxation over dD; the
//     two integers (-1, -1) on the first call of an update, which also asks
//     whether a second pass is needed (deuxieme, when given), (-1, 0) after.
// The two loss entries answer message 2190 and an odd status while absent.
#pragma once

#include <cstdint>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FB_VOISINS_CABLES_MOD {

template <class S>
using Entree = QOR_ENTREE_MOD::Entree<S>;

struct Voisins {
  Entree<void(std::int32_t& nb)> CB0_NB_CAB_STRUCTURE;
  Entree<void(int type, std::int32_t numero, double seuil, double& Z, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB,
              int& ier)>
      PREC_ACTIONCABLE_PRISECPTEPERTES;
  Entree<void(int type, int i1, int i2, std::int32_t numero, double dD, double& Z, VUES::VueV WB, VUES::VueV VB,
              VUES::VueK KB, int& ier, bool* deuxieme)>
      PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX;
};

Voisins& VOISINS();
void FB_VOISINS_CABLES_DESINSTALLER();
std::vector<const char*> FB_VOISINS_CABLES_ABSENTS();

}  // namespace FB_VOISINS_CABLES_MOD
