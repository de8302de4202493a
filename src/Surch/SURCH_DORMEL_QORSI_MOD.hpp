// SURCH_DORMEL_QORSI_MOD: the influence-surface definitions given with the
// moving-load cases, kept for the traffic engine's bridge.
//
// A moving-load case may be given an influence-surface clause: a component,
// bars, study sections and transverse ordinates. The case command opens one
// definition per clause and stores its lists into the definition opened
// last; the deck command clears the store (count 0). No computation reads
// the store. It travels with the decoding state (SURCH_INSTALLER_MOD's row of
// "+j").
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace SURCH_DORMEL_QORSI_MOD {

struct T_SISURCH {
  std::int32_t NUM_CAS = 0;
  std::int32_t CODE_SI = 0;            // the component 1 to 6 (0: none given)
  std::vector<std::int32_t> P_NUMBARRES;
  std::vector<std::int32_t> P_NUMSE;   // study sections
  std::vector<double> P_YSI;           // transverse ordinates
};

// The definitions in use (the last one is the current one).
inline std::vector<T_SISURCH> QORSI_DEFINITIONS;

void QORSI_RAZ();
void QORSI_INITSI(std::int32_t cas, std::int32_t code);
// The list into the current definition (bars and sections by number, as the
// command's list reader gives them); false, nothing stored, without a
// current definition.
bool QORSI_STOCKERBAR(std::span<const std::int32_t> valeurs);
bool QORSI_STOCKERSE(std::span<const std::int32_t> valeurs);
bool QORSI_STOCKERY(std::span<const double> valeurs);

// A case about to run that holds a definition says that no computation
// reads it (message 1156, once a case); true when it holds one.
bool QORSI_SIGNALER_NON_LUE(std::int32_t cas);

// The state's walk in the decoding state (writing or reading).
void QORSI_DECRIRE(VLD_ENREGISTREMENT_MOD::Transferts& t);

}  // namespace SURCH_DORMEL_QORSI_MOD
