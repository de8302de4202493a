// GKSMODUL_MOD: output-module selection.
//
// Maps an output-module number (from the driver description) to the entry
// routine of one driver module:
//    2 PostScript files        4 Kyocera page printer    5 BGL plotter
//    6 HPGL plotter            7 DXF drawing files       8 Calcomp plotter files
//   10 Tektronix terminal     12 HP-GL/2 files          13 the system printer
//   14 the screen window
//   90 the journal, raster    91 the journal, vector (GKSJNL_MOD)
// Every number above has its module; a number without an entry (1, 3, 9,
// 11, any other, or one whose entry is removed) has no module: the selector
// does nothing and the presence test says false. The table is compared in the order 2, 4, 5, 6, 7, 8, 14, 10, 12, 13,
// 90, 91.
#pragma once

#include <cstdint>

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSMODUL_MOD {

constexpr int MODULE_JOURNAL_TRAME = 90;
constexpr int MODULE_JOURNAL_VECTEUR = 91;

// Enters the module's entry with the argument; nothing without a module.
void GKSX_MODUL_P_SELECTE_MODULE_SORTIE(int module, std::int16_t* argument);
// Sets the function code and enters the module with a dummy argument.
void GKSX_MODUL_P_APPELER_MODULE_SORTIE(int module, int code);
// Function code -3: true when the module answers a non-zero entry parameter.
bool GKSX_MODUL_F_MODULE_SORTIE_PRESENT(int module);
// Function codes -2 and -1: the entry parameter the module leaves (not
// cleared first: a number without a module returns what it held).
void GKSX_MODUL_P_QL_CLASSE_MODULE_SORTIE(int module, int& classe);
void GKSX_MODUL_P_QL_CATEG_MODULE_SORTIE(int module, int& categorie);

}  // namespace GKSMODUL_MOD

// The entry routine of each driver module, defined by the driver; declared
// here with the table that selects them, below the drivers.
namespace GKSPSC_MOD { void GKSX_MODS_P_MODULE_SORTIE_PSC(std::int16_t* argument); }
namespace GKSKYO_MOD { void GKSX_MODS_P_MODULE_SORTIE_KYO(std::int16_t* argument); }
namespace GKSBGL_MOD { void GKSX_MODS_P_MODULE_SORTIE_BGL(std::int16_t* argument); }
namespace GKSHPL_MOD { void GKSX_MODS_P_MODULE_SORTIE_HPL(std::int16_t* argument); }
namespace GKSDXF_MOD { void GKSX_MODS_P_MODULE_SORTIE_DXF(std::int16_t* argument); }
namespace GKSCAL_MOD { void GKSX_MODS_P_MODULE_SORTIE_CAL(std::int16_t* argument); }
namespace GKSWIN_MOD { void GKSX_MODS_P_MODULE_SORTIE_WIN(std::int16_t* matrice); }
namespace GKSTEK_MOD { void GKSX_MODS_P_MODULE_SORTIE_TEK(std::int16_t* argument); }
namespace GKSHP2_MOD { void GKSX_MODS_P_MODULE_SORTIE_HP2(std::int16_t* argument); }
namespace GKSGDI_MOD { void GKSX_MODS_P_MODULE_SORTIE_GDI(std::int16_t* matrice); }
namespace GKSJNL_MOD {
void GKSX_MODS_P_MODULE_SORTIE_JNL_TRAME(std::int16_t* argument);
void GKSX_MODS_P_MODULE_SORTIE_JNL_VECTEUR(std::int16_t* argument);
}  // namespace GKSJNL_MOD
