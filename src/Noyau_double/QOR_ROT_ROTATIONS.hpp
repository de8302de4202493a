// QOR_ROT_ROTATIONS: local frames of bars, rotation matrices, and their
// application to nodal values, end forces and displacements and element
// matrices.
//
// Local x runs along the bar from its first end to its second; local y and z
// are the axes of the section. The rotation matrix R (DIM x DIM, DIM 2 for
// plane frames 210 and grids 220, 3 for space frames 310) has the local axes
// as its columns in global components: v_glb = R v_loc, v_loc = Rᵀ v_glb.
//
// Values of one node or bar end, in bar and global axes alike:
//   210: Fx Fy Mz    (components 1-2 rotate, 3 does not)
//   220: Mx Fz My    (components 1 and 3 rotate, 2 does not)
//   310: Fx Fy Fz Mx My Mz (1-3 and 4-6 rotate)
// displacements follow the same order. Components past the third (210, 220)
// or the sixth (310) are never touched.
//
// Space-frame frames: the orientation code picks the reference axis (200
// family global Y, 300 family global Z) and what to do with a bar parallel to
// it (x0: default frame; x1: refused 44060; x2: the bar must be parallel,
// refused 44070 otherwise); beta turns y towards z about local x. A bad code is
// refused with 44110.
//
// End eccentricities TAB_EXC (DIM x ends): column j is the vector from node j
// to bar end j in global axes; the link is rigid and is applied in global axes
// (moments at the node M + e x F, translations at the end u + θ x e).
//
// Element matrices in blocks MR(NDL, NDL, NB): block K = I + J(J-1)/2 holds
// the rows of end I and columns of end J (I <= J); ROT_MR_GLB gives each block
// T_Iᵀ K T_J with T_jᵀ = [[Rt, 0], [E_j, Rr]], diagonal blocks being taken as
// symmetric.
//
// Tables are column-major with 1-based indices (TAB2, TAB3). Nothing is kept
// between calls and nothing is allocated. Called through the per-bar services
// of QOR_ROTB_BARRES, and directly by the cable cuts and the fire load case.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace QOR_ROT_ROTATIONS {

// Column-major 2-D table seen with 1-based indices: T(i, j) = d[(i-1) + (j-1) n1].
template <class T>
struct TAB2 {
  T* d = nullptr;
  int n1 = 0, n2 = 0;
  TAB2() = default;
  TAB2(T* donnees, int lignes, int colonnes) : d(donnees), n1(lignes), n2(colonnes) {}
  template <class U>
  TAB2(const TAB2<U>& o) : d(o.d), n1(o.n1), n2(o.n2) {}
  T& operator()(int i, int j) const { return d[(i - 1) + std::ptrdiff_t(j - 1) * n1]; }
};
// Column-major 3-D table: T(i, j, k) = d[(i-1) + (j-1) n1 + (k-1) n1 n2].
template <class T>
struct TAB3 {
  T* d = nullptr;
  int n1 = 0, n2 = 0, n3 = 0;
  TAB3() = default;
  TAB3(T* donnees, int a, int b, int c) : d(donnees), n1(a), n2(b), n3(c) {}
  template <class U>
  TAB3(const TAB3<U>& o) : d(o.d), n1(o.n1), n2(o.n2), n3(o.n3) {}
  T& operator()(int i, int j, int k) const {
    return d[(i - 1) + std::ptrdiff_t(j - 1) * n1 + std::ptrdiff_t(k - 1) * n1 * n2];
  }
};

// Direction codes of a change of axes.
enum Sens : int {
  ROT_VERS_GLOBAL = 1000,  // bar axes to global axes (any value but 2000)
  ROT_VERS_LOCAL = 2000,   // global axes to bar axes
};

// Frame failures (kernel bar codes).
enum CodeRepere : int {
  ROT_AXE_PARALLELE = 44060,      // code 210/310, bar parallel to the reference axis
  ROT_AXE_NON_PARALLELE = 44070,  // code 220/320, bar not parallel to it
  ROT_CODE_INVALIDE = 44110,      // orientation code not 200/210/220/300/310/320
};

// ---- frame ---------------------------------------------------------------------
// R (at least DIM x DIM) of a bar with direction cosines C_DIR (DIM values).
// 210/220 write R(1:2, 1:2) and ignore code and beta. 310: on failure every
// element of R is set to 0 and *ier receives the code; ier is never written
// on success. Another problem type leaves R and ier.
void QOR_ROT_MAT_ELEMENT(int type_pb, std::span<const double> C_DIR, int code_orientation,
                         double beta, TAB2<double> R, int* ier = nullptr);
// A x B of the first three values of A and B.
std::array<double, 3> LOC_P_VECT(const double* A, const double* B);

// ---- tables of nodal values ------------------------------------------------------
// Turns TAB_FD in place, column by column, bar to global axes (1000) or back
// (2000). TAB_FD has at least 2 (210), 3 (220) or 6 (310) rows.
void LOC_CHANGER(int sens, int type_pb, std::span<const double> C_DIR, int code_orientation,
                 double beta, TAB2<double> TAB_FD);
// TAB_V_GLB receives TAB_V_LOC over its own shape, then turned to global axes.
void ROT_VERS_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation, double beta,
                  TAB2<const double> TAB_V_LOC, TAB2<double> TAB_V_GLB);
// The mirror: TAB_V_LOC receives TAB_V_GLB turned to bar axes.
void ROT_VERS_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation, double beta,
                  TAB2<const double> TAB_V_GLB, TAB2<double> TAB_V_LOC);

// ---- end forces and displacements ---------------------------------------------------
// Column j of each table is end (or node) j; the output's shape sets the work.
// With eccentricities (rigid link applied in global axes; a column beyond the
// columns of TAB_EXC is turned without a link):
void ROT_FE_VERS_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation,
                     double beta, TAB2<const double> TAB_EXC, TAB2<const double> FE_LOC,
                     TAB2<double> FN_GLB);
void ROT_FN_GLB_VERS_FE_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> TAB_EXC, TAB2<const double> FN_GLB,
                            TAB2<double> FE_LOC);
void ROT_DN_VERS_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation,
                     double beta, TAB2<const double> TAB_EXC, TAB2<const double> DN_GLB,
                     TAB2<double> DE_LOC);
void ROT_DE_LOC_VERS_DN_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> TAB_EXC, TAB2<const double> DE_LOC,
                            TAB2<double> DN_GLB);
// A bar's change of axes towards its axes made once, for a run that turns
// many fields with it (the steps of a time history): ROT_DN_VERS_LOC with it
// gives the bits of the call with the frame's data (a frame failure leaves
// the zero matrix, as there).
struct ROT_REPERE {
  int type_pb = 0;
  int n = 0;                        // order of the matrix, 2 or 3
  std::array<double, 9> vers_loc{};  // transpose of R, column-major
};
ROT_REPERE ROT_CALC_REPERE(int type_pb, std::span<const double> C_DIR, int code_orientation,
                           double beta);
void ROT_DN_VERS_LOC(const ROT_REPERE& REPERE, TAB2<const double> TAB_EXC, TAB2<const double> DN_GLB,
                     TAB2<double> DE_LOC);
// Plain changes of axes at the ends:
void ROT_FE_GLB_VERS_FE_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> FE_GLB, TAB2<double> FE_LOC);
void ROT_FE_LOC_VERS_FE_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> FE_LOC, TAB2<double> FE_GLB);
void ROT_DE_GLB_VERS_DE_LOC(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> DE_GLB, TAB2<double> DE_LOC);
void ROT_DE_LOC_VERS_DE_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation,
                            double beta, TAB2<const double> DE_LOC, TAB2<double> DE_GLB);

// ---- element matrices ----------------------------------------------------------------
// MR_LOC and MR_GLB hold NB = N(N+1)/2 blocks of NDL x NDL, N the number of
// columns of TAB_EXC (ends). Blocks 1..NB of MR_GLB are overwritten; nothing
// happens for another problem type or N <= 0. A frame that cannot be built
// gives zero blocks.
void ROT_MR_GLB(int type_pb, std::span<const double> C_DIR, int code_orientation, double beta,
                TAB2<const double> TAB_EXC, TAB3<const double> MR_LOC, TAB3<double> MR_GLB);

}  // namespace QOR_ROT_ROTATIONS
