// PREC_ACTIONCABLE_MOD: the actions of a tensioned cable on the structure.
//
// PREC_ACTIONCABLE_EFFET_BARNOD turns the tensions of one cable (its CB3
// table), or the variations of tension not yet applied, into loads added to
// the kernel's current load: at every point the resultant of the forces of
// the two pieces of cable that meet there (at the ends: the anchorage force),
// with its moment about the point's support, applied to the support(s) the
// reference-bar search recorded in the CB1 point: a nodal load at a node, a
// concentrated or uniform load on a bar, in global axes; a stretch that
// passes an end of its bar is cut there (a point on a node gives each bar
// the stretch about it, of which the bar takes its side).
//
// A point acts only when the concrete of its reference bar existed at the
// previous date of the phasing (current date minus the last date interval).
// A point without a reference bar (cable not yet placed on the structure) is
// reported with message 2017 (variant 9) and does not act.
//
// Support identifiers: > 0 internal bar, < 0 minus an internal node, 0 none.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"
#include "Prec/CBJ_MOD.hpp"

namespace PREC_ACTIONCABLE_MOD {

enum OperationEffet : int {
  EFF_TENSIONS = 0,          // SIGMA_PROB applied
  EFF_VARIATIONS_VIDER = 1,  // VAR_SIGMA applied, then set to 0
  EFF_VARIATIONS = 2,        // VAR_SIGMA applied and kept (any other value)
};

enum StatutEffet : int {
  EFF_OK = 0,
  EFF_POINT_CB3 = 1,  // a CB3 point cannot be read: immediate return
};

// True when the concrete of bar `barre` existed at the previous date of the
// phasing (a bar whose material entry cannot be read counts as existing).
bool PREC_BETON_EXISTE(std::int32_t barre);

// Reference bars of the points of one cable: for each CB1 point the nearest
// support among the candidate bars (a bar's axis or one of its end nodes), a
// second support of the same standing where two bars meet, the stretch of
// bar over which the point's action is spread (half the shorter neighbouring
// piece each side, 0 at the two ends of the cable), the vector from the
// support to the point, and the reference bar (ETAT_PT). Where a point's bar
// is shorter than its stretch, the stretch runs on over the bars that carry
// that bar straight on (as far as they go), so that how a member is cut into
// bars does not move the point's action. A point on the node
// where candidates end, whatever their order or direction: an interior point
// between the bar the cable comes from and the bar it goes to has both as
// supports, at their ends, with the stretch about the node, each taking its
// own side, as on an undivided bar,
// the first the reference; an anchorage (or a point without such a pair)
// acts on the node alone, its reference the bar the cable runs along.
// `mode` 1 also stores the bars used as the cable's bar list, 2 takes the
// candidates from the stored list. `nb_barres` < 1 means the bars 1 to
// |nb_barres|; in mode 2 it receives the count of the stored list.
// Status 0 (also after message 1989 when no candidate bar is active), 1 no
// stored list (mode 2) or a list that cannot be extended (mode 1), a
// storage status, or (mode 2) the user number of an inactive listed bar.
enum ModeRecherche : int { RCH_SEULE = 0, RCH_STOCKER_LISTE = 1, RCH_LISTE_STOCKEE = 2 };
void PREC_ACTIONCABLE_CHERCH_BAR(int mode, std::int32_t cas, int type, std::int32_t cable, int dim,
                                 std::int32_t& nb_barres, std::span<const std::int32_t> lst_ibar, std::int32_t nb_pt,
                                 CBJ_MOD::CB1& cb1, VUES::VueV WB, VUES::VueK KB, int& ier);

// How a second support farther than the first is kept: across a continuous
// junction of end eccentricities (CHERCH_BAR), or within 2 % of the first's
// distance, no eccentricity being read (PREC_ACTION_MOD::..._CHERCH_BARX).
// A node behind a first support on a bar is never kept.
enum class RegleSecondAppui { JONCTIONS, PROXIMITE };
// From this many candidates a point examines only those near it, through a
// uniform grid over the candidates' boxes built once per search; the
// supports found are those of the full scan.
inline std::size_t PREC_SEUIL_GRILLE = 64;
// The search shared by both forms; arguments as PREC_ACTIONCABLE_CHERCH_BAR.
void PREC_ACTIONCABLE_CHERCHER(RegleSecondAppui regle, int mode, std::int32_t cas, int type, std::int32_t cable,
                               int dim, std::int32_t& nb_barres, std::span<const std::int32_t> lst_ibar,
                               std::int32_t nb_pt, CBJ_MOD::CB1& cb1, VUES::VueV WB, VUES::VueK KB, int& ier);

// Adds the loads of one cable to the kernel's current load. `facteur`
// multiplies every tension (the cable's section, so that they become
// forces). `ier` is 0, EFF_POINT_CB3, or the facade's code of the last load
// refused; `appui_echec` is then that support's identifier. A stretch that
// runs beyond its bar is spread over the active bars carrying it straight on.
// The actions shared by both forms; `age` false: every point acts, whatever
// the age of its reference bar's concrete (a point without support is still
// reported, message 2017, and does not act).
void PREC_ACTIONCABLE_EFFET(bool age, int operation, int type_pb, double facteur, std::int32_t nb_pt,
                            const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueV WA, VUES::VueK KB,
                            int& ier, std::int32_t& appui_echec);
void PREC_ACTIONCABLE_EFFET_BARNOD(int operation, int type_pb, double facteur, std::int32_t nb_pt,
                                   const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueV WA,
                                   VUES::VueK KB, int& ier, std::int32_t& appui_echec);

}  // namespace PREC_ACTIONCABLE_MOD
