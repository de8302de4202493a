// DS1_SEANCE: the state of the drawing mode, one object per program run.
//
// The drawing mode keeps nothing at namespace scope: what its commands,
// its mouse loop and its redraw remember from one call to the next lives
// here, grouped by what it describes, each group's type with the module
// that owns it. The principal loop creates the session before the first
// pass and hands it by reference to the drawing commands; the redraw walk
// passes it on to the drawings it calls back, and the graphics kernel gives
// it back to the echo hooks as their context. What a project keeps of it
// goes through the decoding state (DS1_SAUVEGARDE_MOD). It lives as long
// as the program, since some of it outlives one opening of the drawing
// mode (NBMENUS and DEFMENU may come before DESSIN). A test builds its own
// session, so that each case starts from the state of a program just
// started.
//
// Single thread only.
#pragma once

#include <optional>

#include "Graphique/DS1_ANALYSE_MOD.hpp"
#include "Graphique/DS1_CENTRAGE_MOD.hpp"
#include "Graphique/DS1_COMMANDES_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_ECHO_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/DS1_SAUVEGARDE_MOD.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "Graphique/DS1_SOURIS_MOD.hpp"
#include "Graphique/DS1_VISU_PHASAGE_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_ZOOM_MOD.hpp"
#include "Graphique/XXDMN_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Graphique/XXMNU_MOD.hpp"

namespace DS1_SEANCE {

struct Seance {
  Seance() = default;
  // The echo engine keeps the session it was armed with: an ending session
  // takes its hooks back, so that no request calls into it afterwards.
  ~Seance();
  Seance(const Seance&) = delete;
  Seance& operator=(const Seance&) = delete;

  XXDMN_MOD::EtatMenus menus;            // the user menus' directory and manager
  XXMNU_MOD::EtatBarre barre;            // the top bar's menus: last choices, command head, colour
  DS1_SOURIS_MOD::EtatBoucle souris;     // the mouse loop: last position, flags, installed analysis
  DS1_ANALYSE_MOD::EtatAnalyse analyse;  // the click analysis between clicks
  DS1_INIT_ENV_MOD::Services services;   // what the window set-ups need of the mouse tools
  DS1_ZOOM_MOD::EtatZooms zooms;         // the zoom undo table
  DS1_INIT_SAISIE_MOD::Relais relais = DS1_INIT_SAISIE_MOD::DS1_RELAIS_COUCHE();  // the menus' requests
  DS1_COMMANDES_MOD::EtatCommandes commandes;  // what the drawing commands keep
  DS1_COURBES_MOD::Recherche recherche;        // the last search of the drawing's objects
  // view and extents
  DS1_X2A_MOD::Vue vue;         // the view: projection, user window and zoom, zones, sizes, scales
  DS1_X2_MOD::Etendue etendue;  // the window's flags and status, the projected drawing's extent

  // format and frame
  DS1_X2B_MOD::EtatFormat format;  // the drawing format's chain and the management tables
  DS1_X2C_MOD::EtatCadre cadre;    // the frame last drawn, the mark and the legend

  // workstations and parameters
  XXDS7_PIL_MOD::Postes postes;                        // the drivers, the output-file table, the workstations
  DS1_LEC_FICHPARAM_MOD::ParametresDessin parametres;  // the drawing parameters read from the parameter file
  bool DESSIN_ACTIF = false;  // the drawing mode opened by DESSIN, until the decoding pass ends
  // The open flag of the last decoding state read back (none before one):
  // the project command opens or closes the drawing mode by it.
  std::optional<bool> DESSIN_ACTIF_RESTAURE;

  // phasing replay, selection, installed drawings
  DS1_RAPPELS_MOD::Rappels rappels;               // the drawings the redraw calls back
  DS1_SELECTION_MOD::ObjetSelectionne selection;  // the selected object
  DS1_VISU_PHASAGE_MOD::Phasage phasage;          // the phasing replay

  // echo and curves
  DS1_ECHO_MOD::Etat echo;                      // the user echo's cursor and named curve
  DS1_CENTRAGE_MOD::Centrage courbes_centrage;  // the curve the centring tool drags
  DS1_INIT_ENV_MOD::EchoFenetre echo_fenetre;   // the armed echo and the bar tables
  DS1_COURBES_MOD::Courbes courbes;             // the result drawings' echo area, the last curve found

  // window layout and histories
  DS1_INIT_ENV_MOD::Fenetre fenetre;             // the window's layout and mode flags
  DS1_REMPLITAB_LASTCMD::Historique historique;  // the last command and message lines

  // The drawing rows of the decoding state bound to this session while it
  // lives (last, so that it ends first).
  DS1_SAUVEGARDE_MOD::Liaison sauvegarde{*this};
};

}  // namespace DS1_SEANCE
