// DZZ_TABMODS_MODE_CRITIQUE_BD_MOD: the buckling mode table and its record
// "+DZZ0".
//
// TABMODS holds the modes of the last critical-load run (critical
// coefficient, participation factor, generalised geometric stiffness,
// participation ratio and its running sum, node table of the shape), the two
// output flags of the listing, the parameter-file settings (largest number of
// modes, option on tensile forces) and the abscissae of the bars' result
// points. The module holds no table: each user keeps its own and exchanges it
// through "+DZZ0", sub-entity 1, one sequence of typed transfers:
//
//   NB_MODE, NB_MODE_MAX (int); RIGIDITE_TOT (real); OK_SORTIE_FREQUENCE,
//   OK_SORTIE_DEPLACT, OK_N_TRACTION (logical); r, r ints TAB_NUM_BAR_RESU;
//   per mode: NC, ALPHA, MPHI, TAUX_PART, CUMUL_TAUX_PART (reals), d1, d2,
//   TAB_DEPLA_N by columns, g1, g2, TAB_DEPLA_N_GD_SD by columns; p1, the
//   reserved int (g2 of the last mode written, 0 without mode), p2, then
//   TAB_XS_BAR row after row.
//
// Written at start-up (no mode) by the parameter-file reader, replaced by the
// writer of buckling results; read by the solvers (start vectors), the
// listing, the extraction and the drawing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DZZ_TABMODS_MODE_CRITIQUE_BD_MOD {

// The shape arrays and abscissae (see VP_RESULTATS_PROPRES_MOD): n1 x n2
// (x n3) by columns, 0 x 0 absent.
using Tableau = VP_RESULTATS_PROPRES_MOD::Tableau;

// One buckling mode. TAB_DEPLA_N: node (internal number) x component.
struct MODE_STR {
  double NC = 0, ALPHA = 0, MPHI = 0, TAUX_PART = 0, CUMUL_TAUX_PART = 0;
  Tableau TAB_DEPLA_N, TAB_DEPLA_N_GD_SD;
};

struct TABMODS {
  std::int32_t NB_MODE_MAX = 0;
  double RIGIDITE_TOT = 0;
  bool OK_SORTIE_FREQUENCE = false, OK_SORTIE_DEPLACT = false, OK_N_TRACTION = true;
  std::vector<std::int32_t> TAB_NUM_BAR_RESU;
  std::vector<MODE_STR> MODES;  // modes 1..NB_MODE at [0..NB_MODE-1]
  Tableau TAB_XS_BAR;           // bar x point abscissae
};

enum Statut : int { DZZ_OK = VP_RESULTATS_PROPRES_MOD::VP_OK, DZZ_ECHEC_BD = VP_RESULTATS_PROPRES_MOD::VP_ECHEC_BD };

// ---- database ---------------------------------------------------------------------
// Replaces sub-entity 1 of "+DZZ0" by the table (a mode without a second node
// table is given a 1 x 1 zero one). Code 0 or 2.
void DZZ_TABMODS_ECRIRE_EN_BD(TABMODS& t, int& code);
// present false, table untouched, when "+DZZ0" holds no table (or cannot be
// opened); otherwise the table is emptied and read. Code 0 or 2.
void DZZ_TABMODS_LIRE_EN_BD(TABMODS& t, bool& present, int& code);
// Existence and the stored number of modes only. Code 0 or 2.
void DZZ_TABMODS_RECHERCHE_EN_BD(bool& present, std::int32_t& nb_mode, int& code);

// ---- table ------------------------------------------------------------------------
// No mode, flags false, RIGIDITE_TOT 0, OK_N_TRACTION true; NB_MODE_MAX kept.
void DZZ_TABMODS_VIDER(TABMODS& t);
void DZZ_MODS_VIDER(MODE_STR& m);
inline std::int32_t DZZ_TABMODS_NB_MODE(const TABMODS& t) { return std::int32_t(t.MODES.size()); }
// The record's modal stiffness MPHI x ALPHA x ALPHA.
inline double DZZ_TABMODS_RIGIDITE_MODALE_GEN_MOD_STR(const MODE_STR& m) { return m.MPHI * m.ALPHA * m.ALPHA; }
// Mode i (1..NB_MODE) copied into m; an empty record otherwise.
void DZZ_TABMODS_LIRE_MODE_STR(const TABMODS& t, int i, MODE_STR& m);
// Mode i as one vector node after node: v((r-1) d2 + c) = TAB_DEPLA_N(r, c);
// positions beyond d1 x d2 are kept; nothing when i is outside 1..NB_MODE.
void DZZ_TABMODS_LIRE_TAB_VDEPLA_MODE(const TABMODS& t, int i, std::span<double> v);
// Copies TAB_DEPLA_N of mode i into the leading d1 x d2 of `table` (at least
// that large); nothing outside 1..NB_MODE.
void DZZ_TABMODS_LIRE_TAB_DEPLA_MODE(const TABMODS& t, int i, Tableau& table);
// Copies TAB_DEPLA_N of the record into the leading d1 x d2 of `table`;
// other positions are kept; nothing when d1 or d2 is 0.
void DZZ_TABMODS_LIRE_DEPLA_MODE(const MODE_STR& m, Tableau& table);
// The counts of TAB_XS_BAR (0 and 0 without one) for each count asked; with
// `tab`, its leading rows x columns are filled from TAB_XS_BAR (a shape
// larger than the stored one takes only what is stored).
void DZZ_TABMODS_LIRE_TAB_XS_BAR(const TABMODS& t, std::int32_t* nb_lignes, std::int32_t* nb_colonnes,
                                 Tableau* tab = nullptr);
// The displacements of both ends of every active bar for mode i (1..NB_MODE):
// TAB_DEPLA_B(bar, component, end), end 1 the origin; inactive bars 0. The
// model is first activated in the kernel (materials from the database), and
// stays so. Code 0, the activation's code (TAB_DEPLA_B untouched), or the
// kernel's code when an active bar's end nodes cannot be read: `barre` is
// then that bar's number, the bars before it filled and the rest 0.
void DZZ_TABMODS_LIRE_DEPLA_BARRES(const TABMODS& t, int i, Tableau& TAB_DEPLA_B, std::int32_t& barre, int& code,
                                   VUES::VueK KB, VUES::VueV WB);
// Appends a copy of the record; false when memory cannot be had.
bool DZZ_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(TABMODS& t, const MODE_STR& m);
// Replaces mode i (1..NB_MODE) by a copy of the record.
void DZZ_TABMODS_MODIFIER_MODE_STR_AU_TABMODS(TABMODS& t, const MODE_STR& m, int i);

// The start-up table: no mode, the parameter file's largest number of modes
// (a negative value taken as 1) and tensile option, written to "+DZZ0".
void DZZ_TABMODS_ECRIRE_INITIAL(std::int32_t nb_mode_max, bool ok_n_traction, int& code);

}  // namespace DZZ_TABMODS_MODE_CRITIQUE_BD_MOD
