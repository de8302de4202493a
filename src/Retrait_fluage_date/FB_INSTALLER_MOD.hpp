// FB_INSTALLER_MOD: what creep and shrinkage by date give to the layers below
// them, filled once at start-up by QOR_LIB_PRINCIPAL0::QOR_INSTALLER_SERVICES:
//   - the materials' entries (MAT_VOISINS_MOD): the shrinkage law that the
//     material listing calls for a final shrinkage, and the heat-treatment
//     values of the material command and Young's modulus by age;
//   - the phasing's entries (CHG_VOISINS_FLUAGE_MOD): the start of the fibre
//     store, the fibres of a bar put into service and the date update.
#pragma once

namespace FB_INSTALLER_MOD {

void FB_INSTALLER_SERVICES();
// The materials' heat-treatment entries alone (part of the above; the
// materials' tests install them as the program does).
void FB_INSTALLER_ETUVAGE();

}  // namespace FB_INSTALLER_MOD
