// Local frames and rotations of bars.
#include "Noyau_double/QOR_ROT_ROTATIONS.hpp"

#include <algorithm>
#include <cmath>
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_ROT_ROTATIONS {

namespace {

// A local rotation matrix, column-major, with its order (2 or 3).
struct ROT_MATRICE {
  std::array<double, 9> v{};
  int n = 0;
  double operator()(int i, int j) const { return v[(i - 1) + (j - 1) * 3]; }
  double& operator()(int i, int j) { return v[(i - 1) + (j - 1) * 3]; }
};

// Squared-sine thresholds of a bar against its reference axis.
constexpr double ROT_SEUIL_PARALLELE = 1e-6;  // below (strictly): parallel
constexpr double ROT_SEUIL_TOLERANCE = 0.001;  // codes 220/320 accept up to this

bool ROT_VERIF_TYPE(int type_pb) { return type_pb == PB_PLAN || type_pb == PB_GRILLE || type_pb == PB_ESPACE; }

// Builds R for a problem type the caller has checked; ier receives a frame
// failure (R is then zero).
ROT_MATRICE ROT_CALC_MATRICE(int type_pb, std::span<const double> C_DIR, int code, double beta,
                             int& ier) {
  ROT_MATRICE R;
  ier = 0;
  if (type_pb != PB_ESPACE) {
    R.n = 2;
    R(1, 1) = C_DIR[0];
    R(2, 1) = C_DIR[1];
    R(1, 2) = -C_DIR[1];
    R(2, 2) = C_DIR[0];
    return R;
  }
  R.n = 3;
  if (code != 200 && code != 210 && code != 220 && code != 300 && code != 310 && code != 320) {
    ier = ROT_CODE_INVALIDE;
    return R;
  }
  const double x[3] = {C_DIR[0], C_DIR[1], C_DIR[2]};
  const bool famille_y = code / 100 == 2;
  const int variante = (code / 10) % 10;
  const double W = famille_y ? x[0] * x[0] + x[2] * x[2] : x[0] * x[0] + x[1] * x[1];
  bool defaut;
  if (variante == 2) {
    if (W > ROT_SEUIL_TOLERANCE) ier = ROT_AXE_NON_PARALLELE;
    defaut = true;
  } else {
    defaut = W < ROT_SEUIL_PARALLELE;
    if (defaut && variante == 1) ier = ROT_AXE_PARALLELE;
  }
  if (ier != 0) return R;
  std::array<double, 3> y0, z0;
  if (famille_y) {
    if (defaut) {
      z0 = {0.0, 0.0, 1.0};
    } else {
      const double s = std::sqrt(W);
      z0 = {-x[2] / s, 0.0, x[0] / s};
    }
    y0 = LOC_P_VECT(z0.data(), x);
  } else {
    if (defaut) {
      y0 = {0.0, 1.0, 0.0};
    } else {
      const double s = std::sqrt(W);
      y0 = {-x[1] / s, x[0] / s, 0.0};
    }
    z0 = LOC_P_VECT(x, y0.data());
  }
  // Most bars have no angle: sin(+0) and cos(+0) are exactly 0 and 1.
  const bool sans_angle = beta == 0.0 && !std::signbit(beta);
  const double s = sans_angle ? 0.0 : std::sin(beta), c = sans_angle ? 1.0 : std::cos(beta);
  for (int i = 1; i <= 3; ++i) {
    R(i, 1) = x[i - 1];
    R(i, 2) = c * y0[i - 1] + s * z0[i - 1];
    R(i, 3) = c * z0[i - 1] - s * y0[i - 1];
  }
  return R;
}

ROT_MATRICE ROT_TRANSPOSEE(const ROT_MATRICE& R) {
  ROT_MATRICE T;
  T.n = R.n;
  for (int i = 1; i <= R.n; ++i)
    for (int j = 1; j <= R.n; ++j) T(i, j) = R(j, i);
  return T;
}

// Replaces the group of components idx[0..n-1] of column j of T by R times it.
void ROT_APPLIQUER_GROUPE(const ROT_MATRICE& R, TAB2<double> T, int j, const int* idx) {
  double v[3];
  for (int k = 0; k < R.n; ++k) v[k] = T(idx[k], j);
  for (int i = 0; i < R.n; ++i) {
    double s = 0.0;
    for (int k = 0; k < R.n; ++k) s += R(i + 1, k + 1) * v[k];
    T(idx[i], j) = s;
  }
}

// Copies the input over the output's own shape.
void ROT_COPIER(TAB2<const double> E, TAB2<double> S) {
  for (int j = 1; j <= S.n2; ++j)
    for (int i = 1; i <= S.n1; ++i) S(i, j) = E(i, j);
}

// Rigid-link step of the eccentric transforms, on global values. For forces
// (moment at the node = moment at the end + e x F) and for displacements
// (translation at the end = translation at the node + θ x e); signe +1 for
// the direction named, -1 for its inverse. A column of T beyond the columns of
// EXC has no eccentricity: callers that turn more value columns than a bar has
// ends (study sections of a bar) get the plain rotation there, and EXC is
// never read past its extent.
void ROT_CALC_EXC_FORCES(int type_pb, TAB2<const double> EXC, TAB2<double> T, double signe) {
  for (int j = 1; j <= std::min(T.n2, EXC.n2); ++j) {
    const double e1 = EXC(1, j), e2 = EXC(2, j);
    if (type_pb == PB_PLAN) {
      T(3, j) = T(3, j) + signe * (-T(1, j) * e2 + T(2, j) * e1);
    } else if (type_pb == PB_GRILLE) {
      // Force Fz along the normal: e x F = (e2 Fz, -e1 Fz).
      T(1, j) = T(1, j) + signe * T(2, j) * e2;
      T(3, j) = T(3, j) - signe * T(2, j) * e1;
    } else if (type_pb == PB_ESPACE) {
      const double F[3] = {T(1, j), T(2, j), T(3, j)};
      const double e[3] = {e1, e2, EXC(3, j)};
      const auto m = LOC_P_VECT(e, F);
      for (int k = 0; k < 3; ++k) T(4 + k, j) = T(4 + k, j) + signe * m[k];
    }
  }
}

void ROT_CALC_EXC_DEPLACEMENTS(int type_pb, TAB2<const double> EXC, TAB2<double> T,
                               double signe) {
  for (int j = 1; j <= std::min(T.n2, EXC.n2); ++j) {
    const double e1 = EXC(1, j), e2 = EXC(2, j);
    if (type_pb == PB_PLAN) {
      T(1, j) = T(1, j) - signe * T(3, j) * e2;
      T(2, j) = T(2, j) + signe * T(3, j) * e1;
    } else if (type_pb == PB_GRILLE) {
      // θ = (θx, θy) in the plane: (θ x e)_z = θx e2 - θy e1.
      T(2, j) = T(2, j) + signe * (T(1, j) * e2 - T(3, j) * e1);
    } else if (type_pb == PB_ESPACE) {
      const double th[3] = {T(4, j), T(5, j), T(6, j)};
      const double e[3] = {e1, e2, EXC(3, j)};
      const auto u = LOC_P_VECT(th, e);
      for (int k = 0; k < 3; ++k) T(1 + k, j) = T(1 + k, j) + signe * u[k];
    }
  }
}

// Copy, then towards global axes: change of axes then link; towards bar axes:
// link then change of axes. lien: 0 none, 1 forces, 2 displacements.
void ROT_CALC_TRANSFORME(int type_pb, std::span<const double> C_DIR, int code, double beta,
                         TAB2<const double> EXC, TAB2<const double> E, TAB2<double> S, int sens,
                         int lien, double signe) {
  ROT_COPIER(E, S);
  if (sens != ROT_VERS_LOCAL) LOC_CHANGER(ROT_VERS_GLOBAL, type_pb, C_DIR, code, beta, S);
  if (lien == 1) ROT_CALC_EXC_FORCES(type_pb, EXC, S, signe);
  if (lien == 2) ROT_CALC_EXC_DEPLACEMENTS(type_pb, EXC, S, signe);
  if (sens == ROT_VERS_LOCAL) LOC_CHANGER(ROT_VERS_LOCAL, type_pb, C_DIR, code, beta, S);
}

// ---- element matrices --------------------------------------------------------------

// Small dense matrix of at most 3 x 3 (row-major): the parts of R and the
// couplings of an end; their sizes are those of the problem type's partition.
struct ROT_PETITE {
  double a[3][3]{};
};

// Small dense matrix of a size fixed when compiled (row-major), for the
// block products: one instance of them per problem type, unrolled. Each term
// of a product is summed from 0.0 by increasing k.
template <int L, int C>
struct ROT_FIXE {
  double a[L][C];
};

template <int L, int C>
ROT_FIXE<L, C> ROT_FIXER(const ROT_PETITE& P) {
  ROT_FIXE<L, C> F;
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < C; ++j) F.a[i][j] = P.a[i][j];
  return F;
}

template <int L, int K, int C>
ROT_FIXE<L, C> ROT_PRODUIT(const ROT_FIXE<L, K>& A, const ROT_FIXE<K, C>& B) {
  ROT_FIXE<L, C> P;
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < C; ++j) {
      double s = 0.0;
      for (int k = 0; k < K; ++k) s += A.a[i][k] * B.a[k][j];
      P.a[i][j] = s;
    }
  return P;
}

template <int L, int C>
ROT_FIXE<C, L> ROT_TRANSP(const ROT_FIXE<L, C>& A) {
  ROT_FIXE<C, L> T;
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < C; ++j) T.a[j][i] = A.a[i][j];
  return T;
}

template <int L, int C>
void ROT_AJOUTER(ROT_FIXE<L, C>& A, const ROT_FIXE<L, C>& B) {
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < C; ++j) A.a[i][j] += B.a[i][j];
}

// Partition of the values of one end into translations t and rotations r.
struct ROT_PARTITION {
  int nt = 0, nr = 0;
  int t[3]{}, r[3]{};
};

ROT_PARTITION ROT_CALC_PARTITION(int type_pb) {
  if (type_pb == PB_PLAN) return {2, 1, {1, 2, 0}, {3, 0, 0}};
  if (type_pb == PB_GRILLE) return {1, 2, {2, 0, 0}, {1, 3, 0}};
  return {3, 3, {1, 2, 3}, {4, 5, 6}};
}

template <int L, int C>
ROT_FIXE<L, C> ROT_EXTRAIRE(TAB3<const double> M, int bloc, const int* lig, const int* col) {
  ROT_FIXE<L, C> P;
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < C; ++j) P.a[i][j] = M(lig[i], col[j], bloc);
  return P;
}

template <int L, int C>
void ROT_DEPOSER(TAB3<double> M, int bloc, const int* lig, const int* col, const ROT_FIXE<L, C>& P) {
  for (int i = 0; i < L; ++i)
    for (int j = 0; j < C; ++j) M(lig[i], col[j], bloc) = P.a[i][j];
}

// Rt, Rr and the couplings E_j of the problem type.
struct ROT_DONNEES_BLOCS {
  ROT_PARTITION p;
  ROT_PETITE Rt, Rr;
};

ROT_DONNEES_BLOCS ROT_CALC_DONNEES(int type_pb, const ROT_MATRICE& R) {
  ROT_DONNEES_BLOCS d;
  d.p = ROT_CALC_PARTITION(type_pb);
  ROT_PETITE Rm, un;
  for (int i = 0; i < R.n; ++i)
    for (int j = 0; j < R.n; ++j) Rm.a[i][j] = R(i + 1, j + 1);
  un.a[0][0] = 1.0;
  d.Rt = type_pb == PB_GRILLE ? un : Rm;
  d.Rr = type_pb == PB_PLAN ? un : Rm;
  return d;
}

// E_j: the part of S(e_j) taking translations to rotations, times Rt.
ROT_PETITE ROT_CALC_COUPLAGE(int type_pb, const ROT_MATRICE& R, TAB2<const double> EXC, int j) {
  ROT_PETITE E;
  const double e1 = EXC(1, j), e2 = EXC(2, j);
  if (type_pb == PB_PLAN) {
    for (int k = 1; k <= 2; ++k) E.a[0][k - 1] = e1 * R(2, k) - e2 * R(1, k);
  } else if (type_pb == PB_GRILLE) {
    E.a[0][0] = e2;
    E.a[1][0] = -e1;
  } else {
    const double e[3] = {e1, e2, EXC(3, j)};
    for (int k = 1; k <= 3; ++k) {
      const double col[3] = {R(1, k), R(2, k), R(3, k)};
      const auto v = LOC_P_VECT(e, col);
      for (int i = 0; i < 3; ++i) E.a[i][k - 1] = v[i];
    }
  }
  return E;
}

// One block: G = T_Iᵀ K T_J by parts; a diagonal block is taken as symmetric
// (its r-t part mirrors the t-r part and the lower part C is not read).
// NT translations and NR rotations an end; Rt is NT x NT, Rr and the
// couplings NR x NR and NR x NT.
template <int NT, int NR>
void ROT_CALC_BLOC(const ROT_DONNEES_BLOCS& d, TAB3<const double> K, TAB3<double> G, int bloc,
                   const ROT_PETITE* ei, const ROT_PETITE* ej, bool diagonal) {
  const auto& p = d.p;
  const auto Rt = ROT_FIXER<NT, NT>(d.Rt);
  const auto Rr = ROT_FIXER<NR, NR>(d.Rr);
  const auto A = ROT_EXTRAIRE<NT, NT>(K, bloc, p.t, p.t);
  const auto B = ROT_EXTRAIRE<NT, NR>(K, bloc, p.t, p.r);
  const auto D = ROT_EXTRAIRE<NR, NR>(K, bloc, p.r, p.r);
  const auto RtT = ROT_TRANSP(Rt);
  const auto RrT = ROT_TRANSP(Rr);
  const auto RtA = ROT_PRODUIT(Rt, A);
  const auto Gtt = ROT_PRODUIT(RtA, RtT);
  auto Gtr = ROT_PRODUIT(ROT_PRODUIT(Rt, B), RrT);
  ROT_FIXE<NR, NT> EI{}, EJ{};
  if (ei) EI = ROT_FIXER<NR, NT>(*ei);
  if (ej) EJ = ROT_FIXER<NR, NT>(*ej);
  if (ej) ROT_AJOUTER(Gtr, ROT_PRODUIT(RtA, ROT_TRANSP(EJ)));
  ROT_FIXE<NR, NT> Grt;
  auto Grr = ROT_PRODUIT(ROT_PRODUIT(Rr, D), RrT);
  if (diagonal) {
    Grt = ROT_TRANSP(Gtr);
    if (ei) {
      const auto X = ROT_PRODUIT(ROT_PRODUIT(EI, B), RrT);
      ROT_AJOUTER(Grr, X);
      ROT_AJOUTER(Grr, ROT_TRANSP(X));
      ROT_AJOUTER(Grr, ROT_PRODUIT(ROT_PRODUIT(EI, A), ROT_TRANSP(EI)));
    }
  } else {
    const auto C = ROT_EXTRAIRE<NR, NT>(K, bloc, p.r, p.t);
    const auto RrC = ROT_PRODUIT(Rr, C);
    Grt = ROT_PRODUIT(RrC, RtT);
    if (ei) {
      ROT_AJOUTER(Grt, ROT_PRODUIT(ROT_PRODUIT(EI, A), RtT));
      ROT_AJOUTER(Grr, ROT_PRODUIT(ROT_PRODUIT(EI, B), RrT));
    }
    if (ej) ROT_AJOUTER(Grr, ROT_PRODUIT(RrC, ROT_TRANSP(EJ)));
    if (ei && ej) ROT_AJOUTER(Grr, ROT_PRODUIT(ROT_PRODUIT(EI, A), ROT_TRANSP(EJ)));
  }
  ROT_DEPOSER(G, bloc, p.t, p.t, Gtt);
  ROT_DEPOSER(G, bloc, p.t, p.r, Gtr);
  ROT_DEPOSER(G, bloc, p.r, p.t, Grt);
  ROT_DEPOSER(G, bloc, p.r, p.r, Grr);
}

}  // namespace

// ---- frame -------------------------------------------------------------------------

void QOR_ROT_MAT_ELEMENT(int type_pb, std::span<const double> C_DIR, int code_orientation,
                         double beta, TAB2<double> R, int* ier) {
  if (!ROT_VERIF_TYPE(type_pb)) return;
  int code = 0;
  const ROT_MATRICE M = ROT_CALC_MATRICE(type_pb, C_DIR, code_orientation, beta, code);
  if (code != 0) {
    for (int j = 1; j <= R.n2; ++j)
      for (int i = 1; i <= R.n1; ++i) R(i, j) = 0.0;
    if (ier) *ier = code;
    return;
  }
  for (int j = 1; j <= M.n; ++j)
    for (int i = 1; i <= M.n; ++i) R(i, j) = M(i, j);
}

std::array<double, 3> LOC_P_VECT(const double* A, const double* B) {
  return {A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
}

// ---- tables of nodal values ----------------------------------------------------------

namespace {

// Each end column of TAB_FD turned by R (already transposed towards bar axes).
void LOC_CHANGER_MATRICE(int type_pb, const ROT_MATRICE& R, TAB2<double> TAB_FD) {
  static constexpr int PR[2] = {1, 2}, GR[2] = {1, 3}, T3[3] = {1, 2, 3}, R3[3] = {4, 5, 6};
  for (int j = 1; j <= TAB_FD.n2; ++j) {
    if (type_pb == PB_PLAN) {
      ROT_APPLIQUER_GROUPE(R, TAB_FD, j, PR);
    } else if (type_pb == PB_GRILLE) {
      ROT_APPLIQUER_GROUPE(R, TAB_FD, j, GR);
    } else {
      ROT_APPLIQUER_GROUPE(R, TAB_FD, j, T3);
      ROT_APPLIQUER_GROUPE(R, TAB_FD, j, R3);
    }
  }
}

}  // namespace

void LOC_CHANGER(int sens, int type_pb, std::span<const double> C_DIR, int code_orientation,
                 double beta, TAB2<double> TAB_FD) {
  if (!ROT_VERIF_TYPE(type_pb)) return;
  int ier = 0;
  ROT_MATRICE R = ROT_CALC_MATRICE(type_pb, C_DIR, code_orientation, beta, ier);
  if (sens == ROT_VERS_LOCAL) R = ROT_TRANSPOSEE(R);
  LOC_CHANGER_MATRICE(type_pb, R, TAB_FD);
}

void ROT_VERS_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation, double beta,
                  TAB2<const double> TAB_V_LOC, TAB2<double> TAB_V_GLB) {
  ROT_CALC_TRANSFORME(type_pb, C_DIR, code_orientation, beta, {}, TAB_V_LOC, TAB_V_GLB,
                      ROT_VERS_GLOBAL, 0, 0.0);
}

void ROT_VERS_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation, double beta,
                  TAB2<const double> TAB_V_GLB, TAB2<double> TAB_V_LOC) {
  ROT_CALC_TRANSFORME(type_pb, C_DIR, code_orientation, beta, {}, TAB_V_GLB, TAB_V_LOC,
                      ROT_VERS_LOCAL, 0, 0.0);
}

// ---- end forces and displacements ---------------------------------------------------

void ROT_FE_VERS_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation,
                     double beta, TAB2<const double> TAB_EXC, TAB2<const double> FE_LOC,
                     TAB2<double> FN_GLB) {
  ROT_CALC_TRANSFORME(type_pb, C_DIR, code_orientation, beta, TAB_EXC, FE_LOC, FN_GLB,
                      ROT_VERS_GLOBAL, 1, 1.0);
}

void ROT_FN_GLB_VERS_FE_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> TAB_EXC, TAB2<const double> FN_GLB,
                            TAB2<double> FE_LOC) {
  ROT_CALC_TRANSFORME(type_pb, C_DIR, code_orientation, beta, TAB_EXC, FN_GLB, FE_LOC,
                      ROT_VERS_LOCAL, 1, -1.0);
}

void ROT_DN_VERS_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation,
                     double beta, TAB2<const double> TAB_EXC, TAB2<const double> DN_GLB,
                     TAB2<double> DE_LOC) {
  ROT_CALC_TRANSFORME(type_pb, C_DIR, code_orientation, beta, TAB_EXC, DN_GLB, DE_LOC,
                      ROT_VERS_LOCAL, 2, 1.0);
}

ROT_REPERE ROT_CALC_REPERE(int type_pb, std::span<const double> C_DIR, int code_orientation,
                           double beta) {
  ROT_REPERE r;
  r.type_pb = type_pb;
  if (!ROT_VERIF_TYPE(type_pb)) return r;
  int ier = 0;
  const ROT_MATRICE T = ROT_TRANSPOSEE(ROT_CALC_MATRICE(type_pb, C_DIR, code_orientation, beta, ier));
  r.n = T.n;
  r.vers_loc = T.v;
  return r;
}

namespace {

// ROT_DN_VERS_LOC of a space bar's two ends (6 x 2 tables, eccentricities
// 3 x n): the same operations in the same order, unrolled.
void ROT_DN_VERS_LOC_ESPACE(const std::array<double, 9>& R, TAB2<const double> TAB_EXC, const double* dn,
                            double* de) {
  const int ne = std::min(2, TAB_EXC.n2);
  for (int j = 0; j < 2; ++j) {
    double t[6];
    for (int k = 0; k < 6; ++k) t[k] = dn[6 * j + k];
    if (j < ne) {
      const double th[3] = {t[3], t[4], t[5]};
      const double e[3] = {TAB_EXC(1, j + 1), TAB_EXC(2, j + 1), TAB_EXC(3, j + 1)};
      const auto u = LOC_P_VECT(th, e);
      for (int k = 0; k < 3; ++k) t[k] = t[k] + 1.0 * u[std::size_t(k)];
    }
    for (int g = 0; g < 6; g += 3)
      for (int i = 0; i < 3; ++i) {
        double s = 0.0;
        s += R[std::size_t(i)] * t[g];
        s += R[std::size_t(i + 3)] * t[g + 1];
        s += R[std::size_t(i + 6)] * t[g + 2];
        de[6 * j + g + i] = s;
      }
  }
}

}  // namespace

void ROT_DN_VERS_LOC(const ROT_REPERE& REPERE, TAB2<const double> TAB_EXC, TAB2<const double> DN_GLB,
                     TAB2<double> DE_LOC) {
  if (REPERE.type_pb == PB_ESPACE && REPERE.n == 3 && DE_LOC.n1 == 6 && DE_LOC.n2 == 2 && DN_GLB.n1 == 6 &&
      DN_GLB.n2 >= 2 && (TAB_EXC.n2 <= 0 || TAB_EXC.n1 >= 3))
    return ROT_DN_VERS_LOC_ESPACE(REPERE.vers_loc, TAB_EXC, DN_GLB.d, DE_LOC.d);
  ROT_COPIER(DN_GLB, DE_LOC);
  ROT_CALC_EXC_DEPLACEMENTS(REPERE.type_pb, TAB_EXC, DE_LOC, 1.0);
  if (!ROT_VERIF_TYPE(REPERE.type_pb)) return;
  ROT_MATRICE T;
  T.n = REPERE.n;
  T.v = REPERE.vers_loc;
  LOC_CHANGER_MATRICE(REPERE.type_pb, T, DE_LOC);
}

void ROT_DE_LOC_VERS_DN_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> TAB_EXC, TAB2<const double> DE_LOC,
                            TAB2<double> DN_GLB) {
  ROT_CALC_TRANSFORME(type_pb, C_DIR, code_orientation, beta, TAB_EXC, DE_LOC, DN_GLB,
                      ROT_VERS_GLOBAL, 2, -1.0);
}

void ROT_FE_GLB_VERS_FE_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> FE_GLB, TAB2<double> FE_LOC) {
  ROT_VERS_LOC(type_pb, C_DIR, code_orientation, beta, FE_GLB, FE_LOC);
}

void ROT_FE_LOC_VERS_FE_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> FE_LOC, TAB2<double> FE_GLB) {
  ROT_VERS_GLB(type_pb, C_DIR, code_orientation, beta, FE_LOC, FE_GLB);
}

void ROT_DE_GLB_VERS_DE_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> DE_GLB, TAB2<double> DE_LOC) {
  ROT_VERS_LOC(type_pb, C_DIR, code_orientation, beta, DE_GLB, DE_LOC);
}

void ROT_DE_LOC_VERS_DE_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> DE_LOC, TAB2<double> DE_GLB) {
  ROT_VERS_GLB(type_pb, C_DIR, code_orientation, beta, DE_LOC, DE_GLB);
}

// ---- element matrices ----------------------------------------------------------------

void ROT_MR_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation, double beta,
                TAB2<const double> TAB_EXC, TAB3<const double> MR_LOC, TAB3<double> MR_GLB) {
  if (!ROT_VERIF_TYPE(type_pb)) return;
  int ier = 0;
  const ROT_MATRICE R = ROT_CALC_MATRICE(type_pb, C_DIR, code_orientation, beta, ier);
  const int N = TAB_EXC.n2 > 0 ? TAB_EXC.n2 : 0;
  const ROT_DONNEES_BLOCS d = ROT_CALC_DONNEES(type_pb, R);
  const int dim = type_pb == PB_ESPACE ? 3 : 2;
  // An end is eccentric when a component of its vector differs from 0
  // (exactly; -0.0 is zero); only then is its coupling formed.
  auto excentre = [&](int j) {
    for (int k = 1; k <= dim; ++k)
      if (TAB_EXC(k, j) != 0.0) return true;
    return false;
  };
  for (int I = 1; I <= N; ++I) {
    const bool sI = excentre(I);
    ROT_PETITE EI;
    if (sI) EI = ROT_CALC_COUPLAGE(type_pb, R, TAB_EXC, I);
    for (int J = I; J <= N; ++J) {
      const bool sJ = excentre(J);
      ROT_PETITE EJ;
      if (sJ) EJ = ROT_CALC_COUPLAGE(type_pb, R, TAB_EXC, J);
      const int bloc = I + J * (J - 1) / 2;
      const ROT_PETITE* ei = sI ? &EI : nullptr;
      const ROT_PETITE* ej = sJ ? &EJ : nullptr;
      // The block's sizes are the partition's (plane 2 + 1, grid 1 + 2, space 3 + 3).
      if (d.p.nt == 3)
        ROT_CALC_BLOC<3, 3>(d, MR_LOC, MR_GLB, bloc, ei, ej, I == J);
      else if (d.p.nt == 2)
        ROT_CALC_BLOC<2, 1>(d, MR_LOC, MR_GLB, bloc, ei, ej, I == J);
      else
        ROT_CALC_BLOC<1, 2>(d, MR_LOC, MR_GLB, bloc, ei, ej, I == J);
    }
  }
}

}  // namespace QOR_ROT_ROTATIONS
