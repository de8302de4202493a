// ORDRE: the ordering tools of the traffic engine, on tables of reals.
//
// An in-place ascending Shell sort (gaps n/2, n/4, ..., 1; an exchange only
// when the first value is strictly greater), optionally carrying a rank
// table along, and a search by halving that places a value in an ascending
// table. The gap sequence and the strict comparison are part of the contract:
// they decide how equal values (and their ranks) come out. Used by the truck
// catalogue (wheel groups), the integration utilities and the loadings. No
// data, no allocation, no error code.
#pragma once

#include <cstdint>
#include <span>

namespace ORDRE {

// Sorts TABLE into ascending order in place.
void ORD_TRI_DOUBLES(std::span<double> TABLE);
// The same, applying every exchange of TABLE(j), TABLE(j+g) to RANG(j),
// RANG(j+g). RANG holds at least as many entries as TABLE (those beyond are
// untouched); the caller fills RANG(i) = i first, so that RANG(k) ends as the
// position the k-th smallest value had.
void ORD_TRI_RANG_DOUBLES(std::span<double> TABLE, std::span<std::int32_t> RANG);
// Position of VALEUR in the ascending TAB_VAL (size n): for strictly
// ascending values, the number of entries strictly below VALEUR, i in 0..n
// with TAB_VAL(i) < VALEUR <= TAB_VAL(i+1); a value equal to an entry k gives
// k - 1 (with several equal entries, the first that the halving meets). 0 for
// an empty table.
int ORD_INDICE_DICHOTOMIE(std::span<const double> TAB_VAL, double VALEUR);

}  // namespace ORDRE
