// Saving the drawing to a file and printing it.
#include "Graphique/XXDS11_SAV_MOD.hpp"

#include <string>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_INIT_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace XXDS11_SAV_MOD {
namespace {

namespace P = XXDS7_PIL_MOD;
using namespace QOR_MOTS_CLES;

constexpr int IMPRIMANTE = 21, IMPRIMANTE_TEXTE = 20, EPS = 30;
// Messages of the drawing files: a save with the drawing mode closed, a
// drawing of the frame alone.
constexpr int MSG_FICHIER_DESSIN = 2280, MSG_MODE_FERME = 2, MSG_CADRE_SEUL = 3, MSG_NOM_VIDE = 4;

bool IMPRESSION(int type) { return type == IMPRIMANTE || type == IMPRIMANTE_TEXTE; }

// The frame of the output being drawn, from the session's members (iopt as
// DS1_X2C_DESSINCADRE_ECRITURETITRE: 1 erases and titles, 0 draws over).
void LOC_CADRE(DS1_SEANCE::Seance& seance, int iopt, CAR_MOD::TabCar& CAR) {
  DS1_X2C_MOD::DS1_X2C_DESSINCADRE_ECRITURETITRE(seance.cadre, seance.vue, seance.postes, seance.parametres,
                                                 seance.etendue, seance.fenetre, iopt, CAR);
}

// The screen's view, at its scale and about its middle, widened to the
// shape of the file's drawing zone while the file is drawn: the picture is
// bounded by that zone, inside the file's frame, not by a box of the
// screen's shape within it. The screen's view is given back after.
class VueDuFichier {
 public:
  explicit VueDuFichier(DS1_SEANCE::Seance& seance)
      : vue_(seance.vue),
        x0_(vue_.DS1_XUSER_MIN),
        x1_(vue_.DS1_XUSER_MAX),
        y0_(vue_.DS1_YUSER_MIN),
        y1_(vue_.DS1_YUSER_MAX) {
    const double zw = vue_.DSC_XC1[1] - vue_.DSC_XC0[1], zh = vue_.DSC_YC1[1] - vue_.DSC_YC0[1];
    const double w = x1_ - x0_, h = y1_ - y0_;
    if (!(zw > 0 && zh > 0 && w > 0 && h > 0)) return;
    if (h * zw < w * zh) {
      const double d = 0.5 * (w * zh / zw - h);
      vue_.DS1_YUSER_MIN -= d, vue_.DS1_YUSER_MAX += d;
    } else {
      const double d = 0.5 * (h * zw / zh - w);
      vue_.DS1_XUSER_MIN -= d, vue_.DS1_XUSER_MAX += d;
    }
  }
  ~VueDuFichier() {
    vue_.DS1_XUSER_MIN = x0_, vue_.DS1_XUSER_MAX = x1_, vue_.DS1_YUSER_MIN = y0_, vue_.DS1_YUSER_MAX = y1_;
  }
  VueDuFichier(const VueDuFichier&) = delete;
  VueDuFichier& operator=(const VueDuFichier&) = delete;

 private:
  DS1_X2A_MOD::Vue& vue_;
  double x0_, x1_, y0_, y1_;
};

// The frame and the stored picture on the file workstation of output row
// `ligne`, which is then closed with its file.
void DESSINER(DS1_SEANCE::Seance& seance, int ligne, CAR_MOD::TabCar& CAR, VUES::VueV VB, VUES::VueK KB) {
  const int type = seance.postes.DS1_IPLT[1];
  if (IMPRESSION(type) && seance.postes.DS1_ICOUL[1] == 2) {
    int nb = 0, couleur = 0, predefinies = 0;
    QOR_BEKGKS_IHM::BEK_QL_POSSIBILITE_COULEUR0(type, nb, couleur, predefinies);
    seance.postes.DS1_ICOUL[1] = couleur == 1 ? 1 : 0;
  }
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(seance.postes.DS1_PRM_ITRN[1][0]);
  LOC_CADRE(seance, 1, CAR);
  if (KB.taille() > 0) {
    const VueDuFichier vue(seance);
    const double boite[4] = {0, 0, 0, 0};
    int objet = 0, n = 0;
    double trouve = 0;
    DS1_DESSINDONNEESDEJAPROJETEES(seance, 0, boite, objet, &trouve, n, VB, KB, CAR);
  }
  BEK_TRNS_MOD::BEK_FERMER_POSTE(seance.postes.DS1_PRM_IPOSTE[1]);
  seance.postes.DS1_PRM_IPOSTE[1] = 0;
  seance.postes.DS1_PRM_ITRN[1] = {};
  P::DS1_FERMER_FICHIER_TRACEUR(seance.postes, ligne);
}

}  // namespace

void DS1_SAUV_DESSINECRAN_SURFICHIER(DS1_SEANCE::Seance& seance, bool actif, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                     VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, int& ier) {
  ier = 0;
  const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  const int mot = e.code;
  auto suivant = [&] {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, VB, KB, ier);
    return ier == 0;
  };
  auto fin = [&] { return e.type == DEC_MOD::JETON_FIN_LIGNE || e.type == DEC_MOD::JETON_FIN_ENTREE; };
  if (!suivant()) return;
  std::string texte;
  bool a_texte = false;
  if (e.type == DEC_MOD::JETON_TEXTE) {
    texte = std::string(CAR.texte(e.position, e.code));
    a_texte = true;
    if (!suivant()) return;
  }
  const bool syntaxe = fin();
  if (!syntaxe) {
    DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  } else {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 1;  // the line's end
  }
  const bool imprimer = mot == MOT_IMPRIMER;
  if (!imprimer && !actif) {
    // Nothing to save outside the drawing mode: said, not done silently.
    QORERR_MOD::QORERR_SIGNALER(MSG_FICHIER_DESSIN, MSG_MODE_FERME);
    return;
  }
  if (!syntaxe) {
    QORERR_MOD::QORERR_SIGNALER(1073, 1);
    return;
  }
  // A name that is empty once its trailing blanks are dropped names no file.
  if (!imprimer && a_texte && QOR_NOM_FICHIER(texte).empty()) {
    QORERR_MOD::QORERR_SIGNALER(MSG_FICHIER_DESSIN, MSG_NOM_VIDE);
    return;
  }

  int mode = 1;
  if (imprimer) {
    mode = 4;
  } else if (a_texte) {
    mode = 5;
    seance.postes.DS1_IWD_NOM[2] =
        TEXTE_MOD::CP1252_VERS_UTF8(QOR_NOM_FICHIER(texte)).substr(0, std::size_t(P::DS1_IWD_LGMAX));
  } else if (seance.postes.DS1_IPLT[1] == EPS) {
    mode = 6;
  }
  // Printing with the drawing mode closed: the layer for this print alone.
  const bool couche = !actif && !DS1_INIT_MOD::DS1_COUCHE_OUVERTE();
  if (couche && !DS1_INIT_MOD::DS1_OUVRIR_COUCHE()) {
    QORERR_MOD::QORERR_SIGNALER(1063, 4);
    return;
  }
  if (actif) QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(seance.postes.DS1_PRM_ITRN[0][1]);
  seance.postes.DS1_PRM_IDEV = 2;
  if (imprimer) seance.postes.DS1_IPLT[1] = a_texte ? IMPRIMANTE_TEXTE : IMPRIMANTE;
  // The printer port named by PORT is the spooler's queue.
  if (IMPRESSION(seance.postes.DS1_IPLT[1])) QOR_BEKGKS_IHM::GKSC_FX_FILE_IMPRESSION0(seance.postes.DS1_IWD_NOM[0]);
  int ligne = 0, statut = 0;
  P::DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(seance.postes, mode, seance.postes.DS1_IPLT[1], ligne, statut);
  // A library answer of -110 is a choice the user cancelled; for the
  // printer, which asks nothing, it means no printer: said.
  // A file that could not be opened has said why (statut 2).
  if (statut == P::STATUT_SANS_NOM)
    QORERR_MOD::QORERR_SIGNALER(MSG_FICHIER_DESSIN, MSG_NOM_VIDE);
  else if (statut == 1 || (statut == 3 && IMPRESSION(seance.postes.DS1_IPLT[1])))
    QORERR_MOD::QORERR_SIGNALER(1063, 4);
  else if (statut == 0) {
    if (KB.taille() == 0 || !DS1_X2B_MOD::DS1_X2B_FORMAT_DESSINE(seance.format, VB))
      QORERR_MOD::QORERR_SIGNALER(MSG_FICHIER_DESSIN, MSG_CADRE_SEUL);
    DESSINER(seance, ligne, CAR, VB, KB);
  }
  seance.postes.DS1_PRM_IDEV = 1;
  if (actif) {
    BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(seance.postes.DS1_PRM_ITRN[0][1]);
    // The file's frame is the views' frame now: the screen's is laid out
    // again (frame, drawing zone, size set, transformations), its outline
    // drawn over the picture, which is not drawn again (in the mouse-menu
    // mode the frame lies inside the bars).
    LOC_CADRE(seance, 0, CAR);
  }
  if (couche) BEK_TRNS_MOD::BEK_FERMER_BEK();
}

}  // namespace XXDS11_SAV_MOD
