// The moving-load computations on given influence lines, against closed
// forms of beam theory and brute-force searches written here: trucks on a
// simple span, files of trucks, distributed loads by loaded zones and their
// density laws, the support moment of a two-span beam (Mueller-Breslau), the
// transverse positions and weighting of the cases, the loaded zones and the
// pivots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Surch/SURCH_CALCUL_EFFETS_CONVOI_MOD.hpp"
#include "Surch/SURCH_CALCUL_ENV_CHARGE_AL_MOD.hpp"
#include "Surch/SURCH_LECTURE_SURCH_QOR_MOD.hpp"

namespace {

namespace CV = SURCH_CALCUL_EFFETS_CONVOI_MOD;
namespace AL = SURCH_CALCUL_ENV_CHARGE_AL_MOD;
namespace LS = SURCH_LECTURE_SURCH_QOR_MOD;

// A line sampled at step h over [0, L] from a closed form.
struct Ligne {
  std::vector<double> S, v;
};
Ligne echantillonner(double L, double h, const std::function<double(double)>& f) {
  Ligne l;
  const int n = int(std::lround(L / h));
  for (int k = 0; k <= n; ++k) l.S.push_back(k * h), l.v.push_back(f(k * h));
  return l;
}

// Moment at section a of a simple span L for a unit load at x (sagging positive).
std::function<double(double)> moment_travee(double L, double a) {
  return [=](double x) { return x <= a ? x * (L - a) / L : a * (L - x) / L; };
}

// ---- the search of the trucks of one file ------------------------------------------------

// Brute force: every set of at most nb indices pairwise at least `ecart` apart.
double force_brute(bool maximum, const std::vector<double>& v, int ecart, int nb) {
  const double sg = maximum ? 1 : -1;
  double best = 0;
  std::function<void(int, int, double)> rec = [&](int debut, int reste, double somme) {
    best = std::max(best, sg * somme);
    if (reste == 0) return;
    for (int j = debut; j < int(v.size()); ++j)
      if (sg * v[std::size_t(j)] > 0) rec(j + std::max(ecart, 1), reste - 1, somme + v[std::size_t(j)]);
  };
  rec(0, nb, 0.0);
  return sg * best;
}

TEST(SurchConvoi, OneFileSearchIsTheBestPlacement) {
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int essai = 0; essai < 40; ++essai) {
    std::vector<double> v(14);
    for (double& x : v) x = u(g);
    for (const int nb : {1, 2, 3}) {
      for (const int ecart : {1, 2, 4}) {
        for (const bool maximum : {true, false}) {
          std::vector<int> idx;
          const double r = CV::LOC_POSITION_EXT_N_CAMIONS(maximum, v, ecart, nb, idx);
          EXPECT_NEAR(r, force_brute(maximum, v, ecart, nb), 1e-12) << "nb " << nb << " ecart " << ecart;
          // The indices give the sum and keep the spacing.
          double s = 0;
          for (std::size_t i = 0; i < idx.size(); ++i) {
            s += v[std::size_t(idx[i])];
            if (i > 0) {
              EXPECT_GE(idx[i] - idx[i - 1], ecart);
            }
          }
          EXPECT_NEAR(s, r, 1e-12);
          EXPECT_LE(int(idx.size()), nb);
        }
      }
    }
  }
}

// ---- trucks on a simple span -----------------------------------------------------------

// The effect of the truck with its reference point at X in direction 1 on
// the closed-form line.
double effet_camion(const CV::Camion& c, const std::function<double(double)>& f, double L, double X, int sens) {
  double s = 0;
  for (std::size_t i = 0; i < c.X.size(); ++i) {
    const double xa = sens == 1 ? X - c.X[i] : X + c.X[i];
    if (xa >= 0 && xa <= L) s += c.P[i] * f(xa);
  }
  return s;
}

TEST(SurchConvoi, AxleAndTwoAxleTruckOnASimpleSpan) {
  const double L = 20.0;
  struct Cas {
    double a;          // the section
    CV::Camion c;      // the truck
    double attendu;    // its largest moment there
  };
  CV::Camion essieu;
  essieu.X = {0.0}, essieu.P = {10.0}, essieu.W = {0.0};
  CV::Camion deux;  // axles of 6 and 12, 1.5 m apart, a footprint of 3 m
  deux.X = {0.75, 2.25}, deux.P = {6.0, 12.0}, deux.W = {0.0, 0.0}, deux.longueur = 3.0;
  const Cas cas[] = {
      {10.0, essieu, 10.0 * 10 * 10 / L},   // P a b / L at mid-span
      {5.0, essieu, 10.0 * 5 * 15 / L},     // and at the quarter
      {10.0, deux, 12.0 * 5.0 + 6.0 * (10.0 - 1.5) / 2.0},  // heavy axle on the section, light one 1.5 m off
      {5.0, deux, -1.0},                    // found by brute force below
  };
  for (const Cas& k : cas) {
    const auto f = moment_travee(L, k.a);
    const Ligne l = echantillonner(L, 0.25, f);
    double attendu = k.attendu;
    // Brute force over positions at 1 mm, both directions.
    double bf = 0;
    for (int sens : {1, 2})
      for (double X = -5; X <= L + 5; X += 0.001) bf = std::max(bf, effet_camion(k.c, f, L, X, sens));
    if (attendu < 0) attendu = bf;
    EXPECT_NEAR(bf, attendu, 1e-3 * attendu) << "section " << k.a;
    CV::Extremes r;
    int ier = -1;
    CV::SURCH_CALCUL_EFFETS_CONVOI(true, 3, false, {}, l.S, l.v, {}, 0.05, 1, 0, {}, k.c, r, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(r.effet_max, attendu, 1e-9 * attendu + 1e-9) << "section " << k.a;
    EXPECT_EQ(r.effet_min, 0.0);  // the line is nowhere negative
    // The trucks recorded give the maximum again.
    ASSERT_FALSE(r.pos_max.empty());
    double s = 0;
    for (const auto& p : r.pos_max) s += effet_camion(k.c, f, L, p.x, p.sens);
    EXPECT_NEAR(s, r.effet_max, 1e-9 * attendu);
  }
}

TEST(SurchConvoi, FileOfTwoTrucksAtLeastOneLengthApart) {
  const double L = 40.0, a = 17.5;
  const auto f = moment_travee(L, a);
  const Ligne l = echantillonner(L, 0.25, f);
  CV::Camion c;
  c.X = {0.75, 2.25}, c.P = {6.0, 12.0}, c.W = {0.0, 0.0}, c.longueur = 3.0, c.nb_cam_file = 2;
  // Brute force on the positions' grid (0.05): two trucks, footprints apart.
  double bf = 0;
  std::vector<double> une;
  for (double X = 0.75; X <= L + 2.25 + 1e-9; X += 0.05) une.push_back(effet_camion(c, f, L, X, 1));
  const int ecart = 60;  // 3 m at 0.05
  for (std::size_t i = 0; i < une.size(); ++i) {
    bf = std::max(bf, une[i]);
    for (std::size_t j = i + ecart; j < une.size(); ++j) bf = std::max(bf, une[i] + une[j]);
  }
  CV::Extremes r;
  int ier = -1;
  CV::SURCH_CALCUL_EFFETS_CONVOI(true, 1, false, {}, l.S, l.v, {}, 0.05, 1, 0, {}, c, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(r.effet_max, bf, 1e-9 * bf);
  EXPECT_EQ(r.pos_max.size(), 2u);
  EXPECT_GT(r.effet_max, 12.0 * f(a));  // the second truck adds to the first
}

// Two tents of height 1 and half-width 0.5 peaking at 3.13 and 7.41 (4.28
// apart), a file of two trucks of one point axle of 10, 1 m long, moved at
// a step of 0.5: the grid's best stand 0.13 and 0.09 off the peaks, and no
// move of the file together puts both on them (at best 10 + 10 x (1 - 0.22
// / 0.5) = 15.6); each truck moved alone between the positions reaches its
// own peak: 20, the axles at 3.13 and 7.41.
TEST(SurchConvoi, EachTruckOfAFileAtItsOwnBestBetweenThePositions) {
  const auto tente = [](double x, double s) { return std::max(0.0, 1.0 - std::abs(x - s) / 0.5); };
  const Ligne l = echantillonner(12.0, 0.01, [&](double x) { return tente(x, 3.13) + tente(x, 7.41); });
  CV::Camion c;
  c.X = {0.0}, c.P = {10.0}, c.W = {0.0}, c.longueur = 1.0, c.nb_cam_file = 2;
  CV::Extremes r;
  int ier = -1;
  CV::SURCH_CALCUL_EFFETS_CONVOI(true, 1, false, {}, l.S, l.v, {}, 0.5, 1, 0, {}, c, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(r.effet_max, 20.0, 1e-4);
  ASSERT_EQ(r.pos_max.size(), 2u);
  std::vector<double> x = {r.pos_max[0].x, r.pos_max[1].x};
  std::sort(x.begin(), x.end());
  EXPECT_NEAR(x[0], 3.13, 1e-5);
  EXPECT_NEAR(x[1], 7.41, 1e-5);
}

TEST(SurchConvoi, FilesAcrossTheWidthAndTheirListing) {
  // A point axle of 10 on a triangle line peaking at 1 at x = 5: every
  // transverse position gives a file of 10 (no torsion). Three files at four
  // positions 3 m apart, coefficient per file 1, 0.9, 0.8: 10 + 9 + 8 = 27.
  // Placed one after the other, each at the first best candidate still free
  // (left edge, right edge, then the second from the left); packing them
  // from an edge gives 27 too, not better, so the files stay where they were
  // placed. Listed: a file a line with its position, coefficient and share,
  // the shares adding up to the extreme; the truck at x = 5.
  const Ligne l{{0.0, 5.0, 10.0}, {0.0, 1.0, 0.0}};
  const std::vector<double> mx(3, 0.0), y = {-4.5, -1.5, 1.5, 4.5}, coeffs = {1.0, 0.9, 0.8};
  CV::Camion c;
  c.X = {0.0}, c.P = {10.0}, c.W = {0.0}, c.longueur = 0.0, c.nb_cam_file = 1;
  CV::Extremes r;
  int ier = -1;
  CV::SURCH_CALCUL_EFFETS_CONVOI(true, 1, false, y, l.S, l.v, mx, 0.5, 3, 1, coeffs, c, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(r.effet_max, 27.0, 1e-12);
  EXPECT_EQ(r.effet_min, 0.0);
  EXPECT_TRUE(r.pos_min.empty());
  struct Attendu {
    int file;
    double y, coeff;
  };
  const std::vector<Attendu> attendu = {{1, -4.5, 1.0}, {2, 4.5, 0.9}, {3, -1.5, 0.8}};
  ASSERT_EQ(r.pos_max.size(), attendu.size());
  for (std::size_t k = 0; k < attendu.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(r.pos_max[k].file, attendu[k].file);
    EXPECT_EQ(r.pos_max[k].y, attendu[k].y);
    EXPECT_EQ(r.pos_max[k].coeff, attendu[k].coeff);
    EXPECT_NEAR(r.pos_max[k].x, 5.0, 1e-12);
  }
  const std::vector<std::string> lignes = CV::SURCH_LIGNES_POSITIONS(l.S, l.v, mx, true, r.pos_max, c);
  const std::vector<std::string> listing = {
      "convoi : file  1  y =   -4.500  sens 1  coefficient  1.000  effet camions      10.000",
      "    camion  1 : x =     5.000  essieux :     5.000",
      "convoi : file  2  y =    4.500  sens 1  coefficient  0.900  effet camions       9.000",
      "    camion  1 : x =     5.000  essieux :     5.000",
      "convoi : file  3  y =   -1.500  sens 1  coefficient  0.800  effet camions       8.000",
      "    camion  1 : x =     5.000  essieux :     5.000"};
  EXPECT_EQ(lignes, listing);
  EXPECT_EQ(CV::SURCH_LIGNES_POSITIONS(l.S, l.v, mx, true, r.pos_min, c),
            std::vector<std::string>{"aucun camion place"});
}

TEST(SurchConvoi, AFileThatDidNotImproveTheTotalIsNotCountedTwice) {
  // A point axle of 10 on lines peaking at x = 5: FZ 1, MX 0.2, so a file at
  // y gives 10 (1 +/- 0.2 y): 1, 7, 13, 19 at the four positions. Coefficients
  // per number of files 1, 0.4, 1: one file 19; two 0.4 (19 + 13) = 12.8, no
  // better; three 1 (19 + 13 + 7) = 39, three distinct files. Counting the
  // file of 13 a second time would give 45.
  const Ligne l{{0.0, 5.0, 10.0}, {0.0, 1.0, 0.0}};
  const std::vector<double> mx = {0.0, 0.2, 0.0}, y = {-4.5, -1.5, 1.5, 4.5}, coeffs = {1.0, 0.4, 1.0};
  CV::Camion c;
  c.X = {0.0}, c.P = {10.0}, c.W = {0.0}, c.longueur = 0.0, c.nb_cam_file = 1;
  CV::Extremes r;
  int ier = -1;
  CV::SURCH_CALCUL_EFFETS_CONVOI(true, 1, false, y, l.S, l.v, mx, 0.5, 3, 2, coeffs, c, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(r.effet_max, 39.0, 1e-9);
  ASSERT_EQ(r.pos_max.size(), 3U);
  std::vector<double> ys;
  for (const auto& p : r.pos_max) ys.push_back(std::abs(p.y));
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<double>{1.5, 1.5, 4.5}));
  for (const auto& p : r.pos_max) EXPECT_EQ(p.coeff, 1.0);
}

TEST(SurchConvoi, AxleJustAfterAJumpListedOnItsSide) {
  // The shear line of a 20 m span at mid-span (-x / 20, then 1 - x / 20,
  // a jump of 1 at 10) under a point axle of 10: maximum 10 x 0.5 = 5 with
  // the axle just after the section, minimum -5 just before it. Each
  // listed effect reads the side the extreme took.
  const Ligne l{{0.0, 10.0, 10.0, 20.0}, {0.0, -0.5, 0.5, 0.0}};
  CV::Camion c;
  c.X = {0.0}, c.P = {10.0}, c.W = {0.0}, c.longueur = 0.0, c.nb_cam_file = 1;
  CV::Extremes r;
  int ier = -1;
  CV::SURCH_CALCUL_EFFETS_CONVOI(true, 1, false, {}, l.S, l.v, {}, 0.5, 1, 0, {}, c, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(r.effet_max, 5.0, 1e-12);
  EXPECT_NEAR(r.effet_min, -5.0, 1e-12);
  EXPECT_EQ(CV::SURCH_LIGNES_POSITIONS(l.S, l.v, {}, false, r.pos_max, c),
            (std::vector<std::string>{"convoi : file  1  sens 1  coefficient  1.000  effet camions       5.000",
                                      "    camion  1 : x =    10.000  essieux :    10.000  (juste apres le saut)"}));
  EXPECT_EQ(CV::SURCH_LIGNES_POSITIONS(l.S, l.v, {}, false, r.pos_min, c),
            (std::vector<std::string>{"convoi : file  1  sens 1  coefficient  1.000  effet camions      -5.000",
                                      "    camion  1 : x =    10.000  essieux :    10.000"}));
}

TEST(SurchConvoi, RefusedStepsAndEmptyLines) {
  CV::Camion c;
  c.X = {0.0}, c.P = {1.0}, c.W = {0.0};
  const Ligne l = echantillonner(10, 0.5, [](double x) { return x; });
  CV::Extremes r;
  int ier = 0;
  CV::SURCH_CALCUL_EFFETS_CONVOI(false, 1, false, {}, l.S, l.v, {}, 0.0, 1, 0, {}, c, r, ier);
  EXPECT_EQ(ier, CV::CNV_PAS);
  c.longueur = -1;
  CV::SURCH_CALCUL_EFFETS_CONVOI(false, 1, false, {}, l.S, l.v, {}, 0.1, 1, 0, {}, c, r, ier);
  EXPECT_EQ(ier, CV::CNV_LONGUEUR);
  // A line below 1e-8 everywhere: nothing placed, no failure.
  const Ligne nulle = echantillonner(10, 0.5, [](double) { return 1e-9; });
  ier = 0;
  CV::SURCH_CALCUL_EFFETS_CONVOI(true, 3, false, {}, nulle.S, nulle.v, {}, 0.1, 1, 0, {}, c, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(r.effet_max, 0.0);
  EXPECT_TRUE(r.pos_max.empty());
}

// ---- distributed loads -------------------------------------------------------------------

TEST(SurchRepartie, DensityLaws) {
  const std::vector<SURCH_ALG_MOD::SURCH_COUPLE_XD> couples = {{10, 4.0}, {30, 2.0}};
  struct Cas {
    int code;
    double L, attendu;
  };
  const Cas cas[] = {
      {35, 0.0, 3.23}, {35, 24.0, 1.23},                    // A(L) = 0.23 + 36/(L + 12)
      {34, 50.0, 0.15}, {47, 3.0, 5.0}, {48, 3.0, 3.0},
      {50, 0.0, 5.0}, {50, 1000.0, 2.5}, {50, 30.0, 4.0},   // 2 + 120/(L + 30) within [2.5, 5]
      {57, 5.0, 4.0}, {57, 20.0, 3.0}, {57, 50.0, 2.0},     // the couples, interpolated
  };
  for (const Cas& k : cas)
    EXPECT_NEAR(AL::LOC_DENSITE_SU_CODE(k.code, couples, 7.0, k.L), k.attendu, 1e-12) << k.code << " L " << k.L;
}

// Support moment of a two-span beam (spans L) for a unit load at x in span
// 1 or 2, hogging negative: -x (L^2 - x^2)/(4 L^2) (Mueller-Breslau).
double moment_appui(double L, double s) {
  const double x = s <= L ? s : 2 * L - s;
  return -x * (L * L - x * x) / (4 * L * L);
}

TEST(SurchRepartie, SupportMomentOfATwoSpanBeamOneSpanOrBoth) {
  const double L = 20.0;
  const Ligne l = echantillonner(2 * L, 0.05, [=](double s) { return moment_appui(L, s); });
  const double aire_travee = L * L / 16;  // integral of |M_B| over one span
  struct Cas {
    int code;
    double attendu;  // the minimum
  };
  const auto q = [](double Lc) { return 0.23 + 36.0 / (Lc + 12.0); };
  const Cas cas[] = {
      {47, -5.0 * 2 * aire_travee},                                         // constant: both spans, -qL^2/8
      {35, -std::max(q(L) * aire_travee, q(2 * L) * 2 * aire_travee)},     // A(L): both spans here
  };
  for (const Cas& k : cas) {
    AL::Enveloppe r;
    int ier = -1;
    AL::SURCH_CALCUL_ENV_CHARGE_AL(7.0, {}, {}, l.S, l.v, {}, std::vector<double>{1.0}, k.code, {}, 0.0, r, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(r.effet_min, k.attendu, 1e-4 * std::abs(k.attendu)) << k.code;
    EXPECT_EQ(r.effet_max, 0.0);
    // The zones kept give the minimum again on the same line.
    EXPECT_NEAR(AL::SURCH_CALCUL_EFFORTS_CONCO_AL(l.S, l.v, {}, false, r.zones_min, r.n_files_min), r.effet_min,
                1e-9 * std::abs(k.attendu));
  }
  // A law that falls fast with the length loads one span only.
  const std::vector<SURCH_ALG_MOD::SURCH_COUPLE_XD> chute = {{20, 10.0}, {40, 2.0}};
  AL::Enveloppe r;
  int ier = -1;
  AL::SURCH_CALCUL_ENV_CHARGE_AL(7.0, {}, {}, l.S, l.v, {}, std::vector<double>{1.0}, 56, chute, 0.0, r, ier);
  EXPECT_NEAR(r.effet_min, -10.0 * aire_travee, 1e-4 * 10.0 * aire_travee);
  ASSERT_EQ(r.zones_min.size(), 1u);
  EXPECT_EQ(r.zones_min[0].X_DEBUT.size(), 1u);
}

TEST(SurchRepartie, RisingLawChoosesTheBestSetOfZones) {
  // Three positive bumps (triangles) of lengths 2, 4, 6 and heights 3, 1, 2.
  struct Bosse {
    double x0, l, h;
  };
  const Bosse bosses[] = {{0, 2, 3}, {5, 4, 1}, {12, 6, 2}};
  const auto f = [&](double x) {
    for (const Bosse& b : bosses)
      if (x >= b.x0 && x <= b.x0 + b.l) return b.h * (1 - std::abs(2 * (x - b.x0) / b.l - 1));
    return -0.5;
  };
  const Ligne l = echantillonner(20, 0.01, f);
  // A density at its highest for 6 m loaded (it rises): the third bump
  // alone, not a set of the largest mean ordinates first; the same choice
  // under code 57 and under a law of couples of code 56.
  const std::vector<SURCH_ALG_MOD::SURCH_COUPLE_XD> couples = {{0, 1.0}, {6, 10.0}, {7, 1.0}};
  // Every non-empty set by hand: length, area, density at the length.
  double attendu = 0;
  for (int m = 1; m < 8; ++m) {
    double Lc = 0, A = 0;
    for (int k = 0; k < 3; ++k)
      if (m & (1 << k)) Lc += bosses[k].l, A += bosses[k].l * bosses[k].h / 2;
    attendu = std::max(attendu, A * AL::LOC_DENSITE_SU_CODE(57, couples, 0, Lc));
  }
  EXPECT_NEAR(attendu, 60.0, 1e-9);
  for (const int code : {57, 56}) {
    SCOPED_TRACE(code);
    AL::Enveloppe r;
    int ier = -1;
    AL::SURCH_CALCUL_ENV_CHARGE_AL(7.0, {}, {}, l.S, l.v, {}, std::vector<double>{1.0}, code, couples, 0.0, r, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(r.effet_max, attendu, 1e-3 * attendu);
    ASSERT_EQ(r.zones_max.size(), 1u);
    ASSERT_EQ(r.zones_max[0].X_DEBUT.size(), 1u);
    EXPECT_NEAR(r.zones_max[0].X_DEBUT[0], 12.0, 0.02);
  }
}

// Bumps of 1 m and height 1 every 2 m, 0 between them.
double bosse(double x) {
  const double u = x - 2 * std::floor(x / 2);
  return u <= 1 ? 1 - std::abs(2 * u - 1) : -0.0;
}

TEST(SurchRepartie, ZoneChoiceBeyondTwentyZones) {
  // 24 equal bumps of 1 m and height 1 (area 0.5 each) on a line 48 m long:
  // under A(l) (falling with the length) every bump loaded, 24 x 0.5 x
  // A(24) with A(L) = 0.23 + 36 / (L + 12) (each bump adds more area than
  // the density loses: 12 (0.23 + 1) = 14.76 against 0.5 x 1.73 alone);
  // under a rising law of couples the choice cannot be made (refused).
  const Ligne l = echantillonner(48, 0.05, bosse);
  AL::Enveloppe r;
  int ier = -1;
  AL::SURCH_CALCUL_ENV_CHARGE_AL(7.0, {}, {}, l.S, l.v, {}, std::vector<double>{1.0}, 35, {}, 0.0, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(r.effet_max, 12.0 * (0.23 + 36.0 / 36.0), 1e-3);
  const std::vector<SURCH_ALG_MOD::SURCH_COUPLE_XD> montante = {{0, 1.0}, {6, 10.0}, {7, 1.0}};
  AL::SURCH_CALCUL_ENV_CHARGE_AL(7.0, {}, {}, l.S, l.v, {}, std::vector<double>{1.0}, 57, montante, 0.0, r, ier);
  EXPECT_EQ(ier, AL::ENV_TROP_DE_ZONES);
}

TEST(SurchRepartie, ListingOfTheLanesAndTheirZones) {
  // Eight bumps of 1 m and height 1 every 2 m (area 0.5 each) under A(l):
  // all loaded, 8 m in all at A(8) = 0.23 + 36 / 20 = 2.03, effect 4 x 2.03
  // = 8.12; the zones six to a line of the listing. Lanes: two of 3 m at
  // y = -1.5 and 1.5 on FZ = MX = 1 over 10 m (constant law 5): the
  // maximum loads lane 2 alone (5 x 2.5 x 10 x 3 = 375), listed with its
  // axis and its density 5 x 3 = 15.
  const Ligne l = echantillonner(16, 0.05, bosse);
  AL::Enveloppe r;
  int ier = -1;
  AL::SURCH_CALCUL_ENV_CHARGE_AL(7.0, {}, {}, l.S, l.v, {}, std::vector<double>{1.0}, 35, {}, 0.0, r, ier);
  ASSERT_EQ(ier, 0);
  const std::vector<std::string> lignes = AL::SURCH_LIGNES_ZONES(l.S, l.v, {}, false, r.zones_max, r.n_files_max);
  const std::vector<std::string> attendu = {
      "charge repartie : voie  1  densite     2.03000  effet       8.120",
      "    zones chargees : longueur chargee     8.000 : [0.000, 1.000] [2.000, 3.000] [4.000, 5.000] [6.000, 7.000]"
      " [8.000, 9.000] [10.000, 11.000]",
      "      [12.000, 13.000] [14.000, 15.000]"};
  EXPECT_EQ(lignes, attendu);
  // The line is nowhere negative: no lane for the minimum.
  EXPECT_EQ(AL::SURCH_LIGNES_ZONES(l.S, l.v, {}, false, r.zones_min, r.n_files_min),
            std::vector<std::string>{"aucune voie chargee"});

  const Ligne fz = echantillonner(10, 0.5, [](double) { return 1.0; });
  const std::vector<double> y = {-1.5, 1.5}, larg = {3.0, 3.0}, coeffs = {1.0, 0.9};
  AL::SURCH_CALCUL_ENV_CHARGE_AL(6.0, y, larg, fz.S, fz.v, fz.v, coeffs, 47, {}, 0.0, r, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(AL::SURCH_LIGNES_ZONES(fz.S, fz.v, fz.v, true, r.zones_max, r.n_files_max),
            (std::vector<std::string>{"charge repartie : voie  1  axe y =    1.500  densite    15.00000  effet     375.000",
                                      "    zones chargees : longueur chargee    10.000 : [0.000, 10.000]"}));
}

TEST(SurchRepartie, LanesAndTheirCoefficients) {
  // Two lanes of 3 m at y = -1.5 and +1.5 on a line FZ = 1, MX = 1: lane
  // effects (1 - 1.5) and (1 + 1.5) per m over 10 m, times the width.
  const Ligne fz = echantillonner(10, 0.5, [](double) { return 1.0; });
  const Ligne mx = echantillonner(10, 0.5, [](double) { return 1.0; });
  const std::vector<double> y = {-1.5, 1.5}, larg = {3.0, 3.0}, coeffs = {1.0, 0.9};
  AL::Enveloppe r;
  int ier = -1;
  AL::SURCH_CALCUL_ENV_CHARGE_AL(6.0, y, larg, fz.S, fz.v, mx.v, coeffs, 47, {}, 0.0, r, ier);
  // Lane 2: 5 x 2.5 x 10 x 3 = 375; lane 1 negative: the maximum loads lane 2 alone.
  EXPECT_NEAR(r.effet_max, 375.0, 1e-9);
  EXPECT_EQ(r.n_files_max, 1);
  EXPECT_NEAR(r.effet_min, -5.0 * 0.5 * 10 * 3, 1e-9);
  EXPECT_NEAR(AL::SURCH_CALCUL_EFFORTS_CONCO_AL(fz.S, fz.v, mx.v, true, r.zones_max, r.n_files_max), 375.0, 1e-9);
}

// ---- reading: zones, transverse positions, pivots ----------------------------------------

TEST(SurchLecture, LoadedZonesByNumber) {
  struct Cas {
    std::vector<std::int32_t> tablier, charges, attendu;
    std::int32_t non_defini;
  };
  const Cas cas[] = {
      {{10, 20, 30}, {30, 10}, {1, 3}, 0},
      {{10, 20}, {20, 15}, {0, 2}, 15},
      {{10, 20}, {10, 10}, {0, 1}, 10},
  };
  for (const Cas& k : cas) {
    std::int32_t nd = -1;
    EXPECT_EQ(LS::LOC_GERER_ZONES_CHARGEES(k.tablier, k.charges, nd), k.attendu);
    EXPECT_EQ(nd, k.non_defini);
  }
}

SURCH_TABLIER_MOD::SURCH_TABLIER tablier(std::initializer_list<std::pair<double, int>> zones) {
  SURCH_TABLIER_MOD::SURCH_TABLIER t;
  double y = 0;
  int n = 0;
  for (const auto& [w, voies] : zones) {
    SURCH_TABLIER_MOD::SURCH_ZONE_TABLIER z;
    z.NUM_ZONE = ++n, z.LARGEUR = w, z.NB_VOIE_RF = voies, z.Y_AXE = y;
    bool ok = true;
    SURCH_TABLIER_MOD::SURCH_TABLIER_AJOUTER_ZONE(t, z, ok);
  }
  return t;
}

TEST(SurchLecture, TransversePositionsOfAGrid) {
  const auto t = tablier({{7.0, 2}});
  const LS::Structure grille{220, 3, 2};
  SURCH_SURCHG_MOD::T_SURCHG e;
  e.TYPE_SURCH = 1, e.TAB_NUM_INT_ZONE_CHARGE = {1}, e.SU_NB_FILES = -1;
  EXPECT_EQ(LS::LOC_CALCUL_Y_TRANS_POND(1, t, 2.5, e, grille), 4);
  EXPECT_EQ(e.TAB_Y_TRANS, (std::vector<double>{-2.25, 0.25, -0.25, 2.25}));
  EXPECT_EQ(e.SU_NB_FILES, 2);
  // A zone of 5 m with 3 lanes holds two 2.5 m trucks side by side.
  const auto t5 = tablier({{5.0, 3}});
  e.SU_NB_FILES = -1;
  EXPECT_EQ(LS::LOC_CALCUL_Y_TRANS_POND(1, t5, 2.5, e, grille), 4);
}

TEST(SurchLecture, TransverseFactorOfAPlaneFrame) {
  const LS::Structure plan{210, 3, 2};
  struct Cas {
    int kind;
    std::vector<double> coeffs;
    double largeur;         // footprint or V0
    double zone;            // width of the one zone
    int voies;
    double facteur;
  };
  const Cas cas[] = {
      {1, {1.2, 1.1, 0.95, 0.8, 0.7}, 2.5, 14.0, 4, 3.2},   // Bc class 1, 4 lanes: max(1.2, 2.2, 2.85, 3.2)
      {1, {1.2, 1.1, 0.95, 0.8, 0.7}, 2.5, 24.5, 7, 4.9},   // 7 lanes: 7 x 0.7
      {4, {1.0, 0.9, 0.0}, 3.0, 10.5, 3, 5.4},              // A(l) class 2: max(3, 0.9 x 6, 0)
  };
  for (const Cas& k : cas) {
    const auto t = tablier({{k.zone, k.voies}});
    SURCH_SURCHG_MOD::T_SURCHG e;
    e.TYPE_SURCH = k.kind, e.TAB_NUM_INT_ZONE_CHARGE = {1}, e.SU_NB_FILES = -1, e.SU_MODE_TRANS = 2;
    e.COEFFS_TRANS_RF = k.coeffs, e.SU_POND = 1.0;
    EXPECT_EQ(LS::LOC_CALCUL_Y_TRANS_POND(1, t, k.largeur, e, plan), 0);
    EXPECT_NEAR(e.SU_POND, k.facteur, 1e-12);
    EXPECT_TRUE(e.TAB_Y_TRANS.empty());
  }
}

TEST(SurchLecture, BarPivotsPacked) {
  const LS::Structure plan{210, 3, 2}, espace{310, 6, 3};
  const std::vector<std::int32_t> contrg = {3, 7, 9};
  EXPECT_EQ(LS::LOC_PIVOT_BARRE(3, plan, {}), 3);
  EXPECT_EQ(LS::LOC_PIVOT_BARRE(8, plan, {}), 5);
  EXPECT_EQ(LS::LOC_PIVOT_BARRE(12, plan, {}), 7);
  EXPECT_EQ(LS::LOC_PIVOT_BARRE(18, plan, {}), 10);
  for (const int p : {8, 12, 18}) EXPECT_EQ(LS::LOC_PIVOT_BARRE(p, espace, {}), p);
  EXPECT_EQ(LS::LOC_PIVOT_BARRE(27, plan, contrg), 22);
  EXPECT_EQ(LS::LOC_PIVOT_BARRE(25, plan, contrg), -1);
}

TEST(SurchLecture, StandardTrucks) {
  const LS::Structure plan{210, 3, 2};
  SURCH_SURCHG_MOD::T_SURCHG e;
  SURCH_CAM_MOD::SURCH_CAMION c;
  // Bc: three axles 6, 12, 12 t, two trucks per file, coefficients of class 1.
  ASSERT_TRUE(LS::LOC_FIXER_CONVOI_NORMALISE(1, 1, 1, e, c, {}, plan));
  EXPECT_EQ(c.NB_ESSIEU, 3);
  EXPECT_EQ(c.NB_CAMIONS_FILE, 2);
  EXPECT_EQ(e.COEFFS_TRANS_RF, (std::vector<double>{1.2, 1.1, 0.95, 0.8, 0.7}));
  EXPECT_EQ(e.COEFFS_DIRS_GLO, (std::vector<double>{0.0, -1.0, 0.0}));
  // Code 19: axles at 4.5, 6.15, 8.18, 9.83, a footprint of 11.83 m.
  SURCH_CAM_MOD::SURCH_CAMION c19;
  ASSERT_TRUE(LS::LOC_FIXER_CONVOI_NORMALISE(1, 19, 1, e, c19, {}, plan));
  EXPECT_NEAR(c19.TAB_ESSIEUX[3].ABSCISSE, 9.83, 1e-12);
  EXPECT_NEAR(c19.LONG_ENCOMBREMENT, 11.83, 1e-12);
}

}  // namespace
