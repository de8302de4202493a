// QOR_S2_BARRES: the mass blocks of a bar and of its end nodes, in the
// three-block form of a two-node element (MR_LOC(NDL, NDL, 3): first node x
// first node, first-node rows x second-node columns, second node x second
// node; column-major, first index fastest).
//
// The masses come from the mass store of the mass definitions, which lives
// above the kernel: the caller hands it through SourceMasses. A bar's blocks
// are in its local axes, before rotation and eccentricity (the caller turns
// them), with the end rotations the bar's hinges release condensed out as
// its stiffness condenses them (T' M T: the released rotation follows the
// bar's other end displacements; its rows and columns are zero, so no
// inertia of the bar reaches the node's rotation through a hinge); a node's
// blocks are in global axes. Plane frames (210, NDL 3) and
// space frames (310, NDL 6) only: for any other problem type nothing is
// written. Prints nothing.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_S2_BARRES {

// The mass store as the kernel reads it.
class SourceMasses {
 public:
  virtual ~SourceMasses() = default;
  // Number of mass entries of the bar (0 when it has none).
  virtual int nb_masses_barre(int barre) const = 0;
  // Entry `entree` (1-based) of the bar: its leading 2n x 2n mass matrix
  // (column-major) into a and the first dim rows of its end eccentricities
  // into exc (dim x 2). Returns 1, outputs untouched, when the bar has no
  // record; 0 otherwise.
  virtual int lire_masse_barre(int barre, int entree, int n, std::span<double> a, int dim,
                               std::span<double> exc) const = 0;
  // The leading n x n block of the node's mass matrix (global axes). Returns
  // 1, output untouched, when the node has none; 0 otherwise.
  virtual int lire_masse_noeud(int noeud, int n, std::span<double> m) const = 0;
};

// The blocks of entry `entree` of the bar: mr_loc its matrix, mrd_loc its
// lumped form (per degree of freedom of each end, its diagonal term plus its
// coupling with the same degree of freedom at the other end; block 2 zero),
// exc (DIM x 2) its mass eccentricities. All three are zeroed first; false
// (and zeros) when the bar has no record or the problem type no masses.
bool S2_BAR_ENTREE_MR_LOC(const SourceMasses& source, int barre, int entree, std::span<double> mr_loc,
                          std::span<double> mrd_loc, std::span<double> exc, VUES::VueK KB, VUES::VueV WB);

// The bar's blocks: mr_loc the sum of its entries' matrices, mrd_loc their
// lumped form, exc (DIM x 2) the eccentricities of its last entry (untouched
// when it has none). The entries' eccentricities may differ: the builds of M
// take the entries one by one instead. ier is left as it came.
void S2_BAR_MR_LOC(const SourceMasses& source, int barre, std::span<double> mr_loc, std::span<double> mrd_loc,
                   std::span<double> exc, int& ier, VUES::VueK KB, VUES::VueV WB);

// The concentrated masses of the bar's end nodes not yet flagged in
// deja_assemble (indexed by kernel node number - 1): block 1 the first node's,
// block 3 the second's, block 2 zero. Status 0.
void S2_NOEUD_MR_LOC(const SourceMasses& source, int barre, std::span<double> mr_loc,
                     std::span<const bool> deja_assemble, int& ier, VUES::VueK KB);

}  // namespace QOR_S2_BARRES
