// The phase executor's entries to creep and shrinkage by date.
#include "ChgPhasSurch/CHG_VOISINS_FLUAGE_MOD.hpp"

#include <tuple>

#include "Edition/QORERR_MOD.hpp"

namespace CHG_VOISINS_FLUAGE_MOD {

namespace {

constexpr const char* FIBRES = "fibres de fluage et retrait";
constexpr const char* DATE = "changement de date (fluage et retrait)";

void LOC_ABSENT(const char* quoi, int& ier) {
  QORERR_MOD::QOR_NON_DISPONIBLE(quoi, ier);
  ier = -1;
}

Voisins LOC_ABSENTS() {
  return Voisins{
      {FIBRES, [](int& ier) { LOC_ABSENT(FIBRES, ier); }},
      {FIBRES, [](std::int32_t, VUES::VueV, VUES::VueK, int& ier) { LOC_ABSENT(FIBRES, ier); }},
      {DATE, [](int, std::int32_t, double, double&, VUES::VueK, VUES::VueV, VUES::VueV, VUES::VueK,
                int& ier) { LOC_ABSENT(DATE, ier); }},
      {FIBRES, [](std::int32_t, std::int32_t, std::int32_t&, std::vector<double>&, int& ier) { LOC_ABSENT(FIBRES, ier); }},
      {FIBRES, [](std::int32_t, std::int32_t, std::int32_t, std::span<const double>, int& ier) {
         LOC_ABSENT(FIBRES, ier);
       }},
  };
}

auto LOC_ENTREES(Voisins& v) {
  return std::tie(v.FB0_INIT_GESTION_FIBRES, v.FB0_INIT_FLUAGE_BARRE, v.FB1_MAJ_DATE_COURANTE, v.FB0_LIRE_FIBRES_ETAT,
                  v.FB0_FIXER_FIBRES_ETAT);
}

}  // namespace

Voisins& VOISINS() {
  static Voisins v = LOC_ABSENTS();
  return v;
}

void CHG_VOISINS_FLUAGE_DESINSTALLER() { QOR_ENTREE_MOD::DESINSTALLER_TOUT(LOC_ENTREES(VOISINS())); }

std::vector<const char*> CHG_VOISINS_FLUAGE_ABSENTS() {
  return QOR_ENTREE_MOD::ENTREES_ABSENTES(LOC_ENTREES(VOISINS()));
}

}  // namespace CHG_VOISINS_FLUAGE_MOD
