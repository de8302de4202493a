// The transverse cuts of bars: decoding, the loop over the bars, and the cut
// of one bar over the stored cables.
#include "Prec/PREC_COUPES_TRANSVERSALES.hpp"

#include <array>
#include <cmath>
#include <string>

#include "Decode/DEC_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PREC_GRAMMAIRES_MOD.hpp"
#include "Prec/PREC_INTERSECT_CABLE_PLAN_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using PREC_INTERSECT_CABLE_PLAN_MOD::TAB2;

int CPE_UNITE() {
  int pagination = 0, page = 0, unite = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pagination, page, unite);
  return unite;
}

// The command's values, decoded. False after a syntax error (message given)
// or a reader failure (ier set).
bool CPE_DECODER(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  auto& g = PREC_GRAMMAIRES_MOD::GRAM_COUPE();
  g.debut_commande(ier);
  DEC_MOD::TVD_ICLE(PREC_GRAMMAIRES_MOD::COUPE_ICLE_OPTION) = CPE_ABSCISSE_LONGUEUR;
  DEC_MOD::TVD_X(PREC_GRAMMAIRES_MOD::COUPE_X_ABSCISSE) = 0.0;
  std::int32_t position = PREC_GRAMMAIRES_MOD::COUPE_POS_DEBUT;
  const int cas = g.decoder(position, 1, 0, CAR, VA, KA, ier);
  if (ier != 0) return false;
  if (cas != PREC_GRAMMAIRES_MOD::COUPE_CAS_FIN) {
    // The interpreter skipped the rest of the command: say so, cut nothing.
    QORERR_MOD::QORERR_SIGNALER(MSG_COUPES_SYNTAXE, 1, 0);
    return false;
  }
  return true;
}

void CPE_ECRIRE_CABLE(int unite, std::int32_t num, double y, double z) {
  const std::string c = " " + std::to_string(num);
  UNITES_MOD::ECRIRE_LIGNE(unite, " NOEUD " + c + " " + FMT_FORTRAN_MOD::FMT_LIBRE(y) + " " +
                                      FMT_FORTRAN_MOD::FMT_LIBRE(z));
  UNITES_MOD::ECRIRE_LIGNE(unite, " BARRE " + c + c + c);
}

}  // namespace

void PREC_COUPES_TRANSVERSALES(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB,
                               VUES::VueK KB, int& ier) {
  ier = 0;
  if (!CPE_DECODER(CAR, VA, KA, ier)) return;
  const int option = DEC_MOD::TVD_ICLE(PREC_GRAMMAIRES_MOD::COUPE_ICLE_OPTION);
  const double abscisse = DEC_MOD::TVD_X(PREC_GRAMMAIRES_MOD::COUPE_X_ABSCISSE);
  const std::int32_t n = DEC_MOD::DEC_LISTE_NB(), o = DEC_MOD::DEC_LISTE_ORIGINE();
  const int unite = CPE_UNITE();
  for (std::int32_t k = 1; k <= n; ++k) {
    std::int32_t b = 0;
    if (!DEC_MOD::DEC_ENTIER(VA(o + k - 1), b, "numero de barre")) return;
    UNITES_MOD::ECRIRE_LIGNE(unite, " Option Plane");
    UNITES_MOD::ECRIRE_LIGNE(unite, " Section Barre :  " + std::to_string(b) + " ABS : " +
                                        FMT_FORTRAN_MOD::FMT_LIBRE(abscisse) + " '");
    std::int32_t interne = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(b, interne);
    int nb = 0, e = 0;
    PREC_PTSPASSCABLE_1SBAR(MDL_MODELE_MOD::MDL_TYPE_PB, interne, option, abscisse, nb, WB, KB, e);
    if (e != CPE_OK) {
      QORERR_MOD::QORERR_SIGNALER(MSG_COUPE_ECHEC, b, e);
      return;
    }
  }
}

void PREC_PTSPASSCABLE_1SBAR(int type_pb, int barre, int option_abscisse, double abscisse,
                             int& nb_ecrits, VUES::VueV WB, VUES::VueK KB, int& ier) {
  namespace PIC = PREC_INTERSECT_CABLE_PLAN_MOD;
  nb_ecrits = 0;
  const int unite = CPE_UNITE();
  PIC::PlanSection P;
  PIC::PREC_PLAN_SECTION_BARRE(type_pb, barre, option_abscisse == CPE_ABSCISSE_RELATIVE, abscisse,
                               P, WB, KB, ier);
  if (ier != CPE_OK) return;
  std::int32_t num = 0;
  int direction = 2, e = 0;  // the first number at or above 1, then the first above the last
  for (std::int32_t cle = 1;; cle = num, direction = 3) {
    CBL_MOD::CBL_RECHERCH_NUM_BD(num, direction, cle, e);
    if (e == CBL_MOD::CBL_ECHEC_BD) ier = CPE_GEOMETRIE;
    if (e != CBL_MOD::CBL_OK) return;
    std::array<double, 6> pt{}, loc{};
    int nb = 0, s = 0;
    PIC::PREC_INTERSECT_CABLE_PLAN(type_pb, P.N, PIC::INT_AXES_LOCAUX, 2, num, P.point(),
                                   P.normale(), P.CODE, P.BETA, nb, TAB2<double>(pt.data(), 3, 2),
                                   TAB2<double>(loc.data(), 3, 2), s);
    if (nb >= 2) {
      ier = CPE_DOUBLE_PASSAGE;
      return;
    }
    if (nb == 1) {
      CPE_ECRIRE_CABLE(unite, num, loc[1], loc[2]);
      ++nb_ecrits;
    }
  }
}
