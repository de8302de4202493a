// BEK_MSG_MOD: the error register of the drawing layer and its messages.
//
// Every public BEK_ routine names itself first with its procedure number
// (BEK_MSG_P_FX_PROC_BEK, which clears both error copies), then most run a
// state check against the kernel's operating state (BEK_MSG_MSG_BEK). The
// layer's own errors are recorded with BEK_MSG_P_FX_ERREUR_BEK; the kernel's
// reach the register through GKS_TRAITER_ERREUR, the hook the layer installs
// in the kernel. Each error is written at once on the layer's message unit
// as one to three lines (" BEK erreur : ", " GKS erreur : ", " de   : ",
// " dans : ") whose texts come from four message files named in the
// graphics parameter file; nothing is written while the procedure is
// -1000 (the masked enquiry), though the error is still recorded.
//
// Module data: the message unit, the procedure in progress, the last kernel
// error and the last layer error (all 0 before the layer first opens).
#pragma once

namespace BEK_MSG_MOD {

// Procedure numbers of the public routines (the message files' routine
// numbers).
enum Procedure : int {
  PROC_MASQUEE = -1000,
  PROC_OUVRIR_BEK = 3000, PROC_FERMER_BEK = 3001, PROC_OUVRIR_POSTE = 3002, PROC_FERMER_POSTE = 3003,
  PROC_EFFACER_POSTE = 3004,
  PROC_TYPE_LIGNE = 3019, PROC_FACTEUR_LIGNE = 3020, PROC_COULEUR_LIGNE = 3021,
  PROC_TYPE_MARQUE = 3023, PROC_FACTEUR_MARQUE = 3024, PROC_COULEUR_MARQUE = 3025,
  PROC_POLICE_TEXTE = 3027, PROC_FACTEUR_TEXTE = 3028, PROC_COULEUR_TEXTE = 3030, PROC_HAUTEUR_TEXTE = 3031,
  PROC_STYLE_POLYGONE = 3036, PROC_COULEUR_POLYGONE = 3038,
  PROC_OUVRIR_TRANSFORMATION = 4000, PROC_FX_TRANSFORMATION = 4002, PROC_QL_TRANSFORMATION = 4003,
  PROC_QL_TAILLE_AFFICHAGE = 4004, PROC_QL_POSSIBILITE_COULEUR = 4005, PROC_FX_FENETRE = 4006,
  PROC_FX_CLOTURE = 4008, PROC_QL_CLOTURE = 4009, PROC_EFFACER_FENETRE = 4030,
  PROC_ACTIVER_TRANSFORMATION = 4050, PROC_DESACTIVER_TRANSFORMATION = 4051, PROC_CHANGER_PRIORITE = 4052,
  PROC_POLYLIGNE = 4102, PROC_POLYMARQUE = 4103, PROC_POLYGONE = 4104, PROC_TEXTE = 4106,
  PROC_SAISIR_MENU = 4402, PROC_SAISIR_TEXTE = 4403, PROC_SAISIR_POINT = 4404, PROC_SAISIR_VALEUR = 4406,
  PROC_ENTREE_MENU = 4410, PROC_ENTREE_TEXTE = 4420, PROC_ENTREE_VALEUR = 4430, PROC_ENTREE_POINT = 4440,
};

// State checks: the kernel states each accepts, and the layer error
// otherwise.
enum Controle : int {
  CTRL_FERME = 14,         // 0           error 1
  CTRL_SANS_POSTE = 26,    // 1           error 2
  CTRL_OUVERT = 27,        // 1 .. 4      error 8
  CTRL_POSTE = 34,         // 2, 3        error 6
  CTRL_POSTE_OUVERT = 35,  // 2, 3, 4     error 7
};

// Layer error numbers.
enum ErreurBek : int {
  ERR_OUVERT = 1, ERR_POSTE_NON_OUVERT = 2, ERR_NUM_POSTE = 3, ERR_TROP_DE_POSTES = 4, ERR_ETAT_POSTE = 6,
  ERR_ETAT_FERMETURE = 7, ERR_FERME = 8, ERR_TRANSF_NON_OUVERTE = 10, ERR_NUM_TRANSF = 11,
  ERR_TROP_DE_TRANSF = 12, ERR_RECTANGLE = 13, ERR_MODE_PRIORITE = 14, ERR_TROP_D_ARTICLES = 15,
  ERR_HORS_AFFICHAGE = 54,
};

// Procedure in progress := p; both error copies := 0.
void BEK_MSG_P_FX_PROC_BEK(int p);
// Both error copies := 0; message unit := unite.
void BEK_MSG_P_FX_FICHIER_ERREUR_BEK(int unite);
// The state check of code c against the kernel's state: records 0 or the
// check's error (written at once) and answers true when it passes.
bool BEK_MSG_MSG_BEK(int c);
// Records e as the layer's error; a non-zero one is written unless the
// procedure is -1000.
void BEK_MSG_P_FX_ERREUR_BEK(int e);
// The result of the last public routine: the layer's error with the negated
// procedure when there is one, else the kernel's error (0 when none) with
// the procedure.
void BEK_MSG_P_QL_ERREUR_BEK(int& erreur, int& procedure);
// The kernel's error hook: records the kernel's error and unit and writes the
// message (unless masked). Installed in the kernel when the layer opens.
void GKS_TRAITER_ERREUR(int& erreur, int& procedure, int& unite);
// Writes the message of the error in the register: a kernel error raised in
// kernel procedure p, or the layer's own when p is 0.
void BEK_SORTIR_ERREUR(int p);
// The same, the kind of error told apart from the procedure number (the
// kernel's opening is its procedure 0).
void BEK_MSG_P_ECRIRE(bool noyau, int p);

}  // namespace BEK_MSG_MOD
