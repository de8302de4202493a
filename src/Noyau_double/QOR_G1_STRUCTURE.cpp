// Structure creation and reading.
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"

namespace QOR_G1_STRUCTURE {
namespace {

using namespace QOR_CODES_NOYAU;

bool G1_TYPE_CONNU(int type) {
  return type == QOR_M1_STRUCTURE::PB_PLAN || type == QOR_M1_STRUCTURE::PB_GRILLE ||
         type == QOR_M1_STRUCTURE::PB_ESPACE;
}

}  // namespace

void QOR_G1_CREER_STRUCTURE(int type, int max_noeuds, int max_barres, int max_appuis, int& ier,
                            VUES::VueK KB, VUES::VueV WB) {
  if (!G1_TYPE_CONNU(type)) {
    ier = NOY_TYPE_PB;
    return;
  }
  if (max_noeuds < 1) {
    ier = NOY_MAX_NOEUDS;
    return;
  }
  if (max_barres < 1) {
    ier = NOY_MAX_BARRES;
    return;
  }
  if (max_appuis < 0) {
    ier = NOY_MAX_APPUIS;
    return;
  }
  ier = 0;
  QOR_M1_STRUCTURE::M1_STR_DEFINIR(type, ier, KB);
  if (ier != 0) return;
  QOR_M2_NOEUDS::M2_NOEUDS_FIXER_MAX(max_noeuds, ier, KB, WB);
  if (ier != 0) return;
  QOR_M5_BARRES::M5_BAR_FIXER_MAX(max_barres, ier, KB);
  if (ier != 0) return;
  QOR_M3_APPUIS::M3_APPUIS_FIXER_MAX(max_appuis, ier, KB, WB);
}

void QOR_G1_LIRE_STRUCTURE(int& type, int& max_noeuds, int& max_barres, int& max_appuis, int& ier,
                           VUES::VueK KB) {
  using namespace QOR_M1_STRUCTURE;
  if (!G1_TYPE_CONNU(QOR_M1_TYPE_PB(KB))) {
    type = max_noeuds = max_barres = max_appuis = 0;
    ier = NOY_PAS_DE_STRUCTURE;
    return;
  }
  type = QOR_M1_TYPE_PB(KB);
  max_noeuds = KB.lire(D_MAX_NOEUDS);
  max_barres = KB.lire(D_MAX_BARRES);
  max_appuis = KB.lire(D_MAX_APPUIS);
  ier = 0;
}

}  // namespace QOR_G1_STRUCTURE
