// A plain peer of the moving-load run of structures_generees::
// grillage_charges_mobiles (the deck grillage of the traffic engine, LM1
// case), doing the same mathematics the straightforward way: the grid's
// stiffness (3 equations a node: DZ, RX, RY; Euler-Bernoulli bending and
// Saint-Venant torsion per bar), its nodes in reverse Cuthill-McKee order, a
// skyline Cholesky factorisation, the solves of unit loads at the deck nodes'
// three directions (16 right-hand sides at a time), every line of the run read
// from those solves by the symmetry of K (a section's effect or a support's
// reaction of a unit force at each deck point, and of a unit torque about
// the deck line: the eccentricity across), and a simplified LM1 placement
// per line (two lanes of 3 m and the remaining area at fixed positions
// across the 7 m zone, lane 1 at either edge; each lane's tandem at its best
// abscissa on the sweep of the points, the UDL on the parts of one sign).
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace pair_lm1_grillage {

struct Barre {
  int o, e;       // nodes (0-based)
  double EI, GJ;  // bending about the in-plane normal, torsion
};

// The grillage of `travees` spans of 50 m as the generator writes it.
struct Grille {
  int travees, nt, ng, nn;
  std::vector<std::array<double, 2>> xy;
  std::vector<Barre> barres;
  std::vector<int> appuis;  // nodes held in DZ and RX
  explicit Grille(int t) : travees(t), nt(4 * t), ng(25 * nt), nn((nt + 1) + 2 * (ng + 1)) {
    constexpr double E = 34000000.0, G = E / 2.4;
    xy.resize(std::size_t(nn));
    for (int i = 0; i <= nt; ++i) xy[std::size_t(i)] = {12.5 * i, 0.0};
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i <= ng; ++i) xy[std::size_t(poutre(j, i))] = {0.5 * i, j == 0 ? -3.0 : 3.0};
    for (int i = 0; i < nt; ++i) barres.push_back({i, i + 1, E * 0.0013, G * 0.005});
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < ng; ++i) barres.push_back({poutre(j, i), poutre(j, i + 1), E * 0.169, G * 0.12});
    for (int i = 0; i <= nt; ++i) {
      barres.push_back({poutre(0, 25 * i), i, E * 0.033, G * 0.011});
      barres.push_back({i, poutre(1, 25 * i), E * 0.033, G * 0.011});
    }
    for (int k = 0; k <= travees; ++k)
      for (int j = 0; j < 2; ++j) appuis.push_back(poutre(j, 100 * k));
  }
  int poutre(int j, int i) const { return nt + 1 + j * (ng + 1) + i; }
  double longueur(const Barre& b) const {
    const auto& a = xy[std::size_t(b.o)];
    const auto& c = xy[std::size_t(b.e)];
    return std::hypot(c[0] - a[0], c[1] - a[1]);
  }
  // The bar's 6 x 6 stiffness in the global directions (DZ, RX, RY at each end).
  std::array<double, 36> rigidite(const Barre& b) const {
    const double L = longueur(b);
    const double c = (xy[std::size_t(b.e)][0] - xy[std::size_t(b.o)][0]) / L;
    const double s = (xy[std::size_t(b.e)][1] - xy[std::size_t(b.o)][1]) / L;
    // Local (w, torsion, rotation about the in-plane normal): dw/ds = -rotation.
    const double f = b.EI / (L * L * L), t = b.GJ / L;
    const double kl[6][6] = {{12 * f, 0, -6 * L * f, -12 * f, 0, -6 * L * f},
                             {0, t, 0, 0, -t, 0},
                             {-6 * L * f, 0, 4 * L * L * f, 6 * L * f, 0, 2 * L * L * f},
                             {-12 * f, 0, 6 * L * f, 12 * f, 0, 6 * L * f},
                             {0, -t, 0, 0, t, 0},
                             {-6 * L * f, 0, 2 * L * L * f, 6 * L * f, 0, 4 * L * L * f}};
    double T[6][6] = {};
    for (int e = 0; e < 2; ++e) {
      T[3 * e][3 * e] = 1.0;
      T[3 * e + 1][3 * e + 1] = c, T[3 * e + 1][3 * e + 2] = s;
      T[3 * e + 2][3 * e + 1] = -s, T[3 * e + 2][3 * e + 2] = c;
    }
    std::array<double, 36> k{};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        double a = 0.0;
        for (int p = 0; p < 6; ++p)
          for (int q = 0; q < 6; ++q) a += T[p][i] * kl[p][q] * T[q][j];
        k[std::size_t(6 * i + j)] = a;
      }
    return k;
  }
};

// K in skyline storage over the equations of the free directions, nodes in
// reverse Cuthill-McKee order.
struct Ciel {
  std::vector<int> eq;          // equation of node direction 3 n + d, -1 when held
  int neq = 0;
  std::vector<int> haut;        // first row of each column
  std::vector<std::size_t> deb; // start of each column (rows haut..j)
  std::vector<double> a;

  explicit Ciel(const Grille& g) {
    // Reverse Cuthill-McKee from a node of least degree, the farthest of a first sweep.
    std::vector<std::vector<int>> voisins(std::size_t(g.nn));
    for (const Barre& b : g.barres) voisins[std::size_t(b.o)].push_back(b.e), voisins[std::size_t(b.e)].push_back(b.o);
    const auto parcours = [&](int depart) {
      std::vector<int> ordre, vu(std::size_t(g.nn), 0);
      std::deque<int> file{depart};
      vu[std::size_t(depart)] = 1;
      while (!file.empty()) {
        const int n = file.front();
        file.pop_front();
        ordre.push_back(n);
        std::vector<int> v = voisins[std::size_t(n)];
        std::sort(v.begin(), v.end(), [&](int x, int y) { return voisins[std::size_t(x)].size() < voisins[std::size_t(y)].size(); });
        for (int m : v)
          if (!vu[std::size_t(m)]) vu[std::size_t(m)] = 1, file.push_back(m);
      }
      return ordre;
    };
    std::vector<int> ordre = parcours(parcours(0).back());
    std::reverse(ordre.begin(), ordre.end());
    std::vector<char> tenu(std::size_t(3 * g.nn), 0);
    for (int n : g.appuis) tenu[std::size_t(3 * n)] = tenu[std::size_t(3 * n + 1)] = 1;
    eq.assign(std::size_t(3 * g.nn), -1);
    for (int n : ordre)
      for (int d = 0; d < 3; ++d)
        if (!tenu[std::size_t(3 * n + d)]) eq[std::size_t(3 * n + d)] = neq++;
    haut.resize(std::size_t(neq));
    for (int j = 0; j < neq; ++j) haut[std::size_t(j)] = j;
    for (const Barre& b : g.barres) {
      const auto e = equations(b);
      int m = neq;
      for (int x : e)
        if (x >= 0) m = std::min(m, x);
      for (int x : e)
        if (x >= 0) haut[std::size_t(x)] = std::min(haut[std::size_t(x)], m);
    }
    deb.resize(std::size_t(neq) + 1);
    deb[0] = 0;
    for (int j = 0; j < neq; ++j) deb[std::size_t(j) + 1] = deb[std::size_t(j)] + std::size_t(j - haut[std::size_t(j)] + 1);
    a.assign(deb[std::size_t(neq)], 0.0);
    for (const Barre& b : g.barres) {
      const auto e = equations(b);
      const auto k = g.rigidite(b);
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
          if (e[std::size_t(i)] >= 0 && e[std::size_t(j)] >= 0 && e[std::size_t(i)] <= e[std::size_t(j)])
            terme(e[std::size_t(i)], e[std::size_t(j)]) += k[std::size_t(6 * i + j)];
    }
  }
  std::array<int, 6> equations(const Barre& b) const {
    std::array<int, 6> e{};
    for (int d = 0; d < 3; ++d) e[std::size_t(d)] = eq[std::size_t(3 * b.o + d)], e[std::size_t(3 + d)] = eq[std::size_t(3 * b.e + d)];
    return e;
  }
  double& terme(int i, int j) { return a[deb[std::size_t(j)] + std::size_t(i - haut[std::size_t(j)])]; }
  std::size_t profil() const { return a.size(); }

  // K = U^T U, column by column (U over the same profile); false on a pivot <= 0.
  bool factoriser() {
    for (int j = 0; j < neq; ++j) {
      double* cj = &a[deb[std::size_t(j)]];
      const int hj = haut[std::size_t(j)];
      for (int i = hj; i < j; ++i) {
        const double* ci = &a[deb[std::size_t(i)]];
        const int hi = haut[std::size_t(i)], k0 = std::max(hi, hj);
        double s = cj[i - hj];
        for (int k = k0; k < i; ++k) s -= ci[k - hi] * cj[k - hj];
        cj[i - hj] = s / ci[i - hi];
      }
      double d = cj[j - hj];
      for (int k = hj; k < j; ++k) d -= cj[k - hj] * cj[k - hj];
      if (!(d > 0.0)) return false;
      cj[j - hj] = std::sqrt(d);
    }
    return true;
  }
  // The R right-hand sides of xb (row e: xb[e R .. e R + R - 1]) := K^-1 xb,
  // the R columns swept together.
  template <int R>
  void resoudre_bloc(double* xb) const {
    for (int j = 0; j < neq; ++j) {  // U^T y = x
      const double* cj = &a[deb[std::size_t(j)]];
      const int hj = haut[std::size_t(j)];
      double s[R];
      for (int r = 0; r < R; ++r) s[r] = xb[std::size_t(j) * R + std::size_t(r)];
      for (int k = hj; k < j; ++k) {
        const double u = cj[k - hj];
        const double* xk = xb + std::size_t(k) * R;
        for (int r = 0; r < R; ++r) s[r] -= u * xk[r];
      }
      const double d = cj[j - hj];
      for (int r = 0; r < R; ++r) xb[std::size_t(j) * R + std::size_t(r)] = s[r] / d;
    }
    for (int j = neq - 1; j >= 0; --j) {  // U x = y
      const double* cj = &a[deb[std::size_t(j)]];
      const int hj = haut[std::size_t(j)];
      double* xj = xb + std::size_t(j) * R;
      const double d = cj[j - hj];
      for (int r = 0; r < R; ++r) xj[r] /= d;
      for (int k = hj; k < j; ++k) {
        const double u = cj[k - hj];
        double* xk = xb + std::size_t(k) * R;
        for (int r = 0; r < R; ++r) xk[r] -= u * xj[r];
      }
    }
  }
};

// LM1 extremes of one line (lw: a unit force at each deck point, lt: a unit
// torque about the deck line), points every `pas` from the deck's start.
inline std::array<double, 2> lm1_simplifie(const std::vector<double>& lw, const std::vector<double>& lt, double pas) {
  struct Voie {
    double largeur, Q, q;
  };
  constexpr std::array<Voie, 3> voies{{{3.0, 300.0, 9.0}, {3.0, 200.0, 2.5}, {1.0, 0.0, 2.5}}};
  const std::size_t n = lw.size();
  const double d = 1.2 / pas;  // the tandem's axle spacing in steps
  const std::size_t di = std::size_t(d);
  const double fr = d - double(di);
  std::array<double, 2> ext{0.0, 0.0};
  for (const double sens : {1.0, -1.0}) {  // lane 1 at the edge y = -3.5 or y = +3.5
    std::array<double, 2> total{0.0, 0.0};
    double y = -3.5;
    for (const Voie& v : voies) {
      const double yc = sens * (y + 0.5 * v.largeur);
      y += v.largeur;
      double pos = 0.0, neg = 0.0, tmax = 0.0, tmin = 0.0;
      const auto z = [&](std::size_t i) { return lw[i] + yc * lt[i]; };
      for (std::size_t i = 0; i < n; ++i) {
        const double zi = z(i);
        (zi > 0.0 ? pos : neg) += zi;
        if (v.Q > 0.0 && i + di + 1 < n) {
          const double t = zi + (1.0 - fr) * z(i + di) + fr * z(i + di + 1);
          tmax = std::max(tmax, t), tmin = std::min(tmin, t);
        }
      }
      total[0] += v.Q * tmax + v.q * v.largeur * pas * pos;
      total[1] += v.Q * tmin + v.q * v.largeur * pas * neg;
    }
    ext[0] = std::max(ext[0], total[0]);
    ext[1] = std::min(ext[1], total[1]);
  }
  return ext;
}

// What the peer computed, and its stage times.
struct Resultat {
  double assemblage_s = 0, factorisation_s = 0, resolutions_s = 0, lignes_s = 0, placement_s = 0;
  int equations = 0, resolutions = 0, lignes = 0, points = 0;
  double profil = 0;
  double somme_extremes = 0;  // kept so the work is not optimised away
  bool ok = false;
};

// The whole peer run of `travees` spans: stiffness, factorisation, the
// solves of the deck nodes' 3 (nt + 1) equations, the lines of the study
// sections (3 a deck bar, at its ends and middle: shear, torsion and moment)
// and of the supports (reaction and moment about x), points every 0.5 m, and
// LM1 on each line.
template <class Horloge>
Resultat executer(int travees) {
  Resultat r;
  const auto t0 = Horloge::now();
  const Grille g(travees);
  Ciel k(g);
  const auto t1 = Horloge::now();
  r.equations = k.neq;
  r.profil = double(k.profil());
  if (!k.factoriser()) return r;
  const auto t2 = Horloge::now();
  // Unit loads at the deck nodes' directions (deck nodes 0..nt), solved.
  const int nd = 3 * (g.nt + 1);
  // Solved BLOC columns at a time, as a sparse solver's solve of a block of
  // right-hand sides is.
  constexpr int BLOC = 16;
  std::vector<std::vector<double>> X(static_cast<std::size_t>(nd));
  std::vector<double> xb(std::size_t(k.neq) * BLOC);
  for (int c0 = 0; c0 < nd; c0 += BLOC) {
    std::fill(xb.begin(), xb.end(), 0.0);
    for (int r = 0; r < BLOC && c0 + r < nd; ++r)
      if (const int e = k.eq[std::size_t(c0 + r)]; e >= 0) xb[std::size_t(e) * BLOC + std::size_t(r)] = 1.0;
    k.resoudre_bloc<BLOC>(xb.data());
    for (int r = 0; r < BLOC && c0 + r < nd; ++r) {
      std::vector<double>& x = X[std::size_t(c0 + r)];
      x.resize(std::size_t(k.neq));
      for (int e = 0; e < k.neq; ++e) x[std::size_t(e)] = xb[std::size_t(e) * BLOC + std::size_t(r)];
    }
  }
  r.resolutions = nd;
  const auto t3 = Horloge::now();
  const auto u = [&](const std::vector<double>& x, int n, int d) {
    const int e = k.eq[std::size_t(3 * n + d)];
    return e < 0 ? 0.0 : x[std::size_t(e)];
  };
  constexpr double PAS = 0.5;
  constexpr int PAR_BARRE = 25;  // 12.5 m deck bars
  const int np = PAR_BARRE * g.nt + 1;
  r.points = np;
  std::vector<double> lw(static_cast<std::size_t>(np)), lt(static_cast<std::size_t>(np)),
      noeuds(static_cast<std::size_t>(nd));
  double placement = 0.0;
  // One line: `effet` gives the effect of the solve of column c; `propre`
  // the bar whose sections carry their own term (-1: none) and that term.
  const auto ligne = [&](auto effet, int propre, auto terme_propre) {
    for (int c = 0; c < nd; ++c) noeuds[std::size_t(c)] = effet(X[std::size_t(c)]);
    for (int p = 0; p < np; ++p) {
      const int b = std::min(p / PAR_BARRE, g.nt - 1);
      const double xi = double(p - PAR_BARRE * b) / PAR_BARRE, L = 12.5;
      const double n1 = 1 - 3 * xi * xi + 2 * xi * xi * xi, n2 = L * (xi - 2 * xi * xi + xi * xi * xi);
      const double n3 = 3 * xi * xi - 2 * xi * xi * xi, n4 = L * (-xi * xi + xi * xi * xi);
      const double* a = &noeuds[std::size_t(3 * b)];
      const double* e = a + 3;
      // A force at the point is these loads at the bar's ends (RY = -dw/dx).
      lw[std::size_t(p)] = n1 * a[0] - n2 * a[2] + n3 * e[0] - n4 * e[2];
      lt[std::size_t(p)] = (1 - xi) * a[1] + xi * e[1];
      if (b == propre) {
        const auto [w, t] = terme_propre(xi * L);
        lw[std::size_t(p)] += w, lt[std::size_t(p)] += t;
      }
    }
    const auto tp = Horloge::now();
    const auto ext = lm1_simplifie(lw, lt, PAS);
    placement += std::chrono::duration<double>(Horloge::now() - tp).count();
    r.somme_extremes += ext[0] - ext[1];
    ++r.lignes;
  };
  for (int b = 0; b < g.nt; ++b) {
    const Barre& br = g.barres[std::size_t(b)];
    const double L = 12.5;
    for (const double xs_r : {0.0, 0.5, 1.0}) {
      const double xs = xs_r * L, xi = xs_r;
      // Second and third derivatives of the shape functions at the section.
      const double d1 = (-6 + 12 * xi) / (L * L), d2 = (-4 + 6 * xi) / L, d3 = (6 - 12 * xi) / (L * L),
                   d4 = (-2 + 6 * xi) / L;
      const double t1 = 12 / (L * L * L), t2 = 6 / (L * L), t3 = -12 / (L * L * L), t4 = 6 / (L * L);
      const auto moment = [&](const std::vector<double>& x) {
        return br.EI * (d1 * u(x, b, 0) - d2 * u(x, b, 2) + d3 * u(x, b + 1, 0) - d4 * u(x, b + 1, 2));
      };
      const auto effort = [&](const std::vector<double>& x) {
        return br.EI * (t1 * u(x, b, 0) - t2 * u(x, b, 2) + t3 * u(x, b + 1, 0) - t4 * u(x, b + 1, 2));
      };
      const auto torsion = [&](const std::vector<double>& x) { return br.GJ * (u(x, b + 1, 1) - u(x, b, 1)) / L; };
      // The clamped bar's own terms of a unit force (or torque) at a.
      const auto propre_m = [&](double a) {
        const double bb = L - a;
        return std::array<double, 2>{a * bb * bb / (L * L) - bb * bb * (L + 2 * a) / (L * L * L) * xs + std::max(xs - a, 0.0), 0.0};
      };
      const auto propre_v = [&](double a) {
        const double bb = L - a;
        return std::array<double, 2>{-bb * bb * (L + 2 * a) / (L * L * L) + (xs > a ? 1.0 : 0.0), 0.0};
      };
      const auto propre_t = [&](double a) { return std::array<double, 2>{0.0, (L - a) / L - (xs > a ? 1.0 : 0.0)}; };
      ligne(effort, b, propre_v);
      ligne(torsion, b, propre_t);
      ligne(moment, b, propre_m);
    }
  }
  // Supports: the reaction in DZ and RX is the row of the full K at the held
  // direction times the displacements.
  for (int n : g.appuis)
    for (int d = 0; d < 2; ++d) {
      std::vector<std::pair<int, double>> rangee;
      for (const Barre& b : g.barres) {
        if (b.o != n && b.e != n) continue;
        const auto kb = g.rigidite(b);
        const int i = (b.o == n ? 0 : 3) + d;
        for (int j = 0; j < 6; ++j) {
          const int e = k.eq[std::size_t(3 * (j < 3 ? b.o : b.e) + j % 3)];
          if (e >= 0) rangee.push_back({e, kb[std::size_t(6 * i + j)]});
        }
      }
      const auto reaction = [&](const std::vector<double>& x) {
        double s = 0.0;
        for (const auto& [e, c] : rangee) s += c * x[std::size_t(e)];
        return s;
      };
      ligne(reaction, -1, [](double) { return std::array<double, 2>{0.0, 0.0}; });
    }
  const auto t4 = Horloge::now();
  const auto s = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
  r.assemblage_s = s(t0, t1);
  r.factorisation_s = s(t1, t2);
  r.resolutions_s = s(t2, t3);
  r.placement_s = placement;
  r.lignes_s = s(t3, t4) - placement;
  r.ok = true;
  return r;
}

}  // namespace pair_lm1_grillage
