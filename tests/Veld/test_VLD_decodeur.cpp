// A base written by the engine, read back by an independent decoder written
// from the format description (decodeur_base.py): header, counters, key
// order, dictionary, block layout and the words of typed values.
#include <complex>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Veld/VLD_MODULE.hpp"
#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {

class Decodeur : public Base {
 protected:
  std::int32_t capacite() override { return 2048; }

  std::vector<std::string> decoder(const std::string& arguments) {
    const std::string sortie = (dir / "decodage.txt").string();
    const std::string commande = "python3 '" QOR_SOURCE_DIR "/tests/Veld/decodeur_base.py' '" +
                                 ind + "' '" + dat + "' " + arguments + " > '" + sortie + "'";
    EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
    std::ifstream f(sortie);
    std::vector<std::string> lignes;
    for (std::string l; std::getline(f, l);) lignes.push_back(l);
    return lignes;
  }
};

}  // namespace

TEST_F(Decodeur, AnIndependentReaderFindsWhatTheEngineWrote) {
  int ier = 0;
  // Names that exercise the byte order: case, a byte above 127, a prefix.
  const std::vector<std::string> noms = {"+b", "+B", "+ab", "+a", "+\xE9t\xE9", "+DEC"};
  int slot = 1;
  for (const auto& n : noms) {
    ASSERT_EQ(connecter(slot, n), 0);
    for (int k = 1; k <= 3; ++k) ASSERT_EQ(ecrire(slot, k * slot, suite(700 * k * slot, k)), 0);
    ++slot;
  }
  // Erasures leave free slots and a freed dictionary entry behind.
  ASSERT_EQ(ouvrir_se(2, 4, ACCES_EFFACEMENT), 0);
  ASSERT_EQ(fermer_se(), 0);
  VLD_EFFACEMENT_MASSIF(1, "+ab", 3, "+ab", 3, ier);
  ASSERT_EQ(ier, 0);
  // A typed record whose 8-byte real straddles two blocks.
  std::vector<std::int32_t> entiers = suite(1023, -500);
  double x = -1.0 / 3.0;
  bool logiques[2] = {true, false};
  char car[2] = {'A', '\xE9'};
  std::complex<float> z(0.1f, -2.5f);
  float r = 3.25e-7f;
  ASSERT_EQ(ouvrir_se(6, 5, ACCES_MISE_A_JOUR), 0);
  VLD_MODULE::GEN_TRANSFERT(entiers, ier);
  VLD_MODULE::GEN_TRANSFERT(x, ier);
  VLD_TRANSFERT_LOGIQUE(logiques, 2, ier);
  VLD_TRANSFERT_CARACTERE(car, 2, ier);
  VLD_TRANSFERT_COMPLEXE(&z, 1, ier);
  VLD_TRANSFERT_REEL_S(&r, 1, ier);
  ASSERT_EQ(fermer_se(), 0);
  std::int32_t cpt[6];
  VLDEDT(cpt[0], cpt[1], cpt[2], cpt[3], cpt[4], cpt[5]);
  ASSERT_GT(cpt[2], 0);
  ASSERT_GT(cpt[5], 0);
  // What the engine lists, in key order.
  std::vector<std::string> attendu;
  for (int s = 1; s <= 6; ++s) {
    std::vector<std::int32_t> nums(20);
    std::int32_t nb = 0;
    VLD_LISTAGE_S_ENTITES(s, 1, 1000, 20, nb, nums, ier);
    for (int i = 0; i < nb; ++i)
      attendu.push_back(std::string(VLD909_ENTITE[s].data(), 0, 0) + noms[std::size_t(s - 1)] +
                        " " + std::to_string(nums[std::size_t(i)]) + " " +
                        std::to_string(nb_blocs(s, nums[std::size_t(i)])));
  }
  for (int s = 1; s <= 6; ++s) ASSERT_EQ(deconnecter(s), 0);
  ASSERT_EQ(fermer(), 0);

  const auto l = decoder("'+DEC' 5 i1023 d1 l2 c2 x1 f1");
  ASSERT_GE(l.size(), 4u);
  std::ostringstream e;
  e << "entete 1 t T 1024";
  for (auto v : cpt) e << " " << v;
  EXPECT_EQ(l[0], e.str());
  EXPECT_EQ(l[2], "invariants ok");
  // Sub-entities in key order: unsigned bytes, "+B" < "+a" < "+b" < "+\xE9t\xE9".
  std::vector<std::string> se;
  std::vector<std::string> valeurs;
  for (const auto& ligne : l) {
    if (ligne.rfind("se ", 0) == 0) se.push_back(ligne.substr(3));
    if (ligne.rfind("valeur ", 0) == 0) valeurs.push_back(ligne.substr(7));
  }
  std::vector<std::string> ordre = {"+B", "+DEC", "+a", "+b", "+\xE9t\xE9"};
  std::vector<std::string> attendu_trie;
  for (const auto& n : ordre)
    for (const auto& a : attendu)
      if (a.rfind(n + " ", 0) == 0) attendu_trie.push_back(a);
  // The decoder reads names as Latin-1 and writes them as UTF-8.
  for (auto& a : attendu_trie)
    if (a[1] == '\xE9') a = "+\xC3\xA9t\xC3\xA9" + a.substr(4);
  EXPECT_EQ(se.size(), 15u);
  EXPECT_EQ(se, attendu_trie);
  ASSERT_EQ(valeurs.size(), 1023u + 1 + 2 + 2 + 1 + 1);
  EXPECT_EQ(valeurs[0], "i -500");
  EXPECT_EQ(valeurs[1022], "i 522");
  EXPECT_EQ(std::strtod(valeurs[1023].c_str() + 2, nullptr), x);
  EXPECT_EQ(valeurs[1024], "l T -1");
  EXPECT_EQ(valeurs[1025], "l F 0");
  EXPECT_EQ(valeurs[1026], "c 65");
  EXPECT_EQ(valeurs[1027], "c 233");
  std::istringstream cx(valeurs[1028].substr(2));
  double re = 0, im = 0;
  cx >> re >> im;
  EXPECT_EQ(float(re), z.real());
  EXPECT_EQ(float(im), z.imag());
  EXPECT_EQ(float(std::strtod(valeurs[1029].c_str() + 2, nullptr)), r);
  // Sizes: whole records, the index at its full length.
  std::istringstream t(l[1]);
  std::string mot;
  std::int64_t ti = 0, td = 0;
  t >> mot >> ti >> td;
  EXPECT_EQ(ti, (2048 / 256 + 1) * 280576);
  EXPECT_EQ(td % 16384, 0);
  EXPECT_EQ(td / 16384, cpt[1] + cpt[2]);
}
