// Zones of an influence line and the best subset of zones under a density law
// that depends on the loaded length: hand-worked lines, A(l) on three
// positive zones against a hand enumeration of the subsets, mirrored zones
// tied to the rounding (the first kept), a two-span
// support-moment line whose zone areas are known in closed form, and the
// search beyond 20 zones against an enumeration written here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "Dormel/TRQ_BCR_BANDES.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_BCR_BANDES;
using outils_dormel::Codes;

namespace {

struct Decoupe {
  std::array<int, 2> nb{};
  std::vector<TRQ_T_ZONE_EXT> zones = std::vector<TRQ_T_ZONE_EXT>(BCR_NB_ZONES_EXT);
  std::vector<TRQ_MEM::TRQ_T_REEL_STR> aires;
};

// The zones of (x, z) above seuil; the table of cumulative areas holds
// `aires` pairs (those of the points when 0), each set to 99 beforehand.
Decoupe Couper(const std::vector<double>& x, const std::vector<double>& z, double seuil, int lignes = BCR_NB_ZONES_EXT,
               std::size_t aires = 0) {
  Decoupe d;
  d.zones.resize(static_cast<std::size_t>(lignes));
  d.aires.assign(aires > 0 ? aires : x.size(), {99.0, 99.0});
  BCR_NEV1AL(static_cast<int>(x.size()), seuil, x, z, d.nb, d.zones, d.aires);
  return d;
}

// A(l) of the French rules, t/m2: 0.23 + 36/(L + 12).
double Al(double L) { return 0.23 + 36.0 / (L + 12.0); }

TRQ_MEM::TabR2 LoiAl() {
  TRQ_MEM::TabR2 loi;
  loi.DIMENSIONNER(2, 401);
  for (int k = 1; k <= 401; ++k) {
    loi(1, k) = (k - 1) * 0.5;
    loi(2, k) = Al((k - 1) * 0.5);
  }
  return loi;
}

}  // namespace

using TRQ_BCR = outils_dormel::MoteurDormel;

TEST_F(TRQ_BCR, ZonesEtAiresCumuleesDesLignesALaMain) {
  // 0, 2, 2, 0 on 0..3: one positive zone [0, 3] of area 4; the closing piece
  // counts at point 3.
  Decoupe d = Couper({0, 1, 2, 3}, {0, 2, 2, 0}, 0.0);
  EXPECT_EQ(d.nb, (std::array<int, 2>{1, 0}));
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.X_DEBUT_ZONE, 0.0);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.X_FIN_ZONE, 3.0);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.AIRE_ZONE, 4.0);
  const double P[] = {0, 1, 4, 4};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(d.aires[static_cast<std::size_t>(i)].VALEUR_1, P[i]) << i;
  // 1, -1 with a threshold of 0.5: a positive and a negative zone in row 1.
  d = Couper({0, 1}, {1, -1}, 0.5);
  EXPECT_EQ(d.nb, (std::array<int, 2>{1, 1}));
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.X_FIN_ZONE, 0.25);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.AIRE_ZONE, 0.1875);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_NEG.X_DEBUT_ZONE, 0.75);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_NEG.AIRE_ZONE, -0.1875);
  EXPECT_DOUBLE_EQ(d.aires[1].VALEUR_1, 0.1875);
  EXPECT_DOUBLE_EQ(d.aires[1].VALEUR_2, -0.1875);
  // Everything within the threshold: no zone.
  d = Couper({0, 1, 2}, {0.1, -0.1, 0.1}, 0.1);
  EXPECT_EQ(d.nb, (std::array<int, 2>{0, 0}));
  // An ordinate beyond 1e20 inside a zone counts 0 in its trapezoid.
  d = Couper({0, 1, 2}, {1, 2e20, 1}, 0.0);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.AIRE_ZONE, 0.5 + 1.0 * 0.5 * (2e20 + 1));
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_BCR, ZoneNegativeLongueQuiSeFermePuisZonePositive) {
  // Threshold 1 on 0, -2, -2, 0, 0, 3, 3 at x = 0..6. The negative zone runs
  // from the level -1 at 0.5 to 2.5: 0.5·(-1.5) + (-2) + 0.5·(-1.5) = -3.5
  // (its closing piece counts at x = 2, the point before it); the positive
  // zone from 1 at 4 + 1/3 to 6: (2/3)·2 + 3 = 13/3.
  const Decoupe d = Couper({0, 1, 2, 3, 4, 5, 6}, {0, -2, -2, 0, 0, 3, 3}, 1.0);
  EXPECT_EQ(d.nb, (std::array<int, 2>{1, 1}));
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_NEG.X_DEBUT_ZONE, 0.5);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_NEG.X_FIN_ZONE, 2.5);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_NEG.AIRE_ZONE, -3.5);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.X_DEBUT_ZONE, 4.0 + 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.X_FIN_ZONE, 6.0);
  EXPECT_DOUBLE_EQ(d.zones[0].ZONE_POS.AIRE_ZONE, 13.0 / 3.0);
  const double P[] = {0, 0, 0, 0, 0, 4.0 / 3.0, 13.0 / 3.0};
  const double M[] = {0, -0.75, -3.5, -3.5, -3.5, -3.5, -3.5};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(d.aires[i].VALEUR_1, P[i]) << i;
    EXPECT_DOUBLE_EQ(d.aires[i].VALEUR_2, M[i]) << i;
  }
  EXPECT_TRUE(Codes().empty());
  // The same zones without the running areas, and the same code when the
  // table of zones is full (the second zone finds no row).
  for (const int lignes : {BCR_NB_ZONES_EXT, 0}) {
    SCOPED_TRACE(lignes);
    TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
    const std::vector<double> x{0, 1, 2, 3, 4, 5, 6}, z{0, -2, -2, 0, 0, 3, 3};
    const Decoupe avec = Couper(x, z, 1.0, lignes);
    const std::vector<int> codes = Codes();
    TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
    std::vector<TRQ_T_ZONE_EXT> zones(static_cast<std::size_t>(lignes));
    std::array<int, 2> nb{9, 9};
    BCR_NEV1AL(7, 1.0, x, z, nb, zones);
    EXPECT_EQ(Codes(), codes);
    EXPECT_EQ(nb, avec.nb);
    for (std::size_t k = 0; k < zones.size(); ++k)
      for (const auto demi : {&TRQ_T_ZONE_EXT::ZONE_POS, &TRQ_T_ZONE_EXT::ZONE_NEG}) {
        EXPECT_EQ((zones[k].*demi).X_DEBUT_ZONE, (avec.zones[k].*demi).X_DEBUT_ZONE) << k;
        EXPECT_EQ((zones[k].*demi).X_FIN_ZONE, (avec.zones[k].*demi).X_FIN_ZONE) << k;
        EXPECT_EQ((zones[k].*demi).AIRE_ZONE, (avec.zones[k].*demi).AIRE_ZONE) << k;
      }
  }
  EXPECT_EQ(Codes(), std::vector<int>{5040});
}

TEST_F(TRQ_BCR, UnPicSeulDansUneLongueLigneSousLeSeuil) {
  // Threshold 1, x = 0..n-1, ordinates within the threshold (+-0.5, then
  // exactly +-1 on the second half, still class 0) but for a peak of 3s at
  // point k between two zeros. The zone runs from the level 1 at x(k) - 2/3
  // to x(k) + 2/3, area s(2/3·(3 + 1)/2)·2 = 8s/3, all counted at point k
  // (the opening piece at the point after its crossing, the closing one at
  // the point before); a peak on the last point keeps its opening half, 4s/3,
  // and ends there. Every place of the peak in runs of quiet points of every
  // length, with and without the running areas.
  for (const int n : {2, 3, 8, 9, 16, 17, 37}) {
    for (int k = 2; k <= n; ++k) {
      for (const double s : {1.0, -1.0}) {
        SCOPED_TRACE(::testing::Message() << "n " << n << " k " << k << " s " << s);
        std::vector<double> x(static_cast<std::size_t>(n)), z(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
          x[static_cast<std::size_t>(i - 1)] = i - 1;
          z[static_cast<std::size_t>(i - 1)] = (i % 2 == 0 ? 1.0 : -1.0) * (2 * i > n ? 1.0 : 0.5);
        }
        z[static_cast<std::size_t>(k - 2)] = 0.0;
        if (k < n) z[static_cast<std::size_t>(k)] = 0.0;
        z[static_cast<std::size_t>(k - 1)] = 3.0 * s;
        const double xk = k - 1;
        const double aire = k < n ? 8.0 / 3.0 : 4.0 / 3.0;
        const double fin = k < n ? xk + 2.0 / 3.0 : xk;
        const Decoupe d = Couper(x, z, 1.0);
        EXPECT_EQ(d.nb, (s > 0 ? std::array<int, 2>{1, 0} : std::array<int, 2>{0, 1}));
        const TRQ_T_ZONE_BCR& zone = s > 0 ? d.zones[0].ZONE_POS : d.zones[0].ZONE_NEG;
        // The crossings at x(k) -+ 2/3 are rounded at the size of x(k).
        EXPECT_NEAR(zone.X_DEBUT_ZONE, xk - 2.0 / 3.0, 1e-13);
        EXPECT_NEAR(zone.X_FIN_ZONE, fin, 1e-13);
        EXPECT_NEAR(zone.AIRE_ZONE, s * aire, 1e-13);
        for (int i = 1; i <= n; ++i) {
          const TRQ_MEM::TRQ_T_REEL_STR& a = d.aires[static_cast<std::size_t>(i - 1)];
          const double attendu = i < k ? 0.0 : s * aire;
          EXPECT_NEAR(s > 0 ? a.VALEUR_1 : a.VALEUR_2, attendu, 1e-13) << i;
          EXPECT_EQ(s > 0 ? a.VALEUR_2 : a.VALEUR_1, 0.0) << i;
        }
        std::vector<TRQ_T_ZONE_EXT> zones(BCR_NB_ZONES_EXT);
        std::array<int, 2> nb{9, 9};
        BCR_NEV1AL(n, 1.0, x, z, nb, zones);
        EXPECT_EQ(nb, d.nb);
        const TRQ_T_ZONE_BCR& seule = s > 0 ? zones[0].ZONE_POS : zones[0].ZONE_NEG;
        EXPECT_EQ(seule.X_DEBUT_ZONE, zone.X_DEBUT_ZONE);
        EXPECT_EQ(seule.X_FIN_ZONE, zone.X_FIN_ZONE);
        EXPECT_EQ(seule.AIRE_ZONE, zone.AIRE_ZONE);
      }
    }
  }
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_BCR, TropDeZonesDUnSigne) {
  // Two positive and two negative zones on tables of one row.
  Decoupe d = Couper({0, 1, 2, 3, 4, 5, 6, 7}, {1, -1, 1, -1, 0, 0, 0, 0}, 0.0, 1);
  EXPECT_EQ(Codes(), (std::vector<int>{5050}));
  EXPECT_EQ(d.nb[0], 1);
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  Couper({0, 1, 2, 3}, {-1, 1, -1, 0}, 0.0, 1);
  EXPECT_EQ(Codes(), (std::vector<int>{5040}));
}

TEST_F(TRQ_BCR, AiresCumuleesEcritesOuRemisesAZero) {
  // Every pair of the table is the line's areas up to its point or 0: past
  // the line's points, and past the point where a full zone table stops the
  // walk, whatever the table held.
  struct Cas {
    const char* nom;
    std::vector<double> x, z;
    int lignes;
    std::vector<std::array<double, 2>> aires;
    std::vector<int> codes;
  };
  const Cas cas[] = {
      {"table plus longue", {0, 1, 2, 3}, {0, 2, 2, 0}, BCR_NB_ZONES_EXT,
       {{0, 0}, {1, 0}, {4, 0}, {4, 0}, {0, 0}, {0, 0}}, {}},
      // Zone + on [0, 0.5] (0.25), zone - on [0.5, 1.5] (-0.5); the second
      // positive zone finds no row at point 2.
      {"arret au deuxieme +", {0, 1, 2, 3, 4, 5}, {1, -1, 1, -1, 0, 0}, 1,
       {{0.25, 0}, {0.25, -0.5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, {5050}},
      {"arret au premier point", {0, 1, 2}, {1, 1, 1}, 0, {{0, 0}, {0, 0}, {0, 0}}, {5050}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
    const Decoupe d = Couper(c.x, c.z, 0.0, c.lignes, c.aires.size());
    EXPECT_EQ(Codes(), c.codes);
    for (std::size_t i = 0; i < c.aires.size(); ++i) {
      EXPECT_DOUBLE_EQ(d.aires[i].VALEUR_1, c.aires[i][0]) << i;
      EXPECT_DOUBLE_EQ(d.aires[i].VALEUR_2, c.aires[i][1]) << i;
    }
  }
}

TEST_F(TRQ_BCR, LoiDeuxPointsEtCombinaisonsDeLaPart) {
  // Lengths 10 and 30, densities 5 and 3; A = [0, 10] area 10, B = [20, 40] area 20.
  TRQ_MEM::TabR2 loi = outils_dormel::Table(2, {{10, 5}, {30, 3}});
  TRQ_T_ZONE_BCR A{0, 10, 10, false}, B{20, 40, 20, false};
  std::vector<TRQ_T_ZONE_BCR*> z{&A, &B};
  double e = 0, q = 0, L = 0;
  int k = 0;
  BCR_NEV1AL2T(loi, z, e, k, q, L);  // {A} 50, {B} 80, {A, B} 90
  EXPECT_DOUBLE_EQ(e, 90.0);
  EXPECT_EQ(k, 2);
  EXPECT_DOUBLE_EQ(q, 3.0);
  EXPECT_DOUBLE_EQ(L, 30.0);
  loi(2, 2) = 1.0;  // densities 5 and 1: 50, 60, 30: {B} alone
  BCR_NEV1AL2T(loi, z, e, k, q, L);
  EXPECT_DOUBLE_EQ(e, 60.0);
  EXPECT_TRUE(B.CHARGEE);
  EXPECT_FALSE(A.CHARGEE);
  EXPECT_DOUBLE_EQ(q, 3.0);
  EXPECT_DOUBLE_EQ(L, 20.0);
  // A constant density loads every zone, even one of no area.
  TRQ_T_ZONE_BCR C{50, 51, 0.0, false};
  z.push_back(&C);
  BCR_NEV1AL2T(outils_dormel::Table(2, {{0, 2.5}}), z, e, k, q, L);
  EXPECT_EQ(k, 3);
  EXPECT_TRUE(C.CHARGEE);
  EXPECT_DOUBLE_EQ(e, 2.5 * 30);
  // Equal effects: the subset met first wins ({D} and {E} 5, {D, E} 4).
  TRQ_T_ZONE_BCR D{0, 1, 5, false}, E{2, 3, 5, false};
  std::vector<TRQ_T_ZONE_BCR*> z2{&D, &E};
  BCR_NEV1AL2T(outils_dormel::Table(2, {{1, 1}, {2, 0.4}}), z2, e, k, q, L);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(e, 5.0);
  EXPECT_TRUE(D.CHARGEE);
  EXPECT_FALSE(E.CHARGEE);
}

TEST_F(TRQ_BCR, AlSurTroisZonesPositivesContreLesSeptSousEnsembles) {
  // Three positive zones of a line made of triangles: lengths 6, 12, 30 m and
  // areas 6·4/2, 12·1/2 and 30·2/2. Density A(L) for the total loaded length:
  // the seven subsets by hand.
  std::vector<double> x, z;
  auto triangle = [&](double x0, double l, double h) {
    x.insert(x.end(), {x0, x0 + l / 2, x0 + l});
    z.insert(z.end(), {0.0, h, 0.0});
  };
  triangle(0, 6, 4);
  triangle(10, 12, 1);
  triangle(30, 30, 2);
  Decoupe d = Couper(x, z, 0.0);
  ASSERT_EQ(d.nb[0], 3);
  const double l[] = {6, 12, 30}, a[] = {12, 6, 30};
  double best = 0;
  int choix = 0;
  for (int s = 1; s < 8; ++s) {
    double L = 0, S = 0;
    for (int i = 0; i < 3; ++i)
      if (s >> i & 1) L += l[i], S += a[i];
    if (Al(L) * S > best) best = Al(L) * S, choix = s;
  }
  std::array<double, 2> e{}, q{}, L{};
  BCR_EFFETS_EXTREMES(LoiAl(), d.zones, d.nb, e, q, L);
  EXPECT_NEAR(e[0], best, 1e-9);  // the table's linear interpolation is exact at the 0.5 m nodes
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d.zones[static_cast<std::size_t>(i)].ZONE_POS.CHARGEE, (choix >> i & 1) != 0) << i;
  EXPECT_DOUBLE_EQ(e[1], 0.0);
  TRQ_T_BANDE b;
  BCR_MEMO_ZONE(b, d.zones, d.nb);
  BCR_MEMO_EFFET(b, q, L, e);
  EXPECT_EQ(b.EFFET_MAX.NB_ZONES_CHARGEES, __builtin_popcount(static_cast<unsigned>(choix)));
  EXPECT_DOUBLE_EQ(b.EFFET_MAX.EFFET, e[0]);
  EXPECT_EQ(b.EFFET_MIN.NB_ZONES_CHARGEES, 0);
}

TEST_F(TRQ_BCR, ZonesMiroirsLaPremiereGardee) {
  // Two equal positive triangles (10 m long, 2 high: area 10 each) under a
  // density of 10 up to 10 m falling to 1 at 20 m: one zone gives 10 x 10
  // = 100, both 1 x 20 = 20, so either zone alone, a tie. The first zone of
  // the walk is kept whether the second's area is the same or larger by a
  // part in 1e13 (rounding, not a better loading).
  for (const double f : {1.0, 1.0 + 1e-13, 1.0 - 1e-13}) {
    SCOPED_TRACE(f);
    const std::vector<double> x{0, 5, 10, 12, 17, 22}, z{0, 2, 0, 0, 2 * f, 0};
    Decoupe d = Couper(x, z, 0.0);
    ASSERT_EQ(d.nb[0], 2);
    std::array<double, 2> e{}, q{}, L{};
    BCR_EFFETS_EXTREMES(outils_dormel::Table(2, {{0, 10.0}, {10, 10.0}, {20, 1.0}}), d.zones, d.nb, e, q, L);
    EXPECT_NEAR(e[0], 100.0, 1e-9);
    EXPECT_NEAR(L[0], 10.0, 1e-9);
    EXPECT_TRUE(d.zones[0].ZONE_POS.CHARGEE);
    EXPECT_FALSE(d.zones[1].ZONE_POS.CHARGEE);
  }
}

TEST_F(TRQ_BCR, UDLSurLesZonesDeLaLigneDuMomentSurAppui) {
  // Two equal spans of 20 m: the influence line of the moment over the middle
  // support (Müller-Breslau): M(x) = -x(L² - x²)/(4L²) on the first span and
  // its mirror on the second, negative everywhere; its area is -L²/8 on each
  // span (the support moment -qL²/8 per span loaded). A constant density of
  // 9 kN/m² loads both zones.
  const double Lp = 20.0;
  std::vector<double> x, z;
  for (int i = 0; i <= 400; ++i) {
    const double s = i * 0.1;
    const double u = s <= Lp ? s : 2 * Lp - s;
    x.push_back(s);
    z.push_back(-u * (Lp * Lp - u * u) / (4 * Lp * Lp));
  }
  Decoupe d = Couper(x, z, 1e-9);
  // The zero at the middle support splits the line into two negative zones.
  ASSERT_EQ(d.nb, (std::array<int, 2>{0, 2}));
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(d.zones[static_cast<std::size_t>(k)].ZONE_NEG.AIRE_ZONE, -Lp * Lp / 16, 0.02);
  std::array<double, 2> e{}, q{}, L{};
  BCR_EFFETS_EXTREMES(outils_dormel::Table(2, {{0, 9.0}}), d.zones, d.nb, e, q, L);
  EXPECT_NEAR(e[1], -9.0 * Lp * Lp / 8, 0.2);
  EXPECT_NEAR(L[1], 2 * Lp, 1e-6);
}

TEST_F(TRQ_BCR, AuDelaDeVingtZonesLaFrontiereDonneLeMeilleurSousEnsemble) {
  // 21 zones of random lengths and areas under A(L): the frontier search
  // against an enumeration of the 2^21 subsets written here (by Gray code).
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> U(0.5, 8.0);
  std::vector<TRQ_T_ZONE_BCR> zones(21);
  double x0 = 0;
  for (TRQ_T_ZONE_BCR& zo : zones) {
    const double l = U(gen);
    zo = {x0, x0 + l, l * U(gen) / 4, false};
    x0 += l + 1;
  }
  std::vector<TRQ_T_ZONE_BCR*> p;
  for (TRQ_T_ZONE_BCR& zo : zones) p.push_back(&zo);
  const TRQ_MEM::TabR2 loi = LoiAl();
  double best = 0, L = 0, S = 0;
  std::uint32_t gray = 0;
  for (std::uint32_t i = 1; i < (1u << 21); ++i) {
    const int bit = __builtin_ctz(i);
    const std::uint32_t m = 1u << bit;
    const double sg = (gray & m) ? -1.0 : 1.0;
    gray ^= m;
    L += sg * (zones[static_cast<std::size_t>(bit)].X_FIN_ZONE - zones[static_cast<std::size_t>(bit)].X_DEBUT_ZONE);
    S += sg * zones[static_cast<std::size_t>(bit)].AIRE_ZONE;
    best = std::max(best, BCR_DENSITE(loi, L) * S);
  }
  double e = 0, q = 0, Lc = 0;
  int k = 0;
  BCR_NEV1AL2T(loi, p, e, k, q, Lc);
  EXPECT_NEAR(e, best, 1e-9 * best);
  EXPECT_TRUE(Codes().empty());
  // A law that increases somewhere is refused beyond 20 zones.
  BCR_NEV1AL2T(outils_dormel::Table(2, {{0, 1}, {10, 2}}), p, e, k, q, Lc);
  EXPECT_EQ(Codes(), (std::vector<int>{5200}));
  EXPECT_EQ(k, 0);
}

TEST_F(TRQ_BCR, TablesDeBandes) {
  TRQ_MEM::Tab1<TRQ_T_BANDE> t;
  BCR_ALLOUER_TAB_EFFETS(t, 3);
  ASSERT_EQ(t.TAILLE(), 3);
  BCR_ALLOUER_TAB_EFFETS(t, -1);
  EXPECT_TRUE(t.PRESENT());
  EXPECT_EQ(t.TAILLE(), 0);
  TRQ_MEM::MEM_INJECTER_ECHEC(1);
  BCR_ALLOUER_TAB_EFFETS(t, 2);
  EXPECT_FALSE(t.PRESENT());
  EXPECT_EQ(Codes(), (std::vector<int>{10}));
  // A law without point loads nothing and says so.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_T_ZONE_BCR A{0, 1, 1, false};
  std::vector<TRQ_T_ZONE_BCR*> z{&A};
  TRQ_MEM::TabR2 vide;
  vide.DIMENSIONNER(2, 0);
  double e = 1, q = 1, L = 1;
  int k = 1;
  BCR_NEV1AL2T(vide, z, e, k, q, L);
  EXPECT_EQ(e, 0.0);
  EXPECT_EQ(Codes(), (std::vector<int>{6010}));
}
