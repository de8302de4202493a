// DZZ_INSTALLER_MOD: the services of the buckling folder that lower layers
// call through their entries.
//
// The result extraction (BD_VOISINS_RESULTATS_MOD) reads the buckling modes
// of "+DZZ0": per mode its critical coefficient and its node table; the
// results-listing command sets the table's output flags and lists a mode;
// the critical-load request travels in row 46 of the decoding state "+j".
// DZZ_INSTALLER_SERVICES installs it; the start-up calls it
// (QOR_INSTALLER_SERVICES), tests may too.
#pragma once

namespace DZZ_INSTALLER_MOD {

void DZZ_INSTALLER_SERVICES();

}  // namespace DZZ_INSTALLER_MOD
