// QOR_S2_BARRES: mass blocks of bars and nodes (see the header).
#include "Noyau_double/QOR_S2_BARRES.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"

namespace QOR_S2_BARRES {

namespace {

// NDL of the problem types that carry masses; 0 for the others.
int LOC_NDL(VUES::VueK KB) {
  switch (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)) {
    case QOR_TYPE_PB::PB_PLAN: return 3;
    case QOR_TYPE_PB::PB_ESPACE: return 6;
    default: return 0;
  }
}

// Entry (i, j, b) of a block table MR(n, n, 3), 0-based.
std::size_t LOC_IJB(int n, int i, int j, int b) { return std::size_t((b * n + j) * n + i); }

// One bending plane of a bar for the condensation of its released end
// rotations: the local positions (0-based, origin node) of its transverse
// translation and of its rotation, the sign s of the chord rotation
// psi = s (t_E - t_O) / L in the chord-relative rotations phi = r - psi
// (+1 about z, -1 about y), the hinge test's plane and the bar's plane
// flexibility [[A, -B], [-B, C]] (MS_AS), where it has one.
struct PlanFlexion {
  int t, r;
  double s;
  int iplan;
};

// The released end rotations of one plane expressed in the bar's other end
// displacements, as the stiffness condenses them: with the moment of a
// released end zero, the flexibility gives phi_E = (MS(2,1) / MS(1,1)) phi_O
// (end released), phi_O = (MS(1,2) / MS(2,2)) phi_E (origin released), and
// phi_O = phi_E = 0 when both are (no moment anywhere: the bar stays on its
// chord). The rows of the released rotations in T (u = T u_c, order 2n,
// column-major) are rewritten; T's other rows are the identity.
void LOC_LIGNES_LIBEREES(const PlanFlexion& p, int n, double L, bool art_o, bool art_e,
                         const QOR_R2_BARRES::MAT2& ms, bool ms_connue, std::vector<double>& T) {
  // A bar without a flexibility of its own (foundation or special bar, or
  // one that cannot be inverted) takes the prismatic bar's, B / A = 1 / 2:
  // the relation of the cubic shapes its mass matrix is built from.
  const double k_e = art_o ? 0.0 : ms_connue ? ms(2, 1) / ms(1, 1) : -0.5;  // phi_E / phi_O
  const double k_o = art_e ? 0.0 : ms_connue ? ms(1, 2) / ms(2, 2) : -0.5;  // phi_O / phi_E
  const int m = 2 * n;
  const auto ligne = [&](int rot, int autre, double k) {
    // rot = psi + k (autre - psi), psi = s (t_E - t_O) / L.
    for (int j = 0; j < m; ++j) T[std::size_t(j * m + rot)] = 0.0;
    const double dpsi = (1.0 - k) * p.s / L;
    T[std::size_t((n + p.t) * m + rot)] += dpsi;
    T[std::size_t(p.t * m + rot)] -= dpsi;
    if (k != 0.0) T[std::size_t(autre * m + rot)] += k;
  };
  if (art_o) ligne(p.r, n + p.r, k_o);
  if (art_e) ligne(n + p.r, p.r, k_e);
}

// a := T' a T, T the condensation of the rotations the bar's hinges release
// (a: 2n x 2n, column-major, the bar's local degrees of freedom). The
// released rows and columns come out zero: the bar's end rotation is its
// own, not the node's, and its inertia is carried by the displacements it
// follows. Nothing is done for a bar without hinge.
void LOC_CONDENSER_ARTICULATIONS(int barre, int n, std::span<double> a, VUES::VueK KB, VUES::VueV WB) {
  const bool espace = n == 6;
  const std::array<PlanFlexion, 2> plans{espace ? PlanFlexion{1, 5, 1.0, 0} : PlanFlexion{1, 2, 1.0, 0},
                                         PlanFlexion{2, 4, -1.0, 1}};
  const int nb_plans = espace ? 2 : 1;
  std::array<std::array<bool, 2>, 2> art{};
  bool libere = false;
  for (int k = 0; k < nb_plans; ++k) {
    bool o = false, e = false;
    QOR_C0_CARAS::C0_EST_ARTICULEE(barre, plans[std::size_t(k)].iplan, o, e, KB);
    art[std::size_t(k)] = {o, e};
    libere = libere || o || e;
  }
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(barre, KB, WB);
  if (!libere || !(L > 0.0)) return;
  // The plane flexibilities of an ordinary bar, as its stiffness has them
  // (about z: the plane frame's plane, or a space frame's second).
  std::array<QOR_R2_BARRES::MAT2, 2> ms{};
  int ier = QOR_R2_BARRES::R2_FLEXIBILITE_SINGULIERE;
  if (QOR_C0_CARAS::C0_BAR_FAMILLE(barre, KB) == QOR_C0_CARAS::FAMILLE_ORDINAIRE) {
    QOR_R2_BARRES::MAT2 mr1, mr2;
    double k1 = 0.0, k2 = 0.0;
    if (espace)
      QOR_R2_BARRES::LOC_BAR_MS_MR_SP(barre, ms[1], mr1, k1, ms[0], mr2, k2, ier, KB, WB);
    else
      QOR_R2_BARRES::LOC_BAR_MS_MR_PR(barre, ms[0], mr1, k1, ier, KB, WB);
  }
  const int m = 2 * n;
  std::vector<double> T(std::size_t(m * m), 0.0);
  for (int i = 0; i < m; ++i) T[std::size_t(i * m + i)] = 1.0;
  for (int k = 0; k < nb_plans; ++k) {
    const auto& q = ms[std::size_t(k)];
    const bool connue = ier == QOR_R2_BARRES::R2_OK && q(1, 1) > 0.0 && q(2, 2) > 0.0;
    LOC_LIGNES_LIBEREES(plans[std::size_t(k)], n, L, art[std::size_t(k)][0], art[std::size_t(k)][1], q, connue, T);
  }
  // a T, then T' (a T).
  std::vector<double> at(a.size(), 0.0);
  for (int j = 0; j < m; ++j)
    for (int k = 0; k < m; ++k) {
      const double t = T[std::size_t(j * m + k)];
      if (t != 0.0)
        for (int i = 0; i < m; ++i) at[std::size_t(j * m + i)] += a[std::size_t(k * m + i)] * t;
    }
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < m; ++i) {
      double v = 0.0;
      for (int k = 0; k < m; ++k) v += T[std::size_t(i * m + k)] * at[std::size_t(j * m + k)];
      a[std::size_t(j * m + i)] = v;
    }
}

}  // namespace

bool S2_BAR_ENTREE_MR_LOC(const SourceMasses& source, int barre, int entree, std::span<double> mr_loc,
                          std::span<double> mrd_loc, std::span<double> exc, VUES::VueK KB, VUES::VueV WB) {
  const int n = LOC_NDL(KB);
  std::fill(mr_loc.begin(), mr_loc.end(), 0.0);
  std::fill(mrd_loc.begin(), mrd_loc.end(), 0.0);
  if (n == 0) return false;
  const int dim = n == 3 ? 2 : 3, m = 2 * n;
  std::fill(exc.begin(), exc.begin() + 2 * dim, 0.0);
  // The entry's matrix (2 NDL square), on the stack: this is called for
  // every entry of every bar.
  std::array<double, 12 * 12> tab{};
  const std::span<double> a(tab.data(), std::size_t(m * m));
  if (source.lire_masse_barre(barre, entree, m, a, dim, exc) == 1) return false;
  LOC_CONDENSER_ARTICULATIONS(barre, n, a, KB, WB);
  auto A = [&](int i, int j) { return a[std::size_t(j * m + i)]; };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      mr_loc[LOC_IJB(n, i, j, 0)] = A(i, j);
      mr_loc[LOC_IJB(n, i, j, 1)] = A(i, n + j);
      mr_loc[LOC_IJB(n, i, j, 2)] = A(n + i, n + j);
    }
  for (int k = 0; k < n; ++k) {
    mrd_loc[LOC_IJB(n, k, k, 0)] = A(k, k) + A(k, n + k);
    mrd_loc[LOC_IJB(n, k, k, 2)] = A(n + k, n + k) + A(n + k, k);
  }
  return true;
}

void S2_BAR_MR_LOC(const SourceMasses& source, int barre, std::span<double> mr_loc, std::span<double> mrd_loc,
                   std::span<double> exc, int& ier, VUES::VueK KB, VUES::VueV WB) {
  (void)ier;
  const int n = LOC_NDL(KB);
  if (n == 0) return;
  std::fill(mr_loc.begin(), mr_loc.end(), 0.0);
  std::fill(mrd_loc.begin(), mrd_loc.end(), 0.0);
  std::vector<double> mr(mr_loc.size()), mrd(mrd_loc.size());
  for (int d = 1; d <= source.nb_masses_barre(barre); ++d) {
    if (!S2_BAR_ENTREE_MR_LOC(source, barre, d, mr, mrd, exc, KB, WB)) {
      // The bar left the store between the two questions: no mass.
      std::fill(mr_loc.begin(), mr_loc.end(), 0.0);
      std::fill(mrd_loc.begin(), mrd_loc.end(), 0.0);
      return;
    }
    for (std::size_t i = 0; i < mr.size(); ++i) mr_loc[i] += mr[i], mrd_loc[i] += mrd[i];
  }
}

void S2_NOEUD_MR_LOC(const SourceMasses& source, int barre, std::span<double> mr_loc,
                     std::span<const bool> deja_assemble, int& ier, VUES::VueK KB) {
  std::array<int, 2> noeuds{0, 0};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(noeuds, barre, KB);
  const int n = LOC_NDL(KB);
  if (n == 0) return;
  ier = 0;
  for (int bout = 0; bout < 2; ++bout) {
    std::array<double, 6 * 6> tab{};
    const std::span<double> m(tab.data(), std::size_t(n * n));
    const int noeud = noeuds[std::size_t(bout)];
    const bool deja = noeud >= 1 && std::size_t(noeud) <= deja_assemble.size() && deja_assemble[std::size_t(noeud - 1)];
    if (noeud >= 1 && !deja && source.lire_masse_noeud(noeud, n, m) == 1) std::fill(m.begin(), m.end(), 0.0);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        mr_loc[LOC_IJB(n, i, j, 2 * bout)] = m[std::size_t(j * n + i)];
        mr_loc[LOC_IJB(n, i, j, 1)] = 0.0;
      }
  }
}

}  // namespace QOR_S2_BARRES
