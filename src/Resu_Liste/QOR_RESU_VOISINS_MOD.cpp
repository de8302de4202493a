// QOR_RESU_VOISINS_MOD: the services of the dynamics (see the header).
#include "Resu_Liste/QOR_RESU_VOISINS_MOD.hpp"

#include "Edition/QORERR_MOD.hpp"

namespace QOR_RESU_VOISINS_MOD {

namespace {
constexpr const char* MODES = "liste des modes propres";
constexpr const char* SPECTRES = "liste des reponses spectrales";
void ABSENT(int& ier, const char* quoi = MODES) {
  QORERR_MOD::QOR_NON_DISPONIBLE(quoi, ier);
  ier = 1;
}
}  // namespace

VoisinsModes& RESU_VOISINS_MODES() {
  static VoisinsModes v{
      {MODES, [](bool& e, int&, bool&, bool&, int& ier) { e = false, ABSENT(ier); }},
      {MODES, [](std::optional<bool>, std::optional<bool>, bool& e, int& ier) { e = false, ABSENT(ier); }},
      {MODES, [](int, int, VUES::VueK, CAR_MOD::TabCar&, int& ier) { ABSENT(ier); }},
      {SPECTRES,
       [](const std::vector<std::int32_t>&, int, VUES::VueK, CAR_MOD::TabCar&, int& ier) { ABSENT(ier, SPECTRES); }},
  };
  return v;
}

}  // namespace QOR_RESU_VOISINS_MOD
