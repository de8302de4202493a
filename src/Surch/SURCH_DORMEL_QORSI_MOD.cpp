// SURCH_DORMEL_QORSI_MOD: the influence-surface definitions of the moving-load cases.
#include "Surch/SURCH_DORMEL_QORSI_MOD.hpp"

#include <algorithm>
#include <string>

#include "Decode/DEC_MOD.hpp"
#include "Surch/SURCH_BD_MOD.hpp"

namespace SURCH_DORMEL_QORSI_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

T_SISURCH* LOC_COURANTE() { return QORSI_DEFINITIONS.empty() ? nullptr : &QORSI_DEFINITIONS.back(); }

}  // namespace

void QORSI_RAZ() { QORSI_DEFINITIONS.clear(); }

void QORSI_INITSI(std::int32_t cas, std::int32_t code) {
  T_SISURCH d;
  d.NUM_CAS = cas;
  d.CODE_SI = code;
  QORSI_DEFINITIONS.push_back(std::move(d));
}

bool QORSI_STOCKERBAR(std::span<const std::int32_t> valeurs) {
  T_SISURCH* d = LOC_COURANTE();
  if (d) d->P_NUMBARRES.assign(valeurs.begin(), valeurs.end());
  return d != nullptr;
}

bool QORSI_STOCKERSE(std::span<const std::int32_t> valeurs) {
  T_SISURCH* d = LOC_COURANTE();
  if (d) d->P_NUMSE.assign(valeurs.begin(), valeurs.end());
  return d != nullptr;
}

bool QORSI_STOCKERY(std::span<const double> valeurs) {
  T_SISURCH* d = LOC_COURANTE();
  if (d) d->P_YSI.assign(valeurs.begin(), valeurs.end());
  return d != nullptr;
}

bool QORSI_SIGNALER_NON_LUE(std::int32_t cas) {
  if (std::none_of(QORSI_DEFINITIONS.begin(), QORSI_DEFINITIONS.end(),
                   [cas](const T_SISURCH& d) { return d.NUM_CAS == cas; }))
    return false;
  DEC_MOD::DEC_SIGNALER_SANS_EFFET("surcharge " + std::to_string(cas) + ", SURFACE",
                                   "surface d'influence gardee avec le cas, lue par aucun calcul");
  return true;
}

void QORSI_DECRIRE(ENR::Transferts& t) {
  std::int32_t n = std::int32_t(QORSI_DEFINITIONS.size());
  // A definition holds at least its two numbers and three counts.
  if (!t.compte(n, 5 * SURCH_BD_MOD::MOTS_ENTIER)) return;
  if (t.lecture()) QORSI_DEFINITIONS.assign(std::size_t(std::max(n, 0)), T_SISURCH{});
  for (auto& d : QORSI_DEFINITIONS) {
    if (!t) return;
    t.entier(d.NUM_CAS).entier(d.CODE_SI).table(d.P_NUMBARRES).table(d.P_NUMSE).table(d.P_YSI);
  }
}

}  // namespace SURCH_DORMEL_QORSI_MOD
