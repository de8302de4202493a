// TIMN1_RESOL_MOD: see the header.
#include "Dynamique/TIMN1_RESOL_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace TIMN1_RESOL_MOD {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace T1 = TIM1_RESOL_MOD;

namespace {

// A criterion fails when the reference passes t and the measure t times it,
// or when the reference is within t and the measure passes a.
bool TIMN1_ECHOUE(double X, double R, double t, double a) { return (R > t && X > t * R) || (R <= t && X > a); }

double TIMN1_NORME(std::span<const double> v) {
  double s = 0.0;
  for (double x : v) s += x * x;
  return std::sqrt(s);
}

double TIMN1_SCALAIRE(std::span<const double> a, std::span<const double> b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

}  // namespace

bool TIMN1_TEST_CONVERGENCE(int ndl, std::span<const double> residu, std::span<const double> dp,
                            std::span<const double> du, std::span<const double> duit, std::span<const double> up_prec,
                            std::span<const double> up) {
  const std::size_t n = std::size_t(std::max(ndl, 1));
  bool F = true, D = true, E = true, conv = true;
  for (std::size_t e0 = 0; e0 + n <= residu.size(); e0 += n) {
    const auto r = residu.subspan(e0, n), p = dp.subspan(e0, n), c = du.subspan(e0, n), s = duit.subspan(e0, n);
    if (TIMN1_ECHOUE(TIMN1_NORME(r), TIMN1_NORME(p), TIMN1_TOL_F, TIMN1_TOL_F)) F = false;
    if (TIMN1_ECHOUE(TIMN1_NORME(c), TIMN1_NORME(s), TIMN1_TOL_F, TIMN1_TOL_F)) D = false;
    if (TIMN1_ECHOUE(std::abs(TIMN1_SCALAIRE(r, c)), std::abs(TIMN1_SCALAIRE(s, p)), TIMN1_TOL_E, TIMN1_ABS_E))
      E = false;
    conv = (F || D) && E;
    if (!conv) break;
  }
  // A bar whose both ends still yield in this iteration.
  bool B = true;
  for (std::size_t b0 = 0; b0 + 2 * n <= std::min(up.size(), up_prec.size()) && B; b0 += 2 * n) {
    double P[2] = {0.0, 0.0};
    for (std::size_t k = 0; k < 2; ++k)
      for (std::size_t i = 0; i < n; ++i) P[k] += std::abs(up[b0 + k * n + i] - up_prec[b0 + k * n + i]);
    if (P[0] > TIMN1_TOL_E && P[1] > TIMN1_TOL_E) B = false;
  }
  return conv && B;
}

bool TIMN1_EQUILIBRE(std::span<const double> residu, double forces_max) {
  double r = 0.0;
  for (double x : residu) r = std::max(r, std::abs(x));
  return r <= TIMN1_TOL_E * forces_max;
}

namespace {

// The state one history shares between its steps, its forces and the
// effects of its bars: the plastic parts (committed, of the last iterate,
// of the iterate before) and the displacements they go with.
struct Ressorts {
  std::vector<double> up_valide, up_essai, up_prec, u_valide, u_essai, u_pas_prec, fs;
  double forces_max = 0.0;  // the largest resisting force of the last iterate
};

// The history's own steps on the kernel structure.
void TIMN1_INTEGRER(const T1::Histoire& h, bool avec_c, Ressorts& st, const T1::Sortie& sortie, int& ier,
                    VUES::VueK KB, VUES::VueV WB) {
  ier = T1::TIM1_OK;
  const int ndl = QRN::QRN_NB_DDL(KB), nn = QRN::QRN_NB_NOEUDS_MAX(KB);
  const std::size_t neq = std::size_t(ndl) * std::size_t(nn);
  const std::size_t nup = 2 * std::size_t(ndl) * std::size_t(std::max(QRN::QRN_NB_BARRES_MAX(KB), 0));
  // The incremental form takes alpha = 0 only: HHT with alpha != 0 is
  // refused, with the reason and the way.
  if (h.methode == 3 && h.alpha != 0.0) {
    QORERR_MOD::QORERR_SIGNALER(
        T1::TIM1_MSG_CALCUL, 23, h.numero,
        "METHODE 3 (HHT) avec PARAMMETHODE " + FMT_FORTRAN_MOD::FMT_LIBRE(h.alpha) +
            " non permise avec des barres speciales : leur integration pas a pas (Newmark incremental) ne prend "
            "que alpha = 0 ; donner METHODE 3 PARAMMETHODE 0, ou METHODE 1 ou 2 (Newmark)");
    ier = T1::TIM1_REFUSEE;
    return;
  }
  T1::Schema s;
  T1::TIM1_SCHEMA(h.methode, h.dt, h.alpha, s, ier, false);
  if (ier != T1::TIM1_OK) return;
  const std::vector<int> ext(PRS_MOD::PRS_LST_NUM_EXT_BAR.begin(), PRS_MOD::PRS_LST_NUM_EXT_BAR.end());
  // The springs at their initial stiffnesses for the start of the history.
  int barre = 0;
  QRN::QOR_G6NL_MAT_KN_CONSTRUIRE(ext, ier, barre, KB, WB, true, false);
  if (ier != 0) {
    ier = T1::TIM1_CONSTANTES;
    return;
  }
  for (auto* v : {&st.up_valide, &st.up_essai, &st.up_prec}) v->assign(nup, 0.0);
  for (auto* v : {&st.u_valide, &st.u_essai, &st.u_pas_prec, &st.fs}) v->assign(neq, 0.0);

  const T1::Operateurs lin = T1::TIM1_OPERATEURS_NOYAU(avec_c, KB, WB, false);  // K rebuilt with the springs
  T1::OperateursNL op;
  op.M = lin.M;
  op.C = lin.C;
  op.KT = lin.KT;
  op.MASSE = lin.MASSE;
  // Resisting forces at u from the committed state: the bars' (special bars
  // by their springs) and the supports'.
  op.FORCES = [&st, KB, WB](std::span<const double> u, std::span<double> f, int& r) {
    st.up_prec.swap(st.up_essai);
    st.up_essai = st.up_valide;
    QRN::QOR_G6NL_FN_CALCUL_FORCE(st.u_valide, u, st.up_essai, f, r, KB, WB);
    if (r != 0) return;
    QRN::G6_FORCES_APPUIS(u, f, KB, WB);
    std::copy(u.begin(), u.end(), st.u_essai.begin());
    st.forces_max = 0.0;
    for (double x : f) st.forces_max = std::max(st.forces_max, std::abs(x));
  };
  op.VALIDER = [&st](int& r) {
    st.up_valide = st.up_essai;
    st.up_prec = st.up_essai;
    st.u_pas_prec.swap(st.u_valide);
    st.u_valide = st.u_essai;
    r = 0;
  };
  // K with the springs' tangent stiffnesses left by the last iterate, and
  // the effective stiffness of the incremental form.
  const int methode = h.methode;
  const double dt = h.dt, alpha0 = h.alpha;
  op.TANGENTE = [&ext, methode, dt, alpha0, avec_c, KB, WB](int& r) {
    int b = 0;
    QRN::QOR_G6NL_MAT_KN_CONSTRUIRE(ext, r, b, KB, WB, false, false);
    if (r != 0) {
      r = T1::TIM1_CONSTANTES;
      return;
    }
    double alpha = alpha0;
    QRN::QOR_K6_MAT_KT_CONSTRUIRE(methode, false, dt, alpha, avec_c, ext, r, KB, WB);
    if (r != 0) r = T1::TIM1_RESOLUTION;
  };
  T1::Newton nw;
  nw.critere = [&st, ndl](std::span<const double> r, std::span<const double> p, std::span<const double> c,
                          std::span<const double> d) {
    return TIMN1_TEST_CONVERGENCE(ndl, r, p, c, d, st.up_prec, st.up_essai) && TIMN1_EQUILIBRE(r, st.forces_max);
  };

  T1::EtatNL x;
  x.dimensionner(neq);
  h.charge(0.0, x.e.p0);
  T1::TIM1_ACCELERATION_INITIALE_NL(op, x, ier);
  if (ier != 0 || h.nb_pas < 1) return;
  st.fs = x.fs0;
  sortie(1, 0.0, x.e, ier);  // the state at rest at t = 0
  for (int ipas = 2; ipas <= h.nb_pas && ier == T1::TIM1_OK; ++ipas) {
    const double t = double(ipas - 1) * h.dt;
    h.charge(t, x.e.p1);
    int iterations = 0;
    double residu = 0.0;
    T1::TIM1_PAS_NEWTON(s, op, nw, x, iterations, residu, ier);
    if (ier == T1::TIM1_NON_CONVERGENCE) {
      char l[128];
      std::snprintf(l, sizeof l, "    - non convergence au pas de temps %d (t = %g s) : residu %.6e -", ipas, t,
                    residu);
      QORERR_MOD::QORERR_ECRIRE_CANAUX(l);
    }
    if (ier != T1::TIM1_OK) return;
    st.fs = x.fs0;
    sortie(ipas, t, x.e, ier);
  }
}

}  // namespace

void TIMN1_ANALYSE_HHT(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                       VUES::VueK KB, VUES::VueV WB) {
  const auto st = std::make_shared<Ressorts>();
  T1::TIM1_ANALYSE_HHT(histoires, tous_pas, avec_c, ier, KB, WB, [st, avec_c, KB, WB](T1::Histoire& h) {
    h.integrer = [st, h, avec_c, KB, WB](const T1::Sortie& sortie, int& r) {
      TIMN1_INTEGRER(h, avec_c, *st, sortie, r, KB, WB);
    };
    h.forces = [st](std::span<const double>, std::span<double> f) {
      std::copy(st->fs.begin(), st->fs.begin() + std::ptrdiff_t(std::min(f.size(), st->fs.size())), f.begin());
    };
    // The effects from the previous step's displacements and the plastic
    // parts of this one, the springs' state unchanged.
    // The supports' reactions from u, not from the last correction solved.
    h.effets_barres = [st, KB, WB](std::span<const double> u) {
      int r = 0;
      QRN::QOR_K7_INIT_CHARGES(KB, WB);
      QRN::QOR_G6NL_MAT_KN_EFFET_BARRES(st->u_pas_prec, u, st->up_valide, r, KB, WB);
      QRN::G6_MAJ_APPUIS_DN(u, KB, WB);
    };
  });
}

}  // namespace TIMN1_RESOL_MOD
