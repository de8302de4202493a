// QOR_U2_BARRES: blocks of C at a bar (see the header).
#include "Noyau_double/QOR_U2_BARRES.hpp"

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

namespace QOR_U2_BARRES {

void U2_LIRE_BAR_MR_GLO(int barre, std::span<double> MR_LOC, VUES::VueK KB, VUES::VueV WB) {
  QOR_N6_MATRICE::N6_BLOC_LIRE_BAR_MR_GLO(QOR_M1_STRUCTURE::D_BLOC_C, barre, MR_LOC, KB, WB);
}

}  // namespace QOR_U2_BARRES
