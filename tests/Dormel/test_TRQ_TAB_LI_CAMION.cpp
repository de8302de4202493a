// Influence lines of trucks: every wheel's contact integrated exactly on the
// bilinear surface, checked by hand on constant, linear and triangular lines
// and on a bilinear 2D surface; directions of travel, shifts and failures;
// the sums along the deck kept across lateral positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_TAB;
using outils_dormel::Codes;
using TRQ_INF_SI::TRQ_T_SI;

namespace {

// The truck lines' work tables, kept from line to line as a computation keeps them.
TRQ_T_TRAVAIL_LI_CAMION TRAVAIL;

// Deck 1 from 0 on [0, 2] with surface 1 made of the lines COLONNES on a
// grid of step PAS (lines at 0 and 2 when there are two).
TRQ_T_SI* Surface(const std::vector<std::vector<double>>& colonnes, double pas) {
  TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 2.0);
  TRQ_TAB_AJOUTER_SI(1);
  TRQ_T_TABLIER* t = nullptr;
  TAB_DONNER_TABLIER(1, t);
  TRQ_T_SI* s = nullptr;
  TAB_DONNER_SI(*t, 1, s);
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(static_cast<int>(colonnes[0].size()), static_cast<int>(colonnes.size()));
  for (std::size_t j = 0; j < colonnes.size(); ++j)
    for (std::size_t i = 0; i < colonnes[j].size(); ++i) z(static_cast<int>(i + 1), static_cast<int>(j + 1)) = colonnes[j][i];
  TRQ_INF_SI::INF_LI_CST_VALUER(*s, z, t->X_ORIGINE, t->Y_MIN, t->Y_MAX, nullptr, pas);
  return s;
}

std::vector<double> Grille(int n, double pas, double (*f)(double)) {
  std::vector<double> z(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) z[static_cast<std::size_t>(i)] = f(i * pas);
  return z;
}

// One-wheel user truck ID: load P, contact IX x IY, the wheel at the truck's
// reference (outline of no length).
TRQ_CHA::TRQ_T_CAMION* Roue(int id, double P, double IX, double IY) {
  const std::vector<double> x{0.0}, y{0.0}, ix{IX}, iy{IY}, p{P};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(id, x, y, ix, iy, p, 0.0, 0.0, 0.0, 0.0, 1, 1, false, 0, 0.0);
  TRQ_CHA::TRQ_T_CAMION* c = nullptr;
  TRQ_CHA::CHA_DONNER_CAMION(id, c, false);
  for (TRQ_CHA::TRQ_T_EXT_ROUE& e : c->P_EXT_ROUE.VALEURS()) e.IMPACT_X_EFF = IX;
  return c;
}

std::vector<double> Ligne(const TRQ_CHA::TRQ_T_CAMION& c, const TRQ_T_SI* s, double x0, double y0, int n,
                          int decalage = 1, int direction = 1, double diffusion = 0.0, int place = 10) {
  std::vector<double> z(static_cast<std::size_t>(n), -99.0);
  TRQ_T_TABLIER* t = nullptr;
  TAB_DONNER_TABLIER(1, t);
  TAB_CALCULER_LI_CAMION(TRAVAIL, *t, c, diffusion, decalage, direction, x0, y0, place, n, z, s);
  return z;
}

// The triangular influence line of the midspan moment of a simply supported
// span of 10 m, and its antiderivative (0 outside the span).
double Triangle(double x) { return x <= 0.0 || x >= 10.0 ? 0.0 : (x <= 5.0 ? x / 2.0 : (10.0 - x) / 2.0); }
double PrimitiveTriangle(double x) {
  if (x <= 0.0) return 0.0;
  if (x <= 5.0) return x * x / 4.0;
  if (x <= 10.0) return 5.0 * x - x * x / 4.0 - 12.5;
  return 12.5;
}
// Mean of the triangle over a contact of length l centred at c.
double MoyenneTriangle(double c, double l) { return (PrimitiveTriangle(c + l / 2) - PrimitiveTriangle(c - l / 2)) / l; }

}  // namespace

using TRQ_LI_CAMION = outils_dormel::MoteurDormel;

TEST_F(TRQ_LI_CAMION, RoueSurLigneConstanteEtLineaire) {
  TRQ_T_SI* s = Surface({std::vector<double>(21, 3.0)}, 0.5);  // z = 3 on [0, 10]
  const TRQ_CHA::TRQ_T_CAMION* c = Roue(1, 10.0, 0.2, 0.5);
  const std::vector<double> z = Ligne(*c, s, -1.0, 0.0, 25);  // wheel at -1, -0.5, ..., 11
  for (int p = 0; p < 25; ++p) {
    const double x = -1.0 + 0.5 * p;
    if (x >= 0.5 && x <= 9.5) {
      EXPECT_NEAR(z[static_cast<std::size_t>(p)], 30.0, 1e-12) << x;
    } else if (x <= -1.0 || x >= 11.0) {
      EXPECT_EQ(z[static_cast<std::size_t>(p)], 0.0) << x;
    }
  }
  // On z = x the symmetric contact gives the value at its centre.
  s = Surface({Grille(21, 0.5, [](double x) { return x; })}, 0.5);
  const std::vector<double> l = Ligne(*c, s, 0.3, 0.0, 18);
  for (int p = 0; p < 18; ++p) EXPECT_NEAR(l[static_cast<std::size_t>(p)], 10.0 * (0.3 + 0.5 * p), 1e-11) << p;
  // Two steps per position.
  const std::vector<double> l2 = Ligne(*c, s, 0.3, 0.0, 9, 2);
  for (int p = 0; p < 9; ++p) EXPECT_EQ(l2[static_cast<std::size_t>(p)], l[static_cast<std::size_t>(2 * p)]);
  // A wheel without width still carries its load (counted 1 mm wide).
  const TRQ_CHA::TRQ_T_CAMION* etroite = Roue(2, 10.0, 0.2, 0.0);
  EXPECT_NEAR(Ligne(*etroite, s, 4.0, 0.0, 1)[0], 40.0, 1e-11);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_LI_CAMION, RoueAuxBoutsDeLaGrille) {
  // z = 3 on the grid [0, 10] of step 0.5, 0 at the nodes beyond: the
  // surface rises from 0 at -0.5 to 3 at 0 and falls back to 0 at 10.5. A
  // wheel of 10 on a contact of 0.2 centred at x carries 10 times the mean
  // of that over [x - 0.1, x + 0.1]: F(x + 0.1) - F(x - 0.1) over 0.2, F its
  // antiderivative. Origins that bring the contact across every kink.
  const TRQ_T_SI* s = Surface({std::vector<double>(21, 3.0)}, 0.5);
  const TRQ_CHA::TRQ_T_CAMION* c = Roue(1, 10.0, 0.2, 0.5);
  const auto F = [](double x) {
    if (x <= -0.5) return 0.0;
    if (x <= 0.0) return 3.0 * (x + 0.5) * (x + 0.5);
    if (x <= 10.0) return 0.75 + 3.0 * x;
    if (x <= 10.5) return 30.75 + 3.0 * ((x - 10.0) - (x - 10.0) * (x - 10.0));
    return 31.5;
  };
  for (const double x0 : {-0.9, -0.62, -0.55, -0.41, -0.13, -0.05}) {
    SCOPED_TRACE(x0);
    const std::vector<double> z = Ligne(*c, s, x0, 0.0, 24);
    for (int p = 0; p < 24; ++p) {
      const double x = x0 + 0.5 * p;
      EXPECT_NEAR(z[static_cast<std::size_t>(p)], 10.0 * (F(x + 0.1) - F(x - 0.1)) / 0.2, 1e-10) << x;
    }
  }
}

TEST_F(TRQ_LI_CAMION, TandemBtSurLeTriangleDuMomentAMiTravee) {
  // Bt: two axles of 16 t 1.35 m apart, wheels of 8 t with 0.25 m contacts,
  // placed behind the reference at 0.125 and 1.475 m. Each wheel carries its
  // load times the mean of the triangle over its contact.
  TRQ_T_SI* s = Surface({Grille(201, 0.05, Triangle)}, 0.05);
  TRQ_CHA::TRQ_T_CAMION* bt = nullptr;
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BT, bt);
  for (TRQ_CHA::TRQ_T_EXT_ROUE& e : bt->P_EXT_ROUE.VALEURS()) e.IMPACT_X_EFF = 0.25;
  const int n = 260;
  const double x0 = 0.025;
  const std::vector<double> z = Ligne(*bt, s, x0, 1.0, n);
  double maxi = -1.0;
  for (int p = 0; p < n; ++p) {
    const double x = x0 + 0.05 * p;
    const double main = 16.0 * MoyenneTriangle(x - 0.125, 0.25) + 16.0 * MoyenneTriangle(x - 1.475, 0.25);
    EXPECT_NEAR(z[static_cast<std::size_t>(p)], main, 1e-10) << x;
    maxi = std::max(maxi, z[static_cast<std::size_t>(p)]);
  }
  // The largest moment: the axles on either side of midspan, d1 + d2 = 1.35
  // from it, with ordinates L/4 - d/2: 2 x 16 x 2.5 - 16 x 1.35/2.
  EXPECT_NEAR(maxi, 2.0 * 16.0 * 2.5 - 16.0 * 1.35 / 2.0, 1e-10);
  // The front axle on midspan: its contact straddles the apex, 2.5 - 0.25/8.
  EXPECT_NEAR(z[102], 16.0 * (2.5 - 0.25 / 8.0) + 16.0 * (5.0 - 1.35) / 2.0, 1e-10);
  // A symmetric truck travels the same either way.
  EXPECT_EQ(Ligne(*bt, s, x0, 1.0, n, 1, 2), z);
  // Two steps per position give every other position to the bit (the
  // positions one step apart are summed several side by side, the others
  // one by one), the first ones off the grid included.
  const std::vector<double> z2 = Ligne(*bt, s, x0, 1.0, n / 2, 2);
  for (int p = 0; p < n / 2; ++p) EXPECT_EQ(z2[static_cast<std::size_t>(p)], z[static_cast<std::size_t>(2 * p)]) << p;
}

TEST_F(TRQ_LI_CAMION, SensDeParcoursDUnCamionDissymetrique) {
  // Wheels of 10 at X = 1 and of 20 at X = 4 on an outline [0, 5]: in
  // direction 1 they stand 1 and 4 behind the reference, turned about 4 and 1.
  const TRQ_T_SI* s = Surface({Grille(41, 0.5, [](double x) { return x; })}, 0.5);
  const std::vector<double> x{1.0, 1.0, 4.0, 4.0}, y{-0.5, 0.5, -0.5, 0.5}, ix(4, 0.2), iy(4, 0.3),
      p{5, 5, 10, 10};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(7, x, y, ix, iy, p, 2.5, 0.0, 5.0, 2.0, 1, 1, false, 0, 0.0);
  TRQ_CHA::TRQ_T_CAMION* c = nullptr;
  TRQ_CHA::CHA_DONNER_CAMION(7, c, false);
  for (TRQ_CHA::TRQ_T_EXT_ROUE& e : c->P_EXT_ROUE.VALEURS()) e.IMPACT_X_EFF = 0.2;
  const std::vector<double> z1 = Ligne(*c, s, 8.0, 0.0, 3, 2, 1);
  const std::vector<double> z2 = Ligne(*c, s, 8.0, 0.0, 3, 2, 2);
  for (int k = 0; k < 3; ++k) {
    const double x0 = 8.0 + k;
    EXPECT_NEAR(z1[static_cast<std::size_t>(k)], 10 * (x0 - 1) + 20 * (x0 - 4), 1e-10);
    EXPECT_NEAR(z2[static_cast<std::size_t>(k)], 10 * (x0 - 4) + 20 * (x0 - 1), 1e-10);
  }
}

TEST_F(TRQ_LI_CAMION, SurfaceBilineaire) {
  // Lines x at y = 0 and 3x at y = 2: z(x, y) = x (1 + y), whose mean over a
  // centred rectangle is its value at the centre.
  const TRQ_T_SI* s = Surface({Grille(11, 1.0, [](double x) { return x; }),
                               Grille(11, 1.0, [](double x) { return 3 * x; })}, 1.0);
  const TRQ_CHA::TRQ_T_CAMION* c = Roue(1, 2.0, 0.3, 0.4);
  EXPECT_NEAR(Ligne(*c, s, 3.4, 0.7, 1)[0], 2.0 * 3.4 * 1.7, 1e-12);
  EXPECT_NEAR(Ligne(*c, s, 6.0, 1.5, 1)[0], 2.0 * 6.0 * 2.5, 1e-12);
  // Partly beyond Y_MAX: cut at 2 and the load spread over [1.7, 2.0].
  EXPECT_NEAR(Ligne(*c, s, 5.0, 1.9, 1)[0], 2.0 * 5.0 * 2.85, 1e-12);
  // With a diffusion of 0.1 the contact is [1.6, 2.2] before the cut.
  EXPECT_NEAR(Ligne(*c, s, 5.0, 1.9, 1, 1, 1, 0.1)[0], 2.0 * 5.0 * 2.8, 1e-12);
  EXPECT_EQ(Ligne(*c, s, 5.0, 3.0, 1)[0], 0.0);  // wholly beyond
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_LI_CAMION, PetitesValeursEtEchecs) {
  const TRQ_T_SI* s = Surface({std::vector<double>(11, 1e-14)}, 1.0);
  const TRQ_CHA::TRQ_T_CAMION* c = Roue(1, 10.0, 0.2, 0.5);
  EXPECT_EQ(Ligne(*c, s, 5.0, 0.0, 1)[0], 0.0);
  TRQ_T_TABLIER* t = nullptr;
  TAB_DONNER_TABLIER(1, t);
  std::vector<double> z(2, -99.0);
  TAB_CALCULER_LI_CAMION(TRAVAIL, *t, *c, 0.0, 1, 1, 5.0, 0.0, 10, 2, z);  // neither surface nor function
  EXPECT_EQ(Codes(), std::vector<int>{1070});
  EXPECT_EQ(z[0], -99.0);
  TRQ_REP_TRANS::TRQ_T_REP_TRANS une;
  une.NB_COEF_TRANS = 1;
  une.P_COEF_TRANS.DIMENSIONNER(1);
  TAB_CALCULER_LI_CAMION(TRAVAIL, *t, *c, 0.0, 1, 1, 5.0, 0.0, 10, 2, z, nullptr, &une);
  EXPECT_EQ(Codes(), (std::vector<int>{1070, 1070}));
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  Ligne(*c, s, 5.5, 0.0, 1, 1, 1, 0.0, 1);  // one coefficient of room: the constant form, no code
  const TRQ_CHA::TRQ_T_CAMION* longue = Roue(3, 10.0, 2.5, 0.5);
  Ligne(*longue, s, 5.0, 0.0, 1, 1, 1, 0.0, 3);  // 2.5 m over steps of 1: 4 coefficients
  EXPECT_EQ(Codes(), std::vector<int>{5060});
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_TAB_AJOUTER_SI(2);
  TRQ_T_SI* vide = nullptr;
  TAB_DONNER_SI(*t, 2, vide);
  Ligne(*c, vide, 5.0, 0.0, 1);
  EXPECT_EQ(Codes(), std::vector<int>{1030});
}

namespace {

std::vector<std::uint64_t> Bits(const std::vector<double>& v) {
  std::vector<std::uint64_t> b;
  for (const double x : v) b.push_back(std::bit_cast<std::uint64_t>(x));
  return b;
}

std::vector<double> LigneGardee(const TRQ_CHA::TRQ_T_CAMION& c, const TRQ_T_SI* s, TRQ_T_SOMMES_LI_CAMION& sommes,
                                double x0, double y0, int n, int decalage = 1, int direction = 1) {
  std::vector<double> z(static_cast<std::size_t>(n), -99.0);
  TRQ_T_TABLIER* t = nullptr;
  TAB_DONNER_TABLIER(1, t);
  TAB_CALCULER_LI_CAMION(TRAVAIL, *t, c, 0.0, decalage, direction, x0, y0, 10, n, z, s, nullptr, &sommes);
  return z;
}

// Deck 1 from 0 on [0, 2] with surface 1 valued from host lines given at the
// abscissae X (one column each, lines across at 0, 1 and 2 for three),
// retabulated onto 21 points of step 0.5.
const TRQ_T_SI* SurfaceHote(const std::vector<double>& x, const std::vector<std::vector<double>>& colonnes) {
  TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 2.0);
  TRQ_TAB_AJOUTER_SI(1);
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(static_cast<int>(x.size()), static_cast<int>(colonnes.size()));
  for (std::size_t j = 0; j < colonnes.size(); ++j)
    for (std::size_t i = 0; i < x.size(); ++i) z(static_cast<int>(i + 1), static_cast<int>(j + 1)) = colonnes[j][i];
  TRQ_TAB_SI_VAR_VALUER(x, z, 21, 0.5, 0.0);
  TRQ_T_TABLIER* t = nullptr;
  TAB_DONNER_TABLIER(1, t);
  TRQ_T_SI* s = nullptr;
  TAB_DONNER_SI(*t, 1, s);
  return s;
}

// Deck 1 from 0 on [0, 2] with surface 1 valued from the host's line of
// the midspan moment triangle given at the abscissae X, retabulated onto 21
// points of step 0.5.
const TRQ_T_SI* SurfaceTriangle(const std::vector<double>& x) {
  std::vector<double> z;
  for (const double xi : x) z.push_back(Triangle(xi));
  return SurfaceHote(x, {z});
}

}  // namespace

TEST_F(TRQ_LI_CAMION, SommesGardeesDUnePositionLateraleALAutre) {
  // The sums along the deck kept across lateral positions, directions,
  // shifts, origins and trucks give the lines made without them, bit for
  // bit: three lines across that differ along, an asymmetric truck of two
  // axles whose wheels leave the deck one after the other, positions that
  // begin before the grid and end past it.
  const TRQ_T_SI* s = Surface({Grille(61, 0.25, [](double x) { return std::sin(x / 2.0); }),
                               Grille(61, 0.25, [](double x) { return 0.3 + x * (15.0 - x) / 40.0; }),
                               Grille(61, 0.25, [](double x) { return std::cos(x / 3.0) - 0.2; })}, 0.25);
  const std::vector<double> x{0.0, 0.0, 3.1, 3.1}, y{-0.5, 0.5, -0.5, 0.5}, ix(4, 0.3), iy(4, 0.2),
      p{4.0, 5.0, 9.0, 7.0};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(7, x, y, ix, iy, p, 1.5, 0.0, 3.1, 1.6, 1, 1, false, 0, 0.0);
  const std::vector<double> x8{0.0, 1.2}, y8{0.0, 0.0}, ix8(2, 0.05), iy8(2, 0.4), p8{6.0, 6.0};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(8, x8, y8, ix8, iy8, p8, 0.6, 0.0, 1.2, 0.4, 1, 1, false, 0, 0.0);
  TRQ_CHA::TRQ_T_CAMION *c7 = nullptr, *c8 = nullptr;
  TRQ_CHA::CHA_DONNER_CAMION(7, c7, false);
  TRQ_CHA::CHA_DONNER_CAMION(8, c8, false);
  for (TRQ_CHA::TRQ_T_CAMION* c : {c7, c8})
    for (int w = 1; w <= c->P_EXT_ROUE.TAILLE(); ++w) c->P_EXT_ROUE(w).IMPACT_X_EFF = c->P_ROUE(w).IMPACT_X;
  struct Appel {
    const TRQ_CHA::TRQ_T_CAMION* camion;
    double x0, y0;
    int n, decalage, direction;
  };
  const Appel appels[] = {
      {c7, -4.0, 0.6, 90, 1, 1}, {c7, -4.0, 1.0, 90, 1, 1}, {c7, -4.0, 1.4, 90, 1, 1},  // a wheel off at 1.4
      {c7, -4.0, 2.6, 90, 1, 1},                                                        // every wheel off
      {c7, -4.0, 0.6, 90, 1, 2}, {c7, -4.0, 1.4, 90, 1, 2},                             // turned about
      {c7, -4.0, 0.6, 45, 2, 1}, {c7, -4.0, 1.0, 45, 2, 1}, {c7, -4.0, 0.6, 90, 2, 1},  // by two steps
      {c7, 1.3, 0.6, 50, 1, 1},  {c7, -4.0, 0.6, 70, 1, 1},                             // another origin, count
      {c8, -4.0, 0.6, 90, 1, 1}, {c8, -4.0, 1.8, 90, 1, 1}, {c7, -4.0, 1.0, 90, 1, 1},
  };
  TRQ_T_SOMMES_LI_CAMION sommes;
  for (const Appel& a : appels) {
    SCOPED_TRACE(::testing::Message() << a.camion->ID_CAMION << " x0 " << a.x0 << " y0 " << a.y0 << " n " << a.n
                                      << " decalage " << a.decalage << " sens " << a.direction);
    const std::vector<double> seule = Ligne(*a.camion, s, a.x0, a.y0, a.n, a.decalage, a.direction);
    EXPECT_EQ(Bits(LigneGardee(*a.camion, s, sommes, a.x0, a.y0, a.n, a.decalage, a.direction)), Bits(seule));
  }
  EXPECT_TRUE(Codes().empty());
  // The surface valued anew: its holder empties the sums, which are made again.
  TRQ_T_SI* s2 = Surface({Grille(61, 0.25, [](double x) { return x; }),
                          Grille(61, 0.25, [](double x) { return 2 * x; }),
                          Grille(61, 0.25, [](double x) { return 1.0 + x; })},
                         0.25);
  TAB_VIDER_SOMMES_LI_CAMION(sommes);
  EXPECT_EQ(Bits(LigneGardee(*c7, s2, sommes, -4.0, 1.0, 90)), Bits(Ligne(*c7, s2, -4.0, 1.0, 90)));
}

TEST_F(TRQ_LI_CAMION, UnEssieuSurLeTriangleAvecSommesGardees) {
  // One wheel of 10 with a contact of 0.2 on the midspan moment triangle,
  // the same line on both edges of the deck: at every lateral position its
  // load times the triangle's mean over the contact, 2.5 - 0.2/8 at most.
  const TRQ_T_SI* s = Surface({Grille(201, 0.05, Triangle), Grille(201, 0.05, Triangle)}, 0.05);
  const TRQ_CHA::TRQ_T_CAMION* c = Roue(1, 10.0, 0.2, 0.3);
  TRQ_T_SOMMES_LI_CAMION sommes;
  for (const double y0 : {0.5, 1.2}) {
    const std::vector<double> z = LigneGardee(*c, s, sommes, -1.0, y0, 260);
    double maxi = 0.0;
    for (int p = 0; p < 260; ++p) {
      EXPECT_NEAR(z[static_cast<std::size_t>(p)], 10.0 * MoyenneTriangle(-1.0 + 0.05 * p, 0.2), 1e-10) << p;
      maxi = std::max(maxi, z[static_cast<std::size_t>(p)]);
    }
    EXPECT_NEAR(maxi, 10.0 * (2.5 - 0.2 / 8.0), 1e-10);
  }
}

TEST_F(TRQ_LI_CAMION, IntegralesExactesGardeesPresDUnPli) {
  // The host's line of the midspan moment of a 10 m span with its node at
  // the section given twice (a kink at 5: slopes 1/2 and -1/2), retabulated
  // at a step of 0.5. A wheel of 10 with a contact of 0.2 whose centre comes
  // within 0.1 + 2 x 0.5 of the kink takes the line's own integral: 10 times
  // the triangle's mean over its contact, 10 x (2.5 - 0.2/8) = 24.75 on the
  // kink, 10 x c/2 at c = 4 and 4.5 (the line straight there), where the
  // grid's cell means would cut the peak. The integrals kept in the sums
  // from one lateral position, direction and step between positions to the
  // next give the lines made without them, bit for bit.
  const TRQ_T_SI* s = SurfaceTriangle({0.0, 2.5, 5.0, 5.0, 7.5, 10.0});
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->P_TAB_LI_VAR(1).SINGULIERS, std::vector<double>{5.0});
  const TRQ_CHA::TRQ_T_CAMION* c = Roue(3, 10.0, 0.2, 0.5);
  TRQ_T_SOMMES_LI_CAMION sommes;
  struct Appel {
    double x0, y0;
    int decalage, sens, n;
  };
  const Appel appels[] = {{0.0, 0.5, 1, 1, 21}, {0.0, 1.2, 1, 1, 21}, {0.0, 0.5, 2, 1, 21},  // another step
                          {0.0, 1.2, 1, 2, 21}, {0.0, 0.8, 1, 1, 11},                        // turned, fewer
                          {0.25, 0.5, 1, 1, 21}, {0.0, 0.8, 2, 1, 21}};                      // another start
  for (const Appel& a : appels) {
    SCOPED_TRACE(::testing::Message() << "x0 " << a.x0 << " y0 " << a.y0 << " decalage " << a.decalage << " sens "
                                      << a.sens << " n " << a.n);
    const std::vector<double> seule = Ligne(*c, s, a.x0, a.y0, a.n, a.decalage, a.sens);
    EXPECT_EQ(Bits(LigneGardee(*c, s, sommes, a.x0, a.y0, a.n, a.decalage, a.sens)), Bits(seule));
    if (a.x0 != 0.0) continue;
    for (const double centre : {4.0, 4.5, 5.0}) {
      const int p = static_cast<int>(centre / (0.5 * a.decalage));
      if (p * 0.5 * a.decalage == centre) {
        EXPECT_NEAR(seule[static_cast<std::size_t>(p)], 10.0 * MoyenneTriangle(centre, 0.2), 1e-10) << centre;
      }
    }
    EXPECT_NEAR(seule[static_cast<std::size_t>(10 / a.decalage)], 24.75, 1e-10);
  }
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_LI_CAMION, RoueSansContactSurLaLigneDeLHote) {
  // The host's line of the midspan moment of a 10 m span, given at 0, 2, 5,
  // 7 and 10 m, retabulated at a step of 0.5: its grid holds cell means (2.4375
  // at the apex, the mean of the triangle over [4.75, 5.25]). A wheel without
  // contact reads the host's line where it stands: 10 x 2.5 at midspan, 10 x
  // x/2 elsewhere; a wheel of 0.2 m keeps the grid's surface.
  const TRQ_T_SI* s = SurfaceTriangle({0.0, 2.0, 5.0, 7.0, 10.0});
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->P_Z_LI_CST(11, 1), 2.4375, 1e-12);
  const TRQ_CHA::TRQ_T_CAMION* point = Roue(1, 10.0, 0.0, 0.5);
  const std::vector<double> l = Ligne(*point, s, 0.0, 1.0, 21);
  for (int p = 0; p <= 20; ++p) {
    const double xp = 0.5 * p;
    EXPECT_NEAR(l[static_cast<std::size_t>(p)], 10.0 * Triangle(xp), 1e-12) << xp;
  }
  const TRQ_CHA::TRQ_T_CAMION* contact = Roue(2, 10.0, 0.2, 0.5);
  EXPECT_LT(Ligne(*contact, s, 5.0, 1.0, 1)[0], 10.0 * 2.4375 + 1e-9);
  EXPECT_TRUE(Codes().empty());
}

namespace {

// A two-axle truck ID, axles 1.2 m apart and wheels 1 m apart, contacts of
// 0.2 x 0.2, wheel loads P (front left, front right, rear left, rear right).
const TRQ_CHA::TRQ_T_CAMION* DeuxEssieux(int id, const std::vector<double>& p) {
  const std::vector<double> x{0.0, 0.0, 1.2, 1.2}, y{-0.5, 0.5, -0.5, 0.5}, ix(4, 0.2), iy(4, 0.2);
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(id, x, y, ix, iy, p, 0.6, 0.0, 1.2, 1.2, 1, 1, false, 0, 0.0);
  TRQ_CHA::TRQ_T_CAMION* c = nullptr;
  TRQ_CHA::CHA_DONNER_CAMION(id, c, false);
  for (int w = 1; w <= c->P_EXT_ROUE.TAILLE(); ++w) c->P_EXT_ROUE(w).IMPACT_X_EFF = c->P_ROUE(w).IMPACT_X;
  return c;
}

}  // namespace

TEST_F(TRQ_LI_CAMION, EssieuxSurPlusieursLignesPresDesSautsEtDesPlis) {
  // Two axles on one, two and three host lines that kink at 5 (the midspan
  // moment triangle) and jump at 3 (0.7 to -0.3): the sums kept give,
  // position by position, each axle line's exact integral near a jump or a
  // kink and its grid sum elsewhere, added in the order of the axle lines
  // and lines across, as the lines made without them: bit for bit, whether
  // the terms are fewer than four, four or more (six).
  const std::vector<double> x{0.0, 2.5, 3.0, 3.0, 5.0, 5.0, 7.5, 10.0};
  std::vector<double> triangle, saut, mixte;
  for (std::size_t i = 0; i < x.size(); ++i) {
    triangle.push_back(Triangle(x[i]));
    saut.push_back(x[i] < 3.0 || (x[i] == 3.0 && (i == 0 || x[i - 1] != 3.0)) ? 0.7 * x[i] / 3.0
                                                                               : -0.3 * (10.0 - x[i]) / 7.0);
    mixte.push_back(0.5 * Triangle(x[i]) + 0.1 * x[i]);
  }
  const TRQ_CHA::TRQ_T_CAMION* c = DeuxEssieux(4, {4.0, 5.0, 9.0, 7.0});
  for (const auto& colonnes : {std::vector<std::vector<double>>{triangle}, std::vector<std::vector<double>>{triangle, saut},
                               std::vector<std::vector<double>>{triangle, saut, mixte}}) {
    const TRQ_T_SI* s = SurfaceHote(x, colonnes);
    ASSERT_NE(s, nullptr);
    TRQ_T_SOMMES_LI_CAMION sommes;
    for (const double y0 : {0.3, 0.9})
      for (const int decalage : {1, 2})
        for (const int sens : {1, 2}) {
          SCOPED_TRACE(::testing::Message() << colonnes.size() << " lignes, y0 " << y0 << " decalage " << decalage
                                            << " sens " << sens);
          const std::vector<double> seule = Ligne(*c, s, -2.0, y0, 32 / decalage, decalage, sens);
          EXPECT_EQ(Bits(LigneGardee(*c, s, sommes, -2.0, y0, 32 / decalage, decalage, sens)), Bits(seule));
        }
  }
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_LI_CAMION, EssieuxSurLeTriangleAvecSommesGardees) {
  // Two axles of two wheels of 10 with contacts of 0.2 on three host lines
  // all the midspan moment triangle: at each position the wheels' loads
  // times the triangle's mean over their contacts. The reference at 5 puts
  // the front axle on the kink (2.5 - 0.2/8) and the rear one at 3.8 (1.9):
  // 2 x 10 x 2.475 + 2 x 10 x 1.9 = 87.5; at 7, 2 x 10 x 1.5 + 2 x 10 x 2.1 = 72.
  const std::vector<double> x{0.0, 2.5, 5.0, 5.0, 7.5, 10.0};
  std::vector<double> triangle;
  for (const double xi : x) triangle.push_back(Triangle(xi));
  const TRQ_T_SI* s = SurfaceHote(x, {triangle, triangle, triangle});
  ASSERT_NE(s, nullptr);
  const TRQ_CHA::TRQ_T_CAMION* c = DeuxEssieux(5, {10.0, 10.0, 10.0, 10.0});
  TRQ_T_SOMMES_LI_CAMION sommes;
  const std::vector<double> z = LigneGardee(*c, s, sommes, 0.0, 0.5, 21);
  for (int p = 0; p <= 20; ++p) {
    const double xr = 0.5 * p;
    EXPECT_NEAR(z[static_cast<std::size_t>(p)], 20.0 * (MoyenneTriangle(xr, 0.2) + MoyenneTriangle(xr - 1.2, 0.2)), 1e-9)
        << xr;
  }
  EXPECT_NEAR(z[10], 87.5, 1e-9);
  EXPECT_NEAR(z[14], 72.0, 1e-9);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_LI_CAMION, UnePositionSeuleLitLesIntegralesExactesCommeLaLigne) {
  // One position read alone (as a concomitant value reads a placed truck)
  // takes the exact integral wherever the whole line takes it: the contact
  // within 0.1 + 2 x 0.5 of the kink at 5, on either side of it, bit for
  // bit; those integrals are the triangle's means, 10 x (2.5 - 0.2/8) on it.
  const TRQ_T_SI* s = SurfaceTriangle({0.0, 2.5, 5.0, 5.0, 7.5, 10.0});
  ASSERT_NE(s, nullptr);
  const TRQ_CHA::TRQ_T_CAMION* c = Roue(6, 10.0, 0.2, 0.5);
  const std::vector<double> ligne = Ligne(*c, s, 0.0, 0.8, 21);
  for (int p = 8; p <= 12; ++p) {
    SCOPED_TRACE(::testing::Message() << "centre " << 0.5 * p);
    const std::vector<double> seule = Ligne(*c, s, 0.5 * p, 0.8, 1);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(seule[0]), std::bit_cast<std::uint64_t>(ligne[static_cast<std::size_t>(p)]));
    EXPECT_NEAR(seule[0], 10.0 * MoyenneTriangle(0.5 * p, 0.2), 1e-12);
  }
  EXPECT_TRUE(Codes().empty());
}
