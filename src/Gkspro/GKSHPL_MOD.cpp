// GKSHPL_MOD: the HPGL pen-plotter driver (see the header).
#include "Gkspro/GKSHPL_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"

namespace GKSHPL_MOD {

TableHPL GKSX_HPL_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSMODS_MOD::ECRIRE_LIGNE;
using GKSMODS_MOD::ENTIER;
using GKSMODS_MOD::NINT;
using GKSMODS_MOD::REEL;
TableHPL& G = GKSX_HPL_G;

const Capacites CAPA = GKSMODS_MOD::GKSX_MODS_F_CAPACITES({1, 20, 21});

std::string NOMBRES(std::initializer_list<int> v) {
  std::string s;
  for (int n : v) s += (s.empty() ? "" : ",") + std::to_string(n);
  return s + ";";
}

int COULEUR_PRIM() { return GKSMODS_MOD::GKSX_MODS_F_COULEUR_PRIM(); }

// The entry realising the primitive's colour.
int ENTREE() {
  const int c = COULEUR_PRIM() % std::max(ENTIER(2), 1);
  return G.COULEURS.T[1].ENTREE[std::size_t(std::clamp(c, 0, 15))];
}

void INIT_POSTE() {
  ECRIRE_LIGNE("IN;");
  const int x1 = NINT(REEL(3) * G.ECHELLE_X), y1 = NINT(REEL(5) * G.ECHELLE_Y);
  const int x2 = NINT(REEL(4) * G.ECHELLE_X), y2 = NINT(REEL(6) * G.ECHELLE_Y);
  const bool tourne = ENTIER(5) == 90 || ENTIER(5) == 270;
  ECRIRE_LIGNE("PS" + (tourne ? NOMBRES({y2 - y1, x2 - x1}) : NOMBRES({x2 - x1, y2 - y1})));
  ECRIRE_LIGNE("IP" + NOMBRES({x1, y1, x2, y2}));
  char ro[16];
  std::snprintf(ro, sizeof ro, "RO%2d;", ENTIER(5));
  ECRIRE_LIGNE(ro);
  ECRIRE_LIGNE("SC;");
  ECRIRE_LIGNE("PA" + NOMBRES({x1, y1}));
  int r, v, b;
  const int e = GKSMODS_MOD::GKSX_MODS_F_CHARGE_COULEUR(G.COULEURS, 1, -1, r, v, b);
  if (e != -101) ECRIRE_LIGNE("WU0;");
  if (e != 0) GKSMSG_MOD::P_ERREUR_GKS(e);
  G.IX_PLUME = x1, G.IY_PLUME = y1;
  G.PLUME.X_COURANT = float(x1), G.PLUME.Y_COURANT = float(y1);
  G.COULEUR_PRIM_OLD = -1;
  ECRIRE_LIGNE("PR;");
}

void FX_ATTRIBUTS_LIGNE() {
  const int c = COULEUR_PRIM();
  if (c == G.COULEUR_PRIM_OLD) return;
  G.COULEUR_PRIM_OLD = c;
  char sp[16];
  std::snprintf(sp, sizeof sp, "SP%2d;", G.COULEURS.T[1].PLUME[std::size_t(std::clamp(ENTREE(), 0, 31))]);
  ECRIRE_LIGNE(sp);
}

void INIT_ATTRIBUTS_SORTIE_HPL() {
  FX_ATTRIBUTS_LIGNE();
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  if (a.STYLE < 0 || a.STYLE > 2) return;
  const float wp = G.COULEURS.T[1].EPAISSEUR[std::size_t(std::clamp(ENTREE(), 0, 31))];
  if (wp > 0) a.EPAISSEUR_MIN = wp;  // the pen width: one stroke, and the spacing of fill lines
  if (a.STYLE == GKSDETA_MOD::STYLE_CREUX && wp > 0) {
    a.EPAISSEUR_TRAIT = std::max(1, NINT((a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE + wp * 0.2f) / wp));
  } else if (a.STYLE == GKSDETA_MOD::STYLE_PLEIN) {
    a.ANGLE_HACHURE = -90;
    if (wp > 0) a.PAS_HACHURE = std::max(wp, 0.0001f);
  } else if (a.STYLE == GKSDETA_MOD::STYLE_MOTIF) {
    a.ANGLE_HACHURE = float(a.INDEX_STYLE) * 10 - 90;
  }
}

void DEPLACE_PLUME(float x, float y) {
  const int ix = GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(x + REEL(3), G.ECHELLE_X);
  const int iy = GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(y + REEL(5), G.ECHELLE_Y);
  std::string lignes;
  GKSX_HPL_P_PAS(ix - G.IX_PLUME, iy - G.IY_PLUME, lignes, G.PLUME.COMMANDE);
  G.IX_PLUME = ix, G.IY_PLUME = iy;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = lignes.find('\n', debut)) != std::string::npos; debut = fin + 1)
    ECRIRE_LIGNE(std::string_view(lignes).substr(debut, fin - debut));
}

void SEGMENT_HPL() { GKSMODS_MOD::GKSX_MODS_P_SEGMENT_PLUME(G.PLUME, DEPLACE_PLUME); }

void MARQUE_POINT_HPL() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_MARQUES_PLUME(G.PLUME, DEPLACE_PLUME);
}

void OUVRIR_POSTE_HPL() {
  if (G.PREMIER_APPEL) {
    G.PREMIER_APPEL = false;
    const float r7 = REEL(7) > 0 ? REEL(7) : 0.001f;
    G.ECHELLE_X = float(ENTIER(3)) / r7;
    G.ECHELLE_Y = float(ENTIER(4)) / r7;
  }
  bool premier = false;
  if (GKSMODS_MOD::GKSX_MODS_F_PRENDRE_FENTE(G.POSTES, premier) == 0) return;
  INIT_POSTE();
}

void FERMER_POSTE_HPL() {
  ECRIRE_LIGNE("PU;");
  GKSMODS_MOD::GKSX_MODS_P_LIBERER_FENTE(G.POSTES);
}

void EFFACER_POSTE_HPL() {
  ECRIRE_LIGNE("PU;");
  INIT_POSTE();
}

}  // namespace

int GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(float x, float s) { return GKSMODS_MOD::GKSX_MODS_F_ARONDI_PLUME(x, s); }

void GKSX_HPL_P_PAS(int dx, int dy, std::string& lignes, char commande) {
  for (const auto& p : GKSMODS_MOD::GKSX_MODS_F_PAS_PLUME(dx, dy))
    lignes += std::string("P") + commande + NOMBRES({p[0], p[1]}) + "\n";
}

namespace {
const GKSMODS_MOD::Routines ROUTINES = GKSMODS_MOD::GKSX_MODS_F_ROUTINES(
    {{PR_SEGMENT, SEGMENT_HPL}, {PR_POINTS, MARQUE_POINT_HPL}, {PR_ATTRIBUTS, INIT_ATTRIBUTS_SORTIE_HPL}});
const GKSMODS_MOD::Pilote PILOTE = {&G.POSTES,
                                    0,
                                    [] { GKSMODS_MOD::GKSX_MODS_P_QL_COULEUR_PRED_PLUME(G.COULEURS, 1); },
                                    OUVRIR_POSTE_HPL,
                                    FERMER_POSTE_HPL,
                                    EFFACER_POSTE_HPL,
                                    [] { GKSMODS_MOD::GKSX_MODS_P_QL_COULEUR_PLUME(G.COULEURS, 1); },
                                    [] { GKSMODS_MOD::GKSX_MODS_P_FX_COULEUR_PLUME(G.COULEURS, 1); },
                                    GKSX_HPL_P_PRIMITIVE,
                                    &CAPA};
}  // namespace

void GKSX_MODS_P_MODULE_SORTIE_HPL(std::int16_t*) { GKSMODS_MOD::GKSX_MODS_P_MODULE_SORTIE(PILOTE); }

void GKSX_HPL_P_PRIMITIVE(int& code) { GKSMODS_MOD::GKSX_MODS_P_PRIMITIVE(ROUTINES, code); }

}  // namespace GKSHPL_MOD
