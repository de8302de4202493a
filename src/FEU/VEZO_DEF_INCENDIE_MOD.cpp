// VEZO_DEF_INCENDIE_MOD: the fire case command.
#include "FEU/VEZO_DEF_INCENDIE_MOD.hpp"

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_MOD.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_GRAMMAIRES_MOD.hpp"
#include "FEU/INC_FEU_MOD.hpp"
#include "FEU/INC_INC_INCENDIE_MOD.hpp"

namespace VEZO_DEF_INCENDIE_MOD {

using namespace FEU_GRAMMAIRES_MOD;
using namespace FEU_COMMANDES;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

namespace {
// Sub-messages of 2139.
enum : int { ST_ECRITURE = 4, ST_NUMERO = 6, ST_REDEFINITION = 7, ST_SYNTAXE = 8, ST_FEU_ABSENT = 17 };

std::int32_t LOC_ENTIER(double x) {
  std::int32_t n = 0;
  DEC_MOD::DEC_ENTIER(x, n);
  return n;
}
}  // namespace

void VEZO_DEF_INCENDIE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  using namespace QOR_MOTS_CLES;
  auto& g = GRAM_INCENDIE();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  TVD_ICLE(INCENDIE_ICLE_DILATATION) = MOT_GLOBAL;
  for (int i = INCENDIE_X_NUMERO; i <= INCENDIE_X_PHASE; ++i) TVD_X(i) = 0;
  INC_INC_INCENDIE_MOD::INC_INC_STR c;
  std::int32_t N = 0;
  bool refuse = false;
  std::vector<char> titre;
  std::int32_t position = INCENDIE_POS_ENTETE;
  for (;;) {
    int e = 0;
    const int cas = g.decoder(position, INCENDIE_X_PHASE, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case INCENDIE_CAS_ENTETE: {
        position = INCENDIE_POS_ITEMS;
        if (!FEU_NUMERO(TVD_X(INCENDIE_X_NUMERO), N)) {
          FEU_MESSAGE(MSG_INCENDIE, 0, ST_NUMERO);
          refuse = true;
          break;
        }
        titre = FEU_TITRE_LU(CAR);
        bool existe = false;
        int st = 0;
        INC_INC_INCENDIE_MOD::INC_INC_LIRE_EN_BD(c, N, existe, st);
        if (st != 0) {
          ier = st;
          return;
        }
        if (existe) {
          FEU_MESSAGE(MSG_INCENDIE, N, ST_REDEFINITION);
          if (titre.empty()) titre = c.TITRE;
          TVD_X(INCENDIE_X_FEU) = c.NUM_FEU;
          TVD_X(c.PHASE ? INCENDIE_X_PHASE : INCENDIE_X_CHARGE) = c.NUM_CHARGE;
          TVD_ICLE(INCENDIE_ICLE_DILATATION) = c.DILATATION ? MOT_GLOBAL : MOT_LOCAL;
        }
        break;
      }
      case INCENDIE_CAS_FIN: {
        if (refuse) return;
        if (!titre.empty()) INC_INC_INCENDIE_MOD::INC_INC_FIXER_TITRE(c, titre);
        std::int32_t feu = LOC_ENTIER(TVD_X(INCENDIE_X_FEU));
        const std::int32_t p = LOC_ENTIER(TVD_X(INCENDIE_X_PHASE));
        bool dilatation = TVD_ICLE(INCENDIE_ICLE_DILATATION) == MOT_GLOBAL, phase = p > 0;
        std::int32_t charge = phase ? p : LOC_ENTIER(TVD_X(INCENDIE_X_CHARGE));
        std::int32_t trouve = 0;
        int st = 0;
        INC_FEU_MOD::INC_RECHERCH_NUM_BD(feu, 1, trouve, st);
        if (st != 0) {
          FEU_MESSAGE(MSG_INCENDIE, feu, ST_FEU_ABSENT);
          return;
        }
        INC_INC_INCENDIE_MOD::INC_INC_FIXER_PARAM(c, {&feu, &charge, &dilatation, &phase});
        INC_INC_INCENDIE_MOD::INC_INC_ECRIRE_EN_BD(c, N, st);
        if (st != 0) FEU_MESSAGE(MSG_INCENDIE, ST_ECRITURE, ST_ECRITURE);
        return;
      }
      default:  // a syntax error: the command is read to its end, nothing stored
        FEU_MESSAGE(MSG_INCENDIE, N, ST_SYNTAXE);
        refuse = true;
        position = INCENDIE_POS_LIGNE;
        break;
    }
  }
}

}  // namespace VEZO_DEF_INCENDIE_MOD
