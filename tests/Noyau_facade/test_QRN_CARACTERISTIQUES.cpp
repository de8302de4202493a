// Kernel facade: section characteristics between the older arrays and the
// kernel's section laws, the foundation record seen zone by zone, and the hot
// secant constants.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "ZoneFacade.hpp"

namespace {

using Entete = std::array<int, 4>;
using C1 = std::array<double, 27>;
using C2 = std::array<double, 506>;

// The arrays of one call of QRN_CARA_RDM_BAR.
struct Caras {
  Entete entete{};
  std::array<double, 2> modules{};
  C1 c1{};
  C2 c2{};
  bool special = false;
  std::vector<double> tab = std::vector<double>(28, 0.0);

  int appel(ZoneFacade& z, int option, int barre) {
    int ier = -1;
    Q::QRN_CARA_RDM_BAR(option, barre, entete, modules, c1, c2, special, tab, z.WB, z.KB, ier);
    return ier;
  }
};

// A structure of the given type with nodes 1 (origin) and 2 (at 10 along x).
ZoneFacade* structure(int type, int barres = 3) {
  auto* z = new ZoneFacade;
  EXPECT_EQ(z->creer(type, 2, barres, 0), 0);
  z->noeud(1, type == 310 ? std::vector<double>{0, 0, 0} : std::vector<double>{0, 0});
  z->noeud(2, type == 310 ? std::vector<double>{10, 0, 0} : std::vector<double>{10, 0});
  int nb = 0, ier = -1;
  std::array<int, 2> nn = {1, 2};
  for (int b = 1; b <= barres; ++b) Q::QRN_DEF_LECT_NOEUDS_BAR(1, b, nb, nn, z->WB, z->KB, ier);
  return z;
}

bool zeros(const auto& t, std::size_t debut = 0) {
  return std::all_of(t.begin() + std::ptrdiff_t(debut), t.end(), [](auto x) { return x == 0; });
}

TEST(QrnCaras, PlaneConstantIgnoresTheUnusedWord) {
  std::unique_ptr<ZoneFacade> z(structure(210));
  Caras c;
  c.entete = {1, 0, 1, 0};
  c.modules = {2e11, 8e10};
  c.c1 = {0.1, 0.05, 0.002, 99.0, 77.0};
  ASSERT_EQ(c.appel(*z, 1, 1), 0);
  EXPECT_EQ(z->activer(1), 0);
  Caras r;
  r.c1.fill(5.0);
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.entete, (Entete{1, 0, 1, 0}));
  EXPECT_EQ(r.modules, c.modules);
  EXPECT_EQ(r.c1[0], 0.1);
  EXPECT_EQ(r.c1[1], 0.05);
  EXPECT_EQ(r.c1[2], 0.002);
  EXPECT_TRUE(zeros(r.c1, 3));
  EXPECT_TRUE(zeros(r.c2));
}

TEST(QrnCaras, GridLinearEndSectionAtWords5To7) {
  std::unique_ptr<ZoneFacade> z(structure(220));
  Caras c;
  c.entete = {1, 0, 2, 0};
  c.modules = {2e11, 8e10};
  // Grid blocks (IX, SZ, IY), stride 4.
  c.c1 = {0.003, 0.05, 0.002, 0.0, 0.004, 0.06, 0.0025};
  ASSERT_EQ(c.appel(*z, 1, 1), 0);
  std::array<std::array<double, 2>, 9> q{};
  int ier = -1;
  namespace G = QOR_G4_BARRES;
  G::QOR_G4_CAR_LIN_Y_LIRE(1, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], ier, z->KB,
                           z->WB);
  ASSERT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(q[3][1], 0.004);   // IX at the end
  EXPECT_DOUBLE_EQ(q[2][1], 0.06);    // SZ
  EXPECT_DOUBLE_EQ(q[4][1], 0.0025);  // IY
  EXPECT_DOUBLE_EQ(q[4][0], 0.002);
  Caras r;
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.entete, (Entete{1, 0, 2, 0}));
  for (int k : {0, 1, 2, 4, 5, 6}) EXPECT_NEAR(r.c1[std::size_t(k)], c.c1[std::size_t(k)], 1e-15);
  EXPECT_TRUE(zeros(r.c1, 7));
}

TEST(QrnCaras, SpaceParabolicBlocksWithAndWithoutTorsionCentre) {
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    std::unique_ptr<ZoneFacade> z(structure(310));
    Caras c;
    c.entete = {1, flag, 4, 0};
    c.modules = {2e11, 8e10};
    const int pas = flag ? 9 : 7;
    for (int s = 0; s < 3; ++s)
      for (int k = 0; k < pas; ++k) c.c1[std::size_t(s * pas + k)] = (k < 7 ? 1.0 : 0.1) * (1 + k) * (1.0 + 0.1 * s);
    ASSERT_EQ(c.appel(*z, 1, 1), 0);
    std::array<std::array<double, 3>, 9> q{};
    int ier = -1;
    QOR_G4_BARRES::QOR_G4_CAR_PARAB_LIRE(1, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8],
                                         ier, z->KB, z->WB);
    ASSERT_EQ(ier, 0);
    for (int s = 0; s < 3; ++s)
      for (int k = 0; k < pas; ++k)
        EXPECT_NEAR(q[std::size_t(k)][std::size_t(s)], c.c1[std::size_t(s * pas + k)], 1e-12) << s << " " << k;
    Caras r;
    EXPECT_EQ(r.appel(*z, 0, 1), 0);
    EXPECT_EQ(r.entete, (Entete{1, flag, 4, 0}));
    for (int w = 0; w < 3 * pas; ++w) EXPECT_NEAR(r.c1[std::size_t(w)], c.c1[std::size_t(w)], 1e-12) << w;
    EXPECT_TRUE(zeros(r.c1, std::size_t(3 * pas)));
  }
}

TEST(QrnCaras, TorsionCentreFlagWithoutOffsetReadsBackAsSevenValueBlocks) {
  std::unique_ptr<ZoneFacade> z(structure(310));
  Caras c;
  c.entete = {1, 1, 2, 0};
  c.modules = {2e11, 8e10};
  for (int k = 0; k < 7; ++k) c.c1[std::size_t(k)] = c.c1[std::size_t(9 + k)] = 0.01 * (k + 1);
  ASSERT_EQ(c.appel(*z, 1, 1), 0);
  Caras r;
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.entete, (Entete{1, 0, 2, 0}));
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(r.c1[std::size_t(7 + k)], 0.01 * (k + 1), 1e-15);
}

TEST(QrnCaras, BadHeadersSetTheModuliAndLeaveTheBarInactive) {
  const Entete mauvais[] = {{1, 1, 1, 0}, {1, 0, 0, 0}, {1, 0, 5, 0}, {4, 0, 1, 0}, {1, 2, 1, 0}};
  for (const Entete& e : mauvais) {
    SCOPED_TRACE(testing::Message() << e[0] << e[1] << e[2]);
    std::unique_ptr<ZoneFacade> z(structure(210));
    z->barre(1, 1, 2, 1e9, 4e8, {0.1, 0.0, 0.002});
    Caras c;
    c.entete = e;
    c.modules = {3e10, 1.2e10};
    c.c1 = {0.2, 0.0, 0.003};
    EXPECT_EQ(c.appel(*z, 1, 1), Q::CAR_DONNEES);
    EXPECT_FALSE(z->barre_active(1));
    Caras r;
    EXPECT_EQ(r.appel(*z, 0, 1), 0);
    EXPECT_EQ(r.modules[0], 3e10);
    EXPECT_EQ(r.c1[0], 0.1);  // the former law stays
  }
}

// A parabolic law is interpolated on the inverses: IZ = 0.1, 10, 10 at the
// origin, middle and end gives 1/IZ(u) = 10 - 29.7 u + 19.8 u^2, which is
// -1.1375 at u = 0.75. The law is refused with a code of its own; the bar
// keeps its former law and stays inactive.
TEST(QrnCaras, ParabolaOfInversesNotPositiveIsRefused) {
  std::unique_ptr<ZoneFacade> z(structure(210));
  z->barre(1, 1, 2, 1e9, 4e8, {0.1, 0.0, 0.002});
  Caras c;
  c.entete = {1, 0, 4, 0};
  c.modules = {3e10, 1.2e10};
  c.c1 = {0.2, 0.0, 0.1, 0.0, 0.2, 0.0, 10.0, 0.0, 0.2, 0.0, 10.0};
  EXPECT_EQ(c.appel(*z, 1, 1), Q::CAR_PARABOLE);
  EXPECT_FALSE(z->barre_active(1));
  Caras r;
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.entete, (Entete{1, 0, 1, 0}));
  EXPECT_EQ(r.c1[2], 0.002);
  // IZ = 0.1, 0.15, 10: 1/IZ(u) = 10 - 3.433 u - 6.467 u^2 decreases to 0.1
  // at the end and stays positive: accepted.
  c.c1[6] = 0.15;
  EXPECT_EQ(c.appel(*z, 1, 1), 0);
}

TEST(QrnCaras, SpecialDataAndBarsWithoutLaw) {
  std::unique_ptr<ZoneFacade> z(structure(210));
  Caras c;
  c.entete = {3, 0, 0, 0};
  c.modules = {2e11, 8e10};
  c.special = false;
  c.tab.assign(16, 4.5);
  ASSERT_EQ(c.appel(*z, 1, 1), 0);
  EXPECT_TRUE(zeros(c.tab));  // the caller's array comes back zeroed
  Caras r;
  r.special = true;
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.entete, (Entete{0, 0, 0, 0}));
  EXPECT_FALSE(r.special);

  // Special data given: read back as they were, header group 3.
  c.special = true;
  for (int i = 0; i < 16; ++i) c.tab[std::size_t(i)] = (i % 4 == 0) ? 1e6 * (i + 1) : 0.0;
  ASSERT_EQ(c.appel(*z, 1, 1), 0);
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.entete[0], 3);
  EXPECT_TRUE(r.special);
  for (int i = 0; i < 16; i += 4) EXPECT_EQ(r.tab[std::size_t(i)], c.tab[std::size_t(i)]);

  // Moduli without a law: code 7 with the moduli; never defined: 7, zeros.
  int ier = -1;
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(2, 2e11, -1.0, ier, z->KB, z->WB);
  Caras m;
  m.c1.fill(3.0);
  EXPECT_EQ(m.appel(*z, 0, 2), Q::CAR_SANS_CARAS);
  EXPECT_EQ(m.modules, (std::array<double, 2>{2e11, 0.0}));
  EXPECT_TRUE(zeros(m.c1));
  ZoneFacade vide;
  ASSERT_EQ(vide.creer(210, 2, 2, 0), 0);
  m.modules = {1, 1};
  EXPECT_EQ(m.appel(vide, 0, 2), Q::CAR_SANS_CARAS);
  EXPECT_EQ(m.modules, (std::array<double, 2>{0.0, 0.0}));
  EXPECT_EQ(m.appel(vide, 0, 3), Q::CAR_HORS_BORNES);

  // Option 2: refused, nothing cleared.
  m.c1.fill(3.0);
  EXPECT_EQ(m.appel(*z, 2, 1), Q::CAR_OPTION);
  EXPECT_EQ(m.c1[5], 3.0);
}

TEST(QrnCaras, NonPositiveValuesReadBackAsZero) {
  std::unique_ptr<ZoneFacade> z(structure(310));
  Caras c;
  c.entete = {1, 1, 1, 0};
  c.modules = {-2e11, 8e10};
  c.c1 = {0.1, 0.0, -0.05, 0.003, 0.002, 0.001, 0.003, -0.2, 0.0};
  ASSERT_EQ(c.appel(*z, 1, 1), 0);
  Caras r;
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.modules, (std::array<double, 2>{0.0, 8e10}));
  EXPECT_EQ(r.entete, (Entete{1, 1, 1, 0}));
  EXPECT_EQ(r.c1[2], 0.0);
  EXPECT_EQ(r.c1[7], -0.2);  // a torsion-centre offset keeps its sign
}

// Foundation record of a plane frame with n zones ending at TX.
C2 fondation_plan(const std::vector<double>& TX) {
  C2 c{};
  c[0] = 0.5;   // SX
  c[1] = 0.01;  // IZ
  c[2] = 100, c[3] = 200, c[4] = 1.0, c[5] = 0.0;
  for (std::size_t i = 0; i < TX.size(); ++i) {
    c[6 + 3 * i] = 1e3 * double(i + 1);  // TKFX
    c[7 + 3 * i] = 2e3 * double(i + 1);  // TKFY
    c[8 + 3 * i] = TX[i];
  }
  return c;
}

TEST(QrnCaras, FoundationZoneChecks) {
  struct Cas {
    const char* id;
    int n;
    std::vector<double> TX;
    int code;
  };
  const Cas cas[] = {
      {"no zone", 0, {}, Q::CAR_DONNEES},
      {"100 zones", 100, {}, Q::CAR_DONNEES},
      {"first end negative", 2, {-1.0, 10.0}, Q::CAR_ORDRE_ZONES},
      {"decreasing", 3, {4.0, 3.0, 10.0}, Q::CAR_ORDRE_ZONES},
      {"equal ends and any last end", 3, {4.0, 4.0, -7.0}, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.id);
    std::unique_ptr<ZoneFacade> z(structure(210));
    Caras c;
    c.entete = {2, 0, 0, k.n};
    c.modules = {3e10, 1.2e10};
    c.c2 = fondation_plan(k.TX);
    EXPECT_EQ(c.appel(*z, 1, 1), k.code);
  }
}

TEST(QrnCaras, FoundationReadBack) {
  std::unique_ptr<ZoneFacade> z(structure(210));
  Caras c;
  c.entete = {2, 0, 0, 3};
  c.modules = {3e10, 1.2e10};
  c.c2 = fondation_plan({2.0, 5.0, 10.0});
  ASSERT_EQ(c.appel(*z, 1, 1), 0);
  ASSERT_EQ(z->activer(1), 0);
  Caras r;
  r.c2.fill(8.0);
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.entete, (Entete{2, 0, 0, 3}));
  for (int w = 0; w < 15; ++w) EXPECT_DOUBLE_EQ(r.c2[std::size_t(w)], c.c2[std::size_t(w)]) << w;
  EXPECT_TRUE(zeros(r.c2, 15));

  // The direct reader leaves the words it does not use as they were.
  Entete e{};
  C2 c2;
  c2.fill(8.0);
  int ier = -1;
  Q::QRN_LIT_CARAS_2(1, e, c2, ier, z->KB, z->WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(c2[15], 8.0);
  EXPECT_DOUBLE_EQ(c2[14], 10.0);

  // Readers of the other group.
  C1 c1;
  c1.fill(8.0);
  Q::QRN_LIT_CARAS_1(1, e, c1, ier, z->KB, z->WB);
  EXPECT_EQ(ier, 44090);
  EXPECT_EQ(e, (Entete{1, 0, 0, 0}));
  EXPECT_TRUE(zeros(c1));
  z->barre(2, 1, 2, 2e11, 8e10, {0.1, 0.0, 0.002});
  e = {9, 9, 9, 9};
  c2.fill(8.0);
  Q::QRN_LIT_CARAS_2(2, e, c2, ier, z->KB, z->WB);
  EXPECT_EQ(ier, 44090);
  EXPECT_EQ(e, (Entete{9, 9, 9, 9}));
  EXPECT_EQ(c2[0], 8.0);
}

// A read into arrays left dirty by an earlier bar gives the fields a reader
// of each law kind uses exactly as a read into cleared arrays; the long
// record is cleared only for a foundation law, the one kind that uses it.
TEST(QrnCaras, ReadIntoDirtyArraysMatchesReadIntoClearedOnes) {
  std::unique_ptr<ZoneFacade> z(structure(210, 5));
  Caras d;
  d.modules = {3e10, 1.2e10};
  d.entete = {1, 0, 1, 0};
  d.c1 = {0.1, 0.05, 0.002};
  ASSERT_EQ(d.appel(*z, 1, 1), 0);  // constant section
  d.entete = {2, 0, 0, 3};
  d.c2 = fondation_plan({2.0, 5.0, 10.0});
  ASSERT_EQ(d.appel(*z, 1, 2), 0);  // foundation
  d.entete = {3, 0, 0, 0};
  d.special = true;
  d.tab.assign(28, 0.0);
  d.tab[0] = 1e6, d.tab[5] = 2e6;
  ASSERT_EQ(d.appel(*z, 1, 3), 0);  // special data
  int ier = -1;
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(4, 2e11, 8e10, ier, z->KB, z->WB);  // moduli, no law
  const struct {
    const char* id;
    int barre;
    int code;
    bool fondation;
  } cas[] = {{"constant", 1, 0, false}, {"foundation", 2, 0, true}, {"special", 3, 0, false},
             {"no law", 4, Q::CAR_SANS_CARAS, false}, {"never defined", 5, Q::CAR_SANS_CARAS, false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    Caras propre;
    ASSERT_EQ(propre.appel(*z, 0, k.barre), k.code);
    Caras sale;
    sale.entete.fill(9);
    sale.modules.fill(7.5);
    sale.c1.fill(7.5);
    sale.c2.fill(7.5);
    sale.special = true;
    sale.tab.assign(28, 7.5);
    ASSERT_EQ(sale.appel(*z, 0, k.barre), k.code);
    EXPECT_EQ(sale.entete, propre.entete);
    EXPECT_EQ(sale.modules, propre.modules);
    EXPECT_EQ(sale.c1, propre.c1);
    EXPECT_EQ(sale.special, propre.special);
    EXPECT_EQ(std::vector<double>(sale.tab.begin(), sale.tab.begin() + 16),
              std::vector<double>(propre.tab.begin(), propre.tab.begin() + 16));  // 4 x (NDL + 1)
    if (k.fondation) {
      EXPECT_EQ(sale.c2, propre.c2);
      EXPECT_DOUBLE_EQ(sale.c2[0], 0.5);  // SX read back
    } else {
      EXPECT_EQ(sale.c2[0], 7.5);  // left as the caller had it
    }
  }
}

TEST(QrnCaras, SpaceFoundationWith99ZonesUsesEveryWord) {
  std::unique_ptr<ZoneFacade> z(structure(310));
  Caras c;
  c.entete = {2, 0, 0, 99};
  c.modules = {3e10, 1.2e10};
  for (int w = 1; w <= 11; ++w) c.c2[std::size_t(w - 1)] = w == 10 ? 1.0 : w == 11 ? 0.0 : 0.1 * w;
  for (int i = 1; i <= 99; ++i)
    for (int k = 0; k < 5; ++k)
      c.c2[std::size_t(11 + 5 * (i - 1) + k)] = k == 4 ? 0.1 * i : 1000.0 * i + k;
  ASSERT_EQ(c.appel(*z, 1, 1), 0);
  Caras r;
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_EQ(r.entete, (Entete{2, 0, 0, 99}));
  for (int w = 0; w < 505; ++w) EXPECT_NEAR(r.c2[std::size_t(w)], c.c2[std::size_t(w)], 1e-12) << w;
  // The last zone ends where the law says it does until the bar is activated.
  ASSERT_EQ(z->activer(1), 0);
  EXPECT_EQ(r.appel(*z, 0, 1), 0);
  EXPECT_DOUBLE_EQ(r.c2[505], 10.0);
}

// ---- the foundation record zone by zone -----------------------------------------

struct VuePse {
  std::vector<double> TX, TKFX, TKMX, TKFY, TKFZ;
  explicit VuePse(std::size_t n, double v = 0.0)
      : TX(n, v), TKFX(n, v), TKMX(n, v), TKFY(n, v), TKFZ(n, v) {}
  int appel(int type, int option, Entete& e, C2& c2, double* s1 = nullptr, double* s2 = nullptr,
            double* s3 = nullptr, double* s4 = nullptr, bool* p = nullptr, bool* m = nullptr) {
    int ier = -1;
    Q::QRN_CARA_RDM_BAR_PSE(type, option, e, c2, TX, TKFX, TKMX, TKFY, TKFZ, ier, s1, s2, s3, s4, p,
                            m);
    return ier;
  }
};

TEST(QrnCarasPse, ReadThroughHeaders) {
  C2 c2 = fondation_plan({2.0, 10.0});
  Entete e = {2, 0, 0, 0};
  VuePse v(3, 9.0);
  double sfx = 9, sfmx = 9, sfy = 9, sfz = 9;
  bool pos = false, neg = true;
  EXPECT_EQ(v.appel(210, 0, e, c2, &sfx, &sfmx, &sfy, &sfz, &pos, &neg), 0);
  EXPECT_TRUE(zeros(v.TX) && zeros(v.TKFX) && zeros(v.TKFY));
  EXPECT_EQ(sfx, 100.0);
  EXPECT_EQ(sfy, 200.0);
  EXPECT_EQ(sfmx + sfz, 0.0);
  EXPECT_TRUE(pos);
  EXPECT_FALSE(neg);

  e = {2, 0, 0, 2};
  EXPECT_EQ(v.appel(210, 0, e, c2, &sfx, &sfmx, &sfy, &sfz), 0);
  EXPECT_EQ(v.TKFX, (std::vector<double>{1e3, 2e3, 0.0}));
  EXPECT_EQ(v.TKFY, (std::vector<double>{2e3, 4e3, 0.0}));
  EXPECT_EQ(v.TX, (std::vector<double>{2.0, 10.0, 0.0}));
  EXPECT_TRUE(zeros(v.TKFZ) && zeros(v.TKMX));

  e = {1, 0, 0, 2};
  EXPECT_EQ(v.appel(210, 0, e, c2, &sfx), Q::NOY_ENTETE_CARAS);
  EXPECT_TRUE(zeros(v.TX) && zeros(v.TKFX) && sfx == 0.0);
  // More zones than the arrays hold: refused, nothing read beyond them.
  e = {2, 0, 0, 4};
  EXPECT_EQ(v.appel(210, 0, e, c2), 44140);
  EXPECT_TRUE(zeros(v.TX));
  e = {2, 0, 0, 2};
  EXPECT_EQ(v.appel(210, 2, e, c2), 40001);
}

TEST(QrnCarasPse, DefineKeepsWhatItIsNotGiven) {
  C2 c2 = fondation_plan({1, 2, 3, 4, 5});
  const C2 avant = c2;
  Entete e = {2, 0, 0, 5};
  VuePse v(2);
  v.TKFX = {7.0, 8.0};
  v.TKFY = {9.0, 10.0};
  v.TX = {3.0, 10.0};
  double sfmx = 55.0;
  bool pos = false, neg = false;
  // Only the flags (as the secant update does) and a grid threshold.
  EXPECT_EQ(v.appel(210, 1, e, c2, nullptr, &sfmx, nullptr, nullptr, &pos, &neg), 0);
  EXPECT_EQ(e, (Entete{2, 0, 0, 2}));
  EXPECT_EQ(c2[2], 100.0);  // thresholds kept
  EXPECT_EQ(c2[3], 200.0);
  EXPECT_EQ(c2[4], 0.0);
  EXPECT_EQ(c2[6], 7.0);
  EXPECT_EQ(c2[7], 9.0);
  EXPECT_EQ(c2[8], 3.0);
  EXPECT_EQ(c2[11], 10.0);
  for (int w = 12; w < 506; ++w) EXPECT_EQ(c2[std::size_t(w)], avant[std::size_t(w)]) << w;
  EXPECT_EQ(c2[0], 0.5);  // section words untouched

  // No zone: header count 0, zone words left.
  VuePse vide(0);
  double sfx = 1.5;
  EXPECT_EQ(vide.appel(210, 1, e, c2, &sfx), 0);
  EXPECT_EQ(e, (Entete{2, 0, 0, 0}));
  EXPECT_EQ(c2[2], 1.5);
  EXPECT_EQ(c2[6], 7.0);

  // A flag word holding 0.5 reads false; defined back it becomes 0.0.
  c2[4] = 0.5;
  e = {2, 0, 0, 0};
  EXPECT_EQ(vide.appel(210, 0, e, c2, nullptr, nullptr, nullptr, nullptr, &pos), 0);
  EXPECT_FALSE(pos);
  EXPECT_EQ(vide.appel(210, 1, e, c2, nullptr, nullptr, nullptr, nullptr, &pos), 0);
  EXPECT_EQ(c2[4], 0.0);

  e = {3, 0, 0, 0};
  const C2 garde = c2;
  EXPECT_EQ(v.appel(210, 1, e, c2), Q::NOY_ENTETE_CARAS);
  EXPECT_EQ(c2, garde);
  // Zone arrays shorter than TKFX: refused before anything is written.
  e = {2, 0, 0, 0};
  v.TX.resize(1);
  EXPECT_EQ(v.appel(210, 1, e, c2), 44140);
  EXPECT_EQ(c2, garde);
  EXPECT_EQ(e, (Entete{2, 0, 0, 0}));
}

TEST(QrnCarasPse, SpaceRoundTripWithStridedArrays) {
  C2 c2{};
  for (int w = 1; w <= 506; ++w) c2[std::size_t(w - 1)] = w == 10 ? 1.0 : w == 11 ? 0.0 : 0.5 * w;
  Entete e = {2, 0, 0, 3};
  // Zone arrays as the rows of a 5 x 3 table stored column by column.
  std::array<double, 15> table{};
  auto ligne = [&](int r) { return Q::TabReels(table.data() + r, 3, 5); };
  double s[4];
  bool p, m;
  int ier = -1;
  Q::QRN_CARA_RDM_BAR_PSE(310, 0, e, c2, ligne(0), ligne(1), ligne(2), ligne(3), ligne(4), ier,
                          &s[0], &s[1], &s[2], &s[3], &p, &m);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(table[0 + 5 * 1], 21 * 0.5);  // zone 2 TX at word 21
  EXPECT_EQ(table[1 + 5 * 1], 17 * 0.5);  // zone 2 TKFX at word 17
  EXPECT_EQ(table[2 + 5 * 1], 20 * 0.5);  // TKMX
  EXPECT_EQ(s[1], 7 * 0.5);               // SEUIL_FMX
  C2 copie{};
  std::copy_n(c2.begin(), 11, copie.begin());
  Q::QRN_CARA_RDM_BAR_PSE(310, 1, e, copie, ligne(0), ligne(1), ligne(2), ligne(3), ligne(4), ier,
                          &s[0], &s[1], &s[2], &s[3], &p, &m);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(std::equal(c2.begin(), c2.begin() + 26, copie.begin()));
  EXPECT_TRUE(zeros(copie, 26));
}

// ---- hot secant constants ----------------------------------------------------------

struct Feu {
  double v[9];
  int appel(int type, int option, const Entete& e, C1& c1, C2& c2) {
    int ier = -1;
    Q::QRN_CARA_RDM_BAR_FEU(type, option, e, c1, c2, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                            v[7], v[8], ier);
    return ier;
  }
};

TEST(QrnCarasFeu, DefineMakesTheSectionUniform) {
  C1 c1;
  c1.fill(-1.0);
  C2 c2{};
  Feu f{{0.2, 0.1, 7, 8, 9, 0.004, 7, 7, 7}};
  EXPECT_EQ(f.appel(210, 1, {1, 0, 2, 0}, c1, c2), 0);
  EXPECT_EQ((std::vector<double>(c1.begin(), c1.begin() + 8)),
            (std::vector<double>{0.2, 0.1, 0.004, -1.0, 0.2, 0.1, 0.004, -1.0}));
  EXPECT_EQ(c1[8], -1.0);
  Feu r{};
  std::fill(std::begin(r.v), std::end(r.v), 5.0);
  EXPECT_EQ(r.appel(210, 0, {1, 0, 2, 0}, c1, c2), 0);
  EXPECT_EQ(r.v[0], 0.2);
  EXPECT_EQ(r.v[1], 0.1);
  EXPECT_EQ(r.v[5], 0.004);
  for (int k : {2, 3, 4, 6, 7, 8}) EXPECT_EQ(r.v[k], 0.0) << k;

  Feu g{{1, 2, 3, 4, 5, 6, 7, 8, 9}};
  c1.fill(-1.0);
  EXPECT_EQ(g.appel(310, 1, {1, 1, 4, 0}, c1, c2), 0);
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 9; ++k) EXPECT_EQ(c1[std::size_t(9 * s + k)], k + 1.0);
  c1.fill(-1.0);
  EXPECT_EQ(g.appel(310, 1, {1, 0, 4, 0}, c1, c2), 0);
  EXPECT_EQ(c1[20], 7.0);
  EXPECT_EQ(c1[21], -1.0);
  EXPECT_EQ(c1[26], -1.0);
  // Form 100 with flag 0 neither writes nor reads YC and ZC.
  c1.fill(-1.0);
  EXPECT_EQ(g.appel(310, 1, {1, 0, 1, 0}, c1, c2), 0);
  EXPECT_EQ(c1[7], -1.0);
  EXPECT_EQ(r.appel(310, 0, {1, 0, 1, 0}, c1, c2), 0);
  EXPECT_EQ(r.v[6], 7.0);
  EXPECT_EQ(r.v[7] + r.v[8], 0.0);
  // A header without form writes nothing.
  c1.fill(-1.0);
  EXPECT_EQ(g.appel(310, 1, {1, 0, 0, 0}, c1, c2), 0);
  EXPECT_TRUE(std::all_of(c1.begin(), c1.end(), [](double x) { return x == -1.0; }));
}

TEST(QrnCarasFeu, FoundationSpecialAndBadHeaders) {
  C1 c1{};
  C2 c2{};
  c2[2] = 42.0;  // a threshold: never touched
  Feu g{{9, 9, 9, 3, 5, 9, 9, 9, 9}};
  EXPECT_EQ(g.appel(220, 1, {2, 0, 0, 1}, c1, c2), 0);
  EXPECT_EQ(c2[0], 3.0);
  EXPECT_EQ(c2[1], 5.0);
  EXPECT_EQ(c2[2], 42.0);
  Feu r;
  std::fill(std::begin(r.v), std::end(r.v), 5.0);
  EXPECT_EQ(r.appel(220, 0, {2, 0, 0, 1}, c1, c2), 0);
  EXPECT_EQ(r.v[3], 3.0);
  EXPECT_EQ(r.v[4], 5.0);
  // Nothing of the caller's values survives a read: SZ, YC, ZC are 0 too.
  for (int k : {0, 1, 2, 5, 6, 7, 8}) EXPECT_EQ(r.v[k], 0.0) << k;

  // A special section: define writes nothing; read gives zeros.
  const C1 c1_avant = c1;
  EXPECT_EQ(g.appel(310, 1, {3, 0, 0, 0}, c1, c2), 0);
  EXPECT_EQ(c1, c1_avant);
  std::fill(std::begin(r.v), std::end(r.v), 5.0);
  EXPECT_EQ(r.appel(310, 0, {3, 0, 0, 0}, c1, c2), 0);
  EXPECT_TRUE(std::all_of(std::begin(r.v), std::end(r.v), [](double x) { return x == 0.0; }));

  EXPECT_EQ(g.appel(310, 1, {0, 0, 0, 0}, c1, c2), Q::NOY_ENTETE_CARAS);
  EXPECT_EQ(g.appel(310, 2, {1, 0, 1, 0}, c1, c2), 40001);
}

}  // namespace
