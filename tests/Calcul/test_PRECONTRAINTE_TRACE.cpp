// Post-tensioned cables as load cases, through the program: how the trace is
// cut and placed. A simple beam of length L along X, a straight cable of one
// unit of 0.0015 m2 at 1400 MPa (P = 2.1 MN) at e below the axis, without
// friction nor draw-in: on a simple beam the cable gives N = P (compression,
// positive in the listing) and Mz = P e all along, and no reaction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "../Exemples/ListingResultats.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

using essai_qor::COMPTER;
using essai_qor::LIRE;

const std::string DISPOSITIF =
    "PRECONTRAINTE 1\nSECTION 0.0015 TENSION 1400 YOUNG 190000 FPRG 1860 RHO1000 2.5\n"
    "RENTREE 0.\nFROTTEMENT PHI 0. PSI 0.\n";

// The beam (fibres at +/- 0.5 m) and cable 1 with the step and trace lines given.
std::string POUTRE(double L, const std::string& pas, const std::string& trace) {
  const std::string l = std::to_string(L);
  return "LISTING 'p.lis'\nSTRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 " + l + " 0.\nBARRE\n1 1 2\n"
         "CARAC\nTOUT SX 6. IZ 4. VY 0.5 WY 0.5\n"
         "MATERIAU 1 'BETON'\nYOUNG 36000 POISSON 0.2 POIDSVOL 0 TEMPERATURE 1E-5\nMATERIAUX\nTOUT MATERIAU 1\n"
         "SECTIONS CUMULER\nEFFORT DEPLA 1\nSECTION RELATIF 0., 0.5, 1.\n"
         "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n" +
         DISPOSITIF + "CABLE 1\nBARRE 1\nPRECONTRAINTE 1 TENDONS 1\nPASTRACE " + pas + "\nTRACE\n" + trace +
         "CHARG 1 'precontrainte'\nCABLE 1 TENSION\nEXECUTER CHARG\nRESULTATS CHARG 1 BARRE TOUT\nFINIR\n";
}

// N and Mz of bar 1 at abscissa x in the listing of load case 1 (5
// significant digits); NaN when not listed.
std::pair<double, double> EFFORTS(const std::string& listing, double x) {
  const auto blocs = listing_resultats::lire(listing);
  const auto b = blocs.find("C1");
  const listing_resultats::Section* s = b == blocs.end() ? nullptr : b->second.section(1, x);
  if (s == nullptr || s->v.size() < 3) return {std::nan(""), std::nan("")};
  return {s->v[0], s->v[2]};
}

class TraceCable : public essai_calcul::ProgrammeCalcul {};

}  // namespace

// A cable cut into pieces shorter than 0.3 mm (a fine step on a short bar,
// or a model in kilometres) still acts: pieces were taken for points when
// their squared length was below an absolute 1e-7, and the cable then gave
// nothing. A bar of 1 m, PASTRACE 5E-5: 4001 pieces of 0.25 mm.
TEST_F(TraceCable, FinelyCutCableStillActs) {
  DONNEES("p.qor", POUTRE(1.0, "5E-5", "0. -0.2\n1. -0.2\n"));
  ASSERT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
  const double P = 0.0015 * 1400, e = 0.2;
  const auto [N, M] = EFFORTS(LIRE(dir_ / "p.lis"), 0.5);
  EXPECT_NEAR(N, P, 2e-4 * P) << LIRE(dir_ / "p.lis");
  EXPECT_NEAR(M, P * e, 2e-4 * P * e);
}

// A step too fine for the trace (PASTRACE 1E-12 on 20 m would make 4e12
// pieces, beyond the integers) and points far outside the structure (a
// coordinate typed as -2^31 or 32767) are refused with their message, at
// once, and the case gives nothing for that cable; the run says there were
// errors.
TEST_F(TraceCable, StepsAndTracesOutOfBoundsAreRefused) {
  struct Cas {
    const char *pas, *trace, *message;
  };
  const Cas cas[] = {
      {"1E-12", "0. -0.2\n20. -0.2\n", "erreur : cable :         1 plus de 100000 morceaux au decoupage du trace"},
      {"0.25", "0. -0.2\n-2147483648 -0.2\n20. -0.2\n",
       "erreur : cable :         1 point du trace hors de l'emprise de la structure"},
      {"0.25", "0. -0.2\n10. 32767\n20. -0.2\n",
       "erreur : cable :         1 point du trace hors de l'emprise de la structure"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.trace);
    DONNEES("p.qor", POUTRE(20.0, c.pas, c.trace));
    EXPECT_EQ(EXECUTER({"p.qor"}), 1) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, c.message), 1u) << sortie_;
    const auto [N, M] = EFFORTS(LIRE(dir_ / "p.lis"), 10.0);
    EXPECT_EQ(N, 0.0);
    EXPECT_EQ(M, 0.0);
  }
}

// A cable 6 m below a beam whose fibres are at 0.5 m from its axis is far
// outside the section: said once, and the cable still acts (Mz = 6 P).
// Within the section, or just outside it, nothing is said.
TEST_F(TraceCable, CableFarOutsideItsBarsIsSaid) {
  const double P = 0.0015 * 1400;
  DONNEES("p.qor", POUTRE(20.0, "0.25", "0. -6.\n20. -6.\n"));
  ASSERT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "attention : cable :         1 trace loin de la section de la barre :         1"), 1u)
      << sortie_;
  const auto [N, M] = EFFORTS(LIRE(dir_ / "p.lis"), 10.0);
  EXPECT_NEAR(N, P, 2e-4 * P) << LIRE(dir_ / "p.lis");
  EXPECT_NEAR(M, 6 * P, 2e-4 * 6 * P);
  for (const char* trace : {"0. -0.4\n20. -0.4\n", "0. -0.7\n20. -0.7\n"}) {
    DONNEES("p.qor", POUTRE(20.0, "0.25", trace));
    ASSERT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "trace loin"), 0u) << sortie_;
  }
}
