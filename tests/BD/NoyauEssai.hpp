// A real kernel behind the structure-record tests: a kernel zone, an example
// structure defined through the kernel's facade (and the model lists beside
// it), and an image of everything the facade gives back, so that a structure
// written to "+k", wiped and read back can be compared field by field.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <vector>

#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace qor_test_bd {

namespace Q = QRN_NOYAU_COMPATIBILITE;

struct Appui {
  int genre = 0;  // 0 rigid, 1 elastic
  int noeud = 0;
  std::array<int, 6> dirs{};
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
  std::array<int, 4> desc{};
  std::array<double, 2> modules{};
  std::array<double, 27> c1{};
  std::array<double, 506> c2{};
  bool special = false;
  std::array<double, 28> sp{};  // 4 rows, NDL + 1 columns, column by column
  // The kernel keeps section constants as their inverses: values read back
  // agree to round-off.
  bool operator==(const Caras& o) const {
    auto proches = [](const auto& a, const auto& b) {
      for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-14 * std::max(std::abs(a[i]), std::abs(b[i]))) return false;
      return true;
    };
    return desc == o.desc && modules == o.modules && special == o.special && proches(c1, o.c1) &&
           proches(c2, o.c2) && sp == o.sp;
  }
};
// Readable failure messages: the descriptor, the moduli and the non-zero
// values of each table.
inline void PrintTo(const Caras& c, std::ostream* os) {
  os->precision(17);
  *os << "{desc " << c.desc[0] << c.desc[1] << c.desc[2] << c.desc[3] << " E " << c.modules[0] << " G "
      << c.modules[1] << " special " << c.special;
  auto tab = [os](const char* nom, const auto& t) {
    *os << " " << nom << "[";
    for (std::size_t i = 0; i < t.size(); ++i)
      if (t[i] != 0) *os << i << ":" << t[i] << " ";
    *os << "]";
  };
  tab("c1", c.c1);
  tab("c2", c.c2);
  tab("sp", c.sp);
  *os << "}";
}

struct Point {
  int barre = 0, genre_abs = 0, genre = 0;
  double x = 0;
  bool operator==(const Point&) const = default;
};

// What the kernel holds, read back through its facade.
struct Image {
  int type = 0, nmax_n = 0, nmax_b = 0, nmax_s = 0, max_points = 0;
  std::map<int, std::array<double, 3>> noeuds;
  std::map<int, Appui> appuis;
  std::map<int, Barre> barres;
  std::map<int, Caras> caras;
  std::map<int, Point> points;
};

// A kernel zone of the given size, set up afresh (nothing defined, every
// word cleared).
inline void ZONE_NOYAU(VUES::BlocTravail& b) {
  for (std::int64_t i = 1; i <= b.VA().taille(); ++i) b.VA()(i) = 0.0;
  int ier = 0;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(b.nb_octets()), 1, b.KA(), ier);
  ASSERT_EQ(ier, 0);
}

inline Image LIRE_NOYAU(VUES::VueV WB, VUES::VueK KB) {
  Image im;
  int ier = 0;
  Q::QRN_DEF_STRUCTURE(0, im.type, im.nmax_n, im.nmax_b, im.nmax_s, WB, KB, ier);
  if (ier != 0) return im;
  const int dim = im.type == 310 ? 3 : 2, ndl = 3 * dim - 3;
  for (int i = 1; i <= im.nmax_n; ++i) {
    std::array<double, 3> x{};
    Q::QRN_DEF_LECT_NOEUDS(0, i, std::span<double>(x.data(), std::size_t(dim)), WB, KB, ier);
    if (ier == 0 && x != std::array<double, 3>{}) im.noeuds[i] = x;
  }
  for (int j = 1; j <= im.nmax_s; ++j) {
    Appui a;
    Q::QRN_DEF_LECT_APPUI_RIGID(0, j, a.noeud, std::span<int>(a.dirs.data(), std::size_t(ndl)), KB, ier);
    if (ier == Q::APP_NON_DEFINI) {
      a = Appui{};
      a.genre = 1;
      Q::QRN_DEF_LECT_APPUI_ELAST(0, j, a.noeud, std::span<double>(a.k.data(), std::size_t(ndl * (ndl + 1) / 2)), WB,
                                  KB, ier, std::span<double>(a.axes.data(), std::size_t(dim)));
    }
    if (ier == 0 && a.noeud != 0) im.appuis[j] = a;
  }
  for (int i = 1; i <= im.nmax_b; ++i) {
    Barre b;
    int nb = 0;
    std::array<int, 2> n{};
    Q::QRN_DEF_LECT_NOEUDS_BAR(0, i, nb, n, WB, KB, ier);
    if (ier != 0) continue;
    b.n1 = n[0], b.n2 = n[1];
    Q::QRN_DEF_LECT_EXC_BAR(0, i, b.ok1, std::span<double>(b.e1.data(), std::size_t(dim)), b.ok2,
                            std::span<double>(b.e2.data(), std::size_t(dim)), WB, KB, ier);
    Q::QRN_DEF_LECT_ARTICULATION_BAR(0, i, b.a1, b.a2, WB, KB, ier);
    if (dim == 3) Q::QRN_DEF_LECT_ROT_BETA(0, i, b.orient, b.beta, WB, KB, ier);
    im.barres[i] = b;
    Caras c;
    Q::QRN_CARA_RDM_BAR(0, i, c.desc, c.modules, c.c1, c.c2, c.special, c.sp, WB, KB, ier);
    if (ier == 0 && c.desc[0] != 0) im.caras[i] = c;
  }
  Q::QRN_DEF_LECT_NB_MAX_PTE(0, im.max_points, KB, ier);
  for (int p = 1; p <= im.max_points; ++p) {
    Point pt;
    Q::QRN_DEF_LECT_PTETUD_BAR(0, p, pt.barre, pt.genre_abs, pt.x, pt.genre, WB, KB, ier);
    if (ier == 0 && (pt.barre != 0 || pt.genre != 0)) im.points[p] = pt;
  }
  return im;
}

// A plane frame (or a space frame when type is 310) with a rigid and an
// elastic support, two bars, an undefined bar number between them, a special
// bar, study points (one on no bar) and fibres on bar 1; the model's lists
// beside it. The kernel zone must be fresh.
inline void STRUCTURE_EXEMPLE(VUES::VueV WB, VUES::VueK KB, int type) {
  namespace M = MDL_MODELE_MOD;
  namespace P = PRS_MOD;
  M::MDL_MODELE_REINITIALISER();
  const int dim = type == 310 ? 3 : 2, ndl = 3 * dim - 3;
  M::MDL_DIMENSIONS_STRUCTURE = {10, 8, 4, 3, 3, 2, 0, type, dim, ndl, ndl * (ndl + 1) / 2};
  // The calculation options that follow from the problem type (a restore
  // checks them).
  auto& o = M::MDL_OPTIONS_CALCUL;
  o[0] = dim, o[1] = ndl, o[2] = ndl * (ndl + 1) / 2, o[13] = dim - 2, o[14] = 2 * dim - 1, o[15] = ndl + 1;
  P::PRS_DIMENSIONNER();
  P::PRS_LST_NUM_EXT_NOEUD[0] = 101, P::PRS_LST_NUM_EXT_NOEUD[1] = 102, P::PRS_LST_NUM_EXT_NOEUD[2] = 103;
  P::PRS_LST_ACTIF_NOEUD[0] = true, P::PRS_LST_ACTIF_NOEUD[2] = true;
  P::PRS_LST_NUM_EXT_APPUI[0] = 7, P::PRS_LST_NUM_EXT_APPUI[1] = 9;
  P::PRS_LST_ACTIF_APPUI[1] = true;
  P::PRS_LST_NUM_EXT_BAR[0] = 11, P::PRS_LST_NUM_EXT_BAR[1] = 0, P::PRS_LST_NUM_EXT_BAR[2] = 13;
  P::PRS_LST_ACTIF_BAR[0] = true, P::PRS_LST_ACTIF_BAR[2] = true;
  M::MDL_NB_POINTS_ETUDE = 4;
  MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB_ETENDRE(8);
  // Bar 1 has a linear section law (kind 1, third word 2): (2 DIM - 2) x 2 fibre values.
  auto& fibre1 = MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB.LST_BAR_FIB[0];
  fibre1.ACTIF = true;
  fibre1.VW = dim == 3 ? MDL_BAR_FIBRE_MOD::ValeursVW{1, 2, 3, 4, 5, 6, 7, 8}
                        : MDL_BAR_FIBRE_MOD::ValeursVW{0.1, -0.2, 0.3, -0.4};
  fibre1.NB_VW = std::int32_t(fibre1.VW->size());

  int ier = 0, t = type, nn = 10, nb = 8, ns = 4;
  Q::QRN_DEF_STRUCTURE(1, t, nn, nb, ns, WB, KB, ier);
  ASSERT_EQ(ier, 0);
  const std::vector<std::array<double, 3>> x = {
      {-2.0, 0.75, dim == 3 ? 1.0 : 0.0}, {10.0, 0.5, dim == 3 ? 2.0 : 0.0}, {20.0, -1.25, dim == 3 ? 4.0 : 0.0}};
  for (int i = 1; i <= 3; ++i) {
    auto c = x[std::size_t(i - 1)];
    Q::QRN_DEF_LECT_NOEUDS(1, i, std::span<double>(c.data(), std::size_t(dim)), WB, KB, ier);
    ASSERT_EQ(ier, 0);
  }
  int noeud = 1;
  std::array<int, 6> dirs = {1, 1, 0, 1, 0, 1};
  if (dim == 2) dirs = {1, 1, 0, 0, 0, 0};
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 1, noeud, std::span<int>(dirs.data(), std::size_t(ndl)), KB, ier);
  ASSERT_EQ(ier, 0);
  std::array<double, 21> k{};
  for (int i = 0; i < ndl * (ndl + 1) / 2; ++i) k[std::size_t(i)] = 1e6 + i;
  std::array<double, 3> axes = {0.5, 0.25, dim == 3 ? 0.125 : 0.0};
  noeud = 3;
  Q::QRN_DEF_LECT_APPUI_ELAST(1, 2, noeud, std::span<double>(k.data(), std::size_t(ndl * (ndl + 1) / 2)), WB, KB,
                              ier, std::span<double>(axes.data(), std::size_t(dim)));
  ASSERT_EQ(ier, 0);
  // Bar 1: eccentric origin, hinged end (orientation and beta in 3-D).
  int n2 = 2;
  std::array<int, 2> fins = {1, 2};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, 1, n2, fins, WB, KB, ier);
  ASSERT_EQ(ier, 0);
  std::array<double, 3> e1 = {0.1, 0.2, dim == 3 ? 0.3 : 0.0}, zero{};
  int ok1 = 1, ok0 = 0;
  Q::QRN_DEF_LECT_EXC_BAR(1, 1, ok1, std::span<double>(e1.data(), std::size_t(dim)), ok0,
                          std::span<double>(zero.data(), std::size_t(dim)), WB, KB, ier);
  ASSERT_EQ(ier, 0);
  int a0 = 0, a1 = 1;
  Q::QRN_DEF_LECT_ARTICULATION_BAR(1, 1, a0, a1, WB, KB, ier);
  ASSERT_EQ(ier, 0);
  if (dim == 3) {
    int orient = 310;
    double beta = 0.75;
    Q::QRN_DEF_LECT_ROT_BETA(1, 1, orient, beta, WB, KB, ier);
    ASSERT_EQ(ier, 0);
  }
  // Bar 3: eccentric end.
  fins = {2, 3};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, 3, n2, fins, WB, KB, ier);
  ASSERT_EQ(ier, 0);
  std::array<double, 3> e2 = {-0.1, 0.0, 0.0};
  ok0 = 0, ok1 = 1;
  Q::QRN_DEF_LECT_EXC_BAR(1, 3, ok0, std::span<double>(zero.data(), std::size_t(dim)), ok1,
                          std::span<double>(e2.data(), std::size_t(dim)), WB, KB, ier);
  ASSERT_EQ(ier, 0);
  // Bar 1: a linear law; bar 3: a special bar.
  Caras c1;
  c1.desc = {1, 0, 2, 0};
  c1.modules = {3.5e10, 1.4e10};
  const int n1 = (ndl + 1) * 2;
  for (int i = 0; i < n1; ++i) c1.c1[std::size_t(i)] = 0.01 * (i + 1);
  Q::QRN_CARA_RDM_BAR(1, 1, c1.desc, c1.modules, c1.c1, c1.c2, c1.special, c1.sp, WB, KB, ier);
  ASSERT_EQ(ier, 0);
  Caras c3;
  c3.desc = {3, 0, 0, 0};
  c3.modules = {2e11, 0};
  c3.special = true;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c <= ndl; ++c)
      if (r < 2 || c < ndl) c3.sp[std::size_t(r + 4 * c)] = 10 * (r + 1) + c + 0.5;
  Q::QRN_CARA_RDM_BAR(1, 3, c3.desc, c3.modules, c3.c1, c3.c2, c3.special, c3.sp, WB, KB, ier);
  ASSERT_EQ(ier, 0);
  // Study points; point 3 lies on no bar and is not stored.
  int nmax = 6;
  Q::QRN_DEF_LECT_NB_MAX_PTE(1, nmax, KB, ier);
  ASSERT_EQ(ier, 0);
  struct P4 {
    int barre, ga, g;
    double x;
    int option;
  };
  for (auto [i, p] : std::vector<std::pair<int, P4>>{
           {1, {1, 0, 1, 0.0, 1}}, {2, {1, 1, 3, 4.5, 1}}, {3, {0, 0, 1, 0.5, 2}}, {4, {3, 0, 2, 0.999999, 1}}}) {
    Q::QRN_DEF_LECT_PTETUD_BAR(p.option, i, p.barre, p.ga, p.x, p.g, WB, KB, ier);
    ASSERT_EQ(ier, 0) << i;
  }
}

}  // namespace qor_test_bd

namespace qor_test_bd {

// The kernel's views inside a work block, from the computation origins of
// the decoding state; `vider` sets the zone up afresh (an empty kernel).
struct VuesNoyau {
  VUES::VueV WB;
  VUES::VueK KB;
};
inline VuesNoyau NOYAU_DANS_BLOC(VUES::BlocTravail& b, bool vider) {
  const auto& o = QOR_SAV_COMMONS_MOD::QOR_ORIGINES_CALCUL;
  VuesNoyau v{b.VA().depuis(o.reel_noyau), b.KA().depuis(o.entier_noyau)};
  if (vider) {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(b.nb_octets()) - o.octet_noyau + 1, 1, v.KB, ier);
    EXPECT_EQ(ier, 0);
  }
  return v;
}

}  // namespace qor_test_bd
