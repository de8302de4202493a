// DS1_COMMANDES_MOD: the commands of the drawing views.
//
// VUE, EFFACER, ZOOM and CENTRER, LEGENDE, REFERENCE (what is seen), the
// structure GEOMETRIE, the numbering NUMEROTER, NUMAPPUI, NUMBARRE, POINT and
// MARQUES, the selection SELECTER and DESELECTER, the search CHERCHE, the
// colours COULEUR, the point values VALPOINT, AFFCHARGE and AFFVAL, and the
// operating-system command SYSTEME. Each drawing command changes the drawing
// state, records what must survive a redraw in the drawing format, and most
// end by erasing the screen and redrawing everything from the format. They
// act only while the drawing mode is open (SYSTEME and the point values:
// see each); otherwise their line is passed over.
//
// State: what the erase of marks keeps from one command to the next, in the
// drawing session (EtatCommandes). Each handler of the table receives the
// session. Single thread only.
#pragma once

#include <span>
#include <string>

#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_COMMANDES_MOD {

// A drawing command's handler: the drawing session, then the arguments and
// the status of a command handler of the principal decoder (called with
// the command keyword pending, returns with the next command's pending).
using Handler = void (*)(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB,
                         VUES::VueK KB, int& ier);
struct Commande {
  int code;          // keyword code of the command
  Handler executer;  // its handler
};
// The entry of `code` in the table, nullptr when the table has none.
const Commande* DS1_CHERCHER_COMMANDE(int code);

// What the drawing commands keep from one to the next in a session.
struct EtatCommandes {
  int GENRE_EFFACE = 0;  // the kind of marks the last EFFACER of marks erased
};

}  // namespace DS1_COMMANDES_MOD

// The table of the drawing views' commands.
std::span<const DS1_COMMANDES_MOD::Commande> DS1_TABLE_COMMANDES();

namespace DS1_COMMANDES_MOD {

// True while the drawing mode is open (its screen workstation exists).
bool DS1_MODE_DESSIN_OUVERT(const XXDS7_PIL_MOD::Postes& postes);

// Erases the screen (no rebuild of the format) and redraws everything.
void DS1_EFFACER_REDESSINER(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VB, VUES::VueK KB);

// The structure drawn and recorded in the drawing format.
void DS1_DESSINSTRUCTURE(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB);

// The message line naming a bar (23), node (21) or cable (6) found: the
// line itself, and shown on the console.
std::string DS1_ECRITUREMSGLIGNEBLEUE_TYPOBJET(int itypobj, int num, VUES::VueV VB, VUES::VueK KB);

// Runs the text as the one argument of /bin/sh -c and waits for it; its
// exit status (-1 when it could not run, 128 + n for signal n).
int DS1_LANCER_COMMANDE_SYSTEME(const std::string& texte);

}  // namespace DS1_COMMANDES_MOD
