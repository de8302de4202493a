// MDL_POINTS_NOYAU: the study-point entries of the kernel facade as the
// model commands call them (maximum number of points; define and read a
// point), with the facade's options, conventions and small codes:
//   QRN_DEF_LECT_NB_MAX_PTE  option 1 sets, 0 reads; codes 1 memory, 2 option
//   QRN_DEF_LECT_PTETUD_BAR  option 1 (values) / 2 (no values) defines, 0
//     reads; kind 0 relative, 1 absolute; code 1 forces, 2 displacements,
//     3..6 both; codes 1 memory, 2 no point table, 3 option, 4 point out of
//     range, 5 bar, 6 kind, 7 code, 8 abscissa.
// They stand in for the facade's own study-point entries until those are in
// the facade; the kernel's point layer does the work.
#pragma once

#include "Memoire/VUES.hpp"

namespace MDL_POINTS_NOYAU {

void QRN_DEF_LECT_NB_MAX_PTE(int option, int& nb_max, VUES::VueK KB, int& ier);
void QRN_DEF_LECT_PTETUD_BAR(int option, int point, int& barre, int& genre_abscisse, double& abscisse,
                             int& code, VUES::VueV WB, VUES::VueK KB, int& ier);

}  // namespace MDL_POINTS_NOYAU
