// BA_FLEXION_SIMPLE: the computations of the reinforced-concrete steel
// design (BAEL limit-state rules for reinforced concrete).
//
//   CALCUL_MOMENTS_M1M2MT_NONFISSUREE  plate moments of a slab element (mx,
//       my, mxy, or the principal moments and their angle) -> bending moments
//       M1, M2 in the directions of two steel layers, uncracked formulas
//       (serviceability state, ELS)
//   CALCUL_MOMENTS_M1M2MT_FISSUREE     the same with the cracked formulas
//       (ultimate state, ELU)
//   DIMENSION_ACIER_FLEXIONSIMPLE      tension and compression steel areas of
//       a rectangular section in simple bending from a service moment and an
//       ultimate moment
// Units: stresses in MPa (the constants 0.6, 110, 90 and 200000 assume it);
// lengths, moments and areas in any system consistent with that (m, MN m ->
// m2). Angles in radians. No state, no message, no database: a status
// reports a failure, the caller reports it.
//
// Principal moments: MXP is the moment along the angle Psi, MYP the one along
// Psi + pi/2 (MXP the larger when computed here from mx, my, mxy). The face
// flag chooses the pass: true keeps the positive principal moment of a pair
// of opposite signs (bottom steel), false the negative one (top steel).
#pragma once

namespace BA_FLEXION_SIMPLE {

enum StatutDirections : int { BA_OK = 0, BA_DIRECTIONS_PARALLELES = 1 };
// Statuses of the sizing, tested in this order within each branch.
enum StatutDimension : int {
  BA_THETA_GAMMA_B = 1,  // ELU: Theta x gama_b not above 1e-8
  BA_GAMMA_S = 2,        // gama_s not above 1e-8 (ELU, or ELS with an ultimate moment)
  BA_FE = 3,             // fe not above 1e-8
  BA_FCJ = 4,            // fcj not above 1e-8
  BA_ETA = 5,            // ELS: eta not above 1e-8
  BA_IMPOSSIBLE = 6,     // a lever arm, a depth or b d^2 fbu not above 1e-8; 1 - 2 mu_u < 0
};

// Plate moments of one state.
struct MomentsPlaque {
  double mx = 0, my = 0, mxy = 0;  // initial frame (out when the principal-frame flag is set)
  double psi = 0;                  // principal angle (always recomputed)
  double mxp = 0, myp = 0;         // principal moments (in when the principal-frame flag is set)
  double m1 = 0, m2 = 0, mt = 0;   // out: moments in steel directions 1 and 2, twisting term
};

void CALCUL_MOMENTS_M1M2MT_NONFISSUREE(bool face, bool repere_principal, double alpha1, double alpha2,
                                       MomentsPlaque& m, int& ier);
void CALCUL_MOMENTS_M1M2MT_FISSUREE(bool face, bool repere_principal, double alpha1, double alpha2,
                                    MomentsPlaque& m, int& ier);

// classe: 1 or 2 size at ELS with the steel stress limits of the two
// cracking classes, any other value at ELU. Mser, Mu used by absolute value.
// As, As' (tension, compression steel) are set only when the status is 0.
void DIMENSION_ACIER_FLEXIONSIMPLE(int classe, double b, double d, double dp, double fcj, double fe, double eta,
                                   double theta, double gama_b, double gama_s, double Mser, double Mu, double& As,
                                   double& Asp, int& ier);

// The moment the concrete alone carries over the whole depth with the lever
// arm d: b d2 fbu at ELU (fbu = 0.85 fcj / (theta gama_b)), b d2 sigma_bc
// at ELS (sigma_bc = 0.6 fcj), for the state `classe` sizes. No section of
// consistent units carries more (its reduced moment is below 1): a moment
// past it is in other units than the strengths. 0 when the data give none.
double MOMENT_BETON_SEUL(int classe, double b, double d, double fcj, double theta, double gama_b);


}  // namespace BA_FLEXION_SIMPLE
