// The eigenmode run through the program on a data file: a space-frame
// cantilever of square section with consistent masses from its section and
// material. Bending in x-y and in x-z must give pairs of equal frequencies
// (beta L)^2 / (2 pi L^2) sqrt(EI / m), beta L = 1.87510407, 4.69409113
// (roots of 1 + cos cosh = 0), with shapes orthogonal in M, and the run must
// say nothing but its banners.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;

// L = 5 m in 10 bars, a = 0.1 m: S = a^2, I = a^4 / 12, Ip = 2 I; steel,
// m = 78.5 x 0.01 / 10 = 0.0785 t/m.
std::string console_carree() {
  std::string d = "STRUCTURE 11 10 1\nOPTIONS ESPACE\nNBPTE 40\nNOEUD\n";
  for (int n = 1; n <= 11; ++n) d += std::to_string(n) + " " + std::to_string(0.5 * (n - 1)) + " 0. 0.\n";
  d += "BARRE\n";
  for (int b = 1; b <= 10; ++b) d += std::to_string(b) + " " + std::to_string(b) + " " + std::to_string(b + 1) + "\n";
  d += "CARAC\nTOUT SX 0.01 IX 1.41E-5 IY 8.333333333E-6 IZ 8.333333333E-6 IP 1.666666667E-5\n"
       "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n"
       "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n"
       "SECTIONS\n  EFFORT DEPLA 1 A 10\n  SECTION RELATIF 0, 1\n"
       "MASSES\nBARRE TOUT MASSES\n"
       "EXECUTER MODE\nFINIR\n";
  return d;
}

}  // namespace

class ModesProgramme : public essai_calcul::ProgrammeCalcul {};

TEST_F(ModesProgramme, ConsoleCarreeFrequencesDoublesOrthogonales) {
  DONNEES("c.qor", console_carree());
  ASSERT_EQ(EXECUTER({"c.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, " attention"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, " erreur"), 0u) << sortie_;
  ouvrir_base();
  T::TABMODS_STR t;
  bool existe = false;
  int ier = 0;
  T::MOD_TABMODS_LIRE_EN_BD(t, existe, ier);
  ASSERT_TRUE(existe);
  ASSERT_GE(t.NB_MODE, 4);
  const double L = 5.0, EI = 2.1e8 * 1e-4 / 12, m = 78.5 * 0.01 / 10;
  // Ten consistent elements: within 1e-4 of beam theory (an error of
  // order h^4, 1e-6 and 3e-5 for the first two roots).
  const double bl[2] = {1.87510407, 4.69409113};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    const double b = bl[k / 2], f = b * b / (2 * std::numbers::pi * L * L) * std::sqrt(EI / m);
    EXPECT_NEAR(1.0 / t.MODES[std::size_t(k)].PERIODE, f, 1e-4 * f);
  }
  // Each pair: one frequency (to the solver's precision) and, between them,
  // the whole share of the first (second) mode in y and in z: the shapes
  // of a pair span both planes, whatever the rotation within the pair.
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p + 1);
    const T::MODE_STR &a = t.MODES[std::size_t(2 * p)], &b = t.MODES[std::size_t(2 * p + 1)];
    EXPECT_NEAR(a.PERIODE, b.PERIODE, 1e-6 * a.PERIODE);
    EXPECT_NEAR(a.TAUX_PARTK[1] + b.TAUX_PARTK[1], a.TAUX_PARTK[2] + b.TAUX_PARTK[2], 1e-6);
  }
  // The continuous cantilever's first mode carries 61.3 % of m L, the
  // second 18.8 %; here of the moving mass, m L less the clamped node's
  // share m h / 2 (ten elements: within 0.01).
  const double mobile = 1.0 - 0.05;
  EXPECT_NEAR((t.MODES[0].TAUX_PARTK[1] + t.MODES[1].TAUX_PARTK[1]) * mobile, 0.613, 0.01);
  EXPECT_NEAR((t.MODES[2].TAUX_PARTK[1] + t.MODES[3].TAUX_PARTK[1]) * mobile, 0.188, 0.01);
}
