// Prestress of a pre-tensioned tendon as a load case, through the program:
// the instantaneous loss of the tendon is deducted once, whatever long-term
// losses the case adds. A simple beam of 10 m, a straight tendon of 10 units
// of 150 mm2 at 0.20 m below the axis, tensioned at 1400 with an
// instantaneous loss of 30, bonded over 1 m at each end (linear law). At mid
// span the tendon's stress is s and, on a simple beam, N = 10 x 150e-6 x s
// and M = e N with e = 0.2 (no reaction from prestress).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PROGRAMME_CALCUL.hpp"

namespace {

const std::string POUTRE =
    "LISTING 'p.lis'\nSTRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\nBARRE\n1 1 2\n"
    "CARAC\nTOUT SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n"
    "MATERIAU 1 'BETON'\nYOUNG 35000 MPA\nPOISSON 0.2 POIDSVOL 0 TEMPERATURE 1E-5\nMATERIAUX\nTOUT MATERIAU 1\n"
    "SECTIONS CUMULER\nEFFORT DEPLA 1\nSECTION RELATIF 0., 0.5, 1.\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
    "PRECONTRAINTE 1\nSECTION 0.00015 TENSION 1400 YOUNG 195000 FPRG 1860 RHO1000 2.5\n"
    "FROTTEMENT GLISSEMENT 30\nPRETENSION LINEAIRE LONGUEURS 1.\n"
    "CABLE 1\nBARRE 1\nPRECONTRAINTE 1 TENDONS 10\nPASTRACE 0.1\nTRACE\n0. -0.2\n10. -0.2\n";

class PretensionCas : public essai_calcul::ProgrammeCalcul {};

}  // namespace

TEST_F(PretensionCas, PerteInstantaneeDeduiteUneFois) {
  // Case 1: s = 1400 - 30; case 2: a uniform loss of 100 besides, s = 1400 -
  // 30 - 100 (the instantaneous loss must not come back when the case adds
  // its own losses); case 3: the uniform loss without the instantaneous
  // loss, s = 1400 - 100, which its definition points out (one warning).
  DONNEES("p.qor", POUTRE +
                       "CHARG 1 'a'\nCABLE 1 TENSION PERTES GLISSEMENT\n"
                       "CHARG 2 'b'\nCABLE 1 TENSION PERTES GLISSEMENT UNIFORME 100\n"
                       "CHARG 3 'c'\nCABLE 1 TENSION PERTES UNIFORME 100\n"
                       "EXECUTER CHARG\nRESULTATS CHARG 1 A 3 BARRE TOUT\nFINIR\n");
  ASSERT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "Nombre de messages d'attention :     1"), 1u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : effet cable : TENSION sans PERTES GLISSEMENT"), 1u) << sortie_;
  const std::string lis = essai_qor::LIRE(dir_ / "p.lis");
  // Mid span: N = 1.5e-3 s and Mz = 0.2 N, in the listing's G12.5 fields.
  for (const char* l : {"          1      5.000       2.0550       0.0000      0.41100    \n",
                        "          1      5.000       1.9050       0.0000      0.38100    \n",
                        "          1      5.000       1.9500       0.0000      0.39000    \n"})
    EXPECT_EQ(essai_qor::COMPTER(lis, l), 1u) << l << lis;
}

// The release in a phasing: the concrete shortens and bends under the
// tendon, which loses with it n (P0/A + P0 e^2/I), n = Ep/Ec, and gets back
// the share q = n Ap (1/A + e^2/I) = 0.10833 of each change it gives the
// beam: from P0 = 1.5e-3 x 1370, L1 = 148.417 lost, then +q L1, then -q^2
// L1 (the phasing takes the pending change into account twice). The loss
// is read on the displacements of the study sections around each point:
// with a section at the end of each transmission length (1 m), the span
// beyond bends as its sections do and mid-span gets the section's loss, the
// beam's N = 1.5e-3 (1370 - L1 (1 - q)) = 1.85649 and the tendon's table
// 1370 - L1 (1 - q + q^2) = 1235.92 (the last change pending); with the
// sections 0, 0.5, 1 alone the chord from 0 to 5 m averages the curvature
// over the transmission length, and N comes out 1 % higher. The same with a
// trace cut every centimetre (points closer than a thousandth of the bar to
// the study sections): the loss does not depend on the cutting.
TEST_F(PretensionCas, ReleaseLossWithASectionAtTheEndOfEachTransmissionLength) {
  const double Ep = 195000, Ec = 35000, A = 0.18, I = 0.0054, e = 0.2, Ap = 1.5e-3, s0 = 1370;
  const double q = Ep / Ec * Ap * (1 / A + e * e / I), L1 = Ep / Ec * s0 * Ap * (1 / A + e * e / I);
  for (const char* pas : {"PASTRACE 0.1", "PASTRACE 0.01"}) {
    SCOPED_TRACE(pas);
    std::string d = POUTRE;
    d.replace(d.find("SECTION RELATIF 0., 0.5, 1."), 27, "SECTION RELATIF 0., 0.1, 0.5, 0.9, 1.");
    d.replace(d.find("PASTRACE 0.1"), 12, pas);
    DONNEES("p.qor", d + "PHASAGE 1 'banc puis relachement'\nACTIVER APPUI TOUT\nET ACTIVER BARRE TOUT AGE 28\n"
                         "PRETENDRE CABLE 1\nRELACHER CABLE 1\nFIN PHASAGE\nEXECUTER PHASAGE\n"
                         "RESULTATS PHASAGE 1 BARRE TOUT\nRESULTATS PHASAGE 1 CABLE 1 ABSCISSES 5.\nFIN\nFINIR\n");
    ASSERT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
    const std::string lis = essai_qor::LIRE(dir_ / "p.lis");
    double N = 0, M = 0, tension = 0;
    std::istringstream in(lis);
    // Bar 1 at 5: bar, x, N, Ty, Mz; cable 1 at 5: cable, X, Y, Z, tension,
    // its variation.
    for (std::string l; std::getline(in, l);) {
      std::istringstream c(l);
      std::vector<double> v;
      for (double a = 0; c >> a;) v.push_back(a);
      if (!c.eof() || v.size() < 5 || v[0] != 1 || v[1] != 5) continue;
      if (v.size() == 5) N = v[2], M = v[4];
      if (v.size() == 6) tension = v[4];
    }
    EXPECT_NEAR(N, Ap * (s0 - L1 * (1 - q)), 1e-4);
    EXPECT_NEAR(M, e * Ap * (s0 - L1 * (1 - q)), 1e-5);
    EXPECT_NEAR(tension, s0 - L1 * (1 - q + q * q), 0.05);
  }
}
