// A small in-memory kernel standing behind the kernel entries of
// BD_VOISINS_MOD: the structure tests write "+k" from it, wipe it, read the
// record back into it and compare field by field.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "BD/BD_ATTENTE_MOD.hpp"
#include "BD/BD_VOISINS_MOD.hpp"

namespace qor_test_bd {

struct Appui {
  int genre = 0;  // 0 rigid, 1 elastic
  int noeud = 0;
  std::array<std::int32_t, 6> dirs{};
  std::array<double, 21> k{};
  std::array<double, 3> axes{};
  bool operator==(const Appui&) const = default;
};
struct Barre {
  int n1 = 0, n2 = 0, ok1 = 0, ok2 = 0, a1 = 0, a2 = 0, orient = 0;
  std::array<double, 3> e1{}, e2{};
  double beta = 0;
  bool operator==(const Barre&) const = default;
};
struct Caras {
  std::array<std::int32_t, 4> desc{};
  double e = 0, g = 0;
  std::vector<double> c1 = std::vector<double>(27), c2 = std::vector<double>(506), sp = std::vector<double>(28);
  bool special = false;
  bool operator==(const Caras&) const = default;
};
struct Point {
  int barre = 0, genre_abs = 0, genre = 0;
  double x = 0;
  int option = 0;  // option of the definition (read back only)
  bool operator==(const Point& o) const {
    return barre == o.barre && genre_abs == o.genre_abs && genre == o.genre && x == o.x;
  }
};

struct NoyauFactice {
  int type = 0, nmax_n = 0, nmax_b = 0, nmax_s = 0, creations = 0;
  int max_points = 0;
  std::map<int, std::array<double, 3>> noeuds;
  std::map<int, Appui> appuis;
  std::map<int, Barre> barres;
  std::map<int, Caras> caras;
  std::map<int, Point> points;
  int dim() const { return type == 310 ? 3 : 2; }
  int ndl() const { return type == 310 ? 6 : 3; }

  bool meme_structure(const NoyauFactice& o) const {
    return noeuds == o.noeuds && appuis == o.appuis && barres == o.barres && caras == o.caras && points == o.points;
  }
  void vider() { *this = NoyauFactice{}; }

  // Fills the kernel entries of BD_VOISINS_MOD with this kernel.
  void installer() {
    auto& v = BD_VOISINS_MOD::VOISINS;
    v.QRN_DEF_STRUCTURE = [this](int opt, int t, int n, int b, int s, auto, auto, int& code) {
      code = 0;
      const int w = type;
      vider();
      type = t ? t : w;
      nmax_n = n, nmax_b = b, nmax_s = s;
      ++creations;
    };
    v.QRN_DEF_LECT_NOEUDS = [this](int opt, int i, double* x, auto, auto, int& code) {
      code = 0;
      if (opt == 0) {
        auto it = noeuds.find(i);
        if (it == noeuds.end()) return void(code = 3);
        std::copy_n(it->second.begin(), dim(), x);
      } else {
        if (i > nmax_n) return void(code = 1);
        std::array<double, 3> c{};
        std::copy_n(x, dim(), c.begin());
        noeuds[i] = c;
      }
    };
    v.QRN_DEF_LECT_APPUI_RIGID = [this](int opt, int j, std::int32_t& n, std::int32_t* d, auto, int& code) {
      code = 0;
      if (opt == 0) {
        auto it = appuis.find(j);
        if (it == appuis.end()) return void(code = 3);
        n = it->second.noeud;
        std::fill_n(d, ndl(), 0);
        if (it->second.genre != 0) return void(code = 5);
        std::copy_n(it->second.dirs.begin(), ndl(), d);
      } else {
        if (j > nmax_s) return void(code = 1);
        Appui a;
        a.noeud = n;
        std::copy_n(d, ndl(), a.dirs.begin());
        appuis[j] = a;
      }
    };
    v.QRN_DEF_LECT_APPUI_ELAST = [this](int opt, int j, std::int32_t& n, double* k, auto, auto, int& code,
                                        double* ax) {
      code = 0;
      const int h = ndl() * (ndl() + 1) / 2;
      if (opt == 0) {
        auto it = appuis.find(j);
        if (it == appuis.end() || it->second.genre != 1) return void(code = 5);
        n = it->second.noeud;
        std::copy_n(it->second.k.begin(), h, k);
        std::copy_n(it->second.axes.begin(), dim(), ax);
      } else {
        if (j > nmax_s) return void(code = 1);
        Appui a;
        a.genre = 1;
        a.noeud = n;
        std::copy_n(k, h, a.k.begin());
        std::copy_n(ax, dim(), a.axes.begin());
        appuis[j] = a;
      }
    };
    v.QRN_DEF_LECT_NOEUDS_BAR = [this](int opt, int i, std::int32_t& nb, std::int32_t& n1, std::int32_t& n2, auto,
                                       auto, int& code) {
      code = 0;
      if (opt == 0) {
        auto it = barres.find(i);
        if (it == barres.end()) return void(code = 5);
        nb = 2, n1 = it->second.n1, n2 = it->second.n2;
      } else {
        if (i > nmax_b) return void(code = 1);
        barres[i].n1 = n1;
        barres[i].n2 = n2;
      }
    };
    v.QRN_DEF_LECT_EXC_BAR = [this](int opt, int i, std::int32_t& ok1, double* e1, std::int32_t& ok2, double* e2,
                                    auto, auto, int& code) {
      code = 0;
      Barre& b = barres[i];
      if (opt == 0) {
        ok1 = b.ok1, ok2 = b.ok2;
        std::copy_n(b.e1.begin(), dim(), e1);
        std::copy_n(b.e2.begin(), dim(), e2);
      } else {
        b.ok1 = ok1, b.ok2 = ok2;
        std::copy_n(e1, dim(), b.e1.begin());
        std::copy_n(e2, dim(), b.e2.begin());
      }
    };
    v.QRN_DEF_LECT_ARTICULATION_BAR = [this](int opt, int i, std::int32_t& a1, std::int32_t& a2, auto, auto,
                                             int& code) {
      code = 0;
      Barre& b = barres[i];
      if (opt == 0)
        a1 = b.a1, a2 = b.a2;
      else
        b.a1 = a1, b.a2 = a2;
    };
    v.QRN_DEF_LECT_ROT_BETA = [this](int opt, int i, std::int32_t& o, double& beta, auto, auto, int& code) {
      code = 0;
      Barre& b = barres[i];
      if (opt == 0)
        o = b.orient, beta = b.beta;
      else
        b.orient = o, b.beta = beta;
    };
    v.QRN_CARA_RDM_BAR = [this](int opt, int i, std::int32_t* desc, double& e, double& g, double* c1, double* c2,
                                bool& sp, double* tsp, auto, auto, int& code) {
      code = 0;
      if (opt == 0) {
        auto it = caras.find(i);
        if (it == caras.end()) return void(code = 7);
        const Caras& c = it->second;
        std::copy(c.desc.begin(), c.desc.end(), desc);
        e = c.e, g = c.g, sp = c.special;
        std::copy(c.c1.begin(), c.c1.end(), c1);
        std::copy(c.c2.begin(), c.c2.end(), c2);
        std::copy_n(c.sp.begin(), 4 * (ndl() + 1), tsp);
      } else {
        Caras c;
        std::copy_n(desc, 4, c.desc.begin());
        c.e = e, c.g = g, c.special = sp;
        std::copy_n(c1, 27, c.c1.begin());
        std::copy_n(c2, 506, c.c2.begin());
        std::copy_n(tsp, 4 * (ndl() + 1), c.sp.begin());
        caras[i] = c;
      }
    };
    v.QRN_DEF_LECT_NB_MAX_PTE = [this](int opt, std::int32_t& n, auto, int& code) {
      code = 0;
      if (opt == 0)
        n = max_points;
      else
        max_points = n;
    };
    v.QRN_DEF_LECT_PTETUD_BAR = [this](int opt, int i, std::int32_t& b, std::int32_t& ga, double& x,
                                       std::int32_t& gp, auto, auto, int& code) {
      code = 0;
      if (i > max_points) return void(code = 46020);
      if (opt == 0) {
        auto it = points.find(i);
        if (it == points.end()) return void(code = 46020);
        b = it->second.barre, ga = it->second.genre_abs, x = it->second.x, gp = it->second.genre;
      } else {
        points[i] = Point{b, ga, gp, x, opt};
      }
    };
  }
};

// A plane frame (or a space frame when type is 310) with a rigid and an
// elastic support, two bars, an undefined bar number between them, a special
// bar, study points (one on no bar) and fibres on bar 1.
inline void STRUCTURE_EXEMPLE(NoyauFactice& k, int type) {
  namespace A = BD_ATTENTE_MOD;
  A::BD_ATTENTE_REINITIALISER();
  const int dim = type == 310 ? 3 : 2, ndl = 3 * dim - 3;
  A::MDL_DIMENSIONS_STRUCTURE = {10, 8, 4, 3, 3, 2, 0, type, dim, ndl, ndl * (ndl + 1) / 2};
  A::PRS_DIMENSIONNER();
  A::PRS_LST_NUM_EXT_NOEUD[0] = 101, A::PRS_LST_NUM_EXT_NOEUD[1] = 102, A::PRS_LST_NUM_EXT_NOEUD[2] = 103;
  A::PRS_LST_ACTIF_NOEUD[0] = true, A::PRS_LST_ACTIF_NOEUD[2] = true;
  A::PRS_LST_NUM_EXT_APPUI[0] = 7, A::PRS_LST_NUM_EXT_APPUI[1] = 9;
  A::PRS_LST_ACTIF_APPUI[1] = true;
  A::PRS_LST_NUM_EXT_BAR[0] = 11, A::PRS_LST_NUM_EXT_BAR[1] = 0, A::PRS_LST_NUM_EXT_BAR[2] = 13;
  A::PRS_LST_ACTIF_BAR[0] = true, A::PRS_LST_ACTIF_BAR[2] = true;
  A::MDL_NB_POINTS_ETUDE = 4;
  A::MDL_TAB_BAR_FIBRE = {};
  A::MDL_TAB_BAR_FIBRE_ETENDRE(8);
  // Bar 1 has a linear section law (kind 1, third word 2): (2 DIM - 2) x 2 fibre values.
  auto& fibre1 = A::MDL_TAB_BAR_FIBRE.LST_BAR_FIB[0];
  fibre1.ACTIF = true;
  fibre1.VW = dim == 3 ? std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8} : std::vector<double>{0.1, -0.2, 0.3, -0.4};
  fibre1.NB_VW = std::int32_t(fibre1.VW->size());

  k.vider();
  k.installer();
  k.type = type;
  k.nmax_n = 10, k.nmax_b = 8, k.nmax_s = 4;
  k.noeuds[1] = {0.0, 0.0, 0.0};
  k.noeuds[2] = {10.0, 0.5, dim == 3 ? 2.0 : 0.0};
  k.noeuds[3] = {20.0, -1.25, dim == 3 ? 4.0 : 0.0};
  Appui r;
  r.noeud = 1;
  r.dirs = {1, 1, 0, 1, 0, 1};
  if (dim == 2) r.dirs[3] = r.dirs[4] = r.dirs[5] = 0;
  k.appuis[1] = r;
  Appui e;
  e.genre = 1;
  e.noeud = 3;
  for (int i = 0; i < ndl * (ndl + 1) / 2; ++i) e.k[std::size_t(i)] = 1e6 + i;
  e.axes = {0.5, 0.25, dim == 3 ? 0.125 : 0.0};
  k.appuis[2] = e;
  Barre b1;
  b1.n1 = 1, b1.n2 = 2, b1.ok1 = 1, b1.e1 = {0.1, 0.2, dim == 3 ? 0.3 : 0.0}, b1.a2 = 1;
  if (dim == 3) b1.orient = 2, b1.beta = 0.75;
  k.barres[1] = b1;
  Barre b3;
  b3.n1 = 2, b3.n2 = 3, b3.ok2 = 1, b3.e2 = {-0.1, 0.0, 0.0}, b3.a1 = 2;
  k.barres[3] = b3;
  Caras c1;
  c1.desc = {1, 1, 2, 0};  // kind 1, eccentric torsion, linear law
  c1.e = 3.5e10, c1.g = 1.4e10;
  const int n1 = (ndl + 2 + 1) * 2;
  for (int i = 0; i < n1; ++i) c1.c1[std::size_t(i)] = 0.01 * (i + 1);
  k.caras[1] = c1;
  Caras c3;
  c3.desc = {3, 0, 0, 0};  // a special bar
  c3.e = 2e11, c3.special = true;
  for (int i = 0; i < 4 * (ndl + 1); ++i) c3.sp[std::size_t(i)] = i - 3.5;
  k.caras[3] = c3;
  k.max_points = 6;
  k.points[1] = {1, 0, 1, 0.0, 0};
  k.points[2] = {1, 1, 3, 4.5, 0};
  k.points[3] = {0, 0, 1, 0.5, 0};  // on no bar: not stored
  k.points[4] = {3, 0, 2, 0.999999, 0};
}

}  // namespace qor_test_bd
