// SURCH_DEF_TABLIER: the deck command.
//
// Slots (grammar TABLIER): X(1) bridge class, X(9) traffic class (a class
// clause takes both, preset 1 and 2), X(2) influence-line step, X(10)
// diffusion length, X(4) X(5) X(8) width, lane count and number of a zone.
#include "Surch/SURCH_DEF_TABLIER.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Surch/SURCH_DECODAGE_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORSI_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"
#include "Surch/SURCH_GRAMMAIRES_MOD.hpp"
#include "Surch/SURCH_TABLIER_MOD.hpp"

namespace {

using namespace SURCH_GRAMMAIRES_MOD;
using namespace SURCH_TABLIER_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

constexpr int MSG_TABLIER = 1082;
// Texts of message 1082, parameter 1, by status.
enum : int {
  ST_LECTURE = 3, ST_REDEFINITION = 4, ST_BARRES = 5, ST_SYNTAXE = 6, ST_ECRITURE = 7, ST_LARGEUR = 8,
  ST_SANS_COEFFICIENTS = 9, ST_DISTRIBUTION_LONGUE = 10, ST_CHAINE = 11,
};
constexpr int SC_STATUT = 1, SC_ZONE = 2, SC_BARRE_DISTRIBUTION = 4;
constexpr std::int32_t NX_TABLIER = 10;
constexpr int CLASSE_MAX = 3;
constexpr std::int32_t ZONE_NUMERO_MAX = 1000;  // the zones of one deck

void MESSAGE(int sous_code, int statut) { QORERR_MOD::QORERR_SIGNALER(MSG_TABLIER, sous_code, statut); }

struct Travail {
  SURCH_TABLIER deck;
  bool existe = false;
  std::int32_t classe_pont = 1, option_classe = 2;
  double param_calcul = 0.5, longdiff = 0;
  std::vector<std::int32_t> barres;       // the deck bars known to the command
  std::vector<std::int32_t> zones_stockees;  // numbers of the zones stored before the command
  std::int32_t derniere_zone = 0;
  std::int32_t num_int_rep = 0;           // position of the distribution of the last bars clause
  bool pont_rep = false;                  // the bridge received that distribution
  bool abandon = false;                   // the lines are still read, nothing is stored
};

void SLOTS_DEFAUT() {
  for (int i = 1; i <= 5; ++i) TVD_ICLE(i) = 0;
  for (int i = 1; i <= 10; ++i) TVD_X(i) = 0;
  TVD_X(TABLIER_X_CLASSE) = 1;
  TVD_X(TABLIER_X_PAS) = 0.5;
  TVD_X(TABLIER_X_CLASSE_TRAFIC) = 2;
  TVD_X(TABLIER_X_ZONE) = std::numeric_limits<double>::quiet_NaN();  // no zone number given
}

// The stored deck, when there is one, gives the starting values. One that
// cannot be read: the command's lines are still read (none is taken for a
// command), nothing is stored.
void DEBUT(Travail& w) {
  bool existe = false;
  int st = 0;
  SURCH_TABLIER_LIRE_EN_BD(w.deck, existe, st);
  if (st != 0) {
    MESSAGE(SC_STATUT, ST_LECTURE);
    w.abandon = true;
    return;
  }
  if (!existe) return;
  MESSAGE(SC_STATUT, ST_REDEFINITION);
  w.existe = true;
  SURCH_TABLIER_LIRE_PARAM(w.deck, &w.option_classe, &w.classe_pont, &w.param_calcul, &w.longdiff);
  w.barres = w.deck.NUMS_BARRES_TAB;
  for (std::int32_t i = 1; i <= SURCH_TABLIER_NB_ZONES(w.deck); ++i) {
    std::int32_t num = 0;
    SURCH_TABLIER_LIRE_PARAM_ZONE(w.deck, i, &num, nullptr, nullptr, nullptr, nullptr);
    w.zones_stockees.push_back(num);
  }
}

// A zone: a stored zone of that number is updated in place, any other is added.
void ZONE(Travail& w) {
  // No number (the slot left NaN), or 0: the one after the zone before (0,
  // or -0, said). A number below 0 or beyond ZONE_NUMERO_MAX numbers no zone
  // of a deck: refused.
  const double x = TVD_X(TABLIER_X_ZONE);
  std::int32_t num = 0;
  if (!std::isnan(x)) {
    if (SURCH_DECODAGE_MOD::SURCH_ENTIER_ADMIS("tablier", "zone", x, 0, ZONE_NUMERO_MAX))
      num = DEC_MOD::DEC_ENTIER_LU(x);
    else
      w.abandon = true;
  }
  if (num == 0) {
    num = std::min(w.derniere_zone, ZONE_NUMERO_MAX - 1) + 1;
    if (x == 0) DEC_MOD::DEC_SIGNALER_VALEUR_PRISE("tablier", "zone", x, "numerotee " + std::to_string(num) + ", la suivante");
  }
  w.derniere_zone = num;
  std::int32_t pos = 0;
  if (w.existe) {
    const auto it = std::find(w.zones_stockees.begin(), w.zones_stockees.end(), num);
    if (it != w.zones_stockees.end()) {
      pos = std::int32_t(it - w.zones_stockees.begin()) + 1;
      MESSAGE(SC_ZONE, pos);
    }
  }
  if (pos == 0) {
    SURCH_ZONE_TABLIER z;
    z.NUM_ZONE = num;
    bool ok = false;
    SURCH_TABLIER_AJOUTER_ZONE(w.deck, z, ok);
    pos = w.deck.NB_ZONES;
  }
  // A width below zero, or beyond any deck, refuses the deck (a negative
  // width would shift the other zones' axes).
  if (!SURCH_DECODAGE_MOD::SURCH_VALEUR_ADMISE("tablier, zone " + std::to_string(num), "LARG", TVD_X(TABLIER_X_LARGEUR),
                                               SURCH_DECODAGE_MOD::Borne::POSITIVE_OU_NULLE,
                                               SURCH_DECODAGE_MOD::LONGUEUR_MAX))
    w.abandon = true;
  // VOIES 0, as no VOIES, leaves the lanes to the width.
  if (!SURCH_DECODAGE_MOD::SURCH_ENTIER_ADMIS("tablier, zone " + std::to_string(num), "VOIES", TVD_X(TABLIER_X_VOIES), 0,
                                              SURCH_DECODAGE_MOD::VOIES_MAX))
    w.abandon = true;
  const double largeur = std::max(0.0, TVD_X(TABLIER_X_LARGEUR));
  const std::int32_t voies = std::max(0, DEC_MOD::DEC_ENTIER_LU(TVD_X(TABLIER_X_VOIES)));
  SURCH_TABLIER_FIXER_PARAM_ZONE(w.deck, pos, nullptr, &largeur, &voies, &voies, nullptr);
  TVD_ICLE(TABLIER_ICLE_LARGEUR_DONNEE) = TVD_ICLE(TABLIER_ICLE_VOIES_DONNEES) = 0;
  TVD_X(TABLIER_X_LARGEUR) = TVD_X(TABLIER_X_VOIES) = 0;
  TVD_X(TABLIER_X_ZONE) = std::numeric_limits<double>::quiet_NaN();
}

// Whether the deck's bars follow each other along the deck, in the order
// given, each from the node where the one before ends: the lines of
// influence run along such a chain only. A deck that is no chain (parallel
// lines given as one list) is refused, naming the first bar that does not
// continue the one before it; a deck whose bars the structure lacks is
// checked by the run.
bool LOC_CHAINE(const SURCH_TABLIER& deck, VUES::VueK KB) {
  std::int32_t nb = 0;
  SURCH_TABLIER_LIRE_TAB_NUM_BARRE(deck, nb);
  if (nb < 2) return true;
  std::vector<std::int32_t> externes(std::size_t(nb), 0), internes(std::size_t(nb), 0);
  SURCH_TABLIER_LIRE_TAB_NUM_BARRE(deck, nb, externes);
  int e = 0;
  SURCH_TABLIER_NUMS_INT_BARRES(deck, PRS_MOD::PRS_LST_NUM_EXT_BAR, internes, e);
  if (e != 0) return true;
  const int rang = QRN_NOYAU_COMPATIBILITE::QRN_RUPTURE_TABLIER(internes, KB);
  if (rang < 2) return true;
  const std::size_t k = std::size_t(rang - 1);
  QORERR_MOD::QORERR_SIGNALER(MSG_TABLIER, SC_STATUT, ST_CHAINE,
                              "la barre " + std::to_string(externes[k]) + " ne part pas d'un bout de la barre " +
                                  std::to_string(externes[k - 1]) +
                                  " (les barres du tablier se suivent le long du tablier, dans l'ordre donne)");
  return false;
}

// The end: the deck completed and stored (unless its zones have no width,
// or its bars are no chain).
void FIN(Travail& w, VUES::VueK KB) {
  if (w.abandon || !LOC_CHAINE(w.deck, KB)) return;
  SURCH_TABLIER_FIXER_PARAM(w.deck, &w.option_classe, &w.classe_pont, &w.param_calcul, &w.longdiff);
  int st = 0;
  SURCH_TABLIER_MODIFIER_NB_VOIE_RF(w.deck, st);
  if (st != 0) {
    MESSAGE(SC_STATUT, ST_LARGEUR);
    return;
  }
  SURCH_TABLIER_CREER_AXES_ZONES(w.deck, MDL_MODELE_MOD::MDL_TYPE_PB);
  SURCH_TABLIER_ECRIRE_EN_BD(w.deck, st);
  if (st != 0) MESSAGE(SC_STATUT, ST_ECRITURE);
}

// The deck bars; more than the structure's bars is an error (the deck is
// stored all the same).
void BARRES(Travail& w, VUES::VueV VA) {
  TVD_ICLE(TABLIER_ICLE_BARRES) = 1;
  w.barres = SURCH_DECODAGE_MOD::SURCH_LISTE_ENTIERS(VA);
  // Bars are numbered from 1: a deck bar 0 or below is refused, the deck
  // is not stored.
  for (const std::int32_t b : w.barres)
    if (b < 1) {
      DEC_MOD::DEC_REFUSER_VALEUR("tablier", "BARRE", b, "numeros de barre a partir de 1");
      w.abandon = true;
      break;
    }
  SURCH_TABLIER_FIXER_NUMS_BARRES_TAB(w.deck, w.barres);
  SURCH_DORMEL_QORTAB_MOD::QORTAB_BARRESTABLIER(w.barres);
  if (std::int64_t(w.barres.size()) > MDL_MODELE_MOD::MDL_NB_BAR) MESSAGE(SC_STATUT, ST_BARRES);
}

// A distribution's bars: added to the deck. More bars than the deck: an
// error, the bridge does not receive it. A bar that is no deck bar: an error,
// the bridge receives it, and the deck is not stored.
void DISTRIBUTION(Travail& w, VUES::VueV VA) {
  const std::vector<std::int32_t> barres = SURCH_DECODAGE_MOD::SURCH_LISTE_ENTIERS(VA);
  SURCH_REP_TRANS r;
  r.NUMS_BARRES_REP_TRANS = barres;
  bool ok = false;
  SURCH_TABLIER_AJOUTER_REP_TRANS(w.deck, r, ok);
  w.num_int_rep = w.deck.NB_REPS_TRANS;
  w.pont_rep = false;
  if (w.barres.size() < barres.size()) return MESSAGE(SC_STATUT, ST_DISTRIBUTION_LONGUE);
  for (std::int32_t b : barres)
    if (std::find(w.barres.begin(), w.barres.end(), b) == w.barres.end()) {
      MESSAGE(SC_BARRE_DISTRIBUTION, b);
      w.abandon = true;
      break;
    }
  SURCH_DORMEL_QORTAB_MOD::QORTAB_STOCKERBARTRANS(barres);
  w.pont_rep = true;
}

// A distribution's coefficients (of two lists, the second); false without any.
bool COEFFICIENTS(Travail& w, VUES::VueV VA) {
  const std::vector<double> c = SURCH_DECODAGE_MOD::SURCH_LISTE_REELS(VA);
  for (double v : c)
    if (!SURCH_DECODAGE_MOD::SURCH_VALEUR_ADMISE("tablier", "COEFFICIENTS", v, SURCH_DECODAGE_MOD::Borne::LIBRE,
                                                 SURCH_DECODAGE_MOD::VALEUR_MAX))
      w.abandon = true;
  if (c.empty() || w.num_int_rep < 1) {
    MESSAGE(SC_STATUT, ST_SANS_COEFFICIENTS);
    return false;
  }
  SURCH_TABLIER_FIXER_COEFFS_REP_TRANS(w.deck, w.num_int_rep, c);
  if (w.pont_rep) SURCH_DORMEL_QORTAB_MOD::QORTAB_STOCKERREPTRANS(c);
  return true;
}

// A value of the deck out of its range: said (message 1145), and the deck
// is not stored (the lines are still read).
bool ADMIS_LONGUEUR(std::string_view mot, double x, bool positive, Travail& w) {
  using namespace SURCH_DECODAGE_MOD;
  if (SURCH_VALEUR_ADMISE("tablier", mot, x, positive ? Borne::POSITIVE : Borne::POSITIVE_OU_NULLE, LONGUEUR_MAX))
    return true;
  w.abandon = true;
  return false;
}

// A class or a step of 0 (or -0) is ignored, as the reference says: said,
// with the value kept.
void IGNORE(std::string_view mot, double x, const std::string& garde) {
  DEC_MOD::DEC_SIGNALER_SANS_EFFET("tablier", mot, x, "0 est ignore, " + garde);
}

bool ADMIS_ENTIER(std::string_view mot, double x, int haut, Travail& w) {
  if (SURCH_DECODAGE_MOD::SURCH_ENTIER_ADMIS("tablier", mot, x, 1, haut)) return true;
  w.abandon = true;
  return false;
}

}  // namespace

void SURCH_DEF_TABLIER(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK KB, int& ier) {
  auto& g = GRAM_TABLIER();
  g.debut_commande(ier);
  const DEC_MOD::MarquesNonDonne marques{TABLIER_X_ZONE};
  SLOTS_DEFAUT();
  // The bridge follows this command's clauses only.
  SURCH_DORMEL_QORSI_MOD::QORSI_RAZ();
  SURCH_DORMEL_QORTAB_MOD::QORTAB_RAZLONGDIFF();
  SURCH_DORMEL_QORTAB_MOD::QORTAB_RAZREPTRANS();
  Travail w;
  DEBUT(w);
  // Without a structure the deck's bars and axes mean nothing: its lines are
  // read and nothing is stored.
  if (!MDL_MODELE_MOD::MDL_STRUCTURE_DEFINIE("tablier ignore")) w.abandon = true;
  std::int32_t position = TABLIER_POS_CLAUSE;
  for (;;) {
    int e = 0;
    const int cas = g.decoder(position, NX_TABLIER, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case TABLIER_CAS_CLASSE:
        // The bridge classes 1 to 3 of the French rules, the traffic classes 1 to 3 of the Eurocode.
        if (TVD_X(TABLIER_X_CLASSE) != 0) {
          if (ADMIS_ENTIER("CLASSE", TVD_X(TABLIER_X_CLASSE), CLASSE_MAX, w))
            w.classe_pont = DEC_MOD::DEC_ENTIER_LU(TVD_X(TABLIER_X_CLASSE));
        } else {
          IGNORE("CLASSE", TVD_X(TABLIER_X_CLASSE), "classe du pont gardee : " + std::to_string(w.classe_pont));
        }
        if (TVD_X(TABLIER_X_CLASSE_TRAFIC) != 0) {
          if (ADMIS_ENTIER("CLASSEOPT", TVD_X(TABLIER_X_CLASSE_TRAFIC), CLASSE_MAX, w))
            w.option_classe = DEC_MOD::DEC_ENTIER_LU(TVD_X(TABLIER_X_CLASSE_TRAFIC));
        } else {
          IGNORE("CLASSEOPT", TVD_X(TABLIER_X_CLASSE_TRAFIC),
                 "classe de trafic gardee : " + std::to_string(w.option_classe));
        }
        position = TABLIER_POS_CLAUSE;
        break;
      case TABLIER_CAS_PARAMETRE:
        if (TVD_X(TABLIER_X_PAS) != 0) {
          if (ADMIS_LONGUEUR("PARAMETRE", TVD_X(TABLIER_X_PAS), true, w)) w.param_calcul = TVD_X(TABLIER_X_PAS);
        } else {
          char t[64];
          std::snprintf(t, sizeof t, "pas des lignes d'influence garde : %g m", w.param_calcul);
          IGNORE("PARAMETRE", TVD_X(TABLIER_X_PAS), t);
        }
        position = TABLIER_POS_CLAUSE;
        break;
      case TABLIER_CAS_ZONE:
        ZONE(w);
        position = TABLIER_POS_ZONE;
        break;
      case TABLIER_CAS_BARRES:
        BARRES(w, VA);
        position = TABLIER_POS_CLAUSE;
        break;
      case TABLIER_CAS_DISTRIBUTION:
        w.num_int_rep = 0;
        position = TABLIER_POS_DISTRIBUTION_LIGNE;
        break;
      case TABLIER_CAS_DISTRIBUTION_BARRES:
        DISTRIBUTION(w, VA);
        position = TABLIER_POS_COEFFICIENTS;
        break;
      case TABLIER_CAS_COEFFICIENTS:
        position = COEFFICIENTS(w, VA) ? TABLIER_POS_DISTRIBUTION_LIGNE : TABLIER_POS_CLAUSE;
        break;
      case TABLIER_CAS_DIFFUSION:
        if (!ADMIS_LONGUEUR("DIFFUSION", TVD_X(TABLIER_X_DIFFUSION), false, w)) TVD_X(TABLIER_X_DIFFUSION) = 0;
        w.longdiff = TVD_X(TABLIER_X_DIFFUSION);
        SURCH_DORMEL_QORTAB_MOD::QORTAB_STOCKERLONGDIFF(w.longdiff);
        position = TABLIER_POS_CLAUSE;
        break;
      case TABLIER_CAS_FIN:
        return FIN(w, KB);
      default:  // a syntax error: the line was skipped
        MESSAGE(SC_STATUT, ST_SYNTAXE);
        position = TABLIER_POS_LIGNE;
        break;
    }
  }
}
