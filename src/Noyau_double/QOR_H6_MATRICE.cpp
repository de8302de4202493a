// QOR_H6_MATRICE: the build of M (see the header).
#include "Noyau_double/QOR_H6_MATRICE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"

namespace QOR_H6_MATRICE {

namespace {

using QOR_ROTB_BARRES::TAB2;
using QOR_ROTB_BARRES::TAB3;
namespace N6 = QOR_N6_MATRICE;

std::array<std::int32_t, 2> LOC_NOEUDS(int barre, VUES::VueK KB) {
  std::array<int, 2> n{0, 0};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(n, barre, KB);
  return {n[0], n[1]};
}

// Both nodes' NDL values lie within a vector of `taille` values.
bool LOC_DANS(const std::array<std::int32_t, 2>& n, std::size_t ndl, std::size_t taille) {
  return n[0] >= 1 && n[1] >= 1 && std::size_t(std::max(n[0], n[1])) * ndl <= taille;
}

bool LOC_NON_NUL(const std::vector<double>& v) {
  return std::any_of(v.begin(), v.end(), [](double x) { return x != 0.0; });
}

// Steps 1 to 4: the profile of the active bars and supports, zeroed tables
// (of M, or of MC).
void LOC_INIT_PROFIL(bool mc, int& ier, VUES::VueK KB, VUES::VueV WB) {
  (mc ? N6::N6_MAT_MC_ALLOUER_DEB_COLS : N6::N6_MAT_M_ALLOUER_DEB_COLS)(KB, ier);
  if (ier != 0) return;
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b)
    if (QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) (mc ? N6::GEN_MAJ_MC_H_COLS : N6::GEN_MAJ_H_COLS)(LOC_NOEUDS(b, KB), KB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j)
    if (QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB))
      (mc ? N6::GEN_MAJ_MC_H_COLS_1_NOEUD : N6::GEN_MAJ_H_COLS_1_NOEUD)(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB), KB);
  (mc ? N6::N6_MAT_MC_FIN_MAJ_H_COLS : N6::N6_MAT_M_FIN_MAJ_H_COLS)(KB, WB, ier);
}
void LOC_INIT_MATRICE_GLOBALE(int& ier, VUES::VueK KB, VUES::VueV WB) { LOC_INIT_PROFIL(false, ier, KB, WB); }

// Which mass entries of a bar a walk takes: all of them (M), those without
// mass eccentricity, those with one (the two products of the spectra).
enum class Entrees { toutes, sans_exc, avec_exc };

// The per-bar passes of the build on the pool's threads from this many bars,
// in slices of LOC_BARRES_TRANCHE bars.
constexpr int LOC_BARRES_FILS = 4096, LOC_BARRES_TRANCHE = 512;

// Blocks of one bar's masses and their global-axes form.
struct BlocsBarre {
  int ndl, dim;
  std::vector<double> mr, mrd, glb, tmp, exc;
  BlocsBarre(int n, int d)
      : ndl(n), dim(d), mr(std::size_t(n * n * 3)), mrd(mr.size()), glb(mr.size()), tmp(mr.size()),
        exc(std::size_t(2 * d)) {}
  TAB3<double> tab(std::vector<double>& v) const { return {v.data(), ndl, ndl, 3}; }
};

// x.glb := the sum over the bar's entries that `entrees` takes of their
// blocks (lumped when concentres) turned to global axes, each with the bar's
// frame, its eccentricities and the entry's own mass eccentricities. False
// when no taken entry has a non-zero matrix.
bool LOC_BLOCS_GLB(const QOR_S2_BARRES::SourceMasses& source, int b, bool concentres, Entrees entrees,
                   BlocsBarre& x, VUES::VueK KB, VUES::VueV WB) {
  std::fill(x.glb.begin(), x.glb.end(), 0.0);
  bool masse = false;
  for (int d = 1; d <= source.nb_masses_barre(b); ++d) {
    if (!QOR_S2_BARRES::S2_BAR_ENTREE_MR_LOC(source, b, d, x.mr, x.mrd, x.exc, KB, WB)) break;
    if (!LOC_NON_NUL(x.mr)) continue;
    if (entrees != Entrees::toutes && LOC_NON_NUL(x.exc) != (entrees == Entrees::avec_exc)) continue;
    const TAB2<const double> tab_exc(x.exc.data(), x.dim, 2);
    QOR_ROTB_BARRES::ROTB_MR_GLB(x.tab(x.tmp), b, x.tab(concentres ? x.mrd : x.mr), KB, WB, &tab_exc);
    for (std::size_t i = 0; i < x.glb.size(); ++i) x.glb[i] += x.tmp[i];
    masse = true;
  }
  return masse;
}

// The node-mass pass: each node once, through the first active bar that
// reaches it (a node no active bar reaches gets none); `action` receives the
// bar's node ranks and the blocks (global axes, block 2 zero) when not zero.
template <class Action>
void LOC_PARCOURIR_NOEUDS(const QOR_S2_BARRES::SourceMasses& source, std::vector<double>& mr, VUES::VueK KB,
                          Action&& action) {
  const std::size_t nn = std::size_t(std::max(QOR_M2_NOEUDS::M2_NOEUDS_MAX(KB), 0));
  const auto deja = std::make_unique<bool[]>(nn + 1);  // value-initialised: false
  const std::span<bool> flags(deja.get(), nn);
  int ier = 0;
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    const auto n = LOC_NOEUDS(b, KB);
    if (n[0] < 1 || n[1] < 1) continue;
    if (flags[std::size_t(n[0] - 1)] && flags[std::size_t(n[1] - 1)]) continue;
    std::fill(mr.begin(), mr.end(), 0.0);
    QOR_S2_BARRES::S2_NOEUD_MR_LOC(source, b, mr, flags, ier, KB);
    flags[std::size_t(n[0] - 1)] = flags[std::size_t(n[1] - 1)] = true;
    if (LOC_NON_NUL(mr)) action(n, mr);
  }
}

// Step 5: bar masses turned to global axes, then the node masses.
void LOC_ASSEMBLER_BARRES(const QOR_S2_BARRES::SourceMasses& source, bool& ok_masse, VUES::VueK KB,
                          VUES::VueV WB) {
  BlocsBarre x(QOR_M1_STRUCTURE::QOR_M1_NDL(KB), QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB));
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    if (!LOC_BLOCS_GLB(source, b, false, Entrees::toutes, x, KB, WB)) continue;
    ok_masse = true;
    N6::GEN_ASSEMBLE_MR_BLOCS(LOC_NOEUDS(b, KB), x.glb, KB, WB);
  }
  LOC_PARCOURIR_NOEUDS(source, x.mr, KB, [&](const std::array<std::int32_t, 2>& n, const std::vector<double>& mr) {
    ok_masse = true;
    N6::GEN_ASSEMBLE_MR_BLOCS(n, mr, KB, WB);
  });
}

// The diagonal terms of a lumped M, gathered before M is laid out: for each
// bar (then each node mass) in assembly order, its two node ranks and their
// NDL diagonal terms each.
struct DiagonaleM {
  std::vector<std::int32_t> rangs;
  std::vector<double> termes;
};

// True when the blocks MR(NDL, NDL, 3) of two distinct nodes put nothing off
// M's diagonal: block 2 zero, and blocks 1 and 3 zero above their diagonal
// (the assembly reads their upper triangle alone).
bool LOC_BLOCS_DIAGONAUX(const std::vector<double>& blocs, int ndl, const std::array<std::int32_t, 2>& n) {
  if (n[0] == n[1]) return false;
  const std::size_t t = std::size_t(ndl) * std::size_t(ndl);
  for (std::size_t k = 0; k < t; ++k)
    if (blocs[t + k] != 0.0) return false;
  for (std::size_t b : {std::size_t(0), 2 * t})
    for (std::size_t l = 1; l < std::size_t(ndl); ++l)
      for (std::size_t m = 0; m < l; ++m)
        if (blocs[b + m + l * std::size_t(ndl)] != 0.0) return false;
  return true;
}

// The diagonals of blocks 1 and 3 of MR(NDL, NDL, 3), NDL terms each, to
// diag(1 .. 2 NDL).
void LOC_DIAGONALES_BLOCS(const std::vector<double>& blocs, std::size_t ndl, double* diag) {
  const std::size_t t = ndl * ndl;
  for (std::size_t e = 0; e < 2; ++e)
    for (std::size_t k = 0; k < ndl; ++k) diag[e * ndl + k] = blocs[2 * e * t + k * ndl + k];
}

// Step 5 when every bar mass and node mass is diagonal in global axes (the
// lumped masses of bars along the axes): their diagonal terms, so that M
// holds its diagonal alone instead of K's whole profile. False, at the first
// term off the diagonal, when M needs its profile.
bool LOC_DIAGONALE(const QOR_S2_BARRES::SourceMasses& source, DiagonaleM& d, VUES::VueK KB, VUES::VueV WB) {
  const int ndl_i = QOR_M1_STRUCTURE::QOR_M1_NDL(KB), dim = QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB);
  BlocsBarre x(ndl_i, dim);
  const std::size_t ndl = std::size_t(x.ndl);
  const int nb = std::max(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), 0);
  const std::size_t nb_barres = std::size_t(nb);
  d.rangs.reserve(2 * nb_barres);
  d.termes.reserve(2 * nb_barres * ndl);
  const auto garder = [&](const double* diag, const std::array<std::int32_t, 2>& n) {
    for (std::size_t e = 0; e < 2; ++e) {
      d.rangs.push_back(n[e]);
      d.termes.insert(d.termes.end(), diag + e * ndl, diag + (e + 1) * ndl);
    }
  };
  // Each bar's blocks on the pool's threads (they only read the store and
  // the kernel), its two diagonals kept in its own row; then, in bar order,
  // the first bar off the diagonal ends the pass, the others are gathered.
  enum : char { SANS_MASSE, DIAGONALE, PLEINE };
  std::vector<char> etat(nb_barres, SANS_MASSE);
  std::vector<double> diagonales(nb_barres * 2 * ndl);
  const std::size_t fils = nb >= LOC_BARRES_FILS ? FILS_MOD::FILS_NOMBRE(0) : 1;
  FILS_MOD::FILS_PAR_INTERVALLES(nb, LOC_BARRES_TRANCHE, fils, [&](int b1, int b2) {
    BlocsBarre y(ndl_i, dim);
    for (int b = b1; b <= b2; ++b) {
      if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
      if (!LOC_BLOCS_GLB(source, b, false, Entrees::toutes, y, KB, WB)) continue;
      const std::size_t r = std::size_t(b - 1);
      if (!LOC_BLOCS_DIAGONAUX(y.glb, y.ndl, LOC_NOEUDS(b, KB))) {
        etat[r] = PLEINE;
        continue;
      }
      etat[r] = DIAGONALE;
      LOC_DIAGONALES_BLOCS(y.glb, ndl, &diagonales[2 * r * ndl]);
    }
  });
  for (std::size_t r = 0; r < nb_barres; ++r) {
    if (etat[r] == PLEINE) return false;
    if (etat[r] == DIAGONALE) garder(&diagonales[2 * r * ndl], LOC_NOEUDS(int(r) + 1, KB));
  }
  bool diagonale = true;
  std::vector<double> diag_noeuds(2 * ndl);
  LOC_PARCOURIR_NOEUDS(source, x.mr, KB, [&](const std::array<std::int32_t, 2>& n, const std::vector<double>& mr) {
    diagonale = diagonale && LOC_BLOCS_DIAGONAUX(mr, x.ndl, n);
    if (!diagonale) return;
    LOC_DIAGONALES_BLOCS(mr, ndl, diag_noeuds.data());
    garder(diag_noeuds.data(), n);
  });
  return diagonale;
}

// Step 6: the blocked directions of the active rigid supports lose their
// mass, every support in one pass over M.
void LOC_ASSEMBLER_APPUIS(VUES::VueK KB, VUES::VueV WB) {
  std::vector<std::int32_t> rangs;
  std::vector<char> dirs;
  QOR_M3_APPUIS::M3_APPUIS_RIGIDES_ACTIFS(KB, [&](int n, std::span<const bool> d) {
    rangs.push_back(n);
    for (bool b : d) dirs.push_back(b ? 1 : 0);
  });
  N6::N6_MAT_M_ANNULE_NOEUDS(rangs, dirs, KB, WB);
}

// The sums of the mass listing: each active bar's lumped blocks in global
// axes, the translation rows and columns of each end's own block.
void LOC_LISTER_BARRES(const QOR_S2_BARRES::SourceMasses& source, bool& ok_masse, std::span<double, 3> cumul,
                       VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB), dim = QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB);
  const int type = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  BlocsBarre x(ndl, dim);
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    if (!LOC_BLOCS_GLB(source, b, true, Entrees::toutes, x, KB, WB)) continue;
    ok_masse = true;
    if (type != QOR_TYPE_PB::PB_PLAN && type != QOR_TYPE_PB::PB_ESPACE) continue;
    // Block 1 is the origin's own block, block 3 the end's.
    for (int bloc : {1, 3})
      for (int d = 1; d <= dim; ++d)
        for (int c = 1; c <= dim; ++c)
          cumul[std::size_t(d - 1)] += x.glb[std::size_t((bloc - 1) * ndl * ndl + (c - 1) * ndl + (d - 1))];
  }
}

// True when an active rigid support at node `noeud` blocks degree of freedom
// k; supports that are not rigid, or not defined, are passed over, and so
// are inactive ones: they hold nothing in the dynamic system (neither in K
// nor in M), so the freedom would be left without stiffness or mass.
bool LOC_APPUI_BLOQUE(int noeud, int k, VUES::VueK KB) {
  std::array<bool, 6> dirs{};
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    if (QOR_G2_NOEUDS::QOR_G2_NOEUD_NUMERO(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB)) != noeud) continue;
    int st = 0;
    QOR_G3_APPUIS::QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(j, std::span<bool>(dirs.data(), std::size_t(ndl)), st, KB);
    if (st == 0 && dirs[std::size_t(k - 1)]) return true;
  }
  return false;
}

// The bar's plastic freedom k is along its own axes: d, its direction in
// global axes, and s, the sum of the bar's axes in global axes. A matrix M
// of global axes gives it the mass d' M s, row k of M turned to the bar's
// axes and summed (row k of M itself for a bar along the global axes). A
// grid keeps the global rank (its bars have no mass and are not turned so).
struct DirectionPlastique {
  std::vector<double> d, s;
};
DirectionPlastique LOC_DIRECTION_PLASTIQUE(int b, int k, int ndl, VUES::VueK KB, VUES::VueV WB) {
  DirectionPlastique r{std::vector<double>(std::size_t(ndl), 0.0), std::vector<double>(std::size_t(ndl), 1.0)};
  r.d[std::size_t(k - 1)] = 1.0;
  const int type = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (type != QOR_TYPE_PB::PB_PLAN && type != QOR_TYPE_PB::PB_ESPACE) return r;
  const std::vector<double> d = r.d, s = r.s;
  QOR_ROTB_BARRES::ROTB_GEN_ROT_V_VERS_GLB(r.d, b, d, KB, WB);
  QOR_ROTB_BARRES::ROTB_GEN_ROT_V_VERS_GLB(r.s, b, s, KB, WB);
  return r;
}

// d' M s for M(i, j) = m(i, j).
template <class Terme>
double LOC_MASSE_DIRECTION(const DirectionPlastique& p, Terme m) {
  double somme = 0.0;
  for (std::size_t i = 0; i < p.d.size(); ++i)
    if (p.d[i] != 0.0)
      for (std::size_t j = 0; j < p.s.size(); ++j) somme += p.d[i] * m(i, j) * p.s[j];
  return somme;
}

// The special-bar check of one bar whose plastic freedom is k.
void LOC_VERIF_UNE_BARRE(const QOR_S2_BARRES::SourceMasses& source, int b, int k, BlocsBarre& x, int& ier,
                         int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = x.ndl;
  if (k < 1 || k > ndl) {
    ier = H6_DDL_PLASTIQUE_SANS_MASSE;
    num_bar_erreur = b;
    return;
  }
  const std::size_t n = std::size_t(ndl);
  const DirectionPlastique dir = LOC_DIRECTION_PLASTIQUE(b, k, ndl, KB, WB);
  // The bar's own lumped masses at its ends (zero for a grid: no blocks):
  // each end's own block, column-major.
  std::array<double, 2> masse_b{};
  if (LOC_BLOCS_GLB(source, b, true, Entrees::toutes, x, KB, WB))
    for (std::size_t e = 0; e < 2; ++e)
      masse_b[e] = LOC_MASSE_DIRECTION(dir, [&](std::size_t i, std::size_t j) { return x.glb[(2 * e * n + j) * n + i]; });
  std::array<int, 2> noeuds{0, 0};
  QOR_G4_BARRES::QOR_G4_BAR_LIRE_NOEUDS(b, noeuds, ier, KB);
  if (ier != 0) {
    num_bar_erreur = b;
    return;
  }
  constexpr double TOLERANCE = 1.0e-10;
  std::vector<double> mn(n * n);
  for (std::size_t e = 0; e < 2; ++e) {
    const int noeud = noeuds[e];
    double masse_n = 0.0;
    std::fill(mn.begin(), mn.end(), 0.0);
    if (source.lire_masse_noeud(noeud, ndl, mn) == 0)
      masse_n = LOC_MASSE_DIRECTION(dir, [&](std::size_t i, std::size_t j) { return mn[j * n + i]; });
    if (std::abs(masse_b[e] + masse_n) > TOLERANCE) continue;
    // Held when every global direction the freedom moves along is blocked.
    bool tenu = true;
    for (std::size_t i = 0; i < n && tenu; ++i)
      if (std::abs(dir.d[i]) > 1e-12) tenu = LOC_APPUI_BLOQUE(noeud, int(i) + 1, KB);
    if (tenu) continue;
    ier = H6_DDL_PLASTIQUE_SANS_MASSE;
    num_bar_erreur = b;
    return;
  }
}

// f1 += B1 u1 + B2 u2 and f2 += B2ᵀ u1 + B3 u2 over the three blocks of a
// two-node matrix.
void LOC_AJOUTER_PRODUIT(const std::vector<double>& blocs, int ndl, const double* u1, const double* u2, double* f1,
                         double* f2) {
  const auto B = [&](int b, int i, int j) { return blocs[std::size_t((b * ndl + j) * ndl + i)]; };
  for (int i = 0; i < ndl; ++i)
    for (int j = 0; j < ndl; ++j) {
      f1[i] += B(0, i, j) * u1[j] + B(1, i, j) * u2[j];
      f2[i] += B(1, j, i) * u1[j] + B(2, i, j) * u2[j];
    }
}

// The rigid link from a node to the point at +e (global axes): the point's
// values up = (t + θ x e, θ); and back, the node's forces from the point's
// f += (F, M + e x F). Plane frames: (ux - θ ey, uy + θ ex, θ) and
// Mz += ex Fy - ey Fx.
void LOC_LIEN_DEPLA(int ndl, const double* e, const double* u, double* up) {
  std::copy(u, u + ndl, up);
  if (ndl == 3) {
    up[0] -= u[2] * e[1];
    up[1] += u[2] * e[0];
    return;
  }
  up[0] += u[4] * e[2] - u[5] * e[1];
  up[1] += u[5] * e[0] - u[3] * e[2];
  up[2] += u[3] * e[1] - u[4] * e[0];
}
void LOC_LIEN_FORCE(int ndl, const double* e, const double* fp, double* f) {
  for (int k = 0; k < ndl; ++k) f[k] += fp[k];
  if (ndl == 3) {
    f[2] += e[0] * fp[1] - e[1] * fp[0];
    return;
  }
  f[3] += e[1] * fp[2] - e[2] * fp[1];
  f[4] += e[2] * fp[0] - e[0] * fp[2];
  f[5] += e[0] * fp[1] - e[1] * fp[0];
}

// The eccentric entries of bar b at their mass points: forces of the points'
// motions, translations scaled per direction, moments cleared, moved to the
// nodes.
void LOC_PRODUIT_POINTS(const QOR_S2_BARRES::SourceMasses& source, int b, const std::array<std::int32_t, 2>& n,
                        const std::array<double, 3>& facteurs, BlocsBarre& x, const double* u, double* f,
                        VUES::VueK KB, VUES::VueV WB) {
  const int ndl = x.ndl, dim = x.dim;
  std::array<double, 6> exc_barre{};
  QOR_M5_BARRES::M5_BAR_TAB_EXC(std::span<double>(exc_barre.data(), std::size_t(2 * dim)), b, KB, WB);
  for (int d = 1; d <= source.nb_masses_barre(b); ++d) {
    if (!QOR_S2_BARRES::S2_BAR_ENTREE_MR_LOC(source, b, d, x.mr, x.mrd, x.exc, KB, WB)) return;
    if (!LOC_NON_NUL(x.mr) || !LOC_NON_NUL(x.exc)) continue;
    QOR_ROTB_BARRES::ROTB_MR_GLB(x.tab(x.tmp), b, x.tab(x.mr), KB, WB, nullptr, false);
    std::array<std::array<double, 3>, 2> e{};
    std::array<std::array<double, 6>, 2> up{}, fp{};
    for (int j = 0; j < 2; ++j) {
      for (int c = 0; c < dim; ++c)
        e[std::size_t(j)][std::size_t(c)] = exc_barre[std::size_t(j * dim + c)] + x.exc[std::size_t(j * dim + c)];
      LOC_LIEN_DEPLA(ndl, e[std::size_t(j)].data(), u + (n[std::size_t(j)] - 1) * ndl, up[std::size_t(j)].data());
    }
    LOC_AJOUTER_PRODUIT(x.tmp, ndl, up[0].data(), up[1].data(), fp[0].data(), fp[1].data());
    for (int j = 0; j < 2; ++j) {
      for (int c = 0; c < ndl; ++c) fp[std::size_t(j)][std::size_t(c)] *= c < dim ? facteurs[std::size_t(c)] : 0.0;
      LOC_LIEN_FORCE(ndl, e[std::size_t(j)].data(), fp[std::size_t(j)].data(), f + (n[std::size_t(j)] - 1) * ndl);
    }
  }
}

// The bar and node walks of the products; false when a massed node's values
// lie past the vectors' end.
bool LOC_PRODUIT(const QOR_S2_BARRES::SourceMasses& source, bool excentrees, const std::array<double, 3>* facteurs,
                 std::span<const double> u, std::span<double> f, VUES::VueK KB, VUES::VueV WB) {
  BlocsBarre x(QOR_M1_STRUCTURE::QOR_M1_NDL(KB), QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB));
  const int ndl = x.ndl;
  const std::size_t taille = std::min(u.size(), f.size());
  const auto dans = [&](const std::array<std::int32_t, 2>& n) { return LOC_DANS(n, std::size_t(ndl), taille); };
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB) || source.nb_masses_barre(b) <= 0) continue;
    const auto n = LOC_NOEUDS(b, KB);
    if (!dans(n)) return false;
    if (facteurs != nullptr) {
      LOC_PRODUIT_POINTS(source, b, n, *facteurs, x, u.data(), f.data(), KB, WB);
      continue;
    }
    if (!LOC_BLOCS_GLB(source, b, false, excentrees ? Entrees::avec_exc : Entrees::sans_exc, x, KB, WB)) continue;
    LOC_AJOUTER_PRODUIT(x.glb, ndl, &u[std::size_t((n[0] - 1) * ndl)], &u[std::size_t((n[1] - 1) * ndl)],
                        &f[std::size_t((n[0] - 1) * ndl)], &f[std::size_t((n[1] - 1) * ndl)]);
  }
  if (excentrees) return true;
  bool ok = true;
  LOC_PARCOURIR_NOEUDS(source, x.mr, KB, [&](const std::array<std::int32_t, 2>& n, const std::vector<double>& mr) {
    if (!dans(n)) {
      ok = false;
      return;
    }
    LOC_AJOUTER_PRODUIT(mr, ndl, &u[std::size_t((n[0] - 1) * ndl)], &u[std::size_t((n[1] - 1) * ndl)],
                        &f[std::size_t((n[0] - 1) * ndl)], &f[std::size_t((n[1] - 1) * ndl)]);
  });
  return ok;
}

// The mass that moves with the ground under u (the supports' directions
// kept): f += M u over every bar entry and node mass, M the whole matrix
// (the terms between free and blocked directions included); masse +=
// u' M u of the bars whose masses couple their two ends (a mass spread
// along the bar) over every direction, and of the masses concentrated at
// the nodes (lumped bar masses, node masses) over the free directions
// (u_libre): a mass concentrated on a blocked direction is the ground's
// own. False when a massed node's values lie past the vectors' end.
bool LOC_PRODUIT_ENTRAINE(const QOR_S2_BARRES::SourceMasses& source, std::span<const double> u,
                          std::span<const double> u_libre, std::span<double> f, double& masse, VUES::VueK KB,
                          VUES::VueV WB) {
  BlocsBarre x(QOR_M1_STRUCTURE::QOR_M1_NDL(KB), QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB));
  const int ndl = x.ndl;
  const std::size_t n_ndl = std::size_t(ndl), taille = std::min({u.size(), u_libre.size(), f.size()});
  const auto dans = [&](const std::array<std::int32_t, 2>& n) { return LOC_DANS(n, n_ndl, taille); };
  std::vector<double> g(2 * n_ndl);
  // Adds blocs times v to f, and v' blocs v (v = u, or u_libre) to masse.
  const auto ajouter = [&](const std::vector<double>& blocs, const std::array<std::int32_t, 2>& n, bool repartie) {
    const std::size_t i1 = std::size_t(n[0] - 1) * n_ndl, i2 = std::size_t(n[1] - 1) * n_ndl;
    LOC_AJOUTER_PRODUIT(blocs, ndl, &u[i1], &u[i2], &f[i1], &f[i2]);
    const std::span<const double> v = repartie ? u : u_libre;
    std::fill(g.begin(), g.end(), 0.0);
    LOC_AJOUTER_PRODUIT(blocs, ndl, &v[i1], &v[i2], g.data(), g.data() + n_ndl);
    for (std::size_t k = 0; k < n_ndl; ++k) masse += v[i1 + k] * g[k] + v[i2 + k] * g[n_ndl + k];
  };
  const std::size_t t = n_ndl * n_ndl;
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB) || source.nb_masses_barre(b) <= 0) continue;
    const auto n = LOC_NOEUDS(b, KB);
    if (!dans(n)) return false;
    if (!LOC_BLOCS_GLB(source, b, false, Entrees::toutes, x, KB, WB)) continue;
    // Block 2 couples the bar's two ends: a mass spread along the bar.
    const bool repartie = std::any_of(x.glb.begin() + std::ptrdiff_t(t), x.glb.begin() + std::ptrdiff_t(2 * t),
                                      [](double v) { return v != 0.0; });
    ajouter(x.glb, n, repartie);
  }
  bool ok = true;
  LOC_PARCOURIR_NOEUDS(source, x.mr, KB, [&](const std::array<std::int32_t, 2>& n, const std::vector<double>& mr) {
    if (!dans(n)) {
      ok = false;
      return;
    }
    ajouter(mr, n, false);
  });
  return ok;
}

}  // namespace

void QOR_H6_MAT_M_ENTRAINEMENT(const QOR_S2_BARRES::SourceMasses* source, std::span<const double> U,
                               std::span<double> F, double& masse, int& ier, VUES::VueK KB, VUES::VueV WB) {
  std::fill(F.begin(), F.end(), 0.0);
  masse = 0.0;
  ier = H6_OK;
  if (source == nullptr) {
    ier = H6_SANS_MAGASIN_DE_MASSES;
    return;
  }
  std::vector<double> u_libre(U.begin(), U.end());
  QOR_H6_ANNULE_APPUIS(u_libre, KB, WB);
  if (!LOC_PRODUIT_ENTRAINE(*source, U, u_libre, F, masse, KB, WB)) {
    std::fill(F.begin(), F.end(), 0.0);
    masse = 0.0;
    ier = H6_VECTEUR_COURT;
    return;
  }
  // The inertia of the blocked directions goes straight to the supports.
  QOR_H6_ANNULE_APPUIS(F, KB, WB);
}

void QOR_H6_MAT_M_LIGNES_APPUIS(const QOR_S2_BARRES::SourceMasses* source, std::span<const double> U,
                                std::span<double> F, int& ier, VUES::VueK KB, VUES::VueV WB) {
  std::fill(F.begin(), F.end(), 0.0);
  ier = H6_OK;
  if (source == nullptr) {
    ier = H6_SANS_MAGASIN_DE_MASSES;
    return;
  }
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const std::size_t n_ndl = std::size_t(ndl), taille = std::min(U.size(), F.size());
  // The blocked directions, by node rank.
  std::vector<char> bloque(taille, 0);
  bool appui = false;
  QOR_M3_APPUIS::M3_APPUIS_RIGIDES_ACTIFS(KB, [&](int n, std::span<const bool> d) {
    if (n < 1 || std::size_t(n) * n_ndl > taille) return;
    for (std::size_t k = 0; k < n_ndl; ++k)
      if (d[k]) bloque[std::size_t(n - 1) * n_ndl + k] = 1, appui = true;
  });
  if (!appui) return;
  // U's blocked components left out.
  std::vector<double> u(U.begin(), U.begin() + std::ptrdiff_t(taille));
  for (std::size_t k = 0; k < taille; ++k)
    if (bloque[k]) u[k] = 0.0;
  const auto tenu = [&](std::int32_t n) {
    const std::size_t i = std::size_t(n - 1) * n_ndl;
    return std::any_of(bloque.begin() + std::ptrdiff_t(i), bloque.begin() + std::ptrdiff_t(i + n_ndl),
                       [](char b) { return b != 0; });
  };
  const auto dans = [&](const std::array<std::int32_t, 2>& n) { return LOC_DANS(n, n_ndl, taille); };
  std::vector<double> g(2 * n_ndl);
  // The rows of the blocked directions of blocs times u at the two nodes.
  const auto ajouter = [&](const std::vector<double>& blocs, const std::array<std::int32_t, 2>& n) {
    const std::size_t i1 = std::size_t(n[0] - 1) * n_ndl, i2 = std::size_t(n[1] - 1) * n_ndl;
    std::fill(g.begin(), g.end(), 0.0);
    LOC_AJOUTER_PRODUIT(blocs, ndl, &u[i1], &u[i2], g.data(), g.data() + n_ndl);
    for (std::size_t k = 0; k < n_ndl; ++k) {
      if (bloque[i1 + k]) F[i1 + k] += g[k];
      if (bloque[i2 + k]) F[i2 + k] += g[n_ndl + k];
    }
  };
  BlocsBarre x(ndl, QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB));
  bool ok = true;
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB) && ok; ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB) || source->nb_masses_barre(b) <= 0) continue;
    const auto n = LOC_NOEUDS(b, KB);
    if (!dans(n)) {
      ok = false;
      break;
    }
    if (!tenu(n[0]) && !tenu(n[1])) continue;
    if (LOC_BLOCS_GLB(*source, b, false, Entrees::toutes, x, KB, WB)) ajouter(x.glb, n);
  }
  if (ok)
    LOC_PARCOURIR_NOEUDS(*source, x.mr, KB, [&](const std::array<std::int32_t, 2>& n, const std::vector<double>& mr) {
      if (!dans(n)) {
        ok = false;
        return;
      }
      if (tenu(n[0]) || tenu(n[1])) ajouter(mr, n);
    });
  if (!ok) {
    std::fill(F.begin(), F.end(), 0.0);
    ier = H6_VECTEUR_COURT;
  }
}

void QOR_H6_MAT_M_PRODUIT(const QOR_S2_BARRES::SourceMasses* source, bool excentrees, std::span<const double> U,
                          std::span<double> F, int& ier, VUES::VueK KB, VUES::VueV WB,
                          const std::array<double, 3>* OPT_FACTEURS) {
  std::fill(F.begin(), F.end(), 0.0);
  ier = H6_OK;
  if (source == nullptr) {
    ier = H6_SANS_MAGASIN_DE_MASSES;
    return;
  }
  // The blocked directions are out of M: out of U here, and out of F below.
  std::vector<double> u(U.begin(), U.end());
  QOR_H6_ANNULE_APPUIS(u, KB, WB);
  if (!LOC_PRODUIT(*source, excentrees, excentrees ? OPT_FACTEURS : nullptr, u, F, KB, WB)) {
    std::fill(F.begin(), F.end(), 0.0);
    ier = H6_VECTEUR_COURT;
    return;
  }
  QOR_H6_ANNULE_APPUIS(F, KB, WB);
}

void LOC_VERIF_BAR_SPECIAL(const QOR_S2_BARRES::SourceMasses* source, std::span<const int> LST_RG_KR_NUL_BAR,
                           int& ier, int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB) {
  if (source == nullptr) {
    ier = H6_DDL_PLASTIQUE_SANS_MASSE;
    return;
  }
  BlocsBarre x(QOR_M1_STRUCTURE::QOR_M1_NDL(KB), QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB));
  const int nb = std::min(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), int(LST_RG_KR_NUL_BAR.size()));
  for (int b = 1; b <= nb; ++b) {
    const int k = LST_RG_KR_NUL_BAR[std::size_t(b - 1)];
    if (k == 0 || !QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    LOC_VERIF_UNE_BARRE(*source, b, k, x, ier, num_bar_erreur, KB, WB);
    if (ier != 0) return;
  }
}

void QOR_H6_MAT_M_LISTER(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier, int& num_bar_erreur,
                         std::span<double, 3> cumul, VUES::VueK KB, VUES::VueV WB) {
  LOC_INIT_MATRICE_GLOBALE(ier, KB, WB);
  if (ier != 0) return;
  std::fill(cumul.begin(), cumul.end(), 0.0);
  ok_masse = false;
  num_bar_erreur = 0;
  if (source == nullptr) {
    ier = H6_SANS_MAGASIN_DE_MASSES;
    return;
  }
  LOC_LISTER_BARRES(*source, ok_masse, cumul, KB, WB);
}

void QOR_H6_MAT_M_CONSTRUIRE(const QOR_S2_BARRES::SourceMasses* source, bool& ok_masse, int& ier,
                             int& num_bar_erreur, VUES::VueK KB, VUES::VueV WB,
                             std::optional<std::span<const int>> OPT_LST_RG_KR_NUL_BAR) {
  ier = H6_OK;
  // A lumped M is laid out and zeroed on its diagonal alone; any other on
  // K's profile. The same terms are added in the same order either way.
  DiagonaleM d;
  const bool diagonale = source != nullptr && LOC_DIAGONALE(*source, d, KB, WB);
  if (diagonale)
    N6::N6_MAT_M_PROFIL_DIAGONAL(KB, WB, ier);
  else
    LOC_INIT_MATRICE_GLOBALE(ier, KB, WB);
  if (ier != 0) return;
  num_bar_erreur = 0;
  ok_masse = false;
  if (source == nullptr) {
    ier = H6_SANS_MAGASIN_DE_MASSES;
    return;
  }
  if (diagonale) {
    const std::size_t ndl = std::size_t(QOR_M1_STRUCTURE::QOR_M1_NDL(KB));
    for (std::size_t i = 0; i < d.rangs.size(); ++i)
      N6::N6_MAT_M_ASSEMBLE_DIAG(d.rangs[i], std::span<const double>(d.termes).subspan(i * ndl, ndl), KB, WB);
    ok_masse = !d.rangs.empty();
  } else {
    LOC_ASSEMBLER_BARRES(*source, ok_masse, KB, WB);
  }
  LOC_ASSEMBLER_APPUIS(KB, WB);
  if (OPT_LST_RG_KR_NUL_BAR) LOC_VERIF_BAR_SPECIAL(source, *OPT_LST_RG_KR_NUL_BAR, ier, num_bar_erreur, KB, WB);
}

void QOR_H6_ANNULE_APPUIS(std::span<double> vr_pn, VUES::VueK KB, VUES::VueV) {
  const std::size_t ndl = std::size_t(QOR_M1_STRUCTURE::QOR_M1_NDL(KB));
  QOR_M3_APPUIS::M3_APPUIS_RIGIDES_ACTIFS(KB, [&](int n, std::span<const bool> d) {
    if (n < 1 || std::size_t(n) * ndl > vr_pn.size()) return;
    for (std::size_t k = 0; k < ndl; ++k)
      if (d[k]) vr_pn[std::size_t(n - 1) * ndl + k] = 0.0;
  });
}

void QOR_H6_MAT_MC_CONSTRUIRE(int& ier, VUES::VueK KB, VUES::VueV WB) {
  LOC_INIT_PROFIL(true, ier, KB, WB);
  if (ier != 0) return;
  N6::N6_MAT_M_COPIER_MC(KB, WB);
  N6::N6_MAT_MC_CONDITIONNER(ier, KB, WB);
}

void QOR_H6_MAT_MC_RESOUDRE(int& ier, bool& ok_resolution, VUES::VueK KB, VUES::VueV WB) {
  ok_resolution = true;
  N6::N6_MAT_MC_RESOUDRE(ier, KB, WB, ok_resolution);
  if (ier != 0) return;
  // The supports' node values and reactions from the solution.
  constexpr int REACTION = 1001, VALEURS_NOEUD = 1002, IMPOSEES = 1003;
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const double p = QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(KB, WB);
  std::vector<double> dn(std::size_t(ndl), 0.0), da(dn), ra(dn), ks(std::size_t(ndl * ndl), 0.0);
  std::array<bool, 6> d{};
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    N6::GEN_MAT_DN(dn, QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB), KB, WB);
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_AJOUTER_VECT_D(VALEURS_NOEUD, j, dn, KB, WB);
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(da, IMPOSEES, j, KB, WB);
    if (QOR_M3_APPUIS::M3_APPUI_TYPE(j, KB) == QOR_M3_APPUIS::APPUI_RIGIDE) {
      QOR_M3_APPUIS::M3_APPUI_DIRS_BLOQUEES(std::span<bool>(d.data(), std::size_t(ndl)), j, KB);
      for (int k = 0; k < ndl; ++k) ra[std::size_t(k)] = d[std::size_t(k)] ? (da[std::size_t(k)] - dn[std::size_t(k)]) * p : 0.0;
    } else {
      QOR_M3_APPUIS::M3_APPUI_MR(ks, j, KB, WB);
      for (int r = 0; r < ndl; ++r) {
        double v = 0.0;
        for (int c = 0; c < ndl; ++c) v += ks[std::size_t(c * ndl + r)] * (da[std::size_t(c)] - dn[std::size_t(c)]);
        ra[std::size_t(r)] = v;
      }
    }
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_AJOUTER_VECT_D(REACTION, j, ra, KB, WB);
  }
}

}  // namespace QOR_H6_MATRICE
