// QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD: the resolution of one fire load case.
//
// The fire case names a fire and a load case or phase. That record is run
// cold (results kind 15 under the fire case number), the bars' data are saved
// and their cold characteristics read (TAB_CARA0, TSX0), the temperature
// fields of the fire sections computed; then the fixed point: the hot secant
// characteristics of the fire bars from the last solved state
// (FEU_CARA_SECANTE_MOD::FEU_CARA_SECANTE), the iteration's phasing record
// rebuilt from the unchanged source (the loads on fire bars restated on the
// hot axis, one imposed thermal deformation per fire bar) and run, until the
// fire bars' thermal deformations settle or the iteration limit is passed.
//
// The iteration's phasing record is the run's own work, never the user's
// data: it is run from memory as the record it was built from, and kept as
// the fire case's record of its last iteration ("+INCENDIE_CHG", key the
// fire case number), apart from the user's load cases and phases, which it
// neither lists, nor numbers, nor replaces.
//
// A case whose section step finds a fire bar without stiffness left (2152)
// has failed: the structure cannot carry its load at that duration. That
// is a result: its results are stored marked "RUINE barre N : reason", the
// record of how it ended says so with the bar and the reason, and the run
// goes on with the next case.
//
// Statuses of the resolution: 0; 8 cable count (a record or a cable
// missing); 10 cold run failed; 11 phasing load not built; 15 grid refused;
// 20 temperature fields not computed; 25 an iteration's run failed; 100 hot
// results not written; 101 not converged within the iteration limit (the
// hot record marked so); 102 failed (marked so); the called parts' own codes
// otherwise.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_MOD.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD {

// The work state of one fire case's resolution, made by it and passed to
// the bar activations of the runs it makes: whether its iterations run (an
// activation then keeps the hot law the kernel holds) and the constants of
// the perimeter sections its bars have had.
struct FEU_CONTEXTE_CALCUL {
  bool ITERATION_EN_COURS = false;
  SEC_SECTION_MOD::SEC_CONSTANTES_CONNUES CONSTANTES;
};

// Stages of a run's time table (--chrono): the temperature fields; the hot
// section mechanics and the iteration's loading (the runs of the loading
// count in the solver's own stages).
inline constexpr const char* ETAPE_TEMPERATURES = "temperatures";
inline constexpr const char* ETAPE_MECANIQUE = "mecanique_chaude";

// Statuses.
inline constexpr int RS_DEJA_SIGNALE = -1;  // a run of the loading stopped after a message that says why
inline constexpr int RS_CABLES = 8;
inline constexpr int RS_FROID = 10;
inline constexpr int RS_CHARGE = 11;
inline constexpr int RS_GRILLE = 15;
inline constexpr int RS_TEMPERATURES = 20;
inline constexpr int RS_ITERATION = 25;
inline constexpr int RS_ECRITURE = 100;
inline constexpr int RS_NON_CONVERGE = 101;
inline constexpr int RS_RUINE = 102;
// A fire section's material lacks a value its heat transfer needs (its
// message names the material and the value): the case is not computed, its
// cold results are kept marked as not converged, the other cases run.
inline constexpr int RS_MATERIAU_INCOMPLET = 103;
// Statuses of the phasing load and the hot bar loads.
inline constexpr int CH_BARRE_ABSENTE = 10;
inline constexpr int CH_SOURCE_ABSENTE = 30;
inline constexpr int CH_AJOUT = 5;
inline constexpr int CH_FORME = 1;
inline constexpr int CH_NOEUDS = 2;

// The work-block views a phasing load hands to the hot bar loads: VA the
// whole block, KB and WB the kernel's tables (computation stack), VB the
// other real view of the stack.
struct Vues {
  VUES::VueV VA;
  VUES::VueK KB;
  VUES::VueV WB;
  VUES::VueV VB;
};

// Appends one instruction: code, NPARAM (the record keeps NPARAM values of
// `param`, zeros past its end), NLIST and, when positive, `liste`; no titles,
// the other integers 0. ier 5 when the record cannot take it.
void LOC_AJOUTER_CHARGE_LISTE(std::int32_t code, std::int32_t nparam, std::span<const double> param,
                              std::int32_t nlist, std::span<const double> liste,
                              QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r, int& ier);

// Restates bar load instruction `code` (parameters TAB_PARAM_ACT, NPARAM of
// them, overwritten with the restated values) for fire bar `barre` (internal
// number; `num_ext` its user number as listed) on its hot axis and appends
// the result to `r`, each instruction listing that one bar: forces and
// imposed deformations (3 to 8) moved from the cold to the hot axis, a
// gradient (10) kept or turned and followed by the uniform temperature it
// gives at the shifted axis, a self weight (11) as linear loads. Other codes
// append nothing.
void LOC_MODIFIER_ET_AJOUTER_CHGMT_BARRES(std::int32_t code, double num_ext, std::int32_t barre,
                                          const FEU_CARA_SECANTE_MOD::TablesFeu& T, std::int32_t nparam,
                                          std::span<double> TAB_PARAM_ACT, QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r,
                                          int& ier, const Vues& v);

// Builds into `r` the iteration's phasing record from source record `source`
// (phase flag `phase`), without a title: bar loads on fire bars restated, on
// the other bars kept in one instruction, other instructions copied, one
// imposed deformation per fire bar (coefficient `coef` times its column of
// TAB_DEF_THERM), the closing word; then keeps it as the record of fire case
// `cible`'s last iteration. Nothing is kept on a failure. Statuses 30
// (source absent), 10 (a bar listed is not defined), 5, the fire-section
// table's, the hot bar loads', 2 the write's.
void LOC_CHG_INCENDIE(std::int32_t source, bool phase, std::int32_t cible, double coef,
                      const FEU_CARA_SECANTE_MOD::TablesFeu& T, const Vues& v, QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r,
                      int& ier);

// The record of fire case `cas`'s last iteration: its phase flag (the
// family of the record it was built from) and the record. Status 0 or 2.
inline constexpr const char* CHARGE_ITERATION_ENTITE = "+INCENDIE_CHG";
void FEU_LIRE_CHARGE_ITERATION(std::int32_t cas, bool& phase, QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r, bool& existe,
                               int& ier);

// Largest number of tendons crossing one active fire bar (a cable without a
// bar list counts for every bar, a bar listed twice twice). Status 8 after
// message 2147 when record `numero` or a cable of the tension-state table is
// missing.
void LOC_GET_NOMBRE_CABLE_PAR_BARRE_MAX(bool phase, std::int32_t numero, std::int32_t& nb_max, int& ier);

// Record of how a fire case ended, key the fire case number: converged
// (logical), the number of iterations run, then the failure: the user
// number of the bar that failed (0: the case did not fail) and the reason
// (text). Status 0 or 2.
inline constexpr const char* CONVERGENCE_ENTITE = "+INCENDIE_CV";
struct RUINE_CAS {
  std::int32_t barre = 0;
  std::string raison;
  bool ruine() const { return barre != 0; }
};
void FEU_ECRIRE_CONVERGENCE(std::int32_t cas, bool converge, std::int32_t iterations, int& ier,
                            const RUINE_CAS& ruine = {});
void FEU_LIRE_CONVERGENCE(std::int32_t cas, bool& existe, bool& converge, std::int32_t& iterations, int& ier,
                          RUINE_CAS* ruine = nullptr);

// Resolves fire case `cas` (read by the driver from its record: fire `feu`,
// load case or phase `chargement`, `phase`, thermal strain switch
// `dilatation`). CAR, VA, KA the work block; WB, KB the computation stack
// (also the work-memory zone). titre receives the executed record's title.
void QOR_CALCUL_CHARGE_INCENDIE_RESOLUTION(std::int32_t cas, std::int32_t feu, std::int32_t chargement, bool phase,
                                           bool dilatation, std::string& titre, CAR_MOD::TabCar& CAR,
                                           VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);

}  // namespace QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD
