// MAT_LECT_MAT_MOD: the material table of an analysis, loaded from the
// database, and the parameters that phasing and creep read from it.
//
// Calling order for a loading: MAT_LECT_NB_MAT_BD (count n),
// MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_ALLOUER(table, n), MAT_LECT_TAB_MAT_BD;
// at the end of the analysis MAT_TAB_MATERIAU_VIDER. A material is then found
// by its number with MT0_MOD::MT0_I_MAT.
//
// Module data: MAT_NB_FIBRES, the number of extreme fibres of a section
// (2 D - 2: 2 for plane frames and grids, 4 for space frames), set by each
// loading; a work record.
//
// Used by the run drivers, the phase executor, creep and the cable losses.
#pragma once

#include <cstdint>
#include <span>

#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace MAT_LECT_MAT_MOD {

inline std::int32_t MAT_NB_FIBRES = 0;

// Counts the stored materials: nb and MT0_MOD::MT0_NB_MAT. Status 0, or
// MAT_ECHEC_BD (nb then holds those found before the failure).
void MAT_LECT_NB_MAT_BD(std::int32_t& nb, int& ier);
// Fills MT0_MOD::MT0_LST_NUM_MAT and loads every stored material into the
// table (which holds MT0_NB_MAT records), in increasing number. Status 0, or
// MAT_ECHEC_BD (also for a table that lacks a slot).
void MAT_LECT_TAB_MAT_BD(MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab, int& ier);

// The parameters of material `numero` from the loaded table. The six
// per-fibre outputs hold MAT_NB_FIBRES values each; a stored table of another
// size gives the console line "Probleme Mat_Lect_Materiau_BD" naming the
// material and the table, its common values are copied and the rest of the
// output is zeroed. Status 2 (outputs untouched) for a number that is not in
// the table; 1 when the table lacks the slot found (outputs at an empty
// record's values).
void MAT_LECT_MATERIAU_PARAM_PHAS(std::int32_t numero, const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab,
                                  std::int32_t& loi_young, std::int32_t& loi_retrait, std::int32_t& loi_fluage,
                                  double& poids_volumique, double& poisson, double& dilatation, double& module_young,
                                  std::span<double> tab_param_retrait, double& temps_equivalent,
                                  std::span<double> tab_ratio_as_sur_abeton, std::span<double> tab_hygrometrie,
                                  std::span<double> tab_rayon_moyen_bpel, std::span<double> tab_rayon_moyen_en,
                                  double& fc28, double& fcp, double& lambda_thermique, std::int32_t& ciment,
                                  double& poids_volumique_sec, std::span<double> tab_eau_absorbe_bet_leger, int& ier);

// The unit weight of material `numero` read from the database; left
// unchanged when it is not stored or cannot be read.
void MAT_LECT_PD_VOL_BD(std::int32_t numero, double& poids_volumique);

}  // namespace MAT_LECT_MAT_MOD

// The material data of bar `barre` (its index in the model's per-bar material
// list): mode 0 reads them into the outputs, any other mode stores them into
// the bar's entry. Status 1 for bar 0; 2 reading a bar without material; 4
// storing for a bar without material; 15 for a bar outside the list.
void MAT_LECT_MATERIAU_BAR(int mode, std::int32_t barre, std::int32_t& num_mat, double& module_young,
                           double& poisson, double& poids_volumique, double& dilatation, double& date_activation,
                           double& age_activation, int& ier);
