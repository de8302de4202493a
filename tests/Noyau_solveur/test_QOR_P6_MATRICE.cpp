// The damping matrix C: Rayleigh damping reproducing its ratios at two
// chosen frequencies, modal damping reproducing the ratio of each mode
// (phi_i' C phi_j = 2 xi_i w_i delta_ij for mass-normalised modes, lumped
// masses) and what the diagonal of a consistent mass gives instead, the
// damped degrees of freedom of the bars that carry a definition, the rigid
// supports, the refusals, the bar blocks and the product; in the node
// ranks' order and in a renumbered order of K, with the same results.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "ChaineRessorts.hpp"
#include "Noyau_double/QOR_J6_MATRICE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_P6_MATRICE.hpp"
#include "Noyau_double/QOR_U2_BARRES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

using namespace QOR_P6_MATRICE;
using chaine::Chaine;
using chaine::Dense;
using chaine::Source;

namespace {

// C built by the build entry; status and the mode or definition named.
int construire(Chaine& c, const Source& s, int* objet = nullptr) {
  int ier = -1, o = -1;
  std::vector<int> ext(10);
  for (int b = 1; b <= 10; ++b) ext[std::size_t(b - 1)] = 100 + b;
  QOR_J6_MATRICE::QOR_J6_MAT_C_CONSTRUIRE(s, ext, ier, o, c.z.KB, c.z.WB);
  if (objet) *objet = o;
  return ier;
}

// C, dense, through its product (the stored profile's, or the one over a
// copy of the terms C holds that the time histories use).
Dense dense_c(Chaine& c, bool termes_tenus = false) {
  Dense C = chaine::zeros(std::size_t(c.neq));
  std::vector<double> x(std::size_t(c.neq)), y(std::size_t(c.neq));
  const auto produit = QRN_NOYAU_COMPATIBILITE::QRN_MAT_MULTIPLICATEUR(QRN_NOYAU_COMPATIBILITE::MAT_C, c.z.KB, c.z.WB);
  for (int j = 0; j < c.neq; ++j) {
    std::fill(x.begin(), x.end(), 0.0);
    x[std::size_t(j)] = 1.0;
    if (termes_tenus)
      produit(x, y);
    else
      QOR_P6_MAT_C_MULTIPLIER(x, y, c.z.KB, c.z.WB);
    for (int i = 0; i < c.neq; ++i) C[std::size_t(i)][std::size_t(j)] = y[std::size_t(i)];
  }
  return C;
}

const std::vector<std::vector<std::int32_t>> ORDRES{{1, 2, 3, 4, 5, 6}, {1, 6, 2, 5, 3, 4}};

}  // namespace

// Rayleigh: with alpha = 2 xi w1 w2 / (w1 + w2) and beta = 2 xi / (w1 + w2)
// the ratio xi(w) = alpha / 2w + beta w / 2 is xi at w1 and w2 and above it
// between them; every bar damped, C = p (beta K + alpha M) with the
// support's rows and columns cleared.
TEST(QorP6Matrice, RayleighReproduitSesTauxAuxDeuxFrequences) {
  for (bool coherente : {false, true})
    for (const auto& ordre : ORDRES) {
      SCOPED_TRACE(coherente ? "coherente" : "concentree");
      Chaine c(ordre, coherente);
      if (ordre[1] != 2) {
        EXPECT_NE(c.z.KB.lire(QOR_M1_STRUCTURE::D_IKA_ORDRE_K), 0);
      }
      Source s(c);
      const double xi = 0.05, w1 = c.w[0], w2 = c.w[4], p = 2.0;
      s.defs[3] = {p, 2 * xi * w1 * w2 / (w1 + w2) / p, 2 * xi / (w1 + w2) / p, false, 0};
      s.barres.assign(5, 3);
      ASSERT_EQ(construire(c, s), 0);
      const Dense C = dense_c(c);
      const Dense Ct = dense_c(c, true);
      for (int i = 0; i < c.neq; ++i)
        for (int j = 0; j < c.neq; ++j)
          EXPECT_NEAR(Ct[std::size_t(i)][std::size_t(j)], C[std::size_t(i)][std::size_t(j)], 1e-12 * p * c.k[2])
              << "termes tenus " << i << " " << j;
      for (int i : {0, 4}) {
        const auto& f = c.phi[std::size_t(i)];
        EXPECT_NEAR(chaine::forme(C, f, f) / (2 * c.w[std::size_t(i)]), xi, 1e-9) << i;
      }
      const double alpha = p * s.defs[3].alpha_m, beta = p * s.defs[3].beta_k;
      const std::size_t s0 = c.eq(ordre[0], 0);
      for (int i = 0; i < c.neq; ++i)
        for (int j = 0; j < c.neq; ++j) {
          const bool appui = std::size_t(i) / 3 == s0 / 3 || std::size_t(j) / 3 == s0 / 3;
          const double ref = appui ? 0.0 : beta * c.K[std::size_t(i)][std::size_t(j)] + alpha * c.M[std::size_t(i)][std::size_t(j)];
          EXPECT_NEAR(C[std::size_t(i)][std::size_t(j)], ref, 1e-9 * beta * c.k[2]) << i << " " << j;
        }
    }
}

// Modal damping with lumped masses: each of modes 1..n gets its own ratio,
// the cross terms are zero, modes above n get xi_n w / w_n; the same in K's
// renumbered order. With consistent masses the diagonal of M stands for M:
// C is what that formula gives (checked against the dense formula), and the
// ratios below n drift from those asked (told here, not hidden).
TEST(QorP6Matrice, AmortissementModalReproduitLeTauxDeChaqueMode) {
  const std::vector<double> taux{0.02, 0.05, 0.03, 0.04, 0.06};
  const int n = int(taux.size());
  for (const auto& ordre : ORDRES) {
    Chaine c(ordre, false);
    Source s(c);
    s.defs[1] = {1.0, 0.0, 0.0, false, n};
    s.ksi[1] = taux;
    s.barres.assign(5, 1);
    ASSERT_EQ(construire(c, s), 0);
    const Dense C = dense_c(c);
    const double wn = c.w[std::size_t(n - 1)];
    for (std::size_t i = 0; i < c.w.size(); ++i)
      for (std::size_t j = 0; j < c.w.size(); ++j) {
        const double v = chaine::forme(C, c.phi[i], c.phi[j]);
        double ref = 0.0;
        if (i == j) ref = i < std::size_t(n) ? 2 * taux[i] * c.w[i] : 2 * taux.back() * c.w[i] * c.w[i] / wn;
        EXPECT_NEAR(v, ref, 1e-8 * c.w.back()) << i << " " << j;
      }
  }
  // Consistent masses: C = (2 xi_n / w_n) K + D Phi F Phi' D, D = diag(M).
  Chaine c(ORDRES[1], true);
  Source s(c);
  s.defs[1] = {1.0, 0.0, 0.0, false, n};
  s.ksi[1] = taux;
  s.barres.assign(5, 1);
  ASSERT_EQ(construire(c, s), 0);
  const Dense C = dense_c(c);
  const double wn = c.w[std::size_t(n - 1)], a = 2 * taux.back() / wn;
  double ecart = 0.0;
  for (int i = 0; i < c.neq; ++i)
    for (int j = 0; j < c.neq; ++j) {
      const std::size_t I = std::size_t(i), J = std::size_t(j);
      const bool appui = I / 3 == std::size_t(ORDRES[1][0] - 1) || J / 3 == std::size_t(ORDRES[1][0] - 1);
      double ref = a * c.K[I][J];
      for (int k = 0; k + 1 < n; ++k) {
        const std::size_t K = std::size_t(k);
        const double f = 2 * c.w[K] * (taux[K] - taux.back() * c.w[K] / wn);
        ref += c.M[I][I] * c.M[J][J] * f * c.phi[K][I] * c.phi[K][J];
      }
      EXPECT_NEAR(C[I][J], appui ? 0.0 : ref, 1e-9 * a * c.k[2]) << i << " " << j;
    }
  for (int i = 0; i + 1 < n; ++i) {
    const auto& f = c.phi[std::size_t(i)];
    ecart = std::max(ecart, std::fabs(chaine::forme(C, f, f) / (2 * c.w[std::size_t(i)]) - taux[std::size_t(i)]));
  }
  EXPECT_GT(ecart, 1e-3);  // the diagonal of a consistent mass is not M
}

// Only the end nodes of the bars whose material names an active definition
// are damped; a node shared with an undamped bar is damped in all its
// directions; the other rows and columns of C are zero.
TEST(QorP6Matrice, SeulsLesNoeudsDesBarresAmortiesLeSont) {
  Chaine c(ORDRES[1], false);
  Source s(c);
  s.defs[2] = {1.0, 0.3, 0.001, false, 0};
  s.barres = {0, 2, 2, 0, 7};  // bars 2 and 3 name 2; 7 is not stored
  ASSERT_EQ(construire(c, s), 0);
  const Dense C = dense_c(c);
  std::vector<bool> amorti(std::size_t(c.neq), false);
  for (int b : {2, 3})
    for (std::int32_t r : c.paire(b))
      for (int d = 0; d < 3; ++d) amorti[c.eq(r, d)] = true;
  for (int i = 0; i < c.neq; ++i)
    for (int j = 0; j < c.neq; ++j) {
      const std::size_t I = std::size_t(i), J = std::size_t(j);
      const double ref = amorti[I] && amorti[J] ? 0.001 * c.K[I][J] + 0.3 * c.M[I][J] : 0.0;
      EXPECT_NEAR(C[I][J], ref, 1e-9) << i << " " << j;
    }
}

// The refusals, each naming the mode or the definition at fault; no
// definition, or none active, gives C zero.
TEST(QorP6Matrice, RefusNommesEtAmortissementNul) {
  struct Cas {
    const char* quoi;
    int attendu, objet;
    void (*regler)(Source&);
  };
  const Cas cas[] = {
      {"aucune definition", P6_OK, 0, [](Source&) {}},
      {"aucune barre ne la porte", P6_OK, 0, [](Source& s) { s.defs[1] = {1.0, 1.0, 0.0, false, 0}; }},
      {"deux Rayleigh", P6_RAYLEIGH_SUIVIE, 0,
       [](Source& s) {
         s.defs[1] = {1.0, 1.0, 0.0, false, 0};
         s.defs[2] = {1.0, 0.0, 0.001, false, 0};
         s.barres = {1, 1, 2, 2, 2};
       }},
      {"deux modales sans energie", P6_PLUSIEURS_DEFINITIONS, 0,
       [](Source& s) {
         s.defs[1] = {1.0, 0.0, 0.0, false, 2};
         s.defs[2] = {1.0, 0.0, 0.0, false, 2};
         s.ksi[1] = s.ksi[2] = {0.05, 0.05};
         s.barres = {1, 1, 2, 2, 2};
       }},
      {"Rayleigh negatif au mode 1", P6_RAYLEIGH_NEGATIF, 1,
       [](Source& s) {
         s.defs[1] = {1.0, -2000.0, 0.0001, false, 0};
         s.barres.assign(5, 1);
       }},
      {"taux de 1 au mode 2", P6_TAUX_HORS_BORNES, 2,
       [](Source& s) {
         s.defs[1] = {1.0, 0.0, 0.0, false, 3};
         s.ksi[1] = {0.05, 1.0, 0.05};
         s.barres.assign(5, 1);
       }},
      {"taux negatif au mode 1", P6_TAUX_HORS_BORNES, 1,
       [](Source& s) {
         s.defs[1] = {1.0, 0.0, 0.0, false, 3};
         s.ksi[1] = {-0.01, 0.05, 0.05};
         s.barres.assign(5, 1);
       }},
      {"taux par mode sans modes", P6_MODES_NON_CALCULES, 4,
       [](Source& s) {
         s.defs[4] = {1.0, 0.0, 0.0, false, 3};
         s.ksi[4] = {0.05, 0.05, 0.05};
         s.barres.assign(5, 4);
         s.nb = 0;
       }},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    Chaine c(ORDRES[0], false);
    Source s(c);
    k.regler(s);
    int objet = -1;
    EXPECT_EQ(construire(c, s, &objet), k.attendu);
    EXPECT_EQ(objet, k.objet);
    if (k.attendu != P6_OK) continue;
    for (const auto& l : dense_c(c))
      for (double v : l) EXPECT_EQ(v, 0.0);
  }
  // A mode without a frequency (period 0) among the damped ones.
  struct SansPeriode : Source {
    using Source::Source;
    double periode(int i) const override { return i == 2 ? 0.0 : Source::periode(i); }
  };
  Chaine c(ORDRES[0], false);
  SansPeriode s(c);
  s.defs[1] = {1.0, 0.0, 0.0, false, 3};
  s.ksi[1] = {0.05, 0.05, 0.05};
  s.barres.assign(5, 1);
  int objet = -1;
  EXPECT_EQ(construire(c, s, &objet), P6_PULSATION_NULLE);
  EXPECT_EQ(objet, 2);
}

// The energy method's ratios are shared by several active definitions.
TEST(QorP6Matrice, EnergiePartageeParPlusieursDefinitions) {
  Chaine c(ORDRES[0], false);
  Source s(c);
  s.energie_table = true;
  s.defs[1] = {1.0, 0.0, 0.0, true, 0};
  s.defs[2] = {1.0, 0.0, 0.0, true, 0};
  s.ksi[1] = {0.03, 0.04};
  s.barres = {1, 1, 1, 2, 2};
  ASSERT_EQ(construire(c, s), 0);
  const Dense C = dense_c(c);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_NEAR(chaine::forme(C, c.phi[i], c.phi[i]), 2 * s.ksi[1][i] * c.w[i], 1e-8 * c.w.back());
}

// The blocks of the assembled C at a bar are its terms at the bar's nodes;
// defined the other way round the diagonal blocks swap and the crossed one
// is transposed; C x is the dense product.
TEST(QorP6Matrice, BlocsDeBarreEtProduit) {
  Chaine c(ORDRES[1], true);
  Source s(c);
  s.defs[1] = {1.0, 0.5, 0.002, false, 0};
  s.barres.assign(5, 1);
  ASSERT_EQ(construire(c, s), 0);
  const Dense C = dense_c(c);
  for (int b = 2; b <= 5; ++b) {
    std::vector<double> mr(27, -1.0);
    QOR_U2_BARRES::U2_LIRE_BAR_MR_GLO(b, mr, c.z.KB, c.z.WB);
    const auto r = c.paire(b);
    const std::size_t paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
    for (std::size_t k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          EXPECT_DOUBLE_EQ(mr[k * 9 + std::size_t(j * 3 + i)], C[c.eq(r[paires[k][0]], i)][c.eq(r[paires[k][1]], j)])
              << b << " " << k;
  }
  std::vector<double> x(std::size_t(c.neq)), y(std::size_t(c.neq));
  for (std::size_t e = 0; e < x.size(); ++e) x[e] = std::cos(1.3 * double(e));
  QOR_P6_MAT_C_MULTIPLIER(x, y, c.z.KB, c.z.WB);
  for (std::size_t i = 0; i < x.size(); ++i) {
    double ref = 0.0;
    for (std::size_t j = 0; j < x.size(); ++j) ref += C[i][j] * x[j];
    EXPECT_NEAR(y[i], ref, 1e-9);
  }
}
