// SURCH_DEF_CHARGE_MOBILE_ALG: the generalised distributed load command.
//
// Slots (grammar REPARTIE): X(1) number, X(2) V0, X(3) X(4) length and
// density of a couple, X(10..) and X(16..) the local and global tables.
#include "Surch/SURCH_DEF_CHARGE_MOBILE_ALG.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Surch/SURCH_ALG_MOD.hpp"
#include "Surch/SURCH_DECODAGE_MOD.hpp"
#include "Surch/SURCH_GRAMMAIRES_MOD.hpp"

namespace {

using namespace SURCH_GRAMMAIRES_MOD;
using namespace SURCH_ALG_MOD;
using namespace SURCH_DECODAGE_MOD;
using DEC_MOD::TVD_X;

constexpr int MSG_ALG = 1084, MSG_COMPOSANTE = 1085;
enum : int { SC_REDEFINITION = 1, SC_SYNTAXE = 2, SC_LONGUEURS = 5, SC_NUMERO = 6, SC_BD = 7 };
constexpr std::int32_t NX_ALG = 22, NMSG_ALG = 6;
constexpr int NB_SLOTS_DIRECTION = 12;  // X(10) to X(21), both tables

struct Travail {
  SURCH_ALG a;
  std::int32_t numero = 0;
  bool valide = false;  // the number was taken: the load is written at the end
  bool sans_structure = false;  // read through, never stored (message 1144 given)
  std::vector<char> titre;
  bool stocke_loc = false, stocke_glo = false;  // the stored load's direction flags
  bool premiers_axes = true;
  bool refuse = false;  // a value out of its range: the load is not written
};

// A value of the load out of its range: said (message 1145), and the load
// is not written (its lines are still read).
void ADMETTRE(Travail& w, std::string_view mot, double x, Borne bas, double haut) {
  if (!SURCH_VALEUR_ADMISE("charge repartie " + std::to_string(w.numero), mot, x, bas, haut)) w.refuse = true;
}

int N() { return MDL_MODELE_MOD::MDL_NB_DDL; }
bool N_VALIDE() { return N() == 3 || N() == 6; }

// Case 1: the number, the stored load as the starting values.
void ENTETE(Travail& w, const CAR_MOD::TabCar& CAR) {
  const auto titre = SURCH_TITRE_LU(CAR);
  w.numero = DEC_MOD::DEC_ENTIER_LU(TVD_X(REPARTIE_X_NUMERO));
  if (w.numero < 1) {
    // The lines are still read, so that none is taken for a command; nothing is written.
    QORERR_MOD::QORERR_SIGNALER(MSG_ALG, SC_NUMERO, w.numero);
    return;
  }
  if (!BD_NUM_MOD::BD_NUMERO_STOCKABLE("charge repartie", w.numero)) return;
  bool existe = false;
  int st = 0;
  SURCH_ALG_LIRE_EN_BD(w.a, w.numero, existe, st);
  if (st != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_ALG, SC_BD);
    SURCH_ALG_VIDER(w.a);
    return;
  }
  w.valide = true;
  if (titre) w.titre = *titre;
  if (!existe) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_ALG, SC_REDEFINITION, w.numero);
  if (!titre) w.titre = w.a.TITRE;
  TVD_X(REPARTIE_X_V0) = w.a.V0;
  w.stocke_loc = w.a.EST_DIR_LOC;
  w.stocke_glo = w.a.EST_DIR_GLO;
  if (N_VALIDE()) {
    std::vector<double> loc(static_cast<std::size_t>(N())), glo(loc.size());
    bool est = false;
    SURCH_ALG_LIRE_TAB_COEF_DIR_LOC(w.a, est, loc);
    SURCH_ALG_LIRE_TAB_COEF_DIR_GLO(w.a, est, glo);
    SURCH_FIXER_SLOTS(SLOT_DIR_LOCAL, loc);
    SURCH_FIXER_SLOTS(SLOT_DIR_GLOBAL, glo);
  }
}

// Case 6: a couple, its length above the previous one's.
void COUPLE(Travail& w) {
  const double L = TVD_X(REPARTIE_X_LONGUEUR), D = TVD_X(REPARTIE_X_DENSITE);
  ADMETTRE(w, "COUPLES", L, Borne::POSITIVE_OU_NULLE, LONGUEUR_MAX);
  ADMETTRE(w, "COUPLES", D, Borne::LIBRE, VALEUR_MAX);
  if (w.a.NB_COUPLE_XD > 0 && !(L > SURCH_ALG_COUPLE_XD_DE_RANG(w.a, w.a.NB_COUPLE_XD).X)) {
    QORERR_MOD::QORERR_SIGNALER(MSG_ALG, SC_LONGUEURS);
    return;
  }
  bool ok = false;
  SURCH_ALG_AJOUTER_COUPLE_XD(w.a, SURCH_ALG_DEFINIR_COUPLE_XD(L, D), ok);
}

// Cases 3 and 4: a direction clause starts its table again from zeros (the
// first clause of the command both tables).
void EFFACER_TABLE(Travail& w, bool globale) {
  const std::vector<double> zeros(std::size_t(std::max(N(), 0)), 0.0);
  if (w.premiers_axes) {
    SURCH_FIXER_SLOTS(SLOT_DIR_LOCAL, zeros);
    SURCH_FIXER_SLOTS(SLOT_DIR_GLOBAL, zeros);
    w.premiers_axes = false;
  } else {
    SURCH_FIXER_SLOTS(globale ? SLOT_DIR_GLOBAL : SLOT_DIR_LOCAL, zeros);
  }
}

// Case 2: the load completed and written.
void FIN(Travail& w) {
  if (!w.valide || w.sans_structure) return;
  ADMETTRE(w, "LARG VOIES", TVD_X(REPARTIE_X_V0), Borne::POSITIVE_OU_NULLE, LONGUEUR_MAX);
  if (N_VALIDE())
    for (int slot : {SLOT_DIR_LOCAL, SLOT_DIR_GLOBAL})
      for (double c : SURCH_SLOTS(slot, N())) ADMETTRE(w, "AXES", c, Borne::LIBRE, VALEUR_MAX);
  for (double c : w.a.TAB_COEFF_TRANS_RF) ADMETTRE(w, "COEF", c, Borne::LIBRE, VALEUR_MAX);
  if (w.refuse) return;
  SURCH_ALG_FIXER_TITRE(w.a, w.titre);
  SURCH_ALG_FIXER_V0(w.a, TVD_X(REPARTIE_X_V0));
  if (N_VALIDE()) {
    const bool une = SURCH_SLOTS_NON_NULS(SLOT_DIR_LOCAL, NB_SLOTS_DIRECTION);
    const bool locale = w.stocke_loc || SURCH_SLOTS_NON_NULS(SLOT_DIR_LOCAL, N());
    bool globale = w.stocke_glo || SURCH_SLOTS_NON_NULS(SLOT_DIR_GLOBAL, N());
    if (!une) {
      // A unit load downwards along the vertical of the problem type.
      TVD_X(SLOT_DIR_GLOBAL - 1 + MDL_MODELE_MOD::MDL_NB_COORD) = -1.0;
      globale = true;
    }
    if (locale) SURCH_ALG_FIXER_TAB_COEF_DIR_LOC(w.a, SURCH_SLOTS(SLOT_DIR_LOCAL, N()));
    if (globale) SURCH_ALG_FIXER_TAB_COEF_DIR_GLO(w.a, SURCH_SLOTS(SLOT_DIR_GLOBAL, N()));
  }
  int st = 0;
  SURCH_ALG_ECRIRE_EN_BD(w.a, w.numero, st);
  if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_ALG, SC_BD);
}

}  // namespace

void SURCH_DEF_CHARGE_MOBILE_ALG(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK,
                                 int& ier) {
  auto& g = GRAM_REPARTIE();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  TVD_X(REPARTIE_X_NUMERO) = 1;
  // A couple line that leaves out its density on the first line takes 0.
  for (int i = 2; i <= 4; ++i) TVD_X(i) = 0;
  for (int i = 10; i <= 21; ++i) TVD_X(i) = 0;
  Travail w;
  // Its direction tables take the structure's size: without a structure
  // the lines are read and nothing is stored.
  w.sans_structure = !MDL_MODELE_MOD::MDL_STRUCTURE_DEFINIE("charge repartie ignoree");
  std::int32_t position = REPARTIE_POS_ENTETE;
  for (;;) {
    int e = 0;
    const std::int32_t depart = position;
    const int cas = g.decoder(position, NX_ALG, NMSG_ALG, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    SURCH_MESSAGES_DRAPEAUX(MSG_COMPOSANTE, NMSG_ALG, g.nb_msg_leves());
    switch (cas) {
      case REPARTIE_CAS_ENTETE:
        ENTETE(w, CAR);
        position = REPARTIE_POS_CLAUSE;
        break;
      case REPARTIE_CAS_FIN:
        return FIN(w);
      case REPARTIE_CAS_AXES_GLOBAUX:
        EFFACER_TABLE(w, true);
        position = REPARTIE_POS_GLOBAL_REPRISE;
        break;
      case REPARTIE_CAS_AXES_LOCAUX:
        EFFACER_TABLE(w, false);
        position = REPARTIE_POS_LOCAL_REPRISE;
        break;
      case REPARTIE_CAS_COUPLES:
        w.a.NB_COUPLE_XD = 0;
        w.a.TAB_COUPLE_XD.clear();
        position = REPARTIE_POS_COUPLE_CHOIX;
        break;
      case REPARTIE_CAS_COUPLE:
        COUPLE(w);
        position = depart;
        break;
      case REPARTIE_CAS_COEFFICIENTS:
        SURCH_ALG_FIXER_TAB_COEFF_TRANS_RF(w.a, SURCH_LISTE_REELS(VA));
        position = REPARTIE_POS_LIGNE_CHOIX;
        break;
      default:  // a syntax error: the line was skipped, read again from the same step
        QORERR_MOD::QORERR_SIGNALER(MSG_ALG, SC_SYNTAXE);
        position = depart;
        break;
    }
  }
}
