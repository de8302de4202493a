// MAT_INSTALLER_MOD: what the materials give to the layers below them, filled
// once at start-up by QOR_LIB_PRINCIPAL0::QOR_INSTALLER_SERVICES:
//   - the model commands' entries for the material constants of a bar
//     (geometry listing): the bar's entry of the per-bar material list and
//     MAT_MAJ_CONSTANTES_MATERIAU (MDL_VOISINS_MOD);
//   - the materials at a date for the load cases and the phasing: a bar's
//     material data (MAT_LECT_MATERIAU_BAR), the phasing's material table
//     loaded and emptied, and the modulus of a material at the age of its
//     concrete from that table (MDL_VOISINS_MOD);
//   - the per-bar material list as an owner of per-bar tables: sized by the
//     structure size command, emptied with the model (MDL_ABONNER_BARRES);
//   - the per-bar material list as a record kept beside the structure "+k",
//     written and read under "+VEGMATERIAU" (STR_INSTALLER_RECORD).
#pragma once

#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace MAT_INSTALLER_MOD {

void MAT_INSTALLER_SERVICES();
// The phasing's material table, loaded at the start of a phasing (read by
// the date update of creep and shrinkage).
const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& MAT_TAB_PHASAGE();

}  // namespace MAT_INSTALLER_MOD
