// The space tower of the static and load-case benchmarks: NIV levels of
// NA x NB nodes (PAS apart, levels HAUT apart), numbered level by level;
// beams along both directions in every level and columns between levels.
#pragma once

namespace tour_geometrie {

constexpr int NA = 4, NB = 5, NIV = 1000;
constexpr double PAS = 3.0, HAUT = 3.5;
constexpr int NB_NOEUDS = NA * NB * NIV;
constexpr int NB_BARRES = NIV * ((NA - 1) * NB + NA * (NB - 1)) + (NIV - 1) * NA * NB;

// Number of the node at level niv, position (a, b).
constexpr int rang(int niv, int a, int b) { return niv * NA * NB + a * NB + b + 1; }

// f(number, x, y, z) for each node in numbering order.
template <class F>
void pour_chaque_noeud(F f) {
  for (int niv = 0; niv < NIV; ++niv)
    for (int a = 0; a < NA; ++a)
      for (int b = 0; b < NB; ++b) f(rang(niv, a, b), a * PAS, b * PAS, niv * HAUT);
}

// f(origin, end) for each bar in numbering order.
template <class F>
void pour_chaque_barre(F f) {
  for (int niv = 0; niv < NIV; ++niv) {
    for (int a = 0; a < NA; ++a)
      for (int b = 0; b < NB; ++b) {
        if (a + 1 < NA) f(rang(niv, a, b), rang(niv, a + 1, b));
        if (b + 1 < NB) f(rang(niv, a, b), rang(niv, a, b + 1));
      }
    if (niv + 1 < NIV)
      for (int a = 0; a < NA; ++a)
        for (int b = 0; b < NB; ++b) f(rang(niv, a, b), rang(niv + 1, a, b));
  }
}

}  // namespace tour_geometrie
