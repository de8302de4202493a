// QOR_G6_MATRICE: the static stiffness K of the structure in its current
// activation state: build, solve, and the effects of a solution at the study
// points.
//
// Build: the skyline profile from the node ranks of the active bars and
// supports; each active bar's local stiffness by its family (ordinary bar,
// bar on elastic foundation; a special bar stops the build with 10), turned
// to global axes and assembled; optionally the geometric stiffness KG; the
// elastic supports by their stiffness; the rigid supports by a penalty
// p = 1e5 x the largest diagonal term (stored at WB(KB(10))); the diagonal
// conditioned (exact zeros become 1; a negative diagonal is reported, never
// replaced); the support result blocks allocated.
// Solve: the imposed support displacements added to the right-hand side
// (p u0 on blocked directions, K_s u0 for elastic supports), K factorised once
// per build and solved, the node displacements and reactions of every active
// support added to its result vectors 1002 and 1001, and the effects of the
// bar end displacements added at the study points. A zero pivot (also
// relative to the assembled diagonal: a mechanism, a missing support) stops
// the solve with 45020; a small or negative pivot is reported by the
// pivots-sound flag; both name the equation, which QOR_G6_EQUATION_NOEUD turns
// into the node and direction of the message.
//
// Callers: the kernel facade (construction, resolution and reading entries),
// the run drivers, the eigen, buckling and spectrum solvers, the damping by
// the energy method and the time histories. Nothing is printed; the module
// keeps nothing between calls.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"

namespace QOR_G6_MATRICE {

// Status values of this module (the store and element codes pass through:
// 40010, 44170, 45010, 45020, 45050, 45060).
enum StatutG6 : int {
  G6_OK = 0,
  G6_BARRE_SPECIALE = 10,  // an active special bar: K cannot include it
};

// Builds K. LST_NUM_EXT_BAR: user number of each bar by kernel rank, which
// labels the dump of the local stiffnesses on unit 189 when the matrix-dump
// switch of the parameter file is on. num_barre_echec: 0 once the store is sized, then the number of the
// bar that stopped the build (44170, 10). OPT_AJOUTER_KG adds the geometric
// stiffness built beforehand. OPT_EQUATION, when given, receives the equation
// of a negative diagonal term (status 45050).
void QOR_G6_MAT_K_CONSTRUIRE(std::span<const int> LST_NUM_EXT_BAR, int& ier, int& num_barre_echec,
                             VUES::VueK KB, VUES::VueV WB, bool OPT_AJOUTER_KG = false,
                             int* OPT_EQUATION = nullptr);

// Solves K u = F for the right-hand side the loads assembled. pivots_sains is
// false when the factorisation made in this call met a small or negative
// pivot; equation names that pivot, or the zero pivot of a 45020 (left
// unchanged when K was not factorised in this call). OPT_SANS_POINTS skips
// the study points (support results are still updated).
struct G6_BILAN_EQUILIBRE;
void QOR_G6_MAT_K_RESOUDRE(int& ier, bool& pivots_sains, int& equation, VUES::VueK KB,
                           VUES::VueV WB, bool OPT_SANS_POINTS = false, G6_BILAN_EQUILIBRE* OPT_BILAN = nullptr);

// The equilibrium of a solve (QOR_G6_MAT_K_RESOUDRE given OPT_BILAN): the
// resultant, about the centre of the box of the nodes that bars and
// supports hold, of the loads, the supports' reactions and the ground
// springs of the foundation bars, as the solution gives them; a sound solve
// leaves rounding. Its scale is the sum of the absolute values of those
// forces (moments over the lever of the box's half diagonal), an imposed
// displacement counting with the force K's largest diagonal term gives it.
struct G6_BILAN_EQUILIBRE {
  bool verifie = false;
  double ecart_force = 0.0, ecart_moment = 0.0;      // norms of the residual's resultant
  double echelle_force = 0.0, echelle_moment = 0.0;  // the forces that balance (moments: times the lever)
  // The loads, reactions or their sums pass the largest real: nothing above
  // is a number, and the check cannot be made.
  bool hors_reels = false;
  // The larger of the two ratios; 0 when nothing is loaded.
  double rapport() const;
};
// The same when the right-hand side may have been solved beforehand: when
// K is factorised and its right-hand side (with the imposed support
// displacements) is second_membre bit for bit, its solution is taken from
// solution (the solve of that right-hand side by the same factors) instead
// of solved again; otherwise solved. Every other effect as above.
void QOR_G6_MAT_K_RESOUDRE_CONNUE(std::span<const double> second_membre, std::span<const double> solution,
                                  int& ier, bool& pivots_sains, int& equation, VUES::VueK KB, VUES::VueV WB,
                                  bool OPT_SANS_POINTS = false, G6_BILAN_EQUILIBRE* OPT_BILAN = nullptr);

// Adds to the study points the effects of the current solution.
void QOR_G6_MAT_K_MAJ_BARRES(VUES::VueK KB, VUES::VueV WB);

// Number of threads of the study-point update (slices of 256 bars): n > 0
// n threads, 0 (the default) the processors the run may use for 1,024 bars and more,
// else one. The results are the same whatever the number.
void G6_FIXER_NB_FILS(int n);

// What the study-point effects of a field read of each bar and that a run of
// many fields on one structure does not change: its node ranks, change of
// axes, local stiffness terms, length, law and study points. Built for the
// bars, activation and study points as they stand; valid while they stay so
// (the steps of a time history). The run keeps it; the module keeps nothing.
class G6_CONTEXTE_EFFETS {
 public:
  G6_CONTEXTE_EFFETS();
  ~G6_CONTEXTE_EFFETS();
  G6_CONTEXTE_EFFETS(G6_CONTEXTE_EFFETS&&) noexcept;
  G6_CONTEXTE_EFFETS& operator=(G6_CONTEXTE_EFFETS&&) noexcept;
  std::size_t nb_barres() const;  // the bars it was built for
  struct Barre;
  std::vector<Barre> barres;  // by kernel rank
  // Whether the bars' pass writes its points' values in place (each point
  // met once), and the blocks it does not write whole: (first real, count),
  // zeroed before it.
  bool remplacer = false;
  std::vector<std::array<std::int32_t, 2>> a_zero;
  // By point number, the bar whose pass alone writes it (0: none or many).
  std::vector<std::int32_t> auteur;
  // The points read back after each field (G6_CONTEXTE_EFFETS_LIRE_POINTS),
  // each copied once its bar is done (its slot in that bar's list), or after
  // the pass (lus_apres).
  std::vector<QOR_M7_POINTS::M7_BLOC_POINT> lus;
  std::vector<std::uint32_t> lus_apres;
};
void G6_CONTEXTE_EFFETS_CONSTRUIRE(G6_CONTEXTE_EFFETS& c, VUES::VueK KB, VUES::VueV WB);
// The study points (numbers) whose effects a run reads at every field, in
// its order: QOR_G6_MAT_K_EFFET_BARRES with the context then hands back each
// one's NDL forces and NDL displacements (bar axes; zeros where the point
// keeps none), what QOR_G8_LIRE_EFFETS_POINT reads. A number out of range
// reads zeros.
void G6_CONTEXTE_EFFETS_LIRE_POINTS(G6_CONTEXTE_EFFETS& c, std::span<const int> points, VUES::VueK KB);

// Zeroes every study point's effects, then adds those of the displacement
// field DN_GLB_TOT (NEQ values in the equation numbering). OPT_CONTEXTE, built
// for the structure as it stands, spares reading and computing each bar's
// invariant data again: the same bits (a context of another bar count is
// ignored, and OPT_VALEURS left alone). With it, OPT_VALEURS (2 NDL values
// for each point the context reads back, else left alone) receives those
// points' effects.
void QOR_G6_MAT_K_EFFET_BARRES(std::span<const double> DN_GLB_TOT, VUES::VueK KB, VUES::VueV WB,
                               bool OPT_SANS_TRANSPORT = false,
                               const G6_CONTEXTE_EFFETS* OPT_CONTEXTE = nullptr,
                               std::span<double> OPT_VALEURS = {});

// The strain energy 1/2 d' k d of every bar in each of nb_champs displacement
// fields (champs: nb_champs columns of NEQ values, the equation numbering):
// d the bar's end displacements in its axes (its eccentricities carried),
// k its local stiffness as K assembles it (releases, shear flexibility when
// shear areas are given; a bar on an elastic foundation with its
// foundation). energies[(b - 1) + nb_barres * (c - 1)] for kernel bar b and
// field c, nb_barres = QOR_M5_BAR_MAX; inactive and special bars take 0.
// Status 0 or the element's (44170).
void QOR_G6_ENERGIES_BARRES(std::span<const double> champs, int nb_champs, std::vector<double>& energies, int& ier,
                            VUES::VueK KB, VUES::VueV WB);

// Builds KC, a copy of the assembled K on a profile of its own (to be called
// after the build of K and before its first solve).
void QOR_G6_MAT_KC_CONSTRUIRE(int& ier, VUES::VueK KB, VUES::VueV WB);

// Node rank (1-based) and direction (1..NDL) of an equation; 0, 0 for an
// equation outside 1..NEQ.
void QOR_G6_EQUATION_NOEUD(int equation, int& noeud, int& direction, VUES::VueK KB);

// ---- phases of the build, shared with the nonlinear stiffness -----------------
// Profile of K from the node ranks of every active bar and support; the
// tables allocated or cleared and K marked for factorisation.
void G6_INIT_PROFIL_K(int& ier, VUES::VueK KB, VUES::VueV WB);
// With the dump switch on, bar IB's local stiffness under the title given.
void G6_ECRIRE_MR_LOC(int IB, std::span<const int> LST_NUM_EXT_BAR, int ndl,
                      std::span<const double> MR_LOC, std::string_view titre);
// Elastic supports, the penalty (stored) and the rigid supports.
void G6_ASSEMBLER_APPUIS_K(VUES::VueK KB, VUES::VueV WB);
// F += the forces of the active supports (rigid at the penalty of the last
// build of K, elastic at their stiffness) for the nodal displacements DN:
// K's support part times DN, in the equation numbering (NDL per node rank).
void G6_FORCES_APPUIS(std::span<const double> DN, std::span<double> F, VUES::VueK KB, VUES::VueV WB);

// ---- the steps after a solve, shared with the effective stiffness of the
// time scheme (its own solution read by its own reader) ---------------------
// The NDL values of node rank `rang` in a solved system's solution.
using LectureDN = void (*)(std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB);
// Adds to every active support's vector 1002 its node's displacements and to
// its vector 1001 the force MR_APPUI (u0 - u) of its stiffness (the penalty
// on the blocked directions of a rigid support, the matrix of an elastic
// one), u0 its imposed displacements.
void G6_MAJ_APPUIS_MATRICE(LectureDN lire, VUES::VueK KB, VUES::VueV WB);
// The same from the nodal displacements DN (equation numbering): the
// supports' tables as a solve giving DN would leave them.
void G6_MAJ_APPUIS_DN(std::span<const double> DN, VUES::VueK KB, VUES::VueV WB);
// Adds at the study points of every active ordinary or foundation bar the
// effects of its end nodes' displacements (special bars get none).
void G6_EFFETS_POINTS_MATRICE(LectureDN lire, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_G6_MATRICE
