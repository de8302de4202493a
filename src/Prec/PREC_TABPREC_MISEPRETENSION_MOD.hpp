// PREC_TABPREC_MISEPRETENSION_MOD: the tension tables of one pre-tensioned
// tendon (a cable whose device has PRETENSION set).
//
// The same tables as a post-tensioned cable (PREC_TABPREC_MISETENSION_MOD,
// whose builder it shares) with a fine cut of the trace, the device's
// instantaneous pre-tension loss deducted from the tensions (and counted in
// PERTE_CUMUL), and the two moments of a tendon: mode 1, on its bed, stores its
// CB1 table with the bed flag; mode 2, the release, reads back the bed tables
// and weights tensions and losses by the transmission coefficients of its bond
// (PREC_PRETENSION_MOD), the removed losses becoming pending variations. A
// release of a tendon never tensioned on its bed is message 1043 and status
// TAB_BANC_NON_TENDU. Callers: pre-tensioning in phases, prestress as a load
// case, the cable listings.
#pragma once

#include "Prec/PREC_TABPREC_MISETENSION_MOD.hpp"

namespace PREC_TABPREC_MISEPRETENSION_MOD {

// Arguments and statuses as PREC_TABPREC_MISETENSION_MOD::PREC_TABPREC_MISETENSION
// (TAB_PRETENSION here: a device without PRETENSION, or at release a bed CB3
// table missing).
void PREC_TABPREC_MISEPRETENSION(int MODE, std::int32_t CAS, bool OK_BARRES, bool OK_COMPLET,
                                 std::int32_t NUM_CABLE, std::int32_t OPTION,
                                 PREC_TABPREC_MISETENSION_MOD::EnteteTension& ENTETE,
                                 CB0_MOD::CB0_TABLE& CB0, CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2,
                                 CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueK KB, int& ier,
                                 std::int32_t& DETAIL, std::optional<double> FACTEUR = std::nullopt,
                                 int TYPE_RESU = 0,
                                 std::optional<std::int32_t> CAS_TABLES = std::nullopt,
                                 const PREC_TABPREC_MISETENSION_MOD::EmpriseStructure* EMPRISE = nullptr);

}  // namespace PREC_TABPREC_MISEPRETENSION_MOD
