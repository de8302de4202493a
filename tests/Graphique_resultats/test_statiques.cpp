// A stored load case read into the drawing tables: the two-span beam
// (2 x 10 m, q = 10 kN/m) run by the program. Each span is a propped
// cantilever: Mz(x) = -(3qL/8 x - q x^2/2) from the end support, qL^2/8 =
// 125 kN.m over the middle one; deflection y(x) = -q x (L^3 - 3 L x^2 +
// 2 x^3) / (48 EI). The record's checks against the model give their
// statuses, never a read past the record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LectureEssai.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace LR = DS1_LECTURE_RESULTATS_MOD;
namespace R = QOR_RESU_RESULTATS;

constexpr double q = 10.0, Lt = 10.0, EI = 30e6 * 0.0072;

// Study sections at 3L/8 and L/2 besides the ends, efforts and displacements;
// a generalised stress 2 = 1.5 Mz; combination 4 = 2 x case 1, envelope 3 of
// 0 to 1 x case 1 governed by Mz.
const std::string POUTRE =
    "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 20\n"
    "NOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\n"
    "BARRE\n1 1 2\n2 2 3\n"
    "CARAC\nTOUT SX 0.24 IZ 0.0072 VY 0.3 WY 0.3\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
    "SECTIONS\n  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0.375, 0.5\n"
    "MATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
    "MATERIAUX\nTOUT MATERIAU 1\n"
    "CONTRG 2 'flexion'\n1 MZ 1.5\n2 MZ 1.5\n"
    "CHARG 1 'charge uniforme'\nBARRE 1, 2 UNIFORME FY -10\n"
    "EXECUTER\n"
    "COMB 4 'double'\nCHARG 1 2.\n"
    "ENV 3 COMB 'charge ou rien'\nEFFORT MZ\nCHARG 1 0. 1.\n"
    "FINIR\n";

// Span 1 from its end support; span 2 is its mirror.
double Mz1(double x) { return -(3 * q * Lt / 8 * x - q * x * x / 2); }
double fleche1(double x) { return -q * x * (Lt * Lt * Lt - 3 * Lt * x * x + 2 * x * x * x) / (48 * EI); }

class Statiques : public essai_lecture::LectureResultats {
 protected:
  void SetUp() override {
    LectureResultats::SetUp();
    preparer(POUTRE, 210, 3, 2, 3);
  }
};

}  // namespace

// The moment diagram: one point per section holding Mz (code 3 in a plane
// frame), the hand values, the largest qL^2/8; no node table; the legend is
// the case's title; RSBR ends reserved at its used size above LPBR.
TEST_F(Statiques, MomentDiagramOfTheTwoSpanBeam) {
  ASSERT_EQ(lire(LR::FAM_CHARGEMENT, 1, 3), 0);
  EXPECT_EQ(s.DPNED, 0);
  EXPECT_EQ(legende(), "charge uniforme");
  EXPECT_GT(lpbr(1), 0);
  EXPECT_EQ(lpbr(1), 1);
  const double xs[] = {0.0, 3.75, 5.0, 10.0};
  for (std::int32_t b = 1; b <= 2; ++b) {
    SCOPED_TRACE(b);
    const auto p = points(b, 2);
    ASSERT_EQ(p.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(p[k][0], xs[k], 1e-4);
      const double x = k == 3 ? Lt : xs[k];  // the end section stands just inside the bar
      EXPECT_NEAR(p[k][1], b == 1 ? Mz1(x) : Mz1(Lt - x), 1e-5) << "section " << k;
    }
  }
  EXPECT_NEAR(s.VAL_MAX, q * Lt * Lt / 8, 1e-5);
  EXPECT_EQ(lpbr(3), -(1 + 2 * 4 * 2));
  // RSBR holds 16 values and ends 17 reals past its start.
  EXPECT_EQ(sommet(), (s.RSBR - 1 + 17) * 8);
  EXPECT_EQ((s.RSBR - 1) * 8, (s.LPBR - 1) * 4 + 16);  // directly above LPBR's 3 words, rounded to 8 bytes
}

// The deformed shape: DPNED holds every node's stored displacements, RSBR the
// two translations at each section; VAL_MAX the largest of them all.
TEST_F(Statiques, DeformedShapeNodeAndSectionDisplacements) {
  ASSERT_EQ(lire(LR::FAM_CHARGEMENT, 1, 0), 0);
  ASSERT_NE(s.DPNED, 0);
  const double theta = q * Lt * Lt * Lt / (48 * EI);
  EXPECT_NEAR(dpned(3), -theta, 1e-9);  // node 1, rz
  EXPECT_NEAR(dpned(6), 0.0, 1e-9);     // node 2
  EXPECT_NEAR(dpned(9), theta, 1e-9);   // node 3
  // The end sections keep their efforts alone: the two inner sections give
  // the points, at their abscissae.
  const auto p = points(1, 3);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[0][0], 3.75, 1e-9);
  EXPECT_NEAR(p[0][2], fleche1(3.75), 1e-8);
  EXPECT_NEAR(p[1][2], fleche1(5.0), 1e-8);
  EXPECT_NEAR(p[0][1], 0.0, 1e-9);
  const auto p2 = points(2, 3);
  ASSERT_EQ(p2.size(), 2u);
  EXPECT_NEAR(p2[0][2], fleche1(Lt - 3.75), 1e-8);
  // Sections at 3L/8 and L/2 only: the largest is at 3L/8, above theta.
  EXPECT_NEAR(s.VAL_MAX, std::abs(fleche1(3.75)), 1e-8);
  EXPECT_GT(std::abs(fleche1(3.75)), theta);
}

// A generalised stress by its number (code 20 + 2): 1.5 Mz; a number the
// record does not hold: every bar empty. A bar hidden in the drawing table
// keeps its values behind a negative pointer.
TEST_F(Statiques, GeneralisedStressAndHiddenBar) {
  ASSERT_EQ(lire(LR::FAM_CHARGEMENT, 1, 22), 0);
  auto p = points(1, 2);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NEAR(p[1][1], 1.5 * Mz1(3.75), 1.5e-5);
  EXPECT_NEAR(s.VAL_MAX, 1.5 * q * Lt * Lt / 8, 1.5e-5);

  ASSERT_EQ(lire(LR::FAM_CHARGEMENT, 1, 23), 0);
  EXPECT_EQ(std::abs(lpbr(1)), 1);
  EXPECT_EQ(std::abs(lpbr(2)), 1);
  EXPECT_EQ(lpbr(3), -1);
  EXPECT_EQ(s.VAL_MAX, 0.0);

  // Bar drawing table: bar 1 hidden, bar 2 shown.
  remettre();
  std::int32_t t = 0;
  int ier = 0;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, 2, VAKA_MOD::GENRE_ENTIER, t, ctx.VB, ctx.KB, ier);
  ctx.KB(t) = 0;
  ctx.KB(t + 1) = 1;
  ctx.table_barres = t;
  ier = -1;
  LR::DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(LR::FAM_CHARGEMENT, 1, 3, s, ctx, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(lpbr(1), -1);
  EXPECT_EQ(lpbr(2), 9);
  p = points(1, 2);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NEAR(p[3][1], q * Lt * Lt / 8, 1e-5);
  EXPECT_NEAR(s.VAL_MAX, q * Lt * Lt / 8, 1e-5);
}

// The record against the model: each mismatch its status, in the order of
// the checks; a case not stored 100; a family without results 100.
TEST_F(Statiques, RecordAgainstTheModel) {
  const struct {
    const char* quoi;
    void (*changer)();
    int famille;
    std::int32_t num;
    int statut;
  } cas[] = {
      {"case not stored", [] {}, LR::FAM_CHARGEMENT, 7, LR::LEC_NON_STOCKE},
      {"no combination stored", [] {}, LR::FAM_COMBINAISON, 1, LR::LEC_NON_STOCKE},
      {"space frame", [] { MDL_MODELE_MOD::MDL_TYPE_PB = 310; }, LR::FAM_CHARGEMENT, 1, LR::LEC_TYPE_PB},
      {"2 nodes", [] { MDL_MODELE_MOD::MDL_NB_NOEUD = 2; }, LR::FAM_CHARGEMENT, 1, LR::LEC_NOEUDS},
      {"1 bar", [] { MDL_MODELE_MOD::MDL_NB_BAR = 1; }, LR::FAM_CHARGEMENT, 1, LR::LEC_BARRES},
      {"2 supports", [] { MDL_MODELE_MOD::MDL_NB_APPUI = 2; }, LR::FAM_CHARGEMENT, 1, LR::LEC_APPUIS},
      {"node 3 renumbered", [] { PRS_MOD::PRS_LST_NUM_EXT_NOEUD[2] = 30; }, LR::FAM_CHARGEMENT, 1,
       LR::LEC_NUMS_NOEUDS},
      {"bar 2 renumbered", [] { PRS_MOD::PRS_LST_NUM_EXT_BAR[1] = 20; }, LR::FAM_CHARGEMENT, 1, LR::LEC_NUMS_BARRES},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    modele(210, 3, 2, 3);
    c.changer();
    EXPECT_EQ(lire(c.famille, c.num, 3), c.statut);
  }
  // A model larger than the record (a node and a bar added since the run):
  // the record's bars are read, the new bar is empty, the new node zero.
  modele(210, 4, 3, 3);
  ASSERT_EQ(lire(LR::FAM_CHARGEMENT, 1, 0), 0);
  EXPECT_EQ(points(2, 3).size(), 2u);
  EXPECT_EQ(lpbr(3), lpbr(4));
  EXPECT_EQ(dpned(10), 0.0);
  // The record's node and bar numbers are compared by absolute value: case 1
  // stored again as case 9 with node 3 and bar 2 numbered -3 and -2 reads
  // as case 1 does; a renumbered node is still refused.
  modele(210, 3, 2, 3);
  {
    R::RESU_STR r;
    int ier = -1;
    R::RESU_LIRE_BD(R::RES_CHARGEMENT, 1, r, ier);
    ASSERT_EQ(ier, 0);
    r.NUMS_EXT_NEDS[2] = -3;
    r.NUMS_EXT_BARS[1] = -2;
    R::RESU_ECRIRE_BD(R::RES_CHARGEMENT, 9, r, ier);
    ASSERT_EQ(ier, 0);
  }
  ASSERT_EQ(lire(LR::FAM_CHARGEMENT, 9, 3), 0);
  EXPECT_NEAR(points(2, 2)[0][1], q * Lt * Lt / 8, 1e-5);
  PRS_MOD::PRS_LST_NUM_EXT_NOEUD[2] = 4;
  EXPECT_EQ(lire(LR::FAM_CHARGEMENT, 9, 3), LR::LEC_NUMS_NOEUDS);
}

// A combination and an envelope: 2 Mz; the envelope's points hold the
// minimum then the maximum of 0 and Mz (NB_MINMAX 2: 3 reals a point).
TEST_F(Statiques, CombinationAndEnvelope) {
  ASSERT_EQ(lire(LR::FAM_COMBINAISON, 4, 3), 0);
  auto p = points(1, 2);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NEAR(p[1][1], 2 * Mz1(3.75), 2e-5);
  EXPECT_NEAR(s.VAL_MAX, 2 * q * Lt * Lt / 8, 2e-5);
  EXPECT_EQ(legende(), "double");

  ASSERT_EQ(lire(LR::FAM_ENVELOPPE, 3, 3), 0);
  for (std::int32_t b = 1; b <= 2; ++b) {
    SCOPED_TRACE(b);
    p = points(b, 3);
    ASSERT_EQ(p.size(), 4u);
    const double xs[] = {0.0, 3.75, 5.0, 10.0};
    for (std::size_t k = 0; k < 4; ++k) {
      const double x = k == 3 ? Lt : xs[k], mz = b == 1 ? Mz1(x) : Mz1(Lt - x);
      EXPECT_NEAR(p[k][1], std::min(0.0, mz), 1e-5) << "section " << k;
      EXPECT_NEAR(p[k][2], std::max(0.0, mz), 1e-5) << "section " << k;
    }
  }
  EXPECT_NEAR(s.VAL_MAX, q * Lt * Lt / 8, 1e-5);
  // Its deformed shape: 5 reals a point (x, two minima, two maxima).
  ASSERT_EQ(lire(LR::FAM_ENVELOPPE, 3, 0), 0);
  const auto d = points(1, 5);
  ASSERT_EQ(d.size(), 2u);
  // Mz is negative at both inner sections of span 1: its minimum is the full
  // load, with its deflection; its maximum the empty case, no displacement.
  for (std::size_t k = 0; k < 2; ++k) {
    const double x = k == 0 ? 3.75 : 5.0;
    SCOPED_TRACE(x);
    EXPECT_NEAR(d[k][0], x, 1e-9);
    EXPECT_NEAR(d[k][1], 0.0, 1e-9);
    EXPECT_NEAR(d[k][2], fleche1(x), 1e-8);
    EXPECT_NEAR(d[k][3], 0.0, 1e-9);
    EXPECT_NEAR(d[k][4], 0.0, 1e-9);
  }
  EXPECT_EQ(lpbr(3), -(1 + 2 * 2 * 5));
}
