// The heat diffusion over the cells of a section mesh (part of
// FEU_MAILLAGE_MOD): the stable explicit step, the surface flux of an exposed
// facet, one explicit step, and the steady fields marched in pseudo-time.
#pragma once

#include <span>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// Boundary modes of the diffusion step.
enum ModeFrontiere : int {
  FM_EXPOSITIONS = 0,  // the exposure conditions of EXPOSITIONS (any other value too)
  FM_FRONTIERE_NULLE = 1,  // every boundary facet held at the value 0
  FM_FRONTIERE_ADIABATIQUE = 2,  // no flux through boundary facets
};

// The largest stable explicit step: 0.2 times the least over the cells of
// CAPACITY(i) 0.5 Lmin(i) Rmin(i), with Lmin the shortest conduction length
// of the cell's facets and Rmin the least resistance across them (the half
// cells in series inside, the cell's own half at the boundary). Status 1 and
// `dt` unwritten when CAPACITY or CONDUCT has not NBMAILLES values.
void FEU_MAILLAGE_GETMAXTIMESTEPCFL(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                                    std::span<const double> CAPACITY, double& dt, int& ier, std::span<char> message);
// The capacities giving every cell the bound 1 (2 / (Lmin Rmin)).
void LOC_MAILLAGE_SETCAPACITYCFL(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                                 std::span<double> CAPACITY, int& ier, std::span<char> message);

// The flux density entering a cell of temperature T (degrees C) through an
// exposed facet at the conduction length L, of conductivity lambda, from an
// exposure column (gas temperature, convection coefficient, emissivity times
// Stefan-Boltzmann, protection resistance). With radiation the surface
// temperature comes from Newton steps on the surface balance; status 1 when
// they have not settled after 40 updates (the flux is computed all the same).
void LOC_GETFLUX(double T, double L, double lambda, std::span<const double> EXPOSITION, double& flux, int& ier,
                 std::span<char> message);

// One explicit step of dt seconds: DH(i) receives the enthalpy per volume
// (J/m3) cell i gains from the temperatures TEMPERATUREI: conduction through
// the interior facets (the two half cells in series), the source SOURCE(i)
// (W/m3, used when it has NBMAILLES values) and the boundary facets as `mode`
// says, EXPOSITIONS holding 4 rows per exposure. Status 1 when an array has
// not NBMAILLES values (DH untouched), or when a surface temperature has not
// settled (the step completes). Allocates nothing.
void FEU_MAILLAGE_DIFFUSION_STEPFORWARD(const FEU_MAILLAGE_TYPE& MAILLAGE, double dt, std::span<const double> CONDUCT,
                                        std::span<const double> SOURCE, int mode,
                                        std::span<const double> EXPOSITIONS, std::span<const double> TEMPERATUREI,
                                        std::span<double> DH, int& ier, std::span<char> message);

// The steady field PHI of the diffusion with a source SOURCE (per volume and
// time) in every cell, marched in pseudo-time from the given PHI with the
// capacities of unit bound until the change falls below 1e-6 of the content:
// every boundary facet held at 0 (Dirichlet) or crossed by nothing (Neumann,
// the capacity-weighted mean removed at each step, so the field returned has
// none). Status 1 and a message when an array has not one value per cell, or
// when after 1001 iterations a change still exceeds 1 % of the content (PHI
// the last iterate), or when the field stops being finite.
void LOC_DIRICHLET_DIFFUSION2(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                              std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                              std::span<char> message);
void LOC_NEUMANN_DIFFUSION2(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                            std::span<const double> SOURCE, std::span<double> PHI, int& ier, std::span<char> message);

}  // namespace FEU_MAILLAGE_MOD
