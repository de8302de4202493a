// The redraw of a moment diagram. First its reading: a load case of a
// grillage of n x n nodes (2 n (n - 1) bars, three study sections a bar
// holding the three efforts) stored in a base, read into the drawing tables
// for the diagram of its third effort, as the redraw reads it for every
// drawn result; sizes from 5,000 to 20,000 nodes. Then the whole redraw:
// the generated deck grillage (about 5,000, 20,000 and 80,000 bars) with a
// load case stored (three study sections a bar, six efforts each), its
// moment diagram MZ recorded in the drawing format; the redraw reads the
// case from the base and draws every bar's diagram in plan on the raster
// workstation. Both grow linearly with the bars: the time per bar stays
// flat.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <numeric>
#include <vector>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Graphique/DS1_DESSIN_RESULTATS_MOD.hpp"
#include "Graphique/DS1_LECTURE_RESULTATS_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VELD.hpp"
#include "tablier_dessin.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace {

namespace R = QOR_RESU_RESULTATS;
namespace LR = DS1_LECTURE_RESULTATS_MOD;


// A load case record: each node's displacements (ndl of them) and three
// study sections a bar holding neff efforts, the external numbers given.
void ecrire_cas(int type_pb, int cas, std::int32_t na, int ndl, int neff, const std::vector<std::int32_t>& noeuds,
                const std::vector<std::int32_t>& barres) {
  const std::int32_t nn = std::int32_t(noeuds.size()), nb = std::int32_t(barres.size());
  R::RESU_STR r;
  int ier = 0;
  R::RESU_NOUVEAU(type_pb, 1, nn, na, nb, r, ier);
  auto v = R::RESU_POINTEURS_GENERAUX(r);
  for (std::int32_t k = 1; k <= nn; ++k) {
    v.nums_ext_neds[std::size_t(k - 1)] = noeuds[std::size_t(k - 1)];
    for (int c = 1; c <= ndl; ++c) v.depla_neds(c, k) = 1e-3 * std::sin(0.01 * k + c);
  }
  for (std::int32_t s = 1; s <= na; ++s) v.nums_ext_apps[std::size_t(s - 1)] = s;
  for (std::int32_t b = 1; b <= nb; ++b) {
    v.nums_ext_bars[std::size_t(b - 1)] = barres[std::size_t(b - 1)];
    R::RESU_ALLOC_RES_BAR(r, b, 3);
    for (int k = 1; k <= 3; ++k) {
      R::RESU_POINTER_SE(r, k);
      R::RESU_ALLOC_RES_SE(r, 0.5 * (k - 1), neff, 1);
      auto s = R::RESU_POINTEURS_RES_SE(r);
      s.codage[0] = (1 << neff) - 1;
      for (std::size_t m = 0; m < std::size_t(neff); ++m)
        s.premier[m] = 100.0 * std::cos(0.001 * b + double(k + std::int32_t(m)));
    }
  }
  R::RESU_MAJ_PROLOGUE(r, 1, true, 0, 0, 0);
  R::RESU_ECRIRE_BD(1, cas, r, ier);
  if (ier != 0) throw std::runtime_error("ecriture");
}

// The deck, its load case 1 and the record of its moment diagram.
struct Diagramme : tablier_dessin::Tablier {
  Diagramme() : Tablier("qor_bench_diagramme") { DS1_DESSIN_RESULTATS_MOD::DS1_INSTALLER_DESSIN_RESULTATS(seance); }
  void charger(int n) {
    namespace B = DS1_X2B_MOD;
    if (!Tablier::charger(n)) return;
    stocker_cas();
    const std::int32_t h = B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_EFFORTS, 10, WB(), KB());
    const std::int32_t l = B::DS1_X2B_AJOUTER_LISTE(seance.format, 1, VAKA_MOD::GENRE_ENTIER, WB(), KB());
    KB()(l) = 1;
    const double mots[] = {6, 1, 0.01, 3, 1, double(l)};  // MZ, load case, coefficient, colour, one case
    for (int k = 0; k < 6; ++k) WB()(h + 4 + k) = mots[k];
  }
  void stocker_cas() {
    namespace M = MDL_MODELE_MOD;
    const auto& n = PRS_MOD::PRS_LST_NUM_EXT_NOEUD;
    const auto& b = PRS_MOD::PRS_LST_NUM_EXT_BAR;
    ecrire_cas(310, 1, M::MDL_NB_APPUI, 6, 6, {n.begin(), n.begin() + M::MDL_NB_NOEUD},
               {b.begin(), b.begin() + M::MDL_NB_BAR});
  }
};

// One deck (one base) for the process.
Diagramme& banc() {
  static Diagramme d;
  return d;
}

// The grillage's record (load case 2) and the model that goes with it.
void stocker(int n, std::int32_t& nb_barres) {
  const std::int32_t nn = n * n, nb = 2 * n * (n - 1);
  nb_barres = nb;
  std::vector<std::int32_t> noeuds(static_cast<std::size_t>(nn)), barres(static_cast<std::size_t>(nb));
  std::iota(noeuds.begin(), noeuds.end(), 1);
  std::iota(barres.begin(), barres.end(), 1);
  ecrire_cas(220, 2, 0, 3, 3, noeuds, barres);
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
  // The deck's base, its model left for this grillage's (loaded again by
  // the redraw's bench).
  Diagramme& d = banc();
  d.stations = 0;
  std::int32_t nb = 0;
  stocker(int(state.range(0)), nb);
  VUES::BlocTravail pile(std::int64_t(nb) * 8 + (1 << 16));
  int ier = 0;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(pile.nb_octets()), 1, pile.KA(), ier);
  LR::Contexte ctx;
  ctx.VB = pile.VA();
  ctx.KB = pile.KA();
  for (auto _ : state) {
    VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(VAKA_MOD::VAKA_TAILLE_ENTETE, ctx.KB, ier);
    LR::Sorties s;
    LR::DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(LR::FAM_CHARGEMENT, 2, 3, s, ctx, ier);
    if (ier != 0) state.SkipWithError("lecture");
    benchmark::DoNotOptimize(s.VAL_MAX);
  }
  state.SetItemsProcessed(state.iterations() * nb);
  state.counters["barres"] = nb;
}
// 71 x 71 = 5041, 100 x 100 = 10,000, 142 x 142 = 20,164 nodes.
BENCHMARK(BM_LectureDiagramme)->Arg(71)->Arg(100)->Arg(142)->Unit(benchmark::kMillisecond);

void BM_RedessinDiagramme(benchmark::State& state) {
  Diagramme& d = banc();
  d.charger(int(state.range(0)));
  int type = 0, n = 0;
  double x[4]{};
  const double boite[4]{};
  for (auto _ : state) DS1_DESSINDONNEESDEJAPROJETEES(d.seance, 0, boite, type, x, n, d.WB(), d.KB(), CAR_MOD::CAR);
  // The diagram widened the drawing's extrema (the structure is not drawn).
  if (d.seance.etendue.DS1_XMAX_DESSIN < d.seance.etendue.DS1_XMIN_DESSIN)
    state.SkipWithError("aucun diagramme dessine");
  state.counters["barres"] = d.barres;
  state.counters["ns_par_barre"] =
      benchmark::Counter(double(d.barres) * double(state.iterations()), benchmark::Counter::kIsRate |
                                                                          benchmark::Counter::kInvert);
  state.SetComplexityN(d.barres);
}
BENCHMARK(BM_RedessinDiagramme)
    ->Apply(tablier_dessin::Tailles)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
