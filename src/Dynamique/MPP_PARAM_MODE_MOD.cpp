// MPP_PARAM_MODE_MOD: the parameters of the eigenmode computation.
#include "Dynamique/MPP_PARAM_MODE_MOD.hpp"

#include <array>

#include "BD/BD_NUM_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace MPP_PARAM_MODE_MOD {

void MPP_INITIALISER() {
  MPP_NB_MODE = 0;
  MPP_FREQ_COUPURE = -1.0;
  MPP_TAUX_PART_CUMUL = 0.0;
  MPP_METHODE = MPP_SS_ESPACE;
  MPP_PAS_NB_MODE = 0;
}

void MPP_FIXER_OPTIONS(std::int32_t nb_mode, double freq, double taux_pourcent, std::int32_t methode,
                       std::int32_t pas) {
  MPP_NB_MODE = nb_mode;
  MPP_FREQ_COUPURE = freq > 0.0 ? freq : -1.0;
  MPP_TAUX_PART_CUMUL = taux_pourcent > 0.0 ? taux_pourcent / 100.0 : 0.0;
  MPP_METHODE = methode > 0 ? methode : MPP_SS_ESPACE;
  MPP_PAS_NB_MODE = pas > 0 ? pas : 0;
}

void MPP_INSTALLER_RANGEE() {
  // Row 45: the mode count, the cut-off frequency and the ratio, the method.
  QOR_SAV_COMMONS_MOD::QOR_SAV_INSTALLER_RANGEE(QOR_SAV_COMMONS_MOD::RJ_MODES, [](int sens, int& ier) {
    using VLD_MODULE::Tableau1;
    constexpr int ECHEC_VELD = QOR_SAV_COMMONS_MOD::SAV_ECHEC_TRANSFERT;
    std::int32_t n = MPP_NB_MODE, m = MPP_METHODE;
    std::array<double, 2> r{MPP_FREQ_COUPURE, MPP_TAUX_PART_CUMUL};
    if (!BD_NUM_MOD::BD_TRANSFERER(Tableau1<std::int32_t>(&n, 1), ier, ECHEC_VELD) ||
        !BD_NUM_MOD::BD_TRANSFERER(Tableau1<double>(r.data(), 2), ier, ECHEC_VELD) ||
        !BD_NUM_MOD::BD_TRANSFERER(Tableau1<std::int32_t>(&m, 1), ier, ECHEC_VELD))
      return false;
    if (sens == 1) {
      MPP_NB_MODE = n;
      MPP_FREQ_COUPURE = r[0];
      MPP_TAUX_PART_CUMUL = r[1];
      MPP_METHODE = m;
    }
    return true;
  });
}

}  // namespace MPP_PARAM_MODE_MOD
