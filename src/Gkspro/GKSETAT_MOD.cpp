// GKSETAT_MOD: the operating state, opening and closing (see the header).
#include "Gkspro/GKSETAT_MOD.hpp"

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSLIGN_MOD.hpp"
#include "Gkspro/GKSMARQ_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTEXT_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"

namespace GKSETAT_MOD {

void GKSX_ETAT_P_QL_ETAT_GKS(int& etat) { GKSMSG_MOD::GKSX_MSG_P_QL_ETAT(etat); }

void GKSX_ETAT_P_FX_ETAT_GKS(int etat) {
  // A kernel no longer closed can be stopped from below it (no file unit left).
  if (etat != 0) GKSMSG_MOD::GKSX_MSG_P_FX_ARRET(GKS_ARRETER_GKS);
  GKSMSG_MOD::GKSX_MSG_P_FX_ETAT(etat);
}

void GKS_QL_ETAT_OPERATOIRE(int& etat) {
  GKSMSG_MOD::P_FX_PROC(GKSMSG_MOD::PROC_ENQUETE);
  etat = GKSMSG_MOD::GKSX_MSG_F_ETAT();
}

void GKS_PARAMETRER_GKS(std::string_view nom) {
  if (!GKSMSG_MOD::MSG_GKS(GKSMSG_MOD::REGLE_FERME)) return;
  GKSPRED_MOD::GKSX_PRED_P_PARAMETRER_GKS(nom);
}

void GKS_OUVRIR_GKS(int unite_erreur, int) {
  GKSMSG_MOD::P_FX_PROC(GKSMSG_MOD::PROC_OUVRIR_GKS);
  if (!GKSMSG_MOD::MSG_GKS(GKSMSG_MOD::REGLE_FERME)) return;
  // The naming keeps a name stored earlier: it stores the default only on its
  // first call or while the state reads 0.
  GKSX_ETAT_P_FX_ETAT_GKS(1);
  GKSPRED_MOD::GKSX_PRED_P_PARAMETRER_GKS(" ");
  GKSX_ETAT_P_FX_ETAT_GKS(0);
  GKSPRED_MOD::GKSX_PRED_P_INIT_TABLE_PILOTE();
  if (GKSMSG_MOD::F_ERREUR_GKS() != 0) return;
  GKSMSG_MOD::P_FX_FICHIER_ERREUR(unite_erreur);
  GKSTRANS_MOD::GKSX_TRANS_P_INIT_TRANSFORMATION();
  GKSCOORD_MOD::GKSX_COORD_P_INIT_COORD();
  GKSENTREE_MOD::GKSX_ENINI_P_INIT_ENTREE();
  GKSESF_MOD::ESF_NOM_ESF_INIT_ESF();
  GKSENTREE_MOD::GKSX_ENUNI_P_INIT_ECHO_SOFT();
  GKSLIGN_MOD::GKSX_LIGN_P_INIT_LIGNE();
  GKSPGON_MOD::GKSX_PGON_P_INIT_POLYGONE();
  GKSTEXT_MOD::GKSX_TEXT_P_INIT_TEXTE();
  GKSMARQ_MOD::GKSX_MARQ_P_INIT_MARQUE();
  GKSOUTIT_MOD::GKSX_OUTIT_P_INIT_POLICE();
  GKSSORT_MOD::GKS_FX_MODE_AFFICHAGE(1);
  GKSX_ETAT_P_FX_ETAT_GKS(1);
}

void GKS_FERMER_GKS() {
  GKSMSG_MOD::P_FX_PROC(GKSMSG_MOD::PROC_FERMER_GKS);
  if (!GKSMSG_MOD::MSG_GKS(GKSMSG_MOD::REGLE_SANS_POSTE)) return;
  GKSOUTIT_MOD::GKSX_OUTIT_P_FERMER_POLICE(0);
  GKSX_ETAT_P_FX_ETAT_GKS(0);
}

void GKS_ARRETER_GKS() {
  if (GKSMSG_MOD::GKSX_MSG_F_ETAT() == 0) return;
  // The dispatcher calls no driver while an error is pending: the error that
  // led here is set aside so that every driver is told to close.
  const int erreur = GKSMSG_MOD::F_ERREUR_GKS();
  GKSMSG_MOD::GKSX_MSG_P_FX_ERREUR(0);
  GKSPOST_MOD::GKSX_POST_P_FERMER_TOUS_POSTES();
  GKSOUTIT_MOD::GKSX_OUTIT_P_FERMER_POLICE(0);
  GKSMSG_MOD::GKSX_MSG_P_FX_ERREUR(erreur);
  GKSX_ETAT_P_FX_ETAT_GKS(0);
}

void GKS_QL_NIVEAU_GKS(int& erreur, int& niveau) {
  GKSMSG_MOD::P_FX_PROC(GKSMSG_MOD::PROC_ENQUETE);
  if (GKSMSG_MOD::MSG_GKS(GKSMSG_MOD::REGLE_OUVERT)) niveau = 1;
  erreur = GKSMSG_MOD::F_ERREUR_GKS();
}

}  // namespace GKSETAT_MOD
