// File units, openers, copy, work files, run lock and the program directory.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "autres/UNITES_MOD.hpp"
#include "DISQUE_LIMITE.hpp"

namespace fs = std::filesystem;
using namespace UNITES_MOD;

namespace {

class Repertoire : public ::testing::Test {
 protected:
  void SetUp() override {
    ancien_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("qor_autres_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    FERMER_TOUT();
    QOR_LIBERER_VERROU();
    fs::current_path(ancien_);
    fs::remove_all(dir_);
  }
  static std::string LIRE(const std::string& nom) {
    std::ifstream f(nom, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
  }
  fs::path ancien_, dir_;
};

}  // namespace

// Who may replace a file, as an ordinary user (nobody, 65534) sees it: in a
// sticky folder (1777, root's) another user's file that anyone may write is
// refused by name with its reason (a rename over it would fail), the user's
// own file there is not, nor another's in a folder without the bit (0777).
// Needs root, to make the other user's files and to become nobody.
TEST_F(Repertoire, AStickyFolderRefusesOnlyAnotherUsersFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: files of another user (uid 12345), checked as nobody";
  constexpr uid_t NOBODY = 65534, AUTRE = 12345;
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  for (const auto& [dossier, mode] : {std::pair{"colle", 01777}, std::pair{"ouvert", 0777}}) {
    fs::create_directory(dir_ / dossier);
    ASSERT_EQ(::chmod((dir_ / dossier).c_str(), mode_t(mode)), 0);
    std::ofstream(dir_ / dossier / "autre.lis") << "x\n";
    ASSERT_EQ(::chown((dir_ / dossier / "autre.lis").c_str(), AUTRE, AUTRE), 0);
    ASSERT_EQ(::chmod((dir_ / dossier / "autre.lis").c_str(), 0666), 0);
  }
  std::ofstream(dir_ / "colle" / "mien.lis") << "x\n";
  ASSERT_EQ(::chown((dir_ / "colle" / "mien.lis").c_str(), NOBODY, NOBODY), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(126);
    int code = 0;
    if (QOR_ECRITURE_INTERDITE((dir_ / "colle" / "autre.lis").string()).find("(sticky bit)") == std::string::npos)
      code |= 1;
    if (!QOR_ECRITURE_INTERDITE((dir_ / "colle" / "mien.lis").string()).empty()) code |= 2;
    if (!QOR_ECRITURE_INTERDITE((dir_ / "ouvert" / "autre.lis").string()).empty()) code |= 4;
    ::_exit(code);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFEXITED(statut));
  if (WEXITSTATUS(statut) == 126) GTEST_SKIP() << "root that may not become nobody";
  EXPECT_EQ(WEXITSTATUS(statut), 0) << "1: the other user's file in the sticky folder taken, 2: the user's own refused, "
                                       "4: another's in an open folder refused";
}

TEST_F(Repertoire, SequentialLinesConvertAtTheEdges) {
  {
    std::ofstream f("donnees.qor", std::ios::binary);
    f << "noeud 1 x 0\r\n" << "caract\xc3\xa8re\n" << "latin1 \xe9t\xe9\n" << "sans fin";
  }
  int ier = -1;
  OUVRIR_SEQUENTIEL(11, "donnees.qor", ACCES_LECTURE, ier);
  ASSERT_EQ(ier, UNITES_OK);
  std::string l;
  const char* attendu[] = {"noeud 1 x 0", "caract\xe8re", "latin1 \xe9t\xe9", "sans fin"};
  for (const char* a : attendu) {
    LIRE_LIGNE(11, l, ier);
    EXPECT_EQ(ier, UNITES_OK);
    EXPECT_EQ(l, a);
  }
  LIRE_LIGNE(11, l, ier);
  EXPECT_EQ(ier, UNITES_FIN_FICHIER);
  REMBOBINER(11, ier);
  LIRE_LIGNE(11, l, ier);
  EXPECT_EQ(l, "noeud 1 x 0");
  FERMER(11);
  EXPECT_FALSE(EST_OUVERTE(11));
  LIRE_LIGNE(11, l, ier);
  EXPECT_EQ(ier, UNITES_NON_OUVERTE);
}

TEST_F(Repertoire, WritingAClosedUnitOpensFortNExceptTheErrorUnit) {
  ECRIRE_LIGNE(81, "d\xe9placement");  // Windows-1252 inside, UTF-8 outside
  ECRIRE_LIGNE(65, "perdu");
  VIDER();
  EXPECT_EQ(LIRE("fort.81"), "d\xc3\xa9placement\n");
  EXPECT_FALSE(fs::exists("fort.65"));
  int ier = -1;
  OUVRIR_SEQUENTIEL(65, "erreurs.txt", ACCES_ECRITURE_NEUVE, ier);
  ECRIRE_LIGNE(65, "garde");
  FERMER(65);
  EXPECT_EQ(LIRE("erreurs.txt"), "garde\n");
  OUVRIR_SEQUENTIEL(65, "erreurs.txt", ACCES_AJOUT, ier);
  ECRIRE_LIGNE(65, "suite");
  FERMER(65, /*supprimer=*/false);
  EXPECT_EQ(LIRE("erreurs.txt"), "garde\nsuite\n");
}

TEST_F(Repertoire, DirectRecordsByKindAndHoles) {
  // kind -> bytes per element
  struct {
    int genre, nb;
    std::int64_t lgrec;
  } cas[] = {{1, 100, 100}, {2, 7, 7}, {3, 10, 40}, {4, 1, 4}, {5, 6, 48}};
  for (auto c : cas) {
    int ier = -1;
    QOR_OUVRIR_FICH_TMPNONFORMATEACCESDIRECT(66, c.genre, c.nb, 7, "tolmbcl", ier);
    EXPECT_EQ(ier, QOR_FICH_OK);
    EXPECT_EQ(LONGUEUR_ENREG(66), c.lgrec) << c.genre;
  }
  int ier = -1;
  QOR_OUVRIR_FICH_TMPNONFORMATEACCESDIRECT(66, 9, 6, 7, "tolmbcl", ier);
  EXPECT_EQ(ier, QOR_FICH_GENRE_INCONNU);
  QOR_OUVRIR_FICH_TMPNONFORMATEACCESDIRECT(80, 5, 4, 0, "", ier);  // unnamed: fort.80
  ASSERT_EQ(ier, 0);
  const double v[4] = {1.5, -2.0, 3.25, 1e300};
  ECRIRE_ENREG(80, 3, v, sizeof v, ier);
  EXPECT_EQ(ier, 0);
  double r[4] = {9, 9, 9, 9};
  LIRE_ENREG(80, 3, r, sizeof r, ier);
  EXPECT_EQ(std::memcmp(r, v, sizeof v), 0);
  LIRE_ENREG(80, 1, r, sizeof r, ier);  // a hole reads as zeros
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(r[0], 0.0);
  LIRE_ENREG(80, 9, r, sizeof r, ier);  // beyond the end too
  EXPECT_EQ(r[3], 0.0);
  ECRIRE_ENREG(80, 1, v, 40, ier);  // longer than a record
  EXPECT_EQ(ier, UNITES_ECHEC_ES);
  EXPECT_EQ(fs::file_size("fort.80"), 3u * 32u);
  FERMER(80, true);
  EXPECT_FALSE(fs::exists("fort.80"));
}

TEST_F(Repertoire, OpenersCheckTheNameAndReportFailures) {
  int ier = -1;
  const std::string long_nom(1025, 'a');
  QOR_OUVRIR_FICH_LECTSEUL(12, 1025, long_nom, ier);
  EXPECT_EQ(ier, QOR_FICH_NOM_TROP_LONG);
  QOR_OUVRIR_FICH_LECTSEUL(12, 8, "absent.txt", ier);
  EXPECT_EQ(ier, QOR_FICH_ECHEC);
  QOR_OUVRIR_FICH_LECTECRIT_DEBUT(12, 11, "nouveau.txt    ", ier);  // trailing blanks dropped
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(fs::exists("nouveau.txt"));
  ECRIRE_LIGNE(12, "un");
  FERMER(12);
  QOR_OUVRIR_FICH_LECTECRIT_FIN(12, 11, "nouveau.txt", ier);
  ECRIRE_LIGNE(12, "deux");
  FERMER(12);
  EXPECT_EQ(LIRE("nouveau.txt"), "un\ndeux\n");
  fs::create_directories("sous/rep");
  QOR_OUVRIR_FICH_LECTSEUL(12, 26, "sous\\rep\\..\\..\\nouveau.txt", ier);  // backslashes taken
  EXPECT_EQ(ier, 0);
}

// A published file stands under its name only once closed complete: while
// it is written the name keeps the old content, an appending unit starts
// from a copy of it, a link planted under the name is replaced and its
// target untouched, a deletion or a failed write leaves the old content and
// no temporary file.
TEST_F(Repertoire, PublishedFilesAppearWholeOrNotAtAll) {
  auto fichiers = [] {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(".")) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
  };
  int ier = -1;
  { std::ofstream("c.ps") << "ancien\n"; }
  OUVRIR_SEQUENTIEL(70, "c.ps", ACCES_PUBLICATION, ier);
  ASSERT_EQ(ier, UNITES_OK);
  ECRIRE_LIGNE(70, "neuf");
  VIDER();
  EXPECT_EQ(LIRE("c.ps"), "ancien\n") << "not under its name before it is closed";
  EXPECT_EQ(NOM(70), "c.ps");
  EXPECT_TRUE(FERMER(70));
  EXPECT_EQ(LIRE("c.ps"), "neuf\n");
  OUVRIR_SEQUENTIEL(70, "c.ps", ACCES_PUBLICATION_AJOUT, ier);
  ECRIRE_LIGNE(70, "suite");
  EXPECT_TRUE(FERMER(70));
  EXPECT_EQ(LIRE("c.ps"), "neuf\nsuite\n");
  // Closed with deletion: nothing published, the old file kept.
  OUVRIR_SEQUENTIEL(70, "c.ps", ACCES_PUBLICATION, ier);
  ECRIRE_LIGNE(70, "abandonne");
  FERMER(70, /*supprimer=*/true);
  EXPECT_EQ(LIRE("c.ps"), "neuf\nsuite\n");
  EXPECT_EQ(fichiers(), std::vector<std::string>{"c.ps"});

  // Links planted under the name, for writing anew and for appending: the
  // opening is refused and says why, the link and its target stay as they
  // were.
  { std::ofstream("cible") << "a ne pas toucher\n"; }
  fs::create_symlink("cible", "c.dxf");
  for (const Acces a : {ACCES_PUBLICATION, ACCES_PUBLICATION_AJOUT}) {
    OUVRIR_SEQUENTIEL(71, "c.dxf", a, ier);
    EXPECT_EQ(ier, UNITES_ECHEC_OUVERTURE) << a;
    EXPECT_EQ(ERREUR_OUVERTURE(), EPERM) << a;
    EXPECT_EQ(REFUS_OUVERTURE(), "c.dxf est un lien symbolique") << a;
    EXPECT_TRUE(fs::is_symlink("c.dxf")) << a;
    EXPECT_EQ(LIRE("cible"), "a ne pas toucher\n") << a;
  }
  // A unit being written, opened again for appending under its name (the
  // listing after a run), goes on in the same file.
  OUVRIR_SEQUENTIEL(70, "c.ps", ACCES_PUBLICATION_AJOUT, ier);
  ECRIRE_LIGNE(70, "suite 2");
  OUVRIR_SEQUENTIEL(70, "c.ps", ACCES_PUBLICATION_AJOUT, ier);
  EXPECT_EQ(ier, UNITES_OK);
  ECRIRE_LIGNE(70, "suite 3");
  EXPECT_EQ(LIRE("c.ps"), "neuf\nsuite\n") << "still not under its name";
  EXPECT_TRUE(FERMER(70));
  EXPECT_EQ(LIRE("c.ps"), "neuf\nsuite\nsuite 2\nsuite 3\n");
  OUVRIR_SEQUENTIEL(70, "c.ps", ACCES_PUBLICATION, ier);
  ECRIRE_LIGNE(70, "neuf");
  ECRIRE_LIGNE(70, "suite");
  EXPECT_TRUE(FERMER(70));

  // A write that fails (the file-size limit, as a full disk would): the
  // closing says so, the old content stays, no temporary file is left and
  // the failure is recorded under the file's name.
  int u = 0, e = 0;
  std::string nom;
  while (PRENDRE_ECHEC_ECRITURE(u, nom, e)) {
  }
  EXPECT_TRUE(essai_disque::DISQUE_LIMITE(1 << 16, [&] {
    int st = -1;
    OUVRIR_SEQUENTIEL(70, "c.ps", ACCES_PUBLICATION, st);
    for (int i = 0; i < 20000; ++i) ECRIRE_LIGNE(70, "0 0 moveto 100 100 lineto stroke");
    const bool complet = FERMER(70);
    return st == 0 && !complet && PRENDRE_ECHEC_ECRITURE(u, nom, e) && nom == "c.ps" && e == EFBIG;
  }));
  int statut = 0;
  EXPECT_EQ(LIRE("c.ps"), "neuf\nsuite\n");

  // Killed while writing: the name keeps the old content.
  const pid_t tue = ::fork();
  ASSERT_GE(tue, 0);
  if (tue == 0) {
    int st = -1;
    OUVRIR_SEQUENTIEL(70, "c.ps", ACCES_PUBLICATION, st);
    for (int i = 0; i < 20000; ++i) ECRIRE_LIGNE(70, "0 0 moveto 100 100 lineto stroke");
    VIDER();
    ::raise(SIGKILL);
  }
  ::waitpid(tue, &statut, 0);
  EXPECT_TRUE(WIFSIGNALED(statut));
  EXPECT_EQ(LIRE("c.ps"), "neuf\nsuite\n");
  std::vector<std::string> restes = fichiers();
  std::erase_if(restes, [](const std::string& f) { return f.rfind("c.ps.~qor", 0) == 0; });
  EXPECT_EQ(restes, (std::vector<std::string>{"c.dxf", "c.ps", "cible"}));
}

// A whole text published under its name; a folder that is not there:
// false, nothing made, and the reason in the user's terms.
TEST_F(Repertoire, AWholeFileIsPublishedInOneStep) {
  ASSERT_TRUE(QOR_PUBLIER_FICHIER("document.ps", "%!PS\n"));
  EXPECT_EQ(LIRE("document.ps"), "%!PS\n");
  errno = 0;
  std::string raison;
  EXPECT_FALSE(QOR_PUBLIER_FICHIER("absent/document.ps", "x", &raison));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(raison, std::strerror(ENOENT));
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(".")) v.push_back(e.path().filename().string());
  EXPECT_EQ(v, (std::vector<std::string>{"document.ps"}));
}

// What stands under a name decides how it is written. A new name takes the
// mode the umask gives (0666 less 027 here: 0640); a regular file is
// replaced whole and keeps its own mode (0604); a character device (the
// null device's numbers 1:3, made in the test's folder, as root only) and a
// FIFO with its reader are written through in place and stay what they
// are; a FIFO without a reader, a link (to a file, or to nothing) and a
// folder are refused and left as they are, their targets untouched, with
// what they are said; nothing is ever left beside the name.
TEST_F(Repertoire, EachKindOfNameIsWrittenByItsRule) {
  struct Masque {
    mode_t avant = ::umask(027);
    ~Masque() { ::umask(avant); }
  } masque;
  { std::ofstream("cible") << "a garder"; }
  const bool root = ::geteuid() == 0;
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    int erreur;              // 0: written
    const char* refus;       // what it is, when refused
    fs::file_type apres;     // what stands under the name after
    fs::perms mode;          // its mode, for a regular file written
  };
  const auto lien = [](const char* vers, const char* nom) { return [=] { fs::create_symlink(vers, nom); }; };
  const Cas cas[] = {
      {"neuf.ps", [] {}, 0, "", fs::file_type::regular, fs::perms(0640)},
      {"ancien.ps", [] { std::ofstream("ancien.ps") << "ancien"; fs::permissions("ancien.ps", fs::perms(0604)); }, 0, "",
       fs::file_type::regular, fs::perms(0604)},
      // The group's and the others' write bits are kept too, whatever the umask.
      {"partage.ps", [] { std::ofstream("partage.ps") << "ancien"; fs::permissions("partage.ps", fs::perms(0662)); }, 0,
       "", fs::file_type::regular, fs::perms(0662)},
      {"nul", [] { ASSERT_EQ(::mknod("nul", S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno); }, 0, "",
       fs::file_type::character, fs::perms::none},
      {"tube_sans_lecteur", [] { ASSERT_EQ(::mkfifo("tube_sans_lecteur", 0644), 0); }, ENXIO,
       "tube_sans_lecteur est un tube (fifo) sans lecteur", fs::file_type::fifo, fs::perms::none},
      {"lien.ps", lien("cible", "lien.ps"), EPERM, "lien.ps est un lien symbolique", fs::file_type::symlink,
       fs::perms::none},
      {"lien_vide.ps", lien("absente", "lien_vide.ps"), EPERM, "lien_vide.ps est un lien symbolique",
       fs::file_type::symlink, fs::perms::none},
      {"dossier.ps", [] { fs::create_directory("dossier.ps"); }, EPERM, "dossier.ps est un repertoire",
       fs::file_type::directory, fs::perms::none},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (std::string(c.nom) == "nul" && !root) continue;  // a device node needs root
    c.preparer();
    errno = 0;
    std::string raison;
    const bool ecrit = QOR_PUBLIER_FICHIER(c.nom, "%!PS\n", &raison);
    EXPECT_EQ(ecrit, c.erreur == 0) << raison;
    if (!ecrit) {
      EXPECT_EQ(errno, c.erreur);
      EXPECT_EQ(raison, c.refus);
    }
    EXPECT_EQ(fs::symlink_status(c.nom).type(), c.apres);
    if (c.apres == fs::file_type::regular) {
      EXPECT_EQ(LIRE(c.nom), "%!PS\n");
      EXPECT_EQ(fs::status(c.nom).permissions() & fs::perms::all, c.mode);
    }
  }
  EXPECT_EQ(LIRE("cible"), "a garder");
  EXPECT_FALSE(fs::exists("absente"));

  // A FIFO with its reader receives the whole text, and stays a FIFO. The
  // reader is there before the writer (opened without waiting) and reads
  // until the writer closes, or for thirty seconds.
  ASSERT_EQ(::mkfifo("tube", 0644), 0);
  const int lu = ::open("tube", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(lu, 0);
  std::string recu;
  std::thread lecteur([&] {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    char b[4096];
    while (std::chrono::steady_clock::now() < fin) {
      pollfd p{lu, POLLIN, 0};
      ::poll(&p, 1, 100);
      const ssize_t n = ::read(lu, b, sizeof b);
      if (n > 0) recu.append(b, std::size_t(n));
      if (n == 0 && !recu.empty()) break;
    }
  });
  const std::string gros(200000, 'x');  // more than a pipe holds: the writer waits for its reader
  EXPECT_TRUE(QOR_PUBLIER_FICHIER("tube", gros));
  lecteur.join();
  ::close(lu);
  EXPECT_EQ(recu, gros);
  EXPECT_EQ(fs::symlink_status("tube").type(), fs::file_type::fifo);

  // The copy, whose target must be read back, refuses a device or a FIFO too.
  { std::ofstream("source") << "contenu"; }
  int ier = -1;
  QOR_COPIE_FICHIER("source", "tube", ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(fs::symlink_status("tube").type(), fs::file_type::fifo);
  QOR_COPIE_FICHIER("source", "lien.ps", ier);
  EXPECT_EQ(ier, 1);
  EXPECT_TRUE(fs::is_symlink("lien.ps"));
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_EQ(e.path().filename().string().find(".~qor"), std::string::npos) << e.path();
}

// Every name the file system takes is written: a name of 250 or 255
// characters (the longest a name may be) gets a temporary name cut short
// beside it, never its own; a longer one is the system's refusal.
TEST_F(Repertoire, ANameTheFileSystemTakesIsWrittenWhateverItsLength) {
  for (const std::size_t lg : {std::size_t(244), std::size_t(250), std::size_t(255)}) {
    SCOPED_TRACE(lg);
    const std::string nom = std::string(lg - 3, 'n') + ".ps";
    std::string provisoire;
    const int fd = QOR_CREER_FICHIER_PROVISOIRE(nom, provisoire);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_LE(provisoire.size(), 255u);
    EXPECT_EQ(provisoire.substr(0, std::min<std::size_t>(lg, 244)), nom.substr(0, std::min<std::size_t>(lg, 244)));
    EXPECT_EQ(provisoire.substr(provisoire.size() - 11, 5), ".~qor");
    ::close(fd);
    fs::remove(provisoire);
    ASSERT_TRUE(QOR_PUBLIER_FICHIER(nom, "%!PS\n"));
    EXPECT_EQ(LIRE(nom), "%!PS\n");
    fs::remove(nom);
  }
  // Cut at a character's start: a name of two-byte characters keeps whole ones.
  std::string accents;
  while (accents.size() < 254) accents += "\xc3\xa9";
  std::string provisoire;
  const int fd = QOR_CREER_FICHIER_PROVISOIRE(accents, provisoire);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_EQ((provisoire.size() - 11) % 2, 0u) << provisoire;
  fs::remove(provisoire);
  errno = 0;
  EXPECT_FALSE(QOR_PUBLIER_FICHIER(std::string(256, 'n'), "x"));
  EXPECT_EQ(errno, ENAMETOOLONG);
}

// The run's sweep covers the folders the program writes into: the run
// folder, and every folder a file was written into by this process (a VTK
// folder, a drawing folder, one outside the run folder), which is also
// swept before its first temporary file. Their sub-folders, a folder not
// written into, one reached through a link, and fresh leftovers are not
// touched: they may be the user's or a run's at work.
TEST_F(Repertoire, TheRunsSweepCoversTheFoldersItWritesInto) {
  const auto reste = [](const fs::path& f, bool vieux) {
    if (f.has_parent_path()) fs::create_directories(f.parent_path());
    std::ofstream(f) << "reste";
    const timespec t[2] = {{::time(nullptr) - (vieux ? 7200 : 60), 0}, {::time(nullptr) - (vieux ? 7200 : 60), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), t, 0), 0);
  };
  const fs::path ailleurs = dir_.parent_path() / (dir_.filename().string() + "_ailleurs");
  fs::remove_all(ailleurs);
  struct Cas {
    fs::path f;
    bool vieux, balaye;
  } const cas[] = {
      {"c.ps.~qorAb12Cd", true, true},                                            // run folder
      {"c.ps.~qorGh90Ij", false, false},                                          // fresh: may be a run's at work
      {"t/feu00000001section00000001duree0030.00.vtp.~qorXy34Zw", true, true},    // written into below
      {"t/sous/c.ps.~qorMn78Op", true, false},                                    // below a folder written into
      {"out/dessins/c.ps.~qorQr56St", true, false},                               // not written into
      {ailleurs / "c.ps.~qorKl12Mn", true, true},                                 // written into below
      {ailleurs / "sous/c.ps.~qorKl34Mn", true, false},                           // not written into
  };
  for (const Cas& c : cas) reste(c.f, c.vieux);
  fs::create_directory_symlink(ailleurs / "sous", "pont");
  EXPECT_EQ(QOR_BALAYER_DOSSIERS_ECRITS(), 1);
  EXPECT_TRUE(fs::exists(ailleurs / "c.ps.~qorKl12Mn")) << "not yet written into";
  EXPECT_TRUE(fs::exists("t/feu00000001section00000001duree0030.00.vtp.~qorXy34Zw")) << "not yet written into";
  // The first file written in a folder sweeps it first.
  ASSERT_TRUE(QOR_PUBLIER_FICHIER((ailleurs / "d.ps").string(), "%!PS\n"));
  ASSERT_TRUE(QOR_PUBLIER_FICHIER("t/feu.pvd", "<VTKFile/>\n"));
  EXPECT_FALSE(fs::exists(ailleurs / "c.ps.~qorKl12Mn"));
  EXPECT_FALSE(fs::exists("t/feu00000001section00000001duree0030.00.vtp.~qorXy34Zw"));
  reste(ailleurs / "c.ps.~qorKl12Mn", true);
  reste("t/feu00000001section00000001duree0030.00.vtp.~qorXy34Zw", true);
  EXPECT_EQ(QOR_BALAYER_DOSSIERS_ECRITS(), 2);
  for (const Cas& c : cas) EXPECT_EQ(fs::exists(c.f), !c.balaye) << c.f;
  fs::remove_all(ailleurs);
}

// A folder is known by its name and what it is: one renamed after a file
// was written into it, then written into under its new name (or a new
// folder that took a removed one's identity), is swept before its first
// temporary file and at the run's sweep like any folder written into.
TEST_F(Repertoire, AFolderWrittenIntoUnderANewNameIsSwept) {
  fs::create_directory("avant_renommage");
  ASSERT_TRUE(QOR_PUBLIER_FICHIER("avant_renommage/x.ps", "%!PS\n"));
  fs::rename("avant_renommage", "apres_renommage");
  const auto reste = [](const fs::path& f) {
    std::ofstream(f) << "reste";
    const timespec t[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), t, 0), 0);
  };
  reste("apres_renommage/c.ps.~qorRe12Nm");
  ASSERT_TRUE(QOR_PUBLIER_FICHIER("apres_renommage/y.ps", "%!PS\n"));
  EXPECT_FALSE(fs::exists("apres_renommage/c.ps.~qorRe12Nm")) << "swept before its first temporary file";
  reste("apres_renommage/c.ps.~qorRe34Nm");
  EXPECT_GE(QOR_BALAYER_DOSSIERS_ECRITS(), 1);
  EXPECT_FALSE(fs::exists("apres_renommage/c.ps.~qorRe34Nm")) << "swept by the run's sweep";
  EXPECT_EQ(LIRE("apres_renommage/y.ps"), "%!PS\n");
}

// The cause of a failed write in the user's terms: a full disk, a spent
// quota, the file-size limit with its value.
TEST_F(Repertoire, AWriteFailureSaysItsCause) {
  EXPECT_EQ(QOR_TEXTE_ERREUR_FICHIER(ENOSPC), "disque plein");
  EXPECT_EQ(QOR_TEXTE_ERREUR_FICHIER(EDQUOT), "quota du disque atteint");
  EXPECT_EQ(QOR_TEXTE_ERREUR_FICHIER(EACCES), std::strerror(EACCES));
  EXPECT_TRUE(essai_disque::DISQUE_LIMITE(1 << 16, [] {
    return QOR_TEXTE_ERREUR_FICHIER(EFBIG) ==
           "limite de taille des fichiers du processus atteinte : 65536 octets (ulimit -f)";
  }));
}

TEST_F(Repertoire, CopyReplacesTheTargetAndKeepsHoles) {
  {
    std::ofstream f("BASEIND", std::ios::binary);
    f << "debut";
    f.seekp(4 << 20);
    f << "fin";
  }
  { std::ofstream("projet.qoi") << "ancien contenu plus long que la copie ? non"; }
  int ier = -1;
  QOR_COPIE_FICHIER("BASEIND   ", "projet.qoi", ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(LIRE("projet.qoi"), LIRE("BASEIND"));
  struct stat st {};
  ::stat("projet.qoi", &st);
  EXPECT_LT(st.st_blocks * 512, 1 << 20) << "zero blocks are left as holes";
  QOR_COPIE_FICHIER("absent", "x", ier);
  EXPECT_EQ(ier, 1);
  EXPECT_FALSE(fs::exists("x"));
  QOR_MKDIR("a/b/c  ", ier);
  EXPECT_EQ(ier, 0);
  QOR_MKDIR("a/b/c", ier);
  EXPECT_EQ(ier, 0);
}

// A link planted beside the target under the name a copy once went through
// is not followed: its target keeps its content, the copy stands whole under
// its own name, and nothing is left beside it.
TEST_F(Repertoire, CopyFollowsNoLinkPlantedBesideTheTarget) {
  { std::ofstream("BASEIND", std::ios::binary) << "contenu de la base"; }
  { std::ofstream("cible") << "a ne pas toucher"; }
  fs::create_symlink("cible", "projet.qoi.qor-copie");
  int ier = -1;
  QOR_COPIE_FICHIER("BASEIND", "projet.qoi", ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(LIRE("cible"), "a ne pas toucher");
  EXPECT_FALSE(fs::is_symlink("projet.qoi"));
  EXPECT_EQ(LIRE("projet.qoi"), "contenu de la base");
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(".")) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, (std::vector<std::string>{"BASEIND", "cible", "projet.qoi", "projet.qoi.qor-copie"}));
}

TEST_F(Repertoire, WorkFilesAreDeleted) {
  int nb = 0;
  const char* const* noms = QOR_FICHIERS_TRAVAIL(nb);
  for (int i = 0; i < nb; ++i) std::ofstream(noms[i]) << "x";
  std::ofstream("portique.qor") << "garde";
  // An exchange folder a killed run left, and names that only look like one.
  fs::create_directories("qor_echange_Ab12Cd/sous");
  std::ofstream("qor_echange_Ab12Cd/matsolve.dat") << "x";
  fs::create_directories("qor_echange_notes_du_projet");
  std::ofstream("qor_echange_XYZ123.txt") << "garde";
  QOR_SUPPRIMER_FICHIERS_TRAVAIL();
  for (int i = 0; i < nb; ++i) EXPECT_FALSE(fs::exists(noms[i])) << noms[i];
  EXPECT_TRUE(fs::exists("portique.qor"));
  EXPECT_FALSE(fs::exists("qor_echange_Ab12Cd"));
  EXPECT_TRUE(fs::exists("qor_echange_notes_du_projet"));
  EXPECT_TRUE(fs::exists("qor_echange_XYZ123.txt"));
}

// Leftover temporary files of a killed run are swept from the run folder
// only when they have the module's own name form, are regular files of the
// user's, unchanged for an hour and held by no writer: a file idle for two
// hours but still held by its writer stays; links, folders, look-alike
// names, fresh files and other folders' files stay too.
TEST_F(Repertoire, AbandonedTemporaryFilesAreSweptAndOnlyThey) {
  const auto vieillir = [](const std::string& nom) {
    const timespec t[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, nom.c_str(), t, AT_SYMLINK_NOFOLLOW), 0) << nom;
  };
  struct Cas {
    const char* nom;
    bool vieux, balaye;
  } const cas[] = {
      {"projet.qoi.~qorAb12Cd", true, true},    // a killed copy
      {"qor.ps.~qorzZ9yY8", true, true},        // a killed publication
      {"projet.qoi.~qorXy34Zw", false, false},  // fresh: may be a run's at work
      {"notes.~qorabc", true, false},           // not six characters
      {"notes.~qorab_cd1", true, false},        // not letters and digits
      {".~qorAb12Cd", true, false},             // no name before the mark
      {"projet.qor-copie", true, false},        // the old fixed name of a copy
      {"x.qor-abc123", true, false},            // a user's file, of a form temporary names once had
  };
  for (const Cas& c : cas) {
    std::ofstream(c.nom) << "reste";
    if (c.vieux) vieillir(c.nom);
  }
  // A link under the form, to an old file of the same form elsewhere; a
  // folder under the form; a leftover in a sub-folder.
  fs::create_directories("sous");
  std::ofstream("sous/cible.~qorQq11Ww") << "garde";
  vieillir("sous/cible.~qorQq11Ww");
  fs::create_symlink("sous/cible.~qorQq11Ww", "lien.~qorRr22Tt");
  vieillir("lien.~qorRr22Tt");
  fs::create_directories("dossier.~qorSs33Uu");
  vieillir("dossier.~qorSs33Uu");
  // A writer's file idle for two hours, its descriptor still open.
  std::string tenu;
  const int fd = QOR_CREER_FICHIER_PROVISOIRE("journal.lis", tenu);
  ASSERT_GE(fd, 0);
  vieillir(tenu);

  EXPECT_EQ(QOR_BALAYER_PROVISOIRES(), 2);
  for (const Cas& c : cas) EXPECT_EQ(fs::exists(c.nom), !c.balaye) << c.nom;
  EXPECT_TRUE(fs::is_symlink("lien.~qorRr22Tt"));
  EXPECT_EQ(LIRE("sous/cible.~qorQq11Ww"), "garde");
  EXPECT_TRUE(fs::is_directory("dossier.~qorSs33Uu"));
  EXPECT_TRUE(fs::exists(tenu)) << "held by its writer";
  // Its writer gone (closed, as a killed run's are), it is swept.
  ::close(fd);
  EXPECT_EQ(QOR_BALAYER_PROVISOIRES(), 1);
  EXPECT_FALSE(fs::exists(tenu));
}

// A unit being published keeps its temporary file's lock while it is open:
// the sweep leaves it even when it has been idle for hours, and the file is
// published whole at its closing.
TEST_F(Repertoire, APublicationOpenForHoursIsNotSwept) {
  int ier = -1;
  OUVRIR_SEQUENTIEL(70, "long.lis", ACCES_PUBLICATION, ier);
  ASSERT_EQ(ier, UNITES_OK);
  ECRIRE_LIGNE(70, "debut");
  VIDER();
  std::string provisoire;
  for (const auto& e : fs::directory_iterator("."))
    if (e.path().filename().string().rfind("long.lis.~qor", 0) == 0) provisoire = e.path().filename().string();
  ASSERT_FALSE(provisoire.empty());
  const timespec t[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, provisoire.c_str(), t, 0), 0);
  EXPECT_EQ(QOR_BALAYER_PROVISOIRES(), 0);
  ECRIRE_LIGNE(70, "fin");
  EXPECT_TRUE(FERMER(70));
  EXPECT_EQ(LIRE("long.lis"), "debut\nfin\n");
}

TEST_F(Repertoire, SecondRunInTheSameDirectoryIsRefused) {
  int ier = -1;
  QOR_VERROUILLER_REPERTOIRE(ier);
  ASSERT_EQ(ier, 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    int e = -1;
    QOR_VERROUILLER_REPERTOIRE(e);
    ::_exit(e);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  EXPECT_EQ(WEXITSTATUS(statut), 1);
  QOR_LIBERER_VERROU();
  const pid_t pid2 = ::fork();
  if (pid2 == 0) {
    int e = -1;
    QOR_VERROUILLER_REPERTOIRE(e);
    ::_exit(e);
  }
  ::waitpid(pid2, &statut, 0);
  EXPECT_EQ(WEXITSTATUS(statut), 0);
}

// Child programs get their arguments as they are (no shell reads them), no
// input, their output in the log file, and their end status back.
TEST_F(Repertoire, ChildProgramRunsWithoutAShell) {
  int etat = -1;
  ASSERT_EQ(QOR_LANCER_PROGRAMME("/bin/echo", {"a;b", "c'd", "$HOME", "*"}, "journal.log", etat), 0);
  EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  EXPECT_EQ(LIRE("journal.log"), "a;b c'd $HOME *\n");
  // Standard input is empty, standard error goes to the log too.
  ASSERT_EQ(QOR_LANCER_PROGRAMME("/bin/sh", {"-c", "cat; echo fin >&2; exit 3"}, "journal.log", etat), 0);
  EXPECT_TRUE(WIFEXITED(etat));
  EXPECT_EQ(WEXITSTATUS(etat), 3);
  EXPECT_EQ(LIRE("journal.log"), "fin\n");
  ASSERT_EQ(QOR_LANCER_PROGRAMME("/bin/sh", {"-c", "kill -9 $$"}, "", etat), 0);
  EXPECT_TRUE(WIFSIGNALED(etat));
  EXPECT_EQ(WTERMSIG(etat), 9);
  // A program that is not there: the reason.
  EXPECT_EQ(QOR_LANCER_PROGRAMME((dir_ / "absent").string(), {}, "autre.log", etat), ENOENT);
}

TEST(QOR_CHN_MOD, DirectoryAndNameFromTheCommandLine) {
  using namespace QOR_CHN_MOD;
  QOR_CHN_INITIALISER("/opt/qor/bin/qor", 1, "C:\\etudes\\pont.qor");
  EXPECT_EQ(QOR_CHN_ADREXE(), "/opt/qor/bin");
  EXPECT_EQ(CHN_LGADREXE, 12);
  EXPECT_EQ(CHN_ADREXE.size(), 1024u);
  EXPECT_EQ(CHN_FIC.substr(0, 9), "pont.qor ");
  QOR_CHN_INITIALISER("qor", 0, "");
  EXPECT_EQ(QOR_CHN_ADREXE(), "./");
  EXPECT_EQ(CHN_FIC.substr(0, 4), "qor ");
}

// Nested stages count only their own time, so the stages add up to the
// elapsed time of the whole; a stage opened twice adds up.
// Work counts are kept only when the table was asked for; each name adds
// up, from any thread.
TEST(QOR_CHRONO_MOD, WorkCountsAddUpOnlyWhenAsked) {
  const auto compte = [](const char* nom) -> std::int64_t {
    for (const auto& c : QOR_CHRONO_MOD::CHRONO_COMPTES())
      if (c.nom == nom) return c.valeur;
    return -1;
  };
  const bool avant = QOR_CHRONO_MOD::CHRONO_DEMANDE();
  QOR_CHRONO_MOD::CHRONO_DEMANDER(false);
  QOR_CHRONO_MOD::CHRONO_COMPTER("essai_non_demande", 5);
  EXPECT_EQ(compte("essai_non_demande"), -1);
  QOR_CHRONO_MOD::CHRONO_DEMANDER(true);
  std::vector<std::thread> fils;
  for (int t = 0; t < 4; ++t)
    fils.emplace_back([] {
      for (int i = 0; i < 1000; ++i) QOR_CHRONO_MOD::CHRONO_COMPTER("essai_fils");
      QOR_CHRONO_MOD::CHRONO_COMPTER("essai_grand", std::int64_t(1) << 40);
    });
  for (auto& f : fils) f.join();
  QOR_CHRONO_MOD::CHRONO_DEMANDER(avant);
  EXPECT_EQ(compte("essai_fils"), 4000);
  EXPECT_EQ(compte("essai_grand"), std::int64_t(4) << 40);
}

TEST(QOR_CHRONO_MOD, NestedStagesCountTheirOwnTime) {
  using namespace std::chrono;
  auto duree = [](const char* nom) {
    for (const auto& d : QOR_CHRONO_MOD::CHRONO_DUREES())
      if (d.nom == nom) return d.secondes;
    return -1.0;
  };
  const double avant_ext = std::max(0.0, duree("essai_ext"));
  const double avant_int = std::max(0.0, duree("essai_int"));
  const auto debut = steady_clock::now();
  {
    QOR_CHRONO_MOD::Etape ext("essai_ext");
    std::this_thread::sleep_for(milliseconds(20));
    for (int i = 0; i < 2; ++i) {
      QOR_CHRONO_MOD::Etape in("essai_int");
      std::this_thread::sleep_for(milliseconds(30));
    }
  }
  const double total = duration<double>(steady_clock::now() - debut).count();
  const double ext = duree("essai_ext") - avant_ext;
  const double in = duree("essai_int") - avant_int;
  EXPECT_GE(in, 0.060);
  EXPECT_GE(ext, 0.020);
  EXPECT_LE(ext, total - 0.060);
  EXPECT_NEAR(ext + in, total, 1e-3);
}
