// The damping ratios a spectral run gives its modes, through the program.
//
// A pier of 6 m clamped at its foot (E = 3e7), a head mass of 80 t on the
// translations: each sway mode is an oscillator of stiffness k = 3 E I / H^3
// along one axis of the pier's section, w^2 = k / m, and answers a spectrum
// Sa along its axis e by u = e (e . d) Sa / w^2 (d the spectrum's direction).
// Two such modes combined by CQC give sqrt(a^2 + b^2 + 2 rho a b) with the
// white-noise coefficient of two damped oscillators (checked against a
// quadrature of their transfer functions in the damping store's tests):
//   rho = 8 sqrt(xi xj) (xi + r xj) r^1.5 / ((1 - r^2)^2 + 4 xi xj r (1 + r^2) + 4 (xi^2 + xj^2) r^2),
// r = wj / wi. The rigid support, held by a penalty, gives a little (some
// 1e-5 of the pier's own flexibility): the values agree to 2e-5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <array>
#include <numbers>
#include <sstream>
#include <string>

#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace S = TABSPEC_SPECTRE_BD_MOD;
using essai_qor::LIRE;

constexpr double E = 3e7, H = 6.0, M = 80.0;

double rho_cqc(double wi, double wj, double xi, double xj) {
  const double r = wj / wi;
  return 8 * std::sqrt(xi * xj) * (xi + r * xj) * std::pow(r, 1.5) /
         (std::pow(1 - r * r, 2) + 4 * xi * xj * r * (1 + r * r) + 4 * (xi * xi + xj * xj) * r * r);
}

// The pier with the section's inertias, its axes turned by beta (radians),
// the damping command, the spectrum and its case 10 along Y, then the run.
std::string PILE(double iy, double iz, double beta, const std::string& masses, const std::string& amortissement,
                 const std::string& spectre) {
  std::ostringstream d;
  d.precision(17);
  d << "ERREUR 'a.err'\nLISTING 'a.lis'\nSTRUCTURE 2 1 1\nOPTIONS ESPACE\nNBPTE 2\nNOEUD\n1 0 0 0\n2 0 0 6\n"
       "BARRE\n1 1 2\nCARAC\n1 SX 0.6 IX 0.06 IY "
    << iy << " IZ " << iz << "\nBETA\n1 " << beta
    << "\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n"
       "MATERIAU 1 'c'\nYOUNG 3e7 POISSON 0.2 POIDSVOL 0 ACCELERATION 1. AMORTISSEMENT 1\n"
       "MATERIAUX\n1 MATERIAU 1\nMASSES\nNOEUD 2 DIAGONALE "
    << masses << "\n" << amortissement << "\nEXECUTER MODE\n" << spectre << "EXECUTER SPECT\nFINIR\n";
  return d.str();
}

class AmortissementSpectre : public essai_calcul::ProgrammeCalcul {
 protected:
  // The head's combined displacement (DX, DY) and the support's shear FY
  // in case 10.
  std::array<double, 3> tete() {
    ouvrir_base();
    S::Tableau u, r;
    bool trouve = false;
    int ier = -1;
    S::SPEC_TABSPEC_COMB_LIRE_EN_BD(u, 10, S::SPEC_DEPLA_NOEUDS, trouve, ier);
    EXPECT_TRUE(trouve);
    S::SPEC_TABSPEC_COMB_LIRE_EN_BD(r, 10, S::SPEC_REACTIONS, trouve, ier);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(ier, 0);
    std::array<double, 3> v{u(2, 1), u(2, 2), r(1, 2)};
    fermer_base();
    return v;
  }
};

}  // namespace

// Two close modes of unequal ratios: IY 0.05 (mode 1, 2 %, along local z,
// at 30 degrees to X once the axes are turned by 30 degrees) and IZ 0.0515
// (mode 2, 8 %, across it), a flat spectrum of 5 m/s2 along Y. By hand
// rho = 0.786364, DX 5.36018e-3, DY 1.80010e-2 (the form with r = wi / wj
// gives 0.779421, DX 5.44640e-3, DY 1.79751e-2; SRSS DX 1.15876e-2).
TEST_F(AmortissementSpectre, CqcDeDeuxModesProchesDAmortissementsDifferents) {
  DONNEES("a.qor", PILE(0.05, 0.0515, std::numbers::pi / 6, "80 80 0 0 0 0",
                        "AMORTISSEMENT 1 MODE 1 TAUX 0.02 MODE 2 TAUX 0.08",
                        "SPECT 1 ACCELERATIONS\n  PERIODE 0 AX 5. AY 5. AZ 0\n  PERIODE 4. AX 5. AY 5. AZ 0\n"
                        "SPECT 10 CQC SPECT 1 VALEUR X 0 Y 1. Z 0 QUADRATIQUE\n"));
  ASSERT_EQ(EXECUTER({"a.qor"}), 0) << LIRE(dir_ / "a.err");
  const double w1 = std::sqrt(3 * E * 0.05 / (M * H * H * H)), w2 = std::sqrt(3 * E * 0.0515 / (M * H * H * H));
  const double a = std::numbers::pi / 6, c = std::cos(a), s = std::sin(a), sa = 5.0;
  const double x1 = c * s * sa / (w1 * w1), x2 = -s * c * sa / (w2 * w2);
  const double y1 = s * s * sa / (w1 * w1), y2 = c * c * sa / (w2 * w2);
  const double rho = rho_cqc(w1, w2, 0.02, 0.08);
  EXPECT_NEAR(rho, 0.786364, 1e-6);
  const auto [dx, dy, fy] = tete();
  EXPECT_NEAR(dx, std::sqrt(x1 * x1 + x2 * x2 + 2 * rho * x1 * x2), 2e-5 * dx);
  EXPECT_NEAR(dy, std::sqrt(y1 * y1 + y2 * y2 + 2 * rho * y1 * y2), 2e-5 * dy);
  EXPECT_NEAR(dx, 5.36018e-3, 1e-7);
  EXPECT_NEAR(dy, 1.80010e-2, 4e-7);
}

// Each mode takes its own row's ratio, else the ratio for every mode
// (TOUT), both weighted (VALEUR): whatever the rows' order, a row of
// another mode never passes to a mode without one; a row of mode 0 is said
// without effect. Without TOUT the modes without a row take 0, said with
// their numbers (mode 2 and the vertical mode 3). IY 0.02 (mode 1 along X)
// and IZ 0.05 (mode 2 along Y, k = 20833.33, w^2 = 260.4167, T = 0.389 s on
// the plateau of the EN 1998-1 spectrum ag 2.45, S 1.2: Se = 7.35 eta,
// eta = sqrt(10 / (5 + 100 xi))): along Y mode 2 alone answers, DY = Se / w^2
// and FY = k DY; 0.028224 and 588.0 at 5 %, 0.033734 and 702.79 at 2 %.
TEST_F(AmortissementSpectre, UnModeSansLigneATauxDeTousLesModes) {
  struct Cas {
    const char* amortissement;
    double ksi2;
    const char* avis = nullptr;
  };
  const double k = 3 * E * 0.05 / (H * H * H), w2_carre = k / M;
  for (const Cas& c : {Cas{"AMORTISSEMENT 1 MODE 1 TAUX 0.02 MODE TOUT TAUX 0.05", 0.05},
                       Cas{"AMORTISSEMENT 1 MODE TOUT TAUX 0.05 MODE 1 TAUX 0.02", 0.05},
                       Cas{"AMORTISSEMENT 1 MODE 2 TAUX 0.02 MODE TOUT TAUX 0.05", 0.02},
                       Cas{"AMORTISSEMENT 1 MODE 1, 2 TAUX 0.02", 0.02, "aux modes sans taux propre : 3\n"},
                       Cas{"AMORTISSEMENT 1 MODE TOUT TAUX 0.05", 0.05},
                       Cas{"AMORTISSEMENT 1 VALEUR 2 MODE 1 TAUX 0.01 MODE TOUT TAUX 0.025", 0.05},
                       Cas{"AMORTISSEMENT 1 VALEUR 2 MODE 2 TAUX 0.01 MODE TOUT TAUX 0.025", 0.02},
                       Cas{"AMORTISSEMENT 1 MODE 0 TAUX 0.10 MODE 1 TAUX 0.02 MODE TOUT TAUX 0.05", 0.05,
                           "amortissement 1, MODE 0 (aucun mode de ce numero"},
                       Cas{"AMORTISSEMENT 1 MODE 1 TAUX 0.02", 0.0,
                           "amortissement         1 : taux 0 (celui de tous les modes, MODE TOUT) aux modes sans "
                           "taux propre : 2 a 3\n"}}) {
    SCOPED_TRACE(c.amortissement);
    std::filesystem::remove(dir_ / "BASEIND"), std::filesystem::remove(dir_ / "BASEDAT");
    DONNEES("a.qor", PILE(0.02, 0.05, 0.0, "80 80 80 0 0 0", c.amortissement,
                          "SPECTRE 2 EUROCODE HORIZONTALE AX 2.45 SOL 1.2 PERIODE 0.15 0.5 2. 4.\n"
                          "  VERTICALE AX 2.2 PERIODE 0.05 0.15 1. 4.\n"
                          "SPECT 10 CQC SPECT 2 VALEUR X 0 Y 1. Z 0 REGLE3\n"));
    ASSERT_EQ(EXECUTER({"a.qor"}), 0) << LIRE(dir_ / "a.err");
    const std::string err = LIRE(dir_ / "a.err");
    for (const char* avis : {"MODE 0 (aucun mode", "aux modes sans taux propre"})
      EXPECT_EQ(err.find(avis) != std::string::npos, c.avis && std::strstr(c.avis, avis)) << err;
    if (c.avis) {
      EXPECT_NE(err.find(c.avis), std::string::npos) << err;
    }
    const double dy = 2.45 * 1.2 * 2.5 * std::sqrt(10.0 / (5.0 + 100.0 * c.ksi2)) / w2_carre;
    const auto [dx, dy_lu, fy] = tete();
    EXPECT_NEAR(dx, 0.0, 1e-12);
    EXPECT_NEAR(dy_lu, dy, 2e-5 * dy);
    EXPECT_NEAR(std::abs(fy), k * dy, 2e-5 * k * dy);
  }
}
