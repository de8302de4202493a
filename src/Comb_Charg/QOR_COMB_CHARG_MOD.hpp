// QOR_COMB_CHARG_MOD: folds the node or support values of one term's results
// record into the record a combination or an envelope is building.
//
// The combination engine (QOR_COMB_CHARG_MAIN_MOD) calls it once for the
// nodes and once for the supports of every term. Objects are matched by
// position: object i of the term is object i of the accumulated record. The
// rule depends on the mode:
//   5  combination               acc(k) += CF1 x term(k)
//   6  envelope                  the minima and maxima of CF1 x term widen
//                                those of acc; with a governing component the
//                                whole vector of concomitant values follows
//                                the extreme of that component
//   7  envelope of combinations  acc minima += the smallest of CF1, CF2 x
//                                term, acc maxima += the largest; with a
//                                governing component the choice is made on it
// The accumulated record holds NCOMP values per object in mode 5 and NCOMP
// minima then NCOMP maxima in modes 6 and 7; a term is an envelope when its
// column is longer than NCOMP (its minima then its maxima), else plain.
//
// Governing comparisons of mode 6 use the absolute tolerance TOL (the
// single-precision 1e-8): a term that only ties with the current extreme
// keeps the concomitant values of the term that reached it first.
//
// No module data; the temporaries are per call.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_COMB_CHARG_MOD {

// Modes of the engine.
enum Mode : int { MODE_COMBINAISON = 5, MODE_ENVELOPPE = 6, MODE_ENV_COMBINAISONS = 7 };

// Tolerance of the governing-component ties (single-precision 1e-8).
inline constexpr double TOL = double(1e-8f);

// Folds the term's objects 1..size(NUMS_NEW) into the accumulated ones.
//   MODE      5, 6 or 7
//   PIVOT     governing component 1..NCOMP, 0 or less for none
//   CF1, CF2  the term's factor (mode 7: lower, upper factor)
//   NCOMP     components per object (3 or 6)
//   NDEJA     objects already present in the accumulated record
//   NUMS_OLD, ACTIFS_OLD, RS_OLD  accumulated numbers, flags, values (in out;
//             RS_OLD one column per object, at least as many as the term's)
//   NUMS_NEW, ACTIFS_NEW, RS_NEW  the term's
//   STATUS    unchanged on success; the absolute accumulated number of the
//             first object whose absolute numbers differ (the objects
//             after it are left untouched)
// An object numbered negatively in the term (not active there) adds
// nothing; the accumulated number becomes the larger of the two, so it stays
// positive once a term has the object active.
void SSPRG_COMBINAISONS_CHARGEMENTS(int MODE, int PIVOT, double CF1, double CF2, int NCOMP, int NDEJA,
                                    std::span<std::int32_t> NUMS_OLD, std::vector<bool>& ACTIFS_OLD,
                                    QOR_RESU_RESULTATS::Vue2 RS_OLD, std::span<const std::int32_t> NUMS_NEW,
                                    const std::vector<bool>& ACTIFS_NEW, QOR_RESU_RESULTATS::Vue2 RS_NEW,
                                    int& STATUS);

}  // namespace QOR_COMB_CHARG_MOD
