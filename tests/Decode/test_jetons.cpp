// The tokenizer, the inline items, lists, expressions and variables.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "LECTEUR_ESSAI.hpp"

using namespace DEC_MOD;
using essai::code;

namespace {

using Jetons = essai::Lecteur;

// Kind letters: n number, m keyword, t text, l list opener, f end of line,
// F end of input, e error, s separator.
std::string genres(const std::vector<essai::Jeton>& j) {
  std::string s;
  for (const auto& x : j) s += " nmtl.fFes"[size_t(x.type)];
  return s;
}

TEST_F(Jetons, SplitsALineIntoTokens) {
  const auto j = tous("noeud 12 -3.5 .5 1.2E-3 4D2 +7 'l''appui' \"a b\" $barre ; x,y\n");
  EXPECT_EQ(genres(j), "mnnnnnnttlfmsmfF");
  EXPECT_EQ(j[0].code, 6);
  EXPECT_EQ(j[1].valeur, 12);
  EXPECT_EQ(j[2].valeur, -3.5);
  EXPECT_EQ(j[3].valeur, 0.5);
  EXPECT_DOUBLE_EQ(j[4].valeur, 1.2e-3);
  EXPECT_EQ(j[5].valeur, 400);
  EXPECT_EQ(j[6].valeur, 7);
  EXPECT_EQ(j[7].texte, "l'appui");
  EXPECT_EQ(j[8].texte, "a b");
  EXPECT_EQ(j[9].texte, "$barre");
  EXPECT_EQ(j[11].code, 13);
}

// Every number gets the correctly rounded double of its text, the value the
// C library's conversion gives (D read as E): short ones, long mantissas,
// leading and trailing zeros, signs, exponents at and past the powers of
// ten a double holds exactly, values that round between two doubles.
TEST_F(Jetons, NumbersAreTheCorrectlyRoundedValueOfTheirText) {
  const char* textes[] = {"0",      "-0",        "+0.0",       "7",          "-12",         "0.1",
                          "2.675",  ".3",        "-.0625",     "1.2E-3",     "4D2",         "34000000",
                          "1E-5",   "0.0001",    "1e22",       "1e23",       "123456789012345",
                          "1234567890123456",    "12345678901234567890",     "0.000000000000000000001",
                          "9007199254740993",    "1.7976931348623157E308",   "3.14159265358979323846",
                          "100e-22", "1e-22",    "1e-23",      "000123.4500", "-9.999999999999999E21",
                          "5e-1",   "2.2250738585072014D-308"};
  for (const char* t : textes) {
    SCOPED_TRACE(t);
    const auto j = tous(std::string(t) + "\n");
    ASSERT_EQ(j[0].type, JETON_NOMBRE);
    std::string c = t;
    for (char& x : c)
      if (x == 'D') x = 'E';
    const double attendu = std::strtod(c.c_str(), nullptr);
    EXPECT_EQ(j[0].valeur, attendu);
    EXPECT_EQ(std::signbit(j[0].valeur), std::signbit(attendu));
  }
}

TEST_F(Jetons, CommentsEmptyLinesAndCarriageReturns) {
  const auto j = tous("noeud ! un commentaire 'sans fin\r\n\r\n   \t\nrem tout ceci est ignore\nbarre\r\n");
  EXPECT_EQ(genres(j), "mffffmfF");
}

TEST_F(Jetons, InvalidTokensCarryTheirErrorNumber) {
  struct Cas {
    const char* ligne;
    int erreur;
    const char* texte;
  } cas[] = {
      {"xyzzy", ERR_MOT_INCONNU, "xyzzy"},
      {"'sans fin", ERR_GUILLEMET, ""},
      {"1.2.3", ERR_NOMBRE, "1.2.3"},
      {"12abc", ERR_NOMBRE, "12abc"},
      {"5e", ERR_NOMBRE, "5e"},
      {"1e+", ERR_NOMBRE, ""},
      {"1e999", ERR_NOMBRE, "1e999"},
      {"#", ERR_CARACTERE, "#"},
      {"(1+", ERR_PARENTHESE, ""},
      {"(1/0)", ERR_DIVISION_ZERO, "(1/0)"},
      // A number no real holds is malformed inside an expression as outside
      // it: never an infinity (nor a zero for 1E-400).
      {"(1E400)", ERR_NOMBRE, "(1E400)"},
      {"(2*1E-400)", ERR_NOMBRE, "(2*1E-400)"},
      {"(1E308*10)", ERR_DIVISION_ZERO, "(1E308*10)"},
      {"(1+*2)", ERR_EXPRESSION, "(1+*2)"},
      {"(inconnue+1)", ERR_VARIABLE_INDEFINIE, "(inconnue+1)"},
      {"$", ERR_LISTE_NOMMEE, "$"},
      {"abcdefghijabcdefghijabcdefghijabcdefghij", ERR_MOT_LONG, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    const auto j = tous(std::string(c.ligne) + " noeud\n");
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[0].type, JETON_ERREUR);
    EXPECT_EQ(j[0].code, c.erreur);
    if (*c.texte) {
      EXPECT_EQ(j[0].texte, c.texte);
    }
  }
  // After an invalid token the line goes on, except after an open quote.
  EXPECT_EQ(genres(tous("1.2.3 noeud\n")), "emfF");
  EXPECT_EQ(genres(tous("'ouvert noeud\nbarre\n")), "efmfF");
}

TEST_F(Jetons, ATooLongTextIsRefusedNotCut) {
  const std::string t(100, 'a');  // the longest text is 80
  const auto j = tous("'" + t + "'\n");
  EXPECT_EQ(j[0].type, JETON_ERREUR);
  EXPECT_EQ(j[0].code, ERR_TEXTE_LONG);
}

TEST_F(Jetons, ALineLongerThanTheBufferIsRefusedWithAMessage) {
  testing::internal::CaptureStdout();
  const auto j = tous("noeud " + std::string(300, '1') + "\nbarre\n");
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(genres(j), "mfF") << "the long line is skipped whole, the next one is read";
  EXPECT_EQ(j[0].code, 20);
  EXPECT_NE(sortie.find("ligne trop longue"), std::string::npos) << sortie;
}

TEST_F(Jetons, ExpressionsCountAsNumbers) {
  struct Cas {
    const char* texte;
    double valeur;
  } cas[] = {
      {"(1+2*3)", 7},       {"(2**3**2)", 512},        {"(-2**2)", -4},         {"(2^10)", 1024},
      {"((1+2)*(3+4))", 21}, {"(10/4)", 2.5},          {"( 1 - - 1 )", 2},      {"(sqrt(16)+abs(-2))", 6},
      {"(cos(60))", 0.5},   {"(int(-2.7))", -2},       {"(pi)", M_PI},          {"(1.5e2/3)", 50},
      {"(log10(1000))", 3}, {"(atan(1))", 45},       {"(.5*4)", 2},           {"(2.5D1+1E-320*0)", 25},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const auto j = tous(std::string(c.texte) + "\n");
    ASSERT_EQ(j[0].type, JETON_NOMBRE);
    EXPECT_NEAR(j[0].valeur, c.valeur, 1e-12 * std::max(1.0, std::fabs(c.valeur)));
  }
}

TEST_F(Jetons, VariablesGetValuesAndFeedExpressions) {
  const auto j = tous("soit L 12.5\nsoit H = (L/5)\nnoeud (L*2+H) (h)\nsoit z 3\n(x+z)\n");
  // SOIT lines leave only their end of line.
  EXPECT_EQ(genres(j), "ffmnnffefF");
  EXPECT_EQ(j[3].valeur, 27.5);
  EXPECT_EQ(j[4].valeur, 2.5) << "names fold case";
  // Z is a database-variable word: SOIT gives it a value; X has none yet.
  EXPECT_EQ(j[7].code, ERR_VARIABLE_INDEFINIE);
  double v = 0;
  bool trouve = false, definie = false;
  DEC_LISTE_MOD::DEC_VALEUR_VARIABLE_CODE(15, v, trouve, definie);
  EXPECT_TRUE(definie);
  EXPECT_EQ(v, 3);
}

// The reader's tables are not cleared when taken: a reader started again in
// a zone whose words all read as Z's code (15), with every value 3, must see
// neither a variable Z nor old list values.
TEST_F(Jetons, AReaderStartedInAUsedZoneSeesNothingOfItsFormerContents) {
  auto KA = bloc.KA();
  for (std::int64_t i = 1; i <= KA.taille(); ++i) KA(i) = 15;
  initialiser();
  for (std::int64_t i = KA.lire(2) / 4 + 1; i <= KA.taille(); ++i) KA(i) = 15;
  double v = -1;
  bool trouve = true, definie = true;
  DEC_LISTE_MOD::DEC_VALEUR_VARIABLE_CODE(15, v, trouve, definie);
  EXPECT_FALSE(definie);
  EXPECT_EQ(v, 0);
  const auto j = tous("(z)\nsoit w 2\n(w+1)\n");
  EXPECT_EQ(genres(j), "effnfF");
  EXPECT_EQ(j[0].code, ERR_VARIABLE_INDEFINIE);
  EXPECT_EQ(j[3].valeur, 3);
  std::int32_t nb = 0;
  ASSERT_EQ(lire_liste("4 a 6\n", nb), 0);
  EXPECT_EQ(liste(), (std::vector<double>{4, 5, 6}));
}

TEST_F(Jetons, SoitRefusesKeywordsAndBadValues) {
  testing::internal::CaptureStdout();
  const auto j = tous("soit noeud 3\nsoit a\nsoit b (1+\nbarre\n");
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(genres(j), "fffmfF");
  EXPECT_NE(sortie.find("mot non attendu : noeud"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("parenthese non fermee"), std::string::npos) << sortie;
}

TEST_F(Jetons, TheVariableTableIsBounded) {
  testing::internal::CaptureStdout();
  std::string t;
  for (int i = 0; i < 10; ++i) t += "soit v" + std::to_string(i) + " " + std::to_string(i) + "\n";
  t += "(v7)\n(v8)\n";
  const auto j = tous(t);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("nombre maximum de variables atteint"), std::string::npos);
  ASSERT_EQ(j[10].type, JETON_NOMBRE);
  EXPECT_EQ(j[10].valeur, 7);
  EXPECT_EQ(j[12].type, JETON_ERREUR) << "the ninth variable was refused";
}

TEST_F(Jetons, DatabaseVariables) {
  int ier = -1;
  // A code whose words are no variable words has no variable.
  QOR_AFFECTATIONVAL_VARBD(6, 1.0, bloc.VA(), bloc.KA(), ier);
  EXPECT_EQ(ier, 1);
  QOR_INVALIDATION_VARBD(6, bloc.KA(), ier);
  EXPECT_EQ(ier, 1);
  QOR_AFFECTATIONVAL_VARBD(24, 0.25, bloc.VA(), bloc.KA(), ier);  // DX
  EXPECT_EQ(ier, 0);
  auto j = tous("(dx*4)\n");
  EXPECT_EQ(j[0].valeur, 1.0);
  QOR_INVALIDATION_VARBD(24, bloc.KA(), ier);
  EXPECT_EQ(ier, 0);
  j = tous("(dx*4)\n");
  EXPECT_EQ(j[0].type, JETON_ERREUR);
  EXPECT_EQ(j[0].code, ERR_VARIABLE_INDEFINIE);
}

TEST_F(Jetons, EchoWritesTheRestOfTheLine) {
  testing::internal::CaptureStdout();
  const auto j = tous("echo Bonjour  le pont  \nnoeud\n");
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(genres(j), "fmfF");
  EXPECT_NE(sortie.find("Bonjour  le pont"), std::string::npos);
}

// Control characters of a data line reach the terminal in caret form, never
// as a terminal sequence; the tab stays.
TEST_F(Jetons, EchoShowsControlCharactersInCaretForm) {
  entree("echo titre\x1b]0;pirate\x07 fin\tx\x7f\n");
  testing::internal::CaptureStdout();
  suivant();
  const std::string s = testing::internal::GetCapturedStdout();
  EXPECT_EQ(s, " titre^[]0;pirate^G fin\tx^?\n");
}

// One checked conversion for the integers of the commands: truncation
// toward zero inside the 32-bit range, message 1116 outside it.
TEST(DecEntier, TruncatesInsideTheRangeAndRefusesOutside) {
  struct Cas {
    double x;
    bool ok;
    std::int32_t n;
  } cas[] = {
      {0.0, true, 0},
      {-0.9, true, 0},
      {12.7, true, 12},
      {2147483647.0, true, 2147483647},
      {2147483647.99, true, 2147483647},
      {-2147483648.0, true, -2147483647 - 1},
      {-2147483648.99, true, -2147483647 - 1},
      {2147483648.0, false, 0},
      {-2147483649.0, false, 0},
      {1e300, false, 0},
      {-1e300, false, 0},
      {std::numeric_limits<double>::infinity(), false, 0},
      {std::numeric_limits<double>::quiet_NaN(), false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.x);
    std::int32_t n = 99;
    testing::internal::CaptureStdout();
    EXPECT_EQ(DEC_ENTIER(c.x, n, "noeud"), c.ok);
    const std::string s = testing::internal::GetCapturedStdout();
    EXPECT_EQ(n, c.n);
    if (c.ok)
      EXPECT_EQ(s, "");
    else
      EXPECT_EQ(s.rfind(" erreur : nombre entier hors limites : noeud ", 0), 0u) << s;
  }
  std::int32_t n = 0;
  testing::internal::CaptureStdout();
  DEC_ENTIER(2147483648.0, n);
  EXPECT_EQ(testing::internal::GetCapturedStdout().rfind(" erreur : nombre entier hors limites : 2147483648\n", 0), 0u);
}

TEST_F(Jetons, ExtractionIsNotAvailableUntilInstalled) {
  testing::internal::CaptureStdout();
  auto j = tous("noeud extraire depla 1 2\nbarre\n");
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(genres(j), "mfmfF") << "the item is reported and its line skipped";
  EXPECT_NE(sortie.find("extraction de resultats non disponible"), std::string::npos);
  // Installed: the routine runs with the item consumed, and the command goes on.
  int appels = 0;
  DEC_JETON_MOD::DEC_FIXER_EXTRACTION([&](CAR_MOD::TabCar&, VUES::VueV, VUES::VueK, VUES::VueV, VUES::VueK, int& ier) {
    ++appels;
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    int st = 0;
    DEC_JETON_MOD::DEC_LIRE_JETON(st);  // takes its own number
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    ier = 0;
  });
  j = tous("noeud extraire 5 3\n");
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(genres(j), "mnfF");
  EXPECT_EQ(j[1].valeur, 3);
  // A failed extraction has said why: the command goes on. Any other status
  // stops the reading and is returned.
  int statut = DEC_JETON_MOD::DEC_EXTRACTION_ECHOUEE;
  DEC_JETON_MOD::DEC_FIXER_EXTRACTION([&](CAR_MOD::TabCar&, VUES::VueV, VUES::VueK, VUES::VueV, VUES::VueK, int& ier) {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    int st = 0;
    DEC_JETON_MOD::DEC_LIRE_JETON(st);
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    ier = statut;
  });
  j = tous("noeud extraire 5 3\n");
  EXPECT_EQ(genres(j), "mnfF");
  statut = 1000;
  entree("extraire 5 3\n");
  int ier = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
  EXPECT_EQ(ier, 1000);
  DEC_JETON_MOD::DEC_FIXER_EXTRACTION(nullptr);
}

TEST_F(Jetons, ListsOfNumbersRangesExpressionsAndNamedLists) {
  struct Cas {
    const char* texte;
    std::vector<double> valeurs;
    int reste;  // kind of the token left pending
  } cas[] = {
      {"1, 2 ,5\n", {1, 2, 5}, JETON_FIN_LIGNE},
      {"1 2 5\n", {1}, JETON_NOMBRE},
      {"1 a 3 5 6\n", {1, 2, 3}, JETON_NOMBRE},
      {"1 a 4\n", {1, 2, 3, 4}, JETON_FIN_LIGNE},
      {"10 a 4 pas -3\n", {10, 7, 4}, JETON_FIN_LIGNE},
      {"1 a 2 pas 0.5 , 7\n", {1, 1.5, 2, 7}, JETON_FIN_LIGNE},
      {"3 a 3\n", {3}, JETON_FIN_LIGNE},
      {"(1+1) a (2*2) noeud\n", {2, 3, 4}, JETON_MOT},
      {"4, 5,6 'texte'\n", {4, 5, 6}, JETON_TEXTE},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    std::int32_t nb = -1;
    EXPECT_EQ(lire_liste(c.texte, nb), 0);
    EXPECT_EQ(liste(), c.valeurs);
    EXPECT_EQ(nb, int(c.valeurs.size()));
    EXPECT_EQ(DEC_NB_MOTS_EN_ATTENTE, 1);
    EXPECT_EQ(DEC_ETAT_LECTEUR.type, c.reste);
  }
  // Named lists, which live in the base: test_listes_nommees.cpp.
}

// A step that no double holds exactly: (v2 - v1) / step falls just below the
// whole count ((0.3 - 0) / 0.1 = 2.9999999999999996), which must still reach
// v2. Counts by hand: 0, 0.1, 0.2, 0.3 is four values.
TEST_F(Jetons, AStepNotExactInBinaryStillReachesTheEndOfTheRange) {
  struct Cas {
    const char* texte;
    int nb;
    double dernier;
  } cas[] = {
      {"0 a 0.3 pas 0.1\n", 4, 0.3},    {"0 a 0.7 pas 0.1\n", 8, 0.7},   {"0.1 a 0.7 pas 0.2\n", 4, 0.7},
      {"1 a 0.4 pas -0.2\n", 4, 0.4},   {"0.3 a 0 pas -0.1\n", 4, 0.0},  {"0 a 2.3 pas 0.1\n", 24, 2.3},
      {"0 a 1 pas 0.1\n", 11, 1.0},     {"0 a 0.35 pas 0.1\n", 4, 0.3},  {"0 a 0.9 pas 0.3\n", 4, 0.9},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    std::int32_t nb = -1;
    EXPECT_EQ(lire_liste(c.texte, nb), 0);
    EXPECT_EQ(nb, c.nb);
    const auto v = liste();
    ASSERT_EQ(v.size(), size_t(c.nb));
    EXPECT_NEAR(v.back(), c.dernier, 1e-12);
  }
}

TEST_F(Jetons, ListErrors) {
  struct Cas {
    const char* texte;
    int erreur;
  } cas[] = {
      {"1 a\n", ERR_LISTE},
      {"1 a 5 pas 0\n", ERR_LISTE},
      {"1 a 5 pas -1\n", ERR_LISTE},
      {"1 a 100\n", ERR_LISTE_PLEINE},  // the area holds 50
      {"1 a 1e9\n", ERR_LISTE_PLEINE},
      {"$inconnue\n", ERR_LISTE_NOMMEE},
      {"1, noeud\n", ERR_LISTE},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    std::int32_t nb = -1;
    EXPECT_EQ(lire_liste(c.texte, nb), c.erreur);
    EXPECT_EQ(nb, 0);
    EXPECT_EQ(DEC_ETAT_LECTEUR.nb_liste, 0);
  }
}

TEST_F(Jetons, EndOfConsoleInputRepeats) {
  const auto j = tous("noeud");
  EXPECT_EQ(genres(j), "mfF");
  EXPECT_EQ(suivant().type, JETON_FIN_ENTREE);
  EXPECT_EQ(suivant().type, JETON_FIN_ENTREE);
}

TEST_F(Jetons, CountsEveryTokenRead) {
  const int avant = DEC_ETAT_LECTEUR.compteur_jetons;
  tous("noeud 1 2 3 'a'\n");
  EXPECT_EQ(DEC_ETAT_LECTEUR.compteur_jetons - avant, 7);
}

}  // namespace

// The command loop's reader: the next command word, whatever lies between
// commands (ends of line, comments, numbers, tokens in error) passed over,
// the tokens other than ends of line handed to the caller, which may skip
// their line as the principal decoder does.
TEST_F(Jetons, NextCommandWordPassesOverWhatLiesBetweenCommands) {
  struct Cas {
    const char* id;
    const char* texte;
    bool sauter;           // the caller skips the line of a token outside a command
    const char* mots;      // first letters of the command words returned
    const char* hors;      // kinds of the tokens handed to the caller
  } const cas[] = {
      {"kept lines", "\n! note\nnoeud 1 2\n12 barre\n#\n\nbarre\n", false, "nbb", "nnne"},
      {"lines skipped", "noeud 1 2 barre\n12 barre\nbarre\n", true, "nb", "nn"},
      {"nothing but ends", "\n\n! rien\n", false, "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    entree(c.texte);
    std::string mots, hors;
    const auto hors_commande = [&] {
      hors += " nmtl.fFes"[size_t(DEC_ETAT_LECTEUR.type)];
      if (c.sauter) DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    };
    int ier = -1;
    for (int garde = 0; garde < 20; ++garde) {
      if (!DEC_JETON_MOD::DEC_COMMANDE_SUIVANTE(CAR_MOD::CAR, bloc.VA(), bloc.KA(), {}, {}, ier, hors_commande)) break;
      ASSERT_EQ(DEC_ETAT_LECTEUR.type, JETON_MOT);
      mots += DEC_ETAT_LECTEUR.code == code("NOEUD") ? 'n' : DEC_ETAT_LECTEUR.code == code("BARRE") ? 'b' : '?';
      DEC_NB_MOTS_EN_ATTENTE = 0;  // the command takes its word
    }
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(mots, c.mots);
    EXPECT_EQ(hors, c.hors);
    EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_FIN_ENTREE);
    EXPECT_EQ(DEC_NB_MOTS_EN_ATTENTE, 0);
  }
}
