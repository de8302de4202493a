// CHGPHAS_CLASSE_ETAT: the instruction words of load cases and phases, their
// classes for the phase executor, and the names of words, classes, states
// and actions used in traces.
//
// Word codes run from 1 to 54 in a stored record; 55 to 58 are events of the
// definition command and are never stored. A word whose name ends in _ET is
// the conjunction form of the word before it (code + 1): the same action,
// given with the conjunction item on the next line.
//
// What each word carries (the seven integers of the record,
// TAB_PARAM and TAB_LIST) is built by the definition command; NDL is the
// number of degrees of freedom per node, NDIM of coordinates:
//   1, 2      NDL components                                     list: nodes / supports
//   3, 4      kind (1 / 11), abscissa flag (0 relative, 1 absolute), axes
//             (0 local, 1 global, 2 projected), abscissa, NDL values     list: bars
//   5..10     kind (2 / 12), abscissa flag, axes, start and end abscissae,
//             NDL start values, NDL end values (uniform words: 0, 1 and the
//             end values equal to the start values)                  list: bars
//   11        NDIM direction components, factor                       list: bars
//   12        tension, losses, instantaneous losses, shrinkage, creep,
//             relaxation fractions, factor                            list: cables
//   13        the new date                                            no list (-1)
//   14        state number, option                                    no list (-1)
//   15        envelope number, two pivots, envelope kind              no list (-1)
//   18, 19    activation option, age of the bars at casting           list: bars
//   20, 21    traveller number                                        list: bars
//   34, 35    tensioning option                                       list: cables
//   48, 49    0 a phase, 1 a state is continued                       list: its number
//   50        0 a phase, 1 a state; the number recalled               no list (0)
//   52, 53    support kind, direction code, the n values              list: pairs (support, value)
//   others    no reals                                                list: by word
// Every stored record ends with one DCX_RETOUR whose order number is 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace CHGPHAS_CLASSE_ETAT {

enum Mot : std::int32_t {
  DCX_AUCUN = 0,
  DCX_CHARG_NOEUDS = 1,
  DCX_DEPLA_APPUIS = 2,
  DCX_CHARG_BARRES_CON = 3,
  DCX_DEFOR_BARRES_CON = 4,
  DCX_CHARG_BARRES_UNI = 5,
  DCX_CHARG_BARRES_LIN = 6,
  DCX_DEFOR_BARRES_UNI = 7,
  DCX_DEFOR_BARRES_LIN = 8,
  DCX_TEMP_UNIFORME = 9,
  DCX_TEMP_GRAD = 10,
  DCX_POIDS_P = 11,
  DCX_CABLES_EFFET = 12,
  DCX_CHANGER_DATE = 13,
  DCX_ETAT_SAUVER = 14,
  DCX_DEFINIR_ENV = 15,
  DCX_ACTIV_ENV = 16,
  DCX_ACTIV_ENV_ET = 17,
  DCX_ACTIV_BARRES = 18,
  DCX_ACTIV_BARRES_ET = 19,
  DCX_PLACER_EQUIPAGE = 20,
  DCX_PLACER_EQUIPAGE_ET = 21,
  DCX_ACTIV_APPUIS = 22,
  DCX_ACTIV_APPUIS_ET = 23,
  DCX_DESACTIV_ENV = 24,
  DCX_DESACTIV_ENV_ET = 25,
  DCX_DESACTIV_BARRES = 26,
  DCX_DESACTIV_BARRES_ET = 27,
  DCX_DESACTIV_APPUIS = 28,
  DCX_DESACTIV_APPUIS_ET = 29,
  DCX_COULER_BARRES = 30,
  DCX_COULER_BARRES_ET = 31,
  DCX_DECOFFRER_BARRES = 32,
  DCX_DECOFFRER_BARRES_ET = 33,
  DCX_TENDRE = 34,
  DCX_TENDRE_ET = 35,
  DCX_TENDRE_BANC = 36,
  DCX_TENDRE_BANC_ET = 37,
  DCX_ENLEVER_EQUIPAGES = 38,
  DCX_ENLEVER_EQUIPAGES_ET = 39,
  DCX_VERINER_APPUIS = 40,
  DCX_VERINER_APPUIS_ET = 41,
  DCX_INJECTER_CABLES = 42,
  DCX_INJECTER_CABLES_ET = 43,
  DCX_DETENDRE = 44,
  DCX_DETENDRE_ET = 45,
  DCX_RELACHER_BANC = 46,
  DCX_RELACHER_BANC_ET = 47,
  DCX_SUITE_DE = 48,
  DCX_SUITE_DE_ET = 49,
  DCX_RAPPEL_PHASAGE_ETAT = 50,
  DCX_MOT_CHARGE = 51,
  DCX_MODIFIER_APPUIS = 52,
  DCX_MODIFIER_APPUIS_ET = 53,
  DCX_RETOUR = 54,
  DCX_NUM_TITRE_CHARGEMENT = 55,
  DCX_NUM_TITRE_PHASAGE = 56,
  DCX_INCLURE_CHARGEMENTS = 57,  // event: its instructions are stored, not this word
  DCX_CHOIX_CHGMT_PHASAGE = 58,
};

// Instruction classes of the executor.
enum Classe : int {
  CL_AUCUNE = 0,  // a word outside 1..54
  CL_MOT_CHARGEMENT = 1,
  CL_CHARGEMENT = 2,
  CL_ET_CHARGEMENT = 3,
  CL_DATE = 4,
  CL_SAUVER = 5,
  CL_ACTIVER = 6,
  CL_ET_ACTIVER = 7,
  CL_DESACTIVER = 8,
  CL_ET_DESACTIVER = 9,
  CL_FIN = 10,
};
inline constexpr int NB_CLASSES = 10;
inline constexpr int NB_ETATS = 15;
inline constexpr int NB_ACTIONS = 16;

// Class 1..10 of a word; 0 (no class) for a word outside 1..54, which the
// executor refuses with a message (it never stops the program).
int INT_CLASSES_PGM(std::int32_t mot);
// True for the load words 1..12 (the only words of a load-case record).
constexpr bool MOT_DE_CHARGE(std::int32_t mot) { return mot >= DCX_CHARG_NOEUDS && mot <= DCX_CABLES_EFFET; }

// ---- names for traces ---------------------------------------------------------------------
// 24-character name of a word 1..58 (57 and codes outside: 24 blanks).
std::string_view INT_IPGM(std::int32_t mot);
// 17-character name of a class 1..10 (blanks outside).
std::string_view INT_CLASS(int classe);
// 16-character name of a state 1..15 (blanks outside).
std::string_view INT_ETAT(std::int16_t etat);
// 13-character name of an action 1..16 (blanks for 6 and outside).
std::string_view INT_ACTION(std::int16_t action);
// Guard of an action: "=", "+" or "*" (blank for 6 and outside).
std::string_view INT_GARD(std::int16_t action);

}  // namespace CHGPHAS_CLASSE_ETAT
