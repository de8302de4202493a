// FEU_MAILLAGE_MOD: the cell mesh of a fire section, its record
// "+FEU_MAILLAGE", its queries and the generators of slab and rectangular
// sections.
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
// The Voronoi diagram of a polygon section's sites comes from Qhull's
// qvoronoi, run without a shell on the exchange files voronoisectionin.txt
// (the sites) and voronoisectionout.txt (its regions "o" and ridges "Fv") of
// a private folder made in the working directory for the call and removed
// after it: the program named in qor.par, else the one beside the program
// (ressources/qhull-2020.2/bin), else the one on PATH.
//
// Statuses (MaillageStatut): 0 done; 1 a cell number beyond the mesh, or an
// output that is not a Voronoi diagram; 2 the database engine failed; 3 the
// memory ran short (the message says so); 200 no qvoronoi program; 201 no
// sparse solver program (the message gives its path); a file
// that cannot be opened gives its errno, a qvoronoi that fails its exit
// status. The message arguments are the caller's fixed-length texts,
// blank-padded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace FEU_MAILLAGE_MOD {

enum MaillageStatut : int {
  FM_OK = 0,
  FM_INDEX = 1,    // a cell number beyond the mesh
  FM_BD = 2,       // the database engine failed (or refused a damaged record)
  FM_MEMOIRE = 3,  // an array could not be allocated
  FM_SANS_VORONOI = 200,  // no qvoronoi program to run
  FM_SANS_SOLVEUR = 201,  // no sparse solver program (the message: where it was looked for)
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

// ---- section constants -------------------------------------------------------------------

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

// ---- the Voronoi exchange ------------------------------------------------------------------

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
// The Voronoi diagram of the first N sites (2 x N, y then z) through the
// exchange files; `programme` "" for LOC_PROGRAMME_QVORONOI(). No program:
// FM_SANS_VORONOI, the message lists the places looked at.
void LOC_ECHANGE_VORONOI(std::span<const double> POINTSTOVORONOI, std::int32_t N, EchangeVoronoi& v, int& ier,
                         std::span<char> message, const std::string& programme = {});

// ---- perimeters (tables of `lignes` rows, y and z first, one column a point) --------------

// Whether (y, z) lies inside the closed polygon (either direction; a point of
// the polygon is inside), by the angle it sees the polygon under; `angle`
// receives that sum (0 on a point of the polygon).
bool LOC_PERIMETRE_ESTDANSPERIMETRE(std::span<const double> perimetre, int lignes, double y, double z,
                                    double* angle = nullptr);
void LOC_PERIMETRE_GETBOUNDINGBOX(std::span<const double> perimetre, int lignes, double& ymin, double& ymax,
                                  double& zmin, double& zmax);
// Whether the section's perimeter (3 rows) is its own mirror image about y = 0
// and then about z = 0, and the part left to mesh (2 rows, counter-clockwise):
// the whole, a half (y >= 0 or z >= 0) or a quarter. A perimeter with no
// inside point found is refused (FM_INDEX).
void LOC_DETECTSYMMETRY(std::span<const double> PERIMETRE, bool& SYMETRIE_Y, bool& SYMETRIE_Z,
                        std::vector<double>& PERIMETRE_DECOUPE, int& ier, std::span<char> message);

// ---- building a polygon mesh -------------------------------------------------------------

// Mirrors a half or quarter mesh over the whole section, first in y, then in
// z; the facets on an axis become interior. A refused growth stops it (ier).
void LOC_DEPLIE_MAILLAGE(FEU_MAILLAGE_TYPE& MAILLAGE, bool SYMETRIE_Y, bool SYMETRIE_Z, int& ier,
                         std::span<char> message);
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

// ---- generators ---------------------------------------------------------------------------

// The most cells a section mesh may have: the mesh, its temperatures and
// its heat transfer must fit in memory and in a run of reasonable length.
inline constexpr std::int64_t FEU_NB_MAILLES_MAX = 1'000'000;
// The number of cells of step h across a size: the quotient truncated, with
// a relative margin so that a quotient which rounding leaves just under a
// whole number (0.30 / 0.025) keeps that number. -1 when the size or the step
// is not finite and positive, or when the count is beyond FEU_NB_MAILLES_MAX.
std::int64_t FEU_MAILLAGE_NB_PAS(double taille, double h);
// The cells of a polygon meshed at step h: at most its box over h squared
// (-1 as FEU_MAILLAGE_NB_PAS, or when a coordinate is not finite).
std::int64_t FEU_MAILLAGE_NB_MAILLES_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h);

// Regular grid of a rectangle of width W (along y) and thickness T (along z),
// centred at the origin, cells about h square (counts by FEU_MAILLAGE_NB_PAS,
// FM_INDEX with a message when one is refused); face exposures 1 y-, 2 y+,
// 3 z-, 4 z+.
void FEU_MAILLAGE_POUTRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                           std::span<char> message);
// The mesh turned a quarter turn in its plane, (y, z) -> (z, -y): seed
// points, grid points, cell integrals and centre of gravity. Facets, their
// cells, lengths and exposures are unchanged (the turn keeps the sense of
// the facet chains). In plane frames and grids a rectangle is turned so that
// its thickness (the section's height) runs along y, the axis their bending
// uses, its lower face (z-) at y = -T/2.
void FEU_MAILLAGE_QUART_DE_TOUR(FEU_MAILLAGE_TYPE& MAILLAGE);
// Layers across the thickness T (along y) of a slab strip of width W (along
// z), about h thick (count by FEU_MAILLAGE_NB_PAS); lower face exposure 1,
// upper 2, the sides -1.
void FEU_MAILLAGE_DALLE2D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                          std::span<char> message);
// Voronoi cells of a polygon section (PERIMETRE 3 x P: y, z, the position of
// the exposure of the side starting there), about h apart: sites in pairs
// across the sides so that the boundary is exact, random sites inside; a
// symmetric section meshed on a half or a quarter and unfolded. Statuses:
// those of the symmetry detection, 1000 or FM_MEMOIRE when the sites cannot
// grow, those of the Voronoi exchange and of the growths.
void FEU_MAILLAGE_PERIMETRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE, double h, int& ier,
                              std::span<char> message);

// ---- heat diffusion -----------------------------------------------------------------------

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

// ---- VTK file -----------------------------------------------------------------------------

// The mesh as a VTK XML PolyData file (ASCII) of that name, replaced when it
// exists: one polygon per cell from the start points of its facets, each
// point relative to the area centroid placed at ORIGINE + y' F(:, 2) + z'
// F(:, 3) (REPERE the 3 x 3 frame F by columns), the normal F(:, 1) for every
// cell, and in the same cell data the fields given (one value per cell):
// "temperature", "temperature_max", "sigma_axial". Reals with ten significant
// digits and their exponent letter. Written on the free unit of highest
// number among 10 to 42: status 1 and "all file unit opened" when there is
// none; the opening's error code and text when the file cannot be opened;
// status 1 when a field given has fewer values than the cells (no file).
void FEU_MAILLAGE_PRINTVTP(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> ORIGINE,
                           std::span<const double> REPERE, std::string_view nom, int& ier, std::span<char> message,
                           std::optional<std::span<const double>> TEMPERATURE = std::nullopt,
                           std::optional<std::span<const double>> TEMPERATUREMAX = std::nullopt,
                           std::optional<std::span<const double>> SIGXX = std::nullopt);

// ---- steady diffusion runs ----------------------------------------------------------------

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
