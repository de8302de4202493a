// QOR_D2_ECRIT_MODE_BD_MOD: the mode writer (see the header).
#include "Dynamique/QOR_D2_ECRIT_MODE_BD_MOD.hpp"

#include <algorithm>
#include <array>
#include <numbers>
#include <string>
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

// Modes whose static responses are solved together (the right-hand sides
// and solutions of a group held at once).
int D2_MODES_GROUPE = 8;

// K's right-hand side that the nodal loads F give (added by node number onto
// zeros, as the kernel assembles nodal loads).
void D2_SECOND_MEMBRE(std::span<const double> F, std::span<const int> rangs, int ndl, std::span<double> sm) {
  std::fill(sm.begin(), sm.end(), 0.0);
  for (const int rang : rangs) {
    if (rang == 0) continue;
    const std::size_t e0 = std::size_t(rang - 1) * std::size_t(ndl);
    for (std::size_t c = 0; c < std::size_t(ndl); ++c) sm[e0 + c] += F[e0 + c];
  }
}

// The inertia load w^2 M phi of a mode (F zeroed).
void D2_CHARGE_INERTIE(std::span<const double> phik, double w2, std::span<double> F, VUES::VueK KB, VUES::VueV WB) {
  QRN_NOYAU_COMPATIBILITE::QRN_MAT_MULTIPLIER(QRN_NOYAU_COMPATIBILITE::MAT_M, phik, F, KB, WB);
  for (double& f : F) f *= w2;
}

// Static response to the inertia load w^2 M phi of mode k; status 20 when
// the solve fails outright (a warning 3013/3 when it only warns).
void D2_REPONSE_INERTIE(int k, std::span<const double> phik, double w2, int nb_noeuds, D2_REPONSES_STR& rep,
                        VUES::VueK KB, VUES::VueV WB, int& ier) {
  std::vector<double> calcule;
  std::span<const double> F;
  if (rep.tient(k)) {
    F = rep.charge_de(k);
  } else {
    calcule.assign(phik.size(), 0.0);
    D2_CHARGE_INERTIE(phik, w2, calcule, KB, WB);
    F = calcule;
  }
  D2_RESOUDRE_CHARGE(k, F, nb_noeuds, rep, KB, WB, ier);
  if (ier != 0) return;
  QRN_NOYAU_COMPATIBILITE::QOR_G6_MAT_K_MAJ_BARRES(KB, WB);
  // The study points' order on their bars follows their abscissae alone: set
  // once, it stands for every mode.
  if (k == 1) QRN_NOYAU_COMPATIBILITE::QRN_PTS_BAR_ACTUALISER(KB, WB);
}

// The first and last study point of every active bar, as the bar shapes read
// them: found for the first mode, then only their displacements read.
struct ExtremitesBarres {
  bool lues = false;
  struct Barre {
    int rang;
    std::array<int, 2> point, type;
    bool sans_forme = false;  // an end point that does not study displacements
  };
  std::vector<Barre> barres;
};

// A bar whose end points study no displacement has no shape: its values are
// stored as NaN, which the readers of the shapes name instead of taking
// them as a bar at rest.
void D2_SANS_FORME(int i, int ndl, T::Tableau& b) {
  for (int c = 1; c <= ndl; ++c)
    for (int p = 1; p <= 2; ++p) b(i, c, p) = T::MOD_FORME_ABSENTE;
}

// Bar shape at the first and last study point of every active bar, with the
// abscissae of these points; status 21 (message 3013/9) for an active bar
// with fewer than two points.
void D2_FORME_BARRES(int nb_barres, int ndl, T::Tableau& b, T::Tableau& xs, ExtremitesBarres& ext, VUES::VueK KB,
                     VUES::VueV WB, int& ier) {
  b.dimensionner(nb_barres, ndl, 2);
  std::vector<double> f(std::size_t(ndl), 0.0), d(std::size_t(ndl), 0.0);
  if (ext.lues) {
    for (const ExtremitesBarres::Barre& e : ext.barres)
      for (int p = 1; p <= 2; ++p) {
        if (e.sans_forme) {
          D2_SANS_FORME(e.rang, ndl, b);
          break;
        }
        QRN_NOYAU_COMPATIBILITE::QRN_LECT_DEPLA_PTE(e.point[std::size_t(p - 1)], e.type[std::size_t(p - 1)], 1, d,
                                                    WB, KB, ier);
        if (ier != 0) return;
        for (int c = 1; c <= ndl; ++c) b(e.rang, c, p) = d[std::size_t(c - 1)];
      }
    return;
  }
  ext.barres.clear();
  std::vector<int> points;
  for (int i = 1; i <= nb_barres; ++i) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(i)) continue;
    int nb = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_NB_PTE_BAR(i, nb, KB, ier);
    if (ier != 0) return;
    points.assign(std::size_t(std::max(nb, 1)), 0);
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_NUM_PTE_BAR(i, nb, points, KB, ier);
    if (ier != 0) return;
    if (nb <= 1) {
      QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 9, PRS_MOD::PRS_NUM_EXT_BAR(i));
      ier = D2_SECTIONS_ETUDE;
      return;
    }
    ExtremitesBarres::Barre e{i, {points[0], points[std::size_t(nb - 1)]}, {}};
    for (int p = 1; p <= 2; ++p) {
      int barre = 0;
      double x = 0.0;
      QRN_NOYAU_COMPATIBILITE::QRN_LECT_EFFETS_PTE(e.point[std::size_t(p - 1)], 0, 1, barre, x,
                                                   e.type[std::size_t(p - 1)], f, d, WB, KB, ier);
      if (ier != 0) return;
      for (int c = 1; c <= ndl; ++c) b(i, c, p) = d[std::size_t(c - 1)];
      xs(i, p) = x;
    }
    const auto garde = [&](int p) { return QRN_NOYAU_COMPATIBILITE::QOR_G5_POINT_GARDE_DEPLA(p, KB); };
    e.sans_forme = !garde(e.point[0]) || !garde(e.point[1]);
    if (e.sans_forme) D2_SANS_FORME(i, ndl, b);
    ext.barres.push_back(e);
  }
  ext.lues = true;
}

// The modes' cumulated participation, direction by direction (the
// translations; a direction without mass said so): the mean of the
// directions would read as a shortfall where each holds its mass.
void D2_LIGNE_CONSOLE(const Cumuls& c, std::span<const double> mtotk, int ndl) {
  if (!QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) return;
  static constexpr char AXES[] = "XYZ";
  std::string ligne = "    -- Taux de participation modale cumule :";
  const int nb = ndl == 6 ? 3 : 2;
  for (int d = 0; d < nb && std::size_t(d) < mtotk.size(); ++d) {
    ligne += std::string(d == 0 ? " " : ", ") + AXES[d];
    ligne += MASSE_DIRECTION_NULLE < mtotk[std::size_t(d)]
                 ? FMT_FORTRAN_MOD::FMT_F(100.0 * c.cumul_tauxk[std::size_t(d)], 7, 2) + " %"
                 : std::string(" sans masse");
  }
  TEXTE_MOD::ECRIRE_CONSOLE(ligne);
}

}  // namespace

void QOR_D2_FIXER_MODES_GROUPE(int n) { D2_MODES_GROUPE = n; }

void D2_REPONSES_PREPARER(D2_REPONSES_STR& rep, int nb_noeuds, VUES::VueK KB) {
  rep = D2_REPONSES_STR{};
  rep.ndl = QRN_NOYAU_COMPATIBILITE::QRN_NB_DDL(KB);
  rep.ndof = std::size_t(rep.ndl) * std::size_t(QRN_NOYAU_COMPATIBILITE::QRN_NB_NOEUDS_MAX(KB));
  rep.rangs.assign(std::size_t(std::max(nb_noeuds, 0)), 0);
  for (int n = 1; n <= nb_noeuds; ++n) {
    int rang = 0, e = 0;
    QRN_NOYAU_COMPATIBILITE::QOR_G2_NOEUD_CHERCHER(n, rang, e, KB);
    if (e != 0 || rang < 0 || std::size_t(rang) * std::size_t(rep.ndl) > rep.ndof) return rep.rangs.clear();
    rep.rangs[std::size_t(n - 1)] = rang;
  }
}

void D2_REPONSES_GROUPE(D2_REPONSES_STR& rep, int k, int p,
                        const std::function<void(int, std::span<double>)>& charge, VUES::VueK KB, VUES::VueV WB) {
  rep.nb = 0;
  if (rep.rangs.empty() || D2_MODES_GROUPE <= 0 || k > p) return;
  const std::size_t ndof = rep.ndof;
  const int nb = std::min(D2_MODES_GROUPE, p - k + 1);
  rep.charges.assign(std::size_t(nb) * ndof, 0.0);
  rep.solution.resize(std::size_t(nb) * ndof);
  rep.attendu.resize(ndof);
  for (int j = 0; j < nb; ++j) {
    const std::span<double> F = std::span<double>(rep.charges).subspan(std::size_t(j) * ndof, ndof);
    charge(k + j, F);
    D2_SECOND_MEMBRE(F, rep.rangs, rep.ndl, std::span<double>(rep.solution).subspan(std::size_t(j) * ndof, ndof));
  }
  int ier = 0;
  bool sains = true, negatif = false;
  QRN_NOYAU_COMPATIBILITE::QRN_MAT_K_RESOUDRE_VECTEURS(rep.solution, nb, ier, sains, negatif, KB, WB);
  if (ier != 0 || !sains) return;
  rep.premier = k;
  rep.nb = nb;
}

void D2_RESOUDRE_CHARGE(int k, std::span<const double> F, int nb_noeuds, D2_REPONSES_STR& rep, VUES::VueK KB,
                        VUES::VueV WB, int& ier, QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  const int ndl = Q::QRN_NB_DDL(KB);
  Q::QOR_G7_INIT_CHARGES(KB, WB);
  std::vector<double> force(std::size_t(ndl), 0.0);
  for (int n = 1; n <= nb_noeuds; ++n) {
    int rang = 0;
    Q::QOR_G2_NOEUD_CHERCHER(n, rang, ier, KB);
    if (ier != 0) return;
    if (rang < 1) continue;
    for (int c = 0; c < ndl; ++c) force[std::size_t(c)] = F[std::size_t((rang - 1) * ndl + c)];
    Q::QOR_G7_CHARGER_NOEUD(n, force, ier, KB, WB);
    if (ier != 0) return;
  }
  bool sains = true;
  int equation = 0;
  if (facteurs_k != nullptr) {
    // Through the kept factors: their pivots' warning is this solve's (a
    // failure is met again by the solve, K's state keeping it).
    int e = 0;
    bool negatif = false;
    Q::QRN_MAT_K_FACTORISER(e, sains, negatif, KB, WB, facteurs_k);
  }
  bool sains_resolution = true;
  if (rep.tient(k)) {
    D2_SECOND_MEMBRE(F, rep.rangs, ndl, rep.attendu);
    const std::size_t j = std::size_t(k - rep.premier) * rep.ndof;
    Q::QOR_G6_MAT_K_RESOUDRE_CONNUE(rep.attendu, std::span<const double>(rep.solution).subspan(j, rep.ndof), ier,
                                    sains_resolution, equation, KB, WB, true);
  } else {
    Q::QOR_G6_MAT_K_RESOUDRE(ier, sains_resolution, equation, KB, WB, true);
  }
  sains = sains && sains_resolution;
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 1, 2);
    ier = D2_RESOLUTION;
    return;
  }
  if (!sains) {
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 3, 2);  // "structure potentiellement instable": goes on
  }
}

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
  D2_REPONSES_STR rep;
  D2_REPONSES_PREPARER(rep, nb_noeuds, KB);
  const auto charge = [&](int j, std::span<double> F) {
    const double wj = 2.0 * std::numbers::pi / v_t[std::size_t(j - 1)];
    D2_CHARGE_INERTIE(phi.subspan(std::size_t(j - 1) * ndof, ndof), wj * wj, F, KB, WB);
  };
  ExtremitesBarres extremites;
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

    // Mode 1 alone (K factorised if it is to be, with its warnings), then
    // groups of modes.
    if (k > 1 && !rep.tient(k)) D2_REPONSES_GROUPE(rep, k, p, charge, KB, WB);
    D2_REPONSE_INERTIE(k, phik, w * w, nb_noeuds, rep, KB, WB, ier);
    if (ier != 0) return;
    T::Tableau b;
    D2_FORME_BARRES(nb_barres, ndl, b, xs, extremites, KB, WB, ier);
    if (ier != 0) return;
    r.TAB_DEPLA_B = std::move(b);
    bool ok = false;
    T::MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(table, std::move(r), ok);
    if (!ok) return void(ier = D2_ECHEC);
  }
  D2_LIGNE_CONSOLE(cumuls, mtotk, ndl);
  T::MOD_TABMODS_FIXER_TAB_XS_BAR(table, xs);
  T::MOD_TABMODS_ECRIRE_EN_BD(table, ier);
}

}  // namespace QOR_D2_ECRIT_MODE_BD_MOD
