// The cables' state from one phasing to the next, run by the program on a
// data file: each phasing starts with every cable untensioned, a phasing
// continued from another takes its cables' states and tables with it.
//
// A beam of 10 m on two supports (two bars of 5 m, EA and EI given), one
// straight cable of one unit (0.001 x 1400 = 1.4) along its length, 0.2
// below its axis, without friction or draw-in: tensioned, it compresses the
// beam by 1.4 and bends it by 1.4 x 0.2 = 0.28, and the supports carry
// nothing (a straight cable on a simply supported beam). A load of 2 at
// mid-span alone gives no axial force and the moment 2 x 10 / 4 = 5 there.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace R = QOR_RESU_RESULTATS;

const std::string POUTRE =
    "ERREUR 'cables.err'\n"
    "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 20\n"
    "NOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\n"
    "BARRE\n1 1 2\n2 2 3\n"
    "CARAC\nTOUT SX 1. IZ 0.1 VY 0.5 WY 0.5\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"
    "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.5, 1\n"
    "MATERIAU 1 'BETON'\nYOUNG 36000 POISSON 0.2 POIDSVOL 0. TEMPERATURE 1E-5\n"
    "MATERIAUX\nTOUT MATERIAU 1\n"
    "PRECONTRAINTE 1 'P'\nSECTION 0.001 TENSION 1400 YOUNG 190000 FPRG 1860 RHO1000 2.5\n"
    "RENTREE 0.\nFROTTEMENT PHI 0. PSI 0.\n"
    "CABLE 1 'C'\nBARRE 1 A 2\nPRECONTRAINTE 1 TENDONS 1\nTENSION ORIGINE\nPASTRACE 0.1\n"
    "TRACE\n0. -0.2\n10. -0.2\n"
    "PHASAGE 1 'cable' ACTIVER APPUI 1, 2\nET ACTIVER BARRE 1, 2\nTENDRE CABLE 1\nFIN PHASAGE\n"
    "PHASAGE 2 'sans cable' ACTIVER APPUI 1, 2\nET ACTIVER BARRE 1, 2\nCHARG\nNOEUD 2 FY -2\nFIN PHASAGE\n"
    "PHASAGE 3 'detension' SUITE PHASAGE 1\nDETENDRE CABLE 1\nFIN PHASAGE\n";

class CablesPhasages : public essai_calcul::ProgrammeCalcul {
 protected:
  // N and Mz at mid-span (the origin of bar 2) of phase n.
  std::array<double, 2> milieu(std::int32_t n) {
    R::RESU_STR r;
    int ier = -1;
    R::RESU_LIRE_BD(R::RES_PHASAGE, n, r, ier);
    EXPECT_EQ(ier, 0) << "phase " << n;
    for (std::size_t i = 0; i < r.NUMS_EXT_BARS.size(); ++i)
      if (r.NUMS_EXT_BARS[i] == 2 && !r.TAB_RESULTATS_BARS[i].TAB_RESULTATS_SE.empty()) {
        const auto& v = r.TAB_RESULTATS_BARS[i].TAB_RESULTATS_SE[0].VALS_BD_SE;
        return {v[0], v[2]};
      }
    ADD_FAILURE() << "phase " << n;
    return {};
  }
  void attendre_cable(std::int32_t n) {
    const auto m = milieu(n);
    EXPECT_NEAR(std::fabs(m[0]), 1.4, 1e-6) << "phase " << n;
    EXPECT_NEAR(std::fabs(m[1]), 0.28, 1e-6) << "phase " << n;
  }
};

// A phasing without cables after one with cables gets no cable loads; the
// phasing with cables runs again in the same run; a phase continued from it
// has its cable tensioned (it can detension it: back to nothing); the saved
// project, reopened, runs the phasing with cables again.
TEST_F(CablesPhasages, EachPhasingStartsWithItsOwnCables) {
  DONNEES("cables.qor", POUTRE +
                            "EXECUTER PHASAGE 1\nEXECUTER PHASAGE 2\nEXECUTER PHASAGE 1\nEXECUTER PHASAGE 3\n"
                            "ENREGISTRER 'p1'\nFINIR\n");
  ASSERT_EQ(EXECUTER({"cables.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("deja tendu"), std::string::npos) << sortie_;
  ouvrir_base();
  const auto sans = milieu(2);
  EXPECT_NEAR(sans[0], 0.0, 1e-9);
  EXPECT_NEAR(sans[1], -5.0, 1e-6);
  attendre_cable(1);
  const auto detendu = milieu(3);
  EXPECT_NEAR(detendu[0], 0.0, 1e-6);
  EXPECT_NEAR(detendu[1], 0.0, 1e-6);
  fermer_base();

  DONNEES("suite.txt", "EXECUTER PHASAGE 1\nEXECUTER PHASAGE 3\nFINIR\n");
  ASSERT_EQ(EXECUTER({"p1.qoi"}, "suite.txt"), 0) << sortie_;
  EXPECT_EQ(sortie_.find("deja tendu"), std::string::npos) << sortie_;
  ouvrir_base();
  attendre_cable(1);
  EXPECT_NEAR(milieu(3)[0], 0.0, 1e-6);
}


// Var.Tension, the change of a cable's tension since its jacking: the
// tension of the point minus the jack's (the device's TENSION, 1400.5 here,
// whole), all the losses and gains since then, not those of the last phase.
// A straight cable of one unit 0.2 below the axis of the beam above (0.001
// x 1400.5), PSI 0.002, injected; then twice a force N = -2 along the beam
// at its free end. Before the forces the variation is the friction, 1400.5
// (e^(-0.002 x) - 1), 0 at the origin; each force shortens the beam and the
// bonded cable with it, which gives back to the beam what it loses (its
// force Ap d at e below the axis): d = Ep (N/A - Ap d (1/A + e^2/I)) / E,
// d = -10.556 / (1 + 190 (1/36000 + 0.04/3600)) = -10.478 all along. State 2
// lists the friction plus d, state 3 the friction plus 2 d, not its own d.
TEST_F(CablesPhasages, VarTensionIsTheChangeSinceJacking) {
  std::string d = POUTRE.substr(0, POUTRE.find("PRECONTRAINTE 1 'P'"));
  d += "PRECONTRAINTE 1 'P'\nSECTION 0.001 TENSION 1400.5 YOUNG 190000 FPRG 1860 RHO1000 2.5\n"
       "RENTREE 0.\nFROTTEMENT PHI 0. PSI 0.002\n"
       "CABLE 1 'C'\nBARRE 1 A 2\nPRECONTRAINTE 1 TENDONS 1\nTENSION ORIGINE\nPASTRACE 0.1\n"
       "TRACE\n0. -0.2\n10. -0.2\n"
       "PHASAGE 1 'forces' ACTIVER APPUI 1, 2\nET ACTIVER BARRE 1, 2\nTENDRE CABLE 1 INJECTER\nETAT 1 'tendu'\n"
       "CHARG\nNOEUD 3 FX -2\nETAT 2 'une force'\nCHARG\nNOEUD 3 FX -2\nETAT 3 'deux forces'\nFIN PHASAGE\n"
       "EXECUTER PHASAGE 1\nLISTING 'v.lis'\nRESULTATS ETAT 1 A 3 CABLE 1 ABSCISSES 0, 5\nFIN\nFINIR\n";
  DONNEES("v.qor", d);
  ASSERT_EQ(EXECUTER({"v.qor"}), 0) << sortie_;
  // The cable's lines: X, Y, Z, Tension, Var.Tension, state after state.
  std::vector<std::array<double, 5>> lignes;
  std::istringstream lis(essai_calcul::LIRE(dir_ / "v.lis"));
  for (std::string l; std::getline(lis, l);) {
    std::istringstream in(l);
    int cable = 0;
    std::array<double, 5> v{};
    if (in >> cable >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] && cable == 1) lignes.push_back(v);
  }
  ASSERT_EQ(lignes.size(), 6u) << essai_calcul::LIRE(dir_ / "v.lis");
  const double Ep = 190000, Ap = 0.001, Ec = 36000, A = 1, I = 0.1, e = 0.2;
  const double force = Ep * (-2 / A) / Ec / (1 + Ep * Ap / Ec * (1 / A + e * e / I));
  const double frottement[] = {0.0, 1400.5 * (std::exp(-0.002 * 5) - 1)};
  for (int e = 0; e < 3; ++e)
    for (int x = 0; x < 2; ++x) {
      SCOPED_TRACE(testing::Message() << "etat " << e + 1 << " x " << 5 * x);
      const auto& l = lignes[std::size_t(2 * e + x)];
      // G12.5: five significant digits, the tension to 0.05.
      EXPECT_NEAR(l[4], l[3] - 1400.5, 0.051);
      EXPECT_NEAR(l[4], frottement[x] + e * force, 0.002);
    }
}

}  // namespace
