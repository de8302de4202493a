// The redraw of a deck grillage's structure drawing and a box search on it:
// the generated grillage of five girders and cross beams (about 5,000,
// 20,000 and 80,000 bars) drawn in plan on a raster workstation through the
// drawing format (its selection replayed, the structure projected, framed
// and drawn, the named lists of the shown objects written), and the bars of
// a box over half the deck collected by the same walk. Both should grow
// linearly with the bars: the node-to-bar steps of the selection are one
// pass over the bars.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <sstream>
#include <vector>

#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "tablier_dessin.hpp"

namespace {

namespace B = DS1_X2B_MOD;

// For each size, the deck with its structure recorded in the drawing
// format. One bench (one base) for the whole process.
struct Deck : tablier_dessin::Tablier {
  Deck() : Tablier("qor_bench_vues") {}
  void charger(int n) {
    if (Tablier::charger(n)) B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, WB(), KB());
  }
  void redessiner(int mode, int& type, std::vector<double>& x, int& n, const std::array<double, 4>& boite) {
    DS1_DESSINDONNEESDEJAPROJETEES(seance, mode, boite.data(), type, x.data(), n, WB(), KB(), CAR_MOD::CAR);
  }
};

Deck& deck(int stations) {
  static Deck d;
  d.charger(stations);
  return d;
}

using tablier_dessin::Tailles;

void BM_RedessinStructure(benchmark::State& state) {
  Deck& d = deck(int(state.range(0)));
  std::vector<double> x(16);
  const std::array<double, 4> boite{};
  for (auto _ : state) {
    int type = 0, n = 0;
    d.redessiner(0, type, x, n, boite);
  }
  state.counters["barres"] = d.barres;
  state.counters["ns_par_barre"] =
      benchmark::Counter(double(d.barres) * double(state.iterations()), benchmark::Counter::kIsRate |
                                                                          benchmark::Counter::kInvert);
  state.SetComplexityN(d.barres);
}
BENCHMARK(BM_RedessinStructure)->Apply(Tailles)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_BoiteBarres(benchmark::State& state) {
  Deck& d = deck(int(state.range(0)));
  std::vector<double> x(std::size_t(d.barres) + 16);
  const std::array<double, 4> vide{};
  int t0 = 0, n0 = 0;
  d.redessiner(0, t0, x, n0, vide);
  // The left half of the drawing zone.
  const auto& V = d.seance.vue;
  const std::array<double, 4> boite{V.DSC_XC0[0], V.DSC_YC0[0], 0.5 * (V.DSC_XC0[0] + V.DSC_XC1[0]), V.DSC_YC1[0]};
  int trouvees = 0;
  for (auto _ : state) {
    int type = 23, n = 0;
    d.redessiner(8, type, x, n, boite);
    trouvees = n;
  }
  if (trouvees == 0) state.SkipWithError("aucune barre dans la boite");
  state.counters["barres"] = d.barres;
  state.counters["trouvees"] = trouvees;
  state.SetComplexityN(d.barres);
}
BENCHMARK(BM_BoiteBarres)->Apply(Tailles)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
