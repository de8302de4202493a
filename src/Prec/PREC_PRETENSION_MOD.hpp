// PREC_PRETENSION_MOD: transmission coefficients of pre-tensioned tendons.
//
// Implements the fraction of a bonded tendon's tension that acts at each point
// of its CB1 table. The force builds up from nothing over the transmission
// length of the device at each end of the bonded stretch; a sheathed length at
// either end transmits nothing. Three laws (PRC_MOD::LoiScellement): parabolic
// F = 1 - (1 - D/L1)², linear F = D/L1, bilinear (R·D/L1 up to L1, then to 1 at
// L2). Where the zones of both ends overlap the smaller fraction wins. Called by
// the release of tendons, the losses and the prestress as a load case, which
// multiply tensions, losses and variations of each point by its coefficient.
// No data outlives a call.
#pragma once

#include <span>

#include "Prec/CBJ_MOD.hpp"
#include "Prec/PRC_MOD.hpp"

namespace PREC_PRETENSION_MOD {

// Lengths below this (model units) count as zero: sheathing, transmission, tendon.
inline constexpr double LG_NULLE = 0.001;

// Coefficient at abscissa X (0..LTOT from the tendon's origin), with sheathed
// lengths LGD at the origin and LGF at the end: min of the fractions counted
// from the end of each sheathing (0 inside a sheathing).
double PREC_PRETENSION_COEFF_SCEL_PARABOL(double L1, double LGD, double LGF, double LTOT, double X);
double PREC_PRETENSION_COEFF_SCEL_LINEAIRE(double L1, double LGD, double LGF, double LTOT, double X);
double PREC_PRETENSION_COEFF_SCEL_BILINEAIRE(double L1, double L2, double R, double LGD, double LGF,
                                             double LTOT, double X);

// One coefficient per point of the CB1 table (TAB_COEFFSCEL sized by the caller,
// every element written). All 1 for a post-tensioned device or a tendon whose
// tensions are not computed as pre-tensioned (header ETAT_PRET_2 =
// OK_TRANSMISSION), all 0 when OK_SECTION is false. LGD, LGF, when given,
// replace the header's sheathed lengths and are clamped at 0. The second point
// takes the coefficient of the first and the last but one that of the last.
// Status: 0; 1 the tendon is shorter than LG_NULLE (coefficients all 1).
void PREC_PRETENSION_TABCOEFSCEL(const CBJ_MOD::CB1& cb1, const PRC_MOD::PRC_DISPOSITIF& dispo,
                                 std::span<double> TAB_COEFFSCEL, int& ier,
                                 const double* LGD = nullptr, const double* LGF = nullptr,
                                 const bool* OK_SECTION = nullptr);

}  // namespace PREC_PRETENSION_MOD
