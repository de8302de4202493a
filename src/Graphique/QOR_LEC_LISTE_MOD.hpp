// QOR_LEC_LISTE_MOD: which results of a family are stored, for the lists of
// the drawing mode's result menus.
//
// QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD is called twice for one menu: with a
// capacity of 0 for the count, then with a list of that size for the
// numbers. Entries by family:
//   1..5, 15  the case numbers stored under "-" + the family's letter,
//             ascending (family 1 without OPT_RESULTATS: the load-case
//             definitions "+c"); the first ones up to the capacity;
//   0, 6      the moving-load cases of "+SURCH", copied only when the
//             capacity holds them all;
//   11, 13    1, 2, ... up to the stored mode count (natural, buckling);
//   12        the computed spectral cases;
//   14        per history, its steps 1, 1 + s, ... (s = N / 1000 + 1 from
//             N = 1000 steps on, else 1), coded history x 10000 + step,
//             never beyond step 9999 (10000 would read as step 0 of the next
//             history).
// A family that nothing lists (7 to 10, fire-case definitions) counts 0.
// Statuses: 0; 1 the moving-load listing failed; 2 a connection could not be
// opened or closed; a table reader's status as it comes.
#pragma once

#include <cstdint>
#include <span>

namespace QOR_LEC_LISTE_MOD {

void QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD(bool opt_resultats, int famille, std::int32_t capacite, std::int32_t& nb,
                                         std::span<std::int32_t> liste, int& ier);

}  // namespace QOR_LEC_LISTE_MOD
