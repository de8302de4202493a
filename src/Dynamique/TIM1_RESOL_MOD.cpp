// TIM1_RESOL_MOD: see the header.
#include "Dynamique/TIM1_RESOL_MOD.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace TIM1_RESOL_MOD {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace MP3 = MP3_ACCELEROGRAM_MOD;
namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;

void TIM1_SCHEMA(int methode, double dt, double alpha, Schema& s, int& ier) {
  s.alpha = alpha;
  int e = 1;
  QRN::TIM_HHT_DEF_COEFFICIENT(methode, true, dt, s.alpha, s.beta, s.gamma, s.a, e);
  ier = e == 0 ? TIM1_OK : TIM1_CONSTANTES;
}

void Etat::dimensionner(std::size_t neq) {
  for (auto* v : {&u0, &v0, &a0, &p0, &u1, &v1, &a1, &p1, &second, &tmp, &prod}) v->assign(neq, 0.0);
}

void TIM1_ACCELERATION_INITIALE(const Operateurs& op, Etat& e, int& ier) {
  ier = TIM1_OK;
  e.second = e.p0;
  op.C(e.v0, e.prod);
  for (std::size_t i = 0; i < e.second.size(); ++i) e.second[i] -= e.prod[i];
  op.K(e.u0, e.prod);
  for (std::size_t i = 0; i < e.second.size(); ++i) e.second[i] -= e.prod[i];
  bool sain = true;
  int r = 0;
  op.MASSE(e.second, r, sain);
  if (r != 0) {
    ier = TIM1_RESOLUTION;
    return;
  }
  e.a0 = e.second;
}

void TIM1_PAS_HHT(const Schema& s, const Operateurs& op, Etat& e, int& ier) {
  ier = TIM1_OK;
  const auto& A = s.a;
  const double al = s.alpha;
  const std::size_t n = e.u0.size();
  // Right-hand side: the load, then the M, C and K terms of the start state.
  for (std::size_t i = 0; i < n; ++i) {
    e.second[i] = (1.0 + al) * e.p1[i] - al * e.p0[i];
    e.tmp[i] = A[0] * e.u0[i] + A[2] * e.v0[i] + A[3] * e.a0[i];
  }
  op.M(e.tmp, e.prod);
  for (std::size_t i = 0; i < n; ++i) {
    e.second[i] += e.prod[i];
    e.tmp[i] = A[1] * e.u0[i] + (A[4] + al) * e.v0[i] + A[5] * e.a0[i];
  }
  op.C(e.tmp, e.prod);
  for (std::size_t i = 0; i < n; ++i) e.second[i] += e.prod[i];
  if (al != 0.0) {
    for (std::size_t i = 0; i < n; ++i) e.tmp[i] = al * e.u0[i];
    op.K(e.tmp, e.prod);
    for (std::size_t i = 0; i < n; ++i) e.second[i] += e.prod[i];
  }
  int r = 0;
  bool sain = true;
  op.KT(e.second, r, sain);
  if (r != 0) {
    ier = TIM1_RESOLUTION;
    return;
  }
  // Divergence: a displacement beyond the threshold, or not a number.
  for (double x : e.second)
    if (!(std::abs(x) <= TIM1_DEPLA_MAX)) {
      ier = TIM1_DIVERGENCE;
      return;
    }
  for (std::size_t i = 0; i < n; ++i) {
    e.u1[i] = e.second[i];
    e.a1[i] = A[0] * (e.u1[i] - e.u0[i]) - A[2] * e.v0[i] - A[3] * e.a0[i];
    e.v1[i] = e.v0[i] + A[6] * e.a0[i] + A[7] * e.a1[i];
  }
  e.u0.swap(e.u1);
  e.v0.swap(e.v1);
  e.a0.swap(e.a1);
  e.p0.swap(e.p1);
}

namespace {

// The history proper, on a state the caller owns.
void TIM1_BOUCLE(const Schema& s, const Operateurs& op, double dt, int nb_pas,
                 const std::function<void(double t, std::span<double> p)>& sol, const Sortie& sortie, Etat& e,
                 int& ier) {
  ier = TIM1_OK;
  std::fill(e.u0.begin(), e.u0.end(), 0.0);
  std::fill(e.v0.begin(), e.v0.end(), 0.0);
  sol(0.0, e.p0);
  TIM1_ACCELERATION_INITIALE(op, e, ier);
  if (ier != TIM1_OK || nb_pas < 1) return;
  // Step 1 is the state at rest at t = 0.
  sortie(1, 0.0, e, ier);
  for (int ipas = 2; ipas <= nb_pas && ier == TIM1_OK; ++ipas) {
    const double t = double(ipas - 1) * dt;
    sol(t, e.p1);
    TIM1_PAS_HHT(s, op, e, ier);
    if (ier == TIM1_OK) sortie(ipas, t, e, ier);
  }
}

}  // namespace

void TIM1_HISTOIRE(const Schema& s, const Operateurs& op, double dt, int nb_pas,
                   const std::function<void(double t, std::span<double> p)>& sol, const Sortie& sortie,
                   std::size_t neq, int& ier) {
  Etat e;
  e.dimensionner(neq);
  TIM1_BOUCLE(s, op, dt, nb_pas, sol, sortie, e, ier);
}

// ---- the kernel structure -----------------------------------------------------------------

Operateurs TIM1_OPERATEURS_NOYAU(bool avec_c, VUES::VueK KB, VUES::VueV WB) {
  Operateurs op;
  const int ndl = QRN::QRN_NB_DDL(KB), nn = QRN::QRN_NB_NOEUDS_MAX(KB);
  op.M = QRN::QRN_MAT_MULTIPLICATEUR(QRN::MAT_M, KB, WB);
  op.K = [KB, WB](std::span<const double> x, std::span<double> y) { QRN::QOR_M6_MAT_K_MULTIPLIER(x, y, KB, WB); };
  if (avec_c)
    op.C = [KB, WB](std::span<const double> x, std::span<double> y) { QRN::QOR_P6_MAT_C_MULTIPLIER(x, y, KB, WB); };
  else
    op.C = [](std::span<const double>, std::span<double> y) { std::fill(y.begin(), y.end(), 0.0); };
  // Node by node onto a right-hand side, solve, node by node back.
  op.KT = [KB, WB, ndl, nn](std::span<double> f, int& ier, bool& sain) {
    ier = 0;
    QRN::QOR_K7_INIT_CHARGES(KB, WB);
    for (int n = 1; n <= nn && ier == 0; ++n)
      QRN::QOR_K7_CHARGER_NOEUD(n, f.subspan(std::size_t(ndl) * std::size_t(n - 1), std::size_t(ndl)), ier, KB, WB);
    if (ier != 0) return;
    QRN::QOR_K6_MAT_KT_RESOUDRE(ier, sain, KB, WB, true);
    for (int n = 1; n <= nn && ier == 0; ++n)
      QRN::QOR_K8_LIRE_DN(n, f.subspan(std::size_t(ndl) * std::size_t(n - 1), std::size_t(ndl)), ier, KB, WB);
  };
  op.MASSE = [KB, WB, ndl, nn](std::span<double> f, int& ier, bool& sain) {
    ier = 0;
    QRN::QOR_H7_INIT_CHARGES(KB, WB);
    for (int n = 1; n <= nn && ier == 0; ++n)
      QRN::QOR_H7_CHARGER_NOEUD(n, f.subspan(std::size_t(ndl) * std::size_t(n - 1), std::size_t(ndl)), ier, KB, WB);
    if (ier != 0) return;
    QRN::QOR_H6_MAT_MC_RESOUDRE(ier, sain, KB, WB);
    for (int n = 1; n <= nn && ier == 0; ++n)
      QRN::QOR_H8_LIRE_DN(n, f.subspan(std::size_t(ndl) * std::size_t(n - 1), std::size_t(ndl)), ier, KB, WB);
  };
  return op;
}

std::vector<double> TIM1_CONSTRUIRE_MR(const Operateurs& op, int ndl, std::size_t neq) {
  std::vector<double> mr(3 * neq, 0.0), r(neq);
  for (int d = 0; d < 3; ++d) {
    if (d == 2 && ndl != 6) break;
    std::fill(r.begin(), r.end(), 0.0);
    for (std::size_t i = std::size_t(d); i < neq; i += std::size_t(ndl)) r[i] = 1.0;
    op.M(r, std::span<double>(mr).subspan(std::size_t(d) * neq, neq));
  }
  return mr;
}

void TIM1_CHARGE_SOL(std::span<const double> mr, const std::array<double, 3>& acc, std::span<double> p) {
  const std::size_t neq = p.size();
  for (std::size_t i = 0; i < neq; ++i) p[i] = -(acc[0] * mr[i] + acc[1] * mr[neq + i] + acc[2] * mr[2 * neq + i]);
}

namespace {

// The progress line of a step: the first, then every hundredth, or one
// after a step of 3 s or more.
struct Progression {
  std::chrono::steady_clock::time_point ref = std::chrono::steady_clock::now();
  void pas(int ipas) {
    const auto now = std::chrono::steady_clock::now();
    const bool lent = now - ref >= std::chrono::seconds(3);
    ref = now;
    if (ipas == 1 || lent || ipas % 100 == 0) {
      char l[64];
      std::snprintf(l, sizeof l, "%20s---> pas_temps %6d", "", ipas);
      QORERR_MOD::QORERR_ECRIRE_CANAUX(l);
    }
  }
};

void TIM1_MESSAGE(int numero, int param, int statut) {
  int e = statut;
  QORERR_MOD::QORERR(numero, param, e);
}

// One history on the kernel: returns its status (messages printed).
int TIM1_UNE_HISTOIRE(std::int32_t num, const MP3::ACCELEROGRAM_STR& acc, bool tous_pas, bool avec_c,
                      Progression& prog, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QRN::QRN_NB_DDL(KB), nn = QRN::QRN_NB_NOEUDS_MAX(KB);
  const std::size_t neq = std::size_t(ndl) * std::size_t(nn);
  Schema s;
  int ier = 0;
  TIM1_SCHEMA(acc.METHODE, acc.PAS_TEMPS, acc.ALPHA_METHODE, s, ier);
  if (ier != TIM1_OK || !MP3::MP3_ACCELEROGRAM_VERIFIER(acc)) {
    TIM1_MESSAGE(1203, 2, 0);
    return TIM1_CONSTANTES;
  }
  double alpha = s.alpha;
  std::vector<int> ext(PRS_MOD::PRS_LST_NUM_EXT_BAR.begin(), PRS_MOD::PRS_LST_NUM_EXT_BAR.end());
  QRN::QOR_K6_MAT_KT_CONSTRUIRE(acc.METHODE, true, acc.PAS_TEMPS, alpha, avec_c, ext, ier, KB, WB);
  if (ier != 0) {
    TIM1_MESSAGE(3015, 1, 2);
    return TIM1_RESOLUTION;
  }
  const Operateurs op = TIM1_OPERATEURS_NOYAU(avec_c, KB, WB);
  const std::vector<double> mr = TIM1_CONSTRUIRE_MR(op, ndl, neq);
  const int nb_pas = MP3::MP3_ACCELEROGRAM_NB_PAS_TEMPS(acc);

  TG::TIM_GEN_ENV_STR env;
  const auto& d = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
  TG::TIM_GEN_ENV_ALLOUER_ENV(env, ndl, ndl == 6 ? 3 : 2, nn, std::max(d.nb_appuis, 0), std::max(d.nb_barres, 0), 0,
                              1);
  env.PAS_TEMPS = acc.PAS_TEMPS;
  env.PIVOTS = acc.PIVOTS;
  env.TITRE = acc.TITRE;
  TG::TIM_GEN_RESU_STR resu;
  resu.TAB_NB_PE_BAR.assign(std::size_t(std::max(d.nb_barres, 0)), 0);
  TG::TIM_GEN_RESU_ECRIRE_EN_BD(resu, num, ier);
  if (ier != 0) {
    TIM1_MESSAGE(3016, 1, 1);
    return TG::TIM_ECHEC_BD;
  }

  const std::vector<char> bloque = QRN::QRN_EQUATIONS_BLOQUEES(KB);
  TG::Table3 dva, fdva;
  dva.dimensionner(std::int32_t(neq), 3);
  fdva.dimensionner(std::int32_t(neq), 3);
  TG::TIM_GEN_T_EFFET_STR pas;
  int ier_bd = 0;
  const auto sortie = [&](int ipas, double t, const Etat& e, int& r) {
    prog.pas(ipas);
    for (std::size_t i = 0; i < neq; ++i) {
      dva.v[i] = i < bloque.size() && bloque[i] ? 0.0 : e.u0[i];
      dva.v[neq + i] = e.v0[i];
      dva.v[2 * neq + i] = e.a0[i];
    }
    op.K(std::span<const double>(dva.v).first(neq), std::span<double>(fdva.v).first(neq));
    op.C(e.v0, std::span<double>(fdva.v).subspan(neq, neq));
    op.M(e.a0, std::span<double>(fdva.v).subspan(2 * neq, neq));
    TG::TIM_GEN_T_VIDER(pas);
    const std::int32_t num_pas = tous_pas ? ipas : 1;
    TG::TIM_GEN_T_FIXER_EFFET_STR(pas, num_pas, t, &dva, &fdva);
    TG::TIM_GEN_T_ECRIRE_TOUT_EN_BD(pas, num, ier_bd, num_pas);
    if (ier_bd != 0) {
      r = TG::TIM_ECHEC_BD;
      return;
    }
    TG::TIM_GEN_ENV_CUMULER(env, pas);
    env.NB_PAS = num_pas;
  };
  const auto sol = [&](double t, std::span<double> p) {
    TIM1_CHARGE_SOL(mr, MP3::MP3_ACCELEROGRAM_CALCUL_ROT_TAB_ACC_POND(acc, t), p);
  };
  Etat e;
  e.dimensionner(neq);
  TIM1_BOUCLE(s, op, acc.PAS_TEMPS, nb_pas, sol, sortie, e, ier);
  // The envelope of the steps done is kept, also after a failure.
  int ier_env = 0;
  if (env.NB_PAS > 0) TG::TIM_GEN_ENV_ECRIRE_EN_BD(env, num, ier_env);
  if (ier == TIM1_DIVERGENCE) {
    TIM1_MESSAGE(3015, 1, 3);
    char l[96];
    std::snprintf(l, sizeof l, "    - divergence au pas de temps %d (t = %g s) -", env.NB_PAS + 1,
                  double(env.NB_PAS) * acc.PAS_TEMPS);
    QORERR_MOD::QORERR_ECRIRE_CANAUX(l);
  } else if (ier == TIM1_RESOLUTION) {
    TIM1_MESSAGE(3015, 1, 2);
  } else if (ier != 0 || ier_env != 0) {
    TIM1_MESSAGE(3016, 1, 1);
    ier = TG::TIM_ECHEC_BD;
  }
  return ier;
}

}  // namespace

void TIM1_ANALYSE_HHT(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                      VUES::VueK KB, VUES::VueV WB) {
  ier = TIM1_OK;
  QORERR_MOD::QORERR_ECRIRE_CANAUX("");
  QORERR_MOD::QORERR_ECRIRE_CANAUX("- Resolution analyse temporelle  - ");
  QORERR_MOD::QORERR_ECRIRE_CANAUX("");
  // The mass system of the initial accelerations.
  QRN::QOR_H6_MAT_MC_CONSTRUIRE(ier, KB, WB);
  if (ier != 0) {
    TIM1_MESSAGE(3015, 6, 0);
    ier = TIM1_RESOLUTION;
    return;
  }
  Progression prog;
  for (const std::int32_t num : histoires) {
    QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Accelerogramme : " + std::to_string(num));
    MP3::ACCELEROGRAM_STR acc;
    bool existe = false;
    MP3::MP3_ACCELEROGRAM_LIRE_EN_BD(acc, num, existe, ier);
    if (ier != 0) return;
    if (!existe) {
      // Named but not stored: said, and no result is published for it.
      QORERR_MOD::QORERR_ECRIRE_CANAUX("    - accelerogramme " + std::to_string(num) + " non defini : ignore -");
      continue;
    }
    ier = TIM1_UNE_HISTOIRE(num, acc, tous_pas, avec_c, prog, KB, WB);
    if (ier != 0) return;
  }
}

}  // namespace TIM1_RESOL_MOD
