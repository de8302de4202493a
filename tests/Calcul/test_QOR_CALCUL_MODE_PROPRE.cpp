// The eigenmode run on a kernel already read: a simply supported beam of n
// bars with lumped masses gives f_k = k^2 pi / (2 L^2) sqrt(EI / m) (Euler-
// Bernoulli beam, lumped masses converging from below as 1/n^2); the modes are
// stored in "+MOD0" in period order, zero in the directions of the rigid
// supports, with the bars' shapes at their end study points. A structure
// without masses is refused with message 3013/8; a bar without displacement
// study is named by the check.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Noyau_elements/ZoneElements.hpp"
#include "Calcul/QOR_CALCUL_MODE_PROPRE_MOD.hpp"
#include "Calcul/QOR_VERIF_ETUDE_DEPLA_BARRE_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/MPP_PARAM_MODE_MOD.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/QOR_D2_ECRIT_MODE_BD_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G6NL_MATRICE.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;

namespace {

constexpr double L = 10.0, E = 2.1e11, I = 8.0e-5, S = 0.01, m = 78.5;  // m in kg/m

// A plane frame beam of nel bars on two rigid supports, study points at both
// ends of each bar (V0 type v0), and the model's counts and numbers.
struct Poutre {
  ZoneElements z;
  int nel;
  Poutre(int n, int v0 = 3) : z(210, n + 1, n, 2, 2 * n, 1 << 18), nel(n) {
    const double h = L / n;
    for (int i = 1; i <= n + 1; ++i) z.noeud(i, {(i - 1) * h, 0.0});
    Section s;
    s.Sx = S;
    s.Iz = I;
    for (int b = 1; b <= n; ++b) {
      z.barre(b, b, b + 1, E, E / 2.6, s);
      z.point(2 * b - 1, b, 0.0, 402, 100);
      z.point(2 * b, b, 1.0, 402, 100);
      QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(2 * b - 1, v0, z.KB);
      QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(2 * b, v0, z.KB);
    }
    z.actualiser_points();
    z.appui_rigide(1, 1, {true, true, false});
    z.appui_rigide(2, n + 1, {false, true, false});
    namespace M = MDL_MODELE_MOD;
    M::MDL_NB_NOEUD = n + 1;
    M::MDL_NB_BAR = n;
    M::MDL_NB_APPUI = 2;
    PRS_MOD::PRS_LST_NUM_EXT_NOEUD.resize(std::size_t(n + 1));
    PRS_MOD::PRS_LST_ACTIF_NOEUD.assign(std::size_t(n + 1), true);
    PRS_MOD::PRS_LST_NUM_EXT_BAR.resize(std::size_t(n));
    PRS_MOD::PRS_LST_ACTIF_BAR.assign(std::size_t(n), true);
    for (int i = 1; i <= n + 1; ++i) PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(i - 1)] = 100 + i;
    for (int b = 1; b <= n; ++b) PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(b - 1)] = 200 + b;
  }
  // Lumped masses m h / 2 on both translations at each end of every bar.
  void masses() {
    MP_MASSE_P_MOD::MASSE_P store;
    const double h = L / nel;
    for (int b = 1; b <= nel; ++b) {
      MP_MASSE_P_MOD::BAR_MP r;
      r.NUM_BAR = b;
      for (int i : {1, 2, 4, 5}) r.TAB_MP_BAR_MP[0].MAT_MASSES[std::size_t((i - 1) * 12 + i - 1)] = m * h / 2;
      store.TAB_BAR_MP.push_back(r);
    }
    int ier = -1;
    MP_MASSE_P_MOD::MP_MASSE_P_ECRIRE_EN_BD(store, ier);
    ASSERT_EQ(ier, 0);
  }
};

class ModesPropres : public qor_test_bd::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    MPP_PARAM_MODE_MOD::MPP_INITIALISER();
    QORERR_MOD::QORERR_RAZ_COMPTEURS();
  }
  // Runs nb modes by the method on the beam's kernel and reads "+MOD0" back
  // (empty when the run failed or wrote nothing).
  template <class Structure>
  static T::TABMODS_STR executer(Structure& p, int nb, int methode) {
    MPP_PARAM_MODE_MOD::MPP_FIXER_OPTIONS(nb, 0.0, 0.0, methode, 0);
    int ier = -1;
    QOR_CALCUL_MODE_PROPRE_MOD::QOR_CALCUL_MODE_PROPRE_NOYAU(p.z.KB, p.z.WB, ier);
    EXPECT_EQ(ier, 0);
    T::TABMODS_STR t;
    bool existe = false;
    T::MOD_TABMODS_LIRE_EN_BD(t, existe, ier);
    EXPECT_TRUE(existe);
    return t;
  }
};

}  // namespace

TEST_F(ModesPropres, PoutreSurDeuxAppuis) {
  for (int methode : {MPP_PARAM_MODE_MOD::MPP_SS_ESPACE, MPP_PARAM_MODE_MOD::MPP_INVERSE}) {
    SCOPED_TRACE(methode);
    Poutre p(20);
    p.masses();
    const T::TABMODS_STR t = executer(p, 3, methode);
    ASSERT_EQ(t.NB_MODE, 3);
    const double f1 = std::numbers::pi / (2 * L * L) * std::sqrt(E * I / m);
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(k);
      const T::MODE_STR& r = t.MODES[std::size_t(k - 1)];
      // Lumped masses, 20 bars: within 0.5 % k^2 of the beam's frequency.
      EXPECT_NEAR(1.0 / r.PERIODE, k * k * f1, 0.005 * k * k * k * k * f1);
      const T::Tableau& n = *r.TAB_DEPLA_N;
      EXPECT_EQ(n(1, 1), 0.0);
      EXPECT_EQ(n(1, 2), 0.0);
      EXPECT_EQ(n(21, 2), 0.0);
      // The shape is sin(k pi x / L): at the quarter point |phi| relative to
      // its largest value.
      double vmax = 0;
      for (int i = 1; i <= 21; ++i) vmax = std::max(vmax, std::abs(n(i, 2)));
      EXPECT_NEAR(std::abs(n(6, 2)) / vmax, std::abs(std::sin(k * std::numbers::pi / 4)), 0.01);
      // Bar shapes, the static response to w^2 M phi: the end of bar 5 is
      // node 6 (to the solver's convergence).
      EXPECT_NEAR((*r.TAB_DEPLA_B)(5, 2, 2) / vmax, n(6, 2) / vmax, 1e-3);
    }
    // Mode 1 carries 8/pi^2 of the beam's mass m L in y (continuous beam),
    // mode 2 none (antisymmetric), mode 3 8/(9 pi^2). The ratios refer to the
    // mass that moves: in y the two support nodes' m h / 2 stay; the total
    // mass counts x and y less the three blocked translations.
    const double pi2 = std::numbers::pi * std::numbers::pi, h = L / 20, mobile_y = m * L - m * h;
    EXPECT_NEAR(t.MODES[0].TAUX_PARTK[1], 8 / pi2 * m * L / mobile_y, 0.01);
    EXPECT_NEAR(t.MODES[1].TAUX_PARTK[1], 0.0, 1e-6);
    EXPECT_NEAR(t.MODES[2].CUMUL_TAUX_PARTK[1], (8 / pi2 + 8 / (9 * pi2)) * m * L / mobile_y, 0.01);
    EXPECT_NEAR(t.MASSE_TOT, 2 * m * L - 3 * m * h / 2, 1e-9 * m * L);
    // Abscissae along the bar of its first and last study point.
    EXPECT_NEAR((*t.TAB_XS_BAR)(5, 1), 0.0, 1e-5);
    EXPECT_NEAR((*t.TAB_XS_BAR)(5, 2), L / 20, 1e-5);
  }
}

// K's factors live in the context the run is given: by either method the
// modal run keeps them there, and K built again from the same structure
// takes them through that context at its first static solve, as the
// spectral run after it does (no warning: the beam is sound). A run given
// no context keeps nothing anywhere: a solve through a context afterwards
// finds nothing to take.
TEST_F(ModesPropres, LesFacteursDeKVontAuContexteDuCalcul) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  for (int methode : {MPP_PARAM_MODE_MOD::MPP_SS_ESPACE, MPP_PARAM_MODE_MOD::MPP_INVERSE}) {
    SCOPED_TRACE(methode);
    Poutre p(20);
    p.masses();
    MPP_PARAM_MODE_MOD::MPP_FIXER_OPTIONS(3, 0.0, 0.0, methode, 0);
    const auto reprise = [&](Q::FacteursGardes& g) {
      int ier = -1;
      QOR_CALCUL_MODE_PROPRE_MOD::MP_CONSTRUIRE_MATRICES(p.z.KB, p.z.WB, ier, false);
      ASSERT_EQ(ier, 0);
      QOR_D2_ECRIT_MODE_BD_MOD::D2_REPONSES_STR rep;
      QOR_D2_ECRIT_MODE_BD_MOD::D2_REPONSES_PREPARER(rep, 21, p.z.KB);
      const std::vector<double> F(rep.ndof, 0.0);
      const int avertissements = QORERR_MOD::QORERR_NB_ATTENTIONS();
      QOR_D2_ECRIT_MODE_BD_MOD::D2_RESOUDRE_CHARGE(1, F, 21, rep, p.z.KB, p.z.WB, ier, &g);
      EXPECT_EQ(ier, 0);
      EXPECT_EQ(QORERR_MOD::QORERR_NB_ATTENTIONS(), avertissements);
    };
    Q::FacteursGardes contexte;
    int ier = -1;
    QOR_CALCUL_MODE_PROPRE_MOD::QOR_CALCUL_MODE_PROPRE_NOYAU(p.z.KB, p.z.WB, ier, &contexte);
    ASSERT_EQ(ier, 0);
    EXPECT_TRUE(contexte.tenus());
    EXPECT_EQ(contexte.nb_prises(), 0);
    reprise(contexte);
    EXPECT_EQ(contexte.nb_prises(), 1);

    QOR_CALCUL_MODE_PROPRE_MOD::QOR_CALCUL_MODE_PROPRE_NOYAU(p.z.KB, p.z.WB, ier);
    ASSERT_EQ(ier, 0);
    Q::FacteursGardes apres;
    reprise(apres);
    EXPECT_EQ(apres.nb_prises(), 0);
    EXPECT_TRUE(apres.tenus());
  }
}

// A special bar whose initial springs are those of the beam's section
// (K = S, 0, I) takes part in the run as that beam: the same first frequency.
TEST_F(ModesPropres, BarreSpecialeAvecSesRessortsInitiaux) {
  Poutre p(20);
  const int nc = 4;  // 4 rows x (NDL + 1) columns, column by column
  std::vector<double> tab(std::size_t(4 * nc), 0.0);
  tab[0] = S, tab[8] = I;
  int ier = -1;
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_CARA_SPECIAL(10, tab, ier, p.z.KB, p.z.WB);
  ASSERT_EQ(ier, 0);
  p.z.activer_barre(10);
  ASSERT_TRUE(QOR_G6NL_MATRICE::QOR_G6NL_EXISTE_SPECIAL(p.z.KB, p.z.WB));
  p.masses();
  const T::TABMODS_STR t = executer(p, 1, MPP_PARAM_MODE_MOD::MPP_SS_ESPACE);
  ASSERT_EQ(t.NB_MODE, 1);
  const double f1 = std::numbers::pi / (2 * L * L) * std::sqrt(E * I / m);
  EXPECT_NEAR(1.0 / t.MODES[0].PERIODE, f1, 0.005 * f1);
}

TEST_F(ModesPropres, SansMassesRefuse) {
  Poutre p(4);
  int ier = -1;
  QOR_CALCUL_MODE_PROPRE_MOD::QOR_CALCUL_MODE_PROPRE_NOYAU(p.z.KB, p.z.WB, ier);
  EXPECT_EQ(ier, QOR_CALCUL_MODE_PROPRE_MOD::MP_ECHEC);
  bool existe = true;
  int n = 0;
  T::MOD_TABMODS_RECHERCHE_EN_BD(existe, n, ier);
  EXPECT_FALSE(existe);
}

// Two bars: lumped masses on the translations of three nodes, three of
// them blocked by the supports, leave three massed freedoms; asking for 50
// modes is refused (message 1150/1), and no mode table is written.
TEST_F(ModesPropres, TropDeModesRefuse) {
  Poutre p(2);
  p.masses();
  MPP_PARAM_MODE_MOD::MPP_FIXER_OPTIONS(50, 0.0, 0.0, MPP_PARAM_MODE_MOD::MPP_SS_ESPACE, 0);
  int ier = -1;
  QOR_CALCUL_MODE_PROPRE_MOD::QOR_CALCUL_MODE_PROPRE_NOYAU(p.z.KB, p.z.WB, ier);
  EXPECT_EQ(ier, QOR_CALCUL_MODE_PROPRE_MOD::MP_ECHEC);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), 1);
  bool existe = true;
  int n = 0;
  T::MOD_TABMODS_RECHERCHE_EN_BD(existe, n, ier);
  EXPECT_FALSE(existe);
}

// Every mode of a beam of 10 bars by inverse iteration: the higher modes,
// where bending and axial modes crowd, do not reach the tolerance in its 100
// iterations a mode (the run once kept them as they stood at the limit,
// with a warning it also wrote where the listing was right); they are
// handed to the subspace iteration, so that all 19 are listed, each the
// same period as that method's, without a warning. The first is the beam's
// (lumped masses, 10 bars: within 1 % of f1).
TEST_F(ModesPropres, GrappeDeLIterationInverseFinieParSousEspace) {
  Poutre p(10);
  p.masses();
  const T::TABMODS_STR t = executer(p, 19, MPP_PARAM_MODE_MOD::MPP_INVERSE);
  ASSERT_EQ(t.NB_MODE, 19);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ATTENTIONS(), 0);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), 0);
  const double f1 = std::numbers::pi / (2 * L * L) * std::sqrt(E * I / m);
  EXPECT_NEAR(1.0 / t.MODES[0].PERIODE, f1, 0.01 * f1);
  Poutre q(10);
  q.masses();
  const T::TABMODS_STR s = executer(q, 19, MPP_PARAM_MODE_MOD::MPP_SS_ESPACE);
  ASSERT_EQ(s.NB_MODE, 19);
  for (std::size_t k = 0; k < 19; ++k) EXPECT_NEAR(t.MODES[k].PERIODE, s.MODES[k].PERIODE, 1e-9 * s.MODES[k].PERIODE) << k + 1;
}

TEST_F(ModesPropres, EtudeDeplacementManquanteNommee) {
  Poutre p(4, 1);  // forces only
  int ier = -1;
  QOR_VERIF_ETUDE_DEPLA_BARRE_MOD::QOR_VERIF_ETUDE_DEPLA_BARRE(p.z.KB, p.z.WB, ier);
  EXPECT_EQ(ier, QOR_VERIF_ETUDE_DEPLA_BARRE_MOD::VERIF_ETUDE_ABSENTE);
  Poutre q(4, 2);
  QOR_VERIF_ETUDE_DEPLA_BARRE_MOD::QOR_VERIF_ETUDE_DEPLA_BARRE(q.z.KB, q.z.WB, ier);
  EXPECT_EQ(ier, 0);
}

// A beam whose study points carry forces only: its modes are stored, its
// bars are named together in one warning (3013/6), and the run succeeds: the
// warning is not a failure that would end the run (and, before, the program).
TEST_F(ModesPropres, EtudeDeplacementManquanteNEstPasUnEchec) {
  Poutre p(4, 1);
  p.masses();
  const T::TABMODS_STR t = executer(p, 2, MPP_PARAM_MODE_MOD::MPP_SS_ESPACE);
  EXPECT_EQ(t.NB_MODE, 2);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ATTENTIONS(), 1);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), 0);
}

// The mode writer on the beam's kernel after its run, given the run's node
// shapes: the static response to w^2 M phi of an eigenpair is phi itself,
// so each bar's shape at its ends is the node shape there (to the solver's
// convergence and the supports' penalty); and the table is the same to the
// last bit whether the modes after the first are solved one by one or by
// groups of 1, 3 or 8.
TEST_F(ModesPropres, EcrivainFormesDesBarresParGroupesDeModes) {
  Poutre p(20);
  p.masses();
  constexpr int nb = 7;
  const T::TABMODS_STR run = executer(p, nb, MPP_PARAM_MODE_MOD::MPP_SS_ESPACE);
  ASSERT_EQ(run.NB_MODE, nb);
  const int ndl = 3, noeuds = 21;
  const std::size_t ndof = std::size_t(ndl) * std::size_t(QRN_NOYAU_COMPATIBILITE::QRN_NB_NOEUDS_MAX(p.z.KB));
  std::vector<double> phi(ndof * nb, 0.0), t(nb), alpha(nb), mphi(nb), alphak(nb * ndl), mphik(nb * ndl);
  for (int k = 0; k < nb; ++k) {
    const T::MODE_STR& r = run.MODES[std::size_t(k)];
    for (int n = 1; n <= noeuds; ++n) {
      int rang = 0, ier = -1;
      QRN_NOYAU_COMPATIBILITE::QOR_G2_NOEUD_CHERCHER(n, rang, ier, p.z.KB);
      ASSERT_EQ(ier, 0);
      for (int c = 1; c <= ndl; ++c)
        phi[std::size_t(k) * ndof + std::size_t((rang - 1) * ndl + c - 1)] = (*r.TAB_DEPLA_N)(n, c);
    }
    t[std::size_t(k)] = r.PERIODE;
    alpha[std::size_t(k)] = r.ALPHA;
    mphi[std::size_t(k)] = r.PSI_M_PSI;
    for (int d = 0; d < ndl; ++d) {
      alphak[std::size_t(d * nb + k)] = r.ALPHAK[std::size_t(d)];
      mphik[std::size_t(d * nb + k)] = r.PSI_M_PSIK[std::size_t(d)];
    }
  }
  const std::vector<double> mtotk(ndl, run.MASSE_TOT);
  std::vector<T::TABMODS_STR> tables;
  for (int groupe : {0, 1, 3, 8}) {
    SCOPED_TRACE(groupe);
    QOR_D2_ECRIT_MODE_BD_MOD::QOR_D2_FIXER_MODES_GROUPE(groupe);
    T::TABMODS_STR table;
    T::MOD_TABMODS_FIXER_NB_MODE_MAX(table, nb);
    int ier = -1;
    QOR_D2_ECRIT_MODE_BD_MOD::QOR_D2_ECRIT_MODE_BD(nb, phi, t, alpha, alphak, mphi, mphik, run.MASSE_TOT, mtotk, table,
                                                   p.z.KB, p.z.WB, ier);
    ASSERT_EQ(ier, 0);
    tables.push_back(std::move(table));
  }
  QOR_D2_ECRIT_MODE_BD_MOD::QOR_D2_FIXER_MODES_GROUPE(8);
  for (std::size_t g = 1; g < tables.size(); ++g)
    for (int k = 0; k < nb; ++k) {
      const T::MODE_STR &a = tables[0].MODES[std::size_t(k)], &b = tables[g].MODES[std::size_t(k)];
      EXPECT_TRUE(a.TAB_DEPLA_B->v == b.TAB_DEPLA_B->v) << "groupe " << g << " mode " << k + 1;
      EXPECT_TRUE(a.TAB_DEPLA_N->v == b.TAB_DEPLA_N->v);
      EXPECT_EQ(a.CUMUL_TAUX_PART, b.CUMUL_TAUX_PART);
    }
  for (int k = 0; k < nb; ++k) {
    SCOPED_TRACE(k + 1);
    const T::Tableau &n = *tables[0].MODES[std::size_t(k)].TAB_DEPLA_N, &b = *tables[0].MODES[std::size_t(k)].TAB_DEPLA_B;
    // The scale of the mode (its largest component: a translation).
    double vmax = 0;
    for (double v : n.v) vmax = std::max(vmax, std::abs(v));
    for (int c = 1; c <= ndl; ++c) {
      for (int i = 1; i <= 20; ++i) {
        EXPECT_NEAR(b(i, c, 1), n(i, c), 1e-6 * vmax) << "barre " << i << " composante " << c;
        EXPECT_NEAR(b(i, c, 2), n(i + 1, c), 1e-6 * vmax) << "barre " << i << " composante " << c;
      }
    }
  }
}

namespace {

// nb independent piers of one bar 4 m high, 3 m apart, clamped at their
// feet, study points at both ends; bar i lumps m (1 + i ecart) h / 2 on the
// translations of its ends: a cluster of nb sway modes `ecart` apart.
struct Piles {
  ZoneElements z;
  int nb;
  Piles(int n) : z(210, 2 * n, n, n, 2 * n, 1 << 18), nb(n) {
    Section s;
    s.Sx = S;
    s.Iz = I;
    for (int i = 1; i <= n; ++i) {
      z.noeud(2 * i - 1, {3.0 * i, 0.0});
      z.noeud(2 * i, {3.0 * i, 4.0});
      z.barre(i, 2 * i - 1, 2 * i, E, E / 2.6, s);
      z.point(2 * i - 1, i, 0.0, 402, 100);
      z.point(2 * i, i, 1.0, 402, 100);
      QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(2 * i - 1, 3, z.KB);
      QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(2 * i, 3, z.KB);
      z.appui_rigide(i, 2 * i - 1, {true, true, true});
    }
    z.actualiser_points();
    namespace M = MDL_MODELE_MOD;
    M::MDL_NB_NOEUD = 2 * n;
    M::MDL_NB_BAR = n;
    M::MDL_NB_APPUI = n;
    PRS_MOD::PRS_LST_NUM_EXT_NOEUD.resize(std::size_t(2 * n));
    PRS_MOD::PRS_LST_ACTIF_NOEUD.assign(std::size_t(2 * n), true);
    PRS_MOD::PRS_LST_NUM_EXT_BAR.resize(std::size_t(n));
    PRS_MOD::PRS_LST_ACTIF_BAR.assign(std::size_t(n), true);
    for (int i = 1; i <= 2 * n; ++i) PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(i - 1)] = 100 + i;
    for (int b = 1; b <= n; ++b) PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(b - 1)] = 200 + b;
  }
  void masses(double ecart) {
    MP_MASSE_P_MOD::MASSE_P store;
    for (int b = 1; b <= nb; ++b) {
      MP_MASSE_P_MOD::BAR_MP r;
      r.NUM_BAR = b;
      for (int i : {1, 2, 4, 5}) r.TAB_MP_BAR_MP[0].MAT_MASSES[std::size_t((i - 1) * 12 + i - 1)] = m * 2.0 * (1 + b * ecart);
      store.TAB_BAR_MP.push_back(r);
    }
    int ier = -1;
    MP_MASSE_P_MOD::MP_MASSE_P_ECRIRE_EN_BD(store, ier);
    ASSERT_EQ(ier, 0);
  }
};

}  // namespace

// A cluster the subspace cannot separate in the iterations the parameter
// file allows (60 piers 1e-7 apart, two iterations a resolution): the first
// mode is not listed, it is said with its residual (3013/14) and the count
// listed (3013/4, none); the same piers 1 % apart, with the file's 30
// iterations, list their four modes without a word. Both methods.
TEST_F(ModesPropres, GrappeNonSepareeDiteEtNonListee) {
  const int itmax = QOR_PARAMETRES_MOD::MPP_NB_ITER_MAX;
  const int methodes[] = {MPP_PARAM_MODE_MOD::MPP_SS_ESPACE, MPP_PARAM_MODE_MOD::MPP_INVERSE};
  for (int methode : methodes) {
    SCOPED_TRACE(methode);
    {
      Piles p(60);
      p.masses(1e-7);
      QOR_PARAMETRES_MOD::MPP_NB_ITER_MAX = 2;
      QORERR_MOD::QORERR_RAZ_COMPTEURS();
      MPP_PARAM_MODE_MOD::MPP_FIXER_OPTIONS(1, 0.0, 0.0, methode, 0);
      int ier = -1;
      QOR_CALCUL_MODE_PROPRE_MOD::QOR_CALCUL_MODE_PROPRE_NOYAU(p.z.KB, p.z.WB, ier);
      QOR_PARAMETRES_MOD::MPP_NB_ITER_MAX = itmax;
      EXPECT_EQ(ier, 0);
      EXPECT_EQ(QORERR_MOD::QORERR_NB_ATTENTIONS(), 2);
      T::TABMODS_STR t;
      bool existe = false;
      T::MOD_TABMODS_LIRE_EN_BD(t, existe, ier);
      EXPECT_EQ(T::MOD_TABMODS_NB_MODE(t), 0);
    }
  }
  // (after the runs on the 60 piers, which store no mode: no stored modes
  // of another structure to say)
  for (int methode : methodes) {
    SCOPED_TRACE(methode);
    Piles p(6);
    p.masses(1e-2);
    QORERR_MOD::QORERR_RAZ_COMPTEURS();
    const T::TABMODS_STR t = executer(p, 4, methode);
    EXPECT_EQ(T::MOD_TABMODS_NB_MODE(t), 4);
    EXPECT_EQ(QORERR_MOD::QORERR_NB_ATTENTIONS(), 0);
  }
}
