// The Voronoi cells of a polygon section (see FEU_MAILLAGE_PERIMETRE.hpp).
#include "FEU/FEU_MAILLAGE_PERIMETRE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "Base/TEXTE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_INTERNE.hpp"
#include "FEU/FEU_MAILLAGE_POLYGONE.hpp"
#include "FEU/FEU_MAILLAGE_SYMETRIE.hpp"
#include "FEU/FEU_MAILLAGE_VORONOI.hpp"
#include "autres/QOR_ALEATOIRE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

using TEXTE_MOD::TEXTE_REEL;

namespace {

struct Point {
  double y, z;
};
Point operator+(Point a, Point b) { return {a.y + b.y, a.z + b.z}; }
Point operator-(Point a, Point b) { return {a.y - b.y, a.z - b.z}; }
Point operator*(double s, Point a) { return {s * a.y, s * a.z}; }
double scalaire(Point a, Point b) { return a.y * b.y + a.z * b.z; }
double norme(Point a) { return std::hypot(a.y, a.z); }
// The foot of `q` on the line through `p` along `d`.
Point pied(Point p, Point d, Point q) { return p + (scalaire(q - p, d) / scalaire(d, d)) * d; }

// The sites of the vertices and the sides of the cut perimeter (2 rows): at
// each vertex S1 on the bisector at h/2 of both sides and its two mirrors;
// along each side, pairs of an inside site at h/2 from the side and its
// mirror, no closer than 0.7 h.
// A reflex corner of the perimeter and the radius of its three sites' circle.
struct CoinRentrant {
  Point P;
  double rayon;
};

// The border sites a perimeter may have: as many as the cells of a mesh.
constexpr double SITES_DU_BORD_MAX = double(FEU_NB_MAILLES_MAX);

// What keeps a side of the cut perimeter on the cells' boundary: the inside
// sites that pair across it (its own, at h/2 from its line, and its two
// corners'). A point X of the side at abscissa x from its start lies at
// d2(x) = min over them of (x - xi)^2 + di^2 from the nearest; a site J at
// abscissa xj and distance dj from the line takes X from them when
// (x - xj)^2 + dj^2 < d2(x). Between two midpoints of successive xi the
// nearest site is one, and the difference of the two squares is linear in
// x: it is least at an end, so the side's ends and the midpoints clamped to
// the side are the only points to test.
struct GardeDeCote {
  Point A, u, n;  // its start, its unit direction, its unit normal
  double L = 0;   // its length
  std::vector<std::array<double, 2>> points;  // x, d2(x), by increasing x
  double portee2 = 0;                         // the largest d2
};

// The side from A to B guarded by its inside sites `interieurs`.
GardeDeCote LOC_GARDE_DE_COTE(Point A, Point B, const std::vector<Point>& interieurs) {
  GardeDeCote g;
  g.A = A, g.L = norme(B - A);
  g.u = (1.0 / g.L) * (B - A), g.n = {-g.u.z, g.u.y};
  std::vector<std::array<double, 2>> sites;  // xi, di^2
  for (const Point& s : interieurs) {
    const double d = scalaire(s - A, g.n);
    sites.push_back({scalaire(s - A, g.u), d * d});
  }
  std::sort(sites.begin(), sites.end());
  std::vector<double> xs{0.0, g.L};
  for (std::size_t i = 0; i + 1 < sites.size(); ++i)
    xs.push_back(std::clamp((sites[i][0] + sites[i + 1][0]) / 2, 0.0, g.L));
  std::sort(xs.begin(), xs.end());
  for (const double x : xs) {
    double d2 = std::numeric_limits<double>::infinity();
    for (const auto& [xi, di2] : sites) d2 = std::min(d2, (x - xi) * (x - xi) + di2);
    g.points.push_back({x, d2});
    g.portee2 = std::max(g.portee2, d2);
  }
  return g;
}

// True when a site at M would take a point of a guarded side from the sites
// that pair across it (with a margin of a thousandth of h squared, so that
// no Voronoi vertex of M falls on the side by rounding).
bool LOC_PREND_UN_COTE(const std::vector<GardeDeCote>& gardes, Point M, double h) {
  const double marge = 1e-3 * h * h;
  for (const GardeDeCote& g : gardes) {
    const double xj = scalaire(M - g.A, g.u), dj = scalaire(M - g.A, g.n);
    const double dx = std::max({-xj, xj - g.L, 0.0});
    if (dx * dx + dj * dj >= g.portee2 + marge) continue;  // too far from the side to reach it
    for (const auto& [x, d2] : g.points)
      if ((x - xj) * (x - xj) + dj * dj < d2 + marge) return true;
  }
  return false;
}

// The perimeters (3 x P) and steps whose diagram qvoronoi could not give
// within its time bound, with the reason it was stopped: the same outline at
// the same step is refused again at once, with that reason, instead of
// waiting out the bound once more (a section's bars, a cold run and then its
// fire case all ask for its mesh). Kept for the program's life: the outline
// and the step alone make the sites qvoronoi is given.
struct RefusVoronoi {
  std::vector<double> perimetre;
  double h = 0;
  std::string raison;
};
struct RefusVoronoiConnus {
  std::mutex garde;
  std::vector<RefusVoronoi> refus;
};
RefusVoronoiConnus& LOC_REFUS_VORONOI() {
  static RefusVoronoiConnus r;
  return r;
}

// The reason kept for the outline at step h; empty when none is.
std::string LOC_REFUS_CONNU(std::span<const double> PERIMETRE, double h) {
  RefusVoronoiConnus& r = LOC_REFUS_VORONOI();
  const std::lock_guard verrou(r.garde);
  for (const RefusVoronoi& k : r.refus)
    if (k.h == h && std::equal(k.perimetre.begin(), k.perimetre.end(), PERIMETRE.begin(), PERIMETRE.end()))
      return k.raison;
  return {};
}

void LOC_GARDER_REFUS(std::span<const double> PERIMETRE, double h, std::span<const char> message) {
  std::string raison(message.data(), message.size());
  raison.erase(raison.find_last_not_of(' ') + 1);
  RefusVoronoiConnus& r = LOC_REFUS_VORONOI();
  const std::lock_guard verrou(r.garde);
  r.refus.push_back({std::vector<double>(PERIMETRE.begin(), PERIMETRE.end()), h, std::move(raison)});
}

// False, nothing added along the sides, when the pairs along the sides
// would pass SITES_DU_BORD_MAX (`paires` their count): a corner so sharp
// that its sites stand far off the perimeter asks for more than any mesh
// may hold.
bool LOC_SITES_DU_BORD(const Table& p, double h, std::vector<double>& sites, std::vector<CoinRentrant>& rentrants,
                       std::vector<GardeDeCote>& gardes, double& paires) {
  const std::int32_t np = p.n();
  // Per side: inside near its start, its mirror, inside near its end, its mirror.
  std::vector<std::array<Point, 4>> cotes(std::size_t(np) + 1);
  for (std::int32_t k = 1; k <= np; ++k) {
    const Point P{p.y(k), p.z(k)}, A{p.y(p.pred(k)), p.z(p.pred(k))}, B{p.y(p.succ(k)), p.z(p.succ(k))};
    const Point d1 = A - P, d2 = B - P;
    const Point Q = P + (1.0 / norme(d1)) * d1 + (1.0 / norme(d2)) * d2;
    const double w = norme(pied(P, d1, Q) - Q);
    const Point S1 = P + ((h / 2) / (norme(d1) * w)) * d1 + ((h / 2) / (w * norme(d2))) * d2;
    const Point S2 = 2.0 * pied(P, d1, S1) - S1, S3 = 2.0 * pied(P, d2, S1) - S1;
    for (const Point& s : {S1, S2, S3}) sites.push_back(s.y), sites.push_back(s.z);
    const std::int32_t j = p.pred(k);  // the side that ends at P
    if (LOC_PERIMETRE_ESTDANSPERIMETRE(p.v, 2, S1.y, S1.z)) {
      cotes[std::size_t(k)][0] = S1, cotes[std::size_t(k)][1] = S3;
      cotes[std::size_t(j)][2] = S1, cotes[std::size_t(j)][3] = S2;
    } else {
      cotes[std::size_t(k)][0] = S3, cotes[std::size_t(k)][1] = S1;
      cotes[std::size_t(j)][2] = S2, cotes[std::size_t(j)][3] = S1;
      rentrants.push_back({P, norme(S1 - P)});
    }
  }
  paires = 0.0;
  for (std::int32_t k = 1; k <= np; ++k) {
    const auto& [I1, O1, I2, O2] = cotes[std::size_t(k)];
    paires += std::max(std::floor(norme(O2 - O1) / (0.7 * h)) - 1.0, 0.0);
  }
  if (!(paires <= SITES_DU_BORD_MAX)) return false;
  for (std::int32_t k = 1; k <= np; ++k) {
    const auto& [I1, O1, I2, O2] = cotes[std::size_t(k)];
    const std::int32_t n = std::int32_t(std::floor(norme(O2 - O1) / (0.7 * h)));
    std::vector<Point> interieurs{I1, I2};
    for (std::int32_t j = 1; j < n; ++j) {
      const double t = double(j) / n;
      const Point i = I1 + t * (I2 - I1), o = O1 + t * (O2 - O1);
      sites.push_back(i.y), sites.push_back(i.z), sites.push_back(o.y), sites.push_back(o.z);
      interieurs.push_back(i);
    }
    gardes.push_back(LOC_GARDE_DE_COTE(Point{p.y(k), p.z(k)}, Point{p.y(p.succ(k)), p.z(p.succ(k))}, interieurs));
  }
  return true;
}

// Random sites inside the cut perimeter, no closer than about 0.894 h to any
// site nor inside the circle of a reflex corner's three sites (a site there
// would take the corner from them, and the boundary would leave the
// perimeter) nor nearer a side than the sites that pair across it (its cell
// would cross the side: near a sharp corner, whose sites stand far from its
// tip), until 100 inside candidates in a row were refused. The sites are
// kept in square buckets of side h, so a candidate is compared with the
// sites of the 3 x 3 buckets around it only (the threshold is below h): the
// same sites as a comparison with all of them.
void LOC_SITES_INTERIEURS(const Table& p, double h, std::vector<double>& sites,
                          const std::vector<CoinRentrant>& rentrants, const std::vector<GardeDeCote>& gardes) {
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  LOC_PERIMETRE_GETBOUNDINGBOX(p.v, 2, ymin, ymax, zmin, zmax);
  const double seuil = double(0.8f) * h * h;
  // Buckets over the box widened by one, so that the border sites (within h
  // of the sides, inside or mirrored out) fall in one too.
  const double y0 = ymin - h, z0 = zmin - h;
  const std::int64_t ny = h > 0 ? std::int64_t((ymax - ymin) / h) + 3 : 1;
  const std::int64_t nz = h > 0 ? std::int64_t((zmax - zmin) / h) + 3 : 1;
  std::vector<std::vector<std::int32_t>> seaux(std::size_t(ny * nz));
  auto seau = [&](double y, double z, std::int64_t& iy, std::int64_t& iz) {
    iy = h > 0 ? std::clamp<std::int64_t>(std::int64_t(std::floor((y - y0) / h)), 0, ny - 1) : 0;
    iz = h > 0 ? std::clamp<std::int64_t>(std::int64_t(std::floor((z - z0) / h)), 0, nz - 1) : 0;
  };
  auto ranger = [&](std::size_t j) {
    std::int64_t iy = 0, iz = 0;
    seau(sites[2 * j], sites[2 * j + 1], iy, iz);
    seaux[std::size_t(iy * nz + iz)].push_back(std::int32_t(j));
  };
  // A site far outside the widened box (none is) would need every bucket:
  // such sites are compared one by one.
  std::vector<std::int32_t> dehors;
  for (std::size_t j = 0; j < sites.size() / 2; ++j) {
    const double y = sites[2 * j], z = sites[2 * j + 1];
    if (h > 0 && (y < y0 || z < z0 || y >= y0 + double(ny) * h || z >= z0 + double(nz) * h))
      dehors.push_back(std::int32_t(j));
    else
      ranger(j);
  }
  auto proche = [&](double y, double z) {
    if (h <= 0) return false;
    const auto trop_pres = [&](std::int32_t j) {
      const double dy = y - sites[2 * std::size_t(j)], dz = z - sites[2 * std::size_t(j) + 1];
      return dy * dy + dz * dz < seuil;
    };
    for (const std::int32_t j : dehors)
      if (trop_pres(j)) return true;
    std::int64_t iy = 0, iz = 0;
    seau(y, z, iy, iz);
    for (std::int64_t a = std::max<std::int64_t>(iy - 1, 0); a <= std::min(iy + 1, ny - 1); ++a)
      for (std::int64_t b = std::max<std::int64_t>(iz - 1, 0); b <= std::min(iz + 1, nz - 1); ++b)
        for (const std::int32_t j : seaux[std::size_t(a * nz + b)])
          if (trop_pres(j)) return true;
    return false;
  };
  for (int rejets = 0; rejets < 100;) {
    const double r1 = QOR_ALEATOIRE_MOD::QOR_ALEATOIRE(), r2 = QOR_ALEATOIRE_MOD::QOR_ALEATOIRE();
    const double y = ymin + r1 * (ymax - ymin), z = zmin + r2 * (zmax - zmin);
    if (!LOC_PERIMETRE_ESTDANSPERIMETRE(p.v, 2, y, z)) continue;
    const bool dans_un_coin = std::any_of(rentrants.begin(), rentrants.end(), [&](const CoinRentrant& c) {
      return norme(Point{y, z} - c.P) <= c.rayon;
    });
    if (dans_un_coin || proche(y, z) || LOC_PREND_UN_COTE(gardes, Point{y, z}, h)) {
      ++rejets;
    } else {
      sites.push_back(y), sites.push_back(z);
      ranger(sites.size() / 2 - 1);
      rejets = 0;
    }
  }
}

// Cells and facets from the Voronoi diagram of the sites: a cell per site
// inside the cut perimeter, a facet per ridge touching a cell, its cell on
// side 1 when it has one only. The consistency tests set `controle` to 1.
void LOC_CELLULES_ET_FACETTES(FEU_MAILLAGE_TYPE& m, const Table& p, std::span<const double> sites,
                              std::int32_t premier_interieur, EchangeVoronoi& v, int& controle) {
  const std::int32_t N = std::int32_t(sites.size() / 2);
  const std::size_t lignes = std::size_t(v.maxn) + 2;
  auto cellule = [&](std::int32_t site) -> std::int32_t& { return v.CELLS[lignes * std::size_t(site)]; };
  auto sommet_region = [&](std::int32_t site, int k) { return v.CELLS[lignes * std::size_t(site) + 1 + std::size_t(k)]; };
  std::int32_t c = 0;
  for (std::int32_t i = 0; i < N; ++i) {
    // The interior sites were drawn inside; the border sites and their mirrors are tested.
    if (i < premier_interieur &&
        !LOC_PERIMETRE_ESTDANSPERIMETRE(p.v, 2, sites[2 * std::size_t(i)], sites[2 * std::size_t(i) + 1]))
      continue;
    ++c;
    m.point(1, c) = sites[2 * std::size_t(i)], m.point(2, c) = sites[2 * std::size_t(i) + 1];
    m.IDPOINT[std::size_t(c - 1)] = c;
    m.IDSEC[std::size_t(c - 1)] = 1;
    const std::int32_t n = v.CELLS[lignes * std::size_t(i) + 1];
    m.NBFACETS[std::size_t(c - 1)] = n;
    cellule(i) = c;
    for (int k = 1; k <= n; ++k) {
      std::int32_t& numero = v.SUMMITSVINDEX[std::size_t(sommet_region(i, k))];
      if (numero != 0) continue;
      numero = ++m.NBPTCOORD;
      m.sommet(1, numero) = v.SUMMITSVORONOI[2 * std::size_t(sommet_region(i, k))];
      m.sommet(2, numero) = v.SUMMITSVORONOI[2 * std::size_t(sommet_region(i, k)) + 1];
    }
  }
  m.NBPOINTS = m.NBMAILLES = c;
  std::fill(m.FACETSID.begin(), m.FACETSID.end(), 0);
  std::fill(m.FACET_MAILLE.begin(), m.FACET_MAILLE.end(), 0);
  m.NBFACETSTOTAL = 0;
  for (std::int32_t r = 0; r < v.R; ++r) {
    const std::int32_t s1 = v.EDGES[5 * std::size_t(r)], s2 = v.EDGES[5 * std::size_t(r) + 1];
    const std::int32_t pv = v.EDGES[5 * std::size_t(r) + 2], qv = v.EDGES[5 * std::size_t(r) + 3];
    const std::int32_t c1 = cellule(s1), c2 = cellule(s2);
    if (c1 <= 0 && c2 <= 0) continue;  // outside the section
    const std::int32_t f = ++m.NBFACETSTOTAL;
    const Point A{v.SUMMITSVORONOI[2 * std::size_t(pv)], v.SUMMITSVORONOI[2 * std::size_t(pv) + 1]};
    const Point B{v.SUMMITSVORONOI[2 * std::size_t(qv)], v.SUMMITSVORONOI[2 * std::size_t(qv) + 1]};
    const double L = norme(B - A);
    const Point normale{-(B.z - A.z) / L, (B.y - A.y) / L};  // to the left of A -> B
    m.FACET_S_ENCHANGE[std::size_t(f - 1)] = L;
    m.cote(1, f) = m.cote(3, f) = 0;
    m.distance(2, f) = 0.0;
    for (const std::int32_t cc : {c1, c2}) {
      if (cc <= 0) continue;
      const double s = scalaire(Point{m.point(1, cc), m.point(2, cc)} - A, normale);
      const int rang = s > 0 ? 1 : 3;
      if (m.cote(rang, f) != 0) controle = 1;  // that side holds a cell already
      m.cote(rang, f) = cc;
      m.distance(1, f) = m.distance(3, f) = std::fabs(s);
      const std::int32_t site = cc == c1 ? s1 : s2;
      const int n = m.NBFACETS[std::size_t(cc - 1)];
      for (int k = 1; k <= n; ++k) {
        const std::int32_t a = sommet_region(site, k), b = sommet_region(site, k == n ? 1 : k + 1);
        if ((a == pv && b == qv) || (a == qv && b == pv)) {
          if (m.facette(k, cc) != 0) controle = 1;  // the slot holds a facet already
          m.facette(k, cc) = a == pv ? f : -f;
        }
      }
    }
    if (m.cote(1, f) == 0) {
      // The one cell is on the right: the facet is turned round.
      m.extremite(1, f) = v.SUMMITSVINDEX[std::size_t(qv)], m.extremite(2, f) = v.SUMMITSVINDEX[std::size_t(pv)];
      m.cote(1, f) = m.cote(3, f), m.cote(3, f) = 0;
      m.distance(1, f) = m.distance(3, f), m.distance(3, f) = 0.0;
      const std::int32_t cc = m.cote(1, f);
      if (cc <= 0) {
        controle = 1;
        continue;
      }
      for (int k = 1; k <= m.NBFACETS[std::size_t(cc - 1)]; ++k)
        if (std::abs(m.facette(k, cc)) == f) m.facette(k, cc) = -m.facette(k, cc);
    } else {
      m.extremite(1, f) = v.SUMMITSVINDEX[std::size_t(pv)], m.extremite(2, f) = v.SUMMITSVINDEX[std::size_t(qv)];
    }
  }
}

// The distance from M to the segment [A, B].
double LOC_DISTANCE_SEGMENT(Point M, Point A, Point B) {
  const Point d = B - A;
  const double l2 = scalaire(d, d);
  const double t = l2 > 0 ? std::clamp(scalaire(M - A, d) / l2, 0.0, 1.0) : 0.0;
  return norme(M - (A + t * d));
}

// The end points of the exposed facets put back on the cut perimeter. Each
// exposed facet is the ridge between an inside site and its mirror in a
// side, so its ends lie on that side, and a vertex's three sites meet at the
// vertex itself; but the sites reach qvoronoi with eight digits, and at a
// sharp corner, whose three sites span a short arc, the rounding moves the
// meeting point by far more. An end within h/1000 of a vertex goes to it,
// else one within h/1000 of a side goes to its foot; one farther off is
// left for the fidelity check to refuse.
void LOC_RECALER_BORD(FEU_MAILLAGE_TYPE& m, const Table& p, double h) {
  const double tol = 1e-3 * h;
  std::vector<char> fait(std::size_t(m.NBPTCOORD) + 1, 0);
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    if (m.cote(3, f) != 0) continue;
    for (int r = 1; r <= 2; ++r) {
      const std::int32_t e = m.extremite(r, f);
      if (e <= 0 || e > m.NBPTCOORD || fait[std::size_t(e)]) continue;
      fait[std::size_t(e)] = 1;
      const Point M{m.sommet(1, e), m.sommet(2, e)};
      Point meilleur = M;
      double dmin = tol;
      bool sommet = false;
      for (std::int32_t k = 1; k <= p.n() && !sommet; ++k) {
        const Point A{p.y(k), p.z(k)}, B{p.y(p.succ(k)), p.z(p.succ(k))};
        if (norme(M - A) <= tol) {
          meilleur = A, sommet = true;
        } else if (const double d = LOC_DISTANCE_SEGMENT(M, A, B); d <= dmin) {
          dmin = d, meilleur = pied(A, B - A, M);
        }
      }
      m.sommet(1, e) = meilleur.y, m.sommet(2, e) = meilleur.z;
    }
  }
}

// Every cell's list turned counter-clockwise (reversed when the region was
// listed clockwise), then checked: a facet each slot, a closed chain, each
// facet naming the cell on the side its sign says.
void LOC_SENS_DES_CELLULES(FEU_MAILLAGE_TYPE& m, int& controle) {
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    const int n = m.NBFACETS[std::size_t(c - 1)];
    if (n < 1) {
      controle = 1;
      continue;
    }
    const std::int32_t t = m.facette(1, c);
    if ((t > 0 && m.cote(3, t) == c) || (t < 0 && m.cote(1, -t) == c)) {
      std::vector<std::int32_t> temp(std::size_t(n) + 1);
      for (int k = 1; k <= n; ++k) temp[std::size_t(k)] = -m.facette(n + 1 - k, c);
      for (int k = 1; k <= n; ++k) m.facette(k, c) = temp[std::size_t(k)];
    }
    for (int k = 1; k <= n; ++k) {
      const std::int32_t f = m.facette(k, c), g = m.facette(k == n ? 1 : k + 1, c);
      if (f == 0 || g == 0) {
        controle = 1;
        continue;
      }
      const std::int32_t fin = f > 0 ? m.extremite(2, f) : m.extremite(1, -f);
      const std::int32_t debut = g > 0 ? m.extremite(1, g) : m.extremite(2, -g);
      if (fin != debut || (f > 0 && m.cote(1, f) != c) || (f < 0 && m.cote(3, -f) != c)) controle = 1;
    }
  }
}

// What the site construction needs of the cut perimeter: no side shorter
// than the step, no three successive points on a line (no corner to place
// sites around), no two sides that do not meet closer than the step (the
// sites of the one and the mirrors of the other would mix). "" when it
// holds, else what is wrong, with its figures.
std::string LOC_PERIMETRE_MAILLABLE(const Table& p, double h) {
  const std::int32_t n = p.n();
  const auto point = [&](std::int32_t k) { return Point{p.y(k), p.z(k)}; };
  const std::string pas = " pour un pas de " + TEXTE_REEL(h) + " m";
  for (std::int32_t k = 1; k <= n; ++k) {
    const Point P = point(k), A = point(p.pred(k)), B = point(p.succ(k));
    const double la = norme(A - P), lb = norme(B - P);
    if (lb < h)
      return "cote du perimetre plus court que le pas de maillage : cote de " + TEXTE_REEL(lb) + " m depuis y " +
             TEXTE_REEL(P.y) + " z " + TEXTE_REEL(P.z) + pas;
    const double croix = ((A - P).y * (B - P).z - (A - P).z * (B - P).y) / (la * lb);
    if (std::fabs(croix) < 1e-9 && scalaire(A - P, B - P) < 0)
      return "trois points du perimetre alignes : en y " + TEXTE_REEL(P.y) + " z " + TEXTE_REEL(P.z);
  }
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = i + 2; j <= n; ++j) {
      if (i == 1 && j == n) continue;  // the sides from point 1 and to it meet there
      const Point a = point(i), b = point(p.succ(i)), c = point(j), d = point(p.succ(j));
      const double dist = std::min({LOC_DISTANCE_SEGMENT(a, c, d), LOC_DISTANCE_SEGMENT(b, c, d),
                                    LOC_DISTANCE_SEGMENT(c, a, b), LOC_DISTANCE_SEGMENT(d, a, b)});
      if (dist < h)
        return "section plus mince que le pas de maillage : " + TEXTE_REEL(dist) + " m entre les cotes depuis y " +
               TEXTE_REEL(a.y) + " z " + TEXTE_REEL(a.z) + " et y " + TEXTE_REEL(c.y) + " z " + TEXTE_REEL(c.z) + pas;
    }
  return {};
}

// The area, the box and the cell counts of a perimeter at step h: the
// cells its area holds (truncated as FEU_MAILLAGE_NB_PAS does) and the
// steps squared of its box (the interior sites are drawn over the box);
// `fini` false when a coordinate or the step is not finite, or the step
// not positive.
struct ComptePerimetre {
  bool fini = false;
  double aire = 0, largeur = 0, hauteur = 0, mailles = 0, boite = 0;
};
ComptePerimetre LOC_COMPTE_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h) {
  ComptePerimetre c;
  const Table t{PERIMETRE, lignes};
  for (std::int32_t i = 1; i <= t.n(); ++i)
    if (!std::isfinite(t.y(i)) || !std::isfinite(t.z(i))) return c;
  if (!(h > 0) || !std::isfinite(h)) return c;
  c.fini = true;
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  LOC_PERIMETRE_GETBOUNDINGBOX(PERIMETRE, lignes, ymin, ymax, zmin, zmax);
  c.largeur = ymax - ymin, c.hauteur = zmax - zmin;
  c.aire = FEU_MAILLAGE_AIRE_PERIMETRE(PERIMETRE, lignes);
  // As FEU_MAILLAGE_NB_PAS: a quotient a rounding below a whole number keeps it.
  constexpr double JEU = 1.0e-9;
  c.mailles = std::floor(c.aire / (h * h) * (1.0 + JEU));
  // A flat box still holds a row of cells.
  c.boite = std::floor(std::max(c.largeur, h) / h * (1.0 + JEU)) * std::floor(std::max(c.hauteur, h) / h * (1.0 + JEU));
  return c;
}

// The mesh of a polygon must have its boundary on the perimeter's sides and
// convex cells holding their points: a site set too coarse for the polygon
// gives neither.
bool LOC_MAILLAGE_FIDELE(const FEU_MAILLAGE_TYPE& m, std::span<const double> PERIMETRE) {
  const Table p{PERIMETRE, 3};
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  LOC_PERIMETRE_GETBOUNDINGBOX(PERIMETRE, 3, ymin, ymax, zmin, zmax);
  const double tol = 1e-7 * std::max(ymax - ymin, zmax - zmin);
  const auto sur_le_bord = [&](double y, double z) {
    for (std::int32_t k = 1; k <= p.n(); ++k)
      if (LOC_DISTANCE_SEGMENT(Point{y, z}, Point{p.y(k), p.z(k)}, Point{p.y(p.succ(k)), p.z(p.succ(k))}) <= tol)
        return true;
    return false;
  };
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    if (m.cote(3, f) != 0) continue;
    for (int r = 1; r <= 2; ++r)
      if (!sur_le_bord(m.sommet(1, m.extremite(r, f)), m.sommet(2, m.extremite(r, f)))) return false;
  }
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    const int n = m.NBFACETS[std::size_t(c - 1)];
    for (int k = 1; k <= n; ++k) {
      std::int32_t a = 0, b = 0, b2 = 0, unused = 0;
      LOC_EXTREMITES(m, c, k, a, b);
      LOC_EXTREMITES(m, c, k == n ? 1 : k + 1, unused, b2);
      const Point u{m.sommet(1, b) - m.sommet(1, a), m.sommet(2, b) - m.sommet(2, a)};
      const Point v{m.sommet(1, b2) - m.sommet(1, b), m.sommet(2, b2) - m.sommet(2, b)};
      // Its point on the left of every facet, and every turn to the left.
      const Point w{m.point(1, c) - m.sommet(1, a), m.point(2, c) - m.sommet(2, a)};
      if (u.y * w.z - u.z * w.y < 0.0) return false;
      if (u.y * v.z - u.z * v.y < -1e-12 * (scalaire(u, u) + scalaire(v, v))) return false;
    }
  }
  return true;
}

}  // namespace

std::int64_t FEU_MAILLAGE_NB_MAILLES_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h) {
  const ComptePerimetre c = LOC_COMPTE_PERIMETRE(PERIMETRE, lignes, h);
  const double max = double(FEU_NB_MAILLES_MAX);
  if (!c.fini || !(c.mailles <= max) || !(c.boite <= max)) return -1;
  return std::int64_t(c.mailles);
}

std::string FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h) {
  const ComptePerimetre c = LOC_COMPTE_PERIMETRE(PERIMETRE, lignes, h);
  const std::string max = ", au plus " + std::to_string(FEU_NB_MAILLES_MAX);
  if (!c.fini) return "perimetre non fini ou pas de maillage non fini, nul ou negatif";
  if (!(c.mailles <= double(FEU_NB_MAILLES_MAX)))
    return TEXTE_MOD::TEXTE_COMPTE(c.mailles, double(FEU_NB_MAILLES_MAX)) + " mailles, aire " + TEXTE_REEL(c.aire) +
           " m2 au pas de " + TEXTE_REEL(h) + " m" + max;
  if (!(c.boite <= double(FEU_NB_MAILLES_MAX)))
    return "boite englobante de " + TEXTE_REEL(c.largeur) + " x " + TEXTE_REEL(c.hauteur) + " m, " +
           TEXTE_MOD::TEXTE_COMPTE(c.boite, double(FEU_NB_MAILLES_MAX)) + " mailles au pas de " + TEXTE_REEL(h) + " m" +
           max;
  return {};
}

std::string FEU_MAILLAGE_DEFAUT_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h) {
  const Table t{PERIMETRE, lignes};
  for (std::int32_t k = 1; k <= t.n(); ++k) {
    const std::int32_t s = t.succ(k);
    const double l = std::hypot(t.y(s) - t.y(k), t.z(s) - t.z(k));
    if (l < h)
      return "cote du perimetre plus court que le pas de maillage : cote " + std::to_string(k) + " de " +
             TEXTE_REEL(l) + " m pour un pas de " + TEXTE_REEL(h) + " m";
  }
  const double aire = FEU_MAILLAGE_AIRE_PERIMETRE(PERIMETRE, lignes);
  if (aire < h * h)
    return "aire du perimetre plus petite qu'une maille : " + TEXTE_REEL(aire) + " m2 pour un pas de " + TEXTE_REEL(h) +
           " m";
  return {};
}

void FEU_MAILLAGE_PERIMETRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE, double h, int& ier,
                              std::span<char> message, double delai) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  m.NBPOINTS = m.NBMAILLES = m.NBFACETSTOTAL = m.NBPTCOORD = 0;
  // The cells and the outline checked before any room is taken or any site
  // drawn (a section stored by an earlier version may not have been).
  std::string refus = FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE(PERIMETRE, 3, h);
  if (refus.empty()) refus = FEU_MAILLAGE_DEFAUT_PERIMETRE(PERIMETRE, 3, h);
  if (!refus.empty()) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, refus);
  }
  if (const std::string raison = LOC_REFUS_CONNU(PERIMETRE, h); !raison.empty()) {
    ier = FM_DELAI_VORONOI;
    return LOC_MESSAGE(message, raison + " (deja pour ce perimetre a ce pas : qvoronoi n'est pas relance)");
  }
  bool sym_y = false, sym_z = false;
  std::vector<double> decoupe;
  LOC_DETECTSYMMETRY(PERIMETRE, sym_y, sym_z, decoupe, ier, message);
  if (ier != 0) return;
  const Table p{decoupe, 2};
  refus = LOC_PERIMETRE_MAILLABLE(p, h);
  if (!refus.empty()) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, refus);
  }
  std::vector<double> sites;
  std::vector<CoinRentrant> rentrants;
  std::vector<GardeDeCote> gardes;
  std::int32_t premier_interieur = 0;  // the sites before it are the border's
  try {
    double paires = 0;
    if (!LOC_SITES_DU_BORD(p, h, sites, rentrants, gardes, paires)) {
      ier = FM_INDEX;
      return LOC_MESSAGE(message, "angle du perimetre trop aigu pour le pas " + TEXTE_REEL(h) +
                                      " m : " + TEXTE_REEL(2 * paires) + " sites le long des cotes, au plus " +
                                      TEXTE_REEL(2 * SITES_DU_BORD_MAX));
    }
  } catch (const std::bad_alloc&) {
    ier = 1000;
    return LOC_MESSAGE(message, TEXTE_MEMOIRE);
  }
  try {
    premier_interieur = std::int32_t(sites.size() / 2);
    LOC_SITES_INTERIEURS(p, h, sites, rentrants, gardes);
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
  const std::int32_t N = std::int32_t(sites.size() / 2);
  EchangeVoronoi v;
  LOC_ECHANGE_VORONOI(sites, N, v, ier, message, {}, delai);
  if (ier == FM_DELAI_VORONOI) LOC_GARDER_REFUS(PERIMETRE, h, message);
  if (ier != 0) return;
  LOC_EXTENDPOINTS(m, N, ier, message);
  if (ier == 0) LOC_EXTENDMAILLES(m, N, ier, message);
  if (ier == 0) LOC_EXTENDMAILLESFACET(m, v.maxn, ier, message);
  if (ier == 0) LOC_EXTENDFACETS(m, v.R + 1, ier, message);
  if (ier == 0) LOC_EXTENDPT(m, v.nv, ier, message);
  if (ier != 0) return;
  int controle = 0;
  LOC_CELLULES_ET_FACETTES(m, p, sites, premier_interieur, v, controle);
  LOC_SENS_DES_CELLULES(m, controle);
  LOC_RECALER_BORD(m, p, h);
  LOC_DEPLIE_MAILLAGE(m, sym_y, sym_z, ier, message);
  if (ier != 0) return;
  LOC_CALCUL_GEOMPROP(m);
  LOC_AFFECTE_EXPO(m, PERIMETRE);
  // A mesh that fails its checks is refused, not handed to the diffusion.
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(m, ier);
  if (controle != 0 || ier != 0 || !LOC_MAILLAGE_FIDELE(m, PERIMETRE)) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, "maillage de la section incoherent");
  }
  LOC_FIXER_CDG(m, ier, message);
}

bool FEU_MAILLAGE_SITE_PREND_COTE(std::array<double, 2> A, std::array<double, 2> B,
                                  std::span<const std::array<double, 2>> interieurs, std::array<double, 2> M, double h) {
  std::vector<Point> sites;
  for (const auto& s : interieurs) sites.push_back({s[0], s[1]});
  const std::vector<GardeDeCote> gardes{LOC_GARDE_DE_COTE({A[0], A[1]}, {B[0], B[1]}, sites)};
  return LOC_PREND_UN_COTE(gardes, {M[0], M[1]}, h);
}

}  // namespace FEU_MAILLAGE_MOD
