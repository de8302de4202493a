// QOR_M3_APPUIS: storage of the kernel supports.
//
// A support ties one node to the ground. Support j (1 to the maximum, word 13)
// has a 4-integer record KB_APPUI at KB(KB(16) + 4*(j-1) + k):
//   k=1  signed type: 0 not defined; 1000 rigid, 2000 elastic; negative while
//        the support is inactive, positive when active
//   k=2  rank of the supported node
//   k=3  rigid: KB index of NDL integers DIRS_BLOQUEES (1 blocked, 0 free);
//        elastic: WB index of DEMI_MR, the upper triangle of the NDL x NDL
//        stiffness column by column (term (r, c), r <= c, is c*(c-1)/2 + r)
//   k=4  WB index of the rotation of the support's axes, NDL/3 + 1 reals
//        (stored and returned only); 0 when none
// One real at WB(KB(10)) holds the penalty stiffness shared by the rigid
// supports; the stiffness assemblies write it and the solutions read it.
//
// Storage layer: no range code. A rank outside 1..maximum or a missing table
// makes a setter do nothing and a reader give 0, false or zeros. Range-tested
// access is QOR_G3_APPUIS.
#pragma once

#include <functional>
#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace QOR_M3_APPUIS {

// Words of one support record.
constexpr int M3_NB_MOTS_APPUI = 4;

// Support kinds (magnitude of word 1).
enum TypeAppui : int { APPUI_RIGIDE = 1000, APPUI_ELASTIQUE = 2000 };

// ---- sizing ---------------------------------------------------------------
// At creation: 4*max zeroed integers (word 16 = their base), one zeroed real
// (word 10 = its index), word 13 = max. Status 0 or 40010.
void M3_APPUIS_FIXER_MAX(int max, int& ier, VUES::VueK KB, VUES::VueV WB);
// Word 13, the maximum number of supports.
inline int M3_APPUIS_MAX(VUES::VueK KB) { return KB.lire(QOR_M1_STRUCTURE::D_MAX_APPUIS); }

// ---- type and activity ----------------------------------------------------
// Word 1 = -type: the support becomes (or stays) inactive.
void M3_APPUI_FIXER_TYPE(int j, int type, VUES::VueK KB);
// |word 1|: 0, 1000 or 2000.
int M3_APPUI_TYPE(int j, VUES::VueK KB);
// Word 1 = +|word 1| when actif, -|word 1| otherwise.
void M3_APPUI_FIXER_ACTIVATION(int j, bool actif, VUES::VueK KB);
// True when word 1 > 0.
bool M3_APPUI_EST_ACTIF(int j, VUES::VueK KB);

// ---- node -----------------------------------------------------------------
void M3_APPUI_FIXER_RG_NOEUD(int j, int rang_noeud, VUES::VueK KB);
int M3_APPUI_RG_NOEUD(int j, VUES::VueK KB);

// ---- blocked directions (rigid) ---------------------------------------------
// A rigid support (|word 1| = 1000) reuses its area; any other support gets
// NDL new zeroed integers (40010 when the zone is full, nothing changed). Then
// the first NDL flags (fewer if shorter) are stored as 1 or 0. Status 0 or 40010.
void M3_APPUI_FIXER_DIRS_BLOQUEES(int j, std::span<const bool> flags, int& ier, VUES::VueK KB);
// flags(i) = (integer i of the area is not 0), at most NDL values; all false
// when there is no area.
void M3_APPUI_DIRS_BLOQUEES(std::span<bool> flags, int j, VUES::VueK KB);
// Calls f(node rank, NDL blocked-direction flags) for every active rigid
// support, in support order.
void M3_APPUIS_RIGIDES_ACTIFS(VUES::VueK KB, const std::function<void(int, std::span<const bool>)>& f);

// ---- half stiffness (elastic) -----------------------------------------------
// An elastic support reuses its area; any other support gets NDL(NDL+1)/2 new
// zeroed reals. Then the values (at most NDL(NDL+1)/2) are copied. Status 0 or 40010.
void M3_APPUI_FIXER_DEMI_MR(int j, std::span<const double> valeurs, int& ier, VUES::VueK KB,
                            VUES::VueV WB);
// The NDL(NDL+1)/2 terms (at most valeurs.size()); zeros when there is no area.
void M3_APPUI_DEMI_MR(std::span<double> valeurs, int j, VUES::VueK KB, VUES::VueV WB);
// MR: the full symmetric NDL x NDL matrix (column by column, NDL*NDL values)
// rebuilt from DEMI_MR; all zero without a half matrix. No rotation applied.
void M3_APPUI_MR(std::span<double> MR, int j, VUES::VueK KB, VUES::VueV WB);

// ---- rotation of the axes (elastic) -----------------------------------------
// For an elastic support, a new zeroed area of NDL/3 + 1 reals becomes word 4
// at every call (40010 when the zone is full, word 4 unchanged); then, when
// word 4 is positive, the values (at most NDL/3 + 1) are copied there.
void M3_APPUI_FIXER_ROT(int j, std::span<const double> valeurs, int& ier, VUES::VueK KB,
                        VUES::VueV WB);
// The NDL/3 + 1 reals at word 4 (at most valeurs.size()); zeros when none.
void M3_APPUI_ROT(std::span<double> valeurs, int j, VUES::VueK KB, VUES::VueV WB);

// ---- penalty stiffness of rigid supports ------------------------------------
void M3_APPUI_FIXER_RIGIDITE_APR(double valeur, VUES::VueK KB, VUES::VueV WB);
double M3_APPUI_RIGIDITE_APR(VUES::VueK KB, VUES::VueV WB);

// Number of reals of the half matrix and of the rotation for a given NDL.
inline int M3_NB_DEMI_MR(int ndl) { return ndl * (ndl + 1) / 2; }
inline int M3_NB_ROT(int ndl) { return ndl / 3 + 1; }

}  // namespace QOR_M3_APPUIS
