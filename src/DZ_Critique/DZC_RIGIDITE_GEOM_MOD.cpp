// DZC_RIGIDITE_GEOM_MOD: the store of the bars' geometric stiffness (see the
// header).
#include "DZ_Critique/DZC_RIGIDITE_GEOM_MOD.hpp"

#include <cassert>
#include <new>

namespace DZC_RIGIDITE_GEOM_MOD {

namespace {

// Copies the leading n x n block between a 12 x 12 matrix and an n x n one.
void DZC_COPIER_BLOC(std::span<const double> de, std::size_t ld_de, std::span<double> vers, std::size_t ld_vers,
                     std::size_t n) {
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t i = 0; i < n; ++i) vers[j * ld_vers + i] = de[j * ld_de + i];
}

}  // namespace

void DZC_RIGIDITE_GEOM_FIXER_BAR_KG(BAR_KG& r, std::int32_t barre, std::span<const double> mat, int n) {
  r.NUM_BAR = barre;
  if (mat.empty() || n <= 0) return;
  assert(n <= 12 && mat.size() >= std::size_t(n * n) && "matrice de rigidite geometrique au plus 12 x 12");
  DZC_COPIER_BLOC(mat, std::size_t(n), r.MAT_RIGIDITES, 12, std::size_t(n));
}

int DZC_RECHERCH_NUM_BAR_KG(const RIGIDITE_G& s, std::int32_t barre) {
  for (std::size_t i = 0; i < s.TAB_BAR_KG.size(); ++i)
    if (s.TAB_BAR_KG[i].NUM_BAR == barre) return int(i) + 1;
  return 0;
}

bool DZC_RIGIDITE_GEOM_AJOUTER_BAR_KG_AU_RIGIDITE_G(RIGIDITE_G& s, const BAR_KG& r) {
  try {
    // Capacity by steps of 25, as the store has always grown.
    if (s.TAB_BAR_KG.size() == s.TAB_BAR_KG.capacity()) s.TAB_BAR_KG.reserve(s.TAB_BAR_KG.size() + 25);
    s.TAB_BAR_KG.push_back(r);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void DZC_RIGIDITE_GEOM_MODIFIER_BAR_KG_AU_RIGIDITE_G(RIGIDITE_G& s, const BAR_KG& r, std::int32_t barre) {
  const int i = DZC_RECHERCH_NUM_BAR_KG(s, barre);
  if (i > 0) s.TAB_BAR_KG[std::size_t(i - 1)] = r;
}

void DZC_RIGIDITE_GEOM_LIRE_PARAM_BAR_KG(const RIGIDITE_G& s, std::int32_t barre, int& absent, std::span<double> mat,
                                         int n) {
  const int i = DZC_RECHERCH_NUM_BAR_KG(s, barre);
  if (i == 0) {
    absent = 1;
    return;
  }
  assert(n >= 0 && n <= 12 && "matrice de rigidite geometrique au plus 12 x 12");
  DZC_COPIER_BLOC(s.TAB_BAR_KG[std::size_t(i - 1)].MAT_RIGIDITES, 12, mat, std::size_t(n), std::size_t(n));
}

}  // namespace DZC_RIGIDITE_GEOM_MOD
