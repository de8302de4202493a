// Data-listing command (code 18): one pass of the grammar per item, each
// item listed by the subsystem that owns its data, called directly.
#include "Lib_principal/MDL_LISTER_DONNEES.hpp"

#include <string>
#include <vector>

#include "BD/PRJ_PROJET_MOD.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/CHG_LISTER_DONNEES.hpp"
#include "Dynamique/MDL_LISTER_AMORTISSEMENT.hpp"
#include "Dynamique/MDL_LISTER_MASSE.hpp"
#include "Dynamique/MDL_LISTER_SPECTRE.hpp"
#include "Comb_Charg/MDL_LISTER_CTRG.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_LISTER_MATERIAU.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_LISTER_GEOMETRIE.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/PREC_LISTER_MOD.hpp"
#include "FEU/FEU_LISTER_MOD.hpp"
#include "Surch/SURCH_LISTER_SURCH.hpp"

using namespace MDL_MODELE_MOD;
using VUES::VueK;
using VUES::VueV;
using DEC_MOD::TVD_ICLE;
using namespace MDL_GRAMMAIRES_MOD;  // the item slots ART_...

namespace {

enum : int { MSG_LISTER = 1092 };
enum : int { CAS_ARTICLE = 1, CAS_FIN = 2, CAS_SYNTAXE = 3 };
// Status texts of message 1092.
enum : int { LST_LECTURE = 2, LST_SYNTAXE = 3, LST_PROJETS = 3 /* added to the project listing's own status */ };
constexpr int LST_MEMOIRE = 1000;  // a listing's status for memory short
constexpr std::int32_t POS_ARTICLE = 2;  // the item choice, after the command code

bool LST_UN_DE(std::initializer_list<int> slots) {
  for (int s : slots)
    if (TVD_ICLE(s) != 0) return true;
  return false;
}

// A listing that read the database in vain (2) or lacked memory (1000).
void LST_ECHEC(int st) {
  if (st == 0) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_LISTER, 1, st == LST_MEMOIRE ? 1 : LST_LECTURE);
}

}  // namespace

void MDL_LISTER_DONNEES(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueV WA, VueK KB) {
  auto& g = MDL_GRAMMAIRES_MOD::GRAM_LISTER();
  g.reinitialiser();
  int pagination = 0, page = 0, unite = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pagination, page, unite);
  int ier = 0;
  DEC_MOD::DEC_LG_CHAINE = 0;
  std::int32_t position = 1;
  for (;;) {
    for (int s = 1; s <= ART_NB_ARTICLES; ++s) TVD_ICLE(s) = 0;
    const int cas = g.decoder(position, 0, 1, CAR, VA, KA, ier);
    if (ier != 0) return;
    position = POS_ARTICLE;
    if (cas == CAS_FIN) return;
    if (cas == CAS_SYNTAXE) {
      QORERR_MOD::QORERR_SIGNALER(MSG_LISTER, 1, LST_SYNTAXE);
      return;
    }
    if (cas != CAS_ARTICLE) return;  // a case the grammar does not give
    const std::vector<double> liste = MDL_LISTE_LUE(VA);
    const std::int32_t nb = std::int32_t(liste.size());
    const std::int32_t pos_chaine = DEC_MOD::DEC_POS_CHAINE, lg_chaine = DEC_MOD::DEC_LG_CHAINE;
    if (LST_UN_DE({ART_TOUT, ART_NOEUDS, ART_BARRES, ART_APPUIS, ART_CARACTERISTIQUES, ART_MATERIAUX_BARRES,
                   ART_ACTIVATION})) MDL_LISTER_DONNEES_GEOMETRIQUES(unite, nb, liste, CAR, KA, WB, KB);
    // The listings of the other subsystems, as they join the program; a
    // failure is reported and the next listings still run.
    if (TVD_ICLE(ART_CHARGES) == 1) {
      int st = 0;
      CHG_LISTER_DONNEESCHARGE(unite, nb, liste, CAR, KA, st);
      LST_ECHEC(st);
    }
    if (TVD_ICLE(ART_REPARTIES2) == 1) TVD_ICLE(ART_REPARTIES) = 1;  // REPARTIE2 is REPARTIE's synonym
    if (LST_UN_DE({ART_TABLIERS, ART_CONVOIS, ART_SURCHARGES, ART_REPARTIES})) {
      int st = 0;
      SURCH_LISTER_SURCH(unite, nb, liste, DEC_MOD::DEC_ETAT_LECTEUR.capacite_liste, CAR, KA, st);
      LST_ECHEC(st);
    }
    if (TVD_ICLE(ART_CONTRAINTES_GEN) == 1) {
      std::vector<double> numeros = liste;
      int st = 0;
      MDL_LISTER_CTRG(unite, nb, numeros, DEC_MOD::DEC_ETAT_LECTEUR.capacite_liste, CAR, KA, st);
      if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_LISTER, 1, st);
    }
    if (LST_UN_DE({ART_CABLES, ART_DISPOSITIFS})) {
      int st = 0;
      PREC_LISTER_MOD::PREC_LISTER_CABLES_PRECONTRAINTE(unite, nb, liste, CAR, KA, st);
      LST_ECHEC(st);
    }
    if (TVD_ICLE(ART_MATERIAU) != 0) {
      int st = 0;
      MAT_LISTER_MATERIAU(unite, nb, liste, pos_chaine, CAR, KA, st);
      if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_LISTER, 1, st);
    }
    if (LST_UN_DE({ART_SECTIONS_FEU, ART_EXPOSITIONS_FEU})) {
      int st = 0;
      VEZO_LISTER_DONNEESFEU(unite, nb, liste, CAR, KA, st);
      LST_ECHEC(st);
    }
    if (LST_UN_DE({ART_ACIERS_FEU, ART_ARMATURES_FEU})) {
      int st = 0;
      VEZO_LISTER_ARMATURE(unite, nb, liste, CAR, KA, st);
      LST_ECHEC(st);
    }
    if (TVD_ICLE(ART_PHASAGES) == 1) {
      int st = 0;
      PHAS_LISTER_DONNEESPHAS(unite, nb, liste, CAR, KA, st);
      LST_ECHEC(st);
    }
    if (TVD_ICLE(ART_PROJETS) == 1) {
      int st = 0;
      const std::string repertoire(lg_chaine > 0 ? CAR.texte(pos_chaine, lg_chaine) : std::string_view{});
      PRJ_PROJET_MOD::PRJ_LISTER_PROJETS(unite, lg_chaine, repertoire, CAR, KA, st);
      if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_LISTER, 1, st + LST_PROJETS);
    }
    if (TVD_ICLE(ART_MASSES) == 1) {
      int st = 0;
      MDL_LISTER_MASSE(unite, liste, CAR, KA, WB, KB,
                       [&](int& e) { CHG_ACTIVATION_MOD::CHGPHAS_ACTIVATIONBARREAPPUI(false, WB, KB, e); }, st);
      LST_ECHEC(st);
    }
    if (TVD_ICLE(ART_AMORTISSEMENTS) == 1) {
      int st = 0;
      MDL_LISTER_AMORTISSEMENT(unite, liste, CAR, KA, st);
      LST_ECHEC(st);
    }
    if (TVD_ICLE(ART_SPECTRES) == 1) {
      int st = 0;
      MDL_LISTER_SPECTRE(unite, liste, CAR, KA, st);
      LST_ECHEC(st);
    }
    if (TVD_ICLE(ART_HISTOIRES) == 1) {
      int st = 0;
      MDL_LISTER_HISTO(unite, liste, CAR, KA, st);
      LST_ECHEC(st);
    }
  }
}
