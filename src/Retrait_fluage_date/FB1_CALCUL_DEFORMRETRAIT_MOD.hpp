// FB1_CALCUL_DEFORMRETRAIT_MOD: the shrinkage strain of a concrete between
// two ages by the shrinkage law of its material record, for one set of
// exposure values (one fibre of a section), and the law's final shrinkage.
//
// Laws (code computing its final value / code taking it given):
//   1/4 BPEL 91, 5/8 BPEL 91 light concrete, 9/12 CEB-FIP 90, 13/16 and
//   17/20 AFREM high-performance concrete without / with silica fume,
//   22/25 EN 1992-1-1 3.1.4 drying and autogenous, 26/29 and 30/33 EN
//   high-performance 1 and 2, 34/37 fib Model Code 2010, 38/41 ACI B3,
//   -1 and -2 the law by number. 0: no law (not called).
// Units: strains positive in shortening, ages and durations in days,
// strengths MPa, humidity %, mean radius cm, notional size h0 = 2Ac/u mm.
//
// No state kept between calls. Called per fibre by the date step of a bar
// (FB0_GESTION_RET_FLUAGE_MOD) and, for the final value alone (dt = 0), by the
// material listing through MAT_VOISINS_MOD. The helpers below are shared with
// the creep laws (FB1_CALCUL_DEFORMFLUAGE_MOD).
#pragma once

#include <cstdint>

#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace FB1_CALCUL_DEFORMRETRAIT_MOD {

// Statuses of the laws. A material value missing or out of range prints
// message 1037 (its text selected by the kind) and returns the status of
// that kind: the case stops, not the program.
enum Statut : int {
  FB1_OK = 0,
  FB1_NON_PROGRAMMEE = 2,  // console line " loi de ... non programmee"
  FB1_EXPOSITION = 3,      // 1037/1: humidity, mean radius or size (AFREM shrinkage: no message)
  FB1_RESISTANCE = 4,      // 1037/2: fc28 or fck
  FB1_ARMATURES = 5,       // 1037/3: reinforcement ratio
};
// Texts of message 1037 by kind.
enum Texte1037 : int { T1037_EXPOSITION = 1, T1037_RESISTANCE = 2, T1037_ARMATURES = 3, T1037_DATE = 4, T1037_CURE = 5 };

// Shrinkage increment between the ages t1 and t1 + dt (t1 = max(t, 0); 0
// when the whole interval lies before casting).
//   einf    in/out: final shrinkage; written by the computing codes and by
//           -1, -2; read by the given codes. Untouched before casting.
//   result  out: the strain increment, 0 after any failure.
//   ier     out: FB1_OK or a Statut.
void FB1_CALCUL_DEFORMRETRAIT(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, std::int32_t loi, double dt, double t,
                              double fc28, double fck, std::int32_t ciment, double& einf, double RH, double rm,
                              double h0, double ros, double EA, double& result, int& ier);

// kh of the EN drying shrinkage (EN 1992-1-1 Table 3.3) for the notional
// size h0 (mm), taken by steps, not interpolated: 1 below 200, 0.85 from 200,
// 0.75 from 300, 0.70 from 500 (h0 = 250 takes 0.85). Also shown by the
// material listing, through MAT_VOISINS_MOD.
double FB1_KH(double h0);

// ---- shared with the creep laws ----------------------------------------------------
// Reinforcement factor 1 + 15 ros below 60 MPa, 1 + 9 ros from 60 on.
double FB1_KR(double f, double ros);
// Prints message 1037 with its text `texte` and returns status `statut`.
int FB1_ERREUR_MATERIAU(int texte, int statut);
// Console line of a law without a program; returns FB1_NON_PROGRAMMEE.
int FB1_NON_PROGRAMMEE_LIGNE(const char* quoi);
// EN cement-class pairs: index 0 class S (code 1 or 4), 1 class R (2), 2 other.
int FB1_CLASSE_EN(std::int32_t ciment);
// AFREM strength under heat treatment: theta = rise + 20; above 40 degrees C
// f' = (1 - 0.035 theta/20) fc28, else fc28.
double FB1_FC_ETUVE(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double fc28);
// French heat-treatment age shift at age t: FB2_TEQ(t_eq, t, t_pa) for a
// heat-treated material, 0 otherwise.
double FB1_DECALAGE_RF(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double t);

}  // namespace FB1_CALCUL_DEFORMRETRAIT_MOD
