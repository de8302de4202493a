// GKSBGL_MOD: the BGL pen-plotter driver (see the header).
#include "Gkspro/GKSBGL_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"

namespace GKSBGL_MOD {

TableBGL GKSX_BGL_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSMODS_MOD::ECRIRE_LIGNE;
using GKSMODS_MOD::ENTIER;
using GKSMODS_MOD::FORMAT_LIGNE;
using GKSMODS_MOD::NINT;
using GKSMODS_MOD::REEL;
namespace C = GKSCOORD_MOD;
TableBGL& G = GKSX_BGL_G;

const Capacites CAPA_DEPART = GKSMODS_MOD::GKSX_MODS_F_CAPACITES({1, 3, 5, 7, 20, 21});

int FENTE() { return G.POSTES.FENTE_COURANTE(); }
PosteBGL& P() { return G.POSTE[std::size_t(FENTE())]; }


int COULEUR_PRIM() { return GKSMODS_MOD::GKSX_MODS_F_COULEUR_PRIM(); }

int ENTREE() {
  const int c = COULEUR_PRIM() % std::max(ENTIER(2), 1);
  return G.COULEURS.T[std::size_t(FENTE())].ENTREE[std::size_t(std::clamp(c, 0, 15))];
}

void DEPLACE_PLUME(float x, float y) {
  const std::string m = G.PLUME.COMMANDE == 'U' ? "MV" : G.PLUME.COMMANDE == 'D' ? "DR" : "OC";
  int ix = 0, iy = 0;
  if (m != "OC") {
    ix = GKSMODS_MOD::GKSX_MODS_F_ARONDI_PLUME(x + REEL(3), G.ECHELLE);
    iy = GKSMODS_MOD::GKSX_MODS_F_ARONDI_PLUME(y + REEL(5), G.ECHELLE);
  }
  const int dx = m == "OC" ? 0 : ix - G.IX_PLUME, dy = m == "OC" ? 0 : iy - G.IY_PLUME;
  G.IX_PLUME = ix, G.IY_PLUME = iy;
  for (const auto& p : GKSMODS_MOD::GKSX_MODS_F_PAS_PLUME(dx, dy)) ECRIRE_LIGNE(FORMAT_LIGNE("%s %d %d", m.c_str(), p[0], p[1]));
}

void FX_ATTRIBUTS_LIGNE() {
  PosteBGL& p = P();
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  if (const int c = COULEUR_PRIM(); c != p.COULEUR_PRIM_OLD) {
    p.COULEUR_PRIM_OLD = c;
    ECRIRE_LIGNE(FORMAT_LIGNE("NP %2d", G.COULEURS.T[std::size_t(FENTE())].PLUME[std::size_t(std::clamp(ENTREE(), 0, 31))]));
  }
  if (a.STYLE != GKSDETA_MOD::STYLE_CREUX) return;
  const int n = std::clamp(a.NB_ELEMENT, 0, 10);
  bool change = false;
  if (n == p.NB_ELEMENT_TRAIT_OLD) {
    for (int k = 1; k <= n && n >= 2; ++k)
      change = change || a.LG_ELEMENT_TRAIT[std::size_t(k)] != p.LG_ELEMENT_TRAIT_OLD[std::size_t(k)];
  } else {
    if (n < 2) {
      if (p.NB_ELEMENT_TRAIT_OLD >= 2) ECRIRE_LIGNE("LM 0");
      p.LG_ELEMENT_TRAIT_OLD[1] = -1;
    } else {
      if (p.NB_ELEMENT_TRAIT_OLD < 2) ECRIRE_LIGNE("LM 1");
      change = true;
    }
    p.NB_ELEMENT_TRAIT_OLD = n;
  }
  if (!change) return;
  std::string sd = "SD";
  for (int k = 1; k <= n; ++k) {
    p.LG_ELEMENT_TRAIT_OLD[std::size_t(k)] = a.LG_ELEMENT_TRAIT[std::size_t(k)];
    sd += " " + std::to_string(NINT(float(a.LG_ELEMENT_TRAIT[std::size_t(k)]) * a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE *
                                    G.ECHELLE));
  }
  ECRIRE_LIGNE(sd);
}

// Whether the plotter fills the polygon of the buffer itself.
bool REMPLI_PAR_LE_TRACEUR() {
  int m = 0;
  C::GKSX_COORD_P_QUEL_NOMBRE_LIGNES(m);
  if (m > ENTIER(6)) return false;
  int total = 0;
  for (int l = 1; l <= m; ++l) {
    C::GKSX_COORD_P_FIXER_LIGNE_COURANTE(l);
    int n = 0;
    C::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
    if (n > ENTIER(8)) {
      total = ENTIER(7) + 1;
      break;
    }
    total += n;
  }
  if (m >= 1) C::GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  return total <= ENTIER(7);
}

void INIT_ATTRIBUTS_SORTIE_BGL() {
  FX_ATTRIBUTS_LIGNE();
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const float w = G.COULEURS.T[std::size_t(FENTE())].EPAISSEUR[std::size_t(std::clamp(ENTREE(), 0, 31))];
  if (a.STYLE == GKSDETA_MOD::STYLE_CREUX) {
    G.CAPA[12] = false;
    if (w > 0) {
      a.EPAISSEUR_MIN = w;
      const int n = NINT((a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE + 0.2f * w) / w);
      a.EPAISSEUR_TRAIT = n <= 0 ? 1 : n;
    } else {
      a.EPAISSEUR_TRAIT = 1;
    }
    return;
  }
  const bool traceur = REMPLI_PAR_LE_TRACEUR();
  G.CAPA[12] = G.CAPA[13] = G.CAPA[14] = traceur;
  if (a.STYLE == GKSDETA_MOD::STYLE_PLEIN || a.STYLE == GKSDETA_MOD::STYLE_MOTIF) {
    if (w > 0) a.EPAISSEUR_MIN = w;
    a.ANGLE_HACHURE = a.STYLE == GKSDETA_MOD::STYLE_PLEIN ? -90.0f : 10.0f * float(a.INDEX_STYLE) - 90;
  }
}

void FX_ATTRIBUTS_CONTOUR() {
  PosteBGL& p = P();
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const float pas_dc = a.STYLE == GKSDETA_MOD::STYLE_HACHURE ? a.PAS_HACHURE : std::max(a.EPAISSEUR_MIN, 0.0001f);
  const int pas = NINT(pas_dc * G.ECHELLE);
  const int angle = NINT((a.ANGLE_HACHURE + 90) * 1000 / 180);
  if (angle == p.ANGLE_OLD && pas == p.PAS_OLD) return;
  p.ANGLE_OLD = angle, p.PAS_OLD = pas;
  ECRIRE_LIGNE(FORMAT_LIGNE("FP %4d 0 %3d", pas, std::min(angle, 999)));
}

void TRACE_SEGMENT(float x1, float y1, float x2, float y2) {
  bool visible = false;
  C::GKSX_COORD_P_DECOUPER_SEGMENT(x1, y1, x2, y2, visible);
  if (!visible) return;
  if (x1 != G.PLUME.X_COURANT || y1 != G.PLUME.Y_COURANT) {
    G.PLUME.COMMANDE = 'U';
    DEPLACE_PLUME(x1, y1);
  }
  G.PLUME.COMMANDE = 'D';
  DEPLACE_PLUME(x2, y2);
  G.PLUME.X_COURANT = x2, G.PLUME.Y_COURANT = y2;
}

void POLYLIGNE_POSTE(int genre) { GKSMODS_MOD::GKSX_MODS_P_SEGMENTS_LIGNE(TRACE_SEGMENT, genre == 2); }

void POLYGONE_CREUX_BGL() { GKSMODS_MOD::GKSX_MODS_P_CHAQUE_LIGNE(POLYLIGNE_POSTE, 2); }

void SEGMENT_BGL() { GKSMODS_MOD::GKSX_MODS_P_SEGMENT_PLUME(G.PLUME, DEPLACE_PLUME); }

void MARQUE_POINT_BGL() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_CHAQUE_POINT([](float x, float y) {
    G.PLUME.COMMANDE = 'U';
    DEPLACE_PLUME(x, y);
    G.PLUME.COMMANDE = 'D';
    DEPLACE_PLUME(x, y);
    G.PLUME.X_COURANT = x, G.PLUME.Y_COURANT = y;
  });
}

// A polygon the plotter fills: each contour from the origin after "OC",
// pen-up moves to its vertices, "CC" at the end.
const GKSMODS_MOD::ActionsSommets SOMMETS_BGL = {
    nullptr,
    [](bool premier, float x, float y) {
      if (premier) FX_ATTRIBUTS_CONTOUR();
      G.PLUME.COMMANDE = 'O';
      DEPLACE_PLUME(0, 0);
      G.PLUME.COMMANDE = 'U';
      DEPLACE_PLUME(x, y);
    },
    [](float x, float y) {
      G.PLUME.COMMANDE = 'U';
      DEPLACE_PLUME(x, y);
    },
    [](bool fin, float x, float y) {
      if (fin) G.PLUME.X_COURANT = x, G.PLUME.Y_COURANT = y;
    },
    [] {
      ECRIRE_LIGNE("CC");
      G.IX_PLUME = G.IY_PLUME = 0;
    }};

void POLYGONE_DECOUPE_BGL() { GKSMODS_MOD::GKSX_MODS_P_SOMMETS(G.SOMMETS, SOMMETS_BGL); }

void OUVRIR_POSTE_BGL() {
  if (G.PREMIER_APPEL) {
    const float r7 = REEL(7) > 0 ? REEL(7) : 1.0f;
    G.ECHELLE = float(ENTIER(3)) / r7;
    G.CAPA = CAPA_DEPART;
    G.PREMIER_APPEL = false;
  }
  bool premier = false;
  if (GKSMODS_MOD::GKSX_MODS_F_PRENDRE_FENTE(G.POSTES, premier) == 0) return;
  ECRIRE_LIGNE("IN");
  ECRIRE_LIGNE("GW 20 1 0 18");
  const float e = G.ECHELLE;
  const int c = e < 20000.0f ? 1 : e < 40000.0f ? 2 : e < 80000.0f ? 3 : 4;
  ECRIRE_LIGNE(FORMAT_LIGNE("DE 2 %3d", 64 * ENTIER(5) + c));
  int r, v, b;
  if (const int s = GKSMODS_MOD::GKSX_MODS_F_CHARGE_COULEUR(G.COULEURS, FENTE(), -1, r, v, b); s != 0)
    GKSMSG_MOD::P_ERREUR_GKS(s);
  G.PLUME.X_COURANT = G.PLUME.Y_COURANT = -1;
  G.IX_PLUME = G.IY_PLUME = 0;
  PosteBGL& p = P();
  p.COULEUR_PRIM_OLD = p.NB_ELEMENT_TRAIT_OLD = p.PAS_OLD = p.ANGLE_OLD = -1;
  p.LG_ELEMENT_TRAIT_OLD[1] = -1;
  ECRIRE_LIGNE("LM 0");
}

void FERMER_POSTE_BGL() {
  GKSMODS_MOD::GKSX_MODS_P_LIBERER_FENTE(G.POSTES);
  ECRIRE_LIGNE("MC 1000 0");
  ECRIRE_LIGNE("GW 21 1 0 18");
}

const GKSMODS_MOD::Routines ROUTINES = GKSMODS_MOD::GKSX_MODS_F_ROUTINES({{PR_SEGMENT, SEGMENT_BGL},
                                                                          {PR_LIGNE, [] { POLYLIGNE_POSTE(1); }},
                                                                          {PR_LIGNE_STYLE, [] { POLYLIGNE_POSTE(1); }},
                                                                          {PR_CONTOURS, POLYGONE_CREUX_BGL},
                                                                          {PR_SOMMETS_PLEIN, POLYGONE_DECOUPE_BGL},
                                                                          {PR_SOMMETS_MOTIF, POLYGONE_DECOUPE_BGL},
                                                                          {PR_SOMMETS_HACHURE, POLYGONE_DECOUPE_BGL},
                                                                          {PR_POINTS, MARQUE_POINT_BGL},
                                                                          {PR_ATTRIBUTS, INIT_ATTRIBUTS_SORTIE_BGL}});

// The capability table is the driver's own, switched at each primitive;
// it holds its starting values before the first open too.
const GKSMODS_MOD::Pilote PILOTE = {&G.POSTES,
                                    0,
                                    [] { GKSMODS_MOD::GKSX_MODS_P_QL_COULEUR_PRED_PLUME(G.COULEURS, FENTE()); },
                                    OUVRIR_POSTE_BGL,
                                    FERMER_POSTE_BGL,
                                    [] { ECRIRE_LIGNE("MC 1000 0"); },
                                    [] { GKSMODS_MOD::GKSX_MODS_P_QL_COULEUR_PLUME(G.COULEURS, FENTE()); },
                                    [] { GKSMODS_MOD::GKSX_MODS_P_FX_COULEUR_PLUME(G.COULEURS, FENTE()); },
                                    GKSX_BGL_P_PRIMITIVE,
                                    &G.CAPA};

}  // namespace

void GKSX_MODS_P_MODULE_SORTIE_BGL(std::int16_t*) {
  if (G.PREMIER_APPEL) G.CAPA = CAPA_DEPART;
  GKSMODS_MOD::GKSX_MODS_P_MODULE_SORTIE(PILOTE);
}

void GKSX_BGL_P_PRIMITIVE(int& code) { GKSMODS_MOD::GKSX_MODS_P_PRIMITIVE(ROUTINES, code); }

}  // namespace GKSBGL_MOD
