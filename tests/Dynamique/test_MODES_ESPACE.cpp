// A space-frame cantilever of square section through the whole chain: K from
// the kernel's bars, M from the mass store's consistent bar terms, modes by
// inverse iteration. Bending in x-y and in x-z must give the same first
// frequency 1.8751^2 / (2 pi L^2) sqrt(EI / m) (a repeated frequency): the
// mass terms of the rotation about y follow the stiffness's sign convention.
// Then a small frame against a dense generalized eigensolve written in the
// tests.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "../Exemples/ModesDenses.hpp"
#include "../Noyau_elements/ZoneElements.hpp"
#include "Dynamique/MPR_MASSES_MODALES_GEN_MOD.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

namespace {

// The consistent mass terms of bars 1..n in the mass store: mass m and
// rotary inertia j a metre, bar b of length L(b).
template <class Longueur>
MP_MASSE_P_MOD::MASSE_P masses_coherentes(int n, double m, double j, const Longueur& L) {
  MP_MASSE_P_MOD::MASSE_P store;
  const std::array<double, 3> m3{m, m, m}, j3{j, j, j};
  for (int b = 1; b <= n; ++b) {
    MP_MASSE_P_MOD::BAR_MP r;
    r.NUM_BAR = b;
    for (int i = 1; i <= 12; ++i)
      for (int k = 1; k <= 12; ++k)
        r.TAB_MP_BAR_MP[0].MAT_MASSES[std::size_t((k - 1) * 12 + i - 1)] =
            MPR_MASSES_MODALES_GEN_MOD::MPR_MASSE_MODALE_GEN_3D(i, k, L(b), 1.0, m3, j3);
    store.TAB_BAR_MP.push_back(r);
  }
  return store;
}

}  // namespace

TEST(ModesEspace, ConsoleCarreeFrequencesEgalesDansLesDeuxPlans) {
  const int nel = 10;
  const double Lt = 5.0, h = Lt / nel, E = 2.1e11, G = 8e10, a = 0.1, rho = 7850;
  const double S = a * a, I = a * a * a * a / 12, mbar = rho * S;
  ZoneElements z(310, nel + 1, nel, 1);
  for (int n = 1; n <= nel + 1; ++n) z.noeud(n, {(n - 1) * h, 0.0, 0.0});
  Section sec;
  sec.Sx = S;
  sec.Iy = sec.Iz = I;
  sec.Ix = 0.141 * a * a * a * a;
  for (int b = 1; b <= nel; ++b) z.barre(b, b, b + 1, E, G, sec);
  z.appui_rigide(1, 1, {true, true, true, true, true, true});
  std::vector<int> lst(nel + 1);
  for (int i = 0; i <= nel; ++i) lst[std::size_t(i)] = i;
  int ier = -1, nb = 0;
  QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  QOR_G6_MATRICE::QOR_G6_MAT_KC_CONSTRUIRE(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);

  const MP_MASSE_P_MOD::MASSE_P store = masses_coherentes(nel, mbar, rho * 2 * I, [&](int) { return h; });
  MP_MASSE_P_MOD::SourceMassesMP source(store);
  bool ok = false;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, nb, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(ok);

  // The operators bound to the kernel: the support blocks node 1 whole.
  QOR_D1_RESOL::Operateurs op = QOR_D1_RESOL::QOR_D1_OPERATEURS_NOYAU(z.KB, z.WB);
  for (int d = 0; d < 6; ++d) EXPECT_EQ(op.bloque[std::size_t(d)], 1);
  EXPECT_EQ(op.bloque[6], 0);
  QOR_D1_RESOL::Parametres par;
  par.itmax = 60;
  QOR_D1_RESOL::Modes modes;
  QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 2, {}, modes, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(modes.nb_mode_calc, 2);
  const double f = 1.87510 * 1.87510 / (2 * std::numbers::pi * Lt * Lt) * std::sqrt(E * I / mbar);
  // Ten consistent elements: within 1e-4 in both planes.
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(1.0 / modes.periode[std::size_t(k)], f, 1e-4 * f) << k;
  // The pair of equal frequencies: two shapes of unit generalised mass,
  // orthogonal in M, which together span both transverse directions (their
  // effective masses in y and in z add up to the same share).
  const std::size_t nd = std::size_t(op.ndof);
  const std::span<const double> phi1(modes.phi.data(), nd), phi2(modes.phi.data() + nd, nd);
  EXPECT_NEAR(QOR_D1_RESOL::LOC_PRODUIT_MASSE_MODALE(op, phi1, phi1), 1.0, 1e-6);
  EXPECT_NEAR(QOR_D1_RESOL::LOC_PRODUIT_MASSE_MODALE(op, phi2, phi2), 1.0, 1e-6);
  EXPECT_NEAR(QOR_D1_RESOL::LOC_PRODUIT_MASSE_MODALE(op, phi1, phi2), 0.0, 1e-6);
  double effy = 0, effz = 0;
  for (int k = 1; k <= 2; ++k) {
    effy += modes.mphi[std::size_t(k - 1)] * modes.alphak_de(k, 2) * modes.alphak_de(k, 2);
    effz += modes.mphi[std::size_t(k - 1)] * modes.alphak_de(k, 3) * modes.alphak_de(k, 3);
  }
  EXPECT_NEAR(effy / modes.mtotk[1], effz / modes.mtotk[2], 1e-6);
  // The continuous cantilever's first mode carries 61.3 % of m L; ten
  // elements, within 0.01.
  EXPECT_NEAR(effy / (mbar * Lt), 0.613, 0.01);
}

namespace {

// A small space frame, both in the kernel (stiffness of its bars, masses
// from the mass terms in the store) and in the dense solver of the tests
// (stiffness of OssatureDense, textbook consistent masses rotated by hand):
// a portal in the x-z plane (columns 4 m, beam 6 m), an arm along y from the
// top of the second column and a brace from the first base to the second top
// (inclined: its mass is turned to global axes). Bases clamped. Sections
// with Iy != Iz, so the local axes of vertical, horizontal and inclined bars
// all matter.
struct Portique {
  static constexpr double E = 3.4e10, G = 1.4e10, RHO = 2500;
  struct Def {
    int o, e;
    double S, Ix, Iy, Iz;
  };
  static constexpr std::array<std::array<double, 3>, 5> X{{{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, {6, 3, 4}}};
  static constexpr std::array<Def, 5> B{{{1, 2, 0.16, 3.6e-3, 2.1e-3, 1.2e-3},
                                         {2, 3, 0.24, 4.0e-3, 1.8e-3, 7.2e-3},
                                         {4, 3, 0.16, 3.6e-3, 2.1e-3, 1.2e-3},
                                         {3, 5, 0.12, 1.5e-3, 0.9e-3, 2.5e-3},
                                         {1, 3, 0.02, 1.0e-5, 2.0e-5, 2.0e-5}}};
};

}  // namespace

TEST(ModesEspace, PortiqueContreUnCalculDenseGeneralise) {
  using P = Portique;
  ZoneElements z(310, 5, 5, 2);
  ossature_dense::Ossature o;
  for (int n = 1; n <= 5; ++n) {
    const auto& x = P::X[std::size_t(n - 1)];
    z.noeud(n, {x[0], x[1], x[2]});
    o.ajouter_noeud({x[0], x[1], x[2]});
  }
  MP_MASSE_P_MOD::MASSE_P store;
  const std::size_t nd = 30;
  modes_denses::Mat M(nd, std::vector<double>(nd, 0.0));
  for (int b = 1; b <= 5; ++b) {
    const auto& d = P::B[std::size_t(b - 1)];
    Section sec;
    sec.Sx = d.S;
    sec.Ix = d.Ix;
    sec.Iy = d.Iy;
    sec.Iz = d.Iz;
    sec.Ip = d.Iy + d.Iz;
    z.barre(b, d.o, d.e, P::E, P::G, sec);
    ossature_dense::Barre bd;
    bd.o = d.o - 1;
    bd.e = d.e - 1;
    bd.E = P::E;
    bd.G = P::G;
    bd.A = d.S;
    bd.Ix = d.Ix;
    bd.Iy = d.Iy;
    bd.Iz = d.Iz;
    o.barres.push_back(bd);
    const double L = o.longueur(bd), m = P::RHO * d.S, j = P::RHO * (d.Iy + d.Iz);
    modes_denses::assembler_masse(o, bd, modes_denses::masse_coherente_locale(m, j, L), M);
    MP_MASSE_P_MOD::BAR_MP r;
    r.NUM_BAR = b;
    const std::array<double, 3> m3{m, m, m}, j3{j, j, j};
    for (int i = 1; i <= 12; ++i)
      for (int k = 1; k <= 12; ++k)
        r.TAB_MP_BAR_MP[0].MAT_MASSES[std::size_t((k - 1) * 12 + i - 1)] =
            MPR_MASSES_MODALES_GEN_MOD::MPR_MASSE_MODALE_GEN_3D(i, k, L, 1.0, m3, j3);
    store.TAB_BAR_MP.push_back(r);
  }
  z.appui_rigide(1, 1, {true, true, true, true, true, true});
  z.appui_rigide(2, 4, {true, true, true, true, true, true});
  o.bloque[0].fill(true);
  o.bloque[3].fill(true);

  // The dense reference: the 18 free freedoms of nodes 2, 3 and 5.
  const auto libres = modes_denses::libres(o);
  ASSERT_EQ(libres.size(), 18u);
  const auto Md = modes_denses::extraire(M, libres);
  const auto ref = modes_denses::generalise(modes_denses::extraire(modes_denses::rigidite(o), libres), Md);

  // The kernel: K, KC and M built by the program's own routines.
  std::vector<int> lst(6);
  for (int i = 0; i <= 5; ++i) lst[std::size_t(i)] = i;
  int ier = -1, nb = 0;
  QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  QOR_G6_MATRICE::QOR_G6_MAT_KC_CONSTRUIRE(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  MP_MASSE_P_MOD::SourceMassesMP source(store);
  bool ok = false;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, nb, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  const QOR_D1_RESOL::Operateurs op = QOR_D1_RESOL::QOR_D1_OPERATEURS_NOYAU(z.KB, z.WB);
  ASSERT_EQ(op.ndof, int(nd));
  ASSERT_EQ(op.nb_masse_non_nul, 18);

  // Subspace and inverse iteration against the dense eigenpairs: the first
  // six w^2, and each shape the dense one up to its sign, measured in the
  // mass metric: |x' M phi| = 1 for two M-normalised vectors. The subspace
  // method converges fast enough to meet the w^2 to 1e-6 (the rigid supports
  // are springs 1e8 times stiffer than the largest term); inverse iteration
  // stops when w^2 changes by less than 1e-4 between iterations, and modes 5
  // and 6, 0.83 apart, converge slowly: 1e-4.
  const int p = 6;
  QOR_D1_RESOL::Parametres par;
  par.itmax = 100;
  for (int methode = 0; methode < 2; ++methode) {
    SCOPED_TRACE(methode == 0 ? "sous-espace" : "inverse");
    QOR_D1_RESOL::Modes modes;
    if (methode == 0)
      QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, p, {}, modes, ier);
    else
      QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_INVERSE(op, par, p, {}, modes, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(modes.nb_mode_calc, p);
    for (int k = 0; k < p; ++k) {
      SCOPED_TRACE(k + 1);
      const double l = ref.lambda[std::size_t(k)];
      EXPECT_NEAR(modes.w2[std::size_t(k)], l, (methode == 0 ? 1e-6 : 1e-4) * l);
      double xmphi = 0.0;
      for (std::size_t i = 0; i < libres.size(); ++i)
        for (std::size_t jj = 0; jj < libres.size(); ++jj)
          xmphi += ref.x[std::size_t(k)][i] * Md[i][jj] * modes.phi[std::size_t(k) * nd + libres[jj]];
      EXPECT_NEAR(std::fabs(xmphi), 1.0, 1e-4);
    }
  }
}

namespace {

// A steel cantilever of ten elements along x (5 m, square section of 0.1 m,
// clamped at node 1) with consistent masses; with `lien`, a short link at
// its tip (0.05 m, moduli 1e6 times the beam's): its bending stiffness
// 12 EI / L^3 is 1e6 x 10^3 = 1e9 times the last element's, and the
// elimination of the node between them leaves a pivot of about 1e-9 of its
// diagonal: below the warning level (1e-8), above singularity (1e-14). K and M built in a zone of its
// own, K not yet factorised.
struct Console {
  ZoneElements z;
  explicit Console(bool lien) : z(310, 12, 11, 1) {
    const int nel = 10;
    const double h = 0.5, E = 2.1e11, G = 8e10, a = 0.1, rho = 7850;
    Section sec;
    sec.Sx = a * a;
    sec.Iy = sec.Iz = a * a * a * a / 12;
    sec.Ix = 0.141 * a * a * a * a;
    for (int n = 1; n <= nel + 1; ++n) z.noeud(n, {(n - 1) * h, 0.0, 0.0});
    for (int b = 1; b <= nel; ++b) z.barre(b, b, b + 1, E, G, sec);
    int nb_barres = nel;
    if (lien) {
      z.noeud(nel + 2, {nel * h + 0.05, 0.0, 0.0});
      z.barre(nel + 1, nel + 1, nel + 2, 1e6 * E, 1e6 * G, sec);
      nb_barres = nel + 1;
    }
    z.appui_rigide(1, 1, {true, true, true, true, true, true});
    std::vector<int> lst(std::size_t(nb_barres) + 1);
    for (int i = 0; i <= nb_barres; ++i) lst[std::size_t(i)] = i;
    int ier = -1, nb = 0;
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    const MP_MASSE_P_MOD::MASSE_P store =
        masses_coherentes(nb_barres, rho * sec.Sx, rho * 2 * sec.Iy, [&](int b) { return b <= nel ? h : 0.05; });
    MP_MASSE_P_MOD::SourceMassesMP source(store);
    bool ok = false;
    QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, nb, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(ok);
  }
};

}  // namespace

// K factorised on a thread of its own while the subspace iteration makes its
// start vectors gives the modes, bit for bit, and the warnings of K
// factorised by the first solve: the factorisation's small-pivot warning
// reaches the modes (D1_INSTABLE) though no solve meets it any more.
TEST(ModesEspace, FactorisationAvanceeCommeALaPremiereResolution) {
  struct Cas {
    const char* nom;
    bool lien;
    int avertissement;
  };
  for (const Cas& c : {Cas{"console seule", false, QOR_D1_RESOL::D1_SANS_AVERTISSEMENT},
                       Cas{"console et lien raide", true, QOR_D1_RESOL::D1_INSTABLE}}) {
    SCOPED_TRACE(c.nom);
    std::array<QOR_D1_RESOL::Modes, 2> modes;
    for (int avance = 0; avance < 2; ++avance) {
      Console console(c.lien);
      QOR_D1_RESOL::Operateurs op = QOR_D1_RESOL::QOR_D1_OPERATEURS_NOYAU(console.z.KB, console.z.WB);
      ASSERT_TRUE(op.factoriser_k);
      if (avance == 0) op.factoriser_k = nullptr;  // factorised by the first solve
      QOR_D1_RESOL::Parametres par;
      par.itmax = 40;
      int ier = -1;
      QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 4, {}, modes[std::size_t(avance)], ier);
      ASSERT_EQ(ier, 0);
    }
    const QOR_D1_RESOL::Modes &a = modes[0], &b = modes[1];
    EXPECT_EQ(a.avertissement, c.avertissement);
    EXPECT_EQ(b.avertissement, c.avertissement);
    ASSERT_EQ(a.nb_mode_calc, 4);
    ASSERT_EQ(b.nb_mode_calc, 4);
    EXPECT_EQ(a.nb_resolutions, b.nb_resolutions);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(a.periode[k], b.periode[k]) << k;
    EXPECT_TRUE(a.phi == b.phi);
  }
}
