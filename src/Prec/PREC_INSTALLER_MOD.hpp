// PREC_INSTALLER_MOD: what the cables give the layers below them: their row
// of the decoding state "+j" (the count of entries of the tension-state
// table), their record beside the structure (the tension-state table,
// "+++++++Cb0"), the cable tables read by the result extraction, and the
// phase executor's entry for the cable instructions.
#pragma once

namespace PREC_INSTALLER_MOD {

// Called once at start-up by QOR_INSTALLER_SERVICES.
void PREC_INSTALLER_SERVICES();
// The principal tension-state table emptied (start-up, a new structure).
void PREC_VIDER_ETAT();

}  // namespace PREC_INSTALLER_MOD
