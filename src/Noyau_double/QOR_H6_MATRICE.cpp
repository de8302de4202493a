// QOR_H6_MATRICE: the build of M (see the header).
#include "Noyau_double/QOR_H6_MATRICE.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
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

// Steps 1 to 4: the profile of the active bars and supports, zeroed tables.
void LOC_INIT_MATRICE_GLOBALE(int& ier, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_MAT_M_ALLOUER_DEB_COLS(KB, ier);
  if (ier != 0) return;
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b)
    if (QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) N6::GEN_MAJ_H_COLS(LOC_NOEUDS(b, KB), KB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j)
    if (QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) N6::GEN_MAJ_H_COLS_1_NOEUD(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB), KB);
  N6::N6_MAT_M_FIN_MAJ_H_COLS(KB, WB, ier);
}

// Step 5: bar masses turned to global axes, then the node masses.
void LOC_ASSEMBLER_BARRES(const QOR_S2_BARRES::SourceMasses& source, bool& ok_masse, int& ier, int& num_bar_erreur,
                          VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB), dim = QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB);
  const std::size_t taille = std::size_t(ndl * ndl * 3);
  std::vector<double> mr(taille), mrd(taille), glb(taille), exc(std::size_t(2 * dim));
  const int nb_barres = QOR_M5_BARRES::QOR_M5_BAR_MAX(KB);
  for (int b = 1; b <= nb_barres; ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    std::fill(mr.begin(), mr.end(), 0.0);
    std::fill(exc.begin(), exc.end(), 0.0);
    QOR_S2_BARRES::S2_BAR_MR_LOC(source, b, mr, mrd, exc, ier, KB);
    if (ier != 0) {
      num_bar_erreur = b;
      return;
    }
    if (!LOC_NON_NUL(mr)) continue;
    ok_masse = true;
    const TAB2<const double> tab_exc(exc.data(), dim, 2);
    QOR_ROTB_BARRES::ROTB_MR_GLB(TAB3<double>(glb.data(), ndl, ndl, 3), b, TAB3<const double>(mr.data(), ndl, ndl, 3),
                                 KB, WB, &tab_exc);
    N6::GEN_ASSEMBLE_MR_BLOCS(LOC_NOEUDS(b, KB), glb, KB, WB);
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

}  // namespace

void QOR_H6_MAT_M_CONSTRUIRE(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier,
                             int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB) {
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
}

}  // namespace QOR_H6_MATRICE
