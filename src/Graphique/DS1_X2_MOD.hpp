// DS1_X2_MOD: the environment of the drawing window shared by the drawing
// mode and the drawing views: the mouse-menu and keyboard flags and the
// status of the last input request of the window.
//
// Module data: the two flags (both false at start: the window opens in the
// keyboard layout) and the status. Single thread only.
#pragma once

namespace DS1_X2_MOD {

// Option 1 stores both flags, any other option returns them.
void DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(int option, bool& menu, bool& clavier);
// Option 1 stores the status of the last input request, option 0 returns it.
void DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(int option, int& statut);

}  // namespace DS1_X2_MOD
