// The program qor: one optional argument, a data file or a project.
// The terminal is the program's window: its title shows " QOR version ".
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Lib_principal/QOR_LIB_PRINCIPAL0.hpp"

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
  QOR_TITRE_FENETRE();
  std::vector<std::string> arguments(argv, argv + argc);
  return QOR_LIB_PRINCIPAL0::QOR_PROGRAMME_PRINCIPAL(arguments);
}
