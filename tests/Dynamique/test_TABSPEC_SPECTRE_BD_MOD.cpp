// The stores of the spectral analysis read word by word: the spectra "+MP2"
// (tabulated and EN 1998-1), the spectral cases "+SP0", the per-mode tables
// "+SP00", the combined tables "+SPC0" and the computed cases "+SR00"; each
// layout test reads every word the writer moved and no more. The computed
// cases of a run are added to those of the runs before it.
#include <gtest/gtest.h>

#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"
#include "Dynamique/MOD_RESU_LISTE_CQC.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"

namespace S = TABSPEC_SPECTRE_BD_MOD;

class StoresSpectraux : public qor_test_bd::BaseTest {};

namespace {

// A table whose element e (by columns, from 0) holds base + e.
S::Tableau TABLE(int n1, int n2, int n3, double base) {
  S::Tableau t;
  t.dimensionner(n1, n2, n3);
  for (std::size_t e = 0; e < t.v.size(); ++e) t.v[e] = base + double(e);
  return t;
}

}  // namespace

TEST_F(StoresSpectraux, SpectreTabuleEtEurocodeMotAMot) {
  using namespace SP1_SPECTRE_MOD;
  SPECTRE_STR s;
  SP1_SPECTRE_FIXER_PARAM(s, {.PONDERATION = 0.5, .ANGLE_BETA = 0.25});
  s.TAB_T_ACC = {{0.1, {1, 2, 3}}, {0.4, {4, 5, 6}}};
  s.NB_PERIODE = 2;
  int ier = -1;
  auto mots = qor_test_bd::MOTS_ECRITS([&] { SP1_SPECTRE_ECRIRE_EN_BD(s, 6, ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute r("+MP2", 6);
    EXPECT_EQ(r.I(), 6);
    EXPECT_EQ(r.Ds(2), (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(r.I(), 2);
    EXPECT_EQ(r.Ds(4), (std::vector<double>{0.1, 1, 2, 3}));
    EXPECT_EQ(r.Ds(4), (std::vector<double>{0.4, 4, 5, 6}));
    EXPECT_FALSE(r.L());
    EXPECT_EQ(r.mots(), mots);
  }
  // An EN spectrum: the rows, then the three directions' parameters.
  SPEC_EN_STR e;
  SP1_SPECTRE_VIDER_EN(e);
  e.OK_DEFINI = true;
  e.AG = 2.45, e.S = 1.2, e.TB = 0.15, e.TC = 0.5, e.TD = 2.0, e.T_MAX = 4.0, e.KSI_POURCENT = 5, e.ETA = 1,
  e.AMPLI = 2.5;
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, e, 2);
  SP1_SPECTRE_FIXER_PARAM(s, {.OK_EN = true});
  mots = qor_test_bd::MOTS_ECRITS([&] { SP1_SPECTRE_ECRIRE_EN_BD(s, 6, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+MP2", 6);
  EXPECT_EQ(r.I(), 6);
  r.Ds(2);
  EXPECT_EQ(r.I(), 2);
  r.Ds(8);
  EXPECT_TRUE(r.L());
  for (int d = 1; d <= 3; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(r.L(), d == 2);
    const std::vector<double> v = r.Ds(10);
    if (d == 2) {
      EXPECT_EQ(v, (std::vector<double>{2.45, 1, 1.2, 0.15, 0.5, 2.0, 4.0, 5, 1, 2.5}));
    }
    EXPECT_FALSE(r.L());
    // The design spectrum's beta, first-branch term and q: the reset values
    // in the direction given.
    const std::vector<double> sd = r.Ds(3);
    if (d == 2) {
      EXPECT_EQ(sd, (std::vector<double>{0.2, 2.0 / 3.0, 1.0}));
    }
  }
  EXPECT_EQ(r.mots(), mots);
}

TEST_F(StoresSpectraux, CasSpectralMotAMot) {
  namespace SP2 = SP2_SPECTRE_COMB_MOD;
  SP2::SP2_SPECTRE_COMB_STR c;
  SP2::SP2_SPECTRE_FIXER_PARAM(c, 3, SP2::SP2_SRSS, std::array<double, 3>{1, 0.3, 0});
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { SP2::SP2_SPECTRE_ECRIRE_EN_BD(c, 11, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+SP0", 11);
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{3, 3}));
  EXPECT_EQ(r.Ds(3), (std::vector<double>{1, 0.3, 0}));
  EXPECT_EQ(r.mots(), mots);
}

// "+SP00" + case: per kind the mode count, then per mode its three extents
// and its values by columns; "+SPC0" + case: per kind (100 + kind) the
// combined table the same way.
TEST_F(StoresSpectraux, TablesParModeEtCombineesMotAMot) {
  std::vector<S::EffetsSpectre> modes(2);
  modes[0][S::SPEC_EFFORTS_BARRES - 1] = TABLE(2, 3, 2, 10);
  modes[1][S::SPEC_EFFORTS_BARRES - 1] = TABLE(2, 3, 2, 100);
  int ier = -1;
  auto mots = qor_test_bd::MOTS_ECRITS([&] { S::SPEC_TABSPEC_MODE_ECRIRE_EN_BD(modes, 42, S::SPEC_EFFORTS_BARRES, ier); });
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(S::SPEC_NOM_MODES(42), "+SP00             42");
  {
    qor_test_bd::LectureBrute r(S::SPEC_NOM_MODES(42), S::SPEC_EFFORTS_BARRES);
    EXPECT_EQ(r.I(), 2);
    for (const double base : {10.0, 100.0}) {
      EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{2, 3, 2}));
      const std::vector<double> v = r.Ds(12);
      EXPECT_EQ(v.front(), base);
      EXPECT_EQ(v.back(), base + 11);
    }
    EXPECT_EQ(r.mots(), mots);
  }
  // Read back for every mode; a kind not stored is no failure.
  std::vector<S::EffetsSpectre> lus;
  bool trouve = false;
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(lus, 42, S::SPEC_EFFORTS_BARRES, trouve, ier);
  ASSERT_TRUE(trouve);
  ASSERT_EQ(lus.size(), 2u);
  EXPECT_EQ(lus[1][S::SPEC_EFFORTS_BARRES - 1](2, 3, 2), 111.0);
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(lus, 42, S::SPEC_PRESSIONS, trouve, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(trouve);

  const S::Tableau comb = TABLE(4, 3, 1, 0.5);
  mots = qor_test_bd::MOTS_ECRITS([&] { S::SPEC_TABSPEC_COMB_ECRIRE_EN_BD(comb, 42, S::SPEC_REACTIONS, ier); });
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(S::SPEC_NOM_COMB(42), "+SPC0             42");
  qor_test_bd::LectureBrute r(S::SPEC_NOM_COMB(42), 101);
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{4, 3, 1}));
  EXPECT_EQ(r.Ds(12), comb.v);
  EXPECT_EQ(r.mots(), mots);
}

// "+SR00", sub-entity 1: the count, then the computed cases ascending. A
// later run adds its cases: those of the runs before stay listed (the add
// reads the 3 words stored, then writes its 4).
TEST_F(StoresSpectraux, CasCalculesGardesDUnCalculALautre) {
  int ier = -1;
  S::SPEC_TABSPEC_AJOUTER_CAS({12, 5}, ier);
  ASSERT_EQ(ier, 0);
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { S::SPEC_TABSPEC_AJOUTER_CAS({7, 12}, ier); });
  ASSERT_EQ(ier, 0);
  std::vector<std::int32_t> cas;
  S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
  EXPECT_EQ(cas, (std::vector<std::int32_t>{5, 7, 12}));
  // The selection's layout: the cases, a reserved 0, nine flags (false), no
  // bar, no study-point count, a table of 0 rows (N1, 0, N2): 16 words
  // besides the three cases.
  qor_test_bd::LectureBrute r("+SR00", 1);
  EXPECT_EQ(r.I(), 3);
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{5, 7, 12}));
  EXPECT_EQ(r.I(), 0);
  for (int k = 0; k < 9; ++k) EXPECT_FALSE(r.L()) << k;
  EXPECT_EQ(r.Is(5), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(r.mots(), 16 + 3);
  EXPECT_EQ(mots, (16 + 2) + (16 + 3));  // the read of the earlier selection, then the write
}

// The selection of a run and of a listing request: flags stored in their
// order (accelerations third, velocities fourth), the bar list, the study
// points and the abscissae row by row; a record of the earlier layout (the
// cases alone) still reads as its cases.
TEST_F(StoresSpectraux, SelectionDeSortieMotAMot) {
  S::SPEC_RESU_STR pts;
  pts.TAB_NB_PE_BAR = {5, 0, 2};
  pts.N1 = 3, pts.N2 = 2;
  pts.TAB_XS_BAR = {0.0, 12.0, 0.0, 0.0, 0.0, 4.5};
  int ier = -1;
  S::SPEC_TABSPEC_AJOUTER_CAS({4}, ier, &pts);
  ASSERT_EQ(ier, 0);
  std::array<bool, S::SPEC_NB_SORTIES> f{};
  f[S::SORTIE_VITESSES - 1] = true;
  f[S::SORTIE_CONTR_GEN - 1] = true;
  S::SPEC_TABSPEC_FIXER_SORTIE(f, {12, 40}, ier);
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute r("+SR00", 1);
    EXPECT_EQ(r.I(), 1);
    EXPECT_EQ(r.I(), 4);
    EXPECT_EQ(r.I(), 0);
    for (const bool attendu : {false, false, false, true, false, false, false, false, true}) EXPECT_EQ(r.L(), attendu);
    EXPECT_EQ(r.I(), 2);
    EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{12, 40}));
    EXPECT_EQ(r.I(), 3);
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{5, 0, 2}));
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{3, 0, 2}));
    EXPECT_EQ(r.Ds(2), (std::vector<double>{0.0, 12.0}));
    EXPECT_EQ(r.Ds(2), (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(r.Ds(2), (std::vector<double>{0.0, 4.5}));
  }
  S::SPEC_RESU_STR lu;
  bool trouve = false;
  S::SPEC_TABSPEC_LIRE_RESU_BD(lu, trouve, ier);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(lu.TAB_XS_BAR, pts.TAB_XS_BAR);
  EXPECT_EQ(lu.XS(3, 2), 4.5);
  // A new run clears the request's flags and bars, keeps the cases.
  S::SPEC_TABSPEC_AJOUTER_CAS({2}, ier, &pts);
  S::SPEC_TABSPEC_LIRE_RESU_BD(lu, trouve, ier);
  EXPECT_EQ(lu.LST_NUM_SPEC, (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(lu.SORTIES, (std::array<bool, S::SPEC_NB_SORTIES>{}));
  EXPECT_TRUE(lu.TAB_NUM_BAR_RESU.empty());
  // The earlier layout: a count and the cases.
  qor_test_bd::ECRIRE_MOTS("+SR00", 1, {2, 6, 9});
  S::SPEC_TABSPEC_LIRE_RESU_BD(lu, trouve, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(lu.LST_NUM_SPEC, (std::vector<std::int32_t>{6, 9}));
  EXPECT_TRUE(lu.TAB_NB_PE_BAR.empty());
}

// The listing of every computed case when the list of computed cases is
// damaged (a count no sub-entity holds): the failure comes back (status 2),
// nothing is listed, instead of a listing that says nothing and succeeds.
TEST_F(StoresSpectraux, ListeDesCasIlliseeRenvoyeeAuxResultats) {
  qor_test_bd::ECRIRE_MOTS("+SR00", 1, {2000000000});
  std::vector<std::int32_t> cas;
  int ier = 0;
  S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
  ASSERT_EQ(ier, S::SPEC_ECHEC_BD);
  ier = 0;
  MOD_RESU_LISTE_SPECTRES({}, 81, false, {}, {}, {}, CAR_MOD::CAR, ier);
  EXPECT_EQ(ier, S::SPEC_ECHEC_BD);
}
