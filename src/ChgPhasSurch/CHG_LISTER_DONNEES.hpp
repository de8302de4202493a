// CHG_LISTER_DONNEES: the data listings of the load cases and of the
// construction phases, as stored in the database, called by the data-listing
// command with the numbers it read.
//
// CHG_LISTER_DONNEESCHARGE prints for each load case a header, its title and
// its instructions grouped by word (node loads, support displacements, bar
// loads and deformations, temperatures, self weight, cable effects), each
// group under a two-line local title that the page layout repeats after a
// page break. PHAS_LISTER_DONNEESPHAS prints for each phase a header, its
// title and one line per action (order number, line of the data file, date,
// description, numbers), each command text before the actions it defined.
//
// Numbers: nb < 1 lists every stored load case or phase in ascending order
// (nothing is written when none is stored); otherwise the numbers of `liste`,
// truncated toward zero, in the order given, a number given twice listed
// twice; a number under which nothing is stored prints "Non defini". Lines go
// to `unite` through the page routines. The listings only read.
//
// Status: 0, or the status of the failing record operation (2 database
// failure, 1000 memory short); the lines already written stay.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

void CHG_LISTER_DONNEESCHARGE(int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
                              VUES::VueK KA, int& ier);
void PHAS_LISTER_DONNEESPHAS(int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
                             VUES::VueK KA, int& ier);

// The description of a phasing word in the phase listing (34 characters at
// most; blank for a code outside 1..54).
std::string PHAS_LIBELLE(std::int32_t mot);
