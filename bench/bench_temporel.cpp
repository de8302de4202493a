// Time history of a continuous deck: 1,000 steps of the linear run.
//
// A plane beam of N nodes (3 N equations, elements of 5 cm, EI and EA of a
// steel box, consistent masses) on a hinge every 1,000 nodes, K and M built
// in the kernel stores, KT = A0 M + K (average acceleration, dt = 1 ms) built
// and factorised by the kernel. Times, for N = 2,000 to 16,000:
//   - BM_PasLineaires: the step loop of every time-history run (the
//     right-hand side's products by M and K, the solve by the factorised KT,
//     the update of u, v, a) over 1,000 steps under a ground acceleration
//     along y, nothing stored;
//   - BM_ResolutionsKT: 1,000 bare solves with the factorised KT, the
//     reference the run is measured against.
// Counters: seconds per step (per solve), and the equations.
//
// BM_HistoireTablier: the whole program on a deck grillage (5 girders of
// `stations` nodes, space frame, 6 equations a node, masses of the bars,
// mass-proportional damping, a study section at each bar end) under an
// accelerogram of `pas` steps, every step stored (tous = 1) or the last
// only (0). From the run's stage table, per step: the whole step
// (s_par_pas), its solve by the factorised KT (resolution_par_pas, the
// peer a plain Newmark pays: one solve a step), the kernel's effects at the
// bars' study points, the step's tables and the envelope, the records
// written; ratio_resolution is the step less its writes over the solve.
// What the steps find made before the first (work tables, the bars' data,
// the state at rest) is its own stage, once a run: preparation_pas_s.
// In the same run, its peer: a plain Newmark (average acceleration) on the
// same deck's K, M and C = 0.5 M built in this process by the kernel
// (tablier_espace.hpp, nodes girder by girder as the data file numbers
// them): KT = K + (4 / dt^2 + 0.5 * 2 / dt) M in a skyline profile,
// factorised once, then one solve and the vector updates a step (counters
// pair_factorisation_s, pair_par_pas, pair_s) and ratio_pair, the whole
// run over 3 times the peer plus the time of the records written.
// A run storing every step is also measured against the disk: dd writes as
// many bytes as the run's data file holds, 4 kB at a time, into the same
// folder (counters base_octets, dd_s) and ratio_disque is the time of the
// run's writes over dd's. The 5,000-node deck's 200 steps stored whole
// (2.4 GB) run with the shipped parameter file.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_K6_MATRICE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "Noyau_double/QOR_Q6_MATRICE.hpp"
#include "execution_qor.hpp"
#include "poutre_plane.hpp"
#include "structures_generees.hpp"
#include "tablier_espace.hpp"

namespace {

constexpr int PAS_APPUI = 1000, NB_PAS = 1000;
constexpr double DT = 1e-3;

struct Tablier {
  int nn;
  VUES::BlocTravail bloc;
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  std::vector<std::int32_t> rgs;
  int ier = 0;

  explicit Tablier(int n) : nn(n), bloc(std::int64_t(4 + n / 500) << 20) {
    using namespace QOR_M6_MATRICE;
    namespace N6 = QOR_N6_MATRICE;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(210, nn, nn, nn / PAS_APPUI + 1, ier, KB, WB);
    const poutre_plane::Element el = poutre_plane::element();
    const std::vector<std::int32_t> appuis = poutre_plane::appuis(nn, PAS_APPUI);
    auto profil = [&](auto maj, auto maj1) {
      for (int i = 1; i < nn; ++i) maj(std::array<std::int32_t, 2>{i, i + 1}, KB);
      for (auto r : appuis) maj1(r, KB);
    };
    M6_MAT_K_ALLOUER_DEB_COLS(KB, ier);
    profil(GEN_MAJ_H_COLS, GEN_MAJ_H_COLS_1_NOEUD);
    M6_MAT_K_FIN_MAJ_H_COLS(KB, WB, ier);
    for (int i = 1; i < nn; ++i) GEN_ASSEMBLE_MR_BLOCS(std::array<std::int32_t, 2>{i, i + 1}, el.k, KB, WB);
    const double p = 1e8 * M6_MAT_K_MAX_DIAG(KB, WB);
    for (std::size_t i = 0; i < appuis.size(); ++i)
      GEN_ASSEMBLE_MR(appuis[i], std::vector<double>{i == 0 ? p : 0, 0, 0, 0, p, 0, 0, 0, 0}, KB, WB);
    N6::N6_MAT_M_ALLOUER_DEB_COLS(KB, ier);
    profil(N6::GEN_MAJ_H_COLS, N6::GEN_MAJ_H_COLS_1_NOEUD);
    N6::N6_MAT_M_FIN_MAJ_H_COLS(KB, WB, ier);
    for (int i = 1; i < nn; ++i) N6::GEN_ASSEMBLE_MR_BLOCS(std::array<std::int32_t, 2>{i, i + 1}, el.m, KB, WB);
    double alpha = 0.0;
    QOR_K6_MATRICE::QOR_K6_MAT_KT_CONSTRUIRE(1, true, DT, alpha, false, {}, ier, KB, WB);
    for (int i = 1; i <= nn; ++i) rgs.push_back(i);
  }

  // f := KT^-1 f (factorised at its first solve).
  void resoudre(std::span<double> f, int& e) {
    namespace Q6 = QOR_Q6_MATRICE;
    Q6::Q6_MAT_KT_MAZ_SECOND_MEMBRE(KB, WB);
    for (int i = 1; i <= nn; ++i) Q6::Q6_MAT_KT_ASSEMBLE_VECTEUR(i, f.subspan(std::size_t(3 * (i - 1)), 3), KB, WB);
    bool sain = true;
    Q6::Q6_MAT_KT_RESOUDRE(e, KB, WB, sain);
    if (e == 0) Q6::GEN_MAT_TAB_DN(f, rgs, KB, WB);
  }

  TIM1_RESOL_MOD::Operateurs operateurs() {
    TIM1_RESOL_MOD::Operateurs op;
    op.M = [this](std::span<const double> x, std::span<double> y) { QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(x, y, KB, WB); };
    op.K = [this](std::span<const double> x, std::span<double> y) { QOR_M6_MATRICE::QOR_M6_MAT_K_MULTIPLIER(x, y, KB, WB); };
    op.C = [](std::span<const double>, std::span<double> y) { std::fill(y.begin(), y.end(), 0.0); };
    op.KT = [this](std::span<double> f, int& e, bool& sain) {
      sain = true;
      resoudre(f, e);
    };
    op.MASSE = [](std::span<double>, int& e, bool& sain) { e = 0, sain = true; };  // at rest: a0 = 0
    return op;
  }
};

Tablier& tablier(int nn) {
  static std::map<int, std::unique_ptr<Tablier>> t;
  auto& p = t[nn];
  if (!p) p = std::make_unique<Tablier>(nn);
  return *p;
}

void BM_PasLineaires(benchmark::State& st) {
  Tablier& t = tablier(int(st.range(0)));
  if (t.ier != 0) return st.SkipWithError("construction");
  const std::size_t neq = std::size_t(3 * t.nn);
  TIM1_RESOL_MOD::Schema s;
  int ier = 0;
  TIM1_RESOL_MOD::TIM1_SCHEMA(1, DT, 0.0, s, ier);
  const auto op = t.operateurs();
  std::vector<double> mr(neq), un(neq, 0.0);
  for (std::size_t i = 1; i < neq; i += 3) un[i] = 1.0;
  op.M(un, mr);
  const auto sol = [&](double tps, std::span<double> p) {
    const double ag = std::sin(2 * M_PI * 2.0 * tps);
    for (std::size_t i = 0; i < neq; ++i) p[i] = -ag * mr[i];
  };
  const TIM1_RESOL_MOD::Sortie rien = [](int, double, const TIM1_RESOL_MOD::Etat&, int&) {};
  {  // the factorisation, out of the timing
    std::vector<double> f(neq, 0.0);
    t.resoudre(f, ier);
  }
  for (auto _ : st) {
    TIM1_RESOL_MOD::TIM1_HISTOIRE(s, op, DT, NB_PAS, sol, rien, neq, ier);
    if (ier != 0) return st.SkipWithError("histoire");
  }
  st.counters["s_par_pas"] = benchmark::Counter(double(NB_PAS), benchmark::Counter::kIsIterationInvariantRate |
                                                                    benchmark::Counter::kInvert);
  st.counters["equations"] = double(neq);
}
BENCHMARK(BM_PasLineaires)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ResolutionsKT(benchmark::State& st) {
  Tablier& t = tablier(int(st.range(0)));
  if (t.ier != 0) return st.SkipWithError("construction");
  std::vector<double> f(std::size_t(3 * t.nn), 1.0);
  int ier = 0;
  t.resoudre(f, ier);  // the factorisation, out of the timing
  for (auto _ : st)
    for (int k = 0; k < NB_PAS; ++k) {
      std::fill(f.begin(), f.end(), 1.0);
      t.resoudre(f, ier);
      benchmark::DoNotOptimize(f.data());
    }
  st.counters["equations"] = double(3 * t.nn);
  st.counters["s_par_resolution"] = benchmark::Counter(
      double(NB_PAS), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResolutionsKT)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peer of a history of `pas` steps of `dt` under the ground acceleration
// az(t) = sin(2 pi 2 t) along z, on the deck of `stations` stations: its
// factorisation and step loop times (s); false when the deck or KT fails.
struct TempsPair {
  double factorisation = 0.0, pas = 0.0, uz_max = 0.0;
};
bool newmark_pair(int stations, int pas, double dt, TempsPair& temps) {
  using tablier_espace_banc::TablierEspace;
  TablierEspace* t = tablier_espace_banc::tablier_espace(true, stations);
  if (t->ier != 0) return false;
  QOR_M6_MATRICE::TableauxK k;
  int ier = 0;
  QOR_M6_MATRICE::M6_MAT_K_TABLEAUX(k, ier, t->KB, t->WB);
  if (ier != 0) return false;
  const std::size_t n = k.diag.size();
  // M's diagonal (lumped) and the ground's load vector M 1_z, in K's order.
  const std::vector<std::size_t> ordre = QOR_N6_MATRICE::N6_ORDRE_K(t->KB);
  std::vector<double> m(n, 0.0), mz(n, 0.0);
  for (std::size_t e = 0; e < n; ++e) {
    m[ordre[e]] = QOR_N6_MATRICE::N6_MAT_M_DIAG(int(e + 1), t->KB, t->WB);
    if (e % 6 == 2) mz[ordre[e]] = m[ordre[e]];
  }
  constexpr double AMORT = 0.5;  // C = AMORT M
  const double a0 = 4.0 / (dt * dt), a1 = 2.0 / dt, a2 = 4.0 / dt, a6 = dt / 2, a7 = dt / 2;
  const auto debut = std::chrono::steady_clock::now();
  std::vector<double> diag(k.diag.begin(), k.diag.end()), sup(k.sup.begin(), k.sup.end());
  for (std::size_t i = 0; i < n; ++i) diag[i] += (a0 + AMORT * a1) * m[i];
  int code = 0, eq = 0;
  MAT_SYM_CIEL::MAT_SYM_TRIANGULARISER(diag, sup, k.pt, code, eq);
  if (code == MAT_SYM_CIEL::MAT_SYM_SINGULIERE) return false;
  const auto facto = std::chrono::steady_clock::now();
  // At rest at t = 0 (az(0) = 0: a = 0); u, v, a at the end of each step.
  std::vector<double> u(n, 0.0), v(n, 0.0), a(n, 0.0), f(n);
  for (int ipas = 2; ipas <= pas; ++ipas) {
    const double az = std::sin(2 * M_PI * 2.0 * dt * double(ipas - 1));
    // KT u1 = p1 + M (a0 u + a2 v + a) + C (a1 u + v).
    for (std::size_t i = 0; i < n; ++i)
      f[i] = -az * mz[i] + m[i] * (a0 * u[i] + a2 * v[i] + a[i]) + AMORT * m[i] * (a1 * u[i] + v[i]);
    MAT_SYM_CIEL::MAT_SYM_RESOUDRE(diag, sup, k.pt, f);
    for (std::size_t i = 0; i < n; ++i) {
      const double an = a0 * (f[i] - u[i]) - a2 * v[i] - a[i];
      v[i] += a6 * a[i] + a7 * an;
      a[i] = an;
      u[i] = f[i];
    }
  }
  const auto fin = std::chrono::steady_clock::now();
  for (std::size_t e = 2; e < n; e += 6) temps.uz_max = std::max(temps.uz_max, std::abs(u[ordre[e]]));
  temps.factorisation = std::chrono::duration<double>(facto - debut).count();
  temps.pas = std::chrono::duration<double>(fin - facto).count();
  return true;
}

// Bytes a file takes on the disk (its holes none).
std::int64_t octets_alloues(const std::filesystem::path& f) {
  struct stat e {};
  return ::stat(f.c_str(), &e) == 0 ? std::int64_t(e.st_blocks) * 512 : -1;
}

// Wall time of dd writing `octets` zeros in blocks of 4 kB into `fichier`
// (the page cache, as the run's writes); the file is removed after. 0 when
// dd could not run.
double dd_secondes(const std::filesystem::path& fichier, std::int64_t octets) {
  const std::string de = "of=" + fichier.string(), nb = "count=" + std::to_string((octets + 4095) / 4096);
  const char* argv[] = {"dd", "if=/dev/zero", de.c_str(), "bs=4096", nb.c_str(), "status=none", nullptr};
  const auto debut = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "dd", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return 0.0;
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::filesystem::remove(fichier);
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0 ? s : 0.0;
}

void BM_HistoireTablier(benchmark::State& st) {
  const int stations = int(st.range(0)), pas = int(st.range(1));
  const bool tous = st.range(2) != 0;
  const std::filesystem::path dossier = execution_qor::dossier_vide("qor_bench_temporel");
  const std::filesystem::path donnees = dossier / "tablier.qor";
  {
    std::ofstream f(donnees);
    const int noeuds = structures_generees::grillage_geometrie(f, stations);
    const int barres = 5 * (stations - 1) + ((stations - 1) / 4 + 1) * 4;
    f << "SECTIONS\n  EFFORT DEPLA 1 A " << barres << "\n  SECTION RELATIF 0, 1\n";
    f << "AMORTISSEMENT 1 RAYLEIGH MASSES 0.5\n";
    f << "MATERIAU 1 'BETON'\nYOUNG 34000000 KPA POISSON 0.2 POIDSVOL 25 ACCELERATION 10. AMORTISSEMENT 1\n";
    f << "MATERIAUX\nTOUT MATERIAU 1\nMASSES\nBARRE TOUT\n";
    f << "ACCELEROGRAMME 1 'sinus 2 Hz'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS\n";
    for (int k = 0; k < pas; ++k) f << "  AZ " << std::sin(2 * M_PI * 2.0 * 0.01 * k) << '\n';
    f << "EXECUTER ACCELEROGRAMME" << (tous ? " OUI" : " NON") << "\nFINIR\n";
    st.counters["equations"] = 6.0 * noeuds;
  }
  execution_qor::Execution run = execution_qor::executer_iterations(st, donnees);
  // The disk's own rate for what the run stored: dd writing as many bytes
  // as the data file holds, in blocks of the base's records (4 kB), into a
  // new file of the same folder.
  const std::int64_t octets_base = octets_alloues(dossier / "BASEDAT");
  const double dd_s = tous && octets_base > 0 ? dd_secondes(dossier / "dd.bin", octets_base) : 0.0;
  std::filesystem::remove_all(dossier);
  if (!run.ok() || run.etapes.count("pas_temps") == 0) return st.SkipWithError("le calcul temporel n'a pas tourne");
  const auto par_pas = [&](const char* nom) { return run.etapes.count(nom) ? run.etapes[nom] / pas : 0.0; };
  const double resolution = par_pas("resolution"), stockage = par_pas("stockage");
  const double pas_s = par_pas("pas_temps") + resolution + par_pas("effets_pas") + par_pas("effets_barres") +
                       par_pas("enveloppe") + stockage;
  st.counters["s_par_pas"] = pas_s;
  st.counters["resolution_par_pas"] = resolution;
  st.counters["effets_barres_par_pas"] = par_pas("effets_barres");
  st.counters["effets_par_pas"] = par_pas("effets_pas") + par_pas("enveloppe");
  st.counters["stockage_par_pas"] = stockage;
  st.counters["preparation_pas_s"] = run.etapes.count("preparation_pas") ? run.etapes["preparation_pas"] : 0.0;
  st.counters["ratio_resolution"] = resolution > 0 ? (pas_s - stockage) / resolution : 0.0;
  st.counters["total_s"] = run.etapes["total"];
  TempsPair pair;
  if (!newmark_pair(stations, pas, 0.01, pair)) return st.SkipWithError("le pair n'a pas tourne");
  const double pair_s = pair.factorisation + pair.pas;
  st.counters["pair_factorisation_s"] = pair.factorisation;
  st.counters["pair_par_pas"] = pair.pas / std::max(pas - 1, 1);
  st.counters["pair_s"] = pair_s;
  st.counters["pair_uz_max"] = pair.uz_max;
  st.counters["ratio_pair"] = run.etapes["total"] / (3.0 * pair_s + stockage * pas);
  if (dd_s > 0.0) {
    st.counters["base_octets"] = double(octets_base);
    st.counters["dd_s"] = dd_s;
    st.counters["ratio_disque"] = stockage * pas / dd_s;
  }
}
BENCHMARK(BM_HistoireTablier)
    ->Args({1000, 50, 0})
    ->Args({1000, 200, 0})
    ->Args({1000, 1000, 0})
    ->Args({1000, 60, 1})
    ->Args({1000, 200, 1})
    ->Args({200, 50, 1})
    ->Args({200, 200, 1})
    ->Args({200, 400, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
