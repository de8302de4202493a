// The reading of a redraw of a moment diagram: a load case of a grillage of
// n x n nodes (2 n (n - 1) bars, three study sections a bar holding the
// three efforts) stored in a base, read into the drawing tables for the
// diagram of its third effort, as the redraw reads it for every drawn
// result. Sizes from 5,000 to 20,000 nodes: the time per bar stays flat.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Graphique/DS1_LECTURE_RESULTATS_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VELD.hpp"
#include "base_temporaire.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace {

namespace fs = std::filesystem;
namespace R = QOR_RESU_RESULTATS;
namespace LR = DS1_LECTURE_RESULTATS_MOD;

struct Base : base_temporaire::Base {
  Base() : base_temporaire::Base("dessin_bench") {}
};

// The grillage's record (load case 1) and the model that goes with it.
void stocker(int n, std::int32_t& nb_barres) {
  const std::int32_t nn = n * n, nb = 2 * n * (n - 1);
  nb_barres = nb;
  R::RESU_STR r;
  int ier = 0;
  R::RESU_NOUVEAU(220, 1, nn, 0, nb, r, ier);
  auto v = R::RESU_POINTEURS_GENERAUX(r);
  for (std::int32_t k = 1; k <= nn; ++k) {
    v.nums_ext_neds[std::size_t(k - 1)] = k;
    for (int c = 1; c <= 3; ++c) v.depla_neds(c, k) = 1e-3 * std::sin(0.01 * k + c);
  }
  for (std::int32_t b = 1; b <= nb; ++b) {
    v.nums_ext_bars[std::size_t(b - 1)] = b;
    R::RESU_ALLOC_RES_BAR(r, b, 3);
    for (int k = 1; k <= 3; ++k) {
      R::RESU_POINTER_SE(r, k);
      R::RESU_ALLOC_RES_SE(r, 0.5 * (k - 1), 3, 1);
      auto s = R::RESU_POINTEURS_RES_SE(r);
      s.codage[0] = 7;
      for (std::size_t m = 0; m < 3; ++m) s.premier[m] = 100.0 * std::cos(0.001 * b + double(k + m));
    }
  }
  R::RESU_MAJ_PROLOGUE(r, 1, true, 0, 0, 0);
  R::RESU_ECRIRE_BD(1, 1, r, ier);
  if (ier != 0) throw std::runtime_error("ecriture");
  MDL_MODELE_MOD::MDL_TYPE_PB = 220;
  MDL_MODELE_MOD::MDL_NB_NOEUD = nn;
  MDL_MODELE_MOD::MDL_NB_BAR = nb;
  MDL_MODELE_MOD::MDL_NB_APPUI = 0;
  PRS_MOD::PRS_LST_NUM_EXT_NOEUD.resize(std::size_t(nn));
  PRS_MOD::PRS_LST_NUM_EXT_BAR.resize(std::size_t(nb));
  for (std::int32_t k = 1; k <= nn; ++k) PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(k - 1)] = k;
  for (std::int32_t b = 1; b <= nb; ++b) PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(b - 1)] = b;
  PRS_MOD::PRS_LST_ACTIF_BAR.assign(std::size_t(nb), true);
}

void BM_LectureDiagramme(benchmark::State& state) {
  Base base;
  std::int32_t nb = 0;
  stocker(int(state.range(0)), nb);
  CAR_MOD::CAR.dimensionner(1000);
  VUES::BlocTravail pile(std::int64_t(nb) * 8 + (1 << 16));
  int ier = 0;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(pile.nb_octets()), 1, pile.KA(), ier);
  LR::Contexte ctx;
  ctx.VB = pile.VA();
  ctx.KB = pile.KA();
  for (auto _ : state) {
    VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(VAKA_MOD::VAKA_TAILLE_ENTETE, ctx.KB, ier);
    LR::Sorties s;
    LR::DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(LR::FAM_CHARGEMENT, 1, 3, s, ctx, ier);
    if (ier != 0) state.SkipWithError("lecture");
    benchmark::DoNotOptimize(s.VAL_MAX);
  }
  state.SetItemsProcessed(state.iterations() * nb);
  state.counters["barres"] = nb;
}
// 71 x 71 = 5041, 100 x 100 = 10,000, 142 x 142 = 20,164 nodes.
BENCHMARK(BM_LectureDiagramme)->Arg(71)->Arg(100)->Arg(142)->Unit(benchmark::kMillisecond);

}  // namespace
