// DS1_INIT_SAISIE_MOD: the requests through which the menus and mouse tools
// of the drawing window ask the operator: a line of text in a zone of the
// window, and the relays to the choice menu, the point request and the
// state of the drawing views that the menus read.
//
// The relays are in the drawing session, set to plain requests of the
// drawing layer when the session starts: a caller (the window layout, the
// drawing views, a test) may put its own in their place. Single thread only.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_INIT_SAISIE_MOD {

// A line of text read in a zone of the window. placement 1: the zone is x
// to x + w, y - h to y; any other: x to x + w, from y down by the height of
// (k + 1) lines of "M" and 4 spacing units (k = 2 lines with the mode word
// 1043, else 1), grown about its middle to a line of the window's input
// font when lower. The zone is kept inside the window. The prompt is its
// first lg_invite characters; texte holds the initial text of lg_init
// characters and comes back with lg characters typed. The status (1 when
// confirmed) is recorded as the window's last input status.
void DS1_CALCULZONEAFFICHAGESAISIETEXTE(DS1_SEANCE::Seance& seance, int placement, int mode, int couleur,
                                        std::string_view invite, int lg_invite, int lg_max, std::string& texte,
                                        int lg_init, double x, double y, double w, double h, int& lg, int& statut);

// The relays.
struct Relais {
  // A choice menu: the mode word, its point (x, y), width and height (0:
  // sized from the labels), the number of items counted in the height, the
  // items (labels of `largeur` characters), the initial choice in and the
  // choice out, the status (1 when an item was chosen).
  std::function<void(DS1_SEANCE::Seance& seance, int mode, double x, double y, double w, double h, int nb_hauteur,
                     std::span<const std::string> items, int largeur, int& choix, int& statut)>
      choix;
  // The menu request: the flag word, the echo zone (left, right, bottom,
  // top), the items (n, and the title after them when bit 0 of the flag
  // word is set), the initial choice in and the choice out, the status.
  std::function<void(int drapeau, double xg, double xd, double yb, double yh, std::span<const std::string> items,
                     int n, int& choix, int& statut)>
      menu;
  // Width and height of a text in the frame-and-text transformation of the
  // current output.
  std::function<void(DS1_SEANCE::Seance& seance, std::string_view texte, double& largeur, double& hauteur)> emprise;
  // Size of the screen's display, metres.
  std::function<void(DS1_SEANCE::Seance& seance, double& largeur, double& hauteur)> affichage;
  // The text request: prompt, longest text, the text (in: its first lg
  // characters the initial text; out: lg characters typed), the status.
  std::function<void(std::string_view invite, int lg_max, std::string& texte, int& lg, int& statut)> texte;
  // A point of the display (metres) with the point echo type and input
  // mode given; (x, y) in: the initial position. The session learns there
  // when the window's input has ended.
  std::function<void(DS1_SEANCE::Seance& seance, int echo, int mode, double& x, double& y, int& statut)> point;
  // The value request of the stretch ratio: title, bounds, the value in and
  // out, the status.
  std::function<void(std::string_view titre, double bas, double haut, double& valeur, int& statut)> valeur;
  // State of the drawing views: reference mark shown, legend shown.
  std::function<bool(const DS1_SEANCE::Seance& seance)> repere_affiche, legende_affichee;
  // The drawing zone of the current output: left, right, bottom, top.
  std::function<void(DS1_SEANCE::Seance& seance, double& x0, double& x1, double& y0, double& y1)> zone_dessin;
  // The frame of the drawing (left, right, bottom), the reference mark's
  // offset (dx, dy) and the legend's (lx, ly) from its lower-left corner.
  std::function<void(const DS1_SEANCE::Seance& seance, double& x0, double& x1, double& y0, double& dx, double& dy,
                     double& lx, double& ly)>
      cadre;
  // Kind of the object the last search found (6 a cable, 21 a node, 23 a
  // bar; 0 nothing), as the session keeps it.
  std::function<int(DS1_SEANCE::Seance& seance)> genre_recherche;
  // The stored cases of a kind (list flag 1 those with results, 0 those
  // defined); status 0, other a database failure.
  std::function<void(int drapeau, int genre, std::vector<int>& numeros, int& statut)> liste_cas;
  // The generalised stress definitions stored; status 0, other a failure.
  std::function<void(std::vector<int>& numeros, int& statut)> contraintes_generalisees;
  // The current problem type (210, 220, 310).
  std::function<int()> type_pb;
  // The scale coefficient of the result curve being centred, as the echo
  // of the drag left it.
  std::function<double(DS1_SEANCE::Seance& seance)> coefficient_courbe;
};
// The relays of the drawing layer alone (a session's start).
Relais DS1_RELAIS_COUCHE();

}  // namespace DS1_INIT_SAISIE_MOD
