// DS1_REMPLITAB_LASTCMD: the histories of the drawing window: the last
// command lines and the last message lines, 118 characters each, oldest
// first.
//
// The tables and their counts are in the drawing session. Single thread
// only.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace DS1_REMPLITAB_LASTCMD {

inline constexpr int LG_LIGNE = 118;
// The two histories and their counts.
struct Historique {
  std::array<std::string, 20> DS1_TMD_TABCMD{};
  int DS1_TMD_NBCMD = 0;
  std::array<std::string, 11> DS1_TMD_TABMSG{};
  int DS1_TMD_NBMSG = 0;
};

// Option 1 appends the text (its first 118 characters, blank-padded) to the
// command history (at most 19 lines), option 0 to the message history (at
// most 10); one more drops the oldest; a blank text is not kept. Other
// options record nothing.
void DS1_REMPLITAB_DERNIERECOMMANDECOMON(Historique& historique, int option, std::string_view texte);

}  // namespace DS1_REMPLITAB_LASTCMD
