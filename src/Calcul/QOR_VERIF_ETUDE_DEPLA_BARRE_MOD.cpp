// QOR_VERIF_ETUDE_DEPLA_BARRE_MOD: the bars' displacement studies (see the header).
#include "Calcul/QOR_VERIF_ETUDE_DEPLA_BARRE_MOD.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_VERIF_ETUDE_DEPLA_BARRE_MOD {

namespace {

// The bars named by the message: the first QOR_VERIF_NB_NOMMEES user
// numbers, each in ten columns, then how many there are in all.
std::string LOC_LISTE_BARRES(const std::vector<int>& barres) {
  std::string t;
  for (std::size_t k = 0; k < barres.size() && k < std::size_t(QOR_VERIF_NB_NOMMEES); ++k)
    t += FMT_FORTRAN_MOD::FMT_I(barres[k], 10);
  if (barres.size() > std::size_t(QOR_VERIF_NB_NOMMEES)) t += " ... (" + std::to_string(barres.size()) + " barres)";
  return t;
}

// Whether every study point of active bar i carries a displacement study;
// a bar whose points cannot be read passes (nothing to say about it).
bool LOC_BARRE_ETUDIEE(int i, std::vector<int>& points, VUES::VueK KB, VUES::VueV WB) {
  int nb = 0, e = 0;
  QRN_NOYAU_COMPATIBILITE::QRN_LECT_NB_PTE_BAR(i, nb, KB, e);
  if (e != 0) return true;
  points.assign(std::size_t(std::max(nb, 1)), 0);
  QRN_NOYAU_COMPATIBILITE::QRN_LECT_NUM_PTE_BAR(i, nb, points, KB, e);
  if (e != 0) return true;
  for (int k = 0; k < nb; ++k) {
    const int p = points[std::size_t(k)];
    int barre = 0, type_x = 0, type = 0;
    double x = 0.0;
    QRN_NOYAU_COMPATIBILITE::QOR_G5_LIRE_POINT(p, barre, type_x, x, type, e, KB, WB);
    if (e != 0) return true;
    if (!QRN_NOYAU_COMPATIBILITE::QOR_G5_POINT_GARDE_DEPLA(p, KB)) return false;
  }
  return true;
}

}  // namespace

void QOR_VERIF_ETUDE_DEPLA_BARRE(VUES::VueK KB, VUES::VueV WB, int& ier) {
  ier = VERIF_OK;
  std::vector<int> points, fautives;
  for (int i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i)
    if (PRS_MOD::PRS_EST_ACTIF_BAR(i) && !LOC_BARRE_ETUDIEE(i, points, KB, WB))
      fautives.push_back(PRS_MOD::PRS_NUM_EXT_BAR(i));
  if (fautives.empty()) return;
  QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 6, 0, LOC_LISTE_BARRES(fautives));
  ier = VERIF_ETUDE_ABSENTE;
}

}  // namespace QOR_VERIF_ETUDE_DEPLA_BARRE_MOD
