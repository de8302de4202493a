// Kernel data model at the size of a large structure: the build of a space
// frame's bar records in fresh memory (as a run reads its structure), the
// per-bar loop of an assembly (existence, activity, family, node ranks,
// length), the refresh of the per-bar study-point lists at the start of a
// load case and the read of every bar's section law into one reused record.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace {

// A continuous beam of nb bars on nb + 1 nodes along X, every bar active with
// points_par_barre study points created in decreasing abscissa.
struct Poutre {
  VUES::BlocTravail bloc{std::int64_t(1) << 24};  // 128 MiB
  VUES::VueK KB = bloc.KA();
  VUES::VueV WB = bloc.VA();
  int nb;

  Poutre(int nb_barres, int points_par_barre) : nb(nb_barres) {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets() - 8), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(210, nb + 1, nb, 0, ier, KB, WB);
    for (int n = 1; n <= nb + 1; ++n) {
      const double xy[2] = {double(n), 0.0};
      QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, xy, ier, KB, WB);
    }
    QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(nb * points_par_barre, ier, KB);
    int p = 0;
    for (int b = 1; b <= nb; ++b) {
      const int n[2] = {b, b + 1};
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(b, n, ier, KB, WB);
      QOR_G4_BARRES::QOR_G4_CAR_CONST_FIXER(b, 1, 1, 0, 0, 0, 1, 0, 0, 0, ier, KB, WB);
      QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(b, ier, KB, WB);
      for (int k = points_par_barre; k >= 1; --k)
        QOR_G5_POINTS::QOR_G5_CREER_POINT(++p, b, 100, double(k) / (points_par_barre + 1), 400,
                                          ier, KB, WB);
    }
  }
};

void BM_BoucleBarres(benchmark::State& state) {
  Poutre p(int(state.range(0)), 0);
  for (auto _ : state) {
    double somme = 0.0;
    for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(p.KB); ++b) {
      if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, p.KB)) continue;
      int rg[2];
      QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(rg, b, p.KB);
      somme += QOR_C0_CARAS::C0_BAR_FAMILLE(b, p.KB) + rg[1] +
               QOR_M5_BARRES::M5_BAR_LONGUEUR(b, p.KB, p.WB);
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoucleBarres)->Arg(50000);

// A space frame's bars built in a fresh block, as a run builds its structure:
// nodes, bar ends, a constant section, activation. The block's pages are
// first touched by the build, so the kernel memory a bar takes (counter
// octets_par_barre) weighs on the time as much as the work per bar.
void BM_ConstruireBarres(benchmark::State& state) {
  const int nb = int(state.range(0));
  std::int64_t octets = 0;
  for (auto _ : state) {
    VUES::BlocTravail bloc{std::int64_t(1) << 24};  // 128 MiB, zero pages
    VUES::VueK KB = bloc.KA();
    VUES::VueV WB = bloc.VA();
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets() - 8), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(310, nb + 1, nb, 0, ier, KB, WB);
    const std::int32_t debut = KB.lire(2);
    for (int n = 1; n <= nb + 1; ++n) {
      const double xyz[3] = {double(n), 0.0, 0.0};
      QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, xyz, ier, KB, WB);
    }
    for (int b = 1; b <= nb; ++b) {
      const int n[2] = {b, b + 1};
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(b, n, ier, KB, WB);
      QOR_G4_BARRES::QOR_G4_CAR_CONST_FIXER(b, 1.2, 0.5, 0.5, 0.05, 0.45, 0.3, 0, 0, 0, ier, KB, WB);
      QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(b, ier, KB, WB);
    }
    if (ier != 0) state.SkipWithError("construction refusee");
    octets = KB.lire(2) - debut;
  }
  state.counters["octets_par_barre"] = double(octets) / nb;
  state.SetItemsProcessed(state.iterations() * nb);
}
BENCHMARK(BM_ConstruireBarres)->Arg(6000)->Arg(24000)->Arg(96000)->Unit(benchmark::kMillisecond);

// First refresh (rebuild and sort) then the steady refresh of each load case.
void BM_ActualiserPoints(benchmark::State& state) {
  Poutre p(int(state.range(0)), int(state.range(1)));
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(p.KB, p.WB);
  for (auto _ : state) QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(p.KB, p.WB);
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_ActualiserPoints)->Args({50000, 2})->Args({20000, 10});

// Every bar's section law read back, as a walk over the bars does with one
// reused set of arrays.
void BM_LireLoisBarres(benchmark::State& state) {
  Poutre p(int(state.range(0)), 0);
  int ier = 0;
  for (int b = 1; b <= p.nb; ++b) QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(b, 3e10, 1.2e10, ier, p.KB, p.WB);
  std::array<int, QRN_NOYAU_COMPATIBILITE::NB_ENTETE_CARAS> entete{};
  std::array<double, 2> modules{};
  std::array<double, QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM1> c1{};
  std::array<double, QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM2> c2{};
  std::array<double, 28> special{};
  bool opt = false;
  for (auto _ : state) {
    for (int b = 1; b <= p.nb; ++b)
      QRN_NOYAU_COMPATIBILITE::QRN_CARA_RDM_BAR(0, b, entete, modules, c1, c2, opt, special, p.WB, p.KB, ier);
    benchmark::DoNotOptimize(c1.data());
    benchmark::DoNotOptimize(c2.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LireLoisBarres)->Arg(20000);

}  // namespace
