// PREC_TABPREC_MISETENSION_MOD: the tension tables of one post-tensioned cable.
//
// Reads the cable and its prestressing device, builds the spline of its trace,
// cuts it into intermediate points with their friction coefficients
// (PREC_CALCUL_PERTEINST_MOD), computes the tension after the jacks and the
// anchorage draw-in, and fills the cable's CB1 (points, pieces) and CB3
// (tensions, SIGMA_MT) tables; it writes the cable's length back into the cable
// store. With the full flag it also marks the cable tensioned in the
// tension-state table. Callers: the tensioning in phases (modes 1, 2, both
// flags), the prestress as a load case (mode 0, bars flag) and the cable
// listings (mode 0, no flag).
//
// With the bars flag the points are attached to the bars that carry them
// (PREC_ACTIONCABLE_MOD::PREC_ACTIONCABLE_CHERCH_BAR); with the full flag as
// well, to the study points of those bars (CB2) and the cable is marked
// tensioned (ETAT_TENSION 1, its tables stored under the case).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "Prec/CB0_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace PREC_TABPREC_MISETENSION_MOD {

enum StatutTable : int {
  TAB_OK = 0,
  TAB_AJOUT = 1,             // a point could not be appended
  TAB_BD = 2,                // database failure
  TAB_CABLE_ABSENT = 3,      // not in the cable store (or, with both flags, in the CB0 table)
  TAB_TRACE_COURT = 4,       // fewer than two trace points
  TAB_TRACE_CONFONDUS = 5,   // trace points that coincide
  TAB_TRACE_SPLINE = 6,      // no spline possible
  TAB_PAS = 7,               // step of the cut not positive
  TAB_PLACEMENT = 8,         // no place on the structure
  TAB_BARRE_INCONNUE = 9,    // a support bar without internal number (detail: its number)
  TAB_DISPO_ABSENT = 10,     // device absent (detail: its number)
  TAB_SECTION_NEGATIVE = 11, // device with a negative section (detail)
  TAB_TENSION_NEGATIVE = 12, // device with a negative tension (detail)
  TAB_SECTIONS_ETUDE = 13,
  TAB_RECHERCHE = 14,
  TAB_DEJA_TENDU = 15,       // the cable was already tensioned (tables complete)
  TAB_PRETENSION = 16,       // the device is a pre-tension device (detail)
  TAB_TENSION_ANCRAGE = 18,  // tensioning sequence refused (type, slip or jack)
  TAB_BANC_NON_TENDU = 19,   // release of a tendon never tensioned on its bed (1043 given)
  TAB_TROP_DE_MORCEAUX = 20, // more pieces than the cut allows (2001 given)
  TAB_HORS_STRUCTURE = 21,   // a trace point far outside the structure (2001 given)
};

// Post-tensioned cable or pre-tensioned tendon.
enum class Precontrainte { POST, PRE };

// Values the callers keep in the CB1 header, and the device's tension.
struct EnteteTension {
  std::int32_t NB_PT = 0;
  std::int32_t NUM_DISPOSITIF = 0;
  std::int32_t NB_UNITES = 0;  // signed: negative, units tensioned one after the other
  double TENSION = 0, SECTION_CABLE = 0, MODULE_YOUNG = 0, RELAX_1000H = 0, DUREE_RELAX = 0,
         LIMITE_RUPTURE = 0;
  double LONGUEUR_CABLE = 0, DEVIATION_CABLE = 0, COEF_TRANSMISSION = 0, COURBURE_MAX = 0;
  double ALLONGEMENT_1 = 0, LG_GAINAGE_OR = 0, LG_GAINAGE_EX = 0;
  // The elongation of the jack played after the first draw-in (the second
  // of a cable tensioned from one end, then from the other), 0 for the
  // others; for the listing, not stored with the tables.
  double ALLONGEMENT_2 = 0;
  // Pre-tension flags: tensioned on the bed, tensions computed as a
  // pre-tensioned tendon, released (all false for a post-tensioned cable).
  std::array<bool, 3> ETAT_PRET{};
};

// The extent a cable trace must stay within: the box of the structure's nodes
// enlarged on every side by the box's largest side, or by twice the largest
// fibre distance of its bars when that is more (a short deep member). A trace
// that leaves it (a coordinate typed with a wrong order of magnitude) is
// refused before it is cut. Without a kernel zone (a listing) nd is 0 and
// nothing is tested. Computed once for all the cables of a pass.
struct EmpriseStructure {
  std::size_t nd = 0;
  std::array<double, 3> bas{}, haut{};
  double marge = 0;
};
EmpriseStructure PREC_EMPRISE_STRUCTURE(VUES::VueV WB, VUES::VueK KB);

// Builds the tables of cable NUM_CABLE (see the header comment).
//   MODE 0 tables only, 1 tensioning, 2 rebuild (the bar list stored at the
//   tensioning); CAS the case of the bar list unless CAS_TABLES is given;
//   TYPE_RESU the results kind (15, fire: the bar list of the fire tables);
//   WB, KB the kernel zone (bar geometry, study points);
//   OPTION stored in INJECTE with the full flag; EMPRISE the structure's
//   extent when the caller has it (computed here otherwise); FACTEUR scales the jack
//   tension at both ends (not SIGMA_MT). Status StatutTable, DETAIL the number
//   of the device or bar at fault. A refused device is reported here (message
//   1990) and its status kept, so no caller can take it for a success.
void PREC_TABPREC_MISETENSION(int MODE, std::int32_t CAS, bool OK_BARRES, bool OK_COMPLET,
                              std::int32_t NUM_CABLE, std::int32_t OPTION, EnteteTension& ENTETE,
                              CB0_MOD::CB0_TABLE& CB0, CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2,
                              CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueK KB, int& ier,
                              std::int32_t& DETAIL, std::optional<double> FACTEUR = std::nullopt,
                              int TYPE_RESU = 0, std::optional<std::int32_t> CAS_TABLES = std::nullopt,
                              const EmpriseStructure* EMPRISE = nullptr);

// The builder shared by both kinds of prestress; the pre-tensioned tendon
// (PREC_TABPREC_MISEPRETENSION_MOD) differs in its device check, its fine cut,
// its instantaneous loss, and its bed (mode 1) and release (mode 2) steps.
void PREC_TABPREC_CONSTRUIRE(Precontrainte genre, int MODE, std::int32_t CAS, bool OK_BARRES,
                             bool OK_COMPLET, std::int32_t NUM_CABLE, std::int32_t OPTION,
                             EnteteTension& ENTETE, CB0_MOD::CB0_TABLE& CB0, CBJ_MOD::CB1& cb1,
                             CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueK KB,
                             int& ier, std::int32_t& DETAIL, std::optional<double> FACTEUR,
                             int TYPE_RESU, std::optional<std::int32_t> CAS_TABLES,
                             const EmpriseStructure* EMPRISE = nullptr);

// The tables of a cable for the data listing (mode 0, no flag), by the
// builder of its kind (its device's PRETENSION; a cable whose device is
// absent is cut as a post-tensioned one). Status as the builder's.
void PREC_TABPREC_POUR_LISTE(std::int32_t NUM_CABLE, EnteteTension& ENTETE, int& ier);

}  // namespace PREC_TABPREC_MISETENSION_MOD
