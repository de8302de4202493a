// The law of one nonlinear spring and of the springs of one bar, against the
// elastic and perfectly plastic spring worked by hand: with R0 = K0 (u0 - up)
// the start reaction, a spring below its limit answers R = R0 + Ks (u - u0);
// at the limit it holds R = ±Rlim with the secant Ksec = (Rlim - R0) / du and
// keeps the plastic displacement p = u - Rlim / K0.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Ressort_NL/MAJ_CARA_SECANTE_MOD.hpp"

using namespace MAJ_CARA_SECANTE_MOD;

namespace {

struct CasLoi {
  const char* nom;
  bool pos, neg;
  double u, K0, Ks, Rlim, u0, up;
  double R, Ksec, p;
};

// Values derived by hand from the formulas above (tolerance 1e-12 relative:
// a handful of operations on exact decimal inputs).
const CasLoi CAS_LOI[] = {
    // K0 = Ks = 1000, Rlim = 10: elastic up to u = 0.01.
    {"elastique", true, true, 0.005, 1000, 1000, 10, 0, 0, 5, 1000, 0},
    // u = 0.02: R = 10, Ksec = 10 / 0.02 = 500, p = 0.02 - 10/1000 = 0.01.
    {"plastique_positif", true, true, 0.02, 1000, 1000, 10, 0, 0, 10, 500, 0.01},
    {"plastique_negatif", true, true, -0.02, 1000, 1000, 10, 0, 0, -10, 500, -0.01},
    // Exactly at the limit: |Rt| = |Rl|, not below it, so the limit holds.
    {"a_la_limite", true, true, 0.01, 1000, 1000, 10, 0, 0, 10, 1000, 0},
    // No limit: linear whatever the flags.
    {"sans_limite", false, false, 0.02, 1000, 1000, -1, 0, 0, 20, 1000, 0},
    // A spring that does not act upwards gives way at once: R = 1e-8,
    // Ksec = 1e-8 / 0.01 = 1e-6, no plastic displacement kept.
    {"sens_inactif", false, true, 0.01, 1000, 1000, 10, 0, 0, 1e-8, 1e-6, 0},
    // No movement from the start state (|du| <= 1e-8): R = K0 (u0 - up) + Ks du.
    {"immobile", true, true, 0.01 + 5e-9, 1000, 400, 10, 0.01, 0.002, 1000 * 0.008 + 400 * 5e-9, 1000, 0.002},
    // Reversal from u0 = 0.02, up = 0.01 (R0 = 10) to u = 0: Rt = -10 reaches
    // the opposite limit; the elastic range 2 Rlim / K0 = 0.02 is used up
    // exactly, the plastic displacement stays 0.01.
    {"inversion", true, true, 0.0, 1000, 1000, 10, 0.02, 0.01, -10, 1000, 0.01},
    // Yielded in the last solve (Ks = 0) and loaded further: stays at the limit.
    {"plastifie_reste", true, true, 0.03, 1000, 0, 10, 0.02, 0.01, 10, 0, 0.01},
    // Unloading upwards from a compressed state (u0 = 0.02, up = 0.01: R0 =
    // 10) a spring that does not act upwards gives way: R = 1e-8, and the
    // secant (1e-8 - 10) / 0.01 < 0 is bounded at 0 (a stiffness never
    // negative); the plastic displacement stays.
    {"secante_bornee_a_zero", false, true, 0.03, 1000, 1000, 10, 0.02, 0.01, 1e-8, 0, 0.01},
    // Yielded at u = 0.02 in the last solve (Ks = 10 / 0.02 = 500), now at
    // u = 0.015, still past its yield displacement 0.01: it stays at the
    // limit, R = 10, Ksec = 10 / 0.015, p = 0.015 - 0.01 (the last secant
    // would give 7.5, below the limit, and send it back to K0).
    {"secante_molle_reste_plastique", true, true, 0.015, 1000, 500, 10, 0, 0, 10, 10 / 0.015, 0.005},
    // A spring of no stiffness is linear: R = 0, Ksec = 0.
    {"raideur_nulle", true, true, 0.02, 0, 0, 10, 0, 0, 0, 0, 0},
};

void PROCHE(double attendu, double obtenu) { EXPECT_NEAR(obtenu, attendu, 1e-12 * std::max(1.0, std::abs(attendu))); }

}  // namespace

TEST(LoiRessort, ElastiqueParfaitementPlastique) {
  for (const auto& c : CAS_LOI) {
    SCOPED_TRACE(c.nom);
    double R = -99, Ksec = -99, p = -99;
    LOC_RIG_REAC_RESSORT(c.pos, c.neg, c.u, c.K0, c.Ks, c.Rlim, R, Ksec, c.u0, c.up, p);
    PROCHE(c.R, R);
    PROCHE(c.Ksec, Ksec);
    PROCHE(c.p, p);
  }
}

// Reloading with the secant of the last update reproduces the limit: a fixed
// point of the secant iteration on one spring under an imposed displacement.
TEST(LoiRessort, LaSecanteReproduitLaLimite) {
  const double K0 = 2500, Rlim = 40, u = 0.05;
  double Ks = K0, R = 0, p = 0;
  for (int i = 0; i < 3; ++i) {
    double Ksec = 0;
    LOC_RIG_REAC_RESSORT(true, true, u, K0, Ks, Rlim, R, Ksec, 0, 0, p);
    Ks = Ksec;
  }
  PROCHE(Rlim, R);
  PROCHE(Rlim / u, Ks);
  PROCHE(u - Rlim / K0, p);
}

// The components of a bar, in the order of the structure's degrees of
// freedom in the bar's axes: a plane frame's (u, v, rotation) carry TKFX and
// TKFY, the rotation none (TKMX and TKFZ come out 0); a grid's (twist,
// deflection w, rotation) carry TKMX and TKFZ; a space frame's (u, v, w,
// twist, rotations) TKFX, TKFY, TKFZ and TKMX.
TEST(LoiRessort, CorrespondanceDesComposantes) {
  struct Cas {
    int type_pb;
    std::vector<double> depla;
    std::array<double, 4> rig_sec;
    std::vector<double> reac;
  };
  // rig0 = rig = (100, 200, 300, 400) by index (TKFX, TKMX, TKFY, TKFZ), no limits.
  const Cas cas[] = {
      {210, {1, 2, 3}, {100, 0, 300, 0}, {100, 600, 0}},
      {220, {1, 2, 3}, {0, 200, 0, 400}, {200, 800, 0}},
      {310, {1, 2, 3, 4, 5, 6}, {100, 200, 300, 400}, {100, 600, 1200, 800, 0, 0}},
  };
  const std::array<double, 4> rig{100, 200, 300, 400}, lim{-1, -1, -1, -1};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type_pb);
    const std::size_t ndl = c.depla.size();
    std::vector<double> zero(ndl, 0.0), pl2(ndl, -7.0), reac(ndl, -7.0);
    std::array<double, 4> sec{-7, -7, -7, -7};
    int ier = -1;
    LOC_TAB_RIG_REACT_RESSORT(c.type_pb, c.depla, rig, rig, lim, true, true, sec, zero, zero, pl2, reac, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(sec, c.rig_sec);
    for (std::size_t k = 0; k < ndl; ++k) {
      EXPECT_EQ(reac[k], c.reac[k]) << "component " << k + 1;
      // Components with a spring get their (zero) plastic displacement; the
      // others are left as they were.
      EXPECT_EQ(pl2[k], c.reac[k] != 0.0 ? 0.0 : -7.0) << "component " << k + 1;
    }
  }
}
