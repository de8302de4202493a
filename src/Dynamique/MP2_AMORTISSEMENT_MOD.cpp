// MP2_AMORTISSEMENT_MOD: the damping definition in force (see the header).
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"

#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace MP2_AMORTISSEMENT_MOD {

namespace A = MP1_AMORTISSEMENT_MOD;

namespace {
constexpr int SC_NUMERO_MATERIAU = 4;  // a bar's material naming a definition not stored

// The user number of internal bar b, when the model lists it.
std::int32_t MP2_NUMERO_EXT_BARRE(int b) {
  const auto& ext = PRS_MOD::PRS_LST_NUM_EXT_BAR;
  return std::size_t(b) <= ext.size() ? ext[std::size_t(b - 1)] : b;
}

// The material of bar `barre` (user number) names definition `numero`,
// never given: said, with the bar and the number, instead of a run without
// damping; status 1.
void MP2_SIGNALER_NON_DEFINI(std::int32_t barre, std::int32_t numero, int& ier) {
  QORERR_MOD::QORERR_SIGNALER(MP2_MSG_AMORTISSEMENT, SC_NUMERO_MATERIAU, barre, FMT_FORTRAN_MOD::FMT_I(numero, 10));
  ier = MP2_INCOHERENT;
}
}  // namespace

EntreeAmortBarres& MP_AMORTISSEMENT_BARRES() {
  static EntreeAmortBarres e("amortissement des materiaux des barres",
                             [](bool, std::vector<std::int32_t>& numeros, bool& existe, int& ier) {
                               numeros.clear();
                               existe = false;
                               QORERR_MOD::QOR_NON_DISPONIBLE("amortissement des materiaux des barres", ier);
                               ier = MP2_INCOHERENT;
                             });
  return e;
}

void MP2_RECHERCH_AMORT_ACTIF(bool& OK_ACTIF, std::int32_t& NUM_AMORT_ACTIF, VUES::VueK KB, int& ier) {
  OK_ACTIF = false;
  std::int32_t nb = 0;
  std::vector<std::int32_t> premier;
  A::MP1_RECHERCHE_EN_BD(1, nb, premier, ier);
  NUM_AMORT_ACTIF = premier.empty() ? 0 : premier[0];
  if (ier != 0) return;
  if (nb < 1) {
    // No definition at all: a material that names one names one never
    // given (without the materials' owner, none names any).
    if (!MP_AMORTISSEMENT_BARRES().installee()) return;
    std::int32_t barre = 0, numero = 0;
    MP2_AMORT_NON_DEFINI(barre, numero, KB, ier);
    if (ier == 0 && barre > 0) MP2_SIGNALER_NON_DEFINI(barre, numero, ier);
    return;
  }
  OK_ACTIF = true;
  std::vector<std::int32_t> numeros;
  bool existe = false;
  MP_AMORTISSEMENT_BARRES()(true, numeros, existe, ier);
  if (ier != 0) return;
  if (!existe) return void(ier = MP2_INCOHERENT);
  // Every active bar is looked at: one naming another stored definition
  // keeps the one in force from applying, one naming a definition never
  // given is an error whatever the others name.
  for (int b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    bool actif = false;
    QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_ETAT_ACTIVATION(b, actif, ier, KB);
    if (ier != 0) return;
    if (!actif) continue;
    if (std::size_t(b) > numeros.size()) return void(ier = MP2_INCOHERENT);
    const std::int32_t n = numeros[std::size_t(b - 1)];
    // The active definition was just listed from the store: no search for it.
    if (n < 1 || n == NUM_AMORT_ACTIF) continue;
    std::int32_t trouve = 0;
    A::MP1_RECHERCH_NUM_BD(trouve, 1, n, ier);
    if (ier == A::MP1_ABSENT) return MP2_SIGNALER_NON_DEFINI(MP2_NUMERO_EXT_BARRE(b), n, ier);
    if (ier != 0) return;
    OK_ACTIF = false;
  }
}

void MP2_AMORT_NON_DEFINI(std::int32_t& barre, std::int32_t& numero, VUES::VueK KB, int& ier) {
  barre = numero = 0;
  ier = MP2_OK;
  std::vector<std::int32_t> numeros;
  bool existe = false;
  MP_AMORTISSEMENT_BARRES()(true, numeros, existe, ier);
  if (ier != 0 || !existe) return;  // no material list: no bar names a definition
  for (int b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR && std::size_t(b) <= numeros.size(); ++b) {
    const std::int32_t n = numeros[std::size_t(b - 1)];
    if (n < 1) continue;
    bool actif = false;
    QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_ETAT_ACTIVATION(b, actif, ier, KB);
    if (ier != 0) return;
    if (!actif) continue;
    std::int32_t trouve = 0;
    A::MP1_RECHERCH_NUM_BD(trouve, 1, n, ier);
    if (ier == A::MP1_ABSENT) {
      barre = MP2_NUMERO_EXT_BARRE(b);
      numero = n;
      return void(ier = MP2_OK);
    }
    if (ier != 0) return;
  }
}

}  // namespace MP2_AMORTISSEMENT_MOD
