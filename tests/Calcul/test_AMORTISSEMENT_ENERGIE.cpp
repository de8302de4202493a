// The energy-method damping ratios computed by the runs that use them.
//
// Two bars in line along x (2 m each, EA1 = 3 EA2), every transverse
// freedom held, a mass at the free end: one mode, in which both bars carry
// the same axial force F; their strain energies F²/(2 k) stand as
// E1 : E2 = k2 : k1 = 1 : 3. The mode's ratio is by hand
//   ξ = (ξ1 E1 + ξ2 E2) / (E1 + E2),
// a bar whose material's definition is not by energy counting with 0.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "ENERGIE_BARRE.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace fs = std::filesystem;
namespace A = MP1_AMORTISSEMENT_MOD;
using essai_qor::LIRE;

class AmortissementEnergie : public essai_calcul::ProgrammeCalcul {};

std::string BARRES(const std::string& amort2, const std::string& execution) {
  return "ERREUR 'amort.err'\nLISTING 'amort.lis'\nSTRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 10\n"
         "NOEUD\n1 0. 0.\n2 2. 0.\n3 4. 0.\nBARRE\n1 1 2\n2 2 3\n"
         "CARAC\n1 SX 0.03 IZ 1E-4\n2 SX 0.01 IZ 1E-4\n"
         "AMORTISSEMENT 1 ENERGIE TAUX 0.02\n" +
         amort2 +
         "MATERIAU 1 'A'\nYOUNG 2.1E8 POISSON 0.3 AMORTISSEMENT 1\n"
         "MATERIAU 2 'B'\nYOUNG 2.1E8 POISSON 0.3 AMORTISSEMENT 2\n"
         "MATERIAUX\n1 MATERIAU 1\n2 MATERIAU 2\n"
         "APPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 2 DY RZ\n3 NOEUD 3 DY RZ\n"
         "SECTIONS\n  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0, 1\n"
         "MASSES\nNOEUD 3 DIAGONALE 10. 0. 0.\n"
         "EXECUTER MODE 1\n" +
         execution + "FINIR\n";
}

const std::string HISTOIRE = "ACCELEROGRAMME 1 'a'\nPASTEMPS 0.01\nACCELERATIONS LISTER\nAX 0, 1, 0\n"
                             "EXECUTER ACCELEROGRAMME\n";
const std::string SPECTRE =
    "SPECTRE 1 EUROCODE HORIZONTALE AX 2.45 SOL 1.2 PERIODE 0.15 0.5 2. 4.\n"
    "  VERTICALE AX 2.2 PERIODE 0.05 0.15 1. 4.\n"
    "SPECTRE 10 CQC SPECTRE 1 VALEUR X 1. Y 0. Z 0. QUADRATIQUE\nEXECUTER SPECT\n";

}  // namespace

TEST_F(AmortissementEnergie, TauxDuModeParLEnergieDesBarres) {
  struct Cas {
    const char* nom;
    std::string amort2, execution;
    double ksi;          // by hand
    bool avertissement;  // not every definition by energy
    bool par_mode = false;  // definition 2 given per mode
  };
  const Cas cas[] = {
      {"histoire, deux definitions par energie", "AMORTISSEMENT 2 ENERGIE TAUX 0.06\n", HISTOIRE,
       (0.02 * 1 + 0.06 * 3) / 4, false},
      {"histoire, la seconde par mode", "AMORTISSEMENT 2 MODE TOUT TAUX 0.06\n", HISTOIRE, (0.02 * 1 + 0.0 * 3) / 4,
       true, true},
      {"spectre, deux definitions par energie", "AMORTISSEMENT 2 ENERGIE TAUX 0.06\n", SPECTRE,
       (0.02 * 1 + 0.06 * 3) / 4, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove(dir_ / "BASEIND"), fs::remove(dir_ / "BASEDAT");
    DONNEES("amort.qor", BARRES(c.amort2, c.execution));
    EXECUTER({"amort.qor"});
    const std::string err = LIRE(dir_ / "amort.err");
    EXPECT_EQ(err.find("amortissement par energie non defini pour tous") != std::string::npos, c.avertissement)
        << err;
    ouvrir_base();
    MD1_AMORT_NRJ_MOD::AMORT_NRJ_STR e;
    bool existe = false;
    int ier = -1;
    MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_LIRE_EN_BD(e, existe, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_TRUE(existe) << err;
    ASSERT_EQ(MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_NB_MODE(e), 1);
    EXPECT_NEAR(MD1_AMORT_NRJ_MOD::MD1_KSI_NRJ_MODE(e, 1), c.ksi, 1e-6);
    // "+MP1": an energy-method definition is left as given (its ratios are
    // those above); in a time history a definition given per mode takes a
    // row for the computed mode, with its period 2 pi sqrt(m / k), the bars
    // in series (k = 1 / (L / EA1 + L / EA2)) under the mass.
    for (std::int32_t d : {1, 2}) {
      A::AMORTISSEMENT_STR a;
      bool trouve = false;
      A::MP1_AMORTISSEMENT_LIRE_EN_BD(a, d, trouve, ier);
      ASSERT_TRUE(trouve);
      const bool lignes = d == 2 && c.par_mode;
      ASSERT_EQ(A::MP1_AMORTISSEMENT_NB_MODE(a), lignes ? 1 : 0) << d;
      if (!lignes) continue;
      const double k = 1.0 / (2.0 / (2.1e8 * 0.03) + 2.0 / (2.1e8 * 0.01)), T = 2 * std::numbers::pi * std::sqrt(10.0 / k);
      const A::T_KSI_STR r = A::TKSI_LIGNE(a.TABLE, 1);
      EXPECT_NEAR(r.T, T, 1e-4 * T);
      EXPECT_EQ(r.KSI, 0.06);
    }
    fermer_base();
  }
}

// Energy asked while no mode was computed: the time history says so and
// runs nothing.
TEST_F(AmortissementEnergie, SansModesRefuse) {
  std::string d = BARRES("AMORTISSEMENT 2 ENERGIE TAUX 0.06\n", HISTOIRE);
  d.replace(d.find("EXECUTER MODE 1\n"), 16, "");
  DONNEES("amort.qor", d);
  EXPECT_NE(EXECUTER({"amort.qor"}), 0);
  EXPECT_NE(LIRE(dir_ / "amort.err").find("defini par mode, mais modes non calcul"), std::string::npos)
      << LIRE(dir_ / "amort.err");
}

namespace {

// A sway portal: columns 1 (node 1 up to 2) and 4 (node 5 up to 4) of 4 m,
// steel, their material under AMORTISSEMENT 1 ENERGIE TAUX 0.05; a concrete
// beam of two bars 2 and 3 (6 m) without damping; masses at the three upper
// nodes. With or without displacement sections on the bars.
std::string PORTIQUE(bool sections) {
  return std::string("ERREUR 'p.err'\nLISTING 'p.lis'\nSTRUCTURE 5 4 2\nOPTIONS PLAN\nNBPTE 8\n"
                     "NOEUD\n1 0 0\n2 0 4\n3 3 4\n4 6 4\n5 6 0\nBARRE\n1 1 2\n2 2 3\n3 3 4\n4 5 4\n"
                     "CARAC\n1 SX 0.012 IZ 0.0002\n4 SX 0.012 IZ 0.0002\n2 A 3 SX 0.24 IZ 0.0072\n"
                     "APPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 5 DX DY RZ\n") +
         (sections ? "SECTIONS\n  EFFORT DEPLA 1 A 4\n  SECTION RELATIF 0, 1\n" : "") +
         "AMORTISSEMENT 1 ENERGIE TAUX 0.05\n"
         "MATERIAU 1 'acier'\nYOUNG 2.1e+08 POISSON 0.3 POIDSVOL 0 ACCELERATION 1. AMORTISSEMENT 1\n"
         "MATERIAU 2 'beton'\nYOUNG 3e+07 POISSON 0.2 POIDSVOL 0 ACCELERATION 1.\n"
         "MATERIAUX\n1 MATERIAU 1\n4 MATERIAU 1\n2 A 3 MATERIAU 2\n"
         "MASSES\nNOEUD 2 DIAGONALE 10 4 0\nNOEUD 3 DIAGONALE 2 6 0\nNOEUD 4 DIAGONALE 10 4 0\n"
         "EXECUTER MODE 3\n" +
         SPECTRE + HISTOIRE + "LISTER AMORTISSEMENT\nFINIR\n";
}

}  // namespace

// Each mode's ratio is 0.05 times the columns' share of the mode's strain
// energy, worked from the stored shapes bar by bar (1/2 d' k d of each
// element, energie_barre): mode 1 sways, its columns bent in double
// curvature, 4.4224 %. The bars need no displacement section: with none
// the spectrum and the history run and give the same ratios.
TEST_F(AmortissementEnergie, PortiqueParLEnergieDeDeformation) {
  namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
  using essai_calcul::energie_barre;
  std::vector<double> avec_sections;
  for (const bool sections : {true, false}) {
    SCOPED_TRACE(sections ? "sections" : "sans sections");
    fs::remove(dir_ / "BASEIND"), fs::remove(dir_ / "BASEDAT");
    DONNEES("p.qor", PORTIQUE(sections));
    EXPECT_EQ(EXECUTER({"p.qor"}), 0) << LIRE(dir_ / "p.err");
    const std::string err = LIRE(dir_ / "p.err");
    EXPECT_EQ(err.find("erreur,"), std::string::npos) << err;
    ouvrir_base();
    T::TABMODS_STR modes;
    bool existe = false;
    int ier = -1;
    T::MOD_TABMODS_LIRE_EN_BD(modes, existe, ier);
    ASSERT_TRUE(existe);
    ASSERT_EQ(T::MOD_TABMODS_NB_MODE(modes), 3);
    MD1_AMORT_NRJ_MOD::AMORT_NRJ_STR e;
    MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_LIRE_EN_BD(e, existe, ier);
    ASSERT_TRUE(existe);
    ASSERT_EQ(MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_NB_MODE(e), 3);
    std::vector<double> taux;
    for (int m = 1; m <= 3; ++m) {
      std::vector<double> phi(15);
      T::MOD_TABMODS_LIRE_VDEPLAN_MODE(modes.MODES[std::size_t(m - 1)], phi);
      const auto d = [&](int n) {
        return std::array<double, 3>{phi[std::size_t(3 * n - 3)], phi[std::size_t(3 * n - 2)], phi[std::size_t(3 * n - 1)]};
      };
      const double acier = 2.1e8, beton = 3e7;
      const double e1 = energie_barre(0, 0, 0, 4, acier, 0, 0.012, 2e-4, 0, false, d(1), d(2));
      const double e2 = energie_barre(0, 4, 3, 4, beton, 0, 0.24, 7.2e-3, 0, false, d(2), d(3));
      const double e3 = energie_barre(3, 4, 6, 4, beton, 0, 0.24, 7.2e-3, 0, false, d(3), d(4));
      const double e4 = energie_barre(6, 0, 6, 4, acier, 0, 0.012, 2e-4, 0, false, d(5), d(4));
      const double attendu = 0.05 * (e1 + e4) / (e1 + e2 + e3 + e4);
      taux.push_back(MD1_AMORT_NRJ_MOD::MD1_KSI_NRJ_MODE(e, m));
      EXPECT_NEAR(taux.back(), attendu, 1e-9) << "mode " << m;
    }
    EXPECT_NEAR(taux[0], 0.044224, 5e-7);
    fermer_base();
    if (sections)
      avec_sections = taux;
    else
      EXPECT_EQ(taux, avec_sections);
  }
}
