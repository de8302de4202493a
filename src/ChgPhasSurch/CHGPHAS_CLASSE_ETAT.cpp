// Classes of the instruction words and the names of words, classes, states
// and actions, as constant tables padded to their fixed widths.
#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"

#include <array>

namespace CHGPHAS_CLASSE_ETAT {

namespace {

// Class of each word 1..54 (index 0 unused).
constexpr std::array<std::int8_t, 55> CLASSES = {
    0,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 1..12 loads
    4,                                   // 13 date
    5, 5, 5, 5,                          // 14 state, 15 envelope, 16, 17 activate envelopes
    6, 7,                                // 18, 19 activate bars
    2, 3,                                // 20, 21 place a traveller
    6, 7,                                // 22, 23 activate supports
    5, 5,                                // 24, 25 deactivate envelopes
    8, 9,                                // 26, 27 deactivate bars
    8, 9,                                // 28, 29 deactivate supports
    2, 3,                                // 30, 31 cast
    8, 9,                                // 32, 33 strike formwork
    2, 3,                                // 34, 35 tension
    2, 3,                                // 36, 37 tension on the bed
    2, 3,                                // 38, 39 remove travellers
    2, 3,                                // 40, 41 jack
    6, 7,                                // 42, 43 grout
    2, 3,                                // 44, 45 release the tension
    2, 3,                                // 46, 47 release from the bed
    4, 4, 4,                             // 48, 49 continue, 50 recall
    1,                                   // 51 loads in a phase
    8, 9,                                // 52, 53 modify supports
    10,                                  // 54 end
};

constexpr std::string_view BLANCS = "                        ";

// Names padded to 24 characters (index 0 unused; 57 has none).
constexpr std::array<std::string_view, 59> NOMS_MOTS = {
    "",
    "DCX_CHARG_NOEUDS        ", "DCX_DEPLA_APPUIS        ", "DCX_CHARG_BARRES_CON    ",
    "DCX_DEFOR_BARRES_CON    ", "DCX_CHARG_BARRES_UNI    ", "DCX_CHARG_BARRES_LIN    ",
    "DCX_DEFOR_BARRES_UNI    ", "DCX_DEFOR_BARRES_LIN    ", "DCX_TEMP_UNIFORME       ",
    "DCX_TEMP_GRAD           ", "DCX_POIDS_P             ", "DCX_CABLES_EFFET        ",
    "DCX_CHANGER_DATE        ", "DCX_ETAT_SAUVER         ", "DCX_DEFINIR_ENV         ",
    "DCX_ACTIV_ENV           ", "DCX_ACTIV_ENV_ET        ", "DCX_ACTIV_BARRES        ",
    "DCX_ACTIV_BARRES_ET     ", "DCX_PLACER_EQUIPAGE     ", "DCX_PLACER_EQUIPAGE_ET  ",
    "DCX_ACTIV_APPUIS        ", "DCX_ACTIV_APPUIS_ET     ", "DCX_DESACTIV_ENV        ",
    "DCX_DESACTIV_ENV_ET     ", "DCX_DESACTIV_BARRES     ", "DCX_DESACTIV_BARRES_ET  ",
    "DCX_DESACTIV_APPUIS     ", "DCX_DESACTIV_APPUIS_ET  ", "DCX_COULER_BARRES       ",
    "DCX_COULER_BARRES_ET    ", "DCX_DECOFFRER_BARRES    ", "DCX_DECOFFRER_BARRES_ET ",
    "DCX_TENDRE              ", "DCX_TENDRE_ET           ", "DCX_TENDRE_BANC         ",
    "DCX_TENDRE_BANC_ET      ", "DCX_ENLEVER_EQUIPAGES   ", "DCX_ENLEVER_EQUIPAGES_ET",
    "DCX_VERINER_APPUIS      ", "DCX_VERINER_APPUIS_ET   ", "DCX_INJECTER_CABLES     ",
    "DCX_INJECTER_CABLES_ET  ", "DCX_DETENDRE            ", "DCX_DETENDRE_ET         ",
    "DCX_RELACHER_BANC       ", "DCX_RELACHER_BANC_ET    ", "DCX_SUITE_DE            ",
    "DCX_SUITE_DE_ET         ", "DCX_RAPPEL_PHASAGE_ETAT ", "DCX_MOT_CHARGE          ",
    "DCX_MODIFIER_APPUIS     ", "DCX_MODIFIER_APPUIS_ET  ", "DCX_RETOUR              ",
    "DCX_NUM_TITRE_CHARGEMENT", "DCX_NUM_TITRE_PHASAGE   ", BLANCS,
    "DCX_CHOIX_CHGMT_PHASAGE ",
};

constexpr std::array<std::string_view, 11> NOMS_CLASSES = {
    "                 ", "CL_MOT_CHARGEMENT", "CL_CHARGEMENT    ", "CL_ET_CHARGEMENT ",
    "CL_DATE          ", "CL_SAUVER        ", "CL_ACTIVER       ", "CL_ET_ACTIVER    ",
    "CL_DESACTIVER    ", "CL_ET_DESACTIVER ", "CL_FIN           ",
};

constexpr std::array<std::string_view, 16> NOMS_ETATS = {
    "                ", "E_DEPART        ", "E_MODIF_MAT     ", "E_SAUVE_POS_BD  ",
    "E_POS_BD_SAUVEE ", "E_RAPPEL_POS_BD ", "E_POS_BD_OLD    ", "E_RELECTURE_BD  ",
    "E_CHGMTS_ET     ", "E_APRES_EXEC    ", "E_LECTURE_CHGMT ", "E_ERREUR        ",
    "E_INIT_CHGMT    ", "E_CHARGE_STRUCT ", "E_SAUVE_CHGMT   ", "E_FIN_PREM_CHGMT",
};

constexpr std::array<std::string_view, 17> NOMS_ACTIONS = {
    "             ", "INI_PHASAGE  ", "INI_MODIF_MAT", "INI_CHGMT    ", "I_ACTION     ",
    "R_ACTION     ", "             ", "MODIF_DATE   ", "SAUVE_ETAT   ", "MODIF_MAT    ",
    "CONSTR_MAT   ", "SAUVE_POS_BD ", "RAPPEL_POS_BD", "ACTER_CHGMT  ", "EXEC_CHGMTS  ",
    "SAUVE_CHGMT  ", "S_ERREUR     ",
};

constexpr std::string_view GARDES = " ===+= +++==*+===";  // index = action (0 and 6 blank)

}  // namespace

int INT_CLASSES_PGM(std::int32_t mot) {
  return mot >= 1 && mot <= DCX_RETOUR ? int(CLASSES[std::size_t(mot)]) : int(CL_AUCUNE);
}

std::string_view INT_IPGM(std::int32_t mot) {
  return mot >= 1 && mot <= DCX_CHOIX_CHGMT_PHASAGE ? NOMS_MOTS[std::size_t(mot)] : BLANCS;
}
std::string_view INT_CLASS(int classe) {
  return NOMS_CLASSES[classe >= 1 && classe <= NB_CLASSES ? std::size_t(classe) : 0];
}
std::string_view INT_ETAT(std::int16_t etat) {
  return NOMS_ETATS[etat >= 1 && etat <= NB_ETATS ? std::size_t(etat) : 0];
}
std::string_view INT_ACTION(std::int16_t action) {
  return NOMS_ACTIONS[action >= 1 && action <= NB_ACTIONS ? std::size_t(action) : 0];
}
std::string_view INT_GARD(std::int16_t action) {
  return action >= 1 && action <= NB_ACTIONS ? GARDES.substr(std::size_t(action), 1) : GARDES.substr(0, 1);
}

}  // namespace CHGPHAS_CLASSE_ETAT
