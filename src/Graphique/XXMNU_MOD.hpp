// XXMNU_MOD: the pull-down menus of the drawing window's top bar, the case
// lists of the left bar, the component words of the result menus and the
// recall of the last commands.
//
// Each menu shows a choice menu hanging below the clicked item of the top
// bar (at x = COORDM(k), y = COORDM(11)), turns the chosen item, and the
// text typed at its prompt when it has one, into one command line and hands
// it to the decoder: every action runs through the principal decoder as if
// the line had been typed. A dismissed menu hands over one blank (the
// selection menus nothing). Each menu starts on the item chosen the time
// before. The choices, prompts and lines go through the session's relays.
//
// COORDM: 12 reals, index 0 unused: the left edges of the ten top-bar items,
// then the bar's bottom and top.
//
// State: the last choice of each menu, the command head of the left bar
// and the active colour button, in the drawing session (EtatBarre).
// Single thread only.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_XMNF_MOD.hpp"
#include "Graphique/DS1_ZOOM_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace XXMNU_MOD {

using Coordm = DS1_XMNF_MOD::CoordM;

// The last choice of each menu.
struct Choix {
  int fichier = 0, numeros = 0, zoom = 0, affichage = 0, immediat = 0, differe = 0, outils = 0, cable = 0, phasage = 0,
      aide = 0, cas = 0, contrg = 0;
};
// The menus' state in a drawing session.
struct EtatBarre {
  // Active colour button, 0 when none, else 1 to 14.
  int DS1_BOUTONCOULEUR_ACTIF = 0;
  // Head of the result command composed for the left bar and its length.
  std::string DS1_CCN_CHNE = std::string(23, ' ');
  int DS1_CCN_LGCHNE = 1;
  Choix DERNIER;
};

// The top-bar pull-downs (k: the item clicked).
void DS1_MENUFICHIER(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                     VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUNUMEROS(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                     VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUZOOM(EtatBarre& barre, DS1_ZOOM_MOD::EtatZooms& zooms, const DS1_INIT_SAISIE_MOD::Relais& relais,
                  const Coordm& COORDM, int k, VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUAFFICHAGE(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                       VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUSELECTIMMEDIAT(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                            VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUSELECTDIFFERE(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                           VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUOUTILS(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                    VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUCABLE(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                   VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUPHASAGE(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                     VUES::VueK KA, CAR_MOD::TabCar& CAR);
void DS1_MENUAIDE(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                  VUES::VueK KA, CAR_MOD::TabCar& CAR);
// The stretch ratio y/x asked below item k (0 when dismissed).
void DS1_MODIFICATIONRAPPORTZOOMXY(const DS1_INIT_SAISIE_MOD::Relais& relais, const Coordm& COORDM, int k,
                                   double& ratio);

// The case list of family f (1 to 11: charg comb env surch etat phas mode
// spect flamb histo incen) at (x, y): n labels of w characters; the chosen
// case completes the command head with the family word, the label and the
// active colour's name.
void DS1_MENUCHARGE_SSBOUTON(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, int w, double x, double y,
                             int f, int n, std::span<const std::string> labels, VUES::VueK KA, CAR_MOD::TabCar& CAR);
// Name of colour button i (1 to 14) and its length without trailing blanks;
// a blank name of length 0 for any other number.
void DS1_RENVOICHAINCOUL_FCTNUM(int i, std::string& coul, int& lg);

// The command text of component c of result family f (1 effort, 2 depla,
// 3 press, 4 contr, 6 visu) for the problem type (210 plane frame, 220 grid,
// else space frame): the family word in 6 columns, a blank, the component
// word (4 columns, 16 for the phasing items): length 11 or 23. c = 0: the
// family word alone, length 6. The number of components in n.
void DS1_CHAINE_COMPOSANTE(int type_pb, int f, int c, std::string& chaine, int& lg, int& n);
// The list of the generalised stresses (entries of 5 characters) shown at
// (x, y); the chosen one gives "contrg" (the family word), a blank, the
// entry and a blank: length 12. Dismissed: chaine and lg as they were.
void DS1_MENULISTECHARGE(EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, double x, double y,
                         std::string_view famille, int lg_famille, std::span<const std::string> entrees,
                         std::string& chaine, int& lg);

// Recall of the last commands: the history shown above the command echo
// box (the arrow button) or inside it (key 25); the chosen line edited in
// the echo box and handed over without echo, closed by blanks; a confirmed
// edit goes into the history and turns the keyboard mode on.
void DS1_MENUDERNIERECOMMANDE(const DS1_INIT_SAISIE_MOD::Relais& relais, DS1_REMPLITAB_LASTCMD::Historique& historique,
                              const DS1_INIT_ENV_MOD::Fenetre& fenetre, DS1_X2_MOD::Etendue& etendue, VUES::VueK KA,
                              CAR_MOD::TabCar& CAR);
void DS1_CHOIXDERNIERECOMMANDEPARBOUTONDIRECTION(const DS1_INIT_SAISIE_MOD::Relais& relais,
                                                 DS1_REMPLITAB_LASTCMD::Historique& historique,
                                                 const DS1_INIT_ENV_MOD::Fenetre& fenetre, DS1_X2_MOD::Etendue& etendue,
                                                 VUES::VueK KA, CAR_MOD::TabCar& CAR);

// Every last choice back to 0 (the first item at the next opening).
void DS1_OUBLIER_CHOIX(EtatBarre& barre);

}  // namespace XXMNU_MOD
