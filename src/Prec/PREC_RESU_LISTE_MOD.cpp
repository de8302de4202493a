// PREC_RESU_LISTE_MOD: cable tension tables of a case, and their listing.
//
// Tension listing lines: header "  Cable       X           Y           Z
// Tension" (and "      Var.Tension" but for load cases); data: a blank, the
// cable number in 6 columns, then each value after 2 blanks in G12.5.
#include "Prec/PREC_RESU_LISTE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Composant/INTERPOL_MODULE.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace PREC_RESU_LISTE_MOD {

namespace {

using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;

// Listed abscissae of a cable without result abscissae: at most this many,
// whatever its division step.
constexpr double NB_ABSCISSES_MAX = 100000;

namespace R = QOR_RESU_RESULTATS;

// The abscissae at which a cable of length L is listed.
std::vector<double> ABSCISSES(const CBL_MOD::CBL_CABLE& c, double L) {
  std::vector<double> s;
  const std::int32_t m = CBL_MOD::CBL_NB_ABSC_EXPLOIT(c);
  if (m >= 1) {
    s.assign(std::size_t(m), 0.0);
    int ier = 0;
    CBL_MOD::CBL_LIRE_TB_ABSC_S(c, s, ier);
    if (!CBL_MOD::CBL_ABSC_ABS(c))
      for (double& x : s) x *= L;
    return s;
  }
  double pas = 0;
  CBL_MOD::CBL_LIRE_CARA(c, &pas, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  double p = 4 * pas;
  // A step that is not positive, or that would give more lines than a
  // listing can hold, is widened: the listing never divides by zero.
  if (!(p > 0) || L / p > NB_ABSCISSES_MAX) p = L > 0 ? L / NB_ABSCISSES_MAX : 1;
  const double q = L / p;
  std::int32_t n = std::int32_t(q) + 2;
  if (std::abs(n - (q + 2)) < 0.001) n = std::int32_t(q) + 1;
  for (std::int32_t k = 1; k < n; ++k) s.push_back((k - 1) * p);
  s.push_back(L);
  return s;
}

void ENTETE(int type, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
  std::string l = "  Cable       X           Y           Z          Tension";
  if (type != R::RES_CHARGEMENT) l += "      Var.Tension";
  UNITES_MOD::ECRIRE_LIGNE(unite, l);
}

}  // namespace

int PREC_TYPE_TABLE(int type_resultat) {
  switch (type_resultat) {
    case R::RES_CHARGEMENT: return CBJ_MOD::TAB_CH;
    case R::RES_ETAT: return CBJ_MOD::TAB_ET;
    case R::RES_PHASAGE: return CBJ_MOD::TAB_CB;
    case R::RES_FEU: return CBJ_MOD::TAB_IN;
    case R::RES_ETAT_FEU: return CBJ_MOD::TAB_IE;
    default: return 0;
  }
}

void PREC_ECRITURE_TABTENSION_BD(int type, std::int32_t cas, std::int32_t etat, const CB0_MOD::CB0_TABLE& t, int& ier) {
  ier = 0;
  const int type_table = PREC_TYPE_TABLE(type);
  if (type_table == 0 || type == R::RES_CHARGEMENT) return;
  const bool feu = type == R::RES_FEU || type == R::RES_ETAT_FEU;
  const int type_courant = feu ? CBJ_MOD::TAB_IN : CBJ_MOD::TAB_CB;
  const std::int32_t numero = (type == R::RES_ETAT || type == R::RES_ETAT_FEU) ? etat : cas;
  const std::int32_t nb_max = CB0_MOD::CB0_NB_PT_CAB_MAX(t);
  const int type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB2 cb2;
  CBJ_MOD::CB3 cb3;
  for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0; ++i) {
    CB0_MOD::CB0_CABLE e;
    CB0_MOD::CB0_LIRE_CABLE_CB0(t, e, i, ier);
    if (ier != 0) return;
    if (e.NUM_CABLE <= 0 || e.ETAT_TENSION == 0) continue;
    // The current tables of the case, as the tensioning stored them.
    bool existe = false;
    CBJ_MOD::CBJ_LIRE_CB1_EN_BD(cb1, e.NUM_CABLE, type_courant, cas, type_pb, existe, ier);
    if (ier == 0 && !existe) ier = 1;
    if (ier == 0) CBJ_MOD::CBJ_LIRE_CB2_EN_BD(cb2, e.NUM_CABLE, type_courant, cas, existe, ier);
    if (ier == 0 && !existe) ier = 1;
    if (ier == 0) CBJ_MOD::CBJ_LIRE_CB3_EN_BD(cb3, e.NUM_CABLE, type_courant, cas, existe, ier);
    if (ier == 0 && !existe) ier = 1;
    if (ier != 0) return;
    if (CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1) > nb_max) return void(ier = 3);
    CBJ_MOD::CBJ_ECRIRE_CB1_EN_BD(cb1, e.NUM_CABLE, type_table, numero, type_pb, ier);
    if (ier == 0) CBJ_MOD::CBJ_ECRIRE_CB2_EN_BD(cb2, e.NUM_CABLE, type_table, numero, ier);
    if (ier == 0) CBJ_MOD::CBJ_ECRIRE_CB3_EN_BD(cb3, e.NUM_CABLE, type_table, numero, ier);
    if (ier != 0) return;
    CBJ_MOD::CBJ_VIDER_CB1(cb1, ier);
    CBJ_MOD::CBJ_VIDER_CB2(cb2, ier);
    CBJ_MOD::CBJ_VIDER_CB3(cb3, ier);
  }
}

void CAB_RESU_LISTE_TENSIONCABLE(std::int32_t cable, int type, std::int32_t cas, int type_pb, int unite, bool& entete,
                                 VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  const int type_table = PREC_TYPE_TABLE(type);
  if (type_table == 0) return;
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB3 cb3;
  bool existe1 = false, existe3 = false;
  CBJ_MOD::CBJ_LIRE_CB1_EN_BD(cb1, cable, type_table, cas, type_pb, existe1, ier);
  if (ier == 0) CBJ_MOD::CBJ_LIRE_CB3_EN_BD(cb3, cable, type_table, cas, existe3, ier);
  if (ier != 0) return;
  const std::int32_t n = CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1);
  if (!existe1 || n < 1) return;
  if (entete) ENTETE(type, unite, KA, CAR);
  if (!existe3) return;
  const std::size_t u = std::size_t(n);
  std::vector<double> x(u), y(u), z(u), absc(u), tension(u), variation(u);
  double section = 0;
  CBJ_MOD::CBJ_LIRE_CB1(cb1, CBJ_MOD::EnteteCB1{.section = &section});
  // Var.Tension is the change since the jacking: the tension minus the
  // jack's, whole (cut to a whole number it would be off by the fraction,
  // all of the change for a stress of a few units, in GPa or kN/cm2).
  const double reference = section != 0 ? CBJ_MOD::CBJ_SIGMA_MT_CB3(cb3) : 0.0;
  double tronc_precedent = 0;
  for (std::size_t i = 0; i < u; ++i) {
    CBJ_MOD::POINT_CB1 p;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p, std::int32_t(i + 1), ier);
    if (ier != 0) return;
    x[i] = p.XYZ_POINT[0];
    y[i] = p.XYZ_POINT[1];
    z[i] = p.XYZ_POINT[2];
    if (i > 0) absc[i] = absc[i - 1] + tronc_precedent;
    tronc_precedent = p.LONG_TRONC;
    CBJ_MOD::POINT_CB3 q{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, q, std::int32_t(i + 1), trouve);
    // A fire case lists the total tension under fire.
    tension[i] = type == R::RES_FEU ? q[CBJ_MOD::SIGMA_TOT_INC] : q[CBJ_MOD::SIGMA_PROB];
    variation[i] = tension[i] - reference;
  }
  const double L = absc[u - 1];
  CBL_MOD::CBL_CABLE c;
  bool existe = false;
  CBL_MOD::CBL_LIRE_EN_BD(c, cable, existe, ier);
  if (ier != 0 || !existe) return;
  double lo = 0, le = 0;
  CBL_MOD::CBL_LIRE_CARA(c, nullptr, nullptr, nullptr, nullptr, nullptr, &lo, &le);
  const std::vector<double> s = ABSCISSES(c, L);
  INTERPOL_MODULE::INTERPOL_TABLE tables[5];
  const std::vector<double>* valeurs[5] = {&x, &y, &z, &tension, &variation};
  for (int k = 0; k < 5; ++k) {
    int st = 0;
    INTERPOL_MODULE::INTERPOL_DEFINIR(absc, *valeurs[k], tables[k], st);
  }
  // The length is summed piece by piece: an abscissa that equals it but for
  // round-off is on the cable.
  const double arrondi = 1e-9 * std::abs(L);
  for (double a : s) {
    double v[5] = {};
    for (int k = 0; k < 5; ++k) {
      int st = 0;
      INTERPOL_MODULE::INTERPOL_VALEUR(tables[k], a, v[k], st);
    }
    // Outside the bonded length the tendon carries no tension.
    if (a < lo - arrondi || a > L - le + arrondi) v[3] = v[4] = 0;
    std::string l = " " + FMT_I(cable, 6);
    for (int k = 0; k < (type == R::RES_CHARGEMENT ? 4 : 5); ++k) l += "  " + FMT_G(v[k], 12, 5);
    GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
    UNITES_MOD::ECRIRE_LIGNE(unite, l);
  }
  UNITES_MOD::ECRIRE_LIGNE(unite, "");
  if (QOR_PARAMETRES_MOD::LST_ENTETE_UNIQUE) entete = false;
}

void CBL_ABSCISSES_SORTIE(bool vider, std::span<const std::int32_t> cables, std::span<const double> abscisses,
                          bool relatif, int& ier) {
  ier = 0;
  std::vector<std::int32_t> nums(cables.begin(), cables.end());
  if (vider || nums.empty()) {
    for (std::int32_t i = 1;; ++i) {
      std::int32_t trouve = 0;
      int st = 0;
      CBL_MOD::CBL_RECHERCH_NUM_BD(trouve, VLD_ENREGISTREMENT_MOD::ENR_SUIVANT, i, st);
      if (st != 0) break;
      nums.push_back(i = trouve);
    }
  }
  for (std::int32_t num : nums) {
    CBL_MOD::CBL_CABLE c;
    bool existe = false;
    CBL_MOD::CBL_LIRE_EN_BD(c, num, existe, ier);
    if (ier != 0) return;
    if (!existe) continue;
    if (vider) {
      CBL_MOD::CBL_VIDER_TB_ABSC_S(c);
    } else {
      std::vector<double> v(abscisses.begin(), abscisses.end());
      if (CBL_MOD::CBL_NB_ABSC_EXPLOIT(c) == 0) {
        CBL_MOD::CBL_FIXER_ABSC_REL(c, !relatif);
      } else if (CBL_MOD::CBL_ABSC_ABS(c) == relatif) {
        // The list holds the other kind: the values are converted to it.
        const double L = CBL_MOD::CBL_LG_CABLE(c);
        if (std::abs(L) < 0.01) {
          QORERR_MOD::QORERR_SIGNALER(MSG_ABSCISSES, num, 1);
          continue;
        }
        for (double& x : v) x = relatif ? x * L : x / L;
      }
      for (double x : v) {
        bool present = false, ok = false;
        CBL_MOD::CBL_TESTER_ABSC_S(c, x, present);
        if (!present) CBL_MOD::CBL_INSERER_ABSC_S(c, x, ok);
      }
    }
    CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
    if (ier != 0) return;
  }
}

void QORL0R_LST_CABLES(int code, int unite, int rr, bool tous, std::span<const std::int32_t> numeros, std::int32_t cas,
                       VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  // The listings of these kinds (the request code of a kind is the kind) carry no cable table.
  if (code == R::RES_COMBINAISON || code == R::RES_ENVELOPPE || code == R::RES_SURCHARGE) return;
  CB0_MOD::CB0_TABLE t;
  bool existe = false;
  int st = 0;
  CB0_MOD::CB0_LIRE_EN_BD(t, existe, st);
  if (st != 0 || !existe) return;
  std::vector<std::int32_t> choisis;
  if (tous) {
    for (std::int32_t i = 1; i <= CB0_MOD::CB0_NB_CAB(t); ++i) {
      CB0_MOD::CB0_CABLE e;
      CB0_MOD::CB0_LIRE_CABLE_CB0(t, e, i, st);
      if (st == 0 && e.NUM_CABLE >= 1) choisis.push_back(e.NUM_CABLE);
    }
  } else {
    choisis.assign(numeros.begin(), numeros.end());
  }
  bool entete = true;
  for (std::int32_t num : choisis) {
    if (!tous && CB0_MOD::CB0_NUMINT_CABLE_CB0(t, num) == 0) {
      GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
      UNITES_MOD::ECRIRE_LIGNE(unite, " " + FMT_I(num, 10) + std::string(10, ' ') + "non defini ou non active");
      continue;
    }
    CAB_RESU_LISTE_TENSIONCABLE(num, code, cas, MDL_MODELE_MOD::MDL_TYPE_PB, unite, entete, KA, CAR, st);
    if (st != 0) {
      // Reported, and the listing of the case goes on without its cables.
      QORERR_MOD::QORERR_SIGNALER(MSG_LISTE_CABLE, num, st);
      ier = st;
      break;
    }
  }
  int lg = 0;
  std::string vide;
  GST_DEF_1LIGNE_TITRELOCAL(1, rr, lg, vide, KA, CAR);
  GST_SAUTER_N_LIGNES(1);
}

}  // namespace PREC_RESU_LISTE_MOD
