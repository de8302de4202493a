// MDL_LISTER_CTRG: the listing of the generalised-stress definitions, for
// the data-listing command (its generalised-stress item).
//
// For each requested definition, in list order: its heading, its title, and
// per bar of non-zero type one line per coefficient set under a column
// heading of effort labels (the local title, repeated after a page break):
//   " --- DEFINITION DES COEFFIENTS DE LA CONTRAINTE : nnnnn ---"
//   " Titre : <71 characters a line>"
//   "Barre       Fx           Fy           Mz           Ct"   (plane frame)
//   1X, I8 bar, 1X, A2 set label ("Or", "Mi", "Ex" or blank), G12.5, n x (1X, G12.5)
//   10X, A2, the next set's coefficients likewise
// A number that is not stored gives "Non defini". The problem type, the
// labels and the user bar numbers come from the current structure. Reads the
// base, writes the listing, changes nothing.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// unite: the listing unit; nb and liste: the numbers decoded (truncated
// toward zero; nb <= 0: every stored definition, at most `capacite` of them,
// the list then overwritten with them); status 0, or 2 after a database
// failure (what was printed stays). Does nothing unless the data listing's
// slot ART_CONTRAINTES_GEN (MDL_GRAMMAIRES_MOD) is 1.
void MDL_LISTER_CTRG(int unite, std::int32_t nb, std::span<double> liste, std::int32_t capacite,
                     CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier);
