// The section integrations of a heated section under a trial strain plane
// (part of FEU_CARA_SECANTE_MOD): the concrete cells of a section mesh and
// the rebars or tendons of the section, each giving its resultants and its
// six secant stiffness terms, and the stiffness parameters drawn from those
// terms.
//
// Signs: total strains positive in extension; stresses, resultants and the
// law strain u positive in compression. Strain plane about the mesh's centre
// of gravity, at (Y, Z) from it: 210 E1 - Y E2; 220 E1 + Y E2; 310
// E1 + Z E2 - Y E3.
#pragma once

#include <cstdint>
#include <span>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_CARA_SECANTE_MOD {

// The concrete of a section mesh under the strain plane TAB_DEF_TOT (2 values
// for 210 and 220, 3 for 310): each cell's stress into TAB_SIGB_MAIL (one per
// cell), the resultants (N, M2, M3) and the six secant stiffnesses about the
// mesh's centre of gravity. Without tension a cell cut by the neutral line is
// taken at the mean strain of its compressed part, its stress and modulus
// scaled by that part's share of its area.
void LOC_INTEGRATION_EFFORTS_BETON(int type, std::span<const double> TMAILLE, std::span<const double> TMAILLEX,
                                   const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                                   std::span<const double> TAB_DEF_TOT, bool siliceux, bool dilatation,
                                   bool traction, double fck, double (&efforts)[3], double (&raideurs)[6],
                                   std::span<double> TAB_SIGB_MAIL);

// The steel items of a section (rebars, or tendons when `precontrainte`) under
// the strain plane TAB_DEF_EXT about the mesh's centre of gravity `cdg`:
// their contribution to (N, M2, M3) and the six stiffnesses (both zeroed at
// entry) and each item's stress into TAB_SIGAS. Items: positions TAB_PAS
// (2 x n), areas, initial strains (tendons), strengths at 20 degrees,
// temperatures, kind codes (BAR_TORON read for tendons, CHAUD_FROID and
// CLASSES for rebars; CLASSES empty: class N), moduli at 20 degrees.
// Tendons carry OPT_EPS0PFROID (the plane strain at each tendon in the
// reference state, in; the current one, out) and OPT_TAB_SIGASPREC (the
// reference stresses, out); a tendon call without them does nothing.
void LOC_INTEGRATION_EFFORTS_ACIERS(bool precontrainte, int type, const double (&cdg)[2], std::int32_t n,
                                    std::span<const double> TAB_PAS, std::span<const double> TAB_AS,
                                    std::span<const double> EPS0AS, std::span<const double> FSYKAS,
                                    std::span<const double> TAB_TEMPAS, std::span<const std::int32_t> BAR_TORON,
                                    std::span<const std::int32_t> CHAUD_FROID, std::span<const double> TAB_ES,
                                    bool dilatation, std::span<const double> TAB_DEF_EXT, double (&efforts)[3],
                                    double (&raideurs)[6], std::span<double> TAB_SIGAS,
                                    std::span<const std::int32_t> CLASSES = {},
                                    std::span<double> OPT_EPS0PFROID = {},
                                    std::span<double> OPT_TAB_SIGASPREC = {});

// The axial stiffness, stiffness centroid (yG, zG), principal bending
// stiffnesses and principal angle of a section's stiffness terms K (6: sums
// of E A, E A dy, E A dz, E A dy2, E A dz2, E A dy dz about the mesh's centre
// of gravity). Flag 1: K1 or a principal stiffness not positive (nothing
// written when K1 is); 2: the centroid does not cancel the first moments
// (only yG, zG written); else 0.
void LOC_3X3MATRIX2PARAMETERS(std::span<const double> K, double& EA, double& EI1, double& EI2, double& theta,
                              double& yG, double& zG, int& drapeau);

}  // namespace FEU_CARA_SECANTE_MOD
