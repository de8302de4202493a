// Support services of the construction phasing: release or redefinition of
// listed supports by a phase instruction, jacking of a support, and the
// rebuild of K while supports that lifted off stay out of it. The phasing
// state they read and write belongs to the phasing (MDL_VOISINS_MOD).
#pragma once

#include <cstdint>

#include "Memoire/VUES.hpp"

// Release (redefinir false) or redefinition (true) of listed supports by a
// phase instruction. liste: nb numbers read in pairs (support, node; a node 0
// keeps the support's node); nb <= 0: every defined support. reels (nb_reels
// values): 1 the kind (3 rigid, 6 elastic, other: keep), 2 the uplift code
// (negative: unchanged), 3.. the blocked directions or the half stiffness.
// erreur: true when the routine stopped on an error.
void MDL_APPUI_MODIFIER_LISTE(bool redefinir, std::int32_t nb, const double* liste, std::int32_t nb_reels,
                              const double* reels, VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB,
                              bool& erreur);
// Jacking of a support (internal number): its node is brought back to its
// initial position in the blocked directions. ier 3 when the support is not
// active in the model.
void MDL_APPUI_VERINAGE(std::int32_t appui, VUES::VueV VB, VUES::VueK KB, int& ier);
// Rebuilds K when a support active in the model is inactive in the kernel
// (it lifted off in an earlier solution); nothing with the uplift option off.
void MDL_APPUI_DECOLL_MAJ_MATRICE(VUES::VueV WB, VUES::VueV VB, VUES::VueK KB);
