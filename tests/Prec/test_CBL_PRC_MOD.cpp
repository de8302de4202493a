// The cable record and the prestressing device record: growth of the point
// table and of the abscissae, the "+cab" and "+pre" records written and read
// back, the searches over the stored numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"

using namespace CBL_MOD;
using namespace PRC_MOD;

namespace {

class Cables : public qor_test_bd::BaseTest {};

CBL_POINT point(int typ, double x, double y = 0, double z = 0, double gis = 0, double pente = 0, int ext = 0) {
  CBL_POINT p;
  CBL_CREER_POINT(p, typ, ext, gis, pente, x, y, z);
  return p;
}

// A cable with title, bars, characteristics, abscissae and n points.
CBL_CABLE cable(std::int32_t num, int n) {
  CBL_CABLE c;
  CBL_FIXER_NUM_CABLE(c, num);
  const std::vector<char> nom{'C', '1', ' ', 'x'};
  CBL_FIXER_NOM(c, nom);
  const std::vector<std::int32_t> bars{4, 5, 12};
  CBL_FIXER_NUMBAR(c, bars);
  double pas = 0.5, gor = 1.5, gex = 0.25, lg = 33.0;
  std::int32_t dispo = 2, simul = -4, typ = 3;
  CBL_FIXER_CARA(c, &pas, &dispo, &simul, &typ, &gor, &gex, &lg);
  bool ok = false;
  CBL_INSERER_ABSC_S(c, 0.5, ok);
  CBL_INSERER_ABSC_S(c, 0.25, ok);
  CBL_FIXER_ABSC_REL(c, false);
  for (int i = 0; i < n; ++i) {
    CBL_POINT p = point(i % 5, i, 2.0 * i, -0.5 * i, 0.1 * i, -0.2 * i, i % 2);
    p.XYZP = {9, 9, 9};
    CBL_AJOUTER_POINT_AU_CABLE(c, p, ok);
    EXPECT_TRUE(ok);
  }
  return c;
}

TEST(CblRecord, EmptyRecordsAreEqualAndAbsoluteByDefault) {
  CBL_CABLE neuf;
  CBL_CABLE c = cable(3, 5);
  CBL_VIDER(c);
  EXPECT_EQ(c.NUM_CABLE, 0);
  EXPECT_FALSE(c.NOM_CABLE || c.NUM_BAR || c.TB_ABSC_S || c.TAB_POINT);
  EXPECT_TRUE(c.ABSC_ABS && neuf.ABSC_ABS);
  EXPECT_EQ(c.NB_PT + c.NB_BAR + c.NB_ABSC, 0);
  EXPECT_EQ(c.PAS_DECOUPAGE + c.LG_CABLE, 0.0);
}

TEST(CblRecord, PointTableGrowsByTwentyKeepingStoredValues) {
  CBL_CABLE c;
  bool ok = false;
  for (int i = 1; i <= 41; ++i) {
    CBL_POINT p = point(1, i);
    p.XYZP = {1, 2, 3};
    CBL_AJOUTER_POINT_AU_CABLE(c, p, ok);
    ASSERT_TRUE(ok);
    const std::size_t attendu = i <= 20 ? 20 : i <= 40 ? 40 : 60;
    EXPECT_EQ(CBL_CAPACITE_POINTS(c), attendu) << i;
  }
  EXPECT_EQ(CBL_NB_PT_SPLINE(c), 41);
  for (int i = 0; i < 41; ++i) EXPECT_EQ((*c.TAB_POINT)[std::size_t(i)].XYZ[0], i + 1);
  // A growth keeps the seven stored values, not the tangents.
  EXPECT_EQ((*c.TAB_POINT)[0].XYZP[0], 0.0);
  EXPECT_EQ((*c.TAB_POINT)[40].XYZP[0], 1.0);
}

TEST(CblRecord, AbscissaeStaySortedAndGrow) {
  CBL_CABLE c;
  bool ok = false;
  for (double s : {5.0, 2.0, 8.0, 5.0}) CBL_INSERER_ABSC_S(c, s, ok);
  std::vector<double> v(4);
  int ier = -1;
  CBL_LIRE_TB_ABSC_S(c, v, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(v, (std::vector<double>{2.0, 5.0, 5.0, 8.0}));
  bool trouve = false;
  CBL_TESTER_ABSC_S(c, 8.0, trouve);
  EXPECT_TRUE(trouve);
  CBL_TESTER_ABSC_S(c, std::nextafter(8.0, 9.0), trouve);
  EXPECT_FALSE(trouve);
  for (int i = 0; i < 17; ++i) CBL_INSERER_ABSC_S(c, -i, ok);
  EXPECT_EQ(CBL_CAPACITE_ABSC(c), 40u);
  EXPECT_EQ((*c.TB_ABSC_S)[0], -16.0);
  EXPECT_EQ((*c.TB_ABSC_S)[20], 8.0);
  CBL_FIXER_ABSC_REL(c, false);
  CBL_VIDER_TB_ABSC_S(c);
  EXPECT_FALSE(CBL_ABSC_ABS(c));
  CBL_LIRE_TB_ABSC_S(c, v, ier);
  EXPECT_EQ(ier, 1);
  // The flag test is a logical AND.
  const bool cas[][3] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (auto [donne, stocke, attendu] : cas) {
    CBL_FIXER_ABSC_REL(c, stocke);
    bool r = !attendu;
    CBL_TESTER_ABSC_ABS(c, donne, r);
    EXPECT_EQ(r, attendu);
  }
}

TEST(CblRecord, SettersChangeOnlyWhatIsGiven) {
  CBL_CABLE c = cable(1, 0);
  double lg = 12.5;
  CBL_FIXER_CARA(c, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &lg);
  double pas = 0, l = 0, gor = 0, gex = 0;
  std::int32_t dispo = 0, simul = 0, typ = 0;
  CBL_LIRE_CARA(c, &pas, &dispo, &simul, &typ, &l, &gor, &gex);
  EXPECT_EQ(pas, 0.5);
  EXPECT_EQ(dispo, 2);
  EXPECT_EQ(simul, -4);
  EXPECT_EQ(typ, 3);
  EXPECT_EQ(l, 12.5);
  EXPECT_EQ(gor, 1.5);
  EXPECT_EQ(gex, 0.25);
  // The bar list is present: allocating bars again is refused.
  std::int32_t nb = 7;
  int ier = -1;
  CBL_ALLOUER(c, nullptr, &nb, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(CBL_NB_BAR(c), 3);
}

TEST_F(Cables, RecordWrittenAndReadBackWhole) {
  const CBL_CABLE c = cable(7, 7);
  int ier = -1;
  CBL_ECRIRE_EN_BD(c, ier);
  ASSERT_EQ(ier, 0);
  CBL_CABLE r;
  bool existe = false;
  CBL_LIRE_EN_BD(r, 7, existe, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(existe);
  EXPECT_EQ(r.NUM_CABLE, 7);
  EXPECT_EQ(*r.NOM_CABLE, *c.NOM_CABLE);
  std::vector<std::int32_t> bars(3);
  CBL_LIRE_NUMBAR(r, bars);
  EXPECT_EQ(bars, (std::vector<std::int32_t>{4, 5, 12}));
  EXPECT_EQ(r.NB_CAB_SIMUL, -4);
  EXPECT_EQ(r.LG_GAINE_OR, 1.5);
  EXPECT_EQ(r.NB_ABSC, 2);
  EXPECT_FALSE(r.ABSC_ABS);
  EXPECT_EQ(*r.TB_ABSC_S, (std::vector<double>{0.25, 0.5}));
  ASSERT_EQ(r.NB_PT, 7);
  EXPECT_EQ(CBL_CAPACITE_POINTS(r), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const auto& a = (*c.TAB_POINT)[i];
    const auto& b = (*r.TAB_POINT)[i];
    EXPECT_EQ(a.TYP_POINT, b.TYP_POINT);
    EXPECT_EQ(a.TYP_INT_EXT, b.TYP_INT_EXT);
    EXPECT_EQ(a.XYZ, b.XYZ);
    EXPECT_EQ(a.GIS_RAY, b.GIS_RAY);
    EXPECT_EQ(a.PENTE, b.PENTE);
    EXPECT_EQ(b.XYZP, (std::array<double, 3>{}));
  }
  // Read from the base: the first append grows the table to its count + 20.
  bool ok = false;
  CBL_AJOUTER_POINT_AU_CABLE(r, point(0, 1), ok);
  EXPECT_EQ(CBL_CAPACITE_POINTS(r), 27u);
  bool ins = false;
  CBL_INSERER_ABSC_S(r, 0.1, ins);
  EXPECT_EQ(CBL_CAPACITE_ABSC(r), 22u);

  // A shorter record under the same number replaces it entirely.
  CBL_CABLE court = cable(7, 2);
  CBL_FIXER_NOM(court, std::vector<char>{});
  CBL_FIXER_NUMBAR(court, std::vector<std::int32_t>{});
  CBL_ECRIRE_EN_BD(court, ier);
  ASSERT_EQ(ier, 0);
  CBL_LIRE_EN_BD(r, 7, existe, ier);
  EXPECT_EQ(r.NB_PT, 2);
  ASSERT_TRUE(r.NOM_CABLE && r.NUM_BAR);
  EXPECT_TRUE(r.NOM_CABLE->empty());
  EXPECT_EQ(r.NB_BAR, 0);
}

// The stored "+cab" record read slot by slot in its documented order: the
// title's length and characters, the ten characteristics, the bars, the
// abscissae's count, flag and values, then seven reals a point; nothing else.
TEST_F(Cables, TheStoredCableFollowsItsDocumentedOrder) {
  CBL_CABLE c = cable(9, 0);
  double pas = 0.75, gor = 1.5, gex = 0.25, lg = 33.0;
  std::int32_t dispo = 6, simul = -4, typ = 5;
  CBL_FIXER_CARA(c, &pas, &dispo, &simul, &typ, &gor, &gex, &lg);
  bool ok = false;
  CBL_AJOUTER_POINT_AU_CABLE(c, point(3, 10.5, 20.25, -5.125, 0.375, -0.0625, 1), ok);
  CBL_AJOUTER_POINT_AU_CABLE(c, point(6, 11.5, 21.25, -6.125, 7.5, 0.03125, 0), ok);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { CBL_ECRIRE_EN_BD(c, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+cab", 9);
  EXPECT_EQ(r.I(), 4);
  EXPECT_EQ(r.C(4), "C1 x");
  EXPECT_EQ(r.I(), 3);  // bars
  EXPECT_EQ(r.I(), 2);  // points
  EXPECT_EQ(r.D(), 0.75);
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{6, -4, 5}));  // device, units together, tensioning
  EXPECT_EQ(r.Ds(3), (std::vector<double>{33.0, 1.5, 0.25}));  // length, sheaths at origin and end
  EXPECT_EQ(r.Ds(3), (std::vector<double>{4, 5, 12}));
  EXPECT_EQ(r.I(), 2);
  EXPECT_FALSE(r.L());
  EXPECT_EQ(r.Ds(2), (std::vector<double>{0.25, 0.5}));
  EXPECT_EQ(r.Ds(7), (std::vector<double>{3, 1, 10.5, 20.25, -5.125, 0.375, -0.0625}));
  EXPECT_EQ(r.Ds(7), (std::vector<double>{6, 0, 11.5, 21.25, -6.125, 7.5, 0.03125}));
  EXPECT_EQ(r.mots(), mots);
}

TEST_F(Cables, AbsentNumbersAndSearches) {
  CBL_CABLE r = cable(1, 1);
  bool existe = true;
  int ier = -1;
  for (std::int32_t num : {5, 0, -3}) {
    CBL_LIRE_EN_BD(r, num, existe, ier);
    EXPECT_EQ(ier, 0) << num;
    EXPECT_FALSE(existe);
    EXPECT_EQ(r.NUM_CABLE, 0);
    EXPECT_FALSE(r.TAB_POINT);
  }
  // Number 0 cannot be stored.
  CBL_ECRIRE_EN_BD(cable(0, 1), ier);
  EXPECT_EQ(ier, CBL_ECHEC_BD);
  for (std::int32_t num : {3, 8, 12}) {
    CBL_ECRIRE_EN_BD(cable(num, 2), ier);
    ASSERT_EQ(ier, 0);
  }
  struct Cas {
    int direction;
    std::int32_t cle, trouve;
    int ier;
  };
  for (const Cas& k : {Cas{2, 4, 8, 0}, Cas{3, 12, 0, 1}, Cas{1, 8, 8, 0}, Cas{1, 9, 0, 1}, Cas{2, 1, 3, 0}}) {
    std::int32_t t = 0;
    CBL_RECHERCH_NUM_BD(t, k.direction, k.cle, ier);
    EXPECT_EQ(ier, k.ier) << k.direction << " " << k.cle;
    if (k.ier == 0) { EXPECT_EQ(t, k.trouve); }
  }
  std::vector<std::int32_t> nums(2);
  std::int32_t nb = 0;
  CBL_RECHERCH_NB_TABNUM_BD(2, nb, nums, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(nums, (std::vector<std::int32_t>{3, 8}));
  CBL_RECHERCH_NB_TABNUM_BD(0, nb, {}, ier);
  EXPECT_EQ(nb, 3);
}

TEST_F(Cables, DeviceWrittenReadAndReplaced) {
  PRC_DISPOSITIF d;
  PRC_FIXER_NUM_DISPO_PREC(d, 3);
  PRC_FIXER_NOM(d, std::vector<char>{'T', '1', '5'});
  double v[16];
  for (int i = 0; i < 16; ++i) v[i] = 1.5 + i;
  bool pret = true;
  std::int32_t loi = SCELL_BILINEAIRE;
  CaraPrec c{&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &pret, &loi, &v[13], &v[14], &v[15]};
  PRC_ECRIRE_CARA(d, c);
  EXPECT_EQ(d.PERTE_INST_PRETENSION, 11.5);  // the eleventh argument
  EXPECT_EQ(d.SIGMA_TENSION, 3.5);
  int ier = -1;
  PRC_ECRIRE_EN_BD(d, ier);
  ASSERT_EQ(ier, 0);
  PRC_DISPOSITIF r;
  bool existe = false;
  PRC_LIRE_EN_BD(r, 3, existe, ier);
  ASSERT_TRUE(existe);
  double w[16] = {};
  bool p2 = false;
  std::int32_t l2 = 0;
  PRC_LIRE_CARA(r, CaraPrec{&w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8], &w[9], &w[10], &p2, &l2,
                            &w[13], &w[14], &w[15]});
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}) EXPECT_EQ(w[i], v[i]) << i;
  EXPECT_TRUE(p2);
  EXPECT_EQ(l2, SCELL_BILINEAIRE);
  std::int32_t lg = 0;
  std::vector<char> nom(3);
  PRC_LIRE_NOM(r, lg, nom);
  EXPECT_EQ(lg, 3);
  EXPECT_EQ(nom, (std::vector<char>{'T', '1', '5'}));
  // The stored "+pre" record slot by slot: the name, eleven reals (the
  // instantaneous loss third), the flag and the law, three reals.
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { PRC_ECRIRE_EN_BD(d, ier); });
  {
    qor_test_bd::LectureBrute b("+pre", 3);
    EXPECT_EQ(b.I(), 3);
    EXPECT_EQ(b.C(3), "T15");
    EXPECT_EQ(b.Ds(11), (std::vector<double>{1.5, 2.5, 11.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5}));
    EXPECT_TRUE(b.L());
    EXPECT_EQ(b.I(), SCELL_BILINEAIRE);
    EXPECT_EQ(b.Ds(3), (std::vector<double>{14.5, 15.5, 16.5}));
    EXPECT_EQ(b.mots(), mots);
  }
  // Only the ten required values: the last six stay.
  double z = 0;
  PRC_ECRIRE_CARA(r, CaraPrec{&z, &z, &z, &z, &z, &z, &z, &z, &z, &z});
  EXPECT_EQ(r.LG_SCELLEMENT_2, 15.5);
  EXPECT_TRUE(r.OK_PRETENSION);
  // A second version under the same number, with an empty name.
  PRC_FIXER_NOM(r, std::vector<char>{});
  PRC_ECRIRE_EN_BD(r, ier);
  PRC_LIRE_EN_BD(d, 3, existe, ier);
  EXPECT_EQ(d.SECTION_CABLE, 0.0);
  PRC_LIRE_NOM(d, lg);
  EXPECT_EQ(lg, 0);
  // Not stored: empty record, relaxation limit -1.
  PRC_LIRE_EN_BD(d, 4, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(d.NUM_DISPO_PREC, 0);
  EXPECT_EQ(d.TEMPS_LIMITE_RELAX, -1.0);
  // The walk over the stored devices.
  for (std::int32_t n : {1, 5, 9}) {
    PRC_FIXER_NUM_DISPO_PREC(r, n);
    PRC_ECRIRE_EN_BD(r, ier);
  }
  std::vector<std::int32_t> vus;
  std::int32_t courant = 0;
  for (;;) {
    std::int32_t t = 0;
    PRC_RECHERCH_NUM_BD(t, 2, courant + 1, ier);
    if (ier != 0) break;
    vus.push_back(courant = t);
  }
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(vus, (std::vector<std::int32_t>{1, 3, 5, 9}));
}

}  // namespace
