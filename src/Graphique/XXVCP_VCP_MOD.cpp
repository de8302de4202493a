// The grammar table of the phasing display command.
#include "Graphique/XXVCP_VCP_MOD.hpp"

namespace XXVCP_VCP_MOD {
namespace {

const std::int16_t PT_VCP[VCP_NB_SEQS + 1] = {1, 17, 50, 61, 69, 98, 109, 117, 135, 161, 175, 188, 196};

constexpr std::int16_t TAB_VCP[] = {
    // sequence 1, from 1
    -8, 1, 3, 324, -6, 17, -13, -8, 1, 4, -10, -11, -6, 1, -9, 5,
    // sequence 2, from 17
    -8, 2, 6, 272, -1, 2, 0, -6, 50, 261, -1, 2, 1, -6, 50, -13, -8, 4, 3, 90, -6, 161, 320, -6, 69, 321, -6, 117, 3, -9, 3, -15, 6,
    // sequence 3, from 50
    -8, 1, 6, -2, -2, 1, 1, -6, 61, -15, 6,
    // sequence 4, from 61
    -8, 1, 3, -10, -9, 1, -15, 6,
    // sequence 5, from 69
    -8, 4, 6, 322, -1, 1, 1, -6, 98, 260, -1, 1, 2, -6, 98, 261, -1, 1, 3, -6, 98, 3, -1, 1, 4, -6, 109, -15, 6,
    // sequence 6, from 98
    -8, 1, 6, -2, -2, 1, 1, -6, 109, -15, 6,
    // sequence 7, from 109
    -8, 1, 3, -10, -9, 2, -15, 6,
    // sequence 8, from 117
    -8, 1, 6, -10, -1, 1, 5, -9, 2, -13, -8, 1, 3, -2, -6, 135, -15, 6,
    // sequence 9, from 135
    -2, 1, 1, -8, 3, 6, -10, -1, 1, 6, -9, 2, 322, -1, 1, 6, -6, 109, 323, -1, 1, 7, -6, 109, -15, 6,
    // sequence 10, from 161
    -8, 3, 3, -3, -6, 175, 11, -6, 176, -10, -9, 4, -15, 6,
    // sequence 11, from 175
    -3, -8, 1, 6, -2, -2, 2, 1, -6, 188, -13, -6, 188,
    // sequence 12, from 188
    -8, 1, 3, -10, -9, 4, -15, 6,
};

}  // namespace

DEC_GRAMMAIRE_MOD::Grammaire GRAMMAIRE_VCP(std::vector<std::int16_t>& travail) {
  travail.assign(std::begin(TAB_VCP), std::end(TAB_VCP));
  return {PT_VCP, travail};
}

}  // namespace XXVCP_VCP_MOD
