// A run on a full disk: the program runs in a 2 MiB memory file system of
// its own (a mount namespace of the child, so nothing is left mounted and
// nothing else sees it), where the shipped time history fills the disk. The
// run's failure says the disk is full, with the system's reason, beside its
// own message; the session goes on to its end. Needs the right to mount
// (skipped without it).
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

TEST(DisquePlein, ARunThatFillsTheDiskSaysSo) {
  const fs::path dir = fs::temp_directory_path() / ("qor_disque_plein_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string donnees = essai_qor::LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "accelerogramme.qor");
  const std::string qor = essai_qor::QOR, sortie = (dir.parent_path() / (dir.filename().string() + ".txt")).string();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // 77: the file system could not be set up (no right to mount).
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=2m") != 0 || ::chdir(dir.c_str()) != 0)
      ::_exit(77);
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
  ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
  const std::string console = essai_qor::LIRE(sortie);
  fs::remove(sortie);
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(statut)) << console;
  if (WEXITSTATUS(statut) == 77) GTEST_SKIP() << "no memory file system could be mounted";
  EXPECT_EQ(WEXITSTATUS(statut), 1) << console;
  EXPECT_NE(console.find(" erreur, calcul temporel : BD insuffisante"), std::string::npos) << console;
  EXPECT_NE(console.find(" erreur : disque plein, resultats du calcul non enregistres : V.E.L.D."), std::string::npos)
      << console;
  EXPECT_NE(console.find("(erreur systeme : No space left on device)"), std::string::npos) << console;
  EXPECT_NE(console.find("fin d'execution"), std::string::npos) << console;
}

}  // namespace
