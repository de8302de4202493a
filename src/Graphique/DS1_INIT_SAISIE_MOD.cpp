// Text zone of the drawing window and the relays of the menus.
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"

#include <algorithm>

#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"

namespace DS1_INIT_SAISIE_MOD {

namespace B = QOR_BEKGKS_IHM;
namespace E = DS1_INIT_ENV_MOD;

void DS1_CALCULZONEAFFICHAGESAISIETEXTE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                        const XXDS7_PIL_MOD::Postes& postes, const DS1_INIT_ENV_MOD::Fenetre& fenetre,
                                        DS1_X2_MOD::Etendue& etendue, const Relais& relais, int placement, int mode,
                                        int couleur, std::string_view invite, int lg_invite, int lg_max,
                                        std::string& texte, int lg_init, double x, double y, double w, double h,
                                        int& lg, int& statut) {
  BEK_INP_MOD::BEK_FX_COULEUR_ENTREE_TEXTE(couleur);
  BEK_INP_MOD::BEK_FX_MODE_SAISIE_TEXTE(mode);
  if (parametres.DS1_MNU_IPOLICE[1] != 0) B::BEK_FX_POLICE_TEXTE0(parametres.DS1_MNU_IPOLICE[1], 2);
  if (parametres.DS1_MNU_HTEXTE[2] > 0) B::BEK_FX_HAUTEUR_TEXTE0(parametres.DS1_MNU_HTEXTE[2]);
  double x0 = x, x1 = x + w, y0 = y - h, y1 = y;
  if (placement != 1) {
    const int idev = std::clamp(postes.DS1_PRM_IDEV, 1, 2);
    double cx = 0, cy = 0, ex[4] = {}, ey[4] = {};
    B::BEK_QL_EMPRISE_TEXTE0(postes.DS1_PRM_ITRN[std::size_t(idev - 1)][0], 0, 0, "M", cx, cy, ex, ey);
    const double c = ey[2] - ey[1];
    const int k = mode == 1043 ? 2 : 1;
    y0 = y - c * (k + 1) - 4 * fenetre.DS1_ENV_PAS;
  }
  // The text box needs one line of the window's input font: a zone lower
  // than that (an echo line of a small window) is grown about its middle,
  // else the box could show nothing and no key would ever be typed.
  if (const double l = E::DS1_HAUTEUR_LIGNE_ENTREE(postes, 3); y1 - y0 < l) {
    const double m = (y0 + y1) / 2;
    y0 = m - l / 2;
    y1 = m + l / 2;
  }
  y0 = std::max(y0, 0.0);
  x0 = std::max(x0, 0.0);
  if (const double H = fenetre.DS1_ENV_HAUTEUR; H > 0) y1 = std::min(y1, H);
  if (const double W = fenetre.DS1_ENV_LARGEUR; W > 0) x1 = std::min(x1, W);
  B::BEK_FX_ZONE_ECHO_TEXTE0(x0, x1, y0, y1);
  lg = std::clamp(lg_init, 0, int(texte.size()));
  statut = 0;
  relais.texte(invite.substr(0, std::size_t(std::clamp(lg_invite, 0, int(invite.size())))), lg_max, texte, lg, statut);
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(etendue, 1, statut);
}

}  // namespace DS1_INIT_SAISIE_MOD
