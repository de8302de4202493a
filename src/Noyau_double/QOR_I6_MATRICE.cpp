// QOR_I6_MATRICE: the build of KG (see the header).
#include "Noyau_double/QOR_I6_MATRICE.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_O6_MATRICE.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"

namespace QOR_I6_MATRICE {

namespace {

using QOR_ROTB_BARRES::TAB3;
namespace O6 = QOR_O6_MATRICE;

// End node ranks of bar b.
std::array<int, 2> I6_NOEUDS(int b, VUES::VueK KB) {
  std::array<int, 2> n{0, 0};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(n, b, KB);
  return n;
}

// The profile of the active bars; KG zeroed.
void LOC_INIT_MATRICE_GLOBALE(int& ier, VUES::VueK KB, VUES::VueV WB) {
  O6::O6_MAT_KG_ALLOUER_DEB_COLS(KB, ier);
  if (ier != 0) return;
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b)
    if (QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) O6::GEN_MAJ_H_COLS(I6_NOEUDS(b, KB), KB);
  O6::O6_MAT_KG_FIN_MAJ_H_COLS(KB, WB, ier);
}

// Every active bar with a non-zero matrix, turned to global axes.
void LOC_ASSEMBLER_BARRES(const QOR_T2_BARRES::SourceRigiditeGeom& source, std::span<const double> TAB_N_BAR,
                          bool ok_n, int& ier, int& num_barre_echec, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const std::size_t taille = std::size_t(ndl * ndl * 3);
  std::vector<double> mr(taille), glb(taille);
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    QOR_T2_BARRES::T2_BAR_MR_LOC(source, b, TAB_N_BAR, ok_n, mr, ier, KB, WB);
    if (ier != 0) {
      num_barre_echec = b;
      return;
    }
    if (std::all_of(mr.begin(), mr.end(), [](double x) { return x == 0.0; })) continue;
    QOR_ROTB_BARRES::ROTB_MR_GLB(TAB3<double>(glb.data(), ndl, ndl, 3), b, TAB3<const double>(mr.data(), ndl, ndl, 3),
                                 KB, WB);
    O6::GEN_ASSEMBLE_MR_BLOCS(I6_NOEUDS(b, KB), glb, KB, WB);
  }
}

// The blocked directions of the active rigid supports: zero rows and columns.
void LOC_ASSEMBLER_APPUIS(VUES::VueK KB, VUES::VueV WB) {
  QOR_M3_APPUIS::M3_APPUIS_RIGIDES_ACTIFS(
      KB, [&](int rang, std::span<const bool> d) { O6::O6_MAT_KG_ANNULE_MR(rang, d, KB, WB); });
}

}  // namespace

void QOR_I6_MAT_KG_CONSTRUIRE(std::span<const int> LST_NUM_EXT_BAR, QOR_T2_BARRES::SourceRigiditeGeom& source,
                              std::span<const double> TAB_N_BAR, bool ok_n, int& ier, int& num_barre_echec,
                              VUES::VueK KB, VUES::VueV WB) {
  ier = I6_OK;
  LOC_INIT_MATRICE_GLOBALE(ier, KB, WB);
  if (ier != 0) return;
  num_barre_echec = 0;
  bool ok_materiau = true;
  source.calculer(LST_NUM_EXT_BAR, ok_materiau, ier, KB, WB);
  if (ier != 0) {
    if (!ok_materiau) {
      num_barre_echec = ier;
      ier = I6_BARRE_SANS_MATERIAU;
    }
    return;
  }
  if (source.nb_barres() > 0 && QOR_M5_BARRES::QOR_M5_BAR_MAX(KB) > 0)
    LOC_ASSEMBLER_BARRES(source, TAB_N_BAR, ok_n, ier, num_barre_echec, KB, WB);
  if (ier != 0) return;
  LOC_ASSEMBLER_APPUIS(KB, WB);
}

}  // namespace QOR_I6_MATRICE
