// The framing of the drawing in the drawing zone.
#include "Graphique/DS1_XXDS2_MOD.hpp"

#include <algorithm>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_XXDS2_MOD {

void DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                                            const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int option,
                                            double xmin, double xmax, double ymin, double ymax, int npoints,
                                            int& statut) {
  namespace A = DS1_X2A_MOD;
  statut = 0;
  const int p = std::clamp(vue.DS1_JEU_PARAMETRES, 1, 2);
  const std::size_t j = std::size_t(p - 1), s = std::size_t(A::DS1_SORTIE(postes) - 1);
  const double f = vue.DS1_FACTEUR_TAILLE;
  const double m =
      f * std::max({parametres.DS1_MRQ_XTLART[j], parametres.DS1_MRQ_XTLNED[j], parametres.DS1_MRQ_XTLAPP[j], 1.0e-6}) /
      100;
  A::DS1_X2_CALCULTAILLECARACT(parametres, p, npoints, vue.DS1_CAD_XCAR[j], vue.DS1_CAD_YCAR[j]);
  const double cx = f * vue.DS1_CAD_XCAR[j] / 100, cy = f * vue.DS1_CAD_YCAR[j] / 100;
  const double zw = vue.DSC_XC1[s] - vue.DSC_XC0[s] - (5.5 * cx + 2 * m);
  const double zh = vue.DSC_YC1[s] - vue.DSC_YC0[s] - (cy + 2 * m);
  const double dx = xmax - xmin, dy = ymax - ymin;
  if (dx <= 0 && dy <= 0) {
    statut = 1;
    return;
  }
  if (zw <= 0 || zh <= 0) return;
  const double rx = dx / zw, ry = dy / zh;
  double r = 0, px = 0, py = 0;
  if (rx > ry) {
    r = rx;
    py = (zh * rx - dy) / 2;
  } else {
    r = ry;
    px = (zw * ry - dx) / 2;
  }
  if (r == 0) r = 1;
  vue.DS1_XUSER_MIN = xmin - m * r - px;
  vue.DS1_XUSER_MAX = xmax + m * r + 5.5 * cx * r + px;
  vue.DS1_YUSER_MIN = ymin - m * r - py;
  vue.DS1_YUSER_MAX = ymax + m * r + cy * r + py;
  if (option == 0) {
    vue.DS1_NIVEAU_ZOOM = 1;
    vue.DS1_XUSER_CENTRE = 0.5 * (vue.DS1_XUSER_MIN + vue.DS1_XUSER_MAX);
    vue.DS1_YUSER_CENTRE = 0.5 * (vue.DS1_YUSER_MIN + vue.DS1_YUSER_MAX);
  } else {
    const double z = vue.DS1_NIVEAU_ZOOM != 0 ? vue.DS1_NIVEAU_ZOOM : 1.0;
    const double w = (vue.DS1_XUSER_MAX - vue.DS1_XUSER_MIN) / z, h = (vue.DS1_YUSER_MAX - vue.DS1_YUSER_MIN) / z;
    vue.DS1_XUSER_MIN = vue.DS1_XUSER_CENTRE - w / 2;
    vue.DS1_XUSER_MAX = vue.DS1_XUSER_CENTRE + w / 2;
    vue.DS1_YUSER_MIN = vue.DS1_YUSER_CENTRE - h / 2;
    vue.DS1_YUSER_MAX = vue.DS1_YUSER_CENTRE + h / 2;
  }
}

}  // namespace DS1_XXDS2_MOD

void DS1_CALCULCOORDUSER_FCTZOOMXY(DS1_X2A_MOD::Vue& vue, DS1_X2_MOD::Etendue& etendue,
                                   const DS1_X2B_MOD::EtatFormat& format, const XXDS7_PIL_MOD::Postes& postes,
                                   const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int mode, double rapport,
                                   VUES::VueV VB) {
  namespace A = DS1_X2A_MOD;
  const double w = vue.DS1_XUSER_MAX - vue.DS1_XUSER_MIN;
  const double xm = 0.5 * (vue.DS1_XUSER_MIN + vue.DS1_XUSER_MAX), ym = 0.5 * (vue.DS1_YUSER_MIN + vue.DS1_YUSER_MAX);
  double s = 1.0;
  if (mode == 1)
    s = rapport != 0 ? rapport : 1.0;
  else if (vue.DS1_COEFF_AFFINITE_Y != 0)
    s = 1.0 / vue.DS1_COEFF_AFFINITE_Y;
  etendue.DS1_YMIN_DESSIN *= s;
  etendue.DS1_YMAX_DESSIN *= s;
  vue.DS1_COEFF_AFFINITE_Y *= s;
  int statut = 0;
  DS1_XXDS2_MOD::DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(vue, postes, parametres, 0, etendue.DS1_XMIN_DESSIN,
                                                        etendue.DS1_XMAX_DESSIN, etendue.DS1_YMIN_DESSIN,
                                                        etendue.DS1_YMAX_DESSIN, etendue.DS1_NB_POINTS_DESSIN, statut);
  const double lw = vue.DS1_XUSER_MAX - vue.DS1_XUSER_MIN, lh = vue.DS1_YUSER_MAX - vue.DS1_YUSER_MIN;
  if (lw > 0 && lh > 0 && w > 0) {
    double xc = (xm - vue.DS1_XUSER_MIN) / lw, yc = (ym * s - vue.DS1_YUSER_MIN) / lh;
    A::DS1_X2_CALCULCOORDUSER_ZOOM(vue, xc, yc, lw / w);
  }
  for (std::int32_t k = 0; k < format.DS1_GES_NBCABLE; ++k) {
    VB(format.DS1_GES_IBOITECABLE + 4 * k + 2) *= s;
    VB(format.DS1_GES_IBOITECABLE + 4 * k + 3) *= s;
  }
}
