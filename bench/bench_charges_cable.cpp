// A post-tensioned cable's forces on a continuous beam, as the phasing applies
// them after each load: a plane beam of 100 spans of 20 m (one bar a span,
// five study points a bar keeping forces and displacements), and on every
// bar 50 distributed loads of 0.4 m, the pieces of a cable, each with its own
// values (the tension falls along the cable). One iteration applies the 5,000
// pieces through the kernel's bar loads (fixed-end state, assembly, effects at
// the study points); the values change from one iteration to the next, as the
// losses do.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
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
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"

namespace {

constexpr int TRAVEES = 100, PIECES = 50, POINTS = 5;
constexpr double PORTEE = 20.0;

void verifier(int ier, const char* quoi) {
  if (ier != 0) throw std::runtime_error(quoi);
}

struct Poutre {
  VUES::BlocTravail bloc{std::int64_t(1) << 20};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};

  Poutre() {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    verifier(ier, "zone");
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(210, TRAVEES + 1, TRAVEES, TRAVEES + 1, ier, KB, WB);
    verifier(ier, "structure");
    QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(POINTS * TRAVEES, ier, KB);
    verifier(ier, "points");
    for (int n = 1; n <= TRAVEES + 1; ++n) {
      const std::vector<double> x = {PORTEE * (n - 1), 0.0};
      QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, x, ier, KB, WB);
      verifier(ier, "noeud");
      const bool bloque[3] = {n == 1, true, false};
      QOR_G3_APPUIS::QOR_G3_APPUI_CREER_RIGIDE(n, n, bloque, ier, KB);
      verifier(ier, "appui");
      QOR_G3_APPUIS::QOR_G3_APPUI_ACTIVER(n, ier, KB);
      verifier(ier, "appui");
    }
    for (int b = 1; b <= TRAVEES; ++b) {
      const int nn[2] = {b, b + 1};
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(b, nn, ier, KB, WB);
      verifier(ier, "barre");
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(b, 3.6e7, 1.5e7, ier, KB, WB);
      verifier(ier, "modules");
      QOR_C1_CONST::C1_CONST_FIXER(b, 6.0, 1.0, 0, 0, 0, 4.0, 0, 0, 0, ier, KB, WB);
      verifier(ier, "section");
      QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(b, ier, KB, WB);
      verifier(ier, "activation");
      for (int k = 0; k < POINTS; ++k) {
        QOR_G5_POINTS::QOR_G5_CREER_POINT(POINTS * (b - 1) + k + 1, b, 100,
                                          double(k) / (POINTS - 1), 402, ier, KB, WB);
        verifier(ier, "point");
      }
    }
    QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(KB, WB);
    std::vector<int> lst(TRAVEES + 1);
    for (int i = 0; i <= TRAVEES; ++i) lst[size_t(i)] = i;
    int nb = 0;
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, KB, WB);
    verifier(ier, "rigidite");
  }
};

void BM_PiecesDeCable(benchmark::State& state) {
  static Poutre p;
  double tension = 1.0;
  for (auto _ : state) {
    QOR_G7_CHARGES::QOR_G7_INIT_CHARGES(p.KB, p.WB, false);
    tension *= 1.0000001;  // other values at each pass, as after a loss
    for (int b = 1; b <= TRAVEES; ++b)
      for (int k = 0; k < PIECES; ++k) {
        const double x = PORTEE * k / PIECES, l = PORTEE / PIECES;
        const std::array<double, 2> xc = {x, x + l};
        // the tension falls along the cable by friction: no two pieces alike
        const double h = tension * (k + 1) * (1.0 - 1e-3 * b), v = -0.08 * h, m = 0.3 * std::sin(0.1 * k) * h;
        const std::array<double, 6> ch = {h, v, m, h, v, m};
        int ier = 0;
        QOR_G7_CHARGES::QOR_G7_CHARGER_BAR_LIN(b, 200, 1002, 101, xc, ch, ier, p.KB, p.WB);
        if (ier != 0) state.SkipWithError("charge refusee");
      }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * TRAVEES * PIECES);
}
BENCHMARK(BM_PiecesDeCable)->Unit(benchmark::kMillisecond);

}  // namespace
