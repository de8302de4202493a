// VEZO_DEF_FEU_MOD: the fire command.
#include "FEU/VEZO_DEF_FEU_MOD.hpp"

#include "Decode/DEC_MOD.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_GRAMMAIRES_MOD.hpp"
#include "FEU/INC_FEU_MOD.hpp"

namespace VEZO_DEF_FEU_MOD {

using namespace FEU_GRAMMAIRES_MOD;
using namespace FEU_COMMANDES;
using DEC_MOD::TVD_X;

namespace {
// Sub-messages of 2139.
enum : int { ST_ECRITURE = 4, ST_NUMERO = 6, ST_REDEFINITION = 7, ST_SYNTAXE = 8 };
}  // namespace

void VEZO_DEF_FEU(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_FEU();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  TVD_X(FEU_X_NUMERO) = 0;
  TVD_X(FEU_X_DUREE) = 0;
  TVD_X(FEU_X_MAILLE) = 0;
  TVD_X(FEU_X_TEMPERATURE) = 20;
  INC_FEU_MOD::INC_FEU_STR f;
  std::int32_t N = 0;
  bool refuse = false;  // the number was refused: the command is read, nothing stored
  std::vector<char> titre;
  std::int32_t position = FEU_POS_ENTETE;
  for (;;) {
    int e = 0;
    const int cas = g.decoder(position, FEU_X_TEMPERATURE, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case FEU_CAS_ENTETE: {
        position = FEU_POS_ITEMS;
        if (!FEU_NUMERO(TVD_X(FEU_X_NUMERO), N)) {
          FEU_MESSAGE(MSG_INCENDIE, 0, ST_NUMERO);
          refuse = true;
          break;
        }
        titre = FEU_TITRE_LU(CAR);
        bool existe = false;
        int st = 0;
        INC_FEU_MOD::INC_LIRE_EN_BD(f, N, existe, st);
        if (st != 0) {
          ier = st;
          return;
        }
        if (existe) {
          FEU_MESSAGE(MSG_INCENDIE, N, ST_REDEFINITION);
          if (titre.empty()) titre = f.TITRE;
          TVD_X(FEU_X_DUREE) = f.DUREE;
          TVD_X(FEU_X_TEMPERATURE) = f.TEMP_INITIALE;
        }
        break;
      }
      case FEU_CAS_FIN: {
        if (refuse) return;
        if (!titre.empty()) INC_FEU_MOD::INC_FIXER_TITRE(f, titre);
        double duree = TVD_X(FEU_X_DUREE), temperature = TVD_X(FEU_X_TEMPERATURE);
        INC_FEU_MOD::INC_FIXER_PARAM(f, &duree, &temperature);
        int st = 0;
        INC_FEU_MOD::INC_ECRIRE_EN_BD(f, N, st);
        if (st != 0) FEU_MESSAGE(MSG_INCENDIE, ST_ECRITURE, ST_ECRITURE);
        return;
      }
      default:  // a syntax error: the command is read to its end, nothing stored
        FEU_MESSAGE(MSG_INCENDIE, N, ST_SYNTAXE);
        refuse = true;
        position = FEU_POS_LIGNE;
        break;
    }
  }
}

}  // namespace VEZO_DEF_FEU_MOD
