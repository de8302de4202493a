// SURCH_DEF_CHARGE_MOBILE: the moving-load case command and its Eurocode steps.
//
// Slots (grammar SURCH, listed at its head): X(1) number, X(2) combination,
// X(3) weighting, X(16) user load, X(17) direction, X(18) step, X(19)
// threshold, X(20..28) the special vehicle's values; ICLE(2..5), (9), (10)
// the effect, ICLE(13) the code, ICLE(16) the value kind, ICLE(17) the
// surface component, ICLE(19..27) the special vehicle's options.
#include "Surch/SURCH_DEF_CHARGE_MOBILE.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Surch/SURCH_0_MOD.hpp"
#include "Surch/SURCH_DECODAGE_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORSI_MOD.hpp"
#include "Surch/SURCH_GRAMMAIRES_MOD.hpp"

namespace {

using namespace SURCH_GRAMMAIRES_MOD;
using namespace SURCH_DECODAGE_MOD;
using namespace QOR_MOTS_CLES;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using SURCH_0_MOD::SURCH_0_STR;

constexpr int MSG_SURCH = 1086, MSG_COMPOSANTE = 1087;
// Texts of message 1086, by status.
enum : int {
  ST_BD = 0, ST_REDEFINITION = 2, ST_NUMERO = 4, ST_NB_MAX = 6, ST_SYNTAXE = 7, ST_YVS = 8, ST_VOIES_LM1 = 9,
  ST_VOIES_CONVOI = 10, ST_TYPE_PROBLEME = 11, ST_POIDS = 12, ST_POIDS_SANS_EFFET = 13,
};
// Parameters of message 1087 for the special vehicles in kN or in tonnes.
constexpr int P_VS_KN = 20, P_REG83_TONNE = 21, P_VS_TONNE = 22;
constexpr std::int32_t NX_SURCH = 28, NMSG_SURCH = 17;
// Moving-load codes the command treats apart.
enum : int {
  CODE_CONVOI = 33, CODE_AL = 35, CODE_AL_PLANCHER = 37, CODE_AL_FREIN = 38, CODE_AL_PLANCHER_FREIN = 39,
  CODE_LMF3 = 43, CODE_LMF3B = 44, CODE_ALG = 55,
};
using SURCH_0_MOD::CODE_LM1;
using SURCH_0_MOD::CODE_LM2;
using SURCH_0_MOD::CODE_LM3;
using SURCH_0_MOD::CODE_LM3_CONVOI;
constexpr std::int32_t SENS_ZONES = 4;  // travel of the distributed loads: by loaded zones

void MESSAGE(int statut, int param = 0) { QORERR_MOD::QORERR_SIGNALER(MSG_SURCH, param, statut); }

struct Travail {
  SURCH_0_STR s;                      // the case being built (the stored one on a redefinition)
  std::int32_t numero = 0;
  bool valide = false;                // a number was taken: the case may be stored
  bool stocker = false;               // something was given: the case is stored at the end
  bool sans_structure = false;        // read through, never stored (message 1144 given)
  std::vector<char> titre;
  std::vector<std::int32_t> zones;    // the loaded zones given
  std::int32_t vs_standard = 0, vs_convoi = 0;  // the special vehicle kept by case 20
};

void SLOTS_DEFAUT() {
  for (int i = 1; i <= 27; ++i) TVD_ICLE(i) = 0;
  TVD_ICLE(SURCH_ICLE_VOIES_SPECIAL) = MOT_VSOPT3;
  for (int i = 1; i <= NX_SURCH; ++i) TVD_X(i) = 0;
  TVD_X(SURCH_X_NUMERO) = 1;
  TVD_X(SURCH_X_PONDERATION) = 1;
  TVD_X(SURCH_X_UTILISATEUR) = 1;
  TVD_X(SURCH_X_DIRECTION) = 3;
  TVD_X(SURCH_X_PAS) = 0.5;
  TVD_X(SURCH_X_SEUIL_ZONE) = 0.01;
  TVD_X(SURCH_X_LIMITE_2) = 1;
  TVD_X(SURCH_X_ZONE_SPECIAL) = 1;
  TVD_X(SURCH_X_VOIE_LM1_1) = 1;
  TVD_X(SURCH_X_PONDERATION_SEULE) = 1;
  TVD_X(SURCH_X_LONGUEUR_SANS_LM1) = 10;
}

// A redefinition: the stored case's values become the slots' defaults.
void REPRENDRE(Travail& w) {
  const SURCH_0_STR& s = w.s;
  TVD_ICLE(SURCH_ICLE_DEPLA) = s.COMPOSANTE_DEPLACEMENT;
  TVD_ICLE(SURCH_ICLE_REACTION) = s.COMPOSANTE_REACTION;
  TVD_ICLE(SURCH_ICLE_EFFORT) = s.CODE_EFFET_BARRE;
  w.zones = s.TAB_ZONE;
  TVD_X(SURCH_X_PONDERATION) = s.PONDERATION;
  TVD_ICLE(SURCH_ICLE_CHARGE) = s.CODE_SURCHARGE;
  if (s.SENS_DEPLACEMENT != SENS_ZONES) {
    TVD_X(SURCH_X_DIRECTION) = s.SENS_DEPLACEMENT;
    if (s.CODE_SURCHARGE == CODE_CONVOI) TVD_X(SURCH_X_UTILISATEUR) = s.NUM_CHARGE_UTILISATEUR;
    TVD_X(SURCH_X_PAS) = s.PAS_DEPLACEMENT;
    return;
  }
  TVD_X(SURCH_X_SEUIL_ZONE) = s.SEUIL_ZONES;
  if (const std::int32_t sens = SURCH_0_MOD::SURCH_0_SENS_EUROCODE(s); sens != 0) TVD_X(SURCH_X_DIRECTION) = sens;
  if (s.CODE_SURCHARGE == CODE_ALG) TVD_X(SURCH_X_UTILISATEUR) = s.NUM_CHARGE_UTILISATEUR;
  if (s.CODE_SURCHARGE == CODE_LM1) {
    TVD_ICLE(SURCH_ICLE_GENRE_VALEUR) = s.COMBINAISON_LM1;
    TVD_ICLE(SURCH_ICLE_TANDEM) = s.PLACEMENT_TS_LM1;
  }
  if (s.CODE_SURCHARGE != CODE_LM3 && s.CODE_SURCHARGE != CODE_LM3_CONVOI) return;
  TVD_ICLE(SURCH_ICLE_VEHICULE_SPECIAL) = w.vs_standard = s.NUM_VS_STANDARD;
  TVD_ICLE(SURCH_ICLE_CONVOI_UTILISATEUR) = s.OPTION_VS_UTILISATEUR;
  if (s.OPTION_VS_UTILISATEUR == 1) TVD_X(SURCH_X_CONVOI_SPECIAL) = w.vs_convoi = s.NUM_VS_UTILISATEUR;
  TVD_X(SURCH_X_PONDERATION_SEULE) = s.PONDERATION_VS_SEUL;
  TVD_ICLE(SURCH_ICLE_LIMITES) = s.OPTION_LIMITES_VS;
  if (s.OPTION_LIMITES_VS == MOT_VSOPT2) {
    TVD_X(SURCH_X_LIMITE_1) = s.Y1_VS;
    TVD_X(SURCH_X_LIMITE_2) = s.Y2_VS;
    TVD_ICLE(SURCH_ICLE_REFERENCE) = s.LIMITES_VS_ABSOLUES ? MOT_ABSOLU : MOT_RELATIF;
  }
  TVD_ICLE(SURCH_ICLE_ZONE_SPECIAL) = s.OPTION_ZONE_VS;
  if (s.OPTION_ZONE_VS == MOT_VSOPT1) TVD_X(SURCH_X_ZONE_SPECIAL) = s.NUM_ZONE_VS;
  TVD_ICLE(SURCH_ICLE_VOIES_SPECIAL) = s.OPTION_VOIES_LM1;
  if (s.OPTION_VOIES_LM1 == MOT_VSOPT4) {
    TVD_X(SURCH_X_VOIE_LM1_1) = s.VOIE1_LM1;
    TVD_X(SURCH_X_VOIE_LM1_2) = s.VOIE2_LM1;
  }
  TVD_ICLE(SURCH_ICLE_PLACEMENT) = s.PLACEMENT_VS;
  if (s.PLACEMENT_VS == MOT_EXCENTREMENT) TVD_X(SURCH_X_POSITION) = s.POSITION_VS_AXE;
  if (s.PLACEMENT_VS == MOT_POSVS) TVD_X(SURCH_X_POSITION) = s.POSITION_VS_BORD;
  TVD_ICLE(SURCH_ICLE_GENRE_VALEUR) = s.COMBINAISON_LM1_LM3;
  TVD_ICLE(SURCH_ICLE_TANDEM) = s.PLACEMENT_TS_LM3;
  TVD_X(SURCH_X_LONGUEUR_SANS_LM1) = s.LONGUEUR_EXCLUSION;
}

// Case 1: the case number; a stored case of that number gives the starting
// values. A number refused, a case that cannot be read or that belongs to
// another problem type: the lines are still read, nothing is stored.
void ENTETE(Travail& w, const CAR_MOD::TabCar& CAR) {
  const auto titre = SURCH_TITRE_LU(CAR);
  w.numero = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_NUMERO));
  if (w.numero < 1) return MESSAGE(ST_NUMERO, w.numero);
  if (!BD_NUM_MOD::BD_NUMERO_STOCKABLE("surcharge", w.numero)) return;
  QOR_AFFICHAGE_MOD::QOR_ECRIRE_PROGRES("       - Numero  " + std::to_string(w.numero));
  bool existe = false;
  int st = 0;
  SURCH_0_MOD::SURCH_0_LIRE_EN_BD(w.s, w.numero, existe, st);
  if (st != 0) return MESSAGE(ST_BD);
  if (titre) w.titre = *titre;
  if (!existe) {
    w.s = SURCH_0_STR{};
    w.valide = true;
    return;
  }
  MESSAGE(ST_REDEFINITION, w.numero);
  if (w.s.TYPE_PROBLEME != MDL_MODELE_MOD::MDL_TYPE_PB) return MESSAGE(ST_TYPE_PROBLEME, w.numero);
  w.valide = true;
  if (titre) w.stocker = true;
  else w.titre = w.s.TITRE;
  REPRENDRE(w);
}

// Case 2: the bar effect code of the effect read (later rules win).
void EFFET() {
  std::int32_t contrg = 0;
  if (TVD_ICLE(SURCH_ICLE_COMBINAISON) > 0 && TVD_X(SURCH_X_COMBINAISON) > 0)
    contrg = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_COMBINAISON));
  TVD_ICLE(SURCH_ICLE_EFFORT) = QOR_RESU_RESULTATS::RESU_CODE_PILOTE_BARRE(
      TVD_ICLE(SURCH_ICLE_EFFORT), TVD_ICLE(SURCH_ICLE_DEPLA), TVD_ICLE(SURCH_ICLE_CONTRAINTE), contrg,
      TVD_ICLE(SURCH_ICLE_PRESSION));
}

// Cases 5 to 7: the weights of a Eurocode model, waiting for its options.
// The traffic engine takes the weight of the remaining area of LM3 only: the
// weights of the tandems and distributed loads (POIDS1, POIDS2), the
// remaining area's for another model, and the special vehicle's (POIDS4,
// case 4) are refused (the lanes' loads are given by EUROCODE CHARGES),
// never kept without effect.
void POIDS(int cas, VUES::VueV VA) {
  const std::vector<double> v = SURCH_LISTE_REELS(VA);
  const std::int32_t code = TVD_ICLE(SURCH_ICLE_CHARGE);
  if (cas != SURCH_CAS_POIDS_RESTANT || (code != CODE_LM3 && code != CODE_LM3_CONVOI)) {
    MESSAGE(ST_POIDS_SANS_EFFET);
    return;
  }
  if (!v.empty()) SURCH_DORMEL_QORLM_MOD::QORLM_STOCKERPOIDSRES(v[0]);
}

// Case 8: the options of a Eurocode model other than LM3.
void OPTIONS(const Travail& w) {
  const std::int32_t code = TVD_ICLE(SURCH_ICLE_CHARGE);
  const std::int32_t combinaison =
      (code == CODE_LMF3 || code == CODE_LMF3B) ? MOT_OPTION3 : TVD_ICLE(SURCH_ICLE_GENRE_VALEUR);
  int st = 0;
  SURCH_DORMEL_QORLM_MOD::QORLM_STOCKEROPTIONS(w.numero, code, combinaison, TVD_ICLE(SURCH_ICLE_TANDEM) == MOT_LIBRE2,
                                               st);
  if (st != 0) MESSAGE(ST_NB_MAX);
}

// Case 15: the special vehicle's limits, between 0 and 1 when relative.
void LIMITES_VS() {
  const double y1 = TVD_X(SURCH_X_LIMITE_1), y2 = TVD_X(SURCH_X_LIMITE_2);
  if (y1 < 0 || y2 < 0 || (TVD_ICLE(SURCH_ICLE_REFERENCE) == MOT_RELATIF && (y1 > 1 || y2 > 1))) MESSAGE(ST_YVS);
}

// Vehicles that span two lanes of the LM1 that goes with them.
bool VS_DEUX_VOIES(std::int32_t vs) { return vs == 10 || vs == 13 || vs == 16 || (vs >= 18 && vs <= 26); }

// Case 19: the options of LM3 and of its LM1, the lanes correlated with the
// special vehicle, its limits, zone and placement.
void OPTIONS_LM3(const Travail& w) {
  namespace LM = SURCH_DORMEL_QORLM_MOD;
  int st = 0;
  LM::QORLM_STOCKERLM3OPTIONS(w.numero, TVD_ICLE(SURCH_ICLE_GENRE_VALEUR), w.vs_standard, w.vs_convoi,
                              TVD_ICLE(SURCH_ICLE_TANDEM) == MOT_LIBRE2, TVD_X(SURCH_X_PONDERATION_SEULE),
                              TVD_X(SURCH_X_LONGUEUR_SANS_LM1), st);
  if (st != 0) MESSAGE(ST_NB_MAX);
  std::int32_t lo = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_VOIE_LM1_1)),
               hi = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_VOIE_LM1_2));
  if (VS_DEUX_VOIES(w.vs_standard) && lo == 0) {
    lo = 1;
    if (hi == 0) hi = 2;
  } else if (VS_DEUX_VOIES(w.vs_standard) && hi == 0) {
    hi = 2;
    if (lo >= 2) MESSAGE(ST_VOIES_LM1);
  } else if (!VS_DEUX_VOIES(w.vs_standard)) {
    if (lo == 0) lo = 1;
    if (hi == 0) hi = 2;
  }
  TVD_X(SURCH_X_VOIE_LM1_1) = lo;
  TVD_X(SURCH_X_VOIE_LM1_2) = hi;
  if (std::abs(std::int64_t(lo) - hi) > 1) {
    MESSAGE(ST_VOIES_LM1);
    if (TVD_ICLE(SURCH_ICLE_CONVOI_UTILISATEUR) == 1) MESSAGE(ST_VOIES_CONVOI);
  }
  const std::int32_t placement = TVD_ICLE(SURCH_ICLE_PLACEMENT);
  const double position = (placement == MOT_EXCENTREMENT || placement == MOT_POSVS) ? TVD_X(SURCH_X_POSITION) : 0.0;
  LM::QORLM_LM3_YVS(TVD_ICLE(SURCH_ICLE_LIMITES) == MOT_VSOPT2, TVD_ICLE(SURCH_ICLE_REFERENCE) == MOT_ABSOLU,
                    TVD_X(SURCH_X_LIMITE_1), TVD_X(SURCH_X_LIMITE_2), TVD_ICLE(SURCH_ICLE_ZONE_SPECIAL) == MOT_VSOPT1,
                    DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_ZONE_SPECIAL)),
                    TVD_ICLE(SURCH_ICLE_VOIES_SPECIAL) == MOT_VSOPT4, lo, hi, placement, position);
}

// Case 20: the special vehicle; those of the French rules are in kN.
void VEHICULE(Travail& w) {
  w.vs_standard = TVD_ICLE(SURCH_ICLE_VEHICULE_SPECIAL);
  w.vs_convoi = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_CONVOI_SPECIAL));
  if ((w.vs_standard >= 19 && w.vs_standard <= 26) || (w.vs_standard >= 28 && w.vs_standard <= 37))
    QORERR_MOD::QORERR_SIGNALER(MSG_COMPOSANTE, P_VS_KN);
}

// The Eurocode fields of an LM1 or LM3 case.
void STOCKER_EUROCODE(Travail& w, std::int32_t code) {
  SURCH_0_STR& s = w.s;
  if (code == CODE_LM1) {
    s.COMBINAISON_LM1 = TVD_ICLE(SURCH_ICLE_GENRE_VALEUR);
    s.PLACEMENT_TS_LM1 = TVD_ICLE(SURCH_ICLE_TANDEM);
    return;
  }
  if (code != CODE_LM3 && code != CODE_LM3_CONVOI) return;
  s.NUM_VS_STANDARD = TVD_ICLE(SURCH_ICLE_VEHICULE_SPECIAL);
  s.OPTION_VS_UTILISATEUR = TVD_ICLE(SURCH_ICLE_CONVOI_UTILISATEUR);
  if (s.OPTION_VS_UTILISATEUR == 1) s.NUM_VS_UTILISATEUR = w.vs_convoi;
  s.PONDERATION_VS_SEUL = TVD_X(SURCH_X_PONDERATION_SEULE);
  s.OPTION_LIMITES_VS = TVD_ICLE(SURCH_ICLE_LIMITES);
  if (s.OPTION_LIMITES_VS == MOT_VSOPT2) {
    s.Y1_VS = TVD_X(SURCH_X_LIMITE_1);
    s.Y2_VS = TVD_X(SURCH_X_LIMITE_2);
    s.LIMITES_VS_ABSOLUES = TVD_ICLE(SURCH_ICLE_REFERENCE) == MOT_ABSOLU;
  }
  s.OPTION_ZONE_VS = TVD_ICLE(SURCH_ICLE_ZONE_SPECIAL);
  if (s.OPTION_ZONE_VS == MOT_VSOPT1) s.NUM_ZONE_VS = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_ZONE_SPECIAL));
  s.OPTION_VOIES_LM1 = TVD_ICLE(SURCH_ICLE_VOIES_SPECIAL);
  if (s.OPTION_VOIES_LM1 == MOT_VSOPT4) {
    s.VOIE1_LM1 = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_VOIE_LM1_1));
    s.VOIE2_LM1 = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_VOIE_LM1_2));
  }
  s.PLACEMENT_VS = TVD_ICLE(SURCH_ICLE_PLACEMENT);
  if (s.PLACEMENT_VS == MOT_EXCENTREMENT) s.POSITION_VS_AXE = TVD_X(SURCH_X_POSITION);
  if (s.PLACEMENT_VS == MOT_POSVS) s.POSITION_VS_BORD = TVD_X(SURCH_X_POSITION);
  s.COMBINAISON_LM1_LM3 = TVD_ICLE(SURCH_ICLE_GENRE_VALEUR);
  s.PLACEMENT_TS_LM3 = TVD_ICLE(SURCH_ICLE_TANDEM);
  s.LONGUEUR_EXCLUSION = TVD_X(SURCH_X_LONGUEUR_SANS_LM1);
}

// Case 14: the case stored.
void FIN(Travail& w) {
  if (!w.valide || !w.stocker || w.sans_structure) return;
  SURCH_0_STR& s = w.s;
  SURCH_0_MOD::SURCH_0_FIXER_TITRE(s, w.titre);
  s.TYPE_PROBLEME = MDL_MODELE_MOD::MDL_TYPE_PB;
  s.COMPOSANTE_DEPLACEMENT = TVD_ICLE(SURCH_ICLE_DEPLA);
  s.COMPOSANTE_REACTION = TVD_ICLE(SURCH_ICLE_REACTION);
  s.CODE_EFFET_BARRE = TVD_ICLE(SURCH_ICLE_EFFORT);
  if (!w.zones.empty()) SURCH_0_MOD::SURCH_0_FIXER_TAB_ZONE(s, w.zones);
  s.PONDERATION = TVD_X(SURCH_X_PONDERATION);
  std::int32_t code = TVD_ICLE(SURCH_ICLE_CHARGE);
  // A value out of its range refuses the case (message 1145): the stored
  // one, if any, stays.
  const std::string objet = "surcharge " + std::to_string(w.numero);
  bool admis = SURCH_VALEUR_ADMISE(objet, "VALEUR", s.PONDERATION, Borne::LIBRE, VALEUR_MAX);
  // The zones' threshold is a fraction of the line's peak: from 0 (the
  // whole sign-zone) to below 1 (at 1 nothing would be loaded).
  const double seuil = TVD_X(SURCH_X_SEUIL_ZONE);
  if (!(seuil >= 0.0 && seuil < 1.0)) {
    DEC_MOD::DEC_REFUSER_VALEUR(objet, "RELAXATION", seuil, "de 0 a moins de 1");
    admis = false;
  }
  // The vehicles of a Eurocode model travel as DIRECTION says too.
  const bool eurocode = code >= SURCH_0_MOD::CODE_EUROCODE_MIN && code <= SURCH_0_MOD::CODE_EUROCODE_MAX;
  if (eurocode) admis = SURCH_ENTIER_ADMIS(objet, "DIRECTION", TVD_X(SURCH_X_DIRECTION), 1, 3) && admis;
  if (code >= 1 && code <= CODE_CONVOI) {
    admis = SURCH_ENTIER_ADMIS(objet, "DIRECTION", TVD_X(SURCH_X_DIRECTION), 1, 3) && admis;
    admis = SURCH_VALEUR_ADMISE(objet, "PASCALCUL", TVD_X(SURCH_X_PAS), Borne::POSITIVE, LONGUEUR_MAX) && admis;
  }
  if (!admis) return;
  if (code >= 1 && code <= CODE_CONVOI) {
    if (code >= 9 && code <= 16) QORERR_MOD::QORERR_SIGNALER(MSG_COMPOSANTE, P_REG83_TONNE);
    if (code >= 19 && code <= 32) QORERR_MOD::QORERR_SIGNALER(MSG_COMPOSANTE, P_VS_TONNE);
    s.SENS_DEPLACEMENT = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_DIRECTION));
    s.PAS_DEPLACEMENT = TVD_X(SURCH_X_PAS);
    s.CODE_SURCHARGE = code;
    s.NUM_CHARGE_UTILISATEUR = std::max(1, DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_UTILISATEUR)));
  } else {
    if (TVD_ICLE(SURCH_ICLE_GENRE_VALEUR) == MOT_PLANCHER && code == CODE_AL) code = CODE_AL_PLANCHER;
    if (TVD_ICLE(SURCH_ICLE_GENRE_VALEUR) == MOT_PLANCHER && code == CODE_AL_FREIN) code = CODE_AL_PLANCHER_FREIN;
    s.SENS_DEPLACEMENT = SENS_ZONES;
    const std::int32_t sens = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_DIRECTION));
    s.ENTIER_RESERVE = eurocode && (sens == 1 || sens == 2) ? sens : 0;
    s.SEUIL_ZONES = TVD_X(SURCH_X_SEUIL_ZONE);
    s.CODE_SURCHARGE = code;
    s.NUM_CHARGE_UTILISATEUR = DEC_MOD::DEC_ENTIER_LU(TVD_X(SURCH_X_UTILISATEUR));
    SURCH_DORMEL_QORLM_MOD::QORLM_STOCKER_SEUIL(TVD_X(SURCH_X_SEUIL_ZONE));
    STOCKER_EUROCODE(w, code);
  }
  int st = 0;
  SURCH_0_MOD::SURCH_0_ECRIRE_EN_BD(s, w.numero, st);
  if (st != 0) MESSAGE(ST_BD);
}

// A word or a number inside a line that ends the command (LM2 CENTRER, a
// list written with blanks: Y 0. 1.): the line holds what the case does not
// take, which would otherwise be read as the next command. Refused naming it
// and what was expected there (after a Eurocode model, the options its
// grammar gives it; after a list, its commas), the rest of its line skipped;
// the case goes on from its next line. True when refused.
bool MOT_DEPLACE(const MDL_GRAMMAIRES_MOD::Grammaire& g, bool debut_ligne, int dernier_cas) {
  const auto& t = DEC_MOD::DEC_ETAT_LECTEUR;
  const bool nombre = t.type == DEC_MOD::JETON_NOMBRE;
  if (debut_ligne || DEC_MOD::DEC_NB_MOTS_EN_ATTENTE <= 0 || !(t.type == DEC_MOD::JETON_MOT || nombre) ||
      (!nombre && t.code >= DEC_JETON_MOD::DEC_CODE_COMMENTAIRE))
    return false;
  std::string attendu = "fin de ligne attendue";
  if (nombre && (dernier_cas == SURCH_CAS_ZONES || dernier_cas == SURCH_CAS_SURFACE_BARRES ||
                 dernier_cas == SURCH_CAS_SURFACE_SECTIONS || dernier_cas == SURCH_CAS_SURFACE_Y))
    attendu += " ; une liste separe ses valeurs par des virgules";
  // A second component after an effect's: a case studies one effect of the
  // bars, one component or all of them.
  if (dernier_cas == SURCH_CAS_EFFET)
    attendu += " ; un cas etudie une composante des barres (EFFORT MZ) ou toutes (EFFORT seul)";
  const std::int32_t code = TVD_ICLE(SURCH_ICLE_CHARGE);
  const std::int32_t modele = code == CODE_LM1 ? MOT_LM1
                              : code == CODE_LM2 ? MOT_LM2
                              : code == CODE_LMF3 ? MOT_LMF3
                              : code == CODE_LMF3B ? MOT_LMF3B
                              : 0;
  if (dernier_cas == SURCH_CAS_OPTIONS && modele != 0) {
    attendu = std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(modele)) + " [";
    const char* sep = "";
    for (const std::int32_t m : g.mots_du_choix(code == CODE_LM1 ? SURCH_POS_LM1_OPTIONS : SURCH_POS_EC_OPTIONS))
      attendu.append(sep).append(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(m)), sep = "|";
    attendu += "]";
  }
  DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_MOT_INATTENDU,
                                std::string(CAR_MOD::CAR.texte(t.position, t.lg_mot)) + " (" + attendu + ")");
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  return true;
}

// The next position after a case (0: the command ends).
std::int32_t TRAITER(Travail& w, int cas, std::int32_t depart, const CAR_MOD::TabCar& CAR, VUES::VueV VA) {
  namespace SI = SURCH_DORMEL_QORSI_MOD;
  switch (cas) {
    case SURCH_CAS_ENTETE: ENTETE(w, CAR); return SURCH_POS_EFFET;
    case SURCH_CAS_EFFET: EFFET(); w.stocker = true; return SURCH_POS_PRINCIPAL;
    case SURCH_CAS_ZONES: w.zones = SURCH_LISTE_ENTIERS(VA); w.stocker = true; return SURCH_POS_PRINCIPAL;
    case SURCH_CAS_SURFACE:
      SI::QORSI_INITSI(w.numero, TVD_ICLE(SURCH_ICLE_COMPOSANTE_SURFACE));
      return SURCH_POS_SURFACE_LIGNE;
    case SURCH_CAS_SURFACE_BARRES: SI::QORSI_STOCKERBAR(SURCH_LISTE_ENTIERS(VA)); return SURCH_POS_SURFACE_LIGNE;
    case SURCH_CAS_SURFACE_SECTIONS: SI::QORSI_STOCKERSE(SURCH_LISTE_ENTIERS(VA)); return SURCH_POS_SURFACE_LIGNE;
    case SURCH_CAS_SURFACE_Y: SI::QORSI_STOCKERY(SURCH_LISTE_REELS(VA)); return SURCH_POS_SURFACE_LIGNE;
    case SURCH_CAS_POIDS_LM3: MESSAGE(ST_POIDS_SANS_EFFET); return SURCH_POS_LM3_POIDS;  // the vehicle's own weights
    case SURCH_CAS_POIDS_TS:
    case SURCH_CAS_POIDS_UDL:
    case SURCH_CAS_POIDS_RESTANT: POIDS(cas, VA); return SURCH_POS_LM1_POIDS;
    case SURCH_CAS_OPTIONS: OPTIONS(w); return SURCH_POS_PRINCIPAL;
    case SURCH_CAS_LIMITES_VS: LIMITES_VS(); return SURCH_POS_LM3_OPTIONS;
    case SURCH_CAS_OPTIONS_LM3: OPTIONS_LM3(w); return SURCH_POS_LM3_POIDS;
    case SURCH_CAS_VEHICULE: VEHICULE(w); return SURCH_POS_LM3_OPTIONS;
    case SURCH_CAS_FIN: FIN(w); return 0;
    default:  // a syntax error: the line was skipped, read again from the same step
      MESSAGE(ST_SYNTAXE);
      return depart;
  }
}

}  // namespace

void SURCH_DEF_CHARGE_MOBILE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_SURCH();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  SLOTS_DEFAUT();
  Travail w;
  // Without a structure the case has no problem type: its lines are read
  // and nothing is stored.
  w.sans_structure = !MDL_MODELE_MOD::MDL_STRUCTURE_DEFINIE("surcharge ignoree");
  // The load words read (a family of trucks, a convoy, a distributed load):
  // one load a case, the last given; the others do nothing, said.
  static const std::vector<std::int32_t> charges = g.mots_du_choix(SURCH_POS_CAMIONS_CHOIX, SURCH_ICLE_CHARGE);
  std::vector<std::int32_t> lues;
  // The effects of the bars read, each with its component: one a case, the
  // last given; the others do nothing, said.
  static constexpr std::int32_t EFFETS_BARRES[] = {MOT_DEPLA, MOT_EFFORT, MOT_CONTR, MOT_PRESS, MOT_CONTRG};
  std::vector<std::string> effets;
  bool composante = false;  // the last token was an effect of the bars: its component may follow
  // Whether the last token begins a line (the command's own word does not).
  bool debut_ligne = false;
  int precedent = DEC_MOD::JETON_MOT;
  const DEC_JETON_MOD::ObservateurJetons veille([&lues, &effets, &composante, &debut_ligne, &precedent] {
    const auto& t = DEC_MOD::DEC_ETAT_LECTEUR;
    debut_ligne = precedent == DEC_MOD::JETON_FIN_LIGNE || DEC_LECTEUR_MOD::DEC_JETON_DEBUT_LIGNE();
    precedent = t.type;
    if (t.type == DEC_MOD::JETON_MOT && std::find(charges.begin(), charges.end(), t.code) != charges.end())
      lues.push_back(t.code);
    const bool effet = t.type == DEC_MOD::JETON_MOT && std::ranges::find(EFFETS_BARRES, t.code) != std::end(EFFETS_BARRES);
    if (composante && (t.type == DEC_MOD::JETON_MOT || t.type == DEC_MOD::JETON_NOMBRE) && !effet)
      effets.back().append(" ").append(CAR_MOD::CAR.texte(t.position, t.lg_mot));
    if (effet) effets.emplace_back(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(t.code));
    composante = effet;
  });
  std::int32_t position = SURCH_POS_ENTETE;
  int dernier_cas = 0;
  while (position != 0) {
    int e = 0;
    const std::int32_t depart = position;
    const int cas = g.decoder(position, NX_SURCH, NMSG_SURCH, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    if (cas == SURCH_CAS_FIN && MOT_DEPLACE(g, debut_ligne, dernier_cas)) {
      position = SURCH_POS_PRINCIPAL;
      continue;
    }
    if (cas == SURCH_CAS_FIN && lues.size() > 1) {
      std::string mots;
      for (const std::int32_t m : lues) mots += (mots.empty() ? "" : " et ") + std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(m));
      DEC_MOD::DEC_SIGNALER_SANS_EFFET("surcharge " + std::to_string(w.numero) + ", charges " + mots,
                                       "une charge par cas : la derniere donnee compte");
    }
    if (cas == SURCH_CAS_EFFET && effets.size() > 1) {
      std::string mots;
      for (const std::string& m : effets) mots += (mots.empty() ? "" : " et ") + m;
      DEC_MOD::DEC_SIGNALER_SANS_EFFET("surcharge " + std::to_string(w.numero) + ", effets " + mots,
                                       "un effet des barres par cas : le dernier donne compte ; EFFORT seul etudie "
                                       "tous les efforts");
    }
    if (cas == SURCH_CAS_EFFET) effets.clear();
    position = TRAITER(w, cas, depart, CAR, VA);
    dernier_cas = cas;
    SURCH_MESSAGES_DRAPEAUX(MSG_COMPOSANTE, NMSG_SURCH, g.nb_msg_leves());
  }
}
