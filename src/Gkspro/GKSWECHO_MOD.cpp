// GKSWECHO_MOD: the echo boxes of the screen driver (see the header).
#include "Gkspro/GKSWECHO_MOD.hpp"

#include <algorithm>
#include <cmath>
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
bool CHAMP(int i, int& s, int& e) { return GKSATREN_MOD::GKSX_ATREN_LIRE_CHAMP(i, s, e); }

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

bool VIDE(int i) {
  int s = 0, e = -1;
  return !CHAMP(i, s, e) || e < s;
}

// Empties field i for the rest of the request.
void VIDER(int i) {
  int s = 0, e = -1;
  if (CHAMP(i, s, e)) GKSATREN_MOD::GKSX_ATREN_FX_FIN_CHAMP(i, s - 1);
}

// Work state of the valuator layout, shared by its steps: the room (H high
// with FV of frame, A wide), the bar margin G, the bar block width K, the
// content width C and height h, the widths w1..w3 of the value and labels.
struct MiseValeur {
  int H = 0, FV = 0, A = 0, HL = 0, e2 = 0;
  bool o1000 = false, o4000 = false, o8000 = false, un_seul = false;
  int G = 0, K = 0, C = 0, h = 0;
  bool valeur = false;
  int w1 = 0, w2 = 0, w3 = 0;
  bool l2 = false, l3 = false, etiquettes = false, deux = false;
};

// Cuts the labels down to L pixels where they are wider.
void RACCOURCIR_ETIQUETTES(const MiseValeur& m, int L) {
  if (m.w2 > L) GKSX_WIN_P_DEBORDE_CHAMP(2, L);
  if (m.w3 > L) GKSX_WIN_P_DEBORDE_CHAMP(3, L);
}

// Drops the bar (and its margin) when there is no room for it.
void SUPPRIMER_BARRE(MiseValeur& m) {
  GKSX_ATREN_G.HAUT_BARRE = 0;
  m.G = GKSX_ATREN_G.MARGE_BARRE = 0;
}

// Gives the label block beside the bar the wanted height, the bar centred
// in it; where the room is short the box takes all of it.
void CENTRER_BARRE(MiseValeur& m, int voulue) {
  auto& a = GKSX_ATREN_G;
  if (2 * m.G + a.HAUT_BARRE >= voulue) return;
  if (voulue + m.FV <= m.H) {
    m.h = voulue + m.FV;
    a.Y_BARRE = (voulue - a.HAUT_BARRE) / 2;
  } else {
    m.h = std::max(m.h, m.H);
    a.Y_BARRE = (m.H - m.FV - a.HAUT_BARRE) / 2;
  }
}

// Labels on a line of their own below the value line: one more line when
// it fits, else the labels are emptied.
void LIGNE_ETIQUETTES(MiseValeur& m) {
  auto& a = GKSX_ATREN_G;
  if (m.h + m.HL <= m.H) {
    m.h += m.HL;
  } else {
    VIDER(2), VIDER(3);
  }
  if (!m.o4000) a.Y_BARRE = m.G + m.HL;
}

// Value beside the bar: the width shared between bar and value, then the
// height of the value line or of the bar, whichever is taller.
void VALEUR_A_COTE(MiseValeur& m) {
  auto& a = GKSX_ATREN_G;
  m.C = m.K + m.w1;
  if (m.A < m.K + m.w1) {
    m.C = m.A;
    if (m.A < m.w1) {
      GKSX_WIN_P_DEBORDE_CHAMP(1, m.A - m.e2);
      m.w1 = m.A;
      SUPPRIMER_BARRE(m);
    } else {
      a.LARG_BARRE = m.A - m.w1 - 2 * m.G;
    }
    m.K = 2 * m.G + a.LARG_BARRE;
  }
  const int V = 2 * m.G + a.HAUT_BARRE;
  if (m.HL + m.FV < m.H && m.HL < V) {
    if (V + m.FV < m.H) {
      m.h = V + m.FV;
    } else {
      a.HAUT_BARRE = m.H - m.FV - 2 * m.G;
      m.h = m.H;
    }
  } else {
    m.h = m.HL + m.FV;
    a.Y_BARRE = (m.HL - a.HAUT_BARRE) / 2;
  }
  if (m.o1000) a.X_BARRE = m.G + m.w1;
}

// Value beside the bar, labels in a column beside both (option 0x8000).
void ETIQUETTES_COLONNE_A_COTE(MiseValeur& m) {
  auto& a = GKSX_ATREN_G;
  const int L = std::max(m.w2, m.w3);
  if (m.un_seul) {
    if (m.C + L > m.A) {
      RACCOURCIR_ETIQUETTES(m, m.A - m.C - m.e2);
      m.C = m.A;
    } else {
      m.C += L;
    }
    if (m.o4000) a.X_BARRE = m.C - m.K - m.w1 + m.G;
    if (m.deux) CENTRER_BARRE(m, 2 * m.HL);
    return;
  }
  if (m.w1 < L) {
    if (m.K + L > m.A) {
      RACCOURCIR_ETIQUETTES(m, m.A - m.K - m.e2);
      m.C = m.A;
    } else {
      m.C = m.K + L;
    }
    if (m.o4000) a.X_BARRE = m.C - m.K + m.G;
  }
  CENTRER_BARRE(m, m.deux ? 3 * m.HL : 2 * m.HL);
}

// Value beside the bar, labels on a line of their own.
void ETIQUETTES_LIGNE_A_COTE(MiseValeur& m) {
  auto& a = GKSX_ATREN_G;
  if (m.C < m.w2 + m.w3) {
    if (m.w2 + m.w3 + m.w1 > m.A) {
      m.C = m.A;
      RACCOURCIR_ETIQUETTES(m, m.A - m.e2);
    } else {
      m.C = m.w2 + m.w3 + m.w1;
    }
    if (!m.o1000) a.X_BARRE = (m.C - m.w1 - m.K) / 2;
  }
  LIGNE_ETIQUETTES(m);
}

// Value above or below the bar: the width of the wider of the two, then
// the value line and the bar stacked (the bar dropped when they do not fit).
void VALEUR_DESSUS(MiseValeur& m) {
  auto& a = GKSX_ATREN_G;
  if (m.K < m.w1) {
    if (m.A < m.w1) {
      GKSX_WIN_P_DEBORDE_CHAMP(1, m.A - m.e2);
      m.C = m.A;
    } else {
      m.C = m.w1;
    }
  }
  const int F = 2 * m.G + (m.valeur ? m.HL : 0);
  if (F + m.FV < m.H) {
    m.h = F + m.FV;
    a.HAUT_BARRE = std::min(a.HAUT_BARRE, m.H - m.h);
    m.h += a.HAUT_BARRE;
    if (m.valeur && !m.o1000) a.Y_BARRE = F - m.G;
  } else {
    m.h = m.HL + m.FV;
    SUPPRIMER_BARRE(m);
    m.K = a.LARG_BARRE;
  }
}

// Value above or below the bar, labels in a column beside (option 0x8000),
// the bar block made as tall as the labels when that fits.
void ETIQUETTES_COLONNE_DESSUS(MiseValeur& m) {
  auto& a = GKSX_ATREN_G;
  int L = std::max(m.w2, m.w3);
  if (m.C + L > m.A) {
    L = m.A - m.C;
    RACCOURCIR_ETIQUETTES(m, m.A - m.C - m.e2);
    m.C = m.A;
  } else {
    m.C += L;
  }
  a.X_BARRE = m.o4000 ? m.G + L : m.G;
  const int F2 = m.HL * ((m.l2 ? 1 : 0) + (m.l3 ? 1 : 0)), V = 2 * m.G + a.HAUT_BARRE;
  if (V < F2) {
    if (m.h + F2 - V <= m.H) {
      m.h += F2 - V;
      a.Y_BARRE += (F2 - a.HAUT_BARRE) / 2 - m.G;
    } else {
      VIDER(2), VIDER(3);
    }
  }
}

// Value above or below the bar, labels on the value line (both labels and
// a value) or on a line of their own; the bar centred in the width.
void ETIQUETTES_LIGNE_DESSUS(MiseValeur& m) {
  auto& a = GKSX_ATREN_G;
  int voulue;
  if (!m.un_seul && m.valeur) {
    voulue = m.w2 + m.w1 + m.w3;  // on the value line
  } else {
    voulue = m.w2 + m.w3;
    LIGNE_ETIQUETTES(m);
  }
  if (m.C < voulue) {
    if (voulue > m.A) {
      m.C = m.A;
      RACCOURCIR_ETIQUETTES(m, m.A - m.e2);
    } else {
      m.C = voulue;
    }
  }
  a.X_BARRE = (m.C - m.K) / 2 + m.G;
}

// The valuator part of the layout: the bar, the value beside, above or
// below it and the two labels (on the value line, on a line or in a column
// of their own); returns the box height without the title and gives in C
// the content width.
int HAUTEUR_VALEUR(int H, int FV, int A, int& C) {
  auto& a = GKSX_ATREN_G;
  MiseValeur m;
  m.H = H, m.FV = FV, m.A = A;
  m.HL = a.HAUT_LIGNE, m.e2 = 2 * a.ECART;
  const bool o2000 = OPTION(0x2000);
  m.o1000 = OPTION(0x1000), m.o4000 = OPTION(0x4000), m.o8000 = OPTION(0x8000);
  m.un_seul = m.o4000 != m.o1000;  // exactly one of 0x4000 and 0x1000
  m.G = a.HAUT_BARRE < 1 ? 0 : PIXELS(0.001f, 1);
  if (A < 2 * m.G + a.LARG_BARRE) a.LARG_BARRE = A - 2 * m.G;
  m.K = 2 * m.G + a.LARG_BARRE;
  C = m.K;
  a.MARGE_BARRE = m.G;
  a.X_BARRE = m.G;
  a.Y_BARRE = m.G;
  if (a.TYPE_ECHO == 2) {
    if (2 * m.G + a.HAUT_BARRE + FV < H) return 2 * m.G + a.HAUT_BARRE + FV;
    a.HAUT_BARRE = H - FV - 2 * m.G;
    return H;
  }
  m.C = C;
  m.valeur = !VIDE(1);
  m.w1 = GKSX_WIN_P_QL_LARG_CHAMP(1) + m.e2;
  m.w2 = GKSX_WIN_P_QL_LARG_CHAMP(2) + m.e2, m.w3 = GKSX_WIN_P_QL_LARG_CHAMP(3) + m.e2;
  m.l2 = !VIDE(2), m.l3 = !VIDE(3), m.etiquettes = m.l2 || m.l3, m.deux = m.l2 && m.l3;
  if (o2000) {
    VALEUR_A_COTE(m);
    if (m.etiquettes && m.o8000) {
      ETIQUETTES_COLONNE_A_COTE(m);
    } else if (m.etiquettes) {
      ETIQUETTES_LIGNE_A_COTE(m);
    }
  } else {
    VALEUR_DESSUS(m);
    if (!m.etiquettes) {
      a.X_BARRE = (m.C - m.K) / 2 + m.G;
    } else if (m.o8000) {
      ETIQUETTES_COLONNE_DESSUS(m);
    } else {
      ETIQUETTES_LIGNE_DESSUS(m);
    }
  }
  C = m.C;
  return m.h;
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
      GKSATREN_MOD::GKSX_ATREN_FX_FIN_CHAMP(i, s - 1);  // empty for good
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
  GKSATREN_MOD::GKSX_ATREN_FX_FIN_CHAMP(i, std::max(garde, s));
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

namespace {

// Character offsets of the edited text in the input font: P(1) = 0 and
// P(k + 1) = P(k) + width of character k, up to the blank after the text.
void POSITIONS_CARACTERES() {
  auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  const auto& l = POSTE().LARG_ENV_CAR_ENTREE;
  const int n = std::clamp(t.LONG_TEXTE, 0, int(GKSDETA_MOD::LONG_TEXTE_ES) - 2);
  t.POS_CAR[1] = 0;
  for (int k = 1; k <= n + 1; ++k) {
    const unsigned char c = k <= n ? static_cast<unsigned char>(t.TEXTE_ES[std::size_t(k - 1)]) : ' ';
    t.POS_CAR[std::size_t(k + 1)] = t.POS_CAR[std::size_t(k)] + l[c];
  }
}

int P(int k) {
  const auto& pc = GKSDETA_MOD::GKSX_ATRES_G.POS_CAR;
  return pc[std::size_t(std::clamp(k, 1, int(pc.size()) - 1))];
}

// A filled triangle in colour 0 (kernel pixels, y upwards).
void TRIANGLE(int x1, int y1, int x2, int y2, int x3, int y3) {
  const int h = POSTE().HAUTEUR;
  const T::Point pts[3] = {{x1, h - y1 - 1}, {x2, h - y2 - 1}, {x3, h - y3 - 1}};
  T::GKSC_POLYGONE(SLOT(), 1, 0, 0, pts, 3);
}

// The arrow buttons' length along a bar of room R: 6.4 mm, or half the
// room (and no track) when two do not fit.
int BOUTONS_FLECHE(int R, int axe) {
  auto& a = GKSX_ATREN_G;
  int Bt = PIXELS(0.0064f, axe);
  if (2 * Bt < R) {
    a.LONG_COURSE = R - 2 * Bt;
  } else {
    Bt = R / 2;
    a.LONG_COURSE = 0;
  }
  return Bt;
}

// The last step of the layout: scroll bar and control button geometry.
void GEOMETRIE_ASCENSEUR_BOUTON() {
  auto& a = GKSX_ATREN_G;
  const int X = a.X_BOITE, Y = a.Y_BOITE, LB = a.LARG_BOITE, HB = a.HAUT_BOITE, MX = a.MARGE_X, MY = a.MARGE_Y;
  a.LONG_COURSE = 0;
  if (a.ASC_AFFICHE && CODE() == FC_ATTENDRE_CHOIX) {
    const int Bt = BOUTONS_FLECHE(a.Y_TEXTE + HB - Y - MY - 1, 1);
    a.ASC_DROITE = X + LB - MX - 1;
    a.ASC_GAUCHE = a.ASC_DROITE - a.EPAIS_ASC;
    a.ASC_HAUT = a.Y_TEXTE + a.EPAIS_CADRE;
    a.ASC_BAS = Y - HB + MY + 1;
    a.ASC_FIN_BOUTON1 = a.ASC_HAUT - Bt;
    a.ASC_DEB_BOUTON2 = a.ASC_BAS + Bt;
    a.LARG_UTILE -= a.EPAIS_ASC;
  } else if (a.ASC_AFFICHE && CODE() == FC_ATTENDRE_TEXTE) {
    const int Bt = BOUTONS_FLECHE(2 * a.EPAIS_CADRE + a.LARG_UTILE - 2, 0);
    a.ASC_GAUCHE = a.X_TEXTE - a.EPAIS_CADRE;
    a.ASC_BAS = Y - HB + MY + 1;
    a.ASC_HAUT = a.ASC_BAS + a.EPAIS_ASC;
    a.ASC_DROITE = X + LB - MX - 1;
    a.ASC_FIN_BOUTON1 = a.ASC_GAUCHE + Bt;
    a.ASC_DEB_BOUTON2 = a.ASC_DROITE - Bt;
  }
  if (a.BOUTON_AFFICHE) {
    a.X_BOUTON = X + LB - MX - 1 - a.LARG_BOUTON;
    a.LARG_UTILE -= a.LARG_BOUTON + 1;
  }
}

// Work state of the box layout: the echo zone in pixels (X0, Y0 bottom
// left, X1, Y1 top right; Wz wide, H high), the title height Tt, the frame
// widths FH and FV, the room A inside the frame, the content width C and
// the box height h.
struct MiseBoite {
  int code = 0;
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0, Wz = 0, H = 0;
  int Tt = 0, FH = 0, FV = 0, A = 0;
  int C = 0, h = 0;
};

// The zone in pixels, line height, frame and title margins of the request
// in progress; resets the bar, scroll bar and button flags.
MiseBoite DIMENSIONS_BOITE() {
  auto& a = GKSX_ATREN_G;
  MiseBoite b;
  b.code = CODE();
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.ZONE_ECHO[0], a.ZONE_ECHO[2], b.X0, b.Y0);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.ZONE_ECHO[1], a.ZONE_ECHO[3], b.X1, b.Y1);
  a.ZONE_PIXEL = {b.X0, b.Y0, b.X1, b.Y1};
  b.Wz = b.X1 - b.X0 + 1, b.H = b.Y1 - b.Y0 + 1;
  a.NB_ARTICLES = a.NB_CHAMP;
  a.ECART = b.code == FC_ATTENDRE_CHOIX ? 2 : 1;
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
  b.Tt = a.TITRE ? a.HAUT_LIGNE + a.ECART_TITRE : 0;
  if (b.code != FC_ATTENDRE_VALEUR) a.HAUT_BARRE = a.MARGE_BARRE = 0;
  a.ASC_AFFICHE = a.BOUTON_AFFICHE = false;
  a.LARG_BOUTON = 0;
  b.FH = 2 * (a.EPAIS_CADRE + a.MARGE_X), b.FV = 2 * (a.EPAIS_CADRE + a.MARGE_Y), b.A = b.Wz - b.FH;
  return b;
}

void SANS_TITRE(MiseBoite& b) {
  auto& a = GKSX_ATREN_G;
  a.TITRE = false;
  b.Tt = 0;
  a.ECART_TITRE = 0;
}

// Adds the title line to the box height, or drops the title when the
// zone is too low for it.
void AJOUTER_TITRE(MiseBoite& b) {
  if (!GKSX_ATREN_G.TITRE) return;
  if (b.H < b.h + b.Tt) {
    SANS_TITRE(b);
  } else {
    b.h += b.Tt;
  }
}

// Text box: one line, the scroll bar below it when it fits, the control
// button at its right; takes the whole room across.
void BOITE_TEXTE(MiseBoite& b) {
  auto& a = GKSX_ATREN_G;
  b.h = a.HAUT_LIGNE + b.FV;
  AJOUTER_TITRE(b);
  if (b.H < b.h) {
    a.NB_VISIBLES = 0;
  } else {
    if (a.ECHO && a.ASCENSEUR) {
      a.EPAIS_ASC = PIXELS(0.0064f, 1);
      a.RETRAIT_FLECHE = PIXELS(0.002f, 1);
      if (b.h + a.EPAIS_ASC <= b.H) {
        a.ASC_AFFICHE = true;
        b.h += a.EPAIS_ASC;
      }
    }
    a.NB_VISIBLES = 1;
  }
  if (a.ECHO && a.BOUTON) {
    a.BOUTON_AFFICHE = true;
    a.LARG_BOUTON = std::min(PIXELS(0.0064f, 0), b.A);
    a.RETRAIT_BOUTON = PIXELS(0.002f, 0);
  }
  POSITIONS_CARACTERES();
  b.C = b.A;
}

// Menu or choice list: as many lines as fit, the scroll bar at the right
// when there is room; the widest item (cut to the room) sizes the box.
void BOITE_LISTE(MiseBoite& b) {
  auto& a = GKSX_ATREN_G;
  const int N = b.code == FC_ATTENDRE_CHOIX ? a.NB_ARTICLES : a.DERN_LIGNE;
  const bool pleine = (a.OPTIONS & 0x100000) != 0;
  if (b.H < a.HAUT_LIGNE + b.FV + b.Tt) {
    a.NB_VISIBLES = 0;
    SANS_TITRE(b);
    b.h = pleine ? b.H : a.HAUT_LIGNE + b.FV;
  } else {
    a.NB_VISIBLES = std::min(N, (b.H - b.FV - b.Tt) / std::max(a.HAUT_LIGNE, 1));
    b.h = pleine ? b.H : b.Tt + a.HAUT_LIGNE * a.NB_VISIBLES + b.FV;
  }
  a.PREM_LIGNE_AFF = a.CHOIX_AFF = -1;
  int E = 2 * a.ECART;
  if (a.ASCENSEUR) {
    a.EPAIS_ASC = PIXELS(0.0064f, 0);
    a.RETRAIT_FLECHE = PIXELS(0.002f, 0);
    if (b.A >= a.EPAIS_ASC + E) {
      a.ASC_AFFICHE = true;
      E += a.EPAIS_ASC;
    }
  }
  int w = 0;
  for (int i = 1; i <= N; ++i) {
    int l = GKSX_WIN_P_QL_LARG_CHAMP(i);
    if (l > b.A - E) {
      GKSX_WIN_P_DEBORDE_CHAMP(i, b.A - E);
      l = b.A - E;
    }
    w = std::max(w, l);
  }
  b.C = w + E;
}

// Widens the box to the title (cut to the room), the bar moving to stay
// centred.
void LARGEUR_TITRE(MiseBoite& b) {
  auto& a = GKSX_ATREN_G;
  if (!a.TITRE) return;
  int wt = GKSX_WIN_P_QL_LARG_CHAMP(a.NB_ARTICLES + 1) + 2 * a.ECART;
  if (wt <= b.C) return;
  if (wt > b.A) {
    GKSX_WIN_P_DEBORDE_CHAMP(a.NB_ARTICLES + 1, b.A - 2 * a.ECART);
    wt = b.A;
  }
  if (b.code == FC_ATTENDRE_VALEUR && b.h > 0) a.X_BARRE += (wt - b.C) / 2;
  b.C = wt;
}

// Places the box: its width, its top left corner kept on the screen, the
// text origin and the bar in screen pixels.
void PLACER_BOITE(const MiseBoite& b) {
  auto& a = GKSX_ATREN_G;
  a.LARG_BOITE = (a.OPTIONS & 0x80000) ? b.Wz : b.C + b.FH;
  a.LARG_UTILE = a.LARG_BOITE - b.FH;
  int haut = b.Y1;
  const int hauteur_ecran = POSTE().HAUTEUR;
  if (haut > hauteur_ecran - 1) haut = hauteur_ecran - 1;
  if (haut < a.HAUT_BOITE) haut = a.HAUT_BOITE;
  a.X_BOITE = b.X0;
  a.Y_BOITE = haut;
  if ((b.code == FC_ATTENDRE_CHOIX || b.code == FC_ATTENDRE_TEXTE) && OPTION(GKSATREN_MOD::OPT_SANS_ATTENTE))
    a.Y_BOITE = b.Y0 + a.HAUT_BOITE - 1;
  if (b.code == FC_ATTENDRE_CHOIX && OPTION(GKSATREN_MOD::OPT_CURSEUR_CONFINE)) a.X_BOITE = b.X1 - a.LARG_BOITE + 1;
  const int D = (a.TITRE ? a.ECART_TITRE + a.HAUT_LIGNE : 0) + a.MARGE_Y + a.EPAIS_CADRE;
  a.X_TEXTE = a.X_BOITE + a.MARGE_X + a.EPAIS_CADRE;
  a.Y_TEXTE = a.Y_BOITE - D;
  if (b.code == FC_ATTENDRE_VALEUR) {
    a.X_BARRE += a.X_TEXTE;
    a.Y_BARRE = a.Y_TEXTE - a.Y_BARRE;
  }
}

// Background and text colours from the current colour pair, the four
// frame colours from the driver's integers 13 and 14 (grey defaults).
void COULEURS_BOITE() {
  auto& a = GKSX_ATREN_G;
  const int paire = GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM[std::size_t(
      std::clamp(GKSDETA_MOD::GKSX_ATRES_G.NUM_COULEUR_PRIM, 0, 12))];
  a.COUL_FOND = paire / 256;
  a.COUL_TEXTE = paire - 256 * a.COUL_FOND;
  const auto& p = GKSPRED_MOD::GKSX_ATRPI_G;
  const int n = p.NB_ENTIER;
  a.COUL_BORD = {n < 13 ? 7 : p.ENTIER_PILOTE[13] & 0xFF, n < 13 ? 15 : (p.ENTIER_PILOTE[13] >> 8) & 0xFF,
                 n < 14 ? 0 : p.ENTIER_PILOTE[14] & 0xFF, n < 14 ? 8 : (p.ENTIER_PILOTE[14] >> 8) & 0xFF};
}

}  // namespace

void GKSX_WIN_P_INIT_BOITE() {
  auto& a = GKSX_ATREN_G;
  MiseBoite b = DIMENSIONS_BOITE();
  if (b.code == FC_ATTENDRE_TEXTE) {
    BOITE_TEXTE(b);
  } else if (b.code == FC_ATTENDRE_VALEUR) {
    b.h = HAUTEUR_VALEUR(b.H, b.FV, b.A, b.C);
    AJOUTER_TITRE(b);
    a.NB_VISIBLES = 1;
  } else {
    BOITE_LISTE(b);
  }
  a.HAUT_BOITE = b.h;
  LARGEUR_TITRE(b);
  if (!a.ASC_AFFICHE) a.EPAIS_ASC = a.RETRAIT_FLECHE = 0;
  if (!a.BOUTON_AFFICHE) a.LARG_BOUTON = a.RETRAIT_BOUTON = 0;
  PLACER_BOITE(b);
  COULEURS_BOITE();
  GEOMETRIE_ASCENSEUR_BOUTON();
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

namespace {

// The valuator's labels drawn with its box: in a column beside the bar, or
// on the top or bottom line (the value line draws them itself).
void ETIQUETTES_BOITE() {
  const auto& a = GKSX_ATREN_G;
  const int bas = a.Y_BOITE + a.EPAIS_CADRE + a.MARGE_Y + a.HAUT_LIGNE - a.HAUT_BOITE;
  if (OPTION(0x8000)) {
    const int x = OPTION(0x4000) ? a.X_TEXTE : a.X_BARRE + a.LARG_BARRE + a.MARGE_BARRE;
    const bool haut = OPTION(0x1000) || OPTION(0x2000) || VIDE(1);
    GKSX_WIN_P_AFFICHE_CHAMP(2, x, haut ? a.Y_TEXTE : a.Y_TEXTE - a.HAUT_LIGNE, MODE_NORMAL, ALIGN_GAUCHE, false);
    const bool plus_haut = OPTION(0x1000) && !OPTION(0x2000);
    GKSX_WIN_P_AFFICHE_CHAMP(3, x, plus_haut ? bas + a.HAUT_LIGNE : bas, MODE_NORMAL, ALIGN_GAUCHE, false);
  } else {
    const int y = OPTION(0x4000) ? bas : a.Y_TEXTE;
    GKSX_WIN_P_AFFICHE_CHAMP(2, a.X_TEXTE, y, MODE_NORMAL, ALIGN_GAUCHE, false);
    GKSX_WIN_P_AFFICHE_CHAMP(3, a.X_BOITE + a.LARG_BOITE - a.MARGE_X, y, MODE_NORMAL, ALIGN_DROITE, false);
  }
}

}  // namespace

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
  if (a.ASC_AFFICHE) {
    if (CODE() == FC_ATTENDRE_CHOIX) GKSX_WIN_P_AFFICHE_ASCENSEUR_VER();
    if (CODE() == FC_ATTENDRE_TEXTE) GKSX_WIN_P_AFFICHE_ASCENSEUR_HOR();
  }
  if (a.CADRE && a.TITRE) W::GKSX_WIN_P_RECTANGLE_BORD(xa, Y + MY - HB - 1, xb, a.Y_TEXTE + a.EPAIS_CADRE + 2, 0, a.COUL_BORD);
  if (a.BOUTON_AFFICHE) GKSX_WIN_P_AFFICHE_BOUTON_CONTROLE();
  if (CODE() == FC_ATTENDRE_VALEUR && a.HAUT_BARRE > 0) {
    REMPLIR(a.X_BARRE, a.Y_BARRE, a.LARG_BARRE, a.HAUT_BARRE, GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM[6]);
    if (a.CADRE)
      W::GKSX_WIN_P_RECTANGLE_BORD(a.X_BARRE - 1, a.Y_BARRE - a.HAUT_BARRE, a.X_BARRE + a.LARG_BARRE, a.Y_BARRE + 1, 1,
                                   a.COUL_BORD);
  }
  if (CODE() == FC_ATTENDRE_VALEUR && a.NB_ARTICLES > 0) ETIQUETTES_BOITE();
}

namespace {

// The value line of a valuator: beside the bar (bit 0x2000) left of it
// (0x1000) or right of it, else over or under the bar with the labels on
// the same line unless they have a line or a column of their own.
void VALEUR_MENU() {
  const auto& a = GKSX_ATREN_G;
  if (a.NB_ARTICLES < 1 || VIDE(1)) return;
  const int HL = a.HAUT_LIGNE;
  if (OPTION(0x2000)) {
    const int y = a.Y_BARRE - (a.HAUT_BARRE - HL) / 2;
    if (OPTION(0x1000)) {
      REMPLIR(a.X_TEXTE, y, a.X_BARRE - a.X_TEXTE, HL, a.COUL_FOND);
      GKSX_WIN_P_AFFICHE_CHAMP(1, a.X_TEXTE, y, MODE_NORMAL, ALIGN_GAUCHE, false);
    } else {
      const int x1 = a.X_BARRE + a.LARG_BARRE + a.MARGE_BARRE, x2 = a.X_BOITE + a.LARG_BOITE - a.MARGE_X;
      REMPLIR(x1, y, x2 - x1, HL, a.COUL_FOND);
      GKSX_WIN_P_AFFICHE_CHAMP(1, x2 - 1, y, MODE_NORMAL, ALIGN_DROITE, false);
    }
    return;
  }
  const int y = OPTION(0x1000) ? a.Y_BOITE + a.MARGE_Y + HL - a.HAUT_BOITE : a.Y_TEXTE;
  REMPLIR(a.X_TEXTE, y, a.LARG_UTILE, HL, a.COUL_FOND);
  GKSX_WIN_P_AFFICHE_CHAMP(1, a.X_BARRE + a.LARG_BARRE / 2, y, MODE_NORMAL, ALIGN_CENTRE, false);
  if (!OPTION(0x8000) && OPTION(0x4000) == OPTION(0x1000)) {
    GKSX_WIN_P_AFFICHE_CHAMP(2, a.X_TEXTE, y, MODE_NORMAL, ALIGN_GAUCHE, false);
    GKSX_WIN_P_AFFICHE_CHAMP(3, a.X_BOITE + a.LARG_BOITE - a.MARGE_X, y, MODE_NORMAL, ALIGN_DROITE, false);
  }
}

}  // namespace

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
      if (a.PREM_LIGNE != a.PREM_LIGNE_AFF) {
        a.PREM_LIGNE_AFF = a.PREM_LIGNE;
        if (a.ASC_AFFICHE) GKSX_WIN_P_AFFICHE_CONTREPOIDS_VER();
      }
      break;
    }
    case FC_ATTENDRE_TEXTE: LIGNES(a.PREM_LIGNE, a.DERN_LIGNE); break;
    case FC_ATTENDRE_VALEUR: VALEUR_MENU(); break;
    default: LIGNES(1, a.DERN_LIGNE); break;
  }
}

// ---- scroll bars, control button, text box -------------------------------------------------

void GKSX_WIN_P_AFFICHE_ASCENSEUR_VER() {
  const auto& a = GKSX_ATREN_G;
  const int g = a.ASC_GAUCHE, d = a.ASC_DROITE, h = a.ASC_HAUT, b = a.ASC_BAS;
  REMPLIR(g, h, d - g + 1, h - b, a.COUL_BORD[0]);
  W::GKSX_WIN_P_RECTANGLE_BORD(g, a.ASC_FIN_BOUTON1, d, h, 1, a.COUL_BORD);
  W::GKSX_WIN_P_RECTANGLE_BORD(g, b, d, a.ASC_DEB_BOUTON2, 1, a.COUL_BORD);
  const int xl = g + a.RETRAIT_FLECHE, xr = d - a.RETRAIT_FLECHE, xm = (g + d) / 2;
  const int ya = (a.ASC_FIN_BOUTON1 + h + 4) / 2, yb = (a.ASC_DEB_BOUTON2 + b + 4) / 2;
  TRIANGLE(xl, ya - 3, xr, ya - 3, xm, ya);
  TRIANGLE(xl, yb, xr, yb, xm, yb - 3);
}

void GKSX_WIN_P_AFFICHE_ASCENSEUR_HOR() {
  const auto& a = GKSX_ATREN_G;
  const int g = a.ASC_GAUCHE, d = a.ASC_DROITE, h = a.ASC_HAUT, b = a.ASC_BAS;
  REMPLIR(g, h - 1, d - g, h - b - 1, a.COUL_BORD[0]);
  W::GKSX_WIN_P_RECTANGLE_BORD(g, b, a.ASC_FIN_BOUTON1, h, 1, a.COUL_BORD);
  W::GKSX_WIN_P_RECTANGLE_BORD(a.ASC_DEB_BOUTON2, b, d, h, 1, a.COUL_BORD);
  const int yt = h - a.RETRAIT_FLECHE, ybas = b + a.RETRAIT_FLECHE, ym = (h + b) / 2;
  const int xa = (a.ASC_FIN_BOUTON1 + g + 4) / 2, xb = (a.ASC_DEB_BOUTON2 + d + 4) / 2;
  TRIANGLE(xa, ybas, xa, yt, xa - 3, ym);
  TRIANGLE(xb - 3, ybas, xb - 3, yt, xb, ym);
}

void GKSX_WIN_P_AFFICHE_CONTREPOIDS_VER() {
  auto& a = GKSX_ATREN_G;
  const int L = a.LONG_COURSE, N = a.NB_ARTICLES, f1 = a.ASC_FIN_BOUTON1;
  a.ASC_DEB_CURSEUR = f1 - 1;
  a.ASC_FIN_CURSEUR = f1 - L - 1;
  if (N > 0) {
    a.ASC_DEB_CURSEUR -= (a.PREM_LIGNE - 1) * L / N;
    a.ASC_FIN_CURSEUR += (N - a.DERN_LIGNE) * L / N;
  }
  if (a.ASC_DEB_BOUTON2 + 1 >= f1 - 1) return;
  REMPLIR(a.ASC_GAUCHE, f1 - 1, a.ASC_DROITE - a.ASC_GAUCHE + 1, f1 - a.ASC_DEB_BOUTON2 - 1, a.COUL_BORD[0]);
  W::GKSX_WIN_P_RECTANGLE_BORD(a.ASC_GAUCHE, a.ASC_FIN_CURSEUR, a.ASC_DROITE, a.ASC_DEB_CURSEUR, 1, a.COUL_BORD);
}

void GKSX_WIN_P_AFFICHE_CONTREPOIDS_HOR() {
  auto& a = GKSX_ATREN_G;
  const float L = float(a.LONG_COURSE);
  const float Tw = float(P(GKSDETA_MOD::GKSX_ATRES_G.LONG_TEXTE + 2));
  const int x0 = a.ASC_FIN_BOUTON1 + 1, x1 = a.ASC_DEB_BOUTON2 - 1;
  auto proche = [](float v) { return int(std::lround(v)); };
  a.ASC_DEB_CURSEUR = x0;
  a.ASC_FIN_CURSEUR = x1;
  if (Tw > 0) {
    a.ASC_DEB_CURSEUR += proche(L * float(P(a.PREM_CAR)) / Tw);
    a.ASC_FIN_CURSEUR -= proche(L * (Tw - float(P(a.DERN_CAR + 1))) / Tw);
  }
  if (x0 >= x1) return;
  REMPLIR(x0, a.ASC_HAUT, x1 - x0 + 1, a.ASC_HAUT - a.ASC_BAS + 1, a.COUL_BORD[0]);
  W::GKSX_WIN_P_RECTANGLE_BORD(a.ASC_DEB_CURSEUR, a.ASC_BAS, a.ASC_FIN_CURSEUR, a.ASC_HAUT, 1, a.COUL_BORD);
}

void GKSX_WIN_P_AFFICHE_BOUTON_CONTROLE() {
  const auto& a = GKSX_ATREN_G;
  const int xl = a.X_BOUTON, xr = a.X_BOITE + a.LARG_BOITE - a.MARGE_X - 1;
  const int yt = a.Y_TEXTE + a.EPAIS_CADRE, yb = a.Y_BOITE + a.MARGE_Y - a.HAUT_BOITE + 1;
  REMPLIR(xl, yt, xr - xl, yt - yb, a.COUL_BORD[0]);
  if (a.CADRE) {
    W::GKSX_WIN_P_RECTANGLE_BORD(xl, yb, xr, yt, 1, a.COUL_BORD);
  } else {
    W::GKSX_WIN_P_SEGMENT(xl, yb + 1, xl, yt - 1, 0);
  }
  const int c = (yb + yt + 4) / 2;
  TRIANGLE(xl + a.RETRAIT_BOUTON, c, xr - a.RETRAIT_BOUTON, c, (xl + xr) / 2, c - 3);
}

void GKSX_WIN_P_AFFICHE_TEXTE(int premier, int dernier, int x, int y, int mode) {
  if (dernier < premier) return;
  const auto& a = GKSX_ATREN_G;
  const auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  premier = std::max(premier, 1);
  dernier = std::min(dernier, int(GKSDETA_MOD::LONG_TEXTE_ES));
  if (dernier < premier) return;
  const int couleur = mode == MODE_INVERSE ? a.COUL_FOND : a.COUL_TEXTE;
  T::GKSC_TEXTE(SLOT(), couleur, x + a.ECART + 1, POSTE().HAUTEUR - y + a.ECART - 1,
                std::string_view(t.TEXTE_ES.data() + premier - 1, std::size_t(dernier - premier + 1)));
}

namespace {

// Work state of the text line redraw: frame gap p, top YT and height HL of
// the line, text length n, room o for characters; the cursor C, the cursor
// shown C0 and the anchor Aa; the view premier..dernier and, held in it,
// c, c0, an; the ranges to draw selected (s1..s2) and plain (r1..r2).
struct VueTexte {
  int p = 0, YT = 0, HL = 0, n = 0, o = 0;
  int C = 0, C0 = 0, Aa = 0, premier = 0, dernier = 0;
  int c = 0, c0 = 0, an = 0, etat = 0;
  int s1 = 0, s2 = 0, r1 = 0, r2 = 0;
};

// Horizontal scrolling: moves the view premier..dernier so that the cursor
// stays in it, a fifth of the room kept on its left when it moves back.
void DEFILER_TEXTE(VueTexte& v) {
  const bool bouge = v.C != v.C0;
  int premier = v.premier, dernier = v.dernier;
  const int C = v.C, n = v.n, o = v.o;
  if (bouge && C <= premier) {
    premier = std::max(C, 1);
    if (premier > 1) {
      do --premier;
      while (premier > 1 && P(C) - P(premier) <= o / 5);
    }
  }
  if (dernier < C && P(C) - P(premier) > o && bouge) {
    dernier = C;
    while (P(dernier) - P(premier) > o && premier < dernier) ++premier;
  } else {
    if (dernier > n + 1) dernier = n + 1;
    if (dernier < premier) dernier = premier;
    while (P(dernier) - P(premier) < o && dernier <= n) ++dernier;
    while (P(dernier) - P(premier) > o && dernier > premier) --dernier;
  }
  v.premier = premier;
  v.dernier = dernier;
}

int BORNE_VUE(const VueTexte& v, int k) { return std::clamp(k, v.premier, v.dernier); }

// Screen x of the gap before character k of the view.
int X_CAR(const VueTexte& v, int k) { return GKSX_ATREN_G.X_TEXTE + v.p + P(k) - P(v.premier) + 1; }

void EFFACER_CARS(const VueTexte& v, int k1, int k2) {
  REMPLIR(X_CAR(v, k1), v.YT, P(k2) - P(k1), v.HL, GKSX_ATREN_G.COUL_FOND);
}

// Characters k1..k2-1 of the view in the given mode.
void DESSINER_CARS(const VueTexte& v, int k1, int k2, int mode) {
  GKSX_WIN_P_AFFICHE_TEXTE(k1, k2 - 1, GKSX_ATREN_G.X_TEXTE + P(k1) - P(v.premier), v.YT, mode);
}

// Same view and length as shown: only what changed colour is repainted;
// gives the ranges s and r, the plain range r already cleared.
void PLAGES_CHANGEES(VueTexte& v) {
  const int C = v.C, C0 = v.C0, Aa = v.Aa, c = v.c, c0 = v.c0, an = v.an;
  int s1 = 0, s2 = 0, r1 = 0, r2 = 0;
  if (v.etat == 0 && Aa < C0) {
    if (C > Aa) {
      if (C0 < C) {
        s1 = c0, s2 = c;
      } else {
        r1 = c, r2 = c0;
      }
    } else {
      s1 = c, s2 = an, r1 = an, r2 = c0;
    }
  } else if (v.etat == 0) {
    if (C < Aa && C < C0) {
      s1 = c, s2 = c0;
      if (C0 == Aa) r1 = c0, r2 = c0 + 1;
    } else if (C < Aa) {
      r1 = c0, r2 = c;
    } else {
      s1 = an, s2 = c, r1 = c0, r2 = an;
    }
  } else if (Aa < C0) {
    r1 = an, r2 = c0;
  } else if (Aa > C0) {
    r1 = c0, r2 = an;
  } else {
    r1 = c0, r2 = c0 + 1;
  }
  v.s1 = BORNE_VUE(v, s1), v.s2 = BORNE_VUE(v, s2), v.r1 = BORNE_VUE(v, r1), v.r2 = BORNE_VUE(v, r2);
  if (v.r1 < v.r2) EFFACER_CARS(v, v.r1, v.r2);
}

// Scrolled or length changed: the line is drawn again from a start point;
// the part before the selection is drawn here, the rest cleared, and the
// ranges s (selection) and r (after it) given.
void PLAGES_LIGNE(VueTexte& v) {
  const auto& a = GKSX_ATREN_G;
  if (v.etat != 0) v.an = v.c;
  v.s1 = std::min(v.c, v.an), v.s2 = std::max(v.c, v.an);
  const int debut = v.premier == a.PREM_CAR_AFF ? v.c0 : v.premier;
  if (debut < v.s1) {
    EFFACER_CARS(v, debut, v.s1);
    DESSINER_CARS(v, debut, v.s1, MODE_NORMAL);
  }
  v.r1 = v.s2, v.r2 = v.dernier;
  REMPLIR(X_CAR(v, v.s2), v.YT, a.LARG_UTILE - 2 * v.p - (P(v.s2) - P(v.premier)), v.HL, a.COUL_FOND);
}

}  // namespace

void GKSX_WIN_P_AFFICHE_TEXTE_WIN() {
  auto& a = GKSX_ATREN_G;
  VueTexte v;
  v.p = a.ECART, v.YT = a.Y_TEXTE, v.HL = a.HAUT_LIGNE;
  // 1. The old insertion bar goes.
  if (a.X_CURSEUR > 1) W::GKSX_WIN_P_SEGMENT(a.X_CURSEUR, v.YT, a.X_CURSEUR, v.YT - v.HL + 1, a.COUL_FOND);
  a.X_CURSEUR = 1;
  // 2, 3. Character offsets and the width for characters.
  POSITIONS_CARACTERES();
  v.n = std::clamp(GKSDETA_MOD::GKSX_ATRES_G.LONG_TEXTE, 0, int(GKSDETA_MOD::LONG_TEXTE_ES) - 2);
  v.o = a.LARG_UTILE - 2 * v.p - 1;
  // 4. Horizontal scrolling keeps the cursor in view.
  v.C = a.CURSEUR, v.C0 = a.CURSEUR_AFF, v.Aa = a.ANCRE;
  v.premier = std::clamp(a.PREM_CAR, 1, v.n + 1), v.dernier = a.DERN_CAR;
  DEFILER_TEXTE(v);
  a.PREM_CAR = v.premier;
  a.DERN_CAR = v.dernier;
  // 5. Cursor, old cursor and anchor held in the view.
  v.c = BORNE_VUE(v, v.C), v.c0 = BORNE_VUE(v, v.C0), v.an = BORNE_VUE(v, v.Aa);
  v.etat = a.ETAT_SELECTION;
  // 6, 7. What to repaint.
  if (v.premier == a.PREM_CAR_AFF && v.n == a.NB_CAR_AFF) {
    PLAGES_CHANGEES(v);
  } else {
    PLAGES_LIGNE(v);
  }
  // 8, 9. The plain rest, then the selection or the insertion bar.
  if (v.r1 < v.r2) DESSINER_CARS(v, v.r1, v.r2, MODE_NORMAL);
  if (v.s1 < v.s2) {
    REMPLIR(X_CAR(v, v.s1), v.YT, P(v.s2) - P(v.s1), v.HL, a.COUL_TEXTE);
    DESSINER_CARS(v, v.s1, v.s2, MODE_INVERSE);
  } else if (v.etat == 2 && v.c == v.C) {
    a.X_CURSEUR = X_CAR(v, v.c);
    W::GKSX_WIN_P_SEGMENT(a.X_CURSEUR, v.YT, a.X_CURSEUR, v.YT - v.HL + 1, a.COUL_TEXTE);
  }
  // 10. The thumb follows the view and the length.
  if (v.premier != a.PREM_CAR_AFF || v.n != a.NB_CAR_AFF) {
    a.PREM_CAR_AFF = v.premier;
    a.NB_CAR_AFF = v.n;
    if (a.ASC_AFFICHE) GKSX_WIN_P_AFFICHE_CONTREPOIDS_HOR();
  }
}

}  // namespace GKSWECHO_MOD
