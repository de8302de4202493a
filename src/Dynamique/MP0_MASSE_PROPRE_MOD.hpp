// MP0_MASSE_PROPRE_MOD: the grammar of the mass command (MASSES, code 510),
// 22 sequences of 16-bit codes read by the grammar interpreter.
//
// The positions that the command resumes at: 1 the top (a bar or node
// definition, or the end), 64 the kind of a bar mass after a bar list, 174
// the options of a bar definition after an eccentricity block, 294 the
// values after a node list, 333 / 363 the next triangle / diagonal value,
// 426 a syntax error (too many values). Cases: 1 back to the top from a node
// list, 2 a bar list, 3 a bar definition complete, 4 a node list, 5 / 6 a
// diagonal value (a number follows / the line ends), 7 / 8 a triangle value
// (the same), 9 an eccentricity block complete, 10 the end of the command,
// 11 / 12 syntax errors. Slots: ICLE(2) all bars, ICLE(3) all nodes,
// ICLE(4) 143 accumulate, ICLE(5) 470 the masses set to zero, ICLE(6) 60 an
// eccentricity block, ICLE(7) 47 / ICLE(8) 49 its origin / end given; each
// other kind of bar mass its own slot, so that a definition naming two is
// seen: ICLE(9) 510, ICLE(10) 31, ICLE(11) 91, ICLE(12) 45, ICLE(13) 46;
// X(1..3) the values after items 91, 45, 46 and the node value read;
// X(30..32) / X(33..35) the origin / end mass eccentricity.
#pragma once

#include <cstdint>

#include "Modele/MDL_GRAMMAIRES_MOD.hpp"

namespace MP0_MASSE_PROPRE_MOD {

constexpr std::int32_t POS_DEBUT = 1;
constexpr std::int32_t POS_NATURE_BARRE = 64;
constexpr std::int32_t POS_OPTIONS_BARRE = 174;
constexpr std::int32_t POS_VALEURS_NOEUD = 294;
constexpr std::int32_t POS_TRIANGLE = 333;
constexpr std::int32_t POS_DIAGONALE = 363;
constexpr std::int32_t POS_TROP_DE_VALEURS = 426;

// The slots of the kinds of bar mass: OPTION3 (470), MASSES (510),
// DIAGONALE (31), UNIFORME (91), LINEAIRE (45), PARABOLIQUE (46).
constexpr int ICLE_NULLE = 5;
constexpr int ICLE_COHERENTE = 9;
constexpr int ICLE_DIAGONALE = 10;
constexpr int ICLE_UNIFORME = 11;
constexpr int ICLE_LINEAIRE = 12;
constexpr int ICLE_PARABOLIQUE = 13;

MDL_GRAMMAIRES_MOD::Grammaire& GRAM_MASSES();

}  // namespace MP0_MASSE_PROPRE_MOD
