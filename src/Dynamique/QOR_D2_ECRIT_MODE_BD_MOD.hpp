// QOR_D2_ECRIT_MODE_BD_MOD: the mode writer. Turns the modes of an eigenmode
// run, in their final order, into the mode table "+MOD0".
//
// Called once per run by the eigenmode driver, after the solver, on the
// kernel the driver built (K factorised or not, M assembled). For each mode:
// the record's period, participation factors and generalised masses; the
// participation ratios (modal mass alpha^2 phi'M phi over the total mass,
// overall and per direction) and their running sums; the node shape, zero in
// the directions that an active rigid support blocks; the bar shape at the
// first and last study point of every active bar, read back from the static
// response of the structure to the inertia load w^2 M phi. The first mode's
// response is solved alone (K factorised then if it is to be); the later
// ones by groups of vectors on threads, each solved by the same operations
// as alone and taken only when K's right-hand side is the one solved, so
// the table is the same as with a solve per mode.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_D2_ECRIT_MODE_BD_MOD {

enum Statut : int {
  D2_OK = 0,
  D2_ECHEC = 1,              // the table cannot take a record, or the total mass is 0
  D2_RESOLUTION = 20,        // the static solve failed
  D2_SECTIONS_ETUDE = 21,    // an active bar has fewer than two study points (message 3013/9)
};

// p modes; phi: NDOF x p (column k the shape of mode k, NDOF = NDL x kernel
// node capacity); v_t, v_alpha, v_mphi: p values; v_alphak, v_mphik: p x NDL
// (column-major, mode fastest); mtotk: NDL values. The table is emptied
// (keeping its maximum), filled and stored. Status 0, 1, 20, 21, the kernel's
// code, or the database writer's 2.
void QOR_D2_ECRIT_MODE_BD(int p, std::span<const double> phi, std::span<const double> v_t,
                          std::span<const double> v_alpha, std::span<const double> v_alphak,
                          std::span<const double> v_mphi, std::span<const double> v_mphik, double masse_tot,
                          std::span<const double> mtotk, MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR& table,
                          VUES::VueK KB, VUES::VueV WB, int& ier);

// The static responses of the modes after the first are solved by groups
// of n modes (8 by default), each solved as alone; n <= 0 solves them one
// by one. The table is the same whatever n.
void QOR_D2_FIXER_MODES_GROUPE(int n);

// Static responses of K to the nodal loads of a run's modes (or of any
// numbered loads k = 1..p), solved by groups of the size above before they
// are applied one by one: the solve of K's right-hand side of load k is then
// taken from the group when that right-hand side is the one solved (bit for
// bit), so the results are those of a solve per load.
struct D2_REPONSES_STR {
  std::vector<int> rangs;   // kernel rank of nodes 1..nb_noeuds (0: none); empty: no group solve
  std::size_t ndof = 0;     // NDL x kernel node capacity
  int ndl = 0;
  int premier = 0, nb = 0;  // loads premier .. premier + nb - 1 held
  std::vector<double> charges, solution, attendu;
  bool tient(int k) const { return k >= premier && k < premier + nb; }
  // The nodal loads of load k (node-major, ndof values) when held.
  std::span<const double> charge_de(int k) const {
    return std::span<const double>(charges).subspan(std::size_t(k - premier) * ndof, ndof);
  }
};

// Prepares the responses of nodes 1..nb_noeuds (no group solve when a node
// lookup fails or a rank falls outside the shapes).
void D2_REPONSES_PREPARER(D2_REPONSES_STR& rep, int nb_noeuds, VUES::VueK KB);

// Fills the loads of k .. k + n - 1 (at most p) by charge(j, F) (F the
// nodal loads of load j, node-major, zeroed) and solves them at once.
// Nothing is held when the group cannot be solved: the loads are then
// solved one by one, with their messages.
void D2_REPONSES_GROUPE(D2_REPONSES_STR& rep, int k, int p,
                        const std::function<void(int, std::span<double>)>& charge, VUES::VueK KB, VUES::VueV WB);

// Puts the nodal loads F (node-major) of load k on nodes 1..nb_noeuds and
// solves K, its solution taken from the group when held and the same
// right-hand side. Status 20 (message 3013/1) when the solve fails; a
// warning 3013/3 when it only warns; a node lookup's code. The study points
// are not updated. K, when it is to be factorised, is factorised through
// `facteurs_k` when given (the factors a run before kept of the same K taken
// there).
void D2_RESOUDRE_CHARGE(int k, std::span<const double> F, int nb_noeuds, D2_REPONSES_STR& rep, VUES::VueK KB,
                        VUES::VueV WB, int& ier, QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr);

}  // namespace QOR_D2_ECRIT_MODE_BD_MOD
