// Storage of the reduced stiffness KR: its block of the descriptor, its full
// skyline profile, reuse of its areas from one build to the next, and the
// factorise-once solve.
//
// States of KR, kept in word 77 of its block:
//    1  built since the last factorisation (set by M6R_MAT_K_ALLOUER_DEB_COLS)
//    0  factorised: solves reuse the factors
//   -e  the factorisation stopped on a zero pivot at equation e: KR is partly
//       reduced and refused by every solve until it is built again
#include "Noyau_double/QOR_M6R_MATRICE.hpp"

#include <algorithm>
#include <cassert>

#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace QOR_M6R_MATRICE {
namespace {

using namespace QOR_M1_STRUCTURE;

// Order of the last build.
int M6R_N = 0;

// Words of KR's block.
constexpr int M6R_PT = D_BLOC_KR + BM_IKA_PT_DEB_COLS;
constexpr int M6R_SUP = D_BLOC_KR + BM_IVA_V_SUP;
constexpr int M6R_DIAG = D_BLOC_KR + BM_IVA_V_DIAG;
constexpr int M6R_2ND = D_BLOC_KR + BM_IVA_2ND_MEMBRE;
constexpr int M6R_CAP_PT = D_BLOC_KR + BM_CAP_PT;
constexpr int M6R_CAP_PROFIL = D_BLOC_KR + BM_CAP_PROFIL;
constexpr int M6R_CAP_2ND = D_BLOC_KR + BM_CAP_2ND_MEMBRE;
constexpr int M6R_A_FACTORISER = D_BLOC_KR + BM_A_FACTORISER;

// Profile length of the full upper triangle of order n.
std::int64_t M6R_NB_TERMES(std::int64_t n) { return n * (n - 1) / 2; }

using QOR_M0_MEMOIRE::M0_TAB_DOUBLES;
using QOR_M0_MEMOIRE::M0_TAB_ENTIERS;

struct M6R_Matrice {
  std::span<std::int32_t> pt;  // n + 1
  std::span<double> diag;      // n
  std::span<double> sup;       // n(n - 1)/2
  std::span<double> second;    // n
};

M6R_Matrice M6R_ADRESSES(VUES::VueK KB, VUES::VueV WB) {
  const std::int64_t n = M6R_N;
  return {M0_TAB_ENTIERS(KB, KB.lire(M6R_PT), n + 1), M0_TAB_DOUBLES(WB, KB.lire(M6R_DIAG), n),
          M0_TAB_DOUBLES(WB, KB.lire(M6R_SUP), M6R_NB_TERMES(n)),
          M0_TAB_DOUBLES(WB, KB.lire(M6R_2ND), n)};
}

}  // namespace

int M6R_NB_EQUATIONS() { return M6R_N; }

void M6R_MAT_K_ALLOUER_DEB_COLS(int n, VUES::VueK KB, int& ier) {
  ier = M6R_OK;
  M6R_N = std::max(n, 0);
  if (M6R_N < KB.lire(M6R_CAP_PT)) {
    QOR_M0_MEMOIRE::M0_MAZ_TAB_ENTIERS(KB.depuis(KB.lire(M6R_PT)), M6R_N + 1);
  } else {
    std::int32_t index = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(M6R_N + 1, index, KB, ier);
    if (ier != 0) return;
    KB(M6R_PT) = index;
    KB(M6R_CAP_PT) = M6R_N + 1;
  }
  KB(M6R_A_FACTORISER) = 1;
}

void M6R_MAT_K_MAJ_H_COLS(VUES::VueK KB) {
  const auto pt = M0_TAB_ENTIERS(KB, KB.lire(M6R_PT), std::int64_t(M6R_N) + 1);
  for (int j = 1; j <= M6R_N; ++j) pt[std::size_t(j - 1)] = j - 1;
}

void M6R_MAT_K_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier) {
  ier = M6R_OK;
  const int n = M6R_N;
  std::int64_t np = 0;
  MAT_SYM_CIEL::MAT_SYM_FIN_MAJ_H_COLS(n, M0_TAB_ENTIERS(KB, KB.lire(M6R_PT), std::int64_t(n) + 1),
                                       np);
  if (np + n > std::int64_t(INT32_MAX)) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  // np grows with n: a sum within the capacity fits both earlier areas.
  if (np + n > KB.lire(M6R_CAP_PROFIL)) {
    std::int32_t i_sup = 0, i_diag = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(std::int32_t(np), i_sup, KB, WB, ier);
    if (ier != 0) return;
    KB(M6R_SUP) = i_sup;
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(n, i_diag, KB, WB, ier);
    if (ier != 0) return;
    KB(M6R_DIAG) = i_diag;
    KB(M6R_CAP_PROFIL) = std::int32_t(np + n);
  } else {
    QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(WB.depuis(std::max(KB.lire(M6R_SUP), 1)), std::int32_t(np));
    QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(WB.depuis(std::max(KB.lire(M6R_DIAG), 1)), n);
  }
  if (n > KB.lire(M6R_CAP_2ND)) {
    std::int32_t i_2nd = 0;
    QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(n, i_2nd, KB, WB, ier);
    if (ier != 0) return;
    KB(M6R_2ND) = i_2nd;
    KB(M6R_CAP_2ND) = n;
  } else {
    QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(WB.depuis(std::max(KB.lire(M6R_2ND), 1)), n);
  }
}

// MAT(i, j) with i < j lands at V_SUP((j - 1)(j - 2)/2 + i) = PT(j) + i - 1.
void QOR_M6R_MAT_CONSTRUIRE_KR(std::span<const double> MAT, VUES::VueK KB, VUES::VueV WB,
                               int& ier) {
  ier = M6R_OK;
  const std::int64_t n = M6R_N;
  assert(MAT.size() >= std::size_t(n * n));
  const M6R_Matrice k = M6R_ADRESSES(KB, WB);
  const auto a = [&](std::int64_t i, std::int64_t j) { return MAT[std::size_t((j - 1) * n + i - 1)]; };
  for (std::int64_t i = 1; i <= n; ++i) k.diag[std::size_t(i - 1)] = a(i, i);
  if (n >= 1) k.pt[0] = 1;
  if (n >= 1) k.pt[1] = 1;
  std::size_t p = 0;
  for (std::int64_t j = 2; j <= n; ++j)
    for (std::int64_t i = 1; i < j; ++i) k.sup[p++] = a(i, j);
}

void M6R_MAT_K_CONDITIONNER(int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = M6R_OK;
  const auto diag = M6R_ADRESSES(KB, WB).diag;
  if (std::none_of(diag.begin(), diag.end(), [](double d) { return d > 0.0; })) {
    ier = M6R_SANS_DIAGONALE_POSITIVE;
    return;
  }
  for (double& d : diag)
    if (!(d > 0.0)) d = 1.0;
}

void M6R_MAT_K_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB) {
  const auto s = M6R_ADRESSES(KB, WB).second;
  std::fill(s.begin(), s.end(), 0.0);
}

void M6R_MAT_K_ASSEMBLE_VECTEUR(std::span<const std::int32_t> R, std::span<const double> VECTEUR,
                                VUES::VueK KB, VUES::VueV WB) {
  assert(VECTEUR.size() >= R.size());
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_TAB_VECTS(R, 1, VECTEUR, M6R_ADRESSES(KB, WB).second);
}

void M6R_MAT_K_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& conditionnement) {
  conditionnement = true;
  const int etat = KB.lire(M6R_A_FACTORISER);
  if (etat < 0) {  // partly reduced by a factorisation that stopped
    ier = M6R_SINGULIERE;
    return;
  }
  const M6R_Matrice k = M6R_ADRESSES(KB, WB);
  if (etat != 0) {
    int code = 0, equation = 0;
    MAT_SYM_CIEL::MAT_SYM_TRIANGULARISER(k.diag, k.sup, k.pt, code, equation);
    if (code == MAT_SYM_CIEL::MAT_SYM_PIVOT_FAIBLE) {
      conditionnement = false;
    } else if (code != MAT_SYM_CIEL::MAT_SYM_OK) {
      ier = M6R_SINGULIERE;
      // Only a stop on a pivot leaves the factors partly written.
      if (code == MAT_SYM_CIEL::MAT_SYM_SINGULIERE) KB(M6R_A_FACTORISER) = -std::max(equation, 1);
      return;
    }
    KB(M6R_A_FACTORISER) = 0;
  }
  ier = M6R_OK;
  MAT_SYM_CIEL::MAT_SYM_RESOUDRE(k.diag, k.sup, k.pt, k.second);
}

void GEN_MAT_TAB_DN(std::span<double> TAB_DN, std::span<const std::int32_t> TAB_RGS_NOEUDS,
                    VUES::VueK KB, VUES::VueV WB) {
  const auto s = M6R_ADRESSES(KB, WB).second;
  for (std::size_t i = 0; i < TAB_RGS_NOEUDS.size(); ++i)
    TAB_DN[i] = s[std::size_t(TAB_RGS_NOEUDS[i] - 1)];
}

}  // namespace QOR_M6R_MATRICE
