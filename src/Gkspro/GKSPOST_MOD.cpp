// GKSPOST_MOD: the workstation table and workstation control (see the header).
#include "Gkspro/GKSPOST_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Gkspro/GKSDISP_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSOUTIP_MOD.hpp"
#include "Gkspro/GKSPRED1_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"

namespace GKSPOST_MOD {

namespace {

using namespace GKSMSG_MOD;

struct TablePostes {
  int NB_OUVERTS = 0, NB_ACTIFS = 0;
  std::array<int, NB_POSTES + 1> PILOTE_POSTE{}, CONNEXION_POSTE{}, ETAT_POSTE{}, CATEGORIE_POSTE{};
  int ID_MEMO = 0, I_MEMO = 0;
  std::array<int, NB_POSTES + 1> LISTE_POSTE_OUVERT{};
  std::array<int, NB_POSTES + 1> NOM_POSTE{};
  std::array<int, NB_POSTES + 1> LISTE_POSTE_ACTIF{};
  std::array<std::array<float, 4>, NB_POSTES + 1> FENETRE_POSTE{}, CLOTURE_POSTE{};
  std::array<float, NB_POSTES + 1> NDC_EN_DC{};
  int POSTE_VERIFIE = 0;  // index found by the last workstation check
} P;

// Each workstation's polygon work area, made when the slot is first opened
// and kept for the slot's later workstations (slot 0: output with no
// workstation selected).
std::array<std::unique_ptr<GKSOUTIP_MOD::ZonePolygone>, NB_POSTES + 1> ZONES_POLYGONE;

GKSOUTIP_MOD::ZonePolygone& POST_ZONE_POLYGONE(int i) {
  auto& z = ZONES_POLYGONE[std::size_t(i >= 1 && i <= NB_POSTES ? i : 0)];
  if (!z) z = std::make_unique<GKSOUTIP_MOD::ZonePolygone>();
  return *z;
}

int POST_ETAT() {
  int e = 0;
  GKSETAT_MOD::GKSX_ETAT_P_QL_ETAT_GKS(e);
  return e;
}

// Removes i from a list of n entries: the later ones move up, the last
// position becomes 0.
void POST_RETIRER(std::array<int, NB_POSTES + 1>& liste, int& n, int i) {
  for (int k = 1; k <= n; ++k) {
    if (liste[std::size_t(k)] != i) continue;
    for (int m = k; m < n; ++m) liste[std::size_t(m)] = liste[std::size_t(m + 1)];
    liste[std::size_t(n)] = 0;
    --n;
    return;
  }
}

bool POST_ACTIF(int i) {
  for (int k = 1; k <= P.NB_ACTIFS; ++k)
    if (P.LISTE_POSTE_ACTIF[std::size_t(k)] == i) return true;
  return false;
}

// The enquiry on the n-th element of a list of workstations.
void POST_LISTE(const std::array<int, NB_POSTES + 1>& liste, int compte, int n, int& erreur, int& nombre, int& id) {
  P_FX_PROC(PROC_ENQUETE);
  if (MSG_GKS(REGLE_OUVERT)) {
    nombre = compte;
    if (compte > 0) {
      if (n < 1 || n > compte)
        P_ERREUR_GKS(ERR_ELEMENT_LISTE);
      else
        id = P.NOM_POSTE[std::size_t(liste[std::size_t(n)])];
    }
  }
  erreur = F_ERREUR_GKS();
}

// Clearing and updating share their checks and differ by the driver code.
void POST_EFFACER_OU_MAJ(int proc, int regle, int id, int indicateur, int code) {
  P_FX_PROC(proc);
  if (!MSG_GKS(regle)) return;
  if (!GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_OUVERT_REQUIS, POSTE_PAS_CATEG_5, POSTE_PAS_CATEG_1})) return;
  if (indicateur != 0 && indicateur != 1) {
    P_ERREUR_GKS(ERR_ENUMERATION);
    return;
  }
  GKSDISP_MOD::GKSX_DISP_P_DISPATCH(code, P.POSTE_VERIFIE);
}

// Window or viewport of a workstation, then its scale.
void POST_RECTANGLE(int proc, int id, float xmin, float xmax, float ymin, float ymax, int code,
                    std::array<std::array<float, 4>, NB_POSTES + 1>& table) {
  P_FX_PROC(proc);
  if (!MSG_GKS(REGLE_POSTE_OUVERT)) return;
  if (!GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_OUVERT_REQUIS, POSTE_PAS_CATEG_5})) return;
  if (!GKSX_POST_MSG_RECT(xmin, xmax, ymin, ymax, code)) return;
  const int i = P.POSTE_VERIFIE;
  table[std::size_t(i)] = {xmin, xmax, ymin, ymax};
  GKSX_POST_P_FX_ECHELLE_NDC_EN_DC(i);
}

}  // namespace

void GKS_FERMER_POSTE(int id) {
  P_FX_PROC(PROC_FERMER_POSTE);
  if (!MSG_GKS(REGLE_POSTE_OUVERT)) return;
  if (!GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_OUVERT_REQUIS, POSTE_INACTIF_REQUIS})) return;
  const int i = P.POSTE_VERIFIE;
  GKSX_POST_P_FERMER_NUM_POSTE(i);
  GKSDISP_MOD::GKSX_DISP_P_DISPATCH(GKSNCOOR_MOD::FC_FERMER, i);
  GKSENTREE_MOD::GKSX_ENINI_P_LIBERE_ENTREE(i);
  GKSPRED_MOD::GKSX_PRED_P_LIBERE_PILOTE(P.PILOTE_POSTE[std::size_t(i)]);
}

void GKS_ACTIVER_POSTE(int id) {
  P_FX_PROC(PROC_ACTIVER_POSTE);
  if (!MSG_GKS(REGLE_OUVERT_ACTIF)) return;
  if (!GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_OUVERT_REQUIS, POSTE_INACTIF_REQUIS, POSTE_PAS_CATEG_5, POSTE_PAS_CATEG_1}))
    return;
  GKSX_POST_P_ACTIVE_NUM_POSTE(P.POSTE_VERIFIE);
}

void GKS_DESACTIVER_POSTE(int id) {
  P_FX_PROC(PROC_DESACTIVER_POSTE);
  if (!MSG_GKS(REGLE_ACTIF)) return;
  if (!GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_ACTIF_REQUIS, POSTE_PAS_CATEG_5, POSTE_PAS_CATEG_1})) return;
  GKSX_POST_P_DESACTIVE_NUM_POSTE(P.POSTE_VERIFIE);
}

bool GKSX_POST_ACTIVER_SORTIE(int id) {
  int etat = 0;
  GKSETAT_MOD::GKSX_ETAT_P_QL_ETAT_GKS(etat);
  const int i = id > 0 && (etat == 2 || etat == 3) ? GKSX_POST_F_NUM_POSTE(id) : 0;
  if (i <= 0 || P.ETAT_POSTE[std::size_t(i)] == 1) return false;
  const int cat = P.CATEGORIE_POSTE[std::size_t(i)];
  if (cat == 1 || cat == 5) return false;
  GKSX_POST_P_ACTIVE_NUM_POSTE(i);
  return true;
}

bool GKSX_POST_DESACTIVER_SORTIE(int id) {
  const int i = id > 0 ? GKSX_POST_F_NUM_POSTE(id) : 0;
  if (i <= 0 || P.ETAT_POSTE[std::size_t(i)] != 1) return false;
  GKSX_POST_P_DESACTIVE_NUM_POSTE(i);
  return true;
}

void GKS_EFFACER_POSTE(int id, int indicateur) {
  POST_EFFACER_OU_MAJ(PROC_EFFACER_POSTE, REGLE_OUVERT_ACTIF, id, indicateur, GKSNCOOR_MOD::FC_EFFACER);
}

void GKS_MAJ_POSTE(int id, int indicateur) {
  POST_EFFACER_OU_MAJ(PROC_MAJ_POSTE, REGLE_POSTE_OUVERT, id, indicateur, GKSNCOOR_MOD::FC_MAJ);
}

void GKS_FX_FENETRE_POSTE(int id, float xmin, float xmax, float ymin, float ymax) {
  POST_RECTANGLE(PROC_FENETRE_POSTE, id, xmin, xmax, ymin, ymax, RECT_FENETRE_POSTE, P.FENETRE_POSTE);
}

void GKS_FX_CLOTURE_POSTE(int id, float xmin, float xmax, float ymin, float ymax) {
  POST_RECTANGLE(PROC_CLOTURE_POSTE, id, xmin, xmax, ymin, ymax, RECT_CLOTURE_POSTE, P.CLOTURE_POSTE);
}

void GKS_QL_ETAT_POSTE(int id, int& erreur, int& etat) {
  P_FX_PROC(PROC_ENQUETE);
  if (MSG_GKS(REGLE_POSTE_OUVERT) &&
      GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_OUVERT_REQUIS, POSTE_PAS_CATEG_5, POSTE_PAS_CATEG_1}))
    etat = P.ETAT_POSTE[std::size_t(P.POSTE_VERIFIE)];
  erreur = F_ERREUR_GKS();
}

void GKS_QL_ETAT_DIF_MAJ_POSTE(int id, int& erreur, int& a, int& b, int& c, int& d) {
  P_FX_PROC(PROC_ENQUETE);
  if (MSG_GKS(REGLE_POSTE_OUVERT) &&
      GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_OUVERT_REQUIS, POSTE_PAS_CATEG_5, POSTE_PAS_CATEG_1}))
    a = b = c = d = 0;
  erreur = F_ERREUR_GKS();
}

void GKS_QL_LISTE_POSTE_OUVERT(int n, int& erreur, int& nombre, int& id) {
  POST_LISTE(P.LISTE_POSTE_OUVERT, P.NB_OUVERTS, n, erreur, nombre, id);
}

void GKS_QL_LISTE_POSTE_ACTIF(int n, int& erreur, int& nombre, int& id) {
  POST_LISTE(P.LISTE_POSTE_ACTIF, P.NB_ACTIFS, n, erreur, nombre, id);
}

int GKSX_POST_F_NUM_POSTE(int id) {
  if (id != 0 && id == P.ID_MEMO) return P.I_MEMO;
  for (int k = 1; k <= P.NB_OUVERTS; ++k) {
    const int i = P.LISTE_POSTE_OUVERT[std::size_t(k)];
    if (P.NOM_POSTE[std::size_t(i)] == id) {
      P.ID_MEMO = id;
      P.I_MEMO = i;
      return i;
    }
  }
  P.ID_MEMO = 0;
  P.I_MEMO = 0;
  return 0;
}

void GKSX_POST_P_QL_NUM_POSTE(int id, int& i) { i = GKSX_POST_F_NUM_POSTE(id); }

int GKSX_POST_F_NOM_POSTE(int i) { return i >= 1 && i <= P.NB_OUVERTS ? P.NOM_POSTE[std::size_t(i)] : 0; }

void GKSX_POST_P_QL_POSTE(int i, int& etat, int& connexion, int& fente) {
  etat = P.ETAT_POSTE[std::size_t(i)];
  connexion = P.CONNEXION_POSTE[std::size_t(i)];
  fente = P.PILOTE_POSTE[std::size_t(i)];
}

void GKSX_POST_P_QL_NB_POSTE_ACTIF(int& n) { n = P.NB_ACTIFS; }
void GKSX_POST_P_QL_POSTE_ACTIF(int k, int& i) { i = P.LISTE_POSTE_ACTIF[std::size_t(k)]; }
void GKSX_POST_P_QL_FENETRE_POSTE(int i, std::array<float, 4>& r) { r = P.FENETRE_POSTE[std::size_t(i)]; }
void GKSX_POST_P_QL_CLOTURE_POSTE(int i, std::array<float, 4>& r) { r = P.CLOTURE_POSTE[std::size_t(i)]; }
void GKSX_POST_P_QL_ECHELLE_NDC_EN_DC(int i, float& s) { s = P.NDC_EN_DC[std::size_t(i)]; }

GKSOUTIP_MOD::ZonePolygone& GKSX_POST_ZONE_POLYGONE(int i) { return POST_ZONE_POLYGONE(i); }

void GKSX_POST_P_OUVRIR_NUM_POSTE(int id, int& i) {
  for (i = 1; i <= NB_POSTES; ++i)
    if (P.NOM_POSTE[std::size_t(i)] == 0) break;
  P.NOM_POSTE[std::size_t(i)] = id;
  POST_ZONE_POLYGONE(i);
  P.LISTE_POSTE_OUVERT[std::size_t(++P.NB_OUVERTS)] = i;
  if (POST_ETAT() == 1) GKSETAT_MOD::GKSX_ETAT_P_FX_ETAT_GKS(2);
}

void GKSX_POST_P_FERMER_NUM_POSTE(int i) {
  P.ID_MEMO = 0;
  P.I_MEMO = 0;
  POST_RETIRER(P.LISTE_POSTE_OUVERT, P.NB_OUVERTS, i);
  P.NOM_POSTE[std::size_t(i)] = 0;
  if (P.NB_OUVERTS == 0) GKSETAT_MOD::GKSX_ETAT_P_FX_ETAT_GKS(1);
}

void GKSX_POST_P_ACTIVE_NUM_POSTE(int i) {
  P.LISTE_POSTE_ACTIF[std::size_t(++P.NB_ACTIFS)] = i;
  P.ETAT_POSTE[std::size_t(i)] = 1;
  if (POST_ETAT() == 2) GKSETAT_MOD::GKSX_ETAT_P_FX_ETAT_GKS(3);
}

void GKSX_POST_P_DESACTIVE_NUM_POSTE(int i) {
  POST_RETIRER(P.LISTE_POSTE_ACTIF, P.NB_ACTIFS, i);
  P.ETAT_POSTE[std::size_t(i)] = 0;
  if (P.NB_ACTIFS == 0 && POST_ETAT() == 3) GKSETAT_MOD::GKSX_ETAT_P_FX_ETAT_GKS(2);
}

void GKSX_POST_P_FX_POSTE(int i, int etat, int connexion, int fente, int categorie) {
  P.ETAT_POSTE[std::size_t(i)] = etat;
  P.CONNEXION_POSTE[std::size_t(i)] = connexion;
  P.PILOTE_POSTE[std::size_t(i)] = fente;
  P.CATEGORIE_POSTE[std::size_t(i)] = categorie;
}

void GKSX_POST_P_INIT_POSTE(int i, int fente) {
  float l = 0, h = 0;
  GKSPRED1_MOD::GKSX_PRED_P_QL_SURFACE_DC(fente, l, h);
  P.FENETRE_POSTE[std::size_t(i)] = {0, 1, 0, 1};
  P.CLOTURE_POSTE[std::size_t(i)] = {0, l, 0, h};
  GKSX_POST_P_FX_ECHELLE_NDC_EN_DC(i);
}

void GKSX_POST_P_FX_ECHELLE_NDC_EN_DC(int i) {
  const auto& f = P.FENETRE_POSTE[std::size_t(i)];
  const auto& c = P.CLOTURE_POSTE[std::size_t(i)];
  P.NDC_EN_DC[std::size_t(i)] = std::min((c[1] - c[0]) / (f[1] - f[0]), (c[3] - c[2]) / (f[3] - f[2]));
  int poste = 0, indicateur = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_MAJ_RECTANGLE_DECOUPAGE(poste, indicateur);
  if (poste == i) GKSTRANS_MOD::GKSX_TRANS_P_FX_MAJ_RECTANGLE_DECOUPAGE(0, indicateur);
  GKSTRANS_MOD::GKSX_TRANS_P_INVALIDER_DECOUPAGE();
}

void GKSX_POST_P_FERMER_TOUS_POSTES() {
  while (P.NB_OUVERTS > 0) {
    const int i = P.LISTE_POSTE_OUVERT[1];
    if (POST_ACTIF(i)) GKSX_POST_P_DESACTIVE_NUM_POSTE(i);
    GKSX_POST_P_FERMER_NUM_POSTE(i);
    GKSDISP_MOD::GKSX_DISP_P_DISPATCH(GKSNCOOR_MOD::FC_FERMER, i);
  }
}

bool GKSX_POST_MSG_POSTE_CATEG(int id, std::initializer_list<int> codes) {
  if (id <= 0) {
    P_ERREUR_GKS(ERR_POSTE_ID);
    return false;
  }
  const int i = GKSX_POST_F_NUM_POSTE(id);
  P.POSTE_VERIFIE = i;
  const int cat = i > 0 ? P.CATEGORIE_POSTE[std::size_t(i)] : -1;
  for (int code : codes) {
    int erreur = 0;
    switch (code) {
      case POSTE_NON_OUVERT_REQUIS: erreur = i > 0 ? ERR_POSTE_OUVERT : 0; break;
      case POSTE_PLACE_LIBRE: erreur = P.NB_OUVERTS >= NB_POSTES ? ERR_TROP_DE_POSTES : 0; break;
      case POSTE_OUVERT_REQUIS: erreur = i == 0 ? ERR_POSTE_NON_OUVERT : 0; break;
      case POSTE_INACTIF_REQUIS: erreur = i > 0 && P.ETAT_POSTE[std::size_t(i)] == 1 ? ERR_POSTE_ACTIF : 0; break;
      case POSTE_ACTIF_REQUIS: erreur = i == 0 || P.ETAT_POSTE[std::size_t(i)] != 1 ? ERR_POSTE_INACTIF : 0; break;
      case POSTE_CATEG_4: erreur = cat != 4 ? 32 : 0; break;
      case POSTE_PAS_CATEG_5: erreur = cat == 5 ? 33 : 0; break;
      case POSTE_CATEG_5: erreur = cat != 5 ? 34 : 0; break;
      case POSTE_PAS_CATEG_1: erreur = cat == 1 ? 35 : 0; break;
      case POSTE_ENTREE: erreur = cat != 1 && cat != 2 ? 38 : 0; break;
      case POSTE_SORTIE: erreur = cat != 0 && cat != 2 ? 39 : 0; break;
      default: break;
    }
    if (erreur != 0) {
      P_ERREUR_GKS(erreur);
      return false;
    }
  }
  return true;
}

bool GKSX_POST_MSG_CONNX(int connexion, int code) {
  if (code != CONNEXION_VERIFIEE) return true;
  bool prise = connexion < 0;
  for (int k = 1; k <= P.NB_OUVERTS && !prise; ++k)
    prise = P.CONNEXION_POSTE[std::size_t(P.LISTE_POSTE_OUVERT[std::size_t(k)])] == connexion;
  if (!prise) return true;
  P_ERREUR_GKS(ERR_CONNEXION);
  return false;
}

bool GKSX_POST_MSG_RECT(float xmin, float xmax, float ymin, float ymax, int code) {
  if (!(xmin < xmax) || !(ymin < ymax)) {
    P_ERREUR_GKS(ERR_RECTANGLE);
    return false;
  }
  int erreur = 0;
  auto hors_unite = [&] { return xmin < 0 || xmax > 1 || ymin < 0 || ymax > 1; };
  if (code == RECT_CLOTURE_NDC && hors_unite()) erreur = ERR_CLOTURE_NDC;
  if (code == RECT_FENETRE_POSTE && hors_unite()) erreur = ERR_FENETRE_POSTE;
  if (code == RECT_CLOTURE_POSTE || code == RECT_ZONE_ECHO) {
    float l = 0, h = 0;
    GKSPRED1_MOD::GKSX_PRED_P_QL_SURFACE_DC(P.PILOTE_POSTE[std::size_t(P.POSTE_VERIFIE)], l, h);
    if (xmin < 0 || ymin < 0 || xmax > l || ymax > h) erreur = code == RECT_CLOTURE_POSTE ? ERR_CLOTURE_POSTE : 145;
  }
  if (erreur == 0) return true;
  P_ERREUR_GKS(erreur);
  return false;
}

}  // namespace GKSPOST_MOD
