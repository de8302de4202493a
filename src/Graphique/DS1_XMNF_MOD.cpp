// Furniture of the drawing window.
#include "Graphique/DS1_XMNF_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_OUTILS_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"

namespace DS1_XMNF_MOD {
namespace {

namespace I = QOR_BEKGKS_IHM;

constexpr int SOLIDE = 1;  // interior style of a solid polygon
// Single-precision constants of the furniture, widened.
const double BISEAU = double(0.0005f), DECALAGE_BARRE = double(0.008f), BORD_ARTICLE = double(0.0009f),
             LARGEUR_BOUTON = double(0.45f), HAUT_ECHO = double(1.1f);

void POLYGONE_PLEIN(int n, const double* x, const double* y, int couleur) {
  I::BEK_FX_STYLE_POLYGONE0(SOLIDE);
  BEK_SORT_MOD::BEK_FX_COULEUR_POLYGONE(couleur);
  I::BEK_POLYGONE0(n, x, y);
}

void SEGMENT(double x1, double y1, double x2, double y2, int couleur) {
  const double x[2] = {x1, x2}, y[2] = {y1, y2};
  DS1_DESSINE_POLYGONE(2, x, y, couleur);
}

void LIGNE(double x1, double y1, double x2, double y2, double x3, double y3, int couleur) {
  const double x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
  DS1_DESSINE_POLYGONE(3, x, y, couleur);
}

// Text in the given font (precision 2), height and colour.
void TEXTE(double x, double y, std::string_view t, int police, double hauteur, int couleur) {
  I::BEK_FX_POLICE_TEXTE0(police, 2);
  I::BEK_FX_HAUTEUR_TEXTE0(hauteur);
  BEK_SORT_MOD::BEK_FX_COULEUR_TEXTE(couleur);
  I::BEK_TEXTE0(x, y, t);
}

std::string_view SANS_BLANCS(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// A field of w characters of the text, blank-padded or cut.
std::string CHAMP(std::string_view t, std::size_t w) {
  std::string c(t.substr(0, std::min(t.size(), w)));
  c.resize(w, ' ');
  return c;
}

}  // namespace

void DS1_XMNF_DESSINERECTANGLEPLEIN(double x1, double x2, double y1, double y2, int couleur) {
  const double x[4] = {x1, x2, x2, x1}, y[4] = {y2, y2, y1, y1};
  POLYGONE_PLEIN(4, x, y, couleur);
}

void DS1_DESSINE_POLYGONE(int n, const double* x, const double* y, int couleur) {
  I::BEK_FX_FACTEUR_LIGNE0(5);
  BEK_SORT_MOD::BEK_FX_COULEUR_LIGNE(couleur);
  I::BEK_POLYLIGNE0(n, x, y);
}

void DS1_DESSINE_RECTANGLE_RELIEF(double x, double y, double a, double b, int style, int orientation) {
  const double w = orientation == 2 ? b : a, h = orientation == 2 ? a : b;
  int bas = COUL_GRIS, haut = COUL_GRIS;  // style 2: erased
  if (style == 0) {
    bas = COUL_SOMBRE;
    haut = COUL_CLAIR;
  } else if (style == 1) {
    bas = COUL_CLAIR;
    haut = COUL_SOMBRE;
  }
  LIGNE(x + w, y, x + w, y - h, x, y - h, bas);
  LIGNE(x, y - h, x, y, x + w, y, haut);
}

void DS1_DESSINE_BOUTON(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double x, double y, double w,
                        double h, int nc, std::string_view label, int etat, int couleur_texte) {
  const double d = BISEAU;
  const double cx[6] = {x, x, x + w, x + w - d, x + d, x + d}, cy[6] = {y - h, y, y, y - d, y - d, y - h + d};
  const double ox[6] = {x + d, x, x + w, x + w, x + w - d, x + w - d},
               oy[6] = {y - h + d, y - h, y - h, y, y - d, y - h + d};
  if (etat == 1) {
    LIGNE(x, y - h, x, y, x + w, y, COUL_GRIS);
    LIGNE(x, y - h, x + w, y - h, x + w, y, COUL_GRIS);
    POLYGONE_PLEIN(6, cx, cy, COUL_CLAIR);
    POLYGONE_PLEIN(6, ox, oy, COUL_OMBRE);
  } else if (etat == 2) {
    POLYGONE_PLEIN(6, cx, cy, COUL_GRIS);
    POLYGONE_PLEIN(6, ox, oy, COUL_GRIS);
    LIGNE(x, y - h, x, y, x + w, y, COUL_SOMBRE);
    LIGNE(x, y - h, x + w, y - h, x + w, y, COUL_CLAIR);
  }
  double h1 = 0, h2 = 0;
  int p1 = 0, p2 = 0;
  DS1_OUTILS_MOD::DS1_RAPPELHAUTEURPOLICE(parametres, h1, h2);
  DS1_OUTILS_MOD::DS1_RAPPELTYPPOLICE(parametres, p1, p2);
  const std::size_t n = std::size_t(std::clamp(nc, 0, int(label.size())));
  TEXTE(x + w / 14, y - h + h / 3, label.substr(0, n), p2, h1, couleur_texte);
}

void DS1_DESSINEBOUTONFLECHE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double x, double y, double w,
                             double h, int direction, int etat) {
  DS1_DESSINE_BOUTON(parametres, x, y, w, h, 1, " ", etat, COUL_ECHO_COMMANDE);
  if (direction == 1) {
    const double tx[3] = {x + 0.30 * w, x + 0.70 * w, x + 0.50 * w}, ty[3] = {y - 0.70 * h, y - 0.70 * h, y - 0.35 * h};
    POLYGONE_PLEIN(3, tx, ty, COUL_SOMBRE);
  } else if (direction == 2) {
    const double tx[3] = {x + 0.30 * w, x + 0.70 * w, x + 0.50 * w}, ty[3] = {y - 0.35 * h, y - 0.35 * h, y - 0.70 * h};
    POLYGONE_PLEIN(3, tx, ty, COUL_SOMBRE);
  }
}

void DS1_DESSINEBOUTONCOULEUR(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double x, double y, double w,
                              double h, int couleur, int etat) {
  if (couleur == 0) return;
  DS1_OUTILS_MOD::DS1_FX_TEXTE_MENUS(parametres);
  BEK_SORT_MOD::BEK_FX_COULEUR_TEXTE(COUL_CLAIR);
  const bool leve = etat == 1;
  LIGNE(x + w, y, x + w, y - h, x, y - h, leve ? COUL_OMBRE : COUL_CLAIR);
  LIGNE(x, y - h, x, y, x + w, y, leve ? COUL_CLAIR : COUL_OMBRE);
  DS1_XMNF_DESSINERECTANGLEPLEIN(x + w / 5, x + w - w / 5, y - 3 * h / 4, y - h / 2, couleur);
  BEK_SORT_MOD::BEK_FX_COULEUR_LIGNE(COUL_CLAIR);
}

void DS1_FLECHESCROLLING(double x, double y, double s, int direction) {
  const double a = 1.5 * s, b = 0.5 * s;
  switch (direction) {
    case 1:
      LIGNE(x, y, x + b, y - a, x - b, y - a, COUL_SOMBRE);
      SEGMENT(x, y, x - b, y - a, COUL_CLAIR);
      break;
    case 3:
      LIGNE(x, y, x - b, y + a, x + b, y + a, COUL_CLAIR);
      SEGMENT(x, y, x + b, y + a, COUL_SOMBRE);
      break;
    case 2:
      LIGNE(x - a, y - b, x - a, y + b, x, y, COUL_CLAIR);
      SEGMENT(x - a, y - b, x, y, COUL_SOMBRE);
      break;
    case 4:
      LIGNE(x, y, x + a, y - b, x + a, y + b, COUL_SOMBRE);
      SEGMENT(x + a, y + b, x, y, COUL_CLAIR);
      break;
    default: break;
  }
}

void DS1_EFFACEDESSINE_BOUTONSCROLL(double x, double y, double a, double b, int dessiner, int barre) {
  if (barre != 1 && barre != 2) return;
  DS1_DESSINE_RECTANGLE_RELIEF(x, y, a, b, dessiner != 0 ? 0 : 2, barre);
}

void DS1_DESSINEBARREMENU(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                          const XXDS7_PIL_MOD::Postes& postes, const DS1_INIT_ENV_MOD::Fenetre& fenetre,
                          std::span<const std::string> labels, int n, double x0, double y0, double L, double t,
                          CoordM& COORDM) {
  COORDM[11] = y0;
  COORDM[12] = y0 + t;
  double h1 = 0, h2 = 0;
  DS1_OUTILS_MOD::DS1_RAPPELHAUTEURPOLICE(parametres, h1, h2);
  I::BEK_FX_POLICE_TEXTE0(1, 2);
  I::BEK_FX_HAUTEUR_TEXTE0(h2);
  const int tt = postes.DS1_PRM_ITRN[std::size_t(postes.DS1_PRM_IDEV - 1)][0];
  n = std::clamp(n, 0, std::min(10, int(labels.size())));
  const double u = fenetre.DS1_ENV_PAS;
  double x = x0 + 3 * u + DECALAGE_BARRE;
  for (int i = 1; i <= n; ++i) {
    double cx = 0, cy = 0, ex[4] = {}, ey[4] = {};
    I::BEK_QL_EMPRISE_TEXTE0(tt, x, y0, SANS_BLANCS(labels[std::size_t(i - 1)]), cx, cy, ex, ey);
    COORDM[std::size_t(i)] = x;
    x += *std::max_element(ex, ex + 4) - *std::min_element(ex, ex + 4) + 4 * u;
  }
  COORDM[13] = x;
  DS1_XMNF_DESSINERECTANGLEPLEIN(0, L, y0, y0 + t, COUL_CLAIR);
  for (int i = 1; i <= n; ++i) DS1_INVERSECOULEURSBARREMENUS(parametres, fenetre, COORDM, labels, 0, i);
}

void DS1_INVERSECOULEURSBARREMENUS(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                   const DS1_INIT_ENV_MOD::Fenetre& fenetre, const CoordM& COORDM,
                                   std::span<const std::string> labels, int etat, int item) {
  if (item < 1 || item > 10 || std::size_t(item) > labels.size()) return;
  const double droite = item == 10 ? COORDM[13] : COORDM[std::size_t(item + 1)];
  DS1_XMNF_DESSINERECTANGLEPLEIN(COORDM[std::size_t(item)], droite, COORDM[11] + BORD_ARTICLE, COORDM[12],
                                 etat == 1 ? COUL_SOMBRE : COUL_CLAIR);
  double h1 = 0, h2 = 0;
  int p1 = 0, p2 = 0;
  DS1_OUTILS_MOD::DS1_RAPPELHAUTEURPOLICE(parametres, h1, h2);
  DS1_OUTILS_MOD::DS1_RAPPELTYPPOLICE(parametres, p1, p2);
  const double u = fenetre.DS1_ENV_PAS;
  TEXTE(COORDM[std::size_t(item)] + u, COORDM[11] + u / 2,
        CHAMP(labels[std::size_t(item - 1)], 15), p1, h2, etat == 1 ? COUL_CLAIR : COUL_SOMBRE);
}

void DS1_DESSINEBARREMENUTITRE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double W, double H,
                               double t) {
  DS1_XMNF_DESSINERECTANGLEPLEIN(0, t, H - t, H, COUL_GRIS);
  DS1_XMNF_DESSINERECTANGLEPLEIN(W - t, W, H - t, H, COUL_GRIS);
  const double x1 = 0.15 * t, x2 = 0.85 * t, y1 = H - 0.55 * t, y2 = H - 0.45 * t;
  DS1_XMNF_DESSINERECTANGLEPLEIN(x1, x2, y1, y2, COUL_CLAIR);
  const double bx[5] = {x1, x2, x2, x1, x1}, by[5] = {y1, y1, y2, y2, y1};
  DS1_DESSINE_POLYGONE(5, bx, by, COUL_SOMBRE);
  DS1_DESSINEBOUTONFLECHE(parametres, W - t, H, t, t, 2, 1);
}

void DS1_BARREMENUGAUCHE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, std::span<const std::string> labels,
                         double g, double T, CoordB& COORDB) {
  double p = 0;
  DS1_OUTILS_MOD::DS1_RAPPELHAUTEURBOUTON(parametres, p);
  const double b = LARGEUR_BOUTON * g, m = (0.5 * g - b) / 2, x2 = b + 2 * m;
  DS1_XMNF_DESSINERECTANGLEPLEIN(0, g, 0, T, COUL_GRIS);
  COORDB[49] = g;
  COORDB[50] = T;
  COORDB[51] = b;
  COORDB[52] = p;
  COORDB[53] = m;
  auto bouton = [&](int i, double x, double y, double h, int couleur) {
    COORDB[std::size_t(i)] = y;
    const std::string_view l = std::size_t(i) <= labels.size() ? std::string_view(labels[std::size_t(i - 1)]) : "";
    DS1_DESSINE_BOUTON(parametres, x, y, b, h, std::min(6, int(l.size())), l, 1, couleur);
  };
  double y = T - m;
  for (int i = 1; i <= 9; ++i, y -= p + m) bouton(i, m, y, p, COUL_CLAIR);
  // Colour button k shows colour k + 1 (the value the mouse gives variable 138).
  const double hc = (p - m) / 2;
  y = T - m;
  for (int k = 1; k <= 14; ++k, y -= hc + m) {
    COORDB[std::size_t(34 + k)] = y;
    DS1_DESSINEBOUTONCOULEUR(parametres, x2, y, b, hc, k + 1, 1);
  }
  const double y0 = COORDB[9] - 2 * p;
  y = y0;
  for (int i = 10; i <= 15; ++i, y -= p + m) bouton(i, m, y, p - m, COUL_SOMBRE);
  y = y0;
  for (int i = 16; i <= 26; ++i, y -= p + m) bouton(i, x2, y, p - m, COUL_SOMBRE);
  y = COORDB[8];
  for (int i = 27; i <= 28; ++i, y -= p + m) bouton(i, x2, y, p, COUL_SOMBRE);
}

void DS1_DESSINEBARREDEFILEMENTDROITBAS(const DS1_INIT_ENV_MOD::Fenetre& fenetre, double W, double B, double e,
                                        Defil& R) {
  DS1_XMNF_DESSINERECTANGLEPLEIN(R[1], W, B, R[2], COUL_GRIS);
  DS1_XMNF_DESSINERECTANGLEPLEIN(R[4], R[1], 0, e, COUL_GRIS);
  const double s = e / 1.5;
  DS1_FLECHESCROLLING(R[1] + e / 2, R[2] - e / 3, s, 1);
  DS1_FLECHESCROLLING(R[1] + e / 2, B + e / 3, s, 3);
  DS1_FLECHESCROLLING(R[1] - e / 3, e / 2, s, 2);
  DS1_FLECHESCROLLING(R[4] + e / 3, e / 2, s, 4);
  R[5] = R[2] - 1.5 * e;
  R[6] = B + 2 * e;
  R[7] = R[4] + 1.5 * e;
  R[8] = R[1] - 2 * e;
  R[9] = R[1] + e / 5;
  R[10] = (R[5] + R[6]) / 2;
  R[11] = (R[7] + R[8]) / 2;
  R[12] = e - e / 5;
  R[14] = e / 1.5;
  R[15] = fenetre.DS1_ENV_PAS;
  R[16] = fenetre.DS1_ENV_PAS;
}

void DS1_DESSINERECTANGLEECHOCOMMANDE(DS1_INIT_ENV_MOD::Fenetre& fenetre, DS1_REMPLITAB_LASTCMD::Historique& historique,
                                      const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int option,
                                      std::string_view ligne, int L) {
  auto& f = fenetre;
  const double e = f.DS1_ENV_EPDEFIL, u = f.DS1_ENV_PAS, g = f.DS1_ENV_LGAUCHE, W = f.DS1_ENV_LARGEUR;
  const double B = option == 0 ? f.DS1_ENV_HBAS : f.DS1_ENV_HBAS - HAUT_ECHO * e;
  const int fond = option == 0 ? COUL_OMBRE : COUL_ECHO_COMMANDE;
  f.DS1_ENV_LECHO = (W - e - u) - (g + u) - e;
  f.DS1_ENV_HECHO = e - u / 2;
  const double x0 = g + u, y0 = B - e + u / 4;
  DS1_XMNF_DESSINERECTANGLEPLEIN(x0, x0 + f.DS1_ENV_LECHO, y0, y0 + f.DS1_ENV_HECHO, fond);
  DS1_DESSINE_RECTANGLE_RELIEF(x0, y0 + f.DS1_ENV_HECHO, f.DS1_ENV_HECHO, f.DS1_ENV_LECHO, 1, 2);
  const std::size_t n = std::size_t(std::clamp(L, 0, int(ligne.size())));
  // The 118-character field.
  std::string champ(ligne.substr(0, std::min<std::size_t>(n, DS1_REMPLITAB_LASTCMD::LG_LIGNE)));
  champ.resize(std::size_t(DS1_REMPLITAB_LASTCMD::LG_LIGNE), ' ');
  double h1 = 0, h2 = 0;
  int p1 = 0, p2 = 0;
  DS1_OUTILS_MOD::DS1_RAPPELHAUTEURPOLICE(parametres, h1, h2);
  DS1_OUTILS_MOD::DS1_RAPPELTYPPOLICE(parametres, p1, p2);
  TEXTE(g + 1.25 * u, B - e + 0.5 * u, champ, p1, h2, COUL_CLAIR);
  DS1_REMPLITAB_LASTCMD::DS1_REMPLITAB_DERNIERECOMMANDECOMON(historique, option == 0 ? 0 : 1, champ);
}

}  // namespace DS1_XMNF_MOD
