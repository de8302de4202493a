// TRQ_BCR_BANDES: zones of a line, the best subset of zones under a density
// law, and their storage in band records.
#include "Dormel/TRQ_BCR_BANDES.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/UTI_LI.hpp"

namespace TRQ_BCR_BANDES {

namespace ERR = TRQ_ERR_ERREURS;

namespace {

// Class of an ordinate: +1 above the threshold, -1 below its opposite, 0 between
// (an ordinate equal to +-SEUIL is of class 0).
int BCR_CLASSE(double z, double seuil) { return z > seuil ? 1 : (z < -seuil ? -1 : 0); }

// The trapezium of a line between two points of a zone (an ordinate
// beyond 1e20 at the second point counts 0).
double BCR_TRAPEZE(double x1, double x2, double z1, double z2) {
  return (x2 - x1) * 0.5 * ((std::abs(z2) > 1e20 ? 0.0 : z2) + z1);
}

TRQ_T_ZONE_BCR& BCR_DEMI(TRQ_T_ZONE_EXT& r, int signe) { return signe > 0 ? r.ZONE_POS : r.ZONE_NEG; }

// ---- best subset --------------------------------------------------------------------------

using Densite = std::function<double(double)>;

// A candidate subset: total length, total area, its zones (bit i = zone i + 1)
// and their number.
struct Sousensemble {
  double L = 0.0;
  double S = 0.0;
  std::uint64_t masque = 0;
  int k = 0;
};

// True when subset a comes before subset b in the order of the exhaustive
// search: fewer zones, then the lexicographically first list of zone numbers.
bool BCR_AVANT(const Sousensemble& a, const Sousensemble& b) {
  if (a.k != b.k) return a.k < b.k;
  const std::uint64_t diff = a.masque ^ b.masque;
  if (diff == 0) return false;
  const std::uint64_t bas = diff & (~diff + 1);  // lowest differing zone
  return (a.masque & bas) != 0;
}

// The exhaustive search in its own order: single zones first, then every
// combination of k zones in lexicographic order; a later combination wins
// only when better beyond rounding (mirrored zones of a symmetric line keep
// the first).
Sousensemble BCR_EXHAUSTIF(const Densite& loi, std::span<const double> longueurs, std::span<const double> aires,
                           double& meilleur) {
  const int nz = static_cast<int>(longueurs.size());
  Sousensemble choix;
  meilleur = 0.0;
  std::vector<int> n(static_cast<std::size_t>(nz));
  for (int k = 1; k <= nz; ++k) {
    for (int p = 0; p < k; ++p) n[static_cast<std::size_t>(p)] = p;
    while (true) {
      double L = 0.0, S = 0.0;
      for (int p = 0; p < k; ++p) {
        const auto z = static_cast<std::size_t>(n[static_cast<std::size_t>(p)]);
        L += longueurs[z];
        S += aires[z];
      }
      const double e = loi(L) * S;
      if (UTI_LI::UTI_LI_DEPASSE(e, meilleur)) {
        meilleur = e;
        choix = {L, S, 0, k};
        for (int p = 0; p < k; ++p) choix.masque |= std::uint64_t{1} << n[static_cast<std::size_t>(p)];
      }
      // Next combination: the last position that can still advance.
      int p = k - 1;
      while (p >= 0 && n[static_cast<std::size_t>(p)] == nz - k + p) --p;
      if (p < 0) break;
      ++n[static_cast<std::size_t>(p)];
      for (int r = p + 1; r < k; ++r) n[static_cast<std::size_t>(r)] = n[static_cast<std::size_t>(r - 1)] + 1;
    }
  }
  return choix;
}

// Beyond 20 zones the 2^NZ subsets are out of reach. Under a law that never
// increases with the loaded length, a subset (L1, S1) with L1 <= L2 and
// S1 >= S2 is at least as good as (L2, S2) with whatever zones are added to
// both, so only the frontier of such pairs is kept, zone after zone (the
// Nemhauser-Ullmann frontier); the best of the frontier is the best subset.
// Ties keep the subset that the exhaustive order meets first.
bool BCR_FRONTIERE(const Densite& loi, std::span<const double> longueurs, std::span<const double> aires,
                   Sousensemble& choix, double& meilleur) {
  constexpr std::size_t MAX_FRONTIERE = 2000000;
  std::vector<Sousensemble> front{Sousensemble{}}, union_, garde;
  for (std::size_t i = 0; i < longueurs.size(); ++i) {
    const double l = longueurs[i];
    const double a = aires[i];
    union_ = front;
    for (const Sousensemble& s : front) union_.push_back({s.L + l, s.S + a, s.masque | (std::uint64_t{1} << i), s.k + 1});
    std::sort(union_.begin(), union_.end(), [](const Sousensemble& x, const Sousensemble& y) {
      if (x.L != y.L) return x.L < y.L;
      if (x.S != y.S) return x.S > y.S;
      return BCR_AVANT(x, y);
    });
    garde.clear();
    for (const Sousensemble& s : union_) {
      if (garde.empty() || s.S > garde.back().S) {
        garde.push_back(s);
      } else if (s.L == garde.back().L && s.S == garde.back().S && BCR_AVANT(s, garde.back())) {
        garde.back() = s;  // same pair, met first by the exhaustive order
      }
    }
    front.swap(garde);
    if (front.size() > MAX_FRONTIERE) return false;
  }
  meilleur = 0.0;
  for (const Sousensemble& s : front) {
    if (s.k == 0) continue;
    const double e = loi(s.L) * s.S;
    if (UTI_LI::UTI_LI_DEPASSE(e, meilleur) ||
        (e > 0.0 && !UTI_LI::UTI_LI_DEPASSE(meilleur, e) && BCR_AVANT(s, choix))) {
      meilleur = e;
      choix = s;
    }
  }
  return true;
}

bool BCR_LOI_NON_CROISSANTE(const TRQ_MEM::TabR2& loi) {
  for (int k = 1; k < loi.COLONNES(); ++k)
    if (loi(2, k + 1) > loi(2, k)) return false;
  return true;
}

}  // namespace

// ---- zones of a line ------------------------------------------------------------------------

namespace {

// The first point from Q (1-based) of the first block of eight of Z(Q..N)
// holding an |ordinate| > SEUIL (or where fewer than eight points remain):
// the blocks before it hold only ordinates of class 0, since any ordinate
// beyond +-SEUIL has |z| > SEUIL. Eight points a pass, for the long quiet
// stretches of a line between its zones; the caller's point-by-point scan
// finds the exact point from there.
using BCR_QUATRE = double __attribute__((vector_size(32)));
using BCR_MASQUE = std::int64_t __attribute__((vector_size(32)));
[[gnu::noinline, gnu::target_clones("avx2", "default")]] int BCR_BLOCS_SOUS_SEUIL(const double* Z, int Q, int N,
                                                                                     double SEUIL) {
  const BCR_QUATRE seuil = {SEUIL, SEUIL, SEUIL, SEUIL};
  const BCR_MASQUE valeur = ~BCR_MASQUE{INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN};
  for (; Q + 7 <= N; Q += 8) {
    BCR_QUATRE a, b;
    std::memcpy(&a, Z + (Q - 1), sizeof a);
    std::memcpy(&b, Z + (Q + 3), sizeof b);
    a = reinterpret_cast<BCR_QUATRE>(reinterpret_cast<BCR_MASQUE>(a) & valeur);
    b = reinterpret_cast<BCR_QUATRE>(reinterpret_cast<BCR_MASQUE>(b) & valeur);
    const BCR_MASQUE hors = (a > seuil) | (b > seuil);
    if ((hors[0] | hors[1] | hors[2] | hors[3]) != 0) break;
  }
  return Q;
}

// The walk of BCR_NEV1AL; without AIRES, the cumulative areas are neither
// written nor bound the points walked.
template <bool AIRES>
void BCR_ZONES(int NB_POINTS, double SEUIL, std::span<const double> X_LI, std::span<const double> Z_LI,
               std::array<int, 2>& NB_ZONES, std::span<TRQ_T_ZONE_EXT> ZONES_EXT,
               std::span<TRQ_MEM::TRQ_T_REEL_STR> AIRE_CUMULEE) {
  for (TRQ_T_ZONE_EXT& r : ZONES_EXT) r = TRQ_T_ZONE_EXT{};
  NB_ZONES = {0, 0};
  const int n = std::min({NB_POINTS, static_cast<int>(X_LI.size()), static_cast<int>(Z_LI.size()),
                          AIRES ? static_cast<int>(AIRE_CUMULEE.size()) : NB_POINTS});
  // The walk writes the areas up to point n; the pairs it leaves are cleared:
  // those past n, and past the point where a full zone table stops it.
  const auto vider_depuis = [&](int i) {
    if constexpr (AIRES)
      for (std::size_t k = static_cast<std::size_t>(std::max(i, 0)); k < AIRE_CUMULEE.size(); ++k)
        TRQ_MEM::MEM_VIDER_REEL_STR(AIRE_CUMULEE[k]);
  };
  vider_depuis(std::max(n, 0));
  if (n < 1) return;
  const int lignes = static_cast<int>(ZONES_EXT.size());
  auto x = [&](int i) { return X_LI[static_cast<std::size_t>(i - 1)]; };
  auto z = [&](int i) { return Z_LI[static_cast<std::size_t>(i - 1)]; };
  auto compte = [&](int signe) -> int& { return signe > 0 ? NB_ZONES[0] : NB_ZONES[1]; };
  auto zone = [&](int signe) -> TRQ_T_ZONE_BCR& {
    return BCR_DEMI(ZONES_EXT[static_cast<std::size_t>(compte(signe) - 1)], signe);
  };
  double P = 0.0, M = 0.0, A = 0.0;  // positive and negative totals, area of the open zone
  const auto noter = [&](int k) {  // the totals at point k
    if constexpr (AIRES) AIRE_CUMULEE[static_cast<std::size_t>(k - 1)] = {P, M};
  };
  auto cumuler = [&](int signe, double t) {
    if (signe > 0)
      P += t;
    else
      M += t;
  };
  int s = BCR_CLASSE(z(1), SEUIL);
  if (s != 0) {
    if (lignes < 1) {
      ERR::ERR_STOCKER_ERREUR(s > 0 ? ERR::ERR_ZONES_POSITIVES : ERR::ERR_ZONES_NEGATIVES);
      vider_depuis(0);
      return;
    }
    compte(s) = 1;
    zone(s).X_DEBUT_ZONE = x(1);
  }
  int i = 1;
  while (n > 1) {
    // The runs of points that stay in the class of the walk, in a loop of
    // their own: outside any zone the totals do not move; inside one each
    // trapezium adds to the zone and to its sign's total, as below.
    if (s == 0) {
      // q: the first point after i beyond the threshold (n + 1: none),
      // sought four points at a time; the totals stand still up to it.
      int q = BCR_BLOCS_SOUS_SEUIL(Z_LI.data(), i + 1, n, SEUIL);
      for (; q + 3 <= n; q += 4) {
        bool hors = false;
        for (int u = 0; u < 4; ++u) {
          const double v = z(q + u);
          hors |= (v > SEUIL) | (v < -SEUIL);
        }
        if (hors) break;
      }
      while (q <= n && BCR_CLASSE(z(q), SEUIL) == 0) ++q;
      if constexpr (AIRES)
        std::fill(AIRE_CUMULEE.begin() + (i - 1), AIRE_CUMULEE.begin() + (q - 2), TRQ_MEM::TRQ_T_REEL_STR{P, M});
      i = q - 1;
    } else if (s > 0) {
      for (; i < n && BCR_CLASSE(z(i + 1), SEUIL) == 1; ++i) {
        noter(i);
        const double t = BCR_TRAPEZE(x(i), x(i + 1), z(i), z(i + 1));
        A += t;
        P += t;
      }
    } else {
      for (; i < n && BCR_CLASSE(z(i + 1), SEUIL) == -1; ++i) {
        noter(i);
        const double t = BCR_TRAPEZE(x(i), x(i + 1), z(i), z(i + 1));
        A += t;
        M += t;
      }
    }
    if (i == n) break;
    noter(i);
    const int j = i;
    ++i;
    const int c = BCR_CLASSE(z(i), SEUIL);  // another class than s
    if (s == 0) {  // a zone opens at the crossing of the level c·SEUIL
      const double x0 = x(j) + (x(i) - x(j)) * (c * SEUIL - z(j)) / (z(i) - z(j));
      if (compte(c) >= lignes) {
        ERR::ERR_STOCKER_ERREUR(c > 0 ? ERR::ERR_ZONES_POSITIVES : ERR::ERR_ZONES_NEGATIVES);
        vider_depuis(j);
        return;
      }
      ++compte(c);
      zone(c).X_DEBUT_ZONE = x0;
      A = (x(i) - x0) * (z(i) + c * SEUIL) * 0.5;
      cumuler(c, A);
      s = c;
    } else {  // the open zone closes; the segment is walked again from state 0
      const double x1 = x(j) + (x(i) - x(j)) * (s * SEUIL - z(j)) / (z(i) - z(j));
      const double t = (s * SEUIL + z(j)) * 0.5 * (x1 - x(j));
      A += t;
      cumuler(s, t);
      zone(s).X_FIN_ZONE = x1;
      zone(s).AIRE_ZONE = A;
      s = 0;
      i = j;
      continue;
    }
    if (i == n) break;
  }
  if (s != 0) {
    zone(s).X_FIN_ZONE = x(n);
    zone(s).AIRE_ZONE = A;
  }
  noter(n);
}

}  // namespace

void BCR_NEV1AL(int NB_POINTS, double SEUIL, std::span<const double> X_LI, std::span<const double> Z_LI,
                std::array<int, 2>& NB_ZONES, std::span<TRQ_T_ZONE_EXT> ZONES_EXT,
                std::span<TRQ_MEM::TRQ_T_REEL_STR> AIRE_CUMULEE) {
  BCR_ZONES<true>(NB_POINTS, SEUIL, X_LI, Z_LI, NB_ZONES, ZONES_EXT, AIRE_CUMULEE);
}

void BCR_NEV1AL(int NB_POINTS, double SEUIL, std::span<const double> X_LI, std::span<const double> Z_LI,
                std::array<int, 2>& NB_ZONES, std::span<TRQ_T_ZONE_EXT> ZONES_EXT) {
  BCR_ZONES<false>(NB_POINTS, SEUIL, X_LI, Z_LI, NB_ZONES, ZONES_EXT, {});
}

// ---- extreme effects ------------------------------------------------------------------------

double BCR_DENSITE(const TRQ_MEM::TabR2& F_DENSITE, double L) {
  const int nq = F_DENSITE.COLONNES();
  if (nq < 1) return 0.0;
  if (L <= F_DENSITE(1, 1)) return F_DENSITE(2, 1);
  if (L >= F_DENSITE(1, nq)) return F_DENSITE(2, nq);
  int lo = 1, hi = nq;
  while (lo + 1 < hi) {
    const int mid = (lo + hi) / 2;
    if (L < F_DENSITE(1, mid)) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  const double d = F_DENSITE(1, lo + 1) - F_DENSITE(1, lo);
  if (d <= 0.0) return F_DENSITE(2, lo);
  return F_DENSITE(2, lo) + (F_DENSITE(2, lo + 1) - F_DENSITE(2, lo)) * (L - F_DENSITE(1, lo)) / d;
}

bool BCR_CHOISIR_ZONES(const std::function<double(double)>& DENSITE, bool NON_CROISSANTE,
                       std::span<const double> LONGUEURS, std::span<const double> AIRES, TRQ_T_CHOIX_ZONES& CHOIX) {
  constexpr std::size_t MAX_EXHAUSTIF = 20;
  CHOIX = TRQ_T_CHOIX_ZONES{};
  const std::size_t nz = std::min(LONGUEURS.size(), AIRES.size());
  LONGUEURS = LONGUEURS.first(nz);
  AIRES = AIRES.first(nz);
  Sousensemble choix;
  double meilleur = 0.0;
  if (nz <= MAX_EXHAUSTIF) {
    choix = BCR_EXHAUSTIF(DENSITE, LONGUEURS, AIRES, meilleur);
  } else if (nz > 64 || !NON_CROISSANTE || !BCR_FRONTIERE(DENSITE, LONGUEURS, AIRES, choix, meilleur)) {
    return false;
  }
  if (choix.k == 0) return true;
  CHOIX.EFFET = meilleur;
  CHOIX.DENSITE = DENSITE(choix.L);
  for (std::size_t i = 0; i < nz; ++i) {
    if ((choix.masque >> i & 1U) == 0) continue;
    CHOIX.ZONES.push_back(static_cast<int>(i));
    CHOIX.LONGUEUR += LONGUEURS[i];
  }
  return true;
}

void BCR_NEV1AL2T(const TRQ_MEM::TabR2& F_DENSITE, std::span<TRQ_T_ZONE_BCR* const> ZONES, double& EFFET,
                  int& NB_ZONES_CHOISIES, double& DENSITE, double& LONGUEUR) {
  EFFET = DENSITE = LONGUEUR = 0.0;
  NB_ZONES_CHOISIES = 0;
  for (TRQ_T_ZONE_BCR* z : ZONES) z->CHARGEE = false;
  const int nq = F_DENSITE.COLONNES();
  if (nq < 1) {  // a law without point loads nothing
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_TYPE_REPARTIE);
    return;
  }
  if (nq == 1) {  // a constant density loads every zone
    DENSITE = F_DENSITE(2, 1);
    double S = 0.0;
    for (TRQ_T_ZONE_BCR* z : ZONES) {
      z->CHARGEE = true;
      S += z->AIRE_ZONE;
      LONGUEUR += z->X_FIN_ZONE - z->X_DEBUT_ZONE;
    }
    EFFET = DENSITE * S;
    NB_ZONES_CHOISIES = static_cast<int>(ZONES.size());
    return;
  }
  std::vector<double> longueurs, aires;
  for (const TRQ_T_ZONE_BCR* z : ZONES) {
    longueurs.push_back(z->X_FIN_ZONE - z->X_DEBUT_ZONE);
    aires.push_back(z->AIRE_ZONE);
  }
  TRQ_T_CHOIX_ZONES choix;
  if (!BCR_CHOISIR_ZONES([&](double L) { return BCR_DENSITE(F_DENSITE, L); }, BCR_LOI_NON_CROISSANTE(F_DENSITE),
                         longueurs, aires, choix)) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_ZONES_COMBINAISONS);
    return;
  }
  EFFET = choix.EFFET;
  DENSITE = choix.DENSITE;
  LONGUEUR = choix.LONGUEUR;
  NB_ZONES_CHOISIES = static_cast<int>(choix.ZONES.size());
  for (const int i : choix.ZONES) ZONES[static_cast<std::size_t>(i)]->CHARGEE = true;
}

void BCR_EFFETS_EXTREMES(const TRQ_MEM::TabR2& F_DENSITE, std::span<TRQ_T_ZONE_EXT> ZONES_EXT,
                         const std::array<int, 2>& NB_ZONES, std::array<double, 2>& EFFET,
                         std::array<double, 2>& DENSITE, std::array<double, 2>& LONGUEUR) {
  EFFET = DENSITE = LONGUEUR = {0.0, 0.0};
  for (int cote = 0; cote < 2; ++cote) {
    const int nb = std::clamp(NB_ZONES[static_cast<std::size_t>(cote)], 0, static_cast<int>(ZONES_EXT.size()));
    std::vector<TRQ_T_ZONE_BCR*> demi(static_cast<std::size_t>(nb));
    for (int k = 0; k < nb; ++k) {
      TRQ_T_ZONE_EXT& r = ZONES_EXT[static_cast<std::size_t>(k)];
      demi[static_cast<std::size_t>(k)] = cote == 0 ? &r.ZONE_POS : &r.ZONE_NEG;
      if (cote == 1) r.ZONE_NEG.AIRE_ZONE = -r.ZONE_NEG.AIRE_ZONE;
    }
    int choisies = 0;
    BCR_NEV1AL2T(F_DENSITE, demi, EFFET[static_cast<std::size_t>(cote)], choisies,
                 DENSITE[static_cast<std::size_t>(cote)], LONGUEUR[static_cast<std::size_t>(cote)]);
  }
  EFFET[1] = -EFFET[1];
}

// ---- storage in a band ----------------------------------------------------------------------

void BCR_MEMO_ZONE(TRQ_T_BANDE& BANDE, std::span<const TRQ_T_ZONE_EXT> ZONES_EXT,
                   const std::array<int, 2>& NB_ZONES) {
  for (int cote = 0; cote < 2; ++cote) {
    const int nb = std::clamp(NB_ZONES[static_cast<std::size_t>(cote)], 0, static_cast<int>(ZONES_EXT.size()));
    TRQ_T_EFFET_BCR& e = cote == 0 ? BANDE.EFFET_MAX : BANDE.EFFET_MIN;
    auto demi = [&](int k) -> const TRQ_T_ZONE_BCR& {
      const TRQ_T_ZONE_EXT& r = ZONES_EXT[static_cast<std::size_t>(k - 1)];
      return cote == 0 ? r.ZONE_POS : r.ZONE_NEG;
    };
    int c = 0;
    for (int k = 1; k <= nb; ++k) c += demi(k).CHARGEE ? 1 : 0;
    e.NB_ZONES_CHARGEES = c;
    BCR_ALLOUER_TAB_ZONES(e.P_ZONES_BCR, c);
    if (!e.P_ZONES_BCR.PRESENT()) continue;
    int l = 0;
    for (int k = 1; k <= nb; ++k)
      if (demi(k).CHARGEE) e.P_ZONES_BCR(++l) = demi(k);
  }
}

void BCR_MEMO_EFFET(TRQ_T_BANDE& BANDE, const std::array<double, 2>& DENSITE,
                    const std::array<double, 2>& LONGUEUR, const std::array<double, 2>& EFFET) {
  BANDE.EFFET_MAX.DENSITE = DENSITE[0];
  BANDE.EFFET_MAX.LONGUEUR_CHARGEE = LONGUEUR[0];
  BANDE.EFFET_MAX.EFFET = EFFET[0];
  BANDE.EFFET_MIN.DENSITE = DENSITE[1];
  BANDE.EFFET_MIN.LONGUEUR_CHARGEE = LONGUEUR[1];
  BANDE.EFFET_MIN.EFFET = EFFET[1];
}

void BCR_ALLOUER_TAB_EFFETS(TRQ_MEM::Tab1<TRQ_T_BANDE>& P_TAB_EFFETS_BCR, int NB) {
  P_TAB_EFFETS_BCR.LIBERER();
  if (!TRQ_MEM::MEM_OBTENIR([&] { P_TAB_EFFETS_BCR.DIMENSIONNER(NB); })) P_TAB_EFFETS_BCR.LIBERER();
}

void BCR_ALLOUER_TAB_ZONES(TRQ_MEM::Tab1<TRQ_T_ZONE_BCR>& P_ZONES, int NB) {
  P_ZONES.LIBERER();
  if (!TRQ_MEM::MEM_OBTENIR([&] { P_ZONES.DIMENSIONNER(NB); })) P_ZONES.LIBERER();
}

void LOC_VIDER_EFFET_BCR(TRQ_T_EFFET_BCR& EFFET) { EFFET.P_ZONES_BCR.LIBERER(); }

}  // namespace TRQ_BCR_BANDES
