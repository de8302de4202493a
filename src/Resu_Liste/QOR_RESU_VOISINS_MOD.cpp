// QOR_RESU_VOISINS_MOD: the services of the dynamics (see the header).
#include "Resu_Liste/QOR_RESU_VOISINS_MOD.hpp"

#include "Edition/QORERR_MOD.hpp"

namespace QOR_RESU_VOISINS_MOD {

namespace {
constexpr const char* MODES = "liste des modes propres";
constexpr const char* SPECTRES = "liste des reponses spectrales";
constexpr const char* PAR_MODE = "liste des reponses spectrales par mode";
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
      {SPECTRES, [](const std::vector<std::int32_t>&, int, bool, VUES::VueK, VUES::VueK, VUES::VueV, CAR_MOD::TabCar&,
                    int& ier) { ABSENT(ier, SPECTRES); }},
      // Without the listings the selection has no reader: nothing to store.
      {SPECTRES, [](const std::array<bool, 9>&, const std::vector<std::int32_t>&, int& ier) { ier = 0; }},
      {PAR_MODE, [](std::vector<std::int32_t>& n, int& ier) { n.clear(), ABSENT(ier, PAR_MODE); }},
      {PAR_MODE, [](std::int32_t, int& nb, int& ier) { nb = 0, ABSENT(ier, PAR_MODE); }},
      {PAR_MODE, [](std::int32_t, int, int, const std::vector<std::int32_t>&, bool, VUES::VueK, VUES::VueK, VUES::VueV,
                    CAR_MOD::TabCar&, int& ier) { ABSENT(ier, PAR_MODE); }},
  };
  return v;
}

VoisinsHistoires& RESU_VOISINS_HISTOIRES() {
  static constexpr const char* HISTOIRES = "liste des histoires temporelles";
  static const auto absent = [](int& ier) {
    QORERR_MOD::QOR_NON_DISPONIBLE(HISTOIRES, ier);
    ier = 1;
  };
  static VoisinsHistoires v{
      {HISTOIRES, [](std::vector<std::int32_t>& n, int& ier) { n.clear(), absent(ier); }},
      {HISTOIRES, [](std::int32_t, bool& e, std::int32_t&, std::string&, int& ier) { e = false, absent(ier); }},
      {HISTOIRES, [](std::int32_t, const std::array<int, 8>&, bool& e, int& ier) { e = false, absent(ier); }},
      {HISTOIRES, [](int, std::int32_t, int, const std::vector<std::int32_t>&, bool, VUES::VueK, VUES::VueK,
                     VUES::VueV, CAR_MOD::TabCar&, int& ier) { absent(ier); }},
  };
  return v;
}

}  // namespace QOR_RESU_VOISINS_MOD
