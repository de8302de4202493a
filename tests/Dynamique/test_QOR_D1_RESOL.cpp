// Natural modes by inverse iteration: a two-mass chain solved by hand, then
// beams whose K and M are assembled in the kernel's stores, against beam
// theory (simply supported and cantilever frequencies, a cantilever's
// effective modal masses), consistent and lumped masses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Dynamique/MPR_MASSES_MODALES_GEN_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "Noyau_double/QOR_O6_MATRICE.hpp"

using namespace QOR_D1_RESOL;

namespace {

constexpr double pi = std::numbers::pi;

// Two masses m on two springs k in a chain from the ground:
//   K = k [2 -1; -1 1], M = m I, w^2 = (3 -+ sqrt 5)/2 k/m.
Operateurs chaine_deux_masses(double k, double m) {
  Operateurs op;
  op.ndl = 1;
  op.ndof = 2;
  op.nb_masse_non_nul = 2;
  op.resoudre_k = [k](std::span<double> f, int& ier, bool& sains) {
    // K^-1 = (1/k) [1 1; 1 2]
    const double a = f[0], b = f[1];
    f[0] = (a + b) / k;
    f[1] = (a + 2 * b) / k;
    ier = 0;
    sains = true;
  };
  op.multiplier_kc = [k](std::span<const double> x, std::span<double> y) {
    y[0] = k * (2 * x[0] - x[1]);
    y[1] = k * (-x[0] + x[1]);
  };
  op.multiplier_m = [m](std::span<const double> x, std::span<double> y) {
    y[0] = m * x[0];
    y[1] = m * x[1];
  };
  return op;
}

// A straight plane beam along x of nel elements over the node ranks 1 to
// nel + 1, its K, KC (supports by a penalty) and M (consistent or lumped,
// blocked directions zeroed) in the kernel stores.
struct Poutre {
  VUES::BlocTravail bloc{1 << 18};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  int nn = 0;
  std::vector<char> bloque;

  // appuis: node rank and its blocked directions (u, v, rotation).
  Poutre(int nel, double Lt, double EI, double EA, double mbar, bool coherente,
         const std::vector<std::pair<int, std::array<bool, 3>>>& appuis, double masse_bout = 0.0) {
    using namespace QOR_M6_MATRICE;
    nn = nel + 1;
    int ier = -1;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(210, nn, nel, 2, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    const double h = Lt / nel;
    M6_MAT_K_ALLOUER_DEB_COLS(KB, ier);
    for (int e = 1; e <= nel; ++e) GEN_MAJ_H_COLS(std::vector<std::int32_t>{e, e + 1}, KB);
    for (const auto& a : appuis) GEN_MAJ_H_COLS_1_NOEUD(a.first, KB);
    M6_MAT_K_FIN_MAJ_H_COLS(KB, WB, ier);
    EXPECT_EQ(ier, 0);
    const auto kb = blocs(rigidite(EA, EI, h));
    for (int e = 1; e <= nel; ++e) GEN_ASSEMBLE_MR_BLOCS(std::vector<std::int32_t>{e, e + 1}, kb, KB, WB);
    const double p = 1e8 * M6_MAT_K_MAX_DIAG(KB, WB);
    bloque.assign(std::size_t(3 * nn), 0);
    for (const auto& a : appuis) {
      std::vector<double> pen(9, 0.0);
      for (int d = 0; d < 3; ++d)
        if (a.second[d]) {
          pen[d * 3 + d] = p;
          bloque[std::size_t(3 * (a.first - 1) + d)] = 1;
        }
      GEN_ASSEMBLE_MR(a.first, pen, KB, WB);
    }
    M6_MAT_K_CONDITIONNER(ier, KB, WB);
    EXPECT_EQ(ier, 0);
    M6_MAT_KC_ALLOUER_DEB_COLS(KB, ier);
    for (int e = 1; e <= nel; ++e) GEN_MAJ_KC_H_COLS(std::vector<std::int32_t>{e, e + 1}, KB);
    for (const auto& a : appuis) GEN_MAJ_KC_H_COLS_1_NOEUD(a.first, KB);
    M6_MAT_KC_FIN_MAJ_H_COLS(KB, WB, ier);
    M6_MAT_K_COPIER_KC(KB, WB, ier);
    EXPECT_EQ(ier, 0);

    namespace N6 = QOR_N6_MATRICE;
    N6::N6_MAT_M_ALLOUER_DEB_COLS(KB, ier);
    for (int e = 1; e <= nel; ++e) N6::GEN_MAJ_H_COLS(std::vector<std::int32_t>{e, e + 1}, KB);
    for (const auto& a : appuis) N6::GEN_MAJ_H_COLS_1_NOEUD(a.first, KB);
    N6::N6_MAT_M_FIN_MAJ_H_COLS(KB, WB, ier);
    EXPECT_EQ(ier, 0);
    const auto mb = blocs(masse(mbar, h, coherente));
    for (int e = 1; e <= nel; ++e) N6::GEN_ASSEMBLE_MR_BLOCS(std::vector<std::int32_t>{e, e + 1}, mb, KB, WB);
    if (masse_bout != 0.0) {
      std::vector<double> b(27, 0.0);  // on the last node: block (2,2)
      b[18 + 0] = b[18 + 4] = masse_bout;
      N6::GEN_ASSEMBLE_MR_BLOCS(std::vector<std::int32_t>{nn - 1, nn}, b, KB, WB);
    }
    for (const auto& a : appuis) N6::N6_MAT_M_ANNULE_MR(a.first, a.second, KB, WB);
  }

  static std::array<double, 36> rigidite(double EA, double EI, double L) {
    const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L, e = 2 * EI / L;
    return {a, 0, 0, -a, 0, 0, 0, b, c, 0, -b, c, 0, c, d, 0, -c, e,
            -a, 0, 0, a, 0, 0, 0, -b, -c, 0, b, -c, 0, c, e, 0, -c, d};
  }
  // Consistent: the bar's terms on the plane indices 1, 2, 6 / 7, 8, 12.
  // Lumped: half the mass on each end's translations.
  static std::array<double, 36> masse(double mbar, double L, bool coherente) {
    std::array<double, 36> k{};
    const std::array<double, 3> m3{mbar, mbar, mbar}, zero{0, 0, 0};
    const int idx[6] = {1, 2, 6, 7, 8, 12};
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c)
        k[r * 6 + c] = coherente ? MPR_MASSES_MODALES_GEN_MOD::MPR_MASSE_MODALE_GEN_3D(idx[r], idx[c], L, 1.0, m3, zero)
                                 : 0.0;
    if (!coherente)
      for (int r : {0, 1, 3, 4}) k[r * 6 + r] = mbar * L / 2;
    return k;
  }
  // 6 x 6 (row-major, symmetric) -> three NDL blocks.
  static std::vector<double> blocs(const std::array<double, 36>& k) {
    std::vector<double> b;
    const int paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
    for (const auto& p : paires)
      for (int l = 0; l < 3; ++l)
        for (int r = 0; r < 3; ++r) b.push_back(k[(p[0] * 3 + r) * 6 + p[1] * 3 + l]);
    return b;
  }

  Operateurs operateurs() {
    Operateurs op;
    op.ndl = 3;
    op.ndof = 3 * nn;
    op.bloque = bloque;
    op.nb_masse_non_nul = int(QOR_N6_MATRICE::QOR_N6_MAT_M_NB_MASSE_NON_NUL(KB, WB));
    op.resoudre_k = [this](std::span<double> f, int& ier, bool& sains) {
      using namespace QOR_M6_MATRICE;
      std::vector<std::int32_t> rgs(static_cast<std::size_t>(nn));
      for (int i = 0; i < nn; ++i) rgs[std::size_t(i)] = i + 1;
      M6_MAT_K_MAZ_SECOND_MEMBRE(KB, WB);
      M6_MAT_K_ASSEMBLE_TAB_VECTS(rgs, f, KB, WB);
      int eq = 0;
      M6_MAT_K_RESOUDRE(ier, KB, WB, sains, eq);
      if (ier == 0) GEN_MAT_TAB_DN(f, rgs, KB, WB);
    };
    op.multiplier_kc = [this](std::span<const double> x, std::span<double> y) {
      QOR_M6_MATRICE::QOR_M6_MAT_KC_MULTIPLIER(x, y, KB, WB);
    };
    op.multiplier_m = [this](std::span<const double> x, std::span<double> y) {
      QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(x, y, KB, WB);
    };
    return op;
  }
};

const double E = 2.1e11, I = 8e-5, A = 0.01, RHO = 7850, LT = 10.0;
const double MBAR = RHO * A, EI = E * I;

double frequence(const Modes& m, int k) { return 1.0 / m.periode[std::size_t(k - 1)]; }

}  // namespace

TEST(QorD1Resol, DeuxMassesSurDeuxRessortsCommeAlaMain) {
  const double k = 1000.0, m = 2.0;
  Modes modes;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_INVERSE(chaine_deux_masses(k, m), Parametres{}, 5, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(modes.nb_mode_calc, 2);  // no more modes than massed equations
  const double w1 = (3 - std::sqrt(5.0)) / 2 * k / m, w2 = (3 + std::sqrt(5.0)) / 2 * k / m;
  EXPECT_NEAR(modes.w2[0], w1, 1e-6 * w1);
  EXPECT_NEAR(modes.w2[1], w2, 1e-6 * w2);
  EXPECT_NEAR(modes.periode[0], 2 * pi / std::sqrt(w1), 1e-6);
  // Shapes: (1, (1 + sqrt 5)/2) and (1, (1 - sqrt 5)/2), unit generalised
  // mass, to the 1e-4 of the residual test; the effective masses m Gamma^2
  // add up to the total 2m.
  const double r1 = modes.phi[1] / modes.phi[0], r2 = modes.phi[3] / modes.phi[2];
  EXPECT_NEAR(r1, (1 + std::sqrt(5.0)) / 2, 1e-4);
  EXPECT_NEAR(r2, (1 - std::sqrt(5.0)) / 2, 1e-4);
  EXPECT_NEAR(modes.mphi[0], 1.0, 1e-3);
  EXPECT_NEAR(modes.mtot, 2 * m, 1e-12);
  double somme = 0;
  for (int i = 0; i < 2; ++i) somme += modes.alpha[std::size_t(i)] * modes.alpha[std::size_t(i)];
  EXPECT_NEAR(somme, 2 * m, 1e-4);
  // Two calls draw the same start vectors: identical modes.
  Modes encore;
  QOR_D1_CALCUL_MP_METHODE_INVERSE(chaine_deux_masses(k, m), Parametres{}, 5, {}, encore, ier);
  EXPECT_EQ(encore.phi, modes.phi);
}

TEST(QorD1Resol, ArretsALaFrequenceDeCoupureEtAuNombreDemande) {
  const double k = 1000.0, m = 2.0;
  Modes modes;
  int ier = -1;
  Parametres coupure;
  coupure.freq_coupure = 0.0;  // the first mode already reaches it
  QOR_D1_CALCUL_MP_METHODE_INVERSE(chaine_deux_masses(k, m), coupure, 5, {}, modes, ier);
  EXPECT_EQ(modes.nb_mode_calc, 1);
  QOR_D1_CALCUL_MP_METHODE_INVERSE(chaine_deux_masses(k, m), Parametres{}, 1, {}, modes, ier);
  EXPECT_EQ(modes.nb_mode_calc, 1);
  // Without any mass: no mode, no failure.
  auto sans_masse = chaine_deux_masses(k, m);
  sans_masse.nb_masse_non_nul = 0;
  QOR_D1_CALCUL_MP_METHODE_INVERSE(sans_masse, Parametres{}, 5, {}, modes, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(modes.nb_mode_calc, 0);
  // A failed solve ends the run with status 20.
  auto singuliere = chaine_deux_masses(k, m);
  singuliere.resoudre_k = [](std::span<double>, int& e, bool& s) {
    e = 45020;
    s = true;
  };
  QOR_D1_CALCUL_MP_METHODE_INVERSE(singuliere, Parametres{}, 5, {}, modes, ier);
  EXPECT_EQ(ier, D1_RESOLUTION_IMPOSSIBLE);
  EXPECT_EQ(modes.nb_mode_calc, 0);
}

// Two masses m between two walls, three springs k: K = k [2 -1; -1 2],
// M = m I, w^2 = k/m (shape (1, 1)) and 3 k/m (shape (1, -1)). The first
// mode carries the whole mass; the second none of it.
TEST(QorD1Resol, ArretQuandLesModesPortentToutELaMasse) {
  const double k = 1000.0, m = 2.0;
  Operateurs op = chaine_deux_masses(k, m);
  op.resoudre_k = [k](std::span<double> f, int& ier, bool& sains) {
    const double a = f[0], b = f[1];  // K^-1 = (1/3k) [2 1; 1 2]
    f[0] = (2 * a + b) / (3 * k);
    f[1] = (a + 2 * b) / (3 * k);
    ier = 0;
    sains = true;
  };
  op.multiplier_kc = [k](std::span<const double> x, std::span<double> y) {
    y[0] = k * (2 * x[0] - x[1]);
    y[1] = k * (-x[0] + 2 * x[1]);
  };
  Parametres coupure;
  coupure.freq_coupure = 1e6;  // never reached
  coupure.pas_nb_mode = 1;     // the subspace's passes grow mode by mode
  for (const bool inverse : {true, false}) {
    SCOPED_TRACE(inverse ? "inverse iteration" : "subspace");
    auto lancer = [&](const Parametres& par) {
      Modes modes;
      int ier = -1;
      if (inverse)
        QOR_D1_CALCUL_MP_METHODE_INVERSE(op, par, 2, {}, modes, ier);
      else
        QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 2, {}, modes, ier);
      EXPECT_EQ(ier, 0);
      return modes;
    };
    // Searching up to a cut-off, the run ends once the modes carry the
    // whole mass (the subspace: no further pass): mode 2 could add nothing.
    const Modes bornee = lancer(coupure);
    ASSERT_EQ(bornee.nb_mode_calc, 1);
    EXPECT_NEAR(bornee.w2[0], k / m, 1e-6 * k / m);
    // Asked for two modes, the run gives both.
    const Modes deux = lancer(Parametres{});
    ASSERT_EQ(deux.nb_mode_calc, 2);
    EXPECT_NEAR(deux.w2[1], 3 * k / m, 1e-6 * 3 * k / m);
  }
}

TEST(QorD1Resol, PoutreSurDeuxAppuisCoherenteEtConcentree) {
  // f_n = (n^2 pi / 2 L^2) sqrt(EI / m): 20 elements give the first three
  // within 1e-4 with consistent masses, within 1 % with lumped ones.
  for (bool coherente : {true, false}) {
    Poutre p(20, LT, EI, E * A, MBAR, coherente, {{1, {true, true, false}}, {21, {false, true, false}}});
    Modes modes;
    int ier = -1;
    QOR_D1_CALCUL_MP_METHODE_INVERSE(p.operateurs(), Parametres{}, 3, {}, modes, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(modes.nb_mode_calc, 3) << coherente;
    const double tol = coherente ? 1e-4 : 1e-2;
    for (int n = 1; n <= 3; ++n) {
      const double f = n * n * pi / (2 * LT * LT) * std::sqrt(EI / MBAR);
      EXPECT_NEAR(frequence(modes, n), f, tol * f) << "mode " << n << (coherente ? " coherente" : " concentree");
    }
  }
}

TEST(QorD1Resol, ConsoleFrequencesEtMassesModalesEffectives) {
  // beta L = 1.8751, 4.6941, 7.8548, f = (beta L)^2 / (2 pi L^2) sqrt(EI/m);
  // effective masses in the transverse direction 61.3 %, 18.8 %, 6.5 % of
  // m L (consistent, 40 elements).
  Poutre p(40, LT, EI, E * A, MBAR, true, {{1, {true, true, true}}});
  Modes modes;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_INVERSE(p.operateurs(), Parametres{}, 3, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(modes.nb_mode_calc, 3);
  const double bl[3] = {1.87510, 4.69409, 7.85476}, eff[3] = {0.6131, 0.1883, 0.0647};
  for (int n = 1; n <= 3; ++n) {
    const double f = bl[n - 1] * bl[n - 1] / (2 * pi * LT * LT) * std::sqrt(EI / MBAR);
    EXPECT_NEAR(frequence(modes, n), f, 1e-4 * f) << n;
    const double g = modes.alphak_de(n, 2);
    EXPECT_NEAR(modes.mphi[std::size_t(n - 1)] * g * g / (MBAR * LT), eff[n - 1], 2e-3) << n;
  }
}

TEST(QorD1Resol, ConsoleAvecMasseEnBout) {
  // A tip mass M0 = 5 m L: Rayleigh's f = sqrt(3EI / ((M0 + 0.2357 m L) L^3)) / 2pi
  // is within 0.1 % of the exact first frequency for so heavy a tip.
  const double M0 = 5 * MBAR * LT;
  Poutre p(20, LT, EI, E * A, MBAR, true, {{1, {true, true, true}}}, M0);
  Modes modes;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_INVERSE(p.operateurs(), Parametres{}, 1, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(modes.nb_mode_calc, 1);
  const double f = std::sqrt(3 * EI / ((M0 + 0.2357 * MBAR * LT) * LT * LT * LT)) / (2 * pi);
  EXPECT_NEAR(frequence(modes, 1), f, 1e-3 * f);
}

namespace {

// Diagonal K and M given by their terms: w^2 = k_i / m_i.
Operateurs diagonale(std::vector<double> k, std::vector<double> m) {
  Operateurs op;
  op.ndl = 1;
  op.ndof = int(k.size());
  op.nb_masse_non_nul = int(k.size());
  op.resoudre_k = [k](std::span<double> f, int& ier, bool& sains) {
    for (std::size_t i = 0; i < f.size(); ++i) f[i] /= k[i];
    ier = 0;
    sains = true;
  };
  op.multiplier_kc = [k](std::span<const double> x, std::span<double> y) {
    for (std::size_t i = 0; i < x.size(); ++i) y[i] = k[i] * x[i];
  };
  op.multiplier_m = [m](std::span<const double> x, std::span<double> y) {
    for (std::size_t i = 0; i < x.size(); ++i) y[i] = m[i] * x[i];
  };
  return op;
}

}  // namespace

TEST(QorD1Resol, ProblemeReduitContreLesValeursALaMain) {
  // K = [2 -1; -1 2], M = [2 0; 0 1]: det(K - l M) = 2 l^2 - 6 l + 3 = 0,
  // l = (3 -+ sqrt 3) / 2; x' M x = 1, x' K x = l.
  const std::vector<double> k{2, -1, -1, 2}, m{2, 0, 0, 1};
  std::vector<double> x(4), l(2);
  ASSERT_EQ(LOC_PROBLEME_REDUIT(2, k, m, x, l), 2);
  EXPECT_NEAR(l[0], (3 - std::sqrt(3.0)) / 2, 1e-13);
  EXPECT_NEAR(l[1], (3 + std::sqrt(3.0)) / 2, 1e-13);
  for (int c = 0; c < 2; ++c) {
    const double a = x[std::size_t(2 * c)], b = x[std::size_t(2 * c + 1)];
    EXPECT_NEAR(2 * a * a + b * b, 1.0, 1e-13);
    EXPECT_NEAR(2 * a * a - 2 * a * b + 2 * b * b, l[std::size_t(c)], 1e-13);
  }
  // A singular M_r: only its positive leading part answers.
  const std::vector<double> m0{1, 0, 0, 0};
  EXPECT_EQ(LOC_PROBLEME_REDUIT(2, k, m0, x, l), 1);
  EXPECT_NEAR(l[0], 2.0, 1e-13);
}

// The reduced problem on K's side, for an M_r that may be indefinite (a
// geometric stiffness with tensions): det(K - l M) = 3 - l^2 for M = diag(1,
// -1), so l = sqrt 3 then -sqrt 3, with x' M x = +1, -1 and x' K x = l x' M x;
// a direction M does not reach has no finite l and is dropped
// (M = diag(1, 0): 3 - 2 l, l = 3/2).
TEST(QorD1Resol, ProblemeReduitCoteRigidite) {
  const std::vector<double> k{2, -1, -1, 2}, m{1, 0, 0, -1}, m0{1, 0, 0, 0};
  std::vector<double> x(4), l(2);
  ASSERT_EQ(LOC_PROBLEME_REDUIT_RIGIDITE(2, k, m, x, l), 2);
  const double r3 = std::sqrt(3.0);
  EXPECT_NEAR(l[0], r3, 1e-13);
  EXPECT_NEAR(l[1], -r3, 1e-13);
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    const double a = x[std::size_t(2 * c)], b = x[std::size_t(2 * c + 1)], signe = c == 0 ? 1.0 : -1.0;
    EXPECT_NEAR(a * a - b * b, signe, 1e-13);
    EXPECT_NEAR(2 * a * a - 2 * a * b + 2 * b * b, l[std::size_t(c)] * signe, 1e-12);
  }
  ASSERT_EQ(LOC_PROBLEME_REDUIT_RIGIDITE(2, k, m0, x, l), 1);
  EXPECT_NEAR(l[0], 1.5, 1e-13);
}

TEST(QorD1Resol, ProduitsDensesContreLaTripleBoucle) {
  // a random, x = D a (D a random diagonal, so a' x is symmetric): the
  // products against plain loops, on sizes that leave remainders in the
  // tiles of columns and the slices of rows, small and large (threaded).
  struct Cas {
    std::size_t n, c;
  };
  const Cas cas[] = {{1, 1}, {7, 3}, {7, 6}, {513, 5}, {4097, 13}, {9000, 28}, {20000, 29}, {4611, 6}};
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  // The plain sum of m terms in their order, and the sum of their magnitudes.
  auto somme = [](std::size_t m, auto terme) {
    double s = 0.0, t = 0.0;
    for (std::size_t l = 0; l < m; ++l) {
      s += terme(l);
      t += std::fabs(terme(l));
    }
    return std::pair{s, t};
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << "n = " << k.n << ", c = " << k.c);
    const std::size_t n = k.n, c = k.c, ldx = c + 2;
    std::vector<double> a(n * c), x(n * c), d(n), xr(ldx * c);
    for (double& v : d) v = u(gen) + 2.0;
    for (std::size_t e = 0; e < a.size(); ++e) {
      a[e] = u(gen);
      x[e] = d[e % n] * a[e];
    }
    for (double& v : xr) v = u(gen);
    // The references, once: each entry of a' x near the plain sum and, to
    // the last bit, the sum in its stated order whatever the processor's
    // registers: slices of 4,096 rows added in turn, each the sum of its
    // pieces of 512 rows, each piece's even and odd rows summed apart (an
    // odd last row with the even ones), then the two added; each row of
    // a xr the plain sum over a's columns in their order, to the last bit.
    std::vector<double> plain(c * c), borne(c * c), ordre(c * c), nr(n * c), borne_nr(n * c);
    for (std::size_t j = 0; j < c; ++j)
      for (std::size_t i = 0; i < c; ++i) {
        const auto [s, t] = somme(n, [&](std::size_t e) { return a[i * n + e] * x[j * n + e]; });
        plain[j * c + i] = s;
        borne[j * c + i] = t;
        if (i > j) continue;
        double v = 0.0;
        for (std::size_t t0 = 0; t0 < n; t0 += 4096) {
          double part = 0.0;
          for (std::size_t m0 = t0; m0 < std::min(n, t0 + 4096); m0 += 512) {
            const std::size_t m1 = std::min({n, t0 + 4096, m0 + 512});
            double pair = 0.0, impair = 0.0;
            std::size_t e = m0;
            for (; e + 2 <= m1; e += 2) {
              pair += a[i * n + e] * x[j * n + e];
              impair += a[i * n + e + 1] * x[j * n + e + 1];
            }
            if (e < m1) pair += a[i * n + e] * x[j * n + e];
            part += pair + impair;
          }
          v += part;
        }
        ordre[j * c + i] = ordre[i * c + j] = v;  // the upper entry's, mirrored
      }
    for (std::size_t j = 0; j < c; ++j)
      for (std::size_t e = 0; e < n; ++e) {
        const auto [s, t] = somme(c, [&](std::size_t l) { return a[l * n + e] * xr[j * ldx + l]; });
        nr[j * n + e] = s;
        borne_nr[j * n + e] = t;
      }
    // Each form of the slices the processor has (plain, AVX2): the same
    // bits.
    for (const int jeu : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "jeu " << jeu);
      QOR_D1_FIXER_JEU_PRODUITS(jeu);
      std::vector<double> r(c * c, -9.0);
      LOC_P_MAT(n, c, a, x, r);
      std::size_t differents = 0;
      for (std::size_t j = 0; j < c; ++j)
        for (std::size_t i = 0; i < c; ++i) {
          ASSERT_NEAR(r[j * c + i], plain[j * c + i], 1e-12 * borne[j * c + i]) << i << ", " << j;
          differents += r[j * c + i] != ordre[j * c + i];
        }
      EXPECT_EQ(differents, 0u);
      std::vector<double> p(n * c, -9.0);
      LOC_PRODUIT_MAT_NR(n, c, a, xr, ldx, p);
      std::size_t ecarts_nr = 0;
      for (std::size_t e = 0; e < n * c; ++e) {
        ASSERT_NEAR(p[e], nr[e], 1e-12 * borne_nr[e]) << e;
        ecarts_nr += p[e] != nr[e];
      }
      EXPECT_EQ(ecarts_nr, 0u);
    }
    QOR_D1_FIXER_JEU_PRODUITS(1);
    // The same sums whatever the number of threads.
    std::vector<double> r1(c * c), r4(c * c), p1(n * c), p4(n * c);
    QOR_D1_FIXER_NB_FILS(1);
    LOC_P_MAT(n, c, a, x, r1);
    LOC_PRODUIT_MAT_NR(n, c, a, xr, ldx, p1);
    QOR_D1_FIXER_NB_FILS(4);
    LOC_P_MAT(n, c, a, x, r4);
    LOC_PRODUIT_MAT_NR(n, c, a, xr, ldx, p4);
    QOR_D1_FIXER_NB_FILS(0);
    EXPECT_EQ(r1, r4);
    EXPECT_EQ(p1, p4);
    // In place, into a's leading columns (all of them, or the first few):
    // the same values to the last bit, on one thread and on four; the
    // columns beyond left as they were.
    for (const std::size_t nc : {c, (c + 1) / 2})
      for (const int fils : {1, 4}) {
        std::vector<double> en_place = a, premieres(n * nc, -9.0);
        QOR_D1_FIXER_NB_FILS(fils);
        LOC_PRODUIT_MAT_NR_EN_PLACE(n, c, en_place, xr, ldx, nc);
        LOC_PRODUIT_MAT_NR_PREMIERES(n, c, a, xr, ldx, premieres, nc);
        QOR_D1_FIXER_NB_FILS(0);
        EXPECT_TRUE(std::equal(premieres.begin(), premieres.end(), en_place.begin())) << nc << " " << fils;
        EXPECT_TRUE(std::equal(en_place.begin() + std::ptrdiff_t(n * nc), en_place.end(), a.begin() + std::ptrdiff_t(n * nc)))
            << nc << " " << fils;
      }
  }
}

TEST(QorD1Resol, SousEspaceContreIterationInverseEtTheorie) {
  // Simply supported beam, 20 consistent elements: the subspace method and
  // inverse iteration agree, and both meet beam theory.
  Poutre p(20, LT, EI, E * A, MBAR, true, {{1, {true, true, false}}, {21, {false, true, false}}});
  Parametres par;
  par.itmax = 60;
  Modes ss, inv;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(p.operateurs(), par, 4, {}, ss, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(ss.nb_mode_calc, 4);
  EXPECT_EQ(ss.periode.size(), 8u);  // q = min(2p, p + 8)
  QOR_D1_CALCUL_MP_METHODE_INVERSE(p.operateurs(), par, 4, {}, inv, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(inv.nb_mode_calc, 4);
  // Mode 4 of a hinged beam of this section is its first axial one or its
  // fourth bending one, whichever is lower: the same for both methods.
  for (int n = 1; n <= 4; ++n) {
    EXPECT_NEAR(ss.w2[std::size_t(n - 1)], inv.w2[std::size_t(n - 1)], 2e-4 * inv.w2[std::size_t(n - 1)]) << n;
    if (n <= 3) {
      const double f = n * n * pi / (2 * LT * LT) * std::sqrt(EI / MBAR);
      EXPECT_NEAR(frequence(ss, n), f, 1e-4 * f) << n;
    }
    EXPECT_NEAR(ss.mphi[std::size_t(n - 1)], 1.0, 1e-2);
  }
}

TEST(QorD1Resol, FrequencesDoublesEtTousLesModes) {
  // w^2 = 1, 1, 4, 9 (two equal): both methods give them, with M-orthogonal
  // shapes; all modes together carry the whole mass.
  const auto op = diagonale({2, 3, 8, 9}, {2, 3, 2, 1});
  Parametres par;
  par.itmax = 100;
  for (int methode = 0; methode < 2; ++methode) {
    Modes modes;
    int ier = -1;
    if (methode == 0)
      QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 4, {}, modes, ier);
    else
      QOR_D1_CALCUL_MP_METHODE_INVERSE(op, par, 4, {}, modes, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(modes.nb_mode_calc, 4) << methode;
    const double attendu[4] = {1, 1, 4, 9};
    double somme = 0.0;
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(modes.w2[std::size_t(k)], attendu[k], 1e-6) << methode << " " << k;
      somme += modes.mphi[std::size_t(k)] * modes.alpha[std::size_t(k)] * modes.alpha[std::size_t(k)];
    }
    EXPECT_NEAR(somme / modes.mtot, 1.0, 1e-4) << methode;
    const std::span<const double> a(modes.phi.data(), 4), b(modes.phi.data() + 4, 4);
    EXPECT_NEAR(LOC_PRODUIT_MASSE_MODALE(op, a, b), 0.0, 1e-4) << methode;
  }
}

TEST(QorD1Resol, SousEspaceParPassesJusquALaCoupure) {
  // w_i^2 = i^2 (f_i = i / 2pi): a cut-off at 0.5 Hz is reached by mode 4
  // (f = 0.64); passes of 2 modes stop there.
  std::vector<double> k, m;
  for (int i = 1; i <= 12; ++i) {
    k.push_back(double(i * i));
    m.push_back(1.0);
  }
  Parametres par;
  par.itmax = 100;
  par.freq_coupure = 0.5;
  par.pas_nb_mode = 2;
  Modes modes;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(diagonale(k, m), par, 10, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(modes.nb_mode_calc, 4);
  EXPECT_NEAR(modes.w2[3], 16.0, 1e-6);
  // The massed degrees of freedom bound the count (the three modes meet
  // the residual test: their subspace cannot grow).
  auto peu = diagonale(k, m);
  peu.nb_masse_non_nul = 3;
  par.freq_coupure = -1.0;
  QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(peu, par, 10, {}, modes, ier);
  EXPECT_EQ(modes.nb_mode_calc, 3);
}

TEST(QorD1Resol, SousEspaceAvecProduitsSurPlusieursFils) {
  // 30,000 springs w_i^2 = i^2: the products by K and M of the 8 vectors
  // shared among threads give the same modes, to the last digit, as one
  // after the other.
  std::vector<double> k, m(30000, 1.0);
  for (int i = 1; i <= 30000; ++i) k.push_back(double(i) * double(i));
  Parametres par;
  par.itmax = 40;
  Modes seuls, fils;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(diagonale(k, m), par, 4, {}, seuls, ier);
  ASSERT_EQ(ier, 0);
  auto op = diagonale(k, m);
  op.produits_concurrents = true;
  QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 4, {}, fils, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(fils.nb_mode_calc, 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(fils.w2[std::size_t(i)], double((i + 1) * (i + 1)), 1e-6);
  EXPECT_EQ(fils.w2, seuls.w2);
  EXPECT_EQ(fils.phi, seuls.phi);
}

TEST(QorD1Resol, SousEspaceErreurDUnProduitSurUnAutreFilRenduAuDemandeur) {
  // A product by M that fails on a thread other than the caller's: the
  // failure reaches the caller (it must not end the program).
  std::vector<double> k, m(30000, 1.0);
  for (int i = 1; i <= 30000; ++i) k.push_back(double(i) * double(i));
  auto op = diagonale(k, m);
  op.produits_concurrents = true;
  const auto demandeur = std::this_thread::get_id();
  const auto multiplier_m = op.multiplier_m;
  op.multiplier_m = [&](std::span<const double> x, std::span<double> y) {
    if (std::this_thread::get_id() != demandeur) throw std::runtime_error("produit M");
    multiplier_m(x, y);
  };
  QOR_D1_FIXER_NB_FILS(3);
  Parametres par;
  par.itmax = 40;
  Modes modes;
  int ier = -1;
  EXPECT_THROW(QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 4, {}, modes, ier), std::runtime_error);
  QOR_D1_FIXER_NB_FILS(0);
}

TEST(QorD1Resol, ChargeCritiqueDEulerAvecKGDansLOrdreDeK) {
  // K phi = lambda (-KG) phi with KG of a unit compression: the lowest
  // lambda of a hinged column is Euler's pi^2 EI / L^2 (20 elements: 1e-4).
  const int nel = 20;
  Poutre p(nel, LT, EI, E * A, MBAR, true, {{1, {true, true, false}}, {21, {false, true, false}}});
  namespace O6 = QOR_O6_MATRICE;
  int ier = -1;
  O6::O6_MAT_KG_ALLOUER_DEB_COLS(p.KB, ier);
  for (int e = 1; e <= nel; ++e) O6::GEN_MAJ_H_COLS(std::vector<std::int32_t>{e, e + 1}, p.KB);
  O6::O6_MAT_KG_FIN_MAJ_H_COLS(p.KB, p.WB, ier);
  ASSERT_EQ(ier, 0);
  const double h = LT / nel, k = -1.0 / h;  // N = -1
  const double a = 1.2 * k, b = k * h / 10, c = k * 2 * h * h / 15, d = -k * h * h / 30;
  const std::array<double, 36> g{0, 0, 0, 0, 0, 0, 0, a, b, 0, -a, b, 0, b, c, 0, -b, d,
                                 0, 0, 0, 0, 0, 0, 0, -a, -b, 0, a, -b, 0, b, d, 0, -b, c};
  for (int e = 1; e <= nel; ++e)
    O6::GEN_ASSEMBLE_MR_BLOCS(std::vector<std::int32_t>{e, e + 1}, Poutre::blocs(g), p.KB, p.WB);
  O6::O6_MAT_KG_ANNULE_MR(1, std::array<bool, 3>{true, true, false}, p.KB, p.WB);
  O6::O6_MAT_KG_ANNULE_MR(21, std::array<bool, 3>{false, true, false}, p.KB, p.WB);
  Operateurs op = p.operateurs();
  op.nb_masse_non_nul = int(O6::QOR_O6_MAT_KG_NB_KG_NON_NUL(p.KB, p.WB));
  op.multiplier_m = [&p](std::span<const double> x, std::span<double> y) {
    O6::QOR_O6_MAT_KG_MULTIPLIER(x, y, p.KB, p.WB);
    for (double& v : y) v = -v;
  };
  Modes modes;
  QOR_D1_CALCUL_MP_METHODE_INVERSE(op, Parametres{}, 1, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(modes.nb_mode_calc, 1);
  const double euler = pi * pi * EI / (LT * LT);
  EXPECT_NEAR(modes.w2[0], euler, 1e-4 * euler);
}

namespace {

// Relative error of the first three bending frequencies of a beam of nel
// elements against beam theory; `bl` holds beta_n L of the supports, and
// `rapport_concentree` the ratio of the lumped errors from n to 2n elements.
struct Convergence {
  const char* nom;
  std::vector<std::pair<int, std::array<bool, 3>>> (*appuis)(int nel);
  std::array<double, 3> bl;
  double rapport_concentree;
};

std::vector<std::pair<int, std::array<bool, 3>>> sur_deux_appuis(int nel) {
  return {{1, {true, true, false}}, {nel + 1, {false, true, false}}};
}
std::vector<std::pair<int, std::array<bool, 3>>> encastree(int) { return {{1, {true, true, true}}}; }

std::array<double, 3> erreurs(const Convergence& c, int nel, bool coherente) {
  Poutre p(nel, LT, EI, E * A, MBAR, coherente, c.appuis(nel));
  Modes modes;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_INVERSE(p.operateurs(), Parametres{}, 3, {}, modes, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(modes.nb_mode_calc, 3);
  std::array<double, 3> e{};
  for (int n = 1; n <= 3 && n <= modes.nb_mode_calc; ++n) {
    const double b = c.bl[std::size_t(n - 1)];
    const double f = b * b / (2 * pi * LT * LT) * std::sqrt(EI / MBAR);
    e[std::size_t(n - 1)] = (frequence(modes, n) - f) / f;
  }
  return e;
}

}  // namespace

TEST(QorD1Resol, ConvergenceDe10A40ElementsCoherenteEtConcentree) {
  // Simply supported: beta_n L = n pi, f_n = (n^2 pi / 2 L^2) sqrt(EI / m).
  // Cantilever: beta_n L = 1.87510407, 4.69409113, 7.85475744 (roots of
  // 1 + cos(bL) cosh(bL) = 0), f_n = (beta_n L)^2 / (2 pi L^2) sqrt(EI / m).
  // Consistent masses are a Rayleigh-Ritz bound: frequencies from above,
  // errors of order h^4 (a ratio near 16 from n to 2n elements).
  // Lumped masses without rotary inertia: the cubic elements give the exact
  // nodal flexibility, the lumped mass is the trapezoidal rule on it, so the
  // frequencies come from below with the error of that rule: of order h^2
  // for the cantilever (a ratio near 4), of order h^4 for the hinged beam,
  // whose modes sin(n pi x / L) are those of the discrete problem too (its
  // end terms cancel). The ratio is checked where the error stands above
  // 1e-6, clear of the rigid supports' springs (1e-8) and of the digits of
  // beta L. At 40 elements: 3e-6 consistent, 2e-3 lumped (the cantilever's
  // third mode, -0.1 (beta_3 h)^2 / 24 x 2 ~ 1.6e-3).
  const Convergence cas[] = {{"sur deux appuis", sur_deux_appuis, {pi, 2 * pi, 3 * pi}, 16.0},
                             {"console", encastree, {1.87510407, 4.69409113, 7.85475744}, 4.0}};
  for (const auto& c : cas)
    for (bool coherente : {true, false}) {
      SCOPED_TRACE(std::string(c.nom) + (coherente ? " coherente" : " concentree"));
      const auto e10 = erreurs(c, 10, coherente), e20 = erreurs(c, 20, coherente), e40 = erreurs(c, 40, coherente);
      const double rapport = coherente ? 16.0 : c.rapport_concentree;
      for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n + 1);
        for (double e : {e10[n], e20[n], e40[n]}) {
          if (coherente) {
            EXPECT_GT(e, -1e-7);
          } else {
            EXPECT_LT(e, 0.0);
          }
        }
        EXPECT_LT(std::fabs(e40[n]), coherente ? 3e-6 : 2e-3);
        if (std::fabs(e20[n]) > 1e-6) {
          EXPECT_NEAR(e10[n] / e20[n], rapport, 0.25 * rapport);
        }
        if (std::fabs(e40[n]) > 1e-6) {
          EXPECT_NEAR(e20[n] / e40[n], rapport, 0.25 * rapport);
        }
      }
    }
}

namespace {

// Cantilever with a tip mass M0 = mu m L (no rotary inertia): lambda = beta L
// solves 1 + cos l cosh l + mu l (cos l sinh l - sin l cosh l) = 0
// (Blevins, Formulas for natural frequency and mode shape, table 8-8).
// Roots by bisection between the roots of the bare cantilever.
double equation_masse_bout(double l, double mu) {
  return 1 + std::cos(l) * std::cosh(l) + mu * l * (std::cos(l) * std::sinh(l) - std::sin(l) * std::cosh(l));
}
double racine_masse_bout(double mu, double a, double b) {
  double fa = equation_masse_bout(a, mu);
  for (int i = 0; i < 200; ++i) {
    const double c = 0.5 * (a + b), fc = equation_masse_bout(c, mu);
    if ((fc < 0) == (fa < 0)) {
      a = c;
      fa = fc;
    } else {
      b = c;
    }
  }
  return 0.5 * (a + b);
}

}  // namespace

TEST(QorD1Resol, ConsoleAvecMasseEnBoutEquationExacte) {
  // The first root lies in (0, 1.8751], the second in (pi, 4.6941]: a tip
  // mass lowers each, toward the roots of the pinned-free beam. Sanity of the
  // equation: mu = 1 gives lambda_1 = 1.2479 (Blevins).
  EXPECT_NEAR(racine_masse_bout(1.0, 0.5, 1.87510), 1.2479, 1e-4);
  for (double mu : {0.2, 1.0, 5.0}) {
    SCOPED_TRACE(mu);
    const double l1 = racine_masse_bout(mu, 0.1, 1.87510), l2 = racine_masse_bout(mu, pi, 4.69409);
    Poutre p(40, LT, EI, E * A, MBAR, true, {{1, {true, true, true}}}, mu * MBAR * LT);
    Modes modes;
    int ier = -1;
    QOR_D1_CALCUL_MP_METHODE_INVERSE(p.operateurs(), Parametres{}, 2, {}, modes, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(modes.nb_mode_calc, 2);
    int n = 1;
    for (double l : {l1, l2}) {
      const double f = l * l / (2 * pi * LT * LT) * std::sqrt(EI / MBAR);
      EXPECT_NEAR(frequence(modes, n), f, 1e-5 * f) << "mode " << n;
      ++n;
    }
  }
}

namespace {

// sum_k M_k Gamma_k^2 / r' M r in direction d over the modes found.
double part_des_modes(const Modes& modes, int d) {
  double somme = 0.0;
  for (int k = 1; k <= modes.nb_mode_calc; ++k) {
    const double g = modes.alphak_de(k, d);
    somme += modes.mphi[std::size_t(k - 1)] * g * g;
  }
  return somme / modes.mtotk[std::size_t(d - 1)];
}

// Every massed mode of a cantilever of 10 elements by the subspace method.
Modes tous_les_modes(bool coherente, int attendus) {
  Poutre p(10, LT, EI, E * A, MBAR, coherente, {{1, {true, true, true}}});
  const auto op = p.operateurs();
  EXPECT_EQ(op.nb_masse_non_nul, attendus);
  Parametres par;
  par.itmax = 100;
  Modes modes;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, attendus, {}, modes, ier);
  EXPECT_EQ(ier, 0);
  return modes;
}

}  // namespace

TEST(QorD1Resol, ConsoleTousLesModesPortentToutesLesMasses) {
  // A cantilever of 10 elements, lumped masses: 20 massed translations, 20
  // modes. Together they carry, in each direction, the whole mass that moves
  // (r' M r, r the unit translation on the free freedoms): with M-orthonormal
  // shapes sum_k M_k Gamma_k^2 = r' M r. In y the moving mass is
  // m L - m h / 2 (the clamped node keeps its half element).
  const int nel = 10;
  const Modes modes = tous_les_modes(false, 20);
  ASSERT_EQ(modes.nb_mode_calc, 20);
  EXPECT_EQ(modes.avertissement, D1_SANS_AVERTISSEMENT);
  EXPECT_NEAR(modes.mtotk[1], MBAR * LT * (1 - 0.5 / nel), 1e-9 * MBAR * LT);
  for (int d = 1; d <= 2; ++d) EXPECT_NEAR(part_des_modes(modes, d), 1.0, 1e-6) << "direction " << d;
}

TEST(QorD1Resol, SousEspaceQuiPerdDesVecteursLeDit) {
  // The same cantilever with consistent masses has 30 massed freedoms. Asked
  // for all 30, the subspace is the whole space; K^-1 M spreads its vectors
  // over w^2 from 1e2 to 1e12, so the reduced mass matrix loses rank in
  // double precision and the highest modes cannot be separated. The run
  // keeps the modes it could separate and says how many (never a silent
  // short count); those carry all but a small part of the mass.
  const Modes modes = tous_les_modes(true, 30);
  ASSERT_GE(modes.nb_mode_calc, 20);
  if (modes.nb_mode_calc < 30) {
    EXPECT_EQ(modes.avertissement, D1_MODES_REDUITS);
    EXPECT_EQ(modes.mode_avertissement, modes.nb_mode_calc);
  }
  for (int d = 1; d <= 2; ++d) {
    const double part = part_des_modes(modes, d);
    EXPECT_LE(part, 1.0 + 1e-6);
    EXPECT_GT(part, 0.999);
  }
}

TEST(QorD1Resol, IterationInverseQuiNeConvergePlusLeDit) {
  // Asked for every mode of the lumped cantilever, inverse iteration (at most
  // 100 iterations a mode) does not settle the higher ones, where bending and
  // axial modes crowd: it keeps the modes it found and names the first it
  // could not normalise, never a silent short count.
  Poutre p(10, LT, EI, E * A, MBAR, false, {{1, {true, true, true}}});
  const auto op = p.operateurs();
  Modes modes;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_INVERSE(op, Parametres{}, op.nb_masse_non_nul, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_GE(modes.nb_mode_calc, 3);
  if (modes.nb_mode_calc < op.nb_masse_non_nul) {
    EXPECT_EQ(modes.avertissement, D1_NON_CONVERGENCE);
    EXPECT_EQ(modes.mode_avertissement, modes.nb_mode_calc + 1);
  }
}

TEST(QorD1Resol, SousEspaceNeResoutPlusLesModesConverges) {
  // w^2 = 1, 2, 3, 4 then a cluster from 4.4 up: mode 1 converges at once
  // (rate 1 / 4.4 a step), mode 4 slowly (4 / 4.75). The converged leading
  // vectors are no longer solved: the later rounds of solves (runs of
  // solves between two products by M) take fewer than the 8 vectors, the
  // same modes. With M's products taken anew from its held terms rather
  // than carried, the same modes again. A vector is locked only once
  // converged well below the test, so the modes drawn from it keep six
  // digits.
  std::vector<double> k{1, 2, 3, 4}, m;
  for (int i = 0; i < 196; ++i) k.push_back(4.4 + 0.05 * i);
  m.assign(k.size(), 1.0);
  Parametres par;
  par.itmax = 200;
  for (const bool tenus : {false, true}) {
    auto op = diagonale(k, m);
    op.m_par_termes_tenus = tenus;
    int resolutions = 0, serie = 0;
    std::vector<int> series;  // lengths of the runs of solves
    op.resoudre_k = [k, &resolutions, &serie](std::span<double> f, int& ier, bool& sains) {
      ++resolutions;
      ++serie;
      for (std::size_t i = 0; i < f.size(); ++i) f[i] /= k[i];
      ier = 0;
      sains = true;
    };
    op.multiplier_m = [m, &serie, &series](std::span<const double> x, std::span<double> y) {
      if (serie > 0) series.push_back(serie);
      serie = 0;
      for (std::size_t i = 0; i < x.size(); ++i) y[i] = m[i] * x[i];
    };
    Modes modes;
    int ier = -1;
    QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 4, {}, modes, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(modes.nb_mode_calc, 4) << tenus;
    EXPECT_EQ(modes.avertissement, D1_SANS_AVERTISSEMENT) << tenus;
    EXPECT_EQ(resolutions, modes.nb_resolutions) << tenus;
    ASSERT_FALSE(series.empty());
    EXPECT_EQ(series.front(), 8) << tenus;
    EXPECT_LT(series.back(), 8) << tenus;
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_NEAR(modes.w2[j], double(j + 1), 1e-6) << tenus << " " << j;
      // Shape j: unit vector j, to the residual's accuracy.
      const std::span<const double> phi(modes.phi.data() + j * k.size(), k.size());
      EXPECT_NEAR(std::fabs(phi[j]), 1.0, 1e-5) << tenus << " " << j;
      // Its participation factor along the all-ones direction, phi' M 1,
      // is 1 in magnitude for the exact shape: to six digits for the modes
      // the iteration locks (mode 4, next to the cluster, stops at the
      // convergence test like every vector not locked).
      double participation = 0.0;
      for (double v : phi) participation += v;
      if (j < 3) {
        EXPECT_NEAR(std::fabs(participation), 1.0, 1e-6) << tenus << " " << j;
      }
      for (std::size_t i = 0; i < j; ++i) {
        const std::span<const double> autre(modes.phi.data() + i * k.size(), k.size());
        EXPECT_NEAR(LOC_PRODUIT_MASSE_MODALE(op, phi, autre), 0.0, 1e-6) << tenus << " " << i << " " << j;
      }
    }
  }
}

namespace {

// `chaines` identical, uncoupled chains of n masses m between two walls, n + 1
// springs k each: K = k tridiag(-1, 2, -1) per chain, M = m I. Chain mode j
// (j = 1..n): w_j^2 = 4 k/m sin^2(j pi / (2 (n + 1))), shape
// phi_j(i) = sqrt(2 / (m (n + 1))) sin(i j pi / (n + 1)) (phi' M phi = 1);
// with several chains every w_j^2 is repeated once a chain. K is solved by
// elimination along each chain; resolutions counts the vectors solved.
Operateurs chaines(int nch, int n, double k, double m, int* resolutions = nullptr) {
  Operateurs op;
  op.ndl = 1;
  op.ndof = nch * n;
  op.nb_masse_non_nul = op.ndof;
  op.resoudre_k = [nch, n, k, resolutions](std::span<double> f, int& ier, bool& sains) {
    if (resolutions != nullptr) ++*resolutions;
    std::vector<double> c(static_cast<std::size_t>(n), 0.0);  // the tridiagonal sweep's upper terms
    for (int ch = 0; ch < nch; ++ch) {
      double* x = f.data() + std::size_t(ch) * std::size_t(n);
      double d = 2.0 * k;
      c[0] = -k / d;
      x[0] /= d;
      for (int i = 1; i < n; ++i) {
        d = 2.0 * k + k * c[std::size_t(i - 1)];
        c[std::size_t(i)] = -k / d;
        x[i] = (x[i] + k * x[i - 1]) / d;
      }
      for (int i = n - 2; i >= 0; --i) x[i] -= c[std::size_t(i)] * x[i + 1];
    }
    ier = 0;
    sains = true;
  };
  op.multiplier_kc = [nch, n, k](std::span<const double> x, std::span<double> y) {
    for (int ch = 0; ch < nch; ++ch)
      for (int i = 0; i < n; ++i) {
        const std::size_t e = std::size_t(ch * n + i);
        y[e] = k * (2.0 * x[e] - (i > 0 ? x[e - 1] : 0.0) - (i + 1 < n ? x[e + 1] : 0.0));
      }
  };
  op.multiplier_m = [m](std::span<const double> x, std::span<double> y) {
    for (std::size_t i = 0; i < x.size(); ++i) y[i] = m * x[i];
  };
  return op;
}

double w2_chaine(int j, int n, double k, double m) {
  const double s = std::sin(j * pi / (2.0 * (n + 1)));
  return 4.0 * k / m * s * s;
}

// The subspace iteration on `fils` threads for p modes (30 iterations at
// most): every mode found, without warning.
void sous_espace_sur_fils(const Operateurs& op, int p, int fils, Modes& modes) {
  QOR_D1_FIXER_NB_FILS(fils);
  Parametres par;
  par.itmax = 30;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, p, {}, modes, ier);
  QOR_D1_FIXER_NB_FILS(0);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(modes.nb_mode_calc, p);
  EXPECT_EQ(modes.avertissement, D1_SANS_AVERTISSEMENT);
}

// Effective mass Gamma^2 of chain mode j, Gamma = phi_j' M 1.
double masse_effective_chaine(int j, int n, double m) {
  double g = 0.0;
  for (int i = 1; i <= n; ++i) g += m * std::sqrt(2.0 / (m * (n + 1))) * std::sin(i * j * pi / (n + 1));
  return g * g;
}

}  // namespace

TEST(QorD1Resol, SousEspaceChainesDoublesFrequencesEtMassesExactes) {
  // Two identical chains of 200 masses: every frequency twice. Asked for 40
  // modes (pairs 1 to 20) the subspace holds 48 vectors (pairs up to 24):
  // the last wanted mode converges against the first left out at
  // (20 / 25)^2 = 0.64 a plain iteration, as clustered as a deck's spans;
  // plain iterations would take some 50 to give these masses to 1e-8. Within
  // the shipped 30 iterations: each pair at its w^2 to 1e-12, the two shapes
  // of a pair (any pair of orthogonal combinations) carrying together twice
  // the chain mode's effective mass to 1e-8, and every shape M-orthonormal.
  const int n = 200;
  const double k = 1.0e6, m = 10.0;
  int resolutions = 0;
  const auto op = chaines(2, n, k, m, &resolutions);
  Parametres par;
  par.itmax = 30;
  Modes modes;
  int ier = -1;
  QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 40, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(modes.nb_mode_calc, 40);
  EXPECT_EQ(modes.avertissement, D1_SANS_AVERTISSEMENT);
  EXPECT_LT(modes.nb_iterations, 20);
  EXPECT_EQ(modes.nb_resolutions, resolutions);
  for (int j = 1; j <= 20; ++j) {
    const double w2 = w2_chaine(j, n, k, m);
    double masse = 0.0;
    for (int r = 2 * j - 2; r < 2 * j; ++r) {
      EXPECT_NEAR(modes.w2[std::size_t(r)], w2, 1e-12 * w2) << j;
      EXPECT_NEAR(modes.mphi[std::size_t(r)], 1.0, 1e-12) << j;
      masse += modes.mphi[std::size_t(r)] * modes.alpha[std::size_t(r)] * modes.alpha[std::size_t(r)];
    }
    const double attendu = 2.0 * masse_effective_chaine(j, n, m);
    // Even chain modes are antisymmetric: no effective mass.
    EXPECT_NEAR(masse, attendu, 1e-8 * masse_effective_chaine(1, n, m)) << j;
    if (j % 2 == 1) {
      EXPECT_NEAR(masse / attendu, 1.0, 1e-8) << j;
    }
  }
  const std::size_t N = std::size_t(2 * n);
  for (std::size_t a = 0; a < 40; ++a)
    for (std::size_t b = a; b < 40; b += 7) {
      const std::span<const double> pa(modes.phi.data() + a * N, N), pb(modes.phi.data() + b * N, N);
      EXPECT_NEAR(LOC_PRODUIT_MASSE_MODALE(op, pa, pb), a == b ? 1.0 : 0.0, 1e-9) << a << " " << b;
    }
}

TEST(QorD1Resol, SousEspaceValeursEgalesEtBorneSurUneValeurPropre) {
  // Every eigenvalue equal (K = M = I): the Ritz values cannot bound a
  // filter, the plain iteration gives the modes at once. Then w^2 = 1 below
  // five equal w^2 = 2: the subspace's last Ritz value, the filter's bound,
  // sits exactly on an eigenvalue of the modes left out; mode 1 comes out
  // exact and alone in its shape.
  struct Cas {
    std::vector<double> k;
    int p;
    double w2;
  };
  const Cas cas[] = {{std::vector<double>(12, 1.0), 4, 1.0}, {{2, 2, 1, 2, 2, 2}, 1, 1.0}};
  for (const Cas& c : cas) {
    const auto op = diagonale(c.k, std::vector<double>(c.k.size(), 1.0));
    Parametres par;
    par.itmax = 30;
    Modes modes;
    int ier = -1;
    QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, c.p, {}, modes, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(modes.nb_mode_calc, c.p);
    EXPECT_EQ(modes.avertissement, D1_SANS_AVERTISSEMENT);
    for (int j = 0; j < c.p; ++j) {
      EXPECT_NEAR(modes.w2[std::size_t(j)], c.w2, 1e-12) << c.p;
      EXPECT_NEAR(modes.mphi[std::size_t(j)], 1.0, 1e-12) << c.p;
    }
    if (c.p == 1) {
      EXPECT_NEAR(std::fabs(modes.phi[2]), 1.0, 1e-9);
    }
  }
}

TEST(QorD1Resol, SousEspaceGrandesChainesMemesModesSurUnOuPlusieursFils) {
  // Two identical chains of 30,000 masses (60,000 equations): every
  // frequency twice, and blocks large enough for the dense products and the
  // products by M to be shared among threads. Asked for 6 modes (pairs 1 to
  // 3): each pair at its closed-form w^2, the shapes M-orthonormal, and
  // the same values to the last bit on one thread and on four.
  const int n = 30000;
  const double k = 1.0e6, m = 10.0;
  const std::size_t N = std::size_t(2 * n);
  Modes un, quatre;
  for (const int fils : {1, 4}) {
    auto op = chaines(2, n, k, m);
    op.m_par_termes_tenus = true;
    op.produits_concurrents = true;
    Modes& modes = fils == 1 ? un : quatre;
    ASSERT_NO_FATAL_FAILURE(sous_espace_sur_fils(op, 6, fils, modes));
    for (int j = 1; j <= 3; ++j) {
      const double w2 = w2_chaine(j, n, k, m);
      for (int r = 2 * j - 2; r < 2 * j; ++r) EXPECT_NEAR(modes.w2[std::size_t(r)], w2, 1e-9 * w2) << j;
    }
    for (std::size_t a = 0; a < 6; ++a)
      for (std::size_t b = a; b < 6; ++b) {
        const std::span<const double> pa(modes.phi.data() + a * N, N), pb(modes.phi.data() + b * N, N);
        EXPECT_NEAR(LOC_PRODUIT_MASSE_MODALE(op, pa, pb), a == b ? 1.0 : 0.0, 1e-9) << a << " " << b;
      }
  }
  EXPECT_EQ(un.w2, quatre.w2);
  EXPECT_EQ(un.alpha, quatre.alpha);
  EXPECT_EQ(un.mphi, quatre.mphi);
  EXPECT_TRUE(un.phi == quatre.phi);
}

TEST(QorD1Resol, SousEspaceColonnesVerrouilleesSurLeursBlocs) {
  // One chain of 1,000 masses, 20 modes on 28 vectors, K solved a block at
  // a time and KC Psi taken as the right-hand sides just solved (as with the
  // kernel's operators). The converged leading vectors are locked little by
  // little, a few then most of them: the locked columns keep their shapes
  // and their products by M and KC in the blocks the new vectors and the
  // filter's overwrite around them, the products by the Ritz vectors taken
  // in place. With M's products carried or taken anew: every w^2 at its
  // closed form to 1e-9, the shapes M-orthonormal, and the same values to
  // the last bit on one thread and on four.
  const int n = 1000;
  const double k = 1.0e6, m = 10.0;
  const std::size_t N = std::size_t(n);
  for (const bool tenus : {false, true}) {
    Modes un, quatre;
    for (const int fils : {1, 4}) {
      auto op = chaines(1, n, k, m);
      std::vector<int> colonnes;  // vectors of each block solve
      op.resoudre_k_bloc = [un_a_un = op.resoudre_k, N, &colonnes](std::span<double> f, int nv, int& ier, bool& sains) {
        colonnes.push_back(nv);
        for (std::size_t j = 0; j < std::size_t(nv); ++j) un_a_un(f.subspan(j * N, N), ier, sains);
      };
      op.k_resolu_egal_kc = true;
      op.m_par_termes_tenus = tenus;
      op.produits_concurrents = true;
      Modes& modes = fils == 1 ? un : quatre;
      ASSERT_NO_FATAL_FAILURE(sous_espace_sur_fils(op, 20, fils, modes));
      const int b = 28;
      // Rounds with a few locked columns, and with more locked than not.
      const bool peu = std::any_of(colonnes.begin(), colonnes.end(), [&](int nv) { return nv < b && 2 * (b - nv) < nv; });
      const bool beaucoup = std::any_of(colonnes.begin(), colonnes.end(), [&](int nv) { return b - nv > nv; });
      EXPECT_TRUE(peu && beaucoup) << tenus << " " << fils;
      for (int j = 1; j <= 20; ++j) {
        const double w2 = w2_chaine(j, n, k, m);
        EXPECT_NEAR(modes.w2[std::size_t(j - 1)], w2, 1e-9 * w2) << tenus << " " << j;
      }
      for (std::size_t a = 0; a < 20; ++a)
        for (std::size_t c = a; c < 20; c += 3) {
          const std::span<const double> pa(modes.phi.data() + a * N, N), pc(modes.phi.data() + c * N, N);
          EXPECT_NEAR(LOC_PRODUIT_MASSE_MODALE(op, pa, pc), a == c ? 1.0 : 0.0, 1e-9) << a << " " << c;
        }
    }
    EXPECT_EQ(un.w2, quatre.w2) << tenus;
    EXPECT_EQ(un.alpha, quatre.alpha) << tenus;
    EXPECT_TRUE(un.phi == quatre.phi) << tenus;
  }
}

// A run that starts from the modes of a run before (the same beam, or a
// stiffer one of the same nodes) converges in fewer iterations and gives the
// same modes to the tolerance: frequencies to 1e-12, every shape component
// to 1e-9 of the largest, participation factors to 1e-9, in one form (the
// first component of the largest magnitude positive, whichever sign the
// start gave; components under 1e-7 of the largest exactly 0: the axial ones
// of these bending modes). Simply
// supported beam, 20 lumped elements: f_n = (n^2 pi / 2 L^2) sqrt(EI / m)
// within 1 % n^2. Both methods.
TEST(QorD1Resol, UnDepartDesModesPrecedentsDonneLesMemesModes) {
  const std::vector<std::pair<int, std::array<bool, 3>>> appuis = {{1, {true, true, false}},
                                                                    {21, {false, true, false}}};
  Poutre p(20, LT, EI, E * A, MBAR, false, appuis), raide(20, LT, 1.3 * EI, E * A, MBAR, false, appuis);
  Parametres par;
  par.itmax = 30;
  const std::size_t n = std::size_t(p.operateurs().ndof);
  const auto calculer = [&](Poutre& q, int methode, std::span<const double> depart) {
    Modes m;
    int ier = -1;
    if (methode == 2)
      QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(q.operateurs(), par, 3, depart, m, ier);
    else
      QOR_D1_CALCUL_MP_METHODE_INVERSE(q.operateurs(), par, 3, depart, m, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(m.nb_mode_calc, 3);
    m.phi.resize(3 * n);
    return m;
  };
  for (int methode : {2, 1}) {
    SCOPED_TRACE(methode);
    const Modes seul = calculer(p, methode, {});
    const Modes deux = calculer(p, methode, seul.phi);
    const Modes apres_raide = calculer(p, methode, calculer(raide, methode, {}).phi);
    if (methode == 2) {
      EXPECT_LE(deux.nb_iterations, 3);
      EXPECT_LT(deux.nb_iterations, seul.nb_iterations);
    }
    for (const Modes* autre : {&deux, &apres_raide}) {
      for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const double f = double((k + 1) * (k + 1)) * pi / (2 * LT * LT) * std::sqrt(EI / MBAR);
        EXPECT_NEAR(frequence(seul, int(k + 1)), f, 0.01 * f);
        EXPECT_NEAR(autre->w2[k], seul.w2[k], 1e-12 * seul.w2[k]);
        const std::span<const double> a(seul.phi.data() + k * n, n), b(autre->phi.data() + k * n, n);
        double amax = 0;
        for (double v : a) amax = std::max(amax, std::fabs(v));
        for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(b[i], a[i], 1e-9 * amax) << i;
        // Of the components of the largest magnitude (a mode's mirrored
        // nodes, to rounding), the first is positive.
        const auto premiere =
            std::find_if(a.begin(), a.end(), [&](double v) { return std::fabs(v) >= (1 - 1e-6) * amax; });
        EXPECT_GT(*premiere, 0.0) << "the first component of the largest magnitude";
        for (std::size_t i = 0; i < n; i += 3) EXPECT_EQ(a[i], 0.0) << "axial " << i;
        EXPECT_NEAR(autre->alpha[k], seul.alpha[k], 1e-9 * std::sqrt(seul.mtot));
      }
    }
  }
}

namespace {

// nb independent massless cantilevers of one bar (up y, length L, EI, EA),
// head i carrying the mass m (1 + i ecart) on both translations: over the
// heads' freedoms (u, v, rotation), K is block diagonal, each block the
// bar's head stiffness [12EI/L³ . -6EI/L²; . EA/L .; -6EI/L² . 4EI/L], and M
// diag(m_i, m_i, 0). Written here with the dense solve of each block.
struct ConsolesIndependantes {
  int nb;
  double ei, ea, l, m, ecart;
  double masse(int i) const { return m * (1.0 + i * ecart); }
  // The eigenvalues of each bar: w² = 3EI / (m_i L³) in bending (the rotation
  // condensed), EA / (m_i L) along it; all of them, increasing.
  std::vector<double> exactes() const {
    std::vector<double> v;
    for (int i = 1; i <= nb; ++i) {
      v.push_back(3 * ei / (masse(i) * l * l * l));
      v.push_back(ea / (masse(i) * l));
    }
    std::sort(v.begin(), v.end());
    return v;
  }
  Operateurs operateurs() const {
    Operateurs op;
    op.ndl = 3;
    op.ndof = 3 * nb;
    op.nb_masse_non_nul = 2 * nb;
    const double a = 12 * ei / (l * l * l), b = -6 * ei / (l * l), c = 4 * ei / l, d = ea / l;
    op.resoudre_k = [=, this](std::span<double> f, int& ier, bool& sains) {
      for (int i = 0; i < nb; ++i) {
        double* x = f.data() + 3 * i;
        const double det = a * c - b * b, u = x[0], r = x[2];
        x[0] = (c * u - b * r) / det;
        x[2] = (a * r - b * u) / det;
        x[1] /= d;
      }
      ier = 0;
      sains = true;
    };
    op.multiplier_kc = [=, this](std::span<const double> x, std::span<double> y) {
      for (int i = 0; i < nb; ++i) {
        const double* u = x.data() + 3 * i;
        y[std::size_t(3 * i)] = a * u[0] + b * u[2];
        y[std::size_t(3 * i + 1)] = d * u[1];
        y[std::size_t(3 * i + 2)] = b * u[0] + c * u[2];
      }
    };
    op.multiplier_m = [this](std::span<const double> x, std::span<double> y) {
      for (int i = 0; i < nb; ++i) {
        y[std::size_t(3 * i)] = masse(i + 1) * x[std::size_t(3 * i)];
        y[std::size_t(3 * i + 1)] = masse(i + 1) * x[std::size_t(3 * i + 1)];
        y[std::size_t(3 * i + 2)] = 0.0;
      }
    };
    op.k_resolu_egal_kc = true;
    op.m_par_termes_tenus = true;
    return op;
  }
};

// The piers of a footbridge: 4 m, EI = 6E4, EA = 6E6, 50 t heads.
ConsolesIndependantes PILES(int nb, double ecart) { return {nb, 6e4, 6e6, 4.0, 50.0, ecart}; }

Modes MODES_DE(const Operateurs& op, bool inverse, int nb_modes, int itmax, std::span<const double> depart = {}) {
  Parametres par;
  par.itmax = itmax;
  Modes modes;
  int ier = -1;
  if (inverse)
    QOR_D1_CALCUL_MP_METHODE_INVERSE(op, par, nb_modes, depart, modes, ier);
  else
    QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, nb_modes, depart, modes, ier);
  EXPECT_EQ(ier, 0);
  return modes;
}

}  // namespace

// Clusters of natural frequencies: 3 to 12 piers whose head masses are
// 0.01 % to 1 % apart, MODE 1 to 8, both methods, with the program's 30
// iterations: every eigenvalue returned is one of the bars' (the inverse
// iteration once listed 6 periods for 8, one twice, off by 1e-3; the
// subspace iteration took a pass at its limit), as many as asked, none
// said unconverged, and a run started from the modes of another run gives
// the same values.
TEST(QorD1Resol, GrappesDeFrequencesContreLesBarres) {
  for (int nb : {3, 6, 12})
    for (double ecart : {1e-4, 1e-3, 1e-2}) {
      const ConsolesIndependantes piles = PILES(nb, ecart);
      const Operateurs op = piles.operateurs();
      const std::vector<double> exactes = piles.exactes();
      for (bool inverse : {true, false}) {
        std::vector<double> precedent;
        for (int m = 1; m <= 8; ++m) {
          SCOPED_TRACE(testing::Message() << nb << " piles a " << ecart << (inverse ? ", inverse" : ", sous-espace")
                                          << ", MODE " << m);
          for (int depart = 0; depart < (precedent.empty() ? 1 : 2); ++depart) {
            const Modes modes = MODES_DE(op, inverse, m, 30, depart == 0 ? std::span<const double>{} : precedent);
            ASSERT_EQ(modes.nb_mode_calc, std::min(m, 2 * nb));
            EXPECT_EQ(modes.mode_non_converge, 0);
            EXPECT_NE(modes.avertissement, D1_NON_CONVERGENCE);
            for (int k = 0; k < modes.nb_mode_calc; ++k)
              EXPECT_NEAR(modes.w2[std::size_t(k)], exactes[std::size_t(k)], 1e-9 * exactes[std::size_t(k)])
                  << "mode " << k + 1 << (depart == 0 ? "" : " (depart du run precedent)");
            if (depart == 0) precedent.assign(modes.phi.begin(), modes.phi.begin() + std::ptrdiff_t(3 * nb * modes.nb_mode_calc));
          }
        }
      }
    }
}

// A cluster wider than any subspace the iteration may take (60 piers 1e-7
// apart, two iterations a resolution): no mode is returned as converged;
// the first is named with its residual, above the tolerance.
TEST(QorD1Resol, GrappeInseparableNommeeAvecSonResidu) {
  const ConsolesIndependantes piles = PILES(60, 1e-7);
  const Modes modes = MODES_DE(piles.operateurs(), false, 1, 2);
  EXPECT_EQ(modes.nb_mode_calc, 0);
  EXPECT_EQ(modes.mode_non_converge, 1);
  EXPECT_GT(modes.residu_non_converge, 1e-11);
  EXPECT_TRUE(std::isfinite(modes.residu_non_converge));
}
