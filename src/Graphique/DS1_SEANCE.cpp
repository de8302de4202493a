// The drawing session's start and end: the menus' relays bound to the
// drawing layer and to the session's members.
#include "Graphique/DS1_SEANCE.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Graphique/QOR_LEC_LISTE_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "bekpro/BEK_INP_MOD.hpp"

namespace DS1_SEANCE {

namespace {

namespace B = QOR_BEKGKS_IHM;
namespace E = DS1_INIT_ENV_MOD;
using DS1_INIT_SAISIE_MOD::Relais;

// The requests to the graphics layer: menus, text, point and value input,
// text extent and display size.
void relais_requetes_couche(Seance& s, Relais& r) {
  r.choix = [&s](int mode, double x, double y, double w, double h, int nb_hauteur, std::span<const std::string> items,
                 int, int& choix, int& statut) {
    statut = 0;
    E::DS1_CALCULZONEAFFICHAGEMENU(s.environnement(), mode, x, y, w, h, nb_hauteur, int(items.size()), items, choix,
                                   statut);
  };
  r.menu = [](int drapeau, double xg, double xd, double yb, double yh, std::span<const std::string> items, int n,
              int& choix, int& statut) {
    BEK_INP_MOD::BEK_FX_MODE_SAISIE_MENU(drapeau);
    B::BEK_FX_ZONE_ECHO_MENU0(xg, xd, yb, yh);
    statut = 0;
    B::BEK_SAISIR_MENU0(items, n, choix, statut);
  };
  r.emprise = [&s](std::string_view texte, double& largeur, double& hauteur) {
    const int idev = std::clamp(s.postes.DS1_PRM_IDEV, 1, 2);
    double cx = 0, cy = 0, ex[4] = {}, ey[4] = {};
    B::BEK_QL_EMPRISE_TEXTE0(s.postes.DS1_PRM_ITRN[std::size_t(idev - 1)][0], 0, 0, texte, cx, cy, ex, ey);
    largeur = ex[1] - ex[0];
    hauteur = ey[3] - ey[0];
  };
  r.affichage = [&s](double& largeur, double& hauteur) {
    int lt = 0, ht = 0;
    largeur = hauteur = 0;
    B::BEK_QL_TAILLE_AFFICHAGE0(s.postes.DS1_IPLT[0], largeur, hauteur, lt, ht);
  };
  r.texte = [](std::string_view invite, int lg_max, std::string& texte, int& lg, int& statut) {
    statut = 0;
    B::BEK_SAISIR_TEXTE0(invite, lg_max, texte, lg, statut);
  };
  r.point = [&s](int echo, int mode, double& x, double& y, int& statut) {
    int touche = -1;
    statut = 0;
    DS1_SOURIS_MOD::DS1_SAISESOURIS(s.souris, echo, mode, x, y, touche, statut);
  };
  r.valeur = [](std::string_view titre, double bas, double haut, double& valeur, int& statut) {
    double v[3] = {bas, haut, valeur};
    statut = 0;
    B::BEK_SAISIR_VALEUR0(titre, v, statut);
    valeur = v[2];
  };
}

// What the menus hand on: command lines to the decoder, message lines, the
// echo of the next point, a line of text typed in a zone of the window.
void relais_actions(Seance& s, Relais& r) {
  r.envoyer = [&s](bool echo, bool fin, std::string_view ligne) {
    E::DS1_ENVOILIGNEBUFFERDECODEUR(s.environnement(), echo, fin, int(ligne.size()), ligne);
  };
  r.message = [&s](std::string_view ligne) {
    E::ECRITURE_CHAINECAR_CONSOLE(s.environnement(), int(ligne.size()), ligne);
  };
  r.armer_echo = [&s](double x0, double y0, int type, int couleur, int n) {
    E::DS1_INIT_COMMONGKS(s.echo_fenetre, x0, y0, type, couleur, n);
    DS1_ECHO_MOD::DS1_INSTALLER_ECHO(s.echo, s.echo_fenetre, s.fenetre.DS1_ENV_DEFIL, s.cadre);
  };
  r.zone_texte = [&s](int placement, int mode, int couleur, std::string_view invite, int lg_invite, int lg_max,
                      std::string& texte, int lg_init, double x, double y, double w, double h, int& lg, int& statut) {
    DS1_INIT_SAISIE_MOD::DS1_CALCULZONEAFFICHAGESAISIETEXTE(s.parametres, s.postes, s.fenetre, s.etendue, s.relais,
                                                            placement, mode, couleur, invite, lg_invite, lg_max, texte,
                                                            lg_init, x, y, w, h, lg, statut);
  };
}

// The queries of the drawing state kept in the session: frame, marks,
// drawing zone, last search, curve scale.
void relais_etat_dessin(Seance& s, Relais& r) {
  r.repere_affiche = [&s] { return s.cadre.DS1_REPERE_VISIBLE; };
  r.legende_affichee = [&s] { return s.cadre.DS1_LEGENDE_VISIBLE; };
  r.zone_dessin = [&s](double& x0, double& x1, double& y0, double& y1) {
    namespace A = DS1_X2A_MOD;
    const auto k = std::size_t(std::clamp(A::DS1_SORTIE(s.postes), 1, 2) - 1);
    x0 = s.vue.DSC_XC0[k];
    x1 = s.vue.DSC_XC1[k];
    y0 = s.vue.DSC_YC0[k];
    y1 = s.vue.DSC_YC1[k];
  };
  r.cadre = [&s](double& x0, double& x1, double& y0, double& dx, double& dy, double& lx, double& ly) {
    x0 = s.cadre.DS1_CADRE_XMIN;
    x1 = s.cadre.DS1_CADRE_XMAX;
    y0 = s.cadre.DS1_CADRE_YMIN;
    dx = s.cadre.DS1_X_REPERE;
    dy = s.cadre.DS1_Y_REPERE;
    lx = s.cadre.DS1_X_LEGENDE;
    ly = s.cadre.DS1_Y_LEGENDE;
  };
  r.genre_recherche = [&s] {
    double boite[4] = {};
    int genre = 0, numero = 0;
    DS1_SAUVRESULTATS_DERNIERERECHERCHE(s.recherche, 0, boite, genre, numero);
    return genre;
  };
  // The scale of the curve being centred: the one it was drawn at, as the
  // drag's echo changed it.
  r.coefficient_courbe = [&s] { return s.courbes.DS1_SVH_COEFECHO; };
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

Seance::Seance() {
  relais_requetes_couche(*this, relais);
  relais_actions(*this, relais);
  relais_etat_dessin(*this, relais);
  relais_listes_stockees(relais);
  services.oublier_recherche = [this] { souris.DS1_SRS_RECHERCHE = false; };
  analyse.DS1_TRACE = [this](const DS1_ANALYSE_MOD::Trace& t) {
    DS1_ANALYSE_MOD::DS1_TRACE_FENETRE(parametres, fenetre, echo_fenetre.COORDM, t);
  };
}

Seance::~Seance() { DS1_ECHO_MOD::DS1_RETIRER_ECHO(); }

DS1_INIT_ENV_MOD::Environnement Seance::environnement() {
  return {fenetre, echo_fenetre, historique, etendue, parametres, postes, services};
}

}  // namespace DS1_SEANCE
