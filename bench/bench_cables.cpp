// The reference-bar search of cable points on a large deck: five girders of
// 1001 nodes 2 m apart (5,000 bars, space frame) and a cable of 200 points
// 0.3 m below the middle girder, searched among every bar of the structure.
// One iteration places one cable; a phasing of 100 such cables costs 100
// iterations.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/PREC_ACTIONCABLE_MOD.hpp"

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;

constexpr int POUTRES = 5, STATIONS = 1001, NB_PT = 200;

struct Tablier {
  VUES::BlocTravail bloc{std::int64_t(1) << 23};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  int nb_barres = 0;

  Tablier() {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    int type = 310, noeuds = POUTRES * STATIONS, barres = POUTRES * (STATIONS - 1), appuis = 1;
    Q::QRN_DEF_STRUCTURE(1, type, noeuds, barres, appuis, WB, KB, ier);
    auto n = [](int p, int i) { return p * STATIONS + i + 1; };
    for (int p = 0; p < POUTRES; ++p)
      for (int i = 0; i < STATIONS; ++i) {
        std::vector<double> x = {2.0 * i, 3.0 * p, 0.0};
        Q::QRN_DEF_LECT_NOEUDS(1, n(p, i), x, WB, KB, ier);
      }
    std::array<int, 4> entete = {1, 0, 1, 0};
    std::array<double, 2> modules = {3.4e7, 1.4e7};
    std::array<double, 27> c1{1.2, 0, 0, 0.05, 0.45, 0.3};
    std::array<double, 506> c2{};
    std::vector<double> special(28, 0.0);
    bool opt = false;
    for (int p = 0; p < POUTRES; ++p)
      for (int i = 0; i + 1 < STATIONS; ++i) {
        const int b = ++nb_barres;
        std::array<int, 2> nn = {n(p, i), n(p, i + 1)};
        int nb = 0, etat = 1;
        Q::QRN_DEF_LECT_NOEUDS_BAR(1, b, nb, nn, WB, KB, ier);
        Q::QRN_CARA_RDM_BAR(1, b, entete, modules, c1, c2, opt, special, WB, KB, ier);
        Q::QRN_ACTIVATION_BAR(1, b, etat, WB, KB, ier);
      }
    PRS_MOD::PRS_LST_ACTIF_BAR.assign(std::size_t(nb_barres), true);
    PRS_MOD::PRS_LST_NUM_EXT_BAR.resize(std::size_t(nb_barres));
    for (int b = 1; b <= nb_barres; ++b) PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(b - 1)] = b;
  }
};

// A cable of NB_PT points 2 m apart from x = x0, 0.3 m below girder 3.
CBJ_MOD::CB1 cable(double x0) {
  CBJ_MOD::CB1 cb1;
  for (int i = 0; i < NB_PT; ++i) {
    CBJ_MOD::POINT_CB1 p{};
    p.XYZ_POINT = {x0 + 2.0 * i + 0.7, 6.0, -0.3};
    p.LONG_TRONC = i + 1 < NB_PT ? 2.0 : 0.0;
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
  }
  return cb1;
}

void BM_RechercheBarresCable(benchmark::State& state) {
  static Tablier t;
  const CBJ_MOD::CB1 modele = cable(1000.0);
  for (auto _ : state) {
    CBJ_MOD::CB1 cb1 = modele;
    std::int32_t nb = -t.nb_barres;
    int ier = 0;
    PREC_ACTIONCABLE_MOD::PREC_ACTIONCABLE_CHERCH_BAR(PREC_ACTIONCABLE_MOD::RCH_SEULE, 1, CBJ_MOD::TAB_CB, 1, 3, nb,
                                                      {}, NB_PT, cb1, t.WB, t.KB, ier);
    if (ier != 0 || (*cb1.TAB_POINT)[10].NUM_BAR_1 <= 0) state.SkipWithError("cable not placed");
    benchmark::DoNotOptimize(cb1);
  }
  state.counters["points"] = NB_PT;
  state.counters["barres"] = t.nb_barres;
}
BENCHMARK(BM_RechercheBarresCable)->Unit(benchmark::kMillisecond);

}  // namespace
