// QOR_TYPE_PB: the problem types of a structure, declared once for every
// layer (the kernel's descriptor, the model, the results records).
//   210 plane frame  two coordinates, three degrees of freedom per node
//   220 grid         two coordinates, three degrees of freedom per node
//   310 space frame  three coordinates, six degrees of freedom per node
#pragma once

namespace QOR_TYPE_PB {

enum TypePb : int {
  PB_PLAN = 210,    // plane frame
  PB_GRILLE = 220,  // grid
  PB_ESPACE = 310,  // space frame
};

constexpr bool PB_VALIDE(int type) { return type == PB_PLAN || type == PB_GRILLE || type == PB_ESPACE; }
// Coordinates per node: 2, 2, 3 (0 for no problem type).
constexpr int PB_NB_COORD(int type) { return type == PB_ESPACE ? 3 : PB_VALIDE(type) ? 2 : 0; }
// Degrees of freedom per node: 3, 3, 6 (0 for no problem type).
constexpr int PB_NB_DDL(int type) { return type == PB_ESPACE ? 6 : PB_VALIDE(type) ? 3 : 0; }
// Whether degree of freedom d (0-based, in a node's order: plane Dx Dy Rz,
// grid Rx Dz Ry, space Dx Dy Dz Rx Ry Rz) is a rotation.
constexpr bool PB_DDL_ROTATION(int type, int d) {
  if (type == PB_GRILLE) return d != 1;
  if (type == PB_ESPACE) return d >= 3;
  return d == 2;
}

}  // namespace QOR_TYPE_PB
