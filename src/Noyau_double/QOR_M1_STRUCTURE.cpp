// Structure descriptor allocation.
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"

namespace QOR_M1_STRUCTURE {

void M1_STR_DEFINIR(int type, int& ier, VUES::VueK KB) {
  std::int32_t index = 0;
  // The descriptor must be the zone's first allocation: check before taking it.
  if (KB.taille() < 6 || KB.lire(2) != (MOT_PREMIER_DESCRIPTEUR - 1) * 4) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(NB_MOTS_DESCRIPTEUR, index, KB, ier);
  if (ier != 0) return;
  int dim = 0, ndl = 0;
  switch (type) {
    case PB_PLAN:
    case PB_GRILLE: dim = 2, ndl = 3; break;
    case PB_ESPACE: dim = 3, ndl = 6; break;
    default: return;
  }
  KB(D_TYPE_PB) = type;
  KB(D_DIM) = dim;
  KB(D_NDL) = ndl;
}

}  // namespace QOR_M1_STRUCTURE
