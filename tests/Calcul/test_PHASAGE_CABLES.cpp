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
#include <string>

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

}  // namespace
