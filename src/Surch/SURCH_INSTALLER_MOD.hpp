// SURCH_INSTALLER_MOD: what the moving-load definitions give the layers below
// them: their row 51 of the decoding state "+j" (the engine bridge's deck
// tables, case options and surface definitions, SURCH_DORMEL_*), and the
// transfer of the Eurocode coefficients "+coefLM" beside it (SURCH_EU_MOD).
#pragma once

#include <cstdint>
#include <vector>

#include "Dynamique/TIM2_RESOL_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace SURCH_INSTALLER_MOD {

// Called once at start-up by QOR_INSTALLER_SERVICES.
void SURCH_INSTALLER_SERVICES();
// The bridge's tables and the Eurocode coefficients of a fresh start.
void SURCH_VIDER_ETAT();
// The walk of row 51 (the three bridge modules in turn), writing or reading.
void SURCH_DECRIRE_RANGEE(VLD_ENREGISTREMENT_MOD::Transferts& t);
// The Eurocode coefficients written (sens 0) or read (sens 1) with the saved
// state; once read they are pushed into the traffic engine, or the standard
// values when the project has none. ier 0 or the store's status.
void SURCH_ECRILECT_COEF_LM(int sens, int& ier);
// What the convoy time histories read (installed as their entries): the
// deck's bars in deck order, and convoy `numero` (its length, its axles,
// its direction coefficients as ndl components of a node).
void SURCH_TABLIER_DYNAMIQUE(std::vector<std::int32_t>& barres, bool& trouve, int& ier);
void SURCH_CONVOI_DYNAMIQUE(std::int32_t numero, int ndl, TIM2_RESOL_MOD::CONVOI_DYN& convoi, bool& trouve, int& ier);

}  // namespace SURCH_INSTALLER_MOD
