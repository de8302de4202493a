// The results listing of a deck-sized load case: the node table (20,000
// nodes of a space frame, six displacements each) and the bar table (24,000
// bars, two study sections each holding the six efforts), paged as a run
// pages them, written to a file. The record is built in memory as the static
// results writer builds it; the values spread over the magnitudes a deck
// gives (the F and E forms of the G edit descriptor, zeros).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Edition/GST_GESTION_EDITION.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Resu_Liste/QOR_RESU_DEF_ECRITURE_RESULTATS_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

namespace fs = std::filesystem;
namespace R = QOR_RESU_RESULTATS;
namespace L = QOR_RESU_DEF_ECRITURE_RESULTATS_MOD;
constexpr int NB_NOEUDS = 20000, NB_BARRES = 24000, NB_SECTIONS = 2;

// A value of the deck's spread: from 1e-4 to 1e4, a zero now and then.
double VALEUR(std::int64_t k) {
  if (k % 11 == 0) return 0.0;
  const double mantisse = 1.0 + double((k * 7919) % 9973) / 9973.0;
  return (k % 2 ? -1.0 : 1.0) * mantisse * std::pow(10.0, double(k % 9) - 4.0);
}

void construire(R::RESU_STR& r) {
  int ier = 0;
  R::RESU_NOUVEAU(310, 1, NB_NOEUDS, 0, NB_BARRES, r, ier);
  auto v = R::RESU_POINTEURS_GENERAUX(r);
  for (int n = 1; n <= NB_NOEUDS; ++n) {
    v.nums_ext_neds[std::size_t(n - 1)] = n;
    (*v.actif_neds)[std::size_t(n - 1)] = true;
    for (int c = 1; c <= 6; ++c) v.depla_neds(c, n) = VALEUR(6 * n + c);
  }
  for (int b = 1; b <= NB_BARRES; ++b) {
    v.nums_ext_bars[std::size_t(b - 1)] = b;
    (*v.actif_bars)[std::size_t(b - 1)] = true;
    R::RESU_ALLOC_RES_BAR(r, b, NB_SECTIONS);
    for (int k = 1; k <= NB_SECTIONS; ++k) {
      R::RESU_POINTER_SE(r, k);
      R::RESU_ALLOC_RES_SE(r, 2.0 * (k - 1), 6, 1);
      auto s = R::RESU_POINTEURS_RES_SE(r);
      s.codage[0] = (1 << 6) - 1;
      for (std::size_t m = 0; m < 6; ++m) s.premier[m] = VALEUR(12 * b + 6 * k + std::int64_t(m));
    }
  }
  R::RESU_MAJ_PROLOGUE(r, 1, true, 0, 0, 0);
}

void BM_ListeNoeudsBarres(benchmark::State& state) {
  const fs::path fichier = fs::temp_directory_path() / ("qor_bench_liste_" + std::to_string(getpid()) + ".lis");
  R::RESU_STR r;
  construire(r);
  // The requests: every node (code 7, no number), then every bar's efforts
  // (code 8, no number, mask 1, no generalised stress).
  VUES::BlocTravail bloc(1024);
  VUES::VueK KA = bloc.KA();
  const std::int32_t mots[] = {L::DEM_NOEUDS, 4, 0, L::DEM_BARRES, 0, 0, 1, 0, 0};
  for (std::int32_t i = 0; i < std::int32_t(std::size(mots)); ++i) KA(i + 1) = mots[i];
  const L::ListeDemandes ife{KA, 1};
  GST_GESTION_EDITION::GST_FIXER_DATE("01/01/2026 12:00");
  for (auto _ : state) {
    int ier = 0;
    GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, UNITES_MOD::UNITE_LISTING, int(fichier.string().size()),
                                           fichier.string(), CAR_MOD::CAR, ier);
    if (ier != 0) state.SkipWithError("ouverture du listing");
    int dernier = L::TABLE_AUCUNE;
    L::QORL0R_LST_NOEUDS(L::DEM_CHARGEMENT, r, UNITES_MOD::UNITE_LISTING, 1, dernier, ife, 1, KA, CAR_MOD::CAR);
    L::QORL0R_LST_BARRES(L::DEM_CHARGEMENT, r, UNITES_MOD::UNITE_LISTING, 1, dernier, ife, 4, KA, CAR_MOD::CAR);
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
  }
  state.counters["octets"] = double(fs::file_size(fichier));
  state.SetItemsProcessed(state.iterations() * (NB_NOEUDS + NB_BARRES * NB_SECTIONS));
  fs::remove(fichier);
}
BENCHMARK(BM_ListeNoeudsBarres)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
