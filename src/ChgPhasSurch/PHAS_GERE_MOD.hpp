// PHAS_GERE_MOD: the phasing state, what a construction phasing has
// cumulated since its start, and its cumulation.
//
// Every load solved during a phasing (a group of loads, a date change, the
// losses of the cables) is added once to six tables carved from the
// kernel's work zone (the stack of KB, reals in VB = the kernel's reals):
//
//   table                       zone  size                 element
//   node displacements          VB    nodes x n            node i at (i-1) n: n displacements
//   node activation counters    KB    nodes                active bars and supports at node i
//   support node numbers        KB    supports             internal node of support j
//   support results             VB    supports x 2n        (2j-2) n: n reactions; (2j-1) n:
//                                                          n imposed displacements
//   study-point results         VB    points x 2n          (p-1) 2n: n forces, n displacements
//   study-point jumps           VB    points x n           (p-1) n: the jump of the forces to the
//                                                          bar's side (a concentrated load at the
//                                                          bar's end; 0 elsewhere)
//
// n is the number of degrees of freedom per node, the counts are the
// structure's maxima of nodes and supports and the model's study points. The
// module keeps the start index of each table (0: not allocated); the tables
// are zeroed when allocated and released with the rest of the phasing's
// kernel allocations at its end (PHAS_OUBLIER_TAB_ETAT).
//
// Accessors: option 1 stores, 2 adds, any other reads; their status is set
// only on failure (1 number outside its range, 2 table not allocated, 3 a
// counter that would go below 0, which stays 0) and left unchanged on
// success. Used by the executor, the activation and removal services, the
// state tables, the results writer and the static solution (through the
// model's entries).
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace PHAS_GERE_MOD {

enum Statut : int { PHG_HORS_BORNES = 1, PHG_NON_ALLOUE = 2, PHG_NEGATIF = 3, PHG_MEMOIRE = 4 };
enum Option : int { PHG_LIRE = 0, PHG_FIXER = 1, PHG_AJOUTER = 2, PHG_DECREMENTER = 3 };

// Allocates the six tables (zeroed) on the stack of the kernel zone; status
// PHG_MEMOIRE, nothing taken, when they do not fit.
void PHAS_ALLOC_TAB_ETAT(VUES::VueV VB, VUES::VueK KB, int& ier);
// Forgets the tables (their memory is released by the caller's cut-back).
void PHAS_OUBLIER_TAB_ETAT();
// Marks every support and every bar inactive in the model and in the kernel.
void PHAS_DESACTIVE_BARRES_APPUIS(VUES::VueV VB, VUES::VueK KB);

void PHAS_GERE_DEPLA_NOEUD(int option, std::int32_t noeud, std::span<double> X, VUES::VueV VB, int& ier);
// Counter of a node: option 1 sets it to 0, 2 adds 1, 3 subtracts 1 (status
// 3 and 0 when it would go below 0), other reads. valeur: the counter after.
void PHAS_GERE_ACTIVATION_NOEUD(int option, std::int32_t noeud, std::int32_t& valeur, VUES::VueK KB, int& ier);
void PHAS_GERE_REACTIONS_APPUI(int option, std::int32_t appui, std::span<double> valeurs, VUES::VueV VB, int& ier);
void PHAS_GERE_DEPLAS_IMPOSES_APPUI(int option, std::int32_t appui, std::span<double> valeurs, VUES::VueV VB,
                                    int& ier);
// Option not 0 stores the support's node, option 0 reads it.
void PHAS_GERE_NOEUD_APPUI(int option, std::int32_t appui, std::int32_t& noeud, VUES::VueK KB, int& ier);

// Adds the last solved load to the state: the displacements of the active
// nodes, the reactions and imposed displacements of the active supports
// (and their nodes), the forces and displacements at the study points of the
// active bars, and the jumps of those forces to the bar's side. The first
// failing node or support gives the status.
void PHAS_CUMUL_DERNIERECHARGE_SUR_ETATCOURANT(VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier);

// The phasing's current date (days): 0 at the start of a phasing, moved by
// the date changes (creep and shrinkage) and by a continuation to the later
// of the current and the stored dates.
double& PHAS_DATE_COURANTE();
// The date of the phasing's last load solved by the executor, or of its last
// change of structure (bars or supports put in or out of service, redefined),
// in days: 0 at the start of a phasing; after a continuation, that of the
// phases or states continued (stored with their tables). Creep runs fastest
// just after a load: the date changes cut their intervals from it.
double& PHAS_DATE_CHARGEMENT();

// The study-point table (for PHAS_GERE_RESU_MOD): start index in VB (0: not
// allocated) and number of points.
struct TablePoints {
  std::int32_t indice = 0;
  std::int32_t nb = 0;
};
TablePoints PHAS_TAB_POINTS();
// The same for the study-point jumps (PHAS_GERE_RESU_MOD).
TablePoints PHAS_TAB_SAUTS();
// One option applied to n values at VB(indice) (store, add, read).
void PHAS_GERE_VALEURS(int option, std::int32_t indice, std::span<double> X, VUES::VueV VB);

}  // namespace PHAS_GERE_MOD
