// MAT_SYM_CIEL: skyline storage and its operations (see the header).
//
// Inside the routines equations stay 1-based as in the header; the only
// conversions to 0-based C++ indexing are in the small accessors below.
// The factorisation, the forward solve and the product work on contiguous
// column slices, their inner loop a dot product (LOC_P_SCAL) or an update
// (LOC_AXPY) over contiguous memory, so the cost is O(sum of H(j)^2) for the
// factorisation and O(profile) for a solve or a product.
#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <span>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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
// The sums may be taken in two goes: LOC_P_SCAL_DEBUT over the terms 0..m-1
// (m a multiple of four), then LOC_P_SCAL_FIN from m on, give the same bits
// as LOC_P_SCAL over all the terms.
struct LOC_Sommes4 {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
};

// The four sums over terms k..n-1 by fours; returns the first term left.
inline std::int64_t LOC_P_SCAL_QUATRE(const double* v1, const double* v2, std::int64_t k, std::int64_t n,
                                      LOC_Sommes4& s) {
  for (; k + 4 <= n; k += 4) {
    s.s0 += v1[k] * v2[k];
    s.s1 += v1[k + 1] * v2[k + 1];
    s.s2 += v1[k + 2] * v2[k + 2];
    s.s3 += v1[k + 3] * v2[k + 3];
  }
  return k;
}

inline void LOC_P_SCAL_DEBUT(const double* v1, const double* v2, std::int64_t m, LOC_Sommes4& s) {
  LOC_P_SCAL_QUATRE(v1, v2, 0, m, s);
}

inline double LOC_P_SCAL_FIN(const double* v1, const double* v2, std::int64_t m, std::int64_t n,
                             LOC_Sommes4 s) {
  for (std::int64_t k = LOC_P_SCAL_QUATRE(v1, v2, m, n, s); k < n; ++k) s.s0 += v1[k] * v2[k];
  return (s.s0 + s.s1) + (s.s2 + s.s3);
}

double LOC_P_SCAL(const double* v1, const double* v2, std::int64_t n) {
  return LOC_P_SCAL_FIN(v1, v2, 0, n, LOC_Sommes4{});
}

// y(1..n) -= a x(1..n).
inline void LOC_AXPY(double a, const double* x, double* y, std::int64_t n) {
  for (std::int64_t k = 0; k < n; ++k) y[k] -= a * x[k];
}

// y(1..n) -= a x(1..n), then y(1..n) -= b z(1..n), y read and written once.
inline void LOC_AXPY2(double a, const double* x, double b, const double* z, double* y, std::int64_t n) {
  for (std::int64_t k = 0; k < n; ++k) y[k] = (y[k] - a * x[k]) - b * z[k];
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

// ---- profile-reducing order -----------------------------------------------------

namespace {

// Adjacency of the nodes in compressed rows (node r: voisins[debut[r-1] ..
// debut[r]-1], each neighbour once, no loop) and the nodes of some element.
struct LOC_Graphe {
  std::vector<std::int64_t> debut;
  std::vector<std::int32_t> voisins;
  std::vector<char> present;
  std::int64_t degre(std::int32_t r) const { return debut[r] - debut[r - 1]; }
};

LOC_Graphe LOC_GRAPHE(std::int32_t n, std::span<const std::array<std::int32_t, 2>> liaisons) {
  LOC_Graphe g;
  g.present.assign(std::size_t(n) + 1, 0);
  std::vector<std::int64_t> nb(std::size_t(n) + 1, 0);
  for (const auto& l : liaisons) {
    g.present[l[0]] = g.present[l[1]] = 1;
    if (l[0] != l[1]) ++nb[l[0]], ++nb[l[1]];
  }
  g.debut.assign(std::size_t(n) + 1, 0);
  for (std::int32_t r = 1; r <= n; ++r) g.debut[r] = g.debut[r - 1] + nb[r];
  g.voisins.resize(std::size_t(g.debut[n]));
  std::vector<std::int64_t> pos(g.debut.begin(), g.debut.end() - 1);
  for (const auto& l : liaisons)
    if (l[0] != l[1]) {
      g.voisins[pos[l[0] - 1]++] = l[1];
      g.voisins[pos[l[1] - 1]++] = l[0];
    }
  // Each neighbour once: sorted lists without repeats, compacted in place
  // (row r moves down to w, never past its old start).
  std::int64_t w = 0, fin_prec = 0;
  for (std::int32_t r = 1; r <= n; ++r) {
    const std::int64_t d = fin_prec, f = g.debut[r];
    fin_prec = f;
    std::sort(g.voisins.begin() + d, g.voisins.begin() + f);
    g.debut[r - 1] = w;
    std::int32_t precedent = 0;  // ranks start at 1
    for (std::int64_t k = d; k < f; ++k) {
      const std::int32_t v = g.voisins[k];
      if (v != precedent) g.voisins[w++] = v;
      precedent = v;
    }
  }
  g.debut[n] = w;
  g.voisins.resize(std::size_t(w));
  return g;
}

// Breadth-first levels from `racine` over the unnumbered nodes of its group:
// `niveaux` receives the nodes level by level; returns the number of levels;
// `dernier` the first node of the last level.
std::int32_t LOC_NIVEAUX(const LOC_Graphe& g, std::int32_t racine, std::vector<std::int32_t>& niveaux,
                         std::vector<std::int32_t>& marque, std::int32_t tour,
                         std::int64_t& debut_dernier) {
  niveaux.clear();
  niveaux.push_back(racine);
  marque[racine] = tour;
  std::int32_t nb_niveaux = 0;
  std::int64_t debut = 0;
  while (debut < std::int64_t(niveaux.size())) {
    const std::int64_t fin = std::int64_t(niveaux.size());
    debut_dernier = debut;
    ++nb_niveaux;
    for (std::int64_t k = debut; k < fin; ++k)
      for (std::int64_t v = g.debut[niveaux[k] - 1]; v < g.debut[niveaux[k]]; ++v) {
        const std::int32_t s = g.voisins[v];
        if (marque[s] != tour && marque[s] >= 0) {
          marque[s] = tour;
          niveaux.push_back(s);
        }
      }
    debut = fin;
  }
  return nb_niveaux;
}

}  // namespace

namespace {

// Cuthill-McKee from `racine`: breadth-first, the unnumbered neighbours of
// each node in increasing degree.
void LOC_CUTHILL_MCKEE(const LOC_Graphe& g, std::int32_t racine, std::vector<std::int32_t>& marque,
                       std::vector<std::int32_t>& ordre) {
  const std::size_t premier = ordre.size();
  ordre.push_back(racine);
  marque[racine] = -1;
  std::vector<std::int32_t> fils;
  for (std::size_t k = premier; k < ordre.size(); ++k) {
    fils.clear();
    const std::int32_t r = ordre[k];
    for (std::int64_t v = g.debut[r - 1]; v < g.debut[r]; ++v)
      if (marque[g.voisins[v]] >= 0) {
        marque[g.voisins[v]] = -1;
        fils.push_back(g.voisins[v]);
      }
    std::stable_sort(fils.begin(), fils.end(),
                     [&g](std::int32_t a, std::int32_t b) { return g.degre(a) < g.degre(b); });
    ordre.insert(ordre.end(), fils.begin(), fils.end());
  }
}

// Sloan's order (S. W. Sloan, Int. J. Numer. Meth. Eng. 28, 1989) from
// `debut` towards `fin`: among the nodes of the front (neighbours of numbered
// nodes), the next is the one of highest priority P = W1 d - W2 (c + 1), d its
// distance to `fin`, c the number of its neighbours that would newly enter the
// front; W1 = 1, W2 = 2. `groupe` holds the nodes of the group.
void LOC_SLOAN(const LOC_Graphe& g, std::int32_t debut, std::int32_t fin,
               const std::vector<std::int32_t>& groupe, std::vector<std::int32_t>& marque,
               std::vector<std::int32_t>& ordre) {
  constexpr std::int64_t W1 = 1, W2 = 2;
  enum : char { INACTIF, PREACTIF, ACTIF, NUMEROTE };
  std::vector<std::int64_t> priorite(marque.size(), 0);
  std::vector<char> etat(marque.size(), INACTIF);
  // Distances to `fin` by a breadth-first search over the group.
  std::vector<std::int32_t> file{fin};
  std::vector<std::int64_t> distance(marque.size(), -1);
  distance[fin] = 0;
  for (std::size_t k = 0; k < file.size(); ++k)
    for (std::int64_t v = g.debut[file[k] - 1]; v < g.debut[file[k]]; ++v) {
      const std::int32_t s = g.voisins[v];
      if (marque[s] >= 0 && distance[s] < 0) {
        distance[s] = distance[file[k]] + 1;
        file.push_back(s);
      }
    }
  for (std::int32_t r : groupe) priorite[r] = W1 * distance[r] - W2 * (g.degre(r) + 1);
  file.assign(1, debut);
  etat[debut] = PREACTIF;
  auto entrer = [&](std::int32_t s) {
    if (etat[s] == INACTIF) {
      etat[s] = PREACTIF;
      file.push_back(s);
    }
  };
  while (!file.empty()) {
    std::size_t m = 0;
    for (std::size_t k = 1; k < file.size(); ++k)
      if (priorite[file[k]] > priorite[file[m]]) m = k;
    const std::int32_t r = file[m];
    file[m] = file.back();
    file.pop_back();
    if (etat[r] == PREACTIF)
      for (std::int64_t v = g.debut[r - 1]; v < g.debut[r]; ++v) {
        priorite[g.voisins[v]] += W2;
        entrer(g.voisins[v]);
      }
    etat[r] = NUMEROTE;
    marque[r] = -1;
    ordre.push_back(r);
    for (std::int64_t v = g.debut[r - 1]; v < g.debut[r]; ++v) {
      const std::int32_t s = g.voisins[v];
      if (etat[s] != PREACTIF) continue;
      etat[s] = ACTIF;
      priorite[s] += W2;
      for (std::int64_t w = g.debut[s - 1]; w < g.debut[s]; ++w)
        if (etat[g.voisins[w]] != NUMEROTE) {
          priorite[g.voisins[w]] += W2;
          entrer(g.voisins[w]);
        }
    }
  }
}

}  // namespace

// Each group of connected nodes is numbered from a pseudo-peripheral node
// (Gibbs, Poole and Stockmeyer's search: restart from a node of least degree
// in the last level while the number of levels grows). Reverse Cuthill-McKee:
// breadth-first from it, then the whole order reversed, which never has a
// larger profile than the order itself (George, 1971). Sloan: towards a node
// of least degree in its last level.
void MAT_SYM_ORDRE_NOEUDS(std::int32_t n, std::span<const std::array<std::int32_t, 2>> liaisons,
                          MethodeOrdre methode, std::span<std::int32_t> rang_nouveau, int& ier) {
  ier = MAT_SYM_OK;
  for (std::int32_t r = 1; r <= n; ++r) rang_nouveau[r - 1] = r;
  try {
    const LOC_Graphe g = LOC_GRAPHE(n, liaisons);
    // marque: -1 numbered, otherwise the last search that reached the node.
    std::vector<std::int32_t> marque(std::size_t(n) + 1, 0), niveaux, niv2, ordre;
    ordre.reserve(std::size_t(n));
    std::int32_t tour = 0;
    for (std::int32_t depart = 1; depart <= n; ++depart) {
      if (!g.present[depart] || marque[depart] < 0) continue;
      std::int32_t racine = depart, extremite = depart;
      std::int64_t dernier = 0;
      std::int32_t nb = LOC_NIVEAUX(g, racine, niveaux, marque, ++tour, dernier);
      for (;;) {
        extremite = niveaux[dernier];
        for (std::int64_t k = dernier; k < std::int64_t(niveaux.size()); ++k)
          if (g.degre(niveaux[k]) < g.degre(extremite)) extremite = niveaux[k];
        std::int64_t d2 = 0;
        const std::int32_t nb2 = LOC_NIVEAUX(g, extremite, niv2, marque, ++tour, d2);
        if (nb2 <= nb) break;
        racine = extremite, nb = nb2, niveaux.swap(niv2), dernier = d2;
      }
      if (methode == ORDRE_SLOAN)
        LOC_SLOAN(g, racine, extremite, niveaux, marque, ordre);
      else
        LOC_CUTHILL_MCKEE(g, racine, marque, ordre);
    }
    if (methode != ORDRE_SLOAN) std::reverse(ordre.begin(), ordre.end());
    for (std::int32_t r = 1; r <= n; ++r)
      if (!g.present[r]) ordre.push_back(r);
    for (std::size_t k = 0; k < ordre.size(); ++k) rang_nouveau[ordre[k] - 1] = std::int32_t(k + 1);
  } catch (const std::bad_alloc&) {
    for (std::int32_t r = 1; r <= n; ++r) rang_nouveau[r - 1] = r;
    ier = MAT_SYM_SANS_TRAVAIL;
  }
}

void MAT_SYM_LIAISONS_ELEMENT(std::span<const std::int32_t> rgs, std::vector<std::array<std::int32_t, 2>>& liaisons) {
  for (std::size_t i = 0; i < rgs.size(); ++i) {
    liaisons.push_back({rgs[i], rgs[i]});
    for (std::size_t k = 0; k < i; ++k) liaisons.push_back({rgs[k], rgs[i]});
  }
}

std::int64_t MAT_SYM_PROFIL_ORDRE(int ndl, std::span<const std::array<std::int32_t, 2>> liaisons,
                                  std::span<const std::int32_t> rang_nouveau, std::span<std::int32_t> lien) {
  std::fill(lien.begin(), lien.end(), 0);
  for (const auto& l : liaisons) {
    const std::int32_t a = rang_nouveau[l[0] - 1], b = rang_nouveau[l[1] - 1], m = std::min(a, b);
    for (const std::int32_t p : {a, b}) {
      std::int32_t& x = lien[std::size_t(p - 1)];
      if (x == 0 || m < x) x = m;
    }
  }
  const std::int64_t n = ndl;
  std::int64_t total = 0;
  for (std::size_t p = 1; p <= lien.size(); ++p)
    if (lien[p - 1] > 0) total += n * n * (std::int64_t(p) - lien[p - 1]) + n * (n - 1) / 2;
  return total;
}

std::int64_t MAT_SYM_ORDRE_PROFIL_COURT(std::int32_t nb_noeuds, int ndl,
                                        std::span<const std::array<std::int32_t, 2>> liaisons,
                                        std::int64_t profil_rangs, std::vector<std::int32_t>& rang_nouveau,
                                        std::vector<std::int32_t>& lien) {
  // Tables per node, not per equation: NDL times shorter.
  const std::size_t n = static_cast<std::size_t>(nb_noeuds);
  std::vector<std::int32_t> essai(n), l_essai(n);
  std::int64_t meilleur = profil_rangs;
  for (auto methode : {ORDRE_SLOAN, ORDRE_RCM}) {
    int code = 0;
    MAT_SYM_ORDRE_NOEUDS(nb_noeuds, liaisons, methode, essai, code);
    if (code != 0) continue;
    const std::int64_t profil = MAT_SYM_PROFIL_ORDRE(ndl, liaisons, essai, l_essai);
    if (profil >= meilleur) continue;
    meilleur = profil;
    rang_nouveau.swap(essai);
    lien.swap(l_essai);
    essai.resize(n);
    l_essai.resize(n);
  }
  return meilleur;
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

void MAT_SYM_ANNULE_EQUATIONS(std::span<const char> bloquee, std::span<double> v_diag, std::span<double> v_sup,
                              std::span<const std::int32_t> deb_cols) {
  const std::int64_t neq = std::int64_t(v_diag.size());
  for (std::int64_t e = 0; e < neq; ++e)
    if (bloquee[e] != 0) v_diag[e] = 0.0;
  // Each column is visited once: a blocked column loses all its stored terms,
  // any other column loses the stored terms on the blocked rows.
  for (std::int64_t c = 2; c <= neq; ++c) {
    const std::int64_t h = MAT_SYM_HAUTEUR(deb_cols, c);
    if (h <= 0) continue;
    double* col = v_sup.data() + MAT_SYM_DEBUT(deb_cols, c);
    if (bloquee[c - 1] != 0) {
      std::fill(col, col + h, 0.0);
      continue;
    }
    const char* lignes = bloquee.data() + (c - 1 - h);  // rows c - h .. c - 1
    for (std::int64_t k = 0; k < h; ++k)
      if (lignes[k] != 0) col[k] = 0.0;
  }
}

void MAT_SYM_ANNULE_MR_BLOCS_D(std::int32_t r, std::span<const bool> dirs_bloquees,
                               std::span<double> v_diag) {
  const std::int64_t e0 = std::int64_t(dirs_bloquees.size()) * (r - 1);
  for (std::size_t d = 0; d < dirs_bloquees.size(); ++d)
    if (dirs_bloquees[d]) v_diag[e0 + std::int64_t(d)] = 0.0;
}

// ---- dense kernel -------------------------------------------------------------
//
// C(m x n) -= A' B, with the columns of A (k x m) and of B (k x n) contiguous:
// every term of C is a dot product over k, the layout of the skyline's columns
// and of the factorisation's panels. The columns of A are given by their
// addresses, so that they are read where they are stored (a slice of the
// skyline's columns) rather than copied first; those of B by a stride. Tiles
// of C are held in vector registers while k runs in slices of LOC_KC terms,
// so the slices of A and B read by the tiles stay in cache. The instruction
// set is chosen once, at the first call, from what the processor offers
// (AVX-512, AVX2 with FMA, else plain code); one processor always takes the
// same path, so the result does not depend on the number of threads.

namespace {

// The processor's widest family: 2 AVX-512, 1 AVX2 with FMA, 0 plain.
int LOC_FAMILLE_PROCESSEUR() {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return 2;
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return 1;
#endif
  return 0;
}

constexpr std::int64_t LOC_KC = 256;  // slice of k kept in cache

constexpr std::int64_t LOC_COLONNES_A = 64;  // columns of A in one call, at most

// One term: C(i, j) -= A(:, i) . B(:, j).
inline void LOC_TERME_TN(std::int64_t k, const double* a, const double* b, double* c) {
  *c -= LOC_P_SCAL(a, b, k);
}

// In the kernels, column i of A is A[i] + qa (qa: the slice of k reached),
// column j of B is B + j ldb.
// The terms outside the tiles of a kernel: rows mt..m-1 of columns 0..nt-1,
// and every row of columns nt..n-1.
// Not inlined: a vector form calling it would fuse its products.
__attribute__((noinline)) void LOC_GEMM_TN_BORDS(std::int64_t k, std::int64_t m, std::int64_t n, std::int64_t mt,
                       std::int64_t nt, const double* const* A, std::int64_t qa, const double* B,
                       std::int64_t ldb, double* C, std::int64_t ldc) {
  for (std::int64_t j = 0; j < n; ++j)
    for (std::int64_t i = j < nt ? mt : 0; i < m; ++i)
      LOC_TERME_TN(k, A[i] + qa, B + j * ldb, C + i + j * ldc);
}

// The kernels: a slice of k terms of C -= A' B, from term qa of the
// columns of A, which hold kt terms in all.
void LOC_GEMM_TN_BASE(std::int64_t k, std::int64_t m, std::int64_t n, const double* const* A,
                      std::int64_t qa, const double* B, std::int64_t ldb, double* C,
                      std::int64_t ldc, std::int64_t /*kt*/) {
  LOC_GEMM_TN_BORDS(k, m, n, 0, 0, A, qa, B, ldb, C, ldc);
}

#if defined(__x86_64__) && defined(__GNUC__)

// One step of a 4 x 4 tile: eight terms of k (fewer under the mask).
__attribute__((target("avx512f"), always_inline)) inline void LOC_PAS_AVX512(
    __mmask8 masque, const double* const a[4], const double* const b[4], std::int64_t q,
    __m512d c[4][4]) {
  __m512d va[4];
  for (int ii = 0; ii < 4; ++ii) va[ii] = _mm512_maskz_loadu_pd(masque, a[ii] + q);
  for (int jj = 0; jj < 4; ++jj) {
    const __m512d vb = _mm512_maskz_loadu_pd(masque, b[jj] + q);
    for (int ii = 0; ii < 4; ++ii) c[ii][jj] = _mm512_fmadd_pd(va[ii], vb, c[ii][jj]);
  }
}

// 4 x 4 tiles, eight terms of k per step.
__attribute__((target("avx512f"))) void LOC_GEMM_TN_AVX512(std::int64_t k, std::int64_t m,
                                                            std::int64_t n, const double* const* A,
                                                            std::int64_t qa, const double* B,
                                                            std::int64_t ldb, double* C,
                                                            std::int64_t ldc, std::int64_t /*kt*/) {
  const std::int64_t m4 = m - m % 4, n4 = n - n % 4;
  for (std::int64_t j = 0; j < n4; j += 4) {
    const double* const b[4] = {B + j * ldb, B + (j + 1) * ldb, B + (j + 2) * ldb, B + (j + 3) * ldb};
    for (std::int64_t i = 0; i < m4; i += 4) {
      const double* const a[4] = {A[i] + qa, A[i + 1] + qa, A[i + 2] + qa, A[i + 3] + qa};
      __m512d c[4][4];
      for (auto& l : c)
        for (auto& v : l) v = _mm512_setzero_pd();
      std::int64_t q = 0;
      for (; q + 8 <= k; q += 8) LOC_PAS_AVX512(0xFF, a, b, q, c);
      if (q < k) LOC_PAS_AVX512(__mmask8((1u << (k - q)) - 1u), a, b, q, c);
      for (int jj = 0; jj < 4; ++jj)
        for (int ii = 0; ii < 4; ++ii) {
          alignas(64) double t[8];
          _mm512_store_pd(t, c[ii][jj]);
          C[(i + ii) + (j + jj) * ldc] -= ((t[0] + t[1]) + (t[2] + t[3])) + ((t[4] + t[5]) + (t[6] + t[7]));
        }
    }
  }
  LOC_GEMM_TN_BORDS(k, m, n, m4, n4, A, qa, B, ldb, C, ldc);
}

// AVX2: each term of C as four sums of lanes (term q in lane q mod 4, fused
// multiply-adds in increasing q up to k4, the largest multiple of four),
// reduced ((t0 + t1) + (t2 + t3)), then the terms from k4 on added in order
// (see LOC_RESTE_FUSIONNE), then subtracted from C. The terms of rows
// 0..m2-1 (m2 even) and columns 0..n4-1 (n4 a multiple of four) take this
// form, the others the plain dot product: the sums, and so the factors, do
// not depend on the tiles that compute them. A tile is R rows (columns of
// A) by NC columns of B: 4 x 3 holds its twelve sums, the three terms of B
// and one of A in the sixteen registers, twelve multiply-adds for seven
// loads (twelve chains of sums, enough to keep both multiply-add units
// busy); the edges of that region take 2 rows or fewer columns. With each
// register holding the four lane sums of one term, R x NC terms cost R + NC
// loads a step, seven at least for twelve terms: the loads bind the tile,
// which runs at about 87 % of the multiply-add peak on operands in the
// first-level cache (AMD Zen 3) and lower where they come from further.
//
// The terms past k4 (fewer than four): in pairs, each product rounded and
// added, the odd last one fused, as the compiled loop of the first AVX2
// kernel took them; kept so that the factors stay those of that form.
constexpr bool LOC_RESTE_FUSIONNE(std::int64_t q, std::int64_t k4, std::int64_t k) {
  return q + 1 == k && (k - k4) % 2 == 1;
}

// A product rounded on its own: the empty statement hides it from the
// compiler, which would otherwise fuse it with the addition that follows.
template <class V>
__attribute__((target("avx2,fma"), always_inline)) inline V LOC_ARRONDI(V p) {
  __asm__("" : "+x"(p));
  return p;
}

// Rows r0..r0+3 of column cj: lane r of h01 + h23 (halves exchanged) is
// ((t0 + t1) + (t2 + t3)) of row r0 + r; then the terms past k4.
__attribute__((target("avx2,fma"), always_inline)) inline void LOC_FINIR4_AVX2(
    const __m256d* c, std::int64_t k, std::int64_t k4, const double* const* a, const double* bj, double* cj) {
  const __m256d h01 = _mm256_hadd_pd(c[0], c[1]), h23 = _mm256_hadd_pd(c[2], c[3]);
  __m256d s4 = _mm256_add_pd(_mm256_permute2f128_pd(h01, h23, 0x20), _mm256_permute2f128_pd(h01, h23, 0x31));
  for (std::int64_t q = k4; q < k; ++q) {
    const __m256d p = _mm256_set_pd(a[3][q], a[2][q], a[1][q], a[0][q]), bq = _mm256_set1_pd(bj[q]);
    s4 = LOC_RESTE_FUSIONNE(q, k4, k) ? _mm256_fmadd_pd(p, bq, s4)
                                      : _mm256_add_pd(s4, LOC_ARRONDI(_mm256_mul_pd(p, bq)));
  }
  _mm256_storeu_pd(cj, _mm256_sub_pd(_mm256_loadu_pd(cj), s4));
}

// The same for two rows.
__attribute__((target("avx2,fma"), always_inline)) inline void LOC_FINIR2_AVX2(
    const __m256d* c, std::int64_t k, std::int64_t k4, const double* const* a, const double* bj, double* cj) {
  const __m256d h = _mm256_hadd_pd(c[0], c[1]);
  __m128d s2 = _mm_add_pd(_mm256_castpd256_pd128(h), _mm256_extractf128_pd(h, 1));
  for (std::int64_t q = k4; q < k; ++q) {
    const __m128d p = _mm_set_pd(a[1][q], a[0][q]), bq = _mm_set1_pd(bj[q]);
    s2 = LOC_RESTE_FUSIONNE(q, k4, k) ? _mm_fmadd_pd(p, bq, s2) : _mm_add_pd(s2, LOC_ARRONDI(_mm_mul_pd(p, bq)));
  }
  _mm_storeu_pd(cj, _mm_sub_pd(_mm_loadu_pd(cj), s2));
}

template <int R, int NC>
__attribute__((target("avx2,fma"), always_inline)) inline void LOC_TUILE_AVX2(
    std::int64_t k, std::int64_t k4, const double* const* a, const double* b, std::int64_t ldb, double* C,
    std::int64_t ldc) {
  static_assert(R % 2 == 0 && R * NC + NC + 1 <= 16);
  __m256d c[NC][R];
  for (auto& l : c)
    for (auto& v : l) v = _mm256_setzero_pd();
  const double* bj[NC];
  for (int jj = 0; jj < NC; ++jj) bj[jj] = b + jj * ldb;
  for (std::int64_t q = 0; q < k4; q += 4) {
    __m256d vb[NC];
    for (int jj = 0; jj < NC; ++jj) vb[jj] = _mm256_loadu_pd(bj[jj] + q);
    for (int ii = 0; ii < R; ++ii) {
      const __m256d va = _mm256_loadu_pd(a[ii] + q);
      for (int jj = 0; jj < NC; ++jj) c[jj][ii] = _mm256_fmadd_pd(va, vb[jj], c[jj][ii]);
    }
  }
  for (int jj = 0; jj < NC; ++jj) {
    int r = 0;
    for (; r + 4 <= R; r += 4) LOC_FINIR4_AVX2(c[jj] + r, k, k4, a + r, bj[jj], C + jj * ldc + r);
    if (r < R) LOC_FINIR2_AVX2(c[jj] + r, k, k4, a + r, bj[jj], C + jj * ldc + r);
  }
}

// The rows R of one tile height across the columns of B (0..n4-1), NC of
// them a tile. Meanwhile the ks terms of the four columns `suivantes` of A
// (or none) are brought to the first-level cache a few lines a tile, so
// that the tiles that take them next find them there: the columns of A
// come from the stored factor, read from memory once per block, and the
// loads of a tile are what binds it.
template <int R, int NC>
__attribute__((target("avx2,fma"), always_inline)) inline void LOC_LIGNES_AVX2(
    std::int64_t k, std::int64_t k4, std::int64_t n4, const double* const* a, const double* B, std::int64_t ldb,
    double* C, std::int64_t ldc, const double* const* suivantes = nullptr, std::int64_t ks = 0) {
  constexpr std::int64_t par_ligne = 8;  // doubles a cache line
  // Lines from each column's first term to its term ks (its last line).
  const std::int64_t lignes = suivantes != nullptr ? (ks + par_ligne) / par_ligne : 0;
  const std::int64_t nt = n4 / NC, pas = nt > 0 ? (lignes + nt - 1) / nt : 0;
  std::int64_t j = 0, l = 0;
  for (; j + NC <= n4; j += NC) {
    for (const std::int64_t f = std::min(l + pas, lignes); l < f; ++l)
      for (int ii = 0; ii < 4; ++ii)
        _mm_prefetch(reinterpret_cast<const char*>(suivantes[ii] + l * par_ligne), _MM_HINT_T0);
    LOC_TUILE_AVX2<R, NC>(k, k4, a, B + j * ldb, ldb, C + j * ldc, ldc);
  }
  if constexpr (NC > 2)
    if (n4 - j == 2) LOC_TUILE_AVX2<R, 2>(k, k4, a, B + j * ldb, ldb, C + j * ldc, ldc);
  if (n4 - j == 1) LOC_TUILE_AVX2<R, 1>(k, k4, a, B + j * ldb, ldb, C + j * ldc, ldc);
}

// Four columns of A at a time (held in the first-level cache) against
// every column of B, three by three, the last rows by two; while four run,
// the next four are brought in (after the last, the first four from the
// next slice of k, up to kt).
__attribute__((target("avx2,fma"))) void LOC_GEMM_TN_AVX2(std::int64_t k, std::int64_t m,
                                                          std::int64_t n, const double* const* A,
                                                          std::int64_t qa, const double* B,
                                                          std::int64_t ldb, double* C,
                                                          std::int64_t ldc, std::int64_t kt) {
  const std::int64_t m2 = m - m % 2, n4 = n - n % 4;
  const std::int64_t k4 = k - k % 4;
  std::int64_t i = 0;
  for (; i + 4 <= m2; i += 4) {
    const double* const a[4] = {A[i] + qa, A[i + 1] + qa, A[i + 2] + qa, A[i + 3] + qa};
    if (i + 8 <= m2) {
      const double* const s[4] = {A[i + 4] + qa, A[i + 5] + qa, A[i + 6] + qa, A[i + 7] + qa};
      LOC_LIGNES_AVX2<4, 3>(k, k4, n4, a, B, ldb, C + i, ldc, s, k);
    } else if (qa + k < kt) {
      const std::int64_t q = qa + k;
      const double* const s[4] = {A[0] + q, A[1] + q, A[2] + q, A[3] + q};
      LOC_LIGNES_AVX2<4, 3>(k, k4, n4, a, B, ldb, C + i, ldc, s, std::min(LOC_KC, kt - q));
    } else {
      LOC_LIGNES_AVX2<4, 3>(k, k4, n4, a, B, ldb, C + i, ldc);
    }
  }
  if (i < m2) {
    const double* const a[2] = {A[i] + qa, A[i + 1] + qa};
    LOC_LIGNES_AVX2<2, 3>(k, k4, n4, a, B, ldb, C + i, ldc);
  }
  LOC_GEMM_TN_BORDS(k, m, n, m2, n4, A, qa, B, ldb, C, ldc);
}

#endif

using LOC_Noyau = void (*)(std::int64_t, std::int64_t, std::int64_t, const double* const*,
                           std::int64_t, const double*, std::int64_t, double*, std::int64_t, std::int64_t);

// The family the factorisation's kernels take: the one asked
// (MAT_SYM_FIXER_JEU_FACTORISATION) within the processor's.
std::atomic<int> LOC_FAMILLE_FACTORISATION{2};

int LOC_FAMILLE_FACTO() {
  static const int famille_max = LOC_FAMILLE_PROCESSEUR();
  return std::clamp(LOC_FAMILLE_FACTORISATION.load(std::memory_order_relaxed), 0, famille_max);
}

LOC_Noyau LOC_NOYAU(int famille) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (famille == 2) return LOC_GEMM_TN_AVX512;
  if (famille == 1) return LOC_GEMM_TN_AVX2;
#endif
  (void)famille;
  return LOC_GEMM_TN_BASE;
}

// C(m x n) -= A' B (see above), the m <= LOC_COLONNES_A columns of A at
// their addresses, k in slices of LOC_KC.
void LOC_GEMM_TN(std::int64_t k, std::int64_t m, std::int64_t n, const double* const* A,
                 const double* B, std::int64_t ldb, double* C, std::int64_t ldc) {
  const LOC_Noyau noyau = LOC_NOYAU(LOC_FAMILLE_FACTO());
  for (std::int64_t q = 0; q < k; q += LOC_KC)
    noyau(std::min(LOC_KC, k - q), m, n, A, q, B + q, ldb, C, ldc, k);
}

// The same with the columns of A a stride lda apart.
void LOC_GEMM_TN(std::int64_t k, std::int64_t m, std::int64_t n, const double* A, std::int64_t lda,
                 const double* B, std::int64_t ldb, double* C, std::int64_t ldc) {
  std::array<const double*, LOC_COLONNES_A> a;
  for (std::int64_t i = 0; i < m; ++i) a[std::size_t(i)] = A + i * lda;
  LOC_GEMM_TN(k, m, n, a.data(), B, ldb, C, ldc);
}


// Forward substitution by a unit lower triangle of order ns <= LOC_TRI of
// the nc columns of G (ld ldg): for each column, for q = 0..ns-2 in order,
// g(i) -= L(q, i) g(q) for i > q, L(q, i) at L[q LOC_TRI + i]. Every path
// does these products and differences one by one, rounded each (no fused
// multiply-add), in this order: the results are the same bit for bit.
constexpr std::int64_t LOC_TRI = 16;

void LOC_TRIANGLE_BASE(std::int64_t ns, std::int64_t nc, const double* L, double* G, std::int64_t ldg) {
  for (std::int64_t c = 0; c < nc; ++c) {
    double* g = G + c * ldg;
    for (std::int64_t q = 0; q + 1 < ns; ++q) {
      const double gq = g[q];
      const double* l = L + q * LOC_TRI;
      for (std::int64_t i = q + 1; i < ns; ++i) g[i] -= l[i] * gq;
    }
  }
}

#if defined(__x86_64__) && defined(__GNUC__)

// A column's sixteen rows held in two registers; g(q) broadcast from its
// lane; the differences through the masked subtraction, which the compiler
// does not fuse with the product.
__attribute__((target("avx512f"))) void LOC_TRIANGLE_AVX512(std::int64_t ns, std::int64_t nc,
                                                             const double* L, double* G,
                                                             std::int64_t ldg) {
  const __mmask8 m0 = __mmask8((1u << std::min<std::int64_t>(ns, 8)) - 1u);
  const __mmask8 m1 = __mmask8(ns > 8 ? (1u << (ns - 8)) - 1u : 0u);
  for (std::int64_t c = 0; c < nc; ++c) {
    double* g = G + c * ldg;
    __m512d g0 = _mm512_maskz_loadu_pd(m0, g), g1 = _mm512_maskz_loadu_pd(m1, g + 8);
    for (std::int64_t q = 0; q + 1 < ns; ++q) {
      const __m512i lane = _mm512_set1_epi64(q & 7);
      const __m512d gq = _mm512_maskz_permutexvar_pd(0xFF, lane, q < 8 ? g0 : g1);
      const double* l = L + q * LOC_TRI;
      // Rows after q: lanes q+1.. of the first register (while q < 7), the
      // second register from lane q-7 on.
      const __mmask8 a0 = __mmask8(q < 7 ? (0xFFu << (q + 1)) & m0 : 0u);
      const __mmask8 a1 = __mmask8(q < 8 ? m1 : (0xFFu << (q - 7)) & m1);
      g0 = _mm512_mask_sub_pd(g0, a0, g0, _mm512_mul_pd(_mm512_loadu_pd(l), gq));
      g1 = _mm512_mask_sub_pd(g1, a1, g1, _mm512_mul_pd(_mm512_loadu_pd(l + 8), gq));
    }
    _mm512_mask_storeu_pd(g, m0, g0);
    _mm512_mask_storeu_pd(g + 8, m1, g1);
  }
}

// A column's sixteen rows held in four registers; step q (unrolled, so
// that each register and lane is named) broadcasts g(q) from its lane and
// updates the rows after q (those of q's own register through a blend),
// each product rounded apart (LOC_ARRONDI) as the plain form rounds it.
// Rows from ns on are neither read nor written (their L is zero). The
// columns go by NV at once (each its own registers, the rows of L loaded
// once for them): a column's steps form one chain of latencies, and those
// of the others run beside it.
template <int Q, int NV>
__attribute__((target("avx2,fma"), always_inline)) inline void LOC_PAS_TRIANGLE_AVX2(__m256d (&v)[NV][4],
                                                                                    const double* L) {
  constexpr int r0 = Q / 4, voie = Q % 4;
  __m256d gq[NV];
  for (int c = 0; c < NV; ++c) gq[c] = _mm256_permute4x64_pd(v[c][r0], voie * 0x55);
  const double* l = L + Q * LOC_TRI;
  if constexpr (voie < 3) {
    const __m256d lr = _mm256_loadu_pd(l + 4 * r0);
    for (int c = 0; c < NV; ++c) {
      const __m256d d = _mm256_sub_pd(v[c][r0], LOC_ARRONDI(_mm256_mul_pd(lr, gq[c])));
      v[c][r0] = _mm256_blend_pd(v[c][r0], d, (0xF << (voie + 1)) & 0xF);
    }
  }
  for (int r = r0 + 1; r < 4; ++r) {
    const __m256d lr = _mm256_loadu_pd(l + 4 * r);
    for (int c = 0; c < NV; ++c) v[c][r] = _mm256_sub_pd(v[c][r], LOC_ARRONDI(_mm256_mul_pd(lr, gq[c])));
  }
}

template <int NV, int... Qs>
__attribute__((target("avx2,fma"), always_inline)) inline void LOC_PAS_TRIANGLE_TOUS_AVX2(
    __m256d (&v)[NV][4], const double* L, std::int64_t ns, std::integer_sequence<int, Qs...>) {
  (void)((Qs + 1 < ns ? (LOC_PAS_TRIANGLE_AVX2<Qs, NV>(v, L), true) : false) && ...);
}

// Columns c..c+NV-1 of G.
template <int NV>
__attribute__((target("avx2,fma"), always_inline)) inline void LOC_COLONNES_TRIANGLE_AVX2(
    std::int64_t ns, const __m256i (&masque)[4], const double* L, double* g, std::int64_t ldg) {
  __m256d v[NV][4];
  for (int c = 0; c < NV; ++c)
    for (int r = 0; r < 4; ++r) v[c][r] = _mm256_maskload_pd(g + c * ldg + 4 * r, masque[r]);
  LOC_PAS_TRIANGLE_TOUS_AVX2<NV>(v, L, ns, std::make_integer_sequence<int, LOC_TRI - 1>{});
  for (int c = 0; c < NV; ++c)
    for (int r = 0; r < 4; ++r) _mm256_maskstore_pd(g + c * ldg + 4 * r, masque[r], v[c][r]);
}

__attribute__((target("avx2,fma"))) void LOC_TRIANGLE_AVX2(std::int64_t ns, std::int64_t nc, const double* L,
                                                           double* G, std::int64_t ldg) {
  static_assert(LOC_TRI == 16);
  __m256i masque[4];  // lanes of rows below ns
  for (int r = 0; r < 4; ++r)
    masque[r] = _mm256_cmpgt_epi64(_mm256_set1_epi64x(ns), _mm256_setr_epi64x(4 * r, 4 * r + 1, 4 * r + 2, 4 * r + 3));
  std::int64_t c = 0;
  for (; c + 2 <= nc; c += 2) LOC_COLONNES_TRIANGLE_AVX2<2>(ns, masque, L, G + c * ldg, ldg);
  if (c < nc) LOC_COLONNES_TRIANGLE_AVX2<1>(ns, masque, L, G + c * ldg, ldg);
}

#endif

using LOC_Triangle = void (*)(std::int64_t, std::int64_t, const double*, double*, std::int64_t);

void LOC_TRIANGLE(std::int64_t ns, std::int64_t nc, const double* L, double* G, std::int64_t ldg) {
#if defined(__x86_64__) && defined(__GNUC__)
  const int famille = LOC_FAMILLE_FACTO();
  if (famille == 2) return LOC_TRIANGLE_AVX512(ns, nc, L, G, ldg);
  if (famille == 1) return LOC_TRIANGLE_AVX2(ns, nc, L, G, ldg);
#endif
  LOC_TRIANGLE_BASE(ns, nc, L, G, ldg);
}

}  // namespace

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

std::atomic<int> MAT_SYM_NB_FILS{0};

// Width of a block of columns, and the height of envelope above a block from
// which it is factorised by dense kernels rather than column by column.
constexpr std::int64_t LOC_NB = 64;
constexpr std::int64_t LOC_NS = LOC_TRI;  // slice of a block's rows reduced at once
constexpr std::int64_t LOC_HAUTEUR_DENSE = 48;
static_assert(LOC_NB <= LOC_COLONNES_A && LOC_NS <= LOC_COLONNES_A);
// Below this number of operations (sum of H(j)^2) threads cost more than they
// save.
constexpr double LOC_TRAVAIL_FILS = 2e7;

// Block of columns j0..j1-1; t the highest top row of its columns.
struct LOC_Bloc {
  std::int64_t j0, j1, t;
  bool dense;
};

// Work arrays of one thread: the packed operand of the dense kernel, the
// unreduced terms of a column of the diagonal block and a slice's unit
// triangle (each written before it is read, by every task).
struct LOC_Travail {
  std::vector<double> a, s, l;
};

// A dense block's work state, kept from one task to the next whatever the
// thread that runs them: the panel G (rows t..j1-1 of the block's columns,
// column-major) and the terms G / D above the block (its U).
struct LOC_Panneau {
  std::vector<double> g, u;
};

// The factorisation of one matrix, shared by its threads.
//
// A dense block's work is a chain of tasks, in this order: its columns
// copied into a panel; the share of each earlier block P that its envelope
// reaches, P after P, each once P is validated; its diagonal block; its
// columns written back once every earlier block is validated. A block of
// low envelope is one task, run in place once every earlier block is
// validated. Blocks are opened in increasing order, up to as many at once
// as there are panels, and validated in increasing order (valides = number
// of validated blocks); any thread takes the ready task of the lowest block
// not in hand, and opens the next block only when none is ready: a thread
// that the system slows delays one task, not a block's whole chain. So the
// columns are finished in increasing order, the pivots are judged in
// equation order, a stop leaves every later column as assembled, and each
// block computes the same operations in the same order whatever the number
// of threads and whichever runs them.
class LOC_Factorisation {
 public:
  LOC_Factorisation(std::span<double> v_diag, std::span<double> v_sup,
                    std::span<const std::int32_t> pt, std::vector<LOC_Bloc> blocs, int& code,
                    int& equation, BilanPivots* bilan, std::vector<double>& s_p,
                    std::vector<LOC_Panneau>& panneaux)
      : diag_(v_diag), sup_(v_sup), pt_(pt), blocs_(std::move(blocs)), code_(code),
        equation_(equation), bilan_(bilan), s_p_(s_p), panneaux_(panneaux) {
    for (std::size_t p = panneaux_.size(); p-- > 0;) libres_.push_back(p);
  }

  // The time the threads spent waiting for a ready task, all together.
  std::chrono::steady_clock::duration ATTENTE() {
    std::lock_guard garde(verrou_);
    return attente_;
  }

  void TRAITER(LOC_Travail& w) {
    std::unique_lock verrou(verrou_);
    for (;;) {
      if (arrete_ || (suivant_ == blocs_.size() && en_cours_.empty())) return;
      std::optional<LOC_EnCours> tache;
      for (LOC_EnCours& e : en_cours_)
        if (!e.pris && LOC_PRETE(e)) {
          e.pris = true;
          tache = e;
          break;
        }
      if (!tache && suivant_ < blocs_.size() && en_cours_.size() < panneaux_.size()) {
        const std::size_t b = suivant_++;
        if (!blocs_[b].dense) {  // no panel: ready once every earlier block is validated
          en_cours_.push_back({b, 0, std::int64_t(b) + 1, false});
          continue;
        }
        en_cours_.push_back({b, libres_.back(), -1, true});
        libres_.pop_back();
        tache = en_cours_.back();
      }
      if (!tache) {
        const auto debut = std::chrono::steady_clock::now();
        reveil_.wait(verrou);
        attente_ += std::chrono::steady_clock::now() - debut;
        continue;
      }
      verrou.unlock();
      const bool suite = LOC_TACHE(*tache, w);
      verrou.lock();
      LOC_TERMINER(*tache, suite);
    }
  }

 private:
  // A block in hand: its panel, its next task (-1 the copy into the panel;
  // P < b the share of block P; b the diagonal block; b + 1 the writing
  // back) and whether a thread runs it.
  struct LOC_EnCours {
    std::size_t b, panneau;
    std::int64_t etape;
    bool pris;
  };

  std::span<double> diag_, sup_;
  std::span<const std::int32_t> pt_;
  std::vector<LOC_Bloc> blocs_;
  int& code_;
  int& equation_;
  BilanPivots* bilan_;
  std::vector<double>& s_p_;
  std::vector<LOC_Panneau>& panneaux_;
  // Under verrou_: the blocks in hand (in increasing order), the free
  // panels, the next block to open, the validated blocks, the stop.
  std::mutex verrou_;
  std::condition_variable reveil_;
  std::vector<LOC_EnCours> en_cours_;
  std::vector<std::size_t> libres_;
  std::size_t suivant_ = 0;
  std::int64_t valides_ = 0;
  bool arrete_ = false;
  std::chrono::steady_clock::duration attente_{};

  bool LOC_PRETE(const LOC_EnCours& e) const {
    const std::int64_t b = std::int64_t(e.b);
    if (e.etape < 0 || e.etape == b) return true;
    return e.etape < b ? valides_ > e.etape : valides_ == b;
  }

  // Runs a task outside the lock; false when the factorisation stops.
  bool LOC_TACHE(const LOC_EnCours& e, LOC_Travail& w) {
    const LOC_Bloc& bl = blocs_[e.b];
    const std::int64_t b = std::int64_t(e.b);
    if (!bl.dense) return LOC_BLOC_COLONNES(bl);
    LOC_Panneau& p = panneaux_[e.panneau];
    if (e.etape < 0) {
      LOC_OUVRIR(bl, p);
    } else if (e.etape < b) {
      LOC_PART(blocs_[std::size_t(e.etape)], bl, p, w);
    } else if (e.etape == b) {
      LOC_DIAGONALE(bl, p, w);
    } else {
      return LOC_ECRIRE_BLOC(bl, p.u.data(), p.g.data(), bl.j1 - bl.t);
    }
    return true;
  }

  // Under the lock, after a task: the block's next task, or the block
  // validated and its panel freed, or the stop; the waiting threads woken.
  void LOC_TERMINER(const LOC_EnCours& fait, bool suite) {
    const auto e = std::find_if(en_cours_.begin(), en_cours_.end(),
                                [&](const LOC_EnCours& c) { return c.b == fait.b; });
    if (!suite) {
      arrete_ = true;
    } else if (fait.etape == std::int64_t(fait.b) + 1) {
      valides_ = std::int64_t(fait.b) + 1;
      if (blocs_[fait.b].dense) libres_.push_back(fait.panneau);
      en_cours_.erase(e);
    } else {
      e->etape = fait.etape < 0 ? (blocs_[fait.b].t - 1) / LOC_NB : fait.etape + 1;
      e->pris = false;
    }
    reveil_.notify_all();
  }

  std::int64_t LOC_HAUTEUR(std::int64_t j) const { return MAT_SYM_HAUTEUR(pt_, j); }
  double* LOC_COLONNE(std::int64_t j) const { return sup_.data() + MAT_SYM_DEBUT(pt_, j); }

  // Column by column, as the plain Crout form (low envelopes):
  //   g(i)   = K(i,j) - sum over q = max(t(i),t(j))..i-1 of U(q,i) g(q)
  //   U(i,j) = g(i) / D(i)
  //   D(j)   = K(j,j) - sum over q = t(j)..j-1 of U(q,j) g(q)
  // g is kept in S_P, indexed by row; both sums are dot products of a slice
  // of a stored column with a slice of S_P. Runs once every earlier block is
  // validated and writes in place.
  bool LOC_BLOC_COLONNES(const LOC_Bloc& bl) {
    for (std::int64_t j = std::max<std::int64_t>(bl.j0, 2); j < bl.j1; ++j) {
      const std::int64_t hj = LOC_HAUTEUR(j);
      const double kjj = diag_[j - 1];
      if (hj > 0) {
        const std::int64_t tj = j - hj;
        double* colj = LOC_COLONNE(j);  // colj[i - tj] = (i, j)
        for (std::int64_t i = tj; i < j; ++i) {
          const std::int64_t ti = i - LOC_HAUTEUR(i);
          const std::int64_t m = std::max(ti, tj);
          const double* coli = LOC_COLONNE(i);  // coli[q - ti] = U(q, i)
          const double g = colj[i - tj] - LOC_P_SCAL(coli + (m - ti), s_p_.data() + (m - 1), i - m);
          s_p_[i - 1] = g;
          colj[i - tj] = g / diag_[i - 1];
        }
        diag_[j - 1] = kjj - LOC_P_SCAL(colj, s_p_.data() + (tj - 1), hj);
      }
      if (MAT_SYM_JUGER_PIVOT(j, diag_[j - 1], kjj, code_, equation_, bilan_)) return false;
    }
    return true;
  }

  // A block of w columns by dense kernels, in the panel G of rows t..j1-1
  // (ld = j1 - t; rows above a column's top are zero and stay zero):
  // 0. the block's columns copied into G (LOC_OUVRIR);
  // 1. for each earlier block P that the envelope reaches, in order, once P
  //    is validated: G(P) -= U(rows above P, P)' G(rows above P) (dense
  //    kernel), then the forward substitution by the unit triangle U(P, P);
  //    G(P) then holds g = D U of the block's columns on the rows of P;
  // 2. G(J) -= (G / D)(rows above J)' G(rows above J) (dense kernel), P
  //    after P: the diagonal block reduced by everything above it (1 and 2
  //    for one P: LOC_PART);
  // 3. the diagonal block factorised column by column (Crout, LOC_DIAGONALE);
  // 4. once every earlier block is validated: the pivots judged in order and
  //    the columns written back (above the block, U = g / D as step 2
  //    computed it, kept in U: each term divided once; LOC_ECRIRE_BLOC).
  void LOC_OUVRIR(const LOC_Bloc& bl, LOC_Panneau& p) {
    const std::int64_t t = bl.t, nc = bl.j1 - bl.j0, ld = bl.j1 - t;
    // Rows of a column below its diagonal are never read.
    double* G = p.g.data();
    for (std::int64_t c = 0; c < nc; ++c) {
      const std::int64_t j = bl.j0 + c, h = LOC_HAUTEUR(j);
      std::fill(G + c * ld, G + c * ld + (j - h - t), 0.0);
      std::copy_n(LOC_COLONNE(j), h, G + c * ld + (j - h - t));
      G[c * ld + (j - t)] = diag_[j - 1];
    }
  }

  // Steps 1 and 2 for the validated block P: once G(P) is final, its share
  // of step 2, G(J) -= (G(P) / D(P))' G(P), needs nothing more, so that
  // little is left to do once the block just before is validated.
  void LOC_PART(const LOC_Bloc& P, const LOC_Bloc& bl, LOC_Panneau& p, LOC_Travail& w) {
    const std::int64_t t = bl.t, nc = bl.j1 - bl.j0, ld = bl.j1 - t, k = bl.j0 - t;
    double* G = p.g.data();
    double* U = p.u.data();  // U[c k + (i - t)] = G(i, c) / D(i), t <= i < j0
    LOC_PANNEAU(P, bl, G, w);
    const std::int64_t p0 = std::max(P.j0, t), np = P.j1 - p0;
    const double* d = diag_.data() + (p0 - 1);
    for (std::int64_t c = 0; c < nc; ++c) {
      const double* __restrict g = G + c * ld + (p0 - t);
      double* __restrict u = U + c * k + (p0 - t);
      for (std::int64_t r = 0; r < np; ++r) u[r] = g[r] / d[r];
    }
    LOC_GEMM_TN(np, nc, nc, U + (p0 - t), k, G + (p0 - t), ld, G + k, ld);
  }

  // Step 3, on the block's own rows: Gd(r, c) = G(k + r, c).
  void LOC_DIAGONALE(const LOC_Bloc& bl, LOC_Panneau& p, LOC_Travail& w) {
    const std::int64_t nc = bl.j1 - bl.j0, ld = bl.j1 - bl.t;
    double* Gd = p.g.data() + (bl.j0 - bl.t);
    double* s = w.s.data();
    for (std::int64_t c = 0; c < nc; ++c) {
      double* col = Gd + c * ld;
      for (std::int64_t r = 0; r < c; ++r) {
        const double g = col[r] - LOC_P_SCAL(Gd + r * ld, s, r);
        s[r] = g;
        col[r] = g / Gd[r * ld + r];
      }
      col[c] -= LOC_P_SCAL(col, s, c);
    }
  }

  // Step 1 for the earlier block P, by slices of LOC_NS rows: each slice is
  // reduced by every row above it (dense kernel), then by its own unit
  // triangle (a dot product per term, over fewer than LOC_NS rows).
  void LOC_PANNEAU(const LOC_Bloc& P, const LOC_Bloc& bl, double* G, LOC_Travail& w) {
    for (std::int64_t s0 = std::max(P.j0, bl.t); s0 < P.j1; s0 += LOC_NS)
      LOC_TRANCHE(s0, std::min(s0 + LOC_NS, P.j1), bl, G, w);
  }

  void LOC_TRANCHE(std::int64_t s0, std::int64_t s1, const LOC_Bloc& bl, double* G, LOC_Travail& w) {
    const std::int64_t t = bl.t, nc = bl.j1 - bl.j0, ld = bl.j1 - t;
    // Rows above the slice reached by its columns: from kd (at least t) to s0 - 1.
    std::int64_t kd = s0;
    for (std::int64_t i = s0; i < s1; ++i) kd = std::min(kd, i - LOC_HAUTEUR(i));
    kd = std::max(kd, t);
    const std::int64_t k = s0 - kd;
    if (k > 0) {
      // A column reaching row kd is read in place (rows kd..s0-1 of its
      // stored slice); one starting lower is copied after zeros.
      std::array<const double*, LOC_NS> a;
      double* A = w.a.data();
      for (std::int64_t i = s0; i < s1; ++i) {
        const std::int64_t ti = i - LOC_HAUTEUR(i);
        if (ti <= kd) {
          a[std::size_t(i - s0)] = LOC_COLONNE(i) + (kd - ti);
          continue;
        }
        double* ai = A + (i - s0) * k;
        const std::int64_t z = std::min(ti - kd, k);  // rows above t(i)
        std::fill(ai, ai + z, 0.0);
        if (z < k) std::copy_n(LOC_COLONNE(i), k - z, ai + z);
        a[std::size_t(i - s0)] = ai;
      }
      LOC_GEMM_TN(k, s1 - s0, nc, a.data(), G + (kd - t), ld, G + (s0 - t), ld);
    }
    // The slice's unit triangle by rows, L(q, i) = U(s0 + q, s0 + i) (zero
    // outside the envelope), then for each column of the panel the forward
    // substitution as updates of the rows below each one.
    const std::int64_t ns = s1 - s0;
    double* L = w.l.data();
    std::fill(L, L + ns * LOC_NS, 0.0);
    for (std::int64_t i = s0 + 1; i < s1; ++i) {
      const std::int64_t ti = i - LOC_HAUTEUR(i);
      for (std::int64_t q = std::max(ti, s0); q < i; ++q)
        L[(q - s0) * LOC_NS + (i - s0)] = LOC_COLONNE(i)[q - ti];
    }
    LOC_TRIANGLE(ns, nc, L, G + (s0 - t), ld);
  }

  // Step 4: pivots judged in equation order, columns written back up to a
  // stop (the stopping column included, as the column form leaves it): the
  // rows above the block from U (ld j0 - t), the block's own from G.
  bool LOC_ECRIRE_BLOC(const LOC_Bloc& bl, const double* U, const double* G, std::int64_t ld) {
    const std::int64_t k = bl.j0 - bl.t;
    for (std::int64_t j = bl.j0; j < bl.j1; ++j) {
      const std::int64_t c = j - bl.j0, h = LOC_HAUTEUR(j), tj = j - h;
      const double* g = G + c * ld;  // g[i - t] = G(i, c)
      double* col = LOC_COLONNE(j);  // col[i - tj] = (i, j)
      if (tj < bl.j0) std::copy(U + c * k + (tj - bl.t), U + (c + 1) * k, col);
      std::copy(g + (std::max(tj, bl.j0) - bl.t), g + (j - bl.t), col + (std::max(tj, bl.j0) - tj));
      const double kjj = diag_[j - 1], pivot = g[j - bl.t];
      diag_[j - 1] = pivot;
      if (j >= 2 && MAT_SYM_JUGER_PIVOT(j, pivot, kjj, code_, equation_, bilan_)) return false;
    }
    return true;
  }
};

// Blocks of LOC_NB columns; a block whose envelope reaches at least
// LOC_HAUTEUR_DENSE rows above it is dense. hmax receives the largest such
// height, travail the operation count (sum of H(j)^2) of the dense blocks,
// the only ones that threads share, and profondeur the height of their
// envelopes in blocks, averaged with their operations as weights.
std::vector<LOC_Bloc> LOC_DECOUPER(std::span<const std::int32_t> pt, std::int64_t neq,
                                   std::int64_t& hmax, double& travail, double& profondeur) {
  std::vector<LOC_Bloc> blocs;
  hmax = 0;
  travail = 0.0;
  double pondere = 0.0;
  for (std::int64_t j0 = 1; j0 <= neq; j0 += LOC_NB) {
    LOC_Bloc bl{j0, std::min(j0 + LOC_NB, neq + 1), j0, false};
    double ops = 0.0;
    for (std::int64_t j = bl.j0; j < bl.j1; ++j) {
      const std::int64_t h = MAT_SYM_HAUTEUR(pt, j);
      bl.t = std::min(bl.t, j - h);
      ops += double(h) * double(h);
    }
    bl.dense = j0 - bl.t >= LOC_HAUTEUR_DENSE;
    if (bl.dense) {
      hmax = std::max(hmax, j0 - bl.t);
      travail += ops;
      pondere += ops * double(j0 - bl.t) / double(LOC_NB);
    }
    blocs.push_back(bl);
  }
  profondeur = travail > 0.0 ? pondere / travail : 0.0;
  return blocs;
}

// A block waits for the last blocks its envelope reaches: on a profile p
// blocks high, about p blocks are in hand at once, and more threads than
// that only wait their turn (a narrow deck: one thread). The number asked
// (MAT_SYM_FIXER_NB_FILS) is taken as it is.
int LOC_NB_FILS(double travail, double profondeur, std::size_t nb_blocs) {
  if (travail < LOC_TRAVAIL_FILS) return 1;
  int n = MAT_SYM_NB_FILS.load();
  if (n <= 0) n = std::clamp(int(profondeur), 1, int(FILS_MOD::FILS_NOMBRE(0)));
  return int(std::min<std::size_t>(std::size_t(n), nb_blocs));
}

}  // namespace

void MAT_SYM_FIXER_NB_FILS(int n) { MAT_SYM_NB_FILS.store(std::max(n, 0)); }

void MAT_SYM_FIXER_JEU_FACTORISATION(int famille) { LOC_FAMILLE_FACTORISATION.store(famille); }

namespace {

// A matrix kept with its factors has at most this many terms (64 MiB a copy).
constexpr std::size_t LOC_MEMOIRE_TERMES_MAX = std::size_t(1) << 23;
// The print of the terms above the diagonal a FacteursGardes keeps.
using LOC_Empreinte = std::array<std::uint64_t, 2>;

template <class T>
bool LOC_EGAUX(const std::vector<T>& a, std::span<const T> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The print of the bits of v and of its length: two independent lanes, each
// word mixed in by a multiply and a rotation, each lane finished by a full
// avalanche (every bit of the word reaches every bit of the lane).
LOC_Empreinte LOC_EMPREINTE(std::span<const double> v) {
  const auto melanger = [](std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    return x ^ (x >> 33);
  };
  std::uint64_t a = 0x9e3779b97f4a7c15ULL ^ v.size(), b = 0xd6e8feb86659fd93ULL + v.size();
  for (const double x : v) {
    std::uint64_t w = 0;
    std::memcpy(&w, &x, sizeof w);
    a = std::rotl((a ^ w) * 0x87c37b91114253d5ULL, 31);
    b = std::rotl((b + w) * 0x4cf5ad432745937fULL, 27) ^ a;
  }
  return {melanger(a), melanger(b ^ 0x52dce729ULL)};
}

void LOC_FACTORISER(std::span<double> v_diag, std::span<double> v_sup, std::span<const std::int32_t> pt, int& code,
                    int& equation, BilanPivots* bilan);

}  // namespace

void FacteursGardes::oublier() {
  const int prises = prises_;
  *this = {};
  prises_ = prises;
}

bool FacteursGardes::prendre(std::span<double> v_diag, std::span<double> v_sup, std::span<const std::int32_t> pt,
                             int famille, int& code, int& equation, BilanPivots* bilan) {
  if (!valide_ || famille_ != famille || (!bilan_tenu_ && bilan != nullptr) || !LOC_EGAUX(pt_, pt) ||
      !LOC_EGAUX(diag_, std::span<const double>(v_diag)) || sup_facteur_.size() != v_sup.size() ||
      sup_ != LOC_EMPREINTE(v_sup))
    return false;
  std::copy(diag_facteur_.begin(), diag_facteur_.end(), v_diag.begin());
  std::copy(sup_facteur_.begin(), sup_facteur_.end(), v_sup.begin());
  code = code_;
  equation = equation_;
  if (bilan != nullptr) *bilan = bilan_;
  ++prises_;
  return true;
}

// The columns are cut into blocks of LOC_NB. A block with a low envelope is
// reduced column by column (the Crout form); a block whose envelope reaches
// high above it is reduced by dense kernels on a panel held in cache, from
// the finished blocks above it (left-looking). Large profiles are shared
// between threads, each taking the next block; see LOC_Factorisation for how
// the order of the results is kept.
void MAT_SYM_TRIANGULARISER(std::span<double> v_diag, std::span<double> v_sup,
                            std::span<const std::int32_t> pt, int& code, int& equation,
                            BilanPivots* bilan, FacteursGardes* gardes) {
  QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::FACTORISATION);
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
  // The same terms kept by the caller: their factors, as kept.
  const int famille = LOC_FAMILLE_FACTO();
  const bool petite = std::size_t(neq) + v_sup.size() <= LOC_MEMOIRE_TERMES_MAX;
  if (gardes != nullptr && petite && gardes->prendre(v_diag, v_sup, pt, famille, code, equation, bilan)) return;
  const bool a_garder = gardes != nullptr && petite;
  std::vector<double> diag_avant;
  LOC_Empreinte sup_avant{};
  if (a_garder) {
    try {
      diag_avant.assign(v_diag.begin(), v_diag.end());
    } catch (const std::bad_alloc&) {
      diag_avant.clear();  // not kept: factorised all the same
    }
    sup_avant = LOC_EMPREINTE(v_sup);
  }
  LOC_FACTORISER(v_diag, v_sup, pt, code, equation, bilan);
  if (!a_garder || diag_avant.size() != v_diag.size() || (code != MAT_SYM_OK && code != MAT_SYM_PIVOT_FAIBLE))
    return;
  FacteursGardes& m = *gardes;
  m.oublier();
  try {
    m.pt_.assign(pt.begin(), pt.end());
    m.diag_ = std::move(diag_avant);
    m.sup_ = sup_avant;
    m.diag_facteur_.assign(v_diag.begin(), v_diag.end());
    m.sup_facteur_.assign(v_sup.begin(), v_sup.end());
  } catch (const std::bad_alloc&) {
    m.oublier();
    return;
  }
  m.famille_ = famille;
  m.code_ = code;
  m.equation_ = equation;
  m.bilan_tenu_ = bilan != nullptr;
  if (bilan != nullptr) m.bilan_ = *bilan;
  m.valide_ = true;
}

namespace {

// The factorisation itself (MAT_SYM_TRIANGULARISER past its first pivot).
void LOC_FACTORISER(std::span<double> v_diag, std::span<double> v_sup, std::span<const std::int32_t> pt, int& code,
                    int& equation, BilanPivots* bilan) {
  const std::int64_t neq = std::int64_t(v_diag.size());
  std::int64_t hmax = 0;
  double travail = 0.0, profondeur = 0.0;
  std::vector<LOC_Bloc> blocs = LOC_DECOUPER(pt, neq, hmax, travail, profondeur);
  const int nb_fils = LOC_NB_FILS(travail, profondeur, blocs.size());
  std::vector<double> s_p;
  std::vector<LOC_Travail> travaux(static_cast<std::size_t>(nb_fils));
  // Blocks in hand at once: one on one thread; twice the threads on more,
  // so that a thread that waits for a block finds work in the next ones.
  std::vector<LOC_Panneau> panneaux(nb_fils == 1 ? 1 : 2 * std::size_t(nb_fils));
  try {
    s_p.assign(std::size_t(neq), 0.0);
    if (hmax > 0) {
      for (LOC_Travail& w : travaux) {
        w.a.resize(std::size_t(hmax * LOC_NS));
        w.s.resize(std::size_t(LOC_NB));
        w.l.resize(std::size_t(LOC_NS * LOC_NS));
      }
      for (LOC_Panneau& p : panneaux) {
        p.g.resize(std::size_t((hmax + LOC_NB) * LOC_NB));
        p.u.resize(std::size_t(hmax * LOC_NB));
      }
    }
  } catch (const std::bad_alloc&) {
    code = MAT_SYM_SANS_TRAVAIL;
    return;
  }
  LOC_Factorisation f(v_diag, v_sup, pt, std::move(blocs), code, equation, bilan, s_p, panneaux);
  std::vector<std::jthread> fils;
  try {
    for (int i = 1; i < nb_fils; ++i) fils.emplace_back([&f, &travaux, i] { f.TRAITER(travaux[std::size_t(i)]); });
  } catch (const std::system_error&) {
    // Fewer threads than asked: the others take more blocks.
  }
  f.TRAITER(travaux[0]);
  for (std::jthread& t : fils) t.join();
  // For --chrono: the threads, and how long they waited for one another.
  QOR_CHRONO_MOD::CHRONO_COMPTER("factorisation_fils", std::int64_t(fils.size()) + 1);
  QOR_CHRONO_MOD::CHRONO_COMPTER(
      "factorisation_attente_us",
      std::chrono::duration_cast<std::chrono::microseconds>(f.ATTENTE()).count());
}


// ---- solve of one vector by threads -------------------------------------------
//
// The sweeps of MAT_SYM_RESOUDRE cut into blocks of LOC_NB columns. Most of
// a block's work is on the rows above it (a lattice's columns reach
// thousands of rows up), and that part needs only the rows finished
// before the block: it is shared among threads by chunks, and the block's
// own triangle is done by one thread. Forward, a column's sum over the rows
// above the block is begun in a chunk (up to a multiple of four terms) and
// finished in the triangle, which keeps its four partial sums; backward, the
// rows above a block receive its columns in decreasing order, chunk by
// chunk of rows. Each value thus goes through the operations of the
// sequential sweeps in their order: the solution is the same to the bit
// whatever the threads.
constexpr std::int64_t LOC_COLONNES_MORCEAU = 8;  // forward: columns of a chunk
constexpr std::int64_t LOC_LIGNES_MORCEAU = 512;  // backward: rows of a chunk
// Threads from this profile (terms) and this mean height of column on.
constexpr std::int64_t LOC_TERMES_FILS_RESOLUTION = std::int64_t(1) << 23;
constexpr std::int64_t LOC_HAUTEUR_FILS_RESOLUTION = 1024;
constexpr std::chrono::microseconds LOC_ATTENTE_ACTIVE{500};
std::atomic<std::int64_t> LOC_SEUIL_TERMES{LOC_TERMES_FILS_RESOLUTION};
std::atomic<std::int64_t> LOC_SEUIL_HAUTEUR{LOC_HAUTEUR_FILS_RESOLUTION};
constexpr std::size_t LOC_FILS_RESOLUTION_MAX = 8;  // the sweeps are bound by memory

// Steps run in order by a team: the chunks of a step are taken in turn by
// whichever threads are there; the thread that finishes a step's last chunk
// does its tail (fin) and opens the next step. A thread only ever waits for
// a chunk that a running thread took, so the steps end whatever the number
// of threads the pool gives (one does them all).
class LOC_Etapes {
 public:
  explicit LOC_Etapes(std::vector<int> nb_morceaux)
      : nb_(std::move(nb_morceaux)), pris_(nb_.size()), faits_(nb_.size()) {}

  template <class Morceau, class Fin>
  void PARTICIPER(const Morceau& morceau, const Fin& fin) {
    for (std::size_t e = 0; e < nb_.size(); ++e) {
      LOC_ATTENDRE(e);
      for (;;) {
        const int m = pris_[e].fetch_add(1, std::memory_order_relaxed);
        if (m >= nb_[e]) break;
        morceau(e, m);
        if (faits_[e].fetch_add(1, std::memory_order_acq_rel) + 1 == nb_[e]) {
          fin(e);
          ouvertes_.store(e + 1, std::memory_order_release);
          ouvertes_.notify_all();
        }
      }
    }
  }

 private:
  std::vector<int> nb_;  // chunks of each step, at least one
  std::vector<std::atomic<int>> pris_, faits_;
  std::atomic<std::size_t> ouvertes_{0};  // steps done

  // A step's wait is short (some microseconds: a block's triangle, or the
  // chunks of the step before): spun for up to LOC_ATTENTE_ACTIVE, then
  // slept (a thread the system took away from its processor).
  void LOC_ATTENDRE(std::size_t e) {
    const auto debut = std::chrono::steady_clock::now();
    for (;;) {
      for (int n = 0; n < 64; ++n) {
        if (ouvertes_.load(std::memory_order_acquire) >= e) return;
#if defined(__x86_64__) && defined(__GNUC__)
        __builtin_ia32_pause();
#endif
      }
      if (std::chrono::steady_clock::now() - debut > LOC_ATTENTE_ACTIVE) break;
      std::this_thread::yield();  // to a thread of the team waiting for this processor
    }
    for (std::size_t o = ouvertes_.load(std::memory_order_acquire); o < e;
         o = ouvertes_.load(std::memory_order_acquire))
      ouvertes_.wait(o, std::memory_order_acquire);
  }
};

// The sweeps' plan: the blocks (those of the factorisation), the forward
// sums begun, and the steps of the two sweeps.
struct LOC_PlanResolution {
  std::vector<LOC_Bloc> blocs;
  std::vector<LOC_Sommes4> sommes;
  std::optional<LOC_Etapes> descente, remontee;
};

// The solve by a team of nf threads; v holds b, then x. False, v untouched,
// when the plan's memory cannot be had.
bool LOC_RESOUDRE_FILS(std::span<const double> v_diag, std::span<const double> v_sup,
                       std::span<const std::int32_t> pt, double* v, std::size_t nf) {
  const std::int64_t neq = std::int64_t(v_diag.size());
  const auto colonne = [&](std::int64_t j) { return v_sup.data() + MAT_SYM_DEBUT(pt, j); };
  const auto haut = [&](std::int64_t j) { return j - MAT_SYM_HAUTEUR(pt, j); };
  LOC_PlanResolution p;
  try {
    std::int64_t hmax = 0;
    double travail = 0.0, profondeur = 0.0;
    p.blocs = LOC_DECOUPER(pt, neq, hmax, travail, profondeur);
    p.sommes.resize(std::size_t(neq));
    const std::size_t nb = p.blocs.size();
    std::vector<int> remontee(nb, 1);
    // Backward step nb - b hands out the rows above block b.
    for (std::size_t b = 1; b < nb; ++b)
      remontee[nb - b] = int(std::max<std::int64_t>(
          1, (p.blocs[b].j0 - p.blocs[b].t + LOC_LIGNES_MORCEAU - 1) / LOC_LIGNES_MORCEAU));
    p.descente.emplace(std::vector<int>(nb, int((LOC_NB + LOC_COLONNES_MORCEAU - 1) / LOC_COLONNES_MORCEAU)));
    p.remontee.emplace(std::move(remontee));
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Terms of column j of block b summed in a chunk: its rows above the
  // block, down to a multiple of four.
  const auto debutees = [&](const LOC_Bloc& bl, std::int64_t j) {
    return haut(j) < bl.j0 ? (bl.j0 - haut(j)) / 4 * 4 : 0;
  };
  // Forward: step b begins the sums of block b's columns by chunks of
  // columns; its tail finishes them in order.
  const auto commencer = [&](std::size_t e, int m) {
    const LOC_Bloc& bl = p.blocs[e];
    const std::int64_t j0 = bl.j0 + m * LOC_COLONNES_MORCEAU;
    for (std::int64_t j = j0; j < std::min(j0 + LOC_COLONNES_MORCEAU, bl.j1); ++j) {
      LOC_Sommes4& s = p.sommes[std::size_t(j - 1)];
      s = LOC_Sommes4{};
      LOC_P_SCAL_DEBUT(colonne(j), v + (haut(j) - 1), debutees(bl, j), s);
    }
  };
  const auto finir = [&](std::size_t e) {
    const LOC_Bloc& bl = p.blocs[e];
    for (std::int64_t j = std::max<std::int64_t>(bl.j0, 2); j < bl.j1; ++j) {
      const std::int64_t h = MAT_SYM_HAUTEUR(pt, j);
      if (h > 0)
        v[j - 1] -= LOC_P_SCAL_FIN(colonne(j), v + (haut(j) - 1), debutees(bl, j), h, p.sommes[std::size_t(j - 1)]);
    }
  };
  FILS_MOD::FILS_PARTAGER(nf, nf, [&](std::size_t) { p.descente->PARTICIPER(commencer, finir); });
  for (std::int64_t i = 1; i <= neq; ++i) v[i - 1] /= v_diag[i - 1];
  // Backward: step k for block b = nb - 1 - k: the rows above block b + 1
  // receive its columns by chunks of rows; the tail then finishes block b's
  // values, each column's update on the block's own rows at once.
  const std::size_t nb = p.blocs.size();
  const auto repartir = [&](std::size_t e, int m) {
    if (e == 0) return;
    const LOC_Bloc& c = p.blocs[nb - e];  // the block below b
    const std::int64_t j0 = c.j0, r0 = c.t + m * LOC_LIGNES_MORCEAU;
    const std::int64_t r1 = std::min(r0 + LOC_LIGNES_MORCEAU, j0);
    // Columns j and j - 1 at once on the rows both reach (each row takes
    // j's term, then j - 1's, as one column after the other gives them).
    std::int64_t j = c.j1 - 1;
    for (; j - 1 >= j0; j -= 2) {
      const std::int64_t ta = haut(j), tb = haut(j - 1);
      const std::int64_t la = std::max(ta, r0), lb = std::max(tb, r0), l = std::max(la, lb);
      if (la < l) LOC_AXPY(v[j - 1], colonne(j) + (la - ta), v + (la - 1), std::min(l, r1) - la);
      if (lb < l) LOC_AXPY(v[j - 2], colonne(j - 1) + (lb - tb), v + (lb - 1), std::min(l, r1) - lb);
      if (l < r1) LOC_AXPY2(v[j - 1], colonne(j) + (l - ta), v[j - 2], colonne(j - 1) + (l - tb), v + (l - 1), r1 - l);
    }
    if (j >= j0) {
      const std::int64_t tj = haut(j), lo = std::max(tj, r0);
      if (lo < r1) LOC_AXPY(v[j - 1], colonne(j) + (lo - tj), v + (lo - 1), r1 - lo);
    }
  };
  const auto terminer = [&](std::size_t e) {
    const LOC_Bloc& bl = p.blocs[nb - 1 - e];
    const std::int64_t j0 = bl.j0;
    for (std::int64_t j = bl.j1 - 1; j >= j0; --j) {
      const std::int64_t tj = haut(j), lo = std::max(tj, j0);
      if (lo < j) LOC_AXPY(v[j - 1], colonne(j) + (lo - tj), v + (lo - 1), j - lo);
    }
  };
  FILS_MOD::FILS_PARTAGER(nf, nf, [&](std::size_t) { p.remontee->PARTICIPER(repartir, terminer); });
  return true;
}

// Threads for a large profile with high columns, when the pool can give
// them (the blocked sweeps on one thread are slower than the plain ones).
std::size_t LOC_FILS_RESOLUTION(std::int64_t neq, std::size_t termes) {
  if (neq <= 0 || !FILS_MOD::FILS_PARTAGE_POSSIBLE() || std::int64_t(termes) < LOC_SEUIL_TERMES.load() ||
      std::int64_t(termes) < LOC_SEUIL_HAUTEUR.load() * neq)
    return 1;
  return std::min(FILS_MOD::FILS_NOMBRE(MAT_SYM_NB_FILS.load()), LOC_FILS_RESOLUTION_MAX);
}

}  // namespace

void MAT_SYM_FIXER_SEUILS_FILS_RESOLUTION(std::int64_t termes, std::int64_t hauteur) {
  LOC_SEUIL_TERMES.store(termes > 0 ? termes : LOC_TERMES_FILS_RESOLUTION);
  LOC_SEUIL_HAUTEUR.store(hauteur > 0 ? hauteur : LOC_HAUTEUR_FILS_RESOLUTION);
}

// K x = b with K = U' D U: forward U' y = b (a dot product per column),
// z = y / D, backward U x = z (an update per column).
void MAT_SYM_RESOUDRE(std::span<const double> v_diag, std::span<const double> v_sup,
                      std::span<const std::int32_t> pt, std::span<double> vecteur) {
  const std::int64_t neq = std::int64_t(v_diag.size());
  double* v = vecteur.data();
  if (const std::size_t nf = LOC_FILS_RESOLUTION(neq, v_sup.size());
      nf > 1 && LOC_RESOUDRE_FILS(v_diag, v_sup, pt, v, nf))
    return;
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

namespace {

// ---- solve of a block of vectors ----------------------------------------------
//
// The vectors are gathered row by row into a work array, W values a row (nv
// rounded up to LOC_LARGEUR, the padding zero), so that each term of the
// factor met in a sweep serves every vector at once and the vectors' values
// of a row are contiguous for the vector registers. The rows' values are cut
// into bands of LOC_LARGEUR (one cache line); a thread sweeps the factor for
// up to LOC_BANDES_MAX bands at a time. Columns are taken by blocks of B,
// their terms on the rows above the block read as B streams while the rows'
// values stay in registers (forward: the B sums held; backward: the B
// values of the block held). Each value goes through the same operations in
// the same order whatever the bands, the blocks or the threads: a forward
// sum adds its rows in increasing order, a backward value receives the
// columns in decreasing order, as in MAT_SYM_RESOUDRE.
constexpr std::int64_t LOC_LARGEUR = 8;
// Rows gathered from the vectors, or put back, at a time: 256 kB of the
// work array with 16 vectors, within a core's second-level cache (the
// 20,000-node deck's 28 vectors solved in 0.77 of the time of a row at a
// time; 256 rows 0.85, the whole vectors at once 1.1).
constexpr std::int64_t LOC_PAQUET = 2048;
constexpr int LOC_BANDES_MAX = 4;
constexpr int LOC_COLONNES_MAX = 8;

// The kernels on C bands and b columns (rows of the values w apart, terms
// of column i at u[i][r] for the r-th row):
//   sommes: s(i, :) += sum over the nr rows r of u[i][r] x(r, :), s(i, :) at
//     s + i 8 C; with xb, the block's own rows (its first row, rows w apart;
//     every one of its b columns reaching above it), then the block's
//     triangle column after column, s(i, :) += u[i][nr + k] xb(k, :) for
//     k < i, and xb(i, :) -= s(i, :) (s is then not written);
//   mises a jour: x(r, :) -= u[i][r] xc(i, :) for i = b-1 .. 0, xc(i, :) at
//     xc[i]; with triangle, the block's rows xc first finished from the
//     last, xc(i, :) -= u[k][nr + i] xc(k, :) for k = b-1 .. i+1.
// The operations and their order are those of the column by column steps.
using LOC_Sommes = void (*)(const double* x, std::int64_t w, std::int64_t nr, const double* const* u, double* s,
                            double* xb);
using LOC_MisesAJour = void (*)(double* x, std::int64_t w, std::int64_t nr, const double* const* u,
                                double* const* xc, bool triangle);

template <int C, int B>
void LOC_SOMMES_BASE(const double* x, std::int64_t w, std::int64_t nr, const double* const* u, double* s0,
                     double* xb) {
  constexpr int L = int(LOC_LARGEUR) * C;
  double s[B][L];
  for (int i = 0; i < B; ++i)
    for (int l = 0; l < L; ++l) s[i][l] = s0[i * L + l];
  for (std::int64_t r = 0; r < nr; ++r)
    for (int i = 0; i < B; ++i) {
      const double a = u[i][r];
      for (int l = 0; l < L; ++l) s[i][l] += a * x[r * w + l];
    }
  if (xb == nullptr) {
    for (int i = 0; i < B; ++i)
      for (int l = 0; l < L; ++l) s0[i * L + l] = s[i][l];
    return;
  }
  for (int i = 0; i < B; ++i) {
    for (int k = 0; k < i; ++k) {
      const double a = u[i][nr + k];
      for (int l = 0; l < L; ++l) s[i][l] += a * xb[k * w + l];
    }
    for (int l = 0; l < L; ++l) xb[i * w + l] -= s[i][l];
  }
}

template <int C, int B>
void LOC_MISES_A_JOUR_BASE(double* x, std::int64_t w, std::int64_t nr, const double* const* u, double* const* xc,
                           bool triangle) {
  constexpr int L = int(LOC_LARGEUR) * C;
  if (triangle)
    for (int i = B - 1; i >= 0; --i)
      for (int k = B - 1; k > i; --k) {
        const double a = u[k][nr + i];
        for (int l = 0; l < L; ++l) xc[i][l] -= a * xc[k][l];
      }
  for (std::int64_t r = 0; r < nr; ++r)
    for (int i = B - 1; i >= 0; --i) {
      const double a = u[i][r];
      for (int l = 0; l < L; ++l) x[r * w + l] -= a * xc[i][l];
    }
}

#if defined(__x86_64__) && defined(__GNUC__)

// The vector forms: a band is one register of eight values (AVX-512) or
// two of four (AVX2, V = 2); the same steps as the plain ones, the sums and
// the values of the block held in registers.
#define LOC_NOYAUX_VECTEURS(SUFFIXE, CIBLE, REG, V, CHARGER, RANGER, DIFFUSER, FMA, FNMA, SOUS)                         \
  template <int C, int B>                                                                                             \
  __attribute__((target(CIBLE))) void LOC_SOMMES_##SUFFIXE(const double* x, std::int64_t w, std::int64_t nr,          \
                                                          const double* const* u, double* s, double* xb) {           \
    constexpr int R = V * C, N = int(LOC_LARGEUR) / V;                                                                \
    REG acc[B][R];                                                                                                    \
    const double* ui[B];                                                                                              \
    for (int i = 0; i < B; ++i) {                                                                                     \
      ui[i] = u[i];                                                                                                   \
      for (int c = 0; c < R; ++c) acc[i][c] = CHARGER(s + (i * R + c) * N);                                           \
    }                                                                                                                 \
    for (std::int64_t r = 0; r < nr; ++r) {                                                                           \
      REG xr[R];                                                                                                      \
      for (int c = 0; c < R; ++c) xr[c] = CHARGER(x + r * w + c * N);                                                 \
      for (int i = 0; i < B; ++i) {                                                                                   \
        const REG a = DIFFUSER(ui[i][r]);                                                                             \
        for (int c = 0; c < R; ++c) acc[i][c] = FMA(a, xr[c], acc[i][c]);                                             \
      }                                                                                                               \
    }                                                                                                                 \
    if (xb == nullptr) {                                                                                              \
      for (int i = 0; i < B; ++i)                                                                                     \
        for (int c = 0; c < R; ++c) RANGER(s + (i * R + c) * N, acc[i][c]);                                           \
      return;                                                                                                         \
    }                                                                                                                 \
    for (int i = 0; i < B; ++i) {                                                                                     \
      for (int k = 0; k < i; ++k) {                                                                                   \
        const REG a = DIFFUSER(ui[i][nr + k]);                                                                        \
        for (int c = 0; c < R; ++c) acc[i][c] = FMA(a, CHARGER(xb + k * w + c * N), acc[i][c]);                      \
      }                                                                                                               \
      for (int c = 0; c < R; ++c) RANGER(xb + i * w + c * N, SOUS(CHARGER(xb + i * w + c * N), acc[i][c]));          \
    }                                                                                                                 \
  }                                                                                                                   \
                                                                                                                      \
  template <int C, int B>                                                                                             \
  __attribute__((target(CIBLE))) void LOC_MISES_A_JOUR_##SUFFIXE(                                                     \
      double* x, std::int64_t w, std::int64_t nr, const double* const* u, double* const* xc, bool triangle) {         \
    constexpr int R = V * C, N = int(LOC_LARGEUR) / V;                                                                \
    REG v[B][R];                                                                                                      \
    const double* ui[B];                                                                                              \
    for (int i = 0; i < B; ++i) ui[i] = u[i];                                                                         \
    for (int i = B - 1; i >= 0; --i) {                                                                                \
      for (int c = 0; c < R; ++c) v[i][c] = CHARGER(xc[i] + c * N);                                                   \
      if (!triangle) continue;                                                                                        \
      for (int k = B - 1; k > i; --k) {                                                                               \
        const REG a = DIFFUSER(ui[k][nr + i]);                                                                        \
        for (int c = 0; c < R; ++c) v[i][c] = FNMA(a, v[k][c], v[i][c]);                                             \
      }                                                                                                               \
      for (int c = 0; c < R; ++c) RANGER(xc[i] + c * N, v[i][c]);                                                     \
    }                                                                                                                 \
    for (std::int64_t r = 0; r < nr; ++r) {                                                                           \
      REG xr[R];                                                                                                      \
      for (int c = 0; c < R; ++c) xr[c] = CHARGER(x + r * w + c * N);                                                 \
      for (int i = B - 1; i >= 0; --i) {                                                                              \
        const REG a = DIFFUSER(ui[i][r]);                                                                             \
        for (int c = 0; c < R; ++c) xr[c] = FNMA(a, v[i][c], xr[c]);                                                  \
      }                                                                                                               \
      for (int c = 0; c < R; ++c) RANGER(x + r * w + c * N, xr[c]);                                                   \
    }                                                                                                                 \
  }

LOC_NOYAUX_VECTEURS(AVX512, "avx512f", __m512d, 1, _mm512_loadu_pd, _mm512_storeu_pd, _mm512_set1_pd,
                    _mm512_fmadd_pd, _mm512_fnmadd_pd, _mm512_sub_pd)
LOC_NOYAUX_VECTEURS(AVX2, "avx2,fma", __m256d, 2, _mm256_loadu_pd, _mm256_storeu_pd, _mm256_set1_pd,
                    _mm256_fmadd_pd, _mm256_fnmadd_pd, _mm256_sub_pd)
#undef LOC_NOYAUX_VECTEURS

#endif

// The kernels of one instruction set for C = 1..LOC_BANDES_MAX bands and
// b = 1..blocs[C - 1] columns, and the block of columns each C takes (the
// sums or held values and a row's values within the vector registers).
struct LOC_NoyauxBloc {
  LOC_Sommes sommes[LOC_BANDES_MAX][LOC_COLONNES_MAX] = {};
  LOC_MisesAJour mises_a_jour[LOC_BANDES_MAX][LOC_COLONNES_MAX] = {};
  int blocs[LOC_BANDES_MAX] = {};
};

template <int C, int... Bs>
void LOC_REMPLIR(LOC_NoyauxBloc& n, int famille, std::integer_sequence<int, Bs...>) {
  const auto un = [&](auto b) {
    constexpr int B = decltype(b)::value + 1;
#if defined(__x86_64__) && defined(__GNUC__)
    if (famille == 2) {
      n.sommes[C - 1][B - 1] = &LOC_SOMMES_AVX512<C, B>;
      n.mises_a_jour[C - 1][B - 1] = &LOC_MISES_A_JOUR_AVX512<C, B>;
      return;
    }
    if (famille == 1) {
      n.sommes[C - 1][B - 1] = &LOC_SOMMES_AVX2<C, B>;
      n.mises_a_jour[C - 1][B - 1] = &LOC_MISES_A_JOUR_AVX2<C, B>;
      return;
    }
#endif
    n.sommes[C - 1][B - 1] = &LOC_SOMMES_BASE<C, B>;
    n.mises_a_jour[C - 1][B - 1] = &LOC_MISES_A_JOUR_BASE<C, B>;
  };
  (un(std::integral_constant<int, Bs>{}), ...);
}

template <int... Cs>
void LOC_REMPLIR_TOUT(LOC_NoyauxBloc& n, int famille, std::integer_sequence<int, Cs...>) {
  (LOC_REMPLIR<Cs + 1>(n, famille, std::make_integer_sequence<int, LOC_COLONNES_MAX>{}), ...);
}

LOC_NoyauxBloc LOC_NOYAUX_FAMILLE(int famille) {
  LOC_NoyauxBloc n;
  LOC_REMPLIR_TOUT(n, famille, std::make_integer_sequence<int, LOC_BANDES_MAX>{});
  // Columns a block: the sums (or held values), a row's values and one term
  // within the 32 (AVX-512) or 16 (AVX2) vector registers; beyond the bands
  // a sweep can hold, none. AVX2 on two bands takes 3 columns, one held
  // value over the 16 registers (the compiler keeps it in the first-level
  // cache): a row's values are then loaded and stored once for 3 columns
  // instead of 2, the 20,000-node deck's 20 modes 0.94 of their time. A
  // block of 6 columns holds whole nodes of 1, 2, 3 or 6 degrees of
  // freedom, a block of 3 whole nodes of 1 or 3 or half a node of 6: columns
  // that reach the same row.
  static constexpr int blocs[3][LOC_BANDES_MAX] = {{3, 0, 0, 0}, {6, 3, 0, 0}, {6, 6, 6, 6}};
  for (int c = 0; c < LOC_BANDES_MAX; ++c) n.blocs[c] = blocs[famille][c];
  return n;
}

std::atomic<int> MAT_SYM_FAMILLE_BLOC{2};

// What a sweep needs: the factor, per column the smallest top row of the
// columns from it on (0-based; rows above it are read by no later column),
// the vectors and the equation of each row (0-based; empty: the row).
struct LOC_Facteur {
  const double* diag;
  const double* sup;
  const std::int32_t* pt;
  std::int64_t neq;
  const std::int32_t* haut_min;
  double* vecteurs;
  const std::int32_t* externe;
  std::int64_t debut(std::int64_t j) const { return std::int64_t(pt[j]) - 1; }  // 0-based column j
  std::int64_t hauteur(std::int64_t j) const { return std::int64_t(pt[j + 1]) - pt[j]; }
};

// The vectors v0..v0+nv-1 (nv <= 8 C) solved: forward U' y = b, y / D,
// backward U x = z, on their values gathered row by row in x (8 C a row,
// the padding zero). Rows are gathered a packet ahead of the forward sweep,
// divided by their pivot once no later column reads them, put back a packet
// at a time behind the backward sweep: the values pass through the cache
// once, and each vector is read and written along its equations (a value
// of every vector each row missed the cache on every one of them, the
// more so when the vectors' order differs from the matrix's).
template <int C>
void LOC_BALAYER(const LOC_NoyauxBloc& k, const LOC_Facteur& f, double* x, std::int64_t v0, std::int64_t nv) {
  constexpr std::int64_t L = LOC_LARGEUR * C, w = L;
  const int nb = k.blocs[C - 1];
  const LOC_Sommes* sommes = k.sommes[C - 1];
  const LOC_MisesAJour* maj = k.mises_a_jour[C - 1];
  const double* b = f.vecteurs + v0 * f.neq;
  alignas(64) double s[LOC_COLONNES_MAX * L];
  const double* u[LOC_COLONNES_MAX];
  std::int64_t t[LOC_COLONNES_MAX];
  int rang[LOC_COLONNES_MAX];
  std::int64_t divises = 0;
  const auto diviser = [&](std::int64_t fin) {
    for (; divises < fin; ++divises) {
      const double d = 1.0 / f.diag[divises];
      for (std::int64_t l = 0; l < L; ++l) x[divises * w + l] *= d;
    }
  };
  // Rows gathered LOC_PAQUET at a time ahead of the sweep, a vector after
  // the other.
  std::int64_t rassembles = 0;
  const auto rassembler = [&](std::int64_t fin) {
    if (fin <= rassembles) return;
    const std::int64_t debut = rassembles;
    fin = std::min(f.neq, std::max(fin, debut + LOC_PAQUET));
    // A row at a time: its equation read once, its values taken from the
    // vectors (each read along its equations) and its row of x written
    // whole, once (a vector at a time wrote each row's cache line 8 C
    // times, from the second-level cache).
    const std::int32_t* const e = f.externe;
    const std::int64_t neq = f.neq;
    for (std::int64_t j = debut; j < fin; ++j) {
      const std::int64_t ej = e == nullptr ? j : e[j];
      double* const xj = x + j * w;
      for (std::int64_t l = 0; l < nv; ++l) xj[l] = b[l * neq + ej];
      for (std::int64_t l = nv; l < L; ++l) xj[l] = 0.0;
    }
    rassembles = fin;
  };
  for (std::int64_t j0 = 0; j0 < f.neq; j0 += nb) {
    const std::int64_t j1 = std::min(f.neq, j0 + nb);
    rassembler(j1);
    // The columns reaching above the block, and the rows they all hold: the
    // rows only some hold first, then those, then the block's own.
    int m = 0;
    std::int64_t haut = 0;
    for (std::int64_t j = j0; j < j1; ++j) {
      const std::int64_t tj = j - f.hauteur(j);
      if (tj >= j0) continue;
      t[m] = tj;
      u[m] = f.sup + f.debut(j);
      rang[m] = int(j - j0);
      haut = std::max(haut, tj);
      ++m;
    }
    if (m == j1 - j0 && m == nb) {
      // Every column reaches above the block: the sums of the rows only
      // some hold, then the rows they all hold and the block's triangle.
      std::fill_n(s, nb * L, 0.0);
      for (int i = 0; i < m; ++i) {
        if (t[i] < haut) sommes[0](x + t[i] * w, w, haut - t[i], &u[i], s + i * L, nullptr);
        u[i] += haut - t[i];
      }
      sommes[m - 1](x + haut * w, w, j0 - haut, u, s, x + j0 * w);
      diviser(std::min<std::int64_t>(j1, f.haut_min[j1]));
      continue;
    }
    std::fill_n(s, nb * L, 0.0);
    for (int i = 0; i < m; ++i) {
      if (t[i] < haut) sommes[0](x + t[i] * w, w, haut - t[i], &u[i], s + i * L, nullptr);
      u[i] += haut - t[i];
    }
    if (m > 0) sommes[m - 1](x + haut * w, w, j0 - haut, u, s, nullptr);
    for (int i = m - 1; i >= 0; --i)
      if (rang[i] != i) std::copy_n(s + i * L, L, s + rang[i] * L), std::fill_n(s + i * L, L, 0.0);
    for (std::int64_t j = j0; j < j1; ++j) {
      const std::int64_t h = f.hauteur(j), tj = std::max(j - h, j0);
      double* sj = s + (j - j0) * L;
      if (tj < j) {
        const double* uj = f.sup + f.debut(j) + (tj - (j - h));
        sommes[0](x + tj * w, w, j - tj, &uj, sj, nullptr);
      }
      for (std::int64_t l = 0; l < L; ++l) x[j * w + l] -= sj[l];
    }
    diviser(std::min<std::int64_t>(j1, f.haut_min[j1]));
  }
  diviser(f.neq);
  // Backward, block after block from the last: within the block, column
  // after column from its last; the block's rows are then final; then the
  // rows above it.
  // Final rows put back LOC_PAQUET at a time, a vector after the other.
  double* r = f.vecteurs + v0 * f.neq;
  std::int64_t rendus = f.neq;  // rows rendus.. are back in the vectors
  const auto rendre_depuis = [&](std::int64_t debut) {
    if (debut >= rendus) return;
    const std::int32_t* const e = f.externe;
    const std::int64_t neq = f.neq;
    for (std::int64_t j = debut; j < rendus; ++j) {
      const std::int64_t ej = e == nullptr ? j : e[j];
      const double* const xj = x + j * w;
      for (std::int64_t l = 0; l < nv; ++l) r[l * neq + ej] = xj[l];
    }
    rendus = debut;
  };
  // Row j is final: the final rows j..rendus-1 are put back once they make
  // a packet, or once row 0 is.
  const auto rendre = [&](std::int64_t j) {
    if (rendus - j >= LOC_PAQUET || j == 0) rendre_depuis(j);
  };
  for (std::int64_t j0 = (f.neq - 1) / nb * nb; j0 >= 0; j0 -= nb) {
    const std::int64_t j1 = std::min(f.neq, j0 + nb);
    int m = 0;
    std::int64_t haut = 0;
    double* xc[LOC_COLONNES_MAX];
    for (std::int64_t j = j0; j < j1; ++j) {
      const std::int64_t tj = j - f.hauteur(j);
      if (tj >= j0) continue;
      t[m] = tj;
      u[m] = f.sup + f.debut(j);
      xc[m] = x + j * w;
      haut = std::max(haut, tj);
      ++m;
    }
    const double* uh[LOC_COLONNES_MAX];
    for (int i = 0; i < m; ++i) uh[i] = u[i] + (haut - t[i]);
    if (m == j1 - j0 && m == nb) {
      maj[m - 1](x + haut * w, w, j0 - haut, uh, xc, true);
      for (std::int64_t j = j0; j < j1; ++j) rendre(j);
    } else {
      for (std::int64_t j = j1 - 1; j >= j0; --j) {
        const std::int64_t h = f.hauteur(j), tj = std::max(j - h, j0);
        if (tj < j) {
          const double* uj = f.sup + f.debut(j) + (tj - (j - h));
          double* const xj = x + j * w;
          maj[0](x + tj * w, w, j - tj, &uj, &xj, false);
        }
        rendre(j);
      }
      if (m == 0) continue;
      maj[m - 1](x + haut * w, w, j0 - haut, uh, xc, false);
    }
    for (int i = m - 1; i >= 0; --i)
      if (t[i] < haut) maj[0](x + t[i] * w, w, haut - t[i], &u[i], &xc[i], false);
  }
  rendre_depuis(0);
}

// The vectors of the sets s0..s0+ns-1 of 8 (the last may hold fewer),
// as many sets a sweep as the kernels take, on the work array w.
void LOC_BALAYER_ENSEMBLES(const LOC_NoyauxBloc& k, const LOC_Facteur& f, double* w, std::int64_t nv,
                           std::int64_t s0, std::int64_t ns) {
  int cmax = 0;
  while (cmax < LOC_BANDES_MAX && k.blocs[cmax] > 0) ++cmax;
  for (std::int64_t s = s0; s < s0 + ns;) {
    // Sweeps as even as they can be: 5 sets on 4 at most go 3 + 2.
    const std::int64_t reste = s0 + ns - s, passes = (reste + cmax - 1) / cmax;
    const int c = int((reste + passes - 1) / passes);
    const std::int64_t v0 = s * LOC_LARGEUR, n = std::min<std::int64_t>(nv - v0, c * LOC_LARGEUR);
    double* x = w + v0 * f.neq;
    switch (c) {
      case 1: LOC_BALAYER<1>(k, f, x, v0, n); break;
      case 2: LOC_BALAYER<2>(k, f, x, v0, n); break;
      case 3: LOC_BALAYER<3>(k, f, x, v0, n); break;
      default: LOC_BALAYER<4>(k, f, x, v0, n); break;
    }
    s += c;
  }
}

}  // namespace

void MAT_SYM_FIXER_JEU_BLOC(int famille) { MAT_SYM_FAMILLE_BLOC.store(famille); }

std::size_t MAT_SYM_TRAVAIL_BLOC(std::size_t neq, int nv) {
  const std::size_t w = (std::size_t(std::max(nv, 0)) + LOC_LARGEUR - 1) / LOC_LARGEUR * LOC_LARGEUR;
  return neq * w + LOC_LARGEUR;
}

void MAT_SYM_RESOUDRE_BLOC(std::span<const double> v_diag, std::span<const double> v_sup,
                           std::span<const std::int32_t> pt, std::span<double> vecteurs, int nv,
                           std::span<const std::size_t> interne, std::span<double> travail) {
  static const int famille_max = LOC_FAMILLE_PROCESSEUR();
  static const LOC_NoyauxBloc familles[3] = {LOC_NOYAUX_FAMILLE(0), LOC_NOYAUX_FAMILLE(std::min(1, famille_max)),
                                             LOC_NOYAUX_FAMILLE(famille_max)};
  const LOC_NoyauxBloc& noyaux = familles[std::clamp(MAT_SYM_FAMILLE_BLOC.load(), 0, famille_max)];
  const std::size_t neq = v_diag.size();
  if (nv <= 0 || neq == 0) return;
  const std::size_t nb_ensembles = (std::size_t(nv) + LOC_LARGEUR - 1) / LOC_LARGEUR;
  // The rows' values in the work array, from a cache line's start; a local
  // one when the array given is too short.
  std::vector<double> local;
  double* w = nullptr;
  if (travail.size() >= MAT_SYM_TRAVAIL_BLOC(neq, nv)) {
    w = travail.data();
  } else {
    local.resize(MAT_SYM_TRAVAIL_BLOC(neq, nv));
    w = local.data();
  }
  const auto decalage = (reinterpret_cast<std::uintptr_t>(w) / sizeof(double)) % LOC_LARGEUR;
  w += decalage == 0 ? 0 : LOC_LARGEUR - decalage;
  std::vector<std::int32_t> haut_min(neq + 1), externe(interne.empty() ? 0 : neq);
  haut_min[neq] = std::int32_t(neq);
  for (std::size_t j = neq; j-- > 0;)
    haut_min[j] = std::min(haut_min[j + 1], std::int32_t(j) - (pt[j + 1] - pt[j]));
  for (std::size_t e = 0; e < externe.size(); ++e) externe[interne[e]] = std::int32_t(e);
  const LOC_Facteur facteur{v_diag.data(), v_sup.data(), pt.data(),  std::int64_t(neq),
                            haut_min.data(), vecteurs.data(), externe.empty() ? nullptr : externe.data()};
  // Threads when the work is large, the sets of vectors shared out among
  // them; each thread gathers, solves and puts back its own.
  const double travail_fils = 2.0 * double(v_sup.size() + neq) * double(nv);
  std::size_t nf = 1;
  if (travail_fils >= 4e7) {
    const int n = MAT_SYM_NB_FILS.load();
    nf = FILS_MOD::FILS_NOMBRE(n);
  }
  // Up to one set a thread: each thread then reads the whole factor for 8
  // vectors only, but the sweeps run side by side. On the 120,000-equation
  // deck, 28 vectors take 0.55 of the time of two sets a thread for 1.05 of
  // the processor time, and 20 vectors (three sets, one thread before)
  // 0.47 of the time; the 20 modes' whole run 0.8 of its time.
  nf = std::max<std::size_t>(1, std::min(nf, nb_ensembles));
  // The pool's threads (fewer when the system gives fewer: the others take
  // more shares).
  FILS_MOD::FILS_PARTAGER(nf, nf, [&](std::size_t i) {
    const std::size_t s0 = i * nb_ensembles / nf, s1 = (i + 1) * nb_ensembles / nf;
    LOC_BALAYER_ENSEMBLES(noyaux, facteur, w, nv, std::int64_t(s0), std::int64_t(s1 - s0));
  });
}

MatSymCreuse MAT_SYM_CREUSE(std::span<const double> v_diag, std::span<const double> v_sup,
                            std::span<const std::int32_t> pt, std::span<const std::size_t> externe) {
  const std::size_t neq = v_diag.size();
  const auto num = [&](std::size_t i) { return externe.empty() ? i : externe[i]; };
  MatSymCreuse a;
  a.diag.assign(neq, 0.0);
  a.debut.assign(neq + 1, 0);
  // Counted first, then placed, column by column in the target numbering.
  for (std::size_t j = 0; j < neq; ++j) {
    a.diag[num(j)] = v_diag[j];
    const std::int64_t h = MAT_SYM_HAUTEUR(pt, std::int64_t(j) + 1);
    const double* col = v_sup.data() + (h > 0 ? MAT_SYM_DEBUT(pt, std::int64_t(j) + 1) : 0);
    for (std::int64_t k = 0; k < h; ++k) a.debut[num(j) + 1] += col[k] != 0.0 ? 1 : 0;
  }
  for (std::size_t j = 0; j < neq; ++j) a.debut[j + 1] += a.debut[j];
  a.ligne.resize(std::size_t(a.debut[neq]));
  a.val.resize(a.ligne.size());
  std::vector<std::int64_t> place(a.debut.begin(), a.debut.end() - 1);
  for (std::size_t j = 0; j < neq; ++j) {
    const std::int64_t h = MAT_SYM_HAUTEUR(pt, std::int64_t(j) + 1);
    if (h <= 0) continue;
    const double* col = v_sup.data() + MAT_SYM_DEBUT(pt, std::int64_t(j) + 1);
    const std::size_t t = j - std::size_t(h);
    for (std::int64_t k = 0; k < h; ++k) {
      if (col[k] == 0.0) continue;
      const std::size_t q = std::size_t(place[num(j)]++);
      a.ligne[q] = std::int32_t(num(t + std::size_t(k)));
      a.val[q] = col[k];
    }
  }
  return a;
}

void MAT_SYM_CREUSE_MULTIPLIER(const MatSymCreuse& a, std::span<const double> x, std::span<double> y) {
  const std::size_t neq = a.diag.size();
  if (a.val.empty()) {
    // A diagonal matrix (a mass lumped on its nodes' own directions): one
    // pass, the same values as the general one (its sum of no term, + 0.0,
    // makes a zero positive). The arrays' starts taken once: a write to y
    // might otherwise change them, and the loop went a value at a time.
    const double* d = a.diag.data();
    const double* xd = x.data();
    double* yd = y.data();
    for (std::size_t j = 0; j < neq; ++j) yd[j] = d[j] * xd[j] + 0.0;
    return;
  }
  for (std::size_t j = 0; j < neq; ++j) y[j] = a.diag[j] * x[j];
  for (std::size_t j = 0; j < neq; ++j) {
    double yj = 0.0;
    const double xj = x[j];
    for (std::int64_t q = a.debut[j]; q < a.debut[j + 1]; ++q) {
      const std::size_t i = std::size_t(a.ligne[std::size_t(q)]);
      yj += a.val[std::size_t(q)] * x[i];
      y[i] += a.val[std::size_t(q)] * xj;
    }
    y[j] += yj;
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
  // The merged profile's pointers are built in a work array, then copied:
  // the result may be an operand, and nothing is written when it does not
  // fit. Its terms go straight to the result when it shares no memory with
  // an operand's terms (every term is written), else through a work array.
  const auto partagent = [](std::span<const double> a, std::span<double> b) {
    const auto debut_a = reinterpret_cast<std::uintptr_t>(a.data()), debut_b = reinterpret_cast<std::uintptr_t>(b.data());
    return !a.empty() && !b.empty() && debut_a < debut_b + b.size_bytes() && debut_b < debut_a + a.size_bytes();
  };
  const bool en_place = !partagent(v1_sup, r_sup) && !partagent(v2_sup, r_sup);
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
    if (!en_place) loc_sup.assign(std::size_t(nterms), 0.0);
  } catch (const std::bad_alloc&) {
    ier = MAT_SYM_SANS_TRAVAIL;
    return;
  }
  double* const termes = en_place ? r_sup.data() : loc_sup.data();
  for (std::int64_t j = 2; j <= neq; ++j) {
    const std::int64_t h1 = MAT_SYM_HAUTEUR(pt1, j), h2 = MAT_SYM_HAUTEUR(pt2, j);
    const std::int64_t h = std::max(h1, h2);
    double* col = termes + (loc_pt[j - 1] - 1);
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
  if (!en_place) std::copy(loc_sup.begin(), loc_sup.end(), r_sup.begin());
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
