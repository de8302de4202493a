// QOR_D1_RESOL: inverse iteration with deflation (see the header).
#include "Dynamique/QOR_D1_RESOL.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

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

// Seed of the start vectors: the same at every call.
constexpr unsigned D1_GRAINE = 12345u;

}  // namespace

double LOC_PRODUIT_MASSE_MODALE(const Operateurs& op, std::span<const double> v1, std::span<const double> v2) {
  std::vector<double> w(std::size_t(op.ndof));
  op.multiplier_m(v2, w);
  return LOC_P_SCAL_VECT(v1, w);
}

double LOC_MASSE_MODALE_TOTALE(const Operateurs& op, int d) {
  const auto r = LOC_INFLUENCE(op, d);
  return LOC_PRODUIT_MASSE_MODALE(op, r, r);
}

double LOC_FACTEUR_PARTICIPATION_MODALE(const Operateurs& op, std::span<const double> phi, int d) {
  const double m = LOC_PRODUIT_MASSE_MODALE(op, phi, phi);
  if (m == 0.0) return 0.0;
  return LOC_PRODUIT_MASSE_MODALE(op, phi, LOC_INFLUENCE(op, d)) / m;
}

void QOR_D1_CALCUL_MP_METHODE_INVERSE(const Operateurs& op, const Parametres& par, int nb_mode_dim,
                                      std::span<const double> depart, Modes& modes, int& ier) {
  ier = D1_OK;
  const std::size_t n = std::size_t(op.ndof), ndl = std::size_t(op.ndl);
  const std::size_t dim = std::size_t(std::max(nb_mode_dim, 0));
  modes = Modes{};
  modes.phi.assign(n * dim, 1.0);
  modes.periode.assign(dim, 0.0);
  modes.w2.assign(dim, 1.0);
  modes.alpha.assign(dim, 0.0);
  modes.alphak.assign(dim * ndl, 0.0);
  modes.mphi.assign(dim, 0.0);
  modes.mtotk.assign(ndl, 0.0);

  auto bloque = [&](std::size_t i) { return !op.bloque.empty() && op.bloque[i] != 0; };
  std::size_t nbloq = 0;
  for (std::size_t i = 0; i < n && !op.bloque.empty(); ++i) nbloq += bloque(i) ? 1 : 0;

  modes.mtot = LOC_MASSE_MODALE_TOTALE(op, 0);
  for (std::size_t d = 1; d <= ndl; ++d) modes.mtotk[d - 1] = LOC_MASSE_MODALE_TOTALE(op, int(d));
  const int nb_max = int(std::min<std::size_t>({n - std::min(nbloq, n), std::size_t(std::max(op.nb_masse_non_nul, 0)), dim}));
  int nb_calc = nb_max;

  std::mt19937 gen(D1_GRAINE);
  std::uniform_real_distribution<double> uniforme(0.0, 1.0);
  std::vector<double> psi(n), phi(n, 0.0), mpsi(n), f(n), kphi(n), res(n), som(n);
  std::vector<double> cumul(ndl, 0.0);
  const std::size_t nb_depart = n == 0 ? 0 : depart.size() / n;
  double S = 0.0;

  auto colonne = [&](std::size_t k) { return std::span<double>(modes.phi).subspan(k * n, n); };

  for (std::size_t k = 0; k < std::size_t(nb_calc); ++k) {
    const auto col = colonne(k);
    if (k < nb_depart) {
      std::copy_n(depart.begin() + std::ptrdiff_t(k * n), n, col.begin());
    } else if (k > 0) {
      for (double& v : col) v = uniforme(gen);
    }
    for (std::size_t i = 0; i < n; ++i)
      if (bloque(i)) col[i] = 0.0;
    modes.w2[k] = 1.0;
    // The residual is judged mode by mode: a mode is never accepted on the
    // residual of an earlier one.
    bool residu_ok = false;
    double m = 0.0, lambda = 0.0;
    for (int j = 1; j <= 100; ++j) {
      // Deflation against the modes found.
      std::fill(som.begin(), som.end(), 0.0);
      for (std::size_t i = 0; i < k; ++i) {
        const auto ci = colonne(i);
        const double a = LOC_PRODUIT_MASSE_MODALE(op, ci, col);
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
      const bool stable = std::fabs(lambda - w2_ancien) < 1e-4 * std::fabs(w2_ancien);
      if (stable && j >= 99 && std::fabs(m - 1.0) < 0.01) break;
      // Residual K phi - w^2 M phi over the free degrees of freedom (a blocked
      // one carries its support's reaction), against K phi in norm.
      op.multiplier_kc(phi, kphi);
      std::vector<double> lphi(phi);
      for (double& v : lphi) v *= lambda;
      op.multiplier_m(lphi, res);
      double r2 = 0.0, k2 = 0.0;
      for (std::size_t e = 0; e < n; ++e) {
        if (bloque(e)) continue;
        r2 += (kphi[e] - res[e]) * (kphi[e] - res[e]);
        k2 += kphi[e] * kphi[e];
      }
      residu_ok = residu_ok || r2 <= 1e-8 * k2;
      if (lambda > 0.0 && stable && std::fabs(m - 1.0) < 1e-4 && residu_ok) break;
    }
    if (std::size_t(nb_calc) <= k) break;  // zero mass or zero quotient
    // Accepted: period, masses and participation.
    modes.periode[k] = lambda > 0.0 ? 2.0 * std::numbers::pi / std::sqrt(lambda) : 0.0;
    modes.mphi[k] = m;
    modes.alpha[k] = LOC_FACTEUR_PARTICIPATION_MODALE(op, col, 0);
    const double mcol = LOC_PRODUIT_MASSE_MODALE(op, col, col);
    if (modes.mtot != 0.0) S += mcol * modes.alpha[k] * modes.alpha[k] / modes.mtot;
    double cmin = 1e300;
    for (std::size_t d = 1; d <= ndl; ++d) {
      const double a = LOC_FACTEUR_PARTICIPATION_MODALE(op, col, int(d));
      modes.alphak[(d - 1) * dim + k] = a;
      if (modes.mtotk[d - 1] != 0.0)
        cumul[d - 1] += mcol * a * a / modes.mtotk[d - 1];
      else
        cumul[d - 1] = 1.0;
      cmin = std::min(cmin, cumul[d - 1]);
    }
    if (std::fabs(m - 1.0) > 0.02 || lambda < 0.0) {
      modes.avertissement = D1_NON_CONVERGENCE;
      modes.mode_avertissement = int(k) + 1;
      nb_calc = int(k);
      break;
    }
    if (par.freq_coupure >= 0.0 && 1.0 / modes.periode[k] >= par.freq_coupure) {
      nb_calc = int(k) + 1;
      break;
    }
    if (par.taux_part_cumul > 0.0 && cmin >= par.taux_part_cumul) {
      nb_calc = int(k) + 1;
      break;
    }
    if (S >= 100.0) {
      nb_calc = int(k) + 1;
      break;
    }
  }
  modes.nb_mode_calc = nb_calc;
}

}  // namespace QOR_D1_RESOL
