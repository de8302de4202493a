// FEU_MAILLAGE_MOD: the cell mesh of a fire section, its record
// "+FEU_MAILLAGE", its queries and the bound on its cell count. The
// module's other routines are declared by concept, each in a header of its
// own, in the same namespace:
//   FEU_MAILLAGE_DALLE       the layers of a slab strip;
//   FEU_MAILLAGE_RECTANGLE   the grid of a rectangle and its quarter turn;
//   FEU_MAILLAGE_POLYGONE    polygon outlines and the cells built on them
//                            (integrals, exposures, checks);
//   FEU_MAILLAGE_SYMETRIE    the mirror symmetries of an outline and the
//                            unfolding of a half or quarter mesh;
//   FEU_MAILLAGE_PERIMETRE   the Voronoi cells of a polygon section;
//   FEU_MAILLAGE_VORONOI     the exchange with the qvoronoi program;
//   FEU_MAILLAGE_CONSTANTES  the section constants of a bar (diffusion
//                            problems solved by the sparse solver program);
//   FEU_MAILLAGE_CHALEUR     the heat diffusion over the cells;
//   FEU_MAILLAGE_VTK         the mesh as a VTK file.
//
// A section is cut into convex polygonal cells in its own plane (y, z), y
// first. Each cell has a seed point, six integrals over its area about the
// section's origin (GEOMPROP: A, int y, int z, int y2, int z2, int yz) and
// its facets, listed as signed facet numbers: +f when the cell runs along
// facet f from its first end point to its second, -f the other way; with the
// signs applied a cell's facets go around it counter-clockwise. Each facet
// knows the cells on its two sides (rows 1 and 3 of FACET_MAILLE, 0 outside
// the section), its exposure code (row 2: 0 inside, the position of its
// exposure in the section's list on a heated face, -1 on a face exchanging no
// heat), its length and the distances of the cells' seeds to it. CDG is the
// area centroid of the section; the cell positions handed to the mechanics
// are relative to it.
//
// Arrays hold a capacity at least their count, stored column by column with
// 1-based accessors; they grow to the larger of the request and twice the old
// capacity, only along their last dimension (and FACETSID along its slots).
// A new mesh has room for 42 cells and seeds, 2 facets, 2 facet slots per
// cell and no facet end point.
//
// Record, key the fire section number: NBPOINTS, POINT_COORD(2, NBPOINTS),
// NBMAILLES, IDPOINT, IDSEC, NBFACETS (NBMAILLES each), GEOMPROP(6,
// NBMAILLES), S the facet slots, FACETSID(S, NBMAILLES), NBFACETSTOTAL,
// FACET_S_ENCHANGE, FACET_MAILLE(3, .), FACET_L_ECHANGE(3, .),
// FACET_EXTREMITE(2, .), NBPTCOORD, PTCOORD(2, NBPTCOORD), CDG (y, z).
//
// Statuses (MaillageStatut): 0 done; 1 a cell number beyond the mesh, or an
// output that is not a Voronoi diagram; 2 the database engine failed; 3 the
// memory ran short (the message says so); 200 no qvoronoi program; 201 no
// sparse solver program (the message gives its path); 202 qvoronoi stopped
// at its time bound; a file that cannot be opened gives its errno, a
// qvoronoi that fails its exit status. The message arguments are the
// caller's fixed-length texts, blank-padded.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace FEU_MAILLAGE_MOD {

enum MaillageStatut : int {
  FM_OK = 0,
  FM_INDEX = 1,    // a cell number beyond the mesh
  FM_BD = 2,       // the database engine failed (or refused a damaged record)
  FM_MEMOIRE = 3,  // an array could not be allocated
  FM_SANS_VORONOI = 200,  // no qvoronoi program to run
  FM_SANS_SOLVEUR = 201,  // no sparse solver program (the message: where it was looked for)
  FM_DELAI_VORONOI = 202,  // qvoronoi still running at its time bound, killed
};

// Capacities of a new mesh.
inline constexpr std::int32_t FM_CAPACITE_MAILLES = 42;
inline constexpr std::int32_t FM_CAPACITE_FACETTES = 2;
inline constexpr std::int32_t FM_SLOTS_INITIAUX = 2;

struct FEU_MAILLAGE_TYPE {
  std::int32_t NBPOINTS = 0;
  std::vector<double> POINT_COORD;  // 2 x capacity
  std::int32_t NBMAILLES = 0;
  std::vector<std::int32_t> IDPOINT, IDSEC, NBFACETS;  // capacity
  std::vector<double> GEOMPROP;                        // 6 x capacity
  std::int32_t NB_SLOTS = FM_SLOTS_INITIAUX;           // facet slots per cell of FACETSID
  std::vector<std::int32_t> FACETSID;                  // NB_SLOTS x capacity
  std::int32_t NBFACETSTOTAL = 0;
  std::vector<double> FACET_S_ENCHANGE;     // capacity
  std::vector<std::int32_t> FACET_MAILLE;   // 3 x capacity
  std::vector<double> FACET_L_ECHANGE;      // 3 x capacity
  std::vector<std::int32_t> FACET_EXTREMITE;  // 2 x capacity
  std::int32_t NBPTCOORD = 0;
  std::vector<double> PTCOORD;  // 2 x capacity
  double CDG[2] = {0.0, 0.0};

  // 1-based access, row r of column c.
  double& point(int r, std::int32_t c) { return POINT_COORD[std::size_t(2 * (c - 1) + r - 1)]; }
  double& geom(int r, std::int32_t c) { return GEOMPROP[std::size_t(6 * (c - 1) + r - 1)]; }
  std::int32_t& facette(int k, std::int32_t c) { return FACETSID[std::size_t(std::int64_t(NB_SLOTS) * (c - 1) + k - 1)]; }
  std::int32_t& cote(int r, std::int32_t f) { return FACET_MAILLE[std::size_t(3 * (f - 1) + r - 1)]; }
  double& distance(int r, std::int32_t f) { return FACET_L_ECHANGE[std::size_t(3 * (f - 1) + r - 1)]; }
  std::int32_t& extremite(int r, std::int32_t f) { return FACET_EXTREMITE[std::size_t(2 * (f - 1) + r - 1)]; }
  double& sommet(int r, std::int32_t p) { return PTCOORD[std::size_t(2 * (p - 1) + r - 1)]; }
  double point(int r, std::int32_t c) const { return POINT_COORD[std::size_t(2 * (c - 1) + r - 1)]; }
  double geom(int r, std::int32_t c) const { return GEOMPROP[std::size_t(6 * (c - 1) + r - 1)]; }
  std::int32_t facette(int k, std::int32_t c) const {
    return FACETSID[std::size_t(std::int64_t(NB_SLOTS) * (c - 1) + k - 1)];
  }
  std::int32_t cote(int r, std::int32_t f) const { return FACET_MAILLE[std::size_t(3 * (f - 1) + r - 1)]; }
  double distance(int r, std::int32_t f) const { return FACET_L_ECHANGE[std::size_t(3 * (f - 1) + r - 1)]; }
  std::int32_t extremite(int r, std::int32_t f) const { return FACET_EXTREMITE[std::size_t(2 * (f - 1) + r - 1)]; }
  double sommet(int r, std::int32_t p) const { return PTCOORD[std::size_t(2 * (p - 1) + r - 1)]; }

  // Capacities, in columns.
  std::int32_t capacite_points() const { return std::int32_t(POINT_COORD.size() / 2); }
  std::int32_t capacite_mailles() const { return std::int32_t(IDPOINT.size()); }
  std::int32_t capacite_facettes() const { return std::int32_t(FACET_S_ENCHANGE.size()); }
  std::int32_t capacite_sommets() const { return std::int32_t(PTCOORD.size() / 2); }
};

// The mesh handle: empty until a mesh is constructed.
using Maillage = std::unique_ptr<FEU_MAILLAGE_TYPE>;

// ---- construction, growth, record ---------------------------------------------------------

// An empty mesh in the handle (the one it held is deleted first).
void FEU_MAILLAGE(Maillage& MAILLAGE, int& ier, std::span<char> message);
// Frees the mesh; the handle becomes empty.
void FEU_MAILLAGE_DELETE(Maillage& MAILLAGE);
// Room for at least n entries (a total, not an increment); counts unchanged.
// A refused allocation stops at the array that failed: those grown before it
// keep their new room.
void LOC_EXTENDPOINTS(FEU_MAILLAGE_TYPE& MAILLAGE2, std::int32_t n, int& ier, std::span<char> message);
void LOC_EXTENDMAILLES(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t n, int& ier, std::span<char> message);
void LOC_EXTENDMAILLESFACET(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t n, int& ier, std::span<char> message);
void LOC_EXTENDFACETS(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t n, int& ier, std::span<char> message);
void LOC_EXTENDPT(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t n, int& ier, std::span<char> message);

// The mesh as the record of `cle`: FM_OK or FM_BD.
void FEU_MAILLAGE_ECRIRE_EN_BD(const FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t cle, int& ier);
// Reads the record of `cle` into a mesh just constructed; `existe` false (and
// the mesh untouched) when there is none.
void FEU_MAILLAGE_LIRE_EN_BD(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t cle, bool& existe, int& ier,
                             std::span<char> message);

// ---- queries ------------------------------------------------------------------------------

void FEU_MAILLAGE_GETNBMAILLE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t& nb);
// For each bar (POSITIONS 2 x m, DIAMETRES m), the highest temperature of the
// cells it may reach: a cell is left out when the bar's centre lies outside
// one of its sides by more than about its radius. -infinity when none.
void FEU_MAILLAGE_GETMAXLOCAL(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> POSITIONS,
                              std::span<const double> DIAMETRES, std::span<const double> TEMPERATURES,
                              std::span<double> TEMPERATUREATPOS);
// The centroid of cell i less CDG; FM_INDEX beyond the mesh.
void FEU_MAILLAGE_GETPOSMAILLE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t i, double& y, double& z, int& ier,
                               std::span<char> message);
// Under the strain e0 + gy (y - yc) + gz (z - zc) over cell i (compression
// positive), the fraction of its area where the strain is 0 or more and the
// mean strain there.
void FEU_MAILLAGE_GETFRACTIONCOMPRIMEE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t i, double e0, double gy,
                                       double gz, double& fraction, double& eps_moyen, int& ier,
                                       std::span<char> message);
// The centroid weighted by one modulus per cell (YOUNGX of NBMAILLES values,
// positive weighted area), else the area centroid.
void FEU_MAILLAGE_GET_NEUTRALFIBER(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> YOUNGX,
                                   double (&position)[2], int& ier, std::span<char> message);
void FEU_MAILLAGE_GET_CDG(const FEU_MAILLAGE_TYPE& MAILLAGE, double (&cdg)[2]);
// The resultants of one stress per cell (SIGMA, positive in compression)
// about CDG: N, M2 = int sigma (y - yG), M3 = int sigma (z - zG). FM_INDEX,
// the message and the outputs untouched when SIGMA is not one per cell.
void FEU_MAILLAGE_GET_NM(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> SIGMA, double (&efforts)[3],
                         int& ier, std::span<char> message);
// The six secant stiffnesses of one modulus per cell (YOUNGX) about CDG:
// int E, int E (y - yG), int E (z - zG), int E (y - yG)^2, int E (z - zG)^2,
// int E (y - yG)(z - zG), each cell's integrals over its own polygon.
// FM_INDEX as above.
void FEU_MAILLAGE_GET_SECANTSTIFFNESSEB(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> YOUNGX,
                                        double (&raideurs)[6], int& ier, std::span<char> message);

// ---- the cell bound -----------------------------------------------------------------------

// The most cells a section mesh may have: the mesh, its temperatures and
// its heat transfer must fit in memory and in a run of reasonable length.
inline constexpr std::int64_t FEU_NB_MAILLES_MAX = 1'000'000;
// The number of cells of step h across a size: the quotient truncated, with
// a relative margin so that a quotient which rounding leaves just under a
// whole number (0.30 / 0.025) keeps that number. -1 when the size or the step
// is not finite and positive, or when the count is beyond FEU_NB_MAILLES_MAX.
std::int64_t FEU_MAILLAGE_NB_PAS(double taille, double h);

}  // namespace FEU_MAILLAGE_MOD
