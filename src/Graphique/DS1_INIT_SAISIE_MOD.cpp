// Text zone of the drawing window and the relays of the menus.
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_CENTRAGE_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_SOURIS_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/QOR_LEC_LISTE_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace DS1_INIT_SAISIE_MOD {

namespace B = QOR_BEKGKS_IHM;
namespace E = DS1_INIT_ENV_MOD;

void DS1_CALCULZONEAFFICHAGESAISIETEXTE(DS1_SEANCE::Seance& seance, int placement, int mode, int couleur,
                                        std::string_view invite, int lg_invite, int lg_max, std::string& texte,
                                        int lg_init, double x, double y, double w, double h, int& lg, int& statut) {
  BEK_INP_MOD::BEK_FX_COULEUR_ENTREE_TEXTE(couleur);
  BEK_INP_MOD::BEK_FX_MODE_SAISIE_TEXTE(mode);
  if (seance.parametres.DS1_MNU_IPOLICE[1] != 0) B::BEK_FX_POLICE_TEXTE0(seance.parametres.DS1_MNU_IPOLICE[1], 2);
  if (seance.parametres.DS1_MNU_HTEXTE[2] > 0) B::BEK_FX_HAUTEUR_TEXTE0(seance.parametres.DS1_MNU_HTEXTE[2]);
  double x0 = x, x1 = x + w, y0 = y - h, y1 = y;
  if (placement != 1) {
    const int idev = std::clamp(seance.postes.DS1_PRM_IDEV, 1, 2);
    double cx = 0, cy = 0, ex[4] = {}, ey[4] = {};
    B::BEK_QL_EMPRISE_TEXTE0(seance.postes.DS1_PRM_ITRN[std::size_t(idev - 1)][0], 0, 0, "M", cx, cy, ex, ey);
    const double c = ey[2] - ey[1];
    const int k = mode == 1043 ? 2 : 1;
    y0 = y - c * (k + 1) - 4 * seance.fenetre.DS1_ENV_PAS;
  }
  // The text box needs one line of the window's input font: a zone lower
  // than that (an echo line of a small window) is grown about its middle,
  // else the box could show nothing and no key would ever be typed.
  if (const double l = E::DS1_HAUTEUR_LIGNE_ENTREE(seance, 3); y1 - y0 < l) {
    const double m = (y0 + y1) / 2;
    y0 = m - l / 2;
    y1 = m + l / 2;
  }
  y0 = std::max(y0, 0.0);
  x0 = std::max(x0, 0.0);
  if (const double H = seance.fenetre.DS1_ENV_HAUTEUR; H > 0) y1 = std::min(y1, H);
  if (const double W = seance.fenetre.DS1_ENV_LARGEUR; W > 0) x1 = std::min(x1, W);
  B::BEK_FX_ZONE_ECHO_TEXTE0(x0, x1, y0, y1);
  lg = std::clamp(lg_init, 0, int(texte.size()));
  statut = 0;
  seance.relais.texte(invite.substr(0, std::size_t(std::clamp(lg_invite, 0, int(invite.size())))), lg_max, texte, lg,
                      statut);
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, statut);
}

namespace {

// The requests to the graphics layer: menus, text, point and value input,
// text extent and display size.
void relais_requetes_couche(Relais& r) {
  r.choix = [](DS1_SEANCE::Seance& seance, int mode, double x, double y, double w, double h, int nb_hauteur,
               std::span<const std::string> items, int, int& choix, int& statut) {
    statut = 0;
    E::DS1_CALCULZONEAFFICHAGEMENU(seance, mode, x, y, w, h, nb_hauteur, int(items.size()), items, choix, statut);
  };
  r.menu = [](int drapeau, double xg, double xd, double yb, double yh, std::span<const std::string> items, int n,
              int& choix, int& statut) {
    BEK_INP_MOD::BEK_FX_MODE_SAISIE_MENU(drapeau);
    B::BEK_FX_ZONE_ECHO_MENU0(xg, xd, yb, yh);
    statut = 0;
    B::BEK_SAISIR_MENU0(items, n, choix, statut);
  };
  r.emprise = [](DS1_SEANCE::Seance& seance, std::string_view texte, double& largeur, double& hauteur) {
    const int idev = std::clamp(seance.postes.DS1_PRM_IDEV, 1, 2);
    double cx = 0, cy = 0, ex[4] = {}, ey[4] = {};
    B::BEK_QL_EMPRISE_TEXTE0(seance.postes.DS1_PRM_ITRN[std::size_t(idev - 1)][0], 0, 0, texte, cx, cy, ex, ey);
    largeur = ex[1] - ex[0];
    hauteur = ey[3] - ey[0];
  };
  r.affichage = [](DS1_SEANCE::Seance& seance, double& largeur, double& hauteur) {
    int lt = 0, ht = 0;
    largeur = hauteur = 0;
    B::BEK_QL_TAILLE_AFFICHAGE0(seance.postes.DS1_IPLT[0], largeur, hauteur, lt, ht);
  };
  r.texte = [](std::string_view invite, int lg_max, std::string& texte, int& lg, int& statut) {
    statut = 0;
    B::BEK_SAISIR_TEXTE0(invite, lg_max, texte, lg, statut);
  };
  r.point = [](DS1_SEANCE::Seance& seance, int echo, int mode, double& x, double& y, int& statut) {
    int touche = -1;
    statut = 0;
    DS1_SOURIS_MOD::DS1_SAISESOURIS(seance, echo, mode, x, y, touche, statut);
  };
  r.valeur = [](std::string_view titre, double bas, double haut, double& valeur, int& statut) {
    double v[3] = {bas, haut, valeur};
    statut = 0;
    B::BEK_SAISIR_VALEUR0(titre, v, statut);
    valeur = v[2];
  };
}

// The queries of the drawing state kept in the session: frame, marks,
// drawing zone, last search, curve scale.
void relais_etat_dessin(Relais& r) {
  r.repere_affiche = [](const DS1_SEANCE::Seance& seance) { return seance.cadre.DS1_REPERE_VISIBLE; };
  r.legende_affichee = [](const DS1_SEANCE::Seance& seance) { return seance.cadre.DS1_LEGENDE_VISIBLE; };
  r.zone_dessin = [](DS1_SEANCE::Seance& seance, double& x0, double& x1, double& y0, double& y1) {
    namespace A = DS1_X2A_MOD;
    const auto s = std::size_t(std::clamp(A::DS1_SORTIE(seance.postes), 1, 2) - 1);
    x0 = seance.vue.DSC_XC0[s];
    x1 = seance.vue.DSC_XC1[s];
    y0 = seance.vue.DSC_YC0[s];
    y1 = seance.vue.DSC_YC1[s];
  };
  r.cadre = [](const DS1_SEANCE::Seance& seance, double& x0, double& x1, double& y0, double& dx, double& dy, double& lx,
               double& ly) {
    x0 = seance.cadre.DS1_CADRE_XMIN;
    x1 = seance.cadre.DS1_CADRE_XMAX;
    y0 = seance.cadre.DS1_CADRE_YMIN;
    dx = seance.cadre.DS1_X_REPERE;
    dy = seance.cadre.DS1_Y_REPERE;
    lx = seance.cadre.DS1_X_LEGENDE;
    ly = seance.cadre.DS1_Y_LEGENDE;
  };
  r.genre_recherche = [](DS1_SEANCE::Seance& seance) {
    double boite[4] = {};
    int genre = 0, numero = 0;
    DS1_SAUVRESULTATS_DERNIERERECHERCHE(seance.recherche, 0, boite, genre, numero);
    return genre;
  };
  // The scale of the curve being centred: the one it was drawn at, as the
  // drag's echo changed it.
  r.coefficient_courbe = [](DS1_SEANCE::Seance& seance) { return seance.courbes.DS1_SVH_COEFECHO; };
}

// The stored lists: cases of a result family, generalised stresses, and
// the problem type of the model.
void relais_listes_stockees(Relais& r) {
  // The stored cases of a result family: their count, then their numbers.
  r.liste_cas = [](int drapeau, int genre, std::vector<int>& numeros, int& statut) {
    numeros.clear();
    std::int32_t nb = 0;
    QOR_LEC_LISTE_MOD::QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD(drapeau == 1, genre, 0, nb, {}, statut);
    if (statut != 0 || nb <= 0) return;
    std::vector<std::int32_t> l(std::size_t(nb), 0);
    std::int32_t lus = 0;
    QOR_LEC_LISTE_MOD::QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD(drapeau == 1, genre, nb, lus, l, statut);
    if (statut == 0) numeros.assign(l.begin(), l.begin() + std::min<std::ptrdiff_t>(std::max(lus, 0), nb));
  };
  r.contraintes_generalisees = [](std::vector<int>& numeros, int& statut) {
    int nb = 0;
    DS1_CENTRAGE_MOD::RAPPEL_LISTE_CONTRG({}, nb, statut);
    numeros.assign(std::size_t(std::max(nb, 0)), 0);
    if (statut == 0 && nb > 0) DS1_CENTRAGE_MOD::RAPPEL_LISTE_CONTRG(numeros, nb, statut);
  };
  r.type_pb = [] { return int(MDL_MODELE_MOD::MDL_TYPE_PB); };
}

}  // namespace

Relais DS1_RELAIS_COUCHE() {
  Relais r;
  relais_requetes_couche(r);
  relais_etat_dessin(r);
  relais_listes_stockees(r);
  return r;
}

}  // namespace DS1_INIT_SAISIE_MOD
