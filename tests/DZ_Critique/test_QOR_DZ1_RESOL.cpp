// Critical loads of columns and frames through the whole chain: K from the
// kernel's bars, KG from the bars' unit-force geometric stiffness scaled by
// their axial forces (positive in compression), the critical modes by both
// methods. References (Timoshenko & Gere, Theory of Elastic Stability, 1961,
// §2.1-2.3), P_cr = c π² EI / L² with c:
//   pinned-pinned 1, cantilever 1/4, fixed-fixed 4, fixed-pinned 2.0457
// (the root of tan kL = kL: kL = 4.4934, (4.4934/π)² = 2.0457).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "../Noyau_elements/ZoneElements.hpp"
#include "DZ_Critique/DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD.hpp"
#include "DZ_Critique/QOR_DZ1_RESOL.hpp"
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
