// The keyword dictionary: loading, folding, errors, and the shipped words.
#include <fstream>
#include <set>
#include <sstream>

#include "LECTEUR_ESSAI.hpp"

using namespace DEC_DICTIONNAIRE_MOD;

namespace {

// Restores the shipped dictionary after a test that replaced it.
struct DictionnaireLivre : ::testing::Test {
  void TearDown() override {
    std::ifstream f(essai::chemin_source("share/qor.par.dictionnaire"));
    int ier = -1;
    DEC_CHARGER_DICTIONNAIRE(f, ier);
    ASSERT_EQ(ier, 0);
  }
};

TEST_F(DictionnaireLivre, FoldsCaseAndAccentsAndMatchesWholeWordsOnly) {
  int ier = -1;
  DEC_CHARGER_DICTIONNAIRE_TEXTE("3 commentaire du compte\n6 NOEUD\n6 NOEUDS\n13 X V une variable\n", ier);
  ASSERT_EQ(ier, DICO_OK);
  EXPECT_EQ(DEC_NB_MOTS(), 3);
  EXPECT_EQ(DEC_CODE_MOT("noeud"), 6);
  EXPECT_EQ(DEC_CODE_MOT("N\xC9UD"), 0);       // "NÉUD" is another word
  EXPECT_EQ(DEC_CODE_MOT("No\xEB" "ud"), 6);   // "Noëud" folds to NOEUD
  EXPECT_EQ(DEC_CODE_MOT("N\x9C" "ud"), 6);     // "Nœud": the ligature is its two letters
  EXPECT_EQ(DEC_CODE_MOT("N\x8C" "UD"), 6);     // "NŒUD"
  EXPECT_EQ(DEC_CODE_MOT("NOE"), 0);           // no prefix matching
  EXPECT_EQ(DEC_CODE_MOT("NOEUDSS"), 0);
  bool v = false;
  EXPECT_EQ(DEC_CODE_MOT("x", v), 13);
  EXPECT_TRUE(v);
  EXPECT_TRUE(DEC_CODE_VARIABLE(13));
  EXPECT_FALSE(DEC_CODE_VARIABLE(6));
  EXPECT_EQ(DEC_MOT_CODE(6), "NOEUD");  // the first word of the code
  EXPECT_EQ(DEC_MOT_CODE(7), "");
}

TEST_F(DictionnaireLivre, WordsAreUTF8OnFile) {
  int ier = -1;
  DEC_CHARGER_DICTIONNAIRE_TEXTE("1\n99 EFFORTS_\xC3\xA9\n", ier);  // "EFFORTS_é"
  ASSERT_EQ(ier, DICO_OK);
  EXPECT_EQ(DEC_CODE_MOT("efforts_E"), 99);
}

TEST_F(DictionnaireLivre, RefusesBadSections) {
  // A record of more than 1024 characters (comment included), as a data
  // line longer than the reader's is, is refused whole.
  const std::string long_mot = "2\n6 NOEUD" + std::string(1017, ' ') + "x\n7 BARRE\n";
  const std::string long_compte = "1 " + std::string(1023, '-') + "\n6 NOEUD\n";
  struct Cas {
    const char* nom;
    std::string texte;
    int ier;
    int ligne;
  } cas[] = {
      {"word record of 1025 characters", long_mot, DICO_LONGUE, 2},
      {"count record of 1025 characters", long_compte, DICO_LONGUE, 1},
      {"no count", "", DICO_COMPTE, 1},
      {"count not a number", "beaucoup\n", DICO_COMPTE, 1},
      {"negative count", "-2\n", DICO_COMPTE, 1},
      {"fewer records than counted", "2\n6 NOEUD\n", DICO_ENREG, 3},
      {"record without a word", "1\n6\n", DICO_ENREG, 2},
      {"code not a number", "1\nNOEUD 6\n", DICO_ENREG, 2},
      {"word twice", "2\n6 NOEUD\n20 noeud\n", DICO_DOUBLON, 3},
      {"word twice after folding accents", "2\n6 ETAT\n20 \xC9TAT\n", DICO_DOUBLON, 3},
      {"word twice after writing the ligature out", "2\n6 NOEUD\n20 N\xC5\x93UD\n", DICO_DOUBLON, 3},
      {"word that is a number", "1\n6 12\n", DICO_ENREG, 2},
      {"word with a sign", "1\n6 A-B\n", DICO_ENREG, 2},
      {"code zero", "1\n0 RIEN\n", DICO_CODE, 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    int ier = 0;
    DEC_CHARGER_DICTIONNAIRE_TEXTE(c.texte, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(ligne_erreur, c.ligne);
    EXPECT_EQ(DEC_NB_MOTS(), 0) << "a failed load leaves the dictionary empty";
  }
  // 1024 characters are taken, counted as characters: a comment of 1016
  // accented letters (two bytes each in UTF-8) after the word.
  std::string e;
  for (int i = 0; i < 1016; ++i) e += "\xC3\xA9";
  int ier = -1;
  DEC_CHARGER_DICTIONNAIRE_TEXTE("1\n6 NOEUD " + e + "\n", ier);
  EXPECT_EQ(ier, DICO_OK);
  EXPECT_EQ(DEC_CODE_MOT("noeud"), 6);
}

TEST_F(DictionnaireLivre, ManyWordsKeepTheirCodes) {
  // Forces several growths of the hash table.
  std::ostringstream s;
  s << 3000 << "\n";
  for (int i = 1; i <= 3000; ++i) s << i << " M" << i << (i % 7 == 0 ? " V" : "") << "\n";
  int ier = -1;
  DEC_CHARGER_DICTIONNAIRE_TEXTE(s.str(), ier);
  ASSERT_EQ(ier, DICO_OK);
  for (int i = 1; i <= 3000; ++i) {
    bool v = false;
    ASSERT_EQ(DEC_CODE_MOT("m" + std::to_string(i), v), i);
    ASSERT_EQ(v, i % 7 == 0);
  }
}

// A trace point's straight stretch to the next point is written ALIGNE (or
// aligné); HORIZONTAL, its former word, is still read, but it never meant a
// horizontal tangent, which PENTE 0 gives.
TEST_F(DictionnaireLivre, StraightTracePointWords) {
  std::ifstream f(essai::chemin_source("share/qor.par.dictionnaire"));
  int ier = -1;
  DEC_CHARGER_DICTIONNAIRE(f, ier);
  ASSERT_EQ(ier, DICO_OK);
  EXPECT_EQ(DEC_CODE_MOT("ALIGNE"), 232);
  EXPECT_EQ(DEC_CODE_MOT("align\xE9"), 232);
  EXPECT_EQ(DEC_CODE_MOT("horizontal"), 232);
  EXPECT_EQ(DEC_MOT_CODE(232), "ALIGNE");
}

// The shipped dictionary: every keyword code the grammars expect has a word,
// and the words of the lines the program builds have the codes their grammars
// expect.
TEST_F(DictionnaireLivre, ShippedDictionaryCoversTheGrammarCodes) {
  std::ifstream f(essai::chemin_source("share/qor.par.dictionnaire"));
  int ier = -1;
  DEC_CHARGER_DICTIONNAIRE(f, ier);
  ASSERT_EQ(ier, DICO_OK);
  std::ifstream c(essai::chemin_source("tools/dictionnaire/codes_grammaires.txt"));
  ASSERT_TRUE(c.is_open());
  std::string ligne;
  while (std::getline(c, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream l(ligne);
    int code;
    while (l >> code) {
      EXPECT_NE(DEC_MOT_CODE(code), "") << "code " << code << " sans mot";
    }
  }
  const struct {
    const char* mot;
    int code;
  } composes[] = {{"lire", 1100}, {"pro", 284},    {"fin", 3},       {"visu", 324},   {"aller", 320},
                  {"avancer", 321}, {"jours", 323}, {"instr", 322},  {"date", 260},   {"etat", 261},
                  {"phasage", 272}, {"souris", 317}, {"OUI", 283},   {"NON", 1011},   {"O", 283},
                  {"N", 1011},      {"zoom", 134},   {"y", 14},      {"iso", 276},    {"cls", 132},
                  {"effacer", 132}, {"ref", 351},    {"legende", 281}, {"titre", 145}, {"vue", 133},
                  {"cherche", 307}, {"menu", 277},   {"selec", 135}, {"debut", 312},  {"effet", 315},
                  {"reference", 351}, {"repere", 351}, {"cons", 1106},  {"tang", 1108},
                  {"selecter", 135}, {"deselecter", 310}, {"tout", 11}, {"barre", 20}, {"appui", 23},
                  {"cable", 225},   {"noeud", 6},    {"num", 136},   {"print", 287},  {"sauv", 139},
                  {"geom", 19},     {"centr", 360},  {"coef", 137},  {"depla", 73},   {"effort", 99},
                  {"contr", 105},   {"press", 159},  {"contrg", 154}, {"charg", 90},  {"comb", 106},
                  {"env", 107},     {"phas", 272},   {"surch", 126}, {"spect", 515},  {"histo", 526},
                  {"incen", 614},   {"flamb", 530},  {"mode", 269},  {"point", 309},  {"sec", 100},
                  {"tra", 362},     {"quit", 1104},  {"ret", 1105},  {"aide", 1107}};
  for (const auto& m : composes) EXPECT_EQ(DEC_CODE_MOT(m.mot), m.code) << m.mot;
  // Database variables that the program itself gives values to.
  for (int c : {13, 14, 15, 24, 25, 26, 27, 28, 29, 54, 56, 57, 58, 59, 77, 78, 79, 80, 81, 82, 108, 109, 110,
                115, 138, 154, 155, 156, 157, 158, 160, 161, 162, 188, 223, 297, 298, 299, 300, 305, 345, 346,
                347, 348, 349, 350, 476, 477, 640})
    EXPECT_TRUE(DEC_CODE_VARIABLE(c)) << "code " << c << " has no variable word";
}

}  // namespace
