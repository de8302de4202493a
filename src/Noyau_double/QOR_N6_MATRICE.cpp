// QOR_N6_MATRICE: M and MC in the kernel zone (see the header).
#include "Noyau_double/QOR_N6_MATRICE.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"

namespace QOR_N6_MATRICE {

using namespace QOR_M1_STRUCTURE;
using QOR_M0_MEMOIRE::M0_TAB_DOUBLES;
using QOR_M0_MEMOIRE::M0_TAB_ENTIERS;

namespace {

// M and MC are held in K's equation order (K's node renumbering): masses
// couple only nodes that bars join, so M's profile follows K's narrow band
// whatever the numbering of the nodes, and a product by M is a sweep of
// contiguous columns of that band. Vectors and equations given in and out
// stay in the equation numbering; the permutation is applied at the edges.
constexpr bool M_ORDRE_K = true;

using N6_Matrice = TableauxBloc;

// The arrays of the matrix whose block starts at word `bloc` (empty spans
// before its first build).
N6_Matrice LOC_ADRESSES_MAT(VUES::VueK KB, VUES::VueV WB, int bloc) {
  N6_Matrice m;
  m.neq = N6_NBRE_EQUATIONS(KB);
  if (KB.lire(bloc + BM_CAP_PT) < m.neq + 1) return m;
  m.pt = M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), m.neq + 1);
  if (KB.lire(bloc + BM_CAP_PROFIL) < m.neq) return m;
  m.diag = M0_TAB_DOUBLES(WB, KB.lire(bloc + BM_IVA_V_DIAG), m.neq);
  m.sup = M0_TAB_DOUBLES(WB, KB.lire(bloc + BM_IVA_V_SUP), std::int64_t(m.pt[std::size_t(m.neq)]) - 1);
  if (KB.lire(bloc + BM_CAP_2ND_MEMBRE) >= m.neq)
    m.sm = M0_TAB_DOUBLES(WB, KB.lire(bloc + BM_IVA_2ND_MEMBRE), m.neq);
  return m;
}

void N6_ALLOUER_DEB_COLS(VUES::VueK KB, int bloc, int& ier) {
  ier = N6_OK;
  QOR_M0_MEMOIRE::M0_ENTIERS_REPRIS_OU_PRIS(N6_NBRE_EQUATIONS(KB) + 1, bloc + BM_IKA_PT_DEB_COLS,
                                            bloc + BM_CAP_PT, KB, ier);
  if (ier != 0) return;
  KB(bloc + BM_A_FACTORISER) = 1;
}

// The node ranks of an element as the matrix holds them: K's internal ranks
// for a matrix in K's order, the ranks themselves otherwise.
std::vector<std::int32_t> N6_RANGS(std::span<const std::int32_t> rgs, VUES::VueK KB, bool ordre_k) {
  std::vector<std::int32_t> r(rgs.begin(), rgs.end());
  if (ordre_k)
    for (auto& v : r) v = QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(v, KB);
  return r;
}

void N6_MAJ_H_COLS(std::span<const std::int32_t> rgs, VUES::VueK KB, int bloc, bool ordre_k = false) {
  const std::int64_t neq = N6_NBRE_EQUATIONS(KB);
  MAT_SYM_CIEL::MAT_SYM_MAJ_H_COLS(QOR_M1_NDL(KB), N6_RANGS(rgs, KB, ordre_k),
                                   M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), neq + 1));
}

// Equation of the matrix holding equation e (1-based) of the numbering.
std::size_t N6_EQ(std::size_t e, int ndl, VUES::VueK KB, bool ordre_k) {
  if (!ordre_k) return e;
  const std::size_t d = std::size_t(ndl);
  return d * std::size_t(QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(std::int32_t((e - 1) / d + 1), KB) - 1) +
         (e - 1) % d + 1;
}

// The same for every equation at once (0-based both ways): one look-up of
// K's order per node, not per equation and column.
std::vector<std::size_t> N6_PERMUTATION(std::size_t neq, int ndl, VUES::VueK KB) {
  std::vector<std::size_t> p(neq);
  const std::size_t d = std::size_t(ndl);
  for (std::size_t n = 0; n < neq / d; ++n) {
    const std::size_t r = std::size_t(QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(std::int32_t(n + 1), KB) - 1);
    for (std::size_t c = 0; c < d; ++c) p[n * d + c] = r * d + c;
  }
  return p;
}

// M's diagonal in the equation numbering (empty before a build).
std::vector<double> N6_DIAG_M_NUMEROTATION(VUES::VueK KB, VUES::VueV WB) {
  const auto diag = LOC_ADRESSES_MAT(KB, WB, D_BLOC_M).diag;
  std::vector<double> d(diag.size());
  if (diag.empty()) return d;
  const auto p = N6_PERMUTATION(diag.size(), QOR_M1_NDL(KB), KB);
  for (std::size_t e = 0; e < d.size(); ++e) d[e] = diag[M_ORDRE_K ? p[e] : e];
  return d;
}

// Pointers, then profile and diagonal (taken one after the other, so reused
// only when the new profile fits before the old diagonal), then the
// right-hand side. A capacity word changes once all its tables are had.
void N6_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int bloc, int& ier) {
  ier = N6_OK;
  const std::int32_t neq = N6_NBRE_EQUATIONS(KB);
  std::int64_t nterms = 0;
  MAT_SYM_CIEL::MAT_SYM_FIN_MAJ_H_COLS(neq, M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), neq + 1),
                                       nterms);
  if (nterms + neq > std::numeric_limits<std::int32_t>::max()) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  const std::int32_t nt = std::int32_t(nterms);
  const bool reprendre = KB.lire(bloc + BM_CAP_PROFIL) >= nt + neq &&
                         std::int64_t(KB.lire(bloc + BM_IVA_V_SUP)) + nt <= KB.lire(bloc + BM_IVA_V_DIAG);
  if (!reprendre) KB(bloc + BM_CAP_PROFIL) = 0;
  QOR_M0_MEMOIRE::M0_DOUBLES_REPRIS_OU_PRIS(reprendre, nt, bloc + BM_IVA_V_SUP, KB, WB, ier);
  if (ier != 0) return;
  QOR_M0_MEMOIRE::M0_DOUBLES_REPRIS_OU_PRIS(reprendre, neq, bloc + BM_IVA_V_DIAG, KB, WB, ier);
  if (ier != 0) return;
  if (!reprendre) KB(bloc + BM_CAP_PROFIL) = nt + neq;
  const bool reprendre_sm = KB.lire(bloc + BM_CAP_2ND_MEMBRE) >= neq;
  QOR_M0_MEMOIRE::M0_DOUBLES_REPRIS_OU_PRIS(reprendre_sm, neq, bloc + BM_IVA_2ND_MEMBRE, KB, WB, ier);
  if (ier != 0) return;
  if (!reprendre_sm) KB(bloc + BM_CAP_2ND_MEMBRE) = neq;
}

}  // namespace

int N6_NBRE_EQUATIONS(VUES::VueK KB) { return KB.lire(D_MAX_NOEUDS) * QOR_M1_NDL(KB); }

std::vector<std::size_t> N6_ORDRE_K(VUES::VueK KB) {
  return N6_PERMUTATION(std::size_t(N6_NBRE_EQUATIONS(KB)), QOR_M1_NDL(KB), KB);
}

TableauxBloc N6_BLOC_TABLEAUX(int bloc, VUES::VueK KB, VUES::VueV WB) { return LOC_ADRESSES_MAT(KB, WB, bloc); }

// The profile and the diagonal are taken one after the other: the profile's
// area runs up to the diagonal.
std::span<double> N6_BLOC_PROFIL_RESERVE(int bloc, VUES::VueK KB, VUES::VueV WB) {
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  if (m.diag.empty()) return {};
  const std::int64_t debut = KB.lire(bloc + BM_IVA_V_SUP), diag = KB.lire(bloc + BM_IVA_V_DIAG);
  return M0_TAB_DOUBLES(WB, debut, std::max<std::int64_t>(std::int64_t(m.sup.size()), diag - debut));
}

// ---- any block ------------------------------------------------------------------------

void N6_BLOC_ALLOUER_DEB_COLS(int bloc, VUES::VueK KB, int& ier) { N6_ALLOUER_DEB_COLS(KB, bloc, ier); }
void N6_BLOC_MAJ_H_COLS(int bloc, std::span<const std::int32_t> rgs, VUES::VueK KB, bool ordre_k) {
  N6_MAJ_H_COLS(rgs, KB, bloc, ordre_k);
}
void N6_BLOC_FIN_MAJ_H_COLS(int bloc, VUES::VueK KB, VUES::VueV WB, int& ier) { N6_FIN_MAJ_H_COLS(KB, WB, bloc, ier); }

void N6_BLOC_MAJ_H_COLS_UNION(int bloc, std::initializer_list<int> autres, VUES::VueK KB) {
  const std::int64_t neq = N6_NBRE_EQUATIONS(KB);
  if (KB.lire(bloc + BM_CAP_PT) < neq + 1) return;
  const auto h = M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), neq + 1);
  for (int a : autres) {
    if (KB.lire(a + BM_CAP_PT) < neq + 1) continue;  // never built
    const auto pt = M0_TAB_ENTIERS(KB, KB.lire(a + BM_IKA_PT_DEB_COLS), neq + 1);
    if (pt.empty() || pt[std::size_t(neq)] < 1) continue;  // pointers not laid out
    for (std::int64_t j = 2; j <= neq; ++j)
      h[std::size_t(j - 1)] = std::max(h[std::size_t(j - 1)], pt[std::size_t(j)] - pt[std::size_t(j - 1)]);
  }
}

void N6_BLOC_ASSEMBLE_MR_BLOCS(int bloc, std::span<const std::int32_t> rgs, std::span<const double> mr_blocs,
                               VUES::VueK KB, VUES::VueV WB, bool ordre_k) {
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  if (m.diag.empty()) return;
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_MR_BLOCS(N6_RANGS(rgs, KB, ordre_k), QOR_M1_NDL(KB), mr_blocs, m.diag, m.sup,
                                          m.pt);
}

void N6_BLOC_ANNULE_MR(int bloc, std::int32_t rang, std::span<const bool> dirs_bloquees, VUES::VueK KB,
                       VUES::VueV WB, bool ordre_k) {
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  if (m.diag.empty()) return;
  const std::int32_t r = ordre_k ? QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(rang, KB) : rang;
  if (m.sup.empty())  // the diagonal alone: no column to visit
    MAT_SYM_CIEL::MAT_SYM_ANNULE_MR_BLOCS_D(r, dirs_bloquees, m.diag);
  else
    MAT_SYM_CIEL::MAT_SYM_ANNULE_MR_BLOCS(r, dirs_bloquees, m.diag, m.sup, m.pt);
}

void N6_BLOC_MULTIPLIER_MAT(int bloc, std::span<const double> u, std::span<double> v, int nv, VUES::VueK KB,
                            VUES::VueV WB, bool ordre_k) {
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  const std::size_t neq = std::size_t(m.neq);
  std::vector<double> ui, vi;
  std::vector<std::size_t> p;
  if (ordre_k && !m.diag.empty()) {
    ui.resize(neq);
    vi.resize(neq);
    p = N6_PERMUTATION(neq, QOR_M1_NDL(KB), KB);
  }
  for (std::size_t c = 0; c < std::size_t(std::max(nv, 0)); ++c) {
    const auto uc = u.subspan(c * neq, neq);
    const auto vc = v.subspan(c * neq, neq);
    if (m.diag.empty()) {  // never built: a zero matrix
      std::fill(vc.begin(), vc.end(), 0.0);
      continue;
    }
    if (!ordre_k) {
      MAT_SYM_CIEL::MAT_SYM_MULTIPLIER(m.diag, m.sup, m.pt, uc, vc);
      continue;
    }
    for (std::size_t e = 0; e < neq; ++e) ui[p[e]] = uc[e];
    MAT_SYM_CIEL::MAT_SYM_MULTIPLIER(m.diag, m.sup, m.pt, ui, vi);
    for (std::size_t e = 0; e < neq; ++e) vc[e] = vi[p[e]];
  }
}

MAT_SYM_CIEL::MatSymCreuse N6_BLOC_CREUSE(int bloc, VUES::VueK KB, VUES::VueV WB) {
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  const std::size_t neq = std::size_t(m.neq);
  if (m.diag.empty()) {  // never built: a zero matrix
    MAT_SYM_CIEL::MatSymCreuse a;
    a.diag.assign(neq, 0.0);
    a.debut.assign(neq + 1, 0);
    return a;
  }
  // externe[internal equation] = its equation number.
  const auto p = N6_PERMUTATION(neq, QOR_M1_NDL(KB), KB);
  std::vector<std::size_t> externe(neq);
  for (std::size_t e = 0; e < neq; ++e) externe[p[e]] = e;
  return MAT_SYM_CIEL::MAT_SYM_CREUSE(m.diag, m.sup, m.pt, externe);
}

double N6_BLOC_NB_DIAG_NON_NUL(int bloc, VUES::VueK KB, VUES::VueV WB) {
  double n = 0.0;
  for (double d : LOC_ADRESSES_MAT(KB, WB, bloc).diag)
    if (d != 0.0) n += 1.0;
  return n;
}

// ---- sizing and allocation ---------------------------------------------------------

void N6_MAT_M_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier) { N6_ALLOUER_DEB_COLS(KB, D_BLOC_M, ier); }
void N6_MAT_MC_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier) { N6_ALLOUER_DEB_COLS(KB, D_BLOC_MC, ier); }
void GEN_MAJ_H_COLS(std::span<const std::int32_t> rgs, VUES::VueK KB) {
  N6_MAJ_H_COLS(rgs, KB, D_BLOC_M, M_ORDRE_K);
}
void GEN_MAJ_H_COLS_1_NOEUD(std::int32_t rang, VUES::VueK KB) {
  N6_MAJ_H_COLS(std::span<const std::int32_t>(&rang, 1), KB, D_BLOC_M, M_ORDRE_K);
}
void GEN_MAJ_MC_H_COLS(std::span<const std::int32_t> rgs, VUES::VueK KB) {
  N6_MAJ_H_COLS(rgs, KB, D_BLOC_MC, M_ORDRE_K);
}
void GEN_MAJ_MC_H_COLS_1_NOEUD(std::int32_t rang, VUES::VueK KB) {
  N6_MAJ_H_COLS(std::span<const std::int32_t>(&rang, 1), KB, D_BLOC_MC, M_ORDRE_K);
}
void N6_MAT_M_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier) { N6_FIN_MAJ_H_COLS(KB, WB, D_BLOC_M, ier); }
void N6_MAT_MC_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier) {
  N6_FIN_MAJ_H_COLS(KB, WB, D_BLOC_MC, ier);
}
void N6_MAT_M_PROFIL_DIAGONAL(VUES::VueK KB, VUES::VueV WB, int& ier) {
  N6_ALLOUER_DEB_COLS(KB, D_BLOC_M, ier);  // heights zeroed
  if (ier == 0) N6_FIN_MAJ_H_COLS(KB, WB, D_BLOC_M, ier);
}

// ---- assembly ------------------------------------------------------------------------

void GEN_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs, std::span<const double> mr_blocs,
                           VUES::VueK KB, VUES::VueV WB) {
  N6_BLOC_ASSEMBLE_MR_BLOCS(D_BLOC_M, rgs, mr_blocs, KB, WB, M_ORDRE_K);
}

void N6_MAT_M_ASSEMBLE_DIAG(std::int32_t rang, std::span<const double> d, VUES::VueK KB, VUES::VueV WB) {
  const auto diag = LOC_ADRESSES_MAT(KB, WB, D_BLOC_M).diag;
  if (diag.empty()) return;
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB));
  const std::size_t r = std::size_t(M_ORDRE_K ? QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(rang, KB) : rang);
  for (std::size_t k = 0; k < ndl && k < d.size(); ++k) diag[(r - 1) * ndl + k] += d[k];
}

void N6_MAT_M_ANNULE_MR(std::int32_t rang, std::span<const bool> dirs_bloquees, VUES::VueK KB,
                        VUES::VueV WB) {
  N6_BLOC_ANNULE_MR(D_BLOC_M, rang, dirs_bloquees, KB, WB, M_ORDRE_K);
}

void N6_MAT_M_ANNULE_NOEUDS(std::span<const std::int32_t> rangs, std::span<const char> dirs_bloquees,
                            VUES::VueK KB, VUES::VueV WB) {
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, D_BLOC_M);
  const std::size_t neq = m.diag.size(), ndl = std::size_t(QOR_M1_NDL(KB));
  if (neq == 0 || rangs.empty() || dirs_bloquees.size() < rangs.size() * ndl) return;
  // The blocked equations of M.
  std::vector<char> bloquee(neq, 0);
  for (std::size_t i = 0; i < rangs.size(); ++i) {
    const std::int64_t r = M_ORDRE_K ? QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(rangs[i], KB) : rangs[i];
    if (r < 1 || std::size_t(r) * ndl > neq) continue;
    for (std::size_t d = 0; d < ndl; ++d)
      if (dirs_bloquees[i * ndl + d] != 0) bloquee[(std::size_t(r) - 1) * ndl + d] = 1;
  }
  MAT_SYM_CIEL::MAT_SYM_ANNULE_EQUATIONS(bloquee, m.diag, m.sup, m.pt);
}

// ---- products, counts and flags ---------------------------------------------------------

void QOR_N6_MAT_M_MULTIPLIER(std::span<const double> u, std::span<double> v, VUES::VueK KB,
                             VUES::VueV WB) {
  N6_BLOC_MULTIPLIER_MAT(D_BLOC_M, u, v, 1, KB, WB, M_ORDRE_K);
}

void QOR_N6_MAT_M_MULTIPLIER_MAT(std::span<const double> u, std::span<double> v, int nv, VUES::VueK KB,
                                 VUES::VueV WB) {
  N6_BLOC_MULTIPLIER_MAT(D_BLOC_M, u, v, nv, KB, WB, M_ORDRE_K);
}

double QOR_N6_MAT_M_NB_MASSE_NON_NUL(VUES::VueK KB, VUES::VueV WB) { return N6_BLOC_NB_DIAG_NON_NUL(D_BLOC_M, KB, WB); }

void QOR_N6_MAT_M_TAB_OK_DDL_MASSE(std::span<bool> tab, VUES::VueK KB, VUES::VueV WB) {
  std::fill(tab.begin(), tab.end(), false);
  const auto diag = N6_DIAG_M_NUMEROTATION(KB, WB);
  for (std::size_t e = 0; e < std::min(diag.size(), tab.size()); ++e) tab[e] = diag[e] != 0.0;
}

double N6_MAT_M_DIAG(int eq, VUES::VueK KB, VUES::VueV WB) {
  const auto diag = LOC_ADRESSES_MAT(KB, WB, D_BLOC_M).diag;
  if (eq < 1 || std::size_t(eq) > diag.size()) return 0.0;
  return diag[N6_EQ(std::size_t(eq), QOR_M1_NDL(KB), KB, M_ORDRE_K) - 1];
}

void QOR_N6_MAT_MDIAG_MULTIPLIER_MAT_CONDENSE(std::span<const std::int32_t> pt, std::span<double> a_diag,
                                              std::span<double> a_sup, std::span<const bool> ok, int& ier,
                                              VUES::VueK KB, VUES::VueV WB, bool ordre_k) {
  ier = N6_OK;
  const auto diag_m = LOC_ADRESSES_MAT(KB, WB, D_BLOC_M).diag;
  const std::vector<double> m =
      ordre_k ? std::vector<double>(diag_m.begin(), diag_m.end()) : N6_DIAG_M_NUMEROTATION(KB, WB);
  const std::size_t s = a_diag.size();
  if (s > m.size() || ok.size() < s || pt.size() < s + 1) {
    ier = N6_MATRICE_TROP_GRANDE;
    return;
  }
  for (std::size_t i = 0; i < s; ++i) a_diag[i] = ok[i] ? m[i] * m[i] * a_diag[i] : 0.0;
  for (std::size_t c = 1; c < s; ++c) {
    const std::size_t debut = std::size_t(pt[c]) - 1, fin = std::size_t(pt[c + 1]) - 1;
    const std::size_t haut = c - (fin - debut);  // top row of column c (0-based)
    for (std::size_t k = debut; k < fin; ++k) {
      const std::size_t r = haut + (k - debut);
      a_sup[k] = ok[r] ? m[c] * m[r] * a_sup[k] : 0.0;
    }
  }
}

// ---- MC system ----------------------------------------------------------------------------

void N6_MAT_M_COPIER_MC(VUES::VueK KB, VUES::VueV WB) {
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, D_BLOC_M);
  const N6_Matrice mc = LOC_ADRESSES_MAT(KB, WB, D_BLOC_MC);
  if (m.diag.empty() || mc.diag.empty()) return;
  int code = 0;
  MAT_SYM_CIEL::MAT_SYM_ADDITIONNER(m.diag, m.sup, m.pt, m.diag, m.sup, m.pt, 1.0, 0.0, mc.diag, mc.sup,
                                    mc.pt, code);
}

void N6_MAT_MC_CONDITIONNER(int& ier, VUES::VueK KB, VUES::VueV WB) { N6_BLOC_CONDITIONNER(D_BLOC_MC, ier, KB, WB); }

void N6_MAT_MC_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB) { N6_BLOC_MAZ_SECOND_MEMBRE(D_BLOC_MC, KB, WB); }

void N6_MAT_MC_ASSEMBLE_VECTEUR(std::int32_t rang, std::span<const double> vecteur, VUES::VueK KB,
                                VUES::VueV WB) {
  N6_BLOC_ASSEMBLE_VECTEUR(D_BLOC_MC, rang, vecteur, KB, WB);
}

void N6_MAT_MC_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains) {
  N6_BLOC_RESOUDRE(D_BLOC_MC, ier, KB, WB, pivots_sains);
}

void GEN_MAT_DN(std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB) {
  N6_BLOC_LIRE_DN(D_BLOC_MC, dn, rang, KB, WB);
}

// ---- any block held in K's order: right-hand side, conditioning, solve ------------------

void N6_BLOC_CONDITIONNER(int bloc, int& ier, VUES::VueK KB, VUES::VueV WB) {
  const auto diag = LOC_ADRESSES_MAT(KB, WB, bloc).diag;
  if (std::none_of(diag.begin(), diag.end(), [](double d) { return d > 0.0; })) {
    ier = N6_MC_SANS_DIAGONALE_POSITIVE;
    return;
  }
  ier = N6_OK;
  for (double& d : diag)
    if (!(d > 0.0)) d = 1.0;
}

void N6_BLOC_MAZ_SECOND_MEMBRE(int bloc, VUES::VueK KB, VUES::VueV WB) {
  for (double& v : LOC_ADRESSES_MAT(KB, WB, bloc).sm) v = 0.0;
}

void N6_BLOC_ASSEMBLE_VECTEUR(int bloc, std::int32_t rang, std::span<const double> vecteur, VUES::VueK KB,
                              VUES::VueV WB) {
  const auto sm = LOC_ADRESSES_MAT(KB, WB, bloc).sm;
  if (sm.empty()) return;
  const std::vector<std::int32_t> r = N6_RANGS(std::span<const std::int32_t>(&rang, 1), KB, true);
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_TAB_VECTS(r, QOR_M1_NDL(KB), vecteur, sm);
}

void N6_BLOC_RESOUDRE(int bloc, int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains) {
  using namespace MAT_SYM_CIEL;
  pivots_sains = true;
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  if (m.diag.empty() || m.sm.empty()) {  // never built
    ier = N6_MC_SINGULIERE;
    return;
  }
  const int etat = KB.lire(bloc + BM_A_FACTORISER);
  if (etat < 0) {  // left partly reduced by a failed factorisation
    ier = N6_MC_SINGULIERE;
    return;
  }
  if (etat != 0) {
    int code = 0, eq = 0;
    MAT_SYM_TRIANGULARISER(m.diag, m.sup, m.pt, code, eq);
    if (code == MAT_SYM_SANS_TRAVAIL) {
      ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
      return;
    }
    if (code != MAT_SYM_OK && code != MAT_SYM_PIVOT_FAIBLE) {
      // The arrays are partly reduced: refused until the matrix is built again.
      KB(bloc + BM_A_FACTORISER) = -1;
      ier = N6_MC_SINGULIERE;
      return;
    }
    pivots_sains = code == MAT_SYM_OK;
    KB(bloc + BM_A_FACTORISER) = 0;
  }
  ier = N6_OK;
  MAT_SYM_RESOUDRE(m.diag, m.sup, m.pt, m.sm);
}

void N6_BLOC_LIRE_DN(int bloc, std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB) {
  const auto sm = LOC_ADRESSES_MAT(KB, WB, bloc).sm;
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB));
  const std::int32_t r = sm.empty() ? rang : N6_RANGS(std::span<const std::int32_t>(&rang, 1), KB, true)[0];
  for (std::size_t d = 0; d < ndl && d < dn.size(); ++d)
    dn[d] = sm.empty() ? 0.0 : sm[ndl * std::size_t(r - 1) + d];
}

void N6_BLOC_ASSEMBLE_SECOND_MEMBRE(int bloc, std::span<const double> f, VUES::VueK KB, VUES::VueV WB) {
  const auto sm = LOC_ADRESSES_MAT(KB, WB, bloc).sm;
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB));
  if (ndl == 0) return;
  const std::size_t nn = std::min(f.size(), sm.size()) / ndl;
  for (std::size_t n = 0; n < nn; ++n) {
    const std::size_t rk = std::size_t(QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(std::int32_t(n + 1), KB) - 1);
    for (std::size_t d = 0; d < ndl; ++d) sm[ndl * rk + d] += f[ndl * n + d];
  }
}

void N6_BLOC_LIRE_SECOND_MEMBRE(int bloc, std::span<double> u, VUES::VueK KB, VUES::VueV WB) {
  const auto sm = LOC_ADRESSES_MAT(KB, WB, bloc).sm;
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB));
  if (ndl == 0) return;
  if (sm.empty()) {
    std::fill(u.begin(), u.end(), 0.0);
    return;
  }
  const std::size_t nn = std::min(u.size(), sm.size()) / ndl;
  for (std::size_t n = 0; n < nn; ++n) {
    const std::size_t interne = std::size_t(QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(std::int32_t(n + 1), KB) - 1);
    for (std::size_t d = 0; d < ndl; ++d) u[ndl * n + d] = sm[ndl * interne + d];
  }
}

// ---- bar blocks of an assembled matrix ----------------------------------------------------

void N6_BLOC_LIRE_BAR_MR_GLO(int bloc, int barre, std::span<double> mr_loc, VUES::VueK KB, VUES::VueV WB) {
  const int type = QOR_M1_TYPE_PB(KB);
  if (type != PB_PLAN && type != PB_ESPACE) return;  // a grid has no blocks
  const N6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  std::array<int, 2> rgs{};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(rgs, barre, KB);
  if (m.diag.empty() || rgs[0] <= 0 || rgs[1] <= 0) return;
  const std::int64_t n = QOR_M1_NDL(KB);
  const std::int64_t o[2] = {n * (QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(rgs[0], KB) - 1), n * (QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(rgs[1], KB) - 1)};
  // Term (r, c) of the stored triangle, 1-based; 0 above the column's profile.
  const auto terme = [&](std::int64_t r, std::int64_t c) {
    if (r == c) return m.diag[std::size_t(r - 1)];
    if (r > c) std::swap(r, c);
    const std::int64_t fin = m.pt[std::size_t(c)], h = fin - m.pt[std::size_t(c - 1)];
    return c - r <= h ? m.sup[std::size_t(fin - (c - r) - 1)] : 0.0;
  };
  const std::int64_t paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
  for (std::int64_t b = 0; b < 3; ++b)
    for (std::int64_t j = 1; j <= n; ++j)
      for (std::int64_t i = 1; i <= n; ++i)
        mr_loc[std::size_t(b * n * n + (j - 1) * n + (i - 1))] = terme(o[paires[b][0]] + i, o[paires[b][1]] + j);
}

}  // namespace QOR_N6_MATRICE
