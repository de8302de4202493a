// The program qor: one optional argument, a data file or a project.
#include <string>
#include <vector>

#include "Lib_principal/QOR_LIB_PRINCIPAL0.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  return QOR_LIB_PRINCIPAL0::QOR_PROGRAMME_PRINCIPAL(arguments);
}
