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
#include <vector>

#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_C2_VAR_LIN.hpp"
#include "Noyau_double/QOR_C3_PARAB.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Noyau_double/QOR_R1_EG_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Memoire/VECTEUR_COURT.hpp"

using enum QOR_TYPE_PB::TypePb;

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
  R2_LIGNES_FLEXION(T, 1, 3, 2, 3, unsurL, TYPE_PB == PB_GRILLE ? -1 : 1);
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

// ---- kernel entries: stiffness ------------------------------------------------

void LOC_BAR_MS_MR(int IB, int IDIR, double A, double B, double C, double D, MAT2& MS_AS, double& K,
                   MAT2& MR_AS, int& IERR, VUES::VueK KB) {
  bool art_o = false, art_e = false;
  QOR_C0_CARAS::C0_EST_ARTICULEE(IB, IDIR, art_o, art_e, KB);
  R2_PLAN_MS_MR(A, B, C, D, art_o, art_e, MS_AS, K, MR_AS, IERR);
}

namespace {

using R2_ROUTINE_ABCD = void (*)(std::int32_t, double&, double&, double&, double&, VUES::VueK,
                                 VUES::VueV);

// The plane-frame (GRILLE false) or grid coefficient routine of a section
// form; none for forms outside 100..400, whose coefficients stay zero and are
// refused by the plane.
R2_ROUTINE_ABCD R2_ROUTINE_PLAN(int forme, bool grille) {
  switch (forme) {
    case 100: return grille ? QOR_C1_CONST::C1_CONST_ABCD_GR : QOR_C1_CONST::C1_CONST_ABCD_PR;
    case 200:
    case 300: return grille ? QOR_C2_VAR_LIN::C2_VAR_L_ABCD_GR : QOR_C2_VAR_LIN::C2_VAR_L_ABCD_PR;
    case 400: return grille ? QOR_C3_PARAB::C3_PARAB_ABCD_GR : QOR_C3_PARAB::C3_PARAB_ABCD_PR;
    default: return nullptr;
  }
}

void R2_PLAN_BARRE(int IB, bool grille, MAT2& MS_AS, MAT2& MR_AS, double& K, int& IERR,
                   VUES::VueK KB, VUES::VueV WB) {
  double A = 0, B = 0, C = 0, D = 0;
  if (auto abcd = R2_ROUTINE_PLAN(QOR_M5_BARRES::M5_BAR_FORME(IB, KB), grille))
    abcd(IB, A, B, C, D, KB, WB);
  LOC_BAR_MS_MR(IB, grille ? 1 : 0, A, B, C, D, MS_AS, K, MR_AS, IERR, KB);
}

}  // namespace

void LOC_BAR_MS_MR_PR(int IB, MAT2& MS_AS, MAT2& MR_AS, double& K, int& IERR, VUES::VueK KB,
                      VUES::VueV WB) {
  R2_PLAN_BARRE(IB, false, MS_AS, MR_AS, K, IERR, KB, WB);
}

void LOC_BAR_MS_MR_GR(int IB, MAT2& MS_AS, MAT2& MR_AS, double& K, int& IERR, VUES::VueK KB,
                      VUES::VueV WB) {
  R2_PLAN_BARRE(IB, true, MS_AS, MR_AS, K, IERR, KB, WB);
}

void LOC_BAR_MS_MR_SP(int IB, MAT2& MS_AS1, MAT2& MR_AS1, double& K1, MAT2& MS_AS2, MAT2& MR_AS2,
                      double& K2, int& IERR, VUES::VueK KB, VUES::VueV WB, double* OPT_TAB_EXC) {
  double A1 = 0, B1 = 0, C1 = 0, D1 = 0, A2 = 0, B2 = 0, C2 = 0, D2 = 0;
  switch (QOR_M5_BARRES::M5_BAR_FORME(IB, KB)) {
    case 100:
      QOR_C1_CONST::C1_CONST_ABCD_SP(IB, A1, B1, C1, D1, A2, B2, C2, D2, KB, WB, OPT_TAB_EXC);
      break;
    case 200:
    case 300:
      QOR_C2_VAR_LIN::C2_VAR_L_ABCD_SP(IB, A1, B1, C1, D1, A2, B2, C2, D2, KB, WB, OPT_TAB_EXC);
      break;
    case 400:
      QOR_C3_PARAB::C3_PARAB_ABCD_SP(IB, A1, B1, C1, D1, A2, B2, C2, D2, KB, WB, OPT_TAB_EXC);
      break;
    default:
      break;
  }
  LOC_BAR_MS_MR(IB, 1, A1, B1, C1, D1, MS_AS1, K1, MR_AS1, IERR, KB);
  if (IERR != R2_OK) A2 = 0.0;  // a failing plane fails the whole bar
  int ier2 = R2_OK;
  LOC_BAR_MS_MR(IB, 0, A2, B2, C2, D2, MS_AS2, K2, MR_AS2, ier2, KB);
  if (ier2 != R2_OK) IERR = ier2;
}

void LOC_BAR_MS_MR_EXC_SP(int IB, MAT5& MS_AS, double& K, MAT5& MR_AS, int& IERR, VUES::VueK KB,
                          VUES::VueV WB) {
  MAT2 MS1, MR1, MS2, MR2;
  double Kt = 0, Ka = 0, exc[3] = {0, 0, 0};
  MS_AS = MAT5{};
  MR_AS = MAT5{};
  K = 0.0;
  LOC_BAR_MS_MR_SP(IB, MS1, MR1, Kt, MS2, MR2, Ka, IERR, KB, WB, exc);
  if (IERR != R2_OK) return;
  R2_EXC_MS_MR(MS1, MR1, MS2, MR2, Kt, exc[0], exc[1], exc[2],
               QOR_M5_BARRES::M5_BAR_FORME(IB, KB) == 100, MS_AS, MR_AS, IERR);
  if (IERR == R2_OK) K = Ka;
}

// ---- a bar's hinges on its other element matrices -------------------------------

namespace {

// One bending plane of a bar for the condensation of its released end
// rotations: the local positions (0-based, origin node) of its transverse
// translation and of its rotation, the sign s of the chord rotation
// psi = s (t_E - t_O) / L in the chord-relative rotations phi = r - psi
// (+1 about z, -1 about y), the hinge test's plane and the bar's plane
// flexibility [[A, -B], [-B, C]] (MS_AS), where it has one.
struct PlanFlexion {
  int t, r;
  double s;
  int iplan;
};

// The released end rotations of one plane expressed in the bar's other end
// displacements, as the stiffness condenses them: with the moment of a
// released end zero, the flexibility gives phi_E = (MS(2,1) / MS(1,1)) phi_O
// (end released), phi_O = (MS(1,2) / MS(2,2)) phi_E (origin released), and
// phi_O = phi_E = 0 when both are (no moment anywhere: the bar stays on its
// chord). The rows of the released rotations in T (u = T u_c, order 2n,
// column-major) are rewritten; T's other rows are the identity.
void LOC_LIGNES_LIBEREES(const PlanFlexion& p, int n, double L, bool art_o, bool art_e,
                         const MAT2& ms, bool ms_connue, std::vector<double>& T) {
  // A bar without a flexibility of its own (foundation or special bar, or
  // one that cannot be inverted) takes the prismatic bar's, B / A = 1 / 2:
  // the relation of the cubic shapes its mass and geometric stiffness are
  // built from.
  const double k_e = art_o ? 0.0 : ms_connue ? ms(2, 1) / ms(1, 1) : -0.5;  // phi_E / phi_O
  const double k_o = art_e ? 0.0 : ms_connue ? ms(1, 2) / ms(2, 2) : -0.5;  // phi_O / phi_E
  const int m = 2 * n;
  const auto ligne = [&](int rot, int autre, double k) {
    // rot = psi + k (autre - psi), psi = s (t_E - t_O) / L.
    for (int j = 0; j < m; ++j) T[std::size_t(j * m + rot)] = 0.0;
    const double dpsi = (1.0 - k) * p.s / L;
    T[std::size_t((n + p.t) * m + rot)] += dpsi;
    T[std::size_t(p.t * m + rot)] -= dpsi;
    if (k != 0.0) T[std::size_t(autre * m + rot)] += k;
  };
  if (art_o) ligne(p.r, n + p.r, k_o);
  if (art_e) ligne(n + p.r, p.r, k_e);
}

}  // namespace

void R2_CONDENSER_ARTICULATIONS(int barre, int n, std::span<double> a, VUES::VueK KB, VUES::VueV WB) {
  const bool espace = n == 6;
  const std::array<PlanFlexion, 2> plans{espace ? PlanFlexion{1, 5, 1.0, 0} : PlanFlexion{1, 2, 1.0, 0},
                                         PlanFlexion{2, 4, -1.0, 1}};
  const int nb_plans = espace ? 2 : 1;
  std::array<std::array<bool, 2>, 2> art{};
  bool libere = false;
  for (int k = 0; k < nb_plans; ++k) {
    bool o = false, e = false;
    QOR_C0_CARAS::C0_EST_ARTICULEE(barre, plans[std::size_t(k)].iplan, o, e, KB);
    art[std::size_t(k)] = {o, e};
    libere = libere || o || e;
  }
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(barre, KB, WB);
  if (!libere || !(L > 0.0)) return;
  // The plane flexibilities of an ordinary bar, as its stiffness has them
  // (about z: the plane frame's plane, or a space frame's second).
  std::array<MAT2, 2> ms{};
  int ier = R2_FLEXIBILITE_SINGULIERE;
  if (QOR_C0_CARAS::C0_BAR_FAMILLE(barre, KB) == QOR_C0_CARAS::FAMILLE_ORDINAIRE) {
    MAT2 mr1, mr2;
    double k1 = 0.0, k2 = 0.0;
    if (espace)
      LOC_BAR_MS_MR_SP(barre, ms[1], mr1, k1, ms[0], mr2, k2, ier, KB, WB);
    else
      LOC_BAR_MS_MR_PR(barre, ms[0], mr1, k1, ier, KB, WB);
  }
  const int m = 2 * n;
  std::vector<double> T(std::size_t(m * m), 0.0);
  for (int i = 0; i < m; ++i) T[std::size_t(i * m + i)] = 1.0;
  for (int k = 0; k < nb_plans; ++k) {
    const auto& q = ms[std::size_t(k)];
    const bool connue = ier == R2_OK && q(1, 1) > 0.0 && q(2, 2) > 0.0;
    LOC_LIGNES_LIBEREES(plans[std::size_t(k)], n, L, art[std::size_t(k)][0], art[std::size_t(k)][1], q, connue, T);
  }
  // a T, then T' (a T).
  std::vector<double> at(a.size(), 0.0);
  for (int j = 0; j < m; ++j)
    for (int k = 0; k < m; ++k) {
      const double t = T[std::size_t(j * m + k)];
      if (t != 0.0)
        for (int i = 0; i < m; ++i) at[std::size_t(j * m + i)] += a[std::size_t(k * m + i)] * t;
    }
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < m; ++i) {
      double v = 0.0;
      for (int k = 0; k < m; ++k) v += T[std::size_t(i * m + k)] * at[std::size_t(j * m + k)];
      a[std::size_t(j * m + i)] = v;
    }
}

namespace {

// Plane frame or grid: one plane and its scalar stiffness.
void R2_MR_LOC_PLAN_BARRE(int IB, int type_pb, std::span<double> MR_LOC, int& IERR, VUES::VueK KB,
                          VUES::VueV WB) {
  std::fill(MR_LOC.begin(), MR_LOC.begin() + 27, 0.0);
  MAT2 MS, MR;
  double K = 0;
  if (type_pb == PB_PLAN)
    LOC_BAR_MS_MR_PR(IB, MS, MR, K, IERR, KB, WB);
  else
    LOC_BAR_MS_MR_GR(IB, MS, MR, K, IERR, KB, WB);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  // A bar without length has no stiffness: refused like a singular plane.
  if (IERR == R2_OK && !(L > 0.0)) IERR = R2_FLEXIBILITE_SINGULIERE;
  if (IERR != R2_OK) return;
  R2_MR_LOC_PLAN(type_pb, L, K, MR, MR_LOC);
}

}  // namespace

void LOC_MR_LOC_PR(int IB, std::span<double> MR_LOC, int& IERR, VUES::VueK KB, VUES::VueV WB) {
  R2_MR_LOC_PLAN_BARRE(IB, PB_PLAN, MR_LOC, IERR, KB, WB);
}

void LOC_MR_LOC_GR(int IB, std::span<double> MR_LOC, int& IERR, VUES::VueK KB, VUES::VueV WB) {
  R2_MR_LOC_PLAN_BARRE(IB, PB_GRILLE, MR_LOC, IERR, KB, WB);
}

void LOC_MR_LOC_SP(int IB, std::span<double> MR_LOC, int& IERR, VUES::VueK KB, VUES::VueV WB) {
  std::fill(MR_LOC.begin(), MR_LOC.begin() + 108, 0.0);
  MAT6 X;
  if (QOR_M5_BARRES::M5_BAR_EST_EXC_TORSION(IB, KB)) {
    MAT5 MS, MR;
    double Ka = 0;
    LOC_BAR_MS_MR_EXC_SP(IB, MS, Ka, MR, IERR, KB, WB);
    X(1, 1) = Ka;
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j) X(1 + i, 1 + j) = MR(i, j);
  } else {
    MAT2 MS1, MR1, MS2, MR2;
    double Kt = 0, Ka = 0;
    LOC_BAR_MS_MR_SP(IB, MS1, MR1, Kt, MS2, MR2, Ka, IERR, KB, WB);
    X(1, 1) = Ka;
    X(2, 2) = Kt;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) {
        X(2 + i, 2 + j) = MR1(i, j);
        X(4 + i, 4 + j) = MR2(i, j);
      }
  }
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  if (IERR == R2_OK && !(L > 0.0)) IERR = R2_FLEXIBILITE_SINGULIERE;
  if (IERR != R2_OK) return;
  R2_MR_LOC_ESPACE(L, X, MR_LOC);
}

namespace {

// The key of bar IB's law and hinge indices followed by N more values (zero),
// or false when the bar's law is not the constant one.
template <std::size_t N>
bool R2_CLE_BARRE(int IB, std::array<double, QOR_C1_CONST::C1_CLE_LOI + 2 + N>& cle, VUES::VueK KB,
                  VUES::VueV WB) {
  if (QOR_M5_BARRES::M5_BAR_FORME(IB, KB) != 100) return false;
  const QOR_C1_CONST::LOI_BARRE loi = QOR_C1_CONST::C1_CONST_LOI(IB, KB, WB);
  if (loi.TYPE_PB != PB_PLAN && loi.TYPE_PB != PB_GRILLE && loi.TYPE_PB != PB_ESPACE) return false;
  cle = QOR_C1_CONST::C1_CLE<2 + N>(loi);
  int ao = 0, ae = 0;
  QOR_M5_BARRES::M5_BAR_LIRE_INDICES_ARTS(IB, ao, ae, KB);
  cle[QOR_C1_CONST::C1_CLE_LOI] = double(ao);
  cle[QOR_C1_CONST::C1_CLE_LOI + 1] = double(ae);
  return true;
}

// The local stiffness of a bar of the constant law and its status, kept by
// the exact bits of its law and hinges (the girders and cross-beams of a
// deck share a few).
constexpr std::size_t R2_TERMES_MR_SP = 108;
FILS_MOD::FILS_PROPRE<QOR_C1_CONST::C1_Memoire<QOR_C1_CONST::C1_CLE_LOI + 2, R2_TERMES_MR_SP + 1>> R2_MEMOIRE_MR_LOC;

}  // namespace

void R2_BAR_MR_LOC(int IB, std::span<double> MR_LOC, int& IERR, VUES::VueK KB, VUES::VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const std::size_t n = type_pb == PB_ESPACE ? R2_TERMES_MR_SP : 27;
  std::array<double, QOR_C1_CONST::C1_CLE_LOI + 2> cle;
  const bool garde = MR_LOC.size() >= n && R2_CLE_BARRE<0>(IB, cle, KB, WB);
  auto& memoire = *R2_MEMOIRE_MR_LOC;
  if (const auto* v = garde ? memoire.trouver(cle) : nullptr) {
    std::copy_n(v->begin(), n, MR_LOC.begin());
    IERR = int((*v)[R2_TERMES_MR_SP]);
    return;
  }
  switch (type_pb) {
    case PB_PLAN: LOC_MR_LOC_PR(IB, MR_LOC, IERR, KB, WB); break;
    case PB_GRILLE: LOC_MR_LOC_GR(IB, MR_LOC, IERR, KB, WB); break;
    case PB_ESPACE: LOC_MR_LOC_SP(IB, MR_LOC, IERR, KB, WB); break;
    default: break;
  }
  if (!garde) return;
  std::array<double, R2_TERMES_MR_SP + 1> w{};
  std::copy_n(MR_LOC.begin(), n, w.begin());
  w[R2_TERMES_MR_SP] = double(IERR);
  memoire.garder(cle, w);
}

// ---- end forces and effects at points ---------------------------------------------
//
// Fixed-end state. The load acts on the cantilever clamped at the origin
// (clamp reaction R, free end displaced by DE2_EG); a transverse force FC at
// the free end brings the clamp's bending moments to zero, leaving the
// reactions of the loaded bar carried as a simple beam; the end displacement
// of that state is then brought back to the end node through the bar's own
// stiffness (hinges and eccentric torsion included) with the origin held:
//   FE_EB = FE_EG + FC + FE_DE(-DE_LOC).
// End-displacement state. Through the deformations (elongation, twist, chord
// rotations) and the plane stiffnesses: FE_DE = MR_LOC DE_LOC, never forming
// the matrix. R0YZ is the rotation of the bar itself at its origin, which
// differs from the node's when the origin is hinged.
// Effects at a point x: the cantilever state of the load plus that of the end
// column of the end vector placed at x = L, plus the bar's rigid motion about
// its origin.

namespace {

using QOR_R1_EG_BARRES::R1_EG_DEPLA_POINT;
using QOR_R1_EG_BARRES::R1_EG_DEPLA_POINT_CHG_CON;
using QOR_R1_EG_BARRES::R1_EG_EFFORT_POINT;
using QOR_R1_EG_BARRES::R1_EG_EFFORT_POINT_CHG_CON;

// The clamp reaction is read just before the origin, so that an action placed
// exactly at x = 0 lies beyond it.
constexpr double R2_X_ENCASTREMENT = -1e-14;
constexpr int R2_NDL_MAX = 6;

// Column j (1 or 2) of an end vector (NDL, 2).
inline std::span<const double> R2_COLONNE(std::span<const double> V, int ndl, int j) {
  return V.subspan(size_t(ndl * (j - 1)), size_t(ndl));
}

// Rigid rotation of the bar about its origin carried to abscissa xt, added to
// D: 210 v += xt R, rz += R; 220 w -= xt R, ry += R; 310 v += xt Rz,
// w -= xt Ry, ry += Ry, rz += Rz.
void R2_AJOUTER_ROTATION(std::span<double> D, int type_pb, const std::array<double, 2>& R,
                         double xt) {
  switch (type_pb) {
    case PB_PLAN:
      D[1] += xt * R[0];
      D[2] += R[0];
      break;
    case PB_GRILLE:
      D[1] -= xt * R[0];
      D[2] += R[0];
      break;
    case PB_ESPACE:
      D[1] += xt * R[1];
      D[2] -= xt * R[0];
      D[4] += R[0];
      D[5] += R[1];
      break;
    default:
      break;
  }
}

// The end-displacement state's rigid part added to D at abscissa xt: the
// origin's translations (and twist) move the whole bar; its bending rotation
// is the bar's own, R0YZ_DE.
void R2_AJOUTER_ORIGINE(std::span<double> D, int type_pb, std::span<const double> DE_LOC,
                        const std::array<double, 2>& R0YZ_DE, double xt) {
  const int ndl = int(D.size());
  const auto orig = R2_COLONNE(DE_LOC, ndl, 1);
  const int nb = type_pb == PB_ESPACE ? 4 : 2;
  for (int i = 0; i < nb && i < ndl; ++i) D[size_t(i)] += orig[size_t(i)];
  R2_AJOUTER_ROTATION(D, type_pb, R0YZ_DE, xt);
}

}  // namespace

R2_RAIDEURS_DE R2_BAR_RAIDEURS_DE(int IB, VUES::VueK KB, VUES::VueV WB) {
  R2_RAIDEURS_DE r;
  r.type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  r.unsurL = UTL_UN_SUR_D_X(QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB));
  int ier = 0;
  if (r.type_pb == PB_PLAN) {
    LOC_BAR_MS_MR_PR(IB, r.MS1, r.MR1, r.K1, ier, KB, WB);
  } else if (r.type_pb == PB_GRILLE) {
    LOC_BAR_MS_MR_GR(IB, r.MS1, r.MR1, r.K1, ier, KB, WB);
  } else if (r.type_pb == PB_ESPACE) {
    r.exc_torsion = QOR_M5_BARRES::M5_BAR_EST_EXC_TORSION(IB, KB);
    if (r.exc_torsion)
      LOC_BAR_MS_MR_EXC_SP(IB, r.MS5, r.Ka, r.MR5, ier, KB, WB);
    else
      LOC_BAR_MS_MR_SP(IB, r.MS1, r.MR1, r.K1, r.MS2, r.MR2, r.Ka, ier, KB, WB);
  }
  return r;
}

void R2_REACTIONS_DE(const R2_RAIDEURS_DE& r, std::span<const double> DE_LOC, std::span<double> FE_DE,
                     std::array<double, 2>& R0YZ_DE) {
  const int type_pb = r.type_pb;
  const int ndl = int(DE_LOC.size() / 2);
  const double unsurL = r.unsurL;
  auto de = [&](int i, int j) { return DE_LOC[size_t((i - 1) + ndl * (j - 1))]; };
  auto fe = [&](int i, int j) -> double& { return FE_DE[size_t((i - 1) + ndl * (j - 1))]; };
  if (type_pb == PB_PLAN || type_pb == PB_GRILLE) {
    const MAT2 &MS = r.MS1, &MR = r.MR1;
    const double K = r.K1;
    const double psi = type_pb == PB_PLAN ? (de(2, 2) - de(2, 1)) * unsurL : -(de(2, 2) - de(2, 1)) * unsurL;
    const double phiO = de(3, 1) - psi, phiE = de(3, 2) - psi;
    const double MO = MR(1, 1) * phiO + MR(1, 2) * phiE;
    const double ME = MR(2, 1) * phiO + MR(2, 2) * phiE;
    R0YZ_DE[0] = psi + MS(1, 1) * MO + MS(1, 2) * ME;
    const double N = K * (de(1, 2) - de(1, 1));
    const double T = (MO + ME) * unsurL;
    const double sg = type_pb == PB_PLAN ? 1.0 : -1.0;  // the grid's shear is -(MO + ME)/L on w
    fe(1, 1) = -N;
    fe(2, 1) = sg * T;
    fe(3, 1) = MO;
    fe(1, 2) = N;
    fe(2, 2) = -sg * T;
    fe(3, 2) = ME;
    return;
  }
  if (type_pb != PB_ESPACE) return;
  const double psi_y = -(de(3, 2) - de(3, 1)) * unsurL;
  const double psi_z = (de(2, 2) - de(2, 1)) * unsurL;
  const double phi[5] = {de(4, 2) - de(4, 1), de(5, 1) - psi_y, de(5, 2) - psi_y,
                         de(6, 1) - psi_z, de(6, 2) - psi_z};
  double act[5] = {};  // (Tx, M_Oy, M_Ey, M_Oz, M_Ez)
  const double Ka = r.Ka;
  if (r.exc_torsion) {
    const MAT5 &MS = r.MS5, &MR = r.MR5;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) act[i] += MR(i + 1, j + 1) * phi[j];
    double r1 = psi_y, r2 = psi_z;
    for (int j = 0; j < 5; ++j) {
      r1 += MS(2, j + 1) * act[j];
      r2 += MS(4, j + 1) * act[j];
    }
    R0YZ_DE = {r1, r2};
  } else {
    const MAT2 &MS1 = r.MS1, &MR1 = r.MR1, &MS2 = r.MS2, &MR2 = r.MR2;
    act[0] = r.K1 * phi[0];
    act[1] = MR1(1, 1) * phi[1] + MR1(1, 2) * phi[2];
    act[2] = MR1(2, 1) * phi[1] + MR1(2, 2) * phi[2];
    act[3] = MR2(1, 1) * phi[3] + MR2(1, 2) * phi[4];
    act[4] = MR2(2, 1) * phi[3] + MR2(2, 2) * phi[4];
    R0YZ_DE = {psi_y + MS1(1, 1) * act[1] + MS1(1, 2) * act[2],
               psi_z + MS2(1, 1) * act[3] + MS2(1, 2) * act[4]};
  }
  const double N = Ka * (de(1, 2) - de(1, 1));
  const double Vy = (act[3] + act[4]) * unsurL, Vz = (act[1] + act[2]) * unsurL;
  const double c1[6] = {-N, Vy, -Vz, -act[0], act[1], act[3]};
  const double c2[6] = {N, -Vy, Vz, act[0], act[2], act[4]};
  for (int i = 1; i <= 6; ++i) {
    fe(i, 1) = c1[i - 1];
    fe(i, 2) = c2[i - 1];
  }
}

void R2_BAR_REACTIONS_DE(int IB, std::span<const double> DE_LOC, std::span<double> FE_DE,
                         std::array<double, 2>& R0YZ_DE, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  R2_REACTIONS_DE(R2_BAR_RAIDEURS_DE(IB, KB, WB), DE_LOC.first(size_t(2 * ndl)), FE_DE, R0YZ_DE);
}

namespace {

// R2_BAR_REACTIONS_EB with the load's displacements given by DEPLA (built
// for that load, and for the study points after).
void R2_REACTIONS_EB(int IB, int CODE, std::span<const double> XC, std::span<const double> CH_LOC,
                     QOR_R1_EG_BARRES::R1_DeplaAction& depla, std::span<double> FE_EB,
                     std::array<double, 2>& R0YZ_EB, VUES::VueK KB, VUES::VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const size_t n = size_t(ndl);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  const double unsurL = UTL_UN_SUR_D_X(L);
  // Clamp reaction of the cantilever.
  std::array<double, R2_NDL_MAX> R{}, DE2{}, D{};
  R1_EG_EFFORT_POINT(std::span<double>(R.data(), n), CODE, XC, CH_LOC, R2_X_ENCASTREMENT * L, KB);
  depla(std::span<double>(DE2.data(), n), L);
  // Moment-release pair: FC(:,2) at the free end, FC(:,1) its clamp reaction.
  std::array<double, 2 * R2_NDL_MAX> FC{};
  auto fc = [&](int i, int j) -> double& { return FC[size_t((i - 1) + ndl * (j - 1))]; };
  if (type_pb == PB_PLAN || type_pb == PB_GRILLE) {
    const double M = R[2], sg = type_pb == PB_PLAN ? 1.0 : -1.0;
    fc(2, 1) = -sg * M * unsurL;
    fc(3, 1) = -M;
    fc(2, 2) = sg * M * unsurL;
  } else if (type_pb == PB_ESPACE) {
    const double My = R[4], Mz = R[5];
    fc(2, 1) = -Mz * unsurL;
    fc(3, 1) = My * unsurL;
    fc(5, 1) = -My;
    fc(6, 1) = -Mz;
    fc(2, 2) = Mz * unsurL;
    fc(3, 2) = -My * unsurL;
  }
  // End displacement of the simple-beam state, then its correction.
  R1_EG_DEPLA_POINT_CHG_CON(std::span<double>(D.data(), n), IB, L,
                            std::span<const double>(FC.data() + ndl, n), L, KB, WB);
  std::array<double, 2 * R2_NDL_MAX> DE{}, FE_DE{};
  for (int i = 0; i < ndl; ++i) DE[size_t(ndl + i)] = -(DE2[size_t(i)] + D[size_t(i)]);
  R2_BAR_REACTIONS_DE(IB, std::span<const double>(DE.data(), 2 * n),
                      std::span<double>(FE_DE.data(), 2 * n), R0YZ_EB, KB, WB);
  for (int i = 0; i < ndl; ++i) {
    FE_EB[size_t(i)] = R[size_t(i)] + FC[size_t(i)] + FE_DE[size_t(i)];
    FE_EB[size_t(ndl + i)] = FC[size_t(ndl + i)] + FE_DE[size_t(ndl + i)];
  }
}

}  // namespace

void R2_BAR_REACTIONS_EB(int IB, int CODE, std::span<const double> XC,
                         std::span<const double> CH_LOC, std::span<double> FE_EB,
                         std::array<double, 2>& R0YZ_EB, VUES::VueK KB, VUES::VueV WB) {
  QOR_R1_EG_BARRES::R1_DeplaAction depla(IB, CODE, XC, CH_LOC, QOR_M1_STRUCTURE::QOR_M1_NDL(KB), KB,
                                         WB);
  R2_REACTIONS_EB(IB, CODE, XC, CH_LOC, depla, FE_EB, R0YZ_EB, KB, WB);
}

void R2_BAR_EFFORT_POINT_EB(std::span<double> F, double L, int CODE, std::span<const double> XC,
                            std::span<const double> CH_LOC, double X, std::span<const double> FE_EB,
                            VUES::VueK KB) {
  const int ndl = int(F.size());
  const auto fin = R2_COLONNE(FE_EB, ndl, 2);
  if (X >= L) {  // the section just inside the end node
    for (int i = 0; i < ndl; ++i) F[size_t(i)] = -fin[size_t(i)];
    return;
  }
  std::array<double, R2_NDL_MAX> G{};
  R1_EG_EFFORT_POINT(F, CODE, XC, CH_LOC, X, KB);
  R1_EG_EFFORT_POINT_CHG_CON(std::span<double>(G.data(), size_t(ndl)), L, fin, X, KB);
  for (int i = 0; i < ndl; ++i) F[size_t(i)] += G[size_t(i)];
}

void R2_BAR_EFFORT_POINT_DE(std::span<double> F, double L, std::span<const double> FE_DE, double X,
                            VUES::VueK KB) {
  const int ndl = int(F.size());
  const auto fin = R2_COLONNE(FE_DE, ndl, 2);
  if (X >= L) {
    for (int i = 0; i < ndl; ++i) F[size_t(i)] = -fin[size_t(i)];
    return;
  }
  R1_EG_EFFORT_POINT_CHG_CON(F, L, fin, X, KB);
}

namespace {

// The held state's displacements at several abscissae of bar IB: the load's
// cantilever state plus that of the end column of FE_EB placed at L, each
// with its force polynomials built once, and the bar's rotation R0YZ_EB
// about its origin.
class R2_DeplaEB {
 public:
  R2_DeplaEB(int IB, QOR_R1_EG_BARRES::R1_DeplaAction& charge, int ndl,
             std::span<const double> FE_EB, const std::array<double, 2>& R0YZ_EB, VUES::VueK KB,
             VUES::VueV WB)
      : L_{QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB)},
        charge_(charge),
        fin_(IB, QOR_R1_EG_BARRES::CHG_CONCENTREE, L_, R2_COLONNE(FE_EB, ndl, 2), ndl, KB, WB),
        R0_(R0YZ_EB),
        type_pb_(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)) {}
  void operator()(std::span<double> D, double X) {
    std::array<double, R2_NDL_MAX> G{};
    charge_(D, X);
    fin_(std::span<double>(G.data(), D.size()), X);
    for (std::size_t i = 0; i < D.size(); ++i) D[i] += G[i];
    R2_AJOUTER_ROTATION(D, type_pb_, R0_, X);
  }

 private:
  std::array<double, 1> L_;
  QOR_R1_EG_BARRES::R1_DeplaAction& charge_;
  QOR_R1_EG_BARRES::R1_DeplaAction fin_;
  std::array<double, 2> R0_;
  int type_pb_;
};

}  // namespace

void R2_BAR_DEPLA_POINT_EB(std::span<double> D, int IB, int CODE, std::span<const double> XC,
                           std::span<const double> CH_LOC, double X, std::span<const double> FE_EB,
                           const std::array<double, 2>& R0YZ_EB, VUES::VueK KB, VUES::VueV WB) {
  QOR_R1_EG_BARRES::R1_DeplaAction charge(IB, CODE, XC, CH_LOC, int(D.size()), KB, WB);
  R2_DeplaEB(IB, charge, int(D.size()), FE_EB, R0YZ_EB, KB, WB)(D, X);
}

void R2_BAR_AJOUTER_DEPLA_POINTS_EB(std::span<double> D, int IB, int CODE, std::span<const double> XC,
                                    std::span<const double> CH_LOC, std::span<const double> X,
                                    std::span<const double> FE_EB, const std::array<double, 2>& R0YZ_EB,
                                    VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const std::size_t n = std::size_t(ndl);
  QOR_R1_EG_BARRES::R1_DeplaAction charge(IB, CODE, XC, CH_LOC, ndl, KB, WB);
  R2_DeplaEB depla(IB, charge, ndl, FE_EB, R0YZ_EB, KB, WB);
  std::array<double, R2_NDL_MAX> d{};
  for (std::size_t j = 0; j < X.size(); ++j) {
    depla(std::span<double>(d.data(), n), X[j]);
    for (std::size_t k = 0; k < n; ++k) D[j * n + k] += d[k];
  }
}

void R2_BAR_DEPLA_POINT_DE(std::span<double> D, int IB, std::span<const double> DE_LOC, double X,
                           std::span<const double> FE_DE, const std::array<double, 2>& R0YZ_DE,
                           VUES::VueK KB, VUES::VueV WB, bool OPT_SANS_TRANSPORT) {
  const int ndl = int(D.size());
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  R1_EG_DEPLA_POINT_CHG_CON(D, IB, L, R2_COLONNE(FE_DE, ndl, 2), X, KB, WB, OPT_SANS_TRANSPORT);
  R2_AJOUTER_ORIGINE(D, type_pb, DE_LOC, R0YZ_DE, OPT_SANS_TRANSPORT ? 0.0 : X);
}

void R2_BAR_DEPLA_POINTS_DE(std::span<double> D, int IB, std::span<const double> DE_LOC,
                            std::span<const double> X, std::span<const double> FE_DE,
                            const std::array<double, 2>& R0YZ_DE, VUES::VueK KB, VUES::VueV WB,
                            const QOR_C1_CONST::LOI_BARRE* LOI,
                            std::span<const QOR_C1_CONST::C1_MOMENTS_BRESSE> MOMENTS) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const std::size_t n = std::size_t(ndl);
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  QOR_R1_EG_BARRES::R1_EG_DEPLA_POINTS_CHG_CON(D, IB, L, R2_COLONNE(FE_DE, ndl, 2), X, KB, WB, false,
                                               LOI, MOMENTS);
  for (std::size_t j = 0; j < X.size(); ++j)
    R2_AJOUTER_ORIGINE(D.subspan(j * n, n), type_pb, DE_LOC, R0YZ_DE, X[j]);
}

namespace {

// Adds the effects of one state at every study point of bar IB: forces by
// effort(X, F), displacements by depla(X, D).
template <class Effort, class Depla>
void R2_MAJ_POINTS(int IB, const Effort& effort, const Depla& depla, VUES::VueK KB,
                   VUES::VueV WB) {
  const int n = QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(IB, KB);
  if (n <= 0) return;
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  // A bar has a few points: up to 32 numbers are held without a heap block.
  VECTEUR_COURT::VecteurCourt<int, 32> points(static_cast<std::size_t>(n));
  QOR_M8_PTS_BARRES::M8_PTS_BAR_TABLEAU(std::span<int>(points.data(), points.size()), IB, KB);
  std::array<double, R2_NDL_MAX> V{};
  const std::span<double> v(V.data(), size_t(ndl));
  for (int p : points) {
    const double X = std::min(QOR_M7_POINTS::M7_POINT_X_EFFETS(p, KB, WB), L);
    if (QOR_M7_POINTS::M7_POINT_EST_EFFORT(p, KB)) {
      effort(X, v);
      QOR_M7_POINTS::M7_POINT_AJOUTER_EFFORT(p, v, KB, WB);
    }
    if (QOR_M7_POINTS::M7_POINT_EST_DEPLA(p, KB)) {
      depla(X, v);
      QOR_M7_POINTS::M7_POINT_AJOUTER_DEPLA(p, v, KB, WB);
    }
  }
}

// A concentrated load FC at the bar's end: the points there keep the forces
// of the end node, just after it; on the bar's side, just before it, the
// forces take on the load's own (the cantilever state's -FC, with no lever
// arm left, whether the load stands at the end or a hair short of it).
void R2_SAUT_POINTS_FIN(int IB, double L, std::span<const double> FC, VUES::VueK KB, VUES::VueV WB) {
  const int n = QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(IB, KB);
  if (n <= 0) return;
  VECTEUR_COURT::VecteurCourt<int, 32> points(static_cast<std::size_t>(n));
  QOR_M8_PTS_BARRES::M8_PTS_BAR_TABLEAU(std::span<int>(points.data(), points.size()), IB, KB);
  std::array<double, R2_NDL_MAX> V{};
  const std::size_t ndl = std::min(FC.size(), V.size());
  for (std::size_t i = 0; i < ndl; ++i) V[i] = -FC[i];
  for (int p : points)
    if (QOR_M7_POINTS::M7_POINT_EST_EFFORT(p, KB) && QOR_M7_POINTS::M7_POINT_X_EFFETS(p, KB, WB) >= L)
      QOR_M7_POINTS::M7_POINT_AJOUTER_SAUT(p, std::span<const double>(V.data(), ndl), KB, WB);
}

}  // namespace

namespace {

// The fixed-end state of a bar of the constant law under one action, and its
// displacements at the study points, kept by the exact bits of everything
// they read: the law, the hinge indices, the action's code, abscissae and
// values (identical bars under the same self weight reuse them).
constexpr std::size_t R2_CLE_EB = QOR_C1_CONST::C1_CLE_LOI + 7 + 2 * R2_NDL_MAX;
using R2_CleEB = std::array<double, R2_CLE_EB>;
FILS_MOD::FILS_PROPRE<QOR_C1_CONST::C1_Memoire<R2_CLE_EB, 2 * R2_NDL_MAX + 2>> R2_MEMOIRE_EB;
FILS_MOD::FILS_PROPRE<QOR_C1_CONST::C1_Memoire<R2_CLE_EB + 1, R2_NDL_MAX>> R2_MEMOIRE_DEPLA_EB;

// The key of bar IB under the action, or false when its results are not kept
// (a law other than the constant one, an action of unexpected size).
bool R2_CLE_ACTION_EB(int IB, int CODE, std::span<const double> XC, std::span<const double> CH_LOC,
                      std::size_t nfe, R2_CleEB& cle, VUES::VueK KB, VUES::VueV WB) {
  if (XC.size() > 2 || CH_LOC.size() > 2 * R2_NDL_MAX || nfe > 2 * R2_NDL_MAX ||
      !R2_CLE_BARRE<R2_CLE_EB - QOR_C1_CONST::C1_CLE_LOI - 2>(IB, cle, KB, WB))
    return false;
  std::size_t k = QOR_C1_CONST::C1_CLE_LOI + 2;
  cle[k++] = double(CODE);
  cle[k++] = double(XC.size());
  std::copy(XC.begin(), XC.end(), cle.begin() + std::ptrdiff_t(k));
  k += 2;
  cle[k++] = double(CH_LOC.size());
  std::copy(CH_LOC.begin(), CH_LOC.end(), cle.begin() + std::ptrdiff_t(k));
  return true;
}

}  // namespace

void R2_BAR_ETUDE_PTS_EB(int IB, int CODE, std::span<const double> XC,
                         std::span<const double> CH_LOC, std::span<double> FE_EB, VUES::VueK KB,
                         VUES::VueV WB) {
  std::array<double, 2> R0{};
  const std::size_t nfe = FE_EB.size();
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  // the load's displacements, for the end state and the points alike
  QOR_R1_EG_BARRES::R1_DeplaAction charge(IB, CODE, XC, CH_LOC, ndl, KB, WB);
  R2_CleEB cle;
  auto& memoire = *R2_MEMOIRE_EB;
  auto& memoire_depla = *R2_MEMOIRE_DEPLA_EB;
  const bool garde =
      !memoire.en_repos() && R2_CLE_ACTION_EB(IB, CODE, XC, CH_LOC, nfe, cle, KB, WB);
  // The points' displacements are looked for only under an action already
  // met (a new action, such as each piece of a cable, has none kept).
  bool connue = false;
  if (const auto* v = garde ? memoire.trouver(cle) : nullptr) {
    std::copy_n(v->begin(), nfe, FE_EB.begin());
    R0 = {(*v)[2 * R2_NDL_MAX], (*v)[2 * R2_NDL_MAX + 1]};
    connue = true;
  } else {
    R2_REACTIONS_EB(IB, CODE, XC, CH_LOC, charge, FE_EB, R0, KB, WB);
    if (garde) {
      std::array<double, 2 * R2_NDL_MAX + 2> w{};
      std::copy(FE_EB.begin(), FE_EB.end(), w.begin());
      w[2 * R2_NDL_MAX] = R0[0];
      w[2 * R2_NDL_MAX + 1] = R0[1];
      memoire.garder(cle, w);
    }
  }
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  R2_DeplaEB depla(IB, charge, ndl, FE_EB, R0, KB, WB);
  R2_MAJ_POINTS(
      IB,
      [&](double X, std::span<double> F) {
        R2_BAR_EFFORT_POINT_EB(F, L, CODE, XC, CH_LOC, X, FE_EB, KB);
      },
      [&](double X, std::span<double> D) {
        if (!connue || D.size() > R2_NDL_MAX) {
          depla(D, X);
          return;
        }
        std::array<double, R2_CLE_EB + 1> cle_x;
        std::copy(cle.begin(), cle.end(), cle_x.begin());
        cle_x[R2_CLE_EB] = X;
        if (const auto* d = memoire_depla.trouver(cle_x)) {
          std::copy_n(d->begin(), D.size(), D.begin());
          return;
        }
        depla(D, X);
        std::array<double, R2_NDL_MAX> w{};
        std::copy(D.begin(), D.end(), w.begin());
        memoire_depla.garder(cle_x, w);
      },
      KB, WB);
  // at the end: within the ceiling of a point's relative abscissa (a cable's
  // anchorage falls a few units of the last place short of it)
  if (CODE == QOR_R1_EG_BARRES::CHG_CONCENTREE && XC[0] >= QOR_M7_POINTS::M7_X_RELATIF_PLAFOND * L)
    R2_SAUT_POINTS_FIN(IB, L, CH_LOC, KB, WB);
}

void R2_BAR_ETUDE_PTS_DE(int IB, std::span<const double> DE_LOC, VUES::VueK KB, VUES::VueV WB,
                         bool OPT_SANS_TRANSPORT) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<double, 2 * R2_NDL_MAX> FE{};
  const std::span<double> FE_DE(FE.data(), size_t(2 * ndl));
  std::array<double, 2> R0{};
  R2_BAR_REACTIONS_DE(IB, DE_LOC, FE_DE, R0, KB, WB);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  R2_MAJ_POINTS(
      IB, [&](double X, std::span<double> F) { R2_BAR_EFFORT_POINT_DE(F, L, FE_DE, X, KB); },
      [&](double X, std::span<double> D) {
        R2_BAR_DEPLA_POINT_DE(D, IB, DE_LOC, X, FE_DE, R0, KB, WB, OPT_SANS_TRANSPORT);
      },
      KB, WB);
}

void R2_BAR_DONNEES_DE(int IB, R2_BARRE_DE& d, VUES::VueK KB, VUES::VueV WB) {
  d = R2_BARRE_DE{};
  d.raideurs = R2_BAR_RAIDEURS_DE(IB, KB, WB);
  d.L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  d.constante = QOR_M5_BARRES::M5_BAR_FORME(IB, KB) == QOR_M5_BARRES::FORME_CONSTANTE;
  if (d.constante) d.loi = QOR_C1_CONST::C1_CONST_LOI(IB, KB, WB);
  const int n = QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(IB, KB);
  if (n <= 0) return;
  std::vector<int> points(static_cast<std::size_t>(n));
  QOR_M8_PTS_BARRES::M8_PTS_BAR_TABLEAU(points, IB, KB);
  for (int p : points) {
    R2_POINT_DE& q = d.points.emplace_back();
    q.p = p;
    q.X = std::min(QOR_M7_POINTS::M7_POINT_X_EFFETS(p, KB, WB), d.L);
    q.effort = QOR_M7_POINTS::M7_POINT_EST_EFFORT(p, KB);
    q.depla = QOR_M7_POINTS::M7_POINT_EST_DEPLA(p, KB);
    q.bloc = QOR_M7_POINTS::M7_POINT_BLOC(p, KB);
    if (q.depla) {
      d.X_depla.push_back(q.X);
      if (d.constante) d.moments.push_back(QOR_C1_CONST::C1_CONST_MOMENTS_BRESSE(d.loi, d.L, q.X));
    }
  }
}

void R2_BAR_ETUDE_PTS_DE(const R2_BARRE_DE& d, int IB, std::span<const double> DE_LOC, VUES::VueK KB,
                         VUES::VueV WB, bool OPT_SANS_TRANSPORT, bool OPT_REMPLACER) {
  if (d.points.empty()) return;
  const int ndl = int(DE_LOC.size() / 2);
  const std::size_t n = std::size_t(ndl);
  std::array<double, 2 * R2_NDL_MAX> FE{};
  const std::span<double> FE_DE(FE.data(), 2 * n);
  std::array<double, 2> R0{};
  R2_REACTIONS_DE(d.raideurs, DE_LOC, FE_DE, R0);
  // Every displacement point's cantilever state at once (the force
  // polynomials made once), each the bits of the one-point routine.
  VECTEUR_COURT::VecteurCourt<double, 8 * R2_NDL_MAX> D(n * d.X_depla.size());
  if (!d.X_depla.empty())
    QOR_R1_EG_BARRES::R1_EG_DEPLA_POINTS_CHG_CON(std::span<double>(D.data(), D.size()), IB, d.L,
                                                 R2_COLONNE(FE_DE, ndl, 2), d.X_depla, KB, WB,
                                                 OPT_SANS_TRANSPORT, d.constante ? &d.loi : nullptr,
                                                 d.moments);
  std::array<double, R2_NDL_MAX> V{};
  const std::span<double> v(V.data(), n);
  const auto ecrire = [&](std::int32_t iva, std::span<const double> w) {
    if (OPT_REMPLACER)
      QOR_M7_POINTS::M7_ECRIRE(iva, w, KB, WB);
    else
      QOR_M7_POINTS::M7_AJOUTER(iva, w, KB, WB);
  };
  std::size_t k = 0;
  for (const R2_POINT_DE& q : d.points) {
    if (q.effort) {
      R2_BAR_EFFORT_POINT_DE(v, d.L, FE_DE, q.X, KB);
      ecrire(q.bloc.iva_f, v);
    }
    if (q.depla) {
      std::copy_n(D.data() + k * n, n, v.begin());
      ++k;
      R2_AJOUTER_ORIGINE(v, d.raideurs.type_pb, DE_LOC, R0, OPT_SANS_TRANSPORT ? 0.0 : q.X);
      ecrire(q.bloc.iva_d, v);
    }
  }
}

}  // namespace QOR_R2_BARRES
