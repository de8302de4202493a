// The holders: exact sizes, zeros, present but empty, and exhaustion as code 10.
#include <gtest/gtest.h>

#include "Dormel/TRQ_MEM.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_MEM;
using outils_dormel::Codes;

using TRQ_MEM_ = outils_dormel::MoteurDormel;

TEST_F(TRQ_MEM_, TaillesExactesEtZeros) {
  TabR1 r;
  EXPECT_FALSE(r.PRESENT());
  for (int n : {0, -3}) {
    SCOPED_TRACE(n);
    MEM_ALLOUER_R1(r, n);
    EXPECT_TRUE(r.PRESENT());
    EXPECT_EQ(r.TAILLE(), 0);
  }
  MEM_ALLOUER_R1(r, 5);
  for (int i = 1; i <= 5; ++i) r(i) = i;
  MEM_ALLOUER_R1(r, 5);  // the same size still discards the values
  ASSERT_EQ(r.TAILLE(), 5);
  for (double v : r.VALEURS()) EXPECT_EQ(v, 0.0);

  TabR2 m;
  MEM_ALLOUER_R2(m, 0, 3);
  EXPECT_TRUE(m.PRESENT());
  EXPECT_EQ(m.LIGNES(), 0);
  EXPECT_EQ(m.COLONNES(), 3);
  MEM_ALLOUER_R2(m, 2, 3);
  m(2, 3) = 7.0;
  EXPECT_EQ(m.COLONNE(3)[1], 7.0);  // column after column

  TabReelExt paires;
  MEM_ALLOUER_REEL_EXT(paires, 4);
  ASSERT_EQ(paires.TAILLE(), 4);
  for (const TRQ_T_REEL_STR& p : paires.VALEURS()) {
    EXPECT_EQ(p.VALEUR_1, 0.0);
    EXPECT_EQ(p.VALEUR_2, 0.0);
  }
  paires(2) = {1.5, -2.0};
  MEM_VIDER_REEL_STR(paires(2));
  EXPECT_EQ(paires(2).VALEUR_1, 0.0);
  TabEntierExt e;
  MEM_ALLOUER_ENTIER_EXT(e, 1);
  e(1) = {3, 4};
  MEM_VIDER_ENTIER_STR(e(1));
  EXPECT_EQ(e(1).VALEUR_2, 0);
  TabI1 i1;
  MEM_ALLOUER_I1(i1, 2);
  EXPECT_EQ(i1(2), 0);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_MEM_, EpuisementDonneLeCode10) {
  TabR1 r;
  MEM_ALLOUER_R1(r, 3);
  MEM_INJECTER_ECHEC(1);
  MEM_ALLOUER_R1(r, 8);
  EXPECT_FALSE(r.PRESENT());  // released, nothing written
  EXPECT_EQ(Codes(), std::vector<int>{10});
  MEM_ALLOUER_R1(r, 8);  // the failure fell once
  EXPECT_EQ(r.TAILLE(), 8);
  // The second request fails, not the first.
  TabR2 a, b;
  MEM_INJECTER_ECHEC(2);
  MEM_ALLOUER_R2(a, 2, 2);
  MEM_ALLOUER_R2(b, 2, 2);
  EXPECT_TRUE(a.PRESENT());
  EXPECT_FALSE(b.PRESENT());
  EXPECT_EQ(Codes(), (std::vector<int>{10, 10}));
}
