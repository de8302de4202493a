// MDL_APPUIS: one support definition line, shared by the support command and
// the phasing decoder.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Cases of a support line.
enum CasAppui : int {
  APP_CAS_SANS_TYPE = 2,  // no restraint item: the support keeps (or gets no) restraint
  APP_CAS_RIGIDE = 3,     // blocked directions in TVD_ICLE(1..NDL)
  APP_CAS_ELASTIQUE = 6,  // half stiffness (global axes) in TVD_XX(1..NDL(NDL+1)/2)
  APP_CAS_LIBRE = 8,      // item 188: a support that blocks nothing
  APP_CAS_FIN = 9,        // the line starts no definition: end of the command
};

// Decodes one support definition line.
//   cas          out: a CasAppui
//   nb           out: support numbers of the line, -1 for every defined support
//   indice_liste out: index in KA of the support numbers (integers, scratch
//                work memory above the top of the decoding block)
//   liste_noeuds out: a node list follows item 6; its values are the list
//                area's (count nb), in VA from the list origin
//   decollement  out: -1 no uplift item; else 0, p or 10 + p (p the position
//                of a translation of the problem type)
//   nb_valeurs   out: NDL, or NDL(NDL+1)/2 after an elastic definition
//   ROT_APP      out: DIM reals, the last one the angle of the support's axes
//   ier          out: 0 or the interpreter's failure status (cas 9 then)
void MDL_DEF_APPUI(int& cas, std::int32_t& nb, std::int32_t& indice_liste, bool& liste_noeuds, int& decollement,
                   int& nb_valeurs, std::span<double> ROT_APP, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                   int& ier);
