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

namespace {

// A plane frame whose one mass (10 t free in x and y, node 1) stands on an
// elastic support turned by 30 degrees, 1000 kN/m along its x', 1100 along
// its y': two close modes along the support's axes, w1^2 = 100, w2^2 = 110;
// a massless bar hangs from the node. A flat spectrum of 5 m/s2, case 10
// along X by CQC, with the damping command given.
std::string APPUI_TOURNE(const std::string& amortissement) {
  std::ostringstream d;
  d.precision(17);
  d << "ERREUR 'a.err'\nSTRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 2\nNOEUD\n1 0 0\n2 " << std::cos(std::numbers::pi / 6)
    << " 0.5\nBARRE\n1 1 2\nCARAC\n1 SX 0.01 IZ 8E-5\nAPPUI\n1 NOEUD 1 ANGLE " << std::numbers::pi / 6
    << " DIAGONALE 1000. 1100. 1E10\nMATERIAU 1 'a'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 0 AMORTISSEMENT 1\n"
       "MATERIAUX\n1 MATERIAU 1\nMASSES\nNOEUD 1 DIAGONALE 10. 10. 0.\n"
    << amortissement
    << "\nEXECUTER MODE 2\nSPECT 1 ACCELERATIONS\n  PERIODE 0 AX 5. AY 5.\n  PERIODE 4. AX 5. AY 5.\n"
       "SPECT 10 CQC SPECT 1 VALEUR X 1. Y 0 QUADRATIQUE\nEXECUTER SPECT\nFINIR\n";
  return d.str();
}

// The combined displacement (DX, DY) of node 1 and reaction (RX, RY) of
// support 1 in case 10 of a run of APPUI_TOURNE under modes damped by xi1
// and xi2, against their hand values: mode i, along the support's axis e_i,
// moves the node by (e_i . X) Sa / wi^2 e_i and loads the support with
// m Sa (e_i . X) e_i; with c = cos 30, s = sin 30 the modes' values are
// DX (c^2 / w1^2, s^2 / w2^2) Sa, DY (c s / w1^2, -c s / w2^2) Sa, RX
// (c^2, s^2) m Sa, RY (c s, -c s) m Sa, each pair combined by
// sqrt(a^2 + b^2 + 2 rho a b).
void TETE_APPUI_TOURNE(double xi1, double xi2) {
  const double w1 = 10, w2 = std::sqrt(110.0), sa = 5, p = 10 * sa;
  const double c = std::cos(std::numbers::pi / 6), s = 0.5;
  const double rho = rho_cqc(w1, w2, xi1, xi2);
  const auto cqc = [&](double a, double b) { return std::sqrt(a * a + b * b + 2 * rho * a * b); };
  S::Tableau u, r;
  bool trouve = false;
  int ier = -1;
  S::SPEC_TABSPEC_COMB_LIRE_EN_BD(u, 10, S::SPEC_DEPLA_NOEUDS, trouve, ier);
  ASSERT_TRUE(trouve);
  S::SPEC_TABSPEC_COMB_LIRE_EN_BD(r, 10, S::SPEC_REACTIONS, trouve, ier);
  ASSERT_TRUE(trouve);
  ASSERT_EQ(ier, 0);
  const double dx = cqc(c * c * sa / (w1 * w1), s * s * sa / (w2 * w2));
  const double dy = cqc(c * s * sa / (w1 * w1), -c * s * sa / (w2 * w2));
  EXPECT_NEAR(u(1, 1), dx, 1e-6 * dx);
  EXPECT_NEAR(u(1, 2), dy, 1e-6 * dy);
  EXPECT_NEAR(r(1, 1), cqc(c * c * p, s * s * p), 1e-6 * p);
  EXPECT_NEAR(r(1, 2), cqc(c * s * p, -c * s * p), 1e-6 * p);
}

}  // namespace

// The CQC coefficient pairs each mode with its own ratio, through the
// program, in a plane frame: the modes of a turned elastic support, 8 % on
// the mode along x' (the softer) and 2 % on the other, then the other way
// round. By hand rho = 0.642527 (8 %, 2 %) and 0.661161 (2 %, 8 %); node 1
// DX 4.56398e-2 and 4.58134e-2 in the two, DY 1.75653e-2 and 1.71072e-2
// (the ratios swapped between the modes give the other pair; the form with
// r = wi / wj too).
TEST_F(AmortissementSpectre, CqcDesModesDUnAppuiTourneAChacunSonTaux) {
  struct Cas {
    double xi1, xi2, rho, dx, dy;
  };
  for (const Cas& k : {Cas{0.08, 0.02, 0.642527, 4.56398e-2, 1.75653e-2},
                       Cas{0.02, 0.08, 0.661161, 4.58134e-2, 1.71072e-2}}) {
    SCOPED_TRACE(testing::Message() << k.xi1 << " " << k.xi2);
    std::filesystem::remove(dir_ / "BASEIND"), std::filesystem::remove(dir_ / "BASEDAT");
    std::ostringstream a;
    a << "AMORTISSEMENT 1 MODE 1 TAUX " << k.xi1 << " MODE 2 TAUX " << k.xi2;
    DONNEES("a.qor", APPUI_TOURNE(a.str()));
    ASSERT_EQ(EXECUTER({"a.qor"}), 0) << LIRE(dir_ / "a.err");
    EXPECT_NEAR(rho_cqc(10, std::sqrt(110.0), k.xi1, k.xi2), k.rho, 1e-6);
    ouvrir_base();
    TETE_APPUI_TOURNE(k.xi1, k.xi2);
    S::Tableau u;
    bool trouve = false;
    int ier = -1;
    S::SPEC_TABSPEC_COMB_LIRE_EN_BD(u, 10, S::SPEC_DEPLA_NOEUDS, trouve, ier);
    EXPECT_NEAR(u(1, 1), k.dx, 1e-7);
    EXPECT_NEAR(u(1, 2), k.dy, 1e-7);
    fermer_base();
  }
}

// The ratio of every mode (TOUT) is weighted as a mode's own row is, in a
// plane frame's CQC coefficient: VALEUR p with MODE 1 TAUX x and MODE TOUT
// TAUX y gives mode 2 p y, whatever the rows' order, and never the ratio of
// mode 1's row. The same modes as above, damped 8 % and 2 % (or 2 % and
// 8 %) by weighted rows.
TEST_F(AmortissementSpectre, TousLesModesPondereDansLeCoefficientCqc) {
  struct Cas {
    const char* amortissement;
    double xi1, xi2;
  };
  for (const Cas& k : {Cas{"AMORTISSEMENT 1 VALEUR 2 MODE 1 TAUX 0.04 MODE TOUT TAUX 0.01", 0.08, 0.02},
                       Cas{"AMORTISSEMENT 1 VALEUR 2 MODE TOUT TAUX 0.04 MODE 2 TAUX 0.01", 0.08, 0.02},
                       Cas{"AMORTISSEMENT 1 VALEUR 0.5 MODE 1 TAUX 0.04 MODE TOUT TAUX 0.16", 0.02, 0.08}}) {
    SCOPED_TRACE(k.amortissement);
    std::filesystem::remove(dir_ / "BASEIND"), std::filesystem::remove(dir_ / "BASEDAT");
    DONNEES("a.qor", APPUI_TOURNE(k.amortissement));
    ASSERT_EQ(EXECUTER({"a.qor"}), 0) << LIRE(dir_ / "a.err");
    EXPECT_EQ(LIRE(dir_ / "a.err").find("sans taux propre"), std::string::npos) << LIRE(dir_ / "a.err");
    ouvrir_base();
    TETE_APPUI_TOURNE(k.xi1, k.xi2);
    fermer_base();
  }
}
