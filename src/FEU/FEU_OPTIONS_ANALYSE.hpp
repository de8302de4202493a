// FEU_OPTIONS_ANALYSE: the options of the fire analysis (command ANALYSE),
// kept for the whole run and saved with the decoding state (row 49 of "+j").
//
// NB_ITER_MAX and PERIODE_AXES bound the fire load-case iteration and set how
// often it updates the axes of the hot sections; OPT_AXES_FROIDS keeps the
// axes of the cold section; OPT_GROUPE_10 is kept and saved, used by no
// computation; OPT_CARA_CHAUD_PHASAGE activates the bars of a phasing with
// their stored hot characteristics.
#pragma once

#include <cstdint>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FEU_OPTIONS_ANALYSE {

inline constexpr std::int32_t NB_ITER_MAX_DEFAUT = 500;
inline constexpr std::int32_t PERIODE_AXES_DEFAUT = 5;

inline std::int32_t NB_ITER_MAX = NB_ITER_MAX_DEFAUT;
inline std::int32_t PERIODE_AXES = PERIODE_AXES_DEFAUT;
inline bool OPT_AXES_FROIDS = false;
inline bool OPT_GROUPE_10 = false;
inline bool OPT_CARA_CHAUD_PHASAGE = false;

// The five options back to their values at program start.
void FEU_OPTIONS_DEFAUT();
// Installs the transfer of row 49 of the decoding state.
void FEU_OPTIONS_INSTALLER_RANGEE();

}  // namespace FEU_OPTIONS_ANALYSE

// ANALYSE: sets the options. An iteration limit or an axis-update period of
// 0 or less is refused (message 2139) and the option keeps its value.
void VEZO_DEF_ANALYSE_FEU(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
