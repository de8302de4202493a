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
#include <cmath>
#include <limits>

#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace QOR_M6_MATRICE {

using namespace QOR_M1_STRUCTURE;

namespace {

using QOR_M0_MEMOIRE::M0_TAB_DOUBLES;
using QOR_M0_MEMOIRE::M0_TAB_ENTIERS;

// The arrays of the matrix whose block starts at word `bloc`.
struct M6_Matrice {
  std::int64_t neq = 0;
  std::span<std::int32_t> pt;  // NEQ + 1 pointers (heights while sizing)
  std::span<double> diag;      // NEQ
  std::span<double> sup;       // NTERMS
};

M6_Matrice LOC_ADRESSES_MAT(VUES::VueK KB, VUES::VueV WB, int bloc) {
  M6_Matrice m;
  m.neq = LOC_NBRE_EQUATIONS(KB);
  m.pt = M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), m.neq + 1);
  if (m.pt.empty()) return m;
  m.diag = M0_TAB_DOUBLES(WB, KB.lire(bloc + BM_IVA_V_DIAG), m.neq);
  m.sup = M0_TAB_DOUBLES(WB, KB.lire(bloc + BM_IVA_V_SUP), std::int64_t(m.pt[m.neq]) - 1);
  return m;
}

// K's right-hand side (empty when K has none).
std::span<double> LOC_ADRESSES_VECT(VUES::VueK KB, VUES::VueV WB) {
  const std::int64_t neq = LOC_NBRE_EQUATIONS(KB);
  if (KB.lire(D_BLOC_K + BM_CAP_2ND_MEMBRE) < neq) return {};
  return M0_TAB_DOUBLES(WB, KB.lire(D_BLOC_K + BM_IVA_2ND_MEMBRE), neq);
}

void M6_ALLOUER_DEB_COLS(VUES::VueK KB, int bloc, int& ier) {
  ier = M6_OK;
  const std::int32_t n = LOC_NBRE_EQUATIONS(KB) + 1;
  if (KB.lire(bloc + BM_CAP_PT) >= n) {
    QOR_M0_MEMOIRE::M0_MAZ_TAB_ENTIERS(KB.depuis(KB.lire(bloc + BM_IKA_PT_DEB_COLS)), n);
  } else {
    std::int32_t index = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(n, index, KB, ier);
    if (ier != 0) return;
    KB(bloc + BM_IKA_PT_DEB_COLS) = index;
    KB(bloc + BM_CAP_PT) = n;
  }
  KB(bloc + BM_A_FACTORISER) = 1;
}

void M6_MAJ_H_COLS(std::span<const std::int32_t> rgs, VUES::VueK KB, int bloc) {
  const std::int64_t neq = LOC_NBRE_EQUATIONS(KB);
  MAT_SYM_CIEL::MAT_SYM_MAJ_H_COLS(QOR_M1_NDL(KB), rgs,
                                   M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), neq + 1));
}

// Takes n zeroed reals into the word `mot`, or zeroes the n reals it points to.
void M6_PRENDRE_OU_EFFACER(bool reprendre, std::int32_t n, int mot, VUES::VueK KB, VUES::VueV WB,
                           int& ier) {
  if (reprendre) {
    QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(WB.depuis(KB.lire(mot)), n);
    return;
  }
  std::int32_t index = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(n, index, KB, WB, ier);
  if (ier == 0) KB(mot) = index;
}

// Pointers, then profile and diagonal, then right-hand side. The old profile
// and diagonal are reused only when the new profile fits before the old
// diagonal (they were taken one after the other).
void M6_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int bloc, int& ier) {
  ier = M6_OK;
  const std::int32_t neq = LOC_NBRE_EQUATIONS(KB);
  std::int64_t nterms = 0;
  MAT_SYM_CIEL::MAT_SYM_FIN_MAJ_H_COLS(
      neq, M0_TAB_ENTIERS(KB, KB.lire(bloc + BM_IKA_PT_DEB_COLS), neq + 1), nterms);
  if (nterms + neq > std::numeric_limits<std::int32_t>::max()) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  const std::int32_t nt = std::int32_t(nterms);
  const bool reprendre = KB.lire(bloc + BM_CAP_PROFIL) >= nt + neq &&
                         std::int64_t(KB.lire(bloc + BM_IVA_V_SUP)) + nt <= KB.lire(bloc + BM_IVA_V_DIAG);
  M6_PRENDRE_OU_EFFACER(reprendre, nt, bloc + BM_IVA_V_SUP, KB, WB, ier);
  if (ier != 0) return;
  M6_PRENDRE_OU_EFFACER(reprendre, neq, bloc + BM_IVA_V_DIAG, KB, WB, ier);
  if (ier != 0) return;
  if (!reprendre) KB(bloc + BM_CAP_PROFIL) = nt + neq;
  const bool reprendre_sm = KB.lire(bloc + BM_CAP_2ND_MEMBRE) >= neq;
  M6_PRENDRE_OU_EFFACER(reprendre_sm, neq, bloc + BM_IVA_2ND_MEMBRE, KB, WB, ier);
  if (ier != 0) return;
  if (!reprendre_sm) KB(bloc + BM_CAP_2ND_MEMBRE) = neq;
}

void M6_MULTIPLIER_MAT(std::span<const double> x, std::span<double> y, int nv, VUES::VueK KB,
                       VUES::VueV WB, int bloc) {
  const M6_Matrice m = LOC_ADRESSES_MAT(KB, WB, bloc);
  const std::size_t neq = std::size_t(m.neq);
  for (int c = 0; c < nv; ++c)
    MAT_SYM_CIEL::MAT_SYM_MULTIPLIER(m.diag, m.sup, m.pt, x.subspan(c * neq, neq), y.subspan(c * neq, neq));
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
  KB(D_BLOC_K + BM_CAP_PT) = 0;
  KB(D_BLOC_K + BM_CAP_PROFIL) = 0;
  KB(D_BLOC_K + BM_CAP_2ND_MEMBRE) = 0;
  KB(D_BASE_RES_APPUIS) = 0;
}

void M6_MAT_K_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier) { M6_ALLOUER_DEB_COLS(KB, D_BLOC_K, ier); }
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
void M6_MAT_KC_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier) {
  M6_FIN_MAJ_H_COLS(KB, WB, D_BLOC_KC, ier);
}

// ---- assembly ----------------------------------------------------------------

void GEN_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs, std::span<const double> mr_blocs,
                           VUES::VueK KB, VUES::VueV WB) {
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_MR_BLOCS(rgs, QOR_M1_NDL(KB), mr_blocs, k.diag, k.sup, k.pt);
}

void GEN_ASSEMBLE_MR(std::int32_t rang, std::span<const double> mr, VUES::VueK KB, VUES::VueV WB) {
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  // The matrix's own extent gives the block size; one block, one node.
  const int ndl = int(std::lround(std::sqrt(double(mr.size()))));
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t>(&rang, 1), ndl, mr, k.diag,
                                          k.sup, k.pt);
}

void M6_MAT_K_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB) {
  for (double& v : LOC_ADRESSES_VECT(KB, WB)) v = 0.0;
}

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
  std::size_t eq = 0;
  for (std::size_t i = 1; i < diag.size(); ++i)
    if (diag[i] > diag[eq]) eq = i;
  return double(eq + 1);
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
  for (std::size_t i = 0; i < diag.size(); ++i) {
    if (diag[i] == 0.0) {
      diag[i] = 1.0;
    } else if (!(diag[i] > 0.0) && ier == M6_OK) {
      ier = M6_K_DIAGONALE_NEGATIVE;
      if (eq_negative != nullptr) *eq_negative = int(i + 1);
    }
  }
}

// ---- solve -----------------------------------------------------------------------

void M6_MAT_K_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& pivots_sains, int& equation) {
  using namespace MAT_SYM_CIEL;
  pivots_sains = true;
  const int etat = KB.lire(D_BLOC_K + BM_A_FACTORISER);
  if (etat < 0) {  // left partly reduced by a failed factorisation
    ier = M6_K_SINGULIERE;
    equation = -etat;
    return;
  }
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  if (k.pt.empty() || LOC_ADRESSES_VECT(KB, WB).empty()) {  // K never built: nothing to solve
    ier = M6_K_SANS_SECOND_MEMBRE;
    return;
  }
  if (etat != 0) {
    int code = 0, eq = 0;
    BilanPivots bilan;
    MAT_SYM_TRIANGULARISER(k.diag, k.sup, k.pt, code, eq, &bilan);
    if (code == MAT_SYM_SANS_TRAVAIL) {  // no work vector: K untouched, no pivot at fault
      ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
      return;
    }
    if (code != MAT_SYM_OK && code != MAT_SYM_PIVOT_FAIBLE) {
      ier = M6_K_SINGULIERE;
      equation = eq;
      if (code == MAT_SYM_SINGULIERE && eq > 1) KB(D_BLOC_K + BM_A_FACTORISER) = -eq;
      return;
    }
    if (code == MAT_SYM_PIVOT_FAIBLE) {
      pivots_sains = false;
      equation = eq;
    }
    if (bilan.nb_negatifs > 0) {
      pivots_sains = false;
      equation = bilan.eq_negatif;
    }
    KB(D_BLOC_K + BM_A_FACTORISER) = 0;
  }
  ier = M6_OK;
  MAT_SYM_RESOUDRE(k.diag, k.sup, k.pt, LOC_ADRESSES_VECT(KB, WB));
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
  if (QOR_M0_MEMOIRE::M0_ENTIERS_RENDUS(KB.lire(D_BLOC_K + BM_IKA_PT_DEB_COLS), KB) ||
      M0_DOUBLES_RENDUS(KB.lire(D_BLOC_K + BM_IVA_V_SUP), KB) ||
      M0_DOUBLES_RENDUS(KB.lire(D_BLOC_K + BM_IVA_V_DIAG), KB)) {
    KB(D_BLOC_K + BM_IKA_PT_DEB_COLS) = 0;
    KB(D_BLOC_K + BM_CAP_PT) = 0;
    KB(D_BLOC_K + BM_CAP_PROFIL) = 0;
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
void QOR_M6_MAT_KC_MULTIPLIER_MAT(std::span<const double> x, std::span<double> y, int nv,
                                  VUES::VueK KB, VUES::VueV WB) {
  M6_MULTIPLIER_MAT(x, y, nv, KB, WB, D_BLOC_KC);
}

void M6_MAT_K_COPIER_KC(VUES::VueK KB, VUES::VueV WB, int& ier) {
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  M6_ADDITIONNER(k, k, 1.0, 0.0, LOC_ADRESSES_MAT(KB, WB, D_BLOC_KC), ier);
}

void M6_MAT_K_AJOUTER_KG(VUES::VueK KB, VUES::VueV WB, int& ier) {
  const M6_Matrice k = LOC_ADRESSES_MAT(KB, WB, D_BLOC_K);
  M6_ADDITIONNER(k, LOC_ADRESSES_MAT(KB, WB, D_BLOC_KG), 1.0, 1.0, k, ier);
}

}  // namespace QOR_M6_MATRICE
