// The hot secant results of a fire case: the per-bar records with their
// cells, rebars and tendons, the table's search, replacement and growth, and
// the record "*i" written and read back (its layout word by word, absent and
// empty records, a damaged count).
#include <gtest/gtest.h>

#include <numeric>

#include "ESSAI_FEU.hpp"
#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"

namespace {

using namespace essai_feu;
using namespace FEU_MAJ_CARA_SECANTE_MOD;
using qor_test_bd::LectureBrute;

class CaraSecante : public Feu {};

// A bar record whose every value tells its field and its bar apart:
// field f of bar k holds k * 1000 + f (array entries add a tenth per entry).
F_BAR_RESU_STR fiche(std::int32_t k, std::int32_t ndim, std::int32_t nacier, std::int32_t nprec,
                     std::int32_t nmaille) {
  const double base = 1000.0 * k;
  auto suite = [&](int champ, int n) {
    std::vector<double> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[std::size_t(i)] = base + champ + 0.1 * (i + 1);
    return v;
  };
  const auto kr = suite(5, 3), def = suite(9, 3), rkr = suite(10, 3), eff = suite(12, 6), tot = suite(13, 3),
             xyz = suite(14, 6), rep = suite(15, 9), cara = suite(23, 16), cdg = suite(24, 2);
  F_BAR_RESU_STR b;
  FEU_FIXER_PARAM_CARA_BAR(b, {.NDIM = ndim, .NUM_BAR = k, .NUM_EXT_BAR = 100 + k, .NUM_SEC = 7,
                               .OPT_KR = kr, .EXC_Y_THERM = base + 6, .EXC_Z_THERM = base + 7,
                               .ROT_THERM = base + 8, .OPT_TAB_DEF_BAR = def, .OPT_RKR = rkr,
                               .NEFF = 3 * ndim - 3, .OPT_EFF = eff, .OPT_TAB_DEF_TOT = tot, .TAB_XYZ_EXTR = xyz,
                               .REPERE0 = rep, .XL = base + 16, .HAUTEUR = base + 17, .ALPHA = base + 18,
                               .E0 = base + 19, .S0 = base + 20, .IY0 = base + 21, .IZ0 = base + 22,
                               .OPT_TAB_CARA0 = cara, .CDG_DESSIN = cdg});
  FEU_ALLOUER_ACIER_CARA_BAR(b, nacier);
  for (std::int32_t i = 1; i <= nacier; ++i) {
    F_ACIER_STR a;
    FEU_FIXER_PARAM_ACIER(a, base + 31 + i, base + 32 + i, base + 33 + i, base + 34 + i);
    FEU_COPIER_ACIER_DANS_CARA_BAR(b, a, i);
  }
  FEU_ALLOUER_PREC_CARA_BAR(b, nprec);
  for (std::int32_t i = 1; i <= nprec; ++i) {
    F_PREC_STR p;
    FEU_FIXER_PARAM_PREC(p, 40 + i, base + 41 + i, base + 42 + i, base + 43 + i, base + 44 + i, base + 45 + i);
    FEU_COPIER_PREC_DANS_CARA_BAR(b, p, i);
  }
  FEU_ALLOUER_MAILLE_CARA_BAR(b, nmaille);
  for (std::int32_t i = 1; i <= nmaille; ++i) {
    MAILLE_STR m;
    FEU_FIXER_PARAM_MAILLE(m, base + 51 + i, base + 52 + i, base + 53 + i, base + 54 + i, base + 55 + i);
    FEU_COPIER_MAILLE_DANS_CARA_BAR(b, m, i);
  }
  return b;
}

// Every field and item of two records equal (fixed arrays compared whole).
void comparer(const F_BAR_RESU_STR& a, const F_BAR_RESU_STR& b) {
  EXPECT_EQ(a.NDIM, b.NDIM);
  EXPECT_EQ(a.NUM_BAR, b.NUM_BAR);
  EXPECT_EQ(a.NUM_EXT_BAR, b.NUM_EXT_BAR);
  EXPECT_EQ(a.NUM_SEC, b.NUM_SEC);
  EXPECT_EQ(a.KR, b.KR);
  EXPECT_EQ(a.EXC_Y_THERM, b.EXC_Y_THERM);
  EXPECT_EQ(a.EXC_Z_THERM, b.EXC_Z_THERM);
  EXPECT_EQ(a.ROT_THERM, b.ROT_THERM);
  EXPECT_EQ(a.TAB_DEF_BAR, b.TAB_DEF_BAR);
  EXPECT_EQ(a.RKR, b.RKR);
  EXPECT_EQ(a.NEFF, b.NEFF);
  EXPECT_EQ(a.EFF, b.EFF);
  EXPECT_EQ(a.TAB_DEF_TOT, b.TAB_DEF_TOT);
  EXPECT_EQ(a.TAB_XYZ_EXTR, b.TAB_XYZ_EXTR);
  EXPECT_EQ(a.REPERE0, b.REPERE0);
  EXPECT_EQ(a.XL, b.XL);
  EXPECT_EQ(a.HAUTEUR, b.HAUTEUR);
  EXPECT_EQ(a.ALPHA, b.ALPHA);
  EXPECT_EQ(a.E0, b.E0);
  EXPECT_EQ(a.S0, b.S0);
  EXPECT_EQ(a.IY0, b.IY0);
  EXPECT_EQ(a.IZ0, b.IZ0);
  EXPECT_EQ(a.TAB_CARA0, b.TAB_CARA0);
  EXPECT_EQ(a.CDG_DESSIN, b.CDG_DESSIN);
  ASSERT_EQ(FEU_NACIER_CARA_BAR(a), FEU_NACIER_CARA_BAR(b));
  ASSERT_EQ(FEU_NPREC_CARA_BAR(a), FEU_NPREC_CARA_BAR(b));
  ASSERT_EQ(FEU_NMAILLE_CARA_BAR(a), FEU_NMAILLE_CARA_BAR(b));
  for (std::int32_t i = 1; i <= a.NACIER; ++i) {
    F_ACIER_STR x, y;
    FEU_LIRE_ACIER_BAR_I(a, x, i), FEU_LIRE_ACIER_BAR_I(b, y, i);
    EXPECT_EQ(std::tie(x.Y, x.Z, x.SIG, x.T), std::tie(y.Y, y.Z, y.SIG, y.T)) << "acier " << i;
  }
  for (std::int32_t i = 1; i <= a.NPREC; ++i) {
    F_PREC_STR x, y;
    FEU_LIRE_PREC_BAR_I(a, x, i), FEU_LIRE_PREC_BAR_I(b, y, i);
    EXPECT_EQ(std::tie(x.ICAB, x.Y, x.Z, x.SIG, x.T, x.RAY_CAB), std::tie(y.ICAB, y.Y, y.Z, y.SIG, y.T, y.RAY_CAB))
        << "cable " << i;
  }
  for (std::int32_t i = 1; i <= a.NMAILLE; ++i) {
    MAILLE_STR x, y;
    FEU_LIRE_MAILLE_BAR_I(a, x, i), FEU_LIRE_MAILLE_BAR_I(b, y, i);
    EXPECT_EQ(std::tie(x.Y, x.Z, x.SIG, x.T, x.TMAX), std::tie(y.Y, y.Z, y.SIG, y.T, y.TMAX)) << "maille " << i;
  }
}

std::int32_t capacite(const FEU_RESU_CARA_SECANTE& t) {
  return t.TAB_BAR_RESU_STR ? std::int32_t(t.TAB_BAR_RESU_STR->size()) : 0;
}

void ajouter(FEU_RESU_CARA_SECANTE& t, const F_BAR_RESU_STR& b) {
  bool ok = false;
  FEU_AJOUTER_1_BAR(t, b, ok);
  ASSERT_TRUE(ok);
}

TEST(CaraSecanteTable, SetterAndGetterCopyTheEntriesNdimFixes) {
  // Plane: KR, RKR, TAB_DEF_BAR, TAB_DEF_TOT two entries, EFF three; the
  // third (and EFF 4..6) keep what they held.
  F_BAR_RESU_STR b = fiche(1, 3, 0, 0, 0);
  const std::vector<double> v{-1, -2, -3, -4, -5, -6};
  FEU_FIXER_PARAM_CARA_BAR(b, {.NDIM = 2, .OPT_KR = v, .OPT_TAB_DEF_BAR = v, .OPT_RKR = v, .OPT_EFF = v,
                               .OPT_TAB_DEF_TOT = v});
  EXPECT_EQ(b.KR, (std::array<double, 3>{-1, -2, 1005.3}));
  EXPECT_EQ(b.RKR, (std::array<double, 3>{-1, -2, 1010.3}));
  EXPECT_EQ(b.TAB_DEF_BAR, (std::array<double, 3>{-1, -2, 1009.3}));
  EXPECT_EQ(b.TAB_DEF_TOT, (std::array<double, 3>{-1, -2, 1013.3}));
  EXPECT_EQ(b.EFF, (std::array<double, 6>{-1, -2, -3, 1012.4, 1012.5, 1012.6}));
  // The getter follows the stored NDIM: entries beyond it are not written.
  std::vector<double> kr(3, 99.0), eff(6, 99.0);
  std::int32_t ndim = 0;
  FEU_LIRE_PARAM_CARA_BAR(b, {.NDIM = &ndim, .OPT_KR = kr, .OPT_EFF = eff});
  EXPECT_EQ(ndim, 2);
  EXPECT_EQ(kr, (std::vector<double>{-1, -2, 99}));
  EXPECT_EQ(eff, (std::vector<double>{-1, -2, -3, 99, 99, 99}));
  // Without NDIM in the call the stored one rules; NDIM 1 gives no effort.
  FEU_FIXER_PARAM_CARA_BAR(b, {.NDIM = 1, .OPT_KR = std::vector<double>{7, 8, 9}, .OPT_EFF = v});
  EXPECT_EQ(b.KR, (std::array<double, 3>{7, -2, 1005.3}));
  EXPECT_EQ(b.EFF[0], -1);
  // Fields not given stay.
  EXPECT_EQ(b.NUM_EXT_BAR, 101);
  EXPECT_EQ(b.XL, 1016.0);
}

TEST(CaraSecanteTable, ItemArraysAreReallocatedEmptied) {
  F_BAR_RESU_STR b = fiche(2, 2, 3, 2, 4);
  FEU_ALLOUER_MAILLE_CARA_BAR(b, 2);
  EXPECT_EQ(FEU_NMAILLE_CARA_BAR(b), 2);
  MAILLE_STR m;
  FEU_LIRE_MAILLE_BAR_I(b, m, 2);
  EXPECT_EQ(std::tie(m.Y, m.Z, m.SIG, m.T, m.TMAX), std::make_tuple(0.0, 0.0, 0.0, 0.0, 0.0));
  // A negative count: the count kept, the array present and empty.
  FEU_ALLOUER_ACIER_CARA_BAR(b, -3);
  EXPECT_EQ(FEU_NACIER_CARA_BAR(b), -3);
  ASSERT_TRUE(b.TAB_ACIER.has_value());
  EXPECT_TRUE(b.TAB_ACIER->empty());
  // Emptying releases the items and zeroes the values.
  FEU_BAR_CARA_VIDER(b);
  EXPECT_FALSE(b.TAB_ACIER || b.TAB_PREC || b.TAB_MAILLE);
  EXPECT_EQ(b.NUM_BAR, 0);
  EXPECT_EQ(b.KR, (std::array<double, 3>{}));
  EXPECT_EQ(b.CDG_DESSIN, (std::array<double, 2>{}));
}

TEST(CaraSecanteTable, SearchReplaceAndGrowth) {
  FEU_RESU_CARA_SECANTE t;
  bool trouve = true;
  std::int32_t pos = -1;
  FEU_EXISTE_BAR(t, 1, trouve, &pos);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(pos, 0);
  for (std::int32_t k = 1; k <= 20; ++k) ajouter(t, fiche(k, 2, k % 3, 1, 2));
  EXPECT_EQ(capacite(t), 20);
  // The 21st grows the capacity to 40; records 1 to 20 stay whole.
  ajouter(t, fiche(21, 3, 1, 0, 1));
  EXPECT_EQ(FEU_NB_BAR_FEU(t), 21);
  EXPECT_EQ(capacite(t), 40);
  for (std::int32_t k = 1; k <= 21; ++k) {
    SCOPED_TRACE(k);
    F_BAR_RESU_STR lu;
    FEU_LIRE_F_CARA_BAR_I(t, lu, k);
    comparer(lu, fiche(k, k == 21 ? 3 : 2, k == 21 ? 1 : k % 3, k == 21 ? 0 : 1, k == 21 ? 1 : 2));
  }
  // A second record of bar 5 appended without a search: the lower one wins.
  F_BAR_RESU_STR double_5 = fiche(5, 2, 0, 0, 0);
  double_5.NUM_EXT_BAR = 555;
  ajouter(t, double_5);
  FEU_EXISTE_BAR(t, 5, trouve, &pos);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(pos, 5);
  F_BAR_RESU_STR nouveau = fiche(5, 2, 0, 0, 7);
  nouveau.NUM_EXT_BAR = 777;
  FEU_MODIFIER_1_BAR(5, t, nouveau, trouve);
  EXPECT_TRUE(trouve);
  EXPECT_EQ((*t.TAB_BAR_RESU_STR)[4].NUM_EXT_BAR, 777);
  EXPECT_EQ((*t.TAB_BAR_RESU_STR)[4].NMAILLE, 7);
  EXPECT_EQ((*t.TAB_BAR_RESU_STR)[21].NUM_EXT_BAR, 555);
  // A bar the table does not hold: nothing changes.
  FEU_MODIFIER_1_BAR(99, t, nouveau, trouve);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(FEU_NB_BAR_FEU(t), 22);
  // The copy in the table is deep: changing the source later leaves it.
  FEU_ALLOUER_MAILLE_CARA_BAR(nouveau, 1);
  EXPECT_EQ((*t.TAB_BAR_RESU_STR)[4].TAB_MAILLE->size(), 7u);
  FEU_TAB_BAR_CARA_VIDER(t);
  EXPECT_EQ(FEU_NB_BAR_FEU(t), 0);
  EXPECT_FALSE(t.TAB_BAR_RESU_STR);
  FEU_TAB_BAR_CARA_VIDER(t);
  EXPECT_EQ(FEU_NB_BAR_FEU(t), 0);
}

TEST_F(CaraSecante, RecordLayoutWordByWord) {
  FEU_RESU_CARA_SECANTE t;
  ajouter(t, fiche(3, 3, 1, 1, 2));
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { FEU_CARA_SECAN_ECRIRE_EN_BD(t, 12, ier); });
  ASSERT_EQ(ier, FCS_OK);
  LectureBrute r("*i", 12);
  EXPECT_EQ(r.I(), 1);                                                  // NB_BAR
  EXPECT_EQ(r.Is(7), (std::vector<std::int32_t>{3, 3, 103, 7, 2, 1, 1}));  // NMAILLE, NACIER, NPREC
  EXPECT_EQ(r.Ds(3), (std::vector<double>{3005.1, 3005.2, 3005.3}));    // KR
  EXPECT_EQ(r.Ds(3), (std::vector<double>{3006, 3007, 3008}));
  EXPECT_EQ(r.Ds(3)[2], 3009.3);  // TAB_DEF_BAR
  EXPECT_EQ(r.Ds(3)[0], 3010.1);  // RKR
  EXPECT_EQ(r.I(), 6);            // NEFF
  EXPECT_EQ(r.Ds(6)[5], 3012.6);
  EXPECT_EQ(r.Ds(3)[1], 3013.2);
  EXPECT_EQ(r.Ds(6)[3], 3014.4);  // the end's x
  EXPECT_EQ(r.Ds(9)[8], 3015.9);
  EXPECT_EQ(r.Ds(7), (std::vector<double>{3016, 3017, 3018, 3019, 3020, 3021, 3022}));
  EXPECT_EQ(r.Ds(16)[15], 3023 + 1.6);
  EXPECT_EQ(r.Ds(2)[1], 3024.2);
  EXPECT_EQ(r.Ds(4), (std::vector<double>{3032, 3033, 3034, 3035}));  // the rebar
  EXPECT_EQ(r.I(), 41);                                                // the tendon's cable
  EXPECT_EQ(r.Ds(5), (std::vector<double>{3042, 3043, 3044, 3045, 3046}));
  EXPECT_EQ(r.Ds(5), (std::vector<double>{3052, 3053, 3054, 3055, 3056}));  // cell 1
  EXPECT_EQ(r.Ds(5)[4], 3057.0);                                            // cell 2's TMAX
  EXPECT_EQ(r.mots(), mots);
}

TEST_F(CaraSecante, RecordReadBack) {
  FEU_RESU_CARA_SECANTE t;
  // A plane bar whose third entries were set before NDIM fell to 2: they are
  // stored and come back as they stood.
  ajouter(t, fiche(1, 2, 0, 0, 3));
  ajouter(t, fiche(2, 3, 4, 2, 5));
  ajouter(t, fiche(3, 2, 0, 0, 0));
  int ier = -1;
  FEU_CARA_SECAN_ECRIRE_EN_BD(t, 4, ier);
  ASSERT_EQ(ier, FCS_OK);
  FEU_RESU_CARA_SECANTE lu;
  bool existe = false;
  FEU_CARA_SECAN_LIRE_EN_BD(lu, 4, existe, ier);
  ASSERT_EQ(ier, FCS_OK);
  ASSERT_TRUE(existe);
  ASSERT_EQ(FEU_NB_BAR_FEU(lu), 3);
  EXPECT_EQ(capacite(lu), 3);  // exactly the records read
  for (std::int32_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    comparer((*lu.TAB_BAR_RESU_STR)[std::size_t(k - 1)], (*t.TAB_BAR_RESU_STR)[std::size_t(k - 1)]);
  }
  // A bar without rebars or tendons reads back with empty, present arrays.
  const auto& b1 = (*lu.TAB_BAR_RESU_STR)[0];
  EXPECT_TRUE(b1.TAB_ACIER && b1.TAB_ACIER->empty() && b1.TAB_PREC && b1.TAB_PREC->empty());
  // The next append grows the table read by 20 from its 3 slots.
  ajouter(lu, fiche(4, 2, 0, 0, 0));
  EXPECT_EQ(capacite(lu), 23);
}

TEST_F(CaraSecante, AbsentEmptyAndRewrittenRecords) {
  FEU_RESU_CARA_SECANTE t;
  ajouter(t, fiche(1, 2, 1, 0, 1));
  bool existe = true;
  int ier = -1;
  // Never written: not there, the table emptied.
  FEU_CARA_SECAN_LIRE_EN_BD(t, 9, existe, ier);
  EXPECT_EQ(ier, FCS_OK);
  EXPECT_FALSE(existe);
  EXPECT_EQ(FEU_NB_BAR_FEU(t), 0);
  EXPECT_FALSE(t.TAB_BAR_RESU_STR);
  // An empty table: the single count, read back as an empty table.
  EXPECT_EQ(qor_test_bd::MOTS_ECRITS([&] { FEU_CARA_SECAN_ECRIRE_EN_BD(t, 9, ier); }), 1);
  ASSERT_EQ(ier, FCS_OK);
  ajouter(t, fiche(1, 2, 0, 0, 0));
  FEU_CARA_SECAN_LIRE_EN_BD(t, 9, existe, ier);
  EXPECT_EQ(ier, FCS_OK);
  EXPECT_TRUE(existe);
  EXPECT_EQ(FEU_NB_BAR_FEU(t), 0);
  EXPECT_FALSE(t.TAB_BAR_RESU_STR);
  // Written twice: the second table only, 25 records, exactly 25 slots.
  for (std::int32_t k = 1; k <= 7; ++k) ajouter(t, fiche(k, 2, 0, 0, 1));
  FEU_CARA_SECAN_ECRIRE_EN_BD(t, 9, ier);
  FEU_TAB_BAR_CARA_VIDER(t);
  for (std::int32_t k = 1; k <= 25; ++k) ajouter(t, fiche(100 + k, 3, 0, 1, 0));
  FEU_CARA_SECAN_ECRIRE_EN_BD(t, 9, ier);
  ASSERT_EQ(ier, FCS_OK);
  FEU_CARA_SECAN_LIRE_EN_BD(t, 9, existe, ier);
  ASSERT_EQ(FEU_NB_BAR_FEU(t), 25);
  EXPECT_EQ(capacite(t), 25);
  EXPECT_EQ((*t.TAB_BAR_RESU_STR)[24].NUM_BAR, 125);
  // Another key is another record.
  FEU_CARA_SECAN_LIRE_EN_BD(t, 10, existe, ier);
  EXPECT_FALSE(existe);
}

TEST_F(CaraSecante, DamagedRecordIsRefused) {
  // A bar count no sub-entity can hold, then a cell count that overruns the
  // words stored: both refused with the base status, nothing sized from them.
  qor_test_bd::ECRIRE_MOTS("*i", 5, {2000000000});
  FEU_RESU_CARA_SECANTE t;
  bool existe = false;
  int ier = 0;
  FEU_CARA_SECAN_LIRE_EN_BD(t, 5, existe, ier);
  EXPECT_EQ(ier, FCS_BASE);
  EXPECT_TRUE(existe);
  qor_test_bd::ECRIRE_MOTS("*i", 6, {1, 2, 1, 11, 1, 1000000000, 0, 0});
  FEU_CARA_SECAN_LIRE_EN_BD(t, 6, existe, ier);
  EXPECT_EQ(ier, FCS_BASE);
}

TEST_F(CaraSecante, KeyNoSubEntityCanHave) {
  // The engine refuses the key: the write says so; the read finds nothing.
  FEU_RESU_CARA_SECANTE t;
  ajouter(t, fiche(1, 2, 0, 0, 1));
  int ier = 0;
  FEU_CARA_SECAN_ECRIRE_EN_BD(t, 0, ier);
  EXPECT_EQ(ier, FCS_BASE);
  bool existe = true;
  FEU_CARA_SECAN_LIRE_EN_BD(t, 0, existe, ier);
  EXPECT_EQ(ier, FCS_OK);
  EXPECT_FALSE(existe);
  EXPECT_EQ(FEU_NB_BAR_FEU(t), 0);
}

}  // namespace
