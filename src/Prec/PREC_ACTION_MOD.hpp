// PREC_ACTION_MOD: the losses of tension of a tensioned cable.
//
// Relaxation by the equivalent-time method: at each date step the steel of a
// point has already lost q by relaxation; the time teq after which the
// relaxation law gives q is found, the step is added, and the increment is
// the law's loss at teq + t minus q. The law is
//   loss(t) = c rho1000 exp((10 mu - 7.5) / m) sigma0 (t / 1000)^(0.75 (1 - mu))
// with sigma0 = sigma + q the tension before any relaxation, mu = sigma0 /
// fprg and t in hours; for the EN 1992-1-1 law codes (22 to 41, 47 to 49) the
// constants c and m are those of its three relaxation classes, otherwise
// older constants of the same form. The loss undergone is carried in
// PERTE_RELAX (stored negative), so that two steps of 500 h give the same
// loss as one step of 1000 h.
//
// Cable points at study points: the loss by elastic deformation needs the
// displacement at every cable point, which the kernel gives only at nodes
// and study points; each point is tied, on each bar that carries it, to the
// study points of that bar around it (CB2: before, after, weight of before).
//
// Module data: the study points of the last bar read (TB_NUM_SE, growing
// only), so that consecutive points on one bar read the kernel once; the
// relaxation's heat-treatment flag, set once a material defines a cycle.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Prec/CB0_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Prec/CBJ_MOD.hpp"

namespace PREC_ACTION_MOD {

enum StatutRelax : int {
  RLX_OK = 0,
  RLX_FPRG = 1,         // fprg not positive
  RLX_TEMPS_EQUIV = 2,  // the law gives no loss: no equivalent time
  RLX_SIGMA_FPRG = 3,   // tension not below fprg
  RLX_POINT_CB3 = 4,    // a CB3 point is missing
};

// Law constants c and m for rho1000 (percent) and a law code (none: no material).
struct LoiRelax {
  double c = 0;
  double m = 0;
};
LoiRelax LOC_COEFS_RELAX(double rho1000, std::optional<std::int32_t> loi);

// Relaxation increment at one point over t hours (positive for a loss):
// sigma the current tension, q the loss already undergone (positive).
// `materiau` the record of the point's material, absent without material.
void LOC_VARCTRRLX_TPSEQV(double t, double sigma, double q, double rho1000, double fprg, double& increment,
                          int& ier, const MAT_MATERIAU_MOD::MAT_MATERIAU_STR* materiau = nullptr);
// The same with a law code alone (no heat treatment).
void LOC_VARCTRRLX_TPSEQV(double t, double sigma, double q, double rho1000, double fprg, double& increment,
                          int& ier, std::optional<std::int32_t> loi);

// Set once a material defines a heat treatment: the relaxation of tendons is
// computed in equivalent time of the treatment from then on.
extern bool PREC_RELAX_TPS_EQ;

// The entries the date update calls (the tension-state table of the
// structure, the phasing's materials, the previous date as elapsed time).
void PREC_INSTALLER_PERTES();

// Relaxation of one cable over dt days after t_prec days. `actif` false: no
// loss; `reduire_attente`: VAR_SIGMA is lowered too. `duree` the duration of
// the relaxation in hours (negative: unlimited). `coefs` weights each point.
// `tab_mat` the material table (null: no material known). `rapport` out: the
// largest |VAR_SIGMA / SIGMA_PROB| (unchanged when rho1000 = 0).
void LOC_ACTIONCABLE_CALCUL_PERTE_RELAX(bool actif, bool reduire_attente,
                                        const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR* tab_mat, double dt,
                                        double t_prec, double rho1000, double duree, double fprg, std::int32_t nb_pt,
                                        std::span<const double> coefs, const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3,
                                        double& rapport, int& ier);

// Loss by elastic deformation of one point: the tension changes by
// Ep x the strain of the concrete at the cable, weighted by `coef`; the
// change is added to SIGMA_PROB and PERTE_CUMUL and accumulated in
// VAR_SIGMA (pending, not yet applied to the structure).
void PREC_PERTE_DEFORMATION_POINT(CBJ_MOD::POINT_CB3& p, double Ep, double deformation, double coef);

// The pending ratio of one cable: the largest |VAR_SIGMA / SIGMA_PROB| over
// the points with a positive tension.
double PREC_RAPPORT_EN_ATTENTE(const CBJ_MOD::CB3& cb3);

// A pending ratio above 1 means losses larger than the tension: message 2017
// (variant 6) with the cable number and status 6, so that the case stops.
inline constexpr int PERTES_SUPERIEURES = 6;
inline constexpr int PERTES_TABLES = 2;
inline constexpr int PERTES_SUPPORT = 8;
void PREC_CONTROLE_RAPPORT(std::int32_t cable, double rapport, int& ier);

// Loss by elastic deformation of one cable under the load just solved: the
// displacement of each cable point (its node, or the weighted study points
// of CB2, carried rigidly to the offset V_BAR_1) gives the strain of each
// chord, and the stress change kE x strain is shared between the two ends of
// the chord (the whole to an end point of the cable). kE = Ep, or
// Ep (n - 1) / (2 n) for n units tensioned one after the other (`successifs`).
// `attente`: VAR_SIGMA and the ratio are updated too. Tensions never go
// below 0. Status 0, 1 a missing CB3 point, or IBAR_1 of the point whose
// displacement cannot be read (negative: a node).
void PREC_ACTIONCABLE_CALCULPERTES_DEFORM(bool actif, bool successifs, bool attente, std::int32_t nb_unites,
                                          int type_pb, double Ep, std::int32_t nb_pt, std::span<const double> coefs,
                                          const CBJ_MOD::CB1& cb1, const CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3,
                                          double& rapport, VUES::VueV WB, VUES::VueK KB, int& ier);

// A cable not injected slides in its duct: the tensions of two neighbouring
// points are brought back within the transmission coefficient FROT of the
// piece between them, the stress moved keeping the tributary lengths in
// balance, sweep after sweep until nothing changes.
void PREC_ACTIONCABLE_REPARTITIONTENSIONS_CABLENONINJECTE(std::int32_t nb_pt, const CBJ_MOD::CB1& cb1,
                                                          CBJ_MOD::CB3& cb3);

// The losses cycle after a solved load (`deformation`) and at a date change
// (`relaxation`, over `dt` days after `t_prec` days), for every tensioned
// cable of `cb0`: the tables of the case are read, lowered, and written back;
// each entry keeps its pending ratio (at most 1) and the largest ratio is
// returned. A ratio above 1 stops with message 2017 (6) and status 6.
// Status 7: a cable's device is missing; 10: relaxation without t_prec;
// PERTES_TABLES: a cable's tables could not be read or written (2017, 2);
// PERTES_SUPPORT: a point's node or bar is not active (2018, 2019). Each
// stops the case: the losses of the cables after it are not computed.
void PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR* tab_mat, int type_resu,
                                                   bool deformation, bool relaxation, std::int32_t cas,
                                                   std::int32_t cable_garde, double dt, double& rapport_max,
                                                   CB0_MOD::CB0_TABLE& cb0, VUES::VueV WB, VUES::VueV VB,
                                                   VUES::VueK KB, int& ier, bool* pretension = nullptr,
                                                   const double* t_prec = nullptr);

// Applies the pending variations of every tensioned cable whose pending
// ratio exceeds 2 x `tolerance` to the kernel's current load (and clears
// them); `rapport_max` the largest ratio left pending. Status 0 or -1 after a
// reported failure (2014 tables, 2015 node, 2016 bar refused).
void PREC_ACTIONCABLE_PRISECPTEPERTES(int type_resu, std::int32_t cas, double tolerance, double& rapport_max,
                                      CB0_MOD::CB0_TABLE& cb0, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier);

// Fills the CB2 table of a cable (empty on entry) from its CB1 points: each
// point is tied to the study points keeping displacements of its bar that
// surround it; an end of the bar without such a point is tied to its node,
// stored as minus the node's internal number. Status 0, or minus the internal
// number of a bar on which a point has no usable study point before or after
// it (the callers report message 2006).
void PREC_ACTIONCABLE_AFFECT_PTS1CABLE_A_SEBAR(std::int32_t nb_pt, const CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2,
                                               VUES::VueV WB, VUES::VueK KB, int& ier);

// ---- search and actions without eccentricities -----------------------------
// The reference bars of a cable's points as PREC_ACTIONCABLE_MOD::
// PREC_ACTIONCABLE_CHERCH_BAR, without reading end eccentricities: a second
// support is kept when its distance is at most 1.02 times the first's (never
// a node behind a bar). The bar list is always that of kind 4 (TAB_CB);
// `nb_barres` < 1 means the bars 1 to |nb_barres|. With DIM = 2 the third
// component of V_BAR_1 and V_BAR_2 keeps the value the point had. Status 0
// (also after message 1989 when no bar is a candidate), 1 no stored list
// (mode 2) or a list that cannot grow (mode 1), a storage status, or (mode 2)
// the user number of an inactive listed bar.
void PREC_ACTIONCABLE_CHERCH_BARX(int mode, std::int32_t cas, std::int32_t cable, int dim, std::int32_t& nb_barres,
                                  std::span<const std::int32_t> lst_num_int_bar, std::int32_t nb_pt, CBJ_MOD::CB1& cb1,
                                  VUES::VueV WB, VUES::VueK KB, int& ier);

// The equivalent actions of a cable as PREC_ACTIONCABLE_MOD::
// PREC_ACTIONCABLE_EFFET_BARNOD, every point acting whatever the age of its
// reference bar's concrete (no material is read). Operation 0 SIGMA_PROB, 1
// VAR_SIGMA then cleared, other VAR_SIGMA kept; `facteur` turns stresses into
// forces. Status 0, 1 a missing CB3 point, or the facade's code of the last
// refused load with that support in `appui_echec`.
void PREC_ACTIONCABLE_EFFET_BARNODX(int operation, int type_pb, double facteur, std::int32_t nb_pt,
                                    const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueV WA,
                                    VUES::VueK KB, int& ier, std::int32_t& appui_echec);

// ---- loss due to the heat treatment of the concrete ---------------------------
// At the release of a pre-tensioned tendon, each point bonded to a concrete
// cured by heat (a plateau Theta_max after casting at Theta_0) loses
//   delta = Ep alpha_c (Theta_max - Theta_0) max(0, 1 - lambda) c
// with Ep the steel's modulus (the stresses' unit), alpha_c the coefficient
// of thermal expansion of the concrete of the point's reference bar, lambda
// the material's thermal-loss coefficient and c the point's transmission
// coefficient (`coefs`). SIGMA_PROB and PERTE_CUMUL are lowered by delta and
// VAR_SIGMA cleared. Points skipped: concrete that did not exist at the
// previous date, a material without heat treatment, and a bar whose material
// is not in `tab_mat` (warning 2017 variant 8, once per bar). `rapport` the
// largest |PERTE_CUMUL / sigma0| over the points changed. Status 0; 1 a point
// without reference bar (message 2017 variant 9); 4 a missing CB3 point.
void PREC_ACTIONCABLE_CALCULPERTETHERMIQUE(const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab_mat, double Ep,
                                          std::int32_t nb_pt, std::span<const double> coefs, const CBJ_MOD::CB1& cb1,
                                          CBJ_MOD::CB3& cb3, double& rapport, int& ier);

}  // namespace PREC_ACTION_MOD
