// SURCH_DORMEL_QORTAB_MOD: the deck tables of the traffic engine's bridge.
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Base/QOR_TYPE_PB.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Surch/SURCH_BD_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace SURCH_DORMEL_QORTAB_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr int MSG_REPTRANS_SANS_BARRES = 3020;
constexpr int TABLIER_MOTEUR = 1;
// A count of steps over the deck that is a whole number but for the
// rounding of the division (85 m in steps of 0.05 m) counts whole.
constexpr double GARDE_PAS = 1e-4;

// The run's study, else the thread's own.
EtudeQortab GLB_ETUDE;
thread_local EtudeQortab* GLB_LIE = nullptr;

EtudeQortab& ETUDE() { return GLB_LIE ? *GLB_LIE : GLB_ETUDE; }

}  // namespace

EtudeQortab* QORTAB_LIER_ETUDE(EtudeQortab* E) { return std::exchange(GLB_LIE, E); }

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

void QORTAB_INIT_X_BARRE_TABLIER(std::int32_t nb_barres_structure, std::span<const double> debut,
                                 std::span<const double> fin) {
  auto& x = ETUDE().X_BARRE_TABLIER;
  x.assign(std::size_t(std::max(nb_barres_structure, 0)), {0.0, 0.0});
  const auto& b = QORTAB.TAB_INT_BARRE_TABLIER;
  for (std::size_t k = 0; k < b.size() && k < debut.size() && k < fin.size(); ++k)
    if (b[k] >= 1 && std::size_t(b[k]) <= x.size()) x[std::size_t(b[k] - 1)] = {debut[k], fin[k]};
}

void QORTAB_INITRANS(std::int32_t type_pb, std::span<const double> S, double y1, double y2, double pas, int& ier) {
  ier = 0;
  EtudeQortab& e = ETUDE();
  e.X_MIN_LI = S.empty() ? 0.0 : S.front();
  e.X_MAX_LI = S.empty() ? 0.0 : S.back();
  e.LONG_LI = e.X_MAX_LI - e.X_MIN_LI;
  e.Y1_TRANS = y1;
  e.Y2_TRANS = y2;
  // The dimension and the distributions are the run's: written only when
  // they change (the first study), read by the studies on other threads.
  const std::int32_t dim = type_pb == QOR_TYPE_PB::PB_PLAN ? 1 : 2;
  if (QORTAB.DIMTRANS != dim) QORTAB.DIMTRANS = dim;
  if (dim == 1) QORTAB_LIRENBREPTRANS();  // distributions all alike become one
  e.NB_PTS_MAX = pas > 0 ? std::int32_t(e.LONG_LI / pas + 1.0 + GARDE_PAS) : 0;
}

void QORTAB_INILIU(std::int32_t num_si, std::span<const double> S, std::span<const double> z, double pas, int& ier,
                   std::span<const double> dz, const bool* ligne_seule) {
  ier = 0;
  EtudeQortab& e = ETUDE();
  const EtatQortab& q = QORTAB;
  const double L = e.LONG_LI;
  std::int32_t D = q.DIMTRANS;
  if (D == 2 && ligne_seule) D = *ligne_seule ? 1 : 2;
  // A surface needs two points over a span, and a dimension decided.
  if (D < 1 || !(L > 0) || e.NB_PTS_MAX < 2 || !(pas > 0) || z.size() != S.size() || (D == 2 && dz.size() != S.size())) {
    ier = QORTAB_REFUS;
    return;
  }
  const double dx = std::max(pas, L / e.NB_PTS_MAX);
  const std::int32_t k = std::int32_t(L / dx + 1.0 + GARDE_PAS);
  std::int32_t N = e.X_MAX_LI - 0.001 <= e.X_MIN_LI + k * dx ? k : k + 1;
  N = std::max(std::min(N, e.NB_PTS_MAX), 2);
  e.NB_PTS_SI = N;
  e.PAS_SI = L / (N - 1);
  // The deck's distributions as the engine's transverse functions, each over
  // the abscissae of its bars.
  for (std::int32_t r = 1; r <= q.NB_REPTRANS; ++r) {
    const auto& rep = q.TABREPTRANS[std::size_t(r - 1)];
    if (rep.P_COEFTRANS.empty()) continue;
    TRQ_MEM::TabR2 intervalles;
    intervalles.DIMENSIONNER(2, int(rep.P_NUMBARRES.size()));
    for (std::size_t i = 0; i < rep.P_NUMBARRES.size(); ++i) {
      std::int32_t b = 0;
      MDL_BARRE_RECHERCHE_NUM_INT(rep.P_NUMBARRES[i], b);
      const bool connue = b >= 1 && std::size_t(b) <= e.X_BARRE_TABLIER.size();
      intervalles(1, int(i) + 1) = connue ? e.X_BARRE_TABLIER[std::size_t(b - 1)][0] : 0.0;
      intervalles(2, int(i) + 1) = connue ? e.X_BARRE_TABLIER[std::size_t(b - 1)][1] : 0.0;
    }
    TRQ_TAB::TRQ_TAB_AJOUTER_REP_TRANS(r, rep.P_COEFTRANS, TABLIER_MOTEUR,
                                       rep.P_NUMBARRES.empty() ? nullptr : &intervalles);
  }
  // The line alone, or the line at each transverse bound of the deck.
  TRQ_MEM::TabR2& lignes = e.LIGNES_SI;  // every ordinate written below
  if (lignes.LIGNES() != int(S.size()) || lignes.COLONNES() != D) lignes.DIMENSIONNER(int(S.size()), D);
  // Column by column, the bounds held apart from the table written.
  if (D == 1) {
    std::ranges::copy(z, lignes.COLONNE(1).begin());
  } else {
    for (const auto& [j, y] : {std::pair{1, e.Y1_TRANS}, std::pair{2, e.Y2_TRANS}}) {
      double* const l = lignes.COLONNE(j).data();
      for (std::size_t p = 0; p < S.size(); ++p) l[p] = z[p] + y * dz[p];
    }
  }
  TRQ_TAB::TRQ_TAB_SI_VAR_VALUER(S, lignes, N, e.PAS_SI, e.X_MIN_LI, nullptr, TABLIER_MOTEUR, num_si);
  // Work counts of --chrono: the valuation, its cells times its lines.
  QOR_CHRONO_MOD::CHRONO_COMPTER("nb_valuations");
  QOR_CHRONO_MOD::CHRONO_COMPTER("nb_cellules", std::int64_t(N) * D);
}

void QORTAB_REINITIALISER() {
  QORTAB = EtatQortab{};
  ETUDE() = EtudeQortab{};
}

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
