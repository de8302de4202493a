// The input stack: the reading command, nested data files, their ends, the
// depth limit, missing files, and reopening after a run.
#include <filesystem>
#include <fstream>

#include "Edition/QORERR_MOD.hpp"
#include "LECTEUR_ESSAI.hpp"

using namespace DEC_MOD;
namespace fs = std::filesystem;

namespace {

class Pile : public essai::Lecteur {
 protected:
  fs::path dossier;
  void SetUp() override {
    essai::Lecteur::SetUp();
    dossier = fs::temp_directory_path() / ("qor_pile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dossier);
  }
  void TearDown() override {
    essai::Lecteur::TearDown();
    fs::remove_all(dossier);
  }
  std::string fichier(const std::string& nom, const std::string& contenu) {
    const fs::path p = dossier / nom;
    std::ofstream(p, std::ios::binary) << contenu;
    return p.string();
  }
  // Runs the reading command when the next token is its keyword; returns the
  // next other token.
  essai::Jeton suivant_avec_lire(int& ier_lire) {
    for (;;) {
      int ier = 0;
      DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
      if (DEC_ETAT_LECTEUR.type == JETON_MOT && DEC_ETAT_LECTEUR.code == 1100) {
        DEC_LECTEUR_MOD::DEC_COMMANDE_LIRE(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier_lire);
        continue;
      }
      return suivant();
    }
  }
  // Words and numbers of the whole input, "|" for ends of lines.
  std::string lire_tout(int& ier_lire) {
    std::string s;
    for (int i = 0; i < 200; ++i) {
      const auto j = suivant_avec_lire(ier_lire);
      if (j.type == JETON_FIN_ENTREE) break;
      if (j.type == JETON_FIN_LIGNE)
        s += "|";
      else
        s += j.texte + " ";
    }
    return s;
  }
};

TEST_F(Pile, NestedFilesAreReadInOrder) {
  const std::string b = fichier("b.qor", "noeud 2\nbarre 3\n");
  const std::string a = fichier("a.qor", "noeud 1\nlire '" + b + "' noeud 99\nappui 4\n");
  entree("lire '" + a + "'\nfin\n");
  int ier = 0;
  EXPECT_EQ(lire_tout(ier), "noeud 1 |noeud 2 |barre 3 |appui 4 |fin |");
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(DEC_LECTEUR_MOD::DEC_NB_NIVEAUX(), 1);
}

TEST_F(Pile, LineNumbersFollowTheFileOnTop) {
  const std::string a = fichier("a.qor", "\nnoeud 1\n\nbarre\n");
  entree("lire '" + a + "'\n");
  int ier = 0;
  std::int32_t num = 0;
  suivant_avec_lire(ier);  // the empty first line
  auto j = suivant_avec_lire(ier);
  EXPECT_EQ(j.code, 6);
  QOR_NUMLIGNEFICHLECTURE(num, bloc.KA());
  EXPECT_EQ(num, 2);
  while (j.code != 20) j = suivant_avec_lire(ier);
  QOR_NUMLIGNEFICHLECTURE(num, bloc.KA());
  EXPECT_EQ(num, 4);
}

TEST_F(Pile, QuotesInPathsAreSafe) {
  const std::string a = fichier("l'appui.qor", "noeud 7\n");
  entree("lire " + DEC_LECTEUR_MOD::DEC_CITER(a) + "\n");
  int ier = 0;
  EXPECT_EQ(lire_tout(ier), "noeud 7 |");
  EXPECT_EQ(DEC_LECTEUR_MOD::DEC_CITER("a'b"), "'a''b'");
}

TEST_F(Pile, FileExistenceTakesTheGivenLengthWithoutTrailingBlanks) {
  const std::string a = fichier("la.qor", "");
  struct Cas {
    std::string nom;
    int lg;
    bool existe;
  } cas[] = {{a, int(a.size()), true},
             {a + "   ", int(a.size()) + 3, true},
             {a + "xyz", int(a.size()), true},
             {a + "xyz", int(a.size()) + 3, false},
             {a, int(a.size()) - 1, false},
             {dossier.string(), int(dossier.string().size()), false},  // a directory is no file
             {"", 0, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom + " " + std::to_string(c.lg));
    bool existe = !c.existe;
    QOR_EXISTENCEFICHIER(c.lg, c.nom, existe);
    EXPECT_EQ(existe, c.existe);
  }
}

TEST_F(Pile, TheDrawingModesReadingLineEndsItsNameWithABlank) {
  // "lire '" + name + one blank + "'", as the file menu builds it.
  const std::string a = fichier("menu.qor", "noeud 3\n");
  entree("lire '" + a + " '\n");
  int ier = -1;
  EXPECT_EQ(lire_tout(ier), "noeud 3 |");
  EXPECT_EQ(ier, 0);
}

TEST_F(Pile, AMissingFileIsReportedAndReadingGoesOn) {
  testing::internal::CaptureStdout();
  entree("lire '" + (dossier / "absent.qor").string() + "' noeud\nbarre\n");
  int ier = 0;
  const std::string lu = lire_tout(ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, ERR_FICHIER_ABSENT);
  EXPECT_EQ(lu, "barre |") << "the rest of the command's line is dropped";
  EXPECT_NE(sortie.find("fichier non trouve"), std::string::npos) << sortie;
}

TEST_F(Pile, ReadingWithoutAPathIsASyntaxError) {
  testing::internal::CaptureStdout();
  entree("lire noeud\nbarre\n");
  int ier = 0;
  const std::string lu = lire_tout(ier);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, ERR_MOT_INATTENDU);
  EXPECT_EQ(lu, "barre |");
}

TEST_F(Pile, TooDeepANestingIsRefused) {
  // A file that reads itself: the stack holds the console and three files.
  const fs::path p = dossier / "boucle.qor";
  fichier("boucle.qor", "noeud\nlire '" + p.string() + "'\n");
  testing::internal::CaptureStdout();
  entree("lire '" + p.string() + "'\nbarre\n");
  int ier = 0;
  const std::string lu = lire_tout(ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, ERR_PILE_PLEINE);
  EXPECT_EQ(lu, "noeud |noeud |noeud |barre |");
  EXPECT_NE(sortie.find("hauteur de la pile des fichier insuffisante"), std::string::npos) << sortie;
}

TEST_F(Pile, LongLinesInAFileAreReportedWithTheirLineNumber) {
  const std::string a = fichier("long.qor", "noeud 1\n" + std::string(250, 'x') + "\nbarre 2\n");
  testing::internal::CaptureStdout();
  entree("lire '" + a + "'\n");
  int ier = 0;
  const std::string lu = lire_tout(ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(lu, "noeud 1 |barre 2 |");
  EXPECT_NE(sortie.find("ligne trop longue"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("2"), std::string::npos);
}

// The long line is the one the message names, shown by its start; the line
// before it is not quoted.
TEST_F(Pile, ATooLongLineIsTheLineTheMessageNames) {
  const std::string a = fichier("long2.qor", "noeud 1\nbarre " + std::string(250, 'y') + "\nbarre 2\n");
  testing::internal::CaptureStdout();
  entree("lire '" + a + "'\n");
  int ier = 0;
  lire_tout(ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find(" ligne trop longue : 256 caracteres pour 200\n barre " + std::string(54, 'y') +
                        " ...\n --- Fichier : " + a + " --- Ligne :     2 action :    0 ---\n"),
            std::string::npos)
      << sortie;
  EXPECT_EQ(sortie.find(" noeud 1\n"), std::string::npos) << sortie;
}

// Line ends of every kind and a byte-order mark: LF, CR LF, a lone CR (an
// old Mac file), a mark before the first word.
TEST_F(Pile, LineEndsOfEveryKindAndAByteOrderMark) {
  struct Cas {
    const char* nom;
    std::string contenu;
  } cas[] = {
      {"lf.qor", "\xEF\xBB\xBFnoeud 1\nbarre 2\n"},
      {"crlf.qor", "\xEF\xBB\xBFnoeud 1\r\nbarre 2\r\n"},
      {"cr.qor", "noeud 1\rbarre 2\r"},
      {"cr_sans_fin.qor", "noeud 1\rbarre 2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string a = fichier(c.nom, c.contenu);
    entree("lire '" + a + "'\n");
    int ier = 0;
    EXPECT_EQ(lire_tout(ier), "noeud 1 |barre 2 |");
    EXPECT_EQ(ier, 0);
  }
}

// A reopening after a run counts lines as the first reading did, whatever
// their ends.
TEST_F(Pile, ReopeningCountsLoneCarriageReturnsAsLineEnds) {
  const std::string a = fichier("cr2.qor", "\xEF\xBB\xBFnoeud 1\rbarre 2\rappui 3\r");
  entree("lire '" + a + "'\n");
  int ier = 0;
  suivant_avec_lire(ier);
  suivant_avec_lire(ier);
  suivant_avec_lire(ier);  // end of line 1
  auto j = suivant_avec_lire(ier);
  ASSERT_EQ(j.code, 20);
  DEC_LECTEUR_MOD::DEC_ROUVRIR_PILE_FICHIERS(ier);
  ASSERT_EQ(ier, 0);
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  EXPECT_EQ(lire_tout(ier), "appui 3 |");
}

// Messages name the line of the token at fault: a block that looks at the
// next line to see whether it goes on reports on the line it decoded, a
// read file is named, and the line shown is the line numbered.
TEST_F(Pile, MessagesNameTheLineAndTheFileOfTheTokenAtFault) {
  const std::string b = fichier("b.qor", "noeud 5\n\nbarre 6\n");
  entree("noeud 1\nlire '" + b + "'\n");
  int ier = 0;
  auto message = [&]() {
    testing::internal::CaptureStdout();
    int s = 0;
    QORERR_MOD::QORERR(1065, 0, s);
    return testing::internal::GetCapturedStdout();
  };
  auto j = suivant_avec_lire(ier);  // noeud, line 1 of the console
  EXPECT_EQ(message(), " erreur : angle de vue, erreur de syntaxe\n noeud 1\n --- Ligne :     1 action :    0 ---\n");
  suivant_avec_lire(ier);  // 1
  suivant_avec_lire(ier);  // end of line
  // The first token of b.qor read ahead and left pending: the message is
  // about the console line decoded last.
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  int e = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), e);
  ASSERT_EQ(DEC_ETAT_LECTEUR.code, 1100);
  EXPECT_NE(message().find(" noeud 1\n --- Ligne :     1 "), std::string::npos);
  DEC_LECTEUR_MOD::DEC_COMMANDE_LIRE(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), e);
  ASSERT_EQ(DEC_ETAT_LECTEUR.code, 6);
  ASSERT_EQ(DEC_MOD::DEC_NB_MOTS_EN_ATTENTE, 1);
  EXPECT_NE(message().find(" lire '"), std::string::npos) << "the reading command's line, before the file's";
  // Pinned (a command starts on it): its own line, in its file.
  QOR_SAUVER_PARAM_ERREUR(bloc.KA());
  EXPECT_EQ(message(), " erreur : angle de vue, erreur de syntaxe\n noeud 5\n --- Fichier : " + b +
                           " --- Ligne :     1 action :    0 ---\n");
  j = suivant();  // noeud, consumed
  j = suivant();  // 5
  j = suivant();  // end of line 1
  // The empty line 2 gives its end, then barre of line 3 is read ahead:
  // the message is still about line 1, the last line that gave a token.
  j = suivant();
  ASSERT_EQ(j.type, JETON_FIN_LIGNE);
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), e);
  ASSERT_EQ(DEC_ETAT_LECTEUR.code, 20);
  EXPECT_EQ(message(), " erreur : angle de vue, erreur de syntaxe\n noeud 5\n --- Fichier : " + b +
                           " --- Ligne :     1 action :    0 ---\n");
  j = suivant();  // barre consumed: line 3
  EXPECT_EQ(message(), " erreur : angle de vue, erreur de syntaxe\n barre 6\n --- Fichier : " + b +
                           " --- Ligne :     3 action :    0 ---\n");
}

// The length limit counts the characters of the line as kept (Windows-1252):
// a UTF-8 accent is one character, whatever its bytes.
TEST_F(Pile, LineLengthLimitCountsCharactersNotBytes) {
  const std::string e = "\xC3\xA9";
  auto repete = [](const std::string& m, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += m;
    return r;
  };
  struct Cas {
    std::string ligne;
    const char* message;  // "" when the line fits
  } cas[] = {
      {"barre " + std::string(194, 'y'), ""},
      {"barre " + std::string(195, 'y'), " ligne trop longue : 201 caracteres pour 200\n"},
      {"barre " + repete(e, 194), ""},
      {"barre " + repete(e, 195), " ligne trop longue : 201 caracteres pour 200\n"},
  };
  int n = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    const std::string a = fichier("lg" + std::to_string(++n) + ".qor", c.ligne + "\nnoeud 1\n");
    testing::internal::CaptureStdout();
    entree("lire '" + a + "'\n");
    int ier = 0;
    lire_tout(ier);
    const std::string sortie = testing::internal::GetCapturedStdout();
    if (*c.message)
      EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    else
      EXPECT_EQ(sortie.find("trop longue"), std::string::npos) << sortie;
  }
}

TEST_F(Pile, UTF8AndWindows1252FilesGiveTheSameWords) {
  const std::string a = fichier("u.qor", "\xC3\xA9tat 1 'pr\xC3\xA9" "contrainte'\n");  // UTF-8
  const std::string b = fichier("w.qor", "\xE9tat 2\r\n");                            // Windows-1252, CRLF
  entree("lire '" + a + "'\nlire '" + b + "'\n");
  int ier = 0;
  std::vector<essai::Jeton> j;
  for (int i = 0; i < 8; ++i) j.push_back(suivant_avec_lire(ier));
  EXPECT_EQ(j[0].code, 261);
  EXPECT_EQ(j[2].texte, "pr\xE9" "contrainte") << "texts are kept in Windows-1252";
  EXPECT_EQ(j[4].code, 261);
  EXPECT_EQ(j[5].valeur, 2);
  EXPECT_EQ(j[6].type, JETON_FIN_LIGNE);
}

TEST_F(Pile, ReopeningAfterARunResumesAfterTheLastLineRead) {
  const std::string a = fichier("a.qor", "noeud 1\nbarre 2\nappui 3\n");
  entree("lire '" + a + "'\n");
  int ier = 0;
  EXPECT_EQ(suivant_avec_lire(ier).code, 6);
  // The run: the state saved, the block reset, the state restored.
  const EtatLecteur sauve = DEC_ETAT_LECTEUR;
  std::vector<std::int32_t> ka(size_t(DEC_ETAT_LECTEUR.nb_max_niveaux * NIV_LG_ENTREE));
  for (size_t i = 0; i < ka.size(); ++i) ka[i] = bloc.KA()(DEC_ETAT_LECTEUR.origine_pile + std::int64_t(i));
  const std::string car(CAR_MOD::CAR.texte(1, CAR_MOD::CAR.sommet));
  DEC_LECTEUR_MOD::DEC_VIDER_PILE();
  DEC_ETAT_LECTEUR = sauve;
  for (size_t i = 0; i < ka.size(); ++i) bloc.KA()(DEC_ETAT_LECTEUR.origine_pile + std::int64_t(i)) = ka[i];
  CAR_MOD::CAR.ecrire(1, car);
  DEC_LECTEUR_MOD::DEC_ROUVRIR_PILE_FICHIERS(ier);
  EXPECT_EQ(ier, 0);
  DEC_NB_MOTS_EN_ATTENTE = 0;
  std::string lu;
  for (int i = 0; i < 20; ++i) {
    const auto j = suivant_avec_lire(ier);
    if (j.type == JETON_FIN_ENTREE) break;
    lu += j.type == JETON_FIN_LIGNE ? std::string("|") : j.texte + " ";
  }
  EXPECT_EQ(lu, "1 |barre 2 |appui 3 |") << "the rest of line 1 is still in its buffer";
  // A file removed meanwhile cannot be reopened.
  DEC_ETAT_LECTEUR = sauve;
  for (size_t i = 0; i < ka.size(); ++i) bloc.KA()(DEC_ETAT_LECTEUR.origine_pile + std::int64_t(i)) = ka[i];
  fs::remove(a);
  DEC_LECTEUR_MOD::DEC_ROUVRIR_PILE_FICHIERS(ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(DEC_LECTEUR_MOD::DEC_NB_NIVEAUX(), 1);
}

TEST_F(Pile, DepositedLinesComeFirst) {
  entree("barre\n");
  int ier = -1;
  DEC_LECTEUR_MOD::DEC_DEPOSER_LIGNE("noeud 5", ier);
  EXPECT_EQ(ier, 0);
  int ier_lire = 0;
  EXPECT_EQ(lire_tout(ier_lire), "noeud 5 |barre |");
}

TEST_F(Pile, PromptsAreWrittenOnlyForTheConsole) {
  // With the standard console replaced, no prompt text reaches the output;
  // the prompt buffer holds the last line read and its counter grows.
  const int avant = QOR_NUMORDREMODIFICATIONPROMPT();
  entree("noeud 1\nbarre 2\n");
  int ier = 0;
  lire_tout(ier);
  EXPECT_EQ(QOR_NUMORDREMODIFICATIONPROMPT() - avant, 2);
  char t[8] = {};
  int lg = 0;
  QOR_RECUPPROMPTCOURANT(5, lg, t);
  EXPECT_EQ(lg, 7);
  EXPECT_EQ(std::string(t, 5), "barre");
}

}  // namespace

namespace {

// The shipped example reads its nodes from a nested file found beside it, with
// variables and expressions; every word of it is in the dictionary.
TEST_F(Pile, ShippedExampleReadsThrough) {
  entree("lire '" + essai::chemin_source("examples/lecture.qor") + "'\n");
  int ier = 0;
  std::vector<essai::Jeton> j;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 400; ++i) {
    j.push_back(suivant_avec_lire(ier));
    if (j.back().type == JETON_FIN_ENTREE) break;
  }
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_NE(sortie.find("Lecture de l'exemple du portique plan"), std::string::npos);
  std::string nombres;
  for (const auto& t : j) {
    EXPECT_NE(t.type, JETON_ERREUR) << t.texte;
    if (t.type == JETON_NOMBRE) nombres += std::to_string(int(t.valeur * 10)) + " ";
    if (t.type == JETON_MOT && t.code == 20) nombres += "| ";
  }
  // Node 6 at (2 L, H) = (25, 5); bars follow the nodes.
  EXPECT_NE(nombres.find("60 250 50 | 10 10 40 "), std::string::npos) << nombres;
}

}  // namespace

namespace {

TEST_F(Pile, DrawingWindowLevelTakesItsLinesFromItsSource) {
  std::vector<std::string> lignes = {"zoom 2", "souris"};
  size_t n = 0;
  DEC_LECTEUR_MOD::DEC_FIXER_SOURCE_FENETRE([&](std::string& l) {
    if (n >= lignes.size()) return false;
    l = lignes[n++];
    return true;
  });
  entree("barre\n");
  int ier = -1;
  DEC_LECTEUR_MOD::DEC_EMPILER_FENETRE(ier);
  EXPECT_EQ(ier, 0);
  int ier_lire = 0;
  EXPECT_EQ(lire_tout(ier_lire), "zoom 2 |souris |barre |") << "at the end of its source the level is left";
  DEC_LECTEUR_MOD::DEC_FIXER_SOURCE_FENETRE(nullptr);
  // A full stack refuses the level.
  testing::internal::CaptureStdout();
  for (int i = 0; i < 4; ++i) DEC_LECTEUR_MOD::DEC_EMPILER_FENETRE(ier);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, ERR_PILE_PLEINE);
  EXPECT_EQ(DEC_LECTEUR_MOD::DEC_NB_NIVEAUX(), 4);
  DEC_LECTEUR_MOD::DEC_DEPILER_NIVEAU();
  EXPECT_EQ(DEC_LECTEUR_MOD::DEC_NB_NIVEAUX(), 3);
}

}  // namespace
