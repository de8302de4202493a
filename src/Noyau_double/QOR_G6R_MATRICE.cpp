// Reduced stiffness KR: build from a dense matrix and solve.
#include "Noyau_double/QOR_G6R_MATRICE.hpp"

#include "Noyau_double/QOR_M6R_MATRICE.hpp"

namespace QOR_G6R_MATRICE {

void QOR_G6R_MAT_K_CONSTRUIRE(int n, std::span<const double> MAT, int& ier, VUES::VueK KB,
                              VUES::VueV WB) {
  using namespace QOR_M6R_MATRICE;
  M6R_MAT_K_ALLOUER_DEB_COLS(n, KB, ier);
  if (ier != 0) return;
  M6R_MAT_K_MAJ_H_COLS(KB);
  M6R_MAT_K_FIN_MAJ_H_COLS(KB, WB, ier);
  if (ier != 0) return;
  QOR_M6R_MAT_CONSTRUIRE_KR(MAT, KB, WB, ier);
  M6R_MAT_K_CONDITIONNER(ier, KB, WB);
}

void QOR_G6R_MAT_K_RESOUDRE(int& ier, bool& conditionnement, VUES::VueK KB, VUES::VueV WB) {
  QOR_M6R_MATRICE::M6R_MAT_K_RESOUDRE(ier, KB, WB, conditionnement);
}

}  // namespace QOR_G6R_MATRICE
