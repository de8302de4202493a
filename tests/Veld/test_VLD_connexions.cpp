// Connections, sub-entities in the four access modes, value transfers across
// block boundaries, the skip, and the state enquiries.
#include <complex>
#include <cstring>

#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {
class Connexions : public Base {};
}  // namespace

TEST_F(Connexions, ConnectionCodes) {
  struct Cas {
    int base, slot;
    std::string nom;
    int lg, code;
  } cas[] = {
      {2, 1, "+A", 2, 6}, {1, 0, "+A", 2, 4}, {1, 16, "+A", 2, 4},
      {1, 1, "+A", 0, 2}, {1, 1, std::string(257, 'x'), 257, 2},
  };
  for (const auto& c : cas) {
    int ier = 0;
    VLD_OUVERTURE_CONNEXION(c.base, c.slot, c.nom, c.lg, ier);
    EXPECT_EQ(ier, -1);
    EXPECT_EQ(VLD_EXT_CODE_ERREUR(), c.code) << c.slot << " " << c.lg;
  }
  EXPECT_EQ(VLD904_CONACT[1], 0);
  // A name and the same name followed by blanks are one entity.
  ASSERT_EQ(connecter(3, "+MATERIAU"), 0);
  EXPECT_EQ(VLD902_ETATBD, 2);
  EXPECT_EQ(connecter(3, "+X"), 3);
  EXPECT_EQ(connecter(2, "+MATERIAU   "), 1);
  ASSERT_EQ(deconnecter(3), 0);
  EXPECT_EQ(VLD902_ETATBD, 1);
  EXPECT_EQ(connecter(2, "+MATERIAU   "), 0);
  EXPECT_EQ(deconnecter(2), 0);
  EXPECT_EQ(deconnecter(2), 1);
  EXPECT_EQ(deconnecter(16), 2);
  ASSERT_EQ(fermer(), 0);
  EXPECT_EQ(connecter(1, "+A"), 5);
}

TEST_F(Connexions, FifteenConnectionsAtOnceEachWithItsOwnEntity) {
  for (int j = 1; j <= 15; ++j) ASSERT_EQ(connecter(j, "+N" + std::to_string(j)), 0) << j;
  for (int j = 1; j <= 15; ++j) ASSERT_EQ(ecrire(j, j, suite(j * 100, j)), 0) << j;
  for (int j = 15; j >= 1; --j) EXPECT_EQ(lire(j, j, j * 100), suite(j * 100, j)) << j;
  for (int j = 1; j <= 15; ++j) {
    EXPECT_TRUE(existe(j, j));
    EXPECT_FALSE(existe(j, j % 15 + 1));
  }
  for (int j = 1; j <= 14; ++j) ASSERT_EQ(deconnecter(j), 0);
  EXPECT_EQ(VLD902_ETATBD, 2);
  ASSERT_EQ(deconnecter(15), 0);
  EXPECT_EQ(VLD902_ETATBD, 1);
}

TEST_F(Connexions, SubEntityCodesAndTheOneOpenRule) {
  ASSERT_EQ(connecter(2, "+S"), 0);
  ASSERT_EQ(connecter(4, "+T"), 0);
  EXPECT_EQ(ouvrir_se(16, 1, 3), 5);
  EXPECT_EQ(ouvrir_se(3, 1, 3), 4);
  EXPECT_EQ(ouvrir_se(2, 0, 4), 3);
  EXPECT_EQ(ouvrir_se(2, 262145, 4), 3);
  EXPECT_EQ(ouvrir_se(2, 1, 5), 2);
  EXPECT_EQ(fermer_se(), 3);
  // Reading a missing sub-entity opens nothing.
  EXPECT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 1);
  EXPECT_EQ(ouvrir_se(2, 1, ACCES_MISE_A_JOUR), 0);
  // One open in the whole engine, whatever the connection.
  EXPECT_EQ(ouvrir_se(4, 1, ACCES_MISE_A_JOUR), 6);
  EXPECT_EQ(deconnecter(4), 3);
  std::int32_t acces = -1, base = -1, slot = -1, num = -1;
  VLD_ETAT_S_ENTITE(acces, base, slot, num);
  EXPECT_EQ(acces, 4);
  EXPECT_EQ(base, 1);
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(num, 1);
  ASSERT_EQ(fermer_se(), 0);  // nothing transferred: nothing stored
  EXPECT_FALSE(existe(2, 1));
  acces = 9;
  num = 77;
  VLD_ETAT_S_ENTITE(acces, base, slot, num);
  EXPECT_EQ(acces, 0);
  EXPECT_EQ(num, 77);
  // Erasing a missing sub-entity fails but leaves it open.
  EXPECT_EQ(ouvrir_se(2, 9, ACCES_EFFACEMENT), 1);
  EXPECT_EQ(ouvrir_se(2, 9, ACCES_LECTURE), 6);
  EXPECT_EQ(fermer_se(), 0);
  EXPECT_EQ(ouvrir_se(2, 9, ACCES_EFFACEMENT), 1);
  int ier = 0;
  std::int32_t v = 1;
  VLD_TRANSFERT_ENTIER(&v, 1, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 4);  // no transfer in mode 2
  EXPECT_EQ(fermer_se(), 0);
}

TEST_F(Connexions, UpdateModeRewritesInPlaceAndErasesLeftoverBlocks) {
  ASSERT_EQ(connecter(2, "+U"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(10 * 1024)), 0);
  EXPECT_EQ(nb_blocs(2, 1), 10);
  std::vector<std::int32_t> slots;
  for (std::int32_t p = 1; p <= 3; ++p) slots.push_back(VLD903_VPOINT[p]);
  ASSERT_EQ(ecrire(2, 1, suite(3 * 1024 - 5, 500)), 0);
  EXPECT_EQ(nb_blocs(2, 1), 3);
  for (std::int32_t p = 1; p <= 3; ++p) EXPECT_EQ(VLD903_VPOINT[p], slots[std::size_t(p - 1)]);
  EXPECT_EQ(lire(2, 1, 3 * 1024), [] {
    auto v = suite(3 * 1024 - 5, 500);
    v.resize(3 * 1024, 0);  // completion of the last block reads as zeros
    return v;
  }());
  // Opening in mode 4 and closing with no transfer erases it.
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_MISE_A_JOUR), 0);
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_FALSE(existe(2, 1));
  EXPECT_EQ(verifier_repertoire(), "");
}

TEST_F(Connexions, WritingNewOverAnExistingSubEntityFailsAndKeepsIt) {
  ASSERT_EQ(connecter(2, "+N"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(2000), ACCES_ECRITURE), 0);
  ASSERT_EQ(ecrire(2, 2, suite(10), ACCES_ECRITURE), 0);
  // At the closing (one partial block) ...
  EXPECT_EQ(ecrire(2, 2, {7}, ACCES_ECRITURE), 1);
  EXPECT_EQ(lire(2, 2, 10), suite(10));
  // ... or at the first full buffer.
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_ECRITURE), 0);
  auto v = suite(1500, 9);
  int ier = 0;
  VLD_TRANSFERT_ENTIER(v.data(), 1500, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);
  EXPECT_NE(VLD_TEXTE_DERNIERE_ERREUR().find("deja existant"), std::string::npos);
  EXPECT_EQ(fermer_se(), 1);  // the record is not kept
  EXPECT_EQ(VLD_SE_ACCES, 0);
  EXPECT_EQ(lire(2, 1, 2000), suite(2000));
  EXPECT_EQ(verifier_repertoire(), "");
}

TEST_F(Connexions, ValuesStraddleBlockBoundaries) {
  ASSERT_EQ(connecter(2, "+V"), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_MISE_A_JOUR), 0);
  auto v = suite(1023);
  double x = -1.0 / 3.0;
  int ier = 0;
  VLD_TRANSFERT_ENTIER(v.data(), 1023, ier);
  VLD_TRANSFERT_REEL_D(&x, 1, ier);
  std::complex<float> z(1.5f, -2.25f);
  float r = 0.1f;
  bool lg[3] = {true, false, true};
  char ch[3] = {'A', 'B', '\xE9'};
  VLD_TRANSFERT_COMPLEXE(&z, 1, ier);
  VLD_TRANSFERT_REEL_S(&r, 1, ier);
  VLD_TRANSFERT_LOGIQUE(lg, 3, ier);
  VLD_TRANSFERT_CARACTERE(ch, 3, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(fermer_se(), 0);
  EXPECT_EQ(nb_blocs(2, 1), 2);
  // The real's first word ends block 1, its second word starts block 2.
  std::int32_t mots[2];
  std::memcpy(mots, &x, 8);
  auto brut = lire(2, 1, 1024 + 10);
  EXPECT_EQ(brut[1023], mots[0]);
  EXPECT_EQ(brut[1024], mots[1]);
  EXPECT_EQ(brut[1028], -1);  // true
  EXPECT_EQ(brut[1029], 0);
  EXPECT_EQ(brut[1031], 65);  // "A"
  EXPECT_EQ(brut[1032], 66);
  EXPECT_EQ(brut[1033], 0xE9);
  // Read back with the same types.
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  std::vector<std::int32_t> w(1023);
  double y = 0;
  std::complex<float> z2;
  float r2 = 0;
  bool lg2[3] = {};
  char ch2[3] = {};
  VLD_TRANSFERT_ENTIER(w.data(), 1023, ier);
  VLD_TRANSFERT_REEL_D(&y, 1, ier);
  VLD_TRANSFERT_COMPLEXE(&z2, 1, ier);
  VLD_TRANSFERT_REEL_S(&r2, 1, ier);
  VLD_TRANSFERT_LOGIQUE(lg2, 3, ier);
  VLD_TRANSFERT_CARACTERE(ch2, 3, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(w, v);
  EXPECT_EQ(y, x);
  EXPECT_EQ(z2, z);
  EXPECT_EQ(r2, r);
  EXPECT_TRUE(lg2[0] && !lg2[1] && lg2[2]);
  EXPECT_EQ(std::string(ch2, 3), std::string(ch, 3));
  ASSERT_EQ(fermer_se(), 0);
}

TEST_F(Connexions, ExactlyFullBufferIsWrittenOnlyWhenMoreComes) {
  ASSERT_EQ(connecter(2, "+F"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(1024)), 0);
  EXPECT_EQ(nb_blocs(2, 1), 1);
  ASSERT_EQ(ecrire(2, 2, suite(1025)), 0);
  EXPECT_EQ(nb_blocs(2, 2), 2);
  auto v = lire(2, 2, 2048);
  EXPECT_EQ(v[1024], 1025);
  EXPECT_EQ(v[1025], 0);
  // A logical word is read true by its bit 0 alone.
  ASSERT_EQ(ecrire(2, 3, {1, 2, -2, 3}), 0);
  ASSERT_EQ(ouvrir_se(2, 3, ACCES_LECTURE), 0);
  bool b[4] = {};
  int ier = 0;
  VLD_TRANSFERT_LOGIQUE(b, 4, ier);
  EXPECT_TRUE(b[0] && !b[1] && !b[2] && b[3]);
  ASSERT_EQ(fermer_se(), 0);
}

TEST_F(Connexions, ReadingPastTheDataGivesZerosThenFails) {
  ASSERT_EQ(connecter(2, "+Z"), 0);
  ASSERT_EQ(ecrire(2, 1, {1, 2, 3}), 0);
  EXPECT_EQ(lire(2, 1, 10), (std::vector<std::int32_t>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
  int code = 0;
  auto v = lire(2, 1, 1030, &code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[1023], 0);
  // N = 0 succeeds even at the end of the data; N = -1 fails with code 3.
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  int ier = 0;
  std::int32_t x[1024];
  VLD_TRANSFERT_ENTIER(x, 1024, ier);
  VLD_TRANSFERT_ENTIER(x, 0, ier);
  EXPECT_EQ(ier, 0);
  VLD_TRANSFERT_ENTIER(x, -1, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 3);
  ASSERT_EQ(fermer_se(), 0);
  // No sub-entity open.
  VLD_TRANSFERT_REEL_D(nullptr, 1, ier);
  EXPECT_EQ(ier, -1);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 4);
}

TEST_F(Connexions, SkipPassesOverWordsAndReadsOnlyTheBlockWhereItEnds) {
  ASSERT_EQ(connecter(2, "+K"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(5 * 1024)), 0);
  struct Cas {
    int type;
    std::int32_t n;
    std::int32_t suivant;  // value read after the skip
  } cas[] = {
      {TYPE_ENTIER, 10, 11}, {TYPE_REEL_D, 5, 11}, {TYPE_CARACTERE, 5, 6}, {TYPE_COMPLEXE, 600, 1201},
      {TYPE_ENTIER, 3 * 1024, 3 * 1024 + 1},  // exactly to the end of block 3: block 4 next
      {TYPE_LOGIQUE, 4097, 4098}, {TYPE_REEL_S, 0, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type * 100000 + c.n);
    ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
    int ier = 0;
    VLD_SAUT_EN_LECTURE(c.type, c.n, ier);
    ASSERT_EQ(ier, 0);
    std::int32_t v = 0;
    VLD_TRANSFERT_ENTIER(&v, 1, ier);
    EXPECT_EQ(v, c.suivant);
    ASSERT_EQ(fermer_se(), 0);
  }
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  int ier = 0;
  VLD_SAUT_EN_LECTURE(TYPE_ENTIER, 3 * 1024, ier);
  EXPECT_EQ(VLD_SE_BLOC_COURANT, 3);
  EXPECT_EQ(VLD_SE_POS_LECTURE, 1024);
  VLD_SAUT_EN_LECTURE(7, 1, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 4);
  VLD_SAUT_EN_LECTURE(1, -1, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 3);
  VLD_SAUT_EN_LECTURE(1, 5 * 1024, ier);  // blocks passed over whole are not checked
  EXPECT_EQ(ier, 0);
  VLD_SAUT_EN_LECTURE(1, 1, ier);  // ends in a block that does not exist
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);
  ASSERT_EQ(fermer_se(), 0);
  // A skip in a writing mode.
  ASSERT_EQ(ouvrir_se(2, 2, ACCES_MISE_A_JOUR), 0);
  VLD_SAUT_EN_LECTURE(1, 1, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 5);
  ASSERT_EQ(fermer_se(), 0);
}

namespace {
// Sub-entities of at most three blocks.
class TroisBlocs : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC = 3;
  }
  void TearDown() override {
    VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC = 262144;
    Base::TearDown();
  }
};
}  // namespace

TEST_F(TroisBlocs, TheBlockLimitStopsWritingReadingAndSkipping) {
  ASSERT_EQ(connecter(2, "+L"), 0);
  // Exactly three blocks: the third is written by the closing.
  ASSERT_EQ(ecrire(2, 1, suite(3 * 1024)), 0);
  EXPECT_EQ(nb_blocs(2, 1), 3);
  // A fourth block is wanted at the closing (code 2 there), or inside a
  // transfer (code 2 there, then 1 at the closing): the record is not kept,
  // in writing new as in updating.
  for (int mode : {ACCES_ECRITURE, ACCES_MISE_A_JOUR}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(ouvrir_se(2, 2, mode), 0);
    auto v = suite(3 * 1024 + 5);
    int ier = 0;
    VLD_TRANSFERT_ENTIER(v.data(), std::int32_t(v.size()), ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(fermer_se(), 2);
    EXPECT_EQ(VLD_SE_ACCES, 0);
    EXPECT_FALSE(existe(2, 2));
    ASSERT_EQ(ouvrir_se(2, 2, mode), 0);
    v = suite(4 * 1024 + 1);
    VLD_TRANSFERT_ENTIER(v.data(), std::int32_t(v.size()), ier);
    EXPECT_EQ(ier, -1);
    EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 2);
    EXPECT_EQ(fermer_se(), 1);
    EXPECT_FALSE(existe(2, 2));
  }
  EXPECT_EQ(verifier_repertoire(), "");
  // Reading past the third block: the first 3072 values are delivered.
  int code = 0;
  auto v = lire(2, 1, 3 * 1024 + 1, &code);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(v[3 * 1024 - 1], 3 * 1024);
  // A skip that ends beyond the third block; one that ends on its last word
  // succeeds, and the next value is beyond the limit.
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  int ier = 0;
  VLD_SAUT_EN_LECTURE(TYPE_ENTIER, 3 * 1024 + 1, ier);
  EXPECT_EQ(ier, -1);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 2);
  ASSERT_EQ(fermer_se(), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_LECTURE), 0);
  VLD_SAUT_EN_LECTURE(TYPE_REEL_D, 3 * 512, ier);
  EXPECT_EQ(ier, 0);
  std::int32_t x = 0;
  VLD_TRANSFERT_ENTIER(&x, 1, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 2);
  ASSERT_EQ(fermer_se(), 0);
}

TEST_F(Connexions, ReadingToTheMiddleAndClosingChangesNothing) {
  ASSERT_EQ(connecter(2, "+M"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(3000)), 0);
  const std::int32_t n = VLD902_NB_ENREGIST_DATA_ACTIF;
  EXPECT_EQ(lire(2, 1, 1500), suite(1500));
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, n);
  EXPECT_EQ(lire(2, 1, 3000), suite(3000));
}

TEST_F(Connexions, StateEnquiries) {
  std::int32_t etat = -1;
  std::array<std::int32_t, 10> d{};
  int ier = 0;
  VLD_ETAT_BASE(1, etat, d, ier);
  EXPECT_EQ(etat, 1);
  EXPECT_EQ(d, (std::array<std::int32_t, 10>{1, 61, 62, 1024, 1024, 0, 0, 512, 0, 0}));
  VLD_ETAT_BASE(2, etat, d, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);
  ASSERT_EQ(connecter(5, "+E"), 0);
  std::int32_t actif = 0, base = 0;
  std::string nom;
  VLD_ETAT_CONNEXION(5, actif, base, nom, ier);
  EXPECT_EQ(actif, 1);
  EXPECT_EQ(base, 1);
  EXPECT_EQ(nom, "+E" + std::string(254, ' '));
  VLD_ETAT_CONNEXION(6, actif, base, nom, ier);
  EXPECT_EQ(actif, 0);
  VLD_ETAT_CONNEXION(0, actif, base, nom, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 1);
  // A closed base leaves the description as it was.
  ASSERT_EQ(deconnecter(5), 0);
  ASSERT_EQ(fermer(), 0);
  d.fill(-7);
  VLD_ETAT_BASE(1, etat, d, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(etat, 0);
  EXPECT_EQ(d[9], -7);
}
