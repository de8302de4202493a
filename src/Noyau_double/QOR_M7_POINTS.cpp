// Study-point records and value blocks.
#include "Noyau_double/QOR_M7_POINTS.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"

namespace QOR_M7_POINTS {
namespace {

using namespace QOR_M1_STRUCTURE;

constexpr int NB_MOTS_POINT = 6;
enum MotPoint : int {
  P_ID_BARRE = 1, P_TYPE = 2, P_TYPE_V0 = 3, P_TYPE_X = 4, P_IVA = 5, P_CAPACITE = 6,
};

// Base of point p's record; 0 when the table does not exist or p is out of range.
std::int32_t LOC_IKA0_POINT(int p, VUES::VueK KB) {
  return M1_BASE_ENTREE(D_BASE_POINTS, D_MAX_POINTS, NB_MOTS_POINT, p, KB);
}

// Word k of point p; 0 when absent.
std::int32_t LOC_VALEUR_KA_DECALE(int p, int k, VUES::VueK KB) {
  return M1_LIRE_MOT(LOC_IKA0_POINT(p, KB), k, KB);
}

void LOC_FIXER_MOT(int p, int k, std::int32_t valeur, VUES::VueK KB) {
  M1_FIXER_MOT(LOC_IKA0_POINT(p, KB), k, valeur, KB);
}

// Reals needed by a point of a type: the abscissa and the values it keeps.
int M7_TAILLE_BLOC(int type, int ndl) {
  switch (type) {
    case POINT_EFFORT:
    case POINT_DEPLA: return 1 + ndl;
    case POINT_EFFORT_DEPLA: return 1 + 2 * ndl;
    default: return 1;
  }
}

// Whether a point that keeps forces has room for their jump to the bar's
// side: only a point that may stand at its bar's end ever takes one (a
// relative abscissa at the ceiling, or any absolute one, the bar's length
// being known only later), the others read it as zeros.
bool M7_AVEC_SAUT(int type, int type_x, double x) {
  if (type != POINT_EFFORT && type != POINT_EFFORT_DEPLA) return false;
  return type_x != X_RELATIF || x >= M7_X_RELATIF_PLAFOND;
}

// WB indices of the forces, the displacements and the jump to the bar's side
// of point p: block + 1, 0 and block + 1 + NDL for type 400; 0, block + 1 and
// 0 for 401; block + 1, block + 1 + NDL and block + 1 + 2 NDL for 402; zeros
// otherwise or when the block is too small to hold them (a point created
// without values; the jump alone, a point kept without room for it).
void LOC_IVA_F_IVA_D(int p, std::int32_t& iva_f, std::int32_t& iva_d, VUES::VueK KB, std::int32_t* iva_s = nullptr) {
  iva_f = iva_d = 0;
  if (iva_s) *iva_s = 0;
  const std::int32_t bloc = LOC_VALEUR_KA_DECALE(p, P_IVA, KB);
  const int type = LOC_VALEUR_KA_DECALE(p, P_TYPE, KB);
  const int ndl = QOR_M1_NDL(KB);
  const std::int32_t capacite = LOC_VALEUR_KA_DECALE(p, P_CAPACITE, KB);
  if (bloc <= 0 || capacite < M7_TAILLE_BLOC(type, ndl)) return;
  if (type == POINT_EFFORT || type == POINT_EFFORT_DEPLA) iva_f = bloc + 1;
  if (type == POINT_DEPLA) iva_d = bloc + 1;
  if (type == POINT_EFFORT_DEPLA) iva_d = bloc + 1 + ndl;
  if (iva_s && iva_f > 0 && capacite >= M7_TAILLE_BLOC(type, ndl) + ndl) *iva_s = (iva_d > 0 ? iva_d : iva_f) + ndl;
}

void M7_LIRE(std::span<double> v, std::int32_t iva, VUES::VueK KB, VUES::VueV WB) {
  const int nb = std::min<int>(QOR_M1_NDL(KB), int(v.size()));
  for (int i = 0; i < nb; ++i) v[i] = iva > 0 ? WB.lire(iva + i) : 0.0;
}

}  // namespace

void M7_POINTS_FIXER_MAX(int max, int& ier, VUES::VueK KB) {
  ier = 0;
  if (max <= 0) {
    KB(D_MAX_POINTS) = max;
    KB(D_BASE_POINTS) = 0;
    KB(D_BASE_PTS_BARRES) = 0;
    KB(D_PTS_BARRES_A_JOUR) = 0;
    return;
  }
  const std::int64_t n_points = std::int64_t(NB_MOTS_POINT) * max;
  const std::int64_t n_listes = std::int64_t(max) + QOR_M5_BARRES::QOR_M5_BAR_MAX(KB) + 1;
  constexpr std::int64_t plafond = std::numeric_limits<std::int32_t>::max();
  if (n_points > plafond || n_listes > plafond) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  // The maximum is written last: a failed sizing keeps the former tables valid.
  std::int32_t ika_points = 0, ika_listes = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(std::int32_t(n_points), ika_points, KB, ier);
  if (ier != 0) return;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(std::int32_t(n_listes), ika_listes, KB, ier);
  if (ier != 0) return;
  KB(D_BASE_POINTS) = ika_points - 1;
  KB(D_BASE_PTS_BARRES) = ika_listes - 1;
  KB(D_PTS_BARRES_A_JOUR) = 0;
  KB(D_MAX_POINTS) = max;
}

void M7_POINT_CREER(int p, int rang_barre, int type_x, double x, int type, bool avec_valeurs,
                    int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  if (LOC_IKA0_POINT(p, KB) <= 0) return;
  const int ndl = QOR_M1_NDL(KB);
  const int besoin = avec_valeurs ? M7_TAILLE_BLOC(type, ndl) + (M7_AVEC_SAUT(type, type_x, x) ? ndl : 0) : 1;
  std::int32_t bloc = LOC_VALEUR_KA_DECALE(p, P_IVA, KB);
  std::int32_t capacite = LOC_VALEUR_KA_DECALE(p, P_CAPACITE, KB);
  if (capacite < besoin || bloc <= 0) {
    // A block that holds the values but not the jump now asked for goes to
    // a larger one with its values.
    const bool garder = bloc > 0 && capacite > 1 && avec_valeurs && capacite >= M7_TAILLE_BLOC(type, ndl);
    std::int32_t nouveau = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(besoin, nouveau, KB, WB, ier);
    if (ier != 0) return;
    if (garder)
      for (std::int32_t i = 1; i < capacite; ++i) WB(nouveau + i) = WB.lire(bloc + i);
    bloc = nouveau;
    capacite = besoin;
  }
  LOC_FIXER_MOT(p, P_ID_BARRE, rang_barre, KB);
  LOC_FIXER_MOT(p, P_TYPE_X, type_x, KB);
  LOC_FIXER_MOT(p, P_TYPE, type, KB);
  LOC_FIXER_MOT(p, P_IVA, bloc, KB);
  LOC_FIXER_MOT(p, P_CAPACITE, capacite, KB);
  WB(bloc) = x;
  KB(D_PTS_BARRES_A_JOUR) = 0;
}

void M7_POINT_FIXER_TYPE_V0(int p, int code, VUES::VueK KB) {
  LOC_FIXER_MOT(p, P_TYPE_V0, code, KB);
}
int M7_POINT_TYPE_V0(int p, VUES::VueK KB) { return LOC_VALEUR_KA_DECALE(p, P_TYPE_V0, KB); }
int M7_POINT_ID_BARRE(int p, VUES::VueK KB) { return LOC_VALEUR_KA_DECALE(p, P_ID_BARRE, KB); }
int M7_POINT_TYPE(int p, VUES::VueK KB) { return LOC_VALEUR_KA_DECALE(p, P_TYPE, KB); }
int M7_POINT_TYPE_X(int p, VUES::VueK KB) { return LOC_VALEUR_KA_DECALE(p, P_TYPE_X, KB); }

double M7_POINT_X(int p, VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t bloc = LOC_VALEUR_KA_DECALE(p, P_IVA, KB);
  return bloc > 0 ? WB.lire(bloc) : 0.0;
}

double M7_POINT_X_ABSOLU(int p, VUES::VueK KB, VUES::VueV WB) {
  switch (M7_POINT_TYPE_X(p, KB)) {
    case X_ABSOLU: return M7_POINT_X(p, KB, WB);
    case X_RELATIF:
      return M7_POINT_X(p, KB, WB) *
             QOR_M5_BARRES::M5_BAR_LONGUEUR(M7_POINT_ID_BARRE(p, KB), KB, WB);
    default: return 0.0;
  }
}

double M7_POINT_X_EFFETS(int p, VUES::VueK KB, VUES::VueV WB) {
  if (M7_POINT_TYPE_X(p, KB) == X_RELATIF && M7_POINT_X(p, KB, WB) >= M7_X_RELATIF_PLAFOND)
    return QOR_M5_BARRES::M5_BAR_LONGUEUR(M7_POINT_ID_BARRE(p, KB), KB, WB);
  return M7_POINT_X_ABSOLU(p, KB, WB);
}

bool M7_POINT_EST_EFFORT(int p, VUES::VueK KB) {
  const int t = M7_POINT_TYPE(p, KB);
  return t == POINT_EFFORT || t == POINT_EFFORT_DEPLA;
}

bool M7_POINT_EST_DEPLA(int p, VUES::VueK KB) {
  const int t = M7_POINT_TYPE(p, KB);
  return t == POINT_DEPLA || t == POINT_EFFORT_DEPLA;
}

void M7_POINT_AJOUTER_EFFORT(int p, std::span<const double> efforts, VUES::VueK KB,
                             VUES::VueV WB) {
  std::int32_t iva_f, iva_d;
  LOC_IVA_F_IVA_D(p, iva_f, iva_d, KB);
  M7_AJOUTER(iva_f, efforts, KB, WB);
}

void M7_POINT_AJOUTER_DEPLA(int p, std::span<const double> deplas, VUES::VueK KB,
                            VUES::VueV WB) {
  std::int32_t iva_f, iva_d;
  LOC_IVA_F_IVA_D(p, iva_f, iva_d, KB);
  M7_AJOUTER(iva_d, deplas, KB, WB);
}

void M7_POINT_EFFORT(std::span<double> efforts, int p, VUES::VueK KB, VUES::VueV WB) {
  std::int32_t iva_f, iva_d;
  LOC_IVA_F_IVA_D(p, iva_f, iva_d, KB);
  M7_LIRE(efforts, iva_f, KB, WB);
}

void M7_POINT_DEPLA(std::span<double> deplas, int p, VUES::VueK KB, VUES::VueV WB) {
  std::int32_t iva_f, iva_d;
  LOC_IVA_F_IVA_D(p, iva_f, iva_d, KB);
  M7_LIRE(deplas, iva_d, KB, WB);
}

void M7_POINT_EFFETS(std::span<double> efforts, std::span<double> deplas, int p, VUES::VueK KB, VUES::VueV WB) {
  std::int32_t iva_f, iva_d;
  LOC_IVA_F_IVA_D(p, iva_f, iva_d, KB);
  M7_LIRE(efforts, iva_f, KB, WB);
  M7_LIRE(deplas, iva_d, KB, WB);
}

void M7_POINT_AJOUTER_SAUT(int p, std::span<const double> saut, VUES::VueK KB, VUES::VueV WB) {
  std::int32_t iva_f, iva_d, iva_s;
  LOC_IVA_F_IVA_D(p, iva_f, iva_d, KB, &iva_s);
  M7_AJOUTER(iva_s, saut, KB, WB);
}

void M7_POINT_SAUT(std::span<double> saut, int p, VUES::VueK KB, VUES::VueV WB) {
  std::int32_t iva_f, iva_d, iva_s;
  LOC_IVA_F_IVA_D(p, iva_f, iva_d, KB, &iva_s);
  M7_LIRE(saut, iva_s, KB, WB);
}

void M7_POINTS_MAZ_EFFORTS_DEPLA(VUES::VueK KB, VUES::VueV WB) {
  const int max = M7_POINTS_MAX(KB);
  for (int p = 1; p <= max; ++p) {
    if (M7_POINT_ID_BARRE(p, KB) <= 0) continue;
    const std::int32_t bloc = LOC_VALEUR_KA_DECALE(p, P_IVA, KB);
    const std::int32_t capacite = LOC_VALEUR_KA_DECALE(p, P_CAPACITE, KB);
    if (bloc > 0 && capacite > 1)
      QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(WB.depuis(bloc + 1), capacite - 1);
  }
}

M7_BLOC_POINT M7_POINT_BLOC(int p, VUES::VueK KB) {
  M7_BLOC_POINT b;
  LOC_IVA_F_IVA_D(p, b.iva_f, b.iva_d, KB);
  const std::int32_t bloc = LOC_VALEUR_KA_DECALE(p, P_IVA, KB);
  const std::int32_t capacite = LOC_VALEUR_KA_DECALE(p, P_CAPACITE, KB);
  if (bloc > 0 && capacite > 1) b.premier = bloc + 1, b.nombre = capacite - 1;
  return b;
}

void M7_POINT_EFFETS(std::span<double> efforts, std::span<double> deplas, const M7_BLOC_POINT& b, VUES::VueK KB,
                     VUES::VueV WB) {
  M7_LIRE(efforts, b.iva_f, KB, WB);
  M7_LIRE(deplas, b.iva_d, KB, WB);
}

void M7_AJOUTER(std::int32_t iva, std::span<const double> v, VUES::VueK KB, VUES::VueV WB) {
  if (iva <= 0) return;
  const int nb = std::min<int>(QOR_M1_NDL(KB), int(v.size()));
  for (int i = 0; i < nb; ++i) WB(iva + i) += v[i];
}

void M7_ECRIRE(std::int32_t iva, std::span<const double> v, VUES::VueK KB, VUES::VueV WB) {
  if (iva <= 0) return;
  const int nb = std::min<int>(QOR_M1_NDL(KB), int(v.size()));
  for (int i = 0; i < nb; ++i) WB(iva + i) = 0.0 + v[std::size_t(i)];
}

}  // namespace QOR_M7_POINTS
