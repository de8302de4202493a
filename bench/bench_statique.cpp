// Static solution of a generated space frame through the kernel: a tower of
// 1000 levels of 4 x 5 nodes (20,000 nodes, 120,000 equations), beams along
// both directions in every level and columns between levels (51,000 bars),
// the ground level clamped. Nodes are numbered level by level, so the half
// band is about one level (20 nodes x 6 directions).
// Reports: the build of K (element matrices, rotation, assembly, supports,
// conditioning; again in a new work block), the self weight of every bar, the first solve (factorisation and substitution, support
// results and study points), a later solve on the same factors, and the
// number of equations and profile length.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_G7_CHARGES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "tour_geometrie.hpp"

namespace {

using namespace tour_geometrie;

struct Tour {
  VUES::BlocTravail bloc{std::int64_t(28) << 20};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  int nb_barres = 0;
  std::vector<int> lst;

  Tour() {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets() - 8), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(310, NB_NOEUDS, NB_BARRES, NA * NB, ier, KB, WB);
    QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(NIV, ier, KB);
    pour_chaque_noeud([&](int n, double x, double y, double z) {
      const std::array<double, 3> c = {x, y, z};
      QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, c, ier, KB, WB);
    });
    auto barre = [&](int o, int e) {
      const int num = ++nb_barres;
      const int n2[2] = {o, e};
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(num, n2, ier, KB, WB);
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(num, 3.0e7, 1.25e7, ier, KB, WB);
      QOR_C1_CONST::C1_CONST_FIXER(num, 0.16, 0.13, 0.13, 3.6e-3, 2.1e-3, 2.1e-3, 0, 0, 0, ier, KB,
                                   WB);
      QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(num, ier, KB, WB);
    };
    pour_chaque_barre(barre);
    const bool tout[6] = {true, true, true, true, true, true};
    for (int j = 1; j <= NA * NB; ++j) {
      QOR_G3_APPUIS::QOR_G3_APPUI_CREER_RIGIDE(j, j, tout, ier, KB);
      QOR_G3_APPUIS::QOR_G3_APPUI_ACTIVER(j, ier, KB);
    }
    // One study point at mid-length of a column of every level.
    for (int p = 1; p <= NIV - 1; ++p) QOR_G5_POINTS::QOR_G5_CREER_POINT(p, p * 51, 100, 0.5, 402, ier, KB, WB);
    lst.resize(size_t(nb_barres) + 1);
  }

  void construire() {
    int ier = 0, nb = 0;
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, KB, WB);
    if (ier != 0) throw std::runtime_error("construction");
  }
  void charger() {
    QOR_G7_CHARGES::QOR_G7_INIT_CHARGES(KB, WB);
    int ier = 0;
    const std::array<double, 6> vent = {10.0, 5.0, 0, 0, 0, 0};
    for (int n = (NIV - 1) * NA * NB + 1; n <= NIV * NA * NB; ++n)
      QOR_G7_CHARGES::QOR_G7_CHARGER_NOEUD(n, vent, ier, KB, WB);
  }
  void resoudre() {
    int ier = 0, eq = 0;
    bool sains = true;
    QOR_G6_MATRICE::QOR_G6_MAT_K_RESOUDRE(ier, sains, eq, KB, WB);
    if (ier != 0) throw std::runtime_error("resolution");
  }
  double nterms() const {
    const int neq = QOR_M6_MATRICE::LOC_NBRE_EQUATIONS(KB);
    return double(KB.lire(KB.lire(19) + neq) - 1);
  }
};

Tour& tour() {
  static std::unique_ptr<Tour> t = std::make_unique<Tour>();
  return *t;
}

void Compteurs(benchmark::State& state) {
  state.counters["equations"] = double(QOR_M6_MATRICE::LOC_NBRE_EQUATIONS(tour().KB));
  state.counters["profil"] = tour().nterms();
  state.counters["barres"] = double(tour().nb_barres);
}

void BM_ConstructionK(benchmark::State& state) {
  Tour& t = tour();
  for (auto _ : state) t.construire();
  Compteurs(state);
}
BENCHMARK(BM_ConstructionK)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first build of K in a new work block, as in a run: the profile's
// memory is touched for the first time by its zeroing (115 MB here, on the
// pool's threads), then filled by the assembly.
void BM_ConstructionKMemoireNeuve(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<Tour>();
    state.ResumeTiming();
    t->construire();
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  Compteurs(state);
}
BENCHMARK(BM_ConstructionKMemoireNeuve)->Unit(benchmark::kMillisecond)->Iterations(3);

// Factorisation and substitution: each iteration rebuilds K (not timed).
void BM_FactorisationEtResolution(benchmark::State& state) {
  Tour& t = tour();
  for (auto _ : state) {
    state.PauseTiming();
    t.construire();
    t.charger();
    state.ResumeTiming();
    t.resoudre();
  }
  Compteurs(state);
}
BENCHMARK(BM_FactorisationEtResolution)->Unit(benchmark::kMillisecond)->Iterations(3);

// A later solve on the same factors: loads, substitution, support results
// and study points.
void BM_ResolutionSeule(benchmark::State& state) {
  Tour& t = tour();
  t.construire();
  t.charger();
  t.resoudre();
  for (auto _ : state) {
    t.charger();
    t.resoudre();
  }
  Compteurs(state);
}
BENCHMARK(BM_ResolutionSeule)->Unit(benchmark::kMillisecond)->Iterations(5);

// The self weight of every bar (a load case's start, then one distributed
// load a bar: its fixed-end forces and right-hand side), K built once.
void BM_PoidsPropreBarres(benchmark::State& state) {
  Tour& t = tour();
  t.construire();
  const std::array<double, 3> bas = {0.0, 0.0, -1.0};
  for (auto _ : state) {
    QOR_G7_CHARGES::QOR_G7_INIT_CHARGES(t.KB, t.WB);
    int ier = 0;
    for (int b = 1; b <= t.nb_barres; ++b) QOR_G7_CHARGES::QOR_G7_POIDS_PROPRE_BAR(b, 25.0, bas, ier, t.KB, t.WB);
    if (ier != 0) throw std::runtime_error("poids propre");
  }
  Compteurs(state);
}
BENCHMARK(BM_PoidsPropreBarres)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
