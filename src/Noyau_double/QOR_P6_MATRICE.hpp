// QOR_P6_MATRICE: the damping matrix C of a time history and its modal part
// CM in the kernel zone, and C's construction from the damping definitions.
//
// Storage. C (block KB(34..41)) and CM (block KB(44..51)) are skyline
// matrices held, like M, MC and KG, in K's equation order
// (QOR_N6_MATRICE): C's profile is merged column by column from K's and M's
// (or K's and CM's), which only means something when all of them number
// their equations alike. Vectors and node ranks in and out are in the
// equation numbering NDL (r - 1) + d. The build entry (QOR_J6_MATRICE)
// calls P6_MAT_C_ALLOUER_DEB_COLS, P6_MAT_C_MAJ_H_COLS_MR,
// P6_MAT_C_FIN_MAJ_H_COLS (C zero on the union of K's and M's profiles),
// P6_MAT_C_CONSTRUIRE_C, then P6_MAT_C_ANNULE_MR for each active rigid
// support. Tables are taken from the kernel stack and reused when they fit.
//
// Construction. Each bar's material names a damping definition (0: none); a
// definition is active when an active bar names it, and damps every degree
// of freedom of those bars' end nodes (D). Two kinds:
//  - Rayleigh: C = p (beta K + alpha M) on D, with the definition's weighting
//    p and pair (alpha, beta); refused when the pair gives a negative ratio
//    p (alpha / 2w + beta w / 2) at a computed mode (status 5, that mode).
//    A second active definition after one of this kind is status 3.
//  - Modal (a definition asking for the energy method, or one with per-mode
//    ratios while modes are computed): with n the last damped mode,
//      C = (2 xi_n / w_n) K + diag(M) [sum_{i<n} f_i phi_i phi_i'] diag(M),
//      f_i = 2 w_i (xi_i - xi_n w_i / w_n),
//    the stiffness term on D, the modal part CM on the damped degrees of
//    freedom that carry mass. For mass-normalised modes and a lumped M this
//    gives phi_i' C phi_j = 2 xi_i w_i delta_ij for i, j <= n, and modes
//    above n a ratio growing as xi_n w / w_n. With a consistent M the part
//    diag(M) phi phi' diag(M) is not M phi phi' M: the ratios of the modes
//    below n are approximate and their cross terms not zero. The ratios
//    come from the definition's own rows (several active definitions of
//    this kind: status 50) or, with the energy method, from its table,
//    shared by any number of definitions. w_i = 2 pi / T_i with T_i the
//    period of computed mode i. Every mode 1..n must have a frequency
//    (status 1, that mode) and a ratio in [0, 1[ (status 4, that mode).
// CM's profile holds only the couplings the modes give between damped
// degrees of freedom with mass; C's profile is then merged from K's and
// CM's. The modes are usually global, so CM (and C, and the effective
// stiffness) reach the full triangle of the massed degrees of freedom.
//
// For the readers of C (the effective stiffness QOR_Q6_MATRICE, the time
// histories): after the build entry succeeded, C is symmetric, held in K's
// order, its supported rows and columns zero; K and M must stay as they were
// built (K unfactorised while C or KT is built from it). Prints nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Memoire/VUES.hpp"

namespace QOR_P6_MATRICE {

enum Statut : int {
  P6_OK = 0,
  P6_PULSATION_NULLE = 1,        // a damped mode has no frequency (objet: the mode)
  P6_RAYLEIGH_SUIVIE = 3,        // an active definition after one of the Rayleigh kind
  P6_TAUX_HORS_BORNES = 4,       // a modal ratio negative, 1 or more, or not a number (objet: the mode)
  P6_RAYLEIGH_NEGATIF = 5,       // the Rayleigh pair gives a negative ratio (objet: the mode)
  P6_MODES_NON_CALCULES = 6,     // ratios given by mode, no mode computed (objet: the definition)
  P6_PLUSIEURS_DEFINITIONS = 50,  // several active definitions of the modal kind without the energy method
  P6_MATRICE_ABSENTE = 45030,    // K or M was never built
};

// One damping definition as the construction reads it.
struct DefinitionC {
  double ponderation = 1.0;  // p, weighting of the ratios and of the pair
  double alpha_m = 0.0;      // alpha, of M (1/s)
  double beta_k = 0.0;       // beta, of K (s)
  bool energie = false;      // the ratios by the energy method are asked for
  int nb_lignes = 0;         // its per-mode rows
};

// The ratios of the modal kind: weighted, one per computed mode (ksi[i - 1]
// for mode i), the last mode the table damps (0: none), and whether they are
// the energy method's.
struct TableModaleC {
  bool energie = false;
  int dernier_mode = 0;
  std::vector<double> ksi;
};

// The damping definitions, the modes and the bars' materials, which live
// above the kernel. Statuses are passed through.
class SourceAmortissement {
 public:
  virtual ~SourceAmortissement() = default;
  // The numbers of the stored definitions, ascending.
  virtual void definitions(std::vector<std::int32_t>& numeros, int& ier) const = 0;
  // The definition number of each kernel bar's material (entry b - 1, 0:
  // none); empty when the bars' materials are not stored.
  virtual void numeros_barres(std::vector<std::int32_t>& numeros, int& ier) const = 0;
  virtual void definition(std::int32_t numero, DefinitionC& d, int& ier) const = 0;
  // The ratios of definition `numero` for the computed modes.
  virtual void table_modale(std::int32_t numero, const DefinitionC& d, TableModaleC& t, int& ier) const = 0;
  // The computed modes: their count, the period (s) and the shape (NEQ values
  // in the equation numbering, mass-normalised as the eigen solver left it)
  // of mode i.
  virtual int nb_modes() const = 0;
  virtual double periode(int i) const = 0;
  virtual void forme(int i, std::span<double> phi) const = 0;
};

// ---- storage -------------------------------------------------------------------------
// C's column-height table zeroed (or taken, NEQ + 1 integers), C marked as
// built anew. Status 0 or 40010.
void P6_MAT_C_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier);
// C's column heights: the larger of K's and M's, column by column.
void P6_MAT_C_MAJ_H_COLS_MR(VUES::VueK KB);
// Heights -> pointers; C's profile, diagonal and right-hand side zeroed (or
// taken). Status 0 or 40010.
void P6_MAT_C_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier);
// Fills C (above). objet: the mode or definition a refusal names (0
// otherwise). Status 0 (also: nothing to damp, C zero), a Statut above,
// 40010, 45070 (K factorised since its build), or the source's.
void P6_MAT_C_CONSTRUIRE_C(const SourceAmortissement& source, VUES::VueK KB, VUES::VueV WB, int& ier,
                           int& objet);
// Zeroes the diagonal, rows and columns of the flagged directions (NDL
// flags) of node rank `rang` in C.
void P6_MAT_C_ANNULE_MR(std::int32_t rang, std::span<const bool> dirs_bloquees, VUES::VueK KB,
                        VUES::VueV WB);

// ---- products --------------------------------------------------------------------------
// y := C x (NEQ values each, the equation numbering); y zero while C was
// never built.
void QOR_P6_MAT_C_MULTIPLIER(std::span<const double> x, std::span<double> y, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_P6_MATRICE
