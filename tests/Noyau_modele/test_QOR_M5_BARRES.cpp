// Kernel bar records: creation, type word, nodes, eccentricities, orientation,
// hinges, moduli, family; section-law reals and special-bar data.
#include <gtest/gtest.h>

#include <vector>

#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "ZoneNoyau.hpp"

using namespace QOR_M5_BARRES;
using namespace QOR_C0_CARAS;

namespace {
void creer_barre(ZoneNoyau& z, int I) {
  int ier = -1;
  M5_BAR_CREER(I, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
}
}  // namespace

TEST(QOR_M5_BARRES, NewBarReadsItsCreationValues) {
  struct Cas {
    int type, code_orient, reels;
  } cas[] = {{310, 300, 7}, {210, 0, 5}, {220, 0, 5}};
  for (auto c : cas) {
    SCOPED_TRACE(c.type);
    ZoneNoyau z;
    z.creer(c.type, 3, 4, 0);
    const std::int32_t avant = z.sommet();
    creer_barre(z, 2);
    // 22 integers (88 bytes) plus the reals of the moduli (2), the length
    // (1), the direction cosines (DIM) and beta (space frames): no special-bar
    // area.
    EXPECT_EQ(z.sommet() - avant, 88 + 8 * c.reels);
    EXPECT_TRUE(M5_BAR_EXISTE(2, z.KB));
    EXPECT_FALSE(M5_BAR_EXISTE(1, z.KB));
    EXPECT_EQ(M5_BAR_FORME(2, z.KB), 0);
    EXPECT_FALSE(QOR_M5_BAR_EST_ACTIVE(2, z.KB));
    int rg[2] = {9, 9};
    M5_BAR_RGS_NOEUDS(rg, 2, z.KB);
    EXPECT_EQ(rg[0] + rg[1], 0);
    double ie = 9, ig = 9, beta = 9;
    M5_BAR_LIRE_MODULES(2, ie, ig, z.KB, z.WB);
    EXPECT_EQ(ie + ig, 0.0);
    EXPECT_EQ(M5_BAR_LONGUEUR(2, z.KB, z.WB), 0.0);
    int code = -1;
    M5_BAR_LIRE_BETA(2, code, beta, z.KB, z.WB);
    EXPECT_EQ(code, c.code_orient);
    EXPECT_EQ(beta, 0.0);
    int ao = 9, ae = 9;
    M5_BAR_LIRE_INDICES_ARTS(2, ao, ae, z.KB);
    EXPECT_EQ(ao + ae, 0);
    const std::size_t n = 2 * std::size_t(QOR_M1_STRUCTURE::QOR_M1_DIM_PB(z.KB));
    std::vector<double> exc(n, 9.0);
    M5_BAR_TAB_EXC(exc, 2, z.KB, z.WB);
    EXPECT_EQ(exc, std::vector<double>(n, 0.0));
    EXPECT_EQ(C0_BAR_FAMILLE(2, z.KB), 0);
  }
}

TEST(QOR_M5_BARRES, TypeWordEncodesFormQualifierAndActivity) {
  ZoneNoyau z;
  z.creer(310, 2, 2, 0);
  creer_barre(z, 1);
  const std::int32_t mot1 = [&] {
    const std::int32_t r = z.KB(z.KB(QOR_M1_STRUCTURE::D_BASE_BARRES) + 1);
    return r + 1;
  }();
  struct Cas {
    const char* id;
    int forme;
    bool exc;
    int zones;
    int type_mot, forme_lue, zones_lues, famille;
    bool exc_lue;
  } cas[] = {
      {"pse 12 zones", 500, true, 12, -500012, 500, 12, 2002, false},
      {"constante excentree", 100, true, 7, -100100, 100, 0, 2001, true},
      {"lineaire z", 300, false, 7, -300000, 300, 0, 2001, false},
      {"parabolique excentree", 400, true, 0, -400100, 400, 0, 2001, true},
      {"speciale", 600, true, 5, -600000, 600, 0, 2003, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    M5_BAR_FIXER_FORME(1, c.forme, c.exc, c.zones, z.KB);
    EXPECT_EQ(z.KB(mot1), c.type_mot);
    EXPECT_EQ(M5_BAR_FORME(1, z.KB), c.forme_lue);
    EXPECT_EQ(M5_BAR_PSE_NBRE_ZONES(1, z.KB), c.zones_lues);
    EXPECT_EQ(M5_BAR_EST_EXC_TORSION(1, z.KB), c.exc_lue);
    EXPECT_EQ(C0_BAR_FAMILLE(1, z.KB), c.famille);
    EXPECT_FALSE(QOR_M5_BAR_EST_ACTIVE(1, z.KB));
    M5_BAR_FIXER_ACTIVATION(1, true, z.KB);
    EXPECT_EQ(z.KB(mot1), -c.type_mot);
    EXPECT_TRUE(QOR_M5_BAR_EST_ACTIVE(1, z.KB));
  }
  // An unknown form changes nothing; setting a form again leaves the bar inactive.
  M5_BAR_FIXER_FORME(1, 700, false, 0, z.KB);
  EXPECT_EQ(z.KB(mot1), 600000);
  M5_BAR_FIXER_FORME(1, 600, false, 0, z.KB);
  EXPECT_EQ(z.KB(mot1), -600000);
  // A bar without form never becomes active.
  creer_barre(z, 2);
  M5_BAR_FIXER_ACTIVATION(2, true, z.KB);
  EXPECT_FALSE(QOR_M5_BAR_EST_ACTIVE(2, z.KB));
}

TEST(QOR_M5_BARRES, HingesAndTheHingeTestByProblemType) {
  struct Cas {
    int type, ao, ae, iplan;
    bool rel_o, rel_e;
  } cas[] = {
      {310, 20, 10, 1, true, true},    // about y: 20 and 10 release it
      {310, 20, 10, 0, false, true},   // about z: only 10
      {310, 30, 0, 0, true, false},
      {310, 30, 20, 1, false, true},
      {220, 20, 0, 0, true, false},    // grids and plane frames: any non-zero code
      {210, 0, 30, 1, false, true},
  };
  for (auto c : cas) {
    SCOPED_TRACE(c.type * 10000 + c.ao * 100 + c.ae * 10 + c.iplan);
    ZoneNoyau z;
    z.creer(c.type, 2, 1, 0);
    creer_barre(z, 1);
    M5_BAR_FIXER_INDICES_ARTS(1, c.ao, c.ae, z.KB);
    int ao, ae;
    M5_BAR_LIRE_INDICES_ARTS(1, ao, ae, z.KB);
    EXPECT_EQ(ao, c.ao);
    EXPECT_EQ(ae, c.ae);
    bool ro = !c.rel_o, re = !c.rel_e;
    C0_EST_ARTICULEE(1, c.iplan, ro, re, z.KB);
    EXPECT_EQ(ro, c.rel_o);
    EXPECT_EQ(re, c.rel_e);
  }
  ZoneNoyau z;
  z.creer(310, 2, 1, 0);
  creer_barre(z, 1);
  M5_BAR_FIXER_INDICES_ARTS(1, 20, 10, z.KB);
  EXPECT_EQ(z.KB(z.KB(z.KB(QOR_M1_STRUCTURE::D_BASE_BARRES) + 1) + B_ARTICULATIONS), 1020);
}

TEST(QOR_M5_BARRES, EccentricityAreasAppearOnlyForNonZeroEnds) {
  ZoneNoyau z;
  z.creer(310, 2, 1, 0);
  creer_barre(z, 1);
  const std::int32_t R = z.KB(z.KB(QOR_M1_STRUCTURE::D_BASE_BARRES) + 1);
  int ier = -1;
  const std::vector<double> exc{0, 0, 0, 0.5, -1, 2};
  M5_BAR_FIXER_TAB_EXC(1, exc, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.KB(R + B_IVA_EXC_ORIGINE), 0);
  const std::int32_t aire = z.KB(R + B_IVA_EXC_EXTREMITE);
  EXPECT_GT(aire, 0);
  std::vector<double> lu(6, 9.0);
  M5_BAR_TAB_EXC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, exc);
  // Same end again: area reused. Zeros: area dropped. Non-zero again: a new area.
  M5_BAR_FIXER_TAB_EXC(1, std::vector<double>{0, 0, 0, 1, 1, 1}, ier, z.KB, z.WB);
  EXPECT_EQ(z.KB(R + B_IVA_EXC_EXTREMITE), aire);
  M5_BAR_FIXER_TAB_EXC(1, std::vector<double>(6, 0.0), ier, z.KB, z.WB);
  EXPECT_EQ(z.KB(R + B_IVA_EXC_EXTREMITE), 0);
  M5_BAR_FIXER_TAB_EXC(1, std::vector<double>{0, 0, 0, 3, 0, 0}, ier, z.KB, z.WB);
  EXPECT_GT(z.KB(R + B_IVA_EXC_EXTREMITE), aire);
  M5_BAR_TAB_EXC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{0, 0, 0, 3, 0, 0}));
}

TEST(QOR_M5_BARRES, OrientationOnlyOnSpaceFrames) {
  for (int type : {210, 310}) {
    SCOPED_TRACE(type);
    ZoneNoyau z;
    z.creer(type, 2, 1, 0);
    creer_barre(z, 1);
    M5_BAR_FIXER_BETA(1, 210, 0.25, z.KB, z.WB);
    int code;
    double beta;
    M5_BAR_LIRE_BETA(1, code, beta, z.KB, z.WB);
    EXPECT_EQ(code, type == 310 ? 210 : 0);
    EXPECT_EQ(beta, type == 310 ? 0.25 : 0.0);
  }
}

TEST(QOR_M5_BARRES, GeometryAndModuliReadBack) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 0);
  creer_barre(z, 1);
  const double c[2] = {0.6, 0.8};
  M5_BAR_FIXER_L_C_DIR(1, 5.0, c, z.KB, z.WB);
  EXPECT_EQ(M5_BAR_LONGUEUR(1, z.KB, z.WB), 5.0);
  double lu[2];
  M5_BAR_LIRE_C_DIR(1, lu, z.KB, z.WB);
  EXPECT_EQ(lu[0], 0.6);
  EXPECT_EQ(lu[1], 0.8);
  M5_BAR_FIXER_MODULES(1, 1.0 / 210e9, 1.0 / 80e9, z.KB, z.WB);
  double ie, ig;
  M5_BAR_LIRE_MODULES(1, ie, ig, z.KB, z.WB);
  EXPECT_EQ(ie, 1.0 / 210e9);
  EXPECT_EQ(ig, 1.0 / 80e9);
  const int rg[2] = {2, 1};
  M5_BAR_FIXER_RGS_NOEUDS(1, rg, z.KB);
  int rl[2];
  M5_BAR_RGS_NOEUDS(rl, 1, z.KB);
  EXPECT_EQ(rl[0], 2);
  EXPECT_EQ(rl[1], 1);
}

TEST(QOR_M5_BARRES, AbsentBarsAndRanksBeyondTheTable) {
  ZoneNoyau z;
  z.creer(310, 2, 2, 0);
  creer_barre(z, 2);
  // Rank 3 lies past the table: nothing is created, read or written there.
  int ier = -1;
  const std::int32_t sommet = z.sommet();
  M5_BAR_CREER(3, ier, z.KB, z.WB);
  EXPECT_EQ(z.sommet(), sommet);
  EXPECT_FALSE(M5_BAR_EXISTE(3, z.KB));
  EXPECT_FALSE(M5_BAR_EXISTE(0, z.KB));
  for (int I : {0, 1, 3, -4}) {
    SCOPED_TRACE(I);
    M5_BAR_FIXER_FORME(I, 100, false, 0, z.KB);
    M5_BAR_FIXER_ACTIVATION(I, true, z.KB);
    EXPECT_EQ(M5_BAR_FORME(I, z.KB), 0);
    EXPECT_FALSE(QOR_M5_BAR_EST_ACTIVE(I, z.KB));
    EXPECT_EQ(M5_BAR_LONGUEUR(I, z.KB, z.WB), 0.0);
    EXPECT_EQ(C0_BAR_FAMILLE(I, z.KB), 0);
    double c[3] = {4, 4, 4};
    M5_BAR_LIRE_C_DIR(I, c, z.KB, z.WB);
    EXPECT_EQ(c[0] + c[1] + c[2], 0.0);
    const double sik[2] = {1, 2};
    M5_BAR_STOCKER_SIK(I, sik, ier, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    EXPECT_FALSE(M5_BAR_EST_SPECIAL(I, z.KB, z.WB));
  }
  EXPECT_EQ(z.sommet(), sommet);
}

TEST(QOR_M5_BARRES, SectionLawRealsGrowAndClearBehind) {
  ZoneNoyau z;
  z.creer(310, 2, 1, 0);
  creer_barre(z, 1);
  const std::int32_t R = z.KB(z.KB(QOR_M1_STRUCTURE::D_BASE_BARRES) + 1);
  std::vector<double> neuf(9), trois{7, 8, 9}, douze(12);
  for (int i = 0; i < 9; ++i) neuf[i] = i + 1;
  for (int i = 0; i < 12; ++i) douze[i] = 100 + i;
  int ier = -1;
  M5_BAR_STOCKER_SIK(1, neuf, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.KB(R + B_CAP_SIK), 9);
  const std::int32_t aire = z.KB(R + B_IVA_SIK);
  M5_BAR_STOCKER_SIK(1, trois, ier, z.KB, z.WB);
  EXPECT_EQ(z.KB(R + B_CAP_SIK), 9);
  EXPECT_EQ(z.KB(R + B_IVA_SIK), aire);
  std::vector<double> lu(9, -1.0);
  M5_BAR_SIK_PARTIEL(lu, 1, 1, 9, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{7, 8, 9, 0, 0, 0, 0, 0, 0}));
  // Slices: past the capacity all zeros; reversed empty; starting at 0 zeros.
  M5_BAR_STOCKER_SIK(1, neuf, ier, z.KB, z.WB);
  std::vector<double> s3(3, -1.0);
  M5_BAR_SIK_PARTIEL(s3, 1, 8, 10, z.KB, z.WB);
  EXPECT_EQ(s3, std::vector<double>(3, 0.0));
  s3.assign(3, -1.0);
  M5_BAR_SIK_PARTIEL(s3, 1, 3, 2, z.KB, z.WB);
  EXPECT_EQ(s3, std::vector<double>(3, -1.0)) << "an empty slice writes nothing";
  M5_BAR_SIK_PARTIEL(s3, 1, 0, 2, z.KB, z.WB);
  EXPECT_EQ(s3, std::vector<double>(3, 0.0));
  M5_BAR_SIK_PARTIEL(s3, 1, 4, 6, z.KB, z.WB);
  EXPECT_EQ(s3, (std::vector<double>{4, 5, 6}));
  // One value: inside the capacity only.
  M5_BAR_STOCKER_SIK_I(1, 9, -9.0, z.KB, z.WB);
  M5_BAR_STOCKER_SIK_I(1, 10, -10.0, z.KB, z.WB);
  M5_BAR_STOCKER_SIK_I(1, 0, -10.0, z.KB, z.WB);
  M5_BAR_SIK_PARTIEL(lu, 1, 1, 9, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, -9}));
  // A longer vector takes a new area.
  M5_BAR_STOCKER_SIK(1, douze, ier, z.KB, z.WB);
  EXPECT_EQ(z.KB(R + B_CAP_SIK), 12);
  EXPECT_NE(z.KB(R + B_IVA_SIK), aire);
  std::vector<double> l12(12);
  M5_BAR_SIK_PARTIEL(l12, 1, 1, 12, z.KB, z.WB);
  EXPECT_EQ(l12, douze);
}

TEST(QOR_M5_BARRES, SectionLawStorageFailureKeepsThePreviousVector) {
  ZoneNoyau z(260);  // 2080 bytes: a space-frame structure and one bar, little more
  z.creer(310, 2, 1, 0);
  creer_barre(z, 1);
  const double trois[3] = {1, 2, 3};
  int ier = -1;
  M5_BAR_STOCKER_SIK(1, trois, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  std::vector<double> gros(400, 5.0);
  M5_BAR_STOCKER_SIK(1, gros, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 40010);
  double lu[3];
  M5_BAR_SIK_PARTIEL(lu, 1, 1, 3, z.KB, z.WB);
  EXPECT_EQ(lu[2], 3.0);
}

TEST(QOR_M5_BARRES, SpecialTableRowsAndTheSpecialTest) {
  ZoneNoyau z;
  z.creer(210, 2, 3, 0);  // NDL 3: 4 rows x 4 columns
  for (int I = 1; I <= 3; ++I) creer_barre(z, I);
  std::vector<double> tab(16);
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 4; ++k) tab[c * 4 + k] = 10 * (k + 1) + c + 1;  // row k+1, column c+1
  M5_BAR_FIXER_CARA_SPEC(1, tab, z.KB, z.WB);
  std::vector<double> lu(16, -1.0);
  M5_BAR_LIRE_CARA_SPEC(1, lu, z.KB, z.WB);
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 4; ++k) {
      const double attendu = (k >= 2 && c == 3) ? 0.0 : tab[c * 4 + k];
      EXPECT_EQ(lu[c * 4 + k], attendu) << "row " << k + 1 << " column " << c + 1;
    }
  EXPECT_TRUE(M5_BAR_EST_SPECIAL(1, z.KB, z.WB));
  double vr[4];
  M5_BAR_SPEC_VR_K(vr, 1, 2, z.KB, z.WB);
  EXPECT_EQ(vr[3], 24.0);
  M5_BAR_SPEC_VR_K(vr, 1, 5, z.KB, z.WB);
  EXPECT_EQ(vr[0] + vr[1] + vr[2] + vr[3], 0.0);
  double fy[3], dn[3];
  M5_BAR_SPEC_FY(fy, 1, z.KB, z.WB);
  M5_BAR_SPEC_DN(dn, 1, z.KB, z.WB);
  EXPECT_EQ(fy[2], 33.0);
  EXPECT_EQ(dn[0], 41.0);
  EXPECT_EQ(M5_BAR_SPEC(13), 0);
  EXPECT_EQ(M5_BAR_SPEC(14), 1);
  EXPECT_EQ(M5_BAR_SPEC(17), 4);
  EXPECT_EQ(M5_BAR_SPEC(18), 0);
  // Only a negative value: not special. One positive value in row 4: special.
  std::vector<double> neg(16, 0.0);
  neg[0] = -5.0;
  M5_BAR_FIXER_CARA_SPEC(2, neg, z.KB, z.WB);
  EXPECT_FALSE(M5_BAR_EST_SPECIAL(2, z.KB, z.WB));
  std::vector<double> r4(16, 0.0);
  r4[2 * 4 + 3] = 1e-9;  // row 4, column 3
  M5_BAR_FIXER_CARA_SPEC(3, r4, z.KB, z.WB);
  EXPECT_TRUE(M5_BAR_EST_SPECIAL(3, z.KB, z.WB));
  // Rows 3 and 4 in column NDL + 1 are not stored.
  std::vector<double> c4(16, 0.0);
  c4[3 * 4 + 2] = 7.0;
  M5_BAR_FIXER_CARA_SPEC(2, c4, z.KB, z.WB);
  EXPECT_FALSE(M5_BAR_EST_SPECIAL(2, z.KB, z.WB));
}

TEST(QOR_M5_BARRES, CurrentSpringStateFamily) {
  ZoneNoyau z;
  z.creer(310, 2, 1, 0);
  creer_barre(z, 1);
  std::vector<double> lu(6, 9.0);
  M5_BAR_SPEC_KTC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, std::vector<double>(6, 0.0)) << "never initialised";
  const std::vector<double> a{1, 2, 3, 4, 5, 6}, b{6, 5, 4, 3, 2, 1}, c{1, 1, 1, 2, 2, 2},
      d{0, 0, 0, 0, 0, 7};
  M5_BAR_FIXER_KTC_CARA_SPEC(1, a, z.KB, z.WB);
  M5_BAR_FIXER_KSC_CARA_SPEC(1, b, z.KB, z.WB);
  M5_BAR_FIXER_U0C_CARA_SPEC(1, c, z.KB, z.WB);
  M5_BAR_FIXER_UPC_CARA_SPEC(1, d, z.KB, z.WB);
  M5_BAR_SPEC_KTC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, a);
  M5_BAR_SPEC_KSC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, b);
  M5_BAR_SPEC_U0C(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, c);
  M5_BAR_SPEC_UPC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, d);
}

// The special-bar areas are taken on the first value other than zero that a
// setter writes, or all at once by M5_BAR_PRENDRE_SPEC; an ordinary bar reads
// zeros from them without taking any memory.
TEST(QOR_M5_BARRES, SpecialAreasAreTakenOnlyWhenWritten) {
  ZoneNoyau z;
  z.creer(310, 2, 3, 0);  // NDL 6: rows of 7 reals, current states of 6
  for (int I = 1; I <= 3; ++I) creer_barre(z, I);
  const std::vector<double> zeros(6, 0.0), k{1, 2, 3, 4, 5, 6};
  std::vector<double> lu(6, 9.0);

  // Zeros into an absent area: nothing taken, zeros read.
  std::int32_t sommet = z.sommet();
  M5_BAR_FIXER_KTC_CARA_SPEC(1, zeros, z.KB, z.WB);
  M5_BAR_FIXER_CARA_SPEC(1, std::vector<double>(28, 0.0), z.KB, z.WB);
  EXPECT_EQ(z.sommet(), sommet);
  M5_BAR_SPEC_KTC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, zeros);

  // A value: one area of NDL reals, read back; zeros then overwrite it.
  M5_BAR_FIXER_KSC_CARA_SPEC(1, k, z.KB, z.WB);
  EXPECT_EQ(z.sommet() - sommet, 6 * 8);
  M5_BAR_SPEC_KSC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, k);
  sommet = z.sommet();
  M5_BAR_FIXER_KSC_CARA_SPEC(1, zeros, z.KB, z.WB);
  EXPECT_EQ(z.sommet(), sommet);
  M5_BAR_SPEC_KSC(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, zeros);

  // The special table with only row 2 set: one row of NDL + 1 reals.
  std::vector<double> tab(28, 0.0);
  tab[6 * 4 + 1] = 8.5;  // row 2, column 7
  M5_BAR_FIXER_CARA_SPEC(2, tab, z.KB, z.WB);
  EXPECT_EQ(z.sommet() - sommet, 7 * 8);
  EXPECT_TRUE(M5_BAR_EST_SPECIAL(2, z.KB, z.WB));
  std::vector<double> table(28, -1.0);
  M5_BAR_LIRE_CARA_SPEC(2, table, z.KB, z.WB);
  EXPECT_EQ(table, tab);

  // All of bar 3's areas at once (4 rows of 7, 4 states of 6), once only.
  sommet = z.sommet();
  int ier = -1;
  M5_BAR_PRENDRE_SPEC(3, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.sommet() - sommet, (4 * 7 + 4 * 6) * 8);
  sommet = z.sommet();
  M5_BAR_PRENDRE_SPEC(3, ier, z.KB, z.WB);
  EXPECT_EQ(z.sommet(), sommet);
  M5_BAR_SPEC_UPC(lu, 3, z.KB, z.WB);
  EXPECT_EQ(lu, zeros) << "taken zeroed";
}
