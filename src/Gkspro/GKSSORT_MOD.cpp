// GKSSORT_MOD: the output primitives (see the header).
#include "Gkspro/GKSSORT_MOD.hpp"

#include <algorithm>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDISP_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"

namespace GKSSORT_MOD {

namespace {

using namespace GKSMSG_MOD;
using GKSNCOOR_MOD::CodeFonction;

struct Sortie {
  bool ENTREE_EN_COURS = false;
  int TYPE_COORD = 1;
  int MODE_PRIM = 1;
  int MODE_ECHO = 0;
  int ETAT_SAUVE = 3;
} S;

// Routing of one primitive.
void SORT_SORTIE(int n, const float* x, const float* y, int code) {
  if (S.ENTREE_EN_COURS)
    GKSX_SORT_P_SORTIE_ENTREE_EN_COURS(n, x, y, code);
  else
    GKSX_SORT_P_SORTIE_TOUS_POSTES(n, x, y, code);
}

// Procedure p, rule 33, at least nmin points.
bool SORT_VERIFIER(int p, int n, int nmin) {
  P_FX_PROC(p);
  if (!MSG_GKS(REGLE_SORTIE)) return false;
  if (n >= nmin) return true;
  P_ERREUR_GKS(ERR_NOMBRE_POINTS);
  return false;
}

}  // namespace

void GKSX_SORT_P_FX_ENTREE_EN_COURS(bool en_cours) { S.ENTREE_EN_COURS = en_cours; }
bool GKSX_SORT_F_ENTREE_EN_COURS() { return S.ENTREE_EN_COURS; }

int GKSX_SORT_F_MODE_AFFICHAGE() {
  if (S.ENTREE_EN_COURS) return S.MODE_ECHO == 1 ? 1 : 2;
  return S.MODE_PRIM == 2 ? 2 : 1;
}

void GKS_FX_TYPE_COORDONNEES(int type) { S.TYPE_COORD = type; }

void GKS_FX_MODE_AFFICHAGE(int mode) {
  if (S.ENTREE_EN_COURS)
    S.MODE_ECHO = mode;
  else
    S.MODE_PRIM = mode;
}

void GKSX_SORT_P_SORTIE_TOUS_POSTES(int n, const float* x, const float* y, int code) {
  int nb = 0;
  GKSPOST_MOD::GKSX_POST_P_QL_NB_POSTE_ACTIF(nb);
  for (int k = 1; k <= nb; ++k) {
    int i = 0;
    GKSPOST_MOD::GKSX_POST_P_QL_POSTE_ACTIF(k, i);
    GKSX_SORT_P_SORTIE_POSTE(i, n, x, y, code);
  }
}

void GKSX_SORT_P_SORTIE_POSTE(int i, int n, const float* x, const float* y, int code) {
  using namespace GKSCOORD_MOD;
  GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(i);
  GKSX_COORD_P_VIDER_LIGNES();
  GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  GKSX_COORD_P_FIXER_LIGNE(n, x, y);
  GKSX_COORD_P_TRANS_TOUT_WC_EN_DC();
  GKSDISP_MOD::GKSX_DISP_P_DISPATCH(code, i);
}

void GKSX_SORT_P_SORTIE_ENTREE_EN_COURS(int n, const float* x, const float* y, int code) {
  using namespace GKSCOORD_MOD;
  int i = 0;
  GKSDISP_MOD::GKSX_DISP_P_QL_POSTE_ENTREE_EN_COURS(i);
  GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(i);
  const int requete = GKSNCOOR_MOD::GKSX_NCOOR_G.CODE_FONCTION;
  if (requete == GKSNCOOR_MOD::FC_ATTENDRE_POINT || requete == GKSNCOOR_MOD::FC_ATTENDRE_LIGNE)
    GKSENTREE_MOD::GKSX_ENUNI_P_FX_CLOTURE_ENTREE_POINT_LIGNE();
  GKSX_COORD_P_VIDER_LIGNES();
  GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  GKSX_COORD_P_FIXER_LIGNE(n, x, y);
  if (S.TYPE_COORD != 2) GKSX_COORD_P_TRANS_TOUT_WC_EN_DC();
  GKSDISP_MOD::GKSX_DISP_P_DISPATCH_ENTREE_EN_COURS(code);
}

// A polyline longer than the coordinate buffer goes in pieces of at most
// MAX_POINTS points, each starting at the point where the one before ended.
void GKS_POLYLIGNE(int n, const float* x, const float* y) {
  if (!SORT_VERIFIER(PROC_POLYLIGNE, n, 2)) return;
  constexpr int m = GKSCOORD_MOD::MAX_POINTS;
  for (int debut = 0; debut < n - 1; debut += m - 1)
    SORT_SORTIE(std::min(m, n - debut), x + debut, y + debut, GKSNCOOR_MOD::FC_POLYLIGNE);
}

// Markers stand alone: more than the buffer holds go in batches of MAX_POINTS.
void GKS_POLYMARQUE(int n, const float* x, const float* y) {
  if (!SORT_VERIFIER(PROC_POLYMARQUE, n, 1)) return;
  constexpr int m = GKSCOORD_MOD::MAX_POINTS;
  for (int debut = 0; debut < n; debut += m)
    SORT_SORTIE(std::min(m, n - debut), x + debut, y + debut, GKSNCOOR_MOD::FC_POLYMARQUE);
}

void GKS_GDP(int n, const float* x, const float* y, int) {
  if (SORT_VERIFIER(PROC_GDP, n, 1)) SORT_SORTIE(n, x, y, GKSNCOOR_MOD::FC_GDP);
}

void GKS_POLYGONE(int n, const float* x, const float* y) {
  int etat = 0;
  GKSETAT_MOD::GKSX_ETAT_P_QL_ETAT_GKS(etat);
  if (etat == 5) {
    P_FX_PROC(PROC_POLYGONE);
    if (n < 3) {
      P_ERREUR_GKS(ERR_NOMBRE_POINTS);
      return;
    }
    GKSCOORD_MOD::GKSX_COORD_P_AJOUTER_LIGNE();
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(n, x, y);
    return;
  }
  if (SORT_VERIFIER(PROC_POLYGONE, n, 3)) SORT_SORTIE(n, x, y, GKSNCOOR_MOD::FC_POLYGONE);
}

void GKS_DEBUT_POLYGONES() {
  P_FX_PROC(PROC_POLYGONE);
  if (!MSG_GKS(REGLE_SORTIE)) return;
  GKSETAT_MOD::GKSX_ETAT_P_QL_ETAT_GKS(S.ETAT_SAUVE);
  GKSETAT_MOD::GKSX_ETAT_P_FX_ETAT_GKS(5);
  GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
}

void GKS_FIN_POLYGONES() {
  using namespace GKSCOORD_MOD;
  P_FX_PROC(PROC_POLYGONE);
  if (!MSG_GKS(REGLE_GROUPE)) return;
  int nb_lignes = 0;
  GKSX_COORD_P_QUEL_NOMBRE_LIGNES(nb_lignes);
  if (S.ENTREE_EN_COURS) {
    // The group's points are taken as given: DC with coordinate type 2,
    // otherwise converted for the request's workstation.
    int i = 0;
    GKSDISP_MOD::GKSX_DISP_P_QL_POSTE_ENTREE_EN_COURS(i);
    GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(i);
    if (S.TYPE_COORD != 2) GKSX_COORD_P_TRANS_TOUT_WC_EN_DC();
    if (nb_lignes > 0) GKSDISP_MOD::GKSX_DISP_P_DISPATCH_ENTREE_EN_COURS(GKSNCOOR_MOD::FC_POLYGONE);
  } else if (nb_lignes > 0) {
    int nb = 0;
    GKSPOST_MOD::GKSX_POST_P_QL_NB_POSTE_ACTIF(nb);
    for (int k = 1; k <= nb; ++k) {
      int i = 0;
      GKSPOST_MOD::GKSX_POST_P_QL_POSTE_ACTIF(k, i);
      if (k > 1) GKSX_COORD_P_TRANS_TOUT_DC_EN_WC();
      GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(i);
      GKSX_COORD_P_TRANS_TOUT_WC_EN_DC();
      GKSDISP_MOD::GKSX_DISP_P_DISPATCH(GKSNCOOR_MOD::FC_POLYGONE, i);
    }
  }
  GKSETAT_MOD::GKSX_ETAT_P_FX_ETAT_GKS(S.ETAT_SAUVE);
}

void GKS_TEXTE(float x, float y, std::string_view texte) {
  if (!SORT_VERIFIER(PROC_TEXTE, 1, 1)) return;
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_TEXTE(texte);
  SORT_SORTIE(1, &x, &y, GKSNCOOR_MOD::FC_TEXTE);
}

void GKS_ECHAPPER(int) {
  P_FX_PROC(PROC_ECHAPPER);
  if (MSG_GKS(REGLE_OUVERT)) P_ERREUR_GKS(ERR_ECHAPPEMENT);
}

void GKS_QL_EMPRISE_TEXTE(int id, float x, float y, std::string_view texte, int& erreur, float& cx, float& cy,
                          std::array<float, 4>& ex, std::array<float, 4>& ey) {
  using namespace GKSPOST_MOD;
  P_FX_PROC(PROC_ENQUETE);
  if (!MSG_GKS(REGLE_POSTE_OUVERT) || !GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_OUVERT_REQUIS, POSTE_SORTIE})) {
    erreur = F_ERREUR_GKS();
    return;
  }
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_TEXTE(texte);
  if (S.ENTREE_EN_COURS)
    GKSX_SORT_P_SORTIE_ENTREE_EN_COURS(1, &x, &y, GKSNCOOR_MOD::FC_EMPRISE_TEXTE);
  else
    GKSX_SORT_P_SORTIE_POSTE(GKSX_POST_F_NUM_POSTE(id), 1, &x, &y, GKSNCOOR_MOD::FC_EMPRISE_TEXTE);
  for (int k = 0; k < 4; ++k) GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(k + 1, ex[std::size_t(k)], ey[std::size_t(k)]);
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(5, cx, cy);
  erreur = F_ERREUR_GKS();
}

}  // namespace GKSSORT_MOD
