// QOR_G6NL_MATRICE: the special bars of the structure, as the run drivers
// see them before they build a stiffness.
//
// A special bar (form 600) carries spring laws that only the nonlinear
// stiffness can hold; the plain stiffness refuses it (QOR_G6_MATRICE, status
// 10). The static, eigenmode and critical-load drivers ask here, once the
// structure is in the kernel, whether an active bar is special, so that they
// can refuse the run with a message naming the bar instead of failing deep
// in the build. Reads the kernel's bar table only; keeps nothing.
#pragma once

#include "Memoire/VUES.hpp"

namespace QOR_G6NL_MATRICE {

// True when some active bar of the kernel is a special bar; the walk runs
// over the kernel ranks 1..maximum and stops at the first one, whose rank
// goes to OPT_BARRE when given (0 when there is none).
bool QOR_G6NL_EXISTE_SPECIAL(VUES::VueK KB, VUES::VueV WB, int* OPT_BARRE = nullptr);

}  // namespace QOR_G6NL_MATRICE
