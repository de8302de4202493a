// FEU_RESU_LISTE_MOD: the fire parts of the results listing, with their VTK
// files.
//
// For a fire case (its hot secant results record "*i", read back and emptied
// by each listing):
//   QORL0R_LST_BARRES_CARA_CHAUD  per bar its mean efforts, hot secant
//       rigidities and their ratios to the cold modulus, the shift of its hot
//       neutral fibre, its equivalent geometry, thermal and total
//       deformations and the forces equal to them; the bars as one VTK line
//       set along their hot neutral fibres (barre_chargeincendieCCCCCCCC.vtp);
//   QORL0R_LST_BARRES_TEMP_CTR    per bar its rebars and tendons (by
//       increasing y, then z) and its concrete cells from a threshold
//       temperature on, with their extreme values; VTK point sets of the
//       rebars and tendons and the cell mesh of the section placed at the
//       middle of the bar, and one parallel index of the case's meshes.
// For fire sections:
//   QORL0R_LST_SECTION_TEMPERATURE  the cell temperatures of the sections
//       under the fires at the durations asked, computed again for each
//       fire and duration, with one VTK polygon file per fire, section and
//       duration.
// Every file goes in the folder QOR_RESU_VTK_ECRITURE_MOD::QOR_RESU_VTK_DOSSIER
// gives. The bar listings write their bar heading as lines 2 and 3 of the
// local title (the caller's line 1 repeated above every bar but the first)
// and their value lines on the listing unit. Installed for the results
// listings by the fire installer; the tests call them directly.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FEU_RESU_LISTE_MOD {

// Warnings of the listings (message 2157 by variant).
inline constexpr int MSG_LISTE_FEU = 2157;
inline constexpr int VAR_BARRE_ABSENTE = 3;       // a bar asked for that the case does not hold
inline constexpr int VAR_RECALCUL_ECHOUE = 5;     // temperatures not computed again: not listed
// The hot results of the case missing or unreadable (a case not computed, or
// stopped before them): message 2057 with the case number.
inline constexpr int MSG_RESULTATS_ABSENTS = 2057;

// The hot characteristics of the bars `barres` (user numbers, in their order,
// a number given twice listed twice; empty: every bar of the case in table
// order) of fire case `cas`, and their VTK line set.
void QORL0R_LST_BARRES_CARA_CHAUD(int unite, std::int32_t cas, std::span<const std::int32_t> barres, VUES::VueK KA,
                                  CAR_MOD::TabCar& CAR);

// The rebars, tendons and concrete cells of the bars `barres` (as above) of
// fire case `cas`: a cell is listed when its temperature is at least `seuil`;
// with `minimum` or `maximum` no cell is listed one by one and the line of
// the cells' minima or maxima (each starting from the first cell) is.
void QORL0R_LST_BARRES_TEMP_CTR(int unite, std::int32_t cas, std::int32_t seuil, bool minimum, bool maximum,
                                std::span<const std::int32_t> barres, VUES::VueK KA, CAR_MOD::TabCar& CAR);

// The temperatures of the sections `sections` (empty: every stored section,
// by increasing number) under the fires `feux` (empty: every stored fire) at
// each of the durations `durees` in minutes (empty: the fire's own). A
// listed fire that does not exist is passed over. A computation that fails
// lists nothing of that fire at that duration (warning 2157 variant 5 after
// the computation's own message). Status 0, or 2 when the base cannot be
// searched (message 2058 or 2158).
void QORL0R_LST_SECTION_TEMPERATURE(int unite, std::span<const std::int32_t> feux,
                                    std::span<const std::int32_t> sections, std::span<const double> durees,
                                    VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);

}  // namespace FEU_RESU_LISTE_MOD
