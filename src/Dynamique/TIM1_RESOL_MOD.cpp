// TIM1_RESOL_MOD: see the header.
#include "Dynamique/TIM1_RESOL_MOD.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Base/QOR_TYPE_PB.hpp"
#include "BD/BD_ECRITURE_RESULTS_CHARG2_MOD.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"
#include "Dynamique/QOR_DYN_PRODUIT_M_AU_MOD.hpp"
#include "Dynamique/QOR_DYN_RESU_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace TIM1_RESOL_MOD {

namespace QRN = QRN_NOYAU_COMPATIBILITE;

// Stages of a history for --chrono: the preparation of its steps, the
// steps' own work (right-hand side, update), the solves by KT, the step's tables and effects (the kernel's
// effects at the bars' study points apart), the envelope, and the records
// written (QOR_CHRONO_MOD::STOCKAGE).
constexpr const char* ETAPE_PAS = "pas_temps";
constexpr const char* ETAPE_EFFETS = "effets_pas";
constexpr const char* ETAPE_EFFETS_BARRES = "effets_barres";  // the kernel's effects at the study points
constexpr const char* ETAPE_ENVELOPPE = "enveloppe";
// What the steps find made before the first one: work tables, the bars'
// data, the state at rest and its accelerations.
constexpr const char* ETAPE_PREPARATION = "preparation_pas";
namespace MP3 = MP3_ACCELEROGRAM_MOD;
namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;

namespace {

// The threads of a step's per-bar passes (TIM1_FIXER_NB_FILS), and the
// number of bars below which they take one.
constexpr std::int32_t TIM1_BARRES_FILS = 4096;
std::atomic<int> TIM1_NB_FILS{0};

std::size_t TIM1_FILS(std::int32_t nb) {
  const int n = TIM1_NB_FILS.load();
  if (n == 0 && nb >= TIM1_BARRES_FILS) return FILS_MOD::FILS_NOMBRE(0);
  return std::size_t(std::max(n, 1));
}

}  // namespace

void TIM1_FIXER_NB_FILS(int n) { TIM1_NB_FILS = n; }

void TIM1_SCHEMA(int methode, double dt, double alpha, Schema& s, int& ier, bool total) {
  s.alpha = alpha;
  int e = 1;
  QRN::TIM_HHT_DEF_COEFFICIENT(methode, total, dt, s.alpha, s.beta, s.gamma, s.a, e);
  ier = e == 0 ? TIM1_OK : TIM1_CONSTANTES;
}

void Etat::dimensionner(std::size_t neq) {
  for (auto* v : {&u0, &v0, &a0, &p0, &u1, &v1, &a1, &p1, &second, &tmp, &prod, &tmpc, &prodc}) v->assign(neq, 0.0);
}

namespace {

// a0 from M a0 = p0 - C v0 - f, f the stiffness or resisting forces at u0.
void TIM1_A0(const Produit& C, const Resolution& MASSE, std::span<const double> f, Etat& e, int& ier) {
  ier = TIM1_OK;
  C(e.v0, e.prod);
  for (std::size_t i = 0; i < e.second.size(); ++i) e.second[i] = e.p0[i] - e.prod[i] - f[i];
  bool sain = true;
  int r = 0;
  MASSE(e.second, r, sain);
  if (r != 0) {
    ier = TIM1_RESOLUTION;
    return;
  }
  e.a0 = e.second;
}

}  // namespace

void TIM1_ACCELERATION_INITIALE(const Operateurs& op, Etat& e, int& ier) {
  op.K(e.u0, e.tmp);
  TIM1_A0(op.C, op.MASSE, e.tmp, e, ier);
}

namespace {

// The M and C operands of a step's right-hand side from its start state:
// tmp = A0 u0 + A2 v0 + A3 a0, tmpc = A1 u0 + (A4 + alpha) v0 + A5 a0.
void TIM1_OPERANDES(const Schema& s, Etat& e) {
  const auto& A = s.a;
  const double c4 = A[4] + s.alpha;
  for (std::size_t i = 0; i < e.u0.size(); ++i) {
    e.tmp[i] = A[0] * e.u0[i] + A[2] * e.v0[i] + A[3] * e.a0[i];
    e.tmpc[i] = A[1] * e.u0[i] + c4 * e.v0[i] + A[5] * e.a0[i];
  }
}

// One step whose operands (TIM1_OPERANDES) are made: the right-hand side
// (1 + alpha) p1 - alpha p0 + M tmp + C tmpc (+ alpha K u0), the solve, then
// u, v, a and the next step's operands in one pass; a displacement beyond
// the threshold, or not a number, leaves the start state as it was.
void TIM1_PAS_OPERANDES_FAITS(const Schema& s, const Operateurs& op, Etat& e, int& ier) {
  ier = TIM1_OK;
  const auto& A = s.a;
  const double al = s.alpha, c4 = A[4] + al;
  const std::size_t n = e.u0.size();
  op.M(e.tmp, e.prod);
  op.C(e.tmpc, e.prodc);
  // Summed over M's product, which then becomes the right-hand side.
  for (std::size_t i = 0; i < n; ++i) e.prod[i] = (((1.0 + al) * e.p1[i] - al * e.p0[i]) + e.prod[i]) + e.prodc[i];
  e.second.swap(e.prod);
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
  int fini = 1;
  for (std::size_t i = 0; i < n; ++i) fini &= int(std::abs(e.second[i]) <= TIM1_DEPLA_MAX);
  if (!fini) {
    ier = TIM1_DIVERGENCE;
    return;
  }
  // v and a in place, u the solution (swapped in).
  for (std::size_t i = 0; i < n; ++i) {
    const double u = e.second[i], u0 = e.u0[i], v0 = e.v0[i], a0 = e.a0[i];
    const double a = A[0] * (u - u0) - A[2] * v0 - A[3] * a0;
    const double v = v0 + A[6] * a0 + A[7] * a;
    e.a0[i] = a, e.v0[i] = v;
    e.tmp[i] = A[0] * u + A[2] * v + A[3] * a;
    e.tmpc[i] = A[1] * u + c4 * v + A[5] * a;
  }
  e.u0.swap(e.second);
  e.p0.swap(e.p1);
}

}  // namespace

void TIM1_PAS_HHT(const Schema& s, const Operateurs& op, Etat& e, int& ier) {
  TIM1_OPERANDES(s, e);
  TIM1_PAS_OPERANDES_FAITS(s, op, e, ier);
}

namespace {

// The history proper, on a state the caller owns.
void TIM1_BOUCLE(const Schema& s, const Operateurs& op, double dt, int nb_pas,
                 const std::function<void(double t, std::span<double> p)>& sol, const Sortie& sortie, Etat& e,
                 int& ier) {
  ier = TIM1_OK;
  {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_PREPARATION);
    std::fill(e.u0.begin(), e.u0.end(), 0.0);
    std::fill(e.v0.begin(), e.v0.end(), 0.0);
    sol(0.0, e.p0);
    TIM1_ACCELERATION_INITIALE(op, e, ier);
  }
  if (ier != TIM1_OK || nb_pas < 1) return;
  // Step 1 is the state at rest at t = 0.
  sortie(1, 0.0, e, ier);
  TIM1_OPERANDES(s, e);  // each step then makes the next one's
  for (int ipas = 2; ipas <= nb_pas && ier == TIM1_OK; ++ipas) {
    const double t = double(ipas - 1) * dt;
    sol(t, e.p1);
    TIM1_PAS_OPERANDES_FAITS(s, op, e, ier);
    if (ier == TIM1_OK) sortie(ipas, t, e, ier);
  }
}

}  // namespace

void EtatNL::dimensionner(std::size_t neq) {
  e.dimensionner(neq);
  for (auto* v : {&fs0, &fs1, &dp, &r, &du, &duit, &dfi, &reste, &du_brut}) v->assign(neq, 0.0);
}

void TIM1_ACCELERATION_INITIALE_NL(const OperateursNL& op, EtatNL& x, int& ier) {
  op.FORCES(x.e.u0, x.fs0, ier);
  if (ier == 0) TIM1_A0(op.C, op.MASSE, x.fs0, x.e, ier);
}

namespace {

double TIM1_PRODUIT(std::span<const double> a, std::span<const double> b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// Aitken's relaxation of the corrections (Irons and Tuck): the solve by a
// tangent kept through the step converges geometrically along the
// directions where the forces have left it (a spring at its yield); the
// factor omega, from the last two raw corrections, takes each correction
// to the limit of that sequence. The first correction of a step is taken
// whole. The factor is held within [TIM1_OMEGA_MIN, TIM1_OMEGA_MAX]: along
// a direction where the effective stiffness is positive the limit is
// reached by a positive factor, the tangent over the secant; a factor out
// of these bounds comes from two corrections that no longer make a
// geometric sequence (a spring changing branch between them, corrections
// at the rounding of the forces), and would reverse the correction or
// throw it far past the solution.
void TIM1_RELAXER(bool premiere, EtatNL& x, double& omega) {
  if (premiere) {
    omega = 1.0;
    x.du_brut = x.du;
    return;
  }
  double num = 0.0, den = 0.0;
  for (std::size_t i = 0; i < x.du.size(); ++i) {
    const double d = x.du[i] - x.du_brut[i];
    num += x.du_brut[i] * d;
    den += d * d;
  }
  x.du_brut = x.du;
  if (den > 0.0) {
    const double w = -omega * num / den;
    omega = std::isfinite(w) ? std::clamp(w, TIM1_OMEGA_MIN, TIM1_OMEGA_MAX) : 1.0;
  }
  for (double& d : x.du) d *= omega;
}

}  // namespace

void TIM1_PAS_NEWTON(const Schema& s, const OperateursNL& op, const Newton& nw, EtatNL& x, int& iterations,
                     double& residu, int& ier) {
  Etat& e = x.e;
  const auto& A = s.a;
  const std::size_t n = e.u0.size();
  ier = TIM1_OK;
  iterations = 0;
  residu = 0.0;
  if (op.TANGENTE) {
    op.TANGENTE(ier);
    if (ier != 0) return;
  }
  // Effective load increment: dp + M (A2 v0 + A3 a0) + C (A4 v0 + A5 a0),
  // and the out-of-balance force the last step ended with.
  for (std::size_t i = 0; i < n; ++i) {
    x.dp[i] = e.p1[i] - e.p0[i] + x.reste[i];
    e.tmp[i] = A[2] * e.v0[i] + A[3] * e.a0[i];
  }
  op.M(e.tmp, e.prod);
  for (std::size_t i = 0; i < n; ++i) {
    x.dp[i] += e.prod[i];
    e.tmp[i] = A[4] * e.v0[i] + A[5] * e.a0[i];
  }
  op.C(e.tmp, e.prod);
  for (std::size_t i = 0; i < n; ++i) x.dp[i] += e.prod[i];
  const double np = std::sqrt(TIM1_PRODUIT(x.dp, x.dp));
  x.r = x.dp;
  e.u1 = e.u0;
  std::fill(x.duit.begin(), x.duit.end(), 0.0);
  bool conv = false;
  double omega = 1.0;
  for (iterations = 1; iterations <= nw.iter_max && !conv; ++iterations) {
    x.du = x.r;
    int r = 0;
    bool sain = true;
    op.KT(x.du, r, sain);
    if (r != 0) {
      ier = TIM1_RESOLUTION;
      return;
    }
    TIM1_RELAXER(iterations == 1, x, omega);
    for (std::size_t i = 0; i < n; ++i) {
      e.u1[i] += x.du[i];
      x.duit[i] += x.du[i];
    }
    for (double u : e.u1)
      if (!(std::abs(u) <= TIM1_DEPLA_MAX)) {
        ier = TIM1_DIVERGENCE;
        return;
      }
    op.FORCES(e.u1, x.fs1, ier);
    if (ier != 0) return;
    // New residual: the effective load increment less the resisting,
    // inertia and damping increments of the increment so far.
    op.M(x.duit, e.prod);
    for (std::size_t i = 0; i < n; ++i) x.dfi[i] = x.fs1[i] - x.fs0[i] + A[0] * e.prod[i];
    op.C(x.duit, e.prod);
    for (std::size_t i = 0; i < n; ++i) x.dfi[i] = x.dp[i] - x.dfi[i] - A[1] * e.prod[i];
    // x.r: the residual this iteration solved for; x.dfi the new one.
    if (nw.critere) conv = nw.critere(x.r, x.dp, x.du, x.duit);
    x.r.swap(x.dfi);
    residu = std::sqrt(TIM1_PRODUIT(x.r, x.r));
    if (!nw.critere) {
      const double energie = std::abs(TIM1_PRODUIT(x.r, x.du)), reference = std::abs(TIM1_PRODUIT(x.dp, x.duit));
      conv = (residu <= nw.tol_force * np || residu <= 1e-14 * (1.0 + np)) &&
             energie <= nw.tol_energie * std::max(reference, 1e-300);
    }
    if (!std::isfinite(residu)) {
      ier = TIM1_DIVERGENCE;
      return;
    }
  }
  --iterations;
  if (!conv) {
    ier = TIM1_NON_CONVERGENCE;
    return;
  }
  if (op.VALIDER) {
    op.VALIDER(ier);
    if (ier != 0) return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    e.a1[i] = e.a0[i] + A[0] * x.duit[i] - A[2] * e.v0[i] - A[3] * e.a0[i];
    e.v1[i] = e.v0[i] + A[1] * x.duit[i] - A[4] * e.v0[i] - A[5] * e.a0[i];
  }
  e.u0.swap(e.u1);
  e.v0.swap(e.v1);
  e.a0.swap(e.a1);
  e.p0.swap(e.p1);
  x.fs0.swap(x.fs1);
  x.reste.swap(x.r);
}

void TIM1_HISTOIRE(const Schema& s, const Operateurs& op, double dt, int nb_pas,
                   const std::function<void(double t, std::span<double> p)>& sol, const Sortie& sortie,
                   std::size_t neq, int& ier) {
  Etat e;
  e.dimensionner(neq);
  TIM1_BOUCLE(s, op, dt, nb_pas, sol, sortie, e, ier);
}

// ---- the kernel structure -----------------------------------------------------------------

Operateurs TIM1_OPERATEURS_NOYAU(bool avec_c, VUES::VueK KB, VUES::VueV WB, bool k_fixe) {
  Operateurs op;
  op.M = QRN::QRN_MAT_MULTIPLICATEUR(QRN::MAT_M, KB, WB);
  if (k_fixe)
    op.K = QRN::QRN_MAT_MULTIPLICATEUR(QRN::MAT_K, KB, WB);
  else
    op.K = [KB, WB](std::span<const double> x, std::span<double> y) { QRN::QRN_MAT_MULTIPLIER(QRN::MAT_K, x, y, KB, WB); };
  // C over a copy of the terms it holds (C is built before the history and
  // not rebuilt during it): a C proportional to a lumped M has its diagonal
  // blocks only, where its stored profile is K's.
  if (avec_c)
    op.C = QRN::QRN_MAT_MULTIPLICATEUR(QRN::MAT_C, KB, WB);
  else
    op.C = [](std::span<const double>, std::span<double> y) { std::fill(y.begin(), y.end(), 0.0); };
  op.KT = [KB, WB](std::span<double> f, int& ier, bool& sain) { QRN::QRN_MAT_KT_RESOUDRE_VECTEUR(f, ier, sain, KB, WB); };
  op.MASSE = [KB, WB](std::span<double> f, int& ier, bool& sain) { QRN::QRN_MAT_MC_RESOUDRE_VECTEUR(f, ier, sain, KB, WB); };
  return op;
}

std::vector<double> TIM1_CONSTRUIRE_MR(int ndl, std::size_t neq, VUES::VueK KB, VUES::VueV WB, int& ier) {
  std::vector<double> mr(3 * neq, 0.0);
  const int nb = ndl == 6 ? 3 : 2;
  const auto m = QOR_DYN_PRODUIT_M_AU_MOD::QOR_DYN_MASSES_ENTRAINEES(1, nb, neq, KB, WB, ier);
  if (ier != 0) return mr;
  for (std::size_t d = 0; d < m.mr.size(); ++d) std::ranges::copy(m.mr[d], mr.begin() + std::ptrdiff_t(d * neq));
  return mr;
}

void TIM1_CHARGE_SOL(std::span<const double> mr, const std::array<double, 3>& acc, std::span<double> p) {
  const std::size_t neq = p.size();
  for (std::size_t i = 0; i < neq; ++i) p[i] = -(acc[0] * mr[i] + acc[1] * mr[neq + i] + acc[2] * mr[2 * neq + i]);
}

PointsBarres TIM1_POINTS_BARRES(int nb_barres, VUES::VueK KB, VUES::VueV WB, int& ier) {
  PointsBarres pb;
  ier = 0;
  // The bars' lists of study points are made by the first solve of a load
  // case: a history run before any solve would find none.
  QRN::QRN_PTS_BAR_ACTUALISER(KB, WB);
  pb.ndl = QRN::QRN_NB_DDL(KB);
  const std::size_t nb = std::size_t(std::max(nb_barres, 0));
  pb.points.resize(nb);
  pb.xs.resize(nb);
  pb.relatif.resize(nb);
  pb.noeuds.resize(nb);
  pb.longueurs.assign(nb, 0.0);
  pb.x_bouts.assign(nb, {});
  for (int b = 1; b <= nb_barres; ++b) {
    bool actif = false;
    int e = 0;
    QRN::QOR_G4_BAR_ETAT_ACTIVATION(b, actif, e, KB);
    if (!actif) continue;
    int n = 0;
    QRN::QRN_LECT_NB_PTE_BAR(b, n, KB, e);
    if (e != 0 || n <= 0) continue;
    auto& pts = pb.points[std::size_t(b - 1)];
    pts.assign(std::size_t(n), 0);
    QRN::QRN_LECT_NUM_PTE_BAR(b, n, pts, KB, ier);
    if (ier != 0) return pb;
    std::array<double, 3> dir{};
    double L = 0.0;
    QRN::QOR_G4_BAR_L_C_DIR(b, L, dir, ier, KB, WB);
    if (ier != 0) return pb;
    pb.longueurs[std::size_t(b - 1)] = L;
    pb.x_bouts[std::size_t(b - 1)] = {QRN::QOR_G5_X_EFFETS_POINT(pts.front(), KB, WB),
                                      QRN::QOR_G5_X_EFFETS_POINT(pts.back(), KB, WB)};
    QRN::QOR_G4_BAR_LIRE_NOEUDS(b, pb.noeuds[std::size_t(b - 1)], ier, KB);
    if (ier != 0) return pb;
    for (int p : pts) {
      const double x = QRN::QOR_G5_X_ABSOLU_POINT(p, KB, WB);
      pb.xs[std::size_t(b - 1)].push_back(x);
      pb.relatif[std::size_t(b - 1)].push_back(L > 0.0 ? std::clamp(x / L, 0.0, 1.0) : 0.0);
    }
    pb.nbmax_pe = std::max(pb.nbmax_pe, n);
  }
  return pb;
}

void TIM1_DESCRIPTION(const PointsBarres& pb, std::int32_t histoire, int& ier) {
  TG::TIM_GEN_RESU_STR r;
  const std::int32_t nb = std::int32_t(pb.points.size());
  r.TAB_NB_PE_BAR.assign(std::size_t(nb), 0);
  r.TAB_XS_BAR.dimensionner(nb, pb.nbmax_pe);
  for (std::int32_t b = 1; b <= nb; ++b) {
    const auto& x = pb.xs[std::size_t(b - 1)];
    r.TAB_NB_PE_BAR[std::size_t(b - 1)] = std::int32_t(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) r.TAB_XS_BAR(b, std::int32_t(k + 1)) = x[k];
  }
  TG::TIM_GEN_RESU_ECRIRE_EN_BD(r, histoire, ier);
}

void TIM1_EFFETS_CHARGES_LEVIER(int ndl, double L, double X, bool apres, std::span<const ChargeBarre> locales,
                                std::span<double> F) {
  if (ndl != 3 && ndl != 6) return;
  // The bar simply supported under each load P at a = g L: its supports
  // hold -(1 - g) P at the origin, -g P at the end. The origin side acts on
  // the end side against what the end side carries: the end support's
  // force, and P when the load is there; their moments about X by the
  // lever (x - X) along the bar's axis.
  for (const ChargeBarre& c : locales) {
    const double a = c.g * L;
    const bool au_bout = apres ? a > X : a >= X;
    const double s = au_bout ? 1.0 : 0.0, bras = c.g * (L - X) - s * (a - X);
    for (int i = 0; i < ndl; ++i) F[std::size_t(i)] += (c.g - s) * c.valeurs[std::size_t(i)];
    // x (1, 0, 0) x (Px, Py, Pz) = x (0, -Pz, Py)
    if (ndl == 3) {
      F[2] += bras * c.valeurs[1];
    } else {
      F[4] -= bras * c.valeurs[2];
      F[5] += bras * c.valeurs[1];
    }
  }
}

namespace {

// The loads on the bars in bar order (sorted, then each bar's looked up).
bool LOC_PAR_BARRE(const ChargeBarre& x, const ChargeBarre& y) { return x.barre < y.barre; }

// Slot 1 of the step's (rows, ends, 3) bar table, made at its first step:
// the step's values go there, the envelope folds them from there.
TG::Table3& TIM1_TRANCHE(std::optional<TG::Table3>& t, std::int32_t lignes) {
  if (!t || t->n1 != lignes || t->n2 != TIM1_NB_EXTREMITES || t->n3 != 3) {
    t.emplace();
    t->dimensionner(lignes, TIM1_NB_EXTREMITES, 3);
  }
  return *t;
}

// The step's bar values folded into a plain envelope, as the step tables
// would hold them: the end points' efforts and displacements as read, the
// ends' velocities and accelerations interpolated, zero for a bar without
// study points; the stresses, pressures and generalised stresses of the
// work tables; bars b1..b2, which fold into their own rows alone.
void TIM1_PLIER_BARRES(const PointsBarres& pb, const Etat& e, const TravailPas& w, const TG::PlisBarres& p,
                       std::int32_t ncg, std::int32_t b1, std::int32_t b2) {
  const int ndl = pb.ndl, s = ndl == 6 ? 4 : 2;
  // Column by column, bar after bar: each plane walked in its order.
  for (std::int32_t c = 1; c <= p.colonnes; ++c)
    for (std::int32_t b = b1; b <= b2; ++b) {
      const std::size_t i = std::size_t(ndl * (b - 1)) + std::size_t(c - 1) * p.force.n1;
      const TravailPas::Bout& o = w.bouts[2 * std::size_t(b - 1) + std::size_t(c - 1)];
      if (!o.points) {
        for (int j = 0; j < ndl; ++j)
          for (const TG::PlansBarres* f : {&p.force, &p.depla, &p.vites, &p.accel}) TG::TIM_GEN_PLIER(*f, i + std::size_t(j), 0.0);
        continue;
      }
      const QOR_DYN_RESU_MOD::EffetPoint& l = w.lus[2 * std::size_t(b - 1) + std::size_t(c - 1)];
      const double r = o.r;
      const double *a0 = e.a0.data() + o.i0, *a1 = e.a0.data() + o.i1;
      const double *v0 = e.v0.data() + o.i0, *v1 = e.v0.data() + o.i1;
      for (int j = 0; j < ndl; ++j) {
        TG::TIM_GEN_PLIER(p.force, i + std::size_t(j), l.F[std::size_t(j)]);
        TG::TIM_GEN_PLIER(p.depla, i + std::size_t(j), l.D[std::size_t(j)]);
        TG::TIM_GEN_PLIER(p.accel, i + std::size_t(j), (1 - r) * a0[j] + r * a1[j]);
        TG::TIM_GEN_PLIER(p.vites, i + std::size_t(j), (1 - r) * v0[j] + r * v1[j]);
      }
    }
  for (std::int32_t c = 1; c <= p.colonnes; ++c)
    for (std::int32_t b = b1; b <= b2; ++b)
      for (int k = 1; k <= s; ++k) {
        const std::size_t i = std::size_t(s * (b - 1) + k - 1) + std::size_t(c - 1) * p.ctr.n1;
        TG::TIM_GEN_PLIER(p.ctr, i, w.ctr_fdva(b, k, c));
        TG::TIM_GEN_PLIER(p.press, i, w.press_fdva(b, k, c));
      }
  for (std::int32_t c = 1; c <= p.colonnes && ncg > 0; ++c)
    for (std::int32_t b = b1; b <= b2; ++b)
      for (std::int32_t k = 1; k <= ncg; ++k)
        TG::TIM_GEN_PLIER(p.ctrg, std::size_t(ncg * (b - 1) + k - 1) + std::size_t(c - 1) * p.ctrg.n1,
                          w.cg_fdva(b, k, c));
}

}  // namespace

void TIM1_PREPARER_PAS(const PointsBarres& pb, int nb_appuis, std::int32_t ncg, VUES::VueK KB, VUES::VueV WB,
                       TravailPas& w, bool effets_noyau, int& ier) {
  ier = 0;
  const int ndl = pb.ndl, s = ndl == 6 ? 4 : 2;
  const std::int32_t nb = std::int32_t(pb.points.size());
  w.ctr_fdva.dimensionner(nb, s, TIM1_NB_EXTREMITES);
  w.press_fdva.dimensionner(nb, s, TIM1_NB_EXTREMITES);
  if (ncg > 0) w.cg_fdva.dimensionner(nb, ncg, TIM1_NB_EXTREMITES);
  w.lus.assign(2 * std::size_t(nb), {});
  w.reac.assign(std::size_t(ndl * std::max(nb_appuis, 0)), 0.0);
  w.rotation.assign(std::size_t(nb), {});
  w.bouts.assign(2 * std::size_t(nb), {});
  w.rendues.clear();
  for (std::int32_t b = 1; b <= nb; ++b) {
    const auto& pts = pb.points[std::size_t(b - 1)];
    const auto& nd = pb.noeuds[std::size_t(b - 1)];
    if (pts.empty()) continue;
    for (std::int32_t c = 1; c <= TIM1_NB_EXTREMITES; ++c) {
      TravailPas::Bout& o = w.bouts[2 * std::size_t(b - 1) + std::size_t(c - 1)];
      const std::size_t k = c == 1 ? 0 : pts.size() - 1;
      o.point = pts[k];
      o.r = pb.relatif[std::size_t(b - 1)][k];
      o.i0 = std::size_t(ndl * (nd[0] - 1)), o.i1 = std::size_t(ndl * (nd[1] - 1));
      o.points = true;
      // The end point's bar, abscissa and type (its values are the steps').
      QOR_DYN_RESU_MOD::EffetPoint& l = w.lus[2 * std::size_t(b - 1) + std::size_t(c - 1)];
      std::array<double, 6> d{};
      QRN::QRN_LECT_EFFETS_PTE(o.point, 1, 0, l.barre, l.x, l.type, std::span(l.F).first(std::size_t(ndl)),
                               std::span(d).first(std::size_t(ndl)), WB, KB, ier);
      if (ier != 0) return;
    }
    // The bar's axes to the global ones, column by column.
    auto& R = w.rotation[std::size_t(b - 1)];
    for (int j = 0; j < ndl; ++j) {
      std::array<double, 6> u{};
      u[std::size_t(j)] = 1.0;
      QRN::QRN_LECT_VECTEUR_BAR0(1, b, std::span(u).first(std::size_t(ndl)),
                                 std::span(R).subspan(std::size_t(ndl * j), std::size_t(ndl)), WB, KB, ier);
      if (ier != 0) return;
    }
  }
  QOR_DYN_RESU_MOD::QOR_DYN_SECTIONS_LIRE(w.sections, nb, WB, KB);
  if (effets_noyau) {
    QRN::QRN_PTS_BAR_ACTUALISER(KB, WB);
    QRN::G6_CONTEXTE_EFFETS_CONSTRUIRE(w.barres, KB, WB);
    // The same end points at every step: the kernel hands them back.
    std::vector<int> bouts(w.bouts.size(), 0);
    for (std::size_t i = 0; i < bouts.size(); ++i)
      if (w.bouts[i].points) bouts[i] = w.bouts[i].point;
    QRN::G6_CONTEXTE_EFFETS_LIRE_POINTS(w.barres, bouts, KB);
    w.rendues.assign(bouts.size() * 2 * std::size_t(ndl), 0.0);
  }
  w.dimensionne = true;
}

void TIM1_EFFETS_PAS(const PointsBarres& pb, const Etat& e, bool au_repos, int nb_appuis,
                     TG::TIM_GEN_T_EFFET_STR& pas, VUES::VueK KB, VUES::VueV WB, int& ier, TravailPas& w,
                     std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> ctrg,
                     const std::function<void(std::span<const double> u)>& effets_barres, bool les_deux,
                     TG::TIM_GEN_ENV_STR* plier) {
  ier = 0;
  w.plie = false;
  const int ndl = pb.ndl, s = ndl == 6 ? 4 : 2;
  const std::int32_t nb = std::int32_t(pb.points.size()), rows = ndl * nb;
  const std::int32_t ncg = std::int32_t(ctrg.size());
  if (!w.dimensionne) {
    TIM1_PREPARER_PAS(pb, nb_appuis, ncg, KB, WB, w, !effets_barres, ier);
    if (ier != 0) return;
  }
  // A step folded straight into the envelope needs its extents to be the
  // step tables' (they are, for the envelope made for this run).
  TG::PlisBarres plis;
  if (plier) {
    plis = TG::TIM_GEN_ENV_PLIS_BARRES(*plier);
    const auto lignes = [&](const TG::PlansBarres& p, std::int32_t n) { return p.n1 == std::size_t(n) && (n == 0 || p.hi); };
    if (!lignes(plis.force, rows) || !lignes(plis.depla, rows) || !lignes(plis.ctr, s * nb) ||
        !lignes(plis.press, s * nb) || (ncg > 0 && !lignes(plis.ctrg, ncg * nb)) ||
        plier->TAB_REAC_ENV.n1 != std::int32_t(w.reac.size()))
      plier = nullptr;
  }
  // The step's bar tables are filled in place, slot 1 (rows of an inactive
  // bar stay zero: the set of active bars does not change during a history).
  TG::Table3 vide;
  const auto tranche = [&](std::optional<TG::Table3>& t, std::int32_t lignes) -> TG::Table3& {
    return plier ? vide : TIM1_TRANCHE(t, lignes);
  };
  TG::Table3& force = tranche(pas.TAB_FORCE_B, rows);
  TG::Table3& depla = tranche(pas.TAB_DEPLA_B, rows);
  TG::Table3& accel = tranche(pas.TAB_ACCEL_B, rows);
  TG::Table3& vites = tranche(pas.TAB_VITES_B, rows);
  TG::Table3& cg = tranche(pas.TAB_CTRG_B, ncg * nb);
  TG::Table3& ctr = tranche(pas.TAB_CTR_B, s * nb);
  TG::Table3& press = tranche(pas.TAB_PRESS_B, s * nb);
  {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_EFFETS_BARRES);
    if (effets_barres)
      effets_barres(e.u0);
    else
      QRN::QOR_G6_MAT_K_EFFET_BARRES(e.u0, KB, WB, false, &w.barres, w.rendues);
  }
  // The loads the bars carry, in their axes (R turns the bar's axes to the
  // global ones), bar after bar.
  w.locales.clear();
  for (const ChargeBarre& c : w.charges) {
    if (c.barre < 1 || c.barre > nb || !w.bouts[2 * std::size_t(c.barre - 1)].points) continue;
    const auto& R = w.rotation[std::size_t(c.barre - 1)];
    ChargeBarre l{c.barre, c.g, {}};
    for (int j = 0; j < ndl; ++j)
      for (int i = 0; i < ndl; ++i) l.valeurs[std::size_t(j)] += R[std::size_t(ndl * j + i)] * c.valeurs[std::size_t(i)];
    w.locales.push_back(l);
  }
  std::stable_sort(w.locales.begin(), w.locales.end(), LOC_PAR_BARRE);
  // One pass over the bars: each end point read once; its efforts and
  // displacements, the ends' velocities and accelerations, and its effects
  // kept for the stresses, pressures and generalised stresses below. Each
  // bar writes only its own rows: the effects the kernel hands back are
  // turned in slices of bars on threads; read from it, bar after bar.
  const auto barres = [&](std::int32_t b1, std::int32_t b2, int& r) {
    for (std::int32_t b = b1; b <= b2; ++b) {
      if (!w.bouts[2 * std::size_t(b - 1)].points) continue;
      // Column 1 the bar's first study point, column 2 its last.
      for (std::int32_t c = 1; c <= TIM1_NB_EXTREMITES; ++c) {
        const TravailPas::Bout& o = w.bouts[2 * std::size_t(b - 1) + std::size_t(c - 1)];
        QOR_DYN_RESU_MOD::EffetPoint& l = w.lus[2 * std::size_t(b - 1) + std::size_t(c - 1)];
        const auto F = std::span(l.F).first(std::size_t(ndl)), D = std::span(l.D).first(std::size_t(ndl));
        std::array<double, 6> d_loc{};
        const auto dl = std::span(d_loc).first(std::size_t(ndl));
        const std::size_t slot = 2 * std::size_t(b - 1) + std::size_t(c - 1);
        if (!w.rendues.empty())
          QRN::QRN_VALEURS_PTE_RENDUES(
              l.type, std::span(w.rendues).subspan(2 * std::size_t(ndl) * slot, 2 * std::size_t(ndl)), F, dl, KB);
        else
          QRN::QRN_LECT_VALEURS_PTE(o.point, l.type, 1, 0, F, dl, WB, KB, r);
        l.e = r;
        if (r != 0) return;
        // The efforts of a bar that carries loads are its sections'.
        const auto [l0, l1] = std::equal_range(w.locales.begin(), w.locales.end(), ChargeBarre{b, 0.0, {}}, LOC_PAR_BARRE);
        if (l0 != l1) {
          TIM1_EFFETS_CHARGES_LEVIER(ndl, pb.longueurs[std::size_t(b - 1)],
                                     pb.x_bouts[std::size_t(b - 1)][std::size_t(c - 1)], c == 1,
                                     std::span<const ChargeBarre>(&*l0, std::size_t(l1 - l0)), F);
        }
        // The displacements in global axes, by the bar's rotation.
        const auto& R = w.rotation[std::size_t(b - 1)];
        for (int i = 0; i < ndl; ++i) {
          double v = 0.0;
          for (int j = 0; j < ndl; ++j) v += R[std::size_t(ndl * j + i)] * d_loc[std::size_t(j)];
          D[std::size_t(i)] = v;
        }
        if (plier) continue;  // folded below, once every value of the step is read
        const double x = o.r;
        for (int j = 1; j <= ndl; ++j) {
          const std::int32_t row = ndl * (b - 1) + j;
          force(row, c, 1) = F[std::size_t(j - 1)];
          depla(row, c, 1) = D[std::size_t(j - 1)];
          const std::size_t i0 = o.i0 + std::size_t(j - 1), i1 = o.i1 + std::size_t(j - 1);
          accel(row, c, 1) = (1 - x) * e.a0[i0] + x * e.a0[i1];
          vites(row, c, 1) = (1 - x) * e.v0[i0] + x * e.v0[i1];
        }
      }
    }
  };
  const std::size_t fils = TIM1_FILS(nb);
  if (w.rendues.empty()) {
    barres(1, nb, ier);
    if (ier != 0) return;
  } else {
    QOR_DYN_RESU_MOD::QOR_DYN_PAR_TRANCHES(nb, fils, [&](int b1, int b2) {
      int r = 0;  // the values handed back: nothing to fail
      barres(b1, b2, r);
    });
  }
  // Stresses at the extreme fibres and foundation pressures at both ends,
  // from the end points' effects just read: (bar, component, end).
  QOR_DYN_RESU_MOD::QOR_DYN_RESULTS(w.ctr_fdva, w.press_fdva, WB, KB, true, &w.lus, &w.sections, fils);
  // The generalised stresses of the same points, efforts as kept: (bar, rank, end).
  if (ncg > 0) QOR_DYN_RESU_MOD::QOR_DYN_CTRG_RESULTS(w.cg_fdva, ctrg, WB, KB, true, 1, &w.lus);
  std::fill(w.reac.begin(), w.reac.end(), 0.0);
  for (int a = 1; a <= nb_appuis && !au_repos; ++a) {
    bool actif = false;
    int c = 0;
    QRN::QOR_G3_APPUI_ETAT_ACTIVATION(a, actif, c, KB);
    if (!actif) continue;
    QRN::QRN_LECT_EFFETS_APPUI(0, a,
                               std::span<double>(w.reac).subspan(std::size_t(ndl * (a - 1)), std::size_t(ndl)), WB,
                               KB, c);
  }
  if (plier) {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_ENVELOPPE);
    QOR_DYN_RESU_MOD::QOR_DYN_PAR_TRANCHES(nb, fils, [&](int b1, int b2) { TIM1_PLIER_BARRES(pb, e, w, plis, ncg, b1, b2); });
    TG::TIM_GEN_ENV_PLIER_APPUIS(*plier, w.reac);
    w.plie = true;
    return;
  }
  if (ncg > 0) {
    for (std::int32_t b = 1; b <= nb; ++b)
      for (std::int32_t c = 1; c <= TIM1_NB_EXTREMITES; ++c)
        for (std::int32_t k = 1; k <= ncg; ++k) cg(ncg * (b - 1) + k, c, 1) = w.cg_fdva(b, k, c);
  }
  for (std::int32_t b = 1; b <= nb; ++b)
    for (std::int32_t c = 1; c <= TIM1_NB_EXTREMITES; ++c)
      for (int k = 1; k <= s; ++k) {
        ctr(s * (b - 1) + k, c, 1) = w.ctr_fdva(b, k, c);
        press(s * (b - 1) + k, c, 1) = w.press_fdva(b, k, c);
      }
  // The written record's bar tables carry the step in their second slot too.
  if (les_deux)
    for (TG::Table3* t : {&force, &depla, &accel, &vites, &cg, &ctr, &press}) {
      const std::size_t bloc = std::size_t(t->n1) * std::size_t(t->n2);
      std::copy_n(t->v.begin(), bloc, t->v.begin() + std::ptrdiff_t(bloc));
    }
  for (int passe = 1; passe <= (les_deux ? 2 : 1); ++passe) {
    TG::TIM_GEN_T_FIXER_EFFET_INDICE(pas, passe, {.reac = w.reac}, ier);
    if (ier != 0) return;
  }
}

namespace {

// The storage switch of kinds 6, 8 and 9, and the last one decoded.
std::array<bool, 4> TOUS_PAS{true, true, true, true};

int TIM1_RANG_GENRE(int genre) { return genre == 6 ? 0 : genre == 8 ? 1 : genre == 9 ? 2 : -1; }

}  // namespace

bool TIM1_TOUS_PAS(int genre) {
  const int r = TIM1_RANG_GENRE(genre);
  return r < 0 || TOUS_PAS[std::size_t(r)];
}

void TIM1_FIXER_TOUS_PAS(int genre, bool tous) {
  const int r = TIM1_RANG_GENRE(genre);
  if (r < 0) return;
  TOUS_PAS[std::size_t(r)] = tous;
  TOUS_PAS[3] = tous;
}

void TIM1_INSTALLER_RANGEE() {
  QOR_SAV_COMMONS_MOD::QOR_SAV_INSTALLER_RANGEE(
      QOR_SAV_COMMONS_MOD::RJ_HISTOIRES,
      [](int sens, int& ier) {
        std::array<bool, 4> t = TOUS_PAS;
        if (!BD_NUM_MOD::BD_TRANSFERER(VLD_MODULE::Tableau1<bool>(t.data(), 4), ier,
                                       QOR_SAV_COMMONS_MOD::SAV_ECHEC_TRANSFERT))
          return false;
        if (sens == 1) TOUS_PAS = t;
        return true;
      },
      [] { TOUS_PAS = {true, true, true, true}; });
}

namespace {

// The histories of the last run and their step counts.
std::vector<std::pair<std::int32_t, std::int32_t>> HISTOIRES_CALCULEES;

}  // namespace

void TIM1_HISTOIRE_CALCULEE(std::int32_t n, bool& existe, std::int32_t& nb_pas) {
  existe = false;
  for (const auto& [h, p] : HISTOIRES_CALCULEES)
    if (h == n) {
      existe = true;
      nb_pas = p;
    }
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

// Bytes as a figure of the messages: kB, MB, GB or TB.
std::string TIM1_OCTETS(double o) {
  const char* const u[] = {"ko", "Mo", "Go", "To"};
  int k = 0;
  for (o /= 1e3; o >= 1e3 && k < 3; ++k) o /= 1e3;
  char t[32];
  std::snprintf(t, sizeof t, "%.3g %s", o, u[k]);
  return t;
}

// The memory the program may still take: the machine's, within the
// process's address-space limit.
double TIM1_MEMOIRE_DISPONIBLE() {
  double m = double(::sysconf(_SC_PHYS_PAGES)) * double(::sysconf(_SC_PAGESIZE));
  rlimit r{};
  if (::getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) m = std::min(m, double(r.rlim_cur));
  return m > 0.0 ? m : 1e300;
}

}  // namespace

std::string TIM1_TAILLE_REFUSEE(const TailleHistoire& t) {
  char l[320];
  if (!(t.dt > 0.0) || !std::isfinite(t.dt) || !std::isfinite(t.dt * double(std::max(t.nb_pas - 1, 0)))) {
    std::snprintf(l, sizeof l, "pas de temps %g s x %d pas : instants au-dela des reels", t.dt, t.nb_pas);
    return l;
  }
  const std::int64_t ranges = t.tous_pas ? std::max(t.nb_pas, 0) : 1;
  if (t.tous_pas && t.nb_pas > t.max_numero) {
    std::snprintf(l, sizeof l, "%d pas ranges, au plus %lld numeros de pas dans la base : ranger le dernier pas seulement (NON)",
                  t.nb_pas, static_cast<long long>(t.max_numero));
    return l;
  }
  const double blocs = double(ranges) * double(t.pas.blocs), octets = double(ranges) * double(t.pas.octets);
  if (blocs > double(t.blocs_libres)) {
    std::snprintf(l, sizeof l,
                  "%lld pas ranges x %s = %s, la base n'a que %s libres (%lld blocs) : ranger le dernier pas seulement "
                  "(NON) ou augmenter la taille de la base dans qor.par",
                  static_cast<long long>(ranges), TIM1_OCTETS(double(t.pas.octets)).c_str(), TIM1_OCTETS(octets).c_str(),
                  TIM1_OCTETS(double(t.blocs_libres) * double(t.octets_bloc)).c_str(),
                  static_cast<long long>(t.blocs_libres));
    return l;
  }
  if (octets > t.disque_libre) {
    std::snprintf(l, sizeof l, "%lld pas ranges x %s = %s, le disque n'a que %s libres", static_cast<long long>(ranges),
                  TIM1_OCTETS(double(t.pas.octets)).c_str(), TIM1_OCTETS(octets).c_str(),
                  TIM1_OCTETS(t.disque_libre).c_str());
    return l;
  }
  if (t.memoire > t.memoire_libre) {
    std::snprintf(l, sizeof l, "%s de memoire pour %lld equations, %s disponibles", TIM1_OCTETS(t.memoire).c_str(),
                  static_cast<long long>(t.neq), TIM1_OCTETS(t.memoire_libre).c_str());
    return l;
  }
  return {};
}

std::string TIM1_TAILLE_GRANDE(const TailleHistoire& t) {
  // The base's room: each record of a step over whole blocks.
  const std::int64_t ranges = t.tous_pas ? std::max(t.nb_pas, 0) : 1;
  const double pas = double(t.pas.blocs) * double(t.octets_bloc), place = double(ranges) * pas;
  if (!(place > TIM1_OCTETS_SIGNALES)) return {};
  char l[320];
  std::snprintf(l, sizeof l,
                "%lld pas ranges x %s = %s de la base (%s de valeurs par pas) : ranger le dernier pas seulement avec "
                "EXECUTER ... NON",
                static_cast<long long>(ranges), TIM1_OCTETS(pas).c_str(), TIM1_OCTETS(place).c_str(),
                TIM1_OCTETS(double(t.pas.octets)).c_str());
  return l;
}

namespace {

// The instants of the history beyond the reals: said, before any matrix.
bool TIM1_INSTANTS_REFUSES(const Histoire& h) {
  TailleHistoire t;
  t.dt = h.dt;
  t.nb_pas = h.nb_pas;
  t.tous_pas = false;
  t.blocs_libres = INT64_MAX;
  t.disque_libre = t.memoire_libre = 1e300;
  const std::string refus = TIM1_TAILLE_REFUSEE(t);
  if (!(h.dt > 0.0) || refus.empty()) return false;
  QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 23, h.numero, refus);
  return true;
}

// The scheme's constants and KT of the history; its status, the message
// given.
int TIM1_SCHEMA_ET_KT(const Histoire& h, bool avec_c, Schema& s, VUES::VueK KB, VUES::VueV WB) {
  int ier = 0;
  TIM1_SCHEMA(h.methode, h.dt, h.alpha, s, ier);
  if (ier != TIM1_OK) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 1, 0);
    return TIM1_CONSTANTES;
  }
  double alpha = s.alpha;
  std::vector<int> ext(PRS_MOD::PRS_LST_NUM_EXT_BAR.begin(), PRS_MOD::PRS_LST_NUM_EXT_BAR.end());
  QRN::QOR_K6_MAT_KT_CONSTRUIRE(h.methode, true, h.dt, alpha, avec_c, ext, ier, KB, WB);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 1, 2);
    return TIM1_RESOLUTION;
  }
  return TIM1_OK;
}

// The run's size before its first step: what the stored steps take against
// the base's free blocks, the disk and the memory; false when refused (said).
// A history that will store more than 1 GB is said too.
bool TIM1_TAILLE_ADMISE(const Histoire& h, bool tous_pas, std::size_t neq, int ndl, int nb_barres, int nb_appuis,
                        std::size_t nb_ctrg) {
  TailleHistoire t;
  t.dt = h.dt;
  t.nb_pas = h.nb_pas;
  t.tous_pas = tous_pas;
  t.neq = std::int64_t(neq);
  std::int32_t etat = 0;
  std::array<std::int32_t, 10> base{};
  int e = 0;
  VLD_ETAT_BASE(1, etat, base, e);
  const std::int64_t mots = std::max(base[3], 1);
  t.octets_bloc = 4 * mots;
  t.blocs_libres = e == 0 && etat > 0 ? std::max<std::int64_t>(std::int64_t(base[4]) - base[5], 0) : INT64_MAX;
  t.max_numero = VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE;
  t.pas = TG::TIM_GEN_TAILLE_PAS(ndl, ndl == 6 ? 3 : 2, std::int64_t(neq), nb_barres, nb_appuis,
                                 std::int64_t(nb_ctrg), mots);
  std::error_code ec;
  const auto place = std::filesystem::space(".", ec);
  t.disque_libre = ec ? 1e300 : double(place.available);
  // The state vectors, the node tables and M R, one step's records and
  // the envelope, both about the step's size.
  t.memoire = 8.0 * double(neq) * 26.0 + 2.0 * double(t.pas.octets);
  t.memoire_libre = TIM1_MEMOIRE_DISPONIBLE();
  const std::string refus = TIM1_TAILLE_REFUSEE(t);
  if (!refus.empty()) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 23, h.numero, refus);
    return false;
  }
  const std::string taille = TIM1_TAILLE_GRANDE(t);
  if (!taille.empty()) QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, TIM1_MSG_TAILLE, h.numero, taille);
  return true;
}

// The history's envelope, sized and titled, its pivots checked: a support
// pivot naming a reaction the structure lacks is passed over (warned); a
// bar pivot naming no component of it refuses the history (said, status
// returned).
int TIM1_ENVELOPPE_PREPAREE(const Histoire& h, int ndl, int nn, int nb_appuis, int nb_barres, const PointsBarres& pb,
                            std::size_t nb_ctrg, bool grille, TG::TIM_GEN_ENV_STR& env) {
  TG::TIM_GEN_ENV_ALLOUER_ENV(env, ndl, ndl == 6 ? 3 : 2, nn, nb_appuis, nb_barres, TIM1_NB_EXTREMITES,
                              std::int32_t(nb_ctrg));
  env.NBMAX_PE = pb.nbmax_pe;
  env.PAS_TEMPS = h.dt;
  env.PIVOTS = h.pivots;
  env.TITRE = h.titre;
  env.grille = grille;
  if (env.PIVOTS[1] > 0 && BD_ECRITURE_RESULTS_CHARG2_MOD::LOC_PIVOT_APPUI_COMPACT(env.PIVOTS[1], ndl, env.grille) == 0) {
    QORERR_MOD::QORERR_SIGNALER(1044, env.PIVOTS[1]);
    env.PIVOTS[1] = 0;
  }
  // Folding an empty step checks the bar pivot's code alone.
  if (TG::TIM_GEN_ENV_CUMULER(env, TG::TIM_GEN_T_EFFET_STR{}) != TG::TIM_OK) {
    QORERR_MOD::QORERR_SIGNALER(2038, 1, h.pivots[2] > 20 ? h.pivots[2] - 20 : h.pivots[2]);
    return TIM1_CONSTANTES;
  }
  return TIM1_OK;
}

// The work of one history's steps: the step record and the work tables,
// which live for the whole history and which each step fills in place, and
// the envelope each step is folded into.
struct PasHistoire {
  const Histoire& h;
  bool tous_pas;
  const Operateurs& op;
  const PointsBarres& pb;
  int nb_appuis;
  std::size_t neq;
  std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> ctrg;
  TG::TIM_GEN_ENV_STR& env;
  VUES::VueK KB;
  VUES::VueV WB;
  std::vector<char> bloque;
  TG::TIM_GEN_T_EFFET_STR pas;
  TravailPas travail;
  Progression prog;
  int ier_bd = 0, fait = 0;
  bool plis_directs = false;

  PasHistoire(const Histoire& h_, bool tous_pas_, const Operateurs& op_, const PointsBarres& pb_, int nb_appuis_,
              std::size_t neq_, std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> ctrg_,
              TG::TIM_GEN_ENV_STR& env_, VUES::VueK KB_, VUES::VueV WB_)
      : h(h_), tous_pas(tous_pas_), op(op_), pb(pb_), nb_appuis(nb_appuis_), neq(neq_), ctrg(ctrg_), env(env_),
        KB(KB_), WB(WB_) {}

  // The step record's tables and the steps' work tables; the state `etat`
  // of the linear loop sized. Status of the kernel's readings.
  int preparer(Etat& etat) {
    bloque = QRN::QRN_EQUATIONS_BLOQUEES(KB);
    {
      TG::Table3 t;
      t.dimensionner(std::int32_t(neq), 3);
      TG::TIM_GEN_T_FIXER_EFFET_STR(pas, 1, 0.0, &t, &t);
    }
    QOR_CHRONO_MOD::Etape chrono(ETAPE_PREPARATION);
    int ier = 0;
    TIM1_PREPARER_PAS(pb, nb_appuis, std::int32_t(ctrg.size()), KB, WB, travail, !h.effets_barres, ier);
    if (ier != 0) return ier;
    // The step record's bar tables, which the written steps fill in place.
    const int ndl = pb.ndl;
    const std::int32_t nb = std::int32_t(pb.points.size()), rows = ndl * nb, nc = ndl == 6 ? 4 : 2;
    for (auto* t : {&pas.TAB_FORCE_B, &pas.TAB_DEPLA_B, &pas.TAB_ACCEL_B, &pas.TAB_VITES_B}) TIM1_TRANCHE(*t, rows);
    TIM1_TRANCHE(pas.TAB_CTRG_B, std::int32_t(ctrg.size()) * nb);
    TIM1_TRANCHE(pas.TAB_CTR_B, nc * nb);
    TIM1_TRANCHE(pas.TAB_PRESS_B, nc * nb);
    if (!h.integrer) etat.dimensionner(neq);
    return 0;
  }

  // The node table of a step: displacements (0 on blocked equations),
  // velocities, accelerations.
  void table_noeuds(const Etat& e) {
    TG::Table3& dva = *pas.TAB_DVA;
    for (std::size_t i = 0; i < neq; ++i) {
      dva.v[i] = i < bloque.size() && bloque[i] ? 0.0 : e.u0[i];
      dva.v[neq + i] = e.v0[i];
      dva.v[2 * neq + i] = e.a0[i];
    }
  }

  // What the history keeps of step ipas (the run's Sortie): every step
  // under its own number, or only the last one under step 1, the envelope
  // folding every step either way. A step not written has its node values
  // folded into the envelope straight from the state, in one pass, with no
  // table made; its nodal forces and the bar tables' second slot go only
  // into a written record.
  void sortir(int ipas, double t, const Etat& e, int& r) {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_EFFETS);
    prog.pas(ipas);
    const bool ecrit = tous_pas || ipas == h.nb_pas;
    if (ecrit) {
      const TG::Table3& dva = *pas.TAB_DVA;
      TG::Table3& fdva = *pas.TAB_FDVA;
      table_noeuds(e);
      if (h.forces)
        h.forces(e.u0, std::span<double>(fdva.v).first(neq));
      else
        op.K(std::span<const double>(dva.v).first(neq), std::span<double>(fdva.v).first(neq));
      op.C(e.v0, std::span<double>(fdva.v).subspan(neq, neq));
      op.M(e.a0, std::span<double>(fdva.v).subspan(2 * neq, neq));
    }
    const std::int32_t num_pas = tous_pas ? ipas : 1;
    pas.NUM_PAS = num_pas;
    pas.TEMPS = t;
    // A step not written under a plain envelope: its values go straight
    // into the envelope, nodes included, with no step table made.
    const bool direct = !ecrit && TG::TIM_GEN_ENV_SIMPLE(env) && std::size_t(env.TAB_DVA_ENV.n1) == neq;
    travail.charges.clear();
    if (h.charges_barres) h.charges_barres(t, travail.charges);
    TIM1_EFFETS_PAS(pb, e, ipas == 1, nb_appuis, pas, KB, WB, r, travail, ctrg, h.effets_barres, ecrit,
                    direct ? &env : nullptr);
    if (r != 0) return;
    plis_directs = plis_directs || travail.plie;
    if (ecrit) {
      QOR_CHRONO_MOD::Etape stockage(QOR_CHRONO_MOD::STOCKAGE);
      TG::TIM_GEN_T_ECRIRE_TOUT_EN_BD(pas, h.numero, ier_bd, num_pas);
    }
    if (ier_bd != 0) {
      r = TG::TIM_ECHEC_BD;
      return;
    }
    QOR_CHRONO_MOD::Etape enveloppe(ETAPE_ENVELOPPE);
    const bool plies = !ecrit && TG::TIM_GEN_ENV_PLIER_NOEUDS(env, e.u0, e.v0, e.a0, bloque);
    if (!ecrit && !plies) table_noeuds(e);
    if (!travail.plie) TG::TIM_GEN_ENV_CUMULER(env, pas, plies);
    env.NB_PAS = num_pas;
    fait = ipas;
  }
};

// After the steps: the envelope of the steps done stored (also after a
// failure), the history counted as integrated, the failure said. The
// history's status.
int TIM1_CONCLURE(const Histoire& h, PasHistoire& p, int ier) {
  TG::TIM_GEN_ENV_STR& env = p.env;
  int ier_env = 0;
  if (env.NB_PAS > 0) {
    if (p.plis_directs) TG::TIM_GEN_ENV_COMPLETER(env);
    QOR_CHRONO_MOD::Etape stockage(QOR_CHRONO_MOD::STOCKAGE);
    TG::TIM_GEN_ENV_ECRIRE_EN_BD(env, h.numero, ier_env);
  }
  if (env.NB_PAS > 0 && ier == 0 && ier_env == 0) HISTOIRES_CALCULEES.emplace_back(h.numero, env.NB_PAS);
  if (ier == TIM1_DIVERGENCE) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 1, 3);
    char l[96];
    std::snprintf(l, sizeof l, "    - divergence au pas de temps %d (t = %g s) -", p.fait + 1, double(p.fait) * h.dt);
    QORERR_MOD::QORERR_ECRIRE_CANAUX(l);
  } else if (ier == TIM1_RESOLUTION) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 1, 2);
  } else if (ier == TIM1_NON_CONVERGENCE || ier == TIM1_CONSTANTES) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 1, ier);  // the step and its residual said by the run
  } else if (ier == TIM1_REFUSEE) {
    // Said with its reason where it was refused.
  } else if (ier != 0 || ier_env != 0) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_BASE, 1, 1);
    ier = TG::TIM_ECHEC_BD;
  }
  return ier;
}

}  // namespace

int TIM1_HISTOIRE_NOYAU(const Histoire& h, bool tous_pas, bool avec_c, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QRN::QRN_NB_DDL(KB), nn = QRN::QRN_NB_NOEUDS_MAX(KB);
  const std::size_t neq = std::size_t(ndl) * std::size_t(nn);
  if (TIM1_INSTANTS_REFUSES(h)) return TIM1_CONSTANTES;
  Schema s;
  int ier = TIM1_SCHEMA_ET_KT(h, avec_c, s, KB, WB);
  if (ier != TIM1_OK) return ier;
  // A history integrated by its own loop (the special bars' springs) rebuilds K.
  const Operateurs op = TIM1_OPERATEURS_NOYAU(avec_c, KB, WB, !h.integrer);
  const auto& d = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
  const int nb_appuis = std::max(d.nb_appuis, 0), nb_barres = std::max(d.nb_barres, 0);
  const PointsBarres pb = TIM1_POINTS_BARRES(nb_barres, KB, WB, ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 1, 0);
    return ier;
  }
  // The generalised-stress definitions stored now, read once for every step.
  const auto ctrg = QOR_DYN_RESU_MOD::QOR_DYN_CTRG_DEFINITIONS(ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_BASE, 1, 1);
    return TG::TIM_ECHEC_BD;
  }
  if (!TIM1_TAILLE_ADMISE(h, tous_pas, neq, ndl, nb_barres, nb_appuis, ctrg.size())) return TIM1_CONSTANTES;
  TG::TIM_GEN_ENV_STR env;
  ier = TIM1_ENVELOPPE_PREPAREE(h, ndl, nn, nb_appuis, nb_barres, pb, ctrg.size(),
                                d.type_pb == QOR_TYPE_PB::PB_GRILLE, env);
  if (ier != TIM1_OK) return ier;
  TIM1_DESCRIPTION(pb, h.numero, ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_BASE, 1, 1);
    return TG::TIM_ECHEC_BD;
  }
  PasHistoire p(h, tous_pas, op, pb, nb_appuis, neq, ctrg, env, KB, WB);
  Etat etat;
  if (p.preparer(etat) != 0) {  // as a step whose readings fail
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_BASE, 1, 1);
    return TG::TIM_ECHEC_BD;
  }
  const Sortie sortie = [&p](int ipas, double t, const Etat& e, int& r) { p.sortir(ipas, t, e, r); };
  {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_PAS);
    if (h.integrer)
      h.integrer(sortie, ier);
    else
      TIM1_BOUCLE(s, op, h.dt, h.nb_pas, h.charge, sortie, etat, ier);
  }
  return TIM1_CONCLURE(h, p, ier);
}

void TIM1_ANALYSE_HHT(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                      VUES::VueK KB, VUES::VueV WB, const std::function<void(Histoire&)>& adapter) {
  ier = TIM1_OK;
  HISTOIRES_CALCULEES.clear();
  QORERR_MOD::QORERR_ECRIRE_CANAUX("");
  QORERR_MOD::QORERR_ECRIRE_CANAUX("- Resolution analyse temporelle  - ");
  QORERR_MOD::QORERR_ECRIRE_CANAUX("");
  // The mass system of the initial accelerations.
  QRN::QOR_H6_MAT_MC_CONSTRUIRE(ier, KB, WB);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 6, 0);
    ier = TIM1_RESOLUTION;
    return;
  }
  const std::size_t neq = std::size_t(QRN::QRN_NB_DDL(KB)) * std::size_t(QRN::QRN_NB_NOEUDS_MAX(KB));
  for (const std::int32_t num : histoires) {
    QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Accelerogramme : " + std::to_string(num));
    MP3::ACCELEROGRAM_STR acc;
    bool existe = false;
    MP3::MP3_ACCELEROGRAM_LIRE_EN_BD(acc, num, existe, ier);
    if (ier != 0) return;
    if (!existe) {
      // Named but not stored: said, and no result is published for it.
      QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 26, num, "accelerogramme");
      continue;
    }
    if (!MP3::MP3_ACCELEROGRAM_VERIFIER(acc)) {
      QORERR_MOD::QORERR_SIGNALER(1203, 2, 0);
      ier = TIM1_CONSTANTES;
      return;
    }
    // The load of the ground's acceleration: -M R acc(t).
    const std::vector<double> mr = TIM1_CONSTRUIRE_MR(QRN::QRN_NB_DDL(KB), neq, KB, WB, ier);
    if (ier != 0) {
      QORERR_MOD::QORERR_SIGNALER(TIM1_MSG_CALCUL, 6, 0);
      ier = TIM1_RESOLUTION;
      return;
    }
    Histoire h{num, acc.METHODE, acc.ALPHA_METHODE, acc.PAS_TEMPS, MP3::MP3_ACCELEROGRAM_NB_PAS_TEMPS(acc), acc.PIVOTS,
               acc.TITRE, [&](double t, std::span<double> p) {
                 TIM1_CHARGE_SOL(mr, MP3::MP3_ACCELEROGRAM_CALCUL_ROT_TAB_ACC_POND(acc, t), p);
               },
               {}, {}, {}, {}};
    if (adapter) adapter(h);
    ier = TIM1_HISTOIRE_NOYAU(h, tous_pas, avec_c, KB, WB);
    if (ier != 0) return;
  }
}

}  // namespace TIM1_RESOL_MOD
