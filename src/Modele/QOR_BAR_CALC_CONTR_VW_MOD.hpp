// QOR_BAR_CALC_CONTR_VW_MOD: extreme-fibre distances at a point of a bar.
//
// From the fibre distances stored at the stations of a bar's section law
// (MDL_BAR_FIBRE_MOD: M = 2D - 2 values per station, V of each bending
// direction then W) and the law's descriptor, gives the M distances at the
// relative abscissa X (0 origin, 1 end; not clamped: outside it extrapolates):
//   class 1, form 1 (constant)   VW(i)
//   class 1, forms 2, 3 (linear) a + (b - a) X            a origin, b end
//   class 1, form 4 (parabolic)  a + ((c - a - p) X + p) X, p = 4m - 3a - c
//                                (the parabola through (0, a), (0.5, m), (1, c))
//   class 2 (foundation)         VW(i)
//   other                        VWX left unchanged
// Used by the stress computations of the results, the creep bookkeeping per
// fibre and the thermal gradients of the phasing and fire loads.
#pragma once

#include <span>

namespace QOR_BAR_CALC_CONTR_VW_MOD {

// TYPE_CARA: class, torsion flag, form, zone count (words 2 and 4 unused).
// VW: M values (constant, other classes), 2M (linear), 3M (parabolic).
// VWX: at least M elements.
void QOR_BAR_CALC_FIB_VW_CONTR(std::span<const int, 4> TYPE_CARA, int D, std::span<const double> VW, double X,
                               std::span<double> VWX);

}  // namespace QOR_BAR_CALC_CONTR_VW_MOD
