// Combination of the node and support values of one term.
#include "Comb_Charg/QOR_COMB_CHARG_MOD.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace QOR_COMB_CHARG_MOD {

namespace {

using Vecteur = std::vector<double>;

// f x v, componentwise.
Vecteur LOC_PRODUIT(double f, std::span<const double> v) {
  Vecteur r(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) r[k] = f * v[k];
  return r;
}

// acc += f x v, componentwise.
void LOC_AJOUTER(std::span<double> acc, double f, std::span<const double> v) {
  for (std::size_t k = 0; k < acc.size(); ++k) acc[k] += f * v[k];
}

// Mode 6 with a governing component p (0-based): the whole minimum vector
// is replaced when the term's governing minimum lies below the current one
// by more than TOL, the maximum vector likewise; at the first appearance
// both are taken from the term. A negative factor exchanges the sources.
void LOC_ENVELOPPE_PIVOT(double cf, std::size_t p, bool premiere, std::span<const double> xmin,
                         std::span<const double> xmax, std::span<double> mins, std::span<double> maxs) {
  double emin = cf * xmin[p], emax = cf * xmax[p];
  if (emin > emax) {
    std::swap(xmin, xmax);
    std::swap(emin, emax);
  }
  if (premiere || emin < mins[p] - TOL) {
    const Vecteur v = LOC_PRODUIT(cf, xmin);
    std::copy(v.begin(), v.end(), mins.begin());
  }
  if (premiere || emax > maxs[p] + TOL) {
    const Vecteur v = LOC_PRODUIT(cf, xmax);
    std::copy(v.begin(), v.end(), maxs.begin());
  }
}

// Mode 6 without a governing component: each component widened on its own.
void LOC_ENVELOPPE_LIBRE(double cf, bool premiere, std::span<const double> xmin, std::span<const double> xmax,
                         std::span<double> mins, std::span<double> maxs) {
  for (std::size_t k = 0; k < mins.size(); ++k) {
    const double p = cf * xmin[k], q = cf * xmax[k];
    const double lo = std::min(p, q), hi = std::max(p, q);
    mins[k] = premiere ? lo : std::min(mins[k], lo);
    maxs[k] = premiere ? hi : std::max(maxs[k], hi);
  }
}

// Mode 7 with a governing component p: the candidate products c1 = CF1 m,
// c2 = CF1 M, c3 = CF2 m, c4 = CF2 M of the governing minimum m and maximum
// M choose the vector added; the first candidate equal to the extreme wins
// (minima in the order c1 c2 c3 c4, maxima c2 c1 c4 c3). A governing value
// of zero adds CF1 x the minima and CF2 x the maxima.
void LOC_ENV_COMB_PIVOT(double cf1, double cf2, std::size_t p, std::span<const double> xmin,
                        std::span<const double> xmax, std::span<double> mins, std::span<double> maxs) {
  const double m = xmin[p], M = xmax[p];
  if (std::abs(m - M) < TOL && std::abs(m) < TOL) {
    LOC_AJOUTER(mins, cf1, xmin);
    LOC_AJOUTER(maxs, cf2, xmax);
    return;
  }
  struct Candidat {
    double valeur, facteur;
    std::span<const double> source;
  };
  const Candidat c1{cf1 * m, cf1, xmin}, c2{cf1 * M, cf1, xmax}, c3{cf2 * m, cf2, xmin}, c4{cf2 * M, cf2, xmax};
  const double plus_petit = std::min({c1.valeur, c2.valeur, c3.valeur, c4.valeur});
  const double plus_grand = std::max({c1.valeur, c2.valeur, c3.valeur, c4.valeur});
  for (const Candidat* c : {&c1, &c2, &c3, &c4})
    if (c->valeur == plus_petit) {
      LOC_AJOUTER(mins, c->facteur, c->source);
      break;
    }
  for (const Candidat* c : {&c2, &c1, &c4, &c3})
    if (c->valeur == plus_grand) {
      LOC_AJOUTER(maxs, c->facteur, c->source);
      break;
    }
}

// Mode 7 without a governing component: per component the smallest and the
// largest of the four products are added.
void LOC_ENV_COMB_LIBRE(double cf1, double cf2, std::span<const double> xmin, std::span<const double> xmax,
                        std::span<double> mins, std::span<double> maxs) {
  for (std::size_t k = 0; k < mins.size(); ++k) {
    const double a = cf1 * xmin[k], b = cf1 * xmax[k], c = cf2 * xmin[k], d = cf2 * xmax[k];
    mins[k] += std::min({a, b, c, d});
    maxs[k] += std::max({a, b, c, d});
  }
}

}  // namespace

void SSPRG_COMBINAISONS_CHARGEMENTS(int MODE, int PIVOT, double CF1, double CF2, int NCOMP, int NDEJA,
                                    std::span<std::int32_t> NUMS_OLD, std::vector<bool>& ACTIFS_OLD,
                                    QOR_RESU_RESULTATS::Vue2 RS_OLD, std::span<const std::int32_t> NUMS_NEW,
                                    const std::vector<bool>& ACTIFS_NEW, QOR_RESU_RESULTATS::Vue2 RS_NEW,
                                    int& STATUS) {
  const std::size_t nc = std::size_t(std::max(NCOMP, 0));
  const bool env_terme = RS_NEW.n1 > NCOMP;
  const bool pivot = PIVOT >= 1 && PIVOT <= NCOMP;
  const std::size_t p = pivot ? std::size_t(PIVOT - 1) : 0;
  assert(NUMS_NEW.size() <= NUMS_OLD.size() && RS_OLD.n2 >= std::int32_t(NUMS_NEW.size()));
  for (std::int32_t i = 1; i <= std::int32_t(NUMS_NEW.size()); ++i) {
    const std::size_t io = std::size_t(i - 1);
    // The term's column, copied: the sources never overlap the destination.
    const Vecteur x(&RS_NEW(1, i), &RS_NEW(1, i) + RS_NEW.n1);
    const std::int32_t a = NUMS_NEW[io];
    const bool premiere = i > NDEJA;
    if (premiere) {
      NUMS_OLD[io] = a;
      ACTIFS_OLD[io] = ACTIFS_NEW[io];
      std::fill(&RS_OLD(1, i), &RS_OLD(1, i) + RS_OLD.n1, 0.0);
    } else {
      const std::int32_t b = NUMS_OLD[io];
      if (std::abs(b) != std::abs(a)) {
        STATUS = std::abs(b);
        return;
      }
      NUMS_OLD[io] = std::max(a, b);
      if (a >= b) ACTIFS_OLD[io] = ACTIFS_NEW[io];
    }
    if (a < 0) continue;  // not active in this term: no contribution

    const std::span<const double> xmin(x.data(), nc);
    const std::span<const double> xmax(x.data() + (env_terme ? nc : 0), nc);
    std::span<double> acc(&RS_OLD(1, i), std::size_t(RS_OLD.n1));
    if (MODE == MODE_COMBINAISON) {
      Vecteur somme(acc.begin(), acc.end());
      LOC_AJOUTER(std::span<double>(somme).first(nc), CF1, xmin);
      std::copy(somme.begin(), somme.end(), acc.begin());
      continue;
    }
    if (MODE != MODE_ENVELOPPE && MODE != MODE_ENV_COMBINAISONS) continue;
    // New minima and maxima are formed apart, then copied into the column.
    Vecteur mins(acc.begin(), acc.begin() + std::ptrdiff_t(nc));
    Vecteur maxs(acc.begin() + std::ptrdiff_t(nc), acc.begin() + std::ptrdiff_t(2 * nc));
    if (MODE == MODE_ENVELOPPE) {
      if (pivot)
        LOC_ENVELOPPE_PIVOT(CF1, p, premiere, xmin, xmax, mins, maxs);
      else
        LOC_ENVELOPPE_LIBRE(CF1, premiere, xmin, xmax, mins, maxs);
    } else if (pivot) {
      LOC_ENV_COMB_PIVOT(CF1, CF2, p, xmin, xmax, mins, maxs);
    } else {
      LOC_ENV_COMB_LIBRE(CF1, CF2, xmin, xmax, mins, maxs);
    }
    std::copy(mins.begin(), mins.end(), acc.begin());
    std::copy(maxs.begin(), maxs.end(), acc.begin() + std::ptrdiff_t(nc));
  }
}

}  // namespace QOR_COMB_CHARG_MOD
