// QOR_N6_MATRICE: the mass matrix M and its conditioned copy MC in the kernel
// zone, and the operations shared by every matrix block held in K's
// equation order (M, MC, the geometric stiffness KG, the damping matrix C
// and its modal part CM, the effective stiffness KT of the time scheme).
//
// M and MC are skyline matrices (MAT_SYM_CIEL) whose arrays live in KB/WB and
// are found through their 8-word blocks of the structure descriptor (M at
// KB(54..61), MC at KB(131..138), see QOR_M1_STRUCTURE). NEQ = node capacity
// KB(11) x NDL KB(9); node rank r, direction d is equation NDL (r - 1) + d.
// M and MC are held in K's equation order (K's renumbering of the nodes, the
// identity before K is sized), their profiles sized from the elements that
// carry mass (bars, supports): masses couple only nodes that bars join, so
// the profile keeps K's narrow band whatever the node numbering, and a
// product is a sweep of contiguous columns. Every vector, node rank and
// equation handed in or out is in the equation numbering. K's order must
// not change between the build of M and its use (it depends only on the
// elements of K).
//
// Tables are taken zeroed from the kernel work stack and reused (zeroed) by a
// later build when their capacities suffice. M is never factorised; MC is
// factorised by its first solve after a build (word 8 of its block: 1 to be
// factorised, 0 factorised).
//
// Called by the mass builders, the eigen solvers, the damping builder and the
// time histories. Prints nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"

namespace QOR_N6_MATRICE {

enum Statut : int {
  N6_OK = 0,
  N6_MATRICE_TROP_GRANDE = 1,        // a matrix to scale has more equations than M
  N6_MC_SANS_DIAGONALE_POSITIVE = 45010,  // MC has no positive diagonal term
  N6_MC_SINGULIERE = 45020,          // the factorisation of MC stopped on a pivot
};

// Number of equations NEQ.
int N6_NBRE_EQUATIONS(VUES::VueK KB);

// The equation of K's order that holds each equation of the numbering:
// p[e - 1] + 1 for equation e (the identity before K is sized).
std::vector<std::size_t> N6_ORDRE_K(VUES::VueK KB);

// The arrays of the matrix block at word `bloc`, in the block's own order:
// NEQ + 1 pointers, NEQ diagonal terms, the profile PT(NEQ + 1) - 1 terms and
// the right-hand side (empty when the block has none). All empty before the
// block's first build.
struct TableauxBloc {
  std::int64_t neq = 0;
  std::span<std::int32_t> pt;
  std::span<double> diag;
  std::span<double> sup;
  std::span<double> sm;
};
TableauxBloc N6_BLOC_TABLEAUX(int bloc, VUES::VueK KB, VUES::VueV WB);
// The whole area taken for the block's profile (at least what its pointers
// use): a sum may lay a longer profile out in it.
std::span<double> N6_BLOC_PROFIL_RESERVE(int bloc, VUES::VueK KB, VUES::VueV WB);

// ---- any matrix block (shared with the store of the geometric stiffness) ------
// The operations below on the matrix block at word `bloc` of the descriptor.
// With ordre_k, the matrix is held in K's equation order (its node ranks
// through QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE), so that it can be added
// into K; node ranks and vectors are still given in the equation numbering.
void N6_BLOC_ALLOUER_DEB_COLS(int bloc, VUES::VueK KB, int& ier);
void N6_BLOC_MAJ_H_COLS(int bloc, std::span<const std::int32_t> rgs_noeuds, VUES::VueK KB, bool ordre_k);
void N6_BLOC_FIN_MAJ_H_COLS(int bloc, VUES::VueK KB, VUES::VueV WB, int& ier);
// Raises the column heights of the block being sized (after its
// N6_BLOC_ALLOUER_DEB_COLS) to those of each built block of `autres`, column
// by column: its profile then covers theirs. A block never built counts as
// no height. All the blocks are held in the same order.
void N6_BLOC_MAJ_H_COLS_UNION(int bloc, std::initializer_list<int> autres, VUES::VueK KB);
void N6_BLOC_ASSEMBLE_MR_BLOCS(int bloc, std::span<const std::int32_t> rgs_noeuds,
                               std::span<const double> mr_blocs, VUES::VueK KB, VUES::VueV WB, bool ordre_k);
void N6_BLOC_ANNULE_MR(int bloc, std::int32_t rang, std::span<const bool> dirs_bloquees, VUES::VueK KB,
                       VUES::VueV WB, bool ordre_k);
void N6_BLOC_MULTIPLIER_MAT(int bloc, std::span<const double> u, std::span<double> v, int nv, VUES::VueK KB,
                            VUES::VueV WB, bool ordre_k);
double N6_BLOC_NB_DIAG_NON_NUL(int bloc, VUES::VueK KB, VUES::VueV WB);
// The right-hand side, the conditioning and the solve of a block held in
// K's order (MC, KT): as those of MC below.
void N6_BLOC_MAZ_SECOND_MEMBRE(int bloc, VUES::VueK KB, VUES::VueV WB);
void N6_BLOC_ASSEMBLE_VECTEUR(int bloc, std::int32_t rang, std::span<const double> vecteur, VUES::VueK KB,
                              VUES::VueV WB);
void N6_BLOC_CONDITIONNER(int bloc, int& ier, VUES::VueK KB, VUES::VueV WB);
void N6_BLOC_RESOUDRE(int bloc, int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains);
void N6_BLOC_LIRE_DN(int bloc, std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB);
// The whole right-hand side at once, from or to a vector in the equation
// numbering (NDL values a node rank, node ranks 1.. in order): added onto
// it as node by node, read back as node by node (zeros when the block has
// none). The nodes beyond the vector's length or the block's are left.
void N6_BLOC_ASSEMBLE_SECOND_MEMBRE(int bloc, std::span<const double> f, VUES::VueK KB, VUES::VueV WB);
void N6_BLOC_LIRE_SECOND_MEMBRE(int bloc, std::span<double> u, VUES::VueK KB, VUES::VueV WB);
// The three NDL x NDL blocks of an assembled matrix held in K's order at the
// two end nodes of kernel bar `barre` (MR_LOC(NDL, NDL, 3), first index
// fastest): the origin node with itself, the origin's rows against the end's
// columns, the end node with itself; global axes, the stored terms as they
// are (a window on the assembled matrix, not the bar's own part). Every
// entry is written; a term above its column's profile reads 0. Nothing for
// a grid, a bar without both nodes or a block never built.
void N6_BLOC_LIRE_BAR_MR_GLO(int bloc, int barre, std::span<double> mr_loc, VUES::VueK KB, VUES::VueV WB);

// ---- sizing and allocation (M, then the same on MC) ---------------------------
// Zeroes the column-height table (or takes one of NEQ + 1 integers) and marks
// the matrix as to be factorised. Status 0 or 40010.
void N6_MAT_M_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier);
void N6_MAT_MC_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier);
// Raises the column heights for an element of the given node ranks, or for
// the diagonal block of one node.
void GEN_MAJ_H_COLS(std::span<const std::int32_t> rgs_noeuds, VUES::VueK KB);
void GEN_MAJ_H_COLS_1_NOEUD(std::int32_t rang, VUES::VueK KB);
void GEN_MAJ_MC_H_COLS(std::span<const std::int32_t> rgs_noeuds, VUES::VueK KB);
void GEN_MAJ_MC_H_COLS_1_NOEUD(std::int32_t rang, VUES::VueK KB);
// Heights -> pointers, then a zeroed profile, diagonal and right-hand side
// (reused when they fit). Status 0 or 40010.
void N6_MAT_M_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier);
// M laid out with its diagonal alone (no term off it, every column of height
// 0), zeroed: the layout of a lumped mass. Status 0 or 40010.
void N6_MAT_M_PROFIL_DIAGONAL(VUES::VueK KB, VUES::VueV WB, int& ier);
void N6_MAT_MC_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier);

// ---- assembly into M ---------------------------------------------------------------
// Adds an element matrix MR_BLOCS(NDL, NDL, nb) (MAT_SYM_CIEL layout).
void GEN_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs_noeuds, std::span<const double> mr_blocs,
                           VUES::VueK KB, VUES::VueV WB);
// Adds the NDL diagonal terms d of node `rang` onto M's diagonal (any
// profile).
void N6_MAT_M_ASSEMBLE_DIAG(std::int32_t rang, std::span<const double> d, VUES::VueK KB, VUES::VueV WB);
// Zeroes the diagonal and the stored row and column terms of every blocked
// direction (NDL flags) of node `rang`.
void N6_MAT_M_ANNULE_MR(std::int32_t rang, std::span<const bool> dirs_bloquees, VUES::VueK KB,
                        VUES::VueV WB);
// The same for several nodes at once (ranks, and NDL flags each, in a row):
// one pass over M's columns whatever the count of nodes.
void N6_MAT_M_ANNULE_NOEUDS(std::span<const std::int32_t> rangs, std::span<const char> dirs_bloquees,
                            VUES::VueK KB, VUES::VueV WB);

// ---- products, counts and flags on M ------------------------------------------------
// v = M u (NEQ values each); V(:, c) = M U(:, c) for nv columns (column-major).
void QOR_N6_MAT_M_MULTIPLIER(std::span<const double> u, std::span<double> v, VUES::VueK KB,
                             VUES::VueV WB);
void QOR_N6_MAT_M_MULTIPLIER_MAT(std::span<const double> u, std::span<double> v, int nv, VUES::VueK KB,
                                 VUES::VueV WB);
// M (or the block at `bloc` held in K's order) by the terms it holds, in the
// equation numbering: its products cost its non-zero terms, not the profile
// it was assembled on.
MAT_SYM_CIEL::MatSymCreuse N6_BLOC_CREUSE(int bloc, VUES::VueK KB, VUES::VueV WB);
// Number of equations whose diagonal mass compares unequal to 0 (a NaN
// counts), as a real.
double QOR_N6_MAT_M_NB_MASSE_NON_NUL(VUES::VueK KB, VUES::VueV WB);
// tab_ddl_ok_masse(e) = the diagonal mass of equation e compares unequal to 0.
void QOR_N6_MAT_M_TAB_OK_DDL_MASSE(std::span<bool> tab_ddl_ok_masse, VUES::VueK KB, VUES::VueV WB);
// The diagonal mass of equation eq (0 outside 1..NEQ or before a build).
double N6_MAT_M_DIAG(int eq, VUES::VueK KB, VUES::VueV WB);
// Scales the skyline matrix A (its pointers, diagonal, profile) in place by
// M's diagonal on the flagged equations: a(r, c) := m(c) m(r) a(r, c) when
// row r is flagged, 0 otherwise. With ordre_k, A and the flags are held in
// K's equation order (as M is), otherwise in the equation numbering. Status
// 1, A untouched, when A has more equations than M.
void QOR_N6_MAT_MDIAG_MULTIPLIER_MAT_CONDENSE(std::span<const std::int32_t> pt_deb_cols,
                                              std::span<double> v_diag, std::span<double> v_sup,
                                              std::span<const bool> tab_ddl_ok, int& ier, VUES::VueK KB,
                                              VUES::VueV WB, bool ordre_k = false);

// ---- MC system ----------------------------------------------------------------------
// MC := M (MC sized from the same elements).
void N6_MAT_M_COPIER_MC(VUES::VueK KB, VUES::VueV WB);
// Every diagonal term of MC that is zero or negative becomes 1. Status 45010,
// MC unchanged, when no diagonal term is positive.
void N6_MAT_MC_CONDITIONNER(int& ier, VUES::VueK KB, VUES::VueV WB);
void N6_MAT_MC_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB);
void N6_MAT_MC_ASSEMBLE_VECTEUR(std::int32_t rang, std::span<const double> vecteur, VUES::VueK KB,
                                VUES::VueV WB);
// Factorises MC when built since its last factorisation, then replaces its
// right-hand side by the solution. pivots_sains is false when a pivot was
// small. Status 45020 when the factorisation stops: MC's arrays are then
// partly reduced and every later solve is refused (45020) until MC is built
// again (word 8 of its block reads -1). Also 45020 when MC was never built.
void N6_MAT_MC_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains);
// The NDL values of node `rang` in MC's right-hand side (the solution).
void GEN_MAT_DN(std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_N6_MATRICE
