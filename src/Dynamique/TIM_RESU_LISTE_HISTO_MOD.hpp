// TIM_RESU_LISTE_HISTO_MOD: the listing of a stored time history against
// time: per node its displacements, velocities and accelerations, per
// support its reactions, per bar its efforts at its first and last study
// points (load term 1, the elastic K*U). Reads the step records, the
// envelope head and the run description of TIM_GEN_TAB_EFFET_BD_MOD and
// changes none of them except the one-shot output selection.
// Reactions are listed in global axes, or, when asked, each support's in
// its own axes (an elastic support given turned; a rigid support has no
// axes of its own and keeps the global ones).
// Statuses: 0, the database status of a read (2), or the status of a
// support's turning into its axes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace TIM_RESU_LISTE_HISTO_MOD {

// One node (internal number), its blocks after the "Noeud :" line.
void TIM_RESU_LISTE_HISTORIQUE_NOEUD(std::int32_t num_histo, std::int32_t noeud, int unite, VUES::VueK KA,
                                     CAR_MOD::TabCar& CAR, int& ier);
// One support (internal index), in global axes or in its own (local); an
// inactive one writes nothing.
void TIM_RESU_LISTE_HISTORIQUE_APPUI(std::int32_t num_histo, std::int32_t appui, int unite, bool local,
                                     VUES::VueK KA, VUES::VueK KB, VUES::VueV WB, CAR_MOD::TabCar& CAR, int& ier);
// One bar (internal number): the blocks of efforts, stresses, pressures
// (two passes each: first study point, last study point) and generalised
// stresses (five to a block, two passes), each when its output flag is
// set; an inactive bar writes nothing.
void TIM_RESU_LISTE_HISTORIQUE_BAR(std::int32_t num_histo, std::int32_t barre, int charge, int unite,
                                   VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);

// The node tables and support reactions by time step: at each step its
// time, then one line per node (displacements, velocities, accelerations)
// or per active support, each table when its output flag is set; the
// reactions in each support's own axes when local.
void TIM_RESU_LISTE_HISTORIQUE(std::int32_t num_histo, int unite, bool local, VUES::VueK KA, VUES::VueK KB,
                               VUES::VueV WB, CAR_MOD::TabCar& CAR, int& ier);

// The object tables of one history: code 7 the given user nodes (every node
// when none); code 9 (the supports, named by the reactions switch) the
// supports alone, or, when node results are asked as well, the tables by
// time step first; any other code the tables by time step; then the
// supports when reactions are asked, the bars when efforts, stresses or
// pressures are asked (code 8 with numbers: those user bars). Reactions in
// each support's axes when local.
void TIM_RESU_LISTE_OBJETS(int unite, std::int32_t num_histo, int code_objet, const std::vector<std::int32_t>& objets,
                           bool local, VUES::VueK KA, VUES::VueK KB, VUES::VueV WB, CAR_MOD::TabCar& CAR, int& ier);

// The stored history numbers, ascending.
void TIM_RESU_NUMEROS(std::vector<std::int32_t>& numeros, int& ier);
// Whether history n is stored, its step count and its title.
void TIM_RESU_RECHERCHER(std::int32_t num_histo, bool& existe, std::int32_t& nb_pas, std::string& titre, int& ier);
// Sets the output flags (1..8; -1 keeps a flag) of a stored history.
void TIM_RESU_FIXER_SORTIE(std::int32_t num_histo, const std::array<int, 8>& drapeaux, bool& existe, int& ier);

}  // namespace TIM_RESU_LISTE_HISTO_MOD
