// Range-tested node operations.
#include "Noyau_double/QOR_G2_NOEUDS.hpp"

#include <algorithm>

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"

namespace QOR_G2_NOEUDS {

void QOR_G2_NOEUD_CHERCHER(int n, int& rang, int& ier, VUES::VueK KB) {
  const int max = QOR_M2_NOEUDS::M2_NOEUDS_MAX(KB);
  if (n >= 1 && n <= max) {
    rang = n;
    ier = 0;
    return;
  }
  rang = 0;
  ier = max <= 0 ? QOR_CODES_NOYAU::NOY_PAS_DE_STRUCTURE : QOR_CODES_NOYAU::NOY_NOEUD_HORS_BORNES;
}

void QOR_G2_FIXER_COORDS_NOEUD(int n, std::span<const double> coords, int& ier, VUES::VueK KB,
                               VUES::VueV WB) {
  int rang = 0;
  QOR_G2_NOEUD_CHERCHER(n, rang, ier, KB);
  if (ier == 0) QOR_M2_NOEUDS::M2_NOEUD_FIXER_COORDS(rang, coords, KB, WB);
}

void QOR_G2_LIRE_COORDS_NOEUD(int n, std::span<double> coords, int& ier, VUES::VueK KB,
                              VUES::VueV WB) {
  int rang = 0;
  QOR_G2_NOEUD_CHERCHER(n, rang, ier, KB);
  if (ier != 0) {
    std::fill(coords.begin(), coords.end(), 0.0);
    return;
  }
  QOR_M2_NOEUDS::M2_NOEUD_COORDS(coords, rang, KB, WB);
}

}  // namespace QOR_G2_NOEUDS
