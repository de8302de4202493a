// Removal of bars and supports and placing of new bars during a phasing.
#include "ChgPhasSurch/PHAS_DESACTIVATION.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "ChgPhasSurch/PHAS_GERE_RESU_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
using namespace PHAS_GERE_MOD;
using MDL_MODELE_MOD::MDL_NB_COORD;
using MDL_MODELE_MOD::MDL_NB_DDL;
using Vect = std::array<double, 6>;

enum : int { MSG_APPUI = 2020, APP_INACTIF = 5 };
// Relative distance within which a study point stands at a bar's end (the
// single-precision 1e-4 of the end test).
constexpr double TOL_EXTREMITE = 9.999999747378752e-5;

// The nodal loads of a bar taken out of the kernel, computed while it was
// still active, for the load call that follows: node and global forces of
// each end whose study point was found.
struct Transfert {
  std::vector<std::pair<std::int32_t, Vect>> charges;
};
std::map<std::int32_t, Transfert> TRANSFERTS;

std::span<double> PDS_N(Vect& v) { return std::span<double>(v.data(), std::size_t(MDL_NB_DDL)); }

std::int32_t PDS_NOEUD_RIGIDE(std::int32_t appui, VUES::VueK KB) {
  int noeud = 0, e = 0;
  std::array<int, 6> dirs{};
  QRN::QRN_DEF_LECT_APPUI_RIGID(0, appui, noeud, std::span<int>(dirs.data(), std::size_t(MDL_NB_DDL)), KB, e);
  return noeud;
}

// The end forces of an active bar as nodal loads: for each end in turn, its
// study point must stand at the end (not a displacement-only point); the
// first end that fails ends the transfer.
Transfert PDS_CALCULER_TRANSFERT(std::int32_t barre, VUES::VueV WB, VUES::VueK KB, int& ier) {
  Transfert t;
  int nb = 0, e = 0;
  QRN::QRN_LECT_NB_PTE_BAR(barre, nb, KB, e);
  if (e != 0 || nb <= 0) {
    ier = 3;
    return t;
  }
  std::vector<int> points(static_cast<std::size_t>(nb));
  QRN::QRN_LECT_NUM_PTE_BAR(barre, nb, points, KB, e);
  double L = 0;
  QRN::QRN_LECT_LONGUEUR_BAR(barre, L, WB, KB, e);
  const double inv_L = L > 0 ? 1.0 / L : 0.0;
  const std::array<int, 2> iet = {points.front(), points.back()};
  const std::array<double, 2> xev = {0.0, 1.0};
  for (int extr = 1; extr <= 2; ++extr) {
    int b = 0, genre = 0, type = 0;
    double x = 0;
    QRN::QRN_DEF_LECT_PTETUD_BAR(0, iet[std::size_t(extr - 1)], b, genre, x, type, WB, KB, e);
    if (genre == 1) x *= inv_L;
    if (e != 0 || b != barre || type == 2 || std::fabs(x - xev[std::size_t(extr - 1)]) > TOL_EXTREMITE) break;
    std::array<double, 12> etat{};
    PHAS_GERE_RESU_MOD::PHAS_GERE_RESULTATS_SE(PHG_LIRE, iet[std::size_t(extr - 1)],
                                               std::span<double>(etat.data(), std::size_t(2 * MDL_NB_DDL)), WB, e);
    Vect fn{};
    int noeud = 0;
    QRN::QRN_LECT_EFFORTS_NOEUDS_BAR(extr, barre, std::span<const double>(etat.data(), std::size_t(MDL_NB_DDL)), noeud,
                                     PDS_N(fn), WB, KB, e);
    if (e != 0) break;
    t.charges.push_back({noeud, fn});
  }
  return t;
}

}  // namespace

void PHAS_CALCUL_DEPLA_ROT_X_V(std::span<const double> D, std::span<const double> V, std::span<double> R) {
  const std::size_t n = std::size_t(MDL_NB_DDL);
  Vect r{};
  std::copy_n(D.begin(), std::min(n, D.size()), r.begin());
  const auto v = [&](int k) { return std::size_t(k) <= V.size() ? V[std::size_t(k - 1)] : 0.0; };
  switch (MDL_MODELE_MOD::MDL_TYPE_PB) {
    case QOR_TYPE_PB::PB_PLAN:  // (u, v, theta)
      r[0] = D[0] - v(2) * D[2];
      r[1] = D[1] + v(1) * D[2];
      break;
    case QOR_TYPE_PB::PB_GRILLE:  // (theta x, w, theta y): w + theta x Vy - theta y Vx
      r[1] = D[1] + D[0] * v(2) - D[2] * v(1);
      break;
    case QOR_TYPE_PB::PB_ESPACE:  // translations + theta x V
      r[0] = D[0] + D[4] * v(3) - D[5] * v(2);
      r[1] = D[1] + D[5] * v(1) - D[3] * v(3);
      r[2] = D[2] + D[3] * v(2) - D[4] * v(1);
      break;
    default:
      break;
  }
  std::copy_n(r.begin(), std::min(n, R.size()), R.begin());
}

void PHAS_DESACTIVER_APPUI(bool structurel, std::int32_t appui, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB,
                           int& ier) {
  ier = 0;
  const std::int32_t num = PRS_MOD::PRS_NUM_EXT_APPUI(appui);
  int code = 0;
  if (!structurel) {
    Vect R{};
    int e = 0;
    PHAS_GERE_REACTIONS_APPUI(PHG_LIRE, appui, PDS_N(R), WB, e);
    if (e != 0) return;
    for (auto& x : R) x = -x;
    std::int32_t noeud = 0;
    PHAS_GERE_NOEUD_APPUI(PHG_LIRE, appui, noeud, KB, code);
    if (code == 0 && noeud != 0) {
      QRN::QRN_CHARGE_NOEUD(noeud, PDS_N(R), WA, KB, code);
      Vect zero{};
      if (code == 0) PHAS_GERE_REACTIONS_APPUI(PHG_FIXER, appui, PDS_N(zero), WB, code);
    }
  } else {
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(appui)) {
      QORERR_MOD::QORERR_SIGNALER(MSG_APPUI, num, APP_INACTIF);
      return;
    }
    int etat = 0, e = 0;
    QRN::QRN_ACTIVATION_APPUI(1, appui, etat, KB, e);
    const std::int32_t noeud = PDS_NOEUD_RIGIDE(appui, KB);
    std::int32_t c = 0;
    PHAS_GERE_ACTIVATION_NOEUD(PHG_DECREMENTER, noeud, c, KB, code);
    PRS_MOD::PRS_FIXER_ACTIF_APPUI(appui, false);
  }
  if (code != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_APPUI, num, code);
    if (code < APP_INACTIF) ier = -1;
  }
}

void PHAS_DESACTIVER_BARRE(bool structurel, std::int32_t barre, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB,
                           int& ier) {
  ier = 0;
  if (structurel) {
    int e = 0;
    TRANSFERTS[barre] = PDS_CALCULER_TRANSFERT(barre, WB, KB, e);
    int etat = 0;
    QRN::QRN_ACTIVATION_BAR(1, barre, etat, WB, KB, e);
    std::array<int, 2> jt{};
    int nb = 0;
    QRN::QRN_DEF_LECT_NOEUDS_BAR(0, barre, nb, jt, WB, KB, e);
    for (int n : jt) {
      std::int32_t c = 0;
      PHAS_GERE_ACTIVATION_NOEUD(PHG_DECREMENTER, n, c, KB, ier);
    }
    return;
  }
  PRS_MOD::PRS_FIXER_ACTIF_BAR(barre, false);
  int nb = 0, e = 0;
  QRN::QRN_LECT_NB_PTE_BAR(barre, nb, KB, e);
  if (e != 0 || nb <= 0) {
    ier = 3;
    TRANSFERTS.erase(barre);
    return;
  }
  // The end forces: those kept by the structural call, else (a bar still
  // active in the kernel) computed now.
  auto it = TRANSFERTS.find(barre);
  const Transfert t = it != TRANSFERTS.end() ? it->second : PDS_CALCULER_TRANSFERT(barre, WB, KB, e);
  if (it != TRANSFERTS.end()) TRANSFERTS.erase(it);
  for (auto [noeud, f] : t.charges) QRN::QRN_CHARGE_NOEUD(noeud, PDS_N(f), WA, KB, ier);
  // Its study points start again from zero (the creep state of its fibres
  // belongs to the creep subsystem).
  std::vector<int> points(static_cast<std::size_t>(nb));
  QRN::QRN_LECT_NUM_PTE_BAR(barre, nb, points, KB, e);
  std::array<double, 12> zero{};
  for (int p : points) {
    PHAS_GERE_RESU_MOD::PHAS_GERE_RESULTATS_SE(PHG_FIXER, p, std::span<double>(zero.data(), 2 * std::size_t(MDL_NB_DDL)),
                                               WB, ier);
    PHAS_GERE_RESU_MOD::PHAS_GERE_SAUT_SE(PHG_FIXER, p, std::span<double>(zero.data(), std::size_t(MDL_NB_DDL)), WB,
                                          ier);
  }
}

void INITIALISATION_APPUI_AVVERINAGE(std::int32_t appui, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = 0;
  if (!PRS_MOD::PRS_EST_ACTIF_APPUI(appui)) {
    ier = 1;
    return;
  }
  const std::int32_t noeud = PDS_NOEUD_RIGIDE(appui, KB);
  std::int32_t c = 0;
  PHAS_GERE_ACTIVATION_NOEUD(PHG_AJOUTER, noeud, c, KB, ier);
  Vect d{};
  PHAS_GERE_DEPLA_NOEUD(PHG_LIRE, noeud, PDS_N(d), WB, ier);
  PHAS_GERE_DEPLAS_IMPOSES_APPUI(PHG_FIXER, appui, PDS_N(d), WB, ier);
}

namespace {

// The displacement of the study point at abscissa s of a placed bar.
struct Placement {
  bool corde = true;
  Vect D1{}, R{};       // chord: D1 + s R
  Vect DF{};            // follow: rigid transfer of DF
  std::array<double, 3> c{}, XA{};  // direction cosines; origin point relative to the followed node
  Vect en(double s) const {
    Vect p{};
    if (corde) {
      for (std::size_t k = 0; k < 6; ++k) p[k] = D1[k] + s * R[k];
    } else {
      std::array<double, 3> v{};
      for (std::size_t k = 0; k < 3; ++k) v[k] = c[k] * s + XA[k];
      PHAS_CALCUL_DEPLA_ROT_X_V(DF, v, p);
    }
    return p;
  }
};

std::array<double, 3> PDS_COORDS(std::int32_t noeud, VUES::VueV WB, VUES::VueK KB) {
  std::array<double, 3> x{};
  int e = 0;
  QRN::QRN_DEF_LECT_NOEUDS(0, noeud, std::span<double>(x.data(), std::size_t(MDL_NB_COORD)), WB, KB, e);
  return x;
}

}  // namespace

void PHAS_COMPLEMENT_ACTIVATION_BARRE(std::int32_t barre, int mode, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = 0;
  if (!PRS_MOD::PRS_EST_ACTIF_BAR(barre)) {
    ier = 1;
    return;
  }
  const int dim = MDL_NB_COORD;
  int n1 = 0, n2 = 0, e = 0;
  double L = 0;
  std::array<double, 3> XA{}, XB{}, c{};
  QRN::QRN_LECT_GEOM_BAR(barre, n1, n2, L, std::span<double>(XA.data(), std::size_t(dim)),
                         std::span<double>(XB.data(), std::size_t(dim)), std::span<double>(c.data(), std::size_t(dim)),
                         WB, KB, e);
  std::int32_t c1 = 0, c2 = 0;
  PHAS_GERE_ACTIVATION_NOEUD(PHG_LIRE, n1, c1, KB, e);
  PHAS_GERE_ACTIVATION_NOEUD(PHG_LIRE, n2, c2, KB, e);
  const bool a1 = c1 > 0, a2 = c2 > 0;
  Vect D1{}, D2{};
  if (a1) PHAS_GERE_DEPLA_NOEUD(PHG_LIRE, n1, PDS_N(D1), WB, e);
  if (a2) PHAS_GERE_DEPLA_NOEUD(PHG_LIRE, n2, PDS_N(D2), WB, e);
  // Which placement: the chord, or the node followed (1 origin, 2 far end).
  int suivi = 0;
  if (a1 && a2) {
    suivi = mode == 2 ? 1 : (mode == 3 ? 2 : 0);
  } else if (a2) {
    if (mode == 2) ier = 3;
    suivi = mode == 1 ? 0 : 2;
  } else if (a1) {
    if (mode == 3) ier = 4;
    suivi = mode == 1 ? 0 : 1;
  } else {
    ier = 2;
  }
  Placement pl;
  if (suivi == 0) {
    // chord: the ends' displacements carried to the bar's end points
    // (eccentricities), the chord's rotation in place of the origin's
    if (a1) {
      const auto xn = PDS_COORDS(n1, WB, KB);
      std::array<double, 3> v{};
      for (int k = 0; k < dim; ++k) v[std::size_t(k)] = XA[std::size_t(k)] - xn[std::size_t(k)];
      PHAS_CALCUL_DEPLA_ROT_X_V(D1, v, D1);
    }
    if (a2) {
      const auto xn = PDS_COORDS(n2, WB, KB);
      std::array<double, 3> v{};
      for (int k = 0; k < dim; ++k) v[std::size_t(k)] = XB[std::size_t(k)] - xn[std::size_t(k)];
      PHAS_CALCUL_DEPLA_ROT_X_V(D2, v, D2);
    }
    Vect R{};
    for (int k = 0; k < dim && L > 0; ++k) R[std::size_t(k)] = (D2[std::size_t(k)] - D1[std::size_t(k)]) / L;
    switch (MDL_MODELE_MOD::MDL_TYPE_PB) {
      case QOR_TYPE_PB::PB_PLAN: D1[2] = c[0] * R[1] - c[1] * R[0]; break;
      case QOR_TYPE_PB::PB_GRILLE: D1[0] = c[1] * R[1], D1[2] = -c[0] * R[1]; break;
      case QOR_TYPE_PB::PB_ESPACE:
        D1[3] = c[1] * R[2] - c[2] * R[1];
        D1[4] = c[2] * R[0] - c[0] * R[2];
        D1[5] = c[0] * R[1] - c[1] * R[0];
        break;
      default: break;
    }
    pl.corde = true, pl.D1 = D1, pl.R = R;
  } else {
    const std::int32_t nf = suivi == 1 ? n1 : n2;
    const Vect DF = suivi == 1 ? D1 : D2;
    const auto xf = PDS_COORDS(nf, WB, KB);
    const std::int32_t o = a1 && a2 ? 0 : (suivi == 1 ? n2 : n1);
    if (o != 0) {
      // the free end is carried with the body
      const auto xo = PDS_COORDS(o, WB, KB);
      std::array<double, 3> v{};
      for (int k = 0; k < dim; ++k) v[std::size_t(k)] = xo[std::size_t(k)] - xf[std::size_t(k)];
      Vect p{};
      PHAS_CALCUL_DEPLA_ROT_X_V(DF, v, p);
      PHAS_GERE_DEPLA_NOEUD(PHG_AJOUTER, o, PDS_N(p), WB, e);
    }
    pl.corde = false, pl.DF = DF, pl.c = c;
    for (int k = 0; k < dim; ++k) pl.XA[std::size_t(k)] = XA[std::size_t(k)] - xf[std::size_t(k)];
  }
  std::int32_t cpt = 0;
  PHAS_GERE_ACTIVATION_NOEUD(PHG_AJOUTER, n1, cpt, KB, e);
  PHAS_GERE_ACTIVATION_NOEUD(PHG_AJOUTER, n2, cpt, KB, e);
  // The bar's study points take the placement's displacement, no force.
  const std::int32_t nb_points = PHAS_TAB_POINTS().nb;
  for (std::int32_t p = 1; p <= nb_points; ++p) {
    int b = 0, genre = 0, type = 0, ep = 0;
    double x = 0;
    QRN::QRN_DEF_LECT_PTETUD_BAR(0, p, b, genre, x, type, WB, KB, ep);
    if (ep != 0 || b != barre) continue;
    if (genre == 0) x *= L;
    const Vect d = pl.en(x);
    std::array<double, 12> sp{};
    std::copy_n(d.begin(), std::size_t(MDL_NB_DDL), sp.begin() + MDL_NB_DDL);
    PHAS_GERE_RESU_MOD::PHAS_GERE_RESULTATS_SE(PHG_AJOUTER, p, std::span<double>(sp.data(), 2 * std::size_t(MDL_NB_DDL)),
                                               WB, ep);
  }
}
