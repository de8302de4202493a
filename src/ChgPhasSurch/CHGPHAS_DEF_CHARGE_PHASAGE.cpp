// The load-case and phasing definition command.
//
// Main loop: clear the word's slots, call the interpreter from the current
// position, act on the case it returns (a word, the number and title, an
// inclusion, a support modification, a syntax error, the end), report the
// components it ignored (message 1044), and go on at the position that
// follows the word until the end case 54. Each word's reals are computed
// here from the slots the grammar filled (CHGPHAS_CLASSE_ETAT lists them).
#include "ChgPhasSurch/CHGPHAS_DEF_CHARGE_PHASAGE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/CHGPHAS_GRAMMAIRE_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Modele/MDL_APPUIS.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

using namespace QOR_CHGPHS_STR_MOD;
using namespace CHGPHAS_CLASSE_ETAT;
using namespace CHGPHAS_GRAMMAIRE_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_IMSG;
using DEC_MOD::TVD_X;
using DEC_MOD::TVD_XX;

namespace {

// Where an activation resumes, by the line of its first group: ICLE(16) +
// ICLE(17) = 1, other, 2.
constexpr std::int32_t POS_SUITE_ACT_BARRES[3] = {CHARGE_PHASAGE_POS_SUITE_ACT_BARRES_1,
                                                  CHARGE_PHASAGE_POS_SUITE_ACT_BARRES_AUTRE,
                                                  CHARGE_PHASAGE_POS_SUITE_ACT_BARRES_2};
constexpr std::int32_t POS_SUITE_ACT_APPUIS[3] = {CHARGE_PHASAGE_POS_SUITE_ACT_APPUIS_1,
                                                  CHARGE_PHASAGE_POS_SUITE_ACT_APPUIS_AUTRE,
                                                  CHARGE_PHASAGE_POS_SUITE_ACT_APPUIS_2};
constexpr std::int32_t POS_SUITE_DESACT_BARRES[3] = {CHARGE_PHASAGE_POS_SUITE_DESACT_BARRES_1,
                                                     CHARGE_PHASAGE_POS_SUITE_DESACT_BARRES_AUTRE,
                                                     CHARGE_PHASAGE_POS_SUITE_DESACT_BARRES_2};
// Messages.
enum : int { MSG_DEFINITION = 1042, MSG_SYNTAXE = 1043, MSG_COMPOSANTE = 1044, MSG_MEMOIRE = 2100 };
enum : int {
  DEF_ECRITURE_BD = 2,          // 1042: "erreur : ecriture dans la base de donnees"
  DEF_REDEFINITION = 4,         // 1042: redefinition of the case or phase
  DEF_CIRCULAIRE = 5,           // 1042: a load case that includes itself
  DEF_INCLUS_ABSENT = 6,        // 1042: an included load case that is not stored
  DEF_PONDERATION_CABLE = 7,    // 1042: the factor of a cable effect
  DEF_INCLUS_NON_CHARGE = 8,    // 1042: an included load case holds a phase word
  DEF_ETAT_SUITE = 9,           // 1042: ETAT n after SUITE read as a further continuation
  SYN_NUMERO = 45,              // 1043: a number of 0 or less
  CMP_CABLE = 19,               // 1044: cable effect defined without effect
  CMP_CABLE_SANS_PERTES = 23,   // 1044: tension without the instantaneous losses
  CMP_DATE = 20,                // 1044: a date earlier than the current date
  CMP_ETAT = 21,                // 1044: state number below 1
  CMP_ENVELOPPE = 22,           // 1044: envelope number below 1
};
constexpr int NB_X_MOT = CHARGE_PHASAGE_X_FACTEUR;  // value slots of a word, the last the inclusion factor
constexpr int NB_FLAGS = 17;  // message flags

struct Definition {
  bool chargement = true;  // false: a phasing
  std::int32_t position = CHARGE_PHASAGE_POS_CHARGEMENT;
  std::int32_t numero = 0;
  bool numero_valide = false;  // a number of at least 1 was given (or none typed)
  std::int32_t contexte = 0;   // the number, negated for a phase (message context)
  double date = 0.0;
  bool ligne_vue = false;  // the line of the previous instruction of the command
  std::int32_t ligne = 0;
  std::string texte_ligne;
  bool instruction_vue = false;
  std::int32_t lignes_refusees = 0;  // lines of the definition refused for their syntax
  // No structure yet: the command's lines are read through and nothing is
  // kept (its words need the problem type's components).
  bool sans_structure = false;
  CHGPHS0_STR travail, sortie;
  CHGPHS1_STR instr;
};
Definition D;

int NDL() { return MDL_MODELE_MOD::MDL_NB_DDL; }
int NDIM() { return MDL_MODELE_MOD::MDL_NB_COORD; }

void DEF_VIDER_TOUT() {
  CHGPHS_STR_VIDER(D.travail);
  CHGPHS_STR_VIDER(D.sortie);
  CHGPHS_STR1_VIDER(D.instr);
}

// The numbers of the last list read (count entries from its origin in VA).
std::vector<double> DEF_LISTE(VUES::VueV VA, std::int32_t nb) {
  std::vector<double> v(std::size_t(std::max(nb, 0)));
  const std::int32_t o = DEC_MOD::DEC_LISTE_ORIGINE();
  for (std::int32_t k = 0; k < nb; ++k) v[std::size_t(k)] = VA.lire(o + k);
  return v;
}

// Steps 2 and 3 of an instruction: the work instruction emptied, the word
// code (case + conjunction flag), the line of the word and its text when
// the line is not the one of the previous instruction of the command (-1
// then). The line is the one the reader is at, the line before when the
// grammar has read ahead into the next one to see whether the word goes on.
void DEF_DEBUT_INSTRUCTION(int mot) {
  CHGPHS_STR1_VIDER(D.instr);
  std::int32_t ligne = 0;
  std::string texte;
  DEC_LIGNE_EN_COURS(ligne, texte);
  std::int32_t lg_prompt = -1;
  if (!D.ligne_vue || ligne != D.ligne || texte != D.texte_ligne) {
    D.ligne_vue = true;
    D.ligne = ligne;
    D.texte_ligne = texte;
    lg_prompt = std::int32_t(std::min<std::size_t>(texte.size(), 1024));
    if (lg_prompt > 0) CHGPHS_STR1_FIXER_TIT_PROMPT(D.instr, std::span<const char>(texte.data(), std::size_t(lg_prompt)));
  }
  D.instr.PARAM[0] = mot;
  D.instr.PARAM[2] = ligne;
  D.instr.PARAM[3] = lg_prompt;
  D.instr.PARAM[4] = 0;
}

// Appends the work instruction to the work record; false (after message
// 2100) when memory is short.
bool DEF_AJOUTER(int& ier) {
  bool ok = false;
  CHGPHS_STR_AJOUTER_CHGPHS1_STR(D.travail, D.instr, ok);
  if (!ok) {
    QORERR_MOD::QORERR_SIGNALER(MSG_MEMOIRE, 1);
    ier = CHGPHAS_DEF_MOD::DEF_MEMOIRE;
  }
  D.instruction_vue = true;
  return ok;
}

// ---- the reals of each word -------------------------------------------------------------------

// Words 1, 2: the NDL components.
std::vector<double> DEF_REELS_NOEUD() {
  std::vector<double> t(static_cast<std::size_t>(NDL()));
  for (int k = 1; k <= NDL(); ++k) t[std::size_t(k - 1)] = TVD_X(k);
  return t;
}

// Axes option of words 3 to 8: ICLE(3) - 1, an unset option (0) counting as
// `defaut` (2 for loads, 1 for deformations).
double DEF_OPTION_AXES(int defaut) {
  return double((TVD_ICLE(CHARGE_PHASAGE_ICLE_AXES) == 0 ? defaut : TVD_ICLE(CHARGE_PHASAGE_ICLE_AXES)) - 1);
}

// Words 3, 4: kind, abscissa flag, axes, abscissa, NDL values.
std::vector<double> DEF_REELS_CONCENTRE(int mot) {
  const bool charge = mot == DCX_CHARG_BARRES_CON;
  std::vector<double> t = {charge ? 1.0 : 11.0, double(1 - TVD_ICLE(CHARGE_PHASAGE_ICLE_ABSCISSE_RELATIVE)),
                           DEF_OPTION_AXES(charge ? 2 : 1), TVD_X(CHARGE_PHASAGE_X_ABSCISSE)};
  for (int k = 1; k <= NDL(); ++k) t.push_back(TVD_X(CHARGE_PHASAGE_X_COMPOSANTES + k - 1));
  return t;
}

// Words 5 to 10: kind, abscissa flag, axes, the two abscissae, NDL start
// values, NDL end values (a component without its end value keeps its start).
std::vector<double> DEF_REELS_REPARTI(int mot) {
  const bool lineaire = mot == DCX_CHARG_BARRES_LIN || mot == DCX_DEFOR_BARRES_LIN;
  const bool charge = mot == DCX_CHARG_BARRES_UNI || mot == DCX_CHARG_BARRES_LIN;
  const bool temperature = mot == DCX_TEMP_UNIFORME || mot == DCX_TEMP_GRAD;
  std::vector<double> t = {
      charge ? 2.0 : 12.0, lineaire ? double(1 - TVD_ICLE(CHARGE_PHASAGE_ICLE_ABSCISSE_RELATIVE)) : 0.0,
      temperature ? 0.0 : DEF_OPTION_AXES(charge ? 2 : 1), lineaire ? TVD_X(CHARGE_PHASAGE_X_ABSCISSE) : 0.0,
      lineaire ? TVD_X(CHARGE_PHASAGE_X_ABSCISSE + 1) : 1.0};
  for (int k = 1; k <= NDL(); ++k) t.push_back(TVD_X(CHARGE_PHASAGE_X_COMPOSANTES + k - 1));
  for (int k = 1; k <= NDL(); ++k)
    t.push_back(lineaire && TVD_ICLE(CHARGE_PHASAGE_ICLE_FIN_DONNEE + k - 1) != 0
                    ? TVD_X(CHARGE_PHASAGE_X_VALEURS_FIN + k - 1)
                    : TVD_X(CHARGE_PHASAGE_X_COMPOSANTES + k - 1));
  return t;
}

// Word 11: the direction of the weight and the factor 1. Default (and a
// direction the problem type cannot take): minus the last axis.
std::vector<double> DEF_REELS_POIDS() {
  std::vector<double> t(std::size_t(NDIM() + 1), 0.0);
  const int d = TVD_ICLE(CHARGE_PHASAGE_ICLE_DIRECTION_POIDS);
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  if (d == 0 || (d == 3 && type == QOR_TYPE_PB::PB_PLAN) || (d != 2 && type == QOR_TYPE_PB::PB_GRILLE) ||
      d > NDIM())
    t[std::size_t(NDIM() - 1)] = -1.0;
  else
    t[std::size_t(d - 1)] = double(1 - 2 * TVD_ICLE(CHARGE_PHASAGE_ICLE_POIDS_MOINS));
  t[std::size_t(NDIM())] = 1.0;
  return t;
}

// Word 12: the options and fractions of the cable effect, and the factor.
std::vector<double> DEF_REELS_CABLE() {
  // A loss given without its fraction counts in full.
  for (auto [i, x] : {std::pair{CHARGE_PHASAGE_ICLE_RETRAIT, CHARGE_PHASAGE_X_FRACTION_RETRAIT},
                      std::pair{CHARGE_PHASAGE_ICLE_FLUAGE, CHARGE_PHASAGE_X_FRACTION_FLUAGE},
                      std::pair{CHARGE_PHASAGE_ICLE_RELAXATION, CHARGE_PHASAGE_X_FRACTION_RELAXATION}})
    if (TVD_ICLE(i) == 1) TVD_X(x) = 1.0;
  const double retrait = TVD_X(CHARGE_PHASAGE_X_FRACTION_RETRAIT), fluage = TVD_X(CHARGE_PHASAGE_X_FRACTION_FLUAGE),
               relaxation = TVD_X(CHARGE_PHASAGE_X_FRACTION_RELAXATION);
  if (std::fabs(retrait) + std::fabs(fluage) + std::fabs(relaxation) + TVD_ICLE(CHARGE_PHASAGE_ICLE_GLISSEMENT) == 0)
    TVD_ICLE(CHARGE_PHASAGE_ICLE_FROTTEMENT) = 0;
  if (TVD_ICLE(CHARGE_PHASAGE_ICLE_TENSION) == 0 && TVD_ICLE(CHARGE_PHASAGE_ICLE_FROTTEMENT) == 0)
    QORERR_MOD::QORERR_SIGNALER(MSG_COMPOSANTE, CMP_CABLE);
  // The tension without the instantaneous losses is the jack's tension all
  // along the cable: said, since friction and draw-in are easily forgotten.
  if (TVD_ICLE(CHARGE_PHASAGE_ICLE_TENSION) != 0 && TVD_ICLE(CHARGE_PHASAGE_ICLE_GLISSEMENT) == 0)
    QORERR_MOD::QORERR_SIGNALER(MSG_COMPOSANTE, CMP_CABLE_SANS_PERTES);
  const double tension = TVD_ICLE(CHARGE_PHASAGE_ICLE_TENSION), frottement = TVD_ICLE(CHARGE_PHASAGE_ICLE_FROTTEMENT),
               glissement = TVD_ICLE(CHARGE_PHASAGE_ICLE_GLISSEMENT);
  return {tension, frottement, glissement, retrait, fluage, relaxation, 1.0};
}

// Word 15: the envelope kind from its options, each rule overriding the last.
int DEF_GENRE_ENVELOPPE() {
  std::int32_t contrg = 0;
  if (TVD_ICLE(CHARGE_PHASAGE_ICLE_ENV_CONTRG) >= 1 && TVD_X(CHARGE_PHASAGE_X_ENV_NUMERO_CONTRG) > 0)
    contrg = DEC_MOD::DEC_ENTIER_LU(TVD_X(CHARGE_PHASAGE_X_ENV_NUMERO_CONTRG));
  return QOR_RESU_RESULTATS::RESU_CODE_PILOTE_BARRE(
      TVD_ICLE(CHARGE_PHASAGE_ICLE_ENV_EFFORT), TVD_ICLE(CHARGE_PHASAGE_ICLE_ENV_DEPLA),
      TVD_ICLE(CHARGE_PHASAGE_ICLE_ENV_CONTRAINTE), contrg, TVD_ICLE(CHARGE_PHASAGE_ICLE_ENV_PRESSION));
}

// State or envelope number: X(1) truncated, 1 after message 1044 when below 1.
std::int32_t DEF_NUMERO_ETAT(int param_message) {
  const std::int32_t n = DEC_MOD::DEC_ENTIER_LU(TVD_X(CHARGE_PHASAGE_X_NUMERO_ETAT));
  if (n >= 1) return n;
  QORERR_MOD::QORERR_SIGNALER(MSG_COMPOSANTE, param_message);
  return 1;
}

// The reals of word `mot` (base code); nb_liste may become -1 (no list).
std::vector<double> DEF_REELS(int mot, std::int32_t& nb_liste) {
  switch (mot) {
    case DCX_CHARG_NOEUDS:
    case DCX_DEPLA_APPUIS:
      return DEF_REELS_NOEUD();
    case DCX_CHARG_BARRES_CON:
    case DCX_DEFOR_BARRES_CON:
      return DEF_REELS_CONCENTRE(mot);
    case DCX_CHARG_BARRES_UNI:
    case DCX_CHARG_BARRES_LIN:
    case DCX_DEFOR_BARRES_UNI:
    case DCX_DEFOR_BARRES_LIN:
    case DCX_TEMP_UNIFORME:
    case DCX_TEMP_GRAD:
      return DEF_REELS_REPARTI(mot);
    case DCX_POIDS_P:
      return DEF_REELS_POIDS();
    case DCX_CABLES_EFFET:
      return DEF_REELS_CABLE();
    case DCX_CHANGER_DATE:
      nb_liste = -1;
      if (TVD_X(CHARGE_PHASAGE_X_DATE) >= D.date)
        D.date = TVD_X(CHARGE_PHASAGE_X_DATE);
      else
        QORERR_MOD::QORERR_SIGNALER(MSG_COMPOSANTE, CMP_DATE);
      return {D.date};
    case DCX_ETAT_SAUVER:
      nb_liste = -1;
      return {double(DEF_NUMERO_ETAT(CMP_ETAT)), double(TVD_ICLE(CHARGE_PHASAGE_ICLE_SAUVER))};
    case DCX_DEFINIR_ENV:
      nb_liste = -1;
      return {double(DEF_NUMERO_ETAT(CMP_ENVELOPPE)), double(TVD_ICLE(CHARGE_PHASAGE_ICLE_ENV_DEPLA)),
              double(TVD_ICLE(CHARGE_PHASAGE_ICLE_ENV_REACTION)), double(DEF_GENRE_ENVELOPPE())};
    case DCX_ACTIV_BARRES:
      return {double(TVD_ICLE(CHARGE_PHASAGE_ICLE_AGE_ABSOLU)), TVD_X(CHARGE_PHASAGE_X_AGE)};
    case DCX_PLACER_EQUIPAGE:
      return {TVD_X(CHARGE_PHASAGE_X_EQUIPAGE)};
    case DCX_TENDRE:
      return {double(TVD_ICLE(CHARGE_PHASAGE_ICLE_INJECTER))};
    case DCX_SUITE_DE:
      return {double(TVD_ICLE(CHARGE_PHASAGE_ICLE_SUITE_ETAT))};
    case DCX_RAPPEL_PHASAGE_ETAT:
      return {double(TVD_ICLE(CHARGE_PHASAGE_ICLE_SUITE_ETAT)), TVD_X(CHARGE_PHASAGE_X_NUMERO_RAPPEL)};
    default:
      return {};
  }
}

// Where the interpretation resumes after word `mot` (base code).
std::int32_t DEF_POSITION_SUIVANTE(int mot) {
  const int s = TVD_ICLE(CHARGE_PHASAGE_ICLE_GROUPES_LIGNE_SUIVANTE) + TVD_ICLE(CHARGE_PHASAGE_ICLE_GROUPES_MEME_LIGNE);
  const int i = s == 1 ? 0 : (s == 2 ? 2 : 1);
  switch (mot) {
    case DCX_CHARG_NOEUDS: return CHARGE_PHASAGE_POS_NOEUDS;
    case DCX_DEPLA_APPUIS: return CHARGE_PHASAGE_POS_DEPLACEMENTS;
    case DCX_CHARG_BARRES_CON:
    case DCX_CHARG_BARRES_UNI:
    case DCX_CHARG_BARRES_LIN: return CHARGE_PHASAGE_POS_BARRES;
    case DCX_DEFOR_BARRES_CON:
    case DCX_DEFOR_BARRES_UNI:
    case DCX_DEFOR_BARRES_LIN: return CHARGE_PHASAGE_POS_DEFORMATIONS;
    case DCX_TEMP_UNIFORME:
    case DCX_TEMP_GRAD: return CHARGE_PHASAGE_POS_TEMPERATURE;
    case DCX_POIDS_P: return CHARGE_PHASAGE_POS_POIDS;
    case DCX_CABLES_EFFET: return CHARGE_PHASAGE_POS_CABLES;
    case DCX_CHANGER_DATE:
    case DCX_ETAT_SAUVER:
    case DCX_DEFINIR_ENV:
    case DCX_ACTIV_ENV:
    case DCX_DESACTIV_ENV: return CHARGE_PHASAGE_POS_CHOIX;
    case DCX_MOT_CHARGE: return CHARGE_PHASAGE_POS_CHARGES_PHASE;
    case DCX_SUITE_DE: return CHARGE_PHASAGE_POS_SUITE_SUITE;
    case DCX_INCLURE_CHARGEMENTS: return CHARGE_PHASAGE_POS_INCLUSION;
    case DCX_PLACER_EQUIPAGE:
      return TVD_ICLE(CHARGE_PHASAGE_ICLE_GROUPES_LIGNE_SUIVANTE) == 1 ? CHARGE_PHASAGE_POS_SUITE_EQUIPAGE
                                                                       : CHARGE_PHASAGE_POS_CHOIX_ET;
    case DCX_ACTIV_BARRES: return s == 0 ? CHARGE_PHASAGE_POS_CHOIX_ET : POS_SUITE_ACT_BARRES[i];
    case DCX_ACTIV_APPUIS: return s == 0 ? CHARGE_PHASAGE_POS_CHOIX_ET : POS_SUITE_ACT_APPUIS[i];
    case DCX_DESACTIV_BARRES: return s == 0 ? CHARGE_PHASAGE_POS_CHOIX_ET : POS_SUITE_DESACT_BARRES[i];
    case DCX_DESACTIV_APPUIS: return s == 0 ? CHARGE_PHASAGE_POS_CHOIX_ET : CHARGE_PHASAGE_POS_SUITE_DESACT_APPUIS;
    case DCX_COULER_BARRES:
    case DCX_DECOFFRER_BARRES:
    case DCX_TENDRE:
    case DCX_TENDRE_BANC:
    case DCX_ENLEVER_EQUIPAGES:
    case DCX_VERINER_APPUIS:
    case DCX_INJECTER_CABLES:
    case DCX_DETENDRE:
    case DCX_RELACHER_BANC:
    case DCX_RAPPEL_PHASAGE_ETAT: return CHARGE_PHASAGE_POS_CHOIX_ET;
    default: return D.position;
  }
}

// ---- inclusion of stored load cases (case 57) -----------------------------------------------

// The reals of an included instruction scaled by the factor on its values
// only (not on its kinds, options, abscissae or directions).
void DEF_PONDERER(int mot, std::vector<double>& t, double facteur) {
  int debut = 0, fin = -1;  // 1-based range of the values
  switch (mot) {
    case DCX_CHARG_NOEUDS:
    case DCX_DEPLA_APPUIS: debut = 1, fin = NDL(); break;
    case DCX_CHARG_BARRES_CON:
    case DCX_DEFOR_BARRES_CON: debut = 5, fin = NDL() + 4; break;
    case DCX_POIDS_P: debut = fin = NDIM() + 1; break;
    case DCX_CABLES_EFFET: debut = fin = 7; break;
    default:
      if (mot >= DCX_CHARG_BARRES_UNI && mot <= DCX_TEMP_GRAD) debut = 6, fin = 2 * NDL() + 5;
      break;
  }
  for (int k = debut; k <= fin && k <= int(t.size()); ++k) t[std::size_t(k - 1)] *= facteur;
  if (mot == DCX_CABLES_EFFET) QORERR_MOD::QORERR_SIGNALER(MSG_DEFINITION, DEF_PONDERATION_CABLE);
}

// Includes the listed load cases. Returns false when the command must end:
// ier 30 (a phase word in an included case) or the list broken off by a read
// failure (ier 0: the command ends with what it built).
bool DEF_INCLURE(const std::vector<double>& liste, double facteur, bool& fin_liste, int& ier) {
  const auto ligne = D.instr;  // PARAM3, PARAM4 and the prompt of the including line
  for (double x : liste) {
    const std::int32_t n = DEC_MOD::DEC_ENTIER_LU(x);
    if (n == D.numero) {
      QORERR_MOD::QORERR_SIGNALER(MSG_DEFINITION, DEF_CIRCULAIRE, n);
      continue;
    }
    bool existe = false;
    int st = 0;
    CHGPHS_STR_LIRE_EN_BD(D.sortie, n, false, existe, st);
    if (st != 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_DEFINITION, DEF_ECRITURE_BD);
      fin_liste = true;
      return true;
    }
    if (!existe) {
      QORERR_MOD::QORERR_SIGNALER(MSG_DEFINITION, DEF_INCLUS_ABSENT, n);
      continue;
    }
    for (std::int32_t i = 1; i <= D.sortie.NB_INSTR1; ++i) {
      const CHGPHS1_STR& inc = (*D.sortie.TAB_STR1)[std::size_t(i - 1)];
      const int mot = inc.PARAM[0];
      if (mot == DCX_RETOUR) break;
      if (!MOT_DE_CHARGE(mot)) {
        QORERR_MOD::QORERR_SIGNALER(MSG_DEFINITION, DEF_INCLUS_NON_CHARGE, n);
        ier = CHGPHAS_DEF_MOD::DEF_INCLUSION;
        return false;
      }
      D.instr = CHGPHS1_STR{};
      D.instr.PARAM = {mot, 0, ligne.PARAM[2], ligne.PARAM[3], 0, inc.PARAM[5], inc.PARAM[6]};
      if (ligne.PARAM[3] > 0 && ligne.TIT_PROMPT) D.instr.TIT_PROMPT = ligne.TIT_PROMPT;
      if (inc.TAB_PARAM) {
        std::vector<double> t = *inc.TAB_PARAM;
        DEF_PONDERER(mot, t, facteur);
        D.instr.TAB_PARAM = std::move(t);
      }
      D.instr.TAB_LIST = inc.TAB_LIST;
      if (!DEF_AJOUTER(ier)) return false;
    }
  }
  return true;
}

// ---- support modification (case 52) ----------------------------------------------------------

// One instruction per support definition line, until the line that starts
// none. The support kind, uplift code and values go to the reals, the
// supports (and the node given to each, 0 when none) to the list in pairs.
void DEF_MODIFIER_APPUIS(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  const int mot = DCX_MODIFIER_APPUIS + TVD_ICLE(CHARGE_PHASAGE_ICLE_CONJONCTION);
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;  // the support definition reads the rest of the line
  for (;;) {
    int cas = 0, decollement = -1, nb_valeurs = 0;
    std::int32_t nb = 0, indice = 0;
    bool liste_noeuds = false;
    std::array<double, 3> rot{};
    MDL_DEF_APPUI(cas, nb, indice, liste_noeuds, decollement, nb_valeurs,
                  std::span<double>(rot.data(), std::size_t(std::max(NDIM(), 1))), CAR, VA, KA, ier);
    if (ier != 0 || cas == APP_CAS_FIN) return;
    if (D.sans_structure) continue;
    DEF_DEBUT_INSTRUCTION(mot);
    int genre = cas;
    std::vector<double> valeurs(std::size_t(NDL()), 0.0);
    if (cas == APP_CAS_RIGIDE) {
      for (int d = 1; d <= NDL(); ++d) valeurs[std::size_t(d - 1)] = TVD_ICLE(d);
    } else if (cas == APP_CAS_ELASTIQUE) {
      valeurs.assign(std::size_t(std::max(nb_valeurs, 0)), 0.0);
      for (int k = 1; k <= nb_valeurs && k <= DEC_MOD::DEC_NB_X; ++k) valeurs[std::size_t(k - 1)] = TVD_XX(k);
    } else if (cas == APP_CAS_LIBRE) {
      genre = APP_CAS_RIGIDE;  // rigid, blocking nothing
    }
    std::vector<double> t = {double(genre), double(decollement)};
    t.insert(t.end(), valeurs.begin(), valeurs.end());
    std::vector<double> paires;
    const std::vector<double> noeuds = liste_noeuds ? DEF_LISTE(VA, nb) : std::vector<double>{};
    for (std::int32_t k = 0; k < nb; ++k) {
      paires.push_back(double(KA.lire(indice + k)));
      paires.push_back(liste_noeuds && k < std::int32_t(noeuds.size()) ? noeuds[std::size_t(k)] : 0.0);
    }
    CHGPHS_STR1_FIXER_TAB_PARAM(D.instr, t);
    CHGPHS_STR1_FIXER_TAB_LIST(D.instr, paires);
    D.instr.PARAM[5] = std::int32_t(t.size());
    D.instr.PARAM[6] = std::int32_t(paires.size());
    if (!DEF_AJOUTER(ier)) return;
  }
}

// ---- number and title, end of the definition -----------------------------------------------------

void DEF_NUMERO_TITRE(bool chargement, std::int32_t nb_lus, double x, CAR_MOD::TabCar& CAR) {
  std::int32_t n = 1;
  D.numero_valide = true;
  if (nb_lus > 0) {
    n = DEC_MOD::DEC_ENTIER_LU(x);
    if (n < 1) {
      QORERR_MOD::QORERR_SIGNALER(MSG_SYNTAXE, SYN_NUMERO);
      D.numero_valide = false;
    } else if (!D.sans_structure && !BD_NUM_MOD::BD_NUMERO_STOCKABLE(chargement ? "chargement" : "phasage", n)) {
      D.numero_valide = false;
    }
  }
  if (D.sans_structure) D.numero_valide = false;  // read through, never written
  D.numero = n;
  QOR_AFFICHAGE_MOD::QOR_ECRIRE_PROGRES("       - Numero  " + std::to_string(n));
  D.chargement = chargement;
  D.position = chargement ? CHARGE_PHASAGE_POS_CHOIX_CHARGE : CHARGE_PHASAGE_POS_CHOIX;
  D.contexte = chargement ? n : -n;
  QORERR_MOD::QORERR_FIXER_NUM_CONTEXTE(D.numero_valide ? D.contexte : 0);
  CHGPHS_STR_VIDER(D.travail);
  const std::int32_t lg = DEC_MOD::DEC_LG_CHAINE;
  std::vector<char> titre;
  if (lg > 0) {
    const std::string_view t = CAR.texte(DEC_MOD::DEC_POS_CHAINE, lg);
    titre.assign(t.begin(), t.end());
  }
  CHGPHS_STR0_FIXER_TITRE(D.travail, titre);
  if (!D.numero_valide) return;
  bool existe = false;
  int st = 0;
  CHGPHS_STR_EXISTENCE_NUM_BD(!chargement, n, existe, st);
  if (existe) QORERR_MOD::QORERR_SIGNALER(MSG_DEFINITION, DEF_REDEFINITION, D.contexte);
}

// Closes the record with DCX_RETOUR, numbers its instructions and writes it:
// nothing for a command without a word or without a valid number, nor when
// the record cannot be completed.
void DEF_FIN_DEFINITION(int& ier) {
  CHGPHS_STR_VIDER(D.sortie);
  const bool ecrire = D.instruction_vue && D.numero_valide && D.numero >= 1 && ier == 0;
  if (ecrire) {
    CHGPHS1_STR fin;
    fin.PARAM[0] = DCX_RETOUR;
    bool ok = false;
    CHGPHS_STR_AJOUTER_CHGPHS1_STR(D.travail, fin, ok);
    // A definition some of whose lines were refused is run without them:
    // its title, which its results take, says so.
    std::vector<char> titre = D.travail.TITRE ? *D.travail.TITRE : std::vector<char>{};
    if (D.lignes_refusees > 0) {
      const std::string m = std::string(QOR_RESU_RESULTATS::RESU_MENTION_LIGNES_REFUSEES) + " (" +
                            std::to_string(D.lignes_refusees) + (D.lignes_refusees > 1 ? " lignes)" : " ligne)") +
                            std::string(QOR_RESU_RESULTATS::RESU_SEPARATEUR_MENTION);
      titre.insert(titre.begin(), m.begin(), m.end());
    }
    if (D.travail.TITRE || D.lignes_refusees > 0) CHGPHS_STR0_FIXER_TITRE(D.sortie, titre);
    for (std::int32_t i = 1; ok && i <= D.travail.NB_INSTR1; ++i) {
      const CHGPHS1_STR& s = (*D.travail.TAB_STR1)[std::size_t(i - 1)];
      CHGPHS1_STR c;
      c.PARAM[0] = s.PARAM[0];
      if (s.PARAM[0] != DCX_RETOUR) {
        c.PARAM = s.PARAM;
        c.PARAM[1] = i;
        if (s.PARAM[3] > 0) c.TIT_PROMPT = s.TIT_PROMPT;
        if (s.PARAM[4] > 0) c.SS_TIT = s.SS_TIT;
        if (s.PARAM[5] > 0) c.TAB_PARAM = s.TAB_PARAM;
        if (s.PARAM[6] > 0) c.TAB_LIST = s.TAB_LIST;
      }
      CHGPHS_STR_AJOUTER_CHGPHS1_STR(D.sortie, c, ok);
    }
    int st = 0;
    if (ok) CHGPHS_STR_ECRIRE_EN_BD(D.sortie, D.numero, !D.chargement, st);
    if (!ok || st != 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_DEFINITION, DEF_ECRITURE_BD);
      ier = ok ? st : CHGPHAS_DEF_MOD::DEF_MEMOIRE;
    }
  }
  DEF_VIDER_TOUT();
  D.instruction_vue = false;
  D.lignes_refusees = 0;
}

// ---- one word --------------------------------------------------------------------------------

// What the numbers of word `mot`'s list are, for message 1116.
const char* DEF_OBJETS(int mot) {
  switch (mot) {
    case DCX_CHARG_NOEUDS: return "noeud";
    case DCX_DEPLA_APPUIS:
    case DCX_ACTIV_APPUIS:
    case DCX_DESACTIV_APPUIS:
    case DCX_VERINER_APPUIS: return "appui";
    case DCX_CABLES_EFFET:
    case DCX_TENDRE:
    case DCX_TENDRE_BANC:
    case DCX_INJECTER_CABLES:
    case DCX_DETENDRE:
    case DCX_RELACHER_BANC: return "cable";
    case DCX_INCLURE_CHARGEMENTS: return "chargement";
    case DCX_ACTIV_ENV:
    case DCX_DESACTIV_ENV: return "enveloppe";
    case DCX_ACTIV_BARRES:
    case DCX_DESACTIV_BARRES:
    case DCX_COULER_BARRES:
    case DCX_DECOFFRER_BARRES: return "barre";
    default: return MOT_DE_CHARGE(mot) ? "barre" : "";
  }
}

// The list of a word holds object numbers: each must be an integer (message
// 1116 with the first that is not, and false).
bool DEF_LISTE_ENTIERE(int mot, const std::vector<double>& liste) {
  std::int32_t n = 0;
  for (double x : liste)
    if (!DEC_MOD::DEC_ENTIER(x, n, DEF_OBJETS(mot))) return false;
  return true;
}

// The days of a phasing: a date or an age beyond JOURS_MAX (27,000 years,
// past any service life a creep law is written for) is no date of a
// structure.
constexpr double JOURS_MAX = 1.0e7;

// The date of DATE and the age of ACTIVER ... AGE within their ranges; else
// message 1145 names the phase and the value, and false (the instruction
// is left out).
bool DEF_JOURS_ADMIS(int cas) {
  const char* mot = cas == DCX_CHANGER_DATE ? "DATE" : cas == DCX_ACTIV_BARRES ? "AGE" : nullptr;
  if (!mot) return true;
  const double x = TVD_X(cas == DCX_CHANGER_DATE ? CHARGE_PHASAGE_X_DATE : CHARGE_PHASAGE_X_AGE);
  if (std::isfinite(x) && x >= 0 && x <= JOURS_MAX) return true;
  char t[64];
  std::snprintf(t, sizeof t, "de 0 a %g jours", JOURS_MAX);
  DEC_MOD::DEC_REFUSER_VALEUR((D.chargement ? "chargement " : "phasage ") + std::to_string(D.numero), mot, x, t);
  return false;
}

// Cases 1 to 51 and 57. Returns false when the command must end at once.
bool DEF_MOT(int cas, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  if (!DEF_JOURS_ADMIS(cas)) {  // said; the instruction is left out
    D.position = DEF_POSITION_SUIVANTE(cas);
    return true;
  }
  std::int32_t nb_liste = TVD_ICLE(CHARGE_PHASAGE_ICLE_TOUT) == 1 ? -1 : DEC_MOD::DEC_LISTE_NB();
  DEF_DEBUT_INSTRUCTION(cas + TVD_ICLE(CHARGE_PHASAGE_ICLE_CONJONCTION));
  std::vector<double> t = DEF_REELS(cas, nb_liste);
  if (cas == DCX_ETAT_SAUVER || cas == DCX_DEFINIR_ENV) {
    const std::int32_t lg = std::max(DEC_MOD::DEC_LG_CHAINE, 0);
    if (lg > 0) {
      const std::string_view s = CAR.texte(DEC_MOD::DEC_POS_CHAINE, lg);
      CHGPHS_STR1_FIXER_SS_TIT(D.instr, std::vector<char>(s.begin(), s.end()));
    }
    D.instr.PARAM[4] = lg;
  }
  const std::int32_t suivante = DEF_POSITION_SUIVANTE(cas);
  CHGPHS_STR1_FIXER_TAB_PARAM(D.instr, t);
  D.instr.PARAM[5] = std::int32_t(t.size());
  D.instr.PARAM[6] = nb_liste;
  const std::vector<double> liste = DEF_LISTE(VA, nb_liste);
  if (!DEF_LISTE_ENTIERE(cas, liste)) {  // said; the instruction is left out
    D.position = suivante;
    return true;
  }
  if (cas == DCX_INCLURE_CHARGEMENTS) {
    D.position = suivante;
    bool fin_liste = false;
    if (!DEF_INCLURE(liste, TVD_X(CHARGE_PHASAGE_X_FACTEUR), fin_liste, ier)) return false;
    if (fin_liste) {  // the command ends with what it built
      DEF_FIN_DEFINITION(ier);
      D.position = -1;
    }
    return true;
  }
  D.position = suivante;
  if (nb_liste >= 0) CHGPHS_STR1_FIXER_TAB_LIST(D.instr, liste);
  return DEF_AJOUTER(ier);
}

// A line ETAT after a continuation (SUITE): ETAT n SAUVER or ETAT n 'title'
// is the state instruction, which ends the continuation; ETAT and numbers
// alone continue it from those states, which a warning says (the line may
// have been meant as a state saved without its tables).
bool DEF_ETAT_APRES_SUITE(bool sauver, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  const std::vector<double> liste = DEF_LISTE(VA, DEC_MOD::DEC_LISTE_NB());
  if (!sauver && DEC_MOD::DEC_LG_CHAINE <= 0) {
    if (!D.sans_structure && !liste.empty())
      QORERR_MOD::QORERR_SIGNALER(MSG_DEFINITION, DEF_ETAT_SUITE, DEC_MOD::DEC_ENTIER_LU(liste.front()));
    return D.sans_structure ? (D.position = CHARGE_PHASAGE_POS_SUITE_SUITE, true) : DEF_MOT(DCX_SUITE_DE, CAR, VA, KA, ier);
  }
  if (liste.size() != 1) {
    QORERR_MOD::QORERR_SIGNALER(MSG_SYNTAXE, CHARGE_PHASAGE_CAS_SYNTAXE_ETAT - CHARGE_PHASAGE_CAS_SYNTAXE_NOEUDS + 1);
    D.position = CHARGE_PHASAGE_POS_CHOIX;
    return true;
  }
  TVD_X(CHARGE_PHASAGE_X_NUMERO_ETAT) = liste.front();
  TVD_ICLE(CHARGE_PHASAGE_ICLE_SAUVER) = sauver ? 1 : 0;
  if (D.sans_structure) return (D.position = DEF_POSITION_SUIVANTE(DCX_ETAT_SAUVER), true);
  return DEF_MOT(DCX_ETAT_SAUVER, CAR, VA, KA, ier);
}

}  // namespace

void CHGPHAS_DEF_CHARGE_PHASAGE(int option, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  auto& g = GRAM_CHARGE_PHASAGE();
  g.debut_commande(ier);
  D = Definition{};
  D.chargement = (option & 1) != 0;
  D.position = D.chargement ? CHARGE_PHASAGE_POS_CHARGEMENT : CHARGE_PHASAGE_POS_PHASAGE;
  QORERR_MOD::QORERR_FIXER_NUM_CONTEXTE(0);
  D.sans_structure = !MDL_MODELE_MOD::MDL_STRUCTURE_DEFINIE(D.chargement ? "chargement ignore" : "phasage ignore");
  for (;;) {
    for (int k = 1; k <= NB_X_MOT - 1; ++k) TVD_X(k) = 0.0;
    TVD_X(CHARGE_PHASAGE_X_FACTEUR) = 1.0;  // the inclusion factor when none is given
    for (int k = 1; k <= CHARGE_PHASAGE_ICLE_CONJONCTION; ++k) TVD_ICLE(k) = 0;
    DEC_MOD::DEC_LG_CHAINE = 0;
    const int cas = g.decoder(D.position, NB_X_MOT, NB_FLAGS, CAR, VA, KA, ier);
    if (ier != 0) break;
    bool fin = cas == CHARGE_PHASAGE_CAS_FIN;
    if (cas == CHARGE_PHASAGE_CAS_NUM_CHARGEMENT || cas == CHARGE_PHASAGE_CAS_NUM_PHASAGE) {
      DEF_NUMERO_TITRE(cas == CHARGE_PHASAGE_CAS_NUM_CHARGEMENT, g.nb_x_lus(), TVD_X(CHARGE_PHASAGE_X_NUMERO), CAR);
    } else if (cas == CHARGE_PHASAGE_CAS_NOUVEAU_CHARGEMENT) {
      // CHARG n 'title' inside a load case: this one is written, load case n begins.
      const std::vector<double> l = DEF_LISTE(VA, DEC_MOD::DEC_LISTE_NB());
      DEF_FIN_DEFINITION(ier);
      if (ier != 0) break;
      DEF_NUMERO_TITRE(true, l.empty() ? 0 : 1, l.empty() ? 1.0 : l.front(), CAR);
    } else if (cas == CHARGE_PHASAGE_CAS_RETOUR_CHOIX) {
      D.position = D.chargement ? CHARGE_PHASAGE_POS_CHOIX_CHARGE : CHARGE_PHASAGE_POS_CHARGES_PHASE;
    } else if (cas == CHARGE_PHASAGE_CAS_SUITE_ETATS || cas == CHARGE_PHASAGE_CAS_ETAT_APRES_SUITE) {
      if (!DEF_ETAT_APRES_SUITE(cas == CHARGE_PHASAGE_CAS_ETAT_APRES_SUITE, CAR, VA, KA, ier)) break;
    } else if (cas == DCX_MODIFIER_APPUIS) {
      D.position = CHARGE_PHASAGE_POS_CHOIX_ET;
      DEF_MODIFIER_APPUIS(CAR, VA, KA, ier);
      if (ier != 0) break;
    } else if (D.sans_structure &&
               ((cas >= DCX_CHARG_NOEUDS && cas <= DCX_MOT_CHARGE) || cas == DCX_INCLURE_CHARGEMENTS)) {
      D.position = DEF_POSITION_SUIVANTE(cas);
    } else if ((cas >= DCX_CHARG_NOEUDS && cas <= DCX_MOT_CHARGE) || cas == DCX_INCLURE_CHARGEMENTS) {
      if (!DEF_MOT(cas, CAR, VA, KA, ier)) break;
      if (D.position < 0) return;  // ended by a failed inclusion read
    } else if (cas >= CHARGE_PHASAGE_CAS_SYNTAXE_NOEUDS && cas <= CHARGE_PHASAGE_CAS_SYNTAXE_CHARGES_PHASE) {
      QORERR_MOD::QORERR_SIGNALER(MSG_SYNTAXE, cas - CHARGE_PHASAGE_CAS_SYNTAXE_NOEUDS + 1);
      ++D.lignes_refusees;
      D.position = D.chargement ? CHARGE_PHASAGE_POS_CHOIX_CHARGE : CHARGE_PHASAGE_POS_CHOIX;
    }
    for (int i = 1; i <= NB_FLAGS && !D.sans_structure; ++i)
      if (TVD_IMSG(i) > 0) QORERR_MOD::QORERR_SIGNALER(MSG_COMPOSANTE, i);
    if (fin) {
      DEF_FIN_DEFINITION(ier);
      QORERR_MOD::QORERR_FIXER_NUM_CONTEXTE(0);
      return;
    }
  }
  // A failure of the interpreter, memory or an inclusion: nothing is written.
  DEF_VIDER_TOUT();
  QORERR_MOD::QORERR_FIXER_NUM_CONTEXTE(0);
}

namespace CHGPHAS_DEF_MOD {

namespace {
void CMD_CHARGE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  QOR_AFFICHAGE_MOD::QOR_ECRIRE_PROGRES("   - Decodage Charge ");
  CHGPHAS_DEF_CHARGE_PHASAGE(1, CAR, VA, KA, ier);
}
void CMD_PHASAGE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  QOR_AFFICHAGE_MOD::QOR_ECRIRE_PROGRES("   - Decodage Phasage ");
  CHGPHAS_DEF_CHARGE_PHASAGE(0, CAR, VA, KA, ier);
}
using QOR_MOTS_CLES::MOT_CHARG;
using QOR_MOTS_CLES::MOT_PHASAGE;
constexpr DEC_COMMANDES_MOD::Commande TABLE[] = {
    {MOT_CHARG, CMD_CHARGE},
    {MOT_PHASAGE, CMD_PHASAGE},
};
}  // namespace

std::span<const DEC_COMMANDES_MOD::Commande> CHG_TABLE_COMMANDES() { return TABLE; }

}  // namespace CHGPHAS_DEF_MOD
