// BD_ECRIRE_LIRE_STR_BD_MOD: the structure in the database, connection "+k".
//
// Writes the whole structure held by the kernel and the model lists into the
// base, or reads it back and defines it again in a fresh kernel. It is the
// hand-over between decoding and computing: the run command saves it, every
// run driver rebuilds its kernel from it, and the decoding state restore
// reads it into a kernel of the maximum sizes.
//
// Stored format: sub-entities of "+k", each the run of its transfers:
//   1 header (written last, read first): max study points, P, node numbers
//     (N int) and flags (N log), support numbers and flags, bar numbers and
//     flags, [S uplift words when the uplift treatment is on]
//   2 nodes: DIM reals per node
//   3 supports: rigid 0, node, NDL flags | elastic 1, node, H reals, DIM reals
//   4 bars: n ints (7 in 2D, 8 in 3D) + r reals (4 / 7); zeros for no bar
//   5 characteristics: 4 descriptor words + count c, E, G, c reals, special
//     flag, [kind 3: 4 x (NDL + 1) reals]
//   6 study points (when P >= 1): bar, abscissa kind, point kind, abscissa
//   8 bar fibres: state 0 | 1, m, m reals
//   9 run list: L, L reals
// then, outside the connection, the records that other owners keep beside
// the structure (STR_INSTALLER_RECORD).
//
// Modes: 0 write everything; 1 read everything for a later decoding pass
// (kernel of the maximum sizes, study points defined with option 2); 2 header,
// nodes, supports and bars only; 10 run list and fire sections only; 17 to 25
// the run drivers' reads; 24 rewrite the characteristics only.
//
// Keeps no state between calls apart from the installed records. Model data:
// MDL_MODELE_MOD, PRS_MOD, QOR_TGA_MOD, MDL_BAR_FIBRE_MOD; kernel: through
// its facade QRN_NOYAU_COMPATIBILITE; run list: the reader's count and origin
// in VA.
#pragma once

#include <cstdint>
#include <functional>

#include "Memoire/VUES.hpp"

namespace BD_ECRIRE_LIRE_STR_BD_MOD {

enum Statut : int {
  STR_OK = 0,
  STR_NOYAU_PLEIN = 1,        // the kernel has no room (facade status 1)
  STR_ECHEC_BD = 2,           // the database engine failed
  STR_FIBRES = 10,            // a fibre array does not have the length the bar's section implies
  STR_MODE_INCONNU = 12,      // a mode outside 0, 1, 2, 10, 17..25
};

// ---- records kept beside the structure ------------------------------------------------
// Three records of other owners travel with the structure, each in its
// owner's format: the fire section of each bar (modes 0, 1, 10, 17, 23), the
// per-bar material list and the cables' tension states (modes 0, 1, 17 to
// 25). The owner installs its transfer at start-up: sens 0 writes, 1 reads,
// for the B bars of the structure; a non-zero ier stops the save or restore.
// A record whose owner is not in the program is neither written nor read:
// nothing of it exists.
enum RecordVoisin : int { REC_SECTIONS_FEU = 0, REC_MATERIAUX_BARRES = 1, REC_CABLES = 2 };
using TransfertRecord = std::function<void(int sens, std::int32_t nb_barres, int& ier)>;
void STR_INSTALLER_RECORD(RecordVoisin r, TransfertRecord t);
// No record installed (tests).
void STR_RECORDS_PAR_DEFAUT();

// Number of reals of the section-law table stored for a descriptor:
// kind 1: (NDL + 2 w2 + 1) LGCAR(w3); kind 2: 2 DIM + 2 + (2 DIM - 1) w4 (+3 in
// 3D); kinds 0 and 3: 0. LGCAR = (1, 2, 2, 3).
int STR_NB_REELS_LOI(const std::int32_t desc[4], int ndl, int dim);
// Length of a bar's fibre array: 2 DIM - 2, times LGCAR(w3) for kind 1; at most 12.
int STR_NB_FIBRES(const std::int32_t desc[4], int dim);

// The kernel's structure made anew with the model's maxima (the structure
// size command gave larger ones), its objects kept: the structure is written
// to "+k", the kernel zone emptied and the structure read back (mode 1). When
// the new maxima cannot be taken, the kernel's former maxima become the
// model's again and the structure is read back with them; erreur true after
// message 1124. Installed in the model's entry BD_RECONSTRUIRE_STRUCTURE.
void STR_RECONSTRUIRE_NOYAU(VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, bool& erreur);

// Writes (mode 0, 24) or reads (other modes) the structure. VA/KA: the work
// block (run list, uplift words); WB/KB: the kernel's arrays.
void QOR_ECRIRELIRE_STRUCTURE_BD(int mode, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);

}  // namespace BD_ECRIRE_LIRE_STR_BD_MOD
