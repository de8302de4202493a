// GKSHP2_MOD: the HP-GL/2 driver (see the header).
#include "Gkspro/GKSHP2_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"

namespace GKSHP2_MOD {

TableHP2 GKSX_HP2_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSMODS_MOD::CHAINE;
using GKSMODS_MOD::ENTIER;
using GKSMODS_MOD::FORMAT_LIGNE;
using GKSMODS_MOD::NINT;
using GKSMODS_MOD::REEL;
namespace C = GKSCOORD_MOD;
TableHP2& G = GKSX_HP2_G;

const Capacites CAPA = GKSMODS_MOD::GKSX_MODS_F_CAPACITES({1, 3, 4, 5, 6, 7, 8, 12, 13, 14, 20, 21});

const std::string ESC(1, '\x1b');

int FENTE() { return G.POSTES.FENTE_COURANTE(); }
PosteHP2& P() { return G.POSTE[std::size_t(FENTE())]; }

// The output file, and the drawing stream (the spool, or the output file).
void SORTIE(std::string_view l) { GKSMODS_MOD::ECRIRE_LIGNE(l); }
void FLUX(std::string_view l) {
  if (P().SPOOL)
    GKSMODS_MOD::GKSX_MODS_P_ECRIRE_SPOOL(P().SPOOL, l);
  else
    GKSMODS_MOD::ECRIRE_LIGNE(l);
}


int COULEUR_PRIM() { return GKSMODS_MOD::GKSX_MODS_F_COULEUR_PRIM(); }

bool DEFINITION_COULEURS() { return ENTIER(6) == 1; }

// ---- palette -------------------------------------------------------------------------

std::string LIGNE_PC(int pen, int r, int v, int b) { return FORMAT_LIGNE("PC%3d,%3d,%3d,%3d;", pen, r, v, b); }

// Colour-definition mode: "NP", then a "PC" per entry of the sub-file
// (index < 0: the load), or entry index returned.
int CHARGE_COULEUR_DEFINIES(int index, int& r, int& v, int& b) {
  const int nb = std::clamp(ENTIER(2), 1, 16);
  if (index < 0) FLUX(FORMAT_LIGNE("NP%3d;", nb));
  const GKSMODS_MOD::SousFichier f(1);
  if (!f.OUVERT()) return -101;
  const int u = f.UNITE();
  auto& t = G.COULEURS.T[std::size_t(FENTE())];
  int resultat = 0;
  for (int i = 0; i <= (index < 0 ? nb - 1 : index); ++i) {
    int c[3] = {};
    GKSLIRP_MOD::Liste l(u);
    l.entier(c[0]).entier(c[1]).entier(c[2]);
    if (!l.ok()) {
      resultat = -106;
      break;
    }
    if (index >= 0 && i < index) continue;
    for (int& x : c) {
      if (x < 0 || x > 255) resultat = -106;
      x = std::clamp(x, 0, 255);
    }
    if (index >= 0) {
      r = c[0], v = c[1], b = c[2];
      break;
    }
    t.ROUGE[std::size_t(i)] = float(c[0]) / 255.0f;
    t.VERT[std::size_t(i)] = float(c[1]) / 255.0f;
    t.BLEU[std::size_t(i)] = float(c[2]) / 255.0f;
    FLUX(LIGNE_PC(i, c[0], c[1], c[2]));
  }
  return resultat;
}

int CHARGE_COULEUR(int index, int& r, int& v, int& b) {
  if (DEFINITION_COULEURS()) return CHARGE_COULEUR_DEFINIES(index, r, v, b);
  return GKSMODS_MOD::GKSX_MODS_F_CHARGE_COULEUR(G.COULEURS, FENTE(), index, r, v, b);
}

void FX_COULEUR_HP2() {
  if (!DEFINITION_COULEURS()) return GKSMODS_MOD::GKSX_MODS_P_FX_COULEUR_PLUME(G.COULEURS, FENTE());
  int i = 0, genre = 0;
  float r = 0, v = 0, b = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  GKSX_NCOOR_P_QL_COULEUR_RVB(r, v, b);
  if (i < 0 || i > 15) return;
  auto& t = G.COULEURS.T[std::size_t(FENTE())];
  t.ROUGE[std::size_t(i)] = r, t.VERT[std::size_t(i)] = v, t.BLEU[std::size_t(i)] = b;
  FLUX(LIGNE_PC(i, NINT(r * 255), NINT(v * 255), NINT(b * 255)));
}

void QL_COULEUR_HP2() {
  int i = 0, genre = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  if (!DEFINITION_COULEURS() || genre == 0) return GKSMODS_MOD::GKSX_MODS_P_QL_COULEUR_PLUME(G.COULEURS, FENTE());
  const auto& t = G.COULEURS.T[std::size_t(FENTE())];
  const std::size_t k = std::size_t(std::clamp(i, 0, 15));
  GKSX_NCOOR_P_FX_COULEUR_RVB(float(NINT(t.ROUGE[k] * 255)) / 255.0f, float(NINT(t.VERT[k] * 255)) / 255.0f,
                              float(NINT(t.BLEU[k] * 255)) / 255.0f);
  GKSX_NCOOR_P_FX_COULEUR_NOMBRE(ENTIER(2));
  GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(ENTIER(2) > 2 ? 1 : 0);
}

void QL_COULEUR_PRED_HP2() {
  int i = 0, genre = 0, r = 0, v = 0, b = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  if (const int e = CHARGE_COULEUR(std::max(i, 0), r, v, b); e != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(e);
    return;
  }
  GKSX_NCOOR_P_FX_COULEUR_RVB(float(r) / 255.0f, float(v) / 255.0f, float(b) / 255.0f);
}

// ---- moves ------------------------------------------------------------------------------

void DEPLACE_PLUME(float x, float y) {
  const int ix = GKSMODS_MOD::GKSX_MODS_F_ARONDI_PLUME(x + REEL(3), G.ECHELLE_X);
  const int iy = GKSMODS_MOD::GKSX_MODS_F_ARONDI_PLUME(y + REEL(5), G.ECHELLE_Y);
  const std::string cmd = std::string("P") + G.PLUME.COMMANDE;
  for (const auto& p : GKSMODS_MOD::GKSX_MODS_F_PAS_PLUME(ix - G.IX_PLUME, iy - G.IY_PLUME)) {
    if (G.ETAT == '1') {
      G.ETAT = ',';
      FLUX(cmd + G.PAIRE + ",");
    } else if (G.ETAT == ',') {
      FLUX(G.PAIRE + ",");
    }
    G.PAIRE = std::to_string(p[0]) + "," + std::to_string(p[1]);
    if (G.ETAT == ';') FLUX(cmd + G.PAIRE + ";");
    if (G.ETAT == '0') G.ETAT = '1';
  }
  G.IX_PLUME = ix, G.IY_PLUME = iy;
}

void FERMER_POLY() {
  if (G.ETAT == '1') FLUX(std::string("P") + G.PLUME.COMMANDE + G.PAIRE + ";");
  if (G.ETAT == ',') FLUX(G.PAIRE + ";");
  G.ETAT = ';';
}

// ---- attributes ---------------------------------------------------------------------------

void INIT_ATTRIBUTS_SORTIE_HP2() {
  PosteHP2& p = P();
  const int c = COULEUR_PRIM();
  if (c == p.COULEUR_PRIM_OLD) return;
  p.COULEUR_PRIM_OLD = c;
  int plume = c;
  if (ENTIER(6) == 0) {
    const auto& t = G.COULEURS.T[std::size_t(FENTE())];
    const int e = t.ENTREE[std::size_t(std::clamp(c % std::max(ENTIER(2), 1), 0, 15))];
    plume = t.PLUME[std::size_t(std::clamp(e, 0, 31))];
  }
  FLUX(FORMAT_LIGNE("SP%2d;", plume));
}

void FX_CLIPPING() {
  PosteHP2& p = P();
  p.PAGE_VIDE = false;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  C::GKSX_COORD_P_QUEL_DECOUPAGE_PIXEL(x0, x1, y0, y1);
  const std::array<int, 4> clip{x0, y0, x1, y1};
  if (clip == p.DECOUPE_OLD) return;
  p.DECOUPE_OLD = clip;
  const float ox = REEL(3) * G.ECHELLE_X, oy = REEL(5) * G.ECHELLE_Y;
  const int xmin = int(ox + float(x0)), xmax = int(ox + float(x1));
  const int ymin = int(oy + float(y0)), ymax = int(oy + float(y1));
  p.X_MIN_CLIP = std::min(p.X_MIN_CLIP, xmin), p.X_MAX_CLIP = std::max(p.X_MAX_CLIP, xmax);
  p.Y_MIN_CLIP = std::min(p.Y_MIN_CLIP, ymin), p.Y_MAX_CLIP = std::max(p.Y_MAX_CLIP, ymax);
  FLUX(FORMAT_LIGNE("IW %6d %6d %6d %6d", xmin, ymin, xmax, ymax));
}

void FX_ATTRIBUTS_LIGNE() {
  FX_CLIPPING();
  PosteHP2& p = P();
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const float Fl = a.FACTEUR_LIGNE, W = a.EPAISSEUR_NOMINALE;
  if (a.TYPE_LIGNE != p.TYPE_LIGNE_OLD || Fl != p.FACTEUR_LIGNE_OLD) {
    const int n = std::clamp(a.NB_ELEMENT, 0, 10);
    if (n < 2) {
      FLUX("LT");
    } else {
      const int m = (n + 1) / 2 * 2;
      float total = 0;
      for (int k = 1; k <= m; ++k) total += float(a.LG_ELEMENT_TRAIT[std::size_t(k)]) * Fl * W;
      if (a.TYPE_LIGNE != p.TYPE_LIGNE_OLD) {
        std::string ul = "UL1";
        for (int k = 1; k <= m; ++k)
          ul += "," +
                std::to_string(total > 0 ? NINT(float(a.LG_ELEMENT_TRAIT[std::size_t(k)]) * Fl * 100 * W / total) : 0);
        FLUX(ul + ";");
      }
      FLUX(FORMAT_LIGNE("LT1,%5.1f,1", double(total * 1000)));
    }
    p.TYPE_LIGNE_OLD = a.TYPE_LIGNE;
  }
  if (Fl != p.FACTEUR_LIGNE_OLD) {
    p.FACTEUR_LIGNE_OLD = Fl;
    FLUX(FORMAT_LIGNE("PW%6.2f", double(Fl * W * 1000)));
  }
}

void FX_ATTRIBUTS_CONTOUR() {
  FX_CLIPPING();
  C::GKSX_COORD_P_ELARGIR_RECTANGLE_DECOUPAGE(1.0f / G.ECHELLE_X, 1.0f / G.ECHELLE_Y);
  PosteHP2& p = P();
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  switch (a.STYLE) {
    case GKSDETA_MOD::STYLE_PLEIN: FLUX("FT"); break;
    case GKSDETA_MOD::STYLE_MOTIF: {
      const int c = COULEUR_PRIM();
      if (a.INDEX_STYLE != p.STYLE_REMPLISSAGE_OLD || c != p.COULEUR_MOTIF_OLD) {
        p.STYLE_REMPLISSAGE_OLD = a.INDEX_STYLE;
        p.COULEUR_MOTIF_OLD = c;
        const int nx = std::clamp(a.LARG_MOTIF, 0, 8 * GKSDETA_MOD::MOTIF_DX);
        const int ny = std::clamp(a.HAUT_MOTIF, 0, GKSDETA_MOD::MOTIF_DY);
        FLUX(FORMAT_LIGNE("RF1,%3d,%3d,", nx, ny));
        const std::string chiffres = std::to_string(c);
        for (int r = ny; r >= 1; --r) {
          std::string l;
          for (int w = 0; w < nx / 8; ++w) {
            const int octet = a.MOTIF[std::size_t((r - 1) * GKSDETA_MOD::MOTIF_DX + w)] & 0xff;
            for (int bit = 128; bit >= 1; bit /= 2) l += ((octet & bit) ? chiffres : "0") + ",";
          }
          if (r == 1 && !l.empty()) l.back() = ';';
          FLUX(l);
        }
      }
      FLUX("FT11,1;");
      break;
    }
    case GKSDETA_MOD::STYLE_HACHURE:
      FLUX(FORMAT_LIGNE("FT3,%4d,%3d;", NINT(a.PAS_HACHURE * G.ECHELLE_X), NINT(a.ANGLE_HACHURE + 90)));
      break;
    default: break;
  }
}

// ---- primitives -----------------------------------------------------------------------------

void TRACE_SEGMENT(float x1, float y1, float x2, float y2) {
  bool visible = false;
  C::GKSX_COORD_P_DECOUPER_SEGMENT(x1, y1, x2, y2, visible);
  if (!visible) return;
  if (x1 != G.PLUME.X_COURANT || y1 != G.PLUME.Y_COURANT) {
    FERMER_POLY();
    G.PLUME.COMMANDE = 'U';
    DEPLACE_PLUME(x1, y1);
    G.PLUME.COMMANDE = 'D';
    G.ETAT = '0';
  }
  G.PLUME.X_COURANT = x2, G.PLUME.Y_COURANT = y2;
  DEPLACE_PLUME(x2, y2);
}

void POLYLIGNE_POSTE(int fermeture) {
  G.ETAT = '0';
  int m = 0;
  C::GKSX_COORD_P_QUEL_NOMBRE_POINTS(m);
  GKSMODS_MOD::GKSX_MODS_P_SEGMENTS_LIGNE(TRACE_SEGMENT, fermeture > 1 && m > 1);
  FERMER_POLY();
}

void POLYLIGNE_HP2() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_MARGE_TRAIT();
  POLYLIGNE_POSTE(1);
}

void POLYGONE_CREUX_HP2() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_MARGE_TRAIT();
  GKSMODS_MOD::GKSX_MODS_P_CHAQUE_LIGNE(POLYLIGNE_POSTE, 2);
}

void SEGMENT_HP2() { GKSMODS_MOD::GKSX_MODS_P_SEGMENT_PLUME(G.PLUME, DEPLACE_PLUME); }

void MARQUE_POINT_HP2() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_MARQUES_PLUME(G.PLUME, DEPLACE_PLUME);
}

// A polygon in polygon mode: "PM" (the fill type after the move to the
// first vertex), "PM1" between contours, each contour one chained pen-down
// instruction; "PM2" and "FP" at the end, the pen back at the first vertex.
const GKSMODS_MOD::ActionsSommets SOMMETS_HP2 = {
    nullptr,
    [](bool premier, float x, float y) {
      G.PLUME.COMMANDE = 'U';
      if (premier) {
        DEPLACE_PLUME(x, y);
        FX_ATTRIBUTS_CONTOUR();
        G.DEBUT_POLYGONE = {x, y};
        FLUX("PM");
      } else {
        FLUX("PM1");
        DEPLACE_PLUME(x, y);
      }
      G.PLUME.COMMANDE = 'D';
      G.ETAT = '0';
    },
    DEPLACE_PLUME,
    [](bool, float, float) { FERMER_POLY(); },
    [] {
      FLUX("PM2");
      FLUX("FP");
      G.PLUME.X_COURANT = G.DEBUT_POLYGONE[0], G.PLUME.Y_COURANT = G.DEBUT_POLYGONE[1];
      G.IX_PLUME = GKSMODS_MOD::GKSX_MODS_F_ARONDI_PLUME(G.DEBUT_POLYGONE[0] + REEL(3), G.ECHELLE_X);
      G.IY_PLUME = GKSMODS_MOD::GKSX_MODS_F_ARONDI_PLUME(G.DEBUT_POLYGONE[1] + REEL(5), G.ECHELLE_Y);
    }};

void POLYGONE_DECOUPE_HP2() { GKSMODS_MOD::GKSX_MODS_P_SOMMETS(G.SOMMETS, SOMMETS_HP2); }

// ---- workstation ------------------------------------------------------------------------------

void INIT_POSTE() {
  SORTIE(ESC + "E");
  SORTIE(ESC + "%-1B");
  SORTIE("BPIN");
  const int x1 = NINT(REEL(3) * G.ECHELLE_X), y1 = NINT(REEL(5) * G.ECHELLE_Y);
  const int x2 = NINT(REEL(4) * G.ECHELLE_X), y2 = NINT(REEL(6) * G.ECHELLE_Y);
  PosteHP2& p = P();
  GKSMODS_MOD::GKSX_MODS_P_FERMER_SPOOL(p.SPOOL, p.NOM_SPOOL, false);
  p.SPOOL = GKSMODS_MOD::GKSX_MODS_F_CREER_SPOOL("GKS_hp2" + std::to_string(FENTE()) + "_", p.NOM_SPOOL);
  FLUX("IP" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," + std::to_string(y2) +
       ";");
  FLUX(FORMAT_LIGNE("RO%2d", ENTIER(5)));
  FLUX("SC");
  FLUX("PA" + std::to_string(x1) + "," + std::to_string(y1));
  if (!CHAINE(1).empty()) {
    int r, v, b;
    const int e = CHARGE_COULEUR(-1, r, v, b);
    if (e != -101) FLUX("WU0");
    if (e != 0) GKSMSG_MOD::P_ERREUR_GKS(e);
  }
  G.IX_PLUME = x1, G.IY_PLUME = y1;
  G.PLUME.X_COURANT = float(x1), G.PLUME.Y_COURANT = float(y1);
  p.COULEUR_PRIM_OLD = -1;
  p.FACTEUR_LIGNE_OLD = -1;
  p.STYLE_REMPLISSAGE_OLD = -1;
  p.COULEUR_MOTIF_OLD = -1;
  p.TYPE_LIGNE_OLD = TYPE_OUBLIE;
  p.PAGE_VIDE = true;
  p.DECOUPE_OLD = {0, 0, 0, 0};
  p.X_MIN_CLIP = x2, p.X_MAX_CLIP = x1, p.Y_MIN_CLIP = y2, p.Y_MAX_CLIP = y1;
  FLUX("PR");
}

// The plot size, then the spooled drawing, into the output file.
void SORTIR_SPOOL() {
  PosteHP2& p = P();
  if (!p.SPOOL) return;
  const bool tourne = ENTIER(5) == 90 || ENTIER(5) == 270;
  const int longueur = tourne ? p.Y_MAX_CLIP : p.X_MAX_CLIP;
  const int largeur = tourne ? NINT(REEL(4) * G.ECHELLE_X) : NINT(REEL(6) * G.ECHELLE_Y);
  SORTIE(FORMAT_LIGNE("PS%6d,%6d;", longueur, largeur));
  GKSMODS_MOD::GKSX_MODS_P_FERMER_SPOOL(p.SPOOL, p.NOM_SPOOL, true);
}

void FIN_PCL() {
  SORTIE(ESC + "%0A");
  SORTIE(ESC + "E");
}

void OUVRIR_POSTE_HP2() {
  if (G.PREMIER_APPEL) {
    G.PREMIER_APPEL = false;
    const float r7 = REEL(7) > 0 ? REEL(7) : 0.001f;
    G.ECHELLE_X = float(ENTIER(3)) / r7;
    G.ECHELLE_Y = float(ENTIER(4)) / r7;
    G.ETAT = ';';
  }
  bool premier = false;
  if (GKSMODS_MOD::GKSX_MODS_F_PRENDRE_FENTE(G.POSTES, premier) == 0) return;
  INIT_POSTE();
}

void FERMER_POSTE_HP2() {
  SORTIR_SPOOL();
  SORTIE("PU");
  GKSMODS_MOD::GKSX_MODS_P_LIBERER_FENTE(G.POSTES);
  if (ENTIER(7) == 1)
    FIN_PCL();
  else if (!P().PAGE_VIDE)
    SORTIE("PG;");
}

// A clear ends the page; a spooled page is copied out first (with its plot
// size) and the next page gets a spool of its own.
void EFFACER_POSTE_HP2() {
  const bool spoule = P().SPOOL != nullptr;
  SORTIR_SPOOL();
  SORTIE("PU");
  if (ENTIER(7) == 1) {
    FIN_PCL();
    INIT_POSTE();
  } else {
    SORTIE("PG;");
    if (spoule) {
      INIT_POSTE();
    } else {
      P().PAGE_VIDE = true;
    }
  }
}

}  // namespace

namespace {
const GKSMODS_MOD::Routines ROUTINES = GKSMODS_MOD::GKSX_MODS_F_ROUTINES_TRACEUR(
    SEGMENT_HP2, POLYLIGNE_HP2, POLYGONE_CREUX_HP2, POLYGONE_DECOUPE_HP2, MARQUE_POINT_HP2, INIT_ATTRIBUTS_SORTIE_HP2);
const GKSMODS_MOD::Pilote PILOTE = {&G.POSTES,
                                    1,
                                    QL_COULEUR_PRED_HP2,
                                    OUVRIR_POSTE_HP2,
                                    FERMER_POSTE_HP2,
                                    EFFACER_POSTE_HP2,
                                    QL_COULEUR_HP2,
                                    FX_COULEUR_HP2,
                                    GKSX_HP2_P_PRIMITIVE,
                                    &CAPA,
                                    [] { GKSMODS_MOD::GKSX_MODS_P_FERMER_SPOOL(P().SPOOL, P().NOM_SPOOL, false); }};
}  // namespace

void GKSX_MODS_P_MODULE_SORTIE_HP2(std::int16_t*) { GKSMODS_MOD::GKSX_MODS_P_MODULE_SORTIE(PILOTE); }

void GKSX_HP2_P_PRIMITIVE(int& code) { GKSMODS_MOD::GKSX_MODS_P_PRIMITIVE(ROUTINES, code); }

}  // namespace GKSHP2_MOD
