// The layers of a slab strip (see FEU_MAILLAGE_DALLE.hpp).
#include "FEU/FEU_MAILLAGE_DALLE.hpp"

#include <cmath>
#include <cstdint>

#include "FEU/FEU_MAILLAGE_INTERNE.hpp"

namespace FEU_MAILLAGE_MOD {

void FEU_MAILLAGE_DALLE2D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                          std::span<char> message) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  const std::int64_t p = FEU_MAILLAGE_NB_PAS(T, h);
  if (p < 1 || !(W > 0) || !std::isfinite(W)) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, p < 1 ? LOC_TEXTE_NB_MAILLES(p, 1) : "largeur de la dalle non finie ou non positive");
  }
  const std::int32_t n = std::int32_t(p);
  const double dt = T / n;
  const double zmin = -W / 2, zmax = W - W / 2;
  m.NBPOINTS = n;
  m.NBMAILLES = n;
  m.NBFACETSTOTAL = 3 * n + 1;
  m.NBPTCOORD = 2 * n + 2;
  if (!LOC_PLACE(m, ier, message)) return;
  for (std::int32_t k = 1; k <= n; ++k) {
    const double y0 = (k - 1) * dt - T / 2, y1 = y0 + dt;
    m.point(1, k) = (y0 + y1) / 2, m.point(2, k) = (zmin + zmax) / 2;
    m.IDPOINT[std::size_t(k - 1)] = k;
    m.IDSEC[std::size_t(k - 1)] = k;
    m.NBFACETS[std::size_t(k - 1)] = 4;
    m.facette(1, k) = -(3 * k - 2);
    m.facette(2, k) = -(3 * k - 1);
    m.facette(3, k) = 3 * k + 1;
    m.facette(4, k) = -3 * k;
    const double dy2 = y1 * y1 - y0 * y0, dz2 = zmax * zmax - zmin * zmin;
    m.geom(1, k) = dt * W;
    m.geom(2, k) = (W * 0.5) * dy2;
    m.geom(3, k) = (dt * 0.5) * dz2;
    m.geom(4, k) = (y1 * y1 * y1 - y0 * y0 * y0) * (W * 0.3333333333333333);
    m.geom(5, k) = (zmax * zmax * zmax + (W / 2) * (W / 2) * (W / 2)) * dt * 0.3333333333333333;
    m.geom(6, k) = dy2 * 0.25 * dz2;
    // The level facet under the layer, its two sides (no exchange), its corners.
    LOC_FACETTE(m, 3 * k - 2, W, dt / 2, dt / 2, k, 0, k - 1, 2 * k - 1, 2 * k);
    LOC_FACETTE(m, 3 * k - 1, dt, W / 2, 0.0, k, -1, 0, 2 * k, 2 * k + 2);
    LOC_FACETTE(m, 3 * k, dt, W / 2, 0.0, k, -1, 0, 2 * k + 1, 2 * k - 1);
    m.sommet(1, 2 * k - 1) = y0, m.sommet(2, 2 * k - 1) = zmin;
    m.sommet(1, 2 * k) = y0, m.sommet(2, 2 * k) = zmax;
  }
  // The lower face (exposure 1) and the upper face (exposure 2).
  LOC_FACETTE(m, 1, W, dt / 2, dt / 2, 1, 1, 0, 1, 2);
  LOC_FACETTE(m, 3 * n + 1, W, dt / 2, 0.0, 0, 2, n, 2 * n + 1, 2 * n + 2);
  m.sommet(1, 2 * n + 1) = n * dt - T / 2, m.sommet(2, 2 * n + 1) = zmin;
  m.sommet(1, 2 * n + 2) = n * dt - T / 2, m.sommet(2, 2 * n + 2) = zmax;
  LOC_FIXER_CDG(m, ier, message);
}

}  // namespace FEU_MAILLAGE_MOD
