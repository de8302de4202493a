// GKSCOORD_MOD: the polyline buffer, conversions and clipping (see the header).
#include "Gkspro/GKSCOORD_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED1_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"

namespace GKSCOORD_MOD {

namespace {

// The buffer: points 1..NB_POINTS of the store, lines 1..NB_LIGNES.
struct Tampon {
  std::array<float, MAX_POINTS + 1> X_POINT{}, Y_POINT{};
  std::array<int, MAX_LIGNES + 1> DEB_LIGNE{}, NB_P_LIGNE{};
  int NB_LIGNES = 0, NB_POINTS = 0, COURANTE = 1;
} B;

// The factors and rectangles of the last computation.
struct Facteurs {
  float SX = 1, SY = 1, OX = 0, OY = 0;  // WC -> NDC
  float S = 1, DX = 0, DY = 0;           // NDC -> DC
  float AX = 1, AY = 1, BX = 0, BY = 0;  // WC -> DC
  float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
  float MX = 0, MY = 0;
  float PX = 1, PY = 1;
  int IXMIN = 0, IXMAX = 0, IYMIN = 0, IYMAX = 0;
  bool ZONE = false;
} F;

constexpr float TOLERANCE = 1e-6f;

// The last rectangles computed, by transformation, workstation, clipping
// indicator and driver slot, while no window or viewport changes: output that
// goes from one transformation to another and back (the drawing layer draws
// each primitive in every active transformation) finds them again.
struct Memo {
  int N = -1, POSTE = 0, INDIC = 0, FENTE = 0;
  unsigned GENERATION = 0;
  Facteurs F;
};
std::array<Memo, 8> MEMO;
std::size_t MEMO_SUIVANT = 0;

void COORD_RECTANGLE_PIXEL() {
  F.IXMIN = GKSX_COORD_F_ARRONDI(F.XMIN / F.PX);
  F.IXMAX = GKSX_COORD_F_ARRONDI(F.XMAX / F.PX);
  F.IYMIN = GKSX_COORD_F_ARRONDI(F.YMIN / F.PY);
  F.IYMAX = GKSX_COORD_F_ARRONDI(F.YMAX / F.PY);
}

// The exchange area's pixel forms convert through this module's pixel size.
[[maybe_unused]] const bool CONVERSIONS =
    (GKSNCOOR_MOD::GKSX_NCOOR_P_FX_CONVERSIONS(GKSX_COORD_P_TRANS_DC_EN_PIXEL, GKSX_COORD_P_TRANS_PIXEL_EN_DC), true);

}  // namespace

// ---- the buffer -----------------------------------------------------------------

void GKSX_COORD_P_INIT_COORD() {
  GKSX_COORD_P_VIDER_LIGNES();
  F.ZONE = false;
  GKSTRANS_MOD::GKSX_TRANS_P_FX_DECOUPAGE(1);
  GKSSORT_MOD::GKS_FX_TYPE_COORDONNEES(1);
  GKSSORT_MOD::GKSX_SORT_P_FX_ENTREE_EN_COURS(false);
}

void GKSX_COORD_P_VIDER_LIGNES() {
  B.DEB_LIGNE.fill(0);
  B.NB_P_LIGNE.fill(0);
  B.NB_LIGNES = 0;
  B.NB_POINTS = 0;
  B.COURANTE = 1;
}

void GKSX_COORD_P_AJOUTER_LIGNE() {
  if (B.NB_LIGNES >= MAX_LIGNES) {
    GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_DEBORDEMENT);
    return;
  }
  B.COURANTE = ++B.NB_LIGNES;
}

void GKSX_COORD_P_FIXER_LIGNE_COURANTE(int n) {
  if (n > MAX_LIGNES || n < 1) {
    GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_DEBORDEMENT);
    return;
  }
  B.NB_LIGNES = std::max(B.NB_LIGNES, n);
  B.COURANTE = n;
}

void GKSX_COORD_P_QUEL_LIGNE_COURANTE(int& n) { n = B.COURANTE; }
void GKSX_COORD_P_QUEL_NOMBRE_LIGNES(int& n) { n = B.NB_LIGNES; }
void GKSX_COORD_P_QUEL_NOMBRE_POINTS(int& n) { n = B.NB_P_LIGNE[std::size_t(B.COURANTE)]; }

void GKSX_COORD_P_QUEL_POINT(int i, float& x, float& y) {
  const std::size_t p = std::size_t(B.DEB_LIGNE[std::size_t(B.COURANTE)] + i - 1);
  x = B.X_POINT[p];
  y = B.Y_POINT[p];
}

// The test counts the current line's old points too.
void GKSX_COORD_P_FIXER_LIGNE(int n, const float* x, const float* y) {
  n = std::max(n, 0);
  if (B.NB_POINTS + n > MAX_POINTS) {
    GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_DEBORDEMENT);
    return;
  }
  GKSX_COORD_P_COMPRESSER();
  for (int k = 0; k < n; ++k) {
    B.X_POINT[std::size_t(B.NB_POINTS + 1 + k)] = x[k];
    B.Y_POINT[std::size_t(B.NB_POINTS + 1 + k)] = y[k];
  }
  B.NB_P_LIGNE[std::size_t(B.COURANTE)] = n;
  B.DEB_LIGNE[std::size_t(B.COURANTE)] = B.NB_POINTS + 1;
  B.NB_POINTS += n;
  if (B.NB_LIGNES == 0) B.NB_LIGNES = 1;
}

void GKSX_COORD_P_COMPRESSER() {
  const int e = B.NB_P_LIGNE[std::size_t(B.COURANTE)];
  const int s = B.DEB_LIGNE[std::size_t(B.COURANTE)];
  if (e == 0) return;
  for (int j = 1; j <= B.NB_LIGNES; ++j)
    if (B.DEB_LIGNE[std::size_t(j)] > s) B.DEB_LIGNE[std::size_t(j)] -= e;
  for (int k = s + e; k <= B.NB_POINTS; ++k) {
    B.X_POINT[std::size_t(k - e)] = B.X_POINT[std::size_t(k)];
    B.Y_POINT[std::size_t(k - e)] = B.Y_POINT[std::size_t(k)];
  }
  B.NB_POINTS -= e;
}

// An insertion into a full store is refused like a line replacement.
void GKSX_COORD_P_INSERER_POINT(int i, float x, float y) {
  if (B.NB_POINTS >= MAX_POINTS) {
    GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_DEBORDEMENT);
    return;
  }
  int& deb = B.DEB_LIGNE[std::size_t(B.COURANTE)];
  if (deb == 0) deb = B.NB_POINTS + 1;
  const int p = deb + i - 1;
  for (int k = B.NB_POINTS; k >= p; --k) {
    B.X_POINT[std::size_t(k + 1)] = B.X_POINT[std::size_t(k)];
    B.Y_POINT[std::size_t(k + 1)] = B.Y_POINT[std::size_t(k)];
  }
  B.X_POINT[std::size_t(p)] = x;
  B.Y_POINT[std::size_t(p)] = y;
  for (int j = 1; j <= MAX_LIGNES; ++j)
    if (j != B.COURANTE && B.DEB_LIGNE[std::size_t(j)] >= p) ++B.DEB_LIGNE[std::size_t(j)];
  ++B.NB_P_LIGNE[std::size_t(B.COURANTE)];
  ++B.NB_POINTS;
}

void GKSX_COORD_P_MODIFIER_POINT(int i, float x, float y) {
  const std::size_t p = std::size_t(B.DEB_LIGNE[std::size_t(B.COURANTE)] + i - 1);
  B.X_POINT[p] = x;
  B.Y_POINT[p] = y;
}

void GKSX_COORD_P_RETIRER_POINT(int i) {
  const int p = B.DEB_LIGNE[std::size_t(B.COURANTE)] + i - 1;
  for (int k = p + 1; k <= B.NB_POINTS; ++k) {
    B.X_POINT[std::size_t(k - 1)] = B.X_POINT[std::size_t(k)];
    B.Y_POINT[std::size_t(k - 1)] = B.Y_POINT[std::size_t(k)];
  }
  for (int j = 1; j <= MAX_LIGNES; ++j)
    if (B.DEB_LIGNE[std::size_t(j)] > p) --B.DEB_LIGNE[std::size_t(j)];
  --B.NB_P_LIGNE[std::size_t(B.COURANTE)];
  --B.NB_POINTS;
}

void GKSX_COORD_P_TRANS_TOUT(float ox, float oy, float sx, float sy) {
  for (int k = 1; k <= B.NB_POINTS; ++k) {
    B.X_POINT[std::size_t(k)] = B.X_POINT[std::size_t(k)] * sx + ox;
    B.Y_POINT[std::size_t(k)] = B.Y_POINT[std::size_t(k)] * sy + oy;
  }
}

void GKSX_COORD_P_TRANS_TOUT_INV(float ox, float oy, float sx, float sy) {
  for (int k = 1; k <= B.NB_POINTS; ++k) {
    B.X_POINT[std::size_t(k)] = (B.X_POINT[std::size_t(k)] - ox) / sx;
    B.Y_POINT[std::size_t(k)] = (B.Y_POINT[std::size_t(k)] - oy) / sy;
  }
}

int GKSX_COORD_F_DEBUT_LIGNE() { return B.DEB_LIGNE[std::size_t(B.COURANTE)]; }
const float* GKSX_COORD_F_X() { return B.X_POINT.data(); }
const float* GKSX_COORD_F_Y() { return B.Y_POINT.data(); }

// ---- clipping rectangle and factors ---------------------------------------------

void GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(int poste) {
  using GKSTRANS_MOD::Rectangle;
  int poste_fait = 0, indic_fait = 0, indicateur = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_MAJ_RECTANGLE_DECOUPAGE(poste_fait, indic_fait);
  GKSTRANS_MOD::GKSX_TRANS_P_QL_DECOUPAGE(indicateur);
  if (poste_fait == poste && indic_fait == indicateur) return;
  int n = 0, etat = 0, connexion = 0, fente = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(n);
  const unsigned generation = GKSTRANS_MOD::GKSX_TRANS_F_GENERATION();
  GKSPOST_MOD::GKSX_POST_P_QL_POSTE(poste, etat, connexion, fente);
  for (const Memo& m : MEMO)
    if (m.N == n && m.POSTE == poste && m.INDIC == indicateur && m.GENERATION == generation && m.FENTE == fente) {
      const bool zone = F.ZONE;
      F = m.F;
      F.ZONE = zone;
      GKSTRANS_MOD::GKSX_TRANS_P_FX_MAJ_RECTANGLE_DECOUPAGE(poste, indicateur);
      return;
    }
  Rectangle fen{}, clo{};
  std::array<float, 4> wfen{}, wclo{};
  GKSTRANS_MOD::GKSX_TRANS_P_QL_FENETRE_COURANTE(fen);
  GKSTRANS_MOD::GKSX_TRANS_P_QL_CLOTURE_COURANTE(clo);
  GKSTRANS_MOD::GKSX_TRANS_P_QL_ECHELLE_WC_EN_NDC(F.SX, F.SY);
  GKSPOST_MOD::GKSX_POST_P_QL_FENETRE_POSTE(poste, wfen);
  GKSPOST_MOD::GKSX_POST_P_QL_CLOTURE_POSTE(poste, wclo);
  GKSPOST_MOD::GKSX_POST_P_QL_ECHELLE_NDC_EN_DC(poste, F.S);
  F.OX = clo[0] - fen[0] * F.SX;
  F.OY = clo[2] - fen[2] * F.SY;
  F.DX = wclo[0] - wfen[0] * F.S;
  F.DY = wclo[2] - wfen[2] * F.S;
  F.AX = F.SX * F.S;
  F.AY = F.SY * F.S;
  F.BX = F.OX * F.S + F.DX;
  F.BY = F.OY * F.S + F.DY;
  std::array<float, 4> ndc = wfen;
  if (indicateur == 1) {
    ndc[0] = std::max(ndc[0], clo[0]);
    ndc[1] = std::min(ndc[1], clo[1]);
    ndc[2] = std::max(ndc[2], clo[2]);
    ndc[3] = std::min(ndc[3], clo[3]);
  }
  F.XMIN = ndc[0] * F.S + F.DX;
  F.XMAX = ndc[1] * F.S + F.DX;
  F.YMIN = ndc[2] * F.S + F.DY;
  F.YMAX = ndc[3] * F.S + F.DY;
  F.MX = F.MY = 0;
  GKSPRED1_MOD::GKSX_PRED_P_QL_TAILLE_PIXEL(fente, F.PX, F.PY);
  COORD_RECTANGLE_PIXEL();
  MEMO[MEMO_SUIVANT] = {n, poste, indicateur, fente, generation, F};
  MEMO_SUIVANT = (MEMO_SUIVANT + 1) % MEMO.size();
  GKSTRANS_MOD::GKSX_TRANS_P_FX_MAJ_RECTANGLE_DECOUPAGE(poste, indicateur);
}

void GKSX_COORD_P_ELARGIR_RECTANGLE_DECOUPAGE(float mx, float my) {
  if (mx != F.MX) {
    F.XMIN += F.MX - mx;
    F.XMAX += mx - F.MX;
    F.MX = mx;
  }
  if (my != F.MY) {
    F.YMIN += F.MY - my;
    F.YMAX += my - F.MY;
    F.MY = my;
  }
}

void GKSX_COORD_P_AJUSTER_RECTANGLE_DECOUPAGE(float xmin, float xmax, float ymin, float ymax) {
  F.XMIN = std::max(F.XMIN, xmin);
  F.XMAX = std::min(F.XMAX, xmax);
  F.YMIN = std::max(F.YMIN, ymin);
  F.YMAX = std::min(F.YMAX, ymax);
  COORD_RECTANGLE_PIXEL();
}

void GKSX_COORD_P_QUEL_RECTANGLE_DECOUPAGE(float& xmin, float& xmax, float& ymin, float& ymax) {
  xmin = F.XMIN + F.MX;
  xmax = F.XMAX - F.MX;
  ymin = F.YMIN + F.MY;
  ymax = F.YMAX - F.MY;
}

void GKSX_COORD_P_QUEL_DECOUPAGE_DC(float& xmin, float& xmax, float& ymin, float& ymax) {
  xmin = F.XMIN;
  xmax = F.XMAX;
  ymin = F.YMIN;
  ymax = F.YMAX;
}

void GKSX_COORD_P_QUEL_DECOUPAGE_PIXEL(int& ixmin, int& ixmax, int& iymin, int& iymax) {
  ixmin = F.IXMIN;
  ixmax = F.IXMAX;
  iymin = F.IYMIN;
  iymax = F.IYMAX;
}

void GKSX_COORD_P_FIXER_MODE_DECOUPAGE_ZONE() { F.ZONE = true; }
void GKSX_COORD_P_FIXER_MODE_DECOUPAGE_SEGMENT() { F.ZONE = false; }
bool GKSX_COORD_F_DECOUPAGE_ANNULE() { return F.ZONE; }

// ---- conversions ------------------------------------------------------------------

void GKSX_COORD_P_TRANS_WC_EN_DC(float x, float y, float& X, float& Y) {
  X = F.BX + x * F.AX;
  Y = F.BY + y * F.AY;
}
void GKSX_COORD_P_TRANS_DC_EN_WC(float X, float Y, float& x, float& y) {
  x = (X - F.BX) / F.AX;
  y = (Y - F.BY) / F.AY;
}
void GKSX_COORD_P_TRANS_DC_EN_NDC(float X, float Y, float& u, float& v) {
  u = (X - F.DX) / F.S;
  v = (Y - F.DY) / F.S;
}
void GKSX_COORD_P_TRANS_DC_EN_PIXEL(float X, float Y, int& i, int& j) {
  i = GKSX_COORD_F_ARRONDI(X / F.PX);
  j = GKSX_COORD_F_ARRONDI(Y / F.PY);
}
void GKSX_COORD_P_TRANS_PIXEL_EN_DC(int i, int j, float& X, float& Y) {
  X = float(i) * F.PX;
  Y = float(j) * F.PY;
}
void GKSX_COORD_P_TRANS_PIXEL_EN_ZONE_DC(int i, int j, float& X, float& Y) {
  X = std::clamp(float(i) * F.PX, F.XMIN, std::max(F.XMIN, F.XMAX));
  Y = std::clamp(float(j) * F.PY, F.YMIN, std::max(F.YMIN, F.YMAX));
}
void GKSX_COORD_P_TRANS_TOUT_WC_EN_DC() { GKSX_COORD_P_TRANS_TOUT(F.BX, F.BY, F.AX, F.AY); }
void GKSX_COORD_P_TRANS_TOUT_DC_EN_WC() { GKSX_COORD_P_TRANS_TOUT_INV(F.BX, F.BY, F.AX, F.AY); }
void GKSX_COORD_P_TRANS_TOUT_DC_EN_NDC() { GKSX_COORD_P_TRANS_TOUT_INV(F.DX, F.DY, F.S, F.S); }
void GKSX_COORD_P_TRANS_TOUT_NDC_EN_WC() { GKSX_COORD_P_TRANS_TOUT_INV(F.OX, F.OY, F.SX, F.SY); }

int GKSX_COORD_F_ARRONDI(float v) {
  if (!(v == v)) return 0;
  return int(std::lround(std::clamp(v, -1073741824.0f, 1073741824.0f)));
}

// ---- clipping tests ---------------------------------------------------------------

int GKSX_COORD_F_CODE_POINT(float x, float y) {
  int c = 0;
  if (x < F.XMIN - TOLERANCE)
    c = 1;
  else if (x > F.XMAX + TOLERANCE)
    c = 2;
  if (y < F.YMIN - TOLERANCE)
    c += 4;
  else if (y > F.YMAX + TOLERANCE)
    c += 8;
  return c;
}

// Cohen-Sutherland: the outside end is moved onto the edge it crosses, one
// edge at a time; the tolerance only decides which ends count as outside.
void GKSX_COORD_P_DECOUPER_SEGMENT(float& x1, float& y1, float& x2, float& y2, bool& visible) {
  int a = GKSX_COORD_F_CODE_POINT(x1, y1);
  int b = GKSX_COORD_F_CODE_POINT(x2, y2);
  bool echange = false;
  // Each pass clears one edge of end 1: eight passes are more than enough even
  // when rounding leaves an end a hair outside again.
  for (int passe = 0; passe < 8 && (a & b) == 0 && a + b != 0; ++passe) {
    if (a == 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      a = b;
      b = 0;
      echange = true;
    }
    if (a & 1) {
      y1 = y1 + (y2 - y1) * (F.XMIN - x1) / (x2 - x1);
      x1 = F.XMIN;
    } else if (a & 2) {
      y1 = y1 + (y2 - y1) * (F.XMAX - x1) / (x2 - x1);
      x1 = F.XMAX;
    } else {
      const float bord = (a & 4) ? F.YMIN : F.YMAX;
      x1 = x1 + (x2 - x1) * (bord - y1) / (y2 - y1);
      y1 = bord;
    }
    a = GKSX_COORD_F_CODE_POINT(x1, y1);
  }
  visible = (a & b) == 0;
  if (echange) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
}

void GKSX_COORD_P_DECOUPER_HOR_PIXEL(int& i1, int& i2, int j, bool& visible) {
  visible = !(i1 > F.IXMAX || i2 < F.IXMIN || j > F.IYMAX || j < F.IYMIN);
  if (!visible) return;
  i1 = std::max(i1, F.IXMIN);
  i2 = std::min(i2, F.IXMAX);
}

void GKSX_COORD_P_QUEL_TRANS_LIGNE(int& n) {
  const int deb = GKSX_COORD_F_DEBUT_LIGNE();
  const int nb = B.NB_P_LIGNE[std::size_t(B.COURANTE)];
  GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_LIGNE(nb - 1, B.X_POINT.data() + deb, B.Y_POINT.data() + deb, n);
}

}  // namespace GKSCOORD_MOD
