// Opening and closing the drawing mode.
#include "Graphique/DS1_INIT_MOD.hpp"

#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace DS1_INIT_MOD {
namespace {

namespace P = XXDS7_PIL_MOD;

// The message of an opening without PARAMDESSIN and its parameters.
inline constexpr int MSG_SANS_PARAMDESSIN = 2283;
enum : int { SANS_PARAMDESSIN_PRIS = 1, SANS_PARAMDESSIN_ILLISIBLES = 2 };

// The graphics kernel's parameter file, beside the program.
std::string LOC_PARAM_GKS() { return QOR_CHN_MOD::QOR_CHN_ADREXE() + "/ressources/gks/param.gks"; }

// Opened before any PARAMDESSIN (and without a state that brought the
// drawing parameters), every size, margin and colour would be 0: the frame
// white on white, a diagram's size nothing. The parameter file's drawing
// section is read as PARAMDESSIN reads it, and said (once: the values are
// there afterwards). False when the section cannot be read, a value of it
// or the file cut inside it: the mode stays closed, and none of its values
// is taken, so that the next opening reads it again.
bool LOC_PARAMETRES_PRIS(DS1_SEANCE::Seance& seance) {
  namespace F = DS1_LEC_FICHPARAM_MOD;
  if (!F::DS1_PARAMETRES_VIDES(seance.parametres)) return true;
  const F::ParametresDessin avant = seance.parametres;
  int statut = 1;
  F::DS1_LECTURE_PARAMDESSIN_FICHPARAM(seance.parametres, UNITES_MOD::UNITE_PARAM, statut);
  if (statut != 0) {  // a value that does not read (1), the file cut inside the section (2)
    const std::streampos debut = seance.parametres.DEBUT_SECTION;  // where the next reading starts
    seance.parametres = avant;
    seance.parametres.DEBUT_SECTION = debut;
    QORERR_MOD::QORERR_SIGNALER(MSG_SANS_PARAMDESSIN, SANS_PARAMDESSIN_ILLISIBLES);
    return false;
  }
  QORERR_MOD::QORERR_SIGNALER(MSG_SANS_PARAMDESSIN, SANS_PARAMDESSIN_PRIS);
  return true;
}

}  // namespace

bool DS1_COUCHE_OUVERTE() {
  int etat = 0;
  BEK_TRNS_MOD::BEK_QL_ETAT_OPERATOIRE(etat);
  return etat != 0;
}

bool DS1_OUVRIR_COUCHE() {
  QOR_BEKGKS_IHM::GKS_PARAMETRER_GKS0(LOC_PARAM_GKS());
  QOR_BEKGKS_IHM::BEK_OUVRIR_BEK0(UNITE_ERREURS_DESSIN, -1);
  return DS1_COUCHE_OUVERTE();
}

void DS1_INIT_OUVERTURE_MODE_GRAPHIQUE(DS1_SEANCE::Seance& seance, bool empiler, bool ouvrir, CAR_MOD::TabCar& CAR,
                                       VUES::VueK, VUES::VueV VB, VUES::VueK KB, bool& actif) {
  actif = false;
  // Typed at the console, the next commands are typed in the drawing
  // window: a reader level of its own, on top once the window is open. From
  // a data file they go on coming from the file, the window in the
  // keyboard mode.
  bool fenetre = false;
  if (empiler) {
    bool menu = false, clavier = false;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, menu, clavier);
    fenetre = DEC_LECTEUR_MOD::DEC_LECTURE_CONSOLE();
    clavier = !fenetre;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
  }
  QOR_ACTIVATION_ECRITURE_PROMPT(false);
  if (ouvrir && !LOC_PARAMETRES_PRIS(seance)) return;
  if (ouvrir) {
    seance.postes.DS1_PRM_IDEV = 1;
    int ligne = 0, statut = 0;
    if (DS1_OUVRIR_COUCHE())
      P::DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(seance.postes, 1, seance.postes.DS1_IPLT[0], ligne, statut);
    else
      statut = 1;
    if (statut != 0) {
      // Never an open drawing mode on a dead workstation: the layer goes
      // too, and the next opening starts afresh.
      if (DS1_COUCHE_OUVERTE()) {
        P::DS1_FERMER_POSTE_ECRAN(seance.postes);
        BEK_TRNS_MOD::BEK_FERMER_BEK();
      }
      QORERR_MOD::QORERR_SIGNALER(1063, 3);
      return;
    }
  }
  actif = true;
  DS1_INIT_ENV_MOD::DS1_FIXER_MODE_OUVERT(seance.fenetre, true);
  if (ouvrir) {
    // The layout of the mode the menu flag names; the keyboard mode keeps
    // the quantities of the window's size too.
    double l = 0, h = 0;
    int lt = 0, ht = 0;
    QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(seance.postes.DS1_IPLT[0], l, h, lt, ht);
    DS1_INIT_ENV_MOD::DS1_CALCUL_DISPOSITION(seance.fenetre, l, h);
    // The views' drawing state and frame first, then the window laid out
    // in the mode the menu flag names, its picture redrawn.
    DS1_X2D_MOD::DS1_X2D_OUVERTURE_VUES(seance, CAR, VB, KB);
    DS1_INIT_ENV_MOD::DS1_DISPOSER_FENETRE(seance.environnement(), DS1_REDESSIN_FENETRE(seance, CAR, VB, KB));
  }
  if (fenetre) {
    int ier = 0;
    DEC_LECTEUR_MOD::DEC_FIXER_SOURCE_FENETRE([&seance](std::string& ligne) {
      return DS1_INIT_ENV_MOD::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, ligne);
    });
    DEC_LECTEUR_MOD::DEC_EMPILER_FENETRE(ier);  // a full stack is said by the reader (1063)
  }
}

void DS1_FIN_MODE_GRAPHIQUE(DS1_INIT_ENV_MOD::Fenetre& fenetre, XXDS7_PIL_MOD::Postes& postes) {
  DS1_INIT_ENV_MOD::DS1_FIXER_MODE_OUVERT(fenetre, false);
  P::DS1_FERMER_POSTE_ECRAN(postes);
  if (DS1_COUCHE_OUVERTE()) BEK_TRNS_MOD::BEK_FERMER_BEK();
}

}  // namespace DS1_INIT_MOD
