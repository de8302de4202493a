// QOR_DYN_RESU_MOD: stresses, foundation pressures and generalised stresses
// at the study points of the bars, from the kernel's current solution.
// Shared by the spectrum run (at every mode) and the time histories (at
// every step).
//
// Tables (bar, component, position), sized by the caller: stresses at the
// 2 DIM - 2 extreme fibres (the static results' formula on the section's
// inverse constants and fibre distances), pressures 2 DIM - 2 components
// (the foundation stiffness of each direction times the displacement along
// it, in the bar's axes). With ends_only, a bar's first study point goes to
// position 1 and its last to position 2; otherwise point k to position k.
// An inactive bar, a bar without active fibres (no stresses) and a bar not
// on elastic foundation (no pressures) keep zeros; a point that keeps only
// displacements has no stresses, one that keeps only efforts no pressures.
// A section that cannot be read at a point's abscissa: message 2012 with the
// bar's number, and that point stays zero.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"

namespace QOR_DYN_RESU_MOD {

using Tableau = VP_RESULTATS_PROPRES_MOD::Tableau;

// The effects of a bar's end study points as QRN_LECT_EFFETS_PTE gives
// them (efforts of convention 1, displacements in global axes), read once
// for a step by its caller: entry 2 (b - 1) + position - 1 for bar b,
// position 1 its first study point, 2 its last; e non-zero for a point not
// read (an inactive bar, a bar without points).
struct EffetPoint {
  int e = 1, barre = 0, type = 0;
  double x = 0.0;
  std::array<double, 6> F{}, D{};
};
using EffetsExtremites = std::vector<EffetPoint>;

// What a bar's stresses and pressures take of its section and fibres, the
// same at every step: read at a caller's first call and kept by it.
struct SectionBarre {
  bool fibres_actives = false;
  std::vector<double> vw;
  std::array<int, 4> icar{};
  double L = 0.0;
  std::array<double, 8> caras{};
};
struct SectionsBarres {
  std::vector<SectionBarre> barres;
  bool lues = false;
};

// With `lus` (and ends_only) the end points' effects are taken from it
// instead of being read again; with `sections` the bars' sections are read
// once into it and taken from it afterwards.
// `fils` threads (with `lus`, ends_only and `sections`) share slices of
// bars: the same results whatever the number.
void QOR_DYN_RESULTS(Tableau& TAB_CTR_B, Tableau& TAB_PRESS_B, VUES::VueV WB, VUES::VueK KB, bool ends_only = true,
                     const EffetsExtremites* lus = nullptr, SectionsBarres* sections = nullptr,
                     std::size_t fils = 1);
// The sections of the first nb_barres bars read into `sections`.
void QOR_DYN_SECTIONS_LIRE(SectionsBarres& sections, int nb_barres, VUES::VueV WB, VUES::VueK KB);

// Bars a slice of the per-bar passes takes: f(b1, b2) for bars 1..nb in
// slices of DYN_BARRES_TRANCHE on `fils` threads of the pool (one call
// f(1, nb) for one thread). Each slice must write only its own bars'.
inline constexpr int DYN_BARRES_TRANCHE = 256;
void QOR_DYN_PAR_TRANCHES(int nb, std::size_t fils, const std::function<void(int b1, int b2)>& f);

// Every stored generalised-stress definition, in ascending number; none
// when there is none. The definitions are read through the results
// writers' entries (their owner sits beside this folder); a run reads them
// once. Their owner absent: warning 2190 and none (ier 0); a definition that
// cannot be read: none and the reader's status in ier.
std::vector<BD_VOISINS_RESULTATS_MOD::DefinitionContrG> QOR_DYN_CTRG_DEFINITIONS(int& ier);

// Generalised stresses (bar, rank r of the definition in `defs`, position),
// with the points chosen as above: at a point that keeps efforts, for a
// definition applied to the bar, the sum of its coefficients at the point's
// relative abscissa times the point's efforts (read with
// `convention_effort` as QRN_LECT_EFFETS_PTE), plus its constant; 0
// elsewhere. With no definition the table is left as passed.
// `lus` as above (its efforts being those of convention 1).
void QOR_DYN_CTRG_RESULTS(Tableau& TAB_CTRG_B, std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> defs,
                          VUES::VueV WB, VUES::VueK KB, bool ends_only = true, int convention_effort = 0,
                          const EffetsExtremites* lus = nullptr);

}  // namespace QOR_DYN_RESU_MOD
