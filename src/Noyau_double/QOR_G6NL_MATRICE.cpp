// QOR_G6NL_MATRICE: nonlinear global stiffness, internal forces and study-point
// effects of a structure holding special bars.
//
// Order in a nonlinear time step: QOR_G6NL_MAT_KN_CONSTRUIRE (initial springs
// at the first step, current tangent springs after), then in each equilibrium
// iteration QOR_G6NL_FN_CALCUL_FORCE, which stores the tangent springs that
// the next build reads; the results of the step by QOR_G6NL_MAT_KN_EFFET_BARRES.
#include "Noyau_double/QOR_G6NL_MATRICE.hpp"

#include <algorithm>
#include <array>

#include "Base/QOR_TYPE_PB.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"
#include "Noyau_double/QOR_R3_PSE.hpp"
#include "Noyau_double/QOR_R4_BARRES.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"

namespace QOR_G6NL_MATRICE {

namespace {

using QOR_ROT_ROTATIONS::TAB2;
using QOR_ROT_ROTATIONS::TAB3;

constexpr int NL_NDL_MAX = QOR_R4_BARRES::R4_NDL_MAX;
constexpr char NL_TITRE_DUMP[] = "rigidite locale par bloc ";

using VN2 = std::array<double, 2 * NL_NDL_MAX>;  // NDL x 2, column by column

// NDL of the structure when it fits the local arrays, else 0.
int NL_NDL(VUES::VueK KB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  return ndl >= 1 && ndl <= NL_NDL_MAX ? ndl : 0;
}

// A special bar has an element in plane and space frames only.
bool NL_SPECIAL_A_ELEMENT(VUES::VueK KB) {
  const int t = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  return t == QOR_TYPE_PB::PB_PLAN || t == QOR_TYPE_PB::PB_ESPACE;
}

// Whether the caller's vectors cover the structure.
bool NL_TAILLES(VUES::VueK KB, int ndl, std::span<const double> DN0, std::span<const double> DN,
                std::size_t taille_fn, std::size_t taille_up) {
  const auto neq = std::size_t(QOR_M2_NOEUDS::M2_NOEUDS_MAX(KB)) * std::size_t(ndl);
  const auto nup =
      std::size_t(std::max(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), 0)) * 2 * std::size_t(ndl);
  return ndl > 0 && DN0.size() >= neq && DN.size() >= neq && taille_fn >= neq && taille_up >= nup;
}

// Element stiffness of active bar IB by the special data first, then by family.
void NL_MR_LOC(int IB, std::span<double> MR_LOC, int& ier, bool initialiser, VUES::VueK KB,
               VUES::VueV WB) {
  if (QOR_M5_BARRES::M5_BAR_EST_SPECIAL(IB, KB, WB)) {
    if (NL_SPECIAL_A_ELEMENT(KB))
      QOR_R4_BARRES::R4_BAR_MR_LOC(IB, MR_LOC, ier, KB, WB, initialiser);
    else
      ier = G6NL_BARRE_SANS_ELEMENT;
    return;
  }
  switch (QOR_C0_CARAS::C0_BAR_FAMILLE(IB, KB)) {
    case QOR_C0_CARAS::FAMILLE_ORDINAIRE:
      QOR_R2_BARRES::R2_BAR_MR_LOC(IB, MR_LOC, ier, KB, WB);
      break;
    case QOR_C0_CARAS::FAMILLE_PSE:
      QOR_R3_PSE::R3_PSE_MR_LOC(IB, MR_LOC, KB, WB, ier);
      break;
    default:
      ier = G6NL_BARRE_SANS_ELEMENT;
      break;
  }
}

// Bars of KN: element, dump, rotation, assembly. Stops at the first failure.
void LOC_ASSEMBLER_BARRES_NON_LIN(std::span<const int> LST_NUM_EXT_BAR, int& ier,
                                  int& num_barre_echec, VUES::VueK KB, VUES::VueV WB,
                                  bool initialiser) {
  const int ndl = NL_NDL(KB);
  std::array<double, NL_NDL_MAX * NL_NDL_MAX * 3> mr_loc{}, mr_glb{};
  const std::span<double> MR_LOC(mr_loc.data(), size_t(3 * ndl * ndl));
  const std::span<double> MR_GLB(mr_glb.data(), size_t(3 * ndl * ndl));
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB)) continue;
    NL_MR_LOC(ib, MR_LOC, ier, initialiser, KB, WB);
    if (ier != 0) {
      num_barre_echec = QOR_G4_BARRES::QOR_G4_BAR_NUMERO(ib);
      return;
    }
    QOR_G6_MATRICE::G6_ECRIRE_MR_LOC(ib, LST_NUM_EXT_BAR, ndl, MR_LOC, NL_TITRE_DUMP);
    QOR_ROTB_BARRES::ROTB_MR_GLB(TAB3<double>(MR_GLB.data(), ndl, ndl, 3), ib,
                                 TAB3<const double>(MR_LOC.data(), ndl, ndl, 3), KB, WB);
    std::array<int, 2> rgs{};
    QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(rgs, ib, KB);
    QOR_M6_MATRICE::GEN_ASSEMBLE_MR_BLOCS(rgs, MR_GLB, KB, WB);
  }
}

// Plastic parts of bar IB in its local frame from the caller's table (global axes).
void NL_LIRE_PLASTIQUE(int IB, int ndl, std::span<const double> VR_UP, std::span<double> DP_LOC,
                       VUES::VueK KB, VUES::VueV WB) {
  const auto n = size_t(ndl);
  const auto base = size_t(IB - 1) * 2 * n;
  for (size_t k = 0; k < 2; ++k)
    QOR_ROTB_BARRES::ROTB_GEN_ROT_V_VERS_LOC(DP_LOC.subspan(k * n, n), IB,
                                             VR_UP.subspan(base + k * n, n), KB, WB);
}

void NL_ECRIRE_PLASTIQUE(int IB, int ndl, std::span<const double> DP_LOC, std::span<double> VR_UP,
                         VUES::VueK KB, VUES::VueV WB) {
  const auto n = size_t(ndl);
  const auto base = size_t(IB - 1) * 2 * n;
  for (size_t k = 0; k < 2; ++k)
    QOR_ROTB_BARRES::ROTB_GEN_ROT_V_VERS_GLB(VR_UP.subspan(base + k * n, n), IB,
                                             DP_LOC.subspan(k * n, n), KB, WB);
}

// End forces FE_DE of active bar IB for the local end displacements, by family.
void NL_EFFORTS_BARRE(int IB, int ndl, std::span<const double> DE0, std::span<const double> DE,
                      std::span<double> VR_UP1, std::span<double> FE, int& ier, VUES::VueK KB,
                      VUES::VueV WB) {
  std::array<double, 2> r0{};
  switch (QOR_C0_CARAS::C0_BAR_FAMILLE(IB, KB)) {
    case QOR_C0_CARAS::FAMILLE_ORDINAIRE:
      QOR_R2_BARRES::R2_BAR_REACTIONS_DE(IB, DE, FE, r0, KB, WB);
      break;
    case QOR_C0_CARAS::FAMILLE_PSE:
      QOR_R3_PSE::R3_PSE_REACTIONS_DE(IB, DE, FE, KB, WB);
      break;
    case QOR_C0_CARAS::FAMILLE_SPECIALE: {
      if (!NL_SPECIAL_A_ELEMENT(KB)) {
        ier = G6NL_BARRE_SANS_ELEMENT;
        break;
      }
      VN2 dp{};
      const auto DP = std::span<double>(dp.data(), size_t(2 * ndl));
      NL_LIRE_PLASTIQUE(IB, ndl, VR_UP1, DP, KB, WB);
      QOR_R4_BARRES::R4_BAR_REACTIONS_DE(IB, DE0, DE, DP, FE, r0, KB, WB, true);
      NL_ECRIRE_PLASTIQUE(IB, ndl, DP, VR_UP1, KB, WB);
      break;
    }
    default:
      ier = G6NL_BARRE_SANS_ELEMENT;
      break;
  }
}

}  // namespace

bool QOR_G6NL_EXISTE_SPECIAL(VUES::VueK KB, VUES::VueV WB, int* OPT_BARRE) {
  if (OPT_BARRE) *OPT_BARRE = 0;
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib)
    if (QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB) && QOR_M5_BARRES::M5_BAR_EST_SPECIAL(ib, KB, WB)) {
      if (OPT_BARRE) *OPT_BARRE = ib;
      return true;
    }
  return false;
}

void QOR_G6NL_MAT_KN_CONSTRUIRE(std::span<const int> LST_NUM_EXT_BAR, int& ier,
                                int& num_barre_echec, VUES::VueK KB, VUES::VueV WB,
                                bool OPT_INITIALISER, bool OPT_CONDITIONNER) {
  ier = 0;
  if (NL_NDL(KB) == 0) {
    ier = G6NL_BARRE_SANS_ELEMENT;
    return;
  }
  QOR_G6_MATRICE::G6_INIT_PROFIL_K(ier, KB, WB);
  if (ier != 0) return;
  num_barre_echec = 0;
  LOC_ASSEMBLER_BARRES_NON_LIN(LST_NUM_EXT_BAR, ier, num_barre_echec, KB, WB, OPT_INITIALISER);
  if (ier != 0) return;
  QOR_G6_MATRICE::G6_ASSEMBLER_APPUIS_K(KB, WB);
  if (OPT_CONDITIONNER) QOR_M6_MATRICE::M6_MAT_K_CONDITIONNER(ier, KB, WB);
  if (ier == 0) QOR_M4_APPUIS_ETUDE::M4_APP_ETU_ALLOC_NOUVEAUX(ier, KB, WB);
}

void QOR_G6NL_VERIF_MASSE_BARRES_NON_LIN(std::span<int> LST_RG_KR_NUL_BAR, VUES::VueK KB,
                                         VUES::VueV WB) {
  std::fill(LST_RG_KR_NUL_BAR.begin(), LST_RG_KR_NUL_BAR.end(), 0);
  const int nb = std::min(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), int(LST_RG_KR_NUL_BAR.size()));
  for (int ib = 1; ib <= nb; ++ib)
    if (QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB) && QOR_M5_BARRES::M5_BAR_EST_SPECIAL(ib, KB, WB))
      QOR_R4_BARRES::R4_VERIF_BAR(ib, LST_RG_KR_NUL_BAR[size_t(ib - 1)], KB, WB);
}

namespace {

// Ranks of the two end nodes of bar IB looked up from its node numbers; a
// rank stays 0 after a failed lookup, whose code is returned (0 when both
// are found). A rank whose equations pass the vector's size gives 21.
int NL_RANGS(int IB, int ndl, std::size_t taille, std::array<int, 2>& rgs, VUES::VueK KB) {
  rgs = {0, 0};
  int noeuds[2] = {0, 0};
  int st = 0;
  QOR_G4_BARRES::QOR_G4_BAR_LIRE_NOEUDS(IB, noeuds, st, KB);
  for (size_t k = 0; k < 2 && st == 0; ++k) {
    int rang = 0;
    QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER(noeuds[k], rang, st, KB);
    if (st != 0 || rang <= 0) break;
    if (size_t(rang) * size_t(ndl) > taille) return G6NL_TABLEAU_COURT;
    rgs[k] = rang;
  }
  return st;
}

// Writes (assignment) the two columns of VR_N_GLO (NDL x 2, global axes) at
// the equations of bar IB's end nodes; VR_GLO is zeroed first.
void NL_ECRIRE_GLOBAL(int IB, int ndl, const VN2& glo, std::span<double> VR_GLO, VUES::VueK KB,
                      int& ier) {
  std::fill(VR_GLO.begin(), VR_GLO.end(), 0.0);
  std::array<int, 2> rgs{};
  const int st = NL_RANGS(IB, ndl, VR_GLO.size(), rgs, KB);
  for (size_t k = 0; k < 2; ++k)
    if (rgs[k] > 0)
      std::copy_n(glo.begin() + std::ptrdiff_t(k * size_t(ndl)), ndl,
                  VR_GLO.begin() + std::ptrdiff_t(size_t(rgs[k] - 1) * size_t(ndl)));
  if (st != 0) ier = st;
}

}  // namespace

void LOC_CALCUL_GLO_VERS_LOC(int IB, int ndl, std::span<const double> VR_UN,
                             std::span<double> VR_UN_N, VUES::VueK KB, VUES::VueV WB, int& ier) {
  const auto n = size_t(ndl);
  std::fill_n(VR_UN_N.begin(), 2 * n, 0.0);
  std::array<int, 2> rgs{};
  const int st = NL_RANGS(IB, ndl, VR_UN.size(), rgs, KB);
  if (st != 0 || rgs[1] <= 0) {
    if (st != 0) ier = st;
    return;
  }
  VN2 glo{};
  for (size_t k = 0; k < 2; ++k)
    std::copy_n(VR_UN.begin() + std::ptrdiff_t(size_t(rgs[k] - 1) * n), n,
                glo.begin() + std::ptrdiff_t(k * n));
  QOR_ROTB_BARRES::ROTB_DN_VERS_LOC(TAB2<double>(VR_UN_N.data(), ndl, 2), IB,
                                    TAB2<const double>(glo.data(), ndl, 2), KB, WB);
}

void LOC_MAJ_ROT_REL(int IB, std::span<const double> DE_LOC, std::span<double> VR_DUB,
                     VUES::VueK KB, VUES::VueV WB) {
  const int ndl = NL_NDL(KB);
  if (ndl == 0 || DE_LOC.size() < size_t(2 * ndl)) return;
  const double c = QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X(QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB));
  const auto de = [&](int i, int j) { return DE_LOC[size_t(i - 1 + (j - 1) * ndl)]; };
  const size_t ncol = VR_DUB.size() / size_t(ndl);
  auto retirer = [&](int ligne, double rho) {
    for (size_t j = 0; j < ncol; ++j) VR_DUB[size_t(ligne - 1) + j * size_t(ndl)] -= rho;
  };
  switch (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)) {
    case QOR_TYPE_PB::PB_PLAN:
      retirer(3, c * (de(2, 2) - de(2, 1)));
      break;
    case QOR_TYPE_PB::PB_GRILLE:
      retirer(3, -c * (de(2, 2) - de(2, 1)));
      break;
    case QOR_TYPE_PB::PB_ESPACE:
      retirer(5, -c * (de(3, 2) - de(3, 1)));
      retirer(6, c * (de(2, 2) - de(2, 1)));
      break;
    default:
      break;
  }
}

void LOC_CALCUL_LOC_VERS_GLO(int IB, int ndl, std::span<const double> VR_LOC,
                             std::span<double> VR_GLO, VUES::VueK KB, VUES::VueV WB, int& ier) {
  if (ndl < 1 || ndl > NL_NDL_MAX || VR_LOC.size() < size_t(2 * ndl)) return;
  VN2 glo{};
  QOR_ROTB_BARRES::ROTB_GEN_ROT_TAB_VERS_GLB(TAB2<double>(glo.data(), ndl, 2), IB,
                                            TAB2<const double>(VR_LOC.data(), ndl, 2), KB, WB);
  NL_ECRIRE_GLOBAL(IB, ndl, glo, VR_GLO, KB, ier);
}

void LOC_CALCUL_FE_LOC_VERS_GLO(int IB, int ndl, std::span<const double> VR_FN,
                                std::span<double> VR_GLO, VUES::VueK KB, VUES::VueV WB, int& ier) {
  if (ndl < 1 || ndl > NL_NDL_MAX || VR_FN.size() < size_t(2 * ndl)) return;
  VN2 glo{};
  QOR_ROTB_BARRES::ROTB_FE_VERS_GLB(TAB2<double>(glo.data(), ndl, 2), IB,
                                    TAB2<const double>(VR_FN.data(), ndl, 2), KB, WB);
  NL_ECRIRE_GLOBAL(IB, ndl, glo, VR_GLO, KB, ier);
}

void QOR_G6NL_FN_CALCUL_FORCE(std::span<const double> DN0_GLB_TOT,
                              std::span<const double> DN_GLB_TOT, std::span<double> VR_UP1,
                              std::span<double> FN_GLB_TOT, int& ier, VUES::VueK KB,
                              VUES::VueV WB) {
  ier = 0;
  std::fill(FN_GLB_TOT.begin(), FN_GLB_TOT.end(), 0.0);
  const int ndl = NL_NDL(KB);
  if (!NL_TAILLES(KB, ndl, DN0_GLB_TOT, DN_GLB_TOT, FN_GLB_TOT.size(), VR_UP1.size())) {
    ier = G6NL_TABLEAU_COURT;
    return;
  }
  const auto n2 = size_t(2 * ndl);
  VN2 de{}, de0{}, fe{}, fn{};
  const auto DE = std::span<double>(de.data(), n2), DE0 = std::span<double>(de0.data(), n2);
  const auto FE = std::span<double>(fe.data(), n2);
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib) {
    if (QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(ib, KB) <= 0) continue;
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB)) continue;
    LOC_CALCUL_GLO_VERS_LOC(ib, ndl, DN_GLB_TOT, DE, KB, WB, ier);
    LOC_CALCUL_GLO_VERS_LOC(ib, ndl, DN0_GLB_TOT, DE0, KB, WB, ier);
    std::fill(FE.begin(), FE.end(), 0.0);
    NL_EFFORTS_BARRE(ib, ndl, DE0, DE, VR_UP1, FE, ier, KB, WB);
    if (ier != 0) return;
    QOR_ROTB_BARRES::ROTB_FE_VERS_GLB(TAB2<double>(fn.data(), ndl, 2), ib,
                                      TAB2<const double>(fe.data(), ndl, 2), KB, WB);
    std::array<int, 2> rgs{};
    QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(rgs, ib, KB);
    MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_TAB_VECTS(rgs, ndl, std::span<const double>(fn.data(), n2),
                                             FN_GLB_TOT);
  }
}

void QOR_G6NL_MAT_KN_EFFET_BARRES(std::span<const double> DN0_GLB_TOT,
                                  std::span<const double> DN_GLB_TOT,
                                  std::span<const double> VR_UP, int& ier, VUES::VueK KB,
                                  VUES::VueV WB) {
  ier = 0;
  QOR_M7_POINTS::M7_POINTS_MAZ_EFFORTS_DEPLA(KB, WB);
  const int ndl = NL_NDL(KB);
  if (!NL_TAILLES(KB, ndl, DN0_GLB_TOT, DN_GLB_TOT, DN_GLB_TOT.size(), VR_UP.size())) {
    ier = G6NL_TABLEAU_COURT;
    return;
  }
  const auto n = size_t(ndl), n2 = 2 * n;
  VN2 dn{}, dn0{}, de{}, de0{}, dp{};
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib) {
    if (QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(ib, KB) <= 0) continue;
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB)) continue;
    std::array<int, 2> rgs{};
    QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(rgs, ib, KB);
    if (rgs[0] <= 0 || rgs[1] <= 0 || size_t(std::max(rgs[0], rgs[1])) * n > DN_GLB_TOT.size())
      continue;
    for (size_t k = 0; k < 2; ++k)
      for (size_t i = 0; i < n; ++i) {
        const auto e = size_t(rgs[k] - 1) * n + i;
        dn[k * n + i] = DN_GLB_TOT[e];
        dn0[k * n + i] = DN0_GLB_TOT[e];
      }
    QOR_ROTB_BARRES::ROTB_DN_VERS_LOC(TAB2<double>(de.data(), ndl, 2), ib,
                                      TAB2<const double>(dn.data(), ndl, 2), KB, WB);
    QOR_ROTB_BARRES::ROTB_DN_VERS_LOC(TAB2<double>(de0.data(), ndl, 2), ib,
                                      TAB2<const double>(dn0.data(), ndl, 2), KB, WB);
    const auto DE = std::span<const double>(de.data(), n2);
    switch (QOR_C0_CARAS::C0_BAR_FAMILLE(ib, KB)) {
      case QOR_C0_CARAS::FAMILLE_ORDINAIRE:
        QOR_R2_BARRES::R2_BAR_ETUDE_PTS_DE(ib, DE, KB, WB);
        break;
      case QOR_C0_CARAS::FAMILLE_PSE:
        QOR_R3_PSE::R3_PSE_ETUDE_PTS_DE(ib, DE, KB, WB);
        break;
      case QOR_C0_CARAS::FAMILLE_SPECIALE:
        if (!NL_SPECIAL_A_ELEMENT(KB)) break;
        NL_LIRE_PLASTIQUE(ib, ndl, VR_UP, std::span<double>(dp.data(), n2), KB, WB);
        QOR_R4_BARRES::R4_BAR_ETUDE_PTS_DE_NL(ib, std::span<const double>(de0.data(), n2), DE,
                                              std::span<const double>(dp.data(), n2), KB, WB);
        break;
      default:
        break;
    }
  }
}

}  // namespace QOR_G6NL_MATRICE
