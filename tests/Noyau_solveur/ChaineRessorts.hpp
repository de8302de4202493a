// A chain of springs and masses in a kernel zone, for the damping-matrix and
// effective-stiffness tests: each "bar" joins two nodes by an independent
// spring in each of the three directions of a plane frame (stiffness k[d]),
// with its mass m[d] lumped (half at each end) or consistent (m/3, m/6),
// the first node of the chain held by a rigid support in all directions
// (K's penalty, M zeroed there). K and M are assembled in the kernel's
// stores from these element matrices and, independently, as dense matrices
// in the equation numbering; the natural modes of the free degrees of
// freedom come from the tests' dense generalised eigen solver,
// mass-normalised.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <span>
#include <vector>

#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "Noyau_double/QOR_P6_MATRICE.hpp"
#include "../Exemples/ModesDenses.hpp"
#include "ZoneSolveur.hpp"

namespace chaine {

using Dense = std::vector<std::vector<double>>;

inline Dense zeros(std::size_t n) { return Dense(n, std::vector<double>(n, 0.0)); }

// x := A^-1 b, dense.
using ossature_dense::resoudre;

inline double forme(const Dense& a, const std::vector<double>& x, const std::vector<double>& y) {
  double s = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i)
    for (std::size_t j = 0; j < y.size(); ++j) s += x[i] * a[i][j] * y[j];
  return s;
}

struct Chaine {
  static constexpr int NDL = 3;
  ZoneSolveur z;
  std::vector<std::int32_t> noeuds;  // the chain's node ranks in order; bar b joins noeuds[b-1], noeuds[b]
  std::array<double, 3> k, m{100.0, 70.0, 40.0};  // spring stiffnesses, bar masses by direction
  double penalite = 0.0;
  Dense K, M;                         // dense, the equation numbering (K with its penalty, M zeroed at the support)
  std::vector<double> w;              // circular frequencies of the free dofs' modes
  std::vector<std::vector<double>> phi;  // their shapes, NEQ values, mass-normalised
  int neq = 0;

  Chaine(std::vector<std::int32_t> chaine, bool coherente, std::array<double, 3> raideurs = {1.0e6, 2.5e6, 4.0e6})
      : z(int(chaine.size()), 210, 1 << 18), noeuds(std::move(chaine)), k(raideurs) {
    const int nn = int(noeuds.size());
    neq = NDL * nn;
    int ier = -1;
    for (int n = 1; n <= nn; ++n)
      QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, std::vector<double>{double(n), 0.0}, ier, z.KB, z.WB);
    for (int b = 1; b < nn; ++b) {
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(b, std::array<int, 2>{noeuds[b - 1], noeuds[b]}, ier, z.KB, z.WB);
      EXPECT_EQ(ier, 0);
      QOR_M5_BARRES::M5_BAR_FIXER_FORME(b, 100, false, 0, z.KB);  // constant section
      QOR_M5_BARRES::M5_BAR_FIXER_ACTIVATION(b, true, z.KB);
    }
    QOR_G3_APPUIS::QOR_G3_APPUI_CREER_RIGIDE(1, noeuds[0], std::array<bool, 3>{true, true, true}, ier, z.KB);
    QOR_G3_APPUIS::QOR_G3_APPUI_ACTIVER(1, ier, z.KB);
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_ALLOC_NOUVEAUX(ier, z.KB, z.WB);
    EXPECT_EQ(ier, 0);

    const auto kb = blocs(k, -1.0, 1.0);
    const auto mb = coherente ? blocs({m[0] / 3, m[1] / 3, m[2] / 3}, 0.5, 1.0) : blocs({m[0] / 2, m[1] / 2, m[2] / 2}, 0.0, 1.0);
    using namespace QOR_M6_MATRICE;
    M6_MAT_K_ALLOUER_DEB_COLS(z.KB, ier);
    for (int b = 1; b < nn; ++b) GEN_MAJ_H_COLS(paire(b), z.KB);
    GEN_MAJ_H_COLS_1_NOEUD(noeuds[0], z.KB);
    M6_MAT_K_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
    EXPECT_EQ(ier, 0);
    for (int b = 1; b < nn; ++b) GEN_ASSEMBLE_MR_BLOCS(paire(b), kb, z.KB, z.WB);
    penalite = 1e5 * k[2] * 2;
    std::vector<double> pen(9, 0.0);
    for (int d = 0; d < 3; ++d) pen[std::size_t(d * 3 + d)] = penalite;
    GEN_ASSEMBLE_MR(noeuds[0], pen, z.KB, z.WB);
    QOR_M3_APPUIS::M3_APPUI_FIXER_RIGIDITE_APR(penalite, z.KB, z.WB);
    namespace N6 = QOR_N6_MATRICE;
    N6::N6_MAT_M_ALLOUER_DEB_COLS(z.KB, ier);
    for (int b = 1; b < nn; ++b) N6::GEN_MAJ_H_COLS(paire(b), z.KB);
    N6::N6_MAT_M_FIN_MAJ_H_COLS(z.KB, z.WB, ier);
    EXPECT_EQ(ier, 0);
    for (int b = 1; b < nn; ++b) N6::GEN_ASSEMBLE_MR_BLOCS(paire(b), mb, z.KB, z.WB);
    N6::N6_MAT_M_ANNULE_MR(noeuds[0], std::array<bool, 3>{true, true, true}, z.KB, z.WB);

    // The same matrices, dense.
    K = zeros(std::size_t(neq));
    M = zeros(std::size_t(neq));
    for (int b = 1; b < nn; ++b)
      for (int d = 0; d < NDL; ++d) {
        const std::size_t i = eq(noeuds[b - 1], d), j = eq(noeuds[b], d);
        K[i][i] += k[d], K[j][j] += k[d], K[i][j] -= k[d], K[j][i] -= k[d];
        const double a = coherente ? m[d] / 3 : m[d] / 2, c = coherente ? m[d] / 6 : 0.0;
        M[i][i] += a, M[j][j] += a, M[i][j] += c, M[j][i] += c;
      }
    for (int d = 0; d < NDL; ++d) {
      const std::size_t s = eq(noeuds[0], d);
      K[s][s] += penalite;
      for (int e = 0; e < neq; ++e) M[s][std::size_t(e)] = M[std::size_t(e)][s] = 0.0;
    }
    modes();
  }

  std::size_t eq(std::int32_t rang, int d) const { return std::size_t(NDL * (rang - 1) + d); }
  std::vector<std::int32_t> paire(int b) const { return {noeuds[std::size_t(b - 1)], noeuds[std::size_t(b)]}; }

  // The three blocks of a two-node element whose every direction is a
  // scalar element: a[d] on the diagonals, croise * a[d] on the crossed
  // block, NDL x NDL x 3 column-major.
  static std::vector<double> blocs(const std::array<double, 3>& a, double croise, double diag) {
    std::vector<double> b(27, 0.0);
    for (int d = 0; d < 3; ++d) {
      b[std::size_t(d * 3 + d)] = diag * a[std::size_t(d)];
      b[std::size_t(9 + d * 3 + d)] = croise * a[std::size_t(d)];
      b[std::size_t(18 + d * 3 + d)] = diag * a[std::size_t(d)];
    }
    return b;
  }

  // The modes of the free dofs (every node but the supported one).
  void modes() {
    std::vector<std::size_t> libres;
    for (int e = 0; e < neq; ++e)
      if (std::size_t(e) / NDL != std::size_t(noeuds[0] - 1)) libres.push_back(std::size_t(e));
    const std::size_t n = libres.size();
    Dense Kf = zeros(n), Mf = zeros(n);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        Kf[i][j] = K[libres[i]][libres[j]];
        Mf[i][j] = M[libres[i]][libres[j]];
      }
    const auto paires = modes_denses::generalise(Kf, Mf);
    w.clear();
    phi.clear();
    for (std::size_t k = 0; k < n; ++k) {
      w.push_back(std::sqrt(paires.lambda[k]));
      std::vector<double> full(std::size_t(neq), 0.0);
      for (std::size_t i = 0; i < n; ++i) full[libres[i]] = paires.x[k][i];
      phi.push_back(full);
    }
  }

  double periode(int i) const { return 2.0 * std::numbers::pi / w[std::size_t(i - 1)]; }
};

// The damping definitions, the bars' materials and the modes of a chain.
struct Source : QOR_P6_MATRICE::SourceAmortissement {
  const Chaine& ch;
  std::map<std::int32_t, QOR_P6_MATRICE::DefinitionC> defs;
  std::map<std::int32_t, std::vector<double>> ksi;  // ratios by mode, weighted
  std::vector<std::int32_t> barres;
  int nb = -1;  // modes given (all by default)
  bool energie_table = false;
  explicit Source(const Chaine& c) : ch(c) {}
  void definitions(std::vector<std::int32_t>& n, int& ier) const override {
    n.clear();
    for (const auto& d : defs) n.push_back(d.first);
    ier = 0;
  }
  void numeros_barres(std::vector<std::int32_t>& n, int& ier) const override { n = barres, ier = 0; }
  void definition(std::int32_t num, QOR_P6_MATRICE::DefinitionC& d, int& ier) const override { d = defs.at(num), ier = 0; }
  void table_modale(std::int32_t num, const QOR_P6_MATRICE::DefinitionC& d, QOR_P6_MATRICE::TableModaleC& t, int& ier) const override {
    t.energie = d.energie && energie_table;
    t.ksi = ksi.at(num);
    t.dernier_mode = int(t.ksi.size());
    ier = 0;
  }
  int nb_modes() const override { return nb < 0 ? int(ch.w.size()) : nb; }
  double periode(int i) const override { return ch.periode(i); }
  void forme(int i, std::span<double> phi) const override {
    std::copy(ch.phi[std::size_t(i - 1)].begin(), ch.phi[std::size_t(i - 1)].end(), phi.begin());
  }
};

}  // namespace chaine
