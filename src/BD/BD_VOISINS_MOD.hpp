// BD_VOISINS_MOD: the services of higher subsystems that the structure
// database calls.
//
// The structure record "+k" rebuilds the kernel structure through the kernel
// facade and writes three records owned by other subsystems beside it; the
// decoding state writes the Eurocode coefficients record. Those subsystems sit
// above this folder, so they are reached through these entries, which the
// start-up fills once with the real routines (and the tests with their own):
//
//   BD_VOISINS_MOD::VOISINS.QRN_DEF_LECT_NOEUDS = [](int opt, int i, double* x, ...) {
//     QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS(opt, i, x, WB, KB, code); };
//
// Each entry has the arguments and codes of the routine it stands for (option
// 0 read, 1 define, 2 other; code 0 on success). The kernel entries are all
// required: the structure routines return STR_SERVICES_ABSENTS when one is
// missing. A record entry left empty means that its owner keeps nothing yet:
// it is skipped.
#pragma once

#include <cstdint>
#include <functional>

#include "Memoire/VUES.hpp"

namespace BD_VOISINS_MOD {

using VueV = VUES::VueV;
using VueK = VUES::VueK;

struct Voisins {
  // ---- kernel facade -------------------------------------------------------------
  // Option 1 creates the kernel structure with these maxima.
  std::function<void(int opt, int type, int noeuds, int barres, int appuis, VueV WB, VueK KB, int& code)>
      QRN_DEF_STRUCTURE;
  // Coordinates of a node (DIM reals).
  std::function<void(int opt, int noeud, double* x, VueV WB, VueK KB, int& code)> QRN_DEF_LECT_NOEUDS;
  // Rigid support: node and NDL blocked-direction flags. Reading an elastic
  // support gives its node and code 5.
  std::function<void(int opt, int appui, std::int32_t& noeud, std::int32_t* dirs, VueK KB, int& code)>
      QRN_DEF_LECT_APPUI_RIGID;
  // Elastic support: node, H stiffness terms, DIM axes.
  std::function<void(int opt, int appui, std::int32_t& noeud, double* raideurs, VueV WB, VueK KB, int& code,
                     double* axes)>
      QRN_DEF_LECT_APPUI_ELAST;
  // End nodes of a bar (code 5: undefined bar).
  std::function<void(int opt, int barre, std::int32_t& nb_noeuds, std::int32_t& n1, std::int32_t& n2, VueV WB,
                     VueK KB, int& code)>
      QRN_DEF_LECT_NOEUDS_BAR;
  // Eccentricities: flag and DIM values at the origin, then at the end.
  std::function<void(int opt, int barre, std::int32_t& ok1, double* e1, std::int32_t& ok2, double* e2, VueV WB,
                     VueK KB, int& code)>
      QRN_DEF_LECT_EXC_BAR;
  // Hinge codes at the origin and the end.
  std::function<void(int opt, int barre, std::int32_t& a1, std::int32_t& a2, VueV WB, VueK KB, int& code)>
      QRN_DEF_LECT_ARTICULATION_BAR;
  // Orientation code and beta (space frames).
  std::function<void(int opt, int barre, std::int32_t& orient, double& beta, VueV WB, VueK KB, int& code)>
      QRN_DEF_LECT_ROT_BETA;
  // Mechanical characteristics: 4-word descriptor (word 1 the kind 0..3),
  // moduli, CARASGEOM1 (27), CARASGEOM2 (506), special flag, TAB_CARA_SPECIAL
  // (4 x (NDL + 1), row by row). Code 7: undefined bar or no characteristics.
  std::function<void(int opt, int barre, std::int32_t* desc, double& e, double& g, double* c1, double* c2,
                     bool& special, double* tab_special, VueV WB, VueK KB, int& code)>
      QRN_CARA_RDM_BAR;
  // Maximum number of study points (defining allocates the point tables).
  std::function<void(int opt, std::int32_t& nb_max, VueK KB, int& code)> QRN_DEF_LECT_NB_MAX_PTE;
  // Study point: bar, abscissa kind, abscissa, point kind.
  std::function<void(int opt, int point, std::int32_t& barre, std::int32_t& genre_abs, double& abscisse,
                     std::int32_t& genre_point, VueV WB, VueK KB, int& code)>
      QRN_DEF_LECT_PTETUD_BAR;

  // ---- records kept beside the structure ---------------------------------------
  // Fire section of bar i: writing (sens 0) stores it; reading (sens 1) first
  // empties and sizes the table for nb bars when i is 1.
  std::function<void(int sens, int barre, int nb_barres, int& ier)> FEU_TAB_BAR_FIB;
  // Per-bar material list: writing stores it for nb bars and empties it;
  // reading empties it and reads it back.
  std::function<void(int sens, int nb_barres, int& ier)> VEG_LST_BAR_MAT;
  // Cables' tension-state table: writing stores it; reading reads it back and
  // gives its number of cables (present false when it was not stored).
  std::function<void(int sens, bool& present, std::int32_t& nb_cables, int& ier)> CB0_TABLE;
  // Eurocode moving-load coefficients "+coefLM": status 0 or 2.
  std::function<void(int sens, int& ier)> SURCH_EU;
};

// The entries in use.
inline Voisins VOISINS;

// True when every kernel entry is filled.
bool BD_VOISINS_NOYAU_PRETS();

}  // namespace BD_VOISINS_MOD
