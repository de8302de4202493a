// Support result blocks: allocation, vectors, save and recall.
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"

#include <algorithm>
#include <cstdint>

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"

namespace QOR_M4_APPUIS_ETUDE {
namespace {

using namespace QOR_M1_STRUCTURE;

// Block index of support j in the table whose base is in descriptor word
// mot_base; 0 when the table, the rank or the block is missing.
std::int32_t LOC_IVA_BLOC(int mot_base, int j, VUES::VueK KB) {
  return std::max(0, M1_LIRE_MOT(M1_BASE_ENTREE(mot_base, D_MAX_APPUIS, 1, j, KB), 1, KB));
}

std::int32_t LOC_IVA_ETUDE_APPUI(int j, VUES::VueK KB) {
  return LOC_IVA_BLOC(D_BASE_RES_APPUIS, j, KB);
}

// WB index of the selected vector of support j; 0 without block or for an
// unknown selector.
std::int32_t LOC_ADRESSE_ETU_APPUI(int selecteur, int j, VUES::VueK KB) {
  const std::int32_t bloc = LOC_IVA_ETUDE_APPUI(j, KB);
  if (bloc <= 0 || selecteur < RES_REACTIONS || selecteur > RES_DEPLA_IMPOSES) return 0;
  return bloc + (selecteur - RES_REACTIONS) * QOR_M1_NDL(KB);
}

// Recall of the saved reals from offset `debut` (0-based in the block) for n
// reals per support.
void M4_RAPPELER(int debut, int n, int& ier, VUES::VueK KB, VUES::VueV WB) {
  if (KB.lire(D_BASE_SAUV_RES_APPUIS) < 1) {
    ier = QOR_CODES_NOYAU::NOY_APPUI_SANS_SAUVEGARDE;
    return;
  }
  ier = 0;
  const int max = QOR_M3_APPUIS::M3_APPUIS_MAX(KB);
  for (int j = 1; j <= max; ++j) {
    const std::int32_t vif = LOC_IVA_ETUDE_APPUI(j, KB);
    const std::int32_t sauve = LOC_IVA_BLOC(D_BASE_SAUV_RES_APPUIS, j, KB);
    if (vif > 0 && sauve > 0)
      QOR_M0_MEMOIRE::M0_COPIE_DOUBLES(WB.depuis(vif + debut), WB.depuis(sauve + debut), n);
  }
}

}  // namespace

void M4_APP_ETU_ALLOC_NOUVEAUX(int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  const int max = QOR_M3_APPUIS::M3_APPUIS_MAX(KB);
  if (KB.lire(D_BASE_RES_APPUIS) == 0) {
    std::int32_t ika = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(max, ika, KB, ier);
    if (ier != 0) return;
    KB(D_BASE_RES_APPUIS) = ika - 1;
  }
  const std::int32_t base = KB.lire(D_BASE_RES_APPUIS);
  const int n = 3 * QOR_M1_NDL(KB);
  for (int j = 1; j <= max; ++j) {
    if (KB.lire(base + j) > 0) continue;
    std::int32_t iva = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(n, iva, KB, WB, ier);
    if (ier != 0) return;
    KB(base + j) = iva;
  }
}

bool M4_APP_ETU_EXISTE(int j, VUES::VueK KB) { return LOC_IVA_ETUDE_APPUI(j, KB) > 0; }

void M4_APP_ETU_MAZ_TABS(VUES::VueK KB, VUES::VueV WB) {
  const int max = QOR_M3_APPUIS::M3_APPUIS_MAX(KB);
  const int n = 3 * QOR_M1_NDL(KB);
  for (int j = 1; j <= max; ++j)
    if (const std::int32_t bloc = LOC_IVA_ETUDE_APPUI(j, KB); bloc > 0)
      QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(WB.depuis(bloc), n);
}

void M4_APP_ETU_STOCKER_VECT(int selecteur, int j, std::span<const double> vecteur,
                             VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t iva = LOC_ADRESSE_ETU_APPUI(selecteur, j, KB);
  if (iva <= 0) return;
  const int nb = std::min<int>(QOR_M1_NDL(KB), int(vecteur.size()));
  for (int i = 0; i < nb; ++i) WB(iva + i) = vecteur[i];
}

void M4_APP_ETU_AJOUTER_VECT_D(int selecteur, int j, std::span<const double> vecteur,
                               VUES::VueK KB, VUES::VueV WB) {
  const std::int32_t iva = LOC_ADRESSE_ETU_APPUI(selecteur, j, KB);
  if (iva <= 0) return;
  const int nb = std::min<int>(QOR_M1_NDL(KB), int(vecteur.size()));
  for (int i = 0; i < nb; ++i) WB(iva + i) += vecteur[i];
}

void M4_APP_ETU_VECTEUR(std::span<double> vecteur, int selecteur, int j, VUES::VueK KB,
                        VUES::VueV WB) {
  const std::int32_t iva = LOC_ADRESSE_ETU_APPUI(selecteur, j, KB);
  const int nb = std::min<int>(QOR_M1_NDL(KB), int(vecteur.size()));
  for (int i = 0; i < nb; ++i) vecteur[i] = iva > 0 ? WB.lire(iva + i) : 0.0;
}

void QOR_M4_SAUVER_RES_APPUIS(int& ier, VUES::VueK KB, VUES::VueV WB) {
  const int max = QOR_M3_APPUIS::M3_APPUIS_MAX(KB);
  const int n = 3 * QOR_M1_NDL(KB);
  std::int32_t ika = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(max, ika, KB, ier);
  if (ier != 0) return;
  const std::int32_t base = ika - 1;
  for (int j = 1; j <= max; ++j) {
    std::int32_t iva = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(n, iva, KB, WB, ier);
    if (ier != 0) return;
    KB(base + j) = iva;
    if (const std::int32_t vif = LOC_IVA_ETUDE_APPUI(j, KB); vif > 0)
      QOR_M0_MEMOIRE::M0_COPIE_DOUBLES(WB.depuis(iva), WB.depuis(vif), n);
  }
  KB(D_BASE_SAUV_RES_APPUIS) = base;
}

void QOR_M4_RAPPELER_RES_APPUIS(int& ier, VUES::VueK KB, VUES::VueV WB) {
  M4_RAPPELER(0, 3 * QOR_M1_NDL(KB), ier, KB, WB);
}

void QOR_M4_RAPPELER_DEPLAS_APPUIS(int& ier, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  M4_RAPPELER(2 * ndl, ndl, ier, KB, WB);
}

void M4_OUBLIER_SAUVEGARDE_RENDUE(VUES::VueK KB) {
  // The word holds the table's base, its index minus 1.
  const std::int32_t base = KB.lire(D_BASE_SAUV_RES_APPUIS);
  if (base > 0 && QOR_M0_MEMOIRE::M0_ENTIERS_RENDUS(base + 1, KB)) KB(D_BASE_SAUV_RES_APPUIS) = 0;
}

}  // namespace QOR_M4_APPUIS_ETUDE
