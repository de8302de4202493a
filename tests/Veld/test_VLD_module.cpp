// Typed transfer interface, the guards that close on every path, and the
// failures of a record store half-way: failed block writes, a full base.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"
#include "VELD_ESSAI.hpp"

using namespace essai;
using namespace VLD_MODULE;

namespace {

class Module : public Base {};

class BasePetite : public Base {
 protected:
  std::int32_t capacite() override { return 256; }
};

}  // namespace

// A count read from a record is refused only past what one sub-entity can
// hold (blocks times words a block) for elements of its size; counts of 0 or
// less are empty tables; the extents of a table are bounded one by one and
// in their product.
TEST_F(Module, CountsAreBoundedByWhatOneSubEntityHolds) {
  const std::int64_t capacite = std::int64_t(VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC) * VLD_COM_MOD::VLD902_NB_POS_1_ENREG;
  ASSERT_GT(capacite, 0);
  ASSERT_LT(capacite, std::int64_t(INT32_MAX));
  const auto moitie = std::int32_t(capacite / 2);
  struct Cas {
    std::int32_t nb;
    std::int64_t mots;
    bool valide;
  };
  for (const Cas& c : {Cas{0, 2, true}, Cas{-5, 2, true}, Cas{INT32_MIN, 1, true}, Cas{moitie, 2, true},
                       Cas{moitie + 1, 2, false}, Cas{std::int32_t(capacite), 1, true},
                       Cas{INT32_MAX, 1, false}, Cas{1, capacite + 1, false}, Cas{3, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.nb << " x " << c.mots);
    EXPECT_EQ(COMPTE_VALIDE(c.nb, c.mots), c.valide);
  }
  EXPECT_TRUE(ETENDUES_VALIDES({moitie, 1}, 2));
  EXPECT_TRUE(ETENDUES_VALIDES({0, -4, 0}, 2));
  EXPECT_FALSE(ETENDUES_VALIDES({moitie, 2}, 2));
  EXPECT_FALSE(ETENDUES_VALIDES({INT32_MAX, 0}, 2));  // an empty table still bounds each extent
  EXPECT_FALSE(ETENDUES_VALIDES({1 << 16, 1 << 16}, 2));
  EXPECT_FALSE(ETENDUES_VALIDES({1 << 11, 1 << 11, 1 << 11}, 1));
}

TEST_F(Module, ConnectionNameLengthIsTheArgumentsLength) {
  int ier = 0;
  VELD_OUVRIR_CONNEXION(1, 2, "+MATERIAU", ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(VLD_CONTEXTE.lg_clef, 9);
  std::string var(256, ' ');
  var.replace(0, 9, "+MATERIAU");
  VELD_OUVRIR_CONNEXION(1, 3, var, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);  // the same entity
}

TEST_F(Module, SectionsTravelAsRunsOfTheirElements) {
  int ier = 0;
  VELD_OUVRIR_CONNEXION(1, 2, "+T", ier);
  // A 3 x 4 matrix stored by columns: column 2 (step 1) and row 3 (step 3).
  std::vector<std::int32_t> m(12);
  for (int k = 0; k < 12; ++k) m[std::size_t(k)] = 10 * (k % 3 + 1) + (k / 3 + 1);  // 10 i + j
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_MISE_A_JOUR), 0);
  GEN_TRANSFERT(Tableau1<std::int32_t>(m.data() + 3, 3), ier);
  GEN_TRANSFERT(Tableau1<std::int32_t>(m.data() + 2, 4, 3), ier);
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_EQ(lire(2, 1, 7), (std::vector<std::int32_t>{12, 22, 32, 31, 32, 33, 34}));
  // Reading into a row fills exactly that row.
  std::vector<std::int32_t> r(12, -1);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  VELD_SAUT_LECTURE(TYPE_ENTIER, 3, ier);
  GEN_TRANSFERT(Tableau1<std::int32_t>(r.data() + 1, 4, 3), ier);
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_EQ(r, (std::vector<std::int32_t>{-1, 31, -1, -1, 32, -1, -1, 33, -1, -1, 34, -1}));
}

TEST_F(Module, TwoDimensionalArraysAreStoredByColumns) {
  int ier = 0;
  VELD_OUVRIR_CONNEXION(1, 2, "+M", ier);
  double a[6] = {11, 21, 31, 12, 22, 32};  // 3 x 2, (i, j) = 10 i + j
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_MISE_A_JOUR), 0);
  GEN_TRANSFERT(Tableau2<double>(a, 3, 2), ier);
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 1);
  const auto mots = lire(2, 1, 13);
  EXPECT_EQ(mots[12], 0);  // 12 words
  double b[6] = {};
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  GEN_TRANSFERT(Tableau2<double>(b, 2, 3), ier);
  ASSERT_EQ(fermer_se(), 0);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(b[k], a[k]);
  // The transpose seen through steps: (j, i) of a 2 x 3 section over a.
  double t[6] = {};
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  GEN_TRANSFERT(Tableau2<double>(t, 3, 2, 2, 1), ier);  // element (i, j) at t[2(i-1) + (j-1)]
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_EQ(std::vector<double>(t, t + 6), (std::vector<double>{11, 12, 21, 22, 31, 32}));
}

TEST_F(Module, EveryMemberRoundTrips) {
  int ier = 0;
  VELD_OUVRIR_CONNEXION(1, 2, "+R", ier);
  VUES::BlocTravail bloc(16);
  auto K = bloc.KA();
  auto V = bloc.VA();
  for (int i = 1; i <= 4; ++i) K(i) = 100 + i;
  V(5) = 2.5;
  V(6) = -7.0;
  std::int32_t n = 3;
  double x = 1e-300;
  bool l = true;
  std::string s = "titre     ";
  std::vector<char> cs = {'a', 'b'};
  std::vector<bool> vb = {true, false, true};
  std::vector<double> vd = {};
  std::vector<std::int32_t> vi = {4, 5, 6};
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_MISE_A_JOUR), 0);
  GEN_TRANSFERT(n, ier);
  GEN_TRANSFERT(vi, ier);
  GEN_TRANSFERT(x, ier);
  GEN_TRANSFERT(l, ier);
  GEN_TRANSFERT(s, ier);
  GEN_TRANSFERT(cs, ier);
  GEN_TRANSFERT(vb, ier);
  GEN_TRANSFERT(vd, ier);
  GEN_TRANSFERT_INT_TAB(K, 1, 4, ier);
  GEN_TRANSFERT_REELD_TAB(V, 5, 2, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(fermer_se(), 0);
  const auto mots = lire(2, 1, 32);
  EXPECT_EQ(mots[7], 't');  // 1 + 3 + 2 + 1 words before the string
  EXPECT_EQ(mots[16], ' ');  // 10 characters, trailing blanks included
  std::int32_t n2 = 0;
  double x2 = 0;
  bool l2 = false;
  std::string s2(10, '?');
  std::vector<char> cs2(2);
  std::vector<bool> vb2(3);
  std::vector<double> vd2;
  std::vector<std::int32_t> vi2;
  VUES::BlocTravail bloc2(16);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  GEN_TRANSFERT(n2, ier);
  vi2.resize(std::size_t(n2));
  GEN_TRANSFERT(vi2, ier);
  GEN_TRANSFERT(x2, ier);
  GEN_TRANSFERT(l2, ier);
  GEN_TRANSFERT(s2, ier);
  GEN_TRANSFERT(cs2, ier);
  GEN_TRANSFERT(vb2, ier);
  GEN_TRANSFERT(vd2, ier);
  GEN_TRANSFERT_INT_TAB(bloc2.KA(), 1, 4, ier);
  GEN_TRANSFERT_REELD_TAB(bloc2.VA(), 5, 2, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_EQ(vi2, vi);
  EXPECT_EQ(x2, x);
  EXPECT_TRUE(l2);
  EXPECT_EQ(s2, s);
  EXPECT_EQ(cs2, cs);
  EXPECT_EQ(vb2, vb);
  EXPECT_EQ(bloc2.KA()(3), 103);
  EXPECT_EQ(bloc2.VA()(6), -7.0);
}

TEST_F(Module, GuardsCloseOnEveryPathAndKeepTheFailureCode) {
  int ier = 0;
  ASSERT_EQ(connecter(2, "+G"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(3000)), 0);  // the earlier version: 3 blocks
  ASSERT_EQ(deconnecter(2), 0);
  // A writer that stops before any block is rewritten: the old record stays.
  {
    VELD_OUVRIR_CONNEXION(1, 2, "+G", ier);
    GardeConnexion gc(2);
    VLD_OUVERTURE_S_ENTITE(2, 1, ACCES_MISE_A_JOUR, ier);
    GardeSousEntite gs;
    auto v = suite(500, 7);
    GEN_TRANSFERT(v, ier);
  }
  EXPECT_EQ(VLD_SE_ACCES, 0);
  EXPECT_EQ(VLD904_CONACT[2], 0);
  ASSERT_EQ(connecter(2, "+G"), 0);
  EXPECT_EQ(lire(2, 1, 3000), suite(3000));
  ASSERT_EQ(deconnecter(2), 0);
  // One that stops after a block was rewritten: no mixed record survives.
  {
    VELD_OUVRIR_CONNEXION(1, 2, "+G", ier);
    GardeConnexion gc(2);
    VLD_OUVERTURE_S_ENTITE(2, 1, ACCES_MISE_A_JOUR, ier);
    GardeSousEntite gs;
    auto v = suite(1500, 7);
    GEN_TRANSFERT(v, ier);
    std::int32_t x = 0;
    VLD_TRANSFERT_ENTIER(&x, -1, ier);  // the caller's failure: code 3
    ASSERT_EQ(ier, -1);
  }
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 3);  // not overwritten by the clean-up
  EXPECT_EQ(VLD_PRIMITIVE_ERREUR, PRIM_TRANSFERT_ENTIER);
  EXPECT_EQ(VLD904_CONACT[2], 0);
  ASSERT_EQ(connecter(2, "+G"), 0);
  EXPECT_FALSE(existe(2, 1));
  EXPECT_EQ(verifier_repertoire(), "");
  // A validated writer keeps its record.
  {
    GardeConnexion gc(2);
    VLD_OUVERTURE_S_ENTITE(2, 4, ACCES_MISE_A_JOUR, ier);
    GardeSousEntite gs;
    auto v = suite(10);
    GEN_TRANSFERT(v, ier);
    gs.valider(ier);
    EXPECT_EQ(ier, 0);
    gc.fermer(ier);
  }
  ASSERT_EQ(connecter(2, "+G"), 0);
  EXPECT_EQ(lire(2, 4, 10), suite(10));
}

TEST_F(Module, AFailedWriteOfANewKeyIsWithdrawn) {
  ASSERT_EQ(connecter(2, "+W"), 0);
  // Erased blocks leave stale records whose slots the next writes reuse.
  ASSERT_EQ(ecrire(2, 1, suite(3000, 555)), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_EFFACEMENT), 0);
  ASSERT_EQ(fermer_se(), 0);
  ASSERT_EQ(ecrire(2, 9, suite(10)), 0);
  const std::int32_t n = VLD902_NB_ENREGIST_DATA_ACTIF;
  casser_ecritures();
  EXPECT_EQ(ecrire(2, 2, suite(2500)), 1);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, n);
  EXPECT_EQ(verifier_repertoire(), "");
  retablir();
  EXPECT_FALSE(existe(2, 2));
  EXPECT_EQ(lire(2, 9, 10), suite(10));
  // Same through a transfer of a record that spans blocks, with a guard.
  int ier = 0;
  ASSERT_EQ(ouvrir_se(2, 3, ACCES_MISE_A_JOUR), 0);
  {
    GardeSousEntite gs;
    auto v = suite(1500);
    GEN_TRANSFERT(v, ier);  // block 1 is written
    casser_ecritures();
    GEN_TRANSFERT(v, ier);  // block 2 fails
    EXPECT_EQ(ier, -1);
    EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);
    EXPECT_NE(VLD_TEXTE_DERNIERE_ERREUR().find("erreur systeme"), std::string::npos);
    retablir();
  }
  EXPECT_FALSE(existe(2, 3));
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, n);
  EXPECT_EQ(verifier_repertoire(), "");
}

TEST_F(Module, AFailedRewriteDoesNotLeaveAHalfRewrittenRecord) {
  ASSERT_EQ(connecter(2, "+H"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(4000)), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_MISE_A_JOUR), 0);
  auto v = suite(2500, 100);
  int ier = 0;
  VLD_TRANSFERT_ENTIER(v.data(), 2500, ier);  // blocks 1 and 2 rewritten in place
  casser_ecritures();
  std::int32_t x = 1;
  VLD_TRANSFERT_ENTIER(&x, 1, ier);
  VLD_TRANSFERT_ENTIER(v.data(), 2000, ier);  // block 3 fails
  EXPECT_EQ(ier, -1);
  retablir();
  // The caller closes anyway: the record is not presented as whole.
  EXPECT_EQ(fermer_se(), 1);
  EXPECT_EQ(VLD_SE_ACCES, 0);
  EXPECT_FALSE(existe(2, 1));
  EXPECT_EQ(verifier_repertoire(), "");
}

TEST_F(BasePetite, AFullBaseRefusesNewBlocksWithAClearTextAndKeepsTheRest) {
  ASSERT_EQ(connecter(2, "+P"), 0);
  for (int i = 1; i <= 25; ++i) ASSERT_EQ(ecrire(2, i, suite(10 * 1024, i)), 0);  // 250 keys
  ASSERT_EQ(ouvrir_se(2, 26, ACCES_MISE_A_JOUR), 0);
  auto v = suite(10 * 1024);
  int ier = 0;
  VLD_TRANSFERT_ENTIER(v.data(), std::int32_t(v.size()), ier);
  EXPECT_EQ(ier, -1);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);
  EXPECT_NE(VLD_TEXTE_DERNIERE_ERREUR().find("base pleine"), std::string::npos);
  EXPECT_EQ(fermer_se(), 1);
  EXPECT_FALSE(existe(2, 26));
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 250);
  // A rewrite in place still works when full.
  ASSERT_EQ(ecrire(2, 26, suite(6 * 1024)), 0);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 256);
  ASSERT_EQ(ecrire(2, 26, suite(6 * 1024, 8)), 0);
  EXPECT_EQ(lire(2, 26, 6 * 1024), suite(6 * 1024, 8));
  EXPECT_EQ(lire(2, 25, 10 * 1024), suite(10 * 1024, 25));
  EXPECT_EQ(verifier_repertoire(), "");
  ASSERT_EQ(deconnecter(2), 0);
  rouvrir();
  ASSERT_EQ(connecter(2, "+P"), 0);
  EXPECT_EQ(lire(2, 1, 10 * 1024), suite(10 * 1024, 1));
}

TEST_F(BasePetite, AFullDictionaryRefusesNewNamesWithAClearTextAndKeepsTheRest) {
  // 256 keys, 128 names: one block for each of 128 names fills the dictionary.
  for (int i = 1; i <= 128; ++i) {
    const std::string n = "+E" + std::to_string(i);
    ASSERT_EQ(connecter(2, n), 0);
    ASSERT_EQ(ecrire(2, 1, {i}), 0);
    ASSERT_EQ(deconnecter(2), 0);
  }
  ASSERT_EQ(connecter(2, "+NOUVEAU"), 0);
  EXPECT_EQ(ecrire(2, 1, {7}), 1);
  EXPECT_NE(VLD_TEXTE_DERNIERE_ERREUR().find("dictionnaire plein"), std::string::npos);
  EXPECT_FALSE(existe(2, 1));
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 128);
  EXPECT_EQ(VLD902_NB_ENTREE_ACTIVE_DICO, 128);
  ASSERT_EQ(deconnecter(2), 0);
  // A name already there still takes new blocks; a freed name makes room.
  ASSERT_EQ(connecter(2, "+E5"), 0);
  ASSERT_EQ(ecrire(2, 2, suite(3000)), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_EFFACEMENT), 0);
  ASSERT_EQ(fermer_se(), 0);
  ASSERT_EQ(ouvrir_se(2, 2, ACCES_EFFACEMENT), 0);
  ASSERT_EQ(fermer_se(), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(connecter(2, "+NOUVEAU"), 0);
  EXPECT_EQ(ecrire(2, 1, {7}), 0);
  EXPECT_EQ(lire(2, 1, 1), std::vector<std::int32_t>{7});
  EXPECT_EQ(verifier_repertoire(), "");
}

// The print's value, against the fold written out here: for each opening of
// a sub-entity that moved words, FNV-1a over its 4-byte words from the seed
// (offset basis ^ number) * prime, mixed by the splitmix64 finaliser; the
// mixed prints added. The records are long enough to cross many blocks and
// many batches of the fold; a sub-entity opened twice makes two chains, a
// suspended one none; the reader gets the writer's print. A print started
// again after one left unfinished owes nothing to it.
TEST_F(Module, FingerprintValueIsTheSerialFold) {
  ASSERT_EQ(connecter(2, "+E"), 0);
  auto fnv = [](std::uint64_t se, const std::vector<std::int32_t>& v) {
    std::uint64_t h = (0xcbf29ce484222325ULL ^ se) * 0x100000001b3ULL;
    for (const std::int32_t m : v) h = (h ^ std::uint32_t(m)) * 0x100000001b3ULL;
    return h;
  };
  auto melanger = [](std::uint64_t h) {
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
  };
  std::vector<std::int32_t> grand(100000);
  for (std::size_t i = 0; i < grand.size(); ++i) grand[i] = std::int32_t(i * 2654435761u);
  const auto petit = suite(7, -3), second = suite(40000, 11);
  const std::uint64_t attendu = melanger(fnv(5, grand)) + melanger(fnv(1, petit)) + melanger(fnv(5, second));
  auto empreinte = [](const std::function<void()>& travail) {
    VLD_EMPREINTE_DEMARRER();
    travail();
    std::uint64_t h = 0;
    std::int64_t n = 0;
    VLD_EMPREINTE_ARRETER(h, n);
    return std::pair{h, n};
  };
  const auto ecrit = empreinte([&] {
    ASSERT_EQ(ecrire(2, 5, grand), 0);
    ASSERT_EQ(ecrire(2, 1, petit), 0);
    VLD_EMPREINTE_SUSPENDRE(true);
    ASSERT_EQ(ecrire(2, 3, suite(5000)), 0);
    VLD_EMPREINTE_SUSPENDRE(false);
    ASSERT_EQ(ecrire(2, 6, second), 0);
  });
  // Sub-entity 6 was written as 6: its own chain.
  EXPECT_EQ(ecrit.first, melanger(fnv(5, grand)) + melanger(fnv(1, petit)) + melanger(fnv(6, second)));
  EXPECT_EQ(ecrit.second, 140007);
  // Sub-entity 5 opened three times (read, rewritten, read): a chain for each opening.
  const auto lu = empreinte([&] {
    EXPECT_EQ(lire(2, 5, 100000), grand);
    EXPECT_EQ(lire(2, 1, 7), petit);
    ASSERT_EQ(ecrire(2, 5, second), 0);
    EXPECT_EQ(lire(2, 5, 40000), second);
  });
  EXPECT_EQ(lu.first, attendu + melanger(fnv(5, second)));
  EXPECT_EQ(lu.second, 180007);
  // Unfinished (never asked for), then started again.
  VLD_EMPREINTE_DEMARRER();
  ASSERT_EQ(ecrire(2, 8, grand), 0);
  EXPECT_EQ(empreinte([&] { ASSERT_EQ(ecrire(2, 1, petit), 0); }).first, melanger(fnv(1, petit)));
}

// The fingerprint of the transfers: a writer and a reader that walk the same
// sub-entities get the same print, whatever the order of the sub-entities
// (a header written last may be read first); one stored word changed, or a
// word more, gives another print; a suspended transfer is left out.
TEST_F(Module, FingerprintOfTheTransfers) {
  ASSERT_EQ(connecter(2, "+E"), 0);
  auto empreinte = [](const std::function<void()>& travail, std::int64_t* mots = nullptr) {
    VLD_EMPREINTE_DEMARRER();
    travail();
    std::uint64_t h = 0;
    std::int64_t n = 0;
    VLD_EMPREINTE_ARRETER(h, n);
    if (mots) *mots = n;
    return h;
  };
  std::int64_t n_ecrits = 0, n_lus = 0;
  const auto ecrit = empreinte(
      [&] {
        ASSERT_EQ(ecrire(2, 2, suite(3000)), 0);
        ASSERT_EQ(ecrire(2, 1, suite(5, 100)), 0);
      },
      &n_ecrits);
  EXPECT_EQ(n_ecrits, 3005);
  const auto lu = empreinte(
      [&] {
        lire(2, 1, 5);
        lire(2, 2, 3000);
      },
      &n_lus);
  EXPECT_EQ(lu, ecrit);
  EXPECT_EQ(n_lus, n_ecrits);
  // The same words in another sub-entity, or one word changed, or one more.
  EXPECT_NE(empreinte([&] {
              ASSERT_EQ(ecrire(2, 3, suite(3000)), 0);
              ASSERT_EQ(ecrire(2, 1, suite(5, 100)), 0);
            }),
            ecrit);
  auto v = suite(3000);
  v[2047] += 1;
  EXPECT_NE(empreinte([&] {
              ASSERT_EQ(ecrire(2, 2, v), 0);
              ASSERT_EQ(ecrire(2, 1, suite(5, 100)), 0);
            }),
            ecrit);
  EXPECT_NE(empreinte([&] {
              ASSERT_EQ(ecrire(2, 2, suite(3001)), 0);
              ASSERT_EQ(ecrire(2, 1, suite(5, 100)), 0);
            }),
            ecrit);
  // Suspended: the words of sub-entity 4 do not count.
  EXPECT_EQ(empreinte([&] {
              ASSERT_EQ(ecrire(2, 2, suite(3000)), 0);
              EXPECT_FALSE(VLD_EMPREINTE_SUSPENDRE(true));
              ASSERT_EQ(ecrire(2, 4, suite(7)), 0);
              EXPECT_TRUE(VLD_EMPREINTE_SUSPENDRE(false));
              ASSERT_EQ(ecrire(2, 1, suite(5, 100)), 0);
            }),
            ecrit);
}
