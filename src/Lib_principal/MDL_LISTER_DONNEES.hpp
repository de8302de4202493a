// The data-listing command (code 18): for each item of the command, the
// listing of the subsystem that owns its data (geometry and characteristics,
// projects, and each other subsystem's listing as it joins the program; an
// item whose owner is not in this version answers message 2190). It sits at
// the top of the program so that it can call every owner directly.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// WA: a further real array handed to the mass listing.
void MDL_LISTER_DONNEES(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueV WA,
                        VUES::VueK KB);
