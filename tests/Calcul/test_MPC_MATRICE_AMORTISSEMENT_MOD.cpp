// The damping matrix of a time history from the stored data: the
// definitions "+MP1", the energy-method ratios "+MD1" and the modes "+MOD0"
// (those of a chain of springs and lumped masses, solved densely in the
// test), the bars' definition numbers from their materials. The modal C
// gives each damped mode its ratio (phi' C phi = 2 xi w); the refusals are
// reported by message 3015 naming the mode.
#include <gtest/gtest.h>

#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Noyau_solveur/ChaineRessorts.hpp"
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MPC_MATRICE_AMORTISSEMENT_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

namespace {

namespace A = MP1_AMORTISSEMENT_MOD;
namespace E = MD1_AMORT_NRJ_MOD;
namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
using chaine::Chaine;

class MatriceC : public qor_test_bd::BaseTest {
 protected:
  Chaine c{{1, 2, 3, 4, 5, 6}, false};
  std::vector<std::int32_t> barres{1, 1, 1, 1, 1};
  void SetUp() override {
    qor_test_bd::BaseTest::SetUp();
    MP2_AMORTISSEMENT_MOD::MP_AMORTISSEMENT_BARRES().installer(
        [this](bool, std::vector<std::int32_t>& n, bool& existe, int& ier) { n = barres, existe = true, ier = 0; });
    // The chain's modes, stored as the eigen solver leaves them.
    T::TABMODS_STR t;
    T::MOD_TABMODS_FIXER_NB_MODE_MAX(t, 20);
    for (std::size_t i = 0; i < c.w.size(); ++i) {
      T::Tableau n;
      n.dimensionner(6, 3);
      for (int k = 1; k <= 6; ++k)
        for (int d = 1; d <= 3; ++d) n(k, d) = c.phi[i][std::size_t(3 * (k - 1) + d - 1)];
      T::FixerMode f;
      f.PERIODE = c.periode(int(i + 1));
      f.TAB_DEPLA_N = &n;
      T::MODE_STR m;
      T::MOD_TABMODS_FIXER_MODE_STR(m, f);
      bool ok = false;
      T::MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, m, ok);
      ASSERT_TRUE(ok);
    }
    int ier = -1;
    T::MOD_TABMODS_ECRIRE_EN_BD(t, ier);
    ASSERT_EQ(ier, 0);
  }
  void TearDown() override {
    MP2_AMORTISSEMENT_MOD::MP_AMORTISSEMENT_BARRES().desinstaller();
    qor_test_bd::BaseTest::TearDown();
  }
  static void definir(std::int32_t n, const A::AMORTISSEMENT_STR& a) {
    int ier = -1;
    A::MP1_AMORTISSEMENT_ECRIRE_EN_BD(a, n, ier);
    ASSERT_EQ(ier, 0);
  }
  // phi_i' C phi_i / (2 w_i): the ratio C gives mode i (1-based).
  double taux(int i) {
    std::vector<double> y(std::size_t(c.neq));
    const auto& f = c.phi[std::size_t(i - 1)];
    QOR_P6_MATRICE::QOR_P6_MAT_C_MULTIPLIER(f, y, c.z.KB, c.z.WB);
    double s = 0.0;
    for (std::size_t e = 0; e < y.size(); ++e) s += f[e] * y[e];
    return s / (2.0 * c.w[std::size_t(i - 1)]);
  }
  int construire() {
    int ier = -1;
    MPC_MATRICE_AMORTISSEMENT_MOD::MPC_CONSTRUIRE_C({}, c.z.KB, c.z.WB, ier);
    return ier;
  }
};

}  // namespace

// Rows for modes 1, 2, 3 (period 0, as the command writes them), weighting
// 0.5: modes 1 to 3 get half their rows' ratios. A definition asking for
// the energy method takes "+MD1"'s ratios (unweighted) when its flag is set.
TEST_F(MatriceC, TauxDesModesAmortis) {
  A::AMORTISSEMENT_STR a;
  A::MP1_AMORTISSEMENT_FIXER_PARAM(a, {.PONDERATION = 0.5});
  bool ok = false;
  for (const A::T_KSI_STR& r : {A::T_KSI_STR{1, 0, 0.04}, A::T_KSI_STR{2, 0, 0.10}, A::T_KSI_STR{3, 0, 0.06}})
    A::MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, r, ok);
  definir(1, a);
  ASSERT_EQ(construire(), 0);
  EXPECT_NEAR(taux(1), 0.02, 1e-9);
  EXPECT_NEAR(taux(2), 0.05, 1e-9);
  EXPECT_NEAR(taux(3), 0.03, 1e-9);

  A::AMORTISSEMENT_STR n;
  A::MP1_AMORTISSEMENT_FIXER_PARAM(n, {.KSI_TOUS_MODES = 0.05, .OK_NRJ = true});
  definir(1, n);
  E::AMORT_NRJ_STR e;
  E::MD1_AMORT_NRJ_FIXER_PARAM(e, true);
  for (int i = 1; i <= 4; ++i) E::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(e, {i, c.periode(i), 0.01 * i}, ok);
  int ier = -1;
  E::MD1_AMORT_NRJ_ECRIRE_EN_BD(e, ier);
  ASSERT_EQ(construire(), 0);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(taux(i), 0.01 * i, 1e-9) << i;
}

// The refusals: message 3015 naming the mode, status 100.
TEST_F(MatriceC, RefusNommantLeMode) {
  struct Cas {
    const char* texte;
    A::AMORTISSEMENT_STR def;
  };
  A::AMORTISSEMENT_STR taux1, rayleigh;
  bool ok = false;
  for (const A::T_KSI_STR& r : {A::T_KSI_STR{1, 0, 0.04}, A::T_KSI_STR{2, 0, 1.0}, A::T_KSI_STR{3, 0, 0.06}})
    A::MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(taux1, r, ok);
  // alpha / 2w + beta w / 2 < 0 at the first mode: beta w1^2 < -alpha.
  A::MP1_AMORTISSEMENT_FIXER_PARAM(rayleigh, {.ALPHA_M = -10.0 * c.w[0], .BETA_K = 1.0 / c.w[0]});
  for (const Cas& k : {Cas{"taux d amortissement negatif ou superieur ou egal a 1 au mode   2", taux1},
                       Cas{"coefficients de Rayleigh donnent un taux d amortissement negatif au mode   1", rayleigh}}) {
    SCOPED_TRACE(k.texte);
    definir(1, k.def);
    const int avant = QORERR_MOD::QORERR_NB_ERREURS();
    testing::internal::CaptureStdout();
    const int ier = construire();
    const std::string sortie = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ier, MPC_MATRICE_AMORTISSEMENT_MOD::MPC_ARRET);
    EXPECT_NE(sortie.find(k.texte), std::string::npos) << sortie;
    EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS() - avant, 1);
  }
}
