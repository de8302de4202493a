// DS1_SEANCE: the state of the drawing mode, one object per program run.
//
// The drawing mode keeps nothing at namespace scope: what its commands,
// its mouse loop and its redraw remember from one call to the next lives
// here, grouped by what it describes (user menus, ...). The principal
// loop creates the session before the first pass and hands it by
// reference to the drawing commands; it lives as long as the program,
// since the user menus outlive one opening of the drawing mode (NBMENUS
// and DEFMENU may come before DESSIN). A test builds its own session, so
// that each case starts from the state of a program just started.
//
// Single thread only.
#pragma once

#include "Graphique/XXDMN_MOD.hpp"

namespace DS1_SEANCE {

struct Seance {
  XXDMN_MOD::EtatMenus menus;  // the user menus' directory and manager
};

}  // namespace DS1_SEANCE
