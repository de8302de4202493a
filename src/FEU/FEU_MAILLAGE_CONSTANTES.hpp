// The section constants of a bar over a cell mesh (part of FEU_MAILLAGE_MOD):
// axial and bending stiffnesses from the cell integrals, shear and torsion
// from steady diffusion problems over the cells (finite volumes) handed to
// the sparse solver program, and the signature of a mesh that tells two
// meshes of the same constants apart from the others.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// The fourteen section constants of a bar over a cell mesh.
struct SECTION_STIFFNESS {
  double EA = 0, YG0 = 0, ZG0 = 0, YGL = 0, ZGL = 0, ALPHA = 0, EIY = 0, EIZ = 0, GAY = 0, GAZ = 0, ECY = 0,
         ECZ = 0, GJ = 0, IPC = 0;
};

// The steady diffusion of one value per cell (PHI) under one conductivity
// (CONDUCT) and one source per unit area (SOURCE) per cell, by finite
// volumes: Dirichlet holds 0 on the outline; Neumann lets nothing through it
// and holds cell 1 at 0. The sparse system goes to the solver program of
// `repertoire` ("" for the program's own directory); PHI changes only on
// success, else the solve's status and message (FM_SANS_SOLVEUR and the
// program's path when there is no solver program).
void LOC_DIRICHLET_DIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                             std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                             std::span<char> message, const std::string& repertoire = {});
void LOC_NEUMANN_DIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                           std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                           std::span<char> message, const std::string& repertoire = {});
// The circulations of CONDUCT PHI along the boundary of the conducting cells
// (CONDUCT not 0) against the increments of y^2 + z^2, y and z; each boundary
// facet once, from its conducting cell, in that cell's direction.
void LOC_CIRCULATION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT, std::span<const double> PHI,
                     double& CIRC_R2, double& CIRC_Y, double& CIRC_Z, int& ier, std::span<char> message);
// The section constants from one Young's and one shear modulus per cell at
// each end of the bar: axial and bending stiffnesses (logarithmic mean of the
// ends), the moduli-weighted centroids, the principal angle; when MU0, MUL
// and SIGMA_T (2 x 2 x N) fit the mesh, the shear stiffnesses and centre
// (Neumann problems) and the torsion stiffness (Dirichlet problem, the
// smaller end), the six problems solved with one start of the solver program
// (ends of equal moduli share theirs). A zero axial stiffness gives zero
// constants and SIGMA_T.
void FEU_MAILLAGE_GET_SECANTSTIFFNESS(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> YOUNG0,
                                      std::span<const double> YOUNGL, std::span<const double> MU0,
                                      std::span<const double> MUL, std::span<double> SIGMA_T,
                                      SECTION_STIFFNESS& resultat, int& ier, std::span<char> message,
                                      const std::string& repertoire = {});
// The signature of a mesh: every value its section constants depend on
// (the counts, the cell integrals and facets, the facets' sides, lengths,
// distances and end points, the vertices, CDG), capacities left out; two
// meshes of one signature give the same constants.
void FEU_MAILLAGE_SIGNATURE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::vector<double>& signature);
// The logarithmic mean of two end values (their mean when they are close).
double LOC_MOYENNE_LOG(double x0, double xL);

}  // namespace FEU_MAILLAGE_MOD
