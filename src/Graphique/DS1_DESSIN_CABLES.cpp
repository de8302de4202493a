// The cable drawing: spans, end markers, numbers, point markers and symbols.
#include "Graphique/DS1_DESSIN_CABLES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "Composant/QOR_SPLINE_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PREC_TRACE_CABLE_MOD.hpp"

namespace {

// The whole part of a label grid's count or index, held within +-1E4 (an
// undefined one at 0): a structure of unbounded size still gives a cell.
int LOC_ENTIER_BORNE(double v) {
  if (!(v == v)) return 0;
  return int(std::clamp(v, -1.0e4, 1.0e4));
}

using PREC_TRACE_CABLE_MOD::TRACE_CABLE;

// Statuses of the cable drawing, as message 1104 reads them.
enum StatutCables : int {
  CAB_OK = 0,
  CAB_MEMOIRE = 1,      // the arrays of a cable could not be allocated
  CAB_BASE = 2,         // database error while reading a cable
  CAB_ABSENT = 3,       // a cable of the table or list not stored (warning)
  CAB_SPLINE = 3,       // added to the spline's status (1 to 5 give 4 to 8)
};
inline constexpr int MSG_CABLES = 1104;

// Single-precision factors of the label grid and placement.
const double F_LIGNE = double(1.3f), F_MONTE = double(1.001f), F_BASE = double(0.1f);
inline constexpr int SUBDIVISIONS = 10;
inline constexpr int COULEUR_POINTS = 15;

int CHIFFRE(std::int32_t code, int rang) {
  long v = std::labs(long(code));
  for (int k = 0; k < rang; ++k) v /= 10;
  return int(v % 10);
}

// A cable's number placed in its cell: text and start of its baseline.
struct NumeroPlace {
  bool du = false;
  double x = 0, y = 0;
};

// Everything one cable's drawing carries from span to span.
struct EtatCable {
  DS1_CONTEXTE_CABLES& ctx;
  const DS1_GRILLE_NUMEROS& grille;
  std::size_t pos = 0;  // entry (0-based)
  std::string texte;    // the number's text
  NumeroPlace le_long, fin;
  bool cherche = true;  // a place along the trace still sought
  double x11 = 0, y11 = 0, y10 = 0;
  bool fin_notee = false;
};

std::int32_t& MOT(DS1_CONTEXTE_CABLES& ctx, std::size_t pos, int mot) {
  return ctx.TABLE[pos * DS1_CAB_LG_ENTREE + std::size_t(mot - 1)];
}

bool CELLULE_PRISE(DS1_CONTEXTE_CABLES& ctx, int cell) {
  const std::size_t nb = ctx.TABLE.size() / DS1_CAB_LG_ENTREE;
  for (std::size_t p = 0; p < nb; ++p)
    if (MOT(ctx, p, DS1_CAB_ICEL1) == cell || MOT(ctx, p, DS1_CAB_ICEL2) == cell) return true;
  return false;
}

// Where the number stands in the cell of (x, y): moved into the cell when
// the text would cross its left or right side.
NumeroPlace PLACER_NUMERO(const EtatCable& e, double x, double y) {
  const DS1_GRILLE_NUMEROS& g = e.grille;
  const double LW = g.LW;
  const double x0 = g.XMIN + LOC_ENTIER_BORNE((x - g.XMIN) / LW) * LW;
  const double y0 = g.YMIN + LOC_ENTIER_BORNE((y - g.YMIN) / g.R) * g.R;
  const double c = e.ctx.W * double(e.texte.size()) * 0.5;
  const double xl = x - c, xr = x + c;
  if (x0 > xl) x += x0 - xl;
  if (x0 + LW < xr) x -= xr - (x0 + LW);
  return {true, x - c, y0 + F_BASE * g.R};
}

void COMPOSER_TEXTE(EtatCable& e) {
  char t[17] = "                ";
  int nb = 0;
  QOR_TRANSFORM_ENTIER_CHAINCAR(MOT(e.ctx, e.pos, DS1_CAB_NUM), 16, nb, t);
  e.texte.assign(t + 16 - nb, std::size_t(nb));
}

// A place for the number along the projected polyline of one span.
void CHERCHER_NUMERO_LE_LONG(EtatCable& e, const double* px, const double* py, bool premiere) {
  const DS1_CONTEXTE_CABLES& c = e.ctx;
  for (int l = 0; l < SUBDIVISIONS && e.cherche; ++l) {
    const double xa = px[l], ya = py[l], xb = px[l + 1], yb = py[l + 1];
    if ((xa < c.FEN_XMIN && xb < c.FEN_XMIN) || (xa > c.FEN_XMAX && xb > c.FEN_XMAX) ||
        (ya < c.FEN_YMIN && yb < c.FEN_YMIN) || (ya > c.FEN_YMAX && yb > c.FEN_YMAX))
      continue;
    const double S = std::hypot(xb - xa, yb - ya);
    const int m = int(3 * S / e.grille.LW + 1);
    for (int k = 0; k < m; ++k) {
      const double x = xa + (xb - xa) * k / m;
      double y = ya + (yb - ya) * k / m;
      if (x < c.FEN_XMIN || x > c.FEN_XMAX || y < c.FEN_YMIN || y > c.FEN_YMAX) continue;
      if (premiere && l == 0 && yb > F_MONTE * ya) y -= c.H;
      const int cell = e.grille.CELLULE(x, y);
      if (CELLULE_PRISE(e.ctx, cell)) continue;
      MOT(e.ctx, e.pos, DS1_CAB_ICEL1) = cell;
      COMPOSER_TEXTE(e);
      e.le_long = PLACER_NUMERO(e, x, y);
      e.cherche = false;
      return;
    }
  }
}

void CHERCHER_NUMERO_FIN(EtatCable& e) {
  const DS1_CONTEXTE_CABLES& c = e.ctx;
  if (!e.fin_notee) return;
  double x = e.x11, y = e.y11;
  if (!(x > c.FEN_XMIN && x < c.FEN_XMAX && y > c.FEN_YMIN && y < c.FEN_YMAX)) return;
  if (e.y10 > F_MONTE * y) y -= c.H;
  const int cell = e.grille.CELLULE(x, y);
  if (CELLULE_PRISE(e.ctx, cell)) return;
  MOT(e.ctx, e.pos, DS1_CAB_ICEL2) = cell;
  COMPOSER_TEXTE(e);
  e.fin = PLACER_NUMERO(e, x, y);
}

void ECRIRE_NUMEROS(EtatCable& e, int couleur) {
  DS1_SORTIE_DESSIN& s = *e.ctx.sortie;
  s.COULEUR_TEXTE(couleur);
  if (e.le_long.du) s.TEXTE(e.le_long.x, e.le_long.y, e.texte);
  if (e.fin.du) s.TEXTE(e.fin.x, e.fin.y, e.texte);
}

// Point i (1-based) of the trace, ndim coordinates.
const double* POINT(const TRACE_CABLE& tr, int i) { return tr.XYZ.data() + 3 * (i - 1); }

// Rescales a segment drawn with the vertical zoom factor: twice the length
// of its undistorted projection U, along its distorted direction S, about
// the distorted midpoint. A zero-length distorted segment is kept.
void REMISE_ECHELLE(double a, double& s1x, double& s1y, double& s2x, double& s2y) {
  const double c = std::hypot(s2x - s1x, s2y - s1y);
  if (!(c > 0)) return;
  const double mx = 0.5 * (s1x + s2x), my = 0.5 * (s1y + s2y);
  const double dx = (s2x - s1x) * a / c, dy = (s2y - s1y) * a / c;
  s1x = mx - dx, s1y = my - dy;
  s2x = mx + dx, s2y = my + dy;
}

// The symbol of a point of type 1, 2 or 3.
void DESSINER_SYMBOLE(DS1_CONTEXTE_CABLES& ctx, const TRACE_CABLE& tr, int i) {
  DS1_SORTIE_DESSIN& s = *ctx.sortie;
  const int type = tr.TYPES[std::size_t(i - 1)];
  const bool plan = ctx.ITYPE == QOR_TYPE_PB::PB_PLAN;
  const int nd = plan ? QOR_TYPE_PB::PB_PLAN : QOR_TYPE_PB::PB_ESPACE;
  const double* P = POINT(tr, i);
  const double* T = tr.XYZ_P.data() + 3 * (i - 1);
  const double nT = std::sqrt(T[0] * T[0] + T[1] * T[1] + T[2] * T[2]);
  if (!(nT > 0)) return;  // no direction: no symbol
  std::array<std::array<double, 3>, 4> C{};
  int nc = 0;
  if (type == 3) {
    const double h = ctx.W / nT;
    const double h1 = i == 1 ? 0.0 : h, h2 = i == tr.N() ? 0.0 : h;
    for (int r = 0; r < 3; ++r) C[0][std::size_t(r)] = P[r] - h1 * T[r], C[1][std::size_t(r)] = P[r] + h2 * T[r];
    nc = 2;
  } else {
    const double h = ctx.W * 0.5 / nT;
    if (type == 1 && plan) {
      for (int r = 0; r < 2; ++r) C[0][std::size_t(r)] = P[r] - h * T[r], C[1][std::size_t(r)] = P[r] + h * T[r];
      double x[2], y[2];
      for (int k = 0; k < 2; ++k) s.PROJETER(QOR_TYPE_PB::PB_PLAN, C[std::size_t(k)].data(), true, x[k], y[k]);
      s.POLYLIGNE(2, x, y);
      return;
    }
    if (type == 1) {
      const double sx[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
      for (std::size_t k = 0; k < 4; ++k)
        C[k] = {P[0] + sx[k] * h * T[0], P[1] + sx[k] * h * T[1], P[2] + sz[k] * h};
    } else {
      const double N[3] = {T[1], -T[0], 0};
      const double st[4] = {-1, 1, 1, -1}, sn[4] = {1, 1, -1, -1};
      for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t r = 0; r < 3; ++r) C[k][r] = P[r] + st[k] * h * T[r] + sn[k] * h * N[r];
    }
    nc = 4;
  }
  double ux[4], uy[4], sx[5], sy[5];
  for (int k = 0; k < nc; ++k) {
    s.PROJETER(nd, C[std::size_t(k)].data(), false, ux[k], uy[k]);
    s.PROJETER(nd, C[std::size_t(k)].data(), true, sx[k], sy[k]);
  }
  if (nc == 2) {
    REMISE_ECHELLE(std::hypot(ux[1] - ux[0], uy[1] - uy[0]), sx[0], sy[0], sx[1], sy[1]);
    s.POLYLIGNE(2, sx, sy);
    return;
  }
  const double A = std::hypot(ux[2] - ux[0], uy[2] - uy[0]);
  const double B = std::fabs(ux[3] - ux[1]);
  REMISE_ECHELLE(A, sx[0], sy[0], sx[2], sy[2]);
  // The second diagonal is rebuilt from point 4 towards point 2.
  REMISE_ECHELLE(B, sx[3], sy[3], sx[1], sy[1]);
  sx[4] = sx[0], sy[4] = sy[0];
  s.POLYLIGNE(5, sx, sy);
}

// Point markers, the lines at the points of type 6, the symbols.
void DESSINER_POINTS(DS1_CONTEXTE_CABLES& ctx, const TRACE_CABLE& tr, bool symboles) {
  DS1_SORTIE_DESSIN& s = *ctx.sortie;
  const int nd = ctx.ITYPE == QOR_TYPE_PB::PB_PLAN ? QOR_TYPE_PB::PB_PLAN : QOR_TYPE_PB::PB_ESPACE;
  s.COULEUR_TRAIT(COULEUR_POINTS, 1);
  s.ATTRIBUTS_MARQUE(ctx.TAILLE_MARQUE, ctx.TYPE_MARQUE, COULEUR_POINTS);
  const int n = tr.N();
  for (int i = 1; i <= n; ++i) {
    double x = 0, y = 0;
    s.PROJETER(nd, POINT(tr, i), true, x, y);
    s.MARQUES(1, &x, &y);
    const int type = tr.TYPES[std::size_t(i - 1)];
    if (type == QOR_SPLINE_MOD::PT_SOMMET && i + 3 <= n) {
      double lx[3], ly[3];
      s.PROJETER(nd, POINT(tr, i + 1), true, lx[0], ly[0]);
      lx[1] = x, ly[1] = y;
      s.PROJETER(nd, POINT(tr, i + 3), true, lx[2], ly[2]);
      s.POLYLIGNE(3, lx, ly);
    } else if (symboles && type >= 1 && type <= 3) {
      DESSINER_SYMBOLE(ctx, tr, i);
    }
  }
}

bool DANS_FENETRE_STRICT(const DS1_CONTEXTE_CABLES& c, double x, double y) {
  return x > c.FEN_XMIN && x < c.FEN_XMAX && y > c.FEN_YMIN && y < c.FEN_YMAX;
}

// Draws or searches one cable of the table (entry pos) whose trace is
// built; true when a search met the box.
bool TRACER_CABLE(EtatCable& e, const TRACE_CABLE& tr, int IMODE, int couleur, bool numeros,
                  bool boite_stockee, const double* BOX) {
  DS1_CONTEXTE_CABLES& ctx = e.ctx;
  DS1_SORTIE_DESSIN& s = *ctx.sortie;
  const int nd = ctx.ITYPE == QOR_TYPE_PB::PB_PLAN ? 2 : 3;
  const int tp = nd == 2 ? QOR_TYPE_PB::PB_PLAN : QOR_TYPE_PB::PB_ESPACE;
  const int n = tr.N();
  s.COULEUR_TRAIT(couleur, 1);
  double bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
  bool boite_vide = true, touche = false;
  const auto travees = DS1_TRAVEES_CABLE(nd, tr.TYPES, tr.XYZ, tr.T, tr.XYZ_P);
  for (const DS1_TRAVEE_CABLE& tv : travees) {
    double px[11], py[11];
    for (std::size_t q = 0; q < 11; ++q) s.PROJETER(tp, tv.P[q].data(), true, px[q], py[q]);
    if (tv.I == 1 || tv.I == n - 1) {
      s.ATTRIBUTS_MARQUE(ctx.TAILLE_MARQUE, ctx.TYPE_MARQUE, couleur);
      const std::size_t q = tv.I == n - 1 ? 10 : 0;
      if (DANS_FENETRE_STRICT(ctx, px[q], py[q])) s.MARQUES(1, &px[q], &py[q]);
      e.x11 = px[10], e.y11 = py[10], e.y10 = py[9];
      e.fin_notee = true;
    }
    if (IMODE == 0 && numeros && e.cherche) CHERCHER_NUMERO_LE_LONG(e, px, py, tv.I == 1);
    if (!boite_stockee) {
      for (std::size_t q = boite_vide ? 0 : 1; q < 11; ++q) {
        if (boite_vide) {
          bx0 = bx1 = px[q], by0 = by1 = py[q];
          boite_vide = false;
        }
        bx0 = std::min(bx0, px[q]), bx1 = std::max(bx1, px[q]);
        by0 = std::min(by0, py[q]), by1 = std::max(by1, py[q]);
      }
      s.ELARGIR_EXTREMA(bx0, by0);
      s.ELARGIR_EXTREMA(bx1, by1);
      double* b = ctx.BOITES.data() + 4 * e.pos;
      b[0] = bx0, b[1] = bx1, b[2] = by0, b[3] = by1;
    }
    if (IMODE != 0) {
      if (s.PREMIER_SEGMENT_DANS_BOITE(11, px, py, BOX) != 0) {
        touche = true;
        break;
      }
    } else {
      s.POLYLIGNE(11, px, py);
    }
  }
  return touche;
}

// The entry (0-based) of cable k of the call, or -1.
long ENTREE_CABLE(DS1_CONTEXTE_CABLES& ctx, int NLST, const double* XLST, int k) {
  const std::size_t nb = ctx.TABLE.size() / DS1_CAB_LG_ENTREE;
  if (NLST == 0) return long(k);
  const auto num = std::int32_t(XLST[k]);
  for (std::size_t p = 0; p < nb; ++p)
    if (MOT(ctx, p, DS1_CAB_NUM) == num) return long(p);
  return -1;
}

}  // namespace

int DS1_GRILLE_NUMEROS::CELLULE(double x, double y) const {
  return LOC_ENTIER_BORNE((x - XMIN) / LW) * NROWS + LOC_ENTIER_BORNE((y - YMIN) / R) + 1;
}

DS1_GRILLE_NUMEROS DS1_GRILLE_NUMEROS_CABLES(std::int32_t nmax, double w, double h, double xmin,
                                             double xmax, double ymin, double ymax) {
  DS1_GRILLE_NUMEROS g;
  // A table of numbers 0 or below still gets a one-digit cell.
  const int D = nmax > 0 ? int(std::log10(double(nmax)) + 1) : 1;
  g.XMIN = xmin;
  g.YMIN = ymin;
  g.LW = w * (D + 1);
  if (!(g.LW > 0)) g.LW = 1;
  g.NROWS = h > 0 ? LOC_ENTIER_BORNE((ymax - ymin) / (F_LIGNE * h)) : 0;
  // A window lower than one label row is one row high.
  if (g.NROWS < 1) g.NROWS = 1;
  g.R = (ymax - ymin) / g.NROWS;
  if (!(g.R > 0)) g.R = 1;
  return g;
}

std::vector<DS1_TRAVEE_CABLE> DS1_TRAVEES_CABLE(int ndim, std::span<const int> TYP,
                                               std::span<const double> TAB_XYZ,
                                               std::span<const double> TAB_SPL_T,
                                               std::span<const double> TAB_XYZP) {
  std::vector<DS1_TRAVEE_CABLE> travees;
  const int n = int(TYP.size());
  auto typ = [&](int i) { return TYP[std::size_t(i - 1)]; };
  auto val = [](std::span<const double> t, int r, int i) { return t[std::size_t(3 * (i - 1) + r)]; };
  for (int i = 1; i < n; ++i) {
    if (typ(i) == QOR_SPLINE_MOD::PT_SOMMET) continue;
    const int j = typ(i + 1) == QOR_SPLINE_MOD::PT_SOMMET ? i + 2 : i + 1;
    if (j > n) continue;
    const double h = TAB_SPL_T[std::size_t(j - 1)] - TAB_SPL_T[std::size_t(i - 1)];
    DS1_TRAVEE_CABLE tv;
    tv.I = i;
    tv.J = j;
    std::array<QOR_SPLINE_MOD::CubiqueSegment, 3> cub{};
    int ier = 0;
    for (int r = 0; r < ndim && ier == 0; ++r) {
      auto& c = cub[std::size_t(r)];
      QOR_CALCULCOEFFCUBIQUE(0.0, val(TAB_XYZ, r, i), val(TAB_XYZP, r, i), h, val(TAB_XYZ, r, j),
                             val(TAB_XYZP, r, j), c.A, c.B, c.C, c.D, ier);
    }
    if (ier != 0) continue;  // a span of no width has nothing to draw
    for (int r = 0; r < ndim; ++r) tv.P[0][std::size_t(r)] = val(TAB_XYZ, r, i);
    double t = 0;
    for (std::size_t q = 1; q <= SUBDIVISIONS; ++q) {
      t += h / SUBDIVISIONS;
      for (std::size_t r = 0; r < std::size_t(ndim); ++r) tv.P[q][r] = cub[r].VALEUR(t);
    }
    travees.push_back(tv);
  }
  return travees;
}

namespace {

// The selection zone of a search (user units, from the box) or, in the
// drawing mode, the cells of the cables drawn freed; gives the largest
// number of the table (drawing mode only, else 0) that sizes the labels.
std::int32_t PREPARER_LISTE(DS1_CONTEXTE_CABLES& ctx, int IMODE, int NLST, const double* XLST, int compte,
                            const double* BOX, double& X1, double& Y1, double& X2, double& Y2) {
  const std::size_t nb = ctx.TABLE.size() / DS1_CAB_LG_ENTREE;
  std::int32_t nmax = 0;
  if (IMODE != 0) {
    ctx.sortie->ZONE_VERS_UTILISATEUR(BOX, X1, Y1, X2, Y2);
    return nmax;
  }
  for (std::size_t p = 0; p < nb; ++p) nmax = std::max(nmax, MOT(ctx, p, DS1_CAB_NUM));
  for (int k = 0; k < compte; ++k) {
    const long p = ENTREE_CABLE(ctx, NLST, XLST, k);
    if (p < 0) continue;
    MOT(ctx, std::size_t(p), DS1_CAB_ICEL1) = 0;
    MOT(ctx, std::size_t(p), DS1_CAB_ICEL2) = 0;
  }
  return nmax;
}

// What a cable's code word asks: drawn or not, the colour (the call's when
// given), its numbers, point markers and symbols.
struct AspectCable {
  bool dessine = false;
  int couleur = 0;
  bool numeros = false, marques = false, symboles = false;
};

AspectCable ASPECT_CABLE(const DS1_CONTEXTE_CABLES& ctx, std::int32_t code, int ICOUL) {
  AspectCable a;
  const int etat = CHIFFRE(code, 3);
  if (!ctx.SELECTIONS && (code < 0 || etat == 0)) return a;
  a.dessine = true;
  a.couleur = int(std::labs(long(code)) % 1000);
  if (ctx.SELECTIONS)
    a.couleur = code > 0 ? 13 : 5;
  else if (etat == 2)
    a.couleur = 0;
  else if (etat == 3)
    a.couleur = 5;
  if (ICOUL != 0) a.couleur = ICOUL;
  a.numeros = CHIFFRE(code, 4) == 1, a.marques = CHIFFRE(code, 5) == 1, a.symboles = CHIFFRE(code, 6) == 1;
  return a;
}

// The stored box of entry pos (stockee: one is stored) widens the drawing's
// extrema; in the box search (IMODE 2) a stored box inside the zone adds
// the cable to those found. True when the cable is to be read and traced:
// not settled by its box, and not wholly out of the window.
bool PASSER_BOITE(DS1_CONTEXTE_CABLES& ctx, std::size_t pos, int IMODE, double X1, double Y1, double X2, double Y2,
                  std::int32_t num, int& NTROUV, double* XTROUV, bool& stockee) {
  DS1_SORTIE_DESSIN& s = *ctx.sortie;
  const double* b = ctx.BOITES.data() + 4 * pos;
  stockee = std::fabs(b[0]) + std::fabs(b[1]) + std::fabs(b[2]) + std::fabs(b[3]) != 0;
  if (!stockee) return true;
  s.ELARGIR_EXTREMA(b[0], b[2]);
  s.ELARGIR_EXTREMA(b[1], b[3]);
  if (IMODE == 2) {
    if (b[0] >= X1 && b[1] <= X2 && b[2] >= Y1 && b[3] <= Y2) XTROUV[NTROUV++] = double(num);
    return false;
  }
  return !(b[1] < ctx.FEN_XMIN || b[0] > ctx.FEN_XMAX || b[3] < ctx.FEN_YMIN || b[2] > ctx.FEN_YMAX);
}

// Cable num read from the database, its points and their spline in tr.
// Gives CAB_OK, or the status of the failure (fautif the cable named, num
// but for a memory failure); existe false (said) when no longer stored.
int LIRE_TRACE(std::int32_t num, TRACE_CABLE& tr, bool& existe, std::int32_t& fautif) {
  CBL_MOD::CBL_CABLE c;
  existe = false;
  int ier = 0;
  CBL_MOD::CBL_LIRE_EN_BD(c, num, existe, ier);
  if (ier != 0) return fautif = num, CAB_BASE;
  if (!existe) {
    // A cable of the table no longer stored is said and passed over.
    QORERR_MOD::QORERR_SIGNALER(MSG_CABLES, num, CAB_ABSENT);
    return CAB_OK;
  }
  try {
    PREC_TRACE_CABLE_MOD::PREC_LIRE_POINTS(c, tr);
  } catch (const std::bad_alloc&) {
    return CAB_MEMOIRE;
  }
  CBL_MOD::CBL_VIDER(c);
  if (tr.N() < 2) return CAB_OK;
  int sp = 0;
  QOR_SPLINE_MOD::QOR_SPLINE_XYZ_DE_T(tr.XYZ, tr.T, tr.TYPES, tr.PHI_RAYON, tr.THETAS, tr.XYZ_P, sp);
  if (sp == 0) return CAB_OK;
  fautif = num;
  return CAB_SPLINE + sp;
}

// Traces (or searches) the cable of entry pos, then its points and, in the
// drawing mode, its number; true when the point search (IMODE 1) hit it.
bool TRACER_ENTREE(DS1_CONTEXTE_CABLES& ctx, const DS1_GRILLE_NUMEROS& grille, std::size_t pos,
                   const TRACE_CABLE& tr, int IMODE, const AspectCable& a, bool stockee, const double* BOX) {
  EtatCable e{ctx, grille, pos, {}, {}, {}, true, 0, 0, 0, false};
  const bool touche = TRACER_CABLE(e, tr, IMODE, a.couleur, a.numeros, stockee, BOX);
  if (touche && IMODE == 1) return true;
  if (a.marques || a.symboles) DESSINER_POINTS(ctx, tr, a.symboles);
  if (IMODE == 0 && a.numeros) {
    CHERCHER_NUMERO_FIN(e);
    ECRIRE_NUMEROS(e, a.couleur);
  }
  return false;
}

}  // namespace

void DS1_DESSIN_LISTECABLEPRECONTRAINTE(DS1_CONTEXTE_CABLES& ctx, int IMODE, int ICOUL, int NLST,
                                        const double* XLST, const double* BOX, int& NTROUV,
                                        double* XTROUV, int& statut) {
  statut = CAB_OK;
  NTROUV = 0;
  const std::size_t nb = ctx.TABLE.size() / DS1_CAB_LG_ENTREE;
  const int compte = NLST == 0 ? int(nb) : NLST;
  if (compte <= 0) return;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  const std::int32_t nmax = PREPARER_LISTE(ctx, IMODE, NLST, XLST, compte, BOX, X1, Y1, X2, Y2);
  const DS1_GRILLE_NUMEROS grille = DS1_GRILLE_NUMEROS_CABLES(
      nmax, ctx.W, ctx.H, ctx.FEN_XMIN, ctx.FEN_XMAX, ctx.FEN_YMIN, ctx.FEN_YMAX);
  std::int32_t num_fautif = 0;
  for (int k = 0; k < compte && statut == CAB_OK; ++k) {
    const long pl = ENTREE_CABLE(ctx, NLST, XLST, k);
    if (pl < 0) continue;
    const auto pos = std::size_t(pl);
    const std::int32_t num = MOT(ctx, pos, DS1_CAB_NUM);
    const AspectCable a = ASPECT_CABLE(ctx, MOT(ctx, pos, DS1_CAB_ICOD), ICOUL);
    if (!a.dessine) continue;
    bool stockee = false, existe = false;
    if (!PASSER_BOITE(ctx, pos, IMODE, X1, Y1, X2, Y2, num, NTROUV, XTROUV, stockee)) continue;
    TRACE_CABLE tr;
    statut = LIRE_TRACE(num, tr, existe, num_fautif);
    if (statut != CAB_OK) break;
    if (!existe) continue;
    if (TRACER_ENTREE(ctx, grille, pos, tr, IMODE, a, stockee, BOX)) {
      NTROUV = 1;
      XTROUV[0] = double(num);
      break;
    }
  }
  if (statut != CAB_OK) QORERR_MOD::QORERR_SIGNALER(MSG_CABLES, num_fautif, statut);
}
