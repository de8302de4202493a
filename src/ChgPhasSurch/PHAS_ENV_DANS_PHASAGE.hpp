// PHAS_ENV_DANS_PHASAGE: the envelopes of a construction phasing.
//
// An envelope is a results record that keeps, phase after phase, the
// extremes of the results of every phase executed while it is active. The
// table GLB_TAB_ENV holds up to 100 of them (entries 1..count in use, numbers
// unique by absolute value): number (negative while the envelope holds no
// results yet), active flag, the three pivots (nodes, supports, bars) and
// its title. An entry goes: free -> defined (negative, active) -> first
// update (positive) -> further updates while active; a redefinition returns
// it to "defined"; the start of a phasing empties the table.
//
// After each phase its results are stored (the results writer), its
// generalised stresses computed, and every active envelope recombined from
// them and its own previous contents by the combination builder (type 6,
// through BD_VOISINS_RESULTATS_MOD). Messages 2024 for the switches.
// Module data: the table, for the whole run. Used by the phase executor.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace PHAS_ENV_DANS_PHASAGE {

inline constexpr int NB_MAX_ENV = 100;
enum Statut : int { ENV_OK = 0, ENV_PLEIN = 1, ENV_MEMOIRE = 2, ENV_REDEFINI = 3, ENV_ECRITURE = 2 };

struct Enveloppe {
  std::int32_t numero = 0;  // negative until its first results
  bool actif = false;
  std::array<std::int32_t, 3> pivots{};
  std::vector<char> P_TITRE;
};
struct TableEnveloppes {
  std::int32_t nb = 0;
  std::array<Enveloppe, NB_MAX_ENV> env;
};
inline TableEnveloppes GLB_TAB_ENV;

void PHAS_ENV_INITIALISER();
// Defines (or redefines: status 3) envelope |numero|, active; status 1 when
// the table is full (nothing changes).
void PHAS_ENV_DEFINIR(std::int32_t numero, std::span<const char> titre, std::span<const std::int32_t, 3> pivots,
                      int& ier);
// Switch the listed envelopes (their numbers as reals; nb < 0: all) on / off.
void PHAS_ENV_ACTIVER_ENVELOPPES(std::int32_t nb, std::span<const double> liste);
void PHAS_ENV_DESACTIVER_ENVELOPPES(std::int32_t nb, std::span<const double> liste);
void LOC_GERER_ENVELOPPES(std::int32_t nb, std::span<const double> liste, bool activer);
// Stores the results of phase `numero` (kind `type`, title, phased) and
// updates every active envelope. Status 0, or 2 when the results could not
// be written (the envelopes are then left as they were). A failed update of
// one envelope is reported by the combination's message and does not stop
// the others.
void PHAS_ENV_ECRITURE_PHASAGE(int type, std::int32_t numero, std::span<const char> titre, VUES::VueV WB,
                               VUES::VueK KB, CAR_MOD::TabCar& CAR, bool phasage, int& ier);

}  // namespace PHAS_ENV_DANS_PHASAGE
