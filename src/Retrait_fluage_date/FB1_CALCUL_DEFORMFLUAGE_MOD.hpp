// FB1_CALCUL_DEFORMFLUAGE_MOD: the creep strain that one fibre of a concrete
// bar develops over a date step under the stress history it has seen, by the
// creep law of its material record.
//
// The stress change since the previous step is turned, through the law's
// creep coefficient, into an updated final creep strain eps_inf of the fibre;
// the creep reached is placed on the law's time curve by an equivalent
// duration (or loading age) and the curve is followed over dt. When eps_inf
// falls below the creep reached, the fibre recovers towards it along the same
// curve, measured from the creep at the last loading.
//
// Laws: 1 BPEL 91 (history method; equivalent-time method with the
// material's option on), -1 and -2 the laws by number, 5 BPEL 91 light
// concrete, 9 CEB-FIP 90, 13 and 17 AFREM, 22 EN 1992-1-1 annex B, 26 and 30
// EN high-performance, 34 fib MC2010 (basic and drying creep), 38 ACI B3.
//
// Fibre state PF[0..6] (PF1..PF7), kept by the fibre store:
//   history laws (1, -2, 5, 9, 22)  PF1 last stress, PF2 eps_inf, PF4 creep
//                                   at the last loading
//   AFREM, EN high-performance      PF1 last stress, PF2 basic eps_inf, PF3
//   (13, 17, 26, 30)                basic creep reached, PF4 at the last loading
//   fib MC2010 (34), ACI B3 (38)    PF1 last stress, PF2 basic + drying
//                                   eps_inf, PF3 basic creep reached, PF4
//                                   basic creep at the last loading, PF5
//                                   drying creep at the last loading, PF6
//                                   drying eps_inf, PF7 loading age t'
// All zero: a fibre never loaded. Stresses positive in compression, in the
// material's unit; strains positive in shortening; ages in days.
#pragma once

#include <array>
#include <cstdint>

#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace FB1_CALCUL_DEFORMFLUAGE_MOD {

enum Statut : int {
  FLU_OK = 0,
  FLU_NON_PROGRAMMEE = 2,  // law without a program (console line)
  FLU_EXPOSITION = 3,      // 1037/1
  FLU_RESISTANCE = 4,      // 1037/2
  FLU_ARMATURES = 5,       // 1037/3
  FLU_MODULE = 6,          // E < 0, no message
  FLU_CURE = 7,            // 1037/5: loaded before the end of curing
  FLU_DATE = 10,           // 1037/4: a step ending after 1e8 days
};

using EtatFibre = std::array<double, 7>;

// Creep increment of one fibre over [t, t + dt] (t taken as 0 when t < 0 <
// t + dt; nothing when the whole step lies before casting or dt < 0.0001).
//   temps_eq  the material's equivalent-time option (1 on, 0 off)
//   sigma     the fibre's stress now; DFI the creep reached; PF in/out
//   E         modulus turning stresses into strains (at 28 days, or given)
//   esh       the fibre's final shrinkage (AFREM, EN high-performance)
//   result    out: the creep increment (0 after a failure)
void FB1_CALCUL_DEFORMFLUAGE(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, std::int32_t loi, std::int32_t temps_eq,
                             double dt, double t, double sigma, double DFI, EtatFibre& PF, double E, double fc28,
                             double esh, double fck, std::int32_t ciment, double RH, double rm, double h0,
                             double ros, double& result, int& ier);

// Units factor u of a material: sigma/u is the stress in MPa.
double FB1_FACTEUR_UNITE(std::int32_t unite);

}  // namespace FB1_CALCUL_DEFORMFLUAGE_MOD
