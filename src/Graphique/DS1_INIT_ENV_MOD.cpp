// Layout of the drawing window.
#include "Graphique/DS1_INIT_ENV_MOD.hpp"

#include <algorithm>

#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace DS1_INIT_ENV_MOD {

double DS1_ENV_LARGEUR = 0, DS1_ENV_HAUTEUR = 0, DS1_ENV_PAS = 0, DS1_ENV_EPDEFIL = 0, DS1_ENV_XDEFIL = 0,
       DS1_ENV_HBAS = 0, DS1_ENV_HBARRE = 0, DS1_ENV_YBARRE = 0, DS1_ENV_LGAUCHE = 0;

void DS1_CALCUL_DISPOSITION(double largeur, double hauteur) {
  // 2.1 and 3.3 are single-precision constants widened.
  const double c21 = static_cast<double>(2.1f), c33 = static_cast<double>(3.3f);
  DS1_ENV_LARGEUR = largeur;
  DS1_ENV_HAUTEUR = hauteur;
  DS1_ENV_PAS = largeur / 150;
  DS1_ENV_EPDEFIL = c21 * largeur / 100;
  DS1_ENV_XDEFIL = largeur - DS1_ENV_EPDEFIL;
  DS1_ENV_HBAS = c33 * DS1_ENV_EPDEFIL;
  DS1_ENV_HBARRE = 3 * hauteur / 100;
  DS1_ENV_YBARRE = hauteur - DS1_ENV_HBARRE;
  DS1_ENV_LGAUCHE = 10 * largeur / 100;
}

void DS1_INIT_DESSINCLAVIER(CAR_MOD::TabCar&, VUES::VueV, VUES::VueK) {
  namespace P = XXDS7_PIL_MOD;
  const int poste = P::DS1_PRM_IPOSTE[0];
  QOR_BEKGKS_IHM::BEK_EFFACER_FENETRE0(poste);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(poste);
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(P::DS1_PRM_ITRN[0][1]);
}

bool DS1_LECTURE_LIGNE_FENETRE(std::string& ligne) {
  if (XXDS7_PIL_MOD::DS1_PRM_IPOSTE[0] == 0) return false;
  // The text zone is the layer's default one, the whole window: the lower
  // echo line comes with the mouse-menu layout.
  std::string texte;
  int lg = 0, statut = 0;
  QOR_BEKGKS_IHM::BEK_SAISIR_TEXTE0("> Nouvelle commande ?", 80, texte, lg, statut);
  if (statut != 1) {
    // Back to the console: its prompts show again.
    QOR_ACTIVATION_ECRITURE_PROMPT(true);
    return false;
  }
  ligne = texte.substr(0, std::size_t(std::max(lg, 0)));
  DS1_REMPLITAB_LASTCMD::DS1_REMPLITAB_DERNIERECOMMANDECOMON(1, ligne);
  return true;
}

void DS1_ENVOILIGNEBUFFERDECODEUR(bool echo, bool fin, int L, std::string_view ligne, VUES::VueK, CAR_MOD::TabCar&) {
  std::string l(ligne.substr(0, std::size_t(std::clamp(L, 0, int(ligne.size())))));
  l.resize(std::size_t(std::max(L, 0)), ' ');
  if (echo) DS1_REMPLITAB_LASTCMD::DS1_REMPLITAB_DERNIERECOMMANDECOMON(1, l);
  l += fin ? "; " : "  ";
  int ier = 0;
  DEC_LECTEUR_MOD::DEC_DEPOSER_LIGNE(l, ier);
}

}  // namespace DS1_INIT_ENV_MOD
