// MOD_RESU_LISTE_MODE: one stored natural mode in the listing (see the header).
#include "Dynamique/MOD_RESU_LISTE_MODE.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "Base/QOR_TYPE_PB.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_X;


std::string LM_G(double x) { return FMT_G(x, 12, 5); }
double LM_POURCENT(double taux) { return 100.0 * std::min(1.0, taux); }

void LM_PERIODES(int unite, const T::EnteteTabmods& t, const T::MODE_STR& r, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  GST_ECRIRE_LIGNE(unite, FMT_X(2) + FMT_A("Periode                     :", 25) + FMT_X(2) + LM_G(r.PERIODE) + FMT_X(1) +
                      FMT_A("sec", 3) + FMT_X(5) + FMT_A("Frequence    :", 18) + FMT_X(2) + LM_G(1.0 / r.PERIODE) +
                      FMT_X(1) + FMT_A("Hz", 2),
          KA, CAR);
  GST_ECRIRE_LIGNE(unite, FMT_X(2) + FMT_A("Facteur Participation Modale :", 25) + FMT_X(2) + LM_G(r.ALPHA) + FMT_X(9) +
                      FMT_A("Masse Modale :", 18) + FMT_X(2) + LM_G(r.TAUX_PART * t.MASSE_TOT),
          KA, CAR);
  GST_ECRIRE_LIGNE(unite, FMT_X(2) + FMT_A("Masse Modale Generalisee     :", 25) + FMT_X(2) + LM_G(r.PSI_M_PSI), KA, CAR);
  GST_ECRIRE_LIGNE(unite, FMT_X(2) + FMT_A("Taux Participation Modale    :", 25) + FMT_X(2) + LM_G(LM_POURCENT(r.TAUX_PART)) +
                      FMT_X(1) + FMT_A(" %", 2) + FMT_X(6) + FMT_A("Cumul        :", 18) + FMT_X(2) +
                      LM_G(LM_POURCENT(r.CUMUL_TAUX_PART)) + FMT_X(1) + FMT_A(" %", 2),
          KA, CAR);
  UNITES_MOD::ECRIRE_LIGNE(unite, " ");
  static constexpr char AXES[] = "XYZ";
  for (int d = 0; d < MDL_MODELE_MOD::MDL_NB_COORD; ++d) {
    const std::size_t i = std::size_t(d);
    GST_ECRIRE_LIGNE(unite, FMT_X(12) + FMT_A(" ---> Direction :", 20) + FMT_X(2) + std::string(1, AXES[i]), KA, CAR);
    GST_ECRIRE_LIGNE(unite, FMT_X(12) + FMT_A("Taux Participation Modale    :", 25) + FMT_X(2) +
                        LM_G(LM_POURCENT(r.TAUX_PARTK[i])) + FMT_A(" %", 2) + FMT_X(3) + FMT_A("Cumul :", 7) +
                        LM_G(LM_POURCENT(r.CUMUL_TAUX_PARTK[i])) + FMT_A(" %", 2) + FMT_X(3) +
                        FMT_A("Masse mobile cumulee :", 22) + LM_G(r.CUMUL_MASSEK[i]),
            KA, CAR);
  }
  GST_ECRIRE_LIGNE(unite, " ", KA, CAR);
}

void LM_NOEUDS(int unite, const T::MODE_STR& r, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  T::Tableau n;
  n.dimensionner(MDL_MODELE_MOD::MDL_NB_NOEUD, MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE ? 6 : 3);
  if (r.TAB_DEPLA_N) VP_RESULTATS_PROPRES_MOD::VP_COPIER_FORME(*r.TAB_DEPLA_N, n);
  VP_RESULTATS_PROPRES_MOD::VP_LISTER_FORME_NOEUDS(unite, n, 1, true, KA, CAR);
}

}  // namespace

void MOD_RESU_LISTE_MODE(int mode, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  // The head and this mode alone: the other modes' shapes are passed over.
  T::EnteteTabmods t;
  T::MODE_STR r;
  bool existe = false;
  T::MOD_TABMODS_LIRE_MODE_EN_BD(mode, true, t, r, existe, ier);
  if (ier != 0 || !existe) return;
  if (mode < 1 || mode > t.NB_MODE) return;
  if (t.OK_SORTIE_FREQUENCE) LM_PERIODES(unite, t, r, KA, CAR);
  if (t.OK_SORTIE_DEPLACT) LM_NOEUDS(unite, r, KA, CAR);
}
