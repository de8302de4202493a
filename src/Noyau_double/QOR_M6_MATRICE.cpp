// QOR_M6_MATRICE: K, its right-hand side and KC in the kernel zone (see the
// header).
//
// The skyline operations work on spans; a matrix's three arrays and its
// right-hand side are handed to them as spans over the kernel zone's bytes.
// The zone is only ever read and written through byte copies (the views) and
// through these typed spans, so the compiler never sees one location accessed
// under two non-character types in one place.
#include "Noyau_double/QOR_M6_MATRICE.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "Memoire/FILS_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace QOR_M6_MATRICE {

using namespace QOR_M1_STRUCTURE;

namespace {

// The work arrays of the block solves, kept from one solve to the next (the
// solves of K, which share its right-hand side, are not reentrant either)
// until K is released.
std::vector<double> M6_TRAVAIL_BLOC;

// Threads of a solve of many vectors one by one (0: the processors the run may use).
std::atomic<int> M6_NB_FILS{0};
std::vector<std::size_t> M6_INTERNE_BLOC;

using QOR_M0_MEMOIRE::M0_TAB_DOUBLES;
// Word BM_IVA_V_SUP of a profile held outside the work block.
constexpr std::int32_t M6_IVA_HORS_BLOC = -1;
using QOR_M0_MEMOIRE::M0_TAB_ENTIERS;

// The arrays of the matrix whose block starts at word `bloc`.
struct M6_Matrice {
  std::int64_t neq = 0;
  std::span<std::int32_t> pt;  // NEQ + 1 pointers (heights while sizing)
  std::span<double> diag;      // NEQ
  std::span<double> sup;       // NTERMS
};

// An area of zeros outside the work block, on large pages and zeroed as the
// work block's areas are (slices shared among threads when fresh pages come
// slowly). Left to be first touched by the assembly and the factorisation, a
// profile's pages of fill-in were first read as the system's shared zero
// page and then copied on their first write, each copy flushing the page
// from every processor running a factorisation thread: a 240,000-equation
// lattice factorised four times slower. An area kept for a later build of
// the same size or smaller is cleared in place.
class ZoneZeros {
 public:
  // n zeros (n words left as they are when not `effacer`, for a caller that
  // writes every one); false when the memory cannot be had (the area is then
  // empty).
  bool zeros(std::size_t n, bool effacer = true) {
    if (n > capacite_ || !donnees_) {
      donnees_.reset();
      capacite_ = 0;
      if (n <= SIZE_MAX / sizeof(double))
        donnees_.reset(static_cast<double*>(std::malloc(std::max<std::size_t>(n, 1) * sizeof(double))));
      if (!donnees_) {
        taille_ = 0;
        return false;
      }
      VUES::VUES_GRANDES_PAGES(donnees_.get(), n * sizeof(double));
      capacite_ = n;
    }
    if (effacer) VAKA_MOD::VAKA_MISE_A_ZERO(donnees_.get(), n * sizeof(double));
    taille_ = n;
    return true;
  }
  std::size_t size() const { return taille_; }
  std::span<double> vue() { return {donnees_.get(), taille_}; }

 private:
  struct Liberer {
    void operator()(double* p) const noexcept { std::free(p); }
  };
  std::unique_ptr<double[], Liberer> donnees_;
  std::size_t capacite_ = 0, taille_ = 0;
};

// The profiles of K and KC that the work block cannot hold: the store's own
// areas, outside the block (see the header). Index 0 K, 1 KC.
ZoneZeros M6_PROFILS_HORS_BLOC[2];

// The area of the block of K or KC (nullptr for any other matrix).
ZoneZeros* LOC_PROFIL_HORS_BLOC(int bloc) {
  if (bloc == D_BLOC_K) return &M6_PROFILS_HORS_BLOC[0];
  if (bloc == D_BLOC_KC) return &M6_PROFILS_HORS_BLOC[1];
  return nullptr;
}

M6_Matrice LOC_ADRESSES_MAT(VUES::VueK KB, VUES::VueV WB, int bloc) {
  M6_Matrice m;
  m.neq = LOC_NBRE_EQUATIONS(KB);
  m.pt = M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), m.neq + 1);
  if (m.pt.empty()) return m;
  m.diag = M0_TAB_DOUBLES(WB, KB.lire(bloc + BM_IVA_V_DIAG), m.neq);
  const std::int64_t nterms = std::int64_t(m.pt[m.neq]) - 1;
  ZoneZeros* hors_bloc = LOC_PROFIL_HORS_BLOC(bloc);
  if (KB.lire(bloc + BM_IVA_V_SUP) == M6_IVA_HORS_BLOC && hors_bloc != nullptr) {
    m.sup = hors_bloc->vue().first(std::size_t(std::min<std::int64_t>(nterms, std::int64_t(hors_bloc->size()))));
    return m;
  }
  m.sup = M0_TAB_DOUBLES(WB, KB.lire(bloc + BM_IVA_V_SUP), nterms);
  return m;
}

// The equation order of a matrix (see the header): empty spans for the
// order of the node ranks.
struct M6_Ordre {
  int ndl = 0;
  std::span<const std::int32_t> nouveau;  // nouveau[r - 1]: internal rank of node rank r
  std::span<const std::int32_t> ancien;   // ancien[p - 1]: node rank of internal rank p
  bool identite() const { return nouveau.empty(); }
  std::int32_t rang(std::int32_t r) const { return identite() ? r : nouveau[r - 1]; }
  // Internal equation of equation e, and back (1-based).
  std::int64_t interne(std::int64_t e) const {
    return identite() ? e : std::int64_t(ndl) * (nouveau[(e - 1) / ndl] - 1) + (e - 1) % ndl + 1;
  }
  std::int64_t externe(std::int64_t e) const {
    return identite() ? e : std::int64_t(ndl) * (ancien[(e - 1) / ndl] - 1) + (e - 1) % ndl + 1;
  }
};

M6_Ordre LOC_ORDRE(VUES::VueK KB, int mot) {
  M6_Ordre o;
  o.ndl = QOR_M1_NDL(KB);
  const std::int32_t index = KB.lire(mot);
  if (index <= 0) return o;
  const std::int64_t nn = KB.lire(D_MAX_NOEUDS);
  const auto t = M0_TAB_ENTIERS(KB, index, 2 * nn);
  o.nouveau = t.first(std::size_t(nn));
  o.ancien = t.subspan(std::size_t(nn));
  return o;
}

int LOC_MOT_ORDRE(int bloc) { return bloc == D_BLOC_KC ? D_IKA_ORDRE_KC : D_IKA_ORDRE_K; }

// Elements met while K's profile is sized (from M6_MAT_K_ALLOUER_DEB_COLS to
// M6_MAT_K_FIN_MAJ_H_COLS), as node-rank pairs (r, r for a one-node element):
// the graph of the equation order.
std::vector<std::array<std::int32_t, 2>> M6_LIAISONS_K;

// The element's node ranks in the internal order (at most a few nodes).
struct M6_Rangs {
  std::array<std::int32_t, 8> r{};
  std::vector<std::int32_t> grand;
  std::span<const std::int32_t> vue;
  M6_Rangs(std::span<const std::int32_t> rgs, const M6_Ordre& o) {
    std::span<std::int32_t> dest(r.data(), rgs.size());
    if (rgs.size() > r.size()) {
      grand.resize(rgs.size());
      dest = grand;
    }
    for (std::size_t i = 0; i < rgs.size(); ++i) dest[i] = o.rang(rgs[i]);
    vue = dest;
  }
};

// K's right-hand side (empty when K has none).
std::span<double> LOC_ADRESSES_VECT(VUES::VueK KB, VUES::VueV WB) {
  const std::int64_t neq = LOC_NBRE_EQUATIONS(KB);
  if (KB.lire(D_BLOC_K + BM_CAP_2ND_MEMBRE) < neq) return {};
  return M0_TAB_DOUBLES(WB, KB.lire(D_BLOC_K + BM_IVA_2ND_MEMBRE), neq);
}

// Takes (or reuses) the equation-order table of the word `mot`: 2 x node
// capacity integers.
void M6_TABLE_ORDRE(VUES::VueK KB, int mot, int& ier) {
  ier = M6_OK;
  if (KB.lire(mot) > 0) return;
  std::int32_t index = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(2 * KB.lire(D_MAX_NOEUDS), index, KB, ier);
  if (ier == 0) KB(mot) = index;
}

void M6_ALLOUER_DEB_COLS(VUES::VueK KB, int bloc, int& ier) {
  ier = M6_OK;
  if (bloc == D_BLOC_K) {
    M6_LIAISONS_K.clear();
  } else {
    // KC is sized in K's order: a copy of K's table of its own, so that a
    // later build of K in another order does not change KC's.
    const M6_Ordre k = LOC_ORDRE(KB, D_IKA_ORDRE_K);
    if (k.identite()) {
      KB(D_IKA_ORDRE_KC) = 0;
    } else {
      M6_TABLE_ORDRE(KB, D_IKA_ORDRE_KC, ier);
      if (ier != 0) return;
      const auto t = M0_TAB_ENTIERS(KB, KB.lire(D_IKA_ORDRE_KC), 2 * std::int64_t(k.nouveau.size()));
      std::copy(k.nouveau.begin(), k.nouveau.end(), t.begin());
      std::copy(k.ancien.begin(), k.ancien.end(), t.begin() + std::ptrdiff_t(k.nouveau.size()));
    }
  }
  QOR_M0_MEMOIRE::M0_ENTIERS_REPRIS_OU_PRIS(LOC_NBRE_EQUATIONS(KB) + 1, bloc + BM_IKA_PT_DEB_COLS,
                                            bloc + BM_CAP_PT, KB, ier);
  if (ier != 0) return;
  KB(bloc + BM_A_FACTORISER) = 1;
}

// K: the heights of the node-rank order, and the element kept for the
// equation order. KC: the heights in KC's order.
void M6_MAJ_H_COLS(std::span<const std::int32_t> rgs, VUES::VueK KB, int bloc) {
  const std::int64_t neq = LOC_NBRE_EQUATIONS(KB);
  const auto pt = M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), neq + 1);
  if (bloc == D_BLOC_K) {
    MAT_SYM_CIEL::MAT_SYM_LIAISONS_ELEMENT(rgs, M6_LIAISONS_K);
    MAT_SYM_CIEL::MAT_SYM_MAJ_H_COLS(QOR_M1_NDL(KB), rgs, pt);
    return;
  }
  MAT_SYM_CIEL::MAT_SYM_MAJ_H_COLS(QOR_M1_NDL(KB), M6_Rangs(rgs, LOC_ORDRE(KB, LOC_MOT_ORDRE(bloc))).vue, pt);
}

// The column heights of MAT_SYM_PROFIL_ORDRE's links into pt (neq + 1 words, the last 0).
void M6_HAUTEURS_LIENS(int ndl, std::span<const std::int32_t> lien, std::span<std::int32_t> pt) {
  for (std::size_t p = 1; p <= lien.size(); ++p)
    for (int d = 1; d <= ndl; ++d)
      pt[(p - 1) * std::size_t(ndl) + std::size_t(d - 1)] =
          lien[p - 1] > 0 ? ndl * (std::int32_t(p) - lien[p - 1]) + d - 1 : 0;
  pt[lien.size() * std::size_t(ndl)] = 0;
}

// K's equation order, when its heights (node-rank order) are all in: Sloan's
// or the reverse Cuthill-McKee order of the elements met, whichever profile is
// shorter, kept only when it is shorter than the node ranks'; its heights then
// replace the others. Status 40010 when the
// order table cannot be taken.
void M6_ORDONNER_K(VUES::VueK KB, int& ier) {
  ier = M6_OK;
  KB(D_IKA_ORDRE_K) = 0;
  const std::int32_t nn = KB.lire(D_MAX_NOEUDS);
  const int ndl = QOR_M1_NDL(KB);
  const std::int64_t neq = LOC_NBRE_EQUATIONS(KB);
  const auto pt = M0_TAB_ENTIERS(KB, KB.lire(D_BLOC_K + BM_IKA_PT_DEB_COLS), neq + 1);
  std::int64_t total = 0;
  for (std::int64_t e = 0; e < neq; ++e) total += pt[e];
  if (M6_LIAISONS_K.empty() || total == 0) return;
  std::vector<std::int32_t> nouveau, liens;
  std::int64_t meilleur = total;
  try {
    meilleur = MAT_SYM_CIEL::MAT_SYM_ORDRE_PROFIL_COURT(nn, ndl, M6_LIAISONS_K, total, nouveau, liens);
  } catch (const std::bad_alloc&) {
    return;  // the node-rank order serves
  }
  if (meilleur >= total) return;
  M6_TABLE_ORDRE(KB, D_IKA_ORDRE_K, ier);
  if (ier != 0) return;
  const auto t = M0_TAB_ENTIERS(KB, KB.lire(D_IKA_ORDRE_K), 2 * std::int64_t(nn));
  for (std::int32_t r = 1; r <= nn; ++r) {
    t[std::size_t(r - 1)] = nouveau[std::size_t(r - 1)];
    t[std::size_t(nn + nouveau[std::size_t(r - 1)] - 1)] = r;
  }
  M6_HAUTEURS_LIENS(ndl, liens, pt);
}

// The profile in the store's own area outside the work block, and the
// diagonal in the zone (reused when its capacity, KB(24) for such a matrix,
// holds NEQ). Status 40010 when either cannot be had. Not `zero`: the
// profile's terms are left for a copy that writes them all.
void M6_PROFIL_HORS_BLOC(VUES::VueK KB, VUES::VueV WB, int bloc, std::int64_t nterms, int& ier, bool zero) {
  ZoneZeros& zone = *LOC_PROFIL_HORS_BLOC(bloc);
  const std::int32_t neq = LOC_NBRE_EQUATIONS(KB);
  const bool diag_reprise = KB.lire(bloc + BM_IVA_V_SUP) == M6_IVA_HORS_BLOC && KB.lire(bloc + BM_CAP_PROFIL) >= neq;
  if (!zone.zeros(std::size_t(nterms), zero)) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  QOR_M0_MEMOIRE::M0_DOUBLES_REPRIS_OU_PRIS(diag_reprise, neq, bloc + BM_IVA_V_DIAG, KB, WB, ier);
  if (ier != 0) return;
  KB(bloc + BM_IVA_V_SUP) = M6_IVA_HORS_BLOC;
  KB(bloc + BM_CAP_PROFIL) = neq;
}

// Pointers, then profile and diagonal, then right-hand side. The old profile
// and diagonal are reused only when the new profile fits before the old
// diagonal (they were taken one after the other). A profile that the zone
// cannot hold (or beyond its 32-bit counts) goes to the store's own area, and
// stays there for the later builds of the matrix.
void M6_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int bloc, int& ier, bool zero = true) {
  ier = M6_OK;
  if (bloc == D_BLOC_K) {
    M6_ORDONNER_K(KB, ier);
    M6_LIAISONS_K.clear();
    M6_LIAISONS_K.shrink_to_fit();
    if (ier != 0) return;
  }
  const std::int32_t neq = LOC_NBRE_EQUATIONS(KB);
  std::int64_t nterms = 0;
  MAT_SYM_CIEL::MAT_SYM_FIN_MAJ_H_COLS(
      neq, M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), neq + 1), nterms);
  if (nterms > std::int64_t(std::numeric_limits<std::int32_t>::max()) - 1) {  // beyond the pointers
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  const bool hors_bloc = KB.lire(bloc + BM_IVA_V_SUP) == M6_IVA_HORS_BLOC;
  if (hors_bloc || nterms + neq > std::numeric_limits<std::int32_t>::max()) {
    M6_PROFIL_HORS_BLOC(KB, WB, bloc, nterms, ier, zero);
  } else {
    const std::int32_t nt = std::int32_t(nterms);
    const bool reprendre = KB.lire(bloc + BM_CAP_PROFIL) >= nt + neq &&
                           std::int64_t(KB.lire(bloc + BM_IVA_V_SUP)) + nt <= KB.lire(bloc + BM_IVA_V_DIAG);
    QOR_M0_MEMOIRE::M0_DOUBLES_REPRIS_OU_PRIS(reprendre, nt, bloc + BM_IVA_V_SUP, KB, WB, ier, zero);
    if (ier != 0) {
      ier = M6_OK;
      M6_PROFIL_HORS_BLOC(KB, WB, bloc, nterms, ier, zero);
    } else {
      QOR_M0_MEMOIRE::M0_DOUBLES_REPRIS_OU_PRIS(reprendre, neq, bloc + BM_IVA_V_DIAG, KB, WB, ier, zero);
      if (ier == 0 && !reprendre) KB(bloc + BM_CAP_PROFIL) = nt + neq;
    }
  }
  if (ier != 0) return;
  const bool reprendre_sm = KB.lire(bloc + BM_CAP_2ND_MEMBRE) >= neq;
  QOR_M0_MEMOIRE::M0_DOUBLES_REPRIS_OU_PRIS(reprendre_sm, neq, bloc + BM_IVA_2ND_MEMBRE, KB, WB, ier);
  if (ier != 0) return;
  if (!reprendre_sm) KB(bloc + BM_CAP_2ND_MEMBRE) = neq;
}

// Vectors between the equation numbering and a matrix's internal order:
// interne(o(e)) = v(e), and back.
void M6_VERS_INTERNE(const M6_Ordre& o, std::span<const double> v, std::span<double> interne) {
  for (std::size_t e = 1; e <= interne.size(); ++e) interne[std::size_t(o.interne(std::int64_t(e))) - 1] = v[e - 1];
}
void M6_VERS_EXTERNE(const M6_Ordre& o, std::span<const double> interne, std::span<double> v) {
  for (std::size_t e = 1; e <= interne.size(); ++e) v[e - 1] = interne[std::size_t(o.interne(std::int64_t(e))) - 1];
}

// y = M x for each of the nv columns, in the equation numbering.
void M6_MULTIPLIER_MAT(std::span<const double> x, std::span<double> y, int nv, VUES::VueK KB,
                       VUES::VueV WB, int bloc) {
  const M6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  const M6_Ordre o = LOC_ORDRE(KB, LOC_MOT_ORDRE(bloc));
  const std::size_t neq = std::size_t(m.neq);
  std::vector<double> xi, yi;
  if (!o.identite()) {
    xi.resize(neq);
    yi.resize(neq);
  }
  for (int c = 0; c < nv; ++c) {
    const auto xc = x.subspan(c * neq, neq);
    const auto yc = y.subspan(c * neq, neq);
    if (o.identite()) {
      MAT_SYM_CIEL::MAT_SYM_MULTIPLIER(m.diag, m.sup, m.pt, xc, yc);
      continue;
    }
    M6_VERS_INTERNE(o, xc, xi);
    MAT_SYM_CIEL::MAT_SYM_MULTIPLIER(m.diag, m.sup, m.pt, xi, yi);
    M6_VERS_EXTERNE(o, yi, yc);
  }
}

// result := a1 A + a2 B on the result's own arrays.
void M6_ADDITIONNER(const M6_Matrice& a, const M6_Matrice& b, double a1, double a2,
                    const M6_Matrice& r, int& ier) {
  int code = 0;
  MAT_SYM_CIEL::MAT_SYM_ADDITIONNER(a.diag, a.sup, a.pt, b.diag, b.sup, b.pt, a1, a2, r.diag, r.sup,
                                    r.pt, code);
  if (code == MAT_SYM_CIEL::MAT_SYM_OK)
    ier = M6_OK;
  else if (code == MAT_SYM_CIEL::MAT_SYM_PROFIL_INSUFFISANT)
    ier = M6_PROFILS_INCOMPATIBLES;
  else
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
}

// Adds an element's blocks (the layout of MAT_SYM_ASSEMBLE_MR_BLOCS: block
// (i, k), k <= i, holds the rows of node k against the columns of node i)
// column by column: each column's rows are contiguous in the profile, so the
// innermost loop runs along one column whichever node ranks higher. Every
// term of the element is added once, as there, so K is the same to the last
// bit. False (nothing added) for an element with a node twice or with ranks
// outside the matrix: the general routine then serves.
bool M6_ASSEMBLER_PAR_COLONNES(std::span<const std::int32_t> rgs, int ndl, std::span<const double> mr_blocs,
                               const M6_Matrice& k) {
  const std::size_t nn = rgs.size();
  const std::int64_t n = ndl;
  if (nn == 0 || n < 1 || mr_blocs.size() < nn * (nn + 1) / 2 * std::size_t(n * n)) return false;
  const std::int32_t* const pt = k.pt.data();
  const std::int32_t rmin = *std::min_element(rgs.begin(), rgs.end());
  for (std::size_t i = 0; i < nn; ++i) {
    if (rgs[i] < 1 || n * rgs[i] > k.neq) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (rgs[j] == rgs[i]) return false;
    // Each column must reach up to the element's first equation.
    for (std::int64_t l = 1; l <= n; ++l) {
      const std::int64_t c = n * (rgs[i] - 1) + l;
      if (c - (std::int64_t(pt[c]) - pt[c - 1]) > n * (rmin - 1) + 1) return false;
    }
  }
  if (k.sup.size() < std::size_t(std::max<std::int64_t>(std::int64_t(pt[k.neq]) - 1, 0))) return false;
  double* const diag = k.diag.data();
  double* const sup = k.sup.data();
  // Column c's term of row r (r < c) is sup[c0 + r], c0 = pt[c] - 1 - c.
  const double* bloc = mr_blocs.data();
  for (std::size_t i = 0; i < nn; ++i) {
    const std::int64_t base_i = n * (rgs[i] - 1);  // equation of dof l of node i: base_i + l
    for (std::size_t kk = 0; kk <= i; ++kk, bloc += n * n) {
      const std::int64_t base_k = n * (rgs[kk] - 1);
      if (kk == i) {  // diagonal block: its upper triangle and diagonal
        for (std::int64_t l = 1; l <= n; ++l) {
          const std::int64_t c = base_i + l;
          const std::int64_t c0 = std::int64_t(pt[c]) - 1 - c;
          for (std::int64_t m = 1; m < l; ++m) sup[c0 + base_i + m] += bloc[(m - 1) + (l - 1) * n];
          diag[c - 1] += bloc[(l - 1) + (l - 1) * n];
        }
      } else if (base_k < base_i) {  // the rows of node k lie above the columns of node i
        for (std::int64_t l = 1; l <= n; ++l) {
          const std::int64_t c = base_i + l;
          const std::int64_t c0 = std::int64_t(pt[c]) - 1 - c;
          for (std::int64_t m = 1; m <= n; ++m) sup[c0 + base_k + m] += bloc[(m - 1) + (l - 1) * n];
        }
      } else {  // transposed: the columns of node k, the rows of node i
        for (std::int64_t m = 1; m <= n; ++m) {
          const std::int64_t c = base_k + m;
          const std::int64_t c0 = std::int64_t(pt[c]) - 1 - c;
          for (std::int64_t l = 1; l <= n; ++l) sup[c0 + base_i + l] += bloc[(m - 1) + (l - 1) * n];
        }
      }
    }
  }
  return true;
}

}  // namespace

int LOC_NBRE_EQUATIONS(VUES::VueK KB) { return KB.lire(D_MAX_NOEUDS) * QOR_M1_NDL(KB); }

void M6_NOEUD_DIRECTION(int eq, VUES::VueK KB, int& rang, int& direction) {
  const int ndl = QOR_M1_NDL(KB);
  if (ndl < 1 || eq < 1 || eq > LOC_NBRE_EQUATIONS(KB)) {
    rang = direction = 0;
    return;
  }
  rang = (eq - 1) / ndl + 1;
  direction = (eq - 1) % ndl + 1;
}

// ---- sizing and allocation ---------------------------------------------------

void QOR_M6_MAT_K_DESALLOUER(VUES::VueK KB) {
  M6_TRAVAIL_BLOC = {};
  M6_INTERNE_BLOC = {};
  KB(D_IKA_ORDRE_K) = 0;
  KB(D_BLOC_K + BM_CAP_PT) = 0;
  KB(D_BLOC_K + BM_CAP_PROFIL) = 0;
  KB(D_BLOC_K + BM_CAP_2ND_MEMBRE) = 0;
  KB(D_BASE_RES_APPUIS) = 0;
}

void M6_MAT_K_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier, std::size_t nb_elements_prevus) {
  M6_ALLOUER_DEB_COLS(KB, D_BLOC_K, ier);
  // Room for the pairs of two-node elements, taken once rather than grown.
  if (ier == M6_OK) M6_LIAISONS_K.reserve(3 * nb_elements_prevus);
}
void M6_MAT_KC_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier) { M6_ALLOUER_DEB_COLS(KB, D_BLOC_KC, ier); }

void GEN_MAJ_H_COLS(std::span<const std::int32_t> rgs, VUES::VueK KB) { M6_MAJ_H_COLS(rgs, KB, D_BLOC_K); }
void GEN_MAJ_H_COLS_1_NOEUD(std::int32_t rang, VUES::VueK KB) {
  M6_MAJ_H_COLS(std::span<const std::int32_t>(&rang, 1), KB, D_BLOC_K);
}
void GEN_MAJ_KC_H_COLS(std::span<const std::int32_t> rgs, VUES::VueK KB) {
  M6_MAJ_H_COLS(rgs, KB, D_BLOC_KC);
}
void GEN_MAJ_KC_H_COLS_1_NOEUD(std::int32_t rang, VUES::VueK KB) {
  M6_MAJ_H_COLS(std::span<const std::int32_t>(&rang, 1), KB, D_BLOC_KC);
}

void M6_MAT_K_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier) {
  M6_FIN_MAJ_H_COLS(KB, WB, D_BLOC_K, ier);
}
void M6_MAT_KC_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier, bool copie_de_k) {
  M6_FIN_MAJ_H_COLS(KB, WB, D_BLOC_KC, ier, !copie_de_k);
}

// ---- assembly ----------------------------------------------------------------

void GEN_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs, std::span<const double> mr_blocs,
                           VUES::VueK KB, VUES::VueV WB) {
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  const M6_Rangs rangs(rgs, LOC_ORDRE(KB, D_IKA_ORDRE_K));
  if (!M6_ASSEMBLER_PAR_COLONNES(rangs.vue, QOR_M1_NDL(KB), mr_blocs, k))
    MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_MR_BLOCS(rangs.vue, QOR_M1_NDL(KB), mr_blocs, k.diag, k.sup, k.pt);
}

void GEN_PRECHARGER_MR_BLOCS(std::span<const std::int32_t> rgs, VUES::VueK KB, VUES::VueV WB) {
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  const M6_Rangs rangs(rgs, LOC_ORDRE(KB, D_IKA_ORDRE_K));
  const std::int64_t n = QOR_M1_NDL(KB);
  if (rangs.vue.empty() || n < 1) return;
  const std::int64_t nterms = std::int64_t(k.sup.size());
  // Only the lines the element adds to: in each column of a node, the rows
  // of each node of the same or lower rank (a vertical bar of a tall
  // lattice spans thousands of rows of fill-in between them).
  for (std::int32_t ri : rangs.vue) {
    if (ri < 1 || n * ri > k.neq) return;
    for (std::int32_t rk : rangs.vue) {
      if (rk < 1 || rk > ri) continue;
      for (std::int64_t c = n * (ri - 1) + 1; c <= n * ri; ++c) {
        // Row r of column c at fin - (c - r); rows n (rk - 1) + 1 .. n rk, above c.
        const std::int64_t fin = std::int64_t(k.pt[std::size_t(c)]) - 1;
        const std::int64_t debut = std::max(fin - (c - n * (rk - 1) - 1), std::int64_t(k.pt[std::size_t(c - 1)]) - 1);
        const std::int64_t dernier = std::min(fin - (c - n * rk), fin - 1);
        for (std::int64_t p = debut; p <= dernier && p < nterms; p += 8) __builtin_prefetch(k.sup.data() + p, 1);
        if (debut <= dernier && dernier < nterms) __builtin_prefetch(k.sup.data() + dernier, 1);
      }
    }
  }
}

void GEN_ASSEMBLE_MR(std::int32_t rang, std::span<const double> mr, VUES::VueK KB, VUES::VueV WB) {
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  // The matrix's own extent gives the block size; one block, one node.
  const int ndl = int(std::lround(std::sqrt(double(mr.size()))));
  const std::int32_t interne = LOC_ORDRE(KB, D_IKA_ORDRE_K).rang(rang);
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t>(&interne, 1), ndl, mr, k.diag,
                                          k.sup, k.pt);
}

void M6_MAT_K_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB) {
  for (double& v : LOC_ADRESSES_VECT(KB, WB)) v = 0.0;
}

std::span<double> M6_MAT_K_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB) { return LOC_ADRESSES_VECT(KB, WB); }

// Before K's first build there is no right-hand side: loads go nowhere.
void M6_MAT_K_ASSEMBLE_VECTEUR(std::int32_t rang, std::span<const double> vecteur, VUES::VueK KB,
                               VUES::VueV WB) {
  const auto sm = LOC_ADRESSES_VECT(KB, WB);
  if (sm.empty()) return;
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_TAB_VECTS(std::span<const std::int32_t>(&rang, 1), int(vecteur.size()),
                                           vecteur, sm);
}

void M6_MAT_K_ASSEMBLE_TAB_VECTS(std::span<const std::int32_t> rgs, std::span<const double> tab_vects,
                                 VUES::VueK KB, VUES::VueV WB) {
  const auto sm = LOC_ADRESSES_VECT(KB, WB);
  if (sm.empty()) return;
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_TAB_VECTS(rgs, QOR_M1_NDL(KB), tab_vects, sm);
}

// ---- diagonal ------------------------------------------------------------------

double M6_MAT_K_MAX_DIAG(VUES::VueK KB, VUES::VueV WB) {
  double m = -std::numeric_limits<double>::max();
  for (double v : LOC_ADRESSES_MAT(KB, WB, D_BLOC_K).diag)
    if (v > m) m = v;
  return m;
}

double M6_MAT_K_MAX_LOC_DIAG(VUES::VueK KB, VUES::VueV WB) {
  const auto diag = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K).diag;
  const M6_Ordre o = LOC_ORDRE(KB, D_IKA_ORDRE_K);
  std::int64_t eq = 1;
  for (std::int64_t e = 2; e <= std::int64_t(diag.size()); ++e)
    if (diag[std::size_t(o.interne(e) - 1)] > diag[std::size_t(o.interne(eq) - 1)]) eq = e;
  return double(eq);
}

double M6_MAT_K_DIAG(int eq, VUES::VueK KB, VUES::VueV WB) {
  const auto diag = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K).diag;
  if (eq < 1 || std::size_t(eq) > diag.size()) return 0.0;
  return diag[std::size_t(LOC_ORDRE(KB, D_IKA_ORDRE_K).interne(eq) - 1)];
}

std::int32_t M6_MAT_K_RANG_INTERNE(std::int32_t rang, VUES::VueK KB) {
  return LOC_ORDRE(KB, D_IKA_ORDRE_K).rang(rang);
}

// Only an exact zero gets the pivot 1: an equation that nothing stiffens. A
// negative term (an elastic support of negative stiffness, K + KG beyond its
// critical load, wrong data) is no stiffness to be patched and is reported.
void M6_MAT_K_CONDITIONNER(int& ier, VUES::VueK KB, VUES::VueV WB, int* eq_negative) {
  ier = M6_OK;
  const auto diag = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K).diag;
  bool positif = false;
  for (double v : diag) positif = positif || v > 0.0;
  if (!positif) {
    ier = M6_K_SANS_DIAGONALE_POSITIVE;
    return;
  }
  // In the equation numbering, so that the first negative term is named.
  const M6_Ordre o = LOC_ORDRE(KB, D_IKA_ORDRE_K);
  for (std::int64_t e = 1; e <= std::int64_t(diag.size()); ++e) {
    double& d = diag[std::size_t(o.interne(e) - 1)];
    if (d == 0.0) {
      d = 1.0;
    } else if (!(d > 0.0) && ier == M6_OK) {
      ier = M6_K_DIAGONALE_NEGATIVE;
      if (eq_negative != nullptr) *eq_negative = int(e);
    }
  }
}

// ---- solve -----------------------------------------------------------------------

namespace {

// K factorised when it is to be (the pivots' warnings reported then), with
// the caller's kept factors when given; false with ier set when it cannot
// be solved.
bool LOC_K_FACTORISEE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains, int& equation,
                      MAT_SYM_CIEL::FacteursGardes* gardes = nullptr) {
  using namespace MAT_SYM_CIEL;
  pivots_sains = true;
  const int etat = KB.lire(D_BLOC_K + BM_A_FACTORISER);
  if (etat < 0) {  // left partly reduced by a failed factorisation
    ier = M6_K_SINGULIERE;
    equation = -etat;
    return false;
  }
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  if (k.pt.empty() || LOC_ADRESSES_VECT(KB, WB).empty()) {  // K never built: nothing to solve
    ier = M6_K_SANS_SECOND_MEMBRE;
    return false;
  }
  // The factorisation works in K's internal order; the equations it reports
  // are in the equation numbering.
  const M6_Ordre o = LOC_ORDRE(KB, D_IKA_ORDRE_K);
  if (etat != 0) {
    int code = 0, eq = 0;
    BilanPivots bilan;
    MAT_SYM_TRIANGULARISER(k.diag, k.sup, k.pt, code, eq, &bilan, gardes);
    if (code == MAT_SYM_SANS_TRAVAIL) {  // no work vector: K untouched, no pivot at fault
      ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
      return false;
    }
    if (code != MAT_SYM_OK && code != MAT_SYM_PIVOT_FAIBLE) {
      ier = M6_K_SINGULIERE;
      equation = eq > 0 ? int(o.externe(eq)) : eq;
      if (code == MAT_SYM_SINGULIERE && eq > 1) KB(D_BLOC_K + BM_A_FACTORISER) = -equation;
      return false;
    }
    if (code == MAT_SYM_PIVOT_FAIBLE) {
      pivots_sains = false;
      equation = int(o.externe(eq));
    }
    if (bilan.nb_negatifs > 0) {
      pivots_sains = false;
      equation = int(o.externe(bilan.eq_negatif));
    }
    KB(D_BLOC_K + BM_A_FACTORISER) = 0;
  }
  ier = M6_OK;
  return true;
}

// x := K^-1 x with K's factors, in the external numbering; `interne` holds
// NEQ values when K's order is not the identity. The solve of K's
// right-hand side and of many vectors one by one both go through here.
void LOC_RESOUDRE_VECTEUR(const M6_Matrice& k, const M6_Ordre& o, std::span<double> x,
                          std::vector<double>& interne) {
  if (o.identite()) {
    MAT_SYM_CIEL::MAT_SYM_RESOUDRE(k.diag, k.sup, k.pt, x);
    return;
  }
  M6_VERS_INTERNE(o, x, interne);
  MAT_SYM_CIEL::MAT_SYM_RESOUDRE(k.diag, k.sup, k.pt, interne);
  M6_VERS_EXTERNE(o, interne, x);
}

}  // namespace

void M6_MAT_K_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains, int& equation) {
  if (!LOC_K_FACTORISEE(ier, KB, WB, pivots_sains, equation)) return;
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  const M6_Ordre o = LOC_ORDRE(KB, D_IKA_ORDRE_K);
  const auto sm = LOC_ADRESSES_VECT(KB, WB);
  std::vector<double> interne;
  try {
    if (!o.identite()) interne.resize(sm.size());
  } catch (const std::bad_alloc&) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  LOC_RESOUDRE_VECTEUR(k, o, sm, interne);
}


void M6_MAT_K_RESOUDRE_VECTEURS(std::span<double> vecteurs, int nv, int& ier, VUES::VueK KB, VUES::VueV WB,
                                bool& pivots_sains, int& equation) {
  if (!LOC_K_FACTORISEE(ier, KB, WB, pivots_sains, equation)) return;
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  const M6_Ordre o = LOC_ORDRE(KB, D_IKA_ORDRE_K);
  const std::size_t neq = k.diag.size();
  if (nv <= 0 || neq == 0) return;
  const int n = M6_NB_FILS.load();
  std::size_t nf = std::size_t(std::max(n, 1));
  if (n == 0 && 2.0 * double(k.sup.size() + neq) * double(nv) >= 4e7)
    nf = FILS_MOD::FILS_NOMBRE(0);
  nf = std::min(nf, std::size_t(nv));
  // Fixed shares of the vectors: each solved as M6_MAT_K_RESOUDRE solves
  // K's right-hand side, in a work vector of its share's own.
  std::atomic<bool> manque{false};
  FILS_MOD::FILS_PARTAGER(nf, nf, [&](std::size_t i) {
    const std::size_t v0 = i * std::size_t(nv) / nf, v1 = (i + 1) * std::size_t(nv) / nf;
    std::vector<double> interne;
    if (!o.identite()) {
      try {
        interne.resize(neq);
      } catch (const std::bad_alloc&) {
        manque = true;
        return;
      }
    }
    for (std::size_t v = v0; v < v1; ++v) LOC_RESOUDRE_VECTEUR(k, o, vecteurs.subspan(v * neq, neq), interne);
  });
  if (manque) ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
}

bool M6_MAT_K_SOLUTION_CONNUE(std::span<const double> second_membre, std::span<const double> solution,
                              VUES::VueK KB, VUES::VueV WB) {
  if (KB.lire(D_BLOC_K + BM_A_FACTORISER) != 0) return false;
  const auto sm = LOC_ADRESSES_VECT(KB, WB);
  if (sm.empty() || sm.size() != second_membre.size() || sm.size() != solution.size()) return false;
  if (std::memcmp(sm.data(), second_membre.data(), sm.size() * sizeof(double)) != 0) return false;
  std::copy(solution.begin(), solution.end(), sm.begin());
  return true;
}

void M6_FIXER_NB_FILS(int n) { M6_NB_FILS = n; }

void M6_MAT_K_FACTORISER(int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains, int& equation,
                         MAT_SYM_CIEL::FacteursGardes* gardes) {
  LOC_K_FACTORISEE(ier, KB, WB, pivots_sains, equation, gardes);
}

void M6_MAT_K_RESOUDRE_BLOC(std::span<double> vecteurs, int nv, int& ier, VUES::VueK KB, VUES::VueV WB,
                            bool& pivots_sains, int& equation) {
  if (!LOC_K_FACTORISEE(ier, KB, WB, pivots_sains, equation)) return;
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  const M6_Ordre o = LOC_ORDRE(KB, D_IKA_ORDRE_K);
  const std::size_t neq = k.diag.size(), n = MAT_SYM_CIEL::MAT_SYM_TRAVAIL_BLOC(neq, nv);
  try {
    if (M6_TRAVAIL_BLOC.size() < n) {
      // Taken anew (its contents are not kept), on large pages: its first
      // touch by 4 kB pages is slow.
      std::vector<double> w;
      w.reserve(n);
      VUES::VUES_GRANDES_PAGES(w.data(), n * sizeof(double));
      w.resize(n);
      M6_TRAVAIL_BLOC = std::move(w);
    }
    M6_INTERNE_BLOC.resize(o.identite() ? 0 : neq);
  } catch (const std::bad_alloc&) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  for (std::size_t e = 0; e < M6_INTERNE_BLOC.size(); ++e)
    M6_INTERNE_BLOC[e] = std::size_t(o.interne(std::int64_t(e) + 1) - 1);
  MAT_SYM_CIEL::MAT_SYM_RESOUDRE_BLOC(k.diag, k.sup, k.pt, vecteurs, nv, M6_INTERNE_BLOC, M6_TRAVAIL_BLOC);
}

void QOR_M6_MAT_K_SAUVER_FN(int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = M6_OK;
  const auto sm = LOC_ADRESSES_VECT(KB, WB);
  if (sm.empty()) {
    ier = M6_K_SANS_SECOND_MEMBRE;
    return;
  }
  std::int32_t index = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(std::int32_t(sm.size()), index, KB, WB, ier);
  if (ier != 0) return;
  KB(D_IVA_SAUV_2ND_K) = index;
  const auto copie = M0_TAB_DOUBLES(WB, index, std::int64_t(sm.size()));
  std::copy(sm.begin(), sm.end(), copie.begin());
}

void QOR_M6_MAT_K_RAPPELER_FN(int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = M6_OK;
  const std::int32_t index = KB.lire(D_IVA_SAUV_2ND_K);
  if (index <= 0) {
    ier = M6_K_RIEN_A_RAPPELER;
    return;
  }
  const auto sm = LOC_ADRESSES_VECT(KB, WB);
  if (sm.empty()) {
    ier = M6_K_SANS_SECOND_MEMBRE;
    return;
  }
  const auto copie = M0_TAB_DOUBLES(WB, index, std::int64_t(sm.size()));
  std::copy(copie.begin(), copie.end(), sm.begin());
}

void M6_MAT_K_OUBLIER_RENDUS(VUES::VueK KB) {
  using QOR_M0_MEMOIRE::M0_DOUBLES_RENDUS;
  if (M0_DOUBLES_RENDUS(KB.lire(D_IVA_SAUV_2ND_K), KB)) KB(D_IVA_SAUV_2ND_K) = 0;
  // K's arrays are in the order of its order table: without it they are
  // nothing either.
  if (QOR_M0_MEMOIRE::M0_ENTIERS_RENDUS(KB.lire(D_BLOC_K + BM_IKA_PT_DEB_COLS), KB) ||
      M0_DOUBLES_RENDUS(KB.lire(D_BLOC_K + BM_IVA_V_SUP), KB) ||
      M0_DOUBLES_RENDUS(KB.lire(D_BLOC_K + BM_IVA_V_DIAG), KB) ||
      QOR_M0_MEMOIRE::M0_ENTIERS_RENDUS(KB.lire(D_IKA_ORDRE_K), KB)) {
    KB(D_BLOC_K + BM_IKA_PT_DEB_COLS) = 0;
    KB(D_BLOC_K + BM_CAP_PT) = 0;
    KB(D_BLOC_K + BM_CAP_PROFIL) = 0;
    KB(D_IKA_ORDRE_K) = 0;
  }
  if (M0_DOUBLES_RENDUS(KB.lire(D_BLOC_K + BM_IVA_2ND_MEMBRE), KB)) KB(D_BLOC_K + BM_CAP_2ND_MEMBRE) = 0;
}

void GEN_MAT_DN(std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB) {
  GEN_MAT_TAB_DN(dn, std::span<const std::int32_t>(&rang, 1), KB, WB);
}

void GEN_MAT_TAB_DN(std::span<double> tab_dn, std::span<const std::int32_t> rgs, VUES::VueK KB,
                    VUES::VueV WB) {
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB));
  const auto sm = LOC_ADRESSES_VECT(KB, WB);
  if (sm.empty()) {  // K never built: no solution to read
    std::fill(tab_dn.begin(), tab_dn.end(), 0.0);
    return;
  }
  for (std::size_t i = 0; i < rgs.size(); ++i)
    for (std::size_t d = 0; d < ndl; ++d) tab_dn[i * ndl + d] = sm[ndl * std::size_t(rgs[i] - 1) + d];
}

// ---- products and copies -----------------------------------------------------------

void QOR_M6_MAT_K_MULTIPLIER(std::span<const double> x, std::span<double> y, VUES::VueK KB,
                             VUES::VueV WB) {
  M6_MULTIPLIER_MAT(x, y, 1, KB, WB, D_BLOC_K);
}
void QOR_M6_MAT_K_MULTIPLIER_MAT(std::span<const double> x, std::span<double> y, int nv,
                                 VUES::VueK KB, VUES::VueV WB) {
  M6_MULTIPLIER_MAT(x, y, nv, KB, WB, D_BLOC_K);
}
void QOR_M6_MAT_KC_MULTIPLIER(std::span<const double> x, std::span<double> y, VUES::VueK KB,
                              VUES::VueV WB) {
  M6_MULTIPLIER_MAT(x, y, 1, KB, WB, D_BLOC_KC);
}
MAT_SYM_CIEL::MatSymCreuse M6_MAT_CREUSE(bool kc, VUES::VueK KB, VUES::VueV WB) {
  const int bloc = kc ? D_BLOC_KC : D_BLOC_K;
  const M6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  const M6_Ordre o = LOC_ORDRE(KB, LOC_MOT_ORDRE(bloc));
  const std::size_t neq = std::size_t(std::max<std::int64_t>(m.neq, 0));
  if (m.pt.empty() || m.diag.empty()) {  // never built: a zero matrix
    MAT_SYM_CIEL::MatSymCreuse a;
    a.diag.assign(neq, 0.0);
    a.debut.assign(neq + 1, 0);
    return a;
  }
  // externe[internal equation] = its equation (0-based).
  std::vector<std::size_t> externe(neq);
  for (std::size_t e = 1; e <= neq; ++e) externe[std::size_t(o.interne(std::int64_t(e))) - 1] = e - 1;
  return MAT_SYM_CIEL::MAT_SYM_CREUSE(m.diag, m.sup, m.pt, externe);
}

void QOR_M6_MAT_KC_MULTIPLIER_MAT(std::span<const double> x, std::span<double> y, int nv,
                                  VUES::VueK KB, VUES::VueV WB) {
  M6_MULTIPLIER_MAT(x, y, nv, KB, WB, D_BLOC_KC);
}

void M6_MAT_K_COPIER_KC(VUES::VueK KB, VUES::VueV WB, int& ier) {
  // KC must have been sized in K's present order.
  const M6_Ordre ok = LOC_ORDRE(KB, D_IKA_ORDRE_K), okc = LOC_ORDRE(KB, D_IKA_ORDRE_KC);
  if (ok.identite() != okc.identite() || !std::equal(ok.nouveau.begin(), ok.nouveau.end(), okc.nouveau.begin(), okc.nouveau.end())) {
    ier = M6_PROFILS_INCOMPATIBLES;
    return;
  }
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  M6_ADDITIONNER(k, k, 1.0, 0.0, LOC_ADRESSES_MAT(KB, WB, D_BLOC_KC), ier);
}

void M6_MAT_K_TABLEAUX(TableauxK& k, int& ier, VUES::VueK KB, VUES::VueV WB) {
  k = TableauxK{};
  const M6_Matrice m = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  if (m.pt.empty() || m.diag.empty()) {
    ier = M6_K_SANS_SECOND_MEMBRE;
    return;
  }
  if (KB.lire(D_BLOC_K + BM_A_FACTORISER) != 1) {
    ier = M6_K_FACTORISEE;
    return;
  }
  ier = M6_OK;
  k = {m.pt, m.diag, m.sup};
}

void M6_MAT_K_AJOUTER_KG(VUES::VueK KB, VUES::VueV WB, int& ier) {
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  M6_ADDITIONNER(k, LOC_ADRESSES_MAT(KB, WB, D_BLOC_KG), 1.0, 1.0, k, ier);
}

}  // namespace QOR_M6_MATRICE
