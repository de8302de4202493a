// The grid of a rectangular section (see FEU_MAILLAGE_RECTANGLE.hpp).
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"

#include <cstdint>

#include "FEU/FEU_MAILLAGE_INTERNE.hpp"

namespace FEU_MAILLAGE_MOD {

namespace {

// The six integrals of the rectangle [y0, y1] x [z0, z1] into column c.
void LOC_PROPRIETES_RECTANGLE(FEU_MAILLAGE_TYPE& m, std::int32_t c, double y0, double y1, double z0, double z1) {
  const double dy = y1 - y0, dz = z1 - z0;
  m.geom(1, c) = dy * dz;
  m.geom(2, c) = (dz * 0.5) * (y1 * y1 - y0 * y0);
  m.geom(3, c) = (dy * 0.5) * (z1 * z1 - z0 * z0);
  m.geom(4, c) = (y1 * y1 * y1 - y0 * y0 * y0) * (dz * 0.3333333333333333);
  m.geom(5, c) = (z1 * z1 * z1 - z0 * z0 * z0) * (dy * 0.3333333333333333);
  m.geom(6, c) = (z1 * z1 - z0 * z0) * ((y1 * y1 - y0 * y0) * 0.25);
}

}  // namespace

void FEU_MAILLAGE_QUART_DE_TOUR(FEU_MAILLAGE_TYPE& MAILLAGE) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const auto tourner = [](double& y, double& z) {
    const double y0 = y;
    y = z;
    z = -y0;
  };
  for (std::int32_t c = 1; c <= m.NBPOINTS; ++c) tourner(m.point(1, c), m.point(2, c));
  for (std::int32_t p = 1; p <= m.NBPTCOORD; ++p) tourner(m.sommet(1, p), m.sommet(2, p));
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    // integrals of y, z, y2, z2, yz: y' = z, z' = -y
    const double Sy = m.geom(2, c), Sz = m.geom(3, c), Syy = m.geom(4, c), Szz = m.geom(5, c);
    m.geom(2, c) = Sz;
    m.geom(3, c) = -Sy;
    m.geom(4, c) = Szz;
    m.geom(5, c) = Syy;
    m.geom(6, c) = -m.geom(6, c);
  }
  tourner(m.CDG[0], m.CDG[1]);
}

void FEU_MAILLAGE_POUTRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                           std::span<char> message) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  // The cells are a little larger than h unless h divides the size.
  const std::int64_t py = FEU_MAILLAGE_NB_PAS(W, h), pz = FEU_MAILLAGE_NB_PAS(T, h);
  if (py < 1 || pz < 1 || py * pz > FEU_NB_MAILLES_MAX) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, LOC_TEXTE_NB_MAILLES(py, pz));
  }
  const std::int32_t ny = std::int32_t(py), nz = std::int32_t(pz);
  const double dy = W / ny, dz = T / nz;
  m.NBPOINTS = ny * nz;
  m.NBMAILLES = ny * nz;
  m.NBFACETSTOTAL = ny * (nz + 1) + nz * (ny + 1);
  m.NBPTCOORD = (ny + 1) * (nz + 1);
  if (!LOC_PLACE(m, ier, message)) return;
  const auto c = [ny](std::int32_t i, std::int32_t j) { return i + (j - 1) * ny; };
  const auto p = [ny](std::int32_t a, std::int32_t b) { return a + (b - 1) * (ny + 1); };
  const auto niveau = [ny](std::int32_t i, std::int32_t b) { return i + (b - 1) * ny; };
  const auto colonne = [ny, nz](std::int32_t a, std::int32_t j) { return ny * (nz + 1) + (j - 1) * (ny + 1) + a; };
  for (std::int32_t i = 1; i <= ny; ++i)
    for (std::int32_t j = 1; j <= nz; ++j) {
      const double y0 = (i - 1) * dy - W / 2, y1 = y0 + dy, z0 = (j - 1) * dz - T / 2, z1 = z0 + dz;
      const std::int32_t k = c(i, j);
      m.point(1, k) = (y0 + y1) / 2, m.point(2, k) = (z0 + z1) / 2;
      m.IDPOINT[std::size_t(k - 1)] = k;
      m.IDSEC[std::size_t(k - 1)] = k;
      m.NBFACETS[std::size_t(k - 1)] = 4;
      m.facette(1, k) = niveau(i, j);
      m.facette(2, k) = colonne(i + 1, j);
      m.facette(3, k) = -niveau(i, j + 1);
      m.facette(4, k) = -colonne(i, j);
      LOC_PROPRIETES_RECTANGLE(m, k, y0, y1, z0, z1);
      // Lower level facet: the z- face (exposure 3) or between rows.
      if (j == 1)
        LOC_FACETTE(m, niveau(i, j), dy, dz / 2, dz / 2, k, 3, 0, p(i, j), p(i + 1, j));
      else
        LOC_FACETTE(m, niveau(i, j), dy, dz / 2, dz / 2, k, 0, c(i, j - 1), p(i, j), p(i + 1, j));
      // Right column facet: the y+ face (exposure 2) or between columns.
      if (i == ny)
        LOC_FACETTE(m, colonne(i + 1, j), dz, dy / 2, dy / 2, k, 2, 0, p(i + 1, j), p(i + 1, j + 1));
      else
        LOC_FACETTE(m, colonne(i + 1, j), dz, dy / 2, dy / 2, k, 0, c(i + 1, j), p(i + 1, j), p(i + 1, j + 1));
      if (j == nz) LOC_FACETTE(m, niveau(i, nz + 1), dy, dz / 2, dz / 2, 0, 4, k, p(i, nz + 1), p(i + 1, nz + 1));
      if (i == 1) LOC_FACETTE(m, colonne(1, j), dz, dy / 2, dy / 2, 0, 1, k, p(1, j), p(1, j + 1));
      m.sommet(1, p(i, j)) = y0, m.sommet(2, p(i, j)) = z0;
      m.sommet(1, p(i + 1, j)) = y1, m.sommet(2, p(i + 1, j)) = z0;
      m.sommet(1, p(i, j + 1)) = y0, m.sommet(2, p(i, j + 1)) = z1;
      m.sommet(1, p(i + 1, j + 1)) = y1, m.sommet(2, p(i + 1, j + 1)) = z1;
    }
  LOC_FIXER_CDG(m, ier, message);
}

}  // namespace FEU_MAILLAGE_MOD
