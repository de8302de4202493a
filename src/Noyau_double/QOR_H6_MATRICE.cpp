// QOR_H6_MATRICE: the build of M (see the header).
#include "Noyau_double/QOR_H6_MATRICE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"

namespace QOR_H6_MATRICE {

namespace {

using QOR_ROTB_BARRES::TAB2;
using QOR_ROTB_BARRES::TAB3;
namespace N6 = QOR_N6_MATRICE;

std::array<std::int32_t, 2> LOC_NOEUDS(int barre, VUES::VueK KB) {
  std::array<int, 2> n{0, 0};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(n, barre, KB);
  return {n[0], n[1]};
}

bool LOC_NON_NUL(const std::vector<double>& v) {
  return std::any_of(v.begin(), v.end(), [](double x) { return x != 0.0; });
}

// Steps 1 to 4: the profile of the active bars and supports, zeroed tables
// (of M, or of MC).
void LOC_INIT_PROFIL(bool mc, int& ier, VUES::VueK KB, VUES::VueV WB) {
  (mc ? N6::N6_MAT_MC_ALLOUER_DEB_COLS : N6::N6_MAT_M_ALLOUER_DEB_COLS)(KB, ier);
  if (ier != 0) return;
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b)
    if (QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) (mc ? N6::GEN_MAJ_MC_H_COLS : N6::GEN_MAJ_H_COLS)(LOC_NOEUDS(b, KB), KB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j)
    if (QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB))
      (mc ? N6::GEN_MAJ_MC_H_COLS_1_NOEUD : N6::GEN_MAJ_H_COLS_1_NOEUD)(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB), KB);
  (mc ? N6::N6_MAT_MC_FIN_MAJ_H_COLS : N6::N6_MAT_M_FIN_MAJ_H_COLS)(KB, WB, ier);
}
void LOC_INIT_MATRICE_GLOBALE(int& ier, VUES::VueK KB, VUES::VueV WB) { LOC_INIT_PROFIL(false, ier, KB, WB); }

// Blocks of one bar's masses and their global-axes form (the lumped blocks
// when concentres); false when the bar carries no mass or its blocks fail
// (ier and num_bar_erreur set then).
struct BlocsBarre {
  int ndl, dim;
  std::vector<double> mr, mrd, glb, exc;
  BlocsBarre(int n, int d)
      : ndl(n), dim(d), mr(std::size_t(n * n * 3)), mrd(mr.size()), glb(mr.size()), exc(std::size_t(2 * d)) {}
};
bool LOC_BLOCS_GLB(const QOR_S2_BARRES::SourceMasses& source, int b, bool concentres, BlocsBarre& x, int& ier,
                   int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB) {
  std::fill(x.mr.begin(), x.mr.end(), 0.0);
  std::fill(x.mrd.begin(), x.mrd.end(), 0.0);
  std::fill(x.exc.begin(), x.exc.end(), 0.0);
  QOR_S2_BARRES::S2_BAR_MR_LOC(source, b, x.mr, x.mrd, x.exc, ier, KB);
  if (ier != 0) {
    num_bar_erreur = b;
    return false;
  }
  if (!LOC_NON_NUL(x.mr)) return false;
  const TAB2<const double> tab_exc(x.exc.data(), x.dim, 2);
  QOR_ROTB_BARRES::ROTB_MR_GLB(TAB3<double>(x.glb.data(), x.ndl, x.ndl, 3), b,
                               TAB3<const double>((concentres ? x.mrd : x.mr).data(), x.ndl, x.ndl, 3), KB, WB,
                               &tab_exc);
  return true;
}

// Step 5: bar masses turned to global axes, then the node masses.
void LOC_ASSEMBLER_BARRES(const QOR_S2_BARRES::SourceMasses& source, bool& ok_masse, int& ier, int& num_bar_erreur,
                          VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB), dim = QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB);
  BlocsBarre x(ndl, dim);
  std::vector<double>& mr = x.mr;
  const int nb_barres = QOR_M5_BARRES::QOR_M5_BAR_MAX(KB);
  for (int b = 1; b <= nb_barres; ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    if (!LOC_BLOCS_GLB(source, b, false, x, ier, num_bar_erreur, KB, WB)) {
      if (ier != 0) return;
      continue;
    }
    ok_masse = true;
    N6::GEN_ASSEMBLE_MR_BLOCS(LOC_NOEUDS(b, KB), x.glb, KB, WB);
  }
  // Node masses: each node once, through the first active bar that reaches it.
  const std::size_t nn = std::size_t(std::max(QOR_M2_NOEUDS::M2_NOEUDS_MAX(KB), 0));
  const auto deja = std::make_unique<bool[]>(nn + 1);  // value-initialised: false
  const std::span<bool> flags(deja.get(), nn);
  for (int b = 1; b <= nb_barres; ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    const auto n = LOC_NOEUDS(b, KB);
    if (n[0] < 1 || n[1] < 1) continue;
    if (flags[std::size_t(n[0] - 1)] && flags[std::size_t(n[1] - 1)]) continue;
    std::fill(mr.begin(), mr.end(), 0.0);
    QOR_S2_BARRES::S2_NOEUD_MR_LOC(source, b, mr, flags, ier, KB);
    if (ier != 0) {
      num_bar_erreur = b;
      return;
    }
    flags[std::size_t(n[0] - 1)] = flags[std::size_t(n[1] - 1)] = true;
    if (!LOC_NON_NUL(mr)) continue;
    ok_masse = true;
    N6::GEN_ASSEMBLE_MR_BLOCS(n, mr, KB, WB);
  }
}

// Step 6: the blocked directions of the active rigid supports lose their mass.
void LOC_ASSEMBLER_APPUIS(VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const auto dirs = std::make_unique<bool[]>(std::size_t(ndl));
  const std::span<bool> d(dirs.get(), std::size_t(ndl));
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB) || QOR_M3_APPUIS::M3_APPUI_TYPE(j, KB) != QOR_M3_APPUIS::APPUI_RIGIDE) continue;
    QOR_M3_APPUIS::M3_APPUI_DIRS_BLOQUEES(d, j, KB);
    N6::N6_MAT_M_ANNULE_MR(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB), d, KB, WB);
  }
}

// The sums of the mass listing: each active bar's lumped blocks in global
// axes, the translation rows and columns of each end's own block.
void LOC_LISTER_BARRES(const QOR_S2_BARRES::SourceMasses& source, bool& ok_masse, int& ier, int& num_bar_erreur,
                       std::span<double, 3> cumul, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB), dim = QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB);
  const int type = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  BlocsBarre x(ndl, dim);
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    if (!LOC_BLOCS_GLB(source, b, true, x, ier, num_bar_erreur, KB, WB)) {
      if (ier != 0) return;
      continue;
    }
    ok_masse = true;
    if (type != 210 && type != 310) continue;
    // Block 1 is the origin's own block, block 3 the end's.
    for (int bloc : {1, 3})
      for (int d = 1; d <= dim; ++d)
        for (int c = 1; c <= dim; ++c)
          cumul[std::size_t(d - 1)] += x.glb[std::size_t((bloc - 1) * ndl * ndl + (c - 1) * ndl + (d - 1))];
  }
}

// Row sums over columns 1..NDL of each end's own block (block 1 the origin,
// block 3 the end) of a block table MR(NDL, NDL, 3): masse(e, j), e 0..1.
using MassesBouts = std::array<std::array<double, 6>, 2>;
MassesBouts LOC_SOMMES_LIGNES_BOUTS(const std::vector<double>& mr, int ndl) {
  MassesBouts m{};
  for (int e = 0; e < 2; ++e)
    for (int j = 0; j < ndl; ++j)
      for (int c = 0; c < ndl; ++c)
        m[std::size_t(e)][std::size_t(j)] += mr[std::size_t((2 * e * ndl + c) * ndl + j)];
  return m;
}

// True when a rigid support at node `noeud` (active or not) blocks degree of
// freedom k; supports that are not rigid, or not defined, are passed over.
bool LOC_APPUI_BLOQUE(int noeud, int k, VUES::VueK KB) {
  std::array<bool, 6> dirs{};
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (QOR_G2_NOEUDS::QOR_G2_NOEUD_NUMERO(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB)) != noeud) continue;
    int st = 0;
    QOR_G3_APPUIS::QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(j, std::span<bool>(dirs.data(), std::size_t(ndl)), st, KB);
    if (st == 0 && dirs[std::size_t(k - 1)]) return true;
  }
  return false;
}

// The special-bar check of one bar whose plastic freedom is k.
void LOC_VERIF_UNE_BARRE(const QOR_S2_BARRES::SourceMasses& source, int b, int k, BlocsBarre& x, int& ier,
                         int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = x.ndl;
  if (k < 1 || k > ndl) {
    ier = H6_DDL_PLASTIQUE_SANS_MASSE;
    num_bar_erreur = b;
    return;
  }
  // The bar's own lumped masses at its ends (zero for a grid: no blocks).
  MassesBouts masse_b{};
  if (LOC_BLOCS_GLB(source, b, true, x, ier, num_bar_erreur, KB, WB)) masse_b = LOC_SOMMES_LIGNES_BOUTS(x.glb, ndl);
  if (ier != 0) return;
  std::array<int, 2> noeuds{0, 0};
  QOR_G4_BARRES::QOR_G4_BAR_LIRE_NOEUDS(b, noeuds, ier, KB);
  if (ier != 0) {
    num_bar_erreur = b;
    return;
  }
  constexpr double TOLERANCE = 1.0e-10;
  std::vector<double> mn(std::size_t(ndl * ndl));
  for (int e = 0; e < 2; ++e) {
    const int noeud = noeuds[std::size_t(e)];
    double masse_n = 0.0;
    std::fill(mn.begin(), mn.end(), 0.0);
    if (source.lire_masse_noeud(noeud, ndl, mn) == 0)
      for (int c = 0; c < ndl; ++c) masse_n += mn[std::size_t(c * ndl + k - 1)];
    if (std::abs(masse_b[std::size_t(e)][std::size_t(k - 1)] + masse_n) > TOLERANCE) continue;
    if (LOC_APPUI_BLOQUE(noeud, k, KB)) continue;
    ier = H6_DDL_PLASTIQUE_SANS_MASSE;
    num_bar_erreur = b;
    return;
  }
}

}  // namespace

void LOC_VERIF_BAR_SPECIAL(const QOR_S2_BARRES::SourceMasses* source, std::span<const int> LST_RG_KR_NUL_BAR,
                           int& ier, int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB) {
  if (source == nullptr) {
    ier = H6_DDL_PLASTIQUE_SANS_MASSE;
    return;
  }
  BlocsBarre x(QOR_M1_STRUCTURE::QOR_M1_NDL(KB), QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB));
  const int nb = std::min(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), int(LST_RG_KR_NUL_BAR.size()));
  for (int b = 1; b <= nb; ++b) {
    const int k = LST_RG_KR_NUL_BAR[std::size_t(b - 1)];
    if (k == 0 || !QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    LOC_VERIF_UNE_BARRE(*source, b, k, x, ier, num_bar_erreur, KB, WB);
    if (ier != 0) return;
  }
}

void QOR_H6_MAT_M_LISTER(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier, int& num_bar_erreur,
                         std::span<double, 3> cumul, VUES::VueK KB, VUES::VueV WB) {
  LOC_INIT_MATRICE_GLOBALE(ier, KB, WB);
  if (ier != 0) return;
  std::fill(cumul.begin(), cumul.end(), 0.0);
  ok_masse = false;
  num_bar_erreur = 0;
  if (source == nullptr) {
    ier = H6_SANS_MAGASIN_DE_MASSES;
    return;
  }
  LOC_LISTER_BARRES(*source, ok_masse, ier, num_bar_erreur, cumul, KB, WB);
}

void QOR_H6_MAT_M_CONSTRUIRE(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier,
                             int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB,
                             std::optional<std::span<const int>> OPT_LST_RG_KR_NUL_BAR) {
  ier = H6_OK;
  LOC_INIT_MATRICE_GLOBALE(ier, KB, WB);
  if (ier != 0) return;
  num_bar_erreur = 0;
  ok_masse = false;
  if (source == nullptr) {
    ier = H6_SANS_MAGASIN_DE_MASSES;
    return;
  }
  LOC_ASSEMBLER_BARRES(*source, ok_masse, ier, num_bar_erreur, KB, WB);
  if (ier != 0) return;
  LOC_ASSEMBLER_APPUIS(KB, WB);
  if (OPT_LST_RG_KR_NUL_BAR) LOC_VERIF_BAR_SPECIAL(source, *OPT_LST_RG_KR_NUL_BAR, ier, num_bar_erreur, KB, WB);
}

void QOR_H6_ANNULE_APPUIS(std::span<double> vr_pn, VUES::VueK KB, VUES::VueV) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<bool, 6> d{};
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB) || QOR_M3_APPUIS::M3_APPUI_TYPE(j, KB) != QOR_M3_APPUIS::APPUI_RIGIDE)
      continue;
    QOR_M3_APPUIS::M3_APPUI_DIRS_BLOQUEES(std::span<bool>(d.data(), std::size_t(ndl)), j, KB);
    const int n = QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB);
    for (int k = 0; k < ndl; ++k)
      if (d[std::size_t(k)]) vr_pn[std::size_t((n - 1) * ndl + k)] = 0.0;
  }
}

void QOR_H6_MAT_MC_CONSTRUIRE(int& ier, VUES::VueK KB, VUES::VueV WB) {
  LOC_INIT_PROFIL(true, ier, KB, WB);
  if (ier != 0) return;
  N6::N6_MAT_M_COPIER_MC(KB, WB);
  N6::N6_MAT_MC_CONDITIONNER(ier, KB, WB);
}

void QOR_H6_MAT_MC_RESOUDRE(int& ier, bool& ok_resolution, VUES::VueK KB, VUES::VueV WB) {
  ok_resolution = true;
  N6::N6_MAT_MC_RESOUDRE(ier, KB, WB, ok_resolution);
  if (ier != 0) return;
  // The supports' node values and reactions from the solution.
  constexpr int REACTION = 1001, VALEURS_NOEUD = 1002, IMPOSEES = 1003;
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const double p = QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(KB, WB);
  std::vector<double> dn(std::size_t(ndl), 0.0), da(dn), ra(dn), ks(std::size_t(ndl * ndl), 0.0);
  std::array<bool, 6> d{};
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    N6::GEN_MAT_DN(dn, QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB), KB, WB);
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_AJOUTER_VECT_D(VALEURS_NOEUD, j, dn, KB, WB);
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(da, IMPOSEES, j, KB, WB);
    if (QOR_M3_APPUIS::M3_APPUI_TYPE(j, KB) == QOR_M3_APPUIS::APPUI_RIGIDE) {
      QOR_M3_APPUIS::M3_APPUI_DIRS_BLOQUEES(std::span<bool>(d.data(), std::size_t(ndl)), j, KB);
      for (int k = 0; k < ndl; ++k) ra[std::size_t(k)] = d[std::size_t(k)] ? (da[std::size_t(k)] - dn[std::size_t(k)]) * p : 0.0;
    } else {
      QOR_M3_APPUIS::M3_APPUI_MR(ks, j, KB, WB);
      for (int r = 0; r < ndl; ++r) {
        double v = 0.0;
        for (int c = 0; c < ndl; ++c) v += ks[std::size_t(c * ndl + r)] * (da[std::size_t(c)] - dn[std::size_t(c)]);
        ra[std::size_t(r)] = v;
      }
    }
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_AJOUTER_VECT_D(REACTION, j, ra, KB, WB);
  }
}

}  // namespace QOR_H6_MATRICE
