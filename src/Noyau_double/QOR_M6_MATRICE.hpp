// QOR_M6_MATRICE: the static stiffness K, its right-hand side and its copy KC
// in the kernel zone.
//
// K and KC are skyline matrices (MAT_SYM_CIEL) whose arrays live in KB/WB and
// are found through their 8-word blocks of the structure descriptor (K at
// KB(19..26), KC at KB(92..99), see QOR_M1_STRUCTURE::DecalageBlocMatrice);
// the geometric stiffness KG is read through the first three words of its
// block KB(111..113). NEQ = node capacity KB(11) x NDL KB(9): every node slot
// has its NDL equations, defined or not; node rank r, direction d is equation
// NDL (r - 1) + d.
//
// Equation order. K is stored and factorised in an order of its own: when its
// profile is sized, the node graph of the elements met (bars, supports) gives
// Sloan's or the reverse Cuthill-McKee order of the nodes, whichever
// profile is shorter, kept when it is shorter than the node ranks' (never
// longer, then). The order is a table of
// the kernel zone found through KB(17) (0: the node ranks' order; KC's copy
// through KB(18)): 2 x node capacity integers, the internal rank of each node
// rank, then the node rank of each internal rank. Every operation of this
// module takes and gives node ranks and equations in the equation numbering
// NDL (r - 1) + d: the right-hand side, the solution, the saved right-hand
// side, the vectors of the products and the equations reported are never
// reordered; only K's and KC's own three arrays are. A store whose matrix
// shares K's profile (KG added into K) sizes and assembles it with the ranks
// of M6_MAT_K_RANG_INTERNE.
//
// Profiles beyond the work block. The work block counts its bytes in 32 bits
// (at most 2047 MiB); K's and KC's profiles, which are never saved, may be
// larger: a profile that the zone cannot supply goes to an area of this
// module outside the block (its word BM_IVA_V_SUP then reads -1, the
// capacity word the diagonal's alone), reused by the later builds of the same
// matrix. The 32-bit column pointers still bound a profile to 2^31 - 2 terms.
//
// Tables are taken zeroed from the kernel work stack and never freed one by
// one: a build reuses (and zeroes) them when their capacities suffice, takes
// new ones otherwise. QOR_M6_MAT_K_DESALLOUER forgets K's capacities so the
// next build takes new tables.
//
// States of K, kept in its factorise word KB(26):
//    1  assembled since the last factorisation (set by M6_MAT_K_ALLOUER_DEB_COLS)
//    0  factorised: solves reuse the factors
//   -e  the factorisation stopped on a zero pivot at equation e: K is partly
//       reduced and every solve is refused (45020, equation e) until K is
//       built again.
// After a factorisation K's arrays hold the factors, so products by the
// assembled K use KC, copied before the first solve.
//
// Called by the static build and solve, the loads and result readers, the
// kernel facade and influence lines, the nonlinear stiffness, the eigen and
// buckling solvers and the time histories. Prints nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"

namespace QOR_M6_MATRICE {

// Status values (with 40010 of the kernel zone when a table cannot be taken).
enum Statut : int {
  M6_OK = 0,
  M6_K_SANS_DIAGONALE_POSITIVE = 45010,  // no diagonal term of K is positive
  M6_K_SINGULIERE = 45020,            // zero pivot: K is singular (mechanism, missing support)
  M6_K_SANS_SECOND_MEMBRE = 45030,    // no right-hand side to save
  M6_K_RIEN_A_RAPPELER = 45040,       // nothing saved to recall
  M6_K_DIAGONALE_NEGATIVE = 45050,    // a diagonal term of K is negative (or not a number)
  M6_PROFILS_INCOMPATIBLES = 45060,   // a sum whose operand reaches above the result's profile
  M6_K_FACTORISEE = 45070,            // K holds its factors (or a stopped reduction), not its terms
};

// K's three arrays in K's equation order (its profile wherever it is held),
// for the stores that combine K with other matrices held in the same order
// (the damping matrix, the effective stiffness). Status 0; 45030 when K was
// never built; 45070 when K is not in its assembled state (factorised since
// its build, or left by a stopped factorisation): its terms are gone. The
// spans are empty on a failure.
struct TableauxK {
  std::span<const std::int32_t> pt;
  std::span<const double> diag, sup;
};
void M6_MAT_K_TABLEAUX(TableauxK& k, int& ier, VUES::VueK KB, VUES::VueV WB);

// Number of equations NEQ.
int LOC_NBRE_EQUATIONS(VUES::VueK KB);
// The node rank and direction (1..NDL) of equation eq, for the messages that
// name where K is singular; both 0 when eq is outside 1..NEQ.
void M6_NOEUD_DIRECTION(int eq, VUES::VueK KB, int& rang, int& direction);

// ---- sizing and allocation ---------------------------------------------------
// Forgets K's table capacities, its order table and the support-result table
// (KB(17), KB(23), KB(24), KB(25), KB(31) = 0): the next build takes new
// tables.
void QOR_M6_MAT_K_DESALLOUER(VUES::VueK KB);
// Zeroes K's column-height table (or takes a new one of NEQ + 1 integers) and
// marks K as to be factorised. Status 0 or 40010. nb_elements_prevus: the
// elements whose heights are to come, when known (room taken at once).
void M6_MAT_K_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier, std::size_t nb_elements_prevus = 0);
void M6_MAT_KC_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier);
// Raises K's (KC's) column heights for an element of the given node ranks,
// or for the diagonal block of one node.
void GEN_MAJ_H_COLS(std::span<const std::int32_t> rgs_noeuds, VUES::VueK KB);
void GEN_MAJ_H_COLS_1_NOEUD(std::int32_t rang, VUES::VueK KB);
void GEN_MAJ_KC_H_COLS(std::span<const std::int32_t> rgs_noeuds, VUES::VueK KB);
void GEN_MAJ_KC_H_COLS_1_NOEUD(std::int32_t rang, VUES::VueK KB);
// Heights -> pointers, then the profile, diagonal and right-hand side
// (reused and zeroed when they fit, new otherwise). Status 0 or 40010 (also
// for a profile beyond 32-bit pointers).
void M6_MAT_K_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier);
// copie_de_k: K is copied into KC at once (M6_MAT_K_COPIER_KC, which writes
// every term): its profile and diagonal are then taken without zeroing.
void M6_MAT_KC_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier, bool copie_de_k = false);

// ---- assembly ----------------------------------------------------------------
// Adds an element matrix by NDL x NDL blocks MR_BLOCS(NDL, NDL, nb) (Fortran
// layout, see MAT_SYM_CIEL) to K.
void GEN_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs_noeuds, std::span<const double> mr_blocs,
                           VUES::VueK KB, VUES::VueV WB);
// Asks the processor for the profile terms an element of these node ranks
// will add to, ahead of its assembly (no effect on K).
void GEN_PRECHARGER_MR_BLOCS(std::span<const std::int32_t> rgs_noeuds, VUES::VueK KB, VUES::VueV WB);
// Adds the upper triangle and diagonal of an NDL x NDL matrix (column-major)
// to the diagonal block of node `rang`.
void GEN_ASSEMBLE_MR(std::int32_t rang, std::span<const double> mr, VUES::VueK KB, VUES::VueV WB);
// Right-hand side: zeroed; a node vector added; node vectors TAB_VECTS(NDL, nn)
// added (nothing while K has never been built and has no right-hand side).
void M6_MAT_K_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB);
// K's right-hand side (its solution after a solve), NEQ values in the
// equation numbering; empty before K's first build.
std::span<double> M6_MAT_K_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB);
void M6_MAT_K_ASSEMBLE_VECTEUR(std::int32_t rang, std::span<const double> vecteur, VUES::VueK KB,
                               VUES::VueV WB);
void M6_MAT_K_ASSEMBLE_TAB_VECTS(std::span<const std::int32_t> rgs_noeuds,
                                 std::span<const double> tab_vects, VUES::VueK KB, VUES::VueV WB);

// ---- diagonal ------------------------------------------------------------------
// Largest diagonal term (-DBL_MAX when NEQ = 0) and, as a real, the equation
// of its first occurrence (1 when NEQ = 0).
double M6_MAT_K_MAX_DIAG(VUES::VueK KB, VUES::VueV WB);
double M6_MAT_K_MAX_LOC_DIAG(VUES::VueK KB, VUES::VueV WB);
// The diagonal term of equation eq as K holds it (assembled, or the pivot once
// factorised); 0 outside 1..NEQ.
double M6_MAT_K_DIAG(int eq, VUES::VueK KB, VUES::VueV WB);
// Internal rank in K's arrays of node rank `rang`.
std::int32_t M6_MAT_K_RANG_INTERNE(std::int32_t rang, VUES::VueK KB);
// Gives the pivot 1 to every equation whose diagonal is exactly zero (node
// slots without node, directions nothing stiffens). Status 45010 when no
// diagonal term is positive (nothing changed); 45050 when a diagonal term is
// negative or not a number: it is left as it is and eq_negative, when given,
// receives the first such equation (the zeros are still replaced).
void M6_MAT_K_CONDITIONNER(int& ier, VUES::VueK KB, VUES::VueV WB, int* eq_negative = nullptr);

// ---- solve -----------------------------------------------------------------------
// Factorises K when it was built since the last factorisation, then replaces
// its right-hand side by the solution. Status 45020 when the factorisation
// stops on a zero pivot (absolute, or relative to the equation's assembled
// diagonal) or K is left unusable by such a stop: equation receives the
// equation of the pivot. On success pivots_sains is false when a pivot was
// small or negative, with equation set to it (a negative pivot wins); on a
// later solve with the same factors pivots_sains is true and equation is not
// written.
// Status 45030 when K was never built (no matrix, no right-hand side);
// 40010 when the factorisation's work vector cannot be obtained (K is left as
// built, still to be factorised).
void M6_MAT_K_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains, int& equation);
// nv vectors given in place (NEQ each, column-major, in the equation
// numbering) solved each exactly as M6_MAT_K_RESOUDRE solves K's
// right-hand side (the same operations, so the same bits), shared out among
// the pool's threads by vectors (M6_FIXER_NB_FILS: n > 0 n threads, 0 the
// processors the run may use when the work is large, else one). Statuses as above.
void M6_MAT_K_RESOUDRE_VECTEURS(std::span<double> vecteurs, int nv, int& ier, VUES::VueK KB, VUES::VueV WB,
                                bool& pivots_sains, int& equation);
void M6_FIXER_NB_FILS(int n);
// When K is factorised and its right-hand side is second_membre bit for
// bit, puts solution (the solve of that right-hand side, made beforehand)
// in its place and answers true; else changes nothing and answers false.
bool M6_MAT_K_SOLUTION_CONNUE(std::span<const double> second_membre, std::span<const double> solution,
                              VUES::VueK KB, VUES::VueV WB);
// The same for nv vectors given in place (NEQ each, column-major, in the
// equation numbering) instead of K's right-hand side: the factors read once
// per group of vectors (MAT_SYM_CIEL::MAT_SYM_RESOUDRE_BLOC).
void M6_MAT_K_RESOUDRE_BLOC(std::span<double> vecteurs, int nv, int& ier, VUES::VueK KB, VUES::VueV WB,
                            bool& pivots_sains, int& equation);
// K factorised now when it is to be, as its next solve would factorise it
// (the same status, pivots' warning and equation; none when K was already
// factorised), through the factors the caller keeps when given (taken when
// they are K's own, else K's kept there). Reads and writes K's terms and
// state alone: it may run on another thread while nothing else touches K.
void M6_MAT_K_FACTORISER(int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains, int& equation,
                         MAT_SYM_CIEL::FacteursGardes* gardes = nullptr);

// Saves a copy of K's right-hand side (a new table each time; KB(32) points to
// the latest). Status 45030 when K has no right-hand side, 40010.
void QOR_M6_MAT_K_SAUVER_FN(int& ier, VUES::VueK KB, VUES::VueV WB);
// Copies the latest saved right-hand side back (it stays saved). Status 45040
// when nothing was saved, 45030 when K has no right-hand side.
void QOR_M6_MAT_K_RAPPELER_FN(int& ier, VUES::VueK KB, VUES::VueV WB);
// After the zone's top was moved back: a saved right-hand side whose memory
// went is no longer saved (KB(32) = 0, a recall answers 45040); K whose
// pointers, profile, diagonal or order table went no longer exists (KB(17),
// KB(19), KB(23), KB(24) = 0: a solve answers 45030 until the next build,
// which takes new tables); its right-hand side, when it went too, takes a new one (KB(25)
// = 0). Tables below the top are kept.
void M6_MAT_K_OUBLIER_RENDUS(VUES::VueK KB);

// NDL solution values of node `rang`; TAB_DN(NDL, nn) for the nodes of rgs
// (zeros while K has no right-hand side).
void GEN_MAT_DN(std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB);
void GEN_MAT_TAB_DN(std::span<double> tab_dn, std::span<const std::int32_t> rgs_noeuds, VUES::VueK KB,
                    VUES::VueV WB);

// ---- products and copies -----------------------------------------------------------
// y = K x, Y(:, c) = K X(:, c) for nv columns of NEQ values (column-major);
// with the terms K holds now (the factors after a solve: use KC then).
void QOR_M6_MAT_K_MULTIPLIER(std::span<const double> x, std::span<double> y, VUES::VueK KB,
                             VUES::VueV WB);
void QOR_M6_MAT_K_MULTIPLIER_MAT(std::span<const double> x, std::span<double> y, int nv,
                                 VUES::VueK KB, VUES::VueV WB);
void QOR_M6_MAT_KC_MULTIPLIER(std::span<const double> x, std::span<double> y, VUES::VueK KB,
                              VUES::VueV WB);
void QOR_M6_MAT_KC_MULTIPLIER_MAT(std::span<const double> x, std::span<double> y, int nv,
                                  VUES::VueK KB, VUES::VueV WB);
// K (kc false) or KC as a copy of the terms they hold now, in the equation
// numbering (the product of a matrix that will not change while it is used:
// no zero of the profile read, no reordering per product).
MAT_SYM_CIEL::MatSymCreuse M6_MAT_CREUSE(bool kc, VUES::VueK KB, VUES::VueV WB);
// KC := K (KC sized from the same elements); K := K + KG in place (KG's
// columns no higher than K's). Status 45060, nothing written, when the
// result's profile cannot hold the operand.
void M6_MAT_K_COPIER_KC(VUES::VueK KB, VUES::VueV WB, int& ier);
void M6_MAT_K_AJOUTER_KG(VUES::VueK KB, VUES::VueV WB, int& ier);

}  // namespace QOR_M6_MATRICE
