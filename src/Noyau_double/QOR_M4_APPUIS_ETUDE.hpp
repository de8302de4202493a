// QOR_M4_APPUIS_ETUDE: the support results store.
//
// Each support carries a block of 3 x NDL reals, three vectors chosen by a
// selector: 1001 the reactions (global axes, accumulated over the solutions of
// a load case), 1002 the displacements of the supported node (accumulated),
// 1003 the imposed displacements (stored or added by the support loading).
// The index table (one integer per support, base in descriptor word 31, 0
// when absent) gives each support's block, 0 when it has none. A saved copy
// has the same shape, base in word 33.
//
// The table appears at the first stiffness build (M4_APP_ETU_ALLOC_NOUVEAUX)
// and lives until K is released (word 31 cleared). Within a load case the
// blocks are zeroed at its start, the imposed displacements stored, reactions
// and displacements accumulated after each solution, then read by the result
// writers; the static solution with support uplift saves and recalls them.
//
// Supports are ranks 1..maximum; a rank outside that range, a missing table or
// block, or an unknown selector makes a setter do nothing and a reader give
// zeros.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_M4_APPUIS_ETUDE {

enum Selecteur : int {
  RES_REACTIONS = 1001,
  RES_DEPLA_NOEUD = 1002,
  RES_DEPLA_IMPOSES = 1003,
};

// Creates the index table when word 31 is 0, then gives every support rank
// without a block a zeroed block of 3 x NDL reals. Status 0, or 40010 at the
// first allocation that fails (the supports done so far keep their blocks).
void M4_APP_ETU_ALLOC_NOUVEAUX(int& ier, VUES::VueK KB, VUES::VueV WB);
// True when the table exists and support j has a block.
bool M4_APP_ETU_EXISTE(int j, VUES::VueK KB);
// Zeroes the 3 x NDL reals of every existing block.
void M4_APP_ETU_MAZ_TABS(VUES::VueK KB, VUES::VueV WB);
// Copies / adds the NDL values into the selected vector of support j.
void M4_APP_ETU_STOCKER_VECT(int selecteur, int j, std::span<const double> vecteur,
                             VUES::VueK KB, VUES::VueV WB);
void M4_APP_ETU_AJOUTER_VECT_D(int selecteur, int j, std::span<const double> vecteur,
                               VUES::VueK KB, VUES::VueV WB);
// The selected vector of support j (NDL values; zeros without block or for
// another selector).
void M4_APP_ETU_VECTEUR(std::span<double> vecteur, int selecteur, int j, VUES::VueK KB,
                        VUES::VueV WB);

// Saves a copy of every support's 3 x NDL reals into a new saved table (word
// 33, written once the whole copy is made: a failed save, 40010, keeps the
// previous one).
void QOR_M4_SAUVER_RES_APPUIS(int& ier, VUES::VueK KB, VUES::VueV WB);
// Copies the saved reals back into every support that has a block; 43090 and
// nothing changed when nothing was saved.
void QOR_M4_RAPPELER_RES_APPUIS(int& ier, VUES::VueK KB, VUES::VueV WB);
// The same for the imposed displacements (1003) only.
void QOR_M4_RAPPELER_DEPLAS_APPUIS(int& ier, VUES::VueK KB, VUES::VueV WB);
// After the zone's top was moved back: saved results whose table went are no
// longer saved (word 33 = 0, a recall answers 43090). The blocks of a saved
// table are taken after it, so they went with it.
void M4_OUBLIER_SAUVEGARDE_RENDUE(VUES::VueK KB);

}  // namespace QOR_M4_APPUIS_ETUDE
