// QOR_DYN_PRODUIT_M_AU_MOD: the masses of the mass store "+MP0" times a
// vector given at the nodes, as nodal forces: the inertia forces of a mode
// shape or of accelerations, for the response spectra.
//
// Vectors hold NDL values per node, node by node in internal-number order
// (component k of node n at (n - 1) NDL + k), in global axes. The two
// operations share the bar mass entries by their mass eccentricity:
// QOR_DYN_MULT_M_AU takes the entries without one and the node masses,
// QOR_DYN_MULT_M_AU_EXC the entries with one. Each bar entry is turned to
// global axes and carried to the nodes through its eccentricities (the bar's
// own plus the entry's) exactly once, as the build of the mass matrix M does,
// and the directions blocked by the active rigid supports are left out as
// they are out of M: with unit factors and translational masses at the mass
// points, the two results add up to M times the vector. The kernel's
// QOR_H6_MAT_M_PRODUIT does the walks. Each call reads "+MP0" and empties its
// store before it returns. Nothing is printed.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_DYN_PRODUIT_M_AU_MOD {

enum Statut : int {
  DYN_OK = 0,
  DYN_VECTEUR_COURT = 21,         // a vector shorter than a massed node needs
  DYN_SANS_MAGASIN = 44170,       // no record "+MP0", or it could not be read
};

// TAB_FORCE_N1 := the masses without mass eccentricity times TAB_VR_U.
// Status 0, 44170, 21; TAB_FORCE_N1 zero on a failure.
void QOR_DYN_MULT_M_AU(std::span<const double> TAB_VR_U, VUES::VueK KB, VUES::VueV WB, int& ier,
                       std::span<double> TAB_FORCE_N1);

// TAB_FORCE_N1 := the forces of the masses with a mass eccentricity under
// TAB_VR_U, taken at their mass points (global axes), whose translations in
// direction d (1..DIM) are scaled by V_ALPHAK(d) x TAB_ACC(d) (participation
// factor and spectral acceleration) and whose moments are cleared, then moved
// to the nodes (moment e x F). V_ALPHAK and TAB_ACC have at least 3 values.
void QOR_DYN_MULT_M_AU_EXC(std::span<const double> TAB_VR_U, std::span<const double> V_ALPHAK,
                           std::span<const double> TAB_ACC, VUES::VueK KB, VUES::VueV WB, int& ier,
                           std::span<double> TAB_FORCE_N1);

// The two operations on a store already read (the entries above read "+MP0").
void DYN_MULT_M_AU_MAGASIN(const MP_MASSE_P_MOD::MASSE_P& store, std::span<const double> TAB_VR_U, VUES::VueK KB,
                           VUES::VueV WB, int& ier, std::span<double> TAB_FORCE_N1);
void DYN_MULT_M_AU_EXC_MAGASIN(const MP_MASSE_P_MOD::MASSE_P& store, std::span<const double> TAB_VR_U,
                               std::span<const double> V_ALPHAK, std::span<const double> TAB_ACC, VUES::VueK KB,
                               VUES::VueV WB, int& ier, std::span<double> TAB_FORCE_N1);

// Runs f on the stored masses ("+MP0", read once and emptied after): status
// 0, or 44170 (f not run) when the record is missing or unreadable.
void QOR_DYN_AVEC_MASSES(const std::function<void(const QRN_NOYAU_COMPATIBILITE::SourceMasses&)>& f, int& ier);

// The mass that moves with the ground, for the influence vectors r_d of the
// directions d = premiere..derniere (0: every degree of freedom, 1 at every
// entry; 1..NDL: 1 in direction d of every node slot, supports included):
// mr[d - premiere] = M r_d over ndof entries with the whole mass, its rows
// of blocked directions zero, and totales[d - premiere] the mass the ground
// moves that the structure carries (QOR_H6_MAT_M_ENTRAINEMENT). The
// inertia load of a ground acceleration a_g along d is -a_g mr, a mode's
// participation phi' mr. Status of the products (21, 44170), the vectors
// then zero.
struct MassesEntrainees {
  std::vector<std::vector<double>> mr;
  std::vector<double> totales;
};
MassesEntrainees DYN_MASSES_ENTRAINEES_MAGASIN(const QRN_NOYAU_COMPATIBILITE::SourceMasses& source, int premiere,
                                               int derniere, std::size_t ndof, VUES::VueK KB, VUES::VueV WB,
                                               int& ier);
// The same reading "+MP0" (44170 when it is not stored).
MassesEntrainees QOR_DYN_MASSES_ENTRAINEES(int premiere, int derniere, std::size_t ndof, VUES::VueK KB,
                                           VUES::VueV WB, int& ier);

}  // namespace QOR_DYN_PRODUIT_M_AU_MOD
