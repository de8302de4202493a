// Zoom by mouse and the zoom undo table.
#include "Graphique/DS1_ZOOM_MOD.hpp"

#include <cmath>

#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"


namespace DS1_ZOOM_MOD {

namespace {

constexpr int NB_ANNULABLES = 5;

}  // namespace

std::string DS1_NOMBRE8(double v) {
  char t[8];
  QOR_TRANSFORM_REEL_CHAINCAR(1, v, 8, t);
  return std::string(t, 8);
}

void DS1_REMPLITAB_UNDOZOOM(EtatZooms& zooms, int mode, double facteur) {
  auto& Z = zooms;
  if (mode == 1) {
    Z.UND_TABUND.fill(0);
    Z.UND_NBZOOM = 0;
    Z.UND_NBREDO = 0;
    return;
  }
  if (mode != 0) return;
  // What was undone can no longer be redone over a new zoom: its entries go.
  for (int k = Z.UND_NBZOOM + 1; k <= 6; ++k) Z.UND_TABUND[std::size_t(k)] = 0;
  Z.UND_NBREDO = 0;
  ++Z.UND_NBZOOM;
  Z.UND_TABUND[std::size_t(Z.UND_NBZOOM)] = facteur;
  if (Z.UND_NBZOOM > NB_ANNULABLES) {
    for (int k = 1; k < Z.UND_NBZOOM; ++k) Z.UND_TABUND[std::size_t(k)] = Z.UND_TABUND[std::size_t(k + 1)];
    Z.UND_NBZOOM = NB_ANNULABLES;
  }
}

void DS1_LECTURETABCOMMAND_UNDOREDOZOOM(EtatZooms& zooms, const DS1_INIT_SAISIE_MOD::Relais& relais, int mode, int& lg,
                                        std::string& chaine) {
  auto& Z = zooms;
  if (chaine.size() < 23) chaine.resize(23, ' ');
  std::fill_n(chaine.begin(), 23, ' ');
  lg = 1;
  const int entree = Z.UND_NBZOOM;
  const bool refaire = mode == 1;
  const int k = refaire ? entree + 1 : entree;
  const double v = k >= 1 && k <= 6 ? Z.UND_TABUND[std::size_t(k)] : 0.0;
  if (v == 0 || (refaire && Z.UND_NBREDO <= 0)) {
    relais.message(refaire ? "aucun zoom a refaire" : "aucun zoom a defaire");
    return;
  }
  const std::string tete = v > 0 ? "zoom   " : "zoom y ";
  std::string n;
  if (refaire) {
    n = DS1_NOMBRE8(std::abs(v));
    --Z.UND_NBREDO;
    Z.UND_NBZOOM = k;
  } else {
    n = DS1_NOMBRE8(std::abs(1 / v));
    ++Z.UND_NBREDO;
    --Z.UND_NBZOOM;
  }
  chaine.replace(0, 23, tete + n + " 0.5 0.5");
  lg = 23;
}

std::string DS1_LIGNE_ZOOMAVEC2POINTS(double x1, double y1, double x2, double y2, double x0, double x1z, double y0,
                                      double y1z, double& facteur) {
  double w = std::abs(x2 - x1);
  const double zw = x1z - x0, zh = y1z - y0;
  const double xrel = ((x1 + x2) / 2 - x0) / zw, yrel = ((y1 + y2) / 2 - y0) / zh;
  if (w == 0) w = 1;
  facteur = zw / w;
  return "zoom " + DS1_NOMBRE8(facteur) + " " + DS1_NOMBRE8(xrel) + " " + DS1_NOMBRE8(yrel);
}

void DS1_CALCUL_COEFFXY_ZOOM(const DS1_X2A_MOD::Vue& vue, const DS1_X2_MOD::Etendue& etendue,
                             const XXDS7_PIL_MOD::Postes& postes, DS1_INIT_ENV_MOD::Fenetre& fenetre, int option,
                             double& x, double& y) {
  DS1_CALCUL_COEFFXY_ZOOM(vue, etendue, postes, fenetre, option, x, y, fenetre.DS1_ENV_DEFIL);
}

void DS1_CALCUL_COEFFXY_ZOOM(const DS1_X2A_MOD::Vue& vue, const DS1_X2_MOD::Etendue& etendue,
                             const XXDS7_PIL_MOD::Postes& postes, const DS1_INIT_ENV_MOD::Fenetre& fenetre, int option,
                             double& x, double& y, DS1_XMNF_MOD::Defil& D) {
  const double zero = double(1.0e-5f);
  double EX = etendue.DS1_XMAX_DESSIN - etendue.DS1_XMIN_DESSIN, EY = etendue.DS1_YMAX_DESSIN - etendue.DS1_YMIN_DESSIN;
  if ((option == 1 || option == 3) && std::abs(EX) > 100000) {
    x = y = 0.5;
    return;
  }
  if ((option == 2 || option == 3) && std::abs(EY) > 100000) {
    x = y = 0.5;
    return;
  }
  if (EX == 0) EX = zero;
  if (EY == 0) EY = zero;
  const double LX = D[8] - D[7], LY = D[5] - D[6];
  if (option == 1) {
    const double P = D[11] + D[16] / 2 - D[7];
    x = (etendue.DS1_XMIN_DESSIN + P * EX / LX - vue.DS1_XUSER_MIN) / (vue.DS1_XUSER_MAX - vue.DS1_XUSER_MIN);
    return;
  }
  if (option == 2) {
    const double P = D[10] + D[15] / 2 - D[6];
    y = (etendue.DS1_YMIN_DESSIN + P * EY / LY - vue.DS1_YUSER_MIN) / (vue.DS1_YUSER_MAX - vue.DS1_YUSER_MIN);
    return;
  }
  if (option != 3) return;
  namespace X = DS1_XMNF_MOD;
  const double pas = fenetre.DS1_ENV_PAS;
  int etat = 0;
  BEK_TRNS_MOD::BEK_QL_ETAT_OPERATOIRE(etat);
  const bool dessiner = etat > 0 && postes.DS1_PRM_IPOSTE[0] > 0;
  int courante = 0;
  if (dessiner) {
    QOR_BEKGKS_IHM::BEK_QL_TRANSFORMATION0(courante);
    if (courante != postes.DS1_PRM_IPOSTE[0]) {
      QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(courante);
      BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(postes.DS1_PRM_IPOSTE[0]);
    }
  }
  // A cursor: its length from the view's share of the drawing, its start
  // from the view's offset, kept inside its track and at least one spacing
  // unit long.
  auto curseur = [&](double& debut, double& longueur, double bas, double haut, double piste, double vmin,
                     double vmax, double dmin, double e) {
    longueur = piste * (vmax - vmin) / e;
    debut = bas + piste * (vmin - dmin) / e;
    longueur = std::min(longueur, piste);
    longueur = std::max(longueur, pas);
    debut = std::max(debut, bas);
    if (debut + longueur > haut) debut = haut - longueur;
  };
  if (dessiner) X::DS1_EFFACEDESSINE_BOUTONSCROLL(D[9], D[10] + D[15], D[14], D[15], 0, 1);
  curseur(D[10], D[15], D[6], D[5], LY, vue.DS1_YUSER_MIN, vue.DS1_YUSER_MAX, etendue.DS1_YMIN_DESSIN, EY);
  if (dessiner) X::DS1_EFFACEDESSINE_BOUTONSCROLL(D[9], D[10] + D[15], D[14], D[15], 1, 1);
  if (dessiner) X::DS1_EFFACEDESSINE_BOUTONSCROLL(D[11], D[12], D[14], D[16], 0, 2);
  curseur(D[11], D[16], D[7], D[8], LX, vue.DS1_XUSER_MIN, vue.DS1_XUSER_MAX, etendue.DS1_XMIN_DESSIN, EX);
  if (dessiner) X::DS1_EFFACEDESSINE_BOUTONSCROLL(D[11], D[12], D[14], D[16], 1, 2);
  if (dessiner && courante != postes.DS1_PRM_IPOSTE[0]) {
    QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(postes.DS1_PRM_IPOSTE[0]);
    BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(courante);
  }
}

void DS1_ZOOMAVEC2POINTS(EtatZooms& zooms, const DS1_INIT_SAISIE_MOD::Relais& relais,
                         const XXDS7_PIL_MOD::Postes& postes, const DS1_INIT_ENV_MOD::Fenetre& fenetre, VUES::VueK KA,
                         CAR_MOD::TabCar& CAR) {
  std::string ligne = " ";
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The workstation's own transformation first in input priority: the
  // clicks come back in metres of the display, like the drawing zone.
  BEK_TRNS_MOD::BEK_CHANGER_PRIORITE(postes.DS1_PRM_ITRN[0][1], postes.DS1_PRM_ITRN[0][1], 2);
  BEK_TRNS_MOD::BEK_CHANGER_PRIORITE(postes.DS1_PRM_IPOSTE[0], postes.DS1_PRM_IPOSTE[0], 2);
  double zx0 = 0, zx1 = 1, zy0 = 0, zy1 = 1;
  relais.zone_dessin(zx0, zx1, zy0, zy1);
  QOR_BEKGKS_IHM::BEK_FX_ZONE_ECHO_POINT0(zx0, zx1, zy0, zy1);
  int statut = 0;
  relais.point(4, 0x6040, x1, y1, statut);
  if (statut == 1) {
    x2 = x1;
    y2 = y1;
    relais.armer_echo(x1, y1, 30, 15, 5);  // the box follows the cursor
    relais.point(256, 0x5040, x2, y2, statut);
    if (statut == 1) {
      double z = 0;
      ligne = DS1_LIGNE_ZOOMAVEC2POINTS(x1, y1, x2, y2, zx0, zx1, zy0, zy1, z);
      DS1_REMPLITAB_UNDOZOOM(zooms, 0, z);
    }
  }
  // The point settings of the mouse-menu mode, the echo area the display.
  BEK_INP_MOD::BEK_FX_MODE_SAISIE_POINT(0x20C0);
  BEK_INP_MOD::BEK_FX_TYPE_ECHO_POINT(512);
  QOR_BEKGKS_IHM::BEK_FX_ZONE_ECHO_POINT0(0, fenetre.DS1_ENV_LARGEUR, 0, fenetre.DS1_ENV_HAUTEUR);
  relais.envoyer(true, true, ligne);
}

}  // namespace DS1_ZOOM_MOD
