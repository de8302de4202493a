// The view, the projection and the primitives of the drawing.
#include "Graphique/DS1_X2A_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Base/QOR_TYPE_PB.hpp"
#include "Decode/DEC_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"

namespace DS1_X2A_MOD {

namespace {


// Colour index read into the per-index tables: 1..256.
std::size_t LOC_INDICE(int icoul) { return std::size_t(std::clamp(icoul, 1, 256)); }
// Colours shown on the output being drawn.
bool LOC_COULEURS(const XXDS7_PIL_MOD::Postes& postes) {
  return postes.DS1_ICOUL[std::size_t(DS1_SORTIE(postes) - 1)] != 0;
}
// The ink of a black-only output and of the texts of a file: the layer's
// colour 1, black in every palette of the drivers (their colour 0 is the
// paper's or the window's background).
constexpr int ENCRE = 1;
// Layer colour of lines and markers: index - 1, 16 drawn as 1 on a file.
int LOC_COULEUR_TRAIT(const XXDS7_PIL_MOD::Postes& postes, int icoul) {
  if (!LOC_COULEURS(postes)) return ENCRE;
  const int c = DS1_SORTIE(postes) == 2 && icoul == 16 ? 1 : icoul;
  return std::max(c, 1) - 1;
}

}  // namespace

// A colour index of the parameters; 1 while they have not been read.
int DR1_ICOUL_NOEUD(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  return std::max(parametres.DS1_STR_ICOUL[1], 1);
}
int DR1_ICOUL_APPUI(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  return std::max(parametres.DS1_STR_ICOUL[2], 1);
}
int DR1_ICOUL_BARRE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  return std::max(parametres.DS1_STR_ICOUL[3], 1);
}
int DR1_ICOUL_EXCENTR(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  return std::max(parametres.DS1_STR_ICOUL[4], 1);
}
int DR1_ICOUL_ARTIC(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  return std::max(parametres.DS1_STR_ICOUL[5], 1);
}
int DR1_ICOUL_NUM_NOEUD(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  return std::max(parametres.DS1_STR_ICOUL[6], 1);
}
int DR1_ICOUL_CADRE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres) {
  return std::max(parametres.DR1_ICOUL_CADRE, 1);
}

int DS1_SORTIE(const XXDS7_PIL_MOD::Postes& postes) { return postes.DS1_PRM_IDEV == 2 ? 2 : 1; }

void DS1_X2_VUE_INITIALE(Vue& vue, int type_pb) {
  vue.DS1_VECTEUR_VUE =
      type_pb == QOR_TYPE_PB::PB_GRILLE ? std::array<double, 3>{0, 0, 1} : std::array<double, 3>{1, 1, 1};
  DS1_X2_CALCUL_VECTEURROTATIONDESSIN(type_pb, vue.DS1_VECTEUR_VUE[0], vue.DS1_VECTEUR_VUE[1], vue.DS1_VECTEUR_VUE[2],
                                      vue.DS1_AXE_X_DESSIN, vue.DS1_AXE_Y_DESSIN);
  vue.DS1_COEFF_AFFINITE_Y = 1.0;
}

void DS1_X2_RECHERCHEEXTREMADESSIN(int n, const double* xd, const double* yd, double& xmin, double& xmax, double& ymin,
                                   double& ymax) {
  if (n <= 0) {
    xmin = xmax = ymin = ymax = 0.0;
    return;
  }
  xmin = xmax = xd[0];
  ymin = ymax = yd[0];
  for (int i = 1; i < n; ++i) {
    xmin = std::min(xmin, xd[i]);
    xmax = std::max(xmax, xd[i]);
    ymin = std::min(ymin, yd[i]);
    ymax = std::max(ymax, yd[i]);
  }
}

void DS1_X2_CALCUL_VECTEURROTATIONDESSIN(int type_pb, double& vx, double& vy, double& vz, std::array<double, 3>& axe_x,
                                         std::array<double, 3>& axe_y) {
  if (type_pb == QOR_TYPE_PB::PB_PLAN) {
    axe_x[0] = 1;
    axe_x[1] = 0;
    axe_y[0] = 0;
    axe_y[1] = 1;
    return;
  }
  double s = vx * vx + vy * vy + vz * vz;
  if (s < 1.0e-6) {
    vx = vy = vz = 1.0;
    s = 3.0;
  }
  const double n = std::sqrt(s);
  vx /= n;
  vy /= n;
  vz /= n;
  const double h = std::sqrt(vx * vx + vy * vy);
  if (h > 1.0e-6) {
    axe_x = {-vy / h, vx / h, 0.0};
    axe_y = {-vx * vz / h, -vy * vz / h, h};
  } else {
    axe_x = {1, 0, 0};
    axe_y = {0, 1, 0};
  }
}

void DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(const Vue& vue, int option, int type_pb, const std::array<double, 3>& axe_x,
                                           const std::array<double, 3>& axe_y, int n, const double* x, double* xd,
                                           double* yd, double& coeff) {
  coeff = vue.DS1_COEFF_AFFINITE_Y;
  const double s = (option % 2 != 0) ? vue.DS1_COEFF_AFFINITE_Y : 1.0;
  const bool plan2 = type_pb == QOR_TYPE_PB::PB_PLAN || type_pb == QOR_TYPE_PB::PB_GRILLE;
  const int pas = plan2 ? 2 : 3;
  for (int i = 0; i < n; ++i) {
    const double* p = x + std::ptrdiff_t(i) * pas;
    if (type_pb == QOR_TYPE_PB::PB_PLAN) {
      xd[i] = p[0];
      yd[i] = s * p[1];
    } else if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
      xd[i] = p[0] * axe_x[0] + p[1] * axe_x[1];
      yd[i] = s * (p[0] * axe_y[0] + p[1] * axe_y[1]);
    } else {
      xd[i] = p[0] * axe_x[0] + p[1] * axe_x[1] + p[2] * axe_x[2];
      yd[i] = s * (p[0] * axe_y[0] + p[1] * axe_y[1] + p[2] * axe_y[2]);
    }
  }
}

void DS1_X2_PROJETER_POINT(const Vue& vue, int type_pb, const double* x, double& xd, double& yd) {
  double c = 0;
  DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(vue, -1, type_pb, vue.DS1_AXE_X_DESSIN, vue.DS1_AXE_Y_DESSIN, 1, x, &xd, &yd,
                                        c);
}

void DS1_X2_FIXERFENETREUSER(const Vue& vue) {
  QOR_BEKGKS_IHM::BEK_FX_FENETRE0(vue.DS1_XUSER_MIN, vue.DS1_XUSER_MAX, vue.DS1_YUSER_MIN, vue.DS1_YUSER_MAX);
}

void DS1_X2_CALCULCOORDUSER_ZOOM(Vue& vue, double& xc, double& yc, double facteur) {
  double d = 2.0 * facteur;
  if (d == 0.0) {
    d = 2.0;
    xc = yc = 0.5;
  }
  const double w = vue.DS1_XUSER_MAX - vue.DS1_XUSER_MIN, h = vue.DS1_YUSER_MAX - vue.DS1_YUSER_MIN;
  vue.DS1_XUSER_CENTRE = vue.DS1_XUSER_MIN + xc * w;
  vue.DS1_YUSER_CENTRE = vue.DS1_YUSER_MIN + yc * h;
  vue.DS1_XUSER_MIN = vue.DS1_XUSER_CENTRE - w / d;
  vue.DS1_XUSER_MAX = vue.DS1_XUSER_CENTRE + w / d;
  vue.DS1_YUSER_MIN = vue.DS1_YUSER_CENTRE - h / d;
  vue.DS1_YUSER_MAX = vue.DS1_YUSER_CENTRE + h / d;
  vue.DS1_NIVEAU_ZOOM *= d / 2.0;
}

void DS1_X2_INIT_RESULATSDESSINES(Vue& vue, const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int option) {
  if (option == 1) {
    vue.DS1_CFF_TLEDSS.fill(parametres.DS1_CFF_TLEDEF);
    vue.DS1_CFF_TLEDSS[0] = 0;
    vue.DS1_CFF_DONNE.fill(false);
  }
  for (std::size_t f = 0; f < vue.DS1_CFF_CFPDSS.size(); ++f)
    if (!vue.DS1_CFF_DONNE[f]) vue.DS1_CFF_CFPDSS[f] = 0.0;
  vue.DS1_CFF_RMXDSS.fill(0.0);
}

void DS1_X2_FIXERCOULEURTYPETRAIT(const XXDS7_PIL_MOD::Postes& postes,
                                  const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int icoul, int itype) {
  // Types not set (parameters not read) are solid lines.
  const int t = LOC_COULEURS(postes) ? itype : parametres.CHR_ITYCL[LOC_INDICE(icoul)];
  BEK_SORT_MOD::BEK_FX_TYPE_LIGNE(std::max(t, 1));
  BEK_SORT_MOD::BEK_FX_COULEUR_LIGNE(LOC_COULEUR_TRAIT(postes, icoul));
  double w = parametres.CHR_IEPCL[LOC_INDICE(icoul)];
  if (w >= 10) w /= 10;
  QOR_BEKGKS_IHM::BEK_FX_FACTEUR_LIGNE0(w);
}

void DS1_X2_FIXERTAILLEUSERCOULEURCARACT(const Vue& vue, const XXDS7_PIL_MOD::Postes& postes, int option, double larg,
                                         double haut, int icoul, double& larg_u, double& haut_u) {
  larg_u = larg * vue.DS1_FACTEUR_TAILLE / 100.0;
  haut_u = haut * vue.DS1_FACTEUR_TAILLE / 100.0;
  if (option == 1) {
    const std::size_t s = std::size_t(DS1_SORTIE(postes) - 1);
    const double zone = vue.DSC_XC1[s] - vue.DSC_XC0[s];
    const double r = zone != 0 ? (vue.DS1_XUSER_MAX - vue.DS1_XUSER_MIN) / zone : 0.0;
    if (r > 0) {
      larg_u *= r;
      haut_u *= r;
    }
  }
  // The kernel refuses a height that is not positive (parameters not read).
  if (haut_u > 0) QOR_BEKGKS_IHM::BEK_FX_HAUTEUR_TEXTE0(haut_u);
  const int c = !LOC_COULEURS(postes) || DS1_SORTIE(postes) == 2 ? ENCRE : std::max(icoul, 1) - 1;
  BEK_SORT_MOD::BEK_FX_COULEUR_TEXTE(c);
}

void DS1_X2_FIXERTAILLEUSERTYPCOULMARQUE(const Vue& vue, const XXDS7_PIL_MOD::Postes& postes, double taille, int itype,
                                         int icoul) {
  // A type not set (parameters not read) is the dot.
  BEK_SORT_MOD::BEK_FX_TYPE_MARQUE(std::max(itype, 1));
  QOR_BEKGKS_IHM::BEK_FX_FACTEUR_MARQUE0(taille * 5.0 * vue.DS1_FACTEUR_TAILLE);
  BEK_SORT_MOD::BEK_FX_COULEUR_MARQUE(LOC_COULEUR_TRAIT(postes, icoul));
}

int DS1_X2_POLICE(const XXDS7_PIL_MOD::Postes& postes) {
  return DS1_SORTIE(postes) == 2 || postes.DS1_PRM_IPAGE == 2 ? 3 : 11;
}

void DS1_X2_ECRITURECHAINECARACT(const XXDS7_PIL_MOD::Postes& postes, double x, double y, std::string_view texte,
                                 int n) {
  QOR_BEKGKS_IHM::BEK_FX_POLICE_TEXTE0(DS1_X2_POLICE(postes), 2);
  const std::size_t lg = n <= 0 ? 0 : std::min(std::size_t(n), texte.size());
  QOR_BEKGKS_IHM::BEK_TEXTE0(x, y, texte.substr(0, lg));
}

void DS1_X2_ECRITURE_POLYGONE(int n, const double* x, const double* y) {
  for (int debut = 0; n - debut >= 2; debut += PIECE_POLYLIGNE - 1) {
    const int m = std::min(n - debut, PIECE_POLYLIGNE);
    QOR_BEKGKS_IHM::BEK_POLYLIGNE0(m, x + debut, y + debut);
    if (debut + m >= n) break;
  }
}

void DS1_X2_ECRITUREPOLYMARQUE(int n, const double* x, const double* y) {
  for (int i = 0; i < n; ++i) QOR_BEKGKS_IHM::BEK_POLYMARQUE0(1, x + i, y + i);
}

void DS1_X2_CALCULTAILLECARACT(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int ijeu, int npoints,
                               double& xcar, double& ycar) {
  const std::size_t j = std::size_t(std::clamp(ijeu, 1, 2) - 1);
  const double r = std::min(double(npoints) / 100.0, 1.0);
  const auto& p = parametres;
  xcar = std::max(p.DS3_XCARMX[j] - (p.DS3_XCARMX[j] - p.DS3_XCARMN[j]) * r, 1.0e-6);
  ycar = std::max(p.DS3_YCARMX[j] - (p.DS3_YCARMX[j] - p.DS3_YCARMN[j]) * r, 1.0e-6);
}

bool DS1_X2_VALEUR_ADMISE(double v, double bas, double haut, bool zero_admis, std::string_view commande,
                          std::string_view mot) {
  if (std::isfinite(v) && ((v >= bas && v <= haut) || (zero_admis && v == 0))) return true;
  char t[64];
  std::snprintf(t, sizeof t, "%sde %g a %g", zero_admis ? "0, ou " : "", bas, haut);
  DEC_MOD::DEC_REFUSER_VALEUR(commande, mot, v, t);
  return false;
}

bool DS1_X2_COULEUR_ADMISE(double v, std::string_view commande, std::int32_t& couleur) {
  couleur = 0;
  std::int32_t c = 0;
  if (!DEC_MOD::DEC_ENTIER(v, c, "COULEUR")) return false;
  if (c < 1 || c > DS1_NB_COULEURS) {
    DEC_MOD::DEC_REFUSER_VALEUR(commande, "COULEUR", v, "indice de 1 a " + std::to_string(DS1_NB_COULEURS));
    return false;
  }
  if (c == 1) DEC_MOD::DEC_SIGNALER_SANS_EFFET(commande, "COULEUR", v, "la couleur du fond : le dessin ne se voit pas");
  if (c == 16)
    DEC_MOD::DEC_SIGNALER_SANS_EFFET(commande, "COULEUR", v,
                                     "dessinee dans un fichier en couleur 1, celle du fond : elle ne s'y voit pas");
  couleur = c;
  return true;
}

bool DS1_X2_POINT_ZOOM_ADMIS(double v, std::string_view commande) {
  if (std::isfinite(v) && std::abs(v) <= DS1_POINT_ZOOM_MAX) return true;
  char t[64];
  std::snprintf(t, sizeof t, "de %g a %g", -DS1_POINT_ZOOM_MAX, DS1_POINT_ZOOM_MAX);
  DEC_MOD::DEC_REFUSER_VALEUR(commande, "point", v, t);
  return false;
}

}  // namespace DS1_X2A_MOD

void DS1_MODEVISUALISATIONSELECTIONS(DS1_X2A_MOD::Vue& vue, int option, int& flag) {
  if (option == 1)
    vue.VISU_SELECTIONS = (flag & 1) ? 1 : 0;
  else
    flag = vue.VISU_SELECTIONS == 1 ? -1 : 0;
}

void DS1_CALCULCOORDECRANUSER(const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes, double& rx,
                              double& ry) {
  namespace A = DS1_X2A_MOD;
  const std::size_t s = std::size_t(A::DS1_SORTIE(postes) - 1);
  const double zx = vue.DSC_XC1[s] - vue.DSC_XC0[s], zy = vue.DSC_YC1[s] - vue.DSC_YC0[s];
  rx = zx != 0 ? (vue.DS1_XUSER_MAX - vue.DS1_XUSER_MIN) / zx : 0.0;
  ry = zy != 0 ? (vue.DS1_YUSER_MAX - vue.DS1_YUSER_MIN) / zy : 0.0;
}

void DS1_TRANSFORMCOORDECRANUSER(const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes, const double* boite,
                                 double& xmin, double& ymin, double& xmax, double& ymax) {
  namespace A = DS1_X2A_MOD;
  const std::size_t s = std::size_t(A::DS1_SORTIE(postes) - 1);
  double rx = 0, ry = 0;
  DS1_CALCULCOORDECRANUSER(vue, postes, rx, ry);
  xmin = vue.DS1_XUSER_MIN + (boite[0] - vue.DSC_XC0[s]) * rx;
  ymin = vue.DS1_YUSER_MIN + (boite[1] - vue.DSC_YC0[s]) * ry;
  xmax = vue.DS1_XUSER_MIN + (boite[2] - vue.DSC_XC0[s]) * rx;
  ymax = vue.DS1_YUSER_MIN + (boite[3] - vue.DSC_YC0[s]) * ry;
}

// Liang-Barsky clipping of the segment's parameter interval.
bool DS1_SEGMENT_COUPE_BOITE(double x0, double y0, double x1, double y1, double bx0, double by0, double bx1,
                             double by1) {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - bx0, bx1 - x0, y0 - by0, by1 - y0};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
    } else {
      const double t = q[k] / p[k];
      if (p[k] < 0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
      if (t0 > t1) return false;
    }
  }
  return true;
}

void DS1_RECHERCHE_1ERSEGMENTPOLYGONE_INTERCEPTEBOITE(const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                                                      int option, int n, const double* x, const double* y,
                                                      const double* boite, int& segment) {
  segment = 0;
  double bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
  DS1_TRANSFORMCOORDECRANUSER(vue, postes, boite, bx0, by0, bx1, by1);
  if (bx0 > bx1) std::swap(bx0, bx1);
  if (by0 > by1) std::swap(by0, by1);
  for (int i = 0; i + 1 < n; ++i) {
    if (!DS1_SEGMENT_COUPE_BOITE(x[i], y[i], x[i + 1], y[i + 1], bx0, by0, bx1, by1)) continue;
    segment = i + 1;
    if (option == 1) {
      const double cx = 0.5 * (bx0 + bx1), cy = 0.5 * (by0 + by1);
      const double d0 = std::hypot(x[i] - cx, y[i] - cy), d1 = std::hypot(x[i + 1] - cx, y[i + 1] - cy);
      if (d1 < d0) segment = i + 2;
    }
    return;
  }
}
