// TIM2_RESOL_MOD: the convoy crossing the deck in a time history.
//
// The deck is the chain of its bars, listed from one end to the other, each
// with its first node towards the start; its nodes get their abscissae along
// the deck (the sum of the bar lengths before them). A convoy (its length
// Lc, its axles: abscissa x behind the head, weight P, longitudinal impact
// I) moves along it at constant speed; at a head position s each axle's
// weight is spread uniformly over its footprint [s - r - x - I/2, s - r - x
// + I/2] (I floored at 0.1; r the shift by which the footprints reach
// behind the convoy's length), each piece of the footprint on a deck
// element carries the fraction of the weight it covers, acts at its own
// middle and goes to the element's end nodes by the lever rule; the nodal
// components are those of the convoy's direction coefficients, in the bars'
// axes (turned to global axes bar by bar) when the convoy has them, else in
// global axes. The part of a footprint off the deck is lost.
//
// The history of a dynamic load on the kernel structure, shared by the
// convoy run and the forced-load run (TIM3_RESOL_MOD), is here too.
//
// Vectors over the equations: NDL values per node number, entry
// NDL (n - 1) + m for component m of node n (0-based: NDL (n - 1) + m - 1).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace TIM2_RESOL_MOD {

// Statuses of the deck chain.
inline constexpr int TIM2_OK = 0;
inline constexpr int TIM2_CHAINE_ROMPUE = 1;  // a bar does not start where the previous one ends

// One axle of the convoy as the load builder reads it.
struct ESSIEU_DYN {
  double X = 0.0;       // behind the convoy head
  double POIDS = 0.0;
  double IMPACT = 0.0;  // longitudinal length of the footprint
};

// The convoy of a run: its length, axles and direction coefficients (the
// six components of a node; on a plane frame or grid the first three are
// taken from components 1, 2 and 6 of the convoy's tables by the reader).
struct CONVOI_DYN {
  double LONGUEUR = 0.0;
  std::vector<ESSIEU_DYN> ESSIEUX;
  bool OK_GLO = false;
  std::array<double, 6> COEF_GLO{};
  bool OK_LOC = false;
  std::array<double, 6> COEF_LOC{};
  std::string TITRE;
};

// The deck chain: NUMS_NOEUDS (nb + 1 nodes), TAB_XL (their abscissae) and
// the deck length.
struct CHAINE_TABLIER {
  std::vector<std::int32_t> NUMS_BARRES;  // user numbers, in deck order
  std::vector<std::int32_t> NUMS_NOEUDS;
  std::vector<double> TAB_XL;
  double LONG_TABLIER = 0.0;
};

// What the chain and the load builder read of a deck bar (user number):
// its end nodes and length, status 0 or the reader's; a vector of NDL
// components turned from the bar's axes to global axes.
struct LectureBarres {
  std::function<int(std::int32_t barre, std::int32_t& n1, std::int32_t& n2, double& longueur)> geometrie;
  std::function<void(std::int32_t barre, std::span<const double> loc, std::span<double> glb)> tourner;
  // Its kernel number (empty: the user number itself).
  std::function<std::int32_t(std::int32_t barre)> interne;
};
// The readers over the kernel (bars by user number).
LectureBarres TIM2_LECTURE_NOYAU(VUES::VueK KB, VUES::VueV WB);

// Chains the deck bars. Status 0; TIM2_CHAINE_ROMPUE with barre_fautive
// the user number of the first bar that does not start where the previous
// one ends (a bar listed out of order or reversed); else the status of a
// failed bar read, barre_fautive that bar.
int LOC_NOEUDS_TAB(std::span<const std::int32_t> barres, const LectureBarres& lect, CHAINE_TABLIER& chaine,
                   std::int32_t& barre_fautive);

// The shift r of a convoy: max(0, max(Lc, hi - lo) - Lc), lo and hi the
// extreme footprint ends min(0, x - I/2), max(0, x + I/2) (I as held).
double TIM2_DECALAGE(const CONVOI_DYN& convoi);

// The deck element's share of one axle: node k of the chain (1-based) and
// the shares of its two end nodes.
struct PartElement {
  std::int32_t k = 0;
  double part1 = 0.0, part2 = 0.0;
};
// The shares of an axle whose footprint runs from u to w (centre c, length
// I > 0) on the node abscissae X (1-based element k from X[k-1] to X[k]).
std::vector<PartElement> TIM2_PARTS_ESSIEU(std::span<const double> X, double c, double I);

// The nodal load vector (NDL values per node, zeroed first) of the convoy
// with its head at s, every axle weight times q; prepare / r as the run
// keeps them (r computed on the first call of a run).
void LOC_CONSTRUIRE_R_TAB(const CHAINE_TABLIER& chaine, double s, const CONVOI_DYN& convoi, double q, bool& prepare,
                          double& r, std::span<double> MAT_R_TAB, int NDL, const LectureBarres& lect);

// The load of a convoy run at time t (the time of a step, whose state the
// step solves for): the convoy's head at v t from the deck's first node,
// every axle weight times q. The run's prepared flag and shift are kept
// inside the function.
std::function<void(double t, std::span<double> p)> TIM2_CHARGE_CONVOI(const CHAINE_TABLIER& chaine,
                                                                       const CONVOI_DYN& convoi, double q, double v,
                                                                       int NDL, const LectureBarres& lect);

// The pieces of the convoy's footprints on the deck bars at time t (the
// head at v t, the shift as TIM2_CHARGE_CONVOI takes it): each bar's load
// that the lever rule carried to its nodes, for its effects at its study
// points.
std::function<void(double t, std::vector<TIM1_RESOL_MOD::ChargeBarre>& charges)> TIM2_CHARGES_BARRES_CONVOI(
    const CHAINE_TABLIER& chaine, const CONVOI_DYN& convoi, double q, double v, int NDL, const LectureBarres& lect);

// ---- shared by the dynamic-load runs --------------------------------------------------
// ---- the runs --------------------------------------------------------------------------
// The deck (its bars' user numbers in deck order; trouve false without a
// deck) and a convoy (trouve false when not stored; its direction
// coefficients as the structure's ndl components) of the moving-load
// definitions, installed at start-up by their owner.
using EntreeTablier = QOR_ENTREE_MOD::Entree<void(std::vector<std::int32_t>& barres, bool& trouve, int& ier)>;
using EntreeConvoi =
    QOR_ENTREE_MOD::Entree<void(std::int32_t numero, int ndl, CONVOI_DYN& convoi, bool& trouve, int& ier)>;
EntreeTablier& TIM2_TABLIER();
EntreeConvoi& TIM2_CONVOI();

// What one history of a dynamic load gives the time loop: its scheme, its
// step count, its envelope's pivots and title, the load at a time.
struct HistoireDyn {
  std::int32_t numero = 0;
  int methode = 1;
  double pas_temps = 0.0, alpha = 0.0;
  int nb_pas = 0;
  std::array<std::int32_t, 3> pivots{};
  std::vector<char> titre;
  std::function<void(double t, std::span<double> p)> charge;
  // The loads lying on the bars at t that `charge` carried to their nodes.
  std::function<void(double t, std::vector<TIM1_RESOL_MOD::ChargeBarre>& charges)> charges_barres;
};
// One history on the kernel structure (K, M, C and the mass system built):
// KT for its scheme, the shared time loop from rest, the node tables of
// every step (the blocked directions zeroed), its envelope and run
// description. Status 0, 1 (scheme refused), 20, 30 or 2, its message
// printed.
int TIM2_HISTOIRE_NOYAU(const HistoireDyn& h, bool tous_pas, bool avec_c, VUES::VueK KB, VUES::VueV WB);
// Whether history n was integrated whole by the last dynamic-load run:
// only those are published.
bool TIM2_HISTOIRE_CALCULEE(std::int32_t n);
// The start of a dynamic-load run: no history computed yet, the mass
// system of the initial accelerations built (status 20 after message 3015/6).
int TIM2_PREPARER(VUES::VueK KB, VUES::VueV WB);

// The step count of a convoy run: trunc(T / dt) over a duration T > 0 (1
// when dt < 1e-4), else trunc((L + 2 Lc) / (v dt)) + 1; 0 without advance.
// A quotient that rounding leaves just under a whole number counts as it.
int TIM2_NB_PAS(double duree, double dt, double avance, double long_tablier, double long_convoi);

// The convoy-crossing run of each dynamic convoy run of the list: the deck
// chained once, then per run its convoy crossing at its speed (the head at
// v t from the deck's first node), over its duration or until the convoy
// has left the deck (L + 2 Lc). Refused with a message: a deck whose chain
// is broken (3016/4 naming the bar), a speed of 0 or less (3016/5); a run
// not stored is passed over, a convoy not stored warned (3016/3). Status
// 0 or the failing step's.
void TIM2_ANALYSE_HHT_CONVOI(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                             VUES::VueK KB, VUES::VueV WB);

}  // namespace TIM2_RESOL_MOD
