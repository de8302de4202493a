// Records of many blocks: transfers that cross blocks whole, sections of
// arrays with steps, records rewritten shorter and longer, and the cache of
// records (off, small enough to be full all the time, and as shipped), the
// data file checked against the layout itself: record n at 16 W (n - 1)
// bytes holds the W words of the block whose key is in slot n.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "VELD_ESSAI.hpp"

using namespace essai;
using namespace VLD_MODULE;

namespace {

// The cache limits every test runs under: none, four records (always full,
// frames drawn out at random), as shipped.
constexpr std::int64_t LIMITES[] = {0, 4 * 4096, -1};

class Grands : public Base {
 protected:
  void TearDown() override {
    VK_CACHE_LIMITE(-1);
    Base::TearDown();
  }
  // A new empty base under a cache limit.
  void nouvelle_base(std::int64_t limite) {
    VK_CACHE_LIMITE(limite);
    for (int c : {1, 2})
      if (VLD904_CONACT[c] == 1) {
        ASSERT_EQ(deconnecter(c), 0);
      }
    ASSERT_EQ(fermer(), 0);
    ASSERT_EQ(ouvrir(true), 0);
    connecter_tout();
  }
  void connecter_tout() {
    ASSERT_EQ(connecter(1, "+GRAND"), 0);
    ASSERT_EQ(connecter(2, "+PETIT"), 0);
  }
  // Closes the base and opens it again, as a later run would.
  void relancer() {
    ASSERT_EQ(deconnecter(1), 0);
    ASSERT_EQ(deconnecter(2), 0);
    ASSERT_NO_FATAL_FAILURE(rouvrir());
    connecter_tout();
  }
  std::int32_t w() const { return VLD902_NB_POS_1_ENREG; }

  // The words of sub-entity num of connection 1, taken from the data file
  // through the keys (the engine's files closed first), zeros past the end.
  std::vector<std::int32_t> mots_du_fichier(int num) {
    std::vector<std::pair<std::int32_t, std::int32_t>> blocs;  // block, slot
    for (std::int32_t p = 1; p <= VLD902_NB_ENREGIST_DATA_ACTIF; ++p) {
      const std::int32_t s = VLD903_VPOINT[p];
      if (VLD908_DICTIO[VLD903_VNEDIC[s]] == VLD909_ENTITE[1] && VLD903_VNSENT[s] == num)
        blocs.emplace_back(VLD903_VNBLOC[s], s);
    }
    const std::int64_t mots = w();
    const int fd = ::open(dat.c_str(), O_RDONLY);
    std::vector<std::int32_t> v(blocs.size() * std::size_t(mots));
    for (std::size_t k = 0; k < blocs.size(); ++k) {
      EXPECT_EQ(blocs[k].first, std::int32_t(k + 1)) << "blocs numerotes de 1 a B sans trou";
      const off_t pos = off_t(blocs[k].second - 1) * 16 * mots;
      EXPECT_EQ(::pread(fd, v.data() + k * std::size_t(mots), std::size_t(4 * mots), pos), 4 * mots);
    }
    ::close(fd);
    return v;
  }
};

// Integers and reals of a record as one word stream, in transfer order.
struct Flot {
  std::vector<std::int32_t> mots;
  void entiers(const std::vector<std::int32_t>& v) { mots.insert(mots.end(), v.begin(), v.end()); }
  void reels(const std::vector<double>& v) {
    const std::size_t d = mots.size();
    mots.resize(d + 2 * v.size());
    std::memcpy(mots.data() + d, v.data(), 8 * v.size());
  }
};

std::vector<double> reels(std::size_t n, double depart) {
  std::vector<double> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = depart + 0.25 * double(i);
  return v;
}

}  // namespace

// A record whose transfers start and end inside blocks, cross many blocks
// whole, and end exactly on a block's end, written between small records of
// another entity: read back in pieces of other sizes it gives the same words,
// and the data file holds them block by block at the slots of the keys.
TEST_F(Grands, ManyBlockRecordsReadBackInOtherPiecesAndLieOnTheFileBlockByBlock) {
  for (const std::int64_t limite : LIMITES) {
    SCOPED_TRACE(testing::Message() << "cache " << limite);
    nouvelle_base(limite);
    const std::int32_t W = w();
    Flot attendu;
    const auto tete = suite(3, 100);
    const auto r1 = reels(std::size_t(5 * W + 11), 1.5);  // odd: reals straddle blocks
    const auto milieu = suite(2 * W - 3 - 2 * (5 * W + 11) % W, 7000);
    const auto r2 = reels(std::size_t(3 * W), -9.0);
    attendu.entiers(tete);
    attendu.reels(r1);
    attendu.entiers(milieu);
    attendu.reels(r2);
    ASSERT_EQ(attendu.mots.size() % std::size_t(W), 0u) << "the record ends on a block's end";

    for (int tour = 0; tour < 3; ++tour) ASSERT_EQ(ecrire(2, tour + 1, suite(10 + tour, 50)), 0);
    ASSERT_EQ(ouvrir_se(1, 1, ACCES_ECRITURE), 0);
    int ier = 0;
    auto t = tete;
    auto a = r1;
    auto m = milieu;
    auto b = r2;
    VLD_TRANSFERT_ENTIER(t.data(), std::int32_t(t.size()), ier);
    GEN_TRANSFERT_REELD_TAB(Tableau1<double>(a), ier);
    VLD_TRANSFERT_ENTIER(m.data(), std::int32_t(m.size()), ier);
    GEN_TRANSFERT_REELD_TAB(Tableau1<double>(b), ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(fermer_se(), 0);
    for (int tour = 3; tour < 5; ++tour) ASSERT_EQ(ecrire(2, tour + 1, suite(10 + tour, 50)), 0);
    EXPECT_EQ(nb_blocs(1, 1), std::int32_t(attendu.mots.size()) / W);

    const std::int32_t total = std::int32_t(attendu.mots.size());
    for (const std::int32_t morceau : {1, W - 1, W, 3 * W + 5, total}) {
      SCOPED_TRACE(testing::Message() << "lu par " << morceau);
      std::vector<std::int32_t> lu(attendu.mots.size(), -1);
      ASSERT_EQ(ouvrir_se(1, 1, ACCES_LECTURE), 0);
      for (std::int32_t d = 0; d < total && ier == 0; d += morceau)
        VLD_TRANSFERT_ENTIER(lu.data() + d, std::min(morceau, total - d), ier);
      ASSERT_EQ(ier, 0);
      ASSERT_EQ(fermer_se(), 0);
      EXPECT_EQ(lu, attendu.mots);
    }
    for (int tour = 0; tour < 5; ++tour) EXPECT_EQ(lire(2, tour + 1, 10 + tour), suite(10 + tour, 50));
    ASSERT_NO_FATAL_FAILURE(relancer());
    EXPECT_EQ(mots_du_fichier(1), attendu.mots);
    EXPECT_EQ(verifier_repertoire(), "");
  }
}

// A record read again and again (so held in the cache), then rewritten in place shorter and
// longer: every read gives the last version, the blocks left over from a
// longer version are erased, and after the base is closed and opened again
// the file holds the last version (a record's last block is filled out with
// zeros: a read past the version ends only past that block).
TEST_F(Grands, RecordRewrittenShorterAndLongerReadsTheLastVersion) {
  for (const std::int64_t limite : LIMITES) {
    SCOPED_TRACE(testing::Message() << "cache " << limite);
    nouvelle_base(limite);
    const std::int32_t W = w();
    struct Version {
      std::int32_t mots;
      std::int32_t depart;
    };
    for (const Version& v : {Version{20 * W + 7, 1}, Version{3 * W - 1, 5000000}, Version{W, -7},
                             Version{31 * W, 900000}, Version{31 * W, 40}}) {
      SCOPED_TRACE(testing::Message() << v.mots << " mots");
      ASSERT_EQ(ecrire(1, 4, suite(v.mots, v.depart)), 0);
      ASSERT_EQ(ecrire(2, 1, suite(5, v.depart)), 0);  // a small record in between
      EXPECT_EQ(nb_blocs(1, 4), (v.mots + W - 1) / W);
      for (int fois = 0; fois < 3; ++fois) EXPECT_EQ(lire(1, 4, v.mots), suite(v.mots, v.depart));
      if (limite != 0) {
        EXPECT_GT(VK_CACHE_TAILLE(), 0) << "records read again are held";
      }
      int code = 0;
      (void)lire(1, 4, (v.mots + W - 1) / W * W + 1, &code);
      EXPECT_NE(code, 0) << "nothing past the last version";
    }
    ASSERT_NO_FATAL_FAILURE(relancer());
    std::vector<std::int32_t> attendu = suite(31 * W, 40);
    EXPECT_EQ(mots_du_fichier(4), attendu);
    EXPECT_EQ(lire(1, 4, 31 * W), attendu);
    EXPECT_EQ(verifier_repertoire(), "");
  }
}

// Sections with steps (a slice of a three-index array, as the mode tables
// go, larger than the scratch the values travel through) write the values
// in element order, first index fastest, and read back into the section
// only: the elements between stay as they were.
TEST_F(Grands, SectionsWithStepsMoveTheSectionInElementOrderOnly) {
  for (const std::int64_t limite : LIMITES) {
    SCOPED_TRACE(testing::Message() << "cache " << limite);
    nouvelle_base(limite);
    // t(c, k, p), c < 3, k < 6, p < 1700: slice c = 1 is 6 x 1700 values,
    // steps 3 and 18.
    constexpr std::int64_t N1 = 3, N2 = 6, N3 = 1700;
    std::vector<double> t(std::size_t(N1 * N2 * N3));
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = double(i) + 0.5;
    std::vector<std::int32_t> e(std::size_t(5 * 4000));
    for (std::size_t i = 0; i < e.size(); ++i) e[i] = std::int32_t(3 * i + 1);

    ASSERT_EQ(ouvrir_se(1, 2, ACCES_ECRITURE), 0);
    int ier = 0;
    std::int32_t un = 77;
    VLD_TRANSFERT_ENTIER(&un, 1, ier);  // reals off the word grid of blocks
    GEN_TRANSFERT_REELD_TAB_2(Tableau2<double>(t.data() + 1, N2, N3, N1, N1 * N2), ier);
    GEN_TRANSFERT_INT_TAB(Tableau1<std::int32_t>(e.data() + 2, 4000, 5), ier);
    GEN_TRANSFERT_REELD_TAB_2(Tableau2<double>(t.data(), 0, N3, N1, N1 * N2), ier);  // empty
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(fermer_se(), 0);

    Flot attendu;
    attendu.entiers({77});
    std::vector<double> tranche;
    for (std::int64_t p = 0; p < N3; ++p)
      for (std::int64_t k = 0; k < N2; ++k) tranche.push_back(double(1 + N1 * k + N1 * N2 * p) + 0.5);
    attendu.reels(tranche);
    std::vector<std::int32_t> pas5;
    for (std::int64_t i = 0; i < 4000; ++i) pas5.push_back(std::int32_t(3 * (2 + 5 * i) + 1));
    attendu.entiers(pas5);
    EXPECT_EQ(lire(1, 2, std::int32_t(attendu.mots.size())), attendu.mots);

    const double rien = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> relu(t.size(), rien);
    std::vector<std::int32_t> relu_e(e.size(), -1);
    ASSERT_EQ(ouvrir_se(1, 2, ACCES_LECTURE), 0);
    un = 0;
    VLD_TRANSFERT_ENTIER(&un, 1, ier);
    GEN_TRANSFERT_REELD_TAB_2(Tableau2<double>(relu.data() + 1, N2, N3, N1, N1 * N2), ier);
    GEN_TRANSFERT_INT_TAB(Tableau1<std::int32_t>(relu_e.data() + 2, 4000, 5), ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(fermer_se(), 0);
    EXPECT_EQ(un, 77);
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (i % N1 == 1)
        ASSERT_EQ(relu[i], t[i]) << i;
      else
        ASSERT_TRUE(std::isnan(relu[i])) << i;
    }
    for (std::size_t i = 0; i < e.size(); ++i)
      ASSERT_EQ(relu_e[i], i % 5 == 2 && i < 2 + 5 * 4000 ? e[i] : -1) << i;
  }
}

// The cache takes a record at its third read, not before: a structure read
// twice (by the run, then for the results) costs no frame. Which reads came
// from the file shows when the file's words are changed behind the engine's
// back: a read from the file gives the changed words, a read from the cache
// the words it took. With four frames for six blocks, the cache stays full:
// a block drawn out comes back at its next read.
TEST_F(Grands, CacheTakesARecordAtItsThirdRead) {
  const std::int32_t W = w();
  // Word k of every block of record 3 of connection 1 set to v on the file.
  auto changer_fichier = [&](std::int32_t k, std::int32_t v) {
    const int fd = VK_DESCRIPTEUR(62);
    for (std::int32_t p = 1; p <= VLD902_NB_ENREGIST_DATA_ACTIF; ++p) {
      const std::int32_t s = VLD903_VPOINT[p];
      if (VLD908_DICTIO[VLD903_VNEDIC[s]] != VLD909_ENTITE[1] || VLD903_VNSENT[s] != 3) continue;
      const off_t pos = off_t(s - 1) * 16 * W + 4 * k;
      ASSERT_EQ(::pwrite(fd, &v, 4, pos), 4);
    }
  };
  // Word k of each block of the words read.
  auto mots_k = [&](const std::vector<std::int32_t>& lu, std::int32_t k) {
    std::vector<std::int32_t> r;
    for (std::size_t b = 0; b * std::size_t(W) < lu.size(); ++b) r.push_back(lu[b * std::size_t(W) + std::size_t(k)]);
    return r;
  };
  struct Cas {
    std::int64_t limite;
    std::int32_t blocs;
  };
  for (const Cas c : {Cas{-1, 3}, Cas{4 * 4096, 6}}) {
    SCOPED_TRACE(testing::Message() << "cache " << c.limite << ", " << c.blocs << " blocs");
    nouvelle_base(c.limite);
    const std::int32_t n = c.blocs * W;
    ASSERT_EQ(ecrire(1, 3, suite(n, 1)), 0);
    const std::vector<std::int32_t> un_par_bloc(std::size_t(c.blocs), 1);
    for (int lecture = 1; lecture <= 2; ++lecture) {
      changer_fichier(0, -lecture);
      EXPECT_EQ(mots_k(lire(1, 3, n), 0), std::vector<std::int32_t>(std::size_t(c.blocs), -lecture))
          << "read " << lecture << " comes from the file";
      EXPECT_EQ(VK_CACHE_TAILLE(), 0) << "no frame after read " << lecture;
    }
    (void)lire(1, 3, n);  // the third read: the cache takes the blocks as they are on the file (-2)
    EXPECT_EQ(VK_CACHE_TAILLE(), std::min(c.blocs, 4));
    changer_fichier(0, -9);
    const std::vector<std::int32_t> lu = mots_k(lire(1, 3, n), 0);
    std::int32_t du_cache = 0;
    for (std::int32_t v : lu) {
      EXPECT_TRUE(v == -2 || v == -9) << v;
      du_cache += v == -2;
    }
    if (c.limite < 0) {
      EXPECT_EQ(du_cache, c.blocs) << "every block read a fourth time comes from the cache";
    } else {
      EXPECT_LE(du_cache, 4) << "no more blocks from the cache than its frames";
      EXPECT_EQ(VK_CACHE_TAILLE(), 4) << "the blocks drawn out come back at their next read";
    }
    // Other words of the blocks are the record's own.
    EXPECT_EQ(mots_k(lire(1, 3, n), 1), [&] {
      std::vector<std::int32_t> r;
      for (std::int32_t b = 0; b < c.blocs; ++b) r.push_back(b * W + 2);
      return r;
    }());
  }
}

// The print of a record's words does not depend on how its transfers cut
// them: one transfer of many blocks, or pieces of seven words.
TEST_F(Grands, PrintOfARecordDoesNotDependOnTheTransfersPieces) {
  nouvelle_base(-1);
  const std::int32_t n = 9 * w() + 13;
  std::vector<std::int32_t> v = suite(n, 11);
  std::uint64_t empreinte[2] = {};
  std::int64_t mots[2] = {};
  for (int cas = 0; cas < 2; ++cas) {
    VLD_EMPREINTE_DEMARRER();
    ASSERT_EQ(ouvrir_se(1, 6, ACCES_MISE_A_JOUR), 0);
    int ier = 0;
    const std::int32_t morceau = cas == 0 ? n : 7;
    for (std::int32_t d = 0; d < n; d += morceau)
      VLD_TRANSFERT_ENTIER(v.data() + d, std::min(morceau, n - d), ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(fermer_se(), 0);
    VLD_EMPREINTE_ARRETER(empreinte[cas], mots[cas]);
  }
  EXPECT_EQ(mots[0], n);
  EXPECT_EQ(mots[1], n);
  EXPECT_EQ(empreinte[0], empreinte[1]);
}

// The first words of a stored record rewritten, the rest kept: n words in
// one transfer or in pieces, ending inside a block, on a block's end, on the
// record's end, past it inside its last block and past its last block. After
// each, the record reads back as the words written followed by every stored
// word after them (zeros past the former end up to the new last block), its
// blocks are the longer of both versions, and so is the file after closing.
TEST_F(Grands, TheFirstWordsRewrittenKeepEveryStoredWordAfterThem) {
  for (const std::int64_t limite : LIMITES) {
    SCOPED_TRACE(testing::Message() << "cache " << limite);
    nouvelle_base(limite);
    const std::int32_t W = w();
    std::vector<std::int32_t> attendu = suite(3 * W + 17, 1);
    ASSERT_EQ(ecrire(1, 3, attendu), 0);
    attendu.resize(std::size_t(4 * W), 0);  // the last block as stored: zeros past the end
    struct Cas {
      std::int32_t n, morceau;
    };
    int depart = 1000000;
    for (const Cas c : {Cas{1, 1}, Cas{7, 3}, Cas{W - 1, W - 1}, Cas{W, W}, Cas{W + 5, 2}, Cas{2 * W, 1000},
                        Cas{3 * W + 17, 3 * W + 17}, Cas{3 * W + 20, 5}, Cas{4 * W + 3, 4 * W + 3}}) {
      SCOPED_TRACE(testing::Message() << c.n << " mots par " << c.morceau);
      ASSERT_EQ(ecrire(2, 1, suite(5, c.n)), 0);  // another record read last: not the buffer's block
      EXPECT_EQ(lire(2, 1, 5), suite(5, c.n));
      const std::vector<std::int32_t> tete = suite(c.n, depart);
      depart += 1000000;
      ASSERT_EQ(ouvrir_se(1, 3, ACCES_MISE_A_JOUR), 0);
      int ier = 0;
      std::vector<std::int32_t> v = tete;
      for (std::int32_t d = 0; d < c.n && ier == 0; d += c.morceau)
        VLD_TRANSFERT_ENTIER(v.data() + d, std::min(c.morceau, c.n - d), ier);
      ASSERT_EQ(ier, 0);
      VLD_FERMETURE_S_ENTITE_PARTIELLE(ier);
      ASSERT_EQ(ier, 0);
      attendu.resize(std::max(attendu.size(), std::size_t((c.n + W - 1) / W * W)), 0);
      std::copy(tete.begin(), tete.end(), attendu.begin());
      EXPECT_EQ(nb_blocs(1, 3), std::int32_t(attendu.size()) / W);
      EXPECT_EQ(lire(1, 3, std::int32_t(attendu.size())), attendu);
    }
    ASSERT_NO_FATAL_FAILURE(relancer());
    EXPECT_EQ(mots_du_fichier(3), attendu);
    EXPECT_EQ(verifier_repertoire(), "");
  }
}

// Kept only in updating mode: a record written new (mode 1) with the partial
// closing is the plain record; a record never stored gets zeros past its
// words.
TEST_F(Grands, ThePartialClosingOutsideARewrite) {
  nouvelle_base(-1);
  const std::int32_t W = w();
  int ier = 0;
  // Mode 1: the last block filled out with zeros.
  ASSERT_EQ(ouvrir_se(1, 8, ACCES_ECRITURE), 0);
  std::vector<std::int32_t> v = suite(W + 3, 5);
  VLD_TRANSFERT_ENTIER(v.data(), W + 3, ier);
  VLD_FERMETURE_S_ENTITE_PARTIELLE(ier);
  ASSERT_EQ(ier, 0);
  std::vector<std::int32_t> attendu = v;
  attendu.resize(std::size_t(2 * W), 0);
  EXPECT_EQ(lire(1, 8, 2 * W), attendu);
  // Mode 4 on a number with nothing stored.
  ASSERT_EQ(ouvrir_se(1, 9, ACCES_MISE_A_JOUR), 0);
  VLD_TRANSFERT_ENTIER(v.data(), 4, ier);
  VLD_FERMETURE_S_ENTITE_PARTIELLE(ier);
  ASSERT_EQ(ier, 0);
  attendu.assign(std::size_t(W), 0);
  std::copy_n(v.begin(), 4, attendu.begin());
  EXPECT_EQ(lire(1, 9, W), attendu);
  EXPECT_EQ(nb_blocs(1, 9), 1);
  EXPECT_EQ(verifier_repertoire(), "");
}

// Records of many whole blocks written in one transfer (their new keys
// taken in runs) and the same words written in pieces smaller than a block
// (one key at a time) make the same files, byte for byte: new keys between
// the keys of another entity, slots taken again from the free-slot stack,
// a rewrite in place that goes on with new blocks, and a base that fills up
// in the middle of a record (the same failure, the same keys kept).
TEST_F(Grands, ARecordWrittenWholeOrInPiecesMakesTheSameFiles) {
  const std::int32_t W = w();
  struct Ecriture {
    int slot, num, mode;
    std::int32_t mots;
  };
  struct Cas {
    const char* nom;
    std::int32_t capacite;
    std::vector<Ecriture> ecritures;
  };
  const std::vector<Cas> cas = {
      {"between the keys of another entity, slots of the stack, rewrite going on",
       1024,
       {{2, 1, ACCES_MISE_A_JOUR, 7},
        {2, 2, ACCES_MISE_A_JOUR, 3 * W + 1},
        {1, 3, ACCES_ECRITURE, 10 * W},
        {1, 1, ACCES_MISE_A_JOUR, 5 * W - 2},
        {1, 3, ACCES_MISE_A_JOUR, W / 2},  // nine slots onto the stack
        {1, 2, ACCES_ECRITURE, 25 * W + W / 2},
        {1, 1, ACCES_MISE_A_JOUR, 12 * W + 3},
        {1, 4, ACCES_MISE_A_JOUR, 2 * W},
        {2, 3, ACCES_MISE_A_JOUR, 40}}},
      {"base full in the middle of a record", 256, {{2, 1, ACCES_MISE_A_JOUR, 5}, {1, 1, ACCES_ECRITURE, 300 * W}}},
  };
  auto contenu = [](const std::string& f) {
    std::ifstream e(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(e), {});
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string fichiers[2][2];
    std::vector<int> codes[2];
    for (const bool morceaux : {false, true}) {
      SCOPED_TRACE(morceaux ? "in pieces" : "whole");
      for (int s : {1, 2}) {
        if (VLD904_CONACT[s] == 1) {
          ASSERT_EQ(deconnecter(s), 0);
        }
      }
      if (VLD902_ETATBD > 0) {
        ASSERT_EQ(fermer(), 0);
      }
      capacites(c.capacite);
      ind = (dir / (morceaux ? "IND_B" : "IND_A")).string();
      dat = (dir / (morceaux ? "DAT_B" : "DAT_A")).string();
      ASSERT_EQ(ouvrir(true), 0);
      connecter_tout();
      for (const Ecriture& e : c.ecritures) {
        std::vector<std::int32_t> v = suite(e.mots, 1000 * e.num + 17 * e.slot);
        ASSERT_EQ(ouvrir_se(e.slot, e.num, e.mode), 0);
        int ier = 0;
        const std::int32_t pas = morceaux ? W / 3 : e.mots;
        for (std::int32_t d = 0; d < e.mots && ier == 0; d += pas)
          VLD_TRANSFERT_ENTIER(v.data() + d, std::min(pas, e.mots - d), ier);
        codes[morceaux].push_back(ier == 0 ? 0 : VLD_EXT_CODE_ERREUR());
        int f = 0;
        VLD_FERMETURE_S_ENTITE(f);
        codes[morceaux].push_back(f == 0 ? 0 : VLD_EXT_CODE_ERREUR());
        if (ier == 0) {
          EXPECT_EQ(lire(e.slot, e.num, e.mots), v);
        }
      }
      EXPECT_EQ(verifier_repertoire(), "");
      ASSERT_EQ(deconnecter(1), 0);
      ASSERT_EQ(deconnecter(2), 0);
      ASSERT_EQ(fermer(), 0);
      fichiers[morceaux][0] = contenu(ind);
      fichiers[morceaux][1] = contenu(dat);
    }
    EXPECT_EQ(codes[0], codes[1]);
    EXPECT_TRUE(fichiers[0][0] == fichiers[1][0]) << "index files differ";
    EXPECT_TRUE(fichiers[0][1] == fichiers[1][1]) << "data files differ";
    EXPECT_GT(fichiers[0][1].size(), 0u);
    capacites(1024);
    ASSERT_EQ(ouvrir(true), 0);
  }
}
