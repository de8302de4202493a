// BEK_MSG_MOD: the error register of the drawing layer (see the header).
#include "bekpro/BEK_MSG_MOD.hpp"

#include <string>

#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace BEK_MSG_MOD {

namespace {

int UNITE = 0;
int PROCEDURE = 0;
int ERREUR_GKS = 0;
int ERREUR_BEK = 0;

std::string SANS_BLANCS_FINAUX(std::string t) {
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// The text of a routine record: " dans : " or " de   : ", the number in 4
// columns, its name and short name when the file has it, else the number
// alone (false then).
bool ROUTINE(const std::string& fichier, int unite, const char* mot, int n, std::string& ligne) {
  std::string nom, court;
  ligne = std::string(mot) + FMT_FORTRAN_MOD::FMT_I(n, 4);
  if (!GKSMSG_MOD::GKSX_MSG_CHERCHER(fichier, unite, n, nom, &court)) return false;
  court.resize(6, ' ');
  ligne += " " + SANS_BLANCS_FINAUX(nom) + " (" + court + ")";
  return true;
}

}  // namespace

void BEK_MSG_P_FX_PROC_BEK(int p) {
  PROCEDURE = p;
  ERREUR_GKS = ERREUR_BEK = 0;
}

void BEK_MSG_P_FX_FICHIER_ERREUR_BEK(int unite) {
  ERREUR_GKS = ERREUR_BEK = 0;
  UNITE = unite;
}

bool BEK_MSG_MSG_BEK(int c) {
  int etat = 0;
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(etat);
  int e = 0;
  switch (c) {
    case CTRL_FERME: e = etat == 0 ? 0 : ERR_OUVERT; break;
    case CTRL_SANS_POSTE: e = etat == 1 ? 0 : ERR_POSTE_NON_OUVERT; break;
    case CTRL_OUVERT: e = etat >= 1 && etat <= 4 ? 0 : ERR_FERME; break;
    case CTRL_POSTE: e = etat == 2 || etat == 3 ? 0 : ERR_ETAT_POSTE; break;
    case CTRL_POSTE_OUVERT: e = etat >= 2 && etat <= 4 ? 0 : ERR_ETAT_FERMETURE; break;
    default: break;
  }
  BEK_MSG_P_FX_ERREUR_BEK(e);
  return e == 0;
}

void BEK_MSG_P_FX_ERREUR_BEK(int e) {
  ERREUR_BEK = e;
  if (e != 0 && PROCEDURE != PROC_MASQUEE) BEK_SORTIR_ERREUR(0);
}

void BEK_MSG_P_QL_ERREUR_BEK(int& erreur, int& procedure) {
  if (ERREUR_BEK != 0) {
    erreur = ERREUR_BEK;
    procedure = -PROCEDURE;
  } else {
    erreur = ERREUR_GKS;
    procedure = PROCEDURE;
  }
}

void GKS_TRAITER_ERREUR(int& erreur, int& procedure, int& unite) {
  ERREUR_GKS = erreur;
  UNITE = unite;
  if (PROCEDURE != PROC_MASQUEE) BEK_MSG_P_ECRIRE(true, procedure);
}

void BEK_SORTIR_ERREUR(int p) { BEK_MSG_P_ECRIRE(p != 0, p); }

void BEK_MSG_P_ECRIRE(bool noyau, int p) {
  using FMT_FORTRAN_MOD::FMT_I;
  const int e = noyau ? ERREUR_GKS : ERREUR_BEK, q = PROCEDURE;
  std::string erreurs, routines_gks, routines_bek;
  int lg = 0, unite = 0;
  if (noyau) {
    GKSPRED_MOD::GKS_QL_FICHIER_ERREUR_GKS(erreurs, lg);
  } else {
    GKSPRED_MOD::GKS_QL_FICHIER_ERREUR_BEK(erreurs, lg);
  }
  GKSPRED_MOD::GKS_RESERVER_UNITE_FICHIER(unite);
  const std::string tete = noyau ? " GKS erreur : " : " BEK erreur : ";
  std::string texte;
  if (!GKSMSG_MOD::GKSX_MSG_CHERCHER(erreurs, unite, e, texte, nullptr)) {
    // One line, no routine file read.
    std::string l = tete + FMT_I(e, 4) + " dans : " + FMT_I(noyau ? p : q, 4);
    if (noyau) l += " de   : " + FMT_I(q, 4);
    UNITES_MOD::ECRIRE_LIGNE(UNITE, l);
  } else {
    UNITES_MOD::ECRIRE_LIGNE(UNITE, tete + FMT_I(e, 4) + " " + SANS_BLANCS_FINAUX(texte));
    std::string l;
    if (noyau) {
      GKSPRED_MOD::GKS_QL_FICHIER_ROUTINE_GKS(routines_gks, lg);
      ROUTINE(routines_gks, unite, " de   : ", p, l);
      UNITES_MOD::ECRIRE_LIGNE(UNITE, l);
    }
    GKSPRED_MOD::GKS_QL_FICHIER_ROUTINE_BEK(routines_bek, lg);
    if (!ROUTINE(routines_bek, unite, " dans : ", q, l) && noyau)
      l = " dans : " + FMT_I(p, 4) + " de   : " + FMT_I(q, 4);
    UNITES_MOD::ECRIRE_LIGNE(UNITE, l);
  }
  if (unite > 0) GKSPRED_MOD::GKS_LIBERER_UNITE_FICHIER(unite);
}

}  // namespace BEK_MSG_MOD
