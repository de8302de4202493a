// GKSMSG_MOD: errors of the graphics kernel (see the header).
#include "Gkspro/GKSMSG_MOD.hpp"

#include <string>

#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "utipro/UTI_MOD.hpp"

namespace GKSMSG_MOD {

namespace {

int UNITE_ERREUR = 0;
int PROCEDURE = 0;
int ERREUR = 0;

void MSG_TRAITER_DEFAUT(int& erreur, int& procedure, int& unite) { GKS_SORTIR_ERREUR(erreur, procedure, unite); }
TraiterErreur HOOK = MSG_TRAITER_DEFAUT;

int ETAT = 0;
bool PREMIER_APPEL = true;
void (*ARRET)() = nullptr;

}  // namespace

void P_FX_PROC(int p) {
  PROCEDURE = p;
  ERREUR = 0;
}

void P_FX_FICHIER_ERREUR(int unite) {
  ERREUR = 0;
  UNITE_ERREUR = unite;
}

void GKSX_MSG_P_QL_ETAT(int& etat) {
  if (PREMIER_APPEL) {
    PREMIER_APPEL = false;
    etat = 0;
    return;
  }
  etat = ETAT;
}
int GKSX_MSG_F_ETAT() { return ETAT; }
void GKSX_MSG_P_FX_ETAT(int etat) {
  PREMIER_APPEL = false;
  ETAT = etat;
}

void GKSX_MSG_P_FX_ARRET(void (*arreter)()) { ARRET = arreter; }
void GKSX_MSG_P_ARRETER() {
  if (ARRET) ARRET();
}

int F_ERREUR_GKS() { return ERREUR; }
void GKSX_MSG_P_FX_ERREUR(int erreur) { ERREUR = erreur; }

void P_ERREUR_GKS(int erreur) {
  ERREUR = erreur;
  if (PROCEDURE == PROC_ENQUETE || erreur == 0) return;
  int e = erreur, p = PROCEDURE, u = UNITE_ERREUR;
  GKS_TRAITER_ERREUR(e, p, u);
}

bool MSG_GKS(int regle) {
  int etat = 0;
  GKSX_MSG_P_QL_ETAT(etat);
  int erreur = 0;
  switch (regle) {
    case REGLE_FERME: erreur = etat == 0 ? 0 : 1; break;
    case REGLE_SANS_POSTE: erreur = etat == 1 ? 0 : 2; break;
    case REGLE_ACTIF: erreur = etat == 3 ? 0 : 3; break;
    case REGLE_SEGMENT: erreur = etat == 4 ? 0 : 4; break;
    case REGLE_SORTIE: erreur = etat == 3 || etat == 4 ? 0 : 5; break;
    case REGLE_OUVERT_ACTIF: erreur = etat == 2 || etat == 3 ? 0 : 6; break;
    case REGLE_POSTE_OUVERT: erreur = etat >= 2 && etat <= 4 ? 0 : 7; break;
    case REGLE_OUVERT: erreur = etat != 0 ? 0 : 8; break;
    case REGLE_GROUPE: erreur = etat == 5 ? 0 : 9; break;
    default: break;
  }
  P_ERREUR_GKS(erreur);
  return erreur == 0;
}

bool GKSX_MSG_FIXER(int p, bool valide, int erreur) {
  P_FX_PROC(p);
  if (!MSG_GKS(REGLE_OUVERT)) return false;
  if (valide) return true;
  P_ERREUR_GKS(erreur);
  return false;
}

bool GKSX_MSG_ENQUETE_OUVERT() {
  P_FX_PROC(PROC_ENQUETE);
  return MSG_GKS(REGLE_OUVERT);
}

void GKS_SORTIR_ERREUR(int e, int p, int u) {
  using FMT_FORTRAN_MOD::FMT_I;
  std::string nom_erreur, nom_routine;
  int lg = 0, unite = 0;
  GKSPRED_MOD::GKS_QL_FICHIER_ERREUR_GKS(nom_erreur, lg);
  GKSPRED_MOD::GKS_QL_FICHIER_ROUTINE_GKS(nom_routine, lg);
  GKSPRED_MOD::GKS_RESERVER_UNITE_FICHIER(unite);
  std::string texte, nom, court;
  if (GKSX_MSG_CHERCHER(nom_erreur, unite, e, texte, nullptr)) {
    UNITES_MOD::ECRIRE_LIGNE(u, " GKS erreur : " + FMT_I(e, 4) + " " + texte);
    if (GKSX_MSG_CHERCHER(nom_routine, unite, p, nom, &court)) {
      court.resize(6, ' ');
      UNITES_MOD::ECRIRE_LIGNE(u, " dans : " + FMT_I(p, 4) + " " + nom + " (" + court + ")");
    } else {
      UNITES_MOD::ECRIRE_LIGNE(u, " dans : " + FMT_I(p, 4));
    }
  } else {
    UNITES_MOD::ECRIRE_LIGNE(u, " GKS erreur : " + FMT_I(e, 4) + " dans : " + FMT_I(p, 4));
  }
  if (unite > 0) GKSPRED_MOD::GKS_LIBERER_UNITE_FICHIER(unite);
}

bool GKSX_MSG_CHERCHER(const std::string& nom, int unite, int numero, std::string& texte, std::string* court) {
  if (unite <= 0 || UTI_MOD::UTI_F_TAILLE_CHAINE_SANS_ESPACE(nom, 0) <= 1) return false;
  int ier = 0;
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_FIC_MESSAGE(unite, nom.substr(0, nom.find(' ')), ier);
  if (ier != 0) return false;
  bool trouve = false;
  for (;;) {
    int n = numero + 1;  // a number left from an earlier record never matches
    std::string t, c;
    GKSLIRP_MOD::Liste l(unite);
    l.entier(n).texte(t, 150);
    if (court) l.texte(c, 6);
    if (!l.ok()) break;
    if (n == numero) {
      texte = t;
      if (court) *court = c;
      trouve = true;
      break;
    }
  }
  UNITES_MOD::FERMER(unite);
  return trouve;
}

void GKS_INSTALLER_TRAITER_ERREUR(TraiterErreur hook) { HOOK = hook ? hook : MSG_TRAITER_DEFAUT; }

void GKS_TRAITER_ERREUR(int& erreur, int& procedure, int& unite) { HOOK(erreur, procedure, unite); }

}  // namespace GKSMSG_MOD
