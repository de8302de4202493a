// FB0_GESTION_RET_FLUAGE_MOD: creep and shrinkage of concrete bars followed
// fibre by fibre through a construction phasing.
//
// Every study point of a concrete bar is replaced by 2 fibres (plane frames
// and grids) or 4 (space frames) that carry the section's area, centroid and
// second moments; exposure set j is that of the face (the corner, in space
// frames) of fibre j: fibre j creeps under it, and takes the faces' shrinkage
// interpolated to its own place. At a
// date step the shrinkage and creep of each fibre give free strains; the
// section takes the generalised strains they amount to (imposed-deformation
// loads of kind 12 of the current load case) and the fibres keep the
// self-equilibrated stress of the difference.
//
// Module data: the last interval dD of the date update (days). The current
// date is the phasing's (PHAS_GERE_MOD::PHAS_DATE_COURANTE, saved and
// restored with a phasing state); FB0_GERE_DATE_COURANTE is its door here.
// The fibres live in the store FB00_RET_FLUAG_FIB_MOD.
//
// Called by the phase executor through CHG_VOISINS_FLUAGE_MOD (store start,
// fibres of a bar put into service) and by the date update.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FB0_GESTION_RET_FLUAGE_MOD {

inline double FB0_DERNIER_INTERVALLE = 0.0;  // dD, days

// Largest fibre count of a section (space frames).
inline constexpr std::int32_t NB_FIB_MAX = 4;

enum Statut : int {
  FB0_OK = 0,
  FB0_BARRE = 2,          // bar number outside the model, length unreadable
  FB0_POINT = 2,          // study-point number outside 1..count
  FB0_NON_INITIALISE = 3, // the store was not started (fibres)
  FB0_ILLISIBLE = 3,      // the bar's record cannot be read (history)
  FB0_INACTIF = 4,        // the bar (or the point) has no fibres
  FB0_SECTION = 6,        // no active fibre record, or faces at distances not positive
  FB0_DEFINITION = 7,     // the fibres of a point could not be defined
  FB0_LIGNES = 10,        // fibre table of another row count; outputs too short
  FB0_COLONNES = 20,      // fibre table without 12 columns
};

// mode 1 sets the current date to `date`, any other returns it in `date`.
void FB0_GERE_DATE_COURANTE(int mode, double& date);

// Starts the store for a phasing: 12 values per fibre, no fibres at any
// study point, one empty record per bar. Status 0, or 1 (allocation).
void FB0_INIT_GESTION_FIBRES(int& ier);

// Fibres of a study point: mode 1 defines nb_fib fibres (SI, YI, ZI; ZI only
// in space frames; history back to zero), mode -1 returns the count, other
// modes the count and SI, YI, ZI. nb_pe_barre: slots to create for the bar
// (mode 1). Statuses as Statut (and 1, 2, 10 of the store).
void FB0_GERE_FIBRES_SE(int mode, std::int32_t barre, std::int32_t point, std::int32_t nb_pe_barre,
                        std::int32_t& nb_fib, std::span<double> SI, std::span<double> YI, std::span<double> ZI,
                        int& ier);

// Creep history of the fibres of a study point, the nine arrays DFI, PF1..PF7,
// CTI (at least one entry per fibre): mode 1 stores them, mode 2 records a
// step (DFI and CTI added, PF replaced), other modes read them and nb_fib.
using Historique = std::array<std::span<double>, 9>;
void FB0_GERE_FLUAGE_SE(int mode, std::int32_t barre, std::int32_t point, std::int32_t& nb_fib, const Historique& H,
                        int& ier);

// The fibres of a study point and their history as the phasing state tables
// keep them: nb_fib fibres, then column by column (nb_fib reals each) SI, YI
// (and ZI in space frames), DFI, PF1..PF7, CTI. Reading: nb_fib 0 and no
// column for a point without fibres (the store not started, the bar without
// a creep or shrinkage law). Storing defines the point's fibres (the bar's
// slots created as FB0_INIT_FLUAGE_BARRE creates them) with that history.
// Statuses: 0; those of FB0_GERE_FIBRES_SE and FB0_GERE_FLUAGE_SE;
// FB0_LIGNES for columns too short or a fibre count above NB_FIB_MAX.
void FB0_LIRE_FIBRES_ETAT(std::int32_t barre, std::int32_t point, std::int32_t& nb_fib, std::vector<double>& colonnes,
                          int& ier);
void FB0_FIXER_FIBRES_ETAT(std::int32_t barre, std::int32_t point, std::int32_t nb_fib,
                           std::span<const double> colonnes, int& ier);

// Defines the fibres of every study point of internal bar `barre` from its
// section and starts their history. Status 0, the kernel's reading status,
// 6 or 7.
void FB0_INIT_FLUAGE_BARRE(std::int32_t barre, VUES::VueV WB, VUES::VueK KB, int& ier);

// What the date step of a bar needs of its material (per exposure set j,
// 1..NB_FIB_MAX): humidity %, mean radius cm, notional size mm,
// reinforcement ratio, final shrinkage (in/out), absorbed water l/m3.
struct Exposition {
  std::array<double, NB_FIB_MAX> ROH{}, RM{}, H{}, ROS{}, ERF{}, EA{};
};
struct BetonBarre {
  std::int32_t loi_fluage = 0, temps_equivalent = 0, loi_retrait = 0;
  double age_activation = 0;
  double Eb = 0;  // the bar's modulus at the new date (stress redistribution)
  double E = 0;   // the modulus of the creep law (28 days, or given)
  double fc28 = 0, fck = 0;
  std::int32_t ciment = 0;
};

// What a failed date step of a bar met: the fibres of a study point (none,
// or a store that cannot keep their step), the law of a fibre, or the bar's
// study sections (their definition, characteristics or loads).
enum class Echec { AUCUN, FIBRES, LOI, SECTION };

// One date step of internal bar `barre`: dt days from the concrete's age t.
// Adds the bar's imposed-deformation loads to the current load case and
// records each fibre's step. Status 0; 2 bad bar or length; a law's status
// + 2; a reader's or the store's status unchanged. echec, when given, says
// which of them failed (the statuses alone overlap).
void FB0_DEFORMFLUAGERETRAITSSDEFORMBETON(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, std::int32_t barre,
                                          const BetonBarre& beton, std::int32_t nb_sets, double dt, double t,
                                          Exposition& expo, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB, int& ier,
                                          Echec* echec = nullptr);

}  // namespace FB0_GESTION_RET_FLUAGE_MOD
