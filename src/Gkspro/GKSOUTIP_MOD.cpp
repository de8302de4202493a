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

// ---- clipper state ----
struct Decoupage {
  std::array<float, 4> CADRE{};  // xmin, xmax, ymin, ymax
  std::array<float, 5> PREMIER_X{}, PREMIER_Y{};
  std::array<float, 4> PRECEDENT_X{}, PRECEDENT_Y{};
  std::array<bool, 5> VIDE{};
  int DERNIER_I = 0, DERNIER_J = 0;      // last output point, pixels
  float DERNIER_X = 0, DERNIER_Y = 0;    // last output point, DC
  int CODE_PRIM = 12;
  bool MATERIEL = false, MODE_PIXEL = true;
} D;

// ---- fill tables ----
struct Remplissage {
  int NB_ARETES = 0;
  std::array<int, MAX_ARETES> ORD_DEB{}, ORD_FIN{};
  std::array<int, MAX_ARETES> I_COUR{}, I_ACCR_Q{}, I_UNITE_Q{}, I_ACCR_R{}, I_RESTE{}, I_UNITE_R{};
  std::array<float, MAX_ARETES> X_COUR{}, Y_COUR{}, X_ACCR{}, Y_ACCR{};
  int NB_ORD = 0;
  std::array<int, MAX_ORDONNEES> ORD_REGION{};
  int NB_REGIONS = 0;
  std::array<int, MAX_ORDONNEES> NB_ARET_PAR_REGION{};
  std::array<int, MAX_ENTREES_REGIONS> ARETES_DANS_REGION{};
  // crossings of the current scan line
  std::array<int, MAX_ARETES> XEXTRM_I{};
  std::array<float, MAX_ARETES> XEXTRM{}, YEXTRM{};
  std::array<int, MAX_ARETES> NORD{};
} R;

bool DEDANS(int etage, float x, float y) {
  switch (etage) {
    case 0: return y >= D.CADRE[2];
    case 1: return x <= D.CADRE[1];
    case 2: return y <= D.CADRE[3];
    default: return x >= D.CADRE[0];
  }
}

// Crossing of S to P with the stage's side; the side's own coordinate is
// taken as it stands.
void CROISEMENT(int etage, float xs, float ys, float xp, float yp, float& x, float& y) {
  switch (etage) {
    case 0:
      x = xs + (xp - xs) * (D.CADRE[2] - ys) / (yp - ys);
      y = D.CADRE[2];
      break;
    case 1:
      x = D.CADRE[1];
      y = ys + (yp - ys) * (D.CADRE[1] - xs) / (xp - xs);
      break;
    case 2:
      x = xs + (xp - xs) * (D.CADRE[3] - ys) / (yp - ys);
      y = D.CADRE[3];
      break;
    default:
      x = D.CADRE[0];
      y = ys + (yp - ys) * (D.CADRE[0] - xs) / (xp - xs);
      break;
  }
}

void INSERER_ORDONNEE(int v) {
  int k = 0;
  while (k < R.NB_ORD && R.ORD_REGION[S(k)] > v) ++k;
  if (k < R.NB_ORD && R.ORD_REGION[S(k)] == v) return;
  if (R.NB_ORD >= MAX_ORDONNEES) {
    GKSMSG_MOD::P_ERREUR_GKS(-50);
    return;
  }
  for (int m = R.NB_ORD; m > k; --m) R.ORD_REGION[S(m)] = R.ORD_REGION[S(m - 1)];
  R.ORD_REGION[S(k)] = v;
  ++R.NB_ORD;
}

// Hands vertex P on: to the driver (parameter 1 for the first vertex of a
// contour, else 2), or as the edge from the last output point into the
// pixel or DC edge table.
void EMETTRE(float x, float y, bool premier, Primitive PRIMITIVE) {
  if (D.MATERIEL) {
    GKSX_NCOOR_P_FX_PARAM_ENTREE(premier ? 1 : 2);
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COORD_PRIM(x, y);
    int c = D.CODE_PRIM;
    PRIMITIVE(c);
  } else if (D.MODE_PIXEL) {
    int i = 0, j = 0;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(x, y, i, j);
    if (!premier) {
      const int xs[2] = {D.DERNIER_I, i}, ys[2] = {D.DERNIER_J, j};
      GKSX_OUTIP_P_INSERT_LIGNE_PIXEL(2, xs, ys);
    }
    D.DERNIER_I = i;
    D.DERNIER_J = j;
  } else {
    if (!premier) {
      const float xs[2] = {D.DERNIER_X, x}, ys[2] = {D.DERNIER_Y, y};
      GKSX_OUTIP_P_INSERT_LIGNE_DC(2, xs, ys);
    }
    D.DERNIER_X = x;
    D.DERNIER_Y = y;
  }
}

void AJOUTE_POINT(float x, float y, Primitive PRIMITIVE) {
  const bool premier = D.VIDE[4];
  if (premier) {
    D.VIDE[4] = false;
    D.PREMIER_X[4] = x;
    D.PREMIER_Y[4] = y;
  }
  EMETTRE(x, y, premier, PRIMITIVE);
}

// Closes the output contour back to its first vertex.
void TERMINE_SORTIE(Primitive PRIMITIVE) {
  if (!D.VIDE[4]) EMETTRE(D.PREMIER_X[4], D.PREMIER_Y[4], false, PRIMITIVE);
}

// Vertex P into stage e (4: the output).
void ETAGE(int e, float x, float y, Primitive PRIMITIVE) {
  if (e == 4) {
    AJOUTE_POINT(x, y, PRIMITIVE);
    return;
  }
  if (D.VIDE[S(e)]) {
    D.VIDE[S(e)] = false;
    D.PREMIER_X[S(e)] = x;
    D.PREMIER_Y[S(e)] = y;
  } else {
    const float xs = D.PRECEDENT_X[S(e)], ys = D.PRECEDENT_Y[S(e)];
    if (DEDANS(e, xs, ys) != DEDANS(e, x, y)) {
      float xi = 0, yi = 0;
      CROISEMENT(e, xs, ys, x, y, xi, yi);
      ETAGE(e + 1, xi, yi, PRIMITIVE);
    }
  }
  D.PRECEDENT_X[S(e)] = x;
  D.PRECEDENT_Y[S(e)] = y;
  if (DEDANS(e, x, y)) ETAGE(e + 1, x, y, PRIMITIVE);
}

void TERMINE_ETAGE(int e, Primitive PRIMITIVE) {
  if (e == 4) {
    TERMINE_SORTIE(PRIMITIVE);
    return;
  }
  if (!D.VIDE[S(e)]) {
    const float xs = D.PRECEDENT_X[S(e)], ys = D.PRECEDENT_Y[S(e)];
    const float xp = D.PREMIER_X[S(e)], yp = D.PREMIER_Y[S(e)];
    if (DEDANS(e, xs, ys) != DEDANS(e, xp, yp)) {
      float xi = 0, yi = 0;
      CROISEMENT(e, xs, ys, xp, yp, xi, yi);
      ETAGE(e + 1, xi, yi, PRIMITIVE);
    }
  }
  TERMINE_ETAGE(e + 1, PRIMITIVE);
}

// Appends an edge number to the band lists; false when full.
bool AJOUTER_ENTREE(int& total, int a) {
  if (total >= MAX_ENTREES_REGIONS) {
    GKSMSG_MOD::P_ERREUR_GKS(-50);
    return false;
  }
  R.ARETES_DANS_REGION[S(total++)] = a;
  return true;
}

void CREER_REGIONS() {
  R.NB_REGIONS = std::max(R.NB_ORD - 1, 0);
  int total = 0;
  for (int j = 0; j < R.NB_REGIONS; ++j) {
    R.NB_ARET_PAR_REGION[S(j)] = 0;
    for (int a = 0; a < R.NB_ARETES; ++a)
      if (R.ORD_FIN[S(a)] < R.ORD_REGION[S(j)] && R.ORD_DEB[S(a)] > R.ORD_REGION[S(j + 1)])
        if (AJOUTER_ENTREE(total, a)) ++R.NB_ARET_PAR_REGION[S(j)];
  }
}

// Sorted insertion: value v under the new number, the number behind the last
// entry whose coordinate is at most v.
void INSERER_COORD_TRIEE(float v, int& nombre, const std::array<float, MAX_ARETES>& coord) {
  const int n = nombre++;
  int k = n;
  while (k > 0 && coord[S(R.NORD[S(k - 1)])] > v) {
    R.NORD[S(k)] = R.NORD[S(k - 1)];
    --k;
  }
  R.NORD[S(k)] = n;
}

}  // namespace

// ---- clipper ------------------------------------------------------------------

void GKSX_OUTIP_P_INIT_DECOUPAGE(int code, Primitive PRIMITIVE, const Capacites& CAPA) {
  R.NB_ARETES = R.NB_ORD = R.NB_REGIONS = 0;
  D.CODE_PRIM = code;
  D.MATERIEL = code >= 1 && code <= 36 && CAPA[S(code)];
  if (D.MATERIEL) {
    GKSX_NCOOR_P_FX_PARAM_ENTREE(0);
    int c = code;
    PRIMITIVE(c);
  }
}

void GKSX_OUTIP_P_FX_DECOUPE_POLY(bool pixel) {
  D.MODE_PIXEL = pixel;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_DECOUPAGE_DC(D.CADRE[0], D.CADRE[1], D.CADRE[2], D.CADRE[3]);
}

void GKSX_OUTIP_P_DEBUT_POLY() { D.VIDE.fill(true); }

void GKSX_OUTIP_P_DECOUPE_POLY_1(float x, float y, Primitive PRIMITIVE) { ETAGE(0, x, y, PRIMITIVE); }

void GKSX_OUTIP_P_TERMINE_POLY_1(Primitive PRIMITIVE) { TERMINE_ETAGE(0, PRIMITIVE); }

// ---- pixel fill -----------------------------------------------------------------

void GKSX_OUTIP_P_INSERT_LIGNE_PIXEL(int n, const int* XSOM, const int* YSOM) {
  if (n < 1) return;
  INSERER_ORDONNEE(YSOM[0]);
  for (int i = 1; i < n; ++i) {
    INSERER_ORDONNEE(YSOM[i]);
    if (YSOM[i] == YSOM[i - 1]) continue;
    if (R.NB_ARETES >= MAX_ARETES) {
      GKSMSG_MOD::P_ERREUR_GKS(-50);
      continue;
    }
    const bool haut_premier = YSOM[i - 1] > YSOM[i];
    const int xh = haut_premier ? XSOM[i - 1] : XSOM[i], yh = haut_premier ? YSOM[i - 1] : YSOM[i];
    const int xb = haut_premier ? XSOM[i] : XSOM[i - 1], yb = haut_premier ? YSOM[i] : YSOM[i - 1];
    const std::size_t a = S(R.NB_ARETES++);
    const int dy = yh - yb, dx = xb - xh;
    R.ORD_DEB[a] = yh;
    R.ORD_FIN[a] = yb;
    R.I_ACCR_Q[a] = dx / dy;
    R.I_UNITE_Q[a] = dx < 0 ? -1 : 1;
    R.I_COUR[a] = xh;
    R.I_ACCR_R[a] = 2 * (std::abs(dx) % dy);
    R.I_RESTE[a] = dy;
    R.I_UNITE_R[a] = 2 * dy;
  }
}

void GKSX_OUTIP_P_CREER_REGIONS_PIXEL() { CREER_REGIONS(); }

void GKSX_OUTIP_P_REMPLIR_REGIONS_PIXEL(int code, Primitive PRIMITIVE, const Capacites& CAPA) {
  int ixmin = 0, ixmax = 0, iymin = 0, iymax = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_DECOUPAGE_PIXEL(ixmin, ixmax, iymin, iymax);
  const int code_span = CAPA[2] ? 2 : 1;
  if (code == 1 && R.NB_REGIONS == 1 && CAPA[2] && R.NB_ARET_PAR_REGION[0] == 2 && R.NB_ARETES >= 2 &&
      R.I_ACCR_Q[0] == 0 && R.I_ACCR_R[0] == 0 && R.I_ACCR_Q[1] == 0 && R.I_ACCR_R[1] == 0) {
    const int xa = std::min(R.I_COUR[0], R.I_COUR[1]), xb = std::max(R.I_COUR[0], R.I_COUR[1]);
    const int i[2] = {xa, xb}, j[2] = {R.ORD_REGION[1], R.ORD_REGION[0]};
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_SEGMENT_PRIM_PIXEL(i, j);
    int c = 2;
    PRIMITIVE(c);
    return;
  }
  int debut = 0;
  for (int j = 0; j < R.NB_REGIONS; ++j) {
    const int nb = R.NB_ARET_PAR_REGION[S(j)];
    for (int y = R.ORD_REGION[S(j)]; y >= R.ORD_REGION[S(j + 1)] + 1; --y) {
      const bool dans = y >= iymin && y <= iymax;
      int nx = 0;
      for (int e = debut; e < debut + nb; ++e) {
        const std::size_t a = S(R.ARETES_DANS_REGION[S(e)]);
        if (dans) {
          const int v = R.I_COUR[a];
          int k = nx++;
          while (k > 0 && R.XEXTRM_I[S(k - 1)] > v) {
            R.XEXTRM_I[S(k)] = R.XEXTRM_I[S(k - 1)];
            --k;
          }
          R.XEXTRM_I[S(k)] = v;
        }
        R.I_RESTE[a] += R.I_ACCR_R[a];
        R.I_COUR[a] += R.I_ACCR_Q[a];
        if (R.I_RESTE[a] >= R.I_UNITE_R[a]) {
          R.I_RESTE[a] -= R.I_UNITE_R[a];
          R.I_COUR[a] += R.I_UNITE_Q[a];
        }
      }
      if (!dans) continue;
      for (int k = 0; k + 1 < nx; k += 2) {
        if (R.XEXTRM_I[S(k)] == R.XEXTRM_I[S(k + 1)]) continue;
        const int i[2] = {R.XEXTRM_I[S(k)], R.XEXTRM_I[S(k + 1)]}, jj[2] = {y, y};
        GKSNCOOR_MOD::GKSX_NCOOR_P_FX_SEGMENT_PRIM_PIXEL(i, jj);
        int c = code_span;
        PRIMITIVE(c);
      }
    }
    debut += nb;
  }
}

// ---- hatch fill -------------------------------------------------------------------

void GKSX_OUTIP_P_INSERT_LIGNE_DC(int n, const float* XSOM, const float* YSOM) {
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
    if (R.NB_ARETES >= MAX_ARETES) {
      GKSMSG_MOD::P_ERREUR_GKS(-50);
      continue;
    }
    INSERER_ORDONNEE(haut);
    INSERER_ORDONNEE(bas);
    const std::size_t e = S(R.NB_ARETES++);
    R.ORD_DEB[e] = haut;
    R.ORD_FIN[e] = bas;
    R.X_COUR[e] = -aa * s + float(haut) * pasx + x0;
    R.Y_COUR[e] = aa * c + float(haut) * pasy + y0;
    R.X_ACCR[e] = pasx;
    R.Y_ACCR[e] = pasy;
  }
}

void GKSX_OUTIP_P_CREER_REGIONS_DC() { CREER_REGIONS(); }

void GKSX_OUTIP_P_REMPLIR_REGIONS_DC(Primitive PRIMITIVE, const Capacites&) {
  const bool selon_y = GKSDETA_MOD::GKSX_ATRES_G.DIRECTION_HACHURE[1] == 0;
  int debut = 0;
  for (int j = 0; j < R.NB_REGIONS; ++j) {
    const int nb = R.NB_ARET_PAR_REGION[S(j)];
    for (int k = R.ORD_REGION[S(j)]; k >= R.ORD_REGION[S(j + 1)] + 1; --k) {
      int nx = 0;
      for (int e = debut; e < debut + nb; ++e) {
        const std::size_t a = S(R.ARETES_DANS_REGION[S(e)]);
        R.XEXTRM[S(nx)] = R.X_COUR[a];
        R.YEXTRM[S(nx)] = R.Y_COUR[a];
        if (selon_y)
          INSERER_COORD_TRIEE(R.Y_COUR[a], nx, R.YEXTRM);
        else
          INSERER_COORD_TRIEE(R.X_COUR[a], nx, R.XEXTRM);
        R.X_COUR[a] -= R.X_ACCR[a];
        R.Y_COUR[a] -= R.Y_ACCR[a];
      }
      for (int m = 0; m + 1 < nx; m += 2) {
        const std::size_t u = S(R.NORD[S(m)]), w = S(R.NORD[S(m + 1)]);
        if (std::fabs(R.XEXTRM[u] - R.XEXTRM[w]) < 1e-6f && std::fabs(R.YEXTRM[u] - R.YEXTRM[w]) < 1e-6f) continue;
        const float xs[2] = {R.XEXTRM[u], R.XEXTRM[w]}, ys[2] = {R.YEXTRM[u], R.YEXTRM[w]};
        GKSNCOOR_MOD::GKSX_NCOOR_P_FX_SEGMENT_PRIM_DC(xs, ys);
        int c = 1;
        PRIMITIVE(c);
      }
    }
    debut += nb;
  }
}

}  // namespace GKSOUTIP_MOD
