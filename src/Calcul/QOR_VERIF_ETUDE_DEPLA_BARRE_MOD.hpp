// QOR_VERIF_ETUDE_DEPLA_BARRE_MOD: the check, at the end of a dynamic run,
// that every study point of every active bar carries a displacement study
// (V0 type 2 or 3), since the bars' mode shapes are read there. The bars
// that fail are named together in one warning 3013/6 (user numbers in ten
// columns, the first QOR_VERIF_NB_NOMMEES of them, then their count); the
// run's own results stay stored, and the caller goes on: the data can be
// mended and the run asked again. Called by the eigenmode and time-history
// drivers.
#pragma once

#include "Memoire/VUES.hpp"

namespace QOR_VERIF_ETUDE_DEPLA_BARRE_MOD {

enum Statut : int { VERIF_OK = 0, VERIF_ETUDE_ABSENTE = 1 };

// Bars named in the message; beyond them only their count.
inline constexpr int QOR_VERIF_NB_NOMMEES = 20;

// Status 0 when every active bar passes; 1 after the warning when at least
// one bar fails.
void QOR_VERIF_ETUDE_DEPLA_BARRE(VUES::VueK KB, VUES::VueV WB, int& ier);

}  // namespace QOR_VERIF_ETUDE_DEPLA_BARRE_MOD
