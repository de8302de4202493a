// BEK_TRNS_MOD: the drawing layer's workstations, numbered transformations,
// their fitting, the conversions and the input priorities.
//
// At most four workstations, whose displays are measured in metres from
// their lower-left corner. A workstation w (1 to 4, also the kernel's
// workstation identifier) is opened with its default transformation w,
// whose world units are the metres of its display; transformations 5 to 10
// are opened on a workstation for the drawings. BEK transformation t is the
// kernel's normalisation transformation t: the layer keeps the window (world
// coordinates), the requested viewport (metres) and the fitted viewport
// (normalised coordinates, one unit being the longer side of the display),
// fits the window into the requested viewport at one scale, centred, and
// hands the window and the fitted viewport to the kernel.
//
// States of a transformation: -1 free, 0 open and inactive, 1 open and
// active. Output goes to every active one in the order of the input
// priority list (position 1 the highest); one transformation is current:
// the one the window and viewport setters, the viewport query and the input
// requests act on. Invariants: transformation w <= 4 is open exactly when
// workstation w is; whenever a workstation is open the current
// transformation is an open one.
//
// The layer keeps every kernel workstation inactive between its own
// operations. All arithmetic of the fit and the conversions is in single
// precision, in the order written.
//
// Module data: the workstation record (BEK_POST_G) and the transformation
// table (BEK_TRNS_G).
#pragma once

#include <array>

namespace BEK_TRNS_MOD {

constexpr int NB_POSTES = 4, NB_TRANSF = 10, PREMIERE_TRANSF_DESSIN = 5;
using Rectangle = std::array<float, 4>;  // x min, x max, y min, y max

constexpr std::array<int, NB_TRANSF + 1> BEK_TRNS_TABLE(int v) {
  std::array<int, NB_TRANSF + 1> a{};
  for (int& x : a) x = v;
  return a;
}

struct Postes {
  int NOMBRE_POSTES = 0;                    // open workstations, 0 to 4
  std::array<int, NB_POSTES + 1> TYPE{};    // kernel workstation type, by number
  std::array<float, NB_POSTES + 1> LARGEUR_EN_METRES{}, HAUTEUR_EN_METRES{};
  std::array<float, NB_POSTES + 1> LARGEUR_FENETRE_NDC{}, HAUTEUR_FENETRE_NDC{};
};
extern Postes BEK_POST_G;

struct Transformations {
  int NOMBRE_TRANSF = 0;   // open transformations, 0 to 10
  int TRANSF_COURANTE = 0; // 0 when none is open
  std::array<int, NB_TRANSF + 1> ETAT = BEK_TRNS_TABLE(-1);
  std::array<int, NB_TRANSF + 1> POSTE{};
  std::array<int, NB_TRANSF + 1> PRIORITE{};  // positions 1 .. NOMBRE_TRANSF, then 0
  std::array<int, NB_TRANSF + 1> DECOUPE = BEK_TRNS_TABLE(1);
  std::array<Rectangle, NB_TRANSF + 1> FENETRE_WC{}, CLOTURE_DC{}, CLOTURE_NDC{};
};
extern Transformations BEK_TRNS_G;

// ---- the layer and its workstations ------------------------------------------------

// Opens the layer on the kernel: the kernel (its parameter file), the
// message unit, every aspect source flag individual, the transformation,
// text and input settings reset. When the kernel stays closed (a missing or
// damaged parameter file) layer error 8 is recorded and written: the caller
// finds it with BEK_QL_ERREUR and must not go on.
void BEK_OUVRIR_BEK(int unite_erreur, int memoire);
// Closes the layer (every workstation closed first, else error 2).
void BEK_FERMER_BEK();
// The result of the last public routine (no procedure named, no check).
void BEK_QL_ERREUR(int& erreur, int& procedure);
// The kernel's operating state (0 closed, 1 open, 2 a workstation open, 3 one
// active, 4 a segment open); an enquiry that never fails, no check.
void BEK_QL_ETAT_OPERATOIRE(int& etat);
// Opens a workstation of a kernel type on a connection and returns its
// number (the lowest free one) in poste, 0 when it could not be opened: a
// fifth workstation is refused with layer error 4, a kernel failure keeps
// the kernel's error (the warning -120 still opens).
void BEK_OUVRIR_POSTE(int type, int connexion, int& poste);
void BEK_FERMER_POSTE(int poste);
void BEK_EFFACER_POSTE(int poste);
// Display surface of a workstation type in metres and raster units.
void BEK_QL_TAILLE_AFFICHAGE(int type, float& largeur, float& hauteur, int& largeur_trame, int& hauteur_trame);
// Colour facilities of a workstation type, in the kernel's order.
void BEK_QL_POSSIBILITE_COULEUR(int type, int& nb_couleurs, int& couleur, int& nb_predefinies);

// ---- transformations -----------------------------------------------------------------

// Opens a transformation on an open workstation; its number (the lowest
// free from 5) in t. Error 12 when 5 to 10 are taken; errors 3 and 2 for a
// workstation that is not open.
void BEK_OUVRIR_TRANSFORMATION(int poste, int& t);
void BEK_FX_TRANSFORMATION(int t);
void BEK_QL_TRANSFORMATION(int& t);
void BEK_ACTIVER_TRANSFORMATION(int t);
void BEK_DESACTIVER_TRANSFORMATION(int t);
// Window (world) and requested viewport (metres of the workstation) of the
// current transformation; both refit it.
void BEK_FX_FENETRE(float x1, float x2, float y1, float y2);
void BEK_FX_CLOTURE(float x1, float x2, float y1, float y2);
// The fitted viewport of the current transformation, in metres.
void BEK_QL_CLOTURE(float& xmin, float& xmax, float& ymin, float& ymax);
// Moves t in the priority list: mode 0 just above r, 1 just below r, 2 at
// the top, 3 at the bottom.
void BEK_CHANGER_PRIORITE(int t, int r, int mode);
// Erases the fitted viewport of t on its workstation (background colour).
void BEK_EFFACER_FENETRE(int t);

// ---- internal routines of the layer ----------------------------------------------------

bool BEK_TRNS_MSG_POSTE_VALIDE(int poste);
bool BEK_TRNS_MSG_TRANSFORMATION_VALIDE(int t);
void BEK_TRNS_P_QL_POSTE_LIBRE(int& poste);
void BEK_TRNS_P_LIBERE_POSTE(int poste);
void BEK_TRNS_P_INIT_TRANSFORMATION();
void BEK_TRNS_P_OUVRIR_TRANSFORMATION(int poste, int t);
void BEK_TRNS_I_P_FERMER_TRANSFORMATION(int t);
void BEK_TRNS_I_P_FX_TRANSFORMATION(int t);
void BEK_TRNS_P_FX_FENETRE(float x1, float x2, float y1, float y2);
void BEK_TRNS_P_FX_CLOTURE(float x1, float x2, float y1, float y2);
// Workstation, state (2 for a number outside 1 to 10, -1 free) and priority
// position of t.
void BEK_TRNS_P_QL_ETAT_TRANSFORMATION(int t, int& poste, int& etat, int& position);
void BEK_TRNS_P_PRIORITE(int position, int& t, int& nombre);
void BEK_TRNS_P_FX_DECOUPAGE(int t);
void BEK_TRNS_I_P_FIN_TRANSFORMATION();
void BEK_TRNS_P_FX_ECHELLE();
void BEK_TRNS_I_P_INIT_AFFICHAGE();
void BEK_TRNS_P_TRANSF_DC_NDC(float x, float y, float& xn, float& yn);
void BEK_TRNS_P_TRANSF_NDC_DC(float xn, float yn, float& x, float& y);
void BEK_TRNS_I_P_QL_PRIORITE(int t, int& position);
void BEK_TRNS_I_P_CHANGER_PRIORITE(int t, int de, int vers);
// The layer's priorities into the kernel's viewport input priorities, the
// current workstation's transformations above transformation 0.
void BEK_TRNS_P_ADAPTE_PRIORITE();
void BEK_TOOL_P_EFFACE_RECTANGLE(int t, float x1, float x2, float y1, float y2);
void BEK_TOOL_P_COORD(float x1, float x2, float y1, float y2, std::array<float, 5>& x, std::array<float, 5>& y);

}  // namespace BEK_TRNS_MOD
