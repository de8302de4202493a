// GKSATREN_MOD: the echo layout record of the screen driver.
//
// One record serves the input request in progress: the logical input
// devices fill its first part (the field texts of the request, its options
// word, echo switch and type, echo area, the menu and text box state) before
// they ask the screen driver for an echo box; the box layout fills the
// second (box, text area, lines, colours, scroll bar and control button
// geometry); the keyboard and mouse input module (GKSKWIN_MOD) reads both
// and moves the menu and text box state. Positions are pixels of the current
// window slot, x to the right from column 0, y upwards from row 0 at the
// bottom; a rectangle (x, y, w, h) covers columns x .. x + w - 1 and rows
// y - h + 1 .. y. Logicals are booleans here.
//
// Field texts: field i (1 .. NB_CHAMP, and NB_CHAMP + 1 the title) is
// TAB_CHAMP from DEB_CHAMP[i] to FIN_CHAMP[i] (positions from 1; an end
// below the start is an empty field). When FIC_TEXTE is a buffered file
// (GKSESF_MOD slot 1..6) the texts are kept there instead: the index file
// FIC_INDEX holds for field i two 4-byte integers at bytes 8i - 7 and
// 8i - 3, the byte position of its text in FIC_TEXTE and its length; the
// field is read into TAB_CHAMP from position 1 before each use, and a
// shortened field stores its new length back in the index; the files hold
// any number of fields (a long menu), the table MAX_CHAMPS and the title.
//
// Options word bits read by the driver and the input module: 0x4, 0x8
// (left button: no trigger / no trace inside the echo area), 0x10, 0x100
// (left / right click outside is a trigger), 0x40, 0x80 (right button:
// triggers / trace inside), 0x400 (no wait for the release after an outside
// trigger), 0x1000, 0x2000, 0x4000 (locator: release trigger, no wait,
// cursor confined; valuator and box placement), 0x8000 (choice: leaving the
// area is an event), 0x10000 | 0x20000 (the screen under the box is not
// saved), 0x40000 (printable characters are triggers in cursor-key context).
//
// Module data: the record (GKSX_ATREN_G).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace GKSATREN_MOD {

constexpr int MAX_CHAMPS = 400;
constexpr int LONG_TAB_CHAMP = 4000;

// Options word bits.
enum Option : int {
  OPT_GAUCHE_SANS_GACHETTE = 0x4, OPT_GAUCHE_SANS_SUIVI = 0x8, OPT_GAUCHE_DEHORS = 0x10, OPT_DROIT_GACHETTE = 0x40,
  OPT_DROIT_SUIVI = 0x80, OPT_DROIT_DEHORS = 0x100, OPT_SANS_ATTENTE_DEHORS = 0x400, OPT_RELACHEMENT = 0x1000,
  OPT_SANS_ATTENTE = 0x2000, OPT_CURSEUR_CONFINE = 0x4000, OPT_SORTIE_ZONE = 0x8000, OPT_SANS_SAUVEGARDE_1 = 0x10000,
  OPT_SANS_SAUVEGARDE_2 = 0x20000, OPT_CARACTERES_GACHETTES = 0x40000,
};

struct EnregistrementEcho {
  // ---- set by the input devices before the layout ----
  std::string TAB_CHAMP = std::string(LONG_TAB_CHAMP, ' ');
  std::array<int, MAX_CHAMPS + 2> DEB_CHAMP{}, FIN_CHAMP{};
  int NB_CHAMP = 0;
  int FIC_TEXTE = 0, FIC_INDEX = 0;  // buffered files of the field texts (0: in memory)
  int OPTIONS = 0;
  bool ECHO = false;
  int TYPE_ECHO = 0;
  std::array<float, 4> ZONE_ECHO{};  // DC, metres: xmin, xmax, ymin, ymax
  float MARGE_CADRE = 0.0024f;
  bool TITRE = false, CADRE = false, ASCENSEUR = false, BOUTON = false;
  int LARG_BARRE = 0, HAUT_BARRE = 0;
  int PREM_LIGNE = 0, DERN_LIGNE = 0, CHOIX = 0;
  int PREM_CAR = 0, DERN_CAR = 0, CURSEUR = 0, ANCRE = 0, ETAT_SELECTION = 0;
  int SUIVI = 0;       // 1: pointer moves inside the area are always reported
  int TAILLE_MAX = 0;  // capacity of the edited text
  // ---- computed by the layout ----
  std::array<int, 4> ZONE_PIXEL{};  // echo area in pixels: xmin, ymin, xmax, ymax
  int X_BOITE = 0, Y_BOITE = 0, LARG_BOITE = 0, HAUT_BOITE = 0;
  int X_TEXTE = 0, Y_TEXTE = 0, LARG_UTILE = 0, MARGE_X = 0, MARGE_Y = 0;
  int ECART = 1, EPAIS_CADRE = 0, ECART_TITRE = 0, HAUT_LIGNE = 0;
  int NB_ARTICLES = 0, NB_VISIBLES = 0;
  int X_BARRE = 0, Y_BARRE = 0, MARGE_BARRE = 0;
  int COUL_TEXTE = 1, COUL_FOND = 0;
  std::array<int, 4> COUL_BORD{};  // light outer, light inner, dark outer, dark inner
  bool ASC_AFFICHE = false, BOUTON_AFFICHE = false;
  int LARG_BOUTON = 0;  // width of the control button (0: none)
  int RETRAIT_BOUTON = 0, X_BOUTON = 0;  // arrow inset and left column of the control button
  int EPAIS_ASC = 0, RETRAIT_FLECHE = 0;  // scroll bar thickness, arrow inset from its long sides
  // Scroll bar: its rectangle and divisions (arrows, thumb), the track length.
  int ASC_GAUCHE = 0, ASC_HAUT = 0, ASC_DROITE = 0, ASC_BAS = 0;
  int ASC_FIN_BOUTON1 = 0, ASC_DEB_CURSEUR = 0, ASC_FIN_CURSEUR = 0, ASC_DEB_BOUTON2 = 0;
  int LONG_COURSE = 0;
  // Thumb drag, moved by the input module.
  bool ASC_GLISSE = false;
  int ASC_DEPLACEMENT = 0, ASC_DECALAGE = 0;
  // Drawing memory of one request.
  int PREM_LIGNE_AFF = -1, CHOIX_AFF = -1;
  // Text box at its last drawing: first character shown, text length, the
  // position from which the line is out of date, the insertion bar's column
  // (1 or less: none drawn).
  int PREM_CAR_AFF = 1, NB_CAR_AFF = 0, CURSEUR_AFF = -1, X_CURSEUR = -1;
};
extern EnregistrementEcho GKSX_ATREN_G;

// Empties the record for a new request.
void GKSX_ATREN_P_INIT();
// The text of field i (1 .. NB_CHAMP + 1); empty for an empty field or a
// number outside the table.
std::string_view GKSX_ATREN_CHAMP(int i);
// Field i as positions s .. e of TAB_CHAMP, read from the files first when
// they hold the texts; false for a number outside the table.
bool GKSX_ATREN_LIRE_CHAMP(int i, int& s, int& e);
// Shortens field i to end at e (its start - 1: empty) for the request.
void GKSX_ATREN_FX_FIN_CHAMP(int i, int e);
// Appends a field text; false when the table is full.
bool GKSX_ATREN_AJOUTER_CHAMP(std::string_view texte);

}  // namespace GKSATREN_MOD
