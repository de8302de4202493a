// FEU_CARA_SECANTE_MOD: the hot section mechanics of fire bars. This part
// holds the driver of one iteration over the fire bars and the storage of
// their hot results; the module's other routines are declared by concept,
// each in a header of its own, in the same namespace:
//   FEU_CARA_SECANTE_LOIS      the laws of heated concrete and steel
//                              (EN 1992-1-2);
//   FEU_CARA_SECANTE_RAIDEURS  the section integrations under a trial strain
//                              plane (concrete cells, rebars or tendons):
//                              resultants and secant stiffnesses;
//   FEU_CARA_SECANTE_PLAN      the strain-plane solver of a heated section;
//   FEU_CARA_SECANTE_ACIERS    the rebars and tendons placed in a section
//                              with their properties and temperatures;
//   FEU_CARA_SECANTE_REPERE    a bar's cold frame and eccentricities;
//   FEU_CARA_SECANTE_BARRE     the gathering of a fire bar's data (section,
//                              mesh and temperatures, concrete, steel items,
//                              the mean of its forces over its study sections)
//                              and the tables of a fire case's iteration.
//
// Signs: total strains positive in extension; stresses, resultants and the
// law strain u positive in compression. Strain plane about the mesh's centre
// of gravity, at (Y, Z) from it: 210 E1 - Y E2; 220 E1 + Y E2; 310
// E1 + Z E2 - Y E3.
//
// Every routine is a pure function of its arguments: the reduction-factor
// tables are constants, and what a caller carries from one iteration to the
// next (the tendons' reference plane strains) goes through its arguments.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "FEU/FEU_CARA_SECANTE_BARRE.hpp"
#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FEU_CARA_SECANTE_MOD {

// What the storage of a bar's hot results receives.
struct ResultatsBarre {
  const DonneesBarre* d = nullptr;
  int type = 0;
  std::span<const double> KR, CARA0, PCDG, DEF_THERM, DEF_TOT;
  double E0 = 0;
  std::span<const double> SIGB, SIGAS, SIGAP;
};
// The hot results table of the fire case: storing one bar (the stored-bar
// count raised by one), writing the table.
struct StockageChaud {
  std::function<void(const ResultatsBarre&, std::int32_t& compte, int& ier)> stocker;
  std::function<void(std::int32_t cas, int& ier)> ecrire;
};

// Status of the storage: the table could not take the record.
inline constexpr int ST_TABLE = 15;

// The hot results of one bar into the fire case's table: its identity, KR
// and their ratios to the cold E0 A, E0 I, the thermal frame (yG; zG and the
// angle in space), the planes, the mean forces, the cold ends, frame, length,
// section height, material expansion, E0, cold constants, the mesh centre,
// every cell (centroid from the mesh centre, stress, temperature, highest
// temperature), rebar and tendon. A bar already in the table is replaced in
// its place, a new one appended; compte raised by one. Status 15 when the
// table cannot grow.
void LOC_STOCKAGE_RESULTATS(FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE& table, const ResultatsBarre& r,
                            std::int32_t& compte, VUES::VueV WB, VUES::VueK KB, int& ier);

// Statuses of the driver.
inline constexpr int CS_E_NUL = 10;
inline constexpr int CS_INSTABLE = 14;
inline constexpr int CS_ECRITURE = 100;
inline constexpr int CS_CABLE_HORS_BARRE = 200;

// One iteration over the active fire bars (internal order): each bar's data,
// the hot strain plane from its mean forces (with tendons, the cold reference
// state first: their reference strains those of iteration 1), the strain and
// (with `repere`) stiffness tests, the thermal tables written back, the
// tendons' tensions corrected, the hot characteristics given to the kernel
// (at the bar's cold E) and to the bar's fire-section record, the axis moved
// by the thermal centre. When every bar passed, a final pass with the frames
// renewed stores each bar's results and the table is written. converge: every
// bar passed (and the final pass made); critere: the stiffness test's state
// (set by an update pass). Statuses: those of the bar data, 10 E <= 0, 14
// (2152), 100 (2126, table not written), 200 (2166, a tendon's cable not
// found in the bar), the kernel facade's.
void FEU_CARA_SECANTE(std::int32_t iteration, bool repere, std::int32_t feu, std::int32_t cas,
                      std::int32_t chargement, bool phase, bool dilatation, TablesFeu& T,
                      const StockageChaud& stockage, VUES::VueV WB, VUES::VueK KB, bool& converge, bool& critere,
                      int& ier, CacheSections* cache = nullptr);

}  // namespace FEU_CARA_SECANTE_MOD
