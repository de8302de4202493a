// SURCH_DEF_CONV: the convoy command.
//
// Slots (grammar CONVOI): X(1) number, X(2) trucks in a file, X(3) X(4)
// length and width, X(5) axle number, X(6..9) its abscissa, weight, contact
// length and width (ICLE(6..9) 1 when given on the line), ICLE(1) 1 when its
// offsets are to be taken, X(10..) and X(16..) the local and global tables,
// X(22) the loadable lanes (ICLE(22) 1 when defined).
#include "Surch/SURCH_DEF_CONV.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Surch/SURCH_CONV_MOD.hpp"
#include "Surch/SURCH_DECODAGE_MOD.hpp"
#include "Surch/SURCH_GRAMMAIRES_MOD.hpp"

namespace {

using namespace SURCH_GRAMMAIRES_MOD;
using namespace SURCH_CONV_MOD;
using namespace SURCH_DECODAGE_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

constexpr int MSG_CONVOI = 1088, MSG_COMPOSANTE = 1089, MSG_ROUES = 5002;
enum : int {
  SC_REDEFINITION = 1, SC_NUMERO = 2, SC_ESSIEU = 3, SC_SYNTAXE = 4, SC_BD = 5, SC_LARGEUR = 8, SC_DIRECTIONS_AUTRE_TYPE = 9,
};
constexpr std::int32_t NX_CONVOI = 22, NMSG_CONVOI = 6;

struct Travail {
  SURCH_CONVOI c;
  std::int32_t numero = 0;
  bool valide = false;         // the number was taken: the convoy is written at the end
  bool sans_structure = false;  // read through, never stored (message 1144 given)
  std::vector<char> titre;     // the heading's, or the stored one
  std::int32_t num_essieu_max = 0;
  bool premiers_axes = true;   // no direction clause yet
  bool refuse = false;         // a value out of its range: the convoy is not written
};

// A value of the convoy out of its range: said (message 1145), and the
// convoy is not written (its lines are still read).
void ADMETTRE(Travail& w, std::string_view mot, double x, Borne bas, double haut) {
  if (!SURCH_VALEUR_ADMISE("convoi " + std::to_string(w.numero), mot, x, bas, haut)) w.refuse = true;
}

// The same for a whole number of [bas, haut]; true when it is one.
bool ADMETTRE_ENTIER(Travail& w, std::string_view mot, double x, int bas, int haut) {
  if (SURCH_ENTIER_ADMIS("convoi " + std::to_string(w.numero), mot, x, bas, haut)) return true;
  w.refuse = true;
  return false;
}
constexpr std::int32_t ESSIEU_NUMERO_MAX = 10000;  // the axles of one convoy

int N() { return MDL_MODELE_MOD::MDL_NB_DDL; }
bool N_VALIDE() { return N() == 3 || N() == 6; }

void SLOTS_DEFAUT() {
  TVD_X(CONVOI_X_NUMERO) = 1;
  TVD_X(CONVOI_X_FILE) = 1;
  for (int i = 3; i <= 15 + N(); ++i) TVD_X(i) = 0;
  TVD_X(CONVOI_X_VOIES_CHARGEABLES) = 0;
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 22}) TVD_ICLE(i) = 0;
}

// Case 1: the number, the stored convoy as the starting values.
void ENTETE(Travail& w, const CAR_MOD::TabCar& CAR, bool& fin) {
  const auto titre = SURCH_TITRE_LU(CAR);
  w.numero = DEC_MOD::DEC_ENTIER_LU(TVD_X(CONVOI_X_NUMERO));
  if (w.numero < 1) {
    // The lines are still read, so that none is taken for a command; nothing is written.
    QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_NUMERO, w.numero);
    return;
  }
  if (!BD_NUM_MOD::BD_NUMERO_STOCKABLE("convoi", w.numero)) return;
  bool existe = false;
  int st = 0;
  SURCH_CONV_LIRE_EN_BD(w.c, w.numero, existe, st);
  if (st != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_BD);
    fin = true;
    return;
  }
  w.valide = true;
  if (titre) w.titre = *titre;
  if (!existe) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_REDEFINITION, w.numero);
  if (!titre) w.titre = w.c.TITRE;
  TVD_X(CONVOI_X_FILE) = w.c.NB_CAMIONS_FILE;
  TVD_X(CONVOI_X_VOIES_CHARGEABLES) = w.c.NB_VOIES_CHARGEES_MAX;
  TVD_ICLE(CONVOI_ICLE_LIMITE_VOIE) = w.c.NB_VOIES_CHARGEES_MAX >= 0 ? 1 : 0;
  TVD_X(CONVOI_X_LONGUEUR) = w.c.LONG_ENCOMBREMENT;
  TVD_X(CONVOI_X_LARGEUR) = w.c.LARG_ENCOMBREMENT;
  if (N_VALIDE()) {
    std::vector<double> loc(static_cast<std::size_t>(N())), glo(loc.size());
    bool est = false;
    int st_loc = 0, st_glo = 0;
    SURCH_CONV_LIRE_TABCOEF_DIR_LOC(w.c, est, loc, st_loc);
    SURCH_CONV_LIRE_TABCOEF_DIR_GLO(w.c, est, glo, st_glo);
    if (st_loc == 0 && st_glo == 0) {
      SURCH_FIXER_SLOTS(SLOT_DIR_LOCAL, loc);
      SURCH_FIXER_SLOTS(SLOT_DIR_GLOBAL, glo);
    } else {
      // Tables given under another problem type: dropped, and said.
      QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_DIRECTIONS_AUTRE_TYPE, w.numero);
      w.c.EST_DIR_GLO = w.c.EST_DIR_LOC = false;
    }
  }
  w.num_essieu_max = SURCH_CONV_NB_ESSIEU(w.c);
}

// Case 3: one axle group. A stored axle keeps what the group leaves out, and
// is rewritten only when the group gives its offsets again.
void ESSIEU(Travail& w, VUES::VueV VA) {
  // 0 (none given): the one after the last; a number below 0 or beyond
  // ESSIEU_NUMERO_MAX numbers no axle of a convoy (and would leave none
  // after it): refused, the convoy is not stored.
  std::int32_t n = 0;
  if (ADMETTRE_ENTIER(w, "essieu", TVD_X(CONVOI_X_ESSIEU), 0, ESSIEU_NUMERO_MAX))
    n = DEC_MOD::DEC_ENTIER_LU(TVD_X(CONVOI_X_ESSIEU));
  if (n == 0) n = std::min(w.num_essieu_max, ESSIEU_NUMERO_MAX - 1) + 1;
  w.num_essieu_max = n;
  TVD_X(CONVOI_X_ESSIEU) = 0;
  const auto& E = w.c.TAB_ESSIEUX;
  const auto trouve = std::find_if(E.begin(), E.begin() + std::min<std::ptrdiff_t>(w.c.NB_ESSIEU, std::ptrdiff_t(E.size())),
                                   [n](const SURCH_ESSIEU& e) { return e.NUM_ESSIEU == n; });
  bool ecrire = true;
  if (trouve != E.begin() + std::min<std::ptrdiff_t>(w.c.NB_ESSIEU, std::ptrdiff_t(E.size()))) {
    const double stocke[4] = {trouve->ABSCISSE, trouve->POIDS, trouve->IMPACT_L, trouve->IMPACT_T};
    for (int k = 0; k < 4; ++k)
      if (TVD_ICLE(CONVOI_ICLE_ABSCISSE_DONNEE + k) == 0) TVD_X(CONVOI_X_ABSCISSE + k) = stocke[k];
    QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_ESSIEU, n);
    ecrire = TVD_ICLE(CONVOI_ICLE_DECALAGES) != 0;
  }
  ADMETTRE(w, "ABSCISSE", TVD_X(CONVOI_X_ABSCISSE), Borne::LIBRE, LONGUEUR_MAX);
  ADMETTRE(w, "POIDS", TVD_X(CONVOI_X_POIDS), Borne::LIBRE, VALEUR_MAX);
  ADMETTRE(w, "CONTACT", TVD_X(CONVOI_X_CONTACT), Borne::POSITIVE_OU_NULLE, LONGUEUR_MAX);
  ADMETTRE(w, "CONTACT", TVD_X(CONVOI_X_LARGEUR_CONTACT), Borne::POSITIVE_OU_NULLE, LONGUEUR_MAX);
  if (ecrire) {
    SURCH_ESSIEU e;
    e.NUM_ESSIEU = n;
    e.ABSCISSE = TVD_X(CONVOI_X_ABSCISSE);
    e.POIDS = TVD_X(CONVOI_X_POIDS);
    e.IMPACT_L = TVD_X(CONVOI_X_CONTACT);
    e.IMPACT_T = TVD_X(CONVOI_X_LARGEUR_CONTACT);
    e.TAB_YL_ROUE = SURCH_LISTE_REELS(VA);
    for (double y : e.TAB_YL_ROUE) ADMETTRE(w, "DECALAGES", y, Borne::LIBRE, LONGUEUR_MAX);
    if (e.IMPACT_T <= 0 || e.TAB_YL_ROUE.empty()) QORERR_MOD::QORERR_SIGNALER(MSG_ROUES, 0);
    if (e.IMPACT_T <= 0) e.IMPACT_T = 0;
    if (e.TAB_YL_ROUE.empty()) e.TAB_YL_ROUE = {0.0};
    bool ok = false;
    SURCH_CONV_SOUMETTRE_ESSIEU(w.c, e, ok);
  }
  for (int k = 6; k <= 9; ++k) TVD_X(k) = 0, TVD_ICLE(k) = 0;
  TVD_ICLE(CONVOI_ICLE_DECALAGES) = 0;
}

// Cases 4 and 5: a direction clause starts its table again from zeros (the
// first clause of the command both tables).
void EFFACER_TABLE(Travail& w, bool globale) {
  const auto effacer = [&](bool glo) {
    const std::vector<double> zeros(std::size_t(std::max(N(), 0)), 0.0);
    SURCH_FIXER_SLOTS(glo ? SLOT_DIR_GLOBAL : SLOT_DIR_LOCAL, zeros);
    int st = 0;
    if (glo) {
      SURCH_CONV_FIXER_TABCOEF_DIR_GLO(w.c, zeros, st);
      w.c.EST_DIR_GLO = false;
    } else {
      SURCH_CONV_FIXER_TABCOEF_DIR_LOC(w.c, zeros, st);
      w.c.EST_DIR_LOC = false;
    }
  };
  if (w.premiers_axes) {
    effacer(true);
    effacer(false);
    w.premiers_axes = false;
  } else {
    effacer(globale);
  }
}

// The truck's length and width from its loaded axles when not given: the
// farthest contact edge along it, twice the farthest from its axis across.
void ENCOMBREMENT(const SURCH_CONVOI& c, double& longueur, double& largeur, bool longueur_donnee,
                  bool largeur_donnee) {
  double lmax = 0, ymax = 0, ymin = 0;
  for (std::int32_t i = 0; i < c.NB_ESSIEU && std::size_t(i) < c.TAB_ESSIEUX.size(); ++i) {
    const SURCH_ESSIEU& e = c.TAB_ESSIEUX[std::size_t(i)];
    if (e.POIDS == 0) continue;
    if (!longueur_donnee) lmax = std::max(lmax, e.ABSCISSE + 0.5 * e.IMPACT_L);
    if (largeur_donnee) continue;
    const double h = 0.5 * e.IMPACT_T;
    ymax = std::max(ymax, h);
    ymin = std::min(ymin, -h);
    for (double y : e.TAB_YL_ROUE) {
      ymax = std::max(ymax, y + h);
      ymin = std::min(ymin, y - h);
    }
  }
  if (!longueur_donnee) longueur = lmax;
  if (!largeur_donnee) largeur = 2 * std::max(std::abs(ymax), std::abs(ymin));
}

// Whether every wheel of a loaded axle stands within half the width of the axis.
bool ROUES_DANS_LA_LARGEUR(const SURCH_CONVOI& c, double largeur) {
  for (std::int32_t i = 0; i < c.NB_ESSIEU && std::size_t(i) < c.TAB_ESSIEUX.size(); ++i) {
    const SURCH_ESSIEU& e = c.TAB_ESSIEUX[std::size_t(i)];
    if (e.POIDS == 0) continue;
    for (double y : e.TAB_YL_ROUE)
      if (std::abs(y) > largeur / 2) return false;
  }
  return true;
}

// Case 2: the convoy completed and written.
void FIN(Travail& w) {
  if (!w.valide || w.sans_structure) return;
  if (!SURCH_ENTIER_ADMIS("convoi " + std::to_string(w.numero), "FILE", TVD_X(CONVOI_X_FILE), 1, CAMIONS_FILE_MAX))
    w.refuse = true;
  ADMETTRE(w, "LONGUEUR", TVD_X(CONVOI_X_LONGUEUR), Borne::POSITIVE_OU_NULLE, LONGUEUR_MAX);
  ADMETTRE(w, "LARG", TVD_X(CONVOI_X_LARGEUR), Borne::POSITIVE_OU_NULLE, LONGUEUR_MAX);
  for (double c : w.c.COEFFS_TRANS_RF) ADMETTRE(w, "COEF", c, Borne::LIBRE, VALEUR_MAX);
  if (N_VALIDE())
    for (int slot : {SLOT_DIR_LOCAL, SLOT_DIR_GLOBAL})
      for (double c : SURCH_SLOTS(slot, N())) ADMETTRE(w, "AXES", c, Borne::LIBRE, VALEUR_MAX);
  if (w.refuse) return;
  const bool longueur_donnee = TVD_X(CONVOI_X_LONGUEUR) > 0, largeur_donnee = TVD_X(CONVOI_X_LARGEUR) > 0;
  double longueur = TVD_X(CONVOI_X_LONGUEUR), largeur = TVD_X(CONVOI_X_LARGEUR);
  ENCOMBREMENT(w.c, longueur, largeur, longueur_donnee, largeur_donnee);
  if (!ROUES_DANS_LA_LARGEUR(w.c, largeur)) {
    // A convoy whose wheels leave the truck is not written: the stored one stays.
    QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_LARGEUR, w.numero);
    return;
  }
  w.c.TITRE = w.titre;
  w.c.NB_CAMIONS_FILE = DEC_MOD::DEC_ENTIER_LU(TVD_X(CONVOI_X_FILE));
  w.c.NB_VOIES_CHARGEES_MAX =
      TVD_ICLE(CONVOI_ICLE_LIMITE_VOIE) == 1 ? DEC_MOD::DEC_ENTIER_LU(TVD_X(CONVOI_X_VOIES_CHARGEABLES)) : -1;
  w.c.LONG_ENCOMBREMENT = longueur;
  w.c.LARG_ENCOMBREMENT = largeur;
  w.c.LARGEUR_DEFINIE = largeur_donnee;
  if (N_VALIDE()) {
    const bool locale = SURCH_SLOTS_NON_NULS(SLOT_DIR_LOCAL, N());
    bool globale = SURCH_SLOTS_NON_NULS(SLOT_DIR_GLOBAL, N());
    if (!locale && !globale) {
      // A unit load downwards along the vertical of the problem type.
      TVD_X(SLOT_DIR_GLOBAL - 1 + MDL_MODELE_MOD::MDL_NB_COORD) = -1.0;
      globale = true;
    }
    int st = 0;
    if (locale) SURCH_CONV_FIXER_TABCOEF_DIR_LOC(w.c, SURCH_SLOTS(SLOT_DIR_LOCAL, N()), st);
    if (globale) SURCH_CONV_FIXER_TABCOEF_DIR_GLO(w.c, SURCH_SLOTS(SLOT_DIR_GLOBAL, N()), st);
  }
  int st = 0;
  SURCH_CONV_ECRIRE_EN_BD(w.c, w.numero, st);
  if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_BD);
}

}  // namespace

void SURCH_DEF_CONV(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_CONVOI();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  SLOTS_DEFAUT();
  Travail w;
  // Its direction tables take the structure's size: without a structure
  // the lines are read and nothing is stored.
  w.sans_structure = !MDL_MODELE_MOD::MDL_STRUCTURE_DEFINIE("convoi ignore");
  std::int32_t position = CONVOI_POS_ENTETE;
  for (;;) {
    int e = 0;
    const std::int32_t depart = position;
    const int cas = g.decoder(position, NX_CONVOI, NMSG_CONVOI, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    SURCH_MESSAGES_DRAPEAUX(MSG_COMPOSANTE, NMSG_CONVOI, g.nb_msg_leves());
    bool fin = false;
    switch (cas) {
      case CONVOI_CAS_ENTETE:
        ENTETE(w, CAR, fin);
        if (fin) return;
        position = CONVOI_POS_CLAUSE;
        break;
      case CONVOI_CAS_FIN:
        return FIN(w);
      case CONVOI_CAS_ESSIEU:
        ESSIEU(w, VA);
        position = CONVOI_POS_ESSIEUX;
        break;
      case CONVOI_CAS_AXES_GLOBAUX:
        EFFACER_TABLE(w, true);
        position = CONVOI_POS_GLOBAL_REPRISE;
        break;
      case CONVOI_CAS_AXES_LOCAUX:
        EFFACER_TABLE(w, false);
        position = CONVOI_POS_LOCAL_REPRISE;
        break;
      case CONVOI_CAS_COEFFICIENTS:
        w.c.COEFFS_TRANS_RF = SURCH_LISTE_REELS(VA);
        TVD_ICLE(CONVOI_ICLE_COEFFICIENTS) = 0;
        position = CONVOI_POS_COEF;
        break;
      default:  // a syntax error: the line was skipped, read again from the same step
        QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_SYNTAXE);
        position = depart;
        break;
    }
  }
}
