// GKSMSG_MOD: errors of the graphics kernel, state rules and error messages.
//
// Every public GKS routine follows one pattern: it sets its procedure number
// (P_FX_PROC, which also clears the current error), checks the operating state
// against a state rule (MSG_GKS), checks its workstation and its arguments,
// and records the first failure with P_ERREUR_GKS. An error recorded by a
// routine that is not an enquiry goes at once to the error hook
// GKS_TRAITER_ERREUR (supplied by the drawing layer; until it installs its own,
// the hook writes the standard message with GKS_SORTIR_ERREUR on the error-file
// unit). Enquiries set procedure -1000: their errors are only recorded, and
// they return the current error in their first output argument.
// Internal routines and drivers set no procedure number: what they record
// counts under the last public routine entered.
//
// Module data: the error-file unit (given to GKS_OUVRIR_GKS), the current
// procedure and the current error; the operating state that the state rules
// read (GKSETAT_MOD reads and writes it through its own routines), and the
// kernel's emergency stop (installed by GKSETAT_MOD).
//
// Message files (named in the parameter file), one record per line, read as
// free-format lists: error file "number  'text'" (text up to 150 characters),
// routine file "number  'name'  'short'" (name up to 150, short name up to 6).
#pragma once

#include <string>

namespace GKSMSG_MOD {

// Procedure numbers of the public routines.
enum Procedure : int {
  PROC_ENQUETE = -1000,
  PROC_OUVRIR_GKS = 0, PROC_FERMER_GKS = 1, PROC_OUVRIR_POSTE = 2, PROC_FERMER_POSTE = 3,
  PROC_ACTIVER_POSTE = 4, PROC_DESACTIVER_POSTE = 5, PROC_EFFACER_POSTE = 6, PROC_MAJ_POSTE = 8,
  PROC_ECHAPPER = 11, PROC_POLYLIGNE = 12, PROC_POLYMARQUE = 13, PROC_TEXTE = 14, PROC_POLYGONE = 15,
  PROC_MATRICE_CELLULES = 16, PROC_GDP = 17,
  PROC_INDEX_LIGNE = 18, PROC_TYPE_LIGNE, PROC_FACTEUR_LIGNE, PROC_COULEUR_LIGNE,
  PROC_INDEX_MARQUE = 22, PROC_TYPE_MARQUE, PROC_FACTEUR_MARQUE, PROC_COULEUR_MARQUE,
  PROC_INDEX_TEXTE = 26, PROC_POLICE_TEXTE, PROC_FACTEUR_TEXTE, PROC_ESPACEMENT_TEXTE, PROC_COULEUR_TEXTE,
  PROC_HAUTEUR_TEXTE, PROC_VECTEUR_HAUTEUR_TEXTE, PROC_SENS_TEXTE, PROC_ALIGNEMENT_TEXTE,
  PROC_INDEX_POLYGONE = 35, PROC_STYLE_POLYGONE, PROC_MOTIF_HACHURE, PROC_COULEUR_POLYGONE,
  PROC_TAILLE_MOTIF, PROC_REFERENCE_MOTIF,
  PROC_INDICATEURS_ASPECT = 41,
  PROC_REPRESENTATION_COULEUR = 48,
  PROC_FENETRE = 49, PROC_CLOTURE = 50, PROC_PRIORITE_ENTREE = 51, PROC_TRANSFORMATION = 52,
  PROC_DECOUPAGE = 53, PROC_FENETRE_POSTE = 54, PROC_CLOTURE_POSTE = 55,
};

// State rules: the operating states each allows and its error.
enum RegleEtat : int {
  REGLE_FERME = 14,          // 0            error 1
  REGLE_SANS_POSTE = 26,     // 1            error 2
  REGLE_ACTIF = 32,          // 3            error 3
  REGLE_SEGMENT = 37,        // 4            error 4
  REGLE_SORTIE = 33,         // 3, 4         error 5
  REGLE_OUVERT_ACTIF = 34,   // 2, 3         error 6
  REGLE_POSTE_OUVERT = 35,   // 2, 3, 4      error 7
  REGLE_OUVERT = 27,         // not 0        error 8
  REGLE_GROUPE = 48,         // 5            error 9
};

// Error numbers the kernel records itself (the others come with the
// configuration and the drivers).
enum ErreurGks : int {
  ERR_AVERTISSEMENT_PILOTE = -120,  // warning: the workstation still opens
  ERR_POSTE_ID = 20, ERR_CONNEXION = 21, ERR_TYPE_POSTE = 23, ERR_POSTE_OUVERT = 24,
  ERR_POSTE_NON_OUVERT = 25, ERR_POSTE_ACTIF = 29, ERR_POSTE_INACTIF = 30, ERR_TROP_DE_POSTES = 42,
  ERR_TRANSFORMATION = 50, ERR_RECTANGLE = 51, ERR_CLOTURE_NDC = 52, ERR_FENETRE_POSTE = 53,
  ERR_CLOTURE_POSTE = 54, ERR_NOMBRE_POINTS = 100, ERR_TEXTE_VIDE = 101, ERR_ECHAPPEMENT = 180,
  ERR_DEBORDEMENT = 300, ERR_FICHIER = 302, ERR_ENUMERATION = 2000, ERR_ELEMENT_LISTE = 2002,
};

// The error hook: error number, procedure number, error-file unit.
using TraiterErreur = void (*)(int& erreur, int& procedure, int& unite);

// Current procedure = p; current error = 0.
void P_FX_PROC(int p);
// Current error = 0; error-file unit = unite.
void P_FX_FICHIER_ERREUR(int unite);
// The current error.
int F_ERREUR_GKS();
// Sets the current error without handing it to the hook (the emergency
// stop keeps the error that caused it while the drivers close).
void GKSX_MSG_P_FX_ERREUR(int erreur);
// Records erreur as the current error and, unless the procedure is -1000 or
// erreur is 0, hands it to the hook.
void P_ERREUR_GKS(int erreur);
// The operating state, kept here below the modules that change it: the
// reader answers 0 on its very first call in the process (GKSETAT_MOD's
// internal reader), the value reads it as it is (its enquiry), the writer
// stores it.
void GKSX_MSG_P_QL_ETAT(int& etat);
int GKSX_MSG_F_ETAT();
void GKSX_MSG_P_FX_ETAT(int etat);
// The kernel's emergency stop for the routines below the kernel (nothing
// until one is installed).
void GKSX_MSG_P_FX_ARRET(void (*arreter)());
void GKSX_MSG_P_ARRETER();
// Applies a state rule to the operating state; records 0 or its error; true
// when the rule holds.
bool MSG_GKS(int regle);
// Writes the message of error e raised in procedure p on unit u: " GKS erreur
// : " and e in 4 columns, its text, then " dans : " and p in 4 columns with
// the routine's name and short name (short forms when a file or record is
// missing). Never fails.
void GKS_SORTIR_ERREUR(int e, int p, int u);
// The start of an attribute setter: procedure p, GKS open (rule 27), then the
// value check (its error when valide is false). True when the value may be
// stored.
bool GKSX_MSG_FIXER(int p, bool valide, int erreur);
// The start of an enquiry that needs GKS open: procedure -1000, rule 27.
bool GKSX_MSG_ENQUETE_OUVERT();
// An enquiry of one stored value: sortie receives valeur when GKS is open;
// erreur the current error.
template <typename T>
void GKSX_MSG_QL(int& erreur, T& sortie, const T& valeur) {
  if (GKSX_MSG_ENQUETE_OUVERT()) sortie = valeur;
  erreur = F_ERREUR_GKS();
}
// Looks the record numbered numero up in a message file, read on unit
// (opened and closed here; a bare name is looked for beside the parameter
// file too): its text and, when court is given, its short
// name. False when the file has no name, cannot be opened or has no such
// record. The drawing layer reads its own message files with it.
bool GKSX_MSG_CHERCHER(const std::string& nom, int unite, int numero, std::string& texte, std::string* court);
// Installs the drawing layer's hook; nullptr restores the default one (which
// calls GKS_SORTIR_ERREUR).
void GKS_INSTALLER_TRAITER_ERREUR(TraiterErreur hook);
// The hook in force.
void GKS_TRAITER_ERREUR(int& erreur, int& procedure, int& unite);

}  // namespace GKSMSG_MOD
