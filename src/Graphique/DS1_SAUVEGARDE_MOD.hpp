// DS1_SAUVEGARDE_MOD: what the decoding state, and so a project, holds of
// the drawing mode, and how a session takes it back.
//
// The rows of the drawing mode in "+j" (QOR_SAV_COMMONS_MOD):
//   34 the output-file table: the screen's connection file unit, the name
//      slot size, the connection and rewrite mark of rows 1 to 12, the length
//      of each row's name and where it lies in CAR (rows 0 to 12);
//   37 the drawing mode is open;   38 the window's menu and keyboard flags;
//   39 the screen and plotter driver types, the width factor and the line
//      type of colour indices 1 to 256;
//   40 the colours of the structure (8), of the result families 1 to 5 and
//      of the frame;
//   41 the frame's outer and inner margins, the title block's width and
//      height and the share kept clear left of the frame (screen, files);
//   42 the device drawn on, the colour modes of the screen and the plotter,
//      the default diagram size, the smallest and largest characters and the
//      hinge, node and support marker sizes (screen, files), the node,
//      support and hinge marker types (screen, files);
//   43 the last choice of each menu of the window's bars (12) and the active
//      colour button, then 5 spare words.
// and, added after that layout in a sub-entity of its own,
//   53 the frame's background, the menus' text heights and fonts and the
//      buttons' height (records 60 to 65 of the parameter file's section).
// That is what PARAMDESSIN reads, what ECRAN, TRACEUR and PORT set, and the
// window's mode: a project reopened draws, and lays its window out, as it
// was left. The page proportions (ECRAN or TRACEUR alone) last for the
// session. A state saved before row 53 leaves those values to the session
// (PARAMDESSIN gives them).
// The names of the output files are put in CAR before a save (one slot of
// DS1_IWD_LGMAX characters per named row, kept from one save to the next)
// and taken from it once a restore has brought CAR back.
//
// The rows belong to the session alive: a session installs them when it
// starts (its member Liaison) and puts back what it replaced when it ends,
// so that the program's one session, made before the first command is read,
// is what a save writes and what every restore fills (after a run, around
// DESSIN, on a project opened: `qor projet.qoi` or PROJET). The open flag
// read back is only noted (Seance::DESSIN_ACTIF_RESTAURE): the project
// command opens or closes the drawing mode by it; after a run or DESSIN's
// round trip it is the mode's own and nothing follows. A state saved before
// the drawing mode held its rows (slot size 0 there) changes nothing of the
// session. Sessions end in the reverse order of their start.
//
// Single thread only.
#pragma once

#include <array>
#include <vector>

#include "BD/QOR_SAV_COMMONS_MOD.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_SAUVEGARDE_MOD {

inline constexpr int NB_MOTS_MENUS = 18;  // row 43

class Liaison {
 public:
  explicit Liaison(DS1_SEANCE::Seance& seance);
  ~Liaison();
  Liaison(const Liaison&) = delete;
  Liaison& operator=(const Liaison&) = delete;

  // What the last row 34 read back: the names' lengths and places in CAR,
  // to take from CAR once it is restored; ancien: a state saved without the
  // drawing's rows (nothing of them is taken).
  struct Lu {
    bool en_attente = false, ancien = false;
    std::array<int, 13> longueur{}, debut{};
  };
  Lu lu;

 private:
  std::vector<QOR_SAV_COMMONS_MOD::RangeeEtat> avant_;
  QOR_SAV_COMMONS_MOD::TextesCar textes_avant_;
};

}  // namespace DS1_SAUVEGARDE_MOD
