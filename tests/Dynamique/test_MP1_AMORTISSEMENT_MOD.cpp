// The damping definitions "+MP1" and the energy-method ratios "+MD1": rows
// kept in mode order, replaced in place, grown by 25; the ratio at a period
// (exact row, first row not above, straight line, default); the ratio and
// frequency of a mode; the CQC coefficient against a quadrature of two
// damped oscillators' transfer functions; the records written, read back and listed.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"
#include "Dynamique/SP5_CQC_EFFETS_SPECTRE_MOD.hpp"

using namespace MP1_AMORTISSEMENT_MOD;
namespace MD1 = MD1_AMORT_NRJ_MOD;

namespace {

std::vector<T_KSI_STR> lignes(const AMORTISSEMENT_STR& a) {
  const auto l = MP1_AMORTISSEMENT_LIRE_TAB_T_KSI(a);
  return {l.begin(), l.end()};
}

AMORTISSEMENT_STR avec(std::initializer_list<T_KSI_STR> rs, double p = 1.0, double tous = 0.0) {
  AMORTISSEMENT_STR a;
  MP1_AMORTISSEMENT_FIXER_PARAM(a, {.PONDERATION = p, .KSI_TOUS_MODES = tous});
  for (const auto& r : rs) {
    bool ok = false;
    MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, r, ok);
    EXPECT_TRUE(ok);
  }
  return a;
}

}  // namespace

TEST(Mp1Amortissement, LignesTrieesRemplaceesEtAgrandies) {
  AMORTISSEMENT_STR a = avec({{3, 0.5, 0.03}, {1, 2.0, 0.01}, {2, 1.0, 0.02}});
  EXPECT_EQ(lignes(a), (std::vector<T_KSI_STR>{{1, 2.0, 0.01}, {2, 1.0, 0.02}, {3, 0.5, 0.03}}));
  bool ok = false;
  MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, {2, 9.0, 0.09}, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(MP1_AMORTISSEMENT_NB_MODE(a), 3);
  EXPECT_EQ(lignes(a)[1], (T_KSI_STR{2, 9.0, 0.09}));
  EXPECT_EQ(a.TABLE.LIGNES.size(), 25u);
  AMORTISSEMENT_STR b;
  for (int m = 26; m >= 1; --m) MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(b, {m, double(m), 0.001 * m}, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(b.TABLE.LIGNES.size(), 50u);
  for (int m = 1; m <= 26; ++m) EXPECT_EQ(lignes(b)[std::size_t(m - 1)], (T_KSI_STR{m, double(m), 0.001 * m}));
  MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(b, {MP1_MODE_SENTINELLE, 0.0, 0.0}, ok);
  EXPECT_FALSE(ok);
}

// Rows (1, 2 s, 5 %), (2, 1 s, 2 %), (3, 0.5 s, 3 %): 1.0 is row 2; 1.5 the
// first row not above it (2 %, the next period shorter: no line); 3.0 row 1;
// 0.25 none: the default. Weighted by p, the default too. Rows (1, 1 s, 2 %)
// and (2, 2 s, 4 %): 1.5 s on the line, 3 %.
TEST(Mp1Amortissement, TauxAUnePeriode) {
  struct Cas {
    double p, t, ksi;
    bool interpole;
  };
  for (const Cas& k : {Cas{1.0, 1.0, 0.02, false}, Cas{1.0, 1.5, 0.02, true}, Cas{1.0, 3.0, 0.05, true},
                       Cas{1.0, 0.25, 0.07, false}, Cas{0.5, 1.0, 0.01, false}, Cas{0.5, 0.25, 0.035, false}}) {
    const auto a = avec({{1, 2.0, 0.05}, {2, 1.0, 0.02}, {3, 0.5, 0.03}}, k.p, 0.07);
    double ksi = -1;
    bool interpole = !k.interpole;
    MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(a, k.t, ksi, interpole);
    EXPECT_NEAR(ksi, k.ksi, 1e-15) << k.p << " " << k.t;
    EXPECT_EQ(interpole, k.interpole) << k.t;
  }
  double ksi = 0;
  bool interpole = false;
  MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(avec({{1, 1.0, 0.02}, {2, 2.0, 0.04}}), 1.5, ksi, interpole);
  EXPECT_NEAR(ksi, 0.03, 1e-15);
  EXPECT_TRUE(interpole);
  // The energy-method twin: no default, no weighting.
  MD1::AMORT_NRJ_STR e;
  bool ok = false;
  for (const auto& r : {T_KSI_STR{1, 2.0, 0.05}, T_KSI_STR{2, 1.0, 0.02}}) MD1::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(e, r, ok);
  MD1::MD1_AMORT_NRJ_LIRE_INTERPOL_KSI(e, 0.25, ksi);
  EXPECT_EQ(ksi, 0.0);
  MD1::MD1_AMORT_NRJ_LIRE_INTERPOL_KSI(e, 1.5, ksi);
  EXPECT_EQ(ksi, 0.02);
}

// Rows of mode numbers below 1 number no mode: the ratio at a period and the
// CQC coefficient are those of the same table without them. Rows (0, 0 s,
// 10 %), (-3, 0 s, 20 %) and (1, 0 s, 5 %) as the command writes them: every
// positive period takes mode 1's 5 %, not the 10 % or 20 % of rows sorted
// before it; with 5 % on both modes at periods 1 s and 0.5 s (r = 0.5),
// rho = 8 x 0.05 x 0.075 x 0.5^1.5 / (0.75^2 + 0.01 x 0.5 x 1.25 + 0.02 x
// 0.25) = 0.0106066 / 0.573750 = 0.018486.
TEST(Mp1Amortissement, LignesSansModeSansEffet) {
  const auto a = avec({{0, 0.0, 0.10}, {-3, 0.0, 0.20}, {1, 0.0, 0.05}}, 1.0, 0.07);
  EXPECT_EQ(lignes(a), (std::vector<T_KSI_STR>{{-3, 0.0, 0.20}, {0, 0.0, 0.10}, {1, 0.0, 0.05}}));
  for (const double t : {0.5, 1.0, 3.0}) {
    double ksi = -1;
    bool interpole = false;
    MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(a, t, ksi, interpole);
    EXPECT_EQ(ksi, 0.05) << t;
  }
  const std::vector<double> periodes{1.0, 0.5};
  EXPECT_NEAR(MP1_DYN_MOD_RHO(a, 1, 2, periodes), 0.0106066 / 0.573750, 1e-6);
  // Without any row of a mode: the default.
  double ksi = -1;
  bool interpole = true;
  MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(avec({{0, 0.0, 0.10}}, 1.0, 0.07), 1.0, ksi, interpole);
  EXPECT_EQ(ksi, 0.07);
  EXPECT_FALSE(interpole);
}

// A mode's ratio: weighted from its row, the default unweighted without a
// row; its frequency 2 pi / T, 0 without a row or a period.
TEST(Mp1Amortissement, TauxEtPulsationDUnMode) {
  const auto a = avec({{1, 0.5, 0.04}, {2, 0.0, 0.02}}, 0.5, 0.03);
  EXPECT_EQ(MP1_KSI_USER_MODE(a, 1), 0.02);
  EXPECT_EQ(MP1_KSI_USER_MODE(a, 9), 0.03);
  EXPECT_NEAR(MP1_W_MODE(a, 1), 4 * std::numbers::pi, 1e-14);
  EXPECT_EQ(MP1_W_MODE(a, 2), 0.0);
  EXPECT_EQ(MP1_W_MODE(a, 9), 0.0);
  std::int32_t rang = -1;
  MP1_RECHERCH_RANG_MODE(a, 2, rang);
  EXPECT_EQ(rang, 2);
  MP1_RECHERCH_RANG_MODE(a, 3, rang);
  EXPECT_EQ(rang, 0);
  MD1::AMORT_NRJ_STR e;
  EXPECT_EQ(MD1::MD1_KSI_NRJ_MODE(e, 1), 0.0);
  EXPECT_EQ(MD1::MD1_T_MODE(e, 1), 0.0);
}

namespace {

// The white-noise correlation of two damped oscillators, by quadrature of
// their transfer functions H(w) = 1 / (wk^2 - w^2 + 2 i xk wk w):
//   rho = int_0^inf Re(Hi conj(Hj)) dw / sqrt(int |Hi|^2 dw int |Hj|^2 dw),
// over w = w0 tan(t) (w0 = sqrt(wi wj)) by Simpson's rule on [0, pi/2): the
// peaks, some 0.01 wide in t at 2 %, take about a hundred steps each.
double rho_quadrature(double wi, double wj, double xi, double xj) {
  const auto H = [](double w, double wk, double xk) {
    return 1.0 / std::complex<double>(wk * wk - w * w, 2 * xk * wk * w);
  };
  const double w0 = std::sqrt(wi * wj), fin = std::numbers::pi / 2;
  constexpr int n = 20000;
  double ij = 0, ii = 0, jj = 0;
  for (int k = 0; k < n; ++k) {  // the end pi/2 (w infinite) gives 0
    const double t = fin * k / n, w = w0 * std::tan(t), dw = w0 / (std::cos(t) * std::cos(t));
    const double poids = (k == 0 ? 1.0 : k % 2 ? 4.0 : 2.0) * dw;
    const auto hi = H(w, wi, xi), hj = H(w, wj, xj);
    ij += poids * (hi * std::conj(hj)).real();
    ii += poids * std::norm(hi);
    jj += poids * std::norm(hj);
  }
  return ij / std::sqrt(ii * jj);
}

}  // namespace

// The CQC coefficient of modes i and j (periods, ratios) is that of the two
// oscillators: the quadrature above, for equal and unequal ratios, close
// and far frequencies, either mode the stiffer. With unequal ratios the
// form pairing (xi_i + r xi_j) with r = wi / wj is off (0.1739 for 0.1940
// at wi = 10, wj = 12, 2 % and 8 %). The same from the user definitions,
// the energy-method ratios and the modal combination's matrix.
// Equal frequencies give 1 even with a ratio of 0; a ratio of 0 otherwise 0.
TEST(Mp1Amortissement, CoefficientCqcCommeLaQuadrature) {
  struct Cas {
    double wi, wj, xi, xj;
  };
  for (const Cas& k : {Cas{10, 12, 0.02, 0.08}, Cas{10, 12, 0.08, 0.02},
                       Cas{10, 8, 0.02, 0.05}, Cas{10, 10.5, 0.01, 0.3}, Cas{10, 50, 0.05, 0.02},
                       Cas{7, 6.9, 0.02, 0.02}, Cas{16.137, 16.2995, 0.02, 0.08}}) {
    SCOPED_TRACE(testing::Message() << k.wi << " " << k.wj << " " << k.xi << " " << k.xj);
    const double attendu = rho_quadrature(k.wi, k.wj, k.xi, k.xj);
    EXPECT_NEAR(TKSI_RHO(k.wi, k.wj, k.xi, k.xj), attendu, 1e-10);
    EXPECT_NEAR(TKSI_RHO(k.wj, k.wi, k.xj, k.xi), attendu, 1e-10);  // the pair either way round
    // Modes 1 (i) and 2 (j) whose rows carry their periods and ratios.
    const double Ti = 2 * std::numbers::pi / k.wi, Tj = 2 * std::numbers::pi / k.wj;
    const std::vector<double> V_T{Ti, Tj};
    EXPECT_NEAR(MP1_DYN_MOD_RHO(avec({{1, Ti, k.xi}, {2, Tj, k.xj}}), 1, 2, V_T), attendu, 1e-10);
    MD1::AMORT_NRJ_STR e;
    bool ok = false;
    MD1::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(e, {1, Ti, k.xi}, ok);
    MD1::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(e, {2, Tj, k.xj}, ok);
    EXPECT_NEAR(MD1::MD1_DYN_NRJ_RHO(e, 1, 2, V_T), attendu, 1e-10);
    EXPECT_NEAR(MD1::MD1_DYN_NRJ_RHO(e, 2, 1, V_T), attendu, 1e-10);
    std::vector<double> rho;
    SP5_CQC_EFFETS_SPECTRE_MOD::SP5_MATRICE_RHO(SP2_SPECTRE_COMB_MOD::SP2_CQC, V_T, std::vector<double>{k.xi, k.xj},
                                                rho);
    ASSERT_EQ(rho.size(), 4u);
    EXPECT_NEAR(rho[1], attendu, 1e-10);
    EXPECT_NEAR(rho[2], attendu, 1e-10);
  }
  const double T1 = 1.0;
  const auto a = avec({{1, T1, 0.05}});
  EXPECT_EQ(MP1_DYN_MOD_RHO(a, 1, 1, std::vector<double>{T1}), 1.0);
  // Equal frequencies: the closed form's limit 2 sqrt(xi xj) / (xi + xj),
  // 1 only for equal ratios; frequencies a hair apart give the same value.
  const double w = 2 * std::numbers::pi;
  EXPECT_EQ(TKSI_RHO(w, w, 0.05, 0.05), 1.0);
  EXPECT_NEAR(TKSI_RHO(w, w, 0.02, 0.05), 2 * std::sqrt(0.02 * 0.05) / 0.07, 1e-15);
  EXPECT_NEAR(TKSI_RHO(w, w * (1 + 1e-9), 0.02, 0.05), 2 * std::sqrt(0.02 * 0.05) / 0.07, 1e-6);
  EXPECT_EQ(TKSI_RHO(w, w, 0.0, 0.05), 0.0);
}

class StoresAmortissement : public qor_test_bd::BaseTest {};

TEST_F(StoresAmortissement, EcritsRelusListes) {
  int ier = -1;
  bool trouve = true;
  AMORTISSEMENT_STR lu;
  MP1_AMORTISSEMENT_LIRE_EN_BD(lu, 4, trouve, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(lu.PONDERATION, 1.0);
  AMORTISSEMENT_STR a = avec({{2, 1.0, 0.02}, {1, 2.0, 0.05}}, 0.5, 0.03);
  MP1_AMORTISSEMENT_FIXER_PARAM(a, {.ALPHA_M = 0.1, .BETA_K = 0.002, .OK_NRJ = true});
  for (std::int32_t n : {7, 4, 12}) {
    MP1_AMORTISSEMENT_ECRIRE_EN_BD(a, n, ier);
    EXPECT_EQ(ier, 0);
  }
  MP1_AMORTISSEMENT_LIRE_EN_BD(lu, 4, trouve, ier);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(lignes(lu), lignes(a));
  EXPECT_EQ(lu.TABLE.LIGNES.size(), 2u);
  const ParamAmort p = MP1_AMORTISSEMENT_LIRE_PARAM(lu);
  EXPECT_EQ(*p.PONDERATION, 0.5);
  EXPECT_EQ(*p.ALPHA_M, 0.1);
  EXPECT_EQ(*p.BETA_K, 0.002);
  EXPECT_EQ(*p.KSI_TOUS_MODES, 0.03);
  EXPECT_TRUE(*p.OK_NRJ);
  std::int32_t nb = 0;
  std::vector<std::int32_t> numeros;
  MP1_RECHERCHE_EN_BD(1, nb, numeros, ier);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(numeros, std::vector<std::int32_t>{4});
  MP1_LISTER_EN_BD(numeros, ier);
  EXPECT_EQ(numeros, (std::vector<std::int32_t>{4, 7, 12}));
  std::int32_t n = 0;
  MP1_RECHERCH_NUM_BD(n, 2, 5, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(n, 7);
  MP1_RECHERCH_NUM_BD(n, 1, 5, ier);
  EXPECT_EQ(ier, MP1_ABSENT);

  MD1::AMORT_NRJ_STR e;
  bool existe = true;
  MD1::MD1_AMORT_NRJ_LIRE_EN_BD(e, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  MD1::MD1_AMORT_NRJ_FIXER_PARAM(e, true);
  MD1::MD1_AMORT_NRJ_ECRIRE_EN_BD(e, ier);
  MD1::MD1_AMORT_NRJ_LIRE_EN_BD(e, existe, ier);
  EXPECT_TRUE(existe && MD1::MD1_AMORT_NRJ_LIRE_PARAM(e));
  EXPECT_EQ(MD1::MD1_AMORT_NRJ_NB_MODE(e), 0);
  bool ok = false;
  MD1::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(e, {1, 0.8, 0.04}, ok);
  MD1::MD1_AMORT_NRJ_FIXER_PARAM(e, false);
  MD1::MD1_AMORT_NRJ_ECRIRE_EN_BD(e, ier);
  MD1::MD1_AMORT_NRJ_LIRE_EN_BD(e, existe, ier);
  EXPECT_FALSE(MD1::MD1_AMORT_NRJ_LIRE_PARAM(e));
  EXPECT_EQ(MD1::MD1_T_MODE(e, 1), 0.8);
  EXPECT_NEAR(MD1::MD1_W_MODE(e, 1), 2 * std::numbers::pi / 0.8, 1e-14);
}

// A damaged count of rows is refused and leaves the definition empty.
TEST_F(StoresAmortissement, CompteEndommageRefuse) {
  qor_test_bd::ECRIRE_MOTS("+MP1", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, qor_test_bd::COMPTE_ENORME});
  AMORTISSEMENT_STR a;
  bool trouve = true;
  int ier = -1;
  MP1_AMORTISSEMENT_LIRE_EN_BD(a, 3, trouve, ier);
  EXPECT_EQ(ier, MP1_ECHEC_BD);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(a.TABLE.NB_MODE, 0);
}
