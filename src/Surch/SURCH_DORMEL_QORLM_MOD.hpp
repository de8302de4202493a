// SURCH_DORMEL_QORLM_MOD: the Eurocode options of each moving-load case, kept
// for the traffic engine's bridge.
//
// The moving-load case command hands over, while it decodes a case of a
// Eurocode load model, what the case record does not keep: the value kind
// (characteristic 0, infrequent 1, frequent 2, without LM1 4, none valid 3),
// the tandem placement, the weights of the tandems, of the distributed loads
// and of the remaining area, and for LM3 the special vehicle with its options.
// One record per case number, found again when the case is decoded again; 200
// records at most. The weights come first and wait as pending weights until
// the options of their case take them. Program start-up empties the store; it
// travels with the decoding state (SURCH_INSTALLER_MOD's row of "+j").
//
// Limits (refused with a status, never written past): 20 weights of each
// kind; 200 case records (the 201st case's options are refused and its
// pending weights cleared, so that they do not go to another case).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace SURCH_DORMEL_QORLM_MOD {

inline constexpr std::size_t QORLM_NB_POIDS_MAX = 20;
inline constexpr std::size_t QORLM_NB_CAS_MAX = 200;

struct T_DEF_SURCH_EC1 {
  double POIDSRES = 0;
  double LM3_POND_VS = 1.0;
  double LM3_YVS1 = 0, LM3_YVS2 = 0;
  double LM3_EXC_VS = 0;
  double LM3_LG_EXCLUSION = 0;
  std::array<double, QORLM_NB_POIDS_MAX> POIDSTS{};
  std::array<double, QORLM_NB_POIDS_MAX> POIDSUDL{};
  bool LM3_COD_YVS = false, LM3_YVS_ABS = false, LM3_COD_ZONE_VS = false, LM3_COD_VOIE_VS = false;
  bool TS_LIBRE_VOIE = false, OPT_POIDSRES = false;
  std::int32_t LM3_COD_EXC_VS = 3;  // placement: 1 free (463), 2 from the axis (60), 3 from the edge (456), 0 other
  std::int32_t NUM_SURCH_EC1 = 0;   // the case number
  std::int32_t CODE_SURCH = 0;
  std::int32_t LM_COMB = 0;
  std::int32_t LM3_NUM_VS_STD = 0;
  std::int32_t NB_POIDSTS = 0, NB_POIDSUDL = 0;
  std::int32_t LM3_NUM_VS_USER = 0;
  std::int32_t LM3_ZONE_VS = 0;
  std::int32_t LM3_DEBVOIE_VS = 0, LM3_VOIE2_VS = 0;
};

struct EtatQorlm {
  std::vector<T_DEF_SURCH_EC1> RECORDS;  // the records in use
  std::int32_t I_COURANT = 0;            // index (1-based) of the current record, 0 none
  std::vector<double> POIDS_TS, POIDS_UDL;  // pending weights
  double POIDS_RES = 0;
  bool OPT_POIDS_RES = false;
};
inline EtatQorlm QORLM;

// Statuses of the storing operations.
enum Statut : int { QORLM_OK = 0, QORLM_TROP_DE_POIDS = 1, QORLM_TROP_DE_CAS = 2 };

// The store emptied: no record, no pending weight (the current index stays).
void QORLM_RAZSURCHEC1();
void QORLM_VIDERSURCHEC1(T_DEF_SURCH_EC1& r);
// Pending weights; more than 20 values: status QORLM_TROP_DE_POIDS, nothing kept.
void QORLM_STOCKERPOIDSTS(std::span<const double> poids, int& ier);
void QORLM_STOCKERPOIDSUDL(std::span<const double> poids, int& ier);
void QORLM_STOCKERPOIDSRES(double poids);
// Value kind of a keyword: 44 -> 0, 386 -> 1, 387 -> 2, 470 -> 4, other -> 3.
std::int32_t QORLM_LM_COMB(std::int32_t mot);
// The case's record found or appended (the current one), given its options
// and the pending weights, which are then cleared. Status QORLM_TROP_DE_CAS
// when 200 other cases have records: nothing stored, the pending weights cleared.
void QORLM_STOCKEROPTIONS(std::int32_t cas, std::int32_t code, std::int32_t combinaison, bool ts_libre, int& ier);
void QORLM_STOCKERLM3OPTIONS(std::int32_t cas, std::int32_t combinaison, std::int32_t vs_standard,
                             std::int32_t vs_utilisateur, bool ts_libre, double ponderation_vs,
                             double longueur_exclusion, int& ier);
// Completes the current record (nothing without one); placement keyword 463
// -> 1, 60 -> 2, 456 -> 3, other -> 0.
void QORLM_LM3_YVS(bool limites, bool absolues, double y1, double y2, bool zone_donnee, std::int32_t zone,
                   bool voies_donnees, std::int32_t voie1, std::int32_t voie2, std::int32_t placement, double position);
// The record of case `cas`, or nullptr.
const T_DEF_SURCH_EC1* QORLM_LIREMODELE(std::int32_t cas);
// The traffic engine's relative threshold (one for the engine: the last case
// decoded sets it).
void QORLM_STOCKER_SEUIL(double seuil);

// The state's walk in the decoding state (writing or reading).
void QORLM_DECRIRE(VLD_ENREGISTREMENT_MOD::Transferts& t);

}  // namespace SURCH_DORMEL_QORLM_MOD
