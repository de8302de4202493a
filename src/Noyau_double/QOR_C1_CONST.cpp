// Constant section law and the family helpers of the section laws.
#include "Noyau_double/QOR_C1_CONST.hpp"

#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"

namespace QOR_C1_CONST {

using POL_POLYNOMES_5::POL_DEGRE;
using POL_POLYNOMES_5::POL_TAB_COEFFS;
using POL_POLYNOMES_5::POL_VERIFIER;
using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;

namespace {

// Inverse rigidities of a constant section by density (index 1..6): the stored
// inverse characteristics times 1/E or 1/G.
std::array<double, 7> C1_CALC_RIGIDITES(const LOI_BARRE& b) {
  std::array<double, 7> r{};
  const double uE = b.UN_SUR_E, uG = b.UN_SUR_G;
  const auto& s = b.SIK;
  switch (b.TYPE_PB) {
    case 210:
      r[DENS_ESX] = uE * s[0];
      r[DENS_GSY] = uG * s[1];
      r[DENS_EIZ] = uE * s[2];
      break;
    case 220:
      r[DENS_GSZ] = uG * s[0];
      r[DENS_GIX] = uG * s[1];
      r[DENS_EIY] = uE * s[2];
      break;
    case 310:
      r[DENS_ESX] = uE * s[0];
      r[DENS_GSY] = uG * s[1];
      r[DENS_GSZ] = uG * s[2];
      r[DENS_GIX] = uG * s[3];
      r[DENS_EIY] = uE * s[4];
      r[DENS_EIZ] = uE * s[5];
      break;
    default:
      break;
  }
  return r;
}

// Integrator of a bar whose densities are constant along it, over [0, X].
struct C1_INTEG_CONSTANT {
  std::array<double, 7> r;
  double X;
  double operator()(int dens, const POLYNOME_5& P, const POLYNOME_5& Q) const {
    return C1_INT_POL_CONSTANTE(r[dens], X, P, Q);
  }
};

}  // namespace

// ---- family helpers -------------------------------------------------------------

double C1_INT_POL_MOMENTS(const POLYNOME_5& P, const POLYNOME_5& Q, std::span<const double> M) {
  POL_VERIFIER(P, "integrale de barre");
  POL_VERIFIER(Q, "integrale de barre");
  const auto p = POL_TAB_COEFFS(P);
  const auto q = POL_TAB_COEFFS(Q);
  double somme = 0.0;
  for (size_t j = 0; j < p.size(); ++j) {
    if (p[j] == 0.0) continue;
    double rj = 0.0;
    for (size_t i = 0; i < q.size(); ++i) rj += q[i] * M[i + j];
    somme += p[j] * rj;
  }
  return somme;
}

double C1_INT_POL_CONSTANTE(double r, double X, const POLYNOME_5& P, const POLYNOME_5& Q) {
  if (r == 0.0) return 0.0;
  // Moments r X^(k+1)/(k+1) by a running product.
  std::array<double, 2 * POL_POLYNOMES_5::POL_DEGRE_MAX + 1> M{};
  const int n = POL_DEGRE(P) + POL_DEGRE(Q);
  double puissance = r;
  for (int k = 0; k <= n; ++k) {
    puissance *= X;
    M[k] = puissance / (k + 1);
  }
  return C1_INT_POL_MOMENTS(P, Q, M);
}

void C1_FAMILLE_ABC(double I0, double I1, double I2, double J, double H, double& a, double& b,
                    double& c) {
  c = (I2 + J) * H * H;
  b = I1 * H - c;
  a = I0 - 2.0 * I1 * H + c;
}

// ---- constant law: computations ---------------------------------------------------

void C1_CONST_CALC_SIK(int type_pb, double Sx, double Sy, double Sz, double Ix, double Iy,
                       double Iz, double Ip, double EY, double EZ, std::array<double, 9>& SIK,
                       int& n, bool& exc_torsion) {
  SIK.fill(0.0);
  n = 0;
  exc_torsion = false;
  switch (type_pb) {
    case 210:
      SIK = {UTL_UN_SUR_D_X(Sx), UTL_UN_SUR_D_X(Sy), UTL_UN_SUR_D_X(Iz)};
      n = 3;
      break;
    case 220:
      SIK = {UTL_UN_SUR_D_X(Sz), UTL_UN_SUR_D_X(Ix), UTL_UN_SUR_D_X(Iy)};
      n = 3;
      break;
    case 310:
      SIK = {UTL_UN_SUR_D_X(Sx), UTL_UN_SUR_D_X(Sy), UTL_UN_SUR_D_X(Sz),
             UTL_UN_SUR_D_X(Ix), UTL_UN_SUR_D_X(Iy), UTL_UN_SUR_D_X(Iz),
             UTL_UN_SUR_D_X(Ip), EY,                 EZ};
      n = 9;
      exc_torsion = EY != 0.0 || EZ != 0.0;
      break;
    default:
      break;
  }
}

void C1_CONST_CALC_ABCD_PR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d) {
  const C1_INTEG_CONSTANT integ{C1_CALC_RIGIDITES(b), b.L};
  C1_FAMILLE_ABCD_PLAN(integ, DENS_EIZ, DENS_GSY, DENS_ESX, 0.0, UTL_UN_SUR_D_X(b.L), a, bb, c, d);
}

void C1_CONST_CALC_ABCD_GR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d) {
  const C1_INTEG_CONSTANT integ{C1_CALC_RIGIDITES(b), b.L};
  C1_FAMILLE_ABCD_PLAN(integ, DENS_EIY, DENS_GSZ, DENS_GIX, 0.0, UTL_UN_SUR_D_X(b.L), a, bb, c, d);
}

void C1_CONST_CALC_ABCD_SP(const LOI_BARRE& b, double& a1, double& b1, double& c1, double& d1,
                           double& a2, double& b2, double& c2, double& d2, double* OPT_TAB_EXC) {
  const C1_INTEG_CONSTANT integ{C1_CALC_RIGIDITES(b), b.L};
  POLYNOME_5 ey, ez;
  POL_POLYNOMES_5::GEN_COPIER_DOUBLE(ey, b.SIK[7]);
  POL_POLYNOMES_5::GEN_COPIER_DOUBLE(ez, b.SIK[8]);
  C1_FAMILLE_ABCD_SP(integ, UTL_UN_SUR_D_X(b.L), ey, ez, a1, b1, c1, d1, a2, b2, c2, d2,
                     OPT_TAB_EXC);
}

void C1_CONST_CALC_DEPLA_BRESSE(const LOI_BARRE& b, double X_FIN,
                                std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                std::span<double> D, bool OPT_TRANCHANT_SEUL) {
  const C1_INTEG_CONSTANT integ{C1_CALC_RIGIDITES(b), X_POINT < X_FIN ? X_POINT : X_FIN};
  POLYNOME_5 ey, ez;
  POL_POLYNOMES_5::GEN_COPIER_DOUBLE(ey, b.SIK[7]);
  POL_POLYNOMES_5::GEN_COPIER_DOUBLE(ez, b.SIK[8]);
  C1_FAMILLE_DEPLA_BRESSE(b.TYPE_PB, integ, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL,
                          b.TYPE_PB == 310 && b.EXC_TORSION, ey, ez);
}

}  // namespace QOR_C1_CONST
