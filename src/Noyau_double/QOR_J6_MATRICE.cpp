// QOR_J6_MATRICE: the build of C (see the header).
#include "Noyau_double/QOR_J6_MATRICE.hpp"

#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_U2_BARRES.hpp"
#include "Noyau_double/SMX_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace QOR_J6_MATRICE {

namespace P6 = QOR_P6_MATRICE;

void QOR_J6_MAT_C_CONSTRUIRE(const P6::SourceAmortissement& source, std::span<const int> LST_NUM_EXT_BAR, int& ier,
                             int& objet, VUES::VueK KB, VUES::VueV WB) {
  objet = 0;
  ier = 0;
  P6::P6_MAT_C_ALLOUER_DEB_COLS(KB, ier);
  if (ier != 0) return;
  P6::P6_MAT_C_MAJ_H_COLS_MR(KB);
  P6::P6_MAT_C_FIN_MAJ_H_COLS(KB, WB, ier);
  if (ier != 0) return;
  P6::P6_MAT_C_CONSTRUIRE_C(source, KB, WB, ier, objet);
  if (ier != 0) return;
  QOR_M3_APPUIS::M3_APPUIS_RIGIDES_ACTIFS(
      KB, [&](int rang, std::span<const bool> dirs) { P6::P6_MAT_C_ANNULE_MR(rang, dirs, KB, WB); });
  if (QOR_PARAMETRES_MOD::SMX_ACTIF)
    SMX_MOD::SMX_ECRIRE_BLOCS_ASSEMBLES(SMX_MOD::SMX_UNITE_AMORTISSEMENT,
                                        "amortissement global par bloc (matrice assemble)",
                                        QOR_U2_BARRES::U2_LIRE_BAR_MR_GLO, LST_NUM_EXT_BAR, KB, WB);
}

}  // namespace QOR_J6_MATRICE
