// GKSENTREE_MOD: what the kernel asks of the logical input devices.
//
// The input devices (locator, stroke, valuator, choice, string, in request
// mode, run inside the screen driver) are built on the kernel; the kernel
// calls them at a few points: at GKS opening (their tables and the echo
// engine), at the closing of a workstation (its devices and data-record
// files), for output drawn during a locator or stroke request (the clipping
// rectangle narrowed to the echo area), and when it resolves the echo
// attributes of a request (echo switch, echo type and area, the class's
// initial attributes). Those services are entries installed by the input
// devices; until they are, the kernel's calls find no device: the
// initialisations and releases have nothing to do, and the echo enquiries
// answer for an entry number 0 (outputs left unset).
//
// Module data: the installed entries, the input attribute record of the request in progress and the
// two data-record file slots of the buffered-file layer that the dispatcher
// closes after each driver call (a record file, and the index of its strings,
// whose name is already gone).
#pragma once

#include <array>

namespace GKSENTREE_MOD {

// The input attribute record of the request in progress: stored by the
// request before its driver call (entry, class, device) and completed by the
// echo step of the effective attributes.
struct AttributsEntree {
  int NUM_ENTREE = 0;        // input entry number (0: none)
  int CLASSE = 0;            // 1 locator .. 6 string
  int NUM_APPAREIL = 0;      // logical device number
  int POSITION = 0;          // position of the device on the driver
  int NB_PHYSIQUE = 0;       // physical devices behind it
  bool ECHO = false;         // echo switch on
  int TYPE_ECHO = 0;
  std::array<float, 4> ZONE_ECHO{};  // xmin, xmax, ymin, ymax
};
extern AttributsEntree GKSX_ATRIN_G;

// Data-record files of the buffered-file layer left open by a driver call
// (slot numbers, 0 when none).
extern int FIC_ENREG_ENTREE;
extern int FIC_ENREG_SCRATCH;

// The entries the input devices install.
struct Services {
  void (*INIT_ENTREE)() = nullptr;                      // device tables at GKS opening
  void (*INIT_ECHO_SOFT)() = nullptr;                   // software echo engine at GKS opening
  void (*LIBERE_ENTREE)(int poste) = nullptr;           // devices of a closed workstation
  void (*FX_CLOTURE_ENTREE_POINT_LIGNE)() = nullptr;    // clip to the echo area of a request
  void (*QL_ECHO)(int classe, int entree, int& echo) = nullptr;
  void (*QL_ZONE_ECHO)(int classe, int entree, int& type, std::array<float, 4>& zone) = nullptr;
  // Initial attributes of the class of the request (1 locator, 2 stroke,
  // 3 valuator, 4 choice, 6 string) into the record and the colour table.
  void (*QL_ATTRIBUT_ENTREE)(int classe, AttributsEntree& a, std::array<int, 13>& couleurs) = nullptr;
};
void GKSENTREE_INSTALLER(const Services& s);

// The kernel's calls.
void GKSX_ENINI_P_INIT_ENTREE();
void GKSX_ENUNI_P_INIT_ECHO_SOFT();
void GKSX_ENINI_P_LIBERE_ENTREE(int poste);
void GKSX_ENUNI_P_FX_CLOTURE_ENTREE_POINT_LIGNE();
void GKSX_ENINI_P_QL_ECHO(int classe, int entree, int& echo);
void GKSX_ENINI_P_QL_ZONE_ECHO(int classe, int entree, int& type, std::array<float, 4>& zone);
void GKSX_ENINI_P_QL_ATTRIBUT_ENTREE(int classe, AttributsEntree& a, std::array<int, 13>& couleurs);

}  // namespace GKSENTREE_MOD
