// Mouse loop of the drawing window and its screen zones.
#include "Graphique/DS1_SOURIS_MOD.hpp"

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace DS1_SOURIS_MOD {

namespace {

namespace E = DS1_INIT_ENV_MOD;

const double C22 = double(2.2f), C33 = double(3.3f);

bool DANS_LE_DESSIN(const DS1_X2A_MOD::Vue& V, const XXDS7_PIL_MOD::Postes& postes, double X, double Y) {
  const std::size_t d = std::size_t(postes.DS1_PRM_IDEV - 1);
  return V.DSC_XC0[d] < X && X < V.DSC_XC1[d] && V.DSC_YC0[d] < Y && Y < V.DSC_YC1[d];
}

// No display to wait on and nothing left in the window's event ring.
bool PLUS_RIEN_A_LIRE() { return !QOR_BEKGKS_IHM::GKSC_AFFICHAGE0(); }

}  // namespace

void DS1_FIXER_ANALYSE(EtatBoucle& souris, const Analyse& a) { souris.ANALYSE = a; }

int DS1_ZONE_SOURIS(const EtatBoucle& souris, const DS1_INIT_ENV_MOD::Environnement& env, const DS1_X2A_MOD::Vue& vue,
                    double X, double Y, int KEY) {
  const auto& T = env.echo.COORDM;
  const auto& C = env.echo.COORDB;
  const auto& SB = env.fenetre.DS1_ENV_DEFIL;
  const double w = env.fenetre.DS1_ENV_EPDEFIL;
  const bool un = KEY == 1;
  const bool col1 = C[53] < X && X < C[53] + C[51], col2 = 2 * C[53] + C[51] < X && X < C[49] - C[53];
  if (T[11] < Y && Y < T[12] && un) return ZONE_BARRE_HAUT;
  if (C[9] - C[52] < Y && Y < C[50] && col1 && un) return ZONE_BOUTONS;
  if (col2 && C[48] - (C[52] - C[53]) / 2 < Y && Y < C[50] && un) return ZONE_COULEURS;
  if (col2 && C[28] - C[52] < Y && Y < C[27] && un) return ZONE_SELECTION;
  if ((col1 && C[15] - C[52] < Y && Y < C[10] && un) || KEY == 10) return ZONE_RESULTATS;
  if (col1 && C[34] - C[52] - C[53] < Y && Y < C[29] && un && souris.ANALYSE.menu_resultats_ouvert &&
      souris.ANALYSE.menu_resultats_ouvert())
    return ZONE_MENU_RESULTATS;
  if (C[53] + C[51] < X && X < 2 * C[51] + 2 * C[53] && C[26] - C[52] - C[53] < Y && Y < C[16] && un &&
      souris.ANALYSE.boutons_charges_actifs && souris.ANALYSE.boutons_charges_actifs())
    return ZONE_CHARGES;
  if (X > SB[1] && SB[3] < Y && Y < SB[2] && un) return ZONE_DEFIL_DROIT;
  if (SB[4] < X && X < SB[1] && Y < SB[3] && un) return ZONE_DEFIL_BAS;
  const bool commandes = env.historique.DS1_TMD_NBCMD > 0, messages = env.historique.DS1_TMD_NBMSG > 0;
  const bool fleche = SB[1] - w < X && X < SB[1], bande = SB[4] < X && X < SB[1];
  const bool bas = SB[3] < Y && Y < C22 * SB[3], haut = C22 * SB[3] < Y && Y < C33 * SB[3];
  if (fleche && bas && un && commandes) return ZONE_FLECHE_COMMANDES;
  if (KEY == 25) return ZONE_TOUCHE_25;
  if (bande && bas && un) return ZONE_COMMANDES;
  if (fleche && haut && un && messages) return ZONE_FLECHE_MESSAGES;
  if (bande && haut && un && messages) return ZONE_MESSAGES;
  if (un && souris.ANALYSE.sur_une_poignee && souris.ANALYSE.sur_une_poignee(X, Y)) return ZONE_POIGNEES;
  if (DANS_LE_DESSIN(vue, env.postes, X, Y)) return ZONE_DESSIN;
  return ZONE_AUTRE;
}

void DS1_SAISESOURIS(EtatBoucle& souris, int type_echo, int mode, double& X, double& Y, int& KEY, int& statut) {
  KEY = -1;
  BEK_INP_MOD::BEK_FX_MODE_SAISIE_POINT(mode);
  BEK_INP_MOD::BEK_FX_TYPE_ECHO_POINT(type_echo);
  int t = 0;
  QOR_BEKGKS_IHM::BEK_SAISIR_POINT0(" ", X, Y, t, statut);
  if (statut == 1) {
    E::DS1_SAISIE_TOUCHE(KEY);
  } else {
    X = 0;
    Y = 0;
    KEY = -1;
    souris.DS1_SRS_FINIE = PLUS_RIEN_A_LIRE();
  }
}

void DS1_SAISIECOORDSOURIS(EtatBoucle& souris, DS1_X2_MOD::Etendue& etendue, const DS1_X2A_MOD::Vue& vue,
                           const XXDS7_PIL_MOD::Postes& postes, double& X, double& Y, int& KEY, VUES::VueV VA,
                           VUES::VueK KA) {
  int s = 0, statut = 0;
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(etendue, 0, s);
  if (s == 1 || s == -1) {
    s = -1;
    DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(etendue, 1, s);
    DS1_SAISESOURIS(souris, E::ECHO_POINT, E::MODE_POINT, X, Y, KEY, statut);
  } else if (s == 0) {
    // The click that ended the window's text prompt, taken at once; one in
    // the drawing zone is never a pick: the next click is awaited.
    s = -1;
    DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(etendue, 1, s);
    DS1_SAISESOURIS(souris, -90, E::MODE_POINT, X, Y, KEY, statut);
    if (!souris.DS1_SRS_FINIE && ((X == 0 && Y == 0) || DANS_LE_DESSIN(vue, postes, X, Y)))
      DS1_SAISESOURIS(souris, E::ECHO_POINT, E::MODE_POINT, X, Y, KEY, statut);
  }
  int ier = 0;
  QOR_AFFECTATIONVAL_VARBD(QOR_MOTS_CLES::MOT_XSOURIS, X, VA, KA, ier);
  QOR_AFFECTATIONVAL_VARBD(QOR_MOTS_CLES::MOT_YSOURIS, Y, VA, KA, ier);
}

void DS1_MENUSINTERACTIFS(EtatBoucle& souris, const DS1_INIT_ENV_MOD::Environnement& env, const DS1_X2A_MOD::Vue& vue,
                          CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB) {
  const int poste = env.postes.DS1_PRM_IPOSTE[0];
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(env.postes.DS1_PRM_ITRN[0][1]);
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(poste);
  BEK_TRNS_MOD::BEK_CHANGER_PRIORITE(poste, poste, 2);
  auto& s = souris.DS1_SRS;
  souris.DS1_SRS_FINIE = false;
  do {
    E::DS1_SAISIETOUCHECLAVIER(s.KEY, s.clavier);
    if (!souris.DS1_SRS_RECHERCHE && !s.clavier)
      DS1_SAISIECOORDSOURIS(souris, env.etendue, vue, env.postes, s.X, s.Y, s.KEY, VA, KA);
    if (souris.DS1_SRS_FINIE) {
      // Nothing more will come from the window: its reading level ends.
      E::DS1_FIXER_FIN_SAISIE(env.fenetre, true);
      s.CONT = 0;
      break;
    }
    if (souris.DS1_SRS_TOUCHEFORCEE > 0) {
      s.touche_sauvee = s.KEY;
      s.KEY = souris.DS1_SRS_TOUCHEFORCEE;
    }
    const int zone = DS1_ZONE_SOURIS(souris, env, vue, s.X, s.Y, s.KEY);
    s.CONT = 1;
    if (souris.ANALYSE.analyser) {
      const auto& e = env.echo;
      souris.ANALYSE.analyser(s.X, s.Y, s.KEY, zone, e.COORDM, e.COORDB, E::BARRE, E::BARRG, VA, KA, VB, KB, CAR,
                              s.CONT);
    } else if (zone != ZONE_AUTRE && zone != ZONE_DESSIN) {
      int ier = 0;
      QORERR_MOD::QOR_NON_DISPONIBLE("ce menu du mode dessin", ier, true);
    }
    if (souris.DS1_SRS_TOUCHEFORCEE > 0) {
      s.KEY = s.touche_sauvee;
      souris.DS1_SRS_TOUCHEFORCEE = 0;
    }
  } while (s.CONT != 0);
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(env.postes.DS1_PRM_ITRN[0][1]);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(poste);
}

}  // namespace DS1_SOURIS_MOD
