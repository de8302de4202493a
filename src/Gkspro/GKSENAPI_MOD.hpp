// GKSENAPI_MOD: the input programming interface by device class.
//
// For each class, locator (POINT), stroke (LIGNE), valuator (VALEUR),
// choice (CHOIX) and string (TEXTE): the default device data of a
// workstation type, the state of a device, INITIALISE, SET MODE and REQUEST.
// Only REQUEST mode exists (SAMPLE and EVENT refused with 143). A request
// on a device never initialised initialises it with the class's defaults;
// the driver waits for the operator and leaves the status and result in the
// exchange area; locator and stroke points come back in world coordinates
// of the normalisation transformation whose viewport holds them (viewport
// input priority), the current transformation left as it was.
//
// Echo areas are x min, x max, y min, y max in device coordinates (metres);
// data records are arrays of 80-character lines (GKSPUP_MOD). The state
// inquiries return at most MLDR lines of the device's record (-80 in ERRIND
// when it is longer; a device never initialised: the empty record, the
// stroke's holding one integer 0).
//
// Errors (raised through the kernel's error routine; the inquiries return
// theirs in ERRIND): 7, 8, 20, 25, 38 state and workstation, 50
// transformation, 51 / 145 echo area, 140 device number, 143 / 2000 mode
// and echo switch, 144 echo type, 146 / 152 / 153 / 154 initial values, 300
// no free entry, 2002 list element, 2003 bad record.
#pragma once

#include <array>
#include <string>

#include "Gkspro/GKSENINI_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"

namespace GKSENAPI_MOD {

using GKSPUP_MOD::Ligne;
using Zone = std::array<float, 4>;

enum Fonction : int {
  PROC_INIT_POINT = 69, PROC_INIT_LIGNE = 70, PROC_INIT_VALEUR = 71, PROC_INIT_CHOIX = 72, PROC_INIT_TEXTE = 74,
  PROC_MODE_POINT = 75, PROC_MODE_LIGNE = 76, PROC_MODE_VALEUR = 77, PROC_MODE_CHOIX = 78, PROC_MODE_TEXTE = 80,
  PROC_ATTENDRE_POINT = 81, PROC_ATTENDRE_LIGNE = 82, PROC_ATTENDRE_VALEUR = 83, PROC_ATTENDRE_CHOIX = 84,
  PROC_ATTENDRE_TEXTE = 86,
};
constexpr int MAX_CHOIX = 32600;
using GKSENINI_MOD::MAX_POINTS_LIGNE;
using GKSENINI_MOD::MAX_TEXTE;

// ---- locator ----
void GKS_QL_DEFAUT_ENTREE_POINT(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, float& DPX, float& DPY, int& OL,
                                int& PET, Zone& EAREA, int& LDR, Ligne* DATREC);
void GKS_QL_ETAT_ENTREE_POINT(int WKID, int LCDNR, int TYPE, int MLDR, int& ERRIND, int& MODE, int& ESW, int& TNR,
                              float& PX, float& PY, int& PET, Zone& EAREA, int& LDR, Ligne* DATREC);
void GKS_INIT_ENTREE_POINT(int WKID, int LCDNR, int TNR, float PX, float PY, int PET, float XMIN, float XMAX,
                           float YMIN, float YMAX, int LDR, const Ligne* DATREC);
void GKS_FX_MODE_ENTREE_POINT(int WKID, int LCDNR, int MODE, int ESW);
void GKS_ATTENDRE_POINT(int WKID, int LCDNR, int& STAT, int& TNR, float& PX, float& PY);

// ---- stroke ----
void GKS_QL_DEFAUT_ENTREE_LIGNE(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, int& DBUFSK, int& OL, int& PET,
                                Zone& EAREA, int& BUFLEN, int& LDR, Ligne* DATREC);
void GKS_QL_ETAT_ENTREE_LIGNE(int WKID, int SKDNR, int TYPE, int N, int MLDR, int& ERRIND, int& MODE, int& ESW,
                              int& TNR, int& NP, float* XINIT, float* YINIT, int& PET, Zone& EAREA, int& BUFSK,
                              int& LDR, Ligne* DATREC);
void GKS_INIT_ENTREE_LIGNE(int WKID, int SKDNR, int TNR, int NP, const float* PX, const float* PY, int PET, float XMIN,
                           float XMAX, float YMIN, float YMAX, int BUFLEN, int LDR, const Ligne* DATREC);
void GKS_FX_MODE_ENTREE_LIGNE(int WKID, int SKDNR, int MODE, int ESW);
void GKS_ATTENDRE_LIGNE(int WKID, int SKDNR, int N, int& STAT, int& TNR, int& NP, float* XPOS, float* YPOS);

// ---- valuator ----
void GKS_QL_DEFAUT_ENTREE_VALEUR(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, float& DVAL, int& OL, int& PET,
                                 Zone& EAREA, float& LOVAL, float& HIVAL, int& LDR, Ligne* DATREC);
void GKS_QL_ETAT_ENTREE_VALEUR(int WKID, int VLDNR, int MLDR, int& ERRIND, int& MODE, int& ESW, float& IVAL, int& PET,
                               Zone& EAREA, float& LOVAL, float& HIVAL, int& LDR, Ligne* DATREC);
void GKS_INIT_ENTREE_VALEUR(int WKID, int VLDNR, float IVAL, int PET, float XMIN, float XMAX, float YMIN, float YMAX,
                            float LOVAL, float HIVAL, int LDR, const Ligne* DATREC);
void GKS_FX_MODE_ENTREE_VALEUR(int WKID, int VLDNR, int MODE, int ESW);
void GKS_ATTENDRE_VALEUR(int WKID, int VLDNR, int& STAT, float& VAL);

// ---- choice ----
void GKS_QL_DEFAUT_ENTREE_CHOIX(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, int& MALT, int& OL, int& PET,
                                Zone& EAREA, int& LDR, Ligne* DATREC);
void GKS_QL_ETAT_ENTREE_CHOIX(int WKID, int CHDNR, int MLDR, int& ERRIND, int& MODE, int& ESW, int& ISTAT, int& ICHNR,
                              int& PET, Zone& EAREA, int& LDR, Ligne* DATREC);
void GKS_INIT_ENTREE_CHOIX(int WKID, int CHDNR, int ISTAT, int ICHNR, int PET, float XMIN, float XMAX, float YMIN,
                           float YMAX, int LDR, const Ligne* DATREC);
void GKS_FX_MODE_ENTREE_CHOIX(int WKID, int CHDNR, int MODE, int ESW);
void GKS_ATTENDRE_CHOIX(int WKID, int CHDNR, int& STAT, int& CHNR);

// ---- string ----
void GKS_QL_DEFAUT_ENTREE_TEXTE(int WTYPE, int DEVNO, int N, int MLDR, int& ERRIND, int& MBUFF, int& OL, int& PET,
                                Zone& EAREA, int& BUFLEN, int& LDR, Ligne* DATREC);
void GKS_QL_ETAT_ENTREE_TEXTE(int WKID, int STDNR, int MLDR, int& ERRIND, int& MODE, int& ESW, int& LOSTR,
                              std::string& ISTR, int& PET, int& BUFLEN, int& INIPOS, Zone& EAREA, int& LDR,
                              Ligne* DATREC);
void GKS_INIT_ENTREE_TEXTE(int WKID, int STDNR, int LSTR, const std::string& ISTR, int PET, float XMIN, float XMAX,
                           float YMIN, float YMAX, int BUFLEN, int INIPOS, int LDR, const Ligne* DATREC);
void GKS_FX_MODE_ENTREE_TEXTE(int WKID, int STDNR, int MODE, int ESW);
void GKS_ATTENDRE_TEXTE(int WKID, int STDNR, int& STAT, int& LOSTR, std::string& STR);

// The echo types a class accepts at INITIALISE (any for another class).
bool GKSX_ENMSG_MSG_ECHO_SUPPORTE(int classe, int pet);

}  // namespace GKSENAPI_MOD
