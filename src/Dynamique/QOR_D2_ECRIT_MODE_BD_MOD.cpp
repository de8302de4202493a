// QOR_D2_ECRIT_MODE_BD_MOD: the mode writer (see the header).
#include "Dynamique/QOR_D2_ECRIT_MODE_BD_MOD.hpp"

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>
#include <vector>

#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_D2_ECRIT_MODE_BD_MOD {

namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;

namespace {

// A direction whose total mass does not exceed this carries no ratio.
constexpr double MASSE_DIRECTION_NULLE = 1e-10;

// Sums of the participation ratios over the modes written so far.
struct Cumuls {
  double taux = 0.0;
  std::array<double, 6> tauxk{}, cumul_tauxk{}, cumul_massek{};
};

// Fills the record's ratios of mode k (overall and per direction) and the
// running sums; false when the total mass is 0.
bool D2_CALC_TAUX(T::MODE_STR& r, double masse_tot, std::span<const double> mtotk, int ndl, Cumuls& c) {
  if (masse_tot == 0.0) return false;
  const double taux = T::MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(r) / masse_tot;
  c.taux += taux;
  r.TAUX_PART = taux;
  r.CUMUL_TAUX_PART = c.taux;
  for (int d = 1; d <= ndl; ++d) {
    const std::size_t i = std::size_t(d - 1);
    if (!(MASSE_DIRECTION_NULLE < mtotk[i])) {
      c.tauxk[i] = 0.0;
    } else {
      const double md = T::MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(r, d);
      c.tauxk[i] = md / mtotk[i];
      c.cumul_tauxk[i] += c.tauxk[i];
      c.cumul_massek[i] += md;
    }
    r.TAUX_PARTK[i] = c.tauxk[i];
    r.CUMUL_TAUX_PARTK[i] = c.cumul_tauxk[i];
    r.CUMUL_MASSEK[i] = c.cumul_massek[i];
  }
  return true;
}

// Static response to the inertia load w^2 M phi of one mode; status 20 when
// the solve fails outright (a warning 3013/3 when it only warns).
void D2_REPONSE_INERTIE(std::span<const double> phik, double w2, int nb_noeuds, int ndl, VUES::VueK KB,
                        VUES::VueV WB, int& ier) {
  std::vector<double> mphi(phik.size(), 0.0);
  QRN_NOYAU_COMPATIBILITE::QRN_MAT_MULTIPLIER(QRN_NOYAU_COMPATIBILITE::MAT_M, phik, mphi, KB, WB);
  QRN_NOYAU_COMPATIBILITE::QOR_G7_INIT_CHARGES(KB, WB);
  std::vector<double> force(std::size_t(ndl), 0.0);
  for (int n = 1; n <= nb_noeuds; ++n) {
    int rang = 0;
    QRN_NOYAU_COMPATIBILITE::QOR_G2_NOEUD_CHERCHER(n, rang, ier, KB);
    if (ier != 0) return;
    if (rang == 0) continue;
    for (int c = 0; c < ndl; ++c) force[std::size_t(c)] = mphi[std::size_t((rang - 1) * ndl + c)] * w2;
    QRN_NOYAU_COMPATIBILITE::QOR_G7_CHARGER_NOEUD(n, force, ier, KB, WB);
    if (ier != 0) return;
  }
  bool sains = true;
  int equation = 0;
  QRN_NOYAU_COMPATIBILITE::QOR_G6_MAT_K_RESOUDRE(ier, sains, equation, KB, WB, true);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(3013, 1, 2);
    ier = D2_RESOLUTION;
    return;
  }
  if (!sains) {
    QORERR_MOD::QORERR_SIGNALER(3013, 3, 2);  // "structure potentiellement instable": goes on
  }
  QRN_NOYAU_COMPATIBILITE::QOR_G6_MAT_K_MAJ_BARRES(KB, WB);
  QRN_NOYAU_COMPATIBILITE::QRN_PTS_BAR_ACTUALISER(KB, WB);
}

// Bar shape at the first and last study point of every active bar, with the
// abscissae of these points; status 21 (message 3013/9) for an active bar
// with fewer than two points.
void D2_FORME_BARRES(int nb_barres, int ndl, T::Tableau& b, T::Tableau& xs, VUES::VueK KB, VUES::VueV WB,
                     int& ier) {
  b.dimensionner(nb_barres, ndl, 2);
  std::vector<int> points;
  std::vector<double> f(std::size_t(ndl), 0.0), d(std::size_t(ndl), 0.0);
  for (int i = 1; i <= nb_barres; ++i) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(i)) continue;
    int nb = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_NB_PTE_BAR(i, nb, KB, ier);
    if (ier != 0) return;
    points.assign(std::size_t(std::max(nb, 1)), 0);
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_NUM_PTE_BAR(i, nb, points, KB, ier);
    if (ier != 0) return;
    if (nb <= 1) {
      QORERR_MOD::QORERR_SIGNALER(3013, 9, PRS_MOD::PRS_NUM_EXT_BAR(i));
      ier = D2_SECTIONS_ETUDE;
      return;
    }
    const std::array<int, 2> pos{points[0], points[std::size_t(nb - 1)]};
    for (int p = 1; p <= 2; ++p) {
      int barre = 0, type = 0;
      double x = 0.0;
      QRN_NOYAU_COMPATIBILITE::QRN_LECT_EFFETS_PTE(pos[std::size_t(p - 1)], 0, 1, barre, x, type, f, d, WB, KB,
                                                   ier);
      if (ier != 0) return;
      for (int c = 1; c <= ndl; ++c) b(i, c, p) = d[std::size_t(c - 1)];
      xs(i, p) = x;
    }
  }
}

void D2_LIGNE_CONSOLE(double cumul) {
  if (!QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) return;
  TEXTE_MOD::ECRIRE_CONSOLE("    -- Taux de participation modale cumule :" + FMT_FORTRAN_MOD::FMT_G(100.0 * cumul, 11, 4) +
                            FMT_FORTRAN_MOD::FMT_A("%", 2));
}

}  // namespace

void QOR_D2_ECRIT_MODE_BD(int p, std::span<const double> phi, std::span<const double> v_t,
                          std::span<const double> v_alpha, std::span<const double> v_alphak,
                          std::span<const double> v_mphi, std::span<const double> v_mphik, double masse_tot,
                          std::span<const double> mtotk, T::TABMODS_STR& table, VUES::VueK KB, VUES::VueV WB,
                          int& ier) {
  ier = D2_OK;
  T::MOD_TABMODS_VIDER(table);
  T::MOD_TABMODS_FIXER_MASSE_TOT(table, masse_tot);
  const int ndl = QRN_NOYAU_COMPATIBILITE::QRN_NB_DDL(KB);
  const std::size_t ndof = std::size_t(ndl) * std::size_t(QRN_NOYAU_COMPATIBILITE::QRN_NB_NOEUDS_MAX(KB));
  const int nb_noeuds = MDL_MODELE_MOD::MDL_NB_NOEUD, nb_barres = MDL_MODELE_MOD::MDL_NB_BAR;
  Cumuls cumuls;
  T::Tableau xs;
  xs.dimensionner(nb_barres, 2);
  // Rigidly held directions, the same for every mode.
  const std::vector<char> bloque = QRN_NOYAU_COMPATIBILITE::QRN_EQUATIONS_BLOQUEES(KB);
  for (int k = 1; k <= p; ++k) {
    T::MODE_STR r;
    const std::size_t ik = std::size_t(k - 1);
    r.PERIODE = v_t[ik];
    r.ALPHA = v_alpha[ik];
    r.PSI_M_PSI = v_mphi[ik];
    for (int d = 0; d < ndl; ++d) {
      r.ALPHAK[std::size_t(d)] = v_alphak[std::size_t(d) * std::size_t(p) + ik];
      r.PSI_M_PSIK[std::size_t(d)] = v_mphik[std::size_t(d) * std::size_t(p) + ik];
    }
    const double w = 2.0 * std::numbers::pi / v_t[ik];
    const std::span<const double> phik = phi.subspan(ik * ndof, ndof);

    // Node shape, zero in the directions of a rigid support.
    r.TAB_DEPLA_N = VP_RESULTATS_PROPRES_MOD::VP_FORME_NOEUDS(phik, bloque, nb_noeuds, ndl, [&](int i) {
      int rang = 0, e = 0;
      QRN_NOYAU_COMPATIBILITE::QOR_G2_NOEUD_CHERCHER(i, rang, e, KB);
      return rang;
    });
    if (!D2_CALC_TAUX(r, masse_tot, mtotk, ndl, cumuls)) return void(ier = D2_ECHEC);

    D2_REPONSE_INERTIE(phik, w * w, nb_noeuds, ndl, KB, WB, ier);
    if (ier != 0) return;
    T::Tableau b;
    D2_FORME_BARRES(nb_barres, ndl, b, xs, KB, WB, ier);
    if (ier != 0) return;
    r.TAB_DEPLA_B = std::move(b);
    bool ok = false;
    T::MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(table, std::move(r), ok);
    if (!ok) return void(ier = D2_ECHEC);
  }
  D2_LIGNE_CONSOLE(cumuls.taux);
  T::MOD_TABMODS_FIXER_TAB_XS_BAR(table, xs);
  T::MOD_TABMODS_ECRIRE_EN_BD(table, ier);
}

}  // namespace QOR_D2_ECRIT_MODE_BD_MOD
