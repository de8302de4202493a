// MP_DEF_MASSE_MODALE: the mass command (MASSES, code 510).
//
// One command defines, in any order, masses of bars (computed from each
// bar's section and material, or given per length after UNIFORME,
// LINEAIRE, PARABOLIQUE; lumped on the translations by default, on every
// degree of freedom with DIAGONALE, consistent with MASSES; with a mass
// eccentricity block EXCENTREMENT ORIGINE/EXTREMITE X Y Z; replacing or,
// with CUMULER, accumulating; OPTION3 zeroes them) and masses of nodes (a
// symmetric matrix by its lower triangle after MASSES, or its diagonal
// after DIAGONALE). It reads the mass store "+MP0" at its start and writes
// it back at its end when a list had members. Masses of a bar are stored in
// the bar's own axes at the points where they act; the build of M and the
// mass products carry them to the nodes through the bar's eccentricities
// and the entry's mass eccentricities (global axes), once. Entry 1 of a bar
// holds masses without mass eccentricity, entry 2 those with one. Messages 1200; grids are refused (1200/9).
//
// The bar's material (weight per volume, acceleration of gravity for
// dynamics) comes through the entry MP_MATERIAU_BARRE, installed at start-up
// by the materials' owner.
#pragma once

#include <array>
#include <span>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MP_DEF_MASSE_MODALE {

// Message of the masses, at their definition and when a run builds them;
// its sub-number for a grid, which has no masses.
inline constexpr int MP_MSG_MASSES = 1200, MP_GRILLE = 9;

enum Statut : int { MP_OK = 0, MP_CUMUL_REFUSE = 20 };  // a grid: refused by its message, status 0

// The material of internal bar i: assigned, weight per volume w and
// acceleration g; ier non-zero when the bar's entry cannot be read.
struct MateriauBarre {
  bool affecte = false;
  double poids_volumique = 0.0;
  double acceleration = 0.0;
};
using EntreeMateriau = QOR_ENTREE_MOD::Entree<void(int, MateriauBarre&, int&)>;
EntreeMateriau& MP_MATERIAU_BARRE();

// The section of kernel bar n along its length, at its origin, middle and
// end, as the masses take it: area, and for a space frame the polar inertia
// (0 when the section gives none), the torsion constant and the sum of the
// two bending inertias. Forms 100 to 400 from their law (linear: the middle
// is the mean), 500 its constants, 600 its area and polar inertia. False,
// all zero, when the bar has no section law of these forms.
struct ProfilsSection {
  std::array<double, 3> aire{}, polaire{}, torsion{}, flexion{};
};
bool MP_PROFILS_SECTION(int n, ProfilsSection& p, VUES::VueK KB, VUES::VueV WB);

// The handler (command keyword pending).
void MP_DEF_MASSE_MODALE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                         int& ier);

// The commands of the dynamics.
std::span<const DEC_COMMANDES_MOD::Commande> DYN_TABLE_COMMANDES();

}  // namespace MP_DEF_MASSE_MODALE
