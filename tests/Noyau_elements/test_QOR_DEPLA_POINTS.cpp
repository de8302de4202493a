// Displacements of a bar at many abscissae, as the influence lines evaluate
// a deck point after point: the constant law's kept moments
// (C1_CONST_MOMENTS_BRESSE) and the routines of several abscissae
// (R1_EG_DEPLA_POINTS_CHG_CON, R2_BAR_DEPLA_POINTS_DE,
// R2_BAR_AJOUTER_DEPLA_POINTS_EB) against the one-abscissa routines, bit for
// bit, in the plane frame, the grid and the space frame (eccentric shear
// centre), with shear deformation, hinges and a linear law; and the kept
// moments against the cantilever's closed form.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_C2_VAR_LIN.hpp"
#include "Noyau_double/QOR_R1_EG_BARRES.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"
#include "ZoneElements.hpp"

namespace {

using POL_POLYNOMES_5::POLYNOME_5;
namespace C1 = QOR_C1_CONST;

constexpr double E = 2.0e8, G = 8.0e7, L = 6.0;

// The same bits (a -0.0 is not a 0.0).
bool memes_bits(std::span<const double> a, std::span<const double> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// A constant law on explicit data: 210 (1/Sx, 1/Sy, 1/Iz), 220 (1/Sz, 1/Ix,
// 1/Iy), 310 (1/Sx .. 1/Ip, EY, EZ); a shear area 0 leaves shear out.
C1::LOI_BARRE loi(int type_pb, std::vector<double> sik, bool exc = false) {
  C1::LOI_BARRE b;
  b.TYPE_PB = type_pb, b.FORME = 100, b.UN_SUR_E = 1.0 / E, b.UN_SUR_G = 1.0 / G, b.L = L;
  b.EXC_TORSION = exc;
  std::copy(sik.begin(), sik.end(), b.SIK.begin());
  return b;
}

POLYNOME_5 pol(std::vector<double> c) {
  POLYNOME_5 p;
  POL_POLYNOMES_5::GEN_COPIER_TABLEAU(p, c);
  return p;
}

// For each law, force polynomials of degree 0 to 3 (the kept moments cover
// degree 1 against the lever; beyond, an integral makes its own), at points
// before, at and beyond the end of their range, with and without the
// bending part: the integrals from the kept moments are those made afresh.
TEST(QOR_C1_MOMENTS, SameBitsAsTheIntegralsTheyStandFor) {
  struct Loi {
    const char* id;
    C1::LOI_BARRE b;
  } const lois[] = {
      {"plane frame", loi(210, {100.0, 250.0, 2000.0})},
      {"plane frame, no shear", loi(210, {100.0, 0.0, 2000.0})},
      {"grid", loi(220, {250.0, 5000.0, 3000.0})},
      {"space frame", loi(310, {100.0, 250.0, 300.0, 5000.0, 3000.0, 2000.0, 1000.0})},
      {"space frame, eccentric", loi(310, {100.0, 250.0, 300.0, 5000.0, 3000.0, 2000.0, 1000.0, 0.12, -0.07}, true)},
  };
  const std::vector<std::vector<POLYNOME_5>> forces = {
      std::vector<POLYNOME_5>(6, pol({-1.5})),
      {pol({0.3}), pol({-2.0}), pol({1.1}), pol({0.4}), pol({-2.0, 0.5}), pol({7.0, -1.25})},
      {pol({0.3, 0.1}), pol({-2.0, 0.2, 0.01}), pol({1.1}), pol({0.4}), pol({-2.0, 0.5, 0.3}), pol({7.0, -1.25, 0.02})},
      {pol({1.0, 0.0, 0.0, 0.2}), pol({-2.0}), pol({0.5, 0.5}), pol({0.4, 0.0, 1.0}), pol({1.0, 2.0, 3.0, 4.0}),
       pol({0.0, 0.0, 0.0, -1.0})},
  };
  const double x_fin = 4.5;
  for (const Loi& l : lois) {
    SCOPED_TRACE(l.id);
    for (std::size_t f = 0; f < forces.size(); ++f)
      for (double x : {0.5, 3.7, x_fin, 5.25})
        for (bool tranchant : {false, true}) {
          SCOPED_TRACE(testing::Message() << "forces " << f << " x " << x << " shear only " << tranchant);
          std::array<double, 6> a{}, b{};
          C1::C1_CONST_CALC_DEPLA_BRESSE(l.b, x_fin, forces[f], x, a, tranchant);
          const C1::C1_MOMENTS_BRESSE m = C1::C1_CONST_MOMENTS_BRESSE(l.b, x_fin, x);
          C1::C1_CONST_CALC_DEPLA_BRESSE_MOMENTS(l.b, m, forces[f], x, b, tranchant);
          EXPECT_TRUE(memes_bits(a, b));
        }
  }
}

// A cantilever of length L, load P at its end, through the kept moments:
// v(x) = P x^2 (3L - x)/(6 E I) + P x/(G As), rz(x) = P x (2L - x)/(2 E I)
// (Timoshenko and Gere, cantilever with end load; shear deflection P x/(G As)).
TEST(QOR_C1_MOMENTS, CantileverWithAnEndLoad) {
  const double P = 3.0, S = 0.01, As = 0.004, I = 5e-4;
  const C1::LOI_BARRE b = loi(210, {1.0 / S, 1.0 / As, 1.0 / I});
  // Section forces of the end load P along y: V = -P, M = -P (L - x).
  const std::vector<POLYNOME_5> F = {pol({0.0}), pol({-P}), pol({-P * L, P})};
  for (double x : {1.0, 2.5, L}) {
    SCOPED_TRACE(x);
    std::array<double, 3> D{};
    C1::C1_CONST_CALC_DEPLA_BRESSE_MOMENTS(b, C1::C1_CONST_MOMENTS_BRESSE(b, L, x), F, x, D, false);
    EXPECT_NEAR(D[1], P * x * x * (3 * L - x) / (6 * E * I) + P * x / (G * As), 1e-14);
    EXPECT_NEAR(D[2], P * x * (2 * L - x) / (2 * E * I), 1e-14);
    EXPECT_EQ(D[0], 0.0);
  }
}

// One bar 1 -> 2 of length L along global x in the given problem type;
// linear: a linear law (area and inertias doubling along the bar) instead of
// the constant one.
struct Barre : ZoneElements {
  Barre(int type_pb, int art_o, int art_e, bool lineaire = false) : ZoneElements(type_pb, 2, 1, 0) {
    Section s;
    if (type_pb == 310) {
      noeud(1, {0, 0, 0});
      noeud(2, {L, 0, 0});
      s = Section{0.01, 0.004, 0.003, 2e-4, 3e-4, 5e-4, 8e-4, 0.05, -0.03};
    } else {
      noeud(1, {0, 0});
      noeud(2, {L, 0});
      s = type_pb == 210 ? Section{0.01, 0.004, 0, 0, 0, 5e-4} : Section{0, 0, 0.004, 2e-4, 3e-4, 0};
    }
    barre(1, 1, 2, E, G, s, art_o, art_e, !lineaire);
    if (!lineaire) return;
    int ier = -1;
    const std::vector<double> z = {0, 0}, sx = {0.01, 0.02}, iz = {5e-4, 1e-3};
    QOR_C2_VAR_LIN::C2_VAR_L_FIXER(1, 200, sx, z, z, z, z, iz, z, z, z, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    activer_barre(1);
  }
  // The constant law and the kept moments at xs, over [0, a].
  C1::LOI_BARRE loi_barre() const { return C1::C1_CONST_LOI(1, KB, WB); }
  std::vector<C1::C1_MOMENTS_BRESSE> moments(const std::vector<double>& xs, double a) const {
    std::vector<C1::C1_MOMENTS_BRESSE> m;
    for (double x : xs) m.push_back(C1::C1_CONST_MOMENTS_BRESSE(loi_barre(), a, x));
    return m;
  }
};

// Abscissae of the tests: before the bar, its ends, inside, beyond.
const std::vector<double> XS = {-0.5, 0.0, 0.7, 2.5, 3.0, 5.999, L, L + 0.5};

// The concentrated load at a on bar 1, at every abscissa at once: with the
// law read and the moments kept, with the law alone, with neither, and
// without the bending rotations carried; a load at the origin gives zeros.
TEST(QOR_R1_DEPLA_POINTS, ConcentratedLoadAtEveryAbscissa) {
  struct Cas {
    const char* id;
    int type_pb;
    bool lineaire;
    std::vector<double> fc;
  } const cas[] = {
      {"plane frame", 210, false, {0.3, -2.0, 1.5}},
      {"grid", 220, false, {0.7, -1.0, 0.4}},
      {"space frame", 310, false, {0.3, -2.0, 1.1, 0.4, -0.6, 1.5}},
      {"linear law", 210, true, {0.3, -2.0, 1.5}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    Barre z(c.type_pb, 0, 0, c.lineaire);
    const std::size_t n = std::size_t(z.ndl);
    for (double a : {L, 2.5, 0.0}) {
      SCOPED_TRACE(a);
      for (bool sans_transport : {false, true}) {
        std::vector<double> attendu(n * XS.size());
        for (std::size_t j = 0; j < XS.size(); ++j)
          QOR_R1_EG_BARRES::R1_EG_DEPLA_POINT_CHG_CON(std::span(attendu).subspan(j * n, n), 1, a, c.fc, XS[j], z.KB,
                                                      z.WB, sans_transport);
        std::vector<double> D(attendu.size(), -9.0);
        QOR_R1_EG_BARRES::R1_EG_DEPLA_POINTS_CHG_CON(D, 1, a, c.fc, XS, z.KB, z.WB, sans_transport);
        EXPECT_TRUE(memes_bits(D, attendu));
        if (c.lineaire) continue;
        const C1::LOI_BARRE b = z.loi_barre();
        std::fill(D.begin(), D.end(), -9.0);
        QOR_R1_EG_BARRES::R1_EG_DEPLA_POINTS_CHG_CON(D, 1, a, c.fc, XS, z.KB, z.WB, sans_transport, &b);
        EXPECT_TRUE(memes_bits(D, attendu)) << "law given";
        std::fill(D.begin(), D.end(), -9.0);
        const auto m = z.moments(XS, a);
        QOR_R1_EG_BARRES::R1_EG_DEPLA_POINTS_CHG_CON(D, 1, a, c.fc, XS, z.KB, z.WB, sans_transport, &b, m);
        EXPECT_TRUE(memes_bits(D, attendu)) << "moments kept";
      }
    }
  }
}

// End-displacement and held states of a bar at every abscissa at once,
// hinged or not: each column what the one-abscissa routine gives; the held
// state (a unit force, a unit kink inside the bar) added to what D holds.
TEST(QOR_R2_DEPLA_POINTS, EndAndHeldStatesAtEveryAbscissa) {
  struct Cas {
    const char* id;
    int type_pb, art_o, art_e;
  } const cas[] = {
      {"plane frame", 210, 0, 0},           {"plane frame hinged at its end", 210, 0, 10},
      {"grid hinged at its origin", 220, 10, 0}, {"space frame, eccentric", 310, 0, 0},
      {"space frame hinged at its end", 310, 0, 10},
  };
  const std::vector<double> de3 = {1e-3, -2e-3, 4e-4, -5e-4, 3e-3, -1e-4};
  const std::vector<double> de6 = {1e-3, -2e-3, 5e-4, 2e-4, -3e-4, 4e-4, -5e-4, 3e-3, -1e-3, 1e-4, 2e-4, -1e-4};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    Barre z(c.type_pb, c.art_o, c.art_e);
    const std::size_t n = std::size_t(z.ndl);
    const std::vector<double>& de = n == 3 ? de3 : de6;
    std::vector<double> fe(2 * n);
    std::array<double, 2> r0{};
    QOR_R2_BARRES::R2_BAR_REACTIONS_DE(1, de, fe, r0, z.KB, z.WB);
    std::vector<double> attendu(n * XS.size());
    for (std::size_t j = 0; j < XS.size(); ++j)
      QOR_R2_BARRES::R2_BAR_DEPLA_POINT_DE(std::span(attendu).subspan(j * n, n), 1, de, XS[j], fe, r0, z.KB, z.WB);
    std::vector<double> D(attendu.size(), -9.0);
    QOR_R2_BARRES::R2_BAR_DEPLA_POINTS_DE(D, 1, de, XS, fe, r0, z.KB, z.WB);
    EXPECT_TRUE(memes_bits(D, attendu));
    const C1::LOI_BARRE b = z.loi_barre();
    const auto m = z.moments(XS, L);
    std::fill(D.begin(), D.end(), -9.0);
    QOR_R2_BARRES::R2_BAR_DEPLA_POINTS_DE(D, 1, de, XS, fe, r0, z.KB, z.WB, &b, m);
    EXPECT_TRUE(memes_bits(D, attendu)) << "moments kept";

    for (int code : {1001, 1003}) {
      SCOPED_TRACE(code);
      const std::array<double, 1> xc = {2.2};
      std::vector<double> ch(n, 0.0);
      ch[1] = 1.0, ch[n - 1] = -1.0;
      std::vector<double> feb(2 * n);
      std::array<double, 2> r0b{};
      QOR_R2_BARRES::R2_BAR_REACTIONS_EB(1, code, xc, ch, feb, r0b, z.KB, z.WB);
      std::vector<double> somme = D;
      std::vector<double> d(n);
      for (std::size_t j = 0; j < XS.size(); ++j) {
        QOR_R2_BARRES::R2_BAR_DEPLA_POINT_EB(d, 1, code, xc, ch, XS[j], feb, r0b, z.KB, z.WB);
        for (std::size_t k = 0; k < n; ++k) somme[j * n + k] += d[k];
      }
      std::vector<double> Deb = D;
      QOR_R2_BARRES::R2_BAR_AJOUTER_DEPLA_POINTS_EB(Deb, 1, code, xc, ch, XS, feb, r0b, z.KB, z.WB);
      EXPECT_TRUE(memes_bits(Deb, somme));
    }
  }
}

}  // namespace
