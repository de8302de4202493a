// BD_NUM_MOD: the database numbers shared by every record store.
//
// The program works on one base, number 1 (BASEIND / BASEDAT). A routine that
// opens a connection takes slot BD_NIVEAU_CONNEXION + 1; a routine that opens
// a second connection inside another takes the next slot. The start-up sets
// BD_TAILLE_BASE from the parameter file before the engine's cold start, and
// BD_NUM_MAX from the engine's parameters once they are fixed.
//
// These values travel with the decoding state (first rows of "+j"), so they
// live below every subsystem that saves or restores it.
#pragma once

#include <cstdint>

namespace BD_NUM_MOD {

// Number of the only base, first argument of every connection opening.
inline std::int32_t BD_NUM_BASE = 1;
// Connection level: 1 after start-up; routines open in slot level + 1.
inline std::int32_t BD_NIVEAU_CONNEXION = 1;
// Database size from the parameter file (raised to 64 by the start-up).
inline std::int32_t BD_TAILLE_BASE = 1024;
// Largest length of a sub-entity list (the engine's largest sub-entity number).
inline std::int32_t BD_NUM_MAX = 262144;

// True when an engine status reports a failure (bit 0 set).
constexpr bool BD_ECHEC(int ier_veld) { return (ier_veld & 1) != 0; }

}  // namespace BD_NUM_MOD
