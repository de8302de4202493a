// The commands of the results listings, {keyword code, handler}: what the
// principal decoder and the folder's tests dispatch through. A listing reads
// stored results and changes no data of the model.
#pragma once

#include <span>

#include "Decode/DEC_COMMANDES_MOD.hpp"

std::span<const DEC_COMMANDES_MOD::Commande> QOR_RESU_TABLE_COMMANDES();
