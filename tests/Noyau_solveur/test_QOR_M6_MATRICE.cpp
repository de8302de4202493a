// The stiffness store in the kernel zone: sizing and reuse of the tables,
// conditioning, the factorise-once solve and its refusals, saved right-hand
// sides, KC and KG. Results are checked against beam theory and hand values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <limits>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "ZoneSolveur.hpp"

using namespace QOR_M6_MATRICE;
using QOR_M1_STRUCTURE::BM_A_FACTORISER;
using QOR_M1_STRUCTURE::BM_CAP_PROFIL;
using QOR_M1_STRUCTURE::D_BLOC_K;
using QOR_M1_STRUCTURE::D_BLOC_KC;

namespace {

// A kernel zone holding a plane-frame structure (NDL = 3).
struct Zone : ZoneSolveur {
  using ZoneSolveur::ZoneSolveur;
  int etat_k() const { return KB.lire(D_BLOC_K + BM_A_FACTORISER); }
  std::vector<double> diagonale() {
    const int neq = LOC_NBRE_EQUATIONS(KB);
    std::vector<double> d(neq);
    for (int i = 0; i < neq; ++i) d[i] = M6_MAT_K_DIAG(i + 1, KB, WB);
    return d;
  }
  std::vector<double> second_membre() {
    const int neq = LOC_NBRE_EQUATIONS(KB);
    std::vector<double> d(neq);
    for (int i = 0; i < neq; ++i) d[i] = WB.lire(KB.lire(D_BLOC_K + 3) + i);
    return d;
  }
};

// Prismatic beam along global x (u, v, rotation), blocks origin-origin,
// origin rows x end columns, end-end.
std::vector<double> poutre(double EA, double EI, double L) {
  const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L, e = 2 * EI / L;
  const double k[6][6] = {{a, 0, 0, -a, 0, 0},    {0, b, c, 0, -b, c},   {0, c, d, 0, -c, e},
                          {-a, 0, 0, a, 0, 0},    {0, -b, -c, 0, b, -c}, {0, c, e, 0, -c, d}};
  std::vector<double> blocs;
  const int paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
  for (const auto& p : paires)
    for (int l = 0; l < 3; ++l)
      for (int m = 0; m < 3; ++m) blocs.push_back(k[p[0] * 3 + m][p[1] * 3 + l]);
  return blocs;
}

const double EA = 2.1e11 * 0.02, EI = 2.1e11 * 3e-4, L = 5.0;

// Builds K for a chain of beams along the node ranks given, each node of
// `appuis` clamped by the penalty 1e5 x the largest diagonal term; returns
// the build status after conditioning.
int construire(Zone& z, const std::vector<std::int32_t>& chaine, const std::vector<std::int32_t>& appuis) {
  int ier = -1;
  M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier);
  if (ier) return ier;
  for (std::size_t i = 0; i + 1 < chaine.size(); ++i)
    GEN_MAJ_H_COLS(std::vector<std::int32_t>{chaine[i], chaine[i + 1]}, z.KB);
  for (std::int32_t a : appuis) GEN_MAJ_H_COLS_1_NOEUD(a, z.KB);
  M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  if (ier) return ier;
  const auto blocs = poutre(EA, EI, L);
  for (std::size_t i = 0; i + 1 < chaine.size(); ++i)
    GEN_ASSEMBLE_MR_BLOCS(std::vector<std::int32_t>{chaine[i], chaine[i + 1]}, blocs, z.KB, z.WB);
  const double p = 1e5 * M6_MAT_K_MAX_DIAG(z.KB, z.WB);
  for (std::int32_t a : appuis)
    GEN_ASSEMBLE_MR(a, std::vector<double>{p, 0, 0, 0, p, 0, 0, 0, p}, z.KB, z.WB);
  M6_MAT_K_CONDITIONNER(ier, z.KB, z.WB);
  return ier;
}

}  // namespace

TEST(QorM6Matrice, ConsoleSurDesNoeudsEspacesDonneLaFlecheDeLaTheorie) {
  // Node capacity 4: NEQ = 12 whatever the nodes defined. A cantilever from
  // node 1 (clamped) to node 3, nodes 2 and 4 empty; a tip force P:
  // v = P L^3 / 3EI, rotation P L^2 / 2EI (penalty clamp: 1e-5 relative).
  Zone z(4);
  EXPECT_EQ(LOC_NBRE_EQUATIONS(z.KB), 12);
  ASSERT_EQ(construire(z, {1, 3}, {1}), 0);
  const auto d = z.diagonale();
  for (int e : {4, 5, 6, 10, 11, 12}) EXPECT_EQ(d[e - 1], 1.0) << e;

  const double P = -5e4;
  M6_MAT_K_MAZ_SECOND_MEMBRE(z.KB, z.WB);
  M6_MAT_K_ASSEMBLE_VECTEUR(3, std::vector<double>{0, P, 0}, z.KB, z.WB);
  int ier = -1, eq = -5;
  bool sains = false;
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(sains);
  std::vector<double> dn(3);
  GEN_MAT_DN(dn, 3, z.KB, z.WB);
  EXPECT_NEAR(dn[1], P * L * L * L / (3 * EI), 1e-5 * std::fabs(P * L * L * L / (3 * EI)));
  EXPECT_NEAR(dn[2], P * L * L / (2 * EI), 1e-5 * std::fabs(P * L * L / (2 * EI)));
  std::vector<double> tab(6);
  GEN_MAT_TAB_DN(tab, std::vector<std::int32_t>{2, 4}, z.KB, z.WB);
  EXPECT_EQ(tab, std::vector<double>(6, 0.0));
}

TEST(QorM6Matrice, TablesReutiliseesOuPrisesNeuves) {
  Zone z(6);
  ASSERT_EQ(construire(z, {1, 2, 3, 4, 5, 6}, {1}), 0);
  const std::int32_t s1 = z.sommet();
  const std::int32_t cap1 = z.KB.lire(D_BLOC_K + BM_CAP_PROFIL);
  ASSERT_EQ(construire(z, {1, 2, 3, 4, 5, 6}, {1}), 0);  // same profile: reused
  EXPECT_EQ(z.sommet(), s1);
  ASSERT_EQ(construire(z, {1, 2, 3}, {1}), 0);  // smaller: reused
  EXPECT_EQ(z.sommet(), s1);
  // Every pair of nodes 1 to 5 joined: a full profile in any order, larger:
  // new tables, new capacity.
  const std::vector<std::int32_t> complet{1, 2, 3, 4, 5, 1, 3, 5, 2, 4, 1};
  ASSERT_EQ(construire(z, complet, {1}), 0);
  EXPECT_GT(z.sommet(), s1);
  EXPECT_GT(z.KB.lire(D_BLOC_K + BM_CAP_PROFIL), cap1);
  const std::int32_t s2 = z.sommet();
  QOR_M6_MAT_K_DESALLOUER(z.KB);
  ASSERT_EQ(construire(z, complet, {1}), 0);  // forgotten: new tables
  EXPECT_GT(z.sommet(), s2);
}

TEST(QorM6Matrice, FactoriseUneFoisParConstruction) {
  Zone z(3);
  ASSERT_EQ(construire(z, {1, 2, 3}, {1}), 0);
  EXPECT_EQ(z.etat_k(), 1);
  std::vector<double> sol[2];
  for (int k = 0; k < 2; ++k) {
    M6_MAT_K_MAZ_SECOND_MEMBRE(z.KB, z.WB);
    M6_MAT_K_ASSEMBLE_VECTEUR(3, std::vector<double>{1e3, 0, 0}, z.KB, z.WB);
    int ier, eq = -5;
    bool sains;
    M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(z.etat_k(), 0);
    EXPECT_EQ(eq, -5);
    sol[k] = z.second_membre();
  }
  EXPECT_EQ(sol[0], sol[1]);  // the second solve reused the same factors
  EXPECT_NEAR(sol[0][6], 2 * 1e3 * L / EA, 1e-5 * 2 * 1e3 * L / EA);
}

TEST(QorM6Matrice, StructureSansAppuiRefuseeJusquALaReconstruction) {
  // Three beams, no support: the first rigid-body mode shows at the last
  // node, direction 1 (equation 3 x 3 + 1).
  Zone z(4);
  ASSERT_EQ(construire(z, {1, 2, 3, 4}, {}), 0);
  int ier = -1, eq = 0;
  bool sains;
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
  EXPECT_EQ(ier, M6_K_SINGULIERE);
  EXPECT_EQ(eq, 10);
  int rang = 0, dir = 0;
  M6_NOEUD_DIRECTION(eq, z.KB, rang, dir);
  EXPECT_EQ(rang, 4);
  EXPECT_EQ(dir, 1);
  M6_NOEUD_DIRECTION(13, z.KB, rang, dir);
  EXPECT_EQ(rang, 0);
  const auto partiel = z.diagonale();
  eq = 0;
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);  // not factorised again
  EXPECT_EQ(ier, M6_K_SINGULIERE);
  EXPECT_EQ(eq, 10);
  EXPECT_EQ(z.diagonale(), partiel);
  ASSERT_EQ(construire(z, {1, 2, 3, 4}, {4}), 0);  // rebuilt with a support
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
  EXPECT_EQ(ier, 0);
}

TEST(QorM6Matrice, PivotNegatifSignale) {
  // Node 1 carries [[1, 2, 0], [2, 1, 0], [0, 0, 1]]: positive diagonal but
  // indefinite; the second pivot is 1 - 4 = -3.
  Zone z(1);
  int ier;
  M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier);
  GEN_MAJ_H_COLS_1_NOEUD(1, z.KB);
  M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  GEN_ASSEMBLE_MR(1, std::vector<double>{1, 2, 0, 2, 1, 0, 0, 0, 1}, z.KB, z.WB);
  M6_MAT_K_CONDITIONNER(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  M6_MAT_K_ASSEMBLE_VECTEUR(1, std::vector<double>{3, 3, 1}, z.KB, z.WB);
  int eq = 0;
  bool sains = true;
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(sains);
  EXPECT_EQ(eq, 2);
  EXPECT_EQ(z.second_membre(), (std::vector<double>{1, 1, 1}));
  // The same factors again: nothing new to report, the equation not written.
  M6_MAT_K_ASSEMBLE_VECTEUR(1, std::vector<double>{2, 2, 0}, z.KB, z.WB);
  eq = -9;
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(sains);
  EXPECT_EQ(eq, -9);
}

TEST(QorM6Matrice, Conditionnement) {
  struct Cas {
    const char* nom;
    std::vector<double> avant, apres;
    int ier, eq;
  };
  const double nan = std::nan("");
  const Cas cas[] = {
      {"zero et negatif", {0, -3, 5}, {1, -3, 5}, M6_K_DIAGONALE_NEGATIVE, 2},
      {"rien de positif", {0, 0, -1}, {0, 0, -1}, M6_K_SANS_DIAGONALE_POSITIVE, 0},
      {"non numerique", {nan, 2, 0}, {nan, 2, 1}, M6_K_DIAGONALE_NEGATIVE, 1},
      {"zeros seuls", {0, 4, 0}, {1, 4, 1}, M6_OK, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Zone z(1);
    int ier;
    M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier);
    M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
    for (int i = 0; i < 3; ++i) z.WB(z.KB.lire(D_BLOC_K + 2) + i) = c.avant[i];
    int eq = 0;
    M6_MAT_K_CONDITIONNER(ier, z.KB, z.WB, &eq);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(eq, c.eq);
    const auto d = z.diagonale();
    for (int i = 0; i < 3; ++i) {
      if (std::isnan(c.apres[i])) {
        EXPECT_TRUE(std::isnan(d[i]));
      } else {
        EXPECT_EQ(d[i], c.apres[i]);
      }
    }
  }
}

TEST(QorM6Matrice, PlusGrandTermeDiagonal) {
  Zone z(4, 210);
  int ier;
  M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier);
  M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  const double d[12] = {4, 9, 9, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) z.WB(z.KB.lire(D_BLOC_K + 2) + i) = d[i];
  EXPECT_EQ(M6_MAT_K_MAX_DIAG(z.KB, z.WB), 9.0);
  EXPECT_EQ(M6_MAT_K_MAX_LOC_DIAG(z.KB, z.WB), 2.0);
}

TEST(QorM6Matrice, SauvegardeEtRappelDuSecondMembre) {
  Zone z(2);
  int ier = -1;
  QOR_M6_MAT_K_SAUVER_FN(ier, z.KB, z.WB);  // before K has a right-hand side
  EXPECT_EQ(ier, M6_K_SANS_SECOND_MEMBRE);
  ASSERT_EQ(construire(z, {1, 2}, {1}), 0);
  QOR_M6_MAT_K_RAPPELER_FN(ier, z.KB, z.WB);
  EXPECT_EQ(ier, M6_K_RIEN_A_RAPPELER);
  M6_MAT_K_ASSEMBLE_VECTEUR(2, std::vector<double>{1, 2, 3}, z.KB, z.WB);
  QOR_M6_MAT_K_SAUVER_FN(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  const auto garde = z.second_membre();
  for (int k = 0; k < 2; ++k) {
    M6_MAT_K_MAZ_SECOND_MEMBRE(z.KB, z.WB);
    QOR_M6_MAT_K_RAPPELER_FN(ier, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(z.second_membre(), garde);
  }
}

TEST(QorM6Matrice, CopieKCEtAjoutDeKG) {
  Zone z(3);
  int ier;
  ASSERT_EQ(construire(z, {1, 2, 3}, {1}), 0);
  // KC sized from the same elements, then copied before K is factorised.
  M6_MAT_KC_ALLOUER_DEB_COLS(z.KB, ier);
  GEN_MAJ_KC_H_COLS(std::vector<std::int32_t>{1, 2}, z.KB);
  GEN_MAJ_KC_H_COLS(std::vector<std::int32_t>{2, 3}, z.KB);
  GEN_MAJ_KC_H_COLS_1_NOEUD(1, z.KB);
  M6_MAT_KC_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  M6_MAT_K_COPIER_KC(z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  const std::vector<double> x{0.1, -0.2, 0.3, 1, 2, 3, -4, 5, 0.5};
  std::vector<double> yk(9), ykc(9);
  QOR_M6_MAT_K_MULTIPLIER(x, yk, z.KB, z.WB);
  int eq;
  bool sains;
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);  // K now holds its factors
  QOR_M6_MAT_KC_MULTIPLIER(x, ykc, z.KB, z.WB);
  EXPECT_EQ(ykc, yk);

  // KG: 7 on each diagonal term and a coupling (1, 4) of 1, laid out by hand
  // at the words of its block. Node 3 is in no element: K's columns 7..9 are
  // empty.
  Zone g(3);
  ASSERT_EQ(construire(g, {1, 2}, {1}), 0);
  const auto k_avant = g.diagonale();
  std::int32_t ipt = 0, idiag = 0, isup = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(10, ipt, g.KB, ier);
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(9, idiag, g.KB, g.WB, ier);
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(4, isup, g.KB, g.WB, ier);
  const std::int32_t pt[10] = {1, 1, 1, 1, 4, 4, 4, 4, 4, 4};  // column 4 holds rows 1..3
  for (int i = 0; i < 10; ++i) g.KB(ipt + i) = pt[i];
  for (int i = 0; i < 9; ++i) g.WB(idiag + i) = 7.0;
  g.WB(isup) = 1.0;
  g.KB(QOR_M1_STRUCTURE::D_BLOC_KG) = ipt;
  g.KB(QOR_M1_STRUCTURE::D_BLOC_KG + 1) = isup;
  g.KB(QOR_M1_STRUCTURE::D_BLOC_KG + 2) = idiag;
  std::vector<double> e1(9, 0.0), avant(9), apres(9);
  e1[0] = 1.0;
  QOR_M6_MAT_K_MULTIPLIER(e1, avant, g.KB, g.WB);
  M6_MAT_K_AJOUTER_KG(g.KB, g.WB, ier);
  ASSERT_EQ(ier, 0);
  QOR_M6_MAT_K_MULTIPLIER(e1, apres, g.KB, g.WB);
  EXPECT_DOUBLE_EQ(apres[0], avant[0] + 7.0);
  EXPECT_DOUBLE_EQ(apres[3], avant[3] + 1.0);
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(g.diagonale()[i], k_avant[i] + 7.0);

  // A KG column higher than K's (column 8 holding row 7): refused, K unchanged.
  g.KB(ipt + 8) = 5, g.KB(ipt + 9) = 5;
  const auto k_milieu = g.diagonale();
  M6_MAT_K_AJOUTER_KG(g.KB, g.WB, ier);
  EXPECT_EQ(ier, M6_PROFILS_INCOMPATIBLES);
  EXPECT_EQ(g.diagonale(), k_milieu);
}

TEST(QorM6Matrice, SansSecondMembreRienNEstLuNiEcrit) {
  // Before K's first build there is no right-hand side: a node read gives
  // zeros, a load goes nowhere, a solve changes nothing.
  Zone z(2);
  std::vector<double> dn(3, -1.0);
  GEN_MAT_DN(dn, 2, z.KB, z.WB);
  EXPECT_EQ(dn, std::vector<double>(3, 0.0));
  std::vector<double> tab(6, -1.0);
  GEN_MAT_TAB_DN(tab, std::vector<std::int32_t>{1, 2}, z.KB, z.WB);
  EXPECT_EQ(tab, std::vector<double>(6, 0.0));
  M6_MAT_K_ASSEMBLE_VECTEUR(2, std::vector<double>{1, 2, 3}, z.KB, z.WB);
  M6_MAT_K_ASSEMBLE_TAB_VECTS(std::vector<std::int32_t>{1, 2}, std::vector<double>(6, 1.0), z.KB,
                              z.WB);
  M6_MAT_K_MAZ_SECOND_MEMBRE(z.KB, z.WB);
  const std::int32_t sommet = z.sommet();
  EXPECT_EQ(z.KB.lire(D_BLOC_K + 3), 0);
  EXPECT_EQ(z.sommet(), sommet);
}

// ---- equation order ----------------------------------------------------------

namespace {

// Profile length of K as sized, and the one the node ranks' own order gives
// for the same elements (heights raised element by element).
std::int64_t profil_k(Zone& z) {
  const int neq = LOC_NBRE_EQUATIONS(z.KB);
  return z.KB.lire(z.KB.lire(D_BLOC_K) + neq) - 1;
}
std::int64_t profil_rangs(int ndl, int nb_noeuds, const std::vector<std::array<std::int32_t, 2>>& barres,
                          const std::vector<std::int32_t>& appuis) {
  std::vector<std::int32_t> h(std::size_t(ndl * nb_noeuds) + 1, 0);
  for (const auto& b : barres) MAT_SYM_CIEL::MAT_SYM_MAJ_H_COLS(ndl, b, h);
  for (std::int32_t a : appuis) MAT_SYM_CIEL::MAT_SYM_MAJ_H_COLS(ndl, std::span<const std::int32_t>(&a, 1), h);
  std::int64_t n = 0;
  for (int x : h) n += x;
  return n;
}

// Builds K for the given bars (all the beam of `poutre`) and clamped nodes.
int construire_barres(Zone& z, const std::vector<std::array<std::int32_t, 2>>& barres,
                      const std::vector<std::int32_t>& appuis) {
  int ier = -1;
  M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier);
  if (ier) return ier;
  for (const auto& b : barres) GEN_MAJ_H_COLS(b, z.KB);
  for (std::int32_t a : appuis) GEN_MAJ_H_COLS_1_NOEUD(a, z.KB);
  M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  if (ier) return ier;
  const auto blocs = poutre(EA, EI, L);
  for (const auto& b : barres) GEN_ASSEMBLE_MR_BLOCS(b, blocs, z.KB, z.WB);
  const double p = 1e5 * M6_MAT_K_MAX_DIAG(z.KB, z.WB);
  for (std::int32_t a : appuis) GEN_ASSEMBLE_MR(a, std::vector<double>{p, 0, 0, 0, p, 0, 0, 0, p}, z.KB, z.WB);
  M6_MAT_K_CONDITIONNER(ier, z.KB, z.WB);
  return ier;
}

// A grillage of `poutres` girders of `sections` nodes each, girders and
// cross-beams, clamped at both ends of every girder; `par_poutre` numbers
// the nodes girder by girder (the long way), otherwise section by section.
// numero(g, s) gives the node rank of girder g, section s.
struct Grillage {
  int poutres, sections;
  bool par_poutre;
  std::int32_t numero(int g, int sec) const {
    return par_poutre ? g * sections + sec + 1 : sec * poutres + g + 1;
  }
  std::vector<std::array<std::int32_t, 2>> barres() const {
    std::vector<std::array<std::int32_t, 2>> b;
    for (int g = 0; g < poutres; ++g)
      for (int sec = 0; sec < sections; ++sec) {
        if (sec + 1 < sections) b.push_back({numero(g, sec), numero(g, sec + 1)});
        if (g + 1 < poutres) b.push_back({numero(g, sec), numero(g + 1, sec)});
      }
    return b;
  }
  std::vector<std::int32_t> appuis() const {
    std::vector<std::int32_t> a;
    for (int g = 0; g < poutres; ++g) a.insert(a.end(), {numero(g, 0), numero(g, sections - 1)});
    return a;
  }
};

}  // namespace

// The same grillage numbered girder by girder and section by section: K is
// stored in an order of its own, no longer than the user's, and the two give
// the same displacements node for node and report the same equations.
TEST(QorM6Matrice, OrdreDesEquationsIndependantDeLaNumerotation) {
  const int nbp = 4, nbs = 60, nn = nbp * nbs;
  std::vector<std::vector<double>> depl;
  std::vector<std::int64_t> profils;
  for (bool par_poutre : {false, true}) {
    SCOPED_TRACE(par_poutre ? "par poutre" : "par section");
    const Grillage gr{nbp, nbs, par_poutre};
    Zone z(nn, 210, 1 << 20);
    ASSERT_EQ(construire_barres(z, gr.barres(), gr.appuis()), 0);
    const std::int64_t profil = profil_k(z), profil_utilisateur = profil_rangs(3, nn, gr.barres(), gr.appuis());
    EXPECT_LE(profil, profil_utilisateur);
    profils.push_back(profil);
    // A vertical force at every node, growing along the girders, and a
    // moment at one node.
    M6_MAT_K_MAZ_SECOND_MEMBRE(z.KB, z.WB);
    for (int g = 0; g < nbp; ++g)
      for (int sec = 0; sec < nbs; ++sec)
        M6_MAT_K_ASSEMBLE_VECTEUR(gr.numero(g, sec), std::vector<double>{0, -1e3 * (1 + sec), 0}, z.KB, z.WB);
    M6_MAT_K_ASSEMBLE_VECTEUR(gr.numero(2, 17), std::vector<double>{0, 0, 5e4}, z.KB, z.WB);
    int ier = -1, eq = -5;
    bool sains = false;
    M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
    ASSERT_EQ(ier, 0);
    EXPECT_TRUE(sains);
    std::vector<double> d;  // by girder and section
    for (int g = 0; g < nbp; ++g)
      for (int sec = 0; sec < nbs; ++sec) {
        std::vector<double> dn(3);
        GEN_MAT_DN(dn, gr.numero(g, sec), z.KB, z.WB);
        d.insert(d.end(), dn.begin(), dn.end());
      }
    depl.push_back(d);
  }
  // Numbered girder by girder the user's profile is about nbs/nbp times longer.
  EXPECT_LE(profils[1], profils[0] * 11 / 10);
  double dmax = 0.0;
  for (double v : depl[0]) dmax = std::max(dmax, std::fabs(v));
  for (std::size_t i = 0; i < depl[0].size(); ++i) EXPECT_NEAR(depl[1][i], depl[0][i], 1e-9 * dmax) << i;
}

// An order is kept only when it shortens the profile: a chain numbered along
// itself keeps the node ranks' order; the same chain numbered at random is
// reordered, never longer; products by K and KC and the copy follow.
TEST(QorM6Matrice, OrdreGardeSeulementSIlRaccourcitLeProfil) {
  const int nn = 30;
  std::vector<std::int32_t> perm(nn);
  for (int i = 0; i < nn; ++i) perm[i] = i + 1;
  std::mt19937 gen(4);
  std::shuffle(perm.begin(), perm.end(), gen);
  for (bool melange : {false, true}) {
    SCOPED_TRACE(melange ? "melangee" : "dans l'ordre");
    auto rang = [&](int i) { return melange ? perm[i] : i + 1; };
    std::vector<std::array<std::int32_t, 2>> barres;
    for (int i = 0; i + 1 < nn; ++i) barres.push_back({rang(i), rang(i + 1)});
    const std::vector<std::int32_t> appuis{rang(0)};
    Zone z(nn, 210, 1 << 18);
    ASSERT_EQ(construire_barres(z, barres, appuis), 0);
    EXPECT_EQ(z.KB.lire(QOR_M1_STRUCTURE::D_IKA_ORDRE_K) != 0, melange);
    EXPECT_LE(profil_k(z), profil_rangs(3, nn, barres, appuis));
    // KC sized from the same elements, K copied into it; K x by both.
    int ier = -1;
    M6_MAT_KC_ALLOUER_DEB_COLS(z.KB, ier);
    for (const auto& b : barres) GEN_MAJ_KC_H_COLS(b, z.KB);
    for (std::int32_t a : appuis) GEN_MAJ_KC_H_COLS_1_NOEUD(a, z.KB);
    M6_MAT_KC_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
    ASSERT_EQ(ier, 0);
    M6_MAT_K_COPIER_KC(z.KB, z.WB, ier);
    ASSERT_EQ(ier, 0);
    // x: a unit rotation at node rank(5) and its neighbours' terms: K x is
    // column 3 of that node, by the beam's stiffness: 4EI/L twice on the
    // diagonal, 2EI/L and +-6EI/L^2 at the neighbours.
    const int neq = 3 * nn;
    std::vector<double> x(neq, 0.0), y(neq), yc(neq);
    x[3 * (rang(5) - 1) + 2] = 1.0;
    QOR_M6_MAT_K_MULTIPLIER(x, y, z.KB, z.WB);
    QOR_M6_MAT_KC_MULTIPLIER(x, yc, z.KB, z.WB);
    EXPECT_EQ(y, yc);
    // The copies of the terms held, in the equation numbering, multiply alike
    // (a full x: every column and row of the profile, renumbered or not).
    {
      std::vector<double> xf(neq), yp(neq), yt(neq);
      for (int e = 0; e < neq; ++e) xf[e] = std::cos(0.7 * e + 0.3);
      QOR_M6_MAT_K_MULTIPLIER(xf, yp, z.KB, z.WB);
      for (bool kc : {false, true}) {
        MAT_SYM_CIEL::MAT_SYM_CREUSE_MULTIPLIER(M6_MAT_CREUSE(kc, z.KB, z.WB), xf, yt);
        for (int e = 0; e < neq; ++e) EXPECT_NEAR(yt[e], yp[e], 1e-12 * EA) << (kc ? "KC " : "K ") << e;
      }
    }
    EXPECT_NEAR(y[3 * (rang(5) - 1) + 2], 8 * EI / L, 1e-9 * EI);
    EXPECT_NEAR(y[3 * (rang(4) - 1) + 2], 2 * EI / L, 1e-9 * EI);
    EXPECT_NEAR(y[3 * (rang(6) - 1) + 2], 2 * EI / L, 1e-9 * EI);
    EXPECT_NEAR(y[3 * (rang(4) - 1) + 1], 6 * EI / (L * L), 1e-9 * EI);
    EXPECT_NEAR(y[3 * (rang(6) - 1) + 1], -6 * EI / (L * L), 1e-9 * EI);
    // Node 8 of the chain held nowhere else: a diagonal read by equation.
    EXPECT_NEAR(M6_MAT_K_DIAG(3 * (rang(8) - 1) + 1, z.KB, z.WB), 2 * EA / L, 1e-9 * EA);
  }
}

// In the order kept, each column is as high as the elements at its node
// reach, element by element: for a grillage numbered at random, with a
// three-node element, a node held by a support alone (its block's own
// triangle) and a node of no element (no term above the diagonal), in the
// space frame's six directions and the plane frame's three.
TEST(QorM6Matrice, HauteursDeLOrdreGardeCommeElementParElement) {
  for (int type : {210, 310}) {
    SCOPED_TRACE(type);
    const int ndl = type == 310 ? 6 : 3;
    const Grillage gr{3, 12, false};
    const int nn = 3 * 12 + 2;
    std::vector<std::int32_t> perm(nn);
    for (int i = 0; i < nn; ++i) perm[i] = i + 1;
    std::mt19937 gen(11);
    std::shuffle(perm.begin(), perm.end(), gen);
    std::vector<std::vector<std::int32_t>> elements;
    for (const auto& b : gr.barres()) elements.push_back({perm[b[0] - 1], perm[b[1] - 1]});
    elements.push_back({perm[0], perm[17], perm[35]});
    const std::int32_t seul_appui = perm[nn - 2];  // perm[nn - 1]: no element
    Zone z(nn, type, 1 << 18);
    int ier = -1;
    M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier);
    ASSERT_EQ(ier, 0);
    for (const auto& e : elements) GEN_MAJ_H_COLS(e, z.KB);
    GEN_MAJ_H_COLS_1_NOEUD(seul_appui, z.KB);
    GEN_MAJ_H_COLS_1_NOEUD(perm[5], z.KB);
    M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_NE(z.KB.lire(QOR_M1_STRUCTURE::D_IKA_ORDRE_K), 0);
    // Heights element by element in the internal order.
    const int neq = ndl * nn;
    std::vector<std::int64_t> h(std::size_t(neq), 0);
    elements.push_back({seul_appui});
    elements.push_back({perm[5]});
    for (const auto& e : elements) {
      std::int32_t pmin = nn + 1;
      for (std::int32_t r : e) pmin = std::min(pmin, M6_MAT_K_RANG_INTERNE(r, z.KB));
      for (std::int32_t r : e)
        for (int d = 1; d <= ndl; ++d) {
          const std::int64_t col = std::int64_t(ndl) * (M6_MAT_K_RANG_INTERNE(r, z.KB) - 1) + d;
          h[std::size_t(col - 1)] = std::max(h[std::size_t(col - 1)], col - (std::int64_t(ndl) * (pmin - 1) + 1));
        }
    }
    const std::int32_t pt = z.KB.lire(D_BLOC_K);
    for (int j = 1; j <= neq; ++j) EXPECT_EQ(z.KB.lire(pt + j) - z.KB.lire(pt + j - 1), h[std::size_t(j - 1)]) << j;
    const std::int32_t isole = M6_MAT_K_RANG_INTERNE(perm[nn - 1], z.KB), appui = M6_MAT_K_RANG_INTERNE(seul_appui, z.KB);
    EXPECT_EQ(h[std::size_t(ndl * isole - 1)], 0);
    EXPECT_EQ(h[std::size_t(ndl * appui - 1)], ndl - 1);
  }
}

// A mechanism is reported at an equation of the user's numbering.
TEST(QorM6Matrice, EquationSinguliereDansLaNumerotationUtilisateur) {
  // Chain numbered 1, 9, 2, 8, ... with no support: singular; the equation
  // reported names a node of the chain and a direction, as the node-rank
  // order would.
  const int nn = 10;
  const std::vector<std::int32_t> rangs{1, 9, 2, 8, 3, 7, 4, 6, 5, 10};
  std::vector<std::array<std::int32_t, 2>> barres;
  for (int i = 0; i + 1 < nn; ++i) barres.push_back({rangs[i], rangs[i + 1]});
  Zone z(nn, 210, 1 << 18);
  ASSERT_EQ(construire_barres(z, barres, {}), 0);
  ASSERT_NE(z.KB.lire(QOR_M1_STRUCTURE::D_IKA_ORDRE_K), 0);
  M6_MAT_K_MAZ_SECOND_MEMBRE(z.KB, z.WB);
  int ier = -1, eq = 0;
  bool sains = true;
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
  EXPECT_EQ(ier, M6_K_SINGULIERE);
  // The elimination meets the axial rigid-body mode at the last node of the
  // internal order, direction u: a node of the chain's ends' side, never an
  // equation outside 1..NEQ or of another direction.
  int rang = 0, dir = 0;
  M6_NOEUD_DIRECTION(eq, z.KB, rang, dir);
  EXPECT_GE(rang, 1);
  EXPECT_EQ(dir, 1);
  const int eq_interne = 3 * (M6_MAT_K_RANG_INTERNE(rang, z.KB) - 1) + dir;
  EXPECT_EQ(eq_interne, 3 * nn - 2);
  // Refused again, with the same equation, until K is built again.
  int eq2 = 0;
  M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq2);
  EXPECT_EQ(ier, M6_K_SINGULIERE);
  EXPECT_EQ(eq2, eq);
}

// A profile that the work block cannot hold goes to the store's own area:
// the same displacements as in a zone large enough, and the next build of
// the same matrix reuses the area.
TEST(QorM6Matrice, ProfilHorsDuBlocQuandLaZoneNeSuffitPas) {
  const Grillage gr{4, 200, false};
  const int nn = 4 * 200;
  std::vector<std::vector<double>> depl;
  for (std::int64_t mots : {std::int64_t(1) << 20, std::int64_t(1) << 15}) {
    SCOPED_TRACE(mots);
    Zone z(nn, 210, mots);
    for (int construction = 0; construction < 2; ++construction) {
      ASSERT_EQ(construire_barres(z, gr.barres(), gr.appuis()), 0);
      // 8 bytes a term: the small zone is below the profile alone.
      EXPECT_EQ(z.KB.lire(D_BLOC_K + 1) < 0, 8 * profil_k(z) > 8 * mots / 2);
      M6_MAT_K_MAZ_SECOND_MEMBRE(z.KB, z.WB);
      M6_MAT_K_ASSEMBLE_VECTEUR(gr.numero(1, 77), std::vector<double>{0, -2e4, 1e3}, z.KB, z.WB);
      int ier = -1, eq = 0;
      bool sains = false;
      M6_MAT_K_RESOUDRE(ier, z.KB, z.WB, sains, eq);
      ASSERT_EQ(ier, 0);
    }
    std::vector<double> d(3 * std::size_t(nn));
    for (int r = 1; r <= nn; ++r) GEN_MAT_DN(std::span<double>(d).subspan(3 * std::size_t(r - 1), 3), r, z.KB, z.WB);
    depl.push_back(d);
  }
  EXPECT_EQ(depl[0], depl[1]);
}

// KC copied from K, with its profile in the work block and beyond it: K's
// terms exactly, on a first build (a fresh area) and on a second one (the
// area kept, holding the first build's terms); KC's area is not zeroed, only
// written by the copy.
TEST(QorM6Matrice, CopieDeKDansKCHorsDuBloc) {
  const Grillage gr{4, 200, false};
  const int nn = 4 * 200, neq = 3 * nn;
  std::vector<double> x(std::size_t(neq), 0.0), yk(x.size()), ykc(x.size());
  for (int i = 0; i < neq; ++i) x[std::size_t(i)] = std::sin(0.37 * i) + 0.01 * (i % 7);
  for (std::int64_t mots : {std::int64_t(1) << 20, std::int64_t(1) << 15}) {
    Zone z(nn, 210, mots);
    for (int construction = 0; construction < 2; ++construction) {
      SCOPED_TRACE(testing::Message() << mots << " mots, construction " << construction);
      ASSERT_EQ(construire_barres(z, gr.barres(), gr.appuis()), 0);
      int ier = -1;
      M6_MAT_KC_ALLOUER_DEB_COLS(z.KB, ier);
      ASSERT_EQ(ier, 0);
      for (const auto& b : gr.barres()) GEN_MAJ_KC_H_COLS(b, z.KB);
      for (std::int32_t a : gr.appuis()) GEN_MAJ_KC_H_COLS_1_NOEUD(a, z.KB);
      M6_MAT_KC_FIN_MAJ_H_COLS(z.KB, z.WB, ier, true);
      ASSERT_EQ(ier, 0);
      EXPECT_EQ(z.KB.lire(D_BLOC_KC + 1) < 0, mots < (std::int64_t(1) << 20));
      M6_MAT_K_COPIER_KC(z.KB, z.WB, ier);
      ASSERT_EQ(ier, 0);
      QOR_M6_MAT_K_MULTIPLIER(x, yk, z.KB, z.WB);
      QOR_M6_MAT_KC_MULTIPLIER(x, ykc, z.KB, z.WB);
      EXPECT_EQ(yk, ykc);
      EXPECT_TRUE(std::all_of(ykc.begin(), ykc.end(), [](double v) { return std::isfinite(v); }));
    }
  }
}

// Elements of two and three nodes whose node ranks come in either order
// (the rows of one node above or below the columns of the other), each a
// symmetric matrix of distinct random terms: K, read column by column through
// its product, equals the same elements added into a dense matrix written
// here, term for term.
TEST(QorM6Matrice, AssemblageDElementsEgalAuCalculDense) {
  const int nn = 6, ndl = 3, neq = nn * ndl;
  const std::vector<std::vector<std::int32_t>> elements = {{5, 2}, {2, 1}, {1, 4}, {4, 6}, {6, 3},
                                                           {3, 5}, {2, 6}, {6, 1, 4}, {3, 2, 5}};
  std::mt19937 gen(46);
  std::uniform_real_distribution<double> tirage(-1.0, 1.0);
  std::vector<double> dense(std::size_t(neq * neq), 0.0);
  Zone z(nn);
  int ier = -1;
  M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier, elements.size());
  ASSERT_EQ(ier, 0);
  for (const auto& e : elements) GEN_MAJ_H_COLS(e, z.KB);
  M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  for (const auto& e : elements) {
    const int n = int(e.size()) * ndl;
    std::vector<double> ke(std::size_t(n * n));
    for (int i = 0; i < n; ++i)
      for (int j = 0; j <= i; ++j) ke[std::size_t(i * n + j)] = ke[std::size_t(j * n + i)] = tirage(gen);
    // Blocks (i, k), k <= i: the rows of node k against the columns of node i.
    std::vector<double> blocs;
    for (std::size_t i = 0; i < e.size(); ++i)
      for (std::size_t k = 0; k <= i; ++k)
        for (int l = 0; l < ndl; ++l)
          for (int m = 0; m < ndl; ++m) blocs.push_back(ke[std::size_t((int(k) * ndl + m) * n + int(i) * ndl + l)]);
    GEN_ASSEMBLE_MR_BLOCS(e, blocs, z.KB, z.WB);
    for (std::size_t i = 0; i < e.size(); ++i)
      for (std::size_t j = 0; j < e.size(); ++j)
        for (int a = 0; a < ndl; ++a)
          for (int b = 0; b < ndl; ++b)
            dense[std::size_t(((e[i] - 1) * ndl + a) * neq + (e[j] - 1) * ndl + b)] +=
                ke[std::size_t((int(i) * ndl + a) * n + int(j) * ndl + b)];
  }
  std::vector<double> x(static_cast<std::size_t>(neq)), y(static_cast<std::size_t>(neq));
  for (int j = 0; j < neq; ++j) {
    std::fill(x.begin(), x.end(), 0.0);
    x[std::size_t(j)] = 1.0;
    QOR_M6_MAT_K_MULTIPLIER(x, y, z.KB, z.WB);
    for (int i = 0; i < neq; ++i) EXPECT_DOUBLE_EQ(y[std::size_t(i)], dense[std::size_t(i * neq + j)]) << i << ' ' << j;
  }
}
