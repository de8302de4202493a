// The data of a fire bar for one pass of the hot mechanics (part of
// FEU_CARA_SECANTE_MOD): its section, the cell mesh and temperatures of the
// section under the fire, its concrete, its rebars and the tendons crossing
// it, the mean of its forces over its study sections; and the tables a fire
// case's iteration keeps by bar.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_REPERE.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace FEU_CARA_SECANTE_MOD {

// ---- tables of a fire case's iteration ---------------------------------------------------
// Owned by the fire load case resolution for the whole case, by internal bar
// number b (1..nbar): CARA0 the 16 cold characteristics (1 Sx, 2 Sy, 3 Sz,
// 4 J, 5 Iy, 6 Iz, 7 polar inertia, 8-10 and 11-13 the cold end
// eccentricities, 14 the cold angle, 15-16 the torsion-centre offsets); SX0
// the cold area law SX(1..3); PCDG the thermal frame (yG, zG, angle);
// DEF_THERM the equivalent thermal strain plane and DEF_THERM_PREC the total
// plane in the thermal frame (nkr each); EPS0PFROID the tendons' cold
// reference strains (ncabmax per bar). barre_echec: the user number of the
// bar whose step stopped the last pass, 0 when none did.
struct TablesFeu {
  std::int32_t nbar = 0, nkr = 0, ncabmax = 0;
  std::int32_t barre_echec = 0;
  std::vector<double> CARA0, SX0, PCDG, DEF_THERM, DEF_THERM_PREC, EPS0PFROID;
  // Every table for nbar bars with nkr strain components, zero.
  void allouer(std::int32_t n, std::int32_t k) {
    nbar = n;
    nkr = k;
    CARA0.assign(std::size_t(16 * n), 0.0);
    SX0.assign(std::size_t(3 * n), 0.0);
    PCDG.assign(std::size_t(3 * n), 0.0);
    DEF_THERM.assign(std::size_t(k * n), 0.0);
    DEF_THERM_PREC.assign(std::size_t(k * n), 0.0);
  }
  void allouer_cables(std::int32_t m) {
    ncabmax = m;
    EPS0PFROID.assign(std::size_t(m) * std::size_t(nbar), 0.0);
  }
  double& cara0(std::int32_t b, int c) { return CARA0[std::size_t(16 * (b - 1) + c - 1)]; }
  double cara0(std::int32_t b, int c) const { return CARA0[std::size_t(16 * (b - 1) + c - 1)]; }
  std::span<double> ligne_cara0(std::int32_t b) { return std::span(CARA0).subspan(std::size_t(16 * (b - 1)), 16); }
  std::span<const double> ligne_cara0(std::int32_t b) const {
    return std::span(CARA0).subspan(std::size_t(16 * (b - 1)), 16);
  }
  std::span<const double> sx0(std::int32_t b) const { return std::span(SX0).subspan(std::size_t(3 * (b - 1)), 3); }
  std::span<double> sx0(std::int32_t b) { return std::span(SX0).subspan(std::size_t(3 * (b - 1)), 3); }
  std::span<double> pcdg(std::int32_t b) { return std::span(PCDG).subspan(std::size_t(3 * (b - 1)), 3); }
  std::span<double> def_therm(std::int32_t b) {
    return std::span(DEF_THERM).subspan(std::size_t(nkr * (b - 1)), std::size_t(nkr));
  }
  std::span<const double> def_therm(std::int32_t b) const {
    return std::span(DEF_THERM).subspan(std::size_t(nkr * (b - 1)), std::size_t(nkr));
  }
  std::span<double> def_therm_prec(std::int32_t b) {
    return std::span(DEF_THERM_PREC).subspan(std::size_t(nkr * (b - 1)), std::size_t(nkr));
  }
  std::span<double> eps0pfroid(std::int32_t b) {
    return std::span(EPS0PFROID).subspan(std::size_t(ncabmax) * std::size_t(b - 1), std::size_t(ncabmax));
  }
};

// ---- mean bar forces ----------------------------------------------------------------------

// Statuses of the mean forces.
inline constexpr int EM_COMPTE = 11;     // the bar's study sections cannot be counted
inline constexpr int EM_LECTURE = 12;    // a study section cannot be read
inline constexpr int EM_SANS_EFFORT = 13;  // no study section carries forces over a length

// Result kind of the fire cases.
inline constexpr int RESU_CAS_FEU = 15;

// The fire case's results record read once for a pass over the fire bars,
// with the rank of each bar's user number in it (the last that carries it):
// each bar then reads its sections from it, not the whole record again.
struct ResultatsCas {
  std::int32_t cas = 0;
  QOR_RESU_RESULTATS::RESU_STR r;
  std::unordered_map<std::int32_t, std::int32_t> rangs;
  int ier = 0;  // the read's status, as the section reader gives it (LIR_NON_LU, LIR_CAS_INVALIDE)
};
// Reads the results of fire case `cas` into `lus`.
void LOC_LIRE_RESULTATS_CAS(std::int32_t cas, ResultatsCas& lus);
// The mean along bar `barre` (user number) of the forces that the results of
// fire case `cas` hold at its study sections: trapezoidal integral from the
// first to the last section carrying forces, over the length between them;
// a single such section gives its own forces. EFF_MOY holds one value per
// component (N, Vy, Mz in a plane frame; all six in space); IOK receives the
// flags of the last section read. Statuses 11 and 12 after message 2126,
// 13 after message 2153; a failed read keeps the mean of the sections before.
// With `lus` (the case's record read once) the sections come from it, with
// the same values and statuses.
void LOC_CALCUL_EFF_MOYEN(std::int32_t barre, std::int32_t cas, std::span<std::int32_t> IOK,
                          std::span<double> EFF_MOY, int& ier, ResultatsCas* lus = nullptr);

// The factor from MPa to the stress unit of a material's unit code: 101
// MPa, 102 t/m2, 103 kN/m2; 1 for any other code.
double LOC_UNIT(std::int32_t code);

// ---- the data of a fire bar ----------------------------------------------------------------

// The cell mesh of a fire section, oriented for the problem type, and its
// temperature fields under a fire (the current and the highest reached,
// one per cell).
struct SectionLue {
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE MAILLAGE;
  std::vector<double> TMAILLE, TMAILLEX;
};
// The sections as a fire case read them: read once per case, not once per
// bar and pass (the fields do not change while the case iterates), and
// shared by the bars of each section, not copied to them. Entries stay in
// place while the fire is the same (the bars of a pass point to them).
struct CacheSections {
  std::int32_t feu = 0;
  std::map<std::int32_t, SectionLue> sections;
  std::int64_t lectures = 0;  // sections read from the database
};

// Everything known of one fire bar for one pass: identity, cold geometry,
// section, cell temperatures and mesh, concrete, rebars (first layout) and
// tendons crossing it (placed at mid-bar), mean forces.
struct DonneesBarre {
  std::int32_t barre = 0, ext = 0, section = 0;
  std::array<double, 6> EXC{};  // cold e1, e2
  double beta = 0;
  double taille1 = 0, taille2 = 0, ALPHA = 0;
  std::int32_t materiau = 0, num_maillage = 0, genre = 0;  // genre: the section's kind
  // The section's mesh and temperatures: the case's cache entry when the
  // bar was read with one (shared), else the bar's own.
  const SectionLue* SECTION_PARTAGEE = nullptr;
  SectionLue SECTION_PROPRE;
  const SectionLue& section_lue() const { return SECTION_PARTAGEE ? *SECTION_PARTAGEE : SECTION_PROPRE; }
  const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& maillage() const { return section_lue().MAILLAGE; }
  std::span<const double> tmaille() const { return section_lue().TMAILLE; }
  std::span<const double> tmaillex() const { return section_lue().TMAILLEX; }
  double cdg[2] = {0, 0};
  std::array<double, 6> POS{};
  std::array<double, 9> REPERE_FROID{};
  double fck = 0, dilatation = 0;
  bool siliceux = false, traction = false;
  std::int32_t NT = 0;
  std::vector<double> TAB_PAS, TAB_AS, TAB_ES, FSYKAS, EPS0AS, TAB_TEMPAS;
  std::vector<std::int32_t> CHAUD_FROID, BAR_TORON, CLASSES;
  std::int32_t NCAB = 0;
  std::vector<std::int32_t> TAB_NUM_CAB, CHAUD_FROID_P, BAR_TORON_P;
  std::vector<double> TAB_PAP, TAB_RAY_CAB, TAB_AP, TAB_EP, FSYKAP, EPS0AP, TAB_TEMPAP;
  int code_orientation = 300;
  std::vector<double> EFF_MOY;
};

// Statuses of the bar data beyond those of the steel items and mean forces:
// 1 section absent (2142), 2 unreadable (2143), 3 and 4 temperatures
// unreadable (2126), 5 and 6 material (2144, 2145), 25 fck (2160), 7 and 8
// rebar layout (2146, 2147; 8 also for the case record or a cable missing),
// 27 the section's mesh cannot be read (2139/12), 28 no temperatures for
// the section and fire, or not one per cell (2159).
inline constexpr int DB_LECTURE_ARMATURE = 8;
inline constexpr int DB_MAILLAGE = 27;
inline constexpr int DB_TEMPERATURES = 28;

// The data of fire bar `barre` (record `rec` of the fire-section table) for
// fire `feu`, fire case `cas`, on the record `chargement` (phase flag) of the
// case. IOK: the flag list of the mean forces.
void LOC_DONNEES_BARRE(int type, std::int32_t barre, const FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec,
                       std::int32_t feu, std::int32_t cas, std::int32_t chargement, bool phase,
                       const TablesFeu& T, std::span<std::int32_t> IOK, VUES::VueV WB, VUES::VueK KB,
                       DonneesBarre& d, int& ier, CacheSections* cache = nullptr, ResultatsCas* lus = nullptr);

}  // namespace FEU_CARA_SECANTE_MOD
