// FEU_OPTIONS_ANALYSE: the fire analysis options and their command.
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_GRAMMAIRES_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace FEU_OPTIONS_ANALYSE {

void FEU_OPTIONS_DEFAUT() {
  NB_ITER_MAX = NB_ITER_MAX_DEFAUT;
  PERIODE_AXES = PERIODE_AXES_DEFAUT;
  OPT_AXES_FROIDS = OPT_GROUPE_10 = OPT_CARA_CHAUD_PHASAGE = false;
}

void FEU_OPTIONS_INSTALLER_RANGEE() {
  // Row 49: a logical of the fire run (false: not one of these options),
  // the two integers, the three switches.
  QOR_SAV_COMMONS_MOD::QOR_SAV_INSTALLER_RANGEE(QOR_SAV_COMMONS_MOD::RJ_FEU_ANALYSE, [](int sens, int& ier) {
    using VLD_MODULE::Tableau1;
    constexpr int ECHEC = QOR_SAV_COMMONS_MOD::SAV_ECHEC_TRANSFERT;
    std::array<bool, 1> tete{false};
    std::array<std::int32_t, 2> n{NB_ITER_MAX, PERIODE_AXES};
    std::array<bool, 3> b{OPT_AXES_FROIDS, OPT_GROUPE_10, OPT_CARA_CHAUD_PHASAGE};
    if (!BD_NUM_MOD::BD_TRANSFERER(Tableau1<bool>(tete.data(), 1), ier, ECHEC) ||
        !BD_NUM_MOD::BD_TRANSFERER(Tableau1<std::int32_t>(n.data(), 2), ier, ECHEC) ||
        !BD_NUM_MOD::BD_TRANSFERER(Tableau1<bool>(b.data(), 3), ier, ECHEC))
      return false;
    if (sens == 1) {
      NB_ITER_MAX = n[0];
      PERIODE_AXES = n[1];
      OPT_AXES_FROIDS = b[0];
      OPT_GROUPE_10 = b[1];
      OPT_CARA_CHAUD_PHASAGE = b[2];
    }
    return true;
  });
}

}  // namespace FEU_OPTIONS_ANALYSE

namespace {

// What the command read that changes nothing: ITERATIONS or PERIODE
// without their number (the option keeps its value), and the group given
// again in the same command (each option takes the last value given).
struct ValeursAbsentes {
  int attendu = 0;  // the word whose number is due (0: none)
  std::vector<int> sans_nombre;
};

void LOC_SIGNALER_SANS_VALEUR(ValeursAbsentes& v, bool repete) {
  using namespace FEU_OPTIONS_ANALYSE;
  for (const int mot : v.sans_nombre) {
    const bool iterations = mot == QOR_MOTS_CLES::MOT_ITERATIONS;
    DEC_MOD::DEC_SIGNALER_SANS_EFFET(
        "ANALYSE, " + std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(mot)) + " sans nombre",
        (iterations ? "nombre maximal d'iterations garde : " + std::to_string(NB_ITER_MAX)
                    : "periode de mise a jour des axes gardee : " + std::to_string(PERIODE_AXES)));
  }
  v.sans_nombre.clear();
  if (repete)
    DEC_MOD::DEC_SIGNALER_SANS_EFFET("ANALYSE, " + std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(QOR_MOTS_CLES::MOT_PERIODEAXE)) +
                                         " donne plusieurs fois",
                                     "chaque option garde la derniere valeur donnee");
}

}  // namespace

void VEZO_DEF_ANALYSE_FEU(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  using namespace FEU_GRAMMAIRES_MOD;
  using namespace FEU_OPTIONS_ANALYSE;
  using namespace QOR_MOTS_CLES;
  using DEC_MOD::TVD_ICLE;
  using DEC_MOD::TVD_X;
  // Sub-messages of 2139: an iteration limit, an axis-update period not positive.
  enum : int { ST_ITERATIONS = 15, ST_PERIODE = 16 };
  auto& g = GRAM_ANALYSE();
  g.debut_commande(ier);
  TVD_X(ANALYSE_X_ITER_MAX) = NB_ITER_MAX;
  TVD_X(ANALYSE_X_PERIODE) = PERIODE_AXES;
  TVD_ICLE(ANALYSE_ICLE_AXES) = MOT_CONSTANTE;
  TVD_ICLE(ANALYSE_ICLE_GROUPE_10) = MOT_NON;
  TVD_ICLE(ANALYSE_ICLE_PHASAGE) = MOT_REUTIL1;
  DEC_MOD::DEC_LG_CHAINE = 0;
  std::int32_t position = ANALYSE_POS_DEBUT;
  int groupes_iterations = 0;
  const DEC_MOD::MarquesNonDonne marques{ANALYSE_X_ITER_MAX, ANALYSE_X_PERIODE};
  // ITERATIONS and PERIODE take a number: one that another token follows
  // (the command keyword is consumed before the watch).
  ValeursAbsentes absentes;
  const DEC_JETON_MOD::ObservateurJetons veille([&absentes] {
    const auto& t = DEC_MOD::DEC_ETAT_LECTEUR;
    if (absentes.attendu != 0 && t.type != DEC_MOD::JETON_NOMBRE) absentes.sans_nombre.push_back(absentes.attendu);
    const bool mot = t.type == DEC_MOD::JETON_MOT;
    absentes.attendu = mot && (t.code == MOT_ITERATIONS || t.code == MOT_PERIODE) ? t.code : 0;
  });
  for (;;) {
    int e = 0;
    // A slot no number fills stays NaN: its option keeps its value.
    TVD_X(ANALYSE_X_ITER_MAX) = TVD_X(ANALYSE_X_PERIODE) = std::numeric_limits<double>::quiet_NaN();
    const int cas = g.decoder(position, ANALYSE_X_PERIODE, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    position = ANALYSE_POS_SUITE;
    if (cas == ANALYSE_CAS_ITERATIONS) ++groupes_iterations;
    LOC_SIGNALER_SANS_VALEUR(absentes, cas == ANALYSE_CAS_ITERATIONS && groupes_iterations == 2);
    switch (cas) {
      case ANALYSE_CAS_ITERATIONS: {
        if (std::isnan(TVD_X(ANALYSE_X_ITER_MAX))) TVD_X(ANALYSE_X_ITER_MAX) = NB_ITER_MAX;
        if (std::isnan(TVD_X(ANALYSE_X_PERIODE))) TVD_X(ANALYSE_X_PERIODE) = PERIODE_AXES;
        std::int32_t n = 0, p = 0;
        if (DEC_MOD::DEC_ENTIER(TVD_X(ANALYSE_X_ITER_MAX), n, "iterations")) {
          if (n > 0) NB_ITER_MAX = n;
          else QORERR_MOD::QORERR_SIGNALER(FEU_COMMANDES::MSG_INCENDIE, n, ST_ITERATIONS);
        }
        if (DEC_MOD::DEC_ENTIER(TVD_X(ANALYSE_X_PERIODE), p, "periode")) {
          if (p > 0) PERIODE_AXES = p;
          else QORERR_MOD::QORERR_SIGNALER(FEU_COMMANDES::MSG_INCENDIE, p, ST_PERIODE);
        }
        break;
      }
      case ANALYSE_CAS_AXES: OPT_AXES_FROIDS = TVD_ICLE(ANALYSE_ICLE_AXES) == MOT_CONSTANTE; break;
      case ANALYSE_CAS_GROUPE_10: OPT_GROUPE_10 = TVD_ICLE(ANALYSE_ICLE_GROUPE_10) == MOT_OUI; break;
      case ANALYSE_CAS_PHASAGE: OPT_CARA_CHAUD_PHASAGE = TVD_ICLE(ANALYSE_ICLE_PHASAGE) == MOT_REUTIL2; break;
      default: return;  // the end of the command
    }
  }
}
