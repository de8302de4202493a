// Bar table, bar records and their real areas.
//
// Every record word that holds a WB address is read through one rule: an
// address of 0 (or a missing bar) is an absent area, so getters give zeros.
// Areas are taken zeroed from the kernel zone and never freed one by one: an
// eccentricity cleared to zero or a section-law vector outgrown leaves its old
// area behind.
#include "Noyau_double/QOR_M5_BARRES.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "Noyau_double/QOR_M0_MEMOIRE.hpp"

namespace QOR_M5_BARRES {
namespace {

using namespace QOR_M1_STRUCTURE;

// Base R of bar I's record, the table entry KB(KB(15) + I); 0 when absent.
std::int32_t LOC_IKA0_BARRE(int I, VUES::VueK KB) {
  return M1_LIRE_MOT(M1_BASE_ENTREE(D_BASE_BARRES, D_MAX_BARRES, 1, I, KB), 1, KB);
}

// Value of record word K; 0 when absent.
std::int32_t LOC_VALEUR_KA_DECALE(int I, int K, VUES::VueK KB) {
  return M1_LIRE_MOT(LOC_IKA0_BARRE(I, KB), K, KB);
}

void LOC_FIXER_MOT(int I, int K, std::int32_t valeur, VUES::VueK KB) {
  M1_FIXER_MOT(LOC_IKA0_BARRE(I, KB), K, valeur, KB);
}

std::int32_t LOC_TYPE(int I, VUES::VueK KB) { return LOC_VALEUR_KA_DECALE(I, B_TYPE, KB); }
std::int32_t LOC_ABS_TYPE(int I, VUES::VueK KB) { return std::abs(LOC_TYPE(I, KB)); }
void LOC_FIXER_TYPE(int I, std::int32_t type, VUES::VueK KB) {
  LOC_FIXER_MOT(I, B_TYPE, type, KB);
}

// Copies the first n reals of the area of word K into out (at most out.size());
// zeros when the area is absent.
void LOC_LIRE_ZONE(std::span<double> out, int n, int I, int K, VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, K, KB);
  const int nb = std::min<int>(n, int(out.size()));
  for (int i = 0; i < nb; ++i) out[i] = iva > 0 ? WB.lire(iva + i) : 0.0;
}

// Copies the first n values of in (at most in.size()) into the area of word K;
// nothing when the area is absent.
void LOC_ECRIRE_ZONE(std::span<const double> in, int n, int I, int K, VUES::VueK KB,
                     VUES::VueV WB) {
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, K, KB);
  if (iva <= 0) return;
  const int nb = std::min<int>(n, int(in.size()));
  for (int i = 0; i < nb; ++i) WB(iva + i) = in[i];
}

// Takes n zeroed reals and writes their address into record word K.
void LOC_ZONE_NOUVELLE(int I, int K, int n, int& ier, VUES::VueK KB, VUES::VueV WB) {
  std::int32_t iva = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(n, iva, KB, WB, ier);
  if (ier == 0) LOC_FIXER_MOT(I, K, iva, KB);
}

// Length of the special area of word K: a row of the special table holds at
// most NDL + 1 values (columns 1 to NDL + 1), a current spring state NDL.
int LOC_LONGUEUR_SPEC(int K, VUES::VueK KB) {
  return QOR_M1_NDL(KB) + (K <= B_IVA_VR_DN ? 1 : 0);
}

// The special area of word K of bar I for writing `valeurs`: taken, zeroed,
// when absent and one of them is not zero; 0 (nothing to write: the absent
// area reads zeros) otherwise, or when the zone is full.
std::int32_t LOC_ZONE_SPEC_A_ECRIRE(int I, int K, std::span<const double> valeurs, VUES::VueK KB,
                                    VUES::VueV WB) {
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, K, KB);
  if (iva > 0 || !M5_BAR_EXISTE(I, KB)) return iva;
  if (std::all_of(valeurs.begin(), valeurs.end(), [](double v) { return v == 0.0; })) return 0;
  int ier = 0;
  LOC_ZONE_NOUVELLE(I, K, LOC_LONGUEUR_SPEC(K, KB), ier, KB, WB);
  return ier == 0 ? LOC_VALEUR_KA_DECALE(I, K, KB) : 0;
}

bool LOC_FORME_CONNUE(int forme) {
  switch (forme) {
    case FORME_CONSTANTE:
    case FORME_LIN_Y:
    case FORME_LIN_Z:
    case FORME_PARABOLIQUE:
    case FORME_PSE:
    case FORME_SPECIALE: return true;
    default: return false;
  }
}

}  // namespace

// ---- table and creation ---------------------------------------------------------

void M5_BAR_FIXER_MAX(int max, int& ier, VUES::VueK KB) {
  std::int32_t index = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(std::max(max, 0), index, KB, ier);
  if (ier != 0) return;
  KB(D_BASE_BARRES) = index - 1;
  KB(D_MAX_BARRES) = max;
}

void M5_BAR_CREER(int I, int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  const std::int32_t base = KB.lire(D_BASE_BARRES);
  if (base <= 0 || I < 1 || I > QOR_M5_BAR_MAX(KB)) return;
  // The record and its areas in one request (moduli, length, direction
  // cosines, and in space the angle beta), laid out as one request each.
  const int dim = QOR_M1_DIM_PB(KB);
  const std::int32_t nombres[] = {NB_MOTS_BARRE, 2, 1, dim, 1};
  const int largeurs[] = {4, 8, 8, 8, 8};
  const int mots[] = {0, B_IVA_MODULES, B_IVA_LONGUEUR, B_IVA_C_DIR, B_IVA_BETA};
  const std::size_t nb = dim == 3 ? 5 : 4;
  std::int32_t index[5] = {};
  QOR_M0_MEMOIRE::M0_ESPACES_NULS(std::span(nombres, nb), std::span(largeurs, nb), std::span(index, nb), KB, WB,
                                  ier);
  if (ier != 0) return;
  KB(base + I) = index[0] - 1;  // from here on the bar exists
  for (std::size_t k = 1; k < nb; ++k) LOC_FIXER_MOT(I, mots[k], index[k], KB);
  if (dim == 3) LOC_FIXER_MOT(I, B_CODE_ORIENT, 300, KB);
  // The special-bar areas are taken when a bar becomes special: they would
  // add some 900 bytes of fresh memory to every bar of a space frame.
}

void M5_BAR_PRENDRE_SPEC(int I, int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  if (!M5_BAR_EXISTE(I, KB)) return;
  for (int k = B_IVA_VR_K1; k <= B_IVA_UPC && ier == 0; ++k)
    if (k != B_IVA_RESERVE && LOC_VALEUR_KA_DECALE(I, k, KB) <= 0)
      LOC_ZONE_NOUVELLE(I, k, LOC_LONGUEUR_SPEC(k, KB), ier, KB, WB);
}

bool M5_BAR_EXISTE(int I, VUES::VueK KB) { return LOC_IKA0_BARRE(I, KB) > 0; }

// ---- type word ------------------------------------------------------------------

void M5_BAR_FIXER_FORME(int I, int FORME, bool EXC_TORSION, int NB_ZONES, VUES::VueK KB) {
  if (!LOC_FORME_CONNUE(FORME)) return;
  std::int32_t t = FORME * 1000;
  if (FORME <= FORME_PARABOLIQUE && EXC_TORSION) t += 100;
  if (FORME == FORME_PSE) t += NB_ZONES;
  LOC_FIXER_TYPE(I, -t, KB);
}

int M5_BAR_FORME(int I, VUES::VueK KB) { return LOC_ABS_TYPE(I, KB) / 1000; }

bool M5_BAR_EST_EXC_TORSION(int I, VUES::VueK KB) { return LOC_ABS_TYPE(I, KB) % 1000 == 100; }

int M5_BAR_PSE_NBRE_ZONES(int I, VUES::VueK KB) { return LOC_ABS_TYPE(I, KB) % 100; }

void M5_BAR_FIXER_ACTIVATION(int I, bool ACTIF, VUES::VueK KB) {
  const std::int32_t t = LOC_ABS_TYPE(I, KB);
  LOC_FIXER_TYPE(I, ACTIF ? t : -t, KB);
}

bool QOR_M5_BAR_EST_ACTIVE(int I, VUES::VueK KB) { return LOC_TYPE(I, KB) > 0; }

// ---- node ranks -------------------------------------------------------------------

void M5_BAR_FIXER_RGS_NOEUDS(int I, std::span<const int> RGS, VUES::VueK KB) {
  if (RGS.size() < 2) return;
  LOC_FIXER_MOT(I, B_RG_ORIGINE, RGS[0], KB);
  LOC_FIXER_MOT(I, B_RG_EXTREMITE, RGS[1], KB);
}

void M5_BAR_RGS_NOEUDS(std::span<int> RGS, int I, VUES::VueK KB) {
  if (RGS.size() < 2) return;
  RGS[0] = LOC_VALEUR_KA_DECALE(I, B_RG_ORIGINE, KB);
  RGS[1] = LOC_VALEUR_KA_DECALE(I, B_RG_EXTREMITE, KB);
}

// ---- eccentricities ------------------------------------------------------------------

void M5_BAR_FIXER_TAB_EXC(int I, std::span<const double> TAB_EXC, int& ier, VUES::VueK KB,
                          VUES::VueV WB) {
  ier = 0;
  if (!M5_BAR_EXISTE(I, KB)) return;
  const int dim = QOR_M1_DIM_PB(KB);
  if (int(TAB_EXC.size()) < 2 * dim) return;
  for (int j = 0; j < 2; ++j) {
    const int mot = B_IVA_EXC_ORIGINE + j;
    const std::span<const double> col = TAB_EXC.subspan(std::size_t(j * dim), std::size_t(dim));
    if (std::all_of(col.begin(), col.end(), [](double v) { return v == 0.0; })) {
      LOC_FIXER_MOT(I, mot, 0, KB);
      continue;
    }
    if (LOC_VALEUR_KA_DECALE(I, mot, KB) == 0) {
      LOC_ZONE_NOUVELLE(I, mot, dim, ier, KB, WB);
      if (ier != 0) return;
    }
    LOC_ECRIRE_ZONE(col, dim, I, mot, KB, WB);
  }
}

void M5_BAR_TAB_EXC(std::span<double> TAB_EXC, int I, VUES::VueK KB, VUES::VueV WB) {
  const int dim = QOR_M1_DIM_PB(KB);
  if (int(TAB_EXC.size()) < 2 * dim) return;
  for (int j = 0; j < 2; ++j)
    LOC_LIRE_ZONE(TAB_EXC.subspan(std::size_t(j * dim), std::size_t(dim)), dim, I,
                  B_IVA_EXC_ORIGINE + j, KB, WB);
}

// ---- orientation ---------------------------------------------------------------------

void M5_BAR_FIXER_BETA(int I, int CODE_ORIENT, double BETA, VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, B_IVA_BETA, KB);
  if (iva <= 0) return;
  LOC_FIXER_MOT(I, B_CODE_ORIENT, CODE_ORIENT, KB);
  WB(iva) = BETA;
}

void M5_BAR_LIRE_BETA(int I, int& CODE_ORIENT, double& BETA, VUES::VueK KB, VUES::VueV WB) {
  CODE_ORIENT = LOC_VALEUR_KA_DECALE(I, B_CODE_ORIENT, KB);
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, B_IVA_BETA, KB);
  BETA = iva > 0 ? WB.lire(iva) : 0.0;
}

// ---- geometry ----------------------------------------------------------------------------

void M5_BAR_FIXER_L_C_DIR(int I, double L, std::span<const double> C_DIR, VUES::VueK KB,
                          VUES::VueV WB) {
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, B_IVA_LONGUEUR, KB);
  if (iva <= 0) return;
  WB(iva) = L;
  LOC_ECRIRE_ZONE(C_DIR, QOR_M1_DIM_PB(KB), I, B_IVA_C_DIR, KB, WB);
}

double M5_BAR_LONGUEUR(int I, VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, B_IVA_LONGUEUR, KB);
  return iva > 0 ? WB.lire(iva) : 0.0;
}

void M5_BAR_LIRE_C_DIR(int I, std::span<double> C_DIR, VUES::VueK KB, VUES::VueV WB) {
  LOC_LIRE_ZONE(C_DIR, QOR_M1_DIM_PB(KB), I, B_IVA_C_DIR, KB, WB);
}

// ---- hinges --------------------------------------------------------------------------------

void M5_BAR_FIXER_INDICES_ARTS(int I, int ART_ORIGINE, int ART_EXTREMITE, VUES::VueK KB) {
  LOC_FIXER_MOT(I, B_ARTICULATIONS, 100 * ART_EXTREMITE + ART_ORIGINE, KB);
}

void M5_BAR_LIRE_INDICES_ARTS(int I, int& ART_ORIGINE, int& ART_EXTREMITE, VUES::VueK KB) {
  const std::int32_t mot = LOC_VALEUR_KA_DECALE(I, B_ARTICULATIONS, KB);
  ART_ORIGINE = mot % 100;
  ART_EXTREMITE = mot / 100;
}

// ---- moduli ---------------------------------------------------------------------------------

void M5_BAR_FIXER_MODULES(int I, double INV_E, double INV_G, VUES::VueK KB, VUES::VueV WB) {
  const double v[2] = {INV_E, INV_G};
  LOC_ECRIRE_ZONE(v, 2, I, B_IVA_MODULES, KB, WB);
}

void M5_BAR_LIRE_MODULES(int I, double& INV_E, double& INV_G, VUES::VueK KB, VUES::VueV WB) {
  double v[2];
  LOC_LIRE_ZONE(v, 2, I, B_IVA_MODULES, KB, WB);
  INV_E = v[0];
  INV_G = v[1];
}

// ---- section-law reals ---------------------------------------------------------------------

void M5_BAR_STOCKER_SIK(int I, std::span<const double> SIK, int& ier, VUES::VueK KB,
                        VUES::VueV WB) {
  ier = 0;
  if (!M5_BAR_EXISTE(I, KB) || SIK.empty()) return;
  const int n = int(SIK.size());
  const std::int32_t capacite = LOC_VALEUR_KA_DECALE(I, B_CAP_SIK, KB);
  std::int32_t iva = LOC_VALEUR_KA_DECALE(I, B_IVA_SIK, KB);
  if (capacite < n || iva <= 0) {
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(n, iva, KB, WB, ier);
    if (ier != 0) return;
    LOC_FIXER_MOT(I, B_IVA_SIK, iva, KB);
    LOC_FIXER_MOT(I, B_CAP_SIK, n, KB);
  } else {
    QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(WB.depuis(iva), capacite);
  }
  for (int j = 0; j < n; ++j) WB(iva + j) = SIK[j];
}

void M5_BAR_STOCKER_SIK_I(int I, int J, double VALEUR, VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, B_IVA_SIK, KB);
  if (iva <= 0 || J < 1 || J > LOC_VALEUR_KA_DECALE(I, B_CAP_SIK, KB)) return;
  WB(iva + J - 1) = VALEUR;
}

void M5_BAR_SIK_PARTIEL(std::span<double> dest, int I, int I1, int I2, VUES::VueK KB,
                        VUES::VueV WB) {
  if (I2 < I1) return;
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, B_IVA_SIK, KB);
  const bool dedans = iva > 0 && I1 >= 1 && I2 <= LOC_VALEUR_KA_DECALE(I, B_CAP_SIK, KB);
  const int nb = std::min<int>(I2 - I1 + 1, int(dest.size()));
  for (int k = 0; k < nb; ++k) dest[k] = dedans ? WB.lire(iva + I1 - 1 + k) : 0.0;
}

// ---- special-bar data ------------------------------------------------------------------------

void M5_BAR_FIXER_CARA_SPEC(int I, std::span<const double> TAB_CARA_SPECIAL, VUES::VueK KB,
                            VUES::VueV WB) {
  if (!M5_BAR_EXISTE(I, KB)) return;
  const int ndl = QOR_M1_NDL(KB);
  const int nc = int(TAB_CARA_SPECIAL.size()) / 4;
  if (nc < ndl + 1) return;
  for (int k = 1; k <= 4; ++k) {
    const int nv = k <= 2 ? ndl + 1 : ndl;
    std::array<double, 7> ligne{};
    for (int c = 0; c < nv; ++c) ligne[std::size_t(c)] = TAB_CARA_SPECIAL[std::size_t(c * 4 + k - 1)];
    const std::int32_t iva =
        LOC_ZONE_SPEC_A_ECRIRE(I, B_IVA_VR_K1 + k - 1, std::span<const double>(ligne.data(), std::size_t(nv)), KB, WB);
    if (iva <= 0) continue;
    for (int c = 0; c < nv; ++c) WB(iva + c) = ligne[std::size_t(c)];
  }
}

void M5_BAR_LIRE_CARA_SPEC(int I, std::span<double> TAB_CARA_SPECIAL, VUES::VueK KB,
                           VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  const int nc = int(TAB_CARA_SPECIAL.size()) / 4;
  // An area holds NDL + 1 reals: never read past it.
  const int nlus = std::min(nc, ndl + 1);
  for (int k = 1; k <= 4; ++k) {
    const std::int32_t iva = LOC_VALEUR_KA_DECALE(I, B_IVA_VR_K1 + k - 1, KB);
    for (int c = 0; c < nc; ++c)
      TAB_CARA_SPECIAL[std::size_t(c * 4 + k - 1)] =
          (iva > 0 && c < nlus) ? WB.lire(iva + c) : 0.0;
  }
}

int M5_BAR_SPEC(int ISEL) {
  return (ISEL >= B_IVA_VR_K1 && ISEL <= B_IVA_VR_DN) ? ISEL - B_IVA_VR_K1 + 1 : 0;
}

void M5_BAR_SPEC_VR_K(std::span<double> VR_K, int I, int NUM, VUES::VueK KB, VUES::VueV WB) {
  const int n = QOR_M1_NDL(KB) + 1;
  if (NUM < 1 || NUM > 4) {
    std::fill(VR_K.begin(), VR_K.begin() + std::min<int>(n, int(VR_K.size())), 0.0);
    return;
  }
  LOC_LIRE_ZONE(VR_K, n, I, B_IVA_VR_K1 + NUM - 1, KB, WB);
}

void M5_BAR_SPEC_FY(std::span<double> VR_FY, int I, VUES::VueK KB, VUES::VueV WB) {
  LOC_LIRE_ZONE(VR_FY, QOR_M1_NDL(KB), I, B_IVA_VR_FY, KB, WB);
}

void M5_BAR_SPEC_DN(std::span<double> VR_DN, int I, VUES::VueK KB, VUES::VueV WB) {
  LOC_LIRE_ZONE(VR_DN, QOR_M1_NDL(KB), I, B_IVA_VR_DN, KB, WB);
}

namespace {
// The first NDL values of VR into the current-state area of word K.
void LOC_ECRIRE_ZONE_SPEC(std::span<const double> VR, int I, int K, VUES::VueK KB, VUES::VueV WB) {
  const std::size_t n = std::min(VR.size(), std::size_t(std::max(QOR_M1_NDL(KB), 0)));
  if (LOC_ZONE_SPEC_A_ECRIRE(I, K, VR.first(n), KB, WB) > 0) LOC_ECRIRE_ZONE(VR, int(n), I, K, KB, WB);
}
}  // namespace

bool M5_BAR_EST_SPECIAL(int I, VUES::VueK KB, VUES::VueV WB) {
  if (!M5_BAR_EXISTE(I, KB)) return false;
  const int n = QOR_M1_NDL(KB) + 1;
  double v[7];
  for (int num = 1; num <= 4; ++num) {
    M5_BAR_SPEC_VR_K(std::span<double>(v, std::size_t(n)), I, num, KB, WB);
    for (int c = 0; c < n; ++c)
      if (v[c] > 0.0) return true;
  }
  return false;
}

void M5_BAR_FIXER_KTC_CARA_SPEC(int I, std::span<const double> VR, VUES::VueK KB, VUES::VueV WB) {
  LOC_ECRIRE_ZONE_SPEC(VR, I, B_IVA_KTC, KB, WB);
}
void M5_BAR_FIXER_KSC_CARA_SPEC(int I, std::span<const double> VR, VUES::VueK KB, VUES::VueV WB) {
  LOC_ECRIRE_ZONE_SPEC(VR, I, B_IVA_KSC, KB, WB);
}
void M5_BAR_FIXER_U0C_CARA_SPEC(int I, std::span<const double> VR, VUES::VueK KB, VUES::VueV WB) {
  LOC_ECRIRE_ZONE_SPEC(VR, I, B_IVA_U0C, KB, WB);
}
void M5_BAR_FIXER_UPC_CARA_SPEC(int I, std::span<const double> VR, VUES::VueK KB, VUES::VueV WB) {
  LOC_ECRIRE_ZONE_SPEC(VR, I, B_IVA_UPC, KB, WB);
}
void M5_BAR_SPEC_KTC(std::span<double> VR_KTC, int I, VUES::VueK KB, VUES::VueV WB) {
  LOC_LIRE_ZONE(VR_KTC, QOR_M1_NDL(KB), I, B_IVA_KTC, KB, WB);
}
void M5_BAR_SPEC_KSC(std::span<double> VR_KSC, int I, VUES::VueK KB, VUES::VueV WB) {
  LOC_LIRE_ZONE(VR_KSC, QOR_M1_NDL(KB), I, B_IVA_KSC, KB, WB);
}
void M5_BAR_SPEC_U0C(std::span<double> VR_U0C, int I, VUES::VueK KB, VUES::VueV WB) {
  LOC_LIRE_ZONE(VR_U0C, QOR_M1_NDL(KB), I, B_IVA_U0C, KB, WB);
}
void M5_BAR_SPEC_UPC(std::span<double> VR_UPC, int I, VUES::VueK KB, VUES::VueV WB) {
  LOC_LIRE_ZONE(VR_UPC, QOR_M1_NDL(KB), I, B_IVA_UPC, KB, WB);
}

}  // namespace QOR_M5_BARRES
