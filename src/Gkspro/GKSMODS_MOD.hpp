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
// Also here: the driver parameters of the call (ENTIER, REEL, CHAINE of the
// current-driver area), the module queries and the one output line on the
// workstation's connection unit.
#pragma once

#include <array>
#include <string>
#include <string_view>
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
};

// The selection of the slot of the workstation addressed (codes above 0).
void GKSX_MODS_P_SELECTE(Postes& p);
// The open's bookkeeping: the slot taken (now current), or 0 when every slot
// is taken (error 42 recorded). premier is set when this was the first open
// of the run, for the drivers' own one-time set-up.
int GKSX_MODS_F_PRENDRE_FENTE(Postes& p, bool& premier);
// The close's bookkeeping: the current slot freed.
void GKSX_MODS_P_LIBERER_FENTE(Postes& p);

// Function codes -3, -2, -1: presence 1, the class given, category 2. True
// when the code was one of them.
bool GKSX_MODS_F_QUERIES(int code, int classe);

// Driver parameters of the call.
int ENTIER(int k);
float REEL(int k);
// Text k without its trailing blanks.
std::string CHAINE(int k);

// Nearest integer, halves away from zero, in single precision.
int NINT(float v);

// One line on the workstation's connection unit (the file the caller opened).
void ECRIRE_LIGNE(std::string_view ligne);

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
    std::array<int, 16> ENTREE{};                       // colour index -> entry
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
