// QOR_D1_RESOL: inverse iteration with deflation (see the header).
#include "Dynamique/QOR_D1_RESOL.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <numbers>
#include <functional>
#include <random>
#include <utility>

#include "Memoire/FILS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_D1_RESOL {

namespace {

double LOC_P_SCAL_VECT(std::span<const double> a, std::span<const double> b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// Influence vector of direction d (1..NDL), all ones for d = 0.
std::vector<double> LOC_INFLUENCE(const Operateurs& op, int d) {
  std::vector<double> r(std::size_t(op.ndof), d == 0 ? 1.0 : 0.0);
  if (d >= 1 && d <= op.ndl)
    for (std::size_t e = std::size_t(d - 1); e < r.size(); e += std::size_t(op.ndl)) r[e] = 1.0;
  return r;
}

// The caller gave the products of the mass that moves with the ground for
// every direction.
bool LOC_MASSES_DONNEES(const Operateurs& op) {
  return op.masses_influence.size() == std::size_t(op.ndl) + 1 && op.masses_totales.size() == op.masses_influence.size();
}

// Seed of the start vectors: the same at every call.
constexpr unsigned D1_GRAINE = 12345u;

// The tolerance of every eigen run, natural modes and buckling, either
// method: a shape is final when its residual K phi - w2 M phi is under
// 1e-11 of K phi in norm (squared: 1e-22), or, when the rounding of the
// products stops it above that, once it no longer falls (at most 1e-4).
// Measured on the shipped examples and structures of 9 to 44 nodes (natural
// modes, buckling), each run from its own start vectors, from the modes of
// the same run, of a run of fewer modes and of a stiffer structure: 1e-9
// left the fifth listed digit of components near 3e-4 of their mode's
// largest to the start (a buckling mode of a ten-storey frame), 1e-10 that
// of components near 2e-7; from 1e-11 every listing agrees to the digit,
// the components under D1_ZERO set aside (but for a value that falls on the
// half of its last digit). On a deck of 20,000 nodes 1e-11 takes 18 % more
// solves than 1e-9; a run from the modes of the run before, two or three
// iterations.
constexpr double D1_RESIDU2_FIN = 1e-22;
// Components of a shape under 1e-7 of its largest, and participation
// factors under 1e-7 of their bound, are what the tolerance leaves of the
// other modes and the rounding: 0. 1e4 times the tolerance, as measured
// (1e3 times it left components near 2e-7 of the largest to the start).
constexpr double D1_ZERO = 1e-7;
// The generalised mass of an inverse-iteration shape within 1e-9 of its
// target: its relaxed normalisation halves the gap each iteration.
constexpr double D1_ECART_MASSE = 1e-9;

// The share of the whole mass (all degrees of freedom) the modes found carry
// when a search bounded by a cut-off frequency or a participation target
// ends: the whole of it, to rounding; no later mode can add participation.
constexpr double D1_MASSE_ENTIERE = 1.0 - 1e-9;

// M r_d for the influence vectors r_d of the directions d = 0..NDL (d = 0:
// all degrees of freedom): taken once, for the total masses and the
// participation factors of every mode.
using LOC_MassesInfluence = std::vector<std::vector<double>>;

// Sizes the result arrays for dim modes; the total masses, from M r_d
// (returned).
LOC_MassesInfluence LOC_PREPARER(const Operateurs& op, std::size_t dim, Modes& modes) {
  const std::size_t n = std::size_t(op.ndof), ndl = std::size_t(op.ndl);
  LOC_MassesInfluence mr(ndl + 1);
  std::vector<double> totales(ndl + 1);
  for (std::size_t d = 0; d <= ndl; ++d) {
    if (LOC_MASSES_DONNEES(op)) {
      mr[d] = op.masses_influence[d];
      totales[d] = op.masses_totales[d];
      continue;
    }
    const auto r = LOC_INFLUENCE(op, int(d));
    mr[d].resize(n);
    op.multiplier_m(r, mr[d]);
    totales[d] = LOC_P_SCAL_VECT(r, mr[d]);  // as LOC_MASSE_MODALE_TOTALE: r_d' (M r_d)
  }
  modes = Modes{};
  // The shapes' array is the iteration's block of new vectors: large pages
  // (its first touch, page after page of 4 kB, cost more than the rest of
  // the preparation).
  modes.phi.reserve(n * dim);
  VUES::VUES_GRANDES_PAGES(modes.phi.data(), n * dim * sizeof(double));
  modes.phi.assign(n * dim, 1.0);
  modes.periode.assign(dim, 0.0);
  modes.w2.assign(dim, 1.0);
  modes.alpha.assign(dim, 0.0);
  modes.alphak.assign(dim * ndl, 0.0);
  modes.mphi.assign(dim, 0.0);
  modes.mtot = totales[0];
  modes.mtotk.assign(totales.begin() + 1, totales.end());
  return mr;
}

// The products a mode's results are drawn from: col' M col, and col' M r_d
// for the directions d = 0..NDL (those of LOC_FACTEUR_PARTICIPATION_MODALE
// and LOC_PRODUIT_MASSE_MODALE, with M col taken once and M r_d from mr).
struct LOC_ProduitsMode {
  double mcol = 0.0;
  std::vector<double> influence;
};
LOC_ProduitsMode LOC_PRODUITS_MODE(const Operateurs& op, const LOC_MassesInfluence& mr, std::span<const double> col) {
  LOC_ProduitsMode p;
  std::vector<double> mc(col.size());
  op.multiplier_m(col, mc);
  p.mcol = LOC_P_SCAL_VECT(col, mc);
  p.influence.resize(mr.size());
  for (std::size_t d = 0; d < mr.size(); ++d) p.influence[d] = LOC_P_SCAL_VECT(col, mr[d]);
  return p;
}

// The shape of an accepted mode in its one form, whatever the start: its
// components under D1_ZERO of the largest (what the tolerance leaves of the
// other modes and the rounding) are 0, and the first component within 1e-6
// of the largest in magnitude is positive.
void LOC_FORME_CANONIQUE(std::span<double> col) {
  double amax = 0.0;
  for (const double v : col) amax = std::max(amax, std::fabs(v));
  if (!(amax > 0.0)) return;
  for (double& v : col)
    if (std::fabs(v) <= D1_ZERO * amax) v = 0.0;
  for (const double v : col)
    if (std::fabs(v) >= (1.0 - 1e-6) * amax) {
      if (v < 0.0)
        for (double& w : col) w = 0.0 - w;  // no negative zero
      return;
    }
}

// Period, generalised mass and participation of the accepted mode k (0-based)
// from its products; S and cumul (one per direction) grow by its ratios.
// Returns the smallest cumulated ratio over the directions (a direction
// without mass counts as reached).
double LOC_RESULTATS_MODE(const LOC_ProduitsMode& p, Modes& modes, std::size_t k, double m, double lambda, double& S,
                          std::vector<double>& cumul, bool m_indefinie) {
  const std::size_t dim = modes.periode.size();
  modes.w2[k] = lambda;
  modes.periode[k] = lambda > 0.0 ? 2.0 * std::numbers::pi / std::sqrt(lambda) : 0.0;
  modes.mphi[k] = m;
  const double mcol = p.mcol;
  // phi' M r_d / phi' M phi, with a positive M at most sqrt(r_d' M r_d /
  // phi' M phi) in magnitude: below D1_ZERO of that bound it is the
  // rounding of a sum that cancels (a mode symmetric against a direction), 0.
  const auto facteur = [&](std::size_t d) {
    if (mcol == 0.0) return 0.0;
    const double a = p.influence[d] / mcol;
    if (m_indefinie) return a;
    const double borne = std::sqrt(std::fabs((d == 0 ? modes.mtot : modes.mtotk[d - 1]) / mcol));
    return std::fabs(a) <= D1_ZERO * borne ? 0.0 : a;
  };
  modes.alpha[k] = facteur(0);
  if (modes.mtot != 0.0) S += mcol * modes.alpha[k] * modes.alpha[k] / modes.mtot;
  double cmin = 1e300;
  for (std::size_t d = 1; d <= cumul.size(); ++d) {
    const double a = facteur(d);
    modes.alphak[(d - 1) * dim + k] = a;
    if (modes.mtotk[d - 1] != 0.0)
      cumul[d - 1] += mcol * a * a / modes.mtotk[d - 1];
    else
      cumul[d - 1] = 1.0;
    cmin = std::min(cmin, cumul[d - 1]);
  }
  return cmin;
}

// The largest residual a shape is taken with once it no longer falls: 1e-4
// of K phi in norm (squared: 1e-8), over the free degrees of freedom (a
// blocked one carries its support's reaction, which no mass balances).
constexpr double D1_RESIDU2 = 1e-8;

// The squared norms of the residual and of K phi, from the products K phi
// and M phi of a shape (of any scale).
struct Residu {
  double r2 = 0.0, k2 = 0.0;
  bool sous(double rapport2) const { return r2 <= rapport2 * k2; }
};
Residu LOC_RESIDU(const Operateurs& op, std::span<const double> kphi, std::span<const double> mphi, double w2) {
  Residu res;
  for (std::size_t e = 0; e < kphi.size(); ++e) {
    if (!op.bloque.empty() && op.bloque[e] != 0) continue;
    const double r = kphi[e] - w2 * mphi[e];
    res.r2 += r * r;
    res.k2 += kphi[e] * kphi[e];
  }
  return res;
}

// The squared relative residual of a shape: |K phi - w2 M phi|^2 / |K phi|^2
// (infinite when K phi is zero and the residual is not).
double LOC_RESIDU_RELATIF(const Residu& r) {
  return r.k2 > 0.0 ? r.r2 / r.k2 : (r.r2 > 0.0 ? std::numeric_limits<double>::infinity() : 0.0);
}
double LOC_RESIDU_RELATIF(const Operateurs& op, std::span<const double> phi, double w2) {
  const std::size_t n = std::size_t(op.ndof);
  std::vector<double> kphi(n), mphi(n);
  op.multiplier_kc(phi, kphi);
  op.multiplier_m(phi, mphi);
  return LOC_RESIDU_RELATIF(LOC_RESIDU(op, kphi, mphi, w2));
}
// A residual r (relative) leaves an eigenvalue within r^2 / gap of the
// nearest one, gap their relative distance: a shape whose residual no
// longer falls is taken only where that is under 1e-6, below the listed
// digits (a cluster 1e-4 wide needs r under 1e-5, where 1e-4 left its
// member anywhere in it). The plane beam of 60,000 equations in 5 cm
// elements stops at r = 2e-5 on modes 1.4 % apart: 3.6e-8.
constexpr double D1_RESIDU2_ECART = 1e-6;
// Eigenvalues within 1e-9 of each other are one (a double frequency to
// rounding): a mix of their modes moves no listed digit.
constexpr double D1_EGALES = 1e-9;
// A shape is final when its squared relative residual is under
// D1_RESIDU2_FIN, or under D1_RESIDU2 and D1_RESIDU2_ECART times the
// relative gap to the nearest other eigenvalue (`ecart`, infinite when
// none is near) once it no longer falls (the rounding of the products stops
// it above the tolerance).
bool LOC_FINAL(double rel, bool stagne, double ecart) {
  return rel <= D1_RESIDU2_FIN || (stagne && rel <= D1_RESIDU2 && rel <= D1_RESIDU2_ECART * ecart);
}

// Number of blocked degrees of freedom and the bound of the mode count: the
// free degrees of freedom, the massed ones.
std::size_t LOC_NB_MAX(const Operateurs& op) {
  std::size_t nbloq = 0;
  for (char b : op.bloque) nbloq += b != 0 ? 1 : 0;
  const std::size_t n = std::size_t(op.ndof);
  return std::min(n - std::min(nbloq, n), std::size_t(std::max(op.nb_masse_non_nul, 0)));
}

// ---- dense products ----------------------------------------------------------
// The n rows are cut into slices of D1_TRANCHE rows, shared out among the
// threads; a slice is swept by D1_SOUS_TRANCHE rows at a time so that the
// columns' rows in use stay in cache while every tile of columns reads them.
constexpr std::size_t D1_TRANCHE = 4096, D1_SOUS_TRANCHE = 512;
// Below this number of multiplications a product takes one thread.
constexpr double D1_TRAVAIL_FILS = 4e6;
std::atomic<int> D1_NB_FILS{0};

// Calls f(t) for the slices t = 0..nb-1, on the pool's threads when
// travail is large. f writes only what belongs to its slice.
template <class F>
void LOC_PARALLELE(std::size_t nb, double travail, const F& f) {
  std::size_t nf = 1;
  if (travail >= D1_TRAVAIL_FILS) {
    nf = FILS_MOD::FILS_NOMBRE(D1_NB_FILS.load());
  }
  FILS_MOD::FILS_PARTAGER(nb, nf, f);
}

// Vectors of two and four values for the products' slices: their
// operations act lane by lane, as on plain values.
using D1_V2 = double __attribute__((vector_size(16)));
using D1_V4 = double __attribute__((vector_size(32)));

// s(i, j) += a_i' x_j over len rows for a tile of TI columns of a and TJ of
// x (columns lda apart). Each sum runs on two lanes (even and odd rows) that
// the compiler keeps in vector registers.
template <int TI, int TJ>
[[gnu::always_inline]] inline void LOC_TUILE(const double* a, const double* x, std::size_t lda, std::size_t len, double* s, std::size_t lds) {
  double acc[TI][TJ][2] = {};
  std::size_t e = 0;
  for (; e + 2 <= len; e += 2)
    for (int i = 0; i < TI; ++i)
      for (int j = 0; j < TJ; ++j)
        for (int l = 0; l < 2; ++l)
          acc[i][j][l] += a[std::size_t(i) * lda + e + std::size_t(l)] * x[std::size_t(j) * lda + e + std::size_t(l)];
  for (; e < len; ++e)
    for (int i = 0; i < TI; ++i)
      for (int j = 0; j < TJ; ++j) acc[i][j][0] += a[std::size_t(i) * lda + e] * x[std::size_t(j) * lda + e];
  for (int i = 0; i < TI; ++i)
    for (int j = 0; j < TJ; ++j) s[std::size_t(j) * lds + std::size_t(i)] += acc[i][j][0] + acc[i][j][1];
}

// LOC_TUILE for an even TJ, its sums two columns of x to a vector of four
// (the even and odd rows of column j, then of column j + 1): the same
// products added in the same order to the same lanes, so the same bits, in
// the processor's wide registers where it has them (the compiler kept the
// lanes of LOC_TUILE apart and added its products one by one).
template <int TI, int TJ>
[[gnu::always_inline]] inline void LOC_TUILE_PAIRES(const double* a, const double* x, std::size_t lda, std::size_t len,
                                                    double* s, std::size_t lds) {
  static_assert(TJ % 2 == 0);
  constexpr int P = TJ / 2;
  D1_V4 acc[TI][P] = {};
  std::size_t e = 0;
  for (; e + 2 <= len; e += 2) {
    D1_V4 xv[P];
    for (int p = 0; p < P; ++p) {
      D1_V2 x0, x1;
      std::memcpy(&x0, x + std::size_t(2 * p) * lda + e, sizeof x0);
      std::memcpy(&x1, x + std::size_t(2 * p + 1) * lda + e, sizeof x1);
      xv[p] = __builtin_shufflevector(x0, x1, 0, 1, 2, 3);
    }
    for (int i = 0; i < TI; ++i) {
      D1_V2 a2;
      std::memcpy(&a2, a + std::size_t(i) * lda + e, sizeof a2);
      const D1_V4 av = __builtin_shufflevector(a2, a2, 0, 1, 0, 1);
      for (int p = 0; p < P; ++p) acc[i][p] += av * xv[p];
    }
  }
  double fin[TI][TJ][2];
  for (int i = 0; i < TI; ++i)
    for (int p = 0; p < P; ++p)
      for (int l = 0; l < 2; ++l) {
        fin[i][2 * p][l] = acc[i][p][l];
        fin[i][2 * p + 1][l] = acc[i][p][2 + l];
      }
  for (; e < len; ++e)
    for (int i = 0; i < TI; ++i)
      for (int j = 0; j < TJ; ++j) fin[i][j][0] += a[std::size_t(i) * lda + e] * x[std::size_t(j) * lda + e];
  for (int i = 0; i < TI; ++i)
    for (int j = 0; j < TJ; ++j) s[std::size_t(j) * lds + std::size_t(i)] += fin[i][j][0] + fin[i][j][1];
}

constexpr int D1_TI = 2, D1_TJ = 4;

// The slices of the products, each compiled for AVX2's vector registers as
// well as for the plain instruction set (the sums are the same in both
// forms: each one taken in its order, a product rounded before it is
// added), the form chosen at each slice. No AVX-512 form: that instruction
// set brings fused multiply-adds, which the compiler makes of a product and
// its sum, so its sums would differ in their last bits from the other
// forms' (and a run's modes from one processor to another). Two functions
// and a test of the processor rather than the loader's clones: those are
// resolved before the sanitizers' runtime starts, so the sanitized tests
// could not reach the AVX2 form.
#if defined(__x86_64__) && defined(__GNUC__)
#define D1_FORME_AVX2 1
#define D1_AVX2 __attribute__((target("avx2")))
#else
#define D1_FORME_AVX2 0
#endif
std::atomic<int> D1_JEU_PRODUITS{1};

// Whether the slices take their AVX2 form: the processor has it, and it is
// not set aside.
bool LOC_PRODUITS_AVX2() {
#if D1_FORME_AVX2
  static const bool processeur = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return processeur && D1_JEU_PRODUITS.load(std::memory_order_relaxed) >= 1;
#else
  return false;
#endif
}

// s += the upper tiles of a' x over the rows e0..fin-1 (s: c x c).
void LOC_TRANCHE_P_MAT(std::size_t n, std::size_t c, const double* a, const double* x, std::size_t e0,
                       std::size_t fin, double* s);

// r(:, j0..j0+TJ-1) = a x(:, j0..) over len rows, summed in the order of
// a's columns: four rows at a time, a vector of them, their TJ sums held in
// registers over the c columns (written as vectors: the compiler had
// gathered x's values four columns at a time and shuffled them into the
// sums). a and r point to the rows' first, their columns lda and ldr apart.
template <int TJ>
[[gnu::always_inline]] inline void LOC_COLONNES_NR(std::size_t lda, std::size_t c, const double* a, const double* x,
                                                   std::size_t ldx, double* r, std::size_t ldr, std::size_t len) {
  constexpr std::size_t L = 4;
  std::size_t e = 0;
  for (; e + L <= len; e += L) {
    D1_V4 acc[TJ] = {};
    for (std::size_t k = 0; k < c; ++k) {
      D1_V4 ak;
      std::memcpy(&ak, a + k * lda + e, sizeof ak);
      for (int j = 0; j < TJ; ++j) acc[j] += x[std::size_t(j) * ldx + k] * ak;
    }
    for (int j = 0; j < TJ; ++j) std::memcpy(r + std::size_t(j) * ldr + e, &acc[j], sizeof acc[j]);
  }
  for (; e < len; ++e)
    for (int j = 0; j < TJ; ++j) {
      double v = 0.0;
      for (std::size_t k = 0; k < c; ++k) v += x[std::size_t(j) * ldx + k] * a[k * lda + e];
      r[std::size_t(j) * ldr + e] = v;
    }
}

// ---- polynomial acceleration of the subspace iteration ----------------------
// Between two Rayleigh-Ritz steps the vectors not yet converged go through a
// Chebyshev polynomial of A = K^-1 M: T_d of (2 A / b - 1), b = 1 / theta_q
// (theta_q the largest Ritz value, an upper bound of lambda_q). It stays
// within [-1, 1] over the eigenvalues of A below b (the modes beyond the
// subspace) and grows fast and monotonically above b, where every wanted
// mode lies (1 / lambda_j >= 1 / lambda_q >= b): d solves bring the wanted
// modes forward as far more plain iterations would (T_d grows as (x +
// sqrt(x^2 - 1))^d against (theta_q / theta_j) a plain step), in the same
// order. The degree is bounded so that the first vector filtered grows at
// most D1_FILTRE_CROISSANCE times more than the subspace's last one: the
// filtered block keeps at least 10 of its 16 digits of independence for
// the Rayleigh-Ritz step.
constexpr double D1_FILTRE_CROISSANCE = 1e6;
// The locked shapes are not filtered, but what rounding leaves of them in
// the others (some 1e-16 to 1e-13) grows with them: at most 1e12 times, so
// that it stays well below the filtered vectors, and is taken out after
// the filter.
constexpr double D1_FILTRE_CROISSANCE_VERROUS = 1e12;
constexpr int D1_FILTRE_DEGRE_MAX = 8;
// The degree aims a tenth below the final residual.
constexpr double D1_FILTRE_CIBLE = 0.1;

// The factor by which a filter of degree d then a plain step bring down a
// mode of Ritz value theta against the others, theta_q the subspace's last
// Ritz value: (theta / theta_q) / T_d(2 theta_q / theta - 1).
double LOC_FACTEUR_FILTRE(int d, double theta, double theta_q) {
  return theta / theta_q / std::cosh(double(d) * std::acosh(2.0 * theta_q / theta - 1.0));
}

// The degree of the filter for the vectors v0..b-1 of Ritz values theta
// (increasing): the least that brings the residual of every wanted one
// (v0..nw-1) below the target, as the filter's growth at each of them
// predicts (its residual falls by theta_j / theta_q / T_d(x_j), x_j =
// 2 theta_q / theta_j - 1, the last factor the plain step's), as far as
// the growth bound allows; a vector whose residual is not known yet takes
// that bound. rel: the squared relative residuals (infinite when unknown).
// 0 when the filter cannot help.
int LOC_DEGRE_FILTRE(std::span<const double> theta, std::size_t v0, std::size_t b, std::size_t nw,
                     std::span<const double> rel) {
  const double cible = D1_FILTRE_CIBLE * std::sqrt(D1_RESIDU2_FIN);
  const double lo = theta[v0], hi = theta[b - 1], bas = theta[0];
  if (!(bas > 0.0) || !(hi > lo * (1.0 + 1e-9)) || !std::isfinite(hi)) return 0;
  auto t = [](int d, double x) { return std::cosh(double(d) * std::acosh(x)); };
  int borne = 0;
  while (borne < D1_FILTRE_DEGRE_MAX && t(borne + 1, 2.0 * hi / lo - 1.0) <= D1_FILTRE_CROISSANCE &&
         t(borne + 1, 2.0 * hi / bas - 1.0) <= D1_FILTRE_CROISSANCE_VERROUS)
    ++borne;
  int d = 0;
  for (std::size_t j = v0; j < std::min(nw, b) && d < borne; ++j) {
    if (!std::isfinite(rel[j])) return borne;
    const double r = std::sqrt(rel[j]);
    int dj = 0;
    while (dj < borne && !(r * LOC_FACTEUR_FILTRE(dj, std::min(theta[j], hi), hi) <= cible)) ++dj;
    d = std::max(d, dj);
  }
  return d;
}

// An allocator whose elements are left as they come (default-initialised):
// large work blocks written before they are read. Their memory asks for
// large pages: the first touch of a block of n x q values otherwise faults
// page after page of 4 kB.
template <class T>
struct LOC_SansZero : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = LOC_SansZero<U>;
  };
  LOC_SansZero() = default;
  template <class U>
  explicit LOC_SansZero(const LOC_SansZero<U>&) noexcept {}
  T* allocate(std::size_t n) {
    T* p = std::allocator<T>::allocate(n);
    VUES::VUES_GRANDES_PAGES(p, n * sizeof(T));
    return p;
  }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
using LOC_Bloc = std::vector<double, LOC_SansZero<double>>;

// y = c1 a + c2 b + c3 y over nv columns of n rows (slices on threads).
void LOC_COMBINER(std::size_t n, std::size_t nv, double c1, const double* a, double c2, const double* b, double c3,
                  double* y) {
  const std::size_t total = n * nv, nb = (total + D1_TRANCHE - 1) / D1_TRANCHE;
  LOC_PARALLELE(nb, 3.0 * double(total), [&](std::size_t t) {
    const std::size_t e0 = t * D1_TRANCHE, e1 = std::min(total, e0 + D1_TRANCHE);
    if (c3 == 0.0)
      for (std::size_t e = e0; e < e1; ++e) y[e] = c1 * a[e] + c2 * b[e];
    else
      for (std::size_t e = e0; e < e1; ++e) y[e] = c1 * a[e] + c2 * b[e] + c3 * y[e];
  });
}

// dst := src over count values, in slices on the pool's threads when long.
constexpr std::size_t D1_TRANCHE_COPIE = 1 << 16;
void LOC_COPIER(const double* src, std::size_t count, double* dst) {
  const std::size_t nb = (count + D1_TRANCHE_COPIE - 1) / D1_TRANCHE_COPIE;
  LOC_PARALLELE(nb, double(count), [&](std::size_t t) {
    const std::size_t e0 = t * D1_TRANCHE_COPIE;
    std::copy_n(src + e0, std::min(D1_TRANCHE_COPIE, count - e0), dst + e0);
  });
}

}  // namespace

std::string D1_TEXTE_RESIDU(double residu) {
  if (!std::isfinite(residu)) return " non evalue";
  char t[32];
  std::snprintf(t, sizeof t, " %.1E", residu);
  return t;
}

void QOR_D1_FIXER_NB_FILS(int n) { D1_NB_FILS.store(std::max(n, 0)); }
void QOR_D1_FIXER_JEU_PRODUITS(int jeu) { D1_JEU_PRODUITS.store(jeu); }

void LOC_P_MAT(std::size_t n, std::size_t c, std::span<const double> a, std::span<const double> x,
               std::span<double> r) {
  const std::size_t cc = c * c;
  std::fill_n(r.begin(), cc, 0.0);
  if (c == 0 || n == 0) return;
  const std::size_t nb = (n + D1_TRANCHE - 1) / D1_TRANCHE;
  std::vector<double> parts(nb * cc, 0.0);  // the sums of each slice
  LOC_PARALLELE(nb, 0.5 * double(n) * double(cc), [&](std::size_t t) {
    LOC_TRANCHE_P_MAT(n, c, a.data(), x.data(), t * D1_TRANCHE, std::min(n, (t + 1) * D1_TRANCHE),
                      parts.data() + t * cc);
  });
  for (std::size_t j = 0; j < c; ++j)
    for (std::size_t i = 0; i <= j; ++i) {
      double v = 0.0;
      for (std::size_t t = 0; t < nb; ++t) v += parts[t * cc + j * c + i];
      r[j * c + i] = v;
      r[i * c + j] = v;
    }
}

void LOC_PRODUIT_MAT_NR(std::size_t n, std::size_t c, std::span<const double> a, std::span<const double> x,
                        std::size_t ldx, std::span<double> r) {
  LOC_PRODUIT_MAT_NR_PREMIERES(n, c, a, x, ldx, r, c);
}

namespace {

[[gnu::always_inline]] inline void LOC_TRANCHE_P_MAT_CORPS(std::size_t n, std::size_t c, const double* a,
                                                          const double* x, std::size_t e0, std::size_t fin,
                                                          double* s) {
  for (; e0 < fin; e0 += D1_SOUS_TRANCHE) {
    const std::size_t len = std::min(D1_SOUS_TRANCHE, fin - e0);
    for (std::size_t i0 = 0; i0 < c; i0 += D1_TI) {
      const std::size_t ti = std::min<std::size_t>(D1_TI, c - i0);
      // The tiles that reach the upper triangle (i <= j).
      for (std::size_t j0 = i0 / D1_TJ * D1_TJ; j0 < c; j0 += D1_TJ) {
        const std::size_t tj = std::min<std::size_t>(D1_TJ, c - j0);
        const double *ai = a + i0 * n + e0, *xj = x + j0 * n + e0;
        double* sij = s + j0 * c + i0;
        switch ((ti - 1) * D1_TJ + (tj - 1)) {
          case 0: LOC_TUILE<1, 1>(ai, xj, n, len, sij, c); break;
          case 1: LOC_TUILE_PAIRES<1, 2>(ai, xj, n, len, sij, c); break;
          case 2: LOC_TUILE<1, 3>(ai, xj, n, len, sij, c); break;
          case 3: LOC_TUILE_PAIRES<1, 4>(ai, xj, n, len, sij, c); break;
          case 4: LOC_TUILE<2, 1>(ai, xj, n, len, sij, c); break;
          case 5: LOC_TUILE_PAIRES<2, 2>(ai, xj, n, len, sij, c); break;
          case 6: LOC_TUILE<2, 3>(ai, xj, n, len, sij, c); break;
          default: LOC_TUILE_PAIRES<2, 4>(ai, xj, n, len, sij, c); break;
        }
      }
    }
  }
}

void LOC_TRANCHE_P_MAT_SIMPLE(std::size_t n, std::size_t c, const double* a, const double* x, std::size_t e0,
                              std::size_t fin, double* s) {
  LOC_TRANCHE_P_MAT_CORPS(n, c, a, x, e0, fin, s);
}

#if D1_FORME_AVX2
D1_AVX2 void LOC_TRANCHE_P_MAT_AVX2(std::size_t n, std::size_t c, const double* a, const double* x, std::size_t e0,
                                    std::size_t fin, double* s) {
  LOC_TRANCHE_P_MAT_CORPS(n, c, a, x, e0, fin, s);
}
#endif

void LOC_TRANCHE_P_MAT(std::size_t n, std::size_t c, const double* a, const double* x, std::size_t e0,
                       std::size_t fin, double* s) {
#if D1_FORME_AVX2
  if (LOC_PRODUITS_AVX2()) return LOC_TRANCHE_P_MAT_AVX2(n, c, a, x, e0, fin, s);
#endif
  LOC_TRANCHE_P_MAT_SIMPLE(n, c, a, x, e0, fin, s);
}

// r(:, 0..nc-1) = a x over len rows (a and r from the rows' first, their
// columns lda and ldr apart).
[[gnu::always_inline]] inline void LOC_TRANCHE_NR_CORPS(std::size_t lda, std::size_t c, const double* a,
                                                       const double* x, std::size_t ldx, double* r, std::size_t ldr,
                                                       std::size_t nc, std::size_t len) {
  constexpr std::size_t TJ = 4;
  for (std::size_t j0 = 0; j0 < nc; j0 += TJ) {
    const double* xj = x + j0 * ldx;
    double* rj = r + j0 * ldr;
    switch (std::min(TJ, nc - j0)) {
      case 1: LOC_COLONNES_NR<1>(lda, c, a, xj, ldx, rj, ldr, len); break;
      case 2: LOC_COLONNES_NR<2>(lda, c, a, xj, ldx, rj, ldr, len); break;
      case 3: LOC_COLONNES_NR<3>(lda, c, a, xj, ldx, rj, ldr, len); break;
      default: LOC_COLONNES_NR<4>(lda, c, a, xj, ldx, rj, ldr, len); break;
    }
  }
}

void LOC_TRANCHE_NR_SIMPLE(std::size_t lda, std::size_t c, const double* a, const double* x, std::size_t ldx,
                           double* r, std::size_t ldr, std::size_t nc, std::size_t len) {
  LOC_TRANCHE_NR_CORPS(lda, c, a, x, ldx, r, ldr, nc, len);
}

#if D1_FORME_AVX2
D1_AVX2 void LOC_TRANCHE_NR_AVX2(std::size_t lda, std::size_t c, const double* a, const double* x, std::size_t ldx,
                                 double* r, std::size_t ldr, std::size_t nc, std::size_t len) {
  LOC_TRANCHE_NR_CORPS(lda, c, a, x, ldx, r, ldr, nc, len);
}
#endif

void LOC_TRANCHE_NR(std::size_t lda, std::size_t c, const double* a, const double* x, std::size_t ldx, double* r,
                    std::size_t ldr, std::size_t nc, std::size_t len) {
#if D1_FORME_AVX2
  if (LOC_PRODUITS_AVX2()) return LOC_TRANCHE_NR_AVX2(lda, c, a, x, ldx, r, ldr, nc, len);
#endif
  LOC_TRANCHE_NR_SIMPLE(lda, c, a, x, ldx, r, ldr, nc, len);
}

// Each thread's copy of a slice's rows, kept from one call to the next.
FILS_MOD::FILS_PROPRE<std::vector<double>> D1_LIGNES;

}  // namespace

void LOC_PRODUIT_MAT_NR_PREMIERES(std::size_t n, std::size_t c, std::span<const double> a, std::span<const double> x,
                                  std::size_t ldx, std::span<double> r, std::size_t nc) {
  if (c == 0 || n == 0 || nc == 0) return;
  const std::size_t nb = (n + D1_SOUS_TRANCHE - 1) / D1_SOUS_TRANCHE;
  LOC_PARALLELE(nb, double(n) * double(c) * double(nc), [&](std::size_t t) {
    const std::size_t e0 = t * D1_SOUS_TRANCHE;
    LOC_TRANCHE_NR(n, c, a.data() + e0, x.data(), ldx, r.data() + e0, n, nc, std::min(D1_SOUS_TRANCHE, n - e0));
  });
}

// The slices of rows of the products in place: their rows of every column
// stay in the first levels of cache while they are copied aside and read
// back.
constexpr std::size_t D1_TRANCHE_EN_PLACE = 256;
void LOC_PRODUIT_MAT_NR_EN_PLACE(std::size_t n, std::size_t c, std::span<double> a, std::span<const double> x,
                                 std::size_t ldx, std::size_t nc) {
  if (c == 0 || n == 0 || nc == 0) return;
  const std::size_t nb = (n + D1_TRANCHE_EN_PLACE - 1) / D1_TRANCHE_EN_PLACE;
  LOC_PARALLELE(nb, double(n) * double(c) * double(nc), [&](std::size_t t) {
    // The slice's rows of a's c columns, copied aside (the thread's own
    // buffer), then the products over them.
    std::vector<double>& lignes = *D1_LIGNES;
    const std::size_t e0 = t * D1_TRANCHE_EN_PLACE, len = std::min(D1_TRANCHE_EN_PLACE, n - e0);
    if (lignes.size() < c * len) lignes.resize(c * D1_TRANCHE_EN_PLACE);
    for (std::size_t k = 0; k < c; ++k) std::copy_n(a.data() + k * n + e0, len, lignes.data() + k * len);
    LOC_TRANCHE_NR(len, c, lignes.data(), x.data(), ldx, a.data() + e0, n, nc, len);
  });
}

double LOC_PRODUIT_MASSE_MODALE(const Operateurs& op, std::span<const double> v1, std::span<const double> v2) {
  std::vector<double> w(std::size_t(op.ndof));
  op.multiplier_m(v2, w);
  return LOC_P_SCAL_VECT(v1, w);
}

double LOC_MASSE_MODALE_TOTALE(const Operateurs& op, int d) {
  if (LOC_MASSES_DONNEES(op)) return d >= 0 && d <= op.ndl ? op.masses_totales[std::size_t(d)] : 0.0;
  const auto r = LOC_INFLUENCE(op, d);
  return LOC_PRODUIT_MASSE_MODALE(op, r, r);
}

double LOC_FACTEUR_PARTICIPATION_MODALE(const Operateurs& op, std::span<const double> phi, int d) {
  const double m = LOC_PRODUIT_MASSE_MODALE(op, phi, phi);
  if (m == 0.0) return 0.0;
  if (LOC_MASSES_DONNEES(op))
    return d >= 0 && d <= op.ndl ? LOC_P_SCAL_VECT(phi, op.masses_influence[std::size_t(d)]) / m : 0.0;
  return LOC_PRODUIT_MASSE_MODALE(op, phi, LOC_INFLUENCE(op, d)) / m;
}

void QOR_D1_CALCUL_MP_METHODE_INVERSE(const Operateurs& op, const Parametres& par, int nb_mode_dim,
                                      std::span<const double> depart, Modes& modes, int& ier) {
  ier = D1_OK;
  const std::size_t n = std::size_t(op.ndof), ndl = std::size_t(op.ndl);
  const std::size_t dim = std::size_t(std::max(nb_mode_dim, 0));
  const LOC_MassesInfluence m_influence = LOC_PREPARER(op, dim, modes);
  auto bloque = [&](std::size_t i) { return !op.bloque.empty() && op.bloque[i] != 0; };
  const int nb_max = int(std::min(LOC_NB_MAX(op), dim));
  const int nb_libres = int(LOC_NB_MAX(op));
  int nb_calc = nb_max;
  const bool critere = par.freq_coupure >= 0.0 || par.taux_part_cumul > 0.0;
  // K factorised before the first solve when the operators can (through the
  // run's kept factors): the pivots' warning that solve would have given (a
  // failure is met again by that solve, K's state keeping it).
  if (nb_calc > 0 && op.factoriser_k) {
    int e = 0;
    bool sains = true;
    op.factoriser_k(e, sains);
    if (e == 0 && !sains) modes.avertissement = std::max<int>(modes.avertissement, D1_INSTABLE);
  }

  std::mt19937 gen(D1_GRAINE);
  std::uniform_real_distribution<double> uniforme(0.0, 1.0);
  std::vector<double> psi(n), phi(n, 0.0), mpsi(n), f(n), som(n);
  std::vector<double> cumul(ndl, 0.0);
  const std::size_t nb_depart = n == 0 ? 0 : depart.size() / n;
  double S = 0.0;
  // With an indefinite M, the modes of negative eigenvalue met on the way
  // (normalised to phi' M phi = -1): later iterates are kept M-orthogonal to
  // them, and they are not returned.
  std::vector<std::vector<double>> negatifs;

  auto colonne = [&](std::size_t k) { return std::span<double>(modes.phi).subspan(k * n, n); };

  std::size_t nb_essais = 0;  // start vectors drawn for mode k (a negative mode met draws another)
  for (std::size_t k = 0, k_essai = 0; k < std::size_t(nb_calc);) {
    nb_essais = k == k_essai ? nb_essais + 1 : 1;
    k_essai = k;
    const auto col = colonne(k);
    if (k < nb_depart && nb_essais == 1) {
      std::copy_n(depart.begin() + std::ptrdiff_t(k * n), n, col.begin());
    } else if (k > 0 || nb_essais > 1) {
      for (double& v : col) v = uniforme(gen);
    }
    for (std::size_t i = 0; i < n; ++i)
      if (bloque(i)) col[i] = 0.0;
    modes.w2[k] = 1.0;
    // The residual is judged mode by mode: a mode is never accepted on the
    // residual of an earlier one.
    bool residu_ok = false;
    double m = 0.0, lambda = 0.0, rel_ancien = std::numeric_limits<double>::infinity();
    // Iterations in a row whose residual did not fall: the averaged iterate's
    // residual may rise once on its way down; three in a row is its floor.
    int sans_baisse = 0;
    bool converge = false;
    for (int j = 1; j <= 100; ++j) {
      // Deflation against the modes found (phi_i' M phi_i = 1) and the
      // negative ones (-1).
      std::fill(som.begin(), som.end(), 0.0);
      for (std::size_t i = 0; i < k; ++i) {
        const auto ci = colonne(i);
        const double a = LOC_PRODUIT_MASSE_MODALE(op, ci, col);
        for (std::size_t e = 0; e < n; ++e) som[e] += a * ci[e];
      }
      for (const auto& ci : negatifs) {
        const double a = -LOC_PRODUIT_MASSE_MODALE(op, ci, col);
        for (std::size_t e = 0; e < n; ++e) som[e] += a * ci[e];
      }
      for (std::size_t e = 0; e < n; ++e) psi[e] = col[e] - som[e];
      op.multiplier_m(psi, mpsi);
      for (std::size_t e = 0; e < n; ++e) f[e] = modes.w2[k] * mpsi[e];
      std::copy(f.begin(), f.end(), psi.begin());
      int code = 0;
      bool sains = true;
      op.resoudre_k(psi, code, sains);
      if (code != 0) {
        ier = D1_RESOLUTION_IMPOSSIBLE;
        modes.nb_mode_calc = int(k);
        return;
      }
      if (!sains) modes.avertissement = std::max<int>(modes.avertissement, D1_INSTABLE);
      m = LOC_PRODUIT_MASSE_MODALE(op, psi, psi);
      if (m == 0.0) {
        modes.avertissement = D1_NON_CONVERGENCE;
        modes.mode_avertissement = int(k) + 1;
        nb_calc = int(k);
        break;
      }
      const double rm = std::sqrt(std::fabs(m));
      for (std::size_t e = 0; e < n; ++e) phi[e] = 0.5 * (psi[e] / rm + phi[e]);
      lambda = LOC_P_SCAL_VECT(psi, f) / m;
      if (std::fabs(lambda) <= 1e-20) {
        modes.avertissement = D1_NON_CONVERGENCE;
        modes.mode_avertissement = int(k) + 1;
        nb_calc = int(k);
        break;
      }
      const double w2_ancien = modes.w2[k];
      modes.w2[k] = lambda;
      std::copy(phi.begin(), phi.end(), col.begin());
      // The normalisation aimed at: phi' M phi = 1, or -1 for a negative mode
      // of an indefinite M.
      const double cible = op.m_indefinie && lambda < 0.0 ? -1.0 : 1.0;
      const bool stable = std::fabs(lambda - w2_ancien) < 1e-4 * std::fabs(w2_ancien);
      const double rel = LOC_RESIDU_RELATIF(op, phi, lambda);
      sans_baisse = rel >= rel_ancien ? sans_baisse + 1 : 0;
      // The gap to the next eigenvalue is not known here: a residual that
      // no longer falls above the tolerance is not taken (the subspace
      // iteration, which knows its gaps, takes the modes from this one on).
      residu_ok = LOC_FINAL(rel, sans_baisse >= 3, 0.0);
      rel_ancien = rel;
      converge = (lambda > 0.0 || cible < 0.0) && stable && std::fabs(m - cible) <= D1_ECART_MASSE && residu_ok;
      if (converge) break;
    }
    if (std::size_t(nb_calc) <= k) break;  // zero mass or zero quotient
    if (!converge) {
      // A cluster: the modes found and this iterate start the subspace
      // iteration, which finds every mode asked (the found ones again, at
      // once: they are final). K is factorised already.
      std::vector<double> depart_ss(modes.phi.begin(), modes.phi.begin() + std::ptrdiff_t((k + 1) * n));
      Operateurs op_ss = op;
      op_ss.factoriser_k = nullptr;
      Modes ss;
      QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op_ss, par, nb_mode_dim, depart_ss, ss, ier);
      ss.avertissement = std::max(ss.avertissement, modes.avertissement);
      modes = std::move(ss);
      return;
    }
    if (op.m_indefinie && lambda < 0.0 && std::fabs(m + 1.0) <= 0.02) {
      // A negative mode: stepped over, as long as free directions remain.
      negatifs.emplace_back(col.begin(), col.end());
      if (int(k + negatifs.size()) >= nb_libres) {
        nb_calc = int(k);
        break;
      }
      continue;
    }
    // Accepted: period, masses and participation.
    LOC_FORME_CANONIQUE(col);
    const double cmin =
        LOC_RESULTATS_MODE(LOC_PRODUITS_MODE(op, m_influence, col), modes, k, m, lambda, S, cumul, op.m_indefinie);
    if (std::fabs(m - 1.0) > 0.02 || lambda < 0.0) {
      modes.avertissement = D1_NON_CONVERGENCE;
      modes.mode_avertissement = int(k) + 1;
      nb_calc = int(k);
      break;
    }
    ++k;
    if (par.freq_coupure >= 0.0 && 1.0 / modes.periode[k - 1] >= par.freq_coupure) {
      nb_calc = int(k);
      break;
    }
    if (par.taux_part_cumul > 0.0 && cmin >= par.taux_part_cumul) {
      nb_calc = int(k);
      break;
    }
    if (critere && S >= D1_MASSE_ENTIERE) {
      nb_calc = int(k);
      break;
    }
  }
  modes.nb_mode_calc = nb_calc;
}

namespace {

// a = L L' (lower L, column-major, q x q), the leading positive part only:
// returns its order m (rows of a whose pivot is not positive to working
// precision end the factor).
std::size_t LOC_CHOLESKY(std::size_t q, std::span<const double> a, std::vector<double>& L) {
  L.assign(q * q, 0.0);
  std::size_t r = 0;
  for (; r < q; ++r) {
    double d = a[r * q + r];
    for (std::size_t k = 0; k < r; ++k) d -= L[k * q + r] * L[k * q + r];
    if (!(d > 1e-14 * std::fabs(a[r * q + r])) || !(d > 0.0)) break;
    L[r * q + r] = std::sqrt(d);
    for (std::size_t i = r + 1; i < q; ++i) {
      double v = a[r * q + i];
      for (std::size_t k = 0; k < r; ++k) v -= L[k * q + i] * L[k * q + r];
      L[r * q + i] = v / L[r * q + r];
    }
  }
  return r;
}

// C = L^-1 B L^-T on the leading m x m part (L from LOC_CHOLESKY, B q x q),
// made exactly symmetric.
std::vector<double> LOC_CONGRUENCE(std::size_t q, std::size_t m, const std::vector<double>& L,
                                   std::span<const double> b) {
  std::vector<double> B(m * m), C(m * m);
  for (std::size_t j = 0; j < m; ++j)  // B = L^-1 b (column j)
    for (std::size_t i = 0; i < m; ++i) {
      double v = b[j * q + i];
      for (std::size_t k = 0; k < i; ++k) v -= L[k * q + i] * B[j * m + k];
      B[j * m + i] = v / L[i * q + i];
    }
  for (std::size_t i = 0; i < m; ++i)  // C = B L^-T: rows of B solved
    for (std::size_t j = 0; j < m; ++j) {
      double v = B[j * m + i];
      for (std::size_t k = 0; k < j; ++k) v -= C[k * m + i] * L[k * q + j];
      C[j * m + i] = v / L[j * q + j];
    }
  for (std::size_t j = 0; j < m; ++j)  // symmetric by construction; even out rounding
    for (std::size_t i = 0; i < j; ++i) C[j * m + i] = C[i * m + j] = 0.5 * (C[j * m + i] + C[i * m + j]);
  return C;
}

// Cyclic Jacobi: C = Y diag Y' (C m x m, symmetric; its diagonal ends as the
// eigenvalues, Y's columns the orthonormal vectors).
std::vector<double> LOC_JACOBI(std::size_t m, std::vector<double>& C) {
  std::vector<double> Y(m * m, 0.0);
  for (std::size_t i = 0; i < m; ++i) Y[i * m + i] = 1.0;
  for (int balayage = 0; balayage < 100; ++balayage) {
    double hors = 0.0, diag = 0.0;
    for (std::size_t j = 0; j < m; ++j)
      for (std::size_t i = 0; i < m; ++i) (i == j ? diag : hors) += C[j * m + i] * C[j * m + i];
    if (hors <= 1e-30 * diag || hors == 0.0) break;
    for (std::size_t a = 0; a < m; ++a)
      for (std::size_t b = a + 1; b < m; ++b) {
        const double cab = C[b * m + a];
        if (cab == 0.0) continue;
        const double theta = (C[b * m + b] - C[a * m + a]) / (2.0 * cab);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0), sn = t * c;
        for (std::size_t k = 0; k < m; ++k) {  // columns a, b
          const double ca = C[a * m + k], cb = C[b * m + k];
          C[a * m + k] = c * ca - sn * cb;
          C[b * m + k] = sn * ca + c * cb;
        }
        for (std::size_t k = 0; k < m; ++k) {  // rows a, b
          const double ra = C[k * m + a], rb = C[k * m + b];
          C[k * m + a] = c * ra - sn * rb;
          C[k * m + b] = sn * ra + c * rb;
        }
        for (std::size_t k = 0; k < m; ++k) {
          const double ya = Y[a * m + k], yb = Y[b * m + k];
          Y[a * m + k] = c * ya - sn * yb;
          Y[b * m + k] = sn * ya + c * yb;
        }
      }
  }
  return Y;
}

// Column c of x (q rows, zero below row m) := f L^-T y_o, y_o column o of Y.
void LOC_REMONTER(std::size_t q, std::size_t m, const std::vector<double>& L, const std::vector<double>& Y,
                  std::size_t o, double f, std::size_t c, std::span<double> x) {
  for (std::size_t ii = m; ii-- > 0;) {
    double v = f * Y[o * m + ii];
    for (std::size_t k = ii + 1; k < m; ++k) v -= L[ii * q + k] * x[c * q + k];
    x[c * q + ii] = v / L[ii * q + ii];
  }
}

}  // namespace

int LOC_PROBLEME_REDUIT(int n, std::span<const double> kr, std::span<const double> mr, std::span<double> x,
                        std::span<double> lambda) {
  const std::size_t q = std::size_t(std::max(n, 0));
  // M_r = L L', C = L^-1 K_r L^-T = Y diag Y', x = L^-T y (x' M_r x = 1).
  std::vector<double> L;
  const std::size_t m = LOC_CHOLESKY(q, mr, L);
  std::vector<double> C = LOC_CONGRUENCE(q, m, L, kr);
  const std::vector<double> Y = LOC_JACOBI(m, C);
  std::vector<std::size_t> ordre(m);
  for (std::size_t i = 0; i < m; ++i) ordre[i] = i;
  std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return C[a * m + a] < C[b * m + b]; });
  std::fill(x.begin(), x.begin() + std::ptrdiff_t(q * q), 0.0);
  for (std::size_t c = 0; c < m; ++c) {
    lambda[c] = C[ordre[c] * m + ordre[c]];
    LOC_REMONTER(q, m, L, Y, ordre[c], 1.0, c, x);
  }
  return int(m);
}

int LOC_PROBLEME_REDUIT_RIGIDITE(int n, std::span<const double> kr, std::span<const double> mr, std::span<double> x,
                                 std::span<double> lambda) {
  const std::size_t q = std::size_t(std::max(n, 0));
  // K_r = L L', C = L^-1 M_r L^-T = Y diag(mu) Y': M_r x = mu K_r x with
  // x = L^-T y, that is K_r x = (1 / mu) M_r x; x scaled by 1 / sqrt|mu| so
  // that x' M_r x = sign(mu).
  std::vector<double> L;
  const std::size_t m = LOC_CHOLESKY(q, kr, L);
  std::vector<double> C = LOC_CONGRUENCE(q, m, L, mr);
  const std::vector<double> Y = LOC_JACOBI(m, C);
  double mu_max = 0.0;
  for (std::size_t i = 0; i < m; ++i) mu_max = std::max(mu_max, std::fabs(C[i * m + i]));
  // Directions M_r does not reach (mu within rounding of 0) have no finite
  // lambda and are dropped.
  std::vector<std::size_t> ordre;
  for (std::size_t i = 0; i < m; ++i)
    if (std::fabs(C[i * m + i]) > 1e-12 * mu_max) ordre.push_back(i);
  // Positive lambda first, increasing (mu decreasing), then the negative
  // ones by increasing magnitude.
  std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    const double ma = C[a * m + a], mb = C[b * m + b];
    if ((ma > 0.0) != (mb > 0.0)) return ma > 0.0;
    return ma > 0.0 ? ma > mb : ma < mb;
  });
  std::fill(x.begin(), x.begin() + std::ptrdiff_t(q * q), 0.0);
  for (std::size_t c = 0; c < ordre.size(); ++c) {
    const double mu = C[ordre[c] * m + ordre[c]];
    lambda[c] = 1.0 / mu;
    LOC_REMONTER(q, m, L, Y, ordre[c], 1.0 / std::sqrt(std::fabs(mu)), c, x);
  }
  return int(ordre.size());
}

namespace {

// The work of a subspace run: the shapes Psi (the modes' own array), the
// blocks KC Psi and M Psi, and the vectors of the pass under way with their
// reduced problem. Three blocks of n x q values, written before they are
// read (not zeroed first: a pass over memory saved). Fresh memory is slow to
// touch the first time, so each block holds one line of values through the
// iteration, the products by the Ritz vectors X taken in place, a slice of
// rows at a time:
//   psi, the shapes' own array: the vectors Psi, then the new vectors Psi X
//     (normalised when the iteration ends);
//   kpsi: KC Psi, then (KC Psi) X of the leading vectors;
//   f: M Psi, then M Psi X (in a block of its own when it is carried as
//     (M Psi) X, f then taking that block's place).
// The polynomial filter's vectors go over the columns not locked, free until
// the solve.
struct LOC_SousEspace {
  const Operateurs& op;
  Modes& modes;
  int& ier;
  const std::size_t n;
  // The polynomial filter needs A = K^-1 M with no eigenvalue below 0 (M
  // positive): not for an indefinite second matrix.
  const bool filtre;
  std::span<double> psi;
  LOC_Bloc bloc_k, bloc_f, bloc_fn;
  std::span<double> kpsi, f, fn_propre;
  // The pass: nmodes modes on nb vectors.
  int nb = 0, nmodes = 0, compte = 0;
  std::vector<double> w_ancien, w, mv, kr, mr, x, lam;
  // The leading vectors found final (eigenvalue settled, residual under
  // the tolerance or no longer falling) are locked: the next iteration keeps them as they are, with their products
  // by M and KC carried by the last transformation, and solves (and
  // filters) only the others. rel_ancien: the last squared relative
  // residual of each vector (infinite when not taken); attendu: the factor
  // by which this iteration should bring it down.
  std::vector<double> rel_ancien, attendu;
  std::size_t verrous = 0;
  bool seconds_membres_copies = true;

  LOC_SousEspace(const Operateurs& o, Modes& m, int& e, std::size_t qdim)
      : op(o), modes(m), ier(e), n(std::size_t(o.ndof)), filtre(!o.m_indefinie || o.m_positive), psi(m.phi),
        bloc_k(n * qdim),
        bloc_f(n * qdim), bloc_fn(o.m_par_termes_tenus ? 0 : n * qdim), kpsi(bloc_k), f(bloc_f), fn_propre(bloc_fn) {}

  std::span<double> phi(std::size_t j) { return std::span<double>(modes.phi).subspan(j * n, n); }
  // Work of products over nv vectors, for the threads (none when the
  // operators may not run at once).
  double travail_produits(std::size_t nv) const {
    return op.produits_concurrents ? 20.0 * double(n) * double(nv) : 0.0;
  }
  // M Psi X when M is applied by the few terms it holds (over M Psi), else
  // its own block (M Psi) X.
  std::span<double> fn() const { return op.m_par_termes_tenus ? f : fn_propre; }

  // The shapes' columns 0..nc-1 divided by the square root of their
  // generalised mass (left as they are when it is zero).
  void normaliser(std::size_t nc) {
    LOC_PARALLELE(nc, 2.0 * double(n) * double(nc), [&](std::size_t j) {
      const double rm = std::sqrt(std::fabs(mv[j]));
      double* c = psi.data() + j * n;
      if (rm != 0.0)
        for (std::size_t e = 0; e < n; ++e) c[e] = c[e] / rm;
    });
  }

  // The pass's start vectors: ones, then pseudo-random ones of the fixed
  // seed (or the shapes given), zero on the blocked equations. Their
  // products by M, a vector each (on threads when the operators allow). The
  // first iteration solves them as they are (no vector locked yet, no
  // filter): copied into Psi (over the start vector, used no more) and KC
  // Psi while they are in cache.
  void demarrer(std::span<const double> depart) {
    const std::size_t nb_depart = n == 0 ? 0 : depart.size() / n;
    std::mt19937 gen(D1_GRAINE);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    for (std::size_t j = 0; j < std::size_t(nb); ++j) {
      const auto c = phi(j);
      for (std::size_t e = 0; e < n; ++e) c[e] = j == 0 ? 1.0 : uniforme(gen);
      if (j < nb_depart) std::copy_n(depart.begin() + std::ptrdiff_t(j * n), n, c.begin());
      for (std::size_t e = 0; e < n; ++e)
        if (!op.bloque.empty() && op.bloque[e] != 0) c[e] = 0.0;
    }
    LOC_PARALLELE(std::size_t(nb), travail_produits(std::size_t(nb)), [&](std::size_t j) {
      op.multiplier_m(phi(j), f.subspan(j * n, n));
      std::copy_n(f.data() + j * n, n, psi.data() + j * n);
      if (op.k_resolu_egal_kc) std::copy_n(f.data() + j * n, n, kpsi.data() + j * n);
    });
    seconds_membres_copies = true;
    w_ancien.assign(std::size_t(nb), 1.0);
    w.assign(std::size_t(nb), 1.0);
    mv.assign(std::size_t(nb), 0.0);
    for (auto* v : {&kr, &mr, &x, &lam}) v->clear();
    rel_ancien.assign(std::size_t(nb), std::numeric_limits<double>::infinity());
    attendu.assign(std::size_t(nb), 1.0);
    compte = nb;
    verrous = 0;
  }

  // Columns v0..b-1 of v := K^-1 v: the block at once when the operators
  // can, else a vector at a time. False when the solve failed.
  bool resoudre(std::span<double> v, std::size_t v0, std::size_t b) {
    const std::size_t nv = b - v0;
    for (std::size_t j = v0; j < b; j += op.resoudre_k_bloc ? b : 1) {
      int code = 0;
      bool sains = true;
      if (op.resoudre_k_bloc)
        op.resoudre_k_bloc(v.subspan(v0 * n, nv * n), int(nv), code, sains);
      else
        op.resoudre_k(v.subspan(j * n, n), code, sains);
      modes.nb_resolutions += op.resoudre_k_bloc ? int(nv) : 1;
      if (code != 0) {
        ier = D1_RESOLUTION_IMPOSSIBLE;
        modes.nb_mode_calc = 0;
        return false;
      }
      if (!sains) modes.avertissement = std::max<int>(modes.avertissement, D1_INSTABLE);
    }
    return true;
  }

  // Columns v0..b-1 of mw := M v (and of copie when given: copied while in
  // cache).
  void masse(const double* v, double* mw, std::size_t v0, std::size_t b, double* copie = nullptr) {
    LOC_PARALLELE(b - v0, travail_produits(b - v0), [&](std::size_t i) {
      const std::size_t j = v0 + i;
      op.multiplier_m(std::span<const double>(v + j * n, n), std::span<double>(mw + j * n, n));
      if (copie != nullptr) std::copy_n(mw + j * n, n, copie + j * n);
    });
  }

  // The degree of the filter this iteration, and the factor by which it
  // should bring each vector's residual down.
  int degre_filtre(int it, std::size_t v0, std::size_t b) {
    const std::size_t nv = b - v0;
    const int degre = filtre && it > 1 && lam.size() >= b && nv > 0
                          ? LOC_DEGRE_FILTRE(lam, v0, b, std::size_t(nmodes), rel_ancien)
                          : 0;
    std::fill(attendu.begin(), attendu.end(), 1.0);
    if (filtre && lam.size() >= b && nv > 0 && lam[b - 1] > 0.0)
      for (std::size_t j = v0; j < b; ++j)
        if (lam[j] > 0.0 && lam[j] < lam[b - 1]) attendu[j] = LOC_FACTEUR_FILTRE(degre, lam[j], lam[b - 1]);
    return degre;
  }

  // The right-hand sides of the vectors not locked in Psi's columns (and in
  // KC Psi's when the solved K is KC): X = Psi X of the last iteration (M X
  // in F), through the filter when degre > 0: M T_d(A) X. T_0 = X,
  // T_1 = (2/b) A X - X, T_k = (4/b) A T_k-1 - 2 T_k-1 - T_k-2, each over
  // the storage of T_k-2: the even ones in Psi's columns, the odd ones in
  // F's; A X is solved in F's columns (M X is used no more), A T in KC
  // Psi's. The locked vectors keep Psi, M Psi (in F) and KC Psi. False when
  // a solve failed.
  bool seconds_membres(int degre, std::size_t v0, std::size_t b) {
    const std::size_t nv = b - v0;
    const auto colonnes = [&](std::span<double> v) { return v.subspan(v0 * n, nv * n); };
    if (degre > 0) {
      const double deux_sur_b = 2.0 * lam[b - 1];
      double* t[2] = {psi.data(), f.data()};  // T_k in t[k % 2]
      const auto col = [&](double* v) { return v + v0 * n; };
      for (int k = 1; k <= degre; ++k) {
        if (k > 1) masse(t[(k - 1) % 2], kpsi.data(), v0, b);
        const std::span<double> at = k == 1 ? f : kpsi;
        if (!resoudre(at, v0, b)) return false;
        if (k == 1)
          LOC_COMBINER(n, nv, deux_sur_b, col(at.data()), -1.0, col(psi.data()), 0.0, col(f.data()));
        else
          LOC_COMBINER(n, nv, 2.0 * deux_sur_b, col(at.data()), -2.0, col(t[(k - 1) % 2]), -1.0, col(t[k % 2]));
      }
      // Psi = K^-1 F for the vectors not locked, F the filtered vectors'
      // M T, which KC Psi's columns keep when the solved K is KC
      // (K Psi = F): F copied into Psi's columns as it is made.
      double* td = t[degre % 2];
      masse(td, kpsi.data(), v0, b, v0 > 0 ? nullptr : psi.data());
      // The components along the locked shapes, grown from rounding by the
      // filter, taken out: T := T - Psi_L (Psi_L' M T) (Psi_L M-normalised;
      // Psi_L (...) over T_d-1, used no more), then M T again.
      if (v0 > 0) {
        std::vector<double> c(v0 * nv);
        LOC_PARALLELE(nv, 2.0 * double(n) * double(v0) * double(nv), [&](std::size_t i) {
          const std::span<const double> fi(kpsi.data() + (v0 + i) * n, n);
          for (std::size_t l = 0; l < v0; ++l)
            c[i * v0 + l] = LOC_P_SCAL_VECT(std::span<const double>(psi.data() + l * n, n), fi) / mv[l];
        });
        double* autre = t[(degre + 1) % 2];
        LOC_PRODUIT_MAT_NR_PREMIERES(n, v0, psi, c, v0, std::span<double>(autre + v0 * n, nv * n), nv);
        LOC_COMBINER(n, nv, -1.0, col(autre), 1.0, col(td), 0.0, col(td));
        masse(td, kpsi.data(), v0, b, psi.data());
      }
    } else if (!seconds_membres_copies) {
      // Psi = K^-1 F for the vectors not locked, F in F's columns, and in
      // KC Psi's when the solved K is KC.
      LOC_COPIER(colonnes(f).data(), colonnes(f).size(), colonnes(psi).data());
      if (op.k_resolu_egal_kc) LOC_COPIER(colonnes(f).data(), colonnes(f).size(), colonnes(kpsi).data());
    }
    seconds_membres_copies = false;
    return true;
  }

  // M Psi of the vectors solved, a vector each (on threads when the
  // operators allow: a product costs at least some ten terms a row), and
  // KC Psi when the solved K is not KC.
  void produits(std::size_t v0, std::size_t b) {
    LOC_PARALLELE(b - v0, travail_produits(b - v0), [&](std::size_t i) {
      const std::size_t j = v0 + i;
      const std::span<const double> pj(psi.data() + j * n, n);
      op.multiplier_m(pj, f.subspan(j * n, n));
      if (!op.k_resolu_egal_kc) op.multiplier_kc(pj, kpsi.subspan(j * n, n));
    });
  }

  // The reduced problem Psi' KC Psi x = lambda Psi' M Psi x. Vectors that
  // lost their independence: the pass goes on with the independent part,
  // saying so when fewer modes than asked remain. False when none is left
  // (the run ends).
  bool probleme_reduit(std::size_t b) {
    kr.assign(b * b, 0.0);
    mr.assign(b * b, 0.0);
    LOC_P_MAT(n, b, psi, kpsi, kr);
    LOC_P_MAT(n, b, psi, f, mr);
    x.assign(b * b, 0.0);
    lam.assign(b, 0.0);
    compte = (op.m_indefinie ? LOC_PROBLEME_REDUIT_RIGIDITE : LOC_PROBLEME_REDUIT)(nb, kr, mr, x, lam);
    if (compte < nb) {
      if (compte < nmodes) {
        modes.avertissement = std::max<int>(modes.avertissement, D1_MODES_REDUITS);
        modes.mode_avertissement = compte;
      }
      nb = std::max(compte, 1);
      nmodes = std::min(nmodes, compte);
      if (compte == 0) {
        modes.avertissement = D1_NON_CONVERGENCE;
        modes.mode_avertissement = 1;
        modes.nb_mode_calc = 0;
        return false;
      }
    }
    return true;
  }

  // New vectors Psi X (over the b of the iteration, nbn kept) and their
  // products by M: taken anew when M is applied by the few terms it holds
  // (over M Psi, used no more), else carried as (M Psi) X; their
  // generalised masses, a vector a slice.
  void vecteurs_ritz(std::size_t b, std::size_t nbn) {
    const std::span<double> m_psi = fn();
    if (!op.m_par_termes_tenus) LOC_PRODUIT_MAT_NR(n, nbn, f, x, b, m_psi);
    LOC_PRODUIT_MAT_NR_EN_PLACE(n, nbn, psi, x, b, nbn);
    if (op.m_par_termes_tenus)
      LOC_PARALLELE(nbn, travail_produits(nbn), [&](std::size_t j) {
        op.multiplier_m(std::span<const double>(psi.data() + j * n, n), m_psi.subspan(j * n, n));
      });
    LOC_PARALLELE(nbn, 2.0 * double(n) * double(nbn), [&](std::size_t j) {
      mv[j] = LOC_P_SCAL_VECT(std::span<const double>(psi.data() + j * n, n),
                              std::span<const double>(m_psi.data() + j * n, n));
    });
  }

  // Eigenvalues settled: the leading ones, to the first that is not, are
  // the vectors whose residual is worth a look (stables); stable when all
  // the modes asked are. False when a vector has no mass (the run ends
  // before it).
  bool valeurs_stables(std::size_t nbn, std::size_t& stables, bool& stable) {
    stables = 0;
    stable = true;
    for (std::size_t j = 0; j < nbn; ++j) {
      if (mv[j] == 0.0) {
        normaliser(nbn);
        modes.avertissement = D1_NON_CONVERGENCE;
        modes.mode_avertissement = int(j) + 1;
        modes.nb_mode_calc = int(j);
        return false;
      }
      w_ancien[j] = w[j];
      w[j] = lam[j];
      const bool sj = w[j] > 0.0 && std::fabs(w[j] - w_ancien[j]) < 1e-3 * std::fabs(w_ancien[j]) &&
                      std::fabs(mv[j] - 1.0) <= 0.01;
      if (j < std::size_t(nmodes)) stable = stable && sj;
      if (sj && stables == j && j < std::size_t(nmodes)) stables = j + 1;
    }
    return true;
  }

  // The relative gap from Ritz value j to its nearest neighbours among the
  // nbn (infinite when there is none); neighbours within D1_EGALES of it
  // are the same eigenvalue (a double frequency: any mix of the two is a
  // mode), the gap the one beyond them.
  double ecart(std::size_t j, std::size_t nbn) const {
    double e = std::numeric_limits<double>::infinity();
    const double a = std::fabs(w[j]);
    for (std::size_t i = 0; i < nbn; ++i) {
      const double d = std::fabs(w[i] - w[j]);
      if (d > D1_EGALES * a) e = std::min(e, d);
    }
    return e / a;
  }
  static constexpr double inf = std::numeric_limits<double>::infinity();

  // (KC Psi) X for the settled vectors only (all of them with `tous`): their
  // residuals, and the KC products the locked ones carry to the next
  // iteration. True when every mode asked is final; the locked vectors (the
  // leading final ones) counted for the next iteration.
  bool residus_et_verrous(std::size_t b, std::size_t v0, std::size_t nbn, std::size_t stables, bool tous) {
    const std::size_t evalues = tous ? nbn : stables;
    LOC_PRODUIT_MAT_NR_EN_PLACE(n, nbn, kpsi, x, b, evalues);
    const std::span<double> m_psi = fn();
    verrous = 0;
    bool residus = stables >= std::size_t(nmodes);
    for (std::size_t j = 0; j < nbn; ++j) {
      if (j >= evalues) {
        rel_ancien[j] = std::numeric_limits<double>::infinity();
        continue;
      }
      const Residu r = LOC_RESIDU(op, std::span<const double>(kpsi.data() + j * n, n),
                                  std::span<const double>(m_psi.data() + j * n, n), w[j]);
      const double rel = LOC_RESIDU_RELATIF(r);
      // No longer falling: by less than the filter predicts (by nothing
      // without it); a locked shape stays as it was when found final.
      const bool fini =
          j < stables && LOC_FINAL(rel, j < v0 || rel >= attendu[j] * rel_ancien[j], j < v0 ? inf : ecart(j, nbn));
      rel_ancien[j] = rel;
      residus = residus && fini;
      if (fini && verrous == j) verrous = j + 1;
    }
    return residus;
  }

  // The iterations of the pass, until its modes are settled and final
  // (FINIE), or the iteration count runs out (LIMITE: every vector's
  // residual taken at the last one). ECHEC when the run ends here (a failed
  // solve, vectors lost or without mass).
  enum Issue { FINIE, LIMITE, ECHEC };
  Issue iterer(int itmax) {
    for (int it = 1;; ++it) {
      ++modes.nb_iterations;
      const std::size_t b = std::size_t(nb), v0 = std::min(verrous, b);
      const int degre = degre_filtre(it, v0, b);
      if (!seconds_membres(degre, v0, b)) return ECHEC;
      if (!resoudre(psi, v0, b)) return ECHEC;
      produits(v0, b);
      if (!probleme_reduit(b)) return ECHEC;
      const std::size_t nbn = std::size_t(nb);
      vecteurs_ritz(b, nbn);
      std::size_t stables = 0;
      bool stable = true;
      if (!valeurs_stables(nbn, stables, stable)) return ECHEC;
      const bool limite = it >= itmax;
      const bool residus = residus_et_verrous(b, v0, nbn, stables, limite);
      if (!op.m_par_termes_tenus) std::swap(f, fn_propre);  // f = M Psi X for the next solves
      if (stable && residus) return FINIE;
      if (limite) return LIMITE;
    }
  }

  // The pass goes on over nb2 vectors (more than nb): its vectors start the
  // wider subspace, new ones drawn beside them; the blocks grow.
  void agrandir(int nb2) {
    const std::vector<double> depart(psi.begin(), psi.begin() + std::ptrdiff_t(n * std::size_t(nb)));
    const std::size_t taille = n * std::size_t(nb2);
    if (modes.phi.size() < taille) modes.phi.resize(taille);
    psi = modes.phi;
    for (LOC_Bloc* bloc : {&bloc_k, &bloc_f})
      if (bloc->size() < taille) bloc->resize(taille);
    if (!op.m_par_termes_tenus && bloc_fn.size() < taille) bloc_fn.resize(taille);
    kpsi = bloc_k;
    f = bloc_f;
    fn_propre = bloc_fn;
    nb = nb2;
    demarrer(depart);
  }

  // At the limit of the widest subspace: the pass keeps its leading final
  // modes; the first that is not is named with its residual.
  void retenir_finaux() {
    const std::size_t finaux = std::min(verrous, std::size_t(std::max(nmodes, 0)));
    if (finaux < std::size_t(nmodes)) {
      modes.mode_non_converge = int(finaux) + 1;
      modes.residu_non_converge = std::sqrt(rel_ancien[finaux]);
    }
    nmodes = int(finaux);
  }

  // Results of the pass: the modes up to the first negative eigenvalue, their
  // products (a mode a slice, on threads when the operators allow), then
  // their ratios summed in the modes' order. Returns the modes found; S the
  // mass they carry over all degrees of freedom, cmin the least cumulated
  // ratio over the directions.
  int resultats_passe(const LOC_MassesInfluence& m_influence, double& S, double& cmin) {
    int trouves = std::min(nmodes, compte);
    for (int j = 0; j < trouves; ++j)
      if (w[std::size_t(j)] < 0.0) {
        trouves = j;
        break;
      }
    std::vector<double> cumul(std::size_t(op.ndl), 0.0);
    S = 0.0;
    cmin = 0.0;
    std::fill(modes.periode.begin(), modes.periode.end(), 0.0);
    std::vector<LOC_ProduitsMode> produits_modes(std::size_t(std::max(trouves, 0)));
    LOC_PARALLELE(produits_modes.size(), travail_produits(produits_modes.size()), [&](std::size_t j) {
      LOC_FORME_CANONIQUE(phi(j));
      produits_modes[j] = LOC_PRODUITS_MODE(op, m_influence, phi(j));
    });
    for (int j = 0; j < trouves; ++j)
      cmin = LOC_RESULTATS_MODE(produits_modes[std::size_t(j)], modes, std::size_t(j), mv[std::size_t(j)],
                                w[std::size_t(j)], S, cumul, op.m_indefinie);
    modes.nb_mode_calc = trouves;
    return trouves;
  }
};

}  // namespace

namespace {

// The widest subspace a resolution grows to on a cluster: D1_Q_MAX_FACTEUR
// times its first width, or D1_Q_MAX vectors when that is more (a cluster
// of some thirty eigenvalues for one mode asked), within the massed degrees
// of freedom.
constexpr int D1_Q_MAX_FACTEUR = 4, D1_Q_MAX = 40;

// K's factorisation made on a thread of its own from construction (nothing
// when no factorisation is given); attendre() joins it and tells whether it
// warned of a pivot while succeeding.
class LOC_FactorisationAvance {
 public:
  explicit LOC_FactorisationAvance(const QRN_OPERATEURS::Factorisation& f)
      : tache_(f ? std::function<void()>([this, f] { f(ier_, sains_); }) : std::function<void()>{}) {}
  bool attendre() { return tache_.attendre() && ier_ == 0 && !sains_; }

 private:
  int ier_ = 0;
  bool sains_ = true;
  FILS_MOD::FILS_TACHE tache_;  // last: its thread ends before the results go
};

}  // namespace

void QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(const Operateurs& op, const Parametres& par, int p,
                                        std::span<const double> depart, Modes& modes, int& ier) {
  ier = D1_OK;
  p = std::max(p, 0);
  const std::size_t qdim = std::size_t(std::max(1, std::min(2 * p, p + 8)));
  const int qmax = int(LOC_NB_MAX(op));
  // The first pass solves (p > 0 and a mode to be had): K factorised on a
  // thread of its own while the products by M of the preparation and the
  // start vectors are made.
  LOC_FactorisationAvance avance(p > 0 && qmax > 0 ? op.factoriser_k : QRN_OPERATEURS::Factorisation{});
  const LOC_MassesInfluence m_influence = LOC_PREPARER(op, qdim, modes);
  const int itmax = par.itmax <= 1 ? 3 : par.itmax;
  const bool critere = par.freq_coupure >= 0.0 || par.taux_part_cumul > 0.0;
  const int pas = par.pas_nb_mode > 0 ? par.pas_nb_mode : 10;
  LOC_SousEspace se(op, modes, ier, qdim);
  int nmodes = 0, precedent = -1;
  for (;;) {
    // The pass: nmodes modes on nb vectors, more at each pass when a cut-off
    // frequency or a participation target bounds the run.
    int q = int(qdim);
    if (!critere) {
      nmodes = p;
    } else {
      const int suivant = std::min(nmodes + pas, p);
      if (suivant == nmodes) break;
      nmodes = suivant;
      q = std::max(1, std::min(2 * nmodes, nmodes + 8));
    }
    const int nb = std::min(q, qmax);
    if (nb <= 0) {
      modes.nb_mode_calc = 0;
      return;
    }
    nmodes = std::min(nmodes, nb);
    if (nmodes <= precedent) break;  // no more modes to be had: the last pass stands
    precedent = nmodes;
    se.nb = nb;
    se.nmodes = nmodes;
    se.demarrer(depart);
    // What the first solve would have said of the factorisation: a pivot's
    // warning (a failure is met again by that solve, K's state keeping it).
    if (avance.attendre()) modes.avertissement = std::max<int>(modes.avertissement, D1_INSTABLE);
    // A cluster of eigenvalues wider than the subspace: a wider one, from
    // the vectors reached.
    const int borne = std::min(qmax, std::max(D1_Q_MAX_FACTEUR * q, D1_Q_MAX));
    auto issue = se.iterer(itmax);
    for (int largeur = se.nb; issue == LOC_SousEspace::LIMITE && std::min(borne, 2 * largeur) > largeur;) {
      largeur = std::min(borne, 2 * largeur);
      se.agrandir(largeur);
      issue = se.iterer(itmax);
    }
    if (issue == LOC_SousEspace::ECHEC) return;
    if (issue == LOC_SousEspace::LIMITE) se.retenir_finaux();
    nmodes = se.nmodes;
    se.normaliser(std::size_t(se.nb));
    double S = 0.0, cmin = 0.0;
    const int trouves = se.resultats_passe(m_influence, S, cmin);
    if (issue == LOC_SousEspace::LIMITE) break;
    if (!critere || trouves == 0 || S >= D1_MASSE_ENTIERE) break;
    if (par.freq_coupure >= 0.0 && 1.0 / modes.periode[std::size_t(trouves - 1)] < par.freq_coupure && nmodes < p)
      continue;
    if (par.taux_part_cumul > 0.0 && cmin < par.taux_part_cumul && nmodes < p) continue;
    break;
  }
}

Operateurs QOR_D1_OPERATEURS_NOYAU(VUES::VueK KB, VUES::VueV WB, bool geometrique, bool* indefinie,
                                   QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  const Q::MatriceNoyau seconde = geometrique ? Q::MAT_KG : Q::MAT_M;
  Operateurs op;
  op.ndl = Q::QRN_NB_DDL(KB);
  op.ndof = op.ndl * Q::QRN_NB_NOEUDS_MAX(KB);
  op.bloque = Q::QRN_EQUATIONS_BLOQUEES(KB);
  op.nb_masse_non_nul = Q::QRN_MAT_NB_DIAG_NON_NUL(seconde, KB, WB);
  if (indefinie != nullptr) *indefinie = false;
  op.resoudre_k = [KB, WB, indefinie](std::span<double> f, int& e, bool& sains) {
    bool negatif = false;
    Q::QRN_MAT_K_RESOUDRE_VECTEUR(f, e, sains, negatif, KB, WB);
    if (e == 0 && negatif && indefinie != nullptr) {
      *indefinie = true;
      e = D1_RESOLUTION_IMPOSSIBLE;
    }
  };
  // Ahead of the solves only where a negative pivot is a warning like any
  // other (the first solve reports the refusals of an indefinite K).
  if (indefinie == nullptr)
    op.factoriser_k = [KB, WB, facteurs_k](int& e, bool& sains) {
      bool negatif = false;
      Q::QRN_MAT_K_FACTORISER(e, sains, negatif, KB, WB, facteurs_k);
    };
  op.multiplier_kc = [KB, WB](std::span<const double> x, std::span<double> y) {
    Q::QRN_MAT_MULTIPLIER(Q::MAT_KC, x, y, KB, WB);
  };
  op.resoudre_k_bloc = [KB, WB, indefinie](std::span<double> f, int nv, int& e, bool& sains) {
    bool negatif = false;
    Q::QRN_MAT_K_RESOUDRE_BLOC(f, nv, e, sains, negatif, KB, WB);
    if (e == 0 && negatif && indefinie != nullptr) {
      *indefinie = true;
      e = D1_RESOLUTION_IMPOSSIBLE;
    }
  };
  // M (or KG) by the terms it holds: a lumped M is its diagonal blocks.
  op.multiplier_m = Q::QRN_MAT_MULTIPLICATEUR(seconde, KB, WB);
  op.produits_concurrents = true;  // both products only read the kernel's stores
  op.k_resolu_egal_kc = true;      // KC is the copy of K the solves factorise
  op.m_par_termes_tenus = true;    // the copy of the second matrix's held terms
  // With tensions KG is indefinite: the solvers work on K's side and step
  // over the negative coefficients (the loading reversed).
  op.m_indefinie = geometrique;
  return op;
}

}  // namespace QOR_D1_RESOL
