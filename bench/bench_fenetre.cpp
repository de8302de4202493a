// The drawing window's furniture redrawn in the mouse-menu layout (top bar
// and its ten items, end boxes, left bar with 28 buttons and 14 colour
// buttons, bottom band, scroll bars and arrows, echo lines and their
// arrows) through the bridge and the drawing layer onto the raster journal
// (0.4 x 0.3 m, recording off). The counter "allocations" is the heap
// allocations per button drawn: none in the furniture and the bridge; the
// layer gives one per top-bar item (10 a redraw) in its text routines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

#include "allocations_comptees.hpp"
#include "journal_dessin.hpp"

namespace {

// Buttons of one redraw: 28 of the left bar, 14 colour buttons, 10 items,
// the arrow of the return box and of the two echo lines.
constexpr int NB_BOUTONS = 28 + 14 + 10 + 3;

void OUVRIR(DS1_SEANCE::Seance& seance) {
  using namespace BEK_TRNS_MOD;
  const int w = OUVRIR_JOURNAL_DESSIN();
  int e = 0, p = 0;
  BEK_QL_ERREUR(e, p);
  if (e != 0 || w != 1) std::abort();
  std::ifstream f(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
  int statut = 0;
  DS1_LEC_FICHPARAM_MOD::DS1_LECTURE_PARAMDESSIN(seance.parametres, f, statut);
  if (statut != 0) std::abort();
  seance.postes.DS1_PRM_IDEV = 1;
  seance.postes.DS1_PRM_IPOSTE[0] = w;
  seance.postes.DS1_PRM_ITRN[0] = {w, w};
  DS1_INIT_ENV_MOD::DS1_CALCUL_DISPOSITION(seance.fenetre, BEK_POST_G.LARGEUR_EN_METRES[1],
                                           BEK_POST_G.HAUTEUR_EN_METRES[1]);
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  GKSJNL_MOD::GKSX_JNL_G.ENREGISTRER = false;
}

void BM_MobilierFenetre(benchmark::State& state) {
  DS1_SEANCE::Seance seance;
  OUVRIR(seance);
  DS1_INIT_ENV_MOD::DS1_DESSINER_MOBILIER(seance.environnement());  // warm: the scratch field sized once
  long allocations = 0;
  for (auto _ : state) {
    const long a0 = ALLOCATIONS.load();
    DS1_INIT_ENV_MOD::DS1_DESSINER_MOBILIER(seance.environnement());
    allocations += ALLOCATIONS.load() - a0;
  }
  state.counters["allocations"] = double(allocations) / double(state.iterations() * NB_BOUTONS);
  state.SetItemsProcessed(state.iterations() * NB_BOUTONS);
}

}  // namespace

BENCHMARK(BM_MobilierFenetre)->Unit(benchmark::kMicrosecond);
