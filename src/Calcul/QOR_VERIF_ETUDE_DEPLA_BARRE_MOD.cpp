// QOR_VERIF_ETUDE_DEPLA_BARRE_MOD: the bars' displacement studies (see the header).
#include "Calcul/QOR_VERIF_ETUDE_DEPLA_BARRE_MOD.hpp"

#include <algorithm>
#include <vector>

#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_VERIF_ETUDE_DEPLA_BARRE_MOD {

namespace {
// V0 types of a study point that carry displacements.
constexpr int V0_DEPLACEMENTS = 2;
constexpr int V0_EFFORTS_ET_DEPLACEMENTS = 3;
}  // namespace

void QOR_VERIF_ETUDE_DEPLA_BARRE(VUES::VueK KB, VUES::VueV WB, int& ier) {
  ier = VERIF_OK;
  std::vector<int> points;
  const int nb_barres = MDL_MODELE_MOD::MDL_NB_BAR;
  for (int i = 1; i <= nb_barres; ++i) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(i)) continue;
    int nb = 0, e = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_NB_PTE_BAR(i, nb, KB, e);
    if (e != 0) continue;
    points.assign(std::size_t(std::max(nb, 1)), 0);
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_NUM_PTE_BAR(i, nb, points, KB, e);
    if (e != 0) continue;
    for (int k = 0; k < nb; ++k) {
      const int p = points[std::size_t(k)];
      int barre = 0, type_x = 0, type = 0;
      double x = 0.0;
      QOR_G5_POINTS::QOR_G5_LIRE_POINT(p, barre, type_x, x, type, e, KB, WB);
      if (e != 0) break;
      const int v0 = QOR_G5_POINTS::QOR_G5_TYPE_V0_POINT(p, KB);
      if (v0 != V0_DEPLACEMENTS && v0 != V0_EFFORTS_ET_DEPLACEMENTS) {
        QORERR_MOD::QORERR_SIGNALER(3013, 6, PRS_MOD::PRS_NUM_EXT_BAR(i));
        ier = VERIF_ETUDE_ABSENTE;
        break;
      }
    }
  }
}

}  // namespace QOR_VERIF_ETUDE_DEPLA_BARRE_MOD
