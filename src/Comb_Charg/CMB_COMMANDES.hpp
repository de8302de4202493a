// CMB_COMMANDES: the commands of the combination folder, {keyword code,
// handler}, looked up by the principal decoder and driven by the folder's
// tests through the same table:
//   106, 107  combinations and envelopes          QOR_DEF_COMB_CHARGES
//   154       generalised-stress definitions      QOR_DEF_COEFF_CTRG
//   626       reinforced-concrete steel design    CALCUL_ACIERS_BA
// Each handler is called with its command keyword pending and returns with
// the next command's keyword pending; its status is 0 or the reader's error
// code when the input failed (failures of the command itself are reported by
// messages).
#pragma once

#include <span>

#include "Decode/DEC_COMMANDES_MOD.hpp"

std::span<const DEC_COMMANDES_MOD::Commande> CMB_TABLE_COMMANDES();
