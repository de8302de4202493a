// Hot tensions of a cable in a heated bar, written into its CB1/CB3 tables
// of a fire case, and the segment search of a point.
//
// Fixture: a cable table of five points along x at 0, 2, 4, 6, 8 (plane
// frame), probable tensions 100 to 104; the heated bar crosses the cable at
// x = 3 and x = 5. By hand: segment 1 (start 0, length 2) is closer to
// neither crossing; segment 2 (start 2) is within 2 of x = 3, so the heated
// part starts there; segment 3 (start 4) is within 2 of both, so it is the
// last heated one. Points 2 and 3 are heated; 1, 4 and 5 are not.
#include <gtest/gtest.h>

#include <vector>

#include "../BD/BaseTest.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/PREC_VECT_BAR_CAB_MOD.hpp"

using namespace CBJ_MOD;
using namespace PREC_VECT_BAR_CAB_MOD;

namespace {

class BarresChauffees : public qor_test_bd::BaseTest {
 protected:
  static constexpr std::int32_t CABLE = 4, CAS = 12;
  // Tables of kind "in" with points at x = 0, 2, ... and their field 5.
  void Tables(const std::vector<double>& champ5) {
    CB1 t1;
    CB3 t3;
    bool ok = false;
    for (size_t i = 0; i < champ5.size(); ++i) {
      POINT_CB1 p;
      p.XYZ_POINT = {2.0 * double(i), 0, 0};
      CBJ_AJOUTER_PT_CB1(t1, p, ok);
      CBJ_AJOUTER_PT_CB3(t3, POINT_CB3{100.0 + double(i), 0, 0, 0, champ5[i], -1}, ok);
    }
    int ier = -1;
    CBJ_ECRIRE_CB1_EN_BD(t1, CABLE, TAB_IN, CAS, 210, ier);
    ASSERT_EQ(ier, 0);
    CBJ_ECRIRE_CB3_EN_BD(t3, CABLE, TAB_IN, CAS, ier);
    ASSERT_EQ(ier, 0);
  }
  CB3 Relire() {
    CB3 t3;
    bool existe = false;
    int ier = -1;
    CBJ_LIRE_CB3_EN_BD(t3, CABLE, TAB_IN, CAS, existe, ier);
    EXPECT_TRUE(existe);
    return t3;
  }
  int Modifier(double prec, double sigma, int iteration) {
    const std::vector<double> P1{3, 0}, P2{5, 0};
    int ier = -1;
    PREC_MODIF_TENSION_CAB(210, CABLE, CAS, P1, P2, prec, sigma, iteration, ier);
    return ier;
  }
};

std::vector<double> Champ(const CB3& t, int champ) {
  std::vector<double> v;
  for (const auto& p : *t.TAB_POINT) v.push_back(p[size_t(champ)]);
  v.resize(size_t(t.NB_PT_CAB));
  return v;
}

}  // namespace

TEST_F(BarresChauffees, PremiereIteration) {
  // Point 1, before the heated part, already holds 7: it keeps it.
  Tables({7, 0, 0, 0, 0});
  ASSERT_EQ(Modifier(-3, 850, 1), 0);
  const CB3 t = Relire();
  EXPECT_TRUE(CBJ_OK_INC(t));
  EXPECT_EQ(Champ(t, SIGMA_INC), (std::vector<double>{7, 101, 102, 103, 104}));
  EXPECT_EQ(Champ(t, SIGMA_TOT_INC), (std::vector<double>(5, 850)));
  EXPECT_EQ(Champ(t, SIGMA_PROB), (std::vector<double>{100, 101, 102, 103, 104}));
}

// Later iterations: the heated points take the previous hot stress, 0 when
// it is not positive; the others keep what they hold.
TEST_F(BarresChauffees, IterationsSuivantes) {
  struct Cas {
    double prec;
    double chauffe;
  };
  for (const Cas c : {Cas{640, 640}, Cas{-5, 0}, Cas{0, 0}}) {
    SCOPED_TRACE(c.prec);
    Tables({7, 9, 9, 9, 9});
    ASSERT_EQ(Modifier(c.prec, 600, 2), 0);
    EXPECT_EQ(Champ(Relire(), SIGMA_INC), (std::vector<double>{7, c.chauffe, c.chauffe, 9, 9}));
  }
}

TEST_F(BarresChauffees, TablesAbsentesOuDUnPoint) {
  EXPECT_EQ(Modifier(0, 1, 1), VBC_TABLE_ABSENTE);
  Tables({0});
  ASSERT_EQ(Modifier(0, 1, 1), 0);
  const CB3 t = Relire();
  EXPECT_TRUE(CBJ_OK_INC(t));
  EXPECT_EQ(Champ(t, SIGMA_TOT_INC), (std::vector<double>{-1}));  // written back unchanged
}

// Both crossings on one segment: that segment alone is heated.
TEST_F(BarresChauffees, DeuxPointsSurUnSegment) {
  Tables({0, 0, 0, 0, 0});
  const std::vector<double> P1{4.5, 0}, P2{5.5, 0};
  int ier = -1;
  PREC_MODIF_TENSION_CAB(210, CABLE, CAS, P1, P2, 50, 60, 2, ier);
  ASSERT_EQ(ier, 0);
  // Segment 2 (start 2): |4.5 - 2| = 2.5 is not below 2; segment 3 (start 4)
  // is within 2 of both.
  EXPECT_EQ(Champ(Relire(), SIGMA_INC), (std::vector<double>{100, 101, 50, 103, 104}));
}

TEST_F(BarresChauffees, SegmentDUnPoint) {
  Tables({0, 0, 0, 0, 0});
  struct Cas {
    std::vector<double> point;
    int segment;
  };
  for (const Cas& c : {Cas{{0.5, 0.1}, 1}, Cas{{5, 0}, 3}, Cas{{20, 0}, 0}}) {
    int seg = -1, ier = -1;
    PREC_CHERCHE_SEC_CAB(210, CABLE, CAS, TAB_IN, c.point, seg, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(seg, c.segment) << c.point[0];
  }
  int seg = -1, ier = -1;
  PREC_CHERCHE_SEC_CAB(210, CABLE, CAS, TAB_CB, std::vector<double>{1, 0}, seg, ier);
  EXPECT_EQ(ier, VBC_TABLE_ABSENTE);
  EXPECT_EQ(seg, 0);
}
