// QOR_DZ1_RESOL: the critical modes on the shared eigen solvers (see the
// header).
#include "DZ_Critique/QOR_DZ1_RESOL.hpp"

#include <algorithm>

#include "Edition/QORERR_MOD.hpp"

namespace QOR_DZ1_RESOL {

namespace {

// Message 3014 with the status that chooses its words (the message routine
// gives the status back as 0).
void DZ1_MESSAGE(int param, int valeur) {
  QORERR_MOD::QORERR_SIGNALER(DZ1_MSG_CRITIQUE, param, valeur);
}

}  // namespace

QOR_D1_RESOL::Operateurs DZ1_OPERATEURS_NOYAU(VUES::VueK KB, VUES::VueV WB, bool& indefinie,
                                              bool compressions_seules) {
  // A negative pivot: K - KG(N_fix) is indefinite, the fixed load is beyond
  // buckling and no critical coefficient of the variable part means
  // anything.
  QOR_D1_RESOL::Operateurs op = QOR_D1_RESOL::QOR_D1_OPERATEURS_NOYAU(KB, WB, true, &indefinie);
  op.m_positive = compressions_seules;
  return op;
}

void QOR_DZ1_CALCUL_MODES_CRITIQUES(const QOR_D1_RESOL::Operateurs& op, int methode, int nb_modes,
                                    std::span<const double> depart, Resultats& res, int& ier) {
  ier = DZ1_OK;
  res = Resultats{};
  if (op.nb_masse_non_nul <= 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_SANS_COMPRESSION, 1, MSG_SANS_COMPRESSION);
    ier = DZ1_SANS_COMPRESSION;
    return;
  }
  QORERR_MOD::QORERR_ECRIRE_CANAUX(methode == METHODE_INVERSE ? "   Methode Iteration Inverse "
                                                              : "   Methode sous Espace ");
  QOR_D1_RESOL::Parametres par;  // no cut-off, no ratio target
  par.itmax = 50;
  QOR_D1_RESOL::Modes modes;
  if (methode == METHODE_INVERSE)
    QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_INVERSE(op, par, nb_modes, depart, modes, ier);
  else
    QOR_D1_RESOL::QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, nb_modes, depart, modes, ier);
  if (ier != 0) {
    DZ1_MESSAGE(1, 2);
    ier = DZ1_RESOLUTION_IMPOSSIBLE;
    return;
  }
  if (modes.avertissement == QOR_D1_RESOL::D1_INSTABLE) DZ1_MESSAGE(3, 2);
  if (modes.avertissement == QOR_D1_RESOL::D1_NON_CONVERGENCE) DZ1_MESSAGE(2, std::max(modes.mode_avertissement, 1));
  const int nb = std::min(modes.nb_mode_calc, nb_modes);
  // A mode whose residual did not meet the test: neither it nor the modes
  // after it are listed.
  if (modes.mode_non_converge > 0)
    QORERR_MOD::QORERR_SIGNALER(DZ1_MSG_CRITIQUE, QOR_D1_RESOL::D1_MSG_NON_CONVERGE, modes.mode_non_converge,
                                QOR_D1_RESOL::D1_TEXTE_RESIDU(modes.residu_non_converge));
  if (nb < nb_modes) DZ1_MESSAGE(4, nb);
  const std::size_t n = std::size_t(op.ndof), k = std::size_t(std::max(nb, 0));
  res.NB_MODES_OBTENUS = nb;
  res.KG_MODALE_TOTALE = modes.mtot;
  res.TAB_VR_PHI.assign(modes.phi.begin(), modes.phi.begin() + std::ptrdiff_t(n * k));
  res.V_NC.assign(modes.w2.begin(), modes.w2.begin() + std::ptrdiff_t(k));
  res.V_ALPHA.assign(modes.alpha.begin(), modes.alpha.begin() + std::ptrdiff_t(k));
  res.V_MPHI.assign(modes.mphi.begin(), modes.mphi.begin() + std::ptrdiff_t(k));
}

}  // namespace QOR_DZ1_RESOL
