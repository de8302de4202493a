// Eccentricity (code 60), hinge (code 61) and orientation angle (code 62)
// commands. The three share one loop: a line names bars (a list, or item 11
// for every bar defined so far), an unknown bar number creates the bar, and
// the line's values are applied to each bar through the kernel facade.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

using namespace MDL_MODELE_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace S = MDL_GRAMMAIRES_MOD;  // the named slots of the grammars

namespace {

enum : int { CAS_LIGNE = 1, CAS_FIN = 2, CAS_SYNTAXE = 3 };
constexpr int CODE_ORIENTATION = 300;

// Messages of one command.
struct Messages {
  int numero_barre;    // bar number below 1 (parameter: the number)
  int maximum;         // bar maximum (parameter 1)
  int redefinition;    // warning (parameter: the number)
  int erreurs;         // 2 syntax, 3 refused by the kernel
  int ignore;          // component absent from the problem type (parameter: i), 0 none
};

// Applies the line to one bar; returns false to drop the line's remaining bars.
using Application = std::function<bool(std::int32_t i, std::int32_t b, bool existe, const Messages& m)>;


// The line's bars: every bar (item 11) or the list, created when unknown.
// Returns false when the bar maximum ends the command.
bool EAB_BARRES(VueV VA, const Messages& m, const Application& appliquer) {
  if (TVD_ICLE(S::PROP_ICLE_TOUT) == 1) {
    for (std::int32_t i = 1; i <= MDL_NB_BAR; ++i) {
      std::int32_t b = 0;
      PRS_MOD::PRS_LIRE_NUM_BAR(i, b);
      if (!appliquer(i, b, true, m)) break;
    }
    return true;
  }
  for (double v : MDL_LISTE_LUE(VA)) {
    std::int32_t b = 0;
    if (!DEC_MOD::DEC_ENTIER(v, b, "barre")) continue;
    if (b < 1) {
      QORERR_MOD::QORERR_SIGNALER(m.numero_barre, b);
      continue;
    }
    std::int32_t i = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(b, i);
    const bool existe = i != 0;
    if (!existe && !MDL_CREER_BARRE(b, i)) {
      QORERR_MOD::QORERR_SIGNALER(m.maximum, 1);
      return false;
    }
    if (!appliquer(i, b, existe, m)) break;
  }
  return true;
}

// The loop of the three commands. `effacer` clears the slots of a line;
// `refus` may turn a decoded line into a syntax error; `apres_appel` runs
// after every call of the interpreter and returns false to skip the line.
void EAB_COMMANDE(MDL_GRAMMAIRES_MOD::Grammaire& g, std::int32_t nb_x, std::int32_t nb_msg, const Messages& m,
                  const std::function<void()>& effacer, const std::function<bool()>& refus,
                  const std::function<bool()>& apres_appel, const Application& appliquer, CAR_MOD::TabCar& CAR,
                  VueV VA, VueK KA, int& ier) {
  g.debut_commande(ier);
  for (;;) {
    effacer();
    std::int32_t position = 1;
    int cas = g.decoder(position, nb_x, nb_msg, CAR, VA, KA, ier);
    if (ier != 0) return;
    const bool traiter = apres_appel();
    if (cas == CAS_LIGNE && refus()) cas = CAS_SYNTAXE;
    if (traiter && cas == CAS_LIGNE && !EAB_BARRES(VA, m, appliquer)) return;
    if (traiter && cas == CAS_SYNTAXE) QORERR_MOD::QORERR_SIGNALER(m.erreurs, 2);
    if (m.ignore != 0)
      for (int i = 1; i <= nb_msg; ++i)
        if (DEC_MOD::TVD_IMSG(i) > 0) QORERR_MOD::QORERR_SIGNALER(m.ignore, i);
    if (cas != CAS_LIGNE && cas != CAS_SYNTAXE) return;
  }
}

}  // namespace

void MDL_DEF_EXCENTREMENT_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  const Messages m{1022, 1024, 1023, 1024, 1025};
  auto effacer = [] {
    for (int i = 1; i <= S::EXC_NB_SLOTS; ++i) TVD_X(i) = 0, TVD_ICLE(i) = 0;
  };
  // a Z component in the plane
  auto refus = [] {
    return MDL_NB_COORD == 2 && (TVD_ICLE(S::EXC_Z_ORIGINE) == 1 || TVD_ICLE(S::EXC_Z_EXTREMITE) == 1);
  };
  auto appliquer = [&](std::int32_t i, std::int32_t b, bool existe, const Messages& msg) {
    const int dim = MDL_NB_COORD;
    std::array<double, 6> e{};
    for (int k = 0; k < 6; ++k) e[std::size_t(k)] = TVD_X(S::EXC_ORIGINE + k);
    if (existe) {
      std::array<double, 3> e1{}, e2{};
      int ok1 = 0, ok2 = 0, st = 0;
      QRN::QRN_DEF_LECT_EXC_BAR(0, i, ok1, std::span<double>(e1.data(), std::size_t(dim)), ok2,
                                std::span<double>(e2.data(), std::size_t(dim)), WB, KB, st);
      if (ok1 != 0 || ok2 != 0) QORERR_MOD::QORERR_SIGNALER(msg.redefinition, b);
      for (int k = 0; k < 3; ++k) {
        e[std::size_t(k)] = TVD_ICLE(S::EXC_ORIGINE + k) == 1 ? TVD_X(S::EXC_ORIGINE + k) : e1[std::size_t(k)];
        e[std::size_t(k + 3)] =
            TVD_ICLE(S::EXC_EXTREMITE + k) == 1 ? TVD_X(S::EXC_EXTREMITE + k) : e2[std::size_t(k)];
      }
    }
    int ok1 = 0, ok2 = 0;
    for (int k = 0; k < dim; ++k) {
      if (e[std::size_t(k)] != 0) ok1 = 1;
      if (e[std::size_t(k + 3)] != 0) ok2 = 1;
    }
    int st = 0;
    QRN::QRN_DEF_LECT_EXC_BAR(1, i, ok1, std::span<double>(e.data(), std::size_t(dim)), ok2,
                              std::span<double>(e.data() + 3, std::size_t(dim)), WB, KB, st);
    if (st != 0) {
      QORERR_MOD::QORERR_SIGNALER(msg.erreurs, 3);
      return false;
    }
    return true;
  };
  EAB_COMMANDE(MDL_GRAMMAIRES_MOD::GRAM_EXCENTREMENT(), 9, 3, m, effacer, refus, [] { return true; }, appliquer, CAR,
               VA, KA, ier);
}

void MDL_DEF_ANGLE_BETA_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  const Messages m{1030, 1028, 1031, 1032, 0};
  auto effacer = [] { TVD_X(S::BETA_X_ANGLE) = 0, TVD_ICLE(S::PROP_ICLE_TOUT) = 0; };
  // no angle outside space frames: warned after every call, the line dropped
  auto apres_appel = [] {
    if (MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE) return true;
    QORERR_MOD::QORERR_SIGNALER(1033, 1);
    return false;
  };
  auto appliquer = [&](std::int32_t i, std::int32_t b, bool existe, const Messages& msg) {
    if (existe) {
      int code = 0, st = 0;
      double beta = 0;
      QRN::QRN_DEF_LECT_ROT_BETA(0, i, code, beta, WB, KB, st);
      if (beta != 0) QORERR_MOD::QORERR_SIGNALER(msg.redefinition, b);
    }
    int code = CODE_ORIENTATION, st = 0;
    double beta = TVD_X(S::BETA_X_ANGLE);
    QRN::QRN_DEF_LECT_ROT_BETA(1, i, code, beta, WB, KB, st);
    if (st != 0) QORERR_MOD::QORERR_SIGNALER(msg.erreurs, 3);
    return true;
  };
  EAB_COMMANDE(MDL_GRAMMAIRES_MOD::GRAM_BETA(), 1, 1, m, effacer, [] { return false; }, apres_appel, appliquer, CAR,
               VA, KA, ier);
}

void MDL_DEF_ARTICULATION_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  const Messages m{1026, 1028, 1027, 1028, 1029};
  auto effacer = [] {
    for (int i = S::PROP_ICLE_TOUT; i <= S::ARTIC_ICLE_EXTREMITE_Z; ++i) TVD_ICLE(i) = 0;
  };
  // user hinge code of an end from its release flags (about y, about z)
  auto code = [](int autour_y, int autour_z) {
    switch (MDL_TYPE_PB) {
      case QOR_TYPE_PB::PB_PLAN: return autour_z != 0 ? 1 : 0;
      case QOR_TYPE_PB::PB_GRILLE: return autour_y != 0 ? 1 : 0;
      default: return (3 * (autour_z != 0 ? 1 : 0) + 2 * (autour_y != 0 ? 1 : 0)) % 4;
    }
  };
  auto appliquer = [&](std::int32_t i, std::int32_t b, bool existe, const Messages& msg) {
    int origine = code(TVD_ICLE(S::ARTIC_ICLE_ORIGINE_Y), TVD_ICLE(S::ARTIC_ICLE_ORIGINE_Z));
    int extremite = code(TVD_ICLE(S::ARTIC_ICLE_EXTREMITE_Y), TVD_ICLE(S::ARTIC_ICLE_EXTREMITE_Z));
    if (existe) {
      int a1 = 0, a2 = 0, st = 0;
      QRN::QRN_DEF_LECT_ARTICULATION_BAR(0, i, a1, a2, WB, KB, st);
      if (TVD_ICLE(S::ARTIC_ICLE_ORIGINE) != 1) origine = a1;
      if (TVD_ICLE(S::ARTIC_ICLE_EXTREMITE) != 1) extremite = a2;
      // Said where a stored release is replaced, not where the other end
      // gets one or the same is given again.
      if ((a1 > 0 && origine != a1) || (a2 > 0 && extremite != a2)) QORERR_MOD::QORERR_SIGNALER(msg.redefinition, b);
    }
    int st = 0;
    QRN::QRN_DEF_LECT_ARTICULATION_BAR(1, i, origine, extremite, WB, KB, st);
    if (st != 0) QORERR_MOD::QORERR_SIGNALER(msg.erreurs, 3);
    return true;
  };
  EAB_COMMANDE(MDL_GRAMMAIRES_MOD::GRAM_ARTICULATION(), 0, 2, m, effacer, [] { return false; }, [] { return true; },
               appliquer, CAR, VA, KA, ier);
}
