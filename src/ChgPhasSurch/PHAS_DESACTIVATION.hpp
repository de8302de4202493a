// PHAS_DESACTIVATION: removing bars and supports during a phasing, and
// placing new bars on the deformed structure.
//
//   PHAS_DESACTIVER_APPUI   a support removed: one call takes it out of the
//                           kernel (structural), the other turns its
//                           cumulated reaction R into the nodal load -R
//   PHAS_DESACTIVER_BARRE   a bar removed: one call takes it out of the
//                           kernel, the other turns its cumulated end forces
//                           into nodal loads and clears its study points
//   INITIALISATION_APPUI_AVVERINAGE  a support just placed takes its node
//                           where it stands: the node's cumulated
//                           displacement becomes its imposed displacement
//   PHAS_COMPLEMENT_ACTIVATION_BARRE a bar just cast starts from the deformed
//                           shape without stress: its study points take the
//                           displacement of its chord, or of the node it is
//                           cast from (a rigid body carried by that node)
//   PHAS_CALCUL_DEPLA_ROT_X_V the displacement of a point rigidly attached
//                           to a node
//
// The executor makes the structural call in its first pass (the stiffness is
// then built without the object) and the load call in its second. The end
// forces of a bar are turned into nodal loads by the kernel's end-force
// conversion, which needs the bar active: the structural call computes them
// before taking the bar out and keeps them for the load call. The state read
// and written is PHAS_GERE_MOD's. Messages: 2020 for a support.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

// structurel true: out of the kernel; false: the reaction as a load (WA the
// real array of the current load). ier 0, or -1 after message 2020.
void PHAS_DESACTIVER_APPUI(bool structurel, std::int32_t appui, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB, int& ier);
// structurel true: out of the kernel (end forces kept for the load call);
// false: the end forces as nodal loads, the study points cleared. ier 0, 1
// (a kernel failure), 3 (no study point, or a node counter below 0).
void PHAS_DESACTIVER_BARRE(bool structurel, std::int32_t barre, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB,
                           int& ier);
// ier 1 when the support is not active in the model.
void INITIALISATION_APPUI_AVVERINAGE(std::int32_t appui, VUES::VueV WB, VUES::VueK KB, int& ier);
// mode 1 the chord, 2 follow the origin node, 3 follow the far node, other:
// follow the active end (the chord when both are active). ier 1 bar not
// active (nothing done), 2 no active end (zero displacements), 3 / 4 the
// node asked to be followed is not active (the other is followed).
void PHAS_COMPLEMENT_ACTIVATION_BARRE(std::int32_t barre, int mode, VUES::VueV WB, VUES::VueK KB, int& ier);
// R = the displacement (NDL values) of the point at V (DIM values) from a
// node displaced by D (translations carried by the rotations, rotations
// unchanged); R may be D.
void PHAS_CALCUL_DEPLA_ROT_X_V(std::span<const double> D, std::span<const double> V, std::span<double> R);
