// The phase executor's state for one execution, shared by its two source
// files (the interpreter and its actions; the application of loads). Not
// for other modules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace CHGPHAS_EXECUTE_MOD {

struct Execution {
  // ---- arguments ----
  std::int32_t numero = 0;
  bool phasage = false;
  int type = QOR_RESU_RESULTATS::RES_CHARGEMENT;
  std::int32_t num_res = 0;
  bool ressorts_nl = false;
  CAR_MOD::TabCar* CAR = nullptr;
  VUES::VueV VA, WB, VB;
  VUES::VueK KA, KB;
  bool* structure_modifiee = nullptr;
  std::string titre;
  // ---- interpreter ----
  std::int32_t mot = 0;
  std::int32_t indice = 1;          // next instruction read (from 1)
  std::int32_t compteur = 0;        // instructions consumed
  std::int32_t marque_rappel = 0;
  bool meme_mot = false;
  bool arret = false;               // stop flag of the services
  bool fin_immediate = false;       // an action stopped the execution
  int statut = 0;
  // ---- the instruction read ----
  std::array<std::int32_t, 7> param{};
  std::vector<double> reels;        // its reals (48 at most)
  std::vector<double> liste;        // its numbers
  bool tous = false;                // its list is every object of the model
  std::string sous_titre;
  bool temperature_grille_dite = false;  // a grid's uniform temperature change was reported
};

// Reals an instruction may carry.
inline constexpr std::size_t NB_MAX_REELS = 48;

// Stops the execution at once with status s.
inline void EXE_ARRETER(Execution& x, int s) {
  x.statut = s;
  x.fin_immediate = true;
}

// Real k (from 1) of the instruction read; 0 past its reals.
inline double EXE_REEL(const Execution& x, int k) {
  return k >= 1 && std::size_t(k) <= x.reels.size() ? x.reels[std::size_t(k - 1)] : 0.0;
}
// A number read as a real, truncated (0 and message 1116 outside the 32-bit
// range).
inline std::int32_t EXE_ENTIER(double v) { return DEC_MOD::DEC_ENTIER_LU(v); }
// A service of a subsystem not in this version: its message (2190), and the
// execution stops with `statut`.
inline void EXE_NON_DISPONIBLE(Execution& x, const char* quoi, int statut) {
  int e = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE(quoi, e);
  EXE_ARRETER(x, statut);
}

// A cable instruction through the cables' entry (2190 without one); a
// non-zero status stops the execution with EXE_CABLES.
void EXE_INSTRUCTION_CABLES(Execution& x, const char* quoi);
// One of the executor's own calls to the cables' entry (MotCablesExecution);
// nothing without an entry (no cables then). False when it stopped the
// execution (EXE_CABLES).
bool EXE_CABLES_INTERNE(Execution& x, std::int32_t mot, double option = 0.0);

// The action ACTER_CHGMT: the loads or load effects of the instruction just
// read, on the kernel's current load.
void CHG_APPLIQUER_CHARGES(Execution& x);

}  // namespace CHGPHAS_EXECUTE_MOD
