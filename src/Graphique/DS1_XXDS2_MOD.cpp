// The framing of the drawing in the drawing zone.
#include "Graphique/DS1_XXDS2_MOD.hpp"

#include <algorithm>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_XXDS2_MOD {

void DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(DS1_SEANCE::Seance& seance, int option, double xmin, double xmax,
                                            double ymin, double ymax, int npoints, int& statut) {
  namespace A = DS1_X2A_MOD;
  statut = 0;
  const int p = std::clamp(seance.vue.DS1_JEU_PARAMETRES, 1, 2);
  const std::size_t j = std::size_t(p - 1), s = std::size_t(A::DS1_SORTIE(seance.postes) - 1);
  const double f = seance.vue.DS1_FACTEUR_TAILLE;
  const double m = f *
                   std::max({seance.parametres.DS1_MRQ_XTLART[j], seance.parametres.DS1_MRQ_XTLNED[j],
                             seance.parametres.DS1_MRQ_XTLAPP[j], 1.0e-6}) /
                   100;
  A::DS1_X2_CALCULTAILLECARACT(seance.parametres, p, npoints, seance.vue.DS1_CAD_XCAR[j], seance.vue.DS1_CAD_YCAR[j]);
  const double cx = f * seance.vue.DS1_CAD_XCAR[j] / 100, cy = f * seance.vue.DS1_CAD_YCAR[j] / 100;
  const double zw = seance.vue.DSC_XC1[s] - seance.vue.DSC_XC0[s] - (5.5 * cx + 2 * m);
  const double zh = seance.vue.DSC_YC1[s] - seance.vue.DSC_YC0[s] - (cy + 2 * m);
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
  seance.vue.DS1_XUSER_MIN = xmin - m * r - px;
  seance.vue.DS1_XUSER_MAX = xmax + m * r + 5.5 * cx * r + px;
  seance.vue.DS1_YUSER_MIN = ymin - m * r - py;
  seance.vue.DS1_YUSER_MAX = ymax + m * r + cy * r + py;
  if (option == 0) {
    seance.vue.DS1_NIVEAU_ZOOM = 1;
    seance.vue.DS1_XUSER_CENTRE = 0.5 * (seance.vue.DS1_XUSER_MIN + seance.vue.DS1_XUSER_MAX);
    seance.vue.DS1_YUSER_CENTRE = 0.5 * (seance.vue.DS1_YUSER_MIN + seance.vue.DS1_YUSER_MAX);
  } else {
    const double z = seance.vue.DS1_NIVEAU_ZOOM != 0 ? seance.vue.DS1_NIVEAU_ZOOM : 1.0;
    const double w = (seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN) / z,
                 h = (seance.vue.DS1_YUSER_MAX - seance.vue.DS1_YUSER_MIN) / z;
    seance.vue.DS1_XUSER_MIN = seance.vue.DS1_XUSER_CENTRE - w / 2;
    seance.vue.DS1_XUSER_MAX = seance.vue.DS1_XUSER_CENTRE + w / 2;
    seance.vue.DS1_YUSER_MIN = seance.vue.DS1_YUSER_CENTRE - h / 2;
    seance.vue.DS1_YUSER_MAX = seance.vue.DS1_YUSER_CENTRE + h / 2;
  }
}

}  // namespace DS1_XXDS2_MOD

void DS1_CALCULCOORDUSER_FCTZOOMXY(DS1_SEANCE::Seance& seance, int mode, double rapport, VUES::VueV VB) {
  namespace A = DS1_X2A_MOD;
  const double w = seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN;
  const double xm = 0.5 * (seance.vue.DS1_XUSER_MIN + seance.vue.DS1_XUSER_MAX),
               ym = 0.5 * (seance.vue.DS1_YUSER_MIN + seance.vue.DS1_YUSER_MAX);
  double s = 1.0;
  if (mode == 1)
    s = rapport != 0 ? rapport : 1.0;
  else if (seance.vue.DS1_COEFF_AFFINITE_Y != 0)
    s = 1.0 / seance.vue.DS1_COEFF_AFFINITE_Y;
  seance.etendue.DS1_YMIN_DESSIN *= s;
  seance.etendue.DS1_YMAX_DESSIN *= s;
  seance.vue.DS1_COEFF_AFFINITE_Y *= s;
  int statut = 0;
  DS1_XXDS2_MOD::DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(
      seance, 0, seance.etendue.DS1_XMIN_DESSIN, seance.etendue.DS1_XMAX_DESSIN, seance.etendue.DS1_YMIN_DESSIN,
      seance.etendue.DS1_YMAX_DESSIN, seance.etendue.DS1_NB_POINTS_DESSIN, statut);
  const double lw = seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN,
               lh = seance.vue.DS1_YUSER_MAX - seance.vue.DS1_YUSER_MIN;
  if (lw > 0 && lh > 0 && w > 0) {
    double xc = (xm - seance.vue.DS1_XUSER_MIN) / lw, yc = (ym * s - seance.vue.DS1_YUSER_MIN) / lh;
    A::DS1_X2_CALCULCOORDUSER_ZOOM(seance.vue, xc, yc, lw / w);
  }
  for (std::int32_t k = 0; k < seance.format.DS1_GES_NBCABLE; ++k) {
    VB(seance.format.DS1_GES_IBOITECABLE + 4 * k + 2) *= s;
    VB(seance.format.DS1_GES_IBOITECABLE + 4 * k + 3) *= s;
  }
}
