// Skyline matrix: sizing, assembly, factorisation, solve, product and sums,
// checked against a dense reference (Gaussian elimination with partial
// pivoting, written here) and against closed forms of bar chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

using namespace MAT_SYM_CIEL;

namespace {

// Dense symmetric matrix, column-major, order n.
struct Dense {
  int n;
  std::vector<double> a;
  explicit Dense(int n_) : n(n_), a(std::size_t(n_) * n_, 0.0) {}
  double& operator()(int i, int j) { return a[std::size_t(j - 1) * n + (i - 1)]; }
  double operator()(int i, int j) const { return a[std::size_t(j - 1) * n + (i - 1)]; }
};

// Reference solve by Gaussian elimination with partial pivoting.
std::vector<double> solve_dense(Dense m, std::vector<double> b) {
  const int n = m.n;
  for (int k = 1; k <= n; ++k) {
    int p = k;
    for (int i = k + 1; i <= n; ++i)
      if (std::fabs(m(i, k)) > std::fabs(m(p, k))) p = i;
    if (p != k) {
      for (int j = 1; j <= n; ++j) std::swap(m(k, j), m(p, j));
      std::swap(b[k - 1], b[p - 1]);
    }
    for (int i = k + 1; i <= n; ++i) {
      const double f = m(i, k) / m(k, k);
      for (int j = k; j <= n; ++j) m(i, j) -= f * m(k, j);
      b[i - 1] -= f * b[k - 1];
    }
  }
  std::vector<double> x(n);
  for (int i = n; i >= 1; --i) {
    double s = b[i - 1];
    for (int j = i + 1; j <= n; ++j) s -= m(i, j) * x[j - 1];
    x[i - 1] = s / m(i, i);
  }
  return x;
}

// A skyline matrix with its own arrays, sized and assembled from elements.
struct Ciel {
  int ndl, neq;
  std::vector<std::int32_t> pt;
  std::vector<double> diag, sup;
  Ciel(int ndl_, int nb_noeuds) : ndl(ndl_), neq(ndl_ * nb_noeuds), pt(neq + 1, 0), diag(neq) {}
  void dimensionner(const std::vector<std::vector<std::int32_t>>& elements) {
    for (const auto& e : elements) MAT_SYM_MAJ_H_COLS(ndl, e, pt);
    std::int64_t nterms = -1;
    MAT_SYM_FIN_MAJ_H_COLS(neq, pt, nterms);
    sup.assign(std::size_t(nterms), 0.0);
  }
  double terme(int i, int j) const {  // stored value of (i, j), 0 outside the profile
    if (i > j) std::swap(i, j);
    if (i == j) return diag[i - 1];
    const int h = pt[j] - pt[j - 1];
    if (i < j - h) return 0.0;
    return sup[pt[j] - 1 - (j - i)];
  }
};

// Random symmetric positive definite element matrix of order n, given as
// blocks (Fortran layout) and as a dense matrix; B B' + n I.
std::vector<double> matrice_spd(int n, std::mt19937& gen) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> b(std::size_t(n) * n), m(std::size_t(n) * n, 0.0);
  for (auto& v : b) v = u(gen);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s = (i == j) ? n : 0.0;
      for (int k = 0; k < n; ++k) s += b[i * n + k] * b[j * n + k];
      m[j * n + i] = s;
    }
  return m;
}

// Cuts an element matrix (order nn*ndl, column-major) into MR_BLOCS.
std::vector<double> en_blocs(const std::vector<double>& m, int nn, int ndl) {
  const int n = nn * ndl;
  std::vector<double> blocs;
  for (int i = 1; i <= nn; ++i)
    for (int k = 1; k <= i; ++k)
      for (int l = 1; l <= ndl; ++l)
        for (int r = 1; r <= ndl; ++r) {
          const int row = (k - 1) * ndl + r, col = (i - 1) * ndl + l;
          blocs.push_back(m[std::size_t(col - 1) * n + (row - 1)]);
        }
  return blocs;
}

void ajouter_dense(Dense& d, const std::vector<double>& m, const std::vector<std::int32_t>& rgs,
                   int ndl) {
  const int n = int(rgs.size()) * ndl;
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      const int ea = ndl * (rgs[a / ndl] - 1) + a % ndl + 1;
      const int eb = ndl * (rgs[b / ndl] - 1) + b % ndl + 1;
      d(ea, eb) += m[std::size_t(b) * n + a];
    }
}

// Random banded structure: nb_noeuds nodes, elements joining node r to nodes
// up to `portee` ranks away (some in reverse order), one-node elements on a
// few nodes so that the whole is positive definite.
struct Systeme {
  Ciel ciel;
  Dense dense;
};

Systeme systeme_aleatoire(int ndl, int nb_noeuds, int portee, unsigned graine) {
  std::mt19937 gen(graine);
  std::uniform_int_distribution<int> saut(1, portee);
  std::vector<std::vector<std::int32_t>> elements;
  for (int r = 1; r < nb_noeuds; ++r) {
    const int s = std::min(nb_noeuds, r + saut(gen));
    if (gen() % 2) {
      elements.push_back({s, r});
    } else {
      elements.push_back({r, s});
    }
  }
  for (int r = 1; r <= nb_noeuds; r += 3) elements.push_back({r});
  Systeme sys{Ciel(ndl, nb_noeuds), Dense(ndl * nb_noeuds)};
  sys.ciel.dimensionner(elements);
  for (const auto& e : elements) {
    const int nn = int(e.size());
    auto m = matrice_spd(nn * ndl, gen);
    MAT_SYM_ASSEMBLE_MR_BLOCS(e, ndl, en_blocs(m, nn, ndl), sys.ciel.diag, sys.ciel.sup,
                              sys.ciel.pt);
    ajouter_dense(sys.dense, m, e, ndl);
  }
  return sys;
}

double ecart_relatif(const std::vector<double>& x, const std::vector<double>& y) {
  double num = 0.0, den = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    num = std::max(num, std::fabs(x[i] - y[i]));
    den = std::max(den, std::fabs(y[i]));
  }
  return num / den;
}

}  // namespace

// ---- sizing and assembly ---------------------------------------------------

TEST(MatSymCiel, BarreRangsInversesDonneLesHauteursEtLeBlocTranspose) {
  // Nodes of ranks 5 and 2, NDL = 3: columns 13..15 reach up to equation 4.
  Ciel c(3, 5);
  c.dimensionner({{5, 2}});
  for (int d = 0; d < 3; ++d) {
    EXPECT_EQ(c.pt[12 + d + 1] - c.pt[12 + d], 9 + d);
    EXPECT_EQ(c.pt[3 + d + 1] - c.pt[3 + d], d);
  }
  // Block 2 holds rows of node 5 (origin) against columns of node 2 (end).
  std::vector<double> blocs(27, 0.0);
  for (int l = 1; l <= 3; ++l)
    for (int m = 1; m <= 3; ++m) blocs[9 + (m - 1) + (l - 1) * 3] = 10 * m + l;
  MAT_SYM_ASSEMBLE_MR_BLOCS(std::vector<std::int32_t>{5, 2}, 3, blocs, c.diag, c.sup, c.pt);
  for (int l = 1; l <= 3; ++l)
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(c.terme(3 + l, 12 + m), 10 * m + l);
}

// The profile of an order, from the node pairs alone, is the one the
// skyline sizes for the same elements renumbered: a 3 x 5 grillage numbered
// at random, a three-node element, a node held by a one-node element alone
// and a node of no element, in three and six directions.
TEST(MatSymCiel, ProfilDUnOrdreEgalLeDimensionnementDesElementsRenumerotes) {
  const int nn = 17;  // 15 grillage nodes, node 16 alone, node 17 in nothing
  std::vector<std::vector<std::int32_t>> elements;
  for (int g = 0; g < 3; ++g)
    for (int s = 0; s < 5; ++s) {
      const std::int32_t r = g * 5 + s + 1;
      if (s + 1 < 5) elements.push_back({r, r + 1});
      if (g + 1 < 3) elements.push_back({r, r + 5});
    }
  elements.push_back({1, 8, 15});
  elements.push_back({16});
  std::vector<std::array<std::int32_t, 2>> liaisons;
  for (const auto& e : elements) MAT_SYM_LIAISONS_ELEMENT(e, liaisons);
  std::vector<std::int32_t> rang(nn);
  std::iota(rang.begin(), rang.end(), 1);
  std::mt19937 gen(5);
  for (int essai = 0; essai < 4; ++essai) {
    if (essai > 0) std::shuffle(rang.begin(), rang.end(), gen);
    for (int ndl : {3, 6}) {
      Ciel c(ndl, nn);
      std::vector<std::vector<std::int32_t>> renum;
      for (const auto& e : elements) {
        renum.emplace_back();
        for (std::int32_t r : e) renum.back().push_back(rang[std::size_t(r - 1)]);
      }
      c.dimensionner(renum);
      std::vector<std::int32_t> lien(nn, -1);
      EXPECT_EQ(MAT_SYM_PROFIL_ORDRE(ndl, liaisons, rang, lien), std::int64_t(c.sup.size())) << essai << " " << ndl;
      for (int p = 1; p <= nn; ++p)
        for (int d = 1; d <= ndl; ++d) {
          const int j = ndl * (p - 1) + d;
          EXPECT_EQ(c.pt[j] - c.pt[j - 1], lien[p - 1] > 0 ? ndl * (p - lien[p - 1]) + d - 1 : 0) << p;
        }
      EXPECT_EQ(lien[std::size_t(rang[16] - 1)], 0);             // in no element
      EXPECT_EQ(lien[std::size_t(rang[15] - 1)], rang[15]);      // alone: itself
    }
  }
}

// The order kept is the shorter of Sloan's and reverse Cuthill-McKee's only
// when it beats the node ranks': a chain of 10 nodes numbered 1, 3, 5, ...,
// 6, 4, 2 is renumbered along itself, whose profile is by hand
// (n - 1) NDL^2 + n NDL (NDL - 1) / 2 = 81 + 30 = 111 for NDL 3 (each node
// joined to the one before it); the chain numbered along itself, or a profile
// to beat already at 111, keeps the ranks (tables left as given).
TEST(MatSymCiel, OrdreProfilCourtGardeSeulementSIlRaccourcit) {
  const int n = 10, ndl = 3;
  struct Cas {
    const char* nom;
    bool alterne;
    bool renumerote;
  };
  for (const Cas& cas : {Cas{"alternee", true, true}, Cas{"le long de la chaine", false, false}}) {
    SCOPED_TRACE(cas.nom);
    std::vector<std::int32_t> rang_chaine(n);  // rank of the i-th node along the chain
    for (int i = 0; i < n; ++i) rang_chaine[i] = !cas.alterne ? i + 1 : (i < n / 2 ? 2 * i + 1 : 2 * (n - i));
    std::vector<std::vector<std::int32_t>> elements;
    std::vector<std::array<std::int32_t, 2>> liaisons;
    for (int i = 0; i + 1 < n; ++i) {
      elements.push_back({rang_chaine[i], rang_chaine[i + 1]});
      MAT_SYM_LIAISONS_ELEMENT(elements.back(), liaisons);
    }
    Ciel c(ndl, n);
    c.dimensionner(elements);
    const std::int64_t profil_rangs = std::int64_t(c.sup.size());
    EXPECT_EQ(profil_rangs > 111, cas.alterne);
    std::vector<std::int32_t> rang, lien;
    const std::int64_t profil = MAT_SYM_ORDRE_PROFIL_COURT(n, ndl, liaisons, profil_rangs, rang, lien);
    EXPECT_EQ(profil, 111);
    EXPECT_EQ(!rang.empty(), cas.renumerote);
    if (cas.renumerote) {
      // Consecutive nodes of the chain at consecutive ranks.
      for (int i = 0; i + 1 < n; ++i)
        EXPECT_EQ(std::abs(rang[std::size_t(rang_chaine[i] - 1)] - rang[std::size_t(rang_chaine[i + 1] - 1)]), 1) << i;
      EXPECT_EQ(MAT_SYM_PROFIL_ORDRE(ndl, liaisons, rang, lien), 111);
      // Nothing shorter than 111 to beat it: the ranks stay.
      std::vector<std::int32_t> r2, l2;
      EXPECT_EQ(MAT_SYM_ORDRE_PROFIL_COURT(n, ndl, liaisons, 111, r2, l2), 111);
      EXPECT_TRUE(r2.empty());
    }
  }
}

TEST(MatSymCiel, BlocDiagonalNeLitQueSonTriangleSuperieur) {
  Ciel c(2, 1);
  c.dimensionner({{1}});
  // Block (1,1): upper 1, 2 / 99, 4; the 99 below the diagonal is ignored.
  MAT_SYM_ASSEMBLE_MR_BLOCS(std::vector<std::int32_t>{1}, 2, std::vector<double>{1, 99, 2, 4},
                            c.diag, c.sup, c.pt);
  EXPECT_EQ(c.diag[0], 1);
  EXPECT_EQ(c.diag[1], 4);
  EXPECT_EQ(c.terme(1, 2), 2);
}

TEST(MatSymCiel, AssemblageCompacteEgaleAssemblageParBlocs) {
  std::mt19937 gen(7);
  const std::vector<std::int32_t> rgs{4, 1, 3};
  const int ndl = 2, n = 6;
  auto m = matrice_spd(n, gen);
  Ciel a(ndl, 4), b(ndl, 4);
  a.dimensionner({rgs});
  b.dimensionner({rgs});
  MAT_SYM_ASSEMBLE_MR_BLOCS(rgs, ndl, en_blocs(m, 3, ndl), a.diag, a.sup, a.pt);
  std::vector<double> demi;
  for (int c = 0; c < n; ++c)
    for (int r = 0; r <= c; ++r) demi.push_back(m[std::size_t(c) * n + r]);
  MAT_SYM_ASSEMBLE_DEMI_MR(rgs, ndl, demi, b.diag, b.sup, b.pt);
  EXPECT_EQ(a.diag, b.diag);
  EXPECT_EQ(a.sup, b.sup);
}

TEST(MatSymCiel, VecteursAuxNoeudsVontAuxEquationsDesRangs) {
  std::vector<double> sm(9, 0.0);
  MAT_SYM_ASSEMBLE_TAB_VECTS(std::vector<std::int32_t>{3, 1}, 3,
                             std::vector<double>{1, 2, 3, 4, 5, 6}, sm);
  EXPECT_EQ(sm, (std::vector<double>{4, 5, 6, 0, 0, 0, 1, 2, 3}));
}

TEST(MatSymCiel, DirectionsBloqueesAnnuleesCommeDansLaMatricePleine) {
  auto sys = systeme_aleatoire(3, 6, 3, 11);
  Ciel& c = sys.ciel;
  const std::vector<std::uint8_t> flags{1, 0, 1};
  const bool bloq[3] = {true, false, true};
  MAT_SYM_ANNULE_MR_BLOCS(4, std::span<const bool>(bloq, 3), c.diag, c.sup, c.pt);
  for (int i = 1; i <= c.neq; ++i)
    for (int j = i; j <= c.neq; ++j) {
      const bool touche = (i >= 10 && i <= 12 && flags[i - 10]) || (j >= 10 && j <= 12 && flags[j - 10]);
      const double attendu = touche ? 0.0 : sys.dense(i, j);
      const bool dans_profil = (i == j) || (i >= j - (c.pt[j] - c.pt[j - 1]));
      if (dans_profil) {
        EXPECT_EQ(c.terme(i, j), attendu) << i << "," << j;
      }
    }
}

// ---- factorisation and solve -----------------------------------------------

TEST(MatSymCiel, ResolutionEgaleLaResolutionPleineSurDesProfilsAleatoires) {
  struct Cas { int ndl, nb_noeuds, portee; unsigned graine; };
  for (const Cas& cas : {Cas{1, 1, 1, 1}, Cas{1, 40, 5, 2}, Cas{3, 30, 4, 3}, Cas{6, 20, 6, 4},
                         Cas{3, 60, 12, 5}}) {
    SCOPED_TRACE(testing::Message() << "ndl " << cas.ndl << " noeuds " << cas.nb_noeuds);
    auto sys = systeme_aleatoire(cas.ndl, cas.nb_noeuds, cas.portee, cas.graine);
    Ciel& c = sys.ciel;
    std::mt19937 gen(cas.graine + 100);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> b1(c.neq), b2(c.neq);
    for (auto& v : b1) v = u(gen);
    for (auto& v : b2) v = u(gen);

    // The product reads the assembled terms, so it comes before the factors.
    std::vector<double> y(c.neq + 2, 7.0), y_ref(c.neq, 0.0);
    MAT_SYM_MULTIPLIER(c.diag, c.sup, c.pt, b1, y);
    for (int i = 1; i <= c.neq; ++i)
      for (int j = 1; j <= c.neq; ++j) y_ref[i - 1] += sys.dense(i, j) * b1[j - 1];
    EXPECT_LT(ecart_relatif(std::vector<double>(y.begin(), y.begin() + c.neq), y_ref), 1e-14);
    EXPECT_EQ(y[c.neq], 0.0);
    EXPECT_EQ(y[c.neq + 1], 0.0);

    int code = -1, eq = -1;
    BilanPivots bilan;
    MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq, &bilan);
    EXPECT_EQ(code, MAT_SYM_OK);
    EXPECT_EQ(eq, 0);
    EXPECT_EQ(bilan.nb_negatifs, 0);
    // Two right-hand sides on the same factors.
    for (const auto& b : {b1, b2}) {
      auto x = b;
      MAT_SYM_RESOUDRE(c.diag, c.sup, c.pt, x);
      EXPECT_LT(ecart_relatif(x, solve_dense(sys.dense, b)), 1e-11);
    }
  }
}

// Blocks of 1 to 19 right-hand sides (groups of 8 and a remainder, one or
// several threads, in the matrix's order or renumbered) solved at once:
// each column is the dense solution, and the single solve's to rounding.
TEST(MatSymCiel, ResolutionParBlocEgaleLaResolutionPleineDeChaqueColonne) {
  struct Cas { int ndl, nb_noeuds, portee, nv, fils; unsigned graine; };
  for (const Cas& cas : {Cas{1, 1, 1, 3, 1, 1}, Cas{3, 30, 4, 1, 0, 3}, Cas{3, 30, 4, 8, 2, 4},
                         Cas{6, 20, 6, 19, 3, 5}, Cas{3, 60, 12, 12, 0, 6}}) {
    SCOPED_TRACE(testing::Message() << "ndl " << cas.ndl << " vecteurs " << cas.nv << " fils " << cas.fils);
    auto sys = systeme_aleatoire(cas.ndl, cas.nb_noeuds, cas.portee, cas.graine);
    Ciel& c = sys.ciel;
    int code = -1, eq = -1;
    MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq);
    ASSERT_EQ(code, MAT_SYM_OK);
    std::mt19937 gen(cas.graine + 200);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> b(std::size_t(c.neq) * std::size_t(cas.nv));
    for (auto& v : b) v = u(gen);
    std::vector<double> travail(b.size(), -1.0);
    // The vectors in the matrix's own order, then renumbered: equation e of
    // the vectors is row interne[e] of the matrix.
    const std::size_t n = std::size_t(c.neq);
    std::vector<std::size_t> interne(n);
    for (std::size_t e = 0; e < n; ++e) interne[e] = n - 1 - e;
    for (bool renumerote : {false, true}) {
      auto x = b;
      MAT_SYM_FIXER_NB_FILS(cas.fils);
      MAT_SYM_RESOUDRE_BLOC(c.diag, c.sup, c.pt, x, cas.nv, renumerote ? interne : std::vector<std::size_t>{},
                            travail);
      MAT_SYM_FIXER_NB_FILS(0);
      for (int k = 0; k < cas.nv; ++k) {
        const auto debut = std::ptrdiff_t(k) * c.neq;
        std::vector<double> bk(b.begin() + debut, b.begin() + debut + c.neq), xk(n);
        std::vector<double> xs(x.begin() + debut, x.begin() + debut + c.neq);
        if (renumerote) {  // into the matrix's order, and the solution back
          std::vector<double> bi(n);
          for (std::size_t e = 0; e < n; ++e) bi[interne[e]] = bk[e];
          bk = bi;
          for (std::size_t e = 0; e < n; ++e) xk[interne[e]] = xs[e];
        } else {
          xk = xs;
        }
        EXPECT_LT(ecart_relatif(xk, solve_dense(sys.dense, bk)), 1e-11) << "colonne " << k;
        auto seul = bk;
        MAT_SYM_RESOUDRE(c.diag, c.sup, c.pt, seul);
        EXPECT_LT(ecart_relatif(xk, seul), 1e-13) << "colonne " << k;
      }
    }
  }
}

// A profile of every shape the block solve meets: empty columns, columns
// reaching the first row, short ones of assorted heights (so that blocks of
// columns have tops apart and columns that stop inside the block); values
// random, the diagonal dominant. The dense matrix and its skyline.
struct ProfilVarie {
  int n;
  Dense dense;  // only for a small order
  std::vector<std::int32_t> pt;
  std::vector<double> diag, sup;
  ProfilVarie(int n_, int hmax, bool hautes, unsigned graine)
      : n(n_), dense(n_ <= 200 ? n_ : 0), pt(std::size_t(n_) + 1), diag(std::size_t(n_), 1.0) {
    std::mt19937 gen(graine);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::uniform_int_distribution<int> h(1, hmax);
    pt[0] = pt[1] = 1;
    for (int j = 2; j <= n; ++j) {
      const int hj = j % 7 == 3 ? 0 : hautes && j % 23 == 0 ? j - 1 : std::min(h(gen), j - 1);
      pt[std::size_t(j)] = pt[std::size_t(j) - 1] + hj;
      for (int i = j - hj; i < j; ++i) {
        // The top term never zero: it fixes the column's height.
        const double v = i == j - hj ? 0.5 + 0.5 * std::fabs(u(gen)) : u(gen);
        sup.push_back(v);
        diag[std::size_t(i) - 1] += std::fabs(v);
        diag[std::size_t(j) - 1] += std::fabs(v);
        if (dense.n > 0) dense(i, j) = dense(j, i) = v;
      }
    }
    if (dense.n > 0)
      for (int i = 1; i <= n; ++i) dense(i, i) = diag[std::size_t(i) - 1];
  }
};

// Blocks of odd widths on a profile with empty columns, by each form of the
// kernels: every column is the dense solution, and the same to the last bit
// as the column solved alone (the operations on a vector do not depend on
// the others nor on the threads). Then a profile large enough for threads: the residuals of the
// unfactorised matrix, and the same bits on one thread and several.
TEST(MatSymCiel, ResolutionParBlocDeLargeursImpairesSurUnProfilAvecColonnesVides) {
  ProfilVarie p(61, 9, true, 17u);
  const std::size_t n = std::size_t(p.n);
  int code = -1, eq = -1;
  MAT_SYM_TRIANGULARISER(p.diag, p.sup, p.pt, code, eq);
  ASSERT_EQ(code, MAT_SYM_OK);
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<std::size_t> interne(n);
  for (std::size_t e = 0; e < n; ++e) interne[e] = (e * 13 + 5) % n;
  // Each form of the kernels the processor has: plain, AVX2, AVX-512.
  for (int jeu : {0, 1, 2}) {
    for (int nv : {1, 3, 8, 13, 28, 33}) {
      SCOPED_TRACE(testing::Message() << "jeu " << jeu << " vecteurs " << nv);
      MAT_SYM_FIXER_JEU_BLOC(jeu);
      std::vector<double> b(n * std::size_t(nv));
      for (auto& v : b) v = u(gen);
      for (bool renumerote : {false, true}) {
        const std::span<const std::size_t> ordre =
            renumerote ? std::span<const std::size_t>(interne) : std::span<const std::size_t>();
        auto x = b;
        std::vector<double> travail(MAT_SYM_TRAVAIL_BLOC(n, nv));
        MAT_SYM_RESOUDRE_BLOC(p.diag, p.sup, p.pt, x, nv, ordre, travail);
        for (int k = 0; k < nv; ++k) {
          const auto debut = std::ptrdiff_t(k) * p.n;
          std::vector<double> seul(b.begin() + debut, b.begin() + debut + p.n);
          std::vector<double> court(1);  // too short: the routine takes its own
          MAT_SYM_RESOUDRE_BLOC(p.diag, p.sup, p.pt, seul, 1, ordre, court);
          std::vector<double> xk(n), bk(n);
          for (std::size_t e = 0; e < n; ++e) {
            const std::size_t r = renumerote ? interne[e] : e;
            xk[r] = x[std::size_t(debut) + e];
            bk[r] = b[std::size_t(debut) + e];
            EXPECT_EQ(x[std::size_t(debut) + e], seul[e]) << "colonne " << k << " equation " << e;
          }
          EXPECT_LT(ecart_relatif(xk, solve_dense(p.dense, bk)), 1e-12) << "colonne " << k;
        }
      }
    }
  }
  MAT_SYM_FIXER_JEU_BLOC(2);

  // 56 vectors on a profile of some 390,000 terms: threads share the work.
  ProfilVarie g(7000, 130, false, 29u);
  const std::size_t ng = std::size_t(g.n);
  const auto d0 = g.diag;
  const auto s0 = g.sup;
  MAT_SYM_TRIANGULARISER(g.diag, g.sup, g.pt, code, eq);
  ASSERT_EQ(code, MAT_SYM_OK);
  constexpr int nv = 56;
  std::vector<double> b(ng * nv);
  for (auto& v : b) v = u(gen);
  std::vector<double> un = b, travail(MAT_SYM_TRAVAIL_BLOC(ng, nv));
  MAT_SYM_FIXER_NB_FILS(1);
  MAT_SYM_RESOUDRE_BLOC(g.diag, g.sup, g.pt, un, nv, {}, travail);
  // 3 threads sweep two or three sets each, 7 threads one set each.
  for (int fils : {3, 7}) {
    std::vector<double> plusieurs = b;
    MAT_SYM_FIXER_NB_FILS(fils);
    MAT_SYM_RESOUDRE_BLOC(g.diag, g.sup, g.pt, plusieurs, nv, {}, travail);
    EXPECT_TRUE(un == plusieurs) << fils << " fils";
  }
  // The same vectors renumbered (equation e of the vectors is row
  // interne_g[e] of the matrix, rows far apart for neighbouring equations):
  // the rows are gathered and put back by packets, and each value comes
  // back to its equation with the bits of the solve in the matrix's order.
  std::vector<std::size_t> interne_g(ng);
  for (std::size_t e = 0; e < ng; ++e) interne_g[e] = (e * 7919 + 13) % ng;
  std::vector<double> renumerotes(b.size());
  for (std::size_t k = 0; k < std::size_t(nv); ++k)
    for (std::size_t e = 0; e < ng; ++e) renumerotes[k * ng + e] = b[k * ng + interne_g[e]];
  for (int fils : {1, 3}) {
    std::vector<double> x = renumerotes;
    MAT_SYM_FIXER_NB_FILS(fils);
    MAT_SYM_RESOUDRE_BLOC(g.diag, g.sup, g.pt, x, nv, interne_g, travail);
    std::size_t differents = 0;
    for (std::size_t k = 0; k < std::size_t(nv); ++k)
      for (std::size_t e = 0; e < ng; ++e) differents += x[k * ng + e] != un[k * ng + interne_g[e]] ? 1 : 0;
    EXPECT_EQ(differents, 0u) << fils << " fils";
  }
  MAT_SYM_FIXER_NB_FILS(0);
  for (int k : {0, 7, 8, 31, 55}) {
    const auto debut = std::ptrdiff_t(k) * g.n;
    std::vector<double> xk(un.begin() + debut, un.begin() + debut + g.n), y(ng);
    std::vector<double> bk(b.begin() + debut, b.begin() + debut + g.n);
    MAT_SYM_MULTIPLIER(d0, s0, g.pt, xk, y);
    EXPECT_LT(ecart_relatif(y, bk), 1e-13) << "colonne " << k;
  }
}

// The matrix by its held terms, renumbered: its product is the dense
// product in the new numbering; zero terms of the profile are not kept.
TEST(MatSymCiel, FormeCreuseRenumeroteeDonneLeProduitPlein) {
  for (int ndl : {1, 3, 6}) {
    SCOPED_TRACE(testing::Message() << "ndl " << ndl);
    auto sys = systeme_aleatoire(ndl, 25, 5, 7u + unsigned(ndl));
    Ciel& c = sys.ciel;
    const std::size_t n = std::size_t(c.neq);
    // A few stored terms made zero: they leave the held terms.
    std::size_t zeros = 0;
    for (std::size_t k = 0; k < c.sup.size(); k += 3) zeros += c.sup[k] != 0.0 ? 1 : 0, c.sup[k] = 0.0;
    Dense d(c.neq);
    for (int i = 1; i <= c.neq; ++i)
      for (int j = 1; j <= c.neq; ++j) d(i, j) = c.terme(i, j);
    std::vector<std::size_t> externe(n);  // equation i of the matrix is number externe[i]
    for (std::size_t i = 0; i < n; ++i) externe[i] = (i * 7 + 3) % n;
    if (std::gcd(n, std::size_t(7)) != 1)
      for (std::size_t i = 0; i < n; ++i) externe[i] = n - 1 - i;
    const MatSymCreuse a = MAT_SYM_CREUSE(c.diag, c.sup, c.pt, externe);
    std::size_t tenus = 0;
    for (double v : c.sup) tenus += v != 0.0 ? 1 : 0;
    EXPECT_EQ(a.val.size(), tenus);
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> x(n), y(n, 7.0), y_ref(n, 0.0);
    for (auto& v : x) v = u(gen);
    MAT_SYM_CREUSE_MULTIPLIER(a, x, y);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) y_ref[externe[i]] += d(int(i) + 1, int(j) + 1) * x[externe[j]];
    EXPECT_LT(ecart_relatif(y, y_ref), 1e-14);
    EXPECT_GT(zeros, 0u);
  }
  // A matrix of its diagonal alone (a lumped mass): each product the term by
  // the value, a zero one positive, over an order no multiple of a vector.
  const std::vector<double> diag = {2.0, -3.0, 0.5, 4.0, -1.0, 8.0, 0.25};
  const std::vector<std::int32_t> pt(diag.size() + 1, 1);
  const MatSymCreuse m = MAT_SYM_CREUSE(diag, {}, pt, {});
  ASSERT_TRUE(m.val.empty());
  const std::vector<double> x = {1.5, 2.0, -0.0, 0.0, 3.0, -2.5, 1e300};
  std::vector<double> y(diag.size(), 7.0);
  MAT_SYM_CREUSE_MULTIPLIER(m, x, y);
  for (std::size_t i = 0; i < diag.size(); ++i) {
    EXPECT_EQ(y[i], diag[i] * x[i]) << i;
    if (y[i] == 0.0) {
      EXPECT_FALSE(std::signbit(y[i])) << i;
    }
  }
}

// A chain of n bars of axial stiffness k (NDL = 1), node 1 held by a spring
// ks, a force P at the last node: u(i) = P/ks + (i - 1) P/k. Under a uniform
// load q per unit length (nodal loads qh, qh/2 at the free end) the linear bar
// is exact at the nodes: u(x) = q (L x - x^2/2) / EA + qL/ks.
TEST(MatSymCiel, ChaineDeBarresDonneLaSolutionExacte) {
  const int n = 50;
  const double EA = 2.1e11 * 0.01, h = 0.5, L = n * h, k = EA / h, ks = 1e12, P = 1e4, q = 3e3;
  Ciel c(1, n + 1);
  std::vector<std::vector<std::int32_t>> el;
  for (int i = 1; i <= n; ++i) el.push_back({i, i + 1});
  el.push_back({1});
  c.dimensionner(el);
  for (int i = 1; i <= n; ++i)
    MAT_SYM_ASSEMBLE_MR_BLOCS(el[i - 1], 1, std::vector<double>{k, -k, k}, c.diag, c.sup, c.pt);
  MAT_SYM_ASSEMBLE_MR_BLOCS(el[n], 1, std::vector<double>{ks}, c.diag, c.sup, c.pt);
  int code, eq;
  MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq);
  ASSERT_EQ(code, MAT_SYM_OK);

  std::vector<double> u(n + 1, 0.0);
  u[n] = P;
  MAT_SYM_RESOUDRE(c.diag, c.sup, c.pt, u);
  for (int i = 1; i <= n + 1; ++i) EXPECT_NEAR(u[i - 1], P / ks + (i - 1) * P / k, 1e-12 * P * n / k);

  std::vector<double> w(n + 1, q * h);
  w[0] = q * h / 2;
  w[n] = q * h / 2;
  MAT_SYM_RESOUDRE(c.diag, c.sup, c.pt, w);
  for (int i = 1; i <= n + 1; ++i) {
    const double x = (i - 1) * h;
    EXPECT_NEAR(w[i - 1], q * (L * x - x * x / 2) / EA + q * L / ks, 1e-12 * q * L * L / EA);
  }
}

// ---- blocked factorisation ------------------------------------------------------

namespace {

// A skyline matrix of the given column heights, symmetric and diagonally
// dominant (terms in [-1, 1] inside the profile, diagonal = 1 + the sum of the
// row's magnitudes): positive definite whatever the profile.
Ciel profil_aleatoire(const std::vector<int>& hauteurs, unsigned graine) {
  const int n = int(hauteurs.size());
  Ciel c(1, n);
  for (int j = 1; j <= n; ++j) c.pt[j - 1] = std::min(hauteurs[j - 1], j - 1);
  std::int64_t nterms = 0;
  MAT_SYM_FIN_MAJ_H_COLS(n, c.pt, nterms);
  c.sup.assign(std::size_t(nterms), 0.0);
  std::mt19937 gen(graine);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<double> somme(n, 1.0);
  for (int j = 1; j <= n; ++j)
    for (int k = c.pt[j - 1]; k < c.pt[j]; ++k) {
      const int i = j - (c.pt[j] - k);
      c.sup[k - 1] = u(gen);
      somme[i - 1] += std::fabs(c.sup[k - 1]);
      somme[j - 1] += std::fabs(c.sup[k - 1]);
    }
  for (int j = 1; j <= n; ++j) c.diag[j - 1] = somme[j - 1];
  return c;
}

// The plain Crout form, term by term, as the reference:
//   U(i,j) = (K(i,j) - sum over q < i of U(q,i) D(q) U(q,j)) / D(i)
//   D(j)   = K(j,j) - sum over q < j of U(q,j)^2 D(q)
// (the sums start at the first row where both columns have terms).
void crout_reference(Ciel& c) {
  auto haut = [&c](int j) { return j - (c.pt[j] - c.pt[j - 1]); };
  for (int j = 2; j <= c.neq; ++j) {
    for (int i = haut(j); i < j; ++i) {
      double g = c.terme(i, j);
      for (int q = std::max(haut(i), haut(j)); q < i; ++q) g -= c.terme(q, i) * c.diag[q - 1] * c.terme(q, j);
      c.sup[c.pt[j] - 1 - (j - i)] = g / c.diag[i - 1];
    }
    for (int q = haut(j); q < j; ++q) c.diag[j - 1] -= c.terme(q, j) * c.terme(q, j) * c.diag[q - 1];
  }
}

std::vector<int> hauteurs_aleatoires(int n, int hmax, unsigned graine) {
  std::mt19937 gen(graine);
  std::uniform_int_distribution<int> h(0, hmax);
  std::vector<int> v(n);
  for (int& x : v) x = h(gen);
  return v;
}

// An assembled matrix factorised on `fils` threads, with its code and equation.
struct Factorisee {
  Ciel c;
  int code = -1, eq = -1;
};
Factorisee factoriser(const Ciel& assemblee, int fils) {
  Factorisee f{assemblee};
  MAT_SYM_FIXER_NB_FILS(fils);
  MAT_SYM_TRIANGULARISER(f.c.diag, f.c.sup, f.c.pt, f.code, f.eq);
  MAT_SYM_FIXER_NB_FILS(0);
  return f;
}

// The factors, the factorisation expected to succeed.
Ciel factorisee(const Ciel& assemblee, int fils) {
  Factorisee f = factoriser(assemblee, fils);
  EXPECT_EQ(f.code, MAT_SYM_OK);
  return f.c;
}

// A profile of the factorisation tests: its name and its column heights.
struct CasProfil {
  const char* nom;
  std::vector<int> hauteurs;
};

}  // namespace

// Blocks of columns whose envelope reaches high are reduced by dense kernels,
// the others column by column: both agree with the plain form term by term.
TEST(MatSymCiel, FactorisationParBlocsEgaleLaFormeSimple) {
  std::vector<int> bande(400, 90), fleche(300, 2), marches(500, 0);
  fleche[250] = 249;  // one column reaching the first row
  for (int j = 0; j < 500; ++j) marches[j] = (j / 64) % 2 ? 130 : 3;
  const std::vector<CasProfil> cas = {
      {"n = 1", {0}},
      {"enveloppe vide", std::vector<int>(130, 0)},
      {"colonnes d'un terme", std::vector<int>(200, 1)},
      {"bande de 90", bande},
      {"pleine", std::vector<int>(150, 1000)},
      {"fleche", fleche},
      {"marches", marches},
      {"hauteurs aleatoires", hauteurs_aleatoires(700, 160, 7)},
      {"hauteurs aleatoires basses", hauteurs_aleatoires(300, 40, 8)},
  };
  for (const CasProfil& k : cas) {
    SCOPED_TRACE(k.nom);
    Ciel c = profil_aleatoire(k.hauteurs, 11);
    Ciel ref = c;
    const Ciel assemblee = c;
    crout_reference(ref);
    int code = -1, eq = -1;
    MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq);
    ASSERT_EQ(code, MAT_SYM_OK);
    // Terms of U are below 1 in magnitude, pivots of the order of the diagonal.
    for (int j = 1; j <= c.neq; ++j)
      ASSERT_NEAR(c.diag[j - 1], ref.diag[j - 1], 1e-12 * assemblee.diag[j - 1]) << "D(" << j << ")";
    for (std::size_t k2 = 0; k2 < c.sup.size(); ++k2) ASSERT_NEAR(c.sup[k2], ref.sup[k2], 1e-12);
    std::vector<double> b(c.neq, 1.0), x = b;
    MAT_SYM_RESOUDRE(c.diag, c.sup, c.pt, x);
    std::vector<double> r(c.neq);
    MAT_SYM_MULTIPLIER(assemblee.diag, assemblee.sup, assemblee.pt, x, r);
    EXPECT_LT(ecart_relatif(r, b), 1e-13);
  }
}

// A profile large enough to be shared between threads gives the same factors,
// bit for bit, with one thread, two, three, four or eight (more blocks in
// hand than threads, and more threads than blocks of a height).
TEST(MatSymCiel, FactorisationIdentiqueQuelQueSoitLeNombreDeFils) {
  const Ciel assemblee = profil_aleatoire(hauteurs_aleatoires(2200, 200, 21), 5);
  const Ciel un = factorisee(assemblee, 1);
  for (int fils : {2, 3, 4, 8}) {
    SCOPED_TRACE(fils);
    const Ciel c = factorisee(assemblee, fils);
    EXPECT_EQ(un.diag, c.diag);
    EXPECT_EQ(un.sup, c.sup);
  }
}

// With --chrono, each factorisation adds the threads it ran on and the time
// they waited for one another to the run's counts: 1 + 2 + 4 threads.
TEST(MatSymCiel, FactorisationCompteSesFilsPourLeChrono) {
  const Ciel assemblee = profil_aleatoire(hauteurs_aleatoires(2200, 200, 21), 5);
  const auto compte = [](const char* nom) {
    for (const QOR_CHRONO_MOD::Compte& c : QOR_CHRONO_MOD::CHRONO_COMPTES())
      if (c.nom == nom) return c.valeur;
    return std::int64_t(-1);
  };
  QOR_CHRONO_MOD::CHRONO_DEMANDER(true);
  const std::int64_t avant = std::max<std::int64_t>(compte("factorisation_fils"), 0);
  for (int fils : {1, 2, 4}) factorisee(assemblee, fils);
  QOR_CHRONO_MOD::CHRONO_DEMANDER(false);
  EXPECT_EQ(compte("factorisation_fils") - avant, 7);
  EXPECT_GE(compte("factorisation_attente_us"), 0);
}

// A zero pivot in the middle of a block: the factorisation stops there, with
// the columns before it finished and those after it as assembled, whatever
// the threads (the later blocks already in hand are never written): in a
// dense block of a band, and in a low block between high ones, reduced
// column by column while the dense ones after it are in hand.
TEST(MatSymCiel, ArretDansUnBlocLaisseLaSuiteAssemblee) {
  struct Cas {
    const char* nom;
    int n, e;
    bool marches;
  };
  for (const Cas& cas : {Cas{"bloc dense", 2200, 1500, false}, Cas{"bloc bas", 2600, 20 * 64 + 11, true}}) {
    SCOPED_TRACE(cas.nom);
    const int n = cas.n, e = cas.e;
    // Equation e: no term above its diagonal and a zero diagonal, so its
    // pivot is exactly zero whatever the order of the sums; the later
    // columns still reach above it.
    std::vector<int> hauteurs(std::size_t(n), 150);
    if (cas.marches)
      for (int j = 0; j < n; ++j) hauteurs[std::size_t(j)] = (j / 64) % 2 ? 150 : 3;
    hauteurs[std::size_t(e - 1)] = 0;
    Ciel assemblee = profil_aleatoire(hauteurs, 9);
    assemblee.diag[std::size_t(e - 1)] = 0.0;
    Ciel ref = assemblee;
    crout_reference(ref);
    for (int fils : {1, 2, 3, 4}) {
      SCOPED_TRACE(fils);
      const auto [c, code, eq] = factoriser(assemblee, fils);
      EXPECT_EQ(code, MAT_SYM_SINGULIERE);
      EXPECT_EQ(eq, e);
      for (int j = 1; j < e; ++j) ASSERT_NEAR(c.diag[j - 1], ref.diag[j - 1], 1e-12 * assemblee.diag[j - 1]);
      for (int j = e + 1; j <= n; ++j) {
        ASSERT_EQ(c.diag[j - 1], assemblee.diag[j - 1]) << j;
        for (int k = c.pt[j - 1]; k < c.pt[j]; ++k) ASSERT_EQ(c.sup[k - 1], assemblee.sup[k - 1]) << j;
      }
    }
  }
}

namespace {

// Dense K = U' D U (U unit upper), written out over every term, zeros
// included: d receives D, u the dense U column-major (u[(j-1) n + i-1]).
void ldlt_dense(const Ciel& c, std::vector<double>& d, std::vector<double>& u) {
  const int n = c.neq;
  d.assign(std::size_t(n), 0.0);
  u.assign(std::size_t(n) * n, 0.0);
  auto U = [&u, n](int i, int j) -> double& { return u[std::size_t(j - 1) * n + (i - 1)]; };
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i < j; ++i) {
      double g = c.terme(i, j);
      for (int q = 1; q < i; ++q) g -= U(q, i) * d[q - 1] * U(q, j);
      U(i, j) = g / d[i - 1];
    }
    double p = c.diag[j - 1];
    for (int q = 1; q < j; ++q) p -= U(q, j) * U(q, j) * d[q - 1];
    d[j - 1] = p;
    U(j, j) = 1.0;
  }
}

// Column heights: `base` everywhere, then the listed columns (1-based) set.
std::vector<int> hauteurs_avec(int n, int base, const std::vector<std::pair<int, int>>& colonnes) {
  std::vector<int> h(static_cast<std::size_t>(n), base);
  for (const auto& [j, v] : colonnes) h[std::size_t(j - 1)] = v;
  return h;
}

// Random heights with empty columns (one in seven) and columns reaching the
// first row (one in forty) among them.
std::vector<int> hauteurs_dechiquetees(int n, int hmax, unsigned graine) {
  std::mt19937 gen(graine);
  std::uniform_int_distribution<int> h(0, hmax), tirage(0, 279);
  std::vector<int> v(static_cast<std::size_t>(n));
  for (int j = 1; j <= n; ++j) {
    const int t = tirage(gen);
    v[std::size_t(j - 1)] = t < 40 ? 0 : (t < 47 ? j - 1 : h(gen));
  }
  return v;
}


// The order of the operations of the factorisation, term by term, in plain
// scalar code: the reference that the plain and AVX2 forms must give to the
// bit. Columns in blocks of 64; a block whose envelope reaches 48 rows or
// more above it is reduced on a panel (slices of 16 rows by the rows above
// them, then each slice's unit triangle; then the block's own rows by the
// rows of each earlier block, scaled by their pivots; then its diagonal
// block column by column), any other block column by column. Every dot
// product of the dense steps runs in slices of 256 terms, each slice
// subtracted on its own.
namespace ordre {

constexpr std::int64_t NB = 64, NS = 16, HAUTEUR_DENSE = 48, KC = 256;

// Plain dot product: four running sums over the terms by fours, the terms
// left into the first, then (s0 + s1) + (s2 + s3); each product rounded.
double p_scal(const double* a, const double* b, std::int64_t n) {
  double s[4] = {0.0, 0.0, 0.0, 0.0};
  std::int64_t q = 0;
  for (; q + 4 <= n; q += 4)
    for (int l = 0; l < 4; ++l) s[l] += a[q + l] * b[q + l];
  for (; q < n; ++q) s[0] += a[q] * b[q];
  return (s[0] + s[1]) + (s[2] + s[3]);
}

// AVX2 dot product: term q fused into sum q mod 4 up to the last multiple
// of four k4, (t0 + t1) + (t2 + t3); the terms past k4 added rounded, the
// last one fused when their number is odd.
double somme_avx2(const double* a, const double* b, std::int64_t k) {
  double t[4] = {0.0, 0.0, 0.0, 0.0};
  const std::int64_t k4 = k - k % 4;
  for (std::int64_t q = 0; q < k4; ++q) t[q % 4] = std::fma(a[q], b[q], t[q % 4]);
  double s = (t[0] + t[1]) + (t[2] + t[3]);
  for (std::int64_t q = k4; q < k; ++q) s = q + 1 == k && (k - k4) % 2 == 1 ? std::fma(a[q], b[q], s) : s + a[q] * b[q];
  return s;
}

// C(m x n) -= A' B by slices of KC terms; in the AVX2 form the terms of
// rows below the largest even m2 <= m and columns below the largest
// multiple of four n4 <= n by somme_avx2, the others by p_scal.
void gemm_tn(bool avx2, std::int64_t k, std::int64_t m, std::int64_t n, const std::vector<const double*>& a,
             const double* b, std::int64_t ldb, double* c, std::int64_t ldc) {
  const std::int64_t m2 = m - m % 2, n4 = n - n % 4;
  for (std::int64_t q = 0; q < k; q += KC) {
    const std::int64_t kq = std::min(KC, k - q);
    for (std::int64_t j = 0; j < n; ++j)
      for (std::int64_t i = 0; i < m; ++i)
        c[i + j * ldc] -= avx2 && i < m2 && j < n4 ? somme_avx2(a[i] + q, b + j * ldb + q, kq)
                                                   : p_scal(a[i] + q, b + j * ldb + q, kq);
  }
}

void factoriser(Ciel& c, bool avx2) {
  const std::int64_t n = c.neq;
  const auto h = [&](std::int64_t j) { return std::int64_t(c.pt[j] - c.pt[j - 1]); };
  const auto col = [&](std::int64_t j) { return c.sup.data() + (c.pt[j - 1] - 1); };
  std::vector<double> s_p(std::size_t(n), 0.0);
  for (std::int64_t j0 = 1; j0 <= n; j0 += NB) {
    const std::int64_t j1 = std::min(j0 + NB, n + 1), b = (j0 - 1) / NB;
    std::int64_t t = j0;
    for (std::int64_t j = j0; j < j1; ++j) t = std::min(t, j - h(j));
    if (j0 - t < HAUTEUR_DENSE) {  // column by column
      for (std::int64_t j = std::max<std::int64_t>(j0, 2); j < j1; ++j) {
        const std::int64_t hj = h(j), tj = j - hj;
        if (hj == 0) continue;
        double* cj = col(j);
        for (std::int64_t i = tj; i < j; ++i) {
          const std::int64_t ti = i - h(i), m = std::max(ti, tj);
          const double g = cj[i - tj] - p_scal(col(i) + (m - ti), s_p.data() + (m - 1), i - m);
          s_p[std::size_t(i - 1)] = g;
          cj[i - tj] = g / c.diag[std::size_t(i - 1)];
        }
        c.diag[std::size_t(j - 1)] -= p_scal(cj, s_p.data() + (tj - 1), hj);
      }
      continue;
    }
    // The panel G: rows t..j1-1 of the block's columns, zero above their tops.
    const std::int64_t nc = j1 - j0, ld = j1 - t, k = j0 - t;
    std::vector<double> G(std::size_t(nc * ld), 0.0), U(std::size_t(nc * k), 0.0);
    for (std::int64_t cc = 0; cc < nc; ++cc) {
      const std::int64_t j = j0 + cc;
      std::copy_n(col(j), h(j), G.data() + cc * ld + (j - h(j) - t));
      G[std::size_t(cc * ld + (j - t))] = c.diag[std::size_t(j - 1)];
    }
    for (std::int64_t p = (t - 1) / NB; p < b; ++p) {
      const std::int64_t p0 = std::max(p * NB + 1, t), p1 = p * NB + 1 + NB;
      for (std::int64_t s0 = p0; s0 < p1; s0 += NS) {
        const std::int64_t s1 = std::min(s0 + NS, p1);
        std::int64_t kd = s0;
        for (std::int64_t i = s0; i < s1; ++i) kd = std::min(kd, i - h(i));
        kd = std::max(kd, t);
        // Each column of the slice from row kd, zeros above its top.
        std::vector<std::vector<double>> colonnes;
        std::vector<const double*> a;
        for (std::int64_t i = s0; i < s1; ++i) {
          std::vector<double> v(std::size_t(s0 - kd), 0.0);
          for (std::int64_t q = std::max(kd, i - h(i)); q < s0; ++q) v[std::size_t(q - kd)] = col(i)[q - (i - h(i))];
          colonnes.push_back(std::move(v));
          a.push_back(colonnes.back().data());
        }
        if (s0 > kd) gemm_tn(avx2, s0 - kd, s1 - s0, nc, a, G.data() + (kd - t), ld, G.data() + (s0 - t), ld);
        // The slice's unit triangle, each product rounded.
        for (std::int64_t cc = 0; cc < nc; ++cc) {
          double* g = G.data() + cc * ld + (s0 - t);
          for (std::int64_t q = s0; q + 1 < s1; ++q)
            for (std::int64_t i = q + 1; i < s1; ++i) {
              const double l = q >= i - h(i) ? col(i)[q - (i - h(i))] : 0.0;
              g[i - s0] -= l * g[q - s0];
            }
        }
      }
      std::vector<const double*> a;
      for (std::int64_t cc = 0; cc < nc; ++cc) {
        for (std::int64_t r = p0; r < p1; ++r)
          U[std::size_t(cc * k + (r - t))] = G[std::size_t(cc * ld + (r - t))] / c.diag[std::size_t(r - 1)];
        a.push_back(U.data() + cc * k + (p0 - t));
      }
      gemm_tn(avx2, p1 - p0, nc, nc, a, G.data() + (p0 - t), ld, G.data() + k, ld);
    }
    // The diagonal block column by column.
    double* Gd = G.data() + k;
    std::vector<double> s(static_cast<std::size_t>(nc), 0.0);
    for (std::int64_t cc = 0; cc < nc; ++cc) {
      double* cl = Gd + cc * ld;
      for (std::int64_t r = 0; r < cc; ++r) {
        const double g = cl[r] - p_scal(Gd + r * ld, s.data(), r);
        s[std::size_t(r)] = g;
        cl[r] = g / Gd[r * ld + r];
      }
      cl[cc] -= p_scal(cl, s.data(), cc);
    }
    for (std::int64_t j = j0; j < j1; ++j) {
      const std::int64_t cc = j - j0, tj = j - h(j);
      for (std::int64_t i = tj; i < j; ++i)
        col(j)[i - tj] = i < j0 ? U[std::size_t(cc * k + (i - t))] : G[std::size_t(cc * ld + (i - t))];
      c.diag[std::size_t(j - 1)] = G[std::size_t(cc * ld + (j - t))];
    }
  }
}

}  // namespace ordre
}  // namespace

// Profiles with ragged and empty columns, orders that are no multiple of the
// block width (64), a whole block of empty columns under columns that reach
// over it, tall columns alone in a block: the factors are those of the dense
// U' D U over every term, and U stays zero above each column's top.
TEST(MatSymCiel, FactorisationEgaleLaFormePleineSurDesProfilsDechiquetes) {
  std::vector<int> survol(260, 0);
  for (int j = 129; j <= 260; ++j) survol[std::size_t(j - 1)] = 110;  // over the empty block 65..128
  const std::vector<CasProfil> cas = {
      {"dechiquete, n = 331", hauteurs_dechiquetees(331, 150, 3)},
      {"dechiquete haut, n = 200", hauteurs_dechiquetees(200, 199, 4)},
      {"bande de 70, n = 131", std::vector<int>(131, 70)},
      {"n = 65, pleine", std::vector<int>(65, 64)},
      {"bloc vide survole", survol},
      {"colonnes hautes isolees", hauteurs_avec(300, 2, {{128, 127}, {129, 128}, {193, 60}, {300, 299}})},
      {"colonnes vides en tete de bloc", hauteurs_avec(257, 90, {{65, 0}, {129, 0}, {130, 0}, {193, 0}, {257, 0}})},
  };
  for (const CasProfil& k : cas) {
    SCOPED_TRACE(k.nom);
    Ciel c = profil_aleatoire(k.hauteurs, 17);
    const Ciel assemblee = c;
    std::vector<double> d, u;
    ldlt_dense(assemblee, d, u);
    int code = -1, eq = -1;
    MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq);
    ASSERT_EQ(code, MAT_SYM_OK);
    const int n = c.neq;
    for (int j = 1; j <= n; ++j) {
      ASSERT_NEAR(c.diag[j - 1], d[j - 1], 1e-12 * assemblee.diag[j - 1]) << "D(" << j << ")";
      const int tj = j - (c.pt[j] - c.pt[j - 1]);
      for (int i = 1; i < j; ++i) {
        const double ud = u[std::size_t(j - 1) * n + (i - 1)];
        if (i < tj)
          ASSERT_EQ(ud, 0.0) << "U(" << i << ", " << j << ") above the top row";
        else
          ASSERT_NEAR(c.terme(i, j), ud, 1e-12) << "U(" << i << ", " << j << ")";
      }
    }
  }
}

// The plain and AVX2 forms (where the processor has it) give the factors of
// the order above to the bit, on profiles whose sums run past a slice of 256
// terms, end at every length modulo four, and whose tiles leave edges: a
// changed order of the sums changes the last bits somewhere.
TEST(MatSymCiel, FormesSimpleEtAvx2DonnentLesBitsDeLOrdreDeReference) {
  std::vector<int> bande(600);  // tops at every offset: sums of every length
  for (int j = 0; j < 600; ++j) bande[std::size_t(j)] = 250 + (37 * j) % 101;
  const std::vector<CasProfil> cas = {
      {"pleine, n = 330", std::vector<int>(330, 1000)},
      {"bande de 250 a 350, n = 600", bande},
      {"dechiquete haut, n = 401", hauteurs_dechiquetees(401, 400, 5)},
  };
  std::vector<int> familles = {0};
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) familles.push_back(1);
#endif
  for (int famille : familles) {
    MAT_SYM_FIXER_JEU_FACTORISATION(famille);
    for (const CasProfil& k : cas) {
      SCOPED_TRACE(testing::Message() << "jeu " << famille << ", " << k.nom);
      const Ciel assemblee = profil_aleatoire(k.hauteurs, 53);
      Ciel attendue = assemblee;
      ordre::factoriser(attendue, famille == 1);
      const Ciel c = factorisee(assemblee, 2);
      EXPECT_EQ(c.diag, attendue.diag);
      EXPECT_EQ(c.sup, attendue.sup);
    }
  }
  MAT_SYM_FIXER_JEU_FACTORISATION(2);
}

// Each form of the dense kernels (plain, AVX2, AVX-512: those the processor
// has) on the edges of their tiles: blocks of 64 columns and their last
// block of 58, 62 or 13 (tiles of 3 columns and what is left of them, widths
// no multiple of the four or eight values of a register), slices of 16 rows
// and the last one of 6 or 13 (tiles of 4 rows, 2, and a row alone), sums of
// every length modulo four, one-equation columns under a full one. The
// factors are those of the dense U' D U, and each form's are the same bit
// for bit on one thread and three.
TEST(MatSymCiel, FactorisationDeChaqueFormeSurLesBordsDesTuiles) {
  std::vector<int> un_terme(200, 1);
  un_terme[120] = 120;  // one column reaching the first row over one-term columns
  for (int j = 121; j < 200; ++j) un_terme[std::size_t(j)] = j % 2 ? 1 : j - 100;
  const std::vector<CasProfil> cas = {
      {"pleine, n = 250 (dernier bloc 58)", std::vector<int>(250, 1000)},
      {"pleine, n = 254 (dernier bloc 62)", std::vector<int>(254, 1000)},
      {"pleine, n = 141 (dernier bloc 13)", std::vector<int>(141, 1000)},
      {"bande de 75, n = 262", std::vector<int>(262, 75)},
      {"colonnes d'un terme", un_terme},
      {"dechiquete haut, n = 203", hauteurs_dechiquetees(203, 202, 9)},
  };
  for (int famille : {0, 1, 2}) {
    MAT_SYM_FIXER_JEU_FACTORISATION(famille);
    for (const CasProfil& k : cas) {
      SCOPED_TRACE(testing::Message() << "jeu " << famille << ", " << k.nom);
      const Ciel assemblee = profil_aleatoire(k.hauteurs, 41);
      std::vector<double> d, u;
      ldlt_dense(assemblee, d, u);
      const Ciel c = factorisee(assemblee, 1), trois = factorisee(assemblee, 3);
      EXPECT_EQ(c.diag, trois.diag);
      EXPECT_EQ(c.sup, trois.sup);
      const int n = c.neq;
      for (int j = 1; j <= n; ++j) {
        ASSERT_NEAR(c.diag[j - 1], d[j - 1], 1e-12 * assemblee.diag[j - 1]) << "D(" << j << ")";
        for (int i = j - (c.pt[j] - c.pt[j - 1]); i < j; ++i)
          ASSERT_NEAR(c.terme(i, j), u[std::size_t(j - 1) * n + (i - 1)], 1e-12) << "U(" << i << ", " << j << ")";
      }
    }
  }
  MAT_SYM_FIXER_JEU_FACTORISATION(2);
}

// Large ragged profiles, shared between threads: the factors are the same bit
// for bit with one thread, three or eight, and solve the assembled matrix.
TEST(MatSymCiel, ProfilsDechiquetesMemesFacteursQuelQueSoitLeNombreDeFils) {
  std::vector<int> bande(1300, 170);
  for (int j = 500; j < 564; ++j) bande[std::size_t(j)] = 0;  // a block of empty columns
  const std::vector<CasProfil> cas = {
      {"dechiquete, n = 1401", hauteurs_dechiquetees(1401, 200, 31)},
      {"bande trouee, n = 1300", bande},
  };
  for (const CasProfil& k : cas) {
    SCOPED_TRACE(k.nom);
    const Ciel assemblee = profil_aleatoire(k.hauteurs, 23);
    Ciel un = assemblee;
    int code = -1, eq = -1;
    MAT_SYM_FIXER_NB_FILS(1);
    MAT_SYM_TRIANGULARISER(un.diag, un.sup, un.pt, code, eq);
    ASSERT_EQ(code, MAT_SYM_OK);
    for (int fils : {3, 8}) {
      SCOPED_TRACE(fils);
      Ciel c = assemblee;
      MAT_SYM_FIXER_NB_FILS(fils);
      MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq);
      ASSERT_EQ(code, MAT_SYM_OK);
      EXPECT_EQ(c.diag, un.diag);
      EXPECT_EQ(c.sup, un.sup);
    }
    MAT_SYM_FIXER_NB_FILS(0);
    // x = 1, 2, ..., n: K x by the product on the assembled terms, solved back.
    std::vector<double> x(std::size_t(un.neq)), b(x.size());
    std::iota(x.begin(), x.end(), 1.0);
    MAT_SYM_MULTIPLIER(assemblee.diag, assemblee.sup, assemblee.pt, x, b);
    MAT_SYM_RESOUDRE(un.diag, un.sup, un.pt, b);
    EXPECT_LT(ecart_relatif(b, x), 1e-12);
  }
}

// A solve shared between threads (thresholds lowered so that small profiles
// take them) gives the sequential solve's solution bit for bit, on ragged
// profiles: empty columns at a block's head, a block of empty columns under
// columns reaching over it, tall columns alone, orders no multiple of the
// block width, columns whose count of terms above their block is no
// multiple of four.
TEST(MatSymCiel, ResolutionParFilsMemesBitsQueLaResolutionSeule) {
  struct Reglages {
    ~Reglages() {
      MAT_SYM_FIXER_SEUILS_FILS_RESOLUTION(0, 0);
      MAT_SYM_FIXER_NB_FILS(0);
    }
  } remise;
  std::vector<int> bande(1300, 170);
  for (int j = 500; j < 564; ++j) bande[std::size_t(j)] = 0;
  const std::vector<CasProfil> cas = {
      {"dechiquete, n = 1401", hauteurs_dechiquetees(1401, 200, 31)},
      {"dechiquete haut, n = 700", hauteurs_dechiquetees(700, 699, 5)},
      {"bande trouee, n = 1300", bande},
      {"colonnes hautes isolees", hauteurs_avec(300, 2, {{128, 127}, {129, 128}, {193, 60}, {300, 299}})},
      {"colonnes vides en tete de bloc", hauteurs_avec(257, 90, {{65, 0}, {129, 0}, {130, 0}, {193, 0}, {257, 0}})},
      {"n = 65, pleine", std::vector<int>(65, 64)},
      {"n = 1", std::vector<int>(1, 0)},
  };
  for (const CasProfil& k : cas) {
    SCOPED_TRACE(k.nom);
    const Ciel assemblee = profil_aleatoire(k.hauteurs, 41);
    Ciel c = assemblee;
    int code = -1, eq = -1;
    MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq);
    ASSERT_EQ(code, MAT_SYM_OK);
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> b(std::size_t(c.neq));
    for (double& v : b) v = u(gen);
    MAT_SYM_FIXER_SEUILS_FILS_RESOLUTION(0, 0);
    std::vector<double> seule = b;
    MAT_SYM_RESOUDRE(c.diag, c.sup, c.pt, seule);
    // The sequential solution solves the assembled matrix.
    std::vector<double> kx(b.size());
    MAT_SYM_MULTIPLIER(assemblee.diag, assemblee.sup, assemblee.pt, seule, kx);
    EXPECT_LT(ecart_relatif(kx, b), 1e-10);
    MAT_SYM_FIXER_SEUILS_FILS_RESOLUTION(1, 1);
    for (int fils : {2, 3, 8}) {
      SCOPED_TRACE(fils);
      MAT_SYM_FIXER_NB_FILS(fils);
      std::vector<double> x = b;
      MAT_SYM_RESOUDRE(c.diag, c.sup, c.pt, x);
      ASSERT_EQ(x.size(), seule.size());
      EXPECT_EQ(0, std::memcmp(x.data(), seule.data(), x.size() * sizeof(double)));
    }
  }
}

// ---- pivot tests ------------------------------------------------------------

TEST(MatSymCiel, ChaineFlottanteEstSinguliereALaBonneEquation) {
  // Nodes 1-4 held at node 1, nodes 5-7 joined together but held nowhere,
  // nodes 8-10 held at node 10: the factorisation stops at equation 7 (last
  // node of the free group), whatever the bars' stiffnesses.
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> u(1e6, 1e9);
  Ciel c(1, 10);
  std::vector<std::vector<std::int32_t>> el{{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {8, 9}, {9, 10}, {1}, {10}};
  c.dimensionner(el);
  for (std::size_t e = 0; e + 2 < el.size(); ++e) {
    const double k = u(gen);
    MAT_SYM_ASSEMBLE_MR_BLOCS(el[e], 1, std::vector<double>{k, -k, k}, c.diag, c.sup, c.pt);
  }
  for (std::size_t e = el.size() - 2; e < el.size(); ++e)
    MAT_SYM_ASSEMBLE_MR_BLOCS(el[e], 1, std::vector<double>{1e14}, c.diag, c.sup, c.pt);
  const auto diag_avant = c.diag;
  int code, eq;
  MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq);
  EXPECT_EQ(code, MAT_SYM_SINGULIERE);
  EXPECT_EQ(eq, 7);
  // Columns after the stop keep their assembled terms.
  for (int j = 8; j <= 10; ++j) EXPECT_EQ(c.diag[j - 1], diag_avant[j - 1]);
}

TEST(MatSymCiel, CadreSansAppuiEstSingulier) {
  // Plane frame chain (NDL = 3, u v rotation) of prismatic beams with no
  // support: three rigid-body modes; the elimination meets the first of them
  // at the last node, direction u (axial translation), equation 3*6 + 1.
  const int nb = 6, ndl = 3;
  const double E = 2.1e11, A = 0.01, I = 1e-4, h = 2.0;
  Ciel c(ndl, nb + 1);
  std::vector<std::vector<std::int32_t>> el;
  for (int i = 1; i <= nb; ++i) el.push_back({i, i + 1});
  c.dimensionner(el);
  Dense ke(6);
  const double a = E * A / h, b = 12 * E * I / (h * h * h), cc = 6 * E * I / (h * h),
               d = 4 * E * I / h, e = 2 * E * I / h;
  const double vals[6][6] = {{a, 0, 0, -a, 0, 0},      {0, b, cc, 0, -b, cc},
                             {0, cc, d, 0, -cc, e},    {-a, 0, 0, a, 0, 0},
                             {0, -b, -cc, 0, b, -cc},  {0, cc, e, 0, -cc, d}};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) ke(i + 1, j + 1) = vals[i][j];
  for (const auto& r : el)
    MAT_SYM_ASSEMBLE_MR_BLOCS(r, ndl, en_blocs(ke.a, 2, ndl), c.diag, c.sup, c.pt);
  int code, eq;
  BilanPivots bilan;
  MAT_SYM_TRIANGULARISER(c.diag, c.sup, c.pt, code, eq, &bilan);
  EXPECT_EQ(code, MAT_SYM_SINGULIERE);
  EXPECT_EQ(eq, 19);
}

TEST(MatSymCiel, SeuilsDePivot) {
  struct Cas {
    const char* nom;
    std::vector<double> diag;  // diagonal matrix (no terms above the diagonal)
    int code, eq;
  };
  const double nan = std::nan("");
  const Cas cas[] = {
      {"premier pivot 1e-20", {1e-20, 1.0}, MAT_SYM_SINGULIERE, 1},
      {"seul pivot 1e-15", {1e-15}, MAT_SYM_OK, 0},
      {"pivot 1e-10 plus loin", {1.0, 1e-10, 1.0}, MAT_SYM_PIVOT_FAIBLE, 2},
      {"pivot 1e-20 plus loin", {1.0, 1e-20, 1.0}, MAT_SYM_SINGULIERE, 2},
      {"pivot negatif", {1.0, -5.0}, MAT_SYM_OK, 0},
      {"pivot non numerique", {1.0, nan, 1.0}, MAT_SYM_SINGULIERE, 2},
      {"deux petits pivots", {1, 1, 1, 1, 1, 1, 1e-12, 1, 1, 1, 1, 1e-15, 1}, MAT_SYM_PIVOT_FAIBLE, 12},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const int n = int(k.diag.size());
    std::vector<std::int32_t> pt(n + 1, 1);
    std::vector<double> diag = k.diag, sup;
    int code = -1, eq = -1;
    MAT_SYM_TRIANGULARISER(diag, sup, pt, code, eq);
    EXPECT_EQ(code, k.code);
    EXPECT_EQ(eq, k.eq);
    if (k.eq == 1) {
      EXPECT_EQ(diag[0], k.diag[0]);
    }
  }
}

TEST(MatSymCiel, PivotJugeParRapportASaDiagonale) {
  // [[s, s], [s, s (1 + r)]]: the second pivot is s r, left of a diagonal
  // s (1 + r). With s = 2^20 and r = 2^-k every term is exact, and the pivot
  // s r >= 2^-33 lies above both absolute thresholds: only the fraction r
  // left of the diagonal decides. At the round-off floor (r ~ 1e-15) it is a
  // mechanism and stops; r = 2^-37 ~ 7.3e-12, the loss of a stiff link beside
  // a soft beam, and r down to 2^-44 ~ 5.7e-14 only warn; from 2^-26 on
  // (fewer than 8 digits lost) nothing is said.
  struct Cas { int k; int code; };
  for (const Cas& c : {Cas{50, MAT_SYM_SINGULIERE}, Cas{47, MAT_SYM_SINGULIERE},
                       Cas{44, MAT_SYM_PIVOT_FAIBLE}, Cas{37, MAT_SYM_PIVOT_FAIBLE},
                       Cas{27, MAT_SYM_PIVOT_FAIBLE}, Cas{26, MAT_SYM_OK}, Cas{20, MAT_SYM_OK}}) {
    SCOPED_TRACE(c.k);
    const double s = std::ldexp(1.0, 20), r = std::ldexp(1.0, -c.k);
    std::vector<std::int32_t> pt{1, 1, 2};
    std::vector<double> diag{s, s * (1 + r)}, sup{s};
    int code, eq;
    BilanPivots bilan;
    MAT_SYM_TRIANGULARISER(diag, sup, pt, code, eq, &bilan);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(eq, c.code == MAT_SYM_OK ? 0 : 2);
    EXPECT_GT(std::fabs(diag[1]), 1e-10);  // the absolute tests alone would pass it
    EXPECT_DOUBLE_EQ(bilan.chute_min, r / (1 + r));
    EXPECT_EQ(bilan.eq_chute_min, 2);
  }
}

TEST(MatSymCiel, PivotsNegatifsComptes) {
  // diag(2, -1, -3) coupled: the inertia is kept by the pivots, so an
  // indefinite matrix shows its negative eigenvalues as negative pivots.
  Dense d(3);
  const double v[3][3] = {{4, 1, 0}, {1, -2, 1}, {0, 1, -3}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) d(i + 1, j + 1) = v[i][j];
  std::vector<std::int32_t> pt(4);
  MAT_SYM_ALLOC_LCIEL(d.a, 3, pt);
  std::vector<double> diag(3), sup(pt[3] - 1);
  MAT_SYM_TRANSFORM_LCIEL(d.a, 3, diag, sup, pt);
  int code, eq;
  BilanPivots bilan;
  MAT_SYM_TRIANGULARISER(diag, sup, pt, code, eq, &bilan);
  EXPECT_EQ(code, MAT_SYM_OK);
  EXPECT_EQ(bilan.nb_negatifs, 2);
  EXPECT_EQ(bilan.eq_negatif, 2);
  std::vector<double> x{1, 2, 3};
  MAT_SYM_RESOUDRE(diag, sup, pt, x);
  EXPECT_LT(ecart_relatif(x, solve_dense(d, {1, 2, 3})), 1e-14);
}

TEST(MatSymCiel, ColonneDeHauteurNulleGardeSaDiagonale) {
  std::vector<std::int32_t> pt{1, 1, 2, 2};  // column 3 has height 0
  std::vector<double> diag{4, 5, 7}, sup{2};
  int code, eq;
  MAT_SYM_TRIANGULARISER(diag, sup, pt, code, eq);
  EXPECT_EQ(diag[2], 7);
  std::vector<double> b{0, 0, 14};
  MAT_SYM_RESOUDRE(diag, sup, pt, b);
  EXPECT_EQ(b, (std::vector<double>{0, 0, 2}));
}

// ---- sums, scaling, dense conversion ----------------------------------------

TEST(MatSymCiel, SommePondereeSurLeProfilFusionne) {
  auto s1 = systeme_aleatoire(2, 12, 2, 21);
  auto s2 = systeme_aleatoire(2, 12, 5, 22);
  Ciel& c1 = s1.ciel;
  Ciel& c2 = s2.ciel;
  std::vector<std::int32_t> pt(c1.neq + 1);
  MAT_SYM_ALLOC_MAT_LCIEL(c1.pt, c2.pt, pt);
  std::vector<double> diag(c1.neq), sup(pt[c1.neq] - 1);
  int ier = -1;
  MAT_SYM_ADDITIONNER(c1.diag, c1.sup, c1.pt, c2.diag, c2.sup, c2.pt, 2.0, -0.5, diag, sup, pt, ier);
  ASSERT_EQ(ier, MAT_SYM_OK);
  Ciel r(2, 12);
  r.pt = pt, r.diag = diag, r.sup = sup;
  for (int i = 1; i <= c1.neq; ++i)
    for (int j = i; j <= c1.neq; ++j)
      EXPECT_DOUBLE_EQ(r.terme(i, j), 2.0 * s1.dense(i, j) - 0.5 * s2.dense(i, j)) << i << "," << j;

  // In place into the result, whose profile holds both (K += KG).
  MAT_SYM_ADDITIONNER(r.diag, r.sup, r.pt, c1.diag, c1.sup, c1.pt, 1.0, 1.0, r.diag, r.sup, r.pt, ier);
  ASSERT_EQ(ier, MAT_SYM_OK);
  for (int i = 1; i <= c1.neq; ++i)
    for (int j = i; j <= c1.neq; ++j)
      EXPECT_NEAR(r.terme(i, j), 3.0 * s1.dense(i, j) - 0.5 * s2.dense(i, j), 1e-13 * 20);

  // A result profile too short: refused, nothing written.
  std::vector<double> d1 = c1.diag, p1 = c1.sup;
  std::vector<std::int32_t> t1 = c1.pt;
  MAT_SYM_ADDITIONNER(d1, p1, t1, c2.diag, c2.sup, c2.pt, 1.0, 1.0, d1, p1, t1, ier);
  EXPECT_EQ(ier, MAT_SYM_PROFIL_INSUFFISANT);
  EXPECT_EQ(d1, c1.diag);
  EXPECT_EQ(p1, c1.sup);
  EXPECT_EQ(t1, c1.pt);
}

TEST(MatSymCiel, MiseALEchelle) {
  std::vector<double> diag{1, 2}, sup{3};
  MAT_SYM_MULTIPLIER_SCAL(-2.0, diag, sup, diag, sup);
  EXPECT_EQ(diag, (std::vector<double>{-2, -4}));
  EXPECT_EQ(sup, (std::vector<double>{-6}));
}

TEST(MatSymCiel, ConversionDUneMatricePleine) {
  // Column 5 is (0, 3, 0, 0) above the diagonal: height 3, terms 3, 0, 0;
  // column 3 holds only zeros above its diagonal: height 0.
  Dense d(5);
  for (int i = 1; i <= 5; ++i) d(i, i) = 10 + i;
  d(2, 5) = d(5, 2) = 3;
  d(1, 2) = d(2, 1) = 1;
  d(3, 4) = d(4, 3) = std::nan("");
  std::vector<std::int32_t> pt(6);
  MAT_SYM_ALLOC_LCIEL(d.a, 5, pt);
  EXPECT_EQ(pt, (std::vector<std::int32_t>{1, 1, 2, 2, 3, 6}));
  std::vector<double> diag(5), sup(5, 9.0);
  MAT_SYM_TRANSFORM_LCIEL(d.a, 5, diag, sup, pt);
  EXPECT_EQ(diag, (std::vector<double>{11, 12, 13, 14, 15}));
  EXPECT_EQ(sup[0], 1);
  EXPECT_TRUE(std::isnan(sup[1]));
  EXPECT_EQ((std::vector<double>(sup.begin() + 2, sup.end())), (std::vector<double>{3, 0, 0}));
}

// The factors a caller keeps for a later run: K = [[4, 2], [2, 5]] gives
// D = (4, 4), U12 = 0.5 by hand. Each step factorises with a keeper (g, h)
// or none, and says whether the kept factors were taken: K kept by g, then
// taken from g; K without a keeper and K with another keeper h factorised
// (no factors are kept but by their keeper); the same profile with K22 = 6
// (D2 = 5), the same diagonal with K12 = 1 (D2 = 4.75, U12 = 0.25) and a
// longer profile with the same first terms get their own factors, each
// kept by g in place of the one before, so that K is factorised again after
// them, and taken again after that.
TEST(MatSymCiel, FacteursGardesParLeurDetenteurPourLesMemesTermes) {
  struct Matrice {
    std::vector<std::int32_t> pt;
    std::vector<double> diag, sup, diag_facteur, sup_facteur;
  };
  const Matrice k{{1, 1, 2}, {4, 5}, {2}, {4, 4}, {0.5}};
  const Matrice k22{{1, 1, 2}, {4, 6}, {2}, {4, 5}, {0.5}};
  const Matrice k12{{1, 1, 2}, {4, 5}, {1}, {4, 4.75}, {0.25}};
  const Matrice longue{{1, 1, 2, 2}, {4, 5, 3}, {2}, {4, 4, 3}, {0.5}};
  FacteursGardes g, h;
  struct Pas {
    const char* nom;
    const Matrice* m;
    FacteursGardes* gardes;
    bool pris;
  };
  const Pas pas[] = {
      {"K garde par g", &k, &g, false},
      {"K repris de g", &k, &g, true},
      {"K sans detenteur", &k, nullptr, false},
      {"K garde par h", &k, &h, false},
      {"K22 = 6", &k22, &g, false},
      {"K12 = 1", &k12, &g, false},
      {"K apres K12 = 1", &k, &g, false},
      {"profil plus long", &longue, &g, false},
      {"K apres eux", &k, &g, false},
      {"K repris encore", &k, &g, true},
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.nom);
    const int avant = p.gardes != nullptr ? p.gardes->nb_prises() : 0;
    std::vector<double> diag = p.m->diag, sup = p.m->sup;
    int code = -1, eq = -1;
    MAT_SYM_TRIANGULARISER(diag, sup, p.m->pt, code, eq, nullptr, p.gardes);
    EXPECT_EQ(code, MAT_SYM_OK);
    EXPECT_EQ(diag, p.m->diag_facteur);
    EXPECT_EQ(sup, p.m->sup_facteur);
    if (p.gardes != nullptr) {
      EXPECT_EQ(p.gardes->nb_prises(), avant + (p.pris ? 1 : 0));
      EXPECT_TRUE(p.gardes->tenus());
    }
  }
  EXPECT_EQ(g.nb_prises(), 2);
  EXPECT_EQ(h.nb_prises(), 0);
  g.oublier();
  EXPECT_FALSE(g.tenus());
}

// A kept factorisation that warned gives back its code, equation and
// pivots' bilan: [[s, s], [s, s (1 + r)]] with r = 2^-37 loses 37 bits at
// its second pivot; one kept without its bilan is not taken by a call that
// asks for it. A singular matrix is not kept: the second call factorises it
// again and stops at the same column.
TEST(MatSymCiel, FacteursGardesAvecLeurCodeEtLeurBilan) {
  const double s = std::ldexp(1.0, 20), r = std::ldexp(1.0, -37);
  FacteursGardes g;
  const std::vector<std::int32_t> pt{1, 1, 2};
  for (int fois = 1; fois <= 2; ++fois) {
    SCOPED_TRACE(fois);
    std::vector<double> diag{s, s * (1 + r)}, sup{s};
    int code = -1, eq = -1;
    BilanPivots bilan;
    MAT_SYM_TRIANGULARISER(diag, sup, pt, code, eq, &bilan, &g);
    EXPECT_EQ(code, MAT_SYM_PIVOT_FAIBLE);
    EXPECT_EQ(eq, 2);
    EXPECT_EQ(diag, (std::vector<double>{s, s * r}));
    EXPECT_DOUBLE_EQ(bilan.chute_min, r / (1 + r));
    EXPECT_EQ(bilan.eq_chute_min, 2);
    EXPECT_EQ(g.nb_prises(), fois - 1);
  }
  FacteursGardes sans_bilan;
  BilanPivots demande;
  for (BilanPivots* bilan : {static_cast<BilanPivots*>(nullptr), &demande}) {
    std::vector<double> diag{4, 5}, sup{2};
    int code = -1, eq = -1;
    MAT_SYM_TRIANGULARISER(diag, sup, pt, code, eq, bilan, &sans_bilan);
    EXPECT_EQ(diag, (std::vector<double>{4, 4}));
  }
  EXPECT_EQ(sans_bilan.nb_prises(), 0);
  FacteursGardes singuliere;
  for (int fois = 1; fois <= 2; ++fois) {
    std::vector<double> diag{1, 1}, sup{1};
    int code = -1, eq = -1;
    MAT_SYM_TRIANGULARISER(diag, sup, pt, code, eq, nullptr, &singuliere);
    EXPECT_EQ(code, MAT_SYM_SINGULIERE);
    EXPECT_EQ(eq, 2);
  }
  EXPECT_FALSE(singuliere.tenus());
  EXPECT_EQ(singuliere.nb_prises(), 0);
}
