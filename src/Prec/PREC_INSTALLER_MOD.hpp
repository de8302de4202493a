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
// The transfer of row 44 of "+j" (sens 0 write, 1 read), installed by
// PREC_INSTALLER_SERVICES: the count of tension-state entries.
bool PREC_RANGEE_CABLES(int sens, int& ier);
// Row 52 (its own sub-entity): the relaxation in equivalent time of heat
// treatment (PREC_ACTION_MOD::PREC_RELAX_TPS_EQ).
bool PREC_RANGEE_RELAX(int sens, int& ier);

}  // namespace PREC_INSTALLER_MOD
