// Parabolic section law: fit through three sections, read-back, and the exact
// integrals of polynomials against a parabolic flexibility.
#include "Noyau_double/QOR_C3_PARAB.hpp"

#include <algorithm>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_C3_PARAB {

using namespace QOR_C1_CONST;
using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;

namespace {

using TRIPLE = std::array<double, 3>;  // A (u²), B (u), C

double C3_VALEUR(const TRIPLE& t, double u) { return (t[0] * u + t[1]) * u + t[2]; }

// True when the parabola stays strictly positive on [0, 1]; its values at the
// ends are the given inverses, so only an interior minimum can fail.
bool C3_VERIF_POSITIVE(const TRIPLE& t) {
  if (t[0] == 0.0 && t[1] == 0.0 && t[2] == 0.0) return true;  // absent characteristic
  if (t[0] > 0.0) {
    const double u = -t[1] / (2.0 * t[0]);
    if (u > 0.0 && u < 1.0 && C3_VALEUR(t, u) <= 0.0) return false;
  }
  return C3_VALEUR(t, 0.0) > 0.0 && C3_VALEUR(t, 1.0) > 0.0;
}

int C3_NB_SIK(int type_pb) { return type_pb == PB_ESPACE ? 27 : 9; }

TRIPLE C3_TRIPLE(const LOI_BARRE& b, int i) {
  return {b.SIK[size_t(3 * i)], b.SIK[size_t(3 * i + 1)], b.SIK[size_t(3 * i + 2)]};
}

// Weighted triples (flexibility per unit length) by density.
std::array<TRIPLE, 7> C3_CALC_DENSITES(const LOI_BARRE& b) {
  std::array<TRIPLE, 7> w{};
  C1_POUR_CHAQUE_DENSITE(b, [&](int i, int, int dens, double module) {
    const TRIPLE t = C3_TRIPLE(b, i);
    w[size_t(dens)] = {t[0] * module, t[1] * module, t[2] * module};
  });
  return w;
}

// Integrator of the parabolic law over [0, X].
struct C3_INTEG {
  std::array<TRIPLE, 7> w;
  double X, H;
  double operator()(int dens, const POLYNOME_5& P, const POLYNOME_5& Q) const {
    const TRIPLE& t = w[size_t(dens)];
    if (t[0] == 0.0 && t[1] == 0.0 && t[2] == 0.0) return 0.0;
    POL_POLYNOMES_5::POL_VERIFIER(P, "QOR_C3_PARAB");
    POL_POLYNOMES_5::POL_VERIFIER(Q, "QOR_C3_PARAB");
    std::array<double, 2 * POL_POLYNOMES_5::POL_DEGRE_MAX + 1> M{};
    const double uX = X * H;
    double Xk1 = X;  // X^(k+1)
    for (int k = 0; k <= P.DEGRE + Q.DEGRE; ++k) {
      M[size_t(k)] = Xk1 * (t[0] * uX * uX / (k + 3) + t[1] * uX / (k + 2) + t[2] / (k + 1));
      Xk1 *= X;
    }
    return C1_INT_POL_MOMENTS(P, Q, M);
  }
};

// ey(x) and ez(x) from their triples in u: C + (B/L) x + (A/L²) x².
void C3_CALC_EXCENTREMENTS(const LOI_BARRE& b, POLYNOME_5& ey, POLYNOME_5& ez) {
  const double H = UTL_UN_SUR_D_X(b.L);
  const TRIPLE y = C3_TRIPLE(b, 7), z = C3_TRIPLE(b, 8);
  const double cy[3] = {y[2], y[1] * H, y[0] * H * H}, cz[3] = {z[2], z[1] * H, z[0] * H * H};
  POL_POLYNOMES_5::GEN_COPIER_TABLEAU(ey, cy);
  POL_POLYNOMES_5::GEN_COPIER_TABLEAU(ez, cz);
}

LOI_BARRE C3_LIRE(std::int32_t bar, VUES::VueK KB, VUES::VueV WB) {
  return C1_LIRE_BARRE(bar, C3_NB_SIK(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)), KB, WB);
}

}  // namespace

// ---- computations ---------------------------------------------------------------------

std::array<double, 3> INT_ABC(std::span<const double> Y_123) {
  const double y0 = Y_123[0], ym = Y_123[1], y1 = Y_123[2];
  return {2.0 * (y0 - 2.0 * ym + y1), -3.0 * y0 + 4.0 * ym - y1, y0};
}

std::array<double, 3> INT_ABC_INV(std::span<const double> Y_123) {
  for (size_t i = 0; i < 3; ++i)
    if (!(Y_123[i] > 0.0)) return {0.0, 0.0, 0.0};
  const double inv[3] = {UTL_UN_SUR_D_X(Y_123[0]), UTL_UN_SUR_D_X(Y_123[1]),
                         UTL_UN_SUR_D_X(Y_123[2])};
  return INT_ABC(inv);
}

void C3_PARAB_CALC_SIK(int type_pb, std::span<const double> Sx, std::span<const double> Sy,
                       std::span<const double> Sz, std::span<const double> Ix,
                       std::span<const double> Iy, std::span<const double> Iz,
                       std::span<const double> Ip, std::span<const double> EY,
                       std::span<const double> EZ, std::array<double, 27>& SIK, int& n,
                       bool& exc_torsion, int& ier) {
  SIK.fill(0.0);
  exc_torsion = false;
  ier = 0;
  std::array<int, 7> pos{};
  const int nc = C1_POSITIONS(type_pb, pos);
  n = nc == 0 ? 0 : C3_NB_SIK(type_pb);
  const std::span<const double> valeurs[8] = {{}, Sx, Sy, Sz, Ix, Iy, Iz, Ip};
  for (int i = 0; i < nc; ++i) {
    const TRIPLE t = INT_ABC_INV(valeurs[pos[size_t(i)]]);
    if (!C3_VERIF_POSITIVE(t)) ier = C3_INVERSE_NON_POSITIVE;
    std::copy(t.begin(), t.end(), SIK.begin() + 3 * i);
  }
  if (type_pb != PB_ESPACE) return;
  const TRIPLE y = INT_ABC(EY), z = INT_ABC(EZ);
  std::copy(y.begin(), y.end(), SIK.begin() + 21);
  std::copy(z.begin(), z.end(), SIK.begin() + 24);
  for (double v : EY) exc_torsion = exc_torsion || v != 0.0;
  for (double v : EZ) exc_torsion = exc_torsion || v != 0.0;
}

void C3_PARAB_CALC_INV_CARAS_DE_X(const LOI_BARRE& b, double X, std::span<double, 7> INV) {
  std::fill(INV.begin(), INV.end(), 0.0);
  const double u = X * UTL_UN_SUR_D_X(b.L);
  std::array<int, 7> pos{};
  const int nc = C1_POSITIONS(b.TYPE_PB, pos);
  for (int i = 0; i < nc; ++i) INV[size_t(pos[size_t(i)] - 1)] = C3_VALEUR(C3_TRIPLE(b, i), u);
}

void C3_PARAB_CALC_ABCD_PR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d) {
  const double H = UTL_UN_SUR_D_X(b.L);
  const C3_INTEG integ{C3_CALC_DENSITES(b), b.L, H};
  C1_FAMILLE_ABCD_PR(integ, H, a, bb, c, d);
}

void C3_PARAB_CALC_ABCD_GR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d) {
  const double H = UTL_UN_SUR_D_X(b.L);
  const C3_INTEG integ{C3_CALC_DENSITES(b), b.L, H};
  C1_FAMILLE_ABCD_GR(integ, H, a, bb, c, d);
}

void C3_PARAB_CALC_ABCD_SP(const LOI_BARRE& b, double& a1, double& b1, double& c1, double& d1,
                           double& a2, double& b2, double& c2, double& d2, double* OPT_TAB_EXC) {
  const double H = UTL_UN_SUR_D_X(b.L);
  const C3_INTEG integ{C3_CALC_DENSITES(b), b.L, H};
  POLYNOME_5 ey, ez;
  C3_CALC_EXCENTREMENTS(b, ey, ez);
  C1_FAMILLE_ABCD_SP(integ, H, ey, ez, a1, b1, c1, d1, a2, b2, c2, d2, OPT_TAB_EXC);
}

void C3_PARAB_CALC_DEPLA_BRESSE(const LOI_BARRE& b, double X_FIN,
                                std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                std::span<double> D, bool OPT_TRANCHANT_SEUL) {
  const C3_INTEG integ{C3_CALC_DENSITES(b), std::min(X_POINT, X_FIN), UTL_UN_SUR_D_X(b.L)};
  POLYNOME_5 ey, ez;
  C3_CALC_EXCENTREMENTS(b, ey, ez);
  C1_FAMILLE_DEPLA_BRESSE(b.TYPE_PB, integ, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL,
                          b.TYPE_PB == PB_ESPACE && b.EXC_TORSION, ey, ez);
}

// ---- operations on a bar ----------------------------------------------------------------

void C3_PARAB_FIXER(std::int32_t bar, std::span<const double> Sx, std::span<const double> Sy,
                    std::span<const double> Sz, std::span<const double> Ix,
                    std::span<const double> Iy, std::span<const double> Iz,
                    std::span<const double> Ip, std::span<const double> EY,
                    std::span<const double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 27> SIK{};
  int n = 0;
  bool exc = false;
  C3_PARAB_CALC_SIK(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), Sx, Sy, Sz, Ix, Iy, Iz, Ip, EY, EZ, SIK,
                    n, exc, ier);
  if (ier != 0 || n == 0) return;
  C1_STOCKER_LOI(bar, std::span(SIK.data(), size_t(n)), 400, exc, 0, ier, KB, WB);
}

void C3_PARAB_LIRE(std::int32_t bar, std::span<double> Sx, std::span<double> Sy,
                   std::span<double> Sz, std::span<double> Ix, std::span<double> Iy,
                   std::span<double> Iz, std::span<double> Ip, std::span<double> EY,
                   std::span<double> EZ, VUES::VueK KB, VUES::VueV WB) {
  const std::span<double> sorties[10] = {{}, Sx, Sy, Sz, Ix, Iy, Iz, Ip, EY, EZ};
  for (int i = 1; i <= 9; ++i) std::fill(sorties[i].begin(), sorties[i].end(), 0.0);
  if (bar < 1) return;
  const LOI_BARRE b = C3_LIRE(bar, KB, WB);
  std::array<int, 7> pos{};
  const int nc = C1_POSITIONS(b.TYPE_PB, pos);
  auto valeurs = [](const TRIPLE& t, std::span<double> out, bool inverser) {
    const double u[3] = {0.0, 0.5, 1.0};
    for (int k = 0; k < 3; ++k) {
      const double v = C3_VALEUR(t, u[k]);
      out[size_t(k)] = inverser ? UTL_UN_SUR_D_X(v) : v;
    }
  };
  for (int i = 0; i < nc; ++i) valeurs(C3_TRIPLE(b, i), sorties[pos[size_t(i)]], true);
  if (b.TYPE_PB != PB_ESPACE) return;
  valeurs(C3_TRIPLE(b, 7), EY, false);
  valeurs(C3_TRIPLE(b, 8), EZ, false);
}

double C3_PARAB_SX_DE_U(std::int32_t bar, double u, VUES::VueK KB, VUES::VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (bar < 1 || (type_pb != PB_PLAN && type_pb != PB_ESPACE)) return 0.0;
  return UTL_UN_SUR_D_X(C3_VALEUR(C3_TRIPLE(C1_LIRE_BARRE(bar, 3, KB, WB), 0), u));
}

void C3_PARAB_INV_CARAS_DE_X(std::int32_t bar, double X, std::span<double, 7> INV,
                             VUES::VueK KB, VUES::VueV WB) {
  std::fill(INV.begin(), INV.end(), 0.0);
  if (bar < 1) return;
  C3_PARAB_CALC_INV_CARAS_DE_X(C3_LIRE(bar, KB, WB), X, INV);
}

void C3_PARAB_ABCD_PR(std::int32_t bar, double& a, double& b, double& c, double& d,
                      VUES::VueK KB, VUES::VueV WB) {
  C3_PARAB_CALC_ABCD_PR(C3_LIRE(bar, KB, WB), a, b, c, d);
}

void C3_PARAB_ABCD_GR(std::int32_t bar, double& a, double& b, double& c, double& d,
                      VUES::VueK KB, VUES::VueV WB) {
  C3_PARAB_CALC_ABCD_GR(C3_LIRE(bar, KB, WB), a, b, c, d);
}

void C3_PARAB_ABCD_SP(std::int32_t bar, double& a1, double& b1, double& c1, double& d1,
                      double& a2, double& b2, double& c2, double& d2, VUES::VueK KB,
                      VUES::VueV WB, double* OPT_TAB_EXC) {
  C3_PARAB_CALC_ABCD_SP(C3_LIRE(bar, KB, WB), a1, b1, c1, d1, a2, b2, c2, d2, OPT_TAB_EXC);
}

void C3_PARAB_DEPLA_BRESSE(std::int32_t bar, double X_FIN, std::span<const POLYNOME_5> POLS_F,
                           double X_POINT, std::span<double> D, VUES::VueK KB, VUES::VueV WB,
                           bool OPT_TRANCHANT_SEUL) {
  C3_PARAB_CALC_DEPLA_BRESSE(C3_LIRE(bar, KB, WB), X_FIN, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL);
}

}  // namespace QOR_C3_PARAB
