// SP4_ECRIT_SPECTRE_BD_MOD: the effects of every mode of a spectral case.
//
// For mode i of period T (omega = 2 pi / T), participation factors G_d and
// shape phi, the spectrum gives the accelerations a_d of the global
// directions at T, weighted by the case's direction coefficients, turned by
// the spectrum's angle and corrected for the mode's damping ratio. The modal
// coordinate is q = sum_d G_d a_d / omega^2 over every direction (a mode
// that couples x and y answers both), so that
//   node displacements  u = q phi,  accelerations omega^2 u,  velocities omega u,
//   inertia forces      F = omega^2 M u,
// M the whole mass matrix (the rows of the supports included: what a
// consistent bar mass brings straight to them), and the static solution of
// K under F gives the support reactions, which balance F, and the bar
// efforts and displacements at each bar's first and last study points.
// The first mode's F is solved alone, the later ones by groups through the
// mode writer's (QOR_D2_ECRIT_MODE_BD_MOD), each taken only when K's
// right-hand side is the one solved: the same results as a solve per mode.
// The damping ratio of a mode is the energy-method ratio when those ratios
// are in force, else that of the user definition in force (its row of the
// mode, else its ratio at the period).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace SP4_ECRIT_SPECTRE_BD_MOD {

enum Statut : int {
  SP4_OK = 0,
  SP4_ECHEC_BD = 2,
  SP4_SANS_AMORTISSEMENT = 3,  // no damping in force (the caller says it: message 1204/1)
  SP4_RESOLUTION = 20,         // the static solve failed (message 3013/1)
};

// The damping ratio of every stored mode (ksi[i - 1] for mode i): the
// energy-method ratio at its period when "+MD1" holds them, else from the
// definition in force its own row's ratio, or the ratio of every mode,
// weighted. Status SP4_SANS_AMORTISSEMENT when neither applies. When given,
// sans_taux receives the modes that take the ratio of every mode while that
// ratio is 0 and the definition (its number in `definition`) gives rows of
// its own: modes left undamped, perhaps unawares.
void SP4_KSI_MODES(const MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR& modes, VUES::VueK KB, std::vector<double>& ksi,
                   int& ier, std::vector<int>* sans_taux = nullptr, std::int32_t* definition = nullptr);

// Computes the effects of every mode of the table for the spectrum and the
// direction coefficients (their first DIM used), into `effets` (one per
// mode), and stores them under case `numero` ("+SP00"; with `ecrire`
// false, left to SP4_ECRIRE_EFFETS_BD). Warns once (message 1201/4) when a
// period lies outside the spectrum's table. The node families of every mode
// (SP4_NOEUDS_PREMIERE to SP4_NOEUDS_DERNIERE) are made before the solves: `noeuds_faits`, when
// given, is called once the first mode's effects are made; from then on
// those tables are not touched again and may be stored while the other
// modes run. K is factorised through `facteurs_k` when given (D2_RESOUDRE_CHARGE).
void SP4_ECRIT_SPECTRE_BD(const SP1_SPECTRE_MOD::SPECTRE_STR& spectre, std::int32_t numero,
                          const MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR& modes,
                          const std::array<double, 3>& coefs, std::span<const double> ksi,
                          std::vector<TABSPEC_SPECTRE_BD_MOD::EffetsSpectre>& effets, VUES::VueK KB,
                          VUES::VueV WB, int& ier, bool ecrire = true,
                          const std::function<void()>& noeuds_faits = {},
                          QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr);

// Stores the modes' effects of case `numero` ("+SP00", a sub-entity a
// family; families premiere to derniere): SP4_OK or SP4_ECHEC_BD. It
// touches nothing but the base and
// reads `effets` only: it may run beside work on the same tables that
// leaves the base alone.
void SP4_ECRIRE_EFFETS_BD(const std::vector<TABSPEC_SPECTRE_BD_MOD::EffetsSpectre>& effets, std::int32_t numero,
                          int& ier, int premiere = 1, int derniere = TABSPEC_SPECTRE_BD_MOD::SPEC_NB_FAMILLES);
// The node families, the last of the families.
inline constexpr int SP4_NOEUDS_PREMIERE = TABSPEC_SPECTRE_BD_MOD::SPEC_DEPLA_NOEUDS;
inline constexpr int SP4_NOEUDS_DERNIERE = TABSPEC_SPECTRE_BD_MOD::SPEC_VITES_NOEUDS;
static_assert(SP4_NOEUDS_DERNIERE == TABSPEC_SPECTRE_BD_MOD::SPEC_NB_FAMILLES);

// The study points of the selection (every other field emptied): for each
// internal bar 1..NB_BARRES its study-point count and the abscissae of its two
// stored positions, 0 and its length; 0, 0 and 0 for an inactive bar. Status
// the kernel's code of a bar whose length or points cannot be read (the
// record then holds no table).
void SP4_ECRIT_RESU_TAB_XS_BD(TABSPEC_SPECTRE_BD_MOD::SPEC_RESU_STR& r, VUES::VueK KB, VUES::VueV WB, int& ier);

}  // namespace SP4_ECRIT_SPECTRE_BD_MOD
