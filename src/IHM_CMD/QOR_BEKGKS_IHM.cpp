// The wrappers of the drawing layer in 8-byte reals.
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_IMPRESSION_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace QOR_BEKGKS_IHM {
namespace {

// The corners of the text extent, in and out of the layer.
std::array<float, 4> EMPRISE_X{}, EMPRISE_Y{};

float F(double v) { return static_cast<float>(v); }

// A point primitive: the points rounded into two arrays that live for the
// call only (on the stack up to 64 points, so that the furniture's buttons
// and bars allocate nothing); a count of 0 or less still reaches the layer.
void LOC_POINTS(void (*primitive)(int, const float*, const float*), int n, const double* x, const double* y) {
  constexpr std::size_t PILE = 64;
  const auto m = static_cast<std::size_t>(std::max(n, 0));
  std::array<float, PILE> xp, yp;
  std::vector<float> xv, yv;
  float* xs = xp.data();
  float* ys = yp.data();
  if (m > PILE) {
    xv.resize(m);
    yv.resize(m);
    xs = xv.data();
    ys = yv.data();
  }
  for (std::size_t i = 0; i < m; ++i) {
    xs[i] = F(x[i]);
    ys[i] = F(y[i]);
  }
  primitive(n, xs, ys);
}

}  // namespace

void GKS_PARAMETRER_GKS0(std::string_view nom) { GKSETAT_MOD::GKS_PARAMETRER_GKS(nom); }
void GKS_FX_MODE_AFFICHAGE0(int mode) { GKSSORT_MOD::GKS_FX_MODE_AFFICHAGE(mode); }

bool GKSC_AFFICHAGE0() { return GKSC_FENETRE_MOD::GKSC_AFFICHAGE(); }
void GKSC_FX_FILE_IMPRESSION0(std::string_view nom) { GKSC_IMPRESSION_MOD::GKSC_FILE_IMPRESSION = nom; }
void GKSX_WIN_QL_CARACTERE0(int& haut, int& base, int& statut) {
  const auto& w = GKSWIN_MOD::GKSX_WIN_G;
  haut = base = 0;
  statut = 1;
  if (w.POSTE_COURANT < 1 || w.POSTE_COURANT > GKSWIN_MOD::NB_POSTES) return;
  const auto& p = w.POSTES[std::size_t(w.POSTE_COURANT)];
  haut = p.HAUT_CAR;
  base = p.BASE_CAR;
  statut = 0;
}

void BEK_OUVRIR_BEK0(int unite_erreur, int memoire) { BEK_TRNS_MOD::BEK_OUVRIR_BEK(unite_erreur, memoire); }
void BEK_OUVRIR_POSTE0(int type, int connexion, int& poste) {
  poste = 0;
  BEK_TRNS_MOD::BEK_OUVRIR_POSTE(type, connexion, poste);
}
void BEK_QL_TAILLE_AFFICHAGE0(int type, double& largeur, double& hauteur, int& largeur_trame, int& hauteur_trame) {
  float l = F(largeur), h = F(hauteur);
  largeur_trame = 0;
  BEK_TRNS_MOD::BEK_QL_TAILLE_AFFICHAGE(type, l, h, largeur_trame, hauteur_trame);
  largeur = l;
  hauteur = h;
}
void BEK_QL_POSSIBILITE_COULEUR0(int type, int& nb_couleurs, int& couleur, int& nb_predefinies) {
  nb_couleurs = couleur = nb_predefinies = 0;
  BEK_TRNS_MOD::BEK_QL_POSSIBILITE_COULEUR(type, nb_couleurs, couleur, nb_predefinies);
}
void BEK_OUVRIR_TRANSFORMATION0(int poste, int& t) {
  t = 0;
  BEK_TRNS_MOD::BEK_OUVRIR_TRANSFORMATION(poste, t);
}
void BEK_DESACTIVER_TRANSFORMATION0(int t) { BEK_TRNS_MOD::BEK_DESACTIVER_TRANSFORMATION(t); }
void BEK_QL_TRANSFORMATION0(int& t) {
  t = 0;
  BEK_TRNS_MOD::BEK_QL_TRANSFORMATION(t);
}
void BEK_EFFACER_FENETRE0(int t) { BEK_TRNS_MOD::BEK_EFFACER_FENETRE(t); }
void BEK_FX_FENETRE0(double x1, double x2, double y1, double y2) {
  BEK_TRNS_MOD::BEK_FX_FENETRE(F(x1), F(x2), F(y1), F(y2));
}
void BEK_FX_CLOTURE0(double x1, double x2, double y1, double y2) {
  BEK_TRNS_MOD::BEK_FX_CLOTURE(F(x1), F(x2), F(y1), F(y2));
}
void BEK_QL_CLOTURE0(double& xmin, double& xmax, double& ymin, double& ymax) {
  float a = F(xmin), b = F(xmax), c = F(ymin), d = F(ymax);
  BEK_TRNS_MOD::BEK_QL_CLOTURE(a, b, c, d);
  xmin = a;
  xmax = b;
  ymin = c;
  ymax = d;
}

void BEK_FX_FACTEUR_LIGNE0(double facteur) { BEK_SORT_MOD::BEK_FX_FACTEUR_LIGNE(F(facteur)); }
void BEK_FX_FACTEUR_MARQUE0(double facteur) { BEK_SORT_MOD::BEK_FX_FACTEUR_MARQUE(F(facteur)); }
void BEK_FX_STYLE_POLYGONE0(int style) { BEK_SORT_MOD::BEK_FX_STYLE_POLYGONE(style); }
void BEK_POLYLIGNE0(int n, const double* x, const double* y) { LOC_POINTS(BEK_SORT_MOD::BEK_POLYLIGNE, n, x, y); }
void BEK_POLYMARQUE0(int n, const double* x, const double* y) { LOC_POINTS(BEK_SORT_MOD::BEK_POLYMARQUE, n, x, y); }
void BEK_POLYGONE0(int n, const double* x, const double* y) { LOC_POINTS(BEK_SORT_MOD::BEK_POLYGONE, n, x, y); }

void BEK_FX_FACTEUR_TEXTE0(double expansion) { BEK_SORT_MOD::BEK_FX_FACTEUR_TEXTE(F(expansion)); }
void BEK_FX_HAUTEUR_TEXTE0(double hauteur) { BEK_SORT_MOD::BEK_FX_HAUTEUR_TEXTE(F(hauteur)); }
void BEK_FX_POLICE_TEXTE0(int police, int precision) { BEK_SORT_MOD::BEK_FX_POLICE_TEXTE(police, precision); }
void BEK_TEXTE0(double x, double y, std::string_view texte) { BEK_SORT_MOD::BEK_TEXTE(F(x), F(y), texte); }
void BEK_QL_EMPRISE_TEXTE0(int t, double x, double y, std::string_view texte, double& cx, double& cy, double* ex,
                           double* ey) {
  float fx = F(cx), fy = F(cy);
  for (std::size_t i = 0; i < 4; ++i) {
    EMPRISE_X[i] = F(ex[i]);
    EMPRISE_Y[i] = F(ey[i]);
  }
  BEK_SORT_MOD::BEK_QL_EMPRISE_TEXTE(t, F(x), F(y), texte, fx, fy, EMPRISE_X, EMPRISE_Y);
  cx = fx;
  cy = fy;
  for (std::size_t i = 0; i < 4; ++i) {
    ex[i] = EMPRISE_X[i];
    ey[i] = EMPRISE_Y[i];
  }
}

void BEK_FX_ZONE_ECHO_MENU0(double xmin, double xmax, double ymin, double ymax) {
  BEK_INP_MOD::BEK_FX_ZONE_ECHO_MENU(F(xmin), F(xmax), F(ymin), F(ymax));
}
void BEK_FX_ZONE_ECHO_POINT0(double xmin, double xmax, double ymin, double ymax) {
  BEK_INP_MOD::BEK_FX_ZONE_ECHO_POINT(F(xmin), F(xmax), F(ymin), F(ymax));
}
void BEK_FX_ZONE_ECHO_TEXTE0(double xmin, double xmax, double ymin, double ymax) {
  BEK_INP_MOD::BEK_FX_ZONE_ECHO_TEXTE(F(xmin), F(xmax), F(ymin), F(ymax));
}
void BEK_FX_ZONE_ECHO_VALEUR0(double xmin, double xmax, double ymin, double ymax) {
  BEK_INP_MOD::BEK_FX_ZONE_ECHO_VALEUR(F(xmin), F(xmax), F(ymin), F(ymax));
}
void BEK_FX_ZONE_GRAPHIQUE_VALEUR0(double a, double b, double c) {
  BEK_INP_MOD::BEK_FX_ZONE_GRAPHIQUE_VALEUR(F(a), F(b), F(c));
}
void BEK_FX_FORMAT_VALEUR0(std::string_view f1, std::string_view f2, std::string_view f3) {
  BEK_INP_MOD::BEK_FX_FORMAT_VALEUR(f1, f2, f3);
}
void BEK_SAISIR_MENU0(std::span<const std::string> menu, int n, int& choix, int& statut) {
  statut = 0;
  BEK_INP_MOD::BEK_SAISIR_MENU(menu, n, choix, statut);
}
void BEK_SAISIR_TEXTE0(std::string_view invite, int longueur_max, std::string& texte, int& longueur, int& statut) {
  BEK_INP_MOD::BEK_SAISIR_TEXTE(invite, longueur_max, texte, longueur, statut);
}
void BEK_SAISIR_POINT0(std::string_view invite, double& x, double& y, int& t, int& statut) {
  float fx = F(x), fy = F(y);
  BEK_INP_MOD::BEK_SAISIR_POINT(invite, fx, fy, t, statut);
  x = fx;
  y = fy;
}
void BEK_SAISIR_VALEUR0(std::string_view invite, double* v, int& statut) {
  float valeur = F(v[2]);
  BEK_INP_MOD::BEK_SAISIR_VALEUR(invite, F(v[0]), F(v[1]), valeur, statut);
  v[2] = valeur;
}

}  // namespace QOR_BEKGKS_IHM
