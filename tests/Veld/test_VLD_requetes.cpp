// Entity queries and massive erasure.
#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {

class Requetes : public Base {
 protected:
  // Entities with one sub-entity each (two blocks for "+c").
  void peupler(const std::vector<std::string>& noms) {
    int slot = 10;
    for (const auto& n : noms) {
      ASSERT_EQ(connecter(slot, n), 0);
      ASSERT_EQ(ecrire(slot, 1, suite(n == "+c" ? 1500 : 3)), 0);
      ASSERT_EQ(deconnecter(slot), 0);
    }
  }
  std::vector<std::string> entites(const std::string& c1, const std::string& c2, int L = 50,
                                   std::int32_t* nb = nullptr) {
    std::vector<std::string> l(50);
    std::int32_t n = 0;
    int ier = 0;
    VLD_LISTAGE_ENTITES(1, c1, int(c1.size()), c2, int(c2.size()), L, n, l, ier);
    EXPECT_EQ(ier, 0);
    if (nb) *nb = n;
    l.resize(std::size_t(std::min(n, L)));
    for (auto& s : l) s.erase(s.find_last_not_of(' ') + 1);
    return l;
  }
  int massif(const std::string& c1, const std::string& c2) {
    int ier = 0;
    VLD_EFFACEMENT_MASSIF(1, c1, int(c1.size()), c2, int(c2.size()), ier);
    return ier == 0 ? 0 : VLD_EXT_CODE_ERREUR();
  }
};

}  // namespace

TEST_F(Requetes, MassiveErasureTakesAPrefixAndItsContinuations) {
  peupler({"+b", "+c", "+c1", "+cab", "+c\x7F", "+c\xE9", "+d"});
  EXPECT_EQ(massif("+d", "+c"), 2);
  EXPECT_EQ(massif("+cz", "+c"), 1);  // accepted (equal over the common length), none in range
  EXPECT_EQ(entites("+", "+"),
            (std::vector<std::string>{"+b", "+c", "+c1", "+cab", "+c\x7F", "+c\xE9", "+d"}));
  EXPECT_EQ(massif("+c", "+c"), 0);
  // Bytes above "~" right after the prefix lie above the range.
  EXPECT_EQ(entites("+", "+"), (std::vector<std::string>{"+b", "+c\x7F", "+c\xE9", "+d"}));
  EXPECT_EQ(massif("+c", "+c"), 1);  // nothing left to erase
  EXPECT_EQ(massif("+c", std::string(257, 'c')), 3);
  EXPECT_EQ(massif("", "+c"), 4);
  EXPECT_EQ(verifier_repertoire(), "");
  EXPECT_EQ(VLD902_NB_ENTREE_ACTIVE_DICO, 4);
}

TEST_F(Requetes, EntityListingCountsBeyondTheListLength) {
  peupler({"+a", "+b", "+c", "+d"});
  std::int32_t nb = 0;
  EXPECT_EQ(entites("+b", "+c", 50, &nb), (std::vector<std::string>{"+b", "+c"}));
  EXPECT_EQ(entites("+", "+", 2, &nb), (std::vector<std::string>{"+a", "+b"}));
  EXPECT_EQ(nb, 4);
  std::vector<std::string> l(1);
  int ier = 0;
  VLD_LISTAGE_ENTITES(1, "+a", 2, "+b", 2, -1, nb, l, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);
  VLD_LISTAGE_ENTITES(1, "+b", 2, "+a", 2, 5, nb, l, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 2);
}

TEST_F(Requetes, SubEntityListingAndSearch) {
  ASSERT_EQ(connecter(2, "+L"), 0);
  for (int n : {3, 7, 50}) ASSERT_EQ(ecrire(2, n, suite(n * 40)), 0);
  std::vector<std::int32_t> l(5, 0);
  std::int32_t nb = 0;
  int ier = 0;
  VLD_LISTAGE_S_ENTITES(2, 1, 100, 5, nb, l, ier);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(l, (std::vector<std::int32_t>{3, 7, 50, 0, 0}));
  std::fill(l.begin(), l.end(), 0);
  VLD_LISTAGE_S_ENTITES(2, 1, 100, 2, nb, l, ier);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(l, (std::vector<std::int32_t>{3, 7, 0, 0, 0}));
  struct Cas {
    int n, relation, code;
    std::int32_t trouve;
  } cas[] = {{7, 3, 0, 50}, {8, 2, 0, 50}, {8, 1, 1, 0}, {7, 1, 0, 7}, {50, 3, 1, 0},
             {0, 1, 3, 0},  {1, 4, 2, 0},  {1, 2, 0, 3}};
  for (const auto& c : cas) {
    std::int32_t t = 0;
    VLD_RECHERCHE_S_ENTITE(2, c.n, c.relation, t, ier);
    EXPECT_EQ(ier == 0 ? 0 : VLD_EXT_CODE_ERREUR(), c.code) << c.n << " " << c.relation;
    if (c.code == 0) {
      EXPECT_EQ(t, c.trouve);
    }
  }
  VLD_LISTAGE_S_ENTITES(2, 10, 5, 5, nb, l, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 2);
  VLD_LISTAGE_S_ENTITES(3, 1, 5, 5, nb, l, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 5);
}

TEST_F(Requetes, EntitySearchAndExistence) {
  std::string t;
  int ier = 0;
  VLD_RECHERCHE_ENTITE(1, "+a", 2, 2, t, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);  // empty base
  std::int32_t e = 5;
  VLD_EXISTENCE_ENTITE(1, "+a", 2, e, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(e, 0);
  ASSERT_EQ(connecter(2, "+a"), 0);
  e = 5;
  VLD_EXISTENCE_S_ENTITE(2, 1, e, ier);
  EXPECT_EQ(e, 0);
  VLD_EXISTENCE_S_ENTITE(2, 0, e, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);
  ASSERT_EQ(deconnecter(2), 0);
  peupler({"+a", "+m", "+z"});
  VLD_EXISTENCE_ENTITE(1, "+m", 2, e, ier);
  EXPECT_EQ(e, -1);
  VLD_EXISTENCE_ENTITE(1, "+m   ", 5, e, ier);
  EXPECT_EQ(e, -1);
  VLD_EXISTENCE_ENTITE(1, "+M", 2, e, ier);
  EXPECT_EQ(e, 0);
  // The logical forms answer alike and leave the answer alone on failure.
  bool oui = false;
  VLD_EXISTENCE_ENTITE(1, "+m", 2, oui, ier);
  EXPECT_TRUE(oui);
  VLD_EXISTENCE_ENTITE(1, "+M", 2, oui, ier);
  EXPECT_FALSE(oui);
  ASSERT_EQ(connecter(2, "+z"), 0);
  VLD_EXISTENCE_S_ENTITE(2, 1, oui, ier);
  EXPECT_TRUE(oui);
  VLD_EXISTENCE_S_ENTITE(2, 2, oui, ier);
  EXPECT_FALSE(oui);
  oui = true;
  VLD_EXISTENCE_S_ENTITE(2, 0, oui, ier);
  EXPECT_EQ(ier, -1);
  EXPECT_TRUE(oui);
  ASSERT_EQ(deconnecter(2), 0);
  struct Cas {
    std::string nom;
    int relation, code;
    std::string trouve;
  } cas[] = {{"+m", 1, 0, "+m"}, {"+b", 2, 0, "+m"}, {"+m", 3, 0, "+z"},
             {"+z", 3, 1, ""},   {"+b", 1, 1, ""},   {"+a", 0, 2, ""}};
  for (const auto& c : cas) {
    t.clear();
    VLD_RECHERCHE_ENTITE(1, c.nom, int(c.nom.size()), c.relation, t, ier);
    EXPECT_EQ(ier == 0 ? 0 : VLD_EXT_CODE_ERREUR(), c.code) << c.nom << " " << c.relation;
    if (c.code == 0) {
      EXPECT_EQ(t, c.trouve + std::string(256 - c.trouve.size(), ' '));
    }
  }
  // The search records only the first 16 characters of its name.
  const std::string long_nom(40, 'q');
  VLD_RECHERCHE_ENTITE(1, long_nom, 40, 1, t, ier);
  EXPECT_EQ(std::string(VLD_CONTEXTE.clef.data(), 17), std::string(16, 'q') + " ");
}
