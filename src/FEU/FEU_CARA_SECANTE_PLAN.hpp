// The strain-plane solver of a heated section (part of FEU_CARA_SECANTE_MOD):
// the total plane from a bar's mean forces through its current law, the
// section integrated under it, the law's stiffnesses, frame and equivalent
// thermal strains renewed from the integration.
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

// The steel items of a section, one entry each (positions 2 x n).
struct ACIERS_SECTION {
  std::int32_t n = 0;
  std::span<const double> TAB_PAS, TAB_AS, EPS0AS, FSYKAS, TAB_TEMPAS;
  std::span<const std::int32_t> BAR_TORON, CHAUD_FROID;
  std::span<const double> TAB_ES;
};

// Statuses of the secant step.
inline constexpr int CS_RAIDEUR_NULLE = 1;  // no axial or principal bending stiffness left
inline constexpr int CS_CENTRE = 2;         // the stiffness centroid is inconsistent

// One secant step of a heated bar section. The total strain plane comes from
// the mean forces EFF_MOY through the current law (KR, thermal frame
// TAB_PCDG_THERM = yG, zG, angle, TAB_DEF_THERM); the concrete cells, the
// rebars and the tendons are integrated under it (TAB_DEF_TOT, about the
// mesh's centre of gravity); with `repere` the stiffnesses and the frame are
// renewed (principal values about the stiffness centroid; the frame stays on
// the centre with the cold-axes option); the equivalent thermal strains then
// make the law return the integrated resultants at that plane, and
// TAB_DEF_THERM_PREC takes the total plane in the thermal frame. A failure
// leaves KR, the frame and both thermal planes as they were. Grids keep their
// bending stiffness; their moment is taken about the thermal centre.
void LOC_CALC_DEF_CTR_FEU_INTEGR_EFF_RIG(
    int type, bool repere, std::span<double> KR, std::span<const double> EFF_MOY, std::span<double> TAB_PCDG_THERM,
    std::span<double> TAB_DEF_THERM, std::span<double> TAB_DEF_THERM_PREC, std::span<double> TAB_DEF_TOT,
    std::span<const double> TMAILLE, std::span<const double> TMAILLEX,
    const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const std::int32_t> CLASSES,
    const ACIERS_SECTION& armatures, const ACIERS_SECTION& cables, std::span<double> EPS0PFROID, bool siliceux,
    bool dilatation, double fck, std::span<double> TAB_SIGB_MAIL, std::span<double> SIG_ARMATURES,
    std::span<double> SIG_CABLES, std::span<double> SIG_CABLES_PREC, bool traction, int& ier);

}  // namespace FEU_CARA_SECANTE_MOD
