// Bar materials command: groups of bars (every bar, or a list) receive a
// material number or constants of their own in the model's per-bar material
// list.
//
// Slots of the grammar MATERIAUX, cleared at the start of each group:
//   ICLE(1) 1 for every bar; X(2) the material number (material form);
//   ICLE(2..7) 1 when the constant was given, with its value in X(2..7):
//   Young's modulus, Poisson's ratio, unit weight, thermal expansion,
//   acceleration (1.0 when no number follows the item), damping number.
// The material form copies the material's directly given constants; the
// law modulus at the bar's age is computed at activation.
#include <cmath>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_CALCUL_MODULE_YOUNG_MOD.hpp"
#include "Materiau/MAT_COMMANDES.hpp"
#include "Materiau/MAT_GRAMMAIRES_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Materiau/VEG_LST_BAR_MAT_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace {

using namespace MAT_GRAMMAIRES_MOD;
using namespace VEG_BAR_MAT_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using MAT_MATERIAU_MOD::AGE_NON_DEFINI;

enum : int {
  MSG_NUMERO_BARRE = 1030,  // error, the value
  MSG_REDEFINITION = 1035,  // warning, the user bar number
  MSG_MATERIAUX = 1036,     // 3 syntax; 4 bar not defined, 5 material not defined (the number as the status)
  MSG_MEMOIRE = 1001,       // 1 primary memory
  MSG_MATERIAU = 1102,      // 2 database failure reading the material
};
enum : int { PARAM_SYNTAXE = 3, PARAM_BARRE_ABSENTE = 4, PARAM_MATERIAU_ABSENT = 5 };

std::int32_t CST_ENTIER(double x) { return DEC_MOD::DEC_ENTIER_LU(x); }

void CST_SLOTS_DEFAUT() {
  for (int i = 1; i <= 7; ++i) TVD_ICLE(i) = 0;
  for (int i = 1; i <= 6; ++i) TVD_X(i) = 0;
  TVD_X(MATERIAUX_X_ACCELERATION) = 1.0;
  TVD_X(MATERIAUX_X_AMORTISSEMENT) = 0;
}

// The bars of the group: (internal, user) numbers; refused numbers reported.
struct Barre {
  std::int32_t interne, externe;
};
std::vector<Barre> CST_BARRES(VUES::VueV VA) {
  std::vector<Barre> b;
  if (TVD_ICLE(MATERIAUX_ICLE_TOUT) == 1) {
    for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i)
      b.push_back({i, PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(i - 1)]});
    return b;
  }
  for (double v : MDL_MODELE_MOD::MDL_LISTE_LUE(VA)) {
    const std::int32_t e = CST_ENTIER(v);
    if (e <= 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_NUMERO_BARRE, e, 0);
      continue;
    }
    std::int32_t i = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(e, i);
    if (i == 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_MATERIAUX, PARAM_BARRE_ABSENTE, e);
      continue;
    }
    b.push_back({i, e});
  }
  return b;
}

// The bar's entry made ready: the list grown to the model's bars when it
// does not reach the bar, the redefinition warning, or the entry marked set
// with undefined ages the first time. Status of the list.
int CST_ENTREE(const Barre& b) {
  auto& l = VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;
  bool defini = false;
  int st = 0;
  if (VEG_LST_BAR_MAT_NB_BAR(l) < b.interne) {
    VEG_LST_BAR_MAT_REALLOUER(l, MDL_MODELE_MOD::MDL_NB_BAR, st);
    if (st != VEG_OK) {
      QORERR_MOD::QORERR_SIGNALER(MSG_MEMOIRE, 1, 0);
      return st;
    }
    VEG_LST_BAR_FIXER_NB(l, MDL_MODELE_MOD::MDL_NB_BAR);
  } else {
    ParamBarMat p{};
    VEG_LST_BAR_MAT_LIRE_PARAM(l, b.interne, p, st);
    if (st != VEG_OK) return st;
    defini = p.DEFINI;
  }
  if (defini) {
    QORERR_MOD::QORERR_SIGNALER(MSG_REDEFINITION, b.externe, 0);
  } else {
    VEG_LST_BAR_MAT_FIXER_PARAM(l, b.interne,
                                {.DEFINI = true, .AGE_ACTIVATION = AGE_NON_DEFINI, .AGE_COURANT = AGE_NON_DEFINI});
  }
  return VEG_OK;
}

// Material form: the material's given constants and its number. A material
// that is not stored is refused: bars given it would have no constants, and
// the run would stop on them; their entries stay as they were.
void CST_MATERIAU(const std::vector<Barre>& barres, int& ier) {
  using namespace MAT_MATERIAU_MOD;
  const std::int32_t num = CST_ENTIER(TVD_X(MATERIAUX_X_NUMERO));
  MAT_MATERIAU_STR m;
  bool existe = false;
  int st = 0;
  if (num >= 1) MAT_MATERIAU_LIRE_EN_BD(m, num, existe, st);
  if (st != MAT_OK) {  // the bars still take the number; the failure is said
    QORERR_MOD::QORERR_SIGNALER(MSG_MATERIAU, num, MAT_ECHEC_BD);
  } else if (!existe) {
    QORERR_MOD::QORERR_SIGNALER(MSG_MATERIAUX, PARAM_MATERIAU_ABSENT, num);
    return;
  }
  ParamBarMatOpt p{.NUM_MAT = num};
  if (existe)
    p = {.NUM_MAT = num, .POIDS_VOLUMIQUE = m.POIDS_VOLUMIQUE, .POISSON = m.POISSON, .DILATATION = m.DILATATION,
         .MODULE_YOUNG = m.MODULE_YOUNG, .ACCELERATION = m.ACCELERATION, .NUM_AMORTISSEMENT = m.NUM_AMORTISSEMENT};
  for (const Barre& b : barres) {
    if ((ier = CST_ENTREE(b)) != 0) return;
    VEG_LST_BAR_MAT_FIXER_PARAM(VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT, b.interne, p);
  }
}

// Constants form: a bar that had a material starts from that material's
// constants at age 0; the given constants replace them; the bar leaves its
// material.
void CST_CONSTANTES(const std::vector<Barre>& barres, int& ier) {
  auto& l = VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;
  for (const Barre& b : barres) {
    if ((ier = CST_ENTREE(b)) != 0) return;
    ParamBarMat e{};
    int st = 0;
    VEG_LST_BAR_MAT_LIRE_PARAM(l, b.interne, e, st);
    if (e.NUM_MAT != 0) {
      double E = 0, nu = 0, ro = 0, alpha = 0;
      MAT_MAJ_CONSTANTES_MATERIAU(e.NUM_MAT, 0.0, e.AGE_ACTIVATION, E, nu, ro, alpha, st);
      if (st != 0) E = nu = ro = alpha = 0;
      VEG_LST_BAR_MAT_FIXER_PARAM(l, b.interne, {.POIDS_VOLUMIQUE = ro, .POISSON = nu, .DILATATION = alpha,
                                                 .MODULE_YOUNG = E});
    }
    ParamBarMatOpt p{.NUM_MAT = 0};
    if (TVD_ICLE(MATERIAUX_ICLE_YOUNG_DONNE) == 1) p.MODULE_YOUNG = TVD_X(MATERIAUX_X_NUMERO);
    if (TVD_ICLE(MATERIAUX_ICLE_POISSON_DONNE) == 1) p.POISSON = TVD_X(MATERIAUX_X_POISSON);
    if (TVD_ICLE(MATERIAUX_ICLE_POIDSVOL_DONNE) == 1) p.POIDS_VOLUMIQUE = TVD_X(MATERIAUX_X_POIDSVOL);
    if (TVD_ICLE(MATERIAUX_ICLE_DILATATION_DONNEE) == 1) p.DILATATION = TVD_X(MATERIAUX_X_DILATATION);
    if (TVD_ICLE(MATERIAUX_ICLE_ACCELERATION_DONNEE) == 1) p.ACCELERATION = TVD_X(MATERIAUX_X_ACCELERATION);
    if (TVD_ICLE(MATERIAUX_ICLE_AMORTISSEMENT_DONNE) == 1)
      p.NUM_AMORTISSEMENT = CST_ENTIER(TVD_X(MATERIAUX_X_AMORTISSEMENT));
    VEG_LST_BAR_MAT_FIXER_PARAM(l, b.interne, p);
  }
}

}  // namespace

void MAT_DEF_CST_MATERIAU(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_MATERIAUX();
  g.debut_commande(ier);
  for (;;) {
    g.reinitialiser();  // each constant once per group
    CST_SLOTS_DEFAUT();
    std::int32_t position = MATERIAUX_POS_GROUPE;
    int e = 0;
    const int cas = g.decoder(position, 0, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case MATERIAUX_CAS_FIN:
        return;
      case MATERIAUX_CAS_MATERIAU:
        CST_MATERIAU(CST_BARRES(VA), ier);
        break;
      case MATERIAUX_CAS_CONSTANTES:
        CST_CONSTANTES(CST_BARRES(VA), ier);
        break;
      default: {  // a syntax error: the rest of its line was skipped, the next group is read
        QORERR_MOD::QORERR_SIGNALER(MSG_MATERIAUX, PARAM_SYNTAXE, 0);
        break;
      }
    }
    if (ier != 0) return;
  }
}
