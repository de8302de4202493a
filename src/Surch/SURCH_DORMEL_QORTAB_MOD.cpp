// SURCH_DORMEL_QORTAB_MOD: the deck tables of the traffic engine's bridge.
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Dormel/TRQ_TAB.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Surch/SURCH_BD_MOD.hpp"

namespace SURCH_DORMEL_QORTAB_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr int MSG_REPTRANS_SANS_BARRES = 3020;
constexpr int TABLIER_MOTEUR = 1;

}  // namespace

void QORTAB_BARRESTABLIER(std::span<const std::int32_t> barres) {
  auto& t = QORTAB.TAB_INT_BARRE_TABLIER;
  t.assign(barres.size(), 0);
  for (std::size_t i = 0; i < barres.size(); ++i) MDL_BARRE_RECHERCHE_NUM_INT(barres[i], t[i]);
}

void QORTAB_RAZREPTRANS() {
  for (auto& r : QORTAB.TABREPTRANS) r = T_REPTRANS_TABLIER{};
  QORTAB.NB_REPTRANS = 0;
  QORTAB.COMPARER_REPTRANS = true;
  TRQ_TAB::TRQ_TAB_VIDER_TABLIER(TABLIER_MOTEUR);
}

void QORTAB_STOCKERBARTRANS(std::span<const std::int32_t> barres) {
  const std::int32_t k = QORTAB.NB_REPTRANS + 1;
  // Blocks of 100 records, one record beyond the count always there.
  if (QORTAB.TABREPTRANS.size() < std::size_t(k) + 1)
    QORTAB.TABREPTRANS.resize(std::size_t((k + std::int32_t(QORTAB_BLOC)) / std::int32_t(QORTAB_BLOC)) * QORTAB_BLOC);
  QORTAB.NB_REPTRANS = k;
  QORTAB.TABREPTRANS[std::size_t(k - 1)].P_NUMBARRES.assign(barres.begin(), barres.end());
}

void QORTAB_STOCKERREPTRANS(std::span<const double> coeffs) {
  if (QORTAB.NB_REPTRANS == 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_REPTRANS_SANS_BARRES, 1);
    return;
  }
  if (coeffs.empty()) return;
  const bool constante = std::all_of(coeffs.begin(), coeffs.end(),
                                     [&](double c) { return !(std::abs(c - coeffs[0]) > QORTAB_TOLERANCE); });
  auto& r = QORTAB.TABREPTRANS[std::size_t(QORTAB.NB_REPTRANS - 1)];
  r.P_COEFTRANS.assign(coeffs.begin(), constante ? coeffs.begin() + 1 : coeffs.end());
  QORTAB.COMPARER_REPTRANS = true;
}

void QORTAB_RAZLONGDIFF() {
  QORTAB.LONGDIFF = 0;
  QORTAB.LONGDIFF_DEFINIE = false;
}

void QORTAB_STOCKERLONGDIFF(double longueur) {
  QORTAB.LONGDIFF = longueur;
  QORTAB.LONGDIFF_DEFINIE = true;
}

bool QORTAB_LONGDIFFDEFINIE() { return QORTAB.LONGDIFF_DEFINIE; }
double QORTAB_LIRELONGDIFF() { return QORTAB.LONGDIFF; }

std::int32_t QORTAB_LIRENBREPTRANS() {
  const std::int32_t n = QORTAB.NB_REPTRANS;
  if (n <= 1 || !QORTAB.COMPARER_REPTRANS) return n;
  QORTAB.COMPARER_REPTRANS = false;
  const auto& premier = QORTAB.TABREPTRANS[0].P_COEFTRANS;
  for (std::int32_t k = 1; k < n; ++k) {
    const auto& c = QORTAB.TABREPTRANS[std::size_t(k)].P_COEFTRANS;
    if (c.size() != premier.size()) return n;
    for (std::size_t j = 0; j < c.size(); ++j)
      if (std::abs(c[j] - premier[j]) > QORTAB_TOLERANCE) return n;
  }
  QORTAB.NB_REPTRANS = 1;
  return 1;
}

std::int32_t QORTAB_LIRENBCOEFTRANS(std::int32_t k) {
  if (k < 1 || k > QORTAB.NB_REPTRANS) return 0;
  return std::int32_t(QORTAB.TABREPTRANS[std::size_t(k - 1)].P_COEFTRANS.size());
}

std::int32_t QORTAB_LIREDIMTRANS() { return QORTAB.DIMTRANS; }

void QORTAB_REINITIALISER() { QORTAB = EtatQortab{}; }

// Deck bars, the distributions in use, the comparison flag, the diffusion
// length and its flag, the transverse dimension.
void QORTAB_DECRIRE(ENR::Transferts& t) {
  EtatQortab& e = QORTAB;
  t.table(e.TAB_INT_BARRE_TABLIER);
  std::int32_t n = std::clamp<std::int32_t>(e.NB_REPTRANS, 0, std::int32_t(e.TABREPTRANS.size()));
  if (!t.compte(n, 2 * SURCH_BD_MOD::MOTS_ENTIER)) return;
  if (t.lecture()) {
    e.TABREPTRANS.assign(std::size_t((n + std::int32_t(QORTAB_BLOC)) / std::int32_t(QORTAB_BLOC)) * QORTAB_BLOC,
                         T_REPTRANS_TABLIER{});
    e.NB_REPTRANS = n;
  }
  for (std::int32_t k = 0; k < n && t; ++k)
    t.table(e.TABREPTRANS[std::size_t(k)].P_NUMBARRES).table(e.TABREPTRANS[std::size_t(k)].P_COEFTRANS);
  t.logique(e.COMPARER_REPTRANS).reel(e.LONGDIFF).logique(e.LONGDIFF_DEFINIE).entier(e.DIMTRANS);
}

}  // namespace SURCH_DORMEL_QORTAB_MOD
