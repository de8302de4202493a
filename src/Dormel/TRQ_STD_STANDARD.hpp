// TRQ_STD_STANDARD: what the traffic engine knows of the standard load models.
//
// Module data (whole run): the Eurocode (EN 1991-2) load-model parameters:
// adjustment factors alpha_Q and alpha_q by lane rank and traffic class (the
// French national annex), the characteristic tandem axle loads Q and UDL
// densities q by lane, the load model 2 factors beta, two pairs of
// combination factors psi, the nominal lane width, the excluded half-length
// and the engine's relative threshold. They start at their defaults;
// STD_INITIALISER (engine start-up) and TRQ_STD_RESTAURER_DEFAUT_EC1 (host
// start-up) restore them; TRQ_STD_PARAMETRER_EC1 changes them. Nothing else
// writes them. A thread computing beside others binds its own copy
// (STD_LIER).
//
// Without data of its own, the module also gives the French degressive
// coefficients by number of loaded lanes, the three rules that divide a
// loadable width into lanes (current French rule, the 1960 rule, the
// Eurocode rule), the names of the load codes, and the definitions of the
// standard vehicles and density laws that the catalogue (TRQ_CHA) creates on
// first use.
//
// Units: lengths in m; loads as the load model states them, without
// conversion (French rules in t and t/m2, Eurocode in kN and kN/m2, the unit
// vehicles TSU, EU2U, RU2U, F3U and the UDL with 1 per axle or per m2). Never
// prints; failures go to the engine's register (4010 to 4060).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Dormel/TRQ_MEM.hpp"

namespace TRQ_CHA {
struct TRQ_T_CAMION;
struct TRQ_T_REPARTIE;
}  // namespace TRQ_CHA

namespace TRQ_STD_STANDARD {

// Load codes that the engine and its callers name.
enum CodeCharge : int {
  CHG_BR = 1010, CHG_BC = 1020, CHG_BC_60 = 1030, CHG_BC_FREIN = 1040, CHG_BT = 1050,
  CHG_MC80 = 1060, CHG_MC120 = 1070, CHG_ME80 = 1080, CHG_ME120 = 1090,
  CHG_D_F61 = 1101, CHG_E_F61 = 1102, CHG_3CL_1946 = 1103, CHG_4CL_1946 = 1104,
  CHG_CV_C1 = 2010, CHG_23M3 = 3010, CHG_34M3 = 3020,
  CHG_VS_600_150 = 4010, CHG_VS_3600_240_240 = 4170, CHG_PEB_LECLERC = 4180,
  CHG_TSU = 4210, CHG_EU2U = 4220, CHG_RU2U = 4230, CHG_F3U = 4240,
  CHG_AL = 5010, CHG_AL_FREIN = 5020, CHG_AL_PLANCHER = 5030, CHG_AL_PLANCHER_FREIN = 5040,
  CHG_ALG = 5050, CHG_AL_PIETON = 5060, CHG_AL_60 = 5070, CHG_TROTTOIR = 5080,
  CHG_UDL = 5210, CHG_TROTTOIR_EC = 5220, CHG_TROTTOIR_LM1 = 5230, CHG_LM4_CST = 5240, CHG_LM4_VAR = 5250,
  CHG_LM1 = 6010, CHG_LM2 = 6020, CHG_LM2B = 6030, CHG_LM3 = 6040,
};

// Defaults of the Eurocode parameters, the one place that holds them (the
// moving-load definitions start the user's coefficients from them): EN
// 1991-2 load model 1 (4.3.2, table 4.2: Q in kN per axle, q in kN/m2 by
// lane 1, 2, 3 and beyond), the adjustment factors of its French national
// annex by [lane rank: 1, others][traffic class 1..3], load model 2 beta by
// class, the combination factors of kinds 1 (infrequent) and 2 (frequent),
// the nominal lane width, the excluded half-length and the relative threshold.
using Table23 = std::array<std::array<double, 3>, 2>;
inline constexpr Table23 DEF_ALPHA_TS{{{1.0, 0.9, 0.8}, {1.0, 0.8, 0.5}}};
inline constexpr Table23 DEF_ALPHA_UDL{{{1.0, 0.7, 0.5}, {1.2, 1.0, 1.0}}};
inline constexpr std::array<double, 4> DEF_QI_TS{300.0, 200.0, 100.0, 0.0};
inline constexpr std::array<double, 4> DEF_QI_UDL{9.0, 2.5, 2.5, 2.5};
inline constexpr std::array<double, 3> DEF_BETA_LM2{0.8, 0.8, 0.8};
inline constexpr double DEF_PSI_TS_1 = 0.8, DEF_PSI_UDL_1 = 0.8;
inline constexpr double DEF_PSI_TS_2 = 0.75, DEF_PSI_UDL_2 = 0.4;
inline constexpr double DEF_LARGEUR_VOIE = 3.0;           // m
inline constexpr double DEF_DEMI_LONGUEUR_EXCLUE = 10.0;  // m
inline constexpr double DEF_SEUIL = 1.0e-6;

// Loaded width (m) of the braking laws of A(l) when the caller gives none:
// the loaded surface of the law is S = L x this width.
inline constexpr double STD_LARGEUR_FREINAGE_DEFAUT = 7.0;

// The changes of TRQ_STD_PARAMETRER_EC1; an absent member changes nothing.
// Tables: ALPHA 2 rows (lane 1, lanes 2 and beyond) x 3 columns (traffic
// class 1..3); QI 4 values (lanes 1, 2, 3, beyond); BETA_LM2 3 values (class).
struct TRQ_STD_PARAMETRES_EC1 {
  std::optional<double> OPT_LARGEUR_VOIE;           // nominal lane width (m)
  std::optional<double> OPT_PSI_UDL_2;              // combination kind 2, UDL
  std::optional<double> OPT_PSI_TS_2;               // combination kind 2, tandem
  std::optional<double> OPT_PSI_TS_1;               // combination kind 1, tandem
  std::optional<double> OPT_PSI_UDL_1;              // combination kind 1, UDL
  std::optional<TRQ_MEM::TabR2> OPT_ALPHATS;
  std::optional<TRQ_MEM::TabR2> OPT_ALPHAUDL;
  std::optional<std::vector<double>> OPT_QITS;      // kN per axle
  std::optional<std::vector<double>> OPT_QIUDL;     // kN/m2
  std::optional<std::vector<double>> OPT_BETA_LM2;
  std::optional<double> OPT_DEMI_LONGUEUR_EXCLUE;   // m
  std::optional<double> OPT_SEUIL;                  // relative threshold
};

// ---- parameters -----------------------------------------------------------------------
// The parameters in force. A host sets some before each computation (the
// threshold of a case): a thread computing beside others binds its own copy
// (STD_LIER).
struct TRQ_T_PARAMETRES {
  Table23 alpha_ts = DEF_ALPHA_TS;
  Table23 alpha_udl = DEF_ALPHA_UDL;
  std::array<double, 4> qi_ts = DEF_QI_TS;
  std::array<double, 4> qi_udl = DEF_QI_UDL;
  std::array<double, 3> beta_lm2 = DEF_BETA_LM2;
  double psi_ts_1 = DEF_PSI_TS_1, psi_udl_1 = DEF_PSI_UDL_1;
  double psi_ts_2 = DEF_PSI_TS_2, psi_udl_2 = DEF_PSI_UDL_2;
  double largeur_voie = DEF_LARGEUR_VOIE;                  // m
  double demi_longueur_exclue = DEF_DEMI_LONGUEUR_EXCLUE;  // m
  double seuil = DEF_SEUIL;
};
// Binds P to the calling thread (null: the module's own again); gives back
// the one bound before.
TRQ_T_PARAMETRES* STD_LIER(TRQ_T_PARAMETRES* P);
// The parameters of the calling thread.
TRQ_T_PARAMETRES& STD_PARAMETRES();
// Stores the present scalars, then the present tables in the order ALPHATS,
// ALPHAUDL, QITS, QIUDL, BETA_LM2; a table of the wrong shape stores its code
// (4020, 4030, 4040, 4050, 4060) and ends the operation there.
void TRQ_STD_PARAMETRER_EC1(const TRQ_STD_PARAMETRES_EC1& P);
// Both set every parameter back to its default.
void TRQ_STD_RESTAURER_DEFAUT_EC1();
void STD_INITIALISER();
// Load model 1 of lane VOIE (1 or more) in traffic class CLASSE (clamped to
// 1..3): alpha_Q(min(VOIE,2)), Q(min(VOIE,4)), alpha_q(min(VOIE,2)), q(min(VOIE,4)).
void TRQ_STD_LIRE_CARAS_LM1(int VOIE, int CLASSE, double& ALPHA_Q, double& Q, double& ALPHA_QQ, double& QQ);
// Load model 2: Q = 400 for code 6020, 200 for 6030, 1 otherwise; BETA of
// class 1..3, another class stores 4060 and leaves BETA unwritten.
void TRQ_STD_LIRE_CARAS_LM2(int CODE, int CLASSE, double& BETA, double& Q);
// Rows of the alpha tables (2) and of the Q and q tables (4).
void TRQ_STD_LIRE_DIM_ALPHA_QI(int* NB_ALPHA = nullptr, int* NB_QI = nullptr);
// psi of the tandem and of the UDL for combination kind 1 or 2; (1, 1) for any other kind.
void TRQ_STD_LIRE_COEF_COMBI_EC1(int TYPE, double& PSI_TS, double& PSI_UDL);
// The nominal lane width truncated to an integer (3 by default).
int TRQ_STD_LARGEUR_NOMINALE_VOIE_EC1();
double TRQ_STD_DEMI_LONGUEUR_EXCLUE();
double TRQ_STD_SEUIL();

// ---- French degressive coefficients and lane division ------------------------------
// Five coefficients by code and bridge class (c_n for n loaded lanes); NB :=
// the number of positive ones; COEF zeroed, then its first NB elements filled,
// or 4010 when it holds fewer than NB.
void TRQ_STD_DONNER_DEGRESSIVITE(int CODE, int& NB, std::span<double> COEF, int CLASSE = 1);
// Current French rule: 1 lane below 5.0 m, 2 below 6.0 m, else trunc(W/3)
// (at most 2 for a class of 2 or more); lane width W/count; COEF (when asked)
// = V0/lane width with V0 = 3.5 (class 1), 3.0 (class 2), 2.75 (other).
void TRQ_STD_PARTAGER_ZONE_TYPE_FR(double LARGEUR, double& LARGEUR_VOIE, int& NB_VOIES, int CLASSE = 1,
                                   double* COEF = nullptr);
// 1960 French rule: 1 lane below 5.0 m, 2 below 6.0 m, else trunc(W/3); lane width W/count.
void TRQ_STD_PARTAGER_ZONE_TYPE_FR60(double LARGEUR, double& LARGEUR_VOIE, int& NB_VOIES);
// Eurocode rule: below 5.4 m one lane of min(W, 3); below 6.0 m two lanes of
// W/2; else trunc(W/3) lanes of 3.0 m.
void TRQ_STD_PARTAGER_ZONE_TYPE_EC(double LARGEUR, double& LARGEUR_VOIE, int& NB_VOIES);

// ---- names and standard loads ---------------------------------------------------------
// The name of a load code ("charge inconnue" for a code without one), padded
// with blanks or cut to LONGUEUR characters.
void TRQ_STD_DONNER_NOM_CHARGE(int CODE, std::string& NOM, std::size_t LONGUEUR);
// Gives the truck (just initialised by the catalogue) the axles, wheels,
// outline and options of the standard vehicle of CODE; the lane width W and
// the excluded half-length E of the parameters are read now. Any other code
// leaves the record with its code and STANDARD true, without wheels.
void STD_DEFINIR_CAMION_STANDARD(TRQ_CHA::TRQ_T_CAMION& CAMION, int CODE);
// Gives the distributed load the density law of CODE (lengths in m, densities
// in the load model's units); any other code leaves it without a law. The
// braking laws 5020 and 5040 divide by 20 + 0.0035 S with the loaded surface
// S = L x LARGEUR_CHARGEE (STD_LARGEUR_FREINAGE_DEFAUT when absent).
void STD_DEFINIR_REPARTIE_STANDARD(TRQ_CHA::TRQ_T_REPARTIE& REPARTIE, int CODE,
                                   std::optional<double> LARGEUR_CHARGEE = {});

}  // namespace TRQ_STD_STANDARD
