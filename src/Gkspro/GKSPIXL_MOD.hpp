// GKSPIXL_MOD: cell arrays.
//
// A cell array is a rectangle of colour indices (dimx columns by dimy rows of
// 16-bit values, the column index fastest; the part used is dx by dy cells
// from column isc and row isr, all from 1) drawn into a WC rectangle from P
// to Q; the same channel reads pixels back as colour indices and counts the
// pixels a rectangle covers. The kernel checks the arguments, fills the
// cell-array record of the effective attributes (corners in DC, the six
// integers, the operation 0 draw, 1 read back, 2 dimensions) and calls
// driver function 10 with the array; the driver does the pixel work.
// Errors: 5 no active workstation (drawing), 7 none open (enquiries), 20,
// 25, 39 the workstation checks, 91 an array whose used part does not fit.
#pragma once

#include <cstdint>

namespace GKSPIXL_MOD {

void GKS_MATRICE_CELLULES(float px, float py, float qx, float qy, int dimx, int dimy, int isc, int isr, int dx,
                          int dy, std::int16_t* couleurs);
void GKS_QL_MATRICE_CELLULES(int id, float px, float py, int dimx, int dimy, int isc, int isr, int dx, int dy,
                             int& erreur, int& invalide, std::int16_t* couleurs);
void GKS_QL_TAILLE_MATRICE_CELLULES(int id, float px, float py, float qx, float qy, int& erreur, int& dx, int& dy);
void GKS_QL_CELLULE(int id, float px, float py, int& erreur, std::int16_t& couleur);

// The record of a call: corners converted to DC with the current factors.
void GKSX_PIXL_P_INIT_MATRICE_CELLULES(float px, float py, float qx, float qy, int dimx, int dimy, int isc, int isr,
                                       int dx, int dy);

}  // namespace GKSPIXL_MOD
