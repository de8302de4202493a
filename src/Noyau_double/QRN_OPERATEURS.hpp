// QRN_OPERATEURS: the words every dynamic solver (natural modes, buckling
// modes, time histories) applies the structure's matrices with.
//
// Vectors are in the equation numbering of the kernel: NDL values per node
// rank 1..QRN_NB_NOEUDS_MAX, direction d of node rank n at NDL (n - 1) + d
// (1-based); a block of nv vectors lies column by column. The kernel facade
// (QRN_NOYAU_COMPATIBILITE) makes them from its stores.
//
// No data. Any thread: what an operator allows is said by whoever makes it.
#pragma once

#include <functional>
#include <span>

namespace QRN_OPERATEURS {

// y := A x.
using Produit = std::function<void(std::span<const double> x, std::span<double> y)>;
// f := A^-1 f; ier 0 or the solver's code; sains false when the
// factorisation warned of a small pivot.
using Resolution = std::function<void(std::span<double> f, int& ier, bool& sains)>;
// The same for nv vectors at once.
using ResolutionBloc = std::function<void(std::span<double> f, int nv, int& ier, bool& sains)>;
// A's factorisation made now rather than at the first solve: ier and sains
// as that solve would give them.
using Factorisation = std::function<void(int& ier, bool& sains)>;

}  // namespace QRN_OPERATEURS
