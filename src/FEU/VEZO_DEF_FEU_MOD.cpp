// VEZO_DEF_FEU_MOD: the fire command.
#include "FEU/VEZO_DEF_FEU_MOD.hpp"

#include <string>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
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
constexpr int MSG_DUREE_NULLE = 2243;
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
  const CommandeNumerotee c{
      g, FEU_X_TEMPERATURE, FEU_X_NUMERO, FEU_POS_ENTETE, FEU_POS_ITEMS, FEU_POS_LIGNE, FEU_CAS_ENTETE, FEU_CAS_FIN,
      MSG_INCENDIE, ST_NUMERO, ST_REDEFINITION, ST_SYNTAXE,
      [&f](std::int32_t N, bool& existe, std::vector<char>& titre, int& st) {
        INC_FEU_MOD::INC_LIRE_EN_BD(f, N, existe, st);
        if (st != 0 || !existe) return;
        titre = f.TITRE;
        TVD_X(FEU_X_DUREE) = f.DUREE;
        TVD_X(FEU_X_TEMPERATURE) = f.TEMP_INITIALE;
      },
      [&f](std::int32_t N, const std::vector<char>& titre) {
        if (!titre.empty()) INC_FEU_MOD::INC_FIXER_TITRE(f, titre);
        double duree = TVD_X(FEU_X_DUREE), temperature = TVD_X(FEU_X_TEMPERATURE);
        const std::string objet = "incendie " + std::to_string(N);
        if (!FEU_VALEUR_DANS(objet, "FINLISTE", duree, 0, INC_FEU_MOD::INC_DUREE_MAX, "min") ||
            !FEU_VALEUR_DANS(objet, "TEMPERATURE", temperature, INC_FEU_MOD::INC_TEMPERATURE_MIN,
                             INC_FEU_MOD::INC_TEMPERATURE_MAX, "degres C"))
          return;
        INC_FEU_MOD::INC_FIXER_PARAM(f, &duree, &temperature);
        int st = 0;
        INC_FEU_MOD::INC_ECRIRE_EN_BD(f, N, st);
        if (st != 0) return QORERR_MOD::QORERR_SIGNALER(MSG_INCENDIE, ST_ECRITURE, ST_ECRITURE);
        // Legal, but its sections keep their initial temperature; under a
        // second (the longest time step) they are not heated either.
        if (duree == 0)
          QORERR_MOD::QORERR_SIGNALER(MSG_DUREE_NULLE, N);
        else if (duree < 1.0 / 60.0)
          DEC_MOD::DEC_SIGNALER_SANS_EFFET(objet, "FINLISTE", duree, "moins d'une seconde : aucun echauffement");
      }};
  FEU_LIRE_COMMANDE_NUMEROTEE(c, CAR, VA, KA, ier);
}

}  // namespace VEZO_DEF_FEU_MOD
