// Elastic-foundation section law: storage of the section and of the zones.
#include "Noyau_double/QOR_C4_PSE.hpp"

#include <array>
#include <vector>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_C4_PSE {

using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;

namespace {

// Head size and zone record length of the problem type (0 for another type).
int LOC_TETE(int type_pb) { return type_pb == PB_ESPACE ? 11 : (type_pb == PB_PLAN || type_pb == PB_GRILLE) ? 6 : 0; }
int LOC_LONG_ZONE(int type_pb) {
  return type_pb == PB_ESPACE ? 5 : (type_pb == PB_PLAN || type_pb == PB_GRILLE) ? 3 : 0;
}
int LOC_DIM_SIK(int n, int type_pb) { return LOC_TETE(type_pb) + LOC_LONG_ZONE(type_pb) * n; }
// First index of the record of zone i (3i+4 or 5i+7).
int LOC_IJ_ZONE(int i, int type_pb) { return LOC_TETE(type_pb) + LOC_LONG_ZONE(type_pb) * (i - 1) + 1; }

// Record of zone i: X, then the kept stiffnesses (zeros when absent).
std::array<double, 5> C4_LIRE_ZONE(std::int32_t bar, int type_pb, int i, VUES::VueK KB,
                                   VUES::VueV WB) {
  std::array<double, 5> z{};
  const int lz = LOC_LONG_ZONE(type_pb);
  if (bar < 1 || lz == 0 || i < 1) return z;
  const int i1 = LOC_IJ_ZONE(i, type_pb);
  QOR_M5_BARRES::M5_BAR_SIK_PARTIEL(std::span(z.data(), size_t(lz)), bar, i1, i1 + lz - 1, KB, WB);
  return z;
}

std::array<double, 11> C4_LIRE_TETE(std::int32_t bar, int type_pb, VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 11> t{};
  const int n = LOC_TETE(type_pb);
  if (bar >= 1 && n > 0)
    QOR_M5_BARRES::M5_BAR_SIK_PARTIEL(std::span(t.data(), size_t(n)), bar, 1, n, KB, WB);
  return t;
}

}  // namespace

void C4_PSE_FIXER(std::int32_t bar, double Sx, double Ix, double Iy, double Iz, double Ip,
                  std::span<const double> TX, std::span<const double> TKFX,
                  std::span<const double> TKMX, std::span<const double> TKFY,
                  std::span<const double> TKFZ, double R1, double R2, double R3, double R4,
                  double R5, double R6, int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  const int n = int(TX.size());
  if (n < 1 || n > C4_NB_ZONES_MAX) {
    ier = C4_NB_ZONES;
    return;
  }
  double p = 0.0;
  for (int i = 0; i < n - 1; ++i) {
    if (p > TX[size_t(i)]) {
      ier = C4_ORDRE_ZONES;
      return;
    }
    p = TX[size_t(i)];
  }
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const int dim = LOC_DIM_SIK(n, type_pb);
  if (dim == 0) return;
  std::vector<double> SIK;
  SIK.reserve(size_t(dim));
  if (type_pb == PB_PLAN)
    SIK = {UTL_UN_SUR_D_X(Sx), UTL_UN_SUR_D_X(Iz), R1, R3, R5, R6};
  else if (type_pb == PB_GRILLE)
    SIK = {UTL_UN_SUR_D_X(Ix), UTL_UN_SUR_D_X(Iy), R2, R4, R5, R6};
  else
    SIK = {UTL_UN_SUR_D_X(Sx), UTL_UN_SUR_D_X(Ix), UTL_UN_SUR_D_X(Iy), UTL_UN_SUR_D_X(Iz),
           UTL_UN_SUR_D_X(Ip), R1, R2, R3, R4, R5, R6};
  for (int i = 0; i < n; ++i) {
    const size_t k = size_t(i);
    SIK.push_back(i < n - 1 ? TX[k] : 0.0);  // the last zone is closed at activation
    if (type_pb == PB_PLAN) {
      SIK.insert(SIK.end(), {TKFX[k], TKFY[k]});
    } else if (type_pb == PB_GRILLE) {
      SIK.insert(SIK.end(), {TKMX[k], TKFZ[k]});
    } else {
      SIK.insert(SIK.end(), {TKFX[k], TKMX[k], TKFY[k], TKFZ[k]});
    }
  }
  QOR_M5_BARRES::M5_BAR_STOCKER_SIK(bar, SIK, ier, KB, WB);
  if (ier != 0) return;
  QOR_M5_BARRES::M5_BAR_FIXER_FORME(bar, 500, false, n, KB);
}

void C4_PSE_LIRE(std::int32_t bar, double& Sx, double& Ix, double& Iy, double& Iz, double& Ip,
                 std::span<double> TX, std::span<double> TKFX, std::span<double> TKMX,
                 std::span<double> TKFY, std::span<double> TKFZ, double& R1, double& R2,
                 double& R3, double& R4, double& R5, double& R6, VUES::VueK KB, VUES::VueV WB) {
  R1 = R2 = R3 = R4 = R5 = R6 = 0.0;
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const auto t = C4_LIRE_TETE(bar, type_pb, KB, WB);
  if (type_pb == PB_PLAN) {
    Sx = UTL_UN_SUR_D_X(t[0]);
    Iz = UTL_UN_SUR_D_X(t[1]);
    R1 = t[2], R3 = t[3], R5 = t[4], R6 = t[5];
  } else if (type_pb == PB_GRILLE) {
    Ix = UTL_UN_SUR_D_X(t[0]);
    Iy = UTL_UN_SUR_D_X(t[1]);
    R2 = t[2], R4 = t[3], R5 = t[4], R6 = t[5];
  } else if (type_pb == PB_ESPACE) {
    Sx = UTL_UN_SUR_D_X(t[0]);
    Ix = UTL_UN_SUR_D_X(t[1]);
    Iy = UTL_UN_SUR_D_X(t[2]);
    Iz = UTL_UN_SUR_D_X(t[3]);
    Ip = UTL_UN_SUR_D_X(t[4]);
    R1 = t[5], R2 = t[6], R3 = t[7], R4 = t[8], R5 = t[9], R6 = t[10];
  } else {
    return;
  }
  for (size_t k = 0; k < TX.size(); ++k) {
    const auto z = C4_LIRE_ZONE(bar, type_pb, int(k) + 1, KB, WB);
    TX[k] = z[0];
    if (type_pb == PB_PLAN) {
      TKFX[k] = z[1], TKFY[k] = z[2];
    } else if (type_pb == PB_GRILLE) {
      TKMX[k] = z[1], TKFZ[k] = z[2];
    } else {
      TKFX[k] = z[1], TKMX[k] = z[2], TKFY[k] = z[3], TKFZ[k] = z[4];
    }
  }
}

double C4_PSE_SX(std::int32_t bar, VUES::VueK KB, VUES::VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (bar < 1 || (type_pb != PB_PLAN && type_pb != PB_ESPACE)) return 0.0;
  return UTL_UN_SUR_D_X(C4_LIRE_TETE(bar, type_pb, KB, WB)[0]);
}

void C4_PSE_INV_CARAS(std::int32_t bar, std::span<double, 5> INV, VUES::VueK KB, VUES::VueV WB) {
  std::fill(INV.begin(), INV.end(), 0.0);
  if (bar < 1) return;
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const auto t = C4_LIRE_TETE(bar, type_pb, KB, WB);
  if (type_pb == PB_PLAN) {
    INV[0] = t[0];
    INV[3] = t[1];
  } else if (type_pb == PB_GRILLE) {
    INV[1] = t[0];
    INV[2] = t[1];
  } else if (type_pb == PB_ESPACE) {
    for (size_t i = 0; i < 5; ++i) INV[i] = t[i];
  }
}

void C4_PSE_DEF_LONGUEUR(std::int32_t bar, double L, int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  const int n = QOR_M5_BARRES::M5_BAR_PSE_NBRE_ZONES(bar, KB);
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (n > 1 && C4_LIRE_ZONE(bar, type_pb, n - 1, KB, WB)[0] > L) {
    ier = C4_ZONE_AU_DELA;
    return;
  }
  if (LOC_LONG_ZONE(type_pb) == 0 || n < 1) return;
  QOR_M5_BARRES::M5_BAR_STOCKER_SIK_I(bar, LOC_IJ_ZONE(n, type_pb), L, KB, WB);
}

int C4_PSE_NUM_ZONE_X(std::int32_t bar, double x, VUES::VueK KB, VUES::VueV WB) {
  const int n = QOR_M5_BARRES::M5_BAR_PSE_NBRE_ZONES(bar, KB);
  if (n < 1) return 1;
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  for (int i = 1; i <= n; ++i)
    if (C4_LIRE_ZONE(bar, type_pb, i, KB, WB)[0] > x) return i;
  return n;
}

void C4_PSE_RAIDEURS_ZONE(std::int32_t bar, int i, double& TKFX, double& TKMX, double& TKFY,
                          double& TKFZ, VUES::VueK KB, VUES::VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const auto z = C4_LIRE_ZONE(bar, type_pb, i, KB, WB);
  if (type_pb == PB_PLAN) {
    TKFX = z[1], TKFY = z[2];
  } else if (type_pb == PB_GRILLE) {
    TKMX = z[1], TKFZ = z[2];
  } else if (type_pb == PB_ESPACE) {
    TKFX = z[1], TKMX = z[2], TKFY = z[3], TKFZ = z[4];
  }
}

void C4_PSE_CARAS(std::int32_t bar, int selecteur, double& inv_flexion, double& inv_axial,
                  VUES::VueK KB, VUES::VueV WB) {
  double uE = 0.0, uG = 0.0;
  QOR_M5_BARRES::M5_BAR_LIRE_MODULES(bar, uE, uG, KB, WB);
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  std::array<double, 5> inv{};
  C4_PSE_INV_CARAS(bar, inv, KB, WB);
  const bool plan1 = type_pb == PB_GRILLE || (type_pb == PB_ESPACE && selecteur == 1);
  if (plan1) {
    inv_flexion = uE * inv[2];
    inv_axial = uG * inv[1];
  } else {
    inv_flexion = uE * inv[3];
    inv_axial = uE * inv[0];
  }
}

void C4_PSE_ZONE(std::int32_t bar, int selecteur, int i, double& X_i, double& k_transversal,
                 double& k_axial, VUES::VueK KB, VUES::VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const auto z = C4_LIRE_ZONE(bar, type_pb, i, KB, WB);
  X_i = z[0];
  if (type_pb == PB_PLAN || type_pb == PB_GRILLE) {
    k_transversal = z[2];
    k_axial = z[1];
  } else if (type_pb == PB_ESPACE && selecteur == 0) {
    k_transversal = z[3];
    k_axial = z[1];
  } else if (type_pb == PB_ESPACE && selecteur == 1) {
    k_transversal = z[4];
    k_axial = z[2];
  }
}

}  // namespace QOR_C4_PSE
