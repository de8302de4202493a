// The mirror symmetries of a section outline (see FEU_MAILLAGE_SYMETRIE.hpp).
#include "FEU/FEU_MAILLAGE_SYMETRIE.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "FEU/FEU_MAILLAGE_INTERNE.hpp"
#include "FEU/FEU_MAILLAGE_POLYGONE.hpp"
#include "autres/QOR_ALEATOIRE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

namespace {

// The points kept on the side c >= 0 of the axis c = 0 (c the row 1 or 2 of
// a table), with a point on the axis where a side crosses it.
std::vector<double> LOC_COUPER(const Table& t, int c, double eps) {
  std::vector<double> d;
  const int autre = 3 - c;
  auto ajouter = [&](double vc, double va) {
    double p[2];
    p[c - 1] = vc, p[autre - 1] = va;
    d.push_back(p[0]), d.push_back(p[1]);
  };
  for (std::int32_t i = 1; i <= t.n(); ++i) {
    const double vi = t.c(c, i), ai = t.c(autre, i);
    if (vi < 0.0) continue;
    if (vi > eps && t.c(c, t.pred(i)) < -eps) ajouter(0.0, ai);
    ajouter(vi, ai);
    if (vi > eps && t.c(c, t.succ(i)) < -eps) ajouter(0.0, ai);
  }
  return d;
}

// Whether the table is its own mirror image under c -> -c (c the row 1 or
// 2), point for point: the partner of point 1, then every pair from there.
bool LOC_MIROIR(const Table& t, int c, double eps) {
  const int autre = 3 - c;
  const std::int32_t n = t.n();
  std::int32_t partenaire = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    if (std::fabs(t.c(c, i) + t.c(c, 1)) < eps && std::fabs(t.c(autre, 1) - t.c(autre, i)) < eps) partenaire = i;
  if (partenaire == 0) return false;
  bool symetrique = true;
  for (std::int32_t i = 1, j = partenaire; i <= n; ++i, j = j == 1 ? n : j - 1)
    if (std::fabs(t.c(c, i) + t.c(c, j)) > eps || std::fabs(t.c(autre, i) - t.c(autre, j)) > eps) symetrique = false;
  return symetrique;
}

// One pass of the unfolding, mirroring coordinate c (1 y, 2 z).
bool LOC_DEPLIER(FEU_MAILLAGE_TYPE& m, int c, int& ier, std::span<char> message) {
  const std::int32_t C = m.NBMAILLES, P = m.NBPOINTS, F = m.NBFACETSTOTAL, V = m.NBPTCOORD;
  LOC_EXTENDPOINTS(m, 2 * P, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDMAILLES(m, 2 * C, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDFACETS(m, 2 * F, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDPT(m, 2 * V, ier, message);
  if (ier > 0) return false;
  std::vector<std::int32_t> symmpt(std::size_t(V) + 1), symmfacet(std::size_t(F) + 1);
  double plus_grand = -std::numeric_limits<double>::infinity();
  for (std::int32_t i = 1; i <= V; ++i) plus_grand = std::max(plus_grand, m.sommet(c, i));
  const double tolerance = plus_grand * double(1e-5f);
  for (std::int32_t k = 1; k <= C; ++k) {
    const std::int32_t n = C + k;
    ++m.NBPOINTS, ++m.NBMAILLES;
    m.point(1, n) = m.point(1, k), m.point(2, n) = m.point(2, k);
    m.point(c, n) = -m.point(c, n);
    m.IDPOINT[std::size_t(n - 1)] = n;
    m.IDSEC[std::size_t(n - 1)] = m.IDSEC[std::size_t(k - 1)];
    m.NBFACETS[std::size_t(n - 1)] = m.NBFACETS[std::size_t(k - 1)];
  }
  for (std::int32_t i = 1; i <= V; ++i) {
    if (tolerance > m.sommet(c, i)) {
      symmpt[std::size_t(i)] = i;  // on the axis, kept where it is
      continue;
    }
    const std::int32_t v = ++m.NBPTCOORD;
    m.sommet(1, v) = m.sommet(1, i), m.sommet(2, v) = m.sommet(2, i);
    m.sommet(c, v) = -m.sommet(c, v);
    symmpt[std::size_t(i)] = v;
  }
  for (std::int32_t f = 1; f <= F; ++f) {
    const std::int32_t e1 = m.extremite(1, f), e2 = m.extremite(2, f);
    if (symmpt[std::size_t(e1)] == e1 && symmpt[std::size_t(e2)] == e2) {
      // On the axis: interior now, between its cell and the mirror cell.
      symmfacet[std::size_t(f)] = f;
      m.cote(3, f) = C + m.cote(1, f);
      m.cote(2, f) = 0;
      m.distance(3, f) = m.distance(1, f);
      continue;
    }
    const std::int32_t n = ++m.NBFACETSTOTAL;
    m.extremite(1, n) = symmpt[std::size_t(e1)], m.extremite(2, n) = symmpt[std::size_t(e2)];
    m.cote(1, n) = m.cote(3, f) > 0 ? C + m.cote(3, f) : 0;
    m.cote(2, n) = m.cote(2, f);
    m.cote(3, n) = m.cote(1, f) > 0 ? C + m.cote(1, f) : 0;
    m.distance(1, n) = m.distance(3, f), m.distance(2, n) = 0.0, m.distance(3, n) = m.distance(1, f);
    m.FACET_S_ENCHANGE[std::size_t(n - 1)] = m.FACET_S_ENCHANGE[std::size_t(f - 1)];
    symmfacet[std::size_t(f)] = n;
    if (m.cote(1, n) == 0) {
      // A boundary facet: turned round so that its cell is on side 1.
      std::swap(m.extremite(1, n), m.extremite(2, n));
      m.cote(1, n) = m.cote(3, n), m.cote(3, n) = 0;
      m.distance(1, n) = m.distance(3, n), m.distance(3, n) = 0.0;
      symmfacet[std::size_t(f)] = -n;
    }
  }
  for (std::int32_t k = 1; k <= C; ++k) {
    const std::int32_t n = C + k, nf = m.NBFACETS[std::size_t(n - 1)];
    for (std::int32_t j = 1; j <= nf; ++j) {
      const std::int32_t e = m.facette(nf + 1 - j, k);
      const std::int32_t s = symmfacet[std::size_t(std::abs(e))];
      m.facette(j, n) = e < 0 ? s : -s;
    }
  }
  return true;
}

}  // namespace

void LOC_DETECTSYMMETRY(std::span<const double> PERIMETRE, bool& SYMETRIE_Y, bool& SYMETRIE_Z,
                        std::vector<double>& PERIMETRE_DECOUPE, int& ier, std::span<char> message) {
  ier = FM_OK;
  SYMETRIE_Y = SYMETRIE_Z = false;
  PERIMETRE_DECOUPE.clear();
  const Table p{PERIMETRE, 3};
  if (p.n() < 3) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, "perimetre de moins de trois points");
  }
  const double eps = 1e-6 * std::hypot(p.y(2) - p.y(1), p.z(2) - p.z(1));
  try {
    std::vector<double> apres_y;
    SYMETRIE_Y = LOC_MIROIR(p, 1, eps);
    if (SYMETRIE_Y) {
      apres_y = LOC_COUPER(p, 1, eps);
    } else {
      for (std::int32_t i = 1; i <= p.n(); ++i) apres_y.push_back(p.y(i)), apres_y.push_back(p.z(i));
    }
    const Table h{apres_y, 2};
    SYMETRIE_Z = LOC_MIROIR(h, 2, eps);
    PERIMETRE_DECOUPE = SYMETRIE_Z ? LOC_COUPER(h, 2, eps) : apres_y;
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
  // Counter-clockwise: the angle sum seen from an inside point drawn at random.
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  LOC_PERIMETRE_GETBOUNDINGBOX(PERIMETRE_DECOUPE, 2, ymin, ymax, zmin, zmax);
  // A perimeter without inside would draw for ever: the draws are bounded.
  constexpr int TIRAGES_MAX = 100000;
  double somme = 0.0;
  bool dedans = false;
  for (int k = 0; k < TIRAGES_MAX && !(dedans && std::fabs(somme) > 0.1); ++k) {
    const double r1 = QOR_ALEATOIRE_MOD::QOR_ALEATOIRE(), r2 = QOR_ALEATOIRE_MOD::QOR_ALEATOIRE();
    dedans = LOC_PERIMETRE_ESTDANSPERIMETRE(PERIMETRE_DECOUPE, 2, ymin + r1 * (ymax - ymin),
                                            zmin + r2 * (zmax - zmin), &somme);
  }
  if (!(dedans && std::fabs(somme) > 0.1)) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, "perimetre sans interieur");
  }
  if (somme < 0.0) {
    const std::size_t m = PERIMETRE_DECOUPE.size() / 2;
    for (std::size_t k = 0; k < m / 2; ++k) {
      std::swap(PERIMETRE_DECOUPE[2 * k], PERIMETRE_DECOUPE[2 * (m - 1 - k)]);
      std::swap(PERIMETRE_DECOUPE[2 * k + 1], PERIMETRE_DECOUPE[2 * (m - 1 - k) + 1]);
    }
  }
}

void LOC_DEPLIE_MAILLAGE(FEU_MAILLAGE_TYPE& MAILLAGE, bool SYMETRIE_Y, bool SYMETRIE_Z, int& ier,
                         std::span<char> message) {
  ier = FM_OK;
  if (SYMETRIE_Y && !LOC_DEPLIER(MAILLAGE, 1, ier, message)) return;
  if (SYMETRIE_Z) LOC_DEPLIER(MAILLAGE, 2, ier, message);
}

}  // namespace FEU_MAILLAGE_MOD
