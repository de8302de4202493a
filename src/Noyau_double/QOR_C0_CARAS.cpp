// Bar family and hinge test.
#include "Noyau_double/QOR_C0_CARAS.hpp"

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"

namespace QOR_C0_CARAS {

int C0_BAR_FAMILLE(int I, VUES::VueK KB) {
  using namespace QOR_M5_BARRES;
  switch (M5_BAR_FORME(I, KB)) {
    case FORME_CONSTANTE:
    case FORME_LIN_Y:
    case FORME_LIN_Z:
    case FORME_PARABOLIQUE: return FAMILLE_ORDINAIRE;
    case FORME_PSE: return FAMILLE_PSE;
    case FORME_SPECIALE: return FAMILLE_SPECIALE;
    default: return FAMILLE_AUCUNE;
  }
}

void C0_EST_ARTICULEE(int I, int IPLAN, bool& ART_ORIGINE, bool& ART_EXTREMITE, VUES::VueK KB) {
  using namespace QOR_M1_STRUCTURE;
  int ao = 0, ae = 0;
  QOR_M5_BARRES::M5_BAR_LIRE_INDICES_ARTS(I, ao, ae, KB);
  switch (QOR_M1_TYPE_PB(KB)) {
    case PB_PLAN:
    case PB_GRILLE:
      ART_ORIGINE = ao != 0;
      ART_EXTREMITE = ae != 0;
      return;
    case PB_ESPACE: {
      // 10 releases both bending rotations, 20 the one about y, 30 the one about z.
      const int seul = IPLAN == 0 ? 30 : 20;
      ART_ORIGINE = ao == 10 || ao == seul;
      ART_EXTREMITE = ae == 10 || ae == seul;
      return;
    }
    default: return;
  }
}

}  // namespace QOR_C0_CARAS
