// PREC_TENDRECABLES_PHASAGE_MOD: see the header for the contracts.
#include "Prec/PREC_TENDRECABLES_PHASAGE_MOD.hpp"

#include <vector>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PREC_TABPREC_ECRIT_LECT_BD_MOD.hpp"

namespace PREC_TENDRECABLES_PHASAGE_MOD {

namespace {

namespace CE = CHGPHAS_CLASSE_ETAT;

constexpr int MSG_CABLE = 2001;
enum SousCodeCable : int { CAB_NON_DEFINI = 1, CAB_DETENSION_NON_TENDU = 9 };
// Search of the cable store: smallest number at or above the key.
constexpr int RECHERCHE_SUIVANT_OU_EGAL = 2;

int PREC_NON_DISPONIBLE(const char* quoi) {
  int e = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE(quoi, e);
  return 1;
}

// Detension: the cables that are not tensioned are reported and left alone;
// removing the actions of a tensioned one needs the equivalent actions.
int PREC_DETENDRE(std::span<const double> liste) {
  for (const std::int32_t num : PREC_CABLES_INSTRUCTION(liste)) {
    std::int32_t index = 0;
    if (PREC_VERIFIER_DETENSION(CB0_MOD::CB0_PRINCIPAL, num, index) != 0) continue;
    return PREC_NON_DISPONIBLE("detension des cables (actions equivalentes)");
  }
  return 0;
}

}  // namespace

std::vector<std::int32_t> PREC_CABLES_INSTRUCTION(std::span<const double> liste) {
  std::vector<std::int32_t> nums;
  if (!liste.empty()) {
    for (const double v : liste) nums.push_back(static_cast<std::int32_t>(v));
    return nums;
  }
  std::int32_t cle = 1;
  for (;;) {
    std::int32_t num = 0;
    int ier = 0;
    CBL_MOD::CBL_RECHERCH_NUM_BD(num, RECHERCHE_SUIVANT_OU_EGAL, cle, ier);
    if (ier != 0 || num < cle) break;
    nums.push_back(num);
    cle = num + 1;
  }
  return nums;
}

int PREC_VERIFIER_DETENSION(const CB0_MOD::CB0_TABLE& CB0, std::int32_t NUM_CABLE,
                            std::int32_t& index) {
  index = 0;
  CB0_MOD::CB0_CABLE e;
  for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0 && index == 0; ++i) {
    int ier = 0;
    CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, e, i, ier);
    if (ier == 0 && e.NUM_CABLE == NUM_CABLE) index = i;
  }
  int code = 0;
  if (index == 0)
    code = CAB_NON_DEFINI;
  else if (e.ETAT_TENSION == 0)
    code = CAB_DETENSION_NON_TENDU;
  if (code != 0) {
    int s = code;
    QORERR_MOD::QORERR(MSG_CABLE, NUM_CABLE, s);
  }
  return code;
}

void PREC_INSTRUCTION_CABLES(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, double&, int& ier) {
  ier = 0;
  switch (in.mot) {
    case CE::DCX_INJECTER_CABLES:
    case CE::DCX_INJECTER_CABLES_ET:
      PREC_TABPREC_ECRIT_LECT_BD_MOD::PREC_INJECTERCABLES(in.cables, CB0_MOD::CB0_PRINCIPAL, ier);
      return;
    case CE::DCX_DETENDRE:
    case CE::DCX_DETENDRE_ET: ier = PREC_DETENDRE(in.cables); return;
    case CE::DCX_TENDRE_BANC:
    case CE::DCX_TENDRE_BANC_ET:
    case CE::DCX_RELACHER_BANC:
    case CE::DCX_RELACHER_BANC_ET: ier = PREC_NON_DISPONIBLE("tension des cables sur banc"); return;
    default: ier = PREC_NON_DISPONIBLE("mise en tension des cables"); return;
  }
}

}  // namespace PREC_TENDRECABLES_PHASAGE_MOD
