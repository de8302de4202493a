// The program qor run as a user runs it: on a data file in a fresh
// directory, and at a terminal through a pseudo-terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LANCER_QOR.hpp"

namespace fs = std::filesystem;

namespace {

using essai_qor::QOR;

using essai_qor::LIRE;
using essai_qor::COMPTER;

// A fresh working directory per test.
class Programme : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_prog_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs qor with the arguments in the test directory, standard input from
  // the file `entree` of the directory (default /dev/null), output into
  // sortie_. Returns the exit code; a run still going after `delai_s`
  // seconds (0: no limit) is killed and gives -1.
  int EXECUTER(std::vector<std::string> args, const std::string& entree = {}, int delai_s = 0) {
    const fs::path sortie = dir_ / "sortie.txt";
    const int r = essai_qor::LANCER_QOR(dir_, std::move(args), entree.empty() ? entree : (dir_ / entree).string(),
                                        sortie, delai_s);
    EXPECT_NE(r, -2);
    sortie_ = LIRE(sortie);
    fs::remove(sortie);
    return r;
  }
  void DONNEES(const std::string& nom, const std::string& texte) { std::ofstream(dir_ / nom) << texte; }

  fs::path dir_;
  std::string sortie_;
};

}  // namespace

TEST_F(Programme, DataFileWithoutErrorsEndsWithCodeZero) {
  DONNEES("essai.qor",
          "REM portique d'essai\n"
          "ERREUR 'essai.err'\n"
          "LISTING 'essai.lis'\n"
          "LISTING 'donn\xc3\xa9" "es.lis'\n"
          "LISTING 'essai.lis'\n"
          "TITRE 'Pont de la gare'\n"
          "ECHO premiere lecture\n"
          "PAGE 20 100\n"
          "STATISTIQUES\n"
          "AFFICHAGE 470\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({"essai.qor"}), 0) << sortie_;
  // Display level 470: progress lines go to the listing only.
  EXPECT_EQ(sortie_.find("Temps total"), std::string::npos) << sortie_;
  EXPECT_NE(LIRE(dir_ / "essai.lis").find("Temps total"), std::string::npos);
  EXPECT_NE(sortie_.find("premiere lecture"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find(" table des caracteres "), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("nb total cles  , nb activees, nb effacees"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("Des erreurs"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir_ / "donn\xc3\xa9" "es.lis")) << "accented names are UTF-8 on the disk";
  const std::string lis = LIRE(dir_ / "essai.lis");
  EXPECT_NE(lis.find("PROGRAMME QOR Version"), std::string::npos) << lis;
  EXPECT_NE(lis.find("Pont de la gare"), std::string::npos) << lis;
  EXPECT_NE(lis.find("- Page    1"), std::string::npos);
  EXPECT_NE(lis.find(" fin d'execution"), std::string::npos);
  EXPECT_EQ(LIRE(dir_ / "essai.err"), " RAPPEL DES MESSAGES D'ERREUR\n");
  for (const char* f : {"tolmbcl", "tolmlst", "fort.65", "fort.81", "fort.80", "tmp.qor"})
    EXPECT_FALSE(fs::exists(dir_ / f)) << f;
}

// The combination folder's commands in a run of the program: a
// generalised-stress definition listed by the data listing, and a section's
// steel sized at the serviceability state (As = 0.3 / (z1 sigma_s) =
// 0.00200577, see the sizing tests).
TEST_F(Programme, GeneralisedStressesAndSteelDesign) {
  DONNEES("ba.qor",
          "LISTING 'ba.lis'\n"
          "STRUCTURE 3 2 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0 0\n2 1 0\nBARRE\n5 1 2\n"
          "CONTRG 2 'flexion'\n5 MZ 1.5\n"
          "LISTER CONTRG\n"
          "ACIERS\nFE 500 ETA 1.6 FCJ 25 LARG 1 DH1 0.9 DB1 0.05\nFISSURATION CLASSE1\nELS 0.3\nRESULTATS\nFIN\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({"ba.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "ba.lis");
  EXPECT_NE(lis.find(" --- DEFINITION DES COEFFIENTS DE LA CONTRAINTE :     2 ---"), std::string::npos) << lis;
  EXPECT_NE(lis.find(" Titre : flexion"), std::string::npos) << lis;
  EXPECT_NE(lis.find("  ast1, asc1 0.2005770E-02 0.000000"), std::string::npos) << lis;
}

TEST_F(Programme, ReportedErrorsGiveCodeOneAndReadingGoesOn) {
  DONNEES("faute.qor",
          "ERREUR 'faute.err'\n"
          "NOUED 1 X 0 Y 0\n"
          "ECHO apres la faute\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({"faute.qor"}), 1) << sortie_;
  EXPECT_NE(sortie_.find("apres la faute"), std::string::npos) << "the line after the typo is read";
  EXPECT_NE(sortie_.find("! Des erreurs ont ete generees ! consulter le fichier erreur"), std::string::npos);
  const std::string err = LIRE(dir_ / "faute.err");
  EXPECT_NE(err.find("NOUED"), std::string::npos) << err;
  EXPECT_NE(err.find("Ligne :     2"), std::string::npos) << err;
}

// EXECUTE saves the decoding state, the run starts from it, and reading
// resumes at the line after EXECUTE (each line read once).
TEST_F(Programme, ReadingResumesAfterTheRunCommand) {
  DONNEES("calcul.qor",
          "LISTING 'calcul.lis'\n" + std::string(essai_qor::CADRE) +
          "ECHO avant le calcul\n"
          "EXECUTER\n"
          "ECHO apres le calcul\n"
          "EXECUTER SURCH 1 A 3, 7\n"
          "ECHO fin des donnees\n"
          "FINIR\n");
  // The first run finds no load case and does nothing; the moving-load run
  // finds bars without material: one error.
  EXPECT_EQ(EXECUTER({"calcul.qor"}), 1) << sortie_;
  auto compter = [&](const std::string& t) {
    size_t n = 0;
    for (size_t p = sortie_.find(t); p != std::string::npos; p = sortie_.find(t, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(compter("avant le calcul"), 1u) << sortie_;
  EXPECT_EQ(compter("apres le calcul"), 1u) << sortie_;
  EXPECT_EQ(compter("fin des donnees"), 1u) << sortie_;
  const std::string absent = "erreur : materiaux de la barre :         1 non definis";
  EXPECT_EQ(compter(absent), 1u) << sortie_;
  EXPECT_EQ(compter("- Execution charge fixe terminee -"), 1u) << sortie_;
  EXPECT_LT(sortie_.find("avant le calcul"), sortie_.find("- Execution charge fixe -"));
  EXPECT_LT(sortie_.find("- Execution charge fixe terminee -"), sortie_.find("apres le calcul"));
  EXPECT_LT(sortie_.find("apres le calcul"), sortie_.find(absent));
  EXPECT_LT(sortie_.find(absent), sortie_.find("fin des donnees"));
  // The listing file chosen before the run stays the listing after it.
  EXPECT_NE(LIRE(dir_ / "calcul.lis").find("fin d'execution"), std::string::npos);
}

// The shipped example stays valid as the program grows.
TEST_F(Programme, ShippedPortalFrameRunsWithoutErrors) {
  fs::copy_file(std::string(QOR_SOURCE_DIR) + "/examples/portique.qor", dir_ / "portique.qor");
  // It defines no load case: its run has nothing to do.
  EXPECT_EQ(EXECUTER({"portique.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "portique.lis");
  EXPECT_NE(lis.find("Portique plan"), std::string::npos) << lis;
  EXPECT_EQ(lis.find("- Page    2"), std::string::npos) << lis;
  const std::string err = LIRE(dir_ / "portique.err");
  EXPECT_EQ(COMPTER(err, " attention :"), 0u) << err;
  EXPECT_EQ(COMPTER(err, " erreur :"), 0u) << err;
  EXPECT_EQ(COMPTER(err, "- Execution charge fixe terminee  - "), 1u) << err;
}

// The shipped materials example: two materials given to the bars and
// listed, without any message. The concrete's modulus by the EC2 law in
// kN/m2 (KPA): 1000 x 22000 (43/10)^0.3 = 34.077E6, listed with its unit.
TEST_F(Programme, ShippedMaterialsExampleRunsWithoutMessages) {
  fs::copy_file(std::string(QOR_SOURCE_DIR) + "/examples/materiaux.qor", dir_ / "materiaux.qor");
  EXPECT_EQ(EXECUTER({"materiaux.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "materiaux.lis");
  EXPECT_EQ(COMPTER(lis, " --- MATERIAU :"), 2u) << lis;
  EXPECT_EQ(COMPTER(lis, "     0.34077E+08   0.20000        25.000       0.10000E-04  (E en kN/m2)\n"), 2u) << lis;
  EXPECT_EQ(COMPTER(lis, "     0.21000E+09   0.30000        78.500       0.12000E-04  (E en kN/m2)\n"), 1u) << lis;
  EXPECT_EQ(COMPTER(lis, "      => Valeur obtenue a 28 jours - Ei28 :  0.34077E+08 kN/m2\n"), 1u) << lis;
  const std::string err = LIRE(dir_ / "materiaux.err");
  EXPECT_EQ(err.find("erreur"), std::string::npos) << err;
  EXPECT_EQ(err.find("attention"), std::string::npos) << err;
}

// The shipped load-case example: three load cases and a phasing defined and
// listed, without any message; the support settlement -0.01 in the 12-wide
// real field.
TEST_F(Programme, ShippedLoadCasesExampleRunsWithoutMessages) {
  fs::copy_file(std::string(QOR_SOURCE_DIR) + "/examples/chargements.qor", dir_ / "chargements.qor");
  EXPECT_EQ(EXECUTER({"chargements.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "chargements.lis");
  EXPECT_EQ(COMPTER(lis, "      --- DEFINITION DU CHARGEMENT :"), 3u) << lis;
  EXPECT_EQ(COMPTER(lis, "      --- DEFINITION DU PHASAGE :    1 ---"), 1u) << lis;
  EXPECT_EQ(COMPTER(lis, "          2    0.0000     -0.10000E-01   0.0000    \n"), 1u) << lis;
  EXPECT_EQ(COMPTER(lis, "Activer  barres :"), 2u) << lis;
  const std::string err = LIRE(dir_ / "chargements.err");
  EXPECT_EQ(err.find("erreur"), std::string::npos) << err;
  EXPECT_EQ(err.find("attention"), std::string::npos) << err;
}

// The shipped nonlinear-spring example run by EXECUTE FONDATION: the yielded
// foundation holds its limit 20 kN/m over 10 m, the column the rest of the
// 1500 kN, 1300 kN, over its axial stiffness EA/h = 1000 kN/m: node 2 goes
// down by 1.3 m. The results are listed under the nonlinear-spring kind.
TEST_F(Programme, ShippedNonlinearSpringExampleYieldsAsTheClosedForm) {
  fs::copy_file(std::string(QOR_SOURCE_DIR) + "/examples/ressorts.qor", dir_ / "ressorts.qor");
  EXPECT_EQ(EXECUTER({"ressorts.qor"}), 0) << sortie_;
  EXPECT_NE(sortie_.find("Convergence OK charge ressort non lineaire 1"), std::string::npos) << sortie_;
  const std::string lis = LIRE(dir_ / "ressorts.lis");
  EXPECT_EQ(COMPTER(lis, " --- RESULTATS CHARGE RESSORT NL :        1 ---"), 1u) << lis;
  EXPECT_EQ(COMPTER(lis, "          2 "), 1u) << lis;
  EXPECT_NE(lis.find(" -1.3000     "), std::string::npos) << lis;  // Dy of node 2
  EXPECT_NE(lis.find("  1300.0     "), std::string::npos) << lis;  // Fy of the column's support
  const std::string err = LIRE(dir_ / "ressorts.err");
  EXPECT_EQ(COMPTER(err, " erreur :"), 0u) << err;
  EXPECT_EQ(COMPTER(err, " attention :"), 0u) << err;
  EXPECT_NE(err.find("Charge  ressort non lineaire terminee :    1 -> force au milieu"), std::string::npos) << err;
}

// The same frame with two load cases run by one EXECUTE FONDATION that also
// names a case not defined: a warning for it, and the cases after it still
// run, each from the initial stiffnesses. Case 3 (P = 300 kN) stays below
// the limit: the linear answer v = -P / (kL + Kc) = -0.15 m, the column
// carrying half, 150 kN.
TEST_F(Programme, NonlinearSpringRunPassesOverACaseNotDefined) {
  std::string texte = LIRE(fs::path(QOR_SOURCE_DIR) / "examples/ressorts.qor");
  const std::string fin = texte.substr(texte.find("CHARG 1"));
  texte.replace(texte.find("CHARG 1"), fin.size(),
                "CHARG 1 'force au milieu'\nNOEUD 2 FY -1500.\nCHARG 3 'force moindre'\nNOEUD 2 FY -300.\n"
                "EXECUTER 1, 2, 3 FONDATION\nRESULTATS FONDATION 1, 3 NOEUD 2 APPUI 1\nFINIR\n");
  DONNEES("ressorts.qor", texte);
  EXPECT_EQ(EXECUTER({"ressorts.qor"}), 0) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "attention : chargement :         2 non defini"), 1u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "Convergence OK charge ressort non lineaire"), 2u) << sortie_;
  const std::string lis = LIRE(dir_ / "ressorts.lis");
  EXPECT_EQ(COMPTER(lis, " --- RESULTATS CHARGE RESSORT NL :"), 2u) << lis;
  EXPECT_NE(lis.find(" -1.3000     "), std::string::npos) << lis;
  EXPECT_NE(lis.find(" -.15000     "), std::string::npos) << lis;
  EXPECT_NE(lis.find("  150.00     "), std::string::npos) << lis;
}

// Every shipped example runs as the command reference quotes it: its lines are
// accepted as written, and its only errors are the parts this version does not
// have yet (message 2190, "... non disponible dans cette version"). A file that
// another example reads with LIRE runs as part of it.
TEST_F(Programme, ShippedExamplesRunWithOnlyTheAbsentParts) {
  const fs::path exemples = fs::path(QOR_SOURCE_DIR) / "examples";
  std::set<std::string> lus;
  const std::regex lire(R"(^\s*LIRE\s+'([^']+)')", std::regex::icase);
  for (const auto& f : fs::directory_iterator(exemples)) {
    fs::copy_file(f.path(), dir_ / f.path().filename());
    std::istringstream texte(LIRE(f.path()));
    std::smatch m;
    for (std::string ligne; std::getline(texte, ligne);)
      if (std::regex_search(ligne, m, lire)) lus.insert(m[1]);
  }
  int lances = 0;
  for (const auto& f : fs::directory_iterator(exemples)) {
    const std::string nom = f.path().filename().string();
    if (f.path().extension() != ".qor" || lus.count(nom)) continue;
    SCOPED_TRACE(nom);
    ++lances;
    const int code = EXECUTER({nom}, {}, 120);
    EXPECT_TRUE(code == 0 || code == 1) << code << sortie_;
    std::istringstream sortie(sortie_);
    for (std::string ligne; std::getline(sortie, ligne);)
      if (ligne.find(" erreur :") != std::string::npos) {
        EXPECT_NE(ligne.find("non disponible dans cette version"), std::string::npos) << ligne << "\n" << sortie_;
      }
  }
  EXPECT_GE(lances, 1);
}

TEST_F(Programme, EndOfDataWithoutEndCommandEndsAtTheConsole) {
  DONNEES("court.qor", "ECHO seul\n");
  EXPECT_EQ(EXECUTER({"court.qor"}), 0) << sortie_;  // console at end of input: ends cleanly
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos);
}

TEST_F(Programme, CannotStartGivesCodeTwo) {
  EXPECT_EQ(EXECUTER({"absent.qor"}), 2);
  EXPECT_EQ(EXECUTER({"a.qor", "b.qor"}), 2);
  // Another run holds the directory.
  DONNEES("x.qor", "FINIR\n");
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_EQ(EXECUTER({"x.qor"}), 2);
  EXPECT_NE(sortie_.find("Execution active deja en cours dans le repertoire courant"), std::string::npos);
  ::close(fd);
  EXPECT_EQ(EXECUTER({"x.qor"}), 0) << sortie_;
}

// A run that is refused, or that never takes the directory, leaves the work
// files of the directory alone: they may belong to the run holding it.
TEST_F(Programme, ARefusedRunLeavesTheOtherRunsWorkFilesAlone) {
  const char* fichiers[] = {"tolmbcl", "tolmlst", "fort.80", "matsolve.dat"};
  for (const char* f : fichiers) DONNEES(f, "en cours");
  DONNEES("x.qor", "FINIR\n");
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_EQ(EXECUTER({"x.qor"}), 2);
  for (const char* f : fichiers) EXPECT_TRUE(fs::exists(dir_ / f)) << f << " deleted by the refused run";
  ::close(fd);
  // A data file that does not exist: the run stops before taking the directory.
  EXPECT_EQ(EXECUTER({"absent.qor"}), 2);
  for (const char* f : fichiers) EXPECT_TRUE(fs::exists(dir_ / f)) << f << " deleted by a run that never started";
}

// A project saved by one run opens in the next; after FERMER no project is
// current, so one can be opened again. Commands come from the console.
TEST_F(Programme, ProjectsOpenAndCloseFromTheConsole) {
  DONNEES("un.txt", "ENREGISTRER 'p1'\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  ASSERT_TRUE(fs::exists(dir_ / "p1.qoi"));
  DONNEES("deux.txt",
          "PROJET 'p1'\n"
          "FERMER\n"
          "PROJET 'p1'\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt"), 0) << sortie_;
  size_t n = 0;
  for (size_t p = sortie_.find("Chargement du projet : p1"); p != std::string::npos;
       p = sortie_.find("Chargement du projet : p1", p + 1))
    ++n;
  EXPECT_EQ(n, 2u) << sortie_;
  EXPECT_EQ(sortie_.find("erreur"), std::string::npos) << sortie_;
}

// A project file given on the command line is opened as by PROJET.
TEST_F(Programme, AProjectNamedOnTheCommandLineIsOpened) {
  DONNEES("un.txt", "ENREGISTRER 'p1'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  DONNEES("deux.txt", "PROJET\nFINIR\n");
  EXPECT_EQ(EXECUTER({"p1.qoi"}, "deux.txt"), 0) << sortie_;
  EXPECT_NE(sortie_.find("=> Chargement du projet : "), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("--- PROJET : "), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("Nouveau projet"), std::string::npos) << sortie_;
  EXPECT_FALSE(fs::exists(dir_ / "p1.qoi.qoi"));
}

// A qor.par in the working directory is taken before the one beside the
// program; start-up failures end with code 2 and a message.
TEST_F(Programme, ParameterFileFaultsStopTheStartWithCodeTwo) {
  const std::string par = LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
  ASSERT_FALSE(par.empty());
  DONNEES("x.qor", "FINIR\n");
  struct Cas {
    std::string de, vers, message;
  } cas[] = {
      {"qor-v24", "qor-v23", "version differente de qor-v24"},
      {"256   3072", "4000 3072", "Memoire de travail de qor.par hors limites"},
      {"128 60 12", "128 soixante 12", "probleme lecture du fichier parametres"},
      // A record of more than 1024 characters is refused, named, in each section.
      {"256   3072", "256   3072 " + std::string(1014, 'x'),
       " Fichier parametres qor.par : enregistrement 2 illisible : ligne trop longue : plus de 1024 caracteres\n"},
      {"128 60 12", "128 60 12 " + std::string(1015, 'x'),
       " qor.par : enregistrement 13 : ligne trop longue : plus de 1024 caracteres\n"},
      {"284 PROJET", "284 PROJET " + std::string(1014, 'x'),
       " qor.par : enregistrement 27 : ligne trop longue : plus de 1024 caracteres\n"},
      // The reader's tables do not fit in 10 MiB: the allocator stops the run.
      {"100000                       list capacity", "2000000 list capacity", "Memoire demandee"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.vers);
    std::string t = par;
    const size_t p = t.find(c.de);
    ASSERT_NE(p, std::string::npos);
    t.replace(p, c.de.size(), c.vers);
    if (c.message == "Memoire demandee") t.replace(t.find("256   3072"), 10, "10 64");
    DONNEES("qor.par", t);
    EXPECT_EQ(EXECUTER({"x.qor"}), 2) << sortie_;
    EXPECT_NE(sortie_.find(c.message), std::string::npos) << sortie_;
    EXPECT_FALSE(fs::exists(dir_ / "tolmbcl"));
  }
  fs::remove(dir_ / "qor.par");
  EXPECT_EQ(EXECUTER({"x.qor"}), 0) << sortie_;
}

// A record of the drawing section (the last 65 records of qor.par, read by
// PARAMDESSIN and by a DESSIN without one) longer than the file's limit is
// refused as at start-up, named by its number in the file: DESSIN stays
// closed (2283), PARAMDESSIN ends the run (1080); the same record within
// the limit is read.
TEST_F(Programme, ADrawingRecordPastTheLimitIsRefusedByNumber) {
  const std::string par = LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
  std::vector<std::string> enregs;
  {
    std::istringstream f(par);
    for (std::string l; std::getline(f, l);) enregs.push_back(l);
  }
  ASSERT_GT(enregs.size(), 65u);
  const std::size_t n = enregs.size();
  const std::string modele = "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 10. 0.\nBARRE\n1 1 2\n";
  struct Cas {
    std::size_t enreg;  // 1-based
    std::size_t longueur;
    const char* commandes;
    const char* message;  // "" : read
  } cas[] = {
      {n - 47, 1025, "DESSIN\nFINIR\n", "erreur : DESSIN sans PARAMDESSIN : parametres de dessin de qor.par illisibles"},
      {n, 100000, "PARAMDESSIN\nFINIR\n", "erreur : probleme lecture du fichier parametres"},
      {n - 47, 1024, "DESSIN\nFINIR\n", ""},
  };
  // Without a display: the window is drawn in memory, nothing waits.
  const char* ecran = std::getenv("DISPLAY");
  const std::string garde = ecran ? ecran : "";
  ::unsetenv("DISPLAY");
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.enreg) + " " + std::to_string(c.longueur));
    std::string t;
    for (std::size_t k = 0; k < n; ++k) {
      std::string l = enregs[k];
      if (k + 1 == c.enreg) l.resize(std::max(c.longueur, l.size()), ' ');
      t += l + "\n";
    }
    DONNEES("qor.par", t);
    DONNEES("x.qor", modele + c.commandes);
    const int code = EXECUTER({"x.qor"});
    const std::string dit = " qor.par : enregistrement " + std::to_string(c.enreg) +
                            " : ligne trop longue : plus de 1024 caracteres\n";
    if (*c.message) {
      EXPECT_NE(code, 0) << sortie_;
      EXPECT_EQ(COMPTER(sortie_, dit), 1u) << sortie_;
      EXPECT_NE(sortie_.find(c.message), std::string::npos) << sortie_;
    } else {
      EXPECT_EQ(code, 0) << sortie_;
      EXPECT_EQ(COMPTER(sortie_, "trop longue"), 0u) << sortie_;
    }
  }
  if (ecran) ::setenv("DISPLAY", garde.c_str(), 1);
  fs::remove(dir_ / "qor.par");
}

// Memory exhausted with the input a pipe that stays open: the program says
// so and stops without waiting for an Enter that will never come.
TEST_F(Programme, ExhaustionDoesNotWaitForEnterWhenInputIsNoTerminal) {
  std::string par = LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
  par.replace(par.find("256   3072"), 10, "10 64");
  par.replace(par.find("100000                       list capacity"), 41, "2000000 list capacity");
  DONNEES("qor.par", par);
  DONNEES("x.qor", "FINIR\n");
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, tube[0], 0);
  posix_spawn_file_actions_addclose(&fa, tube[1]);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  std::string a0 = QOR, a1 = "x.qor";
  char* argv[] = {a0.data(), a1.data(), nullptr};
  const fs::path ancien = fs::current_path();
  fs::current_path(dir_);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, QOR.c_str(), &fa, nullptr, argv, environ), 0);
  fs::current_path(ancien);
  posix_spawn_file_actions_destroy(&fa);
  ::close(tube[0]);
  int statut = 0;
  bool fini = false;
  for (int i = 0; i < 300 && !fini; ++i) {
    fini = ::waitpid(pid, &statut, WNOHANG) == pid;
    if (!fini) ::usleep(100000);
  }
  ::close(tube[1]);
  if (!fini) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &statut, 0);
  }
  ASSERT_TRUE(fini) << "qor waits for Enter on a pipe";
  EXPECT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 2);
}

TEST_F(Programme, WorkFilesOfAPreviousRunAreDeleted) {
  for (const char* f : {"tolmbcl", "temp2.dat", "matsolve.dat", "voronoisectionin.txt"}) DONNEES(f, "reste");
  DONNEES("x.qor", "FINIR\n");
  EXPECT_EQ(EXECUTER({"x.qor"}), 0) << sortie_;
  for (const char* f : {"tolmbcl", "temp2.dat", "matsolve.dat", "voronoisectionin.txt"})
    EXPECT_FALSE(fs::exists(dir_ / f)) << f;
  EXPECT_TRUE(fs::exists(dir_ / "x.qor"));
}

// ---- the structure model across runs and projects ---------------------------------

namespace {

// The lines of `texte` from the first line holding `debut` (included) to the
// first line after it holding `fin` (excluded).
std::vector<std::string> LIGNES_ENTRE(const std::string& texte, const std::string& debut, const std::string& fin) {
  std::vector<std::string> lignes;
  std::istringstream s(texte);
  bool dedans = false;
  for (std::string l; std::getline(s, l);) {
    if (!dedans && l.find(debut) == std::string::npos) continue;
    if (dedans && l.find(fin) != std::string::npos) break;
    dedans = true;
    lignes.push_back(l);
  }
  return lignes;
}

using essai_qor::CADRE;

}  // namespace

// The run resets the work block: the structure listed after it is the one
// read back from the base. The data of before the run are all there, with
// the node and bar defined after it; the new bar finds its node of before
// the run through the numbering.
TEST_F(Programme, TheStructureIsReadBackAfterTheRun) {
  DONNEES("cadre.qor", std::string("ERREUR 'cadre.err'\n"
                                   "LISTING 'cadre.lis'\n") +
                           CADRE +
                           "LISTER GEOMETRIE\n"
                           "EXECUTER\n"
                           "NOEUD\n"
                           "5 5. 6.\n"
                           "BARRE\n"
                           "4 3 5\n"
                           "LISTER GEOMETRIE\n"
                           "FINIR\n");
  EXPECT_EQ(EXECUTER({"cadre.qor"}), 0) << sortie_;  // a run without load cases: nothing to do
  const std::string lis = LIRE(dir_ / "cadre.lis");
  const char* titre = "--- COORDONNEEES DES NOEUDS ---";
  ASSERT_EQ(COMPTER(lis, titre), 2u) << lis;
  const size_t second = lis.rfind('\n', lis.rfind(titre)) + 1;
  const std::string avant = lis.substr(0, second), apres = lis.substr(second);
  const auto lignes = LIGNES_ENTRE(avant, titre, "--- ACTIVATION");
  ASSERT_GT(lignes.size(), 30u) << avant;
  for (const std::string& l : lignes)
    if (l.find("Nombre total") == std::string::npos) {
      EXPECT_NE(apres.find(l + "\n"), std::string::npos) << l;
    }
  EXPECT_NE(avant.find(" Nombre total de noeuds :    4\n"), std::string::npos) << avant;
  EXPECT_NE(apres.find(" Nombre total de noeuds :    5\n"), std::string::npos) << apres;
  EXPECT_NE(apres.find(" Nombre total de barres :    4\n"), std::string::npos) << apres;
  EXPECT_NE(apres.find("          5   5.00000000       6.00000000"), std::string::npos) << apres;
  // Bar 4 from node 3 (0, 6) to node 5 (5, 6): 5 m long.
  EXPECT_NE(apres.find("          4         3         5         5.000"), std::string::npos) << apres;
  // The fibre distances went through the base too.
  EXPECT_NE(apres.find("          1    0.30000      0.25000"), std::string::npos) << apres;
}

// A project opened by another run gives back the model: the problem type
// (a node of two coordinates is read), the numbering (a bar between a node
// of the project and a new one), the fibre records (shown, and one per bar
// of the structure's size for new characteristics).
TEST_F(Programme, AProjectOpenedByAnotherRunGivesTheModelBack) {
  DONNEES("un.txt", std::string(CADRE) + "ENREGISTRER 'cadre'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  DONNEES("deux.txt",
          "PROJET 'cadre'\n"
          "ERREUR 'deux.err'\n"  // after the opening, which restores the files of the save
          "LISTING 'deux.lis'\n"
          "NOEUD\n"
          "7 4. 10.\n"
          "BARRE\n"
          "5 3 7\n"
          "CARAC\n"
          "5 SX 0.1 SY 0.08 IZ 0.002 VY 0.15 WY 0.15\n"
          "LISTER NOEUD BARRE CARAC\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt"), 0) << sortie_;
  // The continuation prompt is echoed whole when the input is no terminal.
  EXPECT_NE(sortie_.find("> Suite de la commande ?"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find('\0'), std::string::npos) << sortie_;
  const std::string lis = LIRE(dir_ / "deux.lis");
  EXPECT_NE(lis.find(" Nombre total de noeuds :    5\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find("          7   4.00000000       10.0000000"), std::string::npos) << lis;
  // Bar 5 from node 3 (0, 6) to node 7 (4, 10): 4 sqrt(2) = 5.657 m.
  EXPECT_NE(lis.find("          5         3         7         5.657"), std::string::npos) << lis;
  EXPECT_NE(lis.find("          2    0.30000      0.25000"), std::string::npos) << lis;
  EXPECT_NE(lis.find("          5    0.15000      0.15000"), std::string::npos) << lis;
  EXPECT_EQ(LIRE(dir_ / "deux.err").find("erreur :"), std::string::npos) << LIRE(dir_ / "deux.err");
}

// A project name as long as a folder entry takes (250 + ".qoi" = 254
// bytes) is saved, opened by another run and saved again: the copies made
// beside its files during a save or an opening take a shortened name.
TEST_F(Programme, TheLongestProjectNamesAreSavedAndOpened) {
  const std::string nom(250, 'p');
  DONNEES("un.txt", std::string(CADRE) + "ENREGISTRER '" + nom + "'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  ASSERT_TRUE(fs::exists(dir_ / (nom + ".qoi"))) << sortie_;
  DONNEES("deux.txt", "PROJET '" + nom + "'\nNOEUD\n7 4. 10.\nLISTING 'deux.lis'\nLISTER NOEUD\nFERMER\nOUI\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt"), 0) << sortie_;
  EXPECT_NE(LIRE(dir_ / "deux.lis").find(" Nombre total de noeuds :    5\n"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("=> Enregistrement projet"), std::string::npos) << sortie_;
  for (const auto& e : fs::directory_iterator(dir_)) {
    const std::string f = e.path().filename().string();
    EXPECT_FALSE(f.ends_with(".nouveau") || f.ends_with(".ancien")) << f;
  }
}

// A data file that closes a project and opens it again: the opening gives
// the model back and reading goes on after the opening command (not after
// the FERMER of the save), at the level it was read from. Each case ends.
TEST_F(Programme, ReopeningAProjectFromADataFileGoesOnAfterTheOpening) {
  const std::string projet =
      "PROJET 'p'\n"
      "STRUCTURE 10 10 4\n"
      "OPTIONS PLAN\n"
      "NOEUD\n"
      "1 0. 0.\n"
      "2 10. 0.\n"
      "FERMER\n"
      "OUI\n"
      "PROJET 'p'\n"
      "NOEUD\n"
      "3 0. 6.\n";
  const std::string fin = "LISTING 'fin.lis'\nLISTER NOEUD\nFINIR\n";
  struct Cas {
    const char* nom;
    std::string principal, lu;  // lu: the file read by LIRE ('' none)
  };
  const Cas cas[] = {
      {"same file", projet + fin, ""},
      {"read file", "ECHO avant\nLIRE 'projet.qor'\nECHO retour\n" + fin, projet},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const char* f : {"p.qoi", "p.qod", "fin.lis"}) fs::remove(dir_ / f);
    DONNEES("principal.qor", c.principal);
    if (!c.lu.empty()) DONNEES("projet.qor", c.lu);
    ASSERT_EQ(EXECUTER({"principal.qor"}, {}, 120), 0) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "=> Nouveau projet"), 1u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "=> Chargement du projet : p"), 1u) << sortie_;
    EXPECT_EQ(sortie_.find("erreur"), std::string::npos) << sortie_;
    if (!c.lu.empty()) {
      EXPECT_EQ(COMPTER(sortie_, "retour"), 1u) << sortie_;
    }
    const std::string lis = LIRE(dir_ / "fin.lis");
    EXPECT_EQ(COMPTER(lis, " Nombre total de noeuds :    3\n"), 1u) << lis;
    for (const char* n : {"          1   0.00000000       0.00000000", "          2   10.0000000       0.00000000",
                          "          3   0.00000000       6.00000000"})
      EXPECT_EQ(COMPTER(lis, n), 1u) << n << "\n" << lis;
  }
}

// Two runs started from files read by a reading command inside a read file:
// after each run reading goes on at the line after the run command, at the
// level where it was; every line is decoded once, in order.
TEST_F(Programme, TwoRunsFromNestedReadFilesDecodeEachLineOnce) {
  DONNEES("principal.qor",
          "ERREUR 'lect.err'\n"
          "LISTING 'lect.lis'\n"
          "ECHO principal 3\n"
          "STRUCTURE 10 10 4\n"
          "OPTIONS PLAN\n"
          "LIRE 'niveau1.qor'\n"
          "ECHO principal 7\n"
          "LISTER NOEUD\n"
          "FINIR\n");
  DONNEES("niveau1.qor",
          "ECHO niveau1 1\n"
          "LIRE 'niveau2.qor'\n"
          "ECHO niveau1 3\n"
          "NOEUD\n"
          "3 0. 6.\n"
          "EXECUTER\n"
          "ECHO niveau1 7\n"
          "NOEUD\n"
          "4 10. 6.\n");
  DONNEES("niveau2.qor",
          "ECHO niveau2 1\n"
          "NOEUD\n"
          "1 0. 0.\n"
          "EXECUTER\n"
          "ECHO niveau2 5\n"
          "NOEUD\n"
          "2 10. 0.\n");
  EXPECT_EQ(EXECUTER({"principal.qor"}), 0) << sortie_;  // runs without load cases: nothing to do
  const std::vector<std::string> ordre = {"principal 3", "niveau1 1", "niveau2 1", "Temps de calcul",
                                          "niveau2 5",   "niveau1 3", "Temps de calcul", "niveau1 7",
                                          "principal 7"};
  size_t p = 0;
  for (const std::string& t : ordre) {
    if (t != "Temps de calcul") {
      EXPECT_EQ(COMPTER(sortie_, t), 1u) << t << "\n" << sortie_;
    }
    const size_t q = sortie_.find(t, p);
    ASSERT_NE(q, std::string::npos) << t << " out of order\n" << sortie_;
    p = q + 1;
  }
  EXPECT_EQ(COMPTER(sortie_, "Temps de calcul"), 2u) << sortie_;
  const std::string lis = LIRE(dir_ / "lect.lis");
  EXPECT_NE(lis.find(" Nombre total de noeuds :    4\n"), std::string::npos) << lis;
  for (const char* n : {"          1   0.00000000       0.00000000", "          2   10.0000000       0.00000000",
                        "          3   0.00000000       6.00000000", "          4   10.0000000       6.00000000"})
    EXPECT_EQ(COMPTER(lis, n), 1u) << n << "\n" << lis;
}

// ---- terminal session ------------------------------------------------------------

namespace {

// Reads what the terminal shows until `attendu` appears at or after
// position `depuis` of what was seen (or the time is out). The bound only
// catches a hang: a loaded machine running the sanitized program may take
// many seconds where a quiet one takes milliseconds.
bool ATTENDRE(int maitre, std::string& vu, const std::string& attendu, size_t depuis = 0, int ms = 120000) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (vu.find(attendu, depuis) == std::string::npos) {
    const int reste = int(std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now()).count());
    if (reste <= 0) return false;
    pollfd p{maitre, POLLIN, 0};
    if (::poll(&p, 1, reste) <= 0) continue;
    char buf[4096];
    const ssize_t n = ::read(maitre, buf, sizeof buf);
    if (n <= 0) return vu.find(attendu, depuis) != std::string::npos;
    vu.append(buf, size_t(n));
  }
  return true;
}

// Starts qor without argument in `dir` on a pseudo-terminal; its master in
// maitre. -1 when the machine has no pseudo-terminal.
pid_t LANCER_TERMINAL(const fs::path& dir, int& maitre) {
  const pid_t pid = ::forkpty(&maitre, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(99);
    ::setenv("TERM", "dumb", 1);
    ::execl(QOR.c_str(), QOR.c_str(), (char*)nullptr);
    ::_exit(98);
  }
  return pid;
}

// Types a text at the terminal.
bool TAPER(int maitre, const std::string& t) { return ::write(maitre, t.data(), t.size()) == ssize_t(t.size()); }

// Waits up to 120 s for the end of qor (then kills it); true when it ended.
bool ATTENDRE_FIN(pid_t pid, int& statut) {
  for (int i = 0; i < 1200; ++i) {
    if (::waitpid(pid, &statut, WNOHANG) == pid) return true;
    ::usleep(100000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &statut, 0);
  return false;
}

}  // namespace

TEST_F(Programme, TerminalSessionPromptTypoAndEndOfInput) {
  int maitre = -1;
  const pid_t pid = LANCER_TERMINAL(dir_, maitre);
  if (pid < 0) GTEST_SKIP() << "no pseudo-terminal on this machine";
  std::string vu;
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?")) << vu;
  // A mistyped command is reported and the program goes on.
  const std::string faute = "NOUED 1 X 0\n";
  ASSERT_EQ(::write(maitre, faute.data(), faute.size()), ssize_t(faute.size()));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "mot inconnu")) << vu;
  size_t apres = vu.find("mot inconnu");
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", apres)) << "the prompt comes back:\n" << vu;
  const std::string echo = "ECHO toujours la\n";
  ASSERT_EQ(::write(maitre, echo.data(), echo.size()), ssize_t(echo.size()));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "\n toujours la", apres)) << vu;
  // Line editing and history: Ctrl-P brings the last line back, Ctrl-A goes
  // to the start of the line (plain reads would take them as characters).
  apres = vu.rfind("\n toujours la");
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", apres)) << vu;
  const std::string rappel = "\x10\n";
  ASSERT_EQ(::write(maitre, rappel.data(), rappel.size()), ssize_t(rappel.size()));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "\n toujours la", apres + 1)) << "history recalls the line:\n" << vu;
  apres = vu.rfind("\n toujours la");
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", apres)) << vu;
  const std::string edition = "encore\x01" "ECHO \n";
  ASSERT_EQ(::write(maitre, edition.data(), edition.size()), ssize_t(edition.size()));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "\n encore", apres)) << "the line was edited:\n" << vu;
  EXPECT_EQ(vu.find("mot inconnu", apres), std::string::npos) << vu;
  // End of input (Ctrl-D on an empty line) ends the program cleanly.
  apres = vu.rfind("\n encore");
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", apres)) << vu;
  ASSERT_EQ(::write(maitre, "\x04", 1), 1);
  ATTENDRE(maitre, vu, "Des erreurs ont ete generees", apres);
  int statut = 0;
  if (!ATTENDRE_FIN(pid, statut)) FAIL() << "qor did not end at the end of input:\n" << vu;
  ::close(maitre);
  EXPECT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 1) << vu;
  EXPECT_NE(vu.find("fin d'execution"), std::string::npos) << vu;
}

// A project saved by the program before its data moved between folders
// (tests/IHM_principal/donnees/projet_avant.qor made it: a skew space frame
// with eccentricities, a hinge, a beta angle, study sections, a rigid, an
// uplift and an elastic support) opens, lists the model it holds, and saved
// again opens to the same listing.
TEST_F(Programme, AProjectSavedBeforeOpensAndSavesAgain) {
  const std::string archive = std::string(QOR_SOURCE_DIR) + "/tests/IHM_principal/donnees/projet_avant.tar.gz";
  ASSERT_EQ(std::system(("tar -xzf '" + archive + "' -C '" + dir_.string() + "'").c_str()), 0);
  ASSERT_TRUE(fs::exists(dir_ / "avant.qoi"));
  DONNEES("un.txt", "PROJET 'avant'\nLISTING 'un.lis'\nLISTER GEOMETRIE\nENREGISTRER 'nouveau'\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  const std::string un = LIRE(dir_ / "un.lis");
  // Nodes and bars as defined: bar 2 from (10, 0, 0) + (0.1, 0.2, 0) to
  // (20, 0, 1) + (0.3, 0.4, 0.1) is sqrt(10.2^2 + 0.2^2 + 1.1^2) = 10.261 m
  // long; bar 3 from (0, 6, 0) to (10, 6, 0.5) is sqrt(100.25) = 10.012 m,
  // at beta 30 degrees; bar 5 is hinged (Ry, Rz) at its origin.
  for (const char* ligne :
       {" Nombre total de noeuds :    6\n", "          3   20.0000000       0.00000000       1.00000000    \n",
        " Nombre total de barres :    6\n", "          2         2         3                10.26 ",
        "          3         4         5                10.01      3.000E+01\n",
        "          5         1         4  Ry Rz         6.000 ", " Nombre total d'appuis :    4\n", "          3          6                          Dz   ",
        "          2          3            Dx     Dy     Dz     Rx", "          4          4          1.0000 ",
        "          1    0.30000      0.20000      0.25000      0.20000    \n"})
    EXPECT_EQ(COMPTER(un, ligne), 1u) << ligne << "\n" << un;
  // The copy saved by this version gives the same model back.
  DONNEES("deux.txt", "PROJET 'nouveau'\nLISTING 'deux.lis'\nLISTER GEOMETRIE\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt"), 0) << sortie_;
  auto corps = [](const std::string& lis) {
    std::string r;
    std::istringstream f(lis);
    for (std::string l; std::getline(f, l);)
      if (l.find("- Page") == std::string::npos && l.find("Temps total") == std::string::npos) r += l + "\n";
    return r;
  };
  EXPECT_EQ(corps(LIRE(dir_ / "deux.lis")), corps(un));
}

// Damaged copies of a saved project, opened one after the other in one run:
// each is refused with a message that names the file that is not as saved,
// the work is put back as it was, and the undamaged project opens after them
// with its model. The damages: the structure's dimension (byte 58 of its
// record), its bar count (byte 43), a bar maximum of 2^31 - 1, the index
// header, a byte of the saved prompt text; all are found by the seal of the
// project's files before anything is read from them.
TEST_F(Programme, DamagedProjectsAreRefusedAndTheWorkGoesOn) {
  DONNEES("un.txt", std::string(CADRE) + "ENREGISTRER 'cadre'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  auto abimer = [&](const std::string& nom, const char* fichier_ext, std::int64_t pos, const std::string& octets) {
    fs::copy_file(dir_ / "cadre.qoi", dir_ / (nom + ".qoi"));
    fs::copy_file(dir_ / "cadre.qod", dir_ / (nom + ".qod"));
    const std::string f = (dir_ / (nom + fichier_ext)).string();
    const int fd = ::open(f.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    std::string b = octets;
    if (b.empty()) {  // one byte inverted
      char c = 0;
      ASSERT_EQ(::pread(fd, &c, 1, pos), 1);
      b = std::string(1, char(~c));
    }
    ASSERT_EQ(::pwrite(fd, b.data(), b.size(), pos), ssize_t(b.size()));
    ::close(fd);
  };
  // The empty mode table and the empty buckling table written at start-up
  // fill the data file's first two pages; the structure's record begins on
  // the third.
  constexpr std::int64_t debut = 2 * 16384;
  abimer("dim", ".qod", debut + 58, "");
  abimer("barres", ".qod", debut + 43, "");
  abimer("maximum", ".qod", debut + 28, std::string("\xff\xff\xff\x7f", 4));
  abimer("index", ".qoi", 13, "");
  abimer("texte", ".qod", debut + 3000, "");
  DONNEES("deux.txt",
          "PROJET 'dim'\nPROJET 'barres'\nPROJET 'maximum'\nPROJET 'index'\nPROJET 'texte'\n"
          "PROJET 'cadre'\nLISTING 'deux.lis'\nLISTER GEOMETRIE\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt", 60), 1) << sortie_;
  const std::string refus = " erreur : projet endommage, ouverture refusee : ";
  for (const char* quoi : {"dim.qod", "barres.qod", "maximum.qod", "index.qoi", "texte.qod"})
    EXPECT_EQ(COMPTER(sortie_, refus + "contenu de " + quoi + " altere (somme de controle differente)\n"), 1u)
        << quoi << "\n" << sortie_;
  EXPECT_EQ(COMPTER(sortie_, refus), 5u) << sortie_;
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos) << sortie_;
  const std::string lis = LIRE(dir_ / "deux.lis");
  EXPECT_NE(lis.find(" Nombre total de noeuds :    4\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find(" Nombre total de barres :    3\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find("          4   10.0000000       6.00000000"), std::string::npos) << lis;
}

// The structure size command given again once nodes exist: a size below
// them is refused, a larger one keeps every node and bar and lets the
// structure grow past its former maxima; a size beyond the work memory is a
// message and the session goes on.
TEST_F(Programme, StructureGivenAgainKeepsTheModel) {
  DONNEES("a.qor", std::string("STRUCTURE 1 2147483647 1\n") + CADRE +
                       "STRUCTURE 2 10 4\n"
                       "STRUCTURE 4 3 2\n"
                       "STRUCTURE 20 20 8\n"
                       "NOEUD\n5 5. 8.\n11 20. 0.\n"
                       "BARRE\n4 3 5\n5 2 11\n"
                       "LISTING 'a.lis'\n"
                       "LISTER GEOMETRIE\n"
                       "FINIR\n");
  EXPECT_EQ(EXECUTER({"a.qor"}, {}, 60), 1) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : taille de structure trop grande pour la memoire de travail : 1 2147483647 1 ("),
            1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : taille de structure inferieure a ce qui est defini : noeuds 2 < 4 definis"), 1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur :"), 2u) << sortie_;
  const std::string lis = LIRE(dir_ / "a.lis");
  EXPECT_NE(lis.find(" Nombre total de noeuds :    6\n"), std::string::npos) << lis;
  EXPECT_EQ(lis.find("non defini   "), std::string::npos) << lis;
  for (const char* ligne : {"          2   10.0000000       0.00000000", "          5   5.00000000       8.00000000",
                            "         11   20.0000000       0.00000000"})
    EXPECT_NE(lis.find(ligne), std::string::npos) << ligne << "\n" << lis;
  // Bar 4 from (0, 6) to (5, 8): sqrt(29) = 5.385 m; bar 5 from (10, 0) to
  // (20, 0): 10 m; the first three bars and both supports as defined.
  EXPECT_NE(lis.find("          4         3         5         5.385"), std::string::npos) << lis;
  EXPECT_NE(lis.find("          5         2        11         10.00"), std::string::npos) << lis;
  EXPECT_NE(lis.find("          2         3         4         10.00"), std::string::npos) << lis;
  EXPECT_NE(lis.find(" Nombre total d'appuis :    2\n"), std::string::npos) << lis;
}

// Saves that fail keep the session and the unsaved work: the disk is made
// full for the run (its file-size limit lowered while it waits for its next
// command). First the copy onto the project fails (the index file is larger
// than the limit), then writing the state into the work base itself. Each
// time the previous project stays whole, the session goes on with the
// model, and the end command still asks whether to save it.
TEST_F(Programme, FailedSavesKeepTheSessionAndTheWork) {
  essai_qor::SessionQor qor(dir_, dir_ / "sortie.txt");
  ASSERT_TRUE(qor.lancee());
  qor.ecrire(std::string(CADRE) + "ENREGISTRER 'p1'\nECHO premier\n");
  ASSERT_TRUE(qor.attendre("premier"));
  const std::size_t qoi = essai_qor::EMPREINTE(dir_ / "p1.qoi");
  const std::string qod = LIRE(dir_ / "p1.qod");
  qor.ecrire("NOEUD\n5 5. 8.\nECHO modifie\n");
  ASSERT_TRUE(qor.attendre("modifie"));
  auto limiter = [&](rlim_t octets) {
    const rlimit l{octets, octets};
    ASSERT_EQ(::prlimit(qor.pid(), RLIMIT_FSIZE, &l, nullptr), 0) << std::strerror(errno);
  };
  limiter(64 << 20);
  qor.ecrire("ENREGISTRER\nECHO deux\n");
  ASSERT_TRUE(qor.attendre("deux"));
  limiter(1 << 20);
  qor.ecrire("ENREGISTRER\nECHO trois\nLISTING 'l.lis'\nLISTER NOEUD\nFINIR\n");
  EXPECT_EQ(qor.fin(), 1);
  sortie_ = LIRE(dir_ / "sortie.txt");
  const std::string echec = " erreur : projet non enregistre, le travail en cours est garde : p1 : ";
  EXPECT_EQ(COMPTER(sortie_, echec + "copie de BASEIND sur p1.qoi (File too large)"), 1u) << sortie_;
  // The second, and the save asked at the end (the end of input takes the
  // save): the end command does not end the run, the end of input does.
  EXPECT_EQ(COMPTER(sortie_, echec + "ecriture dans la base de travail : V.E.L.D. "), 2u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "=> Projet precedent conserve : p1"), 3u) << sortie_;
  EXPECT_NE(sortie_.find("> Enregistrer modifications ? (OUI/NON)"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find(" trois\n"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("base deja ouverte"), std::string::npos) << sortie_;
  EXPECT_EQ(essai_qor::EMPREINTE(dir_ / "p1.qoi"), qoi);
  EXPECT_EQ(LIRE(dir_ / "p1.qod"), qod);
  EXPECT_NE(LIRE(dir_ / "l.lis").find(" Nombre total de noeuds :    5\n"), std::string::npos);
}

// The project commands say what happened in the user's terms: a project
// whose data file is missing cannot be opened (the work stays), a name with
// no index file is a new project and says the file was not found (and that
// a data file of that name will be replaced), a file that cannot be
// destroyed says why.
TEST_F(Programme, ProjectCommandsSayWhatHappened) {
  DONNEES("un.txt", std::string(CADRE) + "ENREGISTRER 'p1'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  fs::remove(dir_ / "p1.qod");
  DONNEES("seul.qod", "donnees orphelines");
  fs::create_directories(dir_ / "plein" / "dedans");
  DONNEES("deux.txt",
          "PROJET 'p1'\n"
          "PROJET 'seul'\n"
          "DETRUIRE FICHIER 'plein'\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt"), 1) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : ouverture du projet impossible, le travail en cours est garde : "
                             "fichier p1.qod introuvable\n"),
            1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "=> Nouveau projet : seul (fichier seul.qoi non trouve, seul.qod existe et sera "
                             "remplace a l'enregistrement)\n"),
            1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : destruction impossible : plein ("), 1u) << sortie_;
  EXPECT_EQ(sortie_.find("protection en lecture"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("message non repertorie"), std::string::npos) << sortie_;
  EXPECT_TRUE(fs::exists(dir_ / "plein" / "dedans"));
}

// The general title given before a save heads the pages of a later run that
// opens the project.
TEST_F(Programme, TheTitleOfAProjectComesBack) {
  DONNEES("un.txt", std::string("TITRE 'Viaduc de la Sioule'\n") + CADRE + "ENREGISTRER 'viaduc'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  DONNEES("deux.txt", "PROJET 'viaduc'\nLISTING 'deux.lis'\nLISTER NOEUD\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt"), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "deux.lis");
  EXPECT_EQ(COMPTER(lis, "Viaduc de la Sioule"), 1u) << lis;
}

// The listing a project reopens in another run is a fresh listing there:
// its pages start again at 1 under the project's general title, with no
// local title left from the saved listing (LISTER PROJET's). Reopened in
// the run that was writing it, its pages go on.
TEST_F(Programme, AListingReopenedWithAProjectStartsAtPageOne) {
  DONNEES("un.txt", std::string("LISTING 'l.lis'\nTITRE 'Viaduc de la Sioule'\n") + CADRE +
                        "LISTER NOEUD\nLISTER PROJET\nENREGISTRER 'p'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  DONNEES("deux.txt", "PROJET 'p'\nCHARG 1 'poussee'\nNOEUD 3 FX 1.\nFINIR\n");
  DONNEES("non.txt", "NON\n");
  EXPECT_EQ(EXECUTER({"deux.txt"}, "non.txt"), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "l.lis");
  EXPECT_EQ(COMPTER(lis, "- Page    1\n"), 2u) << lis;
  EXPECT_EQ(COMPTER(lis, "- Page    2"), 0u) << lis;
  EXPECT_EQ(COMPTER(lis, "Viaduc de la Sioule"), 2u) << lis;
  EXPECT_EQ(COMPTER(lis, "LISTE DES PROJETS"), 1u) << lis;
  EXPECT_NE(lis.find("Numero  1", lis.rfind("- Page    1")), std::string::npos) << lis;

  DONNEES("trois.txt", std::string("LISTING 'm.lis'\n") + CADRE +
                           "LISTER NOEUD\nENREGISTRER 'q'\nFERMER\nPROJET 'q'\nLISTER NOEUD\nFINIR\n");
  EXPECT_EQ(EXECUTER({"trois.txt"}, "non.txt"), 0) << sortie_;
  const std::string m = LIRE(dir_ / "m.lis");
  EXPECT_EQ(COMPTER(m, "- Page    1\n"), 1u) << m;
  EXPECT_EQ(COMPTER(m, "- Page    2\n"), 1u) << m;
}

// A file named by LISTING is emptied and starts at page 1, whatever the
// listing before it had reached.
TEST_F(Programme, EachListingFileStartsAtPageOne) {
  DONNEES("un.txt", std::string("LISTING 'a.lis'\n") + CADRE + "LISTER NOEUD\nLISTING 'b.lis'\nLISTER NOEUD\nFINIR\n");
  ASSERT_EQ(EXECUTER({"un.txt"}), 0) << sortie_;
  for (const char* f : {"a.lis", "b.lis"}) {
    const std::string l = LIRE(dir_ / f);
    EXPECT_EQ(COMPTER(l, "- Page    1\n"), 1u) << f << "\n" << l;
    EXPECT_EQ(COMPTER(l, "- Page    2"), 0u) << f << "\n" << l;
  }
}

// A material defined and given to the bars, saved in a project, comes back
// in another run that opens the project: its listing as the layouts give it
// (BPEL 91, fc28 40 MPa: Ei28 = 11000 40^0.333333 = 37619.4 MPa, the law
// given without a unit word), and the bars' constants in the geometry
// listing with that unit.
TEST_F(Programme, AMaterialSavedInAProjectIsListedByAnotherRun) {
  DONNEES("un.txt", std::string(CADRE) +
                        "MATERIAU 3 'BETON B40'\n"
                        "YOUNG BPEL FC28 40 POISSON 0.2\n"
                        "POIDSVOL 25 TEMPERATURE 1E-5\n"
                        "MATERIAUX\n"
                        "TOUT MATERIAU 3\n"
                        "ENREGISTRER 'beton'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  DONNEES("deux.txt", "PROJET 'beton'\nLISTING 'deux.lis'\nLISTER MATERIAU\nLISTER MATERIAUX\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "deux.txt"), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "deux.lis");
  const std::vector<std::string> page = {
      " --- MATERIAU :    3  -- BETON B40 ---",
      "  ",
      "  . Module d'Young - loi BPEL 91 - Fc28 :  40",
      "      => Valeur obtenue a 28 jours - Ei28 :   37619. MPa",
      "  . Coefficient de Poisson :  0.20000    ",
      "  . Poids volumique        :   25.000    ",
      "  . Coef. dilat. thermique :  0.10000E-04",
      "     . acceleration               :  9.8100    ",  // the masses' g, the law's 9.81
      "",
  };
  EXPECT_EQ(LIGNES_ENTRE(lis, " --- MATERIAU :", "CONSTANTES DES MATERIAUX"), page) << lis;
  for (const char* barre : {"          1", "          2", "          3"})
    EXPECT_EQ(COMPTER(lis, std::string(barre) +
                               "            3      37619.       0.20000        25.000       0.10000E-04  (E en MPa)\n"),
              1u)
        << barre << "\n" << lis;
}

// After FERMER no model remains: the listing finds none, a project can be
// opened or named, and a later save does not write the closed model.
TEST_F(Programme, ClosingAProjectLeavesNoModel) {
  DONNEES("a.qor", std::string("LISTING 'a.lis'\n") + CADRE +
                       "ENREGISTRER 'cadre'\n"
                       "FERMER\n"
                       "LISTER NOEUD\n"
                       "PROJET 'neuf'\n"
                       "STRUCTURE 5 5 5\nOPTIONS ESPACE\nNOEUD\n1 1. 2. 3.\n"
                       "ENREGISTRER\n"
                       "FINIR\n");
  EXPECT_EQ(EXECUTER({"a.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "a.lis");
  EXPECT_EQ(COMPTER(lis, " Nombre total de noeuds :    0\n"), 1u) << lis;
  DONNEES("b.qor", "PROJET 'neuf'\nLISTING 'b.lis'\nLISTER NOEUD\nFINIR\n");
  EXPECT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
  const std::string b = LIRE(dir_ / "b.lis");
  EXPECT_EQ(COMPTER(b, " Nombre total de noeuds :    1\n"), 1u) << b;
  EXPECT_EQ(COMPTER(b, "          1   1.00000000       2.00000000       3.00000000"), 1u) << b;
}

// A question of the project commands asked while a data file is read: shown
// with the answer taken; a line that is no answer is not taken as one, the
// question takes its safe answer (no save) and the line is a command.
TEST_F(Programme, QuestionsReadFromADataFile) {
  struct Cas {
    const char* suite;   // the lines after FERMER
    const char* reponse; // the answer shown
    int noeuds;          // nodes in the project reopened
  } cas[] = {
      {"PROJET 'p'\n", " (sans reponse : NON)", 2},
      {"OUI\nPROJET 'p'\n", " OUI", 3},
      {"NON\nPROJET 'p'\n", " NON", 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.suite);
    for (const char* f : {"p.qoi", "p.qod", "l.lis"}) fs::remove(dir_ / f);
    DONNEES("q.qor", std::string("LISTING 'l.lis'\n") +
                         "STRUCTURE 4 3 2\nOPTIONS PLAN\nNOEUD\n1 0. 0.\n2 10. 0.\n"
                         "ENREGISTRER 'p'\n"
                         "NOEUD\n3 5. 5.\n"
                         "FERMER\n" +
                         c.suite + "LISTER NOEUD\nFINIR\n");
    EXPECT_EQ(EXECUTER({"q.qor"}), 0) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, std::string("> Enregistrer modifications ? (OUI/NON)") + c.reponse), 1u) << sortie_;
    const std::string lis = LIRE(dir_ / "l.lis");
    EXPECT_EQ(COMPTER(lis, std::string("> Enregistrer modifications ? (OUI/NON)") + c.reponse), 1u) << lis;
    EXPECT_EQ(COMPTER(lis, " Nombre total de noeuds :    " + std::to_string(c.noeuds) + "\n"), 1u) << lis;
  }
}

// The cancel word of the save command ends it: nothing is left pending,
// nothing is reported.
TEST_F(Programme, TheCancelWordOfASaveDoesNothing) {
  DONNEES("a.qor", "ERREUR 'a.err'\nENREGISTRER SOURIS\nECHO apres\nFINIR\n");
  EXPECT_EQ(EXECUTER({"a.qor"}), 0) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "apres"), 1u) << sortie_;
  EXPECT_EQ(COMPTER(LIRE(dir_ / "a.err"), "erreur"), 0u);
}

// ---- input, messages and files ------------------------------------------------------

TEST_F(Programme, ShortHelpOptionIsHelp) {
  EXPECT_EQ(EXECUTER({"-h"}), 0) << sortie_;
  EXPECT_NE(sortie_.find("Usage : qor"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("introuvable"), std::string::npos) << sortie_;
  EXPECT_FALSE(fs::exists(dir_ / "BASEIND")) << "no run was started";
}

// A message names the line at fault, shown as read, and the data file it
// comes from: a block command that reads the next line to see whether it
// goes on reports on the line it decoded; a file read by LIRE is named.
TEST_F(Programme, MessagesNameTheFileAndTheLineAtFault) {
  DONNEES("blocs.qor",
          "ERREUR 'blocs.err'\n"
          "STRUCTURE 10 10 4\n"
          "OPTIONS PLAN\n"
          "NOEUD\n"
          "1 0. 0.\n"
          "2 10. 0.\n"
          "3 0. 6.\n"
          "BARRE\n"
          "1 1 3\n"
          "2 2 3\n"
          "1 1 2\n"
          "LIRE 'lu.qor'\n"
          "FINIR\n");
  DONNEES("lu.qor",
          "ECHO dans lu\n"
          "NOUED 4\n");
  EXPECT_EQ(EXECUTER({"blocs.qor"}), 1) << sortie_;
  const std::string err = LIRE(dir_ / "blocs.err");
  // Bar 1 redefined on line 11, the last line of its block: the block read
  // line 12 to find its end, the message names line 11.
  EXPECT_NE(err.find(" attention : redefinition des liaisons de l'element :         1\n"
                     " 1 1 2\n"
                     " --- Fichier : blocs.qor --- Ligne :    11 action :    0 ---\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find(" erreur : mot inconnu : NOUED\n"
                     " NOUED 4\n"
                     " --- Fichier : lu.qor --- Ligne :     2 action :    0 ---\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find("--- message"), std::string::npos) << err;
}

// Numbers too large for an integer are refused with a message; the command
// is dropped and reading goes on.
TEST_F(Programme, IntegersBeyondThirtyTwoBitsAreRefused) {
  DONNEES("grands.qor",
          "ERREUR 'grands.err'\n"
          "AFFICHAGE 3e9\n"
          "PAGE 5000000000\n"
          "PAGE 40 -3e12\n"
          "NBPTE 1e10\n"
          "STRUCTURE 10 3e9 4\n"
          "STRUCTURE 10 10 4\nOPTIONS PLAN\nNOEUD\n1 0. 0.\n5e9 1. 0.\n"
          "LISTER NOEUD 1, 4e9\n"
          "ECHO toujours la\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({"grands.qor"}), 1) << sortie_;
  const std::string err = LIRE(dir_ / "grands.err");
  EXPECT_EQ(COMPTER(err, " erreur : nombre entier hors limites : "), 7u) << err;
  for (const char* n : {"3000000000\n STRUCTURE", "noeud 5000000000\n", "4000000000\n LISTER"})
    EXPECT_EQ(COMPTER(err, std::string(" erreur : nombre entier hors limites : ") + n), 1u) << n << "\n" << err;
  EXPECT_NE(err.find("hors limites : 3000000000\n AFFICHAGE 3e9\n"), std::string::npos) << err;
  EXPECT_NE(sortie_.find("toujours la"), std::string::npos) << sortie_;
}

// A data file written by another editor: a byte-order mark, lone CR line
// ends, control characters (shown in caret form, never sent raw).
TEST_F(Programme, ByteOrderMarkLoneCarriageReturnsAndControlCharacters) {
  DONNEES("mac.qor", "\xEF\xBB\xBF" "ECHO premiere\rECHO deuxieme \x1b]0;titre\x07 fin\rFINIR\r");
  EXPECT_EQ(EXECUTER({"mac.qor"}), 0) << sortie_;
  EXPECT_NE(sortie_.find(" premiere\n"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find(" deuxieme ^[]0;titre^G fin\n"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find('\x1b'), std::string::npos);
  EXPECT_EQ(sortie_.find("mot inconnu"), std::string::npos) << sortie_;
}

// The smallest work memory of the parameter file runs a small frame: its
// decoding, a listing and a save.
TEST_F(Programme, TheSmallestWorkMemoryRunsAFrame) {
  std::string par = LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
  par.replace(par.find("256   3072"), 10, "10 64     ");
  DONNEES("qor.par", par);
  DONNEES("cadre.qor", std::string("ERREUR 'cadre.err'\nLISTING 'cadre.lis'\n") + CADRE +
                           "LISTER GEOMETRIE\nENREGISTRER 'petit'\nFINIR\n");
  EXPECT_EQ(EXECUTER({"cadre.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("Memoire demandee"), std::string::npos) << sortie_;
  EXPECT_TRUE(fs::exists(dir_ / "petit.qoi"));
}

// The run holds its directory itself: no file removal lets a second run in.
// DETRUIRE refuses the run's own files and the files it has open; LISTING
// and ERREUR refuse the data file being read and the base.
TEST_F(Programme, TheRunsFilesAreNotDestroyedNorOverwritten) {
  DONNEES("autre.txt", "a detruire");
  DONNEES("principal.qor",
          "ERREUR 'p.err'\n"
          "LISTING 'p.lis'\n"
          "LIRE 'lu.qor'\n"
          "DETRUIRE FICHIER 'autre.txt'\n"
          "FINIR\n");
  DONNEES("lu.qor",
          "DETRUIRE FICHIER 'BASEIND'\n"
          "DETRUIRE FICHIER 'BASEDAT'\n"
          "DETRUIRE FICHIER 'principal.qor'\n"
          "DETRUIRE FICHIER 'lu.qor'\n"
          "DETRUIRE FICHIER 'p.lis'\n"
          "DETRUIRE FICHIER './p.err'\n"
          "LISTING 'principal.qor'\n"
          "ERREUR 'lu.qor'\n"
          "LISTING 'BASEDAT'\n");
  const std::string donnees = LIRE(dir_ / "principal.qor"), lu = LIRE(dir_ / "lu.qor");
  EXPECT_EQ(EXECUTER({"principal.qor"}), 1) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : fichier utilise par l'execution, destruction refusee : "), 6u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : fichier de donnees en cours de lecture, ecriture refusee : "), 3u) << sortie_;
  EXPECT_EQ(LIRE(dir_ / "principal.qor"), donnees);
  EXPECT_EQ(LIRE(dir_ / "lu.qor"), lu);
  EXPECT_FALSE(fs::exists(dir_ / "autre.txt")) << "any other file is destroyed";
  EXPECT_NE(LIRE(dir_ / "p.lis").find("fin d'execution"), std::string::npos) << "the listing stayed";
  EXPECT_NE(LIRE(dir_ / "p.err").find("destruction refusee"), std::string::npos);
}

// The listing and the error file are written where they are named: links
// planted under their names (to files outside the run folder) are refused
// and left as they are, each said by message 1165, the files they point to
// untouched, and the messages and listing go to the console; a listing and
// an error file of a later command that are regular files are replaced
// whole, keeping their modes, and appear only when complete (the listing is
// not under its name while the session writes it); the null device takes a
// listing in place and stays a device (as root only).
TEST_F(Programme, TheListingAndErrorFileFollowNoLink) {
  fs::create_directories(dir_ / "run");
  DONNEES("victime_lis", "victime\n");
  DONNEES("victime_err", "victime\n");
  fs::create_symlink("../victime_lis", dir_ / "run" / "c.lis");
  fs::create_symlink("../victime_err", dir_ / "run" / "c.err");
  DONNEES("run/d.lis", "ancien\n");
  DONNEES("run/d.err", "ancien\n");
  fs::permissions(dir_ / "run" / "d.lis", fs::perms(0600));
  fs::permissions(dir_ / "run" / "d.err", fs::perms(0640));
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::mknod((dir_ / "run" / "nul").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }
  DONNEES("run/a.qor", std::string("ERREUR 'c.err'\nLISTING 'c.lis'\n") + CADRE +
                           "LISTER NOEUD\nERREUR 'd.err'\nLISTING 'd.lis'\nLISTER NOEUD\nNOEUD\n9 1. 1.\n"
                           "SYSTEME 'ls > vu.txt'\n" +
                           (root ? "LISTING 'nul'\nLISTER NOEUD\n" : "") + "FINIR\n");
  essai_qor::LANCER_QOR(dir_ / "run", {"a.qor"}, {}, dir_ / "sortie.txt", 120);
  sortie_ = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(COMPTER(sortie_, " erreur : ecriture refusee, c.err est un lien symbolique : laisse tel quel\n"), 1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : ecriture refusee, c.lis est un lien symbolique : laisse tel quel\n"), 1u)
      << sortie_;
  EXPECT_EQ(LIRE(dir_ / "victime_lis"), "victime\n");
  EXPECT_EQ(LIRE(dir_ / "victime_err"), "victime\n");
  EXPECT_TRUE(fs::is_symlink(dir_ / "run" / "c.lis"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "run" / "c.err"));
  EXPECT_NE(sortie_.find(" Nombre total de noeuds :    4"), std::string::npos) << "the listing on the console";
  EXPECT_NE(LIRE(dir_ / "run" / "d.lis").find(" Nombre total de noeuds :    4"), std::string::npos);
  EXPECT_NE(LIRE(dir_ / "run" / "d.err").find(" RAPPEL DES MESSAGES D'ERREUR"), std::string::npos);
  EXPECT_EQ(fs::status(dir_ / "run" / "d.lis").permissions() & fs::perms::all, fs::perms(0600));
  EXPECT_EQ(fs::status(dir_ / "run" / "d.err").permissions() & fs::perms::all, fs::perms(0640));
  // Seen from the session: the listing was being written beside its name.
  const std::string vu = LIRE(dir_ / "run" / "vu.txt");
  EXPECT_NE(vu.find("d.lis.~qor"), std::string::npos) << vu;
  if (root) {
    EXPECT_EQ(fs::symlink_status(dir_ / "run" / "nul").type(), fs::file_type::character);
  }
  for (const auto& e : fs::directory_iterator(dir_ / "run"))
    EXPECT_EQ(e.path().filename().string().find(".~qor"), std::string::npos) << e.path();
}

// FINIR 'p' where p.qoi is no project's file (a link to a file outside the
// run folder, the null device, a folder, a file of the user's): nothing is
// saved and nothing there is touched, message 1126 names the file and what
// it is (exit code 1), no overwrite question is asked, and the session
// goes on with its work: the next FINIR under a free name saves it, and
// that project opens with the node the session added.
TEST_F(Programme, ASaveOverWhatIsNoProjectIsSaidAndTheWorkKept) {
  DONNEES("victime", "victime\n");
  struct Cas {
    const char* quoi;
    std::function<void(const fs::path&)> preparer;
    const char* dit;
  };
  const bool root = ::geteuid() == 0;
  const Cas cas[] = {
      {"lien", [](const fs::path& d) { fs::create_symlink("../victime", d / "p.qoi"); }, "p.qoi est un lien symbolique"},
      {"peripherique",
       [](const fs::path& d) { ASSERT_EQ(::mknod((d / "p.qoi").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0); },
       "p.qoi est un peripherique"},
      {"dossier", [](const fs::path& d) { fs::create_directory(d / "p.qoi"); }, "p.qoi est un repertoire"},
      {"fichier", [](const fs::path& d) { std::ofstream(d / "p.qoi") << "notes\n"; },
       "p.qoi n'est pas un fichier de projet"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    if (std::string(c.quoi) == "peripherique" && !root) continue;
    const fs::path d = dir_ / c.quoi;
    fs::create_directories(d);
    c.preparer(d);
    std::ofstream(d / "a.qor") << CADRE << "FINIR 'p'\nNOEUD\n9 1. 1.\nFINIR 'q'\n";
    EXPECT_EQ(essai_qor::LANCER_QOR(d, {"a.qor"}, {}, d / "sortie.txt", 120), 1);
    sortie_ = LIRE(d / "sortie.txt");
    EXPECT_EQ(COMPTER(sortie_, " erreur : projet non enregistre, le travail en cours est garde : p : " + std::string(c.dit) +
                                   ", laisse tel quel\n"),
              1u)
        << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "Projet deja existant"), 0u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "=> Enregistrement projet : q"), 1u) << sortie_;
    EXPECT_FALSE(fs::exists(d / "p.qod"));
    std::ofstream(d / "b.qor") << "PROJET 'q'\nLISTING 'q.lis'\nLISTER NOEUD\nFINIR\n";
    EXPECT_EQ(essai_qor::LANCER_QOR(d, {"b.qor"}, {}, d / "sortie.txt", 120), 0) << LIRE(d / "sortie.txt");
    EXPECT_NE(LIRE(d / "q.lis").find(" Nombre total de noeuds :    5"), std::string::npos);
  }
  EXPECT_EQ(LIRE(dir_ / "victime"), "victime\n");
  EXPECT_TRUE(fs::is_symlink(dir_ / "lien" / "p.qoi"));
  EXPECT_TRUE(fs::is_directory(dir_ / "dossier" / "p.qoi"));
  EXPECT_EQ(LIRE(dir_ / "fichier" / "p.qoi"), "notes\n");
}

// A save refused by the end command asks for a name again, the work kept
// (p.qoi is a folder): from a data file the next line is the answer when it
// is a name, else the work is kept and the line read as a command (here the
// node 9 added and then saved); at the end of input the run says what is
// lost. At a terminal the name typed after the refusal is the answer.
TEST_F(Programme, ARefusedSaveAsksForANameAgain) {
  const std::string refus =
      " erreur : projet non enregistre, le travail en cours est garde : p : p.qoi est un repertoire, laisse tel quel\n";
  const std::string garde = "> Nom projet sauvegarde ? (entre quotes) sinon valider (sans reponse : travail garde, non enregistre)";
  const std::string perdu = " erreur : fin des donnees apres un enregistrement en echec, modifications non enregistrees "
                            "perdues : modele defini dans la session, sans projet";
  struct Cas {
    const char* quoi;
    const char* fin;    // the lines after the frame
    const char* sauve;  // the project saved ("" none)
    int noeuds;         // nodes in it
    bool perdu;         // the end of input said the work lost
    unsigned questions; // name questions asked
  };
  const Cas cas[] = {
      {"question", "FINIR\n'p'\n'q'\n", "q", 4, false, 2},
      {"commande", "FINIR 'p'\n'q'\n", "q", 4, false, 1},
      {"commande_puis_ligne", "FINIR 'p'\n\nNOEUD\n9 1. 1.\nFINIR\n'q'\n", "q", 5, false, 2},
      {"fin_des_donnees", "FINIR\n'p'\n", "", 0, true, 2},
      {"fin_apres_commande", "FINIR 'p'\nNOEUD\n9 1. 1.\nFINIR\n", "", 0, true, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const fs::path d = dir_ / c.quoi;
    fs::create_directories(d / "p.qoi");
    std::ofstream(d / "a.qor") << CADRE << c.fin;
    EXPECT_EQ(essai_qor::LANCER_QOR(d, {"a.qor"}, {}, d / "sortie.txt", 120), 1);
    sortie_ = LIRE(d / "sortie.txt");
    EXPECT_EQ(COMPTER(sortie_, refus), 1u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "mot non attendu"), 0u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, perdu), c.perdu ? 1u : 0u) << sortie_;
    EXPECT_TRUE(fs::is_directory(d / "p.qoi"));
    EXPECT_EQ(COMPTER(sortie_, "> Nom projet sauvegarde ?"), c.questions) << sortie_;
    if (*c.sauve == '\0') {
      // The line after the refusal is a command: the work kept, said.
      if (std::string(c.quoi) == "fin_apres_commande") {
        EXPECT_EQ(COMPTER(sortie_, garde), 1u) << sortie_;
      }
      EXPECT_EQ(COMPTER(sortie_, "=> Enregistrement projet"), 0u) << sortie_;
      continue;
    }
    EXPECT_EQ(COMPTER(sortie_, "=> Enregistrement projet : " + std::string(c.sauve) + "\n"), 1u) << sortie_;
    std::ofstream(d / "b.qor") << "PROJET '" << c.sauve << "'\nLISTING 'b.lis'\nLISTER NOEUD\nFINIR\n";
    EXPECT_EQ(essai_qor::LANCER_QOR(d, {"b.qor"}, {}, d / "sortie.txt", 120), 0) << LIRE(d / "sortie.txt");
    EXPECT_NE(LIRE(d / "b.lis").find(" Nombre total de noeuds :    " + std::to_string(c.noeuds)), std::string::npos);
  }

  // At a terminal.
  const fs::path d = dir_ / "terminal";
  fs::create_directories(d / "p.qoi");
  int maitre = -1;
  const pid_t pid = LANCER_TERMINAL(d, maitre);
  if (pid < 0) GTEST_SKIP() << "no pseudo-terminal on this machine";
  std::string vu;
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?")) << vu;
  ASSERT_TRUE(TAPER(maitre, "STRUCTURE 10 10 4\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0. 0.\n\nFINIR\n"));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nom projet sauvegarde ?")) << vu;
  ASSERT_TRUE(TAPER(maitre, "'p'\n"));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "p.qoi est un repertoire, laisse tel quel")) << vu;
  const size_t apres = vu.find("p.qoi est un repertoire");
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nom projet sauvegarde ?", apres)) << vu;
  ASSERT_TRUE(TAPER(maitre, "'q'\n"));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "=> Enregistrement projet : q", apres)) << vu;
  int statut = 0;
  if (!ATTENDRE_FIN(pid, statut)) FAIL() << "qor did not end after the save:\n" << vu;
  ::close(maitre);
  EXPECT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 1) << vu;
  EXPECT_EQ(vu.find("mot non attendu"), std::string::npos) << vu;
  EXPECT_TRUE(fs::is_regular_file(d / "q.qoi"));
}

// Temporary files that killed runs left in the run folder and in a folder
// the run writes into (here its listing's), old enough and held by no
// writer, are swept by the next run; fresh ones are left (a run may be at
// work), and so are the user's files of a like form, in those folders or
// in their sub-folders, and a leftover in a folder the run does not write.
TEST_F(Programme, LeftoversAreSweptFromEveryFolderWritten) {
  const auto reste = [&](const std::string& f, long age) {
    fs::create_directories((dir_ / f).parent_path());
    std::ofstream(dir_ / f) << std::string(5000, '\0');
    const timespec t[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir_ / f).c_str(), t, 0), 0);
  };
  const char* const restes[] = {"c.ps.~qorAb12Cd", "out/c.ps.~qorQr56St"};
  const char* const gardes[] = {"x.qor-abc123", "out/x.qor-abc123", "out/sous/x.qor-abc123",
                                "out/sous/c.ps.~qorMn78Op", "a/feu00000001section00000001duree0030.00.vtp.~qorXy34Zw"};
  for (const char* f : restes) reste(f, 3 * 3600);
  for (const char* f : gardes) reste(f, 3 * 3600);
  reste("out/d.ps.~qorFr12Es", 60);
  DONNEES("a.qor", "LISTING 'out/a.lis'\nFINIR\n");
  EXPECT_EQ(EXECUTER({"a.qor"}), 0) << sortie_;
  for (const char* f : restes) EXPECT_FALSE(fs::exists(dir_ / f)) << f;
  for (const char* f : gardes) EXPECT_TRUE(fs::exists(dir_ / f)) << f;
  EXPECT_TRUE(fs::exists(dir_ / "out/d.ps.~qorFr12Es"));
}

TEST_F(Programme, ASecondRunIsRefusedWhateverFileIsRemoved) {
  DONNEES("x.qor", "FINIR\n");
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // as a run in the directory holds it
  for (const auto& f : fs::directory_iterator(dir_))
    if (f.path().filename() != "x.qor") fs::remove(f.path());
  EXPECT_EQ(EXECUTER({"x.qor"}), 2);
  EXPECT_NE(sortie_.find("Execution active deja en cours dans le repertoire courant"), std::string::npos);
  ::close(fd);
  EXPECT_EQ(EXECUTER({"x.qor"}), 0) << sortie_;
}

// Files that cannot be written or opened say so, with the file and the
// system's reason; a listing cut short is an error and the exit code says so.
TEST_F(Programme, FilesThatCannotBeWrittenOrReadSaySo) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  DONNEES("plein.qor",
          "LISTING 'absent/x.lis'\n"
          "LIRE '/dev/null'\n"
          "LIRE '.'\n"
          "LISTING '/dev/full'\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({"plein.qor"}), 1) << sortie_;
  EXPECT_NE(sortie_.find(" erreur : ecriture incomplete du fichier : /dev/full ("), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find(" erreur : ouverture impossible du fichier : absent/x.lis (No such file or directory)"),
            std::string::npos)
      << sortie_;
  EXPECT_NE(sortie_.find(" erreur : pas un fichier de donnees : /dev/null"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find(" erreur : pas un fichier de donnees : ."), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("fichier tampon"), std::string::npos) << sortie_;
  // No error file was named: the closing line does not send the user to one.
  EXPECT_NE(sortie_.find("! Des erreurs ont ete generees ! (messages ci-dessus, aucun fichier erreur)"),
            std::string::npos)
      << sortie_;
}

// At the prompt of a terminal: Ctrl-C drops the line being typed and the
// session goes on; SIGTERM or SIGHUP ends it as the end of input does (work
// files removed, "fin d'execution"), the line being typed is not run and the
// saved project is left as it was.
TEST_F(Programme, SignalsAtTheTerminalPrompt) {
  DONNEES("un.txt", std::string(CADRE) + "ENREGISTRER 'sauve'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  const std::size_t qoi = essai_qor::EMPREINTE(dir_ / "sauve.qoi");
  const std::string qod = LIRE(dir_ / "sauve.qod");
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    int maitre = -1;
    const pid_t pid = LANCER_TERMINAL(dir_, maitre);
    if (pid < 0) GTEST_SKIP() << "no pseudo-terminal on this machine";
    std::string vu;
    ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?")) << vu;
    ASSERT_TRUE(TAPER(maitre, "PROJET 'sauve'\n"));
    ASSERT_TRUE(ATTENDRE(maitre, vu, "Chargement du projet")) << vu;
    size_t apres = vu.size();
    ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", apres - 1)) << vu;
    // A line typed, then Ctrl-C: dropped, the prompt comes back.
    ASSERT_TRUE(TAPER(maitre, "NOUED 9"));
    ASSERT_TRUE(ATTENDRE(maitre, vu, "NOUED 9")) << vu;
    apres = vu.size();
    ::kill(pid, SIGINT);
    ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", apres)) << vu;
    ASSERT_TRUE(TAPER(maitre, "ECHO encore la\n"));
    ASSERT_TRUE(ATTENDRE(maitre, vu, "\n encore la", apres)) << vu;
    EXPECT_EQ(vu.find("mot inconnu"), std::string::npos) << "the dropped line is not run:\n" << vu;
    // A model change typed, not ended, then the signal: the session ends.
    apres = vu.rfind("\n encore la");
    ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", apres)) << vu;
    ASSERT_TRUE(TAPER(maitre, "NOEUD 8 1. 1.\nBARRE 9 1 8"));
    ASSERT_TRUE(ATTENDRE(maitre, vu, "BARRE 9 1 8", apres)) << vu;
    ::kill(pid, sig);
    ATTENDRE(maitre, vu, "Temps total", apres);
    int statut = 0;
    const bool fini = ATTENDRE_FIN(pid, statut);
    ::close(maitre);
    ASSERT_TRUE(fini) << "the signal did not end the session:\n" << vu;
    EXPECT_TRUE(WIFEXITED(statut)) << "killed by the signal instead of ending:\n" << vu;
    EXPECT_NE(vu.find("fin d'execution"), std::string::npos) << vu;
    // The unsaved change is dropped: said, and the exit code says it.
    EXPECT_EQ(WEXITSTATUS(statut), 1) << vu;
    EXPECT_NE(vu.find(std::string(" erreur : session arretee par un signal, modifications non enregistrees perdues : ") +
                      (sig == SIGTERM ? "SIGTERM" : "SIGHUP") +
                      " : modifications du projet sauve depuis son dernier enregistrement"),
              std::string::npos)
        << vu;
    EXPECT_EQ(essai_qor::EMPREINTE(dir_ / "sauve.qoi"), qoi) << "the saved project was touched";
    EXPECT_EQ(LIRE(dir_ / "sauve.qod"), qod);
    for (const char* f : {"tolmbcl", "tolmlst", "fort.80"}) EXPECT_FALSE(fs::exists(dir_ / f)) << f;
  }
  // Nothing changed since the opening: the signal ends the session with
  // nothing to say and exit code 0.
  int maitre = -1;
  const pid_t pid = LANCER_TERMINAL(dir_, maitre);
  ASSERT_GE(pid, 0);
  std::string vu;
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?")) << vu;
  ASSERT_TRUE(TAPER(maitre, "PROJET 'sauve'\n"));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "Chargement du projet")) << vu;
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", vu.size() - 1)) << vu;
  ::kill(pid, SIGTERM);
  ATTENDRE(maitre, vu, "Temps total", 0);
  int statut = 0;
  ASSERT_TRUE(ATTENDRE_FIN(pid, statut)) << vu;
  ::close(maitre);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << vu;
  EXPECT_EQ(vu.find("session arretee"), std::string::npos) << vu;
}

// What a small model costs on disk: the work base of the run directory and
// a saved project take the room of what they hold (the key records and the
// dictionary that no key uses are holes), and the project opens again.
TEST_F(Programme, ASmallModelTakesLittleRoomOnDisk) {
  auto alloues = [](const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? std::int64_t(st.st_blocks) * 512 : std::int64_t(-1);
  };
  DONNEES("un.txt", std::string(CADRE) + "ENREGISTRER 'petit'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  // The index files keep their whole layout: 1 + 3072 records of 280,576 bytes.
  EXPECT_EQ(fs::file_size(dir_ / "petit.qoi"), 3073u * 280576u);
  EXPECT_LT(alloues(dir_ / "BASEIND"), 512 * 1024);
  EXPECT_LT(alloues(dir_ / "petit.qoi"), 512 * 1024);
  EXPECT_LT(alloues(dir_ / "petit.qod"), 2 * 1024 * 1024);
  DONNEES("deux.txt", "PROJET 'petit'\nLISTING 'deux.lis'\nLISTER NOEUD\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt"), 0) << sortie_;
  EXPECT_NE(LIRE(dir_ / "deux.lis").find(" Nombre total de noeuds :    4\n"), std::string::npos);
}

// The results listing read from a data file: a case or a mode that is not
// stored is a warning (the start-up stored an empty mode table), a request
// that opens with no family is an error; the word after the requests is the next
// command, and numbers left after the "all" item go back to the decoder.
TEST_F(Programme, ResultsListingRequestsAndTheirMessages) {
  DONNEES("resu.qor",
          "ERREUR 'resu.err'\n"
          "LISTING 'resu.lis'\n"
          "RESULTATS CHARG 3 NOEUD\n"
          "APPUI LOCAL\n"
          "ECHO apres la liste\n"
          "RESULTATS MODE 1 FREQUENCES\n"
          "ECHO apres les modes\n"
          "RESULTATS 12 CHARG 3 NOEUD\n"
          "ECHO apres la faute\n"
          "RESULTATS CHARG TOUT 2\n"
          "ECHO fin des demandes\n"
          "FINIR\n");
  EXPECT_EQ(EXECUTER({"resu.qor"}, {}, 60), 1) << sortie_;
  for (const char* t : {"apres la liste", "apres les modes", "apres la faute", "fin des demandes"})
    EXPECT_EQ(COMPTER("\n" + sortie_, std::string("\n ") + t + "\n"), 1u) << t << "\n" << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " attention : les resultats chargement  :         3 ne sont pas en base de donnees."), 1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " attention : les resultats mode propre :         1 ne sont pas en base de donnees."), 1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "erreur : ecriture des resultats, erreur de syntaxe"), 1u) << sortie_;
  const std::string err = LIRE(dir_ / "resu.err");
  EXPECT_NE(err.find("Ligne :    10"), std::string::npos) << "the number left after TOUT\n" << err;
  EXPECT_EQ(LIRE(dir_ / "resu.lis").find("--- RESULTATS"), std::string::npos);
}

// Natural modes through the program: masses from the section and material
// (weight per volume w, gravity g: m = w S / g), EXECUTER MODE, then the
// mode listing. Euler-Bernoulli beams of EI = 16800 kN m2, m = 0.0785 t/m,
// L = 10 m, 20 bars: simply supported f_k = k^2 pi / (2 L^2) sqrt(EI / m),
// lumped masses (within 0.5 % k^2); cantilever f_k = (beta_k L)^2 /
// (2 pi L^2) sqrt(EI / m), beta L = 1.8751, 4.6941, 7.8548, consistent masses
// (within 0.1 %).
namespace {
std::string POUTRE_MODES(bool console, const std::string& masse) {
  std::ostringstream d;
  const int n = 20;
  d << "LISTING 'modes.lis'\nSTRUCTURE " << n + 1 << " " << n << " 2\nOPTIONS PLAN\nNBPTE 100\nNOEUD\n";
  for (int i = 0; i <= n; ++i) d << i + 1 << " " << 0.5 * i << " 0.\n";
  d << "BARRE\n";
  for (int b = 1; b <= n; ++b) d << b << " " << b << " " << b + 1 << "\n";
  d << "CARAC\n1 A " << n << " SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\n"
    << "YOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n"
    << (console ? "1 NOEUD 1 DX DY RZ\n" : "1 NOEUD 1 DX DY\n2 NOEUD 21 DY\n")
    << "SECTIONS\n  EFFORT DEPLA 1 A " << n << "\n  SECTION RELATIF 0, 1\n"
    << "MASSES\nBARRE TOUT" << masse << "\nEXECUTER MODE\nRESULTATS\nMODE 1 A 3 FREQUENCES\nFINIR\n";
  return d.str();
}
std::vector<double> FREQUENCES_LISTEES(const std::string& lis) {
  std::vector<double> f;
  const std::string cle = "Frequence    :";
  for (size_t p = lis.find(cle); p != std::string::npos; p = lis.find(cle, p + 1))
    f.push_back(std::stod(lis.substr(p + cle.size(), 14)));
  return f;
}
}  // namespace

TEST_F(Programme, NaturalModesOfBeamsWithMassesFromTheirMaterial) {
  const double pi = 3.14159265358979, L = 10.0, r = std::sqrt(16800.0 / 0.0785);
  struct Cas {
    const char* nom;
    bool console;
    const char* masse;
    std::vector<double> coef;  // f_k / (sqrt(EI/m) / L^2)
    double tol;
  };
  for (const Cas& c : {Cas{"sur deux appuis", false, "", {pi / 2, 4 * pi / 2, 9 * pi / 2}, 0.005},
                       Cas{"console", true, " MASSES",
                           {1.8751 * 1.8751 / (2 * pi), 4.6941 * 4.6941 / (2 * pi), 7.8548 * 7.8548 / (2 * pi)},
                           0.001}}) {
    SCOPED_TRACE(c.nom);
    DONNEES("modes.txt", POUTRE_MODES(c.console, c.masse));
    ASSERT_EQ(EXECUTER({}, "modes.txt"), 0) << sortie_;
    const std::vector<double> f = FREQUENCES_LISTEES(LIRE(dir_ / "modes.lis"));
    ASSERT_EQ(f.size(), 3u) << LIRE(dir_ / "modes.lis");
    for (size_t k = 0; k < 3; ++k) {
      const double attendue = c.coef[k] * r / (L * L);
      EXPECT_NEAR(f[k], attendue, c.tol * (k + 1) * (k + 1) * attendue) << k + 1;
    }
    fs::remove(dir_ / "BASEIND");
    fs::remove(dir_ / "BASEDAT");
  }
}

// The shipped example: the same beam on 10 bars with 0.5 t at mid-span.
// Rayleigh (sine shape): f1 = f0 / sqrt(1 + 2 M / (m L)); mode 2 has a node
// there and keeps 4 f0.
TEST_F(Programme, ShippedModesExampleRunsWithItsMidSpanMass) {
  fs::copy_file(std::string(QOR_SOURCE_DIR) + "/examples/modes.qor", dir_ / "modes.qor");
  ASSERT_EQ(EXECUTER({"modes.qor"}), 0) << sortie_;
  const std::vector<double> f = FREQUENCES_LISTEES(LIRE(dir_ / "modes.lis"));
  ASSERT_EQ(f.size(), 3u);
  const double f0 = 3.14159265358979 / 200 * std::sqrt(16800.0 / 0.0785);
  EXPECT_NEAR(f[0], f0 / std::sqrt(1 + 2 * 0.5 / 0.785), 0.01 * f[0]);
  EXPECT_NEAR(f[1], 4 * f0, 0.01 * 4 * f0);
}

// The mass listing of the same example, summed by hand: 10 bars of 1 m with
// m = 0.0785 t/m lumped (m / 2 at each end, 0.03925), the beam's 0.785 t per
// direction over the active bars; the 0.5 t node mass in x and y.
TEST_F(Programme, MassListingSumsByHand) {
  std::string d = LIRE(fs::path(QOR_SOURCE_DIR) / "examples/modes.qor");
  d.replace(d.find("EXECUTER MODE"), std::string("EXECUTER MODE").size(), "LISTER MASSES");
  DONNEES("m.qor", d);
  ASSERT_EQ(EXECUTER({"m.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "modes.lis");
  EXPECT_NE(lis.find(" Nombre total de masses aux noeuds:    1\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find(" Nombre total de masses aux barres:   10\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find("          1    0       0.39250E-01   0.0000       0.0000      0.39250E-01"),
            std::string::npos) << lis;
  EXPECT_NE(lis.find("cumulées aux noeuds          par direction :Dx  0.50000     Dy  0.50000"), std::string::npos)
      << lis;
  EXPECT_NE(lis.find("cumulées aux barres actives  par direction :Dx  0.78500     Dy  0.78500"), std::string::npos)
      << lis;
}

// A cable and its device defined by command, saved in a project and read
// back by another run: the listing of the second run shows them as defined.
TEST_F(Programme, CablesAndDevicesComeBackWithTheProject) {
  std::string donnees = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "cables.qor");
  const size_t fin = donnees.find("LISTER CABLE PRECONTRAINTE");
  ASSERT_NE(fin, std::string::npos);
  DONNEES("un.txt", donnees.substr(0, fin) + "ENREGISTRER 'cab'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  DONNEES("deux.txt", "PROJET 'cab'\nLISTING 'deux.lis'\nLISTER CABLE PRECONTRAINTE\nFINIR\n");
  EXECUTER({}, "deux.txt");
  const std::string lis = LIRE(dir_ / "deux.lis");
  for (const char* l : {" --- CABLE :             1 C1 ---\n",
                        " . Dispositif de precontrainte :     1 x   2 Mise en tension simultanee\n",
                        " . Type de mise en tension     : Or Ex\n", " . Pas de decoupage :  0.50000    \n",
                        " . Liste des barres support :          1          2\n",
                        "    10.000       0.0000     -0.50000    \n",
                        "    20.000       0.0000      0.30000       aligne\n",
                        " --- DISPOSITIF DE PRECONTRAINTE :     1  -- 12 T15S ---\n",
                        "  . Section du cable :  0.18000E-02\n", "  . Tension :   1488.0    \n",
                        "  . Rentree du cone d'ancrage :  0.60000E-02\n"})
    EXPECT_EQ(COMPTER(lis, l), 1u) << l << lis;
  // The tension table's results: the deviation is the turning of the trace,
  // through the inflections of its spline between the trace points (a sum
  // of the spline's tangent changes every 0.5 mm gives 0.658302), and the
  // transmission coefficient exp(-(0.18 x 0.65830 + 0.002 x 40.124)).
  EXPECT_EQ(COMPTER(sortie_, "non disponible dans cette version"), 0u) << sortie_;
  for (const char* l : {" . Longueur :   40.124    \n", " . Deviation angulaire totale  :  0.65830    \n",
                        " . Coefficient de transmission :  0.81976    \n"})
    EXPECT_EQ(COMPTER(lis, l), 1u) << l << lis;
}

// A straight cable of 20 m tensioned from the origin, then from the end
// (TENSION2), psi 0.002 /m, 1488 MPa, Ep 190 GPa, no draw-in. By hand: the
// origin jack alone s0 (1 - e^{-psi L}) / (psi Ep) = 0.15354 m; the end jack
// raises the half x > 10 from s0 e^{-psi x} to s0 e^{-psi (L - x)}, an
// elongation s0 (1 - e^{-psi L / 2})^2 / (psi Ep) = 1.5354E-3 m; 0.15508 m
// in all. The listing gives each jack's and their sum (the summary the
// sum); from the end first, the same two figures, jacks named the other way.
TEST_F(Programme, EachJackOfATension2HasItsElongationListed) {
  const auto donnees = [](const char* tension) {
    return std::string("ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 50\n"
                       "NOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\nBARRE\n1 1 2\n2 2 3\n"
                       "CARAC\nTOUT SX 1.2 IZ 0.3 VY 0.5 WY 0.5\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"
                       "MATERIAU 1 'b'\nYOUNG 35000000. POISSON 0.2 POIDSVOL 0 TEMPERATURE 0\n"
                       "MATERIAUX\nTOUT MATERIAU 1\n"
                       "PRECONTRAINTE 1 'd'\nSECTION 0.0018 TENSION 1488000. YOUNG 190000000.\n"
                       "FROTTEMENT PHI 0. PSI 0.002\nCABLE 1 'c'\nBARRE 1 A 2\n") +
           tension + "\nTRACE\n0. -0.2 PENTE 0.\n20. -0.2 PENTE 0.\n\nLISTER CABLE\nLISTER CARAC CABLE\nFINIR\n";
  };
  const double s0 = 1488000, psi = 0.002, L = 20, Ep = 1.9e8;
  const double a1 = s0 * (1 - std::exp(-psi * L)) / (psi * Ep);
  const double a2 = s0 * std::pow(1 - std::exp(-psi * L / 2), 2) / (psi * Ep);
  ASSERT_NEAR(a1, 0.15354, 5e-6);
  ASSERT_NEAR(a2, 1.5354e-3, 5e-8);
  struct Cas {
    const char* tension;
    const char *premier, *second;
  };
  for (const Cas& c : {Cas{"TENSION2 ORIGINE EXTREMITE", "premier verin, a l'origine   :", "second verin, a l'extremite  :"},
                       Cas{"TENSION2 EXTREMITE ORIGINE", "premier verin, a l'extremite :", "second verin, a l'origine    :"}}) {
    SCOPED_TRACE(c.tension);
    DONNEES("c.qor", donnees(c.tension));
    ASSERT_EQ(EXECUTER({"c.qor"}), 0) << sortie_;
    const std::string lis = LIRE(dir_ / "c.lis");
    for (const std::string l : {std::string(" . Allongement a la mise en tension :  0.15508     (somme des deux verins)\n"),
                                " .   " + std::string(c.premier) + "  0.15354    \n",
                                " .   " + std::string(c.second) + "  0.15354E-02\n"})
      EXPECT_EQ(COMPTER(lis, l), 1u) << l << lis;
    EXPECT_EQ(COMPTER(lis, "   20.000    0.000     0.961    0.155\n"), 1u) << lis;  // e^{-0.04}, the sum
  }
}

// ---- projects as one unit, runs that fail or are interrupted ---------------------------

namespace {

// A concrete for every bar of a model (E = 30 GPa in kN/m2).
const std::string BETON =
    "MATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\nMATERIAUX\nTOUT MATERIAU 1\n";

// The first non-zero byte of each 4 KiB page of a file that holds one,
// read from its data regions only (a project's index is mostly holes).
std::vector<std::int64_t> OCTETS_DES_PAGES(const fs::path& f) {
  std::vector<std::int64_t> r;
  const int fd = ::open(f.c_str(), O_RDONLY);
  if (fd < 0) return r;
  const off_t taille = ::lseek(fd, 0, SEEK_END);
  char page[4096];
  for (off_t pos = 0; pos < taille;) {
    const off_t debut = ::lseek(fd, pos, SEEK_DATA);
    if (debut < 0) break;
    const off_t fin = ::lseek(fd, debut, SEEK_HOLE);
    for (off_t p = debut / 4096 * 4096; p < fin; p += 4096) {
      const ssize_t n = ::pread(fd, page, sizeof page, p);
      for (ssize_t i = 0; i < n; ++i)
        if (page[i] != 0) {
          r.push_back(std::int64_t(p + i));
          break;
        }
    }
    pos = (fin + 4095) / 4096 * 4096;
  }
  ::close(fd);
  return r;
}

// A copy that keeps the holes of a project's files.
void COPIER_CREUX(const fs::path& de, const fs::path& vers) {
  ASSERT_EQ(std::system(("cp --sparse=always '" + de.string() + "' '" + vers.string() + "'").c_str()), 0);
}

// One byte of a file inverted in place.
void INVERSER_OCTET(const fs::path& f, std::int64_t pos) {
  std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
  char c = 0;
  io.seekg(pos);
  io.get(c);
  io.seekp(pos);
  io.put(char(~c));
}

}  // namespace

// Every part of a saved project is covered: a project holding two load
// cases, their results and a combination is copied with one byte inverted
// at the first non-zero byte of a 4 KiB page that holds something, for
// pages spread over its data file (the structure, the decoding state, the
// results) and every page of its index file (the header, the key records,
// the dictionary). Every copy is
// refused with message 1123 in one run that goes on, and the project itself
// opens after them and lists its results.
TEST_F(Programme, EveryPartOfASavedProjectIsCovered) {
  DONNEES("un.txt", std::string(CADRE) + BETON +
                        "CHARG 1 'vent'\nNOEUD 3 FX 10\n"
                        "CHARG 2 'neige'\nBARRE 2 UNIFORME FY -5\n"
                        "EXECUTER\n"
                        "COMB 1 'ELU'\nCHARG 1 1.5\nCHARG 2 1.35\n"
                        "ENREGISTRER 'r'\nFINIR\n");
  ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  std::string commandes;
  int copies = 0;
  for (const char* ext : {".qod", ".qoi"}) {
    // At most 30 pages of each file, spread over it, the last one included.
    std::vector<std::int64_t> octets = OCTETS_DES_PAGES(dir_ / (std::string("r") + ext));
    const std::size_t pas = (octets.size() + 29) / 30, n = octets.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (i % pas != 0 && i + 1 != n) continue;
      const std::int64_t octet = octets[i];
      const std::string nom = "c" + std::to_string(copies++);
      COPIER_CREUX(dir_ / "r.qoi", dir_ / (nom + ".qoi"));
      COPIER_CREUX(dir_ / "r.qod", dir_ / (nom + ".qod"));
      INVERSER_OCTET(dir_ / (nom + ext), octet);
      commandes += "PROJET '" + nom + "'\n";
    }
  }
  ASSERT_GE(copies, 8);
  DONNEES("deux.txt", commandes + "PROJET 'r'\nLISTING 'r.lis'\nRESULTATS CHARG 1 APPUI TOUT\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "deux.txt", 120), 1) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur : projet endommage, ouverture refusee : "), std::size_t(copies)) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " erreur :"), std::size_t(copies)) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "=> Chargement du projet : r\n"), 1u) << sortie_;
  // Case 1: 10 kN to the right at the top of the frame, carried by both feet.
  EXPECT_NE(LIRE(dir_ / "r.lis").find("RESULTATS DU CHARGEMENT :        1"), std::string::npos) << LIRE(dir_ / "r.lis");
}

// A project saved by the build before the seals (tests/IHM_principal/
// donnees/projet_precedent.tar.gz, made by projet_precedent.qor: the frame
// with two load cases run, a combination and a material) opens unchecked,
// says so once, lists its model and results, and saved again is sealed.
TEST_F(Programme, AProjectOfThePreviousBuildOpensAndSaysSoOnce) {
  const std::string archive = std::string(QOR_SOURCE_DIR) + "/tests/IHM_principal/donnees/projet_precedent.tar.gz";
  ASSERT_EQ(std::system(("tar -xzf '" + archive + "' -C '" + dir_.string() + "'").c_str()), 0);
  ASSERT_TRUE(fs::exists(dir_ / "precedent.qoi"));
  DONNEES("un.txt", "PROJET 'precedent'\nLISTING 'un.lis'\nLISTER NOEUD\nRESULTATS CHARG 2 APPUI TOUT\n"
                    "ENREGISTRER\nFERMER\nPROJET 'precedent'\nFINIR\n");
  EXPECT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, " attention : projet d'une version precedente, ouvert sans controle de l'ensemble de "
                             "ses fichiers : precedent"),
            1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "=> Chargement du projet : precedent\n"), 2u) << sortie_;
  const std::string lis = LIRE(dir_ / "un.lis");
  EXPECT_NE(lis.find(" Nombre total de noeuds :    4\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find("RESULTATS DU CHARGEMENT :        2"), std::string::npos) << lis;
}

// A project opens the same whatever the size of the work memory it was
// saved with: the frame with its material and two load cases run, saved
// with 100 MiB and with the machine's size (the shipped parameter file),
// reopened with 40 MiB and with the machine's size, lists the same node
// coordinates and support reactions. By statics: the 5 kN/m on the 10 m
// beam of the symmetric frame gives 25 kN up at each foot, and the 10 kN
// pushing at the top is carried by horizontal reactions summing to -10 kN.
TEST_F(Programme, AProjectOpensTheSameWhateverTheWorkMemorySize) {
  const std::string par = LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
  const std::string livre = "256   3072";
  ASSERT_NE(par.find(livre), std::string::npos);
  auto memoire = [&](const std::string& mio) {
    std::string t = par;
    if (!mio.empty()) t.replace(t.find(livre), livre.size(), mio + " 3072");
    DONNEES("qor.par", t);
  };
  auto corps = [](const std::string& lis) {
    std::string r;
    std::istringstream f(lis);
    bool dedans = false;
    for (std::string l; std::getline(f, l);) {
      dedans = dedans || l.find("--- COORDONNEEES DES NOEUDS ---") != std::string::npos;
      if (dedans && l.find("- Page") == std::string::npos && l.find("Temps total") == std::string::npos) r += l + "\n";
    }
    return r;
  };
  const std::string listes = "LISTER NOEUD\nRESULTATS CHARG 1, 2 APPUI TOUT\n";
  struct Cas {
    std::string enregistre, ouvert;  // MiB ("" : the machine's size)
  } cas[] = {{"100", "40"}, {"100", ""}, {"", "40"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE("saved with '" + c.enregistre + "', opened with '" + c.ouvert + "'");
    memoire(c.enregistre);
    DONNEES("un.txt", "LISTING 'un.lis'\n" + std::string(CADRE) + BETON +
                          "CHARG 1 'vent'\nNOEUD 3 FX 10\nCHARG 2 'neige'\nBARRE 2 UNIFORME FY -5\nEXECUTER\n" + listes +
                          "ENREGISTRER 'p'\nFINIR\n");
    ASSERT_EQ(EXECUTER({}, "un.txt"), 0) << sortie_;
    const std::string avant = corps(LIRE(dir_ / "un.lis"));
    for (const char* ligne : {"          1   0.00000000       0.00000000    \n",
                              "          2   10.0000000       0.00000000    \n",
                              "          3   0.00000000       6.00000000    \n",
                              "          4   10.0000000       6.00000000    \n"})
      EXPECT_EQ(COMPTER(avant, ligne), 1u) << ligne << avant;
    EXPECT_EQ(COMPTER(avant, "      25.000    "), 2u) << avant;
    const std::size_t p1 = avant.find("          1          1  "), p2 = avant.find("          2          2  ");
    ASSERT_NE(p1, std::string::npos);
    ASSERT_NE(p2, std::string::npos);
    EXPECT_NEAR(std::stod(avant.substr(p1 + 24, 12)) + std::stod(avant.substr(p2 + 24, 12)), -10.0, 1e-3) << avant;
    memoire(c.ouvert);
    DONNEES("deux.txt", "PROJET 'p'\nLISTING 'deux.lis'\n" + listes + "FINIR\n");
    ASSERT_EQ(EXECUTER({}, "deux.txt"), 0) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "=> Chargement du projet : p\n"), 1u) << sortie_;
    EXPECT_EQ(corps(LIRE(dir_ / "deux.lis")), avant);
    for (const char* f : {"p.qoi", "p.qod", "un.lis", "deux.lis"}) fs::remove(dir_ / f);
  }
}

// A project keeps the names of its listing and error files and reopens them;
// read back from a project they are confined to the run directory: a name
// that leads out of it is written under its own file name in the run
// directory, with a warning that names both. Given again in a command, the
// path outside is used.
TEST_F(Programme, TheFileNamesOfAProjectStayInTheRunDirectory) {
  const fs::path run = dir_ / "run";
  fs::create_directories(run);
  std::ofstream(run / "un.txt") << "LISTING '../fuite.lis'\nERREUR '../fuite.err'\n" << CADRE
                                << "ENREGISTRER 'p'\nFINIR\n";
  const fs::path sortie = dir_ / "sortie.txt";
  ASSERT_EQ(essai_qor::LANCER_QOR(run, {}, (run / "un.txt").string(), sortie), 0) << LIRE(sortie);
  ASSERT_TRUE(fs::exists(dir_ / "fuite.lis"));  // given in a command: written there
  fs::remove(dir_ / "fuite.lis");
  fs::remove(dir_ / "fuite.err");
  std::ofstream(run / "deux.txt") << "PROJET 'p'\nLISTER NOEUD\nFINIR\n";
  EXPECT_EQ(essai_qor::LANCER_QOR(run, {}, (run / "deux.txt").string(), sortie), 0) << LIRE(sortie);
  sortie_ = LIRE(sortie);
  EXPECT_FALSE(fs::exists(dir_ / "fuite.lis")) << "a project wrote out of its run directory";
  EXPECT_FALSE(fs::exists(dir_ / "fuite.err"));
  EXPECT_NE(LIRE(run / "fuite.lis").find(" Nombre total de noeuds :    4\n"), std::string::npos);
  const std::string remplace = " attention : fichier du projet hors du repertoire d'execution, remplace : ";
  EXPECT_EQ(COMPTER(sortie_, remplace + "listing ../fuite.lis -> fuite.lis"), 1u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, remplace + "fichier erreur ../fuite.err -> fuite.err"), 1u) << sortie_;
  std::ofstream(run / "trois.txt") << "PROJET 'p'\nLISTING '../fuite.lis'\nLISTER NOEUD\nFINIR\n";
  EXPECT_EQ(essai_qor::LANCER_QOR(run, {}, (run / "trois.txt").string(), sortie), 0) << LIRE(sortie);
  EXPECT_NE(LIRE(dir_ / "fuite.lis").find(" Nombre total de noeuds :    4\n"), std::string::npos);
}

// A listing and an error file given before PROJET are replaced by those
// saved with the project, and message 1138 says so for each (the file given
// before stays empty); a name that is the project's own, or a project saved
// without a listing, says nothing of the listing. Given after PROJET, the
// name is used.
TEST_F(Programme, NamesGivenBeforeAProjectAreReplacedAndSaid) {
  DONNEES("un.txt", std::string("LISTING 'p.lis'\nERREUR 'p.err'\n") + CADRE + "ENREGISTRER 'p'\nFINIR\n");
  ASSERT_EQ(EXECUTER({"un.txt"}), 0) << sortie_;
  const std::string remplace = " attention : nom donne avant PROJET remplace par celui du projet : ";
  struct Cas {
    const char* nom;
    const char* donnees;
    std::vector<const char*> dits;
    int nb;  // messages 1138
  } cas[] = {
      {"les deux", "LISTING 'neuf.lis'\nERREUR 'neuf.err'\nPROJET 'p'\nLISTER NOEUD\nFINIR\n",
       {"listing neuf.lis -> p.lis (le redonner par LISTING apres PROJET pour y ecrire)",
        "fichier erreur neuf.err -> p.err (le redonner par ERREUR apres PROJET pour y ecrire)"},
       2},
      {"les memes", "LISTING 'p.lis'\nERREUR 'p.err'\nPROJET 'p'\nLISTER NOEUD\nFINIR\n", {}, 0},
      {"la console", "PROJET 'p'\nLISTER NOEUD\nFINIR\n", {}, 0},
      {"apres", "PROJET 'p'\nLISTING 'neuf.lis'\nLISTER NOEUD\nFINIR\n", {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove(dir_ / "neuf.lis");
    DONNEES("deux.txt", c.donnees);
    EXECUTER({"deux.txt"});
    EXPECT_EQ(COMPTER(sortie_, remplace), std::size_t(c.nb)) << sortie_;
    for (const char* d : c.dits) EXPECT_EQ(COMPTER(sortie_, remplace + d), 1u) << sortie_;
  }
  // the listing given after PROJET received the node list; before, nothing
  EXPECT_NE(LIRE(dir_ / "neuf.lis").find(" Nombre total de noeuds :    4\n"), std::string::npos);
}

// A run that fails ends the run, not the session: the case that cannot be
// run (a phasing whose only bar rests on nothing) is said, the commands
// after it are read (a node added, the listing, the save), and the exit
// code says there were errors. The end command right after a new project's
// name ends the run and saves the model.
TEST_F(Programme, AFailedRunEndsTheRunNotTheSession) {
  DONNEES("a.qor", std::string(CADRE) + BETON +
                       "CHARG 1 'vent'\nNOEUD 3 FX 10\nEXECUTER CHARG 1\n"
                       "PHASAGE 7 'sans appui' ACTIVER BARRE 2\nCHARG\nNOEUD 3 FX 10\nFIN PHASAGE\n"
                       "EXECUTER PHASAGE 7\n"
                       "ECHO apres le calcul\n"
                       "NOEUD\n5 5. 8.\n"
                       "LISTING 'a.lis'\nLISTER NOEUD\nRESULTATS CHARG 1 APPUI TOUT\n"
                       "FINIR 'apres'\n");
  EXPECT_EQ(EXECUTER({"a.qor"}), 1) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "apres le calcul"), 1u) << sortie_;
  const std::string lis = LIRE(dir_ / "a.lis");
  EXPECT_NE(lis.find(" Nombre total de noeuds :    5\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find("RESULTATS DU CHARGEMENT :        1"), std::string::npos) << lis;
  EXPECT_TRUE(fs::exists(dir_ / "apres.qoi"));
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos) << sortie_;

  EXPECT_EQ(COMPTER(sortie_, " erreur : structure instable\n"), 1u) << sortie_;

  DONNEES("b.qor", std::string("PROJET 'neuf'\n") + CADRE + "FINIR\nOUI\nECHO pas lu\n");
  EXPECT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "> Enregistrer modifications ? (OUI/NON) OUI"), 1u) << sortie_;
  EXPECT_TRUE(fs::exists(dir_ / "neuf.qoi")) << sortie_;
  // The line after the answer is never read: said, not run.
  EXPECT_EQ(COMPTER(sortie_, " attention : commandes apres FINIR non lues : 1 ligne, a partir de la ligne "), 1u)
      << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "\n pas lu\n"), 0u) << sortie_;
}

// Ctrl-C during a run stops it before its next case, with a message; the
// cases already run keep their results, the model stays, the data file being
// read is left and the prompt comes back; the session goes on and ends with
// the exit code of an error (the run was not complete).
TEST_F(Programme, CtrlCDuringARunStopsItAndThePromptComesBack) {
  // A beam of 400 bars under 60 load cases: a run of a few seconds.
  constexpr int nb = 400, cas = 60;
  std::ostringstream d;
  d << "STRUCTURE " << nb + 1 << " " << nb << " 2\nOPTIONS PLAN\nNBPTE " << 2 * nb << "\nNOEUD\n";
  for (int i = 1; i <= nb + 1; ++i) d << i << " " << i - 1 << ". 0.\n";
  d << "BARRE\n";
  for (int i = 1; i <= nb; ++i) d << i << " " << i << " " << i + 1 << "\n";
  d << "CARAC\nTOUT SX 1. IZ 0.1 VY 0.5 WY 0.5\n" << BETON << "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD " << nb + 1 << " DY\n";
  for (int c = 1; c <= cas; ++c) d << "CHARG " << c << " 'cas " << c << "'\nBARRE 1 A " << nb << " UNIFORME FY -" << c << "\n";
  d << "EXECUTER\nECHO apres le calcul\nFINIR\n";
  DONNEES("long.qor", d.str());
  int maitre = -1;
  const pid_t pid = LANCER_TERMINAL(dir_, maitre);
  if (pid < 0) GTEST_SKIP() << "no pseudo-terminal on this machine";
  std::string vu;
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?")) << vu;
  ASSERT_TRUE(TAPER(maitre, "LIRE 'long.qor'\n"));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "Chargement numero : 2\r", 0)) << vu;
  ::kill(pid, SIGINT);
  const size_t apres = vu.size();
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", apres)) << "the prompt comes back:\n" << vu;
  EXPECT_NE(vu.find("Interruption demandee", apres), std::string::npos) << vu;
  EXPECT_NE(vu.find(" erreur : calcul interrompu, cas :", apres), std::string::npos) << vu;
  EXPECT_EQ(vu.find("Chargement numero : " + std::to_string(cas) + "\r"), std::string::npos) << vu;
  EXPECT_EQ(vu.find("apres le calcul"), std::string::npos) << "the data file is left:\n" << vu;
  // The session goes on: the stored results of case 1 are listed.
  ASSERT_TRUE(TAPER(maitre, "LISTING 'l.lis'\nRESULTATS CHARG 1 APPUI TOUT\nLISTER NOEUD\nECHO fini\n"));
  ASSERT_TRUE(ATTENDRE(maitre, vu, "\n fini", apres)) << vu;
  ASSERT_TRUE(ATTENDRE(maitre, vu, "> Nouvelle commande ?", vu.rfind("\n fini"))) << vu;
  ASSERT_EQ(::write(maitre, "\x04", 1), 1);
  ATTENDRE(maitre, vu, "Temps total", apres);
  int statut = 0;
  ASSERT_TRUE(ATTENDRE_FIN(pid, statut)) << vu;
  ::close(maitre);
  EXPECT_TRUE(WIFEXITED(statut)) << vu;
  EXPECT_EQ(WEXITSTATUS(statut), 1) << vu;
  // Case 1 (1 kN/m over 400 m): each end support carries 200 kN.
  const std::string lis = LIRE(dir_ / "l.lis");
  EXPECT_NE(lis.find("RESULTATS DU CHARGEMENT :        1"), std::string::npos) << lis;
  EXPECT_NE(lis.find("      200.00"), std::string::npos) << lis;
}

// ---- where a command of several lines ends, and messages that say what is wrong --------------
namespace {
// The portal frame with its material and one load case run: its self weight.
std::string CADRE_CALCULE() {
  return std::string(essai_qor::CADRE) +
         "MATERIAU 1 'beton'\nYOUNG 3E7 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n"
         "CHARG 1 'poids'\nPOIDS TOUT\nEXECUTER\n";
}
}  // namespace

// A line that begins with a command word is read as the continuation of the
// command before whenever that command takes the word there. The end is made
// visible: RESULTATS warns for a definition word read as more requests and
// ends at FIN; a line "COMB n 'title'" can only be a new definition, so it
// starts one; at the console a line of requests is listed at its end.
TEST_F(Programme, WhereACommandOfSeveralLinesEnds) {
  struct Cas {
    const char* nom;
    const char* suite;                  // after the computed frame
    std::vector<const char*> attendus;  // in the console output
    std::vector<const char*> exclus;
  } cas[] = {
      {"noeud", "RESULTATS CHARG 1 APPUI TOUT\nNOEUD 5 20 0\nFINIR\n",
       {" attention : NOEUD lu comme suite de RESULTATS ; si c est une commande, ecrire FIN seul sur la ligne d avant\n NOEUD 5 20 0\n"}, {}},
      // A line whose words a request may all take goes on with it, said; a
      // line holding a word no request takes (DX) is the next command, the
      // requests before it listed.
      {"barre et appui", "RESULTATS CHARG 1 NOEUD 1\nBARRE 2\nAPPUI 1 NOEUD 1 DX DY\nFINIR\n",
       {"attention : BARRE lu comme suite de RESULTATS", "--- RESULTATS DU CHARGEMENT :        1 ---"},
       {"attention : APPUI lu comme suite de RESULTATS", " erreur :"}},
      // FIN ends the listing: the line after it defines node 5.
      {"fin", "RESULTATS CHARG 1 APPUI TOUT\nFIN\nNOEUD\n5 20 0\nLISTER NOEUD\nFINIR\n",
       {"\n          5   20.0000000"}, {"lu comme suite", " erreur :"}},
      // RESULTATS alone on its line takes the next one.
      {"seule", "RESULTATS\nCHARG 1 APPUI TOUT\nFINIR\n", {"--- RESULTATS DU CHARGEMENT :        1 ---"},
       {"lu comme suite", " erreur :"}},
      // Two combinations one after the other; the load case keeps its self weight.
      {"comb", "COMB 1 'ELU'\nCHARG 1 1.35\nCOMB 2 'ELS'\nCHARG 1 1.\nFIN\nENV 3 'env'\nCHARG 1 1.\n"
               "ENV 4 COMB 'env2'\nCOMB 1 A 2 1. 1.\nRESULTATS COMB TOUT ENV TOUT APPUI 1\nLISTER CHARG\nFINIR\n",
       {"--- RESULTATS DE LA COMBINAISON :        2 ---", " Titre : ELS", "--- RESULTATS DE L'ENVELOPPE :        3 ---",
        "--- RESULTATS DE L'ENVELOPPE :        4 ---", "- Poids propre"},
       {" erreur :"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    DONNEES("d.qor", CADRE_CALCULE() + c.suite);
    EXECUTER({"d.qor"});
    for (const char* t : c.attendus) EXPECT_NE(sortie_.find(t), std::string::npos) << t << "\n" << sortie_;
    for (const char* t : c.exclus) EXPECT_EQ(sortie_.find(t), std::string::npos) << t << "\n" << sortie_;
  }
  // The ELS combination is the self weight itself: its reactions are those
  // of load case 1 (the portal's columns share the beam's weight equally).
  // At the console: the listing comes before the line that follows.
  DONNEES("cadre.qor", CADRE_CALCULE());
  DONNEES("clavier.txt", "LIRE 'cadre.qor'\nRESULTATS CHARG 1 APPUI 1\nECHO apres la liste\nFINIR\n\n");
  EXECUTER({}, "clavier.txt");
  const size_t liste = sortie_.find("--- RESULTATS DU CHARGEMENT :        1 ---"), apres = sortie_.find(" apres la liste");
  ASSERT_NE(liste, std::string::npos) << sortie_;
  EXPECT_LT(liste, apres) << sortie_;
  EXPECT_EQ(sortie_.find("lu comme suite"), std::string::npos) << sortie_;
}

// Every word that opens a results request and is also a command (a line of
// its definition), on the line after a request, is read as more requests and
// warned of: after families and objects, and after natural modes, which are
// listed at once (SPECTRE 1 EUROCODE after RESULTATS MODE FREQUENCES).
TEST_F(Programme, ResultsWordsThatAreCommandsWarnAfterARequest) {
  const char* mots[] = {"NOEUD", "BARRE", "APPUI",   "CABLE", "CHARG", "COMB", "ENV",
                        "PHASAGE", "SECTION", "SURCH", "SPECTRE", "INCEN", "FEU"};
  std::string modele = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "modes.qor");
  modele = modele.substr(0, modele.find("RESULTATS\n"));
  for (const char* demande : {"RESULTATS MODE FREQUENCES\n", "RESULTATS CHARG 1 APPUI 1\n"}) {
    SCOPED_TRACE(demande);
    std::string d = modele + demande;
    for (const char* m : mots) d += std::string(m) + " 1\n";
    DONNEES("m.qor", d + "FIN\nFINIR\n");
    EXECUTER({"m.qor"});
    for (const char* m : mots) {
      const std::string mot = std::string(m) == "SPECTRE" ? "SPECT" : m;  // the word's first form
      EXPECT_EQ(COMPTER(sortie_, " attention : " + mot + " lu comme suite de RESULTATS ; si c est une commande, ecrire FIN seul sur la ligne d avant\n " + m +
                                     " 1\n"),
                1u)
          << m << "\n" << sortie_;
    }
    EXPECT_EQ(sortie_.find(" erreur :"), std::string::npos) << sortie_;
  }
}

// A spectrum defined on the line after RESULTATS MODE FREQUENCES, without
// FIN: its words (EUROCODE, CQC) are none of a request's, so the line ends
// the request and defines the spectrum and its case, which run; the modes
// are listed before it.
TEST_F(Programme, ASpectrumAfterAModeRequestIsDefined) {
  std::string modele = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "modes.qor");
  modele = modele.substr(0, modele.find("RESULTATS\n"));
  DONNEES("m.qor", modele + "LISTING 'm.lis'\nAMORTISSEMENT 1 MODE TOUT TAUX 0.05\nRESULTATS MODE FREQUENCES\n"
                            "SPECTRE 1 EUROCODE HORIZONTALE AX 2.0 SOL 1.2 PERIODE 0.15 0.5 2. 4.\n"
                            "  VERTICALE AX 1.8 PERIODE 0.05 0.15 1. 4.\n"
                            "SPECTRE 10 CQC SPECTRE 1 VALEUR X 1. Y 0. QUADRATIQUE\nEXECUTER SPECT\n"
                            "RESULTATS SPECT 10 APPUI\nFIN\nFINIR\n");
  EXPECT_EQ(EXECUTER({"m.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("lu comme suite"), std::string::npos) << sortie_;
  const std::string l = LIRE(dir_ / "m.lis");
  const std::size_t modes = l.find("--- RESULTATS DU MODE PROPRE :        1 ---");
  const std::size_t spectre = l.find("--- RESULTATS REPONSE SPECTRALE :       10 ---");
  ASSERT_NE(modes, std::string::npos) << l;
  ASSERT_NE(spectre, std::string::npos) << l;
  EXPECT_LT(modes, spectre);
}

// The settings of a mode run given with EXECUTER MODE reach it: the count,
// the method, the cut-off frequency; a setting it cannot take is refused on
// its line and nothing runs.
TEST_F(Programme, ModeRunSettings) {
  struct Cas {
    const char* reglages;
    int nb_modes;  // modes listed; -1: refused
  } cas[] = {
      {"", 19}, {"4", 4}, {"NOMBRE 3 METHODE 1", 3}, {"FREQUENCES 30 PAS 2", 4}, {"METHODE 3", -1}, {"5 6", -1},
      {"TAUX", -1},
  };
  std::string modele = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "modes.qor");
  modele.replace(modele.find("MODE 1 A 3 FREQUENCES DEPLA"), 27, "MODE FREQUENCES");
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reglages);
    std::string d = modele;
    d.replace(d.find("EXECUTER MODE\n"), 14, std::string("EXECUTER MODE ") + c.reglages + "\n");
    DONNEES("m.qor", d);
    EXECUTER({"m.qor"});
    const std::string lis = LIRE(dir_ / "modes.lis");
    if (c.nb_modes < 0) {
      EXPECT_NE(sortie_.find("erreur : mot non attendu"), std::string::npos) << sortie_;
      EXPECT_EQ(COMPTER(lis, "Frequence    :"), 0u);
    } else {
      EXPECT_EQ(COMPTER(lis, "Frequence    :"), std::size_t(c.nb_modes)) << sortie_;
    }
  }
}

// Messages that send the user the right way: each case a short run, what the
// messages must say and what they must no longer say.
TEST_F(Programme, MessagesSayWhatIsWrong) {
  struct Cas {
    const char* nom;
    std::string donnees;
    std::vector<std::pair<const char*, std::size_t>> attendus;  // text, count in the console output
    std::vector<const char*> exclus;
    const char* listing = nullptr;  // a text the listing d.lis must hold
  } cas[] = {
      {"barre sur un noeud non defini",
       std::string(essai_qor::CADRE) + "BARRE\n4 3 9\nMATERIAU 1 'b'\nYOUNG 3E7\nMATERIAUX\nTOUT MATERIAU 1\n"
                                       "CHARG 1 'p'\nPOIDS TOUT\nEXECUTER\n",
       {{"erreur : barre :         4 sur le noeud 9 sans coordonnees (noeud non defini par NOEUD)", 1}},
       {"memoire insuffisante"}},
      {"NBPTE apres BARRE", "STRUCTURE 3 2 1\nOPTIONS PLAN\nNOEUD\n1 0 0\n2 1 0\n3 2 0\nBARRE\n1 1 2\n2 2 3\nNBPTE 10\n",
       {{"erreur : barres sans sections d'etude : NBPTE doit preceder BARRE", 1}}, {"non initialise"}},
      {"STRUCTURE avec zero", "STRUCTURE 3 0 0\nOPTIONS PLAN\n",
       {{"erreur : OPTIONS sans structure : STRUCTURE doit donner avant au moins un noeud et une barre", 1}},
       {"espace memoire insuffisant"}},
      {"mot qui n'est pas une commande", "CONS TOUT\nPLAN\n",
       {{"commande non disponible dans cette version : CONS", 1}, {"pas une commande : PLAN", 1}},
       {}},
      // A result drawing word with the drawing mode closed: its line skipped
      // (TOUT is not read as a command), the next line read.
      {"dessin de resultat hors du mode dessin", "CONTR TOUT\nPLAN\n",
       {{"attention : DEPLA, EFFORT, CONTR et PRESS dessinent dans le mode dessin seulement : ligne ignoree", 1},
        {"pas une commande : PLAN", 1}},
       {"pas une commande : TOUT"}},
      // A fire section without its number: the command is read to its end.
      {"section au feu sans numero", "SECTION TOUT\nPLAN\n",
       {{"erreur    : definition de la section :         0 erreur de syntaxe ou de valeur", 1},
        {"pas une commande : PLAN", 1}},
       {"commande non disponible"}},
      {"numero de cas hors des cles", CADRE_CALCULE() + "RESULTATS CHARG 99999999 APPUI TOUT\n",
       {{"les resultats chargement  :  99999999 ne sont pas en base de donnees.", 1}},
       {"VELD", "memoire"}},
      {"objets sans famille", CADRE_CALCULE() + "RESULTATS CABLE\nRESULTATS NOEUD TOUT\n",
       {{"attention : resultats sans famille de cas", 2}}, {}},
      {"effet de cable", CADRE_CALCULE() + "PRECONTRAINTE 1 'p'\nSECTION 0.001 TENSION 1400 YOUNG 190000 FPRG 1860\n"
                                           "CABLE 1 'c'\nBARRE 2\nTRACE\n0 6 PENTE 0 ALIGNE\n10 6\n"
                                           "CHARG 2 'c'\nCABLE 1\nCHARG 3 't'\nCABLE 1 TENSION\nLISTER CABLE\n",
       {{"effet cable sans TENSION ni PERTES", 1},
        {"attention : effet cable : TENSION sans PERTES GLISSEMENT", 1},
        {"point du trace ignore : x [y z] puis une seule tangente", 1}},
       {"base de donnees"},
       " . Longueur et tensions non calculees : trace de moins de deux points"},
      {"barre reliee par son groupe",
       std::string(essai_qor::CADRE) + "MATERIAU 1 'b'\nYOUNG 3E7 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n"
                                       "PHASAGE 1 'p' ACTIVER BARRE TOUT\nET ACTIVER APPUI TOUT\nCHARG\nPOIDS TOUT\n"
                                       "FIN PHASAGE\nPHASAGE 2 'q'\nSUITE PHASAGE 1\nDESACTIVER BARRE 2\n"
                                       "ACTIVER BARRE 2\nFIN PHASAGE\nEXECUTER PHASAGE\n",
       {}, {"non reliee a la structure", " erreur :"}},
      // A bar whose group joins it to nothing is named, on its own line.
      {"barre isolee",
       std::string(essai_qor::CADRE) + "MATERIAU 1 'b'\nYOUNG 3E7 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n"
                                       "PHASAGE 1 'p' ACTIVER BARRE 2\nCHARG\nPOIDS TOUT\nFIN PHASAGE\nEXECUTER PHASAGE\n",
       {{"attention : activation barre :         2 non reliee a la structure\n PHASAGE 1 'p' ACTIVER BARRE 2\n", 1}},
       {}},
      {"masses d'un grillage",
       "STRUCTURE 2 1 1\nOPTIONS GRILLE\nNBPTE 10\nNOEUD\n1 0 0\n2 10 0\nBARRE\n1 1 2\nMASSES\nBARRE TOUT\n"
       "NOEUD 2 DIAGONALE 1 1 1\n1 1\nLISTER NOEUD\n",
       {{"Option Grill non permise", 1}}, {"pas une commande", "erreur de syntaxe"}, "DES NOEUDS ---"},
      {"modes sans masse libre",
       "STRUCTURE 2 1 2\nOPTIONS ESPACE\nNBPTE 10\nNOEUD\n1 0 0 0\n2 10 0 0\nBARRE\n1 1 2\n"
       "CARAC\nTOUT SX 0.01 IX 1E-4 IY 8E-5 IZ 8E-5 VY .1 WY .1 VZ .1 WZ .1\nMATERIAU 1 'a'\n"
       "YOUNG 2.1E8 POIDSVOL 78.5 ACCELERATION 10\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n"
       "2 NOEUD 2 DX DY DZ\nSECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT\nEXECUTER MODE\n",
       {{"erreur, mode propre : aucun degre de liberte libre ne porte de masse", 1}}, {}},
      {"charge hors de sa barre",
       CADRE_CALCULE() + "CHARG 2 'hors'\nBARRE 2 CONCENTREE FY -10 ABSCISSE 30\nEXECUTER 2\n",
       {{"erreur : abscisses du chargement de la barre :          2 exterieures a la barre", 1}}, {}},
      {"une ligne par commande",
       CADRE_CALCULE() + "CARAC\n1 A 3 SX 0.3 IZ 0.007 VY 0.3 WY 0.3\nMASSES\nBARRE TOUT\nMASSES\nBARRE TOUT\n"
                         "MASSES\nBARRE TOUT CUMULER UNIFORME 1\n",
       {{"attention : redefinition des caracteristiques des barres : 1 A 3", 1},
        {"attention, redefinition de la matrice de masse des barres : 1 A 3", 1},
        {"attention, masses ajoutees a celles deja definies des barres : 1 A 3", 1}},
       {"redefinition des caracteristiques de la barre :", "redefinition de la matrice de masse a la barre"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    DONNEES("d.qor", "LISTING 'd.lis'\n" + c.donnees + "FINIR\n");
    EXECUTER({"d.qor"});
    for (const auto& [t, n] : c.attendus) EXPECT_EQ(COMPTER(sortie_, t), n) << t << "\n" << sortie_;
    for (const char* t : c.exclus) EXPECT_EQ(sortie_.find(t), std::string::npos) << t << "\n" << sortie_;
    if (c.listing) {
      EXPECT_NE(LIRE(dir_ / "d.lis").find(c.listing), std::string::npos) << LIRE(dir_ / "d.lis");
    }
  }
}

// A mode run whose matrices do not fit the work memory says so, and which
// line of qor.par sets it: a 30 x 30 grid of space-frame bars with
// consistent masses (K and M on its whole profile, some 8 MB each; lumped,
// M holds its diagonal alone and fits) in the smallest work memory (10 MiB).
TEST_F(Programme, AModeRunBeyondTheWorkMemorySaysWhichParameterSetsIt) {
  std::string par = LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
  par.replace(par.find("256   3072"), 10, "10 64     ");
  DONNEES("qor.par", par);
  const int n = 30;
  std::ostringstream d;
  d << "STRUCTURE " << n * n << " " << 2 * n * (n - 1) << " 4\nOPTIONS ESPACE\nNBPTE 5000\nNOEUD\n";
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) d << i * n + j + 1 << " " << 2 * i << " " << 2 * j << " 0\n";
  d << "BARRE\n";
  int b = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int k = i * n + j + 1;
      if (j < n - 1) d << ++b << " " << k << " " << k + 1 << "\n";
      if (i < n - 1) d << ++b << " " << k << " " << k + n << "\n";
    }
  d << "CARAC\nTOUT SX 0.1 IX 1E-3 IY 1E-3 IZ 1E-3 IP 2E-3 VY .2 WY .2 VZ .2 WZ .2\n"
    << "MATERIAU 1 'a'\nYOUNG 3E7 POIDSVOL 25 ACCELERATION 10\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n";
  for (int a = 1; const int k : {1, n, n * n - n + 1, n * n}) d << a++ << " NOEUD " << k << " DX DY DZ RX RY RZ\n";
  d << "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT MASSES\nEXECUTER MODE\nFINIR\n";
  DONNEES("grille.qor", d.str());
  EXECUTER({"grille.qor"});
  EXPECT_EQ(COMPTER(sortie_, "erreur, mode propre : memoire de travail insuffisante pour les matrices : l'augmenter "
                             "dans qor.par (2e ligne, memoire de travail en Mio)"),
            1u)
      << sortie_;
}

// The reference's table of commands says which ones answer "commande non
// disponible": each one it marks so answers that way, alone on a line, and
// none of the others does.
TEST_F(Programme, TheReferenceSaysWhichCommandsAreAvailable) {
  const std::string reference = LIRE(fs::path(QOR_SOURCE_DIR) / "doc" / "commandes.md");
  ASSERT_FALSE(reference.empty());
  const std::regex rangee(R"(^\| \[`([A-Z0-9]+)`\]\(#[^)]*\) \|[^|]*\|.*\| (oui|\*non disponible\*) \|$)");
  std::vector<std::string> absentes, presentes;
  std::istringstream lignes(reference);
  std::smatch m;
  for (std::string ligne; std::getline(lignes, ligne);)
    if (std::regex_match(ligne, m, rangee)) (m[2] == "oui" ? presentes : absentes).push_back(m[1]);
  ASSERT_GE(presentes.size(), 40u);
  ASSERT_GE(absentes.size(), 1u);

  std::string donnees;
  for (const auto& mot : absentes) donnees += mot + "\n";
  DONNEES("absentes.qor", donnees);
  EXPECT_EQ(EXECUTER({"absentes.qor"}, {}, 120), 1) << sortie_;
  for (const auto& mot : absentes) {
    const std::string texte = "commande non disponible dans cette version : " + mot;
    EXPECT_TRUE(sortie_.find(texte + "\n") != std::string::npos || sortie_.find(texte + " (") != std::string::npos)
        << mot << " is marked not available but does not answer so";
  }

  for (const auto& mot : presentes) {
    SCOPED_TRACE(mot);
    DONNEES("presente.qor", mot + "\n");
    const int code = EXECUTER({"presente.qor"}, {}, 60);
    EXPECT_TRUE(code == 0 || code == 1) << code << sortie_;
    EXPECT_EQ(sortie_.find("non disponible dans cette version : " + mot), std::string::npos)
        << mot << " is marked available but answers not available:\n" << sortie_;
  }
}
