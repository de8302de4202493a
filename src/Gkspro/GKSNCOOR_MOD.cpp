// GKSNCOOR_MOD: the exchange area's accessors (see the header).
#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSNCOOR_MOD {

Echange GKSX_NCOOR_G;

namespace {
Echange& E = GKSX_NCOOR_G;
DcEnPixel DC_EN_PIXEL = nullptr;
PixelEnDc PIXEL_EN_DC = nullptr;

void EN_PIXEL(float x, float y, int& i, int& j) {
  i = j = 0;
  if (DC_EN_PIXEL) DC_EN_PIXEL(x, y, i, j);
}
void EN_DC(int i, int j, float& x, float& y) {
  x = y = 0;
  if (PIXEL_EN_DC) PIXEL_EN_DC(i, j, x, y);
}
}  // namespace

void GKSX_NCOOR_P_FX_CONVERSIONS(DcEnPixel dc_en_pixel, PixelEnDc pixel_en_dc) {
  DC_EN_PIXEL = dc_en_pixel;
  PIXEL_EN_DC = pixel_en_dc;
}

void GKSX_NCOOR_P_FX_PARAM_ENTREE(int p) { E.PARAM_ENTREE = p; }
void GKSX_NCOOR_P_QL_PARAM_ENTREE(int& p) { p = E.PARAM_ENTREE; }

void GKSX_NCOOR_P_FX_COORD_PRIM(float x, float y) {
  E.X_PRIM = x;
  E.Y_PRIM = y;
}
void GKSX_NCOOR_P_QL_COORD_PRIM_DC(float& x, float& y) {
  x = E.X_PRIM;
  y = E.Y_PRIM;
}
void GKSX_NCOOR_P_QL_COORD_PRIM_PIXEL(int& i, int& j) { EN_PIXEL(E.X_PRIM, E.Y_PRIM, i, j); }

void GKSX_NCOOR_P_FX_SEGMENT_PRIM_DC(const float (&x)[2], const float (&y)[2]) {
  E.X_SEGMENT_DC = {x[0], x[1]};
  E.Y_SEGMENT_DC = {y[0], y[1]};
  E.UNITE_SEGMENT = 0;
}
void GKSX_NCOOR_P_FX_SEGMENT_PRIM_PIXEL(const int (&i)[2], const int (&j)[2]) {
  E.X_SEGMENT_PIXEL = {i[0], i[1]};
  E.Y_SEGMENT_PIXEL = {j[0], j[1]};
  E.UNITE_SEGMENT = 1;
}
void GKSX_NCOOR_P_QL_SEGMENT_PRIM_DC(float (&x)[2], float (&y)[2]) {
  for (int k = 0; k < 2; ++k) {
    if (E.UNITE_SEGMENT == 0) {
      x[k] = E.X_SEGMENT_DC[std::size_t(k)];
      y[k] = E.Y_SEGMENT_DC[std::size_t(k)];
    } else {
      EN_DC(E.X_SEGMENT_PIXEL[std::size_t(k)], E.Y_SEGMENT_PIXEL[std::size_t(k)],
                                                 x[k], y[k]);
    }
  }
}
void GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(int (&i)[2], int (&j)[2]) {
  for (int k = 0; k < 2; ++k) {
    if (E.UNITE_SEGMENT == 1) {
      i[k] = E.X_SEGMENT_PIXEL[std::size_t(k)];
      j[k] = E.Y_SEGMENT_PIXEL[std::size_t(k)];
    } else {
      EN_PIXEL(E.X_SEGMENT_DC[std::size_t(k)], E.Y_SEGMENT_DC[std::size_t(k)], i[k],
                                                 j[k]);
    }
  }
}

void GKSX_NCOOR_P_FX_MARQUE(int m) { E.MARQUE = m; }
void GKSX_NCOOR_P_QL_MARQUE(int& m) { m = E.MARQUE; }

void GKSX_NCOOR_P_FX_TEXTE(std::string_view t) {
  E.CHAINE_TEXTE.assign(t.substr(0, LONG_TEXTE));
  E.LONG_CHAINE = int(E.CHAINE_TEXTE.size());
}
void GKSX_NCOOR_P_FX_TEXTE_NUL() {
  E.CHAINE_TEXTE.clear();
  E.LONG_CHAINE = 0;
}
void GKSX_NCOOR_P_QL_TEXTE(std::string& t, int& longueur) {
  longueur = E.LONG_CHAINE;
  if (longueur >= 1)
    t.assign(E.CHAINE_TEXTE, 0, std::size_t(longueur));
  else
    t.clear();
}

void GKSX_NCOOR_P_FX_COULEUR_INDEX(int index, int genre) {
  E.COULEUR_INDEX = index;
  E.COULEUR_GENRE = genre;
}
void GKSX_NCOOR_P_QL_COULEUR_INDEX(int& index, int& genre) {
  index = E.COULEUR_INDEX;
  genre = E.COULEUR_GENRE;
}
void GKSX_NCOOR_P_FX_COULEUR_RVB(float r, float v, float b) {
  E.ROUGE = r;
  E.VERT = v;
  E.BLEU = b;
}
void GKSX_NCOOR_P_QL_COULEUR_RVB(float& r, float& v, float& b) {
  r = E.ROUGE;
  v = E.VERT;
  b = E.BLEU;
}
void GKSX_NCOOR_P_FX_COULEUR_NOMBRE(int n) { E.COULEUR_NOMBRE = n; }
void GKSX_NCOOR_P_QL_COULEUR_NOMBRE(int& n) { n = E.COULEUR_NOMBRE; }
void GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(int a) { E.COULEUR_AUTORISEE = a; }
void GKSX_NCOOR_P_QL_COULEUR_AUTORISEE(int& a) { a = E.COULEUR_AUTORISEE; }
void GKSX_NCOOR_P_FX_VALEUR(float v) { E.VALEUR = v; }
void GKSX_NCOOR_P_QL_VALEUR(float& v) { v = E.VALEUR; }
void GKSX_NCOOR_P_FX_CHOIX(int c) { E.CHOIX = c; }
void GKSX_NCOOR_P_QL_CHOIX(int& c) { c = E.CHOIX; }
void GKSX_NCOOR_P_FX_RESULTAT(int r) { E.RESULTAT = r; }
void GKSX_NCOOR_P_QL_RESULTAT(int& r) { r = E.RESULTAT; }
void GKSX_NCOOR_P_FX_MESURE_XY(int x, int y) {
  E.MESURE_X = x;
  E.MESURE_Y = y;
}
void GKSX_NCOOR_P_QL_MESURE_XY(int& x, int& y) {
  x = E.MESURE_X;
  y = E.MESURE_Y;
}
void GKSX_NCOOR_P_FX_GACHETTE(int g) { E.GACHETTE = g; }
void GKSX_NCOOR_P_QL_GACHETTE(int& g) { g = E.GACHETTE; }
void GKSX_NCOOR_P_FX_CARACTERE(int c) { E.CARACTERE = (c >= 1 && c <= 31) ? 32 : c; }
void GKSX_NCOOR_P_QL_CARACTERE(int& c) { c = E.CARACTERE; }
void GKSX_NCOOR_P_FX_POSITION(int p) { E.POSITION = p; }
void GKSX_NCOOR_P_QL_POSITION(int& p) { p = E.POSITION; }
void GKSX_NCOOR_P_FX_EVENT(int e) { E.EVENT = e; }
void GKSX_NCOOR_P_QL_EVENT(int& e) { e = E.EVENT; }
void GKSX_NCOOR_P_FX_CONTEXTE(int c) { E.CONTEXTE = c; }
void GKSX_NCOOR_P_QL_CONTEXTE(int& c) { c = E.CONTEXTE; }
void GKSX_NCOOR_P_FX_ACTION_ENTREE(int a) { E.ACTION_ENTREE = a; }
void GKSX_NCOOR_P_QL_ACTION_ENTREE(int& a) { a = E.ACTION_ENTREE; }

// The word is a set of power-of-two flags: it changes by adding b only when
// the flag is not already in the state asked.
void GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(int b) {
  if (b > 0 && (E.ETAT_CLAVIER_SOURIS & b) == 0) E.ETAT_CLAVIER_SOURIS += b;
  if (b < 0 && (E.ETAT_CLAVIER_SOURIS & -b) != 0) E.ETAT_CLAVIER_SOURIS += b;
}
void GKSX_NCOOR_P_QL_ETAT_CLAVIER_SOURIS(int& e) { e = E.ETAT_CLAVIER_SOURIS; }

}  // namespace GKSNCOOR_MOD
