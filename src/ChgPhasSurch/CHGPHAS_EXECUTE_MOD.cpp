// The phase executor: the interpreter of the two tables and its actions
// (the application of loads is CHGPHAS_APPLIQUER_CHARGES.cpp).
//
// Loop, repeated until it ends:
//   1. read the word of the instruction at the index (not consumed); past the
//      last instruction, or a word without a class: message and status 9;
//   2. in state 7, once the counter of consumed instructions has come back to
//      the recall mark, the state becomes 8;
//   3. classify the word; action = TAB(class, state); run it;
//   4. next state = TAB(class, state before the action); state 11 (or -11)
//      sets the status to 9;
//   5. a negative state or the stop flag ends the loop; the word is read
//      again (1) unless the action left it to be classified again (guards
//      "=" and "*").
// An action that stops the execution ends the loop at once, in its state.
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "BD/BD_ECRITURE_RESULTS_CHARG1_MOD.hpp"
#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_INTERNE.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/PHAS_DESACTIVATION.hpp"
#include "ChgPhasSurch/PHAS_ECRIT_LECT_MOD.hpp"
#include "ChgPhasSurch/PHAS_ENV_DANS_PHASAGE.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_APPUI_PHASAGE.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_RESOL_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "ChgPhasSurch/CHG_VOISINS_FLUAGE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace CHGPHAS_EXECUTE_MOD {

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
using namespace CHGPHAS_CLASSE_ETAT;
using QOR_CHGPHS_STR_MOD::CHGPHS0_STR;

// ---- the two tables: (action, next state) by state (rows 1..15) and class (columns 1..10) ----
struct Cellule {
  std::int16_t action, etat;
};
// clang-format off
constexpr Cellule TAB[15][10] = {
  {{1, 2}, {1, 2}, {16, 11}, {1, 2}, {1, 2}, {1, 2}, {16, 11}, {1, 2}, {16, 11}, {5, -1}},          // 1 E_DEPART
  {{4, 3}, {5, 3}, {5, 3}, {7, 2}, {10, 9}, {9, 2}, {9, 2}, {11, 3}, {11, 3}, {10, -2}},            // 2 E_MODIF_MAT
  {{11, 4}, {11, 4}, {11, 4}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {9, 4}, {9, 4}, {16, 11}},    // 3 E_SAUVE_POS_BD
  {{10, 5}, {10, 5}, {4, 4}, {10, 5}, {10, 5}, {10, 5}, {9, 4}, {10, 5}, {9, 4}, {10, 5}},          // 4 E_POS_BD_SAUVEE
  {{12, 6}, {12, 6}, {16, 11}, {12, 6}, {12, 6}, {12, 6}, {16, 11}, {12, 6}, {16, 11}, {12, 6}},    // 5 E_RAPPEL_POS_BD
  {{4, 8}, {13, 7}, {13, 7}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {13, 7}, {13, 7}, {16, 11}},   // 6 E_POS_BD_OLD
  {{14, 7}, {14, 9}, {13, 7}, {14, 9}, {14, 9}, {14, 9}, {4, 7}, {14, 9}, {13, 7}, {14, 9}},        // 7 E_RELECTURE_BD
  {{14, 9}, {14, 9}, {13, 8}, {14, 9}, {14, 9}, {14, 9}, {16, -16}, {14, 9}, {16, -17}, {14, 9}},   // 8 E_CHGMTS_ET
  {{11, 10}, {11, 10}, {16, 11}, {7, 9}, {8, 9}, {2, 2}, {16, 11}, {2, 2}, {16, 11}, {5, -9}},      // 9 E_APRES_EXEC
  {{3, 5}, {3, 5}, {4, 10}, {3, 5}, {3, 5}, {3, 5}, {2, 4}, {3, 5}, {2, 4}, {3, 5}},                // 10 E_LECTURE_CHGMT
  {{4, 11}, {4, 11}, {4, 11}, {4, 11}, {4, 11}, {4, 11}, {4, 11}, {4, 11}, {4, 11}, {4, -11}},      // 11 E_ERREUR
  {{16, 11}, {16, 11}, {10, 13}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {4, -12}},  // 12 E_INIT_CHGMT
  {{16, 11}, {16, 11}, {13, 13}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {14, 14}},  // 13 E_CHARGE_STRUCT
  {{16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {15, -15}}, // 14 E_SAUVE_CHGMT
  {{16, 11}, {16, 11}, {3, 13}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {16, 11}, {4, -15}},   // 15 E_FIN_PREM_CHGMT
};
// clang-format on

enum Action : int {
  INI_PHASAGE = 1, INI_MODIF_MAT = 2, INI_CHGMT = 3, I_ACTION = 4, R_ACTION = 5, MODIF_DATE = 7, SAUVE_ETAT = 8,
  MODIF_MAT = 9, CONSTR_MAT = 10, SAUVE_POS_BD = 11, RAPPEL_POS_BD = 12, ACTER_CHGMT = 13, EXEC_CHGMTS = 14,
  SAUVE_CHGMT = 15, S_ERREUR = 16,
};
enum Etat : int { E_DEPART = 1, E_RELECTURE_BD = 7, E_CHGMTS_ET = 8, E_ERREUR = 11, E_INIT_CHGMT = 12 };

enum : int { MSG_ELEMENT = 2021, MSG_PHASAGE = 2022 };
enum : int {
  ELT_NUMERO_BARRE = 9, ELT_BARRE = 10, ELT_NUMERO_APPUI = 4, ELT_APPUI = 5, ELT_MATERIAU = 19, ELT_ACTIVATION = 18,
  ELT_RDM = 24, ELT_LISTE_VIDE = 25, ELT_LISTE_LONGUE = 26, ELT_EXTREMITES = 27, ELT_MOT = 28, ELT_REELS = 29,
  PHS_ET_ACTIVER = 7, PHS_ET_DESACTIVER = 8, PHS_ETAT_VIDE = 4, PHS_RES_ABSENTS = 5, PHS_INCOMPATIBLE = 6,
  PHS_SANS_FIN = 13,
};

// ---- module data ----
CHGPHS0_STR ENREG;             // the record being executed
bool STRUCTURE_VIDE = false;   // the last stiffness build found no active element
std::int32_t MOT_NOTE = 0, POS_NOTE = 0;
std::int32_t SOMMET_PHASAGE = 0, SOMMET_TRAVAIL = 0;  // kernel stack marks of a phasing
bool PHASAGE_INITIALISE = false;
// Tendon losses computed and not yet applied: the largest pending ratio of
// the cables (0 without cables, and the last-losses loop has nothing to do).
double PERTE_EN_ATTENTE = 0.0;
// Pending ratio above which the losses are applied to the structure.
constexpr double SEUIL_PERTES = 0.0001;
// Bars put in service with neither end on the structure in place: the
// actions joined to theirs (ET) may connect them, so the warning waits for
// the stiffness of the group. Internal and user numbers, and the instruction.
struct BarreIsolee {
  std::int32_t b, num, instruction;
};
std::vector<BarreIsolee> BARRES_ISOLEES;
void EXE_DERNIERES_PERTES(Execution& x);

// A progress line on the console (unless the display level says not) and
// always on the error file.
void EXE_PROGRES(std::string_view ligne) {
  if (QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_CONSOLE, ligne);
  if (QORERR_MOD::QORERR_ETAT_FICH_ERREUR() == QORERR_MOD::FICH_ERREUR_OUVERT)
    UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_ERREUR, ligne);
}
// A trace line on the error file at display level 11.
void EXE_TRACE(std::string_view ligne) {
  if (QOR_AFFICHAGE_MOD::NIVEAU_AFFICHAGE == 11 &&
      QORERR_MOD::QORERR_ETAT_FICH_ERREUR() == QORERR_MOD::FICH_ERREUR_OUVERT)
    UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_ERREUR, ligne);
}

void EXE_COUPER(std::int32_t sommet, VUES::VueK KB) {
  int e = 0;
  if (sommet > 0) VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(sommet, KB, e);
}

// ---- the instruction reader ----------------------------------------------------------------

// The messages that follow name instruction i (its line, action and text).
void EXE_CONTEXTE(std::int32_t i) {
  if (i < 1 || !ENREG.TAB_STR1 || std::size_t(i) > ENREG.TAB_STR1->size()) return;
  const auto param = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(ENREG, i);
  QORERR_MOD::QORERR_FIXER_ACTION(param[1]);
  QORERR_MOD::QORERR_FIXER_LIGNE(param[2]);
  const auto& s = (*ENREG.TAB_STR1)[std::size_t(i - 1)];
  if (param[3] > 0 && s.TIT_PROMPT) QORERR_MOD::QORERR_FIXER_COMMANDE(std::string_view(s.TIT_PROMPT->data(), s.TIT_PROMPT->size()));
}

// Message 2021/20, on the line of its instruction, for each waiting bar whose
// ends still touch nothing but itself (each end's count of active elements
// is 1 at most); the context of the instruction being executed comes back.
void EXE_SIGNALER_BARRES_ISOLEES(Execution& x) {
  if (BARRES_ISOLEES.empty()) return;
  for (const auto& [b, num, instruction] : BARRES_ISOLEES) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    std::array<int, 2> jt{};
    int nb = 0, e = 0;
    QRN::QRN_DEF_LECT_NOEUDS_BAR(0, b, nb, jt, x.WB, x.KB, e);
    std::int32_t c1 = 0, c2 = 0;
    PHAS_GERE_MOD::PHAS_GERE_ACTIVATION_NOEUD(PHAS_GERE_MOD::PHG_LIRE, jt[0], c1, x.KB, e);
    PHAS_GERE_MOD::PHAS_GERE_ACTIVATION_NOEUD(PHAS_GERE_MOD::PHG_LIRE, jt[1], c2, x.KB, e);
    if (c1 > 1 || c2 > 1) continue;
    EXE_CONTEXTE(instruction);
    QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_ACTIVATION + 2);
  }
  BARRES_ISOLEES.clear();
  EXE_CONTEXTE(x.indice - 1);
}

// Reads instruction x.indice: its integers (message context), its command
// text and, for the long form, its subtitle, reals and list. False (after a
// message) when its reals cannot be taken.
bool EXE_LIRE_INSTRUCTION(Execution& x, bool long_forme) {
  x.statut = 0;
  const std::int32_t i = x.indice;
  x.param = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(ENREG, i);
  EXE_CONTEXTE(i);
  ++x.compteur;
  const auto& s = (*ENREG.TAB_STR1)[std::size_t(i - 1)];
  x.meme_mot = false;
  ++x.indice;
  if (!long_forme) return true;
  x.sous_titre = s.SS_TIT && x.param[4] > 0 ? std::string(s.SS_TIT->begin(), s.SS_TIT->end()) : std::string();
  x.reels.assign(std::size_t(std::max(x.param[5], 0)), 0.0);
  if (x.reels.size() > NB_MAX_REELS) {
    // No word carries that many: a damaged record.
    QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, x.param[5], ELT_REELS);
    EXE_ARRETER(x, EXE_AUTOMATE);
    return false;
  }
  QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_PARAM(ENREG, x.reels, i);
  x.tous = x.param[6] < 0;
  x.liste.clear();
  if (x.param[6] == 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, 0, ELT_LISTE_VIDE);
  } else if (x.param[6] > 0) {
    x.liste.assign(std::size_t(x.param[6]), 0.0);
    QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_LIST(ENREG, x.liste, i);
  }
  return true;
}


// ---- results and envelopes of a phase --------------------------------------------------------

// Stores the phase's results and updates its envelopes; false after
// stopping the execution (statuses 1, 2 kept; others + 2).
bool EXE_ECRIRE_PHASE(Execution& x) {
  int e = 0;
  PHAS_ENV_DANS_PHASAGE::PHAS_ENV_ECRITURE_PHASAGE(x.type, x.num_res, std::span<const char>(x.titre.data(), x.titre.size()),
                                                   x.WB, x.KB, *x.CAR, x.phasage, e);
  if (e == 0) return true;
  namespace W = BD_ECRITURE_RESULTS_CHARG1_MOD;
  EXE_ARRETER(x, W::BD_ECRITURE_STATUT() == W::ECR_NON_FINI ? EXE_DEJA_SIGNALE : e <= 2 ? e : e + 2);
  return false;
}

// ---- the actions ------------------------------------------------------------------------------

void A_INI_PHASAGE(Execution& x) {
  SOMMET_PHASAGE = VAKA_MOD::VAKA_SOMMET(x.KB);
  auto& v = MDL_VOISINS_MOD::VOISINS();
  int e = 0;
  v.MAT_TAB_PHASAGE_CHARGER(e);
  if (e != 0) return EXE_ARRETER(x, EXE_BD);
  PHAS_ENV_DANS_PHASAGE::PHAS_ENV_INITIALISER();
  // the cable set of this phasing: every stored cable, none tensioned
  if (!EXE_CABLES_INTERNE(x, CABLES_INITIALISER)) return;
  PHAS_GERE_MOD::PHAS_ALLOC_TAB_ETAT(x.VB, x.KB, e);
  if (e != 0) return EXE_ARRETER(x, EXE_MEMOIRE);
  PHASAGE_INITIALISE = true;
  PHAS_GERE_MOD::PHAS_DESACTIVE_BARRES_APPUIS(x.VB, x.KB);
  PHAS_GERE_MOD::PHAS_DATE_COURANTE() = 0.0;
  PHAS_GERE_MOD::PHAS_DATE_CHARGEMENT() = 0.0;
  PERTE_EN_ATTENTE = 0.0;
  // the fibre store of creep and shrinkage, empty
  auto& f = CHG_VOISINS_FLUAGE_MOD::VOISINS();
  if (f.FB0_INIT_GESTION_FIBRES.installee()) {
    f.FB0_INIT_GESTION_FIBRES(e);
    if (e != 0) return EXE_ARRETER(x, EXE_MEMOIRE);
  }
  SOMMET_TRAVAIL = VAKA_MOD::VAKA_SOMMET(x.KB);
}

void A_INI_MODIF_MAT(Execution& x) { EXE_COUPER(SOMMET_TRAVAIL, x.KB); }

void A_INI_CHGMT(Execution& x) {
  MDL_APPUI_DECOLL_MAJ_MATRICE(x.WB, x.VB, x.KB);
  int e = 0;
  QRN::QRN_DEF_CHARGE(1, x.WB, x.VB, x.KB, e);
  if (e != 0) EXE_ARRETER(x, EXE_MEMOIRE);
}

// Continuation from the stored state of phases or states of the list.
void A_SUITE(Execution& x) {
  EXE_COUPER(SOMMET_TRAVAIL, x.KB);
  const int mode = EXE_REEL(x, 1) != 0 ? PHAS_ECRIT_LECT_MOD::LIRE_ETAT : PHAS_ECRIT_LECT_MOD::LIRE_PHASE;
  // the last load: the latest of the continued tables' (each restore raises it)
  PHAS_GERE_MOD::PHAS_DATE_CHARGEMENT() = -std::numeric_limits<double>::infinity();
  for (double n : x.liste) {
    const std::int32_t num = EXE_ENTIER(n);
    int e = 0;
    PHAS_ECRIT_LECT_MOD::PHAS_ECRITURELECTURE_TAB_ETAT_PHASAGE(x.type, mode, x.num_res, num, x.KA, x.WB, x.KB, e);
    if (e == 0) {
      *x.structure_modifiee = true;
    } else if (e == PHAS_ECRIT_LECT_MOD::PEL_MODE || e == PHAS_ECRIT_LECT_MOD::PEL_BD) {
      return EXE_ARRETER(x, e);
    } else if (e == PHAS_ECRIT_LECT_MOD::PEL_ABSENT) {
      QORERR_MOD::QORERR_SIGNALER(MSG_PHASAGE, num, PHS_RES_ABSENTS);
    } else {
      QORERR_MOD::QORERR_SIGNALER(MSG_PHASAGE, num, PHS_INCOMPATIBLE);
      break;
    }
  }
  if (!std::isfinite(PHAS_GERE_MOD::PHAS_DATE_CHARGEMENT()))
    PHAS_GERE_MOD::PHAS_DATE_CHARGEMENT() = PHAS_GERE_MOD::PHAS_DATE_COURANTE();
  SOMMET_TRAVAIL = VAKA_MOD::VAKA_SOMMET(x.KB);
}

void A_MODIF_DATE(Execution& x) {
  if (!EXE_LIRE_INSTRUCTION(x, true)) return;
  switch (x.mot) {
    case DCX_CHANGER_DATE: {
      // creep, shrinkage and tendon losses up to the new date; an odd
      // status (its message given) stops the phasing
      int e = 0;
      CHG_VOISINS_FLUAGE_MOD::VOISINS().FB1_MAJ_DATE_COURANTE(x.type, x.num_res, EXE_REEL(x, 1), PERTE_EN_ATTENTE,
                                                             x.KA, x.WB, x.VB, x.KB, e);
      if (e % 2 != 0) return EXE_ARRETER(x, EXE_DATE);
      SOMMET_TRAVAIL = VAKA_MOD::VAKA_SOMMET(x.KB);
      return;
    }
    case DCX_SUITE_DE:
    case DCX_SUITE_DE_ET:
      return A_SUITE(x);
    default:
      return;  // a recall: nothing beyond reading it
  }
}

void A_SAUVE_ETAT(Execution& x) {
  if (!EXE_LIRE_INSTRUCTION(x, true)) return;
  // the pending tendon losses taken into account, the cables' tables stored
  if (x.phasage) {
    EXE_DERNIERES_PERTES(x);
    if (x.fin_immediate || !EXE_CABLES_INTERNE(x, CABLES_SAUVER)) return;
  }
  namespace ENV = PHAS_ENV_DANS_PHASAGE;
  const std::int32_t nb = x.tous ? -1 : std::int32_t(x.liste.size());
  switch (x.mot) {
    case DCX_DEFINIR_ENV: {
      const std::int32_t n = EXE_ENTIER(EXE_REEL(x, 1));
      const std::array<std::int32_t, 3> pivots = {EXE_ENTIER(EXE_REEL(x, 2)), EXE_ENTIER(EXE_REEL(x, 3)),
                                                  EXE_ENTIER(EXE_REEL(x, 4))};
      int e = 0;
      ENV::PHAS_ENV_DEFINIR(n, std::span<const char>(x.sous_titre.data(), x.sous_titre.size()), pivots, e);
      if (e != 0) QORERR_MOD::QORERR_SIGNALER(MSG_PHASAGE, n, e);
      break;
    }
    case DCX_ACTIV_ENV:
    case DCX_ACTIV_ENV_ET: ENV::PHAS_ENV_ACTIVER_ENVELOPPES(nb, x.liste); break;
    case DCX_DESACTIV_ENV:
    case DCX_DESACTIV_ENV_ET: ENV::PHAS_ENV_DESACTIVER_ENVELOPPES(nb, x.liste); break;
    default: break;
  }
  if (!STRUCTURE_VIDE && !EXE_ECRIRE_PHASE(x)) return;
  if (x.mot != DCX_ETAT_SAUVER) return;
  const std::int32_t n = EXE_ENTIER(EXE_REEL(x, 1));
  const int option = EXE_ENTIER(EXE_REEL(x, 2));
  EXE_PROGRES(" -- etat : " + std::to_string(n) + " --");
  if (STRUCTURE_VIDE) return QORERR_MOD::QORERR_SIGNALER(MSG_PHASAGE, n, PHS_ETAT_VIDE);
  int e = 0;
  PHAS_COPIE_RESULT_PHAS_DANS_ETAT(x.type, x.num_res, n, std::span<const char>(x.sous_titre.data(), x.sous_titre.size()), e);
  if (e != 0) {
    x.statut = e == 3 ? EXE_CAR : e;
    return;
  }
  // the cables' tension tables of the state, then its phasing state tables
  if (!EXE_CABLES_INTERNE(x, CABLES_TABLES_ETAT, n)) return;
  if (option == 1)
    PHAS_ECRIT_LECT_MOD::PHAS_ECRITURELECTURE_TAB_ETAT_PHASAGE(x.type, PHAS_ECRIT_LECT_MOD::ECRIRE_ETAT, x.num_res, n,
                                                               x.KA, x.WB, x.KB, x.statut);
}

// Bars (words 18, 19, 26, 27) and supports (22, 23, 28, 29) of the list, or all.
template <class F>
void EXE_POUR_CHAQUE(Execution& x, std::int32_t nb_modele, void (*chercher)(std::int32_t, std::int32_t&), int code_numero,
                     int code_absent, F&& faire) {
  const std::int32_t nb = x.tous ? nb_modele : std::int32_t(x.liste.size());
  for (std::int32_t k = 1; k <= nb; ++k) {
    std::int32_t interne = k, num = k;
    if (!x.tous) {
      num = EXE_ENTIER(x.liste[std::size_t(k - 1)]);
      if (num < 1) {
        QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, code_numero);
        continue;
      }
      chercher(num, interne);
      if (interne == 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, code_absent);
        continue;
      }
    }
    if (!faire(interne)) return;
  }
}


void A_BARRES(Execution& x) {
  const bool activer = x.mot == DCX_ACTIV_BARRES || x.mot == DCX_ACTIV_BARRES_ET;
  const int option = EXE_ENTIER(EXE_REEL(x, 1));
  const double age = EXE_REEL(x, 2);
  auto& v = MDL_VOISINS_MOD::VOISINS();
  EXE_POUR_CHAQUE(x, MDL_MODELE_MOD::MDL_NB_BAR, MDL_BARRE_RECHERCHE_NUM_INT, ELT_NUMERO_BARRE, ELT_BARRE,
                  [&](std::int32_t b) {
                    int e = 0;
                    if (!activer) {
                      PHAS_DESACTIVER_BARRE(true, b, x.WB, x.WB, x.KB, e);
                      if (e == 1) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, PRS_MOD::PRS_NUM_EXT_BAR(b), 1);
                      if (e > 1) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, PRS_MOD::PRS_NUM_EXT_BAR(b), ELT_EXTREMITES);
                      return e == 0;
                    }
                    // cast at the current date with the age given
                    const double date = PHAS_GERE_MOD::PHAS_DATE_COURANTE();
                    MDL_VOISINS_MOD::MateriauBarre m;
                    v.MAT_LECT_MATERIAU_BAR(0, b, m, e);
                    if (e != 0) {
                      QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, PRS_MOD::PRS_NUM_EXT_BAR(b), ELT_MATERIAU);
                      return true;
                    }
                    m.date = date, m.age = age;
                    v.MAT_LECT_MATERIAU_BAR(2, b, m, e);
                    CHG_ACTIVATION_MOD::CHGPHAS_ACTIVER_BARRE(x.phasage, b, date, x.WB, x.KB, e);
                    if (e != 0) return false;
                    int r = 0;
                    PHAS_COMPLEMENT_ACTIVATION_BARRE(b, option, x.WB, x.KB, r);
                    if (r == 2)  // no end on the structure: said once the group is known
                      BARRES_ISOLEES.push_back({b, PRS_MOD::PRS_NUM_EXT_BAR(b), x.indice - 1});
                    else if (r != 0)
                      QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, PRS_MOD::PRS_NUM_EXT_BAR(b), r + ELT_ACTIVATION);
                    // the fibres of its concrete for creep and shrinkage
                    auto& f = CHG_VOISINS_FLUAGE_MOD::VOISINS();
                    if (f.FB0_INIT_FLUAGE_BARRE.installee()) {
                      f.FB0_INIT_FLUAGE_BARRE(b, x.WB, x.KB, r);
                      // a section without its fibre distances says which are missing
                      if (r != 0)
                        QORERR_MOD::QORERR_SIGNALER(2013, PRS_MOD::PRS_NUM_EXT_BAR(b),
                                    r != CHG_VOISINS_FLUAGE_MOD::FIBRES_SANS_DISTANCES ? 3
                                    : MDL_MODELE_MOD::MDL_NB_COORD == 3           ? 14
                                                                                  : 13);
                    }
                    SOMMET_TRAVAIL = VAKA_MOD::VAKA_SOMMET(x.KB);
                    return true;
                  });
}

void A_APPUIS(Execution& x) {
  const bool activer = x.mot == DCX_ACTIV_APPUIS || x.mot == DCX_ACTIV_APPUIS_ET;
  EXE_POUR_CHAQUE(x, MDL_MODELE_MOD::MDL_NB_APPUI, MDL_APPUI_RECHERCHE_NUM_INT, ELT_NUMERO_APPUI, ELT_APPUI,
                  [&](std::int32_t a) {
                    int e = 0;
                    if (activer) {
                      CHG_ACTIVATION_MOD::CHGPHAS_ACTIVER_APPUI(a, x.KB, e);
                      if (e != 0) return false;
                      INITIALISATION_APPUI_AVVERINAGE(a, x.WB, x.KB, e);
                      return true;
                    }
                    PHAS_DESACTIVER_APPUI(true, a, x.WB, x.WB, x.KB, e);
                    return e == 0;
                  });
}

void A_MODIF_MAT(Execution& x) {
  if (!EXE_LIRE_INSTRUCTION(x, true)) return;
  EXE_TRACE(" -- Modification matrice --");
  switch (x.mot) {
    case DCX_ACTIV_BARRES:
    case DCX_ACTIV_BARRES_ET:
    case DCX_DESACTIV_BARRES:
    case DCX_DESACTIV_BARRES_ET:
    case DCX_ACTIV_APPUIS:
    case DCX_ACTIV_APPUIS_ET:
    case DCX_DESACTIV_APPUIS:
    case DCX_DESACTIV_APPUIS_ET:
    case DCX_MODIFIER_APPUIS:
    case DCX_MODIFIER_APPUIS_ET:
      // a change of structure starts a redistribution by creep, as a load
      // does: the date changes cut their intervals from it too
      if (x.phasage) PHAS_GERE_MOD::PHAS_DATE_CHARGEMENT() = PHAS_GERE_MOD::PHAS_DATE_COURANTE();
      break;
    default: break;
  }
  switch (x.mot) {
    case DCX_ACTIV_BARRES:
    case DCX_ACTIV_BARRES_ET:
    case DCX_DESACTIV_BARRES:
    case DCX_DESACTIV_BARRES_ET: return A_BARRES(x);
    case DCX_ACTIV_APPUIS:
    case DCX_ACTIV_APPUIS_ET:
    case DCX_DESACTIV_APPUIS:
    case DCX_DESACTIV_APPUIS_ET: return A_APPUIS(x);
    case DCX_INJECTER_CABLES:
    case DCX_INJECTER_CABLES_ET: return EXE_INSTRUCTION_CABLES(x, "injection des cables");
    case DCX_MODIFIER_APPUIS:
    case DCX_MODIFIER_APPUIS_ET: {
      *x.structure_modifiee = true;
      bool erreur = false;
      MDL_APPUI_MODIFIER_LISTE(true, std::int32_t(x.liste.size()), x.liste.data(), std::int32_t(x.reels.size()),
                               x.reels.data(), x.KA, x.WB, x.VB, x.KB, erreur);
      if (erreur) return EXE_ARRETER(x, EXE_DEJA_SIGNALE);  // the support command said why
      SOMMET_TRAVAIL = VAKA_MOD::VAKA_SOMMET(x.KB);
      return;
    }
    default: return;  // formwork struck: nothing beyond reading it
  }
}

void A_CONSTR_MAT(Execution& x) {
  EXE_SIGNALER_BARRES_ISOLEES(x);
  int e = 0;
  if (!x.phasage) {
    CHG_ACTIVATION_MOD::CHGPHAS_ACTIVATIONBARREAPPUI(x.phasage, x.WB, x.KB, e);
    // A bar or a support that cannot be put in service was named by its
    // message: nothing more to say.
    if (e != 0) return EXE_ARRETER(x, EXE_DEJA_SIGNALE);
  }
  EXE_PROGRES(" -- construction de la matrice de rigidite --");
  QRN::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(2, PRS_MOD::PRS_LST_NUM_EXT_BAR, x.WB, x.WB, x.KB, e);
  if (e == 0) {
    STRUCTURE_VIDE = false;
    QRN::QRN_DEF_CHARGE(1, x.WB, x.VB, x.KB, e);
    if (e != 0) EXE_ARRETER(x, EXE_MEMOIRE);
  } else if (e == QRN::CON_DIAGONALE_NULLE) {
    STRUCTURE_VIDE = true;
    x.statut = 0;
  } else {
    if (e < 0) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, PRS_MOD::PRS_NUM_EXT_BAR(-e), ELT_RDM);
    EXE_ARRETER(x, e);
  }
}

void A_SAUVE_POS_BD(Execution& x) {
  MOT_NOTE = x.mot;
  POS_NOTE = x.compteur;
}

void A_RAPPEL_POS_BD(Execution& x) {
  x.marque_rappel = x.compteur;
  x.mot = MOT_NOTE;
  if (x.compteur > POS_NOTE) {
    x.compteur = POS_NOTE;
    x.indice = POS_NOTE + 1;
  }
}

void A_ACTER_CHGMT(Execution& x) {
  if (!EXE_LIRE_INSTRUCTION(x, true)) return;
  if (STRUCTURE_VIDE) return EXE_ARRETER(x, EXE_STRUCTURE_VIDE);
  EXE_TRACE(" -- Prise en compte des charges  --");
  CHG_APPLIQUER_CHARGES(x);
}

// The status of a failed solution: an unstable structure, unless the
// kernel failed for another reason it has said (memory short to factorise).
int EXE_ECHEC_RESOLUTION(int e) { return e == MDL_RESOL_MOD::RES_ECHEC_NOYAU ? EXE_DEJA_SIGNALE : EXE_INSTABLE; }

void A_EXEC_CHGMTS(Execution& x) {
  if (STRUCTURE_VIDE) return;
  EXE_TRACE(" -- Resolution : calcul effets charges --");
  int e = 0;
  MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(x.phasage, x.KA, x.WB, x.VB, x.KB, e);
  if (e != 0) return EXE_ARRETER(x, EXE_ECHEC_RESOLUTION(e));
  if (!x.phasage) return;
  PHAS_GERE_MOD::PHAS_DATE_CHARGEMENT() = PHAS_GERE_MOD::PHAS_DATE_COURANTE();
  PHAS_GERE_MOD::PHAS_CUMUL_DERNIERECHARGE_SUR_ETATCOURANT(x.WB, x.VB, x.KB, e);
  if (!EXE_ECRIRE_PHASE(x)) return;
  // the tendon losses by the deformation of this load, left pending
  EXE_CABLES_INTERNE(x, CABLES_PERTES);
}

// The last-losses loop: while the pending tendon losses exceed the
// threshold (twice at most), a load of the pending losses solved, added to
// the phasing state, and the losses it causes computed in turn.
void EXE_DERNIERES_PERTES(Execution& x) {
  for (int passe = 0; passe < 2 && PERTE_EN_ATTENTE > SEUIL_PERTES && !STRUCTURE_VIDE; ++passe) {
    int e = 0;
    QRN::QRN_DEF_CHARGE(1, x.WB, x.VB, x.KB, e);
    if (e != 0) return EXE_ARRETER(x, EXE_MEMOIRE);
    if (!EXE_CABLES_INTERNE(x, CABLES_PRISE_PERTES, SEUIL_PERTES)) return;
    MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(true, x.KA, x.WB, x.VB, x.KB, e);
    if (e != 0) return EXE_ARRETER(x, EXE_ECHEC_RESOLUTION(e));
    PHAS_GERE_MOD::PHAS_CUMUL_DERNIERECHARGE_SUR_ETATCOURANT(x.WB, x.VB, x.KB, e);
    if (!EXE_CABLES_INTERNE(x, CABLES_PERTES)) return;
  }
}

// The case's results stored; a writer that could not store them whole (its
// message given) stops the execution, so that the run does not end as a
// success without them.
void A_SAUVE_CHGMT(Execution& x) {
  namespace W = BD_ECRITURE_RESULTS_CHARG1_MOD;
  W::BD_ECRITURE_RESULTS_CHARG_1(x.type, x.num_res, std::int32_t(x.titre.size()),
                                 std::span<const char>(x.titre.data(), x.titre.size()), x.WB, x.WB, x.KB, *x.CAR,
                                 x.phasage);
  if (W::BD_ECRITURE_STATUT() != W::ECR_OK) EXE_ARRETER(x, EXE_DEJA_SIGNALE);
}

void EXE_ACTION(Execution& x, int action) {
  switch (action) {
    case INI_PHASAGE: return A_INI_PHASAGE(x);
    case INI_MODIF_MAT: return A_INI_MODIF_MAT(x);
    case INI_CHGMT: return A_INI_CHGMT(x);
    case I_ACTION: EXE_LIRE_INSTRUCTION(x, false); return;
    case MODIF_DATE: return A_MODIF_DATE(x);
    case SAUVE_ETAT: return A_SAUVE_ETAT(x);
    case MODIF_MAT: return A_MODIF_MAT(x);
    case CONSTR_MAT: return A_CONSTR_MAT(x);
    case SAUVE_POS_BD: return A_SAUVE_POS_BD(x);
    case RAPPEL_POS_BD: return A_RAPPEL_POS_BD(x);
    case ACTER_CHGMT: return A_ACTER_CHGMT(x);
    case EXEC_CHGMTS: return A_EXEC_CHGMTS(x);
    case SAUVE_CHGMT: return A_SAUVE_CHGMT(x);
    case S_ERREUR: x.statut = EXE_AUTOMATE; return;
    default: return;  // R_ACTION and the unused action 6
  }
}

// The loop of the two tables; returns the final state.
int EXE_BOUCLE(Execution& x, int etat) {
  for (;;) {
    if (!x.meme_mot) {
      if (x.indice < 1 || x.indice > ENREG.NB_INSTR1) {
        // A record runs to its closing DCX_RETOUR; one without it is refused.
        QORERR_MOD::QORERR_SIGNALER(MSG_PHASAGE, x.numero, PHS_SANS_FIN);
        EXE_ARRETER(x, EXE_AUTOMATE);
        return etat;
      }
      x.mot = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(ENREG, x.indice)[0];
      if (etat == E_RELECTURE_BD && x.marque_rappel <= x.compteur) etat = E_CHGMTS_ET;
    }
    const int classe = INT_CLASSES_PGM(x.mot);
    if (classe == CL_AUCUNE) {
      QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, x.mot, ELT_MOT);
      EXE_ARRETER(x, EXE_AUTOMATE);
      return etat;
    }
    const Cellule c = TAB[etat - 1][classe - 1];
    x.meme_mot = true;
    EXE_ACTION(x, c.action);
    if (x.fin_immediate) return etat;
    etat = c.etat;
    if (etat == E_ERREUR || etat == -E_ERREUR) x.statut = EXE_AUTOMATE;
    if (etat < 0 || x.arret) return etat;
  }
}

// End of a phasing: its results and envelopes, the tension tables of its
// cables, its state tables. The first failure gives the status; every step
// runs.
void EXE_FIN_PHASAGE(Execution& x) {
  int premier = 0;
  EXE_DERNIERES_PERTES(x);
  if (x.fin_immediate) return;
  if (!STRUCTURE_VIDE) {
    int e = 0;
    PHAS_ENV_DANS_PHASAGE::PHAS_ENV_ECRITURE_PHASAGE(x.type, x.num_res,
                                                     std::span<const char>(x.titre.data(), x.titre.size()), x.WB,
                                                     x.KB, *x.CAR, x.phasage, e);
    if (e != 0) premier = e <= 2 ? e : e + 2;
  }
  int e = 0;
  if (!EXE_CABLES_INTERNE(x, CABLES_SAUVER) && premier == 0) premier = EXE_CABLES;
  PHAS_ECRIT_LECT_MOD::PHAS_ECRITURELECTURE_TAB_ETAT_PHASAGE(x.type, PHAS_ECRIT_LECT_MOD::ECRIRE_PHASE, x.num_res, 0,
                                                             x.KA, x.WB, x.KB, e);
  if (premier == 0) premier = e;
  x.statut = premier;
}

// Releases what an execution took: the material table, the kernel stack of
// a phasing, the record.
void EXE_LIBERER(Execution& x) {
  if (PHASAGE_INITIALISE) {
    MDL_VOISINS_MOD::VOISINS().MAT_TAB_PHASAGE_VIDER();
    EXE_COUPER(SOMMET_PHASAGE, x.KB);
    PHAS_GERE_MOD::PHAS_OUBLIER_TAB_ETAT();
    PHASAGE_INITIALISE = false;
  }
  QOR_CHGPHS_STR_MOD::CHGPHS_STR_VIDER(ENREG);
}

}  // namespace

int CHGPHAS_ACTION(int classe, int etat) {
  return classe >= 1 && classe <= NB_CLASSES && etat >= 1 && etat <= NB_ETATS ? TAB[etat - 1][classe - 1].action : 0;
}
int CHGPHAS_ETAT_SUIVANT(int classe, int etat) {
  return classe >= 1 && classe <= NB_CLASSES && etat >= 1 && etat <= NB_ETATS ? TAB[etat - 1][classe - 1].etat : 0;
}

void CHGPHAS_EXECUTER_CHARGE_PHASAGE(std::int32_t numero, bool phasage, int& etat, bool& structure_modifiee,
                                     std::string& titre, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                                     VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier,
                                     std::optional<int> type_resultat, std::optional<std::int32_t> numero_resultat,
                                     std::optional<bool> ressorts_nl,
                                     const QOR_CHGPHS_STR_MOD::CHGPHS0_STR* enregistrement) {
  Execution x;
  x.numero = numero;
  x.phasage = phasage;
  x.type = type_resultat.value_or(phasage ? RES_PHASAGE : RES_CHARGEMENT);
  x.num_res = numero_resultat.value_or(numero);
  x.ressorts_nl = ressorts_nl.value_or(false);
  x.CAR = &CAR;
  x.VA = VA, x.KA = KA, x.WB = WB, x.VB = VB, x.KB = KB;
  x.structure_modifiee = &structure_modifiee;
  structure_modifiee = false;
  ier = 0;
  QORERR_MOD::QORERR_FIXER_LIGNE(0);
  bool existe = enregistrement != nullptr;
  int e = 0;
  if (enregistrement != nullptr) ENREG = *enregistrement;
  else QOR_CHGPHS_STR_MOD::CHGPHS_STR_LIRE_EN_BD(ENREG, numero, phasage, existe, e);
  if (e != 0 || !existe) {
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_VIDER(ENREG);
    ier = EXE_BD;
    return;
  }
  std::int32_t lg = 0;
  QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TITRE(ENREG, lg);
  x.titre.assign(ENREG.TITRE ? std::string(ENREG.TITRE->begin(), ENREG.TITRE->end()) : std::string());
  titre = x.titre;
  etat = phasage ? E_DEPART : (etat != 0 ? etat : E_INIT_CHGMT);
  BARRES_ISOLEES.clear();
  etat = EXE_BOUCLE(x, etat);
  EXE_SIGNALER_BARRES_ISOLEES(x);
  etat = std::abs(etat);
  if (etat == 16) QORERR_MOD::QORERR_SIGNALER(MSG_PHASAGE, 0, PHS_ET_ACTIVER);
  if (etat == 17) QORERR_MOD::QORERR_SIGNALER(MSG_PHASAGE, 0, PHS_ET_DESACTIVER);
  if (x.arret) x.statut = EXE_BD;
  if (x.statut == 0 && phasage && PHASAGE_INITIALISE) {
    EXE_FIN_PHASAGE(x);
  }
  ier = x.statut;
  EXE_LIBERER(x);
  QORERR_MOD::QORERR_FIXER_LIGNE(0);
  QORERR_MOD::QORERR_FIXER_COMMANDE({});
}

// ---- the cables' entry -----------------------------------------------------------

namespace {
EntreeCables ENTREE_CABLES = nullptr;
}  // namespace

void CHGPHAS_INSTALLER_CABLES(EntreeCables entree) { ENTREE_CABLES = entree; }
EntreeCables CHGPHAS_ENTREE_CABLES() { return ENTREE_CABLES; }

namespace {

// The instruction handed to the cables' entry for the word `mot`.
InstructionCables EXE_INSTRUCTION(const Execution& x, std::int32_t mot) {
  InstructionCables in;
  in.mot = mot;
  in.cas = x.numero;
  in.cas_tables = x.num_res;
  in.type_resultat = x.type;
  in.phasage = x.phasage;
  in.option = EXE_REEL(x, 1);
  in.reels = x.reels;
  if (!x.tous) in.cables = x.liste;
  in.VA = x.VA;
  in.WB = x.WB;
  in.VB = x.VB;
  in.KA = x.KA;
  in.KB = x.KB;
  return in;
}

}  // namespace

void EXE_INSTRUCTION_CABLES(Execution& x, const char* quoi) {
  if (ENTREE_CABLES == nullptr) return EXE_NON_DISPONIBLE(x, quoi, EXE_CABLES);
  int e = 0;
  ENTREE_CABLES(EXE_INSTRUCTION(x, x.mot), PERTE_EN_ATTENTE, e);
  if (e != 0) EXE_ARRETER(x, EXE_CABLES);
}

bool EXE_CABLES_INTERNE(Execution& x, std::int32_t mot, double option) {
  if (ENTREE_CABLES == nullptr) return true;
  InstructionCables in = EXE_INSTRUCTION(x, mot);
  in.option = option;
  int e = 0;
  ENTREE_CABLES(in, PERTE_EN_ATTENTE, e);
  if (e == 0) return true;
  EXE_ARRETER(x, EXE_CABLES);
  return false;
}

}  // namespace CHGPHAS_EXECUTE_MOD
