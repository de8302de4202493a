// QRN_NOYAU_COMPATIBILITE: the kernel facade, the one door through which the
// analyses create the kernel structure and define and read its nodes,
// supports, bars, section characteristics, study points, loads, global
// stiffness, solution, results and influence lines.
//
// Every entry only translates between the callers' conventions and the
// kernel's interface layers (QOR_G1..QOR_G8, QOR_LGN_INFLUENCE): it converts
// no units, renumbers nothing (callers pass the kernel's numbers, 1 to the
// maxima of the structure), keeps no data between calls and prints nothing.
//
// Calling convention:
//   - the option comes first where the entry has one: 0 reads, 1 defines
//     (other values where an entry says so); the status comes last;
//   - integer flags on input: any non-zero value is true; on output 0 or 1;
//   - arrays hold DIM values (2 for problem types 210 and 220, 3 for 310) for
//     coordinates, eccentricities and cosines, NDL values (3, or 6 for 310)
//     for node vectors; the caller passes at least that many;
//   - status: 0 on success. The kernel codes an entry lists become the small
//     codes of its own table (the enums below); any other kernel code (4DNN0,
//     or 10 and 100 of the special bars) reaches the caller unchanged. Every
//     path sets the status; a call that fails never answers 0.
//
// The characteristics converters QRN_LIT_CARAS_1/2, QRN_CARA_RDM_BAR_PSE and
// QRN_CARA_RDM_BAR_FEU answer kernel codes, not small codes.
//
// Called by the model definition, the structure database, the phasing and
// load cases, the run drivers, moving loads, dynamics, fire, prestress, creep
// and drawing. One thread; the entries may interleave as the kernel's order
// (structure, nodes, supports, bars, study points, stiffness, loads, solution,
// reads) allows.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include <vector>

#include "Memoire/VUES.hpp"
#include "Noyau_double/MAT_SPARSE_COO.hpp"
#include "Noyau_double/QOR_C2_VAR_LIN.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_G6NL_MATRICE.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_G7_CHARGES.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_I6_MATRICE.hpp"
#include "Noyau_double/QOR_H7_CHARGES.hpp"
#include "Noyau_double/QOR_H8_RESULTATS.hpp"
#include "Noyau_double/QOR_J6_MATRICE.hpp"
#include "Noyau_double/QOR_K6_MATRICE.hpp"
#include "Noyau_double/QOR_K7_CHARGES.hpp"
#include "Noyau_double/QOR_K8_RESULTATS.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_P6_MATRICE.hpp"
#include "Noyau_double/QRN_OPERATEURS.hpp"
#include "Noyau_double/QOR_MAIND_MOD.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"
#include "Noyau_double/QOR_ROT_ROTATIONS.hpp"
#include "Noyau_double/QOR_S2_BARRES.hpp"
#include "Noyau_double/QOR_T2_BARRES.hpp"
#include "Noyau_double/TIM_HHT_MOD.hpp"

namespace QOR_LGN_INFLUENCE {
class QOR_LGN_TRAVAIL_FIL;
}

namespace QRN_NOYAU_COMPATIBILITE {

using VUES::VueK;
using VUES::VueV;

// ============================================================================
// Structure, nodes and supports
// ============================================================================

// Small codes of QRN_DEF_STRUCTURE.
enum CodeStructure : int {
  STR_MEMOIRE = 1,         // 40010 kernel zone exhausted
  STR_OPTION = 2,          // 40001 option other than 0 and 1
  STR_TYPE_PB = 3,         // 41010 problem type not 210, 220, 310
  STR_MAX_NOEUDS = 4,      // 42010 node maximum not positive
  STR_MAX_BARRES = 5,      // 44010 bar maximum not positive
  STR_MAX_APPUIS = 6,      // 43010 support maximum negative
  STR_PAS_DE_STRUCTURE = 7,  // 40020 no structure to read
};
// Option 1 creates the structure of type_pb (210, 220, 310; any other value
// is refused) with its three maxima (0 supports allowed) in a kernel zone
// whose work-memory header the caller has just written. Option 0 reads them
// back (type 0 and zero maxima, code 7, when there is no structure).
void QRN_DEF_STRUCTURE(int option, int& type_pb, int& max_noeuds, int& max_barres,
                       int& max_appuis, VueV WB, VueK KB, int& ier);

// Bytes of kernel zone the creation of a structure of problem type type_pb
// with these maxima takes: its descriptor and its node, bar and support
// tables (the records of the objects come as they are defined). A type not
// known yet counts as a plane frame, the smallest; negative maxima count as 0.
std::int64_t QRN_OCTETS_STRUCTURE(int type_pb, std::int64_t max_noeuds, std::int64_t max_barres,
                                  std::int64_t max_appuis);
// Bytes of a kernel zone (its work-memory header at KB(1)) left for a
// structure: its size less its header; 0 when the header is not valid.
std::int64_t QRN_OCTETS_ZONE(VueK KB);

// Small codes of QRN_DEF_LECT_NOEUDS.
enum CodeNoeud : int {
  NOE_OPTION = 1,        // 40001
  NOE_HORS_BORNES = 2,   // 40020, 42020 node number outside 1..maximum
};
// Coordinates (DIM reals) of a node: option 1 stores, option 0 reads (zeros
// on failure).
void QRN_DEF_LECT_NOEUDS(int option, int noeud, std::span<double> coords, VueV WB, VueK KB,
                         int& ier);

// Small codes of the support entries QRN_DEF_LECT_APPUI_RIGID/_ELAST.
enum CodeAppui : int {
  APP_MEMOIRE = 1,            // 40010
  APP_OPTION = 2,             // 40001
  APP_HORS_BORNES = 3,        // 40020, 43020 support number outside 1..maximum
  APP_NOEUD_HORS_BORNES = 4,  // 42020
  APP_NON_DEFINI = 5,         // 43030 not defined, 43040 support of the other kind
};
// Rigid support. Option 1 creates it (inactive) on the node, direction i
// blocked when TAB_I_DIRS(i) is not 0 (NDL integers). Option 0 returns its
// node and TAB_I_DIRS as 1 blocked / 0 free (all 0 on failure, and for an
// elastic support, which answers code 5).
void QRN_DEF_LECT_APPUI_RIGID(int option, int appui, int& noeud, std::span<int> TAB_I_DIRS,
                              VueK KB, int& ier);
// Elastic support: DEMI_MR the NDL(NDL+1)/2 terms of the upper half of its
// stiffness (column by column); OPT_ROT, when not empty, its NDL/3 + 1 reals
// of axes data. Option 1 creates it (inactive); option 0 returns the node,
// DEMI_MR (zeros on failure; a rigid support answers code 5) and OPT_ROT.
void QRN_DEF_LECT_APPUI_ELAST(int option, int appui, int& noeud, std::span<double> DEMI_MR,
                              VueV WB, VueK KB, int& ier, std::span<double> OPT_ROT = {});

// Small codes of QRN_ACTIVATION_APPUI.
enum CodeActivationAppui : int {
  ACA_OPTION = 1,       // 40001
  ACA_HORS_BORNES = 2,  // 40020, 43020
  ACA_NON_DEFINI = 3,   // 43030
  ACA_ETAT = 4,         // 40002 state other than 0 and 1
};
// Option 1 activates (etat 1) or deactivates (etat 0) the support; option 0
// writes 1 for an active support, 0 otherwise.
void QRN_ACTIVATION_APPUI(int option, int appui, int& etat, VueK KB, int& ier);

// ============================================================================
// Bars
// ============================================================================

// Small codes of the bar definitions QRN_DEF_LECT_NOEUDS_BAR, _EXC_BAR,
// _ROT_BETA and _ARTICULATION_BAR (each entry uses those it lists).
enum CodeDefBarre : int {
  DBA_MEMOIRE = 1,            // 40010
  DBA_OPTION = 2,             // 40001
  DBA_HORS_BORNES = 3,        // 40020, 44020 bar number outside 1..maximum
  DBA_NOEUD_HORS_BORNES = 4,  // QRN_DEF_LECT_NOEUDS_BAR: 42020
  DBA_EXC_NON_DEFINIE = 4,    // QRN_DEF_LECT_EXC_BAR: 44030
  DBA_PAS_ESPACE = 4,         // QRN_DEF_LECT_ROT_BETA: 41010, not a space frame
  DBA_NON_DEFINIE = 5,        // QRN_DEF_LECT_NOEUDS_BAR: 44030
  DBA_CODE_ORIENT = 5,        // QRN_DEF_LECT_ROT_BETA: 44110
  DBA_BETA_NON_DEFINIE = 6,   // QRN_DEF_LECT_ROT_BETA: 44030
  DBA_ART_NON_DEFINIE = 6,    // QRN_DEF_LECT_ARTICULATION_BAR: 44030
};
// End nodes (2 integers: origin, end). Option 1 stores them (nb not read);
// option 0 returns them and sets nb to 2 whatever the outcome.
void QRN_DEF_LECT_NOEUDS_BAR(int option, int barre, int& nb, std::span<int> noeuds, VueV WB,
                             VueK KB, int& ier);
// End eccentricities (DIM reals each, global axes). Option 1 stores EXC_1 at
// the origin when ok1 is not 0 (zeros otherwise), EXC_2 at the end likewise.
// Option 0 returns them with ok = 1 for an end whose eccentricity is not
// zero; the four outputs are written on every path (zeros on failure).
void QRN_DEF_LECT_EXC_BAR(int option, int barre, int& ok1, std::span<double> EXC_1, int& ok2,
                          std::span<double> EXC_2, VueV WB, VueK KB, int& ier);
// Orientation code (200, 210, 220, 300, 310, 320) and angle beta of a
// space-frame bar. Option 0 writes the code back only when it is one of the
// six (beta always: 0 on failure).
void QRN_DEF_LECT_ROT_BETA(int option, int barre, int& code, double& beta, VueV WB, VueK KB,
                           int& ier);
// Hinge codes of the two ends: 0 none, 1 hinge, 2 and 3 (space frames) one
// bending direction released. A code the problem type does not know is
// stored as no hinge. Option 0 reads them back.
void QRN_DEF_LECT_ARTICULATION_BAR(int option, int barre, int& art_origine, int& art_extremite,
                                   VueV WB, VueK KB, int& ier);

// Small codes of QRN_ACTIVATION_BAR.
enum CodeActivationBarre : int {
  ACB_OPTION = 1,          // 40001
  ACB_HORS_BORNES = 2,     // 40020, 44020
  ACB_NON_DEFINIE = 3,     // 44030 not defined, 44040 an end node missing
  ACB_ETAT = 4,            // 40002 state other than 0 and 1
  ACB_LONGUEUR_NULLE = 5,  // 44050 end nodes closer than 1e-14
  ACB_SANS_LOI = 6,        // 44080 no section law
  ACB_REPERE_VERTICAL = 7,      // 44060 local frame: bar along the vertical
  ACB_REPERE_NON_VERTICAL = 8,  // 44070 local frame: bar off the vertical
  ACB_ZONE_AU_DELA = 9,    // 44160 a foundation zone starts beyond the bar's length;
                           // the bar stays inactive
};
// Option 1 activates the bar (etat 1: its length, cosines, rotation and
// foundation zones are computed and frozen) or deactivates it (etat 0);
// option 0 writes 1 for an active bar, 0 otherwise. A bar whose activation
// fails is left inactive.
void QRN_ACTIVATION_BAR(int option, int barre, int& etat, VueV WB, VueK KB, int& ier);

// Small codes of the geometry reads (each entry uses those it lists).
enum CodeGeomBarre : int {
  GEO_HORS_BORNES = 1,     // 40020, 44020
  GEO_NON_DEFINIE = 2,     // 44030 (GEOM: also 44040)
  GEO_COEFF_BARRE = 2,     // QRN_LECT_COEFF_DIR_BAR: 40020, 44020, 44030
  GEO_SANS_LOI = 3,        // 44080
  GEO_INACTIVE = 4,        // QRN_LECT_COEFF_DIR_BAR: 44100
  GEO_SANS_NOEUD = 4,      // QRN_LECT_LONGUEUR_BAR: 44040
  GEO_LONGUEUR_NULLE_GEOM = 4,  // QRN_LECT_GEOM_BAR: 44050
  GEO_LONGUEUR_NULLE = 5,  // QRN_LECT_LONGUEUR_BAR: 44050, length 0
};
// Direction cosines (DIM reals) of an active bar with a section law; codes:
// 2 (40020, 44020, 44030), 3 (44080), 4 (44100).
void QRN_LECT_COEFF_DIR_BAR(int barre, std::span<double> c_dir, VueK KB, VueV WB, int& ier);
// Length of a bar with a section law: an active bar gives the length of its
// activation, an inactive one that of its current ends. Codes 1 (40020,
// 44020), 2 (44030), 3 (44080), 4 (44040), 5 (44050: coincident ends,
// length 0).
void QRN_LECT_LONGUEUR_BAR(int barre, double& L, VueV WB, VueK KB, int& ier);
// End nodes, length, end coordinates X1 and X2 (nodes plus eccentricities)
// and cosines of a bar with a section law; on failure every output is 0.
// Codes 1 (40020, 44020), 2 (44030, 44040), 3 (44080), 4 (44050).
void QRN_LECT_GEOM_BAR(int barre, int& noeud_origine, int& noeud_extremite, double& L,
                       std::span<double> X1, std::span<double> X2, std::span<double> c_dir,
                       VueV WB, VueK KB, int& ier);

// Small codes of QRN_LECT_MATRICE_K_BAR.
enum CodeMatriceBarre : int {
  MKB_OPTION = 1,          // 40002 option other than 5 and 6
  MKB_HORS_BORNES = 2,     // 40020, 44020
  MKB_NON_DEFINIE = 3,     // 44030
  MKB_SANS_NOEUD = 4,      // 44040
  MKB_LONGUEUR_NULLE = 5,  // 44050
  MKB_REPERE = 6,          // 44060, 44070
};
// Length, RE (DIM cosines; option 6 in a space frame: the 3 x 3 rotation
// matrix, 9 reals column by column), the origin end X1 and, when X2 is not
// empty, the end X2. X1 and RE are zeroed first.
void QRN_LECT_MATRICE_K_BAR(int option, int barre, double& L, std::span<double> RE,
                            std::span<double> X1, VueV WB, VueK KB, int& ier,
                            std::span<double> X2 = {});

// Small codes of QRN_LECT_VECTEUR_BAR0.
enum CodeVecteurBarre : int {
  VEB_SENS = 1,         // 40002 direction other than 0 and 1
  VEB_HORS_BORNES = 2,  // 40020, 44020
  VEB_INACTIVE = 3,     // 44030, 44100
};
// Sens 0 turns V_GLB into the axes of the active bar (V_LOC written), sens 1
// turns V_LOC into global axes (V_GLB written); NDL reals each; the output is
// zeros on a kernel failure.
void QRN_LECT_VECTEUR_BAR0(int sens, int barre, std::span<double> V_LOC, std::span<double> V_GLB,
                           VueV WB, VueK KB, int& ier);

// Small codes of QRN_LECT_EFFORTS_NOEUDS_BAR.
enum CodeEffortsNoeudsBarre : int {
  ENB_BARRE = 1,  // 40020, 44020, 44030, 44100
  ENB_EXTREMITE = 2,  // 40002 end other than 1 and 2
};
// FE (NDL reals, bar axes) acting at end 1 (origin) or 2 (end) of an active
// bar, turned into the global force FN on that end's node (eccentricities
// included): the origin's force as it comes, the end's with its sign
// reversed; noeud receives the node. FN and noeud are written on success only.
void QRN_LECT_EFFORTS_NOEUDS_BAR(int extremite, int barre, std::span<const double> FE,
                                 int& noeud, std::span<double> FN, VueV WB, VueK KB, int& ier);

// ============================================================================
// Section characteristics in the older arrays
// ============================================================================
//
// ENTETE_CARAS (4 integers): 1 the group (1 CARASGEOM1 forms 100-400, 2
// CARASGEOM2 form 500, 3 special data form 600, 0 none after a read); 2 the
// torsion-centre flag of group 1 (1: 9-value blocks with YC, ZC, space frames
// only); 3 the form code of group 1 (1 constant, 2 linear along y, 3 linear
// along z, 4 parabolic); 4 the zone count of group 2.
// TAB_MODULES: E, G. CARASGEOM1 (27 reals): blocks of section constants, one
// per section (origin / middle / end):
//   210 SX SY IZ _   220 IX SZ IY _   (stride 4)
//   310 SX SY SZ IX IY IZ IP (stride 7), + YC ZC with flag 1 (stride 9).
// CARASGEOM2 (506 reals), n zones:
//   210 SX IZ SEUIL_FX SEUIL_FY POS NEG, zone i at 7+3(i-1): TKFX TKFY TX
//   220 IX IY SEUIL_FMX SEUIL_FZ POS NEG, zone i at 7+3(i-1): TKMX TKFZ TX
//   310 SX IX IY IZ IP SEUIL_FX SEUIL_FMX SEUIL_FY SEUIL_FZ POS NEG,
//       zone i at 12+5(i-1): TKFX TKFY TKFZ TKMX TX
// (POS, NEG: the pressure flags as the reals 1.0 / 0.0). TAB_CARA_SPECIAL:
// 4 x (NDL + 1) reals column by column, passed through unchanged.

inline constexpr int NB_ENTETE_CARAS = 4;
inline constexpr int NB_CARASGEOM1 = 27;
inline constexpr int NB_CARASGEOM2 = 506;

// Small codes of QRN_CARA_RDM_BAR.
enum CodeCaras : int {
  CAR_MEMOIRE = 1,       // 40010
  CAR_OPTION = 2,        // 40001 (nothing done, outputs not cleared)
  CAR_HORS_BORNES = 3,   // 40020, 44020
  CAR_DONNEES = 4,       // 44140 zone count, 44300 header not valid (define)
  CAR_SANS_CARAS = 7,    // 44030 bar not defined, 44080 no section law (read)
  CAR_ORDRE_ZONES = 8,   // 44150 foundation zone ends negative or decreasing
  CAR_PARABOLE = 9,      // 44190 parabolic law whose inverse constant is not positive
                         // somewhere inside the bar (law refused, the former one stays)
};
// Kernel code of a header that the conversions cannot use.
inline constexpr int NOY_ENTETE_CARAS = 44300;

// Option 1 sets the bar's moduli, then its section law from the group of
// the header (the moduli stay set whatever the law step reports; every
// define leaves the bar inactive). With group 3 and OPT_CARA_SPECIAL false
// the caller's TAB_CARA_SPECIAL is zeroed and handed over. Option 0 clears
// every output but CARASGEOM2, then reads the moduli and the law back (code
// 7 with the moduli when the bar has no law); CARASGEOM2 is cleared and
// filled only for a foundation law (header group 2), the one law that uses
// it: after any other read its words are as the caller left them.
void QRN_CARA_RDM_BAR(int option, int barre, std::span<int, NB_ENTETE_CARAS> ENTETE_CARAS,
                      std::span<double, 2> TAB_MODULES, std::span<double, NB_CARASGEOM1> CARASGEOM1,
                      std::span<double, NB_CARASGEOM2> CARASGEOM2, bool& OPT_CARA_SPECIAL,
                      std::span<double> TAB_CARA_SPECIAL, VueV WB, VueK KB, int& ier);
// The law of a bar of form 100 to 400 into the header and CARASGEOM1 (both
// zeroed first). Kernel codes; 44090 (header {1, 0, 0, 0}) for another form.
void QRN_LIT_CARAS_1(int barre, std::span<int, NB_ENTETE_CARAS> ENTETE_CARAS,
                     std::span<double, NB_CARASGEOM1> CARASGEOM1, int& ier, VueK KB, VueV WB);
// The foundation law of a form-500 bar into the header and the words of
// CARASGEOM2 it uses (the others are left as they are). Kernel codes; 44090
// or 44080 leave both untouched.
void QRN_LIT_CARAS_2(int barre, std::span<int, NB_ENTETE_CARAS> ENTETE_CARAS,
                     std::span<double, NB_CARASGEOM2> CARASGEOM2, int& ier, VueK KB, VueV WB);

// A one-dimensional array of reals of any stride: a whole span, or a row or
// column cut out of a larger table. Element i is 1-based.
struct TabReels {
  double* debut = nullptr;
  std::ptrdiff_t n = 0;     // number of elements
  std::ptrdiff_t pas = 1;   // distance between two elements
  TabReels() = default;
  TabReels(std::span<double> s) : debut(s.data()), n(std::ptrdiff_t(s.size())) {}
  // Any contiguous range of reals (std::vector, std::array, C array).
  template <class R>
    requires std::constructible_from<std::span<double>, R&>
  TabReels(R& r) : TabReels(std::span<double>(r)) {}
  TabReels(double* d, std::ptrdiff_t nb, std::ptrdiff_t p) : debut(d), n(nb), pas(p) {}
  double& operator()(std::ptrdiff_t i) const { return debut[(i - 1) * pas]; }
};

// Foundation record (header group 2 and CARASGEOM2) seen zone by zone.
// Touches no kernel data. Option 0 zeroes the five zone arrays and the
// optional outputs given, then copies the thresholds, flags (true only for a
// word exactly 1.0) and the n zones of header word 4. Option 1 sets the
// header to {2, 0, 0, n} with n the length of TKFX, writes the given
// thresholds and flags and the n zones; the section words and the words after
// the last zone keep their values. Kernel codes: 40001 option, 44300 header
// group not 2, 44140 a zone count beyond what the record or the arrays hold
// (nothing written beyond them; a read leaves its outputs zero).
void QRN_CARA_RDM_BAR_PSE(int type_pb, int option, std::span<int, NB_ENTETE_CARAS> ENTETE_CARAS,
                          std::span<double, NB_CARASGEOM2> CARASGEOM2, TabReels TX, TabReels TKFX,
                          TabReels TKMX, TabReels TKFY, TabReels TKFZ, int& ier,
                          double* SEUIL_FX = nullptr, double* SEUIL_FMX = nullptr,
                          double* SEUIL_FY = nullptr, double* SEUIL_FZ = nullptr,
                          bool* ACTIF_PRESSION_POS = nullptr, bool* ACTIF_PRESSION_NEG = nullptr);

// Hot secant section constants in the record of a bar. Touches no kernel
// data. Option 1 writes SX..ZC into every block of the form (group 1: the
// section becomes uniform) or into the section words of a foundation record
// (group 2); group 3 writes nothing. Option 0 reads the origin block (group 1)
// or the section words (group 2); every constant the record does not give is
// 0 (also for group 3 and a header without form). Kernel codes: 40001
// option, 44300 a define through a header whose group is not 1, 2 or 3.
void QRN_CARA_RDM_BAR_FEU(int type_pb, int option, std::span<const int, NB_ENTETE_CARAS> ENTETE_CARAS,
                          std::span<double, NB_CARASGEOM1> CARASGEOM1,
                          std::span<double, NB_CARASGEOM2> CARASGEOM2, double& SX, double& SY,
                          double& SZ, double& IX, double& IY, double& IZ, double& IP, double& YC,
                          double& ZC, int& ier);


// ============================================================================
// Global stiffness, study points, loads, solution and results
// ============================================================================
//
// The entries that build, load or solve K take the real work array twice: WA
// where K, its right-hand side and its solution live, WB the structure's real
// tables. Callers pass the same zone of the work block in both.
//
// Order of a static computation: QRN_CONSTRUCTION_MATRICE_K_GLOBAL, then
// QRN_DEF_CHARGE (option 1), the loads, QRN_RESOLUTION, the reads.

// Small codes of QRN_CONSTRUCTION_MATRICE_K_GLOBAL (and minus the number of
// the bar whose element matrix failed; 10 for an active special bar).
enum CodeConstruction : int {
  CON_MEMOIRE = 1,           // 40010
  CON_OPTION = 2,            // 40002 option other than 1 and 2
  CON_DIAGONALE_NULLE = 3,   // 45010 no positive diagonal term
};
// Option 1 builds K from the active bars and supports, reusing its storage
// when large enough; option 2 first forgets K's storage and the support-result
// blocks (saved right-hand side and support results stay recallable).
// LST_NUM_EXT_BAR: the users' bar numbers by kernel number (labels of the
// element-matrix dump only).
void QRN_CONSTRUCTION_MATRICE_K_GLOBAL(int option, std::span<const int> LST_NUM_EXT_BAR, VueV WA,
                                       VueV WB, VueK KB, int& ier);
// The stiffness of the runs that accept special bars (eigenmodes, time
// histories): K's storage forgotten, then K as option 2 above, or, when an
// active bar is a special bar, the nonlinear stiffness KN in K's storage with
// the springs at their initial stiffnesses. The codes of option 2; a bar that
// KN cannot take (no element: form 600 without positive data, a grid) is
// named by minus its number.
void QRN_CONSTRUCTION_MATRICE_K_DYNAMIQUE(std::span<const int> LST_NUM_EXT_BAR, VueV WA, VueV WB,
                                          VueK KB, int& ier);
// True when an active bar of the structure is a special bar (positive special
// data): the static runs refuse such a structure.
bool QRN_EXISTE_BARRE_SPECIALE(VueV WB, VueK KB);

// Small codes of QRN_DEF_LECT_NB_MAX_PTE.
enum CodeMaxPoints : int { MXP_MEMOIRE = 1, MXP_OPTION = 2 };
// Option 1 sets the maximum number of study points (a positive maximum
// allocates their tables); option 0 reads it (status 0).
void QRN_DEF_LECT_NB_MAX_PTE(int option, int& maximum, VueK KB, int& ier);

// Small codes of QRN_DEF_LECT_PTETUD_BAR.
enum CodePoint : int {
  PTE_MEMOIRE = 1,         // 40010
  PTE_PAS_DE_POINTS = 2,   // 46010 no study points allowed
  PTE_OPTION = 3,          // 40001
  PTE_HORS_BORNES = 4,     // 46020 point number outside 1..maximum
  PTE_BARRE = 5,           // 40020, 44020 bar number
  PTE_TYPE_ABSCISSE = 6,   // 46050 abscissa kind not 0 or 1
  PTE_TYPE_POINT = 7,      // 46040 point type not 1..6
  PTE_ABSCISSE = 8,        // 46060 negative, or relative above 1.00001
};
// Study point on a bar: abscissa kind 0 relative, 1 absolute; point type 1
// forces, 2 displacements, 3 to 6 both (kept and read back as given).
// Option 1 defines it on a bar within the maximum (defined or not); option 2
// also accepts bar 0; option 0 reads it back.
void QRN_DEF_LECT_PTETUD_BAR(int option, int point, int& barre, int& type_abscisse,
                             double& abscisse, int& type_point, VueV WB, VueK KB, int& ier);
// Number of study points of a bar, and their numbers in abscissa order, as
// the last start of a load case sorted them. Code 1: 40020, 44020, 44030
// (count 0).
void QRN_LECT_NB_PTE_BAR(int barre, int& nombre, VueK KB, int& ier);
void QRN_LECT_NUM_PTE_BAR(int barre, int& nombre, std::span<int> numeros, VueK KB, int& ier);

// Small codes of QRN_DEF_CHARGE.
enum CodeCharge : int { CHG_MEMOIRE = 1, CHG_OPTION = 2 };
// Starts a load case: option 1 zeroes the right-hand side, every support's
// result vectors and the study-point effects; option 0 zeroes the right-hand
// side and the imposed displacements only, keeping what was accumulated.
void QRN_DEF_CHARGE(int option, VueV WA, VueV WB, VueK KB, int& ier);
// Adds the NDL forces (global axes) on a node. Code 1: 40020, 42020.
void QRN_CHARGE_NOEUD(int noeud, std::span<const double> forces, VueV WA, VueK KB, int& ier);

// Small codes of QRN_CHARGE_BAR.
enum CodeChargeBarre : int {
  CHB_BARRE = 1,            // 40020, 44020
  CHB_TYPE_CHARGE = 2,      // 47010 load kind not 1, 2, 11, 12
  CHB_TYPE_ABSCISSE = 3,    // 47020 abscissa kind not 0, 1
  CHB_AXES = 4,             // 46080 axes code not 0, 1, 2
  CHB_NON_DEFINIE = 5,      // 44030
  CHB_SANS_LOI = 6,         // 44080
  CHB_INACTIVE = 7,         // 44100
  CHB_ABSCISSE = 8,         // 47030 abscissa outside the bar
  CHB_ABSCISSES_INVERSEES = 9,  // 47040 first abscissa beyond the second
  CHB_AXES_PROJETES = 10,   // 40002 projected axes with a concentrated kind
};
// Bar load: kind 1 concentrated force, 2 distributed force, 11 and 12 the
// concentrated and distributed imposed deformations; abscissa kind 0
// relative, 1 absolute; abscissae (2 reals, the second for distributed
// kinds); axes 0 bar, 1 global, 2 global per projected length (distributed
// kinds only); CHG 2 x NDL values (at the first abscissa, then at the second).
void QRN_CHARGE_BAR(int barre, int type_charge, int type_abscisse, std::span<const double> abscisses,
                    int axes, std::span<const double> CHG, VueV WA, VueV WB, VueK KB, int& ier);

// Small codes of QRN_POIDS_P_BAR.
enum CodePoids : int {
  PPB_GRILLE = 1, PPB_BARRE = 2, PPB_NON_DEFINIE = 3, PPB_SANS_LOI = 4, PPB_INACTIVE = 5,
  PPB_DIRECTION_NULLE = 6,
};
// Self weight of an active bar: unit weight times its area along the
// direction (DIM reals, normalised by the kernel).
void QRN_POIDS_P_BAR(int barre, double poids, std::span<const double> direction, VueV WA, VueV WB,
                     VueK KB, int& ier);

// Small codes of QRN_DEF_DEPLA_APPUI.
enum CodeDeplaAppui : int {
  DPA_HORS_BORNES = 1, DPA_NON_DEFINI = 2, DPA_INACTIF = 3,
  DPA_DIRECTION_LIBRE = 5,  // 43060: the values are added all the same
};
// Adds the NDL displacements to the imposed displacements of an active
// support.
void QRN_DEF_DEPLA_APPUI(int appui, std::span<const double> deplacements, VueV WB, VueK KB,
                         int& ier);

// Small codes of QRN_SAUV_LECT_2ND_MEMBRE.
enum CodeSauvegarde : int {
  SAU_MEMOIRE = 1, SAU_OPTION = 2, SAU_SANS_SECOND_MEMBRE = 3, SAU_RIEN_A_RAPPELER = 4,
};
// Option 1 saves K's right-hand side and every support's result vectors;
// option 0 recalls both; option 2 recalls only the imposed displacements.
void QRN_SAUV_LECT_2ND_MEMBRE(int option, VueV WA, VueV WB, VueK KB, int& ier);

// Gives the kernel memory above `sommet` back (a top read earlier with
// VAKA_MOD::VAKA_INFORMATIONS on KB) and forgets what lived there: a saved
// right-hand side or saved support results whose memory went are no longer
// saved (a recall answers SAU_RIEN_A_RAPPELER), and K whose tables went no
// longer exists (a solution answers RES_SANS_MATRICE until the next build).
// Status: that of the work memory (VAKA_MODIFICATION_SOMMET_PILE), nothing
// forgotten when it is not 0.
void QRN_LIBERER_MEMOIRE(std::int32_t sommet, VueK KB, int& ier);

// Small codes of QRN_RESOLUTION.
enum CodeResolution : int {
  RES_SINGULIERE = 1,    // 45020 zero pivot: a mechanism (its equation is given)
  RES_OPTION = 2,        // 40002 option other than 0, 1, 2
  RES_SANS_MATRICE = 3,  // 45030 K never built
  RES_MEMOIRE = 4,       // 40010 no memory for the factorisation's work vector
};
// Options 0 and 1 solve for the current loads (imposed support displacements,
// factorisation of K once per build, solution, support results); option 0
// also adds the effects at the study points, option 2 does only that.
// conditionnement: 1, or 0 when this call's factorisation met a small or
// negative pivot; equation: 0 then the equation of that pivot, or of the zero
// pivot of code 1 (neither is written when K needed no factorisation, nor by
// option 2).
// bilan, when given, receives the equilibrium of a solve of option 0 or 1
// that factorises K (QOR_G6_MATRICE::G6_BILAN_EQUILIBRE).
using QOR_G6_MATRICE::G6_BILAN_EQUILIBRE;
void QRN_RESOLUTION(int option, int& conditionnement, VueV WA, VueV WB, VueK KB, int& ier,
                    int& equation, G6_BILAN_EQUILIBRE* bilan = nullptr);

// Displacements (NDL, global axes) of a node; zeros for a refused node
// number (code 1).
void QRN_LECT_DEPLA_NOEUD(int noeud, std::span<double> DN, VueV WA, VueK KB, int& ier);

// Forces F and displacements D (NDL each, bar axes; D in global axes when
// axes_depla is 1) of a study point, with its bar, absolute abscissa and
// caller's type. F is read for types 1 and 3 to 6 (as kept when
// convention_effort is 1, else with the moment about local z reversed), D for
// types 2 to 6. Code 1: 46010, 46020 (every output 0).
void QRN_LECT_EFFETS_PTE(int point, int convention_effort, int axes_depla, int& barre,
                         double& abscisse, int& type_point, std::span<double> F,
                         std::span<double> D, VueV WB, VueK KB, int& ier);
// Where the effects of a study point are taken along its bar: its absolute
// abscissa, but the bar's end itself for a point asked at the end (its
// stored abscissa a millionth of the length short of it, as
// QRN_LECT_EFFETS_PTE gives it). Code 1: 46010, 46020 (abscissa 0).
void QRN_LECT_X_EFFETS_PTE(int point, double& abscisse, VueV WB, VueK KB, int& ier);
// The jump to the bar's side of its forces F (NDL, bar axes, the convention
// of QRN_LECT_EFFETS_PTE), for a point whose caller's type QRN_LECT_EFFETS_PTE
// gave: what F takes on to be the section's forces just before a concentrated
// load at the bar's end, where the point keeps those just after it (the end
// node's); zeros at every other point and for a type whose forces are not
// read. Code 1: 46010, 46020.
void QRN_LECT_SAUT_PTE(int point, int type_point, int convention_effort, std::span<double> F, VueV WB, VueK KB,
                       int& ier);
// Its displacements D alone, for a point whose caller's type QRN_LECT_EFFETS_PTE
// gave (the same values and code as that call's D).
void QRN_LECT_DEPLA_PTE(int point, int type_point, int axes_depla, std::span<double> D, VueV WB, VueK KB,
                        int& ier);
// Its forces F and displacements D alone, for a point whose caller's type
// QRN_LECT_EFFETS_PTE gave (the same values and code as that call's F and D
// with the same conventions), its bar and abscissa not read again: a run
// that reads the same points at every step.
void QRN_LECT_VALEURS_PTE(int point, int type_point, int convention_effort, int axes_depla, std::span<double> F,
                          std::span<double> D, VueV WB, VueK KB, int& ier);
// The same F and D, efforts as kept and displacements in bar axes, from the
// point's NDL forces then NDL displacements handed back by the kernel
// (G6_CONTEXTE_EFFETS_LIRE_POINTS) instead of read from it.
void QRN_VALEURS_PTE_RENDUES(int type_point, std::span<const double> valeurs, std::span<double> F,
                             std::span<double> D, VueK KB);

// Small codes of QRN_LECT_EFFETS_APPUI.
enum CodeEffetsAppui : int { EFA_VECTEUR = 1, EFA_HORS_BORNES = 2, EFA_SANS_RESULTATS = 3 };
// Vector 0 the reactions, 1 the displacements of the support's node, 2 the
// imposed displacements (NDL reals; zeros on failure).
void QRN_LECT_EFFETS_APPUI(int vecteur, int appui, std::span<double> valeurs, VueV WB, VueK KB,
                           int& ier);

// Small codes of QRN_LECT_CARA_PTE_BAR.
enum CodeCaraPoint : int { CPB_HORS_BORNES = 1, CPB_NON_DEFINIE = 2, CPB_SANS_LOI = 3, CPB_ABSCISSE = 4 };
// Section at the absolute abscissa x of a bar. ICAR (4): form class (1
// forms 100-400, 2 foundation, 3 special, 0 none), eccentric torsion 0/1,
// form index 1..4 (forms 100-400), zone count (foundation). VCAR (up to 8):
// inverse constants 210 (1/SX, 1/IZ), 220 (1/SX = 0, 1/IY), 310 (1/SX, 1/IY,
// 1/IZ); then for a foundation bar the stiffnesses of the zone at x: 210
// TKFX, TKFY and 220 TKMX, TKFZ in VCAR(3..4), 310 TKFX, TKFY, TKFZ, TKMX in
// VCAR(5..8). Values not filled are left as the caller had them. L the
// bar's length (a failure to read it is ignored).
void QRN_LECT_CARA_PTE_BAR(int barre, double x, std::span<int, 4> ICAR, double& L,
                           std::span<double> VCAR, VueV WB, VueK KB, int& ier);


// ============================================================================
// Influence lines
// ============================================================================

// Codes of QRN_CALCUL_LIGNE_INFLUENCE.
enum CodeLigneInfluence : int {
  LGI_TYPE = 2,               // 40002 TYPE_LI not 1..6
  LGI_HORS_BORNES = 4,        // 40020, 42020, 43020, 44020 NUM out of range
  LGI_NON_DEFINI = 5,         // 43030, 44030 support or bar NUM not defined
  LGI_INACTIF = 6,            // 43050, 44100 support or bar NUM not active
  LGI_TYPE_ABSCISSE = 7,      // 46050 TYPE_ABS not 0 or 1
  LGI_ABSCISSE = 8,           // 46060 section outside bar NUM
  LGI_DRAPEAUX_A = 9,         // 40003 an IC flag not 0 or 1
  LGI_DRAPEAUX_B = 10,        // 40004 an ID flag not 0 or 1
  LGI_GROUPE_A = 11,          // 48100 TYPE_GROUPE_A not 0..3
  LGI_GROUPE_B = 12,          // 48110 TYPE_GROUPE_B not 0..3
  LGI_APPUI_NON_RIGIDE = 13,  // 43040
  LGI_DIRECTION_LIBRE = 14,   // 43060 RANG not blocked by the support
  LGI_BARRE_HORS_BORNES = 15,  // 48010 a deck bar's number out of range
  LGI_BARRE_NON_DEFINIE = 16,  // 48020
  LGI_BARRE_INACTIVE = 17,    // 48030
  LGI_TABLIER_VIDE = 18,      // 48040 the deck has no bar
  LGI_PAS = 19,               // 48060 spacing below 0.001
  LGI_CHAINE_ROMPUE = 20,     // 48050 the deck is not a continuous chain
  LGI_SINGULIERE = 21,        // 45020 singular global stiffness
  LGI_FAMILLE = 22,           // 48120 a deck bar without ordinates (special bar)
};
// Kernel code of an array too short for the request (passed unchanged): the
// deck's bars fewer than NB_BARRES, component flags IC or ID fewer than NDL
// (when RANG is not 0), outputs too short for the points.
inline constexpr int NOY_TABLEAU_COURT = 40005;

// One influence line along a deck (bars TAB_BARRES(1..NB_BARRES) in deck
// order, point spacing PAS). TYPE_LI: 1 bar efforts (selector 301), 2 bar
// efforts (300), 3 bar displacements (200), 4 bar displacements (201) at the
// section of kind TYPE_ABS (0 relative, 1 absolute) and abscissa X on bar NUM;
// 5 reaction of rigid support NUM; 6 displacement of node NUM.
// Out: NB_PTS, each deck bar's first point TAB_DEB_PTS_BARRE, and in TAB_S
// what IX (DIM integers) asks: IX(1) = 2 the curvilinear abscissae, else for
// each point its coordinates k with IX(k) != 0 (a direction beyond IX's
// length counts as 0); all 0 nothing.
// RANG = 0 stops there (status 0). Otherwise the ordinates of component RANG
// in two groups: result types 0 displacements in bar axes, 1 in global axes,
// 2 effort-type ordinates with selector 301, 3 with 300; IC and ID the NDL
// component flags (0 or 1) of each; lines LGN_A1..A6, LGN_B1..B6 of NB_PTS
// values, written for the flags set. IND_PIVOT, EQ_PIVOT: the small-pivot
// report of the solve. The global stiffness must have been built through the
// facade; its right-hand side is lost. Outputs not reached by a failure are
// left as they were; every failure answers a non-zero code (the table above,
// 100 for a special study bar, other kernel codes unchanged).
void QRN_CALCUL_LIGNE_INFLUENCE(
    int TYPE_LI, int RANG, int NUM, int TYPE_ABS, double X, double PAS, int NB_BARRES,
    std::span<const int> TAB_BARRES, std::span<const int> IX, int TYPE_GROUPE_A,
    std::span<const int> IC, int TYPE_GROUPE_B, std::span<const int> ID, int& NB_PTS,
    std::span<int> TAB_DEB_PTS_BARRE, std::span<double> TAB_S, std::span<double> LGN_A1,
    std::span<double> LGN_A2, std::span<double> LGN_A3, std::span<double> LGN_A4,
    std::span<double> LGN_A5, std::span<double> LGN_A6, std::span<double> LGN_B1,
    std::span<double> LGN_B2, std::span<double> LGN_B3, std::span<double> LGN_B4,
    std::span<double> LGN_B5, std::span<double> LGN_B6, int& IND_PIVOT, int& EQ_PIVOT, VueV WA,
    VueV WB, VueK KB, int& ier);

// Several lines of one studied object on one deck, the same arguments but
// for each line's TYPE_LI, RANG, lines (LGN: LGN_A1..LGN_A6 then
// LGN_B1..LGN_B6, each line its own arrays) and pivot report: each line what
// QRN_CALCUL_LIGNE_INFLUENCE gives for it (the same bits), the deck set up,
// the points placed and the abscissae written once, the lines' solves and
// ordinates shared out among the pool's threads. The points are those of
// the first line: a TYPE_LI 1 to 4 after a first of 1 to 4, else the first
// one's (LGI_TYPE otherwise). A line of RANG 0 is not computed. ier: the
// code of the first line that fails, in order (array lengths are checked
// for every line first); the outputs of the lines after it are not to be
// used.
struct QRN_LIGNE_INFLUENCE {
  int TYPE_LI = 0, RANG = 0;
  std::array<std::span<double>, 12> LGN{};
  int IND_PIVOT = -1, EQ_PIVOT = 0;
};
void QRN_CALCUL_LIGNES_INFLUENCE(std::span<QRN_LIGNE_INFLUENCE> LIGNES, int NUM, int TYPE_ABS, double X,
                                 double PAS, int NB_BARRES, std::span<const int> TAB_BARRES,
                                 std::span<const int> IX, int TYPE_GROUPE_A, std::span<const int> IC,
                                 int TYPE_GROUPE_B, std::span<const int> ID, int& NB_PTS,
                                 std::span<int> TAB_DEB_PTS_BARRE, std::span<double> TAB_S, VueV WA,
                                 VueV WB, VueK KB, int& ier);

// The deck bars BARRES (internal numbers, defined) in deck order: 0 when
// each starts at the node where the one before ends, else the rank
// (1-based) of the first that does not.
int QRN_RUPTURE_TABLIER(std::span<const int> BARRES, VueK KB);

// Whether each bar of the deck of the calling thread's last line request
// runs along the deck (true: its end node is its far end along the deck;
// its points then go from its origin to its end), one entry per deck bar:
// false, nothing written, without a deck.
bool QRN_LIGNES_SENS_BARRES(std::span<char> LE_LONG);

// The number of lines (each TYPE_LI and RANG of a request one line) the
// caller is about to request of QRN_CALCUL_LIGNES_INFLUENCE on the built
// stiffness as it stands; 0 when it is done. Where they outnumber the
// equations of the deck's nodes (NDL a node), the lines come by the
// symmetry of K from one solve per such equation, made once: the same
// lines to rounding, K's right-hand side then that of the first request's
// first line.
void QRN_LIGNES_PREVUES(int NB_LIGNES);
// Lines read through each deck bar's kept coefficients (true, the default)
// or every bar by its tables (the same lines to rounding).
void QRN_LIGNES_PAR_COEFFICIENTS(bool OUI);

// While it lives, the lines the calling thread requests of
// QRN_CALCUL_LIGNES_INFLUENCE use a deck and a request state of their own,
// so that several threads request lines side by side once K is factorised
// and the announced lines' solutions are made (by a request of a thread
// without one): the same lines to the bit, K's right-hand side left as it
// is.
class QRN_LIGNES_FIL {
 public:
  QRN_LIGNES_FIL();
  ~QRN_LIGNES_FIL();
  QRN_LIGNES_FIL(const QRN_LIGNES_FIL&) = delete;
  QRN_LIGNES_FIL& operator=(const QRN_LIGNES_FIL&) = delete;

 private:
  std::unique_ptr<QOR_LGN_INFLUENCE::QOR_LGN_TRAVAIL_FIL> fil_;
};

// ============================================================================
// The kernel's counts, the matrices of the eigen analyses, and the kernel's
// own interfaces passed on
// ============================================================================

// The structure's problem type (210, 220, 310; 0 without structure), its
// NDL, its DIM, and its node and bar capacities (the kernel numbers run from
// 1 to them).
int QRN_TYPE_PB(VueK KB);
int QRN_NB_DDL(VueK KB);
int QRN_DIM_PB(VueK KB);
int QRN_NB_NOEUDS_MAX(VueK KB);
int QRN_NB_BARRES_MAX(VueK KB);
// Whether kernel bar `barre` is active (false outside 1..the capacity).
bool QRN_BARRE_EST_ACTIVE(int barre, VueK KB);

// The equations the active rigid supports hold: one flag an equation, NDL
// per node rank (rank r, direction d at (r - 1) NDL + d - 1), every active
// rigid support taken, in support order.
std::vector<char> QRN_EQUATIONS_BLOQUEES(VueK KB);

// The matrices the dynamic solvers work with, over the equations (NDL values
// per node rank 1..QRN_NB_NOEUDS_MAX): K (built, factorised in place at its
// first solve) and its unfactorised copy KC, the mass matrix M, the
// geometric stiffness KG, the damping matrix C and K itself as the time
// histories use it, assembled and not factorised (each built by its own
// build beforehand).
enum MatriceNoyau : int { MAT_KC = 1, MAT_M = 2, MAT_KG = 3, MAT_C = 4, MAT_K = 5 };
// y := A x for A = KC, M or KG; only reads the stores (may run on several
// threads at once, each call on its own vectors).
void QRN_MAT_MULTIPLIER(MatriceNoyau a, std::span<const double> x, std::span<double> y, VueK KB, VueV WB);
// The product by A as a function over a copy of A by the terms it holds (M,
// KG, C or K: a lumped M, and a C proportional to it, hold their diagonal blocks only, far fewer terms than
// K's profile it is assembled on; KC: its stored profile). The copy is made
// now: A must not change while the function is used. Safe on several threads
// at once, each call on its own vectors.
QRN_OPERATEURS::Produit QRN_MAT_MULTIPLICATEUR(MatriceNoyau a, VueK KB, VueV WB);
// Number of equations whose diagonal term of M (MAT_M) or KG (MAT_KG) is not
// zero; 0 for another matrix.
int QRN_MAT_NB_DIAG_NON_NUL(MatriceNoyau a, VueK KB, VueV WB);
// f := K^-1 f (K factorised at its first solve since its build). ier 0 or
// the solver's code; sains false when the factorisation met a pivot at its
// warning level, negatif true when that pivot is negative (K indefinite).
void QRN_MAT_K_RESOUDRE_VECTEUR(std::span<double> f, int& ier, bool& sains, bool& negatif, VueK KB, VueV WB);
// The same for nv vectors (column-major, NDL x QRN_NB_NOEUDS_MAX each), the
// factors read once per group of vectors, groups on threads.
void QRN_MAT_K_RESOUDRE_BLOC(std::span<double> f, int nv, int& ier, bool& sains, bool& negatif, VueK KB, VueV WB);
// The factors of K that a run keeps for the runs after it (see
// MAT_SYM_CIEL::FacteursGardes): the modal run's, taken by the spectral
// run's static solves on the same structure.
using MAT_SYM_CIEL::FacteursGardes;
// K factorised now, as its first solve would factorise it (ier, sains and
// negatif as that solve gives them; sains true when K was factorised
// already), through `gardes` when given: the factors kept there when they
// are K's own, else K's factors kept there. Touches K (and `gardes`) alone:
// another thread may run it while nothing else reads or writes them.
void QRN_MAT_K_FACTORISER(int& ier, bool& sains, bool& negatif, VueK KB, VueV WB,
                          FacteursGardes* gardes = nullptr);
// The same for nv vectors each solved exactly as K's own right-hand side is
// (the same bits as QOR_G6_MAT_K_RESOUDRE's solve), vectors on threads.
void QRN_MAT_K_RESOUDRE_VECTEURS(std::span<double> f, int nv, int& ier, bool& sains, bool& negatif, VueK KB,
                                 VueV WB);
// The solves of the time schemes on a vector in the equation numbering:
// KT (the effective stiffness, QOR_K6_MAT_KT_RESOUDRE without the study
// points: the supports' results are updated, the study points and their
// tables left as they are) and MC (the mass system of the
// initial acceleration, QOR_H6_MAT_MC_RESOUDRE); each starts the system's
// right-hand side, loads every node rank's values, solves and reads them
// back. ier the first failure (nothing read after it).
void QRN_MAT_KT_RESOUDRE_VECTEUR(std::span<double> f, int& ier, bool& sains, VueK KB, VueV WB);
void QRN_MAT_MC_RESOUDRE_VECTEUR(std::span<double> f, int& ier, bool& sains, VueK KB, VueV WB);
// K's storage forgotten (the nonlinear stiffness is built into it afresh).
void QRN_MAT_K_DESALLOUER(VueK KB);
// The study points' stored effects brought up to date with the bars' state
// after a solve.
void QRN_PTS_BAR_ACTUALISER(VueK KB, VueV WB);

// Passed on unchanged, their contracts in their own headers: the checked
// interface over the nodes, supports, bars, study points, stiffness and
// loads (G2 to G7), the builds of M, KG and the damping matrix C and the
// sources they read the masses, the bars' geometric stiffness and the
// damping from (H6, S2, I6, T2, J6, P6), the local
// frames (ROT, ROTB), the sizing of the work memory, the kernel's codes.
using QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER;
using QOR_G3_APPUIS::QOR_G3_APPUI_ETAT_ACTIVATION;
using QOR_G3_APPUIS::QOR_G3_APPUI_LIRE;
using QOR_G3_APPUIS::QOR_G3_APPUI_LIRE_DIRS_BLOQUEES;
using QOR_G3_APPUIS::QOR_G3_APPUI_LIRE_ROT;
using QOR_C2_VAR_LIN::C2_VAR_L_VALEUR;
using QOR_G4_BARRES::QOR_G4_BAR_ETAT_ACTIVATION;
using QOR_G4_BARRES::QOR_G4_BAR_FORME;
using QOR_G4_BARRES::QOR_G4_BAR_L_C_DIR;
using QOR_G4_BARRES::QOR_G4_BAR_LIRE_CARA_SPECIAL;
using QOR_G4_BARRES::QOR_G4_BAR_LIRE_NOEUDS;
using QOR_G4_BARRES::QOR_G4_BAR_LIRE_ARTICULATIONS;
using QOR_G4_BARRES::QOR_G4_BAR_LIRE_TAB_EXC;
using QOR_G4_BARRES::QOR_G4_BAR_NUMERO;
using QOR_G5_POINTS::QOR_G5_LIRE_POINT;
using QOR_G5_POINTS::QOR_G5_NBRE_PTS_BARRE;
using QOR_G5_POINTS::QOR_G5_TYPE_V0_POINT;
using QOR_G5_POINTS::QOR_G5_POINT_GARDE_DEPLA;
using QOR_G5_POINTS::QOR_G5_POINT_GARDE_EFFORTS_DEPLA;
using QOR_G5_POINTS::QOR_G5_X_ABSOLU_POINT;
using QOR_G5_POINTS::QOR_G5_X_EFFETS_POINT;
using QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE;
using QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES;
using QOR_G6_MATRICE::QOR_G6_ENERGIES_BARRES;
using QOR_G6_MATRICE::G6_CONTEXTE_EFFETS;
using QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_CONSTRUIRE;
using QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_LIRE_POINTS;
using QOR_G6_MATRICE::QOR_G6_MAT_K_MAJ_BARRES;
using QOR_G6_MATRICE::QOR_G6_MAT_K_RESOUDRE;
using QOR_G6_MATRICE::QOR_G6_MAT_K_RESOUDRE_CONNUE;
using QOR_G6_MATRICE::QOR_G6_MAT_KC_CONSTRUIRE;
using QOR_G6_MATRICE::G6_FORCES_APPUIS;
using QOR_G6_MATRICE::G6_MAJ_APPUIS_DN;
using QOR_G6NL_MATRICE::QOR_G6NL_EXISTE_SPECIAL;
using QOR_G6NL_MATRICE::QOR_G6NL_MAT_KN_CONSTRUIRE;
using QOR_G6NL_MATRICE::QOR_G6NL_FN_CALCUL_FORCE;
using QOR_G6NL_MATRICE::QOR_G6NL_MAT_KN_EFFET_BARRES;
using QOR_G6NL_MATRICE::QOR_G6NL_VERIF_MASSE_BARRES_NON_LIN;
using QOR_G7_CHARGES::QOR_G7_CHARGER_NOEUD;
using QOR_G7_CHARGES::QOR_G7_INIT_CHARGES;
using QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE;
using QOR_H6_MATRICE::QOR_H6_MAT_M_LISTER;
using QOR_H6_MATRICE::QOR_H6_MAT_M_PRODUIT;
using QOR_H6_MATRICE::QOR_H6_MAT_M_ENTRAINEMENT;
using QOR_H6_MATRICE::QOR_H6_MAT_M_LIGNES_APPUIS;
using QOR_I6_MATRICE::I6_BARRE_SANS_MATERIAU;
using QOR_I6_MATRICE::QOR_I6_MAT_KG_CONSTRUIRE;
using QOR_T2_BARRES::T2_BAR_CHARGE_EULER;
using QOR_J6_MATRICE::QOR_J6_MAT_C_CONSTRUIRE;
// The time schemes: the effective stiffness KT (build, step loads, solve,
// node displacements), the products by K and C, and the mass system MC of
// the initial accelerations (build, loads, solve, node solution).
using QOR_H6_MATRICE::QOR_H6_MAT_MC_CONSTRUIRE;
using QOR_H6_MATRICE::QOR_H6_MAT_MC_RESOUDRE;
using QOR_H7_CHARGES::QOR_H7_CHARGER_NOEUD;
using QOR_H7_CHARGES::QOR_H7_INIT_CHARGES;
using QOR_H8_RESULTATS::QOR_H8_LIRE_DN;
using QOR_K6_MATRICE::QOR_K6_MAT_KT_CONSTRUIRE;
using QOR_K6_MATRICE::QOR_K6_MAT_KT_RESOUDRE;
using QOR_K6_MATRICE::QOR_K6_MAT_KT_RESOUDRE_NL;
using QOR_K7_CHARGES::QOR_K7_CHARGER_NOEUD;
using QOR_K7_CHARGES::QOR_K7_INIT_CHARGES;
using QOR_K8_RESULTATS::QOR_K8_LIRE_DN;
using QOR_M6_MATRICE::QOR_M6_MAT_K_MULTIPLIER;
using QOR_P6_MATRICE::QOR_P6_MAT_C_MULTIPLIER;
using TIM_HHT_MOD::TIM_HHT_DEF_COEFFICIENT;
using QOR_MAIND_MOD::MAIND_TAILLE_TAB_WA;
using QOR_ROT_ROTATIONS::QOR_ROT_MAT_ELEMENT;
using QOR_ROT_ROTATIONS::TAB2;
// The fire load case restates bar loads from the cold to the hot axis of a
// bar, and a bar's self weight as linear loads.
using QOR_G4_BARRES::G4_BAR_CHERCHER;
using QOR_G4_BARRES::QOR_G4_BAR_LIT_SX;
using QOR_G7_CHARGES::QOR_G7_POIDS_PROPRE_CHARGE_LIN;
using QOR_ROT_ROTATIONS::ROT_DE_GLB_VERS_DE_LOC;
using QOR_ROT_ROTATIONS::ROT_DE_LOC_VERS_DE_GLB;
using QOR_ROT_ROTATIONS::ROT_DE_LOC_VERS_DN_GLB;
using QOR_ROT_ROTATIONS::ROT_DN_VERS_LOC;
using QOR_ROT_ROTATIONS::ROT_FE_GLB_VERS_FE_LOC;
using QOR_ROT_ROTATIONS::ROT_FE_LOC_VERS_FE_GLB;
using QOR_ROT_ROTATIONS::ROT_FE_VERS_GLB;
using QOR_ROT_ROTATIONS::ROT_FN_GLB_VERS_FE_LOC;
using QOR_ROT_ROTATIONS::ROT_VERS_GLB;
using QOR_ROT_ROTATIONS::ROT_VERS_LOC;
using QOR_ROTB_BARRES::ROTB_DN_VERS_LOC;
using QOR_ROTB_BARRES::ROTB_GEN_ROT_V_VERS_GLB;
using SourceMasses = QOR_S2_BARRES::SourceMasses;
using SourceRigiditeGeom = QOR_T2_BARRES::SourceRigiditeGeom;
// The damping matrix's construction: its source, what it reads, its refusals.
using SourceAmortissement = QOR_P6_MATRICE::SourceAmortissement;
using DefinitionC = QOR_P6_MATRICE::DefinitionC;
using TableModaleC = QOR_P6_MATRICE::TableModaleC;
using QOR_P6_MATRICE::P6_MODES_NON_CALCULES;
using QOR_P6_MATRICE::P6_PLUSIEURS_DEFINITIONS;
using QOR_P6_MATRICE::P6_PULSATION_NULLE;
using QOR_P6_MATRICE::P6_RAYLEIGH_NEGATIF;
using QOR_P6_MATRICE::P6_TAUX_HORS_BORNES;
using QOR_CODES_NOYAU::NOY_BARRE_LONGUEUR_NULLE;
using QOR_CODES_NOYAU::NOY_BARRE_SANS_NOEUD;
using QOR_CODES_NOYAU::NOY_MEMOIRE;

// Sparse systems in coordinate form and their solve by the outside sparse
// solver program (the shear and torsion problems of fire section meshes).
using MAT_SPARSE_COO::MAT_SPARSE;
using MAT_SPARSE_COO::MAT_SPARSE_HANDLE;
using MAT_SPARSE_COO::MAT_SPARSE_PREALLOCATE;
using MAT_SPARSE_COO::MAT_SPARSE_RESOUDRE;
using MAT_SPARSE_COO::MAT_SPARSE_RESOUDRE_PLUSIEURS;
using MAT_SPARSE_COO::MAT_SPARSE_SETVALUE;
using MAT_SPARSE_COO::MAT_SPARSE_SYSTEME;
using MAT_SPARSE_COO::MAT_SPARSE_ERR_SANS_PROGRAMME;

}  // namespace QRN_NOYAU_COMPATIBILITE
