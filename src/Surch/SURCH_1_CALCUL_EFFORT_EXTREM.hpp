// SURCH_1_CALCUL_EFFORT_EXTREM: the extreme effects of one moving-load case
// at one studied object (a support or a bar section).
//
// The object's principal lines (LI_CALCUL_LI_PRINCIPALES_MOD) are combined
// with the case's load direction into one line per block (FZ), and, when the
// case has transverse positions on a grid or a space frame, with the torsion
// of an eccentric load (MX; exc: the deck bars' eccentricity coefficients). Each studied component then gets its maximum and minimum: a
// convoy case (kinds 1 to 3) by placing its trucks, a distributed-load case
// (kind 4) by its envelope. With a pivot, the pivot gets its extremes and
// every other studied component the value it takes under the loading that
// gives the pivot its maximum (resp. minimum): its concomitant values. All
// values are weighted by the case's factor. On the traffic engine's path
// (chosen for the case, SURCH_LECTURE_SURCH_DORMEL_MOD) each component's line
// becomes surface 1 (surface 3 for the concomitants) of the engine's deck
// and the engine places the case's loading on it, on its plain grid of
// truck positions and on the grids that stand a wheel on a jump of the line
// (a point wheel reading either side, a contact ending on it); its weighting
// is the one the user gave (SU_POND_DORMEL).
//
// Components: entry R of `etudes` (1-based positions of the object) is 0
// when the component is not studied, else its selector C: R in 1..NDL the
// block C (efforts, reactions), R in NDL + 2 DIM - 1 .. 2 NDL + 2 DIM - 2
// the block NDL + C (displacements); any other studied position (fibre
// stresses, foundation pressures, generalised stresses) is a linear form of
// blocks, given in `combinaisons` (entry R: its terms, block and factor), and
// gets its extremes on its own combined line, not from the blocks'
// extremes. The results are packed: entry P is the P-th studied component.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Surch/LI_CALCUL_LI_PRINCIPALES_MOD.hpp"
#include "Surch/SURCH_0_CALCUL_EXCENTREMENT_MOD.hpp"
#include "Surch/SURCH_CALCUL_EFFETS_CONVOI_MOD.hpp"
#include "Surch/SURCH_CAM_MOD.hpp"
#include "Surch/SURCH_NCM_NOCAM_MOD.hpp"
#include "Surch/SURCH_SURCHG_MOD.hpp"

namespace TRQ_EFF {
struct TRQ_T_CONTEXTE;
}

namespace SURCH_1_CALCUL_EFFORT_EXTREM {

// Statuses: 0, or the reason a component could not be computed.
enum Statut : int {
  EXT_OK = 0,
  EXT_CONVOI = 1,       // the trucks could not be placed (step or length refused)
  EXT_ZONES = 2,        // more zones of one sign than the envelope holds
  EXT_COMPOSANTE = 3,   // a component this run does not compute
  EXT_MOTEUR = 4,       // the traffic engine could not compute an effect (its texts said)
};

// One term of a linear form of blocks: (block, factor).
using Terme = std::pair<int, double>;
using Combinaison = std::vector<Terme>;

// The structure, the case's path (the engine's when `moteur`, as the reading
// of the cases chose it) and for the engine's path the case's rank in the run
// (its engine loading), the step of the influence lines and the transverse
// bounds of the deck's zones; the engine's work tables of the run (none:
// tables of the call's own).
struct Probleme {
  int type_pb = QOR_TYPE_PB::PB_PLAN, ndl = 3, dim = 2;
  bool moteur = false;
  int rang = 0;
  double pas_li = 0.5, y_min = 0, y_max = 0;
  TRQ_EFF::TRQ_T_CONTEXTE* moteur_travail = nullptr;
  // The deck runs against the structure's axes (its end before its start
  // along X, else Y, else Z): of two directions of a convoy that tie, the
  // one along the axes is kept, whichever way the deck is listed.
  bool a_rebours = false;
};

// Where the loads of one extreme of one studied component were placed: on
// the engine's path its record; on the own path (`propre`) the listing's
// lines of the trucks of a convoy (SURCH_CALCUL_EFFETS_CONVOI_MOD) or of the
// lanes and loaded zones of a distributed load (SURCH_CALCUL_ENV_CHARGE_AL_MOD).
struct Placement {
  TRQ_CHT::TRQ_T_PLACEMENT moteur;
  bool propre = false;
  std::vector<std::string> lignes;
};
// The placements of each studied component's maximum (0) and minimum (1),
// packed as the results; a component whose loads were not placed for
// itself (a concomitant of the pivot) keeps undefined records.
using Placements = std::vector<std::array<Placement, 2>>;

// Whether the loads of either extreme of a component were placed.
bool SURCH_PLACEMENT_DEFINI(const std::array<Placement, 2>& p);
// The listing's lines of one extreme's placement.
std::vector<std::string> SURCH_LIGNES_PLACEMENT(const Placement& p);
// The line that opens the placements of a case in the listing: how to read
// them, on the path of the case (`moteur`: the traffic engine's).
std::string SURCH_ENTETE_POSITIONS(bool moteur, const SURCH_SURCHG_MOD::T_SURCHG& cas);

// The case's extremes. camion: the case's truck (kinds 1 to 3); nc: its
// non-truck load (kind 4). pivot: the position R of the pivot (0 none).
// placements: when given, filled as above.
void SURCH_CALCUL_EFFORT_EXTREM(const Probleme& pb, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                                const SURCH_CALCUL_EFFETS_CONVOI_MOD::Camion* camion,
                                const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION* nc, int pivot,
                                std::span<const std::int32_t> etudes,
                                const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f,
                                std::span<const std::int32_t> ILOC, std::span<const std::int32_t> IGLO,
                                std::vector<double>& resu_min, std::vector<double>& resu_max, int& ier,
                                const SURCH_0_CALCUL_EXCENTREMENT_MOD::Excentrements* exc = nullptr,
                                std::span<const Combinaison> combinaisons = {}, Placements* placements = nullptr);

// The truck of a case in the form the convoy effects take.
SURCH_CALCUL_EFFETS_CONVOI_MOD::Camion SURCH_CAMION_EFFETS(const SURCH_CAM_MOD::SURCH_CAMION& c);

}  // namespace SURCH_1_CALCUL_EFFORT_EXTREM
