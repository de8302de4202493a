// MAT_SYM_CIEL: real symmetric matrices in skyline (profile) storage.
//
// Implements the storage format and every operation of the kernel's symmetric
// matrices: the static stiffness K and its copy KC, the geometric stiffness,
// mass, damping, shifted and effective stiffness matrices. Their stores keep
// the three arrays of each matrix in the kernel zone (KB/WB) and hand sections
// of them to these operations as spans; the module keeps nothing between calls.
//
// Equation numbering: degree of freedom d (1..NDL) of the node of rank r is
// equation NDL*(r-1)+d. Equations, node ranks and the pointers stored in
// PT_DEB_COLS are 1-based; 0 means none.
//
// A matrix of order NEQ is three arrays:
//   PT_DEB_COLS (NEQ+1 integers): column j stores its terms above the diagonal
//     in V_SUP(PT(j)) .. V_SUP(PT(j+1)-1); while the profile is being sized,
//     entries 1..NEQ hold the column heights instead.
//   V_DIAG (NEQ reals): the diagonal terms.
//   V_SUP (NTERMS = PT(NEQ+1)-1 reals): column j holds rows t(j)..j-1 in
//     increasing order, t(j) = j - H(j), H(j) = PT(j+1) - PT(j).
// Invariants: PT(1) = PT(2) = 1, pointers never decrease, H(j) <= j-1. Terms
// above a column's top row are zero and not stored; the lower triangle is not
// stored. After MAT_SYM_TRIANGULARISER the same arrays hold K = U' D U in
// place: V_DIAG the pivots D, V_SUP the unit upper factor U.
//
// States of a matrix (each store keeps its own flag, nothing in the arrays):
//   heights -> pointers (MAT_SYM_FIN_MAJ_H_COLS) -> assembled (the store zeroes
//   V_SUP and V_DIAG, the ASSEMBLE operations add) -> factorised
//   (MAT_SYM_TRIANGULARISER code 0 or 2) -> solved any number of times.
// A factorisation stopped on a singular pivot (code 1) leaves the arrays partly
// reduced: the matrix is unusable until it is assembled again.
//
// Element tables (Fortran layout, first index fastest):
//   MR_BLOCS(NDL, NDL, nb): blocks over the element node pairs (i, k), k <= i,
//     numbered i(i-1)/2 + k; block (i, k) holds rows of node k against columns
//     of node i. Only the upper triangle of a diagonal block is read.
//   DEMI_MR: upper triangle of the element matrix packed column by column.
//   TAB_VECTS(NDL, nn): column i holds the NDL components of node i.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace MAT_SYM_CIEL {

// Result codes of MAT_SYM_TRIANGULARISER and MAT_SYM_ADDITIONNER.
enum Resultat : int {
  MAT_SYM_OK = 0,
  MAT_SYM_SINGULIERE = 1,          // pivot numerically zero: factorisation stopped
  MAT_SYM_PIVOT_FAIBLE = 2,        // small pivot: factors complete but doubtful
  MAT_SYM_SANS_TRAVAIL = 10,       // work vector not obtained, nothing changed
  MAT_SYM_PROFIL_INSUFFISANT = 20,  // sum: result profile shorter than needed, nothing written
};

// Pivot thresholds. Absolute: |D(j)| <= 1e-20 stops, |D(j)| <= 1e-10 warns.
// Relative to the column's assembled diagonal K(j,j), the fraction of it that
// the reduction left:
//   <= 1e-14 stops: what is left is no more than the rounding of the sums
//     that produced it (some 45 units of round-off, 2.2e-16 each): the
//     pivot is zero, a mechanism or a missing support;
//   <= 1e-8 warns: more than 8 of the 16 digits are lost, and the solution
//     in that direction keeps only what is left (a stiff link beside a soft
//     structure: a 0.1 m link 1e9 times stiffer than its 10 m beam leaves
//     1e-11 of its diagonal, a valid structure solved to some 5 digits).
constexpr double MAT_SYM_PIVOT_NUL = 1e-20;
constexpr double MAT_SYM_PIVOT_PETIT = 1e-10;
constexpr double MAT_SYM_CHUTE_NULLE = 1e-14;
constexpr double MAT_SYM_CHUTE_FAIBLE = 1e-8;

// What the factorisation saw of its pivots, for the stores that need more than
// the result code (negative pivots of a stiffness, the Sturm count of a
// shifted matrix).
struct BilanPivots {
  int nb_negatifs = 0;       // number of negative pivots
  int eq_negatif = 0;        // first equation with a negative pivot (0: none)
  double chute_min = 1.0;    // smallest |D(j)| / |K(j,j)| met
  int eq_chute_min = 0;      // its equation (0: none below 1)
};

// ---- profile ---------------------------------------------------------------
// Raises the column heights held in deb_cols(1..NEQ) so that the element whose
// node ranks are rgs fits: each column of the element's nodes reaches up to
// the first equation of its lowest-ranked node.
void MAT_SYM_MAJ_H_COLS(int ndl, std::span<const std::int32_t> rgs, std::span<std::int32_t> deb_cols);

// Turns the heights in deb_cols(1..neq) into pointers (deb_cols has neq+1
// entries) and returns the profile length NTERMS. When the profile would not
// fit 32-bit pointers, nterms is the true length (above INT32_MAX - 1) and
// deb_cols is left holding the heights: the store must refuse it.
void MAT_SYM_FIN_MAJ_H_COLS(int neq, std::span<std::int32_t> deb_cols, std::int64_t& nterms);

// Profile-reducing orders of the nodes: reverse Cuthill-McKee, or Sloan's,
// which aims at the profile itself. The elements are given as node-rank
// pairs (a, b), a == b for a one-node element. rang_nouveau(r) (nb_noeuds
// entries) receives the new rank of node r; nodes of no element come last, in
// their order. Status MAT_SYM_SANS_TRAVAIL when the work arrays are not
// obtained (rang_nouveau then holds the identity).
enum MethodeOrdre : int { ORDRE_RCM = 1, ORDRE_SLOAN = 2 };
void MAT_SYM_ORDRE_NOEUDS(std::int32_t nb_noeuds, std::span<const std::array<std::int32_t, 2>> liaisons,
                          MethodeOrdre methode, std::span<std::int32_t> rang_nouveau, int& ier);

// The node pairs of an element of node ranks rgs, as the orders above take
// them: (r, r) for each node, (a, b) for each pair of its nodes.
void MAT_SYM_LIAISONS_ELEMENT(std::span<const std::int32_t> rgs, std::vector<std::array<std::int32_t, 2>>& liaisons);

// The profile of the elements `liaisons` with node r at rank
// rang_nouveau[r - 1], for NDL ndl: lien[p - 1] receives the lowest rank the
// node at rank p is joined to (p itself for a one-node element, 0 for a node
// of no element); direction d of the node at rank p is then
// ndl (p - lien) + d - 1 high. Returns the profile length.
std::int64_t MAT_SYM_PROFIL_ORDRE(int ndl, std::span<const std::array<std::int32_t, 2>> liaisons,
                                  std::span<const std::int32_t> rang_nouveau, std::span<std::int32_t> lien);

// The order a stiffness is factorised in: Sloan's or reverse Cuthill-McKee's,
// whichever profile is shorter, kept only when shorter than profil_rangs
// (that of the node ranks' own order). Returns the profile of the order kept:
// below profil_rangs when one was, rang_nouveau and lien (nb_noeuds entries)
// then holding it as MAT_SYM_PROFIL_ORDRE gives them; otherwise profil_rangs,
// both left as they were. Throws std::bad_alloc when its tables cannot be had.
std::int64_t MAT_SYM_ORDRE_PROFIL_COURT(std::int32_t nb_noeuds, int ndl,
                                        std::span<const std::array<std::int32_t, 2>> liaisons,
                                        std::int64_t profil_rangs, std::vector<std::int32_t>& rang_nouveau,
                                        std::vector<std::int32_t>& lien);

// ---- assembly --------------------------------------------------------------
// Adds an element matrix given by NDL x NDL blocks (see the header). The
// element's profile must have been sized.
void MAT_SYM_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs, int ndl,
                               std::span<const double> mr_blocs, std::span<double> v_diag,
                               std::span<double> v_sup, std::span<const std::int32_t> deb_cols);

// Adds an element matrix given as its packed upper triangle (element-local
// numbering (node index - 1)*NDL + d, column after column).
void MAT_SYM_ASSEMBLE_DEMI_MR(std::span<const std::int32_t> rgs, int ndl,
                              std::span<const double> demi_mr, std::span<double> v_diag,
                              std::span<double> v_sup, std::span<const std::int32_t> deb_cols);

// second_membre(NDL*(rank(i)-1)+d) += tab_vects(d, i).
void MAT_SYM_ASSEMBLE_TAB_VECTS(std::span<const std::int32_t> rgs, int ndl,
                                std::span<const double> tab_vects, std::span<double> second_membre);

// Zeroes the diagonal, the stored rows and the stored columns of the blocked
// directions of node r (dirs_bloquees has NDL flags).
void MAT_SYM_ANNULE_MR_BLOCS(std::int32_t r, std::span<const bool> dirs_bloquees,
                             std::span<double> v_diag, std::span<double> v_sup,
                             std::span<const std::int32_t> deb_cols);
// The same for every equation flagged in `bloquee` (NEQ flags, any nodes),
// in one pass over the columns.
void MAT_SYM_ANNULE_EQUATIONS(std::span<const char> bloquee, std::span<double> v_diag, std::span<double> v_sup,
                              std::span<const std::int32_t> deb_cols);
// Zeroes only the diagonal terms of the blocked directions of node r.
void MAT_SYM_ANNULE_MR_BLOCS_D(std::int32_t r, std::span<const bool> dirs_bloquees,
                               std::span<double> v_diag);

// ---- factorisation and solve ---------------------------------------------
// Factorises in place as K = U' D U (the Crout form, by blocks of columns:
// dense kernels where the envelope is high, threads for large profiles; the
// result does not depend on the number of threads). code:
//   MAT_SYM_OK; MAT_SYM_PIVOT_FAIBLE (equation = the last pivot that warned);
//   MAT_SYM_SINGULIERE (equation = the column where it stopped; columns after
//   it keep their assembled terms, the matrix is unusable); MAT_SYM_SANS_TRAVAIL.
// A pivot that is not a finite number is singular. Negative pivots do not
// change the code; bilan, when given, counts them and records the worst loss
// of digits.
// With `gardes`, the kept factors of the very same profile and terms (and
// form of kernels) are taken, with their code and pivots' bilan, instead of
// a factorisation; otherwise the matrix factorised is kept there in place
// of what it held (see FacteursGardes).
class FacteursGardes;
void MAT_SYM_TRIANGULARISER(std::span<double> v_diag, std::span<double> v_sup,
                            std::span<const std::int32_t> pt_deb_cols, int& code, int& equation,
                            BilanPivots* bilan = nullptr, FacteursGardes* gardes = nullptr);

// The factors of a matrix that a caller keeps for a later factorisation of
// the very same terms (a run that builds its matrix anew from the base,
// where the run before it built the same one: the modal run's K and the
// spectral run's static solves). It holds the last matrix factorised with
// it that succeeded and has at most 2^23 terms (64 MiB a copy): its profile
// and diagonal before and a 128-bit print of its other terms (a copy of
// them cost as much memory as the factors again: 31 MB on a 20,000-node
// deck), its factors, code and pivots' bilan after. The factors
// are a function of the profile, the terms and the form of the kernels
// alone (not of the threads), so those taken are those the factorisation
// would give, bit for bit. Its owner (a run's context) hands it to one
// factorisation at a time; no factorisation keeps or takes anything
// without it.
class FacteursGardes {
 public:
  // Whether a matrix is kept; how many factorisations took it (for tests).
  bool tenus() const { return valide_; }
  int nb_prises() const { return prises_; }
  // Drops what is kept.
  void oublier();

 private:
  friend void MAT_SYM_TRIANGULARISER(std::span<double>, std::span<double>, std::span<const std::int32_t>, int&,
                                     int&, BilanPivots*, FacteursGardes*);
  bool prendre(std::span<double> v_diag, std::span<double> v_sup, std::span<const std::int32_t> pt, int famille,
               int& code, int& equation, BilanPivots* bilan);
  bool valide_ = false;
  int famille_ = -1, code_ = 0, equation_ = 0, prises_ = 0;
  bool bilan_tenu_ = false;
  BilanPivots bilan_;
  std::vector<std::int32_t> pt_;
  std::vector<double> diag_, diag_facteur_, sup_facteur_;
  std::array<std::uint64_t, 2> sup_{};  // the print of the terms above the diagonal
};

// The widest vector instructions the factorisation's dense kernels may use:
// 2 AVX-512, 1 AVX2 with FMA, 0 plain code (the default 2: the processor's
// widest). Each form gives the same factors whatever the threads; a lower
// one serves to check the other forms on one processor.
void MAT_SYM_FIXER_JEU_FACTORISATION(int famille);

// Number of threads of a factorisation or a solve of a large profile: n > 0
// at most n, 0 (the default) the processors the run may use. Small profiles take one.
void MAT_SYM_FIXER_NB_FILS(int n);

// Profile (terms) and mean column height from which MAT_SYM_RESOUDRE takes
// threads (tests: small ones; 0 restores 2^23 terms, 1024 rows).
void MAT_SYM_FIXER_SEUILS_FILS_RESOLUTION(std::int64_t termes, std::int64_t hauteur);

// Replaces the right-hand side vecteur(1..NEQ) by the solution, with the
// factors left by MAT_SYM_TRIANGULARISER. A large profile with high columns
// is swept by threads (MAT_SYM_FIXER_NB_FILS, at most 8), to the same bits.
void MAT_SYM_RESOUDRE(std::span<const double> v_diag, std::span<const double> v_sup,
                      std::span<const std::int32_t> pt_deb_cols, std::span<double> vecteur);

// The same for nv right-hand sides (column-major, NEQ rows each): the
// vectors gathered row by row, each term of the factor read once for up to
// 32 of them (8 a vector register with AVX-512) and a row's values held in
// registers over blocks of columns; sets of 8 vectors shared out among
// threads (MAT_SYM_FIXER_NB_FILS), two sets at least a thread, when the
// work is large. Equation e of the
// vectors is row interne[e] (0-based) of the matrix (empty: e). The work
// array should hold MAT_SYM_TRAVAIL_BLOC(NEQ, nv) values (its contents are
// not used; a shorter one makes the routine take its own). Each solution is
// that of MAT_SYM_RESOUDRE to rounding, and does not depend on nv, on the
// other vectors or on the number of threads.
std::size_t MAT_SYM_TRAVAIL_BLOC(std::size_t neq, int nv);
// The widest vector instructions the block solve may use: 2 AVX-512, 1 AVX2
// with FMA, 0 plain code (the default 2: the processor's widest); a lower
// one serves to check the other forms on one processor.
void MAT_SYM_FIXER_JEU_BLOC(int famille);
void MAT_SYM_RESOUDRE_BLOC(std::span<const double> v_diag, std::span<const double> v_sup,
                           std::span<const std::int32_t> pt_deb_cols, std::span<double> vecteurs, int nv,
                           std::span<const std::size_t> interne, std::span<double> travail);

// ---- a symmetric matrix by the terms it holds ---------------------------------
// The diagonal and, per column, the non-zero terms of its profile with their
// rows (0-based), in the numbering `externe` gives (externe[i]: the number of
// the matrix's equation i; empty: the matrix's own): a lumped mass matrix
// holds only its diagonal blocks, whatever the profile it was assembled on.
struct MatSymCreuse {
  std::vector<double> diag;
  std::vector<std::int64_t> debut;  // NEQ + 1: terms of column j at debut[j]..debut[j + 1] - 1
  std::vector<std::int32_t> ligne;
  std::vector<double> val;
};
MatSymCreuse MAT_SYM_CREUSE(std::span<const double> v_diag, std::span<const double> v_sup,
                            std::span<const std::int32_t> pt_deb_cols, std::span<const std::size_t> externe);
// y = A x (every entry of y written).
void MAT_SYM_CREUSE_MULTIPLIER(const MatSymCreuse& a, std::span<const double> x, std::span<double> y);

// ---- products and sums -----------------------------------------------------
// y = K x with the stored (unfactorised) terms; every entry of y is zeroed
// first, also beyond NEQ. x and y are distinct. Cost O(profile).
void MAT_SYM_MULTIPLIER(std::span<const double> v_diag, std::span<const double> v_sup,
                        std::span<const std::int32_t> pt_deb_cols, std::span<const double> x,
                        std::span<double> y);

// Result = alpha K on the same profile; the result may be the operand.
void MAT_SYM_MULTIPLIER_SCAL(double alpha, std::span<const double> v_diag,
                             std::span<const double> v_sup, std::span<double> r_diag,
                             std::span<double> r_sup);

// Result = a1 K1 + a2 K2 on the merged profile (each column as high as the
// higher of the two). The result may be either operand. ier: MAT_SYM_OK, or
// MAT_SYM_PROFIL_INSUFFISANT (result arrays too short, nothing written), or
// MAT_SYM_SANS_TRAVAIL (work arrays not obtained, nothing written).
void MAT_SYM_ADDITIONNER(std::span<const double> v1_diag, std::span<const double> v1_sup,
                         std::span<const std::int32_t> pt1, std::span<const double> v2_diag,
                         std::span<const double> v2_sup, std::span<const std::int32_t> pt2,
                         double a1, double a2, std::span<double> r_diag, std::span<double> r_sup,
                         std::span<std::int32_t> r_pt, int& ier);

// Pointer table of the merged profile of two matrices (sizes a later sum).
void MAT_SYM_ALLOC_MAT_LCIEL(std::span<const std::int32_t> pt1, std::span<const std::int32_t> pt2,
                             std::span<std::int32_t> pt);

// ---- dense to skyline ------------------------------------------------------
// a is a dense n x n matrix in column-major order, a[(j-1)*n + (i-1)] = A(i,j);
// only its upper triangle is read. A column's top row is its first term above
// the diagonal that is not zero (a NaN counts as not zero).
void MAT_SYM_ALLOC_LCIEL(std::span<const double> a, int n, std::span<std::int32_t> pt_deb_cols);
void MAT_SYM_TRANSFORM_LCIEL(std::span<const double> a, int n, std::span<double> v_diag,
                             std::span<double> v_sup, std::span<std::int32_t> pt_deb_cols);

}  // namespace MAT_SYM_CIEL
