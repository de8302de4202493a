#include "Graphique/DS1_DEFORMEE_EFFORTS_MOD.hpp"

#include <algorithm>
#include <cstddef>

#include "Base/QOR_TYPE_PB.hpp"

namespace DS1_DEFORMEE_EFFORTS_MOD {

namespace {

// The displacement of a node, or of its eccentric bar end through the rigid
// link u + r x e, from the node's block a (NDL values), in NCOMP components.
void LOC_DEPL_EXTREMITE(int type_pb, std::span<const double> a, const double* e, double* d) {
  const int ndim = QOR_TYPE_PB::PB_NB_COORD(type_pb);
  if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
    d[0] = d[1] = 0.0;
    d[2] = e ? a[1] - e[0] * a[2] + e[1] * a[0] : a[1];
    return;
  }
  for (int k = 0; k < ndim; ++k) d[k] = a[std::size_t(k)];
  if (!e) return;
  if (type_pb == QOR_TYPE_PB::PB_PLAN) {
    d[0] = a[0] - e[1] * a[2];
    d[1] = a[1] + e[0] * a[2];
    return;
  }
  const double r1 = a[3], r2 = a[4], r3 = a[5];
  d[0] = a[0] - e[1] * r3 + e[2] * r2;
  d[1] = a[1] + e[0] * r3 - e[2] * r1;
  d[2] = a[2] - e[0] * r2 + e[1] * r1;
}

}  // namespace

void DS1_POLYLIGNE_DEFORMEE(int type_pb, int nc, const Extremite (&ext)[2], std::span<const double> noeud1,
                            std::span<const double> noeud2, const double (&O)[3], const double (&c)[3],
                            std::span<const double> points, PolyligneBarre& p) {
  const int ndim = QOR_TYPE_PB::PB_NB_COORD(type_pb), ndl = QOR_TYPE_PB::PB_NB_DDL(type_pb);
  const bool grille = type_pb == QOR_TYPE_PB::PB_GRILLE;
  const int ncomp = grille ? 3 : ndim, nv = 1 + nc * ndim;
  const int npt = int(points.size()) / nv;
  p.ncomp = ncomp;
  p.nptb = npt + 2 + int(ext[0].excentree) + int(ext[1].excentree);
  p.pos.assign(std::size_t(p.nptb * ncomp), 0.0);
  p.depl.assign(std::size_t(nc), std::vector<double>(std::size_t(p.nptb * ncomp), 0.0));
  int j = 0;  // the point being written
  // A node, or its eccentric end (e not null), from the node's blocks.
  auto extremite = [&](const Extremite& x, std::span<const double> noeud, const double* e) {
    for (int k = 0; k < (grille ? 2 : ncomp); ++k) p.pos[std::size_t(j * ncomp + k)] = x.X[k] + (e ? e[k] : 0.0);
    for (int m = 0; m < nc; ++m)
      LOC_DEPL_EXTREMITE(type_pb, noeud.subspan(std::size_t(m * ndl), std::size_t(ndl)), e,
                         &p.depl[std::size_t(m)][std::size_t(j * ncomp)]);
    ++j;
  };
  extremite(ext[0], noeud1, nullptr);
  if (ext[0].excentree) extremite(ext[0], noeud1, ext[0].E);
  for (int q = 0; q < npt; ++q) {
    const std::span<const double> pt = points.subspan(std::size_t(q * nv), std::size_t(nv));
    for (int k = 0; k < (grille ? 2 : ncomp); ++k) p.pos[std::size_t(j * ncomp + k)] = O[k] + pt[0] * c[k];
    for (int m = 0; m < nc; ++m) {
      double* d = &p.depl[std::size_t(m)][std::size_t(j * ncomp)];
      const std::span<const double> g = pt.subspan(std::size_t(1 + m * ndim), std::size_t(ndim));
      if (grille)
        d[2] = g[1];
      else
        for (int k = 0; k < ndim; ++k) d[k] = g[std::size_t(k)];
    }
    ++j;
  }
  if (ext[1].excentree) extremite(ext[1], noeud2, ext[1].E);
  extremite(ext[1], noeud2, nullptr);
}

void DS1_POSITIONS_DEFORMEES(const PolyligneBarre& p, int k, double coefficient, std::vector<double>& deformees) {
  const std::vector<double>& d = p.depl[std::size_t(k - 1)];
  deformees.resize(p.pos.size());
  for (std::size_t i = 0; i < p.pos.size(); ++i) deformees[i] = p.pos[i] + coefficient * d[i];
}

void DS1_POINTS_DIAGRAMME(const BarreProjetee& b, int nc, int k, double coefficient, std::span<const double> points,
                          std::vector<double>& x, std::vector<double>& y) {
  const int nv = nc + 1, npt = int(points.size()) / nv;
  x.assign(std::size_t(npt + 2), 0.0);
  y.assign(std::size_t(npt + 2), 0.0);
  if (npt < 1) return;
  auto sur_barre = [&](int j, double s) {
    x[std::size_t(j)] = b.xa + s * b.ux;
    y[std::size_t(j)] = b.ya + s * b.uy;
  };
  for (int j = 0; j < npt; ++j) {
    const double s = b.r * points[std::size_t(j * nv)], v = coefficient * points[std::size_t(j * nv + k)];
    x[std::size_t(j + 1)] = b.xa + s * b.ux - v * b.uy;
    y[std::size_t(j + 1)] = b.ya + s * b.uy + v * b.ux;
  }
  sur_barre(0, b.r * points[0]);
  sur_barre(npt + 1, b.r * points[std::size_t((npt - 1) * nv)]);
}

// The area keeps its last real for the end mark that follows the last block.
BudgetEcho DS1_BUDGET_ECHO_DEFORMEE(std::int32_t nb, std::int32_t np, std::int32_t w) {
  constexpr std::int32_t T = DS1_TAILLE_ECHO - 1;
  if (nb < 1) return {1.0, 2};
  if ((2 * w + 1) * nb <= T && w * np + nb <= T) return {double(nb + 1), np + 2};
  if ((2 * w + 1) * nb <= T) return {double(nb + 1), (T - (2 * w + 1) * nb) / w / nb + 2};
  const std::int32_t a = T / (2 * w + 1) - 1;
  return {0.9999 * nb / double(nb - a), 2};
}

BudgetEcho DS1_BUDGET_ECHO_DIAGRAMME(std::int32_t nb, std::int32_t np, std::int32_t nv) {
  constexpr std::int32_t T = DS1_TAILLE_ECHO - 1;
  if (nb < 1) return {1.0, 2};
  if ((2 * nv + 5) * nb <= T && (2 * nb + np) * nv + 5 * nb <= T) return {double(nb + 1), np + 2};
  if ((2 * nv + 5) * nb <= T) return {double(nb + 1), (T - (2 * nv + 5) * nb) / nv / nb + 2};
  // A step in reals, as the deformed shape's: in whole numbers it would be 1
  // from twice the bars the area holds on, which leaves every bar out.
  const std::int32_t a = T / (2 * nv + 5) - 1;
  return {0.9999 * nb / double(nb - a), 2};
}

std::vector<bool> DS1_RETENUS(std::int32_t n, double pas) {
  std::vector<bool> r(std::size_t(std::max(n, 0)), false);
  double seuil = pas;
  for (std::int32_t j = 1; j <= n; ++j) {
    if (j < seuil)
      r[std::size_t(j - 1)] = true;
    else
      seuil += pas;
  }
  return r;
}

double DS1_PAS_POINTS(std::int32_t n, std::int32_t limite) {
  if (limite >= n) return double(n + 1);
  return 0.9999 * double(n) / double(n - limite);
}

}  // namespace DS1_DEFORMEE_EFFORTS_MOD
