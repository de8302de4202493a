// BEK_INP_MOD: the input devices of the drawing layer and their requests.
//
// Four request-mode devices over the kernel's input classes: the menu
// (choice), the text (string), the value (valuator) and the point
// (locator), indexed 1, 2, 4 and 5 in the settings tables (3 and 6 unused).
// Each keeps the number of the kernel device that serves it, its prompt and
// echo type, its echo area in metres of the display (the whole display of
// the workstation in use while none is set), a flag word (bit 0: a title or
// prompt string goes into the data record; the whole word is the first
// integer of the record), its colour words, and for the value device a
// graphic area and three format strings. A request packs those settings
// into the kernel's data record, initialises the kernel device on the
// workstation of the current transformation and waits for the operator; the
// status comes back as the kernel gives it (1: complete, the outputs valid).
//
// The settings are reset when the layer opens. Tables the requests fill are
// bounded: at most 5000 menu items (more: error 15, the first 5000 offered;
// an item array shorter than the count: error 15, the items it holds
// offered), strings of at most 256 characters, a text buffer of at most 256.
//
// Module data: the settings (BEK_INP_G).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace BEK_INP_MOD {

enum Appareil : int { MENU = 1, TEXTE = 2, VALEUR = 4, POINT = 5, NB_APPAREILS = 6 };
constexpr int MAX_ARTICLES = 5000, MAX_LIGNES_ENREG = 5000, LONG_CHAINE = 256;

struct Saisie {
  std::array<int, NB_APPAREILS + 1> MODE_SAISIE{};
  std::array<int, NB_APPAREILS + 1> APPAREIL_ENTREE{};
  std::array<int, NB_APPAREILS + 1> TYPE_ECHO{};
  std::array<float, NB_APPAREILS + 1> ZONE_ECHO_X_MIN{}, ZONE_ECHO_X_MAX{}, ZONE_ECHO_Y_MIN{}, ZONE_ECHO_Y_MAX{};
  std::array<bool, NB_APPAREILS + 1> ZONE_VIDE{};
  std::array<int, 20> COULEUR_ENTREE{};  // entries 1 .. 19
  std::array<float, 3> ZONE_GRAPHIQUE_VALEUR{};
  std::array<float, 2> POSITION_DIGITAL_POINT{}, TAILLE_CADRE_MOBILE_POINT{};
  std::array<std::string, 5> CHAINES_ENTREE_VALEUR, CHAINES_ENTREE_DIGITAL;  // entries 1 .. 4
};
extern Saisie BEK_INP_G;

// Defaults of every setting (run when the layer opens).
void BEK_INP_P_INIT_ATTRIBUTS_SAISIE();
// Every echo area bound := 0 (the transformation reset).
void BEK_INP_P_INIT_ZONES_ECHO();

// Settings, by device.
void BEK_FX_APPAREIL_ENTREE_MENU(int n);
void BEK_FX_TYPE_ECHO_MENU(int type);
void BEK_FX_ZONE_ECHO_MENU(float xmin, float xmax, float ymin, float ymax);
void BEK_FX_MODE_SAISIE_MENU(int mode);
void BEK_FX_COULEUR_ENTREE_MENU(int couleur);
void BEK_FX_APPAREIL_ENTREE_TEXTE(int n);
void BEK_FX_TYPE_ECHO_TEXTE(int type);
void BEK_FX_ZONE_ECHO_TEXTE(float xmin, float xmax, float ymin, float ymax);
void BEK_FX_MODE_SAISIE_TEXTE(int mode);
void BEK_FX_COULEUR_ENTREE_TEXTE(int couleur);
void BEK_FX_APPAREIL_ENTREE_VALEUR(int n);
void BEK_FX_TYPE_ECHO_VALEUR(int type);
void BEK_FX_ZONE_ECHO_VALEUR(float xmin, float xmax, float ymin, float ymax);
void BEK_FX_MODE_SAISIE_VALEUR(int mode);
void BEK_FX_COULEUR_ENTREE_VALEUR(int couleur);
void BEK_FX_COULEUR_GRAPHIQUE_VALEUR(int couleur);
void BEK_FX_ZONE_GRAPHIQUE_VALEUR(float a, float b, float c);
void BEK_FX_FORMAT_VALEUR(std::string_view f1, std::string_view f2, std::string_view f3);
void BEK_FX_APPAREIL_ENTREE_POINT(int n);
void BEK_FX_TYPE_ECHO_POINT(int type);
void BEK_FX_ZONE_ECHO_POINT(float xmin, float xmax, float ymin, float ymax);
void BEK_FX_MODE_SAISIE_POINT(int mode);

// Requests. Menu: items menu[0 .. n - 1] (one more, the title, when bit 0
// of the flag word is set), the initial choice clamped into 1 .. n in the
// caller's argument.
void BEK_SAISIR_MENU(std::span<const std::string> menu, int n, int& choix, int& statut);
void BEK_SAISIR_TEXTE(std::string_view invite, int longueur_max, std::string& texte, int& longueur, int& statut);
// The point in the world coordinates of transformation t (in: the initial
// point and its transformation; out: the transformation holding the point).
void BEK_SAISIR_POINT(std::string_view titre, float& x, float& y, int& t, int& statut);
// The value clamped into the ordered bounds in the caller's argument.
void BEK_SAISIR_VALEUR(std::string_view titre, float bas, float haut, float& valeur, int& statut);

// The caller's own point echo: computed at the pointer (transformation, DC,
// world coordinates), then drawn by the kernel in exclusive-or, drawn again
// to remove it (nullptr: none). Kept by the kernel until set again, with
// the caller's context, which both get back as their first argument.
using EchoUtilisateur = void (*)(void* contexte, int tnr, float x, float y, float xw, float yw);
using AfficherUtilisateur = void (*)(void* contexte);
void BEK_FX_ECHO_UTILISATEUR(EchoUtilisateur calculer, AfficherUtilisateur afficher, void* contexte);
// The coordinates of what the echo draws during a request: 2 metres of the
// display, untransformed; any other value the world coordinates of the
// current transformation (1, the value when the layer opens). No check.
void BEK_FX_TYPE_COORDONNEES_ECHO(int type);
// The echo area of device d for a request: the whole display of the
// workstation of the current transformation while none is set.
void BEK_INP_I_P_INIT_ZONE_ECHO(int d);
// The point record's element integers (flag word, then ten colour words or
// -1) and reals for echo type e > 0; the number of reals in nr.
void BEK_INP_I_P_FX_TABLE_ECHO_POINT(int e, std::array<int, 11>& entiers, std::array<float, 4>& reels, int& nr);

}  // namespace BEK_INP_MOD
