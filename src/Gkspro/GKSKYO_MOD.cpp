// GKSKYO_MOD: the Kyocera page-printer driver (see the header).
#include "Gkspro/GKSKYO_MOD.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"

namespace GKSKYO_MOD {

TableKYO GKSX_KYO_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSMODS_MOD::ENTIER;
using GKSMODS_MOD::NINT;
using GKSMODS_MOD::REEL;
TableKYO& G = GKSX_KYO_G;

const Capacites CAPA = GKSMODS_MOD::GKSX_MODS_F_CAPACITES({1, 20, 21});

void COMMANDE(std::string_view c) { GKSMODS_MOD::ECRIRE_LIGNE(" " + std::string(c)); }

void POSITION(const char* c, int x, int y) {
  char b[32];
  std::snprintf(b, sizeof b, "%s %4d,%4d;", c, x, y);
  COMMANDE(b);
}

void DIAMETRE(int n) {
  if (n == G.DIAMETRE_PLUME) return;
  G.DIAMETRE_PLUME = n;
  char b[16];
  std::snprintf(b, sizeof b, "SPD %4d;", n);
  COMMANDE(b);
}

void OUVRIR_POSTE_KYO() {
  G.ROUGE_KYO = {0, 1}, G.VERT_KYO = {0, 1}, G.BLEU_KYO = {0, 1};
  G.ROUGE = G.ROUGE_KYO, G.VERT = G.VERT_KYO, G.BLEU = G.BLEU_KYO;
  const float r7 = REEL(7) > 0 ? REEL(7) : 0.0254f;
  G.DECALAGE_X = int(REEL(3) * float(ENTIER(3)) / r7);
  G.HAUTEUR_PAGE = int((REEL(6) - REEL(5)) * float(ENTIER(4)) / r7);
  COMMANDE("!R! RES; UNIT D;");
  COMMANDE(ENTIER(5) == 0 ? "SPO P;" : "SPO L;");
  G.DIAMETRE_PLUME = 1;
  COMMANDE("SPD 1;");
  G.X_COURANT = G.Y_COURANT = 0;
  COMMANDE("MAP 0,0;");
}

void FX_COULEUR_KYO() {
  int i = 0, genre = 0;
  float r = 0, v = 0, b = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  GKSX_NCOOR_P_QL_COULEUR_RVB(r, v, b);
  if (i < 0 || i > 1) return;
  G.ROUGE[std::size_t(i)] = r, G.VERT[std::size_t(i)] = v, G.BLEU[std::size_t(i)] = b;
}

void QL_COULEUR_KYO(bool realisee_seule) {
  int i = 0, genre = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  const std::size_t k = std::size_t(std::clamp(i, 0, 1));  // two colours: black and white
  if (genre == 0 && !realisee_seule)
    GKSX_NCOOR_P_FX_COULEUR_RVB(G.ROUGE[k], G.VERT[k], G.BLEU[k]);
  else
    GKSX_NCOOR_P_FX_COULEUR_RVB(G.ROUGE_KYO[k], G.VERT_KYO[k], G.BLEU_KYO[k]);
  if (realisee_seule) return;
  GKSX_NCOOR_P_FX_COULEUR_NOMBRE(2);
  GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(0);
}

void INIT_ATTRIBUTS_SORTIE_KYO() {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const float d = REEL(7) / float(std::max(1, std::min(ENTIER(3), ENTIER(4))));
  const int c = a.TAB_COULEUR_PRIM[std::size_t(std::clamp(a.NUM_COULEUR_PRIM, 0, 12))];
  switch (a.STYLE) {
    case GKSDETA_MOD::STYLE_CREUX:
      DIAMETRE(std::max(1, NINT((a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE + d * 0.2f) / d)));
      a.EPAISSEUR_MIN = a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE;
      a.EPAISSEUR_TRAIT = 1;
      break;
    case GKSDETA_MOD::STYLE_PLEIN:
    case GKSDETA_MOD::STYLE_MOTIF:
      DIAMETRE(1);
      a.EPAISSEUR_MIN = d * float(std::max(c, 0) + 1);
      a.ANGLE_HACHURE = a.STYLE == GKSDETA_MOD::STYLE_PLEIN ? -90.0f : float(a.INDEX_STYLE) * 10 - 90;
      break;
    case GKSDETA_MOD::STYLE_HACHURE: DIAMETRE(1); break;
    default: break;
  }
}

void SEGMENT_KYO() {
  int i[2], j[2];
  GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(i, j);
  const int x1 = i[0] + G.DECALAGE_X, y1 = G.HAUTEUR_PAGE - j[0];
  const int x2 = i[1] + G.DECALAGE_X, y2 = G.HAUTEUR_PAGE - j[1];
  if (G.X_COURANT == x2 && G.Y_COURANT == y2) {
    G.X_COURANT = x1, G.Y_COURANT = y1;
  } else {
    if (G.X_COURANT != x1 || G.Y_COURANT != y1) POSITION("MAP", x1, y1);
    G.X_COURANT = x2, G.Y_COURANT = y2;
  }
  POSITION("DAP", G.X_COURANT, G.Y_COURANT);
}

void MARQUE_POINT_KYO() {
  namespace C = GKSCOORD_MOD;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  C::GKSX_COORD_P_QUEL_RECTANGLE_DECOUPAGE(xmin, xmax, ymin, ymax);
  int i0 = 0, j0 = 0, i1 = 0, j1 = 0;
  C::GKSX_COORD_P_TRANS_DC_EN_PIXEL(xmin, ymin, i0, j0);
  C::GKSX_COORD_P_TRANS_DC_EN_PIXEL(xmax, ymax, i1, j1);
  int n = 0;
  C::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  for (int k = 1; k <= n; ++k) {
    float X = 0, Y = 0;
    int x = 0, y = 0;
    C::GKSX_COORD_P_QUEL_POINT(k, X, Y);
    C::GKSX_COORD_P_TRANS_DC_EN_PIXEL(X, Y, x, y);
    if (x < i0 || x > i1 || y < j0 || y > j1) continue;
    x += G.DECALAGE_X;
    y = G.HAUTEUR_PAGE - y;
    POSITION("MAP", x - 1, y);
    POSITION("DAP", x + 1, y);
    POSITION("MAP", x, y - 1);
    POSITION("DAP", x, y + 1);
    G.X_COURANT = x, G.Y_COURANT = y + 1;
  }
}

const GKSMODS_MOD::Routines ROUTINES = GKSMODS_MOD::GKSX_MODS_F_ROUTINES(
    {{PR_SEGMENT, SEGMENT_KYO}, {PR_POINTS, MARQUE_POINT_KYO}, {PR_ATTRIBUTS, INIT_ATTRIBUTS_SORTIE_KYO}});
const GKSMODS_MOD::Pilote PILOTE = {nullptr,
                                    0,
                                    [] { QL_COULEUR_KYO(true); },
                                    OUVRIR_POSTE_KYO,
                                    [] { COMMANDE("EXIT;"); },
                                    [] { COMMANDE("PAGE;"); },
                                    [] { QL_COULEUR_KYO(false); },
                                    FX_COULEUR_KYO,
                                    GKSX_KYO_P_PRIMITIVE,
                                    &CAPA};

}  // namespace

void GKSX_MODS_P_MODULE_SORTIE_KYO(std::int16_t*) { GKSMODS_MOD::GKSX_MODS_P_MODULE_SORTIE(PILOTE); }

void GKSX_KYO_P_PRIMITIVE(int& code) { GKSMODS_MOD::GKSX_MODS_P_PRIMITIVE(ROUTINES, code); }

}  // namespace GKSKYO_MOD
