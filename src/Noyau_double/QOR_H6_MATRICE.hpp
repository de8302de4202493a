// QOR_H6_MATRICE: the build of the mass matrix M of the structure.
//
// M is sized from the active bars and the active supports, then receives the
// mass blocks of every active bar (QOR_S2_BARRES, each entry turned to global
// axes with the bar's frame and linked to the nodes, once, through the bar's
// eccentricities plus the entry's mass eccentricities) and the concentrated
// masses of the nodes (given in global axes, each node once, through the
// first active bar in kernel order that reaches it: a node that no active bar
// reaches gets none). Last, the directions
// blocked by the active rigid supports lose their mass (no penalty term in M).
// The masses come from the mass store through SourceMasses (nullptr: the
// store does not exist). Given the plastic degrees of freedom of the special
// bars (a nonlinear time history), the build ends with the special-bar mass
// check. The same walks give the products of the masses with a nodal vector
// without building M (the spectra's inertia forces), and the module builds
// and solves MC, M's conditioned copy. Prints nothing.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_S2_BARRES.hpp"

namespace QOR_H6_MATRICE {

enum Statut : int {
  H6_OK = 0,
  H6_SANS_MAGASIN_DE_MASSES = 44170,  // no mass store
  H6_DDL_PLASTIQUE_SANS_MASSE = 44200,  // special-bar check: a plastic freedom with no mass and no support
  H6_VECTEUR_COURT = 21,                // a product's vector is shorter than a massed node needs
};

// ok_masse: at least one non-zero bar or node block was assembled. Status 0,
// 40010 (tables of M not had), 44170 (no store), or the status of a bar's
// blocks, with num_bar_erreur the bar (0 otherwise). With
// OPT_LST_RG_KR_NUL_BAR (a nonlinear time history) the special-bar mass check
// runs last: 44200 and the bar when it fails.
void QOR_H6_MAT_M_CONSTRUIRE(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier,
                             int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB,
                             std::optional<std::span<const int>> OPT_LST_RG_KR_NUL_BAR = std::nullopt);

// Special-bar mass check. LST_RG_KR_NUL_BAR(b), by kernel bar number b (1 to
// its size): 0, or the plastic degree of freedom k (1..NDL) of special bar b.
// Every active bar with k != 0 must carry mass on k at both ends: the row-k
// sum of that end's own block of the bar's lumped masses (global axes) plus
// the row-k sum of the end node's mass matrix, over columns 1..NDL, above
// 1.0e-10 in absolute value; else an active rigid support at the end node
// must block k (an inactive one holds nothing in the dynamic system). Stops at the first failing bar: 44200 with
// num_bar_erreur the bar (also for k outside 1..NDL); a bar's blocks or
// nodes that cannot be read give their status with the bar. No store
// (source nullptr): 44200, num_bar_erreur unchanged. ier is 0 on entry.
void LOC_VERIF_BAR_SPECIAL(const QOR_S2_BARRES::SourceMasses* source, std::span<const int> LST_RG_KR_NUL_BAR,
                           int& ier, int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB);

// The translational masses that the active bars' lumped mass blocks place
// at their ends, per global direction (cumul: 3 values, 1..DIM filled),
// rotated with each bar's frame and eccentricities; each end's own block,
// translation rows and columns only. M's storage is prepared as for the
// build, M is not assembled. Status as the build's (44170 without a store).
void QOR_H6_MAT_M_LISTER(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier, int& num_bar_erreur,
                         std::span<double, 3> cumul, VUES::VueK KB, VUES::VueV WB);

// ---- products of the masses with a nodal vector (the spectra's inertia) -------
// F := the masses times U, both nodal vectors (NDL values per node rank,
// global axes). excentrees false takes the bar entries without mass
// eccentricity and the node masses, true the entries with one; each bar entry
// is turned to global axes and linked to the nodes exactly as the build of M
// does, node masses are taken at the nodes the build reaches, and the blocked
// directions of the active rigid supports are left out of U and F as they are
// out of M: the two products together make M U (M need not be built). With
// OPT_FACTEURS (excentrees only), each entry's forces at its mass points
// (global axes) have their translations scaled direction by direction
// (OPT_FACTEURS[d - 1], d = 1..DIM) and their moments cleared before they are
// moved to the nodes (moment e x F there). Status 0; 44170 without a store;
// 21 when U or F is shorter than a massed node needs. F is zeroed first, and
// stays zero on a failure.
void QOR_H6_MAT_M_PRODUIT(const QOR_S2_BARRES::SourceMasses* source, bool excentrees, std::span<const double> U,
                          std::span<double> F, int& ier, VUES::VueK KB, VUES::VueV WB,
                          const std::array<double, 3>* OPT_FACTEURS = nullptr);

// The mass that moves with the ground, for an influence vector U (a rigid
// motion of the whole structure with the ground, its supports included):
// F := M U with the whole mass (the terms coupling the free directions to
// the blocked ones included; the blocked components of U kept), its rows
// of blocked directions zeroed (their inertia goes straight to the
// supports): the inertia load -F a_g of a ground acceleration a_g, and
// phi' F the participation of a mode. masse := U' M U of every mass spread
// along a bar (bar masses that couple its two ends), supports included, and
// of the masses concentrated at the nodes (lumped bar masses, node masses)
// over the free directions only: the total mass the ground moves that the
// structure carries. Status and failures as QOR_H6_MAT_M_PRODUIT.
void QOR_H6_MAT_M_ENTRAINEMENT(const QOR_S2_BARRES::SourceMasses* source, std::span<const double> U,
                               std::span<double> F, double& masse, int& ier, VUES::VueK KB, VUES::VueV WB);

// The inertia that the masses coupled to the supports bring straight to
// them, for a motion U of the free directions (U's blocked components left
// out): F := the rows of the blocked directions of M U with the whole mass,
// M_sf U_f (a consistent bar mass spread up to a supported end, a node or an
// eccentric mass whose terms couple a blocked direction with a free one),
// every other row 0. Only the masses of the bars and nodes at a rigid
// support are walked. Status and failures as QOR_H6_MAT_M_PRODUIT.
void QOR_H6_MAT_M_LIGNES_APPUIS(const QOR_S2_BARRES::SourceMasses* source, std::span<const double> U,
                                std::span<double> F, int& ier, VUES::VueK KB, VUES::VueV WB);

// ---- the conditioned mass system MC (initial accelerations) -----------------
// Zeroes the components of a nodal vector (NDL per kernel node rank) on the
// directions that the active rigid supports block (a node past the vector's
// end is passed over).
void QOR_H6_ANNULE_APPUIS(std::span<double> vr_pn, VUES::VueK KB, VUES::VueV WB);
// MC := M with every diagonal term <= 0 made 1, on a profile of its own from
// the active bars and supports (M built beforehand). Status of the storage,
// 45010 when no diagonal term is positive.
void QOR_H6_MAT_MC_CONSTRUIRE(int& ier, VUES::VueK KB, VUES::VueV WB);
// Solves MC on its right-hand side (factorised at the first solve after a
// build), then adds to each active support its node's solution (vector 1002)
// and the reaction (vector 1001): the penalty stiffness times (imposed -
// solution) on a rigid support's blocked directions, the support's stiffness
// times it for an elastic one. ok_resolution false after a small pivot;
// status 45020 when the factorisation fails (no solution, no update).
void QOR_H6_MAT_MC_RESOUDRE(int& ier, bool& ok_resolution, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_H6_MATRICE
