// Linear section law (forms 200 and 300): fit, read-back and the integrals of
// power-law densities.
#include "Noyau_double/QOR_C2_VAR_LIN.hpp"

#include <algorithm>
#include <cmath>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_C2_VAR_LIN {

using namespace QOR_C1_CONST;
using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;

namespace {

// Below this |K X| the exact integrals are summed as a binomial series.
constexpr double C2_SEUIL_SERIE = 0.5;

// Density C0 (1 + K x)^-n of one characteristic.
struct C2_DENSITE {
  double C0 = 0.0, K = 0.0;
  int n = 1;
};

// Exponent of the characteristic at position 1..7 (Ip takes Ix's).
int C2_EXPOSANT(const std::array<int, 6>& p, int position) {
  return position == 7 ? p[3] : p[size_t(position - 1)];
}

int C2_FORME(const LOI_BARRE& b) { return b.FORME == 300 ? 300 : 200; }

std::array<C2_DENSITE, 7> C2_CALC_DENSITES(const LOI_BARRE& b) {
  std::array<C2_DENSITE, 7> w{};
  const double H = UTL_UN_SUR_D_X(b.L);
  const auto p = LOC_PUISSANCES(C2_FORME(b));
  C1_POUR_CHAQUE_DENSITE(b, [&](int i, int position, int dens, double module) {
    w[size_t(dens)] = {b.SIK[size_t(2 * i)] * module, b.SIK[size_t(2 * i + 1)] * H,
                       C2_EXPOSANT(p, position)};
  });
  return w;
}

// ∫0^X x^m (1 + K x)^-n dx for m = 0 .. N-1, |K X| < 0.5: the series
// Σ_k c_k K^k X^(m+k+1)/(m+k+1), c_k = (-1)^k C(n+k-1, k).
void C2_CALC_MOMENTS_SERIE(double X, double K, int n, std::span<double> M) {
  const double a = K * X;
  double Xm = X;
  for (size_t m = 0; m < M.size(); ++m) {
    double somme = 0.0, ck_ak = 1.0;
    for (int k = 0; k < 400; ++k) {
      const double terme = ck_ak / double(int(m) + k + 1);
      somme += terme;
      if (k > 2 && std::fabs(terme) <= 1e-18 * std::fabs(somme)) break;
      ck_ak *= -a * double(n + k) / double(k + 1);
    }
    M[m] = Xm * somme;
    Xm *= X;
  }
}

// The same by the expansion x^m = ((t - 1)/K)^m, t = 1 + K x; zeros when the
// law reaches 0 or below inside the interval.
void C2_CALC_MOMENTS_DEVELOPPEMENT(double X, double K, int n, std::span<double> M) {
  std::fill(M.begin(), M.end(), 0.0);
  const double U = 1.0 + K * X;
  if (U <= 0.0) return;
  const int N = int(M.size());
  std::array<double, C2_MOMENTS_MAX> g{};
  for (int j = 0; j < N; ++j) {
    const int p = j - n;
    g[size_t(j)] = p == -1 ? std::log(U) : (std::pow(U, p + 1) - 1.0) / double(p + 1);
  }
  double facteur = 1.0;
  for (int m = 0; m < N; ++m) {
    facteur /= K;
    double somme = 0.0, binome = 1.0;  // C(m, j)
    for (int j = 0; j <= m; ++j) {
      somme += ((m - j) % 2 ? -binome : binome) * g[size_t(j)];
      binome = binome * double(m - j) / double(j + 1);
    }
    M[size_t(m)] = somme * facteur;
  }
}

// Integrator of the linear law over [0, X].
struct C2_INTEG {
  std::array<C2_DENSITE, 7> w;
  double X;
  double operator()(int dens, const POLYNOME_5& P, const POLYNOME_5& Q) const {
    const C2_DENSITE& d = w[size_t(dens)];
    if (d.C0 == 0.0) return 0.0;
    POL_POLYNOMES_5::POL_VERIFIER(P, "QOR_C2_VAR_LIN");
    POL_POLYNOMES_5::POL_VERIFIER(Q, "QOR_C2_VAR_LIN");
    std::array<double, C2_MOMENTS_MAX> M{};
    const int N = P.DEGRE + Q.DEGRE + 1;
    LOC_INTEGRE(X, d.C0, d.K, d.n, std::span(M.data(), size_t(N)));
    return C1_INT_POL_MOMENTS(P, Q, M);
  }
};

// Eccentricity polynomials ey(x) = ey0 + Δey x/L and ez(x).
void C2_CALC_EXCENTREMENTS(const LOI_BARRE& b, POLYNOME_5& ey, POLYNOME_5& ez) {
  const double H = UTL_UN_SUR_D_X(b.L);
  ey = b.SIK[14] + (b.SIK[15] * H) * POL_POLYNOMES_5::POL_X;
  ez = b.SIK[16] + (b.SIK[17] * H) * POL_POLYNOMES_5::POL_X;
}

int C2_NB_SIK(int type_pb) { return type_pb == PB_ESPACE ? 18 : 6; }

}  // namespace

// ---- computations ------------------------------------------------------------------

void LOC_COEFFS(double V0, double V1, int n, double& s, double& k) {
  s = 0.0;
  k = 0.0;
  if (V0 <= 0.0 || V1 <= 0.0) return;
  s = 1.0 / V0;
  const double r = s * (V1 - V0);
  k = n == 1 ? r : n == 2 ? std::sqrt(1.0 + r) - 1.0 : std::cbrt(1.0 + r) - 1.0;
}

std::array<int, 6> LOC_PUISSANCES(int forme) {
  if (forme == 300) return {1, 1, 1, 2, 3, 1};
  return {1, 1, 1, 2, 1, 3};
}

double LOC_INT_CTE(double XL, double C0, double K, int n) {
  double M = 0.0;
  LOC_INTEGRE(XL, C0, K, n, std::span(&M, 1));
  return M;
}

void LOC_INTEGRE(double XL, double C0, double K, int n, std::span<double> TAB_INT) {
  const double r = std::fabs(K * XL);
  if (r <= C2_SEUIL_ORDRE_1) {
    double Xm1 = XL;  // XL^(m+1)
    for (size_t m = 0; m < TAB_INT.size(); ++m) {
      TAB_INT[m] = C0 * Xm1 * (1.0 / double(m + 1) - n * K * XL / double(m + 2));
      Xm1 *= XL;
    }
    return;
  }
  double Kp = K;
  int np = n;
  if (r <= C2_SEUIL_EXPOSANT_1) {
    // Exponent-1 law with the same end value.
    Kp = std::fabs(XL) > C2_SEUIL_LONGUEUR ? (std::pow(1.0 + K * XL, n) - 1.0) / XL : 0.0;
    np = 1;
  }
  if (Kp == 0.0) {
    std::fill(TAB_INT.begin(), TAB_INT.end(), 0.0);
    return;
  }
  if (std::fabs(Kp * XL) < C2_SEUIL_SERIE)
    C2_CALC_MOMENTS_SERIE(XL, Kp, np, TAB_INT);
  else
    C2_CALC_MOMENTS_DEVELOPPEMENT(XL, Kp, np, TAB_INT);
  for (double& v : TAB_INT) v *= C0;
}

double C2_VAR_L_VALEUR(int forme, int position, double V0, double V1, double u) {
  if (V0 <= 0.0 || V1 <= 0.0) return V0 + (V1 - V0) * u;
  const int n = C2_EXPOSANT(LOC_PUISSANCES(forme == 300 ? 300 : 200), position);
  double s = 0.0, k = 0.0;
  LOC_COEFFS(V0, V1, n, s, k);
  return V0 * std::pow(1.0 + k * u, n);
}

void C2_VAR_L_CALC_SIK(int type_pb, int forme, std::span<const double> Sx,
                       std::span<const double> Sy, std::span<const double> Sz,
                       std::span<const double> Ix, std::span<const double> Iy,
                       std::span<const double> Iz, std::span<const double> Ip,
                       std::span<const double> EY, std::span<const double> EZ,
                       std::array<double, 18>& SIK, int& n, bool& exc_torsion) {
  SIK.fill(0.0);
  exc_torsion = false;
  std::array<int, 7> pos{};
  const int nc = C1_POSITIONS(type_pb, pos);
  n = nc == 0 ? 0 : C2_NB_SIK(type_pb);
  const std::span<const double> valeurs[8] = {{}, Sx, Sy, Sz, Ix, Iy, Iz, Ip};
  const auto p = LOC_PUISSANCES(forme);
  for (int i = 0; i < nc; ++i) {
    const auto v = valeurs[pos[size_t(i)]];
    LOC_COEFFS(v[0], v[1], C2_EXPOSANT(p, pos[size_t(i)]), SIK[size_t(2 * i)],
               SIK[size_t(2 * i + 1)]);
  }
  if (type_pb != PB_ESPACE) return;
  SIK[14] = EY[0];
  SIK[15] = EY[1] - EY[0];
  SIK[16] = EZ[0];
  SIK[17] = EZ[1] - EZ[0];
  for (double v : EY) exc_torsion = exc_torsion || v != 0.0;
  for (double v : EZ) exc_torsion = exc_torsion || v != 0.0;
}

void C2_VAR_L_CALC_INV_CARAS_DE_X(const LOI_BARRE& b, double X, std::span<double, 7> INV) {
  std::fill(INV.begin(), INV.end(), 0.0);
  const double u = X * UTL_UN_SUR_D_X(b.L);
  const auto p = LOC_PUISSANCES(C2_FORME(b));
  std::array<int, 7> pos{};
  const int nc = C1_POSITIONS(b.TYPE_PB, pos);
  for (int i = 0; i < nc; ++i) {
    const int n = C2_EXPOSANT(p, pos[size_t(i)]);
    const double s = b.SIK[size_t(2 * i)], k = b.SIK[size_t(2 * i + 1)];
    INV[size_t(pos[size_t(i)] - 1)] = s / std::pow(1.0 + k * u, n);
  }
}

void C2_VAR_L_CALC_ABCD_PR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d) {
  const C2_INTEG integ{C2_CALC_DENSITES(b), b.L};
  C1_FAMILLE_ABCD_PR(integ, UTL_UN_SUR_D_X(b.L), a, bb, c, d);
}

void C2_VAR_L_CALC_ABCD_GR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d) {
  const C2_INTEG integ{C2_CALC_DENSITES(b), b.L};
  C1_FAMILLE_ABCD_GR(integ, UTL_UN_SUR_D_X(b.L), a, bb, c, d);
}

void C2_VAR_L_CALC_ABCD_SP(const LOI_BARRE& b, double& a1, double& b1, double& c1, double& d1,
                           double& a2, double& b2, double& c2, double& d2, double* OPT_TAB_EXC) {
  const C2_INTEG integ{C2_CALC_DENSITES(b), b.L};
  POLYNOME_5 ey, ez;
  C2_CALC_EXCENTREMENTS(b, ey, ez);
  C1_FAMILLE_ABCD_SP(integ, UTL_UN_SUR_D_X(b.L), ey, ez, a1, b1, c1, d1, a2, b2, c2, d2,
                     OPT_TAB_EXC);
}

void C2_VAR_L_CALC_DEPLA_BRESSE(const LOI_BARRE& b, double X_FIN,
                                std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                std::span<double> D, bool OPT_TRANCHANT_SEUL) {
  const C2_INTEG integ{C2_CALC_DENSITES(b), std::min(X_POINT, X_FIN)};
  POLYNOME_5 ey, ez;
  C2_CALC_EXCENTREMENTS(b, ey, ez);
  C1_FAMILLE_DEPLA_BRESSE(b.TYPE_PB, integ, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL,
                          b.TYPE_PB == PB_ESPACE && b.EXC_TORSION, ey, ez);
}

// ---- operations on a bar ---------------------------------------------------------------

void C2_VAR_L_FIXER(std::int32_t bar, int forme, std::span<const double> Sx,
                    std::span<const double> Sy, std::span<const double> Sz,
                    std::span<const double> Ix, std::span<const double> Iy,
                    std::span<const double> Iz, std::span<const double> Ip,
                    std::span<const double> EY, std::span<const double> EZ, int& ier,
                    VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 18> SIK{};
  int n = 0;
  bool exc = false;
  C2_VAR_L_CALC_SIK(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), forme, Sx, Sy, Sz, Ix, Iy, Iz, Ip, EY,
                    EZ, SIK, n, exc);
  ier = 0;
  if (n == 0) return;
  C1_STOCKER_LOI(bar, std::span(SIK.data(), size_t(n)), forme, exc, 0, ier, KB, WB);
}

void C2_VAR_L_LIRE(std::int32_t bar, int forme, std::span<double> Sx, std::span<double> Sy,
                   std::span<double> Sz, std::span<double> Ix, std::span<double> Iy,
                   std::span<double> Iz, std::span<double> Ip, std::span<double> EY,
                   std::span<double> EZ, VUES::VueK KB, VUES::VueV WB) {
  const std::span<double> sorties[10] = {{}, Sx, Sy, Sz, Ix, Iy, Iz, Ip, EY, EZ};
  for (int i = 1; i <= 9; ++i) std::fill(sorties[i].begin(), sorties[i].end(), 0.0);
  if (bar < 1) return;
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const LOI_BARRE b = C1_LIRE_BARRE(bar, C2_NB_SIK(type_pb), KB, WB);
  const auto p = LOC_PUISSANCES(forme);
  std::array<int, 7> pos{};
  const int nc = C1_POSITIONS(type_pb, pos);
  for (int i = 0; i < nc; ++i) {
    const double V0 = UTL_UN_SUR_D_X(b.SIK[size_t(2 * i)]);
    const auto out = sorties[pos[size_t(i)]];
    out[0] = V0;
    out[1] = V0 * std::pow(1.0 + b.SIK[size_t(2 * i + 1)], C2_EXPOSANT(p, pos[size_t(i)]));
  }
  if (type_pb != PB_ESPACE) return;
  EY[0] = b.SIK[14];
  EY[1] = b.SIK[14] + b.SIK[15];
  EZ[0] = b.SIK[16];
  EZ[1] = b.SIK[16] + b.SIK[17];
}

std::array<double, 2> C2_VAR_L_SX_01(std::int32_t bar, VUES::VueK KB, VUES::VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (bar < 1 || (type_pb != PB_PLAN && type_pb != PB_ESPACE)) return {0.0, 0.0};
  const LOI_BARRE b = C1_LIRE_BARRE(bar, 2, KB, WB);
  const double S0 = UTL_UN_SUR_D_X(b.SIK[0]);
  return {S0, S0 * (1.0 + b.SIK[1])};
}

void C2_VAR_L_INV_CARAS_DE_X(std::int32_t bar, double X, std::span<double, 7> INV,
                             VUES::VueK KB, VUES::VueV WB) {
  std::fill(INV.begin(), INV.end(), 0.0);
  if (bar < 1) return;
  C2_VAR_L_CALC_INV_CARAS_DE_X(
      C1_LIRE_BARRE(bar, C2_NB_SIK(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)), KB, WB), X, INV);
}

void C2_VAR_L_ABCD_PR(std::int32_t bar, double& a, double& b, double& c, double& d,
                      VUES::VueK KB, VUES::VueV WB) {
  C2_VAR_L_CALC_ABCD_PR(C1_LIRE_BARRE(bar, 6, KB, WB), a, b, c, d);
}

void C2_VAR_L_ABCD_GR(std::int32_t bar, double& a, double& b, double& c, double& d,
                      VUES::VueK KB, VUES::VueV WB) {
  C2_VAR_L_CALC_ABCD_GR(C1_LIRE_BARRE(bar, 6, KB, WB), a, b, c, d);
}

void C2_VAR_L_ABCD_SP(std::int32_t bar, double& a1, double& b1, double& c1, double& d1,
                      double& a2, double& b2, double& c2, double& d2, VUES::VueK KB,
                      VUES::VueV WB, double* OPT_TAB_EXC) {
  C2_VAR_L_CALC_ABCD_SP(C1_LIRE_BARRE(bar, 18, KB, WB), a1, b1, c1, d1, a2, b2, c2, d2,
                        OPT_TAB_EXC);
}

void C2_VAR_L_DEPLA_BRESSE(std::int32_t bar, double X_FIN, std::span<const POLYNOME_5> POLS_F,
                           double X_POINT, std::span<double> D, VUES::VueK KB, VUES::VueV WB,
                           bool OPT_TRANCHANT_SEUL) {
  C2_VAR_L_CALC_DEPLA_BRESSE(
      C1_LIRE_BARRE(bar, C2_NB_SIK(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)), KB, WB), X_FIN, POLS_F,
      X_POINT, D, OPT_TRANCHANT_SEUL);
}

}  // namespace QOR_C2_VAR_LIN
