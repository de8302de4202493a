// The accelerogram store "+MP3" and the time-history result tables: their
// layouts read word by word, the round trips, the ground acceleration at a
// time (interpolated, rotated, weighted), the time origin of the two ways of
// giving rows, the envelope as the max and min of the stored steps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"

using namespace MP3_ACCELEROGRAM_MOD;
using namespace TIM_GEN_TAB_EFFET_BD_MOD;

class TablesTemporelles : public qor_test_bd::BaseTest {};

namespace {

ACCELEROGRAM_STR EXEMPLE() {
  ACCELEROGRAM_STR a;
  a.ANGLE_BETA = 0.25;
  a.PONDERATION = 1.5;
  a.PAS_TEMPS = 0.02;
  a.METHODE = 3;
  a.ALPHA_METHODE = -0.1;
  for (int i = 0; i < 3; ++i) MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(a, {0.02 * i, 1.0 + i, -2.0 * i, 0.5});
  a.PIVOTS = {0, 3, 12};
  a.TITRE = {'N', 'S', '1'};
  return a;
}

}  // namespace

TEST_F(TablesTemporelles, AccelerogrammeStockeMotAMot) {
  const ACCELEROGRAM_STR a = EXEMPLE();
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { MP3_ACCELEROGRAM_ECRIRE_EN_BD(a, 7, ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute r("+MP3", 7);
    EXPECT_EQ(r.Ds(3), (std::vector<double>{0.25, 1.5, 0.02}));
    EXPECT_EQ(r.I(), 3);
    EXPECT_EQ(r.D(), -0.1);
    EXPECT_EQ(r.I(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(r.D(), 0.02 * i);
      EXPECT_EQ(r.Ds(3), (std::vector<double>{1.0 + i, -2.0 * i, 0.5}));
    }
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{0, 3, 12}));
    EXPECT_EQ(r.I(), 3);
    EXPECT_EQ(r.C(3), "NS1");
    EXPECT_EQ(r.mots(), mots);
  }
  ACCELEROGRAM_STR b;
  bool existe = false;
  MP3_ACCELEROGRAM_LIRE_EN_BD(b, 7, existe, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(existe);
  EXPECT_EQ(b.TAB_T_ACC, a.TAB_T_ACC);
  EXPECT_EQ(b.TITRE, a.TITRE);
  EXPECT_EQ(b.PIVOTS, a.PIVOTS);
  EXPECT_EQ(b.METHODE, 3);

  // Not stored: defaults, no failure; the list of stored numbers.
  MP3_ACCELEROGRAM_LIRE_EN_BD(b, 8, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  EXPECT_EQ(b.PONDERATION, 1.0);
  EXPECT_EQ(b.METHODE, 1);
  MP3_ACCELEROGRAM_ECRIRE_EN_BD(a, 2, ier);
  std::int32_t nb = 0;
  std::vector<std::int32_t> num(1);
  MP3_RECHERCHE_EN_BD(nb, num, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(num[0], 2);
}

TEST(Accelerogramme, AccelerationAUnInstant) {
  ACCELEROGRAM_STR a;
  a.PAS_TEMPS = 0.1;
  for (const Ligne& l : {Ligne{0.0, 1.0, 0.0, 2.0}, Ligne{0.1, 3.0, 4.0, 0.0}, Ligne{0.3, -1.0, 0.0, 0.0}})
    MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(a, l);
  struct Cas {
    double t;
    std::array<double, 3> g;
  };
  const Cas cas[] = {{-0.05, {0, 0, 0}},   {0.0, {1, 0, 2}},   {0.05, {2, 2, 1}},  {0.1 + 1e-12, {3, 4, 0}},
                     {0.2, {1, 2, 0}},     {0.3, {-1, 0, 0}},  {7.0, {-1, 0, 0}}};
  for (const auto& k : cas) {
    const auto g = MP3_ACCELEROGRAM_CALCUL_ROT_TAB_ACC_POND(a, k.t);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(g[std::size_t(d)], k.g[std::size_t(d)], 1e-12) << k.t << " " << d;
  }
  // Turned by 90 degrees about z and weighted by 2: (x, y, z) -> 2 (-y, x, z).
  a.ANGLE_BETA = std::numbers::pi / 2;
  a.PONDERATION = 2.0;
  const auto g = MP3_ACCELEROGRAM_CALCUL_ROT_TAB_ACC_POND(a, 0.1);
  EXPECT_NEAR(g[0], -8.0, 1e-12);
  EXPECT_NEAR(g[1], 6.0, 1e-12);
  EXPECT_NEAR(g[2], 0.0, 1e-12);

  // A run needs a positive step and strictly increasing times.
  EXPECT_TRUE(MP3_ACCELEROGRAM_VERIFIER(a));
  a.TAB_T_ACC[2][0] = 0.1;
  EXPECT_FALSE(MP3_ACCELEROGRAM_VERIFIER(a));
  a.TAB_T_ACC[2][0] = 0.3;
  a.PAS_TEMPS = 0.0;
  EXPECT_FALSE(MP3_ACCELEROGRAM_VERIFIER(a));
}

// Rows given as a list are put on the grid from t = 0, as recorded lines.
TEST(Accelerogramme, LaGrilleCommenceAZero) {
  ACCELEROGRAM_STR a;
  a.PAS_TEMPS = 0.5;
  for (double x : {1.0, 2.0, 3.0}) MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(a, {0.0, x, 0.0, 0.0});
  MP3_ACCELEROGRAM_IMPLEMENTER_TEMPS(a);
  for (int i = 1; i <= 3; ++i) {
    double t = -1;
    std::array<double, 3> g{};
    MP3_ACCELEROGRAM_LIRE_TAB_T_ACC(a, i, t, g);
    EXPECT_EQ(t, 0.5 * (i - 1));
    EXPECT_EQ(g[0], double(i));
  }
  EXPECT_DOUBLE_EQ(MP3_ACCELEROGRAM_CALCUL_ROT_TAB_ACC_POND(a, 0.0)[0], 1.0);
}

namespace {

Table3 TABLE(std::int32_t n1, std::int32_t n2, double base) {
  Table3 t;
  t.dimensionner(n1, n2);
  for (std::size_t i = 0; i < t.v.size(); ++i) t.v[i] = base + double(i);
  return t;
}

}  // namespace

// A step record of kind 7 (the node tables) and of kind 3 (bar efforts by
// pass) read word by word under "+TEF" + kind + history.
TEST_F(TablesTemporelles, EnregistrementDuPasMotAMot) {
  TIM_GEN_T_EFFET_STR p;
  const Table3 dva = TABLE(6, 3, 10.0), fdva = TABLE(6, 3, 50.0), f = TABLE(3, 2, -7.0);
  TIM_GEN_T_FIXER_EFFET_STR(p, 4, 0.75, &dva, &fdva);
  int ier = -1;
  TIM_GEN_T_FIXER_EFFET_INDICE(p, 1, {.force = &f, .reac = {}}, ier);
  EXPECT_EQ(ier, 0);
  TIM_GEN_T_FIXER_EFFET_INDICE(p, 2, {.force = &f, .reac = {}}, ier);
  const Table3 autre = TABLE(4, 2, 0.0);
  TIM_GEN_T_FIXER_EFFET_INDICE(p, 1, {.force = &autre, .reac = {}}, ier);
  EXPECT_EQ(ier, TIM_INCOHERENT);

  auto m7 = qor_test_bd::MOTS_ECRITS([&] { TIM_GEN_T_ECRIRE_EN_BD(p, 3, EFF_DVA, ier, 4); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute r("+TEF   7           3", 4);
    EXPECT_EQ(r.I(), 4);
    EXPECT_EQ(r.I(), 0);
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(r.I(), 0);
    EXPECT_EQ(r.D(), 0.75);
    EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{6, 3}));
    EXPECT_EQ(r.Ds(18), dva.v);
    EXPECT_EQ(r.mots(), m7);
  }
  auto m3 = qor_test_bd::MOTS_ECRITS([&] { TIM_GEN_T_ECRIRE_EN_BD(p, 3, EFF_FORCE_B, ier, 4); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute r("+TEF   3           3", 4);
    EXPECT_EQ(r.Is(6), (std::vector<std::int32_t>{4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.D(), 0.75);
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{3, 2, 3}));
    EXPECT_EQ(r.Ds(6), f.v);
    EXPECT_EQ(r.Ds(6), f.v);
    EXPECT_EQ(r.Ds(6), std::vector<double>(6, 0.0));
    EXPECT_EQ(r.mots(), m3);
  }
  TIM_GEN_T_ECRIRE_EN_BD(p, 3, EFF_DVA, ier, 0);
  EXPECT_EQ(ier, TIM_INCOHERENT);

  TIM_GEN_T_EFFET_STR q;
  bool existe = false;
  TIM_GEN_T_LIRE_EN_BD(q, 3, EFF_FORCE_B, existe, ier, 4);
  ASSERT_TRUE(existe);
  EXPECT_EQ(q.NUM_PAS, 4);
  EXPECT_EQ(q.TEMPS, 0.75);
  ASSERT_TRUE(q.TAB_FORCE_B);
  EXPECT_EQ(q.TAB_FORCE_B->v, p.TAB_FORCE_B->v);
  TIM_GEN_T_LIRE_EN_BD(q, 3, EFF_FORCE_B, existe, ier, 5);
  EXPECT_FALSE(existe);
}

// The envelope of three stored steps is their max and min, element by
// element, whatever the order; it survives its record.
TEST_F(TablesTemporelles, EnveloppeMaxMinDesPasStockes) {
  TIM_GEN_ENV_STR e;
  TIM_GEN_ENV_ALLOUER_ENV(e, 3, 2, 2, 1, 2, 2, 0);
  EXPECT_EQ(e.TAB_DVA_ENV(1, 1, 1), -1e20);
  EXPECT_EQ(e.TAB_DVA_ENV(6, 3, 2), 1e20);
  const double u[3] = {1.0, -4.0, 2.5};
  int ier = -1;
  for (int k = 0; k < 3; ++k) {
    TIM_GEN_T_EFFET_STR p;
    Table3 dva = TABLE(6, 3, 0.0), fdva = TABLE(6, 3, 0.0), f = TABLE(6, 2, 0.0);
    for (double& x : dva.v) x *= u[k];
    for (double& x : f.v) x = -u[k];
    TIM_GEN_T_FIXER_EFFET_STR(p, k + 1, 0.1 * k, &dva, &fdva);
    const std::vector<double> reac{u[k], 2 * u[k], 0.0};
    TIM_GEN_T_FIXER_EFFET_INDICE(p, 1, {.force = &f, .reac = reac}, ier);
    TIM_GEN_T_ECRIRE_TOUT_EN_BD(p, 9, ier, k + 1);
    ASSERT_EQ(ier, 0);
  }
  // Folded from the records read back.
  for (int k = 1; k <= 3; ++k) {
    TIM_GEN_T_EFFET_STR p;
    bool existe = false;
    for (int kind : {EFF_DVA, EFF_REAC, EFF_FORCE_B}) {
      TIM_GEN_T_EFFET_STR lu;
      TIM_GEN_T_LIRE_EN_BD(lu, 9, kind, existe, ier, k);
      ASSERT_TRUE(existe);
      if (lu.TAB_DVA) p.TAB_DVA = lu.TAB_DVA;
      if (lu.TAB_REAC) p.TAB_REAC = lu.TAB_REAC;
      if (lu.TAB_FORCE_B) p.TAB_FORCE_B = lu.TAB_FORCE_B;
    }
    TIM_GEN_ENV_CUMULER(e, p);
  }
  e.NB_PAS = 3;
  e.PAS_TEMPS = 0.1;
  e.PIVOTS = {0, 2, 5};
  e.TITRE = {'a', 'b'};
  for (std::int32_t i = 1; i <= 6; ++i)
    for (std::int32_t q = 1; q <= 3; ++q) {
      const double x = double((i - 1) + 6 * (q - 1));
      EXPECT_EQ(e.TAB_DVA_ENV(i, q, 1), x * 2.5);
      EXPECT_EQ(e.TAB_DVA_ENV(i, q, 2), x * -4.0);
    }
  EXPECT_EQ(e.TAB_REAC_ENV(2, 1), 5.0);
  EXPECT_EQ(e.TAB_REAC_ENV(2, 2), -8.0);
  EXPECT_EQ(e.TAB_FORCE_B_ENV(3, 2, 1), 4.0);
  EXPECT_EQ(e.TAB_FORCE_B_ENV(3, 2, 2), -2.5);
  EXPECT_EQ(e.TAB_CTR_B_ENV(1, 1, 1), -1e20);  // never reached

  TIM_GEN_ENV_ECRIRE_EN_BD(e, 9, ier);
  ASSERT_EQ(ier, 0);
  TIM_GEN_ENV_STR r;
  bool existe = false;
  TIM_GEN_ENV_LIRE_EN_BD(r, 9, existe, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(existe);
  EXPECT_EQ(r.NB_PAS, 3);
  EXPECT_EQ(r.PIVOTS, e.PIVOTS);
  EXPECT_EQ(r.TITRE, e.TITRE);
  for (const auto& [a, b] : {std::pair{&r.TAB_DVA_ENV, &e.TAB_DVA_ENV}, {&r.TAB_REAC_ENV, &e.TAB_REAC_ENV},
                             {&r.TAB_FORCE_B_ENV, &e.TAB_FORCE_B_ENV}, {&r.TAB_DEPLA_B_DVA_ENV, &e.TAB_DEPLA_B_DVA_ENV},
                             {&r.TAB_CTRG_B_ENV, &e.TAB_CTRG_B_ENV}}) {
    EXPECT_EQ(a->n1, b->n1);
    EXPECT_EQ(a->n2, b->n2);
    EXPECT_EQ(a->v, b->v);
  }
  std::int32_t nb = 0;
  TIM_GEN_RECHERCHE_EN_BD(9, existe, nb, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(nb, 3);

  // The stream: head, then the node table quantity by quantity (maxima, then minima).
  qor_test_bd::LectureBrute raw("+TEF0", 9);
  EXPECT_EQ(raw.I(), 3);
  EXPECT_EQ(raw.D(), 0.1);
  EXPECT_EQ(raw.I(), 0);
  EXPECT_EQ(raw.Is(3), (std::vector<std::int32_t>{0, 2, 5}));
  EXPECT_EQ(raw.I(), 2);
  EXPECT_EQ(raw.C(2), "ab");
  EXPECT_EQ(raw.I(), 6);
  const auto q1 = raw.Ds(12);
  EXPECT_EQ(q1[1], 2.5);
  EXPECT_EQ(q1[7], -4.0);
}

// A value that is not a number in a step's bar table leaves both extremes
// of its place as the other steps made them (the starting ones when every
// step has none there); the other places fold as usual.
TEST(EnveloppeBarres, UneValeurNonNumeriqueLaisseLesExtremes) {
  TIM_GEN_ENV_STR e;
  TIM_GEN_ENV_ALLOUER_ENV(e, 3, 2, 2, 1, 2, 2, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int k = 1; k <= 2; ++k) {
    Table3 f = TABLE(6, 2, 0.0);
    for (double& x : f.v) x = k == 1 ? 1.0 : -2.0;
    f(3, 2) = k == 1 ? nan : 5.0;
    f(4, 1) = k == 1 ? 1.0 : nan;
    f(6, 2) = nan;
    TIM_GEN_T_EFFET_STR p;
    int ier = -1;
    TIM_GEN_T_FIXER_EFFET_INDICE(p, 1, {.force = &f, .reac = {}}, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(TIM_GEN_ENV_CUMULER(e, p), TIM_OK);
  }
  struct Attendu {
    std::int32_t i, j;
    double max, min;
  } attendus[] = {{1, 1, 1.0, -2.0}, {3, 2, 5.0, 5.0}, {4, 1, 1.0, 1.0}, {6, 2, -1e20, 1e20}, {6, 1, 1.0, -2.0}};
  for (const Attendu& a : attendus) {
    SCOPED_TRACE(std::to_string(a.i) + ", " + std::to_string(a.j));
    EXPECT_EQ(e.TAB_FORCE_B_ENV(a.i, a.j, 1), a.max);
    EXPECT_EQ(e.TAB_FORCE_B_ENV(a.i, a.j, 2), a.min);
  }
}

// The node values of a step folded straight from its state: the
// displacements of blocked equations as 0, a NaN leaving both extremes,
// the extremes over three steps worked out by hand; to the bit as the fold
// of the node table made of the same values. A state of another size than
// the envelope's node table folds nothing (false).
TEST(EnveloppeNoeuds, PlieeDepuisLEtatCommeDepuisLaTable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 2 nodes x 3 directions; equation 2 blocked.
  const std::vector<char> bloque{0, 1, 0, 0, 0, 0};
  const std::vector<std::vector<double>> u{{1, 7, -3, 0.5, 2, nan}, {-2, 9, 4, 0.25, 2, 1}, {3, -9, -1, nan, -2, 0}};
  TIM_GEN_ENV_STR etat, table;
  TIM_GEN_ENV_ALLOUER_ENV(etat, 3, 2, 2, 1, 2, 2, 0);
  TIM_GEN_ENV_ALLOUER_ENV(table, 3, 2, 2, 1, 2, 2, 0);
  for (std::size_t k = 0; k < u.size(); ++k) {
    std::vector<double> v(6), a(6);
    for (std::size_t i = 0; i < 6; ++i) v[i] = 10 * u[k][i], a[i] = -u[k][i];
    ASSERT_TRUE(TIM_GEN_ENV_PLIER_NOEUDS(etat, u[k], v, a, bloque));
    ASSERT_EQ(TIM_GEN_ENV_CUMULER(etat, TIM_GEN_T_EFFET_STR{}, true), TIM_OK);
    Table3 dva = TABLE(6, 3, 0.0), fdva = TABLE(6, 3, 0.0);
    for (std::int32_t i = 1; i <= 6; ++i) {
      dva(i, 1) = bloque[std::size_t(i - 1)] ? 0.0 : u[k][std::size_t(i - 1)];
      dva(i, 2) = v[std::size_t(i - 1)];
      dva(i, 3) = a[std::size_t(i - 1)];
    }
    TIM_GEN_T_EFFET_STR p;
    TIM_GEN_T_FIXER_EFFET_STR(p, std::int32_t(k + 1), 0.1 * double(k), &dva, &fdva);
    ASSERT_EQ(TIM_GEN_ENV_CUMULER(table, p), TIM_OK);
  }
  EXPECT_EQ(etat.TAB_DVA_ENV.v, table.TAB_DVA_ENV.v);
  struct Attendu {
    std::int32_t i, q;
    double max, min;
  } attendus[] = {{1, 1, 3, -2},  {2, 1, 0, 0},    {2, 2, 90, -90}, {4, 1, 0.5, 0.25},
                  {6, 1, 1, 0},   {6, 3, 0, -1},   {3, 3, 3, -4}};
  for (const Attendu& x : attendus) {
    SCOPED_TRACE(std::to_string(x.i) + ", " + std::to_string(x.q));
    EXPECT_EQ(etat.TAB_DVA_ENV(x.i, x.q, 1), x.max);
    EXPECT_EQ(etat.TAB_DVA_ENV(x.i, x.q, 2), x.min);
  }
  const std::vector<double> avant = etat.TAB_DVA_ENV.v, court(5, 100.0);
  EXPECT_FALSE(TIM_GEN_ENV_PLIER_NOEUDS(etat, court, court, court, {}));
  EXPECT_EQ(etat.TAB_DVA_ENV.v, avant);
}

// Three steps of a plane frame (2 bars, 1 support, 2 study points, 1
// generalised stress) folded straight into a plain envelope, family by
// family, and the same steps folded from their step records: the same bits
// in every table, the velocity and acceleration tables completed from the
// bar table's planes. By hand: a value x k (1, -2, 3 at steps 1 to 3 for
// x > 0) has its maximum 3 x (step 3) and minimum -2 x (step 2); a NaN
// leaves the extremes of the other steps; of 0 and -0 the first stays.
TEST(EnveloppeDirecte, PlieeSansTableCommeDepuisLesTablesDuPas) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double k_pas[3] = {1.0, -2.0, 3.0};
  TIM_GEN_ENV_STR directe, tables;
  for (TIM_GEN_ENV_STR* e : {&directe, &tables}) TIM_GEN_ENV_ALLOUER_ENV(*e, 3, 2, 2, 1, 2, 2, 1);
  EXPECT_TRUE(TIM_GEN_ENV_SIMPLE(directe));
  // Family f (1 efforts, 2 displacements, 3 velocities, 4 accelerations, 5
  // stresses, 6 pressures, 7 generalised stresses), row r, column c.
  const auto valeur = [&](int k, int f, std::int32_t r, std::int32_t c) {
    if (f == 2 && r == 1 && c == 1) return k == 2 ? -0.0 : 0.0;
    if (f == 3 && r == 3 && c == 2 && k == 1) return nan;
    return k_pas[k - 1] * double(100 * f + 10 * c + r);
  };
  const std::int32_t lignes[7] = {6, 6, 6, 6, 4, 4, 2};
  for (int k = 1; k <= 3; ++k) {
    std::array<Table3, 7> t;
    for (int f = 1; f <= 7; ++f) {
      t[std::size_t(f - 1)].dimensionner(lignes[f - 1], 2);
      for (std::int32_t c = 1; c <= 2; ++c)
        for (std::int32_t r = 1; r <= lignes[f - 1]; ++r) t[std::size_t(f - 1)](r, c) = valeur(k, f, r, c);
    }
    const std::vector<double> reac{k_pas[k - 1], -k_pas[k - 1], nan};
    TIM_GEN_T_EFFET_STR p;
    int ier = -1;
    TIM_GEN_T_FIXER_EFFET_INDICE(p, 1,
                                 {.force = &t[0], .depla = &t[1], .accel = &t[3], .vites = &t[2], .reac = reac,
                                  .ctrg = &t[6], .ctr = &t[4], .press = &t[5]},
                                 ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(TIM_GEN_ENV_CUMULER(tables, p), TIM_OK);
    const PlisBarres plis = TIM_GEN_ENV_PLIS_BARRES(directe);
    ASSERT_EQ(plis.colonnes, 2);
    const PlansBarres* plans[7] = {&plis.force, &plis.depla, &plis.vites, &plis.accel,
                                   &plis.ctr,   &plis.press, &plis.ctrg};
    for (int f = 1; f <= 7; ++f) {
      ASSERT_EQ(plans[f - 1]->n1, std::size_t(lignes[f - 1]));
      for (std::int32_t c = 1; c <= 2; ++c)
        for (std::int32_t r = 1; r <= lignes[f - 1]; ++r)
          TIM_GEN_PLIER(*plans[f - 1], std::size_t(r - 1) + std::size_t(c - 1) * plans[f - 1]->n1,
                        valeur(k, f, r, c));
    }
    TIM_GEN_ENV_PLIER_APPUIS(directe, reac);
  }
  TIM_GEN_ENV_COMPLETER(directe);
  for (const auto& [a, b] : {std::pair{&directe.TAB_REAC_ENV, &tables.TAB_REAC_ENV},
                             {&directe.TAB_FORCE_B_ENV, &tables.TAB_FORCE_B_ENV},
                             {&directe.TAB_DEPLA_B_DVA_ENV, &tables.TAB_DEPLA_B_DVA_ENV},
                             {&directe.TAB_ACCEL_B_ENV, &tables.TAB_ACCEL_B_ENV},
                             {&directe.TAB_VITES_B_ENV, &tables.TAB_VITES_B_ENV},
                             {&directe.TAB_CTR_B_ENV, &tables.TAB_CTR_B_ENV},
                             {&directe.TAB_PRESS_B_ENV, &tables.TAB_PRESS_B_ENV},
                             {&directe.TAB_CTRG_B_ENV, &tables.TAB_CTRG_B_ENV}}) {
    ASSERT_EQ(a->v.size(), b->v.size());
    EXPECT_EQ(std::memcmp(a->v.data(), b->v.data(), a->v.size() * sizeof(double)), 0);
  }
  struct Attendu {
    const char* nom;
    const Table3& t;
    std::int32_t r, c, kmax, kmin;
    double max, min;
  } attendus[] = {
      {"effort", directe.TAB_FORCE_B_ENV, 2, 1, 1, 2, 3 * 112.0, -2 * 112.0},
      {"deplacement", directe.TAB_DEPLA_B_DVA_ENV, 6, 2, 1, 4, 3 * 226.0, -2 * 226.0},
      {"deplacement 0 puis -0", directe.TAB_DEPLA_B_DVA_ENV, 1, 1, 1, 4, 0.0, 0.0},
      {"vitesse NaN au pas 1", directe.TAB_DEPLA_B_DVA_ENV, 3, 2, 2, 5, 3 * 323.0, -2 * 323.0},
      {"vitesse NaN au pas 1, sa table", directe.TAB_VITES_B_ENV, 3, 2, 1, 2, 3 * 323.0, -2 * 323.0},
      {"acceleration", directe.TAB_ACCEL_B_ENV, 5, 1, 1, 2, 3 * 415.0, -2 * 415.0},
      {"contrainte", directe.TAB_CTR_B_ENV, 4, 2, 1, 2, 3 * 524.0, -2 * 524.0},
      {"pression", directe.TAB_PRESS_B_ENV, 1, 1, 1, 2, 3 * 611.0, -2 * 611.0},
      {"contrainte generalisee", directe.TAB_CTRG_B_ENV, 2, 2, 1, 2, 3 * 722.0, -2 * 722.0},
  };
  for (const Attendu& x : attendus) {
    SCOPED_TRACE(x.nom);
    EXPECT_EQ(x.t(x.r, x.c, x.kmax), x.max);
    EXPECT_EQ(x.t(x.r, x.c, x.kmin), x.min);
  }
  // Reactions (rows, extreme): -1, 2, -3 at row 2; a NaN at every step at row 3.
  EXPECT_EQ(directe.TAB_REAC_ENV(2, 1), 2.0);
  EXPECT_EQ(directe.TAB_REAC_ENV(2, 2), -3.0);
  EXPECT_EQ(directe.TAB_REAC_ENV(3, 1), -1e20);
  EXPECT_EQ(directe.TAB_REAC_ENV(3, 2), 1e20);
  EXPECT_FALSE(std::signbit(directe.TAB_DEPLA_B_DVA_ENV(1, 1, 1)));
  EXPECT_FALSE(std::signbit(directe.TAB_DEPLA_B_DVA_ENV(1, 1, 4)));
  // A pivot makes the envelope fold whole sets: not plain.
  for (int i = 0; i < 3; ++i) {
    TIM_GEN_ENV_STR e = directe;
    e.PIVOTS[std::size_t(i)] = 1;
    EXPECT_FALSE(TIM_GEN_ENV_SIMPLE(e)) << i;
  }
  EXPECT_FALSE(TIM_GEN_ENV_SIMPLE(TIM_GEN_ENV_STR{}));
}

TEST_F(TablesTemporelles, DescriptionDuCalcul) {
  TIM_GEN_RESU_STR r;
  r.OK_RESU[0] = true;
  r.TAB_NB_PE_BAR = {2, 5, 3};
  r.TAB_XS_BAR.dimensionner(3, 5);
  r.TAB_XS_BAR(2, 5) = 12.5;
  int ier = -1;
  TIM_GEN_RESU_ECRIRE_EN_BD(r, 4, ier);
  ASSERT_EQ(ier, 0);
  TIM_GEN_RESU_STR l;
  bool existe = false;
  TIM_GEN_RESU_LIRE_EN_BD(l, 4, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_TRUE(l.OK_RESU[0]);
  EXPECT_FALSE(l.OK_RESU[1]);
  EXPECT_EQ(l.TAB_NB_PE_BAR, r.TAB_NB_PE_BAR);
  EXPECT_EQ(l.TAB_XS_BAR(2, 5), 12.5);
}

// The support pivot as the commands store it, a space component, drives
// the reaction of that name in each structure's own order (plane frame Fx,
// Fy, Mz; grid Mx, Fz, My; space frame all six): two supports, three steps
// whose pivot reaction is 1, 3, -2 at support 1 and -1, -3, 2 at support 2;
// each extreme keeps the whole set of its step (every other reaction of a
// step is the step's number k times 10 plus the row). Before, a pivot above
// NDL (Mz on a plane frame) left the reactions at their initial +-1e20.
TEST(EnveloppePivot, LePivotDAppuiEstUneComposanteDeLEspace) {
  struct Cas {
    const char* nom;
    int ndl;
    bool grille;
    std::int32_t pivot, ligne;  // the command's component, its row in a support's block
  } cas[] = {
      {"portique plan, Mz", 3, false, 6, 3}, {"portique plan, Fy", 3, false, 2, 2},
      {"grillage, Fz", 3, true, 3, 2},       {"grillage, My", 3, true, 5, 3},
      {"ossature spatiale, Mz", 6, false, 6, 6}, {"ossature spatiale, Fz", 6, false, 3, 3},
  };
  const double pivot[3] = {1.0, 3.0, -2.0};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TIM_GEN_ENV_STR e;
    TIM_GEN_ENV_ALLOUER_ENV(e, c.ndl, c.ndl == 6 ? 3 : 2, 2, 2, 1, 2, 0);
    e.grille = c.grille;
    e.PIVOTS = {0, c.pivot, 0};
    const auto reaction = [&](int k, int appui, int i) {
      return i == c.ligne ? (appui == 1 ? 1 : -1) * pivot[k - 1] : 10.0 * k + i;
    };
    for (int k = 1; k <= 3; ++k) {
      TIM_GEN_T_EFFET_STR p;
      Table3 r;
      r.dimensionner(2 * c.ndl, 1);
      for (int a = 1; a <= 2; ++a)
        for (int i = 1; i <= c.ndl; ++i) r(c.ndl * (a - 1) + i, 1) = reaction(k, a, i);
      p.TAB_REAC = r;
      ASSERT_EQ(TIM_GEN_ENV_CUMULER(e, p), TIM_OK);
    }
    // Support 1: the maximum from step 2, the minimum from step 3; support
    // 2 the other way round.
    for (int a = 1; a <= 2; ++a)
      for (int i = 1; i <= c.ndl; ++i) {
        const int r = c.ndl * (a - 1) + i;
        EXPECT_EQ(e.TAB_REAC_ENV(r, 1), reaction(a == 1 ? 2 : 3, a, i)) << "appui " << a << ", ligne " << i;
        EXPECT_EQ(e.TAB_REAC_ENV(r, 2), reaction(a == 1 ? 3 : 2, a, i)) << "appui " << a << ", ligne " << i;
      }
  }
}
