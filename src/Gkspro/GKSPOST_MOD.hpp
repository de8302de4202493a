// GKSPOST_MOD: the workstation table and workstation control.
//
// A workstation is one open output device, known to the caller by an
// identifier of its own choosing and to the kernel, the dispatcher and the
// drivers by its table index 1..4. Each entry holds its driver slot, its
// connection identifier, its state (0 inactive, 1 active), its category, its
// workstation window (NDC) and viewport (DC, metres) and their scale.
// Invariants: an entry is in use exactly when its identifier is not 0; the
// open list holds each used entry once, in order of opening; the active list
// is the subset of active entries, in order of activation. The operating
// state follows the counts: 1 none open, 2 some open and none active, 3 some
// active.
//
// NDC to DC: one scale for both axes, the smaller of the two ratios of
// viewport to window, so the window maps into the viewport from its lower left
// corner keeping its aspect ratio.
//
// Workstation checks (GKSX_POST_MSG_POSTE_CATEG): the identifier must be above
// 0 (error 20); then each code of the list in order, the first failure wins:
//   14 open -> 24          29 four open -> 42        -14 not open -> 25
//   -1 active -> 29         1 not open or inactive -> 30
//   23 category not 4 -> 32   -22 category 5 -> 33   22 category not 5 -> 34
//   -11 category 1 -> 35      46 category not 1 or 2 -> 38
//   49 category not 0 or 2 -> 39
#pragma once

#include <array>
#include <initializer_list>

namespace GKSOUTIP_MOD {
struct ZonePolygone;
}

namespace GKSPOST_MOD {

constexpr int NB_POSTES = 4;

// Workstation check codes.
enum CodePoste : int {
  POSTE_NON_OUVERT_REQUIS = 14, POSTE_PLACE_LIBRE = 29, POSTE_OUVERT_REQUIS = -14, POSTE_INACTIF_REQUIS = -1,
  POSTE_ACTIF_REQUIS = 1, POSTE_CATEG_4 = 23, POSTE_PAS_CATEG_5 = -22, POSTE_CATEG_5 = 22,
  POSTE_PAS_CATEG_1 = -11, POSTE_ENTREE = 46, POSTE_SORTIE = 49,
};
// Rectangle check codes: 44 only min < max (error 51); 8 inside the unit
// square (52); 9 the same (53); 7 inside the display surface of the
// workstation just checked (54); 47 the same (145).
enum CodeRect : int { RECT_FENETRE = 44, RECT_CLOTURE_NDC = 8, RECT_FENETRE_POSTE = 9, RECT_CLOTURE_POSTE = 7, RECT_ZONE_ECHO = 47 };
// Connection check code.
constexpr int CONNEXION_VERIFIEE = 44;

// ---- public routines -----------------------------------------------------------
void GKS_FERMER_POSTE(int id);
void GKS_ACTIVER_POSTE(int id);
void GKS_DESACTIVER_POSTE(int id);
// flag 0 or 1 (else error 2000): clears the workstation (driver code 2).
void GKS_EFFACER_POSTE(int id, int indicateur);
// Activation and deactivation of an output workstation for a caller that
// switches workstations around each primitive (the drawing layer): the
// same effect as GKS_ACTIVER_POSTE and GKS_DESACTIVER_POSTE when their
// checks would pass, without naming a procedure; false, with nothing done
// and nothing recorded, when they would not (the caller then makes the
// checked call, which reports the error).
bool GKSX_POST_ACTIVER_SORTIE(int id);
bool GKSX_POST_DESACTIVER_SORTIE(int id);
// flag 0 or 1 (else error 2000): updates it (driver code 3).
void GKS_MAJ_POSTE(int id, int indicateur);
void GKS_FX_FENETRE_POSTE(int id, float xmin, float xmax, float ymin, float ymax);
void GKS_FX_CLOTURE_POSTE(int id, float xmin, float xmax, float ymin, float ymax);
void GKS_QL_ETAT_POSTE(int id, int& erreur, int& etat);
void GKS_QL_ETAT_DIF_MAJ_POSTE(int id, int& erreur, int& a, int& b, int& c, int& d);
void GKS_QL_LISTE_POSTE_OUVERT(int n, int& erreur, int& nombre, int& id);
void GKS_QL_LISTE_POSTE_ACTIF(int n, int& erreur, int& nombre, int& id);

// ---- internal -----------------------------------------------------------------------
int GKSX_POST_F_NUM_POSTE(int id);
void GKSX_POST_P_QL_NUM_POSTE(int id, int& i);
int GKSX_POST_F_NOM_POSTE(int i);
void GKSX_POST_P_QL_POSTE(int i, int& etat, int& connexion, int& fente);
void GKSX_POST_P_QL_NB_POSTE_ACTIF(int& n);
void GKSX_POST_P_QL_POSTE_ACTIF(int k, int& i);
void GKSX_POST_P_QL_FENETRE_POSTE(int i, std::array<float, 4>& r);
void GKSX_POST_P_QL_CLOTURE_POSTE(int i, std::array<float, 4>& r);
void GKSX_POST_P_QL_ECHELLE_NDC_EN_DC(int i, float& s);
// The polygon work area of workstation i (made on its opening; any other
// index: the area of output with no workstation).
GKSOUTIP_MOD::ZonePolygone& GKSX_POST_ZONE_POLYGONE(int i);
void GKSX_POST_P_OUVRIR_NUM_POSTE(int id, int& i);
void GKSX_POST_P_FERMER_NUM_POSTE(int i);
void GKSX_POST_P_ACTIVE_NUM_POSTE(int i);
void GKSX_POST_P_DESACTIVE_NUM_POSTE(int i);
// Fills the entry's state, connection, slot and category.
void GKSX_POST_P_FX_POSTE(int i, int etat, int connexion, int fente, int categorie);
void GKSX_POST_P_INIT_POSTE(int i, int fente);
void GKSX_POST_P_FX_ECHELLE_NDC_EN_DC(int i);
void GKSX_POST_P_FERMER_TOUS_POSTES();
bool GKSX_POST_MSG_POSTE_CATEG(int id, std::initializer_list<int> codes);
bool GKSX_POST_MSG_CONNX(int connexion, int code);
bool GKSX_POST_MSG_RECT(float xmin, float xmax, float ymin, float ymax, int code);

}  // namespace GKSPOST_MOD
