// QOR_CHN_MOD: the program's directory and the name of the data it was given.
//
//   CHN_ADREXE   directory of the program file (without its last separator;
//                "./" when the path has none), blank-padded to 1024 characters
//   CHN_LGADREXE its length without trailing blanks (0..1024)
//   CHN_FIC      name without directory of the command-line argument when
//                there is exactly one, else of the program's own path
// Set once at start-up by QOR_CHN_INITIALISER; read by the fire listings and
// by the sparse-solver and Voronoi calls that look for resources beside the
// program.
#pragma once

#include <string>
#include <algorithm>
#include <string_view>

namespace QOR_CHN_MOD {

constexpr int CHN_LG_MAX = 1024;

extern std::string CHN_ADREXE;  // always CHN_LG_MAX characters
extern int CHN_LGADREXE;
extern std::string CHN_FIC;  // always CHN_LG_MAX characters

// programme: the program's own path (from /proc/self/exe, or argv[0]);
// nb_arguments: the count of arguments after it; argument1: the first one.
void QOR_CHN_INITIALISER(std::string_view programme, int nb_arguments, std::string_view argument1);

// Directory part of a path (before its last "/" or "\"), "./" when none.
std::string QOR_CHN_REPERTOIRE(std::string_view chemin);
// Name part of a path (after its last "/" or "\").
std::string QOR_CHN_NOM(std::string_view chemin);
// The program directory as a usable path (CHN_ADREXE without its blanks).
std::string QOR_CHN_ADREXE();

}  // namespace QOR_CHN_MOD
