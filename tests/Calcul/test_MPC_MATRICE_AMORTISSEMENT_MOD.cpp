// The damping matrix of a time history from the stored data: the
// definitions "+MP1", the energy-method ratios "+MD1" and the modes "+MOD0"
// (those of a chain of springs and lumped masses, solved densely in the
// test), the bars' definition numbers from their materials. The modal C
// gives each damped mode its ratio (phi' C phi = 2 xi w); the refusals are
// reported by message 3015 naming the mode.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Noyau_solveur/ChaineRessorts.hpp"
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP4_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MPC_MATRICE_AMORTISSEMENT_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

namespace {

namespace A = MP1_AMORTISSEMENT_MOD;
namespace E = MD1_AMORT_NRJ_MOD;
namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
using chaine::Chaine;

// The first nb modes of a chain, stored as the eigen solver leaves them.
void stocker_modes(const Chaine& c, int nb) {
  T::TABMODS_STR t;
  T::MOD_TABMODS_FIXER_NB_MODE_MAX(t, 20);
  const int nn = int(c.noeuds.size());
  for (std::size_t i = 0; i < std::size_t(nb); ++i) {
    T::Tableau n;
    n.dimensionner(nn, 3);
    for (int k = 1; k <= nn; ++k)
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

class MatriceC : public qor_test_bd::BaseTest {
 protected:
  Chaine c{{1, 2, 3, 4, 5, 6}, false};
  std::vector<std::int32_t> barres{1, 1, 1, 1, 1};
  void SetUp() override {
    qor_test_bd::BaseTest::SetUp();
    MP2_AMORTISSEMENT_MOD::MP_AMORTISSEMENT_BARRES().installer(
        [this](bool, std::vector<std::int32_t>& n, bool& existe, int& ier) { n = barres, existe = true, ier = 0; });
    stocker_modes(c, int(c.w.size()));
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

namespace {

// Two masses on two springs along x (nodes 2 and 3 of a chain held at node
// 1; the springs across it so stiff that its first two modes are those
// along x): lumped masses M = diag(m, m/2), K = k [2 -1; -1 1], m = 100,
// k = 1e6. By hand, det(K - w^2 M) = 0 gives w^2 = (k/m)(2 -+ sqrt 2) and
// the shapes (1, +-sqrt 2) / sqrt(2 m), mass-normalised.
class DeuxMasses : public qor_test_bd::BaseTest {
 protected:
  static constexpr double KX = 1.0e6, MX = 100.0;
  Chaine c{{1, 2, 3}, false, {KX, 1.0e9, 1.0e9}};
  void SetUp() override {
    qor_test_bd::BaseTest::SetUp();
    MP2_AMORTISSEMENT_MOD::MP_AMORTISSEMENT_BARRES().installer(
        [](bool, std::vector<std::int32_t>& n, bool& existe, int& ier) { n = {3, 3}, existe = true, ier = 0; });
    stocker_modes(c, 2);
  }
  void TearDown() override {
    MP2_AMORTISSEMENT_MOD::MP_AMORTISSEMENT_BARRES().desinstaller();
    qor_test_bd::BaseTest::TearDown();
  }
  static double w(int i) { return std::sqrt(KX / MX * (i == 1 ? 2.0 - std::sqrt(2.0) : 2.0 + std::sqrt(2.0))); }
  static std::array<double, 2> phi(int i) {
    const double a = 1.0 / std::sqrt(2.0 * MX);
    return {a, (i == 1 ? 1.0 : -1.0) * std::sqrt(2.0) * a};
  }
  // The 2 x 2 block of C on the x freedoms of nodes 2 and 3, column by column.
  std::array<std::array<double, 2>, 2> bloc_x() {
    const std::size_t e[2] = {c.eq(2, 0), c.eq(3, 0)};
    std::array<std::array<double, 2>, 2> C{};
    for (int j = 0; j < 2; ++j) {
      std::vector<double> x(std::size_t(c.neq), 0.0), y(std::size_t(c.neq), 0.0);
      x[e[j]] = 1.0;
      QOR_P6_MATRICE::QOR_P6_MAT_C_MULTIPLIER(x, y, c.z.KB, c.z.WB);
      for (int i = 0; i < 2; ++i) C[std::size_t(i)][std::size_t(j)] = y[e[i]];
    }
    return C;
  }
};

}  // namespace

// The time history's damping steps (the definitions brought up to date with
// the stored modes, then C): a definition given per mode takes one row per
// computed mode in "+MP1", with the mode's period and the user's row ratio
// or the ratio of every mode, unweighted; C then gives each mode its ratio
// times the weighting: C phi_i = 2 xi_i w_i M phi_i, checked on the 2 x 2
// block by hand. Before, a ratio for every mode left C zero, and a single
// user row damped one mode only.
TEST_F(DeuxMasses, UnTauxParModeDonneAChaqueModeSonTaux) {
  struct Cas {
    const char* nom;
    double ponderation, tous_modes;
    std::vector<A::T_KSI_STR> lignes;
    std::array<double, 2> ksi_lignes, ksi;  // rows written (unweighted), ratios of C
  };
  const Cas cas[] = {
      {"un taux pour tous les modes, pondere", 0.5, 0.04, {}, {0.04, 0.04}, {0.02, 0.02}},
      {"le mode 2 a son propre taux", 1.0, 0.05, {{2, 0.0, 0.02}}, {0.05, 0.02}, {0.05, 0.02}},
      {"le mode 1 a son propre taux, pondere", 0.5, 0.04, {{1, 0.0, 0.10}}, {0.10, 0.04}, {0.05, 0.02}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    A::AMORTISSEMENT_STR a;
    A::MP1_AMORTISSEMENT_FIXER_PARAM(a, {.PONDERATION = k.ponderation, .KSI_TOUS_MODES = k.tous_modes});
    bool ok = false;
    for (const A::T_KSI_STR& r : k.lignes) A::MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, r, ok);
    int ier = -1;
    A::MP1_AMORTISSEMENT_ECRIRE_EN_BD(a, 3, ier);
    ASSERT_EQ(ier, 0);

    MP4_AMORT_NRJ_MOD::MajAmortissement maj;
    MP4_AMORT_NRJ_MOD::MP4_MAJ_AMORTISSEMENT(c.z.KB, c.z.WB, maj, ier, true);
    ASSERT_EQ(ier, 0);
    EXPECT_FALSE(maj.partielle);
    A::AMORTISSEMENT_STR lu;
    bool trouve = false;
    A::MP1_AMORTISSEMENT_LIRE_EN_BD(lu, 3, trouve, ier);
    ASSERT_TRUE(trouve);
    ASSERT_EQ(A::MP1_AMORTISSEMENT_NB_MODE(lu), 2);
    EXPECT_EQ(lu.KSI_TOUS_MODES, k.tous_modes);
    EXPECT_EQ(lu.PONDERATION, k.ponderation);
    for (int i = 1; i <= 2; ++i) {
      const A::T_KSI_STR r = A::TKSI_LIGNE(lu.TABLE, i);
      EXPECT_NEAR(r.T, 2.0 * std::numbers::pi / w(i), 1e-9 * r.T) << i;
      EXPECT_EQ(r.KSI, k.ksi_lignes[std::size_t(i - 1)]) << i;
    }

    MPC_MATRICE_AMORTISSEMENT_MOD::MPC_CONSTRUIRE_C({}, c.z.KB, c.z.WB, ier);
    ASSERT_EQ(ier, 0);
    const auto C = bloc_x();
    const double M[2] = {MX, MX / 2};
    for (int i = 1; i <= 2; ++i) {
      const auto f = phi(i);
      const double attendu = 2.0 * k.ksi[std::size_t(i - 1)] * w(i);
      for (int r = 0; r < 2; ++r) {
        const double Cphi = C[std::size_t(r)][0] * f[0] + C[std::size_t(r)][1] * f[1];
        EXPECT_NEAR(Cphi, attendu * M[r] * f[std::size_t(r)], 1e-9 * attendu * MX) << "mode " << i << ", ligne " << r;
      }
    }
  }
}

// The spectrum's update (no rows asked for) leaves "+MP1" as the command
// wrote it.
TEST_F(DeuxMasses, SansLignesParModeLaDefinitionResteCommeDonnee) {
  A::AMORTISSEMENT_STR a;
  A::MP1_AMORTISSEMENT_FIXER_PARAM(a, {.KSI_TOUS_MODES = 0.05});
  int ier = -1;
  A::MP1_AMORTISSEMENT_ECRIRE_EN_BD(a, 3, ier);
  MP4_AMORT_NRJ_MOD::MajAmortissement maj;
  MP4_AMORT_NRJ_MOD::MP4_MAJ_AMORTISSEMENT(c.z.KB, c.z.WB, maj, ier);
  ASSERT_EQ(ier, 0);
  A::AMORTISSEMENT_STR lu;
  bool trouve = false;
  A::MP1_AMORTISSEMENT_LIRE_EN_BD(lu, 3, trouve, ier);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(A::MP1_AMORTISSEMENT_NB_MODE(lu), 0);
}
