// MAT_SYM_CIEL: skyline storage and its operations (see the header).
//
// Inside the routines equations stay 1-based as in the header; the only
// conversions to 0-based C++ indexing are in the small accessors below.
// The factorisation, the forward solve and the product work on contiguous
// column slices, their inner loop a dot product (LOC_P_SCAL) or an update
// (LOC_AXPY) over contiguous memory, so the cost is O(sum of H(j)^2) for the
// factorisation and O(profile) for a solve or a product.
#include "Noyau_double/MAT_SYM_CIEL.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace MAT_SYM_CIEL {

namespace {

// Column j (1-based) of a pointer table: first V_SUP index (0-based), height,
// top row.
inline std::int64_t MAT_SYM_DEBUT(std::span<const std::int32_t> pt, std::int64_t j) {
  return std::int64_t(pt[j - 1]) - 1;
}
inline std::int64_t MAT_SYM_HAUTEUR(std::span<const std::int32_t> pt, std::int64_t j) {
  return std::int64_t(pt[j]) - pt[j - 1];
}

// Index (0-based, in V_SUP) of the stored term (i, j), t(j) <= i < j.
inline std::int64_t MAT_SYM_POSITION(std::span<const std::int32_t> pt, std::int64_t i,
                                     std::int64_t j) {
  return std::int64_t(pt[j]) - 1 - (j - i);
}

// Adds v to the term (n, l) of the matrix, whichever triangle it is given in.
inline void MAT_SYM_AJOUTER_TERME(std::int64_t n, std::int64_t l, double v,
                                  std::span<double> v_diag, std::span<double> v_sup,
                                  std::span<const std::int32_t> pt) {
  if (n == l)
    v_diag[l - 1] += v;
  else if (n < l)
    v_sup[MAT_SYM_POSITION(pt, n, l)] += v;
  else
    v_sup[MAT_SYM_POSITION(pt, l, n)] += v;
}

// Scalar product of the first n terms, four partial sums so the loop pipelines
// (the order of the additions differs from a plain running sum by rounding).
double LOC_P_SCAL(const double* v1, const double* v2, std::int64_t n) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  std::int64_t k = 0;
  for (; k + 4 <= n; k += 4) {
    s0 += v1[k] * v2[k];
    s1 += v1[k + 1] * v2[k + 1];
    s2 += v1[k + 2] * v2[k + 2];
    s3 += v1[k + 3] * v2[k + 3];
  }
  for (; k < n; ++k) s0 += v1[k] * v2[k];
  return (s0 + s1) + (s2 + s3);
}

// y(1..n) -= a x(1..n).
inline void LOC_AXPY(double a, const double* x, double* y, std::int64_t n) {
  for (std::int64_t k = 0; k < n; ++k) y[k] -= a * x[k];
}

}  // namespace

// ---- profile ---------------------------------------------------------------

void MAT_SYM_MAJ_H_COLS(int ndl, std::span<const std::int32_t> rgs,
                        std::span<std::int32_t> deb_cols) {
  if (rgs.empty()) return;
  const std::int32_t rmin = *std::min_element(rgs.begin(), rgs.end());
  const std::int64_t premiere = std::int64_t(ndl) * (rmin - 1) + 1;
  for (std::int32_t r : rgs) {
    for (int d = 1; d <= ndl; ++d) {
      const std::int64_t e = std::int64_t(ndl) * (r - 1) + d;
      const std::int64_t h = e - premiere;
      if (deb_cols[e - 1] < h) deb_cols[e - 1] = std::int32_t(h);
    }
  }
}

void MAT_SYM_FIN_MAJ_H_COLS(int neq, std::span<std::int32_t> deb_cols, std::int64_t& nterms) {
  std::int64_t total = 0;
  for (int j = 1; j <= neq; ++j) total += deb_cols[j - 1];
  nterms = total;
  if (total > std::int64_t(std::numeric_limits<std::int32_t>::max()) - 1) return;
  // Heights become pointers in place, from the last column down, so that the
  // heights not yet used are still there: PT(j+1) = PT(j) + H(j).
  std::int32_t pointeur = std::int32_t(total) + 1;
  deb_cols[neq] = pointeur;
  for (int j = neq; j >= 1; --j) {
    pointeur -= deb_cols[j - 1];
    deb_cols[j - 1] = pointeur;
  }
}

// ---- assembly --------------------------------------------------------------

void MAT_SYM_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs, int ndl,
                               std::span<const double> mr_blocs, std::span<double> v_diag,
                               std::span<double> v_sup, std::span<const std::int32_t> deb_cols) {
  const std::int64_t nn = std::int64_t(rgs.size());
  const std::int64_t taille_bloc = std::int64_t(ndl) * ndl;
  std::int64_t b = 0;  // 0-based block number
  for (std::int64_t i = 1; i <= nn; ++i) {
    for (std::int64_t k = 1; k <= i; ++k, ++b) {
      const double* bloc = mr_blocs.data() + b * taille_bloc;
      for (int l = 1; l <= ndl; ++l) {
        const std::int64_t L = std::int64_t(ndl) * (rgs[i - 1] - 1) + l;
        for (int m = 1; m <= ndl; ++m) {
          const std::int64_t N = std::int64_t(ndl) * (rgs[k - 1] - 1) + m;
          MAT_SYM_AJOUTER_TERME(N, L, bloc[(m - 1) + std::int64_t(l - 1) * ndl], v_diag, v_sup,
                                deb_cols);
          if (N == L) break;  // a diagonal block: its lower triangle is not read
        }
      }
    }
  }
}

void MAT_SYM_ASSEMBLE_DEMI_MR(std::span<const std::int32_t> rgs, int ndl,
                              std::span<const double> demi_mr, std::span<double> v_diag,
                              std::span<double> v_sup, std::span<const std::int32_t> deb_cols) {
  const std::int64_t nn = std::int64_t(rgs.size());
  std::int64_t p = 0;
  for (std::int64_t i = 1; i <= nn; ++i) {
    for (int d = 1; d <= ndl; ++d) {
      const std::int64_t c = std::int64_t(ndl) * (rgs[i - 1] - 1) + d;
      bool fin = false;
      for (std::int64_t j = 1; j <= i && !fin; ++j) {
        for (int e = 1; e <= ndl; ++e) {
          const std::int64_t r = std::int64_t(ndl) * (rgs[j - 1] - 1) + e;
          MAT_SYM_AJOUTER_TERME(r, c, demi_mr[p++], v_diag, v_sup, deb_cols);
          if (j == i && e == d) {
            fin = true;
            break;
          }
        }
      }
    }
  }
}

void MAT_SYM_ASSEMBLE_TAB_VECTS(std::span<const std::int32_t> rgs, int ndl,
                                std::span<const double> tab_vects,
                                std::span<double> second_membre) {
  for (std::size_t i = 0; i < rgs.size(); ++i)
    for (int d = 1; d <= ndl; ++d)
      second_membre[std::int64_t(ndl) * (rgs[i] - 1) + d - 1] +=
          tab_vects[i * std::size_t(ndl) + std::size_t(d - 1)];
}

void MAT_SYM_ANNULE_MR_BLOCS(std::int32_t r, std::span<const bool> dirs_bloquees,
                             std::span<double> v_diag, std::span<double> v_sup,
                             std::span<const std::int32_t> deb_cols) {
  const int ndl = int(dirs_bloquees.size());
  const std::int64_t neq = std::int64_t(v_diag.size());
  const std::int64_t e0 = std::int64_t(ndl) * (r - 1);
  MAT_SYM_ANNULE_MR_BLOCS_D(r, dirs_bloquees, v_diag);
  // Each column is visited once: a blocked column loses all its stored terms,
  // any other column loses the stored terms on the blocked rows.
  for (std::int64_t c = 2; c <= neq; ++c) {
    const std::int64_t h = MAT_SYM_HAUTEUR(deb_cols, c);
    if (h <= 0) continue;
    const std::int64_t t = c - h;
    double* col = v_sup.data() + MAT_SYM_DEBUT(deb_cols, c);
    const std::int64_t dc = c - e0;
    if (dc >= 1 && dc <= ndl && dirs_bloquees[dc - 1]) {
      std::fill(col, col + h, 0.0);
      continue;
    }
    for (int d = 1; d <= ndl; ++d) {
      const std::int64_t q = e0 + d;
      if (dirs_bloquees[d - 1] && q >= t && q < c) col[q - t] = 0.0;
    }
  }
}

void MAT_SYM_ANNULE_MR_BLOCS_D(std::int32_t r, std::span<const bool> dirs_bloquees,
                               std::span<double> v_diag) {
  const std::int64_t e0 = std::int64_t(dirs_bloquees.size()) * (r - 1);
  for (std::size_t d = 0; d < dirs_bloquees.size(); ++d)
    if (dirs_bloquees[d]) v_diag[e0 + std::int64_t(d)] = 0.0;
}

// ---- factorisation and solve ---------------------------------------------

namespace {

// Judges the finished pivot of column j against the absolute thresholds and
// against its assembled diagonal kjj. Returns true when the factorisation must
// stop: only on a mechanism (a zero pivot by the absolute test, or one left at
// the round-off floor of its diagonal). A pivot that lost digits but kept more
// than rounding gives code 2 and the factorisation goes on.
bool MAT_SYM_JUGER_PIVOT(std::int64_t j, double pivot, double kjj, int& code, int& equation,
                         BilanPivots* bilan) {
  const double p = std::fabs(pivot);
  const double chute = std::fabs(kjj) > 0.0 ? p / std::fabs(kjj) : 1.0;
  if (bilan != nullptr) {
    if (pivot < 0.0) {
      if (bilan->nb_negatifs++ == 0) bilan->eq_negatif = int(j);
    }
    if (chute < bilan->chute_min) {
      bilan->chute_min = chute;
      bilan->eq_chute_min = int(j);
    }
  }
  // Written so that a NaN pivot is singular.
  if (!(p > MAT_SYM_PIVOT_NUL) || !(chute > MAT_SYM_CHUTE_NULLE)) {
    code = MAT_SYM_SINGULIERE;
    equation = int(j);
    return true;
  }
  if (p <= MAT_SYM_PIVOT_PETIT || chute <= MAT_SYM_CHUTE_FAIBLE) {
    code = MAT_SYM_PIVOT_FAIBLE;
    equation = int(j);
  }
  return false;
}

}  // namespace

// Column j is reduced against the finished columns i = t(j)..j-1:
//   g(i)   = K(i,j) - sum over q = max(t(i),t(j))..i-1 of U(q,i) g(q)
//   U(i,j) = g(i) / D(i)
//   D(j)   = K(j,j) - sum over q = t(j)..j-1 of U(q,j) g(q)
// g is kept in S_P, indexed by row; both sums are dot products of a slice of
// a stored column with a slice of S_P.
void MAT_SYM_TRIANGULARISER(std::span<double> v_diag, std::span<double> v_sup,
                            std::span<const std::int32_t> pt, int& code, int& equation,
                            BilanPivots* bilan) {
  const std::int64_t neq = std::int64_t(v_diag.size());
  equation = 0;
  code = MAT_SYM_OK;
  if (neq == 0) return;
  if (bilan != nullptr) *bilan = BilanPivots{};
  // The first pivot is its assembled diagonal, lost no digit and is only
  // tested for zero; a failure there changes nothing.
  if (bilan != nullptr && v_diag[0] < 0.0) {
    bilan->nb_negatifs = 1;
    bilan->eq_negatif = 1;
  }
  if (!(std::fabs(v_diag[0]) > MAT_SYM_PIVOT_NUL)) {
    code = MAT_SYM_SINGULIERE;
    equation = 1;
    return;
  }
  std::vector<double> s_p;
  try {
    s_p.assign(std::size_t(neq), 0.0);
  } catch (const std::bad_alloc&) {
    code = MAT_SYM_SANS_TRAVAIL;
    return;
  }
  for (std::int64_t j = 2; j <= neq; ++j) {
    const std::int64_t hj = MAT_SYM_HAUTEUR(pt, j);
    const double kjj = v_diag[j - 1];
    if (hj > 0) {
      const std::int64_t tj = j - hj;
      double* colj = v_sup.data() + MAT_SYM_DEBUT(pt, j);  // colj[i - tj] = (i, j)
      for (std::int64_t i = tj; i < j; ++i) {
        const std::int64_t ti = i - MAT_SYM_HAUTEUR(pt, i);
        const std::int64_t m = std::max(ti, tj);
        const double* coli = v_sup.data() + MAT_SYM_DEBUT(pt, i);  // coli[q - ti] = U(q, i)
        const double g = colj[i - tj] - LOC_P_SCAL(coli + (m - ti), s_p.data() + (m - 1), i - m);
        s_p[i - 1] = g;
        colj[i - tj] = g / v_diag[i - 1];
      }
      v_diag[j - 1] = kjj - LOC_P_SCAL(colj, s_p.data() + (tj - 1), hj);
    }
    if (MAT_SYM_JUGER_PIVOT(j, v_diag[j - 1], kjj, code, equation, bilan)) return;
  }
}

// K x = b with K = U' D U: forward U' y = b (a dot product per column),
// z = y / D, backward U x = z (an update per column).
void MAT_SYM_RESOUDRE(std::span<const double> v_diag, std::span<const double> v_sup,
                      std::span<const std::int32_t> pt, std::span<double> vecteur) {
  const std::int64_t neq = std::int64_t(v_diag.size());
  double* v = vecteur.data();
  for (std::int64_t j = 2; j <= neq; ++j) {
    const std::int64_t h = MAT_SYM_HAUTEUR(pt, j);
    if (h > 0) v[j - 1] -= LOC_P_SCAL(v_sup.data() + MAT_SYM_DEBUT(pt, j), v + (j - h - 1), h);
  }
  for (std::int64_t i = 1; i <= neq; ++i) v[i - 1] /= v_diag[i - 1];
  for (std::int64_t j = neq; j >= 1; --j) {
    const std::int64_t h = MAT_SYM_HAUTEUR(pt, j);
    if (h > 0) LOC_AXPY(v[j - 1], v_sup.data() + MAT_SYM_DEBUT(pt, j), v + (j - h - 1), h);
  }
}

// ---- products and sums -----------------------------------------------------

// Column by column: the stored column j gives its dot product with x to y(j)
// and, by symmetry, x(j) times itself to the rows t(j)..j-1 of y.
void MAT_SYM_MULTIPLIER(std::span<const double> v_diag, std::span<const double> v_sup,
                        std::span<const std::int32_t> pt, std::span<const double> x,
                        std::span<double> y) {
  std::fill(y.begin(), y.end(), 0.0);
  const std::int64_t neq = std::int64_t(v_diag.size());
  for (std::int64_t j = 1; j <= neq; ++j) {
    const std::int64_t h = MAT_SYM_HAUTEUR(pt, j);
    double yj = v_diag[j - 1] * x[j - 1];
    if (h > 0) {
      const double* col = v_sup.data() + MAT_SYM_DEBUT(pt, j);
      const std::int64_t t = j - h;
      yj += LOC_P_SCAL(col, x.data() + (t - 1), h);
      LOC_AXPY(-x[j - 1], col, y.data() + (t - 1), h);
    }
    y[j - 1] += yj;
  }
}

void MAT_SYM_MULTIPLIER_SCAL(double alpha, std::span<const double> v_diag,
                             std::span<const double> v_sup, std::span<double> r_diag,
                             std::span<double> r_sup) {
  for (std::size_t i = 0; i < r_diag.size(); ++i) r_diag[i] = alpha * v_diag[i];
  for (std::size_t i = 0; i < r_sup.size(); ++i) r_sup[i] = alpha * v_sup[i];
}

void MAT_SYM_ALLOC_MAT_LCIEL(std::span<const std::int32_t> pt1, std::span<const std::int32_t> pt2,
                             std::span<std::int32_t> pt) {
  const std::int64_t neq = std::int64_t(pt1.size()) - 1;
  if (neq < 1) return;
  pt[0] = 1;
  pt[1] = 1;
  for (std::int64_t j = 2; j <= neq; ++j)
    pt[j] = pt[j - 1] + std::int32_t(std::max(MAT_SYM_HAUTEUR(pt1, j), MAT_SYM_HAUTEUR(pt2, j)));
}

void MAT_SYM_ADDITIONNER(std::span<const double> v1_diag, std::span<const double> v1_sup,
                         std::span<const std::int32_t> pt1, std::span<const double> v2_diag,
                         std::span<const double> v2_sup, std::span<const std::int32_t> pt2,
                         double a1, double a2, std::span<double> r_diag, std::span<double> r_sup,
                         std::span<std::int32_t> r_pt, int& ier) {
  ier = MAT_SYM_OK;
  const std::int64_t neq = std::int64_t(v1_diag.size());
  if (neq == 0) return;
  // The merged profile is built in work arrays, then copied: the result may
  // be an operand, and nothing is written when it does not fit.
  std::vector<std::int32_t> loc_pt;
  std::vector<double> loc_sup;
  try {
    loc_pt.assign(std::size_t(neq) + 1, 0);
    MAT_SYM_ALLOC_MAT_LCIEL(pt1, pt2, loc_pt);
    const std::int64_t nterms = std::int64_t(loc_pt[neq]) - 1;
    if (nterms > std::int64_t(r_sup.size()) || std::int64_t(r_pt.size()) < neq + 1 ||
        std::int64_t(r_diag.size()) < neq) {
      ier = MAT_SYM_PROFIL_INSUFFISANT;
      return;
    }
    loc_sup.assign(std::size_t(nterms), 0.0);
  } catch (const std::bad_alloc&) {
    ier = MAT_SYM_SANS_TRAVAIL;
    return;
  }
  for (std::int64_t j = 2; j <= neq; ++j) {
    const std::int64_t h1 = MAT_SYM_HAUTEUR(pt1, j), h2 = MAT_SYM_HAUTEUR(pt2, j);
    const std::int64_t h = std::max(h1, h2);
    double* col = loc_sup.data() + (loc_pt[j - 1] - 1);
    const double* c1 = v1_sup.data() + MAT_SYM_DEBUT(pt1, j);
    const double* c2 = v2_sup.data() + MAT_SYM_DEBUT(pt2, j);
    // Row q = j - h + k; operand 1 stores it when q >= j - h1, at c1[q - (j - h1)].
    for (std::int64_t k = 0; k < h; ++k) {
      const std::int64_t q = j - h + k;
      double s = 0.0;
      if (q >= j - h1) s += a1 * c1[q - (j - h1)];
      if (q >= j - h2) s += a2 * c2[q - (j - h2)];
      col[k] = s;
    }
  }
  for (std::int64_t i = 0; i < neq; ++i) r_diag[i] = a1 * v1_diag[i] + a2 * v2_diag[i];
  std::copy(loc_pt.begin(), loc_pt.end(), r_pt.begin());
  std::copy(loc_sup.begin(), loc_sup.end(), r_sup.begin());
}

// ---- dense to skyline ------------------------------------------------------

void MAT_SYM_ALLOC_LCIEL(std::span<const double> a, int n, std::span<std::int32_t> pt) {
  if (n < 1) return;
  pt[0] = 1;
  pt[1] = 1;
  for (std::int64_t j = 2; j <= n; ++j) {
    std::int64_t h = 0;
    for (std::int64_t q = 1; q < j; ++q) {
      if (!(a[(j - 1) * n + (q - 1)] == 0.0)) {
        h = j - q;
        break;
      }
    }
    pt[j] = pt[j - 1] + std::int32_t(h);
  }
}

void MAT_SYM_TRANSFORM_LCIEL(std::span<const double> a, int n, std::span<double> v_diag,
                             std::span<double> v_sup, std::span<std::int32_t> pt) {
  if (n < 1) return;
  MAT_SYM_ALLOC_LCIEL(a, n, pt);
  std::fill(v_sup.begin(), v_sup.end(), 0.0);
  for (std::int64_t i = 1; i <= n; ++i) v_diag[i - 1] = a[(i - 1) * n + (i - 1)];
  for (std::int64_t j = 2; j <= n; ++j) {
    const std::int64_t h = MAT_SYM_HAUTEUR(pt, j);
    double* col = v_sup.data() + MAT_SYM_DEBUT(pt, j);
    for (std::int64_t k = 0; k < h; ++k) col[k] = a[(j - 1) * n + (j - h + k - 1)];
  }
}

}  // namespace MAT_SYM_CIEL
