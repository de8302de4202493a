// GKSMODS_MOD: what the file and plotter drivers share (output modules 2
// PostScript, 7 DXF and the plotter languages).
//
// A driver keeps the state of each open workstation in a slot (1 to its
// number of slots). The slot bookkeeping is the same for all of them:
//   - selection, before every call with a function code above 0: when the
//     workstation addressed (the exchange area's current workstation) is not
//     the one whose slot is current, the slot holding it becomes current;
//     the queries (negative codes) and the open leave the current slot alone;
//   - open: the first open of the run empties the list; with every slot taken
//     GKS error 42 is recorded and nothing is opened; otherwise the first
//     free slot takes the workstation and becomes current;
//   - close: the current slot is freed.
// Also here: the one entry of every driver over its table of routines, the
// driver parameters of the call (ENTIER, REEL, CHAINE of the current-driver
// area), the output line on the workstation's connection unit, the spool
// files, the pens of the pen plotters (colour tables, nearest pen, moves in
// pieces of at most 32767 units), the walks of the polyline buffer and of
// the vertices of the polygons a plotter fills, the plotters' table of
// routines and the driver sub-files.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSMODS_MOD {

// The slot bookkeeping of one driver.
struct Postes {
  explicit Postes(int n) : LISTE_POSTE(std::size_t(n) + 1, 0) {}
  std::vector<int> LISTE_POSTE;  // [1..n] workstation held by each slot, 0 free
  int POSTE_COURANT = 0;         // workstation whose slot is current, 0 none
  int INDICE_POSTE = 1;          // the current slot
  int NB_POSTES = 0;             // workstations now open
  bool PREMIER_APPEL = true;
  int NB_FENTES() const { return int(LISTE_POSTE.size()) - 1; }
  // The current slot, kept within 1..NB_FENTES() for the drivers' tables.
  int FENTE_COURANTE() const { return std::clamp(INDICE_POSTE, 1, NB_FENTES()); }
};

// The selection of the slot of the workstation addressed (codes above 0).
void GKSX_MODS_P_SELECTE(Postes& p);
// The open's bookkeeping: the slot taken (now current), or 0 when every slot
// is taken (error 42 recorded). premier is set when this was the first open
// of the run, for the drivers' own one-time set-up.
int GKSX_MODS_F_PRENDRE_FENTE(Postes& p, bool& premier);
// The close's bookkeeping: the current slot freed.
void GKSX_MODS_P_LIBERER_FENTE(Postes& p);

// The entry of a driver: its slots (nullptr for a driver with one shared
// state), its class, its routines for the function codes (nullptr: the code
// does nothing) and its primitive routine and capability table, to which
// the software rendering hands codes 4 to 9 and 11. Every call: the slot
// selection, then the one branch of the function code; presence answers 1,
// category 2; codes 3, -5, 10 and 12 to 16 do nothing. An open that records
// an error other than the drivers' warning is refused by the kernel, which
// will never close it: the slot it took is freed again (and the driver's
// abandon routine run), so that the driver keeps no workstation the kernel
// does not know.
struct Pilote {
  Postes* POSTES;
  int CLASSE;
  void (*QL_COULEUR_PRED)();
  void (*OUVRIR)();
  void (*FERMER)();
  void (*EFFACER)();
  void (*QL_COULEUR)();
  void (*FX_COULEUR)();
  GKSNCOOR_MOD::Primitive PRIMITIVE;
  const GKSNCOOR_MOD::Capacites* CAPA;
  // Undoes what an open refused by the kernel left (a spool file); may be
  // nullptr.
  void (*ABANDONNER)() = nullptr;
};
void GKSX_MODS_P_MODULE_SORTIE(const Pilote& p);

// Makes each line of the polyline buffer current in turn and draws it with
// the argument (the outlines of a hollow fill area).
void GKSX_MODS_P_CHAQUE_LIGNE(void (*tracer)(int), int argument);
// Hands each point of the current buffer line, in order, to the argument
// (the dots of a polymarker).
void GKSX_MODS_P_CHAQUE_POINT(void (*point)(float x, float y));

// Draws the segments of the current buffer line, point to point, each from
// the unclipped previous point; closed, also from the last point back to the
// first (from a one-point line to itself).
void GKSX_MODS_P_SEGMENTS_LIGNE(void (*tracer)(float x1, float y1, float x2, float y2), bool fermee);
// The vertices of a fill area that a plotter fills itself (primitive codes
// 12 to 14), handed one a call by the kernel's clipping: step 0 the start of
// the area, 1 the first vertex of a contour, 2 the next, 3 the end with the
// closing point. The walk keeps the last vertex, the edges of the contour in
// progress and the contours done (-1 before the area's first edge), skips a
// vertex equal to the last one, and calls the plotter's actions:
//   DEBUT()                  at step 0 (nullptr: nothing);
//   PREMIERE_ARETE(p, x, y)  a contour's first edge leaves (x, y), p for
//                            the area's first contour;
//   SOMMET(x, y)             the edge to (x, y); the closing edge too, when
//                            the closing point is not the last vertex;
//   FIN_CONTOUR(fin, x, y)   a contour of at least one edge ends at (x, y),
//                            at the next first vertex or at the end (fin);
//   FIN_SURFACE()            the end of an area with such a contour.
struct Sommets {
  std::array<float, 2> DERNIER_POINT{};
  int NB_ARETES = 0, NB_CONTOURS = -1;
};
struct ActionsSommets {
  void (*DEBUT)();
  void (*PREMIERE_ARETE)(bool premier, float x, float y);
  void (*SOMMET)(float x, float y);
  void (*FIN_CONTOUR)(bool fin, float x, float y);
  void (*FIN_SURFACE)();
};
void GKSX_MODS_P_SOMMETS(Sommets& s, const ActionsSommets& a);

// Widens the kernel's clipping rectangle by the line's width (scale factor
// times nominal width) on each side, so that the driver does not cut a wide
// line where the device clips it exactly.
void GKSX_MODS_P_MARGE_TRAIT();

// A capability table with the entries given true.
GKSNCOOR_MOD::Capacites GKSX_MODS_F_CAPACITES(std::initializer_list<int> codes);

// A driver's routines by primitive code (1 to 36), and the call-back that
// runs the routine of a code (a code without one does nothing).
using Routines = std::array<void (*)(), 37>;
Routines GKSX_MODS_F_ROUTINES(std::initializer_list<std::pair<int, void (*)()>> r);
void GKSX_MODS_P_PRIMITIVE(const Routines& r, int code);

// The routines of a plotter that fills its own polygons: the segment, the
// polyline (plain, thick, styled or both), the outlines of a hollow area
// (plain or thick), the vertices of a solid, pattern or hatched area, the
// dots and the attributes.
Routines GKSX_MODS_F_ROUTINES_TRACEUR(void (*segment)(), void (*ligne)(), void (*contours)(), void (*sommets)(),
                                      void (*points)(), void (*attributs)());

// Text k of the driver's description, a sub-file, open on the sub-file unit
// while the object lives (closed with it); OUVERT() false when it could not
// be opened (the drivers' status -101).
class SousFichier {
 public:
  explicit SousFichier(int k);
  ~SousFichier();
  SousFichier(const SousFichier&) = delete;
  SousFichier& operator=(const SousFichier&) = delete;
  bool OUVERT() const { return ouvert_; }
  int UNITE() const { return unite_; }

 private:
  int unite_ = 0;
  bool ouvert_ = false;
};

// Driver parameters of the call.
int ENTIER(int k);
float REEL(int k);
// Text k without its trailing blanks.
std::string CHAINE(int k);

// Nearest integer, halves away from zero, in single precision.
int NINT(float v);

// One line on the workstation's connection unit (the file the caller opened).
void ECRIRE_LIGNE(std::string_view ligne);
// A short output line (at most 63 characters) formatted as by printf.
std::string FORMAT_LIGNE(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The colour index of the primitive in the attribute table (its colour number
// clamped to 0..12).
int GKSX_MODS_F_COULEUR_PRIM();

// The spool of a driver that writes its drawing after a header known only
// at the end: a new file "<prefix>XXXXXX" made exclusively (mkstemp) in the
// graphics library's temporary directory; nullptr when none can be made.
std::FILE* GKSX_MODS_F_CREER_SPOOL(std::string_view prefixe, std::string& nom);
// One line into the spool.
void GKSX_MODS_P_ECRIRE_SPOOL(std::FILE* spool, std::string_view ligne);
// Copies the spool's lines (trailing blanks cut, empty lines dropped) to the
// connection unit when asked, then closes and removes it.
void GKSX_MODS_P_FERMER_SPOOL(std::FILE*& spool, std::string& nom, bool copier);

// Pen plotters' units: the nearest integer to x times s, reached by steps of
// at most 32767 (the plotters' single-precision rounding); beyond 1E9 units,
// infinite or undefined, held at +-1E9 (an undefined point at 0).
int GKSX_MODS_F_ARONDI_PLUME(float x, float s);
// A relative move of (dx, dy) units cut into nearly equal steps of at most
// 32767 along either axis, the remainder on the last steps.
std::vector<std::array<int, 2>> GKSX_MODS_F_PAS_PLUME(int dx, int dy);

// The pen of a plotter (HPGL, HP-GL/2): the remembered drawing position (DC,
// compared exactly with the primitives' points) and the second letter of
// the next move ("U" up, "D" down).
struct Plume {
  float X_COURANT = 0, Y_COURANT = 0;
  char COMMANDE = 'U';
};
using Deplacer = void (*)(float x, float y);
// The segment of the exchange area: drawn backwards when it ends where the
// pen stands, else after a pen-up move to its start when the pen is elsewhere.
void GKSX_MODS_P_SEGMENT_PLUME(Plume& p, Deplacer deplacer);
// A dot (a pen-up move, a zero pen-down move) at each point of the current
// buffer line that differs from the position held at entry; the position
// then becomes the last point.
void GKSX_MODS_P_MARQUES_PLUME(Plume& p, Deplacer deplacer);

// The pen colours of a pen plotter (HPGL, BGL): per slot, 16 colour indexes
// (the representation as set, 0 to 1, and the entry realising each) and the
// entries of the colour file (text 1 of the description): one free-format
// record per entry, red green blue (0 to 255), pen number, pen width (DC).
// A value out of range is clamped (status -106); a missing entry -106; the
// file not opened -101.
struct CouleursPlumes {
  CouleursPlumes(int fentes, int plume_max) : PLUME_MAX(plume_max), T(std::size_t(fentes) + 1) {}
  struct Table {
    std::array<float, 16> ROUGE{}, VERT{}, BLEU{};
    std::array<int, 32> ROUGE_E{}, VERT_E{}, BLEU_E{};  // entries 0..31, 0 to 255
    std::array<int, 32> PLUME{};
    std::array<float, 32> EPAISSEUR{};
    std::array<int, 16> ENTREE{};  // colour index -> entry
  };
  int PLUME_MAX;
  std::vector<Table> T;
};
// Loads the whole colour file into the slot (index < 0), or returns entry
// index in r, v, b (0 to 255) without changing any table.
int GKSX_MODS_F_CHARGE_COULEUR(CouleursPlumes& c, int fente, int index, int& r, int& v, int& b);
// The entry nearest to a colour (squared distance in RGB, ties to the lower
// entry) realises the colour index; it also takes that entry's pen width.
void GKSX_MODS_P_COULEUR_PROCHE(CouleursPlumes& c, int fente, int index, float r, float v, float b);
// Function codes 19 (set), 18 (enquire) and -4 (predefined) on the tables.
void GKSX_MODS_P_FX_COULEUR_PLUME(CouleursPlumes& c, int fente);
void GKSX_MODS_P_QL_COULEUR_PLUME(const CouleursPlumes& c, int fente);
void GKSX_MODS_P_QL_COULEUR_PRED_PLUME(CouleursPlumes& c, int fente);

}  // namespace GKSMODS_MOD
