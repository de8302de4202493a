// SP2_SPECTRE_COMB_MOD: the spectral cases and their store "+SP0".
//
// A spectral case (SP2_SPECTRE_COMB_STR), keyed by its own number, names the
// spectrum ("+MP2") it uses, the rule that combines the modal effects (1 plain
// sum, 2 CQC, 3 SRSS; 0 when not given) and the weights of the spectrum's
// accelerations along x, y and z. The spectrum command writes the cases; the
// spectrum run reads each case it computes.
//
// Storage: one sub-entity of "+SP0" per case: NUM_SPECTRE, TYPE_COMB
// (integers), COEF_DIR (three reals). Database statuses: 0, or 2 at the
// engine's first failure. Nothing is printed here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace SP2_SPECTRE_COMB_MOD {

enum Statut : int { SP2_OK = 0, SP2_ABSENT = 1, SP2_ECHEC_BD = 2 };

enum Regle : std::int32_t { SP2_SOMME = 1, SP2_CQC = 2, SP2_SRSS = 3 };

struct SP2_SPECTRE_COMB_STR {
  std::int32_t NUM_SPECTRE = 0;
  std::int32_t TYPE_COMB = 0;
  std::array<double, 3> COEF_DIR{};
  bool operator==(const SP2_SPECTRE_COMB_STR&) const = default;
};

void SP2_SPECTRE_VIDER(SP2_SPECTRE_COMB_STR& c);
void SP2_SPECTRE_FIXER_PARAM(SP2_SPECTRE_COMB_STR& c, std::optional<std::int32_t> NUM_SPECTRE,
                             std::optional<std::int32_t> TYPE_COMB = {},
                             std::optional<std::array<double, 3>> COEF_DIR = {});
void SP2_SPECTRE_LIRE_PARAM(const SP2_SPECTRE_COMB_STR& c, std::int32_t& NUM_SPECTRE, std::int32_t& TYPE_COMB,
                            std::array<double, 3>& COEF_DIR);

void SP2_SPECTRE_ECRIRE_EN_BD(const SP2_SPECTRE_COMB_STR& c, std::int32_t numero, int& ier);
// Empties c, then reads case `numero` when stored (existe); a number below 1
// is never stored.
void SP2_SPECTRE_LIRE_EN_BD(SP2_SPECTRE_COMB_STR& c, std::int32_t numero, bool& existe, int& ier);
// The count of stored cases and the first min(capacite, count) numbers,
// ascending, in `numeros` (resized to that).
void SP2_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros, int& ier);
// The stored number relative to `numero`: direction 1 itself, 2 the first at
// or after it, 3 the first after it. Status 1 when there is none.
void SP2_RECHERCH_NUM_BD(std::int32_t& trouve, int direction, std::int32_t numero, int& ier);

}  // namespace SP2_SPECTRE_COMB_MOD
