// MAT_VOISINS_MOD: the services of higher subsystems that the materials call.
//
// The material listing shows the final shrinkage of each fibre, computed by
// the shrinkage laws of creep and shrinkage by date; the material command and
// Young's modulus by age take the heat-treatment values of the same
// subsystem; the material command
// switches on the relaxation of tendons in equivalent time of the cable
// losses when a heat-treatment time list is given. Both subsystems sit above
// the materials, so they are reached through these entries, which each
// owner's installer fills at start-up (the tests install their own). An entry
// whose owner is not in the program answers the warning 2191 ("attention :
// ... non disponible dans cette version") and, where it has one, the status
// QORERR_NON_DISPONIBLE: the listing then says the final shrinkage is not
// defined and goes on.
#pragma once

#include <cstdint>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace MAT_VOISINS_MOD {

template <class S>
using Entree = QOR_ENTREE_MOD::Entree<S>;

struct Voisins {
  // Shrinkage of one fibre by law `loi` over `intervalle` days from `age`
  // days (strengths fc1, fc2 in MPa, cement class): for the laws that compute
  // it, the final shrinkage strain is stored in `retrait_final`, otherwise
  // taken from it; `deformation` is the strain over the interval. The fibre's
  // humidity (%), mean radius (cm), notional size (mm), reinforcement ratio
  // and absorbed water (l/m3). Status 0, 2 for a law without a program, 3 for
  // a parameter out of range.
  Entree<void(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, std::int32_t loi, double intervalle, double age,
              double fc1, double fc2, std::int32_t ciment, double& retrait_final, double hygrometrie,
              double rayon_bpel, double rayon_en, double ratio_acier, double eau_absorbee, double& deformation,
              int& ier)>
      FB1_CALCUL_DEFORMRETRAIT;
  // kh of the EN drying shrinkage for a notional size (mm), by steps of h0;
  // absent, 0 (the listing then shows none).
  Entree<void(double h0, double& kh)> FB1_KH;
  // A heat-treatment time list has been given: the relaxation of tendons is
  // computed in equivalent time from now on.
  Entree<void()> PREC_FIXER_RELAX_TPS_EQ;
  // Heat treatment of a concrete from its record's cycle: the largest rise
  // over 20 degrees C and the equivalent plateau duration (days). Absent,
  // they answer the warning 2191 and 0 (the concrete is taken as untreated).
  Entree<void(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double& resultat)> FB2_D_THETAMAX_M_THETA0;
  Entree<void(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double& resultat)> FB2_TPA_EQ_THERM;
};

// The two heat-treatment values through their entries.
double MAT_D_THETAMAX(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);
double MAT_TPA(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);

// The entries in use.
Voisins& VOISINS();
// Every entry back to its absent answer (tests).
void MAT_VOISINS_DESINSTALLER();
// The names of the entries no owner has installed.
std::vector<const char*> MAT_VOISINS_ABSENTS();

}  // namespace MAT_VOISINS_MOD
