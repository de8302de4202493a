// Natural modes of two decks of 20,000 nodes.
//
// A space-frame deck (120,000 equations): five girders 3 m apart of 4,000
// stations 2 m apart (second argument; 1,000: 5,000 nodes), a cross beam
// every 4th station, pinned on the five girders every 50 stations (the
// first station also held along the deck), concrete, masses lumped on the
// translations from the sections as the mass command gives them by default.
// Built by the kernel's own routines (stiffness of the bars, mass store,
// build of M); nodes numbered station by station (first argument 0) or
// girder by girder (1), the latter leaving the kernel's equation order to
// find the narrow band. Times the 20 modes by subspace iteration, one
// product of M by a vector and the product of a block of 28 vectors; counters give the profile lengths of K and M and the
// peak memory of the process. The deck ends 98 m beyond its last support:
// its first mode (0.084 Hz) moves that overhang up and down, 98 % of its
// kinetic energy there (counters porte_a_faux_*), below the spans' own
// vertical modes (about 0.35 Hz for 100 m, pi / 2l^2 sqrt(EI / m)).
//
// Then a continuous deck modelled as a plane beam of 20,000
// nodes (60,000 equations, elements of 5 cm) on a hinge every 1,000 nodes
// (spans of 50 m; held along the deck at its first node only, so the first
// mode is the axial one, c / 4L = 1.78 Hz, then bending from 2.6 Hz): K, KC and M in the
// kernel stores. Times the mass products of a block of q = 28 vectors (the
// subspace of 20 modes, column sweeps over M's profile) and a subspace run
// of the first 20 modes.
//
// The Lanczos reference (ARPACK, when found) computes the same 20 modes of
// the space-frame decks and of the plane beam, for the times and the
// frequencies to be compared.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "execution_qor.hpp"
#include "pair_eigsh.hpp"
#include "poutre_plane.hpp"
#include "structures_generees.hpp"
#include "tablier_espace.hpp"

namespace {

// ---- the space-frame deck (tablier_espace.hpp) -----------------------------------------

using tablier_espace_banc::TablierEspace;
using tablier_espace_banc::tablier_espace;

double memoire_max_mo() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return double(r.ru_maxrss) / 1024.0;
}

// User and system time of the process, every thread, in ms: on a loaded
// machine, the measure of the work done that wall time is not.
double cpu_processus_ms() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return 1e3 * (double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + 1e-6 * double(r.ru_utime.tv_usec + r.ru_stime.tv_usec));
}

// The first 20 modes by subspace iteration (30 iterations at most), with the
// count found, the first and twentieth frequencies, the iterations and the
// vectors solved as counters.
void courir_20_modes(benchmark::State& st, const QOR_D1_RESOL::Operateurs& op,
                     const std::function<void(const QOR_D1_RESOL::Modes&)>& compter = {}) {
  QOR_D1_RESOL::Parametres par;
  par.itmax = 30;
  const double cpu0 = cpu_processus_ms();
  for (auto _ : st) {
    QOR_D1_RESOL::Modes modes;
    int ier = 0;
    QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, 20, {}, modes, ier);
    st.counters["modes"] = modes.nb_mode_calc;
    st.counters["f1_Hz"] = modes.nb_mode_calc > 0 ? 1.0 / modes.periode[0] : 0.0;
    st.counters["f20_Hz"] = modes.nb_mode_calc >= 20 ? 1.0 / modes.periode[19] : 0.0;
    // Share of the moving mass along the deck carried by mode 1.
    const double g = modes.nb_mode_calc > 0 ? modes.alphak_de(1, 1) : 0.0;
    st.counters["part_x_1"] = modes.nb_mode_calc > 0 ? modes.mphi[0] * g * g / modes.mtotk[0] : 0.0;
    st.counters["iterations"] = modes.nb_iterations;
    st.counters["resolutions"] = modes.nb_resolutions;
    st.counters["avertissement"] = modes.avertissement;  // 0: converged within the 30 iterations
    if (compter && modes.nb_mode_calc > 0) compter(modes);
  }
  st.counters["cpu_ms"] = (cpu_processus_ms() - cpu0) / double(st.iterations());
}


void BM_TablierEspace20Modes(benchmark::State& st) {
  TablierEspace* t = tablier_espace(st.range(0) != 0, int(st.range(1)));
  st.counters["profil_K"] = double(t->profil(QOR_M1_STRUCTURE::D_BLOC_K));
  st.counters["profil_M"] = double(t->profil(QOR_M1_STRUCTURE::D_BLOC_M));
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return;
  }
  // Share of mode 1's kinetic energy (phi' M phi, M lumped) beyond the last
  // support, in y and in z.
  auto porte_a_faux = [&](const QOR_D1_RESOL::Modes& modes) {
    double total = 0, y = 0, z = 0;
    for (int p = 0; p < TablierEspace::POUTRES; ++p)
      for (int i = 0; i < t->STATIONS; ++i)
        for (int d = 1; d <= 3; ++d) {
          const int eq = 6 * (t->noeud(p, i) - 1) + d;
          const double v = modes.phi[std::size_t(eq - 1)];
          const double e = QOR_N6_MATRICE::N6_MAT_M_DIAG(eq, t->KB, t->WB) * v * v;
          total += e;
          if (i > (t->STATIONS - 1) / 50 * 50) (d == 2 ? y : z) += d == 1 ? 0.0 : e;
        }
    st.counters["porte_a_faux_y_1"] = y / total;
    st.counters["porte_a_faux_z_1"] = z / total;
  };
  // K factorised before the timing, as for the Lanczos reference; the
  // block solves on range(2) threads (0: the processors the run may use).
  MAT_SYM_CIEL::MAT_SYM_FIXER_NB_FILS(int(st.range(2)));
  courir_20_modes(st, t->operateurs_factorises(), porte_a_faux);
  MAT_SYM_CIEL::MAT_SYM_FIXER_NB_FILS(0);
  st.counters["memoire_Mo"] = memoire_max_mo();
}
BENCHMARK(BM_TablierEspace20Modes)->Args({0, 4000, 0})->Args({1, 4000, 0})->Args({0, 1000, 0})->Args({0, 4000, 1})
    ->Args({0, 4000, 2})->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef QOR_ARPACK
}  // namespace
extern "C" {
// ARPACK's symmetric reverse-communication driver and its eigenvector
// extraction (Fortran; the lengths of the character arguments last).
void dsaupd_(int* ido, const char* bmat, const int* n, const char* which, const int* nev, const double* tol,
             double* resid, const int* ncv, double* v, const int* ldv, int* iparam, int* ipntr, double* workd,
             double* workl, const int* lworkl, int* info, std::size_t, std::size_t);
void dseupd_(const int* rvec, const char* howmny, int* select, double* d, double* z, const int* ldz,
             const double* sigma, const char* bmat, const int* n, const char* which, const int* nev,
             const double* tol, double* resid, const int* ncv, double* v, const int* ldv, int* iparam,
             int* ipntr, double* workd, double* workl, const int* lworkl, int* info, std::size_t, std::size_t,
             std::size_t);
}
namespace {

// The reference: the same 20 modes of the space-frame deck by ARPACK's
// shift-invert Lanczos (shift 0, K's factors and M's product of the kernel,
// as the subspace run uses them), 41 Lanczos vectors. K is factorised
// before the timing, as it is for BM_TablierEspace20Modes. Counters: the
// first and twentieth frequencies (to compare with the subspace run's), the
// operator applications.
void lanczos_20_modes(benchmark::State& st, const QOR_D1_RESOL::Operateurs& op) {
  const int n = op.ndof, nev = 20, ncv = 2 * nev + 1, lworkl = ncv * (ncv + 8);
  const std::size_t taille = std::size_t(n), nb_travail = std::size_t(lworkl), nb_lanczos = std::size_t(ncv),
                    nb_valeurs = std::size_t(nev);
  int ier = 0;
  bool sains = true;
  const double cpu0 = cpu_processus_ms();
  for (auto _ : st) {
    std::vector<double> resid(taille), v(taille * nb_lanczos), workd(3 * taille), workl(nb_travail);
    int iparam[11] = {1, 0, 500, 1, 0, 0, 3, 0, 0, 0, 0}, ipntr[11] = {};
    int ido = 0, info = 0, applications = 0;
    const double tol = 0.0;
    const auto vecteur = [&](int k) { return std::span<double>(workd).subspan(std::size_t(ipntr[k] - 1), taille); };
    for (;;) {
      dsaupd_(&ido, "G", &n, "LM", &nev, &tol, resid.data(), &ncv, v.data(), &n, iparam, ipntr, workd.data(),
              workl.data(), &lworkl, &info, 1, 2);
      if (ido == -1 || ido == 1) {  // y = K^-1 M x (M x given when ido = 1)
        auto x = vecteur(0), y = vecteur(1);
        if (ido == -1) op.multiplier_m(x, y);
        else std::copy_n(vecteur(2).begin(), n, y.begin());
        op.resoudre_k(y, ier, sains);
        ++applications;
      } else if (ido == 2) {
        op.multiplier_m(vecteur(0), vecteur(1));
      } else {
        break;
      }
    }
    if (info < 0) {
      st.SkipWithError("dsaupd");
      return;
    }
    const int rvec = 1;
    std::vector<int> select(nb_lanczos);
    std::vector<double> d(nb_valeurs), z(taille * nb_valeurs);
    const double sigma = 0.0;
    dseupd_(&rvec, "A", select.data(), d.data(), z.data(), &n, &sigma, "G", &n, "LM", &nev, &tol, resid.data(), &ncv,
            v.data(), &n, iparam, ipntr, workd.data(), workl.data(), &lworkl, &info, 1, 1, 2);
    std::sort(d.begin(), d.end());
    const double deux_pi = 2.0 * 3.141592653589793;
    st.counters["f1_Hz"] = std::sqrt(std::max(d.front(), 0.0)) / deux_pi;
    st.counters["f20_Hz"] = std::sqrt(std::max(d.back(), 0.0)) / deux_pi;
    st.counters["modes"] = iparam[4];
    st.counters["applications"] = applications;
    benchmark::DoNotOptimize(z.data());
  }
  st.counters["cpu_ms"] = (cpu_processus_ms() - cpu0) / double(st.iterations());
}
void BM_TablierEspaceLanczos20Modes(benchmark::State& st) {
  TablierEspace* t = tablier_espace(st.range(0) != 0, int(st.range(1)));
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return;
  }
  lanczos_20_modes(st, t->operateurs_factorises());
}
BENCHMARK(BM_TablierEspaceLanczos20Modes)->Args({0, 4000})->Args({0, 1000})->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole program run of the deck's 20 modes against two peers on the
// same deck's K and M: the data file of structures_generees::grillage_modes
// (masses from the sections, EXECUTER MODE 20, the listing of the 20
// frequencies) run by qor --chrono, its stage times and work counts as
// counters (iterations_modes, resolutions_modes: the subspace iteration's
// iterations and vectors solved). Counters: execution_s and execution_cpu_s
// (the whole process, wall and user + system); the peer as its users run
// it, scipy's eigsh on the pencil (pair_eigsh.hpp: its own factorisation of
// K included, the reading of the matrices not), pair_eigsh_modes_s and
// rapport_execution_eigsh (wall); the compiled Lanczos peer given an
// advantage, the program's K factors made outside its timing and its
// products of M, lanczos_s and lanczos_cpu_s, and the ratios
// rapport_execution_lanczos_k_factorise (wall; the goal is 1.5 at most) and
// rapport_cpu_execution_lanczos_k_factorise. range(0): stations per girder
// (4,000: 20,000 nodes).
// The program's run of a generated data file, then the deck of the same
// stations built in this process for the peer: false (the benchmark
// skipped) when either fails.
bool executer_et_construire(benchmark::State& st, const char* nom,
                            const std::function<void(const std::string&)>& ecrire, execution_qor::Execution& run,
                            TablierEspace*& t) {
  const auto dossier = execution_qor::dossier_vide(nom);
  const auto donnees = dossier / "structure.qor";
  ecrire(donnees.string());
  run = execution_qor::executer(donnees);
  std::filesystem::remove_all(dossier);
  if (!run.ok()) {
    st.SkipWithError("qor n'a pas ecrit ses etapes");
    return false;
  }
  t = tablier_espace(false, int(st.range(0)));
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return false;
  }
  return true;
}

// The eigsh peer's lines as counters, and the run's wall time over the
// peer's `temps` as rapport_execution_eigsh (none when it did not run).
void compter_pair_eigsh(benchmark::State& st, const execution_qor::Execution& run,
                        const std::map<std::string, double>& pair, const char* temps) {
  for (const auto& [nom, valeur] : pair) st.counters[nom] = valeur;
  const auto t = pair.find(temps);
  if (t != pair.end() && t->second > 0.0) st.counters["rapport_execution_eigsh"] = run.mur_s / t->second;
}

void BM_ExecutionModesContreLanczos(benchmark::State& st) {
  const int stations = int(st.range(0));
  execution_qor::Execution run;
  TablierEspace* t = nullptr;
  if (!executer_et_construire(
          st, "qor_bench_modes_execution",
          [&](const std::string& c) { structures_generees::grillage_modes(c, stations, 0, true); }, run, t))
    return;
  const QOR_D1_RESOL::Operateurs op = t->operateurs_factorises();
  // CPU time of this process so far (user + system, its threads included).
  auto cpu_s = [] {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + 1e-6 * double(r.ru_utime.tv_usec + r.ru_stime.tv_usec);
  };
  const auto debut = std::chrono::steady_clock::now();
  const double cpu_debut = cpu_s();
  lanczos_20_modes(st, op);  // the benchmark's one timed iteration
  const double lanczos_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  const double lanczos_cpu_s = cpu_s() - cpu_debut;
  for (const auto& [nom, valeur] : run.etapes) st.counters[nom] = valeur;
  st.counters["execution_s"] = run.mur_s;
  st.counters["execution_cpu_s"] = run.cpu_s;
  st.counters["lanczos_s"] = lanczos_s;
  st.counters["lanczos_cpu_s"] = lanczos_cpu_s;
  st.counters["rapport_execution_lanczos_k_factorise"] = run.mur_s / lanczos_s;
  st.counters["rapport_cpu_execution_lanczos_k_factorise"] = run.cpu_s / lanczos_cpu_s;
  compter_pair_eigsh(st, run, pair_eigsh::courir(*t, 20, false), "pair_eigsh_modes_s");
}
BENCHMARK(BM_ExecutionModesContreLanczos)->Arg(4000)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

// The whole response-spectrum run of the deck against two peers: the data
// file of structures_generees::grillage_spectre (masses from the sections,
// 5 % damping, EXECUTER MODE 20, one CQC spectral case X + 0.3 Y + 0.3 Z on
// a flat spectrum) run by qor --chrono. The peer as its users run it:
// scipy's eigsh on the same pencil, then each mode's tables and their CQC
// combination in numpy (pair_eigsh.hpp; the reading of the matrices not
// timed): pair_eigsh_s and its parts, and rapport_execution_eigsh. The
// compiled peer given an advantage, the same work in this process: the 20
// modes by shift-invert Lanczos on the program's K factors made outside its
// timing (lanczos_20_modes), each mode's effects (the node tables scaled
// from the shape; per bar, the end displacements turned into the local
// frame and multiplied by a 12 x 12 end stiffness, as a block sparse
// product does), and the combination of the 20 modes' tables, R^2 =
// sum_ij rho_ij V_i V_j pair by pair over the whole tables: pair_s and its
// parts, and rapport_execution_lanczos_k_factorise (the goal: 1.2 at
// most). Counters also: the run's stages (seconds) and work counts.
// range(0): stations per girder (4,000: 20,000 nodes).
void BM_ExecutionSpectreContrePair(benchmark::State& st) {
  const int stations = int(st.range(0));
  execution_qor::Execution run;
  TablierEspace* t = nullptr;
  if (!executer_et_construire(
          st, "qor_bench_spectre_execution",
          [&](const std::string& c) { structures_generees::grillage_spectre(c, stations, 20, true); }, run, t))
    return;
  const QOR_D1_RESOL::Operateurs op = t->operateurs_factorises();
  const auto debut = std::chrono::steady_clock::now();
  lanczos_20_modes(st, op);  // the benchmark's one timed iteration
  const auto fin_modes = std::chrono::steady_clock::now();
  // The modes' tables, as the peer builds them: 4 node tables (displacements,
  // velocities, accelerations, inertia forces), the bars' end efforts and end
  // displacements, 8 stresses a bar; the shapes stand in for the modes'.
  constexpr int NB_MODES = 20;
  const std::size_t neq = std::size_t(op.ndof), nb = std::size_t(t->NB);
  const std::size_t taille = 4 * neq + 2 * 12 * nb + 8 * nb;
  std::vector<std::vector<double>> V(NB_MODES, std::vector<double>(taille));
  std::array<double, 144> k_ext{}, r{};
  for (std::size_t i = 0; i < 12; ++i)
    for (std::size_t j = 0; j < 12; ++j) {
      k_ext[i * 12 + j] = 1.0 / double(1 + i + j);
      r[i * 12 + j] = i == j ? 0.8 : 0.6 / double(1 + (i + j) % 5);
    }
  std::vector<std::array<int, 2>> extremites(nb);
  for (std::size_t b = 0; b < nb; ++b)
    extremites[b] = {int(b % std::size_t(t->NN)), int((b + 1) % std::size_t(t->NN))};
  std::vector<double> phi(neq);
  for (int m = 0; m < NB_MODES; ++m) {
    for (std::size_t e = 0; e < neq; ++e) phi[e] = std::sin(0.001 * double(e) * double(m + 1) + double(m));
    double* v = V[std::size_t(m)].data();
    const double w2 = 4.0 * double(m + 1), g = 0.5 / double(m + 1);
    for (std::size_t e = 0; e < neq; ++e) {
      v[e] = g * phi[e];
      v[neq + e] = g * std::sqrt(w2) * phi[e];
      v[2 * neq + e] = g * w2 * phi[e];
      v[3 * neq + e] = g * w2 * phi[e];
    }
    double* efforts = v + 4 * neq;
    double* deplas = efforts + 12 * nb;
    double* contraintes = deplas + 12 * nb;
    for (std::size_t b = 0; b < nb; ++b) {
      std::array<double, 12> ue{}, ul{};
      for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 6; ++d) ue[std::size_t(6 * c + d)] = v[6 * std::size_t(extremites[b][std::size_t(c)]) + std::size_t(d)];
      for (std::size_t i = 0; i < 12; ++i) {
        double a = 0.0;
        for (std::size_t j = 0; j < 12; ++j) a += r[i * 12 + j] * ue[j];
        ul[i] = a;
        deplas[12 * b + i] = a;
      }
      for (std::size_t i = 0; i < 12; ++i) {
        double a = 0.0;
        for (std::size_t j = 0; j < 12; ++j) a += k_ext[i * 12 + j] * ul[j];
        efforts[12 * b + i] = a;
      }
      for (std::size_t k = 0; k < 8; ++k) contraintes[8 * b + k] = efforts[12 * b + k % 6] + 0.1 * efforts[12 * b + 6 + k % 6];
    }
  }
  const auto fin_effets = std::chrono::steady_clock::now();
  std::vector<double> rho(NB_MODES * NB_MODES);
  for (int i = 0; i < NB_MODES; ++i)
    for (int j = 0; j < NB_MODES; ++j) rho[std::size_t(i * NB_MODES + j)] = i == j ? 1.0 : 0.02 / double(1 + std::abs(i - j));
  std::vector<double> R(taille, 0.0);
  for (int i = 0; i < NB_MODES; ++i)
    for (int j = 0; j < NB_MODES; ++j) {
      const double c = rho[std::size_t(i * NB_MODES + j)];
      const double *vi = V[std::size_t(i)].data(), *vj = V[std::size_t(j)].data();
      for (std::size_t e = 0; e < taille; ++e) R[e] += vi[e] * c * vj[e];
    }
  for (double& x : R) x = std::sqrt(std::max(x, 0.0));
  benchmark::DoNotOptimize(R.data());
  const auto fin = std::chrono::steady_clock::now();
  const auto s = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
  const double pair = s(debut, fin);
  for (const auto& [nom, valeur] : run.etapes) st.counters[nom] = valeur;
  st.counters["execution_s"] = run.mur_s;
  st.counters["pair_modes_s"] = s(debut, fin_modes);
  st.counters["pair_effets_s"] = s(fin_modes, fin_effets);
  st.counters["pair_combinaison_s"] = s(fin_effets, fin);
  st.counters["pair_s"] = pair;
  st.counters["rapport_execution_lanczos_k_factorise"] = run.mur_s / pair;
  compter_pair_eigsh(st, run, pair_eigsh::courir(*t, NB_MODES, true), "pair_eigsh_s");
}
BENCHMARK(BM_ExecutionSpectreContrePair)->Arg(4000)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);
#endif

// One product M u, and the product of a block of q = 28 vectors (the
// subspace of 20 modes): over M's stored profile (range(2) = 0), or over the
// copy by held terms the eigen iterations use (range(2) = 1).
void BM_TablierEspaceProduitMasse(benchmark::State& st) {
  TablierEspace* t = tablier_espace(st.range(0) != 0);
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return;
  }
  const int q = int(st.range(1));
  const std::size_t neq = std::size_t(t->NN) * 6;
  std::vector<double> x(neq * std::size_t(q)), y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = double(i % 97) / 97.0;
  const auto tenus = QOR_D1_RESOL::QOR_D1_OPERATEURS_NOYAU(t->KB, t->WB).multiplier_m;
  for (auto _ : st) {
    if (st.range(2) == 0)
      QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER_MAT(x, y, q, t->KB, t->WB);
    else
      for (std::size_t j = 0; j < std::size_t(q); ++j)
        tenus(std::span<const double>(x).subspan(j * neq, neq), std::span<double>(y).subspan(j * neq, neq));
    benchmark::DoNotOptimize(y.data());
  }
}
BENCHMARK(BM_TablierEspaceProduitMasse)->Args({0, 1, 0})->Args({0, 28, 0})->Args({1, 28, 0})->Args({0, 1, 1})
    ->Args({0, 28, 1})->Args({1, 28, 1})->Unit(benchmark::kMillisecond);

// The build of M from the bar masses (lumped: M held on its diagonal), its
// profile length as a counter, and the process's peak memory.
void BM_TablierEspaceConstructionM(benchmark::State& st) {
  TablierEspace* t = tablier_espace(false, int(st.range(0)));
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return;
  }
  const MP_MASSE_P_MOD::SourceMassesMP source(t->store);
  for (auto _ : st) {
    bool ok = false;
    int ier = 0, barre = 0;
    QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, barre, t->KB, t->WB);
    if (ier != 0 || !ok) st.SkipWithError("construction de M");
  }
  st.counters["profil_M"] = double(t->profil(QOR_M1_STRUCTURE::D_BLOC_M));
  st.counters["memoire_max_Mo"] = memoire_max_mo();
}
BENCHMARK(BM_TablierEspaceConstructionM)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// The solve of a block of range(0) vectors with K's factors (forward and
// backward sweeps over the profile, the vectors side by side), on range(1)
// threads (0: the processors the run may use), the deck's nodes numbered
// station by station (range(2) = 0) or girder by girder (1: the kernel's
// equation order then differs from the vectors'). Counter: the rate of the
// sweeps' multiply-adds, two a term of the profile and vector each way.
void BM_TablierEspaceResolutionBloc(benchmark::State& st) {
  TablierEspace* t = tablier_espace(st.range(2) != 0);
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return;
  }
  const QOR_D1_RESOL::Operateurs op = t->operateurs_factorises();
  const int nv = int(st.range(0));
  const std::size_t n = std::size_t(op.ndof);
  std::vector<double> f(n * std::size_t(nv)), w(f.size());
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = double(i % 89) / 89.0 - 0.5;
  MAT_SYM_CIEL::MAT_SYM_FIXER_NB_FILS(int(st.range(1)));
  for (auto _ : st) {
    st.PauseTiming();
    w = f;
    st.ResumeTiming();
    int e = 0;
    bool sains = true;
    op.resoudre_k_bloc(w, nv, e, sains);
    benchmark::DoNotOptimize(w.data());
  }
  MAT_SYM_CIEL::MAT_SYM_FIXER_NB_FILS(0);
  const double termes = double(t->profil(QOR_M1_STRUCTURE::D_BLOC_K)) + double(n);
  st.counters["Gflops"] = benchmark::Counter(4.0 * termes * nv * double(st.iterations()) * 1e-9,
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TablierEspaceResolutionBloc)->Args({8, 1, 0})->Args({16, 1, 0})->Args({28, 1, 0})->Args({28, 0, 0})
    ->Args({16, 1, 1})->Args({28, 1, 1})->Unit(benchmark::kMillisecond);

// Solves with K (factorised by a first solve outside the timing), the
// other half of an iteration's work: range(1) vectors, one at a time
// (range(2) = 0) or as one block (range(2) = 1, each term of the factor
// read once for up to 32 vectors, sets of 8 vectors on threads: 8 to 28
// vectors, one to four sets), on range(3) threads (0: the processors the run may use). Counter: the rate of the
// multiplications and additions of the two sweeps (4 a stored term a
// vector), to set against the machine's.
void BM_TablierEspaceResolutionK(benchmark::State& st) {
  TablierEspace* t = tablier_espace(st.range(0) != 0);
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return;
  }
  const auto op = t->operateurs_factorises();
  const std::size_t n = std::size_t(op.ndof), nv = std::size_t(st.range(1));
  std::vector<double> f(n * nv, 1.0);
  int ier = 0;
  bool sains = true;
  MAT_SYM_CIEL::MAT_SYM_FIXER_NB_FILS(int(st.range(3)));
  const double cpu0 = cpu_processus_ms();
  for (auto _ : st) {
    std::fill(f.begin(), f.end(), 1.0);
    if (st.range(2) != 0)
      op.resoudre_k_bloc(f, int(nv), ier, sains);
    else
      for (std::size_t j = 0; j < nv; ++j) op.resoudre_k(std::span<double>(f).subspan(j * n, n), ier, sains);
    benchmark::DoNotOptimize(f.data());
  }
  st.counters["cpu_ms"] = (cpu_processus_ms() - cpu0) / double(st.iterations());
  MAT_SYM_CIEL::MAT_SYM_FIXER_NB_FILS(0);
  st.counters["flops"] = benchmark::Counter(4.0 * double(t->profil(QOR_M1_STRUCTURE::D_BLOC_K)) * double(nv),
                                            benchmark::Counter::kIsIterationInvariantRate);
  if (ier != 0) st.SkipWithError("resolution");
}
BENCHMARK(BM_TablierEspaceResolutionK)->Args({0, 1, 0, 0})->Args({1, 1, 0, 0})->Args({0, 28, 0, 0})
    ->Args({0, 28, 1, 1})->Args({0, 28, 1, 2})->Args({0, 28, 1, 4})->Args({0, 28, 1, 0})->Args({0, 13, 1, 0})
    ->Args({0, 8, 1, 0})->Args({0, 16, 1, 0})->Args({0, 20, 1, 0})->Args({0, 24, 1, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// The static responses of modes 2 to 20 as the mode writer solves them,
// K factorised outside the timing: one at a time as K's own right-hand side
// (range(0) = 0), or the 19 vectors at once, each by the same operations
// (range(0) = 1), on range(1) threads (0: the processors the run may use).
void BM_TablierEspaceReponsesModes(benchmark::State& st) {
  TablierEspace* t = tablier_espace(false);
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return;
  }
  const auto op = t->operateurs_factorises();
  const std::size_t n = std::size_t(op.ndof);
  constexpr int nv = 19;
  std::vector<double> f(n * nv, 1.0);
  int ier = 0, eq = 0;
  bool sains = true;
  QOR_M6_MATRICE::M6_FIXER_NB_FILS(int(st.range(1)));
  for (auto _ : st) {
    std::fill(f.begin(), f.end(), 1.0);
    if (st.range(0) != 0) {
      QOR_M6_MATRICE::M6_MAT_K_RESOUDRE_VECTEURS(f, nv, ier, t->KB, t->WB, sains, eq);
    } else {
      for (int j = 0; j < nv; ++j) {
        QOR_M6_MATRICE::M6_MAT_K_MAZ_SECOND_MEMBRE(t->KB, t->WB);
        QOR_M6_MATRICE::M6_MAT_K_RESOUDRE(ier, t->KB, t->WB, sains, eq);
      }
    }
    benchmark::DoNotOptimize(f.data());
  }
  QOR_M6_MATRICE::M6_FIXER_NB_FILS(0);
  if (ier != 0) st.SkipWithError("resolution");
}
BENCHMARK(BM_TablierEspaceReponsesModes)->Args({0, 0})->Args({1, 1})->Args({1, 4})->Args({1, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// The update of the study points at both ends of every bar (47,990 points
// on 23,995 bars) after a solve, as the mode writer runs it for each mode,
// on range(0) threads (0: the processors the run may use).
void BM_TablierEspaceEffetsPoints(benchmark::State& st) {
  TablierEspace* t = tablier_espace(false, TablierEspace::STATIONS_MAX, true);
  if (t->ier != 0) {
    st.SkipWithError("construction de K ou de M");
    return;
  }
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(t->KB, t->WB);
  t->operateurs_factorises();
  QOR_G6_MATRICE::G6_FIXER_NB_FILS(int(st.range(0)));
  for (auto _ : st) QOR_G6_MATRICE::QOR_G6_MAT_K_MAJ_BARRES(t->KB, t->WB);
  QOR_G6_MATRICE::G6_FIXER_NB_FILS(0);
}
BENCHMARK(BM_TablierEspaceEffetsPoints)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The dense products of one subspace iteration on the space-frame deck's
// size (n = 120,000, q = 28 vectors): Psi' (K Psi) and Psi' (M Psi), then
// Psi X, (M Psi) X and (K Psi) X. Argument: the number of threads (0: the
// processors the run may use); argument -1 times the same sums by plain loops, a
// dot product per term.
void BM_ProduitsDensesSousEspace(benchmark::State& st) {
  constexpr std::size_t n = std::size_t(TablierEspace::NN_MAX) * 6, q = 28;
  std::vector<double> psi(n * q), kpsi(n * q), mpsi(n * q), r(n * q), kr(q * q), mr(q * q), x(q * q);
  for (std::size_t i = 0; i < psi.size(); ++i) {
    psi[i] = double(i % 97) / 97.0;
    kpsi[i] = double(i % 89) / 89.0;
    mpsi[i] = double(i % 83) / 83.0;
  }
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = double(i % 13) / 13.0;
  const bool boucles = st.range(0) < 0;
  QOR_D1_RESOL::QOR_D1_FIXER_NB_FILS(int(std::max<std::int64_t>(st.range(0), 0)));
  auto produit_nr = [&](const std::vector<double>& a) {
    if (!boucles) return QOR_D1_RESOL::LOC_PRODUIT_MAT_NR(n, q, a, x, q, r);
    for (std::size_t j = 0; j < q; ++j)
      for (std::size_t e = 0; e < n; ++e) {
        double s = 0.0;
        for (std::size_t k = 0; k < q; ++k) s += a[k * n + e] * x[j * q + k];
        r[j * n + e] = s;
      }
  };
  auto p_mat = [&](const std::vector<double>& b, std::vector<double>& m) {
    if (!boucles) return QOR_D1_RESOL::LOC_P_MAT(n, q, psi, b, m);
    for (std::size_t j = 0; j < q; ++j)
      for (std::size_t i = 0; i < q; ++i) {
        double s = 0.0;
        for (std::size_t e = 0; e < n; ++e) s += psi[i * n + e] * b[j * n + e];
        m[j * q + i] = s;
      }
  };
  for (auto _ : st) {
    p_mat(kpsi, kr);
    p_mat(mpsi, mr);
    for (const auto* a : {&psi, &mpsi, &kpsi}) produit_nr(*a);
    benchmark::DoNotOptimize(r.data());
    benchmark::DoNotOptimize(kr.data());
  }
  QOR_D1_RESOL::QOR_D1_FIXER_NB_FILS(0);
}
BENCHMARK(BM_ProduitsDensesSousEspace)->Arg(-1)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The new vectors Psi X of one subspace iteration on the deck's size (n =
// 120,000, q = 28): into a block of their own (range(0) = 0), or in place
// over Psi, a slice of rows at a time (range(0) = 1; the iteration then
// needs one block of n x q fewer). range(1): the number of threads (0: the
// processors the run may use). X averages the columns, so that the values stay of
// the order of one from a repetition to the next.
void BM_ProduitNRSurPlace(benchmark::State& st) {
  constexpr std::size_t n = std::size_t(TablierEspace::NN_MAX) * 6, q = 28;
  std::vector<double> psi(n * q), r(st.range(0) == 0 ? n * q : 0), x(q * q, 1.0 / double(q));
  for (std::size_t i = 0; i < psi.size(); ++i) psi[i] = double(i % 97) / 97.0;
  QOR_D1_RESOL::QOR_D1_FIXER_NB_FILS(int(st.range(1)));
  for (auto _ : st) {
    if (st.range(0) == 0)
      QOR_D1_RESOL::LOC_PRODUIT_MAT_NR(n, q, psi, x, q, r);
    else
      QOR_D1_RESOL::LOC_PRODUIT_MAT_NR_EN_PLACE(n, q, psi, x, q, q);
    benchmark::DoNotOptimize(psi.data());
    benchmark::DoNotOptimize(r.data());
  }
  QOR_D1_RESOL::QOR_D1_FIXER_NB_FILS(0);
}
BENCHMARK(BM_ProduitNRSurPlace)->Args({0, 1})->Args({1, 1})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- the plane beam --------------------------------------------------------------------

constexpr int NN = 20000, PAS_APPUI = 1000;

struct Tablier {
  VUES::BlocTravail bloc{std::int64_t(32) << 20};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  std::vector<char> bloque = std::vector<char>(3 * NN, 0);

  Tablier() {
    using namespace QOR_M6_MATRICE;
    namespace N6 = QOR_N6_MATRICE;
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(210, NN, NN, NN / PAS_APPUI + 1, ier, KB, WB);
    const poutre_plane::Element el = poutre_plane::element();
    const std::vector<std::int32_t> appuis = poutre_plane::appuis(NN, PAS_APPUI);
    auto profil = [&](auto maj, auto maj1) {
      for (int n = 1; n < NN; ++n) maj(std::array<std::int32_t, 2>{n, n + 1}, KB);
      for (auto r : appuis) maj1(r, KB);
    };
    M6_MAT_K_ALLOUER_DEB_COLS(KB, ier);
    profil(GEN_MAJ_H_COLS, GEN_MAJ_H_COLS_1_NOEUD);
    M6_MAT_K_FIN_MAJ_H_COLS(KB, WB, ier);
    for (int n = 1; n < NN; ++n) GEN_ASSEMBLE_MR_BLOCS(std::array<std::int32_t, 2>{n, n + 1}, el.k, KB, WB);
    const double p = 1e8 * M6_MAT_K_MAX_DIAG(KB, WB);
    for (std::size_t i = 0; i < appuis.size(); ++i) {
      const bool u = i == 0;
      GEN_ASSEMBLE_MR(appuis[i], std::vector<double>{u ? p : 0, 0, 0, 0, p, 0, 0, 0, 0}, KB, WB);
      bloque[std::size_t(3 * (appuis[i] - 1) + 1)] = 1;
      if (u) bloque[std::size_t(3 * (appuis[i] - 1))] = 1;
    }
    M6_MAT_K_CONDITIONNER(ier, KB, WB);
    M6_MAT_KC_ALLOUER_DEB_COLS(KB, ier);
    profil(GEN_MAJ_KC_H_COLS, GEN_MAJ_KC_H_COLS_1_NOEUD);
    M6_MAT_KC_FIN_MAJ_H_COLS(KB, WB, ier);
    M6_MAT_K_COPIER_KC(KB, WB, ier);
    N6::N6_MAT_M_ALLOUER_DEB_COLS(KB, ier);
    profil(N6::GEN_MAJ_H_COLS, N6::GEN_MAJ_H_COLS_1_NOEUD);
    N6::N6_MAT_M_FIN_MAJ_H_COLS(KB, WB, ier);
    for (int n = 1; n < NN; ++n) N6::GEN_ASSEMBLE_MR_BLOCS(std::array<std::int32_t, 2>{n, n + 1}, el.m, KB, WB);
    for (std::size_t i = 0; i < appuis.size(); ++i)
      N6::N6_MAT_M_ANNULE_MR(appuis[i], std::array<bool, 3>{i == 0, true, false}, KB, WB);
  }

  QOR_D1_RESOL::Operateurs operateurs() {
    QOR_D1_RESOL::Operateurs op;
    op.ndl = 3;
    op.ndof = 3 * NN;
    op.bloque = bloque;
    op.nb_masse_non_nul = int(QOR_N6_MATRICE::QOR_N6_MAT_M_NB_MASSE_NON_NUL(KB, WB));
    op.resoudre_k = [this](std::span<double> f, int& ier, bool& sains) {
      using namespace QOR_M6_MATRICE;
      static std::vector<std::int32_t> rgs = [] {
        std::vector<std::int32_t> r(NN);
        for (int i = 0; i < NN; ++i) r[std::size_t(i)] = i + 1;
        return r;
      }();
      M6_MAT_K_MAZ_SECOND_MEMBRE(KB, WB);
      M6_MAT_K_ASSEMBLE_TAB_VECTS(rgs, f, KB, WB);
      int eq = 0;
      M6_MAT_K_RESOUDRE(ier, KB, WB, sains, eq);
      if (ier == 0) GEN_MAT_TAB_DN(f, rgs, KB, WB);
    };
    op.multiplier_kc = [this](std::span<const double> x, std::span<double> y) {
      QOR_M6_MATRICE::QOR_M6_MAT_KC_MULTIPLIER(x, y, KB, WB);
    };
    op.multiplier_m = [this](std::span<const double> x, std::span<double> y) {
      QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(x, y, KB, WB);
    };
    op.produits_concurrents = true;
    return op;
  }
};

Tablier& tablier() {
  static Tablier t;
  return t;
}

void BM_ProduitsMasse(benchmark::State& st) {
  Tablier& t = tablier();
  const int q = 28;
  std::vector<double> x(std::size_t(3 * NN * q)), y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = double(i % 97) / 97.0;
  for (auto _ : st) {
    QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER_MAT(x, y, q, t.KB, t.WB);
    benchmark::DoNotOptimize(y.data());
  }
}
BENCHMARK(BM_ProduitsMasse)->Unit(benchmark::kMillisecond);

void BM_SousEspace20Modes(benchmark::State& st) { courir_20_modes(st, tablier().operateurs()); }
BENCHMARK(BM_SousEspace20Modes)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef QOR_ARPACK
// The same 20 modes of the plane beam by the Lanczos reference.
void BM_Lanczos20Modes(benchmark::State& st) {
  auto op = tablier().operateurs();
  std::vector<double> f(std::size_t(op.ndof), 0.0);
  int ier = 0;
  bool sains = true;
  op.resoudre_k(f, ier, sains);  // K factorised outside the timing
  lanczos_20_modes(st, op);
}
BENCHMARK(BM_Lanczos20Modes)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace
