// Files the program is asked to write and must not, run as a user runs it:
// what the user may not write (read-only files), what is no folder under
// the fire's VTK folder name, names that are empty; and the leftovers of a
// save that was killed. Each refusal is said by its numbered message naming
// the file, and what stands there is left as it is.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "LANCER_QOR.hpp"

namespace fs = std::filesystem;
using essai_qor::COMPTER;
using essai_qor::EMPREINTE;
using essai_qor::LIRE;

extern char** environ;

namespace {

// The user the runs of these tests are made as: an ordinary user, for whom
// a file's mode holds. A test run as root runs the program as nobody
// (65534), whose files the test makes; otherwise as the test's own user.
constexpr uid_t NOBODY = 65534;
bool ROOT() { return ::geteuid() == 0; }

// Whether the runs are made as an ordinary user: always when the test is
// not root; as root, when it may become nobody (a container may have taken
// that right away, and a file's mode does not hold for root).
bool UTILISATEUR_ORDINAIRE() {
  static const bool possible = [] {
    if (!ROOT()) return true;
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0 ? 0 : 1);
    int statut = 0;
    return pid > 0 && ::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
  }();
  return possible;
}
constexpr const char* SANS_UTILISATEUR = "run as root that may not become nobody: a file's mode does not hold for root";

// Runs qor in `dir` as that user, standard input from /dev/null, output into
// `sortie`; the exit code, -1 when killed at 120 s.
int LANCER_EN_UTILISATEUR(const fs::path& dir, const std::vector<std::string>& args, const fs::path& sortie) {
  std::vector<std::string> a{essai_qor::QOR};
  a.insert(a.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0 ||
        ::chdir(dir.c_str()) != 0)
      ::_exit(126);
    if (ROOT() && (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) ::_exit(126);
    ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
  }
  if (pid < 0) return -2;
  int statut = 0;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (::waitpid(pid, &statut, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > limite) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &statut, 0);
      return -1;
    }
    ::usleep(20000);
  }
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
}

class FichiersRefuses : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_refuses_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void DONNEES(const std::string& nom, const std::string& texte) { std::ofstream(dir_ / nom) << texte; }
  // Everything in the folder given to the user the runs are made as.
  void DONNER_AU_UTILISATEUR() {
    if (!ROOT()) return;
    ASSERT_EQ(::chown(dir_.c_str(), NOBODY, NOBODY), 0);
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      ASSERT_EQ(::lchown(e.path().c_str(), NOBODY, NOBODY), 0) << e.path();
  }
  // A run as that user of the data file `nom`; its console output.
  int PASSER(const std::string& nom) {
    DONNER_AU_UTILISATEUR();
    const int code = LANCER_EN_UTILISATEUR(dir_, {nom}, dir_ / "sortie.txt");
    sortie_ = LIRE(dir_ / "sortie.txt");
    return code;
  }
  fs::perms MODE(const std::string& nom) const { return fs::status(dir_ / nom).permissions() & fs::perms::all; }

  fs::path dir_;
  std::string sortie_;
};

// A two-span beam, a load case, and its drawing saved as PostScript.
const char* const POUTRE =
    "TITRE 'Poutre dessinee'\nSTRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 10\n"
    "NOEUD\n1 0.  0.\n2 6.  0.\n3 12. 0.\nBARRE\n1 1 2\n2 2 3\n"
    "CARAC\nTOUT SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
    "CHARG 7 'marqueur'\nBARRE 1 UNIFORME FY -1\n";

// A listing, an error file and a drawing the user made read-only (0444)
// are refused by name (message 1165) and keep what they hold; one the user
// may write (0640) is replaced and keeps its mode.
TEST_F(FichiersRefuses, AFileTheUserMayNotWriteIsRefusedAndKept) {
  if (!UTILISATEUR_ORDINAIRE()) GTEST_SKIP() << SANS_UTILISATEUR;
  for (const char* f : {"c.lis", "c.err", "c.ps", "w.lis"}) {
    DONNEES(f, "ancien\n");
    fs::permissions(dir_ / f, fs::perms(std::string(f) == "w.lis" ? 0640 : 0444));
  }
  DONNEES("d.qor", std::string("ERREUR 'c.err'\nLISTING 'c.lis'\n") + POUTRE +
                       "LISTER NOEUD\nLISTING 'w.lis'\nLISTER NOEUD\nPARAMDESSIN\nDESSIN\nGEOMETRIE\n"
                       "TRACEUR 15 'c.ps'\nSAUVER\nFINIR\n");
  EXPECT_EQ(PASSER("d.qor"), 1) << sortie_;
  for (const char* f : {"c.lis", "c.err", "c.ps"}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(COMPTER(sortie_, std::string(" erreur : ecriture refusee, ") + f + " est protege en ecriture : laisse tel quel\n"),
              1u)
        << sortie_;
    EXPECT_EQ(LIRE(dir_ / f), "ancien\n");
    EXPECT_EQ(MODE(f), fs::perms(0444));
  }
  EXPECT_NE(LIRE(dir_ / "w.lis").find(" Nombre total de noeuds :    3"), std::string::npos) << LIRE(dir_ / "w.lis");
  EXPECT_EQ(MODE("w.lis"), fs::perms(0640));
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".~qor"), std::string::npos) << e.path();
}

// In a sticky folder (mode 1777, as /tmp is), a file of another user that
// anyone may write (0666) cannot be replaced by this user: the listing, the
// error file and the drawing are refused by name (message 1165) as a
// read-only file is, and the project's save too (1126), before anything is
// written (the project's data file stands alone, as a first save of it
// cut short leaves it); each keeps what it holds, nothing is left beside it, and the
// run ends with errors. A file of the user's own there is replaced.
TEST_F(FichiersRefuses, AnotherUsersFileInAStickyFolderIsRefusedAndKept) {
  if (!ROOT()) GTEST_SKIP() << "needs root: files of another user (uid 12345) in a sticky folder, run as nobody";
  if (!UTILISATEUR_ORDINAIRE()) GTEST_SKIP() << SANS_UTILISATEUR;
  constexpr uid_t AUTRE = 12345;
  DONNER_AU_UTILISATEUR();
  const fs::path colle = dir_ / "colle";
  fs::create_directory(colle);
  ASSERT_EQ(::chmod(colle.c_str(), 01777), 0);
  const std::vector<std::string> autres{"c.lis", "c.err", "c.ps", "p.qod"};
  for (const std::string& f : autres) {
    std::ofstream(colle / f) << "ancien\n";
    ASSERT_EQ(::chown((colle / f).c_str(), AUTRE, AUTRE), 0);
    ASSERT_EQ(::chmod((colle / f).c_str(), 0666), 0);
  }
  std::ofstream(colle / "w.lis") << "ancien\n";
  ASSERT_EQ(::chown((colle / "w.lis").c_str(), NOBODY, NOBODY), 0);
  std::ofstream(colle / "d.qor") << std::string("ERREUR 'c.err'\nLISTING 'c.lis'\n") + POUTRE +
                                        "LISTER NOEUD\nLISTING 'w.lis'\nLISTER NOEUD\nPARAMDESSIN\nDESSIN\nGEOMETRIE\n"
                                        "TRACEUR 15 'c.ps'\nSAUVER\nFINIR 'p'\n";
  EXPECT_EQ(LANCER_EN_UTILISATEUR(colle, {"d.qor"}, dir_ / "sortie.txt"), 1);
  sortie_ = LIRE(dir_ / "sortie.txt");
  const std::string pourquoi = " appartient a un autre utilisateur, dans un repertoire ou seul son proprietaire peut le "
                               "remplacer (sticky bit)";
  for (const char* f : {"c.lis", "c.err", "c.ps"}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(COMPTER(sortie_, std::string(" erreur : ecriture refusee, ") + f + pourquoi + " : laisse tel quel\n"), 1u)
        << sortie_;
  }
  EXPECT_EQ(COMPTER(sortie_, " erreur : projet non enregistre, le travail en cours est garde : p : p.qod" + pourquoi +
                                 ", laisse tel quel\n"),
            1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "=> Enregistrement projet"), 0u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "ecriture incomplete"), 0u) << sortie_;
  for (const std::string& f : autres) {
    SCOPED_TRACE(f);
    EXPECT_EQ(LIRE(colle / f), "ancien\n");
    struct stat st {};
    ASSERT_EQ(::stat((colle / f).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, AUTRE);
  }
  EXPECT_NE(LIRE(colle / "w.lis").find(" Nombre total de noeuds :    3"), std::string::npos) << LIRE(colle / "w.lis");
  for (const auto& e : fs::directory_iterator(colle)) {
    const std::string n = e.path().filename().string();
    EXPECT_EQ(n.find(".~qor"), std::string::npos) << n;
    EXPECT_EQ(n.find(".nouveau"), std::string::npos) << n;
  }
}

// A listing and an error file written whole that cannot take their names
// when the run ends (the user's command made the run folder read-only
// meanwhile) are said by name with the reason, as errors, not lost without
// a word; what stood under the names is kept.
TEST_F(FichiersRefuses, AListingThatCannotTakeItsNameAtTheEndIsSaid) {
  if (!UTILISATEUR_ORDINAIRE()) GTEST_SKIP() << SANS_UTILISATEUR;
  for (const char* f : {"c.lis", "c.err"}) DONNEES(f, "ancien\n");
  DONNEES("d.qor", std::string("ERREUR 'c.err'\nLISTING 'c.lis'\n") + POUTRE + "LISTER NOEUD\nSYSTEME 'chmod 555 .'\nFINIR\n");
  const int code = PASSER("d.qor");
  fs::permissions(dir_, fs::perms(0755));
  EXPECT_EQ(code, 1) << sortie_;
  for (const char* f : {"c.lis", "c.err"}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(COMPTER(sortie_, std::string(" erreur : fichier ecrit en entier mais non mis sous son nom, ce qui s'y trouve "
                                           "est laisse tel quel : ") +
                                   f + " (Permission denied)\n"),
              1u)
        << sortie_;
    EXPECT_EQ(LIRE(dir_ / f), "ancien\n");
  }
  EXPECT_EQ(COMPTER(sortie_, "ecriture incomplete"), 0u) << sortie_;
}

// A project whose files the user made read-only is not saved over
// (message 1126 names the file), its files kept byte for byte; a project
// the user may write keeps the modes of its files when it is saved again.
TEST_F(FichiersRefuses, AProjectKeepsItsFilesAndTheirModes) {
  if (!UTILISATEUR_ORDINAIRE()) GTEST_SKIP() << SANS_UTILISATEUR;
  for (const char* p : {"p", "q"}) {
    DONNEES("a.qor", std::string(POUTRE) + "FINIR '" + p + "'\n");
    ASSERT_EQ(PASSER("a.qor"), 0) << sortie_;
  }
  for (const char* f : {"p.qoi", "p.qod"}) fs::permissions(dir_ / f, fs::perms(0444));
  for (const char* f : {"q.qoi", "q.qod"}) fs::permissions(dir_ / f, fs::perms(0640));
  const std::size_t index = EMPREINTE(dir_ / "p.qoi"), donnees = EMPREINTE(dir_ / "p.qod");
  const std::string ajout = "CHARG 8 'ajout'\nBARRE 2 UNIFORME FY -3\nENREGISTRER\nFINIR\n";
  DONNEES("b.qor", "PROJET 'p'\n" + ajout);
  EXPECT_EQ(PASSER("b.qor"), 1) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : projet non enregistre, le travail en cours est garde : p : p.qoi est protege "
                             "en ecriture, laisse tel quel\n"),
            1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "=> Enregistrement projet"), 0u) << sortie_;
  EXPECT_EQ(EMPREINTE(dir_ / "p.qoi"), index);
  EXPECT_EQ(EMPREINTE(dir_ / "p.qod"), donnees);
  for (const char* f : {"p.qoi", "p.qod"}) EXPECT_EQ(MODE(f), fs::perms(0444)) << f;

  DONNEES("c.qor", "PROJET 'q'\n" + ajout);
  EXPECT_EQ(PASSER("c.qor"), 0) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "=> Enregistrement projet : q"), 1u) << sortie_;
  EXPECT_NE(EMPREINTE(dir_ / "q.qod"), donnees);
  for (const char* f : {"q.qoi", "q.qod"}) EXPECT_EQ(MODE(f), fs::perms(0640)) << f;
  DONNEES("e.qor", "PROJET 'q'\nLISTING 'q.lis'\nLISTER CHARG 8\nFINIR\n");
  EXPECT_EQ(PASSER("e.qor"), 0) << sortie_;
  EXPECT_NE(LIRE(dir_ / "q.lis").find("ajout"), std::string::npos) << LIRE(dir_ / "q.lis");
}

// The fire results' VTK folder (the data file's name less its extension)
// when a link stands there: refused as a file under a link is (message
// 1165, an error: exit code 1), the link and the folder it leads to left as
// they are, nothing written through it; the listing complete.
TEST_F(FichiersRefuses, AFireRunRefusesAVtkFolderThatIsALink) {
  fs::copy_file(fs::path(QOR_SOURCE_DIR) / "examples" / "feu_temperatures.qor", dir_ / "feu_temperatures.qor");
  fs::create_directory(dir_ / "ailleurs");
  fs::create_directory_symlink("ailleurs", dir_ / "feu_temperature");
  EXPECT_EQ(essai_qor::LANCER_QOR(dir_, {"feu_temperatures.qor"}, {}, dir_ / "sortie.txt", 120), 1);
  sortie_ = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(COMPTER(sortie_, " erreur : ecriture refusee, feu_temperature est un lien symbolique : laisse tel quel\n"),
            1u)
      << sortie_;
  EXPECT_TRUE(fs::is_symlink(dir_ / "feu_temperature"));
  EXPECT_TRUE(fs::is_empty(dir_ / "ailleurs"));
  EXPECT_NE(LIRE(dir_ / "feu_temperatures.lis").find("Temps total"), std::string::npos);
}

// The fire results' VTK folder when it stands but the user may not write
// into it (mode 0555; a folder of another user's, 0755): refused by name
// with the reason (message 1165, an error: exit code 1), not one file tried
// in it, the listing complete.
TEST_F(FichiersRefuses, AFireRunRefusesAVtkFolderItMayNotWriteInto) {
  if (!UTILISATEUR_ORDINAIRE()) GTEST_SKIP() << SANS_UTILISATEUR;
  struct Cas {
    const char* nom;
    bool autre;  // the folder is another user's (root's), mode 0755
  };
  for (const Cas c : {Cas{"0555", false}, Cas{"autre", true}}) {
    SCOPED_TRACE(c.nom);
    if (c.autre && !ROOT()) {
      std::cout << "[  SKIPPED ] a folder of another user: needs root (the run is then made as nobody)\n";
      continue;
    }
    fs::remove_all(dir_ / "feu_temperature");
    fs::copy_file(fs::path(QOR_SOURCE_DIR) / "examples" / "feu_temperatures.qor", dir_ / "feu_temperatures.qor",
                  fs::copy_options::overwrite_existing);
    fs::create_directory(dir_ / "feu_temperature");
    DONNER_AU_UTILISATEUR();
    if (c.autre) {
      ASSERT_EQ(::chown((dir_ / "feu_temperature").c_str(), 0, 0), 0);
    }
    fs::permissions(dir_ / "feu_temperature", fs::perms(c.autre ? 0755 : 0555));
    EXPECT_EQ(LANCER_EN_UTILISATEUR(dir_, {"feu_temperatures.qor"}, dir_ / "sortie.txt"), 1);
    sortie_ = LIRE(dir_ / "sortie.txt");
    EXPECT_EQ(COMPTER(sortie_, " erreur : ecriture refusee, feu_temperature est un repertoire protege en ecriture : "
                               "laisse tel quel\n"),
              1u)
        << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "ouverture impossible"), 0u) << sortie_;
    EXPECT_TRUE(fs::is_empty(dir_ / "feu_temperature"));
    EXPECT_NE(LIRE(dir_ / "feu_temperatures.lis").find("Temps total"), std::string::npos);
    fs::permissions(dir_ / "feu_temperature", fs::perms(0755));
  }
}

// The printer's document that cannot be written under its name is said by
// a numbered message and counted (exit code 1), nothing handed to a
// spooler: a link or a read-only file there is refused by name as any file
// is (1165) and left as it is; a folder that takes no file is said with the
// system's reason (2331).
TEST_F(FichiersRefuses, APrintDocumentThatCannotBeWrittenIsSaidAndCounted) {
  if (!UTILISATEUR_ORDINAIRE()) GTEST_SKIP() << SANS_UTILISATEUR;
  struct Cas {
    const char* nom;
    std::function<void(const fs::path&)> preparer;
    std::string avant;  // the commands before IMPRIMER
    std::string dit;
  };
  const std::string refus = " erreur : ecriture refusee, document_gks.ps ";
  const Cas cas[] = {
      {"lien", [](const fs::path& d) { fs::create_symlink("cible", d / "document_gks.ps"); }, "",
       refus + "est un lien symbolique : laisse tel quel\n"},
      {"protege",
       [](const fs::path& d) {
         std::ofstream(d / "document_gks.ps") << "ancien\n";
         fs::permissions(d / "document_gks.ps", fs::perms(0444));
       },
       "", refus + "est protege en ecriture : laisse tel quel\n"},
      {"dossier", [](const fs::path&) {}, "SYSTEME 'chmod 555 .'\n",
       " erreur : document d'impression non ecrit, rien n'est imprime : document_gks.ps (Permission denied)\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::permissions(dir_, fs::perms(0755));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    DONNEES("cible", "a garder\n");
    c.preparer(dir_);
    DONNEES("d.qor", std::string(POUTRE) + c.avant + "IMPRIMER\nFINIR\n");
    const int code = PASSER("d.qor");
    fs::permissions(dir_, fs::perms(0755));
    EXPECT_EQ(code, 1) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, c.dit), 1u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "GKS : impossible"), 0u) << sortie_;
    EXPECT_EQ(LIRE(dir_ / "cible"), "a garder\n");
    if (std::string(c.nom) == "lien") {
      EXPECT_TRUE(fs::is_symlink(dir_ / "document_gks.ps"));
    }
    if (std::string(c.nom) == "protege") {
      EXPECT_EQ(LIRE(dir_ / "document_gks.ps"), "ancien\n");
    }
  }
}

// A project name that is empty once its trailing blanks are dropped names
// no project: at the end command it is warned (message 1107, "nom de projet
// vide") and taken as no name, so nothing is saved (no hidden ".qoi" and
// ".qod"); an opening of it is refused (message 1127) and opens nothing,
// even where such hidden files stand.
TEST_F(FichiersRefuses, ABlankProjectNameNamesNoProject) {
  const std::string vide = " attention : nom de projet vide\n";
  for (const char* fin : {"FINIR '   '\n", "ENREGISTRER '  '\nFINIR\n", "FINIR\n' '\n"}) {
    SCOPED_TRACE(fin);
    DONNEES("a.qor", std::string(POUTRE) + fin);
    EXPECT_EQ(essai_qor::LANCER_QOR(dir_, {"a.qor"}, {}, dir_ / "sortie.txt", 120), 0);
    sortie_ = LIRE(dir_ / "sortie.txt");
    EXPECT_EQ(COMPTER(sortie_, vide), 1u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "=> Enregistrement projet"), 0u) << sortie_;
    EXPECT_NE(sortie_.find(" fin d'execution"), std::string::npos) << sortie_;
    EXPECT_FALSE(fs::exists(dir_ / ".qoi"));
    EXPECT_FALSE(fs::exists(dir_ / ".qod"));
  }
  // Hidden files of a project saved under an empty name by an earlier
  // version: not opened.
  DONNEES("a.qor", std::string(POUTRE) + "FINIR 'x'\n");
  ASSERT_EQ(essai_qor::LANCER_QOR(dir_, {"a.qor"}, {}, dir_ / "sortie.txt", 120), 0);
  fs::rename(dir_ / "x.qoi", dir_ / ".qoi");
  fs::rename(dir_ / "x.qod", dir_ / ".qod");
  for (const char* nom : {"''", "'   '"}) {
    SCOPED_TRACE(nom);
    DONNEES("b.qor", std::string("PROJET ") + nom + "\nLISTER CHARG\nFINIR\n");
    EXPECT_EQ(essai_qor::LANCER_QOR(dir_, {"b.qor"}, {}, dir_ / "sortie.txt", 120), 1);
    sortie_ = LIRE(dir_ / "sortie.txt");
    EXPECT_EQ(COMPTER(sortie_, " erreur : ouverture du projet impossible, le travail en cours est garde : nom de projet "
                               "vide\n"),
              1u)
        << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "marqueur"), 0u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "Chargement du projet"), 0u) << sortie_;
  }
}

// A project name loses the white space of any kind at both of its ends, as
// trailing blanks are lost (a tab alone is no name), and is used as typed: a
// name whose files are hidden ones (a file name starting with a dot) is
// taken, said so (1156); one that names a folder (".", "..", a name ending
// in a separator) is refused by name (1126 at a save, 1127 at an opening)
// and nothing is saved under it.
TEST_F(FichiersRefuses, AProjectNameLosesItsWhiteSpaceAndIsUsedAsTyped) {
  struct Cas {
    const char* nom;
    std::string commandes;  // after the model
    int code;
    std::string dit;
    std::vector<std::string> fichiers;  // the project files made, in order
  };
  const auto dossier = [](const std::string& nom) {
    return nom + " : nom refuse : un nom de projet nomme ses fichiers, pas un dossier ('.', '..' ou un nom fini par "
                 "/)\n";
  };
  const auto cache = [](const std::string& nom, const std::string& i, const std::string& d) {
    return " attention : valeur prise ainsi : projet " + nom + " : ses fichiers " + i + " et " + d +
           " sont caches (nom de fichier commencant par un point)\n";
  };
  const std::string non_enregistre = " erreur : projet non enregistre, le travail en cours est garde : ";
  const Cas cas[] = {
      {"tabulation", "FINIR '\t'\n", 0, " attention : nom de projet vide\n", {}},
      {"blancs et tabulations", "FINIR ' \ta\t '\n", 0, "=> Enregistrement projet : a\n", {"a.qod", "a.qoi"}},
      {"blanc devant", "FINIR ' b'\n", 0, "=> Enregistrement projet : b\n", {"b.qod", "b.qoi"}},
      {"point interieur", "FINIR 'c.d'\n", 0, "=> Enregistrement projet : c.d\n", {"c.d.qod", "c.d.qoi"}},
      {"point final", "FINIR 'e.'\n", 0, "=> Enregistrement projet : e.\n", {"e..qod", "e..qoi"}},
      {"point", "FINIR '.'\n", 1, non_enregistre + dossier("."), {}},
      {"deux points", "FINIR ' .. '\n", 1, non_enregistre + dossier(".."), {}},
      {"dossier", "FINIR 'sous/'\n", 1, non_enregistre + dossier("sous/"), {}},
      {"cache", "FINIR '.pont'\n", 0, cache(".pont", ".pont.qoi", ".pont.qod"), {".pont.qod", ".pont.qoi"}},
      {"trois points", "FINIR '...'\n", 0, cache("...", "....qoi", "....qod"), {"....qod", "....qoi"}},
      {"cache sous un dossier", "ENREGISTRER 'sous\\.p'\n", 0, cache("sous\\.p", "sous/.p.qoi", "sous/.p.qod"),
       {".p.qod", ".p.qoi"}},
      {"ouverture", "FINIR\n", 1,
       " erreur : ouverture du projet impossible, le travail en cours est garde : " + dossier(".."), {}},
      // The new project named, FINIR's question unanswered: nothing saved.
      {"ouverture cachee", "FINIR\n", 0, cache("...", "....qoi", "....qod"), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sous");
    const std::string projet = std::string(c.nom) == "ouverture"          ? "PROJET ' .. '\n"
                               : std::string(c.nom) == "ouverture cachee" ? "PROJET '...'\n"
                                                                          : "";
    DONNEES("a.qor", projet + std::string(POUTRE) + c.commandes);
    EXPECT_EQ(essai_qor::LANCER_QOR(dir_, {"a.qor"}, {}, dir_ / "sortie.txt", 120), c.code);
    sortie_ = LIRE(dir_ / "sortie.txt");
    EXPECT_GE(COMPTER(sortie_, c.dit), 1u) << sortie_;
    std::vector<std::string> faits;
    for (const fs::path& d : {dir_, dir_ / "sous"})
      for (const auto& e : fs::directory_iterator(d)) {
        const std::string f = e.path().filename().string();
        if (f.ends_with(".qoi") || f.ends_with(".qod")) faits.push_back(f);
      }
    std::sort(faits.begin(), faits.end());
    EXPECT_EQ(faits, c.fichiers);
  }
}

// Something named qor.par in the working folder that is no parameter file
// one may read (a folder, a FIFO, a device, a broken link, a file the user
// may not read) is named with why, and the program's own file is taken,
// said; the run goes on with it.
TEST_F(FichiersRefuses, AParameterFileThatCannotBeReadIsNamedAndTheProgramsTaken) {
  const struct {
    const char* genre;
    const char* dit;
  } cas[] = {
      {"dossier", "un repertoire, pas un fichier de parametres"},
      {"tube", "un tube (fifo), pas un fichier de parametres"},
      {"peripherique", "un peripherique, pas un fichier de parametres"},
      {"lien casse", "un lien symbolique vers un fichier absent"},
      {"mode 0000", "illisible (Permission denied)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.genre);
    const std::string genre = c.genre;
    if (genre == "mode 0000" && !UTILISATEUR_ORDINAIRE()) {
      std::cout << "[  SKIPPED ] mode 0000: " << SANS_UTILISATEUR << "\n";
      continue;
    }
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path par = dir_ / "qor.par";
    if (genre == "dossier") fs::create_directories(par);
    if (genre == "tube") ASSERT_EQ(::mkfifo(par.c_str(), 0644), 0);
    if (genre == "peripherique") fs::create_symlink("/dev/zero", par);
    if (genre == "lien casse") fs::create_symlink("nulle_part", par);
    if (genre == "mode 0000") {
      DONNEES("qor.par", LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par"));
      fs::permissions(par, fs::perms::none);
    }
    DONNEES("d.qor", std::string("LISTING 'd.lis'\n") + POUTRE + "LISTER CHARG\nFINIR\n");
    EXPECT_EQ(PASSER("d.qor"), 0) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, " Fichier parametres qor.par du repertoire courant : " + std::string(c.dit) +
                                   " : celui du programme est pris : "),
              1u)
        << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "introuvable"), 0u) << sortie_;
    EXPECT_NE(LIRE(dir_ / "d.lis").find("marqueur"), std::string::npos);
  }
}

// LIRE with a name of blanks alone says the name is empty, as the other
// commands that take a file name do; a missing file is named.
TEST_F(FichiersRefuses, LireNamesWhatWasTyped) {
  DONNEES("a.qor", "LIRE ''\nLIRE '   '\nLIRE 'absent'\nFINIR\n");
  EXPECT_EQ(essai_qor::LANCER_QOR(dir_, {"a.qor"}, {}, dir_ / "sortie.txt", 120), 1);
  sortie_ = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(COMPTER(sortie_, " erreur : fichier non trouve : nom de fichier vide\n"), 2u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : fichier non trouve : absent\n"), 1u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : fichier non trouve\n"), 0u) << sortie_;
}

// The copies a save or an opening killed by the system left in the run
// folder (each as large as the model's base) go at the next start: the
// work base's at once, a project's once unchanged for an hour when its
// files are whole without it; a file of the user's named alike stays.
TEST_F(FichiersRefuses, TheCopiesOfAKilledSaveGoAtTheNextStart) {
  DONNEES("a.qor", std::string(POUTRE) + "FINIR 'p'\n");
  ASSERT_EQ(essai_qor::LANCER_QOR(dir_, {"a.qor"}, {}, dir_ / "sortie.txt", 120), 0);
  for (const char* f : {"p.qod.nouveau", "p.qoi.nouveau", "BASEDAT.nouveau", "BASEIND.ancien", "notes.nouveau"})
    DONNEES(f, "copie coupee");
  const timespec vieux[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
  for (const char* f : {"p.qod.nouveau", "p.qoi.nouveau", "notes.nouveau"})
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir_ / f).c_str(), vieux, 0), 0) << f;
  DONNEES("b.qor", "PROJET 'p'\nLISTING 'p.lis'\nLISTER CHARG\nFINIR\n");
  EXPECT_EQ(essai_qor::LANCER_QOR(dir_, {"b.qor"}, {}, dir_ / "sortie.txt", 120), 0) << LIRE(dir_ / "sortie.txt");
  for (const char* f : {"p.qod.nouveau", "p.qoi.nouveau", "BASEDAT.nouveau", "BASEIND.ancien"})
    EXPECT_FALSE(fs::exists(dir_ / f)) << f;
  EXPECT_EQ(LIRE(dir_ / "notes.nouveau"), "copie coupee");
  EXPECT_NE(LIRE(dir_ / "p.lis").find("marqueur"), std::string::npos);
}

}  // namespace
