// Extreme effects on influence lines of 2,000 and 4,000 points (step 0.1 m;
// a wave of alternating zones): a file of six three-axle trucks (truck
// lines of both directions and the exact placement of the file), A(l)
// (zones of the line and the best subset of zones) and LM1 on three lanes
// (tandems, UDL and remaining area).
// The same loadings on surfaces of 200 and 400 points along by 20 lines
// across a 10 m deck (three lanes; each lane position valued as a line
// problem, then the best set of positions).
// The loadings of a moving-load run on a deck grillage: lines of 1,601
// points every 0.5 m (continuous spans of 50 m) at both edges of a 7 m deck,
// LM1 and the six-truck file, and the concomitant effects of LM1 on another
// such surface (every strip of the distributed load valued as far as its
// loaded zones reach).
// Each iteration is one whole request of the effect entry; the deck, the
// line and the loading are set up before the timing.
// The retabulation of a surface's two edge lines onto the cells of a
// valuation. The whole LM1 run of the generated deck grillage by the program
// on one processor against a plain peer doing the same mathematics
// (pair_lm1_grillage.hpp), at 16 and 32 spans.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <span>
#include <string>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_EFF.hpp"
#include "Dormel/TRQ_INI_INITIALISER.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Dormel/UTI_LI.hpp"
#include "execution_qor.hpp"
#include "pair_lm1_grillage.hpp"
#include "structures_generees.hpp"

namespace {

constexpr double PAS = 0.1;

// Surface NUM of deck 1 (from 0, lateral limits 0 and LARGEUR) with the
// lines Z (a column each, evenly across) on the grid of step PAS_Z.
void ValuerSurface(int NUM, const TRQ_MEM::TabR2& Z, double largeur, double pas_z) {
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(NUM);
  TRQ_TAB::TRQ_T_TABLIER* t = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, t);
  TRQ_INF_SI::TRQ_T_SI* si = nullptr;
  TRQ_TAB::TAB_DONNER_SI(*t, NUM, si);
  TRQ_INF_SI::INF_LI_CST_VALUER(*si, Z, 0.0, 0.0, largeur, nullptr, pas_z);
}

// A deck of width LARGEUR with surface 1 of POINTS abscissae by LIGNES lines
// (evenly across), a six-truck user file and loading 1 of CODE on one zone.
void Preparer(int points, int code, int lignes = 1, double largeur = 3.0) {
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, largeur);
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(points, lignes);
  for (int j = 1; j <= lignes; ++j)
    for (int i = 1; i <= points; ++i)
      z(i, j) = lignes == 1 ? std::sin((i - 1) * PAS / 12.0) * (1.0 + 0.002 * i)
                            : std::sin((i - 1) * PAS / 12.0 + 0.1 * j) * (1.0 + 0.002 * i) * (1.0 - 0.03 * j);
  ValuerSurface(1, z, largeur, PAS);
  const std::vector<double> x{0.0, 3.0, 4.5}, y(3, 0.0), ix(3, 0.25), iy(3, 0.5), p{6.0, 12.0, 12.0};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(7, x, y, ix, iy, p, 2.25, 0.0, 10.0, 2.5, 6, 0, false, 0, 0.0);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC.emplace();
  d.OPT_Y_ZC->DIMENSIONNER(2, 1);
  (*d.OPT_Y_ZC)(2, 1) = lignes > 1 || code == 6010 ? 10.0 : 3.0;
  d.ID_CAMION_UTIL = 7;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, code, d);
}

void Effet(benchmark::State& state, int code, bool surface = false) {
  if (surface)
    Preparer(static_cast<int>(state.range(0)), code, 20, 10.0);
  else
    Preparer(static_cast<int>(state.range(0)), code);
  TRQ_EFF::TRQ_T_CONTEXTE travail;
  for (auto _ : state) {
    double mx = 0.0, mn = 0.0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET(travail, mx, mn, 1);
    benchmark::DoNotOptimize(mx + mn);
  }
  state.SetComplexityN(state.range(0));
}

// Surface NUM of deck 1: two lines of 1,601 points at the deck's edges, an
// influence-line-like wave over spans of 50 m, PHASE shifting it along.
void SurfaceDeuxLignes(int NUM, double phase) {
  constexpr int points = 1601;
  constexpr double pas = 0.5;
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(points, 2);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= points; ++i) {
      const double x = (i - 1) * pas;
      z(i, j) = std::sin(3.14159265358979 * (x + phase) / 50.0) * std::exp(-std::abs(x - 200.0 - phase) / 60.0) *
                (1.0 + 0.2 * (j - 1));
    }
  ValuerSurface(NUM, z, 7.0, pas);
}

// Loading 1 of CODE on the 7 m deck with surfaces 1 and 3, its extremes on
// surface 1 computed once.
void PreparerGrillage(int code) {
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 7.0);
  SurfaceDeuxLignes(1, 0.0);
  SurfaceDeuxLignes(3, 17.0);
  const std::vector<double> x{0.0, 4.5, 6.0}, y(3, 0.0), ix(3, 0.0), iy(3, 0.0), p{60.0, 120.0, 120.0};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(7, x, y, ix, iy, p, 3.0, 0.0, 6.0, 2.5, 6, 0, false, 0, 0.0);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC.emplace();
  d.OPT_Y_ZC->DIMENSIONNER(2, 1);
  (*d.OPT_Y_ZC)(2, 1) = 7.0;
  d.ID_CAMION_UTIL = 7;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, code, d);
}

void EffetGrillage(benchmark::State& state, int code) {
  PreparerGrillage(code);
  TRQ_EFF::TRQ_T_CONTEXTE travail;
  for (auto _ : state) {
    double mx = 0.0, mn = 0.0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET(travail, mx, mn, 1);
    benchmark::DoNotOptimize(mx + mn);
  }
}

void BM_LM1Grillage(benchmark::State& state) { EffetGrillage(state, 6010); }
void BM_FileDeSixCamionsGrillage(benchmark::State& state) { EffetGrillage(state, 1100); }

void BM_ConcomitantLM1Grillage(benchmark::State& state) {
  PreparerGrillage(6010);
  TRQ_EFF::TRQ_T_CONTEXTE travail;
  double mx = 0.0, mn = 0.0;
  TRQ_EFF::TRQ_EFF_CALCULER_EFFET(travail, mx, mn, 1);
  for (auto _ : state) {
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET_CONCOMITANT(travail, mx, mn, 3);
    benchmark::DoNotOptimize(mx + mn);
  }
}

void BM_FileDeSixCamions(benchmark::State& state) { Effet(state, 1100); }
void BM_AL(benchmark::State& state) { Effet(state, 5010); }
void BM_LM1(benchmark::State& state) { Effet(state, 6010); }
void BM_FileDeSixCamionsSurface(benchmark::State& state) { Effet(state, 1100, true); }
void BM_ALSurface(benchmark::State& state) { Effet(state, 5010, true); }
void BM_LM1Surface(benchmark::State& state) { Effet(state, 6010, true); }

}  // namespace

BENCHMARK(BM_FileDeSixCamions)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_AL)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LM1)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FileDeSixCamionsSurface)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ALSurface)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LM1Surface)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LM1Grillage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileDeSixCamionsGrillage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcomitantLM1Grillage)->Unit(benchmark::kMicrosecond);

// ---- retabulation of a surface's lines ------------------------------------------------

namespace {

// The two edge lines of a grillage's surface (points every 0.5 m over 800 m,
// a study point inserted at 406.25 m) retabulated onto cells of range(0) mm
// (500: 1,601 cells; 100: the shear lines' 8,001), as each valuation of a
// surface does.
void BM_RetabulationDeuxLignes(benchmark::State& state) {
  std::vector<double> x, a, b;
  for (int k = 0; k <= 1600; ++k) {
    x.push_back(0.5 * k);
    if (k == 812) x.push_back(406.25);
  }
  for (const double v : x) {
    a.push_back(std::sin(3.14159265358979 * v / 50.0) * std::exp(-std::abs(v - 400.0) / 60.0));
    b.push_back(1.2 * a.back() + 0.01);
  }
  const double pas = double(state.range(0)) * 1e-3;
  const int nc = int(800.0 / pas + 1.0);
  std::vector<double> ca(static_cast<std::size_t>(nc)), cb(static_cast<std::size_t>(nc));
  const std::vector<std::span<const double>> lignes{a, b};
  const std::vector<std::span<double>> cellules{ca, cb};
  for (auto _ : state) {
    UTI_LI::UTI_LI_PV_PC_LIGNES(x, lignes, pas, 0.0, cellules);
    benchmark::DoNotOptimize(ca.data());
    benchmark::DoNotOptimize(cb.data());
  }
  state.SetItemsProcessed(state.iterations() * nc);
}

}  // namespace

BENCHMARK(BM_RetabulationDeuxLignes)->Arg(500)->Arg(100)->Unit(benchmark::kMicrosecond);

// ---- the whole LM1 run of a deck grillage against its peer ----------------------------

namespace {

// The generator's grillage with its LM1 case alone (the file of trucks'
// case and its lines dropped).
void ecrire_grillage_lm1(const std::string& chemin, int travees) {
  structures_generees::grillage_charges_mobiles(chemin, travees);
  std::ifstream f(chemin);
  std::string ligne, texte;
  bool garder = true;
  while (std::getline(f, ligne)) {
    if (ligne.rfind("SURCH 2", 0) == 0) garder = false;
    if (ligne.rfind("EXECUTER", 0) == 0) garder = true;
    if (garder) texte += ligne + '\n';
  }
  f.close();
  std::ofstream(chemin) << texte;
}

// Idle time of each processor so far (from /proc/stat, in clock ticks).
std::map<int, double> TempsInactifs() {
  std::map<int, double> t;
  std::ifstream f("/proc/stat");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.rfind("cpu", 0) != 0 || ligne.size() < 4 || ligne[3] < '0' || ligne[3] > '9') continue;
    std::istringstream l(ligne.substr(3));
    int c = 0;
    double user = 0, nice = 0, sys = 0, idle = 0, iowait = 0;
    if (l >> c >> user >> nice >> sys >> idle >> iowait) t[c] = idle + iowait;
  }
  return t;
}

// The process (and what it starts) on its allowed processor that was the
// most idle over a fifth of a second (on a shared machine, the others'
// benchmarks often take the last one) while alive; the former set given
// back after.
class UnProcesseur {
 public:
  UnProcesseur() {
    if (::sched_getaffinity(0, sizeof avant_, &avant_) != 0) return;
    const std::map<int, double> a = TempsInactifs();
    ::usleep(200000);
    const std::map<int, double> b = TempsInactifs();
    int choisi = -1;
    double meilleur = -1.0;
    for (int c = CPU_SETSIZE - 1; c >= 0; --c) {
      if (!CPU_ISSET(c, &avant_)) continue;
      const auto i = a.find(c), j = b.find(c);
      const double inactif = i != a.end() && j != b.end() ? j->second - i->second : 0.0;
      if (inactif > meilleur) meilleur = inactif, choisi = c;
    }
    if (choisi < 0) return;
    cpu_set_t un;
    CPU_ZERO(&un);
    CPU_SET(choisi, &un);
    pris_ = ::sched_setaffinity(0, sizeof un, &un) == 0;
  }
  ~UnProcesseur() {
    if (pris_) ::sched_setaffinity(0, sizeof avant_, &avant_);
  }
  UnProcesseur(const UnProcesseur&) = delete;
  UnProcesseur& operator=(const UnProcesseur&) = delete;
  bool pris() const { return pris_; }

 private:
  cpu_set_t avant_{};
  bool pris_ = false;
};

// Processor time of this process, as a clock: the peer's stages are
// measured as the run's processor time is, whatever else the processor runs.
struct HorlogeProcesseur {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<HorlogeProcesseur>;
  static constexpr bool is_steady = true;
  static time_point now() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return time_point(duration(std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
  }
};

// The LM1 run of the grillage (structures_generees::grillage_charges_mobiles
// without its second case) by qor --chrono on one processor, with each
// object's lines computed on reaching it, against the plain peer of
// pair_lm1_grillage.hpp on the same processor (its stages in processor
// time), at 16 and 32 spans (3,267 and 6,531 nodes). Both read the same
// lines (every bar's two ends and the deck bars' middles: shear, torsion
// and moment; the supports' reaction and moment about x) at the same deck
// points. Counters, per span count (suffix _16, _32): the run's stages (s),
// its processor time cpu_s and its work counts (nb_*: lines read and their
// points, surface valuations and their cells, those at the shear lines'
// finer step, extreme and concomitant computations); the peer's stages
// pair_*_s and counts pair_nb_* (lines, their points, unit solves, points
// swept by its placement); rapport_lignes, the run's factorisation,
// solution and lines stages over the peer's factorisation, solves and lines
// (goal 1.5 at most); rapport_cpu, the run's processor time over the peer's
// whole (goal 1.5, else the exact placement's stage, effets_surcharges,
// against the peer's simplified one, pair_placement_s: rapport_placement);
// and the growth exponents from 16 to 32 spans (exposant_*: log2 of the
// ratio of the times); controle_*, the residuals of the peer's statics
// checks (pair_lm1_grillage::controler). The same, stage by stage, as a
// table on the error stream.
void BM_ExecutionLM1ContrePair(benchmark::State& state) {
  namespace fs = std::filesystem;
  UnProcesseur un;
  if (!un.pris()) {
    state.SkipWithError("pas d'affinite de processeur");
    return;
  }
  // The peer's lines first checked by statics on 2 spans (each balance to
  // 1e-8 of its largest term, each jump to 1e-9).
  const auto ctl = pair_lm1_grillage::controler(2);
  if (!(ctl.coupe < 1e-8 && ctl.noeud < 1e-8 && ctl.saut < 1e-9)) {
    state.SkipWithError("pair : lignes hors d'equilibre");
    return;
  }
  ::setenv("QOR_LIGNES_AVANCE", "0", 1);
  std::map<std::string, double> c{{"controle_coupe", ctl.coupe}, {"controle_noeud", ctl.noeud},
                                  {"controle_saut", ctl.saut}};
  for (auto _ : state) {
    for (const int travees : {16, 32}) {
      const std::string k = "_" + std::to_string(travees);
      const fs::path dossier = execution_qor::dossier_vide("qor_bench_lm1_pair");
      const fs::path donnees = dossier / "structure.qor";
      ecrire_grillage_lm1(donnees.string(), travees);
      const execution_qor::Execution run = execution_qor::executer(donnees);
      fs::remove_all(dossier);
      const auto p = pair_lm1_grillage::executer<HorlogeProcesseur>(travees);
      benchmark::DoNotOptimize(p.somme_extremes);
      if (!run.ok() || !p.ok) {
        state.SkipWithError(!run.ok() ? "qor n'a pas ecrit ses etapes" : "pair : pivot non positif");
        break;
      }
      const auto etape = [&](const char* nom) {
        const auto i = run.etapes.find(nom);
        return i == run.etapes.end() ? 0.0 : i->second;
      };
      for (const auto& [nom, valeur] : run.etapes) c[nom + k] = valeur;
      c["cpu_s" + k] = run.cpu_s;
      c["pair_assemblage_s" + k] = p.assemblage_s;
      c["pair_factorisation_s" + k] = p.factorisation_s;
      c["pair_resolutions_s" + k] = p.resolutions_s;
      c["pair_lignes_s" + k] = p.lignes_s;
      c["pair_placement_s" + k] = p.placement_s;
      c["pair_nb_lignes" + k] = p.lignes;
      c["pair_nb_points_lignes" + k] = p.points;
      c["pair_nb_resolutions" + k] = p.resolutions;
      c["pair_nb_visites_placement" + k] = p.visites;
      c["pair_equations" + k] = p.equations;
      c["pair_profil" + k] = p.profil;
      const double lignes = etape("factorisation") + etape("resolution") + etape("lignes_influence");
      const double pair_lignes = p.factorisation_s + p.resolutions_s + p.lignes_s;
      const double pair = p.assemblage_s + pair_lignes + p.placement_s;
      c["lignes_s" + k] = lignes;
      c["pair_lignes_total_s" + k] = pair_lignes;
      c["pair_s" + k] = pair;
      c["rapport_lignes" + k] = lignes / pair_lignes;
      c["rapport_cpu" + k] = run.cpu_s / pair;
      c["rapport_placement" + k] = etape("effets_surcharges") / p.placement_s;
      // Stage by stage: the run's time, the peer's for its part, the ratio.
      const struct {
        const char* nom;
        double pair;
      } etapes[] = {{"lecture", 0.0},
                    {"modele", 0.0},
                    {"assemblage", p.assemblage_s},
                    {"factorisation", p.factorisation_s},
                    {"resolution", 0.0},
                    {"lignes_influence", p.resolutions_s + p.lignes_s},
                    {"effets_surcharges", p.placement_s},
                    {"stockage", 0.0},
                    {"listing", 0.0}};
      std::fprintf(stderr, "LM1, %d travees (un processeur)   calcul (s)   pair (s)   rapport\n", travees);
      for (const auto& e : etapes)
        std::fprintf(stderr, "  %-18s %12.3f %10.3f %9.2f\n", e.nom, etape(e.nom), e.pair,
                     e.pair > 0 ? etape(e.nom) / e.pair : 0.0);
      std::fprintf(stderr, "  %-18s %12.3f %10.3f %9.2f\n", "processeur", run.cpu_s, pair, run.cpu_s / pair);
      std::fprintf(stderr, "  travail : lignes %.0f / %d, points lus %.0f / %.0f, resolutions unitaires - / %d\n",
                   etape("nb_lignes"), p.lignes, etape("nb_points_lignes"), p.points, p.resolutions);
      std::fprintf(stderr,
                   "  placement du calcul : %.0f valuations de surfaces (%.0f au pas fin), %.0f cellules, %.0f extremes,"
                   " %.0f concomitants ; du pair : %d lignes, %.0f points parcourus (3 voies, 2 cotes)\n",
                   etape("nb_valuations"), etape("nb_valuations_fines"), etape("nb_cellules"), etape("nb_extremes"),
                   etape("nb_concomitants"), p.lignes, p.visites);
    }
  }
  ::unsetenv("QOR_LIGNES_AVANCE");
  const auto exposant = [&](const std::string& nom) {
    const double a = c[nom + "_16"], b = c[nom + "_32"];
    if (a > 0 && b > 0) c["exposant_" + nom] = std::log2(b / a);
  };
  for (const char* nom : {"lignes_s", "pair_lignes_total_s", "cpu_s", "pair_s", "effets_surcharges", "pair_placement_s"})
    exposant(nom);
  for (const auto& [nom, valeur] : c) state.counters[nom] = valeur;
}

}  // namespace

BENCHMARK(BM_ExecutionLM1ContrePair)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
