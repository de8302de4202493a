// SURCH_COMMANDES: the table of the moving-load commands, {keyword code,
// handler}, looked up by the principal decoder: the deck (TABLIER), the
// moving-load case (SURCH), the convoy (CONVOI), the generalised distributed
// load (REPARTIE, REPARTIE2) and the Eurocode coefficients (EUROCODE).
#pragma once

#include <span>

#include "Decode/DEC_COMMANDES_MOD.hpp"

std::span<const DEC_COMMANDES_MOD::Commande> SURCH_TABLE_COMMANDES();
