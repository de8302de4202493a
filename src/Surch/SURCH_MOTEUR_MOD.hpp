// SURCH_MOTEUR_MOD: the calls of the moving-load definitions into the traffic
// engine.
//
// The Eurocode coefficients command and the moving-load case command hand
// values to the traffic engine's standard parameters, and the deck command
// empties the engine's deck 1. The engine is not in this version: these calls
// go through the entries below, which its installer fills once it joins the
// program. Until then the parameters answer message 2190 ("... non disponible
// dans cette version", an error, the Eurocode coefficients) or 2191 (a
// warning, the threshold of a case, which its case record keeps all the same),
// with status QORERR_NON_DISPONIBLE; without an engine there is no engine deck
// to empty.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"

namespace SURCH_MOTEUR_MOD {

// What a call changes in the engine's Eurocode parameters (an absent member
// changes nothing). ALPHA: 2 rows (lane 1, other lanes) x 3 classes, by
// columns; QI: lanes 1, 2, 3 and beyond; BETA_LM2: by class.
struct ParametresEC1 {
  std::optional<double> PSI_TS_2, PSI_UDL_2;
  std::optional<std::array<double, 6>> ALPHA_TS, ALPHA_UDL;
  std::optional<std::array<double, 4>> QI_TS, QI_UDL;
  std::optional<std::array<double, 3>> BETA_LM2;
};

struct Moteur {
  // The Eurocode parameters pushed into the engine; ier 0 or the failure.
  QOR_ENTREE_MOD::Entree<void(const ParametresEC1&, int&)> PARAMETRER_EC1;
  // The engine's relative threshold (the last case decoded sets it).
  QOR_ENTREE_MOD::Entree<void(double, int&)> FIXER_SEUIL;
  // Engine deck `numero` emptied of its surfaces and transverse functions.
  QOR_ENTREE_MOD::Entree<void(int)> VIDER_TABLIER;
};

Moteur& MOTEUR();
// The names of the entries no owner has installed.
std::vector<const char*> MOTEUR_ABSENTS();

}  // namespace SURCH_MOTEUR_MOD
