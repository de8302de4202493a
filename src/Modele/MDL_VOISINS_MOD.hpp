// MDL_VOISINS_MOD: the services of higher subsystems that the model commands
// call, and the owners of per-bar data that follow the model's bars.
//
// The model definition sits below the materials, the phasing and the fire
// data, yet its commands call some of their routines: the activation of a bar
// or a support through the phasing and the phasing state of the supports;
// the fire section of a bar given in the characteristics command; the
// material constants of each bar for the geometry listing. They are reached
// through the entries of VOISINS(), which each owner's installer fills at
// start-up (the tests install their own). Each entry has the arguments and
// statuses of the routine it stands for; an entry whose owner is not in the
// program answers message 2190 ("... non disponible dans cette version") and
// a failure (ier QORERR_NON_DISPONIBLE, erreur true).
//
// Owners of per-bar tables (the fire sections, the per-bar materials)
// subscribe with MDL_ABONNER_BARRES: the structure size command has them
// sized, the release of the model has them emptied, and a characteristics
// block without fire data has the bar's fire section cleared. With no
// subscriber there is no such table: nothing to do.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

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

// A bar's material data as the activation of bars reads and stores them:
// material number (0: constants of its own), Young's modulus, Poisson's
// ratio, unit weight, coefficient of thermal expansion, the date the bar was
// activated (cast) and the age of its concrete then (-100000001: no age).
struct MateriauBarre {
  std::int32_t materiau = 0;
  double E = 0, Nu = 0, Ro = 0, Temp = 0, date = 0, age = 0;
};

template <class S>
using Entree = QOR_ENTREE_MOD::Entree<S>;

struct Voisins {
  // ---- activation and the phasing state ---------------------------------------------
  // Activates bar `barre` (internal number) at decoding time, material only:
  // checks its nodes, updates its material entry; erreur true after a message.
  Entree<void(std::int32_t barre, VueV WB, VueK KB, bool& erreur)> CHGPHAS_ACTIVER_BARRE;
  // Activates support `appui` (model flag and kernel) when its node is
  // defined and active; erreur true after message 2011.
  Entree<void(std::int32_t appui, VueK KB, bool& erreur)> CHGPHAS_ACTIVER_APPUI;
  // Switch true: deactivates an active support (kernel, phasing state, model
  // flag). Switch false: applies minus its cumulated reaction as a load on its
  // node and zeroes that reaction. erreur true after a message.
  Entree<void(bool interrupteur, std::int32_t appui, VueV WB, VueV VB, VueK KB, bool& erreur)>
      PHAS_DESACTIVER_APPUI;
  // The cumulated displacement of the support's node becomes its imposed
  // displacement in the phasing state; ier 1 when the support is inactive.
  Entree<void(std::int32_t appui, VueV VB, VueK KB, int& ier)> INITIALISATION_APPUI_AVVERINAGE;
  // Phasing state of a support (reactions, imposed displacements) or of a
  // node (displacements), NDL reals: option 0 read, 1 store, 2 add.
  Entree<void(int option, std::int32_t appui, std::span<double> v, VueV VB, int& ier)> PHAS_GERE_REACTIONS_APPUI;
  Entree<void(int option, std::int32_t appui, std::span<double> v, VueV VB, int& ier)>
      PHAS_GERE_DEPLAS_IMPOSES_APPUI;
  Entree<void(int option, std::int32_t noeud, std::span<double> v, VueV VB, int& ier)> PHAS_GERE_DEPLA_NOEUD;

  // ---- material constants of a bar (geometry listing) --------------------------------
  // ier 15 when the bar has no entry in the list.
  Entree<void(std::int32_t barre, EntreeMatBarre& e, int& ier)> VEG_LST_BAR_MAT_LIRE_PARAM;
  // Stores E, Nu, Ro, Temp of e into the bar's entry (no status).
  Entree<void(std::int32_t barre, const EntreeMatBarre& e)> VEG_LST_BAR_MAT_FIXER_CONSTANTES;
  // Recomputes the constants of a material from the bar's two update values;
  // ier 2 when the material cannot be read.
  Entree<void(std::int32_t materiau, double valeur3, double valeur2, double& E, double& Nu, double& Ro, double& Temp,
              int& ier)>
      MAT_MAJ_CONSTANTES_MATERIAU;
  // The name of the unit of the modulus the material gives ("MPa", "t/m2",
  // "kN/m2"; "" in the data's units).
  Entree<void(std::int32_t materiau, std::string& unite)> MAT_UNITE_MODULE;

  // ---- materials at a date (activation of bars, load cases and phasing) ---------------------
  // The material data of bar `barre` (internal number) in the per-bar list:
  // mode 0 reads them, any other mode stores them. ier 1 for bar 0, 2 on a
  // read and 4 on a store when the bar has no material assigned, 15 for a bar
  // outside the list.
  Entree<void(int mode, std::int32_t barre, MateriauBarre& m, int& ier)> MAT_LECT_MATERIAU_BAR;
  // Loads every stored material into the table of the phasing (counted,
  // sized, read in increasing number); ier 0, or 2 on a database failure.
  Entree<void(int& ier)> MAT_TAB_PHASAGE_CHARGER;
  // Empties the table of the phasing.
  Entree<void()> MAT_TAB_PHASAGE_VIDER;
  // Young's modulus of material `materiau` of the phasing's table at the age
  // `age` of a concrete activated at the age `age_ref` (days; -100000001:
  // undefined), with its Poisson's ratio, unit weight and coefficient of
  // thermal expansion, and its shrinkage and creep law codes (0: none). ier
  // 2 when the material is not in the table, else the modulus law's status.
  Entree<void(std::int32_t materiau, double age, double age_ref, double& E, double& Nu, double& Ro, double& Temp,
              int& loi_retrait, int& loi_fluage, int& ier)>
      MAT_MODULE_PHASAGE;

  // ---- fire section of a bar (characteristics command, fire data given) ---------------
  Entree<void(std::int32_t barre, EnregFeuBarre& e)> FEU_LIRE_BAR_SECTION;
  Entree<void(const EnregFeuBarre& e, std::int32_t barre, int& ier)> FEU_FIXER_BAR_SECTION;
  Entree<void(std::int32_t barre, int& ier)> FEU_TAB_BAR_FIB_ECRIRE_EN_BD;
  // The sizes of fire section `num` along the bar's y and z (for the current
  // problem type); ier != 0 when it is not stored.
  Entree<void(std::int32_t num, double& taille1, double& taille2, int& ier)> SEC_TAILLES_SECTION;
  // ier != 0 when reinforcement layout `num` is not stored.
  Entree<void(std::int32_t num, int& ier)> ARM_ARMATURE_RECHERCHE;
  // The fire path of the activation of fire bar `barre` (internal number):
  // the material of its fire section into m (no age), and the bar's section
  // law in the kernel from the section (or its stored hot characteristics;
  // kept as the kernel holds it while a fire case iterates), its moduli
  // those the kernel holds. code 0, 6 (material), 9 (section), 10
  // (characteristics), or the kernel facade's; the negative of a code when
  // the failure's own message is already said.
  Entree<void(std::int32_t barre, VueV WB, VueK KB, MateriauBarre& m, int& code)> FEU_ACTIVER_BARRE;
  // The section law fire bar `barre` (internal number) computes with, as its
  // activation puts it in the kernel, into `loi`, the kernel left as it is:
  // for the geometry listing. code as FEU_ACTIVER_BARRE's.
  Entree<void(std::int32_t barre, VueV WB, VueK KB, MDL_MODELE_MOD::LoiBarre& loi, int& code)> FEU_LOI_BARRE;

  // ---- the kernel's structure made anew (structure size command) ----------------------
  // The kernel's structure made anew with the model's maxima, larger than its
  // own, every object defined kept (through the structure record of the
  // base). erreur true after a message; the model's maxima are then those of
  // the kernel's structure, kept as it was.
  Entree<void(VueV VA, VueK KA, VueV WB, VueK KB, bool& erreur)> BD_RECONSTRUIRE_STRUCTURE;
};

// The entries in use.
Voisins& VOISINS();
// Every entry back to its absent answer (tests).
void MDL_VOISINS_DESINSTALLER();
// The names of the entries no owner has installed.
std::vector<const char*> MDL_VOISINS_ABSENTS();

// ---- owners of per-bar tables ------------------------------------------------------------
struct AbonneBarres {
  // The structure size command: room for nb_barres_max bars, emptied; ier
  // non-zero when memory runs out.
  std::function<void(std::int32_t nb_barres_max, int& ier)> DIMENSIONNER;
  // The model is released.
  std::function<void()> VIDER;
  // Characteristics given to bar `barre` without fire data: its own data of
  // that kind are cleared.
  std::function<void(std::int32_t barre, int& ier)> CARACTERISTIQUES_SANS_FEU;
};
void MDL_ABONNER_BARRES(AbonneBarres a);
const std::vector<AbonneBarres>& MDL_ABONNES_BARRES();
// No subscriber (tests).
void MDL_ABONNES_BARRES_VIDER();

}  // namespace MDL_VOISINS_MOD
