// The dynamic loads in the shared time loop, on a simply supported beam
// (L = 20 m in 20 plane-frame elements, consistent masses, EI = 1e6 kN m2,
// 2 t/m, f1 = 2.777 Hz) against independent values:
//  - a constant force P crossing at speed v: the midspan deflection of the
//    continuous beam by its modal series (Fryba), for n odd,
//      w(L/2, t) = sum_n (-1)^((n-1)/2) 2 P L^3 / (n^4 pi^4 EI) / (1 - a_n^2)
//                  (sin(n pi v t / L) - a_n sin(w_n t)),  a_n = n pi v / (w_n L),
//    at the speed parameters a_1 = 0.5 and 1 (the resonant limit of the
//    series), and at a very slow crossing the static influence line
//    P x (3 L^2 - 4 x^2) / (48 EI);
//  - a uniform load with the signs of mode 1, harmonic at the first
//    frequency, with 5 % damping on mode 1: the steady amplitude is the
//    mode's static deflection times 1 / (2 xi).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Dynamique/TIM2_RESOL_MOD.hpp"
#include "Dynamique/TIM3_RESOL_MOD.hpp"

using namespace TIM1_RESOL_MOD;

namespace {

constexpr double PI = std::numbers::pi;
constexpr int NE = 20;
constexpr double L = 20.0, EI = 1.0e6, EA = 1.0e7, MB = 2.0, H = L / NE;
constexpr std::size_t NEQ = 3 * (NE + 1);
const double W1 = std::pow(PI / L, 2) * std::sqrt(EI / MB);

using Dense = std::vector<std::vector<double>>;

// K and M of the beam (u, v, rz per node), the supports (u, v at node 1, v
// at the last) made decoupled unit equations.
struct Poutre {
  Dense K = Dense(NEQ, std::vector<double>(NEQ, 0.0)), M = K, C = K;
  Poutre() {
    const double h = H, k = EI / (h * h * h), m = MB * h / 420.0;
    const double kb[4][4] = {{12 * k, 6 * h * k, -12 * k, 6 * h * k},
                             {6 * h * k, 4 * h * h * k, -6 * h * k, 2 * h * h * k},
                             {-12 * k, -6 * h * k, 12 * k, -6 * h * k},
                             {6 * h * k, 2 * h * h * k, -6 * h * k, 4 * h * h * k}};
    const double mb[4][4] = {{156 * m, 22 * h * m, 54 * m, -13 * h * m},
                             {22 * h * m, 4 * h * h * m, 13 * h * m, -3 * h * h * m},
                             {54 * m, 13 * h * m, 156 * m, -22 * h * m},
                             {-13 * h * m, -3 * h * h * m, -22 * h * m, 4 * h * h * m}};
    for (int e = 0; e < NE; ++e) {
      const std::size_t a = 3 * std::size_t(e), b = a + 3;
      const std::size_t f[4] = {a + 1, a + 2, b + 1, b + 2};
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) K[f[i]][f[j]] += kb[i][j], M[f[i]][f[j]] += mb[i][j];
      const double ka = EA / h, ma = MB * h / 6.0;
      K[a][a] += ka, K[b][b] += ka, K[a][b] -= ka, K[b][a] -= ka;
      M[a][a] += 2 * ma, M[b][b] += 2 * ma, M[a][b] += ma, M[b][a] += ma;
    }
    for (std::size_t i : {std::size_t(0), std::size_t(1), NEQ - 2}) {
      for (std::size_t j = 0; j < NEQ; ++j) K[i][j] = K[j][i] = M[i][j] = M[j][i] = 0.0;
      K[i][i] = M[i][i] = 1.0;
    }
  }
};

void produit(const Dense& A, std::span<const double> x, std::span<double> y) {
  for (std::size_t i = 0; i < NEQ; ++i) {
    double s = 0;
    for (std::size_t j = 0; j < NEQ; ++j) s += A[i][j] * x[j];
    y[i] = s;
  }
}

// A dense symmetric positive matrix factorised once (Cholesky).
Resolution resolution(Dense A) {
  for (std::size_t j = 0; j < NEQ; ++j) {
    for (std::size_t k = 0; k < j; ++k) A[j][j] -= A[j][k] * A[j][k];
    A[j][j] = std::sqrt(A[j][j]);
    for (std::size_t i = j + 1; i < NEQ; ++i) {
      for (std::size_t k = 0; k < j; ++k) A[i][j] -= A[i][k] * A[j][k];
      A[i][j] /= A[j][j];
    }
  }
  return [A](std::span<double> f, int& ier, bool& sain) {
    for (std::size_t i = 0; i < NEQ; ++i) {
      for (std::size_t k = 0; k < i; ++k) f[i] -= A[i][k] * f[k];
      f[i] /= A[i][i];
    }
    for (std::size_t i = NEQ; i-- > 0;) {
      for (std::size_t k = i + 1; k < NEQ; ++k) f[i] -= A[k][i] * f[k];
      f[i] /= A[i][i];
    }
    ier = 0;
    sain = true;
  };
}

Operateurs operateurs(const Poutre& p, const Schema& s) {
  Operateurs o;
  o.M = [&p](std::span<const double> x, std::span<double> y) { produit(p.M, x, y); };
  o.C = [&p](std::span<const double> x, std::span<double> y) { produit(p.C, x, y); };
  o.K = [&p](std::span<const double> x, std::span<double> y) { produit(p.K, x, y); };
  Dense kt = p.K;
  for (std::size_t i = 0; i < NEQ; ++i)
    for (std::size_t j = 0; j < NEQ; ++j)
      kt[i][j] = s.a[0] * p.M[i][j] + s.a[1] * p.C[i][j] + (1.0 + s.alpha) * p.K[i][j];
  o.KT = resolution(kt);
  o.MASSE = resolution(p.M);
  return o;
}

// The deck of the beam's 20 bars (bar i from node i to i + 1).
TIM2_RESOL_MOD::LectureBarres lecture() {
  TIM2_RESOL_MOD::LectureBarres l;
  l.geometrie = [](std::int32_t b, std::int32_t& n1, std::int32_t& n2, double& lg) {
    n1 = b, n2 = b + 1, lg = H;
    return 0;
  };
  l.tourner = [](std::int32_t, std::span<const double> loc, std::span<double> glb) {
    std::copy(loc.begin(), loc.end(), glb.begin());
  };
  return l;
}

constexpr std::size_t MILIEU = 3 * (NE / 2) + 1;  // v of the midspan node

// Midspan deflection under the force P crossing at v, at each step.
std::vector<double> traversee(double P, double v, double dt, int nb_pas, std::vector<double>& temps) {
  Poutre p;
  Schema s;
  int ier = -1;
  TIM1_SCHEMA(1, dt, 0.0, s, ier);
  EXPECT_EQ(ier, 0);
  std::vector<std::int32_t> barres;
  for (int i = 1; i <= NE; ++i) barres.push_back(i);
  TIM2_RESOL_MOD::CHAINE_TABLIER chaine;
  std::int32_t fautive = 0;
  EXPECT_EQ(TIM2_RESOL_MOD::LOC_NOEUDS_TAB(barres, lecture(), chaine, fautive), 0);
  TIM2_RESOL_MOD::CONVOI_DYN convoi;
  convoi.ESSIEUX = {{0.0, P, 0.0}};
  convoi.OK_GLO = true;
  convoi.COEF_GLO = {0, -1, 0, 0, 0, 0};
  std::vector<double> w;
  const auto lect = lecture();
  TIM1_HISTOIRE(
      s, operateurs(p, s), dt, nb_pas, TIM2_RESOL_MOD::TIM2_CHARGE_CONVOI(chaine, convoi, 1.0, v, 3, lect),
      [&](int, double t, const Etat& e, int&) {
        temps.push_back(t);
        w.push_back(e.u0[MILIEU]);
      },
      NEQ, ier);
  EXPECT_EQ(ier, 0);
  return w;
}

// The modal series of the continuous beam at midspan (downward negative).
double serie(double P, double v, double t) {
  double w = 0;
  for (int n = 1; n <= 15; n += 2) {
    const double wn = n * n * W1, an = n * PI * v / (wn * L), On = n * PI * v / L;
    const double signe = ((n - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
    const double amp = 2 * P * std::pow(L, 3) / (std::pow(n * PI, 4) * EI);
    // at a_n = 1 the limit of the bracket over (1 - a^2)
    const double f = std::fabs(1 - an) < 1e-9 ? (std::sin(wn * t) - wn * t * std::cos(wn * t)) / 2
                                              : (std::sin(On * t) - an * std::sin(wn * t)) / (1 - an * an);
    w += signe * amp * f;
  }
  return -w;
}

}  // namespace

TEST(ChargesMobiles, ForceQuiTraverseUnePoutre) {
  const double P = 100.0, statique = P * L * L * L / (48 * EI);
  for (double alpha : {0.5, 1.0}) {
    SCOPED_TRACE(alpha);
    const double v = alpha * W1 * L / PI, duree = L / v, dt = duree / 400;
    std::vector<double> t;
    const auto w = traversee(P, v, dt, 401, t);
    double pire = 0, max_calcule = 0, max_serie = 0;
    for (std::size_t k = 0; k < w.size(); ++k) {
      pire = std::max(pire, std::fabs(w[k] - serie(P, v, t[k])));
      max_calcule = std::max(max_calcule, -w[k]);
      max_serie = std::max(max_serie, -serie(P, v, t[k]));
    }
    EXPECT_LT(pire, 0.01 * statique);
    EXPECT_NEAR(max_calcule / statique, max_serie / statique, 0.01);
    // the dynamic amplification exceeds 1 at these speeds
    EXPECT_GT(max_calcule, 1.1 * statique);
  }
}

TEST(ChargesMobiles, TraverseeLenteCommeLaLigneDInfluence) {
  const double P = 100.0, statique = P * L * L * L / (48 * EI);
  const double v = 0.01 * W1 * L / PI, duree = L / v, dt = duree / 2000;
  std::vector<double> t;
  const auto w = traversee(P, v, dt, 2001, t);
  for (std::size_t k = 0; k < w.size(); k += 50) {
    double x = v * t[k];
    if (x > L) break;
    if (x > L / 2) x = L - x;
    EXPECT_NEAR(w[k], -P * x * (3 * L * L - 4 * x * x) / (48 * EI), 0.02 * statique) << t[k];
  }
}

TEST(ChargesMobiles, ChargeHarmoniqueALaResonance) {
  Poutre p;
  const double xi = 0.05, f1 = W1 / (2 * PI), q = 1.0;
  for (std::size_t i = 0; i < NEQ; ++i)
    for (std::size_t j = 0; j < NEQ; ++j) p.C[i][j] = 2 * xi * W1 * p.M[i][j];
  // The forced load: q on every bar in global y, upward, with the signs of
  // mode 1 (sin(pi x / L), downward here): every node loaded downward.
  DYN_CHARGE_FORCEE_MOD::CHARGE_FORCEE_STR charge;
  DYN_CHARGE_FORCEE_MOD::BAR_CHARGEE_STR e;
  std::vector<std::int32_t> barres;
  for (int i = 1; i <= NE; ++i) barres.push_back(i);
  const std::array<double, 6> valeurs{0, q, 0, 0, 0, 0};
  DYN_CHARGE_FORCEE_MOD::DYN_FIXER_TAB_BAR_CHARGEE(e, barres, true, &valeurs);
  bool ok = false;
  DYN_CHARGE_FORCEE_MOD::DYN_CHARGE_FORCEE_AJOUTER_BAR_CHARGEE(charge, e, ok);
  TIM3_RESOL_MOD::FORCES_NOEUDS forces;
  std::int32_t fautive = 0;
  ASSERT_EQ(TIM3_RESOL_MOD::LOC_NOEUDS_FORCE(charge, 3, lecture(), forces, fautive), 0);
  std::vector<double> forme(NEQ, 0.0), R(NEQ);
  for (int n = 0; n <= NE; ++n) forme[3 * std::size_t(n) + 1] = -std::sin(PI * n * H / L);
  TIM3_RESOL_MOD::TIM3_ASSEMBLER(forces, 3, forme, R);
  for (int n = 1; n < NE; ++n) EXPECT_EQ(R[3 * std::size_t(n) + 1], -q * H) << n;
  // Static deflection of mode 1 under the uniform load: 4 q L^4 / (pi^5 EI).
  const double statique1 = 4 * q * std::pow(L, 4) / (std::pow(PI, 5) * EI);
  Schema s;
  int ier = -1;
  const double dt = 1.0 / (f1 * 100);
  TIM1_SCHEMA(1, dt, 0.0, s, ier);
  const int nb_pas = int(40 * 100);  // 40 cycles: e^(-2 pi 40 xi) = 3.5e-6 of the transient left
  double amplitude = 0;
  TIM1_HISTOIRE(
      s, operateurs(p, s), dt, nb_pas,
      [&](double t, std::span<double> f) {
        const double F = TIM3_RESOL_MOD::TIM3_FONCTION_TEMPS(std::vector<double>{1.0}, std::vector<double>{0.0}, f1, t);
        for (std::size_t i = 0; i < NEQ; ++i) f[i] = F * R[i];
      },
      [&](int k, double, const Etat& e, int&) {
        if (k > nb_pas - 200) amplitude = std::max(amplitude, std::fabs(e.u0[MILIEU]));
      },
      NEQ, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(amplitude, statique1 / (2 * xi), 0.01 * statique1 / (2 * xi));
}

// The state a step stores at its time t stands under the convoy placed at
// t: a single axle crossing a beam whose inertia is negligible (masses
// scaled down a million times, periods 0.4 ms and less against 1 s steps,
// the HHT scheme with alpha -1/3 damping the start) gives at every step the
// midspan influence line at the axle's position v t. One metre per step:
// the axle one step ahead would be 16 % off at the quarter span.
TEST(ChargesMobiles, EssieuALaPositionDuTempsDuPas) {
  Poutre p;
  for (auto& ligne : p.M)
    for (double& m : ligne) m *= 1e-6;
  const double P = 100.0, v = 1.0, dt = 1.0, statique = P * L * L * L / (48 * EI);
  Schema s;
  int ier = -1;
  TIM1_SCHEMA(3, dt, -1.0 / 3.0, s, ier);
  ASSERT_EQ(ier, 0);
  std::vector<std::int32_t> barres;
  for (int i = 1; i <= NE; ++i) barres.push_back(i);
  TIM2_RESOL_MOD::CHAINE_TABLIER chaine;
  std::int32_t fautive = 0;
  const auto lect = lecture();
  ASSERT_EQ(TIM2_RESOL_MOD::LOC_NOEUDS_TAB(barres, lect, chaine, fautive), 0);
  TIM2_RESOL_MOD::CONVOI_DYN convoi;
  convoi.ESSIEUX = {{0.0, P, 0.0}};  // footprint floored to 0.1 m
  convoi.OK_GLO = true;
  convoi.COEF_GLO = {0, -1, 0, 0, 0, 0};
  // Midspan influence line; the 0.1 m footprint centred on node x puts 0.975
  // of the weight there and 0.0125 on each neighbour (lever rule).
  const auto ligne = [&](double x) {
    if (x <= 0 || x >= L) return 0.0;
    if (x > L / 2) x = L - x;
    return -P * x * (3 * L * L - 4 * x * x) / (48 * EI);
  };
  const auto attendu = [&](double x) { return 0.975 * ligne(x) + 0.0125 * (ligne(x - H) + ligne(x + H)); };
  int vus = 0;
  TIM1_HISTOIRE(
      s, operateurs(p, s), dt, int(L / (v * dt)) + 1, TIM2_RESOL_MOD::TIM2_CHARGE_CONVOI(chaine, convoi, 1.0, v, 3, lect),
      [&](int k, double t, const Etat& e, int&) {
        if (k < 4) return;  // the start at rest, damped out
        EXPECT_NEAR(e.u0[MILIEU], attendu(v * t), 1e-3 * statique) << "t = " << t;
        ++vus;
      },
      NEQ, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(vus, 18);
  EXPECT_GT(std::fabs(attendu(5.0) - attendu(6.0)), 0.15 * std::fabs(attendu(5.0)));
}
