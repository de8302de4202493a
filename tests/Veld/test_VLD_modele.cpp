// Randomized sequence of writes, rewrites, erasures, massive erasures, reads,
// skips and reopenings on a small base, checked against a plain in-memory
// model, with the directory invariants checked after every step. The base is
// small enough to fill up, so full-base refusals and the chunked compaction
// of the directory are reached too.
#include <complex>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>

#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {

constexpr int W = 1024;
const std::vector<std::string> NOMS = {"+a", "+b", "+ab", "+\xE9"};
constexpr int NB_NUM = 12;

class Modele : public Base {
 protected:
  std::int32_t capacite() override { return 256; }
  int pleins = 0;  // writes refused for lack of room

  // Sub-entity -> its words.
  std::map<std::pair<int, int>, std::vector<std::int32_t>> modele;
  // Another seed can be given in QOR_GRAINE to explore further.
  std::mt19937 alea{std::getenv("QOR_GRAINE") ? unsigned(std::atoi(std::getenv("QOR_GRAINE")))
                                              : 20240611u};

  int aleatoire(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); }
  static int blocs(std::size_t mots) { return int((mots + W - 1) / W); }
  int blocs_modele() const {
    int n = 0;
    for (const auto& [k, v] : modele) n += blocs(v.size());
    return n;
  }
  void connecter_tout() {
    for (int i = 0; i < 4; ++i) ASSERT_EQ(connecter(i + 1, NOMS[std::size_t(i)]), 0);
  }

  // Writes a random typed record; returns its words.
  std::vector<std::int32_t> ecrire_type(int& ier) {
    std::vector<std::int32_t> mots;
    const int segments = aleatoire(0, 6);
    ier = 0;
    for (int s = 0; s < segments && ier == 0; ++s) {
      const int n = aleatoire(0, 4000);
      switch (aleatoire(0, 3)) {
        case 0: {
          std::vector<std::int32_t> v(static_cast<std::size_t>(n));
          for (auto& x : v) x = std::int32_t(alea());
          VLD_TRANSFERT_ENTIER(v.data(), n, ier);
          mots.insert(mots.end(), v.begin(), v.end());
          break;
        }
        case 1: {
          std::vector<double> v(static_cast<std::size_t>(n));
          for (auto& x : v) x = std::ldexp(double(alea()), aleatoire(-60, 60)) - 1e9;
          VLD_TRANSFERT_REEL_D(v.data(), n, ier);
          const auto* p = reinterpret_cast<const std::int32_t*>(v.data());
          mots.insert(mots.end(), p, p + 2 * n);
          break;
        }
        case 2: {
          std::string v(static_cast<std::size_t>(n), ' ');
          for (auto& c : v) c = char(aleatoire(0, 255));
          VLD_TRANSFERT_CARACTERE(v.data(), n, ier);
          for (char c : v) mots.push_back(static_cast<unsigned char>(c));
          break;
        }
        default: {
          std::unique_ptr<bool[]> v(new bool[std::size_t(n) + 1]);
          for (int i = 0; i < n; ++i) v[std::size_t(i)] = aleatoire(0, 1) == 1;
          VLD_TRANSFERT_LOGIQUE(v.get(), n, ier);
          for (int i = 0; i < n; ++i) mots.push_back(v[std::size_t(i)] ? -1 : 0);
          break;
        }
      }
    }
    return mots;
  }

  void pas_ecriture(int e, int num, int mode) {
    const auto cle = std::make_pair(e, num);
    const bool present = modele.count(cle) > 0;
    const int m = present ? blocs(modele[cle].size()) : 0;
    const int n0 = VLD902_NB_ENREGIST_DATA_ACTIF;
    ASSERT_EQ(ouvrir_se(e + 1, num, mode), 0);
    int ier = 0;
    const auto mots = ecrire_type(ier);
    const int code = ier == 0 ? fermer_se() : (fermer_se(), 1);
    const int n = blocs(mots.size());
    if (mode == ACCES_ECRITURE && present) {
      EXPECT_EQ(code != 0, !mots.empty());  // the existing record stays
      return;
    }
    const bool plein = n > m && n0 + (n - m) > VLD902_NBKEYS;
    if (plein) {
      ++pleins;
      EXPECT_NE(code, 0);
      modele.erase(cle);  // withdrawn: never a mixed record
    } else {
      EXPECT_EQ(code, 0);
      if (mots.empty())
        modele.erase(cle);
      else
        modele[cle] = mots;
    }
  }

  void pas_lecture(int e, int num) {
    const auto cle = std::make_pair(e, num);
    int code = 0;
    if (!modele.count(cle)) {
      lire(e + 1, num, 1, &code);
      EXPECT_EQ(code, 1);
      return;
    }
    const auto& attendu = modele[cle];
    if (aleatoire(0, 1) == 0) {
      EXPECT_EQ(lire(e + 1, num, std::int32_t(attendu.size()), &code), attendu);
      EXPECT_EQ(code, 0);
      return;
    }
    // A skip, then one word.
    const int k = aleatoire(0, int(attendu.size()) - 1);
    ASSERT_EQ(ouvrir_se(e + 1, num, ACCES_LECTURE), 0);
    int ier = 0;
    VLD_SAUT_EN_LECTURE(TYPE_ENTIER, k, ier);
    std::int32_t v = 0;
    VLD_TRANSFERT_ENTIER(&v, 1, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(v, attendu[std::size_t(k)]);
    ASSERT_EQ(fermer_se(), 0);
  }
};

}  // namespace

TEST_F(Modele, RandomOperationsAgreeWithTheModel) {
  connecter_tout();
  for (int pas = 0; pas < 2500; ++pas) {
    SCOPED_TRACE(pas);
    const int e = aleatoire(0, 3), num = aleatoire(1, NB_NUM);
    const int op = aleatoire(0, 99);
    if (op < 45) {
      const int mode = aleatoire(0, 4) == 0 ? ACCES_ECRITURE : ACCES_MISE_A_JOUR;
      pas_ecriture(e, num, mode);
    } else if (op < 55) {
      const bool present = modele.erase({e, num}) > 0;
      EXPECT_EQ(ouvrir_se(e + 1, num, ACCES_EFFACEMENT), present ? 0 : 1);
      ASSERT_EQ(fermer_se(), 0);
    } else if (op < 90) {
      pas_lecture(e, num);
    } else if (op < 93) {
      // Massive erasure of a prefix: "+a" takes "+a" and "+ab".
      const std::string p = NOMS[std::size_t(e)];
      bool un = false;
      for (auto it = modele.begin(); it != modele.end();) {
        const std::string& n = NOMS[std::size_t(it->first.first)];
        const bool pris = n.rfind(p, 0) == 0 &&
                          std::all_of(n.begin() + std::ptrdiff_t(p.size()), n.end(),
                                      [](char c) { return c >= ' ' && c <= '~'; });
        un |= pris;
        it = pris ? modele.erase(it) : std::next(it);
      }
      int ier = 0;
      VLD_EFFACEMENT_MASSIF(1, p, int(p.size()), p, int(p.size()), ier);
      EXPECT_EQ(ier, un ? 0 : -1);
    } else if (op < 95) {
      for (int s = 1; s <= 4; ++s) ASSERT_EQ(deconnecter(s), 0);
      rouvrir();
      connecter_tout();
    } else {
      // Whole listing of a connection against the model.
      std::vector<std::int32_t> l(NB_NUM);
      std::int32_t nb = 0;
      int ier = 0;
      VLD_LISTAGE_S_ENTITES(e + 1, 1, NB_NUM, NB_NUM, nb, l, ier);
      std::vector<std::int32_t> attendu;
      for (const auto& [k, v] : modele)
        if (k.first == e) attendu.push_back(k.second);
      l.resize(std::size_t(nb));
      EXPECT_EQ(l, attendu);
    }
    ASSERT_EQ(verifier_repertoire(), "");
    ASSERT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, blocs_modele());
    for (int ee = 0; ee < 4; ++ee)
      for (int nn = 1; nn <= NB_NUM; ++nn)
        ASSERT_EQ(existe(ee + 1, nn), modele.count({ee, nn}) > 0) << ee << " " << nn;
  }
  EXPECT_GT(pleins, 0);  // the base did fill up at times
}
