// Natural modes of a continuous deck modelled as a plane beam of 20,000
// nodes (60,000 equations, elements of 5 cm) on a hinge every 1,000 nodes
// (spans of 50 m; held along the deck at its first node only, so the first
// mode is the axial one, c / 4L = 1.78 Hz, then bending from 2.6 Hz): K, KC and M in the
// kernel stores. Times the mass products of a block of q = 28 vectors (the
// subspace of 20 modes, column sweeps over M's profile) and a subspace run
// of the first 20 modes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

namespace {

constexpr int NN = 20000, PAS_APPUI = 1000;
constexpr double L = 0.05, EI = 2.1e11 * 2.0, EA = 2.1e11 * 6.0, MBAR = 25000.0;

// A symmetric 6 x 6 element matrix (rows of k) as three NDL blocks.
std::vector<double> blocs(const double k[6][6]) {
  std::vector<double> b;
  const int paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
  for (const auto& p : paires)
    for (int l = 0; l < 3; ++l)
      for (int m = 0; m < 3; ++m) b.push_back(k[p[0] * 3 + m][p[1] * 3 + l]);
  return b;
}

struct Tablier {
  VUES::BlocTravail bloc{std::int64_t(32) << 20};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  std::vector<char> bloque = std::vector<char>(3 * NN, 0);

  Tablier() {
    using namespace QOR_M6_MATRICE;
    namespace N6 = QOR_N6_MATRICE;
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(210, NN, NN, NN / PAS_APPUI + 1, ier, KB, WB);
    const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L, e = 2 * EI / L;
    const double k[6][6] = {{a, 0, 0, -a, 0, 0}, {0, b, c, 0, -b, c},   {0, c, d, 0, -c, e},
                            {-a, 0, 0, a, 0, 0}, {0, -b, -c, 0, b, -c}, {0, c, e, 0, -c, d}};
    const double m = MBAR * L, f = m * L;
    const double mm[6][6] = {{m / 3, 0, 0, m / 6, 0, 0},
                             {0, 13 * m / 35, 11 * f / 210, 0, 9 * m / 70, -13 * f / 420},
                             {0, 11 * f / 210, f * L / 105, 0, 13 * f / 420, -f * L / 140},
                             {m / 6, 0, 0, m / 3, 0, 0},
                             {0, 9 * m / 70, 13 * f / 420, 0, 13 * m / 35, -11 * f / 210},
                             {0, -13 * f / 420, -f * L / 140, 0, -11 * f / 210, f * L / 105}};
    std::vector<std::int32_t> appuis;
    for (int n = 1; n <= NN; n += PAS_APPUI - 1) appuis.push_back(n);
    auto profil = [&](auto maj, auto maj1) {
      for (int n = 1; n < NN; ++n) maj(std::array<std::int32_t, 2>{n, n + 1}, KB);
      for (auto r : appuis) maj1(r, KB);
    };
    M6_MAT_K_ALLOUER_DEB_COLS(KB, ier);
    profil(GEN_MAJ_H_COLS, GEN_MAJ_H_COLS_1_NOEUD);
    M6_MAT_K_FIN_MAJ_H_COLS(KB, WB, ier);
    const auto kb = blocs(k);
    for (int n = 1; n < NN; ++n) GEN_ASSEMBLE_MR_BLOCS(std::array<std::int32_t, 2>{n, n + 1}, kb, KB, WB);
    const double p = 1e8 * M6_MAT_K_MAX_DIAG(KB, WB);
    for (std::size_t i = 0; i < appuis.size(); ++i) {
      const bool u = i == 0;
      GEN_ASSEMBLE_MR(appuis[i], std::vector<double>{u ? p : 0, 0, 0, 0, p, 0, 0, 0, 0}, KB, WB);
      bloque[std::size_t(3 * (appuis[i] - 1) + 1)] = 1;
      if (u) bloque[std::size_t(3 * (appuis[i] - 1))] = 1;
    }
    M6_MAT_K_CONDITIONNER(ier, KB, WB);
    M6_MAT_KC_ALLOUER_DEB_COLS(KB, ier);
    profil(GEN_MAJ_KC_H_COLS, GEN_MAJ_KC_H_COLS_1_NOEUD);
    M6_MAT_KC_FIN_MAJ_H_COLS(KB, WB, ier);
    M6_MAT_K_COPIER_KC(KB, WB, ier);
    N6::N6_MAT_M_ALLOUER_DEB_COLS(KB, ier);
    profil(N6::GEN_MAJ_H_COLS, N6::GEN_MAJ_H_COLS_1_NOEUD);
    N6::N6_MAT_M_FIN_MAJ_H_COLS(KB, WB, ier);
    const auto mb = blocs(mm);
    for (int n = 1; n < NN; ++n) N6::GEN_ASSEMBLE_MR_BLOCS(std::array<std::int32_t, 2>{n, n + 1}, mb, KB, WB);
    for (std::size_t i = 0; i < appuis.size(); ++i)
      N6::N6_MAT_M_ANNULE_MR(appuis[i], std::array<bool, 3>{i == 0, true, false}, KB, WB);
  }

  QOR_D1_RESOL::Operateurs operateurs() {
    QOR_D1_RESOL::Operateurs op;
    op.ndl = 3;
    op.ndof = 3 * NN;
    op.bloque = bloque;
    op.nb_masse_non_nul = int(QOR_N6_MATRICE::QOR_N6_MAT_M_NB_MASSE_NON_NUL(KB, WB));
    op.resoudre_k = [this](std::span<double> f, int& ier, bool& sains) {
      using namespace QOR_M6_MATRICE;
      static std::vector<std::int32_t> rgs = [] {
        std::vector<std::int32_t> r(NN);
        for (int i = 0; i < NN; ++i) r[std::size_t(i)] = i + 1;
        return r;
      }();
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

Tablier& tablier() {
  static Tablier t;
  return t;
}

void BM_ProduitsMasse(benchmark::State& st) {
  Tablier& t = tablier();
  const int q = 28;
  std::vector<double> x(std::size_t(3 * NN * q)), y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = double(i % 97) / 97.0;
  for (auto _ : st) {
    QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER_MAT(x, y, q, t.KB, t.WB);
    benchmark::DoNotOptimize(y.data());
  }
}
BENCHMARK(BM_ProduitsMasse)->Unit(benchmark::kMillisecond);

void BM_SousEspace20Modes(benchmark::State& st) {
  Tablier& t = tablier();
  const auto op = t.operateurs();
  QOR_D1_RESOL::Parametres par;
  par.itmax = 30;
  for (auto _ : st) {
    QOR_D1_RESOL::Modes modes;
    int ier = 0;
    QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 20, {}, modes, ier);
    st.counters["modes"] = modes.nb_mode_calc;
    st.counters["f1_Hz"] = modes.periode[0] > 0 ? 1.0 / modes.periode[0] : 0.0;
  }
}
BENCHMARK(BM_SousEspace20Modes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
