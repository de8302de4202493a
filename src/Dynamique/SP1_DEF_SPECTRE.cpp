// SP1_DEF_SPECTRE: the spectrum command (see the header).
#include "Dynamique/SP1_DEF_SPECTRE.hpp"

#include <cmath>
#include <cstdint>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MP0_MASSE_PROPRE_MOD.hpp"
#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace SP1_DEF_SPECTRE {

namespace {

namespace G = MP0_MASSE_PROPRE_MOD;
namespace S = SP1_SPECTRE_MOD;
namespace C = SP2_SPECTRE_COMB_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using namespace QOR_MOTS_CLES;

constexpr int MESSAGE = S::SP1_MSG_SPECTRE;
// Sub-codes of message 1201 beyond the three of the command's syntax.
enum SousCode : int {
  SC_SYNTAXE = 1,
  SC_PERIODES = 2,
  SC_DIRECTIONS = 3,
  SC_SANS_REGLE = 7,       // a case without its rule word: warned, stored
  SC_NUMERO = 8,           // a spectrum or case number no positive integer holds: refused
  SC_SPECTRE_DU_CAS = 9,   // a case naming such a spectrum number: refused
  SC_PARAMETRE_EN = 10,    // an EN 1998-1 parameter outside its range: refused
  SC_SPECTRE_NUL = 11,     // every acceleration of the table is 0: warned, stored
  SC_Q_SOUS_BORNE = 12,    // a behaviour factor that puts the plateau under beta ag: warned, stored
};
constexpr std::int32_t NB_X = 33;   // real slots the grammar writes
constexpr int NB_ICLE = 22;

// A number read as a spectrum or case number: truncated toward zero.
std::int32_t LOC_ENTIER(double v) { return std::isfinite(v) && std::abs(v) < 2.0e9 ? std::int32_t(v) : 0; }

// A spectrum or case number: an integer from 1 to 2^31 - 1 once truncated.
bool LOC_NUMERO_VALIDE(double v) { return std::isfinite(v) && v >= 1.0 && v < 2147483648.0; }

std::string LOC_TEXTE(double v) { return FMT_FORTRAN_MOD::FMT_LIBRE(v); }

// The first parameter of an EN part outside the range where its formula
// means something ("" when all are in range): a negative ground
// acceleration, a soil factor, amplification or factor of ag not positive,
// a damping factor eta not positive (elastic part), a behaviour factor q
// below 1 (design part), a damping ratio outside 0 to 100 %, a spectrum
// ending at a period not positive.
std::string LOC_PARAMETRE_HORS_DOMAINE(const SP1_SPECTRE_MOD::SPEC_EN_STR& e) {
  const auto texte = [](const char* nom, double v, const char* domaine) {
    return std::string(nom) + " = " + LOC_TEXTE(v) + " (" + domaine + ")";
  };
  if (!std::isfinite(e.AG) || e.AG < 0.0) return texte("ag", e.AG, ">= 0");
  if (!(e.COEF_AG > 0.0) || !std::isfinite(e.COEF_AG)) return texte("coefficient de ag", e.COEF_AG, "> 0");
  if (!(e.S > 0.0) || !std::isfinite(e.S)) return texte("S", e.S, "> 0");
  if (!(e.AMPLI > 0.0) || !std::isfinite(e.AMPLI)) return texte("amplification", e.AMPLI, "> 0");
  if (!e.OK_SD && (!(e.ETA > 0.0) || !std::isfinite(e.ETA))) return texte("eta", e.ETA, "> 0");
  // A behaviour factor divides the elastic spectrum: below 1 it would
  // amplify it, and 1E-320 is no factor (q = 1: the elastic response).
  if (e.OK_SD && (!(e.Q >= 1.0) || !std::isfinite(e.Q))) return texte("q", e.Q, ">= 1");
  if (!(e.KSI_POURCENT >= 0.0 && e.KSI_POURCENT < 100.0)) return texte("taux", e.KSI_POURCENT, "0 a 100 %");
  return {};
}

// A design part whose behaviour factor puts the plateau ag S 2.5 / q under
// the floor beta ag that the later branches keep (q above 2.5 S / beta,
// 12.5 for S = 1, beta = 0.2; real factors stay below 8): the figures, ""
// otherwise. The spectrum is still the formula's, so it is kept.
std::string LOC_Q_SOUS_BORNE(const SP1_SPECTRE_MOD::SPEC_EN_STR& e) {
  using TEXTE_MOD::TEXTE_REEL;
  if (!e.OK_SD || !(e.Q >= 1.0)) return {};
  const double a = e.AG * e.COEF_AG * e.S, plancher = e.BETA * e.AG;
  if (!(a * e.AMPLI / e.Q < plancher * (1.0 - 1e-9))) return {};  // on the floor to rounding is on it
  return "q = " + TEXTE_REEL(e.Q) + " : plateau " + TEXTE_REEL(a * e.AMPLI / e.Q) + " sous la borne beta ag = " +
         TEXTE_REEL(plancher) + " (q au plus " + TEXTE_REEL(a * e.AMPLI / plancher) + ")";
}

// The parameter slots of an EN part are cleared before each read.
void LOC_EFFACER_PARAMETRES() {
  for (int k = 10; k <= 22; ++k) TVD_ICLE(k) = 0, TVD_X(k) = 0.0;
}

// An EN part: its starting values, then the parameters given. false after
// message 1201/2 (periods out of order; the values are kept).
bool LOC_PARTIE(bool verticale, bool calcul, S::SPEC_EN_STR& e) {
  S::SP1_SPECTRE_VIDER_EN(e);
  e.OK_DEFINI = true;
  e.OK_SD = calcul;
  e.COEF_AG = e.S = 1.0;
  e.TB = 0.03, e.TC = 0.2, e.TD = 2.5;
  e.T_MAX = calcul && !verticale ? 100.0 : 4.0;
  e.KSI_POURCENT = calcul ? 0.0 : 5.0;
  e.ETA = calcul ? 0.0 : 1.0;
  e.AMPLI = verticale && !calcul ? 3.0 : 2.5;
  if (TVD_ICLE(G::SPECTRE_ICLE_AG_DONNE)) e.AG = TVD_X(G::SPECTRE_X_AG);
  if (TVD_ICLE(G::SPECTRE_ICLE_COEF_AG_DONNE)) e.COEF_AG = TVD_X(G::SPECTRE_X_COEF_AG);
  if (TVD_ICLE(G::SPECTRE_ICLE_S_DONNE)) e.S = TVD_X(G::SPECTRE_X_S);
  if (TVD_ICLE(G::SPECTRE_ICLE_AMPLI_DONNE)) e.AMPLI = TVD_X(G::SPECTRE_X_AMPLI);
  if (TVD_ICLE(G::SPECTRE_ICLE_KSI_DONNE)) {
    e.KSI_POURCENT = TVD_X(G::SPECTRE_X_KSI);
    e.ETA = S::SP1_ETA_POURCENT(e.KSI_POURCENT);
  }
  if (TVD_ICLE(G::SPECTRE_ICLE_ETA_DONNE)) e.ETA = TVD_X(G::SPECTRE_X_ETA);  // after the ratio: it wins
  if (TVD_ICLE(G::SPECTRE_ICLE_BETA_DONNE)) e.BETA = TVD_X(G::SPECTRE_X_BETA);
  if (TVD_ICLE(G::SPECTRE_ICLE_COEF_SD_DONNE)) e.COEF_SD = TVD_X(G::SPECTRE_X_COEF_SD);
  if (TVD_ICLE(G::SPECTRE_ICLE_Q_DONNE)) e.Q = TVD_X(G::SPECTRE_X_Q);
  if (!TVD_ICLE(G::SPECTRE_ICLE_PERIODES_DONNEES)) return true;
  e.TB = TVD_X(G::SPECTRE_X_TB), e.TC = TVD_X(G::SPECTRE_X_TC), e.TD = TVD_X(G::SPECTRE_X_TD), e.T_MAX = TVD_X(G::SPECTRE_X_T_MAX);
  // A spectrum ending at a period not positive has no branch at all.
  if (e.TB < 0.0 || e.TB > e.TC || e.TC > e.TD || e.TD > e.T_MAX || !(e.T_MAX > 0.0)) {
    QORERR_MOD::QORERR_SIGNALER(MESSAGE, SC_PERIODES);
    return false;
  }
  return true;
}

struct Etat {
  S::SPECTRE_STR spectre;
  C::SP2_SPECTRE_COMB_STR cas;
  std::int32_t numero_spectre = 0, numero_cas = 0;
  bool en = false, horizontale = false, verticale = false, regle = false, coefs = false;
  double numero_refuse = 0.0, spectre_refuse = 0.0;  // numbers refused (message at the end)
  bool numero_invalide = false, spectre_invalide = false;
  std::string parametre_refuse;  // an EN parameter out of range
  std::string q_sous_borne;      // a behaviour factor under the floor (warned at the end)
};

// The table holds no acceleration other than 0 (no row, or zeros only).
bool LOC_SPECTRE_NUL(const SP1_SPECTRE_MOD::SPECTRE_STR& sp) {
  for (int i = 0; i < sp.NB_PERIODE && std::size_t(i) < sp.TAB_T_ACC.size(); ++i)
    for (const double a : sp.TAB_T_ACC[std::size_t(i)].ACC)
      if (a != 0.0) return false;
  return true;
}

// End of the command: what it defines is stored, or said refused.
void LOC_STOCKER(Etat& s, int& ier) {
  if (s.numero_invalide) {
    QORERR_MOD::QORERR_SIGNALER(MESSAGE, SC_NUMERO, 0, LOC_TEXTE(s.numero_refuse));
    return;
  }
  if (s.numero_spectre > 0 && s.numero_cas == 0) {
    if (s.en && !(s.horizontale && s.verticale)) {
      // Said with the part missing and the way to give it, counted as an
      // error; the next command's word stays pending.
      const char* manque = s.horizontale ? "VERTICALE" : "HORIZONTALE";
      const std::string ligne = s.horizontale ? "VERTICALE AX 2.2 PERIODE 0.05 0.15 1. 4." : "HORIZONTALE AX 2.45 SOL 1.2 PERIODE 0.15 0.5 2. 4.";
      QORERR_MOD::QORERR_SIGNALER(
          MESSAGE, SC_DIRECTIONS, s.numero_spectre,
          std::string("partie ") + manque + " manquante : un spectre EUROCODE a ses deux parties, HORIZONTALE "
          "(X et Y en espace, X en plan) et VERTICALE (Z en espace, Y en plan), chacune sur sa ligne de la "
          "commande (ainsi : " + ligne + ") ; spectre non enregistre");
      return;
    }
    if (!s.parametre_refuse.empty()) {
      QORERR_MOD::QORERR_SIGNALER(MESSAGE, SC_PARAMETRE_EN, s.numero_spectre, s.parametre_refuse);
      return;
    }
    if (LOC_SPECTRE_NUL(s.spectre)) QORERR_MOD::QORERR_SIGNALER(MESSAGE, SC_SPECTRE_NUL, s.numero_spectre);
    if (!s.q_sous_borne.empty())
      QORERR_MOD::QORERR_SIGNALER(MESSAGE, SC_Q_SOUS_BORNE, s.numero_spectre, s.q_sous_borne);
    SP1_SPECTRE_MOD::SP1_SPECTRE_ECRIRE_EN_BD(s.spectre, s.numero_spectre, ier);
  }
  if (s.numero_cas <= 0) return;
  if (s.spectre_invalide) {
    QORERR_MOD::QORERR_SIGNALER(MESSAGE, SC_SPECTRE_DU_CAS, s.numero_cas, LOC_TEXTE(s.spectre_refuse));
    return;
  }
  if (s.cas.TYPE_COMB == 0) {
    // Without a rule the combination gives zeros: the case and the words.
    namespace D = DEC_DICTIONNAIRE_MOD;
    const std::string mots = std::string(D::DEC_MOT_CODE(MOT_LINEAIRE)) + ", " +
                             std::string(D::DEC_MOT_CODE(MOT_QUADRATIQUE)) + " ou " +
                             std::string(D::DEC_MOT_CODE(MOT_REGLE3));
    QORERR_MOD::QORERR_SIGNALER(MESSAGE, SC_SANS_REGLE, s.numero_cas, mots);
  }
  C::SP2_SPECTRE_ECRIRE_EN_BD(s.cas, s.numero_cas, ier);
}

}  // namespace

void SP1_DEF_SPECTRE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Decodage Spectre  -");
  auto& g = G::GRAM_SPECTRE();
  g.debut_commande(ier);
  if (ier != 0) return;
  for (int k = 1; k <= NB_ICLE; ++k) TVD_ICLE(k) = 0;
  for (int k = 1; k <= NB_X; ++k) TVD_X(k) = 0.0;
  Etat s;
  const int n = MDL_MODELE_MOD::MDL_IND_PB() == 3 ? 3 : 2;  // the model's dimension
  std::int32_t position = G::SPECTRE_POS_DEBUT;
  LOC_EFFACER_PARAMETRES();
  for (bool fin = false; !fin;) {
    const int cas = g.decoder(position, NB_X, 0, CAR, VA, KA, ier);
    if (ier != 0) return;  // the reader failed: nothing written
    switch (cas) {
      case G::SPECTRE_CAS_NUMERO:
        position = G::SPECTRE_POS_OUVERTURE;
        break;
      case G::SPECTRE_CAS_OUVERTURE_CAS:
      case G::SPECTRE_CAS_OUVERTURE_SPECTRE:
        if (!LOC_NUMERO_VALIDE(TVD_X(G::SPECTRE_X_NUMERO))) {
          s.numero_invalide = true;
          s.numero_refuse = TVD_X(G::SPECTRE_X_NUMERO);
        }
        if (cas == G::SPECTRE_CAS_OUVERTURE_SPECTRE) {
          s.numero_spectre = LOC_ENTIER(TVD_X(G::SPECTRE_X_NUMERO));
          position = G::SPECTRE_POS_CORPS;
          break;
        }
        s.numero_cas = LOC_ENTIER(TVD_X(G::SPECTRE_X_NUMERO));
        s.cas.COEF_DIR = {1.0, 1.0, 1.0};
        position = G::SPECTRE_POS_COMB;
        break;
      case G::SPECTRE_CAS_ANGLE:
        S::SP1_SPECTRE_FIXER_PARAM(s.spectre, {.ANGLE_BETA = TVD_X(G::SPECTRE_X_ANGLE)});
        position = G::SPECTRE_POS_CORPS;
        break;
      case G::SPECTRE_CAS_PONDERATION:
        S::SP1_SPECTRE_FIXER_PARAM(s.spectre, {.PONDERATION = TVD_X(G::SPECTRE_X_PONDERATION)});
        position = G::SPECTRE_POS_CORPS;
        break;
      case G::SPECTRE_CAS_RANGEE:
      case G::SPECTRE_CAS_RANGEES_FIN: {
        bool ok = false;
        S::SP1_SPECTRE_AJOUTER_TAB_T_ACC(s.spectre, {TVD_X(G::SPECTRE_X_PERIODE), {TVD_X(G::SPECTRE_X_AX), TVD_X(G::SPECTRE_X_AY), TVD_X(G::SPECTRE_X_AZ)}}, ok);
        if (!ok) fin = true;
        // A row ended by its line: the next line may hold a row.
        const bool ligne = cas == G::SPECTRE_CAS_RANGEE;
        position = ligne ? G::SPECTRE_POS_RANGEE : G::SPECTRE_POS_CORPS;
        break;
      }
      case G::SPECTRE_CAS_PARTIE: {
        const bool verticale = TVD_ICLE(G::SPECTRE_ICLE_PARTIE) == MOT_VERTICALE;
        S::SPEC_EN_STR e;
        const bool rangees = LOC_PARTIE(verticale, TVD_ICLE(G::SPECTRE_ICLE_CALCUL) == MOT_CALCUL, e);
        if (s.parametre_refuse.empty()) s.parametre_refuse = LOC_PARAMETRE_HORS_DOMAINE(e);
        if (s.q_sous_borne.empty()) s.q_sous_borne = LOC_Q_SOUS_BORNE(e);
        s.en = true;
        (verticale ? s.verticale : s.horizontale) = true;
        if (verticale)
          S::SP1_SPECTRE_FIXER_TAB_SPEC_EN(s.spectre, e, n);
        else if (TVD_ICLE(G::SPECTRE_ICLE_DIRECTION) == MOT_X)
          S::SP1_SPECTRE_FIXER_TAB_SPEC_EN(s.spectre, e, 1);
        else if (TVD_ICLE(G::SPECTRE_ICLE_DIRECTION) == MOT_Y)
          S::SP1_SPECTRE_FIXER_TAB_SPEC_EN(s.spectre, e, 2);
        else
          for (int d = 1; d < n; ++d) S::SP1_SPECTRE_FIXER_TAB_SPEC_EN(s.spectre, e, d);
        if (s.horizontale && s.verticale) {
          bool ok = false;
          S::SP1_SPECTRE_FIXER_PARAM(s.spectre, {.OK_EN = true});
          S::SP1_SPECTRE_CALCUL_EN(s.spectre, n, ok);
          if (!ok) fin = true;
        }
        if (!rangees) fin = true;
        LOC_EFFACER_PARAMETRES();  // a part never inherits another's values
        position = G::SPECTRE_POS_PARTIES;
        break;
      }
      case G::SPECTRE_CAS_COMBINAISON:
        if (TVD_ICLE(G::SPECTRE_ICLE_COMBINAISON) == 10) {
          if (!LOC_NUMERO_VALIDE(TVD_X(G::SPECTRE_X_SPECTRE_CAS))) {
            s.spectre_invalide = true;
            s.spectre_refuse = TVD_X(G::SPECTRE_X_SPECTRE_CAS);
          }
          C::SP2_SPECTRE_FIXER_PARAM(s.cas, LOC_ENTIER(TVD_X(G::SPECTRE_X_SPECTRE_CAS)));
        } else if (TVD_ICLE(G::SPECTRE_ICLE_COMBINAISON) == 20) {
          C::SP2_SPECTRE_FIXER_PARAM(s.cas, {}, {},
                                     std::array<double, 3>{TVD_ICLE(G::SPECTRE_ICLE_COEF_X_DONNE) ? TVD_X(G::SPECTRE_X_COEF_X) : 0.0,
                                                           TVD_ICLE(G::SPECTRE_ICLE_COEF_Y_DONNE) ? TVD_X(G::SPECTRE_X_COEF_Y) : 0.0,
                                                           TVD_ICLE(G::SPECTRE_ICLE_COEF_Z_DONNE) ? TVD_X(G::SPECTRE_X_COEF_Z) : 0.0});
        } else {
          C::SP2_SPECTRE_FIXER_PARAM(s.cas, {}, TVD_ICLE(G::SPECTRE_ICLE_COMBINAISON));
        }
        position = G::SPECTRE_POS_COMB;
        break;
      case G::SPECTRE_CAS_VALEUR_RANGEE:
        position = G::SPECTRE_POS_RANGEE_SUITE;
        break;
      case G::SPECTRE_CAS_VALEUR_PARTIE:
        position = G::SPECTRE_POS_PARAMETRES;
        break;
      case G::SPECTRE_CAS_VALEUR_COEF:
        position = G::SPECTRE_POS_C_COEFS;
        break;
      case G::SPECTRE_CAS_SYNTAXE:
        QORERR_MOD::QORERR_SIGNALER(MESSAGE, SC_SYNTAXE);
        fin = true;
        break;
      default:  // the next command's word stays pending
        fin = true;
        break;
    }
    if (!fin) DEC_MOD::DEC_CONSOMMER_NOMBRE();
  }
  LOC_STOCKER(s, ier);
}

}  // namespace SP1_DEF_SPECTRE
