// MAJ_CARA_SECANTE_MOD: the secant stiffnesses of nonlinear foundation
// springs.
//
// The nonlinear springs are the distributed springs of bars on elastic
// foundation (characteristic family 2 of the kernel facade). Per zone such a
// bar carries four foundation stiffnesses, handled here always in this
// order, index J = 1..4: TKFX (along local x), TKMX (about local x), TKFY
// (along local y), TKFZ (along local z); its law adds four limit reactions
// (a value <= 0: no limit) and the direction flags ACTIF_POS / ACTIF_NEG.
// Only zone 1 is read and written here.
//
// The kernel only knows linear springs, so a case is solved by a secant
// iteration: solve, store the results, then MAJ_CARA_SECANTE reads back the
// stored displacements of each active bar, averages them along the bar
// (trapezoids over its study sections holding efforts), applies the elastic
// and perfectly plastic law of each spring component and writes the secant
// stiffnesses into the kernel for the next solve. MAJ_RAZ_CARA0 puts the
// initial stiffnesses back when the case ends.
//
// Component to stiffness index by problem type (components in the problem
// type's order, turned into the bar's frame; the others have no spring):
//   210 (u, v, rz):            1 -> TKFX, 2 -> TKFY
//   220 (w, rx, ry):           1 -> TKFZ, 2 -> TKMX
//   310 (u, v, w, rx, ry, rz): 1 -> TKFX, 2 -> TKFY, 3 -> TKFZ, 4 -> TKMX
//
// Tables of the caller, stored by columns, element (i, j) from 1; NDL
// degrees of freedom per node, NBAR the structure's bar maximum, columns by
// internal bar number:
//   TAB_CARA0        NBAR x 4  initial zone-1 stiffnesses (in)
//   TAB_DEPLA        NDL x NBAR mean local displacements (in: previous update; out)
//   TAB_DEPLA0       NDL x NBAR displacements the case starts from (in)
//   TAB_DEF_PLASTIC  NDL x NBAR plastic displacements the case starts from (in)
//   TAB_DEF_PLASTIC2 NDL x NBAR plastic displacements after the update (out)
//   TAB_PRESSN       NDL x NBAR spring reactions after the update (out)
//
// Called by the secant iteration (QOR_RESOL_CHARGE_RESSORT_NL_MOD). The
// module keeps no data between calls.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MAJ_CARA_SECANTE_MOD {

using Table = BD_VOISINS_RESULTATS_MOD::Table3;

enum Statut : int {
  MAJ_OK = 0,
  MAJ_LECTURE_BARRE = 11,   // the bar's stored results cannot be read (message 2126)
  MAJ_LECTURE_SECTION = 12, // a study section cannot be read (message 2126)
  MAJ_SANS_SECTION = 13,    // no study section with efforts, or sections of no length (message 2153)
  MAJ_RESULTAT = 25,        // the stored result's prologue cannot be read
};

// Tolerances of the law (zero tests) and of the convergence tests. The
// relative tolerance is a single-precision constant promoted to double. A
// value converges when it moved by at most TOL_RELATIVE of itself plus a
// floor taken from the structure's own scale, so that the length unit
// changes nothing: TOL_DEPLA of the largest mean displacement of that
// component over the bars, TOL_RIGIDITE of the spring's initial stiffness
// (the floor only matters for a stiffness that falls towards 0).
inline constexpr double TOL_ZERO = 1e-8;
inline const double TOL_RELATIVE = double(0.002f);
inline constexpr double TOL_DEPLA = 0.002;
inline constexpr double TOL_RIGIDITE = 1e-5;

// ---- the law ------------------------------------------------------------------------------
// One spring component: u its displacement, K0 its elastic stiffness, Ks the
// stiffness of the last solve, Rlim its limit reaction (< 0: none), u0 and up
// the displacement and plastic displacement the case starts from. Out: the
// reaction R, the secant stiffness Ksec and the new plastic displacement.
void LOC_RIG_REAC_RESSORT(bool ACTIF_POS, bool ACTIF_NEG, double u, double K0, double Ks, double Rlim, double& R,
                          double& Ksec, double u0, double up, double& up_nouveau);

// The law over the components of one bar of problem type `type_pb`:
// depla, depla0, def_pl: NDL values; rig0, rig, reac_lim: the four values
// by index J. Out: rig_sec (4; 0 for an index without a component),
// def_pl2 (written for the components with a spring only), reac (NDL; 0
// for the components without). ier is always 0.
void LOC_TAB_RIG_REACT_RESSORT(int type_pb, std::span<const double> depla, std::span<const double, 4> rig0,
                               std::span<const double, 4> rig, std::span<const double, 4> reac_lim, bool ACTIF_POS,
                               bool ACTIF_NEG, std::span<double, 4> rig_sec, std::span<const double> depla0,
                               std::span<const double> def_pl, std::span<double> def_pl2, std::span<double> reac,
                               int& ier);

// ---- the update ---------------------------------------------------------------------------
// Secant update after the solve whose results are stored as case `numero`
// of result kind `type`. WB, KB: the kernel zone. converge: no mean
// displacement nor stiffness moved beyond the tolerances in the first pass
// (a converged update makes a second pass, which leaves the tables and the
// kernel's stiffnesses). ier: 0, a status above, or the facade's code.
void MAJ_CARA_SECANTE(std::int32_t numero, int type, const Table& TAB_CARA0, Table& TAB_DEPLA,
                      const Table& TAB_DEPLA0, const Table& TAB_DEF_PLASTIC, Table& TAB_DEF_PLASTIC2,
                      Table& TAB_PRESSN, VUES::VueV WB, VUES::VueK KB, bool& converge, int& ier);

// The zone-1 stiffnesses of every active foundation bar back to TAB_CARA0;
// a bar whose stiffnesses already equal them is not defined again. ier: the
// facade's code.
void MAJ_RAZ_CARA0(int type_pb, const Table& TAB_CARA0, VUES::VueV WB, VUES::VueK KB, int& ier);

// Reads bar `barre`'s zone-1 stiffnesses (TKFX, TKMX, TKFY, TKFZ) into
// rig; false (rig zero) when the bar is no foundation bar. ier: the facade's
// code.
bool MAJ_LIRE_RIGIDITES_ZONE1(int type_pb, std::int32_t barre, std::array<double, 4>& rig, std::int32_t& nb_zones,
                              VUES::VueV WB, VUES::VueK KB, int& ier);

// Whether bar `barre` is a foundation bar with a limit reaction (a
// threshold above 0), whose law then needs the bar's displacements. ier:
// the facade's code.
bool MAJ_BARRE_A_SEUIL(int type_pb, std::int32_t barre, VUES::VueV WB, VUES::VueK KB, int& ier);

}  // namespace MAJ_CARA_SECANTE_MOD
