// TIM1_RESOL_MOD: direct time integration of a linear structure
// M a + C v + K u = p(t) by the Newmark family with the Hilber-Hughes-Taylor
// (HHT) alpha, and the time history under an accelerogram.
//
// The step loop is written once over the operators of the structure
// (products by M, C, K, the solve by the effective stiffness KT, the solve
// on the mass system) so that every time-history run (accelerograms,
// convoys, forced loads) shares it: the run supplies p(t) at each step and
// stores what it needs of the state after it.
//
// Step n -> n + 1 (total-form constants A0..A7 of TIM_HHT_MOD, alpha <= 0):
//   KT u1 = (1 + alpha) p1 - alpha p0 + M (A0 u0 + A2 v0 + A3 a0)
//           + C (A1 u0 + (A4 + alpha) v0 + A5 a0) + alpha K u0
//   a1 = A0 (u1 - u0) - A2 v0 - A3 a0,   v1 = v0 + A6 a0 + A7 a1,
// with KT = A0 M + A1 C + (1 + alpha) K. Start: M a0 = p0 - C v0 - K u0.
// Vectors: NEQ = NDL x the kernel's node count, direction d of node n at
// NDL (n - 1) + d - 1 (0-based).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Dynamique/QOR_DYN_RESU_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Noyau_double/QRN_OPERATEURS.hpp"

namespace TIM1_RESOL_MOD {

// Messages of the time-history runs (accelerograms, convoys, forced loads):
// the run and its data; the base and the convoys.
inline constexpr int TIM1_MSG_CALCUL = 3015, TIM1_MSG_BASE = 3016;

// The bounds of the relaxation factor of the corrections in a step of the
// incremental scheme (Aitken's factor, from the last two corrections).
inline constexpr double TIM1_OMEGA_MIN = 0.1, TIM1_OMEGA_MAX = 10.0;

enum Statut : int {
  TIM1_OK = 0,
  TIM1_CONSTANTES = 1,    // time step not positive, alpha out of range, table not increasing
  TIM1_REFUSEE = 2,       // the history refused before its steps, the reason said by who refused it
  TIM1_RESOLUTION = 20,   // the solve by KT (or by the mass system) failed
  TIM1_DIVERGENCE = 30,   // |u| > 1e10, or a value not finite
};

// y := A x over NEQ values; f := A^-1 f (the dynamic solvers' words).
using QRN_OPERATEURS::Produit;
using QRN_OPERATEURS::Resolution;

struct Operateurs {
  Produit M, C, K;
  Resolution KT;     // the effective stiffness of the scheme's constants
  Resolution MASSE;  // the mass system (a massless direction gives its load)
};

// The scheme's constants (TIM_HHT_MOD, total form).
struct Schema {
  double alpha = 0.0, beta = 0.25, gamma = 0.5;
  std::array<double, 8> a{};
};
// From a method code, alpha and the time step, in the total form (the
// linear step) or the incremental one (the Newton step, alpha 0 only);
// status 1 when refused.
void TIM1_SCHEMA(int methode, double dt, double alpha, Schema& s, int& ier, bool total = true);

// The state at the start (0) and end (1) of a step, and the work vectors;
// allocated once per history.
struct Etat {
  std::vector<double> u0, v0, a0, p0, u1, v1, a1, p1;
  std::vector<double> second, tmp, prod;
  // The C operand of the right-hand side and its product (tmp and prod
  // hold M's): a history's loop makes both operands of the next step in
  // the pass that updates u, v, a.
  std::vector<double> tmpc, prodc;
  void dimensionner(std::size_t neq);
};

// a0 from M a0 = p0 - C v0 - K u0 (u0, v0, p0 set by the caller).
void TIM1_ACCELERATION_INITIALE(const Operateurs& op, Etat& e, int& ier);
// One step: e.p1 holds p at the end of the step; the start state u0, v0,
// a0 (and p0) becomes the step's end state (u1, v1, a1 are not used).
// Status 20 (solve) or 30 (divergence: the start state then stays that of
// the step before).
void TIM1_PAS_HHT(const Schema& s, const Operateurs& op, Etat& e, int& ier);

// ---- structures with nonlinear bars: incremental Newmark, modified Newton ---------------

// The operators of a structure whose bars resist by forces of their own:
// FORCES(u, fs) the resisting forces at u from the state committed last
// (VALIDER commits the state reached at the end of a step); TANGENTE
// rebuilds the tangent effective stiffness K_t + A0 M + A1 C at the start of
// a step (may be empty: KT kept), KT solves by it; MASSE as above.
struct OperateursNL {
  Produit M, C;
  std::function<void(std::span<const double> u, std::span<double> fs, int& ier)> FORCES;
  std::function<void(int& ier)> VALIDER, TANGENTE;
  Resolution KT, MASSE;
};

struct Newton {
  int iter_max = 50;
  double tol_force = 1e-10;   // residual / effective load increment (Euclidean norms)
  double tol_energie = 1e-12; // |residual . correction| / |load increment . increment|
  // A test of the caller's in place of the two above: the residual the
  // iteration solved for, the effective load increment, the correction and
  // the step's increment so far; true when converged.
  std::function<bool(std::span<const double> residu, std::span<const double> dp, std::span<const double> du,
                     std::span<const double> duit)>
      critere;
};

// The state of a step of the incremental scheme, beside Etat: resisting
// forces at u0 and the work vectors of the iterations.
struct EtatNL {
  Etat e;
  std::vector<double> fs0, fs1, dp, r, du, duit, dfi;
  // The out-of-balance force at the end of the last step (p - M a - C v -
  // fs there), carried into the next step's load increment: each step ends
  // in equilibrium to its own residual, the residuals do not add up.
  std::vector<double> reste;
  // The last correction before its relaxation.
  std::vector<double> du_brut;
  void dimensionner(std::size_t neq);
};

// a0 from M a0 = p0 - C v0 - fs(u0).
void TIM1_ACCELERATION_INITIALE_NL(const OperateursNL& op, EtatNL& e, int& ier);
// One step: e.e.p1 holds p at its end. Iterates the displacement increment
// (each correction relaxed by Aitken's factor, the out-of-balance force of
// the step before added to the load increment) until the residual is
// within the tolerances; status 40 when it is not
// after iter_max iterations (iterations and residual then hold the last
// values, the state is left at the start of the step), 20, 30 as above.
void TIM1_PAS_NEWTON(const Schema& s, const OperateursNL& op, const Newton& n, EtatNL& e, int& iterations,
                     double& residu, int& ier);
inline constexpr int TIM1_NON_CONVERGENCE = 40;

// Threshold of the divergence test on the displacements.
inline constexpr double TIM1_DEPLA_MAX = 1.0e10;

// ---- time history under accelerograms on the kernel structure -----------------------------

// The operators of the kernel structure (K, M and C built; KT built for the
// history; MC built); `avec_c` false: C taken as zero. M and C multiply over
// copies of the terms they hold, K too when `k_fixe` (a linear history: K
// does not change during it); otherwise K's product reads its stores.
Operateurs TIM1_OPERATEURS_NOYAU(bool avec_c, VUES::VueK KB, VUES::VueV WB, bool k_fixe = true);

// M R: column d (1..3) is the whole mass times the unit ground translation
// along d of every node, supports included (d = 3 only with NDL = 6), its
// rows of blocked directions zero (QOR_DYN_MASSES_ENTRAINEES), NEQ x 3
// column by column: the mass coupled between the free directions and the
// supports moves with the ground too. Status of the mass products.
std::vector<double> TIM1_CONSTRUIRE_MR(int ndl, std::size_t neq, VUES::VueK KB, VUES::VueV WB, int& ier);
// p = -sum_d acc(d) MR(:, d).
void TIM1_CHARGE_SOL(std::span<const double> mr, const std::array<double, 3>& acc, std::span<double> p);

// The study points of the structure's bars for the step tables: per bar
// (internal number) its points in abscissa order, their relative abscissae
// and its two end nodes; NBMAX_PE the most points of an active bar.
struct PointsBarres {
  int ndl = 0, nbmax_pe = 0;
  std::vector<std::vector<int>> points;     // by bar, empty for an inactive bar
  std::vector<std::vector<double>> xs;      // absolute abscissae
  std::vector<std::vector<double>> relatif;  // in [0, 1]
  std::vector<std::array<int, 2>> noeuds;
  std::vector<double> longueurs;  // by bar, 0 for an inactive bar
  // Where the effects of its first and last points are taken (a point at
  // the bar's end is its end).
  std::vector<std::array<double, 2>> x_bouts;
};
PointsBarres TIM1_POINTS_BARRES(int nb_barres, VUES::VueK KB, VUES::VueV WB, int& ier);
// The run description of the points (counts and abscissae by bar).
void TIM1_DESCRIPTION(const PointsBarres& pb, std::int32_t histoire, int& ier);

// The bar tables of a step hold two columns: the bar's first study point,
// then its last (the same point for a bar with one).
inline constexpr std::int32_t TIM1_NB_EXTREMITES = 2;

// A load lying on a bar that the run has carried to the bar's end nodes by
// the lever rule (a convoy's axle on a deck bar): the bar (kernel number),
// the load's place along it as a fraction g of its length (the share 1 - g
// went to its origin node, g to its end node), and its NDL components
// (forces, then moments) in global axes.
struct ChargeBarre {
  int barre = 0;
  double g = 0.0;
  std::array<double, 6> valeurs{};
};
// What the effects of a bar's end displacements lack, at abscissa X of the
// bar of length L, to be the section's under the loads the bar carries (ndl
// components each, in the bar's axes: `locales`, their places g): those
// of the bar simply supported at its ends under them, which the lever
// rule's shares balance. Added to F (NDL values), the convention of the
// kernel's study points: the action of the origin side on the end side. A
// load at X itself is on the origin side when `apres` (the section just
// after it, the side of a bar's first point), else on the end side.
void TIM1_EFFETS_CHARGES_LEVIER(int ndl, double L, double X, bool apres, std::span<const ChargeBarre> locales,
                                std::span<double> F);

// The bar and support tables of a step from its state (u, v, a in the
// equation numbering): at the first and last study points of every active
// bar the efforts and displacements of u (global axes), the velocities and
// accelerations of the bar's end nodes interpolated along it, the stresses
// at the extreme fibres and the foundation pressures (QOR_DYN_RESU_MOD, as
// the spectrum run), the generalised stresses of the definitions `ctrg`
// (QOR_DYN_RESU_MOD, efforts as kept; rows nb (b - 1) + k, nb their count); the support reactions of the last solve
// (zero when `au_repos`). Slot 1 and 2 of the step record get the same values
// (slot 1 alone when `les_deux` is false: a step folded into the envelope
// but not written).
// `effets_barres`, when given, sets the study points from u in place of
// the linear bars' effects (the special bars of a nonlinear run).
// The bars are gone over once: each end point is read once and its
// effects serve every table, written in place into the step record's bar
// tables. `travail` holds the step's work tables from one step to the next
// (made by TIM1_PREPARER_PAS, at the first step when not before), so that a
// step allocates nothing.
// `plier`, when given (a step not written, a plain envelope whose extents
// are this run's), gets the step's bar and support values folded straight
// in, after every reading of the step, and the step record is left as it
// is (travail.plie then true).
struct TravailPas {
  QOR_DYN_RESU_MOD::Tableau ctr_fdva, press_fdva, cg_fdva;
  // The end points' effects of the step, their bar, abscissa and type read
  // by the preparation.
  QOR_DYN_RESU_MOD::EffetsExtremites lus;
  QOR_DYN_RESU_MOD::SectionsBarres sections;
  std::vector<double> reac;
  // Per bar, its axes to the global ones (NDL x NDL, column by column),
  // made by the preparation: the end displacements are read in the bar's
  // axes and turned by it.
  std::vector<std::array<double, 36>> rotation;
  // Each bar's invariant data of the kernel's study-point effects, made by
  // the preparation: the structure does not change during a history.
  QRN_NOYAU_COMPATIBILITE::G6_CONTEXTE_EFFETS barres;
  // The end points' effects the kernel hands back at every step (2 NDL
  // values an end, bar by bar), not read from it; empty when the run gives
  // its own bar effects.
  std::vector<double> rendues;
  // Per bar end (2 (b - 1) + c - 1): its study point, its abscissa in
  // [0, 1] and the first equations of the bar's nodes, which its velocities
  // and accelerations are interpolated from; none for a bar without study
  // points.
  struct Bout {
    double r = 0.0;
    std::size_t i0 = 0, i1 = 0;
    int point = 0;
    bool points = false;
  };
  std::vector<Bout> bouts;
  // The loads lying on the bars at the step (global axes), which the run
  // sets before the step's tables; turned to the bars' axes and sorted by
  // bar into `locales` while the step's tables are made.
  std::vector<ChargeBarre> charges, locales;
  bool dimensionne = false;
  bool plie = false;  // the last step's values went straight into the envelope
};
// Number of threads of a step's per-bar passes (the end points' effects,
// the stresses and pressures; slices of bars): n > 0 n threads, 0 (the
// default) the processors the run may use for 4,096 bars and more, else
// one. The results are the same whatever the number.
void TIM1_FIXER_NB_FILS(int n);

// What every step of a history finds made before its first: the work
// tables sized, each bar end's study point, abscissa, type and node
// equations, each bar's rotation to global axes and, when `effets_noyau`
// (the kernel's effects at the study points, not the run's own), the
// kernel's per-bar context and the end points it hands back. Status of the
// kernel's readings.
void TIM1_PREPARER_PAS(const PointsBarres& pb, int nb_appuis, std::int32_t ncg, VUES::VueK KB, VUES::VueV WB,
                       TravailPas& travail, bool effets_noyau, int& ier);
void TIM1_EFFETS_PAS(const PointsBarres& pb, const Etat& e, bool au_repos, int nb_appuis,
                     TIM_GEN_TAB_EFFET_BD_MOD::TIM_GEN_T_EFFET_STR& pas, VUES::VueK KB, VUES::VueV WB, int& ier,
                     TravailPas& travail, std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> ctrg = {},
                     const std::function<void(std::span<const double> u)>& effets_barres = {},
                     bool les_deux = true, TIM_GEN_TAB_EFFET_BD_MOD::TIM_GEN_ENV_STR* plier = nullptr);

// What a run keeps of each step: called after every step with the step
// index (1..), its time and the state at its end (e.u0, e.v0, e.a0 after
// the shift); a non-zero status stops the history.
using Sortie = std::function<void(int ipas, double t, const Etat& e, int& ier)>;

// Integrates the history: state at rest, a0 from the ground acceleration
// at 0, then nb_pas steps (step 1 is the state at t = 0, step k at
// (k - 1) dt); `sol(t, p)` gives the load p at t.
void TIM1_HISTOIRE(const Schema& s, const Operateurs& op, double dt, int nb_pas,
                   const std::function<void(double t, std::span<double> p)>& sol, const Sortie& sortie,
                   std::size_t neq, int& ier);

// One history on the kernel structure (K, M, C when avec_c, and MC built):
// KT of its scheme, the steps from rest under the load p(t) = charge(t)
// (step k at (k - 1) dt), the records of every step (TIM_GEN: node,
// support and bar tables), its envelope with its pivots and title, its run
// description, all under its number. Status 0, 1 (scheme refused), 20, 30 or
// 2 (database), its message given; the records and the envelope of the
// steps done stay stored after a failure.
struct Histoire {
  std::int32_t numero = 0;
  int methode = 1;
  double alpha = 0.0, dt = 0.0;
  int nb_pas = 0;
  std::array<std::int32_t, 3> pivots{};
  std::vector<char> titre;
  std::function<void(double t, std::span<double> p)> charge;
  // A nonlinear run: its own steps in place of the linear ones (calling the
  // step output after each), the internal forces of the stored state in
  // place of K u, and the bars' effects at the study points.
  std::function<void(const Sortie& sortie, int& ier)> integrer;
  Produit forces;
  std::function<void(std::span<const double> u)> effets_barres;
  // The loads lying on the bars at t that `charge` carried to their nodes
  // by the lever rule (emptied first): the bars' effects at their study
  // points take them.
  std::function<void(double t, std::vector<ChargeBarre>& charges)> charges_barres;
};
int TIM1_HISTOIRE_NOYAU(const Histoire& h, bool tous_pas, bool avec_c, VUES::VueK KB, VUES::VueV WB);

// The size of a history before its first step, and why it cannot run
// (empty when it can): times beyond the reals, more stored steps than step
// numbers, than the base's free blocks or the disk hold, or more memory
// than there is; the figures in the text of message 3015/23.
struct TailleHistoire {
  double dt = 0.0;
  int nb_pas = 0;
  bool tous_pas = true;
  std::int64_t neq = 0;
  TIM_GEN_TAB_EFFET_BD_MOD::TaillePas pas;  // one stored step
  std::int64_t blocs_libres = 0, octets_bloc = 4096, max_numero = 0;
  double disque_libre = 0.0, memoire = 0.0, memoire_libre = 0.0;
};
std::string TIM1_TAILLE_REFUSEE(const TailleHistoire& t);
// What a history that may run will store, when that passes 1 GB (empty
// below): its stored steps, one step's size and their total, said at its
// start by the warning 3015/31.
inline constexpr double TIM1_OCTETS_SIGNALES = 1e9;
inline constexpr int TIM1_MSG_TAILLE = 31;
std::string TIM1_TAILLE_GRANDE(const TailleHistoire& t);

// Every step stored under its own number (true, the default) or only the
// last one, under step 1 (the envelope folds every step either way): the
// switch of the run request, one copy per kind of time history (6 under
// accelerograms, 8 dynamic convoys, 9 forced loads), set by the EXECUTER
// decoder (the word OUI, or NON) and saved with the decoding state in the
// row of the time-history settings (the three copies, then the last one
// decoded).
bool TIM1_TOUS_PAS(int genre);
void TIM1_FIXER_TOUS_PAS(int genre, bool tous);
void TIM1_INSTALLER_RANGEE();

// Whether history n was integrated by the last run (its envelope written
// then), and its step count.
void TIM1_HISTOIRE_CALCULEE(std::int32_t n, bool& existe, std::int32_t& nb_pas);

// The linear run under each accelerogram of the list (their numbers are the
// histories' numbers), on the structure the driver built (K, M and C; C
// only when avec_c): per history KT, the steps, the step records of every
// kind (node, support and bar tables; every step under its own number when
// tous_pas, else the last step under step 1), the envelope "+TEF0" of every
// step and the run description. Status 0, 1 (an accelerogram refused: time
// step, alpha, times), 20, 30, or the database's 2; each failure reported
// by its message.
// `adapter`, when given, turns each history into the run's own (its steps,
// forces and bar effects) before it is integrated.
void TIM1_ANALYSE_HHT(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                      VUES::VueK KB, VUES::VueV WB, const std::function<void(Histoire&)>& adapter = {});

}  // namespace TIM1_RESOL_MOD
