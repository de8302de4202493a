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

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "banc_decodage.hpp"
#include "structures_generees.hpp"

namespace {

namespace A = DS1_X2A_MOD;
namespace B = DS1_X2B_MOD;
namespace P = XXDS7_PIL_MOD;

// The drawing layer on the raster journal with the screen's two
// transformations; for each size, the grillage of `stations` stations read
// through the model commands into a fresh kernel zone, the drawing mode's
// state opened on it (plan view) and the structure recorded in the drawing
// format. One bench (one base) for the whole process.
struct Deck : banc_decodage::BancDecodage {
  int barres = 0, stations = 0;
  Deck() : BancDecodage("qor_bench_vues", 5 * 13334 + 1000) {
    std::ifstream d(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
    int statut = 0;
    DS1_LEC_FICHPARAM_MOD::DS1_LECTURE_PARAMDESSIN(d, statut);
    GKSETAT_MOD::GKS_ARRETER_GKS();
    GKSETAT_MOD::GKS_PARAMETRER_GKS(std::string(QOR_SOURCE_DIR) + "/share/ressources/gks/param.gks");
    BEK_TRNS_MOD::BEK_OUVRIR_BEK(0, -1);
    P::DS1_INIT_PILOTES();
    P::DS1_IPLT[0] = 90;
    BEK_TRNS_MOD::BEK_OUVRIR_POSTE(90, 1, P::DS1_PRM_IPOSTE[0]);
    BEK_TRNS_MOD::BEK_OUVRIR_TRANSFORMATION(P::DS1_PRM_IPOSTE[0], P::DS1_PRM_ITRN[0][0]);
    BEK_TRNS_MOD::BEK_OUVRIR_TRANSFORMATION(P::DS1_PRM_IPOSTE[0], P::DS1_PRM_ITRN[0][1]);
    BEK_TRNS_MOD::BEK_DESACTIVER_TRANSFORMATION(P::DS1_PRM_IPOSTE[0]);
    GKSJNL_MOD::GKSJNL_REINITIALISER();
    GKSJNL_MOD::GKSX_JNL_G.ENREGISTRER = false;
  }
  ~Deck() {
    BEK_TRNS_MOD::BEK_FERMER_BEK();
    GKSETAT_MOD::GKS_ARRETER_GKS();
  }
  void charger(int n) {
    if (n == stations) return;
    stations = n;
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    PRS_MOD::PRS_INDEX_INVALIDER();
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(noyau.nb_octets() - 8), 1, KB(), ier);
    B::DS1_FMT_SOMMET = 0;
    const auto chemin = rep / "grillage.qor";
    {
      std::ofstream f(chemin);
      structures_generees::grillage_geometrie(f, n);
    }
    std::ifstream f(chemin);
    std::ostringstream texte;
    for (std::string l; std::getline(f, l);) {
      if (l.rfind("ERREUR", 0) == 0 || l.rfind("LISTING", 0) == 0 || l.rfind("TITRE", 0) == 0) continue;
      // Every size in the maxima of the largest: the structure is never
      // enlarged (that belongs to the base's rebuild, not in this bench).
      if (l.rfind("STRUCTURE", 0) == 0) l = "STRUCTURE 66670 80001 1335";
      if (l.rfind("NBPTE", 0) != 0) {
        texte << l << '\n';
        continue;
      }
      executer(texte.str());
      texte.str({});
      int points = std::stoi(l.substr(5));
      QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(1, points, KB(), ier);
    }
    executer(texte.str());
    barres = MDL_MODELE_MOD::MDL_NB_BAR;
    DS1_X2D_MOD::DS1_X2D_OUVERTURE_VUES(CAR_MOD::CAR, WB(), KB());
    A::DS1_VECTEUR_VUE = {0, 0, 1};
    A::DS1_X2_CALCUL_VECTEURROTATIONDESSIN(310, A::DS1_VECTEUR_VUE[0], A::DS1_VECTEUR_VUE[1], A::DS1_VECTEUR_VUE[2],
                                           A::DS1_AXE_X_DESSIN, A::DS1_AXE_Y_DESSIN);
    B::DS1_X2B_AJOUTER_ENREGISTREMENT(B::ENR_STRUCTURE, 4, WB(), KB());
  }
  void redessiner(int mode, int& type, std::vector<double>& x, int& n, const std::array<double, 4>& boite) {
    DS1_DESSINDONNEESDEJAPROJETEES(mode, boite.data(), type, x.data(), n, WB(), KB(), CAR_MOD::CAR);
  }
};

Deck& deck(int stations) {
  static Deck d;
  d.charger(stations);
  return d;
}

// Stations for about 5,000, 20,000 and 80,000 bars (six bars a station).
void Tailles(benchmark::internal::Benchmark* b) {
  for (int s : {834, 3334, 13334}) b->Arg(s);
}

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
  const std::array<double, 4> boite{A::DSC_XC0[0], A::DSC_YC0[0], 0.5 * (A::DSC_XC0[0] + A::DSC_XC1[0]), A::DSC_YC1[0]};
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
