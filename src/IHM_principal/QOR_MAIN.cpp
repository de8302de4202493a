// The program qor: one optional argument, a data file or a project.
// The terminal is the program's window: its title shows " QOR version ".
#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Gkspro/GKSWIN_MOD.hpp"
#include "Lib_principal/QOR_LIB_PRINCIPAL0.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace {

// Window title of a terminal that has one (not a dumb terminal, not a file).
void QOR_TITRE_FENETRE() {
  const char* term = std::getenv("TERM");
  if (!::isatty(STDOUT_FILENO) || !term || std::strcmp(term, "dumb") == 0) return;
  std::printf("\033]0; QOR version %s\007", QOR_LIB_PRINCIPAL0::QOR_VERSION);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // The menus "A propos..." and "Aide" of a window program.
  // "-h" is the usual short form of "--help", never a data file's name.
  const bool aide = argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
  if (aide || (argc == 2 && std::strcmp(argv[1], "--version") == 0)) {
    std::printf(" QOR version %s\n", QOR_LIB_PRINCIPAL0::QOR_VERSION);
    if (aide)
      std::printf(" Usage : qor [--chrono] [fichier de donnees | projet]\n"
                  " Sans argument, les commandes sont lues au clavier ; qor.par est lu dans le\n"
                  " repertoire courant, sinon dans celui du programme.\n");
    return 0;
  }
  QOR_TITRE_FENETRE();
  // The terminal is set up before any graphics; graphics windows still
  // open when the program ends are closed at once.
  GKSWIN_MOD::GKS_INIT_TERMINAL(0, 0, 0, 0, 0);
  GKSWIN_MOD::GKS_PARAMETRER_TERMINAL(2, " ");
  // Memory given back is kept for the next stage: the results of a large
  // structure are built and freed at the storage, then built again by the
  // listing, and pages fresh from the system cost more than the pages kept
  // (the system zeroes each on its first touch). Blocks up to 32 MiB come
  // from the heap, and its top is never returned.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  // A file grown past the system's size limit is a write that fails and is
  // reported, not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // --chrono (before the data file): the time of each stage of the run and the
  // peak memory are written to the error stream at the end.
  std::vector<std::string> arguments(argv, argv + argc);
  if (arguments.size() > 1 && arguments[1] == "--chrono") {
    arguments.erase(arguments.begin() + 1);
    QOR_CHRONO_MOD::CHRONO_DEMANDER(true);
  }
  int code = 0;
  {
    // Whatever no other stage claims is reading and decoding the data.
    QOR_CHRONO_MOD::Etape lecture(QOR_CHRONO_MOD::LECTURE);
    code = QOR_LIB_PRINCIPAL0::QOR_PROGRAMME_PRINCIPAL(arguments);
  }
  if (QOR_CHRONO_MOD::CHRONO_DEMANDE()) QOR_CHRONO_MOD::CHRONO_ECRIRE();
  GKSWIN_MOD::GKS_FIN_TERMINAL(code);
  return code;
}
