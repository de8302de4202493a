// MPR_MASSES_MODALES_GEN_MOD: the consistent mass terms of a bar and the
// rigid-offset transforms of its mass matrix and end forces.
//
// Degrees of freedom of a bar in its own axes, 1 to 12: at the origin 1 to 6
// (translations x, y, z, rotations x, y, z), at the end 7 to 12 the same.
// Four groups never couple: axial (1, 7), torsion (4, 10), bending in x-y
// (2, 6, 8, 12) and bending in x-z (3, 5, 9, 11). With xi = x / L, the
// shape functions are 1 - xi and xi (axial, torsion), and the cubic Hermite
// functions 1 - 3xi^2 + 2xi^3, L(xi - 2xi^2 + xi^3), 3xi^2 - 2xi^3,
// L(xi^3 - xi^2) for (2, 6, 8, 12); the x-z group takes the same functions
// in the order (3, 5, 9, 11), those of the rotations about y (5, 11) negated:
// in right-handed axes that rotation is -dw/dx, as the kernel's bar stiffness
// has it (M(3, 5) = -11 m L^2 / 210 where M(2, 6) = +11 m L^2 / 210). A plane
// frame's three degrees of freedom per node (u, v, rotation about z) are the
// indices 1, 2, 6 and 7, 8, 12.
//
// The mass per length is S m(xi), m the parabola through the values m1, m2,
// m3 given at the origin, the middle and the end. Matrices are 12 x 12 (6 x 6
// for a plane frame) of reals in column-major order, mat[(j-1) n + (i-1)] =
// M(i, j).
//
// Eccentricities: e = (ex, ey, ez), (ex, ey) in a plane frame, one per bar
// end (e1 at the origin, e2 at the end). With S(e) the matrix for which
// S(e) theta = theta x e, per end:
//   A      translations <- translations - S(e) rotations (node -> point at -e);
//   T      moments <- moments - S(e) forces, i.e. moment += e x force (forces
//          at the point +e carried to the node);
//   T_INV  the inverse of T.
// Pure computations: no state, no status, nothing printed.
#pragma once

#include <span>

namespace MPR_MASSES_MODALES_GEN_MOD {

// Consistent mass term M(I, J), I and J in 1..12, by exact integration of
// psi_I psi_J S m(xi) over the bar: m3 for every group but torsion, j3 for
// torsion. 0 for two groups, and for a zero length.
double MPR_MASSE_MODALE_GEN_3D(int i, int j, double longueur, double s, std::span<const double, 3> m3,
                               std::span<const double, 3> j3);

// mat := A' mat A, A built from e1 (origin) and e2 (end).
void MPR_PRODUIT_MAT12_EXC_3D(std::span<const double, 3> e1, std::span<const double, 3> e2,
                              std::span<double, 144> mat);
void MPR_PRODUIT_MAT6_EXC_2D(std::span<const double, 2> e1, std::span<const double, 2> e2,
                             std::span<double, 36> mat);

// v := T v (direct) or T_INV v (direct false).
void MPR_PRODUIT_MAT12_EXC_V_3D(std::span<const double, 3> e1, std::span<const double, 3> e2,
                                std::span<double, 12> v, bool direct = true);
void MPR_PRODUIT_MAT6_EXC_V_2D(std::span<const double, 2> e1, std::span<const double, 2> e2,
                               std::span<double, 6> v);

}  // namespace MPR_MASSES_MODALES_GEN_MOD
