// QOR_VERIF_ETUDE_DEPLA_BARRE_MOD: the check, at the end of a dynamic run,
// that every study point of every active bar carries a displacement study
// (V0 type 2 or 3), since the bars' mode shapes are read there. A failing bar
// gets one warning 3013/6 with its user number, at its first failing point.
// Called by the eigenmode and time-history drivers.
#pragma once

#include "Memoire/VUES.hpp"

namespace QOR_VERIF_ETUDE_DEPLA_BARRE_MOD {

enum Statut : int { VERIF_OK = 0, VERIF_ETUDE_ABSENTE = 1 };

// Status 0 when every active bar passes; 1 when at least one bar was
// warned about (every failing bar is named, not only the last).
void QOR_VERIF_ETUDE_DEPLA_BARRE(VUES::VueK KB, VUES::VueV WB, int& ier);

}  // namespace QOR_VERIF_ETUDE_DEPLA_BARRE_MOD
