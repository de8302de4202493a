// EFF_1D: the effects of a loading on an influence line (surface type 1).
//
// French-rule loadings: EFF_CAL_EFFET_1D_F61_REP places the distributed load
// of one lane (A(l) family, footways) on the best subset of the line's zones
// of each sign; EFF_CAL_EFFET_1D_F61_CAM places the best file of the
// loading's truck on the truck's influence lines of both directions. Each
// multiplies one lane's extreme by the loading's lane factor (prepared with
// the lane axes), records the loaded lanes in the lane-model table and
// applies the deck's transverse weight; the results go into the loading
// ("rep" or "cam" part of EFFET_MAX and EFFET_MIN), where the effect entry
// reads them.
//
// Preconditions (the effect entry ensures them): the loading validated, its
// deck and surface attached, its lane axes and truck lines prepared, its
// results cleared. The work records are the caller's (TRQ_T_TRAVAIL),
// rewritten at every call. Failures go to the engine's register: 10,
// 5040/5050 (more zones than the work table), 1060 and 5060 from the
// transverse weight.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Dormel/TRQ_CAM.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_MEM.hpp"
#include "Dormel/TRQ_TAB.hpp"

namespace EFF_1D {

// The work record of one operation: the lane model and zone being
// evaluated, the truck file being placed and the cumulative areas of the
// line. Its tables are rewritten at every call.
struct TRQ_T_EFFET_1D {
  int NUM_MV_1D = 0;
  int NUM_ZC_1D = 0;
  int RANG_VOIE_1D = 0;
  int IB1_1D = 0;
  bool MAXI_1D = false;
  TRQ_MEM::TRQ_T_REEL_STR EFFET_CAM_1D;
  TRQ_MEM::TRQ_T_REEL_STR EFFET_REP_1D;
  std::span<TRQ_CAM::TRQ_T_CAM_LI> P_TAB_CAM_LI;
  std::vector<double> Y_OI_CAM;
  std::vector<TRQ_MEM::TRQ_T_REEL_STR> AIRE_CUM_0;  // left empty: the zones are cut without their running areas
  TRQ_CHT::TRQ_T_AIRE_CUM_LI AIRE_CUM_LI_1D;    // the line and its running area
  std::vector<int> TYPE_CAM_FILE;
  std::vector<int> POS_CAM;
  std::vector<int> RANG_CAM;
  std::vector<int> POS_CAM_RETOUR;
  std::vector<int> RANG_CAM_RETOUR;
  TRQ_CAM::TRQ_T_TRAVAIL CAM;  // the placements' tables
};

// The work tables of the computations on a line: the caller's, one per
// thread of computation, kept from call to call so their storage is reused.
struct TRQ_T_TRAVAIL {
  TRQ_T_EFFET_1D STR_1D_F61_REP;
  TRQ_T_EFFET_1D STR_1D_F61_CAM;
  TRQ_T_EFFET_1D STR_1D_EC1;
  std::vector<TRQ_CAM::TRQ_T_CAM_LI> TAB_CAM_LI;
  // Truck lines of the lane model being placed, scaled by their
  // coefficients, one column per truck (direction 1, direction 2).
  TRQ_MEM::TabR2 Z_LI_CAM_MV_ALLER;
  TRQ_MEM::TabR2 Z_LI_CAM_MV_RETOUR;
  // The first line of the surface of a concomitant request and its running
  // area, rebuilt at each request.
  TRQ_CHT::TRQ_T_AIRE_CUM_LI AIRE_LI_CONCO;
  TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION LI_CAMION;  // the trucks' lines valued on a surface
};

// Places one file in one direction (SENS), as the placements of TRQ_CAM do:
// (SENS, count out, effect out, positions, ranks).
using PlaceurFile = std::function<void(int, int&, double&, std::span<int>, std::span<int>)>;
// The best placement of a file over the directions the loading allows,
// from 0.0 (a file that does not beat 0.0 on the extreme's side is placed
// nowhere): direction 1, then direction 2 when the loading or the
// file's asymmetry (SYMETRIQUE false: one of its vehicles reads another
// line the other way) calls for it and it beats direction 1 strictly.
// PLACER may rewrite W.TYPE_CAM_FILE with the order it retains; W.POS_CAM,
// W.RANG_CAM and W.TYPE_CAM_FILE end with those of the direction retained.
void EFF_1D_PLACER_FILE(const TRQ_CHT::TRQ_T_CHARGEMENT& L, bool MAXI, bool SYMETRIQUE, TRQ_T_EFFET_1D& W,
                        const PlaceurFile& PLACER, double& E, int& N, int& SENS);

// The deck's transverse weight of a line computation (1 without function):
// every effect of a loading on a line is multiplied by it.
double EFF_1D_POIDS_TRANSVERSAL(TRQ_CHT::TRQ_T_CHARGEMENT& L);

// Empties a work record (the truck-line records it views are emptied too;
// its tables are emptied, their storage kept for the next call).
void EFF_1D_VIDER_STR(TRQ_T_EFFET_1D& W);

// Eurocode loading L on its line: its lane models placed in order in the
// first zone with room, each valued by LOC_CALCULER_EFFET_MV_EC1, and the
// remaining area; "cam", "rep" and "AR" parts.
void EFF_CAL_EFFET_1D_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);
// One lane model M placed in zone Z for the extreme W.MAXI_1D: its
// distributed part (band effect x lane width x intensities) and its
// trucks as one file (a single truck reuses its row's own extreme).
void LOC_CALCULER_EFFET_MV_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_CHT::TRQ_T_MODELE_VOIE& M,
                               TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& Z, TRQ_T_EFFET_1D& W, TRQ_T_TRAVAIL& TRAVAIL);

// French-rule distributed load of the loading L on its line.
void EFF_CAL_EFFET_1D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);
// French-rule truck file of the loading L on its line.
void EFF_CAL_EFFET_1D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);

// Effect on SI of truck T standing at X (the forward end of its outline) in
// direction SENS, left edge at Y: as its truck line reads it at a grid
// position, or, EXACTE, every contact on the host's lines exactly (the value
// of a vehicle moved between the grid's positions).
double EFF_1D_VALEUR_CAMION(const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI,
                            const TRQ_CHA::TRQ_T_CAMION& T, int SENS, double X, double Y,
                            TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL, bool EXACTE = false);

// Concomitant effects on surface SI of a loading computed on a line: the
// distributed load on the zones and at the density of each extreme, or the
// trucks at the abscissae and in the direction of each extreme, valued on
// the first line of SI (trucks: on SI itself), with the same lane factor
// and transverse weight.
void EFF_CAL_EFFET_CONCO_1D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                    double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_CONCO_1D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                    double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL);
// The same for a Eurocode loading: each lane model's distributed part over
// the band's zones, its placed vehicles, and the remaining area.
void EFF_CAL_EFFET_CONCO_1D_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL);

}  // namespace EFF_1D
