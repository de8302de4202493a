// Polygon outlines and the cells built on them (see FEU_MAILLAGE_POLYGONE.hpp).
#include "FEU/FEU_MAILLAGE_POLYGONE.hpp"

#include <cmath>
#include <cstdlib>

#include "FEU/FEU_MAILLAGE_INTERNE.hpp"

namespace FEU_MAILLAGE_MOD {

bool LOC_PERIMETRE_ESTDANSPERIMETRE(std::span<const double> perimetre, int lignes, double y, double z,
                                    double* angle) {
  const Table t{perimetre, lignes};
  double somme = 0.0;
  for (std::int32_t i = 1; i <= t.n(); ++i) {
    const std::int32_t s = t.succ(i);
    const double ay = t.y(i) - y, az = t.z(i) - z, by = t.y(s) - y, bz = t.z(s) - z;
    if ((ay * ay + az * az) * (by * by + bz * bz) == 0.0) {
      if (angle) *angle = 0.0;
      return true;
    }
    somme += std::atan2(ay * bz - by * az, ay * by + az * bz);
  }
  if (angle) *angle = somme;
  // (2 pi)^2, to the single-precision 0.1.
  return std::fabs(somme * somme - 39.4784175141361) < double(0.1f);
}

void LOC_PERIMETRE_GETBOUNDINGBOX(std::span<const double> perimetre, int lignes, double& ymin, double& ymax,
                                  double& zmin, double& zmax) {
  const Table t{perimetre, lignes};
  ymin = 10, ymax = -10, zmin = 10, zmax = -10;
  for (std::int32_t i = 1; i <= t.n(); ++i) {
    if (ymin > ymax) ymin = ymax = t.y(i);
    if (zmin > zmax) zmin = zmax = t.z(i);
    ymin = std::min(ymin, t.y(i)), ymax = std::max(ymax, t.y(i));
    zmin = std::min(zmin, t.z(i)), zmax = std::max(zmax, t.z(i));
  }
}

double FEU_MAILLAGE_AIRE_PERIMETRE(std::span<const double> perimetre, int lignes) {
  const Table t{perimetre, lignes};
  double s = 0.0;
  for (std::int32_t i = 1; i <= t.n(); ++i) {
    const std::int32_t j = t.succ(i);
    s += t.y(i) * t.z(j) - t.y(j) * t.z(i);
  }
  return std::fabs(s) / 2.0;
}

void LOC_CALCUL_GEOMPROP(FEU_MAILLAGE_TYPE& MAILLAGE) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
    const double p1 = m.point(1, i), p2 = m.point(2, i);
    double sa = 0, sy = 0, sz = 0, syy = 0, szz = 0, syz = 0;
    for (int k = 1; k <= m.NBFACETS[std::size_t(i - 1)]; ++k) {
      std::int32_t ia = 0, ib = 0;
      LOC_EXTREMITES(m, i, k, ia, ib);
      const double ay = m.sommet(1, ia), az = m.sommet(2, ia), by = m.sommet(1, ib), bz = m.sommet(2, ib);
      const double dy = by - ay, dz = bz - az, l2 = dy * dy + dz * dz, l = std::sqrt(l2);
      if (l == 0.0) continue;  // a facet of no length adds nothing
      // The foot H of the perpendicular from P on the facet's line, the height h
      // and the unit normal (cn, sn) from P towards the line.
      const double q = ((p1 - ay) * dy + (p2 - az) * dz) / l2;
      const double hy = p1 - ((p1 - ay) - q * dy), hz = p2 - ((p2 - az) - q * dz);
      const double wy = hy - p1, wz = hz - p2, h = std::hypot(wy, wz);
      if (h == 0.0) continue;  // P on the facet's line: a flat triangle
      const double cn = wy / h, sn = wz / h;
      const double t1 = ((ay - hy) * dy + (az - hz) * dz) / l, t2 = ((by - hy) * dy + (bz - hz) * dz) / l;
      // The triangle (P, A, B) about P, u along the normal and v along the facet.
      const double a = 0.5 * l * h;
      const double su = (t2 - t1) * h * h / 3, sv = h * (t2 * t2 - t1 * t1) / 6;
      const double iuu = (t2 - t1) * 0.25 * h * h * h, ivv = h * (t2 * t2 * t2 - t1 * t1 * t1) / 12;
      const double iuv = (t2 * t2 - t1 * t1) * 0.125 * h * h;
      sa += a;
      sy += cn * su - sn * sv;
      sz += sn * su + cn * sv;
      syy += cn * cn * iuu - 2 * cn * sn * iuv + sn * sn * ivv;
      szz += sn * sn * iuu + 2 * cn * sn * iuv + cn * cn * ivv;
      syz += cn * sn * (iuu - ivv) + (cn * cn - sn * sn) * iuv;
    }
    // From P to the section's origin.
    m.geom(1, i) = sa;
    m.geom(2, i) = sy + sa * p1;
    m.geom(3, i) = sz + sa * p2;
    m.geom(4, i) = syy + (2 * sy + sa * p1) * p1;
    m.geom(5, i) = szz + (2 * sz + sa * p2) * p2;
    m.geom(6, i) = syz + p2 * sy + p1 * (sz + sa * p2);
  }
}

void LOC_AFFECTE_EXPO(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const Table p{PERIMETRE, 3};
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    if (m.cote(3, f) != 0) continue;
    const double my = 0.5 * (m.sommet(1, m.extremite(1, f)) + m.sommet(1, m.extremite(2, f)));
    const double mz = 0.5 * (m.sommet(2, m.extremite(1, f)) + m.sommet(2, m.extremite(2, f)));
    double meilleure = double(1e15f);
    for (std::int32_t k = 1; k <= p.n(); ++k) {
      const std::int32_t s = p.succ(k);
      const double ay = p.y(k), az = p.z(k), by = p.y(s), bz = p.z(s);
      const double l = std::hypot(by - ay, bz - az);
      const double wy = my - ay, wz = mz - az;
      double d = 0.0;
      if (l == 0.0) {
        d = std::hypot(wy, wz);  // a side of no length: the distance to its point
      } else {
        const double uy = (by - ay) / l, uz = (bz - az) / l, t = uy * wy + uz * wz;
        d = t > 0.0 && t < l ? std::fabs(wy * uz - wz * uy) : t <= 0.0 ? std::hypot(wy, wz) : std::hypot(my - by, mz - bz);
      }
      if (d < meilleure) {
        meilleure = d;
        m.cote(2, f) = std::int32_t(p.c(3, k));
      }
    }
  }
}

void LOC_MAILLAGE_CHECKOKFORDIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, int& ier) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  const double relatif = double(1e-6f);
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    const int n = m.NBFACETS[std::size_t(c - 1)];
    if (n < 1) {
      ier = 1;
      continue;
    }
    for (int j = 1; j <= n; ++j) {
      const std::int32_t f = m.facette(j, c), g = m.facette(j == n ? 1 : j + 1, c), a = std::abs(f);
      const std::int32_t fin = f > 0 ? m.extremite(2, f) : m.extremite(1, -f);
      const std::int32_t debut = g > 0 ? m.extremite(1, g) : m.extremite(2, -g);
      if (fin != debut) ier = 1;
      if ((f > 0 && m.cote(1, f) != c) || (f < 0 && m.cote(3, -f) != c)) ier = 1;
      if (m.FACET_S_ENCHANGE[std::size_t(a - 1)] <= 0.0) ier = 1;
      if (m.distance(1, a) <= 0.0) ier = 1;
      if (m.geom(1, c) <= 0.0) ier = 1;
      if (m.cote(1, a) > 0 && m.cote(3, a) > 0) {
        const double l1 = m.distance(1, a), l3 = m.distance(3, a);
        if (std::fabs(l1 - l3) > relatif * std::fabs(l1)) ier = 1;
      }
    }
  }
}

void LOC_ADDPERIMETERTOMAILLAGE(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE_DECOUPE, int& ier,
                                std::span<char> message) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const Table p{PERIMETRE_DECOUPE, 2};
  const std::int32_t n = p.n();
  LOC_EXTENDPT(m, n, ier, message);
  if (ier > 0) return;
  m.NBPTCOORD = n;
  for (std::int32_t i = 1; i <= n; ++i) m.sommet(1, i) = p.y(i), m.sommet(2, i) = p.z(i);
  LOC_EXTENDFACETS(m, n, ier, message);
  if (ier > 0) return;
  m.NBFACETSTOTAL = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    m.extremite(1, i) = i, m.extremite(2, i) = i < n ? i + 1 : 1;
    m.cote(1, i) = 1, m.cote(2, i) = 1, m.cote(3, i) = 0;
  }
  LOC_EXTENDMAILLESFACET(m, n, ier, message);
  if (ier > 0) return;
  LOC_EXTENDMAILLES(m, 1, ier, message);
  if (ier > 0) return;
  m.IDPOINT[0] = 0, m.IDSEC[0] = 0, m.NBFACETS[0] = n;
  for (std::int32_t k = 1; k <= n; ++k) m.facette(k, 1) = k;
  m.NBPOINTS = 0;
}

void LOC_ADDPOINTTOVORONOI(const FEU_MAILLAGE_TYPE& MAILLAGE, double y, double z, double espacement, int& flag) {
  if (espacement <= 0.0) return;
  const double seuil = (double(0.8f) * espacement) * espacement;
  for (std::int32_t j = 1; j <= MAILLAGE.NBPOINTS; ++j) {
    const double dy = y - MAILLAGE.point(1, j), dz = z - MAILLAGE.point(2, j);
    if (dy * dy + dz * dz < seuil) return void(flag = 0);
  }
}

}  // namespace FEU_MAILLAGE_MOD
