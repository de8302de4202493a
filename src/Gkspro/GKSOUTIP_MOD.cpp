// GKSOUTIP_MOD: polygon clipping and scan-line fill (see the header).
#include "Gkspro/GKSOUTIP_MOD.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"

namespace GKSOUTIP_MOD {

namespace {

using GKSNCOOR_MOD::GKSX_NCOOR_P_FX_PARAM_ENTREE;

std::size_t S(int i) { return std::size_t(i); }

bool DEDANS(ZonePolygone& Z, int etage, float x, float y) {
  switch (etage) {
    case 0: return y >= Z.D.CADRE[2];
    case 1: return x <= Z.D.CADRE[1];
    case 2: return y <= Z.D.CADRE[3];
    default: return x >= Z.D.CADRE[0];
  }
}

// Crossing of S to P with the stage's side; the side's own coordinate is
// taken as it stands.
void CROISEMENT(ZonePolygone& Z, int etage, float xs, float ys, float xp, float yp, float& x, float& y) {
  switch (etage) {
    case 0:
      x = xs + (xp - xs) * (Z.D.CADRE[2] - ys) / (yp - ys);
      y = Z.D.CADRE[2];
      break;
    case 1:
      x = Z.D.CADRE[1];
      y = ys + (yp - ys) * (Z.D.CADRE[1] - xs) / (xp - xs);
      break;
    case 2:
      x = xs + (xp - xs) * (Z.D.CADRE[3] - ys) / (yp - ys);
      y = Z.D.CADRE[3];
      break;
    default:
      x = Z.D.CADRE[0];
      y = ys + (yp - ys) * (Z.D.CADRE[0] - xs) / (xp - xs);
      break;
  }
}

void INSERER_ORDONNEE(ZonePolygone& Z, int v) {
  int k = 0;
  while (k < Z.R.NB_ORD && Z.R.ORD_REGION[S(k)] > v) ++k;
  if (k < Z.R.NB_ORD && Z.R.ORD_REGION[S(k)] == v) return;
  if (Z.R.NB_ORD >= MAX_ORDONNEES) {
    GKSMSG_MOD::P_ERREUR_GKS(-50);
    return;
  }
  for (int m = Z.R.NB_ORD; m > k; --m) Z.R.ORD_REGION[S(m)] = Z.R.ORD_REGION[S(m - 1)];
  Z.R.ORD_REGION[S(k)] = v;
  ++Z.R.NB_ORD;
}

// Hands vertex P on: to the driver (parameter 1 for the first vertex of a
// contour, else 2), or as the edge from the last output point into the
// pixel or DC edge table.
void EMETTRE(ZonePolygone& Z, float x, float y, bool premier, Primitive PRIMITIVE) {
  if (Z.D.MATERIEL) {
    GKSX_NCOOR_P_FX_PARAM_ENTREE(premier ? 1 : 2);
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COORD_PRIM(x, y);
    int c = Z.D.CODE_PRIM;
    PRIMITIVE(c);
  } else if (Z.D.MODE_PIXEL) {
    int i = 0, j = 0;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(x, y, i, j);
    if (!premier) {
      const int xs[2] = {Z.D.DERNIER_I, i}, ys[2] = {Z.D.DERNIER_J, j};
      GKSX_OUTIP_P_INSERT_LIGNE_PIXEL(Z, 2, xs, ys);
    }
    Z.D.DERNIER_I = i;
    Z.D.DERNIER_J = j;
  } else {
    if (!premier) {
      const float xs[2] = {Z.D.DERNIER_X, x}, ys[2] = {Z.D.DERNIER_Y, y};
      GKSX_OUTIP_P_INSERT_LIGNE_DC(Z, 2, xs, ys);
    }
    Z.D.DERNIER_X = x;
    Z.D.DERNIER_Y = y;
  }
}

void AJOUTE_POINT(ZonePolygone& Z, float x, float y, Primitive PRIMITIVE) {
  const bool premier = Z.D.VIDE[4];
  if (premier) {
    Z.D.VIDE[4] = false;
    Z.D.PREMIER_X[4] = x;
    Z.D.PREMIER_Y[4] = y;
  }
  EMETTRE(Z, x, y, premier, PRIMITIVE);
}

// Closes the output contour back to its first vertex.
void TERMINE_SORTIE(ZonePolygone& Z, Primitive PRIMITIVE) {
  if (!Z.D.VIDE[4]) EMETTRE(Z, Z.D.PREMIER_X[4], Z.D.PREMIER_Y[4], false, PRIMITIVE);
}

// Vertex P into stage e (4: the output).
void ETAGE(ZonePolygone& Z, int e, float x, float y, Primitive PRIMITIVE) {
  if (e == 4) {
    AJOUTE_POINT(Z, x, y, PRIMITIVE);
    return;
  }
  if (Z.D.VIDE[S(e)]) {
    Z.D.VIDE[S(e)] = false;
    Z.D.PREMIER_X[S(e)] = x;
    Z.D.PREMIER_Y[S(e)] = y;
  } else {
    const float xs = Z.D.PRECEDENT_X[S(e)], ys = Z.D.PRECEDENT_Y[S(e)];
    if (DEDANS(Z, e, xs, ys) != DEDANS(Z, e, x, y)) {
      float xi = 0, yi = 0;
      CROISEMENT(Z, e, xs, ys, x, y, xi, yi);
      ETAGE(Z, e + 1, xi, yi, PRIMITIVE);
    }
  }
  Z.D.PRECEDENT_X[S(e)] = x;
  Z.D.PRECEDENT_Y[S(e)] = y;
  if (DEDANS(Z, e, x, y)) ETAGE(Z, e + 1, x, y, PRIMITIVE);
}

void TERMINE_ETAGE(ZonePolygone& Z, int e, Primitive PRIMITIVE) {
  if (e == 4) {
    TERMINE_SORTIE(Z, PRIMITIVE);
    return;
  }
  if (!Z.D.VIDE[S(e)]) {
    const float xs = Z.D.PRECEDENT_X[S(e)], ys = Z.D.PRECEDENT_Y[S(e)];
    const float xp = Z.D.PREMIER_X[S(e)], yp = Z.D.PREMIER_Y[S(e)];
    if (DEDANS(Z, e, xs, ys) != DEDANS(Z, e, xp, yp)) {
      float xi = 0, yi = 0;
      CROISEMENT(Z, e, xs, ys, xp, yp, xi, yi);
      ETAGE(Z, e + 1, xi, yi, PRIMITIVE);
    }
  }
  TERMINE_ETAGE(Z, e + 1, PRIMITIVE);
}

// Appends an edge number to the band lists; false when full.
bool AJOUTER_ENTREE(ZonePolygone& Z, int& total, int a) {
  if (total >= MAX_ENTREES_REGIONS) {
    GKSMSG_MOD::P_ERREUR_GKS(-50);
    return false;
  }
  Z.R.ARETES_DANS_REGION[S(total++)] = a;
  return true;
}

void CREER_REGIONS(ZonePolygone& Z) {
  Z.R.NB_REGIONS = std::max(Z.R.NB_ORD - 1, 0);
  int total = 0;
  for (int j = 0; j < Z.R.NB_REGIONS; ++j) {
    Z.R.NB_ARET_PAR_REGION[S(j)] = 0;
    for (int a = 0; a < Z.R.NB_ARETES; ++a)
      if (Z.R.ORD_FIN[S(a)] < Z.R.ORD_REGION[S(j)] && Z.R.ORD_DEB[S(a)] > Z.R.ORD_REGION[S(j + 1)])
        if (AJOUTER_ENTREE(Z, total, a)) ++Z.R.NB_ARET_PAR_REGION[S(j)];
  }
}

// Sorted insertion: value v under the new number, the number behind the last
// entry whose coordinate is at most v.
void INSERER_COORD_TRIEE(ZonePolygone& Z, float v, int& nombre, const std::array<float, MAX_ARETES>& coord) {
  const int n = nombre++;
  int k = n;
  while (k > 0 && coord[S(Z.R.NORD[S(k - 1)])] > v) {
    Z.R.NORD[S(k)] = Z.R.NORD[S(k - 1)];
    --k;
  }
  Z.R.NORD[S(k)] = n;
}

}  // namespace

// ---- clipper ------------------------------------------------------------------

void GKSX_OUTIP_P_INIT_DECOUPAGE(ZonePolygone& Z, int code, Primitive PRIMITIVE, const Capacites& CAPA) {
  Z.R.NB_ARETES = Z.R.NB_ORD = Z.R.NB_REGIONS = 0;
  Z.D.CODE_PRIM = code;
  Z.D.MATERIEL = code >= 1 && code <= 36 && CAPA[S(code)];
  if (Z.D.MATERIEL) {
    GKSX_NCOOR_P_FX_PARAM_ENTREE(0);
    int c = code;
    PRIMITIVE(c);
  }
}

void GKSX_OUTIP_P_FX_DECOUPE_POLY(ZonePolygone& Z, bool pixel) {
  Z.D.MODE_PIXEL = pixel;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_DECOUPAGE_DC(Z.D.CADRE[0], Z.D.CADRE[1], Z.D.CADRE[2], Z.D.CADRE[3]);
}

void GKSX_OUTIP_P_DEBUT_POLY(ZonePolygone& Z) { Z.D.VIDE.fill(true); }

void GKSX_OUTIP_P_DECOUPE_POLY_1(ZonePolygone& Z, float x, float y, Primitive PRIMITIVE) {
  ETAGE(Z, 0, x, y, PRIMITIVE);
}

void GKSX_OUTIP_P_TERMINE_POLY_1(ZonePolygone& Z, Primitive PRIMITIVE) { TERMINE_ETAGE(Z, 0, PRIMITIVE); }

// ---- pixel fill -----------------------------------------------------------------

void GKSX_OUTIP_P_INSERT_LIGNE_PIXEL(ZonePolygone& Z, int n, const int* XSOM, const int* YSOM) {
  if (n < 1) return;
  INSERER_ORDONNEE(Z, YSOM[0]);
  for (int i = 1; i < n; ++i) {
    INSERER_ORDONNEE(Z, YSOM[i]);
    if (YSOM[i] == YSOM[i - 1]) continue;
    if (Z.R.NB_ARETES >= MAX_ARETES) {
      GKSMSG_MOD::P_ERREUR_GKS(-50);
      continue;
    }
    const bool haut_premier = YSOM[i - 1] > YSOM[i];
    const int xh = haut_premier ? XSOM[i - 1] : XSOM[i], yh = haut_premier ? YSOM[i - 1] : YSOM[i];
    const int xb = haut_premier ? XSOM[i] : XSOM[i - 1], yb = haut_premier ? YSOM[i] : YSOM[i - 1];
    const std::size_t a = S(Z.R.NB_ARETES++);
    const int dy = yh - yb, dx = xb - xh;
    Z.R.ORD_DEB[a] = yh;
    Z.R.ORD_FIN[a] = yb;
    Z.R.I_ACCR_Q[a] = dx / dy;
    Z.R.I_UNITE_Q[a] = dx < 0 ? -1 : 1;
    Z.R.I_COUR[a] = xh;
    Z.R.I_ACCR_R[a] = 2 * (std::abs(dx) % dy);
    Z.R.I_RESTE[a] = dy;
    Z.R.I_UNITE_R[a] = 2 * dy;
  }
}

void GKSX_OUTIP_P_CREER_REGIONS_PIXEL(ZonePolygone& Z) { CREER_REGIONS(Z); }

void GKSX_OUTIP_P_REMPLIR_REGIONS_PIXEL(ZonePolygone& Z, int code, Primitive PRIMITIVE, const Capacites& CAPA) {
  int ixmin = 0, ixmax = 0, iymin = 0, iymax = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_DECOUPAGE_PIXEL(ixmin, ixmax, iymin, iymax);
  const int code_span = CAPA[2] ? 2 : 1;
  if (code == 1 && Z.R.NB_REGIONS == 1 && CAPA[2] && Z.R.NB_ARET_PAR_REGION[0] == 2 && Z.R.NB_ARETES >= 2 &&
      Z.R.I_ACCR_Q[0] == 0 && Z.R.I_ACCR_R[0] == 0 && Z.R.I_ACCR_Q[1] == 0 && Z.R.I_ACCR_R[1] == 0) {
    const int xa = std::min(Z.R.I_COUR[0], Z.R.I_COUR[1]), xb = std::max(Z.R.I_COUR[0], Z.R.I_COUR[1]);
    const int i[2] = {xa, xb}, j[2] = {Z.R.ORD_REGION[1], Z.R.ORD_REGION[0]};
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_SEGMENT_PRIM_PIXEL(i, j);
    int c = 2;
    PRIMITIVE(c);
    return;
  }
  int debut = 0;
  for (int j = 0; j < Z.R.NB_REGIONS; ++j) {
    const int nb = Z.R.NB_ARET_PAR_REGION[S(j)];
    for (int y = Z.R.ORD_REGION[S(j)]; y >= Z.R.ORD_REGION[S(j + 1)] + 1; --y) {
      const bool dans = y >= iymin && y <= iymax;
      int nx = 0;
      for (int e = debut; e < debut + nb; ++e) {
        const std::size_t a = S(Z.R.ARETES_DANS_REGION[S(e)]);
        if (dans) {
          const int v = Z.R.I_COUR[a];
          int k = nx++;
          while (k > 0 && Z.R.XEXTRM_I[S(k - 1)] > v) {
            Z.R.XEXTRM_I[S(k)] = Z.R.XEXTRM_I[S(k - 1)];
            --k;
          }
          Z.R.XEXTRM_I[S(k)] = v;
        }
        Z.R.I_RESTE[a] += Z.R.I_ACCR_R[a];
        Z.R.I_COUR[a] += Z.R.I_ACCR_Q[a];
        if (Z.R.I_RESTE[a] >= Z.R.I_UNITE_R[a]) {
          Z.R.I_RESTE[a] -= Z.R.I_UNITE_R[a];
          Z.R.I_COUR[a] += Z.R.I_UNITE_Q[a];
        }
      }
      if (!dans) continue;
      for (int k = 0; k + 1 < nx; k += 2) {
        if (Z.R.XEXTRM_I[S(k)] == Z.R.XEXTRM_I[S(k + 1)]) continue;
        const int i[2] = {Z.R.XEXTRM_I[S(k)], Z.R.XEXTRM_I[S(k + 1)]}, jj[2] = {y, y};
        GKSNCOOR_MOD::GKSX_NCOOR_P_FX_SEGMENT_PRIM_PIXEL(i, jj);
        int c = code_span;
        PRIMITIVE(c);
      }
    }
    debut += nb;
  }
}

// ---- hatch fill -------------------------------------------------------------------

void GKSX_OUTIP_P_INSERT_LIGNE_DC(ZonePolygone& Z, int n, const float* XSOM, const float* YSOM) {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const float x0 = a.DECALAGE_HACHURE[0], y0 = a.DECALAGE_HACHURE[1];
  const float c = a.DIRECTION_HACHURE[0], s = a.DIRECTION_HACHURE[1], p = a.PAS_HACHURE;
  if (!(p > 0)) return;
  for (int i = 1; i < n; ++i) {
    float p1x = XSOM[i - 1] - x0, p1y = YSOM[i - 1] - y0;
    float p2x = XSOM[i] - x0, p2y = YSOM[i] - y0;
    const float dx = p2x - p1x, dy = p2y - p1y;
    const float v = s * dy + c * dx;
    if (v > -1e-6f && v < 1e-6f) continue;
    const float aa = (p1y * dx - p1x * dy) / v;
    if (v < 0) {
      std::swap(p1x, p2x);
      std::swap(p1y, p2y);
    }
    const float pasx = dx * p / v, pasy = dy * p / v;
    const float J = (p2x * c + p2y * s) / p, I = (p1x * c + p1y * s) / p;
    const int haut = int(std::floor(J)), bas = int(std::floor(I));
    if (haut == bas && J != std::floor(J)) continue;
    if (Z.R.NB_ARETES >= MAX_ARETES) {
      GKSMSG_MOD::P_ERREUR_GKS(-50);
      continue;
    }
    INSERER_ORDONNEE(Z, haut);
    INSERER_ORDONNEE(Z, bas);
    const std::size_t e = S(Z.R.NB_ARETES++);
    Z.R.ORD_DEB[e] = haut;
    Z.R.ORD_FIN[e] = bas;
    Z.R.X_COUR[e] = -aa * s + float(haut) * pasx + x0;
    Z.R.Y_COUR[e] = aa * c + float(haut) * pasy + y0;
    Z.R.X_ACCR[e] = pasx;
    Z.R.Y_ACCR[e] = pasy;
  }
}

void GKSX_OUTIP_P_CREER_REGIONS_DC(ZonePolygone& Z) { CREER_REGIONS(Z); }

void GKSX_OUTIP_P_REMPLIR_REGIONS_DC(ZonePolygone& Z, Primitive PRIMITIVE, const Capacites&) {
  const bool selon_y = GKSDETA_MOD::GKSX_ATRES_G.DIRECTION_HACHURE[1] == 0;
  int debut = 0;
  for (int j = 0; j < Z.R.NB_REGIONS; ++j) {
    const int nb = Z.R.NB_ARET_PAR_REGION[S(j)];
    for (int k = Z.R.ORD_REGION[S(j)]; k >= Z.R.ORD_REGION[S(j + 1)] + 1; --k) {
      int nx = 0;
      for (int e = debut; e < debut + nb; ++e) {
        const std::size_t a = S(Z.R.ARETES_DANS_REGION[S(e)]);
        Z.R.XEXTRM[S(nx)] = Z.R.X_COUR[a];
        Z.R.YEXTRM[S(nx)] = Z.R.Y_COUR[a];
        if (selon_y)
          INSERER_COORD_TRIEE(Z, Z.R.Y_COUR[a], nx, Z.R.YEXTRM);
        else
          INSERER_COORD_TRIEE(Z, Z.R.X_COUR[a], nx, Z.R.XEXTRM);
        Z.R.X_COUR[a] -= Z.R.X_ACCR[a];
        Z.R.Y_COUR[a] -= Z.R.Y_ACCR[a];
      }
      for (int m = 0; m + 1 < nx; m += 2) {
        const std::size_t u = S(Z.R.NORD[S(m)]), w = S(Z.R.NORD[S(m + 1)]);
        if (std::fabs(Z.R.XEXTRM[u] - Z.R.XEXTRM[w]) < 1e-6f && std::fabs(Z.R.YEXTRM[u] - Z.R.YEXTRM[w]) < 1e-6f)
          continue;
        const float xs[2] = {Z.R.XEXTRM[u], Z.R.XEXTRM[w]}, ys[2] = {Z.R.YEXTRM[u], Z.R.YEXTRM[w]};
        GKSNCOOR_MOD::GKSX_NCOOR_P_FX_SEGMENT_PRIM_DC(xs, ys);
        int c = 1;
        PRIMITIVE(c);
      }
    }
    debut += nb;
  }
}

}  // namespace GKSOUTIP_MOD
