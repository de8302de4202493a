// CHG_VOISINS_FLUAGE_MOD: what the phase executor asks of creep and shrinkage
// by date, a subsystem above it, through entries its installer fills at
// start-up (the tests install their own):
//   - FB0_INIT_GESTION_FIBRES: the fibre store started with a phasing;
//   - FB0_INIT_FLUAGE_BARRE: the fibres of a bar put into service (nothing
//     for a bar whose material has neither creep nor shrinkage law);
//   - FB1_MAJ_DATE_COURANTE: a date instruction, the structure moved to a
//     later date (Z in/out the largest tendon loss still pending);
//   - FB0_LIRE_FIBRES_ETAT, FB0_FIXER_FIBRES_ETAT: the fibres of a study
//     point and their creep history as the phasing state tables keep them,
//     nb_fib fibres and, column by column (nb_fib reals each), their weights
//     SI and ordinates YI (and ZI in space frames), then DFI, PF1..PF7, CTI.
// The preparations and the fibres of the state tables are called only when
// installed (without their owner there is no store: no fibres to keep); the
// date instruction answers message 2190 and status -1 while its owner is
// absent.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace CHG_VOISINS_FLUAGE_MOD {

template <class S>
using Entree = QOR_ENTREE_MOD::Entree<S>;

// FB0_INIT_FLUAGE_BARRE's status for a section without the distances of
// its extreme fibres (VY, WY; VZ, WZ in space frames).
inline constexpr int FIBRES_SANS_DISTANCES = 6;

struct Voisins {
  Entree<void(int& ier)> FB0_INIT_GESTION_FIBRES;
  Entree<void(std::int32_t barre, VUES::VueV WB, VUES::VueK KB, int& ier)> FB0_INIT_FLUAGE_BARRE;
  // type and numero: the results kind and case number of the execution.
  Entree<void(int type, std::int32_t numero, double date, double& Z, VUES::VueK KA, VUES::VueV WB, VUES::VueV VB,
              VUES::VueK KB, int& ier)>
      FB1_MAJ_DATE_COURANTE;
  // nb_fib 0 (colonnes emptied) for a point without fibres.
  Entree<void(std::int32_t barre, std::int32_t point, std::int32_t& nb_fib, std::vector<double>& colonnes, int& ier)>
      FB0_LIRE_FIBRES_ETAT;
  Entree<void(std::int32_t barre, std::int32_t point, std::int32_t nb_fib, std::span<const double> colonnes, int& ier)>
      FB0_FIXER_FIBRES_ETAT;
};

Voisins& VOISINS();
void CHG_VOISINS_FLUAGE_DESINSTALLER();
std::vector<const char*> CHG_VOISINS_FLUAGE_ABSENTS();

}  // namespace CHG_VOISINS_FLUAGE_MOD
