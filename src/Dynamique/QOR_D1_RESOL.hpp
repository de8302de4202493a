// QOR_D1_RESOL: natural modes K phi = w^2 M phi of the structure.
//
// The solvers work on the stiffness and the mass through operators given by
// the caller (the run driver binds them to the kernel's K, its unfactorised
// copy KC and M): a solve of K in place, the products by KC and by M, the
// degrees of freedom blocked by rigid supports and the count of equations
// that carry mass. Vectors have NDOF = NDL x node capacity entries; node n,
// direction d is entry NDL (n - 1) + d.
//
// Inverse iteration (QOR_D1_CALCUL_MP_METHODE_INVERSE) finds one mode after
// the other: the iterate is made M-orthogonal to the modes found, solved with
// K, normalised in the mass metric and averaged with the previous iterate,
// until its Rayleigh quotient and its normalisation (to 1e-9) settle and its
// residual is within the tolerance (at most 100 iterations a mode). A mode
// that does not converge in them lies in a cluster of eigenvalues, which
// one vector at a time cannot separate: the modes from it on are found by
// the subspace iteration, started from the modes found and that iterate, so
// that every mode listed meets the residual test. Mode 1 starts from ones, later modes from
// pseudo-random vectors of a fixed seed (or from stored shapes). The run stops
// at the cut-off frequency, at the cumulated participation ratio, or when the
// massed degrees of freedom are exhausted; a run bounded by a cut-off
// frequency or a ratio target (either method) also stops once the modes
// found carry the whole mass over all degrees of freedom (to 1e-9): no
// later mode could add participation. A run asked for a number of modes
// alone computes them all.
//
// Both methods take a shape as final when its residual K phi - w2 M phi is
// under 1e-11 of K phi; the subspace method also once it no longer falls
// (the rounding of the products) when it is under 1e-4 and its square over
// the relative gap to the nearest other eigenvalue under 1e-6 (the error
// it leaves on the eigenvalue; the inverse iteration, which does not know
// that gap, hands such a mode to the subspace method): the listed digits
// then do not depend on the start vectors. Each mode is given in one form: components under 1e-7 of its
// largest are 0, the first component of the largest magnitude is positive,
// and (with a positive M) a participation factor under 1e-7 of its bound
// sqrt(r' M r / phi' M phi) is 0.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Noyau_double/QRN_OPERATEURS.hpp"

namespace QOR_D1_RESOL {

enum Statut : int {
  D1_OK = 0,
  D1_RESOLUTION_IMPOSSIBLE = 20,  // the solve of K failed
};

// Message of the eigenmode runs (and of the spectral runs that use them).
inline constexpr int D1_MSG_MODES = 3013;
// Its parameter (and that of the buckling runs' 3014) naming a mode that did
// not converge, with D1_TEXTE_RESIDU of its residual.
inline constexpr int D1_MSG_NON_CONVERGE = 14;
// A relative residual as the message writes it (" 3.2E-06").
std::string D1_TEXTE_RESIDU(double residu);

// Warnings of a run (message 3013 parameters).
enum Avertissement : int {
  D1_SANS_AVERTISSEMENT = 0,
  D1_NON_CONVERGENCE = 2,  // a mode did not normalise: the run ends before it
  D1_INSTABLE = 3,         // the factorisation of K warned of a small pivot
  D1_MODES_REDUITS = 4,    // the subspace lost vectors: fewer modes than asked (message 3013/4)
  D1_SANS_APPUI = 13,      // no active support (message 3013/13)
};

struct Operateurs {
  int ndl = 0;
  int ndof = 0;
  // Replaces f by K^-1 f; ier non-zero on failure, sains false when the
  // factorisation warned.
  QRN_OPERATEURS::Resolution resoudre_k;
  // The same for nv vectors at once (column-major, NDOF each), or empty.
  QRN_OPERATEURS::ResolutionBloc resoudre_k_bloc;
  // K factorised now, as the first solve would factorise it, on any thread
  // while no other operator runs on K (the products by M may); or empty.
  // The subspace iteration has it made while it makes its start vectors,
  // the inverse iteration before its first solve.
  QRN_OPERATEURS::Factorisation factoriser_k;
  // y = K x with the assembled (unfactorised) terms (the subspace iteration
  // does without it when k_resolu_egal_kc); y = M x.
  QRN_OPERATEURS::Produit multiplier_kc;
  QRN_OPERATEURS::Produit multiplier_m;
  // Per degree of freedom: blocked by a rigid support (NDOF entries, or empty).
  std::vector<char> bloque;
  // Number of equations whose diagonal mass is not zero.
  int nb_masse_non_nul = 0;
  // M r_d for the influence vectors of d = 0..NDL with the whole mass that
  // moves with the ground (the terms coupling the free directions to the
  // supports included, blocked rows 0), and the total mass of each
  // direction; when empty, M r_d and r_d' M r_d are taken from multiplier_m.
  std::vector<std::vector<double>> masses_influence;
  std::vector<double> masses_totales;
  // multiplier_kc and multiplier_m may run on several threads at once, each
  // call on its own vectors.
  bool produits_concurrents = false;
  // The K that resoudre_k solves is KC (KC = K, unfactorised): a vector just
  // solved from F has KC times it equal to F, no product needed.
  bool k_resolu_egal_kc = false;
  // multiplier_m runs over the terms M holds (a lumped M: its diagonal
  // blocks): the new vectors' products by M are taken anew, cheaper than
  // carrying the old ones through the dense transformation.
  bool m_par_termes_tenus = false;
  // M may be indefinite (a geometric stiffness with tensions): the reduced
  // problem is solved on K's side, and modes of negative eigenvalue (M
  // negative on them) are stepped over, never returned.
  bool m_indefinie = false;
  // With m_indefinie, the second matrix known positive semidefinite all
  // the same (a geometric stiffness of compressions only): the subspace
  // iteration's polynomial filter, which needs K^-1 M without negative
  // eigenvalues, may run.
  bool m_positive = false;
};

struct Parametres {
  double freq_coupure = -1.0;    // Hz; negative: none
  double taux_part_cumul = 0.0;  // fraction; 0: none
  int pas_nb_mode = 0;           // modes added between passes of the subspace method (0: 10)
  int itmax = 3;                 // iterations of a subspace resolution (1 or less: 3)
};

struct Modes {
  int nb_mode_calc = 0;
  std::vector<double> phi;      // NDOF x nb_mode_dim, column k the shape of mode k
  std::vector<double> periode;  // s (0 when w^2 is not positive)
  std::vector<double> w2;       // w^2
  std::vector<double> alpha;    // participation factor for all degrees of freedom
  std::vector<double> alphak;   // nb_mode_dim x NDL (column-major): factor of mode k in direction d
  std::vector<double> mphi;     // generalised mass of mode k
  double mtot = 0.0;            // 1' M 1
  std::vector<double> mtotk;    // total mass of direction d
  int avertissement = D1_SANS_AVERTISSEMENT;
  // The mode the non-convergence warning names; with D1_MODES_REDUITS, the
  // number of modes kept.
  int mode_avertissement = 0;
  // The first mode whose residual did not meet the test within the
  // iterations (0: none), and its relative residual |K phi - w2 M phi| /
  // |K phi|: neither it nor the modes after it are returned (nb_mode_calc
  // stops before it); the caller says so.
  int mode_non_converge = 0;
  double residu_non_converge = 0.0;
  int nb_iterations = 0;  // iterations of the subspace method, over all its passes
  int nb_resolutions = 0;  // vectors solved with K by the subspace method, over all its passes
  double alphak_de(int k, int d) const { return alphak[std::size_t(d - 1) * periode.size() + std::size_t(k - 1)]; }
};

// ---- the operators over the kernel ------------------------------------------------
// The operators bound to the kernel's K (built; factorised at the first
// solve), KC (built) and the second matrix, M (built) or, `geometrique`, the
// geometric stiffness KG (built; indefinite when tensions take part:
// m_indefinie is set): vectors over the node ranks 1..capacity, the
// equations held by the active rigid supports blocked. With `indefinie`, a
// negative pivot of K's factorisation (K indefinite: a fixed load beyond
// buckling) fails the solve (status 20) and sets *indefinie. The second
// matrix is multiplied over a copy of its held terms made here (a lumped M:
// its diagonal blocks), so it must not change while the operators are used;
// the block of vectors is solved at once (resoudre_k_bloc), and KC's product
// of a vector just solved is its right-hand side (k_resolu_egal_kc). Without
// `indefinie`, K is factorised ahead of the solves (factoriser_k), through
// `facteurs_k` when given: the factors kept there for the static solves of a
// later run on the same structure.
Operateurs QOR_D1_OPERATEURS_NOYAU(VUES::VueK KB, VUES::VueV WB, bool geometrique = false,
                                   bool* indefinie = nullptr,
                                   QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr);

// ---- mass products (1-based directions; 0 for all degrees of freedom) ----------
double LOC_PRODUIT_MASSE_MODALE(const Operateurs& op, std::span<const double> v1, std::span<const double> v2);
double LOC_MASSE_MODALE_TOTALE(const Operateurs& op, int direction);
// phi' M r_d / (phi' M phi): the participation factor of a shape for the
// influence vector of direction d (all ones for d = 0).
double LOC_FACTEUR_PARTICIPATION_MODALE(const Operateurs& op, std::span<const double> phi, int direction);

// The reduced problem K_r x = lambda M_r x of order n (dense, column-major):
// eigenvalues in increasing order, eigenvectors by columns with x' M_r x = 1.
// Returns the number of pairs obtained: n, or fewer when M_r is not positive
// definite (the pairs of its leading positive part).
int LOC_PROBLEME_REDUIT(int n, std::span<const double> kr, std::span<const double> mr, std::span<double> x,
                        std::span<double> lambda);
// The same problem when M_r may be indefinite and K_r is positive definite:
// K_r = L L' and the eigenpairs mu of L^-1 M_r L^-T, lambda = 1 / mu.
// Returned: the pairs of mu not within rounding of 0 (K_r's leading positive
// part), those of positive lambda first in increasing order, then those of
// negative lambda by increasing magnitude; x' M_r x = +1 or -1 with the sign
// of lambda.
int LOC_PROBLEME_REDUIT_RIGIDITE(int n, std::span<const double> kr, std::span<const double> mr, std::span<double> x,
                                 std::span<double> lambda);

// ---- dense products of the subspace (column-major blocks) ----------------------
// r = a' x (c x c, leading dimension c) for a and x of n rows and c columns
// whose product is symmetric (x = S a, S symmetric): the upper triangle is
// summed and mirrored. Rows are taken by slices whose sums are added in
// their order, so the result does not depend on the number of threads.
void LOC_P_MAT(std::size_t n, std::size_t c, std::span<const double> a, std::span<const double> x,
               std::span<double> r);
// r = a x (n x c) for a of n rows and c columns and x of c columns, leading
// dimension ldx; each term is summed over the columns of a in their order.
void LOC_PRODUIT_MAT_NR(std::size_t n, std::size_t c, std::span<const double> a, std::span<const double> x,
                        std::size_t ldx, std::span<double> r);
// The same for the first nc columns of x only (r: n x nc).
void LOC_PRODUIT_MAT_NR_PREMIERES(std::size_t n, std::size_t c, std::span<const double> a, std::span<const double> x,
                                  std::size_t ldx, std::span<double> r, std::size_t nc);
// The same in place: a's first nc columns := a x(:, 0..nc-1), the same
// values to the last bit (a's other columns are left as they are).
void LOC_PRODUIT_MAT_NR_EN_PLACE(std::size_t n, std::size_t c, std::span<double> a, std::span<const double> x,
                                 std::size_t ldx, std::size_t nc);
// Number of threads of the large dense products: n > 0 at most n, 0 (the
// default) the processors the run may use. Small products take one.
void QOR_D1_FIXER_NB_FILS(int n);
// The widest vector instructions the dense products may use: 1 AVX2, 0
// plain code (the default 1: the processor's widest); the plain one serves
// to check the other form on one processor.
void QOR_D1_FIXER_JEU_PRODUITS(int jeu);

// The p lowest modes by subspace iteration on q = min(2p, p + 8) vectors
// (bounded by the free, massed degrees of freedom). Without a cut-off
// frequency or a ratio target one pass computes p modes; otherwise passes of
// growing n (n + pas_nb_mode) run until the last mode reaches the cut-off
// frequency or every direction the cumulated ratio, or n reaches p. Each
// resolution iterates until the eigenvalues settle (1e-3), the vectors are
// normalised (1e-2) and their residuals are final (above). A resolution
// whose modes are not all final after itmax iterations lies on a cluster of
// eigenvalues wider than its vectors: it goes on from its vectors with a
// subspace twice as wide (at most the massed degrees of freedom, at most
// D1_Q_MAX_FACTEUR times the first or D1_Q_MAX vectors), itmax iterations
// again. Past the widest, only the leading final modes are returned, the
// first that is not named with its residual (mode_non_converge). With a
// positive M (or m_positive),
// from the second iteration on the vectors go through a Chebyshev polynomial
// of K^-1 M before each solve (Ritz values bound its interval, its degree
// follows the residuals). The leading vectors already final are not solved
// again; the residuals are taken only for vectors whose eigenvalue has
// settled. Status 0 or 20.
void QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(const Operateurs& op, const Parametres& par, int p,
                                        std::span<const double> depart, Modes& modes, int& ier);

// Modes by inverse iteration, at most nb_mode_dim. `depart`, when not empty,
// holds stored shapes (NDOF each, one after the other) that the first modes
// start from. Status 0 or 20.
void QOR_D1_CALCUL_MP_METHODE_INVERSE(const Operateurs& op, const Parametres& par, int nb_mode_dim,
                                      std::span<const double> depart, Modes& modes, int& ier);

}  // namespace QOR_D1_RESOL
