// XXDS7_PIL_MOD: the graphics drivers of the drawing mode, their
// workstations and the table of its output files.
//
// The drawing mode draws on two devices: 1 the screen workstation, open for
// as long as the drawing mode is, and 2 a file workstation opened for one
// save or one print. Each has a current driver type, checked against the
// program's lists of screen and plotter types; a plotter type selects a row
// of the output-file table (one file per plotter language, the print file,
// the file named by a save, the printer port) whose file is rewritten from
// its start the first time it is opened after being named, and appended to
// afterwards.
//
// State: the table, the current types and colour modes, the device being
// drawn on, its workstations and their two transformations (frame and
// text, drawing), in the drawing session (Postes). Single thread only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace XXDS7_PIL_MOD {

// The output-file table, rows 0 to 12: 0 the printer port, 1 the print file
// ("ECRAN"), 2 the file named by a save, 3 to 11 the plotter languages, 12
// the file of types 30 and 31. IWTRA(row) is the row's connection (rows 1
// to 12); a negative value marks the file to be rewritten from its start.
inline constexpr int DS1_IWD_LGMAX = 1024;
inline constexpr int NB_LIGNES = 13;
// The window driver of the graphics configuration that the drawing mode
// starts on.
inline constexpr int ECRAN_DEFAUT = 1;

// The table, the drivers and the workstations of a session, as at start-up:
// connections 68 (screen's file) and 69 to 79 (rows 1 to 11), row 1 named
// "ECRAN", the window driver as the screen type, no plotter type.
struct Postes {
  int DS1_IWD_IWCNX = 68;  // connection of the screen's connection file
  std::array<int, NB_LIGNES> DS1_IWD_IWTRA{0, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 0};  // index 0 unused
  std::array<std::string, NB_LIGNES> DS1_IWD_NOM{"", "ECRAN"};  // row names, at most 1024 characters
  std::array<int, NB_LIGNES> DS1_IWD_L1DSC{};  // where a save put each name in CAR (0: nowhere yet)

  // Current drivers: type of device 1 (screen) and 2 (plotter); colour mode
  // (0 black and white, 1 colour, 2 as the device allows).
  std::array<int, 2> DS1_IPLT{ECRAN_DEFAUT, 0};
  std::array<int, 2> DS1_ICOUL{1, 0};
  int DS1_PRM_IPAGE = 1;                // 1 the screen's proportions, 2 the plotter page's
  int DS1_PRM_IDEV = 1;                 // device drawn on: 1 screen, 2 file
  std::array<int, 2> DS1_PRM_IPOSTE{};  // workstation of each device
  // DS1_PRM_ITRN[i][0] frame and text, [i][1] drawing transformation of device i+1.
  std::array<std::array<int, 2>, 2> DS1_PRM_ITRN{};
  std::array<double, 2> DR1_XFENET{};  // share of the width kept clear left of the frame
};

// The screen's connection file: ressources/bekgks/win.cnx beside the program.
std::string DS1_CHEMIN_CONNEXION();

// Checks a driver type and, in the modes that open, opens its workstation.
// mode 0 reopen (the current workstation of the device closed first), 1
// open, 2 check a screen type only, 3 check a plotter type only and return
// its row, 4/5/6 open in row 1/2/12 marked for rewriting. statut: 0; 1 the
// type is in neither list or the workstation could not be opened; 2 the
// plotter's file could not be opened, said here (message 1120 with the file
// and the cause, or 1165 for a name that is a link, a folder or another kind
// of file); 3 the plotter driver reported -110; STATUT_SANS_NOM the row names
// no file (never named, or named '' or blanks), nothing opened.
inline constexpr int STATUT_SANS_NOM = 4;
void DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(Postes& postes, int mode, int type, int& ligne, int& statut);

// Names the output row of a plotter type (a type below 1: row 0, the
// printer port) and marks it for rewriting; the name is cut to 1024
// characters. statut 1 when the type is no plotter type.
void DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(Postes& postes, int type, std::string_view nom, int& statut);

// The driver command, its keyword pending: ECRAN n [COULEUR|NOIRBLANC]...
// (screen driver and colour mode), TRACEUR n|'file' [COULEUR|NOIRBLANC|
// RAYLEIGH|'file']... (plotter driver, its colour mode, its file), ECRAN or
// TRACEUR alone (the screen picture in the screen's or the plotter page's
// proportions), PORT 'name' (the printer). A following ECRAN, TRACEUR or
// PORT on the line starts the next command. A screen driver changed while
// the drawing mode is open reopens the screen workstation, and
// disposer_fenetre lays the window out on it again.
// Failures: message 1098 (1 screen driver, 2 plotter driver, 3 syntax).
// ier: only a failure of the input itself.
void DS1_DEFINITIONPILOTEGRAPHIQUE(Postes& postes, bool actif, const std::function<void()>& disposer_fenetre,
                                   CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB,
                                   int& ier);

// Closes the screen workstation (cleared first) if one is open.
void DS1_FERMER_POSTE_ECRAN(Postes& postes);
// Closes the file of output row `ligne` once its drawing is complete: the
// file takes its name then (nothing for the printer types). False when its
// writing failed (the failure is said by the message layer; nothing is put
// under the name).
bool DS1_FERMER_FICHIER_TRACEUR(const Postes& postes, int ligne);

}  // namespace XXDS7_PIL_MOD
