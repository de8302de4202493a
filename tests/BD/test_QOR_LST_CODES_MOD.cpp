// Result-kind connection names and the lookups on stored cases.
#include "BD/QOR_LST_CODES_MOD.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "BaseTest.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

using namespace QOR_LST_CODES_MOD;

TEST(LstNoms, KindsOfTheTableAndOthers) {
  struct Cas {
    int code;
    const char *n1, *n2, *n3;
    int classe;
  };
  const Cas cas[] = {{1, "-r", "+r", "*r", 1},  {2, "-b", "+b", "*b", 1},  {3, "-h", "+h", "*h", 1},
                     {4, "-l", "+l", "*l", 1},  {5, "-e", "+e", "*e", 2},  {6, "-x", "+x", "*x", 2},
                     {12, "-s", "+s", "*s", 1}, {14, "-m", "+m", "*m", 2}, {15, "-i", "+i", "*i", 1},
                     {20, "-n", "+n", "*n", 1}, {21, "-q", "+q", "*q", 1}, {7, "- ", "+ ", "* ", 0},
                     {13, "- ", "+ ", "* ", 0}, {0, "- ", "+ ", "* ", 0},  {-1, "- ", "+ ", "* ", 0},
                     {22, "- ", "+ ", "* ", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    std::string n1, n2, n3;
    int classe = -5;
    LST_NOMS_CONNEXIONS(c.code, n1, n2, &classe, &n3);
    EXPECT_EQ(n1, c.n1);
    EXPECT_EQ(n2, c.n2);
    EXPECT_EQ(n3, c.n3);
    EXPECT_EQ(classe, c.classe);
  }
}

TEST(LstNoms, FixedLengthVariables) {
  std::string n1(4, 'z'), n2(4, 'z'), n3(1, 'z');
  LST_NOMS_CONNEXIONS(1, n1, n2, nullptr, &n3);
  EXPECT_EQ(n1, "-r  ");
  EXPECT_EQ(n2, "+r  ");
  EXPECT_EQ(n3, "*");
}

namespace {
class LstRecherche : public qor_test_bd::BaseTest {
 protected:
  // Stores cases under "+r".
  void STOCKER(std::initializer_list<int> numeros) {
    int ier = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+r", ier);
    ASSERT_EQ(ier, 0);
    for (int n : numeros) {
      VLD_OUVERTURE_S_ENTITE(2, n, 4, ier);
      ASSERT_EQ(ier, 0);
      std::int32_t v = n;
      VLD_MODULE::GEN_TRANSFERT(v, ier);
      VLD_FERMETURE_S_ENTITE(ier);
      ASSERT_EQ(ier, 0);
    }
    VLD_FERMETURE_CONNEXION(2, ier);
    ASSERT_EQ(ier, 0);
  }
};
}  // namespace

TEST_F(LstRecherche, RelationsOnStoredCases) {
  STOCKER({3, 7, 50});
  struct Cas {
    int relation, n, statut, trouve;
  };
  const Cas cas[] = {{REL_SUIVANT, 1, LST_OK, 3},  {REL_APRES, 7, LST_OK, 50},   {REL_APRES, 50, LST_ABSENT, -9},
                     {REL_EGAL, 8, LST_ABSENT, -9}, {REL_EGAL, 7, LST_OK, 7},    {REL_SUIVANT, 8, LST_OK, 50},
                     {4, 1, LST_ABSENT, -9},        {REL_SUIVANT, 0, LST_ABSENT, -9}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.relation << " " << c.n);
    std::int32_t trouve = -9;
    int ier = -3;
    LST_RECHERCH_NUM_BD("+r", trouve, c.relation, c.n, ier);
    EXPECT_EQ(ier, c.statut);
    EXPECT_EQ(trouve, c.trouve);
  }
}

TEST_F(LstRecherche, ExistenceAndListing) {
  STOCKER({3, 7, 50});
  bool existe = false;
  int ier = -1;
  LST_EXIST_NUM_BD("+r", 7, existe, ier);
  EXPECT_EQ(ier, LST_OK);
  EXPECT_TRUE(existe);
  LST_EXIST_NUM_BD("+r", 8, existe, ier);
  EXPECT_EQ(ier, LST_OK);
  EXPECT_FALSE(existe);
  LST_EXIST_NUM_BD("+b", 7, existe, ier);  // a name never written
  EXPECT_EQ(ier, LST_OK);
  EXPECT_FALSE(existe);
  LST_EXIST_NUM_BD("+r", 0, existe, ier);  // a number no case can have: not stored
  EXPECT_EQ(ier, LST_OK);
  EXPECT_FALSE(existe);

  std::vector<std::int32_t> deux(2, -1), cinq(5, -1);
  std::int32_t nb = -1;
  LST_RECHERCH_LIST_NUMS_BD("+r", nb, deux, ier);
  EXPECT_EQ(ier, LST_OK);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(deux, (std::vector<std::int32_t>{3, 7}));
  LST_RECHERCH_LIST_NUMS_BD("+r", nb, cinq, ier);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(cinq, (std::vector<std::int32_t>{3, 7, 50, 0, 0}));
  LST_RECHERCH_LIST_NUMS_BD("+x", nb, cinq, ier);
  EXPECT_EQ(ier, LST_OK);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(cinq, (std::vector<std::int32_t>(5, 0)));
}

TEST_F(LstRecherche, LargestNumberIsListedAndEndsTheList) {
  const int max = VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE;
  STOCKER({2, max});
  std::vector<std::int32_t> l(4, 0);
  std::int32_t nb = 0;
  int ier = -1;
  LST_RECHERCH_LIST_NUMS_BD("+r", nb, l, ier);
  EXPECT_EQ(ier, LST_OK);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(l[1], max);
}

TEST_F(LstRecherche, BusySlotGivesStatus2AndLeavesItAlone) {
  int ier = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, "+autre", ier);
  ASSERT_EQ(ier, 0);
  bool existe = true;
  LST_EXIST_NUM_BD("+r", 1, existe, ier);
  EXPECT_EQ(ier, LST_ECHEC_CONNEXION);
  EXPECT_FALSE(existe);
  VLD_FERMETURE_CONNEXION(BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, ier);
  EXPECT_EQ(ier, 0);  // the lookup did not close the caller's connection
}
