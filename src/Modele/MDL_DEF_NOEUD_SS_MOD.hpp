// MDL_DEF_NOEUD_SS_MOD / MDL_DEF_BARRE_SS_MOD: definition of the nodes and
// bars of one decoded line, shared by the node and bar commands (mode 0: the
// user numbers come from the line's list) and the generation command (mode
// 1: numbers, coordinates and end nodes step by their increments).
//
// Nodes: numbered (PRS_MOD), made active and given their coordinates in the
// kernel. Bars: numbered (active unless an activation command was given),
// their end nodes created as inactive nodes when unknown, their ends set in
// the kernel, and a new bar (or one without ends yet) gets two study points
// at its ends (relative abscissae 0 and 1, forces kept).
#pragma once

#include <cstdint>
#include <span>

#include "Decode/DEC_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MDL_DEF_NOEUD_SS_MOD {
// mode 0: node k is trunc(liste[k-1]) with the coordinates X(1..DIM);
// mode 1: node k is num + (k-1) inc with X(i) + (k-1) X(i+3).
// num (in/out) the current number; nb_drapeaux and IMSG the flags of X, Y, Z
// named but absent from the problem type (warned once after the nodes).
void MDL_DEF_NOEUD_SS_PRG(int mode, std::int32_t n, std::span<const double> liste,
                          DEC_MOD::Tab1<double, DEC_MOD::DEC_NB_X>& X, std::int32_t& num, std::int32_t inc,
                          std::int32_t nb_drapeaux, const DEC_MOD::Tab1<std::int32_t, DEC_MOD::DEC_NB_IMSG>& IMSG,
                          VUES::VueV WB, VUES::VueK KB);
}  // namespace MDL_DEF_NOEUD_SS_MOD

namespace MDL_DEF_BARRE_SS_MOD {
// What one command's bars could not get of their end study points, said
// once when the command ends (MDL_BILAN_POINTS_SIGNALER): the table missing
// (no NBPTE before), the number of bars left without points for want of
// room in it.
struct BilanPoints {
  bool sans_table = false;
  std::int32_t sans_place = 0;
};
// The messages of the bilan: the missing table (1011, 5); the full table
// (1078, 1) with the count the structure needs, the points handed out and
// two for each bar left without them.
void MDL_BILAN_POINTS_SIGNALER(const BilanPoints& bilan, VUES::VueK KB);

// mode 0: bar k is trunc(liste[k-1]) from noeuds[0] to noeuds[1];
// mode 1: bar k is num + (k-1) inc; after each bar noeuds[0] becomes
// trunc(noeuds[0] + X(5)) and noeuds[1] trunc(noeuds[1] + X(7)).
// ier: 0, or 100 when the node maximum is reached while creating an end.
// bilan gathers what the bars could not get of their end points.
void MDL_DEF_BARRE_SS_PRG(int mode, std::int32_t n, std::span<const double> liste,
                          const DEC_MOD::Tab1<double, DEC_MOD::DEC_NB_X>& X, std::int32_t& num, std::int32_t inc,
                          std::int32_t noeuds[2], VUES::VueV WB, VUES::VueK KB, int& ier, BilanPoints& bilan);
}  // namespace MDL_DEF_BARRE_SS_MOD
