// FEU_CARA_SECANTE_MOD: the hot section mechanics of fire bars. This part
// holds the laws of heated concrete and steel (EN 1992-1-2) and the two
// section integrations built on them: the concrete cells of a section mesh
// and the rebars or tendons of the section, under a trial strain plane;
// the gathering of a fire bar's data: its rebars and tendons placed in the
// section with their properties and temperatures, the mean of its forces
// over its study sections, its cold frame and eccentricities.
//
// Signs: total strains positive in extension; stresses, resultants and the
// law strain u positive in compression. Strain plane about the mesh's centre
// of gravity, at (Y, Z) from it: 210 E1 - Y E2; 220 E1 + Y E2; 310
// E1 + Z E2 - Y E3.
//
// Every routine is a pure function of its arguments: the reduction-factor
// tables are constants, and what a caller carries from one iteration to the
// next (the tendons' reference plane strains) goes through its arguments.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "FEU/ARM_ARMATURE_MOD.hpp"
#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"
#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace FEU_CARA_SECANTE_MOD {

// A value of a 13-row table (one row per 100 degrees from 0 to 1200) at
// theta: theta clamped to [20, 1200], k = int(0.9999 theta / 100), linear
// between rows k and k + 1.
double LOC_INTERPOLER(const double (&table)[13], double theta);

// ---- concrete ------------------------------------------------------------------------------

// The free thermal strain of concrete at theta (siliceous or calcareous
// aggregates); 0 when the thermal strain is switched off or below 20 degrees.
void LOC_LOIS_DILATATION_BETON(bool siliceux, bool dilatation, double theta, double& eps_th);

// Stress (positive in compression) and secant modulus of concrete under the
// total strain `eps`: thermal strain at `theta` (current temperature),
// strength at `theta_max` (highest temperature reached); u = eps_th - eps.
// Ascending branch 3 u f / (e1 (2 + (u/e1)^3)), linear descent to 0 at ecu1;
// in extension 1.5 f u / e1 when tension is admitted, else 0.
void LOC_LOIS_FORCE_DEFORMATION_BETON(bool siliceux, bool dilatation, bool traction, double theta,
                                      double theta_max, double eps, double fck, double& sigma, double& module,
                                      double& eps_th);

// The concrete of a section mesh under the strain plane TAB_DEF_TOT (2 values
// for 210 and 220, 3 for 310): each cell's stress into TAB_SIGB_MAIL (one per
// cell), the resultants (N, M2, M3) and the six secant stiffnesses about the
// mesh's centre of gravity. Without tension a cell cut by the neutral line is
// taken at the mean strain of its compressed part, its stress and modulus
// scaled by that part's share of its area.
void LOC_INTEGRATION_EFFORTS_BETON(int type, std::span<const double> TMAILLE, std::span<const double> TMAILLEX,
                                   const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                                   std::span<const double> TAB_DEF_TOT, bool siliceux, bool dilatation,
                                   bool traction, double fck, double (&efforts)[3], double (&raideurs)[6],
                                   std::span<double> TAB_SIGB_MAIL);

// ---- steel ---------------------------------------------------------------------------------

// Class code of class X rebars; rolling code of cold-worked rebars; tendon
// kind of cold-worked wires and strands.
inline constexpr std::int32_t CLASSE_X = 13;
inline constexpr std::int32_t CLASSE_N = 108;
inline constexpr std::int32_t ECROUI = 622;
inline constexpr std::int32_t FILS_TORONS = 1;

// The factors of one steel at theta: fsy/fyk, fsp/fyk, Es/Es20, and the
// strain limits et, eu (0.15 and 0.2 for rebars).
struct FacteursAcier {
  double ky = 0.0, kp = 0.0, kE = 0.0, eps_t = 0.0, eps_u = 0.0;
};
FacteursAcier LOC_FACTEURS_ARMATURE(std::int32_t classe, std::int32_t laminage, double theta);
FacteursAcier LOC_FACTEURS_PRECONTRAINTE(std::int32_t bar_toron, double theta);

// Stress magnitude of steel at the strain magnitude x (x >= 0): linear to fp,
// elliptic to fy at 0.02, plateau to et, linear descent to 0 at eu.
double LOC_LOI_ACIER(double x, double fy, double fp, double E, double eps_t, double eps_u);

// The steel items of a section (rebars, or tendons when `precontrainte`) under
// the strain plane TAB_DEF_EXT about the mesh's centre of gravity `cdg`:
// their contribution to (N, M2, M3) and the six stiffnesses (both zeroed at
// entry) and each item's stress into TAB_SIGAS. Items: positions TAB_PAS
// (2 x n), areas, initial strains (tendons), strengths at 20 degrees,
// temperatures, kind codes (BAR_TORON read for tendons, CHAUD_FROID and
// CLASSES for rebars; CLASSES empty: class N), moduli at 20 degrees.
// Tendons carry OPT_EPS0PFROID (the plane strain at each tendon in the
// reference state, in; the current one, out) and OPT_TAB_SIGASPREC (the
// reference stresses, out); a tendon call without them does nothing.
void LOC_INTEGRATION_EFFORTS_ACIERS(bool precontrainte, int type, const double (&cdg)[2], std::int32_t n,
                                    std::span<const double> TAB_PAS, std::span<const double> TAB_AS,
                                    std::span<const double> EPS0AS, std::span<const double> FSYKAS,
                                    std::span<const double> TAB_TEMPAS, std::span<const std::int32_t> BAR_TORON,
                                    std::span<const std::int32_t> CHAUD_FROID, std::span<const double> TAB_ES,
                                    bool dilatation, std::span<const double> TAB_DEF_EXT, double (&efforts)[3],
                                    double (&raideurs)[6], std::span<double> TAB_SIGAS,
                                    std::span<const std::int32_t> CLASSES = {},
                                    std::span<double> OPT_EPS0PFROID = {},
                                    std::span<double> OPT_TAB_SIGASPREC = {});

// ---- tables of a fire case's iteration ---------------------------------------------------
// Owned by the fire load case resolution for the whole case, by internal bar
// number b (1..nbar): CARA0 the 16 cold characteristics (1 Sx, 2 Sy, 3 Sz,
// 4 J, 5 Iy, 6 Iz, 7 polar inertia, 8-10 and 11-13 the cold end
// eccentricities, 14 the cold angle, 15-16 the torsion-centre offsets); SX0
// the cold area law SX(1..3); PCDG the thermal frame (yG, zG, angle);
// DEF_THERM the equivalent thermal strain plane and DEF_THERM_PREC the total
// plane in the thermal frame (nkr each); EPS0PFROID the tendons' cold
// reference strains (ncabmax per bar). barre_echec: the user number of the
// bar whose step stopped the last pass, 0 when none did.
struct TablesFeu {
  std::int32_t nbar = 0, nkr = 0, ncabmax = 0;
  std::int32_t barre_echec = 0;
  std::vector<double> CARA0, SX0, PCDG, DEF_THERM, DEF_THERM_PREC, EPS0PFROID;
  // Every table for nbar bars with nkr strain components, zero.
  void allouer(std::int32_t n, std::int32_t k) {
    nbar = n;
    nkr = k;
    CARA0.assign(std::size_t(16 * n), 0.0);
    SX0.assign(std::size_t(3 * n), 0.0);
    PCDG.assign(std::size_t(3 * n), 0.0);
    DEF_THERM.assign(std::size_t(k * n), 0.0);
    DEF_THERM_PREC.assign(std::size_t(k * n), 0.0);
  }
  void allouer_cables(std::int32_t m) {
    ncabmax = m;
    EPS0PFROID.assign(std::size_t(m) * std::size_t(nbar), 0.0);
  }
  double& cara0(std::int32_t b, int c) { return CARA0[std::size_t(16 * (b - 1) + c - 1)]; }
  double cara0(std::int32_t b, int c) const { return CARA0[std::size_t(16 * (b - 1) + c - 1)]; }
  std::span<double> ligne_cara0(std::int32_t b) { return std::span(CARA0).subspan(std::size_t(16 * (b - 1)), 16); }
  std::span<const double> ligne_cara0(std::int32_t b) const {
    return std::span(CARA0).subspan(std::size_t(16 * (b - 1)), 16);
  }
  std::span<const double> sx0(std::int32_t b) const { return std::span(SX0).subspan(std::size_t(3 * (b - 1)), 3); }
  std::span<double> sx0(std::int32_t b) { return std::span(SX0).subspan(std::size_t(3 * (b - 1)), 3); }
  std::span<double> pcdg(std::int32_t b) { return std::span(PCDG).subspan(std::size_t(3 * (b - 1)), 3); }
  std::span<double> def_therm(std::int32_t b) {
    return std::span(DEF_THERM).subspan(std::size_t(nkr * (b - 1)), std::size_t(nkr));
  }
  std::span<const double> def_therm(std::int32_t b) const {
    return std::span(DEF_THERM).subspan(std::size_t(nkr * (b - 1)), std::size_t(nkr));
  }
  std::span<double> def_therm_prec(std::int32_t b) {
    return std::span(DEF_THERM_PREC).subspan(std::size_t(nkr * (b - 1)), std::size_t(nkr));
  }
  std::span<double> eps0pfroid(std::int32_t b) {
    return std::span(EPS0PFROID).subspan(std::size_t(ncabmax) * std::size_t(b - 1), std::size_t(ncabmax));
  }
};

// ---- strain plane and secant law of a heated section -------------------------------------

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


// ---- steel items of a fire section --------------------------------------------------------

// Statuses of the placing of the steel items.
inline constexpr int PA_ACIER_ABSENT = 9;     // steel type not defined
inline constexpr int PA_ACIER_ILLISIBLE = 10;  // steel type unreadable
inline constexpr int PA_ENROBAGE = 16;         // cover beyond the section size B
inline constexpr int PA_DIAMETRE = 17;         // bar wider than twice its cover
inline constexpr int PA_HORS_SECTION = 19;     // message 2156 wording: a steel item outside the mesh
inline constexpr int PA_RESISTANCE = 26;       // modulus negative or no yield strength

// Each entry i of the layout ARM lumped at one point TAB_PAS(:, i) (2 x n) of
// the mesh axes: its own coordinates when its cover is negative, else from
// its face code and cover in the section of kind `genre` (slab, rectangle,
// perimeter), height B (its thickness) and width H. The height runs along y
// in plane frames and grids and for a slab, along z for the other kinds in
// a space frame (the frame of SEC_SECTION_MOD::SEC_MAILLER); WY and
// INFERIEURE are the lower face (-B/2), VY and CUMULER the upper (+B/2), WZ
// and VZ the sides (-H/2, +H/2). A cover above B stops at that entry
// (status 16, message 2156).
void LOC_POSITION_ARMATURES(int type, std::int32_t genre, double B, double H, const ARM_ARMATURE_MOD::ARM_STR& ARM,
                            std::int32_t n, std::span<double> TAB_PAS, int& ier);

// The properties of each entry from its steel type (area q A, modulus, fyk,
// class and rolling codes, no initial strain) and its temperature: the
// hottest cell its bar's disc reaches. `barre` is the kernel bar number
// (messages name its user number). Statuses 9, 10, 17, 26 with their
// messages, 16 when a bar reaches no cell of the mesh (2156, wording 19);
// entries before the failing one keep their values.
void LOC_PARAM_ARMATURES(std::int32_t barre, const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                         std::span<const double> TEMPERATURES, const ARM_ARMATURE_MOD::ARM_STR& ARM,
                         std::span<std::int32_t> CLASSES, std::int32_t n, std::span<const double> TAB_PAS,
                         std::span<double> TAB_AS, std::span<double> EPS0AS, std::span<double> FSYKAS,
                         std::span<double> TAB_TEMPAS, std::span<std::int32_t> BAR_TORON,
                         std::span<std::int32_t> CHAUD_FROID, std::span<double> TAB_ES, int& ier);


// Where each cable TAB_ICAB(i) crosses the section of bar `barre` at the
// point t P1 + (1 - t) P2 of its axis (ends with their eccentricities EXC;
// the driver passes t = 0.5): TAB_PAP(:, i) in the mesh axes, cdg the mesh's
// centre of gravity in them. Plane problems: the global Y offset of the
// passing point plus yc, z 0; space frames: its offsets along the bar's
// local y and z (cold frame with beta) plus yc, zc. Status 26 after message
// 2166 when a cable does not cross the section exactly once; the frame's
// status when the bar's nodes cannot be read.
void LOC_POSITION_CABLES(int type, std::int32_t barre, std::span<const double> EXC, int code_orientation,
                         double beta, double t, const double (&cdg)[2], std::span<const std::int32_t> TAB_ICAB,
                         std::int32_t n, std::span<double> TAB_PAP, VUES::VueV WB, VUES::VueK KB, int& ier);

// The properties of each tendon i from its cable TAB_ICAB(i) and the cable's
// prestressing device: area m Ap with m the cable's unit count (its sign
// only tells the tensioning order), modulus Ep, fpk, initial strain
// sigma_t / Ep, radius of the equivalent disc of area Ap, cold-worked wires
// and strands; its temperature is the hottest cell that disc reaches. An
// entry whose cable number is not positive, or whose device is absent, is
// skipped. Statuses 9 (cable absent, 2164), 10 (cable unreadable, 2165), 26
// (no modulus or strength, 2163; a tendon that reaches no cell of the mesh,
// 2166), the device reader's on its failure.
void LOC_PARAM_PREC(std::int32_t barre, const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                    std::span<const double> TEMPERATURES, std::span<std::int32_t> TAB_ICAB,
                    std::span<double> TAB_RAY_CAB, std::int32_t n, std::span<const double> TAB_PAP,
                    std::span<double> TAB_AP, std::span<double> EPS0AP, std::span<double> FSYKAP,
                    std::span<double> TAB_TEMPAP, std::span<std::int32_t> BAR_TORON_P,
                    std::span<std::int32_t> CHAUD_FROID_P, std::span<double> TAB_EP, int& ier);

// ---- mean bar forces ----------------------------------------------------------------------

// Statuses of the mean forces.
inline constexpr int EM_COMPTE = 11;     // the bar's study sections cannot be counted
inline constexpr int EM_LECTURE = 12;    // a study section cannot be read
inline constexpr int EM_SANS_EFFORT = 13;  // no study section carries forces over a length

// Result kind of the fire cases.
inline constexpr int RESU_CAS_FEU = 15;

// The mean along bar `barre` (user number) of the forces that the results of
// fire case `cas` hold at its study sections: trapezoidal integral from the
// first to the last section carrying forces, over the length between them;
// a single such section gives its own forces. EFF_MOY holds one value per
// component (N, Vy, Mz in a plane frame; all six in space); IOK receives the
// flags of the last section read. Statuses 11 and 12 after message 2126,
// 13 after message 2153; a failed read keeps the mean of the sections before.
// With `lus` (the case's record read once) the sections come from it, with
// the same values and statuses.
// The fire case's results record read once for a pass over the fire bars,
// with the rank of each bar's user number in it (the last that carries it):
// each bar then reads its sections from it, not the whole record again.
struct ResultatsCas {
  std::int32_t cas = 0;
  QOR_RESU_RESULTATS::RESU_STR r;
  std::unordered_map<std::int32_t, std::int32_t> rangs;
  int ier = 0;  // the read's status, as the section reader gives it (LIR_NON_LU, LIR_CAS_INVALIDE)
};
// Reads the results of fire case `cas` into `lus`.
void LOC_LIRE_RESULTATS_CAS(std::int32_t cas, ResultatsCas& lus);

void LOC_CALCUL_EFF_MOYEN(std::int32_t barre, std::int32_t cas, std::span<std::int32_t> IOK,
                          std::span<double> EFF_MOY, int& ier, ResultatsCas* lus = nullptr);


// ---- cold bar frame and eccentricities ----------------------------------------------------

// The cold frame of kernel bar `barre`: end positions POS (6: P1 = X1 + e1,
// P2 = X2 + e2 with EXC = e1, e2 in global components; Z of the nodes 0 in
// plane problems) and REPERE_FROID (3 x 3 by columns: local x, y, z). y is
// the horizontal normal to the bar ((0, 1, 0) for a bar exactly vertical),
// z = x ^ y, both turned by beta about x. Status 2 when the bar has not two
// nodes, the kernel's status when a read fails; the outputs are then not
// all written.
void FEU_GET_REPEREAFROID(int type, std::int32_t barre, std::span<const double> EXC, double beta, VUES::VueV WB,
                          VUES::VueK KB, std::span<double> POS, std::span<double> REPERE_FROID, int& ier);

// Moves the axis of a bar by (dy, dz) of its local axes, added to both end
// eccentricities (6), and turns beta by dbeta. The frame's status is
// returned; the offsets are applied whatever it is.
void LOC_COMPOSE_EXCENTREMENT(int type, std::int32_t barre, std::span<const double> decalage, std::span<double> EXC,
                              double& beta, VUES::VueV WB, VUES::VueK KB, int& ier);

// The axial stiffness, stiffness centroid (yG, zG), principal bending
// stiffnesses and principal angle of a section's stiffness terms K (6: sums
// of E A, E A dy, E A dz, E A dy2, E A dz2, E A dy dz about the mesh's centre
// of gravity). Flag 1: K1 or a principal stiffness not positive (nothing
// written when K1 is); 2: the centroid does not cancel the first moments
// (only yG, zG written); else 0.
void LOC_3X3MATRIX2PARAMETERS(std::span<const double> K, double& EA, double& EI1, double& EI2, double& theta,
                              double& yG, double& zG, int& drapeau);

// ---- the iteration's driver over the fire bars ---------------------------------------------

// Everything known of one fire bar for one pass: identity, cold geometry,
// section, cell temperatures and mesh, concrete, rebars (first layout) and
// tendons crossing it (placed at mid-bar), mean forces.
struct DonneesBarre {
  std::int32_t barre = 0, ext = 0, section = 0;
  std::array<double, 6> EXC{};  // cold e1, e2
  double beta = 0;
  double taille1 = 0, taille2 = 0, ALPHA = 0;
  std::int32_t materiau = 0, num_maillage = 0, genre = 0;  // genre: the section's kind
  std::vector<double> TMAILLE, TMAILLEX;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE MAILLAGE;
  double cdg[2] = {0, 0};
  std::array<double, 6> POS{};
  std::array<double, 9> REPERE_FROID{};
  double fck = 0, dilatation = 0;
  bool siliceux = false, traction = false;
  std::int32_t NT = 0;
  std::vector<double> TAB_PAS, TAB_AS, TAB_ES, FSYKAS, EPS0AS, TAB_TEMPAS;
  std::vector<std::int32_t> CHAUD_FROID, BAR_TORON, CLASSES;
  std::int32_t NCAB = 0;
  std::vector<std::int32_t> TAB_NUM_CAB, CHAUD_FROID_P, BAR_TORON_P;
  std::vector<double> TAB_PAP, TAB_RAY_CAB, TAB_AP, TAB_EP, FSYKAP, EPS0AP, TAB_TEMPAP;
  int code_orientation = 300;
  std::vector<double> EFF_MOY;
};

// Statuses of the bar data beyond those of the steel items and mean forces:
// 1 section absent (2142), 2 unreadable (2143), 3 and 4 temperatures
// unreadable (2126), 5 and 6 material (2144, 2145), 25 fck (2160), 7 and 8
// rebar layout (2146, 2147; 8 also for the case record or a cable missing),
// 27 the section's mesh cannot be read (2139/12), 28 no temperatures for
// the section and fire, or not one per cell (2159).
inline constexpr int DB_LECTURE_ARMATURE = 8;
inline constexpr int DB_MAILLAGE = 27;
inline constexpr int DB_TEMPERATURES = 28;

// The cell meshes and temperature fields of the fire sections as a fire case
// read them, by section: read once per case, not once per bar and pass (the
// fields do not change while the case iterates).
struct SectionLue {
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE MAILLAGE;
  std::vector<double> TMAILLE, TMAILLEX;
};
struct CacheSections {
  std::int32_t feu = 0;
  std::map<std::int32_t, SectionLue> sections;
  std::int64_t lectures = 0;  // sections read from the database
};

// The data of fire bar `barre` (record `rec` of the fire-section table) for
// fire `feu`, fire case `cas`, on the record `chargement` (phase flag) of the
// case. IOK: the flag list of the mean forces.
void LOC_DONNEES_BARRE(int type, std::int32_t barre, const FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec,
                       std::int32_t feu, std::int32_t cas, std::int32_t chargement, bool phase,
                       const TablesFeu& T, std::span<std::int32_t> IOK, VUES::VueV WB, VUES::VueK KB,
                       DonneesBarre& d, int& ier, CacheSections* cache = nullptr, ResultatsCas* lus = nullptr);

// What the storage of a bar's hot results receives.
struct ResultatsBarre {
  const DonneesBarre* d = nullptr;
  int type = 0;
  std::span<const double> KR, CARA0, PCDG, DEF_THERM, DEF_TOT;
  double E0 = 0;
  std::span<const double> SIGB, SIGAS, SIGAP;
};
// The hot results table of the fire case: storing one bar (the stored-bar
// count raised by one), writing the table.
struct StockageChaud {
  std::function<void(const ResultatsBarre&, std::int32_t& compte, int& ier)> stocker;
  std::function<void(std::int32_t cas, int& ier)> ecrire;
};

// Status of the storage: the table could not take the record.
inline constexpr int ST_TABLE = 15;

// The hot results of one bar into the fire case's table: its identity, KR
// and their ratios to the cold E0 A, E0 I, the thermal frame (yG; zG and the
// angle in space), the planes, the mean forces, the cold ends, frame, length,
// section height, material expansion, E0, cold constants, the mesh centre,
// every cell (centroid from the mesh centre, stress, temperature, highest
// temperature), rebar and tendon. A bar already in the table is replaced in
// its place, a new one appended; compte raised by one. Status 15 when the
// table cannot grow.
void LOC_STOCKAGE_RESULTATS(FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE& table, const ResultatsBarre& r,
                            std::int32_t& compte, VUES::VueV WB, VUES::VueK KB, int& ier);

// Statuses of the driver.
inline constexpr int CS_E_NUL = 10;
inline constexpr int CS_INSTABLE = 14;
inline constexpr int CS_ECRITURE = 100;
inline constexpr int CS_CABLE_HORS_BARRE = 200;

// One iteration over the active fire bars (internal order): each bar's data,
// the hot strain plane from its mean forces (with tendons, the cold reference
// state first: their reference strains those of iteration 1), the strain and
// (with `repere`) stiffness tests, the thermal tables written back, the
// tendons' tensions corrected, the hot characteristics given to the kernel
// (at the bar's cold E) and to the bar's fire-section record, the axis moved
// by the thermal centre. When every bar passed, a final pass with the frames
// renewed stores each bar's results and the table is written. converge: every
// bar passed (and the final pass made); critere: the stiffness test's state
// (set by an update pass). Statuses: those of the bar data, 10 E <= 0, 14
// (2152), 100 (2126, table not written), 200 (2166, a tendon's cable not
// found in the bar), the kernel facade's.
void FEU_CARA_SECANTE(std::int32_t iteration, bool repere, std::int32_t feu, std::int32_t cas,
                      std::int32_t chargement, bool phase, bool dilatation, TablesFeu& T,
                      const StockageChaud& stockage, VUES::VueV WB, VUES::VueK KB, bool& converge, bool& critere,
                      int& ier, CacheSections* cache = nullptr);

// The factor from MPa to the stress unit of a material's unit code: 101
// MPa, 102 t/m2, 103 kN/m2; 1 for any other code.
double LOC_UNIT(std::int32_t code);

}  // namespace FEU_CARA_SECANTE_MOD
