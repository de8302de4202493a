// GKSWIN_MOD: the screen driver (see the header).
#include "Gkspro/GKSWIN_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

#include "Gksfen/GKSC_CONSOLE_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSWECHO_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSWIN_MOD {

TableFenetres GKSX_WIN_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSC_TRAME_MOD::Point;
namespace F = GKSC_FENETRE_MOD;
namespace T = GKSC_TRAME_MOD;
TableFenetres& G = GKSX_WIN_G;
Requetes REQUETES;

// Connection file values kept from one opening to the next.
std::string WNAME, ICONE;

const Capacites CAPA = [] {
  Capacites c{};
  for (int k : {1, 3, 4, 7, 8, 12, 13, 16, 17, 20, 27, 28, 34, 36}) c[std::size_t(k)] = true;
  return c;
}();

int COULEUR_PRIM() {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  return a.TAB_COULEUR_PRIM[std::size_t(std::clamp(a.NUM_COULEUR_PRIM, 0, 12))];
}

Poste& COURANT() { return G.POSTES[std::size_t(std::clamp(G.POSTE_COURANT, 0, NB_POSTES))]; }

void CLIPPING_WIN();

// The Dessin of the current slot.
Dessin& DESSIN() {
  Dessin& d = G.DESSIN;
  d.NUMERO = G.POSTE_COURANT;
  d.POSTE = &COURANT();
  d.DECOUPER = CLIPPING_WIN;
  d.MOTIF_PARTAGE = true;
  d.POLICE = &G.POLICE;
  return d;
}

int& ENTIER(int k) { return GKSPRED_MOD::GKSX_ATRPI_G.ENTIER_PILOTE[std::size_t(k)]; }

// ---- clipping ---------------------------------------------------------------------------
void CLIPPING_WIN() {
  Poste& p = COURANT();
  std::array<int, 4> clip{0, 0, p.LARGEUR - 1, p.HAUTEUR - 1};
  if (GKSX_NCOOR_G.CODE_FONCTION < FC_ATTENDRE_POINT) {
    const std::array<int, 4> k = GKSX_WIN_RECTANGLE_NOYAU(p.HAUTEUR);
    clip = {std::max(k[0], 0), std::max(k[1], 0), std::min(k[2], p.LARGEUR - 1), std::min(k[3], p.HAUTEUR - 1)};
  }
  GKSX_WIN_FX_DECOUPE(G.POSTE_COURANT, p, clip);
}

// ---- connection file --------------------------------------------------------------------
std::string SANS_BLANCS(std::string s, std::size_t max) {
  s = s.substr(0, std::min(s.size(), max));
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

// Reads the connection file from its unit; false on a faulty record.
bool LIRE_CONNEXION(int unite, bool& existante, Poignee& fenetre) {
  std::string l;
  int ier = 0;
  UNITES_MOD::LIRE_LIGNE(unite, l, ier);
  if (ier != 0) return false;
  std::size_t i = l.find_first_not_of(" \t.");
  if (i == std::string::npos) return false;
  const char c = char(std::toupper(static_cast<unsigned char>(l[i])));
  if (c != 'T' && c != 'F') return false;
  existante = c == 'T';
  UNITES_MOD::LIRE_LIGNE(unite, l, ier);
  if (ier != 0) return false;
  if (existante) {
    try {
      fenetre = Poignee(std::stoll(l));
    } catch (...) {
      return false;
    }
    return true;
  }
  WNAME = SANS_BLANCS(l, 80);
  if (WNAME.empty()) return false;
  UNITES_MOD::LIRE_LIGNE(unite, l, ier);
  ICONE = ier == 0 ? SANS_BLANCS(l, 1024) : std::string();
  if (ICONE.empty()) ICONE = " ";
  return true;
}

// ---- workstation functions -----------------------------------------------------------------
void FP_FERMER_POSTE_PARAM(int slot) {
  Poste& p = G.POSTES[std::size_t(slot)];
  p.FENETRE = 0;
  p.ID = 0;
  G.NB_POSTES_WIN = std::max(G.NB_POSTES_WIN - 1, 0);
  G.ID_POSTE_SELECTE = 0;
  F::GKSC_FX_FENETRE_ACTIVE(G.FENETRE_ACTIVE_INIT);
  F::GKSC_FX_FOCUS(G.FENETRE_FOCUS_INIT);
}

void EFFACER_POSTE_WIN() {
  Poste& p = COURANT();
  const int n = G.POSTE_COURANT;
  T::GKSC_FX_MODE_TRACE(n, T::R2_COPYPEN);
  p.DECOUPE_OLD = {0, 0, p.LARGEUR - 1, p.HAUTEUR - 1};
  GKSX_WIN_P_FX_CRAYON(DESSIN(), 1, 0);
  GKSX_WIN_P_FX_PINCEAU(DESSIN(), 0);
  T::GKSC_FX_DECOUPAGE(n, 0, 0, p.LARGEUR - 1, p.HAUTEUR - 1);
  T::GKSC_RECTANGLE(n, 1, 0, 0, 0, 0, p.LARGEUR - 1, p.HAUTEUR - 1);
}

// The first opening of the session: the workstation table emptied and the
// window active and focused before the first one remembered.
void PREMIERE_OUVERTURE_WIN() {
  for (Poste& p : G.POSTES) p = Poste{};
  G.ID_POSTE_SELECTE = G.NB_POSTES_WIN = 0;
  G.MOTIF = 0;
  if (G.FENETRE_ACTIVE_INIT == 0) {
    G.FENETRE_ACTIVE_INIT = F::GKSC_QL_FENETRE_ACTIVE();
    G.FENETRE_FOCUS_INIT = F::GKSC_QL_FOCUS();
  }
}

// A free slot taken for the workstation being opened and made current.
// Returns its number, 0 when all are taken (GKS error 42 sent).
int RESERVER_POSTE_WIN() {
  int slot = 0;
  for (int s = 1; s <= NB_POSTES && !slot; ++s)
    if (G.POSTES[std::size_t(s)].ID == 0) slot = s;
  if (!slot) {
    GKSMSG_MOD::P_ERREUR_GKS(42);
    return 0;
  }
  Poste& p = G.POSTES[std::size_t(slot)];
  const int style = p.STYLE_REMPLISSAGE_OLD;  // the pattern made last outlives the slot
  p = Poste{};
  p.STYLE_REMPLISSAGE_OLD = style;
  p.ID = GKSX_NCOOR_G.POSTE_COURANT;
  G.POSTE_COURANT = slot;
  G.ID_POSTE_SELECTE = p.ID;
  ++G.NB_POSTES_WIN;
  return slot;
}

// The window of slot: an existing one attached, or a new one sized from
// the driver's integers 5 to 8 (pixels) plus its frame and title, kept
// within the screen. Gives its handle in p.FENETRE, 0 when it failed.
void FENETRE_POSTE_WIN(Poste& p, int slot, bool existante, Poignee fenetre, int bitmap) {
  p.EXISTANTE = existante;
  if (existante) {
    F::GKSC_ATTACHER_FENETRE(fenetre, slot, bitmap);
    p.FENETRE = F::GKSC_POIGNEE(slot) == fenetre ? fenetre : 0;
    return;
  }
  const int cadre_x = F::GKSC_QL_METRIQUE_SYSTEME(F::SM_CXFRAME), cadre_y = F::GKSC_QL_METRIQUE_SYSTEME(F::SM_CYFRAME);
  const int titre = F::GKSC_QL_METRIQUE_SYSTEME(F::SM_CYCAPTION) - F::GKSC_QL_METRIQUE_SYSTEME(F::SM_CYBORDER);
  const int l = std::min(std::abs(ENTIER(6) - ENTIER(5)) + 2 * cadre_x + 1, F::GKSC_QL_METRIQUE_SYSTEME(F::SM_CXSCREEN));
  const int h =
      std::min(std::abs(ENTIER(8) - ENTIER(7)) + 2 * cadre_y + titre + 1, F::GKSC_QL_METRIQUE_SYSTEME(F::SM_CYSCREEN));
  p.FENETRE = F::GKSC_CREER_FENETRE(WNAME, F::WS_OVERLAPPEDWINDOW, std::min(ENTIER(5), ENTIER(6)),
                                    std::min(ENTIER(7), ENTIER(8)), l - 2 * cadre_x, h - 2 * cadre_y - titre, 0, 0,
                                    G.INSTANCE, slot, bitmap);
}

// The open window's drawing state: its device context, its client size
// written back as the driver's integers 5 to 8, the palette and colours,
// the input font (driver parameter 10) and no pen, brush or clip yet.
void INSTALLER_POSTE_WIN(Poste& p, int slot) {
  p.HDC = F::GKSC_QL_DC(p.FENETRE);
  int gauche = 0, haut = 0;
  F::GKSC_QL_RECTANGLE_CLIENT(p.FENETRE, gauche, haut, p.LARGEUR, p.HAUTEUR);
  ENTIER(5) = 0;
  ENTIER(6) = p.LARGEUR - 1;
  ENTIER(7) = 0;
  ENTIER(8) = p.HAUTEUR - 1;
  GKSPRED_MOD::GKSX_PRED_P_MAJ_ATTRIBUT_PILOTE();
  if (T::GKSC_CREER_PALETTE(slot, GKSX_WIN_NB_COULEURS()) == 0) {
    GKSMSG_MOD::P_ERREUR_GKS(-300);
  } else {
    int r, v, b;
    if (const int e = GKSX_WIN_F_CHARGE_COULEUR(slot, p, -1, r, v, b); e != 0) GKSMSG_MOD::P_ERREUR_GKS(e);
  }
  // The input font: driver parameter 10 in the font sub-file.
  G.POLICE.NUMERO = G.POLICE.HAUTEUR = 0;
  GKSDETA_MOD::GKSX_ATRES_G.POLICE_PILOTE = ENTIER(10);
  if (GKSX_WIN_P_FX_POLICE(DESSIN(), true) == 0) {
    for (std::size_t c = 0; c < 256; ++c) p.LARG_ENV_CAR_ENTREE[c] = G.POLICE.LARGEURS[c];
    p.HAUT_CAR = G.POLICE.ASCENDANT;
    p.BASE_CAR = G.POLICE.DESCENDANT;
  }
  G.DESSIN.POINTS.clear();
  p.NB_EP_MIN_LIGNE_OLD = p.COULEUR_CRAYON_OLD = p.COULEUR_PINCEAU_OLD = -1;
  p.DECOUPE_OLD = {0, 0, 0, 0};
}

// Opens a workstation in a window of the screen: a slot taken, the window
// attached or created, its drawing state set, shown and cleared when new.
void OUVRIR_POSTE_WIN() {
  if (G.PREMIERE_OUVERTURE) PREMIERE_OUVERTURE_WIN();
  const int slot = RESERVER_POSTE_WIN();
  if (!slot) return;
  Poste& p = G.POSTES[std::size_t(slot)];
  // The connection file names the window to draw in, or its title and icon.
  bool existante = false;
  Poignee fenetre = 0;
  if (GKSX_NCOOR_G.CONNEXION <= 0 || !LIRE_CONNEXION(GKSX_NCOOR_G.CONNEXION, existante, fenetre)) {
    existante = false;
    WNAME = "GKS";
    ICONE.clear();
  }
  if (G.PREMIERE_OUVERTURE) {
    G.PREMIERE_OUVERTURE = false;
    G.INSTANCE = F::GKSC_QL_MOT_FENETRE(G.FENETRE_ACTIVE_INIT, F::GWL_HINSTANCE);
    F::GKSC_INIT_CLASSE(G.INSTANCE, G.FENETRE_ACTIVE_INIT, ICONE, existante ? 1 : 0);
  }
  int bitmap = ENTIER(9) != 0 ? 1 : 0;
  FENETRE_POSTE_WIN(p, slot, existante, fenetre, bitmap);
  p.HDC_BITMAP = bitmap;
  if (p.FENETRE == 0) {
    FP_FERMER_POSTE_PARAM(slot);
    GKSMSG_MOD::P_ERREUR_GKS(-110);
    return;
  }
  INSTALLER_POSTE_WIN(p, slot);
  if (!existante) {
    F::GKSC_MONTRER_FENETRE(p.FENETRE, F::SW_SHOW);
    EFFACER_POSTE_WIN();
  }
}

void FERMER_POSTE_WIN() {
  const int slot = G.POSTE_COURANT;
  if (slot < 1 || slot > NB_POSTES || G.POSTES[std::size_t(slot)].ID == 0) return;
  Poste& p = G.POSTES[std::size_t(slot)];
  if (!p.EXISTANTE) {
    F::GKSC_MONTRER_FENETRE(p.FENETRE, F::SW_HIDE);
    F::GKSC_DETRUIRE_FENETRE(p.FENETRE);
  }
  FP_FERMER_POSTE_PARAM(slot);
}

// Sub-code 36: the echo colours of an input request and the whole window as
// the clip rectangle.
void INIT_ATTRIBUTS_ENTREE_WIN() {
  auto& t = GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM;
  const int p = ENTIER(12), code = GKSX_NCOOR_G.CODE_FONCTION;
  if (code == FC_ATTENDRE_POINT || code == FC_ATTENDRE_LIGNE) {
    if (t[6] == 0) t[6] = p;
  } else {
    if (t[1] == 0) t[1] = p;
    if (code == FC_ATTENDRE_VALEUR && t[5] == 0 && t[6] == 0) {
      t[6] = p / 256;
      t[5] = p - 256 * t[6];
    }
  }
  Poste& s = COURANT();
  s.DECOUPE_OLD = {0, 0, s.LARGEUR - 1, s.HAUTEUR - 1};
  T::GKSC_FX_DECOUPAGE(G.POSTE_COURANT, 0, 0, s.LARGEUR - 1, s.HAUTEUR - 1);
}

void MATRICE_CELLULES_WIN(std::int16_t* m) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  CLIPPING_WIN();
  const Poste& p = COURANT();
  int px = 0, py = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.COIN_P[0], a.COIN_P[1], px, py);
  auto& d = a.DIM_CELLULES;
  switch (a.OPERATION_CELLULES) {
    case 0: T::GKSC_DESSINER_CELLULES(G.POSTE_COURANT, px, p.HAUTEUR - py - d[6], d[1], d[2], d[3], d[4], d[5], d[6], m); break;
    case 1: T::GKSC_LIRE_CELLULES(G.POSTE_COURANT, px, p.HAUTEUR - py - d[6], d[1], d[2], d[3], d[4], d[5], d[6], m); break;
    case 2: {
      int qx = 0, qy = 0;
      GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.COIN_Q[0], a.COIN_Q[1], qx, qy);
      d[5] = std::abs(qx - px) + 1;
      d[6] = std::abs(qy - py) + 1;
      break;
    }
    default: std::puts(" GKS: Pb ACTION inconnue dans P_MATRICE_CELLULES_WIN"); break;
  }
}

void REQUETE(Requete r) {
  if (r) {
    r(GKSX_WIN_P_PRIMITIVE, CAPA);
  } else {
    GKSX_NCOOR_G.RESULTAT = 0;  // no input device: status none
  }
}

}  // namespace

// ---- entry ------------------------------------------------------------------------------
void GKSX_WIN_P_SELECTE() {
  if (GKSX_NCOOR_G.CODE_FONCTION > 0) GKSX_WIN_P_SELECTE_POSTE();
}

void GKSX_WIN_P_SELECTE_POSTE() {
  const int id = GKSX_NCOOR_G.POSTE_COURANT;
  if (id == G.ID_POSTE_SELECTE) return;
  for (int s = 1; s <= NB_POSTES; ++s)
    if (G.POSTES[std::size_t(s)].ID == id) {
      G.POSTE_COURANT = s;
      break;
    }
  G.ID_POSTE_SELECTE = id;
}

void GKSX_MODS_P_MODULE_SORTIE_WIN(std::int16_t* matrice) {
  GKSX_WIN_P_SELECTE();
  const int code = GKSX_NCOOR_G.CODE_FONCTION;
  switch (code) {
    case FC_COULEUR_PREDEFINIE: GKSX_WIN_P_QL_COULEUR_PRED(G.POSTE_COURANT, COURANT()); break;
    case FC_PRESENCE:
    case FC_CLASSE: GKSX_NCOOR_G.PARAM_ENTREE = 1; break;
    case FC_CATEGORIE: GKSX_NCOOR_G.PARAM_ENTREE = 2; break;
    case FC_OUVRIR: OUVRIR_POSTE_WIN(); break;
    case FC_FERMER: FERMER_POSTE_WIN(); break;
    case FC_EFFACER: EFFACER_POSTE_WIN(); break;
    case FC_CELLULES: MATRICE_CELLULES_WIN(matrice); break;
    case FC_ATTENDRE_POINT: REQUETE(REQUETES.POINT); break;
    case FC_ATTENDRE_LIGNE: REQUETE(REQUETES.LIGNE); break;
    case FC_ATTENDRE_CHOIX: REQUETE(REQUETES.CHOIX); break;
    case FC_ATTENDRE_TEXTE: REQUETE(REQUETES.TEXTE); break;
    case FC_ATTENDRE_VALEUR: REQUETE(REQUETES.VALEUR); break;
    case FC_QL_COULEUR: GKSX_WIN_P_QL_COULEUR(G.POSTE_COURANT, COURANT(), ENTIER(2) > 2 ? 1 : 0); break;
    case FC_FX_COULEUR: GKSX_WIN_P_FX_COULEUR(G.POSTE_COURANT, COURANT()); break;
    default: GKSOUTIT_MOD::GKSX_OUTIS_P_PRIMITIVE_SOFT(code, GKSX_WIN_P_PRIMITIVE, CAPA); break;  // 4 to 9, 11
  }
  // What was drawn reaches the screen at the end of each call.
  if (code > FC_OUVRIR && G.POSTE_COURANT >= 1 && G.POSTE_COURANT <= NB_POSTES && COURANT().ID != 0)
    F::GKSC_PRESENTER(G.POSTE_COURANT);
}

void GKSX_WIN_P_PRIMITIVE(int& code) {
  switch (code) {
    case PR_SEGMENT: GKSX_WIN_P_SEGMENT_WIN(DESSIN()); break;
    case PR_LIGNE:
    case PR_LIGNE_EPAISSE:
    case PR_LIGNE_STYLE:
    case PR_LIGNE_STYLE_EPAISSE: GKSX_WIN_P_POLYLIGNE_WIN(DESSIN()); break;
    case PR_CONTOURS: GKSX_WIN_P_POLYGONE_CREUX_WIN(DESSIN(), 1); break;
    case PR_CONTOURS_EPAIS: GKSX_WIN_P_POLYGONE_CREUX_WIN(DESSIN(), 2); break;
    case PR_SOMMETS_PLEIN:
    case PR_SOMMETS_MOTIF:
    case PR_SOMMETS_HACHURE: GKSX_WIN_P_POLYGONE_DECOUPE_WIN(DESSIN()); break;
    case PR_POINTS: GKSX_WIN_P_MARQUE_POINT_WIN(DESSIN()); break;
    case PR_TEXTE_PILOTE: GKSX_WIN_P_TEXTE_WIN(DESSIN()); break;
    case PR_EMPRISE_PILOTE: GKSX_WIN_P_EMPRISE_TEXTE_WIN(DESSIN()); break;
    case PR_MODE_AFFICHAGE:
      T::GKSC_FX_MODE_TRACE(G.POSTE_COURANT, GKSX_NCOOR_G.PARAM_ENTREE == MODE_XOR ? T::R2_XORPEN : T::R2_COPYPEN);
      break;
    case 27:
    case 28: GKSWECHO_MOD::GKSX_WIN_P_CONTEXTE(code); break;
    case 29: GKSWECHO_MOD::GKSX_WIN_P_AFFICHE_BOITE_WIN(); break;
    case 30: GKSATREN_MOD::GKSX_ATREN_G.PREM_LIGNE = GKSX_NCOOR_G.PARAM_ENTREE; break;
    case 31: GKSATREN_MOD::GKSX_ATREN_G.DERN_LIGNE = GKSX_NCOOR_G.PARAM_ENTREE; break;
    case 32: GKSATREN_MOD::GKSX_ATREN_G.CHOIX = GKSX_NCOOR_G.PARAM_ENTREE; break;
    case 33: GKSWECHO_MOD::GKSX_WIN_P_AFFICHE_MENU_WIN(); break;
    case 35: GKSWECHO_MOD::GKSX_WIN_P_AFFICHE_TEXTE_WIN(); break;
    case 36: INIT_ATTRIBUTS_ENTREE_WIN(); break;
    default: break;
  }
}

void GKS_PARAMETRER_POSTE(std::string_view titre) {
  std::size_t n = titre.find_last_not_of(' ');
  n = n == std::string_view::npos ? 1 : n + 1;
  F::GKSC_FX_TITRE(G.POSTE_COURANT, titre.substr(0, std::min(n, titre.size())));
}

void GKSWIN_INSTALLER_ENTREE(const Requetes& r) { REQUETES = r; }

void GKS_INIT_TERMINAL(int, int, int, int, int) {
  // The terminal is the frame and the console: it keeps activation and focus.
  G.FENETRE_ACTIVE_INIT = F::GKSC_QL_FENETRE_ACTIVE();
  G.FENETRE_FOCUS_INIT = F::GKSC_QL_FOCUS();
}

void GKS_PARAMETRER_TERMINAL(int comportement, std::string_view message) {
  GKSC_CONSOLE_MOD::GKSC_FX_COMPORTEMENT_FIN(comportement);
  message = message.substr(0, message.find('\0'));
  if (message.find_first_not_of(' ') != std::string_view::npos) GKSC_CONSOLE_MOD::GKSC_FX_MESSAGE(1, message);
}

void GKS_FIN_TERMINAL(int code_sortie) {
  if (G.NB_POSTES_WIN > 0) GKSC_CONSOLE_MOD::GKSC_FIN_PROGRAMME(code_sortie, std::cin, std::cout, isatty(0) == 1);
}

// ---- attributes -------------------------------------------------------------------------
void GKSX_WIN_P_FX_CRAYON(Dessin& d, int largeur, int couleur) {
  if (largeur == d.POSTE->NB_EP_MIN_LIGNE_OLD && couleur == d.POSTE->COULEUR_CRAYON_OLD) return;
  d.POSTE->COULEUR_CRAYON_OLD = couleur;
  d.POSTE->NB_EP_MIN_LIGNE_OLD = largeur;
}

void GKSX_WIN_P_FX_PINCEAU(Dessin& d, int couleur) {
  if (couleur != d.POSTE->COULEUR_PINCEAU_OLD) d.POSTE->COULEUR_PINCEAU_OLD = couleur;
}

void GKSX_WIN_P_FX_ATTRIBUTS_LIGNE(Dessin& d) {
  GKSX_WIN_P_FX_CRAYON(d, GKSDETA_MOD::GKSX_ATRES_G.EPAISSEUR_TRAIT, COULEUR_PRIM());
  d.DECOUPER();
}

void GKSX_WIN_P_FX_ATTRIBUTS_CONTOUR(Dessin& d) {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  switch (a.STYLE) {
    case GKSDETA_MOD::STYLE_CREUX:
    case GKSDETA_MOD::STYLE_HACHURE: GKSX_WIN_P_FX_ATTRIBUTS_LIGNE(d); break;
    case GKSDETA_MOD::STYLE_PLEIN:
      GKSX_WIN_P_FX_CRAYON(d, 1, COULEUR_PRIM());
      GKSX_WIN_P_FX_PINCEAU(d, COULEUR_PRIM());
      d.DECOUPER();
      break;
    case GKSDETA_MOD::STYLE_MOTIF:
      if (d.POSTE->STYLE_REMPLISSAGE_OLD != a.INDEX_STYLE || d.POSTE->COULEUR_PINCEAU_OLD != COULEUR_PRIM()) {
        G.MOTIF = T::GKSC_CREER_MOTIF(d.NUMERO, a.LARG_MOTIF, a.HAUT_MOTIF, a.MOTIF.data());
        if (d.MOTIF_PARTAGE) {
          for (Poste& p : G.POSTES) p.STYLE_REMPLISSAGE_OLD = a.INDEX_STYLE;
        } else {
          d.POSTE->STYLE_REMPLISSAGE_OLD = a.INDEX_STYLE;
        }
        d.POSTE->COULEUR_PINCEAU_OLD = COULEUR_PRIM();
      }
      d.DECOUPER();
      break;
    default: break;
  }
}

// ---- clipping (shared) ------------------------------------------------------------------
std::array<int, 4> GKSX_WIN_RECTANGLE_NOYAU(int hauteur) {
  int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_DECOUPAGE_PIXEL(xmin, xmax, ymin, ymax);
  return {xmin, hauteur - ymax - 1, xmax, hauteur - ymin - 1};
}

void GKSX_WIN_FX_DECOUPE(int numero, Poste& p, const std::array<int, 4>& clip) {
  if (clip == p.DECOUPE_OLD) return;
  p.DECOUPE_OLD = clip;
  T::GKSC_FX_DECOUPAGE(numero, clip[0], clip[1], clip[2], clip[3]);
}

// ---- output primitives (shared) --------------------------------------------------------------
void GKSX_WIN_P_AJOUTE_POINT(Dessin& d, int x, int y) {
  if (int(d.POINTS.size()) >= 4 * MAX_POINTS) return;  // a runaway outline is cut
  d.POINTS.push_back({x, d.POSTE->HAUTEUR - y - 1});
}

void GKSX_WIN_P_AFFICHE_LIGNE(Dessin& d) {
  const int n = int(d.POINTS.size());
  if (n >= 2) {
    const int c = COULEUR_PRIM();
    T::GKSC_POLYLIGNE(d.NUMERO, d.POSTE->NB_EP_MIN_LIGNE_OLD, c, d.POINTS.data(), n);
    const Point& a = d.POINTS.front();
    const Point& b = d.POINTS.back();
    if (a.X != b.X || a.Y != b.Y) T::GKSC_POINT(d.NUMERO, c, b.X, b.Y);  // the line leaves out its last pixel
  }
  d.POINTS.clear();
}

void GKSX_WIN_P_AFFICHE_POLYGONE(Dessin& d, int largeur_bord, int couleur_bord, int couleur_fond) {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const int n = int(d.POINTS.size());
  if (a.STYLE == GKSDETA_MOD::STYLE_MOTIF && n >= 3) {
    T::GKSC_FX_DECOUPAGE_POLYGONE(d.NUMERO, d.POINTS.data(), n);
    int x0 = d.POINTS[0].X, x1 = x0, y0 = d.POINTS[0].Y, y1 = y0;
    for (const Point& p : d.POINTS) {
      x0 = std::min(x0, p.X);
      x1 = std::max(x1, p.X);
      y0 = std::min(y0, p.Y);
      y1 = std::max(y1, p.Y);
    }
    T::GKSC_FX_COULEUR_HACHURE(d.NUMERO, couleur_bord);
    T::GKSC_REMPLIR_MOTIF(d.NUMERO, x0, y0, a.LARG_MOTIF, a.HAUT_MOTIF, x1, y1);
    d.POSTE->DECOUPE_OLD = {0, 0, 0, 0};
  } else if (n >= 2) {
    T::GKSC_POLYGONE(d.NUMERO, largeur_bord, couleur_bord, couleur_fond, d.POINTS.data(), n);
  }
  d.POINTS.clear();
}

void GKSX_WIN_P_POLYLIGNE_POSTE(Dessin& d, int extra) {
  int n = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  if (n < 1) return;
  float x0, y0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(1, x0, y0);
  int dernier_i = -1, dernier_j = -1;
  for (int i = 2; i <= n + extra; ++i) {
    const int k = (i - 1) % n + 1;
    float x1, y1;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(k, x1, y1);
    const float sx = x1, sy = y1;
    float ax = x0, ay = y0;
    bool visible = false;
    GKSCOORD_MOD::GKSX_COORD_P_DECOUPER_SEGMENT(ax, ay, x1, y1, visible);
    if (visible) {
      int pi, pj;
      GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(ax, ay, pi, pj);
      if (pi != dernier_i || pj != dernier_j || d.POINTS.empty()) GKSX_WIN_P_AJOUTE_POINT(d, pi, pj);
      GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(x1, y1, pi, pj);
      GKSX_WIN_P_AJOUTE_POINT(d, pi, pj);
      dernier_i = pi;
      dernier_j = pj;
    } else {
      GKSX_WIN_P_AFFICHE_LIGNE(d);
    }
    x0 = sx;
    y0 = sy;
  }
  GKSX_WIN_P_AFFICHE_LIGNE(d);
}

void GKSX_WIN_P_POLYLIGNE_WIN(Dessin& d) {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  GKSX_WIN_P_FX_ATTRIBUTS_LIGNE(d);
  GKSCOORD_MOD::GKSX_COORD_P_ELARGIR_RECTANGLE_DECOUPAGE(a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE,
                                                         a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE);
  GKSX_WIN_P_POLYLIGNE_POSTE(d, 0);
}

void GKSX_WIN_P_POLYGONE_CREUX_WIN(Dessin& d, int extra) {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  GKSX_WIN_P_FX_ATTRIBUTS_LIGNE(d);
  GKSCOORD_MOD::GKSX_COORD_P_ELARGIR_RECTANGLE_DECOUPAGE(a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE,
                                                         a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE);
  int lignes = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_LIGNES(lignes);
  for (int l = 1; l <= lignes; ++l) {
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(l);
    GKSX_WIN_P_POLYLIGNE_POSTE(d, extra);
  }
}

void GKSX_WIN_P_SEGMENT_WIN(Dessin& d) {
  GKSX_WIN_P_FX_ATTRIBUTS_LIGNE(d);
  int i[2], j[2];
  GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(i, j);
  GKSX_WIN_P_AJOUTE_POINT(d, i[0], j[0]);
  GKSX_WIN_P_AJOUTE_POINT(d, i[1], j[1]);
  GKSX_WIN_P_AFFICHE_LIGNE(d);
}

void GKSX_WIN_P_POLYGONE_DECOUPE_WIN(Dessin& d) {
  int etape = 0, x = 0, y = 0;
  GKSX_NCOOR_P_QL_PARAM_ENTREE(etape);
  switch (etape) {
    case SOMMETS_DEBUT: GKSX_WIN_P_FX_ATTRIBUTS_CONTOUR(d); break;
    case SOMMETS_PREMIER:
      GKSX_NCOOR_P_QL_COORD_PRIM_PIXEL(x, y);
      if (d.PREMIER_ATTENDU) {
        d.PREMIER_X = x;
        d.PREMIER_Y = y;
        d.PREMIER_ATTENDU = false;
      } else {
        GKSX_WIN_P_AJOUTE_POINT(d, d.PREMIER_X, d.PREMIER_Y);
      }
      GKSX_WIN_P_AJOUTE_POINT(d, x, y);
      break;
    case SOMMETS_SUIVANT:
      GKSX_NCOOR_P_QL_COORD_PRIM_PIXEL(x, y);
      GKSX_WIN_P_AJOUTE_POINT(d, x, y);
      break;
    case SOMMETS_FIN: {
      GKSX_WIN_P_AJOUTE_POINT(d, d.PREMIER_X, d.PREMIER_Y);
      const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
      const int bord = a.STYLE == GKSDETA_MOD::STYLE_CREUX ? a.EPAISSEUR_TRAIT : 1;
      GKSX_WIN_P_AFFICHE_POLYGONE(d, bord, COULEUR_PRIM(), COULEUR_PRIM());
      d.PREMIER_ATTENDU = true;
      break;
    }
    default: break;
  }
}

void GKSX_WIN_P_MARQUE_POINT_WIN(Dessin& d) {
  GKSX_WIN_P_FX_ATTRIBUTS_LIGNE(d);
  int n = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  const int c = COULEUR_PRIM();
  for (int i = 1; i <= n; ++i) {
    float x, y;
    int pi, pj;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(i, x, y);
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(x, y, pi, pj);
    T::GKSC_POINT(d.NUMERO, c, pi, d.POSTE->HAUTEUR - pj - 1);
  }
  d.POINTS.clear();
}

// ---- text (shared) -----------------------------------------------------------------------
int GKSX_WIN_P_FX_POLICE(Dessin& d, bool entree) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  PoliceCourante& pc = *d.POLICE;
  int h = ENTIER(11);
  if (!entree) {
    float X0, Y0, X1, Y1;
    int i0, j0, i1, j1;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(0, 1.5f * a.TAILLE, X1, Y1);
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(0, 0, X0, Y0);
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(X1, Y1, i1, j1);
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(X0, Y0, i0, j0);
    h = j1 - j0 + 1;
  }
  const int numero = a.POLICE_PILOTE;
  if (pc.NUMERO != 0 && numero == pc.NUMERO && h == pc.HAUTEUR) return 0;
  int unite = 0, statut = 0, fait = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_SOUS_FIC_PILOTE, unite);
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(unite, GKSPRED_MOD::GKSX_ATRPI_G.CHAINE_PILOTE[2], "", statut);
  if (statut != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(-102);
  } else {
    for (;;) {
      int n = 0, graisse = 0, italique = 0, jeu = 0;
      std::string face;
      GKSLIRP_MOD::Liste l(unite);
      l.entier(n).entier(graisse).entier(italique).entier(jeu).texte(face, 32);
      if (!l.ok()) {
        GKSMSG_MOD::P_ERREUR_GKS(72);
        break;
      }
      if (n == numero) {
        fait = T::GKSC_CREER_POLICE(d.NUMERO, h, graisse, italique, jeu, face);
        break;
      }
    }
    UNITES_MOD::FERMER(unite);
  }
  if (!fait) fait = T::GKSC_CREER_POLICE(d.NUMERO, h, 0, 0, 0, "Courier");
  if (!fait) {
    GKSMSG_MOD::P_ERREUR_GKS(-111);
    return 1;
  }
  pc.NUMERO = numero;
  pc.HAUTEUR = h;
  std::array<int, 256> l{};
  T::GKSC_QL_LARGEURS_CAR(d.NUMERO, l, pc.ASCENDANT, pc.DESCENDANT);
  for (std::size_t c = 0; c < 256; ++c) pc.LARGEURS[c] = std::int16_t(l[c]);
  return 0;
}

namespace {

// The kernel's character body from the font in force.
void DIMENSIONS_TEXTE(const PoliceCourante& pc) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  a.FACTEUR_TAILLE = 1;
  a.HAUT_CAR = pc.ASCENDANT;
  a.BASE_CAR = pc.DESCENDANT;
  a.HAUT_ENV_CAR = pc.ASCENDANT + pc.DESCENDANT;
}

void POSITION_TEXTE(int& x, int& y) {
  float X, Y;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(1, X, Y);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(X, Y, x, y);
}

}  // namespace

void GKSX_WIN_P_TEXTE_WIN(Dessin& d) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  d.DECOUPER();
  const std::array<int, 4> clip = d.POSTE->DECOUPE_OLD;
  if (GKSX_WIN_P_FX_POLICE(d, false) != 0) return;
  const PoliceCourante& pc = *d.POLICE;
  DIMENSIONS_TEXTE(pc);
  const int Hb = a.HAUT_ENV_CAR, Hw = d.POSTE->HAUTEUR;
  int dx = 0, dy = 0;
  GKSOUTIT_MOD::GKSX_OUTIT_P_CAL_DPL_ORI_ENV(pc.LARGEURS, dx, dy);
  const int s = a.ESPACE_CAR, W = a.LARG_ENV_TEXTE, Ht = a.HAUT_ENV_TEXTE;
  int X = 0, Y = 0;
  POSITION_TEXTE(X, Y);
  X += dx;
  Y += dy;
  auto ligne = [Hw](int y) { return Hw - y - 1; };
  const bool dedans = X >= clip[0] && X + W <= clip[2] && ligne(Y + Ht) >= clip[1] && ligne(Y) <= clip[3];
  if (!dedans && a.PRECISION <= 0) return;
  const int sens = a.SENS;
  int xc = 0, yc = 0, pas = 0, decal = 0;
  if (sens == 2 || sens == 3) {
    xc = X + W / 2;
    yc = Y;
    pas = s + Hb;
    if (sens == 2) {
      yc -= pas;
    } else {
      yc += s;
      pas = -pas;
    }
  } else if (sens == 1) {
    X += s;
  }
  const int couleur = COULEUR_PRIM();
  for (int i = 0; i < a.LONG_TEXTE && i < int(a.TEXTE_ES.size()); ++i) {
    const auto c = static_cast<unsigned char>(a.TEXTE_ES[std::size_t(i)]);
    const int Wc = pc.LARGEURS[c];
    if (sens == 0) {
      X += decal;
      decal = s + Wc;
    } else if (sens == 1) {
      decal = -Wc - s;
      X += decal;
    } else {
      yc += pas;
      X = xc - Wc / 2;
      Y = yc;
    }
    const bool visible =
        dedans || (X >= clip[0] && X + Wc <= clip[2] && ligne(Y + Hb) >= clip[1] && ligne(Y) <= clip[3]);
    if (visible || a.PRECISION >= 2)
      T::GKSC_TEXTE(d.NUMERO, couleur, X, Hw - (Y + Hb) - 1, std::string_view(&a.TEXTE_ES[std::size_t(i)], 1));
  }
}

void GKSX_WIN_P_EMPRISE_TEXTE_WIN(Dessin& d) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  if (GKSX_WIN_P_FX_POLICE(d, false) != 0) return;
  DIMENSIONS_TEXTE(*d.POLICE);
  int x = 0, y = 0;
  POSITION_TEXTE(x, y);
  a.POINT_COURANT = {float(x), float(y)};
  a.VECTEUR_BASE = {1, 0};
  GKSOUTIT_MOD::GKSX_OUTIT_P_CAL_EMPRISE(d.POLICE->LARGEURS);
  float ex[5], ey[5];
  for (int i = 1; i <= 5; ++i) {
    const int px = GKSCOORD_MOD::GKSX_COORD_F_ARRONDI(a.EMPRISE_X[std::size_t(i)]);
    const int py = GKSCOORD_MOD::GKSX_COORD_F_ARRONDI(a.EMPRISE_Y[std::size_t(i)]);
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(px, py, ex[i - 1], ey[i - 1]);
    a.EMPRISE_X[std::size_t(i)] = ex[i - 1];
    a.EMPRISE_Y[std::size_t(i)] = ey[i - 1];
  }
  GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(5, ex, ey);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_TOUT_DC_EN_WC();
}

// ---- colours (shared) -------------------------------------------------------------------
int GKSX_WIN_NB_COULEURS() { return std::clamp(ENTIER(2), 1, 256); }

int GKSX_WIN_F_CHARGE_COULEUR(int numero, Poste& p, int index, int& rouge, int& vert, int& bleu) {
  int unite = 0, statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_SOUS_FIC_PILOTE, unite);
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(unite, GKSPRED_MOD::GKSX_ATRPI_G.CHAINE_PILOTE[1], "", statut);
  if (statut != 0) return -101;
  int resultat = 0, refus = 0;
  const int n = GKSX_WIN_NB_COULEURS();
  for (int k = 0; k < n; ++k) {
    int c[3] = {0, 0, 0};
    GKSLIRP_MOD::Liste l(unite);
    l.entier(c[0]).entier(c[1]).entier(c[2]);
    if (!l.ok()) {
      resultat = -106;
      break;
    }
    if (index != -1 && k != index) continue;
    for (int& v : c)
      if (v < 0 || v > 255) {
        v = std::clamp(v, 0, 255);
        resultat = -106;
      }
    if (index == -1) {
      p.ROUGE[std::size_t(k)] = float(c[0]) / 255.0f;
      p.VERT[std::size_t(k)] = float(c[1]) / 255.0f;
      p.BLEU[std::size_t(k)] = float(c[2]) / 255.0f;
      if (T::GKSC_FX_COULEUR(numero, k, c[0], c[1], c[2]) == 0) ++refus;
    } else {
      rouge = c[0];
      vert = c[1];
      bleu = c[2];
      break;
    }
  }
  if (index == -1 && refus > 0) resultat = -120;
  UNITES_MOD::FERMER(unite);
  return resultat;
}

void GKSX_WIN_P_FX_COULEUR(int numero, Poste& p) {
  int i = 0, genre = 0;
  float r = 0, v = 0, b = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  GKSX_NCOOR_P_QL_COULEUR_RVB(r, v, b);
  if (i < 0 || i > 256) return;
  p.ROUGE[std::size_t(i)] = r;
  p.VERT[std::size_t(i)] = v;
  p.BLEU[std::size_t(i)] = b;
  auto composante = [](float x) { return int(std::lround(255.0f * x)); };
  if (T::GKSC_FX_COULEUR(numero, i, composante(r), composante(v), composante(b)) == 0) GKSMSG_MOD::P_ERREUR_GKS(-120);
}

void GKSX_WIN_P_QL_COULEUR(int numero, const Poste& p, int autorisee) {
  int i = 0, genre = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  i = std::clamp(i, 0, 256);
  if (genre == 0) {
    GKSX_NCOOR_P_FX_COULEUR_RVB(p.ROUGE[std::size_t(i)], p.VERT[std::size_t(i)], p.BLEU[std::size_t(i)]);
  } else {
    int r = 0, v = 0, b = 0;
    T::GKSC_QL_COULEUR(numero, i, r, v, b);
    GKSX_NCOOR_P_FX_COULEUR_RVB(float(r) / 255.0f, float(v) / 255.0f, float(b) / 255.0f);
  }
  GKSX_NCOOR_P_FX_COULEUR_NOMBRE(GKSX_WIN_NB_COULEURS());
  GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(autorisee);
}

void GKSX_WIN_P_QL_COULEUR_PRED(int numero, Poste& p) {
  int i = 0, genre = 0, r = 0, v = 0, b = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  if (const int e = GKSX_WIN_F_CHARGE_COULEUR(numero, p, i, r, v, b); e != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(e);
    return;
  }
  GKSX_NCOOR_P_FX_COULEUR_RVB(float(r) / 255.0f, float(v) / 255.0f, float(b) / 255.0f);
}

// ---- screen pixel helpers -------------------------------------------------------------------
void GKSX_WIN_P_SEGMENT(int x1, int y1, int x2, int y2, int couleur) {
  Dessin& d = DESSIN();
  const int h = d.POSTE->HAUTEUR;
  GKSX_WIN_P_FX_CRAYON(d, 1, couleur);
  T::GKSC_SEGMENT(d.NUMERO, 1, couleur, x1, h - y1 - 1, x2, h - y2 - 1);
  T::GKSC_POINT(d.NUMERO, couleur, x2, h - y2 - 1);
}

void GKSX_WIN_P_RECTANGLE_BORD(int x1, int y1, int x2, int y2, int mode, const std::array<int, 4>& bords) {
  const std::array<int, 4> c = mode == 1 ? bords : std::array<int, 4>{bords[3], bords[2], bords[1], bords[0]};
  GKSX_WIN_P_SEGMENT(x1, y2, x2, y2, c[0]);
  GKSX_WIN_P_SEGMENT(x1 + 1, y2 - 1, x2 - 1, y2 - 1, c[1]);
  GKSX_WIN_P_SEGMENT(x1, y1, x1, y2, c[0]);
  GKSX_WIN_P_SEGMENT(x1 + 1, y1 + 1, x1 + 1, y2 - 1, c[1]);
  GKSX_WIN_P_SEGMENT(x2, y1, x1, y1, c[2]);
  GKSX_WIN_P_SEGMENT(x2 - 1, y1 + 1, x1 + 1, y1 + 1, c[3]);
  GKSX_WIN_P_SEGMENT(x2, y2, x2, y1, c[2]);
  GKSX_WIN_P_SEGMENT(x2 - 1, y2 - 1, x2 - 1, y1 + 1, c[3]);
}

void GKSX_WIN_P_FX_CLIPPING() { CLIPPING_WIN(); }

void GKSX_WIN_P_RECTANGLE_PLEIN(int x, int y, int largeur, int hauteur, int couleur) {
  Dessin& d = DESSIN();
  const int h = d.POSTE->HAUTEUR;
  GKSX_WIN_P_FX_CRAYON(d, 1, couleur);
  GKSX_WIN_P_FX_PINCEAU(d, couleur);
  T::GKSC_RECTANGLE(d.NUMERO, 1, couleur, couleur, x, h - y - 1, x + largeur - 1, h - (y - hauteur + 1) - 1);
}

}  // namespace GKSWIN_MOD
