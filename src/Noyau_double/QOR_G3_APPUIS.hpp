// QOR_G3_APPUIS: range-tested access to the kernel supports.
//
// Every operation tests the support number first: 1 <= j <= maximum, else
// 43020, or 40020 when the maximum is 0. A support is created inactive (type
// word negative); activation and deactivation move it between inactive and
// active; nothing returns it to "not defined" short of a new structure. A
// failed read leaves zeros or false in every output.
//
// Called by the kernel interface's support entries and by the stiffness,
// load, solution and result routines.
#pragma once

#include <optional>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_G3_APPUIS {

// rang = j when j is in range (0 otherwise). Then, in this order, for each
// check that is asked: doit_exister and type 0 gives 43030; type_attendu given
// and different from the type gives 43040; doit_etre_actif and the support
// inactive gives 43050. The first failing test sets the status.
void QOR_G3_APPUI_CHERCHER(int j, int& rang, int& ier, VUES::VueK KB, bool doit_exister = false,
                           std::optional<int> type_attendu = std::nullopt,
                           bool doit_etre_actif = false);

// ---- creation (the support is inactive afterwards) ---------------------------------
// Rigid support on node: node tested (42020, 40020); the NDL blocked-direction
// flags stored (40010, then type and node are not written); word 1 = -1000,
// word 2 = node.
void QOR_G3_APPUI_CREER_RIGIDE(int j, int noeud, std::span<const bool> flags, int& ier,
                               VUES::VueK KB);
// Elastic support: node tested; the NDL(NDL+1)/2 half-matrix terms stored
// (40010); word 1 = -2000, word 2 = node; then, when rotation is not empty, its
// NDL/3 + 1 reals stored (40010 leaves the support defined with its former
// rotation).
void QOR_G3_APPUI_CREER_ELASTIQUE(int j, int noeud, std::span<const double> demi_mr, int& ier,
                                  VUES::VueK KB, VUES::VueV WB,
                                  std::span<const double> rotation = {});

// ---- reading ----------------------------------------------------------------------
// type = 1000 or 2000 and the node number; 43030 when not defined.
void QOR_G3_APPUI_LIRE(int j, int& type, int& noeud, int& ier, VUES::VueK KB);
// The NDL flags of a rigid support; 43030 not defined, 43040 not rigid.
void QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(int j, std::span<bool> flags, int& ier, VUES::VueK KB);
// The NDL(NDL+1)/2 terms of an elastic support; 43030, 43040 not elastic.
void QOR_G3_APPUI_LIRE_DEMI_MR(int j, std::span<double> valeurs, int& ier, VUES::VueK KB,
                               VUES::VueV WB);
// The NDL/3 + 1 rotation reals of an elastic support (zeros if none was
// given); 43030, 43040 not elastic.
void QOR_G3_APPUI_LIRE_ROT(int j, std::span<double> valeurs, int& ier, VUES::VueK KB,
                           VUES::VueV WB);

// ---- activity ------------------------------------------------------------------------
// 43030 when not defined; otherwise word 1 made positive / negative.
void QOR_G3_APPUI_ACTIVER(int j, int& ier, VUES::VueK KB);
void QOR_G3_APPUI_DESACTIVER(int j, int& ier, VUES::VueK KB);
// actif = (word 1 > 0); 43030 when not defined (actif false).
void QOR_G3_APPUI_ETAT_ACTIVATION(int j, bool& actif, int& ier, VUES::VueK KB);

}  // namespace QOR_G3_APPUIS
