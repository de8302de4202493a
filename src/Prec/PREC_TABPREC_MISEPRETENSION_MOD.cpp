// PREC_TABPREC_MISEPRETENSION_MOD: see the header for the contract.
#include "Prec/PREC_TABPREC_MISEPRETENSION_MOD.hpp"

namespace PREC_TABPREC_MISEPRETENSION_MOD {

void PREC_TABPREC_MISEPRETENSION(int MODE, std::int32_t CAS, bool OK_BARRES, bool OK_COMPLET,
                                 std::int32_t NUM_CABLE, std::int32_t OPTION,
                                 PREC_TABPREC_MISETENSION_MOD::EnteteTension& ENTETE,
                                 CB0_MOD::CB0_TABLE& CB0, CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2,
                                 CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueK KB, int& ier,
                                 std::int32_t& DETAIL, std::optional<double> FACTEUR,
                                 int TYPE_RESU, std::optional<std::int32_t> CAS_TABLES,
                                 const PREC_TABPREC_MISETENSION_MOD::EmpriseStructure* EMPRISE) {
  namespace PT = PREC_TABPREC_MISETENSION_MOD;
  PT::PREC_TABPREC_CONSTRUIRE(PT::Precontrainte::PRE, MODE, CAS, OK_BARRES, OK_COMPLET, NUM_CABLE,
                              OPTION, ENTETE, CB0, cb1, cb2, cb3, WB, KB, ier, DETAIL, FACTEUR,
                              TYPE_RESU, CAS_TABLES, EMPRISE);
}

}  // namespace PREC_TABPREC_MISEPRETENSION_MOD
