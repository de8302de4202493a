// GKSOUTIT_MOD: the stroke fonts (see the header).
#include "Gkspro/GKSOUTIT_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIX_MOD.hpp"
#include "Gkspro/GKSPRED2_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSOUTIT_MOD {

Polices GKSX_OUTIT_G;

namespace {

Polices& G = GKSX_OUTIT_G;

std::size_t S(int i) { return std::size_t(i); }

void OUTIT_OUVRIR_TABLE(int entree, int fichier, int& memo, int& unite, int& statut) {
  if (memo != 0) {
    unite = memo;
    statut = 0;
    return;
  }
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(entree, unite);
  std::string nom;
  GKSPRED_MOD::GKSX_PRED_P_QL_FIC_PRIM(fichier, nom);
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PARAM(unite, nom, statut);
  if (statut == 0) memo = unite;
}

void OUTIT_REMBOBINER(int unite) {
  int ier = 0;
  UNITES_MOD::REMBOBINER(unite, ier);
}

}  // namespace

void GKSX_OUTIT_P_INIT_POLICE() {
  // Files still open from an earlier opening are closed, not forgotten.
  GKSX_OUTIT_P_FERMER_POLICE(0);
  G.NUM_COURANT = 1;
  G.UNITE_TAB_POLICE = G.UNITE_TAB_MARQUE = 0;
  for (int s = 0; s <= 3; ++s) {
    G.NUM_POLICE[S(s)] = 0;
    G.INDIC_PRIM[S(s)] = INDIC_TEXTE;
    G.ID_FIC_POLICE[S(s)] = 0;
    G.NOM_POLICE[S(s)].clear();
  }
  G.DERNIER_CAR = -1;
  G.DERNIER_SLOT = -1;
  G.DERNIER_TABLEAU = nullptr;
  G.NB_TRACES = 0;
}

void GKSX_OUTIT_P_OUVRIR_TAB_POLICE(int& unite, int& statut) {
  OUTIT_OUVRIR_TABLE(GKSPRED_MOD::UNITE_TAB_POLICE, GKSPRED_MOD::PRIM_POLICES, G.UNITE_TAB_POLICE, unite, statut);
}

void GKSX_OUTIT_P_OUVRIR_TAB_MARQUE(int& unite, int& statut) {
  OUTIT_OUVRIR_TABLE(GKSPRED_MOD::UNITE_TAB_MARQUE, GKSPRED_MOD::PRIM_MARQUES, G.UNITE_TAB_MARQUE, unite, statut);
}

bool GKSX_OUTIT_F_CHERCHE_POLICE(int indic, std::string& NOMPOL, int& type, int& param, int& italique,
                                 int& pas_fixe) {
  int unite = 0, statut = 0;
  if (indic == INDIC_MARQUE)
    GKSX_OUTIT_P_OUVRIR_TAB_MARQUE(unite, statut);
  else
    GKSX_OUTIT_P_OUVRIR_TAB_POLICE(unite, statut);
  if (statut != 0) return false;
  int& voulue = GKSDETA_MOD::GKSX_ATRES_G.POLICE;
  for (;;) {
    bool trouve = false;
    for (;;) {
      int numero = voulue + 1;  // a number left from an earlier record never matches
      GKSLIRP_MOD::Liste l(unite);
      l.entier(numero).texte(NOMPOL).entier(type).entier(param).entier(italique).entier(pas_fixe);
      if (!l.ok()) break;
      if (numero == voulue) {
        trouve = true;
        break;
      }
    }
    OUTIT_REMBOBINER(unite);
    if (trouve) {
      if (type == TYPE_POLICE_PILOTE) {
        G.NUM_COURANT = 0;
        return true;
      }
      int deja = 0;
      for (int s = 1; s <= 3; ++s)
        if (G.NOM_POLICE[S(s)] == NOMPOL) deja = s;
      if (deja != 0) {
        G.NUM_COURANT = deja;
        return true;
      }
      std::string table;
      GKSPRED_MOD::GKSX_PRED_P_QL_FIC_PRIM(indic == INDIC_MARQUE ? GKSPRED_MOD::PRIM_MARQUES : GKSPRED_MOD::PRIM_POLICES,
                                          table);
      int st = 0, possible = 0;
      GKSPRED2_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_POLICE(0, NOMPOL, table, st, possible);
      if (possible == 0) {
        bool un_ouvert = false;
        for (int s = 1; s <= 3; ++s) un_ouvert = un_ouvert || G.ID_FIC_POLICE[S(s)] > 0;
        if (!un_ouvert) return false;
      }
      if (possible >= 0) {
        G.NUM_COURANT = G.NUM_COURANT >= 3 ? 1 : G.NUM_COURANT + 1;
        return true;
      }
    }
    if (voulue == 1) return false;
    voulue = 1;
  }
}

void GKSX_OUTIT_P_OUVRIR_POLICE() {
  const int s = G.NUM_COURANT;
  if (s < 1 || s > 3) return;
  int unite = 0, statut = 0, fente = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(s + 4, unite);
  std::string table;
  GKSPRED_MOD::GKSX_PRED_P_QL_FIC_PRIM(
      G.INDIC_PRIM[S(s)] == INDIC_MARQUE ? GKSPRED_MOD::PRIM_MARQUES : GKSPRED_MOD::PRIM_POLICES, table);
  GKSPRED2_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_POLICE(unite, G.NOM_POLICE[S(s)], table, statut, fente);
  G.ID_FIC_POLICE[S(s)] = fente;
  if (fente <= 0) {
    GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
    return;
  }
  std::array<std::int16_t, 3> v{};
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, v, 1, 3, statut);
  if (v[0] != 86 || v[1] != 69 || v[2] != 67) {
    // Not a font file: its slot must not describe it with older tables.
    G.TAB_POS_POLICE[S(s)].fill(0);
    G.LARG_ENV_CAR_POLICE[S(s)].fill(0);
    G.TAB_NBP_POLICE[S(s)].fill(0);
    GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
    return;
  }
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, v, 7, 3, statut);
  G.HAUT_ENV_CAR_POLICE[S(s)] = v[0];
  G.BASE_CAR_POLICE[S(s)] = v[1];
  G.HAUT_CAR_POLICE[S(s)] = v[2];
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER4(fente, G.TAB_POS_POLICE[S(s)], 13, 256, statut);
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, G.TAB_NBP_POLICE[S(s)], 1037, 256, statut);
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, G.LARG_ENV_CAR_POLICE[S(s)], 1549, 256, statut);
  if (G.HAUT_CAR_POLICE[S(s)] < 1) GKSMSG_MOD::P_ERREUR_GKS(-70);
  G.DERNIER_CAR = -1;
}

void GKSX_OUTIT_P_FERMER_POLICE(int slot) {
  if (slot >= 1 && slot <= 3) {
    if (G.ID_FIC_POLICE[S(slot)] <= 0) return;
    GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(G.ID_FIC_POLICE[S(slot)], GKSESF_MOD::ESF_GARDER);
    G.NUM_POLICE[S(slot)] = 0;
    G.ID_FIC_POLICE[S(slot)] = 0;
    G.NOM_POLICE[S(slot)].clear();
    if (G.DERNIER_SLOT == slot) G.DERNIER_CAR = -1;
    return;
  }
  if (slot != 0) return;
  for (int s = 1; s <= 3; ++s)
    if (G.ID_FIC_POLICE[S(s)] > 0) GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(G.ID_FIC_POLICE[S(s)], GKSESF_MOD::ESF_GARDER);
  if (G.UNITE_TAB_POLICE != 0) UNITES_MOD::FERMER(G.UNITE_TAB_POLICE);
  if (G.UNITE_TAB_MARQUE != 0) UNITES_MOD::FERMER(G.UNITE_TAB_MARQUE);
  G.UNITE_TAB_POLICE = G.UNITE_TAB_MARQUE = 0;
  G.DERNIER_CAR = -1;
}

void GKSX_OUTIT_P_ACTIVE_POLICE(int indic) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  int voulue = a.POLICE;
  bool trouve_slot = false;
  for (int s = 0; s <= 3; ++s)
    if (G.INDIC_PRIM[S(s)] == indic && G.NUM_POLICE[S(s)] == voulue && voulue != 0) {
      G.NUM_COURANT = s;
      trouve_slot = true;
    }
  if (!trouve_slot) {
    std::string nom;
    int type = 0, param = 0, italique = 0, pas_fixe = 0;
    if (!GKSX_OUTIT_F_CHERCHE_POLICE(indic, nom, type, param, italique, pas_fixe)) {
      GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
    } else {
      voulue = a.POLICE;
      const int s = G.NUM_COURANT;
      if (type != TYPE_POLICE_PILOTE && s >= 1) {
        if (nom != G.NOM_POLICE[S(s)]) {
          GKSX_OUTIT_P_FERMER_POLICE(s);
          G.NOM_POLICE[S(s)] = nom;
          G.INDIC_PRIM[S(s)] = indic;
          GKSX_OUTIT_P_OUVRIR_POLICE();
        }
        if (G.ID_FIC_POLICE[S(s)] <= 0) a.POLICE = voulue = 0;
      }
      if (voulue != 0) {
        const int t = std::abs(type);
        G.NUM_POLICE[S(s)] = voulue;
        G.TYPE_POLICE[S(s)] = t;
        G.INDIC_PRIM[S(s)] = indic;
        G.PARAM_POLICE[S(s)] = param;
        if (t != TYPE_POLICE_PILOTE) G.PLUS_CONTOUR_POLICE[S(s)] = type < 0;
        G.PROPORTIONELLE[S(s)] = indic == INDIC_MARQUE || pas_fixe == 0;
        G.LARG_ITALIQUE[S(s)] = t == TYPE_POLICE_PILOTE ? 0 : G.HAUT_ENV_CAR_POLICE[S(s)] * italique / 10;
      }
    }
  }
  if (a.POLICE == 0) return;
  const int s = G.NUM_COURANT;
  if (G.TYPE_POLICE[S(s)] != TYPE_POLICE_PILOTE) {
    a.HAUT_ENV_CAR = G.HAUT_ENV_CAR_POLICE[S(s)];
    a.HAUT_CAR = G.HAUT_CAR_POLICE[S(s)];
    a.BASE_CAR = G.BASE_CAR_POLICE[S(s)];
    if (G.TYPE_POLICE[S(s)] == 0) {
      a.FACTEUR_LIGNE = float(G.PARAM_POLICE[S(s)]);
    } else {
      a.FACTEUR_LIGNE = 1;
      a.INDEX_STYLE = G.PARAM_POLICE[S(s)];
    }
  } else {
    a.POLICE_PILOTE = G.PARAM_POLICE[S(s)];
  }
  a.TYPE_LIGNE = 1;
  a.STYLE = G.TYPE_POLICE[S(s)];
}

bool GKSX_OUTIT_F_CAR_EXISTE(int code) {
  const int s = G.NUM_COURANT;
  if (s < 1 || s > 3 || code < 0 || code > 255) return false;
  return G.TAB_POS_POLICE[S(s)][S(code)] > 0 || G.LARG_ENV_CAR_POLICE[S(s)][S(code)] > 0;
}

void GKSX_OUTIT_P_LIRE_CAR(int code, TableCoord& TABCOR) {
  const int s = G.NUM_COURANT;
  if (s < 1 || s > 3 || code < 0 || code > 255) {
    G.NB_TRACES = 0;
    return;
  }
  if (code == G.DERNIER_CAR && s == G.DERNIER_SLOT && &TABCOR == G.DERNIER_TABLEAU) return;
  std::int32_t p = G.TAB_POS_POLICE[S(s)][S(code)];
  const int total = G.TAB_NBP_POLICE[S(s)][S(code)];
  // The cache names the glyph that TABCOR and the trace tables hold now: a
  // character without a glyph (a blank) empties them, so it is what they hold.
  G.NB_TRACES = 0;
  G.DERNIER_CAR = code;
  G.DERNIER_SLOT = s;
  G.DERNIER_TABLEAU = &TABCOR;
  if (p <= 0) return;
  G.TAB_TRACE_POLICE[0] = 1;
  G.TAB_PGN_POLICE[0] = 0;
  const int fente = G.ID_FIC_POLICE[S(s)];
  int k = 0, i = 0, statut = 0;
  while (G.TAB_TRACE_POLICE[S(i)] <= total) {
    std::array<std::int16_t, 2> entete{};
    GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, entete, p, 2, statut);
    const int n = entete[1];
    // A glyph beyond the limits (or a count that would never reach its
    // total) is refused rather than read past the tables.
    if (i + 1 > MAX_TRACES || n < 0 || k + 2 * n > 2 * MAX_POINTS_GLYPHE || (n == 0 && total > 0 && i >= MAX_TRACES)) {
      GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
      G.NB_TRACES = 0;
      G.DERNIER_CAR = -1;
      return;
    }
    ++i;
    G.TAB_PGN_POLICE[S(i)] = entete[0];
    G.TAB_TRACE_POLICE[S(i)] = G.TAB_TRACE_POLICE[S(i - 1)] + n;
    GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, std::span<std::int16_t>(TABCOR).subspan(S(k)), p + 4, 2 * n,
                                             statut);
    p += 4 + 4 * n;
    k += 2 * n;
  }
  G.NB_TRACES = i;
}


// ---- software text, markers and glyphs ---------------------------------------------

namespace {

using GKSDETA_MOD::GKSX_ATRES_G;
using GKSNCOOR_MOD::Capacites;
using GKSNCOOR_MOD::Primitive;

TableCoord TABCOR_TEXTE{}, TABCOR_MARQUE{};
std::array<float, MAX_POINTS_GLYPHE> TEXTX{}, TEXTY{};
std::array<float, GKSCOORD_MOD::MAX_POINTS> MARQX{}, MARQY{};
const Largeurs LARGEURS_VIDES{};

int ARRONDI(float v) { return GKSCOORD_MOD::GKSX_COORD_F_ARRONDI(v); }

// The string of the exchange area into the layout fields; false when empty.
bool COPIER_TEXTE() {
  auto& a = GKSX_ATRES_G;
  const std::string& t = GKSNCOOR_MOD::GKSX_NCOOR_G.CHAINE_TEXTE;
  const int n = std::min({GKSNCOOR_MOD::GKSX_NCOOR_G.LONG_CHAINE, int(GKSDETA_MOD::LONG_TEXTE_ES), int(t.size())});
  a.LONG_TEXTE = std::max(n, 0);
  for (int k = 0; k < a.LONG_TEXTE; ++k) a.TEXTE_ES[S(k)] = t[S(k)];
  return a.LONG_TEXTE >= 1;
}

int CODE(int k) { return static_cast<unsigned char>(GKSX_ATRES_G.TEXTE_ES[S(k)]); }

int SLOT() { return G.NUM_COURANT; }
bool SLOT_FICHIER() { return SLOT() >= 1 && SLOT() <= 3; }
const Largeurs& LARGEURS() { return SLOT_FICHIER() ? G.LARG_ENV_CAR_POLICE[S(SLOT())] : LARGEURS_VIDES; }
int ITALIQUE() { return G.LARG_ITALIQUE[S(SLOT())]; }
bool HORIZONTAL(int sens) { return sens == 0 || sens == 1 || sens < 0; }

// Moves the current point by du b + dv u, u = (-by, bx) the up vector.
void DEPLACER(float du, float dv) {
  auto& a = GKSX_ATRES_G;
  const float bx = a.VECTEUR_BASE[0], by = a.VECTEUR_BASE[1];
  a.POINT_COURANT[0] += du * bx - dv * by;
  a.POINT_COURANT[1] += du * by + dv * bx;
}

// The text position (buffer point 1, in WC) as current point and the base
// vector scaled to world units per font unit.
void POSITION_ET_ECHELLE() {
  auto& a = GKSX_ATRES_G;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_TOUT_DC_EN_WC();
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(1, a.POINT_COURANT[0], a.POINT_COURANT[1]);
  GKSX_OUTIT_P_CAL_ANGLE_TEXTE();
  const float echelle = a.HAUT_CAR > 0 ? a.TAILLE / float(a.HAUT_CAR) : 0.0f;
  a.VECTEUR_BASE[0] *= echelle;
  a.VECTEUR_BASE[1] *= echelle;
}

void EMPRISE_DANS_TAMPON() {
  auto& a = GKSX_ATRES_G;
  float x[5], y[5];
  for (int k = 0; k < 5; ++k) {
    x[k] = a.EMPRISE_X[S(k + 1)];
    y[k] = a.EMPRISE_Y[S(k + 1)];
  }
  GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(5, x, y);
}

// A font the driver draws itself (type 10): the driver's code when it has
// it, else error -70. True when the current font is such a font.
bool POLICE_DU_PILOTE(int code, Primitive PRIMITIVE, const Capacites& CAPA) {
  if (SLOT() != 0 || G.TYPE_POLICE[0] != TYPE_POLICE_PILOTE) return false;
  GKSX_ATRES_G.POLICE_PILOTE = G.PARAM_POLICE[0];
  if (CAPA[std::size_t(code)])
    GKSOUTIX_MOD::GKSX_OUTIX_P_APPELER(PRIMITIVE, code);
  else
    GKSMSG_MOD::P_ERREUR_GKS(-70);
  return true;
}

// Lands point (x, y) of a glyph, x scaled by fx and slanted.
void POSER(int x, int y, float fx, float pente, float& X, float& Y) {
  const auto& a = GKSX_ATRES_G;
  const float u = float(x) * fx + float(y) * pente, v = float(y);
  X = a.POINT_COURANT[0] + u * a.VECTEUR_BASE[0] - v * a.VECTEUR_BASE[1];
  Y = a.POINT_COURANT[1] + u * a.VECTEUR_BASE[1] + v * a.VECTEUR_BASE[0];
}

}  // namespace

void GKSX_OUTIT_P_CAL_ANGLE_TEXTE() {
  auto& a = GKSX_ATRES_G;
  const float ux = a.VECTEUR_HAUTEUR[0], uy = a.VECTEUR_HAUTEUR[1];
  const float n = std::sqrt(ux * ux + uy * uy);
  if (n > 0)
    a.VECTEUR_BASE = {uy / n, -ux / n};
  else
    a.VECTEUR_BASE = {1, 0};
}

int GKSX_OUTIT_F_CAL_LARG_HOR(const Largeurs& LARG, bool proportionnelle) {
  const auto& a = GKSX_ATRES_G;
  float w = 0;
  if (proportionnelle)
    for (int k = 0; k < a.LONG_TEXTE; ++k) w += float(LARG[S(CODE(k))]);
  else
    w = float(a.LONG_TEXTE) * float(LARG[65]);
  return ARRONDI(w * a.FACTEUR_TAILLE);
}

int GKSX_OUTIT_F_CAL_LARG_VER(const Largeurs& LARG, bool proportionnelle) {
  const auto& a = GKSX_ATRES_G;
  float w = 0;
  if (proportionnelle)
    for (int k = 0; k < a.LONG_TEXTE; ++k) w = std::max(w, float(LARG[S(CODE(k))]));
  else
    w = float(LARG[65]);
  return ARRONDI(w * a.FACTEUR_TAILLE);
}

void GKSX_OUTIT_P_CAL_DPL_ORI_ENV(const Largeurs& LARG, int& dx, int& dy) {
  auto& a = GKSX_ATRES_G;
  const int HE = a.HAUT_ENV_CAR, HC = a.HAUT_CAR, B = a.BASE_CAR, IT = ITALIQUE();
  const int n = a.LONG_TEXTE;
  const bool prop = G.PROPORTIONELLE[S(SLOT())];
  const int SP = ARRONDI(float(HC) * a.ESPACEMENT);
  const int ecarts = SP * (n - 1);
  const int h = a.ALIGNEMENT[0], v = a.ALIGNEMENT[1];
  const int sens = a.SENS;
  int W = 0, H = 0;
  if (HORIZONTAL(sens)) {
    a.ESPACE_CAR = SP - IT;
    W = GKSX_OUTIT_F_CAL_LARG_HOR(LARG, prop) + ecarts + IT;
    H = HE;
    if (sens == 0) {
      dx = h == 2 ? -(W / 2) : h == 3 ? -W : 0;
    } else {
      W = -W;
      dx = h == 2 ? -(W / 2) : h == 1 ? -W : 0;
    }
    dy = v == 1 ? -HE : v == 2 ? -(HC + B) : v == 3 ? -(HC / 2 + B) : v == 5 ? 0 : -B;
  } else {
    a.ESPACE_CAR = SP;
    W = GKSX_OUTIT_F_CAL_LARG_VER(LARG, prop) + IT;
    H = HE * n + ecarts;
    if (sens == 2) {
      dy = v == 1 ? -H : v == 2 ? HE - H - B - HC : v == 3 ? -(H / 2) : v == 5 ? 0 : -B;
    } else {
      H = -H;
      dy = v == 4 ? -H - B : v == 5 ? -H : v == 3 ? -(H / 2) : v == 2 ? HE - HC - B : 0;
    }
    dx = h == 1 ? 0 : h == 3 ? -W : -(W / 2);
  }
  a.LARG_ENV_TEXTE = W;
  a.HAUT_ENV_TEXTE = H;
}

void GKSX_OUTIT_P_FX_EMPRISE(float w, float h) {
  auto& a = GKSX_ATRES_G;
  const float x0 = a.POINT_COURANT[0], y0 = a.POINT_COURANT[1];
  const float bx = a.VECTEUR_BASE[0], by = a.VECTEUR_BASE[1];
  a.EMPRISE_X[1] = x0;
  a.EMPRISE_Y[1] = y0;
  a.EMPRISE_X[2] = x0 + w * bx;
  a.EMPRISE_Y[2] = y0 + w * by;
  a.EMPRISE_X[3] = a.EMPRISE_X[2] - h * by;
  a.EMPRISE_Y[3] = a.EMPRISE_Y[2] + h * bx;
  a.EMPRISE_X[4] = x0 - h * by;
  a.EMPRISE_Y[4] = y0 + h * bx;
}

void GKSX_OUTIT_P_CAL_EMPRISE(const Largeurs& LARG) {
  auto& a = GKSX_ATRES_G;
  int dx = 0, dy = 0;
  GKSX_OUTIT_P_CAL_DPL_ORI_ENV(LARG, dx, dy);
  const float px = a.POINT_COURANT[0], py = a.POINT_COURANT[1];
  DEPLACER(float(dx), float(dy));
  const int W = a.LARG_ENV_TEXTE, H = a.HAUT_ENV_TEXTE;
  GKSX_OUTIT_P_FX_EMPRISE(float(W), float(H));
  float e = float(ARRONDI(float(a.HAUT_CAR) * a.ESPACEMENT));
  const int sens = a.SENS, h = a.ALIGNEMENT[0], v = a.ALIGNEMENT[1];
  float da = 0, db = 0;
  if (HORIZONTAL(sens)) {
    if (h != 2) {
      float l = float(W);
      if (sens == 0 && h == 3) {
        l = -l;
        e = -e;
      } else if (sens != 0 && h == 1) {
        l = -l;
      } else if (sens != 0) {
        e = -e;
      }
      da = l + e;
    }
  } else if (v != 3) {
    float l = float(H);
    if (sens == 2 && (v == 1 || v == 2)) {
      l = -l;
      e = -e;
    } else if (sens != 2 && (v == 4 || v == 5)) {
      l = -l;
    } else if (sens != 2) {
      e = -e;
    }
    db = l + e;
  }
  const float bx = a.VECTEUR_BASE[0], by = a.VECTEUR_BASE[1];
  a.EMPRISE_X[5] = px + da * bx - db * by;
  a.EMPRISE_Y[5] = py + da * by + db * bx;
}

void GKSX_OUTIT_P_INIT_EMPRISE() {
  auto& a = GKSX_ATRES_G;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_TOUT_DC_EN_WC();
  float x = 0, y = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(1, x, y);
  for (int k = 1; k <= 5; ++k) {
    a.EMPRISE_X[S(k)] = x;
    a.EMPRISE_Y[S(k)] = y;
  }
  EMPRISE_DANS_TAMPON();
}

void GKSX_OUTIT_P_EMPRISE_TEXTE(const Largeurs& LARG) {
  POSITION_ET_ECHELLE();
  GKSX_OUTIT_P_CAL_EMPRISE(LARG);
  EMPRISE_DANS_TAMPON();
}

bool GKSX_OUTIT_F_VALIDE_TEXTE() {
  auto& a = GKSX_ATRES_G;
  int n = 0;
  for (int k = 0; k < a.LONG_TEXTE; ++k)
    if (GKSX_OUTIT_F_CAR_EXISTE(CODE(k))) a.TEXTE_ES[S(n++)] = a.TEXTE_ES[S(k)];
  a.LONG_TEXTE = n;
  if (n > 0) return true;
  GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_TEXTE_VIDE);
  return false;
}

void GKSX_OUTIT_P_CAL_DECOUPAGE(float w, float h, int& n) {
  GKSX_OUTIT_P_FX_EMPRISE(w, h);
  GKSTRANS_MOD::Rectangle f{};
  GKSTRANS_MOD::GKSX_TRANS_P_QL_FENETRE_COURANTE(f);
  float xmin = f[0], xmax = f[1], ymin = f[2], ymax = f[3];
  if (G.INDIC_PRIM[S(SLOT())] != INDIC_TEXTE) {
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(f[0], f[2], xmin, ymin);
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(f[1], f[3], xmax, ymax);
  }
  const auto& a = GKSX_ATRES_G;
  n = 0;
  int sx = 0, sy = 0;
  for (int k = 1; k <= 4; ++k) {
    const float x = a.EMPRISE_X[S(k)], y = a.EMPRISE_Y[S(k)];
    if (x >= xmin && x <= xmax && y >= ymin && y <= ymax) ++n;
    sx += x < xmin ? -1 : x > xmax ? 1 : 0;
    sy += y < ymin ? -1 : y > ymax ? 1 : 0;
  }
  if (n == 0 && std::abs(sx) != 4 && std::abs(sy) != 4) n = 1;
  if (n == 4)
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_MODE_DECOUPAGE_ZONE();
  else
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_MODE_DECOUPAGE_SEGMENT();
}

bool GKSX_OUTIT_F_AFFICHE_MARQUE(float x, float y) {
  GKSTRANS_MOD::Rectangle f{};
  GKSTRANS_MOD::GKSX_TRANS_P_QL_FENETRE_COURANTE(f);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(f[0], f[2], xmin, ymin);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(f[1], f[3], xmax, ymax);
  return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
}

void GKSX_OUTIT_P_ALLONGE_POINT(int p, int q) {
  const auto& a = GKSX_ATRES_G;
  const float demi = a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE * 0.5f;
  float xp = 0, yp = 0, xq = 0, yq = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(p, xp, yp);
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(q, xq, yq);
  const float d = std::sqrt((xq - xp) * (xq - xp) + (yq - yp) * (yq - yp));
  const float t = d > 0 ? demi / d : demi;
  GKSCOORD_MOD::GKSX_COORD_P_MODIFIER_POINT(p, xp - (xq - xp) * t, yp - (yq - yp) * t);
}

void GKSX_OUTIT_P_ALLONGE_LIGNE(int code, int n) {
  if (!(GKSX_ATRES_G.FACTEUR_LIGNE > 1.0f) || n < 2) return;
  if (code == 1 || code == 3) GKSX_OUTIT_P_ALLONGE_POINT(1, 2);
  if (code == 2 || code == 3) GKSX_OUTIT_P_ALLONGE_POINT(n, n - 1);
}

void GKSX_OUTIT_P_ECRIRE_CAR(int code, const TableCoord& TABCOR, float fx, Primitive PRIMITIVE,
                             const Capacites& CAPA) {
  using namespace GKSCOORD_MOD;
  auto& a = GKSX_ATRES_G;
  const int s = SLOT();
  if (!SLOT_FICHIER() || code < 0 || code > 255) return;
  if (G.NB_TRACES < 1 || G.TAB_NBP_POLICE[S(s)][S(code)] <= 0 || G.TAB_POS_POLICE[S(s)][S(code)] <= 0) return;
  const float pente = a.HAUT_ENV_CAR != 0 ? float(G.LARG_ITALIQUE[S(s)]) / float(a.HAUT_ENV_CAR) : 0.0f;
  const bool texte = G.INDIC_PRIM[S(s)] == INDIC_TEXTE;
  const int style = G.TYPE_POLICE[S(s)];
  auto suite = [](int c) { return c == 6 || c == 7 || c >= 9; };
  int t = 1;
  while (t <= G.NB_TRACES) {
    // A group: traces of codes 6, 7, 9 and above, closed by the first trace
    // of code 5 or less, or 8 (or by the glyph's last trace).
    int fin = t;
    while (fin < G.NB_TRACES && suite(G.TAB_PGN_POLICE[S(fin)])) ++fin;
    const int dernier = G.TAB_PGN_POLICE[S(fin)];
    const int p0 = G.TAB_TRACE_POLICE[S(t - 1)], p1 = G.TAB_TRACE_POLICE[S(fin)];
    for (int p = p0; p < p1; ++p)
      POSER(TABCOR[S(2 * (p - 1))], TABCOR[S(2 * (p - 1) + 1)], fx, pente, TEXTX[S(p - p0)], TEXTY[S(p - p0)]);
    GKSX_COORD_P_VIDER_LIGNES();
    if (dernier == 5 || dernier == 8 || suite(dernier)) {
      for (int k = t; k <= fin; ++k) {
        const int d = G.TAB_TRACE_POLICE[S(k - 1)] - p0;
        const int n = G.TAB_TRACE_POLICE[S(k)] - G.TAB_TRACE_POLICE[S(k - 1)];
        GKSX_COORD_P_AJOUTER_LIGNE();
        GKSX_COORD_P_FIXER_LIGNE(n, TEXTX.data() + d, TEXTY.data() + d);
      }
      if (texte) GKSX_COORD_P_TRANS_TOUT_WC_EN_DC();
      GKSOUTIX_MOD::GKSX_OUTIS_P_POLYGONE_INTERNE_SOFT(PRIMITIVE, CAPA);
      if (G.PLUS_CONTOUR_POLICE[S(s)]) {
        a.STYLE = GKSDETA_MOD::STYLE_CREUX;
        GKSOUTIX_MOD::GKSX_OUTIS_P_POLYGONE_INTERNE_SOFT(PRIMITIVE, CAPA);
        a.STYLE = style;
      }
    } else {
      // A line: the group's points as one line.
      GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
      GKSX_COORD_P_FIXER_LIGNE(p1 - p0, TEXTX.data(), TEXTY.data());
      if (texte) GKSX_COORD_P_TRANS_TOUT_WC_EN_DC();
      a.STYLE = GKSDETA_MOD::STYLE_CREUX;
      if (dernier == 4) {
        GKSOUTIX_MOD::GKSX_OUTIS_P_POLYGONE_INTERNE_SOFT(PRIMITIVE, CAPA);
      } else {
        if (dernier != 0) GKSX_OUTIT_P_ALLONGE_LIGNE(dernier, p1 - p0);
        GKSOUTIX_MOD::GKSX_OUTIS_P_POLYLIGNE_INTERNE_SOFT(PRIMITIVE, CAPA);
      }
      a.STYLE = style;
    }
    t = fin + 1;
  }
}

void GKSX_OUTIS_P_TEXTE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA) {
  using namespace GKSCOORD_MOD;
  auto& a = GKSX_ATRES_G;
  GKSOUTIX_MOD::GKSX_OUTIX_P_PREPARER(PRIMITIVE, CAPA);
  if (!COPIER_TEXTE() || POLICE_DU_PILOTE(16, PRIMITIVE, CAPA)) return;
  const int s = SLOT();
  if (!SLOT_FICHIER() || G.NUM_POLICE[S(s)] == 0 || a.POLICE == 0) return;
  if (!GKSX_OUTIT_F_VALIDE_TEXTE()) return;
  POSITION_ET_ECHELLE();
  const Largeurs& LARG = LARGEURS();
  int dx = 0, dy = 0;
  GKSX_OUTIT_P_CAL_DPL_ORI_ENV(LARG, dx, dy);
  DEPLACER(float(dx), float(dy));
  const int W = a.LARG_ENV_TEXTE, H = a.HAUT_ENV_TEXTE, HE = a.HAUT_ENV_CAR, IT = ITALIQUE();
  int vis = 0;
  GKSX_OUTIT_P_CAL_DECOUPAGE(float(W), float(H), vis);
  if (vis == 0 || (vis < 4 && a.PRECISION <= 0)) {
    GKSX_COORD_P_FIXER_MODE_DECOUPAGE_SEGMENT();
    return;
  }
  const float sp = float(a.ESPACE_CAR);
  const int sens = a.SENS;
  const bool vertical = !HORIZONTAL(sens);
  float d = 0, pas = 0;
  std::array<float, 2> axe{};
  if (sens == 1) DEPLACER(sp, 0);
  if (vertical) {
    const auto origine = a.POINT_COURANT;
    DEPLACER(float(W) * 0.5f, 0);
    pas = float(HE) + sp;
    if (sens == 2) {
      DEPLACER(0, -pas);
    } else {
      DEPLACER(0, sp);
      pas = -(float(HE) + sp);
    }
    axe = a.POINT_COURANT;
    a.POINT_COURANT = origine;
  }
  const bool prop = G.PROPORTIONELLE[S(s)];
  for (int k = 0; k < a.LONG_TEXTE; ++k) {
    const int c = CODE(k);
    GKSX_OUTIT_P_LIRE_CAR(c, TABCOR_TEXTE);
    float fx = a.FACTEUR_TAILLE;
    // Fixed pitch: every glyph stretched to the width of A (a glyph of width
    // 0 keeps its own).
    if (!prop && LARG[S(c)] != 0) fx = fx * float(LARG[65]) / float(LARG[S(c)]);
    const float w = float(LARG[S(c)]) * fx + float(IT);
    const float bx = a.VECTEUR_BASE[0], by = a.VECTEUR_BASE[1];
    if (vertical) {
      axe[0] += -pas * by;
      axe[1] += pas * bx;
      a.POINT_COURANT = {axe[0] - w * 0.5f * bx, axe[1] - w * 0.5f * by};
    } else if (sens == 1) {
      d = -w - sp;
      DEPLACER(d, 0);
    } else {
      DEPLACER(d, 0);
      d = w + sp;
    }
    int vc = 4;
    if (vis != 4) {
      GKSX_OUTIT_P_CAL_DECOUPAGE(w, float(HE), vc);
      if (vc < 4 && a.PRECISION != 2) continue;
    }
    if (vc > 0) GKSX_OUTIT_P_ECRIRE_CAR(c, TABCOR_TEXTE, fx, PRIMITIVE, CAPA);
  }
  GKSX_COORD_P_FIXER_MODE_DECOUPAGE_SEGMENT();
}

void GKSX_OUTIS_P_EMPRISE_TEXTE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA) {
  if (!COPIER_TEXTE()) {
    GKSX_OUTIT_P_INIT_EMPRISE();
    return;
  }
  if (POLICE_DU_PILOTE(17, PRIMITIVE, CAPA)) return;
  const int s = SLOT();
  // Without a font the extent collapses on the text position.
  if (SLOT_FICHIER() && G.NUM_POLICE[S(s)] != 0 && GKSX_OUTIT_F_VALIDE_TEXTE())
    GKSX_OUTIT_P_EMPRISE_TEXTE(LARGEURS());
  else
    GKSX_OUTIT_P_INIT_EMPRISE();
}

void GKSX_OUTIS_P_POLYMARQUE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA) {
  using namespace GKSCOORD_MOD;
  auto& a = GKSX_ATRES_G;
  GKSOUTIX_MOD::GKSX_OUTIX_P_PREPARER(PRIMITIVE, CAPA);
  int m = 0;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_MARQUE(m);
  int s = SLOT();
  if (G.NUM_POLICE[S(s)] == 1 && G.INDIC_PRIM[S(s)] == INDIC_MARQUE && m == 0 && CAPA[20]) {
    GKSOUTIX_MOD::GKSX_OUTIX_P_APPELER(PRIMITIVE, 20);
    return;
  }
  if (POLICE_DU_PILOTE(15, PRIMITIVE, CAPA)) return;
  if (m < 0 || m > 255 || !SLOT_FICHIER() || a.POLICE == 0) return;
  if (G.TAB_POS_POLICE[S(s)][S(m)] <= 0) {
    // The asterisk of marker font 1 stands for a missing glyph.
    if (G.NUM_POLICE[S(s)] != 1) {
      a.POLICE = 1;
      GKSX_OUTIT_P_ACTIVE_POLICE(INDIC_MARQUE);
      s = SLOT();
    }
    m = 2;
    if (!SLOT_FICHIER() || G.TAB_POS_POLICE[S(s)][S(m)] <= 0) return;
  }
  int n = 0;
  GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  for (int i = 1; i <= n; ++i) GKSX_COORD_P_QUEL_POINT(i, MARQX[S(i - 1)], MARQY[S(i - 1)]);
  const float echelle = a.HAUT_ENV_CAR != 0 ? a.TAILLE / float(a.HAUT_ENV_CAR) : 0.0f;
  const float hw = float(G.LARG_ENV_CAR_POLICE[S(s)][S(m)]) * echelle * 0.5f;
  const float hh = a.TAILLE * 0.5f;
  a.VECTEUR_BASE = {echelle, 0};
  GKSX_OUTIT_P_LIRE_CAR(m, TABCOR_MARQUE);
  for (int i = 0; i < n; ++i) {
    a.POINT_COURANT = {MARQX[S(i)], MARQY[S(i)]};
    int vis = 0;
    GKSX_OUTIT_P_CAL_DECOUPAGE(0, 0, vis);
    a.POINT_COURANT = {MARQX[S(i)] - hw, MARQY[S(i)] - hh};
    if (vis > 0 && GKSX_OUTIT_F_AFFICHE_MARQUE(MARQX[S(i)], MARQY[S(i)]))
      GKSX_OUTIT_P_ECRIRE_CAR(m, TABCOR_MARQUE, a.FACTEUR_TAILLE, PRIMITIVE, CAPA);
    GKSX_COORD_P_FIXER_MODE_DECOUPAGE_SEGMENT();
  }
}

bool GKSX_OUTIS_P_PRIMITIVE_SOFT(int code, GKSNCOOR_MOD::Primitive PRIMITIVE, const GKSNCOOR_MOD::Capacites& CAPA) {
  using namespace GKSNCOOR_MOD;
  switch (code) {
    case FC_ECHAPPEMENT: GKSOUTIX_MOD::GKSX_OUTIS_P_ECHAPPEMENT_SOFT(PRIMITIVE, CAPA); return true;
    case FC_POLYLIGNE: GKSOUTIX_MOD::GKSX_OUTIS_P_POLYLIGNE_SOFT(PRIMITIVE, CAPA); return true;
    case FC_POLYGONE: GKSOUTIX_MOD::GKSX_OUTIS_P_POLYGONE_SOFT(PRIMITIVE, CAPA); return true;
    case FC_POLYMARQUE: GKSX_OUTIS_P_POLYMARQUE_SOFT(PRIMITIVE, CAPA); return true;
    case FC_TEXTE: GKSX_OUTIS_P_TEXTE_SOFT(PRIMITIVE, CAPA); return true;
    case FC_EMPRISE_TEXTE: GKSX_OUTIS_P_EMPRISE_TEXTE_SOFT(PRIMITIVE, CAPA); return true;
    case FC_GDP: GKSOUTIX_MOD::GKSX_OUTIS_P_GDP_SOFT(PRIMITIVE, CAPA); return true;
    default: return false;
  }
}

}  // namespace GKSOUTIT_MOD
