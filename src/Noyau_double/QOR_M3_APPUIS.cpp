// Support records, blocked directions, half stiffness and axes rotation.
//
// Redefinition keeps what it can: a rigid support redefined rigid keeps its
// flag area, an elastic one redefined elastic keeps its half-matrix area and,
// when no rotation is given, its rotation. A change of kind takes a new area
// for word 3; the old one stays in the zone.
#include "Noyau_double/QOR_M3_APPUIS.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"

namespace QOR_M3_APPUIS {
namespace {

using namespace QOR_M1_STRUCTURE;

constexpr int NB_MOTS_APPUI = M3_NB_MOTS_APPUI;
enum MotAppui : int { A_TYPE = 1, A_RG_NOEUD = 2, A_ZONE = 3, A_IVA_ROT = 4 };

// Base of support j's record, KB(16) + 4*(j-1); 0 when the table does not
// exist or j is outside 1..maximum.
std::int32_t LOC_IKA0_APPUI(int j, VUES::VueK KB) {
  return M1_BASE_ENTREE(D_BASE_APPUIS, D_MAX_APPUIS, NB_MOTS_APPUI, j, KB);
}

// Word k of support j; 0 when absent.
std::int32_t LOC_VALEUR_KA_DECALE(int j, int k, VUES::VueK KB) {
  return M1_LIRE_MOT(LOC_IKA0_APPUI(j, KB), k, KB);
}

void LOC_FIXER_MOT(int j, int k, std::int32_t valeur, VUES::VueK KB) {
  M1_FIXER_MOT(LOC_IKA0_APPUI(j, KB), k, valeur, KB);
}

}  // namespace

void M3_APPUIS_FIXER_MAX(int max, int& ier, VUES::VueK KB, VUES::VueV WB) {
  const std::int64_t n = std::int64_t(NB_MOTS_APPUI) * std::max(max, 0);
  if (n > std::numeric_limits<std::int32_t>::max()) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  std::int32_t index = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(std::int32_t(n), index, KB, ier);
  if (ier != 0) return;
  KB(D_BASE_APPUIS) = index - 1;
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(1, index, KB, WB, ier);
  if (ier != 0) return;
  KB(D_IVA_RIGIDITE_APR) = index;
  KB(D_MAX_APPUIS) = max;
}

void M3_APPUI_FIXER_TYPE(int j, int type, VUES::VueK KB) { LOC_FIXER_MOT(j, A_TYPE, -type, KB); }

int M3_APPUI_TYPE(int j, VUES::VueK KB) { return std::abs(LOC_VALEUR_KA_DECALE(j, A_TYPE, KB)); }

void M3_APPUI_FIXER_ACTIVATION(int j, bool actif, VUES::VueK KB) {
  const std::int32_t t = M3_APPUI_TYPE(j, KB);
  LOC_FIXER_MOT(j, A_TYPE, actif ? t : -t, KB);
}

bool M3_APPUI_EST_ACTIF(int j, VUES::VueK KB) { return LOC_VALEUR_KA_DECALE(j, A_TYPE, KB) > 0; }

void M3_APPUI_FIXER_RG_NOEUD(int j, int rang_noeud, VUES::VueK KB) {
  LOC_FIXER_MOT(j, A_RG_NOEUD, rang_noeud, KB);
}

int M3_APPUI_RG_NOEUD(int j, VUES::VueK KB) { return LOC_VALEUR_KA_DECALE(j, A_RG_NOEUD, KB); }

void M3_APPUI_FIXER_DIRS_BLOQUEES(int j, std::span<const bool> flags, int& ier, VUES::VueK KB) {
  ier = 0;
  if (LOC_IKA0_APPUI(j, KB) <= 0) return;
  const int ndl = QOR_M1_NDL(KB);
  std::int32_t ika = LOC_VALEUR_KA_DECALE(j, A_ZONE, KB);
  if (M3_APPUI_TYPE(j, KB) != APPUI_RIGIDE || ika <= 0) {
    QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(ndl, ika, KB, ier);
    if (ier != 0) return;
    LOC_FIXER_MOT(j, A_ZONE, ika, KB);
  }
  const int nb = std::min<int>(ndl, int(flags.size()));
  for (int i = 0; i < nb; ++i) KB(ika + i) = flags[i] ? 1 : 0;
}

void M3_APPUI_DIRS_BLOQUEES(std::span<bool> flags, int j, VUES::VueK KB) {
  const int nb = std::min<int>(QOR_M1_NDL(KB), int(flags.size()));
  // Only a rigid support's word 3 is a KB index.
  const std::int32_t ika =
      M3_APPUI_TYPE(j, KB) == APPUI_RIGIDE ? LOC_VALEUR_KA_DECALE(j, A_ZONE, KB) : 0;
  for (int i = 0; i < nb; ++i) flags[i] = ika > 0 && KB.lire(ika + i) != 0;
}

void M3_APPUIS_RIGIDES_ACTIFS(VUES::VueK KB, const std::function<void(int, std::span<const bool>)>& f) {
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB));
  const auto dirs = std::make_unique<bool[]>(ndl);
  const std::span<bool> d(dirs.get(), ndl);
  for (int j = 1; j <= M3_APPUIS_MAX(KB); ++j) {
    if (M3_APPUI_TYPE(j, KB) != APPUI_RIGIDE || !M3_APPUI_EST_ACTIF(j, KB)) continue;
    M3_APPUI_DIRS_BLOQUEES(d, j, KB);
    f(M3_APPUI_RG_NOEUD(j, KB), d);
  }
}

void M3_APPUI_FIXER_DEMI_MR(int j, std::span<const double> valeurs, int& ier, VUES::VueK KB,
                            VUES::VueV WB) {
  ier = 0;
  if (LOC_IKA0_APPUI(j, KB) <= 0) return;
  const int nt = M3_NB_DEMI_MR(QOR_M1_NDL(KB));
  std::int32_t iva = LOC_VALEUR_KA_DECALE(j, A_ZONE, KB);
  if (M3_APPUI_TYPE(j, KB) != APPUI_ELASTIQUE || iva <= 0) {
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(nt, iva, KB, WB, ier);
    if (ier != 0) return;
    LOC_FIXER_MOT(j, A_ZONE, iva, KB);
  }
  const int nb = std::min<int>(nt, int(valeurs.size()));
  for (int i = 0; i < nb; ++i) WB(iva + i) = valeurs[i];
}

void M3_APPUI_DEMI_MR(std::span<double> valeurs, int j, VUES::VueK KB, VUES::VueV WB) {
  const int nb = std::min<int>(M3_NB_DEMI_MR(QOR_M1_NDL(KB)), int(valeurs.size()));
  // Only an elastic support's word 3 is a WB index.
  const std::int32_t iva =
      M3_APPUI_TYPE(j, KB) == APPUI_ELASTIQUE ? LOC_VALEUR_KA_DECALE(j, A_ZONE, KB) : 0;
  for (int i = 0; i < nb; ++i) valeurs[i] = iva > 0 ? WB.lire(iva + i) : 0.0;
}

void M3_APPUI_MR(std::span<double> MR, int j, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  if (int(MR.size()) < ndl * ndl) return;
  double demi[21] = {};
  M3_APPUI_DEMI_MR(std::span<double>(demi, std::size_t(M3_NB_DEMI_MR(ndl))), j, KB, WB);
  std::fill(MR.begin(), MR.begin() + ndl * ndl, 0.0);
  for (int c = 1; c <= ndl; ++c)
    for (int r = 1; r <= c; ++r) MR[(c - 1) * ndl + (r - 1)] = demi[c * (c - 1) / 2 + r - 1];
  QOR_UTL_UTILITAIRES::UTL_SYMETRISER_MAT(MR, ndl);
}

void M3_APPUI_FIXER_ROT(int j, std::span<const double> valeurs, int& ier, VUES::VueK KB,
                        VUES::VueV WB) {
  ier = 0;
  if (LOC_IKA0_APPUI(j, KB) <= 0) return;
  const int nr = M3_NB_ROT(QOR_M1_NDL(KB));
  if (M3_APPUI_TYPE(j, KB) == APPUI_ELASTIQUE) {
    std::int32_t iva = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(nr, iva, KB, WB, ier);
    if (ier != 0) return;
    LOC_FIXER_MOT(j, A_IVA_ROT, iva, KB);
  }
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(j, A_IVA_ROT, KB);
  if (iva <= 0) return;
  const int nb = std::min<int>(nr, int(valeurs.size()));
  for (int i = 0; i < nb; ++i) WB(iva + i) = valeurs[i];
}

void M3_APPUI_ROT(std::span<double> valeurs, int j, VUES::VueK KB, VUES::VueV WB) {
  const int nb = std::min<int>(M3_NB_ROT(QOR_M1_NDL(KB)), int(valeurs.size()));
  const std::int32_t iva = LOC_VALEUR_KA_DECALE(j, A_IVA_ROT, KB);
  for (int i = 0; i < nb; ++i) valeurs[i] = iva > 0 ? WB.lire(iva + i) : 0.0;
}

void M3_APPUI_FIXER_RIGIDITE_APR(double valeur, VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t iva = KB.lire(D_IVA_RIGIDITE_APR);
  if (iva > 0) WB(iva) = valeur;
}

double M3_APPUI_RIGIDITE_APR(VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t iva = KB.lire(D_IVA_RIGIDITE_APR);
  return iva > 0 ? WB.lire(iva) : 0.0;
}

}  // namespace QOR_M3_APPUIS
