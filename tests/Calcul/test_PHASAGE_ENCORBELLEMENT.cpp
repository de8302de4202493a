// A console built by segments in a construction phasing, run by the program
// as a plane frame and as a space frame, checked against the cantilever
// formulas worked out here with Young's modulus of each segment at its age
// (EN 1992-1-1 3.1.2: E(t) = (fcm(t) / fcm)^0.3 Ecm, fcm(t) / fcm =
// exp(s (1 - sqrt(28 / t))), Ecm = 22000 (fcm / 10)^0.3 MPa, fcm = fck + 8,
// s = 0.20 for a cement of class R, CIMENT2).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace R = QOR_RESU_RESULTATS;

constexpr double FCK = 40, L = 5, I = 4, Q = 25 * 5.0;  // MPa, m, m4, kN/m (POIDSVOL 25, SX 5)

double E_EC2(double age) {
  const double fcm = FCK + 8;
  return 1000 * std::pow(std::exp(0.2 * (1 - std::sqrt(28 / age))), 0.3) * 22000 * std::pow(fcm / 10, 0.3);
}

// Two segments of 5 m from the clamped node 1, along X: segment 1 cast at
// age 7 under its weight (phase 1), then 28 days later segment 2 at age 7
// (segment 1 then 35 days old) under its own (phase 2, continuing phase 1;
// phase 3 the same with MODE ABSOLU).
std::string CONSOLE(bool espace) {
  const std::string poids = espace ? "POIDS Y MOINS " : "POIDS ";
  return std::string("ERREUR 'console.err'\nSTRUCTURE 3 2 1\nOPTIONS ") + (espace ? "ESPACE" : "PLAN") +
         "\nNBPTE 20\nNOEUD\n" + (espace ? "1 0 0 0\n2 5 0 0\n3 10 0 0\n" : "1 0 0\n2 5 0\n3 10 0\n") +
         "BARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX 5 IZ 4 VY 1.2 WY 1.3" + (espace ? " IY 4 IX 4 VZ 1.2 WZ 1.3" : "") +
         "\nMATERIAU 1 'BETON C40/50'\nYOUNG EC2 KPA FCK 40 CIMENT CIMENT2\n"
         "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 " +
         (espace ? "DX DY DZ RX RY RZ" : "DX DY RZ") +
         "\nPHASAGE 1 'voussoir 1'\nACTIVER APPUI 1\nET ACTIVER BARRE 1 AGE 7\nCHARG\n" + poids + "1\nFIN PHASAGE\n"
         "PHASAGE 2 'voussoir 2'\nSUITE PHASAGE 1\nDATE 28\nACTIVER BARRE 2 AGE 7\nCHARG\n" + poids +
         "2\nFIN PHASAGE\n"
         "PHASAGE 3 'voussoir 2 sur sa corde'\nSUITE PHASAGE 1\nDATE 28\nACTIVER BARRE 2 AGE 7 MODE ABSOLU\nCHARG\n" +
         poids + "2\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
}

class Encorbellement : public essai_calcul::ProgrammeCalcul {
 protected:
  // The deflection (k = 0) or the rotation in the plane (k = 1) of a node.
  static double depl(const R::RESU_STR& r, std::int32_t noeud, int k) {
    const int nc = R::RESU_NC(r);
    const int c = k == 0 ? 1 : nc - 1;  // DY; RZ, last of the plane's and of the space's
    for (std::size_t i = 0; i < r.NUMS_EXT_NEDS.size(); ++i)
      if (r.NUMS_EXT_NEDS[i] == noeud) return r.DEPLA_NEDS[i * std::size_t(nc) + std::size_t(c)];
    ADD_FAILURE() << "node " << noeud;
    return 0;
  }
};

// Phase 1: w2 = -q L^4 / 8 E7 I, t2 = -q L^3 / 6 E7 I. Phase 2: segment 2
// cast on the deflected tip follows it (w3 = w2 + t2 L, t3 = t2, no
// stress); its weight hangs F = q L and M = q L^2 / 2 on node 2 of segment
// 1, now of E35, and bends segment 2 itself with E7. With MODE ABSOLU the
// segment is laid on its chord to node 3 at its design place: node 3 starts
// from zero and moves by the same increments. The plane frame and the space
// frame give the same values.
TEST_F(Encorbellement, SegmentsCastOnTheDeflectedTipTakeTheModulusOfTheirAge) {
  const double E7 = E_EC2(7), E35 = E_EC2(35);
  const double w2 = -Q * std::pow(L, 4) / (8 * E7 * I), t2 = -Q * std::pow(L, 3) / (6 * E7 * I);
  const double F = Q * L, M = Q * L * L / 2;
  const double dw2 = -(F * std::pow(L, 3) / (3 * E35 * I) + M * L * L / (2 * E35 * I));
  const double dt2 = -(F * L * L / (2 * E35 * I) + M * L / (E35 * I));
  const double dw3 = dw2 + dt2 * L - Q * std::pow(L, 4) / (8 * E7 * I);
  const double dt3 = dt2 - Q * std::pow(L, 3) / (6 * E7 * I);
  struct Attendu {
    std::int32_t phase, noeud;
    double w, t;
  };
  const Attendu attendus[] = {
      {1, 2, w2, t2},
      {2, 2, w2 + dw2, t2 + dt2},
      {2, 3, w2 + t2 * L + dw3, t2 + dt3},
      {3, 2, w2 + dw2, t2 + dt2},
      {3, 3, dw3, dt3},
  };
  for (const bool espace : {false, true}) {
    SCOPED_TRACE(espace ? "espace" : "plan");
    DONNEES("console.qor", CONSOLE(espace));
    ASSERT_EQ(EXECUTER({"console.qor"}), 0) << sortie_;
    ouvrir_base();
    for (const auto& a : attendus) {
      const R::RESU_STR r = resultats(R::RES_PHASAGE, a.phase);
      // the clamp is a stiff spring: its give turns the console by some
      // 3E-5 of its rotations (an age of 28 days for 35 would be 6E-3 off)
      EXPECT_NEAR(depl(r, a.noeud, 0), a.w, 1e-4 * std::fabs(a.w)) << "phase " << a.phase << " node " << a.noeud;
      EXPECT_NEAR(depl(r, a.noeud, 1), a.t, 1e-4 * std::fabs(a.t)) << "phase " << a.phase << " node " << a.noeud;
    }
    fermer_base();
  }
}

}  // namespace
