#include "Prec/PREC_ACTIONCABLE_MOD.hpp"

#include <array>
#include <cmath>

#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_LECT_MAT_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace PREC_ACTIONCABLE_MOD {

namespace {

constexpr double AGE_NON_DEFINI = -100000001.0;

using Vec3 = std::array<double, 3>;

// Tension taken from a CB3 point for the operation.
double LOC_TENSION(const CBJ_MOD::POINT_CB3& p, int operation, double facteur) {
  return (operation == EFF_TENSIONS ? p[CBJ_MOD::SIGMA_PROB] : p[CBJ_MOD::VAR_SIGMA]) * facteur;
}

}  // namespace

bool PREC_BETON_EXISTE(std::int32_t barre) {
  std::int32_t num_mat = 0;
  double E = 0, nu = 0, rho = 0, dil = 0, date_ref = 0, age_ref = AGE_NON_DEFINI;
  int ier = 0;
  MAT_LECT_MATERIAU_BAR(0, barre, num_mat, E, nu, rho, dil, date_ref, age_ref, ier);
  if (ier != 0) return true;
  if (age_ref >= 0.0 || age_ref == AGE_NON_DEFINI) return true;
  return age_ref + (PHAS_GERE_MOD::PHAS_DATE_COURANTE() - date_ref) - PREC_PAS_DATE_PRECEDENT() >= -1e-6;
}

namespace {

// The NDL load values of force F applied at the end of vector V from the support.
void LOC_VALEURS(int type_pb, const Vec3& F, const Vec3& V, std::span<double> val) {
  if (type_pb == 210) {
    val[0] = F[0];
    val[1] = F[1];
    val[2] = V[0] * F[1] - V[1] * F[0];
  } else if (type_pb == 220) {
    val[0] = V[1] * F[2] - V[2] * F[1];
    val[1] = F[2];
    val[2] = V[2] * F[0] - V[0] * F[2];
  } else {
    val[0] = F[0];
    val[1] = F[1];
    val[2] = F[2];
    val[3] = V[1] * F[2] - V[2] * F[1];
    val[4] = V[2] * F[0] - V[0] * F[2];
    val[5] = V[0] * F[1] - V[1] * F[0];
  }
}

}  // namespace

double& PREC_PAS_DATE_PRECEDENT() {
  static double pas = 0.0;
  return pas;
}

int PREC_NB_DDL(int type_pb) { return 3 * (type_pb / 100) - 3; }

void PREC_ACTIONCABLE_EFFET_BARNOD(int operation, int type_pb, double facteur, std::int32_t nb_pt,
                                   const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueV WA,
                                   VUES::VueK KB, int& ier, std::int32_t& appui_echec) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  const int nc = type_pb == 210 ? 2 : 3;
  const int ndl = type_pb == 210 || type_pb == 220 ? 3 : 6;
  ier = EFF_OK;
  appui_echec = 0;
  Vec3 U0{}, U1{};
  double T_prev = 0.0;
  bool sans_barre_signale = false;
  std::array<double, 12> F{};

  for (std::int32_t p = 1; p <= nb_pt; ++p) {
    CBJ_MOD::POINT_CB1 pt{};
    int ier1 = 0;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, pt, p, ier1);
    if (ier1 != 0) continue;
    if (pt.NUM_BAR_MAT <= 0) {
      // The cable is not yet placed on a bar at this point: it cannot act.
      if (!sans_barre_signale) {
        int m = 9;
        QORERR_MOD::QORERR(2017, 0, m);
        sans_barre_signale = true;
      }
      continue;
    }
    if (!PREC_BETON_EXISTE(pt.NUM_BAR_MAT)) continue;

    CBJ_MOD::POINT_CB3 s{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, p, trouve);
    if (!trouve) return void(ier = EFF_POINT_CB3);
    const double T = LOC_TENSION(s, operation, facteur);

    double T_next = 0.0;
    U1 = {};
    if (p < nb_pt) {
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, p + 1, trouve);
      if (!trouve) return void(ier = EFF_POINT_CB3);
      T_next = LOC_TENSION(s, operation, facteur);
      CBJ_MOD::POINT_CB1 suivant{};
      CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, suivant, p + 1, ier1);
      double l2 = 0.0;
      for (int k = 0; k < nc; ++k) {
        U1[std::size_t(k)] = suivant.XYZ_POINT[std::size_t(k)] - pt.XYZ_POINT[std::size_t(k)];
        l2 += U1[std::size_t(k)] * U1[std::size_t(k)];
      }
      if (l2 <= 1e-7) {
        U1 = {};
      } else {
        for (auto& u : U1) u /= std::sqrt(l2);
      }
    }

    struct Appui {
      std::int32_t id;
      double x, lz;
      Vec3 v;
    };
    const std::array<Appui, 2> appuis = {Appui{pt.NUM_BAR_1, pt.ABSC_BAR_1, pt.LONG_ZONE_1, pt.EXC_BAR_1},
                                         Appui{pt.NUM_BAR_2, pt.ABSC_BAR_2, pt.LONG_ZONE_2, pt.EXC_BAR_2}};
    const int nb_appuis = pt.NUM_BAR_2 == 0 ? 1 : 2;
    const double part = nb_appuis == 1 ? 1.0 : 0.5;
    for (int a = 0; a < nb_appuis; ++a) {
      const Appui& ap = appuis[std::size_t(a)];
      const double B = p == nb_pt ? 0.0 : part * (T + T_next) / 2.0;
      const double A = p == 1 ? 0.0 : part * (T_prev + T) / 2.0;
      Vec3 force{};
      for (int k = 0; k < nc; ++k) force[std::size_t(k)] = B * U1[std::size_t(k)] - A * U0[std::size_t(k)];
      std::span<double> debut(F.data(), std::size_t(ndl)), fin(F.data() + ndl, std::size_t(ndl));
      LOC_VALEURS(type_pb, force, ap.v, debut);
      int code = 0;
      if (ap.id < 0) {
        Q::QRN_CHARGE_NOEUD(-ap.id, debut, WB, KB, code);
      } else {
        int type_charge = 1;
        std::array<double, 2> x = {ap.x, ap.x};
        if (ap.lz > 1e-7) {
          type_charge = 2;
          x = {ap.x - ap.lz / 2.0, ap.x + ap.lz / 2.0};
          for (auto& v : debut) v /= ap.lz;
        }
        std::copy(debut.begin(), debut.end(), fin.begin());
        Q::QRN_CHARGE_BAR(ap.id, type_charge, 1, x, 1, std::span<const double>(F.data(), std::size_t(2 * ndl)), WB,
                          WA, KB, code);
      }
      if (code != 0) {
        ier = code;
        appui_echec = ap.id;
        break;
      }
    }
    T_prev = T;
    U0 = U1;
  }

  if (operation == EFF_VARIATIONS_VIDER) {
    for (std::int32_t p = 1; p <= nb_pt; ++p) {
      CBJ_MOD::POINT_CB3 s{};
      bool trouve = false;
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, p, trouve);
      if (!trouve) return void(ier = EFF_POINT_CB3);
      s[CBJ_MOD::VAR_SIGMA] = 0.0;
      CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(cb3, s, p);
    }
  }
}

}  // namespace PREC_ACTIONCABLE_MOD
