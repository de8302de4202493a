// MPC_MATRICE_AMORTISSEMENT_MOD: C from the stored damping data (see the
// header).
#include "Dynamique/MPC_MATRICE_AMORTISSEMENT_MOD.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace MPC_MATRICE_AMORTISSEMENT_MOD {

namespace {

namespace A = MP1_AMORTISSEMENT_MOD;
namespace E = MD1_AMORT_NRJ_MOD;
namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;

// The damping data as the kernel's construction reads them, from the base.
class SourceBase : public QRN::SourceAmortissement {
 public:
  void lire_modes(int& ier) {
    bool existe = false;
    T::MOD_TABMODS_LIRE_EN_BD(modes_, existe, ier);
  }
  void definitions(std::vector<std::int32_t>& numeros, int& ier) const override { A::MP1_LISTER_EN_BD(numeros, ier); }
  void numeros_barres(std::vector<std::int32_t>& numeros, int& ier) const override {
    bool existe = false;
    MP2_AMORTISSEMENT_MOD::MP_AMORTISSEMENT_BARRES()(true, numeros, existe, ier);
  }
  void definition(std::int32_t numero, QRN::DefinitionC& d, int& ier) const override {
    const A::AMORTISSEMENT_STR& a = lue(numero, ier);
    d = {a.PONDERATION, a.ALPHA_M, a.BETA_K, a.OK_NRJ, A::MP1_AMORTISSEMENT_NB_MODE(a)};
  }
  void table_modale(std::int32_t numero, const QRN::DefinitionC& d, QRN::TableModaleC& t, int& ier) const override {
    t = {};
    const A::AMORTISSEMENT_STR& a = lue(numero, ier);
    if (ier != 0) return;
    if (d.energie) {
      E::AMORT_NRJ_STR e;
      bool existe = false;
      E::MD1_AMORT_NRJ_LIRE_EN_BD(e, existe, ier);
      if (ier != 0) return;
      if (existe && E::MD1_AMORT_NRJ_LIRE_PARAM(e)) {
        t.energie = true;
        E::MD1_RECHERCH_RANG_MODE(e, E::MD1_AMORT_NRJ_NB_MODE(e), t.dernier_mode);
        for (int i = 1; i <= std::min(t.dernier_mode, nb_modes()); ++i) t.ksi.push_back(E::MD1_KSI_NRJ_MODE(e, i));
        return;
      }
    }
    A::MP1_RECHERCH_RANG_MODE(a, A::MP1_AMORTISSEMENT_NB_MODE(a), t.dernier_mode);
    for (int i = 1; i <= std::min(t.dernier_mode, nb_modes()); ++i)
      t.ksi.push_back(A::TKSI_RANG(a.TABLE, i) != 0 ? A::MP1_KSI_USER_MODE(a, i) : a.PONDERATION * a.KSI_TOUS_MODES);
  }
  int nb_modes() const override { return T::MOD_TABMODS_NB_MODE(modes_); }
  double periode(int i) const override { return modes_.MODES[std::size_t(i - 1)].PERIODE; }
  void forme(int i, std::span<double> phi) const override {
    T::MOD_TABMODS_LIRE_VDEPLAN_MODE(modes_.MODES[std::size_t(i - 1)], phi);
  }

 private:
  // Definition `numero`, read once.
  const A::AMORTISSEMENT_STR& lue(std::int32_t numero, int& ier) const {
    ier = 0;
    auto it = lues_.find(numero);
    if (it != lues_.end()) return it->second;
    A::AMORTISSEMENT_STR a;
    bool trouve = false;
    A::MP1_AMORTISSEMENT_LIRE_EN_BD(a, numero, trouve, ier);
    return lues_.emplace(numero, std::move(a)).first->second;
  }
  T::TABMODS_STR modes_;
  mutable std::map<std::int32_t, A::AMORTISSEMENT_STR> lues_;
};

// The message of a refusal and the run's status.
int LOC_SIGNALER(int ier, int objet) {
  int param = 4, valeur = 0, statut = MPC_ARRET;
  switch (ier) {
    case QRN::P6_TAUX_HORS_BORNES: param = 12, valeur = objet; break;
    case QRN::P6_RAYLEIGH_NEGATIF: param = 13, valeur = objet; break;
    case QRN::P6_PULSATION_NULLE: param = 14, valeur = objet; break;
    case QRN::P6_MODES_NON_CALCULES: param = 5, valeur = objet; break;
    case QRN::P6_PLUSIEURS_DEFINITIONS: param = 10; break;
    case QRN::NOY_MEMOIRE: param = 9, statut = MPC_MEMOIRE; break;
    default: break;
  }
  QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, param, valeur);
  return statut;
}

}  // namespace

void MPC_CONSTRUIRE_C(std::span<const int> LST_NUM_EXT_BAR, VUES::VueK KB, VUES::VueV WB, int& ier) {
  SourceBase source;
  source.lire_modes(ier);
  int objet = 0;
  if (ier == 0) QRN::QOR_J6_MAT_C_CONSTRUIRE(source, LST_NUM_EXT_BAR, ier, objet, KB, WB);
  if (ier != 0) ier = LOC_SIGNALER(ier, objet);
}

}  // namespace MPC_MATRICE_AMORTISSEMENT_MOD
