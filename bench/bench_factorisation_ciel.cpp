// Factorisation of the skyline matrix on the profiles of bridge models, beside
// LAPACK's banded Cholesky (dpbtrf) on the same matrix, MUMPS and CHOLMOD.
//
// Models (node ranks as a user would create them, NDL degrees of freedom per
// node, every bar a two-node element):
//   Tablier   a long deck: a chain of space-frame nodes (NDL 6), half band 11;
//   Grille    a square grillage of n x n nodes (NDL 3), numbered section by
//             section, half band about 3n;
//   Treillis  a cubic 3-D lattice of n^3 nodes (NDL 6), numbered plane by
//             plane, half band about 6n^2.
// Element matrices are those of the frame bars a run builds, with the same
// terms and the same zeros: a space-frame bar (NDL 6: axial force, torsion,
// bending both ways; steel, A 0.01 m2, I 8E-5 m4, J 1.6E-4 m4) or a grid bar
// (NDL 3: the vertical shear, bending and torsion of a concrete girder, I
// 0.0072 m4, J 0.01 m4), turned from the bar's axes into the global ones,
// plus a spring of 1E3 on every degree of freedom, where a run's supports
// would make the matrix definite. The skyline's time depends on the profile
// alone; CHOLMOD and MUMPS, which keep only the non-zero terms, see the
// pattern of a real frame (a bar along an axis couples 10 of the 36 terms of
// its two nodes' block), not a full block per node pair.
//
// The skyline runs as the program runs it: the stiffness in the program's own
// order of the nodes (Sloan's or reverse Cuthill-McKee's, whichever profile is
// shorter, kept when shorter than the user's ranks': MAT_SYM_ORDRE_PROFIL_COURT
// on the elements' node pairs), that order's time (counter ordre_s) counted
// once in each factorisation's. BM_CielFactorisationRangsUtilisateur
// factorises in the user's ranks instead, the handicap the skyline takes
// without its order.
//
// Counters: equations, profile terms (profil; profil_rangs_utilisateur in the
// user's ranks), the half band, the floating-point operations of the skyline
// factorisation (counted exactly from the profile) and the rate in GFLOP/s;
// dpbtrf is rated on n kd (kd + 3) operations, its own count for the same
// band. MUMPS (sequential, the library of the outside solver program) is
// timed on its analysis and factorisation of the matrix in the user's ranks,
// given as its upper triangle, symmetric positive definite. CHOLMOD
// (supernodal) is timed twice, on the same model and threads, right after
// the skyline's iterations (repetitions give a median of the ratios):
//   as its users run it: the matrix in the user's ranks, cholmod_analyze with
//   the default settings (its own fill-reducing ordering, AMD or METIS,
//   whichever it picks) then cholmod_factorize, both timed (counters
//   cholmod_propre_analyse_s, cholmod_propre_s, their sum
//   cholmod_propre_total_s); the skyline's time (its order included) over
//   that sum is `rapport_cholmod_ordre_propre` (wall) and
//   `rapport_cholmod_ordre_propre_cpu` (processor time of the process,
//   every thread);
//   handicapped by the skyline's order: the matrix the skyline factorises, in
//   its natural order (the fill within the skyline's envelope), its numerical
//   factorisation alone timed, the analysis done before (counter
//   cholmod_ordre_ciel_s); the skyline's factorisation over it is
//   `rapport_cholmod_ordre_ciel` (in the user's ranks: cholmod_naturel_s and
//   `rapport_cholmod_ordre_naturel`).
// CHOLMOD's threads (its OpenMP ones and those of the BLAS it is linked
// with) are set to the skyline's where the BLAS is the threaded OpenBLAS
// (found first: LD_LIBRARY_PATH at its folder openblas-pthread); with the
// serial one CHOLMOD runs on one thread whatever is asked.
// CHOLMOD's own OpenMP loops take a number of threads fixed in its build,
// whatever omp_set_num_threads says; left to spin after each loop,
// as OpenMP's default wait does, they take the processors from the BLAS
// threads that follow (its 4-thread factorisation of the lattice then took
// five times its 1-thread time): the benchmark starts itself again with
// OMP_WAIT_POLICY=PASSIVE when the variable is not set, so that they sleep.
// Argument 2 of the skyline benchmark is the number of threads (0: the
// processors the run may use).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include <dmumps_c.h>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#if defined(QOR_CHOLMOD)
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <cholmod.h>
#endif

#include "Noyau_double/MAT_SYM_CIEL.hpp"

extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab,
                        int* info, std::size_t uplo_len);

using namespace MAT_SYM_CIEL;

namespace {

struct Modele {
  int ndl = 3, nb_noeuds = 0;
  std::vector<std::array<std::int32_t, 2>> barres;
  std::vector<std::array<double, 3>> x;  // node r's coordinates at x[r - 1], m
};

Modele tablier(int nb_eq) {
  Modele m;
  m.ndl = 6;
  m.nb_noeuds = (nb_eq + 5) / 6;
  for (int r = 1; r <= m.nb_noeuds; ++r) m.x.push_back({5.0 * (r - 1), 0.0, 0.0});
  for (int r = 1; r < m.nb_noeuds; ++r) m.barres.push_back({r, r + 1});
  return m;
}

Modele grille(int n) {
  Modele m;
  m.ndl = 3;
  m.nb_noeuds = n * n;
  auto rang = [n](int i, int j) { return i * n + j + 1; };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m.x.push_back({2.0 * j, 2.0 * i, 0.0});
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (j + 1 < n) m.barres.push_back({rang(i, j), rang(i, j + 1)});
      if (i + 1 < n) m.barres.push_back({rang(i, j), rang(i + 1, j)});
    }
  return m;
}

Modele treillis(int n) {
  Modele m;
  m.ndl = 6;
  m.nb_noeuds = n * n * n;
  auto rang = [n](int i, int j, int k) { return (i * n + j) * n + k + 1; };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) m.x.push_back({3.0 * k, 3.0 * j, 3.0 * i});
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k) {
        if (k + 1 < n) m.barres.push_back({rang(i, j, k), rang(i, j, k + 1)});
        if (j + 1 < n) m.barres.push_back({rang(i, j, k), rang(i, j + 1, k)});
        if (i + 1 < n) m.barres.push_back({rang(i, j, k), rang(i + 1, j, k)});
      }
  return m;
}

using Mat12 = std::array<std::array<double, 12>, 12>;

// The stiffness of a space-frame bar from a to b in global axes (dofs u v w
// rx ry rz of each end): the bar's own matrix (EA/L, GJ/L, 12EI/L^3,
// 6EI/L^2, 4EI/L, 2EI/L), turned by its axes (x along the bar, y horizontal
// across it, or global Y for a vertical bar).
Mat12 raideur_barre(const std::array<double, 3>& a, const std::array<double, 3>& b, double E, double G, double A,
                    double Iy, double Iz, double J) {
  std::array<double, 3> ex{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double L = std::sqrt(ex[0] * ex[0] + ex[1] * ex[1] + ex[2] * ex[2]);
  for (double& c : ex) c /= L;
  const auto vect = [](const std::array<double, 3>& u, const std::array<double, 3>& v) {
    return std::array<double, 3>{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  };
  std::array<double, 3> ey = std::abs(ex[2]) > 0.999 ? std::array<double, 3>{0.0, 1.0, 0.0}
                                                     : vect({0.0, 0.0, 1.0}, ex);
  const double ny = std::sqrt(ey[0] * ey[0] + ey[1] * ey[1] + ey[2] * ey[2]);
  for (double& c : ey) c /= ny;
  const std::array<double, 3> ez = vect(ex, ey);
  Mat12 k{};
  const auto paire = [&](int i, int j, double v) { k[std::size_t(i)][std::size_t(j)] += v; };
  const auto sym = [&](int i, int j, double v) {
    paire(i, j, v);
    if (i != j) paire(j, i, v);
  };
  const double ea = E * A / L, gj = G * J / L;
  sym(0, 0, ea), sym(6, 6, ea), sym(0, 6, -ea);
  sym(3, 3, gj), sym(9, 9, gj), sym(3, 9, -gj);
  // bending in the bar's xy plane (v, rz) and its xz plane (w, ry)
  for (const auto& [d, r, I, s] : {std::tuple{1, 5, Iz, 1.0}, std::tuple{2, 4, Iy, -1.0}}) {
    const double k12 = 12 * E * I / (L * L * L), k6 = s * 6 * E * I / (L * L), k4 = 4 * E * I / L, k2 = 2 * E * I / L;
    sym(d, d, k12), sym(d + 6, d + 6, k12), sym(d, d + 6, -k12);
    sym(d, r, k6), sym(d, r + 6, k6), sym(d + 6, r, -k6), sym(d + 6, r + 6, -k6);
    sym(r, r, k4), sym(r + 6, r + 6, k4), sym(r, r + 6, k2);
  }
  // K = T' k T, T four copies of the rows ex, ey, ez
  const std::array<std::array<double, 3>, 3> R{ex, ey, ez};
  Mat12 kt{}, g{};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double v = 0.0;
      for (int l = 0; l < 3; ++l) v += k[std::size_t(i)][std::size_t(3 * (j / 3) + l)] * R[std::size_t(l)][std::size_t(j % 3)];
      kt[std::size_t(i)][std::size_t(j)] = v;
    }
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double v = 0.0;
      for (int l = 0; l < 3; ++l) v += R[std::size_t(l)][std::size_t(i % 3)] * kt[std::size_t(3 * (i / 3) + l)][std::size_t(j)];
      g[std::size_t(i)][std::size_t(j)] = v;
    }
  return g;
}

// The element blocks MAT_SYM_ASSEMBLE_MR_BLOCS reads for bar (a, b): its two
// nodes' diagonal blocks and the block of a's rows against b's columns, each
// NDL x NDL column-major. NDL 6: the space-frame bar; NDL 3: a grid bar, the
// dofs w, rx, ry of the same matrix for a horizontal concrete girder.
std::vector<double> blocs_barre(const Modele& mo, const std::array<std::int32_t, 2>& barre) {
  const auto& a = mo.x[std::size_t(barre[0] - 1)];
  const auto& b = mo.x[std::size_t(barre[1] - 1)];
  const int ndl = mo.ndl;
  const Mat12 K = ndl == 6 ? raideur_barre(a, b, 2.1e8, 8.1e7, 0.01, 8e-5, 8e-5, 1.6e-4)
                           : raideur_barre(a, b, 3.0e7, 1.25e7, 0.24, 0.0072, 0.0072, 0.01);
  const std::array<int, 6> ddl = ndl == 6 ? std::array<int, 6>{0, 1, 2, 3, 4, 5} : std::array<int, 6>{2, 3, 4};
  const auto terme = [&](int n1, int i, int n2, int j) {
    return K[std::size_t(6 * n1 + ddl[std::size_t(i)])][std::size_t(6 * n2 + ddl[std::size_t(j)])];
  };
  std::vector<double> blocs(std::size_t(3) * ndl * ndl);
  for (int j = 0; j < ndl; ++j)
    for (int i = 0; i < ndl; ++i) {
      const std::size_t q = std::size_t(j * ndl + i);
      blocs[q] = terme(0, i, 0, j);
      blocs[std::size_t(ndl * ndl) + q] = terme(0, i, 1, j);
      blocs[std::size_t(2 * ndl * ndl) + q] = terme(1, i, 1, j);
    }
  return blocs;
}

struct Matrice {
  std::vector<std::int32_t> pt;
  std::vector<double> diag, sup;
  int neq() const { return int(diag.size()); }
};

// The program's order of the model's nodes: node r at rank rang[r - 1] (the
// identity when the user's ranks are kept), the profiles in both orders, and
// the seconds the order took.
struct Ordre {
  std::vector<std::int32_t> rang;
  std::int64_t profil_rangs = 0, profil = 0;
  double secondes = 0.0;
};

Ordre ordre_programme(const Modele& mo) {
  // The element pairs as the program meets them while it sizes K: each bar,
  // then each node's spring.
  std::vector<std::array<std::int32_t, 2>> liaisons;
  for (const auto& b : mo.barres) MAT_SYM_LIAISONS_ELEMENT(b, liaisons);
  for (std::int32_t r = 1; r <= mo.nb_noeuds; ++r) MAT_SYM_LIAISONS_ELEMENT(std::span<const std::int32_t>(&r, 1), liaisons);
  Ordre o;
  o.rang.resize(std::size_t(mo.nb_noeuds));
  for (std::int32_t r = 1; r <= mo.nb_noeuds; ++r) o.rang[std::size_t(r - 1)] = r;
  std::vector<std::int32_t> lien(o.rang.size());
  o.profil_rangs = MAT_SYM_PROFIL_ORDRE(mo.ndl, liaisons, o.rang, lien);
  std::vector<std::int32_t> rang;
  const auto t0 = std::chrono::steady_clock::now();
  o.profil = MAT_SYM_ORDRE_PROFIL_COURT(mo.nb_noeuds, mo.ndl, liaisons, o.profil_rangs, rang, lien);
  o.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (o.profil < o.profil_rangs) o.rang.swap(rang);
  return o;
}

// The model's matrix with node r at rank rang[r - 1] (empty: the user's ranks).
Matrice assembler(const Modele& mo0, std::span<const std::int32_t> rang = {}) {
  Modele mo = mo0;
  if (!rang.empty())
    for (auto& b : mo.barres)
      for (auto& r : b) r = rang[std::size_t(r - 1)];
  const int ndl = mo.ndl, neq = ndl * mo.nb_noeuds;
  Matrice m;
  m.pt.assign(std::size_t(neq) + 1, 0);
  for (const auto& b : mo.barres) MAT_SYM_MAJ_H_COLS(ndl, b, m.pt);
  for (std::int32_t r = 1; r <= mo.nb_noeuds; ++r)
    MAT_SYM_MAJ_H_COLS(ndl, std::span<const std::int32_t>(&r, 1), m.pt);
  std::int64_t nterms = 0;
  MAT_SYM_FIN_MAJ_H_COLS(neq, m.pt, nterms);
  m.diag.assign(std::size_t(neq), 0.0);
  m.sup.assign(std::size_t(nterms), 0.0);
  for (std::size_t e = 0; e < mo.barres.size(); ++e)
    MAT_SYM_ASSEMBLE_MR_BLOCS(mo.barres[e], ndl, blocs_barre(mo0, mo0.barres[e]), m.diag, m.sup, m.pt);
  for (double& d : m.diag) d += 1e3;
  return m;
}

// Exact operation count of the Crout factorisation on the profile.
double operations(const Matrice& m) {
  const std::int64_t neq = m.neq();
  double ops = 0.0;
  for (std::int64_t j = 2; j <= neq; ++j) {
    const std::int64_t tj = j - (m.pt[j] - m.pt[j - 1]);
    for (std::int64_t i = tj; i < j; ++i) {
      const std::int64_t ti = i - (m.pt[i] - m.pt[i - 1]);
      ops += 2.0 * double(i - std::max(ti, tj)) + 1.0;
    }
    ops += 2.0 * double(j - tj);
  }
  return ops;
}

int demi_bande(const Matrice& m) {
  int kd = 0;
  for (int j = 1; j <= m.neq(); ++j) kd = std::max(kd, m.pt[j] - m.pt[j - 1]);
  return kd;
}

// A grillage of 10 girders of `sections` nodes (NDL 3), girders and
// cross-beams, numbered section by section or girder by girder.
Modele grillage(int sections, bool par_poutre) {
  constexpr int poutres = 10;
  Modele m;
  m.ndl = 3;
  m.nb_noeuds = poutres * sections;
  auto rang = [&](int g, int s) { return par_poutre ? g * sections + s + 1 : s * poutres + g + 1; };
  m.x.resize(std::size_t(m.nb_noeuds));
  for (int g = 0; g < poutres; ++g)
    for (int s = 0; s < sections; ++s) m.x[std::size_t(rang(g, s) - 1)] = {2.0 * s, 2.5 * g, 0.0};
  for (int g = 0; g < poutres; ++g)
    for (int s = 0; s < sections; ++s) {
      if (s + 1 < sections) m.barres.push_back({rang(g, s), rang(g, s + 1)});
      if (g + 1 < poutres) m.barres.push_back({rang(g, s), rang(g + 1, s)});
    }
  return m;
}

// User and system time of the process, every thread, in seconds.
double cpu_processus_s() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + 1e-6 * double(r.ru_utime.tv_usec + r.ru_stime.tv_usec);
}

Modele modele(int genre, int taille) {
  switch (genre) {
    case 0: return tablier(taille);
    case 1: return grille(taille);
    case 2: return treillis(taille);
    case 3: return grillage(taille, false);
    default: return grillage(taille, true);
  }
}

#if defined(QOR_CHOLMOD)
// OpenMP reads its wait policy once, as it is loaded (before main): without
// one, the process is started again, same arguments, with the passive one.
__attribute__((constructor)) void attente_passive_openmp() {
  if (std::getenv("OMP_WAIT_POLICY") != nullptr) return;
  if (setenv("OMP_WAIT_POLICY", "PASSIVE", 1) != 0) return;
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string ligne((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<char*> args;
  for (std::size_t d = 0; d < ligne.size(); d = ligne.find('\0', d) + 1)
    args.push_back(const_cast<char*>(ligne.c_str() + d));
  if (args.empty()) return;
  args.push_back(nullptr);
  execv("/proc/self/exe", args.data());  // on failure: on, with the default wait
}

// One run of CHOLMOD on m: its analysis and numerical factorisation, wall
// seconds each, and the processor seconds of both; all 0 when it failed.
struct TempsCholmod {
  double analyse_s = 0.0, factorisation_s = 0.0, cpu_s = 0.0;
  std::int64_t termes = 0;  // the non-zero terms CHOLMOD was given (upper triangle)
  double total_s() const { return analyse_s + factorisation_s; }
};

// The model's matrix as a CHOLMOD user assembles it from the bars' matrices
// (node r at rank rang[r - 1]; empty: the user's ranks): the upper triangle
// of every term an element gives (a term that its neighbour's cancels, as at
// a lattice's inner node, stays in the pattern as a run's stiffness keeps
// it) and the springs, duplicates summed. Not timed.
cholmod_sparse* matrice_cholmod(const Modele& mo, std::span<const std::int32_t> rang, cholmod_common& c) {
  const int ndl = mo.ndl, n = ndl * mo.nb_noeuds;
  const auto eq = [&](std::int32_t noeud, int d) {
    const std::int32_t r = rang.empty() ? noeud : rang[std::size_t(noeud - 1)];
    return ndl * (r - 1) + d;
  };
  const std::size_t nmax = std::size_t(n) + mo.barres.size() * std::size_t(3 * ndl * ndl);
  cholmod_triplet* t = cholmod_allocate_triplet(std::size_t(n), std::size_t(n), nmax, 1, CHOLMOD_REAL, &c);
  if (t == nullptr) return nullptr;
  auto* ti = static_cast<int*>(t->i);
  auto* tj = static_cast<int*>(t->j);
  auto* tx = static_cast<double*>(t->x);
  std::size_t q = 0;
  const auto ajouter = [&](int i, int j, double v) {
    if (v == 0.0) return;
    ti[q] = std::min(i, j), tj[q] = std::max(i, j), tx[q++] = v;
  };
  for (const auto& barre : mo.barres) {
    const std::vector<double> blocs = blocs_barre(mo, barre);
    const std::size_t b2 = std::size_t(ndl * ndl);
    for (int j = 0; j < ndl; ++j)
      for (int i = 0; i < ndl; ++i) {
        const std::size_t k = std::size_t(j * ndl + i);
        if (i <= j) ajouter(eq(barre[0], i), eq(barre[0], j), blocs[k]);
        ajouter(eq(barre[0], i), eq(barre[1], j), blocs[b2 + k]);
        if (i <= j) ajouter(eq(barre[1], i), eq(barre[1], j), blocs[2 * b2 + k]);
      }
  }
  for (int i = 0; i < n; ++i) ajouter(i, i, 1e3);
  t->nnz = q;
  cholmod_sparse* a = cholmod_triplet_to_sparse(t, q, &c);
  cholmod_free_triplet(&t, &c);
  return a;
}

// CHOLMOD on m on `fils` BLAS threads, measured right after the skyline's so
// that a drift of the machine's speed moves both: with its own ordering (the
// default settings) or in the natural order (naturel).
TempsCholmod temps_cholmod(int fils, const Modele& mo, std::span<const std::int32_t> rang, bool naturel) {
  // Its OpenMP threads too: left at one per processor, they spin beside the
  // run's own on the processors it is pinned to; one with a serial BLAS,
  // which leaves them nothing to share.
  using Fixer = void (*)(int);
  using Parallele = int (*)();
  const auto parallele = reinterpret_cast<Parallele>(dlsym(RTLD_DEFAULT, "openblas_get_parallel"));
  const int nf = parallele != nullptr && parallele() != 0 ? std::max(fils, 1) : 1;
  for (const char* nom : {"openblas_set_num_threads", "omp_set_num_threads"})
    if (auto fixer = reinterpret_cast<Fixer>(dlsym(RTLD_DEFAULT, nom))) fixer(nf);
  cholmod_common c;
  cholmod_start(&c);
  cholmod_sparse* a = matrice_cholmod(mo, rang, c);
  if (a == nullptr) {
    cholmod_finish(&c);
    return {};
  }
  if (naturel) {
    c.nmethods = 1;
    c.method[0].ordering = CHOLMOD_NATURAL;
  }
  TempsCholmod t;
  const double cpu0 = cpu_processus_s();
  const auto t0 = std::chrono::steady_clock::now();
  cholmod_factor* l = cholmod_analyze(a, &c);
  const auto t1 = std::chrono::steady_clock::now();
  const double cpu1 = cpu_processus_s();
  bool bon = l != nullptr && c.status == CHOLMOD_OK;
  if (bon) cholmod_factorize(a, l, &c);
  const auto t2 = std::chrono::steady_clock::now();
  t.cpu_s = cpu_processus_s() - (naturel ? cpu1 : cpu0);
  bon = bon && c.status == CHOLMOD_OK;
  t.analyse_s = naturel ? 0.0 : std::chrono::duration<double>(t1 - t0).count();
  t.factorisation_s = std::chrono::duration<double>(t2 - t1).count();
  t.termes = std::int64_t(cholmod_nnz(a, &c));
  cholmod_free_factor(&l, &c);
  cholmod_free_sparse(&a, &c);
  cholmod_finish(&c);
  return bon ? t : TempsCholmod{};
}
#endif

void compteurs(benchmark::State& st, const Matrice& m, double ops) {
  st.counters["equations"] = m.neq();
  st.counters["profil"] = double(m.sup.size());
  st.counters["demi_bande"] = demi_bande(m);
  st.counters["GFLOP/s"] = benchmark::Counter(ops * 1e-9, benchmark::Counter::kIsIterationInvariantRate);
}

// Factorises a fresh copy of m0 at every iteration of the benchmark (the
// copy outside the timing); the seconds the factorisations took in all (and
// their processor seconds, every thread, in *cpu_s when given).
double factoriser_chaque_tour(benchmark::State& st, const Matrice& m0, double* cpu_s = nullptr) {
  Matrice m = m0;
  double secondes = 0.0;
  for (auto _ : st) {
    st.PauseTiming();
    std::copy(m0.diag.begin(), m0.diag.end(), m.diag.begin());
    std::copy(m0.sup.begin(), m0.sup.end(), m.sup.begin());
    st.ResumeTiming();
    const double cpu0 = cpu_s != nullptr ? cpu_processus_s() : 0.0;
    const auto t0 = std::chrono::steady_clock::now();
    int code = 0, eq = 0;
    MAT_SYM_TRIANGULARISER(m.diag, m.sup, m.pt, code, eq);
    secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (cpu_s != nullptr) *cpu_s += cpu_processus_s() - cpu0;
    if (code != MAT_SYM_OK) st.SkipWithError("factorisation");
    benchmark::DoNotOptimize(m.diag.data());
  }
  return secondes;
}

// Arguments: model kind (0 deck, 1 grid, 2 lattice), size, threads. The
// skyline in the program's order (rangs_utilisateur: in the user's ranks).
void factorisation_ciel(benchmark::State& st, bool rangs_utilisateur) {
  const Modele mo = modele(int(st.range(0)), int(st.range(1)));
  const Ordre ordre = ordre_programme(mo);
  const Matrice m0 = rangs_utilisateur ? assembler(mo) : assembler(mo, ordre.rang);
  const double ordre_s = rangs_utilisateur ? 0.0 : ordre.secondes;
  MAT_SYM_FIXER_NB_FILS(int(st.range(2)));
  double cpu_s = 0.0;
  const double secondes = factoriser_chaque_tour(st, m0, &cpu_s);
  MAT_SYM_FIXER_NB_FILS(0);
  compteurs(st, m0, operations(m0));
  st.counters["profil_rangs_utilisateur"] = double(ordre.profil_rangs);
  st.counters["ordre_s"] = ordre_s;
#if defined(QOR_CHOLMOD)
  if (st.iterations() == 0) return;
  // The skyline's time a factorisation over CHOLMOD's (measured here, after):
  // CHOLMOD as its users run it (on the user's ranks, its own ordering), then
  // in the skyline's order.
  const double tours = double(st.iterations()), ciel_s = secondes / tours, ciel_cpu_s = cpu_s / tours;
  const TempsCholmod propre = temps_cholmod(int(st.range(2)), mo, {}, false);
  const TempsCholmod du_ciel =
      temps_cholmod(int(st.range(2)), mo, rangs_utilisateur ? std::span<const std::int32_t>{} : ordre.rang, true);
  st.counters["cholmod_propre_analyse_s"] = propre.analyse_s;
  st.counters["cholmod_propre_s"] = propre.factorisation_s;
  st.counters["cholmod_propre_total_s"] = propre.total_s();
  st.counters["cholmod_termes"] = double(propre.termes);
  if (propre.total_s() > 0.0) {
    st.counters["rapport_cholmod_ordre_propre"] = (ciel_s + ordre_s) / propre.total_s();
    st.counters["rapport_cholmod_ordre_propre_cpu"] = (ciel_cpu_s + ordre_s) / propre.cpu_s;
  }
  const char* nom_s = rangs_utilisateur ? "cholmod_naturel_s" : "cholmod_ordre_ciel_s";
  const char* nom_rapport = rangs_utilisateur ? "rapport_cholmod_ordre_naturel" : "rapport_cholmod_ordre_ciel";
  st.counters[nom_s] = du_ciel.factorisation_s;
  if (du_ciel.factorisation_s > 0.0) st.counters[nom_rapport] = ciel_s / du_ciel.factorisation_s;
#endif
}

void BM_CielFactorisation(benchmark::State& st) { factorisation_ciel(st, false); }
void BM_CielFactorisationRangsUtilisateur(benchmark::State& st) { factorisation_ciel(st, true); }

// One right-hand side solved with the factors (arguments as above): the
// sweeps read the whole profile twice, and a load case of a large model
// costs one such solve once K is factorised.
void BM_CielResolution(benchmark::State& st) {
  const Modele mo = modele(int(st.range(0)), int(st.range(1)));
  Matrice m = assembler(mo, ordre_programme(mo).rang);
  int code = 0, eq = 0;
  MAT_SYM_TRIANGULARISER(m.diag, m.sup, m.pt, code, eq);
  if (code != MAT_SYM_OK) st.SkipWithError("factorisation");
  MAT_SYM_FIXER_NB_FILS(int(st.range(2)));
  std::vector<double> b(m.diag.size());
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = i % 3 == 1 ? -1e4 : 0.0;
  std::vector<double> x(b.size());
  for (auto _ : st) {
    std::copy(b.begin(), b.end(), x.begin());
    MAT_SYM_RESOUDRE(m.diag, m.sup, m.pt, x);
    benchmark::DoNotOptimize(x.data());
  }
  MAT_SYM_FIXER_NB_FILS(0);
  st.counters["equations"] = m.neq();
  st.counters["profil"] = double(m.sup.size());
  st.counters["Go/s"] = benchmark::Counter(2.0 * 8e-9 * double(m.sup.size()), benchmark::Counter::kIsIterationInvariantRate);
}

// The skyline's matrix (the program's order) in LAPACK's upper band storage,
// factorised by dpbtrf.
void BM_Dpbtrf(benchmark::State& st) {
  const Modele mo = modele(int(st.range(0)), int(st.range(1)));
  const Matrice m0 = assembler(mo, ordre_programme(mo).rang);
  const int n = m0.neq(), kd = demi_bande(m0), ldab = kd + 1;
  std::vector<double> ab0(std::size_t(ldab) * n, 0.0);
  for (int j = 1; j <= n; ++j) {
    const int h = m0.pt[j] - m0.pt[j - 1];
    for (int k = 0; k < h; ++k) ab0[std::size_t(j - 1) * ldab + (kd - h + k)] = m0.sup[m0.pt[j - 1] - 1 + k];
    ab0[std::size_t(j - 1) * ldab + kd] = m0.diag[j - 1];
  }
  std::vector<double> ab(ab0.size());
  for (auto _ : st) {
    st.PauseTiming();
    std::copy(ab0.begin(), ab0.end(), ab.begin());
    st.ResumeTiming();
    int info = 0;
    dpbtrf_("U", &n, &kd, ab.data(), &ldab, &info, 1);
    if (info != 0) st.SkipWithError("dpbtrf");
    benchmark::DoNotOptimize(ab.data());
  }
  st.counters["equations"] = n;
  st.counters["demi_bande"] = kd;
  st.counters["GFLOP/s"] = benchmark::Counter(double(n) * kd * (kd + 3.0) * 1e-9,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

// The matrix in the user's ranks factorised by MUMPS: analysis (its own
// ordering) and numerical factorisation, the work a sparse direct solver does
// before a solve.
void BM_Mumps(benchmark::State& st) {
  const Matrice m0 = assembler(modele(int(st.range(0)), int(st.range(1))));
  const int n = m0.neq();
  std::vector<MUMPS_INT> li, co;
  std::vector<double> va;
  for (int j = 1; j <= n; ++j) {
    const int h = m0.pt[j] - m0.pt[j - 1];
    for (int k = 0; k < h; ++k) {
      const double v = m0.sup[std::size_t(m0.pt[j - 1] - 1 + k)];
      if (v == 0.0) continue;
      li.push_back(j - h + k);
      co.push_back(j);
      va.push_back(v);
    }
    li.push_back(j);
    co.push_back(j);
    va.push_back(m0.diag[std::size_t(j - 1)]);
  }
  std::vector<double> a(va.size());
  for (auto _ : st) {
    st.PauseTiming();
    std::copy(va.begin(), va.end(), a.begin());
    DMUMPS_STRUC_C id{};
    id.comm_fortran = -987654;  // MPI_COMM_WORLD of the sequential library
    id.par = 1;
    id.sym = 1;  // symmetric positive definite
    id.job = -1;
    dmumps_c(&id);
    id.icntl[0] = -1;
    id.icntl[1] = -1;
    id.icntl[2] = -1;
    id.icntl[3] = 0;
    id.n = n;
    id.nnz = std::int64_t(a.size());
    id.irn = li.data();
    id.jcn = co.data();
    id.a = a.data();
    st.ResumeTiming();
    id.job = 4;
    dmumps_c(&id);
    st.PauseTiming();
    if (id.infog[0] < 0) st.SkipWithError("MUMPS");
    id.job = -2;
    dmumps_c(&id);
    st.ResumeTiming();
  }
  st.counters["equations"] = n;
  st.counters["termes"] = double(va.size());
}

// ---- the dense kernels of each form beside the core's peak -------------------
//
// The peak of a form: independent multiply-adds (AVX2, AVX-512) or products
// and sums (plain code, two doubles a register) on registers only, enough
// chains to cover their latency: what one core does at its clock of the
// moment, so that a loaded or throttled machine lowers both figures alike.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2,fma"))) double crete_avx2(std::int64_t tours) {
  __m256d c[12];
  for (int i = 0; i < 12; ++i) c[i] = _mm256_set1_pd(1.0 + 1e-9 * i);
  const __m256d a = _mm256_set1_pd(0.999999999), b = _mm256_set1_pd(1e-9);
  for (std::int64_t t = 0; t < tours; ++t)
    for (auto& v : c) v = _mm256_fmadd_pd(v, a, b);
  double r = 0.0;
  for (auto& v : c) r += _mm256_cvtsd_f64(v);
  return r;
}
__attribute__((target("avx512f"))) double crete_avx512(std::int64_t tours) {
  __m512d c[16];
  for (int i = 0; i < 16; ++i) c[i] = _mm512_set1_pd(1.0 + 1e-9 * i);
  const __m512d a = _mm512_set1_pd(0.999999999), b = _mm512_set1_pd(1e-9);
  for (std::int64_t t = 0; t < tours; ++t)
    for (auto& v : c) v = _mm512_fmadd_pd(v, a, b);
  double r = 0.0;
  for (auto& v : c) {
    alignas(64) double t[8];
    _mm512_store_pd(t, v);
    r += t[0];
  }
  return r;
}
#endif
__attribute__((noinline)) double crete_simple(std::int64_t tours) {
  __m128d c[12];
  for (int i = 0; i < 12; ++i) c[i] = _mm_set1_pd(1.0 + 1e-9 * i);
  __m128d a = _mm_set1_pd(0.999999999), b = _mm_set1_pd(1e-9);
  __asm__("" : "+x"(a), "+x"(b));  // values the compiler may not reason about
  for (std::int64_t t = 0; t < tours; ++t)
    for (auto& v : c) v = _mm_add_pd(_mm_mul_pd(v, a), b);
  double r = 0.0;
  for (auto& v : c) r += _mm_cvtsd_f64(v);
  return r;
}

// GFLOP/s of the peak loop of a form (0 plain, 1 AVX2, 2 AVX-512), the best
// of five runs of some 0.1 s.
double crete(int famille) {
  constexpr std::int64_t tours = 20000000;
  const double flops = famille == 2 ? 16.0 * 16 : famille == 1 ? 12.0 * 8 : 12.0 * 4;
  double meilleure = 0.0;
  for (int r = 0; r < 5; ++r) {
    const auto t0 = std::chrono::steady_clock::now();
    double v = 0.0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (famille == 2) v = crete_avx512(tours);
    if (famille == 1) v = crete_avx2(tours);
#endif
    if (famille == 0) v = crete_simple(tours);
    benchmark::DoNotOptimize(v);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    meilleure = std::max(meilleure, flops * double(tours) / s * 1e-9);
  }
  return meilleure;
}

bool famille_disponible(int famille) {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  if (famille == 2) return __builtin_cpu_supports("avx512f");
  if (famille == 1) return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#endif
  return famille == 0;
}

// A full matrix of order n (every column reaching the first row): its
// factorisation is almost all dense kernels.
Matrice pleine(int n) {
  Matrice m;
  m.pt.resize(std::size_t(n) + 1);
  m.pt[0] = 1;
  for (int j = 1; j <= n; ++j) m.pt[std::size_t(j)] = m.pt[std::size_t(j) - 1] + (j - 1);
  m.sup.resize(std::size_t(m.pt[std::size_t(n)] - 1));
  m.diag.assign(std::size_t(n), 2.0 * n);
  for (std::size_t k = 0; k < m.sup.size(); ++k) m.sup[k] = std::sin(0.37 * double(k));
  return m;
}

// One thread, the dense kernels of form range(0) (0 plain, 1 AVX2, 2 AVX-512;
// skipped where the processor lacks it) on a full matrix of order range(1)
// (range(2) 0) or the lattice of range(1)^3 nodes (range(2) 1). Counters: the
// factorisation's GFLOP/s, the peak of the form on this core (crete) and
// their ratio (part_crete, the goal 0.75 for the vector forms).
void BM_CielFormes(benchmark::State& st) {
  const int famille = int(st.range(0));
  if (!famille_disponible(famille)) {
    st.SkipWithError("form not on this processor");
    for (auto _ : st) {
    }
    return;
  }
  const Matrice m0 = st.range(2) == 0 ? pleine(int(st.range(1))) : assembler(treillis(int(st.range(1))));
  const double ops = operations(m0);
  MAT_SYM_FIXER_NB_FILS(1);
  MAT_SYM_FIXER_JEU_FACTORISATION(famille);
  const double secondes = factoriser_chaque_tour(st, m0);
  MAT_SYM_FIXER_JEU_FACTORISATION(2);
  MAT_SYM_FIXER_NB_FILS(0);
  const double gflops = ops * 1e-9 * double(st.iterations()) / secondes, pic = crete(famille);
  st.counters["equations"] = m0.neq();
  st.counters["GFLOP/s"] = gflops;
  st.counters["crete_GFLOP/s"] = pic;
  st.counters["part_crete"] = gflops / pic;
}
BENCHMARK(BM_CielFormes)->Args({0, 2400, 0})->Args({1, 2400, 0})->Args({2, 2400, 0})->Args({1, 16, 1})
    ->Args({2, 16, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// (kind, size): a deck of 500,000 equations; grids of 10,092, 49,923, 100,467
// and 199,692 equations; lattices of 10,368, 24,576 and 48,000 equations.
#define QOR_PROFILS(fils)                                                                     \
  ->Args({0, 500000, fils})->Args({1, 58, fils})->Args({1, 129, fils})->Args({1, 183, fils})  \
      ->Args({1, 258, fils})->Args({2, 12, fils})->Args({2, 16, fils})->Args({2, 20, fils})   \
      ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()
BENCHMARK(BM_CielFactorisation) QOR_PROFILS(1);
BENCHMARK(BM_CielFactorisation) QOR_PROFILS(4);
BENCHMARK(BM_CielFactorisation)->Args({2, 20, 2})->Args({2, 20, 8})->Args({1, 258, 8})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
// A grillage of 10 girders x 1000 sections (30,000 equations) numbered
// section by section (3) or girder by girder (4): in the program's order, then
// in the user's ranks (the largest of the models, and a grid and a lattice).
BENCHMARK(BM_CielFactorisation)->Args({3, 1000, 1})->Args({4, 1000, 1})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_CielFactorisationRangsUtilisateur)->Args({3, 1000, 1})->Args({4, 1000, 1})->Args({1, 258, 1})
    ->Args({2, 20, 1})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_CielResolution)->Args({1, 258, 1})->Args({1, 258, 4})->Args({1, 258, 8})->Args({2, 20, 1})->Args({2, 20, 2})
    ->Args({2, 20, 4})->Args({2, 20, 8})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dpbtrf)->Args({0, 500000})->Args({1, 58})->Args({1, 129})->Args({1, 183})
    ->Args({1, 258})->Args({2, 12})->Args({2, 16})->Args({2, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mumps)->Args({0, 500000})->Args({1, 58})->Args({1, 129})->Args({1, 183})
    ->Args({1, 258})->Args({2, 12})->Args({2, 16})->Args({2, 20})->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
