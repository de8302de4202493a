// Data-listing command (code 18): one pass of the grammar per item, each
// item listed by the subsystem that owns its data.
#include <string>
#include <vector>

#include "BD/PRJ_PROJET_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_LISTER_GEOMETRIE.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"

using namespace MDL_MODELE_MOD;
using DEC_MOD::TVD_ICLE;
using MDL_VOISINS_MOD::VOISINS;

namespace {

enum : int { MSG_LISTER = 1092 };
enum : int { CAS_ARTICLE = 1, CAS_FIN = 2, CAS_SYNTAXE = 3 };
// Status texts of message 1092.
enum : int { LST_SYNTAXE = 3, LST_PROJETS = 3 /* added to the project listing's own status */ };
constexpr std::int32_t POS_ARTICLE = 2;  // the item choice, after the command code

bool LST_UN_DE(std::initializer_list<int> slots) {
  for (int s : slots)
    if (TVD_ICLE(s) != 0) return true;
  return false;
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
    for (int s = 1; s <= 27; ++s) TVD_ICLE(s) = 0;
    const int cas = g.decoder(position, 0, 1, CAR, VA, KA, ier);
    if (ier != 0) return;
    position = POS_ARTICLE;
    if (cas == CAS_FIN) return;
    if (cas == CAS_SYNTAXE) {
      MDL_MESSAGE(MSG_LISTER, 1, LST_SYNTAXE);
      return;
    }
    if (cas != CAS_ARTICLE) return;  // a case the grammar does not give
    const std::vector<double> liste = MDL_LISTE_LUE(VA);
    const std::int32_t nb = std::int32_t(liste.size());
    const std::int32_t capacite = DEC_MOD::DEC_ETAT_LECTEUR.capacite_liste;
    const std::int32_t pos_chaine = DEC_MOD::DEC_POS_CHAINE, lg_chaine = DEC_MOD::DEC_LG_CHAINE;
    if (LST_UN_DE({1, 2, 3, 4, 5, 6, 7})) MDL_LISTER_DONNEES_GEOMETRIQUES(unite, nb, liste, CAR, KA, WB, KB);
    // The listings of the other subsystems; a failure is reported and the
    // next listings still run.
    auto lister = [&](const MDL_VOISINS_MOD::Listing& f, int decalage, bool statut_fixe) {
      if (!f) return;
      int st = 0;
      f(unite, liste, capacite, pos_chaine, lg_chaine, CAR, VA, KA, WB, WA, KB, st);
      if (st == 0) return;
      st = statut_fixe ? LST_SYNTAXE : st + decalage;
      MDL_MESSAGE(MSG_LISTER, 1, st);
    };
    if (TVD_ICLE(8) == 1) lister(VOISINS.CHG_LISTER_DONNEESCHARGE, 0, false);
    if (LST_UN_DE({9, 10, 11, 13})) lister(VOISINS.SURCH_LISTER_SURCH, 0, false);
    if (TVD_ICLE(12) != 0) lister(VOISINS.MDL_LISTER_CTRG, 0, false);
    if (LST_UN_DE({14, 15})) lister(VOISINS.PREC_LISTER_CABLES_PRECONTRAINTE, 0, false);
    if (TVD_ICLE(16) != 0) lister(VOISINS.MAT_LISTER_MATERIAU, 0, false);
    if (LST_UN_DE({24, 25})) lister(VOISINS.VEZO_LISTER_DONNEESFEU, 0, false);
    if (LST_UN_DE({26, 27})) lister(VOISINS.VEZO_LISTER_ARMATURE, 0, false);
    if (TVD_ICLE(17) == 1) lister(VOISINS.PHAS_LISTER_DONNEESPHAS, 0, false);
    if (TVD_ICLE(18) == 1) {
      int st = 0;
      const std::string repertoire(lg_chaine > 0 ? CAR.texte(pos_chaine, lg_chaine) : std::string_view{});
      PRJ_PROJET_MOD::PRJ_LISTER_PROJETS(unite, lg_chaine, repertoire, CAR, KA, st);
      if (st != 0) MDL_MESSAGE(MSG_LISTER, 1, st + LST_PROJETS);
    }
    if (TVD_ICLE(20) == 1) lister(VOISINS.MDL_LISTER_MASSE, 0, true);
    if (TVD_ICLE(21) == 1) lister(VOISINS.MDL_LISTER_AMORTISSEMENT, 0, true);
    if (TVD_ICLE(22) == 1) lister(VOISINS.MDL_LISTER_SPECTRE, 0, true);
    if (TVD_ICLE(23) == 1) lister(VOISINS.MDL_LISTER_HISTO, 0, true);
  }
}
