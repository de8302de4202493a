// FEU_INSTALLER_MOD: what the fire data answer for the layers below them:
// the fire sections of the bar characteristics command and the per-bar
// table that follows the model's bars, the per-bar table beside the
// structure "+k", the options' row of the decoding state.
//
// A bar's activation works within a fire computation's context: the service
// installed holds one for the program's run (the constants of the perimeter
// sections its bars have had; FEU_VIDER_ETAT forgets them), and while a fire
// case resolves FEU_LIAISON_ACTIVATION has the activations of its runs go
// through the case's own context.
#pragma once

#include <cstdint>
#include <functional>

#include "Memoire/VUES.hpp"

namespace MDL_VOISINS_MOD {
struct MateriauBarre;
}
namespace QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD {
struct FEU_CONTEXTE_CALCUL;
}

namespace FEU_INSTALLER_MOD {
void FEU_INSTALLER_SERVICES();
// The options back to their values at program start (a new run).
void FEU_VIDER_ETAT();

// The fire path of bar `barre`'s activation within computation `contexte`:
// the material of its fire section into m, then its law in the kernel (WB,
// KB) from the section's elastic characteristics, from its stored hot
// characteristics when the option asks for them, or left as the kernel
// holds it while the context's iterations run. Codes: 0; 9 the fire
// section is not stored or its characteristics fail (-9 when their own
// message is said); 6 its material is not stored; the kernel's.
void FEU_ACTIVER_BARRE(QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL& contexte, std::int32_t barre,
                       VUES::VueV WB, VUES::VueK KB, MDL_VOISINS_MOD::MateriauBarre& m, int& code);

// While it lives, the bar activation service (when installed) works within
// `contexte`; then the routine it replaced is back.
class FEU_LIAISON_ACTIVATION {
 public:
  explicit FEU_LIAISON_ACTIVATION(QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL& contexte);
  ~FEU_LIAISON_ACTIVATION();
  FEU_LIAISON_ACTIVATION(const FEU_LIAISON_ACTIVATION&) = delete;
  FEU_LIAISON_ACTIVATION& operator=(const FEU_LIAISON_ACTIVATION&) = delete;

 private:
  std::function<void(std::int32_t, VUES::VueV, VUES::VueK, MDL_VOISINS_MOD::MateriauBarre&, int&)> remplacee_;
};
}  // namespace FEU_INSTALLER_MOD
