// The effective stiffness KT of the time schemes: KT against
// (1 + alpha) K + A0 M + A1 C assembled densely here with the constants
// worked out by hand for each scheme, through its solve (node loads in,
// node displacements out), its bar blocks and its support results; the
// factors kept between solves; the constants refused; the node checks of
// the loads and the reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ChaineRessorts.hpp"
#include "Noyau_double/QOR_J6_MATRICE.hpp"
#include "Noyau_double/QOR_K6_MATRICE.hpp"
#include "Noyau_double/QOR_K7_CHARGES.hpp"
#include "Noyau_double/QOR_K8_RESULTATS.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_V2_BARRES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Noyau_double/TIM_HHT_MOD.hpp"

using chaine::Chaine;
using chaine::Dense;
using chaine::Source;

namespace {

const std::vector<std::int32_t> ORDRE{1, 6, 2, 5, 3, 4};  // K renumbered
constexpr double ALPHA_M = 0.4, BETA_K = 0.003, DT = 0.01;

// C = BETA_K K + ALPHA_M M on every bar, built by the kernel; its dense twin
// with the supported node's rows and columns zero.
Dense amortir(Chaine& c) {
  Source s(c);
  s.defs[1] = {1.0, ALPHA_M, BETA_K, false, 0};
  s.barres.assign(5, 1);
  int ier = -1, objet = -1;
  QOR_J6_MATRICE::QOR_J6_MAT_C_CONSTRUIRE(s, {}, ier, objet, c.z.KB, c.z.WB);
  EXPECT_EQ(ier, 0);
  Dense C = chaine::zeros(std::size_t(c.neq));
  const std::size_t appui = c.eq(c.noeuds[0], 0) / 3;
  for (std::size_t i = 0; i < C.size(); ++i)
    for (std::size_t j = 0; j < C.size(); ++j)
      if (i / 3 != appui && j / 3 != appui) C[i][j] = BETA_K * c.K[i][j] + ALPHA_M * c.M[i][j];
  return C;
}

// The loads of one step: a different vector on every node.
std::vector<double> charges(const Chaine& c) {
  std::vector<double> f(std::size_t(c.neq));
  for (std::size_t e = 0; e < f.size(); ++e) f[e] = 1000.0 * std::sin(0.7 * double(e) + 0.3);
  return f;
}

// Loads f on KT, solve, the node displacements read back.
std::vector<double> resoudre(Chaine& c, const std::vector<double>& f, bool& ok_facto, int& ier) {
  QOR_K7_CHARGES::QOR_K7_INIT_CHARGES(c.z.KB, c.z.WB);
  const int nn = c.neq / 3;
  for (int n = 1; n <= nn; ++n) {
    QOR_K7_CHARGES::QOR_K7_CHARGER_NOEUD(n, std::span<const double>(f).subspan(std::size_t(3 * (n - 1)), 3), ier,
                                         c.z.KB, c.z.WB);
    EXPECT_EQ(ier, 0);
  }
  QOR_K6_MATRICE::QOR_K6_MAT_KT_RESOUDRE(ier, ok_facto, c.z.KB, c.z.WB);
  std::vector<double> u(f.size());
  for (int n = 1; n <= nn; ++n) {
    int e = -1;
    QOR_K8_RESULTATS::QOR_K8_LIRE_DN(n, std::span<double>(u).subspan(std::size_t(3 * (n - 1)), 3), e, c.z.KB,
                                     c.z.WB);
    EXPECT_EQ(e, 0);
  }
  return u;
}

}  // namespace

// For each scheme the constants by hand (dt = 0.01):
//  - average acceleration: beta 1/4, gamma 1/2: A0 = 4/dt^2, A1 = 2/dt;
//  - linear acceleration, incremental form: A0 = 6/dt^2, A1 = 3/dt;
//  - HHT alpha = -0.1, total form: beta 0.3025, gamma 0.6,
//    KT = 0.9 K + M/(0.3025 dt^2) + 0.54 C/(0.3025 dt);
//  - without a damping definition, no C term.
// The solve equals the dense solve of the dense KT, the blocks of every bar
// are the dense KT's terms at its nodes, the support reaction is the
// penalty times minus the displacement.
TEST(QorQ6Matrice, RigiditeEffectiveCommeLaSommeDense) {
  struct Cas {
    const char* quoi;
    int methode;
    bool total, avec_c;
    double alpha, fk, fm, fc;
  };
  const Cas cas[] = {
      {"acceleration moyenne", 1, true, true, 0.0, 1.0, 4 / (DT * DT), 2 / DT},
      {"acceleration lineaire incrementale", 2, false, true, 0.0, 1.0, 6 / (DT * DT), 3 / DT},
      {"HHT -0.1", 3, true, true, -0.1, 0.9, 1 / (0.3025 * DT * DT), 0.54 / (0.3025 * DT)},
      {"sans amortissement", 3, true, false, -0.1, 0.9, 1 / (0.3025 * DT * DT), 0.0},
  };
  for (bool coherente : {false, true})
    for (const auto& k : cas) {
      SCOPED_TRACE(k.quoi);
      Chaine c(ORDRE, coherente);
      const Dense C = amortir(c);
      double alpha = k.alpha;
      int ier = -1;
      std::vector<int> ext{11, 12, 13, 14, 15};
      QOR_K6_MATRICE::QOR_K6_MAT_KT_CONSTRUIRE(k.methode, k.total, DT, alpha, k.avec_c, ext, ier, c.z.KB, c.z.WB);
      ASSERT_EQ(ier, 0);
      Dense KT = chaine::zeros(std::size_t(c.neq));
      for (std::size_t i = 0; i < KT.size(); ++i)
        for (std::size_t j = 0; j < KT.size(); ++j) KT[i][j] = k.fk * c.K[i][j] + k.fm * c.M[i][j] + k.fc * C[i][j];

      // The blocks as built, before the first solve factorises KT in place.
      for (int b = 1; b <= 5; ++b) {
        std::vector<double> mr(27, -1.0);
        QOR_V2_BARRES::V2_LIRE_BAR_MR_GLO(b, mr, c.z.KB, c.z.WB);
        const auto r = c.paire(b);
        const std::size_t paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
        for (std::size_t q = 0; q < 3; ++q)
          for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
              const double v = KT[c.eq(r[paires[q][0]], i)][c.eq(r[paires[q][1]], j)];
              EXPECT_NEAR(mr[q * 9 + std::size_t(j * 3 + i)], v, 1e-12 * std::fabs(KT[0][0]) + 1e-9) << b << " " << q;
            }
      }

      const auto f = charges(c);
      bool ok_facto = false;
      const auto u = resoudre(c, f, ok_facto, ier);
      ASSERT_EQ(ier, 0);
      EXPECT_TRUE(ok_facto);
      const auto ref = chaine::resoudre(KT, f);
      for (std::size_t e = 0; e < u.size(); ++e) EXPECT_NEAR(u[e], ref[e], 1e-9 * std::fabs(ref[e]) + 1e-15) << e;

      std::vector<double> R(3), D(3);
      QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(R, QOR_M4_APPUIS_ETUDE::RES_REACTIONS, 1, c.z.KB, c.z.WB);
      QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(D, QOR_M4_APPUIS_ETUDE::RES_DEPLA_NOEUD, 1, c.z.KB, c.z.WB);
      for (int d = 0; d < 3; ++d) {
        const double us = u[c.eq(c.noeuds[0], d)];
        EXPECT_DOUBLE_EQ(D[std::size_t(d)], us);
        EXPECT_NEAR(R[std::size_t(d)], -c.penalite * us, 1e-9 * std::fabs(c.penalite * us) + 1e-12);
      }
    }
}

// One factorisation per build: a second solve reuses the factors (the
// factorisation flag is off) and gives the same displacements; no load
// gives zero displacements and zero support results.
TEST(QorQ6Matrice, FacteursGardesEntreDeuxResolutions) {
  Chaine c(ORDRE, true);
  amortir(c);
  double alpha = 0.0;
  int ier = -1;
  QOR_K6_MATRICE::QOR_K6_MAT_KT_CONSTRUIRE(1, true, DT, alpha, true, {}, ier, c.z.KB, c.z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(c.z.KB.lire(QOR_M1_STRUCTURE::D_BLOC_KT + 7), 1);
  bool ok = false;
  const auto f = charges(c);
  const auto u1 = resoudre(c, f, ok, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(c.z.KB.lire(QOR_M1_STRUCTURE::D_BLOC_KT + 7), 0);
  const auto u2 = resoudre(c, f, ok, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(u1, u2);
  const auto u0 = resoudre(c, std::vector<double>(f.size(), 0.0), ok, ier);
  for (double v : u0) EXPECT_EQ(v, 0.0);
  std::vector<double> R(3, -1.0);
  QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(R, QOR_M4_APPUIS_ETUDE::RES_REACTIONS, 1, c.z.KB, c.z.WB);
  for (double v : R) EXPECT_EQ(v, 0.0);
}

// The right-hand side loaded and read back whole, in the numbering's order,
// on the chain whose K order is not the numbering's: the dense solve of
// K + 4/dt^2 M + 2/dt C, and to the bit the node-by-node path, also through
// the facade's vector solve. Loads add onto what is there (two halves give
// the whole); a vector shorter than the structure loads and reads its whole
// nodes only.
TEST(QorQ6Matrice, SecondMembreEntierDansLOrdreDeLaNumerotation) {
  Chaine c(ORDRE, true);
  const Dense C = amortir(c);
  double alpha = 0.0;
  int ier = -1;
  QOR_K6_MATRICE::QOR_K6_MAT_KT_CONSTRUIRE(1, true, DT, alpha, true, {}, ier, c.z.KB, c.z.WB);
  ASSERT_EQ(ier, 0);
  Dense KT = chaine::zeros(std::size_t(c.neq));
  for (std::size_t i = 0; i < KT.size(); ++i)
    for (std::size_t j = 0; j < KT.size(); ++j)
      KT[i][j] = c.K[i][j] + 4 / (DT * DT) * c.M[i][j] + 2 / DT * C[i][j];
  const auto f = charges(c);
  bool ok = false;
  const auto par_noeuds = resoudre(c, f, ok, ier);
  ASSERT_EQ(ier, 0);
  const auto ref = chaine::resoudre(KT, f);

  std::vector<double> moitie(f.size());
  for (std::size_t e = 0; e < f.size(); ++e) moitie[e] = f[e] / 2;
  QOR_K7_CHARGES::QOR_K7_INIT_CHARGES(c.z.KB, c.z.WB);
  QOR_K7_CHARGES::QOR_K7_CHARGER_VECTEUR(moitie, c.z.KB, c.z.WB);
  QOR_K7_CHARGES::QOR_K7_CHARGER_VECTEUR(moitie, c.z.KB, c.z.WB);
  QOR_K6_MATRICE::QOR_K6_MAT_KT_RESOUDRE(ier, ok, c.z.KB, c.z.WB);
  ASSERT_EQ(ier, 0);
  std::vector<double> u(f.size(), -1.0);
  QOR_K8_RESULTATS::QOR_K8_LIRE_VECTEUR(u, c.z.KB, c.z.WB);
  EXPECT_EQ(u, par_noeuds);
  for (std::size_t e = 0; e < u.size(); ++e) EXPECT_NEAR(u[e], ref[e], 1e-9 * std::fabs(ref[e]) + 1e-15) << e;

  std::vector<double> g = f;
  bool sains = false;
  QRN_NOYAU_COMPATIBILITE::QRN_MAT_KT_RESOUDRE_VECTEUR(g, ier, sains, c.z.KB, c.z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(sains);
  EXPECT_EQ(g, par_noeuds);

  // Two whole nodes and part of a third: the part is neither loaded nor read.
  std::vector<double> court(f.begin(), f.begin() + 8), seul(f.size(), 0.0);
  std::copy_n(f.begin(), 6, seul.begin());
  const auto ref_court = chaine::resoudre(KT, seul);
  QOR_K7_CHARGES::QOR_K7_INIT_CHARGES(c.z.KB, c.z.WB);
  QOR_K7_CHARGES::QOR_K7_CHARGER_VECTEUR(court, c.z.KB, c.z.WB);
  QOR_K6_MATRICE::QOR_K6_MAT_KT_RESOUDRE(ier, ok, c.z.KB, c.z.WB);
  ASSERT_EQ(ier, 0);
  std::vector<double> lu(8, -1.0);
  QOR_K8_RESULTATS::QOR_K8_LIRE_VECTEUR(lu, c.z.KB, c.z.WB);
  for (std::size_t e = 0; e < 6; ++e) EXPECT_NEAR(lu[e], ref_court[e], 1e-9 * std::fabs(ref_court[e]) + 1e-15) << e;
  EXPECT_EQ(lu[6], -1.0);
  EXPECT_EQ(lu[7], -1.0);
}

// The constants: HHT's alpha in [-1/3, 0] in the total form and 0 in the
// incremental one, a positive time step; other codes than 2 and 3 are the
// average acceleration with alpha 0. A refused build leaves status 1.
TEST(QorQ6Matrice, ConstantesDuSchema) {
  struct Cas {
    int methode;
    bool total;
    double dt, alpha;
    int ier;
    double beta, gamma, alpha_sortie;
  };
  const Cas cas[] = {
      {1, true, DT, -0.2, 0, 0.25, 0.5, 0.0},      {7, true, DT, 0.0, 0, 0.25, 0.5, 0.0},
      {2, true, DT, 0.0, 0, 1.0 / 6, 0.5, 0.0},    {3, true, DT, -1.0 / 3, 0, 4.0 / 9, 5.0 / 6, -1.0 / 3},
      {3, true, DT, 0.0, 0, 0.25, 0.5, 0.0},       {3, true, DT, -0.1, 0, 0.3025, 0.6, -0.1},
      {3, true, DT, -0.34, 1, 0.25, 0.5, -0.34},   {3, true, DT, 0.01, 1, 0.25, 0.5, 0.01},
      {3, false, DT, -0.1, 1, 0.25, 0.5, -0.1},    {1, true, 0.0, 0.0, 1, 0.25, 0.5, 0.0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.methode << " " << k.alpha << " " << k.dt);
    double alpha = k.alpha, beta = -1, gamma = -1;
    std::array<double, 8> a{};
    int ier = -1;
    TIM_HHT_MOD::TIM_HHT_DEF_COEFFICIENT(k.methode, k.total, k.dt, alpha, beta, gamma, a, ier);
    EXPECT_EQ(ier, k.ier);
    EXPECT_NEAR(beta, k.beta, 1e-15);
    EXPECT_NEAR(gamma, k.gamma, 1e-15);
    EXPECT_EQ(alpha, k.alpha_sortie);
    if (ier == 0) {
      EXPECT_NEAR(a[0], 1 / (k.beta * k.dt * k.dt), 1e-9);
      EXPECT_NEAR(a[1], (1 + alpha) * k.gamma / (k.beta * k.dt), 1e-9);
    }
  }
  Chaine c(ORDRE, false);
  double alpha = 0.05;
  int ier = -1;
  QOR_K6_MATRICE::QOR_K6_MAT_KT_CONSTRUIRE(3, true, DT, alpha, false, {}, ier, c.z.KB, c.z.WB);
  EXPECT_EQ(ier, 1);
}

// A node number out of range: 42020, nothing added, zeros read.
TEST(QorQ6Matrice, NoeudHorsBornes) {
  Chaine c(ORDRE, false);
  double alpha = 0.0;
  int ier = -1;
  QOR_K6_MATRICE::QOR_K6_MAT_KT_CONSTRUIRE(1, true, DT, alpha, false, {}, ier, c.z.KB, c.z.WB);
  ASSERT_EQ(ier, 0);
  QOR_K7_CHARGES::QOR_K7_INIT_CHARGES(c.z.KB, c.z.WB);
  const std::vector<double> v{1.0, 2.0, 3.0};
  for (int n : {0, 7}) {
    QOR_K7_CHARGES::QOR_K7_CHARGER_NOEUD(n, v, ier, c.z.KB, c.z.WB);
    EXPECT_EQ(ier, 42020);
    std::vector<double> d(3, -1.0);
    QOR_K8_RESULTATS::QOR_K8_LIRE_DN(n, d, ier, c.z.KB, c.z.WB);
    EXPECT_EQ(ier, 42020);
    EXPECT_EQ(d, std::vector<double>(3, 0.0));
  }
  // Two loads on one node add up (read back before the solve).
  QOR_K7_CHARGES::QOR_K7_CHARGER_NOEUD(3, v, ier, c.z.KB, c.z.WB);
  QOR_K7_CHARGES::QOR_K7_CHARGER_NOEUD(3, v, ier, c.z.KB, c.z.WB);
  std::vector<double> d(3);
  QOR_K8_RESULTATS::QOR_K8_LIRE_DN(3, d, ier, c.z.KB, c.z.WB);
  EXPECT_EQ(d, (std::vector<double>{2.0, 4.0, 6.0}));
}
