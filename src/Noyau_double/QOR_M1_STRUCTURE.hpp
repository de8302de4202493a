// QOR_M1_STRUCTURE: the kernel structure descriptor and its accessors.
//
// The descriptor KB_DESCRIPTEUR is the first allocation of the kernel zone:
// 138 integers at KB(7) to KB(144), right after the work-memory header. Every
// kernel table is found through a fixed word of it, so the most frequent reads
// (type, DIM, NDL, maxima) are single loads. A stored position is either an
// index (1-based position of the first element in KB or WB) or a base (index
// minus 1: entry j of a w-word table begins at KB(base + w*(j-1) + 1)); 0 means
// the table does not exist. Words not named below are reserved and stay 0.
//
// Written by the structure creation (QOR_G1_STRUCTURE) and by the modules that
// own each table; read by the whole kernel and the analyses built on it.
#pragma once

#include <cstdint>

#include "Base/QOR_TYPE_PB.hpp"

#include "Memoire/VUES.hpp"

namespace QOR_M1_STRUCTURE {

// Problem types: QOR_TYPE_PB.
using QOR_TYPE_PB::TypePb;
using enum QOR_TYPE_PB::TypePb;

constexpr int NB_MOTS_DESCRIPTEUR = 138;
constexpr int MOT_PREMIER_DESCRIPTEUR = 7;

// Descriptor words (positions in KB); plain integers so that a block start
// and an offset add up without mixing enumerations.
inline constexpr int D_TYPE_PB = 7;              // problem type 210, 220, 310
inline constexpr int D_DIM = 8;                  // dimension DIM, 2 or 3
inline constexpr int D_NDL = 9;                  // degrees of freedom per node NDL, 3 or 6
inline constexpr int D_IVA_RIGIDITE_APR = 10;    // WB index of the rigid-support penalty stiffness
inline constexpr int D_MAX_NOEUDS = 11;          // maximum number of nodes
inline constexpr int D_MAX_BARRES = 12;          // maximum number of bars
inline constexpr int D_MAX_APPUIS = 13;          // maximum number of supports (may be 0)
// WB index of the node coordinates, DIM reals per node
inline constexpr int D_IVA_COORDS = 14;
inline constexpr int D_BASE_BARRES = 15;         // base of the bar table (one record base per bar)
// base of the support records, 4 integers per support
inline constexpr int D_BASE_APPUIS = 16;
// KB index of the equation order of K (QOR_M6_MATRICE), of KC; 0: the
// order of the node ranks
inline constexpr int D_IKA_ORDRE_K = 17;
inline constexpr int D_IKA_ORDRE_KC = 18;
inline constexpr int D_BLOC_K = 19;              // matrix block of K, the global stiffness (19-26)
inline constexpr int D_MAX_POINTS = 27;          // maximum number of study points
// base of the study-point records, 6 integers per point
inline constexpr int D_BASE_POINTS = 28;
inline constexpr int D_PTS_BARRES_A_JOUR = 29;   // per-bar point lists up to date: 0 stale, 1 fresh
inline constexpr int D_BASE_PTS_BARRES = 30;     // base of the per-bar point lists
// base of the support-result index table, 0 when none
inline constexpr int D_BASE_RES_APPUIS = 31;
// WB index of the saved copy of K's right-hand side
inline constexpr int D_IVA_SAUV_2ND_K = 32;
// base of the saved support-result index table, 0 when none
inline constexpr int D_BASE_SAUV_RES_APPUIS = 33;
inline constexpr int D_BLOC_C = 34;              // damping matrix C (34-41)
// working matrix of the damping construction (44-51)
inline constexpr int D_BLOC_CM = 44;
inline constexpr int D_BLOC_M = 54;              // mass matrix M (54-61)
inline constexpr int D_BLOC_KN = 62;             // shifted stiffness K - w^2 M (62-69)
inline constexpr int D_BLOC_KR = 70;             // reduced stiffness KR (70-77)
inline constexpr int D_KR_LIBERE = 86;           // set to 0 when KR is released; read by nobody
// WB index of the saved copy of KR's right-hand side
inline constexpr int D_IVA_SAUV_2ND_KR = 87;
inline constexpr int D_KN_LIBERE = 89;           // set to 0 when KN is released; read by nobody
// WB index of the saved copy of KN's right-hand side
inline constexpr int D_IVA_SAUV_2ND_KN = 90;
// second skyline with the profile of K, for products (92-99)
inline constexpr int D_BLOC_KC = 92;
inline constexpr int D_BLOC_KD = 100;            // matrix of the subspace solver (100-107)
inline constexpr int D_BLOC_KG = 111;            // geometric stiffness KG (111-118)
inline constexpr int D_BLOC_KT = 119;            // effective stiffness of the time scheme (119-126)
// copy of M factorised for solutions with M (131-138)
inline constexpr int D_BLOC_MC = 131;

// Offsets within an 8-word matrix block KB_BLOC_MATRICE (word = block + offset).
// KB index of the column-start pointers, neq + 1 integers
inline constexpr int BM_IKA_PT_DEB_COLS = 0;
inline constexpr int BM_IVA_V_SUP = 1;        // WB index of the profile above the diagonal
inline constexpr int BM_IVA_V_DIAG = 2;       // WB index of the diagonal, neq reals
inline constexpr int BM_IVA_2ND_MEMBRE = 3;   // WB index of the right-hand side, neq reals
inline constexpr int BM_CAP_PT = 4;           // capacity of the pointer area, integers
inline constexpr int BM_CAP_PROFIL = 5;       // capacity of profile and diagonal together, reals
inline constexpr int BM_CAP_2ND_MEMBRE = 6;   // capacity of the right-hand side, reals
// 1 after a (re)build; the solution factorises and sets 0
inline constexpr int BM_A_FACTORISER = 7;
constexpr int NB_MOTS_BLOC_MATRICE = 8;

// Allocates the 138 descriptor integers (zeroed) and, for types 210, 220 and
// 310, writes words 7, 8, 9. The zone must have been set up just before, so
// that the descriptor lands at KB(7): any other place would put the fixed words
// over another table, so it is refused with 40010 and nothing is taken.
// Status 0 or 40010.
void M1_STR_DEFINIR(int type, int& ier, VUES::VueK KB);

// Words 7, 8 and 9: problem type, DIM, NDL (0 before a structure exists).
inline int QOR_M1_TYPE_PB(VUES::VueK KB) { return KB.lire(D_TYPE_PB); }
inline int QOR_M1_DIM_PB(VUES::VueK KB) { return KB.lire(D_DIM); }
inline int QOR_M1_NDL(VUES::VueK KB) { return KB.lire(D_NDL); }

// ---- fixed-width tables found through the descriptor ---------------------------
// One addressing rule for the support, point and bar tables: entry j of a
// table of nb_mots integers per entry, whose base is in descriptor word
// mot_base and whose entry count is in descriptor word mot_max, has its word k
// at KB(base + k) with base = KB(mot_base) + nb_mots*(j-1). The base is 0 when
// the table does not exist or j is outside 1..count; reads then give 0 and
// writes do nothing, so no caller reaches outside a table.
inline std::int32_t M1_BASE_ENTREE(int mot_base, int mot_max, int nb_mots, int j,
                                   VUES::VueK KB) {
  const std::int32_t base = KB.lire(mot_base);
  if (base <= 0 || j < 1 || j > KB.lire(mot_max)) return 0;
  return base + nb_mots * (j - 1);
}
inline std::int32_t M1_LIRE_MOT(std::int32_t base, int k, VUES::VueK KB) {
  return base > 0 ? KB.lire(base + k) : 0;
}
inline void M1_FIXER_MOT(std::int32_t base, int k, std::int32_t valeur, VUES::VueK KB) {
  if (base > 0) KB(base + k) = valeur;
}

}  // namespace QOR_M1_STRUCTURE
