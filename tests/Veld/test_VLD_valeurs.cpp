// Records walked one value at a time: single integers and reals, small runs
// and runs of several blocks, mixed so that values and runs straddle block
// boundaries. The stored words must be those of the same values written as
// one run, with the same print; every failure must give the status and the
// engine's error record its documented codes say, whichever room the record
// buffer had left.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"
#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {

// One step of a walk: a single integer ('i') or real ('r'), or a run of n
// integers ('I') or reals ('R').
struct Pas {
  char genre;
  std::int32_t n = 1;
};

// The values a walk moves, taken in order, and the words they make, laid out
// by hand: an integer is one word, a real its two words, low word first.
struct Valeurs {
  std::vector<std::int32_t> entiers;
  std::vector<double> reels;

  static Valeurs pour(const std::vector<Pas>& marche) {
    Valeurs v;
    for (const Pas& p : marche) {
      const bool reel = p.genre == 'r' || p.genre == 'R';
      for (std::int32_t k = 0; k < p.n; ++k) {
        if (reel)
          v.reels.push_back(0.125 + 1.5 * double(v.reels.size()));
        else
          v.entiers.push_back(std::int32_t(7 * v.entiers.size() + 3));
      }
    }
    return v;
  }
  std::vector<std::int32_t> mots(const std::vector<Pas>& marche) const {
    std::vector<std::int32_t> m;
    std::size_t ie = 0, ir = 0;
    for (const Pas& p : marche) {
      for (std::int32_t k = 0; k < p.n; ++k) {
        if (p.genre == 'r' || p.genre == 'R') {
          std::int32_t deux[2];
          std::memcpy(deux, &reels[ir++], 8);
          m.insert(m.end(), deux, deux + 2);
        } else {
          m.push_back(entiers[ie++]);
        }
      }
    }
    return m;
  }
};

// Runs the walk's transfers on the open sub-entity: the first failure stops it.
int parcourir(const std::vector<Pas>& marche, Valeurs& v) {
  std::size_t ie = 0, ir = 0;
  int ier = 0;
  for (const Pas& p : marche) {
    if (p.genre == 'r' || p.genre == 'R') {
      VLD_TRANSFERT_REEL_D(&v.reels[ir], p.n, ier);
      ir += std::size_t(p.n);
    } else {
      VLD_TRANSFERT_ENTIER(&v.entiers[ie], p.n, ier);
      ie += std::size_t(p.n);
    }
    if (ier != 0) return ier;
  }
  return ier;
}

class Valeur : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ASSERT_EQ(connecter(1, "+MARCHE"), 0);
    ASSERT_EQ(connecter(2, "+BLOC"), 0);
  }
  void TearDown() override {
    VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC = 262144;
    if (sauve_ >= 0) retablir();
    Base::TearDown();
  }
  std::int32_t w() const { return VLD902_NB_POS_1_ENREG; }

  // The print and word count of what `travail` transfers.
  static std::pair<std::uint64_t, std::int64_t> empreinte(const std::function<void()>& travail) {
    VLD_EMPREINTE_DEMARRER();
    travail();
    std::pair<std::uint64_t, std::int64_t> e;
    VLD_EMPREINTE_ARRETER(e.first, e.second);
    return e;
  }
};

}  // namespace

// A walk of single values and runs straddling block boundaries, written new
// or rewritten over a longer record, stores the words of the same values
// written as one run, block for block, with the same print; read back value
// by value it gives the values and the print again.
TEST_F(Valeur, AWalkOfSingleValuesStoresTheWordsOfOneRun) {
  const std::int32_t W = w();
  std::vector<Pas> marche{{'i'}};
  // Single reals from an odd word: one of them straddles the first boundary.
  for (int k = 0; k < W / 2 + 40; ++k) marche.push_back({'r'});
  // Small runs of reals and integers, crossing boundaries at varied offsets.
  for (int k = 0; k < 150; ++k) marche.push_back({k % 2 ? 'R' : 'I', 3 + k % 5});
  // A run crossing whole blocks, a single integer, a run ending a block.
  marche.push_back({'R', W + 1});
  marche.push_back({'i'});
  marche.push_back({'I', W - 3});
  for (int k = 0; k < 400; ++k) marche.push_back({k % 3 ? 'r' : 'i'});
  const Valeurs ecrites = Valeurs::pour(marche);
  const std::vector<std::int32_t> mots = ecrites.mots(marche);
  const std::int32_t n = std::int32_t(mots.size());
  ASSERT_GT(n, 5 * W);

  for (const int mode : {ACCES_ECRITURE, ACCES_MISE_A_JOUR}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    // A longer former version of the record under rewriting.
    if (mode == ACCES_MISE_A_JOUR) {
      ASSERT_EQ(ecrire(1, 7, suite(n + 3 * W, -9)), 0);
    }
    const auto un_run = empreinte([&] { ASSERT_EQ(ecrire(2, 7, mots, mode), 0); });
    Valeurs v = ecrites;
    const auto marchee = empreinte([&] {
      ASSERT_EQ(ouvrir_se(1, 7, mode), 0);
      ASSERT_EQ(parcourir(marche, v), 0);
      ASSERT_EQ(fermer_se(), 0);
    });
    EXPECT_EQ(marchee, un_run);
    EXPECT_EQ(marchee.second, n);
    EXPECT_EQ(nb_blocs(1, 7), (n + W - 1) / W);
    EXPECT_EQ(nb_blocs(1, 7), nb_blocs(2, 7));
    EXPECT_EQ(lire(1, 7, n), mots);
    EXPECT_EQ(lire(2, 7, n), mots);

    Valeurs lues = Valeurs::pour(marche);
    std::fill(lues.entiers.begin(), lues.entiers.end(), 0);
    std::fill(lues.reels.begin(), lues.reels.end(), 0.0);
    const auto relue = empreinte([&] {
      ASSERT_EQ(ouvrir_se(1, 7, ACCES_LECTURE), 0);
      ASSERT_EQ(parcourir(marche, lues), 0);
      ASSERT_EQ(fermer_se(), 0);
    });
    EXPECT_EQ(lues.entiers, ecrites.entiers);
    EXPECT_EQ(lues.reels, ecrites.reels);
    EXPECT_EQ(relue, marchee);
    ASSERT_EQ(ouvrir_se(1, 7, ACCES_EFFACEMENT), 0);
    ASSERT_EQ(fermer_se(), 0);
    ASSERT_EQ(ouvrir_se(2, 7, ACCES_EFFACEMENT), 0);
    ASSERT_EQ(fermer_se(), 0);
  }
}

// Each failure of a transfer gives status -1 and the error record its codes
// say: the primitive called, code 2 at the block limit, 1 for a block that
// cannot be written or read (with its cause), 4 without a sub-entity open
// for transfers, 3 for a negative count; the segment length is the count
// asked. The transfer before it leaves the buffer with no room, some, or
// exactly none.
TEST_F(Valeur, FailuresGiveTheStatusAndErrorRecordOfTheirCodes) {
  const std::int32_t W = w();
  struct Cas {
    const char* nom;
    int mode;                // the sub-entity's access, 0: none opened
    std::int32_t stockes;    // words of sub-entity 7 stored first
    std::int32_t avant;      // words moved by one run first
    std::int32_t limite;     // block limit during the transfers (0: as shipped)
    bool ecritures_cassees;  // data record writes fail after the first run
    Pas pas;                 // the transfer that fails
    int primitive, code, cause, erreur_systeme;
  };
  const int E = PRIM_TRANSFERT_ENTIER, R = PRIM_TRANSFERT_REEL_D;
  const Cas cas[] = {
      {"real straddling the limit", ACCES_MISE_A_JOUR, 0, 3 * W - 1, 2, false, {'r'}, R, 2, CAUSE_AUCUNE, 0},
      {"integer on a full buffer at the limit", ACCES_MISE_A_JOUR, 0, 3 * W, 2, false, {'i'}, E, 2, CAUSE_AUCUNE, 0},
      {"run crossing the limit", ACCES_ECRITURE, 0, 3 * W - 5, 2, false, {'I', 10}, E, 2, CAUSE_AUCUNE, 0},
      {"run of blocks past the limit", ACCES_MISE_A_JOUR, 0, 3, 2, false, {'R', 2 * W}, R, 2, CAUSE_AUCUNE, 0},
      {"real straddling a failed write", ACCES_MISE_A_JOUR, 0, 2 * W - 1, 0, true, {'r'}, R, 1,
       CAUSE_ENTREE_SORTIE, EBADF},
      {"run into a failed write", ACCES_ECRITURE, 0, W + 2, 0, true, {'I', W}, E, 1, CAUSE_ENTREE_SORTIE, EBADF},
      {"no sub-entity open", 0, 0, 0, 0, false, {'r'}, R, 4, CAUSE_AUCUNE, 0},
      {"sub-entity open for erasing", ACCES_EFFACEMENT, 3, 0, 0, false, {'i'}, E, 4, CAUSE_AUCUNE, 0},
      {"negative count", ACCES_MISE_A_JOUR, 0, 5, 0, false, {'R', -1}, R, 3, CAUSE_AUCUNE, 0},
      {"integer read past the end", ACCES_LECTURE, 2 * W, 2 * W, 0, false, {'i'}, E, 1, CAUSE_CLE_ABSENTE, 0},
      {"real straddling the end", ACCES_LECTURE, 2 * W, 2 * W - 1, 0, false, {'r'}, R, 1, CAUSE_CLE_ABSENTE, 0},
      {"run read past the end", ACCES_LECTURE, W + 4, 3, 0, false, {'I', 2 * W}, E, 1, CAUSE_CLE_ABSENTE, 0},
      {"integer read at the limit", ACCES_LECTURE, 3 * W, 2 * W, 2, false, {'i'}, E, 2, CAUSE_AUCUNE, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.stockes > 0) {
      ASSERT_EQ(ecrire(1, 7, suite(c.stockes)), 0);
    }
    if (c.mode != 0) {
      ASSERT_EQ(ouvrir_se(1, 7, c.mode), 0);
    }
    if (c.limite > 0) VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC = c.limite;
    std::vector<std::int32_t> tete(std::size_t(std::max(c.avant, 1)), 5);
    int ier = 0;
    if (c.avant > 0) VLD_TRANSFERT_ENTIER(tete.data(), c.avant, ier);
    ASSERT_EQ(ier, 0);
    if (c.ecritures_cassees) casser_ecritures();
    const std::vector<Pas> marche{c.pas};
    Valeurs v = Valeurs::pour({{c.pas.genre, std::max(c.pas.n, 1)}});
    EXPECT_EQ(parcourir(marche, v), -1);
    EXPECT_EQ(VLD_CODE_LOCAL, c.code);
    EXPECT_EQ(VLD_PRIMITIVE_ERREUR, c.primitive);
    EXPECT_EQ(VLD_CONTEXTE.lg_segment, c.pas.n);
    EXPECT_EQ(VLD_CAUSE, c.cause);
    EXPECT_EQ(VLD_ERRNO, c.erreur_systeme);
    // A write that failed on its blocks is withdrawn at its closing; a
    // record being read is left as it was.
    const bool retiree = (c.mode == ACCES_ECRITURE || c.mode == ACCES_MISE_A_JOUR) && c.code <= 2;
    EXPECT_EQ(VLD_SE_ECHEC, retiree);
    if (c.ecritures_cassees) retablir();
    VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC = 262144;
    if (c.mode != 0) fermer_se();
    EXPECT_EQ(VLD_SE_ACCES, ACCES_AUCUN);
    if (retiree) {
      EXPECT_FALSE(existe(1, 7));
    }
    if (c.mode == ACCES_LECTURE) {
      EXPECT_EQ(lire(1, 7, c.stockes), suite(c.stockes));
    }
    ouvrir_se(1, 7, ACCES_EFFACEMENT);
    fermer_se();
    ASSERT_FALSE(existe(1, 7));
  }
}

// A value that fits in the buffer starts its primitive afresh: the record of
// an earlier failure is cleared and the segment length is its own.
TEST_F(Valeur, AValueInsideTheBufferClearsTheErrorRecord) {
  double x = 2.5;
  int ier = 0;
  VLD_TRANSFERT_REEL_D(&x, 3, ier);  // nothing open
  ASSERT_EQ(ier, -1);
  ASSERT_EQ(VLD_CODE_LOCAL, 4);
  ASSERT_EQ(ouvrir_se(1, 7, ACCES_MISE_A_JOUR), 0);
  VLD_TRANSFERT_REEL_D(&x, 1, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(VLD_CODE_LOCAL, 0);
  EXPECT_EQ(VLD_PRIMITIVE_ERREUR, 0);
  EXPECT_EQ(VLD_CAUSE, CAUSE_AUCUNE);
  EXPECT_EQ(VLD_CONTEXTE.lg_segment, 1);
  ASSERT_EQ(fermer_se(), 0);
  std::vector<std::int32_t> mots(2);
  std::memcpy(mots.data(), &x, 8);
  EXPECT_EQ(lire(1, 7, 2), mots);
}
