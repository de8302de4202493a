// QOR_BLOC_MOD: the work block of the run and its two zones.
//
// One block of 8-byte words, allocated once from the work-memory size of the
// parameter file (raised to follow the machine, QOR_MO_SELON_MACHINE), seen
// as KA (4-byte integers) and VA (8-byte reals).
// During decoding it holds two work-memory stacks:
//   zone A  bytes 1 .. E       the reader's tables and the handlers' scratch
//                              (header at KA(1); it tells the whole block's
//                              size and its limit is E, so nothing taken
//                              there can reach zone B)
//   zone B  bytes E+1 .. end   the computation stack: the kernel's arrays
//                              WB/KB = VB/KB (header at KB(1))
// E is a multiple of 8 set from the reader percentage of the parameter file.
// VAKA_DEBUT_PILE_CALCUL holds zone B's start as indices: (1) in WA, (2) in
// VA (equal), (3) in KA, (4) in bytes. Before a run the whole block is one
// zone again (QOR_INIT_CHARGE).
//
// Owned by the start-up for the whole run; the views are handed to every
// handler and driver.
#pragma once

#include <array>
#include <cstdint>

#include "Memoire/VUES.hpp"

namespace QOR_BLOC_MOD {

enum Statut : int { BLOC_OK = 0, BLOC_TAILLE = 1, BLOC_ZONE_LECTEUR = 2 };

constexpr int BLOC_MO_MIN = 10;
constexpr int BLOC_MO_MAX = 2047;  // the headers count bytes in 32 bits
// Room zone A keeps beyond the reader's tables for the handlers' scratch.
constexpr std::int64_t BLOC_MARGE_ZONE_A = 256 * 1024;

extern VUES::BlocTravail BLOC;
extern VUES::VueK KA;
extern VUES::VueV VA;
extern VUES::VueV WA;
extern VUES::VueK KB;  // zone B
extern VUES::VueV VB;  // zone B (WB)
extern std::array<std::int32_t, 5> VAKA_DEBUT_PILE_CALCUL;  // [1..4]

// Allocates mo MiB (10..2047) and sets the whole block up as one empty stack.
void QOR_ALLOUER_BLOC(int mo, int& ier);
// The work memory of the shipped parameter file (MiB).
constexpr int BLOC_MO_DEFAUT = 256;
// The work memory of a run (MiB): the parameter file's, raised to half the
// machine's memory within BLOC_MO_MAX. The block is taken zeroed from the
// system and costs only the pages a model uses, so a large model runs with
// the shipped parameter file. A value below the shipped one is a limit asked
// for on purpose and is kept; a value outside 10..2047 is returned as it is
// (refused by QOR_ALLOUER_BLOC).
// Under an address-space limit the block takes at most half of what the
// limit leaves (the rest of the run needs the other half), and never less
// than BLOC_MO_MIN.
int QOR_MO_SELON_MACHINE(int mo);
// The same bound alone: mo within half of limite - utilise (bytes; limite
// below 0: no limit).
int QOR_MO_SELON_LIMITE(int mo, std::int64_t limite, std::int64_t utilise);
// Allocates the block from mo MiB down, halving after each refusal of the
// system, to BLOC_MO_MIN: the MiB taken, 0 when not even those.
int QOR_ALLOUER_BLOC_POSSIBLE(int mo, int& ier);
// Splits the block: zone A ends at E = the larger of its current top plus
// BLOC_MARGE_ZONE_A and pourcentage % of the block, rounded up to 8; zone B
// gets its own header.
// Status BLOC_ZONE_LECTEUR when zone B would be smaller than its header.
void QOR_PARTAGER_BLOC(int pourcentage, int& ier);
// Zone B starts at index reel of VA and entier of KA (the computation
// origins after a run preparation or a restore); the views follow.
void QOR_FIXER_DEBUT_PILE_CALCUL(std::int32_t reel, std::int32_t entier);
// Zone B where the computation origins of the decoding state say (after a
// run start, a restore or a project opening); the start-up's split sets them.
void QOR_SUIVRE_ORIGINES_CALCUL();
// Makes the whole block one empty stack again (before a run).
void QOR_REINITIALISER_BLOC(int& ier);
void QOR_LIBERER_BLOC();
// The computation zone set up afresh from the computation origins: an empty
// stack, no kernel structure in it (a closed project). Status BLOC_OK or
// BLOC_ZONE_LECTEUR when the origins are outside the block.
void QOR_VIDER_ZONE_CALCUL(int& ier);

}  // namespace QOR_BLOC_MOD
