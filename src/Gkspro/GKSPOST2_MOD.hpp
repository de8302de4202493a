// GKSPOST2_MOD: opening a workstation.
//
// GKS_OPEN WORKSTATION: reserves the driver slot of the workstation type
// (loading its description the first time), takes a table entry, calls the
// driver with function code 0 and sizes the workstation viewport from the
// driver's display surface. A driver whose opening records an error other
// than the warning -120 leaves no trace: entry and slot are given back.
#pragma once

namespace GKSPOST2_MOD {

// Procedure 2, state rule 27; errors 24 (already open), 42 (four open), 21
// (connection negative or in use), and those of the driver loading.
void GKS_OUVRIR_POSTE(int id, int connexion, int type);

}  // namespace GKSPOST2_MOD
