// QOR_AIDE_MOD: the help of the command AIDE.
//
// The words of a set of commands, sorted, on the console; and one command's
// role and forms, read from the help file the dictionary generator writes
// with the command reference (ressources/aide/commandes.txt beside the
// program): one entry per command, "== WORD", the first sentence of its
// role, then its forms line by line. No state of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QOR_AIDE_MOD {

// The help file beside the program.
std::string QOR_AIDE_FICHIER();

// The heading, then the words (sorted, each once, empty ones left out) on
// lines of at most 72 columns, on the console.
void QOR_AIDE_ECRIRE_MOTS(std::string_view titre, std::vector<std::string> mots);

// The entry of command `mot` (its first word) of the help file `fichier`:
// its lines, empty when the file has none or cannot be read.
std::vector<std::string> QOR_AIDE_ENTREE(const std::string& fichier, std::string_view mot);

}  // namespace QOR_AIDE_MOD
