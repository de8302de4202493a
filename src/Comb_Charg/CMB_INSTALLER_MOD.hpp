// CMB_INSTALLER_MOD: the services of the combination folder that lower
// layers call through their entries.
//
// The results writers (BD_VOISINS_RESULTATS_MOD) read the generalised-stress
// definitions: the stored numbers in increasing order, and one definition's
// number, title and type per bar. The envelopes of a phasing are written by
// the combination engine (mode 6) on the terms the phasing gives.
// CMB_INSTALLER_SERVICES installs them; the
// start-up calls it (QOR_INSTALLER_SERVICES), tests may too.
#pragma once

void CMB_INSTALLER_SERVICES();
