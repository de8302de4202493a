// Moment transformation of a slab element and sizing of a rectangular
// section in simple bending (BAEL).
//
// Faults of the formulas as first written, mended here:
//  - the principal angle is Psi = 1/2 atan2(2 mxy, mx - my), the direction
//    of the larger principal moment whatever the order of mx and my (the
//    one-argument arc tangent kept Psi within -pi/4..pi/4, so a slab with
//    mx < my got its steel in the wrong direction); with principal moments
//    given, Psi is the direction of MXP;
//  - the cracked formulas choose their branch on the sign of MT times the
//    principal moment kept for the face (the sum of the two kept): the test
//    on MXP alone chose the wrong branch on the face that keeps only MYP, so
//    a slab under pure twist got no top steel;
//  - zero moments give zero steel explicitly at the ultimate state (the
//    ratio Mu / max(Ms, Mu / 1.6) is 0 / 0 there), never through
//    comparisons with a NaN;
//  - the compression-steel branch at the ultimate state refuses a zero
//    steel lever arm or a zero depth ratio (status 6) instead of dividing.
#include "Comb_Charg/BA_FLEXION_SIMPLE.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace BA_FLEXION_SIMPLE {

namespace {

// Single-precision literals of the rules, used as such.
constexpr double C_006 = double(0.06f), C_06 = double(0.6f), C_085 = double(0.85f), C_16 = double(1.6f),
                 C_08 = double(0.8f), TOL_BISSECTION = double(5e-5f);
constexpr double EPS = 1e-8;
constexpr double N_EQUIVALENCE = 15;   // steel / concrete modulus ratio
constexpr double EPS_BETON = 0.0035;   // concrete strain at the ultimate state
constexpr double E_ACIER = 200000;     // steel modulus, MPa

// The principal moments kept for a face: a pair of opposite signs keeps the
// positive one on the first pass (face true), the negative one on the other.
void LOC_TRONQUER(bool face, double mxp, double myp, double& f1, double& f2) {
  f1 = mxp;
  f2 = myp;
  if (mxp * myp < 0) {
    const double s = face ? 1.0 : -1.0;
    if (s * mxp < 0) f1 = 0;
    if (s * myp < 0) f2 = 0;
  }
}

// P(alpha) = c3 alpha^3 + c2 alpha^2 + c1 alpha + c0, whose first root in
// (0, 1) gives the limit reduced moment of a singly reinforced section.
struct Cubique {
  double c0, c1, c2, c3;
  double operator()(double a) const { return ((c3 * a + c2) * a + c1) * a + c0; }
};

// The first root of P in (0, 1]: scans of 10, 100, 1000, 10000 steps for a
// first positive value, then bisection to TOL_BISSECTION. False when no scan
// finds one.
bool LOC_RACINE(const Cubique& P, double& alpha) {
  for (int N : {10, 100, 1000, 10000}) {
    for (int k = 1; k <= N; ++k) {
      const double a = double(k) / N;
      if (!(P(a) > 0)) continue;
      double lo = a - 1.0 / N, hi = a;
      alpha = 0.5 * (lo + hi);
      do {
        if (P(alpha) > 0)
          hi = alpha;
        else
          lo = alpha;
        alpha = 0.5 * (lo + hi);
      } while (hi - lo > TOL_BISSECTION);
      return true;
    }
  }
  return false;
}

// Serviceability sizing (cracking class 1 or 2).
int LOC_ELS(int classe, double b, double d, double dp, double fcj, double fe, double eta, double gama_s, double Ms,
            double Mu, double& As, double& Asp) {
  if (!(eta > EPS)) return BA_ETA;
  const double ftj = C_006 * fcj + C_06, sbc = C_06 * fcj;
  // Allowed steel stress: fissuration prejudiciable (1), tres prejudiciable (2).
  double ss = classe == 1 ? std::min(2 * fe / 3, 110 * std::sqrt(eta * ftj))
                          : std::min(0.5 * fe, 90 * std::sqrt(eta * ftj));
  double slim = ss;
  if (Mu > EPS * Ms) {
    if (!(gama_s > EPS)) return BA_GAMMA_S;
    slim = fe / gama_s * Ms / Mu;  // the ultimate moment at the steel's design strength
    ss = std::min(ss, slim);
  }
  // Balanced section: neutral axis alpha1 d, lever arm z1, resisting moment Mr.
  const double a1 = N_EQUIVALENCE * sbc / (N_EQUIVALENCE * sbc + ss);
  const double z1 = d * (1 - a1 / 3);
  const double Mr = 0.5 * b * d * sbc * a1 * z1;
  if (Mr >= Ms) {
    if (!(z1 * ss > EPS)) return BA_IMPOSSIBLE;
    Asp = 0;
    As = Ms / (z1 * ss);
    return BA_OK;
  }
  if (!(a1 * d > EPS)) return BA_IMPOSSIBLE;
  const double ssc = std::min(N_EQUIVALENCE * sbc * (1 - dp / (a1 * d)), slim);
  if (!(ssc * (d - dp) > EPS)) return BA_IMPOSSIBLE;
  Asp = (Ms - Mr) / (ssc * (d - dp));
  As = (Mr / z1 + Asp * ssc) / ss;
  return BA_OK;
}

// Ultimate sizing (any other class).
int LOC_ELU(double b, double d, double dp, double fcj, double fe, double theta, double gama_b, double gama_s,
            double Ms, double Mu, double& As, double& Asp) {
  if (!(theta * gama_b > EPS)) return BA_THETA_GAMMA_B;
  if (!(gama_s > EPS)) return BA_GAMMA_S;
  const double sbc = C_06 * fcj;
  const double fbu = C_085 * fcj / (theta * gama_b), fsu = fe / gama_s;
  const double B = b * d * d * fbu;
  if (!(B > EPS)) return BA_IMPOSSIBLE;
  if (Mu == 0) {
    As = Asp = 0;  // nothing to carry at the ultimate state
    return BA_OK;
  }
  const double mu = Mu / B;
  const double gamma = Mu / std::max(Ms, Mu / C_16);
  // Limit reduced moment mu_lu from the first root of the cubic.
  const Cubique P{-2700 * fbu * gamma * sbc, 60 * fbu * (3 * fsu + 105 * gamma * sbc),
                  -60 * fbu * (3 * fsu + 75 * gamma * sbc), 900 * fbu * gamma * sbc - 3 * fsu * fsu};
  double alpha = 0, K = 0, mulu = mu;
  if (LOC_RACINE(P, alpha)) {
    K = alpha * alpha * fsu / (2 * (1 - alpha) * N_EQUIVALENCE * fbu);
    mulu = K * (1 - 0.5 * K);
  }
  if (mu > mulu) {
    // Compression steel: its stress from the strain at its depth, bounded by
    // fsu and by the serviceability limit.
    if (!(d * K > EPS)) return BA_IMPOSSIBLE;
    const double esc = EPS_BETON * (1 - C_08 * dp / (d * K));
    const double ssc1 = std::min(fsu, E_ACIER * esc);
    const double q = N_EQUIVALENCE * K * fbu / fsu;
    const double t = std::sqrt(q * q + 2 * q) - q;
    if (!(d * t > EPS)) return BA_IMPOSSIBLE;
    const double ssc2 = N_EQUIVALENCE * sbc * gamma * (1 - dp / (d * t));
    const double ssc = std::min(ssc1, ssc2);
    if (!(ssc * (d - dp) > EPS)) return BA_IMPOSSIBLE;
    Asp = (mu - mulu) * B / (ssc * (d - dp));
    As = (mulu * B / (d * (1 - 0.5 * K)) + Asp * ssc) / fsu;
    return BA_OK;
  }
  // Singly reinforced: rectangular block, beta = 1 - sqrt(1 - 2 mu), z = d (1 - beta / 2).
  const double r = 1 - 2 * mu;
  if (r < 0) return BA_IMPOSSIBLE;
  const double z = d * (1 - 0.5 * (1 - std::sqrt(r)));
  if (!(z * fsu > 0)) return BA_IMPOSSIBLE;
  Asp = 0;
  As = Mu / (z * fsu);
  return BA_OK;
}

}  // namespace

// Principal moments from (mx, my, mxy): e +- r with e = (mx + my)/2 and
// r = sqrt(((mx - my)/2)^2 + mxy^2); or (mx, my, mxy) from them: mx = MXP C^2
// + MYP S^2, my = MXP S^2 + MYP C^2, mxy = (MXP - MYP) S C. Then, with F1,
// F2 the principal moments kept for the face and S1 = sin(Psi - a1), C1 =
// cos(Psi - a1), S2, C2 likewise with a2:
//   MT = F1 S1 S2 + F2 C1 C2
//   M1 = (F1 S2 C1 - F2 S1 C2) / sin(a1 - a2)
//   M2 = (F2 S2 C1 - F1 S1 C2) / sin(a1 - a2)
// (orthogonal layers a1 = 0, a2 = pi/2: M1 = F1 cos^2 Psi + F2 sin^2 Psi).
void CALCUL_MOMENTS_M1M2MT_NONFISSUREE(bool face, bool repere_principal, double alpha1, double alpha2,
                                       MomentsPlaque& m, int& ier) {
  ier = BA_OK;
  if (repere_principal) {
    const double S = std::sin(m.psi), C = std::cos(m.psi);
    m.mx = m.mxp * C * C + m.myp * S * S;
    m.my = m.mxp * S * S + m.myp * C * C;
    m.mxy = (m.mxp - m.myp) * S * C;
  } else {
    const double e = (m.mx + m.my) * 0.5;
    const double r = std::sqrt(std::pow((m.mx - m.my) * 0.5, 2) + m.mxy * m.mxy);
    m.mxp = e + r;
    m.myp = e - r;
  }
  const double D = m.mx - m.my;
  if (D == 0 && m.mxy == 0)
    m.psi = std::numbers::pi / 4;  // every direction is principal
  else
    m.psi = 0.5 * std::atan2(m.mxy + m.mxy, D) + (m.mxp < m.myp ? std::numbers::pi / 2 : 0.0);
  double F1 = 0, F2 = 0;
  LOC_TRONQUER(face, m.mxp, m.myp, F1, F2);
  const double s12 = std::sin(alpha1 - alpha2);
  if (std::abs(s12) < EPS) {
    ier = BA_DIRECTIONS_PARALLELES;
    return;
  }
  const double S1 = std::sin(m.psi - alpha1), C1 = std::cos(m.psi - alpha1);
  const double S2 = std::sin(m.psi - alpha2), C2 = std::cos(m.psi - alpha2);
  m.mt = F1 * S1 * S2 + F2 * C1 * C2;
  m.m1 = (F1 * S2 * C1 - F2 * S1 * C2) / s12;
  m.m2 = (F2 * S2 * C1 - F1 * S1 * C2) / s12;
}

// With G1, G2 the kept principal moments, X = Psi - (a1 + a2)/2 and
// D = a1 - a2: when MT (G1 + G2) > 0
//   M1 = (G1 SX S2 + G2 CX C2) / (sin(D/2) sin D), M2 = (G1 SX S1 + G2 CX C1) / (sin(D/2) sin D)
// otherwise
//   M1 = (G1 CX S2 - G2 SX C2) / (cos(D/2) sin D), M2 = (G2 SX C1 - G1 CX S1) / (cos(D/2) sin D).
// For orthogonal layers and one principal moment M at the angle th of layer
// 1 this is M1 = M (cos^2 th + |sin th cos th|), M2 = M (sin^2 th + |sin th
// cos th|): under pure twist |mxy| both ways, on both faces.
void CALCUL_MOMENTS_M1M2MT_FISSUREE(bool face, bool repere_principal, double alpha1, double alpha2,
                                    MomentsPlaque& m, int& ier) {
  CALCUL_MOMENTS_M1M2MT_NONFISSUREE(face, repere_principal, alpha1, alpha2, m, ier);
  if (ier != BA_OK) return;
  double G1 = 0, G2 = 0;
  LOC_TRONQUER(face, m.mxp, m.myp, G1, G2);
  const double X = m.psi - (alpha1 + alpha2) * 0.5, SX = std::sin(X), CX = std::cos(X);
  const double S1 = std::sin(m.psi - alpha1), C1 = std::cos(m.psi - alpha1);
  const double S2 = std::sin(m.psi - alpha2), C2 = std::cos(m.psi - alpha2);
  const double D = alpha1 - alpha2;
  if (m.mt * (G1 + G2) > 0) {
    const double den = std::sin(D * 0.5) * std::sin(D);
    m.m1 = (G1 * SX * S2 + G2 * CX * C2) / den;
    m.m2 = (G1 * SX * S1 + G2 * CX * C1) / den;
  } else {
    const double den = std::cos(D * 0.5) * std::sin(D);
    m.m1 = (G1 * CX * S2 - G2 * SX * C2) / den;
    m.m2 = (G2 * SX * C1 - G1 * CX * S1) / den;
  }
}

void DIMENSION_ACIER_FLEXIONSIMPLE(int classe, double b, double d, double dp, double fcj, double fe, double eta,
                                   double theta, double gama_b, double gama_s, double Mser, double Mu, double& As,
                                   double& Asp, int& ier) {
  if (!(fe > EPS)) {
    ier = BA_FE;
    return;
  }
  if (!(fcj > EPS)) {
    ier = BA_FCJ;
    return;
  }
  const double Ms = std::abs(Mser), Mult = std::abs(Mu);
  ier = classe == 1 || classe == 2 ? LOC_ELS(classe, b, d, dp, fcj, fe, eta, gama_s, Ms, Mult, As, Asp)
                                   : LOC_ELU(b, d, dp, fcj, fe, theta, gama_b, gama_s, Ms, Mult, As, Asp);
}

double MOMENT_BETON_SEUL(int classe, double b, double d, double fcj, double theta, double gama_b) {
  const bool els = classe == 1 || classe == 2;
  if (!els && !(theta * gama_b > EPS)) return 0;
  const double contrainte = els ? C_06 * fcj : C_085 * fcj / (theta * gama_b);
  const double m = b * d * d * contrainte;
  return std::isfinite(m) && m > 0 ? m : 0;
}

}  // namespace BA_FLEXION_SIMPLE
