// DZZ_PARAM_CRITIQUE_MOD: the request of the critical-load run (see the header).
#include "DZ_Critique/DZZ_PARAM_CRITIQUE_MOD.hpp"

#include <array>

#include "BD/BD_NUM_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace DZZ_PARAM_CRITIQUE_MOD {

int DZZ_LST_COD(int code) {
  switch (code) {
    case 90: return 1;
    case 106: return 2;
    case 261: return 3;
    case 272: return 4;
    default: return 0;
  }
}

void DZZ_INITIALISER() { DZZ_DEMANDE = Demande{}; }

void DZZ_INSTALLER_RANGEE() {
  QOR_SAV_COMMONS_MOD::QOR_SAV_INSTALLER_RANGEE(QOR_SAV_COMMONS_MOD::RJ_FLAMBEMENT, [](int sens, int& ier) {
    constexpr int ECHEC_VELD = QOR_SAV_COMMONS_MOD::SAV_ECHEC_TRANSFERT;
    Demande& d = DZZ_DEMANDE;
    std::array<std::int32_t, 6> r{d.code_fixe, d.numero_fixe, d.code_variable, d.numero_variable,
                                  d.nb_modes,  d.methode};
    if (!BD_NUM_MOD::BD_TRANSFERER(VLD_MODULE::Tableau1<std::int32_t>(r.data(), 6), ier, ECHEC_VELD))
      return false;
    if (sens == 1) {
      d.code_fixe = r[0];
      d.numero_fixe = r[1];
      d.code_variable = r[2];
      d.numero_variable = r[3];
      d.nb_modes = r[4];
      d.methode = r[5];
    }
    return true;
  });
}

}  // namespace DZZ_PARAM_CRITIQUE_MOD
