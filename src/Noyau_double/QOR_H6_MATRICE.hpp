// QOR_H6_MATRICE: the build of the mass matrix M of the structure.
//
// M is sized from the active bars and the active supports, then receives the
// mass blocks of every active bar (QOR_S2_BARRES, turned to global axes with
// the bar's frame, its eccentricities and the mass eccentricities of its
// entries) and the concentrated masses of the nodes (given in global axes,
// each node once, through the first active bar in kernel order that reaches
// it: a node that no active bar reaches gets none). Last, the directions
// blocked by the active rigid supports lose their mass (no penalty term in M).
// The masses come from the mass store through SourceMasses (nullptr: the
// store does not exist). Prints nothing.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_S2_BARRES.hpp"

namespace QOR_H6_MATRICE {

enum Statut : int {
  H6_OK = 0,
  H6_SANS_MAGASIN_DE_MASSES = 44170,  // no mass store
};

// ok_masse: at least one non-zero bar or node block was assembled. Status 0,
// 40010 (tables of M not had), 44170 (no store), or the status of a bar's
// blocks, with num_bar_erreur the bar (0 otherwise).
void QOR_H6_MAT_M_CONSTRUIRE(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier,
                             int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB);

// The translational masses that the active bars' lumped mass blocks place
// at their ends, per global direction (cumul: 3 values, 1..DIM filled),
// rotated with each bar's frame and eccentricities; each end's own block,
// translation rows and columns only. M's storage is prepared as for the
// build, M is not assembled. Status as the build's (44170 without a store).
void QOR_H6_MAT_M_LISTER(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier, int& num_bar_erreur,
                         std::span<double, 3> cumul, VUES::VueK KB, VUES::VueV WB);

// ---- the conditioned mass system MC (initial accelerations) -----------------
// Zeroes the components of a nodal vector (NDL per kernel node rank) on the
// directions that the active rigid supports block.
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
