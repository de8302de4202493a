// Grammar tables of the combination folder's commands.
#include "Comb_Charg/CMB_DEC_COMB_CHARG_MOD.hpp"

#include <array>
#include <cstdint>

namespace CMB_DEC_COMB_CHARG_MOD {

namespace {
#include "Comb_Charg/CMB_GRAMMAIRES.inc"
}  // namespace

Grammaire& GRAM_COMB() {
  static Grammaire g(PT_COMB, TAB_COMB);
  return g;
}
Grammaire& GRAM_CTRG() {
  static Grammaire g(PT_CTRG, TAB_CTRG);
  return g;
}
Grammaire& GRAM_ACIERS() {
  static Grammaire g(PT_ACIERS, TAB_ACIERS);
  return g;
}

}  // namespace CMB_DEC_COMB_CHARG_MOD
