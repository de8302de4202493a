// The date update's entries to the tendon losses.
#include "Retrait_fluage_date/FB_VOISINS_CABLES_MOD.hpp"

#include <tuple>

#include "Edition/QORERR_MOD.hpp"

namespace FB_VOISINS_CABLES_MOD {

namespace {

constexpr const char* PERTES = "pertes des cables";

void LOC_ABSENT(int& ier) {
  QORERR_MOD::QOR_NON_DISPONIBLE(PERTES, ier);
  ier = 1;  // odd: the phasing stops
}

Voisins LOC_ABSENTS() {
  return Voisins{
      {"cables de la structure", [](std::int32_t& nb) { nb = 0; }},
      {PERTES, [](int, std::int32_t, double, double&, VUES::VueV, VUES::VueV, VUES::VueK, int& ier) { LOC_ABSENT(ier); }},
      {PERTES, [](int, int, int, std::int32_t, double, double&, VUES::VueV, VUES::VueV, VUES::VueK, int& ier,
                  bool*) { LOC_ABSENT(ier); }},
  };
}

auto LOC_ENTREES(Voisins& v) {
  return std::tie(v.CB0_NB_CAB_STRUCTURE, v.PREC_ACTIONCABLE_PRISECPTEPERTES,
                  v.PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX);
}

}  // namespace

Voisins& VOISINS() {
  static Voisins v = LOC_ABSENTS();
  return v;
}

void FB_VOISINS_CABLES_DESINSTALLER() { QOR_ENTREE_MOD::DESINSTALLER_TOUT(LOC_ENTREES(VOISINS())); }

std::vector<const char*> FB_VOISINS_CABLES_ABSENTS() { return QOR_ENTREE_MOD::ENTREES_ABSENTES(LOC_ENTREES(VOISINS())); }

}  // namespace FB_VOISINS_CABLES_MOD
