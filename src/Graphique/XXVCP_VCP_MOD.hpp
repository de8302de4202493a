// XXVCP_VCP_MOD: the grammar table of the phasing display command (VISU).
//
// Lines (keyword words of the dictionary):
//   VISU PHASAGE n            choose phasing n                      case 1, ICLE(2) 0
//   VISU ETAT n               choose the phasing saving state n     case 1, ICLE(2) 1
//   VISU ALLER RANG n | DATE t | ETAT n | FIN                        case 2, ICLE(1) 1..4
//   VISU AVANCER [n [RANG] | t JOURS]                                case 2, ICLE(1) 5..7
//   VISU FIN                  leave the display                     case 3
//   VISU CHARG [list | TOUT] [colour]   show load cases             case 4
//   any other word in place of VISU: end, the word left pending      case 5
//   anything else: syntax error                                     case 6
// X(1) the number of the line, X(2) the colour. An empty line writes the
// prompt and reads the next.
#pragma once

#include <cstdint>
#include <vector>

#include "Decode/DEC_GRAMMAIRE_MOD.hpp"

namespace XXVCP_VCP_MOD {

enum CasVcp : int {
  VCP_CAS_CHOISIR = 1, VCP_CAS_AVANCER = 2, VCP_CAS_QUITTER = 3, VCP_CAS_CHARGES = 4, VCP_CAS_AUTRE = 5,
  VCP_CAS_SYNTAXE = 6,
};
inline constexpr int VCP_NB_SEQS = 12;

// The table (its sequence starts and codes) over a working copy of its
// codes put in `travail` (the decoder may write marks in it; this table has
// none to keep from one line to the next).
DEC_GRAMMAIRE_MOD::Grammaire GRAMMAIRE_VCP(std::vector<std::int16_t>& travail);

}  // namespace XXVCP_VCP_MOD
