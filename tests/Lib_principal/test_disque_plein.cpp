// Runs on a full disk, each in a memory file system of its own (a mount
// namespace of the child, so nothing is left mounted and nothing else sees
// it): a run whose results fill the disk, drawings saved onto a disk that
// fills. Needs the right to mount (skipped without it).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../IHM_principal/LANCER_QOR.hpp"

namespace {

namespace fs = std::filesystem;

// A run of `donnees` in a folder of its own, in a mount namespace of a
// child process (so nothing is left mounted and nothing else sees it), with
// a memory file system of `taille` mounted on the folder's `montage` (""
// the folder itself) and filled with `rempli` bytes first. The child's exit
// code (77: no right to mount) and the console.
struct Passage {
  int code = -1;
  std::string console;
};
Passage PASSER_DISQUE_PLEIN(const std::string& montage, const char* taille, std::size_t rempli,
                            const std::string& donnees) {
  const fs::path dir = fs::temp_directory_path() / ("qor_disque_plein_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / montage);
  const std::string qor = essai_qor::QOR, sortie = (dir.parent_path() / (dir.filename().string() + ".txt")).string();
  const std::string point = (dir / montage).string(), options = std::string("size=") + taille;
  const pid_t pid = ::fork();
  if (pid < 0) return {};
  if (pid == 0) {
    // 77: the file system could not be set up (no right to mount).
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", point.c_str(), "tmpfs", 0, options.c_str()) != 0 || ::chdir(dir.c_str()) != 0)
      ::_exit(77);
    const int r = ::open((point + "/rempli").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string zeros(rempli, '\0');
    if (r < 0 || ::write(r, zeros.data(), zeros.size()) != ssize_t(zeros.size())) ::_exit(77);
    ::close(r);
    const int f = ::open("donnees.qor", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (f < 0 || ::write(f, donnees.data(), donnees.size()) != ssize_t(donnees.size())) ::_exit(77);
    ::close(f);
    const int o = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int n = ::open("/dev/null", O_RDONLY);
    if (o < 0 || n < 0) ::_exit(77);
    ::dup2(n, 0), ::dup2(o, 1), ::dup2(o, 2);
    ::execl(qor.c_str(), qor.c_str(), "donnees.qor", static_cast<char*>(nullptr));
    ::_exit(78);
  }
  int statut = 0;
  Passage p;
  if (::waitpid(pid, &statut, 0) != pid) return p;
  p.console = essai_qor::LIRE(sortie);
  fs::remove(sortie);
  fs::remove_all(dir);
  p.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  return p;
}

// A run on a full disk: the program runs in a 2 MiB memory file system of
// its own, where the shipped time history fills the disk. The run's failure
// says the disk is full, with the system's reason, beside its own message;
// the session goes on to its end. Needs the right to mount (skipped without
// it).
TEST(DisquePlein, ARunThatFillsTheDiskSaysSo) {
  const std::string donnees = essai_qor::LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "accelerogramme.qor");
  const Passage p = PASSER_DISQUE_PLEIN("", "2m", 0, donnees);
  const std::string& console = p.console;
  if (p.code == 77) GTEST_SKIP() << "no memory file system could be mounted";
  EXPECT_EQ(p.code, 1) << console;
  // Where the disk fills (a step's record, or the history's entity as it
  // is closed) depends on when the base's cache writes its pages: either
  // way the history is said not stored.
  EXPECT_TRUE(console.find(" erreur, calcul temporel : BD insuffisante") != std::string::npos ||
              console.find("attention : les resultats historique  :         1 ne sont pas en base de donnees") !=
                  std::string::npos)
      << console;
  EXPECT_NE(console.find(" erreur : disque plein, resultats du calcul non enregistres : V.E.L.D."), std::string::npos)
      << console;
  EXPECT_NE(console.find("(erreur systeme : No space left on device)"), std::string::npos) << console;
  EXPECT_NE(console.find("fin d'execution"), std::string::npos) << console;
}

// Drawings saved page after page onto a disk with just the room of the
// first PostScript page left (measured by a run without the limit): the
// first page takes it; the next save, which starts from a copy of the file,
// and the HP-GL pages cannot be written. Each failure names its file and
// says the disk is full (never the driver's opening), and the session goes
// on.
TEST(DisquePlein, DrawingsOnAFullDiskSayTheDiskIsFull) {
  const std::string dessin = std::string(essai_qor::CADRE) + "DESSIN\nGEOMETRIE\nTRACEUR 15 'plein/a.ps'\nSAUVER\n";
  const fs::path mesure = fs::temp_directory_path() / ("qor_disque_mesure_" + std::to_string(::getpid()));
  fs::remove_all(mesure);
  fs::create_directories(mesure / "plein");
  std::ofstream(mesure / "d.qor") << dessin << "FINIR\n";
  ASSERT_EQ(essai_qor::LANCER_QOR(mesure, {"d.qor"}, {}, mesure / "sortie.txt", 120), 0)
      << essai_qor::LIRE(mesure / "sortie.txt");
  const std::string page = essai_qor::LIRE(mesure / "plein" / "a.ps");
  fs::remove_all(mesure);
  ASSERT_FALSE(page.empty());
  const std::size_t libre = (page.size() + 4095) / 4096 * 4096, taille = 256 << 10;
  const Passage p = PASSER_DISQUE_PLEIN("plein", "256k", taille - libre,
                                        dessin + "SAUVER\nTRACEUR 6 'plein/b.hpgl'\nSAUVER\nECHO suite\nFINIR\n");
  if (p.code == 77) GTEST_SKIP() << "no memory file system could be mounted";
  EXPECT_EQ(p.code, 1) << p.console;
  EXPECT_EQ(essai_qor::COMPTER(p.console, " erreur : ouverture impossible du fichier : plein/a.ps (disque plein)\n"), 1u)
      << p.console;
  EXPECT_EQ(essai_qor::COMPTER(p.console, "plein/b.hpgl (disque plein)\n"), 1u) << p.console;
  EXPECT_EQ(essai_qor::COMPTER(p.console, "pilote graphique"), 0u) << p.console;
  EXPECT_EQ(essai_qor::COMPTER(p.console, " erreur :"), 2u) << p.console;
  EXPECT_NE(p.console.find(" suite\n"), std::string::npos) << p.console;
}

}  // namespace
