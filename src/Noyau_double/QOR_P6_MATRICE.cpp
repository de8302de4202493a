// QOR_P6_MATRICE: the damping matrix C (see the header).
//
// Everything here works in K's equation order: the flags of the damped
// equations, the mode shapes (turned at their reading) and M's diagonal are
// all taken in that order, so that they line up with the stored terms of K,
// M, CM and C.
#include "Noyau_double/QOR_P6_MATRICE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <numbers>

#include "Noyau_double/MAT_SYMC_CIEL_CONDENSE.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

namespace QOR_P6_MATRICE {

namespace {

namespace N6 = QOR_N6_MATRICE;
using QOR_M1_STRUCTURE::D_BLOC_C;
using QOR_M1_STRUCTURE::D_BLOC_CM;
using QOR_M1_STRUCTURE::D_BLOC_K;
using QOR_M1_STRUCTURE::D_BLOC_M;

// The matrices the construction combines.
struct Operandes {
  QOR_M6_MATRICE::TableauxK k;
  N6::TableauxBloc m;
};

// One flag per equation of K's order (4-byte, as the condensed sum reads them).
using Drapeaux = std::vector<std::int32_t>;

// What the construction is working with.
struct Travail {
  Travail(const SourceAmortissement& s, VUES::VueK kb, VUES::VueV wb) : source(s), KB(kb), WB(wb) {}
  const SourceAmortissement& source;
  VUES::VueK KB;
  VUES::VueV WB;
  std::size_t neq = 0;
  int ndl = 0;
  std::vector<std::size_t> ordre;   // ordre[e - 1]: K's equation of equation e, 0-based
  std::vector<std::int32_t> barres;  // definition number of each bar's material
  int nb_modes = 0;
};

// Marks in `ddl` every direction of the end nodes of the active bars whose
// material names definition `numero`; true when there is one.
bool LOC_DDL_AMORT_OK(const Travail& t, std::int32_t numero, Drapeaux& ddl) {
  bool actif = false;
  const int nb = QOR_M5_BARRES::QOR_M5_BAR_MAX(t.KB);
  for (int b = 1; b <= nb && std::size_t(b) <= t.barres.size(); ++b) {
    if (t.barres[std::size_t(b - 1)] != numero || !QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, t.KB)) continue;
    std::array<int, 2> rgs{};
    QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(rgs, b, t.KB);
    for (int r : rgs) {
      if (r <= 0) continue;
      const std::size_t interne = std::size_t(QOR_M6_MATRICE::M6_MAT_K_RANG_INTERNE(r, t.KB) - 1);
      for (int d = 0; d < t.ndl; ++d) ddl[interne * std::size_t(t.ndl) + std::size_t(d)] = 1;
    }
    actif = true;
  }
  return actif;
}

double LOC_PULSATION(const Travail& t, int i) {
  const double T = t.source.periode(i);
  return T > 0.0 && std::isfinite(T) ? 2.0 * std::numbers::pi / T : 0.0;
}

// The Rayleigh pair must give no negative ratio at a computed mode.
void LOC_VERIFIER_RAYLEIGH(const Travail& t, const DefinitionC& d, int& ier, int& objet) {
  for (int i = 1; i <= t.nb_modes; ++i) {
    const double w = LOC_PULSATION(t, i);
    if (w <= 0.0) continue;
    const double ksi = d.ponderation * (d.alpha_m / (2.0 * w) + d.beta_k * w / 2.0);
    if (!(ksi >= 0.0)) {
      ier = P6_RAYLEIGH_NEGATIF;
      objet = i;
      return;
    }
  }
}

// Mode i's shape in K's order.
void LOC_FORME_INTERNE(const Travail& t, int i, std::vector<double>& lu, std::vector<double>& phi) {
  std::fill(lu.begin(), lu.end(), 0.0);
  t.source.forme(i, lu);
  for (std::size_t e = 0; e < t.neq; ++e) phi[t.ordre[e]] = lu[e];
}

// CM = diag(M) [sum_i f_i phi_i phi_i'] diag(M) on the flagged equations:
// its profile first (the couplings the modes give), then its terms.
void LOC_CONSTRUIRE_CM(const Travail& t, const std::vector<double>& f, std::span<const bool> masse_amortie,
                       int& ier) {
  N6::N6_BLOC_ALLOUER_DEB_COLS(D_BLOC_CM, t.KB, ier);
  if (ier != 0) return;
  std::vector<double> lu(t.neq), phi(t.neq);
  {
    const auto h = N6::N6_BLOC_TABLEAUX(D_BLOC_CM, t.KB, t.WB).pt;
    for (std::size_t i = 1; i < f.size(); ++i) {
      if (f[i] == 0.0) continue;
      LOC_FORME_INTERNE(t, int(i), lu, phi);
      std::size_t haut = t.neq;  // the first equation the mode moves
      for (std::size_t j = 0; j < t.neq; ++j) {
        if (!masse_amortie[j] || phi[j] == 0.0) continue;
        if (haut == t.neq) haut = j;
        h[j] = std::max(h[j], std::int32_t(j - haut));
      }
    }
  }
  N6::N6_BLOC_FIN_MAJ_H_COLS(D_BLOC_CM, t.KB, t.WB, ier);
  if (ier != 0) return;
  const N6::TableauxBloc cm = N6::N6_BLOC_TABLEAUX(D_BLOC_CM, t.KB, t.WB);
  for (std::size_t i = 1; i < f.size(); ++i) {
    if (f[i] == 0.0) continue;
    LOC_FORME_INTERNE(t, int(i), lu, phi);
    for (std::size_t j = 0; j < t.neq; ++j) {
      if (!masse_amortie[j] || phi[j] == 0.0) continue;
      const double fj = f[i] * phi[j];
      cm.diag[j] += fj * phi[j];
      const std::size_t debut = std::size_t(cm.pt[j]) - 1, fin = std::size_t(cm.pt[j + 1]) - 1;
      for (std::size_t k = debut; k < fin; ++k) cm.sup[k] += fj * phi[j - (fin - k)];
    }
  }
  N6::QOR_N6_MAT_MDIAG_MULTIPLIER_MAT_CONDENSE(cm.pt, cm.diag, cm.sup, masse_amortie, ier, t.KB, t.WB, true);
}

// The modal kind, with definition `numero` in use.
void LOC_MODALE(const Travail& t, std::int32_t numero, const DefinitionC& d, const Drapeaux& ddl, int nb_actives,
                const Operandes& op, int& ier, int& objet) {
  TableModaleC table;
  t.source.table_modale(numero, d, table, ier);
  if (ier != 0) return;
  if (!table.energie && nb_actives > 1) {
    ier = P6_PLUSIEURS_DEFINITIONS;
    return;
  }
  const int n = std::min({t.nb_modes, table.dernier_mode, int(table.ksi.size())});
  if (n < 1) return;  // nothing to damp
  std::vector<double> w(std::size_t(n) + 1, 0.0), ksi(std::size_t(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    w[std::size_t(i)] = LOC_PULSATION(t, i);
    ksi[std::size_t(i)] = table.ksi[std::size_t(i - 1)];
    objet = i;
    if (w[std::size_t(i)] <= 0.0) return void(ier = P6_PULSATION_NULLE);
    if (!(ksi[std::size_t(i)] >= 0.0 && ksi[std::size_t(i)] < 1.0)) return void(ier = P6_TAUX_HORS_BORNES);
  }
  objet = 0;
  const double wn = w[std::size_t(n)], ksin = ksi[std::size_t(n)];
  std::vector<double> f(std::size_t(n), 0.0);  // f[i], i = 1..n - 1
  for (int i = 1; i < n; ++i)
    f[std::size_t(i)] = 2.0 * w[std::size_t(i)] * (ksi[std::size_t(i)] - ksin * w[std::size_t(i)] / wn);
  const auto masse_amortie = std::make_unique<bool[]>(t.neq);
  for (std::size_t e = 0; e < t.neq; ++e) masse_amortie[e] = ddl[e] != 0 && op.m.diag[e] != 0.0;
  LOC_CONSTRUIRE_CM(t, f, std::span<const bool>(masse_amortie.get(), t.neq), ier);
  if (ier != 0) return;
  // C anew on the union of K's and CM's profiles, then (2 xi_n / w_n) K + CM.
  N6::N6_BLOC_ALLOUER_DEB_COLS(D_BLOC_C, t.KB, ier);
  if (ier != 0) return;
  N6::N6_BLOC_MAJ_H_COLS_UNION(D_BLOC_C, {D_BLOC_K, D_BLOC_CM}, t.KB);
  N6::N6_BLOC_FIN_MAJ_H_COLS(D_BLOC_C, t.KB, t.WB, ier);
  if (ier != 0) return;
  const N6::TableauxBloc c = N6::N6_BLOC_TABLEAUX(D_BLOC_C, t.KB, t.WB);
  const N6::TableauxBloc cm = N6::N6_BLOC_TABLEAUX(D_BLOC_CM, t.KB, t.WB);
  MAT_SYMC_CIEL_CONDENSE::MAT_SYMC_CUMUL_ADDITIONNER(op.k.diag, op.k.sup, op.k.pt, cm.diag, cm.sup, cm.pt,
                                                     2.0 * ksin / wn, 1.0, c.diag, c.sup, c.pt, ddl);
}

void LOC_CONSTRUIRE(Travail& t, int& ier, int& objet) {
  std::vector<std::int32_t> numeros;
  t.source.definitions(numeros, ier);
  if (ier != 0) return;
  const N6::TableauxBloc c = N6::N6_BLOC_TABLEAUX(D_BLOC_C, t.KB, t.WB);
  std::fill(c.diag.begin(), c.diag.end(), 0.0);
  std::fill(c.sup.begin(), c.sup.end(), 0.0);
  Operandes op;
  QOR_M6_MATRICE::M6_MAT_K_TABLEAUX(op.k, ier, t.KB, t.WB);
  if (ier != 0) return;
  op.m = N6::N6_BLOC_TABLEAUX(D_BLOC_M, t.KB, t.WB);
  if (op.m.diag.empty() || c.diag.empty()) return void(ier = P6_MATRICE_ABSENTE);
  t.source.numeros_barres(t.barres, ier);
  if (ier != 0) return;
  t.nb_modes = t.source.nb_modes();

  // Definitions in number order: Rayleigh terms added as they come, until
  // one of the modal kind.
  Drapeaux ddl(t.neq);
  bool rayleigh = false;
  for (std::int32_t numero : numeros) {
    std::fill(ddl.begin(), ddl.end(), 0);
    if (!LOC_DDL_AMORT_OK(t, numero, ddl)) continue;
    if (rayleigh) return void(ier = P6_RAYLEIGH_SUIVIE);
    DefinitionC d;
    t.source.definition(numero, d, ier);
    if (ier != 0) return;
    if (d.energie || (t.nb_modes > 0 && d.nb_lignes != 0)) {
      // Modal: every active definition's bars are damped.
      std::fill(ddl.begin(), ddl.end(), 0);
      int nb_actives = 0;
      for (std::int32_t autre : numeros) nb_actives += LOC_DDL_AMORT_OK(t, autre, ddl) ? 1 : 0;
      return LOC_MODALE(t, numero, d, ddl, nb_actives, op, ier, objet);
    }
    if (d.nb_lignes != 0 && d.alpha_m == 0.0 && d.beta_k == 0.0) {
      objet = numero;
      return void(ier = P6_MODES_NON_CALCULES);
    }
    LOC_VERIFIER_RAYLEIGH(t, d, ier, objet);
    if (ier != 0) return;
    MAT_SYMC_CIEL_CONDENSE::MAT_SYMC_CUMUL_ADDITIONNER(op.k.diag, op.k.sup, op.k.pt, op.m.diag, op.m.sup, op.m.pt,
                                                       d.beta_k * d.ponderation, d.alpha_m * d.ponderation,
                                                       c.diag, c.sup, c.pt, ddl);
    rayleigh = true;
  }
}

}  // namespace

void P6_MAT_C_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier) { N6::N6_BLOC_ALLOUER_DEB_COLS(D_BLOC_C, KB, ier); }

void P6_MAT_C_MAJ_H_COLS_MR(VUES::VueK KB) { N6::N6_BLOC_MAJ_H_COLS_UNION(D_BLOC_C, {D_BLOC_K, D_BLOC_M}, KB); }

void P6_MAT_C_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier) {
  N6::N6_BLOC_FIN_MAJ_H_COLS(D_BLOC_C, KB, WB, ier);
}

void P6_MAT_C_CONSTRUIRE_C(const SourceAmortissement& source, VUES::VueK KB, VUES::VueV WB, int& ier,
                           int& objet) {
  ier = P6_OK;
  objet = 0;
  Travail t(source, KB, WB);
  t.ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  try {
    t.ordre = N6::N6_ORDRE_K(KB);
    t.neq = t.ordre.size();
    LOC_CONSTRUIRE(t, ier, objet);
  } catch (const std::bad_alloc&) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
  }
}

void P6_MAT_C_ANNULE_MR(std::int32_t rang, std::span<const bool> dirs_bloquees, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_BLOC_ANNULE_MR(D_BLOC_C, rang, dirs_bloquees, KB, WB, true);
}

void QOR_P6_MAT_C_MULTIPLIER(std::span<const double> x, std::span<double> y, VUES::VueK KB, VUES::VueV WB) {
  N6::N6_BLOC_MULTIPLIER_MAT(D_BLOC_C, x, y, 1, KB, WB, true);
}

}  // namespace QOR_P6_MATRICE
