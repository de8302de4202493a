// QOR_DZ1_RESOL: the critical modes on the shared eigen solvers (see the
// header).
#include "DZ_Critique/QOR_DZ1_RESOL.hpp"

#include <algorithm>
#include <memory>

#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_O6_MATRICE.hpp"

namespace QOR_DZ1_RESOL {

namespace {

// Message 3014 with the status that chooses its words (the message routine
// gives the status back as 0).
void DZ1_MESSAGE(int param, int valeur) {
  int ier = valeur;
  QORERR_MOD::QORERR(3014, param, ier);
}

// Directions blocked by active rigid supports, one flag an equation.
std::vector<char> DZ1_BLOCAGES(VUES::VueK KB) {
  const std::size_t ndl = std::size_t(QOR_M1_STRUCTURE::QOR_M1_NDL(KB));
  std::vector<char> bloque(ndl * std::size_t(std::max(QOR_M2_NOEUDS::M2_NOEUDS_MAX(KB), 0)), 0);
  QOR_M3_APPUIS::M3_APPUIS_RIGIDES_ACTIFS(KB, [&](int rang, std::span<const bool> d) {
    for (std::size_t k = 0; k < ndl && rang >= 1; ++k)
      if (d[k]) bloque[std::size_t(rang - 1) * ndl + k] = 1;
  });
  return bloque;
}

}  // namespace

QOR_D1_RESOL::Operateurs DZ1_OPERATEURS_NOYAU(VUES::VueK KB, VUES::VueV WB, bool& indefinie) {
  QOR_D1_RESOL::Operateurs op;
  op.ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const int nn = std::max(QOR_M2_NOEUDS::M2_NOEUDS_MAX(KB), 0);
  op.ndof = op.ndl * nn;
  op.bloque = DZ1_BLOCAGES(KB);
  op.nb_masse_non_nul = int(QOR_O6_MATRICE::QOR_O6_MAT_KG_NB_KG_NON_NUL(KB, WB));
  auto rgs = std::make_shared<std::vector<std::int32_t>>(std::size_t(nn));
  for (int i = 0; i < nn; ++i) (*rgs)[std::size_t(i)] = i + 1;
  indefinie = false;
  op.resoudre_k = [KB, WB, rgs, &indefinie](std::span<double> f, int& ier, bool& sains) {
    QOR_M6_MATRICE::M6_MAT_K_MAZ_SECOND_MEMBRE(KB, WB);
    QOR_M6_MATRICE::M6_MAT_K_ASSEMBLE_TAB_VECTS(*rgs, f, KB, WB);
    int eq = 0;
    QOR_M6_MATRICE::M6_MAT_K_RESOUDRE(ier, KB, WB, sains, eq);
    // A negative pivot: K - KG(N_fix) is indefinite, the fixed load is
    // beyond buckling and no critical coefficient of the variable part means
    // anything.
    if (ier == 0 && !sains && QOR_M6_MATRICE::M6_MAT_K_DIAG(eq, KB, WB) < 0.0) {
      indefinie = true;
      ier = DZ1_RESOLUTION_IMPOSSIBLE;
      return;
    }
    if (ier == 0) QOR_M6_MATRICE::GEN_MAT_TAB_DN(f, *rgs, KB, WB);
  };
  op.multiplier_kc = [KB, WB](std::span<const double> x, std::span<double> y) {
    QOR_M6_MATRICE::QOR_M6_MAT_KC_MULTIPLIER(x, y, KB, WB);
  };
  op.multiplier_m = [KB, WB](std::span<const double> x, std::span<double> y) {
    QOR_O6_MATRICE::QOR_O6_MAT_KG_MULTIPLIER(x, y, KB, WB);
  };
  op.produits_concurrents = true;  // both products only read the kernel's stores
  // With tensions KG is indefinite: the solvers work on K's side and step
  // over the negative coefficients (the loading reversed).
  op.m_indefinie = true;
  return op;
}

void QOR_DZ1_CALCUL_MODES_CRITIQUES(const QOR_D1_RESOL::Operateurs& op, int methode, int nb_modes,
                                    std::span<const double> depart, Resultats& res, int& ier) {
  ier = DZ1_OK;
  res = Resultats{};
  if (op.nb_masse_non_nul <= 0) {
    ier = MSG_SANS_COMPRESSION;
    QORERR_MOD::QORERR(MSG_SANS_COMPRESSION, 1, ier);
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
