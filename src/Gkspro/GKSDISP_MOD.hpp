// GKSDISP_MOD: the output dispatcher.
//
// Every call from the kernel to a driver goes through one of three routines:
//   GKSX_DISP_P_DISPATCH               a function code to a workstation: the
//       workstation's connection and driver slot become current, the slot is
//       copied into the current-driver area, the display mode is reset to copy,
//       the primitive's colour goes to slot 9 of the colour table, the
//       effective attributes of the code are resolved, and the output module
//       is entered unless an error is pending; then the input data-record
//       files the call left open are closed (the first kept, the second
//       deleted);
//   GKSX_DISP_P_DISPATCH_CELLULES      the same for a cell array, with the
//       matrix as the module's argument and no attribute step;
//   GKSX_DISP_P_DISPATCH_ENTREE_EN_COURS  output made during an input request:
//       to the workstation and driver already current, the request's
//       function code kept.
// Module data: the current workstation (the last one dispatched to).
#pragma once

#include <cstdint>

namespace GKSDISP_MOD {

void GKSX_DISP_P_DISPATCH(int code, int poste);
void GKSX_DISP_P_DISPATCH_CELLULES(int code, int poste, std::int16_t* matrice);
void GKSX_DISP_P_DISPATCH_ENTREE_EN_COURS(int code);
// The workstation last dispatched to (during a request, the request's one).
void GKSX_DISP_P_QL_POSTE_ENTREE_EN_COURS(int& poste);
// The effective attributes of the current function code (GKSDETA_MOD).
void GKSX_DISP_P_FX_ATTRIBUT_PRIM();

}  // namespace GKSDISP_MOD
