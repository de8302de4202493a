// Range-tested study-point operations.
#include "Noyau_double/QOR_G5_POINTS.hpp"

#include <algorithm>

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"

namespace QOR_G5_POINTS {
namespace {

using namespace QOR_CODES_NOYAU;
using namespace QOR_M7_POINTS;

// The bar of a new point: its rank, or 0 for an undefined bar in range (and
// for bar 0 of a point without values). False when the creation must stop.
bool G5_BARRE_DU_POINT(int barre, bool avec_valeurs, int& rang, int& ier, VUES::VueK KB) {
  QOR_G4_BARRES::G4_BAR_CHERCHER(barre, rang, ier, KB);
  if (ier == NOY_BARRE_NON_DEFINIE || (ier != 0 && !avec_valeurs && barre == 0)) {
    rang = 0;
    ier = 0;
  }
  return ier == 0;
}

}  // namespace

void QOR_G5_FIXER_MAX_POINTS(int max, int& ier, VUES::VueK KB) {
  M7_POINTS_FIXER_MAX(max, ier, KB);
}

void QOR_G5_LIRE_MAX_POINTS(int& max, VUES::VueK KB) { max = M7_POINTS_MAX(KB); }

void QOR_G5_POINT_CHERCHER(int p, int& rang, int& ier, VUES::VueK KB) {
  const int max = M7_POINTS_MAX(KB);
  if (p >= 1 && p <= max) {
    rang = p;
    ier = 0;
    return;
  }
  rang = 0;
  ier = max <= 0 ? NOY_PAS_DE_POINTS : NOY_POINT_HORS_BORNES;
}

void QOR_G5_CREER_POINT(int p, int barre, int type_x, double x, int type, int& ier,
                        VUES::VueK KB, VUES::VueV WB, bool avec_valeurs) {
  int rang = 0, rang_barre = 0;
  QOR_G5_POINT_CHERCHER(p, rang, ier, KB);
  if (ier != 0) return;
  if (!G5_BARRE_DU_POINT(barre, avec_valeurs, rang_barre, ier, KB)) return;
  if (type_x != X_RELATIF && type_x != X_ABSOLU) {
    ier = NOY_TYPE_ABSCISSE;
    return;
  }
  if (!(x >= 0.0) || (type_x == X_RELATIF && x > G5_X_RELATIF_MAX)) {
    ier = NOY_ABSCISSE_POINT;
    return;
  }
  if (type_x == X_RELATIF) x = std::min(x, G5_X_RELATIF_PLAFOND);
  if (type != POINT_EFFORT && type != POINT_DEPLA && type != POINT_EFFORT_DEPLA) {
    ier = NOY_TYPE_POINT;
    return;
  }
  M7_POINT_CREER(rang, rang_barre, type_x, x, type, avec_valeurs, ier, KB, WB);
}

void QOR_G5_FIXER_TYPE_V0_POINT(int p, int code, VUES::VueK KB) {
  int rang = 0, ier = 0;
  QOR_G5_POINT_CHERCHER(p, rang, ier, KB);
  if (ier == 0) M7_POINT_FIXER_TYPE_V0(rang, code, KB);
}

void QOR_G5_LIRE_POINT(int p, int& barre, int& type_x, double& x, int& type, int& ier,
                       VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  QOR_G5_POINT_CHERCHER(p, rang, ier, KB);
  barre = ier == 0 ? M7_POINT_ID_BARRE(rang, KB) : 0;
  type_x = ier == 0 ? M7_POINT_TYPE_X(rang, KB) : 0;
  x = ier == 0 ? M7_POINT_X(rang, KB, WB) : 0.0;
  type = ier == 0 ? M7_POINT_TYPE(rang, KB) : 0;
}

int QOR_G5_TYPE_V0_POINT(int p, VUES::VueK KB) {
  int rang = 0, ier = 0;
  QOR_G5_POINT_CHERCHER(p, rang, ier, KB);
  return ier == 0 ? M7_POINT_TYPE_V0(rang, KB) : 0;
}

bool QOR_G5_POINT_GARDE_DEPLA(int p, VUES::VueK KB) {
  const int v0 = QOR_G5_TYPE_V0_POINT(p, KB);
  return v0 >= 2 && v0 <= 6;
}

bool QOR_G5_POINT_GARDE_EFFORTS_DEPLA(int p, VUES::VueK KB) {
  const int v0 = QOR_G5_TYPE_V0_POINT(p, KB);
  return v0 >= 3 && v0 <= 6;
}

double QOR_G5_X_ABSOLU_POINT(int p, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0, ier = 0;
  QOR_G5_POINT_CHERCHER(p, rang, ier, KB);
  return ier == 0 ? M7_POINT_X_ABSOLU(rang, KB, WB) : 0.0;
}

double QOR_G5_X_EFFETS_POINT(int p, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0, ier = 0;
  QOR_G5_POINT_CHERCHER(p, rang, ier, KB);
  return ier == 0 ? M7_POINT_X_EFFETS(rang, KB, WB) : 0.0;
}

void QOR_G5_NBRE_PTS_BARRE(int barre, int& nombre, int& ier, VUES::VueK KB) {
  int rang = 0;
  QOR_G4_BARRES::G4_BAR_CHERCHER(barre, rang, ier, KB);
  nombre = ier == 0 ? QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(rang, KB) : 0;
}

void QOR_G5_TAB_NUM_PTS_BARRE(int barre, std::span<int> numeros, int& ier, VUES::VueK KB) {
  int rang = 0;
  QOR_G4_BARRES::G4_BAR_CHERCHER(barre, rang, ier, KB);
  if (ier != 0) {
    std::fill(numeros.begin(), numeros.end(), 0);
    return;
  }
  QOR_M8_PTS_BARRES::M8_PTS_BAR_TABLEAU(numeros, rang, KB);
}

}  // namespace QOR_G5_POINTS
