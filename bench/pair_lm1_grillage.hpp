// A plain peer of the moving-load run of structures_generees::
// grillage_charges_mobiles (the deck grillage of the traffic engine, LM1
// case), doing the same mathematics the straightforward way: the grid's
// stiffness (3 equations a node: DZ, RX, RY; Euler-Bernoulli bending and
// Saint-Venant torsion per bar), its nodes in reverse Cuthill-McKee order, a
// skyline Cholesky factorisation, the solves of unit loads at the deck nodes'
// three directions (16 right-hand sides at a time), and the run's lines read
// from those solves by the symmetry of K: at every bar's two ends and at the
// deck bars' middles its shear, torsion and moment, at every support its
// reaction and moment about x, each line as the effect of a unit force at
// each deck point and of a unit torque about the deck line (the
// eccentricity across), at the run's deck points (each deck bar cut into
// equal parts of at most 0.5 m, a junction standing twice, the studied
// section's bar cut at the section). Then a simplified LM1 placement per
// line (two lanes of 3 m and the remaining area at fixed positions across
// the 7 m zone, lane 1 at either edge; each lane's tandem at its best
// position on the sweep of the points, the UDL on the parts of one sign).
// controler() checks the lines by statics.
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

// A point of the deck where the lines are read: deck bar, abscissa on it
// (a), deck abscissa (s); at a studied section a point stands twice, the
// load just before the section (gauche) then just after it.
struct Point {
  int barre;
  double a, s;
  bool gauche;
};

// The deck bar's points as the run places them: the bar cut into equal parts
// of at most `pas` (n parts for the integer part of (L - L / 1000) / pas,
// plus one), its ends always points; on the bar of a studied section at xs,
// each side of it cut so, the section standing twice.
inline void points_barre(int b, double L, double pas, bool etude, double xs, std::vector<Point>& p) {
  const auto parts = [&](double de, double a, bool premier) {
    const int n = int(std::abs((a - de) - L / 1000.0) / pas) + 1;
    for (int k = premier ? 0 : 1; k <= n; ++k) {
      const double x = k == n ? a : de + (a - de) * k / n;
      p.push_back({b, x, 12.5 * b + x, false});
    }
  };
  if (!etude) {
    parts(0.0, L, true);
    return;
  }
  if (xs > 0.0) parts(0.0, xs, true);
  else p.push_back({b, 0.0, 12.5 * b, false});
  p.back().gauche = true;
  p.push_back({b, xs, 12.5 * b + xs, false});
  if (xs < L) parts(xs, L, false);
}

// The deck's points for a line: every deck bar's in order (a junction
// standing twice), the studied section's bar (etude >= 0) cut at xs.
inline std::vector<Point> points_tablier(int nt, double pas, int etude, double xs) {
  std::vector<Point> p;
  for (int b = 0; b < nt; ++b) points_barre(b, 12.5, pas, b == etude, xs, p);
  return p;
}

// LM1 extremes of one line read at the points of abscissae S (lw: a unit
// force at each point, lt: a unit torque about the deck line): the UDL on
// the parts of one sign (trapezoids, a segment cut where the line crosses
// 0), each lane's tandem (two axles 1.2 m apart, the second interpolated)
// with its first axle at every point.
inline std::array<double, 2> lm1_simplifie(const std::vector<double>& S, const std::vector<double>& lw,
                                           const std::vector<double>& lt) {
  struct Voie {
    double largeur, Q, q;
  };
  constexpr std::array<Voie, 3> voies{{{3.0, 300.0, 9.0}, {3.0, 200.0, 2.5}, {1.0, 0.0, 2.5}}};
  const std::size_t n = S.size();
  std::array<double, 2> ext{0.0, 0.0};
  for (const double sens : {1.0, -1.0}) {  // lane 1 at the edge y = -3.5 or y = +3.5
    std::array<double, 2> total{0.0, 0.0};
    double y = -3.5;
    for (const Voie& v : voies) {
      const double yc = sens * (y + 0.5 * v.largeur);
      y += v.largeur;
      const auto z = [&](std::size_t i) { return lw[i] + yc * lt[i]; };
      double pos = 0.0, neg = 0.0, tmax = 0.0, tmin = 0.0;
      std::size_t j = 0;  // the segment under the second axle
      for (std::size_t i = 0; i + 1 < n; ++i) {
        const double h = S[i + 1] - S[i], z0 = z(i), z1 = z(i + 1);
        if (h > 0.0) {
          if (z0 >= 0.0 && z1 >= 0.0) {
            pos += 0.5 * (z0 + z1) * h;
          } else if (z0 <= 0.0 && z1 <= 0.0) {
            neg += 0.5 * (z0 + z1) * h;
          } else {
            const double t = z0 / (z0 - z1);  // where the segment crosses 0
            (z0 > 0.0 ? pos : neg) += 0.5 * z0 * t * h;
            (z1 > 0.0 ? pos : neg) += 0.5 * z1 * (1.0 - t) * h;
          }
        }
        if (v.Q > 0.0) {
          const double x2 = S[i] + 1.2;
          while (j + 1 < n && !(S[j] <= x2 && x2 < S[j + 1])) ++j;
          if (j + 1 < n) {
            const double za = z(j), zb = z(j + 1);
            const double t = z0 + za + (zb - za) * (x2 - S[j]) / (S[j + 1] - S[j]);
            tmax = std::max(tmax, t), tmin = std::min(tmin, t);
          }
        }
      }
      total[0] += v.Q * tmax + v.q * v.largeur * pos;
      total[1] += v.Q * tmin + v.q * v.largeur * neg;
    }
    ext[0] = std::max(ext[0], total[0]);
    ext[1] = std::min(ext[1], total[1]);
  }
  return ext;
}

// One line: its effect as a sum of terms over the equations (the effect of
// the solve of a unit load is sum c u(e)), and the deck bar that carries its
// own term (-1: none: a section off the deck or a support) with the
// section's abscissa on it and the effect (0 shear, 1 torsion, 2 moment).
struct Ligne {
  std::vector<std::pair<int, double>> termes;
  int propre = -1;
  double xs = 0.0;
  int effet = 0;
};

// The effect of a unit force (w) and of a unit torque (t) at a of a deck bar
// clamped at both ends, at its section xs (avant: the load before the
// section).
inline std::array<double, 2> terme_propre(int effet, double L, double xs, double a, bool avant) {
  const double bb = L - a, saut = avant ? 1.0 : 0.0;
  if (effet == 0) return {-bb * bb * (L + 2 * a) / (L * L * L) + saut, 0.0};
  if (effet == 1) return {0.0, bb / L - saut};
  return {a * bb * bb / (L * L) - bb * bb * (L + 2 * a) / (L * L * L) * xs + std::max(xs - a, 0.0), 0.0};
}

// The three lines of bar br's section at xs (shear, torsion, moment about the
// in-plane normal), from its ends' displacements in its own axes: w, the
// rotation about the bar (c RX + s RY) and about the normal (-s RX + c RY),
// dw/ds = -rotation.
inline std::array<Ligne, 3> lignes_section(const Grille& g, const Ciel& k, int b, double xs) {
  const Barre& br = g.barres[std::size_t(b)];
  const double L = g.longueur(br);
  const double c = (g.xy[std::size_t(br.e)][0] - g.xy[std::size_t(br.o)][0]) / L;
  const double s = (g.xy[std::size_t(br.e)][1] - g.xy[std::size_t(br.o)][1]) / L;
  const double xi = xs / L;
  // Second and third derivatives of the bending shape functions at xs.
  const double d1 = (-6 + 12 * xi) / (L * L), d2 = (-4 + 6 * xi) / L, d3 = (6 - 12 * xi) / (L * L),
               d4 = (-2 + 6 * xi) / L;
  const double t1 = 12 / (L * L * L), t2 = 6 / (L * L), t3 = -12 / (L * L * L), t4 = 6 / (L * L);
  std::array<Ligne, 3> l;
  const auto ajouter = [&](Ligne& li, int n, int d, double coef) {
    if (const int e = k.eq[std::size_t(3 * n + d)]; e >= 0 && coef != 0.0) li.termes.push_back({e, coef});
  };
  // Local w, rotation about the bar, rotation about the normal, of node n.
  const auto w = [&](Ligne& li, int n, double coef) { ajouter(li, n, 0, coef); };
  const auto tor = [&](Ligne& li, int n, double coef) { ajouter(li, n, 1, c * coef), ajouter(li, n, 2, s * coef); };
  const auto rot = [&](Ligne& li, int n, double coef) { ajouter(li, n, 1, -s * coef), ajouter(li, n, 2, c * coef); };
  w(l[0], br.o, br.EI * t1), rot(l[0], br.o, -br.EI * t2), w(l[0], br.e, br.EI * t3), rot(l[0], br.e, -br.EI * t4);
  tor(l[1], br.o, -br.GJ / L), tor(l[1], br.e, br.GJ / L);
  w(l[2], br.o, br.EI * d1), rot(l[2], br.o, -br.EI * d2), w(l[2], br.e, br.EI * d3), rot(l[2], br.e, -br.EI * d4);
  for (int i = 0; i < 3; ++i) {
    l[std::size_t(i)].effet = i;
    l[std::size_t(i)].xs = xs;
    l[std::size_t(i)].propre = b < g.nt ? b : -1;  // deck bars come first
  }
  return l;
}

// The lines of support node n: its reactions in DZ and RX, the rows of the
// full K at the held directions (the node carries no load).
inline std::array<Ligne, 2> lignes_appui(const Grille& g, const Ciel& k, int n) {
  std::array<Ligne, 2> l;
  for (const Barre& b : g.barres) {
    if (b.o != n && b.e != n) continue;
    const auto kb = g.rigidite(b);
    for (int d = 0; d < 2; ++d) {
      const int i = (b.o == n ? 0 : 3) + d;
      for (int j = 0; j < 6; ++j) {
        const int e = k.eq[std::size_t(3 * (j < 3 ? b.o : b.e) + j % 3)];
        if (e >= 0) l[std::size_t(d)].termes.push_back({e, kb[std::size_t(6 * i + j)]});
      }
    }
  }
  return l;
}

// Every line of the run, in its order of objects: the sections of the bars
// (each bar's two ends, a deck bar's middle too: shear, torsion, moment),
// then the supports (reaction, moment about x).
inline std::vector<Ligne> lignes_du_calcul(const Grille& g, const Ciel& k) {
  std::vector<Ligne> l;
  for (int b = 0; b < int(g.barres.size()); ++b) {
    const double L = g.longueur(g.barres[std::size_t(b)]);
    for (const double xs : b < g.nt ? std::vector<double>{0.0, 0.5 * L, L} : std::vector<double>{0.0, L})
      for (Ligne& li : lignes_section(g, k, b, xs)) l.push_back(std::move(li));
  }
  for (const int n : g.appuis)
    for (Ligne& li : lignes_appui(g, k, n)) l.push_back(std::move(li));
  return l;
}

// The unit loads at the deck nodes' directions (deck nodes 0..nt: column
// 3 n + d), solved 16 right-hand sides at a time as a sparse solver's solve
// of a block is, kept by equation: X[e nd + c].
inline std::vector<double> resolutions_unitaires(const Grille& g, const Ciel& k, int& nd) {
  nd = 3 * (g.nt + 1);
  constexpr int BLOC = 16;
  std::vector<double> X(std::size_t(k.neq) * std::size_t(nd));
  std::vector<double> xb(std::size_t(k.neq) * BLOC);
  for (int c0 = 0; c0 < nd; c0 += BLOC) {
    std::fill(xb.begin(), xb.end(), 0.0);
    for (int r = 0; r < BLOC && c0 + r < nd; ++r)
      if (const int e = k.eq[std::size_t(c0 + r)]; e >= 0) xb[std::size_t(e) * BLOC + std::size_t(r)] = 1.0;
    k.resoudre_bloc<BLOC>(xb.data());
    for (int e = 0; e < k.neq; ++e)
      for (int r = 0; r < BLOC && c0 + r < nd; ++r)
        X[std::size_t(e) * std::size_t(nd) + std::size_t(c0 + r)] = xb[std::size_t(e) * BLOC + std::size_t(r)];
  }
  return X;
}

// Line li read at the points p from the unit solves X: noeuds[c], the
// effect of the unit load of column c; at a point, the loads its force and
// torque put at the ends of its deck bar (RY = -dw/dx), plus the own term
// of the section's bar.
inline void lire_ligne(const Ligne& li, const std::vector<double>& X, int nd, const std::vector<Point>& p,
                       std::vector<double>& noeuds, std::vector<double>& lw, std::vector<double>& lt) {
  noeuds.assign(std::size_t(nd), 0.0);
  for (const auto& [e, coef] : li.termes) {
    const double* x = &X[std::size_t(e) * std::size_t(nd)];
    for (int c = 0; c < nd; ++c) noeuds[std::size_t(c)] += coef * x[c];
  }
  constexpr double L = 12.5;
  lw.resize(p.size());
  lt.resize(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int b = p[i].barre;
    const double xi = p[i].a / L;
    const double n1 = 1 - 3 * xi * xi + 2 * xi * xi * xi, n2 = L * (xi - 2 * xi * xi + xi * xi * xi);
    const double n3 = 3 * xi * xi - 2 * xi * xi * xi, n4 = L * (-xi * xi + xi * xi * xi);
    const double* o = &noeuds[std::size_t(3 * b)];
    const double* e = o + 3;
    lw[i] = n1 * o[0] - n2 * o[2] + n3 * e[0] - n4 * e[2];
    lt[i] = (1 - xi) * o[1] + xi * e[1];
    if (b == li.propre) {
      const bool avant = p[i].a < li.xs || (p[i].a == li.xs && p[i].gauche);
      const auto t = terme_propre(li.effet, L, li.xs, p[i].a, avant);
      lw[i] += t[0], lt[i] += t[1];
    }
  }
}

// What the peer computed, and its stage times.
struct Resultat {
  double assemblage_s = 0, factorisation_s = 0, resolutions_s = 0, lignes_s = 0, placement_s = 0;
  int equations = 0, resolutions = 0, lignes = 0;
  double points = 0;   // points read, over all the lines
  double visites = 0;  // points swept by the placement (each line's, per lane and per side)
  double profil = 0;
  double somme_extremes = 0;  // kept so the work is not optimised away
  bool ok = false;
};

// The whole peer run of `travees` spans: stiffness, factorisation, the
// solves of the deck nodes' 3 (nt + 1) equations, every line of the run read
// at the run's points (step 0.5 m) and LM1 on each line.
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
  int nd = 0;
  const std::vector<double> X = resolutions_unitaires(g, k, nd);
  r.resolutions = nd;
  const auto t3 = Horloge::now();
  constexpr double PAS = 0.5;
  const std::vector<Ligne> lignes = lignes_du_calcul(g, k);
  const std::vector<Point> tablier = points_tablier(g.nt, PAS, -1, 0.0);
  std::vector<Point> etude;
  std::vector<double> noeuds, lw, lt, S;
  double placement = 0.0;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const Ligne& li = lignes[i];
    // A section of a deck bar: its bar's points cut at the section (the
    // same for its three lines).
    if (li.propre >= 0 && (i == 0 || lignes[i - 1].propre != li.propre || lignes[i - 1].xs != li.xs))
      etude = points_tablier(g.nt, PAS, li.propre, li.xs);
    const std::vector<Point>& p = li.propre >= 0 ? etude : tablier;
    lire_ligne(li, X, nd, p, noeuds, lw, lt);
    S.resize(p.size());
    for (std::size_t j = 0; j < p.size(); ++j) S[j] = p[j].s;
    // The placement between its two clock readings: the line written
    // before the first, the extremes made before the second (the compiler
    // would otherwise move the work across them).
    asm volatile("" : : "g"(lw.data()), "g"(lt.data()), "g"(S.data()) : "memory");
    const auto tp = Horloge::now();
    std::array<double, 2> ext = lm1_simplifie(S, lw, lt);
    asm volatile("" : : "g"(&ext) : "memory");
    placement += std::chrono::duration<double>(Horloge::now() - tp).count();
    r.somme_extremes += ext[0] - ext[1];
    r.points += double(p.size());
    r.visites += 6.0 * double(p.size());  // 3 lanes, lane 1 at either edge
    ++r.lignes;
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

// Statics of the peer's lines on the grillage of `travees` spans, each line
// read at the deck points inside the deck bars (a load never on a cut). The
// conventions: a section's shear V and moment M are what the part towards
// the bar's origin passes to the other (M about the in-plane normal n, with
// (n x bar) . z = -1: +y for a bar along +x, -x for a bar along +y), its
// torsion T what the far part passes to the origin's (about the bar); a
// reaction is the support's force on the structure (+z, moment about +x);
// the unit force along +z, the unit torque about +x. Largest residuals of
// each balance over the load points, relative to its largest term over them
// (far from the load the terms are rounding of the solves):
// - coupe: the part of the deck beyond a transverse cut just after each
//   deck node (the deck bar and both girders cut at their origins, or
//   nothing cut before the deck) in balance in z, about y and about x;
// - noeud: every girder node joined to a cross girder, every inner deck
//   node: the node in balance under its bars' end sections (z, x, y);
// - saut: at each section of a deck bar, read at its own points, the load
//   passing the section: V jumps by 1 under the force, T by -1 under the
//   torque, M does not jump (largest error).
struct Controle {
  double coupe = 0.0, noeud = 0.0, saut = 0.0;
  int sommes = 0;
};

inline Controle controler(int travees) {
  Controle r;
  const Grille g(travees);
  Ciel k(g);
  if (!k.factoriser()) {
    r.coupe = r.noeud = r.saut = 1e300;
    return r;
  }
  int nd = 0;
  const std::vector<double> X = resolutions_unitaires(g, k, nd);
  // The load points: the deck bars' points but their ends.
  std::vector<Point> p;
  for (const Point& q : points_tablier(g.nt, 0.5, -1, 0.0))
    if (q.a > 0.0 && q.a < 12.5) p.push_back(q);
  const std::size_t n = p.size();
  // The lines of bar b's section at xs, read: [effect][w or t][point].
  std::vector<double> noeuds;
  const auto section = [&](int b, double xs) {
    std::array<std::array<std::vector<double>, 2>, 3> v;
    const auto l = lignes_section(g, k, b, xs);
    for (int e = 0; e < 3; ++e) lire_ligne(l[std::size_t(e)], X, nd, p, noeuds, v[std::size_t(e)][0], v[std::size_t(e)][1]);
    return v;
  };
  std::vector<std::array<std::array<std::vector<double>, 2>, 2>> reactions;
  for (const int a : g.appuis) {
    std::array<std::array<std::vector<double>, 2>, 2> v;
    const auto l = lignes_appui(g, k, a);
    for (int d = 0; d < 2; ++d) lire_ligne(l[std::size_t(d)], X, nd, p, noeuds, v[std::size_t(d)][0], v[std::size_t(d)][1]);
    reactions.push_back(std::move(v));
  }
  // A sum of terms, and a balance over the load points: its largest sum and
  // its largest term.
  struct Somme {
    double s = 0.0, m = 0.0;
    void operator+=(double t) { s += t, m = std::max(m, std::abs(t)); }
  };
  struct Bilan {
    double s = 0.0, m = 0.0;
    void ajouter(const Somme& z) { s = std::max(s, std::abs(z.s)), m = std::max(m, z.m); }
    double residu() const { return m > 0.0 ? s / m : 0.0; }
  };
  const auto garder = [&](double& pire, const std::array<Bilan, 6>& bilans) {
    for (const Bilan& b : bilans) pire = std::max(pire, b.residu());
  };
  // Cuts just after deck node c (c = -1: before the deck).
  for (int c = -1; c < g.nt; ++c) {
    const double x0 = c < 0 ? -1.0 : 12.5 * c;
    std::vector<std::array<std::array<std::vector<double>, 2>, 3>> coupees;
    std::vector<double> y;
    if (c >= 0) {
      coupees.push_back(section(c, 0.0)), y.push_back(0.0);
      for (int j = 0; j < 2; ++j) coupees.push_back(section(g.nt + j * g.ng + 25 * c, 0.0)), y.push_back(j == 0 ? -3.0 : 3.0);
    }
    std::array<Bilan, 6> bilans;  // z, about y, about x; for a force, for a torque
    for (std::size_t i = 0; i < n; ++i)
      for (int u = 0; u < 2; ++u) {  // a unit force, a unit torque
        const double charge = p[i].s > x0 ? 1.0 : 0.0;
        Somme z, my, mx;
        for (std::size_t b = 0; b < coupees.size(); ++b) {
          const auto& v = coupees[b];
          z += v[0][std::size_t(u)][i];
          my += v[2][std::size_t(u)][i];
          mx += -v[1][std::size_t(u)][i];
          mx += y[b] * v[0][std::size_t(u)][i];
        }
        for (std::size_t a = 0; a < g.appuis.size(); ++a) {
          const auto& xy = g.xy[std::size_t(g.appuis[a])];
          if (xy[0] <= x0) continue;
          const double R = reactions[a][0][std::size_t(u)][i], Rx = reactions[a][1][std::size_t(u)][i];
          z += R;
          my += -(xy[0] - x0) * R;
          mx += xy[1] * R;
          mx += Rx;
        }
        if (u == 0) z += charge, my += -(p[i].s - x0) * charge;
        else mx += charge;
        bilans[std::size_t(3 * u)].ajouter(z), bilans[std::size_t(3 * u + 1)].ajouter(my);
        bilans[std::size_t(3 * u + 2)].ajouter(mx);
        r.sommes += 3;
      }
    garder(r.coupe, bilans);
  }
  // Nodes: a bar ending at the node gives it its end section's actions, a
  // bar starting there the opposite of its start section's. Along +x: V in
  // z, M about +y, T about +x reversed; along +y: M about -x, T about +y
  // reversed.
  struct Bout {
    int barre;
    bool fin;
  };
  std::vector<std::vector<Bout>> noeuds_barres(std::size_t(g.nn));
  for (int b = 0; b < int(g.barres.size()); ++b) {
    noeuds_barres[std::size_t(g.barres[std::size_t(b)].o)].push_back({b, false});
    noeuds_barres[std::size_t(g.barres[std::size_t(b)].e)].push_back({b, true});
  }
  std::vector<int> verifies;
  for (int i = 1; i < g.nt; ++i) verifies.push_back(i);  // inner deck nodes
  for (int i = 0; i <= g.nt; ++i)
    for (int j = 0; j < 2; ++j)
      if (i % 4 != 0) verifies.push_back(g.poutre(j, 25 * i));  // girder nodes of a cross girder, no support
  for (const int nn : verifies) {
    std::vector<std::array<std::array<std::vector<double>, 2>, 3>> v;
    std::vector<double> signe, cx;
    for (const Bout& bt : noeuds_barres[std::size_t(nn)]) {
      const Barre& br = g.barres[std::size_t(bt.barre)];
      v.push_back(section(bt.barre, bt.fin ? g.longueur(br) : 0.0));
      signe.push_back(bt.fin ? 1.0 : -1.0);
      cx.push_back((g.xy[std::size_t(br.e)][0] - g.xy[std::size_t(br.o)][0]) / g.longueur(br));
    }
    std::array<Bilan, 6> bilans;
    for (std::size_t i = 0; i < n; ++i)
      for (int u = 0; u < 2; ++u) {
        Somme z, mx, my;
        for (std::size_t b = 0; b < v.size(); ++b) {
          const double V = v[b][0][std::size_t(u)][i], T = v[b][1][std::size_t(u)][i], M = v[b][2][std::size_t(u)][i];
          z += signe[b] * V;
          if (cx[b] > 0.5) mx += -signe[b] * T, my += signe[b] * M;
          else mx += -signe[b] * M, my += -signe[b] * T;
        }
        bilans[std::size_t(3 * u)].ajouter(z), bilans[std::size_t(3 * u + 1)].ajouter(mx);
        bilans[std::size_t(3 * u + 2)].ajouter(my);
        r.sommes += 3;
      }
    garder(r.noeud, bilans);
  }
  // Jumps at the deck bars' sections: the two points at the section.
  std::vector<double> lw, lt;
  for (int b = 0; b < g.nt; ++b)
    for (const double xs : {0.0, 6.25, 12.5}) {
      const std::vector<Point> q = points_tablier(g.nt, 0.5, b, xs);
      std::size_t i = 0;
      while (i + 1 < q.size() && !(q[i].barre == b && q[i].gauche)) ++i;
      const auto l = lignes_section(g, k, b, xs);
      const double attendu[3][2] = {{1.0, 0.0}, {0.0, -1.0}, {0.0, 0.0}};
      for (int e = 0; e < 3; ++e) {
        lire_ligne(l[std::size_t(e)], X, nd, q, noeuds, lw, lt);
        r.saut = std::max(r.saut, std::abs(lw[i] - lw[i + 1] - attendu[e][0]));
        r.saut = std::max(r.saut, std::abs(lt[i] - lt[i + 1] - attendu[e][1]));
        r.sommes += 2;
      }
    }
  return r;
}

}  // namespace pair_lm1_grillage
