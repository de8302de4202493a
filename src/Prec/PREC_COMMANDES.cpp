// The CABLE and PRECONTRAINTE commands.
//
// Slots of CABLE (grammar CABLE): X(1) number, X(2) step, X(3) device,
// X(6..8) point coordinates, X(9) bearing or radius, X(10) slope, X(11)
// tendons, X(12) X(13) sheathed lengths; ICLE(2) interior/exterior, ICLE(3)
// point code, ICLE(4) TENSION (0) or TENSION2 (1), ICLE(5) the ends, ICLE(6)
// tendons one after another.
// Slots of PRECONTRAINTE (grammar PRECONTRAINTE): X(1) number, X(2..16) the
// characteristics as the grammar's source lists them; ICLE(1) 480 when
// pre-tensioned, ICLE(2) the sealing law's keyword.
#include "Prec/PREC_COMMANDES.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_COUPES_TRANSVERSALES.hpp"
#include "Prec/PREC_GRAMMAIRES_MOD.hpp"

namespace {

using namespace PREC_GRAMMAIRES_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

enum : int { MSG_CABLE = 1100, MSG_DISPOSITIF = 1101 };
enum : int {
  ST_SYNTAXE_DISPO = 1, ST_BD = 2, ST_REDEFINITION = 3, ST_DISPO_CABLE = 4, ST_SYNTAXE_CABLE = 5, ST_SYNTAXE_POINT = 6
};
enum : int { ST_GISEMENT_PLAN = 10 };
enum : int { ST_SIGMA_FPRG = 4, ST_PERTE_SIGMA = 5, ST_EP_NUL = 6 };
constexpr double PAS_DEFAUT = 0.25;

// The title of the heading line, when one was given.
std::optional<std::vector<char>> TITRE_LU(const CAR_MOD::TabCar& CAR) {
  if (DEC_MOD::DEC_LG_CHAINE <= 0) return std::nullopt;
  const auto t = CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE);
  return std::vector<char>(t.begin(), t.end());
}

// The number of the heading: false (message 1116) when it is no integer.
// The heading's number, in the first real slot of every grammar of the folder.
static_assert(CABLE_X_NUMERO == 1 && PRECONTRAINTE_X_NUMERO == 1);
bool NUMERO_LU(std::int32_t& num) { return DEC_MOD::DEC_ENTIER(TVD_X(CABLE_X_NUMERO), num); }

// ---- CABLE ----------------------------------------------------------------------------------

struct TravailCable {
  std::int32_t numero = 0;
  bool valide = false;  // the heading was taken: the cable is written at the end
  CBL_MOD::CBL_CABLE c;
  std::vector<char> titre;
  std::vector<std::int32_t> bars;
  bool point_donne = false;  // a trace point was given in this command
};

void CBL_SLOTS_DEFAUT() {
  for (int i = CABLE_X_NUMERO; i <= CABLE_X_GAINE_EXTREMITE; ++i) TVD_X(i) = 0;
  TVD_X(CABLE_X_PAS) = PAS_DEFAUT;
  TVD_X(CABLE_X_DISPOSITIF) = 1;
  TVD_X(CABLE_X_TENDONS) = 1;
  for (int i : {CABLE_ICLE_EXTERIEUR, CABLE_ICLE_CODE_POINT, CABLE_ICLE_TENSION2, CABLE_ICLE_UN_APRES_L_AUTRE})
    TVD_ICLE(i) = 0;
  TVD_ICLE(CABLE_ICLE_EXTREMITES) = 1;
}

// Case 1: the stored cable, when there is one, gives the starting values.
void CBL_ENTETE(TravailCable& w, const CAR_MOD::TabCar& CAR) {
  auto titre = TITRE_LU(CAR);
  if (!NUMERO_LU(w.numero) || !BD_NUM_MOD::BD_NUMERO_STOCKABLE("cable", w.numero)) return;
  w.valide = true;
  bool existe = false;
  int st = 0;
  CBL_MOD::CBL_LIRE_EN_BD(w.c, w.numero, existe, st);
  if (st != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, w.numero, ST_BD);
    w.valide = false;
    return;
  }
  if (titre) w.titre = std::move(*titre);
  if (!existe) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, w.numero, ST_REDEFINITION);
  if (!titre) {
    std::int32_t lg = 0;
    CBL_MOD::CBL_LIRE_NOM(w.c, lg);
    w.titre.assign(std::size_t(std::max(lg, 0)), ' ');
    CBL_MOD::CBL_LIRE_NOM(w.c, lg, w.titre);
  }
  w.bars.assign(std::size_t(CBL_MOD::CBL_NB_BAR(w.c)), 0);
  CBL_MOD::CBL_LIRE_NUMBAR(w.c, w.bars);
  double pas = 0, gor = 0, gex = 0;
  std::int32_t dispo = 0, simul = 0, typ = 0;
  CBL_MOD::CBL_LIRE_CARA(w.c, &pas, &dispo, &simul, &typ, nullptr, &gor, &gex);
  TVD_X(CABLE_X_PAS) = pas;
  TVD_X(CABLE_X_DISPOSITIF) = dispo;
  TVD_X(CABLE_X_TENDONS) = std::abs(simul);
  TVD_ICLE(CABLE_ICLE_UN_APRES_L_AUTRE) = simul < 0 ? 1 : 0;
  TVD_X(CABLE_X_GAINE_ORIGINE) = gor;
  TVD_X(CABLE_X_GAINE_EXTREMITE) = gex;
  // Codes 5 and 6 jack and anchor one end, then the other: TENSION2.
  TVD_ICLE(CABLE_ICLE_TENSION2) = typ > 4 ? 1 : 0;
  TVD_ICLE(CABLE_ICLE_EXTREMITES) = typ > 4 ? typ - 4 : typ;
}

// Case 2: a trace point; the first of the command replaces the stored trace.
void CBL_POINT(TravailCable& w) {
  if (!w.point_donne) {
    CBL_MOD::CBL_VIDER(w.c);
    w.point_donne = true;
  }
  int code = TVD_ICLE(CABLE_ICLE_CODE_POINT);
  double a9 = TVD_X(CABLE_X_GISEMENT), a10 = TVD_X(CABLE_X_PENTE);
  // A plane frame's slope is in the plane of the frame: codes 1 and 2 and
  // the two angles exchange. A bearing there would lift the cable out of the
  // frame's plane: refused, and the cable is not stored with that trace.
  if (MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_PLAN && (code == 1 || code == 3)) {
    if (w.valide) QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, w.numero, ST_GISEMENT_PLAN);
    w.valide = false;
    return;
  }
  if (MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_PLAN) {
    if (code == 1 || code == 2) code = 3 - code;
    if (code != 6) std::swap(a9, a10);
  }
  const int ext = TVD_ICLE(CABLE_ICLE_EXTERIEUR);
  CBL_MOD::CBL_POINT p;
  CBL_MOD::CBL_CREER_POINT(p, code, ext, a9, a10, TVD_X(CABLE_X_COORD_X), TVD_X(CABLE_X_COORD_Y), TVD_X(CABLE_X_COORD_Z));
  bool ok = false;
  CBL_MOD::CBL_AJOUTER_POINT_AU_CABLE(w.c, p, ok);
  for (int k = 0; ok && code == CBL_MOD::PT_CERCLE && k < 3; ++k) {
    CBL_MOD::CBL_POINT q;
    CBL_MOD::CBL_CREER_POINT(q, CBL_MOD::PT_AUX_CERCLE, ext, 0, 0, 0, 0, 0);
    CBL_MOD::CBL_AJOUTER_POINT_AU_CABLE(w.c, q, ok);
  }
  if (!ok) {
    // No room for the trace: the cable is not written with part of it.
    QORERR_MOD::QORERR_SIGNALER(1064, 2, 1);
    w.valide = false;
  }
}

// Case 4: the record is built and written. A number of tendons below one is
// refused (its sign only says how they are tensioned): the cable is not
// written.
void CBL_ENREGISTRER(TravailCable& w) {
  std::int32_t unites = 0;
  if (!DEC_MOD::DEC_ENTIER(TVD_X(CABLE_X_TENDONS), unites, "tendons")) return;
  if (unites < 1)
    return DEC_MOD::DEC_REFUSER_VALEUR("cable " + std::to_string(w.numero), "TENDONS", TVD_X(CABLE_X_TENDONS), "au moins 1");
  CBL_MOD::CBL_FIXER_NUM_CABLE(w.c, w.numero);
  CBL_MOD::CBL_FIXER_NOM(w.c, w.titre);
  CBL_MOD::CBL_FIXER_NUMBAR(w.c, w.bars);
  double pas = TVD_X(CABLE_X_PAS) > 0 ? TVD_X(CABLE_X_PAS) : PAS_DEFAUT;
  std::int32_t dispo = 0, simul = 0;
  if (!DEC_MOD::DEC_ENTIER(TVD_X(CABLE_X_DISPOSITIF), dispo) || dispo < 1) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, w.numero, ST_DISPO_CABLE);
    dispo = 1;
  }
  simul = unites;
  if (TVD_ICLE(CABLE_ICLE_UN_APRES_L_AUTRE) != 0) simul = -simul;
  std::int32_t typ = TVD_ICLE(CABLE_ICLE_EXTREMITES);
  if (TVD_ICLE(CABLE_ICLE_TENSION2) != 0) typ = (typ == 1 || typ == 3) ? 5 : 6;
  double gor = TVD_X(CABLE_X_GAINE_ORIGINE), gex = TVD_X(CABLE_X_GAINE_EXTREMITE);
  CBL_MOD::CBL_FIXER_CARA(w.c, &pas, &dispo, &simul, &typ, &gor, &gex, nullptr);
  int st = 0;
  CBL_MOD::CBL_ECRIRE_EN_BD(w.c, st);
  if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, w.numero, ST_BD);
}

// ---- PRECONTRAINTE ------------------------------------------------------------------------

struct TravailDispositif {
  std::int32_t numero = 0;
  bool valide = false;
  PRC_MOD::PRC_DISPOSITIF d;
  std::vector<char> titre;
};

void PRC_SLOTS_DEFAUT() {
  for (int i = PRECONTRAINTE_X_NUMERO; i <= PRECONTRAINTE_X_RAPPORT; ++i) TVD_X(i) = 0;
  TVD_X(PRECONTRAINTE_X_RELAXATION) = -1;
  for (int i = 1; i <= 3; ++i) TVD_ICLE(i) = 0;
}

// The stored characteristics of a device into their slots, and back: x[i]
// is slot i (PRECONTRAINTE_X_...).
PRC_MOD::CaraPrec PRC_SLOTS(double (&x)[17], bool& pret, std::int32_t& loi) {
  return {&x[2], &x[3], &x[4], &x[5], &x[6], &x[7], &x[16], &x[8], &x[9], &x[10], &x[14], &pret, &loi,
          &x[11], &x[12], &x[13]};
}

void PRC_ENTETE(TravailDispositif& w, const CAR_MOD::TabCar& CAR) {
  auto titre = TITRE_LU(CAR);
  if (!NUMERO_LU(w.numero) || !BD_NUM_MOD::BD_NUMERO_STOCKABLE("dispositif", w.numero)) return;
  w.valide = true;
  bool existe = false;
  int st = 0;
  PRC_MOD::PRC_LIRE_EN_BD(w.d, w.numero, existe, st);
  if (st != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, w.numero, ST_BD);
    w.valide = false;
    return;
  }
  if (titre) w.titre = std::move(*titre);
  if (!existe) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, w.numero, ST_REDEFINITION);
  if (!titre) {
    std::int32_t lg = 0;
    PRC_MOD::PRC_LIRE_NOM(w.d, lg);
    w.titre.assign(std::size_t(std::max(lg, 0)), ' ');
    PRC_MOD::PRC_LIRE_NOM(w.d, lg, w.titre);
  }
  double x[17] = {};
  bool pret = false;
  std::int32_t loi = 0;
  PRC_MOD::PRC_LIRE_CARA(w.d, PRC_SLOTS(x, pret, loi));
  for (int i = PRECONTRAINTE_X_SECTION; i <= PRECONTRAINTE_X_GLISSEMENT; ++i) TVD_X(i) = x[i];
  TVD_X(PRECONTRAINTE_X_RELAXATION) = x[PRECONTRAINTE_X_RELAXATION];
  if (pret) TVD_ICLE(PRECONTRAINTE_ICLE_PRETENSION) = QOR_MOTS_CLES::MOT_PRETENSION;
  static constexpr std::array<int, 4> MOT_LOI = {0, QOR_MOTS_CLES::MOT_PARABOLIQUE, QOR_MOTS_CLES::MOT_LINEAIRE,
                                                 QOR_MOTS_CLES::MOT_BILINEAIRE};
  if (loi >= 1 && loi <= 3) TVD_ICLE(PRECONTRAINTE_ICLE_LOI) = MOT_LOI[std::size_t(loi)];
}

// The characteristics that no device can have, each named (message 1145):
// a negative section, draw-in, tension, friction coefficient or modulus
// (these would reverse the losses or stop the tensioning later). True when
// none is.
bool PRC_ADMISSIBLE(const TravailDispositif& w) {
  struct Regle {
    int slot;
    const char* mot;
  };
  static constexpr Regle POSITIFS[] = {{PRECONTRAINTE_X_SECTION, "SECTION"}, {PRECONTRAINTE_X_RENTREE, "RENTREE"},
                                       {PRECONTRAINTE_X_TENSION, "TENSION"}, {PRECONTRAINTE_X_YOUNG, "YOUNG"},
                                       {PRECONTRAINTE_X_PHI, "PHI"},         {PRECONTRAINTE_X_PSI, "PSI"}};
  bool ok = true;
  for (const auto& r : POSITIFS)
    if (TVD_X(r.slot) < 0) {
      DEC_MOD::DEC_REFUSER_VALEUR("dispositif " + std::to_string(w.numero), r.mot, TVD_X(r.slot), "positif ou nul");
      ok = false;
    }
  return ok;
}

void PRC_ENREGISTRER(TravailDispositif& w) {
  if (!PRC_ADMISSIBLE(w)) return;
  PRC_MOD::PRC_FIXER_NUM_DISPO_PREC(w.d, w.numero);
  PRC_MOD::PRC_FIXER_NOM(w.d, w.titre);
  double x[17] = {};
  for (int i = PRECONTRAINTE_X_NUMERO; i <= PRECONTRAINTE_X_RELAXATION; ++i) x[i] = TVD_X(i);
  if (x[15] > 0) x[10] = x[15] * x[9];
  x[16] = x[16] > 0 ? x[16] : std::abs(x[16]) < 0.001 ? 500000.0 : -1.0;
  bool pret = TVD_ICLE(PRECONTRAINTE_ICLE_PRETENSION) == QOR_MOTS_CLES::MOT_PRETENSION;
  const int mot_loi = TVD_ICLE(PRECONTRAINTE_ICLE_LOI);
  std::int32_t loi = mot_loi == QOR_MOTS_CLES::MOT_LINEAIRE     ? PRC_MOD::SCELL_LINEAIRE
                     : mot_loi == QOR_MOTS_CLES::MOT_BILINEAIRE ? PRC_MOD::SCELL_BILINEAIRE
                                                                : PRC_MOD::SCELL_PARABOLIQUE;
  x[11] = std::max(0.0, x[11]);
  x[12] = std::max(x[12], x[11]);
  x[13] = std::clamp(x[13], 0.0, 1.0);
  x[14] = std::max(0.0, x[14]);
  // The checks report and the device is stored all the same.
  if (std::abs(x[5]) <= 0.0001) QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, w.numero, ST_EP_NUL);
  if (x[6] > 0 && x[4] > x[6]) QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, w.numero, ST_SIGMA_FPRG);
  if (x[14] > x[4]) QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, w.numero, ST_PERTE_SIGMA);
  PRC_MOD::PRC_ECRIRE_CARA(w.d, PRC_SLOTS(x, pret, loi));
  int st = 0;
  PRC_MOD::PRC_ECRIRE_EN_BD(w.d, st);
  if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, w.numero, ST_BD);
}

}  // namespace

void CBL_DEFINITION_CABLE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_CABLE();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  CBL_SLOTS_DEFAUT();
  TravailCable w;
  std::int32_t position = CABLE_POS_ENTETE;
  for (;;) {
    TVD_ICLE(CABLE_ICLE_CODE_POINT) = 0;
    for (int i = CABLE_X_COORD_X; i <= CABLE_X_PENTE; ++i) TVD_X(i) = 0;
    int e = 0;
    const int cas = g.decoder(position, CABLE_X_GAINE_EXTREMITE, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case CABLE_CAS_ENTETE:
        CBL_ENTETE(w, CAR);
        position = CABLE_POS_LIGNE;
        break;
      case CABLE_CAS_POINT:
        CBL_POINT(w);
        position = CABLE_POS_POINT_LIGNE;
        break;
      case CABLE_CAS_BARRES: {
        w.bars.clear();
        for (double v : MDL_MODELE_MOD::MDL_LISTE_LUE(VA)) {
          std::int32_t n = 0;
          if (DEC_MOD::DEC_ENTIER(v, n)) w.bars.push_back(n);
        }
        position = CABLE_POS_LIGNE;
        break;
      }
      case CABLE_CAS_FIN:
        if (w.valide) CBL_ENREGISTRER(w);
        return;
      case CABLE_CAS_SYNTAXE_ENTETE:
        // The command's lines are still read, so that none of them is taken
        // for a command; nothing is written.
        QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, w.numero, ST_SYNTAXE_CABLE);
        w.valide = false;
        position = CABLE_POS_LIGNE;
        break;
      case CABLE_CAS_SYNTAXE_POINT:  // the point is left out: said with the form of a point
        QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, w.numero, ST_SYNTAXE_POINT);
        position = CABLE_POS_POINT_LIGNE;
        break;
      default:  // a syntax error on a line of the cable's words
        QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, w.numero, ST_SYNTAXE_CABLE);
        position = CABLE_POS_LIGNE;
        break;
    }
  }
}

void PRC_DEFINITION_PRECONTRAINTE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK,
                                  int& ier) {
  auto& g = GRAM_PRECONTRAINTE();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  PRC_SLOTS_DEFAUT();
  TravailDispositif w;
  std::int32_t position = PRECONTRAINTE_POS_ENTETE;
  for (;;) {
    int e = 0;
    const int cas = g.decoder(position, PRECONTRAINTE_X_RELAXATION, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case PRECONTRAINTE_CAS_ENTETE:
        PRC_ENTETE(w, CAR);
        position = PRECONTRAINTE_POS_LIGNE;
        break;
      case PRECONTRAINTE_CAS_FIN:
        if (w.valide) PRC_ENREGISTRER(w);
        return;
      case PRECONTRAINTE_CAS_SYNTAXE_ENTETE:
        QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, w.numero, ST_SYNTAXE_DISPO);
        w.valide = false;
        position = PRECONTRAINTE_POS_LIGNE;
        break;
      default:
        QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, w.numero, ST_SYNTAXE_DISPO);
        position = PRECONTRAINTE_POS_LIGNE;
        break;
    }
  }
}

std::span<const DEC_COMMANDES_MOD::Commande> PREC_TABLE_COMMANDES() {
  using namespace QOR_MOTS_CLES;
  static constexpr std::array<DEC_COMMANDES_MOD::Commande, 3> TABLE = {{
      {MOT_CABLE, CBL_DEFINITION_CABLE},                  // cable definition
      {MOT_PRECONTRAINTE, PRC_DEFINITION_PRECONTRAINTE},  // prestressing device
      {MOT_COUPE, PREC_COUPES_TRANSVERSALES},             // transverse cuts of bars
  }};
  return TABLE;
}
