// GKSASF_MOD: the aspect source flags (see the header).
#include "Gkspro/GKSASF_MOD.hpp"

#include "Gkspro/GKSLIGN_MOD.hpp"
#include "Gkspro/GKSMARQ_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSTEXT_MOD.hpp"

namespace GKSASF_MOD {

void GKS_FX_INDICATEURS_ASPECT(const Indicateurs& L) {
  if (!GKSMSG_MOD::GKSX_MSG_FIXER(GKSMSG_MOD::PROC_INDICATEURS_ASPECT, true, 0)) return;
  GKSLIGN_MOD::GKSX_LIGN_P_FX_ASPECT_LIGNE(L[0], L[1], L[2]);
  GKSMARQ_MOD::GKSX_MARQ_P_FX_ASPECT_MARQUE(L[3], L[4], L[5]);
  GKSTEXT_MOD::GKSX_TEXT_P_FX_ASPECT_TEXTE({L[6], L[7], L[8], L[9]});
  GKSPGON_MOD::GKSX_PGON_P_FX_ASPECT_POLYGONE(L[10], L[11], L[12]);
}

void GKS_QL_INDICATEURS_ASPECT(int& erreur, Indicateurs& L) {
  if (GKSMSG_MOD::GKSX_MSG_ENQUETE_OUVERT()) {
    GKSLIGN_MOD::GKSX_LIGN_P_QL_ASPECT_LIGNE(L[0], L[1], L[2]);
    GKSMARQ_MOD::GKSX_MARQ_P_QL_ASPECT_MARQUE(L[3], L[4], L[5]);
    std::array<int, 4> t{};
    GKSTEXT_MOD::GKSX_TEXT_P_QL_ASPECT_TEXTE(t);
    for (int k = 0; k < 4; ++k) L[std::size_t(6 + k)] = t[std::size_t(k)];
    GKSPGON_MOD::GKSX_PGON_P_QL_ASPECT_POLYGONE(L[10], L[11], L[12]);
  }
  erreur = GKSMSG_MOD::F_ERREUR_GKS();
}

}  // namespace GKSASF_MOD
