// QOR_AFFICHAGE_MOD: the display level and the progress lines.
//
// NIVEAU_AFFICHAGE is 471 from start-up and changed by command. At 470 the
// console copy of progress lines is left out; they still go to the listing.
// At 11 some runs add progress lines to the error file. Read by every run and
// listing that writes progress lines.
#pragma once

#include <string_view>

namespace QOR_AFFICHAGE_MOD {

constexpr int AFFICHAGE_NORMAL = 471;
constexpr int AFFICHAGE_SANS_CONSOLE = 470;

extern int NIVEAU_AFFICHAGE;

// True unless the display level keeps progress lines off the console.
bool QOR_AFFICHAGE_CONSOLE();
// Writes a progress line on the current listing (one line reserved there) and,
// unless the display level is 470, on the console; once when the listing is
// the console.
void QOR_ECRIRE_PROGRES(std::string_view ligne);

}  // namespace QOR_AFFICHAGE_MOD
