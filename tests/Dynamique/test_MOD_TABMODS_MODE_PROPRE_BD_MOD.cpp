// The mode table: its record "+MOD0" written and read back (shapes, bar
// slices, abscissae), emptying that keeps the maximum, growth by appending,
// out-of-range mode numbers, the generalised modal mass.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"

using namespace MOD_TABMODS_MODE_PROPRE_BD_MOD;

namespace {

MODE_STR MODE_DE(int k, int nb_noeuds, int nb_barres) {
  MODE_STR m;
  const std::array<double, 3> a{0.1 * k, 0.2 * k, 0.3 * k};
  FixerMode f;
  f.PERIODE = 1.0 / k;
  f.ALPHA = 2.0 * k;
  f.ALPHAK = a;
  f.PSI_M_PSI = 1.0;
  Tableau n, b;
  n.dimensionner(nb_noeuds, 3);
  for (std::size_t i = 0; i < n.v.size(); ++i) n.v[i] = 100.0 * k + double(i);
  b.dimensionner(nb_barres, 3, 2);
  for (std::size_t i = 0; i < b.v.size(); ++i) b.v[i] = -100.0 * k - double(i);
  f.TAB_DEPLA_N = &n;
  f.TAB_DEPLA_B = &b;
  MOD_TABMODS_FIXER_MODE_STR(m, f);
  return m;
}

// Stores the table and reads it back into a fresh one.
TABMODS_STR STOCKER_RELIRE(const TABMODS_STR& t) {
  int ier = -1;
  MOD_TABMODS_ECRIRE_EN_BD(t, ier);
  EXPECT_EQ(ier, 0);
  TABMODS_STR r;
  bool existe = false;
  MOD_TABMODS_LIRE_EN_BD(r, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(existe);
  return r;
}

}  // namespace

class TableModes : public qor_test_bd::BaseTest {};

TEST_F(TableModes, RienDeStockeVideLaTableEtGardeLeMaximum) {
  TABMODS_STR t;
  t.NB_MODE_MAX = 20;
  t.MASSE_TOT = 5.0;
  bool existe = true;
  int ier = -1;
  MOD_TABMODS_LIRE_EN_BD(t, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  EXPECT_EQ(t.NB_MODE_MAX, 20);
  EXPECT_EQ(t.MASSE_TOT, 0.0);
  int n = 77;
  MOD_TABMODS_RECHERCHE_EN_BD(existe, n, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(n, 77);
}

// A damaged table: a mode, maximum or bar count, or the extents of a shape,
// that no record could hold is a database failure and leaves the table empty.
TEST_F(TableModes, ADamagedCountIsRefused) {
  constexpr std::int32_t E = qor_test_bd::COMPTE_ENORME;
  // The head: modes, maximum, total mass, two flags, bars; then what follows.
  auto tete = [](std::int32_t modes, std::int32_t maximum, std::int32_t barres, std::vector<std::int32_t> suite) {
    std::vector<std::int32_t> m{modes, maximum, 0, 0, 0, 0, barres};
    m.insert(m.end(), suite.begin(), suite.end());
    return m;
  };
  // One mode: its 35 reals, then the extents of its node and bar shapes.
  auto mode = [](std::int32_t n1, std::int32_t n2, std::int32_t b1, std::int32_t b3, std::int32_t b2) {
    std::vector<std::int32_t> m(70, 0);
    m.insert(m.end(), {n1, n2, b1, b3, b2});
    return m;
  };
  auto apres = [](std::vector<std::int32_t> m, std::initializer_list<std::int32_t> xs) {
    m.insert(m.end(), xs);
    return m;
  };
  qor_test_bd::ESSAYER_RECORDS("+MOD0", 1,
                               {{"modes", tete(E, 1, 0, {}), MOD_ECHEC_BD},
                                {"modes, ten million", tete(10000000, 1, 0, {}), MOD_ECHEC_BD},
                                {"maximum", tete(0, E, 0, {}), MOD_ECHEC_BD},
                                {"bars", tete(0, 1, E, {}), MOD_ECHEC_BD},
                                {"node shape", tete(1, 1, 0, mode(E, 1, 0, 0, 0)), MOD_ECHEC_BD},
                                {"node shape, product", tete(1, 1, 0, mode(1 << 16, 1 << 16, 0, 0, 0)), MOD_ECHEC_BD},
                                {"bar shape", tete(1, 1, 0, mode(0, 0, 6, E, 1)), MOD_ECHEC_BD},
                                {"bar shape, empty but wide", tete(1, 1, 0, mode(0, 0, E, 0, 0)), MOD_ECHEC_BD},
                                {"sections", tete(0, 1, 0, {1 << 16, 0, 1 << 16}), MOD_ECHEC_BD},
                                {"nothing", apres(tete(1, 1, 0, mode(0, 0, 0, 0, 0)), {0, 0, 0}), MOD_OK}},
                               [] {
                                 TABMODS_STR t;
                                 bool existe = false;
                                 int ier = -1;
                                 MOD_TABMODS_LIRE_EN_BD(t, existe, ier);
                                 if (ier != MOD_OK) {
                                   EXPECT_TRUE(t.MODES.empty() && t.TAB_NUM_BAR_RESU.empty());
                                 }
                                 return ier;
                               });
}

// The listing's reader: the head, then one mode, the shapes of the modes
// before it passed over (shapes of different extents, a bar list ahead of
// the modes); the node shape only when asked and the switch is set; a mode
// number outside the table reads the head alone.
TEST_F(TableModes, OneModeIsReadPastTheShapesOfTheOthers) {
  TABMODS_STR t;
  MOD_TABMODS_FIXER_NB_MODE_MAX(t, 9);
  MOD_TABMODS_FIXER_MASSE_TOT(t, 7.25);
  MOD_TABMODS_FIXER_TAB_NUM_BAR_RESU(t, std::vector<std::int32_t>{3, 8, 11});
  const std::array<std::array<int, 2>, 3> tailles{{{4, 5}, {7, 2}, {1, 9}}};  // nodes, bars
  bool ok = false;
  for (int k = 1; k <= 3; ++k) {
    MODE_STR m = MODE_DE(k, tailles[std::size_t(k - 1)][0], tailles[std::size_t(k - 1)][1]);
    m.CUMUL_MASSEK[5] = 60.0 + k;  // the last of the 35 values
    MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, m, ok);
  }
  Tableau xs;
  xs.dimensionner(2, 2);
  MOD_TABMODS_FIXER_TAB_XS_BAR(t, xs);
  for (const bool formes : {false, true}) {
    MOD_TABMODS_FIXER_SORTIE(t, !formes, formes);
    int ier = -1;
    MOD_TABMODS_ECRIRE_EN_BD(t, ier);
    ASSERT_EQ(ier, 0);
    for (const bool demande : {false, true})
      for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(testing::Message() << "shapes " << formes << " asked " << demande << " mode " << i);
        EnteteTabmods e;
        MODE_STR r;
        bool existe = false;
        MOD_TABMODS_LIRE_MODE_EN_BD(i, demande, e, r, existe, ier);
        EXPECT_EQ(ier, MOD_OK);
        EXPECT_TRUE(existe);
        EXPECT_EQ((std::array{e.NB_MODE, e.NB_MODE_MAX}), (std::array{3, 9}));
        EXPECT_EQ(e.MASSE_TOT, 7.25);
        EXPECT_EQ(e.OK_SORTIE_FREQUENCE, !formes);
        EXPECT_EQ(e.OK_SORTIE_DEPLACT, formes);
        EXPECT_FALSE(r.TAB_DEPLA_B);
        if (i < 1 || i > 3) {
          EXPECT_EQ(r.PERIODE, 0.0);
          EXPECT_FALSE(r.TAB_DEPLA_N);
          continue;
        }
        const MODE_STR& a = t.MODES[std::size_t(i - 1)];
        EXPECT_EQ(r.PERIODE, a.PERIODE);
        EXPECT_EQ(r.ALPHAK, a.ALPHAK);
        EXPECT_EQ(r.CUMUL_MASSEK, a.CUMUL_MASSEK);
        ASSERT_EQ(bool(r.TAB_DEPLA_N), formes && demande);
        if (r.TAB_DEPLA_N) {
          EXPECT_EQ(r.TAB_DEPLA_N->n1, tailles[std::size_t(i - 1)][0]);
          EXPECT_EQ(r.TAB_DEPLA_N->v, a.TAB_DEPLA_N->v);
        }
      }
    EnteteTabmods e;
    bool existe = false;
    MOD_TABMODS_LIRE_ENTETE_EN_BD(e, existe, ier);
    EXPECT_TRUE(existe);
    EXPECT_EQ((std::array{e.NB_MODE, e.NB_MODE_MAX, ier}), (std::array{3, 9, 0}));
    EXPECT_EQ(e.OK_SORTIE_DEPLACT, formes);
  }
}

// Nothing stored: the head and the mode read as nothing, without failure;
// a damaged extent in a mode passed over fails the read as the full reader
// does, and leaves all zero.
TEST_F(TableModes, TheOneModeReaderRefusesWhatTheFullReaderRefuses) {
  EnteteTabmods e;
  MODE_STR r;
  bool existe = true;
  int ier = -1;
  MOD_TABMODS_LIRE_MODE_EN_BD(1, true, e, r, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, MOD_OK);
  constexpr std::int32_t E = qor_test_bd::COMPTE_ENORME;
  auto record = [](std::vector<std::int32_t> premier) {
    std::vector<std::int32_t> m{2, 1, 0, 0, 0, 0, 0};  // two modes, no bars
    m.insert(m.end(), 70, 0);
    m.insert(m.end(), premier.begin(), premier.end());
    m.insert(m.end(), 70, 0);
    m.insert(m.end(), {0, 0, 0, 0, 0});
    return m;
  };
  qor_test_bd::ESSAYER_RECORDS("+MOD0", 1,
                               {{"node shape", record({E, 1, 0, 0, 0}), MOD_ECHEC_BD},
                                {"bar shape", record({0, 0, 6, E, 1}), MOD_ECHEC_BD},
                                {"sound", record({0, 0, 0, 0, 0}), MOD_OK}},
                               [] {
                                 EnteteTabmods e;
                                 MODE_STR r;
                                 bool existe = false;
                                 int ier = -1;
                                 MOD_TABMODS_LIRE_MODE_EN_BD(2, true, e, r, existe, ier);
                                 if (ier != MOD_OK) {
                                   EXPECT_EQ(e.NB_MODE, 0);
                                 }
                                 return ier;
                               });
}

TEST_F(TableModes, EcriteEtRelueAvecSesFormes) {
  TABMODS_STR t;
  MOD_TABMODS_FIXER_NB_MODE_MAX(t, 12);
  MOD_TABMODS_FIXER_MASSE_TOT(t, 42.5);
  MOD_TABMODS_FIXER_SORTIE(t, std::nullopt, true);
  bool ok = false;
  for (int k = 1; k <= 3; ++k) MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, MODE_DE(k, 4, 5), ok);
  ASSERT_TRUE(ok);
  Tableau xs;
  xs.dimensionner(5, 2);
  for (int i = 1; i <= 5; ++i) xs(i, 1) = 0.0, xs(i, 2) = 1.5 * i;
  MOD_TABMODS_FIXER_TAB_XS_BAR(t, xs);
  const TABMODS_STR r = STOCKER_RELIRE(t);
  EXPECT_EQ(r.NB_MODE, 3);
  EXPECT_EQ(r.NB_MODE_MAX, 12);
  EXPECT_EQ(r.MASSE_TOT, 42.5);
  EXPECT_FALSE(r.OK_SORTIE_FREQUENCE);
  EXPECT_TRUE(r.OK_SORTIE_DEPLACT);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const MODE_STR& a = t.MODES[std::size_t(k - 1)];
    const MODE_STR& b = r.MODES[std::size_t(k - 1)];
    EXPECT_EQ(b.PERIODE, a.PERIODE);
    EXPECT_EQ(b.ALPHAK, a.ALPHAK);
    ASSERT_TRUE(b.TAB_DEPLA_N && b.TAB_DEPLA_B);
    EXPECT_EQ((std::array{b.TAB_DEPLA_N->n1, b.TAB_DEPLA_N->n2}), (std::array{a.TAB_DEPLA_N->n1, a.TAB_DEPLA_N->n2}));
    EXPECT_EQ(b.TAB_DEPLA_N->v, a.TAB_DEPLA_N->v);
    EXPECT_EQ((std::array{b.TAB_DEPLA_B->n1, b.TAB_DEPLA_B->n2, b.TAB_DEPLA_B->n3}),
              (std::array{a.TAB_DEPLA_B->n1, a.TAB_DEPLA_B->n2, a.TAB_DEPLA_B->n3}));
    EXPECT_EQ(b.TAB_DEPLA_B->v, a.TAB_DEPLA_B->v);
  }
  ASSERT_TRUE(r.TAB_XS_BAR);
  EXPECT_EQ(r.TAB_XS_BAR->v, xs.v);
  int n = 0, ier = -1;
  bool existe = false;
  MOD_TABMODS_RECHERCHE_EN_BD(existe, n, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(n, 3);

  // The full vector of mode 2, node 3 component 2 at position 8.
  std::vector<double> v(15, 9.0);
  MOD_TABMODS_LIRE_TAB_VDEPLAN_MODE(r, 2, v);
  EXPECT_EQ(v[7], (*r.MODES[1].TAB_DEPLA_N)(3, 2));
  EXPECT_EQ(v[12], 0.0);
  EXPECT_EQ(v[14], 0.0);
}

// The stored record read slot by slot in its documented order: the counts
// and flags, the bars listed, the mode block (35 reals, the node shape with
// its extents, the bar shape with its extents first, third, second and one
// slice a bar, component fastest), the abscissae row by row; every value
// told apart from its neighbours, and nothing else.
TEST_F(TableModes, TheStoredTableFollowsItsDocumentedOrder) {
  TABMODS_STR t;
  MOD_TABMODS_FIXER_NB_MODE_MAX(t, 7);
  MOD_TABMODS_FIXER_MASSE_TOT(t, 12.5);
  MOD_TABMODS_FIXER_SORTIE(t, true, false);
  MOD_TABMODS_FIXER_TAB_NUM_BAR_RESU(t, std::vector<std::int32_t>{4, 9});
  auto six = [](double base) {
    return std::array<double, 6>{base + 1, base + 2, base + 3, base + 4, base + 5, base + 6};
  };
  MODE_STR m;
  m.PERIODE = 0.5, m.ALPHA = 2.5, m.ALPHAK = six(10), m.PSI_M_PSI = 3.5, m.PSI_M_PSIK = six(20);
  m.TAUX_PART = 0.125, m.CUMUL_TAUX_PART = 0.375, m.TAUX_PARTK = six(30), m.CUMUL_TAUX_PARTK = six(40);
  m.CUMUL_MASSEK = six(50);
  Tableau n, b, xs;
  n.dimensionner(2, 3);  // (node, component) = 10 node + component
  for (int i = 1; i <= 2; ++i)
    for (int c = 1; c <= 3; ++c) n(i, c) = 10 * i + c;
  b.dimensionner(2, 3, 4);  // (bar, component, point) = 100 bar + 10 component + point
  for (int j = 1; j <= 2; ++j)
    for (int c = 1; c <= 3; ++c)
      for (int p = 1; p <= 4; ++p) b(j, c, p) = 100 * j + 10 * c + p;
  m.TAB_DEPLA_N = n;
  m.TAB_DEPLA_B = b;
  bool ok = false;
  MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, m, ok);
  xs.dimensionner(2, 3);  // (row, column) = 1000 + 10 row + column
  for (int i = 1; i <= 2; ++i)
    for (int c = 1; c <= 3; ++c) xs(i, c) = 1000 + 10 * i + c;
  MOD_TABMODS_FIXER_TAB_XS_BAR(t, xs);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { MOD_TABMODS_ECRIRE_EN_BD(t, ier); });
  ASSERT_EQ(ier, 0);
  auto v6 = [&](double base) {
    const auto a = six(base);
    return std::vector<double>(a.begin(), a.end());
  };
  qor_test_bd::LectureBrute r("+MOD0", 1);
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{1, 7}));
  EXPECT_EQ(r.D(), 12.5);
  EXPECT_EQ(r.Ls(2), (std::vector<bool>{true, false}));
  EXPECT_EQ(r.I(), 2);
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{4, 9}));
  EXPECT_EQ(r.Ds(2), (std::vector<double>{0.5, 2.5}));
  EXPECT_EQ(r.Ds(6), v6(10));
  EXPECT_EQ(r.D(), 3.5);
  EXPECT_EQ(r.Ds(6), v6(20));
  EXPECT_EQ(r.Ds(2), (std::vector<double>{0.125, 0.375}));
  EXPECT_EQ(r.Ds(6), v6(30));
  EXPECT_EQ(r.Ds(6), v6(40));
  EXPECT_EQ(r.Ds(6), v6(50));
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(r.Ds(6), (std::vector<double>{11, 21, 12, 22, 13, 23}));
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{2, 4, 3}));
  for (int j = 1; j <= 2; ++j) {
    std::vector<double> tranche;
    for (int p = 1; p <= 4; ++p)
      for (int c = 1; c <= 3; ++c) tranche.push_back(100 * j + 10 * c + p);
    EXPECT_EQ(r.Ds(12), tranche) << "bar " << j;
  }
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{2, 0, 3}));
  EXPECT_EQ(r.Ds(3), (std::vector<double>{1011, 1012, 1013}));
  EXPECT_EQ(r.Ds(3), (std::vector<double>{1021, 1022, 1023}));
  EXPECT_EQ(r.mots(), mots);
}

// The output switches set on the stored table, its head alone rewritten: a
// table of shapes over many blocks reads back whole with the new switches
// (an absent value keeps the stored one), word for word as the table
// written whole with those switches.
TEST_F(TableModes, SwitchesSetOnTheStoredTableKeepEveryOtherWord) {
  TABMODS_STR t;
  MOD_TABMODS_FIXER_NB_MODE_MAX(t, 11);
  MOD_TABMODS_FIXER_MASSE_TOT(t, 3.75);
  MOD_TABMODS_FIXER_TAB_NUM_BAR_RESU(t, std::vector<std::int32_t>{2, 5, 6});
  bool ok = false;
  for (int k = 1; k <= 3; ++k) MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, MODE_DE(k, 900 + 7 * k, 400 + k), ok);
  Tableau xs;
  xs.dimensionner(404, 2);
  for (std::size_t i = 0; i < xs.v.size(); ++i) xs.v[i] = 0.5 * double(i);
  MOD_TABMODS_FIXER_TAB_XS_BAR(t, xs);
  int ier = -1;
  MOD_TABMODS_ECRIRE_EN_BD(t, ier);
  ASSERT_EQ(ier, 0);
  struct Cas {
    std::optional<bool> frequence, deplact;
  };
  for (const Cas c : {Cas{true, std::nullopt}, Cas{std::nullopt, true}, Cas{false, std::nullopt},
                      Cas{std::nullopt, std::nullopt}, Cas{true, false}}) {
    SCOPED_TRACE(testing::Message() << c.frequence.value_or(-1) << " " << c.deplact.value_or(-1));
    bool existe = false;
    MOD_TABMODS_FIXER_SORTIE_EN_BD(c.frequence, c.deplact, existe, ier);
    EXPECT_TRUE(existe);
    ASSERT_EQ(ier, 0);
    MOD_TABMODS_FIXER_SORTIE(t, c.frequence, c.deplact);
    TABMODS_STR r;
    const std::uint64_t lu = qor_test_bd::EMPREINTE_DE([&] { MOD_TABMODS_LIRE_EN_BD(r, existe, ier); }).empreinte;
    ASSERT_EQ(ier, 0);
    EXPECT_EQ((std::array{r.OK_SORTIE_FREQUENCE, r.OK_SORTIE_DEPLACT}),
              (std::array{t.OK_SORTIE_FREQUENCE, t.OK_SORTIE_DEPLACT}));
    EXPECT_EQ((std::array{r.NB_MODE, r.NB_MODE_MAX}), (std::array{3, 11}));
    EXPECT_EQ(r.MASSE_TOT, 3.75);
    EXPECT_EQ(r.TAB_NUM_BAR_RESU, t.TAB_NUM_BAR_RESU);
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_TRUE(r.MODES[k].TAB_DEPLA_N && r.MODES[k].TAB_DEPLA_B);
      EXPECT_EQ(r.MODES[k].PERIODE, t.MODES[k].PERIODE);
      EXPECT_EQ(r.MODES[k].TAB_DEPLA_N->v, t.MODES[k].TAB_DEPLA_N->v);
      EXPECT_EQ(r.MODES[k].TAB_DEPLA_B->v, t.MODES[k].TAB_DEPLA_B->v);
    }
    ASSERT_TRUE(r.TAB_XS_BAR);
    EXPECT_EQ(r.TAB_XS_BAR->v, xs.v);
    EXPECT_EQ(lu, qor_test_bd::EMPREINTE_DE([&] { MOD_TABMODS_ECRIRE_EN_BD(t, ier); }).empreinte) << "the words of the whole table";
  }
}

// Nothing stored: nothing is written. A table the full reader refuses (an
// extent no record holds, in the second mode) is left as it was.
TEST_F(TableModes, SwitchesAreNotSetOnATableNotStoredOrDamaged) {
  bool existe = true;
  int ier = -1;
  MOD_TABMODS_FIXER_SORTIE_EN_BD(true, true, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, MOD_OK);
  int n = 0;
  MOD_TABMODS_RECHERCHE_EN_BD(existe, n, ier);
  EXPECT_FALSE(existe);

  std::vector<std::int32_t> m{2, 1, 0, 0, 0, 0, 0};  // two modes, no bars, switches off
  m.insert(m.end(), 70, 0);
  m.insert(m.end(), {0, 0, 0, 0, 0});
  m.insert(m.end(), 70, 0);
  m.insert(m.end(), {0, 0, 6, qor_test_bd::COMPTE_ENORME, 1});
  qor_test_bd::ECRIRE_MOTS("+MOD0", 1, m);
  MOD_TABMODS_FIXER_SORTIE_EN_BD(true, true, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, MOD_ECHEC_BD);
  qor_test_bd::LectureBrute r("+MOD0", 1);
  EXPECT_EQ(r.Is(7), (std::vector<std::int32_t>{2, 1, 0, 0, 0, 0, 0}));
}

TEST_F(TableModes, UneTableVideSEcritEtSeRelit) {
  TABMODS_STR t;
  t.NB_MODE_MAX = 7;
  const TABMODS_STR r = STOCKER_RELIRE(t);
  EXPECT_EQ(r.NB_MODE, 0);
  EXPECT_EQ(r.NB_MODE_MAX, 7);
  EXPECT_FALSE(r.TAB_XS_BAR);
}

TEST(TableModesMemoire, ViderGardeLeMaximumEtLesNumerosHorsBornes) {
  TABMODS_STR t;
  t.NB_MODE_MAX = 20;
  bool ok = false;
  for (int k = 1; k <= 26; ++k) MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, MODE_DE(k, 2, 1), ok);
  EXPECT_EQ(t.NB_MODE, 26);
  EXPECT_DOUBLE_EQ(t.MODES[24].PERIODE, 1.0 / 25);
  for (int i : {0, -1, 27}) {
    SCOPED_TRACE(i);
    MODE_STR m = MODE_DE(3, 2, 1);
    MOD_TABMODS_LIRE_MODE_STR(t, i, m);
    EXPECT_EQ(m.PERIODE, 0.0);
    EXPECT_FALSE(m.TAB_DEPLA_N);
    EXPECT_EQ(MOD_TABMODS_MASSE_MODALE_GEN(t, i), 0.0);
    Tableau a;
    a.dimensionner(2, 3);
    a.v.assign(a.v.size(), 4.0);
    MOD_TABMODS_LIRE_TAB_DEPLA_N_MODE(t, i, a);
    EXPECT_EQ(a.v, std::vector<double>(6, 4.0));
  }
  // Replacing keeps the shapes when the new record has none.
  MODE_STR sans;
  sans.PERIODE = 9.0;
  MOD_TABMODS_MODIFIER_MODE_STR_AU_TABMODS(t, sans, 3);
  EXPECT_EQ(t.MODES[2].PERIODE, 9.0);
  EXPECT_TRUE(t.MODES[2].TAB_DEPLA_N);
  MOD_TABMODS_VIDER(t);
  EXPECT_EQ(t.NB_MODE, 0);
  EXPECT_EQ(t.NB_MODE_MAX, 20);
  EXPECT_TRUE(t.MODES.empty());
}

TEST(TableModesMemoire, MasseModaleGeneralisee) {
  MODE_STR m;
  m.PSI_M_PSIK[1] = 4.0;
  m.ALPHAK[1] = 0.5;
  m.PSI_M_PSI = 2.0;
  m.ALPHA = 3.0;
  EXPECT_DOUBLE_EQ(MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(m, 2), 1.0);
  EXPECT_DOUBLE_EQ(MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(m), 18.0);
  EXPECT_EQ(MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(m, 0), 0.0);
  EXPECT_EQ(MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(m, 7), 0.0);
  // Three-value outputs and inputs move the leading values only.
  std::array<double, 3> trois{1, 2, 3};
  FixerMode f;
  f.TAUX_PARTK = trois;
  MOD_TABMODS_FIXER_MODE_STR(m, f);
  EXPECT_EQ(m.TAUX_PARTK[2], 3.0);
  EXPECT_EQ(m.TAUX_PARTK[3], 0.0);
  std::array<double, 3> lu{};
  double periode = -1;
  ParamMode s;
  s.PERIODE = &periode;
  s.ALPHAK = lu;
  MOD_TABMODS_LIRE_PARAM_MODE(m, s);
  EXPECT_EQ(periode, 0.0);
  EXPECT_EQ(lu[1], 0.5);
}
