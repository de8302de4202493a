// GKSDISP_MOD: the output dispatcher (see the header).
#include "Gkspro/GKSDISP_MOD.hpp"

#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"

namespace GKSDISP_MOD {

namespace {

using GKSNCOOR_MOD::GKSX_NCOOR_G;

// Steps 1 to 4 of a dispatch: the workstation, its connection, its driver.
void DISP_PREPARER(int code, int poste) {
  GKSX_NCOOR_G.POSTE_COURANT = poste;
  GKSX_NCOOR_G.CODE_FONCTION = code;
  int etat = 0, connexion = 0, fente = 0;
  GKSPOST_MOD::GKSX_POST_P_QL_POSTE(poste, etat, connexion, fente);
  GKSX_NCOOR_G.CONNEXION = connexion;
  GKSPRED_MOD::GKSX_ATRPI_G.FENTE = fente;
  GKSPRED_MOD::GKSX_PRED_P_FX_ATTRIBUT_PILOTE(fente);
  GKSX_NCOOR_G.MODE_AFFICHAGE = GKSNCOOR_MOD::MODE_COPIE;
}

void DISP_APPELER(std::int16_t* argument) {
  if (GKSMSG_MOD::F_ERREUR_GKS() == 0)
    GKSMODUL_MOD::GKSX_MODUL_P_SELECTE_MODULE_SORTIE(GKSPRED_MOD::GKSX_ATRPI_G.MODULE_SORTIE, argument);
}

// Step 8: the data-record files of the input devices left open by the call.
void DISP_FERMER_ENREGISTREMENTS() {
  using namespace GKSENTREE_MOD;
  if (FIC_ENREG_ENTREE <= 0) return;
  GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(FIC_ENREG_ENTREE, 0);
  if (FIC_ENREG_SCRATCH > 0) GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(FIC_ENREG_SCRATCH, 1);
}

}  // namespace

void GKSX_DISP_P_DISPATCH(int code, int poste) {
  DISP_PREPARER(code, poste);
  GKSDETA_MOD::GKSX_ATRES_G.NUM_COULEUR_PRIM = 9;
  GKSX_DISP_P_FX_ATTRIBUT_PRIM();
  std::int16_t rien = 0;
  DISP_APPELER(&rien);
  DISP_FERMER_ENREGISTREMENTS();
}

void GKSX_DISP_P_DISPATCH_CELLULES(int code, int poste, std::int16_t* matrice) {
  DISP_PREPARER(code, poste);
  DISP_APPELER(matrice);
  DISP_FERMER_ENREGISTREMENTS();
}

void GKSX_DISP_P_DISPATCH_ENTREE_EN_COURS(int code) {
  // The request's own function code comes back after the output, so that
  // the next output of the same echo is clipped to its echo area too.
  const int requete = GKSX_NCOOR_G.CODE_FONCTION;
  GKSX_NCOOR_G.CODE_FONCTION = code;
  GKSX_DISP_P_FX_ATTRIBUT_PRIM();
  std::int16_t rien = 0;
  DISP_APPELER(&rien);
  GKSX_NCOOR_G.CODE_FONCTION = requete;
}

void GKSX_DISP_P_QL_POSTE_ENTREE_EN_COURS(int& poste) { poste = GKSX_NCOOR_G.POSTE_COURANT; }

void GKSX_DISP_P_FX_ATTRIBUT_PRIM() {
  using namespace GKSDETA_MOD;
  switch (GKSX_NCOOR_G.CODE_FONCTION) {
    case 5: GKSX_DETA_P_DETERMINE_ATTRIBUT_LIGNE(); break;
    case 6: GKSX_DETA_P_DETERMINE_ATTRIBUT_POLYGONE(); break;
    case 7: GKSX_DETA_P_DETERMINE_ATTRIBUT_MARQUE(); break;
    case 8:
    case 9: GKSX_DETA_P_DETERMINE_ATTRIBUT_TEXTE(); break;
    case 12: GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_POINT(); break;
    case 13: GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_LIGNE(); break;
    case 14: GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_CHOIX(); break;
    case 15: GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_TEXTE(); break;
    case 16: GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_VALEUR(); break;
    default: break;
  }
}

}  // namespace GKSDISP_MOD
