// GKSPSC_MOD: the PostScript driver (see the header).
#include "Gkspro/GKSPSC_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSPSC_MOD {

TablePSC GKSX_PSC_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSMODS_MOD::CHAINE;
using GKSMODS_MOD::ECRIRE_LIGNE;
using GKSMODS_MOD::ENTIER;
using GKSMODS_MOD::NINT;
using GKSMODS_MOD::REEL;
namespace C = GKSCOORD_MOD;
TablePSC& G = GKSX_PSC_G;

const Capacites CAPA = GKSMODS_MOD::GKSX_MODS_F_CAPACITES({1, 3, 4, 5, 6, 7, 8, 12, 13, 16, 17, 20});

PostePSC& P() { return G.POSTE[std::size_t(G.POSTES.FENTE_COURANTE())]; }

int UNITE_SOUS_FIC() {
  int u = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_SOUS_FIC_PILOTE, u);
  return u;
}

int X_UNITES(float x) { return NINT((REEL(3) + x) * P().METRE_EN_UNITES); }
int Y_UNITES(float y) { return NINT((REEL(5) + y) * P().METRE_EN_UNITES); }

std::string DROITE(int v, int largeur) {
  char b[16];
  std::snprintf(b, sizeof b, "%*d", largeur, v);
  return b;
}
std::string DROITE_REEL(float v, int largeur, int decimales) {
  char b[32];
  std::snprintf(b, sizeof b, "%*.*f", largeur, decimales, double(v));
  return b;
}

void POINTS(int x, int y, std::string_view nom = {}) { ECRIRE_LIGNE(GKSX_PSC_F_LIGNE_POINTS(&x, &y, 1, nom)); }

int COULEUR_PRIM() {
  return std::clamp(GKSMODS_MOD::GKSX_MODS_F_COULEUR_PRIM(), 0, NB_COULEURS - 1);
}

// ---- attributes ------------------------------------------------------------------

void COULEUR(int i) {
  const PostePSC& p = P();
  const std::size_t k = std::size_t(std::clamp(i, 0, NB_COULEURS - 1));
  ECRIRE_LIGNE(DROITE_REEL(p.ROUGE[k], 4, 2) + " " + DROITE_REEL(p.VERT[k], 4, 2) + " " + DROITE_REEL(p.BLEU[k], 4, 2) +
               " " + p.MODE_COULEUR);
}

void FX_CLIPPING() {
  PostePSC& p = P();
  p.PAGE_VIDE = false;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  C::GKSX_COORD_P_QUEL_RECTANGLE_DECOUPAGE(xmin, xmax, ymin, ymax);
  const std::array<int, 4> d{X_UNITES(xmin), X_UNITES(xmax), Y_UNITES(ymin), Y_UNITES(ymax)};
  if (d == p.DECOUPE_OLD) return;
  p.DECOUPE_OLD = d;
  const int x[2] = {d[0], d[1]}, y[2] = {d[2], d[3]};
  ECRIRE_LIGNE(GKSX_PSC_F_LIGNE_POINTS(x, y, 2, "CL"));
  if (ENTIER(5) == 1) {
    if (p.BOITE_VIDE) {
      p.X_MIN_CLIP = d[0], p.X_MAX_CLIP = d[1], p.Y_MIN_CLIP = d[2], p.Y_MAX_CLIP = d[3];
      p.BOITE_VIDE = false;
    } else {
      p.X_MIN_CLIP = std::min(p.X_MIN_CLIP, d[0]);
      p.X_MAX_CLIP = std::max(p.X_MAX_CLIP, d[1]);
      p.Y_MIN_CLIP = std::min(p.Y_MIN_CLIP, d[2]);
      p.Y_MAX_CLIP = std::max(p.Y_MAX_CLIP, d[3]);
    }
  }
  // The prologue's CL starts a new graphics state: the colour, dashes, width
  // and fill mode are written again (the font is held outside it).
  p.COULEUR_PRIM_OLD = p.TYPE_LIGNE_OLD = p.STYLE_MOTIF_OLD = -1;
  p.FACTEUR_LIGNE_OLD = 0;
}

void FILL_UNI() {
  PostePSC& p = P();
  if (p.STYLE_MOTIF_OLD == 0) return;
  p.STYLE_MOTIF_OLD = 0;
  ECRIRE_LIGNE("  0 FM");
}

void FX_COULEUR_PRIM() {
  PostePSC& p = P();
  const int c = COULEUR_PRIM();
  if (c == p.COULEUR_PRIM_OLD) return;
  p.COULEUR_PRIM_OLD = c;
  COULEUR(c);
}

void FX_ATTRIBUTS_LIGNE() {
  FX_CLIPPING();
  FX_COULEUR_PRIM();
  PostePSC& p = P();
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const float F = a.FACTEUR_LIGNE, W = a.EPAISSEUR_NOMINALE, U = p.METRE_EN_UNITES;
  if (a.TYPE_LIGNE != p.TYPE_LIGNE_OLD || F != p.FACTEUR_LIGNE_OLD) {
    p.TYPE_LIGNE_OLD = a.TYPE_LIGNE;
    const int n = std::clamp(a.NB_ELEMENT, 0, 10);
    if (n < 2) {
      ECRIRE_LIGNE("[ ] 0 SD");
    } else {
      ECRIRE_LIGNE("[");
      for (int i = 1; i <= n; ++i) {
        const int l = NINT(float(a.LG_ELEMENT_TRAIT[std::size_t(i)]) * F * U * W);
        ECRIRE_LIGNE(DROITE(l == 0 ? 1 : l, 4));
      }
      ECRIRE_LIGNE("] " + DROITE(n, 2) + " SD");
    }
  }
  if (F != p.FACTEUR_LIGNE_OLD) {
    p.FACTEUR_LIGNE_OLD = F;
    const int l = NINT(F * W * U);
    ECRIRE_LIGNE(DROITE(l == 0 ? 1 : l, 4) + " LW");
  }
  FILL_UNI();
}

void ELARGIR(float marge) { C::GKSX_COORD_P_ELARGIR_RECTANGLE_DECOUPAGE(marge, marge); }

void FX_ATTRIBUTS_CONTOUR() {
  PostePSC& p = P();
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  switch (a.STYLE) {
    case GKSDETA_MOD::STYLE_CREUX:
      FX_ATTRIBUTS_LIGNE();
      GKSMODS_MOD::GKSX_MODS_P_MARGE_TRAIT();
      break;
    case GKSDETA_MOD::STYLE_PLEIN:
      FX_CLIPPING();
      ELARGIR(4 * a.EPAISSEUR_NOMINALE);
      FX_COULEUR_PRIM();
      FILL_UNI();
      break;
    case GKSDETA_MOD::STYLE_MOTIF:
      FX_CLIPPING();
      if (p.STYLE_MOTIF_OLD != a.INDEX_STYLE) {
        p.STYLE_MOTIF_OLD = a.INDEX_STYLE;
        ECRIRE_LIGNE("0.004 FF");
        ECRIRE_LIGNE(GKSX_PSC_F_LIGNE_MOTIF());
        p.COULEUR_PRIM_OLD = -1;
      }
      break;
    default: FX_ATTRIBUTS_LIGNE(); break;
  }
}

// ---- primitives --------------------------------------------------------------------

void SEGMENT_PSC() {
  FX_ATTRIBUTS_LIGNE();
  float x[2], y[2];
  GKSX_NCOOR_P_QL_SEGMENT_PRIM_DC(x, y);
  const int X[2] = {X_UNITES(x[0]), X_UNITES(x[1])}, Y[2] = {Y_UNITES(y[0]), Y_UNITES(y[1])};
  ECRIRE_LIGNE(GKSX_PSC_F_LIGNE_POINTS(X, Y, 2, "ML"));
}

// The current buffer line, clipped, as runs of displacements; the closing
// count c goes round the line again by c segments.
void POLYLIGNE_POSTE(int c) {
  int n = 0;
  C::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  if (n < 2) return;
  float px = 0, py = 0;
  C::GKSX_COORD_P_QUEL_POINT(1, px, py);
  int compte = 0, lx = 0, ly = 0;
  for (int i = 2; i <= n + c; ++i) {
    float qx = 0, qy = 0;
    C::GKSX_COORD_P_QUEL_POINT((i - 1) % n + 1, qx, qy);
    float x1 = px, y1 = py, x2 = qx, y2 = qy;
    bool visible = false;
    C::GKSX_COORD_P_DECOUPER_SEGMENT(x1, y1, x2, y2, visible);
    if (visible) {
      const int sx = X_UNITES(x1), sy = Y_UNITES(y1);
      if (!G.TRACE_OUVERT) {
        G.TRACE_OUVERT = true;
      } else if (sx != lx || sy != ly) {
        if (sx == lx || sy == ly) {
          POINTS(lx - sx, ly - sy);
          ++compte;
        } else {
          POINTS(lx, ly);
          ECRIRE_LIGNE(DROITE(compte, 3) + " PS");
          compte = 0;
        }
      }
      lx = X_UNITES(x2), ly = Y_UNITES(y2);
      if (sx != lx || sy != ly) {
        POINTS(sx - lx, sy - ly);
        ++compte;
      }
    }
    px = qx, py = qy;
  }
  if (compte > 0) {
    POINTS(lx, ly);
    ECRIRE_LIGNE(DROITE(compte, 3) + " PS");
  }
  G.TRACE_OUVERT = false;
}

void POLYLIGNE_PSC() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_MARGE_TRAIT();
  POLYLIGNE_POSTE(0);
}

void POLYGONE_CREUX_PSC(int fermeture) {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_MARGE_TRAIT();
  GKSMODS_MOD::GKSX_MODS_P_CHAQUE_LIGNE(POLYLIGNE_POSTE, fermeture);
}

void FERMER_CONTOUR() {
  if (G.NB_DEPLACEMENTS <= 0) return;
  POINTS(G.DERNIER_POINT[0], G.DERNIER_POINT[1]);
  ECRIRE_LIGNE(DROITE(G.NB_DEPLACEMENTS, 3) + " PC");
  ++G.NB_CONTOURS;
  G.NB_DEPLACEMENTS = 0;
}

void POLYGONE_DECOUPE_PSC() {
  int etape = 0;
  GKSX_NCOOR_P_QL_PARAM_ENTREE(etape);
  float x = 0, y = 0;
  switch (etape) {
    case SOMMETS_DEBUT: FX_ATTRIBUTS_CONTOUR(); break;
    case SOMMETS_PREMIER:
      FERMER_CONTOUR();
      GKSX_NCOOR_P_QL_COORD_PRIM_DC(x, y);
      G.DERNIER_POINT = {X_UNITES(x), Y_UNITES(y)};
      break;
    case SOMMETS_SUIVANT: {
      GKSX_NCOOR_P_QL_COORD_PRIM_DC(x, y);
      const std::array<int, 2> q{X_UNITES(x), Y_UNITES(y)};
      if (q == G.DERNIER_POINT) break;
      if (G.NB_CONTOURS == -1) {
        ECRIRE_LIGNE("NP");
        G.NB_CONTOURS = 0;
      }
      POINTS(G.DERNIER_POINT[0] - q[0], G.DERNIER_POINT[1] - q[1]);
      ++G.NB_DEPLACEMENTS;
      G.DERNIER_POINT = q;
      break;
    }
    case SOMMETS_FIN:
      FERMER_CONTOUR();
      if (G.NB_CONTOURS > 0) ECRIRE_LIGNE(GKSDETA_MOD::GKSX_ATRES_G.STYLE == GKSDETA_MOD::STYLE_CREUX ? "ST" : "EF");
      G.NB_CONTOURS = -1;
      break;
    default: break;
  }
}

void MARQUE_POINT_PSC() {
  FX_ATTRIBUTS_LIGNE();
  const PostePSC& p = P();
  int n = 0;
  C::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  int compte = 0, lx = 0, ly = 0;
  bool garde = false;
  for (int i = 1; i <= n; ++i) {
    float x = 0, y = 0;
    C::GKSX_COORD_P_QUEL_POINT(i, x, y);
    const int X = X_UNITES(x), Y = Y_UNITES(y);
    if (X < p.DECOUPE_OLD[0] || X > p.DECOUPE_OLD[1] || Y < p.DECOUPE_OLD[2] || Y > p.DECOUPE_OLD[3]) continue;
    if (garde) {
      POINTS(lx - X, ly - Y);
      ++compte;
    }
    garde = true;
    lx = X, ly = Y;
  }
  if (garde) {
    POINTS(lx, ly);
    ECRIRE_LIGNE(DROITE(compte, 3) + " PM");
  }
}

// ---- text in the driver's fonts ------------------------------------------------------

constexpr float PI = 3.1415925f;

void POLICE_DEFAUT() {
  PolicePSC& f = G.POLICE;
  f.NOM = "Courier";
  f.M1 = 1000, f.M2 = 558, f.M3 = 250;
  f.LARGEUR.fill(600);
}

// Reads the font file named in the font list; the error number or 0.
int CHARGE_POLICE(const std::string& fichier) {
  const int u = UNITE_SOUS_FIC();
  int statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(u, fichier, CHAINE(3), statut);
  if (statut != 0) return -104;
  PolicePSC& f = G.POLICE;
  int erreur = 0;
  std::string nom;
  GKSLIRP_MOD::Liste(u).texte(nom, 64);
  int m1 = 0, m2 = 0, m3 = 0, n = 0;
  const bool metriques = GKSLIRP_MOD::Liste(u).entier(m1).ok() && GKSLIRP_MOD::Liste(u).entier(m2).ok() &&
                         GKSLIRP_MOD::Liste(u).entier(m3).ok() && GKSLIRP_MOD::Liste(u).entier(n).ok();
  const std::size_t fin = nom.find_last_not_of(' ');
  if (fin == std::string::npos) {
    POLICE_DEFAUT();
    erreur = 72;
  } else if (!metriques || n < 0 || n > 16) {
    POLICE_DEFAUT();
    erreur = -109;
  } else {
    f.NOM = nom.substr(0, fin + 1);
    f.M1 = m1, f.M2 = m2, f.M3 = m3;
    bool lu = true;
    if (n == 0) {
      int l = 0;
      lu = GKSLIRP_MOD::Liste(u).entier(l).ok();
      f.LARGEUR.fill(std::int16_t(std::clamp(l, 0, 32767)));
    } else {
      f.LARGEUR.fill(600);
      for (int i = 0; i < n && lu; ++i) {
        GKSLIRP_MOD::Liste e(u);
        for (int j = 0; j < n && lu; ++j) {
          int l = 0;
          lu = e.entier(l).ok();
          f.LARGEUR[std::size_t(i * n + j)] = std::int16_t(std::clamp(l, 0, 32767));
        }
      }
    }
    if (f.M2 < 1 || f.M3 < 1) {
      if (f.M2 < 1) f.M2 = 558;
      if (f.M3 < 1) f.M3 = 250;
      erreur = -109;
    }
    if (!lu) {
      f.LARGEUR.fill(600);
      erreur = -109;
    }
  }
  UNITES_MOD::FERMER(u);
  return erreur;
}

// Makes the font of the kernel's text the loaded one; false when the text
// cannot be produced (the error recorded).
bool FX_POLICE() {
  const int numero = GKSDETA_MOD::GKSX_ATRES_G.POLICE_PILOTE;
  if (numero == G.POLICE.CHARGEE) return true;
  G.POLICE.CHARGEE = numero;
  const int u = UNITE_SOUS_FIC();
  int statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(u, CHAINE(3), "", statut);
  if (statut != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(-102);
    return false;
  }
  std::string fichier;
  bool trouve = false;
  for (;;) {
    int n = 0;
    GKSLIRP_MOD::Liste l(u);
    l.entier(n).texte(fichier);
    if (!l.ok()) break;
    if (n == numero) {
      trouve = true;
      break;
    }
  }
  UNITES_MOD::FERMER(u);
  if (!trouve) {
    GKSMSG_MOD::P_ERREUR_GKS(72);
    return false;
  }
  if (fichier.find_first_not_of(' ') == std::string::npos) return true;
  const int e = CHARGE_POLICE(fichier);
  if (e != 0) GKSMSG_MOD::P_ERREUR_GKS(e);
  return e == 0 || e == 72;
}

void METRIQUES() {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  a.HAUT_CAR = G.POLICE.M2;
  a.BASE_CAR = G.POLICE.M3;
  a.HAUT_ENV_CAR = G.POLICE.M1;
}

struct Geometrie {
  float bx = 0, by = 0, lb = 0, ux = 0, uy = 0, lu = 0;  // output units per font unit
  float beta = 0, sin_s = 0, cos_s = 1;
  int A = 0, C = 0, D = 0;
};

float ANGLE_DEGRES(float x, float y) {
  if (x == 0) return y < 0 ? -90.0f : 90.0f;
  float a = std::atan(y / x) * 180.0f / PI;
  if (x < 0) a += 180.0f;
  return a;
}

Geometrie INIT_DIMENSIONS_TEXTE() {
  METRIQUES();
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  GKSOUTIT_MOD::GKSX_OUTIT_P_CAL_ANGLE_TEXTE();
  const float h = a.TAILLE, c = a.VECTEUR_BASE[0], s = a.VECTEUR_BASE[1];
  float x0, y0, x1, y1, x2, y2;
  C::GKSX_COORD_P_TRANS_WC_EN_DC(0, 0, x0, y0);
  C::GKSX_COORD_P_TRANS_WC_EN_DC(-h * s, h * c, x1, y1);
  C::GKSX_COORD_P_TRANS_WC_EN_DC(h * c, h * s, x2, y2);
  const float ux = x1 - x0, uy = y1 - y0, bx = x2 - x0, by = y2 - y0;
  const float U = P().METRE_EN_UNITES, M1 = float(G.POLICE.M1), M2 = float(G.POLICE.M2);
  const float k = U / M2;
  Geometrie g;
  const float lu = std::sqrt(ux * ux + uy * uy), lb = std::sqrt(bx * bx + by * by);
  g.ux = ux * k, g.uy = uy * k, g.lu = lu * k;
  g.bx = bx * k, g.by = by * k, g.lb = lb * k;
  g.beta = ANGLE_DEGRES(bx, by);
  float v = 0;
  if (ux == 0)
    v = uy < 0 ? -90.0f : 90.0f;
  else
    v = 180.0f - std::atan(uy / ux) * 180.0f / PI - (ux < 0 ? 180.0f : 0.0f);
  const float sigma = ((90.0f - g.beta) - v) * PI / 180.0f;
  g.sin_s = std::sin(sigma), g.cos_s = std::cos(sigma);
  const float taille = lu * U * M1 / M2;
  g.C = -NINT(taille * g.sin_s);
  g.D = NINT(taille * g.cos_s);
  g.A = NINT(M1 * g.lb * a.FACTEUR_TAILLE);
  return g;
}

bool CAL_DECOUPAGE(int x, int y, const Geometrie& g, int we, int he) {
  const PostePSC& p = P();
  auto dehors = [&](int X, int Y) {
    return X < p.DECOUPE_OLD[0] || X > p.DECOUPE_OLD[1] || Y < p.DECOUPE_OLD[2] || Y > p.DECOUPE_OLD[3];
  };
  const int x2 = int(float(x) + float(we) * g.bx), y2 = int(float(y) + float(we) * g.by);
  const int hx = int(float(he) * g.by), hy = int(float(he) * g.bx);
  return dehors(x, y) || dehors(x2, y2) || dehors(x2 - hx, y2 + hy) || dehors(x - hx, y + hy);
}

void TEXTE_PSC() {
  FX_CLIPPING();
  if (!FX_POLICE()) return;
  const Geometrie g = INIT_DIMENSIONS_TEXTE();
  FX_COULEUR_PRIM();
  PostePSC& p = P();
  const std::array<int, 3> m{g.A, g.C, g.D};
  if (m != p.MATRICE_OLD || G.POLICE.CHARGEE != p.POLICE_OLD) {
    p.MATRICE_OLD = m;
    p.POLICE_OLD = G.POLICE.CHARGEE;
    ECRIRE_LIGNE("[ " + std::to_string(g.A) + " 0 " + std::to_string(g.C) + " " + std::to_string(g.D) + " 0 0 ] (" +
                 G.POLICE.NOM + ") FP");
  }
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  int dp = 0, dq = 0;
  GKSOUTIT_MOD::GKSX_OUTIT_P_CAL_DPL_ORI_ENV(G.POLICE.LARGEUR, dp, dq);
  const int We = a.LARG_ENV_TEXTE, He = a.HAUT_ENV_TEXTE, S = a.ESPACE_CAR;
  float x = 0, y = 0;
  C::GKSX_COORD_P_QUEL_POINT(1, x, y);
  int X = int(float(X_UNITES(x)) + float(dp) * g.bx + float(dq) * g.ux);
  int Y = int(float(Y_UNITES(y)) + float(dp) * g.by + float(dq) * g.uy);
  if (a.PRECISION == 0 && CAL_DECOUPAGE(X, Y, g, We, He)) return;
  const std::string_view texte(a.TEXTE_ES.data(), std::size_t(std::clamp(a.LONG_TEXTE, 0, int(a.TEXTE_ES.size()))));
  const int w1 =
      texte.empty() ? 0 : NINT(float(G.POLICE.LARGEUR[static_cast<unsigned char>(texte[0])]) * a.FACTEUR_TAILLE);
  std::string avance;
  int mode = 0;
  const int M1 = G.POLICE.M1, M3 = G.POLICE.M3;
  if (a.SENS == 0) {
    avance = std::to_string(int(float(S) * g.lb));
  } else if (a.SENS == 1) {
    mode = 1;
    avance = std::to_string(-int(float(S) * g.lb));
    X = int(float(X) - float(w1) * g.bx), Y = int(float(Y) - float(w1) * g.by);
  } else {
    mode = 2;
    const int t = int(float(S + M1) * g.lu);
    int aa = int(float(-t) * g.sin_s), bb = int(float(t) * g.cos_s);
    const int mm = (We - w1) / 2;
    X = int(float(X) + float(mm) * g.bx), Y = int(float(Y) + float(mm) * g.by);
    if (a.SENS == 3) {
      aa = -aa, bb = -bb;
      X = int(float(X) - float(M1) * g.ux), Y = int(float(Y) - float(M1) * g.uy);
    }
    avance = std::to_string(aa) + " " + std::to_string(bb);
  }
  X = int(float(X) + float(M3) * g.ux), Y = int(float(Y) + float(M3) * g.uy);
  ECRIRE_LIGNE("(\\");
  for (const std::string& piece : GKSX_PSC_F_PIECES_TEXTE(texte)) ECRIRE_LIGNE(piece);
  ECRIRE_LIGNE(") " + avance + " " + std::to_string(mode) + " " + DROITE_REEL(g.beta, 5, 1) + " " + std::to_string(X) +
               " " + std::to_string(Y) + " AC");
}

void EMPRISE_TEXTE_PSC() {
  if (!FX_POLICE()) return;
  METRIQUES();
  GKSOUTIT_MOD::GKSX_OUTIT_P_EMPRISE_TEXTE(G.POLICE.LARGEUR);
}

// ---- workstation -------------------------------------------------------------------

void OUVRIR_POSTE_PSC() {
  bool premier = false;
  if (GKSMODS_MOD::GKSX_MODS_F_PRENDRE_FENTE(G.POSTES, premier) == 0) return;
  PostePSC& p = P();
  p.METRE_EN_UNITES = REEL(7) > 0 ? 720.0f / REEL(7) : 720.0f / 0.0254f;
  bool prologue = false;
  const int u = UNITE_SOUS_FIC();
  int statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(u, CHAINE(1), "", statut);
  if (statut != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(-100);
  } else {
    std::string l;
    int ier = 0;
    for (;;) {
      UNITES_MOD::LIRE_LIGNE(u, l, ier);
      if (ier != 0) break;
      if (l.size() > 80) l.resize(80);
      const std::size_t fin = l.find_last_not_of(' ');
      if (fin == std::string::npos) continue;
      l.resize(fin + 1);
      ECRIRE_LIGNE(l);
    }
    UNITES_MOD::FERMER(u);
    ECRIRE_LIGNE("1 10 div dup scale");
    prologue = true;
  }
  if (prologue) {
    if (REEL(8) != 0 || REEL(9) != 0 || REEL(10) != 0)
      ECRIRE_LIGNE(DROITE(NINT(REEL(9) * p.METRE_EN_UNITES), 5) + " " + DROITE(NINT(REEL(10) * p.METRE_EN_UNITES), 5) +
                   " " + DROITE_REEL(REEL(8), 5, 1) + " RT");
    int r, v, b;
    if (const int e = GKSX_PSC_F_CHARGE_COULEUR(-1, r, v, b); e != 0) GKSMSG_MOD::P_ERREUR_GKS(e);
  }
  p.COULEUR_PRIM_OLD = p.TYPE_LIGNE_OLD = p.STYLE_MOTIF_OLD = -1;
  p.FACTEUR_LIGNE_OLD = 0;
  p.DECOUPE_OLD = {-1, -1, -1, -1};
  p.PAGE_VIDE = true;
  p.BOITE_VIDE = true;
  p.X_MIN_CLIP = p.Y_MIN_CLIP = p.X_MAX_CLIP = p.Y_MAX_CLIP = 0;
  p.POLICE_OLD = 0;
  p.MATRICE_OLD = {-1, -1, -1};
  G.POLICE.CHARGEE = 0;
  G.TRACE_OUVERT = false;
}

void FERMER_POSTE_PSC() {
  GKSMODS_MOD::GKSX_MODS_P_LIBERER_FENTE(G.POSTES);
  const PostePSC& p = P();
  ECRIRE_LIGNE(p.PAGE_VIDE ? "OLD_ENV restore" : "SP OLD_ENV restore");
  if (ENTIER(5) == 1) {
    // In points, enclosing the box in tenths; an empty drawing: an empty box.
    const int x0 = p.X_MIN_CLIP / 10, y0 = p.Y_MIN_CLIP / 10;
    const int x1 = (p.X_MAX_CLIP + 9) / 10, y1 = (p.Y_MAX_CLIP + 9) / 10;
    ECRIRE_LIGNE("%%Trailer");
    ECRIRE_LIGNE("%%BoundingBox: " + DROITE(x0, 4) + " " + DROITE(y0, 4) + " " + DROITE(x1, 4) + " " + DROITE(y1, 4));
    ECRIRE_LIGNE("%%EOF");
  }
}

void EFFACER_POSTE_PSC() {
  ECRIRE_LIGNE("/GKS_ENV save def SP GKS_ENV restore");
  PostePSC& p = P();
  p.PAGE_VIDE = true;
  p.DECOUPE_OLD = {-1, -1, -1, -1};
}

void FX_COULEUR_PSC() {
  int i = 0, genre = 0;
  float r = 0, v = 0, b = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  GKSX_NCOOR_P_QL_COULEUR_RVB(r, v, b);
  if (i < 0 || i >= NB_COULEURS) return;
  PostePSC& p = P();
  p.ROUGE[std::size_t(i)] = r, p.VERT[std::size_t(i)] = v, p.BLEU[std::size_t(i)] = b;
}

void QL_COULEUR_PSC() {
  int i = 0, genre = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  const PostePSC& p = P();
  const std::size_t k = std::size_t(std::clamp(i, 0, NB_COULEURS - 1));
  GKSX_NCOOR_P_FX_COULEUR_RVB(p.ROUGE[k], p.VERT[k], p.BLEU[k]);
  GKSX_NCOOR_P_FX_COULEUR_NOMBRE(ENTIER(2));
  GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(ENTIER(2) >= 3 ? 1 : 0);
}

void QL_COULEUR_PRED_PSC() {
  int i = 0, genre = 0, r = 0, v = 0, b = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  if (const int e = GKSX_PSC_F_CHARGE_COULEUR(std::max(i, 0), r, v, b); e != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(e);
    return;
  }
  GKSX_NCOOR_P_FX_COULEUR_RVB(float(r) / 100.0f, float(v) / 100.0f, float(b) / 100.0f);
}

}  // namespace

namespace {
const GKSMODS_MOD::Routines ROUTINES =
    GKSMODS_MOD::GKSX_MODS_F_ROUTINES({{PR_SEGMENT, SEGMENT_PSC},
                                       {PR_LIGNE, POLYLIGNE_PSC},
                                       {PR_LIGNE_EPAISSE, POLYLIGNE_PSC},
                                       {PR_LIGNE_STYLE, POLYLIGNE_PSC},
                                       {PR_LIGNE_STYLE_EPAISSE, POLYLIGNE_PSC},
                                       {PR_CONTOURS, [] { POLYGONE_CREUX_PSC(1); }},
                                       {PR_CONTOURS_EPAIS, [] { POLYGONE_CREUX_PSC(2); }},
                                       {PR_SOMMETS_PLEIN, POLYGONE_DECOUPE_PSC},
                                       {PR_SOMMETS_MOTIF, POLYGONE_DECOUPE_PSC},
                                       {PR_POINTS, MARQUE_POINT_PSC},
                                       {PR_TEXTE_PILOTE, TEXTE_PSC},
                                       {PR_EMPRISE_PILOTE, EMPRISE_TEXTE_PSC}});
const GKSMODS_MOD::Pilote PILOTE = {&G.POSTES,
                                    1,
                                    QL_COULEUR_PRED_PSC,
                                    OUVRIR_POSTE_PSC,
                                    FERMER_POSTE_PSC,
                                    EFFACER_POSTE_PSC,
                                    QL_COULEUR_PSC,
                                    FX_COULEUR_PSC,
                                    GKSX_PSC_P_PRIMITIVE,
                                    &CAPA};
}  // namespace

void GKSX_MODS_P_MODULE_SORTIE_PSC(std::int16_t*) { GKSMODS_MOD::GKSX_MODS_P_MODULE_SORTIE(PILOTE); }

void GKSX_PSC_P_PRIMITIVE(int& code) { GKSMODS_MOD::GKSX_MODS_P_PRIMITIVE(ROUTINES, code); }

int GKSX_PSC_F_CHARGE_COULEUR(int index, int& r, int& v, int& b) {
  const int u = UNITE_SOUS_FIC();
  int statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(u, CHAINE(2), "", statut);
  if (statut != 0) return -101;
  int resultat = 0;
  std::string l;
  int ier = 0;
  UNITES_MOD::LIRE_LIGNE(u, l, ier);
  const std::string modele = ier == 0 ? l.substr(0, 3) : "";
  if (modele != "RGB" && modele != "HSB") {
    UNITES_MOD::FERMER(u);
    return -106;
  }
  PostePSC& p = P();
  if (index < 0) p.MODE_COULEUR = modele.substr(0, 2);
  const int fin = index < 0 ? std::min(ENTIER(2), NB_COULEURS) - 1 : index;
  for (int i = 0; i <= fin; ++i) {
    std::array<int, 3> c{};
    GKSLIRP_MOD::Liste e(u);
    e.entier(c[0]).entier(c[1]).entier(c[2]);
    if (!e.ok()) {
      resultat = -106;
      break;
    }
    if (index >= 0 && i < index) continue;
    for (int& x : c)
      if (x < 0 || x > 100) {
        x = std::clamp(x, 0, 100);
        resultat = -106;
      }
    if (index >= 0) {
      r = c[0], v = c[1], b = c[2];
      break;
    }
    p.ROUGE[std::size_t(i)] = float(c[0]) / 100.0f;
    p.VERT[std::size_t(i)] = float(c[1]) / 100.0f;
    p.BLEU[std::size_t(i)] = float(c[2]) / 100.0f;
  }
  UNITES_MOD::FERMER(u);
  return resultat;
}

std::string GKSX_PSC_F_LIGNE_POINTS(const int* x, const int* y, int n, std::string_view nom) {
  std::string l;
  for (int i = 0; i < n; ++i) {
    if (!l.empty()) l += ' ';
    l += std::to_string(x[i]) + ' ' + std::to_string(y[i]);
  }
  if (!nom.empty() && nom != " " && nom != "  ") {
    l += ' ';
    l += nom;
  }
  return l;
}

std::string GKSX_PSC_F_LIGNE_MOTIF() {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  static constexpr char HEX[] = "0123456789abcdef";
  const int c = std::clamp(a.LARG_MOTIF / 8, 0, GKSDETA_MOD::MOTIF_DX);
  const int r = std::clamp(a.HAUT_MOTIF, 0, GKSDETA_MOD::MOTIF_DY);
  std::string l = "<";
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j) {
      const int octet = a.MOTIF[std::size_t(i * GKSDETA_MOD::MOTIF_DX + j)] & 0xff;
      l += HEX[octet >> 4];
      l += HEX[octet & 15];
    }
  return l + ">" + DROITE(c, 3) + " " + DROITE(r, 3) + "  FM";
}

std::vector<std::string> GKSX_PSC_F_PIECES_TEXTE(std::string_view texte) {
  std::vector<std::string> pieces;
  std::string piece;
  int n = 0;
  for (std::size_t k = 0; k < texte.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(texte[k]);
    if (c == '(' || c == ')' || c == '\\') {
      piece += '\\';
      piece += char(c);
    } else if (c < 32 || c > 126) {
      char o[8];
      std::snprintf(o, sizeof o, "\\%03o", unsigned(c));
      piece += o;
    } else {
      piece += char(c);
    }
    if (++n == 79) {
      pieces.push_back(piece + "\\");
      piece.clear();
      n = 0;
    }
  }
  if (n > 0 || pieces.empty()) pieces.push_back(piece + "\\");
  return pieces;
}

}  // namespace GKSPSC_MOD
