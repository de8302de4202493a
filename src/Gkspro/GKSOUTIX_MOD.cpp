// GKSOUTIX_MOD: software entries and the polygon front end (see the header).
#include "Gkspro/GKSOUTIX_MOD.hpp"

#include <cmath>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSOUTIL_MOD.hpp"
#include "Gkspro/GKSOUTIP_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"

namespace GKSOUTIX_MOD {

void GKSX_OUTIX_P_APPELER(Primitive PRIMITIVE, int code) {
  int c = code;
  PRIMITIVE(c);
}

void GKSX_OUTIX_P_PREPARER(Primitive PRIMITIVE, const Capacites& CAPA) {
  if (CAPA[21]) GKSX_OUTIX_P_APPELER(PRIMITIVE, 21);
  if (CAPA[34]) GKSX_OUTIX_P_FX_MODE_AFFICHAGE(PRIMITIVE);
}

namespace {

using GKSDETA_MOD::GKSX_ATRES_G;

int CLASSE() { return GKSPRED_MOD::GKSX_ATRPI_G.CLASSE; }

// The polygon work area of the workstation being drawn.
GKSOUTIP_MOD::ZonePolygone& ZONE() {
  return GKSPOST_MOD::GKSX_POST_ZONE_POLYGONE(GKSNCOOR_MOD::GKSX_NCOOR_G.POSTE_COURANT);
}

// Solid and pattern: the same road with their own codes.
void PLEIN_OU_MOTIF(int code_tampon, int code_sommets, int code_remplir, Primitive PRIMITIVE, const Capacites& CAPA) {
  using namespace GKSOUTIP_MOD;
  if (CAPA[std::size_t(code_tampon)]) {
    GKSX_OUTIX_P_APPELER(PRIMITIVE, code_tampon);
    return;
  }
  const int classe = CLASSE();
  if (!CAPA[std::size_t(code_sommets)] && classe == 0) GKSX_OUTIX_P_FX_HACHURE_DE_REMPLISSAGE();
  ZonePolygone& z = ZONE();
  GKSX_OUTIX_P_GENERE_POLYGONE(z, code_sommets, classe == 1, PRIMITIVE, CAPA);
  if (CAPA[std::size_t(code_sommets)]) {
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_PARAM_ENTREE(3);
    GKSX_OUTIX_P_APPELER(PRIMITIVE, code_sommets);
  } else if (classe == 1) {
    GKSX_OUTIP_P_CREER_REGIONS_PIXEL(z);
    GKSX_OUTIP_P_REMPLIR_REGIONS_PIXEL(z, code_remplir, PRIMITIVE, CAPA);
  } else if (classe == 0) {
    GKSX_OUTIP_P_CREER_REGIONS_DC(z);
    GKSX_OUTIP_P_REMPLIR_REGIONS_DC(z, PRIMITIVE, CAPA);
  }
}

}  // namespace

void GKSX_OUTIX_P_FX_MODE_AFFICHAGE(Primitive PRIMITIVE) {
  const int mode = GKSSORT_MOD::GKSX_SORT_F_MODE_AFFICHAGE();
  GKSNCOOR_MOD::GKSX_NCOOR_G.MODE_AFFICHAGE = mode;
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_PARAM_ENTREE(mode);
  GKSX_OUTIX_P_APPELER(PRIMITIVE, GKSNCOOR_MOD::PR_MODE_AFFICHAGE);
}

void GKSX_OUTIS_P_POLYLIGNE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA) {
  GKSX_OUTIX_P_PREPARER(PRIMITIVE, CAPA);
  GKSX_OUTIS_P_POLYLIGNE_INTERNE_SOFT(PRIMITIVE, CAPA);
}

void GKSX_OUTIS_P_POLYLIGNE_INTERNE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA) {
  const int n = GKSX_ATRES_G.EPAISSEUR_TRAIT;
  const bool plein = GKSX_ATRES_G.TYPE_LIGNE == 1;
  const int code = plein ? (n <= 1 ? 3 : 4) : (n <= 1 ? 5 : 6);
  if (CAPA[std::size_t(code)]) {
    GKSX_OUTIX_P_APPELER(PRIMITIVE, code);
  } else if (n > 1 || !plein) {
    GKSOUTIL_MOD::GKSX_OUTIL_P_POLYLIGNE(PRIMITIVE, CAPA);
  } else if (GKSCOORD_MOD::GKSX_COORD_F_DECOUPAGE_ANNULE()) {
    GKSOUTIL_MOD::GKSX_OUTIL_P_POLYLIGNE_NON_DECOUPEE(false, PRIMITIVE, CAPA);
  } else {
    GKSOUTIL_MOD::GKSX_OUTIL_P_POLYLIGNE_FINE_CONTINUE(false, PRIMITIVE, CAPA);
  }
}

void GKSX_OUTIS_P_POLYGONE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA) {
  GKSX_OUTIX_P_PREPARER(PRIMITIVE, CAPA);
  GKSX_OUTIS_P_POLYGONE_INTERNE_SOFT(PRIMITIVE, CAPA);
}

void GKSX_OUTIS_P_POLYGONE_INTERNE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA) {
  switch (GKSX_ATRES_G.STYLE) {
    case GKSDETA_MOD::STYLE_CREUX: GKSX_OUTIX_P_AFFICHE_POLYGONE_CREUX(PRIMITIVE, CAPA); break;
    case GKSDETA_MOD::STYLE_PLEIN: GKSX_OUTIX_P_AFFICHE_POLYGONE_PLEIN(PRIMITIVE, CAPA); break;
    case GKSDETA_MOD::STYLE_MOTIF: GKSX_OUTIX_P_AFFICHE_POLYGONE_MOTIF(PRIMITIVE, CAPA); break;
    case GKSDETA_MOD::STYLE_HACHURE: GKSX_OUTIX_P_AFFICHE_POLYGONE_HACH(PRIMITIVE, CAPA); break;
    default: break;
  }
}

void GKSX_OUTIS_P_ECHAPPEMENT_SOFT(Primitive, const Capacites&) {}
void GKSX_OUTIS_P_GDP_SOFT(Primitive, const Capacites&) {}

void GKSX_OUTIX_P_AFFICHE_POLYGONE_CREUX(Primitive PRIMITIVE, const Capacites& CAPA) {
  using namespace GKSCOORD_MOD;
  const int n = GKSX_ATRES_G.EPAISSEUR_TRAIT;
  const int code = n <= 1 ? 7 : 8;
  if (CAPA[std::size_t(code)]) {
    GKSX_OUTIX_P_APPELER(PRIMITIVE, code);
    return;
  }
  if (n > 1) {
    GKSOUTIL_MOD::GKSX_OUTIL_P_POLYGONE_CREUX(PRIMITIVE, CAPA);
    return;
  }
  int nb = 0;
  GKSX_COORD_P_QUEL_NOMBRE_LIGNES(nb);
  for (int i = 1; i <= nb; ++i) {
    GKSX_COORD_P_FIXER_LIGNE_COURANTE(i);
    if (GKSX_COORD_F_DECOUPAGE_ANNULE())
      GKSOUTIL_MOD::GKSX_OUTIL_P_POLYLIGNE_NON_DECOUPEE(true, PRIMITIVE, CAPA);
    else
      GKSOUTIL_MOD::GKSX_OUTIL_P_POLYLIGNE_FINE_CONTINUE(true, PRIMITIVE, CAPA);
  }
}

void GKSX_OUTIX_P_AFFICHE_POLYGONE_PLEIN(Primitive PRIMITIVE, const Capacites& CAPA) {
  PLEIN_OU_MOTIF(9, 12, 1, PRIMITIVE, CAPA);
}

void GKSX_OUTIX_P_AFFICHE_POLYGONE_MOTIF(Primitive PRIMITIVE, const Capacites& CAPA) {
  PLEIN_OU_MOTIF(10, 13, 2, PRIMITIVE, CAPA);
}

void GKSX_OUTIX_P_AFFICHE_POLYGONE_HACH(Primitive PRIMITIVE, const Capacites& CAPA) {
  using namespace GKSOUTIP_MOD;
  if (CAPA[11]) {
    GKSX_OUTIX_P_APPELER(PRIMITIVE, 11);
    return;
  }
  ZonePolygone& z = ZONE();
  GKSX_OUTIX_P_GENERE_POLYGONE(z, 14, false, PRIMITIVE, CAPA);
  if (CAPA[14]) {
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_PARAM_ENTREE(3);
    GKSX_OUTIX_P_APPELER(PRIMITIVE, 14);
    return;
  }
  GKSX_OUTIP_P_CREER_REGIONS_DC(z);
  GKSX_OUTIP_P_REMPLIR_REGIONS_DC(z, PRIMITIVE, CAPA);
}

void GKSX_OUTIX_P_FX_HACHURE_DE_REMPLISSAGE() {
  auto& a = GKSX_ATRES_G;
  a.DECALAGE_HACHURE = {0, 0};
  a.PAS_HACHURE = a.EPAISSEUR_MIN < 1e-4f ? 1e-4f : a.EPAISSEUR_MIN;
  const float r = a.ANGLE_HACHURE / 180.0f * 3.1415927410125732f;
  float c = std::cos(r);
  float s = std::sin(r);
  if (c > 0.999999f) c = 1;
  if (c < 1e-6f) {
    c = 0;
    s = std::sin(r) > 0 ? 1.0f : -1.0f;
  }
  a.DIRECTION_HACHURE = {c, s};
}

void GKSX_OUTIX_P_GENERE_POLYGONE(GKSOUTIP_MOD::ZonePolygone& z, int code, bool pixel, Primitive PRIMITIVE,
                                  const Capacites& CAPA) {
  using namespace GKSCOORD_MOD;
  using namespace GKSOUTIP_MOD;
  GKSX_OUTIP_P_INIT_DECOUPAGE(z, code, PRIMITIVE, CAPA);
  GKSX_OUTIP_P_FX_DECOUPE_POLY(z, pixel);
  int nb = 0;
  GKSX_COORD_P_QUEL_NOMBRE_LIGNES(nb);
  for (int i = 1; i <= nb; ++i) {
    GKSX_COORD_P_FIXER_LIGNE_COURANTE(i);
    int n = 0;
    GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
    GKSX_OUTIP_P_DEBUT_POLY(z);
    for (int k = 1; k <= n; ++k) {
      float x = 0, y = 0;
      GKSX_COORD_P_QUEL_POINT(k, x, y);
      GKSX_OUTIP_P_DECOUPE_POLY_1(z, x, y, PRIMITIVE);
    }
    GKSX_OUTIP_P_TERMINE_POLY_1(z, PRIMITIVE);
  }
}

}  // namespace GKSOUTIX_MOD
