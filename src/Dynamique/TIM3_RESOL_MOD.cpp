// TIM3_RESOL_MOD: the forced load (see the header).
#include "Dynamique/TIM3_RESOL_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace TIM3_RESOL_MOD {

namespace {

namespace F = DYN_CHARGE_FORCEE_MOD;
namespace MOD = MOD_TABMODS_MODE_PROPRE_BD_MOD;

constexpr double DEUX_PI = 6.283185307179586;
constexpr double PERIODE_MIN = 1e-10;  // s; below it a mode gives no frequency

std::size_t LOC_EMPLACEMENT(FORCES_NOEUDS& f, std::int32_t noeud) {
  const auto it = std::find(f.NUMS_NOEUDS.begin(), f.NUMS_NOEUDS.end(), noeud);
  if (it != f.NUMS_NOEUDS.end()) return std::size_t(it - f.NUMS_NOEUDS.begin());
  f.NUMS_NOEUDS.push_back(noeud);
  f.FORCES.push_back({});
  return f.NUMS_NOEUDS.size() - 1;
}

}  // namespace

int LOC_NOEUDS_FORCE(const F::CHARGE_FORCEE_STR& charge, int NDL, const TIM2_RESOL_MOD::LectureBarres& lect,
                     FORCES_NOEUDS& forces, std::int32_t& barre_fautive) {
  forces = {};
  barre_fautive = 0;
  const std::size_t ndl = std::size_t(std::clamp(NDL, 0, 6));
  for (std::int32_t k = 1; k <= F::DYN_CHARGE_FORCEE_NB_LST_BAR_CHARGEE(charge); ++k) {
    const auto* barres = F::DYN_CHARGE_FORCEE_LIRE_LST_NUM_BAR(charge, k);
    bool global = true;
    std::array<double, 6> lin{};
    F::DYN_CHARGE_FORCEE_LIRE_PARAM_BAR(charge, k, global, lin);
    if (!barres) continue;
    for (std::int32_t b : *barres) {
      std::int32_t n1 = 0, n2 = 0;
      double L = 0.0;
      const int ier = lect.geometrie(b, n1, n2, L);
      if (ier != 0) {
        barre_fautive = b;
        return ier;
      }
      std::array<double, 6> glb = lin;
      if (!global) lect.tourner(b, std::span<const double>(lin.data(), ndl), std::span<double>(glb.data(), ndl));
      for (std::int32_t n : {n1, n2}) {
        const std::size_t i = LOC_EMPLACEMENT(forces, n);
        for (std::size_t c = 0; c < ndl; ++c) forces.FORCES[i][c] += L / 2.0 * glb[c];
      }
    }
  }
  return 0;
}

void TIM3_ASSEMBLER(const FORCES_NOEUDS& forces, int NDL, std::span<const double> forme, std::span<double> MAT_R_TAB) {
  std::fill(MAT_R_TAB.begin(), MAT_R_TAB.end(), 0.0);
  const std::size_t ndl = std::size_t(std::clamp(NDL, 0, 6));
  for (std::size_t i = 0; i < forces.NUMS_NOEUDS.size(); ++i) {
    const std::int32_t n = forces.NUMS_NOEUDS[i];
    if (n < 1) continue;
    for (std::size_t m = 0; m < ndl; ++m) {
      const std::size_t e = ndl * std::size_t(n - 1) + m;
      if (e >= MAT_R_TAB.size()) continue;
      MAT_R_TAB[e] += forces.FORCES[i][m];
    }
  }
  if (forme.empty()) return;
  for (std::size_t e = 0; e < MAT_R_TAB.size() && e < forme.size(); ++e)
    if (MAT_R_TAB[e] != 0.0 && forme[e] * MAT_R_TAB[e] < 0.0) MAT_R_TAB[e] = -MAT_R_TAB[e];
}

int LOC_CONSTRUIRE_R_TAB(const F::CHARGE_FORCEE_STR& charge, const FORCES_NOEUDS& forces, int NDL, double& FREQ,
                         std::span<double> MAT_R_TAB) {
  FREQ = 0.0;
  TIM3_ASSEMBLER(forces, NDL, {}, MAT_R_TAB);
  const std::int32_t mode = F::DYN_CHARGE_FORCEE_MODE(charge);
  // Without a mode the frequency given is the excitation's own.
  if (mode < 1) {
    FREQ = std::max(F::DYN_CHARGE_FORCEE_FREQ(charge), 0.0);
    return TIM3_OK;
  }
  MOD::TABMODS_STR table;
  bool existe = false;
  int ier = 0;
  MOD::MOD_TABMODS_LIRE_EN_BD(table, existe, ier);
  if (ier != 0) return TIM3_MODES_ILLISIBLES;
  if (!existe) return TIM3_MODES_ABSENTS;
  if (mode > table.NB_MODE) return TIM3_MODE_NON_CALCULE;
  MOD::MODE_STR m;
  MOD::MOD_TABMODS_LIRE_MODE_STR(table, mode, m);
  const double periode = MOD::MOD_TABMODS_PERIODE(m);
  if (!(periode >= PERIODE_MIN)) return TIM3_OK;
  FREQ = F::DYN_CHARGE_FORCEE_FREQ(charge) > 0.0 ? F::DYN_CHARGE_FORCEE_FREQ(charge) : 1.0 / periode;
  std::vector<double> forme(MAT_R_TAB.size(), 0.0);
  MOD::MOD_TABMODS_LIRE_VDEPLAN_MODE(m, forme);
  TIM3_ASSEMBLER(forces, NDL, forme, MAT_R_TAB);
  return TIM3_OK;
}

double TIM3_FONCTION_TEMPS(std::span<const double> COEFS, std::span<const double> PHIS, double FREQ, double t) {
  double f = 0.0;
  const std::size_t n = std::min(COEFS.size(), PHIS.size());
  for (std::size_t k = 0; k < n; ++k) f += std::sin(PHIS[k] + (t * DEUX_PI) * FREQ) * COEFS[k];
  return f;
}

void TIM3_ANALYSE_HHT_CHARGE_FORCEE(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                                    VUES::VueK KB, VUES::VueV WB) {
  QORERR_MOD::QORERR_ECRIRE_CANAUX("");
  QORERR_MOD::QORERR_ECRIRE_CANAUX("- Resolution analyse temporelle charge forcee - ");
  QORERR_MOD::QORERR_ECRIRE_CANAUX("");
  ier = TIM2_RESOL_MOD::TIM2_PREPARER(KB, WB);
  if (ier != 0) return;
  const int ndl = QRN_NOYAU_COMPATIBILITE::QRN_NB_DDL(KB);
  const std::size_t neq = std::size_t(ndl) * std::size_t(QRN_NOYAU_COMPATIBILITE::QRN_NB_NOEUDS_MAX(KB));
  const TIM2_RESOL_MOD::LectureBarres lect = TIM2_RESOL_MOD::TIM2_LECTURE_NOYAU(KB, WB);
  for (const std::int32_t num : histoires) {
    QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Charge_Forcee : " + std::to_string(num));
    F::CHARGE_FORCEE_STR charge;
    bool trouve = false;
    F::DYN_CHARGE_FORCEE_LIRE_EN_BD(charge, num, trouve, ier);
    if (ier != 0) return;
    if (!trouve) {
      QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 26, num, "charge forcee");
      continue;
    }
    FORCES_NOEUDS forces;
    std::int32_t fautive = 0;
    if (LOC_NOEUDS_FORCE(charge, ndl, lect, forces, fautive) != 0) {
      int e = 3;
      QORERR_MOD::QORERR(3018, 1, e);
      ier = 15;
      return;
    }
    std::vector<double> R(neq, 0.0);
    double freq = 0.0;
    const int s = LOC_CONSTRUIRE_R_TAB(charge, forces, ndl, freq, R);
    if (s != TIM3_OK) {
      int e = s == TIM3_MODE_NON_CALCULE ? 2 : 1;  // insufficient modes, or none computed
      QORERR_MOD::QORERR(3018, 1, e);
      ier = s;
      return;
    }
    // No force on any equation (no bar loaded, or only components the
    // structure does not carry): a history at rest, not integrated.
    if (std::all_of(R.begin(), R.end(), [](double x) { return x == 0.0; })) {
      QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, TIM3_MSG_SANS_FORCE, num);
      continue;
    }
    // Neither frequency nor mode: the load is the constant sum of the terms,
    // said; a constant sum of zero would give a history at rest, refused.
    if (freq == 0.0) {
      if (TIM3_FONCTION_TEMPS(charge.COEF, charge.PHI, 0.0, 0.0) == 0.0) {
        QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, TIM3_MSG_CHARGE_NULLE, num);
        ier = TIM3_CHARGE_NULLE;
        return;
      }
      QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, TIM3_MSG_CHARGE_CONSTANTE, num);
    }
    TIM2_RESOL_MOD::HistoireDyn h;
    h.numero = num;
    F::DYN_CHARGE_FORCEE_LIRE_METHODE(charge, h.methode, h.alpha);
    h.pas_temps = F::DYN_CHARGE_FORCEE_PAS_TEMPS(charge);
    h.nb_pas = F::DYN_CHARGE_FORCEE_NB_PAS_TEMPS(charge);
    h.pivots = charge.PIVOTS;
    h.titre.assign(charge.TITRE.begin(), charge.TITRE.end());
    const std::vector<double> coefs = charge.COEF, phis = charge.PHI;
    h.charge = [&](double t, std::span<double> p) {
      const double f = TIM3_FONCTION_TEMPS(coefs, phis, freq, t);
      for (std::size_t i = 0; i < p.size() && i < R.size(); ++i) p[i] = f * R[i];
    };
    ier = TIM2_RESOL_MOD::TIM2_HISTOIRE_NOYAU(h, tous_pas, avec_c, KB, WB);
    if (ier != 0) return;
  }
}

}  // namespace TIM3_RESOL_MOD
