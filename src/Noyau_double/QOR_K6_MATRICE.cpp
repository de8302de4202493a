// QOR_K6_MATRICE: KT's build and solve for the time histories (see the
// header).
#include "Noyau_double/QOR_K6_MATRICE.hpp"

#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_Q6_MATRICE.hpp"
#include "Noyau_double/QOR_V2_BARRES.hpp"
#include "Noyau_double/SMX_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace QOR_K6_MATRICE {

namespace Q6 = QOR_Q6_MATRICE;

void QOR_K6_MAT_KT_CONSTRUIRE(int methode, bool ok_lineaire, double dt, double& alpha, bool avec_c,
                              std::span<const int> LST_NUM_EXT_BAR, int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  Q6::Q6_MAT_KT_ALLOUER_DEB_COLS(KB, ier);
  if (ier != 0) return;
  Q6::Q6_MAT_KT_MAJ_H_COLS_MR(KB);
  Q6::Q6_MAT_KT_FIN_MAJ_H_COLS(KB, WB, ier);
  if (ier != 0) return;
  Q6::Q6_MAT_KT_CONSTRUIRE(methode, ok_lineaire, dt, alpha, avec_c, KB, WB, ier);
  if (ier != 0) return;
  Q6::Q6_MAT_K_CONDITIONNER(ier, KB, WB);
  if (QOR_PARAMETRES_MOD::SMX_ACTIF)
    SMX_MOD::SMX_ECRIRE_BLOCS_ASSEMBLES(SMX_MOD::SMX_UNITE_RIGIDITE_EFFECTIVE,
                                        "rigidite effective globale par bloc (matrice assemble)",
                                        QOR_V2_BARRES::V2_LIRE_BAR_MR_GLO, LST_NUM_EXT_BAR, KB, WB);
}

void QOR_K6_MAT_KT_RESOUDRE(int& ier, bool& ok_facto, VUES::VueK KB, VUES::VueV WB, bool OPT_SANS_POINTS) {
  Q6::Q6_MAT_KT_RESOUDRE(ier, KB, WB, ok_facto);
  if (ier != 0) return;
  QOR_G6_MATRICE::G6_MAJ_APPUIS_MATRICE(Q6::GEN_MAT_DN, KB, WB);
  if (!OPT_SANS_POINTS) QOR_G6_MATRICE::G6_EFFETS_POINTS_MATRICE(Q6::GEN_MAT_DN, KB, WB);
}

void QOR_K6_MAT_KT_RESOUDRE_NL(int& ier, bool& ok_facto, VUES::VueK KB, VUES::VueV WB) {
  QOR_K6_MAT_KT_RESOUDRE(ier, ok_facto, KB, WB, true);
}

}  // namespace QOR_K6_MATRICE
