// PREC_LISTER_MOD: the prestressing part of the data listing (LISTER CABLE,
// CARAC CABLE, PRECONTRAINTE): a detailed block per cable or a summary table
// of the cables, then a block per prestressing device.
//
// The cable's length, total deviation, transmission coefficient and
// elongation at tensioning are results of the cable's tension table; they
// are asked of PREC_TABLE_POUR_LISTE, which the tensioning installs. While it
// is not in the program the listing reports message 2190 once and leaves
// those four values out (detailed block) or marks them "Non definis"
// (summary), the rest of each block being listed.
#pragma once

#include <cstdint>
#include <span>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace PREC_LISTER_MOD {

// Results of a cable's tension table that the listing prints.
struct ResultatsTable {
  double LONGUEUR_CABLE = 0;
  double DEVIATION_CABLE = 0;
  double COEF_TRANSMISSION = 0;
  double ALLONGEMENT_1 = 0;
  double ALLONGEMENT_2 = 0;  // the second jack's, after the first draw-in (TENSION2); 0 without
};
// The tension table of cable `cable` built for the listing (status 0, or the
// builder's status: 1 and 2 stop the listing, 3 to 7 leave length and
// deviation undefined, 8 and above the transmission and elongation).
extern QOR_ENTREE_MOD::Entree<void(std::int32_t cable, ResultatsTable& r, int& ier)> PREC_TABLE_POUR_LISTE;

// Slots of the data-listing command read here: ART_CABLES 1 the detailed
// cable blocks, 2 the summary; ART_DISPOSITIFS 1 the device blocks. `liste`
// (nb values; nb < 1: all) restricts the cables and devices listed. Status 0,
// or the status of the read or of the table builder that failed.
void PREC_LISTER_CABLES_PRECONTRAINTE(int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
                                      VUES::VueK KA, int& ier);

}  // namespace PREC_LISTER_MOD
