// Heat diffusion on fire section meshes: the stable step of a grid worked by
// hand, the explicit step of two cells and of one slab layer, the surface
// flux of an exposed facet against series resistances and a surface balance
// solved apart, and time marches against closed forms (the semi-infinite
// body and the quarter-infinite corner under an imposed surface temperature)
// converging as the mesh is refined; an adiabatic section keeps its heat.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "FEU/FEU_MAILLAGE_CHALEUR.hpp"
#include "FEU/FEU_MAILLAGE_DALLE.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_PERIMETRE.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "FEU/FEU_MAILLAGE_VORONOI.hpp"

using namespace FEU_MAILLAGE_MOD;

namespace {

std::array<char, 256> message;

std::string TEXTE() {
  std::string t(message.begin(), message.end());
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

Maillage GRILLE(double T, double W, double h, bool dalle = false) {
  Maillage m;
  int ier = -1;
  FEU_MAILLAGE(m, ier, message);
  (dalle ? FEU_MAILLAGE_DALLE2D : FEU_MAILLAGE_POUTRE3D)(*m, T, W, h, ier, message);
  EXPECT_EQ(ier, 0);
  return m;
}

double AIRE(const FEU_MAILLAGE_TYPE& m, int i) { return m.geom(1, i); }

// ---- stable time step ------------------------------------------------------------------

TEST(FeuDiffusion, PasStable_DesCellulesAuBord) {
  const double lambda = 2.0, C = 2.0e6;
  // Two cells of 0.1 m side (half lengths d = 0.05): the boundary resistance
  // d / lambda is below the interior one 2 d / lambda, so 0.1 C d^2 / lambda.
  Maillage deux = GRILLE(0.1, 0.2, 0.1);
  ASSERT_EQ(deux->NBMAILLES, 2);
  std::vector<double> l(2, lambda), c(2, C);
  double dt = -1;
  int ier = -1;
  FEU_MAILLAGE_GETMAXTIMESTEPCFL(*deux, l, c, dt, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(dt, 0.1 * C * 0.05 * 0.05 / lambda, 1e-9);
  // A 10 x 10 grid: its border cells set 0.025 C h^2 / lambda.
  Maillage grille = GRILLE(1.0, 1.0, 0.1);
  std::vector<double> l100(100, lambda), c100(100, C);
  FEU_MAILLAGE_GETMAXTIMESTEPCFL(*grille, l100, c100, dt, ier, message);
  EXPECT_NEAR(dt, 0.025 * C * 0.01 / lambda, 1e-9);
  // The capacities that give every cell the bound 1, then the step: 0.2.
  LOC_MAILLAGE_SETCAPACITYCFL(*grille, l100, c100, ier, message);
  EXPECT_EQ(ier, 0);
  FEU_MAILLAGE_GETMAXTIMESTEPCFL(*grille, l100, c100, dt, ier, message);
  EXPECT_NEAR(dt, 0.2, 1e-12);
  // An insulated face limits the step like any other: the slab's sides.
  Maillage dalle = GRILLE(0.1, 0.02, 0.1, true);  // one layer, sides 0.01 from its point
  std::vector<double> l1(1, lambda), c1(1, C);
  FEU_MAILLAGE_GETMAXTIMESTEPCFL(*dalle, l1, c1, dt, ier, message);
  EXPECT_NEAR(dt, 0.2 * C * 0.5 * 0.01 * (0.01 / lambda), 1e-9);
}

TEST(FeuDiffusion, PasStable_TaillesEtMaillageVide) {
  Maillage vide = GRILLE(0.1, 0.2, 0.1);
  vide->NBMAILLES = 0;
  double dt = -1;
  int ier = -1;
  FEU_MAILLAGE_GETMAXTIMESTEPCFL(*vide, {}, {}, dt, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(dt, 0.2 * 1e36);
  Maillage deux = GRILLE(0.1, 0.2, 0.1);
  std::vector<double> un(1, 1.0), deux_valeurs(2, 1.0);
  struct Cas {
    std::vector<double> conduct, capacity;
    std::string texte;
  };
  const std::string t = ", la taille du tableau ne correspond pas au maillage,";
  for (const Cas& c : std::vector<Cas>{{deux_valeurs, un, "capacity"}, {un, deux_valeurs, "conduct"}, {un, un, "conduct"}}) {
    dt = -1, ier = 0;
    FEU_MAILLAGE_GETMAXTIMESTEPCFL(*deux, c.conduct, c.capacity, dt, ier, message);
    EXPECT_EQ(ier, 1);
    EXPECT_EQ(dt, -1);
    EXPECT_EQ(TEXTE(), "LOC_maillage_getMaxtimestepCFL" + t + c.texte);
    std::vector<double> capacite = c.capacity;
    LOC_MAILLAGE_SETCAPACITYCFL(*deux, c.conduct, capacite, ier, message);
    EXPECT_EQ(ier, 1);
    EXPECT_EQ(capacite, c.capacity);
    EXPECT_EQ(TEXTE(), "LOC_maillage_setcapacityCFL" + t + c.texte);
  }
}

// ---- surface flux ------------------------------------------------------------------------

// The surface temperature of the balance es (Tg^4 - Ts^4) + hc (Tg - Ts) +
// G (Tc - Ts) = 0 by bisection (kelvins).
double SURFACE(double Tgk, double Tck, double hc, double es, double G) {
  double a = std::min(Tgk, Tck), b = std::max(Tgk, Tck);
  for (int i = 0; i < 200; ++i) {
    const double s = (a + b) / 2;
    const double r = es * (std::pow(Tgk, 4) - std::pow(s, 4)) + hc * (Tgk - s) + G * (Tck - s);
    (r > 0 ? a : b) = s;
  }
  return (a + b) / 2;
}

TEST(FeuDiffusion, FluxDeSurface) {
  const double T = 20, L = 0.01, lambda = 1.5, G = lambda / L;
  struct Cas {
    const char* nom;
    std::array<double, 4> e;
    double attendu;
  };
  const double es = 0.7 * 5.67e-8;
  const double Ts = SURFACE(1073.0, 293.0, 25.0, es, G);
  for (const Cas& c : std::vector<Cas>{
           {"adiabatique", {0, 0, 0, 0}, 0.0},
           {"imposee", {500, -1, 0, 0}, G * 480},
           {"protegee", {500, -1, 0, 0.05}, 480 / (L / lambda + 0.05)},
           {"convection", {500, 25, 0, 0}, 480 * G * 25 / (G + 25)},
           {"rayonnement sans ecart", {20, 25, es, 0}, 0.0},
           {"rayonnement", {800, 25, es, 0}, G * (Ts - 293.0)},
       }) {
    double phi = -1;
    int ier = -1;
    LOC_GETFLUX(T, L, lambda, c.e, phi, ier, message);
    EXPECT_EQ(ier, 0) << c.nom;
    EXPECT_NEAR(phi, c.attendu, 1e-6 * (1 + std::abs(c.attendu))) << c.nom;
  }
  // A hot gas: the surface between the cell and the gas, and a flux inwards.
  EXPECT_GT(Ts, 293.0);
  EXPECT_LT(Ts, 1073.0);
}

// ---- one step ----------------------------------------------------------------------------

TEST(FeuDiffusion, Pas_DeuxCellules) {
  // Two cells of 0.1 m, lambda 1 and 3: G = 1 x 3 / (0.05 x 3 + 0.05 x 1) = 15,
  // S = 0.1, A = 0.01, dt = 2: 2 x 15 x 0.1 x 100 / 0.01 = 30,000.
  Maillage m = GRILLE(0.1, 0.2, 0.1);
  const std::vector<double> l{1.0, 3.0}, T{100.0, 0.0}, aucune{0.0};
  std::vector<double> dh(2, -7);
  int ier = -1;
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 2.0, l, aucune, FM_FRONTIERE_ADIABATIQUE, {}, T, dh, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(dh[0], -30000.0, 1e-6);
  EXPECT_NEAR(dh[1], 30000.0, 1e-6);
  // Unequal half lengths (cell 1 on side 1 at 0.02, cell 2 at 0.08):
  // G = 1 x 3 / (0.02 x 3 + 0.08 x 1) = 150 / 7.
  {
    FEU_MAILLAGE_TYPE inegal = *m;
    std::int32_t f = 0;
    for (std::int32_t k = 1; k <= inegal.NBFACETSTOTAL; ++k)
      if (inegal.cote(2, k) == 0) f = k;
    ASSERT_EQ(inegal.cote(1, f), 1);
    inegal.distance(1, f) = 0.02, inegal.distance(3, f) = 0.08;
    FEU_MAILLAGE_DIFFUSION_STEPFORWARD(inegal, 2.0, l, aucune, FM_FRONTIERE_ADIABATIQUE, {}, T, dh, ier, message);
    EXPECT_NEAR(dh[0], -2 * 150.0 / 7 * 0.1 * 100 / 0.01, 1e-6);
    EXPECT_NEAR(dh[1], 2 * 150.0 / 7 * 0.1 * 100 / 0.01, 1e-6);
  }
  // A source of one value per cell adds dt SOURCE(i); equal temperatures
  // exchange nothing.
  const std::vector<double> egales{50.0, 50.0}, source{10.0, -4.0};
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 2.0, l, source, FM_FRONTIERE_ADIABATIQUE, {}, egales, dh, ier, message);
  EXPECT_NEAR(dh[0], 20.0, 1e-9);
  EXPECT_NEAR(dh[1], -8.0, 1e-9);
  // Boundaries held at 0: cell 1 (lambda 1, 100 degrees) loses through its
  // three faces 3 x 100 x 1 x 0.1 / 0.05 = 600 W/m, i.e. 120,000 J/m3 in 2 s.
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 2.0, l, aucune, FM_FRONTIERE_NULLE, {}, T, dh, ier, message);
  EXPECT_NEAR(dh[0], -30000.0 - 120000.0, 1e-6);
  EXPECT_NEAR(dh[1], 30000.0, 1e-6);
  // Exposures: the y- face (1) at 500 through a protection of 0.05, the y+
  // face (2) by convection at 200, the z faces (3, 4) adiabatic.
  const std::vector<double> exp{500, -1, 0, 0.05, 200, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 2.0, l, aucune, FM_EXPOSITIONS, exp, T, dh, ier, message);
  EXPECT_EQ(ier, 0);
  const double phi1 = 400 / (0.05 / 1.0 + 0.05), G2 = 3.0 / 0.05, phi2 = 200 * G2 * 10 / (G2 + 10);
  EXPECT_NEAR(dh[0], -30000.0 + 2 * 0.1 * phi1 / 0.01, 1e-6);
  EXPECT_NEAR(dh[1], 30000.0 + 2 * 0.1 * phi2 / 0.01, 1e-6);
}

TEST(FeuDiffusion, Pas_FacesIsoleesEtErreurs) {
  // One slab layer 0.1 thick, 0.2 wide: lower face 1, upper face 2, sides -1
  // (0.1 wide, 0.1 from the point). Held at 0, the sides take part:
  // -10 x 2 x (2 x 0.2 / 0.05 + 2 x 0.1 / 0.1) = -200 W/m over A = 0.02.
  Maillage m = GRILLE(0.1, 0.2, 0.1, true);
  const std::vector<double> l{2.0}, T{10.0}, aucune{0.0};
  std::vector<double> dh(1);
  int ier = -1;
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 1.0, l, aucune, FM_FRONTIERE_NULLE, {}, T, dh, ier, message);
  EXPECT_NEAR(dh[0], -200.0 / 0.02, 1e-9);
  // Exposures: face 1 imposed at 110 (G = 40, S = 0.2), face 2 adiabatic; the
  // sides insulated.
  const std::vector<double> exp{110, -1, 0, 0, 0, 0, 0, 0};
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 1.0, l, aucune, FM_EXPOSITIONS, exp, T, dh, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(dh[0], 40 * 100 * 0.2 / 0.02, 1e-9);
  // An exposure beyond the table is reported, not read.
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 1.0, l, aucune, FM_EXPOSITIONS, std::vector<double>(4, 0.0), T, dh, ier,
                                     message);
  EXPECT_EQ(ier, 1);
  // Sizes: the last mismatch names its array, DH untouched.
  std::vector<double> dh2(2, -3.0);
  const std::vector<double> l2(2, 1.0);
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 1.0, l2, aucune, 0, exp, T, dh2, ier, message);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(TEXTE(), "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage,dH");
  EXPECT_EQ(dh2, std::vector<double>(2, -3.0));
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 1.0, l, aucune, 0, exp, l2, dh, ier, message);
  EXPECT_EQ(TEXTE(), "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage,temperatureI");
}

// ---- time marches ------------------------------------------------------------------------

// Constant properties: lambda, C; the march of `duree` seconds at 0.9 of the
// stable step from 0 degrees, the exposures as given.
std::vector<double> MARCHE(const FEU_MAILLAGE_TYPE& m, const std::vector<double>& exp, double duree,
                           double lambda = 1.5, double C = 2.0e6) {
  const std::size_t n = std::size_t(m.NBMAILLES);
  std::vector<double> l(n, lambda), c(n, C), T(n, 0.0), dh(n);
  const std::vector<double> aucune{0.0};
  double dt = 0;
  int ier = -1;
  FEU_MAILLAGE_GETMAXTIMESTEPCFL(m, l, c, dt, ier, message);
  const int pas = int(std::ceil(duree / dt));
  dt = duree / pas;
  for (int k = 0; k < pas; ++k) {
    FEU_MAILLAGE_DIFFUSION_STEPFORWARD(m, dt, l, aucune, FM_EXPOSITIONS, exp, T, dh, ier, message);
    EXPECT_EQ(ier, 0);
    for (std::size_t i = 0; i < n; ++i) T[i] += dh[i] / C;
  }
  return T;
}

TEST(FeuDiffusion, Marche_CorpsSemiInfini) {
  // A slab 0.4 thick, its lower face suddenly at 1000 degrees, the upper one
  // adiabatic: for 30 minutes it is a semi-infinite body,
  // T = 1000 erfc(x / (2 sqrt(a t))), a = 1.5 / 2e6.
  const double t = 1800, a = 1.5 / 2.0e6, r = 2 * std::sqrt(a * t);
  const std::vector<double> exp{1000, -1, 0, 0, 0, 0, 0, 0};
  double erreur_precedente = 1e9;
  for (double h : {0.01, 0.005, 0.0025}) {
    Maillage m = GRILLE(0.4, 0.1, h, true);
    const std::vector<double> T = MARCHE(*m, exp, t);
    double erreur = 0;
    for (int i = 1; i <= m->NBMAILLES; ++i) {
      const double x = m->point(1, i) + 0.2;
      erreur = std::max(erreur, std::abs(T[std::size_t(i - 1)] - 1000 * std::erfc(x / r)));
    }
    EXPECT_LT(erreur, 0.6 * erreur_precedente) << h;
    erreur_precedente = erreur;
  }
  EXPECT_LT(erreur_precedente, 3.0);
}

TEST(FeuDiffusion, Marche_DalleFinieEtConvection) {
  // Two closed forms of a slab from 0 degrees, a = 1.5 / 2e6, each error
  // shrinking as the layers halve:
  //  - 0.1 thick, both faces at 100 for 30 minutes: the Fourier series
  //    T = 100 (1 - sum 4 / (m pi) sin(m pi x / e) exp(-m^2 pi^2 a t / e^2)), m odd;
  //  - 0.4 thick, its lower face by convection (h = 25) from a gas at 1000:
  //    T = 1000 (erfc(u) - exp(h x / l + h^2 a t / l^2) erfc(u + h sqrt(a t) / l)).
  const double a = 1.5 / 2.0e6, t = 1800, pi = std::acos(-1.0), rt = std::sqrt(a * t);
  struct Cas {
    const char* nom;
    double e;
    std::vector<double> exp;
    std::function<double(double)> T;
    double tolerance;
  };
  const std::vector<Cas> cas{
      {"dalle finie", 0.1, {100, -1, 0, 0, 100, -1, 0, 0},
       [&](double x) {
         double somme = 0;
         for (int m = 1; m < 200; m += 2)
           somme += 4 / (m * pi) * std::sin(m * pi * x / 0.1) * std::exp(-m * m * pi * pi * a * t / 0.01);
         return 100 * (1 - somme);
       },
       0.2},
      {"convection", 0.4, {1000, 25, 0, 0, 0, 0, 0, 0},
       [&](double x) {
         const double u = x / (2 * rt), k = 25 / 1.5;
         return 1000 * (std::erfc(u) - std::exp(k * x + k * k * a * t) * std::erfc(u + k * rt));
       },
       1.0},
  };
  for (const Cas& c : cas) {
    double erreur_precedente = 1e9;
    for (double h : {0.01, 0.005}) {
      Maillage m = GRILLE(c.e, 0.1, h, true);
      const std::vector<double> T = MARCHE(*m, c.exp, t);
      double erreur = 0;
      for (int i = 1; i <= m->NBMAILLES; ++i)
        erreur = std::max(erreur, std::abs(T[std::size_t(i - 1)] - c.T(m->point(1, i) + c.e / 2)));
      EXPECT_LT(erreur, 0.6 * erreur_precedente) << c.nom << " " << h;
      erreur_precedente = erreur;
    }
    EXPECT_LT(erreur_precedente, c.tolerance) << c.nom;
  }
}

TEST(FeuDiffusion, Marche_CoinEtSymetrie) {
  // A square 0.2 side, all four faces at 500 degrees for 10 minutes: near a
  // corner the quarter-infinite body, T = 500 (1 - erf(x/r) erf(y/r)) from
  // the nearest faces; the field symmetric about both axes.
  const double t = 600, a = 1.5 / 2.0e6, r = 2 * std::sqrt(a * t);
  std::vector<double> exp;
  for (int k = 0; k < 4; ++k) exp.insert(exp.end(), {500, -1, 0, 0});
  const double h = 0.005;
  Maillage m = GRILLE(0.2, 0.2, h);
  const std::vector<double> T = MARCHE(*m, exp, t);
  const int n = int(std::lround(0.2 / h));
  double erreur = 0;
  for (int i = 1; i <= m->NBMAILLES; ++i) {
    const double y = m->point(1, i), z = m->point(2, i);
    const double x1 = 0.1 - std::abs(y), x2 = 0.1 - std::abs(z);
    erreur = std::max(erreur, std::abs(T[std::size_t(i - 1)] - 500 * (1 - std::erf(x1 / r) * std::erf(x2 / r))));
  }
  EXPECT_LT(erreur, 5.0);
  // Cell (i, j) is i + (j - 1) n: its mirror images hold the same value.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const double v = T[std::size_t(i + (j - 1) * n - 1)];
      EXPECT_NEAR(v, T[std::size_t(n + 1 - i + (j - 1) * n - 1)], 1e-9 * (1 + v));
      EXPECT_NEAR(v, T[std::size_t(i + (n - j) * n - 1)], 1e-9 * (1 + v));
    }
}

TEST(FeuDiffusion, Marche_ProtectionEnRegimePermanent) {
  // One face at 600 through a protection R = 0.2, the other at 0; slab 0.1
  // thick, lambda 1.5: the steady flux is 600 / (R + 0.1 / 1.5) and the
  // temperature linear in the concrete. A small capacity reaches it quickly.
  const double R = 0.2, e = 0.1, lambda = 1.5, q = 600 / (R + e / lambda);
  const std::vector<double> exp{600, -1, 0, R, 0, -1, 0, 0};
  Maillage m = GRILLE(e, 0.1, 0.01, true);
  const std::vector<double> T = MARCHE(*m, exp, 3000, lambda, 1.0e4);
  for (int i = 1; i <= m->NBMAILLES; ++i) {
    const double x = m->point(1, i) + e / 2;
    EXPECT_NEAR(T[std::size_t(i - 1)], q * (e - x) / lambda, 0.01) << i;
  }
}

TEST(FeuDiffusion, Adiabatique_GardeSonEnthalpie) {
  Maillage m = GRILLE(0.3, 0.5, 0.05);
  const std::size_t n = std::size_t(m->NBMAILLES);
  std::vector<double> T(n), l(n), dh(n);
  for (std::size_t i = 0; i < n; ++i) T[i] = double((i * 37) % 101), l[i] = 0.5 + double(i % 7) / 3;
  int ier = -1;
  const std::vector<double> expositions{900, 25, 4e-8, 0, 900, 25, 4e-8, 0, 900, 25, 4e-8, 0, 900, 25, 4e-8, 0};
  FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 0.5, l, std::vector<double>{0.0}, FM_FRONTIERE_ADIABATIQUE, expositions, T, dh,
                                     ier, message);
  EXPECT_EQ(ier, 0);
  double somme = 0, echelle = 0;
  for (std::size_t i = 0; i < n; ++i) somme += dh[i] * AIRE(*m, int(i + 1)), echelle += std::abs(dh[i]) * AIRE(*m, int(i + 1));
  EXPECT_GT(echelle, 0.0);
  EXPECT_NEAR(somme, 0.0, 1e-12 * echelle);
}

}  // namespace

namespace {

// ---- steady runs -------------------------------------------------------------------------

TEST(FeuDiffusion, RegimePermanent_Dirichlet) {
  // -lambda lap(phi) = 1 on a unit square, phi = 0 on its sides: the centre
  // value of the torsion problem, 0.07367 a^2 / lambda, the mesh refined.
  double erreur_precedente = 1;
  for (double h : {0.1, 0.05}) {
    Maillage m = GRILLE(1.0, 1.0, h);
    const std::size_t n = std::size_t(m->NBMAILLES);
    std::vector<double> l(n, 2.0), s(n, 1.0), phi(n, 0.0);
    int ier = -1;
    LOC_DIRICHLET_DIFFUSION2(*m, l, s, phi, ier, message);
    ASSERT_EQ(ier, 0) << TEXTE();
    // The centre lies between the four middle cells.
    const int k = int(std::lround(1 / h));
    const double centre = (phi[size_t(k / 2 - 1 + (k / 2 - 1) * k)] + phi[size_t(k / 2 + (k / 2) * k)] +
                           phi[size_t(k / 2 - 1 + (k / 2) * k)] + phi[size_t(k / 2 + (k / 2 - 1) * k)]) / 4;
    const double erreur = std::abs(centre - 0.073671 / 2.0);
    EXPECT_LT(erreur, 0.5 * erreur_precedente) << h;
    erreur_precedente = erreur;
    EXPECT_GT(*std::min_element(phi.begin(), phi.end()), 0.0);
    // Another start field: the same steady field (to the slow decay left
    // when the change per step falls below 1e-6 of the content).
    std::vector<double> autre(n, 0.3);
    LOC_DIRICHLET_DIFFUSION2(*m, l, s, autre, ier, message);
    for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(autre[i], phi[i], 1e-3 * phi[i]);
  }
  EXPECT_LT(erreur_precedente, 1e-3);
}

TEST(FeuDiffusion, RegimePermanent_Neumann) {
  // lambda phi'' = -y across a slab of thickness e, no flux at its faces:
  // phi = -y^3 / (6 lambda) + e^2 y / (8 lambda), of zero mean.
  const double e = 0.4, lambda = 1.5, h = 0.01;
  Maillage m = GRILLE(e, 0.1, h, true);
  const std::size_t n = std::size_t(m->NBMAILLES);
  std::vector<double> l(n, lambda), s(n), phi(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) s[i] = m->point(1, int(i + 1));
  int ier = -1;
  LOC_NEUMANN_DIFFUSION2(*m, l, s, phi, ier, message);
  ASSERT_EQ(ier, 0) << TEXTE();
  for (std::size_t i = 0; i < n; ++i) {
    const double y = s[i];
    EXPECT_NEAR(phi[i], -y * y * y / (6 * lambda) + e * e * y / (8 * lambda), 2e-5) << i;
  }
  // Started from that field plus a constant: the constant goes with the mean.
  std::vector<double> decale = phi;
  for (double& v : decale) v += 7.0;
  LOC_NEUMANN_DIFFUSION2(*m, l, s, decale, ier, message);
  ASSERT_EQ(ier, 0);
  for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(decale[i], phi[i], 1e-6);
}

TEST(FeuDiffusion, RegimePermanent_Echecs) {
  Maillage m = GRILLE(0.2, 0.2, 0.1);
  std::vector<double> l(4, 1.0), s(4, 1.0), phi(4, 0.0);
  int ier = -1;
  // Sizes: CONDUCT at the capacities, PHI at the first step (left as it was).
  std::vector<double> l5(5, 1.0);
  LOC_DIRICHLET_DIFFUSION2(*m, l5, s, phi, ier, message);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(TEXTE(), "LOC_maillage_setcapacityCFL, la taille du tableau ne correspond pas au maillage,conduct");
  std::vector<double> phi3(3, 0.5);
  LOC_NEUMANN_DIFFUSION2(*m, l, s, phi3, ier, message);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(TEXTE(), "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage,temperatureI");
  EXPECT_EQ(phi3, std::vector<double>(3, 0.5));
  // A uniform source without flux: the mean removed, nothing changes.
  LOC_NEUMANN_DIFFUSION2(*m, l, s, phi, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(phi, std::vector<double>(4, 0.0));
  // A field that is no longer a number never settles: stopped, not looped on.
  std::vector<double> infini(4, 1.0);
  infini[2] = std::numeric_limits<double>::infinity();
  LOC_NEUMANN_DIFFUSION2(*m, l, s, infini, ier, message);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(TEXTE(), "LOC_neumann_diffusion : d\xE9j\xE0 1000 it\xE9rations explicites, pas de converge en vue, stop");
  // Nothing to diffuse: settled at once; then a correct run proceeds.
  std::vector<double> zero(4, 0.0), nul(4, 0.0);
  LOC_DIRICHLET_DIFFUSION2(*m, l, zero, nul, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nul, zero);
  LOC_DIRICHLET_DIFFUSION2(*m, l, s, phi, ier, message);
  EXPECT_EQ(ier, 0);
}

}  // namespace

namespace {

// ---- a polygon section meshed by qvoronoi ------------------------------------------------

class DiffusionPolygone : public qor_test_bd::BaseTest {};

// The slab factor of a rectangle side: the Fourier series of a slab of
// thickness e from 1 with its faces at 0, at x from a face.
double FACTEUR_DALLE(double x, double e, double at) {
  const double pi = std::acos(-1.0);
  double somme = 0;
  for (int m = 1; m < 200; m += 2)
    somme += 4 / (m * pi) * std::sin(m * pi * x / e) * std::exp(-m * m * pi * pi * at / (e * e));
  return somme;
}

TEST_F(DiffusionPolygone, RectangleDeVoronoi_ProduitDeDeuxDalles) {
  ASSERT_FALSE(LOC_PROGRAMME_QVORONOI().empty()) << "qvoronoi (qhull-bin) is not installed";
  // A 0.2 x 0.3 rectangle given by its perimeter (meshed on a quarter and
  // unfolded), its four sides at 500 for 10 minutes from 0: the field is
  // 500 (1 - X(y) Z(z)), X and Z the slab series across each size.
  const std::vector<double> perimetre{-0.1, -0.15, 1, 0.1, -0.15, 2, 0.1, 0.15, 3, -0.1, 0.15, 4};
  Maillage m;
  int ier = -1;
  FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_PERIMETRE3D(*m, perimetre, 0.01, ier, message);
  ASSERT_EQ(ier, 0) << TEXTE();
  std::vector<double> exp;
  for (int k = 0; k < 4; ++k) exp.insert(exp.end(), {500, -1, 0, 0});
  const double t = 600, at = 1.5 / 2.0e6 * t;
  const std::vector<double> T = MARCHE(*m, exp, t);
  const auto N = std::size_t(m->NBMAILLES);
  double erreur = 0;
  for (std::size_t i = 0; i < N; ++i) {
    // The cell's seed, from which its conduction lengths are measured.
    const double y = m->point(1, int(i + 1)), z = m->point(2, int(i + 1));
    const double e = std::abs(T[i] - 500 * (1 - FACTEUR_DALLE(y + 0.1, 0.2, at) * FACTEUR_DALLE(z + 0.15, 0.3, at)));
    erreur = std::max(erreur, e);
  }
  EXPECT_LT(erreur, 6.0);  // 1 % of the rise, cells of 1 cm
  // Mirror cells hold the same temperature, to rounding.
  int paires = 0;
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = 0; j < N; ++j)
      if (std::abs(m->point(1, int(i + 1)) + m->point(1, int(j + 1))) < 1e-9 &&
          std::abs(m->point(2, int(i + 1)) - m->point(2, int(j + 1))) < 1e-9) {
        EXPECT_NEAR(T[i], T[j], 1e-9 * (1 + T[i]));
        ++paires;
      }
  EXPECT_EQ(paires, int(N));
}

}  // namespace
