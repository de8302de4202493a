// The input programming interface by device class: checks, default data,
// initialisation, mode and requests.
#include "Gkspro/GKSENAPI_MOD.hpp"

#include <algorithm>
#include <vector>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDISP_MOD.hpp"
#include "Gkspro/GKSENINI_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSENUNI_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED1_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"

namespace GKSENAPI_MOD {

namespace {

using namespace GKSMSG_MOD;
namespace EN = GKSENINI_MOD;
using EN::Entree;
using GKSNCOOR_MOD::GKSX_NCOOR_G;

constexpr int ERR_MODE = 143, ERR_TYPE_ECHO = 144, ERR_ZONE = 51, ERR_LIMITES = 146, ERR_VALEUR = 152;
constexpr int ERR_TROP_DE_POINTS = 153, ERR_TEXTE_LONG = 154, ERR_VALEUR_HORS = 2000, ERR_ELEMENT = 2002;

void INSTALLER() {
  EN::GKSX_ENINI_P_INSTALLER();
  GKSENUNI_MOD::GKSX_ENUNI_P_INSTALLER();
}

int FENTE(int slot) {
  int etat = 0, connexion = 0, fente = 0;
  GKSPOST_MOD::GKSX_POST_P_QL_POSTE(slot, etat, connexion, fente);
  return fente;
}

Zone ZONE_DEFAUT(int fente) {
  float l = 0, h = 0;
  GKSPRED1_MOD::GKSX_PRED_P_QL_SURFACE_DC(fente, l, h);
  return {0.f, l, 0.f, h};
}

// The workstation open, of category input or output-input, and the device
// one of its driver's; the workstation's slot.
bool ENTREE_POSTE(int wkid, int numero, int& slot) {
  INSTALLER();
  if (!MSG_GKS(REGLE_POSTE_OUVERT)) return false;
  if (!GKSPOST_MOD::GKSX_POST_MSG_POSTE_CATEG(wkid, {GKSPOST_MOD::POSTE_OUVERT_REQUIS, GKSPOST_MOD::POSTE_ENTREE}))
    return false;
  slot = GKSPOST_MOD::GKSX_POST_F_NUM_POSTE(wkid);
  return GKSPRED_MOD::GKSX_PRED_MSG_APP_LOGIQUE_EXISTANT(numero, FENTE(slot));
}

// The checks of INITIALISE common to every class: workstation, echo area
// (ordered, inside the display surface), echo type.
bool INIT_COMMUN(int proc, int classe, int wkid, int numero, int pet, const Zone& z, int& slot, const int* tnr = nullptr) {
  P_FX_PROC(proc);
  if (!ENTREE_POSTE(wkid, numero, slot)) return false;
  if (tnr && !GKSTRANS_MOD::GKSX_TRANS_MSG_TRANS0_VALIDE(*tnr)) return false;
  if (!GKSPOST_MOD::GKSX_POST_MSG_RECT(z[0], z[1], z[2], z[3], GKSPOST_MOD::RECT_ZONE_ECHO)) return false;
  return GKSX_ENMSG_MSG_ECHO_SUPPORTE(classe, pet);
}

// Reserves the device's entry and stores its echo type and area; the
// entry, 0 when the class is full.
int STOCKER(int classe, int slot, int numero, int pet, const Zone& z) {
  int e = 0;
  EN::GKSX_ENINI_P_RESERVE_ENTREE(classe, slot, numero, e);
  EN::GKSX_ENINI_P_FX_ZONE_ECHO(classe, e, pet, z);
  return e;
}

void MARQUER(int classe, int slot, int numero) {
  int e = 0;
  if (F_ERREUR_GKS() == 0 && EN::GKSX_ENINI_F_ENTREE_RESERVEE(classe, slot, numero, e))
    EN::GKSX_ENINI_P_FX_STATUT_ENTREE_INIT(classe, e);
}

// The first integer of a record (0 when it has none or is refused).
bool PREMIER_ENTIER(int ldr, const Ligne* datrec, int& valeur) {
  valeur = 0;
  if (ldr <= 0 || !datrec) return true;
  int erreur = 0, il = 0, rl = 0, sl = 0, ia[1] = {0};
  float ra[1] = {0};
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_ENREGISTREMENT(ldr, datrec, 1, 1, 0, 0, erreur, il, ia, rl, ra, sl, nullptr,
                                                 nullptr);
  if (erreur == GKSPUP_MOD::ERR_SIGNATURE) {
    P_ERREUR_GKS(erreur);
    return false;
  }
  if (il >= 1) valeur = ia[0];
  return true;
}

void FX_MODE(int proc, int classe, int wkid, int numero, int mode, int esw) {
  P_FX_PROC(proc);
  int slot = 0;
  if (!ENTREE_POSTE(wkid, numero, slot)) return;
  if (mode == 1 || mode == 2) {
    P_ERREUR_GKS(ERR_MODE);
  } else if (mode != 0 || (esw != 0 && esw != 1)) {
    P_ERREUR_GKS(ERR_VALEUR_HORS);
  } else {
    EN::GKSX_ENINI_P_FX_ECHO(classe, slot, numero, esw);
  }
}

// Makes the device current and has the driver run the request; false when
// the request could not start.
bool REQUETE(int proc, int classe, int wkid, int numero, int code, int& slot, Entree*& x) {
  P_FX_PROC(proc);
  if (!ENTREE_POSTE(wkid, numero, slot)) return false;
  int e = 0;
  if (!EN::GKSX_ENINI_F_ENTREE_RESERVEE(classe, slot, numero, e)) {
    // Implicit initialisation with the class's defaults, echo on.
    EN::GKSX_ENINI_P_RESERVE_ENTREE(classe, slot, numero, e);
    Entree* n = EN::GKSX_ENINI_ENTREE(classe, e);
    if (!n) return false;
    *n = Entree{};
    n->LIBRE = false;
    n->TYPE_ECHO = classe == EN::CHOIX ? 3 : 1;
    n->ZONE = ZONE_DEFAUT(FENTE(slot));
    n->STATUT = true;
  }
  x = EN::GKSX_ENINI_ENTREE(classe, e);
  EN::GKSX_ENINI_P_FX_ENTREE_COURANTE(classe, slot, numero);
  GKSX_NCOOR_G.RESULTAT = 0;
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(slot);  // the pixel size of the workstation
  GKSDISP_MOD::GKSX_DISP_P_DISPATCH(code, slot);
  return true;
}

// The points of the buffer (DC) into world coordinates of the transformation
// holding them (the last point for a locator, the whole line for a
// stroke); that transformation's number.
int EN_MONDE(int slot, bool ligne) {
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_TOUT_DC_EN_NDC();
  int n = 0, tnr = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  if (n <= 0) return 0;
  if (ligne) {
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_TRANS_LIGNE(tnr);
  } else {
    float u = 0, v = 0;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(n, u, v);
    GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_POINT(u, v, tnr);
  }
  GKSTRANS_MOD::GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(tnr);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(slot);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_TOUT_NDC_EN_WC();
  return tnr;
}

// The default inquiries: GKS open, driver valid and with input, device one
// of its; the N-th of the echo types; an empty record.
bool DEFAUT(int wtype, int devno, int& fente) {
  P_FX_PROC(PROC_ENQUETE);
  if (!MSG_GKS(REGLE_OUVERT)) return false;
  if (!GKSPRED_MOD::GKSX_PRED_MSG_PILOTE(wtype, fente)) return false;
  return GKSPRED_MOD::GKSX_PRED_MSG_APP_LOGIQUE_EXISTANT(devno, fente);
}

void TYPE_N(const std::vector<int>& types, int n, int& ol, int& pet) {
  ol = int(types.size());
  if (n >= 1 && n <= ol) {
    pet = types[std::size_t(n - 1)];
  } else {
    P_ERREUR_GKS(ERR_ELEMENT);
  }
}

void ENREG_VIDE(int mldr, int& ldr, Ligne* datrec, int& errind) {
  const int avant = F_ERREUR_GKS();
  int e = 0;
  GKSPUP_MOD::GKSX_PUP_P_COMPACTER_ENREGISTREMENT(0, nullptr, 0, nullptr, 0, nullptr, nullptr, mldr, e, ldr, datrec);
  errind = avant != 0 ? avant : e;
}

// The state inquiry's common part: the device's entry (0 when it has none:
// the class's defaults apply, echo on, the display surface); false when the
// checks failed.
bool ETAT(int classe, int wkid, int numero, int& mode, int& esw, int& pet, Zone& z, int& e) {
  P_FX_PROC(PROC_ENQUETE);
  int slot = 0;
  e = 0;
  if (!ENTREE_POSTE(wkid, numero, slot)) return false;
  mode = 0;
  if (EN::GKSX_ENINI_F_ENTREE_RESERVEE(classe, slot, numero, e)) {
    EN::GKSX_ENINI_P_QL_ECHO(classe, e, esw);
    EN::GKSX_ENINI_P_QL_ZONE_ECHO(classe, e, pet, z);
  } else {
    esw = 1;
    pet = classe == EN::CHOIX ? 3 : 1;
    z = ZONE_DEFAUT(FENTE(slot));
  }
  return true;
}

// The echo area fitted to a choice's menu or a string's line: the driver
// lays the box out
// without drawing or waiting (entry mode with 0x30000), the box in DC.
constexpr int FIT_ZONE = 0x40000, SANS_ATTENTE = 0x30000;
void ZONE_AJUSTEE(int classe, int wkid, int numero, int e, int mode, Zone& z) {
  const bool choix = classe == EN::CHOIX;
  const auto fx_mode = choix ? EN::GKSX_ENINI_P_FX_MODE_SAISIE_CHOIX : EN::GKSX_ENINI_P_FX_MODE_SAISIE_TEXTE;
  const int slot = GKSPOST_MOD::GKSX_POST_F_NUM_POSTE(wkid);
  fx_mode(e, mode | SANS_ATTENTE);
  EN::GKSX_ENINI_P_FX_ENTREE_COURANTE(classe, slot, numero);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(slot);
  GKSDISP_MOD::GKSX_DISP_P_DISPATCH(choix ? GKSNCOOR_MOD::FC_ATTENDRE_CHOIX : GKSNCOOR_MOD::FC_ATTENDRE_TEXTE, slot);
  fx_mode(e, mode);
  EN::GKSX_ENINI_P_QL_ZONE_ECHO_OPTIMISEE(classe, z);
}

// The default record of a device never initialised: empty (the stroke's
// holds one integer, 0).
void ENREG_DEFAUT(int classe, int mldr, int& ldr, Ligne* datrec) {
  int e = 0;
  const int zero[1] = {0};
  const int il = classe == EN::LIGNE ? 1 : 0;
  GKSPUP_MOD::GKSX_PUP_P_COMPACTER_ENREGISTREMENT(il, zero, 0, nullptr, 0, nullptr, nullptr, mldr, e, ldr, datrec);
}

}  // namespace

bool GKSX_ENMSG_MSG_ECHO_SUPPORTE(int classe, int pet) {
  bool ok = true;
  switch (classe) {
    case EN::POINT: ok = (pet >= 1 && pet <= 6) || (pet <= -1 && pet >= -10) || pet == -90 || pet == -100; break;
    case EN::LIGNE: ok = (pet >= 1 && pet <= 4) || pet == -1; break;
    case EN::VALEUR: ok = (pet >= 1 && pet <= 3) || pet == -1 || pet == -2; break;
    case EN::CHOIX: ok = (pet >= 1 && pet <= 4) || pet == -1 || pet == -2; break;
    case EN::TEXTE: ok = pet == 1 || pet == -1 || pet == -2 || pet == -90; break;
    default: break;
  }
  if (!ok) P_ERREUR_GKS(ERR_TYPE_ECHO);
  return ok;
}

// ---- locator --------------------------------------------------------------------------

void GKS_QL_DEFAUT_ENTREE_POINT(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, float& DPX, float& DPY, int& OL,
                                int& PET, Zone& EAREA, int& LDR, Ligne* DATREC) {
  int fente = 0;
  if (DEFAUT(WTYPE, DEVNO, fente)) {
    TYPE_N({1, 2, 3, 4, 5, 6, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -90, -100}, N, OL, PET);
    DPX = DPY = 0;
    EAREA = ZONE_DEFAUT(fente);
    ENREG_VIDE(MLDR, LDR, DATREC, ERRIND);
    return;
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_QL_ETAT_ENTREE_POINT(int WKID, int LCDNR, int TYPE, int MLDR, int& ERRIND, int& MODE, int& ESW, int& TNR,
                              float& PX, float& PY, int& PET, Zone& EAREA, int& LDR, Ligne* DATREC) {
  int e = 0, mode = MODE;
  if (ETAT(EN::POINT, WKID, LCDNR, mode, ESW, PET, EAREA, e)) {
    if (TYPE != 0 && TYPE != 1) {
      P_ERREUR_GKS(ERR_VALEUR_HORS);
    } else if (e != 0) {
      MODE = mode;
      EN::GKSX_ENINI_P_QL_ENREGISTREMENT_POINT(e, MLDR, TNR, PX, PY, LDR, DATREC);
    } else {
      MODE = mode;
      TNR = 0;
      PX = PY = 0;
      ENREG_DEFAUT(EN::POINT, MLDR, LDR, DATREC);
    }
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_INIT_ENTREE_POINT(int WKID, int LCDNR, int TNR, float PX, float PY, int PET, float XMIN, float XMAX,
                           float YMIN, float YMAX, int LDR, const Ligne* DATREC) {
  int slot = 0;
  const Zone z{XMIN, XMAX, YMIN, YMAX};
  if (!INIT_COMMUN(PROC_INIT_POINT, EN::POINT, WKID, LCDNR, PET, z, slot, &TNR)) return;
  int mode = 0;
  if (!PREMIER_ENTIER(LDR, DATREC, mode)) return;
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_POINT(STOCKER(EN::POINT, slot, LCDNR, PET, z), TNR, PX, PY, LDR, DATREC);
  MARQUER(EN::POINT, slot, LCDNR);
}

void GKS_FX_MODE_ENTREE_POINT(int WKID, int LCDNR, int MODE, int ESW) {
  FX_MODE(PROC_MODE_POINT, EN::POINT, WKID, LCDNR, MODE, ESW);
}

void GKS_ATTENDRE_POINT(int WKID, int LCDNR, int& STAT, int& TNR, float& PX, float& PY) {
  int slot = 0, sauvee = 0;
  Entree* x = nullptr;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(sauvee);
  if (!REQUETE(PROC_ATTENDRE_POINT, EN::POINT, WKID, LCDNR, GKSNCOOR_MOD::FC_ATTENDRE_POINT, slot, x)) return;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_RESULTAT(STAT);
  if (STAT == 1) {
    TNR = EN_MONDE(slot, false);
    int n = 0;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(n, PX, PY);
  }
  GKSTRANS_MOD::GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(sauvee);
}

// ---- stroke ---------------------------------------------------------------------------

void GKS_QL_DEFAUT_ENTREE_LIGNE(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, int& DBUFSK, int& OL, int& PET,
                                Zone& EAREA, int& BUFLEN, int& LDR, Ligne* DATREC) {
  int fente = 0;
  if (DEFAUT(WTYPE, DEVNO, fente)) {
    TYPE_N({1, 2, 3, 4}, N, OL, PET);
    DBUFSK = MAX_POINTS_LIGNE;
    BUFLEN = 0;
    EAREA = ZONE_DEFAUT(fente);
    ENREG_VIDE(MLDR, LDR, DATREC, ERRIND);
    return;
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_QL_ETAT_ENTREE_LIGNE(int WKID, int SKDNR, int TYPE, int N, int MLDR, int& ERRIND, int& MODE, int& ESW,
                              int& TNR, int& NP, float* XINIT, float* YINIT, int& PET, Zone& EAREA, int& BUFSK,
                              int& LDR, Ligne* DATREC) {
  int e = 0, mode = MODE;
  if (ETAT(EN::LIGNE, WKID, SKDNR, mode, ESW, PET, EAREA, e)) {
    if (TYPE != 0 && TYPE != 1) {
      P_ERREUR_GKS(ERR_VALEUR_HORS);
    } else if (e != 0) {
      MODE = mode;
      EN::GKSX_ENINI_P_QL_ENREGISTREMENT_LIGNE(e, MLDR, TNR, NP, BUFSK, LDR, DATREC);
      for (int i = 1; i <= std::min(NP, N); ++i)
        EN::GKSX_ENINI_P_QL_ENTREE_POINT_LIGNE(e, i, XINIT[i - 1], YINIT[i - 1]);
      if (NP > N) P_ERREUR_GKS(GKSPUP_MOD::ERR_TROP_COURT);
    } else {
      MODE = mode;
      TNR = NP = 0;
      BUFSK = MAX_POINTS_LIGNE;
      ENREG_DEFAUT(EN::LIGNE, MLDR, LDR, DATREC);
    }
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_INIT_ENTREE_LIGNE(int WKID, int SKDNR, int TNR, int NP, const float* PX, const float* PY, int PET, float XMIN,
                           float XMAX, float YMIN, float YMAX, int BUFLEN, int LDR, const Ligne* DATREC) {
  int slot = 0;
  const Zone z{XMIN, XMAX, YMIN, YMAX};
  if (!INIT_COMMUN(PROC_INIT_LIGNE, EN::LIGNE, WKID, SKDNR, PET, z, slot, &TNR)) return;
  if (NP < 0) return P_ERREUR_GKS(ERR_VALEUR);
  if (NP > std::min(BUFLEN, MAX_POINTS_LIGNE)) return P_ERREUR_GKS(ERR_TROP_DE_POINTS);
  int mode = 0;
  if (!PREMIER_ENTIER(LDR, DATREC, mode)) return;
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_LIGNE(STOCKER(EN::LIGNE, slot, SKDNR, PET, z), TNR, NP, PX, PY, BUFLEN, LDR,
                                           DATREC);
  MARQUER(EN::LIGNE, slot, SKDNR);
}

void GKS_FX_MODE_ENTREE_LIGNE(int WKID, int SKDNR, int MODE, int ESW) {
  FX_MODE(PROC_MODE_LIGNE, EN::LIGNE, WKID, SKDNR, MODE, ESW);
}

void GKS_ATTENDRE_LIGNE(int WKID, int SKDNR, int N, int& STAT, int& TNR, int& NP, float* XPOS, float* YPOS) {
  int slot = 0, sauvee = 0;
  Entree* x = nullptr;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(sauvee);
  if (!REQUETE(PROC_ATTENDRE_LIGNE, EN::LIGNE, WKID, SKDNR, GKSNCOOR_MOD::FC_ATTENDRE_LIGNE, slot, x)) return;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_RESULTAT(STAT);
  if (STAT == 1) {
    TNR = EN_MONDE(slot, true);
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(NP);
    // Only as many points as the caller's arrays hold.
    for (int i = 1; i <= std::min(NP, N); ++i)
      GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(i, XPOS[i - 1], YPOS[i - 1]);
    NP = std::min(NP, N);
  }
  GKSTRANS_MOD::GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(sauvee);
}

// ---- valuator -------------------------------------------------------------------------

void GKS_QL_DEFAUT_ENTREE_VALEUR(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, float& DVAL, int& OL, int& PET,
                                 Zone& EAREA, float& LOVAL, float& HIVAL, int& LDR, Ligne* DATREC) {
  int fente = 0;
  if (DEFAUT(WTYPE, DEVNO, fente)) {
    TYPE_N({1, 2, 3, -2, -1}, N, OL, PET);
    DVAL = 0.5f;
    LOVAL = 0;
    HIVAL = 1;
    EAREA = ZONE_DEFAUT(fente);
    ENREG_VIDE(MLDR, LDR, DATREC, ERRIND);
    return;
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_QL_ETAT_ENTREE_VALEUR(int WKID, int VLDNR, int MLDR, int& ERRIND, int& MODE, int& ESW, float& IVAL, int& PET,
                               Zone& EAREA, float& LOVAL, float& HIVAL, int& LDR, Ligne* DATREC) {
  int e = 0;
  if (ETAT(EN::VALEUR, WKID, VLDNR, MODE, ESW, PET, EAREA, e)) {
    if (e != 0) {
      EN::GKSX_ENINI_P_QL_ENREGISTREMENT_VALEUR(e, MLDR, IVAL, LOVAL, HIVAL, LDR, DATREC);
    } else {
      IVAL = 0.5f;
      LOVAL = 0;
      HIVAL = 1;
      ENREG_DEFAUT(EN::VALEUR, MLDR, LDR, DATREC);
    }
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_INIT_ENTREE_VALEUR(int WKID, int VLDNR, float IVAL, int PET, float XMIN, float XMAX, float YMIN, float YMAX,
                            float LOVAL, float HIVAL, int LDR, const Ligne* DATREC) {
  int slot = 0;
  const Zone z{XMIN, XMAX, YMIN, YMAX};
  if (!INIT_COMMUN(PROC_INIT_VALEUR, EN::VALEUR, WKID, VLDNR, PET, z, slot)) return;
  if (!(LOVAL < HIVAL)) return P_ERREUR_GKS(ERR_LIMITES);
  if (IVAL < LOVAL || IVAL > HIVAL) return P_ERREUR_GKS(ERR_VALEUR);
  int mode = 0;
  if (PET < 0 && !PREMIER_ENTIER(LDR, DATREC, mode)) return;
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_VALEUR(STOCKER(EN::VALEUR, slot, VLDNR, PET, z), IVAL, LOVAL, HIVAL, LDR, DATREC);
  MARQUER(EN::VALEUR, slot, VLDNR);
}

void GKS_FX_MODE_ENTREE_VALEUR(int WKID, int VLDNR, int MODE, int ESW) {
  FX_MODE(PROC_MODE_VALEUR, EN::VALEUR, WKID, VLDNR, MODE, ESW);
}

void GKS_ATTENDRE_VALEUR(int WKID, int VLDNR, int& STAT, float& VAL) {
  int slot = 0;
  Entree* x = nullptr;
  if (!REQUETE(PROC_ATTENDRE_VALEUR, EN::VALEUR, WKID, VLDNR, GKSNCOOR_MOD::FC_ATTENDRE_VALEUR, slot, x)) return;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_RESULTAT(STAT);
  if (STAT == 1) GKSNCOOR_MOD::GKSX_NCOOR_P_QL_VALEUR(VAL);
}

// ---- choice ---------------------------------------------------------------------------

void GKS_QL_DEFAUT_ENTREE_CHOIX(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, int& MALT, int& OL, int& PET,
                                Zone& EAREA, int& LDR, Ligne* DATREC) {
  int fente = 0;
  if (DEFAUT(WTYPE, DEVNO, fente)) {
    TYPE_N({1, 2, 3, 4, -1, -2}, N, OL, PET);
    MALT = MAX_CHOIX;
    EAREA = ZONE_DEFAUT(fente);
    ENREG_VIDE(MLDR, LDR, DATREC, ERRIND);
    return;
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_QL_ETAT_ENTREE_CHOIX(int WKID, int CHDNR, int MLDR, int& ERRIND, int& MODE, int& ESW, int& ISTAT, int& ICHNR,
                              int& PET, Zone& EAREA, int& LDR, Ligne* DATREC) {
  int e = 0;
  if (ETAT(EN::CHOIX, WKID, CHDNR, MODE, ESW, PET, EAREA, e)) {
    if (e != 0) {
      int mode = 0;
      EN::GKSX_ENINI_P_QL_ENREGISTREMENT_CHOIX(e, MLDR, true, ISTAT, ICHNR, mode, LDR, DATREC);
      if ((mode & FIT_ZONE) != 0 && ESW == 1) ZONE_AJUSTEE(EN::CHOIX, WKID, CHDNR, e, mode, EAREA);
    } else {
      ISTAT = 2;
      ICHNR = 0;
      ENREG_DEFAUT(EN::CHOIX, MLDR, LDR, DATREC);
    }
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_INIT_ENTREE_CHOIX(int WKID, int CHDNR, int ISTAT, int ICHNR, int PET, float XMIN, float XMAX, float YMIN,
                           float YMAX, int LDR, const Ligne* DATREC) {
  int slot = 0;
  const Zone z{XMIN, XMAX, YMIN, YMAX};
  if (!INIT_COMMUN(PROC_INIT_CHOIX, EN::CHOIX, WKID, CHDNR, PET, z, slot)) return;
  // The alternatives are the record's strings.
  int ns = 0, erreur = 0;
  if (LDR <= 0 || !DATREC) {
    erreur = GKSPUP_MOD::ERR_TROP_COURT;
  } else {
    GKSPUP_MOD::GKSX_PUP_P_EXPANSER_CHAINES(LDR, DATREC, 0, ns, nullptr, nullptr, erreur);
  }
  if (erreur != 0) return P_ERREUR_GKS(erreur);
  if (ICHNR < 1 || (ns >= 1 && ICHNR > ns)) return P_ERREUR_GKS(ERR_VALEUR);
  if (ns < 0 || ns > MAX_CHOIX) return P_ERREUR_GKS(ERR_LIMITES);
  int mode = 0;
  if (PET < 0 && !PREMIER_ENTIER(LDR, DATREC, mode)) return;
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_CHOIX(STOCKER(EN::CHOIX, slot, CHDNR, PET, z), ISTAT, ICHNR, mode, LDR, DATREC);
  MARQUER(EN::CHOIX, slot, CHDNR);
}

void GKS_FX_MODE_ENTREE_CHOIX(int WKID, int CHDNR, int MODE, int ESW) {
  FX_MODE(PROC_MODE_CHOIX, EN::CHOIX, WKID, CHDNR, MODE, ESW);
}

void GKS_ATTENDRE_CHOIX(int WKID, int CHDNR, int& STAT, int& CHNR) {
  int slot = 0;
  Entree* x = nullptr;
  if (!REQUETE(PROC_ATTENDRE_CHOIX, EN::CHOIX, WKID, CHDNR, GKSNCOOR_MOD::FC_ATTENDRE_CHOIX, slot, x)) return;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_RESULTAT(STAT);
  if (STAT == 1) GKSNCOOR_MOD::GKSX_NCOOR_P_QL_CHOIX(CHNR);
}

// ---- string ---------------------------------------------------------------------------

void GKS_QL_DEFAUT_ENTREE_TEXTE(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, int& MBUFF, int& OL, int& PET,
                                Zone& EAREA, int& BUFLEN, int& LDR, Ligne* DATREC) {
  int fente = 0;
  if (DEFAUT(WTYPE, DEVNO, fente)) {
    TYPE_N({1, -1, -2, -90}, N, OL, PET);
    MBUFF = MAX_TEXTE;
    BUFLEN = 0;
    EAREA = ZONE_DEFAUT(fente);
    ENREG_VIDE(MLDR, LDR, DATREC, ERRIND);
    return;
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_QL_ETAT_ENTREE_TEXTE(int WKID, int STDNR, int MLDR, int& ERRIND, int& MODE, int& ESW, int& LOSTR,
                              std::string& ISTR, int& PET, int& BUFLEN, int& INIPOS, Zone& EAREA, int& LDR,
                              Ligne* DATREC) {
  int e = 0;
  if (ETAT(EN::TEXTE, WKID, STDNR, MODE, ESW, PET, EAREA, e)) {
    if (e != 0) {
      int mode = 0;
      EN::GKSX_ENINI_P_QL_ENREGISTREMENT_TEXTE(e, MLDR, LOSTR, ISTR, BUFLEN, INIPOS, mode, LDR, DATREC);
      if ((mode & FIT_ZONE) != 0 && ESW == 1) ZONE_AJUSTEE(EN::TEXTE, WKID, STDNR, e, mode, EAREA);
    } else {
      LOSTR = 0;
      BUFLEN = MAX_TEXTE;
      ENREG_DEFAUT(EN::TEXTE, MLDR, LDR, DATREC);
    }
  }
  ERRIND = F_ERREUR_GKS();
}

void GKS_INIT_ENTREE_TEXTE(int WKID, int STDNR, int LSTR, const std::string& ISTR, int PET, float XMIN, float XMAX,
                           float YMIN, float YMAX, int BUFLEN, int INIPOS, int LDR, const Ligne* DATREC) {
  int slot = 0;
  const Zone z{XMIN, XMAX, YMIN, YMAX};
  if (!INIT_COMMUN(PROC_INIT_TEXTE, EN::TEXTE, WKID, STDNR, PET, z, slot)) return;
  if (BUFLEN <= 0 || INIPOS < 0 || INIPOS > MAX_TEXTE || LSTR < 0) return P_ERREUR_GKS(ERR_VALEUR);
  if (LSTR > MAX_TEXTE) return P_ERREUR_GKS(ERR_TEXTE_LONG);
  int mode = 0;
  if (PET < 0 && !PREMIER_ENTIER(LDR, DATREC, mode)) return;
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_TEXTE(STOCKER(EN::TEXTE, slot, STDNR, PET, z), LSTR, ISTR, BUFLEN, INIPOS, mode,
                                           LDR, DATREC);
  MARQUER(EN::TEXTE, slot, STDNR);
}

void GKS_FX_MODE_ENTREE_TEXTE(int WKID, int STDNR, int MODE, int ESW) {
  FX_MODE(PROC_MODE_TEXTE, EN::TEXTE, WKID, STDNR, MODE, ESW);
}

void GKS_ATTENDRE_TEXTE(int WKID, int STDNR, int& STAT, int& LOSTR, std::string& STR) {
  int slot = 0;
  Entree* x = nullptr;
  if (!REQUETE(PROC_ATTENDRE_TEXTE, EN::TEXTE, WKID, STDNR, GKSNCOOR_MOD::FC_ATTENDRE_TEXTE, slot, x)) return;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_RESULTAT(STAT);
  if (STAT == 1) {
    GKSNCOOR_MOD::GKSX_NCOOR_P_QL_TEXTE(STR, LOSTR);
    if (LOSTR < 1) STR = " ";
  }
}

}  // namespace GKSENAPI_MOD
