// GKSPOST2_MOD: opening a workstation (see the header).
#include "Gkspro/GKSPOST2_MOD.hpp"

#include "Gkspro/GKSDISP_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"

namespace GKSPOST2_MOD {

void GKS_OUVRIR_POSTE(int id, int connexion, int type) {
  using namespace GKSMSG_MOD;
  using namespace GKSPOST_MOD;
  P_FX_PROC(PROC_OUVRIR_POSTE);
  if (!MSG_GKS(REGLE_OUVERT)) return;
  if (!GKSX_POST_MSG_POSTE_CATEG(id, {POSTE_NON_OUVERT_REQUIS, POSTE_PLACE_LIBRE})) return;
  if (!GKSX_POST_MSG_CONNX(connexion, CONNEXION_VERIFIEE)) return;
  int erreur = 0, fente = 0;
  GKSPRED_MOD::GKSX_PRED_P_RESERVE_PILOTE(type, erreur, fente);
  if (erreur != 0) {
    P_ERREUR_GKS(erreur);
    return;
  }
  int i = 0, categorie = 0, classe = 0;
  GKSX_POST_P_OUVRIR_NUM_POSTE(id, i);
  GKSPRED_MOD::GKSX_PRED_P_QL_CATEG_CLASSE_PILOTE(fente, categorie, classe);
  GKSX_POST_P_FX_POSTE(i, 0, connexion, fente, categorie);
  GKSDISP_MOD::GKSX_DISP_P_DISPATCH(GKSNCOOR_MOD::FC_OUVRIR, i);
  const int e = F_ERREUR_GKS();
  if (e != 0 && e != ERR_AVERTISSEMENT_PILOTE) {
    GKSX_POST_P_FERMER_NUM_POSTE(i);
    GKSPRED_MOD::GKSX_PRED_P_LIBERE_PILOTE(fente);
    return;
  }
  GKSX_POST_P_INIT_POSTE(i, fente);
}

}  // namespace GKSPOST2_MOD
