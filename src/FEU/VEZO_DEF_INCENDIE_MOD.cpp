// VEZO_DEF_INCENDIE_MOD: the fire case command.
#include "FEU/VEZO_DEF_INCENDIE_MOD.hpp"

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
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

// Checks the fire named and stores the fire case N.
void INCENDIE_ECRIRE(INC_INC_INCENDIE_MOD::INC_INC_STR& c, std::int32_t N, const std::vector<char>& titre) {
  using namespace QOR_MOTS_CLES;
  if (!titre.empty()) INC_INC_INCENDIE_MOD::INC_INC_FIXER_TITRE(c, titre);
  std::int32_t feu = LOC_ENTIER(TVD_X(INCENDIE_X_FEU));
  const std::int32_t p = LOC_ENTIER(TVD_X(INCENDIE_X_PHASE));
  bool dilatation = TVD_ICLE(INCENDIE_ICLE_DILATATION) == MOT_GLOBAL, phase = p > 0;
  std::int32_t charge = phase ? p : LOC_ENTIER(TVD_X(INCENDIE_X_CHARGE));
  std::int32_t trouve = 0;
  int st = 0;
  INC_FEU_MOD::INC_RECHERCH_NUM_BD(feu, 1, trouve, st);
  if (st != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_INCENDIE, feu, ST_FEU_ABSENT);
    return;
  }
  INC_INC_INCENDIE_MOD::INC_INC_FIXER_PARAM(c, {&feu, &charge, &dilatation, &phase});
  INC_INC_INCENDIE_MOD::INC_INC_ECRIRE_EN_BD(c, N, st);
  if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_INCENDIE, ST_ECRITURE, ST_ECRITURE);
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
  const CommandeNumerotee commande{
      g, INCENDIE_X_PHASE, INCENDIE_X_NUMERO, INCENDIE_POS_ENTETE, INCENDIE_POS_ITEMS, INCENDIE_POS_LIGNE,
      INCENDIE_CAS_ENTETE, INCENDIE_CAS_FIN, MSG_INCENDIE, ST_NUMERO, ST_REDEFINITION, ST_SYNTAXE,
      [&c](std::int32_t N, bool& existe, std::vector<char>& titre, int& st) {
        INC_INC_INCENDIE_MOD::INC_INC_LIRE_EN_BD(c, N, existe, st);
        if (st != 0 || !existe) return;
        titre = c.TITRE;
        TVD_X(INCENDIE_X_FEU) = c.NUM_FEU;
        TVD_X(c.PHASE ? INCENDIE_X_PHASE : INCENDIE_X_CHARGE) = c.NUM_CHARGE;
        TVD_ICLE(INCENDIE_ICLE_DILATATION) = c.DILATATION ? MOT_GLOBAL : MOT_LOCAL;
      },
      [&c](std::int32_t N, const std::vector<char>& titre) { INCENDIE_ECRIRE(c, N, titre); }};
  FEU_LIRE_COMMANDE_NUMEROTEE(commande, CAR, VA, KA, ier);
}

}  // namespace VEZO_DEF_INCENDIE_MOD
