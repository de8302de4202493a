// GKSGDI_MOD: the printer driver (output module 13).
//
// The twin of the screen driver (GKSWIN_MOD) on the printer of the window
// layer (number 0, GKSC_IMPRESSION_MOD): one workstation at a time, one
// document per opening, and a page per clearing that received a drawing
// (the first drawing on an empty page starts it). Opening obtains the
// printer (driver parameter 9 the dialog, 10 the orientation) and writes its
// page into the driver parameters: integers 3, 4 and 5 to 8 the pixels of
// the printable page, reals 1 and 2 its size in metres. No input, no cell
// arrays; drawing is always in copy mode.
//
// Module data: the printer's record (GKSX_GDI_G).
#pragma once

#include <cstdint>

#include "Gkspro/GKSWIN_MOD.hpp"

namespace GKSGDI_MOD {

struct TableImprimante {
  GKSWIN_MOD::Poste POSTE;  // ID, page size (LARGEUR, HAUTEUR), caches, intensities
  bool PAGE_VIDE = true;
  int POSTE_COURANT = 0, ID_POSTE_SELECTE = 0, NB_POSTES_GDI = 0;
  bool PREMIERE_OUVERTURE = true;
  int COULEUR_AUTORISEE = 1;
  GKSWIN_MOD::PoliceCourante POLICE;
  GKSWIN_MOD::Dessin DESSIN;
};
extern TableImprimante GKSX_GDI_G;

// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_GDI_P_PRIMITIVE(int& code);

}  // namespace GKSGDI_MOD
