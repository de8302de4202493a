// Critical loads of columns and frames through the whole chain: K from the
// kernel's bars, KG from the bars' unit-force geometric stiffness scaled by
// their axial forces (positive in compression), the critical modes by both
// methods. References (Timoshenko & Gere, Theory of Elastic Stability, 1961,
// §2.1-2.3), P_cr = c π² EI / L² with c:
//   pinned-pinned 1, cantilever 1/4, fixed-fixed 4, fixed-pinned 2.0457
// (the root of tan kL = kL: kL = 4.4934, (4.4934/π)² = 2.0457).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "../Noyau_elements/ZoneElements.hpp"
#include "DZ_Critique/DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD.hpp"
#include "DZ_Critique/QOR_DZ1_RESOL.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_I6_MATRICE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_O6_MATRICE.hpp"

namespace {

constexpr double E = 2.1e11, I = 1e-4, S = 1e-2, L = 5.0;
constexpr double PI2 = std::numbers::pi * std::numbers::pi;

// A plane frame (210: DX, DY, RZ) in the kernel; K, KC and KG built for the
// axial forces given (two a bar), the fixed ones folded into K.
struct Portique {
  ZoneElements z;
  std::vector<int> lst;
  DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD::SourceRigiditeGeomDZ source;
  Portique(int nn, int nb, int na) : z(210, nn, nb, na, 0, 1 << 18), lst(std::size_t(nb) + 1) {
    for (int i = 0; i <= nb; ++i) lst[std::size_t(i)] = i;
  }
  void barre(int b, int o, int e) {
    Section s;
    s.Sx = S;
    s.Iy = s.Iz = I;
    z.barre(b, o, e, E, E / 2.6, s);
  }
  // Status of the build: K, then -KG(N_fix) folded in when given, then
  // KG(N_var).
  int construire(const std::vector<double>& n_fix, const std::vector<double>& n_var) {
    int ier = 0, nb = 0;
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, z.KB, z.WB);  // fixes K's order for KG
    if (ier != 0) return ier;
    if (!n_fix.empty()) {
      std::vector<double> neg(n_fix);
      for (double& v : neg) v = -v;
      QOR_I6_MATRICE::QOR_I6_MAT_KG_CONSTRUIRE(lst, source, neg, true, ier, nb, z.KB, z.WB);
      if (ier != 0) return ier;
      QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, z.KB, z.WB, true);
      if (ier != 0) return ier;
    }
    QOR_G6_MATRICE::QOR_G6_MAT_KC_CONSTRUIRE(ier, z.KB, z.WB);
    if (ier != 0) return ier;
    QOR_I6_MATRICE::QOR_I6_MAT_KG_CONSTRUIRE(lst, source, n_var, true, ier, nb, z.KB, z.WB);
    return ier;
  }
  QOR_DZ1_RESOL::Resultats resoudre(int methode, int nb_modes, int& ier) {
    bool indefinie = false;
    const auto op = QOR_DZ1_RESOL::DZ1_OPERATEURS_NOYAU(z.KB, z.WB, indefinie);
    QOR_DZ1_RESOL::Resultats r;
    QOR_DZ1_RESOL::QOR_DZ1_CALCUL_MODES_CRITIQUES(op, methode, nb_modes, {}, r, ier);
    return r;
  }
};

// A column of nel elements along x, blocked directions at its base and its
// head; every bar under axial force `n` (compression).
struct Colonne : Portique {
  int nel;
  Colonne(int nel_, std::vector<bool> base, std::vector<bool> tete) : Portique(nel_ + 1, nel_, 2), nel(nel_) {
    for (int i = 1; i <= nel + 1; ++i) z.noeud(i, {L * (i - 1) / nel, 0.0});
    for (int b = 1; b <= nel; ++b) barre(b, b, b + 1);
    z.appui_rigide(1, 1, base);
    if (std::find(tete.begin(), tete.end(), true) != tete.end()) z.appui_rigide(2, nel + 1, tete);
  }
  std::vector<double> efforts(double n) const { return std::vector<double>(std::size_t(2 * nel), n); }
};

struct CasEuler {
  const char* nom;
  std::vector<bool> base, tete;
  double c;
};
const CasEuler EULER[] = {
    {"rotule-rotule", {true, true, false}, {false, true, false}, 1.0},
    {"console", {true, true, true}, {}, 0.25},
    {"encastre-encastre", {true, true, true}, {false, true, true}, 4.0},
    {"encastre-rotule", {true, true, true}, {false, true, false}, 2.045752},
};

}  // namespace

TEST(QOR_DZ1_RESOL, ChargesDEulerConvergentAvecLesElements) {
  for (const CasEuler& c : EULER)
    for (int methode : {1, 2}) {
      SCOPED_TRACE(testing::Message() << c.nom << ", methode " << methode);
      const double pcr = c.c * PI2 * E * I / (L * L);
      double erreur_prec = 1e300;
      for (int nel : {2, 4, 8, 16}) {
        Colonne col(nel, c.base, c.tete);
        ASSERT_EQ(col.construire({}, col.efforts(1.0)), 0);
        int ier = -1;
        const auto r = col.resoudre(methode, 1, ier);
        ASSERT_EQ(ier, 0);
        ASSERT_GE(r.NB_MODES_OBTENUS, 1);
        const double erreur = (r.V_NC[0] - pcr) / pcr;
        EXPECT_GE(erreur, -1e-6) << nel;  // the consistent matrices bound from above
        EXPECT_LT(erreur, erreur_prec) << nel;
        erreur_prec = erreur;
        if (nel == 16) {
          EXPECT_LT(erreur, 1e-4);  // the error falls as h⁴
        }
        EXPECT_NEAR(r.V_MPHI[0], 1.0, 0.02);
      }
    }
}

TEST(QOR_DZ1_RESOL, ConsoleAUnElementDepasseEulerDe075PourCent) {
  // det(K - λ KG) = 0 for one element (v, θ at the head, EI = L = 1):
  // 0.15 λ² - 5.2 λ + 12 = 0, λ = (5.2 - √19.84) / 0.3 = 2.48596 = 1.00752 π²/4.
  Colonne col(1, {true, true, true}, {});
  ASSERT_EQ(col.construire({}, col.efforts(1.0)), 0);
  int ier = -1;
  const auto r = col.resoudre(1, 1, ier);
  ASSERT_EQ(ier, 0);
  const double attendu = (5.2 - std::sqrt(19.84)) / 0.3 * E * I / (L * L);
  EXPECT_NEAR(r.V_NC[0], attendu, 1e-6 * attendu);
  EXPECT_NEAR(r.V_NC[0] / (PI2 / 4 * E * I / (L * L)), 1.00752, 1e-5);
}

TEST(QOR_DZ1_RESOL, ChargeFixeEtChargeVariable) {
  // λ = (P_cr - N_fix) / N_var: the fixed part is taken off the stiffness.
  const double pcr = PI2 * E * I / (L * L), n_fix = 0.4 * pcr, n_var = 2.0;
  for (int methode : {1, 2}) {
    SCOPED_TRACE(methode);
    Colonne ref(8, EULER[0].base, EULER[0].tete);
    ASSERT_EQ(ref.construire({}, ref.efforts(1.0)), 0);
    int ier = -1;
    const double pcr_h = ref.resoudre(methode, 1, ier).V_NC[0];
    Colonne col(8, EULER[0].base, EULER[0].tete);
    ASSERT_EQ(col.construire(col.efforts(n_fix), col.efforts(n_var)), 0);
    const auto r = col.resoudre(methode, 1, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_NEAR(r.V_NC[0], (pcr_h - n_fix) / n_var, 1e-5 * pcr_h / n_var);
  }
}

TEST(QOR_DZ1_RESOL, ChargeFixeAuDelaDuFlambementEtAucuneCompression) {
  const double pcr = PI2 * E * I / (L * L);
  for (int methode : {1, 2}) {
    SCOPED_TRACE(methode);
    // K - KG(N_fix) indefinite: error 3014, no mode.
    Colonne col(8, EULER[0].base, EULER[0].tete);
    ASSERT_EQ(col.construire(col.efforts(1.5 * pcr), col.efforts(1.0)), 0);
    int ier = -1;
    auto r = col.resoudre(methode, 2, ier);
    EXPECT_EQ(ier, QOR_DZ1_RESOL::DZ1_RESOLUTION_IMPOSSIBLE);
    EXPECT_EQ(r.NB_MODES_OBTENUS, 0);
    // No compressed bar: KG is zero, message 1160 before any iteration.
    Colonne nul(4, EULER[0].base, EULER[0].tete);
    ASSERT_EQ(nul.construire({}, nul.efforts(0.0)), 0);
    r = nul.resoudre(methode, 2, ier);
    EXPECT_EQ(ier, QOR_DZ1_RESOL::DZ1_SANS_COMPRESSION);
    EXPECT_EQ(r.NB_MODES_OBTENUS, 0);
  }
}

TEST(QOR_DZ1_RESOL, TractionNegativeNeDonneAucunCoefficientNegatif) {
  // Every bar in tension: the only critical coefficients are negative; both
  // methods return none.
  for (int methode : {1, 2}) {
    SCOPED_TRACE(methode);
    Colonne col(4, EULER[1].base, EULER[1].tete);
    ASSERT_EQ(col.construire({}, col.efforts(-1.0)), 0);
    int ier = -1;
    const auto r = col.resoudre(methode, 2, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(r.NB_MODES_OBTENUS, 0);
  }
}

namespace {

// Reference for the portal: the dense problem K x = λ KG x over the free
// degrees of freedom, by Cholesky K = L L' and the eigenvalues μ = 1/λ of
// the symmetric L⁻¹ KG L⁻ᵀ (classical Jacobi, largest off-diagonal term
// first). Returns the smallest positive λ and its x (scaled to max |x| = 1).
double DENSE_LAMBDA_MIN(std::vector<double> K, const std::vector<double>& G, std::size_t n, std::vector<double>& x) {
  auto at = [n](std::vector<double>& a, std::size_t i, std::size_t j) -> double& { return a[i * n + j]; };
  for (std::size_t j = 0; j < n; ++j) {  // K := L (lower), row-major
    for (std::size_t k = 0; k < j; ++k) at(K, j, j) -= at(K, j, k) * at(K, j, k);
    at(K, j, j) = std::sqrt(at(K, j, j));
    for (std::size_t i = j + 1; i < n; ++i) {
      for (std::size_t k = 0; k < j; ++k) at(K, i, j) -= at(K, i, k) * at(K, j, k);
      at(K, i, j) /= at(K, j, j);
    }
  }
  // A = L⁻¹ G L⁻ᵀ: solve L Y = G, then L A' = Y'.
  std::vector<double> Y(G), A(n * n);
  for (std::size_t c = 0; c < n; ++c)
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t k = 0; k < i; ++k) at(Y, i, c) -= at(K, i, k) * at(Y, k, c);
      at(Y, i, c) /= at(K, i, i);
    }
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t i = 0; i < n; ++i) {
      double s = at(Y, r, i);
      for (std::size_t k = 0; k < i; ++k) s -= at(K, i, k) * at(A, r, k);
      at(A, r, i) = s / at(K, i, i);
    }
  std::vector<double> V(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) at(V, i, i) = 1.0;
  for (int rot = 0; rot < 200000; ++rot) {
    std::size_t p = 0, q = 1;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        if (std::fabs(at(A, i, j)) > std::fabs(at(A, p, q))) p = i, q = j;
    if (std::fabs(at(A, p, q)) < 1e-15 * (std::fabs(at(A, p, p)) + std::fabs(at(A, q, q)) + 1e-300)) break;
    const double th = 0.5 * std::atan2(2 * at(A, p, q), at(A, q, q) - at(A, p, p));
    const double c = std::cos(th), s = std::sin(th);
    for (std::size_t k = 0; k < n; ++k) {  // A := Jᵀ A J, V := V J
      const double akp = at(A, k, p), akq = at(A, k, q);
      at(A, k, p) = c * akp - s * akq;
      at(A, k, q) = s * akp + c * akq;
    }
    for (std::size_t k = 0; k < n; ++k) {
      const double apk = at(A, p, k), aqk = at(A, q, k);
      at(A, p, k) = c * apk - s * aqk;
      at(A, q, k) = s * apk + c * aqk;
      const double vkp = at(V, k, p), vkq = at(V, k, q);
      at(V, k, p) = c * vkp - s * vkq;
      at(V, k, q) = s * vkp + c * vkq;
    }
  }
  std::size_t m = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (at(A, i, i) > at(A, m, m)) m = i;
  // x = L⁻ᵀ y.
  x.assign(n, 0.0);
  for (std::size_t i = n; i-- > 0;) {
    double s = at(V, i, m);
    for (std::size_t k = i + 1; k < n; ++k) s -= at(K, k, i) * x[k];
    x[i] = s / at(K, i, i);
  }
  const double xm = *std::max_element(x.begin(), x.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
  for (double& v : x) v /= xm;
  return 1.0 / at(A, m, m);
}

}  // namespace

TEST(QOR_DZ1_RESOL, PortiqueModeDeDeplacementLateralContreUnCalculDense) {
  // Fixed feet 1 (0, 0) and 13 (6, 0), knees 5 (0, 4) and 9 (6, 4): columns
  // and beam of four bars each, unit compression in the columns only.
  Portique p(13, 12, 2);
  for (int i = 0; i <= 4; ++i) p.z.noeud(1 + i, {0.0, i * 1.0});
  for (int i = 1; i <= 3; ++i) p.z.noeud(5 + i, {1.5 * i, 4.0});
  for (int i = 0; i <= 4; ++i) p.z.noeud(13 - i, {6.0, i * 1.0});
  for (int b = 1; b <= 12; ++b) p.barre(b, b, b + 1);
  p.z.appui_rigide(1, 1, {true, true, true});
  p.z.appui_rigide(2, 13, {true, true, true});
  std::vector<double> n(24, 0.0);
  for (int b : {1, 2, 3, 4, 9, 10, 11, 12}) n[std::size_t(2 * (b - 1))] = n[std::size_t(2 * (b - 1) + 1)] = 1.0;
  ASSERT_EQ(p.construire({}, n), 0);
  int ier = -1;
  const auto r = p.resoudre(2, 2, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_GE(r.NB_MODES_OBTENUS, 1);

  // Dense K and KG of the same kernel, columns from unit vectors.
  bool indefinie = false;
  const auto op = QOR_DZ1_RESOL::DZ1_OPERATEURS_NOYAU(p.z.KB, p.z.WB, indefinie);
  const std::size_t ndof = std::size_t(op.ndof);
  std::vector<std::size_t> libres;
  for (std::size_t e = 0; e < ndof; ++e)
    if (op.bloque[e] == 0) libres.push_back(e);
  const std::size_t nl = libres.size();
  std::vector<double> Kd(nl * nl), Gd(nl * nl), u(ndof), ku(ndof), gu(ndof);
  for (std::size_t j = 0; j < nl; ++j) {
    std::fill(u.begin(), u.end(), 0.0);
    u[libres[j]] = 1.0;
    op.multiplier_kc(u, ku);
    op.multiplier_m(u, gu);
    for (std::size_t i = 0; i < nl; ++i) {
      Kd[i * nl + j] = ku[libres[i]];
      Gd[i * nl + j] = gu[libres[i]];
    }
  }
  std::vector<double> x;
  const double lambda = DENSE_LAMBDA_MIN(Kd, Gd, nl, x);
  EXPECT_NEAR(r.V_NC[0], lambda, 1e-6 * lambda);
  // The same shape: a sway, both knees moving the same way along x.
  std::vector<double> phi(nl);
  for (std::size_t i = 0; i < nl; ++i) phi[i] = r.TAB_VR_PHI[libres[i]];
  const double pm = *std::max_element(phi.begin(), phi.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
  for (std::size_t i = 0; i < nl; ++i) EXPECT_NEAR(phi[i] / pm, x[i], 1e-4) << i;
  const double dx5 = r.TAB_VR_PHI[3 * 4], dx9 = r.TAB_VR_PHI[3 * 8];
  EXPECT_GT(dx5 * dx9, 0.0);
  EXPECT_NEAR(dx5, dx9, 1e-3 * std::fabs(dx5));
}

namespace {

// The roots of det(K - λ KG) = 0 for a one-element cantilever under a unit
// compression (its head's v, θ): K = EI/L³ [12 -6L; -6L 4L²], KG = 1/(30 L)
// [36 -3L; -3L 4L²]; the lower one 2.48596 EI/L², the upper 32.18 EI/L².
std::array<double, 2> RACINES_CONSOLE(double ei, double l) {
  const double k11 = 12 * ei / (l * l * l), k12 = -6 * ei / (l * l), k22 = 4 * ei / l;
  const double g11 = 36 / (30 * l), g12 = -3.0 / 30, g22 = 4 * l / 30;
  const double a = g11 * g22 - g12 * g12, b = -(k11 * g22 + k22 * g11 - 2 * k12 * g12), c = k11 * k22 - k12 * k12;
  const double d = std::sqrt(b * b - 4 * a * c);
  return {(-b - d) / (2 * a), (-b + d) / (2 * a)};
}

// nb independent one-bar cantilevers along x (bar i from node 2i - 1, held,
// to node 2i), bar i under the compression 1 / (1 + i ecart): its critical
// coefficients are its roots times 1 + i ecart, a cluster nb members wide,
// `ecart` apart, and a second one 13 times higher.
struct Consoles : Portique {
  int nb;
  Consoles(int nb_, double ecart) : Portique(2 * nb_, nb_, nb_), nb(nb_) {
    std::vector<double> n;
    for (int i = 1; i <= nb; ++i) {
      z.noeud(2 * i - 1, {0.0, 3.0 * i});
      z.noeud(2 * i, {L, 3.0 * i});
      barre(i, 2 * i - 1, 2 * i);
      z.appui_rigide(i, 2 * i - 1, {true, true, true});
      n.insert(n.end(), 2, 1.0 / (1.0 + i * ecart));
    }
    EXPECT_EQ(construire({}, n), 0);
  }
  std::vector<double> exactes(double ecart) const {
    const auto r = RACINES_CONSOLE(E * I, L);
    std::vector<double> v;
    for (int i = 1; i <= nb; ++i)
      for (double c : r) v.push_back(c * (1.0 + i * ecart));
    std::sort(v.begin(), v.end());
    return v;
  }
  QOR_DZ1_RESOL::Resultats modes(int methode, int nb_modes, std::span<const double> depart, int& ier) {
    bool indefinie = false;
    const auto op = QOR_DZ1_RESOL::DZ1_OPERATEURS_NOYAU(z.KB, z.WB, indefinie, true);
    QOR_DZ1_RESOL::Resultats r;
    QOR_DZ1_RESOL::QOR_DZ1_CALCUL_MODES_CRITIQUES(op, methode, nb_modes, depart, r, ier);
    return r;
  }
};

}  // namespace

// Clusters of critical coefficients: 3 to 12 cantilevers whose loads are
// 0.01 % to 1 % apart, MODE 1 to 8, both methods: every coefficient listed
// is the closed form of its bar (the listing once gave values inside the
// cluster, between two eigenvalues: 9.1670 for 9.1396), all that are asked
// are listed (as many as the bars' two roots allow), none said unconverged,
// and a run started from the modes of another run gives the same values.
TEST(QOR_DZ1_RESOL, GrappesDeConsolesContreLaFormeFermee) {
  for (int nb : {3, 6, 12})
    for (double ecart : {1e-4, 1e-3, 1e-2}) {
      Consoles c(nb, ecart);
      const std::vector<double> exactes = c.exactes(ecart);
      for (int methode : {1, 2}) {
        std::vector<double> precedent;  // the shapes of the run before (MODE m - 1)
        for (int m = 1; m <= 8; ++m) {
          SCOPED_TRACE(testing::Message() << nb << " consoles a " << ecart << ", methode " << methode << ", MODE " << m);
          QORERR_MOD::QORERR_RAZ_COMPTEURS();
          std::vector<double> formes;
          for (int depart = 0; depart < (precedent.empty() ? 1 : 2); ++depart) {
            int ier = -1;
            const auto r = c.modes(methode, m, depart == 0 ? std::span<const double>{} : precedent, ier);
            ASSERT_EQ(ier, 0);
            ASSERT_EQ(r.NB_MODES_OBTENUS, std::min(m, 2 * nb));
            // Each value against its bar's (the supports' penalty moves them
            // by 3e-7), and against the first of its cluster: their ratio,
            // which the penalty leaves exact, tells the members apart.
            for (int k = 0; k < r.NB_MODES_OBTENUS; ++k) {
              const std::size_t j = std::size_t(k), premier = exactes[j] > 2 * exactes[0] ? std::size_t(nb) : 0;
              EXPECT_NEAR(r.V_NC[j], exactes[j], 1e-6 * exactes[j])
                  << "mode " << k + 1 << (depart == 0 ? "" : " (depart du run precedent)");
              if (premier < std::size_t(r.NB_MODES_OBTENUS))
                EXPECT_NEAR(r.V_NC[j] / r.V_NC[premier], exactes[j] / exactes[premier], 1e-10)
                    << "mode " << k + 1 << (depart == 0 ? "" : " (depart du run precedent)");
            }
            if (depart == 0) formes = r.TAB_VR_PHI;
          }
          // Nothing said, but fewer modes than asked where the bars have no
          // more (3014/4, each run).
          EXPECT_EQ(QORERR_MOD::QORERR_NB_ATTENTIONS(), m > 2 * nb ? (precedent.empty() ? 1 : 2) : 0);
          precedent = formes;
        }
      }
    }
}
