// Key order, range search, dictionary entries and the compaction of the
// directory, on directories built by hand and on a real base.
#include <algorithm>

#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {

Nom nom(const std::string& s) { return VK_NOM_COMPLETE(s, int(s.size())); }

struct Cle {
  std::string nom;
  std::int32_t se, bloc;
};

// A directory of capacity c built from keys given in ascending order; key i
// (from 1) takes slot slots[i-1] (or i), names get entries in order of
// first appearance.
class Repertoire : public Base {
 protected:
  std::int32_t capacite() override { return 0; }
  void construire(std::int32_t c, const std::vector<Cle>& cles,
                  std::vector<std::int32_t> slots = {}) {
    capacites(std::max(c, 512));
    VLD902_NBKEYS = c;
    VLD902_NB_ENTREE_DICO = c / 2;
    VLD902_NB_ENREGIST_DATA_ACTIF = std::int32_t(cles.size());
    VLD902_NB_ENREGIST_DATA_EFFACE = 0;
    VLD902_NB_ENTREE_ACTIVE_DICO = 0;
    VLD902_NB_ENTREE_EFFACEE_DICO = 0;
    VLD_ENREG_CLES_MODIFIE.clear();
    for (std::int32_t p = 1; p <= c; ++p) VLD903_VPOINT[p] = 0;
    std::int32_t entree = 0;
    std::string precedent;
    for (std::size_t i = 0; i < cles.size(); ++i) {
      const std::int32_t s = slots.empty() ? std::int32_t(i + 1) : slots[i];
      VLD903_VPOINT[i + 1] = s;
      if (i == 0 || cles[i].nom != precedent) {
        VLD908_DICTIO[++entree] = nom(cles[i].nom);
        VLD902_NB_ENTREE_ACTIVE_DICO = entree;
      }
      precedent = cles[i].nom;
      VLD903_VNEDIC[s] = entree;
      VLD903_VNSENT[s] = cles[i].se;
      VLD903_VNBLOC[s] = cles[i].bloc;
    }
  }
  void fourchette(const Cle& l, const Cle& h, std::int32_t m, std::int32_t& nb, std::int32_t& premier,
                  std::int32_t& dernier) {
    VK_RECHERCHE_FOURCHETTE(1, nom(l.nom), l.se, l.bloc, nom(h.nom), h.se, h.bloc, m, nb, premier,
                            dernier);
  }
  void effacer(std::int32_t f, std::int32_t t) {
    // Erase directory positions f..t through their key range.
    Nom n1, n2;
    std::int32_t s1, b1, s2, b2;
    VK_EXTRACTION_CLEF(1, f, n1, s1, b1);
    VK_EXTRACTION_CLEF(1, t, n2, s2, b2);
    int ier = 0;
    VK_EFFACEMENT(1, n1, s1, b1, n2, s2, b2, ier);
    ASSERT_EQ(ier, 0);
  }
};

}  // namespace

TEST(VLD_Cles, NamesCompareAsUnsignedBytesOverAll256Characters) {
  // ab sorts before abc and before ab!, since the blank (32) is below both;
  // case is not folded; a byte above 127 sorts after "~".
  struct Cas {
    std::string a, b;
    int signe;
  } cas[] = {
      {"ab", "abc", -1}, {"ab", "ab!", -1}, {"AB", "ab", -1}, {"ab", "ab  ", 0},
      {"~", "\xE9", -1}, {"+c", "+b", 1},  {"", " ", 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(VK_COMPARER_CLES(nom(c.a), 1, 1, nom(c.b), 1, 1), c.signe);
    EXPECT_EQ(LLT_RAPIDE(nom(c.a).data(), nom(c.b).data(), 256), c.signe < 0);
    EXPECT_EQ(VK_CCLEFS_SUPERIEURE(nom(c.a), 1, 1, nom(c.b), 1, 1), c.signe > 0);
    EXPECT_EQ(VK_CCLEFS_EGALE(nom(c.a), 1, 1, nom(c.b), 1, 1), c.signe == 0);
  }
  // Same name: sub-entity number first, then block number.
  EXPECT_TRUE(VK_CCLEFS_INFERIEURE(nom("X"), 1, 4096, nom("X"), 2, 1));
  EXPECT_TRUE(VK_CCLEFS_INFERIEURE(nom("X"), 2, 1, nom("X"), 2, 2));
  EXPECT_FALSE(LLT_RAPIDE("a", "b", 0));
}

TEST(VLD_Cles, MouvementCarPadsWithBlanks) {
  char z[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  MOUVEMENT_CAR("abc", 2, 5, z);
  EXPECT_EQ(std::string(z, 6), "ab   x");
  MOUVEMENT_CAR("abc", 0, 3, z);
  EXPECT_EQ(std::string(z, 6), "     x");
  MOUVEMENT_CAR("abc", -1, 3, z);
  EXPECT_EQ(std::string(z, 6), "     x");
  const Nom t = VK_NOM_TILDE("+c", 2);
  EXPECT_EQ(t[1], 'c');
  EXPECT_EQ(t[2], '~');
  EXPECT_EQ(t[255], '~');
}

TEST_F(Repertoire, RangeSearchStartsEndsAndLimits) {
  construire(512, {{"A", 1, 1}, {"A", 1, 2}, {"A", 3, 1}, {"B", 1, 1}, {"C", 7, 1}});
  std::int32_t nb, p, d;
  // Low key below every key: from position 1.
  fourchette({"", 1, 1}, {"A", 9, 9}, 100, nb, p, d);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(d, 3);
  // Low key equal to the last key: that key alone.
  fourchette({"C", 7, 1}, {"C", 9, 9}, 100, nb, p, d);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(p, 5);
  // Low key above the last key: nothing.
  fourchette({"C", 7, 2}, {"D", 1, 1}, 100, nb, p, d);
  EXPECT_EQ(nb, 0);
  // M = 1 over a range of several keys: the first only.
  fourchette({"A", 1, 1}, {"B", 9, 9}, 1, nb, p, d);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(d, 1);
  // M < 1 still returns one key when one lies in the range.
  fourchette({"A", 2, 1}, {"B", 9, 9}, 0, nb, p, d);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(p, 3);
  // A gap between keys: nothing in (A,1,3)..(A,2,9).
  fourchette({"A", 1, 3}, {"A", 2, 9}, 100, nb, p, d);
  EXPECT_EQ(nb, 0);
  // Inverted range.
  fourchette({"B", 1, 1}, {"A", 1, 1}, 100, nb, p, d);
  EXPECT_EQ(nb, 0);
}

TEST_F(Repertoire, RangeSearchOnOneKey) {
  construire(512, {{"K", 5, 1}});
  std::int32_t nb, p, d;
  fourchette({"K", 1, 1}, {"K", 9, 9}, 10, nb, p, d);
  EXPECT_EQ(nb, 1);
  fourchette({"K", 6, 1}, {"K", 9, 9}, 10, nb, p, d);
  EXPECT_EQ(nb, 0);
  fourchette({"A", 1, 1}, {"K", 4, 9}, 10, nb, p, d);
  EXPECT_EQ(nb, 0);
}

TEST_F(Repertoire, BisectionGivesLastKeyNotAbove) {
  construire(512, {{"A", 1, 1}, {"A", 2, 1}, {"B", 1, 1}, {"B", 1, 5}, {"D", 1, 1}});
  EXPECT_EQ(VK_RECHERCHE_DICHO(1, nom("A"), 2, 1), 2);   // present
  EXPECT_EQ(VK_RECHERCHE_DICHO(1, nom("B"), 1, 3), 3);   // between
  EXPECT_EQ(VK_RECHERCHE_DICHO(1, nom("C"), 1, 1), 4);
  EXPECT_EQ(VK_RECHERCHE_DICHO(1, nom("A"), 1, 1), 1);
}

TEST_F(Repertoire, FreedDictionaryEntriesAreReusedLastFreedFirst) {
  construire(512, {});
  std::int32_t entree = 0;
  int ier = 0;
  for (int i = 1; i <= 10; ++i) {
    VK_INSERTION_DICO(1, 0, 1, nom("N" + std::to_string(i)), entree, ier);
    EXPECT_EQ(entree, i);
  }
  VK_EFFACEMENT_DICO(1, 7);
  VK_EFFACEMENT_DICO(1, 9);
  EXPECT_EQ(VLD902_NB_ENTREE_ACTIVE_DICO, 8);
  EXPECT_EQ(VLD902_NB_ENTREE_EFFACEE_DICO, 2);
  VK_INSERTION_DICO(1, 0, 1, nom("X"), entree, ier);
  EXPECT_EQ(entree, 9);
  VK_INSERTION_DICO(1, 0, 1, nom("Y"), entree, ier);
  EXPECT_EQ(entree, 7);
  VK_INSERTION_DICO(1, 0, 1, nom("Z"), entree, ier);
  EXPECT_EQ(entree, 11);
}

TEST_F(Repertoire, FullDictionaryRefusesOnlyNewNames) {
  construire(512, {{"A", 1, 1}, {"C", 1, 1}});
  VLD902_NB_ENTREE_DICO = 2;  // A = D
  std::int32_t entree = 0;
  int ier = 0;
  VK_INSERTION_DICO(1, 2, 2, nom("B"), entree, ier);
  EXPECT_EQ(ier, -1);
  EXPECT_EQ(VLD902_NB_ENTREE_ACTIVE_DICO, 2);
  // A key of an existing name finds its entry next to the insertion point.
  VK_INSERTION_DICO(1, 2, 2, nom("A"), entree, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(entree, 1);
  VK_INSERTION_DICO(1, 2, 2, nom("C"), entree, ier);
  EXPECT_EQ(entree, 2);
}

TEST_F(Repertoire, ErasureOfThreeKeysPushesTheirSlotsInDirectoryOrder) {
  // Capacity 20, 12 keys, positions 4..6 hold slots 10, 11 and 12.
  std::vector<Cle> cles;
  for (int i = 1; i <= 12; ++i) cles.push_back({"E", i, 1});
  construire(20, cles, {1, 2, 3, 10, 11, 12, 4, 5, 6, 7, 8, 9});
  effacer(4, 6);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 9);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_EFFACE, 3);
  EXPECT_EQ(VLD903_VPOINT[20], 10);
  EXPECT_EQ(VLD903_VPOINT[19], 11);
  EXPECT_EQ(VLD903_VPOINT[18], 12);
  EXPECT_EQ(VLD903_VPOINT[4], 4);
  EXPECT_EQ(VLD903_VPOINT[9], 9);
  EXPECT_EQ(VLD903_VPOINT[10], 0);
  EXPECT_EQ(verifier_repertoire(), "");
}

TEST_F(Repertoire, ChunkedCompactionMatchesTheDirectRule) {
  // C = 300, N = 290: erasing the 200 keys at positions 50..249 leaves a gap
  // of 10 for 200 keys, so the slots travel in chunks (one full, 72 more).
  // Slots are a permutation so that the order of pushes shows.
  std::vector<Cle> cles;
  std::vector<std::int32_t> slots;
  for (int i = 1; i <= 290; ++i) {
    cles.push_back({"P", i, 1});
    slots.push_back(291 - i);
  }
  construire(300, cles, slots);
  std::vector<std::int32_t> avant(VLD903_VPOINT.get(), VLD903_VPOINT.get() + 301);
  effacer(50, 249);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 90);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_EFFACE, 200);
  for (int p = 1; p <= 49; ++p) EXPECT_EQ(VLD903_VPOINT[p], avant[p]);
  for (int p = 50; p <= 90; ++p) EXPECT_EQ(VLD903_VPOINT[p], avant[p + 200]) << p;
  for (int p = 91; p <= 100; ++p) EXPECT_EQ(VLD903_VPOINT[p], 0) << p;
  for (int i = 0; i < 200; ++i) EXPECT_EQ(VLD903_VPOINT[300 - i], avant[50 + i]) << i;
  EXPECT_EQ(verifier_repertoire(), "");
  // Same erasure with room to spare takes the direct road to the same layout.
  construire(512, cles, slots);
  effacer(50, 249);
  for (int p = 50; p <= 90; ++p) EXPECT_EQ(VLD903_VPOINT[p], avant[p + 200]);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(VLD903_VPOINT[512 - i], avant[50 + i]);
}

TEST_F(Repertoire, ErasureReleasesExactlyTheNamesWhollyInsideTheRange) {
  construire(512, {{"A", 1, 1}, {"B", 1, 1}, {"B", 2, 1}, {"C", 1, 1}, {"D", 1, 1}, {"D", 2, 1}});
  // (B,2)..(D,1): C wholly inside, B and D keep keys outside.
  Nom n1 = nom("B"), n2 = nom("D");
  int ier = 0;
  VK_EFFACEMENT(1, n1, 2, 1, n2, 1, 1, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(VLD902_NB_ENTREE_ACTIVE_DICO, 3);
  EXPECT_EQ(VLD903_PILDIC[1], 3);  // the entry of C
  EXPECT_EQ(verifier_repertoire(), "");
  // A range covering two whole entities and part of a third releases two.
  construire(512, {{"A", 1, 1}, {"A", 2, 1}, {"B", 1, 1}, {"C", 1, 1}, {"C", 2, 1}});
  n1 = nom("A");
  n2 = nom("C");
  VK_EFFACEMENT(1, n1, 1, 1, n2, 1, 9, ier);
  EXPECT_EQ(VLD902_NB_ENTREE_ACTIVE_DICO, 1);
  EXPECT_EQ(VLD902_NB_ENTREE_EFFACEE_DICO, 2);
  EXPECT_EQ(verifier_repertoire(), "");
  // The only key of a one-key directory.
  construire(512, {{"S", 1, 1}});
  n1 = nom("S");
  VK_EFFACEMENT(1, n1, 1, 1, n1, 1, 1, ier);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 0);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_EFFACE, 1);
  EXPECT_EQ(VLD902_NB_ENTREE_ACTIVE_DICO, 0);
  // Nothing in the range, or an empty directory: -1 and nothing changes.
  VK_EFFACEMENT(1, n1, 1, 1, n1, 1, 1, ier);
  EXPECT_EQ(ier, -1);
  construire(512, {{"S", 1, 1}});
  n2 = nom("T");
  VK_EFFACEMENT(1, n2, 1, 1, n2, 9, 9, ier);
  EXPECT_EQ(ier, -1);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 1);
}

// ---- on a real base: insertion through the hints ----------------------------------------

class ClesBase : public Base {};

TEST_F(ClesBase, AscendingBlocksUseTheWriteHintAndShiftOtherConnectionsHints) {
  ASSERT_EQ(connecter(2, "+A"), 0);
  ASSERT_EQ(connecter(3, "+B"), 0);
  ASSERT_EQ(ecrire(3, 1, suite(10)), 0);  // one key of +B, after every key of +A
  EXPECT_EQ(lire(3, 1, 1)[0], 1);
  ASSERT_EQ(VLD904_INDEXR[3], 1);
  // Three blocks of +A: each inserted before +B's key.
  ASSERT_EQ(ecrire(2, 1, suite(3 * 1024)), 0);
  EXPECT_EQ(VLD904_INDEXW[2], 3);
  EXPECT_EQ(VLD904_INDEXR[3], 4);  // moved up once per insertion
  EXPECT_EQ(VLD904_INDEXW[3], 4);
  EXPECT_EQ(verifier_repertoire(), "");
  // Erasing the blocks of +A brings +B's hints down; a hint inside is lost.
  VLD904_INDEXR[2] = 2;
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_EFFACEMENT), 0);
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_EQ(VLD904_INDEXR[3], 1);
  EXPECT_EQ(VLD904_INDEXR[2], 0);
  EXPECT_EQ(VLD904_INDEXW[2], 0);
  // The next insertion takes the slot of the greatest key erased (block 3).
  const std::int32_t slot_bloc3 = VLD903_VPOINT[VLD902_NBKEYS - VLD902_NB_ENREGIST_DATA_EFFACE + 1];
  ASSERT_EQ(ecrire(2, 5, {42}), 0);
  EXPECT_EQ(VLD903_VNSENT[slot_bloc3], 5);
  EXPECT_EQ(verifier_repertoire(), "");
}

// ---- the directory's invariants, as the engine checks them ------------------------------

namespace {

// A directory of three names broken one way, and the invariant the check names.
struct Brisure {
  const char* cas;
  void (*briser)();
  const char* invariant;
};

const Brisure BRISURES[] = {
    {"a slot twice among the active keys", [] { VLD903_VPOINT[2] = VLD903_VPOINT[1]; }, "invariant 1 "},
    {"a slot beyond N + E", [] { VLD903_VPOINT[3] = 9; }, "invariant 1 "},
    {"a position between the keys and the stack not empty", [] { VLD903_VPOINT[10] = 2; }, "invariant 3 "},
    {"a free slot lost from the stack",
     [] {
       VLD902_NB_ENREGIST_DATA_EFFACE = 1;
       VLD903_VPOINT[20] = 0;
     },
     "invariant 1, 4 "},
    {"two keys out of order", [] { std::swap(VLD903_VPOINT[1], VLD903_VPOINT[2]); }, "invariant 2 "},
    {"a key equal to the next",
     [] {
       VLD903_VNSENT[VLD903_VPOINT[2]] = 1;
       VLD903_VNBLOC[VLD903_VPOINT[2]] = 1;
       VLD903_VNEDIC[VLD903_VPOINT[2]] = VLD903_VNEDIC[VLD903_VPOINT[1]];
     },
     "invariant 2 "},
    {"a key naming an entry not in use", [] { VLD903_VNEDIC[VLD903_VPOINT[3]] = 7; }, "invariant 5 "},
    {"a key naming a free entry",
     [] {
       VLD902_NB_ENTREE_EFFACEE_DICO = 1;
       VLD903_PILDIC[1] = 3;
     },
     "invariant 5 "},
    {"a free entry out of range",
     [] {
       VLD902_NB_ENTREE_EFFACEE_DICO = 1;
       VLD903_PILDIC[1] = 0;
     },
     "invariant 7 "},
    {"more entries than the dictionary holds", [] { VLD902_NB_ENTREE_ACTIVE_DICO = 11; }, "invariant 7 "},
    {"two entries of one name",
     [] { VLD908_DICTIO[2] = VLD908_DICTIO[1]; },
     "invariant 8 "},
    {"an active entry no key uses", [] { VLD902_NB_ENTREE_ACTIVE_DICO = 4; }, "invariant 8 "},
};

class Invariants : public Repertoire, public ::testing::WithParamInterface<Brisure> {
 protected:
  // Keys (A,1,1) (A,2,1) (B,1,1) (C,1,1) in a directory of 20 keys.
  void construire_sain() { construire(20, {{"A", 1, 1}, {"A", 2, 1}, {"B", 1, 1}, {"C", 1, 1}}); }
};

}  // namespace

TEST_F(Invariants, ASoundDirectoryHoldsThemAll) {
  construire_sain();
  EXPECT_EQ(VK_VERIFIER_REPERTOIRE(), "");
  VK_ASSERTER_REPERTOIRE("essai");  // returns
}

TEST_P(Invariants, EachBreakIsNamed) {
  construire_sain();
  GetParam().briser();
  const std::string t = VK_VERIFIER_REPERTOIRE();
  EXPECT_NE(t.find(GetParam().invariant), std::string::npos) << GetParam().cas << ": " << t;
}

INSTANTIATE_TEST_SUITE_P(Cles, Invariants, ::testing::ValuesIn(BRISURES));

#ifndef NDEBUG
TEST_F(Invariants, TheDebugBuildStopsOnABrokenDirectory) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  construire_sain();
  std::swap(VLD903_VPOINT[1], VLD903_VPOINT[2]);
  EXPECT_DEATH(VK_ASSERTER_REPERTOIRE("essai"), "repertoire incoherent apres essai : invariant 2");
}
#endif

// ---- a run of new blocks stops before the next key of its sub-entity --------------------

namespace {

struct Suite {
  const char* cas;
  std::int32_t suivant;  // block of the key already stored for (+A, 1); 0: none
  std::int32_t debut, demandes;
  std::int32_t faits;  // blocks the run writes (0: refused, ier = -1)
};

// A key of +A, sub-entity 2, block 1 stands after every key of sub-entity 1.
const Suite SUITES[] = {
    {"up to the key just before the next", 5, 2, 10, 3},
    {"one block before the next", 5, 4, 10, 1},
    {"the run shorter than the gap", 9, 2, 3, 3},
    {"the run that fills the gap exactly", 6, 2, 4, 4},
    {"no later key of the sub-entity: the next sub-entity's does not stop it", 0, 2, 6, 6},
    {"the first block already stored", 5, 5, 3, 0},
};

class SuiteDeBlocs : public Base, public ::testing::WithParamInterface<Suite> {};

}  // namespace

TEST_P(SuiteDeBlocs, StopsBeforeTheNextStoredKey) {
  const Suite& c = GetParam();
  ASSERT_EQ(connecter(2, "+A"), 0);
  ASSERT_EQ(ecrire(2, 2, {77}), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_ECRITURE), 0);
  const Nom a = VLD909_ENTITE[2];
  const std::size_t w = std::size_t(VLD902_NB_POS_1_ENREG);
  int ier = 0;
  std::vector<std::int32_t> ancien(w, -5);
  if (c.suivant > 0) {
    VK_ECRITURE(a, 1, c.suivant, ier, ancien.data());
    ASSERT_EQ(ier, 0);
  }
  const std::int32_t avant = VLD902_NB_ENREGIST_DATA_ACTIF;
  std::vector<std::int32_t> mots(w * std::size_t(c.demandes));
  for (std::size_t i = 0; i < mots.size(); ++i) mots[i] = std::int32_t(i / w) + 100;
  std::int32_t faits = -1;
  VK_ECRITURE_BLOCS(a, 1, c.debut, c.demandes, mots.data(), faits, ier);
  EXPECT_EQ(faits, c.faits) << c.cas;
  EXPECT_EQ(ier, c.faits > 0 ? 0 : -1) << c.cas;
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, avant + c.faits) << c.cas;
  EXPECT_EQ(VK_VERIFIER_REPERTOIRE(), "") << c.cas;
  // Each block written reads back its own words; the stored key keeps its own.
  std::vector<std::int32_t> lu(w);
  for (std::int32_t k = 0; k < c.faits; ++k) {
    VK_LECTURE(a, 1, c.debut + k, ier, lu.data());
    ASSERT_EQ(ier, 0) << c.cas << " block " << c.debut + k;
    EXPECT_EQ(lu[0], 100 + k) << c.cas;
  }
  if (c.suivant > 0) {
    VK_LECTURE(a, 1, c.suivant, ier, lu.data());
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(lu[0], -5) << c.cas;
  }
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_EQ(lire(2, 2, 1)[0], 77) << c.cas;
}

INSTANTIATE_TEST_SUITE_P(Cles, SuiteDeBlocs, ::testing::ValuesIn(SUITES));
