// SURCH_0_MOD: the moving-load case record and its store "+SURCH".
//
// A moving-load case says which traffic load is moved over the deck (its own
// code 1 to 55, below), how it is moved or weighted, which effect is studied
// and, for the Eurocode load models, the model's options. The case command
// fills one record and writes it under the case number (the key of its
// sub-entity); the moving-load run, the listing and the drawing menus read the
// records back or list the stored numbers. The record is a plain value; the
// module keeps none.
//
// Own moving-load codes (CODE_SURCHARGE): 1 Bc trucks, 2 Bc 1960, 3 braking
// of one Bc, 4 Bt, 5-8 military Mc80, Mc120, Me80, Me120, 9-16 exceptional
// convoys of the 1983 circular (C1 .. E3F2), 17-18 site vehicles 23M3, 34M3,
// 19-28 exceptional convoys of the 2022 guide (48t .. 120tOAE), 29-30
// exceptional convoys D and E, 31-32 Char 1946 3CL and 4CL, 33 a user convoy
// (NUM_CHARGE_UTILISATEUR); 34 footway 0.150 t/m2, 35 A(L), 36 A(L) 1960, 37
// floor of A(L), 38 braking of A(L), 39 braking of its floor, 40 pedestrians
// and cycles a(L), 41-46 Eurocode fatigue models 1, 2, 3, 3B, 4, 5, 47-48
// Eurocode footways 5 and 3 kN/m2, 49-50 crowd LM4 constant and by loaded
// length, 51 LM1, 52 LM2, 53 LM3 with a standard special vehicle, 54 LM3 with
// a user convoy, 55 a user generalised distributed load (NUM_CHARGE_UTILISATEUR).
// Option fields hold the keyword codes that chose them (44, 60, 360, 386, 387,
// 456, 459 to 463, 470) as they are.
//
// Stored record, in this order: SENS_DEPLACEMENT, the title (count and
// characters), TYPE_PROBLEME, PONDERATION, PAS_DEPLACEMENT, ENTIER_RESERVE,
// SEUIL_ZONES, NB_ZONES and, when it is above 0, the zones; the effect
// fields, the code and the user number; NUM_VS_STANDARD to OPTION_LIMITES_VS,
// Y1_VS, Y2_VS, LIMITES_VS_ABSOLUES, POSITION_VS_AXE, PLACEMENT_VS,
// POSITION_VS_BORD, PONDERATION_VS_SEUL, COMBINAISON_LM1_LM3,
// PLACEMENT_TS_LM3, LONGUEUR_EXCLUSION, OPTION_VOIES_LM1, VOIE1_LM1,
// VOIE2_LM1. COMBINAISON_LM1 and PLACEMENT_TS_LM1 are not stored: the LM1
// options reach the run through the engine bridge (SURCH_DORMEL_QORLM_MOD).
// Statuses (SURCH_BD_MOD): 0, 2 a database step failed or the record read
// back is not one this program writes. Nothing prints.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace SURCH_0_MOD {

// Eurocode load-model codes read apart by the command, the engine bridge and the listing.
enum : std::int32_t { CODE_LM1 = 51, CODE_LM2 = 52, CODE_LM3 = 53, CODE_LM3_CONVOI = 54 };
// Families of the own load codes: the standard convoys (3 the braking of a
// Bc truck), the user convoy, the standard distributed loads (among them the
// Eurocode ones, whose footway and crowd loads are 47 to 50); any other
// distributed code is a generalised distributed load.
enum : std::int32_t {
  CODE_CONVOI_MIN = 1,
  CODE_FREINAGE_BC = 3,
  CODE_CONVOI_MAX = 32,
  CODE_CONVOI_UTILISATEUR = 33,
  CODE_REPARTIE_MIN = 34,
  CODE_REPARTIE_MAX = 54,
  CODE_EUROCODE_MIN = 41,
  CODE_EUROCODE_MAX = 54,
  CODE_PIETONS_EN_MIN = 47,
  CODE_PIETONS_EN_MAX = 50,
};

struct SURCH_0_STR {
  std::int32_t SENS_DEPLACEMENT = 0;  // 1 increasing, 2 decreasing, 3 both; 4 distributed load or Eurocode model
  std::vector<char> TITRE;            // NB_CAR_TITRE is its size
  std::int32_t TYPE_PROBLEME = 0;     // 210, 220, 310 when the case was defined
  double PONDERATION = 1.0;           // weighting of the whole case
  double PAS_DEPLACEMENT = 0;         // step of the movement (codes 1 to 33)
  std::int32_t ENTIER_RESERVE = 0;     // Eurocode models (41 to 54): 1 or 2 their vehicles' one direction of travel, 0 both
  double SEUIL_ZONES = 0;             // threshold of the loaded zones (codes 34 to 55)
  std::vector<std::int32_t> TAB_ZONE;  // loaded transverse zones; NB_ZONES is its size
  std::int32_t COMPOSANTE_DEPLACEMENT = 0;  // rank of the displacement component, 0 none
  std::int32_t COMPOSANTE_REACTION = 0;     // rank of the reaction component, 0 all
  std::int32_t CODE_EFFET_BARRE = 0;  // 0 all; 1-6 effort; 7-10 stress; 11-16 displacement; 17-20 pressure; 21+ combination + 20
  std::int32_t CODE_SURCHARGE = 0;    // own moving-load code 1 to 55
  std::int32_t NUM_CHARGE_UTILISATEUR = 0;  // convoy (33) or distributed load (55)
  std::int32_t COMBINAISON_LM1 = 0;   // code 51: 44, 387, 386 (not stored)
  std::int32_t PLACEMENT_TS_LM1 = 0;  // code 51: 360 centred, 463 free (not stored)
  std::int32_t NUM_VS_STANDARD = 0;   // codes 53, 54: standard special vehicle 1 to 37
  std::int32_t OPTION_VS_UTILISATEUR = 0;  // 1: the special vehicle is a user convoy
  std::int32_t NUM_VS_UTILISATEUR = 0;
  std::int32_t OPTION_ZONE_VS = 0;  // 459: confined to one zone
  std::int32_t NUM_ZONE_VS = 0;
  std::int32_t OPTION_LIMITES_VS = 0;  // 460: transverse limits given
  double Y1_VS = 0, Y2_VS = 0;
  bool LIMITES_VS_ABSOLUES = true;  // true absolute ordinates, false fractions 0..1
  double POSITION_VS_AXE = 0;       // placement 60
  std::int32_t PLACEMENT_VS = 0;    // 463 free, 60 from the lane axis, 456 from the edge of lane 1
  double POSITION_VS_BORD = 0;      // placement 456
  double PONDERATION_VS_SEUL = 0;
  std::int32_t COMBINAISON_LM1_LM3 = 0;  // 44, 387, 386, or 470 no LM1
  std::int32_t PLACEMENT_TS_LM3 = 0;     // 360 or 463
  double LONGUEUR_EXCLUSION = 0;
  std::int32_t OPTION_VOIES_LM1 = 0;  // 461 default lanes, 462 lanes given
  std::int32_t VOIE1_LM1 = 0, VOIE2_LM1 = 0;
};

// The one direction of travel of a Eurocode model's vehicles (DIRECTION 1 or
// 2 of its case; kept in ENTIER_RESERVE), 0 when they travel both ways.
std::int32_t SURCH_0_SENS_EUROCODE(const SURCH_0_STR& s);

// Every integer and real 0 (PONDERATION too), LIMITES_VS_ABSOLUES true, no
// title, no zone.
void SURCH_0_VIDER(SURCH_0_STR& s);
void SURCH_0_FIXER_TITRE(SURCH_0_STR& s, std::span<const char> titre);
// The title's length; with `titre`, its first titre.size() characters.
void SURCH_0_LIRE_TITRE(const SURCH_0_STR& s, std::int32_t& lg, std::span<char> titre = {});
void SURCH_0_FIXER_TAB_ZONE(SURCH_0_STR& s, std::span<const std::int32_t> zones);
void SURCH_0_LIRE_TAB_ZONE(const SURCH_0_STR& s, std::int32_t& nb, std::span<std::int32_t> zones = {});

// Writes the case as sub-entity `numero` of "+SURCH" (replacing a stored one).
void SURCH_0_ECRIRE_EN_BD(SURCH_0_STR& s, std::int32_t numero, int& ier);
// Empties the record, then reads the stored case when there is one.
void SURCH_0_LIRE_EN_BD(SURCH_0_STR& s, std::int32_t numero, bool& existe, int& ier);
// The count of stored cases and, in `numeros`, the first of their numbers in
// ascending order (at most its size).
void SURCH_0_RECHERCHE_EN_BD(std::int32_t& nb, std::span<std::int32_t> numeros, int& ier);

}  // namespace SURCH_0_MOD
