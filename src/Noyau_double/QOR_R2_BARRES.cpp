// QOR_R2_BARRES: ordinary bar element, stiffness part.
//
// Stiffness by planes. For one bending plane the section law gives the
// flexibility of the bar simply supported at both ends,
//   (phi_O, phi_E) = [[A, -B], [-B, C]] (M_O, M_E),
// phi the end rotations measured from the chord, M the end moments positive in
// the sense of the rotation degrees of freedom. Its inverse, with the moment
// of a released end forced to zero, is the plane stiffness MR_AS. The element
// matrix is then T' X T, X the deformation stiffness (scalar axial or torsion
// stiffness and the plane stiffnesses) and T the map from the end
// displacements to the deformations:
//   elongation  u_E - u_O                 twist  rx_E - rx_O
//   about z     phi_O = rz_O - (v_E - v_O)/L,  phi_E = rz_E - (v_E - v_O)/L
//   about y     phi_O = ry_O + (w_E - w_O)/L,  phi_E = ry_E + (w_E - w_O)/L
// This is exact within beam theory for any section law, shear deformation
// included (for a prismatic bar it is the Timoshenko two-node matrix with
// Phi = 12 EI / (G As L^2)), and a hinge is an exact static condensation.
#include "Noyau_double/QOR_R2_BARRES.hpp"

#include <algorithm>
#include <cmath>

#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"

namespace QOR_R2_BARRES {

namespace {

using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;

// Smallest accepted lambda = 1 - B^2/(A C): below it the plane flexibility has
// lost 12 of its 16 digits and its inverse is noise.
constexpr double R2_LAMBDA_MIN = 1e-12;

// Element (i, j, b) of a block table MR(NDL, NDL, 3).
inline double& R2_MR(std::span<double> MR, int ndl, int i, int j, int b) {
  return MR[size_t((i - 1) + ndl * (j - 1) + ndl * ndl * (b - 1))];
}

// MR_LOC = T' X T, T the (ndef x 2 NDL) map from the end displacements (origin
// then end) to the deformations, X the (ndef x ndef) deformation stiffness.
// Only the three stored blocks are written.
template <int NDEF>
void R2_CALC_CONGRUENCE(int ndl, const double (&T)[NDEF][12], const MATC<NDEF>& X,
                        std::span<double> MR_LOC) {
  // XT = X T (ndef x 2 NDL).
  double XT[NDEF][12] = {};
  for (int i = 0; i < NDEF; ++i)
    for (int c = 0; c < 2 * ndl; ++c) {
      double s = 0.0;
      for (int k = 0; k < NDEF; ++k) s += X(i + 1, k + 1) * T[k][c];
      XT[i][c] = s;
    }
  auto terme = [&](int r, int c) {
    double s = 0.0;
    for (int k = 0; k < NDEF; ++k) s += T[k][r] * XT[k][c];
    return s;
  };
  for (int i = 1; i <= ndl; ++i)
    for (int j = 1; j <= ndl; ++j) {
      R2_MR(MR_LOC, ndl, i, j, 1) = terme(i - 1, j - 1);
      R2_MR(MR_LOC, ndl, i, j, 2) = terme(i - 1, ndl + j - 1);
      R2_MR(MR_LOC, ndl, i, j, 3) = terme(ndl + i - 1, ndl + j - 1);
    }
}

// Rows of T for the chord-relative end rotations of one bending plane: the
// transverse translation at local position p, the rotation at r; SIGNE = +1
// for bending about z (v and rz), -1 about y and in the grid (w and ry).
void R2_LIGNES_FLEXION(double (&T)[6][12], int row_o, int ndl, int p, int r, double unsurL,
                       int signe) {
  for (int k = 0; k < 2; ++k) {
    auto& lig = T[row_o + k];
    lig[p - 1] += signe * unsurL;        // - chord rotation, origin translation
    lig[ndl + p - 1] -= signe * unsurL;  // end translation
    lig[(k == 0 ? 0 : ndl) + r - 1] += 1.0;
  }
}

}  // namespace

// ---- explicit plane computations -------------------------------------------

void R2_PLAN_MS_MR(double A, double B, double C, double D, bool ART_O, bool ART_E, MAT2& MS_AS,
                   double& K, MAT2& MR_AS, int& IERR) {
  MS_AS = MAT2{};
  MR_AS = MAT2{};
  K = 0.0;
  IERR = R2_FLEXIBILITE_SINGULIERE;
  if (!(A > 0.0) || !(C > 0.0)) return;
  const double rho_o = ART_O ? 0.0 : 1.0 / A;
  const double rho_e = ART_E ? 0.0 : 1.0 / C;
  const double lambda = 1.0 - B * B * rho_o * rho_e;
  if (!(lambda > R2_LAMBDA_MIN)) return;
  const double k = UTL_UN_SUR_D_X(D);
  if (!(k > 0.0) || !std::isfinite(k)) return;
  MS_AS(1, 1) = A;
  MS_AS(1, 2) = -B;
  MS_AS(2, 1) = -B;
  MS_AS(2, 2) = C;
  MR_AS(1, 1) = rho_o / lambda;
  MR_AS(1, 2) = B * rho_o * rho_e / lambda;
  MR_AS(2, 1) = MR_AS(1, 2);
  MR_AS(2, 2) = rho_e / lambda;
  K = k;
  IERR = R2_OK;
}

// Elimination of the shear resultants V_y = M_Oy + M_Ey and V_z = M_Oz + M_Ez.
// From the flexibility rows, T = K_t (phi_x + g V_y + f V_z) and
//   M_y = R_y (phi_y + (g K_t phi_x + g^2 K_t V_y + eta V_z) 1)
//   M_z = R_z (phi_z + (f K_t phi_x + f^2 K_t V_z + eta V_y) 1),
// with 1 = (1, 1); summing the rows gives the 2 x 2 system
//   P_y V_y - eta S_y V_z = beta_y,  -eta S_z V_y + P_z V_z = beta_z,
// P = 1 - g^2 K_t S (resp. f), S the sum of the entries of R, beta_y =
// r_y . phi_y + g S_y K_t phi_x, r_y = R_y 1 (resp. z), determinant Delta.
// MR_AS is the matrix of the map phi -> (T, M_y, M_z), taken column by column.
void R2_EXC_MS_MR(const MAT2& MS_Y, const MAT2& R_y, const MAT2& MS_Z, const MAT2& R_z, double K_t,
                  double g, double f, double h, bool CONSTANTE, MAT5& MS_AS, MAT5& MR_AS, int& IERR) {
  MS_AS = MAT5{};
  MR_AS = MAT5{};
  IERR = R2_FLEXIBILITE_SINGULIERE;
  if (!(K_t > 0.0)) return;
  // Flexibility on (T, M_Oy, M_Ey, M_Oz, M_Ez).
  const double D1 = UTL_UN_SUR_D_X(K_t);
  const double fl[5][5] = {
      {D1, -g, -g, -f, -f},
      {-g, MS_Y(1, 1), MS_Y(1, 2), h, h},
      {-g, MS_Y(2, 1), MS_Y(2, 2), h, h},
      {-f, h, h, MS_Z(1, 1), MS_Z(1, 2)},
      {-f, h, h, MS_Z(2, 1), MS_Z(2, 2)},
  };
  const double S_y = R_y(1, 1) + R_y(1, 2) + R_y(2, 1) + R_y(2, 2);
  const double S_z = R_z(1, 1) + R_z(1, 2) + R_z(2, 1) + R_z(2, 2);
  const double r_y[2] = {R_y(1, 1) + R_y(1, 2), R_y(2, 1) + R_y(2, 2)};
  const double r_z[2] = {R_z(1, 1) + R_z(1, 2), R_z(2, 1) + R_z(2, 2)};
  const double eta = CONSTANTE ? 0.0 : g * f * K_t - h;
  const double P_y = 1.0 - g * g * K_t * S_y;
  const double P_z = 1.0 - f * f * K_t * S_z;
  const double delta = P_y * P_z - S_y * S_z * eta * eta;
  if (delta == 0.0 || !std::isfinite(delta)) return;
  for (int c = 1; c <= 5; ++c) {
    double phi[5] = {};
    phi[c - 1] = 1.0;
    const double px = phi[0], py[2] = {phi[1], phi[2]}, pz[2] = {phi[3], phi[4]};
    const double beta_y = r_y[0] * py[0] + r_y[1] * py[1] + g * S_y * K_t * px;
    const double beta_z = r_z[0] * pz[0] + r_z[1] * pz[1] + f * S_z * K_t * px;
    const double sig_y = (P_z * beta_y + S_y * eta * beta_z) / delta;
    const double sig_z = (S_z * eta * beta_y + P_y * beta_z) / delta;
    const double cy = g * K_t * px + g * g * K_t * sig_y + eta * sig_z;
    const double cz = f * K_t * px + f * f * K_t * sig_z + eta * sig_y;
    MR_AS(1, c) = K_t * (px + g * sig_y + f * sig_z);
    for (int i = 1; i <= 2; ++i) {
      MR_AS(1 + i, c) = R_y(i, 1) * py[0] + R_y(i, 2) * py[1] + cy * r_y[i - 1];
      MR_AS(3 + i, c) = R_z(i, 1) * pz[0] + R_z(i, 2) * pz[1] + cz * r_z[i - 1];
    }
  }
  // The map is symmetric in exact arithmetic; keep it exactly so.
  for (int i = 1; i <= 5; ++i)
    for (int j = i + 1; j <= 5; ++j) {
      const double m = 0.5 * (MR_AS(i, j) + MR_AS(j, i));
      MR_AS(i, j) = m;
      MR_AS(j, i) = m;
    }
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) MS_AS(i, j) = fl[i - 1][j - 1];
  IERR = R2_OK;
}

void R2_MR_LOC_PLAN(int TYPE_PB, double L, double K, const MAT2& R, std::span<double> MR_LOC) {
  const double unsurL = UTL_UN_SUR_D_X(L);
  double T[6][12] = {};
  // Row 1: elongation (u) or twist (rx), both at local position 1.
  T[0][0] = -1.0;
  T[0][3] = 1.0;
  // Rows 2-3: end rotations; translation at 2, rotation at 3.
  R2_LIGNES_FLEXION(T, 1, 3, 2, 3, unsurL, TYPE_PB == 220 ? -1 : 1);
  double T3[3][12] = {};
  for (int i = 0; i < 3; ++i) std::copy(T[i], T[i] + 12, T3[i]);
  MATC<3> X;
  X(1, 1) = K;
  X(2, 2) = R(1, 1);
  X(2, 3) = R(1, 2);
  X(3, 2) = R(2, 1);
  X(3, 3) = R(2, 2);
  R2_CALC_CONGRUENCE<3>(3, T3, X, MR_LOC);
}

void R2_MR_LOC_ESPACE(double L, const MAT6& X, std::span<double> MR_LOC) {
  const double unsurL = UTL_UN_SUR_D_X(L);
  double T[6][12] = {};
  T[0][0] = -1.0;  // elongation u_E - u_O
  T[0][6] = 1.0;
  T[1][3] = -1.0;  // twist rx_E - rx_O
  T[1][9] = 1.0;
  R2_LIGNES_FLEXION(T, 2, 6, 3, 5, unsurL, -1);  // about y: w and ry
  R2_LIGNES_FLEXION(T, 4, 6, 2, 6, unsurL, 1);   // about z: v and rz
  R2_CALC_CONGRUENCE<6>(6, T, X, MR_LOC);
}

}  // namespace QOR_R2_BARRES
