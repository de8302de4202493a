// QOR_O6_MATRICE: KG on the block operations of the mass store, in K's order.
#include "Noyau_double/QOR_O6_MATRICE.hpp"

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

namespace QOR_O6_MATRICE {

using QOR_M1_STRUCTURE::D_BLOC_KG;
namespace N6 = QOR_N6_MATRICE;

void O6_MAT_KG_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier) { N6::N6_BLOC_ALLOUER_DEB_COLS(D_BLOC_KG, KB, ier); }
void GEN_MAJ_H_COLS(std::span<const std::int32_t> rgs, VUES::VueK KB) {
  N6::N6_BLOC_MAJ_H_COLS(D_BLOC_KG, rgs, KB, true);
}
void O6_MAT_KG_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier) {
  N6::N6_BLOC_FIN_MAJ_H_COLS(D_BLOC_KG, KB, WB, ier);
}
void GEN_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs, std::span<const double> mr_blocs, VUES::VueK KB,
                           VUES::VueV WB) {
  N6::N6_BLOC_ASSEMBLE_MR_BLOCS(D_BLOC_KG, rgs, mr_blocs, KB, WB, true);
}
void O6_MAT_KG_ANNULE_MR(std::int32_t rang, std::span<const bool> dirs, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_BLOC_ANNULE_MR(D_BLOC_KG, rang, dirs, KB, WB, true);
}
double QOR_O6_MAT_KG_NB_KG_NON_NUL(VUES::VueK KB, VUES::VueV WB) {
  return N6::N6_BLOC_NB_DIAG_NON_NUL(D_BLOC_KG, KB, WB);
}
void QOR_O6_MAT_KG_MULTIPLIER(std::span<const double> u, std::span<double> v, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_BLOC_MULTIPLIER_MAT(D_BLOC_KG, u, v, 1, KB, WB, true);
}
void QOR_O6_MAT_KG_MULTIPLIER_MAT(std::span<const double> u, std::span<double> v, int nv, VUES::VueK KB,
                                  VUES::VueV WB) {
  N6::N6_BLOC_MULTIPLIER_MAT(D_BLOC_KG, u, v, nv, KB, WB, true);
}

}  // namespace QOR_O6_MATRICE
