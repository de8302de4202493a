// QOR_Q6_MATRICE: the effective stiffness KT (see the header).
#include "Noyau_double/QOR_Q6_MATRICE.hpp"

#include <algorithm>
#include <array>

#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "Noyau_double/TIM_HHT_MOD.hpp"

namespace QOR_Q6_MATRICE {

namespace {

namespace N6 = QOR_N6_MATRICE;
using QOR_M1_STRUCTURE::D_BLOC_C;
using QOR_M1_STRUCTURE::D_BLOC_K;
using QOR_M1_STRUCTURE::D_BLOC_KT;
using QOR_M1_STRUCTURE::D_BLOC_M;

// The status of a sum: the result's profile area too short, or no work space.
int LOC_STATUT_SOMME(int code) {
  if (code == MAT_SYM_CIEL::MAT_SYM_OK) return Q6_OK;
  if (code == MAT_SYM_CIEL::MAT_SYM_PROFIL_INSUFFISANT) return QOR_M6_MATRICE::M6_PROFILS_INCOMPATIBLES;
  return QOR_CODES_NOYAU::NOY_MEMOIRE;
}

}  // namespace

void Q6_MAT_KT_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier) { N6::N6_BLOC_ALLOUER_DEB_COLS(D_BLOC_KT, KB, ier); }

void Q6_MAT_KT_MAJ_H_COLS_MR(VUES::VueK KB) { N6::N6_BLOC_MAJ_H_COLS_UNION(D_BLOC_KT, {D_BLOC_K, D_BLOC_M, D_BLOC_C}, KB); }

void Q6_MAT_KT_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier) {
  N6::N6_BLOC_FIN_MAJ_H_COLS(D_BLOC_KT, KB, WB, ier);
}

void Q6_MAT_KT_CONSTRUIRE(int methode, bool ok_lineaire, double dt, double& alpha, bool avec_c, VUES::VueK KB,
                          VUES::VueV WB, int& ier) {
  double beta = 0.0, gamma = 0.0;
  std::array<double, 8> a{};
  ier = Q6_OK;
  TIM_HHT_MOD::TIM_HHT_DEF_COEFFICIENT(methode, ok_lineaire, dt, alpha, beta, gamma, a, ier);
  if (ier != 0) return;
  const N6::TableauxBloc kt = N6::N6_BLOC_TABLEAUX(D_BLOC_KT, KB, WB);
  // The whole profile area: the sums lay KT's profile out anew in it.
  const std::span<double> sup = N6::N6_BLOC_PROFIL_RESERVE(D_BLOC_KT, KB, WB);
  if (kt.diag.empty()) return void(ier = Q6_MATRICE_ABSENTE);
  std::fill(kt.diag.begin(), kt.diag.end(), 0.0);
  std::fill(sup.begin(), sup.end(), 0.0);
  QOR_M6_MATRICE::TableauxK k;
  QOR_M6_MATRICE::M6_MAT_K_TABLEAUX(k, ier, KB, WB);
  if (ier != 0) return;
  const N6::TableauxBloc m = N6::N6_BLOC_TABLEAUX(D_BLOC_M, KB, WB);
  if (m.diag.empty()) return void(ier = Q6_MATRICE_ABSENTE);
  int code = 0;
  MAT_SYM_CIEL::MAT_SYM_ADDITIONNER(k.diag, k.sup, k.pt, m.diag, m.sup, m.pt, 1.0 + alpha, a[0], kt.diag, sup, kt.pt,
                                    code);
  ier = LOC_STATUT_SOMME(code);
  if (ier != 0 || !avec_c) return;
  const N6::TableauxBloc c = N6::N6_BLOC_TABLEAUX(D_BLOC_C, KB, WB);
  if (c.diag.empty()) return void(ier = Q6_MATRICE_ABSENTE);
  MAT_SYM_CIEL::MAT_SYM_ADDITIONNER(kt.diag, sup, kt.pt, c.diag, c.sup, c.pt, 1.0, a[1], kt.diag, sup, kt.pt, code);
  ier = LOC_STATUT_SOMME(code);
}

void Q6_MAT_K_CONDITIONNER(int& ier, VUES::VueK KB, VUES::VueV WB) { N6::N6_BLOC_CONDITIONNER(D_BLOC_KT, ier, KB, WB); }

void Q6_MAT_KT_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB) { N6::N6_BLOC_MAZ_SECOND_MEMBRE(D_BLOC_KT, KB, WB); }

void Q6_MAT_KT_ASSEMBLE_VECTEUR(std::int32_t rang, std::span<const double> vecteur, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_BLOC_ASSEMBLE_VECTEUR(D_BLOC_KT, rang, vecteur, KB, WB);
}

void Q6_MAT_KT_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& ok_facto) {
  N6::N6_BLOC_RESOUDRE(D_BLOC_KT, ier, KB, WB, ok_facto);
}

void GEN_MAT_DN(std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_BLOC_LIRE_DN(D_BLOC_KT, dn, rang, KB, WB);
}

void GEN_MAT_TAB_DN(std::span<double> tab_dn, std::span<const std::int32_t> rgs, VUES::VueK KB, VUES::VueV WB) {
  const std::size_t ndl = std::size_t(QOR_M1_STRUCTURE::QOR_M1_NDL(KB));
  for (std::size_t i = 0; i < rgs.size(); ++i) GEN_MAT_DN(tab_dn.subspan(i * ndl, ndl), rgs[i], KB, WB);
}

void Q6_MAT_KT_ASSEMBLE_SECOND_MEMBRE(std::span<const double> f, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_BLOC_ASSEMBLE_SECOND_MEMBRE(D_BLOC_KT, f, KB, WB);
}

void Q6_MAT_KT_LIRE_SECOND_MEMBRE(std::span<double> u, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_BLOC_LIRE_SECOND_MEMBRE(D_BLOC_KT, u, KB, WB);
}

}  // namespace QOR_Q6_MATRICE
