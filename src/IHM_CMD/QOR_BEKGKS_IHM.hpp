// QOR_BEKGKS_IHM: the wrappers through which the drawing code reaches the
// drawing layer and the graphics kernel.
//
// The drawing code computes in 8-byte reals; the layer and the kernel take
// 4-byte reals. Each wrapper is named after the layer routine it calls with
// a trailing 0: it rounds its real arguments to the nearest 4-byte real on
// the way in, widens real results exactly on the way out, sets the outputs
// that the layer may leave unset to 0 before the call and passes everything
// else through. Layer routines that take no real (transformation
// activation, priorities, colours, the input-device setters) are called
// directly. The drawing code includes nothing of the kernel or the window
// layer: what it needs of them that the layer does not give (the display,
// the printer's destination, the input font of the window workstation) is
// here too.
//
// Module data: the corner arrays of the text-extent wrapper (the wrapper is
// not reentrant). Single thread only.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace QOR_BEKGKS_IHM {

// Graphics kernel.
void GKS_PARAMETRER_GKS0(std::string_view nom);
void GKS_FX_MODE_AFFICHAGE0(int mode);

// Screen and printer of the window layer.
// True while the window layer draws on a display (false headless).
bool GKSC_AFFICHAGE0();
// The printer the next printed document goes to (empty: the one of the
// environment, else the spooler's default).
void GKSC_FX_FILE_IMPRESSION0(std::string_view nom);
// Ascent and descent in pixels of the input font of the current window
// workstation; statut 0, or 1 (both 0) while no window workstation is
// current.
void GKSX_WIN_QL_CARACTERE0(int& haut, int& base, int& statut);

// Layer, workstations and transformations.
void BEK_OUVRIR_BEK0(int unite_erreur, int memoire);
void BEK_OUVRIR_POSTE0(int type, int connexion, int& poste);
void BEK_QL_TAILLE_AFFICHAGE0(int type, double& largeur, double& hauteur, int& largeur_trame, int& hauteur_trame);
void BEK_QL_POSSIBILITE_COULEUR0(int type, int& nb_couleurs, int& couleur, int& nb_predefinies);
void BEK_OUVRIR_TRANSFORMATION0(int poste, int& t);
void BEK_DESACTIVER_TRANSFORMATION0(int t);
void BEK_QL_TRANSFORMATION0(int& t);
void BEK_EFFACER_FENETRE0(int t);
void BEK_FX_FENETRE0(double x1, double x2, double y1, double y2);
void BEK_FX_CLOTURE0(double x1, double x2, double y1, double y2);
void BEK_QL_CLOTURE0(double& xmin, double& xmax, double& ymin, double& ymax);

// Primitives (n points x(1..n), y(1..n)) and their attributes.
void BEK_FX_FACTEUR_LIGNE0(double facteur);
void BEK_FX_FACTEUR_MARQUE0(double facteur);
void BEK_FX_STYLE_POLYGONE0(int style);
void BEK_POLYLIGNE0(int n, const double* x, const double* y);
void BEK_POLYMARQUE0(int n, const double* x, const double* y);
void BEK_POLYGONE0(int n, const double* x, const double* y);

// Text.
void BEK_FX_FACTEUR_TEXTE0(double expansion);
void BEK_FX_HAUTEUR_TEXTE0(double hauteur);
void BEK_FX_POLICE_TEXTE0(int police, int precision);
void BEK_TEXTE0(double x, double y, std::string_view texte);
// Concatenation point (cx, cy) and corners ex(1..4), ey(1..4) in and out.
void BEK_QL_EMPRISE_TEXTE0(int t, double x, double y, std::string_view texte, double& cx, double& cy, double* ex,
                           double* ey);

// Input devices: echo areas (xmin, xmax, ymin, ymax), the value's graphic
// part and format, the four requests.
void BEK_FX_ZONE_ECHO_MENU0(double xmin, double xmax, double ymin, double ymax);
void BEK_FX_ZONE_ECHO_POINT0(double xmin, double xmax, double ymin, double ymax);
void BEK_FX_ZONE_ECHO_TEXTE0(double xmin, double xmax, double ymin, double ymax);
void BEK_FX_ZONE_ECHO_VALEUR0(double xmin, double xmax, double ymin, double ymax);
void BEK_FX_ZONE_GRAPHIQUE_VALEUR0(double a, double b, double c);
void BEK_FX_FORMAT_VALEUR0(std::string_view f1, std::string_view f2, std::string_view f3);
void BEK_SAISIR_MENU0(std::span<const std::string> menu, int n, int& choix, int& statut);
void BEK_SAISIR_TEXTE0(std::string_view invite, int longueur_max, std::string& texte, int& longueur, int& statut);
void BEK_SAISIR_POINT0(std::string_view invite, double& x, double& y, int& t, int& statut);
// v[0], v[1] the bounds, v[2] the value: only the value comes back.
void BEK_SAISIR_VALEUR0(std::string_view invite, double* v, int& statut);

}  // namespace QOR_BEKGKS_IHM
