// INC_INCENDIE_MOD: the temperature field of a fire section's cell mesh over
// a fire, by an explicit enthalpy scheme.
//
// From the initial temperature every cell's enthalpy advances by the
// diffusion step of the mesh module at a time step no longer than the stable
// step nor 1 s; the exposures (gas temperature, convection, radiation,
// protection) are evaluated at the end of each step, the conductivities at
// its start; each enthalpy goes back to a temperature through the heat
// capacity law of the concrete, linear between the nodes 20, 99, 100, 115,
// 200, 400 and 1200 degrees with its moisture peak at 100 to 115.
//
// Units: time steps in seconds, fire time and durations in minutes,
// temperatures in degrees C, capacities in J/(m3 K), enthalpies in J/m3.
//
// Statuses of the time stepping: 0 done; 5 the material's density is not
// positive; 9 an array could not be allocated, or the stable step or a
// diffusion step failed (message 2139 says which, the callee's text on the
// console first).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "FEU/FEU_EXPOSITION_MOD.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace INC_INCENDIE_MOD {

// Conductivity law codes of the material.
enum CodeLambda : std::int32_t {
  LAMBDA_UTILISATEUR = 0,  // the user's conductivity (any code below 1)
  LAMBDA_PONDEREE = 22,    // (1 - alpha) upper limit + alpha lower limit
  LAMBDA_ANNEXE = 44,      // upper limit, a line from 140 to 160, lower limit
  LAMBDA_ANNEXE_BHP = 46,  // upper limit, the high-performance line from 165 to 185, lower limit
};

// The conductivity of a law code at theta; 0 for a code of none of the laws.
double LOC_LAMBDA(double theta, std::int32_t code, double lambda_utilisateur, double alpha);

// The heat capacity law of one concrete: its nodes, capacities and
// enthalpies (from 0 at 20 degrees).
struct LoiCapacite {
  std::array<double, 7> theta{20, 99, 100, 115, 200, 400, 1200};
  std::array<double, 7> c{};
  std::array<double, 7> H{};
};
// The law of water content u, constant specific heat cp (0: by law),
// density rho at 20 degrees, constant or by law.
LoiCapacite LOC_LOI_CAPACITE(double u, double cp, double rho, bool rho_invariant);
double LOC_ENTHALPIE(const LoiCapacite& loi, double theta);
double LOC_TEMPERATURE(const LoiCapacite& loi, double H);

// mode 0: H from theta; 1: theta from H; any other mode does nothing.
void LOC_EQUIVALENCE_CHALEUR_TEMPERATURE(int mode, double u, double cp, double rho, bool rho_invariant, double& theta,
                                         double& H);

// The gas side of one exposure at fire time t (minutes) with the surface
// emissivity: gas temperature, convection coefficient (-1: the gas
// temperature imposed on the outer face), emissivity times Stefan-Boltzmann,
// protection resistance.
void LOC_TRANSFERT_PAR_CONVECTION_RAYONNEMENT(const FEU_EXPOSITION_MOD::FEU_EXPO_STR& expo, double theta_defaut,
                                              double t, double emissivite, double& theta_g, double& hc, double& es,
                                              double& R);

// The cell temperatures at the end of D minutes (TMAILLE) and the highest
// each reached (TMAILLEX), one per cell, from T0, under the exposures
// EXPO_STRS (one per exposure number). `materiau` is the number printed in
// the density message.
void LOC_REPARTITION_DE_LA_TEMPERATURE(std::int32_t materiau, double D,
                                       const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                                       const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& MATERIAU,
                                       std::span<const FEU_EXPOSITION_MOD::FEU_EXPO_STR> EXPO_STRS, double T0,
                                       std::vector<double>& TMAILLE, std::vector<double>& TMAILLEX, int& ier);

// The time discretisation of D minutes under the stable step dtc: Nt steps
// of dt seconds (dt at most min(dtc, 1), at least two steps).
void LOC_DISCRETISATION(double D, double dtc, double& dt, std::int32_t& Nt);

}  // namespace INC_INCENDIE_MOD
