// QOR_COMB_CHARG_MAIN_MOD: the combination and envelope engine.
//
// Builds the results record of a load combination or an envelope from the
// results records already stored for its terms, and writes it:
//   mode 5  combination               sum over the terms of factor x value;
//                                     written as kind 2
//   mode 6  envelope                  minimum and maximum of factor x value;
//                                     written as kind 5
//   mode 7  envelope of combinations  per term a lower and an upper factor;
//                                     minima = sum of the smallest products,
//                                     maxima = sum of the largest; kind 5
// An envelope may be governed by one component per family (option triple:
// node displacement component, support reaction component, bar value code,
// 0 = none); the extremes of the governing component then carry the
// concomitant values of the other components.
//
// Term list FMT (4-byte integers, 1-based, walked through its links):
//   p      result kind of the term; 22 ends the list
//   p + 1  position of the next term's first word
//   p + 2  position in CF of the term's factor (mode 7: lower, then upper)
//   p + 3  count n of case numbers; n <= 0: every stored case of the kind
//   p + 4 .. p + 3 + n  the case numbers (a number may come more than once,
//          each appearance contributes)
// The first term starts at position 1.
//
// Two passes over the terms: the first reads the prologues only and sizes the
// accumulated record from the largest node, support and bar counts; the
// second reads each term's record and folds it in (nodes and supports by
// QOR_COMB_CHARG_MOD, bars, study sections and generalised stresses here).
// Terms may differ in extent (later phases add objects): objects are aligned
// by rank; a generalised stress is kept only when every term holds it, a
// value code at a section only when every term stores it there.
//
// Module data: the term record and the accumulated record, the sizes, the
// structure data, the kept generalised stresses, the governing state and the
// term walker's position; kept between calls but set afresh by each call.
// Every term is read before the write, so a definition may name among its
// terms the number under which it is written (a phasing envelope does).
//
// Callers: the combination and envelope command, the phasing envelope writer
// (mode 6 after each phase, with the phase result and the envelope itself).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "Memoire/VUES.hpp"

namespace QOR_COMB_CHARG_MAIN_MOD {

// Statuses of the engine.
enum Statut : int {
  COMB_OK = 0,
  COMB_MEMOIRE = 1,        // no memory for the accumulated record, or a term record cannot be read
  COMB_ECHEC_BD = 2,       // database failure while checking or searching a case
  COMB_INCOMPATIBLE = 4,   // another structure code, or a node, support or bar that does not match
  COMB_ECRITURE = 10,      // the record was complete but its write failed (message 2012 given)
  COMB_CAS_ABSENT = 1055,  // term walker: the listed case is not stored
};

// Word of FMT that ends the list.
inline constexpr std::int32_t FMT_FIN = 22;

// Kind of the written record: 2 for mode 5, 5 for modes 6 and 7.
int COMB_GENRE_RESULTAT(int mode);

// The engine. mode 5, 6 or 7; numero: the case number of the written
// record; options: governing codes (node component, support component, bar
// value code: 1..20 bar codes in the space-frame numbering, 20 + i the
// generalised stress i); FMT, CF: the term list and the factors (element 1
// of each view is its first word); titre: the first max(lg_titre, 0)
// characters are the general title. Status COMB_OK and the record written,
// or one of the statuses above (or the status of a prologue read, returned
// unchanged); nothing is written unless the status is COMB_OK. Cases that
// are not stored are skipped (warning 1055) and the record is written with
// its title after the mention RESU_MENTION_INCOMPLET and the cases it was
// made without (so also when a term's record itself bears the mention); a
// definition whose cases are all missing writes nothing and returns COMB_OK.
void QOR_COMBINAISONS_CHARGE(int mode, std::int32_t numero, const std::array<std::int32_t, 3>& options,
                             VUES::VueK FMT, VUES::VueV CF, int lg_titre, std::string_view titre, int& ier);
// The same with the term list and the factors in ordinary arrays.
void QOR_COMBINAISONS_CHARGE(int mode, std::int32_t numero, const std::array<std::int32_t, 3>& options,
                             std::span<const std::int32_t> FMT, std::span<const double> CF, std::string_view titre,
                             int& ier);

// The term walker: the next contribution of the list. premier true starts
// from the first term. Out: genre (FMT_FIN when the list is exhausted, with
// status 0), numero, the two factors (factor 2 = factor 1 outside mode 7);
// status 0 a stored case delivered, COMB_CAS_ABSENT a listed case that is not
// stored (kind, number and factors still delivered; a number outside the
// keys of the base counts as not stored), COMB_ECHEC_BD a database failure.
void LOC_TERME_SUIVANT(int mode, VUES::VueK FMT, VUES::VueV CF, bool premier, int& genre, std::int32_t& numero,
                       double& f1, double& f2, int& ier);

}  // namespace QOR_COMB_CHARG_MAIN_MOD
