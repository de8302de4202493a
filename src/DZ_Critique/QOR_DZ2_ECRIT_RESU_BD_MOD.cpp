// QOR_DZ2_ECRIT_RESU_BD_MOD: the writer of buckling results (see the header).
#include "DZ_Critique/QOR_DZ2_ECRIT_RESU_BD_MOD.hpp"

#include <algorithm>
#include <array>
#include <numbers>

#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_DZ2_ECRIT_RESU_BD_MOD {

namespace DZZ = DZZ_TABMODS_MODE_CRITIQUE_BD_MOD;

void QOR_DZ2_ECRIT_RESU_BD(int nb, const QOR_DZ1_RESOL::Resultats& res, double RIGIDITE_TOT, DZZ::TABMODS& table,
                           std::span<const char> bloque, int nb_noeuds, int nb_barres, VUES::VueK KB, VUES::VueV WB,
                           int& ier) {
  ier = DZ2_OK;
  DZZ::DZZ_TABMODS_VIDER(table);
  table.RIGIDITE_TOT = RIGIDITE_TOT;
  const int ndl = QRN_NOYAU_COMPATIBILITE::QRN_NB_DDL(KB);
  const std::size_t ndof = std::size_t(ndl) * std::size_t(std::max(QRN_NOYAU_COMPATIBILITE::QRN_NB_NOEUDS_MAX(KB), 0));
  nb_noeuds = std::min(nb_noeuds, QRN_NOYAU_COMPATIBILITE::QRN_NB_NOEUDS_MAX(KB));
  double cumul = 0.0;
  for (int i = 1; i <= nb; ++i) {
    const std::size_t k = std::size_t(i - 1);
    DZZ::MODE_STR m;
    m.NC = res.V_NC[k];
    m.ALPHA = res.V_ALPHA[k];
    m.MPHI = res.V_MPHI[k];
    // The second table scales the shape as a displacement under ω = 2π/λ.
    const double omega = 2.0 * std::numbers::pi / m.NC, omega2 = omega * omega;
    const std::span<const double> col(res.TAB_VR_PHI.data() + k * ndof, ndof);
    m.TAB_DEPLA_N = VP_RESULTATS_PROPRES_MOD::VP_FORME_NOEUDS(col, bloque, nb_noeuds, ndl, [](int n) { return n; });
    m.TAB_DEPLA_N_GD_SD.dimensionner(nb_noeuds, ndl);
    for (int n = 1; n <= nb_noeuds; ++n)
      for (int c = 1; c <= std::min(ndl, 3); ++c)
        m.TAB_DEPLA_N_GD_SD(n, c) = m.ALPHA * col[std::size_t(n - 1) * std::size_t(ndl) + std::size_t(c - 1)] / omega2;
    m.TAUX_PART = RIGIDITE_TOT != 0.0 ? DZZ::DZZ_TABMODS_RIGIDITE_MODALE_GEN_MOD_STR(m) / RIGIDITE_TOT : 0.0;
    cumul += m.TAUX_PART;
    m.CUMUL_TAUX_PART = cumul;
    if (!DZZ::DZZ_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(table, m)) {
      ier = DZ2_AJOUT_IMPOSSIBLE;
      break;
    }
  }
  table.TAB_XS_BAR.dimensionner(nb_barres, 2);
  std::array<double, 3> cdir{};
  for (int b = 1; b <= nb_barres; ++b) {
    double L = 0.0;
    int e = 0;
    QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_L_C_DIR(b, L, cdir, e, KB, WB);
    table.TAB_XS_BAR(b, 2) = e == 0 ? L : 0.0;
  }
  int e = 0;
  DZZ::DZZ_TABMODS_ECRIRE_EN_BD(table, e);
  if (e != 0) ier = DZ2_ECHEC_BD;
}

}  // namespace QOR_DZ2_ECRIT_RESU_BD_MOD
