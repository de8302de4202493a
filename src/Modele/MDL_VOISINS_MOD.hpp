// MDL_VOISINS_MOD: the services of higher subsystems that the model commands
// call.
//
// The model definition sits below the materials, the phasing, the fire data,
// the prestress, the moving loads and the dynamics, yet its commands call
// some of their routines: the per-bar tables that the structure size command
// sizes, the activation of a bar, the phasing state of the supports, the
// fire section of a bar, the material constants of a bar, and the listings of
// the data-listing command. They are reached through these entries, which the
// start-up fills once with the real routines (and the tests with their own).
// Each entry has the arguments and statuses of the routine it stands for.
//
// An entry left empty means that its owner is not in the program: the
// per-bar tables are then not sized, the fire sections are not defined and
// not found, a listing item lists nothing, a support or bar activation
// through the phasing reports an error.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MDL_VOISINS_MOD {

using VueV = VUES::VueV;
using VueK = VUES::VueK;

// A bar's fire-section record: active flag, fire-section number,
// reinforcement numbers.
struct EnregFeuBarre {
  bool actif = false;
  std::int32_t num_section = 0;
  std::vector<std::int32_t> armatures;
};

// A bar's entry of the per-bar material list: defined flag, material number
// (0: constants of its own), the constants E, Nu, Ro, Temp, and the two values
// that the material update takes as input (the second and third further
// values of the entry).
struct EntreeMatBarre {
  bool definie = false;
  std::int32_t materiau = 0;
  double E = 0, Nu = 0, Ro = 0, Temp = 0;
  double valeur2 = 0, valeur3 = 0;
};

// A listing of the data-listing command: unit, the list of the item (NB
// values), its capacity, the string position and length in CAR (projects),
// the views, status (0 on success).
using Listing = std::function<void(int unite, std::span<const double> liste, std::int32_t capacite,
                                   std::int32_t pos_chaine, std::int32_t lg_chaine, CAR_MOD::TabCar& CAR,
                                   VueV VA, VueK KA, VueV WB, VueV WA, VueK KB, int& ier)>;

struct Voisins {
  // ---- per-bar tables sized by the structure size command -------------------------
  std::function<void()> FEU_TAB_BAR_FIB_VIDER;
  std::function<void(std::int32_t n, int& ier)> FEU_TAB_BAR_FIB_ALLOUER;
  // Makes room for n bars (capacity n + 100 capped by maximum); ier != 0 when
  // memory runs out.
  std::function<void(std::int32_t n, int& ier, std::int32_t maximum)> VEG_LST_BAR_MAT_REALLOUER;
  std::function<void()> VEG_LST_BAR_MAT_VIDER;

  // ---- material constants of a bar (geometry listing) --------------------------------
  // ier 15 when the bar has no entry in the list.
  std::function<void(std::int32_t barre, EntreeMatBarre& e, int& ier)> VEG_LST_BAR_MAT_LIRE_PARAM;
  // Stores E, Nu, Ro, Temp of e into the bar's entry.
  std::function<void(std::int32_t barre, const EntreeMatBarre& e)> VEG_LST_BAR_MAT_FIXER_CONSTANTES;
  // Recomputes the constants of a material from the bar's two update values;
  // ier 2 when the material cannot be read.
  std::function<void(std::int32_t materiau, double valeur3, double valeur2, double& E, double& Nu, double& Ro,
                     double& Temp, int& ier)>
      MAT_MAJ_CONSTANTES_MATERIAU;

  // ---- fire section of a bar (characteristics command) ---------------------------------
  std::function<void(std::int32_t barre, EnregFeuBarre& e)> FEU_LIRE_BAR_SECTION;
  std::function<void(const EnregFeuBarre& e, std::int32_t barre, int& ier)> FEU_FIXER_BAR_SECTION;
  std::function<void(std::int32_t barre, int& ier)> FEU_TAB_BAR_FIB_ECRIRE_EN_BD;
  // The two sizes of fire section `num`; ier != 0 when it is not stored.
  std::function<void(std::int32_t num, double& taille1, double& taille2, int& ier)> SEC_TAILLES_SECTION;
  // ier != 0 when reinforcement layout `num` is not stored.
  std::function<void(std::int32_t num, int& ier)> ARM_ARMATURE_RECHERCHE;

  // ---- activation and the phasing state ---------------------------------------------
  // Activates bar `barre` (internal number) at decoding time: checks its
  // nodes, loads its characteristics; erreur true after a message.
  std::function<void(std::int32_t barre, VueV WB, VueK KB, bool& erreur)> CHGPHAS_ACTIVER_BARRE;
  // Activates support `appui` (model flag and kernel) when its node is
  // defined and active; erreur true after message 2011.
  std::function<void(std::int32_t appui, VueK KB, bool& erreur)> CHGPHAS_ACTIVER_APPUI;
  // Switch true: deactivates an active support (kernel, phasing state, model
  // flag). Switch false: applies minus its cumulated reaction as a load on its
  // node and zeroes that reaction. erreur true after a message.
  std::function<void(bool interrupteur, std::int32_t appui, VueV WB, VueV VB, VueK KB, bool& erreur)>
      PHAS_DESACTIVER_APPUI;
  // The cumulated displacement of the support's node becomes its imposed
  // displacement in the phasing state; ier 1 when the support is inactive.
  std::function<void(std::int32_t appui, VueV VB, VueK KB, int& ier)> INITIALISATION_APPUI_AVVERINAGE;
  // Phasing state of a support (reactions, imposed displacements) or of a
  // node (displacements), NDL reals: option 0 read, 1 store, 2 add.
  std::function<void(int option, std::int32_t appui, std::span<double> v, VueV VB, int& ier)>
      PHAS_GERE_REACTIONS_APPUI;
  std::function<void(int option, std::int32_t appui, std::span<double> v, VueV VB, int& ier)>
      PHAS_GERE_DEPLAS_IMPOSES_APPUI;
  std::function<void(int option, std::int32_t noeud, std::span<double> v, VueV VB, int& ier)>
      PHAS_GERE_DEPLA_NOEUD;

  // ---- listings of the data-listing command ------------------------------------------
  Listing CHG_LISTER_DONNEESCHARGE;          // load cases (item 90)
  Listing SURCH_LISTER_SURCH;                // moving loads (111, 112, 126, 125)
  Listing MDL_LISTER_CTRG;                   // generalised stresses (154)
  Listing PREC_LISTER_CABLES_PRECONTRAINTE;  // cables and devices (225, 233)
  Listing MAT_LISTER_MATERIAU;               // materials (259)
  Listing VEZO_LISTER_DONNEESFEU;            // fire sections and exposures (100, 608)
  Listing VEZO_LISTER_ARMATURE;              // fire steels and rebars (214, 204)
  Listing PHAS_LISTER_DONNEESPHAS;           // phasings (272)
  Listing MDL_LISTER_MASSE;                  // masses (510)
  Listing MDL_LISTER_AMORTISSEMENT;          // damping (516)
  Listing MDL_LISTER_SPECTRE;                // spectra (515)
  Listing MDL_LISTER_HISTO;                  // accelerograms (526)
};

// The entries in use.
inline Voisins VOISINS;

}  // namespace MDL_VOISINS_MOD
