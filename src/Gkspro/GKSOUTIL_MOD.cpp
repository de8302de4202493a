// GKSOUTIL_MOD: software polylines (see the header).
#include "Gkspro/GKSOUTIL_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSOUTIP_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"

namespace GKSOUTIL_MOD {

namespace {

using GKSDETA_MOD::GKSX_ATRES_G;

constexpr float CONFONDUS = 1e-12f;

bool CONFONDU(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  return dx * dx + dy * dy < CONFONDUS;
}

float LONGUEUR_ELEMENT(int k) {
  if (k < 1 || k > 10) return 0;
  return float(std::max(GKSX_ATRES_G.LG_ELEMENT_TRAIT[std::size_t(k)], 0));
}

// One thick piece A..B with its end offsets.
void ELEMENT_TRAIT(const MotifTrait& T, float ax, float ay, float oax, float oay, float bx, float by, float obx,
                   float oby, Primitive PRIMITIVE, const Capacites& CAPA) {
  const float h = T.DEMI_EPAISSEUR;
  float c1x = ax - h * oax, c1y = ay - h * oay;
  float c2x = bx - h * obx, c2y = by - h * oby;
  const float c3x = bx + h * obx, c3y = by + h * oby;
  const float c4x = ax + h * oax, c4y = ay + h * oay;
  const int classe = GKSPRED_MOD::GKSX_ATRPI_G.CLASSE;
  if (classe == 1 || CAPA[12]) {
    using namespace GKSOUTIP_MOD;
    ZonePolygone& z = GKSPOST_MOD::GKSX_POST_ZONE_POLYGONE(GKSNCOOR_MOD::GKSX_NCOOR_G.POSTE_COURANT);
    GKSX_OUTIP_P_INIT_DECOUPAGE(z, 12, PRIMITIVE, CAPA);
    GKSX_OUTIP_P_FX_DECOUPE_POLY(z, classe == 1);
    GKSX_OUTIP_P_DEBUT_POLY(z);
    GKSX_OUTIP_P_DECOUPE_POLY_1(z, c1x, c1y, PRIMITIVE);
    GKSX_OUTIP_P_DECOUPE_POLY_1(z, c2x, c2y, PRIMITIVE);
    GKSX_OUTIP_P_DECOUPE_POLY_1(z, c3x, c3y, PRIMITIVE);
    GKSX_OUTIP_P_DECOUPE_POLY_1(z, c4x, c4y, PRIMITIVE);
    GKSX_OUTIP_P_TERMINE_POLY_1(z, PRIMITIVE);
    if (CAPA[12]) {
      GKSNCOOR_MOD::GKSX_NCOOR_P_FX_PARAM_ENTREE(3);
      int c = 12;
      PRIMITIVE(c);
      return;
    }
    GKSX_OUTIP_P_CREER_REGIONS_PIXEL(z);
    GKSX_OUTIP_P_REMPLIR_REGIONS_PIXEL(z, 1, PRIMITIVE, CAPA);
    GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(c1x, c1y, c2x, c2y, PRIMITIVE);
    GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(c3x, c3y, c4x, c4y, PRIMITIVE);
    GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(c1x, c1y, c4x, c4y, PRIMITIVE);
    if (T.FIN_ELEMENT == 3) GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(c2x, c2y, c3x, c3y, PRIMITIVE);
  } else if (classe == 0) {
    for (int k = 1; k <= T.NB_EPAISSEURS; ++k) {
      GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(c1x, c1y, c2x, c2y, PRIMITIVE);
      c1x += oax;
      c1y += oay;
      c2x += obx;
      c2y += oby;
    }
  }
}

// The dash walk along one segment A..B of direction U and length L.
void GROS_TRAIT(MotifTrait& T, float ax, float ay, float oax, float oay, float bx, float by, float obx, float oby,
                float ux, float uy, float L, Primitive PRIMITIVE, const Capacites& CAPA) {
  if (T.MOTIF_VIDE) {
    // A pattern without length: the segment as one piece.
    T.FIN_ELEMENT = 2;
    if (T.NB_EPAISSEURS == 1)
      GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(ax, ay, bx, by, PRIMITIVE);
    else
      ELEMENT_TRAIT(T, ax, ay, oax, oay, bx, by, obx, oby, PRIMITIVE, CAPA);
    return;
  }
  float r = L / T.UNITE_TRAIT;
  const int nb = GKSX_ATRES_G.NB_ELEMENT;
  while (r > 0) {
    float t = 0, ex = 0, ey = 0, oex = 0, oey = 0;
    if (T.RESTE_ELEMENT < r) {
      t = T.RESTE_ELEMENT;
      ex = ax + ux * t * T.UNITE_TRAIT;
      ey = ay + uy * t * T.UNITE_TRAIT;
      GKSX_OUTIL_P_DECALAGE_POINT_EXTREME(ux, uy, oex, oey);
      T.FIN_ELEMENT = 3;
    } else {
      t = r;
      ex = bx;
      ey = by;
      oex = obx;
      oey = oby;
      T.FIN_ELEMENT = 2;
    }
    if (!T.ELEMENT_VIDE) {
      if (T.NB_EPAISSEURS == 1)
        GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(ax, ay, ex, ey, PRIMITIVE);
      else
        ELEMENT_TRAIT(T, ax, ay, oax, oay, ex, ey, oex, oey, PRIMITIVE, CAPA);
    }
    T.RESTE_ELEMENT -= t;
    r -= t;
    // Elements of length 0 inside the pattern are passed over at once.
    while (T.RESTE_ELEMENT <= 0) {
      if (T.NUM_ELEMENT < nb) {
        ++T.NUM_ELEMENT;
        T.ELEMENT_VIDE = !T.ELEMENT_VIDE;
      } else {
        T.NUM_ELEMENT = 1;
        T.ELEMENT_VIDE = false;
      }
      T.RESTE_ELEMENT = LONGUEUR_ELEMENT(T.NUM_ELEMENT);
    }
    ax = ex;
    ay = ey;
    oax = oex;
    oay = oey;
  }
}

// Unit direction and length from P to Q.
void DIRECTION(float px, float py, float qx, float qy, float& ux, float& uy, float& L) {
  const float dx = qx - px, dy = qy - py;
  L = std::sqrt(dx * dx + dy * dy);
  ux = dx / L;
  uy = dy / L;
}

}  // namespace

void GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(float x1, float y1, float x2, float y2, Primitive PRIMITIVE) {
  bool visible = false;
  GKSCOORD_MOD::GKSX_COORD_P_DECOUPER_SEGMENT(x1, y1, x2, y2, visible);
  if (!visible) return;
  const float x[2] = {x1, x2}, y[2] = {y1, y2};
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_SEGMENT_PRIM_DC(x, y);
  int c = 1;
  PRIMITIVE(c);
}

namespace {

void FINE(bool ferme, bool decoupe, Primitive PRIMITIVE) {
  using namespace GKSCOORD_MOD;
  int n = 0;
  GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  const int d = GKSX_COORD_F_DEBUT_LIGNE();
  const float* X = GKSX_COORD_F_X() + d;
  const float* Y = GKSX_COORD_F_Y() + d;
  auto segment = [&](int a, int b) {
    if (decoupe) {
      GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(X[a], Y[a], X[b], Y[b], PRIMITIVE);
    } else {
      const float x[2] = {X[a], X[b]}, y[2] = {Y[a], Y[b]};
      GKSNCOOR_MOD::GKSX_NCOOR_P_FX_SEGMENT_PRIM_DC(x, y);
      int c = 1;
      PRIMITIVE(c);
    }
  };
  for (int i = 1; i < n; ++i) segment(i - 1, i);
  if (ferme && n > 0) segment(n - 1, 0);
}

}  // namespace

void GKSX_OUTIL_P_POLYLIGNE_NON_DECOUPEE(bool ferme, Primitive PRIMITIVE, const Capacites&) {
  FINE(ferme, false, PRIMITIVE);
}

void GKSX_OUTIL_P_POLYLIGNE_FINE_CONTINUE(bool ferme, Primitive PRIMITIVE, const Capacites&) {
  FINE(ferme, true, PRIMITIVE);
}

void GKSX_OUTIL_P_POLYLIGNE(Primitive PRIMITIVE, const Capacites& CAPA) {
  MotifTrait T;
  GKSX_OUTIL_P_FX_MOTIF_LIGNE(T);
  GKSX_OUTIL_P_TRACE_LIGNE(T, false, PRIMITIVE, CAPA);
}

void GKSX_OUTIL_P_POLYGONE_CREUX(Primitive PRIMITIVE, const Capacites& CAPA) {
  MotifTrait T;
  GKSX_OUTIL_P_FX_MOTIF_LIGNE(T);
  int nb = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_LIGNES(nb);
  for (int i = 1; i <= nb; ++i) {
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(i);
    GKSX_OUTIL_P_TRACE_LIGNE(T, true, PRIMITIVE, CAPA);
  }
}

void GKSX_OUTIL_P_FX_MOTIF_LIGNE(MotifTrait& T) {
  const auto& a = GKSX_ATRES_G;
  T.NB_EPAISSEURS = std::max(a.EPAISSEUR_TRAIT, 1);
  T.DEMI_EPAISSEUR = float(T.NB_EPAISSEURS - 1) * 0.5f;
  T.UNITE_TRAIT = float(T.NB_EPAISSEURS) * a.EPAISSEUR_MIN;
  T.NUM_ELEMENT = 1;
  T.RESTE_ELEMENT = LONGUEUR_ELEMENT(1);
  T.ELEMENT_VIDE = false;
  // A pattern whose elements are all of length 0 would make no progress; it
  // is drawn solid.
  T.MOTIF_VIDE = true;
  for (int k = 1; k <= std::min(a.NB_ELEMENT, 10); ++k) T.MOTIF_VIDE = T.MOTIF_VIDE && a.LG_ELEMENT_TRAIT[std::size_t(k)] <= 0;
  if (!(T.UNITE_TRAIT > 0)) T.MOTIF_VIDE = true;
  if (!T.MOTIF_VIDE && T.RESTE_ELEMENT <= 0) {
    // A leading element of length 0 is passed over like the others.
    while (T.RESTE_ELEMENT <= 0) {
      ++T.NUM_ELEMENT;
      T.ELEMENT_VIDE = !T.ELEMENT_VIDE;
      T.RESTE_ELEMENT = LONGUEUR_ELEMENT(T.NUM_ELEMENT);
    }
  }
}

void GKSX_OUTIL_P_DECALAGE_POINT_EXTREME(float ux, float uy, float& ox, float& oy) {
  const float e = GKSX_ATRES_G.EPAISSEUR_MIN;
  ox = -e * uy;
  oy = e * ux;
}

void GKSX_OUTIL_P_DECALAGE_POINT_COURANT(float ux, float uy, float vx, float vy, float& ox, float& oy) {
  const float c = uy * vx - vy * ux;
  if (c == 0) {
    GKSX_OUTIL_P_DECALAGE_POINT_EXTREME(ux, uy, ox, oy);
    return;
  }
  const float e = GKSX_ATRES_G.EPAISSEUR_MIN;
  ox = e * (ux - vx) / c;
  oy = e * (uy - vy) / c;
}

void GKSX_OUTIL_P_TRACE_LIGNE(MotifTrait& T, bool ferme, Primitive PRIMITIVE, const Capacites& CAPA) {
  using namespace GKSCOORD_MOD;
  int n = 0;
  GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  if (n < 1) return;
  const int d = GKSX_COORD_F_DEBUT_LIGNE();
  const float* X = GKSX_COORD_F_X() + d;
  const float* Y = GKSX_COORD_F_Y() + d;
  // Points 1..n of the line as X[0..n-1].
  float p0x = X[0], p0y = Y[0];
  int i1 = 1;
  while (i1 < n && CONFONDU(p0x, p0y, X[i1], Y[i1])) ++i1;
  if (i1 >= n) {
    GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(p0x, p0y, p0x, p0y, PRIMITIVE);
    return;
  }
  float p1x = X[i1], p1y = Y[i1], ux = 0, uy = 0, L = 0;
  DIRECTION(p0x, p0y, p1x, p1y, ux, uy, L);
  float ox = 0, oy = 0;
  int i2 = 0;
  if (ferme) {
    i2 = i1 + 1;
    while (i2 < n && CONFONDU(p1x, p1y, X[i2], Y[i2])) ++i2;
    if (i2 >= n) {
      GKSX_OUTIL_P_DECALAGE_POINT_EXTREME(ux, uy, ox, oy);
      GROS_TRAIT(T, p0x, p0y, ox, oy, p1x, p1y, ox, oy, ux, uy, L, PRIMITIVE, CAPA);
      return;
    }
    float vx = 0, vy = 0, L2 = 0;
    DIRECTION(p1x, p1y, X[i2], Y[i2], vx, vy, L2);
    GKSX_OUTIL_P_DECALAGE_POINT_COURANT(ux, uy, vx, vy, ox, oy);
    p0x = p1x;
    p0y = p1y;
    p1x = X[i2];
    p1y = Y[i2];
    ux = vx;
    uy = vy;
    L = L2;
    i1 = i2;
    // Point indices from 1: the walk below runs k = i1 + 1 .. i2 + n.
    i2 = i1;
  } else {
    GKSX_OUTIL_P_DECALAGE_POINT_EXTREME(ux, uy, ox, oy);
    i2 = -1;  // counts as 0 in 1-based indices
  }
  // 1-based: k from (i1 + 1) + 1 to (i2 + 1) + n; here 0-based j = k - 1.
  const int kdeb = i1 + 2, kfin = i2 + 1 + n;
  float vx = ux, vy = uy;
  for (int k = kdeb; k <= kfin; ++k) {
    const int j = (k > n ? k - n : k) - 1;
    const float p2x = X[j], p2y = Y[j];
    if (CONFONDU(p1x, p1y, p2x, p2y)) continue;
    float L2 = 0;
    DIRECTION(p1x, p1y, p2x, p2y, vx, vy, L2);
    float o2x = 0, o2y = 0;
    GKSX_OUTIL_P_DECALAGE_POINT_COURANT(ux, uy, vx, vy, o2x, o2y);
    GROS_TRAIT(T, p0x, p0y, ox, oy, p1x, p1y, o2x, o2y, ux, uy, L, PRIMITIVE, CAPA);
    p0x = p1x;
    p0y = p1y;
    p1x = p2x;
    p1y = p2y;
    if (ux + vx == 0 && uy + vy == 0) {
      ox = -o2x;
      oy = -o2y;
    } else {
      ox = o2x;
      oy = o2y;
    }
    ux = vx;
    uy = vy;
    L = L2;
  }
  if (!ferme) {
    float o2x = 0, o2y = 0;
    GKSX_OUTIL_P_DECALAGE_POINT_EXTREME(vx, vy, o2x, o2y);
    GROS_TRAIT(T, p0x, p0y, ox, oy, p1x, p1y, o2x, o2y, ux, uy, L, PRIMITIVE, CAPA);
  }
}

}  // namespace GKSOUTIL_MOD
