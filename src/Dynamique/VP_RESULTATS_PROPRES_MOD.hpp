// VP_RESULTATS_PROPRES_MOD: what the results of the two eigen analyses share,
// the natural modes (table "+MOD0", MOD_TABMODS_MODE_PROPRE_BD_MOD) and the
// buckling modes (table "+DZZ0", DZZ_TABMODS_MODE_CRITIQUE_BD_MOD):
//   - the shape arrays of a mode (nodes x components, bars x components x
//     points) and the bars' abscissae, one array type;
//   - the record of a table on the record store: sub-entity 1 of its
//     entity, written whole and read when present, each table giving its
//     walk of transfers once for both directions (the order is the file
//     format); the walks of a node array and of the abscissae, which both
//     records hold alike;
//   - the readers both tables offer: a shape as one vector over the
//     equations, a shape copied into a caller's array;
//   - what both runs do around their solver: the node shape of a mode with
//     the rigidly held directions zeroed, the start vectors taken from the
//     stored modes, the modes put in order;
//   - the node-shape block of the two listings.
// Holds no data. Called by the two tables, their writers, their listings and
// the two run drivers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace VP_RESULTATS_PROPRES_MOD {

// The shape arrays: the results' table of reals, by columns, 1-based, its
// extents n1 x n2 x n3 (empty: absent), as the extraction hands them over.
using Tableau = BD_VOISINS_RESULTATS_MOD::Table3;

// Status of the record operations.
enum Statut : int { VP_OK = 0, VP_ECHEC_BD = 2 };

// ---- the record of a table, on the record store ----------------------------------------
// Writes sub-entity 1 of entity `nom` with the table's walk (the same walk
// reads it). Status 0, or 2 (nothing of it stays in the base).
int VP_ECRIRE_EN_BD(std::string_view nom, VLD_ENREGISTREMENT_MOD::Description decrire);
// Rewrites the first words of the stored table with the walk's values, the
// rest of the record kept. Status 0, or 2 (not stored, or the write failed:
// the table is then withdrawn).
int VP_MODIFIER_DEBUT_EN_BD(std::string_view nom, VLD_ENREGISTREMENT_MOD::Description decrire);
// Reads sub-entity 1 of entity `nom` with the walk when it is stored
// (present): status 0, or 2 when the read fails. A connection or existence
// question that fails counts as nothing stored (present false, status 0): a
// base written before the entity existed has none.
int VP_LIRE_EN_BD(std::string_view nom, VLD_ENREGISTREMENT_MOD::Description decrire, bool& present);
// A node array as a record holds it: its two extents, then its values by
// columns; in reading sized from the extents (bounded).
void VP_DECRIRE_TABLEAU(Tableau& t, VLD_ENREGISTREMENT_MOD::Transferts& tr);
// The bars' abscissae (bar x point) as a record holds them: rows, a
// reserved integer, columns, then row after row; in reading sized from the
// extents (0 rows: absent).
void VP_DECRIRE_ABSCISSES(Tableau& xs, std::int32_t& reserve, VLD_ENREGISTREMENT_MOD::Transferts& tr);

// ---- readers of a shape ----------------------------------------------------------------
// The node array (node x component) as one vector over the equations:
// v((n - 1) nc + c) = t(n, c); positions beyond the array, or beyond v, are
// left as they were.
void VP_VECTEUR_FORME(const Tableau& t, std::span<double> v);
// Copies the values of s into the same positions of d, within the extents
// both have; d's other positions are left as they were.
void VP_COPIER_FORME(const Tableau& s, Tableau& d);

// ---- around the solvers ---------------------------------------------------------------
// The node array (nb_noeuds x ndl) of a mode given over the equations (phi:
// ndl values per kernel node rank): node n takes the values of rang(n) (0:
// none, the row stays 0), zero in the directions `bloque` marks (one flag
// an equation, or empty).
Tableau VP_FORME_NOEUDS(std::span<const double> phi, std::span<const char> bloque, int nb_noeuds, int ndl,
                        const std::function<int(int)>& rang);
// Whether a stored node shape belongs to the model's structure: one row per
// node, one column per degree of freedom of a node.
bool VP_FORME_DU_MODELE(const Tableau& s, int nb_noeuds, int ndl);
// The stored shapes a run starts from: nb modes, mode k's vector written by
// `lire(k, v)` into the k-th slice of ndof values.
std::vector<double> VP_DEPART(int nb, std::size_t ndof, const std::function<void(int, std::span<double>)>& lire);
// The ranks 0..nb-1 in increasing order of cle(rank); equal keys keep their
// order.
std::vector<std::size_t> VP_ORDRE(std::size_t nb, const std::function<double(std::size_t)>& cle);

// ---- listing ---------------------------------------------------------------------------
// The node-shape block of a mode listing on `unite`: the heading "Noeud"
// and the component names (DX DY RZ, or DX DY DZ RX RY RZ in space), then
// one line a model node (its user number in 9 characters, each component in
// G12.5 after `ecart` blanks); `blancs_apres_nom`: the heading's blank
// columns after the last name too. Each line is reserved on the page first.
// A grid writes nothing.
void VP_LISTER_FORME_NOEUDS(int unite, const Tableau& forme, int ecart, bool blancs_apres_nom, VUES::VueK KA,
                            CAR_MOD::TabCar& CAR);

}  // namespace VP_RESULTATS_PROPRES_MOD
