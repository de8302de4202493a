// SURCH_0_ECRIT_RESU_SE_BD_MOD: the storage of a moving-load run's envelopes.
//
// One results record of kind 6 ("x", minima and maxima) per computed case,
// keyed by the case's number, under its title: every support's minimum and
// maximum reactions, and at every study section the minimum and maximum of
// each studied position (a section where the case's pivot is not studied
// keeps its abscissa and no value). Nodes carry zero displacements. The
// prologue carries the pivots (tens: the support's reaction rank + 1;
// hundreds: the bar's effect code + 1 in the numbering of the space frame's
// 20 positions), which the listing shows as the concomitance line.
//
// Each record is written whole or not at all (the results record erases a
// write that fails half-way); the first failure stops the storage with
// message 2012, the records of the cases before it staying stored.
#pragma once

#include <cstdint>
#include <span>

#include "Surch/SURCH_0_EXECUTION_SURCHARGE_MOD.hpp"
#include "Surch/SURCH_LECTURE_SURCH_QOR_MOD.hpp"

namespace SURCH_0_ECRIT_RESU_SE_BD_MOD {

enum Statut : int { ECR_OK = 0, ECR_ECHEC = 10 };

// The bar pivot of the prologue (hundreds field) from the packed position
// (20 + i: the i-th generalised stress of the run, whose definition numbers
// are nums_cont_gen).
std::int32_t LOC_OPTION_PIVOT_BARRE(std::int32_t p, int ndl, int dim, std::span<const std::int32_t> nums_cont_gen = {});

// Writes the records of the cases computed. ier: a Statut.
void SURCH_0_ECRIT_RESU_SE_BD(const SURCH_0_EXECUTION_SURCHARGE_MOD::Resultats& r,
                              const SURCH_LECTURE_SURCH_QOR_MOD::Lecture& l, int type_pb, int& ier);

}  // namespace SURCH_0_ECRIT_RESU_SE_BD_MOD
