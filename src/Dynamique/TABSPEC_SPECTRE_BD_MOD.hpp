// TABSPEC_SPECTRE_BD_MOD: the spectral result tables of the spectral
// cases and the list of computed cases.
//
// Ten families of effects, numbered by kind: 1 support reactions, 2 bar
// displacements, 3 bar efforts, 4 stresses, 5 pressures, 6 generalised
// stresses, 7 node displacements, 8 nodal inertia forces, 9 node
// accelerations, 10 node velocities. Node tables are (node, component),
// support tables (support, component), bar tables (bar, component, point)
// with point 1 the bar's first study point and 2 its last.
//
// Storage, per spectral case n:
//   "+SP00" padded to 10 characters then n in 10: sub-entity k holds the
//           table of kind k of every mode (the count, then per mode the three
//           extents and the values by columns);
//   "+SPC0" the same way: sub-entity 100 + k holds the combined table, and
//           100 + SPEC_REACTIONS_LOCALES the combined reactions in the
//           supports' own axes (a project saved before it was stored has
//           none);
// "+SR00", sub-entity 1: the output selection SPEC_RESU_STR below: the
// spectral cases computed so far, ascending (a run adds its cases to those
// already listed, so the cases of an earlier run stay listed as long as their
// tables are stored), the output flags and the bars a listing prints, and the
// study points of every bar at the last run. Database statuses: 0, or 2 at
// the engine's first failure.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"

namespace TABSPEC_SPECTRE_BD_MOD {

using Tableau = VP_RESULTATS_PROPRES_MOD::Tableau;

enum Statut : int { SPEC_OK = 0, SPEC_ABSENT = 1, SPEC_ECHEC_BD = 2 };

enum Famille : int {
  SPEC_REACTIONS = 1,
  SPEC_DEPLA_BARRES = 2,
  SPEC_EFFORTS_BARRES = 3,
  SPEC_CONTRAINTES = 4,
  SPEC_PRESSIONS = 5,
  SPEC_CONTR_GEN = 6,
  SPEC_DEPLA_NOEUDS = 7,
  SPEC_FORCES_NOEUDS = 8,
  SPEC_ACCEL_NOEUDS = 9,
  SPEC_VITES_NOEUDS = 10,
};
inline constexpr int SPEC_NB_FAMILLES = 10;
// The combined support reactions in each support's own axes (support,
// component), stored beside the families: a combined value is a magnitude
// per direction, so the table in the supports' axes is combined there, not
// turned from the global one. Per mode the reactions keep their signs and
// turn: no table of modes has this kind.
inline constexpr int SPEC_REACTIONS_LOCALES = SPEC_NB_FAMILLES + 1;
// The combined table of a family is stored under this code plus the kind.
inline constexpr int SPEC_CODE_COMB = 100;

// The effects of one mode (or the combined effects of a case): one table per
// family, index kind - 1; a table with no element is absent.
using EffetsSpectre = std::array<Tableau, SPEC_NB_FAMILLES>;

// The names of the two entities of case n.
std::string SPEC_NOM_MODES(std::int32_t n);
std::string SPEC_NOM_COMB(std::int32_t n);

// Writes the table of kind k of every mode of the list under case n.
void SPEC_TABSPEC_MODE_ECRIRE_EN_BD(const std::vector<EffetsSpectre>& modes, std::int32_t n, int k, int& ier);
// Reads the table of kind k of every mode into the list (sized to the stored
// count); trouve false (status 0) when the kind is not stored for the case.
void SPEC_TABSPEC_MODE_LIRE_EN_BD(std::vector<EffetsSpectre>& modes, std::int32_t n, int k, bool& trouve, int& ier);
// The combined table of kind k of case n.
void SPEC_TABSPEC_COMB_ECRIRE_EN_BD(const Tableau& t, std::int32_t n, int k, int& ier);
void SPEC_TABSPEC_COMB_LIRE_EN_BD(Tableau& t, std::int32_t n, int k, bool& trouve, int& ier);

// ---- the output selection "+SR00" ----
// Flags by their stored rank (1-based): efforts, displacements,
// accelerations, velocities, reactions, per-mode results, stresses,
// pressures, generalised stresses.
enum Sortie : int {
  SORTIE_EFFORTS = 1,
  SORTIE_DEPLACEMENTS = 2,
  SORTIE_ACCELERATIONS = 3,
  SORTIE_VITESSES = 4,
  SORTIE_REACTIONS = 5,
  SORTIE_MODES = 6,
  SORTIE_CONTRAINTES = 7,
  SORTIE_PRESSIONS = 8,
  SORTIE_CONTR_GEN = 9,
};
inline constexpr int SPEC_NB_SORTIES = 9;

// Stored as: NB_SPEC, LST_NUM_SPEC; ENTIER_RESERVE (0); the nine flags (4-byte
// logicals) in the order of Sortie; NBAR, TAB_NUM_BAR_RESU; NPT, TAB_NB_PE_BAR
// (only when NPT >= 1); N1, a reserved 0, N2, then TAB_XS_BAR row by row.
// A record of the earlier layout (the case list alone) reads as its cases
// with everything else empty.
struct SPEC_RESU_STR {
  std::vector<std::int32_t> LST_NUM_SPEC;      // the computed cases
  std::int32_t ENTIER_RESERVE = 0;
  std::array<bool, SPEC_NB_SORTIES> SORTIES{};  // flag of Sortie k at k - 1
  std::vector<std::int32_t> TAB_NUM_BAR_RESU;  // user numbers of the bars to list; empty: every bar
  std::vector<std::int32_t> TAB_NB_PE_BAR;     // study points of internal bar i at i - 1
  std::int32_t N1 = 0, N2 = 0;                 // extents of TAB_XS_BAR
  std::vector<double> TAB_XS_BAR;              // row i (internal bar), column j: at (i - 1) * N2 + j - 1
  double XS(std::int32_t i, std::int32_t j) const { return TAB_XS_BAR[std::size_t((i - 1) * N2 + (j - 1))]; }
};

void SPEC_TABSPEC_ECRIRE_RESU_BD(const SPEC_RESU_STR& r, int& ier);
// Empties r, then reads it; trouve false (status 0) when none is stored.
void SPEC_TABSPEC_LIRE_RESU_BD(SPEC_RESU_STR& r, bool& trouve, int& ier);

// The computed cases: read (empty when none is stored), and the cases of a
// run added to them with the run's study-point tables (the flags and the bar
// list are cleared: a new run lists everything again).
void SPEC_TABSPEC_LIRE_CAS(std::vector<std::int32_t>& cas, int& ier);
void SPEC_TABSPEC_AJOUTER_CAS(const std::vector<std::int32_t>& nouveaux, int& ier,
                              const SPEC_RESU_STR* points = nullptr);
// The results command's choice: the flags and the bars to list, the rest of
// the stored selection kept.
void SPEC_TABSPEC_FIXER_SORTIE(const std::array<bool, SPEC_NB_SORTIES>& sorties,
                               const std::vector<std::int32_t>& barres, int& ier);

// Installs the entry through which the results writer and the generalised
// stresses read a combined table by its code (100 + kind).
void SPEC_TABSPEC_INSTALLER_VOISINS();

}  // namespace TABSPEC_SPECTRE_BD_MOD
