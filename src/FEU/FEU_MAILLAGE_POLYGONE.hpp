// Polygon outlines and the cells built on them (part of FEU_MAILLAGE_MOD):
// inside tests and boxes of outlines (tables of `lignes` rows, y and z
// first, one column a point), the outline as a first cell, the cell
// integrals from the facets, the exposures of the boundary facets and the
// checks a mesh passes before the diffusion.
#pragma once

#include <cstdint>
#include <span>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// Whether (y, z) lies inside the closed polygon (either direction; a point of
// the polygon is inside), by the angle it sees the polygon under; `angle`
// receives that sum (0 on a point of the polygon).
bool LOC_PERIMETRE_ESTDANSPERIMETRE(std::span<const double> perimetre, int lignes, double y, double z,
                                    double* angle = nullptr);
void LOC_PERIMETRE_GETBOUNDINGBOX(std::span<const double> perimetre, int lignes, double& ymin, double& ymax,
                                  double& zmin, double& zmax);
// The area enclosed by the polygon (m2, either direction), by the shoelace
// formula: |sum (y_i z_i+1 - y_i+1 z_i)| / 2.
double FEU_MAILLAGE_AIRE_PERIMETRE(std::span<const double> perimetre, int lignes);
// GEOMPROP of every cell from its point and its oriented facets.
void LOC_CALCUL_GEOMPROP(FEU_MAILLAGE_TYPE& MAILLAGE);
// Each boundary facet takes the exposure (row 3 of the perimeter) of the
// perimeter side nearest its middle.
void LOC_AFFECTE_EXPO(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE);
// 0 when the mesh is fit for the diffusion (closed facet chains, sides, positive
// surfaces, lengths and areas, equal lengths across interior facets), else 1.
void LOC_MAILLAGE_CHECKOKFORDIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, int& ier);
// The cut perimeter (2 rows) as cell 1, one boundary facet a side.
void LOC_ADDPERIMETERTOMAILLAGE(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE_DECOUPE, int& ier,
                                std::span<char> message);
// flag := 0 when (y, z) lies closer than about 0.894 espacement to a cell point.
void LOC_ADDPOINTTOVORONOI(const FEU_MAILLAGE_TYPE& MAILLAGE, double y, double z, double espacement, int& flag);

}  // namespace FEU_MAILLAGE_MOD
