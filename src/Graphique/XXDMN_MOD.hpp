// XXDMN_MOD: the user-defined menus of the drawing window.
//
// A user menu has a number, an optional title and lines; each line has a
// label, shown in the menu, and an action, a command line handed to the
// decoder when the line is chosen. Three commands: NBMENUS n (code 339)
// starts an empty directory of at most n menus; DEFMENU n ['titre'] (340)
// defines menu n from the lines that follow ('label' 'action' a line,
// LIGNESMENU v the number of lines shown at once), ended by the next
// command word; MENU n x y (277, drawing mode open) shows menu n with its
// top-left corner at (x, y) in metres of the display. The drawing window's
// own tools show menus 1 to 6, 13 and 14 by number.
//
// A definition is built aside and enters the directory whole when it ends:
// a definition that fails is abandoned (a menu of that number defined
// before stays as it was) and the manager is ready for the next one.
//
// State: the directory, its capacity, the manager's step, the definition
// in progress and the last choice, in the drawing session (EtatMenus).
// Single thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace XXDMN_MOD {

struct LigneMenu {
  std::string libelle, action;
};
struct MenuUtilisateur {
  int numero = 0;
  int police = 5;
  double hauteur = static_cast<double>(0.003f);  // character height, metres
  int nb_affichees = 0;                           // lines shown at once, 0 all
  int lg_max = 0;                                 // longest label
  bool a_titre = false;
  std::string titre;
  std::vector<LigneMenu> lignes;
  // Blocks: the title, if any, and the lines.
  int nb_blocs() const { return int(lignes.size()) + (a_titre ? 1 : 0); }
};

// The user menus of a drawing session.
struct EtatMenus {
  // Manager's step: 0 not started, 1 ready, 2 a menu opened or a line
  // completed, 3 a label stored (its action must follow).
  int DMN_ETAT = 0;
  int DMN_NBMAX = 0;
  std::vector<MenuUtilisateur> DMN_MENUS;   // in the order of first definition
  int DMN_CHOIX = 0;                        // the block chosen last, in any menu
  std::optional<MenuUtilisateur> EN_COURS;  // the definition in progress
  // The menu number of the last definition and execution command, printed
  // when the syntax error comes before the number.
  int NUMERO_DEF = 0, NUMERO_EXE = 0;
};

// The three commands, their keyword pending. ier: 0, or a reading failure
// (reported by the reader).
void DS1_DEFINITION_NBMAX_MENU(EtatMenus& menus, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);
void DS1_DEFINITION_1MENU(EtatMenus& menus, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);
void DS1_EXECUTION_1MENU(EtatMenus& menus, const DS1_INIT_SAISIE_MOD::Relais& relais, DS1_X2_MOD::Etendue& etendue,
                         CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);

// The steps of a definition, each with its status (0, or the status of
// message 1111: 2 the manager not ready for this step, 4 the directory
// full). A failure after the opening abandons the menu being defined.
void DS1_INITIALISATION_GESTION_MENU(EtatMenus& menus, int nbmax, int& statut);
void DS1_DEFINITIONMENU_INITIALISATION(EtatMenus& menus, int numero, bool a_titre, const std::string& titre,
                                       int& statut);
void DS1_DEFINITIONMENU_LIGNECOURANTE(EtatMenus& menus, const std::string& libelle, int& statut);
void DS1_DEFINITIONMENU_ACTIONCOURANTE(EtatMenus& menus, const std::string& action, int& statut);
void DS1_DEFINITIONMENU_FIN(EtatMenus& menus, int& statut);
void DS1_DEFINITION_NBLIGNE_AFFICHAGEMENU(EtatMenus& menus, int numero, int nb, int& statut);
// Drops the definition in progress; the manager ready again when it was
// started.
void DS1_DEFINITIONMENU_ABANDON(EtatMenus& menus);

// The menu of that number, nullptr when none.
const MenuUtilisateur* DS1_CHERCHER_MENU(const EtatMenus& menus, int numero);

// Where a menu of B blocks (the title among them when F), V shown, whose
// widest label is W wide and whose line is c high, goes for the point
// (X, Y) on a display DW by DH; the menu device's flag word.
struct Disposition {
  int drapeau;
  double xg, xd, yb, yh;
  bool defilement;
};
Disposition DS1_DISPOSITION_MENU(bool F, double X, double Y, int B, int V, double W, double c, double DW,
                                 double DH);

// Shows menu n at (x, y) and hands the chosen line's action to the decoder
// (no echo, ";"); a dismissed menu hands over one blank (both through the
// relays). statut 0 shown, 1
// no such menu or a menu without a line (nothing shown).
void DS1_EXECUTION_MENU(EtatMenus& menus, const DS1_INIT_SAISIE_MOD::Relais& relais, DS1_X2_MOD::Etendue& etendue,
                        int numero, double x, double y, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                        int& statut);

}  // namespace XXDMN_MOD
