// GKSDETA_MOD: the effective attributes of a driver call (see the header).
#include "Gkspro/GKSDETA_MOD.hpp"

#include <cmath>
#include <span>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSLIGN_MOD.hpp"
#include "Gkspro/GKSMARQ_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSPRED1_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSTEXT_MOD.hpp"

namespace GKSDETA_MOD {

AttributsEffectifs GKSX_ATRES_G;

namespace {

using GKSNCOOR_MOD::GKSX_NCOOR_G;
using GKSPRED_MOD::GKSX_ATRPI_G;

constexpr float PI_S = 3.1415927410125732f;

int& COULEUR_PRIM() { return GKSX_ATRES_G.TAB_COULEUR_PRIM[std::size_t(GKSX_ATRES_G.NUM_COULEUR_PRIM)]; }
int DETA_FENTE() { return GKSX_ATRPI_G.FENTE; }

// Hatch direction of an angle in degrees: axis directions snap exactly.
void DETA_DIRECTION_HACHURE(float angle) {
  auto& a = GKSX_ATRES_G;
  const float r = angle / 180.0f * PI_S;
  const float c = std::cos(r), s = std::sin(r);
  if (c > 0.999999f)
    a.DIRECTION_HACHURE = {1, 0};
  else if (c < 1e-6f)
    a.DIRECTION_HACHURE = {0, s > 0 ? 1.0f : -1.0f};
  else
    a.DIRECTION_HACHURE = {c, s};
}

// True when the driver's list of fill styles holds the style.
bool DETA_STYLE_DISPONIBLE(int style) {
  int nb_styles = 0, style_k = 0, nb_h = 0, h = 0, nb_g = 0;
  GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_POLYGONE(DETA_FENTE(), GKSX_ATRPI_G.CLASSE, 1, 1, nb_styles, style_k, nb_h,
                                                    h, nb_g);
  for (int k = 1; k <= nb_styles; ++k) {
    GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_POLYGONE(DETA_FENTE(), GKSX_ATRPI_G.CLASSE, k, 1, nb_styles, style_k,
                                                      nb_h, h, nb_g);
    if (style_k == style) return true;
  }
  return false;
}

}  // namespace

void GKSX_DETA_P_MOTIF_PLEIN() {
  auto& a = GKSX_ATRES_G;
  a.LARG_MOTIF = 8;
  a.HAUT_MOTIF = 1;
  a.MOTIF[0] = 255;
  a.MOTIF[1] = 0;
}

void GKSX_DETA_P_DETERMINE_ATTRIBUT_LIGNE() {
  auto& a = GKSX_ATRES_G;
  const int c = GKSX_NCOOR_G.CODE_FONCTION;
  GKSX_DETA_P_MOTIF_PLEIN();
  if (c == GKSNCOOR_MOD::FC_POLYLIGNE || c == GKSNCOOR_MOD::FC_POLYGONE) {
    GKSLIGN_MOD::AttributsLigne l;
    GKSLIGN_MOD::GKSX_LIGN_P_QL_ATTRIBUT_LIGNE(l);
    a.TYPE_LIGNE = l.TYPE;
    a.FACTEUR_LIGNE = l.FACTEUR;
    int type_b = 1, couleur_b = 1;
    float facteur_b = 1;
    GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_LIGNE(DETA_FENTE(), l.INDEX, type_b, couleur_b, facteur_b);
    if (l.ASPECT[2] == 0) a.FACTEUR_LIGNE = facteur_b;
    if (c == GKSNCOOR_MOD::FC_POLYLIGNE) {
      if (l.ASPECT[0] == 0) a.TYPE_LIGNE = type_b;
      COULEUR_PRIM() = l.ASPECT[1] == 0 ? couleur_b : l.COULEUR;
      a.STYLE = STYLE_CREUX;
    } else if (a.STYLE == STYLE_HACHURE) {
      a.FACTEUR_LIGNE = 1;
    }
  }
  GKSPRED1_MOD::GKSX_PRED_P_QL_EPAISSEUR_LIGNE(DETA_FENTE(), a.EPAISSEUR_NOMINALE, a.EPAISSEUR_MIN, a.EPAISSEUR_MAX);
  int type = a.TYPE_LIGNE, nb_types = 0;
  GKSPRED1_MOD::GKSX_PRED_P_QL_REPRESENTATION_LIGNE(type, nb_types, a.NB_ELEMENT, a.LG_ELEMENT_TRAIT);
  a.TYPE_LIGNE = type;
  const float w = a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE;
  if (w < a.EPAISSEUR_MIN)
    a.FACTEUR_LIGNE = a.EPAISSEUR_MIN / a.EPAISSEUR_NOMINALE;
  else if (w > a.EPAISSEUR_MAX)
    a.FACTEUR_LIGNE = a.EPAISSEUR_MAX / a.EPAISSEUR_NOMINALE;
  a.EPAISSEUR_TRAIT = a.EPAISSEUR_MIN > 0 ? GKSCOORD_MOD::GKSX_COORD_F_ARRONDI(
                                                (a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE + 0.2f * a.EPAISSEUR_MIN) /
                                                a.EPAISSEUR_MIN)
                                          : 1;
  if (a.EPAISSEUR_TRAIT < 1) a.EPAISSEUR_TRAIT = 1;
}

void GKSX_DETA_P_DETERMINE_ATTRIBUT_POLYGONE() {
  auto& a = GKSX_ATRES_G;
  if (GKSX_NCOOR_G.CODE_FONCTION == GKSNCOOR_MOD::FC_POLYGONE) {
    GKSPGON_MOD::AttributsPolygone p;
    GKSPGON_MOD::GKSX_PGON_P_QL_ATTRIBUT_POLYGONE(p);
    int style_b = 0, index_b = 0, couleur_b = 1;
    GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_POLYGONE(DETA_FENTE(), p.INDEX, style_b, index_b, couleur_b);
    a.STYLE = p.ASPECT[0] == 0 ? style_b : p.STYLE;
    a.INDEX_STYLE = p.ASPECT[1] == 0 ? index_b : p.INDEX_STYLE;
    COULEUR_PRIM() = p.ASPECT[2] == 0 ? couleur_b : p.COULEUR;
  }
  if (!DETA_STYLE_DISPONIBLE(a.STYLE)) a.STYLE = STYLE_CREUX;
  switch (a.STYLE) {
    case STYLE_CREUX:
      GKSX_DETA_P_DETERMINE_ATTRIBUT_LIGNE();
      a.INDEX_STYLE = 0;
      break;
    case STYLE_PLEIN:
      GKSX_DETA_P_MOTIF_PLEIN();
      a.INDEX_STYLE = 0;
      break;
    case STYLE_MOTIF: {
      int nb = 0, trouve = 0;
      GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_MOTIF(DETA_FENTE(), 0, GKSX_ATRPI_G.CLASSE, a.INDEX_STYLE, MOTIF_DX,
                                                   MOTIF_DY, nb, trouve, a.LARG_MOTIF, a.HAUT_MOTIF,
                                                   std::span<std::int16_t>(a.MOTIF));
      if (trouve == 0) {
        a.STYLE = STYLE_PLEIN;
        GKSX_DETA_P_MOTIF_PLEIN();
      }
      break;
    }
    case STYLE_HACHURE: {
      GKSX_DETA_P_DETERMINE_ATTRIBUT_LIGNE();
      int erreur = 0;
      GKSPRED1_MOD::GKSX_PRED_P_QL_REPRESENTATION_HACHURE(a.INDEX_STYLE, erreur, a.ANGLE_HACHURE, a.PAS_HACHURE);
      a.DECALAGE_HACHURE = {0, 0};
      if (a.PAS_HACHURE < 0.0001f) a.PAS_HACHURE = 0.0001f;
      DETA_DIRECTION_HACHURE(a.ANGLE_HACHURE);
      break;
    }
    default: break;
  }
}

void GKSX_DETA_P_DETERMINE_ATTRIBUT_MARQUE() {
  auto& a = GKSX_ATRES_G;
  GKSMARQ_MOD::AttributsMarque m;
  GKSMARQ_MOD::GKSX_MARQ_P_QL_ATTRIBUT_MARQUE(m);
  int type_b = 1, couleur_b = 1;
  float facteur_b = 1;
  GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_MARQUE(DETA_FENTE(), m.INDEX, type_b, couleur_b, facteur_b);
  a.TYPE_MARQUE = m.ASPECT[0] == 0 ? type_b : m.TYPE;
  COULEUR_PRIM() = m.ASPECT[1] == 0 ? couleur_b : m.COULEUR;
  a.FACTEUR_TAILLE = m.ASPECT[2] == 0 ? facteur_b : m.FACTEUR;
  float nominale = 0, minimum = 0, maximum = 0;
  GKSPRED1_MOD::GKSX_PRED_P_QL_TAILLE_MARQUE(DETA_FENTE(), nominale, minimum, maximum);
  a.TAILLE = a.FACTEUR_TAILLE * nominale;
  a.FACTEUR_TAILLE = 1;
  if (a.TAILLE < minimum) a.TAILLE = minimum;
  if (a.TAILLE > maximum) a.TAILLE = maximum;
  const int t = a.TYPE_MARQUE;
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_MARQUE(std::abs(t) % 256 - 1);
  if (t > 0) {
    if (t == 1) a.TAILLE = minimum;
    a.POLICE = t / 256 + 1;
  } else {
    a.POLICE = t / 256 - 1;
  }
  GKSOUTIT_MOD::GKSX_OUTIT_P_ACTIVE_POLICE(GKSOUTIT_MOD::INDIC_MARQUE);
  if (a.STYLE != STYLE_POLICE_PILOTE) GKSX_DETA_P_DETERMINE_ATTRIBUT_POLYGONE();
}

void GKSX_DETA_P_DETERMINE_ATTRIBUT_TEXTE() {
  auto& a = GKSX_ATRES_G;
  GKSTEXT_MOD::AttributsTexte t;
  GKSTEXT_MOD::GKSX_TEXT_P_QL_ATTRIBUT_TEXTE(t);
  a.POLICE = t.POLICE;
  a.PRECISION = t.PRECISION;
  COULEUR_PRIM() = t.COULEUR;
  a.SENS = t.SENS;
  a.ALIGNEMENT = t.ALIGNEMENT;
  a.FACTEUR_TAILLE = t.EXPANSION;
  a.ESPACEMENT = t.ESPACEMENT;
  a.TAILLE = t.HAUTEUR;
  a.VECTEUR_HAUTEUR = t.VECTEUR_HAUTEUR;
  int police_b = 1, precision_b = 2, couleur_b = 1;
  float expansion_b = 1, espacement_b = 0;
  GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_TEXTE(DETA_FENTE(), t.INDEX, police_b, precision_b, expansion_b,
                                                   espacement_b, couleur_b);
  if (t.ASPECT[0] == 0) {
    a.POLICE = police_b;
    a.PRECISION = precision_b;
  }
  if (t.ASPECT[1] == 0) a.FACTEUR_TAILLE = expansion_b;
  if (t.ASPECT[2] == 0) a.ESPACEMENT = espacement_b;
  if (t.ASPECT[3] == 0) COULEUR_PRIM() = couleur_b;
  GKSOUTIT_MOD::GKSX_OUTIT_P_ACTIVE_POLICE(GKSOUTIT_MOD::INDIC_TEXTE);
  if (a.STYLE != STYLE_POLICE_PILOTE) GKSX_DETA_P_DETERMINE_ATTRIBUT_POLYGONE();
}

void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE() {
  auto& e = GKSENTREE_MOD::GKSX_ATRIN_G;
  GKSPRED_MOD::GKSX_PRED_P_QL_NUM_APP_LOGIQUE(DETA_FENTE(), e.NUM_APPAREIL, e.POSITION, e.NB_PHYSIQUE);
  int echo = 0;
  GKSENTREE_MOD::GKSX_ENINI_P_QL_ECHO(e.CLASSE, e.NUM_ENTREE, echo);
  e.ECHO = echo == 1;
  GKSENTREE_MOD::GKSX_ENINI_P_QL_ZONE_ECHO(e.CLASSE, e.NUM_ENTREE, e.TYPE_ECHO, e.ZONE_ECHO);
}

namespace {

void DETA_ECHO(int classe) {
  GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE();
  GKSENTREE_MOD::GKSX_ENINI_P_QL_ATTRIBUT_ENTREE(classe, GKSENTREE_MOD::GKSX_ATRIN_G,
                                                 GKSX_ATRES_G.TAB_COULEUR_PRIM);
}

void DETA_ECHO_TRAIT(int classe) {
  DETA_ECHO(classe);
  GKSX_ATRES_G.FACTEUR_LIGNE = 1;
  GKSX_ATRES_G.TYPE_LIGNE = 1;
  GKSX_DETA_P_DETERMINE_ATTRIBUT_LIGNE();
}

}  // namespace

void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_POINT() { DETA_ECHO_TRAIT(1); }
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_LIGNE() { DETA_ECHO_TRAIT(2); }
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_CHOIX() { DETA_ECHO(4); }
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_TEXTE() { DETA_ECHO(6); }
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_VALEUR() {
  DETA_ECHO(3);
  GKSX_ATRES_G.EPAISSEUR_TRAIT = 1;
}

}  // namespace GKSDETA_MOD
