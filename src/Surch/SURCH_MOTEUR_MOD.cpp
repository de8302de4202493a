// SURCH_MOTEUR_MOD: the traffic engine's entries and their absent answers.
#include "Surch/SURCH_MOTEUR_MOD.hpp"

#include <tuple>

#include "Edition/QORERR_MOD.hpp"

namespace SURCH_MOTEUR_MOD {

Moteur& MOTEUR() {
  static Moteur m{
      {"parametres Eurocode du moteur DORMEL",
       [](const ParametresEC1&, int& ier) {
         QORERR_MOD::QOR_NON_DISPONIBLE("parametres Eurocode du moteur DORMEL", ier);
       }},
      {"seuil du moteur DORMEL",
       [](double, int& ier) { QORERR_MOD::QOR_NON_DISPONIBLE("seuil du moteur DORMEL", ier, true); }},
      // No engine, no engine deck: nothing to empty.
      {"tablier du moteur DORMEL", [](int) {}},
  };
  return m;
}

std::vector<const char*> MOTEUR_ABSENTS() {
  auto& m = MOTEUR();
  return QOR_ENTREE_MOD::ENTREES_ABSENTES(std::tie(m.PARAMETRER_EC1, m.FIXER_SEUIL, m.VIDER_TABLIER));
}

}  // namespace SURCH_MOTEUR_MOD
