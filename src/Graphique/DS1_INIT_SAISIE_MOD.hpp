// DS1_INIT_SAISIE_MOD: the requests through which the menus and mouse tools
// of the drawing window ask the operator and act: a line of text in a zone
// of the window, and the relays to the choice menu, the point request, the
// command lines handed to the decoder, the message line, the echo armed for
// the next point and the state of the drawing views that the menus read.
//
// The relays are in the drawing session, bound to the plain requests of the
// drawing layer and to the session's own members when the session starts
// (DS1_SEANCE): a caller (the window layout, the drawing views, a test) may
// put its own in their place. Single thread only.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"

namespace DS1_INIT_SAISIE_MOD {

struct Relais;

// A line of text read in a zone of the window. placement 1: the zone is x
// to x + w, y - h to y; any other: x to x + w, from y down by the height of
// (k + 1) lines of "M" and 4 spacing units (k = 2 lines with the mode word
// 1043, else 1), grown about its middle to a line of the window's input
// font when lower. The zone is kept inside the window. The prompt is its
// first lg_invite characters; texte holds the initial text of lg_init
// characters and comes back with lg characters typed. The status (1 when
// confirmed) is recorded as the window's last input status; the text is
// requested through the relay of text requests.
void DS1_CALCULZONEAFFICHAGESAISIETEXTE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                        const XXDS7_PIL_MOD::Postes& postes, const DS1_INIT_ENV_MOD::Fenetre& fenetre,
                                        DS1_X2_MOD::Etendue& etendue, const Relais& relais, int placement, int mode,
                                        int couleur, std::string_view invite, int lg_invite, int lg_max,
                                        std::string& texte, int lg_init, double x, double y, double w, double h,
                                        int& lg, int& statut);

// The relays.
struct Relais {
  // A choice menu: the mode word, its point (x, y), width and height (0:
  // sized from the labels), the number of items counted in the height, the
  // items (labels of `largeur` characters), the initial choice in and the
  // choice out, the status (1 when an item was chosen).
  std::function<void(int mode, double x, double y, double w, double h, int nb_hauteur,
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
  std::function<void(std::string_view texte, double& largeur, double& hauteur)> emprise;
  // Size of the screen's display, metres.
  std::function<void(double& largeur, double& hauteur)> affichage;
  // The text request: prompt, longest text, the text (in: its first lg
  // characters the initial text; out: lg characters typed), the status.
  std::function<void(std::string_view invite, int lg_max, std::string& texte, int& lg, int& statut)> texte;
  // A point of the display (metres) with the point echo type and input
  // mode given; (x, y) in: the initial position. The mouse loop learns there
  // when the window's input has ended.
  std::function<void(int echo, int mode, double& x, double& y, int& statut)> point;
  // The value request of the stretch ratio: title, bounds, the value in and
  // out, the status.
  std::function<void(std::string_view titre, double bas, double haut, double& valeur, int& statut)> valeur;
  // State of the drawing views: reference mark shown, legend shown.
  std::function<bool()> repere_affiche, legende_affichee;
  // The drawing zone of the current output: left, right, bottom, top.
  std::function<void(double& x0, double& x1, double& y0, double& y1)> zone_dessin;
  // The frame of the drawing (left, right, bottom), the reference mark's
  // offset (dx, dy) and the legend's (lx, ly) from its lower-left corner.
  std::function<void(double& x0, double& x1, double& y0, double& dx, double& dy, double& lx, double& ly)> cadre;
  // Kind of the object the last search found (6 a cable, 21 a node, 23 a
  // bar; 0 nothing), as the session keeps it.
  std::function<int()> genre_recherche;
  // The stored cases of a kind (list flag 1 those with results, 0 those
  // defined); status 0, other a database failure.
  std::function<void(int drapeau, int genre, std::vector<int>& numeros, int& statut)> liste_cas;
  // The generalised stress definitions stored; status 0, other a failure.
  std::function<void(std::vector<int>& numeros, int& statut)> contraintes_generalisees;
  // The current problem type (210, 220, 310).
  std::function<int()> type_pb;
  // The scale coefficient of the result curve being centred, as the echo
  // of the drag left it.
  std::function<double()> coefficient_courbe;
  // A command line handed to the decoder (DS1_ENVOILIGNEBUFFERDECODEUR):
  // with echo shown in the command echo line; fin closes it with ";".
  std::function<void(bool echo, bool fin, std::string_view ligne)> envoyer;
  // A message line: the upper echo line of the window, or the console.
  std::function<void(std::string_view ligne)> message;
  // The user echo of the next point request armed (anchor, kind, colour,
  // points: DS1_INIT_COMMONGKS) and handed to the echo engine.
  std::function<void(double x0, double y0, int type, int couleur, int n)> armer_echo;
  // A line of text in a zone of the window (DS1_CALCULZONEAFFICHAGESAISIETEXTE).
  DS1_INIT_ENV_MOD::ZoneTexte zone_texte;
};

}  // namespace DS1_INIT_SAISIE_MOD
