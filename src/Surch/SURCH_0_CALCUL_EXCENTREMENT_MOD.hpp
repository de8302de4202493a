// SURCH_0_CALCUL_EXCENTREMENT_MOD: the eccentricity coefficients of the deck
// bars of a space frame, for moving loads placed across the deck.
//
// A load placed at a transverse position e of a space-frame deck acts on the
// deck bar's axis through its force and the moment of that force about the
// axis at the offset e t, t the deck's horizontal transverse direction at the
// bar (the bar's direction turned a quarter turn about the vertical Z, in
// the deck's direction of travel). Once per run, per deck bar i:
//   EXC_Y(i), EXC_Z(i)  the components of t on the bar's local y and z;
//   M_FX(1..3, i)       local Mx, My, Mz of a unit force along global X at t;
//   M_FZ(1..3, i)       the same for a unit force along global Z.
// The local moments these loads bring in are flagged in ILOC (4 to 6) so
// that their influence lines are computed; the torsion part of a line is
// then built from them (SURCH_1_CALCUL_EFFORT_EXTREM).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Memoire/VUES.hpp"

namespace SURCH_0_CALCUL_EXCENTREMENT_MOD {

// Statuses.
enum Statut : int {
  EXC_OK = 0,
  EXC_ECHEC = 1,  // a deck bar without direction cosines (message 3008 given)
};

// The coefficients of the deck bars (empty: loads on the bars' axis).
struct Excentrements {
  std::vector<double> EXC_Y, EXC_Z;                  // per deck bar
  std::vector<std::array<double, 3>> M_FX, M_FZ;     // per deck bar: local Mx, My, Mz
  bool vide() const { return EXC_Y.empty(); }
};

// Orientation of each deck bar along the deck: +1 when it runs from its
// origin to its end in the deck's direction, -1 otherwise. The chain is
// followed from the first two bars' shared node.
std::vector<int> LOC_SENS_BARRES(std::span<const int> barres, VUES::VueV WB, VUES::VueK KB);

// The coefficients of the deck bars `barres` (internal numbers, in deck
// order); nums_ext: the user bar numbers by internal number (messages).
// ILOC (in and out), IGLO: the run's load-direction flags. ier: a Statut.
void SURCH_0_CALCUL_EXCENT_COEFFS_M_LOC(std::span<const int> barres, std::span<const std::int32_t> nums_ext,
                                        std::span<std::int32_t> ILOC, std::span<const std::int32_t> IGLO,
                                        Excentrements& exc, VUES::VueV WB, VUES::VueK KB, int& ier);

}  // namespace SURCH_0_CALCUL_EXCENTREMENT_MOD
