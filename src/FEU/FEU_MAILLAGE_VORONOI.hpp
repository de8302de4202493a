// The Voronoi exchange of FEU_MAILLAGE_MOD: the Voronoi diagram of a polygon
// section's sites comes from Qhull's
// qvoronoi, run without a shell on the exchange files voronoisectionin.txt
// (the sites) and voronoisectionout.txt (its regions "o" and ridges "Fv") of
// a private folder made in the working directory for the call and removed
// after it: the program named in qor.par, else the one beside the program
// (ressources/qhull-2020.2/bin), else the one on PATH.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace FEU_MAILLAGE_MOD {

// What one exchange reads back, numbered as qvoronoi numbers them (from 0).
struct EchangeVoronoi {
  std::int32_t nv = 0;                      // Voronoi vertices; vertex 0 is at infinity
  std::vector<double> SUMMITSVORONOI;       // 2 x nv: column j + 1 holds vertex j
  std::vector<std::int32_t> SUMMITSVINDEX;  // nv zeros, for the mesh numbers of the vertices
  std::int32_t maxn = 0;                    // the largest vertex count of a region
  std::vector<std::int32_t> CELLS;          // (maxn + 2) x N: -1, n, the n vertices, -1 beyond
  std::int32_t R = 0;                       // ridges
  std::vector<std::int32_t> EDGES;          // 5 x R: site, site, vertex, vertex, 0
};

// The qvoronoi program to run, "" when there is none.
std::string LOC_PROGRAMME_QVORONOI();
// The time qvoronoi is given for N sites, in seconds: 30 s and 0.1 ms a
// site, several times what it takes on the sites of a mesh (about 25 us a
// site: 5 s for 200,000), so that only a diagram it cannot settle reaches
// it.
double FEU_MAILLAGE_DELAI_VORONOI(std::int32_t N);
// The Voronoi diagram of the first N sites (2 x N, y then z) through the
// exchange files; `programme` "" for LOC_PROGRAMME_QVORONOI(), `delai` the
// time bound in seconds (0 or less: FEU_MAILLAGE_DELAI_VORONOI(N)). No
// program: FM_SANS_VORONOI, the message lists the places looked at. The
// program still running at the bound: killed, FM_DELAI_VORONOI, the message
// names it and the bound. A program that fails: its exit status (128 and
// the signal for one killed), the message names it and the status.
void LOC_ECHANGE_VORONOI(std::span<const double> POINTSTOVORONOI, std::int32_t N, EchangeVoronoi& v, int& ier,
                         std::span<char> message, const std::string& programme = {}, double delai = 0.0);

}  // namespace FEU_MAILLAGE_MOD
