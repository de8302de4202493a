// The mass store in the kernel zone: profile, assembly, rigid supports,
// products, counts and flags, the reuse of its tables, and the conditioned
// copy MC with its factorise-once solve. Values are checked against the
// consistent mass of a prismatic beam written here from its closed form.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "ZoneSolveur.hpp"

using namespace QOR_N6_MATRICE;
using QOR_M1_STRUCTURE::BM_A_FACTORISER;
using QOR_M1_STRUCTURE::D_BLOC_MC;

namespace {

using Zone = ZoneSolveur;

// Consistent mass of a prismatic plane beam along x, mass m per length, dofs
// (u, v, rotation) at each end:
//   axial  mL {1/3, 1/6};
//   bending mL {13/35, 11L/210, 9/70, -13L/420, L^2/105, -L^2/140}.
// As blocks origin-origin, origin rows x end columns, end-end.
std::vector<double> masse_poutre(double m, double L) {
  const double a = m * L / 3, b = m * L / 6, c = 13 * m * L / 35, d = 11 * m * L * L / 210,
               e = 9 * m * L / 70, f = 13 * m * L * L / 420, g = m * L * L * L / 105, h = m * L * L * L / 140;
  const double k[6][6] = {{a, 0, 0, b, 0, 0},  {0, c, d, 0, e, -f},   {0, d, g, 0, f, -h},
                          {b, 0, 0, a, 0, 0},  {0, e, f, 0, c, -d},   {0, -f, -h, 0, -d, g}};
  std::vector<double> blocs;
  const int paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
  for (const auto& p : paires)
    for (int l = 0; l < 3; ++l)
      for (int r = 0; r < 3; ++r) blocs.push_back(k[p[0] * 3 + r][p[1] * 3 + l]);
  return blocs;
}

// M of a chain of beams along the node ranks given; supports only size the
// profile.
int construire(Zone& z, const std::vector<std::int32_t>& chaine, double m, double L,
               const std::vector<std::int32_t>& appuis = {}) {
  int ier = -1;
  N6_MAT_M_ALLOUER_DEB_COLS(z.KB, ier);
  if (ier) return ier;
  for (std::size_t i = 0; i + 1 < chaine.size(); ++i)
    GEN_MAJ_H_COLS(std::vector<std::int32_t>{chaine[i], chaine[i + 1]}, z.KB);
  for (std::int32_t a : appuis) GEN_MAJ_H_COLS_1_NOEUD(a, z.KB);
  N6_MAT_M_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  if (ier) return ier;
  const auto blocs = masse_poutre(m, L);
  for (std::size_t i = 0; i + 1 < chaine.size(); ++i)
    GEN_ASSEMBLE_MR_BLOCS(std::vector<std::int32_t>{chaine[i], chaine[i + 1]}, blocs, z.KB, z.WB);
  return 0;
}

double produit(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// Unit translation in direction d (1-based) of every node.
std::vector<double> translation(int neq, int d) {
  std::vector<double> u(neq, 0.0);
  for (int e = d - 1; e < neq; e += 3) u[e] = 1.0;
  return u;
}

}  // namespace

TEST(QorN6Matrice, MasseTotaleDUnePoutreEtProduits) {
  // Four elements of 2.5 m, 7850 kg/m3 x 0.02 m2: the rigid translations
  // carry rho A L in both directions; a rotation of the whole beam about its
  // first node (v = x, theta = 1) carries the polar moment m L^3 / 3. Node 6
  // is an empty slot: its equations stay zero.
  const double m = 7850 * 0.02, L = 2.5, Lt = 4 * L;
  Zone z(6);
  ASSERT_EQ(construire(z, {1, 2, 3, 4, 5}, m, L), 0);
  const int neq = N6_NBRE_EQUATIONS(z.KB);
  ASSERT_EQ(neq, 18);
  std::vector<double> mu(neq);
  for (int d : {1, 2}) {
    const auto u = translation(neq, d);
    QOR_N6_MAT_M_MULTIPLIER(u, mu, z.KB, z.WB);
    EXPECT_NEAR(produit(u, mu), m * Lt, 1e-9 * m * Lt) << d;
  }
  std::vector<double> rot(neq, 0.0);
  for (int n = 0; n < 5; ++n) {
    rot[3 * n + 1] = n * L;
    rot[3 * n + 2] = 1.0;
  }
  QOR_N6_MAT_M_MULTIPLIER(rot, mu, z.KB, z.WB);
  EXPECT_NEAR(produit(rot, mu), m * Lt * Lt * Lt / 3, 1e-9 * m * Lt * Lt * Lt);

  // Two columns at once give the two single products, nothing beyond them.
  std::vector<double> deux = translation(neq, 2);
  deux.insert(deux.end(), rot.begin(), rot.end());
  std::vector<double> res(3 * neq, 99.0);
  QOR_N6_MAT_M_MULTIPLIER_MAT(deux, res, 2, z.KB, z.WB);
  for (int e = 0; e < neq; ++e) EXPECT_DOUBLE_EQ(res[neq + e], mu[e]);
  for (int e = 2 * neq; e < 3 * neq; ++e) EXPECT_EQ(res[e], 99.0);

  // Five nodes x 3 dofs carry mass; the empty slot none.
  EXPECT_EQ(QOR_N6_MAT_M_NB_MASSE_NON_NUL(z.KB, z.WB), 15.0);
  std::array<bool, 18> ok;
  ok.fill(true);
  QOR_N6_MAT_M_TAB_OK_DDL_MASSE(ok, z.KB, z.WB);
  for (int e = 0; e < neq; ++e) EXPECT_EQ(ok[e], e < 15) << e;
  EXPECT_NEAR(N6_MAT_M_DIAG(2, z.KB, z.WB), 13 * m * L / 35, 1e-12);
  EXPECT_NEAR(N6_MAT_M_DIAG(5, z.KB, z.WB), 26 * m * L / 35, 1e-12);
}

TEST(QorN6Matrice, AppuiRigideAnnuleLigneEtColonne) {
  // Node 1 blocked in v and rotation: those equations lose their mass and
  // their couplings; u keeps its mass, and the neighbour node 2 keeps its own
  // diagonal.
  const double m = 10, L = 1;
  Zone z(3);
  ASSERT_EQ(construire(z, {1, 2, 3}, m, L, {1}), 0);
  N6_MAT_M_ANNULE_MR(1, std::array<bool, 3>{false, true, true}, z.KB, z.WB);
  const int neq = N6_NBRE_EQUATIONS(z.KB);
  EXPECT_EQ(QOR_N6_MAT_M_NB_MASSE_NON_NUL(z.KB, z.WB), 7.0);
  EXPECT_EQ(N6_MAT_M_DIAG(2, z.KB, z.WB), 0.0);
  EXPECT_EQ(N6_MAT_M_DIAG(3, z.KB, z.WB), 0.0);
  EXPECT_NEAR(N6_MAT_M_DIAG(1, z.KB, z.WB), m * L / 3, 1e-12);
  EXPECT_NEAR(N6_MAT_M_DIAG(5, z.KB, z.WB), 26 * m * L / 35, 1e-12);
  for (int e : {2, 3}) {
    std::vector<double> u(neq, 0.0), mu(neq);
    u[e - 1] = 1.0;
    QOR_N6_MAT_M_MULTIPLIER(u, mu, z.KB, z.WB);
    for (double v : mu) EXPECT_EQ(v, 0.0) << e;
  }
}

TEST(QorN6Matrice, TablesReutiliseesAuSecondeConstruction) {
  Zone z(5);
  ASSERT_EQ(construire(z, {1, 2, 3, 4, 5}, 1.0, 1.0), 0);
  const std::int32_t sommet = z.sommet();
  ASSERT_EQ(construire(z, {1, 2, 3, 4, 5}, 2.0, 1.0), 0);
  EXPECT_EQ(z.sommet(), sommet);
  const auto u = translation(N6_NBRE_EQUATIONS(z.KB), 1);
  std::vector<double> mu(u.size());
  QOR_N6_MAT_M_MULTIPLIER(u, mu, z.KB, z.WB);
  EXPECT_NEAR(produit(u, mu), 2.0 * 4, 1e-12);  // zeroed, not accumulated
}

TEST(QorN6Matrice, SystemeMCConditionneEtResoluUneFoisFactorise) {
  // MC := M with its massless equations (rotations blocked at node 1, the
  // empty node 4) given 1; M x = M w is solved back to w on the massed
  // equations and 0 on the others for a zero load there.
  const double m = 3.0, L = 2.0;
  Zone z(4);
  ASSERT_EQ(construire(z, {1, 2, 3}, m, L, {1}), 0);
  N6_MAT_M_ANNULE_MR(1, std::array<bool, 3>{false, false, true}, z.KB, z.WB);
  int ier = -1;
  N6_MAT_MC_ALLOUER_DEB_COLS(z.KB, ier);
  ASSERT_EQ(ier, 0);
  for (auto paire : {std::vector<std::int32_t>{1, 2}, std::vector<std::int32_t>{2, 3}}) GEN_MAJ_MC_H_COLS(paire, z.KB);
  GEN_MAJ_MC_H_COLS_1_NOEUD(1, z.KB);
  N6_MAT_MC_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  N6_MAT_M_COPIER_MC(z.KB, z.WB);
  N6_MAT_MC_CONDITIONNER(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);

  const int neq = N6_NBRE_EQUATIONS(z.KB);
  std::vector<double> w(neq, 0.0);
  for (int e = 0; e < 9; ++e) w[e] = (e == 2) ? 0.0 : 0.1 * (e + 1);
  std::vector<double> f(neq);
  QOR_N6_MAT_M_MULTIPLIER(w, f, z.KB, z.WB);
  for (int passe = 0; passe < 2; ++passe) {
    N6_MAT_MC_MAZ_SECOND_MEMBRE(z.KB, z.WB);
    for (std::int32_t n = 1; n <= 4; ++n)
      N6_MAT_MC_ASSEMBLE_VECTEUR(n, std::vector<double>(f.begin() + 3 * (n - 1), f.begin() + 3 * n), z.KB, z.WB);
    bool sains = false;
    N6_MAT_MC_RESOUDRE(ier, z.KB, z.WB, sains);
    ASSERT_EQ(ier, 0);
    EXPECT_TRUE(sains);
    EXPECT_EQ(z.KB.lire(D_BLOC_MC + BM_A_FACTORISER), 0);
    std::vector<double> dn(3);
    for (std::int32_t n = 1; n <= 4; ++n) {
      GEN_MAT_DN(dn, n, z.KB, z.WB);
      for (int d = 0; d < 3; ++d) EXPECT_NEAR(dn[d], w[3 * (n - 1) + d], 1e-12) << n << " " << d;
    }
  }
}

TEST(QorN6Matrice, MCSansMasseEstRefuse) {
  Zone z(2);
  int ier = -1;
  N6_MAT_MC_ALLOUER_DEB_COLS(z.KB, ier);
  GEN_MAJ_MC_H_COLS(std::vector<std::int32_t>{1, 2}, z.KB);
  N6_MAT_MC_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  N6_MAT_MC_CONDITIONNER(ier, z.KB, z.WB);
  EXPECT_EQ(ier, N6_MC_SANS_DIAGONALE_POSITIVE);
  // A solve on the unconditioned, all-zero MC stops on its first pivot and is
  // refused from then on.
  bool sains = true;
  N6_MAT_MC_RESOUDRE(ier, z.KB, z.WB, sains);
  EXPECT_EQ(ier, N6_MC_SINGULIERE);
  N6_MAT_MC_RESOUDRE(ier, z.KB, z.WB, sains);
  EXPECT_EQ(ier, N6_MC_SINGULIERE);
  EXPECT_EQ(z.KB.lire(D_BLOC_MC + BM_A_FACTORISER), -1);
}

TEST(QorN6Matrice, MiseALEchelleParLaDiagonaleDeM) {
  // M diagonal of node 1: (m/3, 13m/35, m/105) for m = L = 1 on one element.
  Zone z(2);
  ASSERT_EQ(construire(z, {1, 2}, 1.0, 1.0), 0);
  const double m1 = 1.0 / 3, m2 = 13.0 / 35;
  // A: 3 x 3, full profile, a(1,2) = 2, a(1,3) = 3, a(2,3) = 4, diagonal 1.
  std::vector<std::int32_t> pt{1, 1, 2, 4};
  std::vector<double> diag{1, 1, 1}, sup{2, 3, 4};
  int ier = -1;
  QOR_N6_MAT_MDIAG_MULTIPLIER_MAT_CONDENSE(pt, diag, sup, std::array<bool, 3>{true, true, false}, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  const double m3 = 1.0 / 105;
  EXPECT_NEAR(diag[0], m1 * m1, 1e-15);
  EXPECT_NEAR(diag[1], m2 * m2, 1e-15);
  EXPECT_EQ(diag[2], 0.0);
  EXPECT_NEAR(sup[0], 2 * m1 * m2, 1e-15);   // (1,2): row 1 flagged
  EXPECT_NEAR(sup[1], 3 * m1 * m3, 1e-15);   // (1,3): row 1 flagged
  EXPECT_NEAR(sup[2], 4 * m2 * m3, 1e-15);   // (2,3): row 2 flagged

  // Larger than M: refused, untouched.
  std::vector<std::int32_t> pt7(8, 1);
  std::vector<double> d7(7, 5.0), s7;
  QOR_N6_MAT_MDIAG_MULTIPLIER_MAT_CONDENSE(pt7, d7, s7, std::array<bool, 7>{true, true, true, true, true, true, true}, ier, z.KB, z.WB);
  EXPECT_EQ(ier, N6_MATRICE_TROP_GRANDE);
  EXPECT_EQ(d7, std::vector<double>(7, 5.0));
}

// A chain numbered against its order (1, 8, 2, 7, 3, 6, 4, 5): once K is
// sized, K's renumbering differs from the ranks and M is held in that order.
// Everything seen from outside must be what the same M gives before any K
// (ranks as they are): products, diagonal terms, flags, MC's solution by
// node; and M's profile is then K's narrow one, not the one of the ranks.
TEST(QorN6Matrice, DansLOrdreDeKCommeDansLaNumerotation) {
  const std::vector<std::int32_t> chaine{1, 8, 2, 7, 3, 6, 4, 5};
  const double m = 4.0, L = 1.5;
  Zone sans_k(8), avec_k(8);
  int ier = -1;
  QOR_M6_MATRICE::M6_MAT_K_ALLOUER_DEB_COLS(avec_k.KB, ier);
  ASSERT_EQ(ier, 0);
  for (std::size_t i = 0; i + 1 < chaine.size(); ++i)
    QOR_M6_MATRICE::GEN_MAJ_H_COLS(std::vector<std::int32_t>{chaine[i], chaine[i + 1]}, avec_k.KB);
  QOR_M6_MATRICE::M6_MAT_K_FIN_MAJ_H_COLS(avec_k.KB, avec_k.WB, ier);
  ASSERT_EQ(ier, 0);
  bool permute = false;
  for (std::int32_t r = 1; r <= 8; ++r) permute = permute || QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(r, avec_k.KB) != r;
  ASSERT_TRUE(permute);
  for (Zone* z : {&sans_k, &avec_k}) {
    ASSERT_EQ(construire(*z, chaine, m, L, {1}), 0);
    N6_MAT_M_ANNULE_MR(1, std::array<bool, 3>{true, false, true}, z->KB, z->WB);
    N6_MAT_MC_ALLOUER_DEB_COLS(z->KB, ier);
    for (std::size_t i = 0; i + 1 < chaine.size(); ++i)
      GEN_MAJ_MC_H_COLS(std::vector<std::int32_t>{chaine[i], chaine[i + 1]}, z->KB);
    N6_MAT_MC_FIN_MAJ_H_COLS(z->KB, z->WB, ier);
    ASSERT_EQ(ier, 0);
    N6_MAT_M_COPIER_MC(z->KB, z->WB);
    N6_MAT_MC_CONDITIONNER(ier, z->KB, z->WB);
    ASSERT_EQ(ier, 0);
  }
  const int neq = N6_NBRE_EQUATIONS(sans_k.KB);
  std::vector<double> u(std::size_t(2 * neq));
  for (std::size_t e = 0; e < u.size(); ++e) u[e] = std::sin(0.7 * double(e) + 0.3);
  std::vector<double> a(u.size()), b(u.size());
  QOR_N6_MAT_M_MULTIPLIER_MAT(u, a, 2, sans_k.KB, sans_k.WB);
  QOR_N6_MAT_M_MULTIPLIER_MAT(u, b, 2, avec_k.KB, avec_k.WB);
  for (std::size_t e = 0; e < u.size(); ++e) EXPECT_NEAR(b[e], a[e], 1e-12) << e;
  std::array<bool, 24> oka{}, okb{};
  QOR_N6_MAT_M_TAB_OK_DDL_MASSE(oka, sans_k.KB, sans_k.WB);
  QOR_N6_MAT_M_TAB_OK_DDL_MASSE(okb, avec_k.KB, avec_k.WB);
  EXPECT_EQ(oka, okb);
  EXPECT_FALSE(okb[0]);  // node 1's u, blocked
  for (int e = 1; e <= neq; ++e)
    EXPECT_EQ(N6_MAT_M_DIAG(e, avec_k.KB, avec_k.WB), N6_MAT_M_DIAG(e, sans_k.KB, sans_k.WB)) << e;
  // MC x = f by node, f the product above: the same solution both ways.
  std::vector<std::vector<double>> x(2, std::vector<double>(std::size_t(neq)));
  int k = 0;
  for (Zone* z : {&sans_k, &avec_k}) {
    N6_MAT_MC_MAZ_SECOND_MEMBRE(z->KB, z->WB);
    for (std::int32_t n = 1; n <= 8; ++n)
      N6_MAT_MC_ASSEMBLE_VECTEUR(n, std::vector<double>(a.begin() + 3 * (n - 1), a.begin() + 3 * n), z->KB, z->WB);
    bool sains = false;
    N6_MAT_MC_RESOUDRE(ier, z->KB, z->WB, sains);
    ASSERT_EQ(ier, 0);
    for (std::int32_t n = 1; n <= 8; ++n)
      GEN_MAT_DN(std::span<double>(x[std::size_t(k)]).subspan(std::size_t(3 * (n - 1)), 3), n, z->KB, z->WB);
    ++k;
  }
  for (int e = 0; e < neq; ++e) EXPECT_NEAR(x[1][std::size_t(e)], x[0][std::size_t(e)], 1e-12) << e;
  // Profiles: M in K's order takes K's band, far below the ranks' one.
  auto profil = [](const Zone& z, int bloc) {
    return z.KB.lire(z.KB.lire(bloc + QOR_M1_STRUCTURE::BM_IKA_PT_DEB_COLS) + N6_NBRE_EQUATIONS(z.KB)) - 1;
  };
  EXPECT_EQ(profil(avec_k, QOR_M1_STRUCTURE::D_BLOC_M), profil(avec_k, QOR_M1_STRUCTURE::D_BLOC_K));
  EXPECT_LT(profil(avec_k, QOR_M1_STRUCTURE::D_BLOC_M), profil(sans_k, QOR_M1_STRUCTURE::D_BLOC_M));
}
