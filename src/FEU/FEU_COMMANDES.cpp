// FEU_COMMANDES: the fire data commands' table and shared helpers.
#include "FEU/FEU_COMMANDES.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <limits>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/ACIER_MOD.hpp"
#include "FEU/ARM_ARMATURE_MOD.hpp"
#include "FEU/FEU_EXPOSITION_MOD.hpp"
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "FEU/VEZO_DEF_FEU_MOD.hpp"
#include "FEU/VEZO_DEF_INCENDIE_MOD.hpp"

namespace FEU_COMMANDES {

std::vector<char> FEU_TITRE_LU(const CAR_MOD::TabCar& CAR) {
  if (DEC_MOD::DEC_LG_CHAINE <= 0) return {};
  const auto t = CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE);
  return std::vector<char>(t.begin(), t.end());
}

bool FEU_NUMERO(double x, std::int32_t& n) {
  n = 0;
  if (!std::isfinite(x) || x < 1 || x >= double(std::numeric_limits<std::int32_t>::max())) return false;
  n = std::int32_t(x);
  // A number that is not whole defines the record of its whole part: said.
  if (x != double(n))
    DEC_MOD::DEC_SIGNALER_VALEUR_PRISE(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(DEC_MOD::DEC_CODE_COMMANDE), "numero", x,
                                       "pris comme " + std::to_string(n));
  return true;
}

bool FEU_VALEUR_DANS(std::string_view objet, std::string_view mot, double x, double bas, double haut,
                     std::string_view unite) {
  if (std::isfinite(x) && x >= bas && x <= haut) return true;
  char t[80];
  std::snprintf(t, sizeof t, "de %g a %g", bas, haut);
  std::string regle = t;
  if (!unite.empty()) regle.append(" ").append(unite);
  DEC_MOD::DEC_REFUSER_VALEUR(objet, mot, x, regle);
  return false;
}

void FEU_LIRE_COMMANDE_NUMEROTEE(const CommandeNumerotee& c, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                                 int& ier) {
  std::int32_t N = 0;
  bool refuse = false;  // the number was refused or a line was wrong: nothing stored
  std::vector<char> titre;
  std::int32_t position = c.pos_entete;
  for (;;) {
    int e = 0;
    const int cas = c.grammaire.decoder(position, c.nb_x, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    if (cas == c.cas_entete) {
      position = c.pos_items;
      if (!FEU_NUMERO(DEC_MOD::TVD_X(c.x_numero), N)) {
        QORERR_MOD::QORERR_SIGNALER(c.message, 0, c.st_numero);
        refuse = true;
        continue;
      }
      titre = FEU_TITRE_LU(CAR);
      bool existe = false;
      std::vector<char> titre_garde;
      int st = 0;
      c.lire(N, existe, titre_garde, st);
      if (st != 0) {
        ier = st;
        return;
      }
      if (existe) {
        QORERR_MOD::QORERR_SIGNALER(c.message, N, c.st_redefinition);
        if (titre.empty()) titre = std::move(titre_garde);
      }
    } else if (cas == c.cas_fin) {
      if (!refuse) c.ecrire(N, titre);
      return;
    } else {  // a syntax error: the command is read to its end
      QORERR_MOD::QORERR_SIGNALER(c.message, N, c.st_syntaxe);
      refuse = true;
      position = c.pos_ligne;
    }
  }
}

std::span<const DEC_COMMANDES_MOD::Commande> FEU_TABLE_COMMANDES() {
  using namespace QOR_MOTS_CLES;
  static constexpr std::array<DEC_COMMANDES_MOD::Commande, 7> TABLE = {{
      {MOT_SECTION, VEZO_SEC_DEF_SECTION},                   // fire section
      {MOT_EXPOSITION, VEZO_DEF_EXPOSITION},                 // exposures of the faces
      {MOT_FEU, VEZO_DEF_FEU_MOD::VEZO_DEF_FEU},             // fire
      {MOT_INCEN, VEZO_DEF_INCENDIE_MOD::VEZO_DEF_INCENDIE},  // fire case
      {MOT_ANALYSE, VEZO_DEF_ANALYSE_FEU},                   // options of the fire analysis
      {MOT_TYPEACIER, VEZO_DEF_ACIER},                       // fire steel type
      {MOT_ARMATURES, VEZO_DEF_ARMATURE},                    // rebar layout
  }};
  return TABLE;
}

}  // namespace FEU_COMMANDES
