// QOR_C4_PSE: section law of bars on an elastic foundation by zones (form 500).
//
// A constant section (Sx, Ix, Iy, Iz, Ip; no shear areas, no eccentricities)
// rests on a foundation whose stiffnesses change by zones along the bar. Zone
// i runs from the end abscissa of zone i-1 (0 for zone 1) to its own X_i;
// the last zone ends at the bar's end, written at activation. Each zone has
// four foundation stiffnesses: TKFX along local x, TKMX against rotation
// about x, TKFY along y, TKFZ along z. Six further reals R1..R6 are stored and
// returned for their callers. The zone count n (1..99) lives in the type word.
//
// SIK (characteristics as inverses, everything else as given):
//   210: 1/Sx 1/Iz R1 R3 R5 R6, zone i at 3i+4: X_i TKFX TKFY
//   220: 1/Ix 1/Iy R2 R4 R5 R6, zone i at 3i+4: X_i TKMX TKFZ
//   310: 1/Sx 1/Ix 1/Iy 1/Iz 1/Ip R1..R6, zone i at 5i+7: X_i TKFX TKMX TKFY TKFZ
//
// No flexibility or Bresse operation: the beam-on-elastic-foundation element
// takes the zones (C4_PSE_CARAS, C4_PSE_ZONE). Called by the kernel bar layer
// (store, read, activation, stiffnesses at an abscissa), the self weight, the
// foundation element and the influence lines.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_C4_PSE {

enum CodePse : int {
  C4_NB_ZONES = 44140,    // zone count (size of TX) outside 1..99
  C4_ORDRE_ZONES = 44150,  // TX(1) < 0 or TX decreasing before the last zone
  C4_ZONE_AU_DELA = 44160,  // the zone before the last ends beyond the bar
};
constexpr int C4_NB_ZONES_MAX = 99;

// Stores the law; TX holds the n zone ends (its size is n; TX(n) is not read),
// the four stiffness arrays at least n values. Status 0, 44140, 44150 or 40010.
void C4_PSE_FIXER(std::int32_t bar, double Sx, double Ix, double Iy, double Iz, double Ip,
                  std::span<const double> TX, std::span<const double> TKFX,
                  std::span<const double> TKMX, std::span<const double> TKFY,
                  std::span<const double> TKFZ, double R1, double R2, double R3, double R4,
                  double R5, double R6, int& ier, VUES::VueK KB, VUES::VueV WB);
// Reads the law back for n = size of TX zones (the bar's count); R1..R6 are
// set to 0 first, the other outputs are written only for the problem type's
// subset.
void C4_PSE_LIRE(std::int32_t bar, double& Sx, double& Ix, double& Iy, double& Iz, double& Ip,
                 std::span<double> TX, std::span<double> TKFX, std::span<double> TKMX,
                 std::span<double> TKFY, std::span<double> TKFZ, double& R1, double& R2,
                 double& R3, double& R4, double& R5, double& R6, VUES::VueK KB, VUES::VueV WB);
// Sx (0 for a grid or a bar number below 1).
double C4_PSE_SX(std::int32_t bar, VUES::VueK KB, VUES::VueV WB);
// 1/Sx, 1/Ix, 1/Iy, 1/Iz, 1/Ip as stored (0 outside the problem type's subset).
void C4_PSE_INV_CARAS(std::int32_t bar, std::span<double, 5> INV, VUES::VueK KB, VUES::VueV WB);
// Closes the last zone at the bar length L; 44160 (nothing written) when the
// zone before the last ends beyond L.
void C4_PSE_DEF_LONGUEUR(std::int32_t bar, double L, int& ier, VUES::VueK KB, VUES::VueV WB);
// Zone containing x: the first with X_i > x, else the last; 1 without zones.
int C4_PSE_NUM_ZONE_X(std::int32_t bar, double x, VUES::VueK KB, VUES::VueV WB);
// The stiffnesses of zone i that the problem type keeps; the others untouched.
void C4_PSE_RAIDEURS_ZONE(std::int32_t bar, int i, double& TKFX, double& TKMX, double& TKFY,
                          double& TKFZ, VUES::VueK KB, VUES::VueV WB);
// Plane 1 (bending about y, torsion): 1/(E Iy), 1/(G Ix); plane 2 (bending
// about z, axial): 1/(E Iz), 1/(E Sx). A grid takes plane 1, a plane frame
// plane 2, a space frame plane 1 for selector 1 and plane 2 otherwise.
void C4_PSE_CARAS(std::int32_t bar, int selecteur, double& inv_flexion, double& inv_axial,
                  VUES::VueK KB, VUES::VueV WB);
// End abscissa of zone i and its transverse and axial (or torsional)
// foundation stiffnesses: 210 TKFY, TKFX; 220 TKFZ, TKMX; 310 selector 0
// TKFY, TKFX, selector 1 TKFZ, TKMX, another selector leaves both.
void C4_PSE_ZONE(std::int32_t bar, int selecteur, int i, double& X_i, double& k_transversal,
                 double& k_axial, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_C4_PSE
