// MD1_AMORT_NRJ_MOD: the energy-method damping ratios (see the header).
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"

#include <algorithm>
#include <numbers>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace MD1_AMORT_NRJ_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
namespace MP1 = MP1_AMORTISSEMENT_MOD;

constexpr const char* ENTITE = "+MD1";
constexpr std::int32_t CLE = 1;

void LOC_DECRIRE(AMORT_NRJ_STR& a, ENR::Transferts& t) {
  t.logique(a.OK_NRJ);
  MP1::TKSI_DECRIRE(a.TABLE, t);
}

}  // namespace

void MD1_AMORT_NRJ_VIDER(AMORT_NRJ_STR& a) { a = AMORT_NRJ_STR{}; }

void MD1_AMORT_NRJ_FIXER_PARAM(AMORT_NRJ_STR& a, std::optional<bool> OK_NRJ) {
  if (OK_NRJ) a.OK_NRJ = *OK_NRJ;
}

bool MD1_AMORT_NRJ_LIRE_PARAM(const AMORT_NRJ_STR& a) { return a.OK_NRJ; }

void MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(AMORT_NRJ_STR& a, const T_KSI_STR& r, bool& ok) {
  ok = MP1::TKSI_AJOUTER(a.TABLE, r);
}

std::int32_t MD1_AMORT_NRJ_NB_MODE(const AMORT_NRJ_STR& a) { return a.TABLE.NB_MODE; }

void MD1_RECHERCH_RANG_MODE(const AMORT_NRJ_STR& a, std::int32_t mode, std::int32_t& rang) {
  rang = MP1::TKSI_RANG(a.TABLE, mode);
}

void MD1_AMORT_NRJ_LIRE_TAB_T_KSI_MOD(const AMORT_NRJ_STR& a, std::int32_t mode, T_KSI_STR& r, std::int32_t& rang) {
  rang = MP1::TKSI_RANG(a.TABLE, mode);
  r = MP1::TKSI_LIGNE(a.TABLE, mode);
}

double MD1_KSI_NRJ_MODE(const AMORT_NRJ_STR& a, std::int32_t mode) { return MP1::TKSI_LIGNE(a.TABLE, mode).KSI; }

double MD1_T_MODE(const AMORT_NRJ_STR& a, std::int32_t mode) { return MP1::TKSI_LIGNE(a.TABLE, mode).T; }

double MD1_W_MODE(const AMORT_NRJ_STR& a, std::int32_t mode) {
  return MP1::TKSI_PULSATION(MP1::TKSI_LIGNE(a.TABLE, mode));
}

void MD1_AMORT_NRJ_LIRE_INTERPOL_KSI(const AMORT_NRJ_STR& a, double periode, double& ksi) {
  ksi = 0.0;
  bool interpole = false;
  MP1::TKSI_RATIO_PERIODE(a.TABLE, periode, ksi, interpole);
}

double MD1_DYN_NRJ_RHO(const AMORT_NRJ_STR& a, int i, int j, std::span<const double> V_T) {
  const double ti = V_T[std::size_t(i - 1)], tj = V_T[std::size_t(j - 1)];
  double xi = 0.0, xj = 0.0;
  MD1_AMORT_NRJ_LIRE_INTERPOL_KSI(a, ti, xi);
  MD1_AMORT_NRJ_LIRE_INTERPOL_KSI(a, tj, xj);
  const auto w = [](double t) { return t == 0.0 ? 0.0 : 2.0 * std::numbers::pi / t; };
  return MP1::TKSI_RHO(w(ti), w(tj), xi, xj);
}

void MD1_AMORT_NRJ_ECRIRE_EN_BD(const AMORT_NRJ_STR& a, int& ier) {
  AMORT_NRJ_STR copie = a;
  copie.TABLE.NB_MODE = std::min<std::int32_t>(copie.TABLE.NB_MODE, std::int32_t(copie.TABLE.LIGNES.size()));
  ier = ENR::ENR_ECRIRE(ENTITE, CLE, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); }) == ENR::ENR_OK
            ? MD1_OK
            : MD1_ECHEC_BD;
}

void MD1_AMORT_NRJ_LIRE_EN_BD(AMORT_NRJ_STR& a, bool& existe, int& ier) {
  MD1_AMORT_NRJ_VIDER(a);
  existe = false;
  if (ENR::ENR_LIRE(ENTITE, CLE, [&](ENR::Transferts& t) { LOC_DECRIRE(a, t); }, existe) == ENR::ENR_OK)
    return void(ier = MD1_OK);
  MD1_AMORT_NRJ_VIDER(a);
  existe = false;
  ier = MD1_ECHEC_BD;
}

}  // namespace MD1_AMORT_NRJ_MOD
