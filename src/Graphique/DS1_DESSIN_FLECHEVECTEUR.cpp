// Arrows, couple marks and the segment-box test.
#include "Graphique/DS1_DESSIN_FLECHEVECTEUR.hpp"
#include "Base/QOR_TYPE_PB.hpp"

#include <cmath>
#include <string>

#include "Decode/QOR_TRANSFORM_MOD.hpp"

namespace {

// Fractional factors kept as the single-precision values the drawing has
// always used (a head of 0.002 zone units, the value line offsets).
const double FACT_TETE = double(0.002f);
const double DECAL_01 = double(0.1f), DECAL_03 = double(0.3f), DECAL_08 = double(0.8f);
const double DECAL_11 = double(1.1f), DECAL_13 = double(1.3f), DECAL_17 = double(1.7f);

// Label letters of the vector kinds 0 to 4.
constexpr char LETTRE_GENRE[] = " FMDD";

// 7 characters of a value.
std::string DS1_TEXTE_VALEUR(double v) {
  char t[8] = "       ";
  QOR_TRANSFORM_REEL_CHAINCAR(0, v, 7, t);
  return std::string(t, 7);
}

// 10-character value line: kind letter, component letter, blank, value.
std::string DS1_LIGNE_VALEUR(int IGENRE, char composante, double v) {
  std::string s;
  s += LETTRE_GENRE[IGENRE];
  s += composante;
  s += ' ';
  return s + DS1_TEXTE_VALEUR(v);
}

// State of one call of the arrow routine.
struct EtatFleches {
  DS1_SORTIE_DESSIN& sortie;
  int IMODE;
  double XMIN, YMIN, XMAX, YMAX;
  int IRES = 0;
};

// Draws (mode 0) or box-tests (modes 1, 2) a segment; true on a hit.
bool DS1_SEGMENT(EtatFleches& e, double x1, double y1, double x2, double y2) {
  if (e.IMODE == 0) {
    const double xs[2] = {x1, x2}, ys[2] = {y1, y2};
    e.sortie.POLYLIGNE(2, xs, ys);
    return false;
  }
  if (e.IMODE != 1 && e.IMODE != 2) return false;
  const double xs[2] = {x1, x2}, ys[2] = {y1, y2};
  int ires = 0;
  DS1_RECHERCHE_INTERSECTIONSEGMENTBOITE(e.IMODE, xs, ys, e.XMIN, e.YMIN, e.XMAX, e.YMAX, ires);
  if (ires == 1) e.IRES = 1;
  return ires == 1;
}

// VV = RE V (transpose false) or RE^T V, in d dimensions: a plane frame's
// rotation from RE(1,1), RE(2,1); a grid's on its first two components.
void DS1_CHANGER_REPERE(int ITYPE, const double* RE, const double* V, bool transpose, double* VV) {
  if (ITYPE == QOR_TYPE_PB::PB_ESPACE) {
    for (int r = 0; r < 3; ++r) {
      VV[r] = 0;
      for (int c = 0; c < 3; ++c) VV[r] += (transpose ? RE[r * 3 + c] : RE[c * 3 + r]) * V[c];
    }
    return;
  }
  const double c = RE[0], s = transpose ? -RE[1] : RE[1];
  VV[0] = c * V[0] - s * V[1];
  VV[1] = s * V[0] + c * V[1];
  if (ITYPE != QOR_TYPE_PB::PB_PLAN) VV[2] = V[2];
}

// The value texts of one tip, placed from A = T + LTETE u.
void DS1_TEXTES_VALEURS(DS1_SORTIE_DESSIN& sortie, int ITYPE, int IGENRE, int IDECOMP, int k,
                        const double* V, double ax, double ay, double HCAR) {
  if (IDECOMP == 1 || IDECOMP == 2) {
    sortie.TEXTE(ax, ay, DS1_TEXTE_VALEUR(V[k]));
    return;
  }
  if (IDECOMP == 3) {
    sortie.TEXTE(ax, ay, DS1_TEXTE_VALEUR(V[1]));
    return;
  }
  if (ITYPE == QOR_TYPE_PB::PB_PLAN) {
    if (IGENRE == 2) {
      sortie.TEXTE(ax, ay, DS1_LIGNE_VALEUR(IGENRE, 'z', V[1]));
    } else {
      sortie.TEXTE(ax, ay + DECAL_01 * HCAR, DS1_LIGNE_VALEUR(IGENRE, 'x', V[0]));
      sortie.TEXTE(ax, ay - DECAL_13 * HCAR, DS1_LIGNE_VALEUR(IGENRE, 'y', V[1]));
    }
  } else if (ITYPE == QOR_TYPE_PB::PB_GRILLE) {
    if (IGENRE == 1) {
      sortie.TEXTE(ax, ay, DS1_LIGNE_VALEUR(IGENRE, 'z', V[2]));
    } else if (IGENRE == 2) {
      sortie.TEXTE(ax, ay + DECAL_01 * HCAR, DS1_LIGNE_VALEUR(IGENRE, 'x', V[0]));
      sortie.TEXTE(ax, ay - DECAL_13 * HCAR, DS1_LIGNE_VALEUR(IGENRE, 'y', V[1]));
    }
  } else {
    sortie.TEXTE(ax, ay + DECAL_17 * HCAR, DS1_LIGNE_VALEUR(IGENRE, 'x', V[0]));
    sortie.TEXTE(ax, ay + DECAL_03 * HCAR, DS1_LIGNE_VALEUR(IGENRE, 'y', V[1]));
    sortie.TEXTE(ax, ay - DECAL_11 * HCAR, DS1_LIGNE_VALEUR(IGENRE, 'z', V[2]));
  }
}

// The shaft, end mark and texts of one drawn component from the base
// (xb, yb) to the tip (xt, yt); true on a search hit.
bool DS1_DESSINER_COMPOSANTE(EtatFleches& e, int ITYPE, int IGENRE, int IDECOMP, int k,
                             const double* V, double LTETE, double HCAR, double xb, double yb,
                             double xt, double yt) {
  const int IMODE = e.IMODE;
  if (IMODE == 0) e.sortie.ELARGIR_EXTREMA(xt, yt);
  if (IMODE != 3 && DS1_SEGMENT(e, xb, yb, xt, yt)) return true;
  if (IGENRE == 0 && IMODE != 3) return false;
  double ux = xt - xb, uy = yt - yb;
  const double lg = std::hypot(ux, uy);
  if (lg > 0) {
    ux /= lg;
    uy /= lg;
  } else {
    ux = 0;
    uy = 1;
  }
  const double nx = -uy, ny = ux;
  if (IMODE != 3) {
    if (IGENRE == 1 || IGENRE == 2) {
      std::array<double, 3> hx{}, hy{};
      DS1_POINTS_TETE_FLECHE(xt, yt, ux, uy, LTETE, hx, hy);
      if (IMODE == 0) {
        e.sortie.POLYLIGNE(3, hx.data(), hy.data());
        if (IGENRE == 2) {
          for (int j = 0; j < 3; ++j) {
            hx[j] -= LTETE * ux;
            hy[j] -= LTETE * uy;
          }
          e.sortie.POLYLIGNE(3, hx.data(), hy.data());
        }
      } else if (DS1_SEGMENT(e, hx[0], hy[0], hx[1], hy[1]) ||
                 DS1_SEGMENT(e, hx[1], hy[1], hx[2], hy[2])) {
        return true;
      }
    } else if (IGENRE == 3) {
      const double h = LTETE / 2;
      if (DS1_SEGMENT(e, xt - h, yt - h, xt + h, yt + h) ||
          DS1_SEGMENT(e, xt - h, yt + h, xt + h, yt - h))
        return true;
    } else if (IGENRE == 4) {
      const double a = LTETE / 2, b = a / 2;
      const double mx = 0.5 * (xb + xt) - b * ux, my = 0.5 * (yb + yt) - b * uy;
      if (DS1_SEGMENT(e, mx + a * nx, my + a * ny, mx - a * nx, my - a * ny)) return true;
      const double m2x = mx + 2 * b * ux, m2y = my + 2 * b * uy;
      if (DS1_SEGMENT(e, m2x + a * nx, m2y + a * ny, m2x - a * nx, m2y - a * ny)) return true;
    }
    return false;
  }
  DS1_TEXTES_VALEURS(e.sortie, ITYPE, IGENRE, IDECOMP, k, V, xt + LTETE * ux, yt + LTETE * uy, HCAR);
  return false;
}

}  // namespace

double DS1_LONGUEUR_TETE(DS1_SORTIE_DESSIN& sortie) { return FACT_TETE * sortie.RAPPORT_X(); }

void DS1_POINTS_TETE_FLECHE(double xt, double yt, double ux, double uy, double L,
                            std::array<double, 3>& X, std::array<double, 3>& Y) {
  const double nx = -uy, ny = ux;
  X = {xt - L * ux + 0.5 * L * nx, xt, xt - L * ux - 0.5 * L * nx};
  Y = {yt - L * uy + 0.5 * L * ny, yt, yt - L * uy - 0.5 * L * ny};
}

void DS1_POINTS_ARC_COUPLE(double TAILLE, double xc, double yc, std::array<double, 8>& X,
                           std::array<double, 8>& Y) {
  const double R = TAILLE / 2.5;
  for (int i = 0; i < 8; ++i) {
    const double th = -2.5 + i * 4.5 / 7;
    X[std::size_t(i)] = xc + R * std::cos(th);
    Y[std::size_t(i)] = yc + R * std::sin(th);
  }
}

void DS1_RECHERCHE_INTERSECTIONSEGMENTBOITE(int IMODE, const double* XSEG, const double* YSEG,
                                            double XMIN, double YMIN, double XMAX, double YMAX,
                                            int& IRES) {
  IRES = 0;
  auto dedans = [&](double x, double y) { return x >= XMIN && x <= XMAX && y >= YMIN && y <= YMAX; };
  if (IMODE != 1) {
    if (dedans(XSEG[0], YSEG[0]) && dedans(XSEG[1], YSEG[1])) IRES = 1;
    return;
  }
  if ((XSEG[0] < XMIN && XSEG[1] < XMIN) || (XSEG[0] > XMAX && XSEG[1] > XMAX) ||
      (YSEG[0] < YMIN && YSEG[1] < YMIN) || (YSEG[0] > YMAX && YSEG[1] > YMAX))
    return;
  if (dedans(XSEG[0], YSEG[0]) || dedans(XSEG[1], YSEG[1])) {
    IRES = 1;
    return;
  }
  // Ph the end of larger abscissa (the first on a tie), Pl the other.
  const int h = XSEG[1] > XSEG[0] ? 1 : 0, l = 1 - h;
  const double plx = XSEG[l], ply = YSEG[l];
  const double dx = XSEG[h] - plx, dy = YSEG[h] - ply;
  double c1x, c1y, c2x, c2y;
  if (ply > YMAX) {
    c1x = XMAX, c1y = YMAX;
  } else if (plx <= XMIN) {
    c1x = XMIN, c1y = YMAX;
  } else {
    c1x = XMIN, c1y = YMIN;
  }
  if (ply < YMIN) {
    c2x = XMAX, c2y = YMIN;
  } else if (plx <= XMIN) {
    c2x = XMIN, c2y = YMIN;
  } else {
    c2x = XMIN, c2y = YMAX;
  }
  const double p1 = dx * (c1y - ply) - dy * (c1x - plx);
  const double p2 = dx * (c2y - ply) - dy * (c2x - plx);
  if (p1 >= 0 && p2 <= 0) IRES = 1;
}

void DS1_DESSIN_FLECHEVECTEUR(DS1_SORTIE_DESSIN& sortie, int IMODE, int ITYPE, int IGENRE,
                              int IDECOMP, int IREPERE, double COEF, int NPT, const double* X,
                              const double* V, const double* RE, double XMIN, double YMIN,
                              double XMAX, double YMAX, double HCAR, int& IRES) {
  IRES = 0;
  if (IGENRE < 0 || IGENRE > 4) IGENRE = 0;
  const double LTETE = DS1_LONGUEUR_TETE(sortie);
  const int d = ITYPE == QOR_TYPE_PB::PB_PLAN ? 2 : 3;
  EtatFleches e{sortie, IMODE, XMIN, YMIN, XMAX, YMAX};
  bool OKDEX[3] = {false, false, false};
  double XS[3] = {0, 0, 0}, YS[3] = {0, 0, 0};
  for (int p = 0; p < NPT; ++p) {
    const double* Xp = X + p * d;
    const double* Vp = V + p * d;
    double VV[3] = {0, 0, 0};
    if ((IREPERE == 0 && IDECOMP < 2) || IDECOMP == 3)
      DS1_CHANGER_REPERE(ITYPE, RE, Vp, false, VV);
    else if (IREPERE == 1 && IDECOMP == 2)
      DS1_CHANGER_REPERE(ITYPE, RE, Vp, true, VV);
    else
      for (int r = 0; r < d; ++r) VV[r] = Vp[r];
    double xb = 0, yb = 0;
    sortie.PROJETER(d == 2 ? QOR_TYPE_PB::PB_PLAN : QOR_TYPE_PB::PB_ESPACE, Xp, true, xb, yb);
    sortie.ELARGIR_EXTREMA(xb, yb);
    // The component frame of decomposition 2.
    double RR[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (ITYPE == QOR_TYPE_PB::PB_ESPACE) {
      for (int j = 0; j < 9; ++j) RR[j] = RE[j];
    } else {
      RR[0] = RE[0], RR[1] = RE[1], RR[3] = -RE[1], RR[4] = RE[0];
    }
    const int ntips = (IDECOMP == 1 || IDECOMP == 2) ? d : 1;
    bool point_dessine = false;
    for (int k = 0; k < ntips; ++k) {
      double tip[3] = {0, 0, 0};
      for (int r = 0; r < d; ++r) {
        double dr;
        if (ntips == 1)
          dr = COEF * VV[r];
        else if (IDECOMP == 1)
          dr = r == k ? COEF * VV[k] : 0.0;
        else
          dr = COEF * VV[k] * RR[k * 3 + r];
        tip[r] = Xp[r] + dr;
      }
      double xt = 0, yt = 0;
      sortie.PROJETER(d == 2 ? QOR_TYPE_PB::PB_PLAN : QOR_TYPE_PB::PB_ESPACE, tip, true, xt, yt);
      bool differe = false;
      for (int r = 0; r < d; ++r) differe = differe || tip[r] != Xp[r];
      const bool dernier = k == ntips - 1;
      if (!(differe || OKDEX[k] || (dernier && !point_dessine))) {
        XS[k] = xt, YS[k] = yt;
        continue;
      }
      OKDEX[k] = true;
      if (p > 0 && IMODE != 3 && DS1_SEGMENT(e, XS[k], YS[k], xt, yt)) return void(IRES = 1);
      XS[k] = xt, YS[k] = yt;
      point_dessine = true;
      if (DS1_DESSINER_COMPOSANTE(e, ITYPE, IGENRE, IDECOMP, k, Vp, LTETE, HCAR, xb, yb, xt, yt))
        return void(IRES = 1);
    }
  }
}

void DS1_DESSIN_MARQUECOUPLE(DS1_SORTIE_DESSIN& sortie, int IMODE, double TAILLE, const double* PC,
                             double VALEUR, double XMIN, double YMIN, double XMAX, double YMAX,
                             int& IRES) {
  IRES = 0;
  std::array<double, 8> XD{}, YD{};
  DS1_POINTS_ARC_COUPLE(TAILLE, PC[0], PC[1], XD, YD);
  const double A = TAILLE / 2.5 * 0.5;
  if (IMODE == 0) {
    sortie.POLYLIGNE(8, XD.data(), YD.data());
    double ux = XD[7] - XD[6], uy = YD[7] - YD[6];
    const double lg = std::hypot(ux, uy);
    if (lg != 0) ux /= lg, uy /= lg;
    std::array<double, 3> hx{}, hy{};
    DS1_POINTS_TETE_FLECHE(XD[7], YD[7], ux, uy, A, hx, hy);
    sortie.POLYLIGNE(3, hx.data(), hy.data());
  } else if (IMODE == 1 || IMODE == 2) {
    for (std::size_t i = 0; i + 1 < 8; ++i) {
      const double xs[2] = {XD[i], XD[i + 1]}, ys[2] = {YD[i], YD[i + 1]};
      DS1_RECHERCHE_INTERSECTIONSEGMENTBOITE(IMODE, xs, ys, XMIN, YMIN, XMAX, YMAX, IRES);
      if (IRES == 1) return;
    }
  } else if (IMODE == 3) {
    sortie.TEXTE(XD[7], YD[7] + DECAL_08 * A, DS1_TEXTE_VALEUR(VALEUR));
  }
}
