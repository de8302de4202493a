// Skyline matrix on a plane frame: a rectangular grid of beams `etages`
// levels high and `travees` bays long, nodes numbered level by level within
// each column line (the short direction first), so the half band is about
// 3 (etages + 1) equations. The bottom nodes are clamped by stiff springs.
// Reports the times of sizing + assembly, factorisation, one solve and one
// product, with the number of equations and the profile length.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Noyau_double/MAT_SYM_CIEL.hpp"

using namespace MAT_SYM_CIEL;

namespace {

struct Cadre {
  int ndl = 3, neq = 0;
  std::vector<std::array<std::int32_t, 2>> barres;
  std::vector<std::int32_t> appuis;
  std::vector<std::array<double, 2>> directions;  // (cos, sin) of each bar
};

Cadre cadre(int etages, int travees) {
  Cadre c;
  const int haut = etages + 1;
  auto rang = [&](int colonne, int niveau) { return colonne * haut + niveau + 1; };
  for (int col = 0; col <= travees; ++col) {
    c.appuis.push_back(rang(col, 0));
    for (int niv = 0; niv < etages; ++niv) {
      c.barres.push_back({rang(col, niv), rang(col, niv + 1)});
      c.directions.push_back({0.0, 1.0});
    }
    if (col < travees)
      for (int niv = 1; niv <= etages; ++niv) {
        c.barres.push_back({rang(col, niv), rang(col + 1, niv)});
        c.directions.push_back({1.0, 0.0});
      }
  }
  c.neq = 3 * haut * (travees + 1);
  return c;
}

// Prismatic beam (u, v, rotation) in global axes, as MR_BLOCS (3 blocks).
std::vector<double> blocs_poutre(double cs, double sn) {
  const double E = 3.5e10, A = 0.2, I = 4e-3, L = 4.0;
  const double a = E * A / L, b = 12 * E * I / (L * L * L), c = 6 * E * I / (L * L),
               d = 4 * E * I / L, e = 2 * E * I / L;
  const double kl[6][6] = {{a, 0, 0, -a, 0, 0},     {0, b, c, 0, -b, c},  {0, c, d, 0, -c, e},
                           {-a, 0, 0, a, 0, 0},     {0, -b, -c, 0, b, -c}, {0, c, e, 0, -c, d}};
  const double t[3][3] = {{cs, sn, 0}, {-sn, cs, 0}, {0, 0, 1}};  // local = t * global
  double kg[6][6] = {};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      double s = 0;
      for (int p = 0; p < 6; ++p)
        for (int q = 0; q < 6; ++q) {
          const double ti = (p / 3 == i / 3) ? t[p % 3][i % 3] : 0.0;
          const double tj = (q / 3 == j / 3) ? t[q % 3][j % 3] : 0.0;
          s += ti * kl[p][q] * tj;
        }
      kg[i][j] = s;
    }
  std::vector<double> blocs;
  const int paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};  // (row node, column node)
  for (const auto& pr : paires)
    for (int l = 0; l < 3; ++l)
      for (int m = 0; m < 3; ++m) blocs.push_back(kg[pr[0] * 3 + m][pr[1] * 3 + l]);
  return blocs;
}

struct Matrice {
  std::vector<std::int32_t> pt;
  std::vector<double> diag, sup;
};

Matrice assembler(const Cadre& c) {
  Matrice m;
  m.pt.assign(c.neq + 1, 0);
  for (const auto& b : c.barres) MAT_SYM_MAJ_H_COLS(3, b, m.pt);
  for (std::int32_t r : c.appuis) MAT_SYM_MAJ_H_COLS(3, std::span<const std::int32_t>(&r, 1), m.pt);
  std::int64_t nterms = 0;
  MAT_SYM_FIN_MAJ_H_COLS(c.neq, m.pt, nterms);
  m.diag.assign(c.neq, 0.0);
  m.sup.assign(nterms, 0.0);
  const auto horizontale = blocs_poutre(1.0, 0.0), verticale = blocs_poutre(0.0, 1.0);
  for (std::size_t i = 0; i < c.barres.size(); ++i)
    MAT_SYM_ASSEMBLE_MR_BLOCS(c.barres[i], 3, c.directions[i][0] > 0.5 ? horizontale : verticale,
                              m.diag, m.sup, m.pt);
  const std::vector<double> ressort{1e15, 0, 0, 0, 1e15, 0, 0, 0, 1e15};
  for (std::int32_t r : c.appuis)
    MAT_SYM_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t>(&r, 1), 3, ressort, m.diag, m.sup, m.pt);
  return m;
}

std::vector<double> charges(int neq) {
  std::vector<double> b(neq, 0.0);
  for (int i = 0; i < neq; i += 3) b[i + 1] = -1e4;  // vertical load on every node
  return b;
}

void BM_Assemblage(benchmark::State& st) {
  const Cadre c = cadre(int(st.range(0)), int(st.range(1)));
  std::size_t nterms = 0;
  for (auto _ : st) {
    Matrice m = assembler(c);
    nterms = m.sup.size();
    benchmark::DoNotOptimize(m.diag.data());
  }
  st.counters["equations"] = c.neq;
  st.counters["profil"] = double(nterms);
}

void BM_Factorisation(benchmark::State& st) {
  const Cadre c = cadre(int(st.range(0)), int(st.range(1)));
  const Matrice m0 = assembler(c);
  for (auto _ : st) {
    st.PauseTiming();
    Matrice m = m0;
    st.ResumeTiming();
    int code = 0, eq = 0;
    MAT_SYM_TRIANGULARISER(m.diag, m.sup, m.pt, code, eq);
    if (code != MAT_SYM_OK) st.SkipWithError("factorisation");
    benchmark::DoNotOptimize(m.diag.data());
  }
  st.counters["equations"] = c.neq;
  st.counters["profil"] = double(m0.sup.size());
}

void BM_Resolution(benchmark::State& st) {
  const Cadre c = cadre(int(st.range(0)), int(st.range(1)));
  Matrice m = assembler(c);
  int code = 0, eq = 0;
  MAT_SYM_TRIANGULARISER(m.diag, m.sup, m.pt, code, eq);
  const auto b = charges(c.neq);
  for (auto _ : st) {
    auto x = b;
    MAT_SYM_RESOUDRE(m.diag, m.sup, m.pt, x);
    benchmark::DoNotOptimize(x.data());
  }
  st.counters["equations"] = c.neq;
}

void BM_Produit(benchmark::State& st) {
  const Cadre c = cadre(int(st.range(0)), int(st.range(1)));
  const Matrice m = assembler(c);
  const auto x = charges(c.neq);
  std::vector<double> y(c.neq);
  for (auto _ : st) {
    MAT_SYM_MULTIPLIER(m.diag, m.sup, m.pt, x, y);
    benchmark::DoNotOptimize(y.data());
  }
  st.counters["equations"] = c.neq;
}

// (levels, bays): a long low frame (about 30 000 equations, half band 63)
// and a square one of the same size (half band 300).
#define QOR_CADRES ->Args({20, 475})->Args({99, 99})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Assemblage) QOR_CADRES;
BENCHMARK(BM_Factorisation) QOR_CADRES;
BENCHMARK(BM_Resolution) QOR_CADRES;
BENCHMARK(BM_Produit) QOR_CADRES;

}  // namespace
