// GKSWECHO_MOD: the echo boxes of the screen driver (see the header).
#include "Gkspro/GKSWECHO_MOD.hpp"

#include <algorithm>
#include <string>

#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"

namespace GKSWECHO_MOD {

namespace {

using namespace GKSNCOOR_MOD;
using GKSATREN_MOD::GKSX_ATREN_G;
namespace W = GKSWIN_MOD;
namespace T = GKSC_TRAME_MOD;

constexpr int MODE_NORMAL = 1, MODE_TITRE = 2, MODE_INVERSE = 7;
constexpr int ALIGN_DROITE = 3, ALIGN_CENTRE = 4, ALIGN_GAUCHE = 5, ALIGN_MENU = 0;

int SLOT() { return W::GKSX_WIN_G.POSTE_COURANT; }
W::Poste& POSTE() { return W::GKSX_WIN_G.POSTES[std::size_t(std::clamp(SLOT(), 0, W::NB_POSTES))]; }
int CODE() { return GKSX_NCOOR_G.CODE_FONCTION; }
bool OPTION(int bit) { return (GKSX_ATREN_G.OPTIONS & bit) != 0; }
char CAR(int k) { return GKSX_ATREN_G.TAB_CHAMP[std::size_t(k - 1)]; }

// Field i as positions s..e of the field table (false: no such field).
bool CHAMP(int i, int& s, int& e) {
  if (i < 1 || i > GKSATREN_MOD::MAX_CHAMPS + 1) return false;
  s = GKSX_ATREN_G.DEB_CHAMP[std::size_t(i)];
  e = std::min(GKSX_ATREN_G.FIN_CHAMP[std::size_t(i)], GKSATREN_MOD::LONG_TAB_CHAMP);
  return s >= 1;
}

int LARGEUR(int s, int e) {
  if (e < s) return 0;
  return GKSX_WIN_F_LARGEUR_TEXTE(std::string_view(GKSX_ATREN_G.TAB_CHAMP).substr(std::size_t(s - 1), std::size_t(e - s + 1)));
}

// Millimetres to pixels along x (0) or y (1), truncated.
int PIXELS(float metres, int axe) {
  const auto& p = GKSPRED_MOD::GKSX_ATRPI_G;
  const float taille = p.REEL_PILOTE[std::size_t(1 + axe)];
  if (taille <= 0) return 0;
  return int(float(p.ENTIER_PILOTE[std::size_t(3 + axe)]) * (metres / taille));
}

// Fills a rectangle (x, y top, w, h) of the current slot, driver pixels.
void REMPLIR(int x, int y, int l, int h, int couleur) {
  if (l > 0 && h > 0) W::GKSX_WIN_P_RECTANGLE_PLEIN(x, y, l, h, couleur);
}

void LIGNES(int premiere, int derniere) {
  const auto& a = GKSX_ATREN_G;
  for (int i = premiere; i <= derniere; ++i)
    GKSX_WIN_P_AFFICHE_CHAMP(i, a.X_TEXTE, a.Y_TEXTE - (i - premiere) * a.HAUT_LIGNE, MODE_NORMAL, ALIGN_MENU, true);
}

// The valuator part of the layout: the bar and the value above or beside it.
int HAUTEUR_VALEUR(int H, int FV, int A, int& C) {
  auto& a = GKSX_ATREN_G;
  const int G = a.HAUT_BARRE < 1 ? 0 : PIXELS(0.001f, 1);
  if (A < 2 * G + a.LARG_BARRE) a.LARG_BARRE = A - 2 * G;
  const int K = 2 * G + a.LARG_BARRE;
  C = K;
  a.MARGE_BARRE = G;
  a.X_BARRE = G;
  a.Y_BARRE = G;
  if (a.TYPE_ECHO == 2) {
    if (2 * G + a.HAUT_BARRE + FV < H) return 2 * G + a.HAUT_BARRE + FV;
    a.HAUT_BARRE = H - FV - 2 * G;
    return H;
  }
  int s = 0, e = -1;
  CHAMP(1, s, e);
  const bool valeur = e >= s;
  int w1 = GKSX_WIN_P_QL_LARG_CHAMP(1) + 2 * a.ECART;
  if (K < w1) {
    if (A < w1) {
      GKSX_WIN_P_DEBORDE_CHAMP(1, A - 2 * a.ECART);
      w1 = A;
    }
    C = w1;
  }
  int h = 0;
  const int F = 2 * G + (valeur ? a.HAUT_LIGNE : 0);
  if (F + FV < H) {
    h = F + FV;
    a.HAUT_BARRE = std::min(a.HAUT_BARRE, H - h);
    h += a.HAUT_BARRE;
    if (valeur && !OPTION(GKSATREN_MOD::OPT_RELACHEMENT)) a.Y_BARRE = F - G;
  } else {
    h = a.HAUT_LIGNE + FV;
    a.HAUT_BARRE = a.MARGE_BARRE = 0;
  }
  a.X_BARRE = (C - K) / 2 + a.MARGE_BARRE;
  return h;
}

}  // namespace

int GKSX_WIN_F_LARGEUR_TEXTE(std::string_view texte) {
  const auto& l = POSTE().LARG_ENV_CAR_ENTREE;
  int w = 0;
  for (const char c : texte) w += l[static_cast<unsigned char>(c)];
  return w;
}

int GKSX_WIN_P_QL_LARG_CHAMP(int i) {
  int s, e;
  if (!CHAMP(i, s, e) || e < s) return 0;
  if (CODE() == FC_ATTENDRE_CHOIX && CAR(s) == ' ') {
    bool blanc = true;
    for (int k = s; k <= e && blanc; ++k) blanc = CAR(k) == ' ';
    if (blanc) {
      GKSX_ATREN_G.FIN_CHAMP[std::size_t(i)] = s - 1;  // empty for good
      return 0;
    }
    ++s;
  }
  return LARGEUR(s, e);
}

void GKSX_WIN_P_DEBORDE_CHAMP(int i, int largeur) {
  int s, e;
  if (!CHAMP(i, s, e) || e < s) return;
  const int debut = CODE() == FC_ATTENDRE_CHOIX && CAR(s) == ' ' ? s + 1 : s;
  int garde = e;
  for (;;) {
    const int w = LARGEUR(debut, e);
    garde = e;
    --e;
    if (w <= largeur || garde <= s) break;
  }
  GKSX_ATREN_G.FIN_CHAMP[std::size_t(i)] = std::max(garde, s);
}

void GKSX_WIN_P_AFFICHE_CHAMP(int i, int x, int y, int mode, int alignement, bool remplir) {
  const auto& a = GKSX_ATREN_G;
  int s = 0, e = -1;
  CHAMP(i, s, e);
  const int texte = mode == MODE_INVERSE ? a.COUL_FOND : a.COUL_TEXTE;
  const int fond = mode == MODE_INVERSE ? a.COUL_TEXTE : a.COUL_FOND;
  if (remplir) REMPLIR(x, y, a.LARG_UTILE, a.HAUT_LIGNE, fond);
  if (s < 1 || e < s) return;
  const int p = a.ECART;
  int d = 0;
  switch (alignement) {
    case ALIGN_CENTRE: d = -((4 * p + LARGEUR(s, e)) / 2); break;
    case ALIGN_GAUCHE: break;
    case ALIGN_DROITE: d = -LARGEUR(s, e) - 2 * p; break;
    default:
      if (CODE() == FC_ATTENDRE_CHOIX && CAR(s) == ' ') {
        ++s;
        if (s <= e && CAR(s) != ' ') {
          const int dispo = mode == MODE_TITRE ? a.LARG_BOITE - 2 * (a.EPAIS_CADRE + a.MARGE_X + p) : a.LARG_UTILE - 2 * p;
          d = (dispo - LARGEUR(s, e)) / 2;
        }
      }
      break;
  }
  if (e < s) return;
  const int h = POSTE().HAUTEUR;
  T::GKSC_TEXTE(SLOT(), texte, x + p + d, h - (y - p) - 1,
                std::string_view(a.TAB_CHAMP).substr(std::size_t(s - 1), std::size_t(e - s + 1)));
}

void GKSX_WIN_P_INIT_BOITE() {
  auto& a = GKSX_ATREN_G;
  const int code = CODE();
  int X0, Y0, X1, Y1;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.ZONE_ECHO[0], a.ZONE_ECHO[2], X0, Y0);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.ZONE_ECHO[1], a.ZONE_ECHO[3], X1, Y1);
  a.ZONE_PIXEL = {X0, Y0, X1, Y1};
  const int Wz = X1 - X0 + 1, H = Y1 - Y0 + 1;
  a.NB_ARTICLES = a.NB_CHAMP;
  a.ECART = code == FC_ATTENDRE_CHOIX ? 2 : 1;
  a.EPAIS_CADRE = a.CADRE ? a.ECART : 0;
  a.HAUT_LIGNE = POSTE().HAUT_CAR + POSTE().BASE_CAR + 2 * a.ECART;
  if (!a.CADRE) {
    a.MARGE_X = a.MARGE_Y = 0;
  } else if (!a.TITRE) {
    a.MARGE_X = a.MARGE_Y = 2;
  } else {
    a.MARGE_X = a.MARGE_Y = PIXELS(a.MARGE_CADRE, 1);
  }
  a.ECART_TITRE = a.TITRE ? a.MARGE_Y / 3 : 0;
  int Tt = a.TITRE ? a.HAUT_LIGNE + a.ECART_TITRE : 0;
  if (code != FC_ATTENDRE_VALEUR) a.HAUT_BARRE = a.MARGE_BARRE = 0;
  a.ASC_AFFICHE = a.BOUTON_AFFICHE = false;
  a.LARG_BOUTON = 0;
  const int FH = 2 * (a.EPAIS_CADRE + a.MARGE_X), FV = 2 * (a.EPAIS_CADRE + a.MARGE_Y), A = Wz - FH;
  int C = 0, h = 0;
  auto sans_titre = [&] {
    a.TITRE = false;
    Tt = 0;
    a.ECART_TITRE = 0;
  };
  if (code == FC_ATTENDRE_TEXTE) {
    h = a.HAUT_LIGNE + FV;
    if (a.TITRE) {
      if (H < h + Tt) {
        sans_titre();
      } else {
        h += Tt;
      }
    }
    a.NB_VISIBLES = H < h ? 0 : 1;
    C = A;
  } else if (code == FC_ATTENDRE_VALEUR) {
    h = HAUTEUR_VALEUR(H, FV, A, C);
    if (a.TITRE) {
      if (H < h + Tt) {
        sans_titre();
      } else {
        h += Tt;
      }
    }
    a.NB_VISIBLES = 1;
  } else {
    const int N = code == FC_ATTENDRE_CHOIX ? a.NB_ARTICLES : a.DERN_LIGNE;
    const bool pleine = (a.OPTIONS & 0x100000) != 0;
    if (H < a.HAUT_LIGNE + FV + Tt) {
      a.NB_VISIBLES = 0;
      sans_titre();
      h = pleine ? H : a.HAUT_LIGNE + FV;
    } else {
      a.NB_VISIBLES = std::min(N, (H - FV - Tt) / std::max(a.HAUT_LIGNE, 1));
      h = pleine ? H : Tt + a.HAUT_LIGNE * a.NB_VISIBLES + FV;
    }
    a.PREM_LIGNE_AFF = a.CHOIX_AFF = -1;
    const int E = 2 * a.ECART;
    int w = 0;
    for (int i = 1; i <= N; ++i) {
      int l = GKSX_WIN_P_QL_LARG_CHAMP(i);
      if (l > A - E) {
        GKSX_WIN_P_DEBORDE_CHAMP(i, A - E);
        l = A - E;
      }
      w = std::max(w, l);
    }
    C = w + E;
  }
  a.HAUT_BOITE = h;
  if (a.TITRE) {
    int wt = GKSX_WIN_P_QL_LARG_CHAMP(a.NB_ARTICLES + 1) + 2 * a.ECART;
    if (wt > C) {
      if (wt > A) {
        GKSX_WIN_P_DEBORDE_CHAMP(a.NB_ARTICLES + 1, A - 2 * a.ECART);
        wt = A;
      }
      if (code == FC_ATTENDRE_VALEUR && h > 0) a.X_BARRE += (wt - C) / 2;
      C = wt;
    }
  }
  a.LARG_BOITE = (a.OPTIONS & 0x80000) ? Wz : C + FH;
  a.LARG_UTILE = a.LARG_BOITE - FH;
  int haut = Y1;
  const int hauteur_ecran = POSTE().HAUTEUR;
  if (haut > hauteur_ecran - 1) haut = hauteur_ecran - 1;
  if (haut < a.HAUT_BOITE) haut = a.HAUT_BOITE;
  a.X_BOITE = X0;
  a.Y_BOITE = haut;
  if ((code == FC_ATTENDRE_CHOIX || code == FC_ATTENDRE_TEXTE) && OPTION(GKSATREN_MOD::OPT_SANS_ATTENTE))
    a.Y_BOITE = Y0 + a.HAUT_BOITE - 1;
  if (code == FC_ATTENDRE_CHOIX && OPTION(GKSATREN_MOD::OPT_CURSEUR_CONFINE)) a.X_BOITE = X1 - a.LARG_BOITE + 1;
  const int D = (a.TITRE ? a.ECART_TITRE + a.HAUT_LIGNE : 0) + a.MARGE_Y + a.EPAIS_CADRE;
  a.X_TEXTE = a.X_BOITE + a.MARGE_X + a.EPAIS_CADRE;
  a.Y_TEXTE = a.Y_BOITE - D;
  if (code == FC_ATTENDRE_VALEUR) {
    a.X_BARRE += a.X_TEXTE;
    a.Y_BARRE = a.Y_TEXTE - a.Y_BARRE;
  }
  const int paire = GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM[std::size_t(
      std::clamp(GKSDETA_MOD::GKSX_ATRES_G.NUM_COULEUR_PRIM, 0, 12))];
  a.COUL_FOND = paire / 256;
  a.COUL_TEXTE = paire - 256 * a.COUL_FOND;
  const auto& p = GKSPRED_MOD::GKSX_ATRPI_G;
  const int n = p.NB_ENTIER;
  a.COUL_BORD = {n < 13 ? 7 : p.ENTIER_PILOTE[13] & 0xFF, n < 13 ? 15 : (p.ENTIER_PILOTE[13] >> 8) & 0xFF,
                 n < 14 ? 0 : p.ENTIER_PILOTE[14] & 0xFF, n < 14 ? 8 : (p.ENTIER_PILOTE[14] >> 8) & 0xFF};
}

void GKSX_WIN_P_CONTEXTE(int sous_code) {
  auto& a = GKSX_ATREN_G;
  const bool garder = !OPTION(GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1) && !OPTION(GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2);
  const int h = POSTE().HAUTEUR;
  if (sous_code == 27) {
    GKSX_WIN_P_INIT_BOITE();
    if ((CODE() == FC_ATTENDRE_CHOIX || CODE() == FC_ATTENDRE_TEXTE) && a.NB_VISIBLES == 0) return;
    if (garder) T::GKSC_SAUVER_ZONE(SLOT(), 1, a.X_BOITE, h - a.Y_BOITE - 1, a.LARG_BOITE, a.HAUT_BOITE);
  } else {
    W::GKSX_WIN_P_FX_CLIPPING();
    a.ASC_AFFICHE = false;
    if (garder) T::GKSC_SAUVER_ZONE(SLOT(), -1, a.X_BOITE, h - a.Y_BOITE - 1, a.LARG_BOITE, a.HAUT_BOITE);
  }
}

void GKSX_WIN_P_AFFICHE_BOITE_WIN() {
  const auto& a = GKSX_ATREN_G;
  const int X = a.X_BOITE, Y = a.Y_BOITE, LB = a.LARG_BOITE, HB = a.HAUT_BOITE, MX = a.MARGE_X, MY = a.MARGE_Y;
  REMPLIR(X, Y, LB, HB, a.COUL_FOND);
  if (a.CADRE) {
    REMPLIR(X, Y, LB, MY + (a.TITRE ? a.HAUT_LIGNE + a.ECART_TITRE : 0), a.COUL_BORD[0]);
    REMPLIR(X, Y, MX, HB, a.COUL_BORD[0]);
    REMPLIR(X + LB - MX, Y, MX, HB, a.COUL_BORD[0]);
    REMPLIR(X, Y + MY - HB, LB, MY, a.COUL_BORD[0]);
    W::GKSX_WIN_P_RECTANGLE_BORD(X, Y - HB + 1, X + LB - 1, Y, 1, a.COUL_BORD);
  }
  const int xa = X + MX - 2, xb = X + LB - MX + 1;
  if (a.TITRE) {
    REMPLIR(xa, Y - MY + 2, xb - xa + 1, a.HAUT_LIGNE, a.COUL_FOND);
    GKSX_WIN_P_AFFICHE_CHAMP(a.NB_ARTICLES + 1, a.X_TEXTE, Y - MY + 2, MODE_TITRE, ALIGN_MENU, false);
  }
  if (a.CADRE && a.TITRE) W::GKSX_WIN_P_RECTANGLE_BORD(xa, Y + MY - HB - 1, xb, a.Y_TEXTE + a.EPAIS_CADRE + 2, 0, a.COUL_BORD);
  if (CODE() == FC_ATTENDRE_VALEUR && a.HAUT_BARRE > 0) {
    REMPLIR(a.X_BARRE, a.Y_BARRE, a.LARG_BARRE, a.HAUT_BARRE, GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM[6]);
    if (a.CADRE)
      W::GKSX_WIN_P_RECTANGLE_BORD(a.X_BARRE - 1, a.Y_BARRE - a.HAUT_BARRE, a.X_BARRE + a.LARG_BARRE, a.Y_BARRE + 1, 1,
                                   a.COUL_BORD);
  }
}

void GKSX_WIN_P_AFFICHE_MENU_WIN() {
  auto& a = GKSX_ATREN_G;
  switch (CODE()) {
    case FC_ATTENDRE_CHOIX: {
      auto ligne = [&](int i, int mode) {
        GKSX_WIN_P_AFFICHE_CHAMP(i, a.X_TEXTE, a.Y_TEXTE - (i - a.PREM_LIGNE) * a.HAUT_LIGNE, mode, ALIGN_MENU, true);
      };
      if (a.PREM_LIGNE == a.PREM_LIGNE_AFF) {
        if (a.CHOIX_AFF >= a.PREM_LIGNE && a.CHOIX_AFF <= a.DERN_LIGNE) ligne(a.CHOIX_AFF, MODE_NORMAL);
      } else {
        LIGNES(a.PREM_LIGNE, a.DERN_LIGNE);
      }
      a.CHOIX_AFF = a.CHOIX;
      if (a.CHOIX >= a.PREM_LIGNE && a.CHOIX <= a.DERN_LIGNE) ligne(a.CHOIX, MODE_INVERSE);
      a.PREM_LIGNE_AFF = a.PREM_LIGNE;
      break;
    }
    case FC_ATTENDRE_TEXTE: LIGNES(a.PREM_LIGNE, a.DERN_LIGNE); break;
    case FC_ATTENDRE_VALEUR: {
      int s = 0, e = -1;
      if (a.NB_CHAMP < 1 || !CHAMP(1, s, e) || e < s) break;
      const int y = a.Y_TEXTE;
      REMPLIR(a.X_TEXTE, y, a.LARG_UTILE, a.HAUT_LIGNE, a.COUL_FOND);
      GKSX_WIN_P_AFFICHE_CHAMP(1, a.X_BARRE + a.LARG_BARRE / 2, y, MODE_NORMAL, ALIGN_CENTRE, false);
      break;
    }
    default: LIGNES(1, a.DERN_LIGNE); break;
  }
}

}  // namespace GKSWECHO_MOD
