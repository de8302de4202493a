// The message routine: text selection by parameter and by status, severity,
// channels, context lines, counters, and the error file.
#include "Edition/QORERR_MOD.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "Base/TEXTE_MOD.hpp"
#include "Edition/QORERR_CATALOGUE.hpp"
#include "autres/UNITES_MOD.hpp"

using namespace QORERR_MOD;
namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh empty directory with a fresh message state.
class QORERR : public ::testing::Test {
 protected:
  void SetUp() override {
    ancien_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("qor_qorerr_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    QOR_FERMER_FICH_ERREUR();
    QORERR_EFFACER_CONTEXTE();
    QORERR_RAZ_COMPTEURS();
    QORERR_FIXER_MODE(MODE_NORMAL);
  }
  void TearDown() override {
    QOR_FERMER_FICH_ERREUR();
    fs::current_path(ancien_);
    fs::remove_all(dir_);
  }
  static std::string CONSOLE(int numero, int param, int statut) {
    ::testing::internal::CaptureStdout();
    int ier = statut;
    QORERR_MOD::QORERR(numero, param, ier);
    EXPECT_EQ(ier, 0) << "the status is always 0 on return";
    return ::testing::internal::GetCapturedStdout();
  }
  fs::path ancien_, dir_;
};

struct Cas {
  int numero, param, statut;
  const char* premiere_ligne;  // nullptr: nothing printed
  int severite;
};

}  // namespace

// Texts chosen by the parameter, by the status value, by both, and the
// values that choose none.
TEST_F(QORERR, SelectsTheTextByParameterAndByStatus) {
  const Cas cas[] = {
      // by parameter
      {1047, 1, 0, " erreur : espace memoire insuffisant (zone primaire)", SEV_ERREUR},
      {1047, 3, 0, " attention : enveloppe de reactions non valables si les reactions d appuis sont non concomittantes", SEV_ATTENTION},
      {1047, 7, 0, " erreur : ecriture des resultats, erreur de syntaxe", SEV_ERREUR},
      {1114, 1, 0, " attention : destruction impossible du projet courant ", SEV_ATTENTION},
      {1204, 2, 0, nullptr, SEV_AUCUNE},
      {1076, 3, 9, " erreur : lecture dans la base de donnees", SEV_ERREUR},
      {1076, 15, 0, " erreur : graphique, verifier les donnees demandees ", SEV_ERREUR},
      // by status, the parameter printed
      {2021, 10, 10, " attention : barre :        10 non definie", SEV_ATTENTION},
      {2021, 7, 7, nullptr, SEV_AUCUNE},
      {2012, 5, 3, " erreur : abscisses du chargement de la barre :          5 exterieures a la barre", SEV_ERREUR},
      {2012, 5, 9, nullptr, SEV_AUCUNE},
      {1107, 0, 5, " attention : nom de projet vide", SEV_ATTENTION},
      {2126, 4, 13, " attention  : Calcul au feu non permis avec l option 2D/3D choisie, charge incendie :         4", SEV_ATTENTION},
      {2176, 9, 14, " erreur     : nombre maximum d'itération :         9 atteint", SEV_ATTENTION},
      {2017, 0, 7, " erreur : Dispositif precontrainte", SEV_ATTENTION},
      // by both
      {3013, 1, 2, " attention, mode propre : resolution impossible : verifier stabilite : masse ou rigidite ou appui ", SEV_ERREUR},
      {3013, 1, 5, " erreur : mode propre ", SEV_ERREUR},
      {3013, 2, 12, " attention, mode propre   12 non convergence : masse modale generalisee /=1 ", SEV_ATTENTION},
      {3014, 6, 2, " attention, mode critique nombre iteration max depasse", SEV_ATTENTION},
      {3016, 3, 7, " attention, calcul temporel : convois       7 en BD", SEV_ATTENTION},
      {3010, 1, -12, " erreur : caracteristiques R.D.M. de la barre :        12 incorrectes", SEV_ERREUR},
      {3010, 1, 99, nullptr, SEV_AUCUNE},
      {3010, 2, 1, " erreur : message non repertorie ier1,ier2,ier,icode 3010    2  1  0", SEV_ERREUR},
      // kind words, two numbers
      {1059, 2, 17, " attention :  combinaison :        17 : extrema et concomitances aux noeuds et barres", SEV_ATTENTION},
      {1049, 9, 4, " attention : les resultats barres      :         4 ne sont pas en base de donnees.", SEV_ATTENTION},
      {1049, 16, 4, nullptr, SEV_AUCUNE},
      {1049, 20, 4, " attention : les resultats ressort nl  :         4 ne sont pas en base de donnees.", SEV_ATTENTION},
      {2006, 3, 41, " erreur : cable :         3 barre :        41 mauvaise definition des sections d'etude de deplacement", SEV_ERREUR},
      {1994, 2, 77, " attention : structure potentiellement instable, noeud:         77 - degre liberte:         2", SEV_ATTENTION},
      // texts mended: spellings, accents in the single-byte text, the
      // longer kind word printed whole
      {1056, 1, 3, " attention : les resultats chargement  :         3 sont incompatibles avec les extrema calcules", SEV_ATTENTION},
      {1049, 13, 2, " attention : les resultats mode critique :         2 ne sont pas en base de donnees.", SEV_ATTENTION},
      {1200, 8, 6, " erreur, caracteristiques de la barre          6 non definies", SEV_ERREUR},
      {1042, 5, 4, " attention  : chargement :         4  non pris en compte - definition circulaire", SEV_ATTENTION},
      {1101, 2, 5, " erreur : precontrainte :         2 : perte instantanee > contrainte de mise en tension ", SEV_ERREUR},
      {3018, 1, 2, " erreur, calcul temporel : nombre de modes calculés insuffisant", SEV_ERREUR},
      {2010, 7, 9, " erreur : barre :         7 section incendie non definie ou non calculable", SEV_ERREUR},
      // the transverse cut, by its status
      {3000, 7, 2, " erreur : coupe transversale : barre :         7 non definie ou geometrie illisible", SEV_ERREUR},
      {3000, 7, 3, " erreur : coupe transversale : barre :         7 abscisse hors de la barre", SEV_ERREUR},
      {3000, 7, 9, " erreur : coupe transversale : barre :         7 un cable traverse la section plusieurs fois", SEV_ERREUR},
      {3000, 7, 4, " erreur : coupe transversale : barre :         7 coupe impossible, code :    4", SEV_ERREUR},
      // a number wider than its field printed whole, and numbers without texts
      {2153, -1234567890, 0, " erreur     : barre :-1234567890", SEV_ERREUR},
      {2242, -2147483647 - 1, 0, " attention : cas d'incendie :-2147483648 non defini : non calcule", SEV_ATTENTION},
      {2239, 4, 1, " erreur : message non repertorie ier1,ier2,ier,icode 2239    4  1  0", SEV_ERREUR},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.numero) + "/" + std::to_string(c.param) + "/" + std::to_string(c.statut));
    std::string lignes;
    int sev = -1;
    const bool imprime = QORERR_TEXTE(c.numero, c.param, c.statut, {}, lignes, sev);
    EXPECT_EQ(sev, c.severite);
    const std::string sortie = CONSOLE(c.numero, c.param, c.statut);
    if (!c.premiere_ligne) {
      EXPECT_FALSE(imprime);
      EXPECT_EQ(sortie, "");
      continue;
    }
    EXPECT_TRUE(imprime);
    // The console is UTF-8; compare with the text as written.
    const std::string premiere = sortie.substr(0, sortie.find('\n'));
    if (c.numero == 2153) {
      EXPECT_EQ(premiere.substr(0, std::string_view(c.premiere_ligne).size()), c.premiere_ligne);
    } else {
      EXPECT_EQ(premiere, c.premiere_ligne);
    }
  }
}

TEST_F(QORERR, CatalogueFieldsAndSeveritiesAreWellFormed) {
  const std::regex champ(R"(\{([PSNK][0-9]+|T|V5|R)\})");
  ASSERT_FALSE(QORERR_CATALOGUE::TOUTES().empty());
  for (const auto& e : QORERR_CATALOGUE::TOUTES()) {
    std::string f = e.format;
    SCOPED_TRACE(std::to_string(e.numero) + ": " + f);
    std::string reste = std::regex_replace(f, champ, "");
    EXPECT_EQ(reste.find_first_of("{}"), std::string::npos);
    EXPECT_LE(e.pmin, e.pmax);
    EXPECT_LE(e.smin, e.smax);
    if (!f.empty() && f != "{R}" && e.severite == 0) {
      EXPECT_TRUE(f.rfind("erreur", 0) == 0 || f.rfind("attention", 0) == 0);
    }
    // Windows-1252 inside, no UTF-8: test_encodage_sources.cpp.
  }
}

TEST_F(QORERR, DatabaseFailuresAddTheEngineCode) {
  QORERR_FIXER_SOURCE_CODE_VELD([] { return 14; });
  const std::string s = CONSOLE(2012, 0, 2);
  EXPECT_EQ(s.substr(0, s.find(" ---")),
            " erreur : ecriture/lecture dans la base de donnees\n erreur : code retour de VELD :   14\n");
  const std::string t = CONSOLE(2012, 0, 1);  // not a database failure
  EXPECT_EQ(t.find("VELD"), std::string::npos);
  QORERR_FIXER_SOURCE_CODE_VELD(nullptr);
}

// After its text a message shows the line at fault and the context line
// "--- Ligne :" I6 " action :" I5 " ---", headed by the data file when the
// line comes from one; no line, no context.
TEST_F(QORERR, ContextLinesFollowTheMessage) {
  QORERR_FIXER_COMMANDE("noeud 12 x 3 y");
  QORERR_FIXER_LIGNE(14);
  QORERR_FIXER_ACTION(3);
  EXPECT_EQ(CONSOLE(1065, 0, 0),
            " erreur : angle de vue, erreur de syntaxe\n"
            " noeud 12 x 3 y\n"
            " --- Ligne :    14 action :    3 ---\n");
  QORERR_FIXER_FICHIER("appuis.qor");
  EXPECT_EQ(CONSOLE(1065, 0, 0),
            " erreur : angle de vue, erreur de syntaxe\n"
            " noeud 12 x 3 y\n"
            " --- Fichier : appuis.qor --- Ligne :    14 action :    3 ---\n");
  QORERR_EFFACER_CONTEXTE();
  EXPECT_EQ(CONSOLE(1065, 0, 0), " erreur : angle de vue, erreur de syntaxe\n");
}

// The reader's source names the line unless a context was set since the
// reader's last line; control characters of a data line are shown, not sent.
TEST_F(QORERR, TheReadersSourceNamesTheLineUntilAContextIsSet) {
  QORERR_FIXER_SOURCE_LIGNE([](LigneSource& l) {
    l = LigneSource{"lu.qor", 7, "barre 1 \x1b[2J 2"};
    return true;
  });
  EXPECT_EQ(CONSOLE(1065, 0, 0),
            " erreur : angle de vue, erreur de syntaxe\n"
            " barre 1 ^[[2J 2\n"
            " --- Fichier : lu.qor --- Ligne :     7 action :    0 ---\n");
  QORERR_FIXER_LIGNE(3);
  QORERR_FIXER_COMMANDE("instruction");
  EXPECT_EQ(CONSOLE(1065, 0, 0), " erreur : angle de vue, erreur de syntaxe\n instruction\n --- Ligne :     3 action :    0 ---\n");
  QORERR_REPRENDRE_SOURCE();
  EXPECT_NE(CONSOLE(1065, 0, 0).find("lu.qor"), std::string::npos);
  QORERR_FIXER_SOURCE_LIGNE(nullptr);
}

// The error file keeps its first messages; past the limit it says how many
// more there were, before the pass summary and again when it closes. The
// console shows them all.
TEST_F(QORERR, TheErrorFileStopsCopyingAfterItsLimit) {
  int ier = -1;
  QOR_OUVRIR_FICH_ERREUR("flot.err", false, ier);
  ASSERT_EQ(ier, 0);
  const int n = QORERR_MAX_MESSAGES_FICHIER + 25;
  ::testing::internal::CaptureStdout();
  for (int i = 0; i < n; ++i) {
    int s = 0;
    QORERR_MOD::QORERR(1114, 2, s);
  }
  QORERR_BILAN_PASSE(0);
  for (int i = 0; i < 3; ++i) {
    int s = 0;
    QORERR_MOD::QORERR(1114, 2, s);
  }
  const std::string console = ::testing::internal::GetCapturedStdout();
  QOR_FERMER_FICH_ERREUR();
  auto compter = [](const std::string& t, const std::string& quoi) {
    size_t k = 0;
    for (size_t p = t.find(quoi); p != std::string::npos; p = t.find(quoi, p + 1)) ++k;
    return k;
  };
  EXPECT_EQ(compter(console, "erreur de syntaxe commande : detruire"), size_t(n + 3));
  std::ifstream f("flot.err");
  const std::string fichier((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(compter(fichier, "erreur de syntaxe commande : detruire"), size_t(QORERR_MAX_MESSAGES_FICHIER));
  const size_t omis = fichier.find(" attention :         25 messages de plus, non repris dans ce fichier\n");
  ASSERT_NE(omis, std::string::npos) << fichier;
  EXPECT_LT(omis, fichier.find("Nombre de messages d'attention"));
  EXPECT_NE(fichier.find(" attention :          3 messages de plus, non repris dans ce fichier\n"), std::string::npos);
  EXPECT_EQ(QORERR_NB_ERREURS(), n + 3) << "every message counts, copied or not";
}

// An accented message reaches the console and the error file in UTF-8, each
// "é" as its two bytes C3 A9, once: never "Ã©" (C3 83 C2 A9), never the
// single byte E9 of the text inside.
TEST_F(QORERR, AccentsReachTheConsoleAndTheErrorFileOnceInUtf8) {
  int ier = -1;
  QOR_OUVRIR_FICH_ERREUR("accents.err", false, ier);
  ASSERT_EQ(ier, 0);
  ::testing::internal::CaptureStdout();
  int s = 7;
  QORERR_MOD::QORERR(2159, 1, s);  // "température de la section ... non calculée"
  s = 14;
  QORERR_MOD::QORERR(2156, 5, s);  // "nombre maximum d'itération"
  const std::string console = ::testing::internal::GetCapturedStdout();
  QOR_FERMER_FICH_ERREUR();
  std::ifstream f("accents.err");
  const std::string fichier((std::istreambuf_iterator<char>(f)), {});
  for (const std::string* t : {&console, &fichier}) {
    SCOPED_TRACE(*t);
    EXPECT_NE(t->find(" attention  : temp\xc3\xa9rature de la section :         7 non calcul\xc3\xa9"
                      "e pour l'incendie :         1\n"),
              std::string::npos);
    EXPECT_NE(t->find(" erreur     : nombre maximum d'it\xc3\xa9ration :         5 atteint\n"), std::string::npos);
    EXPECT_EQ(t->find("\xc3\x83"), std::string::npos);
    EXPECT_EQ(t->find("\xe9"), std::string::npos);
  }
}

TEST_F(QORERR, LoadCaseContextHeadsTheFirstSyntaxMessageOnly) {
  QORERR_FIXER_NUM_CONTEXTE(-7);
  const std::string s1 = CONSOLE(1043, 39, 0);
  EXPECT_EQ(s1.substr(0, s1.find('\n')), " erreur : definition du phasage :         7");
  EXPECT_EQ(QORERR_NB_ERREURS(), 1);
  const std::string s2 = CONSOLE(1043, 39, 0);
  EXPECT_EQ(s2, "");  // no text of its own, context already given
  EXPECT_EQ(QORERR_NB_ERREURS(), 2) << "a text-less error entry still counts";
}

TEST_F(QORERR, CountsWarningsAndErrorsPerPassAndPerRun) {
  CONSOLE(1114, 1, 0);  // warning
  CONSOLE(1114, 2, 0);  // error
  CONSOLE(1204, 2, 0);  // nothing
  EXPECT_EQ(QORERR_NB_ATTENTIONS_PASSE(), 1);
  EXPECT_EQ(QORERR_NB_ERREURS_PASSE(), 1);
  ::testing::internal::CaptureStdout();
  QORERR_BILAN_PASSE(0);
  const std::string bilan = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(bilan.find("Nombre de messages d'erreur    :     1"), std::string::npos) << bilan;
  EXPECT_EQ(QORERR_NB_ERREURS_PASSE(), 0);
  EXPECT_EQ(QORERR_NB_ERREURS(), 1);
  QORERR_FIXER_MODE(MODE_SILENCIEUX);
  EXPECT_EQ(CONSOLE(1114, 2, 5), "");
  EXPECT_EQ(QORERR_NB_ERREURS(), 1);
}

// A call whose values select no text prints and counts nothing, and is
// kept (the number, the parameter, the status): a run that stops after it
// with no error of its own says which message went unsaid.
TEST_F(QORERR, ACallThatSelectsNoTextIsKept) {
  const std::uint64_t avant = QORERR_NB_SANS_TEXTE();
  EXPECT_FALSE(QORERR_A_TEXTE(3009, 20, 0));
  EXPECT_TRUE(QORERR_A_TEXTE(3009, 0, 20));
  EXPECT_EQ(CONSOLE(3009, 20, 0), "");
  EXPECT_EQ(QORERR_NB_ERREURS(), 0);
  EXPECT_EQ(QORERR_NB_SANS_TEXTE(), avant + 1);
  const AppelSansTexte m = QORERR_DERNIER_SANS_TEXTE();
  EXPECT_EQ(m.numero, 3009);
  EXPECT_EQ(m.param, 20);
  EXPECT_EQ(m.statut, 0);
  EXPECT_NE(CONSOLE(3009, 0, 20).find("erreur : discontinuite dans le tablier"), std::string::npos);
  EXPECT_EQ(QORERR_NB_SANS_TEXTE(), avant + 1);
}

TEST_F(QORERR, NoErrorFileMeansNoStrayFile) {
  CONSOLE(1114, 2, 0);
  EXPECT_FALSE(fs::exists("fort.65"));
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(QORERR, ErrorFileGetsItsHeadingThenTheMessages) {
  int ier = -1;
  QOR_OUVRIR_FICH_ERREUR("erreurs.txt", false, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(QORERR_ETAT_FICH_ERREUR(), FICH_ERREUR_OUVERT);
  CONSOLE(2139, 3, 10);
  QORERR_SUPPRIMER_ATTENTIONS(CANAL_FICHIER, true);
  CONSOLE(1114, 1, 0);  // warning kept off the file
  QORERR_SUPPRIMER_ATTENTIONS(CANAL_FICHIER, false);
  QOR_FERMER_FICH_ERREUR();
  EXPECT_EQ(QORERR_ETAT_FICH_ERREUR(), FICH_ERREUR_FERME);
  std::ifstream f("erreurs.txt");
  std::string tout((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(tout,
            " RAPPEL DES MESSAGES D'ERREUR\n"
            " erreur     : problème résolution d'un problème de diffusion (condition CFL)          3\n");
  // Reopened for appending after a run: no second heading.
  QOR_OUVRIR_FICH_ERREUR("erreurs.txt", true, ier);
  CONSOLE(1065, 0, 0);
  QOR_FERMER_FICH_ERREUR();
  std::ifstream g("erreurs.txt");
  std::string tout2((std::istreambuf_iterator<char>(g)), {});
  EXPECT_EQ(tout2.find("RAPPEL", 10), std::string::npos);
  EXPECT_NE(tout2.find("angle de vue"), std::string::npos);
}

// A list of numbers for a message: sorted, each once, each run of
// consecutive numbers folded into its range, never cut ("1 A 32" for 1 to
// 32, not "1 A 20 ... (32 en tout)"); a long list shows its first pieces
// (a number alone or a range), 20 by default, then the count of its numbers.
TEST(ListeNumeros, RunsAreFoldedAndTheCutCountsPieces) {
  const auto suite = [](std::int32_t de, std::int32_t a, std::int32_t pas = 1) {
    std::vector<std::int32_t> v;
    for (std::int32_t n = de; n <= a; n += pas) v.push_back(n);
    return v;
  };
  const auto joints = [](std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::string vingt_paires;  // 1 A 2, 4 A 5, ... 58 A 59
  for (int k = 0; k < 20; ++k)
    vingt_paires += (k ? ", " : "") + std::to_string(3 * k + 1) + " A " + std::to_string(3 * k + 2);
  std::vector<std::int32_t> paires;
  for (int k = 0; k < 21; ++k) paires.push_back(3 * k + 1), paires.push_back(3 * k + 2);
  std::string vingt_isoles;  // 2, 4, ... 40
  for (int n = 2; n <= 40; n += 2) vingt_isoles += (n > 2 ? ", " : "") + std::to_string(n);
  struct Cas {
    const char* nom;
    std::vector<std::int32_t> numeros;
    std::size_t montres;
    std::string attendu;
  };
  const Cas cas[] = {
      {"vide", {}, 20, ""},
      {"un", {5}, 20, "5"},
      {"desordre et doubles", {3, 1, 2, 2, 7}, 20, "1 A 3, 7"},
      {"une suite de 32", suite(1, 32), 20, "1 A 32"},
      {"une suite de 32 a l'envers", {32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                     12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 20, "1 A 32"},
      {"une suite et un isole", joints(suite(1, 32), {40}), 20, "1 A 32, 40"},
      {"25 isoles", suite(2, 50, 2), 20, vingt_isoles + " ... (25 en tout)"},
      {"20 paires", std::vector<std::int32_t>(paires.begin(), paires.end() - 2), 20, vingt_paires},
      {"21 paires", paires, 20, vingt_paires + " ... (42 en tout)"},
      {"trois montres", {1, 2, 3, 5, 7, 8, 10}, 3, "1 A 3, 5, 7 A 8 ... (7 en tout)"},
      {"aux bornes", {2147483647, 2147483646, -2147483647 - 1}, 20, "-2147483648, 2147483646 A 2147483647"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(QORERR_LISTE_NUMEROS_COUPEE(c.numeros, c.montres), c.attendu);
    if (c.attendu.find("...") == std::string::npos) {
      EXPECT_EQ(QORERR_LISTE_NUMEROS(c.numeros), c.attendu);
    }
  }
}
