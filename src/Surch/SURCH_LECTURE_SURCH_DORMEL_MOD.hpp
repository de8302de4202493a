// SURCH_LECTURE_SURCH_DORMEL_MOD: the choice, once per moving-load run,
// between the program's own influence-line path and the traffic engine.
//
// The engine is chosen when the deck has transverse distributions, a
// diffusion length above 0, when the run was forced (command DORMEL of the
// same decoding pass, not released by NODORMEL since), or when a
// distributed-load case carries an Eurocode model (codes 41 to 54).
// Transverse distributions belong to plane frames only: on a grid or a
// space frame they are refused (message 4002).
//
// Module data: FORCER_DORMEL lives for the program and is cleared at the
// start of every decoding pass; UTILISER_DORMEL is recomputed at every run.
#pragma once

#include <cstdint>
#include <span>

#include "Surch/SURCH_SURCHG_MOD.hpp"

namespace SURCH_LECTURE_SURCH_DORMEL_MOD {

inline std::int32_t FORCER_DORMEL = 0;
inline bool UTILISER_DORMEL = false;

enum Statut : int { DOR_OK = 0, DOR_REPARTITION_INTERDITE = 2 };

// Message of transverse distributions on a structure that is no plane frame.
inline constexpr int MSG_REPARTITION_INTERDITE = 4002;

// The forcing of the current decoding pass: 1 on DORMEL, 0 on NODORMEL and
// at the start of every pass.
void SURCH_FORCER_DORMEL(bool forcer);
// A distributed-load case (kind 4) of an Eurocode model.
bool SURCH_CAS_EUROCODE(const SURCH_SURCHG_MOD::T_SURCHG& cas);
// Sets UTILISER_DORMEL for the run of `cas` on a structure of problem type
// `type_pb` with the deck tables of the decoding state. Distributions on a
// structure other than a plane frame: message 4002, status
// DOR_REPARTITION_INTERDITE, UTILISER_DORMEL left false.
void SURCH_CHOISIR_CHEMIN(std::int32_t type_pb, std::span<const SURCH_SURCHG_MOD::T_SURCHG> cas, int& ier);

}  // namespace SURCH_LECTURE_SURCH_DORMEL_MOD
