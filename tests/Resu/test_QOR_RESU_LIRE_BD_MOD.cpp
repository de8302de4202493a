// Readers of one node, support or bar section of a stored record.
#include <gtest/gtest.h>

#include <vector>

#include "RecordsEssai.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "ResuBase.hpp"

using namespace QOR_RESU_LIRE_BD_MOD;
using namespace qor_test_resu;

namespace {

// The reader's outputs, built member by member.
SortiesBarre compte_seul() {
  SortiesBarre s;
  s.compte_seul = true;
  return s;
}
SortiesBarre valeurs(std::span<double> n, std::span<double> x = {}, std::span<std::int32_t> iok = {},
                     double* xe = nullptr) {
  SortiesBarre s;
  s.resun = n;
  s.resux = x;
  s.iok = iok;
  s.xe = xe;
  return s;
}

class Lecteurs : public ResuBase {
 protected:
  void SetUp() override {
    ResuBase::SetUp();
    // Kind 1 case 3: plain values; kind 5 case 4: minima and maxima.
    RESU_STR r1 = exemple(210, 1), r5 = exemple(310, 2);
    int ier = 0;
    RESU_ECRIRE_BD(1, 3, r1, ier);
    ASSERT_EQ(ier, 0);
    std::vector<CONTR_G_STR> cg(2);
    RESU_FIXER_CONTR_G(8, std::string("a"), cg[0]);
    RESU_FIXER_CONTR_G(2, std::string("b"), cg[1]);
    RESU_FIXER_TAB_CONTR_G(cg, r5);
    RESU_ECRIRE_BD(5, 4, r5, ier);
    ASSERT_EQ(ier, 0);
  }
};

TEST_F(Lecteurs, NodeAndSupportBySearchAndByRank) {
  std::vector<double> n(6, -1), x(6, -1);
  std::int32_t num = 10, rang = 0;
  int ier = -1;
  QOR_RESU_LIRE_RESU_1NOEUD(PAR_NUMERO, num, rang, 4, 5, n, x, ier);
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ(rang, 1);
  EXPECT_EQ(n, (std::vector<double>{101.25, 102.25, 103.25, 104.25, 105.25, 106.25}));
  EXPECT_EQ(x, (std::vector<double>{107.25, 108.25, 109.25, 110.25, 111.25, 112.25}));
  // Node stored as -20 (inactive): found by its absolute value, refused.
  num = 20;
  QOR_RESU_LIRE_RESU_1NOEUD(PAR_NUMERO, num, rang, 4, 5, n, x, ier);
  EXPECT_EQ(ier, LIR_OBJET_INACTIF);
  EXPECT_EQ(rang, 2);
  EXPECT_EQ(n, std::vector<double>(6, 0.0));
  // By rank: the stored number with its sign.
  num = 0;
  QOR_RESU_LIRE_RESU_1NOEUD(PAR_RANG, num, rang, 4, 5, n, x, ier);
  EXPECT_EQ(num, -20);
  // After that, a plain result: maxima stay 0.
  num = 10;
  QOR_RESU_LIRE_RESU_1NOEUD(PAR_NUMERO, num, rang, 3, 1, n, x, ier);
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ(n[2], 103.25);
  EXPECT_EQ(x, std::vector<double>(6, 0.0));

  struct Cas {
    const char* nom;
    int mode;
    std::int32_t num, rang, cas;
    int attendu;
  } cas[] = {{"no such node", PAR_NUMERO, 99, 0, 3, LIR_OBJET_ABSENT},
             {"rank out of range", PAR_RANG, 0, 3, 3, LIR_OBJET_ABSENT},
             {"mode 2", 2, 10, 1, 3, LIR_OBJET_ABSENT},
             {"case 0", PAR_NUMERO, 10, 0, 0, LIR_CAS_INVALIDE},
             {"case not stored", PAR_NUMERO, 10, 0, 8, LIR_NON_LU}};
  for (auto c : cas) {
    SCOPED_TRACE(c.nom);
    QOR_RESU_LIRE_RESU_1NOEUD(c.mode, c.num, c.rang, c.cas, 1, n, x, ier);
    EXPECT_EQ(ier, c.attendu);
  }

  std::int32_t noeud = 0;
  num = 5;
  QOR_RESU_LIRE_RESU_1APPUI(PAR_NUMERO, num, rang, 3, 1, noeud, n, x, ier);
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ(noeud, 2);
  EXPECT_EQ(std::vector<double>(n.begin(), n.begin() + 3), (std::vector<double>{-1000, -2000, -3000}));
}

TEST_F(Lecteurs, InactiveSupportGivesItsNodeButNoValue) {
  RESU_STR r = exemple(210, 1);
  r.ACTIF_APPS[0] = false;
  int ier = 0;
  RESU_ECRIRE_BD(1, 6, r, ier);
  std::vector<double> n(3, -1), x(3, -1);
  std::int32_t num = 5, rang = 0, noeud = 0;
  QOR_RESU_LIRE_RESU_1APPUI(PAR_NUMERO, num, rang, 6, 1, noeud, n, x, ier);
  EXPECT_EQ(ier, LIR_OBJET_INACTIF);
  EXPECT_EQ(rang, 1);
  EXPECT_EQ(noeud, 2);
  EXPECT_EQ(n, std::vector<double>(3, 0.0));
}

TEST_F(Lecteurs, BarSectionSpreadOverItsPositions) {
  std::int32_t rang = 0, nb = 0;
  int ier = -1;
  // Count only.
  QOR_RESU_LIRE_RESU_1BAR(PAR_NUMERO, 1, rang, 3, 1, 0, nb, ier, compte_seul());
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ(rang, 1);
  EXPECT_EQ(nb, 2);
  // Bar 3 of the plane frame: positions 4, 5, 6 present (coding 56).
  double xe = 0;
  std::vector<std::int32_t> iok(10);
  std::vector<double> n(10, -1), x(10, -1);
  QOR_RESU_LIRE_RESU_1BAR(PAR_NUMERO, 3, rang, 3, 1, 1, nb, ier, valeurs(n, x, iok, &xe));
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ(xe, 2.5);
  EXPECT_EQ(iok, (std::vector<std::int32_t>{0, 0, 0, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(n, (std::vector<double>{0, 0, 0, -0.0, -1, -2, 0, 0, 0, 0}));
  EXPECT_EQ(x, std::vector<double>(10, 0.0));
  // Minima and maxima of the space frame's bar 1, section 2 (positions 1..5).
  std::vector<double> n20(22), x20(22);
  QOR_RESU_LIRE_RESU_1BAR(PAR_NUMERO, 1, rang, 4, 5, 2, nb, ier, valeurs(n20, x20));
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ(n20[0], 20);
  EXPECT_EQ(n20[4], 21);
  EXPECT_EQ(n20[5], 0);
  EXPECT_EQ(x20[0], 21.25);
  EXPECT_EQ(x20[4], 22.25);

  struct Cas {
    const char* nom;
    std::int32_t bar, section;
  } cas[] = {{"section beyond the last", 1, 3}, {"section 0", 1, 0}, {"bar without results", 2, 1},
             {"no such bar", 9, 1}};
  for (auto c : cas) {
    SCOPED_TRACE(c.nom);
    QOR_RESU_LIRE_RESU_1BAR(PAR_NUMERO, c.bar, rang, 3, 1, c.section, nb, ier, valeurs(n));
    EXPECT_EQ(ier, LIR_ECHEC);
  }
  QOR_RESU_LIRE_RESU_1BAR(PAR_NUMERO, 2, rang, 3, 1, 0, nb, ier, compte_seul());
  EXPECT_EQ(ier, LIR_ECHEC);
  QOR_RESU_LIRE_RESU_1BAR(PAR_NUMERO, 1, rang, 9, 1, 1, nb, ier);
  EXPECT_EQ(ier, LIR_NON_LU);
}

// A record read once answers every section of every bar as the reader that
// reads the base for each: the same counts, abscissae, flags, values and
// statuses, for plain values (kind 1) and for minima and maxima (kind 5).
TEST_F(Lecteurs, ARecordReadOnceGivesWhatTheBaseReaderGives) {
  for (const auto& [type, cas] : {std::pair{1, 3}, std::pair{5, 4}}) {
    SCOPED_TRACE(type);
    QOR_RESU_RESULTATS::RESU_STR r;
    int ier = -1;
    QOR_RESU_LIRE_RESULTAT(cas, type, r, ier);
    ASSERT_EQ(ier, 0);
    for (std::int32_t bar = 0; bar <= 4; ++bar) {
      for (std::int32_t section = 0; section <= 3; ++section) {
        SCOPED_TRACE(std::to_string(bar) + " " + std::to_string(section));
        std::int32_t rang1 = 0, rang2 = 0, nb1 = -1, nb2 = -1;
        int e1 = -1, e2 = -1;
        double x1 = -7, x2 = -7;
        std::vector<std::int32_t> i1(22, -7), i2(22, -7);
        std::vector<double> n1(22, -7), n2(22, -7), m1(22, -7), m2(22, -7);
        QOR_RESU_LIRE_RESU_1BAR(PAR_NUMERO, bar, rang1, cas, type, section, nb1, e1, valeurs(n1, m1, i1, &x1));
        QOR_RESU_LIRE_RESU_1BAR_LU(r, PAR_NUMERO, bar, rang2, section, nb2, e2, valeurs(n2, m2, i2, &x2));
        EXPECT_EQ(e1, e2);
        EXPECT_EQ(rang1, rang2);
        EXPECT_EQ(nb1, nb2);
        EXPECT_EQ(x1, x2);
        EXPECT_EQ(i1, i2);
        EXPECT_EQ(n1, n2);
        EXPECT_EQ(m1, m2);
      }
    }
  }
  QOR_RESU_RESULTATS::RESU_STR r;
  int ier = -1;
  QOR_RESU_LIRE_RESULTAT(9, 1, r, ier);  // not stored: the record's reader's failure, an empty record
  EXPECT_NE(ier, 0);
  EXPECT_EQ(r.PROLOGUE[0], 0);
  QOR_RESU_LIRE_RESULTAT(0, 1, r, ier);
  EXPECT_EQ(ier, LIR_CAS_INVALIDE);
}

TEST_F(Lecteurs, GridFamilyTablesFollowTheComponentCodes) {
  // A grid section with its ten positions present, value = position.
  RESU_STR r;
  int ier = 0;
  RESU_NOUVEAU(220, 2, 0, 0, 2, r, ier);
  r.NUMS_EXT_BARS = {4, -4};  // the same number twice: the later bar is taken
  for (int b = 1; b <= 2; ++b) {
    RESU_ALLOC_RES_BAR(r, b, 1);
    RESU_POINTER_SE(r, 1);
    RESU_ALLOC_RES_SE(r, 0.0, 10, 1);
    auto s = RESU_POINTEURS_RES_SE(r);
    s.codage[0] = 1023;
    for (int p = 0; p < 10; ++p) {
      s.premier[std::size_t(p)] = b * 100 + p + 1;
      s.second[std::size_t(p)] = -(b * 100 + p + 1);
    }
  }
  RESU_MAJ_PROLOGUE(r, 1);
  RESU_ECRIRE_BD(5, 1, r, ier);
  ASSERT_EQ(ier, 0);
  // Grid: code 9 (Tz) rank 2, code 10 (Mx) rank 1, code 11 (My) rank 3.
  const std::vector<std::int32_t> itdim = {0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 3, 0, 0, 0, 0, 0};
  std::vector<double> e(6), c(4), d(6), p(4);
  TableFamille eff{e, 3}, ctr{c, 2}, depla{d, 3}, press{p, 2};
  std::int32_t rang = 0, nb = 0;
  SortiesBarre familles;
  familles.eff = &eff;
  familles.ctr = &ctr;
  familles.depla = &depla;
  familles.press = &press;
  familles.itdim = itdim;
  QOR_RESU_LIRE_RESU_1BAR(PAR_NUMERO, 4, rang, 1, 5, 1, nb, ier, familles);
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ(rang, 2);
  EXPECT_EQ(e, (std::vector<double>{202, 201, 203, -202, -201, -203}));
  EXPECT_EQ(c, (std::vector<double>{205, 204, -205, -204}));
  EXPECT_EQ(d, (std::vector<double>{207, 206, 208, -207, -206, -208}));
  EXPECT_EQ(p, (std::vector<double>{210, 209, -210, -209}));
}

TEST_F(Lecteurs, PrologueAndGeneralisedStressNumbers) {
  std::int32_t t = -1, nn = -1, nb = -1, na = -1, ncg = -1, u = -1, d = -1, h = -1;
  int ier = -1;
  QOR_RESU_LIRE_PARAM_GEN(4, 5, t, nn, nb, na, ncg, u, d, h, ier);
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ((std::vector<std::int32_t>{t, nn, nb, na, ncg, u, d, h}),
            (std::vector<std::int32_t>{310, 2, 3, 1, 2, 0, 0, 0}));
  QOR_RESU_LIRE_PARAM_GEN(5, 5, t, nn, nb, na, ncg, u, d, h, ier);
  EXPECT_EQ(ier, LIR_NON_LU);
  EXPECT_EQ((std::vector<std::int32_t>{t, nn, nb, na, ncg, u, d, h}), std::vector<std::int32_t>(8, 0));
  QOR_RESU_LIRE_PARAM_GEN(0, 5, t, nn, nb, na, ncg, u, d, h, ier);
  EXPECT_EQ(ier, LIR_CAS_INVALIDE);

  std::vector<std::int32_t> nums(3, -1);
  QOR_RESU_LIRE_NUMS_CONTRG(4, 5, ncg, nums, ier);
  ASSERT_EQ(ier, LIR_OK);
  EXPECT_EQ(ncg, 2);
  EXPECT_EQ(nums, (std::vector<std::int32_t>{8, 2, 0}));
}

}  // namespace
