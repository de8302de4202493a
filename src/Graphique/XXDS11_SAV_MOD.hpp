// XXDS11_SAV_MOD: saving the drawing to a file and printing it.
//
// SAUVER ['file'] draws the picture again on a file workstation of the
// current plotter driver: with a file named, into that file (rewritten each
// time, the plotter's own file left as it is); without, into the file of
// the plotter's language, which successive saves continue until it is
// named again (an encapsulated PostScript driver, one drawing a file,
// rewrites its file each time). IMPRIMER ['text'] draws it again on the
// printer (driver 21, or 20 when a text is given; the text names nothing),
// whose PostScript goes to the system's spooler, to the queue PORT names
// (else the spooler's default); the printer then stays the current plotter
// driver. The frame and title block and the stored picture are drawn, the
// file workstation closed (its driver ends the file or the print job), and
// drawing goes back to the screen, whose frame is laid out again (its
// outline drawn over the picture, the bars of the mouse-menu mode over it)
// while its picture is left as it is.
//
// SAUVER acts only while the drawing mode is open; IMPRIMER also when it
// is closed (the drawing layer opened for the print alone).
//
// Failures: message 1073 (parameter 1) for a syntax error, 1063
// (parameter 4) when no valid plotter driver is current, its file cannot be
// opened or the library refuses the workstation, or no printer answers.
//
// Module data: none. Single thread only.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace XXDS11_SAV_MOD {

// The command, its keyword (SAUVER or IMPRIMER) pending; actif: the drawing
// mode is open. ier: only a failure of the input itself.
void DS1_SAUV_DESSINECRAN_SURFICHIER(DS1_SEANCE::Seance& seance, bool actif, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                     VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, int& ier);

}  // namespace XXDS11_SAV_MOD
