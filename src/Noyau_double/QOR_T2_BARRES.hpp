// QOR_T2_BARRES: the geometric stiffness of one bar in its local axes.
//
// The unit-force geometric stiffness of every active bar (12 x 12, local
// axes, origin node's degrees of freedom then the end node's) is computed and
// kept above the kernel, by the buckling analysis; the kernel reaches it
// through SourceRigiditeGeom. T2_BAR_MR_LOC condenses a bar's stored matrix
// with the end rotations its hinges release, as its elastic stiffness is
// condensed (QOR_R2_BARRES::R2_CONDENSER_ARTICULATIONS), scales it by
// its mean axial force and cuts it into the three NDL x NDL blocks of a
// two-node element (1 origin-origin, 2 origin-end, 3 end-end; MR(i, j, b) at
// [(b-1) NDL^2 + (j-1) NDL + i-1]). Axial forces are positive in compression.
//
// Called by the geometric stiffness assembly (QOR_I6_MATRICE). Prints nothing.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_T2_BARRES {

// The store of the bars' unit-force geometric stiffness, as the kernel sees it.
class SourceRigiditeGeom {
 public:
  virtual ~SourceRigiditeGeom() = default;
  // Computes the matrix of every active bar of the kernel structure. ok false
  // and ier the bar's user number when an active bar has no material; other
  // non-zero ier: a kernel code (44040, 44050) or a material-list code.
  virtual void calculer(std::span<const int> LST_NUM_EXT_BAR, bool& ok, int& ier, VUES::VueK KB,
                        VUES::VueV WB) = 0;
  // Number of bars held.
  virtual int nb_barres() const = 0;
  // The leading n x n block (column-major) of the bar's matrix into mat;
  // returns 1, mat untouched, when the bar is not held, 0 otherwise.
  virtual int lire(int barre, int n, std::span<double> mat) const = 0;
};

// MR_LOC (NDL x NDL x 3) of bar `barre` (1..QOR_M5_BAR_MAX): the stored
// unit-force matrix, condensed with the bar's hinges, times N = (N(b, 1) + N(b, 2)) / 2 when ok_n, times 1
// otherwise. TAB_N_BAR holds two values a bar, bar b at [2(b-1)] (origin) and
// [2(b-1)+1] (end). A bar the store does not hold, and every bar of a grid
// (220, whose buckling is not modelled), gives zero blocks. ier is left as
// it came.
void T2_BAR_MR_LOC(const SourceRigiditeGeom& source, int barre, std::span<const double> TAB_N_BAR, bool ok_n,
                   std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB);

// The bar's own Euler load as a pin-ended strut, π² EI / L² in its weaker
// bending plane, EI the harmonic mean of its section law along it (L over
// the rotation between its ends under a unit uniform moment, from its plane
// flexibility). Each bar is one element of the geometric stiffness: a bar
// compressed near this load buckles within its length, which one element
// does not follow. 0 for a bar without a flexibility of its own (foundation
// or special bar), without length, and for problem types other than plane
// and space frames.
double T2_BAR_CHARGE_EULER(int barre, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_T2_BARRES
